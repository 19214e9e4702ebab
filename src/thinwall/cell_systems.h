// Cell equation systems of the outline route: the line callbacks that add a
// line's terms to the system of its part's closed cells and the cell flows back
// to the line, the Gauss solvers, and a scaling callback.
//
// A side of a line faces cell i of the cells table when its cell reference is
// cell i's head line, its side word carries 0x10000 and agrees with cell i's
// side word in the bits 0x30; the side's sign is +1 on a right side, else -1.
// Cell flows run anticlockwise: M = int ds/t around the cell, and for torsion
// R = twice the enclosed area.
#pragma once

struct DWQB_Line;
struct DWQB_Shear_Item;

// The three-column system (the two shear flows and torsion): the line's
// flexibility into M, its loads into R1, R2, R3; always 1.
int DWQB_Cell_Assemble_Three(DWQB_Line* line);
// Adds the solved cell flows (in R1, R2, R3) to the line's curves, q_t, psi
// and omega_E; always 1.
int DWQB_Cell_Distribute_Three(DWQB_Line* line);

// The same for the warping shear flow (one column, R1).
int DWQB_Cell_Assemble_One(DWQB_Line* line);
int DWQB_Cell_Distribute_One(DWQB_Line* line);

// Shear-item forms of the four for a part visit (the context is not used).
int DWQB_Item_Assemble_Three(DWQB_Shear_Item* item, void* context);
int DWQB_Item_Distribute_Three(DWQB_Shear_Item* item, void* context);
int DWQB_Item_Assemble_One(DWQB_Shear_Item* item, void* context);
int DWQB_Item_Distribute_One(DWQB_Shear_Item* item, void* context);

// M x = R in place, one column (columns != 3: R1 only) or three. Gauss
// elimination without pivoting; an unknown whose current diagonal is exactly 0
// takes no part and comes out 0. Nothing for n <= 0.
void DWQB_Solve_Linear(double* m, double* r1, double* r2, double* r3, int n, int columns);
void DWQB_Solve_Warping_System(double* m, double* r, int n);

// Multiplies q_t of the item's line by *factor (a double); always 1.
int DWQB_Scale_Item_Value(DWQB_Shear_Item* item, void* factor);
