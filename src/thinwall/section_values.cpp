#include "thinwall/section_values.h"

#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "thinwall/min_max.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/thin_walled_model.h"

namespace {

double Ratio(double a, double b) {
    return Reals_Within(b, 0.0, 0.0) ? 0.0 : a / b;
}

// Updates the range [lo, hi] with the pair (a, b); the first pair sets it.
void Widen(double* lo, double* hi, double a, double b, bool first) {
    if (first) {
        *lo = DWQB_Min(a, b);
        *hi = DWQB_Max(a, b);
        return;
    }
    *lo = DWQB_Min(*lo, DWQB_Min(a, b));
    *hi = DWQB_Max(*hi, DWQB_Max(a, b));
}

void Add_Pair(DWQB_Extents_State* st, double y1, double z1, double y2, double z2) {
    double       ky[2], kz[2], eta[2], zeta[2];
    const double p[2][2] = {{y1, z1}, {y2, z2}};
    for (int i = 0; i < 2; ++i) {
        double Y = p[i][0] - st->y_c, Z = p[i][1] - st->z_c;
        ky[i] = st->ky_z * Z + st->ky_y * Y;
        kz[i] = st->kz_z * Z + st->kz_y * Y;
        if (st->rotate) {
            eta[i] = Y * st->cos_a - Z * st->sin_minus_a;
            zeta[i] = Z * st->cos_a + Y * st->sin_minus_a;
        } else {
            eta[i] = Y;
            zeta[i] = Z;
        }
    }
    double*    v = st->values->v;
    const bool first = st->first == 0;
    Widen(&v[kDWQB_SV_K_Y], &v[kDWQB_SV_K_Y + 1], ky[0], ky[1], first);
    Widen(&v[kDWQB_SV_K_Z], &v[kDWQB_SV_K_Z + 1], kz[0], kz[1], first);
    Widen(&v[kDWQB_SV_Eta_Min], &v[kDWQB_SV_Eta_Min + 1], eta[0], eta[1], first);
    Widen(&v[kDWQB_SV_Eta_Min + 2], &v[kDWQB_SV_Eta_Min + 3], zeta[0], zeta[1], first);
    st->first = 1;
}

} // namespace

void DWQB_Principal_Axes(double iy, double iz, double iyz, double* alpha, double* i_eta,
                         double* i_zeta) {
    if (std::fabs(iyz) <= 1e-6 * (std::fabs(iy) + std::fabs(iz))) {
        *alpha = 0.0;
        *i_eta = iy;
        *i_zeta = iz;
        return;
    }
    // Rounding must not decide which of two equal moments is eta's.
    const double d = std::fabs(iy - iz) <= 1e-6 * (std::fabs(iy) + std::fabs(iz)) ? 0.0 : iy - iz;
    double       a0 = std::atan2(-2.0 * iyz, d) / 2.0;
    double       r = std::sqrt(d * d + 4.0 * iyz * iyz);
    double       l1 = (iy + iz + r) / 2.0, l2 = (iy + iz - r) / 2.0;
    if (std::fabs(a0) <= kPi / 4) {
        *alpha = a0;
        *i_eta = l1;
        *i_zeta = l2;
    } else {
        *alpha = a0 > 0.0 ? a0 - kPi / 2 : a0 + kPi / 2;
        *i_eta = l2;
        *i_zeta = l1;
    }
}

