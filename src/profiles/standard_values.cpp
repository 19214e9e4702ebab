#include "profiles/standard_values.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "profiles/profile_values.h"
#include "profiles/standard_outline.h"
#include "profiles/stiffener_outline.h"

namespace {

int g_plastic_moduli = 0;

// The block of section values but U.
void Set_Block(Profil* p, double v, bool plastic) {
    p->A = p->y_s = p->z_s = p->y_M = p->z_M = v;
    p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = v;
    p->W_pl_y = p->W_pl_z = plastic ? v : 0.0;
}

double Small_To_Zero(double v) {
    return std::fabs(v) < 0.001 ? 0.0 : v;
}

bool Flat_Closed_Form(const Profil* p) {
    const double lo = std::min(p->h, p->t_w), hi = std::max(p->h, p->t_w);
    return lo > 0 && hi / lo < 5.001;
}

// y_s from the outline's centroid y_c (model coordinates, y from the middle).
// The torsion constant of the analysis already counts the root fillets of
// rolled profiles (their fillet zones are part of each plate's torsion), so
// the fillet factors of a plain thin-walled sum (x1.3 for the I shapes, x1.12
// for C, T, U, half-I and Z) are not applied: they would count the fillets a
// second time. The angle keeps its reduction for the overlap at the heel.
void To_Reference_Axes(Profil* p, double y_c, int l_mirrored) {
    const bool rolled = p->rolled != 0;
    switch (p->type) {
    case PROFIL_FLAT: p->y_s = y_c - p->t_w / 2.0; break;
    case PROFIL_ROUND:
    case PROFIL_TUBE:
        p->y_s = -p->h / 2.0;
        p->z_s = p->h / 2.0;
        break;
    case PROFIL_ANGLE:
        p->y_s = l_mirrored ? -p->b_fo / 2.0 - y_c : y_c - p->b_fo / 2.0;
        if (rolled && p->r_o > std::max(p->t_w, p->t_fo)) p->I_T *= 0.99;
        break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: p->y_s = y_c - std::max(p->b_fo, p->b_fu) / 2.0; break;
    case PROFIL_C:
    case PROFIL_T:
    case PROFIL_U:
    case PROFIL_HALF_I: p->y_s = y_c - p->b_fo / 2.0; break;
    case PROFIL_RHS: p->y_s = y_c - p->b_fo / 2.0; break;
    case PROFIL_Z: p->y_s = y_c - p->b_fo / 2.0; break;
    case PROFIL_BOX:
        p->y_s = y_c - std::max(p->b_fo + 2.0 * p->b_uo, p->b_fu + 2.0 * p->b_uu) / 2.0;
        break;
    default: p->y_s = y_c; break;
    }
}

} // namespace

void Set_Section_Values_Plastic_Moduli(int on) {
    g_plastic_moduli = on;
}

int Section_Values_Plastic_Moduli() {
    return g_plastic_moduli;
}

namespace {

// A used stress point that ended on no line.
bool Point_Without_Line(int n_points, const Stress_Point* points) {
    for (int i = 0; points && i < n_points; ++i)
        if (points[i].id >= 0 && points[i].line == 0) return true;
    return false;
}

} // namespace

