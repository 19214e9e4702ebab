// Records of the advancing-front triangle mesh generator: the input geometry
// (points, lines with their arcs, areas with their loops), the size field, the
// front and the growing mesh of nodes and elements, all held by the one
// generator state, with the small operations that make, link and free them.
#pragma once

#include <new>
#include <vector>

#include "base/text_utils.h"

struct NODE;
struct ELEMENT;
struct AREA;
struct LINE;

// Input point (entry of the POINTS table).
struct POINT {
    int    number = 0;      // label from the file
    int    node_number = 0; // 0 until the point becomes a node
    int    use_count = 0;   // line ends of the areas' loops and inner lines meeting here
    double x = 0.0;
    double y = 0.0;
    NODE*  node = nullptr;
};

// Arc data of a line: the circle through A and B with the line's arc value,
// and the polyline from A to B that stands for it.
struct CIRCLE {
    int                 n = 0;           // polyline points, A and B included
    double              arc_value = 0.0; // sagitta / chord, as read
    double              xm = 0.0;        // chord midpoint
    double              ym = 0.0;
    double              nx = 0.0; // unit normal of the chord ((yA - yB)/c, (xB - xA)/c)
    double              ny = 0.0;
    double              chord = 0.0;  // c
    double              f = 0.0;      // sagitta, arc value times c
    double              bulge = 0.0;  // 1.0 when f > 0: the arc turns clockwise from A to B
    double              radius = 0.0; // |R|
    double              xc = 0.0;     // centre
    double              yc = 0.0;
    double              phi = 0.0;     // opening angle, radians
    double              phi_deg = 0.0; // opening angle, degrees
    std::vector<double> x;             // the polyline, n points
    std::vector<double> y;
};

// Size vector of a line: wanted element sizes at 0, step, 2 step ... along it.
struct DVECTOR {
    int                n = 0;
    double             step = 0.0; // length / (n - 1)
    std::vector<float> vector;
};

// Size matrix of an area: the value of grid node (i, j) at (x0 + i dx, y0 + j dy)
// is matrix[i + nx j].
struct DMATRIX {
    int                nx = 0;
    int                ny = 0;
    double             x0 = 0.0;
    double             dx = 0.0;
    double             y0 = 0.0;
    double             dy = 0.0;
    std::vector<float> matrix;
};

// Fixed node of a line (entry of fixnode, from A to B).
struct FIXNODE {
    int    node_number = 0;
    double position = 0.0; // arc-length distance from A
    NODE*  node = nullptr;
};

// Input line (entry of the LINES table).
struct LINE {
    int                  number = 0;    // label from the file, used in messages
    int                  valid = 0;     // 1 once read; later steps take only valid lines
    int                  use_count = 0; // loop and inner-line references
    double               length = 0.0;  // chord (0.01 when A and B coincide) or arc length
    POINT*               A = nullptr;
    POINT*               B = nullptr;
    CIRCLE*              arc = nullptr;  // none for a straight line
    DVECTOR*             size = nullptr; // none while the line has no size field
    std::vector<FIXNODE> fixnode;        // its size is the fixed-node count
};

// One closed loop of an area.
struct EDGE {
    double              signed_area = 0.0; // half the shoelace sum, positive counter-clockwise
    double              xmin = 0.0;
    double              xmax = 0.0;
    double              ymin = 0.0;
    double              ymax = 0.0;
    std::vector<LINE*>  line;  // in traversal order; its size is the edge count
    std::vector<int>    swit;  // 0: the loop runs from A to B, 1: from B to A
    std::vector<double> xpoly; // the loop's polygon
    std::vector<double> ypoly;
};

// Area (entry of the AREAS table).
struct AREA {
    int                 number = 0;     // label, written into each element of the area
    double              net_area = 0.0; // outer loop plus holes
    EDGE                outer;
    std::vector<EDGE>   holes;
    std::vector<EDGE>   further;  // read and kept, not meshed
    std::vector<LINE*>  IN_LINE;  // inner lines, meshed on both sides
    std::vector<POINT*> IN_POINT; // read and kept, not meshed
    DMATRIX*            size = nullptr;
    NODE*               first_node = nullptr;    // first node made inside the area
    ELEMENT*            first_element = nullptr; // first element of the area
};

// The elements that have a node as a corner.
using PATCH = std::vector<ELEMENT*>;

// Mesh node. A node with a point or a line is a boundary node and never moves.
struct NODE {
    int    number = 0;
    int    patch_capacity = 8; // grows by 4 when full
    double x = 0.0;
    double y = 0.0;
    double sx = 0.0; // displacement sums of the smoothing passes
    double sy = 0.0;
    PATCH  patch; // its size is the element count
    POINT* point = nullptr;
    LINE*  line = nullptr;
    AREA*  area = nullptr;
    NODE*  next = nullptr;
    NODE*  prev = nullptr;
};

// Triangle; corners counter-clockwise.
struct ELEMENT {
    int      number = 0;
    NODE*    corner[3] = {nullptr, nullptr, nullptr};
    AREA*    area = nullptr;
    ELEMENT* next = nullptr;
    ELEMENT* prev = nullptr;
};

// Front node: one node may stand on the front more than once, each time as a
// PLYNOD of its own. Coordinates in single precision, as the front computes.
struct PLYNOD {
    int     node_number = 0;
    int     column = 0; // search-grid cell
    int     row = 0;
    float   x = 0.0f;
    float   y = 0.0f;
    PLYNOD* next = nullptr; // front list
    PLYNOD* prev = nullptr;
    PLYNOD* ply_next = nullptr; // front ring; both none once the PLYNOD left the front
    PLYNOD* ply_prev = nullptr;
    NODE*   node = nullptr;
    AREA*   area = nullptr;
    LINE*   line = nullptr;   // the line it was placed on, none inside an area
    POINT*  corner = nullptr; // set on the first PLYNOD of a line in traversal direction
};

