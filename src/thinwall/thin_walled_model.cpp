#include "thinwall/thin_walled_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <new>
#include <vector>

#include "base/alloc.h"
#include "base/linked_list.h"
#include "thinwall/result_buffer.h"

namespace {

DWQB_Model g_model;

// The geometry of the arc edge asked for last.
struct Arc_Cache {
    bool               set = false;
    double             key[5]; // end points and rise
    DWQB_Line_Geometry g;
};

// What the points of an arc edge depend on, as bit patterns: the edge's
// parameter ranges on its owner and the owner's geometry, or without an owner
// the edge's end points and rise; and its step count.
struct Arc_Key {
    double   v[14];
    int      steps;
    unsigned owned;
    bool     operator==(const Arc_Key& o) const {
            return steps == o.steps && owned == o.owned && std::memcmp(v, o.v, sizeof v) == 0;
    }
};

Arc_Key Key_Of(const DWQB_Outline_Edge& e) {
    Arc_Key k;
    std::memset(&k, 0, sizeof k);
    k.steps = e.steps;
    if (e.owner) {
        const DWQB_Line_Geometry& g = e.owner->geom;
        const double              v[14] = {e.s_from,     e.s_to,
                                           e.u_from,     e.u_to,
                                           g.radius,     g.half_t,
                                           g.half_slope, g.half_length,
                                           g.theta,      g.y_m,
                                           g.z_m,        g.cos_a,
                                           g.sin_a,      static_cast<double>(g.steps)};
        std::memcpy(k.v, v, sizeof v);
        k.owned = 1;
    } else {
        const double v[5] = {e.y0, e.z0, e.y1, e.z1, e.rise};
        std::memcpy(k.v, v, sizeof v);
    }
    return k;
}

// The kept points of one arc edge.
struct Arc_Points {
    const DWQB_Outline_Edge* edge = nullptr;
    Arc_Key                  key{};
    std::vector<double>      y, z;
    double                   length = 0.0;
};

// The points of DWQB_For_Edge_Chords and the lengths of DWQB_Edge_Length.
void Compute_Arc_Points(const DWQB_Outline_Edge& e, Arc_Points& a) {
    const int m = DWQB_Edge_Chords(e);
    a.y.resize(static_cast<size_t>(m) + 1);
    a.z.resize(static_cast<size_t>(m) + 1);
    DWQB_Line_Point(-1.0, &e, &a.y[0], &a.z[0]);
    double len = 0.0;
    for (int k = 1; k <= m; ++k) {
        DWQB_Line_Point(k == m ? 1.0 : -1.0 + 2.0 * k / m, &e, &a.y[k], &a.z[k]);
        len += std::hypot(a.y[k] - a.y[k - 1], a.z[k] - a.z[k - 1]);
    }
    a.length = len;
}

// Kept points by edge address: an open-addressed table of entries of the
// current generation; a new generation frees every slot at once. The entries
// stay where they are while the table grows.
struct Arc_Point_Store {
    struct Slot {
        uint64_t generation = 0;
        size_t   entry = 0;
    };
    std::vector<Slot>      slots;
    std::deque<Arc_Points> entries; // the first `used` belong to the current generation
    size_t                 used = 0;
    uint64_t               generation = 1;

    size_t Home(const DWQB_Outline_Edge* e) const {
        const uint64_t h = (reinterpret_cast<uintptr_t>(e) >> 3) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 20) & (slots.size() - 1);
    }
    // The slot of the edge, or the free slot where it goes.
    Slot& Find(const DWQB_Outline_Edge* e) {
        for (size_t i = Home(e);; i = (i + 1) & (slots.size() - 1)) {
            Slot& s = slots[i];
            if (s.generation != generation || entries[s.entry].edge == e) return s;
        }
    }
    void Grow() {
        std::vector<Slot> old(std::max<size_t>(64, 2 * slots.size()));
        slots.swap(old);
        for (size_t k = 0; k < used; ++k) Find(entries[k].edge) = Slot{generation, k};
    }
};
Arc_Point_Store g_arc_points;

// A zeroed record from the free list, else a new one; null when memory runs out.
template <class Record> Record* Take_Zeroed(Record*& free_list) {
    Record* r = free_list;
    if (r) {
        free_list = r->next;
    } else {
        r = static_cast<Record*>(MEM_MALLOC(sizeof(Record)));
        if (!r) return nullptr;
    }
    std::memset(r, 0, sizeof *r);
    return r;
}

DWQB_Node* Take_Node() {
    return Take_Zeroed(g_model.free_nodes);
}

DWQB_Line* Take_Line() {
    DWQB_Line* l = Take_Zeroed(g_model.free_lines);
    if (!l) return nullptr;
    for (auto& e : l->edge) e.flags = kDWQB_Edge_Invalid;
    return l;
}

// Geometry from the line's nodes, its rise and the thicknesses.
void Set_Line_Geometry(DWQB_Line* l, double rise, double t_a, double t_e) {
    DWQB_Geometry_Set(l->node_a->y, l->node_a->z, l->node_e->y, l->node_e->z, rise, t_a, t_e,
                      kDWQB_Geometry_Tolerance, &l->geom);
}

} // namespace

