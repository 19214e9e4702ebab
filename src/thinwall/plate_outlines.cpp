#include "thinwall/plate_outlines.h"

#include <cmath>
#include <cstring>

#include "base/hybrid_solver.h"
#include "thinwall/solver_message.h"
#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kResidual_Tolerance = 1e-10; // |f|^2 at which the search stops
constexpr int    kMax_Iterations = 50;

// A converged iterate farther than this from an intersection is no solution
// (the step bound of the solver can shrink onto a point where the faces do not meet).
constexpr double kFalse_Convergence = kDWQB_Geometry_Tolerance * kDWQB_Geometry_Tolerance;

struct Intersect_Context {
    const DWQB_Line_Geometry* g1 = nullptr;
    const DWQB_Line_Geometry* g2 = nullptr;
    double                    u1 = 0, u2 = 0;
    double                    tolerance = kResidual_Tolerance;
};
Intersect_Context g_search;

struct Point {
    double y, z;
};

Point Geometry_Point(const DWQB_Line_Geometry& g, double s, double u) {
    Point p;
    DWQB_Geometry_Point(s, u, &g, &p.y, &p.z);
    return p;
}

double Dist2(Point a, Point b) {
    return (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
}

void Write_Edge(DWQB_Outline_Edge* e, unsigned flags, Point from, Point to, double rise,
                double s_from, double s_to, double u_from, double u_to, int steps = 0) {
    if (!e) return;
    std::memset(e, 0, sizeof *e);
    e->flags = flags;
    e->steps = steps;
    e->y0 = from.y;
    e->z0 = from.z;
    e->y1 = to.y;
    e->z1 = to.z;
    e->rise = rise;
    e->s_from = s_from;
    e->s_to = s_to;
    e->u_from = u_from;
    e->u_to = u_to;
}

// The empty corner edge at a sharp corner.
constexpr unsigned kEmpty = kDWQB_Edge_Set | kDWQB_Edge_Invalid;

// One side of a corner: the line, its role, and its place on the line.
struct Side {
    DWQB_Line*         line;
    bool               first; // line 1 (arrives) or line 2 (leaves)
    int                code;
    DWQB_Outline_Edge* corner;
    DWQB_Outline_Edge* cap;
    double             s_end; // the line's end value at the corner
    double             u;     // its face
    double             s;     // the face's parameter at the corner
    double             radius;
};

Side Make_Side(DWQB_Line* l, bool first, int code, DWQB_Outline_Edge* corner,
               DWQB_Outline_Edge* cap) {
    Side d{l, first, code, corner, cap, 0, 0, 0, 0};
    if (!l) return d;
    // Line 1: code 5 arrives at E on the right face, code 10 at A on the left;
    // line 2: code 5 leaves A on the right face, code 10 leaves E on the left.
    bool at_e = first == (code == kDWQB_Code_Right);
    d.s_end = at_e ? 1.0 : -1.0;
    d.u = code == kDWQB_Code_Right ? -1.0 : 1.0;
    d.s = d.s_end;
    if (first)
        d.radius = code == kDWQB_Code_Right ? l->r_er : l->r_al;
    else
        d.radius = code == kDWQB_Code_Right ? l->r_ar : l->r_el;
    return d;
}

// Half of a rounding arc between F and M (radius r_s, negative for a root
// fillet): rise |r_s| - sqrt(r_s^2 - d^2/4), to the right of travel for r_s > 0.
void Arc_Half(double r_s, Point from, Point to, double* rise, int* steps) {
    double d2 = Dist2(from, to);
    double h = r_s * r_s - d2 / 4.0;
    double e = h > 0.0 ? std::fabs(r_s) - std::sqrt(h) : std::fabs(r_s);
    if (r_s > 0.0) e = -e;
    *rise = e;
    if (std::fabs(e) <= 0.001 * std::sqrt(d2)) {
        *steps = 0;
        return;
    }
    double q = (d2 - 4.0 * e * e) / (d2 + 4.0 * e * e);
    double theta_h = std::atan2(std::sqrt(std::fmax(0.0, 1.0 - q * q)), q);
    // 6.454972243679028 = 0.5 / sqrt(6 x 0.001), as for the arc step count of a line.
    int k = static_cast<int>(6.454972243679028 * theta_h);
    *steps = k <= 0 ? 20 : (2 * k > 20 ? 2 * k : 20);
}

Point Node_Point(const DWQB_Node* n) {
    return Point{n->y, n->z};
}

// The sharp corner of one side at its face point (s, u).
void Write_Sharp(const Side& d, const DWQB_Node* node) {
    Point p = Geometry_Point(d.line->geom, d.s, d.u);
    Point n = Node_Point(node);
    if (d.first) {
        Write_Edge(d.corner, kEmpty, p, p, 0.0, d.s, d.s, d.u, d.u);
        Write_Edge(d.cap, kDWQB_Edge_Set, p, n, 0.0, d.s, d.s_end, d.u, 0.0);
    } else {
        Write_Edge(d.cap, kDWQB_Edge_Set, n, p, 0.0, d.s_end, d.s, 0.0, d.u);
        Write_Edge(d.corner, kEmpty, p, p, 0.0, d.s, d.s, d.u, d.u);
    }
}

// The rounded corner of one side: its half arc between the face point F (at w)
// and the arc's middle M, and the cap from M to the node.
void Write_Rounded(const Side& d, const DWQB_Node* node, double r_s, double w, Point f, Point m) {
    Point  n = Node_Point(node);
    double rise;
    int    steps;
    if (d.first) {
        Arc_Half(r_s, f, m, &rise, &steps);
        Write_Edge(d.corner, kDWQB_Edge_Set | kDWQB_Edge_Arc, f, m, rise, w, d.s, d.u, d.u / 2,
                   steps);
        Write_Edge(d.cap, kDWQB_Edge_Set, m, n, 0.0, d.s, d.s_end, d.u / 2, 0.0);
    } else {
        Arc_Half(r_s, m, f, &rise, &steps);
        Write_Edge(d.cap, kDWQB_Edge_Set, n, m, 0.0, d.s_end, d.s, 0.0, d.u / 2);
        Write_Edge(d.corner, kDWQB_Edge_Set | kDWQB_Edge_Arc, m, f, rise, d.s, w, d.u / 2, d.u,
                   steps);
    }
}

// Unit tangent of a side along the outline's direction of travel.
Point Travel_Tangent(const Side& d) {
    Point t{0, 0};
    DWQB_Geometry_Tangent(d.s, d.u, &d.line->geom, &t.y, &t.z);
    double len = d.line->geom.length;
    double f = len > 0.0 ? 1.0 / len : 0.0;
    if (d.code == kDWQB_Code_Left) f = -f;
    return Point{t.y * f, t.z * f};
}

// The face of one line at a line end without a neighbour.
void Free_End(const DWQB_Node* node, Side d) {
    DWQB_Line* l = d.line;
    if (l->type == 1) { // weld lines: square and sharp
        Write_Sharp(d, node);
        return;
    }
    // End cut through the node.
    bool   at_a = d.s_end < 0.0;
    double rot = at_a ? l->angle_a : l->angle_e;
    if (std::fabs(rot) > 1e-6) {
        double angle =
            at_a ? l->geom.angle + l->geom.theta + rot : l->geom.angle - l->geom.theta + rot;
        if (!_Calc_Line_Node_Rot_Outline(node, l, &d.s, angle, d.u))
            DWQB_Message("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", l->number);
    }
    double r = d.radius;
    if (!(r > 1e-6)) {
        Write_Sharp(d, node);
        return;
    }
    // Rounded corner of face and cap: the face and the cap, both moved by r
    // into the plate, meet at the centre of the rounding.
    Point              p = Geometry_Point(l->geom, d.s, d.u);
    Point              n = Node_Point(node);
    DWQB_Line_Geometry cap, cap_moved, face_moved = l->geom;
    if (d.first)
        DWQB_Geometry_Set(p.y, p.z, n.y, n.z, 0.0, 0.0, 0.0, kDWQB_Geometry_Tolerance, &cap);
    else
        DWQB_Geometry_Set(n.y, n.z, p.y, p.z, 0.0, 0.0, 0.0, kDWQB_Geometry_Tolerance, &cap);
    cap_moved = cap;
    cap_moved.radius += r;
    face_moved.radius += d.code == kDWQB_Code_Right ? r : -r;
    DWQB_Set_Intersect_Context(&face_moved, &cap_moved, d.u, 0.0);
    double w, c;
    if (!DWQB_Intersect_Curves(&w, &c, d.s, d.first ? -1.0 : 1.0)) {
        if (d.first)
            DWQB_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, "
                         "Knoten %d\n",
                         l->number, node->number);
        else
            DWQB_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, "
                         "Linie %d\n",
                         node->number, l->number);
        Write_Sharp(d, node);
        return;
    }
    Write_Rounded(d, node, r, w, Geometry_Point(l->geom, w, d.u), Geometry_Point(cap, c, 0.0));
}

