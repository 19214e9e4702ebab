// The steel-grade sub-sheet on a headless view area: the list position of
// the record's grade and its note, the separator that cannot be chosen, the
// user-value rows with their copies and clamps, separate placements, and the
// DIN list.

#include "pages/steel_grade_sheet.h"

#include <string>
#include <vector>

#include "host/ui/scripted_screen.h"
#include "material/alu_grades.h"
#include "material/steel_grade_lists.h"
#include "model/design_settings.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

// The area lies at (100, 100)-(700, 500); the sub-sheet at content (20, 30)
// has its list at content (100, 30), the screen point (200, 130).
constexpr int kX = 20, kY = 30, kRow = 20, kGap = 10;

class SteelGradeSheet : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
        Screen_Colours_Init();
        Reset_Grade_Sheet_State();
        Reset_Sheet_Field_States();
        Material_Reset(&m_);
    }
    void TearDown() override {
        Set_Check_Context(0);
        View_Area_Close_All();
        View_Area_Reset_All();
        Reset_Grade_Sheet_State();
        ScriptedScreen::TearDown();
    }
    void Page(const std::string& script) {
        Open(script);
        Events_Set_Script_End_Function([] {});
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(100, 100, 700, 500, 1, 100);
        Activate_Prop_Sheet();
        area_ = View_Area_Open(100, 100, 700, 500, 0, 0);
    }
    // The page built anew, as each turn of the main loop does; the y below it.
    int Build(bool ranges = false, int editable = 1, int mask = 0) {
        View_Area_Clear(area_);
        Reset_Sheet_Field_States();
        Set_Grade_Sheet_Instance(0);
        int y = kY;
        if (ranges)
            Steel_Grade_Sheet_Ranges(&m_, area_, kX, &y, kRow, kGap, 0, editable, BLACK_CI, mask);
        else
            Steel_Grade_Sheet(&m_, area_, kX, &y, kRow, kGap, 0, editable, BLACK_CI, mask);
        View_Area_Layout(area_);
        return y;
    }
    const View_Item* Find(int kind, int x, int y) const {
        for (const View_Item* it = View_Area_Slot(area_)->first; it != nullptr; it = it->next)
            if (it->kind == kind && it->x == x && it->y == y) return it;
        return nullptr;
    }
    const View_Item* Text(const char* text) const {
        for (const View_Item* it = View_Area_Slot(area_)->first; it != nullptr; it = it->next)
            if (it->kind == VI_TEXT && std::string(it->text) == text) return it;
        return nullptr;
    }
    const View_Item* Field_Of(const double* value) const {
        for (const View_Item* it = View_Area_Slot(area_)->first; it != nullptr; it = it->next)
            if (it->kind == VI_NUMBER && it->bound_double == value) return it;
        return nullptr;
    }
    const View_Item* List() const { return Find(VI_CHOICE, kX + 80, kY); }
    Material_Data    m_{};
    int              area_ = -1;
};

TEST_F(SteelGradeSheet, HighStrengthGradeStandsAtPosition27WithItsNote) {
    Set_Check_Context(1);
    Page("");
    m_.grade = 31; // S500 Q/QL/QL1
    EXPECT_EQ(Build(), kY + 2 * kRow);
    EXPECT_EQ(Grade_Sheet_Position(0), 27);
    EXPECT_EQ(m_.grade, 31);
    const View_Item* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->extra, 31);
    const auto* entries = static_cast<const Choice_Entry*>(list->flag_or_entries);
    EXPECT_STREQ(entries[27].text, "S500 Q/QL/QL1");
    EXPECT_STREQ(entries[26].text, "-----");
    EXPECT_EQ(entries[26].colour, Nearest_RGB_Color(192, 192, 192));
    EXPECT_EQ(entries[27].colour, Nearest_RGB_Color(128, 64, 0));
    EXPECT_EQ(entries[2].colour, Nearest_RGB_Color(0, 128, 0));
    const View_Item* high = Text("hochfester");
    const View_Item* steel = Text("Stahl");
    ASSERT_NE(high, nullptr);
    ASSERT_NE(steel, nullptr);
    EXPECT_EQ(high->x, kX + 307);
    EXPECT_EQ(high->y, kY - 5);
    EXPECT_EQ(steel->y, kY + 4);
    // "Vorgabe" at x + 242, "Kennung" one row lower.
    EXPECT_NE(Find(VI_CHECK, kX + 242, kY), nullptr);
    EXPECT_NE(Find(VI_STRING, kX + 80, kY + kRow), nullptr);
}