DWQB_Model* DWQB_Get_Model() {
    return &g_model;
}

DWQB_Node* DWQB_Add_Node(int number, double y, double z) {
    DWQB_Node* n = Take_Node();
    if (!n) {
        g_model.status = kDWQB_Status_Missing_Node;
        return nullptr;
    }
    n->number = number;
    n->y = y;
    n->z = z;
    List_Append(n, g_model.first_node, g_model.last_node);
    return n;
}

DWQB_Line* DWQB_Add_Line(int number, int type, int node_a, int node_e, const DWQB_Line_Data* data) {
    DWQB_Line* l = Take_Line();
    if (!l) {
        g_model.status = kDWQB_Status_Missing_Node;
        return nullptr;
    }
    List_Append(l, g_model.first_line, g_model.last_line);

    DWQB_Line_Data d{};
    if (data) d = *data;
    l->number = number;
    l->type = type;
    l->t_a = d.t_a;
    l->t_e = d.t_e;
    l->angle_a = d.angle_a;
    l->angle_e = d.angle_e;
    l->r_al = d.r_al;
    l->r_ar = d.r_ar;
    l->r_el = d.r_el;
    l->r_er = d.r_er;
    l->t_mean = (d.t_a + d.t_e) / 2.0;

    // One pass over all nodes: with duplicate numbers the last node wins and
    // every duplicate's count grows.
    for (DWQB_Node* n = g_model.first_node; n; n = n->next) {
        if (n->number == node_a) {
            l->node_a = n;
            ++n->line_count;
        }
        if (n->number == node_e) {
            l->node_e = n;
            ++n->line_count;
        }
    }
    if (!l->node_a || !l->node_e) {
        g_model.status = kDWQB_Status_Missing_Node;
        return l;
    }
    Set_Line_Geometry(l, d.rise, d.t_a, d.t_e);
    return l;
}

DWQB_Line* DWQB_Add_Line_Constant_T(int number, int node_a, int node_e, double t) {
    DWQB_Line_Data d{};
    d.t_a = t;
    d.t_e = t;
    return DWQB_Add_Line(number, 0, node_a, node_e, &d);
}

int DWQB_Get_Nodes(int numbers[], double y[], double z[], int capacity) {
    if (!numbers || !y || !z) return -1;
    int i = 0;
    for (DWQB_Node* n = g_model.first_node; n; n = n->next, ++i) {
        if (i >= capacity) return -1;
        numbers[i] = n->number;
        y[i] = n->y;
        z[i] = n->z;
    }
    return i;
}

int DWQB_Get_Lines(int numbers[], int types[], int node_a[], int node_e[], DWQB_Line_Data data[],
                   int capacity) {
    if (!numbers || !types || !node_a || !node_e || !data) return -1;
    int i = 0;
    for (DWQB_Line* l = g_model.first_line; l; l = l->next, ++i) {
        // A line without a node cannot be named again; a rebuild from a partial
        // copy would describe another section.
        if (i >= capacity || !l->node_a || !l->node_e) return -1;
        numbers[i] = l->number;
        types[i] = l->type;
        node_a[i] = l->node_a->number;
        node_e[i] = l->node_e->number;
        DWQB_Line_Data d = {};
        d.t_a = l->t_a;
        d.t_e = l->t_e;
        d.rise = l->geom.rise;
        d.angle_a = l->angle_a;
        d.angle_e = l->angle_e;
        d.r_al = l->r_al;
        d.r_ar = l->r_ar;
        d.r_el = l->r_el;
        d.r_er = l->r_er;
        data[i] = d;
    }
    return i;
}

void DWQB_Reset_Model() {
    g_model.status = 0;
    if (g_model.first_line) {
        g_model.last_line->next = g_model.free_lines;
        g_model.free_lines = g_model.first_line;
    }
    if (g_model.first_node) {
        g_model.last_node->next = g_model.free_nodes;
        g_model.free_nodes = g_model.first_node;
    }
    g_model.first_line = g_model.last_line = nullptr;
    g_model.first_node = g_model.last_node = nullptr;
    g_model.hit_line = nullptr;
    g_model.hit_number = 0;
    DWQB_Forget_Result_Tree(); // its records name lines that are free again
    DWQB_Forget_Edge_Points();

    DWQB_Outline_Masks& m = g_model.masks;
    for (int i = 0; i < 2; ++i) {
        if (m.mask[i] && m.release) m.release(m.mask[i]);
        m.mask[i] = nullptr;
        m.failed[i] = 0;
    }

    DWQB_Callbacks& cb = g_model.callbacks;
    if (cb.problem && cb.ops && cb.ops->destroy) cb.ops->destroy(cb.problem, cb.ops->user);
    cb.problem = nullptr;
    cb.creating = 0;
}

