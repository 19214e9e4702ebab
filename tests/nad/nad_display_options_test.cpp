// The display options sheet, driven headless: the choice between every rule
// and the rules of one program of the application table, applied only on ok.

#include "nad/nad_display_options.h"

#include <filesystem>
#include <string>

#include "host/ui/scripted_screen.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_host.h"

namespace {

// Two programs of the application table: this one (150) shows EC3 rules 0,
// 2 and 3, the other (222) only rule 1.
class NadDisplayOptions : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        NAD_App_Reset();
        NAD_Display_Options_Reset();
        NAD_Set_Refresh_Mode(0);
        std::filesystem::create_directories(dir_ / "exec/WELD");
        std::filesystem::create_directories(dir_ / "exec/FRAME");
        ASSERT_TRUE(Write_File(dir_ / "exec/WELD/APP150.DEF",
                               "#NADS -1\n0 0 0 1011 0 0 0 0 0 0\n#NAME\n«Schweissnaht»\n"
                               "#SERVICE\n«Anschluss»\n"));
        ASSERT_TRUE(Write_File(dir_ / "exec/FRAME/APP222.DEF",
                               "#NADS -1\n0 0 0 0100 0 0 0 0 0 0\n#NAME\n«Rahmen»\n"));
    }
    void TearDown() override {
        NAD_App_Reset();
        NAD_Display_Options_Reset();
        ScriptedScreen::TearDown();
    }
    // Table index of an application number (the folders may be listed in any order).
    static int Index_Of(int number) {
        for (int i = 0; i < NAD_App_Count(); ++i)
            if (NAD_App_Get(i)->application_number == number) return i;
        return -1;
    }

    // On the 800 x 600 screen the sheet of two entries spans (240, 217)-(559,
    // 382); its list area starts at (250, 245), its button area at (250, 335)
    // with cancel at (255, 336) and ok at (504, 336), 40 x 41 each.
    static std::string Click_Entry(int i) {
        return "click 305 " + std::to_string(245 + 58 + 18 * i - 4) + "\n";
    }
    const std::string kClick_All = "click 285 261\n";
    const std::string kClick_Cancel = "click 275 356\n";
    const std::string kClick_Ok = "click 524 356\n";

    Env_Override exec_{"EXEC", (dir_ / "exec").c_str()};
    Env_Override app_{"EC3_APPLICATION_NUMBER", "150"};
};

} // namespace

TEST_F(NadDisplayOptions, SheetIsSizedByTheTableAndCentred) {
    Open("shot open.png\nkey Esc\n");
    EXPECT_EQ(NAD_Display_Options_Sheet(), 0);
    const auto px = Shot("open.png");
    // 320 wide, 18 x 2 + 130 high, about the screen centre.
    EXPECT_EQ(px[300 * 800 + 239], 0xFFFFFFu);
    EXPECT_NE(px[300 * 800 + 240], 0xFFFFFFu);
    EXPECT_NE(px[300 * 800 + 559], 0xFFFFFFu);
    EXPECT_EQ(px[300 * 800 + 560], 0xFFFFFFu);
    EXPECT_EQ(px[216 * 800 + 400], 0xFFFFFFu);
    EXPECT_NE(px[217 * 800 + 400], 0xFFFFFFu);
    EXPECT_NE(px[382 * 800 + 400], 0xFFFFFFu);
    EXPECT_EQ(px[383 * 800 + 400], 0xFFFFFFu);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(NadDisplayOptions, OkAppliesTheChoiceAndCancelKeepsTheRunningProgram) {
    NAD_App_Scan_Masks();
    const int frame = Index_Of(222), weld = Index_Of(150);
    ASSERT_GE(frame, 0);
    ASSERT_GE(weld, 0);
    struct Case {
        std::string script;
        int         result;
        int         application;    // the determined number afterwards
        int         shows_ec3_rule; // rule 1 of EC3 shown
    };
    const Case cases[] = {
        {Click_Entry(frame) + kClick_Ok, 1, 222, 1},
        {Click_Entry(frame) + kClick_Cancel, 0, 150, 0},
        {Click_Entry(frame) + "key Esc\n", 0, 150, 0},
        {Click_Entry(frame), 0, 150, 0}, // the events end: cancelled
        {kClick_All + kClick_Ok, 1, 0, 1},
        {kClick_All + Click_Entry(weld) + kClick_Ok, 1, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        NAD_App_Reset();
        NAD_App_Scan_Masks();
        ASSERT_EQ(NAD_Find_Current_Application(), 150);
        Open(c.script);
        Events_Set_Script_End_Function([] {}); // the run goes on after the script
        EXPECT_EQ(NAD_Display_Options_Sheet(), c.result);
        EXPECT_EQ(NAD_Find_Current_Application(), c.application);
        EXPECT_EQ(NAD_App_Rule_Relevant(3, 1), c.shows_ec3_rule);
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(NadDisplayOptions, ChoosingAnEntryOfAProgramNotRunningFindsIt) {
    Env_Override other("EC3_APPLICATION_NUMBER", "999");
    NAD_App_Scan_Masks();
    ASSERT_EQ(NAD_Find_Current_Application(), 0);
    ASSERT_EQ(NAD_App_Rule_Relevant(3, 1), 1);
    Open(Click_Entry(Index_Of(150)) + kClick_Ok);
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    EXPECT_EQ(NAD_Find_Current_Application(), 150);
    EXPECT_EQ(NAD_App_Rule_Relevant(3, 1), 0);
    EXPECT_EQ(NAD_App_Rule_Relevant(3, 2), 1);
}

TEST_F(NadDisplayOptions, EmptyTableLeavesOnlyAllRules) {
    Env_Override no_programs("EXEC", (dir_ / "nothing").c_str());
    std::filesystem::create_directories(dir_ / "nothing/EMPTY");
    // 130 high: from y 235 to 364; ok moves up with the lower edge.
    Open("shot empty.png\nclick 524 338\n");
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    const auto px = Shot("empty.png");
    EXPECT_EQ(px[234 * 800 + 400], 0xFFFFFFu);
    EXPECT_NE(px[235 * 800 + 400], 0xFFFFFFu);
    EXPECT_NE(px[364 * 800 + 400], 0xFFFFFFu);
    EXPECT_EQ(px[365 * 800 + 400], 0xFFFFFFu);
    EXPECT_EQ(NAD_App_Count(), 0);
    EXPECT_EQ(NAD_Find_Current_Application(), 0);
}

TEST_F(NadDisplayOptions, NoSheetInRefreshModeOrWithoutAScreen) {
    EXPECT_EQ(NAD_Display_Options_Sheet(), 0); // no screen
    Open("click 524 356\n");
    NAD_Set_Refresh_Mode(1);
    EXPECT_EQ(NAD_Display_Options_Sheet(), 0);
    NAD_Set_Refresh_Mode(0);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}
