#include "weld/din/din_weld_stresses.h"

#include "base/numeric.h"
#include "weld/din/din_section_values.h"

#include "material/steel_grades.h"

#include <algorithm>
#include <cmath>

namespace {

// M / I where I > 0; 0 when both vanish. False (a moment on no stiffness) else.
bool Per(double m, double i, double* out) {
    if (i > 1e-12) {
        *out = m / i;
        return true;
    }
    *out = 0;
    return std::fabs(m) <= 1e-9;
}

// The limit stresses into the state; false when there are none.
bool Common_Start(Din_Weld_State* s, Din_Check_Flags* f, Din_Limits* lim) {
    if (!Din_Limit_Stresses(*s, lim)) {
        f->not_computable = DIN_NO_LIMIT_STRESSES;
        return false;
    }
    s->f_y_profile = lim->f_y;
    s->sigma_rd = lim->sigma_r;
    s->tau_rd = lim->tau_r;
    s->sigma_wrd = lim->sigma_w_r_d;
    s->alpha_w = lim->alpha_w;
    s->f_y_plate = lim->f_y_w;
    return true;
}

// No weld area: a failed check, shear forces named.
bool Weld_Area_Missing(const Din_Weld_State* s, Din_Check_Flags* f) {
    if (s->a_wg >= 0.01) return false;
    f->failed = 1;
    if (std::fabs(s->v_z) > 0.01) f->no_vz_weld = 1;
    if (std::fabs(s->v_y) > 0.01) f->no_vy_weld = 1;
    return true;
}

void Clear_Weld_Results(Din_Weld_State* s) {
    s->sigma_w_max = s->sigma_w_min = s->sigma_wv = s->tau_w = s->tau_tw = s->tau_wy = s->tau_wz =
        0;
    s->u_w_sigma = s->u_w_tau = s->u_w_v = 0;
}

void Out(const Din_Weld_State* s, double* u_sigma, double* u_tau, double* u_v) {
    if (u_sigma) *u_sigma = s->u_w_sigma;
    if (u_tau) *u_tau = s->u_w_tau;
    if (u_v) *u_v = s->u_w_v;
}

// Shear stress of a thin ring of area A at the point (r cos phi, r sin phi)
// under the resultant shear V = (V_y, V_z): along the wall
//   tau = 2/A (V_z cos phi - V_y sin phi),   max |tau| = 2 |V| / A,
// so the signs of V_y and V_z turn the distribution but never add up.
double Ring_Shear(double v_y, double v_z, double A, double c, double s) {
    return std::fabs(2 * (v_z * c - v_y * s) / A);
}

// The weld ring of tube and round bar (steps 3 and 4 of the tube), r in cm.
void Ring_Weld(Din_Weld_State* s, Din_Check_Flags* f, const Din_Limits& lim, double r) {
    if (Weld_Area_Missing(s, f)) {
        Clear_Weld_Results(s);
        return;
    }
    const double N = Din_Weld_Normal_Force(*s), M_y = s->m_y * 100, M_z = s->m_z * 100;
    const double M_x = s->m_x * 100;
    const double sigma_N = N / s->a_wg;
    double       tau_T = 0, ky = 0, kz = 0;
    if (!Per(M_x, s->w_tw, &tau_T) || !Per(M_y, s->i_yw, &ky) || !Per(M_z, s->i_zw, &kz)) {
        f->failed = 1;
        Clear_Weld_Results(s);
        return;
    }
    tau_T = std::fabs(tau_T);
    double s_max = -1e300, s_min = 1e300, t_max = 0, v_max = 0;
    for (int k = 0; k <= 72; ++k) {
        const double phi = k * 5.0 * kPi / 180;
        const double y = r * std::cos(phi), z = r * std::sin(phi);
        const double sigma = ky * z - kz * y + sigma_N;
        const double tau = Ring_Shear(s->v_y, s->v_z, s->a_wg, std::cos(phi), std::sin(phi));
        const double v = std::sqrt(sigma * sigma + (tau + tau_T) * (tau + tau_T));
        s_max = std::max(s_max, sigma), s_min = std::min(s_min, sigma);
        t_max = std::max(t_max, tau), v_max = std::max(v_max, v);
    }
    s->sigma_w_max = s_max * 10, s->sigma_w_min = s_min * 10;
    s->tau_w = t_max * 10, s->sigma_wv = v_max * 10, s->tau_tw = tau_T * 10;
    s->u_w_sigma = std::max(std::fabs(s_max), std::fabs(s_min)) / lim.sigma_w_r_d * 10;
    s->u_w_tau = t_max / lim.sigma_w_r_d * 10;
    s->u_w_v = v_max / lim.sigma_w_r_d * 10;
}

// Section values that a stress divides by.
bool Section_Usable(const Din_Weld_State* s, Din_Check_Flags* f) {
    if (s->area > 1e-12 && s->i_y > 1e-12 && s->i_z > 1e-12 && s->w_t > 1e-12) return true;
    f->not_computable = DIN_NO_SECTION_VALUES;
    return false;
}

// The throat raised to 2.0 mm against the constructive limits.
bool Above(double a, double limit) {
    return a > 0.7001 * limit;
}

} // namespace

