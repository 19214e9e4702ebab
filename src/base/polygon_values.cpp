/*
 * Computes area, centroid, perimeter and moments of a polygon as sums over its edges, closing from
 * the last point to the first. Apart from the perimeter, each result weights a polynomial in an
 * edge's end points by their cross product, so a single summing helper serves them all. These sums
 * carry the sign of the orientation, positive for counter-clockwise; area drops it, and the
 * centroid cancels it by division. The equivalent rectangle combines the others after moving the
 * points to their centroid.
 */
#include "base/polygon_values.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kSixth = 0.16666666666666666;
constexpr double kTwelfth = 0.08333333333333333;
constexpr double kTwentyFourth = 0.041666666666666664;

// Sum over the edges of f(x_i, y_i, x_{i+1}, y_{i+1}) c_i.
template <class F> double Edge_Sum(int n, const double* x, const double* y, F f) {
    // c is twice the signed area of the triangle formed by the origin and the edge; parts outside
    // the polygon cancel over the full round. With n < 1 the sum is 0.
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int    j = (i + 1) % n;
        const double c = x[i] * y[j] - x[j] * y[i];
        sum += f(x[i], y[i], x[j], y[j]) * c;
    }
    return sum;
}

// Twice the signed area: 8 for a counter-clockwise 2 x 2 square, -8 for the same square clockwise.
double Cross_Sum(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [](double, double, double, double) { return 1.0; });
}

} // namespace

int Polygon_Centroid(int n, const double* x, const double* y, double* cx, double* cy) {
    if (n < 1) {
        *cx = *cy = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }
    const double a2 = Cross_Sum(n, x, y);
    // Dividing by a vanishing area would blow up, so collinear or coincident points get the plain
    // mean of the vertices.
    if (std::fabs(a2) < kPolygon_Zero_Area) {
        double sx = 0.0, sy = 0.0;
        for (int i = 0; i < n; ++i) {
            sx += x[i];
            sy += y[i];
        }
        *cx = sx / n;
        *cy = sy / n;
        return 0;
    }
    // For the square from (0,0) to (2,2) sx is 24 and a2 is 8, so cx = (24 / 6) / 4 = 1. Both
    // change sign together in a clockwise polygon.
    const double sx =
        Edge_Sum(n, x, y, [](double xi, double, double xj, double) { return xi + xj; });
    const double sy =
        Edge_Sum(n, x, y, [](double, double yi, double, double yj) { return yi + yj; });
    *cx = (sx * kSixth) / (a2 * 0.5);
    *cy = (sy * kSixth) / (a2 * 0.5);
    return 0;
}

Polygon_Point* Polygon_Centroid_Point(Polygon_Point* out, int n, const double* x, const double* y) {
    Polygon_Centroid(n, x, y, &out->x, &out->y);
    return out;
}

double Polygon_Area(int n, const double* x, const double* y) {
    if (n < 1) return 0.0;
    return std::fabs(0.5 * Cross_Sum(n, x, y));
}

// Two points count their distance twice, there and back; one point or none gives 0.
double Polygon_Perimeter(int n, const double* x, const double* y) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sum += std::sqrt((x[i] - x[j]) * (x[i] - x[j]) + (y[i] - y[j]) * (y[i] - y[j]));
    }
    return sum;
}

double Polygon_Moment_X(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y,
                    [](double, double yi, double, double yj) { return kSixth * (yi + yj); });
}

double Polygon_Moment_Y(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y,
                    [](double xi, double, double xj, double) { return kSixth * (xi + xj); });
}

// Taken about the x axis through the origin, not the centroid: the square from (0,0) to (2,2)
// gives 16/3. Clockwise outlines give a negative value.
double Polygon_Inertia_X(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [](double, double yi, double, double yj) {
        return kTwelfth * (yi * yi + yi * yj + yj * yj);
    });
}

double Polygon_Inertia_Y(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [](double xi, double, double xj, double) {
        return kTwelfth * (xi * xi + xi * xj + xj * xj);
    });
}

double Polygon_Product_XY(int n, const double* x, const double* y) {
    return Edge_Sum(n, x, y, [](double xi, double yi, double xj, double yj) {
        return kTwentyFourth * (xi * yj + 2.0 * xi * yi + 2.0 * xj * yj + xj * yi);
    });
}

// Finds the rectangle with the polygon's area and the same ratio of principal moments. The
// caller's points are left relative to the centroid, even when the result is all zeros.
int Equivalent_Rectangle(int n, double* x, double* y, double* width, double* height,
                         double* angle) {
    double cx = 0.0, cy = 0.0;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        x[i] -= cx;
        y[i] -= cy;
    }
    const double a2 = n < 1 ? 0.0 : Cross_Sum(n, x, y);
    if (std::fabs(a2) < kPolygon_Zero_Area) {
        *width = *height = *angle = 0.0;
        return 0;
    }
    const double A = std::fabs(0.5 * a2);
    const double Ix = Polygon_Inertia_X(n, x, y), Iy = Polygon_Inertia_Y(n, x, y);
    // The product moment enters as -I_xy: with y up the principal axis of a
    // polygon turned counter-clockwise lies at a positive angle.
    const double Ixy = -Polygon_Product_XY(n, x, y);
    // Equal principal moments (a square, a regular polygon): every axis is
    // principal, and rounding alone would pick one.
    const double scale = std::fabs(Ix) + std::fabs(Iy);
    const bool   round = std::fabs(Ix - Iy) <= 1e-9 * scale && std::fabs(Ixy) <= 1e-9 * scale;
    // atan keeps the angle within pi/4 of the x axis, so width lies along the principal axis
    // nearer to x and need not be the longer side. Equal Ix and Iy with a real product moment
    // divide to infinity, which atan turns into a quarter-pi angle.
    const double phi = round ? 0.0 : 0.5 * std::atan(2.0 * Ixy / (Ix - Iy));
    *angle = phi;
    // The moments about the two principal axes. In a clockwise polygon both are negative, and
    // their ratio below is unaffected. A 4 x 2 rectangle has 8/3 and 32/3: the root of the ratio
    // is 0.5, times area 8 is 4, so height is 2 and width 4.
    const double I1 =
        0.5 * ((Ix + Iy) + std::cos(2.0 * phi) * (Ix - Iy)) + std::sin(2.0 * phi) * Ixy;
    const double I2 =
        0.5 * ((Ix + Iy) - std::cos(2.0 * phi) * (Ix - Iy)) - std::sin(2.0 * phi) * Ixy;
    *height = std::sqrt(std::sqrt(I1 / I2) * A);
    *width = A / *height;
    return 0;
}
