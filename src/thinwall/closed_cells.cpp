#include "thinwall/closed_cells.h"

#include <cstring>
#include <new>

#include "base/alloc.h"
#include "thinwall/result_tree.h"
#include "thinwall/run_state.h"
#include "thinwall/section_link.h"
#include "thinwall/solver_message.h"
#include "thinwall/thin_walled_model.h"

namespace {

struct Cell_List {
    DWQB_Cell_Edge* first;
    DWQB_Cell_Edge* last;
    double          flow; // torsion flow for a unit rate of twist (line route)
};

struct Cell_State {
    std::vector<DWQB_CELL> table;   // grown, never shrunk
    int                    n_table; // entries in use
    std::vector<Cell_List> cells;
    int                    counter = -1; // index of the last cell found
    DWQB_Cell_Edge*        free_edges = nullptr;
    DWQB_Cell_Edge*        cursor = nullptr;
    int                    filter = -1;
    DWQB_Cells_Table       outline{};
};
Cell_State g_cells;

DWQB_Cell_Edge* Take_Edge() {
    DWQB_Cell_Edge* e = g_cells.free_edges;
    if (e)
        g_cells.free_edges = e->next;
    else
        e = static_cast<DWQB_Cell_Edge*>(MEM_MALLOC(sizeof(DWQB_Cell_Edge)));
    if (e) *e = DWQB_Cell_Edge{};
    return e;
}

// Adds the edge from -> to at the front or the back of list k; false without memory.
bool Add_Edge(int k, DWQB_Node* from, DWQB_Node* to, bool front) {
    DWQB_Cell_Edge* e = Take_Edge();
    if (!e) return false;
    e->from = from;
    e->to = to;
    Cell_List& c = g_cells.cells[k];
    if (!c.first) {
        c.first = c.last = e;
    } else if (front) {
        e->next = c.first;
        c.first->prev = e;
        c.first = e;
    } else {
        e->prev = c.last;
        c.last->next = e;
        c.last = e;
    }
    return true;
}

bool Joins(const DWQB_Line* l, const DWQB_Node* a, const DWQB_Node* b) {
    return (l->node_a == a && l->node_e == b) || (l->node_a == b && l->node_e == a);
}

DWQB_Line* First_Line_Joining(const DWQB_Node* a, const DWQB_Node* b) {
    for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
        if (Joins(l, a, b)) return l;
    return nullptr;
}

// True when entry a is e or one of e's tree ancestors.
bool Is_Ancestor_Or_Self(int a, int e) {
    for (int i = e;; i = g_cells.table[i].links[0]) {
        if (i == a) return true;
        if (g_cells.table[i].links.empty()) return false;
    }
}

int Parent(int i) {
    return g_cells.table[i].links.empty() ? -1 : g_cells.table[i].links[0];
}

// The line from entry e to entry f closes a cell; p is f's last link before.
// The list runs C down to f, across to e and up from e back to C.
bool Make_Cell(int e, int f, int p) {
    int k = ++g_cells.counter;
    if (static_cast<int>(g_cells.cells.size()) <= k) g_cells.cells.resize(k + 1);
    g_cells.cells[k] = Cell_List{};
    auto& t = g_cells.table;
    if (!Add_Edge(k, t[p].node, t[f].node, false)) return false;
    int c = p;
    while (!Is_Ancestor_Or_Self(c, e)) {
        int parent = Parent(c);
        if (parent < 0) break; // the root
        if (!Add_Edge(k, t[parent].node, t[c].node, true)) return false;
        c = parent;
    }
    if (!Add_Edge(k, t[f].node, t[e].node, false)) return false;
    for (int i = e; i != c;) {
        int parent = Parent(i);
        if (parent < 0) break;
        if (!Add_Edge(k, t[i].node, t[parent].node, false)) return false;
        i = parent;
    }
    for (DWQB_Cell_Edge* r = g_cells.cells[k].first; r; r = r->next) {
        r->line = First_Line_Joining(r->from, r->to);
        if (!r->line) DWQB_Message("DWQB_Find_Cells: Chaos: keine (Zell)-Linie gefunden!\n");
    }
    return true;
}

bool In_List(const DWQB_Cell_Edge* list, const DWQB_Line* line, const DWQB_Cell_Edge** hit) {
    for (const DWQB_Cell_Edge* r = list; r; r = r->next) {
        if (r->line == line) {
            *hit = r;
            return true;
        }
    }
    return false;
}

void Set_Cell_Count(int n) {
    *DWQB_Section().cell_count = n;
}

} // namespace

void DWQB_Release_Cells() {
    for (int k = 0; k <= g_cells.counter && k < static_cast<int>(g_cells.cells.size()); ++k) {
        Cell_List& c = g_cells.cells[k];
        if (c.first) {
            c.last->next = g_cells.free_edges;
            g_cells.free_edges = c.first;
        }
        c = Cell_List{};
    }
    g_cells.counter = -1;
    g_cells.cursor = nullptr;
}

