// Concrete and reinforcement grades: stored values and the derived strengths,
// moduli, strains and partial factors.

#include "base/concrete_grades.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ConcreteGrades, Names) {
    EXPECT_STREQ(Concrete_Grade_Name(0), " B15");
    EXPECT_STREQ(Concrete_Grade_Name(7), " C20/25");
    EXPECT_STREQ(Concrete_Grade_Name(19), " C100/115");
    EXPECT_STREQ(Concrete_Grade_Name(24), " Ö-C30/37");
    EXPECT_STREQ(Concrete_Grade_Name(30), "frei");
    EXPECT_STREQ(Concrete_Grade_Name(31), "");
    EXPECT_STREQ(Concrete_Grade_Name(-1), "");
    EXPECT_STREQ(Lightweight_Concrete_Grade_Name(12), " LC80/88");
    EXPECT_STREQ(Rebar_Grade_Name(4, 0), " B500B    ");
    EXPECT_STREQ(Rebar_Grade_Name(13, 1), "Biegebemessung");
    EXPECT_STREQ(Rebar_Grade_Name(13, 0), "frei");
    EXPECT_STREQ(Rebar_Grade_Name(14, 0), "");
}

TEST(ConcreteGrades, StrengthOfGrade) {
    EXPECT_DOUBLE_EQ(Concrete_Strength_Of_Grade(1, 2), 28.0); // B35 as a cylinder strength
    EXPECT_DOUBLE_EQ(Concrete_Strength_Of_Grade(0, 2), 35.0); // its nominal cube strength
    EXPECT_DOUBLE_EQ(Concrete_Strength_Of_Grade(4, 7), 20.0);
    EXPECT_DOUBLE_EQ(Concrete_Strength_Of_Grade(4, 20), 11.3);
    EXPECT_DOUBLE_EQ(Concrete_Strength_Of_Grade(0, 7), 0.0);
    EXPECT_DOUBLE_EQ(Concrete_Strength_Of_Grade(1, 30), 0.0);
}

TEST(ConcreteGrades, RowOfStrength) {
    EXPECT_EQ(Concrete_Grade_Row(13.0), 1); // C16/20
    EXPECT_EQ(Concrete_Grade_Row(101.0), 24);
    EXPECT_EQ(Concrete_Grade_Row(20.0005), 2);
    EXPECT_EQ(Concrete_Grade_Row(11.3), 15); // the first row of that strength is Ö-B15
    EXPECT_EQ(Concrete_Grade_Row(5.0), 0);
    EXPECT_EQ(B_Grade_Of_Strength(25.0), 1);
    EXPECT_EQ(B_Grade_Of_Strength(15.05), 0);
    EXPECT_EQ(B_Grade_Of_Strength(40.0), 3);
    EXPECT_EQ(B_Grade_Of_Strength(60.0), 4);
}

TEST(ConcreteGrades, MeanStrength) {
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(4, 16.0, 1800.0), 6.0); // 4 (4/32 + 0.125) + 5
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(4, 16.0, 2400.0), 24.0);
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(-1, 16.0, 1800.0), 6.0);
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(0, 25.0, 2400.0), 30.0);
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(1, 16.0, 1800.0), 24.0);
    EXPECT_DOUBLE_EQ(Concrete_Mean_Strength(4, 10.0, 2400.0), 10.0);
}