// Both faces cut by the line through the node at right angles to the mean
// direction of travel; the ends stay where they are for opposite directions.
void Bisector_Cut(const DWQB_Node* node, Side& d1, Side& d2, Point t1, Point t2) {
    double sy = t1.y + t2.y, sz = t1.z + t2.z;
    if (!(std::fabs(sz) + std::fabs(sy) > 1e-6)) return;
    double angle = std::atan2(sz, sy);
    _Calc_Line_Node_Rot_Outline(node, d1.line, &d1.s, angle, d1.u);
    _Calc_Line_Node_Rot_Outline(node, d2.line, &d2.s, angle, d2.u);
}

void Corner(const DWQB_Node* node, Side d1, Side d2) {
    DWQB_Line *l1 = d1.line, *l2 = d2.line;
    Point      t1 = Travel_Tangent(d1), t2 = Travel_Tangent(d2);
    double     c = t1.y * t2.z - t1.z * t2.y; // > 0 convex, < 0 re-entrant

    if (std::fabs(c) <= 0.01) {
        Bisector_Cut(node, d1, d2, t1, t2);
        Write_Sharp(d1, node);
        Write_Sharp(d2, node);
        return;
    }
    // Mitre point of the two faces.
    DWQB_Set_Intersect_Context(&l1->geom, &l2->geom, d1.u, d2.u);
    double s1, s2;
    if (!DWQB_Intersect_Curves(&s1, &s2, d1.s, d2.s)) {
        DWQB_Message("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                     node->number, l1->number, l2->number);
        Bisector_Cut(node, d1, d2, t1, t2);
        Write_Sharp(d1, node);
        Write_Sharp(d2, node);
        return;
    }
    d1.s = s1;
    d2.s = s2;

    double r1 = d1.radius, r2 = d2.radius, r = r2;
    if (std::fabs(r2 - r1) > 1e-6) {
        DWQB_Message("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", l1->number,
                     l2->number, r1, r2);
        r = (r1 + r2) / 2.0;
    }
    if (r <= 1e-6) {
        Write_Sharp(d1, node);
        Write_Sharp(d2, node);
        return;
    }

    // Fillet: both faces moved by r into the plates (convex corner) or away
    // from them (root fillet) meet at the fillet centre.
    double             r_s = c < 0.0 ? -r : r;
    DWQB_Line_Geometry g1 = l1->geom, g2 = l2->geom;
    g1.radius += d1.code == kDWQB_Code_Right ? r_s : -r_s;
    g2.radius += d2.code == kDWQB_Code_Right ? r_s : -r_s;
    DWQB_Set_Intersect_Context(&g1, &g2, d1.u, d2.u);
    double w1, w2;
    if (!DWQB_Intersect_Curves(&w1, &w2, s1, s2)) {
        DWQB_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien "
                     "%d und %d\n",
                     node->number, l1->number, l2->number);
        Write_Sharp(d1, node);
        Write_Sharp(d2, node);
        return;
    }
    Point  f1 = Geometry_Point(l1->geom, w1, d1.u), f2 = Geometry_Point(l2->geom, w2, d2.u);
    double d2_ = Dist2(f1, f2);
    double h = r_s * r_s - d2_ / 4.0;
    double e = h > 0.0 ? std::fabs(r_s) - std::sqrt(h) : std::fabs(r_s);
    if (r_s > 0.0) e = -e;
    DWQB_Line_Geometry arc;
    DWQB_Geometry_Set(f1.y, f1.z, f2.y, f2.z, e, 0.0, 0.0, kDWQB_Geometry_Tolerance, &arc);
    Point m = Geometry_Point(arc, 0.0, 0.0); // the arc's middle (the chord's when flat)
    Write_Rounded(d1, node, r_s, w1, f1, m);
    Write_Rounded(d2, node, r_s, w2, f2, m);
}