void DWQB_Find_Cells() {
    DWQB_Release_Cells();
    DWQB_Model* m = DWQB_Get_Model();
    int         n = 0;
    for (DWQB_Node* nd = m->first_node; nd; nd = nd->next, ++n) nd->scratch = 0;
    for (DWQB_Line* l = m->first_line; l; l = l->next) l->mark = 0;
    auto& t = g_cells.table;
    if (!DWQB_Buffer_Allowed(static_cast<size_t>(n) * sizeof(DWQB_CELL))) {
        g_cells.n_table = 0;
        Set_Cell_Count(-2);
        return;
    }
    try {
        if (static_cast<int>(t.size()) < n) t.resize(n);
    } catch (const std::bad_alloc&) {
        g_cells.n_table = 0;
        Set_Cell_Count(-2);
        return;
    }
    for (int i = 0; i < n; ++i) {
        t[i].node = nullptr;
        t[i].links.clear();
        t[i].children.clear();
        t[i].remaining = 0;
    }
    g_cells.n_table = n;
    if (n > 0) t[0].node = m->first_node;

    try {
        for (int e = 0; e < n; ++e) {
            if (!t[e].node) { // not connected
                g_cells.n_table = 0;
                DWQB_Release_Cells();
                Set_Cell_Count(-1);
                return;
            }
            t[e].children.clear();
            for (DWQB_Line* l = m->first_line; l; l = l->next) {
                if (l->mark) continue;
                DWQB_Node* x;
                if (l->node_a == t[e].node)
                    x = l->node_e;
                else if (l->node_e == t[e].node)
                    x = l->node_a;
                else
                    continue;
                l->mark = 1;
                if (!x) continue;
                int f = 0;
                while (f < n && t[f].node && t[f].node != x) ++f;
                if (f >= n) continue; // a node outside the list; cannot happen
                if (!t[f].node) {
                    t[f].node = x;
                    t[f].links.assign(1, e);
                    t[e].children.push_back(f);
                    continue;
                }
                int p = t[f].links.empty() ? e : t[f].links.back();
                t[f].links.push_back(e);
                if (!Make_Cell(e, f, p)) {
                    DWQB_Release_Cells();
                    g_cells.n_table = 0;
                    Set_Cell_Count(-2);
                    return;
                }
                t[e].children.push_back(f);
            }
        }
    } catch (const std::bad_alloc&) {
        DWQB_Release_Cells();
        g_cells.n_table = 0;
        Set_Cell_Count(-2);
        return;
    }
    Set_Cell_Count(g_cells.counter + 1);
}

int DWQB_Cell_Count() {
    return g_cells.counter + 1;
}

DWQB_Cell_Edge* DWQB_Cell_List(int k) {
    if (k < 0 || k > g_cells.counter) return nullptr;
    return g_cells.cells[k].first;
}

void DWQB_Set_Cell_Flow(int k, double flow) {
    if (k >= 0 && k <= g_cells.counter) g_cells.cells[k].flow = flow;
}

double DWQB_Cell_Flow(int k) {
    return (k >= 0 && k <= g_cells.counter) ? g_cells.cells[k].flow : 0.0;
}

int DWQB_Cell_Table_Count() {
    return g_cells.n_table;
}

const DWQB_CELL* DWQB_Cell_Table_Entry(int i) {
    return (i >= 0 && i < g_cells.n_table) ? &g_cells.table[i] : nullptr;
}

void DWQB_Reset_Remaining_Links() {
    for (int i = 0; i < g_cells.n_table; ++i)
        g_cells.table[i].remaining = static_cast<int>(g_cells.table[i].links.size());
}

void DWQB_Set_Cell_Cursor(DWQB_Cell_Edge* cursor, int filter) {
    g_cells.cursor = cursor;
    g_cells.filter = filter;
}

DWQB_Line* DWQB_Next_Cell_Line(int* sign) {
    int s = 0;
    if (g_cells.filter < 0) {
        // Records without a line are passed over.
        while (g_cells.cursor && !g_cells.cursor->line) g_cells.cursor = g_cells.cursor->next;
        DWQB_Cell_Edge* r = g_cells.cursor;
        if (!r) {
            if (sign) *sign = 0;
            return nullptr;
        }
        g_cells.cursor = r->next;
        if (sign) *sign = r->from == r->line->node_a ? 1 : -1;
        return r->line;
    }
    const DWQB_Cell_Edge* other = DWQB_Cell_List(g_cells.filter);
    for (DWQB_Cell_Edge* r = other ? g_cells.cursor : nullptr; r; r = r->next) {
        const DWQB_Cell_Edge* hit = nullptr;
        if (!r->line || !In_List(other, r->line, &hit)) continue;
        g_cells.cursor = r->next;
        s = hit->from == r->from ? 1 : -1;
        if (sign) *sign = s;
        return r->line;
    }
    g_cells.cursor = nullptr;
    if (sign) *sign = 0;
    return nullptr;
}

