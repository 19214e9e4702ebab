// The checks of the weld group: the throat stresses of a point, the
// simplified method, the governing point, points that cannot be verified,
// the full-penetration flag by slot, and a connection checked by hand.

#include "weld/weld_group_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "weld/weld_group_work.h"
#include "weld/weld_seam.h"
#include "weld_group_fixture.h"

namespace {

using namespace weld_group_test;
using weld_test::Printout;
using weld_test::Take;

class WeldGroupChecks : public weld_group_test::Captured_Fixture {
protected:
    // A flat bar 100 x 20 welded all round (a = 5) under a uniform sigma_w,x.
    void Uniform(double sigma) {
        All_Round(g, Flat_Bar(100, 20), 5);
        // sum A = 2 (100 + 20) 5 = 1200 mm²
        g.N = sigma * 1200;
    }
    Weld_Group g;
};

TEST_F(WeldGroupChecks, RightAngleSplitsTheNormalStressOnTheThroat) {
    // theta 90: alpha 45°, sigma_perp = tau_perp = 100 cos 45° = 70.71, tau_par = tau_w,y = 0.
    Uniform(100);
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(g.sigma_w_x, 100, 1e-9);
    EXPECT_NEAR(g.sigma_perp, 70.7106781, 1e-6);
    EXPECT_NEAR(g.tau_perp, 70.7106781, 1e-6);
    EXPECT_NEAR(g.tau_par, 0, 1e-12);
    // sigma_1 = sqrt(4 * 70.71²) = 141.42 <= f_u / (beta_w gamma_M2) = 360 / (0.8 * 1.25) = 360
    EXPECT_NEAR(g.f_1_d, 360, 1e-9);
    EXPECT_NEAR(g.U_max, 141.4213562 / 360, 1e-8);
}

TEST_F(WeldGroupChecks, SimplifiedMethodTakesTheResultantStress) {
    // sigma_w,Ed = 100: F_w,Ed = 100 * 5 = 500 kN/m against
    // F_w,Rd = f_vw,d a = 360 / (sqrt 3 * 0.8 * 1.25) * 5 = 1039.23 kN/m.
    Uniform(100);
    g.method = 0;
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(g.F_w_Ed, 500e3, 1e-6);
    EXPECT_NEAR(g.F_w_Rd, 1000 * 5 * 360 / (std::sqrt(3.0) * 0.8 * 1.25), 1e-6);
    EXPECT_NEAR(g.U_max, 500e3 / g.F_w_Rd, 1e-12);
    EXPECT_EQ(g.sigma_perp, 0);
}

TEST_F(WeldGroupChecks, ShearAcrossAWeldPressesOnTheThroatOfTheFaceItPushesAgainst) {
    // Flat bar 200 x 20 all round, N/M-conform split: N and V_y reach the two
    // long welds (faces 2 at y = +10 and 3 at y = -10) with the same sigma_w,x
    // and tau_w,y. Moving along +y the bar pushes on the weld of face 2, whose
    // throat leans outward from the root: there tau_w presses on the throat,
    // sigma_perp = (sigma - tau) / sqrt 2, tau_perp = (sigma + tau) / sqrt 2;
    // on face 3 it pulls: sigma_perp = (sigma + tau) / sqrt 2, tau_perp = (sigma - tau) / sqrt 2.
    All_Round(g, Flat_Bar(200, 20), 5);
    g.shear_split = WELD_SPLIT_NM;
    g.N = 100e3;
    g.Vy = 100e3;
    Weld_Group_Work w;
    Weld_Group_Start(w, &g, nullptr, 0, 0, 0, 0);
    ASSERT_EQ(Weld_Group_Build_Section(w), 0);
    Weld_Group_Torsion(w);
    ASSERT_EQ(Weld_Group_Stresses(w), 0);
    ASSERT_GT(w.line[1].y, 0); // face 2
    const double sigma = w.stress[1][0].sigma, tau = w.stress[1][0].tau_y;
    ASSERT_GT(sigma, 1);
    ASSERT_GT(tau, 1);
    EXPECT_NEAR(w.stress[2][0].sigma, sigma, 1e-9);
    EXPECT_NEAR(w.stress[2][0].tau_y, tau, 1e-9);
    const double p = (sigma - tau) / std::sqrt(2.0), q = (sigma + tau) / std::sqrt(2.0);
    // f_1w,d = 360, f_2w,d = 259.2
    const double U_2 = std::max(std::sqrt(p * p + 3 * q * q) / 360, std::fabs(p) / 259.2);
    const double U_3 = std::max(std::sqrt(q * q + 3 * p * p) / 360, std::fabs(q) / 259.2);
    ASSERT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(g.U_weld[1], U_2, 1e-9);
    EXPECT_NEAR(g.U_weld[2], U_3, 1e-9);
    EXPECT_GT(U_2, U_3);
    // The derivation prints the sign it used.
    ASSERT_EQ(Weld_Group_Design(&g, Printout(), 2, 0, 0, 0), 0);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"σ╬\\s╬r = σ╬\\w╬r╬/.╬rcos(α) - τ╬\\w╬r╬/.╬rsin(α) = -2.1 N/mm²\n");
    EXPECT_PRINTS(out, u8"σ╬\\s╬r = σ╬\\w╬r╬/.╬rcos(α) + τ╬\\w╬r╬/.╬rsin(α) = 66.4 N/mm²\n");
    EXPECT_PRINTS(out, u8"τ╬\\s╬r = σ╬\\w╬r╬/.╬rsin(α) - τ╬\\w╬r╬/.╬rcos(α) = -2.1 N/mm²\n");
}

