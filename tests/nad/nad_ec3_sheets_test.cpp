// The EN 1993 parameter sheets, driven headless: which sections and rows show
// for the running program, the fields bound to the set's records and their
// activity, sections opened and closed, and the modal sheet that edits the
// active user set (OK stores the values in the set and its file, cancel drops
// them, values the checks cannot use are taken back).

#include "nad/nad_ec3_sheets.h"

#include <cstring>
#include <string>
#include <vector>

#include "../host/ui/scripted_screen.h"
#include "host/gfx/charset.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_file.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "nad/nad_view_items.h"
#include "support/layout_faults.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

// A set file with the given header and EN 1993-1-1 / -1-8 factors.
std::string Set_File(int flag, const std::string& name, double g0, double g1, double g3) {
    char ec3[400];
    snprintf(ec3, sizeof ec3,
             " EC3-1 Parameter\n 5 %.2f %.2f 1.25 1 1 1.25 0 1\n 0.4 0.75 0 1 1 1\n"
             " 350 300 250 200 150 300 250 200 150 100\n"
             " EC3-8 Parameter\n 5 %.2f 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n",
             g0, g1, g3);
    return "NAD/Version 1\n\n " + std::to_string(flag) + " «" + name +
           "» 0\n\n\n#EC0\n\n\n#EC2\n\n\n#EC3\n" + ec3;
}

class NadEc3Sheets : public ScriptedScreen {
protected:
    NadEc3Sheets()
        : data_("DATA", (dir_ / "data").c_str()), dram_("DRAM", (dir_ / "dram").c_str()),
          exec_("EXEC", (dir_ / "exec").c_str()), app_("EC3_APPLICATION_NUMBER", "150") {}
    void SetUp() override {
        ScriptedScreen::SetUp();
        NAD_Reset_State();
        NAD_App_Reset();
        NAD_EC3_Sheets_Reset();
        View_Area_Reset_All();
        NAD_Set_Refresh_Mode(0);
        NAD_Set_Host_Hooks(nullptr);
        std::filesystem::create_directories(dir_ / "dram/NADS");
        std::filesystem::create_directories(dir_ / "data/NAD");
        std::filesystem::create_directories(dir_ / "exec");
        ASSERT_TRUE(Write_File(dir_ / "data/NAD/Standard.NAD",
                               Set_File(19, "EC-Standardparameter", 1.0, 1.0, 1.25)));
        ASSERT_TRUE(Write_File(dir_ / "data/NAD/Deutschland.NAD",
                               Set_File(18, "Deutschland", 1.0, 1.1, 1.25)));
        ASSERT_TRUE(Write_File(dir_ / "dram/NADS/1.NAD", Set_File(3, "Set eins", 1.02, 1.05, 1.3)));
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        NAD_EC3_Sheets_Reset();
        NAD_Set_Host_Hooks(nullptr);
        NAD_Reset_State();
        NAD_App_Reset();
        ScriptedScreen::TearDown();
    }
    // The running program's EN 1993 mask (rules 0, 1, 2, ... as the word's
    // characters).
    void Mask(const std::string& word) {
        std::filesystem::create_directories(dir_ / "exec/WELD");
        ASSERT_TRUE(Write_File(dir_ / "exec/WELD/APP150.DEF",
                               "#NADS -1\n0 0 0 " + word + " 0 0 0 0 0 0\n"));
        NAD_App_Reset();
    }
    // A sheet page: the view area spans (10, 10)-(790, 590), so content point
    // (x, y) is the screen point (10 + x, 10 + y).
    int Page(const std::string& script) {
        Open(script);
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(10, 10, 790, 590, 1, 100);
        Activate_Prop_Sheet();
        return View_Area_Open(10, 10, 790, 590, 0, 0);
    }
    void Use_Set(const char* name) {
        NAD_Set_Active_By_Name(name);
        ASSERT_STREQ(NAD_Active_Name(), name);
    }

    Env_Override data_, dram_, exec_, app_;
};

using nadtest::Count_Kind;
using nadtest::Items;
using nadtest::Number_Of;
using nadtest::With_Text;

bool Active(const View_Item* it) {
    return it != nullptr && (it->enabled == nullptr || *it->enabled != 0);
}

} // namespace

