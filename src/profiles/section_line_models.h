// Thin-walled line models of the standard sections (rolled profiles by their
// table values, parametric shapes by the key's dimensions): numbered nodes,
// plate lines with their thicknesses, and the plates for the c/t
// classification with their support kinds. Fillets are not modelled as lines;
// the root radius of rolled I-sections enters only the c/t ratios. The
// coordinates are relative (the set-up centres the model); lengths in cm.
#pragma once

#include "thinwall/thin_walled_model.h"

constexpr int kSection_Model_Max_Nodes = 100;
constexpr int kSection_Model_Max_Lines = 100;

// Support kinds of a plate.
constexpr int kPlate_Outstand_First = 0;  // free edge at the plate's first node
constexpr int kPlate_Outstand_Second = 1; // free edge at its second node
constexpr int kPlate_Internal = 2;
constexpr int kPlate_Tube = -1; // wall of a circular tube
constexpr int kPlate_None = -2;

struct Section_Model_Node {
    int    number;
    double y, z; // cm
};

struct Section_Model_Line {
    int            number;
    int            type;           // 0 plate
    int            node_a, node_e; // indexes into the node table
    DWQB_Line_Data data;           // t_A, t_E, arc rise, end cuts (rad), fillet radii; cm
};

struct Section_Model_Plate {
    int    support; // kPlate_*
    double c_t;
};

// A line model as the computing section takes it over. With n_plates 0 the
// solver builds the plate list; otherwise plate i belongs to line i.
struct Section_Line_Model {
    int                 n_nodes;
    int                 n_lines;
    int                 n_plates;
    Section_Model_Node  node[kSection_Model_Max_Nodes];
    Section_Model_Line  line[kSection_Model_Max_Lines];
    Section_Model_Plate plate[kSection_Model_Max_Lines];
};

// Empties the model.
void Clear_Section_Line_Model(Section_Line_Model* m);
// Appends a node; its index, or -1 when the table is full.
int Add_Section_Model_Node(Section_Line_Model* m, int number, double y, double z);
// Appends a line between two node indexes; its index, or -1 when the table is
// full or an index is outside the node table.
int Add_Section_Model_Line(Section_Line_Model* m, int number, int type, int node_a, int node_e,
                           const DWQB_Line_Data& data);
// The line's mean thickness (t_A + t_E) / 2.
double Section_Model_Line_Thickness(const Section_Model_Line& line);

// The shape of a standard section into the model (emptied first): a record of
// 1 or more takes its kind from the name (Profile_Kind_Of_Name) and the root
// radius from values[25]; without one the name's letters decide (H, I, S, W,
// DIL an I; C, U a channel; L an angle; Z; 1/2I, T, TB, ½ a T; M, MSH, QR, RR a
// rectangular hollow section; R a round tube; Q22, Q23, Q24, Q31). values are
// the 35 table values T0-T34 or the key's dims (h, b, s, t first). A name that
// matches no shape leaves the model empty. *shape_chosen (may be null) is set
// to 1 when a shape was built. Returns 0.
int Build_Profile_Line_Model_Of_Kind(int record, const char* name, const float* values,
                                     int* shape_chosen, Section_Line_Model* m);

// Adds the model's nodes and lines with their numbers to the thin-walled model
// (DWQB_Add_Node; DWQB_Add_Line_Constant_T for a straight plate of one
// thickness, as the standard shapes are, DWQB_Add_Line otherwise); the model's
// status afterwards (0 sound).
int Section_Line_Model_To_Solver(const Section_Line_Model& m);
