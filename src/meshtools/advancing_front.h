// The advancing front: fills the current area with counter-clockwise
// triangles from its front rings. Every ring runs counter-clockwise around
// unmeshed space; the front repeatedly takes an edge p -> q, finds or makes
// the third corner on its left (a near neighbour closing a sharp corner, a
// front node close to the ideal apex, or a new node at the apex), adds the
// triangle and moves the front over it, until no front is left.
#pragma once

#include "meshtools/mesh_records.h"

// The search grid over the current area: nx = trunc(0.7 (xmax - xmin)/hmax)
// (at least 1) with hmax the largest value of the size matrix, dx the extent
// divided by nx; ny and dy likewise.
void Mesh_Build_Grid();
// Meshes the current area from its front rings; returns when the front is
// empty or the error flag is set. The error flag is set when the covered
// area exceeds 1.05 times the total, when an element comes out with a signed
// area of 0 or below (the front crossed itself), when the conflict tests of
// one edge do not settle, and (with the refused flag) beyond the node and
// element limits of the state.
void Mesh_Advance_Front();

// Q = |signed area| / (|b - a|^2 + |c - b|^2 + |a - c|^2); larger is better,
// sqrt(3)/12 for an equilateral triangle.
double Triangle_Quality(double ax, double ay, double bx, double by, double cx, double cy);
// Signed distance of point 3 from the line from point 1 to point 2, positive
// on the left: ((x3 - x1)(y1 - y2) + (y3 - y1)(x2 - x1)) / |P2 - P1|.
float Left_Hand_Distance(float x1, float y1, float x2, float y2, float x3, float y3);
// Whether point 3 counts as left of the line from 1 to 2 for the local size
// s: its signed distance is at least -0.01 s.
bool Left_Hand_Node(float x1, float y1, float x2, float y2, float x3, float y3, float s);
// Whether the front edge from c to its ply_next crosses the segment from
// point 1 to point 2: the lines are not parallel and both parameters lie in
// [-0.01, 1.01].
bool Segments_Cross(const PLYNOD* c, float x1, float y1, float x2, float y2);
// Whether the grid cell of (x, y) differs from the PLYNOD's by more than 1
// in column or row.
bool Front_Node_Far(float x, float y, const PLYNOD* p);

// The element (a, b, c) of the current area: the next element number, the
// patches of its corners, the area's first element when it has none; adds
// its signed area to the covered area and shows the covered fraction in the
// progress box. Sets the error flag when the covered fraction exceeds 1.05
// or the element's signed area is 0 or below.
ELEMENT* Mesh_New_Element(NODE* a, NODE* b, NODE* c, AREA* area);
// Signed area of the element from its corners' coordinates, positive
// counter-clockwise; 0 for an element with a missing corner.
double Element_Signed_Area(const ELEMENT* e);
