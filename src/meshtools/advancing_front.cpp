#include "meshtools/advancing_front.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "meshtools/size_field.h"
#include "views/screen_utils.h"

namespace {

// Conflict nodes of one edge at the most.
constexpr int kMax_Conflicts = 200;

// The frame of the edge p -> q being processed, in single precision as the
// front computes.
struct Edge_Frame {
    PLYNOD* p;
    PLYNOD* q;
    PLYNOD* r; // q's successor
    PLYNOD* o; // p's predecessor
    float   L;
    float   tx, ty; // unit direction p -> q
    float   nx, ny; // its left normal
    float   s;      // local size at p
    float   Nx, Ny; // ideal point
    float   Ex, Ey; // extended point N'
    float   fx, fy; // unit direction of the forward leg q -> r
    float   fnx, fny;
    float   bx, by; // unit direction of the backward leg o -> p
    float   bnx, bny;
    bool    convex_q; // the front turns left at q
    bool    convex_p; // and at p
    PLYNOD* knopt;    // the chosen front node, or none
    int     chosen;   // its node number, -1 while none
};

struct Conflict_Table {
    PLYNOD* entry[kMax_Conflicts];
    int     count;
};

float Dot(float ax, float ay, float bx, float by) {
    return ax * bx + ay * by;
}

double Quality_With(const Edge_Frame& e, const PLYNOD* c) {
    return Triangle_Quality(e.p->x, e.p->y, e.q->x, e.q->y, c->x, c->y);
}

void Choose(Edge_Frame& e, PLYNOD* k) {
    e.knopt = k;
    e.chosen = k->node_number;
    e.Nx = e.Ex = k->x;
    e.Ny = e.Ey = k->y;
}

// The trace of the front's choices, at log level above 1.
bool Tracing() {
    return Mesh_State().log_level > 1;
}

// "<label>%p -> %d": a front node and its node number (-1 for none).
void Trace_Node(const char* label, const PLYNOD* n) {
    if (!Tracing()) return;
    Mesh_Message("%s%p -> %d\n", label, static_cast<const void*>(n),
                 n != nullptr ? n->node_number : -1);
}

// The ring from start along ply_next, one "%p -> %d" line a node; a ring
// that does not come back ends after as many nodes as the front holds.
void Trace_Ring(const PLYNOD* start) {
    if (!Tracing()) return;
    int limit = 0;
    for (const PLYNOD* p = Mesh_State().front_head; p != nullptr; p = p->next) ++limit;
    const PLYNOD* p = start;
    for (int i = 0; p != nullptr && i < limit; ++i) {
        Trace_Node("", p);
        p = p->ply_next;
        if (p == start) break;
    }
}

void Trace_Knopt(const Edge_Frame& e, const char* step) {
    if (!Tracing()) return;
    if (e.knopt != nullptr)
        Mesh_Message("opti. Kno: %p -> %d nach %s \n", static_cast<void*>(e.knopt), e.chosen, step);
    else
        Mesh_Message("kein opti. Knoten nach %s \n", step);
}

// The edge frame; false when an edge or a leg has no length or the size
// field gives no usable size (the error flag is then set).
bool Make_Frame(Edge_Frame& e, PLYNOD* p) {
    Mesh_Generator_State& s = Mesh_State();
    e.p = p;
    e.q = p->ply_next;
    e.r = e.q->ply_next;
    e.o = p->ply_prev;
    e.knopt = nullptr;
    e.chosen = -1;
    const float dx = e.q->x - p->x, dy = e.q->y - p->y;
    e.L = std::sqrt(dx * dx + dy * dy);
    const float fx = e.r->x - e.q->x, fy = e.r->y - e.q->y;
    const float lf = std::sqrt(fx * fx + fy * fy);
    const float bx = p->x - e.o->x, by = p->y - e.o->y;
    const float lb = std::sqrt(bx * bx + by * by);
    e.s = static_cast<float>(Size_At(p->area != nullptr ? p->area->size : nullptr, p->x, p->y));
    if (!(e.L > 0.0f) || !(lf > 0.0f) || !(lb > 0.0f) || !std::isfinite(e.L) ||
        !std::isfinite(lf) || !std::isfinite(lb)) {
        Mesh_Message("Mesh_Advance_Front: Frontkante %d -> %d ohne Länge\n", p->node_number,
                     e.q->node_number);
        s.error = 1;
        return false;
    }
    if (!(e.s > 0.0f) || !std::isfinite(e.s)) {
        Mesh_Message("Mesh_Advance_Front: Elementgröße bei Knoten %d unbrauchbar\n",
                     p->node_number);
        s.error = 1;
        s.refused = 1;
        return false;
    }
    e.tx = dx / e.L;
    e.ty = dy / e.L;
    e.nx = -e.ty;
    e.ny = e.tx;
    const float h = 0.866f * e.s;
    e.Nx = p->x + e.L / 2.0f * e.tx + h * e.nx;
    e.Ny = p->y + e.L / 2.0f * e.ty + h * e.ny;
    e.Ex = p->x + e.L / 2.0f * e.tx + 1.2f * h * e.nx;
    e.Ey = p->y + e.L / 2.0f * e.ty + 1.2f * h * e.ny;
    e.fx = fx / lf;
    e.fy = fy / lf;
    e.fnx = -e.fy;
    e.fny = e.fx;
    e.bx = bx / lb;
    e.by = by / lb;
    e.bnx = -e.by;
    e.bny = e.bx;
    e.convex_q = Dot(e.nx, e.ny, e.fx, e.fy) > 0.0f;
    e.convex_p = Dot(e.bnx, e.bny, e.tx, e.ty) > 0.0f;
    return true;
}

// Closes a sharp corner at q or at p with the neighbour beyond it.
void Control_Near_Nodes(Edge_Frame& e) {
    const float B = e.L / e.s;
    const float theta = B < 0.5f ? 0.5f : (B > 1.5f ? -0.5f : 1.0f - B);
    const float Dq = Dot(e.tx, e.ty, e.fx, e.fy);
    const float Dp = Dot(e.tx, e.ty, e.bx, e.by);
    const float nf = Dot(e.nx, e.ny, e.fx, e.fy);
    const float bt = Dot(e.bnx, e.bny, e.tx, e.ty);
    if (Mesh_State().log_level > 1) {
        Mesh_Message("nul,hf1,hf2: %f %f %f\n", 1.0f - B, nf, Dq);
        Mesh_Message("nul,hp1,hp2: %f %f %f\n", theta, bt, Dp);
    }
    PLYNOD* k = nullptr;
    if (theta > Dq && nf > 0.01f) k = e.r;
    if (theta > Dp && bt > 0.01f) {
        if (!(k != nullptr && Dp >= Dq)) k = e.o;
    }
    if (k == nullptr) {
        // A ring of four: the better of the two triangles, r on a tie.
        if (e.r->ply_next != e.o) return;
        k = Quality_With(e, e.o) > Quality_With(e, e.r) ? e.o : e.r;
    }
    if (k == e.o && e.convex_q) {
        const bool conflict = Dot(e.o->x - e.q->x, e.o->y - e.q->y, e.fnx, e.fny) <= 0.0f;
        if (conflict) k = e.r;
        if (Tracing())
            Mesh_Message(conflict ? "Konflikt mit Vorwärtsschenkel - geswitcht\n"
                                  : "kein Konflikt mit Vorwärtsschenkel\n");
    } else if (k == e.r && e.convex_p) {
        const bool conflict = Dot(e.r->x - e.p->x, e.r->y - e.p->y, e.bnx, e.bny) <= 0.0f;
        if (conflict) k = e.o;
        if (Tracing())
            Mesh_Message(conflict ? "Konflikt mit Rückwärtsschenkel - geswitcht\n"
                                  : "kein Konflikt mit Rückwärtsschenkel\n");
    }
    Choose(e, k);
}

// Whether w is met walking the ring from `from` up to (not including) `to`.
bool Met_Between(const PLYNOD* from, const PLYNOD* to, const PLYNOD* w) {
    const PLYNOD* c = from;
    for (;;) {
        if (c == nullptr || c == to) return false;
        if (c == w) return true;
        c = c->ply_next;
        if (c == from) return false;
    }
}

// The front nodes near N on the unmeshed side; snaps to the nearest when it
// is closer than 0.3 s.
void Search_Optimal_Node(Edge_Frame& e, Conflict_Table& t) {
    const Mesh_Generator_State& s = Mesh_State();
    int                         col = 0, row = 0;
    Front_Grid_Cell(e.Nx, e.Ny, &col, &row);
    t.count = 0;
    const int excluded[4] = {e.p->node_number, e.q->node_number, e.r->node_number,
                             e.o->node_number};
    for (PLYNOD* c = s.front_head; c != nullptr && t.count < kMax_Conflicts; c = c->next) {
        if (c->ply_next == nullptr) continue;
        if (std::abs(c->column - col) > 1 || std::abs(c->row - row) > 1) continue;
        if (std::find(std::begin(excluded), std::end(excluded), c->node_number) !=
            std::end(excluded))
            continue;
        if (!(Dot(e.nx, e.ny, c->x - e.p->x, c->y - e.p->y) > 0.0f)) continue;
        if (e.convex_p && !(Dot(e.bnx, e.bny, c->x - e.p->x, c->y - e.p->y) > 0.0f)) continue;
        if (e.convex_q && !(Dot(e.fnx, e.fny, c->x - e.q->x, c->y - e.q->y) > 0.0f)) continue;
        const float dx = c->x - e.Nx, dy = c->y - e.Ny;
        if (!(std::sqrt(dx * dx + dy * dy) <= 2.5f * e.s)) continue;
        t.entry[t.count++] = c;
    }
    // A node standing twice: keep the PLYNOD on this ring's way from q to p.
    bool dropped[kMax_Conflicts] = {};
    for (int i = 0; i < t.count; ++i) {
        if (dropped[i]) continue;
        for (int j = i + 1; j < t.count; ++j) {
            if (dropped[j] || t.entry[j]->node_number != t.entry[i]->node_number) continue;
            if (Met_Between(e.q, e.p, t.entry[i])) {
                dropped[j] = true;
            } else if (Met_Between(e.q, e.p, t.entry[j])) {
                dropped[i] = true;
                break;
            }
        }
    }
    int kept = 0;
    for (int i = 0; i < t.count; ++i)
        if (!dropped[i]) t.entry[kept++] = t.entry[i];
    t.count = kept;
    if (s.log_level > 1) {
        Mesh_Message("%d Konfliktknoten gefunden\n", t.count);
        Mesh_Message("C:  ");
        for (int i = 0; i < t.count; ++i) Mesh_Message(" %d", t.entry[i]->node_number);
        Mesh_Message("\n");
    }
    if (e.knopt != nullptr || t.count == 0) return;
    PLYNOD* nearest = nullptr;
    float   best = 0.0f;
    for (int i = 0; i < t.count; ++i) {
        const float dx = t.entry[i]->x - e.Nx, dy = t.entry[i]->y - e.Ny;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (nearest == nullptr || d < best) {
            nearest = t.entry[i];
            best = d;
        }
    }
    if (best < 0.3f * e.s) Choose(e, nearest);
}

// The first entry of the table with the node number, or none.
PLYNOD* First_With(const Conflict_Table& t, int number) {
    for (int i = 0; i < t.count; ++i)
        if (t.entry[i]->node_number == number) return t.entry[i];
    return nullptr;
}

// The triangle p, q, N' must neither contain a front node nor be cut by a
// front edge; each finding makes that node the third corner and starts the
// tests again. False (the error flag set) when they do not settle.
bool Test_Conflicts(Edge_Frame& e, const Conflict_Table& t) {
    if (t.count == 0) return true;
    // Every restart changes the chosen node; far more than the table's
    // entries means two nodes keep taking each other's place.
    const int limit = 4 * t.count + 4;
    for (int round = 0; round < limit; ++round) {
        bool changed = false;
        if (Tracing()) Mesh_Message("CHECK: Knoten im Dreieck\n");
        for (int i = 0; i < t.count && !changed; ++i) {
            PLYNOD* c = t.entry[i];
            if (c->node_number == e.chosen) continue;
            if (Left_Hand_Node(e.q->x, e.q->y, e.Ex, e.Ey, c->x, c->y, e.s) &&
                Left_Hand_Node(e.Ex, e.Ey, e.p->x, e.p->y, c->x, c->y, e.s)) {
                Choose(e, c);
                Trace_Node("Knoten im Dreieck: KNOPT= ", e.knopt);
                changed = true;
            }
        }
        if (changed) continue;
        if (Tracing()) Mesh_Message("CHECK: Dreieck wird geschnitten\n");
        for (int i = 0; i < t.count && !changed; ++i) {
            PLYNOD* c = t.entry[i];
            if (c->node_number == e.chosen) continue;
            PLYNOD* other = nullptr;
            if (c->ply_next != nullptr && c->ply_next->node_number != e.chosen &&
                Segments_Cross(c, e.q->x, e.q->y, e.Ex, e.Ey))
                other = c->ply_next;
            else if (c->ply_prev != nullptr && c->ply_prev->node_number != e.chosen &&
                     Segments_Cross(c->ply_prev, e.q->x, e.q->y, e.Ex, e.Ey))
                other = c->ply_prev;
            if (other == nullptr) continue;
            const bool backward = other == c->ply_prev;
            if (backward) {
                Trace_Node("Dreieckschnitt(p)= KNOPT             = ", e.knopt);
                Trace_Node("Dreieckschnitt(p)= CONFLICT[i]       = ", c);
                Trace_Node("Dreieckschnitt(p)= CONFLICT[i]->ply_prev = ", c->ply_prev);
            }
            PLYNOD* a = First_With(t, c->node_number);
            PLYNOD* b = First_With(t, other->node_number);
            PLYNOD* k = a;
            if (b != nullptr && !(Quality_With(e, a) > Quality_With(e, b))) k = b;
            Choose(e, k);
            Trace_Node(backward ? "Dreieckschnitt(p): KNOPT= " : "Dreieckschnitt(f): KNOPT= ",
                       e.knopt);
            changed = true;
        }
        if (!changed) return true;
    }
    Mesh_Message("Mesh_Advance_Front: Konflikte an der Kante %d -> %d nicht lösbar\n",
                 e.p->node_number, e.q->node_number);
    Mesh_State().error = 1;
    return false;
}

// A second PLYNOD for the node of k (no new node, no node number consumed).
PLYNOD* Copy_Front_Node(const PLYNOD* k) {
    PLYNOD* k2 = Front_Append_Node();
    k2->node_number = k->node_number;
    k2->x = k->x;
    k2->y = k->y;
    k2->column = k->column;
    k2->row = k->row;
    k2->node = k->node;
    k2->corner = k->corner;
    k2->line = k->line;
    k2->area = k->area;
    return k2;
}

void Leave_Front(PLYNOD* p) {
    p->ply_next = nullptr;
    p->ply_prev = nullptr;
}

// Moves the front over the triangle p, q, X and makes the element.
void Update_Front(Edge_Frame& e) {
    Mesh_Generator_State& s = Mesh_State();
    PLYNOD*               p = e.p;
    PLYNOD*               q = e.q;
    PLYNOD*               x = e.knopt;
    if (x == e.r) {
        p->ply_next = e.r;
        e.r->ply_prev = p;
        Leave_Front(q);
    } else if (x == e.o) {
        e.o->ply_next = q;
        q->ply_prev = e.o;
        Leave_Front(p);
    } else if (x != nullptr) {
        if (Tracing()) Mesh_Message("\nvor der Verbiegung\n");
        Trace_Node("KNOPT      : ", x);
        Trace_Node("KNOPT->ply_next: ", x->ply_next);
        Trace_Node("KNOPT->ply_prev: ", x->ply_prev);
        Trace_Node("knt        : ", p);
        Trace_Node("kp1        : ", q);
        // p -> K2 -> K's old successor, K -> q: the ring splits (or two rings join).
        PLYNOD* k2 = Copy_Front_Node(x);
        PLYNOD* kn = x->ply_next;
        p->ply_next = k2;
        k2->ply_prev = p;
        k2->ply_next = kn;
        kn->ply_prev = k2;
        x->ply_next = q;
        q->ply_prev = x;
        if (Tracing()) Mesh_Message("\nNew KNOPT- Front\n");
        Trace_Ring(x);
        if (Tracing()) Mesh_Message("\nNew NEU- Front\n");
        Trace_Ring(k2);
    } else {
        if (s.node_count >= s.max_nodes) {
            Mesh_Message("Mesh_Advance_Front: mehr als %d Knoten\n", s.max_nodes);
            s.error = 1;
            s.refused = 1;
            return;
        }
        x = Front_New_Node(nullptr, nullptr, p->area, e.Nx, e.Ny);
        p->ply_next = x;
        x->ply_prev = p;
        x->ply_next = q;
        q->ply_prev = x;
    }
    Mesh_New_Element(p->node, q->node, x->node, p->area);
}

void Process_Edge(PLYNOD* p) {
    Edge_Frame     e;
    Conflict_Table t;
    if (!Make_Frame(e, p)) return;
    if (Mesh_State().log_level > 1)
        Mesh_Message("\nKante: -> %d %d\n", p->node_number, e.q->node_number);
    Control_Near_Nodes(e);
    Trace_Knopt(e, "Control_Near_Nodes");
    Search_Optimal_Node(e, t);
    Trace_Knopt(e, "Search_Optimal_Node");
    if (!Test_Conflicts(e, t)) return;
    Trace_Knopt(e, "Test_Conflicts");
    Update_Front(e);
}

// Removes every PLYNOD that left the front.
void Release_Left_Nodes() {
    Mesh_Generator_State& s = Mesh_State();
    for (PLYNOD* p = s.front_head; p != nullptr;) {
        PLYNOD* next = p->next;
        if (p->ply_next == nullptr) Front_Remove_Node(p);
        p = next;
    }
}

} // namespace