TEST_F(SteelGradeSheet, OrdinaryGradesOnlyWithoutThe2025Edition) {
    Page("");
    m_.grade = 2;
    Build();
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->extra, 26);
    EXPECT_EQ(Text("hochfester"), nullptr);
}

TEST_F(SteelGradeSheet, StainlessGradeHasNoPositionAndNoNote) {
    Set_Check_Context(1);
    Page("");
    EXPECT_EQ(Grade_List_Position(26), -1);
    m_.grade = 26;
    Build();
    EXPECT_EQ(Text("Edelstahl"), nullptr);
    EXPECT_EQ(Text("hochfester"), nullptr);
}

TEST_F(SteelGradeSheet, SeparatorCannotBeChosen) {
    Set_Check_Context(1);
    // From position 25 one down is the separator, two down S500 Q/QL/QL1;
    // Enter goes on to the next field, "Kennung", which Escape leaves.
    Page("click 205 125\nkey Down\nkey Enter\nkey Esc\n"
         "click 205 125\nkey Down\nkey Down\nkey Enter\nkey Esc\n");
    m_.grade = 25;
    Build();
    EXPECT_EQ(View_Area_Handle_Event(area_), 1);
    EXPECT_EQ(Grade_Sheet_Position(0), 26); // what the list stored
    Build();
    EXPECT_EQ(Grade_Sheet_Position(0), 25); // the position before stays
    EXPECT_EQ(m_.grade, 25);
    EXPECT_EQ(View_Area_Handle_Event(area_), 1);
    Build();
    EXPECT_EQ(Grade_Sheet_Position(0), 27);
    EXPECT_EQ(m_.grade, 31);
}

TEST_F(SteelGradeSheet, PlainUserValuesAreCopiedToEveryRange) {
    Page("");
    m_.user_values = 1;
    // As the check leaves them: the typed pair 300 / 280 in f_y and f_u.
    m_.f_y_1 = m_.f_y = 300.0;
    m_.f_u_1 = m_.f_u = 280.0;
    EXPECT_EQ(Build(), kY + 4 * kRow);
    const View_Item* f_y = Field_Of(&m_.f_y_1);
    const View_Item* f_u = Field_Of(&m_.f_u_1);
    ASSERT_NE(f_y, nullptr);
    ASSERT_NE(f_u, nullptr);
    EXPECT_EQ(f_y->x, kX + 180);
    EXPECT_EQ(f_y->y, kY + 2 * kRow);
    EXPECT_EQ(f_u->y, kY + 3 * kRow);
    EXPECT_EQ(f_u->colour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(f_y->colour, BLACK_CI);
    EXPECT_EQ(*List()->enabled, 0); // the list is inactive with user values
    EXPECT_DOUBLE_EQ(m_.f_y_2, 300.0);
    EXPECT_DOUBLE_EQ(m_.f_y_3, 300.0);
    EXPECT_DOUBLE_EQ(m_.f_u_2, 280.0);
    EXPECT_DOUBLE_EQ(m_.f_u_3, 280.0);
}

TEST_F(SteelGradeSheet, RangesShowThreePairsWithTheirThicknessTexts) {
    Page("");
    m_.grade = 2;
    m_.user_values = 1;
    m_.f_y_1 = 355;
    m_.f_u_1 = 490;
    m_.f_y_2 = 335;
    m_.f_u_2 = 470;
    m_.f_y_3 = 500; // above its f_u
    m_.f_u_3 = 450;
    // Three blocks of two rows and the gap: 3 (2 h + g) below the two top rows.
    EXPECT_EQ(Build(true), kY + 2 * kRow + 3 * (2 * kRow + kGap));
    const double* fields[6] = {&m_.f_y_1, &m_.f_u_1, &m_.f_y_2, &m_.f_u_2, &m_.f_y_3, &m_.f_u_3};
    for (const double* f : fields) EXPECT_NE(Field_Of(f), nullptr);
    EXPECT_EQ(Field_Of(&m_.f_y_2)->y, kY + 2 * kRow + 2 * kRow + kGap);
    EXPECT_EQ(Field_Of(&m_.f_u_3)->colour, Nearest_RGB_Color(255, 0, 0));
    EXPECT_EQ(Field_Of(&m_.f_u_1)->colour, BLACK_CI);
    const View_Item* range = Text("für Blechdicke 40 mm < max t ¾ 80 mm");
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->y, Field_Of(&m_.f_u_2)->y + 12);
    EXPECT_EQ(range->colour, Nearest_RGB_Color(4, 2, 252));
    EXPECT_NE(Text("für Blechdicke max t > 80 mm"), nullptr);
    EXPECT_DOUBLE_EQ(m_.f_y_2, 335.0); // each range keeps its own value
}

