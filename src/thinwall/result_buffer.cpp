#include "thinwall/result_buffer.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

#include "thinwall/line_rule.h"
#include "thinwall/line_torsion.h"
#include "thinwall/result_tree.h"
#include "thinwall/run_state.h"
#include "thinwall/section_integrals.h"
#include "thinwall/section_values.h"
#include "thinwall/shear_centre.h"
#include "thinwall/solver_message.h"
#include "thinwall/thin_walled_model.h"

namespace {

// The buffers are grown for a larger model and never shrunk.
struct Result_Buffer {
    std::vector<DWQB_Result_Record>  records; // root, all lines, parts, lines
    std::vector<DWQB_Result_Record*> refs;    // part references, then line references
    std::vector<DWQB_Shear_Item>     items;
    DWQB_Result_Record*              root = nullptr;
    DWQB_Result_Record*              all = nullptr;
};
Result_Buffer g_buffer;

DWQB_Section_Values  g_base;
DWQB_Section_Values  g_stored_base;
DWQB_Centre_Values   g_centre;
DWQB_Shear_Centre    g_shear_centre;
DWQB_Section_Values* g_base_ref = nullptr;
DWQB_Centre_Values*  g_centre_ref = nullptr;
DWQB_Shear_Centre*   g_shear_centre_ref = nullptr;

constexpr int kCost_No_Cell = 10000001;

// A closed cell seen from one side of a line: its head line and started-side bits.
struct Cell_Pair {
    const DWQB_Line* cell;
    int              bits;
    bool operator==(const Cell_Pair& o) const { return cell == o.cell && bits == o.bits; }
};

bool Faces_Cell(const DWQB_Line* cell, int word) {
    return cell && (word & kDWQB_Side_Cell);
}

// The cells a line faces, left side first.
int Own_Pairs(const DWQB_Line* l, Cell_Pair out[2]) {
    int n = 0;
    if (Faces_Cell(l->left_cell, l->left_side))
        out[n++] = Cell_Pair{l->left_cell, l->left_side & kDWQB_Side_Started};
    if (Faces_Cell(l->right_cell, l->right_side))
        out[n++] = Cell_Pair{l->right_cell, l->right_side & kDWQB_Side_Started};
    return n;
}

bool Contains(const Cell_Pair* p, int n, const Cell_Pair& q) {
    for (int i = 0; i < n; ++i)
        if (p[i] == q) return true;
    return false;
}

// Ordering of one part's lines into chains of shear items.
class Part_Order {
public:
    Part_Order(DWQB_Result_Record* part, int capacity) : P(part), capacity_(capacity) {}

    // false after the insertion message.
    bool Run() {
        for (;;) {
            DWQB_Result_Record* r = nullptr;
            DWQB_Node*          from = nullptr;
            while (Free_End(&r, &from))
                if (!Chain(r, from, kDWQB_Item_Chain_Start)) return false;
            if (All_Placed()) return true;
            if (!Cheapest_Cut(&r, &from)) return true;
            int flags = kDWQB_Item_Chain_Start | (from->scratch > 1 ? kDWQB_Item_Cell_Cut : 0);
            if (!Chain(r, from, flags)) return false;
        }
    }

private:
    DWQB_Result_Record* P;
    int                 capacity_;

    static bool Placed(const DWQB_Result_Record* r) { return r->shear != nullptr; }

    bool All_Placed() const {
        for (int i = 0; i < P->count; ++i)
            if (!Placed(P->entries[i])) return false;
        return true;
    }

    // The first unplaced line with an end node of exactly one line left (A first).
    bool Free_End(DWQB_Result_Record** r, DWQB_Node** from) const {
        for (int i = 0; i < P->count; ++i) {
            DWQB_Result_Record* e = P->entries[i];
            DWQB_Line*          l = e->line;
            if (Placed(e)) continue;
            for (DWQB_Node* n : {l->node_a, l->node_e}) {
                if (n && n->scratch == 1) {
                    *r = e;
                    *from = n;
                    return true;
                }
            }
        }
        return false;
    }

