#include "thinwall/plastic_axes.h"

#include <cmath>
#include <new>
#include <vector>

#include "base/numeric.h"
#include "thinwall/min_max.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_link.h"
#include "thinwall/thin_walled_model.h"

namespace {

bool Has_Nodes(const DWQB_Line* l) {
    return l->node_a && l->node_e;
}

double Coord(const DWQB_Node* n, int axis) {
    return axis == 0 ? n->y : n->z;
}

// The equal-area ordinate of one axis by the trial rule of the centre-line search.
double Centre_Line_Axis(int axis, double A, double c) {
    const DWQB_Model* m = DWQB_Get_Model();
    double            a = 0.0, b = 0.0;
    bool              first = true;
    for (const DWQB_Node* n = m->first_node; n; n = n->next) {
        const double x = Coord(n, axis);
        if (first) {
            a = b = x;
            first = false;
        }
        a = std::fmin(a, x);
        b = std::fmax(b, x);
    }
    double f_a = A, f_b = -A;
    for (int count = 0;;) {
        double lower, upper;
        DWQB_Plastic_Sides(axis, c, &lower, &upper);
        const double d = upper - lower;
        if (std::fabs(d) < 0.0001 * A) return c;
        if (std::fabs(b - a) < 0.001 || ++count >= 50) return c;
        if (upper <= lower) {
            b = c;
            f_b = d;
        }
        if (lower <= upper) {
            a = c;
            f_a = d;
        }
        // The mean of the false-position point and the midpoint of the bracket.
        const double den = f_a - f_b;
        c = Reals_Within(den, 0.0, 0.0) ? (a + b) / 2.0 : a + (b - a) * (0.5 * f_a / den + 0.25);
    }
}

// int |x - c| t ds over the centre lines, x the ordinate of the axis.
double Centre_Line_Modulus(int axis, double c) {
    double w = 0.0;
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        const double xa = Coord(l->node_a, axis) - c, xe = Coord(l->node_e, axis) - c;
        const double len = l->length;
        if (xa * xe < 0.0) {
            // Cut at the axis: pieces in proportion of their ordinate ranges.
            const double fa = xa / (xa - xe);
            w += (std::fabs(xa) / 2.0 * fa * len + std::fabs(xe) / 2.0 * (1.0 - fa) * len) *
                 l->t_mean;
        } else {
            w += std::fabs(xa + xe) / 2.0 * len * l->t_mean;
        }
    }
    return w;
}

// A directed outline segment.
struct Segment {
    double y0, z0, y1, z1;
};
std::vector<Segment> g_segments;

