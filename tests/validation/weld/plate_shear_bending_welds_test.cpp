// Source: N. S. Trahair, M. A. Bradford, D. A. Nethercot, L. Gardner, "The Behaviour
// and Design of Steel Structures to EC3", 4th edition, Taylor & Francis, 2008,
// chapter 9 (its equations 9.30, 9.32-9.34 and 9.50b are quoted on the page), the
// worked example of a fillet-welded plate under shear and in-plane bending, weld
// check by EN 1993-1-8 4.5.3.3 and 4.5.3.2; the page of the weld check (page 453 of
// the mirror) as found at
// http://what-when-how.com/Tutorial/topic-294hmn1/The-Behaviour-and-Design-of-Steel-Structures-to-EC3-453.html
// Only that page was available; the numbers below are the ones it states.
//
// The example: two fillet welds of 6 mm leg (a = 6/sqrt 2), 268.7 mm long, one on
// each face of a plate, carry a shear Q along the welds and the moment 0.05 Q kNm
// in the plane of the plate (Q in kN). S355 with f_u = 510 N/mm², beta_w = 0.9,
// gamma_M2 = 1.25. Published:
//   F_T,Ed = 2.078 Q,  F_w,Ed = ((1.861 Q)² + (2.078 Q)²)^0.5 = 2.789 Q  N/mm
//   f_vw,d = 261.7 N/mm²,  F_w,Rd = 1110 N/mm  =>  Q <= 398.1 kN   (simplified method)
//   sigma_perp = tau_perp = 0.346 Q,  tau_par = 0.439 Q  N/mm²       (directional method)
//   => Q <= 441.0 kN;  sigma_perp <= 0.9 f_u / gamma_M2  =>  Q <= 1060 kN
// The book gives sigma_perp and tau_perp with a negative sign; the checks take
// magnitudes.
//
// Both welds are run at Q = 100 kN, so the published coefficients read as stresses
// at that load and a capacity is Q / U. The book takes 268.7 mm as the effective
// length: the welds are entered as made over their full length (no end craters).
//
// Tolerances are the book's rounding: the coefficients of Q to 0.001 (0.05 N/mm² at
// Q = 100 kN), f_vw,d to 0.1 N/mm², F_w,Rd to 1 N/mm, the capacities 398.1 and
// 441.0 kN to 0.1 kN and 1060 kN to 1 kN (half a unit of the last digit each).

#include <gtest/gtest.h>

#include <cmath>

#include "weld/weld_capture.h"
#include "weld/weld_check.h"
#include "weld/weld_group_design.h"
#include "weld/weld_group_fixture.h"

namespace {

constexpr double kQ = 100;   // kN
constexpr double kL = 268.7; // mm, each weld
constexpr double kFu = 510;  // N/mm²
constexpr double kBetaW = 0.9;
const double     kA = 6 / std::sqrt(2.0); // throat of the 6 mm leg, mm

void Material(Material_Data& m) {
    m.f_y = m.f_y_1 = 355;
    m.f_u = m.f_u_1 = m.f_u_2 = kFu;
    m.beta_w = kBetaW;
}

// The capacity Q_w of the example: U grows linearly with Q.
double Capacity(double U) {
    return kQ / U;
}

// The two welds as one two-sided fillet weld of the single-weld check: V_p,Ed = Q
// along the weld axis, M_s,Ed = 0.05 Q kNm with its vector across the weld axis
// (the in-plane moment of the plate, 6 M / (2 l²) per weld at the weld ends).
class WeldValidationPlateWelds : public weld_group_test::Fixture {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        weld_test::Install_Capture();
        weld_test::Install_Services();
        Init_Weld_Seam(&s);
        pf.gamma_M2 = 1.25;
        s.partial_factors = &pf;
        s.check = 1;
        s.geometry.kind = WELD_FILLET;
        s.geometry.a = kA;
        s.geometry.l = kL;
        s.geometry.theta = 90;
        s.geometry.no_crater_deduction = 1;
        s.side = 0;
        // The page gives no plate thicknesses; they feed only the detailing
        // rules (10 mm meets them) and no moment M_p acts over t_2.
        s.plate1.t = s.plate2.t = 10;
        Material(s.plate1.material);
        Material(s.plate2.material);
        s.load_mode = WELD_LOAD_FORCES;
        s.V_p_Ed = kQ * 1e3;        // N
        s.M_s_Ed = 0.05 * kQ * 1e3; // N·m
    }
    void                 TearDown() override { weld_test::Reset_All(); }
    Weld_Seam            s;
    Weld_Partial_Factors pf{};
};

TEST_F(WeldValidationPlateWelds, DirectionalMethod) {
    s.options = WELD_OPT_DIRECTIONAL;
    ASSERT_EQ(Check_Weld_Seam(&s, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(s.l_eff, kL, 1e-9);
    EXPECT_NEAR(s.sigma_perp, 0.346 * kQ, 0.05);
    EXPECT_NEAR(s.tau_perp, 0.346 * kQ, 0.05);
    EXPECT_NEAR(s.tau_par, 0.439 * kQ, 0.05);
    EXPECT_NEAR(Capacity(s.sigma_1_w_Ed / s.f_1w_d), 441.0, 0.05);
    EXPECT_NEAR(Capacity(s.sigma_2_w_Ed / s.f_2w_d), 1060, 0.5);
    EXPECT_NEAR(Capacity(s.U), 441.0, 0.05); // the weld governs by condition 1
}

TEST_F(WeldValidationPlateWelds, SimplifiedMethod) {
    s.options = 0;
    ASSERT_EQ(Check_Weld_Seam(&s, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(s.F_w_Ed * 1e-3, 2.789 * kQ, 0.05); // N/mm
    EXPECT_NEAR(s.f_vw_d, 261.7, 0.05);
    EXPECT_NEAR(s.F_w_Rd * 1e-3, 1110, 0.5);
    EXPECT_NEAR(Capacity(s.U), 398.1, 0.05);
}

// The same plate as a weld group: a flat bar 268.7 mm deep welded to an end plate on
// its two long faces (positions 2 and 3; the short faces carry no weld), M_y = 0.05 Q
// kNm about the bar's strong axis and V_z = Q along the welds. The group places the
// moment on the line section (I_w,y = 2 a l³/12) and the shear on the welds parallel
// to it, which is the book's model; the governing points are the weld ends.
class WeldValidationPlateWeldGroup : public weld_group_test::Fixture {
protected:
    void SetUp() override {
        weld_group_test::Reset();
        weld_test::Install_Services();
        weld_group_test::Install_Capture();
        // The bar's thickness is not on the page; it only sets how far apart the
        // welds lie along y, which M_y and V_z do not see.
        const Profil bar = weld_group_test::Flat_Bar(kL, 10);
        weld_group_test::All_Round(g, bar, kA);
        g.all_round = 0;
        g.crater_deduction = 0;
        for (int i = 0; i < kWeld_Group_Slots; ++i) g.a[i] = 0;
        g.a[1] = g.a[2] = kA; // positions 2 and 3, the faces of length h
        Material(g.plate.material);
        g.profil.grade.f_y = g.profil.grade.f_y_1 = 355;
        g.profil.grade.f_u = g.profil.grade.f_u_1 = g.profil.grade.f_u_2 = kFu;
        g.profil.grade.beta_w = kBetaW;
        g.gamma_M2 = 1.25;
        g.shear_split = WELD_SPLIT_CONVENTIONAL;
        g.My = 0.05 * kQ * 1e6; // Nmm
        g.Vz = kQ * 1e3;        // N
    }
    void       TearDown() override { weld_group_test::Reset(); }
    Weld_Group g;
};

TEST_F(WeldValidationPlateWeldGroup, DirectionalMethod) {
    g.method = 1;
    ASSERT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(std::fabs(g.sigma_perp), 0.346 * kQ, 0.05);
    EXPECT_NEAR(std::fabs(g.tau_perp), 0.346 * kQ, 0.05);
    EXPECT_NEAR(std::fabs(g.tau_par), 0.439 * kQ, 0.05);
    EXPECT_NEAR(Capacity(g.sigma_1_Ed / g.f_1_d), 441.0, 0.05);
    EXPECT_NEAR(Capacity(g.sigma_2_Ed / g.f_2_d), 1060, 0.5);
    EXPECT_NEAR(Capacity(g.U_max), 441.0, 0.05);
    EXPECT_NEAR(g.U_weld[1], g.U_weld[2], 1e-9); // both welds alike
}

TEST_F(WeldValidationPlateWeldGroup, SimplifiedMethod) {
    g.method = 0;
    ASSERT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_NEAR(g.F_w_Ed * 1e-3, 2.789 * kQ, 0.05); // N/mm
    EXPECT_NEAR(g.F_w_Rd * 1e-3, 1110, 0.5);
    EXPECT_NEAR(Capacity(g.U_max), 398.1, 0.05);
}

} // namespace