// beta_w above 1 is clamped to 1; a negative modulus is refused (the editor
// stays open until Esc) and the modulus stays.
TEST_F(SteelGradeSheet, CorrelationFactorIsClampedAndANegativeModulusRefused) {
    // mask 0x6: E at content y 110 (field from x 184), beta_w at y 130 (x 200).
    const std::string clear = "key End\nkey Backspace\nkey Backspace\nkey Backspace\n"
                              "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                              "key Backspace\nkey Backspace\nkey Backspace\n";
    Page("click 302 226\n" + clear + "text 1.2\nkey Enter\n" + // beta_w, the last field
         "click 286 206\n" + clear + "text -5\nkey Enter\nkey Esc\n");
    m_.user_values = 1;
    m_.f_y_1 = m_.f_y = 235;
    m_.f_u_1 = m_.f_u = 360;
    m_.E = 210000;
    Build(false, 1, kGrade_Sheet_Modulus_Row | kGrade_Sheet_Beta_W_Row);
    ASSERT_NE(Field_Of(&m_.beta_w), nullptr);
    EXPECT_EQ(Field_Of(&m_.beta_w)->y, 130);
    EXPECT_EQ(View_Area_Handle_Event(area_), 1);
    EXPECT_DOUBLE_EQ(m_.beta_w, 1.0);
    Build(false, 1, kGrade_Sheet_Modulus_Row | kGrade_Sheet_Beta_W_Row);
    EXPECT_EQ(View_Area_Handle_Event(area_), 1);
    EXPECT_DOUBLE_EQ(m_.E, 210000.0);
    EXPECT_DOUBLE_EQ(m_.beta_w, 1.0);
}

TEST_F(SteelGradeSheet, TwoPlacementsKeepTheirOwnPositions) {
    Page("");
    Material_Data other{};
    Material_Reset(&other);
    m_.grade = 2;
    other.grade = 5;
    auto build_two = [&] {
        View_Area_Clear(area_);
        Set_Grade_Sheet_Instance(0);
        int y = kY;
        Steel_Grade_Sheet(&m_, area_, kX, &y, kRow, kGap, 0, 1, BLACK_CI, 0);
        Steel_Grade_Sheet(&other, area_, kX, &y, kRow, kGap, 0, 1, BLACK_CI, 0);
    };
    build_two();
    EXPECT_EQ(Grade_Sheet_Position(0), 2);
    EXPECT_EQ(Grade_Sheet_Position(1), 5);
    // The position is what the list edits: a record changed behind the page's
    // back is shown from the kept position until the positions are derived
    // again.
    other.grade = 9;
    build_two();
    EXPECT_EQ(Grade_Sheet_Position(1), 5);
    EXPECT_EQ(other.grade, 5);
    other.grade = 9;
    Clear_Grade_Sheet_Flag();
    build_two();
    EXPECT_EQ(Grade_Sheet_Position(0), 2);
    EXPECT_EQ(Grade_Sheet_Position(1), 9);
    EXPECT_EQ(other.grade, 9);
}

