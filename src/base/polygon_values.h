// Closed-form section values of a polygon given by its vertices, by Green's
// theorem over its edges: centroid, area, perimeter, first and second moments
// and the product moment about the coordinate axes, and the equivalent
// rectangle (same area, same ratio of principal second moments).
//
// With c_i = x_i y_{i+1} - x_{i+1} y_i over all n edges (the last from point
// n - 1 to point 0), the moments are signed: positive for a counter-clockwise
// polygon. Area and perimeter are absolute.
#pragma once

struct Polygon_Point {
    double x, y;
};

// |sum c_i| below which a polygon counts as having no area.
inline constexpr double kPolygon_Zero_Area = 1e-12;

// cx = (sum (x_i + x_{i+1}) c_i / 6) / (sum c_i / 2), cy likewise; 0. A
// polygon without area has its centroid at the mean of its points; n < 1
// gives a quiet NaN in both.
int Polygon_Centroid(int n, const double* x, const double* y, double* cx, double* cy);
// out filled from Polygon_Centroid; returns out.
Polygon_Point* Polygon_Centroid_Point(Polygon_Point* out, int n, const double* x, const double* y);
// |sum c_i / 2|; 0 for n < 1.
double Polygon_Area(int n, const double* x, const double* y);
// Sum of the edge lengths, the closing edge included; 0 for n < 1.
double Polygon_Perimeter(int n, const double* x, const double* y);
// S_x = integral of y dA = sum (y_i + y_{i+1}) c_i / 6
double Polygon_Moment_X(int n, const double* x, const double* y);
// S_y = integral of x dA = sum (x_i + x_{i+1}) c_i / 6
double Polygon_Moment_Y(int n, const double* x, const double* y);
// I_x = integral of y^2 dA = sum (y_i^2 + y_i y_{i+1} + y_{i+1}^2) c_i / 12
double Polygon_Inertia_X(int n, const double* x, const double* y);
// I_y = integral of x^2 dA = sum (x_i^2 + x_i x_{i+1} + x_{i+1}^2) c_i / 12
double Polygon_Inertia_Y(int n, const double* x, const double* y);
// I_xy = integral of x y dA
//      = sum c_i (x_i y_{i+1} + 2 x_i y_i + 2 x_{i+1} y_{i+1} + x_{i+1} y_i) / 24
double Polygon_Product_XY(int n, const double* x, const double* y);
// Moves the caller's polygon onto its centroid (it stays there) and writes
// the rectangle of the same area whose sides have the ratio of the principal
// second moments: phi = atan(-2 I_xy / (I_x - I_y)) / 2 (counter-clockwise
// from x, y up), I1, I2 = (I_x + I_y) / 2 +- (cos 2phi (I_x - I_y) / 2 -
// sin 2phi I_xy), height =
// sqrt(sqrt(I1 / I2) A), width = A / height, width along the axis at phi. A
// polygon without a unique principal axis (I_x = I_y, I_xy = 0) takes phi 0;
// one without area gives width and height 0 and phi 0. Returns 0.
int Equivalent_Rectangle(int n, double* x, double* y, double* width, double* height, double* angle);