double Triangle_Quality(double ax, double ay, double bx, double by, double cx, double cy) {
    const double area = 0.5 * ((bx - ax) * (cy - ay) - (cx - ax) * (by - ay));
    const double sum = (bx - ax) * (bx - ax) + (by - ay) * (by - ay) + (cx - bx) * (cx - bx) +
                       (cy - by) * (cy - by) + (ax - cx) * (ax - cx) + (ay - cy) * (ay - cy);
    if (!(sum > 0.0)) return 0.0;
    return std::fabs(area) / sum;
}

float Left_Hand_Distance(float x1, float y1, float x2, float y2, float x3, float y3) {
    const float l = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (!(l > 0.0f)) return 0.0f;
    return ((x3 - x1) * (y1 - y2) + (y3 - y1) * (x2 - x1)) / l;
}

bool Left_Hand_Node(float x1, float y1, float x2, float y2, float x3, float y3, float s) {
    const float h = Left_Hand_Distance(x1, y1, x2, y2, x3, y3);
    if (Mesh_State().log_level > 1) Mesh_Message("Left_Hand_Node: h=%f\n", h);
    return h >= -0.01f * s;
}

bool Segments_Cross(const PLYNOD* c, float x1, float y1, float x2, float y2) {
    if (c == nullptr || c->ply_next == nullptr) return false;
    const float ax = c->x, ay = c->y;
    const float dx1 = c->ply_next->x - ax, dy1 = c->ply_next->y - ay;
    const float dx2 = x2 - x1, dy2 = y2 - y1;
    const float denom = dx1 * dy2 - dy1 * dx2;
    if (denom == 0.0f) return false;
    const float wx = x1 - ax, wy = y1 - ay;
    const float u = (wx * dy2 - wy * dx2) / denom; // along c's edge
    const float v = (wx * dy1 - wy * dx1) / denom; // along 1 -> 2
    return u >= -0.01f && u <= 1.01f && v >= -0.01f && v <= 1.01f;
}

