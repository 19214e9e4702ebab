/*
 * Lays out a sheet of partial safety factors: a title with the check box for standardised values,
 * then one row for each factor that the mask selects. A constant table supplies labels and
 * members, Partial_Factor_Sheet_Layout gives the starting columns, and the sheet moves them right
 * when a label needs more room. The number fields are bound to the caller's Partial_Factors, and
 * they are open only when the sheet is editable and the values are not standardised.
 */
#include "pages/partial_factor_sheet.h"

#include <algorithm>

#include "host/services/current_object.h"
#include "pages/widgets.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "views/screen_utils.h"
#include "views/view_items.h"

namespace {

// The edition that shows the title "Materialsicherheit für Anschlüsse".
constexpr int kConnectionsEdition = 145;

// One row of the sheet, in the order of the category table.
struct Factor_Row {
    int    bits;
    // A pointer to member, so that one loop can bind the right field of whichever record the
    // caller passes.
    double Partial_Factors::*factor;
    const char*              subscript;
    const char*              long_label;
    const char*              leader; // null: none
    const char*              short_label;
};

// The rows are drawn from top to bottom in this order, whatever the values of their mask bits.
const Factor_Row kRows[] = {
    {kMaskGammaM0, &Partial_Factors::gamma_M0, "M0", "Beanspruchbarkeit von Querschnitten",
     ". . . . . . . . . . . . .", "Querschnitte"},
    {kMaskGammaM1, &Partial_Factors::gamma_M1, "M1",
     "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen", nullptr, "Stabilität"},
    {kMaskGammaM2, &Partial_Factors::gamma_M2, "M2", "Beanspruchbarkeit von Verbindungsmitteln",
     ". . . . . . . . .", "Verbindungsmittel"},
    {kMaskGammaM3, &Partial_Factors::gamma_M3, "M3",
     "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ", nullptr, "Schrauben (Kat. C)"},
    {kMaskGammaM3ser, &Partial_Factors::gamma_M3_ser, "M3,ser",
     "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)", nullptr, "Schrauben (Kat. B)"},
    {kMaskGammaM4, &Partial_Factors::gamma_M4, "M4",
     "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ", nullptr, "Injektionsschrauben"},
    {kMaskGammaM6ser, &Partial_Factors::gamma_M6_ser, "M6,ser",
     "Beanspruchbarkeit von Bolzen im GZG", ". . . . . . . . . . . . .", "Bolzen"},
    // No caller shows the short labels; the hollow-section row gets a label of its own.
    {kMaskGammaM5, &Partial_Factors::gamma_M5, "M5", "Beanspruchbarkeit von Hohlprofilverbindungen",
     ". . . . . .", "Hohlprofile"},
    {kMaskGammaM7, &Partial_Factors::gamma_M7, "M7", "Vorspannung hochfester Schrauben",
     ". . . . . . . . . . . . . . .", "Vorspannung"},
    {kMaskGammaMser, &Partial_Factors::gamma_M_ser, "M,ser", "Gebrauchstauglichkeit",
     ". . . . . . . . . . . . . . . . . . . . . . . . . .", "Gebrauchstauglichkeit"},
    {kMaskGammaMfi, &Partial_Factors::gamma_M_fi, "M,fi",
     "Beanspruchbarkeit von Bauteilen im Brandfall", ". . . . . . .", "Brandfall"},
    {kMaskGammaMu, &Partial_Factors::gamma_Mu, "Mu", "Beanspruchbarkeit der Verankerung",
     ". . . . . . .", "Verankerung"},
};

// A mask of 0 means no restriction and selects every row.
bool Selected(int mask, int bits) {
    return mask == 0 || (mask & bits) != 0;
}

} // namespace

// Gives the x offsets of symbol, number field and unit, relative to the sheet's left edge. Short
// labels use one fixed set and ignore the mask.
Partial_Factor_Sheet_Columns Partial_Factor_Sheet_Layout(int mask, int long_labels) {
    if (!long_labels) return {165, 200, 265};
    // Needs its own case: 0 stands for all rows, but the bit tests below would find nothing set
    // and give 325, 360 and 425.
    if (mask == 0) return {335, 385, 450};
    const bool wide = (mask & 0x128) != 0;
    // A mask of 0x400 gives 335 + 0 - 25 = 310 with the field at 360 and the unit at 425; a mask
    // of 0x100 gives 335 + 15 - 0 = 350 with 385 and 450.
    const int  gamma = 335 + ((mask & 0x480) ? 0 : 15) - (wide ? 0 : 25);
    return {gamma, wide ? 385 : 360, wide ? 450 : 425};
}

