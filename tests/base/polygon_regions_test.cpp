#include "base/polygon_regions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/alloc.h"

namespace {

const double kSqx[4] = {0, 4, 4, 0}, kSqy[4] = {0, 0, 4, 4};

TEST(PolygonRegions, LocatePointAgainstASquare) {
    struct Case {
        const char* name;
        double      px, py;
        int         where;
    };
    const Case kCases[] = {
        {"inside, the ray through a corner", 2, 2, 1},
        {"outside", 5, 5, 0},
        {"on an edge", 4, 2, 2},
        {"on a corner", 0, 0, 2},
        {"inside off the diagonal", 1, 3, 1},
        {"left of it", -1, 2, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Locate_Point_In_Polygon(4, kSqx, kSqy, c.px, c.py), c.where);
    }
    EXPECT_EQ(Locate_Point_In_Polygon(0, kSqx, kSqy, 1, 1), -1);
    EXPECT_EQ(Locate_Point_In_Polygon(4, nullptr, kSqy, 1, 1), -1);
    EXPECT_EQ(Locate_Point_In_Polygon(2, kSqx, kSqy, 1, 1), 0);
}

TEST(PolygonRegions, OutlineLengthInside) {
    const double ix[4] = {1, 3, 3, 1}, iy[4] = {1, 1, 3, 3};
    EXPECT_NEAR(Polyline_Length_Inside(4, ix, iy, 4, kSqx, kSqy), 8, 1e-12);
    const double ox[4] = {10, 11, 11, 10}, oy[4] = {0, 0, 1, 1};
    EXPECT_NEAR(Polyline_Length_Inside(4, ox, oy, 4, kSqx, kSqy), 0, 1e-12);
    // A square half in: 2 + 2 + 2 of its sides lie inside (x from 2 to 4).
    const double hx[4] = {2, 6, 6, 2}, hy[4] = {1, 1, 3, 3};
    EXPECT_NEAR(Polyline_Length_Inside(4, hx, hy, 4, kSqx, kSqy), 6, 1e-12);
    // A polygon of two points holds no region.
    EXPECT_EQ(Polyline_Length_Inside(4, ix, iy, 2, kSqx, kSqy), 0.0);
}

TEST(PolygonRegions, SampledOverlap) {
    const double ux[4] = {0, 1, 1, 0}, uy[4] = {0, 0, 1, 1};
    double       area = 0, width = 0, height = 0;
    EXPECT_EQ(Polygon_Overlap_Sampled(4, ux, uy, 4, ux, uy, &area, &width, &height), 1);
    EXPECT_NEAR(area, 1, 1e-9);
    EXPECT_NEAR(width, 0.99, 1e-9);
    EXPECT_NEAR(height, 0.99, 1e-9);
    const double fx[4] = {3, 4, 4, 3};
    EXPECT_EQ(Polygon_Overlap_Sampled(4, ux, uy, 4, fx, uy, &area, &width, &height), 0);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(width, -2e100);
    EXPECT_EQ(height, -2e100);
    EXPECT_EQ(Polygon_Overlap_Area(4, ux, uy, 4, fx, uy), 0.0);
    // Degenerate boxes: a point, a line; no 0/0.
    struct Case {
        const char* name;
        double      x[3], y[3];
    };
    const Case kDegenerate[] = {{"a point", {1, 1, 1}, {1, 1, 1}},
                                {"a horizontal line", {0, 1, 2}, {1, 1, 1}}};
    for (const Case& c : kDegenerate) {
        SCOPED_TRACE(c.name);
        area = width = height = 7;
        EXPECT_EQ(Polygon_Overlap_Sampled(3, c.x, c.y, 3, c.x, c.y, &area, &width, &height), 0);
        EXPECT_EQ(area, 0.0);
        EXPECT_EQ(width, -2e100);
        EXPECT_EQ(height, -2e100);
    }
    // Two unit squares overlapping by a quarter: the area within one cell row.
    const double sx[4] = {0.5, 1.5, 1.5, 0.5}, sy[4] = {0.5, 0.5, 1.5, 1.5};
    EXPECT_NEAR(Polygon_Overlap_Area(4, ux, uy, 4, sx, sy), 0.25, 0.02);
}

TEST(PolygonRegions, ClipSquareByAVerticalLine) {
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    const double lx[2] = {1, 1}, ly[2] = {-10, 10};
    double*      ox = nullptr;
    double*      oy = nullptr;
    int          count = 0;
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, lx, ly, &count, &ox, &oy), 1);
    ASSERT_EQ(count, 4);
    const double kx[4] = {0, 1, 1, 0}, ky[4] = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ox[i], kx[i], 1e-12) << i;
        EXPECT_NEAR(oy[i], ky[i], 1e-12) << i;
    }
    // A line that misses keeps the side it leaves on its left.
    const double mx[2] = {5, 5};
    EXPECT_EQ(Clip_Polygon_By_Line(4, x, y, mx, ly, &count, &ox, &oy), 0);
    EXPECT_EQ(count, 4);
    Counted_Free_And_Null(&ox);
    Counted_Free_And_Null(&oy);
}

