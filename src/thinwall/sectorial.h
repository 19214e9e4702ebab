// Sectorial integrals and the closing step of the shear walk: the sectorial
// products of every line along its centre line, their sums up the result tree,
// the normalising of each part's ordinates to zero mean (and, for a section of
// several parts, to one common pole), and the shear centre and warping
// constant of the section from the root's integrals.
#pragma once

struct DWQB_Integrals;
struct DWQB_Line;
struct DWQB_Shear_Item;

// Context of the two passes of the closing step.
struct DWQB_Sectorial_Context {
    DWQB_Integrals* root; // the root's integrals, or none
    double          k;    // the shift the part step has just worked out
    double          y, z; // the pole of the part's ordinates
    double          sums[14];
    double          d_y, d_z; // pole offsets of the second pass
    int             pass;     // 0 or 1
    int             n_parts;
};

// omega(s) = omega_A + int_A^s (y dz - z dy) - psi int_A^s ds / t of a line with its
// result record (0 without).
double DWQB_Line_Sectorial_At(const DWQB_Line* line, double s);

// The closing step; 1.
int DWQB_Sectorial_Closing();

// The shift by k of the sectorial sums g[28..34] of a record whose centre-line
// integrals are c[18..23] (c may be g): int (w - k)^2 = int w^2 + k (k A - 2 int w),
// int (w - k) f = int w f - k int f.
void DWQB_Shift_Sectorial_Sums(double* g, const double* c, double k);

// Shear-item callback of both passes: shifts the item's line by the context's
// k and sets its pole; 1.
int DWQB_Line_Sectorial_Shift(DWQB_Shear_Item* item, void* context);
