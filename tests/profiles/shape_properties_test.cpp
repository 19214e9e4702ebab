#include "profiles/shape_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
}

TEST(ShapeProperties, SquareTorsionConstantFromTheSeries) {
    // I_T = 0.1406 a⁴ for a square (Saint-Venant), W_T = 0.208 a³.
    double       I_T = 0;
    const double W_T = Rectangle_Torsion(10, 10, &I_T);
    EXPECT_NEAR(I_T / 1e4, 0.1406, 0.0001);
    EXPECT_NEAR(W_T / 1e3, 0.208, 0.001);
}

TEST(ShapeProperties, NarrowRectangleTendsToOneThird) {
    double I_T = 0;
    Rectangle_Torsion(1, 100, &I_T);
    // (1/3) t³ L (1 - 0.630 t / L)
    EXPECT_NEAR(I_T, 100.0 / 3 * (1 - 0.630 / 100), 0.01);
    EXPECT_EQ(Rectangle_Torsion(0, 5, &I_T), 0.0);
    EXPECT_EQ(I_T, 0.0);
}

TEST(ShapeProperties, HollowRectangleTorsionIsBredts) {
    const float      d[4] = {200, 100, 8, 10}; // h, b, t_w (sides), t_f (top and bottom)
    Shape_Properties s;
    ASSERT_EQ(Profile_Shape_Properties(4, d, kShape_Values | kShape_Torsion, &s), 1);
    EXPECT_EQ(s.status, kShape_Values | kShape_Torsion);
    // I_T = 4 A_m² / sum(s/t), A_m = (h - t_f)(b - t_w)
    const double A_m = (200 - 10) * (100 - 8.0);
    const double ds_t = 2 * (100 - 8.0) / 10 + 2 * (200 - 10.0) / 8;
    EXPECT_NEAR(s.I_T, 4 * A_m * A_m / ds_t, 1e-6 * s.I_T);
    EXPECT_NEAR(s.A, 200 * 100 - 180 * 84.0, 1e-9);
    EXPECT_NEAR(s.I_1, (100 * std::pow(200.0, 3) - 84 * std::pow(180.0, 3)) / 12, 1e-3);
    EXPECT_NEAR(s.W_1_pos, s.I_1 / 100, 1e-6);
    EXPECT_NEAR(s.W_1_neg, -s.I_1 / 100, 1e-6);
}

TEST(ShapeProperties, TubeTorsionConstant) {
    const float      d[4] = {100, 0, 5, 0};
    Shape_Properties s;
    ASSERT_EQ(Profile_Shape_Properties(7, d, kShape_Values | kShape_Torsion, &s), 1);
    const double r_o = 50, r_i = 45;
    EXPECT_NEAR(s.I_T, kPi * (std::pow(r_o, 4) - std::pow(r_i, 4)) / 2, 1e-6);
    EXPECT_NEAR(s.I_1, kPi * (std::pow(r_o, 4) - std::pow(r_i, 4)) / 4, 1e-6);
    EXPECT_NEAR(s.W_1_pos, s.I_1 / 50, 1e-9);
}

TEST(ShapeProperties, ISectionByItsPlates) {
    const float      d[4] = {300, 150, 7, 10};
    Shape_Properties s;
    ASSERT_EQ(Profile_Shape_Properties(1, d, kShape_Values, &s), 1);
    EXPECT_EQ(s.status, kShape_Values);
    EXPECT_EQ(s.I_T, 0.0); // not asked for
    EXPECT_NEAR(s.A, 2 * 150 * 10 + 280 * 7.0, 1e-9);
    EXPECT_NEAR(s.I_1, (150 * std::pow(300.0, 3) - 143 * std::pow(280.0, 3)) / 12, 1e-3);
    EXPECT_NEAR(s.I_2, 2 * 10 * std::pow(150.0, 3) / 12 + 280 * std::pow(7.0, 3) / 12, 1e-6);
    EXPECT_NEAR(s.W_2_pos, s.I_2 / 75, 1e-9);
    EXPECT_NEAR(s.z_s, 0.0, 1e-12);
}

TEST(ShapeProperties, UnequalFlangesMoveTheCentroid) {
    // h, t_o, t_u, t_w, b_o, b_u
    const float      d[6] = {400, 20, 10, 10, 300, 100};
    Shape_Properties s;
    ASSERT_EQ(Profile_Shape_Properties(13, d, kShape_Values, &s), 1);
    const double A_o = 6000, A_u = 1000, A_w = 3700;
    const double z_s = (A_o * -190 + A_u * 195 + A_w * 5) / (A_o + A_u + A_w);
    EXPECT_NEAR(s.z_s, z_s, 1e-9);
    EXPECT_LT(s.z_s, 0); // towards the heavy top flange
    EXPECT_NEAR(s.W_1_pos, s.I_1 / (200 - z_s), 1e-6);
}

