// Geometric models of an imported section: its nodes and plates as the
// exchange text gives them, the line model of a thin-walled section, cached
// plate and polygon models with the normals of their sides and their
// corners, the section as a solid, the print marks and the renaming.
//
// Lengths stay in the exchange text's cm; the models put the origin at the
// centroid (".EY_", ".EZ_", 0 when absent). Counts and numbers are read
// through Import_Fields and bounded by kImport_Count_Limit: a text that does
// not read fails the model.
#pragma once

#include <cstdio>
#include <vector>

#include "profiles/profile_solid.h"

struct Imported_Section;
struct Profile_Line_Model;

struct Import_Node {
    int    number = 0;
    double y = 0, z = 0; // cm
};

struct Import_Plate {
    int    number = 0;
    int    a = 0, e = 0; // indexes of the end nodes
    double t = 0;        // cm
};

// The NODES block: 1, or 0 when it is missing or a count or line does not read.
int Read_Import_Nodes(const Imported_Section* section, std::vector<Import_Node>& nodes);
// The LINES block with the end nodes found by number: 1, or 0 when it is
// missing, does not read, or a plate names a node that is not there.
int Read_Import_Plates(const Imported_Section* section, const std::vector<Import_Node>& nodes,
                       std::vector<Import_Plate>& plates);
// The centroid (".EY_", ".EZ_"; 0 for a value that is absent).
void Import_Centroid(const Imported_Section* section, double* y, double* z);

// ---- Print marks ----

void Mark_Import_For_Printout(Imported_Section* section);
void Clear_Import_Print_Marks();

// ---- Line model ----

// A new line model of a thin-walled section from its NODES and NEWLINES
// blocks (the plates, flag 0, up to the first negative number; radii n on
// side 1, o on side 2), the nodes shifted by the centroid; null without
// either block, for a line that does not read or an end node that is not
// among the nodes.
Profile_Line_Model* Line_Model_Of_Import(const Imported_Section* section);

// ---- Plate model (cached for one section at a time) ----

// The plate count of the section, 0 when its nodes or plates do not read.
int Prepare_Import_Plates(const Imported_Section* section);
// 4 for a plate index (from 0) of the cached section, else 0.
int Import_Plate_Side_Count(const Imported_Section* section, int plate);
// The unit outward vector of side 0 (and 4) to 3 of the plate rectangle
// (0 the face on the side of ((zE - zA), (yA - yE)), 1 the end at E, 2 the
// other face, 3 the end at A): 1, or 0 for a bad argument or a plate of length 0.
int Import_Plate_Side_Normal(const Imported_Section* section, int plate, int side, double v[2]);
// Corner 0 (and 4) to 3 of the plate rectangle (0 at A and 1 at E on the
// side-0 face, 2 at E and 3 at A on the other) with the unit direction half
// way between its two sides' normals; count 1. 1, or 0 as above.
int Import_Plate_Corner(const Imported_Section* section, int plate, int corner, int* count,
                        double point[2], double direction[2]);

// ---- Polygon model (cached for one section at a time) ----

// The POLYS block as polygons (at most 100), arcs replaced by intermediate
// points; the polygon count, 0 when there is none or a point does not read.
int Prepare_Import_Polygons(const Imported_Section* section);
// The point count of a polygon index (from 0) of the cached section, else 0.
int Import_Polygon_Point_Count(const Imported_Section* section, int polygon);
// The unit normal (dz, -dy)/L of the side from point n to the next (the last
// to the first): 1, or 0 for a bad argument or a side of length 0.
int Import_Polygon_Side_Normal(const Imported_Section* section, int polygon, int side, double v[2]);
// Corner n: the point, the normalised sum of the unit vectors from its two
// neighbours toward it, and the kind: 1 turning left, -1 turning right, 0
// straight (that sum no longer than 0.2; direction (0, 0)). 1, or 0 for a
// bad argument.
int Import_Polygon_Corner(const Imported_Section* section, int polygon, int corner, int* kind,
                          double point[2], double direction[2]);

// ---- Solid ----

// Writes the section as a solid (Write_Profile_Solid): a thin-walled section
// through its line model, a thick-walled one through its NEWPOLYS rings
// (outer rings for an id other than 0, holes for 0). 1 when written; 0 for no
// section, no line model, no rings (a thick-walled section without NEWPOLYS)
// or a write error.
int Write_Import_Solid(FILE* file, int face_value, int arc_mode, const double origin_a[3],
                       const double origin_b[3], const Solid_Axes& axes,
                       const Imported_Section* section);

// ---- Renaming ----

// The name field becomes the name cut or padded with blanks to 24
// characters; in the text, the first «...» closed on its line after the
// OBJECT line takes the name cut or padded to the old name's length. 1 when
// the text was changed too, else 0.
int Rename_Imported_Section(Imported_Section* section, const char* name);

// Forgets both caches (for tests).
void Reset_Import_Model_Caches();