TEST_F(WeldGroupChecks, FullPenetrationButtWeldTakesTheStressesAsTheyAre) {
    // The throat is the plate's thickness, the short faces are left out:
    // two welds 100 x 20 carry N = 120 kN, sigma_w,x = 120000 / 4000 = 30.
    // alpha = 0: sigma_perp = sigma_w,x; against the S235 part's f_y / gamma_M0 = 235
    // (below 0.9 f_u / gamma_M2 = 259.2).
    Uniform(100);
    g.kind = WELD_BUTT;
    g.full_penetration = 1;
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(g.sigma_perp, 30, 1e-9);
    EXPECT_NEAR(g.tau_perp, 0, 1e-12);
    EXPECT_NEAR(g.U_max, 30 / 235.0, 1e-9);
    EXPECT_EQ(g.neglect_short, 0); // the record's own switches are back
    EXPECT_EQ(g.no_throat_check, 0);
}

TEST_F(WeldGroupChecks, FullPenetrationFlagIsReadBySlotInTheCheck) {
    // I under N: every point has one sigma. Slot 2 (position 4) flagged: its
    // points are full-penetration butt welds with U = sigma / (f_y / gamma_M0) =
    // sigma / 235, the fillet welds have sqrt(2) sigma / 360 = sigma / 254.6; read
    // by number - 1 the flag would have gone to slot 3 (position 8) instead.
    All_Round(g, I_Section(300, 150, 10, 12, 0), 5);
    g.full_pen_at[2] = 1;
    g.N = 200e3;
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    double sum_A = 0;
    {
        Weld_Group_Work w;
        Weld_Group_Start(w, &g, nullptr, 0, 0, 0, 0);
        ASSERT_EQ(Weld_Group_Build_Section(w), 0);
        sum_A = w.sum_A;
    }
    const double sigma = 200e3 / sum_A;
    EXPECT_NEAR(g.U_weld[2], sigma / 235, 1e-9);
    EXPECT_NEAR(g.U_weld[3], std::sqrt(2.0) * sigma / 360, 1e-9);
    EXPECT_NEAR(g.U_max, sigma / 235, 1e-9);
}

TEST_F(WeldGroupChecks, EqualUtilisationsKeepTheFirstPoint) {
    Uniform(100);
    Weld_Group_Work w;
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    // every point has the same U; the first (position 1, point 0) governs
    Weld_Group_Start(w, &g, nullptr, 0, 0, 0, 0);
    ASSERT_EQ(Weld_Group_Build_Section(w), 0);
    Weld_Group_Torsion(w);
    ASSERT_EQ(Weld_Group_Stresses(w), 0);
    g.U_max = 0;
    Weld_Group_Check_Points(w);
    EXPECT_EQ(w.gov_slot, 0);
    EXPECT_EQ(w.gov_point, 0);
}