bool Is_Set(const DWQB_Outline_Edge& e) {
    return (e.flags & kDWQB_Edge_Set) != 0;
}

// The neighbour of line L at a node, starting from L's link there and
// passing over weld lines in the same turning direction. Sets *error when a
// line in the way does not touch the node.
DWQB_Line* Neighbour(const DWQB_Line* L, const DWQB_Node* node, DWQB_Line* q, bool prev,
                     bool* error) {
    *error = false;
    for (int guard = 0; q && q != L; ++guard) {
        if (q->node_a != node && q->node_e != node) {
            *error = true;
            return nullptr;
        }
        if (q->type != 1) return q;
        if (guard > 100000) break; // links that never come back to L
        if (q->node_e == node)
            q = prev ? q->e_prev : q->e_next;
        else
            q = prev ? q->a_prev : q->a_next;
    }
    return nullptr;
}

// Side of neighbour q at the node as line 1 (arriving) or line 2 (leaving).
Side Neighbour_Side(DWQB_Line* q, const DWQB_Node* node, bool first) {
    if (first) {
        if (q->node_e == node)
            return Make_Side(q, true, kDWQB_Code_Right, &q->edge[3], &q->edge[4]);
        return Make_Side(q, true, kDWQB_Code_Left, &q->edge[8], &q->edge[9]);
    }
    if (q->node_a == node) return Make_Side(q, false, kDWQB_Code_Right, &q->edge[1], &q->edge[0]);
    return Make_Side(q, false, kDWQB_Code_Left, &q->edge[6], &q->edge[5]);
}

