// Walks over the result tree through one small visitor table, and the
// part-end step of the shear walk: the static moments of a part become unit
// shear flows, the part's closed cells are solved for the two flows and
// torsion, and every line's resultants and flexibilities are integrated.
#pragma once

#include "thinwall/section_values.h"

struct DWQB_Line;
struct DWQB_Result_Record;
struct DWQB_Shear_Item;

// Callbacks of a walk with their four contexts; every slot may be empty, a
// callback that returns 0 stops the walk.
struct DWQB_Tree_Visitor {
    int (*section_begin)(DWQB_Result_Record* root, void* context);
    int (*part_begin)(DWQB_Result_Record* part, void* context);
    int (*line)(DWQB_Line* line, int kind, void* context);
    int (*shear_item)(DWQB_Shear_Item* item, void* context);
    int (*part_end)(DWQB_Result_Record* part, void* context);
    int (*section_end)(DWQB_Result_Record* root, void* context);
    void* section_context;
    void* part_context;
    void* line_context;
    void* item_context;
};

// The whole tree from its root: section begin, every part (begin, its lines,
// its shear items, end), section end; 0 when the root is missing or no group,
// a part is missing or no group, or a callback refused.
int DWQB_Walk_Result_Tree(const DWQB_Tree_Visitor* visitor);

// One part with the part slots; 0 for a missing or non-group part or a
// refusing callback, else the part end's result (1 without one).
int DWQB_Visit_Part(DWQB_Result_Record* part, const DWQB_Tree_Visitor* visitor);

// Context of the shear walk.
struct DWQB_Shear_Walk_Context {
    DWQB_Section_Values section;  // of the root's integrals
    DWQB_Section_Values part;     // of the current part, with its centre-line axes
    double              total[8]; // int q_eta dy, q_zeta dy, q_eta dz, q_zeta dz, q_eta^2/t,
                                  // q_eta q_zeta/t, q_zeta^2/t, torque of q_t
    int cells;                    // closed cells of the parts walked
    int failed;                   // 1 when a part's cells could not be registered
};

// Part-end callback of the shear walk: DWQB_Part_Shear_Flows when both
// arguments exist; its result, 1 without them.
int DWQB_Part_End_Shear(DWQB_Result_Record* part, void* context);

// Unit shear flows, cell flows, warping and per-line integrals of one part;
// 1, or 0 when the part's cells could not be registered (the open-section
// flows then stand and the part's cell count is 0).
int DWQB_Part_Shear_Flows(DWQB_Result_Record* part, DWQB_Shear_Walk_Context* context);

// The first n (1 to 11) integrand values of a line at s: q_eta L/t, q_zeta L/t,
// L/t, d_y q_eta, d_y q_zeta, d_z q_eta, d_z q_zeta, (P x d) q_t, q_eta^2 L/t,
// q_zeta^2 L/t, q_eta q_zeta L/t (d the tangent scaled to the length L).
void DWQB_Line_Shear_Integrand(double out[], int n, const DWQB_Line* line, double s);
