// A member of constant cross-section as a solid in a text file: the outline
// polygons placed in space between two end planes, one quadrilateral side
// face per ring edge and the two end faces as polygons with holes.
//
// A section point (y, z) at the origin O is the space point
// O + 0.01 (y U + z V); an edge's 2D normal (dz, -dy)/L goes into space as
// 0.01 (n_y U + n_z V). Records: a side face "4 <face value> 1" with its
// normal and four vertices, an end face "<vertex count> <face value> 0" with
// its normal and vertices; a vertex " flag x y z nx ny nz".
#pragma once

#include <cstdio>

struct Profile_Line_Model;

// The axes of the solid: W the member axis, U the direction of the section's
// y, V that of its z.
struct Solid_Axes {
    double w[3];
    double u[3];
    double v[3];
};

// Writes the solid of the model's outline (built with the arc mode into the
// polygon store), or without a model of the rings the store holds; the store
// is empty afterwards. 1 when there was an area and every record was written;
// 0 when the model gives no polygons (nothing written) or a write failed.
int Write_Profile_Solid(Profile_Line_Model* m, FILE* file, int face_value, int arc_mode,
                        const double origin_a[3], const double origin_b[3], const Solid_Axes& axes);
