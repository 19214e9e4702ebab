// The sub-sheet "Materialsicherheit" on a headless page: the rows the mask
// selects with the record's values, typed factors kept at 0 or above, the
// switch "genormt" that locks the rows and brings back the annex's factors.
//
// Oracle of the annex values: DIN EN 1993-1-1/NA to 6.1(1) gamma_M0 1.00,
// gamma_M1 1.10, gamma_M2 1.25 (the built-in set "Deutschland" of data/nad).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../host/ui/scripted_screen.h"
#include "nad/nad_set.h"
#include "pages/partial_factor_sheet.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "support/scratch.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

const std::string kData = std::string(EC3_SOURCE_DIR) + "/data";

// The sheet is built at content (20, 30) with rows of 22 pixels. The view
// area lies at (100, 100)-(700, 500) on the screen: content (cx, cy) is the
// screen point (100 + cx, 100 + cy).
constexpr int kX = 20, kY = 30, kRow = 22;

std::string Screen_Point(int cx, int cy) {
    return std::to_string(100 + cx) + " " + std::to_string(100 + cy);
}

// A click into the number field whose text starts at content (cx, cy), its
// old text cleared and value typed, ended with Enter (the edit chain then
// offers the next field, which Esc leaves as it is).
std::string Type_Into(int cx, int cy, const std::string& value) {
    std::string s = "click " + Screen_Point(cx + 10, cy - 4) + "\n";
    for (int i = 0; i < 8; ++i) s += "key Backspace\n";
    return s + "text " + value + "\nkey Enter\nkey Esc\n";
}

// A click on the box of the check box whose caption starts at (cx, cy).
std::string Click_Check(int cx, int cy) {
    return "click " + Screen_Point(cx - 14, cy - 4) + "\n";
}

class PartialFactorSheet : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
        Screen_Colours_Init();
        Reset_Sheet_Field_States();
        NAD_Reset_State();
        testing::internal::CaptureStderr();
        NAD_Set_Active_By_Name("Deutschland");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        Partial_Factors_Init(&pf_);
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        Screen_Colours_Reset();
        NAD_Reset_State();
        ScriptedScreen::TearDown();
    }
    // A page with the view area, on the screen opened with this script.
    int Page(const std::string& script) {
        Open(script);
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(100, 100, 700, 500, 1, 100);
        Activate_Prop_Sheet();
        return View_Area_Open(100, 100, 700, 500, 0, 0);
    }
    // Builds the sheet anew, as a page does at every turn; returns *y.
    int Build(int a, int editable, int mask, int long_labels) {
        View_Area_Clear(a);
        Reset_Sheet_Field_States();
        int y = kY;
        Partial_Factor_Sheet(&pf_, a, kX, &y, kRow, 18, 600, editable, mask, long_labels);
        View_Area_Layout(a);
        return y;
    }
    static std::vector<const View_Item*> Items(int a, int kind) {
        std::vector<const View_Item*> v;
        for (const View_Item* it = View_Area_Slot(a)->first; it != nullptr; it = it->next)
            if (it->kind == kind) v.push_back(it);
        return v;
    }
    static const View_Item* Text(int a, const char* text) {
        for (const View_Item* it : Items(a, VI_TEXT))
            if (std::string(it->text) == text) return it;
        return nullptr;
    }
    Scratch_Dir     dram_;
    Env_Override    data_{"DATA", kData.c_str()};
    Env_Override    dram_env_{"DRAM", dram_.path().c_str()};
    Partial_Factors pf_{};
};

} // namespace

TEST(PartialFactorSheetLayout, ColumnsByLabelFormAndMask) {
    struct Case {
        int mask, long_labels, gamma, field, unit;
    };
    const Case kCases[] = {
        {6, 1, 325, 360, 425},     // this program's mask: gamma_M0 and gamma_M2
        {0, 1, 335, 385, 450},     // every factor
        {0x100, 1, 350, 385, 450}, // a bit of 0x128, none of 0x480
        {0x400, 1, 310, 360, 425}, // a bit of 0x480, none of 0x128
        {0x488, 1, 335, 385, 450}, // bits of both
        {6, 0, 165, 200, 265},     // short labels
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mask);
        const Partial_Factor_Sheet_Columns col = Partial_Factor_Sheet_Layout(c.mask, c.long_labels);
        EXPECT_EQ(col.gamma, c.gamma);
        EXPECT_EQ(col.field, c.field);
        EXPECT_EQ(col.unit, c.unit);
    }
}

