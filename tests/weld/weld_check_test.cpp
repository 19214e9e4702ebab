// The check of one weld: both sides of an inclined fillet joint, plug welds
// with their effective area, the required throat through a packing plate, the
// verdict texts byte for byte, and the welds that cannot be verified (U -1).

#include "weld/weld_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "printout/markup.h"
#include "weld_capture.h"

namespace {

using weld_test::Install_Capture;
using weld_test::Printout;
using weld_test::Take;
using weld_test::Z;

class WeldCheck : public ::testing::Test {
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
        s.summary = 1;
        s.geometry.a = 5;
        s.geometry.l = 210;
        s.plate1.t = s.plate2.t = 10;
        Grade(355, 490, 0.9);
    }
    void TearDown() override { weld_test::Reset_All(); }
    void Grade(double f_y, double f_u, double beta_w) {
        for (Weld_Plate* p : {&s.plate1, &s.plate2}) {
            p->material.f_y = f_y;
            p->material.f_u = p->material.f_u_1 = p->material.f_u_2 = f_u;
            p->material.beta_w = beta_w;
        }
    }
    // The closing lines of the summary.
    static std::string Proof() {
        return std::string("{space 0.30}") + Z(u8"╬B") + Text_Proof_OK() + "\n";
    }
    static std::string Not_Ensured() {
        return std::string("{space 0.30}") + Z(u8"╬B") + Text_Capacity_Not_Ensured() + "\n";
    }
    Weld_Seam            s;
    Weld_Partial_Factors pf{};
};

TEST_F(WeldCheck, InclinedFilletJointIsVerifiedAtBothSides) {
    // Two-sided fillet weld, theta 60, N = 100 kN, l_w = 210, a = 5: l_eff = 210 - 10 = 200,
    // F_N,Ed = 50000 / 200 = 250 N/mm, i.e. 50 N/mm² on the throat.
    //   at 60°:  alpha = 30°: sigma = 50 sin 30° = 25, tau = 50 cos 30° = 43.3
    //            sqrt(25² + 3 * 43.3²) = 50 sqrt(0.25 + 2.25) = 50 sqrt(2.5) = 79.06 N/mm²
    //   at 120°: alpha = 60°: 50 sqrt(0.75 + 0.75) = 61.24 N/mm²
    //   f_1w,d = 490 / (0.9 * 1.25) = 435.56 N/mm²: U = 79.06 / 435.56 = 0.1815
    s.geometry.theta = 60;
    s.options = WELD_OPT_DIRECTIONAL;
    s.N_Ed = 100000;
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 0);
    EXPECT_NEAR(s.geometry.theta, 60, 1e-12);
    EXPECT_NEAR(s.l_eff, 200, 1e-12);
    EXPECT_NEAR(s.U, 50 * std::sqrt(2.5) / (490 / 1.125), 1e-9);
    const std::string out = Take();
    const size_t      first = out.find(Z(u8"Schweißnahtwinkel θ = 60.0°:\n"));
    const size_t      second = out.find(Z(u8"Schweißnahtwinkel θ = 120.0°:\n"));
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_PRINTS(out, u8"σ╬\\1,w,Ed╬r = 79.1 N/mm²");
    EXPECT_PRINTS(out, u8"σ╬\\1,w,Ed╬r = 61.2 N/mm²");
}

TEST_F(WeldCheck, RightAngledOrOneSidedFilletIsVerifiedOnce) {
    s.N_Ed = 100000;
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 2, 0, "w"), 0);
    std::string out = Take();
    {
        const std::string none = Z(u8"Schweißnahtwinkel");
        EXPECT_EQ(out.find(none), std::string::npos);
    }
    EXPECT_PRINTS(out, u8"╬HTragfähigkeit einer Kehlnaht\n{indent 0.30}");

    s.geometry.theta = 60;
    s.side = 1;
    s.options = WELD_OPT_ECCENTRICITY;
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 0);
    {
        const std::string none = Z(u8"Schweißnahtwinkel");
        EXPECT_EQ(Take().find(none), std::string::npos);
    }
}

TEST_F(WeldCheck, FullyPenetratedButtWeldOnce) {
    s.geometry.kind = WELD_BUTT;
    s.geometry.full_penetration = 1;
    s.geometry.theta = 60;
    s.geometry.a = 10;
    s.N_Ed = 100000;
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 2, 0, "w"), 0);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"╬HTragfähigkeit einer durchgeschweißten Stumpfnaht\n");
    {
        const std::string none = Z(u8"Schweißnahtwinkel");
        EXPECT_EQ(out.find(none), std::string::npos);
    }
    EXPECT_NEAR(s.geometry.theta, 60, 1e-12);
    EXPECT_NEAR(s.geometry.a, 10, 1e-12);
}

