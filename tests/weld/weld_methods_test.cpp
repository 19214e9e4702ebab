// Directional and simplified methods (EN 1993-1-8 4.5.3.2, 4.5.3.3) and the
// butt weld check: a worked example by hand, utilisations just above 1 failing,
// pure shear, resistances only, butt welds counted as fully penetrated, and
// the loads or resistances that cannot be formed.

#include "weld/weld_methods.h"

#include <gtest/gtest.h>

#include <cmath>

#include "printout/markup.h"
#include "support/ratio_check.h"
#include "weld_capture.h"

namespace {

using weld_test::Install_Capture;
using weld_test::Printout;
using weld_test::Take;
using weld_test::Z;

const double kSqrt3 = std::sqrt(3.0);

class WeldMethods : public ::testing::Test {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        Install_Capture();
        weld_test::Install_Services();
        Init_Weld_Seam(&s);
        pf.gamma_M2 = 1.25;
        pf.gamma_M0 = 1.0;
        s.partial_factors = &pf;
        s.check = 1;
        s.geometry.a = 5;
        s.l_eff = 200;
        Steel(&s.plate1, 10, 355, 490, 0.9);
        Steel(&s.plate2, 10, 355, 490, 0.9);
    }
    void        TearDown() override { weld_test::Reset_All(); }
    static void Steel(Weld_Plate* p, double t, double f_y, double f_u, double beta_w) {
        p->t = t;
        p->material.f_y = f_y;
        p->material.f_u = p->material.f_u_1 = p->material.f_u_2 = f_u;
        p->material.beta_w = beta_w;
    }
    void Stresses(double s_perp, double t_perp, double t_par) {
        s.load_mode = WELD_LOAD_STRESSES;
        s.sigma_perp = s_perp;
        s.tau_perp = t_perp;
        s.tau_par = t_par;
    }
    Weld_Seam            s;
    Weld_Partial_Factors pf{};
};

TEST_F(WeldMethods, DirectionalMethodWorkedExample) {
    // S355: f_u = 490 N/mm², beta_w = 0.9, gamma_M2 = 1.25;
    // sigma_perp = 100, tau_perp = 100, tau_par = 50 N/mm².
    // Condition 1: sqrt(100² + 3 (100² + 50²)) = sqrt(10000 + 37500) = sqrt(47500) = 217.945
    //              f_u / (beta_w gamma_M2) = 490 / 1.125 = 435.556; U = 217.945 / 435.556 = 0.500
    // Condition 2: |sigma_perp| = 100 <= 0.9 f_u / gamma_M2 = 441 / 1.25 = 352.8; U = 0.283
    s.options = WELD_OPT_DIRECTIONAL;
    Stresses(100, 100, 50);
    ASSERT_EQ(Weld_Directional_Check(&s, Printout(), 1, "w"), 0);
    EXPECT_NEAR(s.sigma_1_w_Ed, std::sqrt(47500.0), 1e-9);
    EXPECT_NEAR(s.f_1w_d, 490 / (0.9 * 1.25), 1e-9);
    EXPECT_NEAR(s.sigma_2_w_Ed, 100, 1e-12);
    EXPECT_NEAR(s.f_2w_d, 352.8, 1e-9);
    EXPECT_NEAR(s.U, std::sqrt(47500.0) / (490 / 1.125), 1e-12);
    const std::string ok = Markup_OK();
    const std::string want =
        Z(u8"σ╬\\1,w,Ed╬r = (σ╬\\s╬r² + 3╬/.╬r(τ╬\\s╬r² + τ╬\\p╬r²))╬/1/2╬r = 217.9 N/mm²\n"
          u8"Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) "
          u8"= "
          u8"435.6 N/mm²\n"
          u8"σ╬\\1,w,Ed╬r = 217.9 N/mm²  <  f╬\\1w,d╬r = 435.6 N/mm²  ⇒  U╬\\w╬r = 0.500  <  1  ") +
        ok + "\n" +
        Z(u8"σ╬\\2,w,Ed╬r = |σ╬\\s╬r| = 100.0 N/mm²\n"
          u8"Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / γ╬\\M2╬r = "
          u8"352.8 "
          u8"N/mm²\n"
          u8"σ╬\\2,w,Ed╬r = 100.0 N/mm²  <  f╬\\2w,d╬r = 352.8 N/mm²  ⇒  U╬\\w╬r = 0.283  <  1  ") +
        ok + "\n";
    EXPECT_EQ(Take(), want);
}

