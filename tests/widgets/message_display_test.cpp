// Showing message categories: host box, console, scroll sheet with its check
// box, yes/no, and the copy into the printout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "../printout/zoz_capture.h"
#include "sheet_area_fixture.h"

namespace {

class MessageDisplay : public SheetArea {
protected:
    // A category with the lines, current, the channel back in host mode.
    int Category(std::initializer_list<const char*> lines) {
        const int c = Msg_Open_Category();
        Msg_Set_Category_Title(c, "Hinweise");
        Msg_Set_Mode(MSG_MODE_COLLECT);
        for (const char* line : lines) Msg_Printf("%s", line);
        Msg_Set_Mode(MSG_MODE_HOST);
        return c;
    }
    // Opens the screen on the script that ticks the check box of a one-line
    // scroll sheet (when tick) and then leaves the sheet with Esc.
    void Open_Ticking(const char* line, bool tick) {
        Open("");
        const int W = Sheet_Text_Width(line, kSheet_Font) + 40;
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        Events_Set_Script_End_Function([] {});
        Init_Prop_Sheets();
        // Sheet 8 + W + 8 by 86 + 33 + 8 + 8 + 27 = 162 at the centre of
        // 800 x 600; the page area from (x1 + 8, 219 + 41); the box at
        // content x = (W - 245) / 2 and y = 20 + 16 + 25.
        const int    w = W + 16, x1 = 400 - w / 2;
        const double half = (W - 245) / 2.0;
        const int    bx = std::max(0, static_cast<int>(std::lround(half)));
        std::string  script;
        if (tick)
            script += "click " + std::to_string(x1 + 8 + bx + 25) + " " +
                      std::to_string(260 + 61 - 4) + "\n";
        script += "key Esc\n";
        Open(script);
    }
};

const char* kLine = "Der Nachweis der Schweißnähte ist nicht erbracht";

TEST_F(MessageDisplay, AnEmptyCategoryGivesTheSmallestSheet) {
    Open("key Esc\nkey Esc\n");
    const int c = Category({});
    EXPECT_EQ(Msg_Show_Category(c, MSG_MODE_SHEET), 0);
    Msg_Sheet_Geometry g = Msg_Last_Sheet_Geometry();
    EXPECT_EQ(g.width, 40);
    EXPECT_EQ(g.height, 50);
    EXPECT_EQ(Msg_Channel_State().mode, MSG_MODE_SHEET);
    EXPECT_EQ(Msg_Show_Dont_Show_Again(), 1);
    g = Msg_Last_Sheet_Geometry();
    EXPECT_EQ(g.width, 40);
    EXPECT_EQ(g.height, 70);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(MessageDisplay, AWideLineGivesEightHundredPixelsAndASlider) {
    Open("key Esc\n");
    const std::string wide(200, 'W');
    const int         c = Category({wide.c_str()});
    ASSERT_GT(Sheet_Text_Width(wide.c_str(), kSheet_Font), 760);
    Msg_Show_Category(c, MSG_MODE_SHEET);
    const Msg_Sheet_Geometry g = Msg_Last_Sheet_Geometry();
    EXPECT_EQ(g.width, 800);
    EXPECT_EQ(g.height, 16 + 50);
    EXPECT_EQ(g.horizontal_slider, 1);
}

TEST_F(MessageDisplay, DontShowAgainTickedGivesZero) {
    Open_Ticking(kLine, true);
    Category({kLine});
    EXPECT_EQ(Msg_Show_Dont_Show_Again(), 0);
}

TEST_F(MessageDisplay, DontShowAgainLeftUntickedGivesOne) {
    Open_Ticking(kLine, false);
    Category({kLine});
    EXPECT_EQ(Msg_Show_Dont_Show_Again(), 1);
}

TEST_F(MessageDisplay, WithTheGateOrTheCategoryClosedNothingIsShown) {
    Open("");
    const int c = Category({kLine});
    Msg_Disable();
    EXPECT_EQ(Msg_Show_Dont_Show_Again(), 1);
    EXPECT_EQ(Msg_Show_With_Check("merken"), 0);
    EXPECT_EQ(Msg_Show_Current(0), 0);
    Msg_Enable();
    Msg_Close_Category(c);
    EXPECT_EQ(Msg_Show_With_Check("merken"), 0);
    EXPECT_EQ(Msg_Show_Dont_Show_Again(), 1);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(MessageDisplay, ShowWithCheckTickedGivesOne) {
    Open_Ticking(kLine, true);
    Category({kLine});
    EXPECT_EQ(Msg_Show_With_Check("Eingabe merken"), 1);
}

TEST_F(MessageDisplay, AskInConsoleModeAsksNothing) {
    Open("");
    Category({"Weiter?"});
    Msg_Set_Mode(MSG_MODE_CONSOLE);
    EXPECT_EQ(Msg_Ask_Yes_No(1), 0);
    EXPECT_EQ(Msg_Ask_With_Flag(), 0);
    // Without an answer of the user the host answers no.
    Msg_Set_Mode(MSG_MODE_HOST);
    EXPECT_EQ(Msg_Ask_Without_Flag(), 0);
}

TEST_F(MessageDisplay, AHostBoxLeavesTheStoredLinesWhole) {
    Open("");
    const int c = Category({"Erste Zeile", "Zweite Zeile"});
    Msg_Set_Category_Symbol(c, 2);
    EXPECT_EQ(Msg_Show_Category(c, MSG_MODE_HOST), 1); // acknowledged without a user
    EXPECT_STREQ(Msg_Channel_State().category[c].lines[0], "Erste Zeile\n");

    testing::internal::CaptureStdout();
    Msg_Show_Category(c, MSG_MODE_CONSOLE);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Erste Zeile\nZweite Zeile\n");

    Zoz_Capture doc;
    Msg_Category_To_ZOZ(doc.file());
    const std::string zoz = doc.text();
    const std::string list = " ╬bErste Zeile\n ╬bZweite Zeile\n";
    EXPECT_NE(zoz.find("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + list + "#END_OF_TEXT\n"),
              std::string::npos)
        << zoz;
    EXPECT_EQ(zoz.find("#SHOWTABLE"), zoz.rfind("#SHOWTABLE")); // one text column
    EXPECT_NE(zoz.find("#SHOWGRAFIC"), std::string::npos);      // in its frame
}

TEST_F(MessageDisplay, ShotOfTheScrollSheet) {
    Open("shot category.png\nkey Esc\n");
    Category({"^bFEHLER: Naht 3 zu kurz!", "Die Nahtlänge muss mindestens 30 mm betragen.",
              "Bitte die Eingabe prüfen."});
    Msg_Show_Dont_Show_Again();
    const std::vector<uint32_t> px = Shot("category.png");
    ASSERT_FALSE(px.empty());
    // The cream background of the page area.
    const uint32_t cream = 0xFFF5DC;
    EXPECT_GT(Count_In(px, cream, 0, 0, 799, 599), 1000);
    if (const char* keep = getenv("EC3_WIDGET_SHOT_DIR"))
        std::filesystem::copy_file(dir_ / "category.png", std::string(keep) + "/category.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace
