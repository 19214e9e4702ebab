#include "profiles/profile_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "material/steel_grades.h"
#include "profile_fixture.h"
#include "profiles/standard_values.h"

namespace pf = profile_fixture;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSpandrel = 1 - kPi / 4;

// A parametrised welded I section: h 300, web 8, flanges 200 x 10.
Profil Welded_I() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_I;
    p.h = 300;
    p.t_w = 8;
    p.b_fo = p.b_fu = 200;
    p.t_fo = p.t_fu = 10;
    p.rolled = 0;
    return p;
}

// HE 280 A as a parametrised rolled I.
Profil Rolled_HE280A() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_H;
    p.h = 270;
    p.t_w = 8;
    p.b_fo = p.b_fu = 280;
    p.t_fo = p.t_fu = 13;
    p.rolled = 1;
    p.r_o = p.r_u = 24;
    return p;
}

} // namespace

TEST(ProfileValues, ThroatBelowThreeMillimetresIsRaisedWithTheCorrectionText) {
    pf::Install_All();
    Profil p = Welded_I();
    p.a_o = 2;
    p.a_u = 2;
    EXPECT_EQ(Calc_Profil_Values(&p, pf::Printout_Handle(), 0, "P: "), 0);
    EXPECT_DOUBLE_EQ(p.a_o, 3.0);
    EXPECT_DOUBLE_EQ(p.a_u, 3.0);
    EXPECT_EQ(pf::g_printout, "P: wirksame Nahtdicke a\xCE\\o\xCEr < 3.0 mm, wird auf "
                              "a\xCE\\o\xCEr = 3.0 mm gesetzt.\n"
                              "P: wirksame Nahtdicke a\xCE\\u\xCEr < 3.0 mm, wird auf "
                              "a\xCE\\u\xCEr = 3.0 mm gesetzt\n");
    EXPECT_EQ(pf::g_messages, ""); // a correction, not an error
}

struct ThroatCase {
    double a, t_w, t_fo, expected;
    int    through;
};
const ThroatCase kThroat[] = {
    {0.005, 8, 10, 0.005, 0}, // no weld at all
    {12, 8, 10, 8, 0},        // limited by the web
    {12, 14, 10, 10, 0},      // limited by the flange
    {5, 8, 10, 5, 0},         // fits
    {7, 8, 10, 4, 1},         // welded through: t_w / 2 whatever was entered
};

TEST(ProfileValues, ThroatRules) {
    pf::Install_All();
    for (const auto& c : kThroat) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.t_w << " " << c.t_fo);
        Profil p = Welded_I();
        p.t_w = c.t_w;
        p.t_fo = c.t_fo;
        p.a_o = c.a;
        p.welded_through_o = c.through;
        EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
        EXPECT_NEAR(p.a_o, c.expected, 1e-12);
        double k_o = -1;
        Profil_Weld_Legs(&p, &k_o, nullptr, nullptr, nullptr);
        EXPECT_NEAR(k_o, c.through ? 0.0 : std::sqrt(2.0) * c.expected, 1e-12);
    }
}

TEST(ProfileValues, MissingFlangeThicknessTakesTheOther) {
    pf::Install_All();
    Profil p = Welded_I();
    p.t_fo = 0;
    p.t_fu = 12;
    EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(p.t_fo, 12.0);
}

TEST(ProfileValues, BothFlangeThicknessesMissingIsRejected) {
    pf::Install_All();
    Profil p = Welded_I();
    p.t_fo = 0;
    p.t_fu = 0;
    EXPECT_EQ(Calc_Profil_Values(&p, pf::Printout_Handle(), 1, "Pos 1: "), 1);
    EXPECT_EQ(pf::g_printout, "Pos 1: Fehler bei der Querschnittsbeschreibung <ALARM>\n");
    EXPECT_EQ(pf::g_messages, "Pos 1: Fehler bei der Querschnittsbeschreibung\n");
    EXPECT_EQ(pf::g_checked_thickness, -1); // the grade is not checked
}

