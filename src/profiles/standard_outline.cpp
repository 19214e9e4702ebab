#include "profiles/standard_outline.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "profiles/profile_names.h"
#include "profiles/profile_values.h"
#include "profiles/stiffener_outline.h"

namespace {

constexpr double kMissing = 0.001; // a flange at or below it (width or thickness) is left out
constexpr double kMmToCm = 0.1;

// Numbers nodes and lines from 1 in the order they are added.
class Outline_Writer {
public:
    int Node(double y_mm, double z_mm) { return Outline_Add_Node(numbers, y_mm, z_mm); }
    // Radii in the order A left, A right, E left, E right.
    int Line(int a, int e, double t, double r_al = 0, double r_ar = 0, double r_el = 0,
             double r_er = 0) {
        return Outline_Add_Line(numbers, a, e, t, r_al, r_ar, r_el, r_er);
    }

    Outline_Numbers numbers;
};

// The stress points of one outline and the plates they may lie on.
struct Point_Set {
    Stress_Point* points = nullptr;
    int           count = 0;

    // Points selecting bit whose coordinate (z along z, else y) lies within
    // [x_a, x_e] up to 0.001 mm take the line; a later line overwrites.
    void Assign(int bit, bool along_z, double x_a, double x_e, int line) const {
        for (int i = 0; bit != 0 && i < count; ++i) {
            Stress_Point& p = points[i];
            if (p.id < 0 || (p.flags & bit) == 0) continue;
            const double x = along_z ? p.z : p.y;
            if ((x_e - x) * (x - x_a) > -0.001) p.line = line;
        }
    }
};

// A plate built as a run from its start node to its end node along one
// axis, with the stiffeners and gaps of its group. Coordinates along the
// run in mm; y_of gives y on a plate along z (a box web slopes).
struct Plate_Run {
    int    a = 0, e = 0; // end node 0: made after the run's nodes
    double x_a = 0, x_e = 0;
    bool   along_z = true;
    double fixed = 0;               // y of a plate along z, z of a plate along y
    double slope_y0 = 0, slope = 0; // box webs: y = slope_y0 + slope z
    bool   sloped = false;
    double t = 0;
    double r_al = 0, r_ar = 0, r_el = 0, r_er = 0; // A radii of the first line, E of the last
    const Stiffener_Group* group = nullptr;
    const Plate_Gap_Group* gaps = nullptr;
    bool                   stiffeners = true; // false: the plate takes gaps only
    bool                   gap0_only = false;
    double                 stiff_origin = 0, stiff_dir = 1;
    double                 gap_origin = 0, gap_dir = 1;
    int                    o = 0, d = -1;
    int                    bit = 0;    // stress-point plate bit, 0 none
    double face_a = NAN, face_e = NAN; // stress points of the first / last line count from here