// One corner of L; false when the neighbour search met a line off the node.
bool Line_Corner(DWQB_Line* L, const DWQB_Node* node, DWQB_Line* link, bool prev, bool l_first,
                 int code, DWQB_Outline_Edge* corner, DWQB_Outline_Edge* cap) {
    if (Is_Set(*cap)) return true;
    DWQB_Line* q = nullptr;
    if (L->type != 1 && node) {
        bool error;
        q = Neighbour(L, node, link, prev, &error);
        if (error) {
            DWQB_Message("Fehler in _Set_Line_Outlines: line %d\n", L->number);
            return false;
        }
    }
    if (!node) return true;
    if (l_first) {
        if (q) {
            Side d2 = Neighbour_Side(q, node, false);
            _Line_Outline(node, L, code, corner, cap, q, d2.code, d2.cap, d2.corner);
        } else {
            _Line_Outline(node, L, code, corner, cap, nullptr, 0, nullptr, nullptr);
        }
    } else {
        if (q) {
            Side d1 = Neighbour_Side(q, node, true);
            _Line_Outline(node, q, d1.code, d1.corner, d1.cap, L, code, cap, corner);
        } else {
            _Line_Outline(node, nullptr, 0, nullptr, nullptr, L, code, cap, corner);
        }
    }
    return true;
}