// A length that cannot be meant is no description: NaN passes every
// comparison of the rules, a negative flange is not a missing one that the
// other flange replaces. The typed values stay, the values computed for the
// section before are marked not computed, and the section counts as not
// described (a zero flange thickness still takes the other's).
TEST(ProfileValues, LengthThatCannotBeMeantIsAnImpossibleDescription) {
    pf::Install_All();
    struct Case {
        const char* what;
        double Profil::*field;
        double          value;
    };
    const Case kCases[] = {{"t_w NaN", &Profil::t_w, NAN},    {"t_w -8", &Profil::t_w, -8},
                           {"t_fo -10", &Profil::t_fo, -10},  {"h inf", &Profil::h, INFINITY},
                           {"r_o -1", &Profil::r_o, -1},      {"a_o NaN", &Profil::a_o, NAN},
                           {"b_fu -200", &Profil::b_fu, -200}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Profil p = Welded_I();
        ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
        ASSERT_EQ(Profil_Section_Described(&p), 1);
        p.*c.field = c.value;
        EXPECT_EQ(Profil_Section_Described(&p), 0); // before the values are computed again
        pf::g_printout.clear();
        EXPECT_EQ(Calc_Profil_Values(&p, pf::Printout_Handle(), 0, ""), 1);
        EXPECT_EQ(pf::g_printout, "Fehler bei der Querschnittsbeschreibung <ALARM>\n");
        EXPECT_EQ(std::isnan(p.*c.field) ? 1 : p.*c.field == c.value, 1); // as typed
        for (double v : {p.A, p.y_s, p.z_s, p.I_y, p.I_z, p.A_vz})
            EXPECT_FALSE(Profil_Value_Known(v));
        // No flat width: the weld layout finds faces of no length.
        EXPECT_EQ(p.d_w, 0);
        EXPECT_EQ(p.c_o, 0);
        EXPECT_EQ(p.c_u, 0);
        EXPECT_EQ(Profil_Section_Described(&p), 0);
    }
    Profil p = Welded_I();
    p.t_fo = 0;
    EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(Profil_Section_Described(&p), 1);
}

TEST(ProfileValues, ShortLibraryNameIsAnErrorOfTheSelection) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_LIBRARY;
    p.type = PROFIL_H;
    std::strcpy(p.name, "HE");
    Profil_Pad(p.name, 40);
    EXPECT_EQ(Calc_Profil_Values(&p, pf::Printout_Handle(), 1, ""), 1);
    EXPECT_EQ(pf::g_printout, "Fehler bei der Profilauswahl <ALARM>\n");
    EXPECT_EQ(pf::g_messages, "Fehler bei der Profilauswahl\n");
}

TEST(ProfileValues, BoxWebsMaySlopeByAThirdOfTheHeight) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_BOX;
    p.t_w = 10;
    p.b_fo = 200;
    p.b_fu = 300;
    p.t_fo = p.t_fu = 15;
    p.h = 250; // 3 x 100 > 250
    EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 1);
    p.h = 400;
    EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    EXPECT_NEAR(Profil_Flank_Angle(&p), std::atan(50.0 / (400 - 30)), 1e-12);
    // Closed forms of the box.
    EXPECT_NEAR(p.A, 200 * 15 + 300 * 15 + 2 * 10 * 370, 1e-9);
    EXPECT_NEAR(p.y_s, -150, 1e-12);
    EXPECT_NEAR(p.U, 2 * 400 + 200 + 300, 1e-9);
}

TEST(ProfileValues, BoxWithOverhangsHasItsWebsWhereTheyStand) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_BOX;
    p.h = 500;
    p.t_w = 10;
    p.b_fo = p.b_fu = 300;
    p.t_fo = p.t_fu = 20;
    p.b_uo = p.b_uu = 50; // flanges 400 wide
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    // Hand: flanges t b³/12, webs at +-(150 - 5) from the axis.
    const double I_z = 2 * 20 * std::pow(400.0, 3) / 12 +
                       2 * (10 * 460 * 145.0 * 145.0 + 460 * std::pow(10.0, 3) / 12);
    EXPECT_NEAR(p.I_z, I_z, 1e-3);
    const double I_y = 400.0 * std::pow(500.0, 3) / 12 - 400.0 * std::pow(460.0, 3) / 12 +
                       2 * 10 * std::pow(460.0, 3) / 12;
    EXPECT_NEAR(p.I_y, I_y, 1e-3);
}