// Angle and Z turn onto the principal axes as the thin-walled solver does:
// eta = y cos a + z sin a with 2a = atan2(-2 I_yz, I_y - I_z), I_1 = I_eta the
// greater moment, all by hand from the plates (z downwards):
// - angle 150 x 75 x 10 (web upright on the right, flange along the bottom):
//   A = 2150, centroid 16.34 and 53.84 from the heel, I_y = 504.0e4,
//   I_z = 87.91e4, I_yz = -119.04e4 mm⁴: a = 0.2599, I_1 = 535.65e4;
// - Z 200 x 100 x 8 x 12 (b from tip to tip, each flange 54 wide from the
//   web's far face to its tip, centred 23 from the web): I_y = 1510.15e4,
//   I_z = 2 (12 54³/12 + 648 x 23²) + 176 x 8³/12 = 100.80e4,
//   I_yz = -2 x 648 x 23 x 94 = -280.20e4 mm⁴: a = 0.1892, I_1 = 1563.82e4.
TEST(ShapeProperties, AngleAndZTurnOntoThePrincipalAxes) {
    struct Case {
        const char* what;
        int         type;
        float       d[4];
        double      I_y, I_z, I_yz, alpha;
    };
    const Case cases[] = {
        {"angle", 5, {150, 75, 10, 10}, 504.001e4, 87.907e4, -119.041e4, 0.2599},
        {"Z", 6, {200, 100, 8, 12}, 1510.15e4, 100.80e4, -280.20e4, 0.1892},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shape_Properties s;
        ASSERT_EQ(Profile_Shape_Properties(c.type, c.d, kShape_Values, &s), 1);
        const double a = std::atan2(-2 * c.I_yz, c.I_y - c.I_z) / 2;
        ASSERT_NEAR(a, c.alpha, 1e-4);
        EXPECT_NEAR(s.alpha, a, 1e-4);
        const double r = std::hypot((c.I_y - c.I_z) / 2, c.I_yz);
        EXPECT_NEAR(s.I_1, (c.I_y + c.I_z) / 2 + r, 1e-4 * s.I_1);
        EXPECT_NEAR(s.I_2, (c.I_y + c.I_z) / 2 - r, 1e-4 * s.I_1);
    }
    // Equal legs: both principal axes lie at 45 degrees; eta is the major one.
    const float      equal[4] = {100, 100, 10, 10};
    Shape_Properties s;
    ASSERT_EQ(Profile_Shape_Properties(5, equal, kShape_Values, &s), 1);
    EXPECT_NEAR(std::fabs(s.alpha), kPi / 4, 1e-12);
    EXPECT_GT(s.I_1, s.I_2);
}

TEST(ShapeProperties, UnknownTypesAndMissingDimensions) {
    const float      d[4] = {300, 150, 7, 10};
    Shape_Properties s;
    s.A = 5;
    EXPECT_EQ(Profile_Shape_Properties(9, d, kShape_Values, &s), 0);
    EXPECT_EQ(s.A, 0.0);
    const float bad[4] = {300, 0, 7, 10};
    EXPECT_EQ(Profile_Shape_Properties(1, bad, kShape_Values, &s), 0);
    EXPECT_EQ(Profile_Shape_Properties(1, d, kShape_Values, nullptr), 0);
}

TEST(ShapeProperties, SimpleCircleShearAreas) {
    double      v[17];
    const float solid[2] = {20, 0};
    EXPECT_EQ(Simple_Shape_Properties(4, solid, v, 17), 0);
    EXPECT_NEAR(v[SIMPLE_A], kPi * 100, 1e-9);
    EXPECT_NEAR(v[SIMPLE_A_VZ], 0.75 * v[SIMPLE_A], 1e-9);
    EXPECT_NEAR(v[SIMPLE_I_T], 2 * v[SIMPLE_I_Y], 1e-9);
    const float ring[2] = {20, 10};
    Simple_Shape_Properties(4, ring, v, 17);
    EXPECT_NEAR(v[SIMPLE_A_VY], 0.5 * v[SIMPLE_A], 1e-9);
    EXPECT_NEAR(v[SIMPLE_I_Y], kPi / 4 * (1e4 - 625), 1e-9);
}

TEST(ShapeProperties, SimpleRectangleAndTheCountOfValues) {
    double      v[20];
    const float d[2] = {10, 30}; // width, height
    for (double& x : v) x = -1;
    Simple_Shape_Properties(1, d, v, 20);
    EXPECT_NEAR(v[SIMPLE_A], 300, 1e-12);
    EXPECT_NEAR(v[SIMPLE_I_Y], 10 * 27000.0 / 12, 1e-9);
    EXPECT_NEAR(v[SIMPLE_W_Y_LOWER], 10 * 900.0 / 6, 1e-9); // b h² / 6
    EXPECT_NEAR(v[SIMPLE_W_Y_UPPER], -10 * 900.0 / 6, 1e-9);
    EXPECT_NEAR(v[SIMPLE_Z_TOP], -15, 1e-12);
    EXPECT_NEAR(v[SIMPLE_HEIGHT], 30, 1e-12);
    EXPECT_EQ(v[18], 0.0); // beyond the 17 values
    double few[3] = {-1, -1, -1};
    Simple_Shape_Properties(1, d, few, 2);
    EXPECT_EQ(few[2], -1.0); // only the places asked for
}

TEST(ShapeProperties, GivenValuesInMetreUnits) {
    float d[13] = {};
    d[0] = 0.01f; // A, m²
    d[1] = 1e-4f; // I_y, m⁴
    d[4] = 0.2f;  // width, m
    d[5] = 0.3f;  // height, m
    d[9] = 5e-4f; // lower modulus, m³
    double v[17];
    Simple_Shape_Properties(99, d, v, 17);
    EXPECT_NEAR(v[SIMPLE_A], 100, 1e-3);
    EXPECT_NEAR(v[SIMPLE_I_Y], 1e4, 1e-1);
    EXPECT_NEAR(v[SIMPLE_W_Y_LOWER], 500, 1e-1);         // the given modulus, cm³
    EXPECT_NEAR(v[SIMPLE_W_Y_UPPER], -1e4 / 15.0, 1e-1); // half the height
}
