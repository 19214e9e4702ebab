// The EN 1992 sheet, driven headless: where its chapter rows stand with every
// rule, the folding of its sections, typed values kept or taken back, the
// choice groups and a sheet that only shows.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_sheet.h"
#include "nad/nad_sheet_fields.h"
#include "nad/nad_sheet_page.h"
#include "nad/nad_view_items.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

using nadtest::Count_Kind;
using nadtest::Items;
using nadtest::Number_Of;
using nadtest::Type;
using nadtest::With_Text;

class NadEc2Sheet : public Nad_Sheet_Page {
protected:
    NadEc2Sheet() : exec_("EXEC", (dir_ / "exec").c_str()), app_("EC3_APPLICATION_NUMBER", "150") {}
    void SetUp() override {
        Nad_Sheet_Page::SetUp();
        NAD_App_Reset();
        NAD_EC2_Sheet_Reset();
        NAD_Sheet_Fields_Clear();
        View_Area_Reset_All();
        std::filesystem::create_directories(dir_ / "exec");
        NAD_EC2_Init(&r_);
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        NAD_Sheet_Fields_Clear();
        NAD_App_Reset();
        NAD_EC2_Sheet_Reset();
        Nad_Sheet_Page::TearDown();
    }
    // The running program's EN 1992 mask (one digit a rule).
    void Mask(const std::string& ec2) {
        std::filesystem::create_directories(dir_ / "exec/WELD");
        ASSERT_TRUE(
            Write_File(dir_ / "exec/WELD/APP150.DEF", "#NADS -1\n0 0 " + ec2 + " 0 0 0 0 0 0 0\n"));
        NAD_App_Reset();
    }
    // The chapter rows (texts at x 10 that begin with a digit) in order.
    static std::vector<std::pair<std::string, int>> Chapters(int a) {
        std::vector<std::pair<std::string, int>> v;
        for (const View_Item* it : Items(a))
            if (it->kind == VI_TEXT && it->x == 10 && it->text &&
                isdigit(static_cast<unsigned char>(it->text[0])))
                v.emplace_back(it->text, it->y);
        return v;
    }
    Env_Override exec_, app_;
    NAD_EC2_Part r_;
};

// Screen point of the check box mark of an item at content (x, y).
std::string Click_Mark(int x, int y) {
    return "click " + std::to_string(10 + x - 10) + " " + std::to_string(10 + y - 4) + "\n";
}

} // namespace

TEST_F(NadEc2Sheet, EveryRuleAndEverySectionPutsTheChaptersAtTheirRows) {
    // Not in the application table: every rule. Fold the buildings, unfold
    // the fire section below them, unfold the buildings again.
    const int a = Page(Click_Mark(26, 20) + Click_Mark(26, 50) + Click_Mark(26, 20));
    NAD_EC2_Sheet(a, &r_, 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(View_Area_Handle_Event(a), 1);
        NAD_EC2_Sheet(a, &r_, 1);
    }
    ASSERT_EQ(NAD_EC2_Section_Open(0), 1);
    ASSERT_EQ(NAD_EC2_Section_Open(1), 1);
    ASSERT_EQ(NAD_EC2_Section_Open(2), 1);
    const std::vector<std::pair<std::string, int>> want = {{"2.4.2.4", 80},
                                                           {"3.1.6", 231},
                                                           {"11.3.5", 338},
                                                           {"12.3.1", 433},
                                                           {"4.4.1.2", 528},
                                                           {"4.4.1.3", 859},
                                                           {"5.2", 913},
                                                           {"5.5", 967},
                                                           {"5.8.3.1", 1171},
                                                           {"5.8.6", 1244},
                                                           {"6.2.2", 1307},
                                                           {"6.3.2(4)", 1491},
                                                           {"11.6.1", 1564},
                                                           {"12.6.3", 1821},
                                                           {"6.2.3", 1874},
                                                           {"11.6.2", 2089},
                                                           {"6.2.4", 2183},
                                                           {"6.2.5", 2275},
                                                           {"6.8.4", 2416},
                                                           {"6.8.7", 2471},
                                                           {"7.3.4", 2537},
                                                           {"7.4.2", 2609},
                                                           {"8.2", 2728},
                                                           {"9.2.1.1", 2779},
                                                           {"9.2.1.2", 2852},
                                                           {"9.2.1.4", 2905},
                                                           {"9.2.2", 2958},
                                                           {"9.5.2", 3053},
                                                           {"9.6.2", 3136},
                                                           // EN 1992-1-2
                                                           {"2.3", 3279},
                                                           {"3.2.3", 3330},
                                                           {"3.3.3", 3381},
                                                           {"6.1", 3454},
                                                           {"6.4.2.1", 3505},
                                                           {"6.4.2.2", 3556},
                                                           // EN 1992-2
                                                           {"2.4.2.4", 3697},
                                                           {"5.10.9", 3823},
                                                           {"3.1.6", 3913},
                                                           {"6.2.2", 4020},
                                                           {"6.2.3", 4131},
                                                           {"6.8.7", 4346},
                                                           {"7.2", 4412},
                                                           {"9.5.2", 4566}};
    EXPECT_EQ(Chapters(a), want);
    // Every picture of the choice groups is named once per place, and the
    // bridges' nu1 group has none.
    int pictures = 0;
    for (const View_Item* it : Items(a)) pictures += it->kind == VI_PICTURE;
    // Beside the 13 pictures: those of the two torsion groups, the bridges'
    // v_min and 9.5.2 again.
    EXPECT_EQ(pictures, 13 + 4);
    const View_Item* accidental = Number_Of(a, &r_.gamma_c[3]);
    ASSERT_NE(accidental, nullptr);
    EXPECT_EQ(accidental->y, 80 + 47 + 3 * 18);
}