struct TorsionCase {
    double a, b, I_T, W_T;
};
const TorsionCase kTorsion[] = {
    {100, 10, 0.313 * 1000 * 100, 0.313 * 100 * 100}, // n = 10
    {10, 100, 0.313 * 1000 * 100, 0.313 * 100 * 100},
    {30, 10, 0.263 * 1000 * 30, 0.267 * 100 * 30}, // n = 3 lies in 3 <= n < 4
    {12.5, 10, 0.171 * 1000 * 12.5, 0.221 * 100 * 12.5},
    {15, 10, 0.196 * 1000 * 15, 0.231 * 100 * 15},
    {25, 10, (0.229 + 0.263) / 2 * 1000 * 25, (0.246 + 0.267) / 2 * 100 * 25}, // halfway 2..3
    {200, 10, 0.333 * 1000 * 200, 0.333 * 100 * 200},
    {10, 10, 0.14 * 1e4, 0.208 * 1e3},
};

TEST(ProfileValues, TorsionOfSolidRectangles) {
    for (const auto& c : kTorsion) {
        SCOPED_TRACE(testing::Message() << c.a << " x " << c.b);
        double W_T = -1;
        EXPECT_NEAR(Torsion_Rectangle(c.a, c.b, &W_T), c.I_T, 1e-9);
        EXPECT_NEAR(W_T, c.W_T, 1e-9);
    }
    double W_T = -1;
    EXPECT_EQ(Torsion_Rectangle(10, 0.0005, &W_T), 0.0);
    EXPECT_EQ(W_T, -1.0);
    EXPECT_NEAR(Torsion_Rectangle(100, 10, nullptr), 31300, 1e-9);
}

TEST(ProfileValues, TubeNameTellsHotFinishedFromColdFormed) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    ASSERT_EQ(Init_Profil_By_Name(&p, "R 88.9 x 5.0(w)"), 0);
    EXPECT_EQ(p.type, PROFIL_TUBE);
    EXPECT_EQ(p.hot_finished, 1);
    // A = pi t (D - t), I = pi/64 (D⁴ - d⁴)
    EXPECT_NEAR(p.A, kPi * 5 * 83.9, 1e-9);
    EXPECT_NEAR(p.I_y, kPi / 64 * (std::pow(88.9, 4) - std::pow(78.9, 4)), 1e-6);
    EXPECT_NEAR(p.y_s, -44.45, 1e-12);
    ASSERT_EQ(Init_Profil_By_Name(&p, "R 88.9 x 5.0(k)"), 0);
    EXPECT_EQ(p.hot_finished, 0);
}

TEST(ProfileValues, AluminiumHollowSectionKeepsItsInnerCorners) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_RHS;
    p.h = 200;
    p.b_fo = 100;
    p.t_w = p.t_fo = 8;
    p.rolled = 1;
    p.r_o = 2;
    p.r_2o = 5;
    p.grade.kind = 2;
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    EXPECT_NEAR(p.d_w, 200 - 16, 1e-12);
    EXPECT_NEAR(p.c_o, 100 - 16, 1e-12);
    p.grade.kind = 0; // steel: the inner radii shorten the flat widths
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    EXPECT_NEAR(p.d_w, 200 - 16 - 10, 1e-12);
}

// The printout says why nothing is checked; no box beside the one of the
// failed import. The values held before are not taken for this section.
TEST(ProfileValues, ImportedSectionWithoutPlateLinesIsUnusable) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    int token = 0;
    p.import = reinterpret_cast<Imported_Section*>(&token);
    p.import_kind = 0;
    p.A = 5380;
    EXPECT_EQ(Calc_Profil_Values(&p, pf::Printout_Handle(), 1, "Pos 1: "), 1);
    EXPECT_EQ(pf::g_printout, "Pos 1: Fehler bei der Querschnittsbeschreibung <ALARM>\n");
    EXPECT_EQ(pf::g_messages, "");
    EXPECT_FALSE(Profil_Value_Known(p.A));
    EXPECT_EQ(Profil_Section_Described(&p), 0);
}