    double Y(double x) const {
        if (!along_z) return x;
        return sloped ? slope_y0 + slope * x : fixed;
    }
    double Z(double x) const { return along_z ? x : fixed; }
};

void Run(Outline_Writer& w, const Plate_Run& r, const Point_Set& points) {
    const int    n = r.group ? r.group->count : 0;
    const int    panels = n < 0 ? -1 : n;
    const double dir = r.x_e >= r.x_a ? 1.0 : -1.0;
    int          current = r.a;
    double       x_current = r.x_a;
    bool         first = true;
    auto         plate_line = [&](int to, double x_to, bool last) {
        const double ra_l = first ? r.r_al : 0, ra_r = first ? r.r_ar : 0;
        const double re_l = last ? r.r_el : 0, re_r = last ? r.r_er : 0;
        const int    line = w.Line(current, to, r.t, ra_l, ra_r, re_l, re_r);
        const double from = first && !std::isnan(r.face_a) ? r.face_a : x_current;
        const double upto = last && !std::isnan(r.face_e) ? r.face_e : x_to;
        points.Assign(r.bit, r.along_z, from, upto, line);
        first = false;
        current = to;
        x_current = x_to;
    };
    double sum = 0;
    for (int k = 0; k <= panels; ++k) {
        const bool gap_here = r.gaps && (!r.gap0_only || k == 0) && r.gaps->width[k] > 0.001;
        if (gap_here) {
            const double c = r.gap_origin + r.gap_dir * r.gaps->centre[k];
            const double half = r.gaps->width[k] / 2.0;
            const double near = c - dir * half, far = c + dir * half;
            plate_line(w.Node(r.Y(near), r.Z(near)), near, false);
            current = w.Node(r.Y(far), r.Z(far));
            x_current = far;
        }
        if (k >= n || !r.stiffeners) continue;
        sum += r.group->spacing[k + 1];
        const double  pos = r.stiff_origin + r.stiff_dir * sum;
        const Profil& S = r.group->stiffener;
        int           near_a = 0, near_b = 0;
        if (Stiffener_Is_Closed(&S)) {
            double e = (S.h - S.t_fo) / 2.0;
            if (S.type == PROFIL_TRAPEZ) Trough_Offsets(&S, r.t, nullptr, nullptr, nullptr, &e);
            const double x1 = pos - dir * e, x2 = pos + dir * e;
            plate_line(w.Node(r.Y(x1), r.Z(x1)), x1, false);
            const int fix_1 = current;
            plate_line(w.Node(r.Y(x2), r.Z(x2)), x2, false);
            const int fix_2 = current;
            // The stiffener's first new node lies toward +z (o = 0) or -y (o = 1).
            const double side_a = r.o == 0 ? 1.0 : -1.0;
            near_a = side_a == dir ? fix_2 : fix_1;
            near_b = side_a == dir ? fix_1 : fix_2;
        } else {
            plate_line(w.Node(r.Y(pos), r.Z(pos)), pos, false);
            near_a = near_b = current;
        }
        Add_Stiffener_Outline_Fixed(&S, w.numbers, r.t, near_a, near_b, r.Y(pos), r.Z(pos), r.d,
                                    r.o);
    }
    const int end = r.e != 0 ? r.e : w.Node(r.Y(r.x_e), r.Z(r.x_e));
    plate_line(end, r.x_e, true);
}

// The stiffener group and gap group of plate group g (0 web, 1 top, 2 bottom).
struct Groups {
    const Stiffener_Group* stiffeners;
    const Plate_Gap_Group* gaps;
    const Stiffener_Group* S(int g) const { return stiffeners ? &stiffeners[g] : nullptr; }
    const Plate_Gap_Group* G(int g) const {
        if (stiffeners && stiffeners[g].count < 0) return nullptr;
        return gaps ? &gaps[g] : nullptr;
    }
};

void Ring(Outline_Writer& w, double r, double t, const Point_Set& points) {
    int first = 0;
    for (int k = 1; k <= 32; ++k) {
        const double phi = (k - 1) * kPi / 16.0; // from +z towards +y
        const int    n = w.Node(r * std::sin(phi), r * std::cos(phi));
        if (k == 1) first = n;
    }
    for (int k = 0; k < 32; ++k) w.Line(first + k, first + (k + 1) % 32, t);
    // A ring point takes the first line whose end points' box holds it.
    for (int i = 0; i < points.count; ++i) {
        Stress_Point& p = points.points[i];
        if (p.id < 0 || (p.flags & kStress_Web) == 0) continue;
        for (int k = 0; k < 32; ++k) {
            const double phi_a = k * kPi / 16.0, phi_e = (k + 1) * kPi / 16.0;
            const double ya = r * std::sin(phi_a), za = r * std::cos(phi_a);
            const double ye = r * std::sin(phi_e), ze = r * std::cos(phi_e);
            if ((ye - p.y) * (p.y - ya) > -0.001 && (ze - p.z) * (p.z - za) > -0.001) {
                p.line = first + k;
                break;
            }
        }
    }
    // The first point, when it stands at node 1, belongs to the line that ends there.
    if (points.count > 0) {
        Stress_Point& p = points.points[0];
        if (p.id >= 0 && p.line == first && std::hypot(p.y, p.z - r) <= 0.001) p.line = first + 31;
    }
}

void Angle(Outline_Writer& w, const Profil& p, double R1, double R3, double R4, bool mirrored,
           const Point_Set& points) {
    const double s = mirrored ? -1.0 : 1.0;
    const double y_leg = s * (p.b_fo - p.t_w) / 2.0;
    const double z_leg = p.h - p.t_fo / 2.0;
    if (p.b_fo <= kMissing || p.t_fo <= kMissing) {
        const int n1 = w.Node(y_leg, 0.0);
        const int n2 = w.Node(y_leg, z_leg);
        const int l =
            mirrored ? w.Line(n1, n2, p.t_w, 0, R3, 0, R1) : w.Line(n1, n2, p.t_w, R3, 0, R1, 0);
        points.Assign(kStress_Web, true, 0.0, z_leg, l);
        return;
    }
    const int n1 = w.Node(y_leg, 0.0);
    const int n2 = w.Node(-s * p.b_fo / 2.0, z_leg);
    const int n3 = w.Node(y_leg, z_leg);
    int       l1 = 0, l2 = 0;
    if (mirrored) {
        l1 = w.Line(n2, n3, p.t_fo, R4, 0, R1, 0);
        l2 = w.Line(n1, n3, p.t_w, 0, R3, 0, R1);
    } else {
        l1 = w.Line(n2, n3, p.t_fo, 0, R4, 0, R1);
        l2 = w.Line(n1, n3, p.t_w, R3, 0, R1, 0);
    }
    points.Assign(kStress_Bottom, false, -s * p.b_fo / 2.0, y_leg, l1);
    points.Assign(kStress_Web, true, 0.0, z_leg, l2);
}

void I_Shape(Outline_Writer& w, const Profil& p, double R1, double R2, double R3, double R4,
             const Groups& g, const Point_Set& points) {
    const bool   top = p.b_fo > kMissing && p.t_fo > kMissing;
    const bool   bottom = p.b_fu > kMissing && p.t_fu > kMissing;
    const double z_o = p.t_fo / 2.0, z_u = p.h - p.t_fu / 2.0;
    int          o1 = 0, o3 = 0, u1 = 0, u3 = 0;
    if (top) o1 = w.Node(p.b_fo / 2.0, z_o);
    const int o2 = w.Node(0.0, z_o);
    if (top) o3 = w.Node(-p.b_fo / 2.0, z_o);
    if (bottom) u1 = w.Node(p.b_fu / 2.0, z_u);
    const int u2 = w.Node(0.0, z_u);
    if (bottom) u3 = w.Node(-p.b_fu / 2.0, z_u);
    // A flange half runs from its tip inward.
    auto half = [&](int tip, int root, double b, double z, double t, double side, int group, int d,
                    int bit, double r_al, double r_ar, double r_el, double r_er) {
        Plate_Run r;
        r.a = tip, r.e = root, r.x_a = side * b / 2.0, r.x_e = 0.0;
        r.along_z = false, r.fixed = z, r.t = t;
        r.r_al = r_al, r.r_ar = r_ar, r.r_el = r_el, r.r_er = r_er;
        r.group = g.S(group), r.gaps = g.G(group);
        r.stiff_origin = r.gap_origin = side * b / 2.0;
        r.stiff_dir = r.gap_dir = -side;
        r.o = 1, r.d = d, r.bit = bit;
        Run(w, r, points);
    };
    if (top) {
        half(o1, o2, p.b_fo, z_o, p.t_fo, 1.0, 1, 1, kStress_Top, 0, R3, 0, R1);
        half(o3, o2, p.b_fo, z_o, p.t_fo, -1.0, 1, 1, kStress_Top, R3, 0, R1, 0);
    }
    if (bottom) {
        half(u1, u2, p.b_fu, z_u, p.t_fu, 1.0, 2, -1, kStress_Bottom, R4, 0, R2, 0);
        half(u3, u2, p.b_fu, z_u, p.t_fu, -1.0, 2, -1, kStress_Bottom, 0, R4, 0, R2);
    }
    Plate_Run web;
    web.a = o2, web.e = u2, web.x_a = z_o, web.x_e = z_u;
    web.t = p.t_w;
    web.r_al = web.r_ar = R1;
    web.r_el = web.r_er = R2;
    web.group = g.S(0), web.gaps = g.G(0);
    web.stiff_origin = p.t_fo;
    web.o = 0, web.d = -1, web.bit = kStress_Web;
    web.face_a = p.t_fo, web.face_e = p.h - p.t_fu;
    Run(w, web, points);
}

void Channel(Outline_Writer& w, const Profil& p, double R1, double R3, const Point_Set& points) {
    const double y_web = (p.b_fo - p.t_w) / 2.0;
    const double z_o = p.t_fo / 2.0, z_u = p.h - p.t_fo / 2.0;
    if (p.b_fo <= kMissing || p.t_fo <= kMissing) {
        const int n1 = w.Node(y_web, z_o);
        const int n2 = w.Node(y_web, z_u);
        points.Assign(kStress_Web, true, p.t_fo, p.h - p.t_fo, w.Line(n1, n2, p.t_w, R1, 0, R1, 0));
        return;
    }
    const int n1 = w.Node(-p.b_fo / 2.0, z_o);
    const int n2 = w.Node(y_web, z_o);
    const int n3 = w.Node(-p.b_fo / 2.0, z_u);
    const int n4 = w.Node(y_web, z_u);
    points.Assign(kStress_Top, false, -p.b_fo / 2.0, y_web, w.Line(n1, n2, p.t_fo, R3, 0, R1, 0));
    points.Assign(kStress_Bottom, false, -p.b_fo / 2.0, y_web,
                  w.Line(n3, n4, p.t_fo, 0, R3, 0, R1));
    points.Assign(kStress_Web, true, p.t_fo, p.h - p.t_fo, w.Line(n2, n4, p.t_w, R1, 0, R1, 0));
}

void Hollow_Rectangle(Outline_Writer& w, const Profil& p, double R1, double R3, const Groups& g,
                      const Point_Set& points) {
    const double y = (p.b_fo - p.t_w) / 2.0;
    const double z_o = p.t_fo / 2.0, z_u = p.h - p.t_fo / 2.0;
    const int    n1 = w.Node(y, z_o);
    const int    n2 = w.Node(-y, z_o);
    const int    n3 = w.Node(y, z_u);
    const int    n4 = w.Node(-y, z_u);
    // Gaps only (gap 0 of each group), no stiffeners. R1 outer, R3 inner corner radius.
    auto plate = [&](int a, int e, double x_a, double x_e, bool along_z, double fixed, double t,
                     int group, int bit, double gap_origin, double gap_dir, double r_al,
                     double r_ar, double r_el, double r_er) {
        Plate_Run r;
        r.a = a, r.e = e, r.x_a = x_a, r.x_e = x_e, r.along_z = along_z, r.fixed = fixed;
        r.t = t, r.r_al = r_al, r.r_ar = r_ar, r.r_el = r_el, r.r_er = r_er;
        r.group = g.S(group), r.gaps = g.G(group), r.stiffeners = false, r.gap0_only = true;
        r.gap_origin = gap_origin, r.gap_dir = gap_dir, r.bit = bit;
        Run(w, r, points);
    };
    plate(n1, n2, y, -y, false, z_o, p.t_fo, 1, kStress_Top, p.b_fo / 2.0, -1.0, R1, R3, R1, R3);
    plate(n3, n4, y, -y, false, z_u, p.t_fo, 2, kStress_Bottom, p.b_fo / 2.0, -1.0, R3, R1, R3, R1);
    plate(n1, n3, z_o, z_u, true, y, p.t_w, 0, kStress_Web, 0.0, 1.0, R3, R1, R3, R1);
    plate(n2, n4, z_o, z_u, true, -y, p.t_w, 0, 0, 0.0, 1.0, R1, R3, R1, R3);
    // Web points are found by z alone: a point on the left web takes the
    // right web's line at its height.
}

void T_Shape(Outline_Writer& w, const Profil& p, double R1, double R3, const Point_Set& points) {
    const double z_o = p.t_fo / 2.0;
    if (p.b_fo <= kMissing || p.t_fo <= kMissing) {
        const int n1 = w.Node(0.0, z_o);
        const int n2 = w.Node(0.0, p.h);
        points.Assign(kStress_Web, true, p.t_fo, p.h, w.Line(n1, n2, p.t_w, R1, R1, 0, 0));
        return;
    }
    const int n1 = w.Node(p.b_fo / 2.0, z_o);
    const int n2 = w.Node(0.0, z_o);
    const int n3 = w.Node(-p.b_fo / 2.0, z_o);
    const int n4 = w.Node(0.0, p.h);
    points.Assign(kStress_Top, false, p.b_fo / 2.0, 0.0, w.Line(n1, n2, p.t_fo, 0, R3, 0, R1));
    points.Assign(kStress_Top, false, 0.0, -p.b_fo / 2.0, w.Line(n2, n3, p.t_fo, 0, R1, 0, R3));
    points.Assign(kStress_Web, true, p.t_fo, p.h, w.Line(n2, n4, p.t_w, R1, R1, 0, 0));
}

void Z_Shape(Outline_Writer& w, const Profil& p, double R1, double R3, const Point_Set& points) {
    const double z_o = p.t_fo / 2.0, z_u = p.h - p.t_fo / 2.0;
    if (p.b_fo <= kMissing || p.t_fo <= kMissing) {
        const int n1 = w.Node(0.0, z_o);
        const int n2 = w.Node(0.0, z_u);
        points.Assign(kStress_Web, true, z_o, z_u, w.Line(n1, n2, p.t_w, 0, R1, R1, 0));
        return;
    }
    const int n1 = w.Node(p.b_fo / 2.0, z_o);
    const int n2 = w.Node(0.0, z_o);
    const int n3 = w.Node(-p.b_fo / 2.0, z_u);
    const int n4 = w.Node(0.0, z_u);
    points.Assign(kStress_Top, false, p.b_fo / 2.0, 0.0, w.Line(n1, n2, p.t_fo, 0, R3, 0, R1));
    points.Assign(kStress_Bottom, false, -p.b_fo / 2.0, 0.0, w.Line(n3, n4, p.t_fo, 0, R3, 0, R1));
    points.Assign(kStress_Web, true, z_o, z_u, w.Line(n2, n4, p.t_w, 0, R1, R1, 0));
}

void Box(Outline_Writer& w, const Profil& p, const Groups& g) {
    const bool   over_o = p.b_uo > kMissing, over_u = p.b_uu > kMissing;
    const double z_o = p.t_fo / 2.0, z_u = p.h - p.t_fu / 2.0;
    int          tre = 0, tle = 0, bre = 0, ble = 0;
    if (over_o) tre = w.Node(p.b_fo / 2.0 + p.b_uo, z_o);
    const int trw = w.Node((p.b_fo - p.t_w) / 2.0, z_o);
    const int tlw = w.Node(-(p.b_fo - p.t_w) / 2.0, z_o);
    if (over_o) tle = w.Node(-(p.b_fo / 2.0 + p.b_uo), z_o);
    if (over_u) bre = w.Node(p.b_fu / 2.0 + p.b_uu, z_u);
    const int brw = w.Node((p.b_fu - p.t_w) / 2.0, z_u);
    const int blw = w.Node(-(p.b_fu - p.t_w) / 2.0, z_u);
    if (over_u) ble = w.Node(-(p.b_fu / 2.0 + p.b_uu), z_u);
    auto flange = [&](int a, int e, double b, double z, double t, int group, int d) {
        Plate_Run r;
        r.a = a, r.e = e, r.x_a = (b - p.t_w) / 2.0, r.x_e = -(b - p.t_w) / 2.0;
        r.along_z = false, r.fixed = z, r.t = t;
        r.group = g.S(group), r.gaps = g.G(group);
        r.stiff_origin = b / 2.0 - p.t_w, r.stiff_dir = -1.0;
        r.gap_origin = b / 2.0, r.gap_dir = -1.0;
        r.o = 1, r.d = d;
        Run(w, r, Point_Set{});
    };
    // A web node at height z lies on the line through the web's ends taken with h.
    auto web = [&](int a, int e, double side, int d) {
        Plate_Run r;
        r.a = a, r.e = e, r.x_a = z_o, r.x_e = z_u, r.t = p.t_w;
        r.sloped = true;
        r.slope_y0 = side * (p.b_fo - p.t_w) / 2.0;
        r.slope = side * (p.b_fu - p.b_fo) / (2.0 * p.h);
        r.group = g.S(0), r.gaps = g.G(0);
        r.stiff_origin = p.t_fo;
        r.o = 0, r.d = d;
        Run(w, r, Point_Set{});
    };
    if (over_o) w.Line(tre, trw, p.t_fo);
    flange(trw, tlw, p.b_fo, z_o, p.t_fo, 1, 1);
    if (over_o) w.Line(tlw, tle, p.t_fo);
    if (over_u) w.Line(bre, brw, p.t_fu);
    flange(brw, blw, p.b_fu, z_u, p.t_fu, 2, -1);
    if (over_u) w.Line(blw, ble, p.t_fu);
    web(trw, brw, 1.0, 1);
    web(tlw, blw, -1.0, -1);
}

void Trapezoid(Outline_Writer& w, const Profil& p) {
    const double alpha = Profil_Flank_Angle(&p);
    const double T = p.t_w / std::cos(alpha); // horizontal width of a sloped wall
    const double e = p.b_fu / 2.0 - T / 2.0;
    const double f = e - (p.h - p.t_fo / 2.0) * std::tan(alpha);
    const int    n1 = w.Node(e, p.h);
    const int    n2 = w.Node(-e, p.h);
    const int    n3 = w.Node(-f, p.t_fo / 2.0);
    const int    n4 = w.Node(f, p.t_fo / 2.0);
    w.Line(n2, n3, p.t_w);
    w.Line(n3, n4, p.t_fo);
    w.Line(n4, n1, p.t_w);
}

} // namespace