double Din_Profile_Thickness(const Din_Weld_State& s) {
    switch (s.shape) {
    case DIN_SHAPE_TUBE: return s.t_w;
    case DIN_SHAPE_FLAT: return std::min(s.h, s.t_f);
    case DIN_SHAPE_ROUND: return s.h;
    default: return std::max(s.t_f, s.t_w);
    }
}

bool Din_Limit_Stresses(const Din_Weld_State& s, Din_Limits* lim) {
    *lim = Din_Limits{};
    if (!(s.gamma_m >= 0.01) || !std::isfinite(s.gamma_m)) return false;
    const double f_y = s.profile_user_values
                           ? static_cast<double>(s.profile_user_fy)
                           : Steel_Yield_Strength(s.profile_grade, Din_Profile_Thickness(s));
    double       alpha_w = 0, f_y_w = 0;
    if (s.weld_user_values) {
        alpha_w = s.weld_user_alpha_w;
        f_y_w = s.weld_user_fy;
    } else {
        alpha_w = Find_Steel_Grade(s.weld_grade)->alpha_w;
        f_y_w = Steel_Yield_Strength(s.weld_grade, s.plate_t * 10);
    }
    if (!(f_y >= 1.0) || !(f_y_w >= 1.0) || !(alpha_w > 0) || !std::isfinite(f_y) ||
        !std::isfinite(f_y_w) || !std::isfinite(alpha_w))
        return false;
    lim->f_y = f_y;
    lim->sigma_r = f_y / s.gamma_m;
    lim->tau_r = lim->sigma_r * 0.5773502691896258;
    lim->alpha_w = alpha_w;
    lim->f_y_w = f_y_w;
    lim->sigma_w_r_d = alpha_w * f_y_w / s.gamma_m;
    return true;
}

double Din_Weld_Normal_Force(const Din_Weld_State& s) {
    return s.n < 0 ? (1 - s.contact_share / 100) * s.n : s.n;
}

void Din_Tube_Stresses(Din_Weld_State* s, Din_Sketch_Data* k, Din_Check_Flags* f, double a,
                       double* u_sigma, double* u_tau, double* u_v) {
    (void)a;
    k->sk_design_mode = s->design_mode;
    Din_Limits lim;
    if (!Common_Start(s, f, &lim) || !Section_Usable(s, f)) return Out(s, u_sigma, u_tau, u_v);
    const double r = s->h / 20, N = s->n, M_y = s->m_y * 100, M_z = s->m_z * 100;
    const double tau_T = std::fabs(s->m_x * 100 / s->w_t);
    double       s_max = -1e300, s_min = 1e300, t_max = 0, v_max = 0;
    for (int i = 0; i <= 72; ++i) {
        const double phi = i * 5.0 * kPi / 180;
        const double y = r * std::cos(phi), z = r * std::sin(phi);
        const double sigma = N / s->area + (M_y / s->i_y) * z - (M_z / s->i_z) * y;
        const double tau = Ring_Shear(s->v_y, s->v_z, s->area, std::cos(phi), std::sin(phi));
        const double v = std::sqrt(sigma * sigma + 3 * (tau + tau_T) * (tau + tau_T));
        s_max = std::max(s_max, sigma), s_min = std::min(s_min, sigma);
        t_max = std::max(t_max, tau), v_max = std::max(v_max, v);
    }
    s->sigma_max = s_max * 10, s->sigma_min = s_min * 10, s->tau_max = t_max * 10;
    s->sigma_v = v_max * 10, s->tau_t = tau_T * 10;
    s->u_sigma = std::max(std::fabs(s_max), std::fabs(s_min)) / lim.sigma_r * 10;
    s->u_tau = t_max / lim.tau_r * 10;
    s->u_v = v_max / lim.sigma_r * 10;
    Ring_Weld(s, f, lim, r);
    Out(s, u_sigma, u_tau, u_v);
}

void Din_Round_Bar_Stresses(Din_Weld_State* s, Din_Sketch_Data* k, Din_Check_Flags* f, double a,
                            double* u_sigma, double* u_tau, double* u_v) {
    k->sk_design_mode = s->design_mode;
    Din_Limits lim;
    if (!Common_Start(s, f, &lim) || !Section_Usable(s, f) || !(s->w_y > 1e-12)) {
        if (f->not_computable == DIN_COMPUTABLE) f->not_computable = DIN_NO_SECTION_VALUES;
        return Out(s, u_sigma, u_tau, u_v);
    }
    const double r = s->h / 20;
    const double M_y = s->m_y * 100, M_z = s->m_z * 100;
    const double sigma_N = s->n / s->area;
    const double sigma_M = std::sqrt(M_y * M_y + M_z * M_z) / s->w_y;
    const double tau_V =
        std::sqrt(s->v_y * s->v_y + s->v_z * s->v_z) * 0.4244131815783876 / (r * r);
    const double tau_T = s->m_x * 100 / s->w_t;
    double       v_max = 0, eta_max = 0;
    for (int i = 10; i >= 0; --i) {
        const double eta = i / 10.0, e2 = eta * eta;
        const double sigma = sigma_N + e2 * sigma_M;
        const double tau = (1 - e2) * tau_V + e2 * tau_T;
        const double rad = sigma * sigma + 3 * tau * tau;
        const double v = rad > 0 ? std::sqrt(rad) : 0.0;
        if (i == 10 || v > v_max) v_max = v, eta_max = eta;
    }
    s->sigma_max = (sigma_N + sigma_M) * 10, s->sigma_min = (sigma_N - sigma_M) * 10;
    s->tau_max = tau_V * 10, s->tau_t = std::fabs(tau_T) * 10, s->sigma_v = v_max * 10;
    s->grid_sigma_v[0] = eta_max / 2;
    s->u_sigma =
        std::max(std::fabs(sigma_N + sigma_M), std::fabs(sigma_N - sigma_M)) / lim.sigma_r * 10;
    s->u_tau = tau_V / lim.tau_r * 10;
    s->u_v = v_max / lim.sigma_r * 10;
    Ring_Weld(s, f, lim, r);
    if (Above(a, s->h)) f->profile_07t = 1;
    if (Above(a, s->plate_t * 10)) f->plate_07t = 1;
    Out(s, u_sigma, u_tau, u_v);
}

