// The rotation of the printout sketches and its exact quarter turns.

#include "sketch/sketch_rotation.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.141592653589793;

TEST(SketchRotation, QuarterTurnsUseTheDoubleValuesOfTheExactAngle) {
    struct Case {
        double angle, c, s;
    };
    // cos and sin of pi/2, pi and 3pi/2 as the double function values give them.
    const Case cases[] = {{1.5705, 6.123233995736766e-17, 1.0},
                          {kPi + 0.0009, -1.0, 1.2246467991473532e-16},
                          {3 * kPi / 2 - 0.0009, -1.8369701987210297e-16, -1.0},
                          {0.0009, 1.0, 0.0},
                          {2 * kPi - 0.0005, 1.0, 0.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.angle);
        double c = 0, s = 0;
        Sketch_Cos_Sin(k.angle, true, &c, &s);
        EXPECT_EQ(c, k.c);
        EXPECT_EQ(s, k.s);
    }
    double c = 0, s = 0;
    Sketch_Cos_Sin(0.3, true, &c, &s);
    EXPECT_DOUBLE_EQ(c, 0.955336489125606);
    EXPECT_DOUBLE_EQ(s, 0.29552020666133955);
}

TEST(SketchRotation, RotatePointsAlmostAQuarterTurn) {
    double x[1] = {1.0}, y[1] = {0.0};
    Sketch_Rotate_Points(0, 0, x, y, 1, 1.5705);
    EXPECT_EQ(x[0], 6.123233995736766e-17);
    EXPECT_EQ(y[0], -1.0);
}

TEST(SketchRotation, TinyAnglesAndEmptyListsChangeNothing) {
    double x[2] = {1.0, 2.0}, y[2] = {3.0, 4.0};
    Sketch_Rotate_Points(0, 0, x, y, 2, 0.0009);
    Sketch_Rotate_Points(0, 0, x, y, 0, 1.0);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(y[1], 4.0);
    double px = 5, py = 6;
    Rotate_Sketch_Point(&px, &py, 1, 1, -0.0009);
    EXPECT_EQ(px, 5.0);
    EXPECT_EQ(py, 6.0);
}

TEST(SketchRotation, TurnsCounterClockwiseOnTheYDownSheet) {
    // About (10, 20) by 30 degrees: dx = 4, dy = 0 goes to (4 cos, -4 sin).
    double x = 14, y = 20;
    Rotate_One_Point(&x, &y, 10, 20, kPi / 6);
    EXPECT_NEAR(x, 10 + 4 * 0.8660254037844387, 1e-12);
    EXPECT_NEAR(y, 20 - 2.0, 1e-12);
    // The 2pi case: only the n-point and single-point sketch rotations know it.
    double a = 3, b = 0;
    Rotate_One_Point(&a, &b, 0, 0, 2 * kPi);
    EXPECT_EQ(a, 3.0);
    EXPECT_NE(b, 0.0); // sin(2pi) as computed
    double e = 3, f = 0;
    Rotate_Sketch_Point(&e, &f, 0, 0, 2 * kPi);
    EXPECT_EQ(f, 0.0);
}

TEST(SketchRotation, FourAndSixPoints) {
    double x4[4] = {1, 0, -1, 0}, y4[4] = {0, 1, 0, -1};
    Rotate_Four_Points(x4, y4, 0, 0, kPi);
    EXPECT_EQ(x4[0], -1.0);
    EXPECT_NEAR(y4[1], -1.0, 1e-15);
    double x6[6] = {1, 1, 1, 1, 1, 1}, y6[6] = {0, 0, 0, 0, 0, 0};
    Rotate_Six_Points(x6, y6, 0, 0, 0.0004); // no early return: cos 1, sin 0
    EXPECT_EQ(x6[5], 1.0);
    EXPECT_EQ(y6[5], 0.0);
}

} // namespace