// The face between two corner edges; false when one of its four neighbours is missing.
bool Face_Edge(DWQB_Line* L, int place, int before_cap, int before, int after, int after_cap) {
    DWQB_Outline_Edge& f = L->edge[place];
    if (Is_Set(f)) return true;
    const DWQB_Outline_Edge &b = L->edge[before], &a = L->edge[after];
    if (!Is_Set(L->edge[before_cap]) || !Is_Set(b) || !Is_Set(a) || !Is_Set(L->edge[after_cap])) {
        DWQB_Message("Fehler in _Set_Line_Outlines: line %d\n", L->number);
        return false;
    }
    unsigned flags = kDWQB_Edge_Set;
    int      steps = 0;
    if (L->geom.steps > 0) {
        flags |= kDWQB_Edge_Arc;
        steps = L->geom.steps;
    }
    Write_Edge(&f, flags, Point{b.y1, b.z1}, Point{a.y0, a.z0}, 0.0, b.s_to, a.s_from, b.u_to,
               a.u_from, steps);
    f.owner = L;
    return true;
}

// Keeps a cap half from folding back past the other one: the junction J of
// edges p -> q moves onto p's start or q's end when it lies behind them, seen
// from the reference point (the line's other end).
void Repair_Junction(DWQB_Outline_Edge& p, DWQB_Outline_Edge& q, const DWQB_Node* ref) {
    if (!ref) return;
    double jy = p.y1, jz = p.z1;
    double ey = jy - ref->y, ez = jz - ref->z, len = std::sqrt(ey * ey + ez * ez);
    if (len > 0.0) {
        ey /= len;
        ez /= len;
    } else {
        ey = 1.0;
        ez = 0.0;
    }
    if (ey * (jz - p.z0) - ez * (jy - p.y0) < -1e-7) {
        jy = p.y0;
        jz = p.z0;
    } else if (ey * (q.z1 - jz) - ez * (q.y1 - jy) < -1e-7) {
        jy = q.y1;
        jz = q.z1;
    }
    p.y1 = q.y0 = jy;
    p.z1 = q.z0 = jz;
}

} // namespace

void DWQB_Set_Intersect_Context(const DWQB_Line_Geometry* g1, const DWQB_Line_Geometry* g2,
                                double u1, double u2) {
    g_search = Intersect_Context{g1, g2, u1, u2, kResidual_Tolerance};
}

void DWQB_Intersect_Residual(int, const double* x, double* f, double* jacobian, int ldfjac,
                             int* iflag) {
    const Intersect_Context& c = g_search;
    if (*iflag == 1) {
        double y1, z1, y2, z2;
        DWQB_Geometry_Point(x[0], c.u1, c.g1, &y1, &z1);
        DWQB_Geometry_Point(x[1], c.u2, c.g2, &y2, &z2);
        f[0] = y1 - y2;
        f[1] = z1 - z2;
        if (f[0] * f[0] + f[1] * f[1] <= c.tolerance) *iflag = -1;
    } else if (*iflag == 2) {
        double dy, dz;
        DWQB_Geometry_Tangent(x[0], c.u1, c.g1, &dy, &dz);
        jacobian[0] = dy;
        jacobian[1] = dz;
        DWQB_Geometry_Tangent(x[1], c.u2, c.g2, &dy, &dz);
        jacobian[ldfjac] = -dy;
        jacobian[ldfjac + 1] = -dz;
    }
}

int DWQB_Intersect_Curves(double* s1, double* s2, double s1_start, double s2_start) {
    double x[2] = {s1_start, s2_start}, f[2] = {0, 0}, jac[4], wa[15];
    int    info = 0, iterations = 0;
    hybrj1(DWQB_Intersect_Residual, 2, x, f, jac, 0.001 * std::sqrt(kResidual_Tolerance),
           kMax_Iterations, &info, wa, 15, &iterations);
    if (s1) *s1 = x[0];
    if (s2) *s2 = x[1];
    if (info == -1) return 1;
    return info == 1 && f[0] * f[0] + f[1] * f[1] <= kFalse_Convergence;
}

