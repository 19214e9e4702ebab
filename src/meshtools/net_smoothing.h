// The net check and the smoothing of a meshed area: every free node must have
// one closed, consistently oriented fan of elements; the repairs bring the
// number of elements around free nodes towards six (edge swaps, removal of
// nodes with three elements, splitting of nodes with eight) and the
// relocations move free nodes to the mean of their elements' centroids and
// towards equilateral elements. Boundary nodes (with a point or a line) never
// change.
#pragma once

#include "meshtools/mesh_records.h"

// Counts the faulty fans of the area's free nodes (no element, one element,
// or elements that do not close one counter-clockwise fan); the error flag
// is set when there is one. Returns their number.
int Check_Net(AREA* area);
// Whether the node's elements form one closed, consistently oriented fan.
bool Node_Patch_Is_Sound(const NODE* node);

// The repairs and relocations in their order, then the final check: an
// element of the area with a signed area of 0 or below fails the area (error
// flag). With the show flag the area is drawn into the mesh window and a key
// is waited for.
void Smooth_Net_All(AREA* area);

// One pass of edge swaps between elements of free nodes; the number swapped.
int Smooth_Net_by_Node_Connectivity(AREA* area);
// Removes free nodes of three elements (not the area's first node, nor one
// around its first element): the three become one element of the node's
// neighbours; the number removed.
int Smooth_Net_by_Improve_3Patches(AREA* area);
// Splits free nodes of eight elements along an admissible axis of their
// ring into two nodes of six; the number split.
int Smooth_Net_by_Improve_8Patches(AREA* area);
// One pass: every free node to the area-weighted mean of its elements'
// centroids, put back when the worst element of its fan gets worse.
void Smooth_Net_by_Area_Centroids(AREA* area);
// One pass: every free node by the mean of its elements' moves towards
// equilateral triangles.
void Smooth_Net_by_Equilateral_Targets(AREA* area);
// Adds to its three nodes' displacement sums the moves towards the
// equilateral triangle of the same area and centroid: radius
// rho = 1.1547 sqrt(0.57735 |A|), targets along the bisectors.
void Element_Equilateral_Targets(ELEMENT* element);

// Number of elements of the area with a signed area of 0 or below.
int Count_Turned_Elements(const AREA* area);

// The pixel of a mesh point in the drawing of the current area.
void Mesh_Screen_Point(double x, double y, int* px, int* py);
// Draws the area's elements into the mesh window (grey, black edges).
void Draw_Mesh_Area(const AREA* area);