bool Front_Node_Far(float x, float y, const PLYNOD* p) {
    int col = 0, row = 0;
    Front_Grid_Cell(x, y, &col, &row);
    return std::abs(col - p->column) > 1 || std::abs(row - p->row) > 1;
}

void Mesh_Build_Grid() {
    Mesh_Generator_State& s = Mesh_State();
    const AREA*           area = s.current_area;
    double                hmax = 0.0;
    if (area != nullptr && area->size != nullptr)
        for (float v : area->size->matrix) hmax = std::max(hmax, static_cast<double>(v));
    // A cell count far beyond any front keeps the conversion in range.
    auto count = [hmax](double extent) {
        const double n = hmax > 0.0 ? 0.7 * extent / hmax : 0.0;
        if (!(n >= 1.0)) return 1;
        return n > 1e6 ? 1000000 : static_cast<int>(n);
    };
    s.grid_nx = count(s.xmax - s.xmin);
    s.grid_ny = count(s.ymax - s.ymin);
    s.grid_dx = static_cast<float>((s.xmax - s.xmin) / s.grid_nx);
    s.grid_dy = static_cast<float>((s.ymax - s.ymin) / s.grid_ny);
    if (s.log_level != 0) {
        Mesh_Message("%d Planquadrate in X-Richtung: dx = %f\n", s.grid_nx,
                     static_cast<double>(s.grid_dx));
        Mesh_Message("%d Planquadrate in Y-Richtung: dy = %f\n", s.grid_ny,
                     static_cast<double>(s.grid_dy));
    }
}

