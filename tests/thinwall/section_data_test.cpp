// The section data record from hand-made sources: copies, derived widths and
// radii, the shear centre in principal axes, warping moduli and shear ratios.

#include <gtest/gtest.h>

#include <cmath>

#include "thinwall/result_tree.h"
#include "thinwall/section_data.h"
#include "thinwall/section_values.h"
#include "thinwall/shear_centre.h"

namespace {

struct Sources {
    DWQB_Result_Record  root{};
    DWQB_Section_Values base{};
    DWQB_Shear_Centre   centre{};
    DWQB_Section_Data   data{};

    Sources() {
        root.kind = kDWQB_Record_Group;
        root.count = 2;
        root.cells = 1;
        double* g = root.integrals.v;
        g[kDWQB_I_Y_Min] = -4, g[kDWQB_I_Y_Max] = 6, g[kDWQB_I_Z_Min] = -1, g[kDWQB_I_Z_Max] = 9;
        g[kDWQB_I_T_Min] = 0.5, g[kDWQB_I_T_Max] = 1.5;
        g[kDWQB_I_Len_Open] = 30, g[kDWQB_I_Len_Cell] = 12;
        g[kDWQB_I_T_Open] = 3, g[kDWQB_I_T_Cells] = 40, g[kDWQB_I_T_Fillets] = 4;
        g[kDWQB_I_K_Y] = 2, g[kDWQB_I_K_Z] = 4, g[kDWQB_I_K_YZ] = 0.5;
        double* V = base.v;
        V[kDWQB_SV_A] = 10, V[kDWQB_SV_Y_C] = 2, V[kDWQB_SV_Z_C] = 3, V[kDWQB_SV_Alpha] = 0.3;
        V[kDWQB_SV_I_Y] = 45, V[kDWQB_SV_I_Z] = 25, V[kDWQB_SV_I_YZ] = -5;
        V[kDWQB_SV_I_Eta] = 50, V[kDWQB_SV_I_Zeta] = 20;
        V[kDWQB_SV_Rho_Zeta] = 1.5, V[kDWQB_SV_Rho_Eta] = -0.5;
        V[kDWQB_SV_W_Y] = -11, V[kDWQB_SV_W_Y + 1] = 7; // I_y / (z_min - z_S), I_y / (z_max - z_S)
        V[kDWQB_SV_W_Z] = -5, V[kDWQB_SV_W_Z + 1] = 6;  // I_z pair
        V[kDWQB_SV_W_Eta] = -9, V[kDWQB_SV_W_Eta + 1] = 8; // I_eta / zeta_min, / zeta_max
        V[kDWQB_SV_W_Zeta] = -3, V[kDWQB_SV_W_Zeta + 1] = 4;
        double* S = centre.v;
        S[kDWQB_SC_Y_M] = 2, S[kDWQB_SC_Z_M] = 3;
        S[kDWQB_SC_Omega_Min] = -4, S[kDWQB_SC_Omega_Max] = 5;
        S[kDWQB_SC_I_Omega] = 100, S[kDWQB_SC_I_Omega_S] = 130;
        S[kDWQB_SC_O] = 7, S[kDWQB_SC_K] = 8, S[kDWQB_SC_R_Omega] = 9;
    }
    const double* Fill() {
        EXPECT_EQ(DWQB_Fill_Section_Data(&data, &root, &base, &centre), 1);
        return data.v;
    }
};

TEST(SectionData, CopiesAndSimpleDerivedValues) {
    Sources       s;
    const double* d = s.Fill();
    EXPECT_EQ(s.data.n_parts, 2);
    EXPECT_EQ(s.data.n_cells, 1);
    EXPECT_EQ(d[kDWQB_SD_Width], 10.0);
    EXPECT_EQ(d[kDWQB_SD_Height], 10.0);
    EXPECT_EQ(d[kDWQB_SD_Len], 42.0);
    EXPECT_EQ(d[kDWQB_SD_T_Max], 1.5);
    // sqrt |I / A|
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_R_Y], std::sqrt(4.5));
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_R_Y + 2], std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_R_P], std::sqrt(7.0));
    // Moduli by magnitude, the governing one the smaller.
    EXPECT_EQ(d[kDWQB_SD_W_Y_Top], 7.0);
    EXPECT_EQ(d[kDWQB_SD_W_Y_Top + 1], 11.0);
    EXPECT_EQ(d[kDWQB_SD_W_Y], 7.0);
    EXPECT_EQ(d[kDWQB_SD_W_Z], 5.0);
    EXPECT_EQ(d[kDWQB_SD_W_Eta_Top], 8.0);
    EXPECT_EQ(d[kDWQB_SD_W_Eta], 8.0);
    EXPECT_EQ(d[kDWQB_SD_W_Zeta], 3.0);
    // I_T of the open plates with their fillet zones and the cells.
    EXPECT_EQ(d[kDWQB_SD_I_T], 44.0);
    EXPECT_EQ(d[kDWQB_SD_I_T_Open], 4.0);
    EXPECT_EQ(d[kDWQB_SD_I_T_Cells], 40.0);
    // k_eta = k_y c^2 + k_z s^2 + 2 k_yz s c, A / k.
    const double c = std::cos(0.3), sn = std::sin(0.3);
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_K_Eta], 2 * c * c + 4 * sn * sn + 2 * 0.5 * sn * c);
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_K_Zeta], 2 * sn * sn + 4 * c * c - 2 * 0.5 * sn * c);
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_A_K_Y], 5.0);
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_A_K_Z], 2.5);
    EXPECT_EQ(d[kDWQB_SD_Companion_1], 7.0);
    EXPECT_EQ(d[kDWQB_SD_Companion_2], 8.0);
    EXPECT_EQ(d[kDWQB_SD_Companion_3], 9.0);
}

