#include "base/line_intersections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/alloc.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(LineIntersections, LinesInSlopeFormAndParallels) {
    struct Case {
        const char* name;
        double      x1, y1, x2, y2, x3, y3, x4, y4;
        int         result;
        double      px, py;
    };
    const Case kCases[] = {
        {"crossing", 0, 0, 2, 2, 0, 2, 2, 0, 0, 1, 1},
        {"first vertical", 1, -5, 1, 5, 0, 0, 2, 1, 0, 1, 0.5},
        {"second vertical", 0, 0, 2, 1, 1, -5, 1, 5, 0, 1, 0.5},
        {"both vertical", 1, 0, 1, 1, 2, 0, 2, 1, 1, 0, 0},
        {"slopes within 1e-5", 0, 0, 1, 1, 0, 1, 1, 2.000005, 1, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        double px = 9, py = 9;
        EXPECT_EQ(Intersect_Lines(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &px, &py),
                  c.result);
        EXPECT_NEAR(px, c.px, 1e-12);
        EXPECT_NEAR(py, c.py, 1e-12);
    }
}

TEST(LineIntersections, SegmentsMeetAtFiveDecimals) {
    double px = 0, py = 0;
    // 0.000004 lies within 0 at 5 decimals; 0.00001 does not.
    EXPECT_EQ(Segment_Intersection(-1, 0, 0, 0, 0.000004, -1, 0.000004, 1, &px, &py), 1);
    EXPECT_EQ(Segment_Intersection(-1, 0, 0, 0, 0.00001, -1, 0.00001, 1, &px, &py), 0);
    // Parallel segments: 0 and the point (0, 0).
    EXPECT_EQ(Segment_Intersection(0, 0, 1, 0, 0, 1, 1, 1, &px, &py), 0);
    EXPECT_EQ(px, 0.0);
    EXPECT_EQ(py, 0.0);
    // The ray reaches a segment far beyond the second point.
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, 500, -1, 500, 1, &px, &py), 1);
    EXPECT_NEAR(px, 500, 1e-9);
    EXPECT_EQ(Ray_Segment_Intersection(0, 0, 1, 0, -5, -1, -5, 1, &px, &py), 0);
}