TEST_F(NadEc2Sheet, FoldedBuildingsPutTheFireTitleAtTheTop) {
    const int a = Page(Click_Mark(26, 20));
    NAD_EC2_Sheet(a, &r_, 1);
    ASSERT_EQ(View_Area_Handle_Event(a), 1);
    NAD_EC2_Sheet(a, &r_, 1);
    EXPECT_EQ(NAD_EC2_Section_Open(0), 0);
    const int title = Nearest_RGB_Color(205, 254, 244);
    int       frames = 0;
    for (const View_Item* it : Items(a))
        frames += it->kind == VI_BOX && it->colour == title && it->x == 4 && it->y == 37 &&
                  it->x2 == 382 && it->y2 == 56;
    EXPECT_EQ(frames, 1);
    const View_Item* fire = With_Text(a, "EN 1992-1-2 (Eurocode 2, Brandfall)");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->kind, VI_CHECK);
    EXPECT_EQ(fire->x, 26);
    EXPECT_EQ(fire->y, 50);
    // Folded fire section: the bridges' title follows 30 below it.
    EXPECT_EQ(With_Text(a, "EN 1992-2 (Eurocode 2, Betonbrücken)")->y, 80);
    EXPECT_EQ(Number_Of(a, &r_.gamma_c[0]), nullptr);
}

TEST_F(NadEc2Sheet, FieldsKeepUsableValuesAndTakeBackTheOthers) {
    struct Case {
        const char* typed;
        double      kept;
    };
    // gamma_c accidental stands at content (76, 181).
    for (const Case& c :
         {Case{"1.30", 1.30}, Case{"0", 1.2}, Case{"-1.3", 1.2}, Case{"nan", 1.2}}) {
        SCOPED_TRACE(c.typed);
        NAD_Sheet_Fields_Clear();
        NAD_EC2_Init(&r_);
        const int a = Page(Type(76, 181, c.typed));
        NAD_EC2_Sheet(a, &r_, 1);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        EXPECT_DOUBLE_EQ(r_.gamma_c[3], c.kept);
        // A coefficient may be 0, never negative or not finite.
        const View_Item* cc = Number_Of(a, &r_.alpha_cc);
        ASSERT_NE(cc, nullptr);
        for (const double v : {0.0, -0.1, HUGE_VAL})
            r_.alpha_cc = v, cc->double_callback(cc->bound_double);
        EXPECT_DOUBLE_EQ(r_.alpha_cc, 0.0);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(NadEc2Sheet, ChoiceGroupShowsItsNumberWhereTheChoiceSaysSo) {
    // Rule 7 only (5.5, rule 30 added): the k2 group stands at 80 + 114.
    Mask("00000001");
    const int a = Page("click 55 200\n");
    ASSERT_EQ(r_.k2_mode, 2);
    NAD_EC2_Sheet(a, &r_, 1);
    EXPECT_EQ(Chapters(a), (std::vector<std::pair<std::string, int>>{{"5.5", 80}}));
    const View_Item* x = Number_Of(a, &r_.k2);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->y, 194 + 18); // the coefficient x of the formula
    EXPECT_NE(With_Text(a, "   mit x ="), nullptr);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(r_.k2_mode, 1);
    NAD_EC2_Sheet(a, &r_, 1);
    x = Number_Of(a, &r_.k2);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->x, 136);
    EXPECT_EQ(x->y, 194);
    EXPECT_NE(With_Text(a, "(Funktion wird ignoriert)"), nullptr);
    // The radio buttons hold only their two values.
    int radios = 0;
    for (const View_Item* it : Items(a))
        if (it->kind == VI_RADIO && it->bound_int == &r_.k2_mode) {
            ++radios;
            EXPECT_TRUE(it->aux == 1 || it->aux == 2);
        }
    EXPECT_EQ(radios, 2);
}