void Din_Flat_Bar_Stresses(Din_Weld_State* s, Din_Sketch_Data* k, Din_Check_Flags* f, double a,
                           double* u_sigma, double* u_tau, double* u_v) {
    f->failed = 0;
    k->sk_design_mode = s->design_mode;
    Din_Limits lim;
    if (!Common_Start(s, f, &lim) || !Section_Usable(s, f)) return Out(s, u_sigma, u_tau, u_v);
    const double h = s->h / 10, t = s->t_f / 10;
    const double N = s->n, M_y = s->m_y * 100, M_z = s->m_z * 100, M_x = s->m_x * 100;
    // 2. The profile on an 11 x 11 grid: u along h, v along t.
    double s_max = -1e11, s_min = 1e11, t_max = 0, v_max = 0;
    double g_max[2] = {-0.5, 0.5}, g_min[2] = {-0.5, 0.5}, g_tau[2] = {-0.5, 0.5},
           g_v[2] = {-0.5, 0.5};
    for (int i = 0; i <= 10; ++i) {
        const double u = -0.5 + 0.1 * i;
        for (int j = 0; j <= 10; ++j) {
            const double v = 0.5 - 0.1 * j;
            const double sigma = u * (M_y / s->i_y) * h + N / s->area - v * (M_z / s->i_z) * t;
            const double tau = M_x / s->w_t + (1 - 4 * u * u) * 1.5 * s->v_z / (h * t) +
                               (1 - 4 * v * v) * 1.5 * s->v_y / (h * t);
            const double sv = std::sqrt(sigma * sigma + 3 * tau * tau);
            if (sigma > s_max) s_max = sigma, g_max[0] = u, g_max[1] = v;
            if (sigma < s_min) s_min = sigma, g_min[0] = u, g_min[1] = v;
            if (std::fabs(tau) > t_max) t_max = std::fabs(tau), g_tau[0] = u, g_tau[1] = v;
            if (sv > v_max) v_max = sv, g_v[0] = u, g_v[1] = v;
        }
    }
    s->sigma_max = s_max * 10, s->sigma_min = s_min * 10, s->tau_max = t_max * 10;
    s->sigma_v = v_max * 10, s->tau_t = std::max(0.0, M_x / s->w_t) * 10;
    std::copy(g_max, g_max + 2, s->grid_sigma_max), std::copy(g_min, g_min + 2, s->grid_sigma_min);
    std::copy(g_tau, g_tau + 2, s->grid_tau), std::copy(g_v, g_v + 2, s->grid_sigma_v);
    s->u_sigma = std::max(std::fabs(s_max), std::fabs(s_min)) / lim.sigma_r * 10;
    s->u_tau = t_max / lim.tau_r * 10;
    s->u_v = v_max / lim.sigma_r * 10;
    // 4. Weld lengths and areas (cm²).
    const bool all_round = s->weld_layout == 2;
    if (all_round) k->sk_l[1] = s->t_f, k->sk_l[2] = s->h, k->sk_l[3] = s->h, k->sk_l[4] = s->t_f;
    double A[5] = {}, l[5] = {};
    for (int i = 1; i <= 4; ++i) {
        const double len = s->crater_mode == 1 ? k->sk_l[i] - 2 * k->sk_a[i] : k->sk_l[i];
        A[i] = std::max(0.0, k->sk_a[i] * len * 0.01);
        l[i] = k->sk_l[i] / 10;
    }
    if (Weld_Area_Missing(s, f)) {
        Clear_Weld_Results(s);
        return Out(s, u_sigma, u_tau, u_v);
    }
    // 5. Shear: welds 2 and 3 take V_z, welds 1 and 4 take V_y.
    double tau_z = 0, tau_y = 0;
    if (A[2] + A[3] > 0.001)
        tau_z = s->v_z / (A[2] + A[3]);
    else if (s->v_z != 0)
        f->failed = f->no_vz_weld = 1;
    if (A[1] + A[4] > 0.001)
        tau_y = s->v_y / (A[1] + A[4]);
    else if (s->v_y != 0)
        f->failed = f->no_vy_weld = 1;
    // 6. Three points of each weld.
    const double Nw = all_round ? Din_Weld_Normal_Force(*s) : N;
    double       tau_T = 0, ky = 0, kz = 0;
    if (all_round && !Per(M_x, s->w_tw, &tau_T)) f->failed = 1;
    if (!Per(M_y, s->i_yw, &ky) || !Per(M_z, s->i_zw, &kz)) f->failed = 1;
    if (f->failed && !f->no_vz_weld && !f->no_vy_weld) {
        Clear_Weld_Results(s);
        return Out(s, u_sigma, u_tau, u_v);
    }
    struct Point {
        int    weld;
        double y, z;
    };
    const Point pts[] = {{1, l[1] / 2, -h / 2},  {1, 0, -h / 2}, {1, -l[1] / 2, -h / 2},
                         {3, -t / 2, -l[3] / 2}, {3, -t / 2, 0}, {3, -t / 2, l[3] / 2},
                         {4, -l[4] / 2, h / 2},  {4, 0, h / 2},  {4, l[4] / 2, h / 2},
                         {2, t / 2, l[2] / 2},   {2, t / 2, 0},  {2, t / 2, -l[2] / 2}};
    double      w_max = -1e300, w_min = 1e300, wv_max = 0;
    bool        skipped = false;
    for (const Point& p : pts) {
        if (A[p.weld] <= 0.01) {
            skipped = true;
            continue;
        }
        const double sigma = Nw / s->a_wg + ky * p.z - kz * p.y;
        const double tau = tau_T + (p.weld == 1 || p.weld == 4 ? tau_y : 0.0) +
                           (p.weld == 2 || p.weld == 3 ? tau_z : 0.0);
        w_max = std::max(w_max, sigma), w_min = std::min(w_min, sigma);
        wv_max = std::max(wv_max, std::sqrt(sigma * sigma + tau * tau));
    }
    // A weld that is not evaluated counts as a stress of 0 in the extremes.
    if (skipped) w_max = std::max(w_max, 0.0), w_min = std::min(w_min, 0.0);
    // 7. Results.
    s->sigma_w_max = w_max * 10, s->sigma_w_min = w_min * 10, s->sigma_wv = wv_max * 10;
    s->tau_wz = std::fabs(tau_z) * 10, s->tau_wy = std::fabs(tau_y) * 10;
    s->tau_w = std::max(s->tau_wz, s->tau_wy);
    s->tau_tw = tau_T * 10;
    s->u_w_sigma = std::max(std::fabs(s->sigma_w_max), std::fabs(s->sigma_w_min)) / lim.sigma_w_r_d;
    s->u_w_tau = s->tau_w / lim.sigma_w_r_d;
    s->u_w_v = s->sigma_wv / lim.sigma_w_r_d;
    // 8. Throat limits.
    const double thin = std::min(s->h, s->t_f), t_p = s->plate_t * 10;
    if (all_round) {
        if (Above(a, thin)) f->profile_07t = 1;
        if (Above(a, t_p)) f->plate_07t = 1;
    } else {
        for (int i = 1; i <= 4; ++i) {
            if (Above(k->sk_a[i], thin)) f->profile_07t = 1;
            if (Above(k->sk_a[i], t_p)) f->plate_07t = 1;
        }
    }
    Out(s, u_sigma, u_tau, u_v);
}