TEST_F(WeldMethods, FullDerivationNamesPlateAndConditions) {
    s.options = WELD_OPT_DIRECTIONAL;
    Stresses(100, 100, 50);
    ASSERT_EQ(Weld_Directional_Check(&s, Printout(), 2, "w"), 0);
    const std::string out = Take();
    EXPECT_PRINTS_FIRST(out, u8"Bedingung 1:\n");
    EXPECT_PRINTS(out, u8"= 435.6 N/mm²,  f╬\\u╬r = 490.0 N/mm²,  β╬\\w╬r = 0.90 (Blech 1)\n");
    EXPECT_PRINTS(out, u8"Bedingung 2:\n");
    EXPECT_PRINTS(out, u8"= 352.8 N/mm²,  f╬\\u╬r = 490.0 N/mm² (Blech 1)\n");
}

// The utilisation of the simplified method with a given resultant stress:
// U = sigma_w,Ed a / (f_vw,d a) = sigma_w,Ed / f_vw,d, with S235 and
// gamma_M2 = 1.25: f_vw,d = 360 / (sqrt(3) 0.8 1.25) = 360 / sqrt(3) = 207.846 N/mm².
// Any excess over 1 fails, and the printed number keeps the relation true:
// as many decimals as it takes to stand on the side of 1 that U is on.
struct ClampCase {
    double      ratio;   // sigma_w,Ed / f_vw,d
    double      U;       // stored
    const char* printed; // the utilisation with its sign against 1, as printed
    bool        ok;
};
const ClampCase kClamp[] = {
    {1.0005, 1.0005, "1.0005  >  1", false}, {1.001, 1.001, "1.001  >  1", false},
    {1.0, 1.0, "1.000  \xF3  1", true},      {0.99996, 0.99996, "0.99996  <  1", true},
    {0.5, 0.5, "0.500  <  1", true},
};

TEST_F(WeldMethods, UtilisationAboveOneFailsHoweverLittle) {
    Steel(&s.plate1, 10, 235, 360, 0.8);
    Steel(&s.plate2, 10, 235, 360, 0.8);
    for (const auto& c : kClamp) {
        SCOPED_TRACE(c.printed);
        s.U = 0;
        s.load_mode = WELD_LOAD_STRESSES;
        s.sigma_w_Ed = c.ratio * 360 / kSqrt3;
        ASSERT_EQ(Weld_Directional_Check(&s, Printout(), 0, "w"), 0);
        EXPECT_NEAR(s.U, c.U, 1e-9);
        const std::string out = Take();
        EXPECT_NE(out.find(std::string("= ") + c.printed + "  "), std::string::npos) << out;
        EXPECT_NE(out.find(c.ok ? Markup_OK() : Markup_Not_OK()), std::string::npos);
    }
}

// The ratios about 1 with the forces of their relation: each printed relation
// is true of the printed numbers and on the side of 1 of the ratio.
TEST_F(WeldMethods, UtilisationAndItsForcesPrintTheirRelationTrue) {
    Steel(&s.plate1, 10, 235, 360, 0.8);
    Steel(&s.plate2, 10, 235, 360, 0.8);
    for (double ratio : {0.9995, 0.99999, 1.0, 1.0001, 1.0005, 1.0009, 1.001, 0.5}) {
        SCOPED_TRACE(ratio);
        s.U = 0;
        s.load_mode = WELD_LOAD_STRESSES;
        s.sigma_w_Ed = ratio * 360 / kSqrt3;
        ASSERT_EQ(Weld_Directional_Check(&s, Printout(), 0, "w"), 0);
        EXPECT_NEAR(s.U, ratio, 1e-9);
        const std::string out = Take();
        Expect_True_Relation(out, "U╬\\w╬r = ", s.U);
        EXPECT_NE(out.find(ratio <= 1 ? Markup_OK() : Markup_Not_OK()), std::string::npos);
        // The forces of the relation with the digits that keep it true too.
        EXPECT_NE(out.find(ratio < 1   ? "kN/m  <  F"
                           : ratio > 1 ? "kN/m  >  F"
                                       : "kN/m"),
                  std::string::npos)
            << out;
    }
}