TEST_F(WeldGroupChecks, OnePointThatCannotBeVerifiedMakesTheGroupNotComputable) {
    // The flanges of 45 mm need the annex for f_u above 40 mm, which is not
    // there: their points fail; the web points (20 mm) are verified.
    Weld_Services svc = Weld_Program_Services();
    svc.annex_variant = nullptr;
    Weld_Set_Services(&svc);
    All_Round(g, Plain(4, 600, 300, 20, 45), 8);
    g.profil.grade.f_u = g.profil.grade.f_u_1 = 300; // plate 2 governs
    g.N = 1000e3;
    EXPECT_NE(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_EQ(g.U_max, -1);
    EXPECT_EQ(g.U_weld[0], -1);
    EXPECT_GT(g.U_weld[2], 0); // the web weld has its utilisation
}

TEST_F(WeldGroupChecks, ZeroStressesGiveNoUtilisationAndNoResult) {
    Uniform(0);
    EXPECT_EQ(Weld_Group_Design(&g, Printout(), 1, 1, 0, 1), 0);
    EXPECT_EQ(g.U_max, 0);
    const std::string out = Take();
    EXPECT_EQ(out.find(weld_test::Z(u8"Ergebnis")), std::string::npos);
}

TEST_F(WeldGroupChecks, ImportedSectionIsNotDesignedHere) {
    Uniform(100);
    g.profil.source = PROFIL_IMPORTED;
    g.U_max = 7;
    EXPECT_EQ(Weld_Group_Design(&g, Printout(), 2, 1, 1, 1), 0);
    EXPECT_EQ(g.U_max, 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldGroupChecks, ProfileWithoutPositionsHasNoWeld) {
    Uniform(100);
    g.profil.type = PROFIL_TRAPEZ;
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 1);
    EXPECT_EQ(g.U_max, -1);
}

TEST_F(WeldGroupChecks, ProfileWithoutCentroidIsNotComputable) {
    Uniform(100);
    g.profil.y_s = 2e100; // not computed
    EXPECT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 0, 0), 1);
    EXPECT_EQ(g.U_max, -1);
    EXPECT_PRINTS(Take(), u8"Querschnittswerte des Profils nicht verfügbar");
}

TEST_F(WeldGroupChecks, LineModeReturnsTheExtremeStressesOfEachSlot) {
    All_Round(g, I_Section(300, 150, 10, 12, 0), 5);
    g.mode = -1;
    g.My = 30e6;
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_EQ(g.U_max, 0);
    // the web line (slot 2) runs from tension to compression
    EXPECT_GT(g.sigma_max[2], 0);
    EXPECT_LT(g.sigma_min[2], 0);
    EXPECT_NEAR(g.sigma_max[2], -g.sigma_min[2], 1e-9);
    EXPECT_GT(g.sigma_max[3], 0); // the bottom flange
    EXPECT_EQ(g.sigma_max[14], 0);
}

// IPE 300 (from the profile table) in S235, welded all round with fillet
// welds a = 5 mm to a 20 mm S235 end plate; shear split 0, directional
// method, gamma_M2 1.25, no contact; N = 200 kN, M_y = 50 kNm, V_z = 100 kN.
//
// Hand calculation (catalogue: h 300, b 150, t_w 7.1, t_f 10.7, r 15; no toe
// radius; centroid at mid-height, z downwards from it):
//   lines (full faces, all round, short faces kept):
//     1, 8    outer flange faces   l = 150                        A = 750     z = -+150
//     2,3,6,7 inner flange faces   l = (150 - 7.1)/2 - 15 = 56.45 A = 282.25  z = -+(150 - 10.7) = -+139.3
//     9..12   flange tips          l = 10.7                       A = 53.5    z = -+(150 - 5.35) = -+144.65
//     4, 5    web faces            l = 300 - 2 (10.7 + 15) = 248.6 A = 1243   z = 0
//   sum A = 2 * 750 + 4 * 282.25 + 4 * 53.5 + 2 * 1243 = 5329 mm²
//   I_w,y = 2 * 750 * 150² + 4 * 282.25 * 139.3² + 4 * (53.5 * 144.65² + 5 * 10.7³/12)
//         + 2 * 5 * 248.6³/12 = 72.9407e6 mm⁴  (a horizontal weld has no own moment)
//   A_w,z = 2 * 5 * 248.6 = 2486 mm² (the web welds; the tips carry no shear)
//   governing point: the bottom outer flange face (position 8), z = 150:
//     sigma_w,x = N / sum A + M_y z / I_w,y = 200000/5329 + 50e6 * 150 / 72.9407e6
//               = 37.53 + 102.82 = 140.35 N/mm²,  tau_w = 0 (no shear on the flanges)
//     alpha = 45°: sigma_perp = tau_perp = 140.35 / sqrt 2 = 99.25 N/mm², tau_par = 0
//   EN 1993-1-8 4.5.3.2(6), the weaker plate S235 (f_u 360, beta_w 0.8):
//     (1) sqrt(sigma_perp² + 3 (tau_perp² + tau_par²)) = 2 * 99.25 = 198.49
//         <= f_u / (beta_w gamma_M2) = 360 / (0.8 * 1.25) = 360          U = 0.5514
//     (2) sigma_perp = 99.25 <= 0.9 f_u / gamma_M2 = 259.2               U = 0.383
//   the web at its lower end (z = 124.3) stays below: sigma_w,x = 37.53 + 85.21 = 122.74,
//     tau_w,z = 100000 / 2486 = 40.23: sqrt(2 * 122.74² + 3 * 40.23²) = 187.0 -> U = 0.520
class WeldGroupHandChecked : public WeldGroupChecks {};

