#include "base/material_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

struct ScaleCase {
    double ext_x, ext_y, avail_x, avail_y;
    int    exact;
    double scale;
};

TEST(DrawingScale, FitsTheDrawingIntoItsSpace) {
    const ScaleCase cases[] = {
        {500, 200, 100, 100, 1, 0.2},          // r = 500, k = 500
        {500, 200, 100, 100, 0, 0.2},          // 500 is a multiple of 5
        {7, 3, 100, 100, 0, 10},               // k = 7 raised to 10
        {7, 3, 100, 100, 1, 100.0 / 7},        // exact
        {30.0005, 0, 100, 100, 1, 100.0 / 30}, // up to 0.001 above counts as 30
        {30.002, 0, 100, 100, 1, 100.0 / 31},
        {30.002, 0, 100, 100, 0, 100.0 / 35}, // k 31, series 35
        {3, 0, 100, 100, 0, 100.0 / 3},       // 2 to 5 stay
        {12, 0, 100, 100, 0, 100.0 / 15},
        {26, 0, 100, 100, 0, 100.0 / 30},
        {1, 900, 100, 0.999, 1, 100}, // 0.999 sets no limit
        {50, 1, 100, 1.0, 1, 1},      // y governs: r = 100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ext_x << " " << c.ext_y << " exact " << c.exact);
        EXPECT_NEAR(Choose_Drawing_Scale(c.ext_x, c.ext_y, c.avail_x, c.avail_y, c.exact), c.scale,
                    1e-12);
    }
}

TEST(DrawingScale, NegligibleExtentsNeverDivideByZero) {
    // r = 0.0005: k = trunc(0.9995) = 0, drawn at full size.
    EXPECT_EQ(Choose_Drawing_Scale(0.0005, 0, 100, 100, 1), 100.0);
    EXPECT_EQ(Choose_Drawing_Scale(0, 0, 100, 100, 1), 100.0);
    EXPECT_EQ(Choose_Drawing_Scale(5, 5, 0, 0, 1), 100.0); // no limit at all
    EXPECT_EQ(Choose_Drawing_Scale(0, 0, 100, 100, 0), 100.0);
}

struct StepCase {
    double v, step, rounded;
};

TEST(RoundToStep, FiveNinthsRoundUp) {
    const StepCase cases[] = {
        {0.45, 1, 1}, {0.44, 1, 0}, {-2.6, 0.5, -2.5}, {0, 1, 0},
        {2.3, 0, 2},  {2.45, 0, 3}, {1.2, 0.25, 1.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " by " << c.step);
        EXPECT_DOUBLE_EQ(Round_To_Step(c.v, c.step), c.rounded);
    }
}

TEST(SegmentYAtX, OrdinatesAndTheRangeMargin) {
    double y = -1;
    EXPECT_EQ(Segment_Y_At_X(0, 0, 10, 10, 5, &y), 1);
    EXPECT_EQ(y, 5.0);
    EXPECT_EQ(Segment_Y_At_X(0, 0, 10, 0, 10.00001, &y), 0); // no margin at ordinate 0
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(Segment_Y_At_X(0, 100, 10, 100, 10.00001, &y), 1); // 0.0001 x 100
    EXPECT_EQ(y, 100.0);
    EXPECT_EQ(Segment_Y_At_X2(3, 1, 3, 7, 3, &y), 1); // vertical, at its abscissa
    EXPECT_EQ(y, 4.0);
    EXPECT_EQ(Segment_Y_At_X(3, 1, 3, 7, 4, &y), 0); // vertical, elsewhere
    EXPECT_EQ(y, 0.0);
}

TEST(InterpolateBetweenSegments, ThreeStepsInRange) {
    // A: y = x on 0..10 at t = 0; B: y = 2x on 0..10 at t = 1.
    double x = 4, y = 0;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.25, &y, &x, 1), 1);
    EXPECT_DOUBLE_EQ(y, 5.0); // 4 + 0.25 (8 - 4)
    // The other way: x at y = 8 is 8 on A and 4 on B.
    y = 8;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &y, &x, 0), 1);
    EXPECT_DOUBLE_EQ(x, 6.0);
    // Outside A: nothing written.
    x = 12;
    y = -3;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 20, 0, 20, 0.5, &y, &x, 1), 0);
    EXPECT_EQ(y, -3.0);
}

