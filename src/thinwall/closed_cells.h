// Closed cells of a thin-walled section. The line route finds them on the
// node-line graph (a breadth-first spanning tree; every loop-closing line makes
// a cell, kept as a list of directed edges); the outline route takes them from
// the winged-edge faces of each part and registers them in the cells table
// that holds the cell equation system.
#pragma once

#include <vector>

struct DWQB_Node;
struct DWQB_Line;
struct DWQB_Result_Record;

// One directed edge of a cell list.
struct DWQB_Cell_Edge {
    DWQB_Node*      from;
    DWQB_Node*      to;
    DWQB_Line*      line; // none when no line joins the two nodes
    DWQB_Cell_Edge* prev;
    DWQB_Cell_Edge* next;
};

// One entry of the spanning-tree table (one per node, in breadth-first order).
struct DWQB_CELL {
    DWQB_Node*       node;      // none: the entry is still empty
    std::vector<int> links;     // entry indices: the tree parent first, then loop-closing sources
    std::vector<int> children;  // tree children and loop-closing targets
    int              remaining; // links not yet used by the chain walk of the line route
};

// Builds the spanning tree and the cell lists of the whole model and stores
// the cell count in the computing section (-1 not connected, -2 no memory).
void DWQB_Find_Cells();

// Cells found by the last search.
int DWQB_Cell_Count();
// The first edge of cell k's list, or none.
DWQB_Cell_Edge* DWQB_Cell_List(int k);
// The torsion flow of cell k for a unit rate of twist, which the line route
// solves for and the warping step reads (0 for no such cell); a new search
// starts every cell at 0.
void   DWQB_Set_Cell_Flow(int k, double flow);
double DWQB_Cell_Flow(int k);
// Used entries of the spanning-tree table and entry i (none outside).
int              DWQB_Cell_Table_Count();
const DWQB_CELL* DWQB_Cell_Table_Entry(int i);

// Hands every edge record back to the free list; no cells are left.
void DWQB_Release_Cells();

// Sets every entry's remaining links to its link count.
void DWQB_Reset_Remaining_Links();

// Steers DWQB_Next_Cell_Line: the next edge to look at and the filter cell
// (-1 for none).
void DWQB_Set_Cell_Cursor(DWQB_Cell_Edge* cursor, int filter);

// The next line of the walked list (with filter k only those that cell k also
// holds), and its sign: +1 when the list runs along it from A (with a filter:
// when both lists run along it the same way), else -1. None at the end.
DWQB_Line* DWQB_Next_Cell_Line(int* sign);

// The next place where the line route starts an open-section chain: a node
// with exactly one line left (no line), or a node where a cell is cut with the
// line that cuts it; none when there is no such place.
DWQB_Node* DWQB_Next_Chain_Start(DWQB_Line** line);

// Callbacks of a cell visit; a missing callback is skipped, one that returns 0
// stops the visit.
struct DWQB_Cell_Visitor {
    int (*begin)(DWQB_Line* cell, int side, void* context1);
    int (*line)(DWQB_Line* line, DWQB_Line* cell, int side, void* context2);
    int (*end)(DWQB_Line* cell, int side, void* context1);
    void* context1;
    void* context2;
};

// Visits every closed cell of one part; 0 when a callback stopped it, else 1.
int DWQB_Visit_Part_Cells(const DWQB_Result_Record* part, const DWQB_Cell_Visitor* visitor);

// Visits the cell headed by cell on the given side over count entries.
int DWQB_Visit_Cell(DWQB_Result_Record* const* entries, int count, DWQB_Line* cell, int side,
                    const DWQB_Cell_Visitor* visitor);

// Cells table of the outline route: n cells with their head line and side
// word, then an n x n matrix and three right-hand-side columns of n reals.
struct DWQB_Cell_Head {
    DWQB_Line* line;
    int        side;
};
struct DWQB_Cells_Table {
    int                         n;
    int                         capacity;
    std::vector<DWQB_Cell_Head> cells;
    std::vector<double>         block;  // capacity^2 + 3 capacity reals
    double*                     matrix; // n x n, laid out for the current n
    double*                     rhs[3];
};

DWQB_Cells_Table* DWQB_Get_Cells_Table();

// Appends one cell to the cells table (the begin callback of a cell visit;
// the context is not used); 1, or 0 when memory ran out.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* cell, int side, void* context);

// Fills the cells table with the part's closed cells and clears their matrix
// and right-hand sides; null, the table left empty, when memory ran out.
DWQB_Cells_Table* DWQB_Collect_Part_Cells(const DWQB_Result_Record* part);
