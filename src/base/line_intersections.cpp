#include "base/line_intersections.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "base/alloc.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"

namespace {

constexpr double kVertical_Slope = 1e100;
constexpr int    kFixed_Limit = 10;

// lo <= v <= hi at k decimals, the bounds in either order.
bool Between_At(double v, double a, double b, int k) {
    const double lo = std::min(a, b), hi = std::max(a, b);
    return Round_Decimals(lo - v, k) <= 0.0 && Round_Decimals(v - hi, k) <= 0.0;
}

bool Same_Point_At(double x1, double y1, double x2, double y2, int k) {
    return Equal_At_Decimals(x1, x2, k) && Equal_At_Decimals(y1, y2, k);
}

// Intersect_Lines, then the point tested against both segments at k decimals.
bool Segments_Meet_At(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, int k, double* px, double* py) {
    if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, px, py) != 0) return false;
    return Between_At(*px, x1, x2, k) && Between_At(*py, y1, y2, k) && Between_At(*px, x3, x4, k) &&
           Between_At(*py, y3, y4, k);
}

double Slope(double x1, double y1, double x2, double y2) {
    return Line_Is_Vertical(x1, x2) ? kVertical_Slope : (y2 - y1) / (x2 - x1);
}

// asin(v) as atan2(v, sqrt(1 - v^2)); rounding may carry v a hair past 1.
double Asin_Of(double v) {
    v = std::clamp(v, -1.0, 1.0);
    return std::atan2(v, std::sqrt(std::max(0.0, 1.0 - v * v)));
}

// Segment i of the polyline: from point i - 1 to point i (i = 1 .. n - 1), and
// for a closed one segment n from point n - 1 to point 0.
int Segment_Count(int n, int closed) {
    if (n < 2) return 0;
    return closed ? n : n - 1;
}
void Segment_Ends(const double* x, const double* y, int n, int s, double sx[2], double sy[2]) {
    const int a = s, b = (s + 1) % n;
    sx[0] = x[a];
    sy[0] = y[a];
    sx[1] = x[b];
    sy[1] = y[b];
}

int Start_Growing_Points(double** ox, double** oy, int n) {
    // A count whose bytes an int cannot hold is a request no heap can meet.
    if (n > INT_MAX / static_cast<int>(sizeof(double))) Check_Allocation(nullptr);
    const int room = std::max(n, 1);
    *ox = static_cast<double*>(Counted_Realloc(*ox, room * static_cast<int>(sizeof(double)), 0));
    *oy = static_cast<double*>(Counted_Realloc(*oy, room * static_cast<int>(sizeof(double)), 0));
    return room;
}

} // namespace

void Append_Growing_Point(double** ox, double** oy, int* room, int count, double x, double y) {
    if (count >= *room) {
        if (*room > INT_MAX / (4 * static_cast<int>(sizeof(double)))) Check_Allocation(nullptr);
        *room = std::max(2 * *room, count + 1);
        const int bytes = *room * static_cast<int>(sizeof(double));
        *ox = static_cast<double*>(Counted_Realloc(*ox, bytes, 0));
        *oy = static_cast<double*>(Counted_Realloc(*oy, bytes, 0));
    }
    (*ox)[count] = x;
    (*oy)[count] = y;
}

void Finish_Growing_Points(double** ox, double** oy, int count) {
    if (count <= 0) {
        Counted_Free_And_Null(ox);
        Counted_Free_And_Null(oy);
        return;
    }
    const int bytes = count * static_cast<int>(sizeof(double));
    *ox = static_cast<double*>(Counted_Realloc(*ox, bytes, 0));
    *oy = static_cast<double*>(Counted_Realloc(*oy, bytes, 0));
}

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* px, double* py) {
    const bool   v1 = Line_Is_Vertical(x1, x2), v2 = Line_Is_Vertical(x3, x4);
    const double m1 = Slope(x1, y1, x2, y2), m2 = Slope(x3, y3, x4, y4);
    if ((v1 && v2) || std::fabs(m1 - m2) < 1e-5) {
        *px = *py = 0.0;
        return 1;
    }
    const double b1 = y1 - x1 * m1, b2 = y3 - x3 * m2;
    if (v1) {
        *px = x1;
        *py = x1 * m2 + b2;
    } else if (v2) {
        *px = x3;
        *py = x3 * m1 + b1;
    } else {
        *px = (b2 - b1) / (m1 - m2);
        *py = *px * m1 + b1;
    }
    return 0;
}

int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* px, double* py) {
    return Segments_Meet_At(x1, y1, x2, y2, x3, y3, x4, y4, 5, px, py) ? 1 : 0;
}

