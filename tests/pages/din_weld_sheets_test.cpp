// The older DIN weld module's sheets on the headless 800 x 600 screen. The
// load sheet (616 x 346) stands at the screen's centre from (92, 127): its
// contact-share field at (480, 262) of the sheet (screen 572 .. 635, 389 ..
// 408 with its arrows), clear of its heading and note, has its step arrows
// on the right, up in the upper half; its M_x field is at (480, 110). The profile's material sheet
// (305 x 206) starts at (248, 197), its E field at (175, 40).
#include "pages/din_weld_sheets.h"

#include "host/ui/scripted_screen.h"
#include "material/steel_grades.h"
#include "sketch/screen_palette.h"
#include "support/layout_faults.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kShare_Up = "click 630 391\n";
const char* const kShare_Down = "click 630 405\n";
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
namespace {

// The annex button (180, 48) of the grade sheet, active under EC 3 only, runs
// the installed annex selection.
int g_annex_runs = 0;

TEST_F(Din_Sheets, AnnexButtonRunsTheInstalledSelectionUnderEc3) {
    const char* const kAnnex = "click 478 173\n";
    Set_Din_Annex_Selection([] { ++g_annex_runs; });
    g_annex_runs = 0;
    Open(std::string(kAnnex) + "key Enter\n"); // DIN 18800: inactive
    EXPECT_EQ(Din_Stahlsorte_Sheet(&s), 1);
    EXPECT_EQ(g_annex_runs, 0);
    Again();
    s.code_switch = 0;
    Open(std::string(kChoose_EC3) + kAnnex + "key Enter\n");
    EXPECT_EQ(Din_Stahlsorte_Sheet(&s), 1);
    EXPECT_EQ(g_annex_runs, 1);
    Set_Din_Annex_Selection(nullptr);
}

// The steel-connection tools' grades 0 .. 4 bring their values into the
// block, DIN 18800-1 Table 1: St 37 f_y,k 240 N/mm² (215 above 40 mm), St 52-3
// 360 (325); the sheet's grades 5 .. 14 leave it as it is.
TEST(Din_Grade_Block, ValuesOfTheToolsGrades) {
    struct Case {
        int   grade, rc;
        float e, f_y, f_y_40;
    };
    const Case cases[] = {{0, 0, 210000, 240, 215},
                          {4, 0, 210000, 360, 325},
                          {5, 1, 1, 2, 3},
                          {13, 1, 1, 2, 3},
                          {kDin_User_Grade, 1, 1, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        Din_Grade_Block b{};
        b.profile_grade = c.grade;
        b.profile_user_e = 1, b.profile_user_fy = 2, b.profile_user_fy_40 = 3;
        b.weld_user_fy = 4;
        EXPECT_EQ(Din_Grade_Block_Values(&b), c.rc);
        EXPECT_FLOAT_EQ(b.profile_user_e, c.e);
        EXPECT_FLOAT_EQ(b.profile_user_fy, c.f_y);
        EXPECT_FLOAT_EQ(b.profile_user_fy_40, c.f_y_40);
        EXPECT_FLOAT_EQ(b.weld_user_fy, 4);
        EXPECT_EQ(b.profile_grade, c.grade);
    }
}

} // namespace

namespace {

// The load sheet shows the picture of its shape in the frame at (10, 35) of
// the sheet, from (104, 164) on the screen: the section in its fill colour
// (150, 170, 205), the picture's grey 192 transparent; no picture for a shape
// outside 0 .. 7.
TEST_F(Din_Sheets, LoadSheetShowsThePictureOfItsShape) {
    Env_Override      pictures("EC3_PRIVAT_DATAPATH", EC3_BITMAPS_DIR);
    const uint32_t    kFill = 0x96AACD, kKey = 0xC0C0C0;
    const char* const names[8] = {"lastko_I.bmp", "lastko_m.bmp", "lastko_u.bmp",  "lastko_t.bmp",
                                  "lastko_l.bmp", "lastko_o.bmp", "lastko_fe.bmp", "lastko_re.bmp"};
    for (int shape = -1; shape <= DIN_SHAPE_ROUND; ++shape) {
        SCOPED_TRACE(shape);
        s.shape = shape;
        EXPECT_STREQ(Din_Load_Sheet_Picture(shape), shape < 0 ? nullptr : names[shape]);
        Open("shot load.png\nkey Esc\n");
        EXPECT_EQ(Din_Belastung_Sheet(&s), 0);
        const auto px = Shot("load.png");
        const int  fill = Count_In(px, kFill, 104, 164, 339, 424);
        if (shape < 0)
            EXPECT_EQ(fill, 0);
        else
            EXPECT_GT(fill, 1000);
        EXPECT_EQ(Count_In(px, kKey, 104, 164, 339, 424), 0);
        Again();
    }
}

} // namespace

namespace {

// The sheets of the DIN route for a flat bar and an I section, the grade
// sheet and both material sheets: no text on another or in a field.
TEST_F(Din_Sheets, SheetsLayOutTheirTextsApart) {
    Env_Override trace("EC3_LAYOUT_TRACE", "1");
    Screen_Colours_Init(); // the fonts of the palette, as the program sets them
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        const auto boxes = layout_test::Read_Layout_File(dir_ / "sheet.boxes");
        EXPECT_GT(boxes.size(), 5u);
        for (const std::string& f : layout_test::Layout_Faults(boxes)) ADD_FAILURE() << f;
        Again();
    };
    for (int shape : {DIN_SHAPE_FLAT, DIN_SHAPE_I}) {
        s.shape = shape;
        Open("shot sheet.png\nkey Esc\n");
        Din_Belastung_Sheet(&s);
        check("load sheet");
    }
    s.profile_grade = kDin_User_Grade;
    Open("shot sheet.png\nkey Esc\n");
    Din_Stahlsorte_Sheet(&s);
    check("grade sheet");
    Din_Grade_Block b = Din_Grade_Block_Of(s);
    Open("shot sheet.png\nkey Esc\n");
    Din_Profile_Grade_Sheet(&b);
    check("profile's material");
    Open("shot sheet.png\nkey Esc\n");
    Din_Weld_Grade_Sheet(&b);
    check("welds' material");
}

} // namespace