TEST_F(WeldMethods, OkMarkupCanBeLeftOut) {
    s.options = WELD_OPT_NO_OK_MARKUP;
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = 100;
    ASSERT_EQ(Weld_Directional_Check(&s, Printout(), 0, "x"), 0);
    // f_vw,d = 490 / (sqrt(3) 0.9 1.25) = 251.468; a = 5: F_w,Ed = 500, F_w,Rd = 1257.34 kN/m
    EXPECT_PRINTED(Take(), u8"F╬\\w,Ed╬r = 500.00 kN/m  <  F╬\\w,Rd╬r = 1257.34 kN/m  ⇒  "
                           u8"U╬\\x╬r = 0.398  <  1\n");
}

TEST_F(WeldMethods, PureShearSkipsConditionTwo) {
    s.options = WELD_OPT_DIRECTIONAL;
    Stresses(0, 80, 60);
    ASSERT_EQ(Weld_Directional_Check(&s, Printout(), 2, "w"), 0);
    EXPECT_NEAR(s.f_2w_d, 0, 1e-12);
    EXPECT_NEAR(s.sigma_2_w_Ed, 0, 1e-12);
    // sqrt(3 (80² + 60²)) = sqrt(30000) = 173.205
    EXPECT_NEAR(s.sigma_1_w_Ed, std::sqrt(30000.0), 1e-9);
    EXPECT_EQ(Take().find("Bedingung 2"), std::string::npos);
}

TEST_F(WeldMethods, ResistancesOnly) {
    s.check = 0;
    s.options = WELD_OPT_DIRECTIONAL;
    ASSERT_EQ(Weld_Directional_Check(&s, Printout(), 0, "w"), 0);
    EXPECT_NEAR(s.f_1w_d, 435.556, 1e-3);
    EXPECT_NEAR(s.f_2w_d, 352.8, 1e-9);
    EXPECT_PRINTED(Take(), u8"Tragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = 435.6 N/mm², "
                           u8"f╬\\2w,d╬r = 352.8 N/mm²\n");
    s.options = 0;
    ASSERT_EQ(Weld_Directional_Check(&s, Printout(), 0, "w"), 0);
    // F_w,Rd = 251.468 * 5 = 1257.34 kN/m
    EXPECT_PRINTED(Take(), u8"Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = 1257.34 kN/m\n");
}

TEST_F(WeldMethods, SimplifiedMethodOnSectionForces) {
    // Two-sided fillet weld, theta 90, N = 200 kN, l_eff 200, a 5 (S355, gamma_M2 1.25):
    // per weld F_N,Ed = 100000 / 200 = 500 N/mm; F_Ed(sigma) = F_Ed(tau) = 500 cos 45°;
    // F_w,Ed = sqrt(2) * 500 cos 45° = 500 kN/m; F_w,Rd = 251.468 * 5 = 1257.34 kN/m;
    // U = 500 / 1257.34 = 0.398
    s.N_Ed = 200000;
    ASSERT_EQ(Weld_Directional_Check(&s, nullptr, 0, "w"), 0);
    EXPECT_NEAR(s.F_w_Ed, 500000, 1e-6);
    EXPECT_NEAR(s.U, 500.0 / (490 / (kSqrt3 * 0.9 * 1.25) * 5), 1e-9);
}