TEST(ProfileValues, ImportedValuesAreTurnedToTheProfileAxes) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.source = PROFIL_IMPORTED;
    int token = 0;
    p.import = reinterpret_cast<Imported_Section*>(&token);
    p.import_kind = 1; // polygons
    p.A_imp = 1000;
    p.e_y_imp = -20;
    p.e_z_imp = 30;
    p.y_M_imp = -25;
    p.z_M_imp = 30;
    p.I_1_imp = 5e6;
    p.I_2_imp = 1e6;
    p.alpha_imp = 30;
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    EXPECT_NEAR(p.y_M, -5, 1e-12);
    // Mohr: I_y = 3e6 + 2e6 cos(-60°), I_yz = 2e6 sin(-60°)
    EXPECT_NEAR(p.I_y, 4e6, 1e-6);
    EXPECT_NEAR(p.I_z, 2e6, 1e-6);
    EXPECT_NEAR(p.I_yz, -2e6 * std::sqrt(3.0) / 2, 1e-6);
    EXPECT_EQ(p.alpha, 30.0);
}

TEST(ProfileValues, TrapezoidTooNarrowForItsWallsIsWidened) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_TRAPEZ;
    p.h = 100;
    p.t_fo = 10;
    p.t_w = 20;
    p.b_fo = 10;
    p.b_fu = 60;
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    const double phi = Profil_Flank_Angle(&p);
    const double w = 2 * (p.t_w / std::cos(phi) - p.t_fo * std::tan(phi));
    EXPECT_LE(w - 0.001, p.b_fo);
    EXPECT_GE(p.b_fu, p.b_fo);
    EXPECT_GT(p.b_fo, 10.0);
    EXPECT_GT(p.A, 0.0);
}

TEST(ProfileValues, TrapezoidNarrowerAtTheBottomIsRejected) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_TRAPEZ;
    p.h = 100;
    p.t_fo = 5;
    p.t_w = 5;
    p.b_fo = 200;
    p.b_fu = 100;
    EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 1);
}

TEST(ProfileValues, RolledISectionByTheHandFormulaOfItsPlatesAndFillets) {
    pf::Install_All();
    Profil p = Rolled_HE280A();
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    const double b = 280, h = 270, t_w = 8, t_f = 13, r = 24;
    const double spandrel = kSpandrel * r * r, e = h / 2 - t_f - 0.22337 * r;
    EXPECT_NEAR(p.A, b * h - (b - t_w) * (h - 2 * t_f) + 4 * spandrel, 1e-6);
    EXPECT_NEAR(p.z_s, h / 2, 1e-9);
    EXPECT_NEAR(p.I_y,
                (b * h * h * h - (b - t_w) * std::pow(h - 2 * t_f, 3)) / 12 + 4 * spandrel * e * e,
                1e-3);
    // A_vz = A - 2 b t_f + (t_w + 2 r) t_f   (EN 1993-1-1 6.2.6(3))
    EXPECT_NEAR(p.A_vz, p.A - 2 * b * t_f + (t_w + 2 * r) * t_f, 1e-6);
    EXPECT_NEAR(p.A_vy, 2 * b * t_f, 1e-9);
    EXPECT_NEAR(p.d_w, h - 2 * t_f - 2 * r, 1e-12);
    EXPECT_NEAR(p.c_o, (b - t_w) / 2 - r, 1e-12);
    EXPECT_NEAR(p.U, 2 * (h + 2 * b - t_w) - 4 * (2 - kPi / 2) * r, 1e-9);
    EXPECT_EQ(p.symmetric, 1);
}