TEST(SmallNumerics, SignsPowersDistancesAndSwap) {
    EXPECT_EQ(Sign_Tolerant(-2e-6), -1);
    EXPECT_EQ(Sign_Tolerant(5e-7), 0);
    EXPECT_EQ(Sign_Tolerant(3), 1);
    EXPECT_EQ(Square(-3), 9.0);
    EXPECT_EQ(Cube(-2), -8.0);
    EXPECT_EQ(Point_Distance(1, 1, 4, 5), 5.0);
    EXPECT_EQ(Point_Distance(1, 1, 1, 1), 0.0);
    double a = 1, b = 2;
    Swap_Pair(&a, &b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(QuadraticRoots, RealAndNone) {
    double x1 = -1, x2 = -1;
    EXPECT_EQ(Quadratic_Roots(-5, 6, &x1, &x2), 0); // (x - 2)(x - 3)
    EXPECT_DOUBLE_EQ(x1, 3.0);
    EXPECT_DOUBLE_EQ(x2, 2.0);
    EXPECT_EQ(Quadratic_Roots(0, 1, &x1, &x2), 1);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 0.0);
}

TEST(SimpsonIntegral, ExactForCubics) {
    const double sq[] = {0, 1, 4};
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 3, sq), 8.0 / 3); // x^2 over [0, 2]
    // x^3 at 0, 0.5, ..., 2: 4; with one sample more the last is not used.
    const double cube[] = {0, 0.125, 1, 3.375, 8, 99};
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 5, cube), 4.0);
    EXPECT_DOUBLE_EQ(Simpson_Integral(0, 2, 6, cube), 4.0); // m = 4: 99 is not used
    const double seven[] = {7};
    EXPECT_EQ(Simpson_Integral(0, 2, 1, seven), 7.0); // one sample: itself
    EXPECT_EQ(Simpson_Integral(0, 2, 2, sq), 0.5);    // two: their mean
    EXPECT_EQ(Simpson_Integral(1, 1, 3, sq), 0.0);
    EXPECT_EQ(Simpson_Integral(0, 1, 0, sq), 0.0);
}

TEST(PointInPolygon, InsideOnTheBoundaryAndOutside) {
    const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
    EXPECT_EQ(Point_In_Polygon(4, x, y, 5, 5), 1);
    EXPECT_EQ(Point_In_Polygon(4, x, y, 10, 5), 1); // on an edge
    EXPECT_EQ(Point_In_Polygon(4, x, y, 15, 5), 0);
    EXPECT_EQ(Point_In_Polygon(4, x, y, 5, 0.005), 1);   // on the bottom edge, within 0.01
    EXPECT_EQ(Point_In_Polygon(4, x, y, 10.005, 10), 1); // on a vertex
    EXPECT_EQ(Point_In_Polygon(4, x, y, -1, 5), 0);
    EXPECT_EQ(Point_In_Polygon(0, x, y, 5, 5), 0);
    // The tolerance widens the vertex and horizontal-edge tests, not the crossing count.
    EXPECT_EQ(Point_In_Polygon_Tol(4, x, y, 10.3, 10.2, 0.5), 1);
    EXPECT_EQ(Point_In_Polygon(4, x, y, 10.3, 10.2), 0);
    EXPECT_EQ(Point_In_Polygon_Tol(4, x, y, 10.3, 5, 0.5), 0);
    // A concave outline: the notch is outside.
    const double cx[] = {0, 10, 10, 5, 0}, cy[] = {0, 0, 10, 3, 10};
    EXPECT_EQ(Point_In_Polygon(5, cx, cy, 5, 6), 0);
    EXPECT_EQ(Point_In_Polygon(5, cx, cy, 2, 2), 1);
}

TEST(PointOnLineAndSegment, WithTheirTolerances) {
    EXPECT_EQ(Point_On_Line_Tol(0, 0, 10, 5, 20, 10.0005, 0.1), 1);
    EXPECT_EQ(Point_On_Line_Tol(0, 0, 10, 5, 20, 10.1, 0.1), 0);
    EXPECT_EQ(Point_On_Line_Tol(0, 2, 10, 2, 50, 2.05, 0.1), 1);  // horizontal
    EXPECT_EQ(Point_On_Line_Tol(3, 0, 3, 9, 3.05, -40, 0.1), 1);  // vertical
    EXPECT_EQ(Point_On_Line_Tol(3, 0, 3.05, 0.05, 3, 0, 0.1), 0); // no line

    EXPECT_EQ(Point_Inside_Segment(0, 0, 10, 0, 5, 0.0001, 0.001), 1);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 10, 0, 0.0005, 0, 0.001), 0); // at the start
    EXPECT_EQ(Point_Inside_Segment(0, 0, 10, 0, 9.9995, 0, 0.001), 0); // at the end
    EXPECT_EQ(Point_Inside_Segment(0, 0, 10, 0, 11, 0, 0.001), 0);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 0, 10, 0, 4, 0.001), 1);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 4, 4, 2, 2, 0.001), 1);
    EXPECT_EQ(Point_Inside_Segment(0, 0, 4, 4, 2, 2.1, 0.001), 0);
}