void DWQB_Values_From_Integrals(const DWQB_Result_Record* tree, const DWQB_Integrals* block,
                                DWQB_Section_Values* out) {
    if (!out) return;
    double* v = out->v;
    std::memset(v, 0, sizeof out->v);
    if (!block) return;
    const double* g = block->v;

    // 1. Copies; note the order of the second moments.
    const double A = g[0];
    v[kDWQB_SV_A] = A;
    v[kDWQB_SV_S_Y] = g[1];
    v[kDWQB_SV_S_Z] = g[2];
    v[kDWQB_SV_I_Y0] = g[5];
    v[kDWQB_SV_I_Z0] = g[3];
    v[kDWQB_SV_I_YZ0] = g[4];

    // 2. Centroid, centroidal moments and the third-order terms
    // P = int Y (Y^2 + Z^2) dA, Q = int Z (Y^2 + Z^2) dA.
    double yc = 0.0, zc = 0.0, iy, iz, iyz, P, Q;
    if (A > 0.0) {
        yc = g[1] / A;
        zc = g[2] / A;
        iy = g[5] - zc * zc * A;
        iz = g[3] - yc * yc * A;
        iyz = g[4] - yc * zc * A;
        P = (g[6] + g[8]) - yc * (g[3] + g[5]) + 2.0 * yc * (yc * g[1] - g[3]) +
            2.0 * zc * (yc * g[2] - g[4]);
        Q = (g[7] + g[9]) - zc * (g[3] + g[5]) + 2.0 * yc * (zc * g[1] - g[4]) +
            2.0 * zc * (zc * g[2] - g[5]);
    } else {
        iy = g[5];
        iz = g[3];
        iyz = g[4];
        P = g[6] + g[8];
        Q = g[7] + g[9];
    }
    v[kDWQB_SV_Y_C] = yc;
    v[kDWQB_SV_Z_C] = zc;
    v[kDWQB_SV_I_Y] = iy;
    v[kDWQB_SV_I_Z] = iz;
    v[kDWQB_SV_I_YZ] = iyz;

    // 3. Principal axes, P and Q turned into them.
    double alpha = 0.0, i_eta = iy, i_zeta = iz;
    DWQB_Principal_Axes(iy, iz, iyz, &alpha, &i_eta, &i_zeta);
    if (alpha != 0.0) {
        double c = std::cos(alpha), s = std::sin(alpha);
        double p = P * c + Q * s, q = Q * c - P * s;
        P = p;
        Q = q;
    }
    v[kDWQB_SV_Alpha] = alpha;
    v[kDWQB_SV_I_Eta] = i_eta;
    v[kDWQB_SV_I_Zeta] = i_zeta;

    // 4. int eta (eta^2 + zeta^2) dA / I_zeta and int zeta (eta^2 + zeta^2) dA / I_eta.
    if (i_zeta > 0.0) v[kDWQB_SV_Rho_Zeta] = P / i_zeta;
    if (i_eta > 0.0) v[kDWQB_SV_Rho_Eta] = Q / i_eta;

    // 5. Extents about the centroid and the moduli.
    v[kDWQB_SV_Y_Min] = g[kDWQB_I_Y_Min] - yc;
    v[kDWQB_SV_Y_Min + 1] = g[kDWQB_I_Y_Max] - yc;
    v[kDWQB_SV_Y_Min + 2] = g[kDWQB_I_Z_Min] - zc;
    v[kDWQB_SV_Y_Min + 3] = g[kDWQB_I_Z_Max] - zc;
    v[kDWQB_SV_T_Min] = g[kDWQB_I_T_Min];
    v[kDWQB_SV_T_Min + 1] = g[kDWQB_I_T_Max];
    v[kDWQB_SV_W_Y] = Ratio(iy, v[18]);
    v[kDWQB_SV_W_Y + 1] = Ratio(iy, v[19]);
    v[kDWQB_SV_W_Z] = Ratio(iz, v[16]);
    v[kDWQB_SV_W_Z + 1] = Ratio(iz, v[17]);

    if (!tree) return;

    // 6. Unsymmetric bending over the outlines: sigma per unit M_y is
    // (I_z Z - I_yz Y) / D, per unit M_z (I_yz Z - I_y Y) / D, D = I_y I_z - I_yz^2.
    DWQB_Extents_State st{};
    st.values = out;
    st.rotate = std::fabs(alpha) > 1e-6;
    st.cos_a = st.rotate ? std::cos(alpha) : 1.0;
    st.sin_minus_a = st.rotate ? std::sin(-alpha) : 0.0;
    st.y_c = yc;
    st.z_c = zc;
    double D = iy * iz - iyz * iyz;
    if (!Reals_Within(D, 0.0, 0.0)) {
        st.ky_z = iz / D;
        st.ky_y = -iyz / D;
        st.kz_z = iyz / D;
        st.kz_y = -iy / D;
    }
    DWQB_Outline_Extents(tree, &st);
    for (int k = kDWQB_SV_K_Y; k < kDWQB_SV_K_Y + 4; ++k)
        if (!Reals_Within(v[k], 0.0, 0.0)) v[k] = 1.0 / v[k];
    v[kDWQB_SV_W_Eta] = Ratio(i_eta, v[32]);
    v[kDWQB_SV_W_Eta + 1] = Ratio(i_eta, v[33]);
    v[kDWQB_SV_W_Zeta] = Ratio(i_zeta, v[30]);
    v[kDWQB_SV_W_Zeta + 1] = Ratio(i_zeta, v[31]);
}