    bool Place(DWQB_Result_Record* r, DWQB_Node* from, int flags) {
        DWQB_Line* l = r->line;
        if (P->n_shear >= capacity_ || !l->node_a || !l->node_e || l->node_a->scratch <= 0 ||
            l->node_e->scratch <= 0) {
            DWQB_Message("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt "
                         "werden\n",
                         l->number);
            return false;
        }
        --l->node_a->scratch;
        --l->node_e->scratch;
        DWQB_Shear_Item* item = &P->shear[P->n_shear++];
        item->line = l;
        item->flags = flags | (from == l->node_e ? kDWQB_Item_E_To_A : kDWQB_Item_A_To_E);
        r->shear = item;
        return true;
    }

    bool Chain(DWQB_Result_Record* r, DWQB_Node* from, int flags) {
        for (;;) {
            if (!Place(r, from, flags)) return false;
            const DWQB_Shear_Item* item = r->shear;
            DWQB_Node* far = (item->flags & kDWQB_Item_E_To_A) ? r->line->node_a : r->line->node_e;
            DWQB_Result_Record* next = nullptr;
            if (far->scratch == 1) {
                for (int i = 0; i < P->count && !next; ++i) {
                    DWQB_Result_Record* e = P->entries[i];
                    if (!Placed(e) && (e->line->node_a == far || e->line->node_e == far)) next = e;
                }
            }
            if (!next) {
                P->shear[P->n_shear - 1].flags |= kDWQB_Item_Chain_End;
                return true;
            }
            r = next;
            from = far;
            flags = 0;
        }
    }

    // Cost of cutting a cell at the line: the fewer cells it and their
    // neighbours touch, and the fewer of them lie beside placed lines, the better.
    int Cost(const DWQB_Line* l) const {
        const bool any = (l->left_side & kDWQB_Side_Cell) || (l->right_side & kDWQB_Side_Cell);
        if (!any) return kCost_No_Cell;
        Cell_Pair own[2];
        const int n_own = Own_Pairs(l, own);
        int       k = n_own;
        // Distinct cells beside this line's cells, through lines between two cells.
        std::vector<Cell_Pair> seen;
        for (const DWQB_Line* o = DWQB_Get_Model()->first_line; o; o = o->next) {
            if (o == l) continue;
            Cell_Pair two[2];
            if (!Faces_Cell(o->left_cell, o->left_side) ||
                !Faces_Cell(o->right_cell, o->right_side) || Own_Pairs(o, two) != 2)
                continue;
            for (int j = 0; j < 2; ++j) {
                const Cell_Pair& other = two[1 - j];
                if (!Contains(own, n_own, two[j]) || Contains(own, n_own, other)) continue;
                bool known = false;
                for (const Cell_Pair& q : seen) known = known || q == other;
                if (!known) seen.push_back(other);
            }
        }
        k += static_cast<int>(seen.size());
        int cost = 10 * k + 1;
        int beside = 0;
        for (int j = 0; j < n_own; ++j) {
            bool hit = false;
            for (int i = 0; i < P->n_shear && !hit; ++i) {
                Cell_Pair placed[2];
                int       n = Own_Pairs(P->shear[i].line, placed);
                hit = Contains(placed, n, own[j]);
            }
            beside += hit ? 1 : 0;
        }
        if (beside > 0) cost += (n_own == 2 && beside == 2) ? 2000000 : 1000000;
        return cost;
    }