int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* px, double* py) {
    const double big = std::max({1000.0, x1, y1, x2, y2, x3, y3, x4, y4});
    double       qx = 0.0, qy = 0.0;
    Point_Along_Line(x1, y1, x2, y2, big * 1000.0, 0, &qx, &qy);
    return Segment_Intersection(x1, y1, qx, qy, x3, y3, x4, y4, px, py);
}

int Segment_Cross_Point(double* px, double* py, const double ax[2], const double ay[2],
                        const double bx[2], const double by[2]) {
    if (Intersect_Lines(ax[0], ay[0], ax[1], ay[1], bx[0], by[0], bx[1], by[1], px, py) != 0) {
        const double d = Point_Line_Distance(bx[0], by[0], ax[0], ay[0], ax[1], ay[1]);
        return Round_Decimals(d, 8) == 0.0 ? 2 : 0;
    }
    return Between_At(*px, ax[0], ax[1], 8) && Between_At(*py, ay[0], ay[1], 8) &&
                   Between_At(*px, bx[0], bx[1], 8) && Between_At(*py, by[0], by[1], 8)
               ? 1
               : 0;
}

int Parallel_Overlap_Box(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* xlo, double* ylo, double* xhi, double* yhi) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x3 > x4) std::swap(x3, x4);
    if (y3 > y4) std::swap(y3, y4);
    const double m1 = Slope(x1, y1, x2, y2), m2 = Slope(x3, y3, x4, y4);
    if (!(std::fabs(m1 - m2) < 1e-5)) return 0;
    double lo_x = 0.0, lo_y = 0.0;
    if (x1 < x3) {
        if (x2 < x3) return 0;
        lo_x = x3;
    } else {
        if (x4 < x1) return 0;
        lo_x = x1;
    }
    const double hi_x = std::min(x2, x4);
    double       hi_y = 0.0;
    if (std::fabs(m1) >= 1e-5) {
        if (y1 < y3) {
            if (y2 < y3) return 0;
            lo_y = y3;
        } else {
            if (y4 < y1) return 0;
            lo_y = y1;
        }
        hi_y = std::min(y2, y4);
    } else {
        if (y1 != y3) return 0;
        lo_y = hi_y = y1;
    }
    *xlo = lo_x;
    *ylo = lo_y;
    *xhi = hi_x;
    *yhi = hi_y;
    return 1;
}

int Line_Circle_Intersection(double cx, double cy, double r, const double lx[2], const double ly[2],
                             double ox[2], double oy[2]) {
    double s = 0.0, c = 0.0;
    Line_Direction(lx[0], ly[0], lx[1], ly[1], &s, &c);
    const double uc = Line_Frame_Along(cx, cy, s, c);
    const double vL = Line_Frame_Across(lx[0], ly[0], s, c);
    const double dist = Line_Frame_Across(cx, cy, s, c) - vL;
    const double gap = std::fabs(dist) - r;
    if (Round_Decimals(gap, 5) > 0.0) return 0;
    if (Round_Decimals(std::fabs(gap), 5) == 0.0) {
        Line_Frame_Back(uc, vL, s, c, &ox[0], &oy[0]);
        ox[1] = ox[0];
        oy[1] = oy[0];
        return 1;
    }
    const double h = std::sqrt(r * r - dist * dist);
    Line_Frame_Back(uc - h, vL, s, c, &ox[0], &oy[0]);
    Line_Frame_Back(uc + h, vL, s, c, &ox[1], &oy[1]);
    return 2;
}

int Segment_Circle_Intersection(double cx, double cy, double r, const double sx[2],
                                const double sy[2], int with_ends, double ox[2], double oy[2]) {
    ox[0] = oy[0] = ox[1] = oy[1] = 0.0;
    double px[2], py[2];
    if (Line_Circle_Intersection(cx, cy, r, sx, sy, px, py) < 2) return 0;
    if (!with_ends && (Same_Point_At(px[0], py[0], sx[0], sy[0], 5) ||
                       Same_Point_At(px[1], py[1], sx[1], sy[1], 5)))
        return 0;
    int n = 0;
    for (int k = 0; k < 2; ++k) {
        if (!Between_At(px[k], sx[0], sx[1], 5) || !Between_At(py[k], sy[0], sy[1], 5)) continue;
        ox[n] = px[k];
        oy[n] = py[k];
        ++n;
    }
    return n;
}

int Segment_Circle_Points(double cx, double cy, double r, const double sx[2], const double sy[2],
                          double ox[2], double oy[2]) {
    return Segment_Circle_Intersection(cx, cy, r, sx, sy, 1, ox, oy);
}