TEST_F(NadEc3Sheets, EverySectionAndRowOfAProgramWithoutMasks) {
    const int     a = Page("");
    NAD_EC3_Part* p = NAD_Get_EC3();
    ASSERT_EQ(NAD_EC3_Sheet(a, p, 1), 0);
    // At start EN 1993-1-1 and EN 1993-1-8 are open, the other four closed.
    const int open[6] = {1, 0, 1, 0, 0, 0};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(NAD_EC3_Section_Open(s), open[s]) << s;
    for (const char* title :
         {"EN 1993-1-1 (Eurocode 3, Grundnorm)", "EN 1993-1-2 (Eurocode 3, Brandfall)",
          "EN 1993-1-8 (Eurocode 3, Anschlüsse)", "EN 1993-1-5 (Eurocode 3, Plattenbeulen)",
          "EN 1993-1-9 (Eurocode 3, Ermüdung)", "EN 1993-6 (Eurocode 3, Kranbahnen)"}) {
        const View_Item* check = With_Text(a, title);
        ASSERT_NE(check, nullptr) << title;
        EXPECT_EQ(check->kind, VI_CHECK);
        EXPECT_EQ(check->x, 26);
    }
    // The first band's check box stands on the line y 20.
    EXPECT_EQ(With_Text(a, "EN 1993-1-1 (Eurocode 3, Grundnorm)")->y, 20);
    // Open sections: 10 bow imperfections, 3 + 3 factors, lambda, beta, f,
    // k_c; 7 connection factors. Closed ones add no fields.
    EXPECT_EQ(Count_Kind(a, VI_NUMBER), 27);
    const NAD_EC3_1& r = p->ec3_1;
    for (const double* v : {&r.gamma_M0, &r.gamma_M1, &r.gamma_M2, &r.gamma_M0_acc, &r.gamma_M1_acc,
                            &r.gamma_M2_acc, &r.lambda_LT0, &r.beta}) {
        const View_Item* f = Number_Of(a, v);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->x, 136);
        EXPECT_STREQ(f->text, "%5.2f");
    }
    EXPECT_STREQ(Number_Of(a, &r.f)->text, "%5.3f");
    EXPECT_STREQ(Number_Of(a, &r.kc)->text, "%5.3f");
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(Number_Of(a, &r.e0_elastic[i]), nullptr);
        ASSERT_NE(Number_Of(a, &r.e0_plastic[i]), nullptr);
    }
    const NAD_EC3_8& c = p->ec3_8;
    for (const double* v : {&c.gamma_M3, &c.gamma_M3_ser, &c.gamma_M4, &c.gamma_M6_ser, &c.gamma_M7,
                            &c.gamma_M5, &c.gamma_Mu})
        EXPECT_NE(Number_Of(a, v), nullptr);
    EXPECT_EQ(Number_Of(a, &r.gamma_M_fi), nullptr);
    EXPECT_EQ(Number_Of(a, &c.eta), nullptr);
    // With rule 2 the persistent situation is not named.
    EXPECT_EQ(With_Text(a, "ständige und vorüber-"), nullptr);
    EXPECT_NE(With_Text(a, "Schweißnaht, Blech auf Lochleibung"), nullptr);
}

TEST_F(NadEc3Sheets, TheFieldsShowTheActiveSetsValues) {
    Use_Set("Set eins");
    const int     a = Page("");
    NAD_EC3_Part* p = NAD_Get_EC3();
    ASSERT_EQ(NAD_EC3_Sheet(a, p, 0), 0);
    // The fields are bound to the active set's own records.
    const View_Item* m0 = Number_Of(a, &Active_NAD_Set.ec3.ec3_1.gamma_M0);
    const View_Item* m3 = Number_Of(a, &Active_NAD_Set.ec3.ec3_8.gamma_M3);
    ASSERT_NE(m0, nullptr);
    ASSERT_NE(m3, nullptr);
    EXPECT_NEAR(*m0->bound_double, 1.02, 1e-9);
    EXPECT_NEAR(*m3->bound_double, 1.3, 1e-9);
    // Not editable: no value field takes a click.
    for (const View_Item* it : Items(a)) {
        if (it->kind == VI_NUMBER || it->kind == VI_RADIO ||
            (it->kind == VI_CHECK && it->x != 26)) {
            EXPECT_FALSE(Active(it)) << (it->text ? it->text : "");
        }
    }
    // The section check boxes still work.
    EXPECT_TRUE(Active(With_Text(a, "EN 1993-1-1 (Eurocode 3, Grundnorm)")));
}

