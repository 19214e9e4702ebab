// Weld design strengths (EN 1993-1-8 4.5.3): the governing plate, the
// thickness rule of the German annex, the filler-metal rule of high-strength
// plates, f_vw,d of the common grades by hand, the butt resistance, and the
// strengths that cannot be determined (no factors, gamma_M2 0, beta_w 0,
// annex not available), which are errors and never an infinite resistance.

#include "weld/weld_strength.h"

#include <gtest/gtest.h>

#include <cmath>

#include "printout/markup.h"
#include "weld_capture.h"

namespace {

using weld_test::Install_Capture;
using weld_test::Printout;
using weld_test::Take;

const double kSqrt3 = std::sqrt(3.0);

Weld_Plate Plate(double t, double f_y, double f_u, double beta_w, double f_u_above_40 = 0) {
    Weld_Plate p{}; // the thickness ranges unset: the nominal strengths hold
    p.t = t;
    p.material.f_y = f_y;
    p.material.f_u = f_u;
    p.material.f_u_1 = f_u;
    p.material.f_u_2 = f_u_above_40 > 0 ? f_u_above_40 : f_u;
    p.material.beta_w = beta_w;
    return p;
}

class WeldStrength : public ::testing::Test {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        Install_Capture();
        weld_test::Install_Services();
        Init_Weld_Seam(&s);
        pf.gamma_M2 = 1.25;
        pf.gamma_M0 = 1.0;
        s.partial_factors = &pf;
        s.geometry.a = 5;
        s.plate1 = Plate(10, 355, 490, 0.9);
        s.plate2 = Plate(10, 355, 490, 0.9);
    }
    void                 TearDown() override { weld_test::Reset_All(); }
    Weld_Seam            s;
    Weld_Partial_Factors pf{};
};

TEST_F(WeldStrength, WeakerPlateGoverns) {
    Weld_Strength_Basis b;
    s.plate1 = Plate(10, 355, 490, 0.9); // S355
    s.plate2 = Plate(10, 235, 360, 0.8); // S235
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_EQ(b.plate, 2);
    EXPECT_NEAR(b.f_u, 360, 1e-12);
    EXPECT_NEAR(b.beta_w, 0.8, 1e-12);
    ASSERT_EQ(Weld_Shear_Strength(&s, Printout()), WELD_STRENGTH_OK);
    EXPECT_NE(Take().find(" (Blech 2)\n"), std::string::npos);

    std::swap(s.plate1, s.plate2); // S235 as plate 1
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_EQ(b.plate, 1);

    s.plate2 = s.plate1; // equal: plate 1
    s.plate2.material.beta_w = 0.5;
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_EQ(b.plate, 1);
    EXPECT_NEAR(b.beta_w, 0.8, 1e-12);
}

// f_vw,d = f_u / (sqrt(3) beta_w gamma_M2), gamma_M2 = 1.25, with f_u for
// t <= 40 mm (EN 1993-1-1 Table 3.1) and beta_w of EN 1993-1-8 Table 4.1:
//   S235: 360 / (1.7320508 * 0.80 * 1.25) = 360 / 1.7320508 = 207.846
//   S275: 430 / (1.7320508 * 0.85 * 1.25) = 430 / 1.8403040 = 233.657
//   S355: 490 / (1.7320508 * 0.90 * 1.25) = 490 / 1.9485572 = 251.468
//   S460: 540 / (1.7320508 * 1.00 * 1.25) = 540 / 2.1650635 = 249.415
struct GradeCase {
    const char* grade;
    double      f_y, f_u, beta_w, f_vw_d;
};
const GradeCase kGrades[] = {
    {"S235", 235, 360, 0.80, 207.846},
    {"S275", 275, 430, 0.85, 233.657},
    {"S355", 355, 490, 0.90, 251.468},
    {"S460", 460, 540, 1.00, 249.415},
};

TEST_F(WeldStrength, ShearStrengthOfTheCommonGrades) {
    for (const auto& c : kGrades) {
        SCOPED_TRACE(c.grade);
        s.plate1 = s.plate2 = Plate(10, c.f_y, c.f_u, c.beta_w);
        ASSERT_EQ(Weld_Shear_Strength(&s, nullptr), WELD_STRENGTH_OK);
        EXPECT_NEAR(s.f_vw_d, c.f_vw_d, 1e-3);
        // F_w,Rd = f_vw,d a with a = 5 mm, in N/m (the hand value's 1e-3 N/mm² times 5000)
        ASSERT_EQ(Weld_Simplified_Resistance(&s, nullptr, 0), 0);
        EXPECT_NEAR(s.F_w_Rd, 1000 * c.f_vw_d * 5, 5.0);
    }
}