TEST(ProfileValues, SolverValuesAreNotComputedWhileTheSolverIsMissing) {
    pf::Install_All();
    pf::Install_No_Solver();
    Set_Section_Values_Plastic_Moduli(1);
    Profil p = Rolled_HE280A();
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    Set_Section_Values_Plastic_Moduli(0);
    EXPECT_TRUE(Profil_Value_Known(p.A));
    EXPECT_TRUE(Profil_Value_Known(p.I_y));
    for (double v : {p.y_s, p.I_z, p.I_T, p.I_w, p.alpha, p.y_M, p.z_M, p.W_pl_y, p.W_pl_z}) {
        EXPECT_FALSE(Profil_Value_Known(v));
        EXPECT_EQ(v, kProfil_Not_Computed);
    }
}

TEST(ProfileValues, WeldedAngleByTheHandSumOfItsLegs) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ANGLE;
    p.h = 100;
    p.t_w = 10;
    p.b_fo = 60;
    p.t_fo = 8;
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    // Leg 1: 10 x 92 at (-5, 46); leg 2: 60 x 8 at (-30, 96).
    const double A1 = 920, A2 = 480, A = A1 + A2;
    const double z_s = (A1 * 46 + A2 * 96) / A, y_s = -(A1 * 5 + A2 * 30) / A;
    EXPECT_NEAR(p.A, A, 1e-9);
    EXPECT_NEAR(p.z_s, z_s, 1e-9);
    EXPECT_NEAR(p.y_s, y_s, 1e-9);
    EXPECT_NEAR(p.I_yz, A1 * (-5 - y_s) * (46 - z_s) + A2 * (-30 - y_s) * (96 - z_s), 1e-6);
    EXPECT_NEAR(p.I_y,
                10 * std::pow(92.0, 3) / 12 + A1 * std::pow(46 - z_s, 2) +
                    60 * std::pow(8.0, 3) / 12 + A2 * std::pow(96 - z_s, 2),
                1e-6);
    EXPECT_NEAR(p.A_vz, 10 * (100 - 8), 1e-9);
    EXPECT_NEAR(p.A_vy, p.A - p.A_vz, 1e-9);
}

TEST(ProfileValues, FailedGradeCheckMakesTheProfileUnusableAfterTheValues) {
    pf::Install_All();
    Profil_Material_Services m; // an empty table: no grade check
    Profil_Set_Material_Services(&m);
    Profil p = Welded_I();
    EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 1);
    EXPECT_NEAR(p.A, 2 * 200 * 10 + 280 * 8, 1e-9); // values refreshed all the same
}

struct LegCase {
    int    type, rolled;
    double r_o, a_o, b_fo;
    double k_o, k_u, rho_o, rho_u;
};
const LegCase kLegs[] = {
    {PROFIL_I, 1, 20, 0, 200, 20, 20, 5, 5}, // rolled: the radii
    {PROFIL_I, 1, 100, 0, 200, 0, 20, 0, 5}, // top fillets do not fit: 8 + 200 > 200
    {PROFIL_I, 0, 20, 4, 200, 4 * std::numbers::sqrt2, 0, 0, 0}, // welded: sqrt(2) a
    {PROFIL_FLAT, 1, 20, 0, 200, 0, 0, 0, 0},
    {PROFIL_ANGLE, 1, 20, 0, 200, 20, 0, 5, 5},
    {PROFIL_ANGLE, 0, 20, 4, 200, 0, 0, 0, 0},
    {PROFIL_C, 1, 20, 0, 200, 20, 0, 5, 0},
    {PROFIL_T, 1, 20, 0, 200, 20, 0, 5, 0},
    {PROFIL_BOX, 1, 20, 0, 200, 0, 0, 5, 5},
    {PROFIL_Z, 1, 20, 0, 200, 20, 20, 5, 5},
};