TEST_F(NadEc3Sheets, EN1993_1_8SectionNeedsRulesZeroTwoAndThree) {
    struct Case {
        const char* mask;
        bool        section;
    };
    const Case cases[] = {{"1001", false}, {"1011", true}, {"0011", false}, {"1111", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Mask(c.mask);
        const int    a = Page("");
        NAD_EC3_Part part{};
        NAD_EC3_Init(&part);
        NAD_EC3_Sheet(a, &part, 1);
        EXPECT_EQ(With_Text(a, "EN 1993-1-8 (Eurocode 3, Anschlüsse)") != nullptr, c.section);
        EXPECT_EQ(Number_Of(a, &part.ec3_8.gamma_M3) != nullptr, c.section);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(NadEc3Sheets, RowsFollowTheRules) {
    // Rules 0 and 4 (the accidental situation) without 1 and 2: the
    // situation is named, no gamma_M2 rows, no imperfections, no EN 1993-1-2.
    Mask("10001");
    const int    a = Page("");
    NAD_EC3_Part part{};
    NAD_EC3_Init(&part);
    NAD_EC3_Sheet(a, &part, 1);
    EXPECT_NE(With_Text(a, "ständige und vorüber-"), nullptr);
    EXPECT_NE(With_Text(a, "außergewöhnliche"), nullptr);
    EXPECT_NE(Number_Of(a, &part.ec3_1.gamma_M0_acc), nullptr);
    EXPECT_NE(Number_Of(a, &part.ec3_1.gamma_M1_acc), nullptr);
    EXPECT_EQ(Number_Of(a, &part.ec3_1.gamma_M2), nullptr);
    EXPECT_EQ(Number_Of(a, &part.ec3_1.gamma_M2_acc), nullptr);
    EXPECT_EQ(Number_Of(a, &part.ec3_1.e0_elastic[0]), nullptr);
    EXPECT_EQ(With_Text(a, "EN 1993-1-2 (Eurocode 3, Brandfall)"), nullptr);
    EXPECT_EQ(Count_Kind(a, VI_NUMBER), 4);
    // y continues below the sections: the rows of 6.1 (5 rows of 18 below
    // the head row at 50 + 24) and the situation (2 + 2 rows), then 12.
    int       y = 20;
    const int b = View_Area_Open(10, 10, 100, 100, 0, 0);
    NAD_EC3_1_Sheet(b, &y, &part.ec3_1, 1);
    EXPECT_EQ(y, 74 + 9 * 18 + 12);
}

TEST_F(NadEc3Sheets, FAndKcFieldsFollowTheirSwitches) {
    struct Case {
        int  editable, f_given, kc_from_table;
        bool f, radios, kc;
    };
    const Case cases[] = {
        {1, 0, 1, false, true, false},  {1, 0, 0, false, true, true},
        {1, 1, 0, true, false, false},  {1, 1, 1, true, false, false},
        {0, 0, 0, false, false, false}, {0, 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.editable << c.f_given << c.kc_from_table);
        const int    a = Page("");
        NAD_EC3_Part part{};
        NAD_EC3_Init(&part);
        part.ec3_1.f_given = c.f_given;
        part.ec3_1.kc_from_table = c.kc_from_table;
        NAD_EC3_Sheet(a, &part, c.editable);
        EXPECT_EQ(Active(Number_Of(a, &part.ec3_1.f)), c.f);
        EXPECT_EQ(Active(With_Text(a, "aus Tabelle 6.6")), c.radios);
        EXPECT_EQ(Active(With_Text(a, "k   vorgeben")), c.radios);
        EXPECT_EQ(Active(Number_Of(a, &part.ec3_1.kc)), c.kc);
        EXPECT_EQ(Active(With_Text(a, "Faktor f vorgeben")), c.editable != 0);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(NadEc3Sheets, ClickedSwitchesChangeWhichFieldsAreActive) {
    // Rules 0 and 5: 6.1 at 74, (1) 92, Baustahl 110, M0 128, M1 146, then
    // 6.3.2.2 164, (2) 182, 6.3.2.3 200, (1) 218, lambda 236, beta 254,
    // f given 272, f 290, "aus Tabelle" 308, "k vorgeben" 326, k_c 344. The
    // marks lie 20 to 9 pixels left of their texts at x 87.
    Mask("100001");
    const int    a = Page("click 84 331\nclick 84 277\n");
    NAD_EC3_Part part{};
    NAD_EC3_Init(&part);
    NAD_EC3_Sheet(a, &part, 1);
    ASSERT_EQ(With_Text(a, "k   vorgeben")->y, 326);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(part.ec3_1.kc_from_table, 0);
    EXPECT_TRUE(Active(Number_Of(a, &part.ec3_1.kc)));
    EXPECT_FALSE(Active(Number_Of(a, &part.ec3_1.f)));
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(part.ec3_1.f_given, 1);
    EXPECT_TRUE(Active(Number_Of(a, &part.ec3_1.f)));
    EXPECT_FALSE(Active(Number_Of(a, &part.ec3_1.kc)));
    EXPECT_FALSE(Active(With_Text(a, "k   vorgeben")));
}

TEST_F(NadEc3Sheets, SectionsOpenAndCloseWithTheirCheckBoxes) {
    // Close EN 1993-1-1 (its mark at (6..18, 10..22)); the EN 1993-1-2 band
    // then stands at y 50: open it.
    const int    a = Page("click 22 25\nclick 22 55\n");
    NAD_EC3_Part part{};
    NAD_EC3_Init(&part);
    NAD_EC3_Sheet(a, &part, 1);
    EXPECT_EQ(NAD_EC3_Sheet_Refresh(a), 0);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(NAD_EC3_Sheet_Refresh(a), 1);
    EXPECT_EQ(NAD_EC3_Section_Open(0), 0);
    EXPECT_EQ(Number_Of(a, &part.ec3_1.gamma_M0), nullptr);
    EXPECT_EQ(With_Text(a, "EN 1993-1-2 (Eurocode 3, Brandfall)")->y, 50);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(NAD_EC3_Sheet_Refresh(a), 1);
    EXPECT_EQ(NAD_EC3_Section_Open(1), 1);
    EXPECT_NE(Number_Of(a, &part.ec3_1.gamma_M_fi), nullptr);
    // The flags are kept for the next sheet.
    const int b = View_Area_Open(10, 10, 100, 100, 0, 0);
    NAD_EC3_Sheet(b, &part, 1);
    EXPECT_EQ(Number_Of(b, &part.ec3_1.gamma_M0), nullptr);
    EXPECT_NE(Number_Of(b, &part.ec3_1.gamma_M_fi), nullptr);
}

TEST_F(NadEc3Sheets, BadAreaOrPartIsRefused) {
    Page("");
    NAD_EC3_Part part{};
    NAD_EC3_Init(&part);
    EXPECT_EQ(NAD_EC3_Sheet(-1, &part, 1), -1);
    EXPECT_EQ(NAD_EC3_Sheet(7, &part, 1), -1); // a free slot
    EXPECT_EQ(NAD_EC3_Sheet(0, nullptr, 1), -1);
    int y = 20;
    NAD_EC3_1_Sheet(0, &y, nullptr, 1);
    NAD_EC3_8_Sheet(0, nullptr, &part.ec3_8, 1);
    EXPECT_EQ(y, 20);
}

namespace {

// On the 800 x 600 screen the edit sheet spans (185, 20)-(614, 579); its view
// area starts at (195, 55). With every rule shown gamma_M0 stands at content
// (136, 290): the head row at 50, the first row at 74, 4 + 5 rows of the bow
// imperfections, then 6.1, (1), "Baustahl" and gamma_M0, 18 apart.
const char* const kClick_Gamma_M0 = "click 340 341\n";
// The elastic e0 denominator of curve a0 at content (98, 146).
const char* const kClick_E0_A0 = "click 300 197\n";

std::vector<std::string> g_warnings;
void                     Log_Warning(const char* text) {
                        g_warnings.push_back(text ? text : "");
}

} // namespace

TEST_F(NadEc3Sheets, EditedValueIsKeptOnOkAndWrittenToTheSetsFile) {
    Use_Set("Set eins");
    // Type into gamma_M0 (the text starts selected); Enter goes on to
    // gamma_M1, Esc leaves that one; Enter then is the sheet's OK.
    Open(std::string(kClick_Gamma_M0) + "text 1.15\nkey Enter\nkey Esc\nkey Enter\n");
    EXPECT_EQ(NAD_EC3_Edit_Sheet(), 1);
    EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M0, 1.15, 1e-9);
    EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M1, 1.05, 1e-9);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    // The set's file holds the new value beside the old ones and its header.
    NAD_Set back{};
    NAD_Set_Reset_Defaults(&back);
    ASSERT_EQ(NAD_File_Load(1, nullptr, &back), 1);
    EXPECT_STREQ(back.name, "Set eins");
    EXPECT_EQ(back.flag_index, 3);
    EXPECT_NEAR(back.ec3.ec3_1.gamma_M0, 1.15, 1e-9);
    EXPECT_NEAR(back.ec3.ec3_1.gamma_M1, 1.05, 1e-9);
    EXPECT_NEAR(back.ec3.ec3_8.gamma_M3, 1.3, 1e-9);
    EXPECT_EQ(NAD_EC3_Compare(&back.ec3, &Active_NAD_Set.ec3), 0);
}

TEST_F(NadEc3Sheets, CancelDropsTheEditedValue) {
    const std::string before = Read_File(dir_ / "dram/NADS/1.NAD");
    for (const char* leave : {"key Esc\n", "click 216 556\n", ""}) { // Esc, cancel, script end
        SCOPED_TRACE(leave);
        Use_Set("Set eins");
        Open(std::string(kClick_Gamma_M0) + "text 1.15\nkey Enter\nkey Esc\n" + leave);
        Events_Set_Script_End_Function([] {});
        EXPECT_EQ(NAD_EC3_Edit_Sheet(), 0);
        EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M0, 1.02, 1e-9);
        EXPECT_EQ(Read_File(dir_ / "dram/NADS/1.NAD"), before);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(NadEc3Sheets, ValuesTheChecksCannotUseAreTakenBack) {
    struct Case {
        const char* click;
        const char* typed;
        double      gamma_M0, e0_a0;
    };
    const Case cases[] = {
        {kClick_Gamma_M0, "0", 1.02, 350},  {kClick_Gamma_M0, "-1.1", 1.02, 350},
        {kClick_Gamma_M0, "1,2", 1.2, 350}, {kClick_E0_A0, "0.5", 1.02, 350},
        {kClick_E0_A0, "1000", 1.02, 350},  {kClick_E0_A0, "400", 1.02, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NAD_Reset_State();
        ASSERT_TRUE(Write_File(dir_ / "dram/NADS/1.NAD", Set_File(3, "Set eins", 1.02, 1.05, 1.3)));
        Use_Set("Set eins");
        Open(std::string(c.click) + "text " + c.typed + "\nkey Enter\nkey Esc\nkey Enter\n");
        EXPECT_EQ(NAD_EC3_Edit_Sheet(), 1);
        EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M0, c.gamma_M0, 1e-9);
        EXPECT_NEAR(NAD_Get_EC3()->ec3_1.e0_elastic[0], c.e0_a0, 1e-9);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(NadEc3Sheets, BuiltInSetIsShownReadOnly) {
    const std::string before = Read_File(dir_ / "data/NAD/Deutschland.NAD");
    Use_Set("Deutschland");
    Open(std::string(kClick_Gamma_M0) + "text 1.15\nkey Enter\n");
    EXPECT_EQ(NAD_EC3_Edit_Sheet(), 0);
    EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M0, 1.0, 1e-9);
    EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1, 1e-9);
    EXPECT_EQ(Read_File(dir_ / "data/NAD/Deutschland.NAD"), before);
}

TEST_F(NadEc3Sheets, SetFileThatCannotBeWrittenIsReported) {
    g_warnings.clear();
    NAD_Host_Hooks hooks = {Log_Warning, nullptr, nullptr, nullptr};
    NAD_Set_Host_Hooks(&hooks);
    Use_Set("Set eins");
    // The set's folder goes away while the sheet is open.
    std::filesystem::remove_all(dir_ / "dram/NADS");
    ASSERT_TRUE(Write_File(dir_ / "dram/NADS", "a file, not a folder"));
    Open(std::string(kClick_Gamma_M0) + "text 1.15\nkey Enter\nkey Esc\nkey Enter\n");
    EXPECT_EQ(NAD_EC3_Edit_Sheet(), -1);
    ASSERT_EQ(g_warnings.size(), 1u);
    EXPECT_NEAR(NAD_Get_EC3()->ec3_1.gamma_M0, 1.15, 1e-9);
}

TEST_F(NadEc3Sheets, NoSheetInRefreshModeOrWithoutAScreen) {
    Use_Set("Set eins");
    EXPECT_EQ(NAD_EC3_Edit_Sheet(), 0); // no screen
    Open("key Enter\n");
    NAD_Set_Refresh_Mode(1);
    EXPECT_EQ(NAD_EC3_Edit_Sheet(), 0);
    NAD_Set_Refresh_Mode(0);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

// The EN 1999 section of the user set does not read (a block of a newer
// version cut short): the set runs on its defaults, and saving the edited
// EN 1993 values writes that section back as it was. A newer block that does
// read is never saved over: the user is told the version message.
TEST_F(NadEc3Sheets, SavingKeepsTheEN1999SectionOfTheSet) {
    struct Case {
        const char* ec9;
        int         result;
    };
    const Case cases[] = {{" 7\n 0\n 1.2 x 1.3\n", 1},
                          {" 7\n 0\n 1.2 1.3 1.3 1.3 1.1 1.3 3 1 1.2 1.2 5.5\n", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ec9);
        g_warnings.clear();
        NAD_Host_Hooks hooks = {Log_Warning, nullptr, nullptr, nullptr};
        NAD_Set_Host_Hooks(&hooks);
        NAD_Reset_State();
        const std::string text = Set_File(3, "Set eins", 1.02, 1.05, 1.3) + "\n\n#EC9\n" + c.ec9;
        ASSERT_TRUE(Write_File(dir_ / "dram/NADS/1.NAD", text));
        testing::internal::CaptureStderr();
        Use_Set("Set eins");
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.result == 1) {
            EXPECT_NE(err.find(Cp850_To_Utf8("NAD «Set eins»: Abschnitt EC9 nicht lesbar")),
                      std::string::npos);
            EXPECT_NEAR(NAD_Get_EC9()->gamma_M0, 1.1, 1e-12); // the default
        } else {
            EXPECT_EQ(err, "");
            EXPECT_NEAR(NAD_Get_EC9()->gamma_M0, 1.2, 1e-12);
        }
        Open(std::string(kClick_Gamma_M0) + "text 1.15\nkey Enter\nkey Esc\nkey Enter\n");
        EXPECT_EQ(NAD_EC3_Edit_Sheet(), c.result);
        const std::string after = Read_File(dir_ / "dram/NADS/1.NAD");
        const size_t      at = after.find("\n#EC9\n");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(after.substr(at + 6), c.ec9);
        if (c.result == 1) {
            EXPECT_NE(after.find(" 5 1.150000 1.050000"), std::string::npos);
            EXPECT_TRUE(g_warnings.empty());
        } else {
            EXPECT_EQ(after, text);
            ASSERT_EQ(g_warnings.size(), 1u);
            EXPECT_EQ(g_warnings[0].rfind("!! ACHTUNG !!\nDie Eingabedatei ist aktueller", 0), 0u);
        }
        NAD_Set_Host_Hooks(nullptr);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

// The edit sheet of the EN 1993 parameters with its open sections: no text
// on another or in a field.
TEST_F(NadEc3Sheets, EditSheetLaysOutItsTextsApart) {
    Env_Override trace("EC3_LAYOUT_TRACE", "1");
    Use_Set("Set eins");
    Open("shot sheet.png\nkey Esc\n");
    NAD_EC3_Edit_Sheet();
    const auto boxes = layout_test::Read_Layout_File(dir_ / "sheet.boxes");
    EXPECT_GT(boxes.size(), 10u);
    for (const std::string& f : layout_test::Layout_Faults(boxes)) ADD_FAILURE() << f;
}