TEST_F(WeldMethods, FailedStressesLeaveTheThousand) {
    s.options = WELD_OPT_DIRECTIONAL;
    s.N_Ed = 1000;
    s.l_eff = 0;
    EXPECT_EQ(Weld_Directional_Check(&s, nullptr, 0, "w"), 1);
    EXPECT_NEAR(s.U, 1000, 1e-12);
    s.options = 0;
    s.U = 0;
    EXPECT_EQ(Weld_Directional_Check(&s, nullptr, 0, "w"), 1);
    EXPECT_NEAR(s.U, 1000, 1e-12);
}

TEST_F(WeldMethods, NegativeOrZeroResistance) {
    const std::string alarm = Markup_Alarm();
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = 100;
    Steel(&s.plate1, 10, 355, -490, 0.9);
    EXPECT_EQ(Weld_Directional_Check(&s, Printout(), 0, "w"), 1);
    {
        const std::string want = Z(u8"╬HFehler╬r: F╬\\w,Rd╬r < 0 ") + alarm + "\n";
        EXPECT_EQ(Take(), want);
    }
    // A resistance of 0 under load carries nothing: not verified, not computable.
    Steel(&s.plate1, 10, 355, 0, 0.9);
    s.U = 0;
    EXPECT_EQ(Weld_Directional_Check(&s, Printout(), 0, "w"), 1);
    EXPECT_NEAR(s.U, 1000, 1e-12);
    {
        const std::string want =
            Z(u8"F╬\\w,Rd╬r = 0  ⇒  Nachweis wird nicht geführt ") + alarm + "\n";
        EXPECT_EQ(Take(), want);
    }
    // Without load it is no error.
    s.sigma_w_Ed = 0;
    s.U = 0;
    EXPECT_EQ(Weld_Directional_Check(&s, Printout(), 0, "w"), 0);
    {
        const std::string want =
            Z(u8"F╬\\w,Rd╬r = 0  ⇒  Nachweis wird nicht geführt ") + Markup_Warning() + "\n";
        EXPECT_EQ(Take(), want);
    }
    // Directional method, negative f_1w,d and f_2w,d
    s.options = WELD_OPT_DIRECTIONAL;
    Steel(&s.plate1, 10, 355, -490, 0.9);
    Stresses(100, 0, 0);
    EXPECT_EQ(Weld_Directional_Check(&s, Printout(), 0, "w"), 1);
    {
        const std::string want = Z(u8"╬HFehler╬r: f╬\\1w,d╬r < 0 ") + alarm + "\n" +
                                 Z(u8"╬HFehler╬r: f╬\\2w,d╬r < 0 ") + alarm + "\n";
        EXPECT_EQ(Take(), want);
    }
}

TEST_F(WeldMethods, UndeterminedStrengthStopsTheCheck) {
    s.options = WELD_OPT_DIRECTIONAL;
    Stresses(100, 100, 50);
    s.plate1.material.beta_w = 0;
    EXPECT_EQ(Weld_Directional_Check(&s, Printout(), 0, "w"), 1);
    EXPECT_NEAR(s.U, 1000, 1e-12);
    EXPECT_NE(Take().find("Fehler"), std::string::npos);
    s.plate1.material.beta_w = 0.9;
    s.partial_factors = nullptr;
    s.U = 0;
    s.options = 0;
    EXPECT_EQ(Weld_Directional_Check(&s, nullptr, 0, "w"), 1);
    EXPECT_NEAR(s.U, 1000, 1e-12);
}

