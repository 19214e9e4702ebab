// The EN 1995 sheet, driven headless: where the section titles lie, the
// sections and annex rows a program shows, the k_cr fields locked by the
// German annex rule and its check box, typed values kept or taken back.

#include "nad/nad_ec5_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/gfx/bitmap.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_ec5.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_sheet_fields.h"
#include "nad/nad_sheet_page.h"
#include "nad/nad_view_items.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

using nadtest::Items;
using nadtest::Number_Of;
using nadtest::Type;
using nadtest::With_Text;

class NadEc5Sheet : public Nad_Sheet_Page {
protected:
    NadEc5Sheet() : exec_("EXEC", (dir_ / "exec").c_str()), app_("EC3_APPLICATION_NUMBER", "150") {}
    void SetUp() override {
        Nad_Sheet_Page::SetUp();
        NAD_App_Reset();
        NAD_Ec5_Sheet_Reset();
        NAD_Sheet_Fields_Clear();
        View_Area_Reset_All();
        std::filesystem::create_directories(dir_ / "exec");
        // The installation's pictures, for the screenshots.
#ifdef EC3_BITMAPS_DIR
        std::filesystem::create_directory_symlink(EC3_BITMAPS_DIR, dir_ / "exec/bitmaps");
#endif
        NAD_Ec5_Init(&r_);
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        NAD_Sheet_Fields_Clear();
        NAD_Ec5_Sheet_Reset();
        NAD_App_Reset();
        Nad_Sheet_Page::TearDown();
    }
    // The running program is number n of the application table, without
    // masks.
    void Program(const char* n) {
        setenv("EC3_APPLICATION_NUMBER", n, 1); // app_ puts the old value back
        std::filesystem::create_directories(dir_ / "exec/WELD");
        ASSERT_TRUE(Write_File(dir_ / ("exec/WELD/APP" + std::string(n) + ".DEF"), "#NADS 1\n"));
        NAD_App_Reset();
    }
    // The section titles (check boxes at x 26) in order, with their y.
    static std::vector<std::pair<std::string, int>> Titles(int a) {
        std::vector<std::pair<std::string, int>> v;
        for (const View_Item* it : Items(a))
            if (it->kind == VI_CHECK && it->x == 26 && it->text) v.emplace_back(it->text, it->y);
        return v;
    }
    static void Next_Screen() {
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
    Env_Override exec_, app_;
    NAD_EC5_Part r_;
};

// Screen point of the check box mark of an item at content (x, y).
std::string Click_Mark(int x, int y) {
    return "click " + std::to_string(10 + x - 10) + " " + std::to_string(10 + y - 4) + "\n";
}

const char* const kAnnexTitle = "EN 1995-1-1 (Eurocode 5, Grundnorm)";

} // namespace

TEST_F(NadEc5Sheet, EveryRuleAndEverySectionPutsTheTitlesAtTheirRows) {
    NAD_Ec5_Set_Variant(&r_, 1);
    const int a = Page("shot ec5_all.png\n");
    ASSERT_EQ(NAD_Ec5_Sheet(a, &r_, 1), 0);
    const std::vector<std::pair<std::string, int>> want = {
        {"Materialsicherheitsbeiwerte", 45},
        {"Modifikationsbeiwerte", 308},
        {"Verformungsbeiwerte", 618},
        {"Verformungsgrenzwerte", 738},
        {"Tragfähigkeit: Rissfaktor", 903},
        {"Tragfähigkeit: Nachweis der Torsionsspannungen", 1088},
        {"Gebrauchstauglichkeit: 3. Teilnachweis", 1228},
        {"Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", 1388},
        {kAnnexTitle, 1468}};
    EXPECT_EQ(Titles(a), want);
    EXPECT_EQ(With_Text(a, "Parameter für alle trez-Stabwerksprogramme")->y, 20);
    // Fields at their rows: k_mod of service class 3, very short; the
    // divisor of w_net,fin for cantilevers; the last annex switch.
    EXPECT_EQ(Number_Of(a, &r_.k_mod[4][2])->x, 202);
    EXPECT_EQ(Number_Of(a, &r_.k_mod[4][2])->y, 308 + 158);
    EXPECT_EQ(Number_Of(a, &r_.deflection_limits[2][1])->y, 738 + 132);
    EXPECT_EQ(Number_Of(a, &r_.gamma_M_plasterboard)->y, 1453 + 378);
    int na7 = 0;
    for (const View_Item* it : Items(a))
        if (it->kind == VI_CHECK && it->bound_int == &r_.na7) na7 = it->y;
    EXPECT_EQ(na7, 1453 + 780);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    // The picture cells are drawn: ink of the k_mod cell's texts.
    const auto px = Shot("ec5_all.png");
    int        ink = 0; // dark pixels left of the fields (screen = content + 10)
    for (int y = 308 + 55; y <= 308 + 185; ++y)
        for (int x = 26; x <= 90; ++x) ink += px.size() > 0 && (px[y * 800 + x] & 0x808080) == 0;
    EXPECT_GT(ink, 50);
}

