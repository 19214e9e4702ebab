#include "profiles/stiffener_outline.h"

#include <cmath>
#include <initializer_list>

#include "base/numeric.h"
#include "profiles/profile_values.h"
#include "profiles/standard_outline.h"

namespace {

int g_width_mode = 0;

struct Corner_Values {
    double R, Ru, R2;
};

Corner_Values Corners(const Profil& S) {
    if (S.rolled) return {S.r_o, S.r_u, S.r_2o};
    return {S.a_o * kSqrt2, S.a_u * kSqrt2, 0.0};
}

struct Point {
    double y, z;
};

// Radii of one stiffener line: A left, A right, E left, E right.
struct Radii {
    double al = 0, ar = 0, el = 0, er = 0;
};

} // namespace

int Outline_Add_Node(Outline_Numbers& n, double y, double z) {
    const auto& s = Profil_Get_Solver_Services();
    const int   number = n.next_node++;
    if (s.add_node) s.add_node(number, y * 0.1, z * 0.1);
    return number;
}

int Outline_Add_Line(Outline_Numbers& n, int a, int e, double t, double r_al, double r_ar,
                     double r_el, double r_er) {
    Profil_Line_Data d;
    d.t_a = d.t_e = t;
    d.r_al = r_al;
    d.r_ar = r_ar;
    d.r_el = r_el;
    d.r_er = r_er;
    const int number = n.next_line++;
    Add_Outline_Line(number, a, e, d);
    return number;
}

void Trough_Offsets(const Profil* S, double t, double* alpha, double* T, double* shift,
                    double* half) {
    if (!S) return;
    const double a = Profil_Flank_Angle(S);
    const double width = S->t_w / std::cos(a);
    if (alpha) *alpha = a;
    if (T) *T = width;
    if (shift) *shift = (S->h + t / 2.0 - S->t_fo / 2.0) * std::tan(a);
    if (half) *half = (t * std::tan(a) - width + S->b_fu) / 2.0;
}

void Trough_Offsets_Or_Zero(const Profil* S, double t, double* alpha, double* T, double* shift,
                            double* half) {
    for (double* o : {alpha, T, shift, half})
        if (o) *o = 0.0;
    Trough_Offsets(S, t, alpha, T, shift, half);
}

int Stiffener_Is_Closed(const Profil* S) {
    return S && (S->type == PROFIL_C || S->type == PROFIL_U || S->type == PROFIL_TRAPEZ) ? 1 : 0;
}

double Stiffener_Attach_Thickness(const Profil* S) {
    if (!S) return 0.0;
    if (S->type == PROFIL_C || S->type == PROFIL_U) return S->t_fo;
    if (S->type == PROFIL_TRAPEZ) return S->t_w / std::cos(Profil_Flank_Angle(S));
    return S->t_w;
}

void Set_Stiffener_Width_Mode(int mode) {
    g_width_mode = mode;
}

int Get_Stiffener_Width_Mode() {
    return g_width_mode;
}

double Stiffener_Attach_Width(const Profil* S, double t) {
    if (!S) return 0.0;
    if (S->type == PROFIL_C || S->type == PROFIL_U)
        return g_width_mode == 0 ? S->h - S->t_fo : S->h;
    if (S->type == PROFIL_TRAPEZ) {
        double half = 0;
        Trough_Offsets(S, t, nullptr, nullptr, nullptr, &half);
        return 2.0 * half;
    }
    return g_width_mode == 0 ? 0.0 : S->t_w;
}