// EN 1992-1-1 Table 3.1: E_cm = 22 (f_cm / 10)^0.3 GPa; C30/37 gives 32.8 GPa.
TEST(ConcreteGrades, ElasticModulus) {
    double e_c = 0;
    EXPECT_NEAR(Concrete_Elastic_Modulus(4, 9, 30.0, 2200.0, &e_c), 32837.0, 1.0);
    EXPECT_NEAR(e_c, 1.05 * 32837.0, 2.0);
    EXPECT_DOUBLE_EQ(Concrete_Elastic_Modulus(0, 1, 20.0, 2400.0, nullptr), 30000.0);
    EXPECT_DOUBLE_EQ(Concrete_Elastic_Modulus(0, 7, 20.0, 2400.0, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Concrete_Elastic_Modulus(3, 24, 27.8, 2400.0, nullptr), 32000.0);
    // DIN 1045-1: E_c0m = 9500 cbrt(f_cm), E_cm = (0.8 + f_cm / 440) E_c0m; C20/25: f_cm 28
    const double e0 = 9500.0 * std::cbrt(28.0);
    EXPECT_NEAR(Concrete_Elastic_Modulus(1, 7, 20.0, 2200.0, &e_c), (0.8 + 28.0 / 440.0) * e0,
                1e-9);
    EXPECT_NEAR(e_c, e0, 1e-9);
    EXPECT_NEAR(Concrete_Tangent_Modulus(4, 9, 30.0, 2200.0), 23100.0 * std::pow(3.8, 0.3), 1e-9);
    EXPECT_DOUBLE_EQ(Concrete_Alpha_i(1, 100.0), 1.0);
    EXPECT_DOUBLE_EQ(Concrete_Alpha_i(4, 30.0), 1.0 / 1.05);
    EXPECT_DOUBLE_EQ(Concrete_Alpha_i(2, 30.0), 1.0);
}

TEST(ConcreteGrades, TensileStrength) {
    EXPECT_NEAR(Concrete_Tensile_Strength(4, 9, 30.0, 2400.0, 0.0), 2.896, 0.0005);
    EXPECT_NEAR(Concrete_Tensile_Strength(4, 15, 60.0, 2400.0, 0.0), 2.12 * std::log(7.8), 1e-12);
    EXPECT_NEAR(Concrete_Tensile_Strength(4, 15, 60.0, 2400.0, 0.0), 4.355, 0.0005);
    EXPECT_DOUBLE_EQ(Concrete_Tensile_Strength(3, 9, 30.0, 2400.0, 0.0), 2.9);
    EXPECT_NEAR(Concrete_Tensile_Strength(0, 1, 0.0, 2400.0, 0.0), 0.25 * std::cbrt(625.0), 1e-12);
    EXPECT_DOUBLE_EQ(Concrete_Tensile_Strength(0, 7, 20.0, 2400.0, 1.7), 1.7);
    // Lightweight: times 0.4 + 0.6 rho / 2200
    EXPECT_NEAR(Concrete_Tensile_Strength(4, 9, 30.0, 1650.0, 0.0),
                0.30 * std::cbrt(900.0) * (0.4 + 0.6 * 0.75), 1e-12);
    EXPECT_NEAR(Concrete_Tensile_Strength_1575(4, 9, 30.0, 2400.0, 0.0),
                1.575 * 0.30 * std::cbrt(900.0), 1e-12);
}

// EN 1992-1-1 Table 3.1 for C90/105: eps_c2 = 2.6, eps_cu2 = 2.6, eps_c3 = 2.3, n = 1.4.
TEST(ConcreteGrades, StrainsOfTheEurocode) {
    double eps_cu = 0;
    EXPECT_DOUBLE_EQ(Concrete_Strains_C2(4, 18, 90.0, 2400.0, &eps_cu), -2.6);
    EXPECT_DOUBLE_EQ(eps_cu, -2.6);
    EXPECT_DOUBLE_EQ(Concrete_Strains_C2(4, 7, 20.0, 2400.0, &eps_cu), -2.0);
    EXPECT_DOUBLE_EQ(eps_cu, -3.5);
    // C60/75: eps_c2 = 2.0 + 0.085 10^0.53 = 2.29, eps_cu2 = 2.6 + 35 0.3^4 = 2.88
    EXPECT_NEAR(Concrete_Strains_C2(4, 15, 60.0, 2400.0, &eps_cu), -2.288, 0.001);
    EXPECT_NEAR(eps_cu, -2.8835, 0.0001);
    EXPECT_NEAR(Concrete_Strains_C3(4, 18, 90.0, 2400.0, &eps_cu), -2.3, 1e-12);
    EXPECT_DOUBLE_EQ(eps_cu, -2.6);
    EXPECT_DOUBLE_EQ(Concrete_Strains_C3(4, 19, 100.0, 2400.0, nullptr), -2.4);
    EXPECT_DOUBLE_EQ(Concrete_Strains_C3(4, 7, 20.0, 2400.0, &eps_cu), -1.75);
    EXPECT_DOUBLE_EQ(eps_cu, -3.5);
    EXPECT_NEAR(Concrete_Exponent_N(4, 18, 90.0), 1.4, 1e-12);
    EXPECT_DOUBLE_EQ(Concrete_Exponent_N(4, 7, 20.0), 2.0);
    // C30/37: eps_c1 = 0.7 38^0.31 = 2.16
    EXPECT_NEAR(Concrete_Strains_C1(4, 9, 30.0, 2400.0, &eps_cu), -2.16, 0.005);
    EXPECT_DOUBLE_EQ(eps_cu, -3.5);
}

TEST(ConcreteGrades, StrainsFromTheTable) {
    double eps_cu = 0;
    EXPECT_DOUBLE_EQ(Concrete_Strains_C2(1, 15, 60.0, 2400.0, &eps_cu), -2.06);
    EXPECT_DOUBLE_EQ(eps_cu, -2.7);
    EXPECT_DOUBLE_EQ(Concrete_Strains_C1(1, 12, 45.0, 2400.0, &eps_cu), -2.55);
    EXPECT_DOUBLE_EQ(Concrete_Strains_C3(1, 16, 70.0, 2400.0, &eps_cu), -1.5);
    EXPECT_DOUBLE_EQ(eps_cu, -2.5);
    EXPECT_DOUBLE_EQ(Concrete_Exponent_N(1, 17, 80.0), 1.7);
    // A user grade is found by its strength: 60 is C60/75.
    EXPECT_DOUBLE_EQ(Concrete_Strains_C2(1, 30, 60.0, 2400.0, nullptr), -2.06);
    // Without a row, and for the B grades.
    EXPECT_DOUBLE_EQ(Concrete_Strains_C2(1, 30, 150.0, 2400.0, &eps_cu), -2.0);
    EXPECT_DOUBLE_EQ(eps_cu, -3.5);
    EXPECT_DOUBLE_EQ(Concrete_Strains_C3(1, 2, 0.0, 2400.0, nullptr), -1.35);
    EXPECT_DOUBLE_EQ(Concrete_Strains_C3(1, 30, 150.0, 2400.0, nullptr), -2.0);
    // Lightweight: eps_cu2 at most 3.5 (0.4 + 0.6 rho / 2200) in magnitude
    Concrete_Strains_C2(1, 7, 20.0, 1100.0, &eps_cu);
    EXPECT_NEAR(eps_cu, -3.5 * 0.7, 1e-12);
}

TEST(ConcreteGrades, LightweightStrainC1IsStrengthOverModulus) {
    double       eps_cu = 0;
    const double f_cm = Concrete_Mean_Strength(4, 30.0, 1800.0);
    const double e_cm = Concrete_Elastic_Modulus(4, 9, 30.0, 1800.0, nullptr);
    EXPECT_NEAR(Concrete_Strains_C1(4, 9, 30.0, 1800.0, &eps_cu), -1000.0 * f_cm / e_cm, 1e-12);
    EXPECT_NEAR(eps_cu, -1000.0 * f_cm / e_cm, 1e-12);
}

TEST(ConcreteGrades, PlasticityNumber) {
    // k = 1.05 E_cm |eps_c1| / f_cm   (EN 1992-1-1 3.1.5); C30/37
    EXPECT_NEAR(Concrete_Plasticity_Number(4, 38.0, 32837.0, -2.16),
                1.05 * 32837.0 * 2.16e-3 / 38.0, 1e-12);
    EXPECT_DOUBLE_EQ(Concrete_Plasticity_Number(4, 38.0, 1000.0, -2.0), 1.05); // at least f
    EXPECT_NEAR(Concrete_Plasticity_Number(1, 44.0, 30000.0, -2.3), 30000.0 / 0.9 * 2.3e-3 / 44.0,
                1e-12);
}

TEST(ConcreteGrades, PartialFactors) {
    double gc = 0, gs = 0;
    Concrete_Partial_Factors(1, 70.0, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.5625); // 1.5 / (1.1 - 0.002 70)
    EXPECT_DOUBLE_EQ(gs, 1.15);
    Concrete_Partial_Factors(4, 70.0, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.5);
    EXPECT_DOUBLE_EQ(gs, 1.15);
    Concrete_Partial_Factors(4, 30.0, 1, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.2);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    const Concrete_Annex_Factors annex = {
        {1.45, 1.5, 1.5, 1.3}, {1.1, 1.15, 1.15, 1.05}, 0.9, 0.95};
    Concrete_Partial_Factors(21, 30.0, 1, &gc, &gs, &annex);
    EXPECT_DOUBLE_EQ(gc, 1.3);
    EXPECT_DOUBLE_EQ(gs, 1.05);
    Concrete_Partial_Factors(-3, 30.0, 0, &gc, &gs, &annex);
    EXPECT_DOUBLE_EQ(gc, 1.45);
    Concrete_Partial_Factors(4, 30.0, 7, &gc, &gs, &annex);
    EXPECT_DOUBLE_EQ(gc, 0.9);
    EXPECT_DOUBLE_EQ(gs, 0.95);
    gc = 2.0;
    Concrete_Partial_Factors(4, 30.0, 2, &gc, &gs, &annex);
    EXPECT_DOUBLE_EQ(gc, 2.0);
    gc = 1.5;
    Concrete_Partial_Factors(1, 60.0, 2, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.5 / 0.98);
    Concrete_Partial_Factors(0, 30.0, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.0);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    Concrete_Partial_Factors(1, 600.0, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.0);
    Concrete_Partial_Factors(1, 30.0, 0, nullptr, &gs, nullptr); // no crash
}

TEST(ConcreteGrades, NonlinearFactorAndShear) {
    EXPECT_DOUBLE_EQ(Concrete_Nonlinear_Factor(0, 30.0, 1.5), 1.8);
    EXPECT_DOUBLE_EQ(Concrete_Nonlinear_Factor(1, 70.0, 1.5), 1.55 / 0.96);
    EXPECT_DOUBLE_EQ(Concrete_Nonlinear_Factor(2, 30.0, 1.5), 1.8);
    EXPECT_DOUBLE_EQ(Concrete_Nonlinear_Factor(5, 30.0, 1.5), 1.0);
    EXPECT_DOUBLE_EQ(Concrete_Nonlinear_Factor(0, 600.0, 1.5), 1.5);
    EXPECT_DOUBLE_EQ(Concrete_Shear_Value(24, 27.8), 0.27);
    EXPECT_NEAR(Concrete_Shear_Value(7, 27.0), 0.27, 1e-12); // 0.09 cbrt(27)
}

// The limits 0.45 and 0.35 of normal concrete are the x_u/d limits of EN
// 1992-1-1 5.6.3(2) (up to C50/60, from C55/67); the others are the table's.
struct LimitCase {
    const char*        what;
    Concrete_Limit_Set set;
    double             value, expected;
};
const LimitCase kLimits[] = {
    {"C30/37, a value within the limit stands", {1, 0, 1, 30.0, 0}, 0.30, 0.30},
    {"C30/37, above the limit", {1, 0, 1, 30.0, 0}, 0.60, 0.45},
    {"C30/37, no value given", {1, 0, 1, 30.0, 0}, 0.0, 0.45},
    {"C30/37, the limit itself stands", {1, 0, 1, 30.0, 0}, 0.45, 0.45},
    {"C50/60, the last class of the upper limit", {1, 0, 1, 50.0, 0}, 0.50, 0.45},
    {"C55/67", {1, 0, 1, 55.0, 0}, 0.50, 0.35},
    {"f_ck 54.9 counts as high strength", {1, 0, 1, 54.9, 0}, 0.40, 0.35},
    {"LC30/33", {1, 0, 1, 30.0, 1}, 0.40, 0.35},
    {"second EN setting, normal concrete", {1, 1, 1, 30.0, 0}, 0.40, 0.30},
    {"second EN setting, lightweight", {1, 1, 1, 30.0, 1}, 0.40, 0.23},
    {"second EN setting, high strength", {1, 1, 1, 60.0, 0}, 0.0005, 0.23},
    {"second EN setting, below the limit", {1, 1, 1, 30.0, 0}, 0.20, 0.20},
    {"DIN 1045 keeps the value", {0, 0, 1, 30.0, 0}, 0.90, 0.90},
    {"DIN 1045 keeps no value as well", {0, 1, 1, 60.0, 1}, 0.0, 0.0},
    {"a set without concrete keeps the value", {1, 0, 0, 30.0, 0}, 0.90, 0.90},
};

TEST(ConcreteGrades, LimitRatioOfTheFirstConcrete) {
    for (const LimitCase& c : kLimits) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(Concrete_Limit_Ratio(&c.set, c.value), c.expected);
    }
    EXPECT_DOUBLE_EQ(Concrete_Limit_Ratio(nullptr, 0.7), 0.7);
}