TEST_F(NadEc5Sheet, FoldedSectionsTakeTwentyFivePixels) {
    for (int s = 1; s <= 8; ++s) NAD_Ec5_Set_Section_Open(s, 0);
    const int a = Page("");
    NAD_Ec5_Sheet(a, &r_, 1);
    const auto titles = Titles(a);
    ASSERT_EQ(titles.size(), 9u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(titles[i].second, 45 + 25 * static_cast<int>(i));
    EXPECT_EQ(titles[8].second, 45 + 25 * 8 + 15);
    EXPECT_EQ(Number_Of(a, &r_.k_mod[0][0]), nullptr);
    // Variant 0: the annex table ends with the two crack factors.
    EXPECT_EQ(Number_Of(a, &r_.k_cr_other)->y, 245 + 401);
    EXPECT_EQ(Number_Of(a, &r_.gamma_M_plasterboard), nullptr);
}

TEST_F(NadEc5Sheet, GermanRuleLocksTheCrackFactorsAndItsCheckBoxSwitchesTheMethod) {
    r_.k_cr_method = 2;
    {
        const int a = Page("");
        NAD_Ec5_Sheet(a, &r_, 1);
        EXPECT_EQ(*Number_Of(a, &r_.k_cr_solid)->enabled, 0);
        EXPECT_EQ(*Number_Of(a, &r_.k_cr_other)->enabled, 0);
        EXPECT_EQ(*Number_Of(a, &r_.gamma_M_solid)->enabled, 1);
        r_.k_cr_method = 1; // the radio value 1: editable at the next call
        NAD_Ec5_Sheet(a, &r_, 1);
        EXPECT_EQ(*Number_Of(a, &r_.k_cr_solid)->enabled, 1);
        NAD_Ec5_Sheet(a, &r_, 0);
        EXPECT_EQ(*Number_Of(a, &r_.k_cr_solid)->enabled, 0);
        Next_Screen();
    }
    // Programs 73 to 76 show the annex table only; its title at y 35, the
    // NA-DE k_cr box of a variant-1 record at 20 + 547.
    Program("74");
    NAD_Ec5_Set_Variant(&r_, 1);
    r_.k_cr_method = 2;
    const int a = Page("shot ec5_annex.png\n" + Click_Mark(62, 567) + Click_Mark(62, 567));
    NAD_Ec5_Sheet(a, &r_, 1);
    const auto titles = Titles(a);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].second, 35);
    EXPECT_EQ(With_Text(a, "   cr nach NA-DE anwenden")->y, 567);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(r_.k_cr_method, 1);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(r_.k_cr_method, 2);
}

