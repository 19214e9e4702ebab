// The sheet input fields in a headless view area.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/gfx/colour.h"
#include "sheet_area_fixture.h"
#include "widgets/sheet_fields.h"

namespace {

using SheetFields = SheetArea;

const View_Item* Last_Of(int area, int kind) {
    const View_Item* found = nullptr;
    for (const View_Item* it = View_Area_Slot(area)->first; it; it = it->next)
        if (it->kind == kind) found = it;
    return found;
}

// What a mode-0 hint prints when the console takes it (UTF-8).
std::string Hints_Of(void (*run)()) {
    static int redirect = 1;
    Msg_Set_Console_Redirect(&redirect);
    testing::internal::CaptureStdout();
    run();
    std::string out = testing::internal::GetCapturedStdout();
    Msg_Set_Console_Redirect(nullptr);
    return out;
}

TEST_F(SheetFields, AnIntFieldRoundsItsShadow) {
    Page("");
    int value = 2, active = 1;
    EXPECT_EQ(Sheet_Int_Field(10, 30, &value, 4, &active), 8 * 4 + 15);
    double* shadow = Sheet_Int_Shadow(&value);
    ASSERT_NE(shadow, nullptr);
    *shadow = 2.6; // typed
    Sheet_Int_Field(10, 30, &value, 4, &active);
    EXPECT_EQ(value, 3);
    EXPECT_DOUBLE_EQ(*shadow, 3.0); // the field shows the int it holds
    *shadow = -2.5;
    Sheet_Shadows_End_Level(Sheet_Stack_Level(), true, true);
    EXPECT_EQ(value, -3);
}

TEST_F(SheetFields, ABoundedIntFieldKeepsItsShadowWithinTheBounds) {
    Page("");
    int value = 12, active = 1;
    Sheet_Bounded_Int_Field(10, 30, &value, 4, 1, 9, &active);
    EXPECT_EQ(value, 9);
    EXPECT_DOUBLE_EQ(*Sheet_Int_Shadow(&value), 9.0);
    // A typed value outside the bounds is refused by the field's editor.
    const View_Item* field = View_Area_Slot(Sheet_Current_Area())->last;
    ASSERT_EQ(field->kind, VI_NUMBER);
    EXPECT_DOUBLE_EQ(field->minimum, 1.0);
    EXPECT_DOUBLE_EQ(field->maximum, 9.0);
}

struct Bound_Case {
    double      value;
    int         decimals;
    double      result;
    const char* hint; // UTF-8, empty for none
};
const Bound_Case kBounds[] = {
    {2500.0, 0, 2400.0,
     "HINWEIS: Rohdichte darf den Wert 2400 nicht \xc3\xbc"
     "berschreiten."},
    {2400.4, 0, 2400.0, ""},
    {2400.6, 0, 2400.0,
     "HINWEIS: Rohdichte darf den Wert 2400 nicht \xc3\xbc"
     "berschreiten."},
    {2400.04, 1, 2400.0, ""},
    {299.0, 1, 300.0, "HINWEIS: Rohdichte darf den Wert 300.0 nicht unterschreiten."},
    {1000.0, 0, 1000.0, ""},
    {NAN, 0, 300.0, "HINWEIS: Rohdichte darf den Wert 300 nicht unterschreiten."},
};

double      g_value = 0.0;
int         g_decimals = 0;
const char* g_name = "Rohdichte";
void        Bounded_Without_Area() {
           Sheet_Select_Area(-1);
           EXPECT_EQ(Sheet_Bounded_Number_Field(10, 30, &g_value, 1.0, 8, g_decimals, 300.0, 2400.0,
                                                g_name, nullptr),
                     0);
}

TEST_F(SheetFields, ABoundedFieldHintsAndClampsWithoutAnArea) {
    Page("");
    for (const Bound_Case& c : kBounds) {
        SCOPED_TRACE(c.value);
        g_value = c.value;
        g_decimals = c.decimals;
        const std::string out = Hints_Of(Bounded_Without_Area);
        if (c.hint[0])
            EXPECT_EQ(out, std::string(c.hint) + "\n");
        else
            EXPECT_EQ(out, "");
        EXPECT_DOUBLE_EQ(g_value, c.result);
    }
}

TEST_F(SheetFields, ANameWithAPercentSignPrintsAsWritten) {
    Page("");
    g_name = "Anteil %s %d %n";
    g_value = 2500.0;
    g_decimals = 0;
    const std::string out = Hints_Of(Bounded_Without_Area);
    g_name = "Rohdichte";
    EXPECT_EQ(out, "HINWEIS: Anteil %s %d %n darf den Wert 2400 nicht \xc3\xbc"
                   "berschreiten.\n");
}

TEST_F(SheetFields, AScaledFieldMultipliesOncePerLevel) {
    Page("");
    double fck = 25000.0;
    int    active = 1;
    Sheet_Scaled_Number_Field(10, 30, &fck, 0.001, 8, 2, &active);
    Sheet_Scaled_Number_Field(10, 30, &fck, 0.001, 8, 2, &active);
    EXPECT_DOUBLE_EQ(fck, 25.0);
    EXPECT_EQ(Sheet_Scaled_Count(Sheet_Stack_Level()), 1);
    const View_Item* it = Last_Of(area_, VI_NUMBER);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->bound_double, &fck);
}