TEST_F(WeldGroupHandChecked, IPE300AllRoundUnderNormalForceBendingAndShear) {
    const Profil p = Table_I_Section("IPE300", PROFIL_I);
    ASSERT_EQ(p.type, PROFIL_I);
    All_Round(g, p, 5);
    g.shear_split = WELD_SPLIT_CONVENTIONAL;
    g.method = 1;
    g.gamma_M2 = 1.25;
    g.gamma_M0 = 1.0;
    g.N = 200e3;
    g.My = 50e6;
    g.Vz = 100e3;

    // The hand calculation from the catalogue values.
    const double a = 5, h = 300, b = 150, t_w = 7.1, t_f = 10.7, r = 15;
    const double c = (b - t_w) / 2 - r, d_w = h - 2 * (t_f + r);
    const double z_f = h / 2, z_i = h / 2 - t_f, z_t = h / 2 - t_f / 2;
    const double sum_A = 2 * b * a + 4 * c * a + 4 * t_f * a + 2 * d_w * a;
    const double I_y = 2 * b * a * z_f * z_f + 4 * c * a * z_i * z_i +
                       4 * (t_f * a * z_t * z_t + a * t_f * t_f * t_f / 12) +
                       2 * a * d_w * d_w * d_w / 12;
    EXPECT_NEAR(sum_A, 5329, 1e-9);
    EXPECT_NEAR(I_y, 72.9407e6, 100);
    const double sigma = 200e3 / sum_A + 50e6 * z_f / I_y;
    const double s_perp = sigma / std::sqrt(2.0);
    const double sigma_1 = std::sqrt(s_perp * s_perp + 3 * s_perp * s_perp);
    const double f_1 = 360 / (0.8 * 1.25), f_2 = 0.9 * 360 / 1.25;
    const double U = sigma_1 / f_1;
    EXPECT_NEAR(sigma, 140.35, 0.01);
    EXPECT_NEAR(U, 0.5514, 1e-4);

    // The line section of the program.
    Weld_Group_Work w;
    Weld_Group_Start(w, &g, nullptr, 0, 0, 0, 0);
    ASSERT_EQ(Weld_Group_Build_Section(w), 0);
    const double tol = 1e-6; // the table holds single-precision values
    EXPECT_NEAR(w.sum_A, sum_A, sum_A * tol);
    EXPECT_NEAR(w.I_y, I_y, I_y * tol);
    EXPECT_NEAR(w.A_wz, 2 * d_w * a, 2 * d_w * a * tol);
    EXPECT_NEAR(w.z_w, 0, 1e-6);

    // The design.
    ASSERT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(g.sigma_w_x, sigma, sigma * tol);
    EXPECT_NEAR(g.tau_w_y, 0, 1e-9);
    EXPECT_NEAR(g.tau_w_z, 0, 1e-9);
    EXPECT_NEAR(g.sigma_perp, s_perp, s_perp * tol);
    EXPECT_NEAR(g.tau_perp, s_perp, s_perp * tol);
    EXPECT_NEAR(g.tau_par, 0, 1e-9);
    EXPECT_NEAR(g.sigma_1_Ed, sigma_1, sigma_1 * tol);
    EXPECT_NEAR(g.f_1_d, f_1, 1e-9);
    EXPECT_NEAR(g.sigma_2_Ed, s_perp, s_perp * tol);
    EXPECT_NEAR(g.f_2_d, f_2, 1e-9);
    EXPECT_NEAR(g.U_max, U, U * tol);
    EXPECT_NEAR(g.U_weld[3], U, U * tol); // position 8
    // The web (slot 2, position 4) by the same hand: its lower end.
    const double z_web = t_f + r + d_w - h / 2; // its end z_p = 274.3: 124.3 below the centroid
    const double s_web = 200e3 / sum_A + 50e6 * (z_web - 0) / I_y;
    const double tau = 100e3 / (2 * d_w * a);
    const double U_web = std::sqrt(2 * s_web * s_web + 3 * tau * tau) / f_1;
    EXPECT_NEAR(z_web, 124.3, 1e-9);
    EXPECT_NEAR(g.U_weld[2], U_web, U_web * tol);
}

} // namespace
