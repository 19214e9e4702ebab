#include "weld/din/din_section_values.h"

#include "base/numeric.h"
#include "sketch/din_profile_table.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The all-round throat of the ring and flat-bar welds.
double Ring_Throat(const Din_Weld_State& s) {
    return s.a_design;
}

void Ring_Values(Din_Weld_State* s, double D, double d) {
    const double d4 = std::pow(D, 4) - std::pow(d, 4);
    s->area = 0.007853981633974483 * (D * D - d * d);
    s->i_y = s->i_z = 0.04908738521234052 * d4 * 0.0001;
    s->w_y = s->w_z = D > 0 ? 0.04908738521234052 * d4 / (D / 2) * 0.001 : 0.0;
    s->i_t = 0.09817477042468103 * d4 * 0.0001;
    s->w_t = D > 0 ? 0.09817477042468103 * d4 / (D / 2) * 0.001 : 0.0;
    const double a = Ring_Throat(*s);
    s->l_w = kPi * D;
    s->a_wg = kPi * D * 0.01 * a;
    s->i_yw = s->i_zw = 0.39269908169872414 * D * D * D * a * 0.0001;
    s->w_yw = s->w_zw = D > 0 ? 2 * (kPi / 8 * D * D * D * a) / D * 0.001 : 0.0;
    s->i_tw = D * 0.00005 * (kPi / 2 * a) * D * D;
    s->w_tw = (kPi / 2 * a) * D * D * 0.001;
}

// Signed first moment about the line through the origin: z (cut at z) or y.
double Polygon_First_Moment(const std::vector<double>& y, const std::vector<double>& z,
                            bool about_z) {
    double    s = 0;
    const int n = static_cast<int>(y.size());
    for (int i = 0; i < n; ++i) {
        const int    j = (i + 1) % n;
        const double cross = y[i] * z[j] - y[j] * z[i];
        s += cross * (about_z ? z[i] + z[j] : y[i] + y[j]);
    }
    return s / 6.0;
}

