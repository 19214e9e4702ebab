#include "base/polygon_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

TEST(PolygonValues, UnitSquareBothWays) {
    struct Case {
        const char* name;
        double      x[4], y[4];
        double      sign;
    };
    const Case kCases[] = {{"counter-clockwise", {0, 1, 1, 0}, {0, 0, 1, 1}, 1},
                           {"clockwise", {0, 0, 1, 1}, {0, 1, 1, 0}, -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        double cx = 0, cy = 0;
        EXPECT_EQ(Polygon_Centroid(4, c.x, c.y, &cx, &cy), 0);
        EXPECT_NEAR(cx, 0.5, 1e-15);
        EXPECT_NEAR(cy, 0.5, 1e-15);
        EXPECT_NEAR(Polygon_Area(4, c.x, c.y), 1, 1e-15);
        EXPECT_NEAR(Polygon_Perimeter(4, c.x, c.y), 4, 1e-15);
        EXPECT_NEAR(Polygon_Moment_X(4, c.x, c.y), c.sign * 0.5, 1e-15);
        EXPECT_NEAR(Polygon_Moment_Y(4, c.x, c.y), c.sign * 0.5, 1e-15);
        EXPECT_NEAR(Polygon_Inertia_X(4, c.x, c.y), c.sign / 3, 1e-15);
        EXPECT_NEAR(Polygon_Inertia_Y(4, c.x, c.y), c.sign / 3, 1e-15);
        EXPECT_NEAR(Polygon_Product_XY(4, c.x, c.y), c.sign * 0.25, 1e-15);
        Polygon_Point p{};
        EXPECT_EQ(Polygon_Centroid_Point(&p, 4, c.x, c.y), &p);
        EXPECT_NEAR(p.x, 0.5, 1e-15);
    }
}

TEST(PolygonValues, EqualLegAngleAsAPolygon) {
    // L 100 x 100 x 10 without radii: A = 100 * 10 + 90 * 10 = 1900 mm²,
    // e = (1000 * 50 + 900 * 5) / 1900 = 28.684 mm from both backs.
    const double x[6] = {0, 100, 100, 10, 10, 0}, y[6] = {0, 0, 10, 10, 100, 100};
    EXPECT_NEAR(Polygon_Area(6, x, y), 1900, 1e-9);
    double cx = 0, cy = 0;
    Polygon_Centroid(6, x, y, &cx, &cy);
    EXPECT_NEAR(cx, 54500.0 / 1900, 1e-9);
    EXPECT_NEAR(cy, 54500.0 / 1900, 1e-9);
    EXPECT_NEAR(cx, 28.68, 0.005);
}

TEST(PolygonValues, CircleApproximatedByManyPoints) {
    // I = pi r^4 / 4 about a diameter; the inscribed 720-gon is within 1e-4.
    std::vector<double> x, y;
    for (int i = 0; i < 720; ++i) {
        x.push_back(2 * std::cos(i * kPi / 360));
        y.push_back(2 * std::sin(i * kPi / 360));
    }
    EXPECT_NEAR(Polygon_Inertia_X(720, x.data(), y.data()), kPi * 16 / 4, 1e-3);
    EXPECT_NEAR(Polygon_Area(720, x.data(), y.data()), kPi * 4, 1e-3);
}

TEST(PolygonValues, NoPointsAndNoArea) {
    double cx = 0, cy = 0;
    Polygon_Centroid(0, nullptr, nullptr, &cx, &cy);
    EXPECT_TRUE(std::isnan(cx));
    EXPECT_TRUE(std::isnan(cy));
    EXPECT_EQ(Polygon_Area(0, nullptr, nullptr), 0.0);
    EXPECT_EQ(Polygon_Perimeter(0, nullptr, nullptr), 0.0);
    EXPECT_EQ(Polygon_Inertia_X(0, nullptr, nullptr), 0.0);
    // Collinear points: no area, the centroid at the mean of the points.
    const double x[3] = {0, 1, 5}, y[3] = {0, 1, 5};
    Polygon_Centroid(3, x, y, &cx, &cy);
    EXPECT_NEAR(cx, 2, 1e-15);
    EXPECT_NEAR(cy, 2, 1e-15);
    double px[3] = {0, 1, 5}, py[3] = {0, 1, 5};
    double w = -1, h = -1, a = -1;
    Equivalent_Rectangle(3, px, py, &w, &h, &a);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(a, 0.0);
    EXPECT_NEAR(px[0], -2, 1e-15);
}

TEST(PolygonValues, EquivalentRectangles) {
    struct Case {
        const char*         name;
        std::vector<double> x, y;
        double              width, height, angle;
    };
    const double r = std::sqrt(0.5);
    const Case   kCases[] = {
          {"rectangle 4 x 2", {0, 4, 4, 0}, {0, 0, 2, 2}, 4, 2, 0},
          {"square", {3, 5, 5, 3}, {1, 1, 3, 3}, 2, 2, 0},
          // A 4 x 2 rectangle turned by 30 degrees.
          {"turned rectangle",
           {0, 4 * std::cos(kPi / 6), 4 * std::cos(kPi / 6) - 2 * std::sin(kPi / 6),
            -2 * std::sin(kPi / 6)},
           {0, 4 * std::sin(kPi / 6), 4 * std::sin(kPi / 6) + 2 * std::cos(kPi / 6),
            2 * std::cos(kPi / 6)},
           4,
           2,
           kPi / 6},
          {"regular octagon", {1, r, 0, -r, -1, -r, 0, r}, {0, r, 1, r, 0, -r, -1, -r}, 0, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<double> x = c.x, y = c.y;
        const int           n = static_cast<int>(x.size());
        const double        area = Polygon_Area(n, x.data(), y.data());
        double              w = 0, h = 0, a = -1;
        EXPECT_EQ(Equivalent_Rectangle(n, x.data(), y.data(), &w, &h, &a), 0);
        EXPECT_NEAR(a, c.angle, 1e-12);
        EXPECT_NEAR(w * h, area, 1e-12);
        if (c.width > 0) {
            EXPECT_NEAR(w, c.width, 1e-12);
            EXPECT_NEAR(h, c.height, 1e-12);
        } else {
            EXPECT_NEAR(w, h, 1e-12);
        }
        double cx = 1, cy = 1;
        Polygon_Centroid(n, x.data(), y.data(), &cx, &cy);
        EXPECT_NEAR(cx, 0, 1e-12);
        EXPECT_NEAR(cy, 0, 1e-12);
    }
    double x[4] = {0, 4, 4, 0}, y[4] = {0, 0, 2, 2};
    double w = 0, h = 0, a = 0;
    Equivalent_Rectangle(4, x, y, &w, &h, &a);
    const double kx[4] = {-2, 2, 2, -2}, ky[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(x[i], kx[i], 1e-15);
        EXPECT_NEAR(y[i], ky[i], 1e-15);
    }
}

} // namespace