TEST_F(PartialFactorSheet, MaskSixShowsTheTwoFactorsOfTheRecord) {
    const int a = Page("");
    pf_.gamma_M0 = 1.05;
    pf_.gamma_M2 = 1.3;
    EXPECT_EQ(Build(a, 1, kPartialFactorsMask, 1), kY + 3 * kRow);
    const auto fields = Items(a, VI_NUMBER);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->bound_double, &pf_.gamma_M0);
    EXPECT_EQ(fields[1]->bound_double, &pf_.gamma_M2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(fields[i]->x, kX + 360);
        EXPECT_EQ(fields[i]->y, kY + (i + 1) * kRow);
        EXPECT_STREQ(fields[i]->text, "%6.2f");
    }
    const View_Item* title = Text(a, "Materialsicherheit");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, kX);
    EXPECT_EQ(title->y, kY);
    EXPECT_EQ(title->x2, 1); // bold
    const View_Item* label = Text(a, "Beanspruchbarkeit von Verbindungsmitteln");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->y, kY + 2 * kRow);
    // The leader ends 10 pixels before the gamma column and begins clear of
    // the label: the system's dots, shortened from the left where the label
    // leaves them no room.
    const View_Item* leader = nullptr;
    for (const View_Item* it : Items(a, VI_TEXT))
        if (it->y == label->y && it != label) leader = leader ? leader : it;
    ASSERT_NE(leader, nullptr);
    EXPECT_NE(std::string(". . . . . . . . .").find(leader->text), std::string::npos);
    EXPECT_EQ(leader->x + Text_Width_In_Font(leader->text, leader->font), kX + 315);
    EXPECT_GT(leader->x, label->x + Text_Width_In_Font(label->text, label->font));
    EXPECT_EQ(leader->colour, Screen_Colours().grey_130);
    const View_Item* sub = Text(a, "M2");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->x, kX + 333);
    EXPECT_EQ(sub->y, kY + 2 * kRow + 2);
    EXPECT_EQ(sub->font, 0x1002);
    EXPECT_EQ(Text(a, "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen"), nullptr);
    // The check box, its cell, the rows' cell and the closing cell.
    EXPECT_EQ(Sheet_Field_States().position, 2);
}

TEST_F(PartialFactorSheet, MaskZeroShowsAllTwelveInTheOrderOfTheCategories) {
    const int a = Page("");
    EXPECT_EQ(Build(a, 1, 0, 0), kY + kRow + 5 + 12 * kRow);
    const double Partial_Factors::*kOrder[] = {
        &Partial_Factors::gamma_M0,     &Partial_Factors::gamma_M1,     &Partial_Factors::gamma_M2,
        &Partial_Factors::gamma_M3,     &Partial_Factors::gamma_M3_ser, &Partial_Factors::gamma_M4,
        &Partial_Factors::gamma_M6_ser, &Partial_Factors::gamma_M5,     &Partial_Factors::gamma_M7,
        &Partial_Factors::gamma_M_ser,  &Partial_Factors::gamma_M_fi,   &Partial_Factors::gamma_Mu};
    const auto fields = Items(a, VI_NUMBER);
    ASSERT_EQ(fields.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fields[i]->bound_double, &(pf_.*kOrder[i]));
        EXPECT_EQ(fields[i]->x, kX + 200);
        EXPECT_EQ(fields[i]->y, kY + kRow + 5 + i * kRow);
    }
    ASSERT_NE(Text(a, "Schrauben (Kat. B)"), nullptr);
    EXPECT_EQ(Text(a, ". . . . . . . . ."), nullptr); // short labels have no leaders
}