int DWQB_Move_Model(const DWQB_Transform* t) {
    if (!t) return 0;
    double c = std::cos(t->angle), s = std::sin(t->angle);
    for (DWQB_Node* n = g_model.first_node; n; n = n->next) {
        double y = n->y + t->dy, z = n->z + t->dz;
        n->y = c * y - s * z;
        n->z = s * y + c * z;
    }
    for (DWQB_Line* l = g_model.first_line; l; l = l->next) {
        if (!l->node_a || !l->node_e) continue;
        const DWQB_Line_Geometry& g = l->geom;
        Set_Line_Geometry(l, g.rise, 2.0 * (g.half_t - g.half_slope),
                          2.0 * (g.half_t + g.half_slope));
    }
    return 1;
}

DWQB_Line* DWQB_Find_Line(int number) {
    if (g_model.hit_line && g_model.hit_number == number) return g_model.hit_line;
    for (DWQB_Line* l = g_model.first_line; l; l = l->next) {
        if (l->number == number) {
            g_model.hit_line = l;
            g_model.hit_number = number;
            return l;
        }
    }
    return nullptr;
}

DWQB_Outline_Edge* DWQB_Get_Line_Result(int number) {
    DWQB_Line* l = DWQB_Find_Line(number);
    return l ? &l->edge[0] : nullptr;
}

int DWQB_Get_Line_Values(int number, double* first, double* second) {
    for (DWQB_Line* l = g_model.first_line; l; l = l->next) {
        if (l->number != number) continue;
        if (first) *first = l->omega_a;
        if (second) *second = l->omega_e;
        return 1;
    }
    return 0;
}

void DWQB_Line_Point(double s, const DWQB_Outline_Edge* edge, double* y, double* z) {
    double py = 0.0, pz = 0.0;
    if (edge) {
        if (!(edge->flags & kDWQB_Edge_Arc)) {
            py = ((edge->y0 + edge->y1) + s * (edge->y1 - edge->y0)) / 2.0;
            pz = ((edge->z0 + edge->z1) + s * (edge->z1 - edge->z0)) / 2.0;
        } else if (edge->owner) {
            double sl = ((edge->s_from + edge->s_to) + s * (edge->s_to - edge->s_from)) / 2.0;
            double ul = ((edge->u_from + edge->u_to) + s * (edge->u_to - edge->u_from)) / 2.0;
            DWQB_Geometry_Point(sl, ul, &edge->owner->geom, &py, &pz);
        } else {
            // The arc through the edge's own end points and rise; u = 0 on it
            // gives phi = s theta, or s L/2 when it is straight. The walks along
            // an edge ask for many points of it in a row: its geometry is kept.
            static Arc_Cache cache;
            const double     key[5] = {edge->y0, edge->z0, edge->y1, edge->z1, edge->rise};
            if (!cache.set || std::memcmp(cache.key, key, sizeof key) != 0) {
                DWQB_Geometry_Set(edge->y0, edge->z0, edge->y1, edge->z1, edge->rise, 0.0, 0.0,
                                  kDWQB_Geometry_Tolerance, &cache.g);
                std::memcpy(cache.key, key, sizeof key);
                cache.set = true;
            }
            DWQB_Geometry_Point(s, 0.0, &cache.g, &py, &pz);
        }
    }
    if (y) *y = py;
    if (z) *z = pz;
}

int DWQB_Edge_Chords(const DWQB_Outline_Edge& edge) {
    if (!(edge.flags & kDWQB_Edge_Arc)) return 1;
    int m = 2 * edge.steps;
    return m < 1 ? 1 : m;
}

DWQB_Edge_Points DWQB_Arc_Edge_Points(const DWQB_Outline_Edge& edge) {
    Arc_Point_Store& st = g_arc_points;
    try {
        if (2 * (st.used + 1) > st.slots.size()) st.Grow();
        Arc_Point_Store::Slot& slot = st.Find(&edge);
        const Arc_Key          key = Key_Of(edge);
        const bool             kept = slot.generation == st.generation;
        if (!kept && st.used == st.entries.size()) st.entries.emplace_back();
        Arc_Points& a = st.entries[kept ? slot.entry : st.used];
        if (!kept || !(a.key == key)) {
            // No key matches while the points are being computed: an entry
            // left by a failed computation is computed again.
            a.edge = &edge;
            a.key.owned = 2;
            Compute_Arc_Points(edge, a);
            a.key = key;
            if (!kept) slot = Arc_Point_Store::Slot{st.generation, st.used++};
        }
        return DWQB_Edge_Points{a.y.data(), a.z.data(), static_cast<int>(a.y.size()), a.length};
    } catch (const std::bad_alloc&) {
        return DWQB_Edge_Points{nullptr, nullptr, 0, 0.0};
    }
}

void DWQB_Forget_Edge_Points() {
    ++g_arc_points.generation;
    g_arc_points.used = 0;
}

double DWQB_Edge_Length(const DWQB_Outline_Edge& e) {
    if (!(e.flags & kDWQB_Edge_Arc)) return std::hypot(e.y1 - e.y0, e.z1 - e.z0);
    const DWQB_Edge_Points p = DWQB_Arc_Edge_Points(e);
    if (p.count > 0) return p.length;
    double len = 0.0;
    DWQB_For_Edge_Chords(e, [&len](double y0, double z0, double y1, double z1) {
        len += std::hypot(y1 - y0, z1 - z0);
    });
    return len;
}
