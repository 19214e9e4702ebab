// Throat forces and stresses of one weld (EN 1993-1-8 4.5.3): the load cases
// of the decomposition worked out by hand, in-line joints, full-penetration
// butt welds, slot welds, the failures of a zero length or throat, and the
// printed derivation byte for byte.

#include "weld/weld_throat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "printout/markup.h"
#include "weld_capture.h"

namespace {

using weld_test::Install_Capture;
using weld_test::Printout;
using weld_test::Take;
using weld_test::Z;

const double kCos45 = std::sqrt(0.5);

class WeldThroat : public ::testing::Test {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        Install_Capture();
        Init_Weld_Seam(&s);
        s.geometry.kind = WELD_FILLET;
        s.geometry.a = 5;
        s.geometry.theta = 90;
        s.l_eff = 200;
        s.plate1.t = 10;
        s.plate2.t = 10;
    }
    void      TearDown() override { weld_test::Reset_All(); }
    Weld_Seam s;
};

TEST_F(WeldThroat, TwoSidedFilletUnderNormalForce) {
    // Two-sided fillet weld, theta 90, N = 100 kN, l_eff = 200 mm, a = 5 mm.
    // One weld of the pair takes N/2 = 50000 N: F_N,Ed = 50000 / 200 = 250 N/mm.
    // alpha = theta/2 = 45°: F_Ed(sigma) = F_Ed(tau) = 1000 * 250 * cos 45° = 176776.7 N/m
    // sigma_perp = tau_perp = 176776.7 * 0.001 / 5 = 35.355 N/mm²
    s.N_Ed = 100000;
    ASSERT_EQ(Weld_Throat_Stresses(&s, Printout(), 2), 0);
    const double F = 1000.0 * (100000.0 / 2) / 200 * kCos45;
    EXPECT_NEAR(s.F_sigma_perp, F, 1e-6);
    EXPECT_NEAR(s.F_tau_perp, F, 1e-6);
    EXPECT_NEAR(s.F_tau_par, 0, 1e-9);
    EXPECT_NEAR(s.sigma_perp, F * 0.001 / 5, 1e-9);
    EXPECT_NEAR(s.tau_perp, s.sigma_perp, 1e-9);
    EXPECT_NEAR(s.sigma_perp, 35.355339, 1e-6);
    EXPECT_PRINTED(
        Take(),
        u8"je Naht: N╬\\Ed╬r = N╬\\Ed╬r/2 = 50.00 kN\n"
        u8"Bemessungswerte der im Wurzelpunkt wirkenden maximalen Kräfte:\n"
        u8"F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 250.00 kN/m\n"
        u8"Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (α = "
        u8"45.00°):\n"
        u8"F╬\\Ed╬r(σ╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(α) = 176.78 kN/m\n"
        u8"F╬\\Ed╬r(τ╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rcos(α) = 176.78 kN/m\n"
        u8"F╬\\Ed╬r(τ╬\\p╬r) = 0\n"
        u8"Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"
        u8"σ╬\\s╬r = F╬\\Ed╬r(σ╬\\s╬r)/a = 35.4 N/mm², τ╬\\s╬r = F╬\\Ed╬r(τ╬\\s╬r)/a = 35.4 "
        u8"N/mm², τ╬\\p╬r = 0\n");
}

