// The view-area sheet of the EN 1995-1-1 timber values of a set: nine
// sections that fold with the check boxes of their title bars, most with a
// picture cell of "NAD\EC5MorvaNads.bmp" carrying the table texts, with the
// number fields, radio buttons and check boxes laid over it; the sections the
// running program shows follow the display rules (nad_ec5_print.h). The
// fields are bound to the record passed in, which must outlive the area's
// items; edits the record cannot hold (not finite; gamma_M, k_mod or k_shape,max
// of 0 or less; a deflection divisor outside 1 to 999; a negative
// coefficient) are taken back.
#pragma once

#include "nad/nad_ec5.h"

// Fills view area area with the sections of r; editable fields when editable
// is nonzero (the section check boxes fold in any case). The k_cr fields are
// editable only while k_cr_method is 1. The result of View_Area_Layout's run
// (0), or -1 for a bad area or a null record.
int NAD_Ec5_Sheet(int area, NAD_EC5_Part* r, int editable);

// One row: with h above 0 two cell boxes in the row colour, x 4 to 56 and
// x 200 to 382, from y - 10 to y + h (y + 2 when h is 1); then each non-empty
// text in black in font: the chapter at x 10, the parameter at x 67, the
// explanation at x 206.
void NAD_Ec5_Sheet_Row(int area, int y, int h, const char* chapter, const char* parameter,
                       const char* explanation, int font);

// Paint callback of the picture cells: data points at a cell number 1 to 9;
// the cell is drawn with its top-left corner at (x1, y1), RGB 255, 251, 240
// transparent. Other numbers draw nothing.
void NAD_Ec5_Paint_Cell(int x1, int y1, int x2, int y2, void* data);

// Value callback of the sheet's NA-DE k_cr check box: k_cr_method of the
// shown record becomes 2 for a nonzero value, else 1.
void NAD_Ec5_Kcr_Changed(int value);

// Ours: the unfold flag of section 1 to 9 (all 1 at program start; 0
// outside), setting one, and the start state.
int  NAD_Ec5_Section_Open(int section);
void NAD_Ec5_Set_Section_Open(int section, int open);
void NAD_Ec5_Sheet_Reset();