TEST_F(WeldCheck, PlugWeldEffectiveArea) {
    // d = 20, hole length 50: A_w = pi d²/4 + (l - d) d = 20 (30 + 5 pi) = 914.16 mm² = 9.14 cm²
    // u = pi d + 2 (l - d) = 20 pi + 60 = 122.83 mm
    // f_vw,d = 490 / (sqrt(3) 0.9 1.25) = 251.468; F_w,Rd = 251.468 * 914.16 / 122.83
    //        = 1871.52 N/mm
    s.geometry.kind = WELD_PLUG;
    s.geometry.d = 20;
    s.geometry.hole_length = 50;
    s.geometry.a = 10;
    s.plate1.t = 10;
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = 50; // F_w,Ed = 1000 * 50 * 10 = 500000 N/m
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 0);
    EXPECT_NEAR(s.A_w, 914.159265, 1e-6);
    EXPECT_NEAR(s.F_w_Rd, 1871517.07, 0.01);
    EXPECT_NEAR(s.U, 500.0 / 1871.51707, 1e-6);
    const std::string out = Take();
    EXPECT_PRINTS(out,
                  u8"wirksame Schweißnahtfläche:  A╬\\w╬r = π╬/.╬rd²/4 + (l-d)╬/.╬rd = 9.14 cm²\n");
    EXPECT_PRINTS(out, u8"Tragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = "
                       u8"f╬\\vw,d╬r╬/.╬rA╬\\w╬r/(π╬/.╬rd+2╬/.╬r(l-d)) = 1871.52 kN/m,  "
                       u8"f╬\\vw,d╬r = 251.5 N/mm²\n");
    EXPECT_PRINTS(out, u8"F╬\\w,Ed╬r = 500.00 kN/m  <  F╬\\w,Rd╬r = 1871.52 kN/m  ⇒  U╬\\w╬r = "
                       u8"0.267  <  1  ");

    // hole length below d: raised to d, A_w = pi d² / 4 on u = pi d
    s.geometry.hole_length = 10;
    ASSERT_EQ(Check_Weld_Seam(&s, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(s.geometry.hole_length, 20, 1e-12);
    EXPECT_NEAR(s.A_w, 100 * M_PI, 1e-9);
    // F_w,Rd = f_vw,d (pi d² / 4) / (pi d) = f_vw,d d / 4 = 251.468 * 5
    EXPECT_NEAR(s.F_w_Rd, 1000 * 251.468117 * 5, 0.01);
}

TEST_F(WeldCheck, PlugWeldWhoseForcesCannotBeFormedIsNoPass) {
    // section forces on a plug of hole length 0 give l_eff 0: not computable
    s.geometry.kind = WELD_PLUG;
    s.geometry.a = 10;
    s.skip_geometry_checks = 1;
    s.l_eff = 0;
    s.V_s_Ed = 10000;
    EXPECT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 1);
    EXPECT_NEAR(s.U, -1, 1e-12);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"wirksame Nahtlänge = 0  ⇒  Kräfte nicht ermittelbar ");
    EXPECT_EQ(out.substr(out.size() - Not_Ensured().size()), Not_Ensured());
}