TEST(PolygonProperties, CentroidAreaPerimeter) {
    const double x[] = {0, 4, 4, 0}, y[] = {0, 0, 2, 2};
    double       cx, cy, a, p;
    Polygon_Properties(4, x, y, &cx, &cy, &a, &p);
    EXPECT_DOUBLE_EQ(cx, 2);
    EXPECT_DOUBLE_EQ(cy, 1);
    EXPECT_DOUBLE_EQ(a, 8);
    EXPECT_DOUBLE_EQ(p, 12);
    // Clockwise: the same centroid and a positive area.
    const double rx[] = {0, 0, 3}, ry[] = {0, 3, 0};
    Polygon_Properties(3, rx, ry, &cx, &cy, &a, nullptr);
    EXPECT_DOUBLE_EQ(cx, 1);
    EXPECT_DOUBLE_EQ(cy, 1);
    EXPECT_DOUBLE_EQ(a, 4.5);
    Polygon_Properties(0, x, y, &cx, &cy, &a, &p);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(cx, 0.0);
}

TEST(OffsetPolygonOutline, RectangleMovesByDInBothCoordinates) {
    double x[] = {0, 4, 4, 0}, y[] = {0, 0, 2, 2};
    EXPECT_EQ(Offset_Polygon_Outline(4, x, y, 1), 0);
    const double ex[] = {-1, 5, 5, -1}, ey[] = {-1, -1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(x[i], ex[i]);
        EXPECT_DOUBLE_EQ(y[i], ey[i]);
    }
    // Given clockwise, a positive d moves outward as well; a negative one inward.
    double cx[] = {0, 0, 4, 4}, cy[] = {0, 2, 2, 0};
    EXPECT_EQ(Offset_Polygon_Outline(4, cx, cy, 0.5), 0);
    EXPECT_DOUBLE_EQ(cx[0], -0.5);
    EXPECT_DOUBLE_EQ(cy[0], -0.5);
    EXPECT_DOUBLE_EQ(cx[2], 4.5);
    EXPECT_DOUBLE_EQ(cy[2], 2.5);
    EXPECT_EQ(Offset_Polygon_Outline(4, cx, cy, -1), 0);
    EXPECT_DOUBLE_EQ(cx[0], 0.5);
    EXPECT_DOUBLE_EQ(cy[2], 1.5);
}

TEST(OffsetPolygonOutline, RunsOfEqualPointsMoveTogether) {
    double x[] = {0, 4, 4, 4, 0}, y[] = {0, 0, 0, 2, 2};
    EXPECT_EQ(Offset_Polygon_Outline(5, x, y, 1), 0);
    EXPECT_DOUBLE_EQ(x[1], 5);
    EXPECT_DOUBLE_EQ(y[1], -1);
    EXPECT_DOUBLE_EQ(x[2], 5);
    EXPECT_DOUBLE_EQ(y[2], -1);
    EXPECT_DOUBLE_EQ(x[3], 5);
    EXPECT_DOUBLE_EQ(y[3], 3);
}

TEST(OffsetPolygonOutline, DegenerateOutlinesStayUnchanged) {
    double x[] = {0, 1, 2}, y[] = {0, 1, 2}; // zero area
    EXPECT_EQ(Offset_Polygon_Outline(3, x, y, 1), 1);
    EXPECT_EQ(x[1], 1.0);
    EXPECT_EQ(Offset_Polygon_Outline(0, x, y, 1), 0);
}

TEST(LineIntersection, PointOrParallel) {
    double px, py;
    EXPECT_EQ(Line_Intersection(0, 0, 1, 1, 0, 1, 1, 0, &px, &py), 0);
    EXPECT_DOUBLE_EQ(px, 0.5);
    EXPECT_DOUBLE_EQ(py, 0.5);
    EXPECT_EQ(Line_Intersection(0, 0, 10, 0, 5, -2, 5, 7, &px, &py), 0); // beyond the segments
    EXPECT_DOUBLE_EQ(px, 5);
    EXPECT_DOUBLE_EQ(py, 0);
    EXPECT_EQ(Line_Intersection(0, 0, 1, 1, 0, 1, 1, 2, &px, &py), 1);
    EXPECT_EQ(px, 0.0);
    EXPECT_EQ(py, 0.0);
}

