#include "thinwall/winged_edge.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "thinwall/solver_message.h"
#include "thinwall/thin_walled_model.h"

namespace {

// Start side words: left side, clockwise sense, started left; and the right one.
constexpr int kStart_Left = kDWQB_Side_Left | kDWQB_Side_Sense_8 | kDWQB_Side_From_L;
constexpr int kStart_Right = kDWQB_Side_Right | kDWQB_Side_Sense_4 | kDWQB_Side_From_R;
constexpr int kFace_Marks = kDWQB_Side_Cell | kDWQB_Side_Outer;

DWQB_Topology_Counts g_counts;

// Direction in which the line leaves node n: alpha + theta at A,
// alpha + pi - theta at E, in [0, 2 pi).
double Leaving_Direction(const DWQB_Line* l, const DWQB_Node* n) {
    const DWQB_Line_Geometry& g = l->geom;
    double                    d = l->node_a == n ? g.angle + g.theta : g.angle + kPi - g.theta;
    d = std::fmod(d, kTwoPi);
    if (d < 0.0) d += kTwoPi;
    return d;
}

// Working lists, kept from one structure to the next so that a structure of
// the same size asks for no memory.
struct Work {
    std::vector<DWQB_Line*>       at;    // the lines at a node
    std::vector<double>           dir;   // their leaving directions
    std::vector<size_t>           order; // their positions by direction
    std::vector<const DWQB_Node*> nodes; // the nodes of a part, ascending
};
Work g_work;

void Link_Around(DWQB_Node* node) {
    std::vector<DWQB_Line*>& at = g_work.at;
    at.clear();
    for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
        if (l->node_a == node || l->node_e == node) at.push_back(l);
    const size_t k = at.size();
    if (k < 2) return;
    std::vector<double>& dir = g_work.dir;
    std::vector<size_t>& order = g_work.order;
    dir.resize(k);
    order.resize(k);
    for (size_t j = 0; j < k; ++j) {
        dir[j] = Leaving_Direction(at[j], node);
        order[j] = j;
    }
    // Ascending directions, equal ones in list order (a stable insertion sort).
    for (size_t j = 1; j < k; ++j)
        for (size_t i = j; i > 0 && dir[order[i]] < dir[order[i - 1]]; --i)
            std::swap(order[i], order[i - 1]);
    for (size_t j = 0; j < k; ++j) {
        DWQB_Line* l = at[order[j]];
        DWQB_Line* prev = at[order[(j + k - 1) % k]];
        DWQB_Line* next = at[order[(j + 1) % k]];
        bool       hit = false;
        if (l->node_a == node) {
            l->a_next = next;
            l->a_prev = prev;
            hit = true;
        }
        if (l->node_e == node) {
            l->e_next = next;
            l->e_prev = prev;
            hit = true;
        }
        if (!hit)
            DWQB_Message("Fehler in _Winged_Edge_Structure: node %d, line %d\n", node->number,
                         l->number);
    }
}

void Find_Parts() {
    std::vector<const DWQB_Node*>& nodes = g_work.nodes;
    auto                           holds = [&](const DWQB_Node* n) {
        return n && std::binary_search(nodes.begin(), nodes.end(), n, std::less<>());
    };
    auto add = [&](const DWQB_Node* n) {
        if (!n) return;
        const auto at = std::lower_bound(nodes.begin(), nodes.end(), n, std::less<>());
        if (at == nodes.end() || *at != n) nodes.insert(at, n);
    };
    auto shares = [&](const DWQB_Line* q) { return holds(q->node_a) || holds(q->node_e); };
    auto join = [&](DWQB_Line* q, DWQB_Line* head) {
        q->part_head = head;
        add(q->node_a);
        add(q->node_e);
    };
    for (DWQB_Line* head = DWQB_Get_Model()->first_line; head; head = head->next) {
        if (head->part_head) continue;
        ++g_counts.n_parts;
        nodes.clear();
        join(head, head);
        for (bool added = true; added;) {
            added = false;
            for (DWQB_Line* q = head->next; q; q = q->next) {
                if (q->part_head || !shares(q)) continue;
                join(q, head);
                added = true;
            }
        }
    }
}

// Signed area term of the centre line from A to E (through its arc chords):
// sum over its chords of (y1 z2 - y2 z1) / 2.
double Centre_Line_Area_Term(const DWQB_Line* p) {
    const DWQB_Line_Geometry& g = p->geom;
    const int                 m = g.steps < 1 ? 1 : g.steps;
    double                    h = 0.0, y1 = g.y_a, z1 = g.z_a;
    for (int i = 1; i <= m; ++i) {
        double y2 = g.y_e, z2 = g.z_e;
        if (i < m) DWQB_Geometry_Point(-1.0 + 2.0 * i / m, 0.0, &g, &y2, &z2);
        h += (y1 * z2 - y2 * z1) / 2.0;
        y1 = y2;
        z1 = z2;
    }
    return h;
}

} // namespace

const DWQB_Topology_Counts& DWQB_Last_Topology() {
    return g_counts;
}