TEST_F(WeldThroat, ShortLinesAtLevelOne) {
    s.N_Ed = 100000;
    ASSERT_EQ(Weld_Throat_Stresses(&s, Printout(), 1), 0);
    EXPECT_PRINTED(Take(),
                   u8"Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(σ╬\\s╬r) = 176.78 kN/m, "
                   u8"F╬\\Ed╬r(τ╬\\s╬r) = 176.78 kN/m\n"
                   u8"Spannungen auf der wirksamen Nahtfläche:  σ╬\\s╬r = 35.4 N/mm², "
                   u8"τ╬\\s╬r = 35.4 N/mm²\n");
    ASSERT_EQ(Weld_Throat_Stresses(&s, Printout(), 0), 0);
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldThroat, TwoSidedMomentIsACoupleOverThePlate) {
    // M_p = 2 kNm on a two-sided weld around a 10 mm plate: the two welds form
    // a couple at the lever arm t_2, T = 1000 * 2000 / 10 = 200000 N.
    // F_N,Ed = 200000 / 200 = 1000 N/mm; F_Ed(sigma) = 1e6 * cos 45° N/m.
    s.M_p_Ed = 2000;
    ASSERT_EQ(Weld_Throat_Forces(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_sigma_perp, 1.0e6 * kCos45, 1e-6);
    EXPECT_NEAR(s.F_tau_perp, 1.0e6 * kCos45, 1e-6);
    EXPECT_PRINTS(Take(), u8"F╬\\N,Ed╬r = (M╬\\p,Ed╬r/t╬\\2╬r) / l╬\\eff╬r = 1000.00 kN/m\n");
}

TEST_F(WeldThroat, InPlaneMomentAndShearsOfATwoSidedWeld) {
    // M_s = 1 kNm, V_p = 20 kN, V_s = 10 kN on a two-sided weld, l_eff 200:
    // B = 3000 * 1000 = 3e6 N·mm: F_N,Ed = (0 + 3e6 / 200) / 200 = 75 N/mm
    // F_Vp,Ed = (20000/2) / 200 = 50 N/mm, F_Vs,Ed = (10000/2) / 200 = 25 N/mm
    // The two welds of the pair see V_s in opposite senses: one has
    // F_Ed(sigma) = 1000 (75 + 25) cos 45°, F_Ed(tau_perp) = 1000 (75 - 25) cos 45°,
    // the other the two swapped, which gives the larger
    // sqrt(sigma² + 3 tau_perp²) and governs.
    s.M_s_Ed = 1000;
    s.V_p_Ed = 20000;
    s.V_s_Ed = 10000;
    ASSERT_EQ(Weld_Throat_Forces(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_sigma_perp, 1000.0 * 50 * kCos45, 1e-6);
    EXPECT_NEAR(s.F_tau_perp, 1000.0 * 100 * kCos45, 1e-6);
    EXPECT_NEAR(s.F_tau_par, 50000.0, 1e-6);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"je Naht: M╬\\s,Ed╬r = M╬\\s,Ed╬r/2 = 0.50 kNm, V╬\\p,Ed╬r = "
                       u8"V╬\\p,Ed╬r/2 = 10.00 kN, V╬\\s,Ed╬r = V╬\\s,Ed╬r/2 = 5.00 kN\n");
    EXPECT_PRINTS(out, u8"F╬\\N,Ed╬r = (M╬\\s,Ed╬r╬/.╬r6/l╬\\eff╬r) / l╬\\eff╬r = 75.00 kN/m\n"
                       u8"F╬\\Vp,Ed╬r = V╬\\p,Ed╬r / l╬\\eff╬r = 50.00 kN/m\n"
                       u8"F╬\\Vs,Ed╬r = V╬\\s,Ed╬r / l╬\\eff╬r = 25.00 kN/m\n");
    EXPECT_PRINTS(out, u8"F╬\\Ed╬r(σ╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rsin(α) - F╬\\Vs,Ed╬r╬/.╬rcos(α) = "
                       u8"35.36 kN/m\n");
    EXPECT_PRINTS(out, u8"F╬\\Ed╬r(τ╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rcos(α) + F╬\\Vs,Ed╬r╬/.╬rsin(α) = "
                       u8"70.71 kN/m\n");
    EXPECT_PRINTS(out, u8"F╬\\Ed╬r(τ╬\\p╬r) = F╬\\Vp,Ed╬r = 50.00 kN/m\n");
}

TEST_F(WeldThroat, OneSideOfATwoSidedWeldKeepsTheFullShear) {
    // Side 1 without option 0x20: T = |N/2 + 1000 M_p / t_2|, shears not halved.
    // N = 10 kN, M_p = 0.1 kNm, t_2 = 10: T = 5000 + 10000 = 15000 N; V_s = 4000 N.
    // l_eff 100: F_N,Ed = 150 N/mm, F_Vs,Ed = 40 N/mm, given by its magnitude:
    // the worse sense, F_Vs,Ed on tau_perp.
    s.l_eff = 100;
    s.side = 1;
    s.N_Ed = 10000;
    s.M_p_Ed = 100;
    s.V_s_Ed = 4000;
    ASSERT_EQ(Weld_Throat_Forces(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_sigma_perp, 1000.0 * (150 - 40) * kCos45, 1e-6);
    EXPECT_NEAR(s.F_tau_perp, 1000.0 * (150 + 40) * kCos45, 1e-6);
    const std::string out = Take();
    EXPECT_PRINTS_FIRST(out, u8"zweiseitige Naht, nur eine Seite wird betrachtet\n"
                             u8"je Naht: N╬\\Ed╬r = N╬\\Ed╬r/2 = 5.00 kN\n");
    EXPECT_PRINTS(out, u8"F╬\\N,Ed╬r = (N╬\\Ed╬r/2 + M╬\\p,Ed╬r/t╬\\2╬r) / l╬\\eff╬r = "
                       u8"150.00 kN/m\n");

    // Side 2: T = |5000 - 10000| = 5000 N
    s.side = 2;
    ASSERT_EQ(Weld_Throat_Forces(&s, nullptr, 0), 0);
    EXPECT_NEAR(s.F_sigma_perp, 1000.0 * (50 - 40) * kCos45, 1e-6);
    EXPECT_NEAR(s.F_tau_perp, 1000.0 * (50 + 40) * kCos45, 1e-6);
}

TEST_F(WeldThroat, OneSidedWeldWithEccentricity) {
    // Side 1 with option 0x20, N = 10 kN, t_2 = 10, a = 5, M_p = 0:
    // Delta M = N t_2 / 2 = 50000 N·mm > 0: T = |N + Delta M / a| = 10000 + 10000 = 20000 N
    // l_eff 100: F_N,Ed = 200 N/mm
    s.l_eff = 100;
    s.side = 1;
    s.options = WELD_OPT_ECCENTRICITY;
    s.N_Ed = 10000;
    ASSERT_EQ(Weld_Throat_Forces(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_sigma_perp, 1000.0 * 200 * kCos45, 1e-6);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"Moment aus Lastexzentrizität ΔM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬rt╬\\2╬r/2 - "
                       u8"M╬\\p,Ed╬r = 0.05 kNm\n");
    EXPECT_PRINTS(out, u8"F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 200.00 kN/m\n");

    // M_p = 0.1 kNm: Delta M = 50000 - 100000 < 0, dropped: T = |N| = 10000 N
    s.M_p_Ed = 100;
    ASSERT_EQ(Weld_Throat_Forces(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_sigma_perp, 1000.0 * 100 * kCos45, 1e-6);
    EXPECT_PRINTS(Take(), u8"Moment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug "
                          u8"in der Nahtwurzel)\n");
}

TEST_F(WeldThroat, InLineJointTakesAlphaNinety) {
    // theta below 0.1: alpha = 90°, F_Ed(sigma) = 1000 F_N,Ed, F_Ed(tau_perp) = -1000 F_Vs,Ed
    // two-sided: N = 40 kN -> F_N,Ed = 20000 / 200 = 100 N/mm; V_s = 8 kN -> 4000/200 = 20 N/mm
    s.geometry.theta = 0;
    s.N_Ed = 40000;
    s.V_s_Ed = 8000;
    ASSERT_EQ(Weld_Throat_Forces(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_sigma_perp, 100000.0, 1e-6);
    EXPECT_NEAR(s.F_tau_perp, -20000.0, 1e-6);
    EXPECT_PRINTS(Take(), u8"(α = 90.00°)");
}

TEST_F(WeldThroat, FullPenetrationButtUsesThetaAndTheSectionModulus) {
    // Butt weld, full penetration, theta 90: alpha = theta = 90°.
    // M_p = 1 kNm, t_2 = 20: T = |N + 6000 M_p / t_2| = 6000 * 1000 / 20 = 300000 N
    // l_eff 200: F_N,Ed = 1500 N/mm -> F_Ed(sigma) = 1.5e6 N/m, F_Ed(tau_perp) ~ 0
    s.geometry.kind = WELD_BUTT;
    s.geometry.full_penetration = 1;
    s.plate2.t = 20;
    s.M_p_Ed = 1000;
    ASSERT_EQ(Weld_Throat_Forces(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_sigma_perp, 1.5e6, 1e-6);
    EXPECT_NEAR(s.F_tau_perp, 0, 1e-6);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"Bemessungswerte der maximalen Kräfte:\n");
    EXPECT_PRINTS(out, u8"F╬\\N,Ed╬r = (M╬\\p,Ed╬r╬/.╬r6/t╬\\2╬r) / l╬\\eff╬r = 1500.00 kN/m\n");

    // theta 60: alpha = 60°, not 30°
    s.geometry.theta = 60;
    ASSERT_EQ(Weld_Throat_Forces(&s, nullptr, 0), 0);
    EXPECT_NEAR(s.F_sigma_perp, 1.5e6 * std::sin(60.0 * M_PI / 180), 1e-6);
    EXPECT_NEAR(s.F_tau_perp, 1.5e6 * 0.5, 1e-6);
}

TEST_F(WeldThroat, SlotWeldCarriesShearOnly) {
    s.geometry.kind = WELD_SLOT;
    s.N_Ed = 50000;
    s.M_p_Ed = 3000;
    s.M_s_Ed = 2000;
    ASSERT_EQ(Weld_Throat_Stresses(&s, nullptr, 0), 0);
    EXPECT_NEAR(s.F_sigma_perp, 0, 1e-12);
    EXPECT_NEAR(s.F_tau_perp, 0, 1e-12);
    EXPECT_NEAR(s.F_tau_par, 0, 1e-12);
    EXPECT_NEAR(s.sigma_perp, 0, 1e-12);

    // V_s = 10 kN, V_p = 6 kN over l_eff 200: 50 and 30 N/mm; tau = F * 0.001 / a
    s.V_s_Ed = 10000;
    s.V_p_Ed = 6000;
    ASSERT_EQ(Weld_Throat_Stresses(&s, Printout(), 1), 0);
    EXPECT_NEAR(s.tau_perp, 50000.0 * 0.001 / 5, 1e-9);
    EXPECT_NEAR(s.tau_par, 30000.0 * 0.001 / 5, 1e-9);
    EXPECT_PRINTED(Take(), u8"Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(τ╬\\p╬r) = 30.00 kN/m, "
                           u8"F╬\\Ed╬r(τ╬\\s╬r) = 50.00 kN/m\n"
                           u8"Spannungen auf der wirksamen Nahtfläche:  τ╬\\s╬r = 10.0 N/mm², "
                           u8"τ╬\\p╬r = 6.0 N/mm²\n");
}

TEST_F(WeldThroat, ZeroLengthOrThroatUnderLoadIsNotComputable) {
    const std::string alarm = Markup_Alarm();
    s.N_Ed = 10000;
    s.l_eff = 0;
    EXPECT_EQ(Weld_Throat_Stresses(&s, Printout(), 0), 1);
    {
        const std::string want =
            Z(u8"wirksame Nahtlänge = 0  ⇒  Kräfte nicht ermittelbar ") + alarm + "\n";
        EXPECT_EQ(Take(), want);
    }
    EXPECT_NEAR(s.F_sigma_perp, 0, 1e-12);

    s.l_eff = 100;
    s.geometry.a = 0;
    EXPECT_EQ(Weld_Throat_Stresses(&s, Printout(), 0), 1);
    {
        const std::string want =
            Z(u8"wirksame Nahtdicke = 0  ⇒  Spannungen nicht ermittelbar ") + alarm + "\n";
        EXPECT_EQ(Take(), want);
    }
    EXPECT_EQ(Weld_Resultant_Force(&s, Printout(), 0), 1);
    {
        const std::string want =
            Z(u8"wirksame Nahtdicke = 0  ⇒  Kraft nicht ermittelbar ") + alarm + "\n";
        EXPECT_EQ(Take(), want);
    }

    s.N_Ed = 0; // no load: no stress and no failure
    EXPECT_EQ(Weld_Throat_Stresses(&s, Printout(), 0), 0);
    EXPECT_NEAR(s.sigma_perp, 0, 1e-12);
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldThroat, MomentWithoutLeverArmIsNotComputable) {
    // A moment M_p over t_2 = 0 would give an infinite force.
    s.plate2.t = 0;
    s.M_p_Ed = 1000;
    EXPECT_EQ(Weld_Throat_Forces(&s, Printout(), 0), 1);
    {
        const std::string want =
            Z(u8"Blechdicke t╬\\2╬r = 0  ⇒  Kräfte nicht ermittelbar ") + Markup_Alarm() + "\n";
        EXPECT_EQ(Take(), want);
    }
    s.M_p_Ed = 0; // without the moment the lever arm is not needed
    s.N_Ed = 1000;
    EXPECT_EQ(Weld_Throat_Forces(&s, nullptr, 0), 0);
    EXPECT_TRUE(std::isfinite(s.F_sigma_perp));
}

TEST_F(WeldThroat, ResultantOfTheThreeForces) {
    // Two-sided, N = 100 kN, V_p = 40 kN, l_eff 200, a 5:
    // F_Ed(sigma) = F_Ed(tau) = 176.777 kN/m, F_Ed(tau_par) = 20000 / 200 = 100 kN/m
    // F_w,Ed = sqrt(2 * 176.777² + 100²) = sqrt(62500 + 10000) = 269.258 kN/m
    // sigma_w,Ed = 269.258 / 5 = 53.85 N/mm²
    s.N_Ed = 100000;
    s.V_p_Ed = 40000;
    ASSERT_EQ(Weld_Resultant_Force(&s, Printout(), 1), 0);
    EXPECT_NEAR(s.F_w_Ed, 1000.0 * std::sqrt(72500.0), 1e-6);
    EXPECT_NEAR(s.F_w_Ed_given, s.F_w_Ed, 1e-9);
    EXPECT_NEAR(s.sigma_w_Ed, std::sqrt(72500.0) / 5, 1e-9);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"resultierende Nahtkraft: F╬\\w,Ed╬r = (F╬\\Ed╬r(σ╬\\s╬r)² + "
                       u8"F╬\\Ed╬r(τ╬\\s╬r)² + F╬\\Ed╬r(τ╬\\p╬r)²)╬/1/2╬r = 269.26 kN/m\n");
}

TEST_F(WeldThroat, ResultantOfTauParallelAloneHasNoPlusSign) {
    s.V_p_Ed = 40000; // two-sided: 20000 / 200 = 100 kN/m
    ASSERT_EQ(Weld_Resultant_Force(&s, Printout(), 2), 0);
    EXPECT_PRINTS(Take(), u8"Bemessungswert der auf die wirksame Nahtfläche einwirkenden "
                          u8"resultierenden Kraft:\n"
                          u8"F╬\\w,Ed╬r = (F╬\\Ed╬r(τ╬\\p╬r)²)╬/1/2╬r = 100.00 kN/m\n");
}

TEST_F(WeldThroat, ResultantFromGivenForceOrStress) {
    // Load mode 1: F_w,Ed given 150 kN/m; sigma_w,Ed = 150 / 5 = 30 N/mm²
    s.load_mode = WELD_LOAD_PER_LENGTH;
    s.F_w_Ed_given = 150000;
    s.geometry.l = 100;
    ASSERT_EQ(Weld_Resultant_Force(&s, Printout(), 1), 0);
    EXPECT_NEAR(s.F_w_Ed, 150000, 1e-9);
    EXPECT_NEAR(s.sigma_w_Ed, 30, 1e-9);
    EXPECT_PRINTED(Take(), u8"Nahtkraft F╬\\w,Ed╬r = 150.00 kN/m\n");

    // Load mode 2: sigma_w,Ed 40 N/mm², a 5: F_w,Ed = 1000 * 40 * 5 = 200000 N/m
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = 40;
    ASSERT_EQ(Weld_Resultant_Force(&s, Printout(), 1), 0);
    EXPECT_NEAR(s.F_w_Ed, 200000, 1e-9);
    EXPECT_NEAR(s.F_w_Ed_given, 200000, 1e-9);
    EXPECT_PRINTED(Take(),
                   u8"resultierende Nahtkraft F╬\\w,Ed╬r = σ╬\\w,Ed╬r╬/.╬ra = 200.00 kN/m\n");

    // Load mode 1 with a 0 under load: not effective
    s.load_mode = WELD_LOAD_PER_LENGTH;
    s.geometry.a = 0;
    EXPECT_EQ(Weld_Resultant_Force(&s, Printout(), 0), 1);
    {
        const std::string want =
            Z(u8"wirksame Nahtdicke = 0  ⇒  Kraft nicht wirksam ") + Markup_Alarm() + "\n";
        EXPECT_EQ(Take(), want);
    }
    EXPECT_NEAR(s.F_w_Ed, 0, 1e-12);
}

TEST_F(WeldThroat, GivenForcesPerLengthAtFullDerivation) {
    // Load mode 1: the stored forces are used; a = 5: sigma = 100000 * 0.001 / 5 = 20 N/mm²
    s.load_mode = WELD_LOAD_PER_LENGTH;
    s.F_sigma_perp = 100000;
    s.F_tau_perp = -50000;
    s.F_tau_par = 25000;
    ASSERT_EQ(Weld_Throat_Stresses(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.sigma_perp, 20, 1e-9);
    EXPECT_NEAR(s.tau_perp, 10, 1e-9);
    EXPECT_NEAR(s.tau_par, 5, 1e-9);
    EXPECT_PRINTED(
        Take(),
        u8"bezogene Nahtkräfte: F╬\\Ed╬r(σ╬\\s╬r) = F╬\\Ed╬r(σ╬\\s╬r)/l╬\\eff╬r = 100.00 "
        u8"kN/m, F╬\\Ed╬r(τ╬\\s╬r) = F╬\\Ed╬r(τ╬\\s╬r)/l╬\\eff╬r = -50.00 kN/m,\n"
        u8"F╬\\Ed╬r(τ╬\\p╬r) = F╬\\Ed╬r(τ╬\\p╬r)/l╬\\eff╬r = 25.00 kN/m\n"
        u8"Bemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"
        u8"σ╬\\s╬r = F╬\\Ed╬r(σ╬\\s╬r)/a = 20.0 N/mm², τ╬\\s╬r = F╬\\Ed╬r(τ╬\\s╬r)/a = 10.0 "
        u8"N/mm², τ╬\\p╬r = F╬\\Ed╬r(τ╬\\p╬r)/a = 5.0 N/mm²\n");
}

} // namespace