TEST_F(NadEc2Sheet, ShownOnlySheetTakesNoInputButFolds) {
    // gamma_c persistent at content (76, 127), then the buildings' check box.
    const int a = Page(Type(76, 127, "1.70") + "click 55 200\n" + Click_Mark(26, 20));
    NAD_EC2_Sheet(a, &r_, 0);
    EXPECT_NE(With_Text(a, "für die Anforderungsklasse S4"), nullptr);
    EXPECT_NE(With_Text(a, "(vgl. Tabelle 4.4N)"), nullptr);
    EXPECT_NE(With_Text(a, "(vgl. Tabelle 7.4N)"), nullptr);
    for (int i = 0; i < 2; ++i) View_Area_Handle_Event(a);
    EXPECT_DOUBLE_EQ(r_.gamma_c[0], 1.5);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(NAD_EC2_Section_Open(0), 0);
    NAD_EC2_Sheet(a, &r_, 0);
    EXPECT_EQ(Number_Of(a, &r_.gamma_c[0]), nullptr);
    for (const View_Item* it : Items(a))
        if (it->kind == VI_NUMBER || it->kind == VI_RADIO) {
            EXPECT_EQ(*it->enabled, 0);
        }
}

TEST_F(NadEc2Sheet, GermanVariantLocksTheFireFactorsAndShowsTheAnnexNotes) {
    const int a = Page("");
    NAD_EC2_Set_Variant(&r_, 1);
    r_.k_hsc = 1.1;
    r_.k_m = 0.95;
    NAD_EC2_Sheet(a, &r_, 1);
    EXPECT_DOUBLE_EQ(r_.k_hsc, 1.0);
    EXPECT_DOUBLE_EQ(r_.k_m, 1.0);
    // 5.8.3.1: no buttons, the note; 12.6.3: the note instead of k_p.
    EXPECT_EQ(Number_Of(a, &r_.lambda_lim), nullptr);
    EXPECT_EQ(Number_Of(a, &r_.k_p), nullptr);
    int notes = 0;
    for (const View_Item* it : Items(a))
        notes += it->kind == VI_TEXT && it->text && strcmp(it->text, "s. NA-DE") == 0;
    // 5.8.3.1, 12.6.3 and the three minimum reinforcement groups on choice 2.
    EXPECT_EQ(notes, 2 + 3);
    EXPECT_EQ(Number_Of(a, &r_.as_min_beam), nullptr);
    EXPECT_NE(Number_Of(a, &r_.as_min_column), nullptr); // 9.5.2 keeps its formula
}

TEST_F(NadEc2Sheet, TyposOfTheSheetAreMended) {
    const int a = Page("");
    NAD_EC2_Sheet(a, &r_, 1);
    for (const char* wrong : {"Querkraftbemesung, Bauteile ohne", "Querkraftbemesung, Bauteile mit",
                              "Querkraftbemesung, Bauteile aus",
                              "parellelen Einzelstählen od. Stahllagen", "Faktor fü Stahlspannung"})
        EXPECT_EQ(With_Text(a, wrong), nullptr) << wrong;
    EXPECT_NE(With_Text(a, "Querkraftbemessung, Bauteile ohne"), nullptr);
    EXPECT_NE(With_Text(a, "parallelen Einzelstählen od. Stahllagen"), nullptr);
    EXPECT_NE(With_Text(a, "Faktor für Spannstahlspannung"), nullptr);
    EXPECT_GT(Count_Kind(a, VI_NUMBER), 100);
}

#ifdef EC3_BITMAPS_DIR
// The formula pictures fill the rectangles the sheet names for them.
TEST(NadEc2SheetPictures, FormulaPicturesHaveTheSizeOfTheirPlaces) {
    struct Case {
        const char* name;
        int         h;
    };
    const Case cases[] = {{"NAD_Func1.bmp", 71},  {"NAD_Func8.bmp", 16},  {"NAD_Func2a.bmp", 21},
                          {"NAD_Func2b.bmp", 33}, {"NAD_Func2c.bmp", 21}, {"NAD_Func2d.bmp", 33},
                          {"NAD_Func7a.bmp", 31}, {"NAD_Func7b.bmp", 31}, {"NAD_Func5.bmp", 49},
                          {"NAD_Func6.bmp", 41},  {"NAD_Func3a.bmp", 51}, {"NAD_Func3b.bmp", 21},
                          {"NAD_Func4.bmp", 56}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host_Image  img;
        std::string why;
        ASSERT_EQ(Read_Bmp((std::string(EC3_BITMAPS_DIR) + "/NAD/" + c.name).c_str(), img, &why), 0)
            << why;
        EXPECT_EQ(img.w, 177);
        EXPECT_EQ(img.h, c.h);
        int ink = 0;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) ink += img.At(x, y) != 0xFFFFFF;
        EXPECT_GT(ink, 100); // a formula, on white
    }
}
#endif