TEST_F(SteelGradeSheet, DinListShowsTheS460RowsWithTheirOwnValues) {
    Page("");
    m_.kind = 1;
    m_.grade = 6;
    Build();
    const View_Item* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->extra, 11);
    EXPECT_EQ(list->bound_int, &m_.grade);
    const auto* entries = static_cast<const Choice_Entry*>(list->flag_or_entries);
    EXPECT_STREQ(entries[6].text, "S460 N/NL");
    EXPECT_STREQ(entries[10].text, "S460 M/ML");
    EXPECT_EQ(entries[3].colour, Nearest_RGB_Color(255, 0, 0));
    // Positions 6 and 10 compute with the S460 values, not with those of S420.
    for (int position : {6, 10}) {
        SCOPED_TRACE(position);
        m_.grade = position;
        m_.user_values = 0;
        Material_Check(&m_, 20.0, nullptr, 0, nullptr);
        EXPECT_DOUBLE_EQ(m_.f_y, 460.0);
    }
}

TEST_F(SteelGradeSheet, NotEditableIsGreyAndInactive) {
    Page("");
    m_.grade = 2;
    Build(false, 0);
    const int grey = Nearest_RGB_Color(192, 192, 192);
    EXPECT_EQ(Text("Stahlsorte")->colour, grey);
    EXPECT_EQ(*List()->enabled, 0);
    const auto* entries = static_cast<const Choice_Entry*>(List()->flag_or_entries);
    EXPECT_EQ(entries[2].colour, grey);
    const View_Item* check = Find(VI_CHECK, kX + 242, kY);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(*check->enabled, 0);
}

} // namespace

TEST_F(SteelGradeSheet, ShowingAGradeThatTheListDoesNotOfferChangesNothing) {
    struct Case {
        int  kind, grade;
        bool edition_2025;
        bool named; // the EN grade's name stands in the field
    };
    const Case kCases[] = {
        {0, 31, false, true}, // S500 Q/QL/QL1: the list holds the ordinary grades only
        {0, 26, true, true},  // stainless: no list position
        {0, 47, true, true},  // S420 NC: a flat product, and that group is empty
        {1, 11, false, false},
        {1, -1, false, false},            // outside the DIN list
        {2, kAluGradeRows, false, false}, // outside the aluminium list
    };
    Page("");
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.grade));
        Set_Check_Context(c.edition_2025 ? 1 : 0);
        Reset_Grade_Sheet_State();
        m_.kind = c.kind;
        m_.grade = c.grade;
        Build();
        Build(); // shown again, as every turn of the main loop does
        EXPECT_EQ(m_.grade, c.grade);
        ASSERT_NE(List(), nullptr);
        const int selection = *List()->bound_int;
        EXPECT_TRUE(selection < 0 || selection >= List()->extra) << selection;
        const View_Item* name = Find(VI_TEXT, kX + 80, kY);
        if (c.named) {
            ASSERT_NE(name, nullptr);
            EXPECT_STREQ(name->text, EN_Grade_Name(0, c.grade));
        } else {
            EXPECT_EQ(name, nullptr);
        }
    }
}

TEST_F(SteelGradeSheet, TheUsersChoiceReplacesAGradeThatTheListDoesNotOffer) {
    // The list of the ordinary grades opens at its last entry for S500 Q/QL/QL1;
    // one up is S420 MH/MLH at position 24. Enter goes on to "Kennung", which
    // Escape leaves.
    Page("click 205 125\nkey Up\nkey Enter\nkey Esc\n");
    m_.grade = 31;
    Build();
    EXPECT_EQ(m_.grade, 31);
    EXPECT_EQ(View_Area_Handle_Event(area_), 1);
    Build();
    EXPECT_EQ(Grade_Sheet_Position(0), 24);
    EXPECT_EQ(m_.grade, 24);
    EXPECT_EQ(Find(VI_TEXT, kX + 80, kY), nullptr);
}