TEST(SectionData, ShearCentreAtTheCentroid) {
    Sources       s;
    const double* d = s.Fill();
    for (int k = kDWQB_SD_Dy_M; k <= kDWQB_SD_Zeta_M; ++k) EXPECT_EQ(d[k], 0.0) << k;
    EXPECT_EQ(d[kDWQB_SD_I_M], d[kDWQB_SD_I_P]);
    EXPECT_EQ(d[kDWQB_SD_R_Wagner_Zeta], 1.5);
    EXPECT_EQ(d[kDWQB_SD_R_Wagner_Eta], -0.5);
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_R_Omega_M], std::sqrt(100.0 / 70.0));
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_I_M_Radius], std::sqrt(7.0));
    // W_omega = I_omega / |omega| of both extremes.
    EXPECT_EQ(d[kDWQB_SD_W_Omega_1], 25.0);
    EXPECT_EQ(d[kDWQB_SD_W_Omega_2], 20.0);
    EXPECT_EQ(d[kDWQB_SD_W_Omega], 20.0);
}

TEST(SectionData, ShearCentreInPrincipalAxes) {
    Sources s;
    s.centre.v[kDWQB_SC_Y_M] = 3; // dy = 1, dz = 0
    const double* d = s.Fill();
    const double  c = std::cos(0.3), sn = std::sin(0.3);
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_Eta_M], c);
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_Zeta_M], -sn);
    // I_M = I_p + A (eta_M^2 + zeta_M^2); r = rho - 2 x the coordinate.
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_I_M], 70.0 + 10.0);
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_R_Wagner_Zeta], 1.5 - 2 * c);
    EXPECT_DOUBLE_EQ(d[kDWQB_SD_R_Wagner_Eta], -0.5 + 2 * sn);
}

TEST(SectionData, NoAreaGivesNoRadiiAndRatiosOfZero) {
    Sources s;
    s.base.v[kDWQB_SV_A] = 0.0;
    s.root.integrals.v[kDWQB_I_K_Z] = 0.0;
    const double* d = s.Fill();
    const int     radii[] = {kDWQB_SD_R_Y,    kDWQB_SD_R_Y + 1, kDWQB_SD_R_Y + 2,   kDWQB_SD_R_Eta,
                             kDWQB_SD_R_Zeta, kDWQB_SD_R_P,     kDWQB_SD_I_M_Radius};
    for (int k : radii) EXPECT_EQ(d[k], 0.0) << k;
    EXPECT_EQ(d[kDWQB_SD_A_K_Y], 0.0); // 0 / 2
    EXPECT_EQ(d[kDWQB_SD_A_K_Z], 0.0); // A itself when k_z is 0
}

TEST(SectionData, ZeroWarpingOrdinateGivesNoWarpingModulus) {
    Sources s;
    s.centre.v[kDWQB_SC_Omega_Min] = 0.0;
    const double* d = s.Fill();
    EXPECT_EQ(d[kDWQB_SD_W_Omega_1], 0.0);
    EXPECT_EQ(d[kDWQB_SD_W_Omega_2], 20.0);
    EXPECT_EQ(d[kDWQB_SD_W_Omega], 0.0);
}

} // namespace