TEST(ProfileValues, CornerSizesOfTheJunctions) {
    for (const auto& c : kLegs) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " rolled " << c.rolled);
        Profil p;
        Init_Profil(&p);
        p.type = c.type;
        p.rolled = c.rolled;
        p.t_w = 8;
        p.b_fo = c.b_fo;
        p.b_fu = 200;
        p.r_o = c.r_o;
        p.r_u = 20;
        p.r_2o = p.r_2u = 5;
        p.a_o = c.a_o;
        double k_o, k_u, rho_o, rho_u;
        Profil_Weld_Legs(&p, &k_o, &k_u, &rho_o, &rho_u);
        EXPECT_NEAR(k_o, c.k_o, 1e-12);
        EXPECT_NEAR(k_u, c.k_u, 1e-12);
        EXPECT_NEAR(rho_o, c.rho_o, 1e-12);
        EXPECT_NEAR(rho_u, c.rho_u, 1e-12);
    }
    Profil p = Rolled_HE280A();
    p.source = PROFIL_IMPORTED;
    double k_o = -1;
    Profil_Weld_Legs(&p, &k_o, nullptr, nullptr, nullptr);
    EXPECT_EQ(k_o, 0.0);
}

TEST(ProfileValues, LargestAndSmallestPlate) {
    Profil p = Welded_I();
    p.t_fu = 14;
    EXPECT_EQ(Profil_Max_Thickness(&p), 14.0);
    EXPECT_EQ(Profil_Min_Thickness(&p), 8.0);
    p.type = PROFIL_FLAT;
    p.h = 5; // the smaller side both ways
    EXPECT_EQ(Profil_Max_Thickness(&p), 5.0);
    EXPECT_EQ(Profil_Min_Thickness(&p), 5.0);
    p.type = PROFIL_DEFAULT;
    EXPECT_EQ(Profil_Max_Thickness(&p), 0.0);
    // Imported plate lines: the largest mean thickness.
    Profil_Line lines[2];
    lines[0].d_a = 10;
    lines[0].d_e = 20;
    lines[1].d_a = lines[1].d_e = 12;
    p.source = PROFIL_IMPORTED;
    p.lines = lines;
    p.line_count = 2;
    EXPECT_EQ(Profil_Max_Thickness(&p), 15.0);
    EXPECT_EQ(Profil_Min_Thickness(&p), 0.0);
    p.lines = nullptr;
}

TEST(ProfileValues, TrapezoidValues) {
    double A, I, z, I_z;
    Trapezoid_Plate_Values(&A, &I, &z, 10, 10, 20, &I_z);
    EXPECT_NEAR(A, 150, 1e-12);
    // I = h³ (a² + 4ab + b²) / (36 (a + b)); centroid h (b + 2a) / (3 (a + b)) above the base
    EXPECT_NEAR(I, 1000.0 * 1300 / 1080, 1e-9);
    EXPECT_NEAR(z, 10 - 10.0 * 40 / 90, 1e-12);
    EXPECT_NEAR(I_z, 10.0 * 30 * 500 / 48, 1e-9); // h (a + b)(a² + b²) / 48
    Trapezoid_Plate_Values(&A, &I, &z, 10, 20, 20, &I_z);
    EXPECT_NEAR(I, 20 * 1000.0 / 12, 1e-9);
    EXPECT_NEAR(z, 5, 1e-12);
    Trapezoid_Plate_Values(&A, &I, &z, 10, 20, 10, &I_z); // wider at the top: nothing
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(I_z, 0.0);
    EXPECT_NEAR(Trapezoid_Area(10, 10, 20), 150, 1e-12);
    EXPECT_NEAR(Trapezoid_Area(10, 10, 10.0005), 100, 1e-12);
}

namespace {
int Row_Of(const Profil_Material* m) {
    return m->grade < 48 ? m->grade + 5 : -1;
}
} // namespace