    bool Cheapest_Cut(DWQB_Result_Record** r, DWQB_Node** from) const {
        bool found = false;
        int  best = 0;
        for (int i = 0; i < P->count; ++i) {
            DWQB_Result_Record* e = P->entries[i];
            if (Placed(e)) continue;
            int cost = Cost(e->line);
            for (DWQB_Node* n : {e->line->node_a, e->line->node_e}) {
                if (!n || n->scratch <= 0) continue;
                if (!found || cost < best || (cost == best && n->scratch < (*from)->scratch)) {
                    found = true;
                    best = cost;
                    *r = e;
                    *from = n;
                }
            }
        }
        return found;
    }
};

template <class T> bool Grow(std::vector<T>& v, size_t n) {
    if (!DWQB_Buffer_Allowed(n * sizeof(T))) return false;
    try {
        if (v.size() < n) v.resize(n);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Where an outline edge's length goes: 1 beside a closed cell, 0 beside none,
// -1 not at all (the cut edges at a joined line end are no outline).
int Edge_Length_Class(const DWQB_Line* l, unsigned flags) {
    const unsigned place = flags & kDWQB_Edge_Place;
    if (place > 9) return 0;
    if ((place == 0 || place == 9) && (l->a_next || l->a_prev)) return -1;
    if ((place == 4 || place == 5) && (l->e_prev || l->e_next)) return -1;
    const bool right = place <= 3 || place == 9;
    return (right ? Faces_Cell(l->right_cell, l->right_side)
                  : Faces_Cell(l->left_cell, l->left_side))
               ? 1
               : 0;
}

void Integrate_Line(DWQB_Result_Record* r) {
    double* v = r->integrals.v;
    std::memset(v, 0, sizeof r->integrals);
    if ((r->kind != kDWQB_Record_Line && r->kind != kDWQB_Record_Weld) || r->count != 1 || !r->line)
        return;
    const DWQB_Line* l = r->line;
    int              first = 0;
    for (const DWQB_Outline_Edge& e : l->edge) {
        if (!DWQB_Edge_Valid(e)) continue;
        DWQB_For_Edge_Chords(e, [r, &first](double y0, double z0, double y1, double z1) {
            DWQB_Edge_Integrals(&r->integrals, &first, y0, z0, y1, z1);
        });
        const int where = r->kind == kDWQB_Record_Line ? Edge_Length_Class(l, e.flags) : -1;
        if (where >= 0) v[where ? kDWQB_I_Len_Cell : kDWQB_I_Len_Open] += DWQB_Edge_Length(e);
    }
    v[kDWQB_I_T_Min] = std::fmin(l->t_a, l->t_e);
    v[kDWQB_I_T_Max] = std::fmax(l->t_a, l->t_e);
    DWQB_Line_Piece_Values(l, 1.0, &v[kDWQB_I_Line_1], &v[kDWQB_I_Line_Y], &v[kDWQB_I_Line_Z],
                           &v[kDWQB_I_Line_YY], &v[kDWQB_I_Line_ZZ], &v[kDWQB_I_Line_YZ]);

    // int t y^3, t y^2 z, t y z^2, t z^3 along the centre line.
    const DWQB_Line_Geometry& g = l->geom;
    DWQB_For_Rule_Points(DWQB_Rule_Pieces(g.steps), [&](double s, double w) {
        double y, z;
        DWQB_Geometry_Point(s, 0.0, &g, &y, &z);
        double f = 2.0 * (g.half_t + s * g.half_slope) * g.length * w;
        v[kDWQB_I_Line_Y3] += f * y * y * y;
        v[kDWQB_I_Line_Y3 + 1] += f * y * y * z;
        v[kDWQB_I_Line_Y3 + 2] += f * y * z * z;
        v[kDWQB_I_Line_Y3 + 3] += f * z * z * z;
    });

    // Saint-Venant: L_g t_m (t_m^2 + dt^2 / 4) / 3.
    const double tm = (l->t_a + l->t_e) / 2.0, dt = l->t_e - l->t_a;
    v[kDWQB_I_T_Open] = g.length * tm * (tm * tm + dt * dt / 4.0) / 3.0;
    DWQB_Line_Torsion_With_Fillets(l, &v[kDWQB_I_T_Fillets]);
}

} // namespace

int DWQB_Init_Result_Buffer() {
    // 1. The value records and their references; no root yet.
    std::memset(&g_base, 0, sizeof g_base);
    std::memset(&g_centre, 0, sizeof g_centre);
    std::memset(&g_shear_centre, 0, sizeof g_shear_centre);
    g_base_ref = &g_base;
    g_centre_ref = &g_centre;
    g_shear_centre_ref = &g_shear_centre;
    g_buffer.root = g_buffer.all = nullptr;

    // 2. Node working values; the scratch int counts the lines left to place.
    DWQB_Model* m = DWQB_Get_Model();
    for (DWQB_Node* n = m->first_node; n; n = n->next) {
        n->flags = 0;
        n->omega = 0.0;
        n->inflow[0] = n->inflow[1] = n->inflow[2] = 0.0;
        n->scratch = n->line_count;
    }

    // 3. Sizes.
    int n_lines = 0, n_parts = 0;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        l->result = nullptr;
        ++n_lines;
        if (l->part_head == l) ++n_parts;
    }
    const size_t n_records = 2 + static_cast<size_t>(n_parts) + n_lines;
    if (!Grow(g_buffer.records, n_records) ||
        !Grow(g_buffer.refs, static_cast<size_t>(n_parts) + n_lines) ||
        !Grow(g_buffer.items, static_cast<size_t>(n_lines)))
        return kDWQB_Tree_No_Memory;

    // 4. Clear the records and the items.
    DWQB_Result_Record* rec = g_buffer.records.data();
    std::memset(static_cast<void*>(rec), 0, n_records * sizeof *rec);
    DWQB_Shear_Item* items = g_buffer.items.data();
    if (n_lines > 0) std::memset(static_cast<void*>(items), 0, n_lines * sizeof *items);
    DWQB_Result_Record*  root = &rec[0];
    DWQB_Result_Record*  all = &rec[1];
    DWQB_Result_Record*  parts = rec + 2;
    DWQB_Result_Record*  lines = parts + n_parts;
    DWQB_Result_Record** part_refs = g_buffer.refs.data();
    DWQB_Result_Record** line_refs = part_refs + n_parts;
    root->kind = all->kind = kDWQB_Record_Group;
    root->entries = part_refs;
    all->entries = line_refs;

    // 5. Parts in the order of their heads, each with its lines in list order.
    int parts_filled = 0, lines_filled = 0, items_placed = 0;
    for (DWQB_Line* head = m->first_line; head && parts_filled < n_parts; head = head->next) {
        if (head->part_head != head) continue;
        DWQB_Result_Record* P = &parts[parts_filled++];
        root->entries[root->count++] = P;
        P->kind = kDWQB_Record_Group;
        P->entries = line_refs + lines_filled;
        for (DWQB_Line* l = m->first_line; l && lines_filled < n_lines; l = l->next) {
            if (l->part_head != head) continue;
            DWQB_Result_Record* R = &lines[lines_filled++];
            R->count = 1;
            R->line = l;
            R->kind = l->type == 1 ? kDWQB_Record_Weld : kDWQB_Record_Line;
            P->entries[P->count++] = R;
            l->result = R;
        }
        P->n_shear = 0;
        P->shear = items + items_placed;
        if (!Part_Order(P, n_lines - items_placed).Run()) {
            for (DWQB_Line* l = m->first_line; l; l = l->next) l->result = nullptr;
            return kDWQB_Tree_Unordered;
        }
        items_placed += P->n_shear;
    }

    // 6. The all-lines record.
    all->shear = items;
    all->count = lines_filled;
    all->n_shear = items_placed;
    if (parts_filled != n_parts || lines_filled != n_lines || items_placed != n_lines)
        DWQB_Message("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, "
                     "%d Linien, %d Schub-Linien)\n",
                     parts_filled, lines_filled, items_placed, n_parts, n_lines, n_lines);
    g_buffer.root = root;
    g_buffer.all = all;
    return kDWQB_Tree_Built;
}

void DWQB_Integrate_Result_Lines() {
    DWQB_Result_Record* all = g_buffer.all;
    if (!all) return;
    for (int i = 0; i < all->count; ++i)
        if (all->entries[i]) Integrate_Line(all->entries[i]);
}

void DWQB_Forget_Result_Tree() {
    g_buffer.root = g_buffer.all = nullptr;
}

DWQB_Result_Record* DWQB_Result_Root() {
    return g_buffer.root;
}

DWQB_Result_Record* DWQB_All_Lines_Record() {
    return g_buffer.all;
}

DWQB_Section_Values* DWQB_Base_Values() {
    return g_base_ref;
}

DWQB_Section_Values* DWQB_Set_Base_Values(DWQB_Section_Values* record) {
    DWQB_Section_Values* old = g_base_ref;
    g_base_ref = record;
    return old;
}

DWQB_Section_Values* DWQB_Stored_Base_Values() {
    return &g_stored_base;
}

DWQB_Centre_Values* DWQB_Centre_Line_Record() {
    return g_centre_ref;
}

DWQB_Shear_Centre* DWQB_Shear_Centre_Record() {
    return g_shear_centre_ref;
}

DWQB_Shear_Centre* DWQB_Set_Shear_Centre_Record(DWQB_Shear_Centre* record) {
    DWQB_Shear_Centre* old = g_shear_centre_ref;
    g_shear_centre_ref = record;
    return old;
}