int Ray_Circle_Intersection(double cx, double cy, double r, const double sx[2], const double sy[2],
                            double ox[2], double oy[2]) {
    const double big = std::max({1000.0, sx[0], sx[1], sy[0], sy[1]});
    double       fx[2] = {sx[0], 0.0}, fy[2] = {sy[0], 0.0};
    Point_Along_Line(sx[0], sy[0], sx[1], sy[1], big * 1000.0, 0, &fx[1], &fy[1]);
    return Segment_Circle_Intersection(cx, cy, r, fx, fy, 1, ox, oy);
}

int Polyline_Circle_Points(int n, const double* x, const double* y, int, double cx, double cy,
                           double r, double** ox, double** oy) {
    int room = Start_Growing_Points(ox, oy, n);
    int count = 0;
    for (int s = 0; s < Segment_Count(n, 0); ++s) {
        double sx[2], sy[2], px[2], py[2];
        Segment_Ends(x, y, n, s, sx, sy);
        const int k = Segment_Circle_Points(cx, cy, r, sx, sy, px, py);
        for (int j = 0; j < k; ++j) Append_Growing_Point(ox, oy, &room, count++, px[j], py[j]);
    }
    Finish_Growing_Points(ox, oy, count);
    return count;
}

int Polyline_Circle_Points_Fixed(int n, const double* x, const double* y, int, double cx, double cy,
                                 double r, double* ox, double* oy) {
    int count = 0;
    for (int s = 0; s < Segment_Count(n, 0) && count < kFixed_Limit; ++s) {
        double sx[2], sy[2], px[2], py[2];
        Segment_Ends(x, y, n, s, sx, sy);
        const int k = Segment_Circle_Points(cx, cy, r, sx, sy, px, py);
        for (int j = 0; j < k; ++j) {
            ox[count] = px[j];
            oy[count] = py[j];
            ++count;
        }
    }
    return count;
}

int Polyline_Cut_Points(int n, const double* x, const double* y, int closed, const double sx[2],
                        const double sy[2], double** ox, double** oy) {
    int room = Start_Growing_Points(ox, oy, n);
    int count = 0;
    for (int s = 0; s < Segment_Count(n, closed); ++s) {
        double bx[2], by[2], px = 0.0, py = 0.0;
        Segment_Ends(x, y, n, s, bx, by);
        if (Segment_Cross_Point(&px, &py, sx, sy, bx, by) != 1) continue;
        Append_Growing_Point(ox, oy, &room, count, px, py);
        if (count > 0 && Same_Point_At(px, py, (*ox)[count - 1], (*oy)[count - 1], 6)) continue;
        ++count;
    }
    Finish_Growing_Points(ox, oy, count);
    return count;
}

int Polyline_Cut_Points_Fixed(int n, const double* x, const double* y, int closed,
                              const double sx[2], const double sy[2], double* ox, double* oy) {
    int count = 0;
    for (int s = 0; s < Segment_Count(n, closed); ++s) {
        double bx[2], by[2], px = 0.0, py = 0.0;
        Segment_Ends(x, y, n, s, bx, by);
        if (Segment_Cross_Point(&px, &py, sx, sy, bx, by) != 1) continue;
        ox[count] = px;
        oy[count] = py;
        if (count > 0 && Same_Point_At(px, py, ox[count - 1], oy[count - 1], 5)) continue;
        if (++count >= kFixed_Limit) break;
    }
    return count;
}

int Polyline_Segment_Points(int n, const double* x, const double* y, int closed, double x1,
                            double y1, double x2, double y2, double** ox, double** oy) {
    int room = Start_Growing_Points(ox, oy, n);
    int count = 0;
    for (int s = 0; s < Segment_Count(n, closed); ++s) {
        double bx[2], by[2], px = 0.0, py = 0.0;
        Segment_Ends(x, y, n, s, bx, by);
        if (!Segment_Intersection(bx[0], by[0], bx[1], by[1], x1, y1, x2, y2, &px, &py)) continue;
        Append_Growing_Point(ox, oy, &room, count++, px, py);
    }
    if (closed && count >= 2 && (*ox)[count - 1] == (*ox)[0] && (*oy)[count - 1] == (*oy)[0])
        --count;
    Finish_Growing_Points(ox, oy, count);
    return count;
}

