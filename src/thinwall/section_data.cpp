#include "thinwall/section_data.h"

#include <cmath>

#include "base/numeric.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_values.h"
#include "thinwall/shear_centre.h"

namespace {

// |a| / |b| as the governing modulus of a pair is the smaller magnitude.
double Smaller(double a, double b) {
    return std::fmin(a, b);
}

// The moduli of a pair of axes, W = |I / e|: d[top] .. d[top + 3] from the
// values' pairs at V[first] and V[second], each pair's two swapped; the
// governing one of each pair at d[w_first] and d[w_second].
void Modulus_Block(double* d, int top, int w_first, int w_second, const double* V, int first,
                   int second) {
    d[top] = std::fabs(V[first + 1]);
    d[top + 1] = std::fabs(V[first]);
    d[top + 2] = std::fabs(V[second + 1]);
    d[top + 3] = std::fabs(V[second]);
    d[w_first] = Smaller(d[top], d[top + 1]);
    d[w_second] = Smaller(d[top + 2], d[top + 3]);
}

// x / d, x itself when d is 0.
double Ratio_Or_Self(double x, double d) {
    return Reals_Within(d, 0.0, 0.0) ? x : x / d;
}

} // namespace

int DWQB_Fill_Section_Data(DWQB_Section_Data* out, const DWQB_Result_Record* root,
                           const DWQB_Section_Values* base, const DWQB_Shear_Centre* centre) {
    if (!out || !root || !base || !centre) return 0;
    double*       d = out->v;
    const double* g = root->integrals.v;
    const double* V = base->v;
    const double* S = centre->v;

    out->n_parts = root->count;
    out->n_cells = root->cells;
    for (int k = 0; k < 4; ++k) {
        d[kDWQB_SD_Y_Min + k] = g[kDWQB_I_Y_Min + k];
        d[kDWQB_SD_Dy_Min + k] = V[kDWQB_SV_Y_Min + k];
        d[kDWQB_SD_Eta_Min + k] = V[kDWQB_SV_Eta_Min + k];
    }
    d[kDWQB_SD_Width] = d[kDWQB_SD_Y_Max] - d[kDWQB_SD_Y_Min];
    d[kDWQB_SD_Height] = d[kDWQB_SD_Z_Max] - d[kDWQB_SD_Z_Min];
    d[kDWQB_SD_Eta_Width] = d[kDWQB_SD_Eta_Min + 1] - d[kDWQB_SD_Eta_Min];
    d[kDWQB_SD_Zeta_Width] = d[kDWQB_SD_Eta_Min + 3] - d[kDWQB_SD_Eta_Min + 2];
    d[kDWQB_SD_T_Min] = g[kDWQB_I_T_Min];
    d[kDWQB_SD_T_Max] = g[kDWQB_I_T_Max];
    d[kDWQB_SD_Len_Open] = g[kDWQB_I_Len_Open];
    d[kDWQB_SD_Len_Cell] = g[kDWQB_I_Len_Cell];
    d[kDWQB_SD_Len] = g[kDWQB_I_Len_Open] + g[kDWQB_I_Len_Cell];

    const double A = V[kDWQB_SV_A];
    const double inv_a = std::fabs(A) > 0.001 ? 1.0 / A : 0.0;
    auto         radius = [&](double i) { return std::sqrt(std::fabs(i * inv_a)); };
    d[kDWQB_SD_A] = A;
    d[kDWQB_SD_Y_S] = V[kDWQB_SV_Y_C];
    d[kDWQB_SD_Z_S] = V[kDWQB_SV_Z_C];
    d[kDWQB_SD_Alpha] = V[kDWQB_SV_Alpha];
    for (int k = 0; k < 3; ++k) {
        d[kDWQB_SD_I_Y0 + k] = V[kDWQB_SV_I_Y0 + k];
        d[kDWQB_SD_I_Y + k] = V[kDWQB_SV_I_Y + k];
        d[kDWQB_SD_R_Y + k] = radius(V[kDWQB_SV_I_Y + k]);
    }
    // W = |I / e| of the four extreme distances, the pairs' smaller magnitudes.
    Modulus_Block(d, kDWQB_SD_W_Y_Top, kDWQB_SD_W_Y, kDWQB_SD_W_Z, V, kDWQB_SV_W_Y, kDWQB_SV_W_Z);

    const double i_eta = V[kDWQB_SV_I_Eta], i_zeta = V[kDWQB_SV_I_Zeta];
    d[kDWQB_SD_I_Eta] = i_eta;
    d[kDWQB_SD_I_Zeta] = i_zeta;
    d[kDWQB_SD_I_P] = i_eta + i_zeta;
    d[kDWQB_SD_R_Eta] = radius(i_eta);
    d[kDWQB_SD_R_Zeta] = radius(i_zeta);
    d[kDWQB_SD_R_P] = radius(i_eta + i_zeta);
    Modulus_Block(d, kDWQB_SD_W_Eta_Top, kDWQB_SD_W_Eta, kDWQB_SD_W_Zeta, V, kDWQB_SV_W_Eta,
                  kDWQB_SV_W_Zeta);

    // Shear centre in principal axes: eta_M = dy cos a + dz sin a, zeta_M = -dy sin a + dz cos a.
    const double ca = std::cos(V[kDWQB_SV_Alpha]), sa = std::sin(V[kDWQB_SV_Alpha]);
    const double dy = S[kDWQB_SC_Y_M] - V[kDWQB_SV_Y_C], dz = S[kDWQB_SC_Z_M] - V[kDWQB_SV_Z_C];
    const double eta_m = dy * ca + dz * sa, zeta_m = -dy * sa + dz * ca;
    d[kDWQB_SD_Y_M] = S[kDWQB_SC_Y_M];
    d[kDWQB_SD_Z_M] = S[kDWQB_SC_Z_M];
    d[kDWQB_SD_Dy_M] = dy;
    d[kDWQB_SD_Dz_M] = dz;
    d[kDWQB_SD_Eta_M] = eta_m;
    d[kDWQB_SD_Zeta_M] = zeta_m;
    // I_M = I_p + A (eta_M^2 + zeta_M^2)
    const double i_m = d[kDWQB_SD_I_P] + A * (eta_m * eta_m + zeta_m * zeta_m);
    d[kDWQB_SD_I_M] = i_m;

    const double i_w = S[kDWQB_SC_I_Omega];
    d[kDWQB_SD_I_Omega_S] = S[kDWQB_SC_I_Omega_S];
    d[kDWQB_SD_I_Omega] = i_w;
    d[kDWQB_SD_R_Omega_M] = Reals_Within(i_m, 0.0, 0.0) ? 0.0 : std::sqrt(std::fabs(i_w / i_m));
    d[kDWQB_SD_Companion_1] = S[kDWQB_SC_O];
    d[kDWQB_SD_Companion_2] = S[kDWQB_SC_K];
    d[kDWQB_SD_Omega_1] = S[kDWQB_SC_Omega_Min];
    d[kDWQB_SD_Omega_2] = S[kDWQB_SC_Omega_Max];
    // W_omega = |I_omega / omega|; an ordinate of 0 stays 0.
    for (int k = 0; k < 2; ++k) {
        const double w = d[kDWQB_SD_Omega_1 + k];
        d[kDWQB_SD_W_Omega_1 + k] = Reals_Within(w, 0.0, 0.0) ? w : std::fabs(i_w / w);
    }
    d[kDWQB_SD_W_Omega] = Smaller(d[kDWQB_SD_W_Omega_1], d[kDWQB_SD_W_Omega_2]);

    // I_T = the open plates with their fillet zones + the closed cells.
    d[kDWQB_SD_I_T_Open] = g[kDWQB_I_T_Fillets];
    d[kDWQB_SD_I_T_Cells] = g[kDWQB_I_T_Cells];
    d[kDWQB_SD_I_T] = g[kDWQB_I_T_Fillets] + g[kDWQB_I_T_Cells];

    // Shear deformation factors, turned to the principal axes:
    // k_eta = k_y c^2 + k_z s^2 + 2 k_yz s c, k_zeta = k_y s^2 + k_z c^2 - 2 k_yz s c.
    const double ky = g[kDWQB_I_K_Y], kz = g[kDWQB_I_K_Z], kyz = g[kDWQB_I_K_YZ];
    d[kDWQB_SD_K_Y] = ky;
    d[kDWQB_SD_K_Z] = kz;
    d[kDWQB_SD_K_YZ] = kyz;
    d[kDWQB_SD_A_K_Y] = Ratio_Or_Self(A, ky);
    d[kDWQB_SD_A_K_Z] = Ratio_Or_Self(A, kz);
    const double k_eta = ky * ca * ca + kz * sa * sa + 2.0 * kyz * sa * ca;
    const double k_zeta = ky * sa * sa + kz * ca * ca - 2.0 * kyz * sa * ca;
    d[kDWQB_SD_K_Eta] = k_eta;
    d[kDWQB_SD_K_Zeta] = k_zeta;
    d[kDWQB_SD_A_K_Eta] = Ratio_Or_Self(A, k_eta);
    d[kDWQB_SD_A_K_Zeta] = Ratio_Or_Self(A, k_zeta);

    d[kDWQB_SD_I_M_Radius] = radius(i_m);
    // Wagner values r = rho - 2 x the shear-centre coordinate.
    d[kDWQB_SD_R_Wagner_Zeta] = V[kDWQB_SV_Rho_Zeta] - 2.0 * eta_m;
    d[kDWQB_SD_R_Wagner_Eta] = V[kDWQB_SV_Rho_Eta] - 2.0 * zeta_m;
    d[kDWQB_SD_Companion_3] = S[kDWQB_SC_R_Omega];
    return 1;
}
