// The older DIN weld module's sheets on the headless 800 x 600 screen. The
// load sheet (616 x 346) stands at the screen's centre from (92, 127): its
// contact-share field at (460, 262) of the sheet (screen 552 .. 615, 389 ..
// 408 with its arrows) has its step arrows on the right, up in the upper
// half; its M_x field is at (480, 110). The profile's material sheet
// (305 x 206) starts at (248, 197), its E field at (175, 40).
#include "pages/din_weld_sheets.h"

#include "host/ui/scripted_screen.h"
#include "material/steel_grades.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kShare_Up = "click 610 391\n";
const char* const kShare_Down = "click 610 405\n";
const char* const kClick_M_x = "click 590 247\n";
const char* const kClick_E = "click 445 247\n";

struct Din_Sheets : ScriptedScreen {
    Din_Weld_State s;
    void           SetUp() override {
        ScriptedScreen::SetUp();
        Din_Reset_State(&s);
        s.shape = DIN_SHAPE_FLAT, s.weld_layout = 1, s.m_x = 2.5, s.gamma_m = 1.1, s.n = 10;
    }
    void Again() {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
};

TEST_F(Din_Sheets, ContactShareStepsByFiveWithinNoughtToAHundred) {
    struct Case {
        double      from;
        std::string clicks;
        double      to;
    };
    const Case cases[] = {{90, std::string(kShare_Up) + kShare_Up + kShare_Up, 100},
                          {3, kShare_Down, 0},
                          {50, kShare_Down, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        s.contact_share = c.from;
        Open(c.clicks + "key Enter\n");
        EXPECT_EQ(Din_Belastung_Sheet(&s), 1);
        EXPECT_DOUBLE_EQ(s.contact_share, c.to);
        EXPECT_DOUBLE_EQ(s.n, 10); // the other values come back as they were
        Again();
    }
}

// A flat bar with single welds takes no torsion: M_x is inactive and kept;
// with the all-round weld it is edited.
TEST_F(Din_Sheets, TorsionFieldOnlyForTheAllRoundWeld) {
    const std::string edit = std::string(kClick_M_x) + "text 7\nkey Enter\nkey Enter\n";
    Open(edit);
    EXPECT_EQ(Din_Belastung_Sheet(&s), 1);
    EXPECT_DOUBLE_EQ(s.m_x, 2.5);
    Again();
    s.weld_layout = 2;
    Open(edit);
    EXPECT_EQ(Din_Belastung_Sheet(&s), 1);
    EXPECT_DOUBLE_EQ(s.m_x, 7);
    Again();
    Open("key Esc\n"); // cancel leaves the record
    s.n = 10;
    EXPECT_EQ(Din_Belastung_Sheet(&s), 0);
    EXPECT_DOUBLE_EQ(s.m_x, 7);
}

// The material sheet writes the block it is given on its OK only.
TEST_F(Din_Sheets, MaterialSheetEditsTheBlockOnOk) {
    Din_Grade_Block b = Din_Grade_Block_Of(s);
    b.profile_user_e = 210000, b.profile_user_fy = 240;
    const std::string edit = std::string(kClick_E) + "text 200000\nkey Enter\n";
    Open(edit + "key Esc\n");
    EXPECT_EQ(Din_Profile_Grade_Sheet(&b), 0);
    EXPECT_FLOAT_EQ(b.profile_user_e, 210000);
    Again();
    Open(edit + "key Enter\n");
    EXPECT_EQ(Din_Profile_Grade_Sheet(&b), 1);
    EXPECT_FLOAT_EQ(b.profile_user_e, 200000);
    EXPECT_FLOAT_EQ(b.profile_user_fy, 240);
    EXPECT_EQ(s.profile_user_e, 0.0f); // the record itself is not the block
}

TEST(Din_Grade_Lists, GradesFiveToThirteen) {
    const char* names[9] = {"S235 (St37)", "S275 (St44)", "S355 (St52)", "S275 N/NL", "S275 M/ML",
                            "S355 N/NL",   "S355 M/ML",   "S460 N/NL",   "S460 M/ML"};
    for (unsigned i = 0; i < 9; ++i) {
        EXPECT_EQ(Din_Grade_Of_List_Index(i), 5 + static_cast<int>(i));
        EXPECT_STREQ(Steel_Grade_Name(5 + static_cast<int>(i)), names[i]);
    }
    EXPECT_EQ(Din_Grade_Of_List_Index(9), 5);
    EXPECT_EQ(Din_Grade_Of_List_Index(static_cast<unsigned>(-1)), 5);
}

} // namespace
namespace {

// The grade sheet (265 x 374) stands from (268, 113): the rules picker at
// (15, 50) opens its list below it, "EC 3" on its second row; the profile's
// more-button at (210, 243).
const char* const kChoose_EC3 = "click 330 172\nclick 305 208\n";
const char* const kProfile_More = "click 494 367\n";

// A user grade opens on "benutzerdefiniert" with its more-button active; the
// material sheet edits the grade sheet's copy, which only the grade sheet's
// OK stores.
TEST_F(Din_Sheets, UserValuesReachTheRecordThroughTheGradeSheetsOk) {
    s.profile_grade = kDin_User_Grade, s.weld_grade = 7, s.profile_user_e = 210000;
    const std::string edit =
        std::string(kProfile_More) + kClick_E + "text 200000\nkey Enter\nkey Enter\n";
    Open(edit + "key Esc\n");
    EXPECT_EQ(Din_Stahlsorte_Sheet(&s), 0);
    EXPECT_FLOAT_EQ(s.profile_user_e, 210000);
    Again();
    Open(edit + "key Enter\n");
    EXPECT_EQ(Din_Stahlsorte_Sheet(&s), 1);
    EXPECT_FLOAT_EQ(s.profile_user_e, 200000);
    EXPECT_EQ(s.profile_grade, kDin_User_Grade);
    EXPECT_EQ(s.weld_grade, 7);
    EXPECT_EQ(s.code_switch, 0);
}

TEST_F(Din_Sheets, GradeSheetStoresTheChoices) {
    struct Case {
        const char* what;
        int         profile, weld;
        std::string script;
        int         code, profile_after, weld_after;
    };
    const Case cases[] = {
        {"EC 3 takes the profile's grade for the welds", 7, 5, kChoose_EC3, 1, 7, 7},
        {"a grade outside the list shows the first", 3, 2, "", 0, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.profile_grade = c.profile, s.weld_grade = c.weld, s.code_switch = 0;
        Open(c.script + "key Enter\n");
        EXPECT_EQ(Din_Stahlsorte_Sheet(&s), 1);
        EXPECT_EQ(s.code_switch, c.code);
        EXPECT_EQ(s.profile_grade, c.profile_after);
        EXPECT_EQ(s.weld_grade, c.weld_after);
        Again();
    }
}

} // namespace