// The generator's whole state: one mesh run at a time.
struct Mesh_Generator_State {
    double refinement = 1.0; // divisor of the size field, at least 0.7 in a run
    int    show = 1;         // draw every area and wait for a key
    int    log_level = 1;    // 0 silences the front's and the smoothing's diagnostics
    double gradation = 0.2;  // largest growth of the size field per unit length
    int    error = 0;        // set when the mesh of an area fails
    int    next_node_number = 1;
    int    next_element_number = 1;
    double covered_area = 0.0; // signed areas of the elements made so far
    double total_area = 0.0;   // net areas of all areas

    std::vector<POINT> points;
    std::vector<LINE>  lines;
    std::vector<AREA>  areas;

    NODE*    node_head = nullptr;
    NODE*    node_tail = nullptr;
    int      node_count = 0;
    ELEMENT* element_head = nullptr;
    ELEMENT* element_tail = nullptr;
    int      element_count = 0;
    PLYNOD*  front_head = nullptr;
    PLYNOD*  front_tail = nullptr;

    std::vector<PLYNOD*> PLYSTART;             // one ring start per front ring of the current area
    PLYNOD*              ring_start = nullptr; // the ring being built
    PLYNOD*              ring_last = nullptr;
    int                  ring_index = 0;

    AREA*  current_area = nullptr;
    double xmin = 0.0; // extents of the current area's outer loop
    double xmax = 0.0;
    double ymin = 0.0;
    double ymax = 0.0;
    int    grid_nx = 0; // search grid over the current area
    int    grid_ny = 0;
    float  grid_dx = 0.0f;
    float  grid_dy = 0.0f;

    // Mesh window of the driver (pixels), where the smoothing draws an area.
    int window_left = 0;
    int window_top = 0;
    int window_right = 0;
    int window_bottom = 0;
    int progress_slot = -1; // the driver's progress box, -1 without one

    // Set with the error flag when a coarser size cannot mend the failure
    // (bad input, a refused area, the limits below): the driver gives up at once.
    int refused = 0;
    // Largest node and element counts of a run: the front gives up beyond them.
    int max_nodes = 1000000;
    int max_elements = 2000000;

    int live_records = 0; // records made one by one and not yet freed
};

// The one generator state.
Mesh_Generator_State& Mesh_State();
// Frees everything and puts the state back to its initial values.
void Mesh_Reset();

// Diagnostics of the generator: formatted to standard output.
void Mesh_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A new record of the generator, counted live; the run ends through
// Fatal_Out_Of_Memory when memory runs out.
template <class T> T* Mesh_Make() {
    T* record = new (std::nothrow) T;
    if (record == nullptr) Fatal_Out_Of_Memory();
    ++Mesh_State().live_records;
    return record;
}
// Frees a record made by Mesh_Make (nothing for null) and clears the pointer.
template <class T> void Mesh_Drop(T*& record) {
    if (record == nullptr) return;
    delete record;
    record = nullptr;
    --Mesh_State().live_records;
}
// Resizes a table or array; the run ends through Fatal_Out_Of_Memory when
// memory runs out.
template <class V> void Mesh_Resize(V& v, size_t n) {
    try {
        v.resize(n);
    } catch (const std::bad_alloc&) {
        Fatal_Out_Of_Memory();
    }
}
template <class V> void Mesh_Reserve(V& v, size_t n) {
    try {
        v.reserve(n);
    } catch (const std::bad_alloc&) {
        Fatal_Out_Of_Memory();
    }
}

// A NODE with number 0, coordinates 0, an empty patch of capacity 8, appended
// to the node list.
NODE* Mesh_New_Node();
// Unlinks the node from the node list and frees it with its patch.
void Mesh_Free_Node(NODE* node);
// An ELEMENT with number 0 and no corners or area, appended to the element list.
ELEMENT* Mesh_New_Element_Record();
// Appends the element to the node's patch, growing the patch by 4 when full.
void Node_Patch_Add(NODE* node, ELEMENT* element);
// Removes the element from the node's patch, keeping the order of the others:
// 0; 1 with a message when the element is not in the patch, which then stays
// as it was.
int Erase_Element_from_NodePatch(NODE* node, ELEMENT* element);

// An empty PLYNOD appended to the front list.
PLYNOD* Front_Append_Node();
// Unlinks the PLYNOD from the front list and frees it.
void Front_Remove_Node(PLYNOD* plynod);
// The search-grid cell of a front point: trunc((x - xmin)/dx + 1) capped at
// nx, and the row likewise; 0 while there is no grid.
void Front_Grid_Cell(float x, float y, int* column, int* row);
// A PLYNOD at (x, y) with the next node number (consumed), its grid cell, the
// corner, line and area, and a new NODE with that number, coordinates and
// area; the NODE becomes the area's first interior node if it has none.
PLYNOD* Front_New_Node(POINT* corner, LINE* line, AREA* area, float x, float y);

// Numbers the nodes 1, 2 ... and the elements 1, 2 ... in list order.
void Mesh_Renumber();
// Frees every area's size matrix and every line's size vector.
void Mesh_Free_Size_Data();
// Frees a loop's line, switch and polygon arrays.
void Mesh_Free_Loop(EDGE* loop);
// Frees all nodes, elements, front nodes, the size data and the three tables.
void Mesh_Free_All();