void DWQB_Outline_Extents(const DWQB_Result_Record* node, DWQB_Extents_State* st) {
    if (!node || !st || !st->values || node->kind != kDWQB_Record_Group) return;
    for (int i = 0; i < node->count && node->entries; ++i) {
        const DWQB_Result_Record* e = node->entries[i];
        if (!e) continue;
        if (e->kind == kDWQB_Record_Group) {
            DWQB_Outline_Extents(e, st);
            continue;
        }
        if (e->kind != kDWQB_Record_Line || e->count != 1 || !e->line) continue;
        for (const DWQB_Outline_Edge& edge : e->line->edge) {
            if (!DWQB_Edge_Valid(edge)) continue;
            DWQB_For_Edge_Chords(edge, [st](double y0, double z0, double y1, double z1) {
                Add_Pair(st, y0, z0, y1, z1);
            });
        }
    }
}

void DWQB_Centre_Line_Values(const DWQB_Integrals* block, DWQB_Centre_Values* out) {
    if (!out) return;
    double* v = out->v;
    std::memset(v, 0, sizeof out->v);
    if (!block) return;
    const double* g = block->v;
    const double  A = g[kDWQB_I_Line_1];
    v[kDWQB_SV_A] = A;
    v[kDWQB_SV_S_Y] = g[kDWQB_I_Line_Y];
    v[kDWQB_SV_S_Z] = g[kDWQB_I_Line_Z];
    v[kDWQB_SV_I_Y0] = g[kDWQB_I_Line_ZZ];
    v[kDWQB_SV_I_Z0] = g[kDWQB_I_Line_YY];
    v[kDWQB_SV_I_YZ0] = g[kDWQB_I_Line_YZ];
    double iy = v[kDWQB_SV_I_Y0], iz = v[kDWQB_SV_I_Z0], iyz = v[kDWQB_SV_I_YZ0];
    if (A > 0.0) {
        double ys = v[kDWQB_SV_S_Y] / A, zs = v[kDWQB_SV_S_Z] / A;
        v[kDWQB_SV_Y_C] = ys;
        v[kDWQB_SV_Z_C] = zs;
        iy -= zs * zs * A;
        iz -= ys * ys * A;
        iyz -= ys * zs * A;
    }
    v[kDWQB_SV_I_Y] = iy;
    v[kDWQB_SV_I_Z] = iz;
    v[kDWQB_SV_I_YZ] = iyz;
    DWQB_Principal_Axes(iy, iz, iyz, &v[kDWQB_SV_Alpha], &v[kDWQB_SV_I_Eta], &v[kDWQB_SV_I_Zeta]);
}

void DWQB_Unit_Stress_Coefficients(double c[3], double y, double z) {
    if (!c) return;
    c[0] = c[1] = c[2] = 0.0;
    const DWQB_Section_Values* r = DWQB_Base_Values();
    if (!r) return;
    const double* v = r->v;
    double        dy = y - v[kDWQB_SV_Y_C], dz = z - v[kDWQB_SV_Z_C];
    double        alpha = v[kDWQB_SV_Alpha], eta = dy, zeta = dz;
    if (!Reals_Within(alpha, 0.0, 0.0)) {
        eta = dy * std::cos(alpha) + dz * std::sin(alpha);
        zeta = -dy * std::sin(alpha) + dz * std::cos(alpha);
    }
    c[0] = Ratio(1.0, v[kDWQB_SV_A]);
    c[1] = Ratio(zeta, v[kDWQB_SV_I_Eta]);
    c[2] = -Ratio(eta, v[kDWQB_SV_I_Zeta]);
}
