// The material factor epsilon and its printout text.

#include "sketch/steel_epsilon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "printout/paragraph.h"
#include "printout/zoz_capture.h"

namespace {

TEST(SteelEpsilon, Values) {
    EXPECT_NEAR(Steel_Epsilon(235, 210000, nullptr), 1.0, 1e-12);
    // E = 0 counts as 210000: sqrt(235/355).
    EXPECT_NEAR(Steel_Epsilon(355, 0, nullptr), 0.8136, 5e-5);
    EXPECT_NEAR(Steel_Epsilon(355, 0, nullptr), std::sqrt(235.0 / 355.0), 1e-12);
    EXPECT_EQ(Steel_Epsilon(0, 210000, nullptr), 0.0);
    EXPECT_EQ(Steel_Epsilon(0.0009, 210000, nullptr), 0.0);
    // Aluminium-like modulus: sqrt(235/235 * 70000/210000).
    EXPECT_NEAR(Steel_Epsilon(235, 70000, nullptr), std::sqrt(1.0 / 3.0), 1e-12);
}

// The paragraph text the call writes, without the paragraph's own lines.
std::string Epsilon_Text(double f_y, double E, double* eps) {
    ZOZ_Para_State_Reset();
    Zoz_Capture cap;
    *eps = Steel_Epsilon(f_y, E, cap.file());
    ZOZ_Para_End(cap.file());
    const std::string all = cap.text();
    ZOZ_Para_State_Reset();
    const size_t a = all.find('\xBE');
    const size_t b = all.find('\n', a);
    return a == std::string::npos ? std::string() : all.substr(a, b - a);
}

TEST(SteelEpsilon, TextForTheStandardModulus) {
    double eps = 0;
    EXPECT_EQ(Epsilon_Text(355, 210000, &eps), "\xBE = (235/355)╬/0.5╬r = 0.814");
    EXPECT_NEAR(eps, 0.8136, 5e-5);
}

TEST(SteelEpsilon, TextWithAnotherModulus) {
    double eps = 0;
    EXPECT_EQ(Epsilon_Text(355, 200000, &eps), "\xBE = (235/355╬/.╬r200000/210000)╬/0.5╬r = 0.794");
}

TEST(SteelEpsilon, TextOfAHighStrengthWithoutTheGradeRatio) {
    // 235/f_y is not above 0.1: only the modulus ratio stands in the brackets.
    double eps = 0;
    EXPECT_EQ(Epsilon_Text(2500, 200000, &eps), "\xBE = (200000/210000)╬/0.5╬r = 0.299");
    EXPECT_EQ(Epsilon_Text(2500, 210000, &eps), "\xBE = 0.307");
}

TEST(SteelEpsilon, NothingWrittenWithoutYieldStrength) {
    ZOZ_Para_State_Reset();
    Zoz_Capture cap;
    EXPECT_EQ(Steel_Epsilon(0, 210000, cap.file()), 0.0);
    EXPECT_EQ(cap.text(), "");
}

} // namespace