bool Gather_Outline_Segments() {
    g_segments.clear();
    try {
        for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
            if (!l->result || l->result->kind != kDWQB_Record_Line) continue;
            for (const DWQB_Outline_Edge& e : l->edge) {
                if (!DWQB_Edge_Valid(e)) continue;
                DWQB_For_Edge_Chords(e, [](double y0, double z0, double y1, double z1) {
                    g_segments.push_back(Segment{y0, z0, y1, z1});
                });
            }
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Area and first moment int (x - c) dA of the outlines on the side x <= c, x
// the cut ordinate (y for axis 0, z for axis 1). Each closed outline is the fan
// of triangles from a point on the cut; the cut itself adds nothing to the fan.
void Below(int axis, double c, double* area, double* moment) {
    const double sign = axis == 0 ? 1.0 : -1.0;
    double       a = 0.0, s = 0.0;
    for (const Segment& g : g_segments) {
        double x0 = (axis == 0 ? g.y0 : g.z0) - c, o0 = axis == 0 ? g.z0 : g.y0;
        double x1 = (axis == 0 ? g.y1 : g.z1) - c, o1 = axis == 0 ? g.z1 : g.y1;
        if (x0 > 0.0 && x1 > 0.0) continue;
        if (x0 > 0.0 || x1 > 0.0) {
            // Keep the part on the side x <= 0.
            const double f = x0 / (x0 - x1), oc = o0 + f * (o1 - o0);
            if (x0 > 0.0) {
                x0 = 0.0;
                o0 = oc;
            } else {
                x1 = 0.0;
                o1 = oc;
            }
        }
        const double cross = sign * (x0 * o1 - x1 * o0);
        a += cross / 2.0;
        s += cross * (x0 + x1) / 6.0;
    }
    *area = a;
    *moment = s;
}

struct Outline_Axis {
    double c, w;
};

Outline_Axis Outline_Axis_Of(int axis, double A, double S, double start) {
    double lo = 0.0, hi = 0.0;
    bool   first = true;
    for (const Segment& g : g_segments) {
        for (double x : {axis == 0 ? g.y0 : g.z0, axis == 0 ? g.y1 : g.z1}) {
            if (first) {
                lo = hi = x;
                first = false;
            }
            lo = DWQB_Min(lo, x);
            hi = DWQB_Max(hi, x);
        }
    }
    const double tol = 1e-12 * DWQB_Max(hi - lo, 1e-300);
    double       c = start, a, s;
    Below(axis, c, &a, &s);
    if (!(std::fabs(a - A / 2.0) <= 1e-12 * A) || c < lo || c > hi) {
        // Bisection: the area below grows with c.
        for (int k = 0; k < 200 && hi - lo > tol; ++k) {
            c = (lo + hi) / 2.0;
            if (!(c > lo && c < hi)) break; // the bracket cannot shrink further
            Below(axis, c, &a, &s);
            if (a < A / 2.0)
                lo = c;
            else
                hi = c;
        }
        c = (lo + hi) / 2.0;
        Below(axis, c, &a, &s);
    }
    // int |x - c| dA = int (x - c) dA - 2 int_(x < c) (x - c) dA
    return Outline_Axis{c, (S - c * A) - 2.0 * s};
}

} // namespace

void DWQB_Plastic_Sides(int axis, double c, double* lower, double* upper) {
    double lo = 0.0, up = 0.0;
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        const double xa = Coord(l->node_a, axis), xe = Coord(l->node_e, axis);
        const double len = l->length, tm = l->t_mean, h = tm / 2.0;
        if (std::fabs(xa - c) < h && std::fabs(xe - c) < h) {
            // Along the trial axis: a strip of width t_m at its mid ordinate.
            const double xm = (xa + xe) / 2.0;
            lo += (h + c - xm) * len;
            up += (h - c + xm) * len;
            continue;
        }
        const double a = tm * len;
        if (xa >= c && xe >= c) {
            up += a;
        } else if (xa <= c && xe <= c) {
            lo += a;
        } else {
            const double xu = std::fmax(xa, xe), xl = std::fmin(xa, xe);
            lo += (c - xl) / (xu - xl) * a;
            up += (xu - c) / (xu - xl) * a;
        }
    }
    if (lower) *lower = lo;
    if (upper) *upper = up;
}

int DWQB_Calc_Plastic_Axes(double A, double y0, double z0) {
    if (!(A > 0.0)) return kDWQB_Axes_No_Area;
    double*      v = DWQB_Section().values;
    const double y_pl = Centre_Line_Axis(0, A, y0);
    const double z_pl = Centre_Line_Axis(1, A, z0);
    v[kDWQB_V_Y_Pl] = y_pl;
    v[kDWQB_V_Z_Pl] = z_pl;
    v[kDWQB_V_W_Pl_Z] = Centre_Line_Modulus(0, y_pl);
    v[kDWQB_V_W_Pl_Y] = Centre_Line_Modulus(1, z_pl);
    return kDWQB_Axes_Done;
}

int DWQB_Calc_Outline_Plastic_Axes(double y0, double z0) {
    if (!Gather_Outline_Segments()) return kDWQB_Axes_No_Memory;
    double A = 0.0, S_y = 0.0, S_z = 0.0;
    for (const Segment& g : g_segments) {
        const double cross = g.y0 * g.z1 - g.y1 * g.z0;
        A += cross / 2.0;
        S_y += cross * (g.y0 + g.y1) / 6.0;
        S_z += cross * (g.z0 + g.z1) / 6.0;
    }
    if (!(A > 0.0)) return kDWQB_Axes_No_Area;
    const Outline_Axis y = Outline_Axis_Of(0, A, S_y, y0);
    const Outline_Axis z = Outline_Axis_Of(1, A, S_z, z0);
    double*            v = DWQB_Section().values;
    v[kDWQB_V_Y_Pl] = y.c;
    v[kDWQB_V_Z_Pl] = z.c;
    v[kDWQB_V_W_Pl_Z] = y.w;
    v[kDWQB_V_W_Pl_Y] = z.w;
    return kDWQB_Axes_Done;
}