TEST(ConcreteGrades, Reinforcement) {
    double eps = 0;
    EXPECT_DOUBLE_EQ(Rebar_Tensile_Strength(4, 500.0, &eps), 540.0);
    EXPECT_DOUBLE_EQ(eps, 50.0);
    EXPECT_DOUBLE_EQ(Rebar_Tensile_Strength(1, 420.0, &eps), 420.0);
    EXPECT_DOUBLE_EQ(eps, 5.0);
    eps = -1;
    EXPECT_DOUBLE_EQ(Rebar_Tensile_Strength(13, 333.0, &eps), 333.0);
    EXPECT_DOUBLE_EQ(eps, -1.0);
    EXPECT_DOUBLE_EQ(Rebar_Yield_Strength(7), 550.0);
    EXPECT_DOUBLE_EQ(Rebar_Yield_Strength(13), 0.0);
    EXPECT_DOUBLE_EQ(Rebar_Modulus(5), 60000.0);
    EXPECT_DOUBLE_EQ(Rebar_Modulus(2), 210000.0);
    EXPECT_DOUBLE_EQ(Rebar_Modulus(13), 0.0);
    EXPECT_DOUBLE_EQ(Rebar_Is_Ductile(8), 1.0);
    EXPECT_DOUBLE_EQ(Rebar_Is_Ductile(7), 0.0);
    EXPECT_DOUBLE_EQ(Rebar_Is_Ductile(-1), 0.0);
}

TEST(ConcreteGrades, SmallValues) {
    EXPECT_NEAR(Exponential_Saturation_40000(2.7), 40000.0 * (1.0 - std::exp(-1.0)), 1e-9);
    EXPECT_DOUBLE_EQ(Code_Factor_2_5_3(0, 1), 2.6749687014126984);
    EXPECT_DOUBLE_EQ(Code_Factor_2_5_3(1, 1), 2.5);
    EXPECT_DOUBLE_EQ(Code_Factor_2_5_3(1, 0), 3.0);
    EXPECT_DOUBLE_EQ(Offset_Value_24(1, 1, 50.0), 0.5);
    EXPECT_DOUBLE_EQ(Offset_Value_24(0, 0, 50.0), 25.0);
}
