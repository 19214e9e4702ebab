// Plane geometry over point arrays: polygon orientation, the frame transform
// through which every drawing maps its points into a turned and scaled frame
// and back, direction angles, points on and distances from lines, a few small
// shapes and two vertex filters.
//
// Points are two parallel arrays x[] and y[] with a count n; a polygon closes
// implicitly from point n-1 back to point 0. The y axis points up; angles are
// radians counter-clockwise from +x unless a name says degrees. A line is
// vertical when |x2 - x1| < 1e-5. The routines report nothing: a count n <= 0
// leaves every output untouched unless a result is named below; a zero scale
// or a zero-length direction is not guarded and yields non-finite values.
#pragma once

#include <cmath>

#include "base/numeric.h"

// cos(pi/2) and cos(3pi/2) as doubles: the cosines of a vertical line going
// up and going down (direction rule below).
inline constexpr double kCos_Up = 6.123233995736766e-17;
inline constexpr double kCos_Down = -1.8369701987210297e-16;

// Direction (sin, cos) of the line from P1 to P2: for a vertical line sin 1
// and kCos_Up when y2 > y1, else sin -1 and kCos_Down (equal y included);
// otherwise of atan((y2 - y1) / (x2 - x1)), plus pi when x1 > x2.
void Line_Direction(double x1, double y1, double x2, double y2, double* sin_a, double* cos_a);

// A line is vertical when -1e-5 < x2 - x1 < 1e-5.
inline bool Line_Is_Vertical(double x1, double x2) {
    return std::fabs(x2 - x1) < 1e-5;
}
// a = b at k decimals: Round_Decimals(|a - b|, k) is 0.
inline bool Equal_At_Decimals(double a, double b, int k) {
    return Round_Decimals(std::fabs(a - b), k) <= 0.0;
}
// The line frame of direction (s, c): along-line u = x c + y s, cross
// v = y c - x s, and back (u c - v s, u s + v c).
inline double Line_Frame_Along(double x, double y, double s, double c) {
    return x * c + y * s;
}
inline double Line_Frame_Across(double x, double y, double s, double c) {
    return y * c - x * s;
}
inline void Line_Frame_Back(double u, double v, double s, double c, double* x, double* y) {
    *x = u * c - v * s;
    *y = u * s + v * c;
}

// Reverses both arrays when the polygon's orientation differs from the wanted
// one (bit 0 of want set: counter-clockwise, clear: clockwise). The shoelace
// sum decides; a polygon of zero area is never reversed.
void Orient_Polygon(int n, double* x, double* y, int want);
void Make_Counter_Clockwise(int n, double* x, double* y);
void Make_Clockwise(int n, double* x, double* y);
// out_x = x, out_y = c - y, then the copy made counter-clockwise.
void Flip_Polygon_Y(int n, const double* x, const double* y, double c, double* out_x,
                    double* out_y);

// Into the frame of origin (cx, cy), x axis at angle, unit 1/scale, in place:
//   x' = ((x - cx) cos a + (y - cy) sin a) scale
//   y' = ((cx - x) sin a + (y - cy) cos a) scale
void Rotate_Point_Arrays(double* x, double* y, int n, double cx, double cy, double angle,
                         double scale);
// The inverse, in place: with X = x / scale, Y = y / scale,
//   x = cx + X cos a - Y sin a,  y = cy + X sin a + Y cos a
void Unrotate_Point_Arrays(double* x, double* y, int n, double cx, double cy, double angle,
                           double scale);
// Rotate_Point_Arrays, then each result rounded half away from zero into ix, iy.
void Rotate_Point_Arrays_Int(double* x, double* y, int n, double cx, double cy, double angle,
                             double scale, int* ix, int* iy);

// Angle of the line P1 -> P2 in (-pi/2, 3pi/2): pi/2 for a vertical line going
// up, 3pi/2 going down or of zero length; else atan(dy / dx), plus pi when x1 > x2.
double Line_Direction_Angle(double x1, double y1, double x2, double y2);
// Angle of the vector P1 -> P2 in [0, 2pi); a component below 1e-5 snaps the
// result to the nearest axis direction.
double Vector_Direction_Angle(double x1, double y1, double x2, double y2);
// Angle in [0, pi] between P1 -> P2 and P3 -> P4.
double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4);
// Mean direction of two angles in degrees: the bisector of the smaller arc
// between them, not negative (10 and 350 give 0; -90 and 90 give 180).
double Mean_Angle_Deg(double a, double b);
// The same in radians.
double Mean_Angle_Rad(double a, double b);
// a raised by 2pi until it is not negative at 4 decimals; 2pi and more stay.
double Normalize_Angle(double a);

// The point at distance dist from P1 (from_end 0) or from P2 (from_end != 0)
// in the direction P1 -> P2.
void Point_Along_Line(double x1, double y1, double x2, double y2, double dist, int from_end,
                      double* px, double* py);
// The point d from P1 (d > 0) or |d| back from P2 (d <= 0) along the segment;
// 1 when |d| exceeds the segment's length, else 0. The point is written in both cases.
int Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double* px,
                        double* py);
// 1 when (x, y) lies on the line through P1 and P2 at the given decimals, else 0.
int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int decimals);
// Moves the segment parallel to itself by off to the left of P1 -> P2, in place.
void Shift_Segment(double* x1, double* y1, double* x2, double* y2, double off);
// max - min of x cos(angle) + y sin(angle) over the points; 2e100 when n <= 0.
double Extent_Along_Angle(int n, const double* x, const double* y, double angle);
// Replaces every point by its foot on the line P1P2, in place.
void Project_Points_On_Line(int n, double* x, double* y, double x1, double y1, double x2,
                            double y2);
// Distance of (x, y) from the line through P1 and P2.
double Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2);
// 2b - a: a mirrored at b.
double Mirror_Value(double a, double b);

// The n vertices of the regular n-gon about (cx, cy) whose area equals that of
// the circle of radius r, the first at angle 0; 0. n <= 0 writes nothing.
//   R = r sqrt(alpha / sin(alpha)), alpha = 2pi / n
int Equal_Area_Regular_Polygon(double r, double cx, double cy, int n, double* out_x, double* out_y);
// Corners of the w x h rectangle centred at (cx, cy), counter-clockwise from the lower left.
void Rectangle_Corners(double w, double h, double cx, double cy, double out_x[4], double out_y[4]);
// The extremes of the points; 1e100 for the minima and -1e100 for the maxima
// when n <= 0. Returns 0.
int Bounding_Box(int n, const double* x, const double* y, double* xmin, double* ymin, double* xmax,
                 double* ymax);

// Keeps the vertices where the outline turns left or runs straight (judged on
// the input neighbours, in one pass), compacted at the front; the new count.
int Drop_Reflex_Vertices(int n, double* x, double* y);
// Drops each vertex equal at 5 decimals to its successor (vertex 0 after the
// last), compacted at the front; the new count. Of a run of equal points the
// last remains; an outline whose points are all equal keeps one point.
int Drop_Duplicate_Vertices(int n, double* x, double* y);
