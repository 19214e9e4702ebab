#include "base/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"

namespace {

double Shoelace(int n, const double* x, const double* y) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        sum += 0.5 * (x[i] * y[j] - y[i] * x[j]);
    }
    return sum;
}

int Round_Half_Away(double v) {
    return static_cast<int>(v >= 0.0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5));
}

} // namespace

void Line_Direction(double x1, double y1, double x2, double y2, double* sin_a, double* cos_a) {
    if (Line_Is_Vertical(x1, x2)) {
        if (y2 > y1) {
            *sin_a = 1.0;
            *cos_a = kCos_Up;
        } else {
            *sin_a = -1.0;
            *cos_a = kCos_Down;
        }
        return;
    }
    double a = std::atan((y2 - y1) / (x2 - x1));
    if (x1 > x2) a += kPi;
    *sin_a = std::sin(a);
    *cos_a = std::cos(a);
}

void Orient_Polygon(int n, double* x, double* y, int want) {
    if (n <= 0 || !x || !y) return;
    const double s = Shoelace(n, x, y);
    const bool   ccw_wanted = (want & 1) != 0;
    if ((s < 0.0 && ccw_wanted) || (s > 0.0 && !ccw_wanted)) {
        std::reverse(x, x + n);
        std::reverse(y, y + n);
    }
}

void Make_Counter_Clockwise(int n, double* x, double* y) {
    Orient_Polygon(n, x, y, 1);
}

void Make_Clockwise(int n, double* x, double* y) {
    Orient_Polygon(n, x, y, 0);
}

void Flip_Polygon_Y(int n, const double* x, const double* y, double c, double* out_x,
                    double* out_y) {
    if (n <= 0) return;
    for (int i = 0; i < n; ++i) {
        out_x[i] = x[i];
        out_y[i] = c - y[i];
    }
    Make_Counter_Clockwise(n, out_x, out_y);
}

void Rotate_Point_Arrays(double* x, double* y, int n, double cx, double cy, double angle,
                         double scale) {
    if (n < 1) return;
    const double s = std::sin(angle), c = std::cos(angle);
    for (int i = 0; i < n; ++i) {
        const double px = x[i], py = y[i];
        x[i] = ((px - cx) * c + (py - cy) * s) * scale;
        y[i] = ((cx - px) * s + (py - cy) * c) * scale;
    }
}

void Unrotate_Point_Arrays(double* x, double* y, int n, double cx, double cy, double angle,
                           double scale) {
    if (n < 1) return;
    const double s = std::sin(angle), c = std::cos(angle);
    const double k = 1.0 / scale;
    for (int i = 0; i < n; ++i) {
        const double X = x[i] * k, Y = y[i] * k;
        x[i] = cx + X * c - Y * s;
        y[i] = cy + X * s + Y * c;
    }
}

void Rotate_Point_Arrays_Int(double* x, double* y, int n, double cx, double cy, double angle,
                             double scale, int* ix, int* iy) {
    if (n < 1) return;
    Rotate_Point_Arrays(x, y, n, cx, cy, angle, scale);
    for (int i = 0; i < n; ++i) {
        ix[i] = Round_Half_Away(x[i]);
        iy[i] = Round_Half_Away(y[i]);
    }
}

double Line_Direction_Angle(double x1, double y1, double x2, double y2) {
    if (Line_Is_Vertical(x1, x2)) return y2 > y1 ? kPi / 2 : 3 * kPi / 2;
    double a = std::atan((y2 - y1) / (x2 - x1));
    if (x1 > x2) a += kPi;
    return a;
}

double Vector_Direction_Angle(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    if (Reals_Equal(dx, 0.0)) return dy > 0.0 ? kPi / 2 : 3 * kPi / 2;
    if (Reals_Equal(dy, 0.0)) return dx > 0.0 ? 0.0 : kPi;
    double a = std::atan2(dy, dx);
    if (a < 0.0) a += kTwoPi;
    return a;
}

double Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4) {
    const double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
    double       c = (ax * bx + ay * by) / std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    // Rounding can carry |c| just past 1 for parallel lines; the angle is then 0 or pi.
    c = std::clamp(c, -1.0, 1.0);
    return std::atan2(std::sqrt(1.0 - c * c), c);
}

double Mean_Angle_Deg(double a, double b) {
    while (Round_Decimals(a, 3) < 0.0) a += 360.0;
    while (Round_Decimals(b, 3) < 0.0) b += 360.0;
    const double lo = std::min(a, b), hi = std::max(a, b);
    double       mean = (lo + hi) / 2.0;
    if (Round_Decimals(hi - lo - 180.0, 3) > 0.0) mean -= 180.0;
    while (Round_Decimals(mean, 3) < 0.0) mean += 360.0;
    return mean;
}

double Mean_Angle_Rad(double a, double b) {
    return Mean_Angle_Deg(a * kDegrees_Per_Radian, b * kDegrees_Per_Radian) * kRadians_Per_Degree;
}

double Normalize_Angle(double a) {
    while (Round_Decimals(a, 4) < 0.0) a += kTwoPi;
    return a;
}

void Point_Along_Line(double x1, double y1, double x2, double y2, double dist, int from_end,
                      double* px, double* py) {
    double s, c;
    Line_Direction(x1, y1, x2, y2, &s, &c);
    const double u =
        (from_end ? Line_Frame_Along(x2, y2, s, c) : Line_Frame_Along(x1, y1, s, c)) + dist;
    Line_Frame_Back(u, Line_Frame_Across(x1, y1, s, c), s, c, px, py);
}

int Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double* px,
                        double* py) {
    double s, c;
    Line_Direction(x1, y1, x2, y2, &s, &c);
    const double u =
        (d > 0.0 ? Line_Frame_Along(x1, y1, s, c) : Line_Frame_Along(x2, y2, s, c)) + d;
    Line_Frame_Back(u, Line_Frame_Across(x1, y1, s, c), s, c, px, py);
    return std::fabs(d) > std::hypot(x2 - x1, y2 - y1) ? 1 : 0;
}

int Point_On_Line(double x1, double y1, double x2, double y2, double x, double y, int decimals) {
    // The cases are told apart exactly: any slope that can be formed is used.
    if (x2 - x1 != 0.0) {
        const double Y = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
        return Equal_At_Decimals(Y, y, decimals) ? 1 : 0;
    }
    if (y2 - y1 != 0.0) return Equal_At_Decimals(x, x1, decimals) ? 1 : 0;
    return Equal_At_Decimals(y2, y, decimals) ? 1 : 0;
}

void Shift_Segment(double* x1, double* y1, double* x2, double* y2, double off) {
    double s, c;
    Line_Direction(*x1, *y1, *x2, *y2, &s, &c);
    const double u1 = Line_Frame_Along(*x1, *y1, s, c),
                 v1 = Line_Frame_Across(*x1, *y1, s, c) + off;
    const double u2 = Line_Frame_Along(*x2, *y2, s, c),
                 v2 = Line_Frame_Across(*x2, *y2, s, c) + off;
    Line_Frame_Back(u1, v1, s, c, x1, y1);
    Line_Frame_Back(u2, v2, s, c, x2, y2);
}

double Extent_Along_Angle(int n, const double* x, const double* y, double angle) {
    if (n <= 0) return 2e100;
    const double c = std::cos(angle), s = std::sin(angle);
    double       lo = 1e100, hi = -1e100;
    for (int i = 0; i < n; ++i) {
        const double p = x[i] * c + y[i] * s;
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
    return std::fabs(hi - lo);
}

void Project_Points_On_Line(int n, double* x, double* y, double x1, double y1, double x2,
                            double y2) {
    if (n <= 0) return;
    double s, c;
    Line_Direction(x1, y1, x2, y2, &s, &c);
    const double v = Line_Frame_Across(x1, y1, s, c);
    for (int i = 0; i < n; ++i)
        Line_Frame_Back(Line_Frame_Along(x[i], y[i], s, c), v, s, c, &x[i], &y[i]);
}

double Point_Line_Distance(double x, double y, double x1, double y1, double x2, double y2) {
    double s, c;
    Line_Direction(x1, y1, x2, y2, &s, &c);
    return std::fabs(s * (x2 - x) + c * (y - y2));
}

double Mirror_Value(double a, double b) {
    return 2.0 * b - a;
}

int Equal_Area_Regular_Polygon(double r, double cx, double cy, int n, double* out_x,
                               double* out_y) {
    if (n <= 0) return 0;
    const double alpha = kTwoPi / n;
    const double R = r * std::sqrt(alpha / std::sin(alpha));
    for (int i = 0; i < n; ++i) {
        out_x[i] = cx + R * std::cos(i * alpha);
        out_y[i] = cy + R * std::sin(i * alpha);
    }
    return 0;
}

void Rectangle_Corners(double w, double h, double cx, double cy, double out_x[4], double out_y[4]) {
    const double x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
    out_x[0] = x0, out_y[0] = y0;
    out_x[1] = x1, out_y[1] = y0;
    out_x[2] = x1, out_y[2] = y1;
    out_x[3] = x0, out_y[3] = y1;
}

int Bounding_Box(int n, const double* x, const double* y, double* xmin, double* ymin, double* xmax,
                 double* ymax) {
    *xmin = *ymin = 1e100;
    *xmax = *ymax = -1e100;
    for (int i = 0; i < n; ++i) {
        *xmin = std::min(*xmin, x[i]);
        *xmax = std::max(*xmax, x[i]);
        *ymin = std::min(*ymin, y[i]);
        *ymax = std::max(*ymax, y[i]);
    }
    return 0;
}

int Drop_Reflex_Vertices(int n, double* x, double* y) {
    if (n <= 0) return n;
    const std::vector<double> ox(x, x + n), oy(y, y + n);
    int                       kept = 0;
    for (int i = 0; i < n; ++i) {
        const int    p = (i + n - 1) % n, q = (i + 1) % n;
        const double turn = (oy[q] - oy[i]) * (ox[i] - ox[p]) - (ox[q] - ox[i]) * (oy[i] - oy[p]);
        if (turn >= 0.0) {
            x[kept] = ox[i];
            y[kept] = oy[i];
            ++kept;
        }
    }
    return kept;
}

int Drop_Duplicate_Vertices(int n, double* x, double* y) {
    if (n <= 0) return n;
    const std::vector<double> ox(x, x + n), oy(y, y + n);
    int                       kept = 0;
    for (int i = 0; i < n; ++i) {
        const int q = (i + 1) % n;
        if (Equal_At_Decimals(ox[i], ox[q], 5) && Equal_At_Decimals(oy[i], oy[q], 5)) continue;
        x[kept] = ox[i];
        y[kept] = oy[i];
        ++kept;
    }
    // All points one: the outline is that point, not nothing.
    if (kept == 0) {
        x[0] = ox[n - 1];
        y[0] = oy[n - 1];
        kept = 1;
    }
    return kept;
}