// The polygon part on the side p >= c of the coordinate p (the other one q),
// shifted so that the cut line is p = 0; the width of the cut.
void Clip_Beyond(const std::vector<double>& p, const std::vector<double>& q, double c,
                 std::vector<double>* kept_p, std::vector<double>* kept_q, double* width) {
    const int           n = static_cast<int>(p.size());
    std::vector<double> cuts;
    for (int i = 0; i < n; ++i) {
        const int    j = (i + 1) % n;
        const double pi = p[i] - c, pj = p[j] - c;
        if (pi >= 0) kept_p->push_back(pi), kept_q->push_back(q[i]);
        if ((pi >= 0) != (pj >= 0)) {
            double qc;
            // Two points closer than 0.0001 across the line: the nearer one's value.
            if (std::fabs(pj - pi) < 0.0001)
                qc = std::fabs(pi) <= std::fabs(pj) ? q[i] : q[j];
            else
                qc = q[i] + (q[j] - q[i]) * (0 - pi) / (pj - pi);
            kept_p->push_back(0), kept_q->push_back(qc);
            cuts.push_back(qc);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    *width = 0;
    for (size_t k = 0; k + 1 < cuts.size(); k += 2) *width += cuts[k + 1] - cuts[k];
}

// The cut of the polygon shifted by (y0, z0) at z = c (at_z) or y = c.
void Polygon_Cut(int n, double y0, double z0, const double* y, const double* z, double c, bool at_z,
                 double* width, double* s) {
    *width = 0, *s = 0;
    if (n < 3) return;
    std::vector<double> py, pz, ky, kz;
    for (int i = 0; i < n; ++i) py.push_back(y[i] + y0), pz.push_back(z[i] + z0);
    if (at_z)
        Clip_Beyond(pz, py, c, &kz, &ky, width);
    else
        Clip_Beyond(py, pz, c, &ky, &kz, width);
    if (ky.size() >= 3) *s = std::fabs(Polygon_First_Moment(ky, kz, at_z));
}

} // namespace

Din_I_Section Din_I_Section_Values(double b_o, double b_u, double h_w, double t_o, double t_u,
                                   double t_w) {
    b_o /= 10, b_u /= 10, h_w /= 10, t_o /= 10, t_u /= 10, t_w /= 10;
    const double  A_o = b_o * t_o, A_u = b_u * t_u, A_w = h_w * t_w;
    Din_I_Section v{};
    v.A = A_o + A_u + A_w;
    const double z_s = v.A > 0 ? (A_u * (h_w + (t_o + t_u) / 2) + A_w * (h_w + t_o) / 2) / v.A : 0;
    v.I_y = A_w * std::pow((h_w + t_o) / 2 - z_s, 2) + A_o * z_s * z_s +
            A_u * std::pow(h_w + (t_o + t_u) / 2 - z_s, 2) +
            (A_w * h_w * h_w + A_o * t_o * t_o + A_u * t_u * t_u) / 12;
    v.I_z = (A_o * b_o * b_o + A_u * b_u * b_u + A_w * t_w * t_w) / 12;
    v.I_T = (A_o * t_o * t_o + A_u * t_u * t_u + A_w * t_w * t_w) / 3;
    v.W_y_o = std::fabs(v.I_y / (z_s + t_o / 2));
    v.W_y_u = std::fabs(v.I_y / (h_w + t_o + t_u - (z_s + t_o / 2)));
    v.W_z = std::min(2 * v.I_z / b_o, 2 * v.I_z / b_u);
    v.S_1 = A_o * (h_w + t_o) / 2 + A_w * h_w / 8 + 0.210308 * (h_w / 2 - 0.18249);
    v.S_2 = (A_o * b_o + A_u * b_u) / 8;
    v.S_3 = A_o * t_o / 8;
    v.S_4 = A_o * (t_o / 2 + 0.7);
    return v;
}

void Din_Tube_Values(Din_Weld_State* s) {
    Ring_Values(s, s->h, s->h - 2 * s->t_w);
}

void Din_Round_Bar_Values(Din_Weld_State* s) {
    Ring_Values(s, s->h, 0.0);
}

void Din_Flat_Bar_Values(Din_Weld_State* s, Din_Sketch_Data* k) {
    const double h = s->h, t = s->t_f;
    // 1. Section values (mm), stored in cm units.
    const double A = h * t, I_y = t * h * h * h / 12, I_z = h * t * t * t / 12;
    s->area = A * 0.01, s->i_y = I_y * 0.0001, s->i_z = I_z * 0.0001;
    s->w_y = h > 0 ? 2 * I_y / h * 0.001 : 0.0;
    s->w_z = t > 0 ? 2 * I_z / t * 0.001 : 0.0;
    // 2. Torsion.
    double c_it = 0, c_wt = 0;
    if (t > 0 && h > 0) Din_Rect_Torsion_Coefficients(h / t, &c_it, &c_wt);
    s->c_it = c_it, s->c_wt = c_wt;
    const double L_long = std::max(h, t), s_short = std::min(h, t);
    s->i_t = c_it * L_long * std::pow(s_short, 3) * 0.0001;
    s->w_t = c_wt * L_long * s_short * s_short * 0.001;
    // 3. Throats and lengths of welds 1 (top), 2, 3 (sides), 4 (bottom).
    const double entry_a1_l1 = k->sk_a[1] * k->sk_l[1];
    double       a[5] = {}, L[5] = {};
    if (s->weld_layout == 2) {
        const double aw = Ring_Throat(*s);
        for (int i = 1; i <= 4; ++i) a[i] = k->sk_a[i] = aw;
        L[1] = t, L[2] = h, L[3] = h, L[4] = t;
    } else {
        for (int i = 1; i <= 4; ++i) a[i] = k->sk_a[i], L[i] = k->sk_l[i];
    }
    // The craters come off the welds' own lengths (for the all-round weld
    // t, h, h, t).
    if (s->crater_mode == 1)
        for (int i = 1; i <= 4; ++i) L[i] -= 2 * a[i];
    // 4. Areas; a weld below 0.01 mm² is dropped.
    double Ar[5] = {};
    for (int i = 1; i <= 4; ++i) {
        Ar[i] = a[i] * L[i];
        if (Ar[i] < 0.01) Ar[i] = 0, L[i] = 0;
    }
    double I_yw = (Ar[2] * L[2] * L[2] + Ar[3] * L[3] * L[3]) / 12;
    double I_zw = (Ar[1] * L[1] * L[1] + Ar[4] * L[4] * L[4]) / 12;
    // 5. Centroid offsets.
    const double e_y = Ar[2] + Ar[3] >= 0.001 ? (Ar[2] - Ar[3]) * (t / 2) / (Ar[2] + Ar[3]) : 0.0;
    const double e_z = Ar[1] + Ar[4] >= 0.001 ? (Ar[4] - Ar[1]) * (h / 2) / (Ar[1] + Ar[4]) : 0.0;
    // 6. Steiner parts.
    I_yw += Ar[1] * std::pow(h / 2 + e_z, 2) + Ar[4] * std::pow(h / 2 - e_z, 2);
    I_zw += Ar[2] * std::pow(t / 2 - e_y, 2) + Ar[3] * std::pow(t / 2 + e_y, 2);
    // 7. Moduli, given only for a symmetric pair.
    const double W_yw = L[2] > 0.001 ? 2 * I_yw / L[2] : 0.0;
    s->w_yw = std::fabs(L[2] - L[3]) <= 0.001 ? W_yw * 0.001 : -1.0;
    const double W_zw = L[1] > 0.001 ? 2 * I_zw / L[1] : 0.0;
    s->w_zw = std::fabs(L[1] - L[4]) <= 0.001 ? W_zw * 0.001 : -1.0;
    // 8. Torsion of the weld group.
    const double a_T = entry_a1_l1 > 0.001 ? a[1] : k->sk_a[2];
    const double W_Tw = 2 * (h * t) * a_T;
    s->w_tw = W_Tw * 0.001;
    s->i_tw = h * W_Tw * 0.0001;
    // 9. Into the state.
    s->l_w = (L[1] + L[2] + L[3] + L[4]) * 0.1;
    s->a_wg = (Ar[1] + Ar[2] + Ar[3] + Ar[4]) * 0.01;
    s->i_yw = I_yw * 0.0001, s->i_zw = I_zw * 0.0001;
    s->e_y = s->y_sw = e_y * 0.1;
    s->e_z = s->z_sw = e_z * 0.1;
    k->sk_a[1] = a[1];
}

double Din_Single_Weld_Length(const Din_Weld_State& s, const Din_Sketch_Data& k, int weld) {
    if (weld < 1 || weld > kDin_Welds || !(k.sk_a[weld] >= kDin_Least_Throat)) return 0;
    const double L = s.crater_mode == 1 ? k.sk_l[weld] - 2 * k.sk_a[weld] : k.sk_l[weld];
    return L > 0 ? L : 0;
}

void Din_Weld_Group_Values(Din_Weld_State* s, const Din_Sketch_Data* k, double a,
                           const int* codes) {
    struct Weld {
        double L, L_full, t, y, z, dy, dz;
        int    code;
    };
    std::vector<Weld> welds;
    if (s->weld_layout == 2) {
        const int n = std::clamp(k->poly_count, 0, kDin_Max_Points);
        for (int i = 0; i < n; ++i) {
            const int    j = i + 1 < n ? i + 1 : 0;
            const double y1 = k->poly_y[i] * 10, z1 = k->poly_z[i] * 10;
            const double y2 = k->poly_y[j] * 10, z2 = k->poly_z[j] * 10;
            const double L = std::hypot(y2 - y1, z2 - z1);
            // End craters shorten a segment to nothing, never below.
            welds.push_back({s->crater_mode == 1 ? std::max(L - 2 * a, 0.0) : L, L, a,
                             (y1 + y2) / 2, (z1 + z2) / 2, y2 - y1, z2 - z1, 0});
        }
    } else {
        const int m = std::clamp(k->line_count, 0, kDin_Welds);
        for (int w = 1; w <= m; ++w) {
            const int    i = w - 1;
            const double dy = k->line_end_y[i] - k->line_start_y[i];
            const double dz = k->line_end_z[i] - k->line_start_z[i];
            double       L = std::hypot(dy, dz);
            if (s->weld_layout == 1) {
                // A weld left out (no throat) is no part of the group, nor of
                // its length; end craters shorten a weld to nothing, never below.
                L = Din_Single_Weld_Length(*s, *k, w);
            }
            welds.push_back({L, L, k->sk_a[w], (k->line_start_y[i] + k->line_end_y[i]) / 2,
                             (k->line_start_z[i] + k->line_end_z[i]) / 2, dy, dz,
                             codes ? codes[w] : 0});
        }
    }
    double sum_L = 0, sum_A = 0, sum_Ay = 0, sum_Az = 0, A_y = 0, A_z = 0;
    for (const Weld& w : welds) {
        const double A = w.L * w.t;
        sum_L += w.L, sum_A += A, sum_Ay += A * w.y, sum_Az += A * w.z;
        if (s->weld_layout == 1 && w.code == 1) A_z += A;
        if (s->weld_layout == 1 && w.code == 2) A_y += A;
    }
    // Without weld area there is no centroid: the values stay 0.
    const bool   has_area = std::fabs(sum_A) > 1e-12;
    const double y_s = has_area ? sum_Ay / sum_A : 0.0, z_s = has_area ? sum_Az / sum_A : 0.0;
    double       I_y = 0, I_z = 0, I_yz = 0;
    for (const Weld& w : welds) {
        // The all-round weld's moments take each segment's full length.
        const double L = s->weld_layout == 2 ? w.L_full : w.L;
        const double A = L * w.t;
        double       c = 0, sn = 1; // along z
        if (std::fabs(w.dy) >= 0.0001) {
            const double th = std::atan(w.dz / w.dy);
            c = std::cos(th), sn = std::sin(th);
        }
        const double I_L = w.t * L * L * L / 12, I_a = L * w.t * w.t * w.t / 12;
        I_y += c * c * I_a + sn * sn * I_L + A * (w.z - z_s) * (w.z - z_s);
        I_z += sn * sn * I_a + c * c * I_L + A * (w.y - y_s) * (w.y - y_s);
        I_yz += A * (w.y - y_s) * (w.z - z_s) + (I_L - I_a) * sn * c;
    }
    s->y_sw = y_s * 0.1, s->z_sw = z_s * 0.1;
    s->a_wg = sum_A * 0.01;
    s->l_w_sum = sum_L * 0.1;
    s->i_yw = I_y * 0.0001, s->i_zw = I_z * 0.0001, s->i_yzw = I_yz * 0.0001;
    s->a_wy = A_y * 0.01, s->a_wz = A_z * 0.01;
    // Principal axes.
    double alpha = 0;
    if (std::fabs(s->i_zw - s->i_yw) < 0.001) {
        alpha = std::fabs(s->i_yzw) < 0.001 ? 0.0 : kPi / 4;
    } else {
        const double q = 2 * s->i_yzw / (s->i_zw - s->i_yw);
        alpha = 0.5 * std::atan(q);
        if (q < 0 && std::fabs(s->i_yzw) > 0.0001) alpha += kPi / 2;
    }
    s->alpha_p = alpha * 180 / kPi;
    const double m = (s->i_yw + s->i_zw) / 2, d = (s->i_yw - s->i_zw) / 2;
    if (std::fabs(s->i_zw - s->i_yw) < 0.001 && std::fabs(s->i_yzw) < 0.001) {
        s->i_1w = s->i_yw, s->i_2w = s->i_zw;
    } else {
        s->i_1w = m + d * std::cos(2 * alpha) - s->i_yzw * std::sin(2 * alpha);
        s->i_2w = m - d * std::cos(2 * alpha) + s->i_yzw * std::sin(2 * alpha);
    }
}

double Din_I_Section_First_Moment(int which, double b_1, double b_2, double h_w, double t_f,
                                  double e, double t_w, double r) {
    b_1 /= 10, b_2 /= 10, h_w /= 10, t_f /= 10, e /= 10, t_w /= 10, r /= 10;
    const double A_f = b_1 * t_f;
    switch (which) {
    case 1:
        return A_f * (t_f + h_w) / 2 + t_w * h_w * h_w / 8 +
               0.4292 * r * r * (h_w / 2 - 0.2607 * r);
    case 2: return A_f * t_f / 8;
    case 3: return A_f * (r + t_f / 2) + r * t_w * t_w / 2;
    default: return (e * b_2 * b_2 * 0.1 + b_1 * A_f) / 8;
    }
}

void Din_I_Weld_Group_Values(Din_Weld_State* s, Din_Sketch_Data* k, int from_table, char* name) {
    double     A[kDin_Welds + 1] = {}, sum = 0, a = 0;
    const bool all_round = s->weld_layout == 2;
    if (all_round) {
        DIN_Profile_Outline(s, k, 1, from_table, name);
        a = s->design_mode == 1 ? s->a_design : s->a_w;
        const bool unit = a < 0.001;
        if (unit) a = 1.0;
        for (int i = 1; i <= kDin_Welds; ++i) {
            k->sk_l[i] = s->girder_l[i];
            k->sk_a[i] = a;
            A[i] = unit ? k->sk_l[i] : k->sk_l[i] * a;
        }
    } else {
        for (int i = 1; i <= kDin_Welds; ++i) A[i] = k->sk_l[i] * k->sk_a[i];
    }
    for (int i = 1; i <= kDin_Welds; ++i) sum += A[i];
    const double h = s->h, b = s->b, t_f = s->t_f, t_w = s->t_w;
    if (all_round) sum += 4 * t_f * a;
    const double* l = k->sk_l;
    const double* aa = k->sk_a;
    double I_yw = (A[4] * l[4] * l[4] + A[5] * l[5] * l[5]) / 12 + (A[1] + A[8]) * h * h / 4 +
                  (h / 2 - t_f) * (h / 2 - t_f) * (A[2] + A[3] + A[6] + A[7]);
    if (all_round) I_yw += (h - t_f) * (h - t_f) * t_f * a;
    const double I_zw =
        A[4] * (aa[4] + t_w) / 2 + A[5] * (aa[5] + t_w) / 2 +
        (A[2] * l[2] * l[2] + A[3] * l[3] * l[3] + A[6] * l[6] * l[6] + A[7] * l[7] * l[7]) / 4 +
        (A[1] * l[1] * l[1] + A[8] * l[8] * l[8]) / 12;
    s->a_wg = sum * 0.01;
    s->i_yw = I_yw * 0.0001, s->i_zw = I_zw * 0.0001;
    s->w_yw = h > 0 ? I_yw * 0.5 / h : 0.0;
    s->w_zw = b > 0 ? I_zw * 0.5 / b : 0.0;
}

void Din_Round_Bar_Values_Alt(Din_Weld_State* s) {
    Din_Round_Bar_Values(s);
    const double D = s->h, r = D / 2, a = Ring_Throat(*s);
    s->i_t = std::pow(D, 4) * 9.817477042468103e-06;
    s->w_t = std::pow(D, 3) * 0.00019634954084936208;
    s->i_tw = r * 2 * kPi * r * r * a * 0.0001;
    s->w_tw = 2 * kPi * r * r * a * 0.001;
    s->s_1 = s->s_2 = r * r * r * 0.0006666666666666666;
}

Din_Polygon_Values Din_Polygon_Section_Values(Din_Weld_State* s, int n, const double* y,
                                              const double* z) {
    Din_Polygon_Values v{};
    if (n < 3 || !y || !z) return v;
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    v.y_min = v.y_max = y[0], v.z_min = v.z_max = z[0];
    for (int i = 0; i < n; ++i) {
        const int    j = (i + 1) % n;
        const double c = y[i] * z[j] - y[j] * z[i];
        A += c;
        Sy += c * (z[i] + z[j]);
        Sz += c * (y[i] + y[j]);
        Iyy += c * (z[i] * z[i] + z[i] * z[j] + z[j] * z[j]);
        Izz += c * (y[i] * y[i] + y[i] * y[j] + y[j] * y[j]);
        Iyz += c * (y[i] * z[j] + 2 * y[i] * z[i] + 2 * y[j] * z[j] + y[j] * z[i]);
        v.y_min = std::min(v.y_min, y[i]), v.y_max = std::max(v.y_max, y[i]);
        v.z_min = std::min(v.z_min, z[i]), v.z_max = std::max(v.z_max, z[i]);
    }
    A /= 2, Sy /= 6, Sz /= 6, Iyy /= 12, Izz /= 12, Iyz /= 24;
    // A clockwise polygon gives negative sums: the same section.
    const double sign = A < 0 ? -1.0 : 1.0;
    A *= sign, Sy *= sign, Sz *= sign, Iyy *= sign, Izz *= sign, Iyz *= sign;
    if (A <= 0) return v;
    v.area = A;
    v.y_s = Sz / A, v.z_s = Sy / A;
    v.i_y = Iyy - A * v.z_s * v.z_s;
    v.i_z = Izz - A * v.y_s * v.y_s;
    v.i_yz = Iyz - A * v.y_s * v.z_s;
    if (std::fabs(v.i_z - v.i_y) < 0.001)
        v.angle = v.i_yz == 0 ? 0.0 : std::copysign(kPi / 4, v.i_yz);
    else
        v.angle = 0.5 * std::atan(2 * v.i_yz / (v.i_z - v.i_y));
    s->area = v.area, s->i_y = v.i_y, s->i_z = v.i_z;
    const double zn = v.z_min - v.z_s, zp = v.z_max - v.z_s;
    const double yn = v.y_min - v.y_s, yp = v.y_max - v.y_s;
    s->w_y_neg = zn != 0 ? v.i_y / zn : 0.0;
    s->w_y_pos = zp != 0 ? v.i_y / zp : 0.0;
    s->w_z_pos = yp != 0 ? v.i_z / yp : 0.0;
    s->w_z_neg = yn != 0 ? v.i_z / yn : 0.0;
    const double t_f = s->t_f_mm / 10, t_w = s->t_w_mm / 10;
    s->i_t = 0.37333333333333335 * (t_w * t_w * t_w * ((v.z_max - v.z_min) - t_f) +
                                    t_f * t_f * t_f * (v.y_max - v.y_min));
    s->poly_angle = v.angle;
    s->poly_y_s = v.y_s, s->poly_z_s = v.z_s;
    return v;
}

void Din_Polygon_Cut_At_Z(int n, double y0, double z0, const double* y, const double* z, double c,
                          double* width, double* s) {
    Polygon_Cut(n, y0, z0, y, z, c, true, width, s);
}

void Din_Polygon_Cut_At_Y(int n, double y0, double z0, const double* y, const double* z, double c,
                          double* width, double* s) {
    Polygon_Cut(n, y0, z0, y, z, c, false, width, s);
}

void Din_Segment_Line_Point(int mode, double c, double p_1, double p_2, double q_1, double q_2,
                            double* p, double* q) {
    if (mode) {
        *p = c;
        *q = std::fabs(p_2 - p_1) <= 0.0001 ? std::max(q_1, q_2)
                                            : q_1 + (q_2 - q_1) * (c - p_1) / (p_2 - p_1);
    } else {
        *q = c;
        *p = std::fabs(q_2 - q_1) <= 0.0001 ? p_1 : p_1 + (p_2 - p_1) * (c - q_1) / (q_2 - q_1);
    }
}