TEST(ProfileValues, GradeIdOfTheMaterial) {
    Profil_Material_Services none;
    Profil_Set_Material_Services(&none);
    Profil_Material m;
    Profil_Material_Init(&m);
    EXPECT_EQ(Material_Grade_Id(&m), -1); // no grade table
    Profil_Material_Services s;
    s.type_index = Row_Of;
    Profil_Set_Material_Services(&s);
    m.grade = 2;
    EXPECT_EQ(Material_Grade_Id(&m), 0x10000 | 7);
    m.kind = 1;
    EXPECT_EQ(Material_Grade_Id(&m), 7);
    m.user_values = 1;
    Profil_Set_User_Grade_Slot(1, 100);
    EXPECT_EQ(Material_Grade_Id(&m), 0x8000 | 100);
    m.kind = 0;
    m.user_values = 0;
    m.grade = 48; // own values
    Profil_Set_User_Grade_Slot(0, 101);
    EXPECT_EQ(Material_Grade_Id(&m), 0x18000 | 101);
    m.kind = 2;
    EXPECT_EQ(Material_Grade_Id(&m), -1);
}

// The wired grade tables: rows of the built-in steel-grade table (S235 row 5,
// S460 N/NL row 12, S460 M/ML row 13). A DIN grade is a position of the DIN
// list, not an EN grade: positions 6 and 10 are the two S460 grades, where the
// EN grades 6 and 10 would be other rows.
struct GradeIdCase {
    int kind, grade, id;
};
const GradeIdCase kWiredGradeIds[] = {
    {0, 0, 0x10000 | 5}, // S235
    {1, 0, 5},           // DIN position 0: S235
    {1, 6, 12},          // DIN position 6: S460 N/NL
    {1, 10, 13},         // DIN position 10: S460 M/ML
    {1, 7, 12},          // the separator after S460 N/NL counts as the grade before it
    {1, 12, -1},         // outside the DIN list
};

TEST(ProfileValues, GradeIdThroughTheWiredGradeTables) {
    Profil_Reset_Services();
    for (const GradeIdCase& c : kWiredGradeIds) {
        SCOPED_TRACE(c.grade);
        Profil_Material m;
        Profil_Material_Init(&m);
        m.kind = c.kind;
        m.grade = c.grade;
        EXPECT_EQ(Material_Grade_Id(&m), c.id);
    }
    // DIN positions 6 and 10 are S460 grades of the table.
    EXPECT_STREQ(Find_Steel_Grade(12)->name, "S460 N/NL");
    EXPECT_STREQ(Find_Steel_Grade(13)->name, "S460 M/ML");
}

TEST(ProfileValues, AngleToeRoundingsTakeOnePlaceForEveryValue) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_ANGLE;
    p.h = 100;
    p.t_w = 10;
    p.b_fo = 80;
    p.t_fo = 10;
    p.rolled = 1;
    p.r_2o = 8; // the free end of the first leg (top)
    p.r_2u = 2; // the tip of the second leg (bottom)
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    // Legs 10 x 90 at depth 45 and 80 x 10 at depth 95; the toe roundings
    // take (1 - pi/4) r² away at 0.22337 r inside their corners.
    const double c = 0.22337, a_o = kSpandrel * 64, a_u = kSpandrel * 4;
    const double A = 900 + 800 - a_o - a_u;
    const double S = 900 * 45 + 800 * 95 - a_o * (c * 8) - a_u * (90 + c * 2);
    EXPECT_NEAR(p.A, A, 1e-9);
    EXPECT_NEAR(p.z_s, S / A, 1e-9);
    const double S_y = 900 * 5 + 800 * 40 - a_o * (10 - c * 8) - a_u * (80 - c * 2);
    EXPECT_NEAR(p.y_s, -S_y / A, 1e-9);
}

TEST(ProfileValues, ColdFormedMarkIsReadInEitherCase) {
    pf::Install_All();
    for (const char* name : {"R 88.9 x 5.0(k)", "r 88.9 x 5.0(K)", "R88.9X5.0 (k) "}) {
        SCOPED_TRACE(name);
        Profil p;
        Init_Profil(&p);
        p.source = PROFIL_LIBRARY;
        p.type = PROFIL_TUBE;
        p.h = 88.9;
        p.t_w = 5;
        p.hot_finished = 1;
        std::strcpy(p.name, name);
        Profil_Pad(p.name, 40);
        ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
        EXPECT_EQ(p.hot_finished, 0);
    }
}