DWQB_Node* DWQB_Next_Chain_Start(DWQB_Line** line) {
    if (line) *line = nullptr;
    for (DWQB_Node* n = DWQB_Get_Model()->first_node; n; n = n->next)
        if (n->scratch == 1) return n;
    for (int i = 0; i < g_cells.n_table; ++i) {
        DWQB_CELL& e = g_cells.table[i];
        if (e.remaining <= 1) continue;
        const DWQB_Node* other = g_cells.table[e.links[e.remaining - 1]].node;
        DWQB_Line*       l = First_Line_Joining(e.node, other);
        if (!l) continue;
        if (line) *line = l;
        --e.remaining;
        return e.node;
    }
    return nullptr;
}

int DWQB_Visit_Cell(DWQB_Result_Record* const* entries, int count, DWQB_Line* cell, int side,
                    const DWQB_Cell_Visitor* v) {
    if (!v) return 1;
    if (v->begin && !v->begin(cell, side, v->context1)) return 0;
    for (int i = 0; i < count; ++i) {
        const DWQB_Result_Record* r = entries ? entries[i] : nullptr;
        DWQB_Line*                l = r ? r->line : nullptr;
        if (!l || r->kind == kDWQB_Record_Group) continue;
        if (l->left_cell == cell && (l->left_side & kDWQB_Side_Cell) && v->line &&
            !v->line(l, cell, l->left_side, v->context2))
            return 0;
        if (l->right_cell == cell && (l->right_side & kDWQB_Side_Cell) && v->line &&
            !v->line(l, cell, l->right_side, v->context2))
            return 0;
    }
    if (!v->end) return 1;
    return v->end(cell, side, v->context1) ? 1 : 0;
}

int DWQB_Visit_Part_Cells(const DWQB_Result_Record* part, const DWQB_Cell_Visitor* v) {
    if (!part || !part->entries) return 1;
    for (int i = 0; i < part->count; ++i) {
        const DWQB_Result_Record* r = part->entries[i];
        DWQB_Line*                l = r ? r->line : nullptr;
        if (!l || r->kind == kDWQB_Record_Group) continue;
        bool left = l->left_cell == l && (l->left_side & kDWQB_Side_Cell);
        bool right = l->right_cell == l && (l->right_side & kDWQB_Side_Cell);
        if (left && !DWQB_Visit_Cell(part->entries, part->count, l, l->left_side, v)) return 0;
        // One face may carry both sides of its head line (same start bits).
        if (right && (!left || ((l->left_side ^ l->right_side) & kDWQB_Side_Started)) &&
            !DWQB_Visit_Cell(part->entries, part->count, l, l->right_side, v))
            return 0;
    }
    return 1;
}

DWQB_Cells_Table* DWQB_Get_Cells_Table() {
    return &g_cells.outline;
}

int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* cell, int side, void*) {
    DWQB_Cells_Table& t = g_cells.outline;
    int               n = t.n + 1;
    if (n > t.capacity) {
        int          c = n + 10;
        const size_t reals = static_cast<size_t>(c) * c + 3 * static_cast<size_t>(c);
        if (!DWQB_Buffer_Allowed(reals * sizeof(double))) {
            DWQB_Message("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
            return 0;
        }
        try {
            t.cells.resize(c);
            t.block.resize(static_cast<size_t>(c) * c + 3 * static_cast<size_t>(c));
        } catch (const std::bad_alloc&) {
            DWQB_Message("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
            return 0;
        }
        t.capacity = c;
    }
    t.n = n;
    t.matrix = t.block.data();
    for (int k = 0; k < 3; ++k) t.rhs[k] = t.block.data() + static_cast<size_t>(n) * n + k * n;
    t.cells[n - 1] = DWQB_Cell_Head{cell, side};
    return 1;
}

DWQB_Cells_Table* DWQB_Collect_Part_Cells(const DWQB_Result_Record* part) {
    DWQB_Cells_Table* t = DWQB_Get_Cells_Table();
    t->n = 0;
    DWQB_Cell_Visitor cells{};
    cells.begin = REALLOC_DWQB_CELLS_BUFFER;
    if (!DWQB_Visit_Part_Cells(part, &cells)) {
        t->n = 0;
        return nullptr;
    }
    const int n = t->n;
    if (n >= 1) std::memset(t->matrix, 0, (static_cast<size_t>(n) * n + 3 * n) * sizeof(double));
    return t;
}
