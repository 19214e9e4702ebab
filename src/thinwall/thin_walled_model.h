// The one thin-walled model of a cross-section: nodes in the section plane and
// plate lines between them (thicknesses at both ends, an optional arc rise,
// end cuts and fillet radii), kept in pooled records that are never freed.
#pragma once

#include "thinwall/line_geometry.h"

struct DWQB_Line;
struct DWQB_Result_Record;

// Node flags.
constexpr int kDWQB_Node_Reached = 0x1000;   // reached by the shear or warping walk
constexpr int kDWQB_Node_Omega_Set = 0x2000; // warping ordinate set

struct DWQB_Node {
    int        number;     // the caller's number; need not be unique
    int        line_count; // line ends naming this node
    int        scratch;    // visit mark, lines left, or index in the section's node table
    double     y, z;
    double     work[5]; // working y and z, two first-moment accumulators, sectorial accumulator
    DWQB_Node* prev;
    DWQB_Node* next;
    int        flags;
    double     omega;     // warping ordinate
    double     inflow[3]; // static-moment inflows (two) and sectorial inflow of the walks
};

// The input of one plate line; a missing record counts as nine zeros.
struct DWQB_Line_Data {
    double t_a, t_e;
    double rise;             // apex distance from the chord, positive to the left of A -> E
    double angle_a, angle_e; // end cut angles (rad); |angle| <= 1e-6 leaves the end square
    double r_al, r_ar;       // fillet radii at A, left and right
    double r_el, r_er;       // fillet radii at E, left and right
};

// Outline edge flags.
constexpr unsigned kDWQB_Edge_Invalid = 0x80000000u;
constexpr unsigned kDWQB_Edge_Set = 0x10000000u;
constexpr unsigned kDWQB_Edge_Arc = 0x20000000u;
constexpr unsigned kDWQB_Edge_Joined = 0x40000000u; // at a line end that has other lines
constexpr unsigned kDWQB_Edge_Place = 0x0000FFFFu;  // the edge's place 0 to 9

struct DWQB_Outline_Edge {
    unsigned   flags;
    int        steps; // half the chords by which an arc edge is followed
    double     y0, z0, y1, z1;
    double     rise;
    double     s_from, s_to; // parameter range along the owning line
    double     u_from, u_to; // range across it
    DWQB_Line* owner;        // the line whose geometry carries the arc, or none
    int        extra;
};

// True when the edge is part of the outline.
inline bool DWQB_Edge_Valid(const DWQB_Outline_Edge& e) {
    return (e.flags & kDWQB_Edge_Set) && !(e.flags & kDWQB_Edge_Invalid);
}

// Winged-edge side words: the walk state that covered a side, and the face marks.
constexpr int kDWQB_Side_Left = 0x1;    // walked on the left side, A to E
constexpr int kDWQB_Side_Right = 0x2;   // walked on the right side, E to A
constexpr int kDWQB_Side_Sense_4 = 0x4; // turn sense bit (clockwise on a right side)
constexpr int kDWQB_Side_Sense_8 = 0x8; // turn sense bit (clockwise on a left side)
constexpr int kDWQB_Side_From_R = 0x10; // the walk started on the right side of its line
constexpr int kDWQB_Side_From_L = 0x20; // the walk started on the left side of its line
constexpr int kDWQB_Side_Started = 0x30;
constexpr int kDWQB_Side_Cell = 0x10000;  // the face on this side is a closed cell
constexpr int kDWQB_Side_Outer = 0x20000; // the face is the outer boundary of a part

struct DWQB_Line {
    int        number;
    DWQB_Node* node_a; // none when the number was not found
    DWQB_Node* node_e;
    int        type; // 0 plate, 1 weld line
    double     t_a, t_e;
    double     angle_a, angle_e;
    double     r_al, r_ar, r_el, r_er;
    int        mark;              // walk and edge mark; plate number of the plate grouping
    int        plate_end_flag[2]; // plate-end orientation flags
    int        plate_end_line[2]; // list positions of the lines at the plate's ends
    int        plate_support;
    double     t_mean; // (t_A + t_E) / 2
    double     plate_t, plate_c;
    double     length; // |E - A|, set by the analysis
    double     area;   // t_m L (line route)
    double     omega_a, omega_e;
    double     unit_torsion_flow;
    // Values at the fractions k/10 of the line from A to E.
    double              s1[11]; // first moment about y (of z - z_S)
    double              s2[11]; // first moment about z (of y - y_S)
    double              sw[11]; // sectorial first moment
    double              qz[11]; // unit shear flow for V_z = 1
    double              qy[11]; // unit shear flow for V_y = 1
    double              qw[11]; // unit warping shear flow
    DWQB_Line*          prev;
    DWQB_Line*          next;
    int                 left_side, right_side; // winged-edge side words
    DWQB_Line*          a_next;
    DWQB_Line*          a_prev;
    DWQB_Line*          e_prev;
    DWQB_Line*          e_next;
    DWQB_Line*          left_cell;
    DWQB_Line*          right_cell;
    DWQB_Line*          part_head;
    DWQB_Line_Geometry  geom;
    DWQB_Outline_Edge   edge[10];
    DWQB_Result_Record* result;
    double              end_reduction[2];
};

struct DWQB_Transform {
    double dy, dz; // shift
    double angle;  // rotation about the origin after the shift (rad)
};

// Plug-in table of a resistance method; owned by the method.
struct Resistance_Method_Ops {
    void* (*create)(double key, void* user);
    int (*solve)(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6, void* user);
    void (*destroy)(void* problem, void* user);
    void* user;
};