TEST_F(WeldCheck, PackingPlateThroughTheWeld) {
    // t_p = 4, a = 4, U = 0.5, theta 90:
    //   a_erf = U a = 2 < 3  =>  a_erf = 3 mm
    //   leg a_1 = a_erf / cos 45° = 4.243 mm > t_p: the weld passes through the packing plate
    //   a_erf = (a_1 + t_p) cos 45° = 3 + 4 * 0.7071 = 5.83 mm > a = 4: not ensured
    // U = 0.5 with a given resultant stress: sigma_w,Ed = 0.5 f_vw,d, S235:
    //   f_vw,d = 360 / (sqrt(3) 0.8 1.25) = 360 / sqrt(3)
    Grade(235, 360, 0.8);
    s.geometry.a = 4;
    s.packing_plates = 1;
    s.t_p = 4;
    s.skip_geometry_checks = 1;
    s.l_eff = 100;
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = 0.5 * 360 / std::sqrt(3.0);
    // The failed throat is the weld's utilisation: U = a_erf / a = 5.828 / 4 = 1.457 > 1, so
    // that a caller reading U alone (the weld group) sees the failure; a failed check, no error.
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 2, 0, "w"), 0);
    EXPECT_NEAR(s.U, (3 + 4 * std::sqrt(0.5)) / 4, 1e-9);
    EXPECT_GT(s.U, 1.0);
    EXPECT_NEAR(s.a_erf, 3 + 4 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(s.a_erf, 5.83, 0.005);
    EXPECT_EQ(s.status, 1);
    const std::string out = Take();
    EXPECT_PRINTS(out, u8"╬HSchweißen mit Futterblechen\n{indent 0.30}"
                       u8"erforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r╬/.╬ra = 2.0 mm,  "
                       u8"U╬\\max╬r = 0.500\n"
                       u8"Nahtdicke a╬\\erf╬r = 2.0 mm < 3.0 mm  ⇒  a╬\\erf╬r = 3.0 mm\n"
                       u8"erforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(θ/2) "
                       u8"= 4.2 mm,  cos(θ/2) = 0.707\n"
                       u8"Futterblechdicke < erforderliche Schenkellänge der Schweißnaht  ⇒  \n"
                       u8"  erforderliche Schweißnahtdicke  a╬\\erf╬r = "
                       u8"(a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(θ/2) = 5.8 mm,  a╬\\1╬r = 4.2 mm\n"
                       u8"Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 5.8 mm  ");
    EXPECT_NE(out.find(Markup_Not_OK()), std::string::npos);
    // the summary states the failed utilisation before the verdict
    const std::string tail = std::string("{space 0.30}") +
                             Z(u8"╬Hmaximale Ausnutzung U╬\\max╬r╬H = 1.457  >  1  ") +
                             Markup_Not_OK() + "\n" + Not_Ensured();
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);

    // the same without a printout
    ASSERT_EQ(Check_Weld_Seam(&s, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(s.U, (3 + 4 * std::sqrt(0.5)) / 4, 1e-9);
    EXPECT_EQ(s.status, 1);

    // a packing plate at least as thick as the leg: separate welds of 2 x a_erf = 2 x 3 mm
    s.t_p = 5;
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 0);
    EXPECT_NEAR(s.a_erf, 3, 1e-12);
    EXPECT_EQ(s.status, 0);
    EXPECT_NEAR(s.U, 0.5, 1e-9); // a passing throat leaves the strength utilisation
    EXPECT_PRINTS(Take(), u8"Verbindung der Bauteile mit dem Futterblech mittels separater "
                          u8"Schweißnähte der Dicke 2 x a╬\\erf╬r = 2 x 3.0 mm.\n");
}

TEST_F(WeldCheck, UtilisationOfOnePrintsOkAndProof) {
    // sigma_w,Ed = f_vw,d: U = 1 (S235: f_vw,d = 360 / sqrt(3))
    Grade(235, 360, 0.8);
    s.skip_geometry_checks = 1;
    s.l_eff = 100;
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = 360 / std::sqrt(3.0);
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 0);
    EXPECT_NEAR(s.U, 1.0, 1e-9);
    const std::string want = std::string("{space 0.30}") +
                             Z(u8"maximale Ausnutzung U╬\\max╬r = 1.000  ≤  1  ") + Markup_OK() +
                             "\n" + Proof();
    const std::string out = Take();
    EXPECT_EQ(out.substr(out.size() - want.size()), want);

    // level 2 sets the heading markup around the words
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 2, 0, "w"), 0);
    EXPECT_PRINTS(Take(), u8"{space 0.30}╬Hmaximale Ausnutzung U╬\\max╬r╬H = 1.000  ≤  1  ");

    // at level 0 only a failure is stated
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 0, 0, "w"), 0);
    EXPECT_EQ(Take().find("Nachweis erbracht"), std::string::npos);
}

TEST_F(WeldCheck, OverloadedWeldIsNotEnsured) {
    Grade(235, 360, 0.8);
    s.skip_geometry_checks = 1;
    s.l_eff = 100;
    s.load_mode = WELD_LOAD_STRESSES;
    s.sigma_w_Ed = 1.2 * 360 / std::sqrt(3.0);
    ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 0);
    EXPECT_NEAR(s.U, 1.2, 1e-9);
    const std::string want = std::string("{space 0.30}") +
                             Z(u8"maximale Ausnutzung U╬\\max╬r = 1.200  >  1  ") +
                             Markup_Not_OK() + "\n" + Not_Ensured();
    const std::string out = Take();
    EXPECT_EQ(out.substr(out.size() - want.size()), want);
}