void Add_Stiffener_Outline_Fixed(const Profil* S, Outline_Numbers& n, double t, int near_a,
                                 int near_b, double y0, double z0, int d, int o) {
    if (!S || n.next_node < 0 || n.next_line < 0 || near_a < 0) return;
    const Corner_Values c = Corners(*S);
    // A point at distance `out` from the plate and `along` it.
    auto at = [&](double out, double along) {
        return o == 0 ? Point{y0 - d * out, z0 + along} : Point{y0 + along, z0 + d * out};
    };
    auto node = [&](Point p) { return Outline_Add_Node(n, p.y, p.z); };
    auto line = [&](int a, int e, double th, Radii r) {
        Outline_Add_Line(n, a, e, th, r.al, r.ar, r.el, r.er);
    };
    switch (S->type) {
    case PROFIL_FLAT: {
        const int a = node(at(t / 2.0 + S->h, 0.0));
        line(near_a, a, S->t_w, {});
        break;
    }
    case PROFIL_ANGLE: {
        const double u1 = S->h - S->t_fo / 2.0 + t / 2.0, l1 = S->b_fo - S->t_w / 2.0;
        const int    a = node(at(u1, 0.0));
        // The second leg runs along +z (o = 0) or along d y (o = 1).
        const int  b = node(o == 0 ? at(u1, l1) : Point{y0 + d * l1, z0 + d * u1});
        const bool left = o == 0 && d == -1;
        line(near_a, a, S->t_w, left ? Radii{0, 0, c.R, 0} : Radii{0, 0, 0, c.R});
        line(a, b, S->t_fo, left ? Radii{c.R, 0, c.R2, 0} : Radii{0, c.R, 0, c.R2});
        break;
    }
    case PROFIL_T:
    case PROFIL_HALF_I: {
        const double u1 = S->h - S->t_fo / 2.0 + t / 2.0, half = S->b_fo / 2.0;
        const int    a = node(at(u1, 0.0));
        const int    b = node(o == 0 ? at(u1, -d * half) : at(u1, -d * half));
        const int    e = node(o == 0 ? at(u1, d * half) : at(u1, d * half));
        line(near_a, a, S->t_w, {0, 0, c.R, c.R});
        line(b, a, S->t_fo, {0, c.R2, 0, c.R});
        line(e, a, S->t_fo, {c.R2, 0, c.R, 0});
        break;
    }
    case PROFIL_C:
    case PROFIL_U: {
        const double u2 = S->b_fo - S->t_fo / 2.0 + t / 2.0, e = (S->h - S->t_fo) / 2.0;
        const int    a = node(o == 0 ? at(u2, e) : at(u2, -e));
        const int    b = node(o == 0 ? at(u2, -e) : at(u2, e));
        const bool   right = (o == 0 && d == -1) || (o == 1 && d == 1);
        line(near_a, a, S->t_fo, right ? Radii{0, 0, 0, c.R} : Radii{0, 0, c.R, 0});
        line(a, b, S->t_w, right ? Radii{0, c.R, 0, c.R} : Radii{c.R, 0, c.R, 0});
        line(b, near_b, S->t_fo, right ? Radii{0, c.R, 0, 0} : Radii{c.R, 0, 0, 0});
        break;
    }
    case PROFIL_TRAPEZ: {
        double alpha = 0, T = 0;
        Trough_Offsets(S, t, &alpha, &T, nullptr, nullptr);
        const double u3 = S->h - S->t_fo / 2.0 + t / 2.0;
        const double g = S->b_fu / 2.0 - T / 2.0 - (S->h - S->t_fo / 2.0) * std::tan(alpha);
        const int    a = node(o == 0 ? at(u3, g) : at(u3, -g));
        const int    b = node(o == 0 ? at(u3, -g) : at(u3, g));
        line(near_a, a, S->t_w, {});
        line(a, b, S->t_fo, o == 0 ? Radii{c.Ru, 0, 0, 0} : Radii{});
        line(b, near_b, S->t_w, {});
        break;
    }
    default: break; // other shapes add nothing
    }
}

void Add_Stiffener_Outline(Profil_Line_Data* line, const Profil* S, int* next_node, double t,
                           int* next_line, int attach, double y0, double z0, int d, int o) {
    if (!S || !next_node || !next_line || *next_node < 0 || *next_line < 0 || attach < 0) return;
    Outline_Numbers n{*next_node, *next_line};
    Add_Stiffener_Outline_Fixed(S, n, t, attach, attach - 1, y0, z0, d, o);
    *next_node = n.next_node;
    *next_line = n.next_line;
    if (line) {
        line->t_a = line->t_e = 0;
        line->r_al = line->r_ar = line->r_el = line->r_er = 0;
    }
}