TEST(SegmentCrossingPoint, OnBothOffOneParallel) {
    double px = 9, py = 9;
    EXPECT_EQ(Segment_Crossing_Point(0, 0, 2, 2, 0, 2, 2, 0, &px, &py), 0);
    EXPECT_DOUBLE_EQ(px, 1);
    EXPECT_DOUBLE_EQ(py, 1);
    EXPECT_EQ(Segment_Crossing_Point(0, 0, 1, 1, 3, 0, 3, 5, &px, &py), -1); // off the first
    EXPECT_EQ(px, 0.0);
    EXPECT_EQ(Segment_Crossing_Point(2, -1, 2, 3, 0, 0, 4, 0, &px, &py), 0); // first vertical
    EXPECT_DOUBLE_EQ(px, 2);
    EXPECT_DOUBLE_EQ(py, 0);
    EXPECT_EQ(Segment_Crossing_Point(0, 1, 4, 1, 3, 0, 3, 0.5, &px, &py), -1); // second too short
    EXPECT_EQ(Segment_Crossing_Point(0, 0, 4, 0, 4, 0, 4, 3, &px, &py), 0);    // at the ends
    EXPECT_DOUBLE_EQ(px, 4);
    EXPECT_EQ(Segment_Crossing_Point(0, 0, 1, 0, 0, 1, 1, 1, &px, &py), 1); // parallel
    EXPECT_EQ(Segment_Crossing_Point(0, 0, 0, 1, 0.0000001, 0, 0, 3, &px, &py), 1);
}

TEST(PointSegmentDistance, PerpendicularOrToTheNearerEnd) {
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 10, 0, 4, 3), 3);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 10, 0, 13, 4), 5);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 10, 0, -3, -4), 5);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(0, 0, 0, 8, -2, 5), 2);
    EXPECT_DOUBLE_EQ(Point_Segment_Distance(1, 1, 1, 1, 4, 5), 5);
}

TEST(CircleIntersection, SidesTouchAndMiss) {
    double px, py;
    EXPECT_EQ(Circle_Intersection(0, 0, 1, 1, 0, 1, 0, &px, &py), 0);
    EXPECT_NEAR(px, 0.5, 1e-12);
    EXPECT_NEAR(py, -std::sqrt(0.75), 1e-12); // to the right of (0,0) -> (1,0)
    EXPECT_EQ(Circle_Intersection(0, 0, 1, 1, 0, 1, 1, &px, &py), 0);
    EXPECT_NEAR(py, std::sqrt(0.75), 1e-12);
    EXPECT_EQ(Circle_Intersection(0, 0, 1, 2, 0, 1, 0, &px, &py), 0); // touching
    EXPECT_NEAR(px, 1, 1e-12);
    EXPECT_NEAR(py, 0, 1e-12);
    EXPECT_EQ(Circle_Intersection(0, 0, 1, 3, 0, 1, 0, &px, &py), 1);
    EXPECT_EQ(px, 1.5); // left at half the centre distance
    EXPECT_EQ(Circle_Intersection(2, 2, 1, 2, 2, 3, 0, &px, &py), 1); // concentric
    EXPECT_EQ(Circle_Intersection(0, 0, 5, 6, 0, 5, 1, nullptr, nullptr), 0);
}

TEST(IntersectPolygons, ContainedOverlappingAndApart) {
    const double ax[] = {0, 10, 10, 0}, ay[] = {0, 0, 10, 10};
    const double bx[] = {2, 4, 4, 2}, by[] = {2, 2, 4, 4};
    double       ox[20], oy[20];
    int          n = -1;
    Intersect_Polygons(ax, ay, 4, bx, by, 4, ox, oy, &n, 20); // B inside A
    ASSERT_EQ(n, 4);
    double cx, cy, area;
    Polygon_Properties(n, ox, oy, &cx, &cy, &area, nullptr);
    EXPECT_DOUBLE_EQ(area, 4);
    EXPECT_DOUBLE_EQ(cx, 3);

    // Two squares overlapping in the square (5, 5) - (10, 10).
    const double qx[] = {5, 15, 15, 5}, qy[] = {5, 5, 15, 15};
    Intersect_Polygons(ax, ay, 4, qx, qy, 4, ox, oy, &n, 20);
    ASSERT_EQ(n, 4);
    Polygon_Properties(n, ox, oy, &cx, &cy, &area, nullptr);
    EXPECT_NEAR(area, 25, 1e-9);
    EXPECT_NEAR(cx, 7.5, 1e-9);
    EXPECT_NEAR(cy, 7.5, 1e-9);

    const double fx[] = {20, 30, 30, 20}, fy[] = {0, 0, 10, 10};
    Intersect_Polygons(ax, ay, 4, fx, fy, 4, ox, oy, &n, 20);
    EXPECT_EQ(n, 0);
    // Never more than the room given.
    Intersect_Polygons(ax, ay, 4, bx, by, 4, ox, oy, &n, 3);
    EXPECT_EQ(n, 3);
}

TEST(SegmentsCross, EndsCountStartsDoNot) {
    EXPECT_EQ(Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 0, 2, 2, 0), 1); // ends on the second
    EXPECT_EQ(Segments_Cross(1, 1, 0, 0, 0, 2, 2, 0), 0); // starts there
    EXPECT_EQ(Segments_Cross(0, 0, 1, 0, 1, 0, 1, 1), 0); // boxes only touch
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 2, 2, 3, 0), 0); // apart
}

} // namespace
