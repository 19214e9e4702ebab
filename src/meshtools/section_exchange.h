// The section-outline exchange: a section given in an exchange file (plate
// lines of a thin-walled model, closed polygons with circular arcs, or the
// name of a profile of the host's profile manager) becomes two mesh files in
// TEMP, "Profil.net" (the mesh the host's finite-element section tool computes
// on) and "Profil.ref" (a coarse reference mesh the tool answers into); the
// tool EXEC "\ZT-XB704\Meshrun.EXE" is run on them and its answer becomes the
// result file beside the exchange file (its name ending "res"). The formats
// are described in docs/section-exchange.md.
#pragma once

#include <cstdio>
#include <vector>

// Codes of Import_Section_Object_File and its steps.
enum Section_Exchange_Code : int {
    SX_OK = 0,
    SX_NO_FILE = 1,           // the exchange file cannot be opened
    SX_NO_OBJECT = 2,         // no OBJECT section, or a type other than 1, 2, 3
    SX_TOOL_FAILED = 3,       // the tool is missing, cannot start or ends nonzero
    SX_LINES_BAD = 10,        // line model: counts or records unreadable or refused
    SX_LINES_NO_MODEL = 11,   // line model: no memory for the model
    SX_LINES_NO_TABLE = 12,   // line model: no memory for the node table
    SX_LINES_NO_NODE = 13,    // line model: a line names a node that does not exist
    SX_LINES_NO_OUTLINE = 14, // line model: no outline polygons
    SX_LINES_NO_MESH = 15,    // line model: a mesh failed
    SX_POLYS_BAD = 20,        // polygons: no NEWPOLYS, or a record unreadable or refused
    SX_POLYS_NO_NET = 21,     // polygons: Profil.net cannot be written
    SX_POLYS_NO_MESH = 22,    // polygons: a mesh failed (Profil.ref or Profil.net)
    SX_NAME_BAD = 30,         // profile name: no PROFILNAME section or no name
    SX_NAME_UNKNOWN = 31,     // profile name: no manager record
    SX_NAME_NO_MODEL = 32,    // profile name: no line model
    SX_NAME_NO_OUTLINE = 33,  // profile name: no outline polygons
    SX_NAME_NO_MESH = 34,     // profile name: a mesh failed
    SX_RESULT_NO_ANSWER = 40, // result: Profil.ref cannot be read or is cut
    SX_RESULT_NO_FILE = 41    // result: the result file cannot be named or written
};

// ---- Polygons of the exchange file (type 2) ----

struct Outline_Polygon;

// The circular arc from a vertex to the next (Outline_Arc_Points).
struct Outline_Arc {
    int                 positive = 0; // 1 when the sagitta is positive
    int                 count = 0;    // points of the arc, both ends included
    double              start_x = 0, start_y = 0, end_x = 0, end_y = 0;
    double              mid_x = 0, mid_y = 0;       // chord midpoint
    double              normal_x = 0, normal_y = 0; // unit left normal of the chord
    double              chord = 0;                  // L
    double              centre_x = 0, centre_y = 0;
    double              sagitta = 0; // E = arc value L, signed
    double              radius = 0;  // |R|
    double              angle = 0;   // opening angle, rad
    double              arc_value = 0;
    double              angle_degrees = 0;
    std::vector<double> xs, ys; // the arc's points
};

struct Outline_Vertex {
    int              number = 0;
    int              index = 0; // 0-based position in the POINTS section written
    double           x = 0, y = 0;
    double           arc_value = 0; // relative sagitta to the next vertex, 0 straight
    Outline_Arc*     arc = nullptr; // made after the near-duplicate drop
    Outline_Polygon* polygon = nullptr;
    Outline_Vertex * prev = nullptr, *next = nullptr; // ring links
};

struct Outline_Polygon {
    int                           kind = 0; // 1 outer boundary, else a hole candidate
    int                           count = 0;
    char                          name[100] = {};
    Outline_Vertex*               first = nullptr;
    Outline_Polygon *             prev = nullptr, *next = nullptr;
    std::vector<Outline_Polygon*> holes; // filled by the hole assignment
};

// The polygons of one read; frees every polygon, vertex and arc it holds.
struct Outline_Polygon_List {
    Outline_Polygon *head = nullptr, *tail = nullptr;
    int              count = 0;
    Outline_Polygon_List() = default;
    Outline_Polygon_List(const Outline_Polygon_List&) = delete;
    Outline_Polygon_List& operator=(const Outline_Polygon_List&) = delete;
    ~Outline_Polygon_List();
};

// Fills the vertex's arc (made when missing) from the vertex to its
// successor: chord, centre, radius, opening angle and its points, the
// intermediate ones pushed outward so that the polygon keeps the arc's area.
// A chord of 0 leaves the arc straight: no arc, arc value 0.
void Outline_Arc_Points(Outline_Vertex* v);
// The points of the polygon, arcs included (each arc's points but its last),
// into xs and ys; their number.
int Outline_Polygon_Points(Outline_Polygon* p, std::vector<double>* xs, std::vector<double>* ys);
// Twice the signed area of the ring of n vertices from first, arc points
// included (positive counter-clockwise).
double Outline_Polygon_Area2(int n, Outline_Vertex* first);

// Reads the polygon records after NEWPOLYS into the list: 0, or 20 for no
// NEWPOLYS and for a record that cannot be read or is refused (a vertex
// count below 2 or more than the rest of the file can hold, a name over 99
// characters, a number that is not finite or a coordinate beyond 1e9).
int Outline_Read_Polygons(FILE* file, Outline_Polygon_List* list);
// Drops near-duplicate vertices, then makes the arcs; 0, or 20 when a
// polygon keeps fewer than two vertices.
int Outline_Prepare_Polygons(Outline_Polygon_List* list);
// Writes the polygons as a mesh input file (POINTS, LINES, AREAS with the
// holes assigned) through a replacing write: 0, or 21 when it cannot be
// written.
int Outline_Write_Polygon_Net(Outline_Polygon_List* list, const char* path);

// ---- Section values (the VALUES section) ----

struct Outline_Section_Values {
    double density = 0; // mesh density, 0 .. 9
    double sin_a = 0, cos_a = 1;
    double I22 = 0, I11 = 0;
    double EZ = 0, EY = 0;
    int    valid = 0; // all five values read, finite, I11 and I22 above 0
};
Outline_Section_Values& Outline_Values();

// Stores the mesh density limited to 0 .. 9 (a value that is not a number
// gives 0).
void Set_Outline_Mesh_Density(double density);
// Reads the VALUES section into the section values.
void Outline_Read_Values(FILE* file);

// ---- The steps ----

int Outline_From_Line_Model(FILE* file);
int Outline_Write_Net_From_Polygons(FILE* file);
int Outline_From_Profile_Name(FILE* file);
// Converts the tool's answer TEMP/Profil.ref into the result file: 0, 40
// (Profil.ref cannot be read, or a section of it is cut: no result file is
// written) or 41 (a path that does not end in a dot and three characters,
// or the result file cannot be written). Profil.net and Profil.ref are
// removed once read.
int Profil_Ref_To_Res(const char* path);

// Reads the exchange file, meshes its section, runs the tool and writes the
// result file; 0 or the code of the failing step.
int Import_Section_Object_File(const char* path);

// ---- For tests ----

// Called with the path of Profil.net right after it is written from the
// polygons, before it is meshed. Null (the default) calls nothing.
using Outline_Net_Hook = void (*)(const char* path);
void Outline_Set_Net_Hook(Outline_Net_Hook hook);
// Section values, density and hook back to the start.
void Reset_Section_Exchange_State();