DWQB_Line* _Winged_Edge_Outline(DWQB_Line* start, int w0) {
    if (!start) return nullptr;
    DWQB_Line* p = start;
    int        w = w0;
    double     s = 0.0;
    int        n = 0;
    for (;;) {
        // 1. Stamp the side; a side met twice means the links are inconsistent.
        const bool left = (w & kDWQB_Side_Left) != 0;
        DWQB_Line* other_cell;
        int        other_word;
        if (left) {
            if (p->left_cell) break;
            p->left_side = w;
            p->left_cell = start;
            other_cell = p->right_cell;
            other_word = p->right_side;
        } else if (w & kDWQB_Side_Right) {
            if (p->right_cell) break;
            p->right_side = w;
            p->right_cell = start;
            other_cell = p->left_cell;
            other_word = p->left_side;
        } else {
            break;
        }
        if (other_cell == start && (other_word & kDWQB_Side_Started) == (w & kDWQB_Side_Started))
            --n;
        else
            ++n;

        // 2. Enclosed area, positive for a face traced anticlockwise.
        double h = Centre_Line_Area_Term(p);
        s += left ? h : -h;

        // 3. Turn into the next line side at the arrival node.
        const bool clockwise = left ? (w & kDWQB_Side_Sense_8) : (w & kDWQB_Side_Sense_4);
        DWQB_Node* arrival = left ? p->node_e : p->node_a;
        DWQB_Line* q = clockwise ? (left ? p->e_prev : p->a_prev) : (left ? p->e_next : p->a_next);
        int        side;
        if (!q) {
            q = p; // a free end: round it onto the other side
            side = left ? kDWQB_Side_Right : kDWQB_Side_Left;
        } else if (q->node_e == arrival) {
            side = kDWQB_Side_Right;
        } else if (q->node_a == arrival) {
            side = kDWQB_Side_Left;
        } else {
            DWQB_Message("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", p->number,
                         static_cast<unsigned>(w));
            break;
        }
        int sense;
        if (clockwise)
            sense = side == kDWQB_Side_Left ? kDWQB_Side_Sense_8 : kDWQB_Side_Sense_4;
        else
            sense = side == kDWQB_Side_Left ? kDWQB_Side_Sense_4 : kDWQB_Side_Sense_8;
        w = (w & ~0xF) | side | sense;
        p = q;

        // 4. Back on the start side: the face is closed.
        if (p == start && w == w0) {
            int  mark = (n == 0 || s < 0.0) ? kDWQB_Side_Outer : kDWQB_Side_Cell;
            int& word = (w0 & kDWQB_Side_From_L) ? start->left_side : start->right_side;
            word |= mark;
            return start;
        }
    }
    DWQB_Message("Fehler in _Winged_Edge_Outline: line %d\n", start->number);
    return nullptr;
}

namespace {

void Build_Structure() {
    DWQB_Model* m = DWQB_Get_Model();
    g_counts = DWQB_Topology_Counts{};
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        l->left_side = l->right_side = 0;
        l->a_next = l->a_prev = l->e_prev = l->e_next = nullptr;
        l->left_cell = l->right_cell = nullptr;
        l->part_head = nullptr;
        ++g_counts.n_lines;
    }

    // Links around every node.
    for (DWQB_Node* n = m->first_node; n; n = n->next) {
        ++g_counts.n_nodes;
        if (n->line_count >= 2 && m->first_line) Link_Around(n);
    }

    if (m->first_line) {
        Find_Parts();

        // Faces: every side not yet covered starts a walk.
        for (DWQB_Line* l = m->first_line; l; l = l->next) {
            if (!l->left_cell) {
                _Winged_Edge_Outline(l, kStart_Left);
                if (l->left_side & kDWQB_Side_Cell) ++g_counts.n_cells;
            }
            if (!l->right_cell) {
                _Winged_Edge_Outline(l, kStart_Right);
                if (l->right_side & kDWQB_Side_Cell) ++g_counts.n_cells;
            }
        }

        // Every side takes the mark of its face's start side.
        for (DWQB_Line* l = m->first_line; l; l = l->next) {
            for (int right = 1; right >= 0; --right) {
                DWQB_Line* cell = right ? l->right_cell : l->left_cell;
                int&       word = right ? l->right_side : l->left_side;
                if (!cell) {
                    DWQB_Message(right
                                     ? "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n"
                                     : "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n",
                                 l->number);
                    continue;
                }
                int from = 0;
                if (word & kDWQB_Side_From_L)
                    from = cell->left_side;
                else if (word & kDWQB_Side_From_R)
                    from = cell->right_side;
                word = (word & ~kFace_Marks) | (from & kFace_Marks);
            }
        }
    }

    const DWQB_Topology_Counts& c = g_counts;
    int                         euler = c.n_nodes + c.n_cells - c.n_lines - c.n_parts;
    if (euler != 0)
        DWQB_Message("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d "
                     "- %d = %d != 0\n",
                     c.n_nodes, c.n_cells, c.n_lines, c.n_parts, euler);
}

} // namespace

void _Winged_Edge_Structure() {
    try {
        Build_Structure();
    } catch (const std::bad_alloc&) {
        DWQB_Message("_Winged_Edge_Structure: Speicherfehler !!!\n");
    }
}
