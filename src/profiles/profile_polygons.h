// Outline polygons of a section: closed rings, the outer boundary of each
// connected part (an area) and the boundaries of its holes, with circular arcs
// cut into chords or kept as points with a sagitta. One store for the whole
// program, filled from a line model through the thin-walled solver's plate
// outlines, from a round bar, or ring by ring; read back through accessors
// (the mesh tools, the solid export) and drawn into a printout graphic.
//
// A point's s is the sagitta of the arc from it to the next point of its ring
// (0 straight); the arc's middle lies at the chord's middle plus s n with
// n = (-dz, dy)/|d|. Outer rings run anticlockwise in the y-z plane (positive
// area), holes clockwise. Indexes: area i from 0, ring j 0 the outer ring and
// 1 .. hole count the holes, point k from 0 to the point count (the last the
// repetition of the first).
#pragma once

#include <cstdio>
#include <vector>

struct Profile_Line_Model;

// How arcs become ring points: cut into chords, coarser (0) or finer (1), or
// kept as points with sagitta (2).
enum Polygon_Arc_Mode : int {
    POLYGON_ARCS_COARSE = 0,
    POLYGON_ARCS_FINE = 1,
    POLYGON_ARCS_KEPT = 2
};

struct Polygon_Point {
    double y = 0, z = 0;
    double s = 0; // sagitta to the next point; in a piece under mode 2: 1 marks an arc's middle
};

struct Polygon_Ring {
    int                        point_count = 0; // distinct points; the list repeats the first
    double                     area = 0;        // signed: positive outer boundary, negative hole
    bool                       closed = false;  // entered rings: after Close_Polygon_Input
    std::vector<Polygon_Point> points;
};

struct Polygon_Area {
    int              hole_count = 0;
    double           net_area = 0; // the outer ring's area plus the (negative) areas of its holes
    std::vector<int> rings;        // indexes into the store's rings: the outer ring, then the holes
};

struct Profile_Polygon_Store {
    std::vector<std::vector<Polygon_Point>> pieces; // open chains before assembly
    std::vector<Polygon_Ring>               rings;
    std::vector<Polygon_Area>               areas;
    double                                  total_area = 0;
    double                                  y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    int input_index = 0; // ring being entered (from 1), negated once closed
    int arc_mode = 0;
};

// The one store (for tests and the solid export).
Profile_Polygon_Store& Profile_Polygons();

// Frees the store and builds the rings of the model's plate outlines, with
// the section's centroid as origin; the number of areas, 0 without a model or
// when the solver gives no section. The one thin-walled model is reset and
// analysed on the outline route; the computing section computes again at its
// next set-up.
int Build_Profile_Polygons(Profile_Line_Model* m, int arc_mode);
// The two steps of the build: the open pieces of the plate outlines (their
// count; 0 without a model or section) and their assembly into rings and areas
// (the number of areas). The store is not freed first.
int Line_Model_To_Polygon_Pieces(Profile_Line_Model* m, int arc_mode);
int Assemble_Profile_Polygons(const Profile_Line_Model* m, int arc_mode);

// The store as one area of one ring: a circle of diameter d about the origin,
// 24 points (60 in mode 1) or two half-circle arcs (mode 2).
void Round_Profile_Polygon(double d, int arc_mode);

// Ring by ring: frees the store and prepares n empty rings (1, or 0 for a
// negative n or when memory runs out); the next ring; a point of the current
// ring (nothing outside 1 .. n); its close with the wanted orientation
// (positive outer, negative hole, 0 as entered; nothing outside 1 .. n or for
// a ring without points); the areas of the closed rings (their number).
int  Begin_Polygon_Input(int n, int arc_mode);
void Next_Polygon_Input();
void Add_Polygon_Point(double y, double z, double s);
void Close_Polygon_Input(int orientation);
int  Finish_Polygon_Input();

int Profile_Polygon_Count();
// 0 for an area outside the store.
int Profile_Area_Hole_Count(int i);
// 0 for an area or ring outside the store.
int Profile_Ring_Point_Count(int i, int j);
// y, z and s of point k (0 .. point count) and 1; 0 with the outputs untouched
// for an index outside the store.
int Profile_Polygon_Point(int i, int j, int k, double* y, double* z, double* s);
// The first point of a ring of at least two points: 1; else 0, outputs untouched.
int Profile_Ring_First_Point(int i, int j, double* y, double* z, double* s);
// The bounding box of all rings: 1 when there is an area, else 0.
int Profile_Polygon_Box(double* y_min, double* y_max, double* z_min, double* z_max);

// Frees every point, ring, area and piece; counts and total 0.
void Free_Profile_Polygons();

// The areas as filled rings (holes white) with black edges, scaled into
// (x1, y1) - (x2, y2) of the current graphic block, y mirrored, z up. Nothing
// without file, without areas or for an empty box.
void Print_Profile_Polygons(FILE* file, double x1, double y1, double x2, double y2);

// The open pieces to standard output.
void Dump_Polygon_Pieces();

// 1 when (y, z) lies inside the closed ring (points with the closing
// repetition), 0 outside or on one of its corners (within 0.001).
int Point_In_Polygon(const std::vector<Polygon_Point>& ring, double y, double z);

// The signed area between the chord P - Q and the arc of sagitta s: positive
// for s < 0 (the arc bulges to the right of P -> Q), 0 for a chord below 1e-4.
double Arc_Segment_Area(double y1, double z1, double y2, double z2, double s);