TEST(PolygonRegions, ClipCombKeepsMoreThanNPlusTwoPoints) {
    // A saw: base from (0,0) to (10,0), six teeth up to y 2 with valleys at
    // 0.5; cut at y 1, keeping the upper side: 6 tips and 12 cut points.
    std::vector<double> x = {0, 10}, y = {0, 0};
    for (int t = 5; t >= 0; --t) {
        x.push_back(2 * t);
        y.push_back(2);
        if (t > 0) {
            x.push_back(2 * t - 1);
            y.push_back(0.5);
        }
    }
    const int n = static_cast<int>(x.size());
    ASSERT_EQ(n, 13);
    const double lx[2] = {-10, 20}, ly[2] = {1, 1};
    double*      ox = nullptr;
    double*      oy = nullptr;
    int          count = 0;
    EXPECT_EQ(Clip_Polygon_By_Line(n, x.data(), y.data(), lx, ly, &count, &ox, &oy), 1);
    EXPECT_EQ(count, 18);
    EXPECT_GT(count, n + 2);
    for (int i = 0; i < count; ++i) EXPECT_GE(oy[i], 1.0 - 1e-12) << i;
    Counted_Free_And_Null(&ox);
    Counted_Free_And_Null(&oy);
}

TEST(PolygonRegions, ScaleGrowAndPush) {
    double x[4] = {-1, 1, 1, -1}, y[4] = {-1, -1, 1, 1};
    Grow_Polygon_About_Centroid(4, x, y, 1, 1);
    EXPECT_NEAR(x[0], -2, 1e-12);
    EXPECT_NEAR(y[2], 2, 1e-12);
    double sx[4] = {9, 11, 11, 9}, sy[4] = {9, 9, 11, 11};
    Grow_Polygon_About_Centroid(4, sx, sy, 1, 1);
    EXPECT_NEAR(sx[0], 8, 1e-12);
    EXPECT_NEAR(sy[2], 12, 1e-12);
    Scale_Polygon_About_Centroid(4, sx, sy, 0.5);
    EXPECT_NEAR(sx[0], 9, 1e-12);
    EXPECT_NEAR(sy[2], 11, 1e-12);
    for (double d : {1.0, -1.0}) {
        SCOPED_TRACE(d);
        double px[4] = {-1, 1, 1, -1}, py[4] = {-1, -1, 1, 1};
        Push_Polygon_Vertices(4, px, py, d);
        const double r = 1 + std::sqrt(0.5);
        EXPECT_NEAR(px[0], -r, 1e-12);
        EXPECT_NEAR(py[0], -r, 1e-12);
        EXPECT_NEAR(px[2], r, 1e-12);
        EXPECT_NEAR(py[2], r, 1e-12);
    }
    // Without area the centroid is the mean of the points: no NaN is written.
    double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2};
    Scale_Polygon_About_Centroid(3, lx, ly, 2);
    Grow_Polygon_About_Centroid(3, lx, ly, 1, 1);
    Push_Polygon_Vertices(3, lx, ly, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::isfinite(lx[i]));
        EXPECT_TRUE(std::isfinite(ly[i]));
    }
}

TEST(PolygonRegions, OffsetPolyline) {
    double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    Offset_Polyline(x, y, 4, -1);
    const double kx[4] = {-1, 3, 3, -1}, ky[4] = {-1, -1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x[i], kx[i], 1e-12) << i;
        EXPECT_NEAR(y[i], ky[i], 1e-12) << i;
    }
    double ix[4] = {0, 2, 2, 0}, iy[4] = {0, 0, 2, 2};
    Offset_Polyline(ix, iy, 4, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ix[i], 1, 1e-12) << i;
        EXPECT_NEAR(iy[i], 1, 1e-12) << i;
    }
    // An open polyline: the ends keep their moved segments' positions.
    double ox[3] = {0, 2, 2}, oy[3] = {0, 0, 2};
    Offset_Polyline(ox, oy, -3, 1);
    EXPECT_NEAR(ox[0], 0, 1e-12);
    EXPECT_NEAR(oy[0], 1, 1e-12);
    EXPECT_NEAR(ox[1], 1, 1e-12);
    EXPECT_NEAR(oy[1], 1, 1e-12);
    EXPECT_NEAR(ox[2], 1, 1e-12);
    EXPECT_NEAR(oy[2], 2, 1e-12);
    // Counts 1 and 100 leave the points alone.
    std::vector<double> bx(100, 1.0), by(100, 2.0);
    Offset_Polyline(bx.data(), by.data(), 100, 1);
    Offset_Polyline(bx.data(), by.data(), 1, 1);
    EXPECT_EQ(bx[0], 1.0);
    EXPECT_EQ(by[0], 2.0);
}

} // namespace
