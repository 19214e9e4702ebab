#include "profiles/standard_outline.h"

#include <cmath>

#include "base/numeric.h"
#include "profiles/profile_names.h"
#include "profiles/profile_values.h"

namespace {

constexpr double kMissing = 0.001; // a flange at or below it (width or thickness) is left out
constexpr double kMmToCm = 0.1;

// Numbers nodes and lines from 1 in the order they are added.
class Outline_Writer {
public:
    int Node(double y_mm, double z_mm) {
        const auto& s = Profil_Get_Solver_Services();
        ++nodes_;
        if (s.add_node) s.add_node(nodes_, y_mm * kMmToCm, z_mm * kMmToCm);
        return nodes_;
    }
    // Radii in the order A left, A right, E left, E right.
    void Line(int a, int e, double t, double r_al = 0, double r_ar = 0, double r_el = 0,
              double r_er = 0) {
        Profil_Line_Data d;
        d.t_a = d.t_e = t;
        d.r_al = r_al;
        d.r_ar = r_ar;
        d.r_el = r_el;
        d.r_er = r_er;
        Add_Outline_Line(++lines_, a, e, d);
    }

private:
    int nodes_ = 0;
    int lines_ = 0;
};

void Ring(Outline_Writer& w, double r, double t) {
    int first = 0;
    for (int k = 1; k <= 32; ++k) {
        const double phi = (k - 1) * kPi / 16.0; // from +z towards +y
        const int    n = w.Node(r * std::sin(phi), r * std::cos(phi));
        if (k == 1) first = n;
    }
    for (int k = 0; k < 32; ++k) w.Line(first + k, first + (k + 1) % 32, t);
}

void Angle(Outline_Writer& w, const Profil& p, double R1, double R3, double R4, bool mirrored) {
    const double s = mirrored ? -1.0 : 1.0;
    const double y_leg = s * (p.b_fo - p.t_w) / 2.0;
    const double z_leg = p.h - p.t_fo / 2.0;
    if (p.b_fo <= kMissing || p.t_fo <= kMissing) {
        const int n1 = w.Node(y_leg, 0.0);
        const int n2 = w.Node(y_leg, z_leg);
        if (mirrored)
            w.Line(n1, n2, p.t_w, 0, R3, 0, R1);
        else
            w.Line(n1, n2, p.t_w, R3, 0, R1, 0);
        return;
    }
    const int n1 = w.Node(y_leg, 0.0);
    const int n2 = w.Node(-s * p.b_fo / 2.0, z_leg);
    const int n3 = w.Node(y_leg, z_leg);
    if (mirrored) {
        w.Line(n2, n3, p.t_fo, R4, 0, R1, 0);
        w.Line(n1, n3, p.t_w, 0, R3, 0, R1);
    } else {
        w.Line(n2, n3, p.t_fo, 0, R4, 0, R1);
        w.Line(n1, n3, p.t_w, R3, 0, R1, 0);
    }
}

void I_Shape(Outline_Writer& w, const Profil& p, double R1, double R2, double R3, double R4) {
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
    if (top) {
        w.Line(o1, o2, p.t_fo, 0, R3, 0, R1);
        w.Line(o3, o2, p.t_fo, R3, 0, R1, 0);
    }
    if (bottom) {
        w.Line(u1, u2, p.t_fu, R4, 0, R2, 0);
        w.Line(u3, u2, p.t_fu, 0, R4, 0, R2);
    }
    w.Line(o2, u2, p.t_w, R1, R1, R2, R2);
}

void Channel(Outline_Writer& w, const Profil& p, double R1, double R3) {
    const double y_web = (p.b_fo - p.t_w) / 2.0;
    const double z_o = p.t_fo / 2.0, z_u = p.h - p.t_fo / 2.0;
    if (p.b_fo <= kMissing || p.t_fo <= kMissing) {
        const int n1 = w.Node(y_web, z_o);
        const int n2 = w.Node(y_web, z_u);
        w.Line(n1, n2, p.t_w, R1, 0, R1, 0);
        return;
    }
    const int n1 = w.Node(-p.b_fo / 2.0, z_o);
    const int n2 = w.Node(y_web, z_o);
    const int n3 = w.Node(-p.b_fo / 2.0, z_u);
    const int n4 = w.Node(y_web, z_u);
    w.Line(n1, n2, p.t_fo, R3, 0, R1, 0);
    w.Line(n3, n4, p.t_fo, 0, R3, 0, R1);
    w.Line(n2, n4, p.t_w, R1, 0, R1, 0);
}

void Hollow_Rectangle(Outline_Writer& w, const Profil& p, double R1, double R3) {
    const double y = (p.b_fo - p.t_w) / 2.0;
    const double z_o = p.t_fo / 2.0, z_u = p.h - p.t_fo / 2.0;
    const int    n1 = w.Node(y, z_o);
    const int    n2 = w.Node(-y, z_o);
    const int    n3 = w.Node(y, z_u);
    const int    n4 = w.Node(-y, z_u);
    // R1 outer, R3 inner corner radius.
    w.Line(n1, n2, p.t_fo, R1, R3, R1, R3);
    w.Line(n3, n4, p.t_fo, R3, R1, R3, R1);
    w.Line(n1, n3, p.t_w, R3, R1, R3, R1);
    w.Line(n2, n4, p.t_w, R1, R3, R1, R3);
}

void T_Shape(Outline_Writer& w, const Profil& p, double R1, double R3) {
    const double z_o = p.t_fo / 2.0;
    if (p.b_fo <= kMissing || p.t_fo <= kMissing) {
        const int n1 = w.Node(0.0, z_o);
        const int n2 = w.Node(0.0, p.h);
        w.Line(n1, n2, p.t_w, R1, R1, 0, 0);
        return;
    }
    const int n1 = w.Node(p.b_fo / 2.0, z_o);
    const int n2 = w.Node(0.0, z_o);
    const int n3 = w.Node(-p.b_fo / 2.0, z_o);
    const int n4 = w.Node(0.0, p.h);
    w.Line(n1, n2, p.t_fo, 0, R3, 0, R1);
    w.Line(n2, n3, p.t_fo, 0, R1, 0, R3);
    w.Line(n2, n4, p.t_w, R1, R1, 0, 0);
}

void Z_Shape(Outline_Writer& w, const Profil& p, double R1, double R3) {
    const double z_o = p.t_fo / 2.0, z_u = p.h - p.t_fo / 2.0;
    if (p.b_fo <= kMissing || p.t_fo <= kMissing) {
        const int n1 = w.Node(0.0, z_o);
        const int n2 = w.Node(0.0, z_u);
        w.Line(n1, n2, p.t_w, 0, R1, R1, 0);
        return;
    }
    const int n1 = w.Node(p.b_fo / 2.0, z_o);
    const int n2 = w.Node(0.0, z_o);
    const int n3 = w.Node(-p.b_fo / 2.0, z_u);
    const int n4 = w.Node(0.0, z_u);
    w.Line(n1, n2, p.t_fo, 0, R3, 0, R1);
    w.Line(n3, n4, p.t_fo, 0, R3, 0, R1);
    w.Line(n2, n4, p.t_w, 0, R1, R1, 0);
}

void Box(Outline_Writer& w, const Profil& p) {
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
    if (over_o) w.Line(tre, trw, p.t_fo);
    w.Line(trw, tlw, p.t_fo);
    if (over_o) w.Line(tlw, tle, p.t_fo);
    if (over_u) w.Line(bre, brw, p.t_fu);
    w.Line(brw, blw, p.t_fu);
    if (over_u) w.Line(blw, ble, p.t_fu);
    w.Line(trw, brw, p.t_w);
    w.Line(tlw, blw, p.t_w);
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

void Build_Profil_Outline_By_Type(const Profil& p, const Stiffener_Group* stiffeners,
                                  const Plate_Gap_Group* gaps, int l_mirrored, int n_points,
                                  const Stress_Point* points) {
    (void)stiffeners;
    (void)gaps;
    (void)n_points;
    (void)points;
    if (p.source == PROFIL_IMPORTED) return;
    const auto& s = Profil_Get_Solver_Services();
    if (s.reset_section) s.reset_section();
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    Profil_Weld_Legs(&p, &R1, &R2, &R3, &R4);
    if (!p.rolled) R1 = R2 = 0; // a welded profile's outline carries no radii
    Outline_Writer w;
    switch (p.type) {
    case PROFIL_FLAT: {
        const int n1 = w.Node(0.0, 0.0);
        const int n2 = w.Node(0.0, p.h);
        w.Line(n1, n2, p.t_w);
        break;
    }
    case PROFIL_ROUND: Ring(w, p.h / 4.0, p.h / 2.0); break;
    case PROFIL_TUBE: Ring(w, (p.h - p.t_w) / 2.0, p.t_w); break;
    case PROFIL_ANGLE: Angle(w, p, R1, R3, R4, l_mirrored != 0); break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: I_Shape(w, p, R1, R2, R3, R4); break;
    case PROFIL_C:
    case PROFIL_U: Channel(w, p, R1, R3); break;
    case PROFIL_RHS: Hollow_Rectangle(w, p, R1, R3); break;
    case PROFIL_T:
    case PROFIL_HALF_I: T_Shape(w, p, R1, R3); break;
    case PROFIL_Z: Z_Shape(w, p, R1, R3); break;
    case PROFIL_BOX: Box(w, p); break;
    case PROFIL_TRAPEZ: Trapezoid(w, p); break;
    default: break; // no outline: the model stays empty
    }
}
