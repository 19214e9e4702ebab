// The part shear and warping walk of the outline route: part by part, the
// static moments of the centre-line area along every line in the part's
// principal directions, handed to the part-end step for the unit shear flows,
// cells, warping and torsion; then the section totals at the root, the
// torsional flows scaled to a unit torque, and the sectorial closing step with
// its per-part step.
#pragma once

struct DWQB_Result_Record;
struct DWQB_Shear_Item;

// The walk; 1, or 0 when a part's cells could not be registered (the walk
// then stops before the totals are stored).
int DWQB_Part_Shear_Walk();

// Callbacks of the walk; each does nothing without both arguments and returns 1.
int DWQB_Shear_Walk_Begin(DWQB_Result_Record* root, void* context);
int DWQB_Shear_Part_Begin(DWQB_Result_Record* part, void* context);
int DWQB_Shear_Item_Step(DWQB_Shear_Item* item, void* context);

// Per-part step of the sectorial closing: the shift k that brings the part's
// ordinates to zero mean (to the common pole in the second pass), applied to
// the part's and the root's sectorial sums; in the first pass of a section of
// several parts also the part's sums for the common pole.
void DWQB_Part_Sectorial_Step(DWQB_Result_Record* part, void* sectorial_context);

// Part-begin callback of the sectorial closing: the step above; 1.
int DWQB_Sectorial_Part_Begin(DWQB_Result_Record* part, void* sectorial_context);