// A weld under load that gets no strength check (the option without checks,
// or a weld of no standard kind) is not verified: the violet line instead of
// a verdict, and no utilisation that could enter a maximum.
TEST_F(WeldCheck, NoStrengthCheckIsNotVerified) {
    struct Case {
        const char* name;
        int         options;
        int         kind;
    };
    const Case kCases[] = {{"option without checks", WELD_OPT_NO_CHECK, WELD_FILLET},
                           {"other weld", 0, WELD_OTHER}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        s.options = c.options;
        s.geometry.kind = c.kind;
        s.skip_geometry_checks = 1;
        s.N_Ed = 10000;
        ASSERT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 0);
        EXPECT_EQ(Take(), std::string("{space 0.30}") + Z(u8"Nachweis wird nicht geführt ") +
                              Markup_Warning() + "\n");
        EXPECT_NE(s.status & WELD_STATUS_NOT_VERIFIED, 0);
        EXPECT_NEAR(s.U, 0, 1e-12);
    }
    // Without loading there is nothing to verify.
    s.check = 0;
    ASSERT_EQ(Check_Weld_Seam(&s, nullptr, 1, 0, "w"), 0);
    EXPECT_EQ(s.status, 0);
}

// A check that was not carried out never ends as passed. Every weld kind, by
// both methods, with a resistance or with none (a grade of f_y = f_u = 0),
// unloaded, loaded, or under a given stress below 0: where the printout says
// "Nachweis wird nicht geführt" it ends with that line or with "Tragfähigkeit
// nicht gewährleistet", never with "Nachweis erbracht"; a weld that carries
// no load on no resistance is not verified, one whose stress is below 0 fails.
TEST_F(WeldCheck, CheckNotCarriedOutNeverEndsAsProof) {
    struct Kind {
        const char* name;
        int         kind, full_penetration;
    };
    const Kind        kKinds[] = {{"fillet", WELD_FILLET, 0},
                                  {"slot", WELD_SLOT, 0},
                                  {"butt through", WELD_BUTT, 1},
                                  {"plug", WELD_PLUG, 0}};
    const std::string not_carried_out = Z(u8"Nachweis wird nicht geführt");
    const std::string not_verified =
        std::string("{space 0.30}") + Z(u8"Nachweis wird nicht geführt ") + Markup_Warning() + "\n";
    int unverified = 0;
    for (const Kind& k : kKinds) {
        for (int directional : {0, 1}) {
            for (double f_u : {490.0, 0.0}) {
                for (double sigma : {0.0, 50.0, -50.0}) {
                    SCOPED_TRACE(std::string(k.name) + (directional ? ", directional" : "") +
                                 ", f_u " + std::to_string(f_u) + ", sigma " +
                                 std::to_string(sigma));
                    Init_Weld_Seam(&s);
                    s.partial_factors = &pf;
                    s.check = s.summary = 1;
                    s.skip_geometry_checks = 1;
                    s.geometry.kind = k.kind;
                    s.geometry.full_penetration = k.full_penetration;
                    s.geometry.a = 10;
                    s.geometry.l = 210;
                    s.geometry.d = 20;
                    s.geometry.hole_length = 50;
                    s.plate1.t = s.plate2.t = 10;
                    Grade(f_u > 0 ? 355 : 0, f_u, 0.9);
                    s.options = directional ? WELD_OPT_DIRECTIONAL : 0;
                    s.load_mode = WELD_LOAD_STRESSES;
                    s.sigma_w_Ed = sigma;
                    s.sigma_perp = sigma;
                    const int         rc = Check_Weld_Seam(&s, Printout(), 1, 0, "w");
                    const std::string out = Take();
                    const bool        proof = out.find(Text_Proof_OK()) != std::string::npos;
                    if (out.find(not_carried_out) != std::string::npos) {
                        EXPECT_FALSE(proof) << out;
                        const bool ends_not_verified =
                            out.size() >= not_verified.size() &&
                            out.compare(out.size() - not_verified.size(), not_verified.size(),
                                        not_verified) == 0;
                        const bool ends_not_ensured =
                            out.size() >= Not_Ensured().size() &&
                            out.compare(out.size() - Not_Ensured().size(), Not_Ensured().size(),
                                        Not_Ensured()) == 0;
                        EXPECT_TRUE(ends_not_verified || ends_not_ensured) << out;
                    }
                    if (f_u == 0 && sigma == 0) {
                        EXPECT_EQ(rc, 0);
                        EXPECT_NE(s.status & WELD_STATUS_NOT_VERIFIED, 0) << out;
                        EXPECT_FALSE(proof) << out;
                        ++unverified;
                    }
                    if (proof) {
                        EXPECT_EQ(s.status, 0);
                    }
                    // a stress below 0 on a weld that takes it as given is no pass
                    if (sigma < 0 && !directional) {
                        EXPECT_EQ(rc, 1) << out;
                    }
                }
            }
        }
    }
    EXPECT_EQ(unverified, 8);
}