TEST_F(WeldStrength, ShearStrengthLineByteForByte) {
    s.plate1 = s.plate2 = Plate(10, 355, 490, 0.9);
    ASSERT_EQ(Weld_Simplified_Resistance(&s, Printout(), 2), 0);
    // f_vw,d = 251.468; F_w,Rd = 251.468 * 5 = 1257.34 N/mm = 1257.34 kN/m
    EXPECT_PRINTED(Take(),
                   u8"Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) "
                   u8"= 251.5 N/mm²,  β╬\\w╬r = 0.90,  f╬\\u╬r = 490.0 N/mm² (Blech 1)\n"
                   u8"Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 1257.34 "
                   u8"kN/m,  a = 5.0 mm\n");
    ASSERT_EQ(Weld_Simplified_Resistance(&s, Printout(), 1), 0);
    EXPECT_PRINTED(Take(),
                   u8"Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 1257.34 "
                   u8"kN/m,  f╬\\vw,d╬r = 251.5 N/mm²\n");
}

TEST_F(WeldStrength, HighStrengthPlateWithFillerMetal) {
    // f_y 460, f_u 540 with filler class 1 ("G46", f_u,FM 530):
    // f_u,mod = 0.25 * 540 + 0.75 * 530 = 135 + 397.5 = 532.5, beta_w = 0.85
    // f_vw,d = 532.5 / (sqrt(3) * 0.85 * 1.25) = 289.354
    s.plate1 = s.plate2 = Plate(10, 460, 540, 1.0);
    s.geometry.filler_on = 1;
    s.geometry.filler_class = 1;
    s.geometry.f_u_FM = 530;
    Weld_Strength_Basis b;
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_EQ(b.modified, 1);
    EXPECT_NEAR(b.f_u_mod, 532.5, 1e-9);
    EXPECT_NEAR(b.beta_w, 0.85, 1e-12);
    ASSERT_EQ(Weld_Shear_Strength(&s, Printout()), WELD_STRENGTH_OK);
    EXPECT_NEAR(s.f_vw_d, 532.5 / kSqrt3 / (0.85 * 1.25), 1e-9);
    EXPECT_NEAR(s.f_vw_d, 289.354, 1e-3);
    EXPECT_PRINTED(Take(), u8"Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u,mod╬r/3╬/1/2╬r) / "
                           u8"(β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 289.4 N/mm²,  β╬\\w╬r = 0.85\n"
                           u8"  f╬\\u,mod╬r = 0.25╬/.╬rf╬\\u╬r+0.75╬/.╬rf╬\\u,FM╬r = 532.5 N/mm²,  "
                           u8"f╬\\u,FM╬r = 530.0 N/mm²,  f╬\\u╬r = 540.0 N/mm²\n");

    // A user value of 600: beta_w by the bins, 530 < 600 <= 770 -> 1.09
    s.geometry.filler_user_value = 1;
    s.geometry.f_u_FM = 600;
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_NEAR(b.beta_w, 1.09, 1e-12);
    EXPECT_NEAR(b.f_u_mod, 0.25 * 540 + 0.75 * 600, 1e-9);

    // f_u equal to f_u,FM within 0.01: no modification
    s.geometry.f_u_FM = 540.005;
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_EQ(b.modified, 0);

    // f_y 459.999 is not high-strength
    s.geometry.f_u_FM = 600;
    s.plate1 = s.plate2 = Plate(10, 459.999, 540, 1.0);
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_EQ(b.modified, 0);
    EXPECT_NEAR(b.beta_w, 1.0, 1e-12);

    // without the filler flag no modification
    s.plate1 = s.plate2 = Plate(10, 460, 540, 1.0);
    s.geometry.filler_on = 0;
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_EQ(b.modified, 0);
}