int Calc_Profil_Section_Values(Profil* p, const Stiffener_Group* stiffeners,
                               const Plate_Gap_Group* gaps, int l_mirrored, int n_points,
                               Stress_Point* points) {
    if (!p) return 1;
    const auto& solver = Profil_Get_Solver_Services();
    if (p->source == PROFIL_IMPORTED) {
        if (!solver.build_imported_model) return kProfil_Service_Missing;
        return solver.build_imported_model(p) ? 0 : 1;
    }
    if (!points) n_points = 0;
    const bool plastic = g_plastic_moduli != 0;
    const bool with_points = n_points > 0;
    Set_Block(p, 0.0, true);
    if (Build_Profil_Outline_By_Type(*p, stiffeners, gaps, l_mirrored, n_points, points) != 0)
        return 1;
    const int s = solver.calc_section ? solver.calc_section() : kProfil_Service_Missing;
    auto      with_point_check = [&](int result) {
        return result == 0 && Point_Without_Line(n_points, points) ? 1 : result;
    };

    const bool plain = !stiffeners && !gaps;
    if (plain && p->type == PROFIL_FLAT && Flat_Closed_Form(p)) {
        const double h = p->h, t = p->t_w;
        p->A = h * t;
        p->z_s = h / 2.0;
        p->y_s = -t / 2.0;
        p->I_y = t * h * h * h / 12.0;
        p->I_z = h * t * t * t / 12.0;
        if (plastic) {
            p->W_pl_y = t * h * h / 4.0;
            p->W_pl_z = h * t * t / 4.0;
        }
        p->I_T = Torsion_Rectangle(t, h, nullptr);
        p->I_w = 0;
        if (!with_points) return s;
    } else if (plain && p->type == PROFIL_ROUND) {
        const double r = p->h / 2.0;
        p->A = kPi * r * r;
        p->z_s = r;
        p->y_s = -r;
        p->I_y = p->I_z = 0.7853981633974483 * r * r * r * r;
        if (plastic) p->W_pl_y = p->W_pl_z = 1.3333333333333333 * r * r * r;
        p->I_T = 1.5707963267948966 * r * r * r * r;
        p->I_w = 0;
        if (!with_points) return s;
    }

    Profil_Outline_Values v;
    const bool            have_values = solver.section_values && s != kProfil_Service_Missing;
    if (!have_values) {
        Set_Block(p, kProfil_Not_Computed, plastic);
        return kProfil_Service_Missing;
    }
    const bool got = solver.section_values(&v) != 0;
    if (!got || v.A < 0.001) return 1;
    if (s != 0) return with_point_check(s);

    p->A = v.A * 100.0;
    const double y_c = v.y_s * 10.0;
    p->z_s = v.z_s * 10.0;
    p->I_y = v.I_y * 1e4;
    p->I_z = v.I_z * 1e4;
    p->I_yz = v.I_yz * 1e4;
    p->I_T = v.I_T * 1e4;
    p->I_w = v.I_w * 1e6;
    p->alpha = v.alpha * kDegrees_Per_Radian;
    p->y_M = (v.y_M - v.y_s) * 10.0;
    p->z_M = (v.z_M - v.z_s) * 10.0;
    To_Reference_Axes(p, y_c, l_mirrored);
    for (double* x : {&p->A, &p->y_s, &p->z_s, &p->I_y, &p->I_z, &p->I_yz, &p->I_T, &p->I_w,
                      &p->alpha, &p->y_M, &p->z_M})
        *x = Small_To_Zero(*x);
    if (!plastic) return with_point_check(0);
    double w0 = 0, w90 = 0;
    if (!solver.plastic_moduli) {
        p->W_pl_y = p->W_pl_z = kProfil_Not_Computed;
        return kProfil_Service_Missing;
    }
    if (!solver.plastic_moduli(&w0, &w90)) return 1;
    p->W_pl_y = Small_To_Zero(w0 * 1000.0);
    p->W_pl_z = Small_To_Zero(w90 * 1000.0);
    return with_point_check(0);
}

int Profil_Extra_Values(const Profil* p, double t, double* o1, double* o2, double* o3, double* o4) {
    for (double* o : {o1, o2, o3, o4})
        if (o) *o = 0.0;
    if (!p) return 0;
    if (p->type == PROFIL_C || p->type == PROFIL_U) {
        if (o4) *o4 = (p->h - p->t_fo) / 2.0;
    } else if (p->type == PROFIL_TRAPEZ) {
        Trough_Offsets(p, t, o1, o2, o3, o4);
    }
    return 0;
}

int Profil_Flange_Too_Narrow(const Profil* p) {
    if (!p || p->source != PROFIL_PARAMETRISED || !Is_I_Family(p->type)) return 0;
    double e_o = 0, e_u = 0;
    if (p->rolled) {
        e_o = p->t_w + 2.0 * p->r_o;
        e_u = p->t_w + 2.0 * p->r_u;
    } else {
        e_o = p->welded_through_o ? p->t_w : p->t_w + 2.0 * kSqrt2 * p->a_o;
        e_u = p->welded_through_u ? p->t_w : p->t_w + 2.0 * kSqrt2 * p->a_u;
    }
    return (e_o + 2.0 * p->t_w > p->b_fo || e_u + 2.0 * p->t_w > p->b_fu) ? 1 : 0;
}

double Profil_Flange_Outstand(const Profil* p) {
    if (!p) return 0.0;
    return std::max(0.0, (std::min(p->b_fo, p->b_fu) - p->t_w) / 2.0);
}

void Clear_Value_Block(double* block) {
    if (!block) return;
    for (int i = 0; i < 6; ++i) block[i] = 0.0;
}