void Mesh_Advance_Front() {
    Mesh_Generator_State& s = Mesh_State();
    for (;;) {
        if (s.front_head == nullptr || s.error) return;
        bool processed = false;
        // PLYNODs appended during the walk are visited in the same pass.
        for (PLYNOD* p = s.front_head; p != nullptr && !s.error; p = p->next) {
            if (p->ply_next == nullptr) continue;
            PLYNOD* q = p->ply_next;
            // A ring of one or two nodes encloses nothing; it waits until the
            // other rings have taken in what they reach of it, and goes with
            // the last pass.
            if (q == p || q->ply_next == p) continue;
            processed = true;
            if (p->ply_prev == q->ply_next) {
                PLYNOD* third = q->ply_next;
                Leave_Front(p);
                Leave_Front(q);
                Leave_Front(third);
                Mesh_New_Element(p->node, q->node, third->node, p->area);
                continue;
            }
            Process_Edge(p);
        }
        if (!processed) {
            for (PLYNOD* p = s.front_head; p != nullptr; p = p->next) Leave_Front(p);
            Release_Left_Nodes();
            return;
        }
        Release_Left_Nodes();
    }
}

double Element_Signed_Area(const ELEMENT* e) {
    if (e == nullptr || e->corner[0] == nullptr || e->corner[1] == nullptr ||
        e->corner[2] == nullptr)
        return 0.0;
    const NODE* a = e->corner[0];
    const NODE* b = e->corner[1];
    const NODE* c = e->corner[2];
    return ((a->y - b->y) * (c->x - a->x) + (c->y - a->y) * (b->x - a->x)) / 2.0;
}