void Add_Outline_Line(int number, int node_a, int node_e, const Profil_Line_Data& data_mm) {
    const auto& s = Profil_Get_Solver_Services();
    if (!s.add_line) return;
    Profil_Line_Data d = data_mm;
    d.t_a *= kMmToCm;
    d.t_e *= kMmToCm;
    d.rise *= kMmToCm;
    d.further_1 *= kMmToCm;
    d.further_2 *= kMmToCm;
    d.r_al *= kMmToCm;
    d.r_ar *= kMmToCm;
    d.r_el *= kMmToCm;
    d.r_er *= kMmToCm;
    s.add_line(number, 0, node_a, node_e, &d);
}

int Build_Profil_Outline_By_Type(const Profil& p, const Stiffener_Group* stiffeners,
                                 const Plate_Gap_Group* gaps, int l_mirrored, int n_points,
                                 Stress_Point* points) {
    if (p.source == PROFIL_IMPORTED) return 0;
    // A count beyond the spacings (or, with gaps, beyond the gap panels) would
    // place stiffeners from outside the group's arrays.
    for (int g = 0; stiffeners && g < 3; ++g) {
        const int n = stiffeners[g].count;
        if (n > kStiffener_Spacings - 1 || (gaps && n > kGap_Panels - 1)) return 1;
    }
    const auto& s = Profil_Get_Solver_Services();
    if (s.reset_section) s.reset_section();
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    Profil_Weld_Legs(&p, &R1, &R2, &R3, &R4);
    if (!p.rolled) R1 = R2 = 0; // a welded profile's outline carries no radii
    Outline_Writer  w;
    const Groups    g{stiffeners, gaps};
    const Point_Set pts{points, points ? std::max(n_points, 0) : 0};
    switch (p.type) {
    case PROFIL_FLAT: {
        Plate_Run r;
        r.a = w.Node(0.0, 0.0), r.x_a = 0.0, r.x_e = p.h, r.t = p.t_w;
        r.group = g.S(0), r.gaps = g.G(0);
        r.o = 0, r.d = -1, r.bit = kStress_Web;
        Run(w, r, pts);
        break;
    }
    case PROFIL_ROUND: Ring(w, p.h / 4.0, p.h / 2.0, pts); break;
    case PROFIL_TUBE: Ring(w, (p.h - p.t_w) / 2.0, p.t_w, pts); break;
    case PROFIL_ANGLE: Angle(w, p, R1, R3, R4, l_mirrored != 0, pts); break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: I_Shape(w, p, R1, R2, R3, R4, g, pts); break;
    case PROFIL_C:
    case PROFIL_U: Channel(w, p, R1, R3, pts); break;
    case PROFIL_RHS: Hollow_Rectangle(w, p, R1, R3, g, pts); break;
    case PROFIL_T:
    case PROFIL_HALF_I: T_Shape(w, p, R1, R3, pts); break;
    case PROFIL_Z: Z_Shape(w, p, R1, R3, pts); break;
    case PROFIL_BOX: Box(w, p, g); break;
    case PROFIL_TRAPEZ: Trapezoid(w, p); break;
    default: break; // no outline: the model stays empty
    }
    return 0;
}