int Polyline_Segment_Points_Fixed(int n, const double* x, const double* y, int closed, double x1,
                                  double y1, double x2, double y2, double* ox, double* oy) {
    int count = 0;
    for (int s = 0; s < Segment_Count(n, closed) && count < kFixed_Limit; ++s) {
        double bx[2], by[2], px = 0.0, py = 0.0;
        Segment_Ends(x, y, n, s, bx, by);
        if (!Segment_Intersection(bx[0], by[0], bx[1], by[1], x1, y1, x2, y2, &px, &py)) continue;
        ox[count] = px;
        oy[count] = py;
        ++count;
    }
    return count;
}

int Polyline_Polyline_Points(int n, const double* x, const double* y, int closed, int m,
                             const double* bx, const double* by, int closed_b, double** ox,
                             double** oy) {
    const long long both = static_cast<long long>(std::max(n, 0)) + std::max(m, 0);
    int room = Start_Growing_Points(ox, oy, static_cast<int>(std::min<long long>(both, INT_MAX)));
    int count = 0;
    double* tx = nullptr;
    double* ty = nullptr;
    for (int s = 0; s < Segment_Count(n, closed); ++s) {
        double sx[2], sy[2];
        Segment_Ends(x, y, n, s, sx, sy);
        const int k =
            Polyline_Segment_Points(m, bx, by, closed_b, sx[0], sy[0], sx[1], sy[1], &tx, &ty);
        for (int j = 0; j < k; ++j) {
            if (j == 0 && count > 0 && tx[0] == (*ox)[count - 1] && ty[0] == (*oy)[count - 1])
                continue;
            Append_Growing_Point(ox, oy, &room, count++, tx[j], ty[j]);
        }
    }
    Counted_Free_And_Null(&tx);
    Counted_Free_And_Null(&ty);
    Finish_Growing_Points(ox, oy, count);
    return count;
}

int Point_Circle_Location(double cx, double cy, double r, double x, double y) {
    const double g = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y)) - r;
    if (Round_Decimals(std::fabs(g), 5) == 0.0) return 2;
    return Round_Decimals(g, 5) < 0.0 ? 1 : 0;
}

int Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord) {
    *area = *width = *chord = 0.0;
    if (r1 + r2 - d < 0.0) return 0;
    *width = r1 + r2 - d;
    if (r2 >= r1 + d) {
        *area = kPi * r1 * r1;
        *width = *chord = 2.0 * r1;
        return 1;
    }
    if (r1 >= r2 + d) {
        *area = kPi * r2 * r2;
        *width = *chord = 2.0 * r2;
        return 1;
    }
    // A lens: the chord from Heron's area of the triangle of r1, r2 and d.
    const double s = (r1 + r2 + d) / 2.0;
    *chord = (4.0 / d) * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
    const double h = *chord / 2.0;
    const double a1 = 2.0 * Asin_Of(h / r1), a2 = 2.0 * Asin_Of(h / r2);
    double       seg1 = 0.5 * r1 * r1 * (a1 - std::sin(a1));
    double       seg2 = 0.5 * r2 * r2 * (a2 - std::sin(a2));
    const double reach = std::sqrt(d * d + *chord * *chord / 4.0);
    if (r2 < r1 && reach < r1) {
        const double q = std::sin(a1 / 4.0);
        *width = 2.0 * r1 * q * q + r2;
        seg2 = kPi * r2 * r2 - seg2;
    } else if (r1 < r2 && reach < r2) {
        const double q = std::sin(a2 / 4.0);
        *width = 2.0 * r2 * q * q + r1;
        seg1 = kPi * r1 * r1 - seg1;
    }
    *area = seg1 + seg2;
    return 1;
}

double Circle_Overlap_Area(double r1, double r2, double d) {
    double area = 0.0, width = 0.0, chord = 0.0;
    return Circle_Overlap(r1, r2, d, &area, &width, &chord) ? area : 0.0;
}

int Count_Self_Intersections(int n, const double* x, const double* y, int closed) {
    const int segments = closed ? (n < 2 ? 0 : n) : (n < 3 ? 0 : n - 1);
    int       count = 0;
    for (int s = 0; s < segments; ++s) {
        double sx[2], sy[2];
        Segment_Ends(x, y, n, s, sx, sy);
        for (int t = s + 1; t < segments; ++t) {
            double tx[2], ty[2], px = 0.0, py = 0.0;
            Segment_Ends(x, y, n, t, tx, ty);
            if (!Segments_Meet_At(sx[0], sy[0], sx[1], sy[1], tx[0], ty[0], tx[1], ty[1], 5, &px,
                                  &py))
                continue;
            if (Same_Point_At(px, py, sx[0], sy[0], 5) || Same_Point_At(px, py, sx[1], sy[1], 5))
                continue;
            ++count;
        }
    }
    return count;
}