TEST(LineIntersections, CrossPointCodes) {
    const double ax[2] = {0, 4}, ay[2] = {0, 0};
    struct Case {
        const char* name;
        double      bx[2], by[2];
        int         code;
    };
    const Case kCases[] = {
        {"crossing", {2, 2}, {-1, 1}, 1},
        {"overlapping collinear", {1, 6}, {0, 0}, 2},
        {"parallel apart", {0, 4}, {1, 1}, 0},
        {"off the segment", {6, 6}, {-1, 1}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        double px = 9, py = 9;
        EXPECT_EQ(Segment_Cross_Point(&px, &py, ax, ay, c.bx, c.by), c.code);
        if (c.code == 2) {
            EXPECT_EQ(px, 0.0);
            EXPECT_EQ(py, 0.0);
        }
    }
}

TEST(LineIntersections, ParallelOverlapBox) {
    double xlo = 0, ylo = 0, xhi = 0, yhi = 0;
    EXPECT_EQ(Parallel_Overlap_Box(0, 0, 4, 4, 6, 6, 2, 2, &xlo, &ylo, &xhi, &yhi), 1);
    EXPECT_EQ(xlo, 2.0);
    EXPECT_EQ(ylo, 2.0);
    EXPECT_EQ(xhi, 4.0);
    EXPECT_EQ(yhi, 4.0);
    EXPECT_EQ(Parallel_Overlap_Box(0, 0, 1, 1, 2, 2, 3, 3, &xlo, &ylo, &xhi, &yhi), 0);
    EXPECT_EQ(Parallel_Overlap_Box(0, 0, 1, 1, 0, 0, 1, 2, &xlo, &ylo, &xhi, &yhi), 0);
    // Horizontal: on one height only.
    EXPECT_EQ(Parallel_Overlap_Box(0, 1, 4, 1, 2, 1, 6, 1, &xlo, &ylo, &xhi, &yhi), 1);
    EXPECT_EQ(ylo, 1.0);
    EXPECT_EQ(yhi, 1.0);
    EXPECT_EQ(Parallel_Overlap_Box(0, 1, 4, 1, 2, 2, 6, 2, &xlo, &ylo, &xhi, &yhi), 0);
}

TEST(LineIntersections, LineAndSegmentWithTheUnitCircle) {
    double       ox[2], oy[2];
    const double lx[2] = {-5, 5}, ly[2] = {0, 0};
    ASSERT_EQ(Line_Circle_Intersection(0, 0, 1, lx, ly, ox, oy), 2);
    EXPECT_NEAR(ox[0], -1, 1e-12);
    EXPECT_NEAR(ox[1], 1, 1e-12);
    EXPECT_NEAR(oy[0], 0, 1e-12);
    const double rx[2] = {5, -5};
    ASSERT_EQ(Line_Circle_Intersection(0, 0, 1, rx, ly, ox, oy), 2);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    EXPECT_NEAR(ox[1], -1, 1e-12);
    // Tangent at distance r: one point in both slots; no secant points.
    const double ty[2] = {1, 1};
    ASSERT_EQ(Line_Circle_Intersection(0, 0, 1, lx, ty, ox, oy), 1);
    EXPECT_NEAR(ox[0], 0, 1e-12);
    EXPECT_NEAR(oy[1], 1, 1e-12);
    EXPECT_EQ(Segment_Circle_Points(0, 0, 1, lx, ty, ox, oy), 0);
    const double far_y[2] = {2, 2};
    EXPECT_EQ(Line_Circle_Intersection(0, 0, 1, lx, far_y, ox, oy), 0);
    // A segment from the centre outwards holds one of the two points.
    const double hx[2] = {0, 5};
    ASSERT_EQ(Segment_Circle_Points(0, 0, 1, hx, ly, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    // Without ends: a segment starting on its first circle point gives none.
    const double ex[2] = {-1, 5};
    EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, ex, ly, 1, ox, oy), 2);
    EXPECT_EQ(Segment_Circle_Intersection(0, 0, 1, ex, ly, 0, ox, oy), 0);
    // The ray through a short segment reaches the far side.
    const double sx[2] = {-5, -4};
    EXPECT_EQ(Segment_Circle_Points(0, 0, 1, sx, ly, ox, oy), 0);
    EXPECT_EQ(Ray_Circle_Intersection(0, 0, 1, sx, ly, ox, oy), 2);
}

TEST(LineIntersections, ZigzagCrossingACircleTwicePerSegmentKeepsEveryPoint) {
    // Six segments each passing through the circle of radius 5: 12 points,
    // twice the 7 points the arrays start with.
    std::vector<double> x, y;
    for (int i = 0; i < 7; ++i) {
        x.push_back(i % 2 ? 10 : -10);
        y.push_back(-3 + i);
    }
    double*   ox = nullptr;
    double*   oy = nullptr;
    const int n = Polyline_Circle_Points(7, x.data(), y.data(), 0, 0, 0, 5, &ox, &oy);
    ASSERT_EQ(n, 12);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(std::hypot(ox[i], oy[i]), 5.0, 1e-9) << i;
    Counted_Free_And_Null(&ox);
    Counted_Free_And_Null(&oy);
    // The fixed form stops after the segment that reached 10.
    double fx[11], fy[11];
    EXPECT_EQ(Polyline_Circle_Points_Fixed(7, x.data(), y.data(), 0, 0, 0, 5, fx, fy), 10);
    // No point: the arrays are released.
    ox = static_cast<double*>(Counted_Realloc(nullptr, 16, 0));
    oy = static_cast<double*>(Counted_Realloc(nullptr, 16, 0));
    EXPECT_EQ(Polyline_Circle_Points(7, x.data(), y.data(), 0, 100, 100, 1, &ox, &oy), 0);
    EXPECT_EQ(ox, nullptr);
    EXPECT_EQ(oy, nullptr);
}

TEST(LineIntersections, PolylineCutAndSegmentPoints) {
    const double sqx[4] = {0, 1, 1, 0}, sqy[4] = {0, 0, 1, 1};
    double*      ox = nullptr;
    double*      oy = nullptr;
    // The diagonal meets the closed square at (0,0), (1,1), (1,1); the closing
    // edge's (0,0) equals the first and is dropped.
    ASSERT_EQ(Polyline_Segment_Points(4, sqx, sqy, 1, 0, 0, 1, 1, &ox, &oy), 3);
    EXPECT_EQ(ox[0], 0.0);
    EXPECT_EQ(ox[1], 1.0);
    EXPECT_EQ(oy[2], 1.0);
    double fx[10], fy[10];
    EXPECT_EQ(Polyline_Segment_Points_Fixed(4, sqx, sqy, 1, 0, 0, 1, 1, fx, fy), 4);
    // A horizontal cut: (1, 0.5) and (0, 0.5).
    const double cx[2] = {-1, 2}, cy[2] = {0.5, 0.5};
    ASSERT_EQ(Polyline_Cut_Points(4, sqx, sqy, 1, cx, cy, &ox, &oy), 2);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    EXPECT_NEAR(ox[1], 0, 1e-12);
    EXPECT_EQ(Polyline_Cut_Points_Fixed(4, sqx, sqy, 1, cx, cy, fx, fy), 2);
    // Through a corner the two edges give the same point once.
    const double dx[2] = {-1, 2}, dy[2] = {-1, 2};
    EXPECT_EQ(Polyline_Cut_Points(4, sqx, sqy, 0, dx, dy, &ox, &oy), 2);
    // Two squares overlapping: the outline crossings, none twice in a row.
    const double bx[4] = {0.5, 1.5, 1.5, 0.5}, by[4] = {0.5, 0.5, 1.5, 1.5};
    EXPECT_EQ(Polyline_Polyline_Points(4, sqx, sqy, 1, 4, bx, by, 1, &ox, &oy), 2);
    Counted_Free_And_Null(&ox);
    Counted_Free_And_Null(&oy);
}

TEST(LineIntersections, PointAgainstCircle) {
    EXPECT_EQ(Point_Circle_Location(0, 0, 1, 1, 0), 2);
    EXPECT_EQ(Point_Circle_Location(0, 0, 1, 0.5, 0), 1);
    EXPECT_EQ(Point_Circle_Location(0, 0, 1, 1.1, 0), 0);
}

TEST(LineIntersections, CircleOverlapClosedForms) {
    struct Case {
        const char* name;
        double      r1, r2, d;
        int         result;
        double      area, width, chord;
    };
    const double kLens = 2 * kPi / 3 - std::sqrt(3.0) / 2; // two unit circles 1 apart
    const Case   kCases[] = {
          {"unit circles at distance 1", 1, 1, 1, 1, kLens, 1, std::sqrt(3.0)},
          {"small circle inside off the centre", 1, 10, 5, 1, kPi, 2, 2},
          {"concentric", 3, 2, 0, 1, 4 * kPi, 4, 4},
          {"touching from outside", 1, 2, 3, 1, 0, 0, 0},
          {"apart", 1, 1, 3, 0, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        double area = -1, width = -1, chord = -1;
        EXPECT_EQ(Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), c.result);
        EXPECT_NEAR(area, c.area, 1e-12);
        EXPECT_NEAR(width, c.width, 1e-12);
        EXPECT_NEAR(chord, c.chord, 1e-7);
        EXPECT_NEAR(Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, 1e-12);
    }
    // The segment area of a small circle whose centre lies beyond the chord,
    // against the textbook lens formula for r1 = 2, r2 = 1, d = 1.5.
    const double r1 = 2, r2 = 1, d = 1.5;
    const double lens =
        r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
        r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
        0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
    EXPECT_NEAR(Circle_Overlap_Area(r1, r2, d), lens, 1e-12);
}

TEST(LineIntersections, SelfIntersections) {
    const double ex[4] = {0, 1, 1, 0}, ey[4] = {0, 1, 0, 1}; // a figure eight
    EXPECT_EQ(Count_Self_Intersections(4, ex, ey, 1), 1);
    const double sx[4] = {0, 1, 1, 0}, sy[4] = {0, 0, 1, 1};
    EXPECT_EQ(Count_Self_Intersections(4, sx, sy, 1), 0);
    EXPECT_EQ(Count_Self_Intersections(2, sx, sy, 0), 0);
}

} // namespace
