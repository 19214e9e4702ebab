#include "base/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

TEST(PlaneGeometry, VerticalRuleUsesTheCosinesOfPiHalfAndThreePiHalf) {
    double s = 0, c = 0;
    Line_Direction(1, 0, 1.000009, 5, &s, &c); // |dx| < 1e-5: vertical, going up
    EXPECT_EQ(s, 1.0);
    EXPECT_EQ(c, std::cos(kPi / 2));
    EXPECT_EQ(c, 6.123233995736766e-17);
    Line_Direction(1, 5, 1, 0, &s, &c); // going down
    EXPECT_EQ(s, -1.0);
    EXPECT_EQ(c, std::cos(3 * kPi / 2));
    Line_Direction(2, 2, 2, 2, &s, &c); // zero length counts as going down
    EXPECT_EQ(s, -1.0);
    EXPECT_EQ(c, -1.8369701987210297e-16);
    // Not vertical: the angle of the line, plus pi to the left.
    Line_Direction(0, 0, -1, -1, &s, &c);
    EXPECT_NEAR(s, -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(c, -std::sqrt(0.5), 1e-15);
}

struct AngleCase {
    double x1, y1, x2, y2;
    double line, vector;
};

TEST(PlaneGeometry, DirectionAnglesInBothConventions) {
    const AngleCase cases[] = {
        {0, 0, 1, -1, -kPi / 4, 7 * kPi / 4},    // down and right
        {0, 0, 0, 3, kPi / 2, kPi / 2},          // vertical up
        {0, 3, 0, 0, 3 * kPi / 2, 3 * kPi / 2},  // vertical down
        {4, 4, 4, 4, 3 * kPi / 2, 3 * kPi / 2},  // zero length
        {0, 0, -1, 1, 3 * kPi / 4, 3 * kPi / 4}, // up and left
        {0, 0, -1, 0.000001, kPi, kPi},          // snapped to the axis
        {0, 0, 2, 0, 0, 0},                      // along +x
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x2 << ", " << c.y2);
        // The line angle is not snapped: pi - 1e-6 for the fifth case.
        EXPECT_NEAR(Line_Direction_Angle(c.x1, c.y1, c.x2, c.y2), c.line, 2e-6);
        EXPECT_NEAR(Vector_Direction_Angle(c.x1, c.y1, c.x2, c.y2), c.vector, 1e-12);
    }
}

TEST(PlaneGeometry, AngleBetweenLines) {
    EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, 1), kPi / 2, 1e-12);
    EXPECT_NEAR(Angle_Between_Lines(0, 0, 1, 0, 0, 0, -1, 0), kPi, 1e-12);
    // Parallel lines whose cosine rounds past 1 still give 0, not NaN.
    EXPECT_EQ(Angle_Between_Lines(0, 0, 0.7, 0.1, 0, 0, 2.1, 0.3), 0.0); // c = 1 + 2e-16
}

struct MeanCase {
    double a, b, mean;
};

TEST(PlaneGeometry, MeanAngleBisectsTheSmallerArc) {
    const MeanCase cases[] = {
        {10, 350, 0},   // mean 180 minus 180
        {-90, 90, 180}, // -90 becomes 270, mean 180
        {30, 60, 45},   {350, 20, 5}, {-30, -10, 340},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        EXPECT_NEAR(Mean_Angle_Deg(c.a, c.b), c.mean, 1e-12);
        EXPECT_NEAR(Mean_Angle_Rad(c.a * kPi / 180, c.b * kPi / 180), c.mean * kPi / 180, 1e-12);
    }
}

TEST(PlaneGeometry, NormalizeAngleRaisesNegativesOnly) {
    EXPECT_NEAR(Normalize_Angle(-kPi / 2), 3 * kPi / 2, 1e-15);
    EXPECT_EQ(Normalize_Angle(-0.00004), -0.00004); // 0 at 4 decimals
    EXPECT_EQ(Normalize_Angle(7.0), 7.0);           // above 2pi stays
}

TEST(PlaneGeometry, RotateAndUnrotateAreInverse) {
    const std::vector<double> x0 = {0, 3.5, -2, 10, 7.25};
    const std::vector<double> y0 = {0, 1, -4, 2.5, -8};
    std::vector<double>       x = x0, y = y0;
    Rotate_Point_Arrays(x.data(), y.data(), 5, 1.5, -2, 0.7, 0.25);
    EXPECT_GT(std::fabs(x[1] - x0[1]), 0.1);
    Unrotate_Point_Arrays(x.data(), y.data(), 5, 1.5, -2, 0.7, 0.25);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(x[i], x0[i], 1e-12);
        EXPECT_NEAR(y[i], y0[i], 1e-12);
    }
}