int _Calc_Line_Node_Rot_Outline(const DWQB_Node* node, const DWQB_Line* line, double* s,
                                double angle, double u) {
    if (!node || !line || !s) return 0;
    double             len = line->geom.length;
    DWQB_Line_Geometry cut;
    DWQB_Geometry_Set(node->y, node->z, node->y - len * std::sin(angle),
                      node->z + len * std::cos(angle), 0.0, 0.0, 0.0, kDWQB_Geometry_Tolerance,
                      &cut);
    DWQB_Set_Intersect_Context(&cut, &line->geom, 0.0, u);
    double s_cut, s_line;
    if (!DWQB_Intersect_Curves(&s_cut, &s_line, 0.0, *s)) {
        DWQB_Message("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = "
                     "%.3f, Linie %d\n",
                     node->number, angle, line->number);
        return 0;
    }
    *s = s_line;
    return 1;
}

void _Line_Outline(const DWQB_Node* node, DWQB_Line* line1, int code1, DWQB_Outline_Edge* corner1,
                   DWQB_Outline_Edge* cap1, DWQB_Line* line2, int code2, DWQB_Outline_Edge* cap2,
                   DWQB_Outline_Edge* corner2) {
    if (!node) return;
    Side d1 = Make_Side(line1, true, code1, corner1, cap1);
    Side d2 = Make_Side(line2, false, code2, corner2, cap2);
    if (line1 && line2)
        Corner(node, d1, d2);
    else if (line1)
        Free_End(node, d1);
    else if (line2)
        Free_End(node, d2);
}

void _Set_Line_Outlines() {
    DWQB_Model* m = DWQB_Get_Model();
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        for (auto& e : l->edge) {
            std::memset(&e, 0, sizeof e);
            e.flags = kDWQB_Edge_Invalid;
        }
    }
    for (DWQB_Line* L = m->first_line; L; L = L->next) {
        DWQB_Node *        a = L->node_a, *e = L->node_e;
        DWQB_Outline_Edge* x = L->edge;
        if (!Line_Corner(L, a, L->a_prev, true, false, kDWQB_Code_Right, &x[1], &x[0])) continue;
        if (!Line_Corner(L, e, L->e_next, false, true, kDWQB_Code_Right, &x[3], &x[4])) continue;
        if (!Face_Edge(L, 2, 0, 1, 3, 4)) continue;
        if (!Line_Corner(L, e, L->e_prev, true, false, kDWQB_Code_Left, &x[6], &x[5])) continue;
        if (!Line_Corner(L, a, L->a_next, false, true, kDWQB_Code_Left, &x[8], &x[9])) continue;
        Face_Edge(L, 7, 5, 6, 8, 9);
    }
    for (DWQB_Line* L = m->first_line; L; L = L->next) {
        for (unsigned k = 0; k < 10; ++k) L->edge[k].flags |= k;
        if (L->a_next || L->a_prev) {
            L->edge[0].flags |= kDWQB_Edge_Joined;
            L->edge[9].flags |= kDWQB_Edge_Joined;
        }
        if (L->e_prev || L->e_next) {
            L->edge[4].flags |= kDWQB_Edge_Joined;
            L->edge[5].flags |= kDWQB_Edge_Joined;
        }
    }
    for (DWQB_Line* L = m->first_line; L; L = L->next) {
        if (Is_Set(L->edge[9]) && Is_Set(L->edge[0]))
            Repair_Junction(L->edge[9], L->edge[0], L->node_e);
        if (Is_Set(L->edge[4]) && Is_Set(L->edge[5]))
            Repair_Junction(L->edge[4], L->edge[5], L->node_a);
    }
}