TEST_F(SheetFields, AFactorOfZeroOrNotFiniteShowsTheValueUnscaled) {
    Page("");
    int active = 1;
    for (const double factor : {0.0, std::nan(""), 1.0 / 0.0, 1.0}) {
        double v = 25000.0;
        EXPECT_EQ(Sheet_Scaled_Number_Field(10, 30, &v, factor, 8, 2, &active), 79);
        EXPECT_DOUBLE_EQ(v, 25000.0);
    }
    EXPECT_EQ(Sheet_Scaled_Count(Sheet_Stack_Level()), 0);
}

TEST_F(SheetFields, AFullRegistryShowsTheValueUnscaled) {
    Page("");
    static double values[kSheet_Scaled_Registry + 1];
    int           active = 1;
    for (double& v : values) {
        v = 1000.0;
        Sheet_Scaled_Number_Field(10, 30, &v, 0.001, 8, 2, &active);
    }
    EXPECT_DOUBLE_EQ(values[0], 1.0);
    EXPECT_DOUBLE_EQ(values[kSheet_Scaled_Registry], 1000.0);
}

TEST_F(SheetFields, ACheckBoxInStateZeroIsGreyAndCannotChange) {
    Page("");
    int value = 1, state = 0;
    EXPECT_GT(Sheet_Check_Box(10, 30, "Nachweis", &value, &state), 0);
    const View_Item* it = Last_Of(area_, VI_CHECK);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->colour, Sheet_Disabled_Colour());
    ASSERT_NE(it->enabled, nullptr);
    EXPECT_EQ(*it->enabled, 0);
    EXPECT_NE(it->x2, 1); // bold only while value and state are set
    state = 1;
    Sheet_Check_Box(10, 50, "Nachweis", &value, &state);
    it = Last_Of(area_, VI_CHECK);
    EXPECT_EQ(*it->enabled, 1);
    EXPECT_EQ(it->x2, 1);
    EXPECT_EQ(Sheet_Check_Box(10, 70, "", &value, &state), 13);
}

TEST_F(SheetFields, ChoiceListsWithoutEntriesAddNothing) {
    Page("");
    const char texts[3][8] = {"S235", "S355", "S460"};
    int        selection = 1, state = 1;
    EXPECT_EQ(Sheet_Choice_List(10, 30, texts[0], nullptr, 8, 0, &selection, &state), 0);
    EXPECT_EQ(Sheet_Choice_List(10, 30, texts[0], nullptr, 1, 3, &selection, &state), 0);
    EXPECT_EQ(Items(VI_CHOICE), 0);
    const int w = Sheet_Choice_List(10, 30, texts[0], nullptr, 8, 3, &selection, &state);
    EXPECT_EQ(Items(VI_CHOICE), 1);
    EXPECT_EQ((w - 33) % 8, 0);
    EXPECT_EQ(selection, 1);
}

TEST_F(SheetFields, LabelledFieldsSpanLabelFieldAndUnit) {
    Page("");
    double    v = 1.5;
    int       state = 1;
    const int w_label = Markup_Text_Width("l");
    const int w_unit = Markup_Text_Width("m");
    // field at x + w + 8 - 2 (no style bit), the unit 3 after it, its width + 3.
    EXPECT_EQ(Sheet_Labelled_Number_Field(10, 30, "l", &v, 6, 2, "m", &state),
              w_label + 6 + (8 * 6 + 15) + 3 + w_unit + 3);
    EXPECT_EQ(Sheet_Labelled_Number_Field(10, 30, "", &v, 6, 2, "", &state), 8 * 6 + 15);
    Sheet_Select_Area(-1);
    EXPECT_EQ(Sheet_Labelled_Number_Field(10, 30, "l", &v, 6, 2, "m", &state), 0);
}

TEST_F(SheetFields, AReadOnlyFieldLiesOnALightBackground) {
    Page("");
    double v = 1.5;
    int    state = -1;
    Sheet_Number_Field(10, 30, &v, 6, 2, &state);
    const View_Item* box = Last_Of(area_, VI_BOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->colour, Nearest_RGB_Color(220, 220, 220));
    const View_Item* it = Last_Of(area_, VI_NUMBER);
    EXPECT_EQ(*it->enabled, 0);
}

} // namespace