void Din_Weld_Line_Stresses(Din_Weld_State* s, Din_Sketch_Data* k, Din_Check_Flags* f, int n,
                            const double* y, const double* z, const int* codes, double a,
                            int which) {
    f->failed = 0;
    Din_Limits lim;
    if (!Common_Start(s, f, &lim)) return;
    if (Weld_Area_Missing(s, f)) return Clear_Weld_Results(s);
    const bool   all_round = s->weld_layout == 2;
    const double N = Din_Weld_Normal_Force(*s), M_y = s->m_y * 100, M_z = s->m_z * 100;
    const double M_x = which == 2 && all_round ? s->m_x * 100 : 0.0;
    // 2. Normal stress about the principal axes of the weld group.
    const double al = s->alpha_p * kPi / 180, c = std::cos(al), sn = std::sin(al);
    const double M_1 = M_z * sn + M_y * c, M_2 = M_z * c - M_y * sn;
    double       k1 = 0, k2 = 0;
    if (!Per(M_1, s->i_1w, &k1) || !Per(M_2, s->i_2w, &k2)) {
        f->failed = 1;
        return Clear_Weld_Results(s);
    }
    const double sigma_N = N / s->a_wg;
    auto         sigma_at = [&](double dy, double dz) {
        return (c * dz - sn * dy) * k1 - (sn * dz + c * dy) * k2 + sigma_N;
    };
    double s_max = -1e10, s_min = 1e10, v_max = 0, t_z = 0, t_y = 0, tau_T = 0, A_y = 0, A_z = 0;
    double p_max[2] = {}, p_min[2] = {}, p_v[2] = {}, p_z[2] = {}, p_y[2] = {};
    auto   extremes = [&](double dy, double dz, double sigma) {
        if (sigma > s_max) s_max = sigma, p_max[0] = dy, p_max[1] = dz;
        if (sigma < s_min) s_min = sigma, p_min[0] = dy, p_min[1] = dz;
    };
    auto keep_v = [&](double dy, double dz, double v) {
        if (v > v_max) v_max = v, p_v[0] = dy, p_v[1] = dz;
    };
    const int m = std::clamp(k->line_count, 0, kDin_Max_Lines);
    if (all_round) {
        n = std::clamp(n, 0, kDin_Max_Points);
        const int welds = std::min(m, kDin_Welds);
        auto      seg_len = [&](int i) {
            const int j = i + 1 < n ? i + 1 : 0;
            return std::hypot(y[j] - y[i], z[j] - z[i]);
        };
        // 3. Shear areas of the segments in each weld's ranges.
        for (int j = 1; j <= welds; ++j)
            for (int i = 0; i < n; ++i) {
                const double area = seg_len(i) * a / 10;
                if (Din_Segment_In_Range(i, n, k->vz_from[j], k->vz_to[j])) A_z += area;
                if (Din_Segment_In_Range(i, n, k->vy_from[j], k->vy_to[j])) A_y += area;
            }
        double tz0 = 0, ty0 = 0;
        if (A_z > 1e-12)
            tz0 = std::fabs(s->v_z / A_z);
        else if (std::fabs(s->v_z) > 0.01)
            f->failed = f->no_vz_weld = 1;
        if (A_y > 1e-12)
            ty0 = std::fabs(s->v_y / A_y);
        else if (std::fabs(s->v_y) > 0.01)
            f->failed = f->no_vy_weld = 1;
        const double W_T = 2 * (a / 10) * (s->b / 10) * (s->h / 10);
        if (!Per(M_x, W_T, &tau_T)) f->failed = 1;
        s->w_tw = W_T, s->i_tw = (s->h / 10) * W_T;
        if (f->failed) return Clear_Weld_Results(s);
        bool z_recorded = false, y_recorded = false;
        for (int i = 0; i < n; ++i) {
            const int j1 = i + 1 < n ? i + 1 : 0;
            for (int q = 0; q <= 8; ++q) {
                const double py = y[i] + q / 8.0 * (y[j1] - y[i]);
                const double pz = z[i] + q / 8.0 * (z[j1] - z[i]);
                const double dy = py - s->y_sw, dz = pz - s->z_sw;
                const double sigma = sigma_at(dy, dz);
                extremes(dy, dz, sigma);
                // Without weld numbers the point still carries its torsion.
                if (welds == 0) keep_v(dy, dz, std::sqrt(tau_T * tau_T + sigma * sigma));
                for (int w = 1; w <= welds; ++w) {
                    double tau = tau_T;
                    if (Din_Segment_In_Range(i, n, k->vz_from[w], k->vz_to[w])) {
                        tau = s->v_z / A_z + tau_T;
                        if (!z_recorded) t_z = tz0, p_z[0] = dy, p_z[1] = dz, z_recorded = true;
                    }
                    if (Din_Segment_In_Range(i, n, k->vy_from[w], k->vy_to[w])) {
                        tau += s->v_y / A_y;
                        if (!y_recorded) t_y = ty0, p_y[0] = dy, p_y[1] = dz, y_recorded = true;
                    }
                    keep_v(dy, dz, std::sqrt(tau * tau + sigma * sigma));
                }
            }
        }
    } else {
        // 4. Single welds.
        A_y = s->a_wy, A_z = s->a_wz;
        bool y_recorded = false;
        for (int w = 1; w <= std::min(m, kDin_Welds); ++w) {
            const double a_k = k->sk_a[w] / 10, l_k = k->sk_l[w] / 10;
            // A weld left out, or one the end craters leave no length, is no
            // part of the group: its line carries no stress.
            if (!(Din_Single_Weld_Length(*s, *k, w) > 0)) continue;
            const int i = w - 1, code = codes ? codes[w] : 0;
            for (int q = 0; q <= 8; ++q) {
                const double py =
                    (k->line_start_y[i] + q / 8.0 * (k->line_end_y[i] - k->line_start_y[i])) / 10;
                const double pz =
                    (k->line_start_z[i] + q / 8.0 * (k->line_end_z[i] - k->line_start_z[i])) / 10;
                const double dy = py - s->y_sw, dz = pz - s->z_sw;
                const double sigma = sigma_at(dy, dz);
                extremes(dy, dz, sigma);
                double     tau = 0;
                const bool z_missing = std::fabs(s->v_z) > 0.01 && std::fabs(A_z) < 0.01;
                if (z_missing) f->failed = f->no_vz_weld = 1;
                if (code == 1 && a_k > 0.01) {
                    tau = l_k > 0.001 && !z_missing ? s->v_z / A_z : 0.0;
                    if (std::fabs(tau) > t_z) t_z = std::fabs(tau), p_z[0] = dy, p_z[1] = dz;
                }
                const bool y_missing = std::fabs(s->v_y) > 0.01 && std::fabs(A_y) < 0.01;
                if (y_missing) f->failed = f->no_vy_weld = 1;
                if (code == 2 && a_k > 0.01 && l_k > 0.001 && !y_missing && std::fabs(A_y) > 0) {
                    tau += s->v_y / A_y;
                    if (!y_recorded)
                        t_y = std::fabs(s->v_y / A_y), p_y[0] = dy, p_y[1] = dz, y_recorded = true;
                }
                keep_v(dy, dz, std::sqrt(sigma * sigma + tau * tau));
            }
        }
        s->w_tw = 0;
    }
    // 6. Results.
    s->sigma_w_max = s_max * 10, s->sigma_w_min = s_min * 10;
    std::copy(p_max, p_max + 2, s->pos_sigma_w_max),
        std::copy(p_min, p_min + 2, s->pos_sigma_w_min);
    s->tau_wy = t_y * 10, s->tau_wz = t_z * 10;
    std::copy(p_y, p_y + 2, s->pos_tau_wy), std::copy(p_z, p_z + 2, s->pos_tau_wz);
    if (s->tau_wz >= s->tau_wy)
        s->tau_w = s->tau_wz, std::copy(p_z, p_z + 2, s->pos_tau_w);
    else
        s->tau_w = s->tau_wy, std::copy(p_y, p_y + 2, s->pos_tau_w);
    s->tau_tw = tau_T * 10;
    s->sigma_wv = v_max * 10;
    std::copy(p_v, p_v + 2, s->pos_sigma_wv);
    s->a_wy = A_y, s->a_wz = A_z;
    s->u_w_sigma = std::max(std::fabs(s->sigma_w_max), std::fabs(s->sigma_w_min)) / lim.sigma_w_r_d;
    s->u_w_tau = s->tau_w / lim.sigma_w_r_d;
    s->u_w_v = s->sigma_wv / lim.sigma_w_r_d;
    // 7. Throat limits (mm).
    const double t_p = s->plate_t * 10;
    if (all_round) {
        if (which != 2) {
            const double aa = std::max(a, 2.0);
            if (Above(aa, t_p)) f->plate_07t = 1;
            if (Above(aa, s->t_f)) f->profile_07t = 1;
            if (Above(aa, s->t_w)) f->web_07t = 1;
        }
        return;
    }
    double largest = 0;
    for (int w = 1; w <= kDin_Welds; ++w) {
        largest = std::max(largest, k->sk_a[w]);
        // The least constructive throat applies to the welds there are; a
        // weld left out (no throat) stays out.
        if (k->sk_a[w] >= kDin_Least_Throat && k->sk_a[w] < 2.0 && k->sk_l[w] > 0.01)
            k->sk_a[w] = 2.0;
    }
    if (Above(largest, t_p)) f->plate_07t = 1;
    static const int kFlange[6][9] = {{},
                                      {0, 1, 1, 1, 0, 0, 1, 1, 1},
                                      {},
                                      {0, 1, 1, 0, 0, 1, 1, 0, 0},
                                      {0, 1, 1, 1, 0, 0, 0, 0, 0},
                                      {0, 0, 0, 1, 1, 0, 0, 0, 0}};
    static const int kWeb[6][9] = {{},
                                   {0, 0, 0, 0, 1, 1, 0, 0, 0},
                                   {},
                                   {0, 0, 0, 1, 1, 0, 0, 0, 0},
                                   {0, 0, 0, 0, 1, 1, 0, 0, 0},
                                   {0, 1, 1, 0, 0, 0, 0, 0, 0}};
    if (which < 1 || which > 5) return;
    for (int w = 1; w <= kDin_Welds; ++w) {
        if (kFlange[which][w] && Above(k->sk_a[w], s->t_f)) f->profile_07t = 1;
        if (kWeb[which][w] && Above(k->sk_a[w], s->t_w)) f->web_07t = 1;
    }
}