ELEMENT* Mesh_New_Element(NODE* a, NODE* b, NODE* c, AREA* area) {
    Mesh_Generator_State& s = Mesh_State();
    ELEMENT*              e = Mesh_New_Element_Record();
    e->number = s.next_element_number++;
    e->corner[0] = a;
    e->corner[1] = b;
    e->corner[2] = c;
    e->area = area;
    Node_Patch_Add(a, e);
    Node_Patch_Add(b, e);
    Node_Patch_Add(c, e);
    if (area != nullptr && area->first_element == nullptr) area->first_element = e;
    const double signed_area = Element_Signed_Area(e);
    s.covered_area += signed_area;
    const double ratio = s.total_area > 0.0 ? s.covered_area / s.total_area : 0.0;
    if (s.progress_slot >= 0) Progress_Box_Set(s.progress_slot, ratio);
    if (ratio > 1.05) {
        Mesh_Message("Mesh_Advance_Front: Front verläßt die Fläche\n");
        s.error = 1;
    }
    // A triangle turned over or without area: the front crossed itself.
    if (!(signed_area > 0.0)) {
        Mesh_Message("Mesh_Advance_Front: Element %d ohne positiven Flächeninhalt\n", e->number);
        s.error = 1;
    }
    if (s.element_count > s.max_elements) {
        Mesh_Message("Mesh_Advance_Front: mehr als %d Elemente\n", s.max_elements);
        s.error = 1;
        s.refused = 1;
    }
    return e;
}
