// True outlines of the plates: every line gets ten outline edges that follow
// its two faces, the mitred or rounded corners with its neighbours, its end
// cuts and the rounded free corners, anticlockwise in the y-z plane.
#pragma once

struct DWQB_Node;
struct DWQB_Line;
struct DWQB_Line_Geometry;
struct DWQB_Outline_Edge;

// Side codes of a corner: the right face (5) or the left face (10).
constexpr int kDWQB_Code_Right = 5;
constexpr int kDWQB_Code_Left = 10;

// Search context of the intersection of face u1 of g1 with face u2 of g2.
void DWQB_Set_Intersect_Context(const DWQB_Line_Geometry* g1, const DWQB_Line_Geometry* g2,
                                double u1, double u2);

// Residual of hybrj1: f = P(g1; s1, u1) - P(g2; s2, u2), iflag -1 once
// |f|^2 <= 1e-10; the Jacobian (tangent of g1, minus tangent of g2) for iflag 2.
void DWQB_Intersect_Residual(int n, const double* x, double* f, double* jacobian, int ldfjac,
                             int* iflag);

// Solves the context's intersection from (s1_start, s2_start), at most 50
// iterations; 1 on success. The final iterate is returned in any case.
int DWQB_Intersect_Curves(double* s1, double* s2, double s1_start, double s2_start);

// Where face u of the line meets the straight cut through the node at right
// angles to the direction angle; 1 with the new s, or 0 (message) with s unchanged.
int _Calc_Line_Node_Rot_Outline(const DWQB_Node* node, const DWQB_Line* line, double* s,
                                double angle, double u);

// One corner at node: line 1 arrives along its face (code 1), line 2 leaves
// along its face (code 2); either may be none (a free end).
void _Line_Outline(const DWQB_Node* node, DWQB_Line* line1, int code1, DWQB_Outline_Edge* corner1,
                   DWQB_Outline_Edge* cap1, DWQB_Line* line2, int code2, DWQB_Outline_Edge* cap2,
                   DWQB_Outline_Edge* corner2);

// The outlines of all lines (after the winged-edge structure).
void _Set_Line_Outlines();