TEST_F(WeldMethods, ButtWeldFullyPenetrated) {
    // Full penetration, theta 90, t_2 = 20, S355: F_w,Rd = 0.9 * 490 * 20 / 1.25 = 7056 N/mm.
    // N = 400 kN over l_eff 200 on the whole section: F_w,Ed = 2000 N/mm; U = 2000/7056 = 0.283
    s.geometry.kind = WELD_BUTT;
    s.geometry.full_penetration = 1;
    s.geometry.a = 20;
    s.plate2.t = 20;
    s.N_Ed = 400000;
    ASSERT_EQ(Weld_Butt_Check(&s, nullptr, 0, "w"), 0);
    EXPECT_NEAR(s.F_w_Rd, 7056000, 1e-6);
    EXPECT_NEAR(s.F_w_Ed, 2000000, 1e-6);
    EXPECT_NEAR(s.U, 2000.0 / 7056, 1e-12);

    // directional: sigma = 400000 / (20 * 200) = 100 N/mm², F_w,Ed = 100 * 20 = 2000 N/mm
    s.options = WELD_OPT_DIRECTIONAL;
    s.U = 0;
    ASSERT_EQ(Weld_Butt_Check(&s, Printout(), 1, "w"), 0);
    EXPECT_NEAR(s.F_w_Ed, 2000000, 1e-6);
    EXPECT_NEAR(s.U, 2000.0 / 7056, 1e-12);
    EXPECT_PRINTS(Take(), u8"Belastung F╬\\w,Ed╬r = σ╬/.╬ra = 2000.00 kN/m\n");
}

TEST_F(WeldMethods, TwoSidedPartialButtThroughIsFullyPenetrated) {
    // Two welds of a = t/2 = 10 on a 20 mm plate penetrate it: verified with a = t = 20 and
    // the whole force on the section, as the fully penetrated weld above (U = 0.283).
    s.geometry.kind = WELD_BUTT;
    s.geometry.a = 10;
    s.plate2.t = 20;
    s.N_Ed = 400000;
    ASSERT_EQ(Weld_Butt_Check(&s, Printout(), 2, "w"), 0);
    EXPECT_NEAR(s.U, 2000.0 / 7056, 1e-12);
    EXPECT_NEAR(s.geometry.a, 10, 1e-12); // restored
    EXPECT_EQ(s.geometry.full_penetration, 0);
    EXPECT_PRINTS_FIRST(Take(), u8"Die Naht ist durchgeschweißt (a = 10.0 mm)\n");

    // a = 8 does not penetrate: the directional check of the two welds
    s.geometry.a = 8;
    s.U = 0;
    ASSERT_EQ(Weld_Butt_Check(&s, nullptr, 0, "w"), 0);
    // per weld N/2 over l_eff 200 at alpha 90°: F_w,Ed = 1000 N/mm; f_vw,d a = 251.468 * 8
    EXPECT_NEAR(s.U, 1000.0 / (490 / (kSqrt3 * 0.9 * 1.25) * 8), 1e-9);
}

TEST_F(WeldMethods, InLineButtJointTakesTheThinnerPlate) {
    // theta 0: t = min(t_1, t_2) = 12; one weld with a = t is through.
    // sigma_w,Ed 100 given: F_w,Ed = 100 * 12 = 1200 N/mm; F_w,Rd = 0.9 * 490 * 12 / 1.25 = 4233.6
    s.geometry.kind = WELD_BUTT;
    s.geometry.theta = 0;
    s.side = 1;
    s.geometry.a = 12;
    s.plate1.t = 12;
    s.plate2.t = 20;
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = 100;
    ASSERT_EQ(Weld_Butt_Check(&s, nullptr, 0, "w"), 0);
    EXPECT_NEAR(s.F_w_Ed, 1200000, 1e-6);
    EXPECT_NEAR(s.F_w_Rd, 4233600, 1e-6);
}

TEST_F(WeldMethods, ButtWeldWithGivenForcePerLength) {
    // Simplified method, F_w,Ed given 3528 kN/m, full penetration t = 20:
    // F_w,Rd = 7056 kN/m, U = 0.5 (the given force is used, not left at 0)
    s.geometry.kind = WELD_BUTT;
    s.geometry.full_penetration = 1;
    s.plate2.t = 20;
    s.load_mode = WELD_LOAD_PER_LENGTH;
    s.F_w_Ed_given = 3528000;
    ASSERT_EQ(Weld_Butt_Check(&s, nullptr, 0, "w"), 0);
    EXPECT_NEAR(s.F_w_Ed, 3528000, 1e-6);
    EXPECT_NEAR(s.U, 0.5, 1e-12);
}

} // namespace
