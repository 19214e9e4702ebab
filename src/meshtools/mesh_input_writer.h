// The mesh input writer: the profile polygon store as a mesh input file,
// meshed at once. Every polygon of the store is one area (its first ring the
// outer loop, the others holes), every outline segment one line, straight or
// an arc with the segment's sagitta divided by its chord.
#pragma once

// Writes the store's polygons to the path (through a replacing file) and
// returns Generate_Mesh (path, refinement, show). A point that stands where
// the next point of its ring stands (within 1e-5; the last against the first)
// is written once. 0 without writing or meshing when the store holds no
// polygon, a ring has fewer than two points left, two such points carry an
// arc between them, a value is not finite, or the file cannot be written.
int Write_Mesh_Input(const char* path, double refinement, int show);