TEST_F(WeldStrength, ThickPlateUnderTheGermanAnnex) {
    // 50 mm S355 plate: f_u 490 up to 40 mm, 470 above
    s.plate1 = s.plate2 = Plate(50, 355, 490, 0.9, 470);
    Weld_Strength_Basis b;
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_NEAR(b.f_u, 490, 1e-12); // variant 0

    weld_test::Install_Services(weld_test::Annex_Variant_DE);
    ASSERT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
    EXPECT_NEAR(b.f_u, 470, 1e-12);
    // the butt resistance keeps the plain f_u: 0.9 * 490 * 5 / 1.25 = 1764 N/mm
    ASSERT_EQ(Weld_Butt_Resistance(&s, nullptr, 0), 0);
    EXPECT_NEAR(s.F_w_Rd, 1764000, 1e-6);

    // no annex at all: the f_u of a plate above 40 mm is not known
    Weld_Set_Services(nullptr);
    EXPECT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_ANNEX);
    EXPECT_EQ(Weld_Simplified_Resistance(&s, Printout(), 0), WELD_RESISTANCE_UNDETERMINED);
    EXPECT_NEAR(s.F_w_Rd, 0, 1e-12);
    {
        const std::string want =
            weld_test::Z(u8"╬HFehler╬r: nationaler Anhang nicht verfügbar (Blech 1, t > 40 mm)  ⇒  "
                         u8"Tragfähigkeit nicht ermittelbar ") +
            Markup_Alarm() + "\n";
        EXPECT_EQ(Take(), want);
    }
    // a plate up to 40 mm does not need the annex
    s.plate1 = s.plate2 = Plate(40, 355, 490, 0.9, 470);
    EXPECT_EQ(Weld_Governing_Strength(s, &b), WELD_STRENGTH_OK);
}