TEST_F(WeldCheck, FailedGeometryIsNotVerifiable) {
    s.plate1.t = 3.5; // below 4 mm
    s.N_Ed = 10000;
    EXPECT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 1);
    EXPECT_NEAR(s.U, -1, 1e-12);
    EXPECT_EQ(s.status & 1, 1);
    const std::string out = Take();
    {
        const std::string none = Z(u8"maximale Ausnutzung");
        EXPECT_EQ(out.find(none), std::string::npos);
    }
    EXPECT_EQ(out.substr(out.size() - Not_Ensured().size()), Not_Ensured());
    // without the summary flag nothing closes the check
    s.summary = 0;
    EXPECT_EQ(Check_Weld_Seam(&s, Printout(), 0, 0, "w"), 1);
    EXPECT_EQ(Take().find("Tragf"), std::string::npos);
}

TEST_F(WeldCheck, UncomputableStressesGiveMinusOne) {
    // a throat of 0 under load: the red line, no utilisation line, not ensured, U -1
    s.skip_geometry_checks = 1;
    s.l_eff = 100;
    s.geometry.a = 0;
    s.N_Ed = 10000;
    EXPECT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 1);
    EXPECT_NEAR(s.U, -1, 1e-12);
    EXPECT_EQ(s.status, 3);
    const std::string out = Take();
    const std::string want = Z(u8"wirksame Nahtdicke = 0  ⇒  Kraft nicht ermittelbar ") +
                             Markup_Alarm() + "\n" + Not_Ensured();
    EXPECT_EQ(out.substr(out.size() - want.size()), want);
    // without load a throat of 0 is no failure
    s.N_Ed = 0;
    EXPECT_EQ(Check_Weld_Seam(&s, nullptr, 1, 0, "w"), 0);
}

TEST_F(WeldCheck, GammaM2OfZeroIsNoProof) {
    pf.gamma_M2 = 0;
    s.N_Ed = 10000;
    EXPECT_EQ(Check_Weld_Seam(&s, Printout(), 1, 0, "w"), 1);
    EXPECT_NEAR(s.U, -1, 1e-12);
    const std::string out = Take();
    const std::string want =
        Z(u8"╬HFehler╬r: γ╬\\M2╬r < 0.01  ⇒  Tragfähigkeit nicht ermittelbar ") + Markup_Alarm() +
        "\n" + Not_Ensured();
    EXPECT_EQ(out.substr(out.size() - want.size()), want);

    // and so is a missing partial-factor record, also under the directional method
    pf.gamma_M2 = 1.25;
    s.partial_factors = nullptr;
    s.options = WELD_OPT_DIRECTIONAL;
    EXPECT_EQ(Check_Weld_Seam(&s, Printout(), 0, 0, "w"), 1);
    EXPECT_NEAR(s.U, -1, 1e-12);
    EXPECT_PRINTS(Take(), u8"keine Teilsicherheitsbeiwerte");
}

TEST_F(WeldCheck, ResultsAreClearedFirst) {
    s.U = 7;
    s.a_erf = 3;
    s.status = 3;
    s.options = WELD_OPT_NO_CHECK;
    s.skip_geometry_checks = 1;
    ASSERT_EQ(Check_Weld_Seam(&s, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(s.U, 0, 1e-12);
    EXPECT_NEAR(s.a_erf, 0, 1e-12);
    EXPECT_EQ(s.status, WELD_STATUS_NOT_VERIFIED); // the failure bits cleared
}

TEST_F(WeldCheck, ResistanceOnly) {
    // fillet: F_w,Rd = f_vw,d a = 251.468 * 5 N/mm
    s.U = 3;
    EXPECT_EQ(Weld_Resistance_Only(&s, nullptr, 0), 0);
    EXPECT_NEAR(s.F_w_Rd, 1000 * 251.468117 * 5, 0.01);
    EXPECT_NEAR(s.U, 0, 1e-12);
    // full-penetration butt: 0.9 f_u a / gamma_M2 = 0.9 * 490 * 5 / 1.25 = 1764 N/mm
    s.geometry.kind = WELD_BUTT;
    s.geometry.full_penetration = 1;
    EXPECT_EQ(Weld_Resistance_Only(&s, nullptr, 0), 0);
    EXPECT_NEAR(s.F_w_Rd, 1764000, 1e-6);
    s.geometry.kind = WELD_SLOT;
    EXPECT_EQ(Weld_Resistance_Only(&s, nullptr, 0), 0);
    EXPECT_NEAR(s.F_w_Rd, 0, 1e-12);
}

} // namespace
