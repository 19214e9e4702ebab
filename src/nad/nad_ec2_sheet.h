// The view-area sheet of the EN 1992 concrete values of a set: the clauses of
// EN 1992-1-1, EN 1992-1-2 and EN 1992-2 that the running program shows (the
// EC2 rule flags, nad_ec2_rules.h), in three sections that fold with the
// check boxes of their title bars, with number fields and the choice groups
// of the clauses that give a value or the coefficient of a formula. The
// fields are bound to the record passed in, which must outlive the area's
// items; edits the record cannot hold (not finite, a partial factor of 0 or
// less, a negative cover or coefficient) are taken back.
#pragma once

#include "nad/nad_ec2.h"

// One row: with h nonzero two cell boxes in the row colour, (4, y - 5) to
// (56, y + h) and (200, y - 5) to (382, y + h); then each non-empty text in
// black, left-aligned, in font: the chapter at (10, y), the symbol at (67, y),
// the explanation at (206, y). Returns y + h.
int NAD_EC2_Sheet_Row(int area, int y, int h, const char* chapter, const char* symbol,
                      const char* explanation, int font);

// Fills view area area with the sections of r; editable fields when editable
// is nonzero (the section check boxes fold in any case). For a record of
// nonzero variant k_hsc and k_m become 1.0. The result of View_Area_Layout's
// run (0), or -1 for a bad area or a null record.
int NAD_EC2_Sheet(int area, NAD_EC2_Part* r, int editable);

// Ours: the unfold switches (0 EN 1992-1-1, 1 EN 1992-1-2, 2 EN 1992-2; 1, 0
// and 1 at program start) and their reset.
int  NAD_EC2_Section_Open(int section);
void NAD_EC2_Sheet_Reset();
