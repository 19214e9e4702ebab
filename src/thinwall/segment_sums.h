// Small operations on the results of the outline route: sums over outline
// segments and their pieces, the extremes of the line values over every line,
// a chord walk along a line geometry, the place of a line in the shear-item
// order and the cell count of a result record.
#pragma once

struct DWQB_Line;
struct DWQB_Line_Geometry;
struct DWQB_Outline_Segment;
struct DWQB_Outline_Segment_List;
struct DWQB_Result_Record;

// Adds a A, b A, c A, d A to r1 to r4 of the segment and of every piece in its
// piece tree, each with its own A.
void DWQB_Segment_Add_Scaled(DWQB_Outline_Segment* segment, double a, double b, double c, double d);

// Adds the segment about (y0, z0) to the list's sums and its A to *area (a
// segment with pieces adds its pieces instead), with (dy, dz) its centroid
// less (y0, z0): sums 0 to 2 r1, r2, r5; 3 c_y; 4 to 6 r3, r4, r6; 7 c_z;
// 8 r3 dy - r1 dz; 9 r4 dy - r2 dz; 10 r6 dy - r5 dz; 15 c_z dy - c_y dz + share.
void DWQB_Segment_Sum_About(DWQB_Outline_Segment_List* list, double* area,
                            const DWQB_Outline_Segment* segment, double y0, double z0);

// Smallest and largest of the five line values at n stations of every line of
// the result tree (n below 2 takes 11), flows turned by the angle (mode 1 adds
// the principal angle), stresses with the flag; 1. Both records are optional.
int DWQB_Line_Value_Extremes(int mode, int n, double minimum[5], double angle, double maximum[5],
                             int stresses);

// Context of DWQB_Warping_Extremes_Step.
struct DWQB_Warping_Extremes_Context {
    int     pole_mode;
    int     n;
    int     normalised;
    double  d_y, d_z;
    double* minimum; // five values each
    double* maximum;
    int     first; // 1 after the first evaluation
};

// Line callback of a tree walk: widens the extremes of the five warping values
// at n stations s = (2 i + 1 - n) / (n - 1); without a line the values are 0
// and the fourth and fifth ranges are held to include 0. 1.
int DWQB_Warping_Extremes_Step(DWQB_Line* line, int kind, void* context);

// Chord callback: start y, z, end y, z, start s, end s, user data; 0 stops.
using DWQB_Chord_Fn = int (*)(double y0, double z0, double y1, double z1, double s0, double s1,
                              void* user);

// Walks the centre line in n chords (n < 0: the geometry's step count; at
// least 1); the last callback's result, 0 without a geometry or callback or
// when a callback stopped the walk.
int DWQB_Geometry_Chords(const DWQB_Line_Geometry* geometry, int n, DWQB_Chord_Fn chord,
                         void* user);

// Place of the line's shear item in the walk over the tree: 1 + the items
// before it, + 1000 at a chain start, + 2000 at a chain end, + 10000 at a cell
// cut, negated (and *direction -1) for a walk from E to A. Without an item the
// items walked; 0 and *direction 0 for an unknown line.
int DWQB_Line_Shear_Position(int number, int* direction);

// The record's cell count (for a part its closed cells), 0 without a record.
int DWQB_Record_Cell_Count(const DWQB_Result_Record* record);
