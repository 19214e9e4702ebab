// The second set of plane-geometry and numeric tools: tolerant point-in-
// polygon tests, ordinates on segments, intersections of lines, segments and
// circles in determinant form, distances, the choice of a drawing scale,
// quadratic roots, Simpson integration, polygon properties, the offset of a
// section outline and the common part of two polygons.
//
// Unlike plane_geometry.h these use absolute tolerances: 1e-6 for degeneracy,
// 0.01 (or the caller's) for closeness, and parameters along a segment count
// as on it from -1e-6 to 1.000001. Polygons are parallel arrays x[], y[] with a
// count, closed implicitly. Results come through the caller's pointers;
// outputs marked optional may be null.
#pragma once

// 1 when (px, py) lies inside the polygon or on its boundary (within 0.01), else 0.
int Point_In_Polygon(int n, const double* x, const double* y, double px, double py);
// The same with tol for 0.01; the boundary counts as inside only for tol > -1e-6.
int Point_In_Polygon_Tol(int n, const double* x, const double* y, double px, double py, double tol);

// The ordinate at x of the segment (x1, y1) - (x2, y2), always written: the
// line's value, the mean of a vertical segment's ends when x is its abscissa,
// 0 for a vertical segment elsewhere (result 0). 1 when x lies within the
// segment's x range, with a margin of 0.0001 |y|: (x - x1)(x2 - x) >= -0.0001 |y|.
int Segment_Y_At_X(double x1, double y1, double x2, double y2, double x, double* y);
// A second, identical routine.
int Segment_Y_At_X2(double x1, double y1, double x2, double y2, double x, double* y);

// Interpolates between two curves A and B, each one segment, standing at the
// parameters t1 and t2. Mode 1: the ordinates of A and B at *x, then between
// (t1, yA) and (t2, yB) at t into *y. Any other mode: the same with x as a
// function of y, from *y into *x. 1 when all three steps are in range; 0 when
// A or B is out of range, and then nothing is written.
int Interpolate_Between_Segments(double t1, double xa1, double xa2, double ya1, double ya2,
                                 double t2, double xb1, double xb2, double yb1, double yb2,
                                 double t, double* y, double* x, int mode);

// -1 below -1e-6, 1 above 1e-6, else 0.
int Sign_Tolerant(double v);
// v to a multiple of step: sign(v) trunc(|v| / step + 5/9) step, sign(0) = +1
// (a fraction of 4/9 or more rounds up); step 0 counts as 1.
double Round_To_Step(double v, double step);
double Square(double v);
double Cube(double v);
// Distance of the two points; 0 when the squared distance is not positive.
double Point_Distance(double x1, double y1, double x2, double y2);
void   Swap_Pair(double* a, double* b);

// The drawing scale 100 / k at which a drawing of ext_x x ext_y fits into
// avail_x x avail_y (an available size of 0.999 or less sets no limit):
// r = max(ext / avail) 100, k = trunc(r + 0.999), at least 1. With exact = 0,
// k is raised to the series 1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 35, ...
double Choose_Drawing_Scale(double ext_x, double ext_y, double avail_x, double avail_y, int exact);

// x^2 + p x + q = 0: 0 with the roots x1 = -p/2 + sqrt(p^2/4 - q) and x2 = -p/2 - sqrt(...);
// 1 when there is no real root (both 0).
int Quadratic_Roots(double p, double q, double* x1, double* x2);

// Integral over [a, b] of n equally spaced samples by Simpson's rule:
// h/3 (f0 + 4 f1 + 2 f2 + ... + 4 f(m-1) + fm), m = n - 1 rounded down to an
// even number (with an even n the last sample is not used). 0 for a = b or no
// sample; one sample gives itself, two their mean.
double Simpson_Integral(double a, double b, int n, const double* f);

// 1 when (x, y) lies on the line through the two points (tolerance tol); two
// points closer than tol in both coordinates define no line: 0.
int Point_On_Line_Tol(double x1, double y1, double x2, double y2, double x, double y, double tol);
// 1 when (x, y) lies on the segment, farther than tol from both ends.
int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x, double y,
                         double tol);

// Centroid, absolute area and perimeter (closing edge included) of the
// polygon; every output optional. A polygon of area 1e-6 or less has the
// centroid (0, 0); n < 1 gives 0 everywhere.
void Polygon_Properties(int n, const double* x, const double* y, double* cx, double* cy,
                        double* area, double* perimeter);

// Offsets the outline by d, in place: outward for a positive d on a
// counter-clockwise outline (every corner of a rectangle moves by d in both
// coordinates). 0 when offset (and for n < 1); 1 when it was left unchanged
// (zero area, or a corner whose direction cannot be formed).
int Offset_Polygon_Outline(int n, double* x, double* y, double d);

// Intersection of the lines P1P2 and P3P4: 0 with the point, 1 when they are
// parallel (point 0, 0).
int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double* px, double* py);
// Crossing of the segments P1P2 and P3P4: 0 with the point; -1 when it lies
// off a segment (point 0, 0); 1 for parallel or degenerate segments (0, 0).
int Segment_Crossing_Point(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double* px, double* py);
// Distance of (px, py) from the segment: the perpendicular distance where the
// foot lies inside it (0.001 from either end), else the distance to the nearer end.
double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);

// One intersection point of two circles: side 0 the one to the right of the
// line from the first centre to the second, any other side the one to the
// left; the point where they touch. 0 with the point (outputs optional), 1
// when the circles do not meet or are concentric.
int Circle_Intersection(double x1, double y1, double r1, double x2, double y2, double r2, int side,
                        double* px, double* py);

// The common part of two simple polygons, walked along their outlines, as at
// most maxout points into ox, oy (clockwise) with their number in *nout.
// Nothing is written when the working memory cannot be had. Two polygons that
// cross without a vertex of either inside the other give an empty result.
void Intersect_Polygons(const double* ax, const double* ay, int na, const double* bx,
                        const double* by, int nb, double* ox, double* oy, int* nout, int maxout);

// 1 when the segments cross; a touch at the start of a segment does not
// count, a touch at its end does, and segments whose boxes overlap by less
// than 1e-6 in x or y never cross.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);