TEST(PlaneGeometry, RotateIntoTheTurnedFrame) {
    // A quarter turn about (1, 1) with scale 2: (2, 1) lies on the frame's -y axis.
    double x[] = {2, 1}, y[] = {1, 3};
    Rotate_Point_Arrays(x, y, 2, 1, 1, kPi / 2, 2);
    EXPECT_NEAR(x[0], 0, 1e-12);
    EXPECT_NEAR(y[0], -2, 1e-12);
    EXPECT_NEAR(x[1], 4, 1e-12);
    EXPECT_NEAR(y[1], 0, 1e-12);
}

TEST(PlaneGeometry, RotateToIntegersRoundsHalfAwayFromZero) {
    double x[] = {2.5, -2.5, 1.49}, y[] = {-2.5, 0.5, -1.5};
    int    ix[3], iy[3];
    Rotate_Point_Arrays_Int(x, y, 3, 0, 0, 0, 1, ix, iy);
    EXPECT_EQ(ix[0], 3);
    EXPECT_EQ(ix[1], -3);
    EXPECT_EQ(ix[2], 1);
    EXPECT_EQ(iy[0], -3);
    EXPECT_EQ(iy[1], 1);
    EXPECT_EQ(iy[2], -2);
}

TEST(PlaneGeometry, OrientPolygonReversesWhenNeeded) {
    double x[] = {0, 0, 1, 1}, y[] = {0, 1, 1, 0}; // clockwise square
    Make_Counter_Clockwise(4, x, y);
    const double ex[] = {1, 1, 0, 0}, ey[] = {0, 1, 1, 0}; // old last point first
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    Make_Counter_Clockwise(4, x, y); // already so
    EXPECT_EQ(x[0], 1.0);
    Make_Clockwise(4, x, y);
    EXPECT_EQ(x[0], 0.0);
    EXPECT_EQ(y[1], 1.0);
    // Zero area: never reversed.
    double lx[] = {0, 1, 2}, ly[] = {0, 1, 2};
    Orient_Polygon(3, lx, ly, 0);
    Orient_Polygon(3, lx, ly, 1);
    EXPECT_EQ(lx[0], 0.0);
}

TEST(PlaneGeometry, FlipPolygonMirrorsAndKeepsCounterClockwise) {
    const double x[] = {0, 2, 2, 0}, y[] = {0, 0, 1, 1}; // counter-clockwise
    double       ox[4], oy[4];
    Flip_Polygon_Y(4, x, y, 10, ox, oy);
    // Mirrored it would run clockwise, so it comes back reversed: (0, 9) first.
    EXPECT_EQ(ox[0], 0.0);
    EXPECT_EQ(oy[0], 9.0);
    EXPECT_EQ(ox[1], 2.0);
    EXPECT_EQ(oy[1], 9.0);
    EXPECT_EQ(oy[3], 10.0);
}

TEST(PlaneGeometry, PointsAlongLinesAndSegments) {
    double px = 0, py = 0;
    Point_Along_Line(1, 1, 4, 5, 10, 0, &px, &py); // direction (0.6, 0.8)
    EXPECT_NEAR(px, 7, 1e-12);
    EXPECT_NEAR(py, 9, 1e-12);
    Point_Along_Line(1, 1, 4, 5, -5, 1, &px, &py);
    EXPECT_NEAR(px, 1, 1e-12);
    EXPECT_NEAR(py, 1, 1e-12);

    EXPECT_EQ(Point_Along_Segment(0, 0, 10, 0, -2, &px, &py), 0); // 2 before the end
    EXPECT_NEAR(px, 8, 1e-12);
    EXPECT_NEAR(py, 0, 1e-12);
    EXPECT_EQ(Point_Along_Segment(0, 0, 10, 0, 11, &px, &py), 1); // beyond the end
    EXPECT_NEAR(px, 11, 1e-12);
    EXPECT_EQ(Point_Along_Segment(0, 0, 0, 10, 3, &px, &py), 0); // vertical
    EXPECT_NEAR(px, 0, 1e-12);
    EXPECT_NEAR(py, 3, 1e-12);
}

TEST(PlaneGeometry, PointOnLineAtDecimals) {
    EXPECT_EQ(Point_On_Line(0, 0, 2, 1, 4, 2.004, 2), 1);
    EXPECT_EQ(Point_On_Line(0, 0, 2, 1, 4, 2.006, 2), 0);
    EXPECT_EQ(Point_On_Line(3, 0, 3, 5, 3.0004, 17, 3), 1); // vertical line
    EXPECT_EQ(Point_On_Line(3, 0, 3, 5, 3.1, 1, 3), 0);
    EXPECT_EQ(Point_On_Line(3, 2, 3, 2, 99, 2, 3), 1); // identical points: y alone
}