struct DWQB_Callbacks {
    Resistance_Method_Ops* ops;
    void*                  problem;
    double                 key;
    int                    creating; // 1 while a creation for the key gave nothing
};

// The two outline masks (0 with the default law, 1 with a described law),
// the operation that releases one (installed by whoever builds the masks) and
// the five values that describe the law of the second.
struct DWQB_Outline_Masks {
    void* mask[2];
    int   failed[2];
    void (*release)(void* mask);
    double values[5];
};

struct DWQB_Model {
    DWQB_Node*         first_node;
    DWQB_Node*         last_node;
    DWQB_Node*         free_nodes; // linked through next
    DWQB_Line*         first_line;
    DWQB_Line*         last_line;
    DWQB_Line*         free_lines;
    int                status;   // 0 usable, 6 a line named a missing node, 1 to 5 by the analysis
    DWQB_Line*         hit_line; // last hit of the line look-up
    int                hit_number;
    DWQB_Outline_Masks masks;
    DWQB_Callbacks     callbacks;
};

// Model status after a line named a node that does not exist (or a record
// could not be had).
constexpr int kDWQB_Status_Missing_Node = 6;

// The one model.
DWQB_Model* DWQB_Get_Model();

// Appends a node; none when no record can be had (the status is then 6).
DWQB_Node* DWQB_Add_Node(int number, double y, double z);

// Appends a line and binds it to its nodes (the last node of each number);
// status 6 when a node is not found. Returns the line, none when no record
// can be had (the status is then 6).
DWQB_Line* DWQB_Add_Line(int number, int type, int node_a, int node_e, const DWQB_Line_Data* data);

// DWQB_Add_Line with type 0 and t_A = t_E = t.
DWQB_Line* DWQB_Add_Line_Constant_T(int number, int node_a, int node_e, double t);

// Copies the nodes in list order; the count, or -1 when an array is missing or
// the nodes exceed capacity.
int DWQB_Get_Nodes(int numbers[], double y[], double z[], int capacity);

// Copies the lines in list order with their input data (the stored rise
// included); the count, or -1 when an array is missing, the lines exceed
// capacity or a line has no node to name.
int DWQB_Get_Lines(int numbers[], int types[], int node_a[], int node_e[], DWQB_Line_Data data[],
                   int capacity);

// Empties the model: records go onto the free lists, the status becomes 0,
// the masks and the plug-in's problem are released.
void DWQB_Reset_Model();

// Shifts, then turns every node and recomputes the line geometries; 1, or 0
// without a transform.
int DWQB_Move_Model(const DWQB_Transform* t);

// The line with that number (the last hit is cached), or none.
DWQB_Line* DWQB_Find_Line(int number);

// The first of the ten outline edges of the line with that number, or none.
DWQB_Outline_Edge* DWQB_Get_Line_Result(int number);

// Warping ordinates at A and E of the first line with that number; 1, or 0
// when there is none. Outputs are optional.
int DWQB_Get_Line_Values(int number, double* first, double* second);

// Point at s (-1 start, +1 end) of an outline edge; (0, 0) without an edge.
void DWQB_Line_Point(double s, const DWQB_Outline_Edge* edge, double* y, double* z);

// Number of chords by which an edge is followed: 2 x steps (at least 1) for an
// arc edge, 1 for a straight one.
int DWQB_Edge_Chords(const DWQB_Outline_Edge& edge);

// The DWQB_Edge_Chords + 1 points of an arc edge from its start to its end, as
// DWQB_Line_Point gives them, and the sum of its chord lengths. The walks
// along the outline follow every arc edge several times in one analysis: the
// points are kept for the edge and computed again when the edge or its
// owner's geometry has changed. Valid until then or until
// DWQB_Forget_Edge_Points; count 0 when they could not be kept.
struct DWQB_Edge_Points {
    const double* y;
    const double* z;
    int           count;
    double        length;
};
DWQB_Edge_Points DWQB_Arc_Edge_Points(const DWQB_Outline_Edge& edge);
// Drops the kept points of every edge (a new analysis, an emptied model).
void DWQB_Forget_Edge_Points();

// Follows an edge chord by chord, in order: visit(y0, z0, y1, z1) once from
// end to end for a straight edge, DWQB_Edge_Chords times along an arc. Visit
// changes no edge.
template <class Visit> void DWQB_For_Edge_Chords(const DWQB_Outline_Edge& edge, Visit visit) {
    if (!(edge.flags & kDWQB_Edge_Arc)) {
        visit(edge.y0, edge.z0, edge.y1, edge.z1);
        return;
    }
    const DWQB_Edge_Points p = DWQB_Arc_Edge_Points(edge);
    if (p.count > 0) {
        for (int k = 1; k < p.count; ++k) visit(p.y[k - 1], p.z[k - 1], p.y[k], p.z[k]);
        return;
    }
    const int m = DWQB_Edge_Chords(edge);
    double    y0, z0;
    DWQB_Line_Point(-1.0, &edge, &y0, &z0);
    for (int k = 1; k <= m; ++k) {
        double y1, z1;
        DWQB_Line_Point(k == m ? 1.0 : -1.0 + 2.0 * k / m, &edge, &y1, &z1);
        visit(y0, z0, y1, z1);
        y0 = y1;
        z0 = z1;
    }
}
// Length of an outline edge: straight, or the sum of its chords for an arc.
double DWQB_Edge_Length(const DWQB_Outline_Edge& edge);
