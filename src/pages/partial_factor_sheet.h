// The input sub-sheet "Materialsicherheit" of the partial factors: the switch
// "genormt" (factors from the active national-annex set) and one row per
// factor that the category mask selects, added to a scrollable view area of
// the page that owns it. The page lays the area out, handles its events and
// refreshes the factors (Partial_Factors_Update) afterwards.
#pragma once

#include "model/partial_factors.h"

// Columns of the rows, pixels from the sheet's x: the symbol gamma, the number
// field and the unit.
struct Partial_Factor_Sheet_Columns {
    int gamma;
    int field;
    int unit;
};

// The columns for the label form and the mask: short labels 165, 200, 265;
// long labels with mask 0 335, 385, 450; long labels with another mask
//   gamma = 335 + (15 unless the mask has a bit of 0x480) - (25 unless it has a bit of 0x128),
//   field 385 and unit 450 with a bit of 0x128, else 360 and 425.
Partial_Factor_Sheet_Columns Partial_Factor_Sheet_Layout(int mask, int long_labels);

// Adds the sub-sheet for pf to the view area at (x, *y) and leaves in *y the
// position below its last row. The title "Materialsicherheit" (with "für
// Anschlüsse" in edition 145), "(" and the check box "genormt)" bound to
// standardised; then, from one row height lower (5 pixels more with short
// labels), one row per factor the mask selects (mask 0: all twelve): label,
// "└" (gamma) with the factor's subscript and a number field "%6.2f" bound to
// the factor, which no edit leaves below 0. The factor fields are editable only
// when editable is nonzero and the factors are the user's (standardised 0); the
// check box only when editable is nonzero. Every interactive item takes a cell
// of the sheet's field-state pool, and one more cell (1 editable, else 0) is
// taken at the end. row is the row height in pixels; half and width are kept
// for the callers' uniform argument lists and not used. Nothing for a null pf
// or y.
void Partial_Factor_Sheet(Partial_Factors* pf, int area, int x, int* y, int row, int half,
                          int width, int editable, int mask, int long_labels);