TEST(PlaneGeometry, ShiftProjectAndDistance) {
    double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
    Shift_Segment(&x1, &y1, &x2, &y2, 2); // to the left of +x is +y
    EXPECT_NEAR(x1, 0, 1e-12);
    EXPECT_NEAR(y1, 2, 1e-12);
    EXPECT_NEAR(x2, 10, 1e-12);
    EXPECT_NEAR(y2, 2, 1e-12);

    double x[] = {2, -1}, y[] = {0, 5};
    Project_Points_On_Line(2, x, y, 0, 0, 1, 1);
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(y[0], 1, 1e-12);
    EXPECT_NEAR(x[1], 2, 1e-12);
    EXPECT_NEAR(y[1], 2, 1e-12);

    EXPECT_NEAR(Point_Line_Distance(0, 5, -3, 1, 7, 1), 4, 1e-12);
    EXPECT_NEAR(Point_Line_Distance(3, 4, 0, 0, 0, 9), 3, 1e-12);
    EXPECT_EQ(Mirror_Value(3, 5), 7.0);
}

TEST(PlaneGeometry, ExtentAndBoundingBox) {
    const double x[] = {0, 4, 4}, y[] = {0, 0, 3};
    EXPECT_NEAR(Extent_Along_Angle(3, x, y, 0), 4, 1e-12);
    EXPECT_NEAR(Extent_Along_Angle(3, x, y, kPi / 2), 3, 1e-12);
    EXPECT_EQ(Extent_Along_Angle(0, x, y, 0), 2e100);
    double a, b, c, d;
    EXPECT_EQ(Bounding_Box(3, x, y, &a, &b, &c, &d), 0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, 4.0);
    EXPECT_EQ(d, 3.0);
    Bounding_Box(0, x, y, &a, &b, &c, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(d, -1e100);
}

TEST(PlaneGeometry, SmallShapes) {
    double x[4], y[4];
    EXPECT_EQ(Equal_Area_Regular_Polygon(1, 0, 0, 4, x, y), 0);
    // A square with its corners on the axes: area 2 R^2 must be pi.
    const double R = x[0];
    EXPECT_NEAR(2 * R * R, kPi, 1e-12);
    EXPECT_NEAR(y[0], 0, 1e-12);
    EXPECT_NEAR(y[1], R, 1e-12);

    Rectangle_Corners(4, 2, 1, 1, x, y);
    const double ex[] = {-1, 3, 3, -1}, ey[] = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
}

TEST(PlaneGeometry, DropDuplicateVertices) {
    double x[] = {0, 0, 1, 1, 0}, y[] = {0, 0, 0, 1, 0};
    ASSERT_EQ(Drop_Duplicate_Vertices(5, x, y), 3);
    EXPECT_EQ(x[0], 0.0);
    EXPECT_EQ(y[0], 0.0);
    EXPECT_EQ(x[1], 1.0);
    EXPECT_EQ(y[1], 0.0);
    EXPECT_EQ(x[2], 1.0);
    EXPECT_EQ(y[2], 1.0);
    // Equal at 5 decimals, not beyond.
    double a[] = {0, 0.000004, 1}, b[] = {0, 0, 1};
    EXPECT_EQ(Drop_Duplicate_Vertices(3, a, b), 2);
    // Points all one keep that point.
    double p[] = {2, 2, 2}, q[] = {5, 5, 5};
    EXPECT_EQ(Drop_Duplicate_Vertices(3, p, q), 1);
    EXPECT_EQ(p[0], 2.0);
    EXPECT_EQ(q[0], 5.0);
}

TEST(PlaneGeometry, DropReflexVerticesInOnePass) {
    // An arrow-head outline: the notch (2, 1) turns right and goes.
    double x[] = {0, 4, 2, 4, 0, -1}, y[] = {0, 0, 1, 2, 2, 1};
    ASSERT_EQ(Drop_Reflex_Vertices(6, x, y), 5);
    const double ex[] = {0, 4, 4, 0, -1}, ey[] = {0, 0, 2, 2, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    // A straight run stays.
    double sx[] = {0, 1, 2, 2, 0}, sy[] = {0, 0, 0, 2, 2};
    EXPECT_EQ(Drop_Reflex_Vertices(5, sx, sy), 5);
}

} // namespace