// Leaves *y one row step below the last factor row, where the caller can go on. A null record or
// null y draws nothing and changes nothing.
void Partial_Factor_Sheet(Partial_Factors* pf, int area, int x, int* y, int row, int /*half*/,
                          int /*width*/, int editable, int mask, int long_labels) {
    if (pf == nullptr || y == nullptr) return;
    const Screen_Palette& pal = Screen_Colours();
    const int             on = editable ? pal.state_on : pal.state_off;

    // Title, then "(" and the check box, which read "(☐ genormt)".
    int shift = 0;
    View_Area_Add_Text(area, x, *y, "Materialsicherheit", pal.font_heading, pal.black, 0);
    if (CurOb_Application_Number() == kConnectionsEdition) {
        View_Area_Add_Text(area, Next_Text_X(area, x + 106) - 4, *y, "für Anschlüsse",
                           pal.font_heading, pal.black, 0);
        // Moves the bracket and the check box right to make room for the extra title words.
        shift = 92;
    }
    const int switch_colour = editable ? pal.black : pal.grey_192;
    View_Area_Add_Text(area, Next_Text_X(area, x + 110 + shift) - 4, *y, "(", pal.font_text,
                       switch_colour, 0);
    // Its state depends on editable alone, so the user can still switch standardised off while the
    // factor fields are locked by it.
    View_Area_Add_Check(area, Next_Mark_X(area, x + 137 + shift) - 5, *y, "genormt)", pal.font_text,
                        switch_colour, &pf->standardised, Take_Sheet_Field_State(on));

    // The factor rows share one cell: editable only for the user's own values.
    const bool fields_on = editable && pf->standardised == 0;
    int*       fields = Take_Sheet_Field_State(fields_on ? pal.state_on : pal.state_off);
    // Blue marks locked values on the long-label sheet; the short one stays black either way.
    const int  text_colour = long_labels && !fields_on ? pal.blue : pal.black;
    Partial_Factor_Sheet_Columns col = Partial_Factor_Sheet_Layout(mask, long_labels);
    // The columns move right of the widest label shown.
    int widest = 0;
    for (const Factor_Row& r : kRows)
        if (Selected(mask, r.bits))
            widest = std::max(widest, Text_Width_In_Font(long_labels ? r.long_label : r.short_label,
                                                         pal.font_text));
    // Keeps 24 pixels between the start of the symbol and the end of the widest label, and never
    // moves the columns left. With short labels and a widest label of 160 the shift is 160 + 24 -
    // 165 = 19, giving 184, 219 and 284; a widest label of 120 gives no shift.
    const int column_shift = std::max(0, widest + 24 - col.gamma);
    col.gamma += column_shift;
    col.field += column_shift;
    col.unit += column_shift;

    int ry = *y + row + (long_labels ? 0 : 5);
    for (const Factor_Row& r : kRows) {
        // A skipped row does not advance ry, so the selected rows close up without gaps.
        if (!Selected(mask, r.bits)) continue;
        const char* label = long_labels ? r.long_label : r.short_label;
        View_Area_Add_Text(area, x, ry, label, pal.font_text, text_colour, 0);
        if (long_labels && r.leader != nullptr) {
            // The dots end 10 pixels before the symbol and keep clear of the label.
            const int   room = col.gamma - 10 - Text_Width_In_Font(label, pal.font_text) - 6;
            const char* leader = r.leader;
            while (*leader && Text_Width_In_Font(leader, pal.font_text) > room) leader += 2;
            if (*leader)
                View_Area_Add_Text(area, x + col.gamma - 10, ry, leader, pal.font_text,
                                   pal.grey_130, 1);
        }
        View_Area_Add_Text(area, x + col.gamma, ry, "└", pal.font_text, text_colour, 0);
        View_Area_Add_Text(area, x + col.gamma + 8, ry + 2, r.subscript, pal.font_small,
                           text_colour, 0);
        // Bound directly to the member of pf, so an edit lands in the caller's record without a
        // separate store step.
        View_Area_Add_Number(area, x + col.field, ry, &(pf->*r.factor), "%6.2f", pal.font_text,
                             text_colour, fields);
        View_Area_Set_Value_Callback(area, Clamp_Non_Negative_Cb);
        Refuse_Negative(area);
        View_Area_Add_Text(area, x + col.unit, ry, "", pal.font_text, text_colour, 0);
        ry += row;
    }
    Take_Sheet_Field_State(on);
    *y = ry;
}
