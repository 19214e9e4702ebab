// The mesh driver: turns a mesh input file into a triangle mesh of all its
// areas and replaces the file's content with the mesh, in up to three
// attempts (each with a 2 % coarser size field) under a small progress
// window. The input stays as it was whenever no mesh is written.
#pragma once

#include "meshtools/mesh_records.h"

// Reads the geometry of the file, meshes, checks and smooths every area and
// writes the mesh over the file: 1 when the mesh was written, 0 otherwise.
// The refinement factor divides the size field (at least 0.7; a factor that
// is not a number gives 0); with the show flag every meshed area is drawn
// and a key waited for. Only a failing front or net tries again, with 0.98
// times the factor (never below 0.7); an unreadable or malformed file, a file
// without areas, an area the preparation refuses and a failed write give 0 at
// once. Every failed run ends with the "Fataler Fehler" box (in refresh mode
// its lines go to standard error).
int Generate_Mesh(const char* path, double refinement, int show);

// The nodes of the input points in use (use count above 0), numbered on from
// the next node number in table order; the others get number 0 and no node.
void Mesh_Make_Point_Nodes();

// The mesh window (its rectangle into the generator state): with the show
// flag 3/4 of the screen titled "Hit any key to quit", else 320 x 60 titled
// "Netzgenerierung", centred.
void Mesh_Open_Window();

// Test hook: called with every area after its front; a non-zero answer fails
// that front as a front failure would. Null (the default) calls nothing.
using Mesh_Front_Hook = int (*)(AREA* area);
void Mesh_Set_Front_Hook(Mesh_Front_Hook hook);
// The refinement factor of every attempt of the last Generate_Mesh, for tests.
const double* Mesh_Attempt_Factors(int* count);