TEST_F(NadEc5Sheet, Program220ShowsSectionsOneToFiveSevenAndEight) {
    Program("220");
    const int a = Page("");
    NAD_Ec5_Sheet(a, &r_, 1);
    std::vector<std::string> titles;
    for (const auto& t : Titles(a)) titles.push_back(t.first);
    const std::vector<std::string> want = {
        "Materialsicherheitsbeiwerte",
        "Modifikationsbeiwerte",
        "Verformungsbeiwerte",
        "Verformungsgrenzwerte",
        "Tragfähigkeit: Rissfaktor",
        "Gebrauchstauglichkeit: 3. Teilnachweis",
        "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit"};
    EXPECT_EQ(titles, want);
    EXPECT_EQ(With_Text(a, "Kapitel"), nullptr);
    EXPECT_EQ(Number_Of(a, &r_.k_shape_max), nullptr);
}

TEST_F(NadEc5Sheet, FieldsKeepUsableValuesAndTakeBackTheOthers) {
    struct Case {
        int         x, y;
        double*     field;
        const char* typed;
        double      kept;
    };
    // k_mod of service class 1, permanent, at (94, 308 + 86); gamma_M of
    // glulam at (201, 45 + 71). EN 1995-1-1 Table 3.1: 0.60; the record's
    // default of glulam 1.3.
    const Case cases[] = {
        {94, 394, &r_.k_mod[0][0], "0.75", 0.75},   {94, 394, &r_.k_mod[0][0], "0", 0.60},
        {94, 394, &r_.k_mod[0][0], "nan", 0.60},    {94, 394, &r_.k_mod[0][0], "-0.5", 0.60},
        {201, 116, &r_.gamma_M_glulam, "1.4", 1.4}, {201, 116, &r_.gamma_M_glulam, "0", 1.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NAD_Sheet_Fields_Clear();
        NAD_Ec5_Init(&r_);
        const int a = Page(Type(c.x, c.y, c.typed));
        NAD_Ec5_Sheet(a, &r_, 1);
        ASSERT_EQ(Number_Of(a, c.field)->y, c.y);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        EXPECT_DOUBLE_EQ(*c.field, c.kept);
        Next_Screen();
    }
}

TEST_F(NadEc5Sheet, DivisorsOutsideOneTo999AreTakenBack) {
    // Sections 1 to 3 folded: the w_inst divisor (EN 1995-1-1 Table 7.2
    // range l/300) at (106, 45 + 75 + 90).
    for (int s = 1; s <= 3; ++s) NAD_Ec5_Set_Section_Open(s, 0);
    struct Case {
        const char* typed;
        double      kept;
    };
    for (const Case& c : {Case{"250", 250}, Case{"0", 300}, Case{"1000", 300}, Case{"inf", 300}}) {
        SCOPED_TRACE(c.typed);
        NAD_Sheet_Fields_Clear();
        NAD_Ec5_Init(&r_);
        const int a = Page(Type(106, 210, c.typed));
        NAD_Ec5_Sheet(a, &r_, 1);
        ASSERT_EQ(Number_Of(a, &r_.deflection_limits[0][0])->y, 210);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        EXPECT_DOUBLE_EQ(r_.deflection_limits[0][0], c.kept);
        Next_Screen();
    }
}

#ifdef EC3_BITMAPS_DIR
TEST(NadEc5SheetPicture, NineCellsOnTheTransparentColour) {
    Host_Image  img;
    std::string why;
    ASSERT_EQ(Read_Bmp((std::string(EC3_BITMAPS_DIR) + "/NAD/EC5MorvaNads.bmp").c_str(), img, &why),
              0)
        << why;
    EXPECT_EQ(img.w, 376);
    EXPECT_EQ(img.h, 1049);
    const int top[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};
    const int h[9] = {130, 95, 60, 105, 123, 157, 129, 112, 109};
    for (int c = 0; c < 9; ++c) {
        SCOPED_TRACE(c + 1);
        int ink = 0;
        for (int y = top[c]; y < top[c] + h[c]; ++y)
            for (int x = 0; x < img.w; ++x) ink += img.At(x, y) != 0xFFFBF0;
        EXPECT_GT(ink, 100);
    }
}
#endif