TEST_F(WeldStrength, ButtResistance) {
    // 0.9 f_u t / gamma_M2 with t = a = 10, S355: 0.9 * 490 * 10 / 1.25 = 3528 N/mm
    s.geometry.a = 10;
    ASSERT_EQ(Weld_Butt_Resistance(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_w_Rd, 3528000, 1e-6);
    EXPECT_PRINTED(
        Take(), u8"Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = 0.9╬/.╬rf╬\\u╬r╬/.╬rt/γ╬\\M2╬r = "
                u8"3528.00 kN/m,  f╬\\u╬r = 490.0 N/mm² (Blech 1)\n");

    // High-strength with filler 470: f_u,mod = 0.85 (0.9 * 540) + 0.15 * 470 = 413.1 + 70.5
    // = 483.6 below 0.9 f_u = 486 and f_y = 460; F_w,Rd = 10 * 483.6 / 1.25 = 3868.8 N/mm
    s.plate1 = s.plate2 = Plate(10, 460, 540, 1.0);
    s.geometry.filler_on = 1;
    s.geometry.f_u_FM = 470;
    ASSERT_EQ(Weld_Butt_Resistance(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_w_Rd, 3868800, 1e-6);
    EXPECT_PRINTED(
        Take(),
        u8"Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = f╬\\u,mod╬r╬/.╬rt/γ╬\\M2╬r = 3868.80 "
        u8"kN/m\n  f╬\\u,mod╬r = 0.85╬/.╬r(0.9╬/.╬rf╬\\u╬r)+0.15╬/.╬rf╬\\u,FM╬r = 483.6 "
        u8"N/mm² (Blech 1)\n");
    // A stronger filler of 530 gives f_u,mod = 492.6, but the weld is never stronger than
    // the part it joins: 0.9 f_u t / gamma_M2 = 0.9 * 540 * 10 / 1.25 = 3888 N/mm governs.
    s.geometry.f_u_FM = 530;
    ASSERT_EQ(Weld_Butt_Resistance(&s, Printout(), 1), 0);
    EXPECT_NEAR(s.F_w_Rd, 3888000, 1e-6);
    EXPECT_PRINTED(Take(), u8"Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = "
                           u8"0.9╬/.╬rf╬\\u╬r╬/.╬rt/γ╬\\M2╬r = 3888.00 kN/m\n");

    // S355 on S235: the S235 plate yields first, f_y t / gamma_M0 = 235 * 10 / 1.0 = 2350 N/mm
    // (0.9 f_u t / gamma_M2 = 2592 would be above the part's resistance)
    s.geometry.filler_on = 0;
    s.plate1 = Plate(10, 355, 490, 0.9);
    s.plate2 = Plate(10, 235, 360, 0.8);
    ASSERT_EQ(Weld_Butt_Resistance(&s, Printout(), 2), 0);
    EXPECT_NEAR(s.F_w_Rd, 2350000, 1e-6);
    EXPECT_PRINTED(Take(), u8"Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = f╬\\y╬r╬/.╬rt/γ╬\\M0╬r "
                           u8"= 2350.00 kN/m,  f╬\\y╬r = 235.0 N/mm² (Blech 2)\n");
}

// The resistance of a fully penetrated butt weld is that of the weaker part
// joined, t min(f_y / gamma_M0, 0.9 f_u / gamma_M2), f_y at each plate's
// thickness (EN 1993-1-1 Table 3.1: S355 355 N/mm² up to 40 mm, 335 up to 80 mm).
TEST_F(WeldStrength, ButtResistanceIsTheWeakerPartsResistance) {
    struct Case {
        const char* what;
        Weld_Plate  p1, p2;
        double      gamma_M0;
        double      f_sw;   // N/mm², by hand
        int         by_f_y; // the printed term: f_y (1) or 0.9 f_u (0)
    };
    auto ranged = [](double t, double f_y, double f_u, double f_y_2) {
        Weld_Plate p = Plate(t, f_y, f_u, 0.9);
        p.material.f_y_1 = f_y;
        p.material.f_y_2 = f_y_2;
        p.material.f_y_3 = f_y_2;
        return p;
    };
    const Weld_Plate s235 = Plate(10, 235, 360, 0.8), s275 = Plate(10, 275, 430, 0.85);
    const Weld_Plate s355 = Plate(10, 355, 490, 0.9), s460 = Plate(10, 460, 540, 1.0);
    const Case       cases[] = {
              // 235 < 0.9 * 360 / 1.25 = 259.2
        {"S235", s235, s235, 1.0, 235, 1},
        // 275 < 0.9 * 430 / 1.25 = 309.6
        {"S275", s275, s275, 1.0, 275, 1},
        // 0.9 * 490 / 1.25 = 352.8 < 355
        {"S355", s355, s355, 1.0, 352.8, 0},
        // 0.9 * 540 / 1.25 = 388.8 < 460
        {"S460", s460, s460, 1.0, 388.8, 0},
        // the weaker part on either side
        {"S235 plate 1", s235, s355, 1.0, 235, 1},
        {"S235 plate 2", s355, s235, 1.0, 235, 1},
        // 50 mm S355: f_y 335 < 352.8
        {"S355 50 mm", ranged(50, 355, 490, 335), ranged(50, 355, 490, 335), 1.0, 335, 1},
        // 40 mm is the first range still: 352.8 < 355
        {"S355 40 mm", ranged(40, 355, 490, 335), ranged(40, 355, 490, 335), 1.0, 352.8, 0},
        // gamma_M0 1.1: 355 / 1.1 = 322.73 < 352.8
        {"S355 gamma_M0 1.1", s355, s355, 1.1, 355 / 1.1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.plate1 = c.p1;
        s.plate2 = c.p2;
        pf.gamma_M0 = c.gamma_M0;
        s.geometry.a = 12;
        ASSERT_EQ(Weld_Butt_Resistance(&s, Printout(), 1), 0);
        EXPECT_NEAR(s.F_w_Rd, 1000 * 12 * c.f_sw, 1e-6);
        const std::string line = Take();
        const std::string term = weld_test::Z(c.by_f_y ? u8"f╬\\y╬r╬/.╬rt/γ╬\\M0╬r"
                                                       : u8"0.9╬/.╬rf╬\\u╬r╬/.╬rt/γ╬\\M2╬r");
        EXPECT_NE(line.find(term), std::string::npos) << line;
        // the filler rule never raises it
        s.geometry.filler_on = 1;
        s.geometry.f_u_FM = 940;
        ASSERT_EQ(Weld_Butt_Resistance(&s, nullptr, 0), 0);
        EXPECT_LE(s.F_w_Rd, 1000 * 12 * c.f_sw + 1e-6);
        s.geometry.filler_on = 0;
    }
    // without gamma_M0 the resistance is not determined: the red line, no resistance
    pf.gamma_M0 = 0;
    EXPECT_EQ(Weld_Butt_Resistance(&s, Printout(), 0), WELD_RESISTANCE_UNDETERMINED);
    EXPECT_NEAR(s.F_w_Rd, 0, 1e-12);
    const std::string want =
        weld_test::Z(u8"╬HFehler╬r: γ╬\\M0╬r < 0.01  ⇒  Tragfähigkeit nicht ermittelbar ") +
        Markup_Alarm() + "\n";
    EXPECT_EQ(Take(), want);
}

TEST_F(WeldStrength, NegativeStrengthIsReported) {
    s.plate1 = s.plate2 = Plate(10, 355, -490, 0.9);
    EXPECT_EQ(Weld_Simplified_Resistance(&s, nullptr, 0), WELD_RESISTANCE_NEGATIVE);
    EXPECT_EQ(Weld_Butt_Resistance(&s, nullptr, 0), WELD_RESISTANCE_NEGATIVE);
}

// A strength that cannot be determined is an error, never an infinite
// resistance.
TEST_F(WeldStrength, UndeterminedStrengthsAreErrors) {
    const std::string alarm = Markup_Alarm();
    auto              expect_error = [&](const char8_t* reason) {
        const std::string want = weld_test::Z(u8"╬HFehler╬r: ") + weld_test::Z(reason) +
                                 weld_test::Z(u8"  ⇒  Tragfähigkeit nicht ermittelbar ") + alarm +
                                 "\n";
        EXPECT_EQ(Weld_Simplified_Resistance(&s, Printout(), 0), WELD_RESISTANCE_UNDETERMINED);
        EXPECT_NEAR(s.F_w_Rd, 0, 1e-12);
        EXPECT_NEAR(s.f_vw_d, 0, 1e-12);
        EXPECT_EQ(Take(), want);
    };

    pf.gamma_M2 = 0.005;
    expect_error(u8"γ╬\\M2╬r < 0.01");
    EXPECT_EQ(Weld_Butt_Resistance(&s, nullptr, 0), WELD_RESISTANCE_UNDETERMINED);
    pf.gamma_M2 = 1.25;

    s.plate1.material.beta_w = 0; // a grade without correlation factor
    expect_error(u8"kein Korrelationsbeiwert β╬\\w╬r (Blech 1)");
    s.plate1.material.beta_w = 0.9;

    s.partial_factors = nullptr;
    expect_error(u8"keine Teilsicherheitsbeiwerte");
    EXPECT_EQ(Weld_Butt_Resistance(&s, nullptr, 0), WELD_RESISTANCE_UNDETERMINED);
    s.partial_factors = &pf;

    pf.standardised = 1; // from the annex, whose factors are not available
    Weld_Services svc;
    Weld_Set_Services(&svc);
    expect_error(u8"Teilsicherheitsbeiwerte des nationalen Anhangs nicht verfügbar");
}

double Annex_Gamma[9] = {1.0, 1.1, 1.25, 1.25, 1.25, 1.0, 1.0, 1.1, 1.1};
int    Factors_From_Annex(int part, double* out) {
       if (part != 0) return 0;
    for (int i = 0; i < 9; ++i) out[i] = Annex_Gamma[i];
    return 1;
}

TEST_F(WeldStrength, FactorsFromTheAnnexAreRefreshed) {
    Weld_Services svc;
    svc.annex_variant = weld_test::Annex_Variant_0;
    svc.factors_from_annex = Factors_From_Annex;
    Weld_Set_Services(&svc);
    pf.standardised = 1;
    pf.gamma_M2 = 0; // stale: the refresh gives 1.25
    ASSERT_EQ(Weld_Shear_Strength(&s, nullptr), WELD_STRENGTH_OK);
    EXPECT_NEAR(pf.gamma_M2, 1.25, 1e-12);
    EXPECT_NEAR(s.f_vw_d, 251.468, 1e-3);
}

TEST_F(WeldStrength, TwoPlateVariants) {
    const Weld_Plate s355 = Plate(10, 355, 490, 0.9), s235 = Plate(10, 235, 360, 0.8);
    // f_1w,d = 360 / (0.8 * 1.25) = 360; f_vw,d = 360 / sqrt(3) = 207.846;
    // f_sw,Rd = 0.9 * 360 / 1.25 = 259.2
    EXPECT_NEAR(Weld_Strength_1_Of_Plates(s355, s235, 0, 1.25, nullptr, 0), 360, 1e-9);
    EXPECT_NEAR(Weld_Shear_Strength_Of_Plates(s355, s235, 0, 1.25, nullptr, 0), 207.846, 1e-3);
    EXPECT_NEAR(Butt_Weld_Strength_Of_Plates(s355, s235, 0, 1.25, Printout(), 2), 259.2, 1e-9);
    EXPECT_PRINTED(Take(), u8"Festigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = "
                           u8"0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r = 259.20 N/mm²,  f╬\\u╬r = 360.0 N/mm²\n");
    // high-strength with a filler of 530: f_u,mod 532.5, beta_w 0.85 by the bins
    const Weld_Plate s460 = Plate(10, 460, 540, 1.0);
    EXPECT_NEAR(Weld_Strength_1_Of_Plates(s460, s460, 530, 1.25, nullptr, 0), 532.5 / (0.85 * 1.25),
                1e-9);
    // gamma_M2 of 0: no strength, and the red line
    EXPECT_NEAR(Weld_Strength_1_Of_Plates(s355, s235, 0, 0, Printout(), 0), 0, 1e-12);
    EXPECT_NE(Take().find("Fehler"), std::string::npos);
}

} // namespace