TEST_F(PartialFactorSheet, TypedFactorsLandInTheRecordAndNegativesAreRefused) {
    struct Case {
        const char* typed;
        double      kept;
    };
    // gamma_M0 starts at 1.00; a negative factor or a text that is no number
    // is refused (the editor stays open until Esc) and leaves it.
    for (const Case c :
         {Case{"-1.5", 1.0}, Case{"1.1", 1.1}, Case{"1,15", 1.15}, Case{"abc", 1.0}}) {
        SCOPED_TRACE(c.typed);
        pf_.standardised = 0;
        pf_.gamma_M0 = 1.0;
        pf_.gamma_M2 = 1.25;
        const int a = Page(Type_Into(kX + 360, kY + kRow, c.typed));
        Build(a, 1, kPartialFactorsMask, 1);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        EXPECT_NEAR(pf_.gamma_M0, c.kept, 1e-12);
        EXPECT_NEAR(pf_.gamma_M2, 1.25, 1e-12);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(PartialFactorSheet, GenormtLocksTheRowsAndBringsBackTheAnnexFactors) {
    const Screen_Palette& pal = Screen_Colours();
    pf_.standardised = 1;
    Partial_Factors_Update(&pf_);
    const int a =
        Page("click " + Screen_Point(kX + 370, kY + kRow - 4) + "\n" + Click_Check(kX + 137, kY) +
             Type_Into(kX + 360, kY + kRow, "1.2") + Click_Check(kX + 137, kY));
    // From the annex: locked, shown in blue; a click into a row does nothing.
    Build(a, 1, kPartialFactorsMask, 1);
    for (const View_Item* f : Items(a, VI_NUMBER)) {
        EXPECT_EQ(*f->enabled, pal.state_off);
        EXPECT_EQ(f->colour, pal.blue);
    }
    EXPECT_EQ(Text(a, "Beanspruchbarkeit von Querschnitten")->colour, pal.blue);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_NEAR(pf_.gamma_M0, 1.00, 1e-12);
    // The switch off: the rows open for the user's values, in black.
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(pf_.standardised, 0);
    Partial_Factors_Update(&pf_);
    Build(a, 1, kPartialFactorsMask, 1);
    for (const View_Item* f : Items(a, VI_NUMBER)) {
        EXPECT_EQ(*f->enabled, pal.state_on);
        EXPECT_EQ(f->colour, pal.black);
    }
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_NEAR(pf_.gamma_M0, 1.2, 1e-12);
    Partial_Factors_Update(&pf_); // user values stay
    EXPECT_NEAR(pf_.gamma_M0, 1.2, 1e-12);
    // The switch on again: the page's refresh takes the annex's factors.
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(pf_.standardised, 1);
    Partial_Factors_Update(&pf_);
    EXPECT_NEAR(pf_.gamma_M0, 1.00, 1e-12);
    EXPECT_NEAR(pf_.gamma_M1, 1.10, 1e-12);
    EXPECT_NEAR(pf_.gamma_M2, 1.25, 1e-12);
    Build(a, 1, kPartialFactorsMask, 1);
    for (const View_Item* f : Items(a, VI_NUMBER)) EXPECT_EQ(*f->enabled, pal.state_off);
}

TEST_F(PartialFactorSheet, ShortLabelsStayBlackWhenStandardised) {
    const int a = Page("");
    pf_.standardised = 1;
    Build(a, 1, kPartialFactorsMask, 0);
    EXPECT_EQ(Text(a, "Querschnitte")->colour, Screen_Colours().black);
    for (const View_Item* f : Items(a, VI_NUMBER)) EXPECT_EQ(*f->enabled, 0);
}

TEST_F(PartialFactorSheet, ReadOnlySheetIsGreyAndTakesNoClicks) {
    const Screen_Palette& pal = Screen_Colours();
    const int             a =
        Page(Click_Check(kX + 137, kY) + "click " + Screen_Point(kX + 370, kY + kRow - 4) + "\n");
    pf_.standardised = 0;
    pf_.gamma_M0 = 1.0;
    Build(a, 0, kPartialFactorsMask, 1);
    const auto checks = Items(a, VI_CHECK);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0]->bound_int, &pf_.standardised);
    EXPECT_EQ(*checks[0]->enabled, pal.state_off);
    EXPECT_EQ(checks[0]->colour, pal.grey_192);
    EXPECT_EQ(Text(a, "(")->colour, pal.grey_192);
    EXPECT_EQ(Sheet_Field_States().cell[2], 0); // the closing cell
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_EQ(pf_.standardised, 0);
    EXPECT_NEAR(pf_.gamma_M0, 1.0, 1e-12);
}

TEST_F(PartialFactorSheet, EditionForConnectionsTitlesItAndMovesTheSwitch) {
    for (const char* edition : {"150", "145"}) {
        SCOPED_TRACE(edition);
        Env_Override number("EC3_APPLICATION_NUMBER", edition);
        const int    a = Page("");
        const bool   connections = std::string(edition) == "145";
        Build(a, 1, kPartialFactorsMask, 1);
        const View_Item* extra = Text(a, "für Anschlüsse");
        EXPECT_EQ(extra != nullptr, connections);
        // Each piece of the title line follows the one before by its measured
        // width: title, "für Anschlüsse", "(", the check box (its mark 20
        // pixels left of its label), "genormt)".
        const View_Item* title = Text(a, "Materialsicherheit");
        int              end = title->x + Text_Width_In_Font(title->text, 0x1000);
        if (extra != nullptr) {
            EXPECT_GE(extra->x, std::max(kX + 106, end + 4));
            end = extra->x + Text_Width_In_Font(extra->text, 0x1000);
        }
        const View_Item* paren = Text(a, "(");
        EXPECT_GE(paren->x, std::max(kX + 110 + (connections ? 92 : 0), end + 4));
        const int paren_end = paren->x + Text_Width_In_Font("(", 0x1000);
        EXPECT_GE(Items(a, VI_CHECK)[0]->x - 20, paren_end + 3);
        EXPECT_LE(Items(a, VI_CHECK)[0]->x - 20, paren_end + 8);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}
