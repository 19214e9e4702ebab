#include "base/material_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/alloc.h"
#include "base/numeric.h"

namespace {

constexpr double kDegenerate = 1e-6;
constexpr double kParamLo = -1e-6;    // parameters along a segment from here ...
constexpr double kParamHi = 1.000001; // ... to here count as on it
constexpr double kPip_Tolerance = 0.01;

bool Tiny(double v) {
    return Reals_Equal(v, 0.0, kDegenerate);
}

bool In_Range(double t) {
    return t >= kParamLo && t <= kParamHi;
}

double Signed_Area(int n, const double* x, const double* y) {
    double a = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        a += x[i] * y[j] - x[j] * y[i];
    }
    return 0.5 * a;
}

// A block of n values from the heap, zeroed, freed at the end of its scope;
// null when the heap has none.
template <class T> class Work_Block {
public:
    explicit Work_Block(int n)
        : p_(n > 0 ? static_cast<T*>(MEM_CALLOC(static_cast<size_t>(n), sizeof(T))) : nullptr) {}
    ~Work_Block() {
        if (p_) MEM_FREE(p_);
    }
    Work_Block(const Work_Block&) = delete;
    Work_Block& operator=(const Work_Block&) = delete;
    T*          get() const { return p_; }
    T&          operator[](int i) const { return p_[i]; }

private:
    T* p_;
};
using Work_Array = Work_Block<double>;
using Work_Ints = Work_Block<int>;

double Sign_Of(double v) {
    return v > 0.0 ? 1.0 : -1.0;
}

// Walks the outline of the current polygon while its points lie inside the
// other one; see Intersect_Polygons.
struct Walk_Polygon {
    const double* x;
    const double* y;
    const int*    inside; // point i lies in the other polygon
    int           n;
    int           pos; // remembered position
};

} // namespace

int Point_In_Polygon(int n, const double* x, const double* y, double px, double py) {
    return Point_In_Polygon_Tol(n, x, y, px, py, kPip_Tolerance);
}

int Point_In_Polygon_Tol(int n, const double* x, const double* y, double px, double py,
                         double tol) {
    if (n < 1) return 0;
    int state = -1;
    int prev = n - 1;
    for (int cur = 0; cur < n; prev = cur, ++cur) {
        if (std::fabs(py - y[prev]) < tol) {
            if (std::fabs(py - y[cur]) < tol && std::fabs(y[prev] - y[cur]) < tol) {
                // A horizontal edge at the point's height.
                const double lo = std::min(x[prev], x[cur]), hi = std::max(x[prev], x[cur]);
                if (px >= lo - tol && px <= hi + tol) return 1;
                continue;
            }
            if (std::fabs(px - x[prev]) < tol) return 1; // on the previous vertex
        }
        const bool   prev_low = y[prev] <= y[cur];
        const double xl = prev_low ? x[prev] : x[cur], yl = prev_low ? y[prev] : y[cur];
        const double xh = prev_low ? x[cur] : x[prev], yh = prev_low ? y[cur] : y[prev];
        if (yl + tol <= py && py <= yh + tol) {
            // Positive when the point lies left of the upward edge.
            const double cr = (px - xh) * (yl - py) + (yh - py) * (xl - px);
            if (std::fabs(cr) <= kDegenerate) return 1;
            if (cr < -kDegenerate) state = -state;
        }
    }
    return state == 1 ? 1 : 0;
}

int Segment_Y_At_X(double x1, double y1, double x2, double y2, double x, double* y) {
    const double dx = x - x1;
    if (!Tiny(x2 - x1)) {
        *y = y1 + (y2 - y1) * dx / (x2 - x1);
    } else if (Tiny(dx)) {
        *y = (y1 + y2) / 2.0;
    } else if (!Tiny(y2 - y1)) {
        *y = 0.0;
        return 0;
    } else {
        *y = y1 + dx;
    }
    return (x - x1) * (x2 - x) >= -0.0001 * std::fabs(*y) ? 1 : 0;
}

int Segment_Y_At_X2(double x1, double y1, double x2, double y2, double x, double* y) {
    return Segment_Y_At_X(x1, y1, x2, y2, x, y);
}

int Interpolate_Between_Segments(double t1, double xa1, double xa2, double ya1, double ya2,
                                 double t2, double xb1, double xb2, double yb1, double yb2,
                                 double t, double* y, double* x, int mode) {
    double a = 0.0, b = 0.0;
    if (mode == 1) {
        if (!Segment_Y_At_X(xa1, ya1, xa2, ya2, *x, &a)) return 0;
        if (!Segment_Y_At_X(xb1, yb1, xb2, yb2, *x, &b)) return 0;
        return Segment_Y_At_X(t1, a, t2, b, t, y);
    }
    if (!Segment_Y_At_X(ya1, xa1, ya2, xa2, *y, &a)) return 0;
    if (!Segment_Y_At_X(yb1, xb1, yb2, xb2, *y, &b)) return 0;
    return Segment_Y_At_X(t1, a, t2, b, t, x);
}

int Sign_Tolerant(double v) {
    if (v < -kDegenerate) return -1;
    if (v > kDegenerate) return 1;
    return 0;
}

double Round_To_Step(double v, double step) {
    // A step of 0 counts as 1: only a division by exactly 0 is guarded.
    const double k = Reals_Equal(step, 0.0, 1e-300) ? 1.0 : 1.0 / step;
    const double sign = v < 0.0 ? -1.0 : 1.0;
    return sign * std::trunc(std::fabs(v) * k + 0.5555555555555556) / k;
}

double Square(double v) {
    return v * v;
}

double Cube(double v) {
    return v * v * v;
}

double Point_Distance(double x1, double y1, double x2, double y2) {
    const double d2 = Square(x2 - x1) + Square(y2 - y1);
    return d2 > 0.0 ? std::sqrt(d2) : 0.0;
}

void Swap_Pair(double* a, double* b) {
    std::swap(*a, *b);
}

double Choose_Drawing_Scale(double ext_x, double ext_y, double avail_x, double avail_y, int exact) {
    const double rx = avail_x > 0.999 ? ext_x / avail_x * 100.0 : 0.0;
    const double ry = avail_y > 0.999 ? ext_y / avail_y * 100.0 : 0.0;
    const double r = std::max(rx, ry);
    // Up to 0.001 above a whole number counts as that number.
    double k = std::trunc(r + 0.999);
    // A drawing negligible against its space (or of no extent) is drawn at
    // full size, never divided by zero.
    if (k < 1.0) k = 1.0;
    if (!exact) {
        if (k <= 5.0) {
            // 1 to 5 stay
        } else if (k <= 10.0) {
            k = 10.0;
        } else {
            k = std::ceil(k / 5.0) * 5.0; // the next multiple of 5 not below k
        }
    }
    return 100.0 / k;
}

int Quadratic_Roots(double p, double q, double* x1, double* x2) {
    *x2 = 0.0;
    const double disc = p * p / 4.0 - q;
    if (disc >= 0.0) {
        const double w = std::sqrt(disc);
        *x1 = -p / 2.0 + w;
        *x2 = -p / 2.0 - w;
        return 0;
    }
    *x1 = 0.0;
    return 1;
}

double Simpson_Integral(double a, double b, int n, const double* f) {
    if (Reals_Equal(a, b) || n < 1 || !f) return 0.0;
    if (n == 1) return f[0];
    if (n == 2) return (f[0] + f[1]) / 2.0;
    const int    m = ((n - 1) / 2) * 2;
    const double h = (b - a) / m;
    double       sum = f[0] + f[m];
    for (int i = 1; i < m; ++i) sum += (i % 2 ? 4.0 : 2.0) * f[i];
    return h / 3.0 * sum;
}

int Point_On_Line_Tol(double x1, double y1, double x2, double y2, double x, double y, double tol) {
    const double dx = x2 - x1, dy = y2 - y1;
    const bool   flat_x = std::fabs(dx) < tol, flat_y = std::fabs(dy) < tol;
    if (flat_x && flat_y) return 0; // no line
    if (flat_y) return std::fabs(y - y1) < tol ? 1 : 0;
    if (flat_x) return std::fabs(x - x1) < tol ? 1 : 0;
    return std::fabs((x - x1) / dx - (y - y1) / dy) < tol * 0.01 ? 1 : 0;
}

int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x, double y,
                         double tol) {
    const double ex = x - x1, ey = y - y1, sx = x2 - x1, sy = y2 - y1;
    const double le = std::hypot(ex, ey), ls = std::hypot(sx, sy);
    if (!(le > tol && le < ls - tol)) return 0;
    double lo, hi;
    if (std::fabs(sx) < tol) {
        if (!(std::fabs(ex) < tol && std::fabs(sy) >= tol)) return 0;
        lo = hi = ey / sy;
    } else {
        const double tx = ex / sx;
        if (std::fabs(sy) < tol) {
            if (!(std::fabs(ey) < tol)) return 0;
            lo = hi = tx;
        } else {
            const double ty = ey / sy;
            if (!(std::fabs(tx - ty) < tol * 0.01)) return 0;
            lo = std::min(tx, ty);
            hi = std::max(tx, ty);
        }
    }
    return (lo > kParamLo && hi < kParamHi) ? 1 : 0;
}

void Polygon_Properties(int n, const double* x, const double* y, double* cx, double* cy,
                        double* area, double* perimeter) {
    double A = 0.0, sx = 0.0, sy = 0.0, len = 0.0;
    for (int i = 0; i < n; ++i) {
        const int    j = (i + 1) % n;
        const double c = x[i] * y[j] - x[j] * y[i];
        A += c;
        sx += (x[i] + x[j]) * c;
        sy += (y[i] + y[j]) * c;
        len += std::hypot(x[j] - x[i], y[j] - y[i]);
    }
    A *= 0.5;
    const double a = std::fabs(A);
    const bool   has_centroid = a > 1e-6;
    if (cx) *cx = has_centroid ? sx / 6.0 / A : 0.0;
    if (cy) *cy = has_centroid ? sy / 6.0 / A : 0.0;
    if (area) *area = n < 1 ? 0.0 : a;
    if (perimeter) *perimeter = n < 1 ? 0.0 : len;
}

int Offset_Polygon_Outline(int n, double* x, double* y, double d) {
    if (n < 1) return 0;
    const double A = Signed_Area(n, x, y);
    if (std::fabs(A) <= kDegenerate) return 1;
    const double s = A > 0.0 ? -1.0 : 1.0;

    Work_Array nx(n), ny(n);
    if (!nx.get() || !ny.get()) return 1;
    for (int i = 0; i < n; ++i) nx[i] = x[i], ny[i] = y[i];

    const auto same = [&](int i, int j) { return Tiny(x[i] - x[j]) && Tiny(y[i] - y[j]); };
    // Points at the start that coincide with the last one belong to its corner
    // and keep their positions.
    int i = 0;
    while (i < n && same(i, n - 1)) ++i;
    if (i == n) return 1;

    double px = x[n - 1], py = y[n - 1]; // the corner's neighbour before it
    while (i < n) {
        int j = i; // the run of points that coincide with point i
        while (j + 1 < n && same(j + 1, i)) ++j;
        const double cx = x[i], cy = y[i];
        const double qx = j + 1 < n ? x[j + 1] : x[0], qy = j + 1 < n ? y[j + 1] : y[0];
        double       vx = qx - px, vy = qy - py;
        double       mx, my;
        if (Tiny(vx) && Tiny(vy)) return 1;
        if (Tiny(vx)) {
            // A vertical chord: the corner moves across it in x only.
            mx = -s * d * Sign_Of(vy);
            my = 0.0;
        } else if (Tiny(vy)) {
            mx = 0.0;
            my = s * d * Sign_Of(vx);
        } else {
            // Equalise the chord to the sum of the unit edge directions.
            const double dn = std::hypot(qx - cx, qy - cy), dp = std::hypot(cx - px, cy - py);
            if (Reals_Equal(dn, dp)) {
                // both edges weigh the same
            } else if (dn > dp) {
                vx = (cx - px) + (qx - cx) * dp / dn;
                vy = (cy - py) + (qy - cy) * dp / dn;
            } else {
                vx = (qx - cx) + (cx - px) * dn / dp;
                vy = (qy - cy) + (cy - py) * dn / dp;
            }
            if (Tiny(vx)) return 1;
            if (std::fabs(vy) > kDegenerate) {
                mx = -s * d * Sign_Of(vy);
                my = s * d * Sign_Of(vx);
            } else {
                const double lv = std::hypot(vx, vy);
                mx = -s * d * vy / lv;
                my = s * d * vx / lv;
            }
        }
        for (int k = i; k <= j; ++k) nx[k] = cx + mx, ny[k] = cy + my;
        px = cx;
        py = cy;
        i = j + 1;
    }
    for (int k = 0; k < n; ++k) x[k] = nx[k], y[k] = ny[k];
    return 0;
}

int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double* px, double* py) {
    const double D = (x3 - x4) * (y2 - y1) + (y4 - y3) * (x2 - x1);
    if (std::fabs(D) < kDegenerate) {
        *px = *py = 0.0;
        return 1;
    }
    *px = ((y4 * x3 - y3 * x4) * (x2 - x1) + (x2 * y1 - x1 * y2) * (x4 - x3)) / D;
    *py = ((y3 * x4 - y4 * x3) * (y1 - y2) + (x1 * y2 - x2 * y1) * (y3 - y4)) / D;
    return 0;
}

int Segment_Crossing_Point(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, double* px, double* py) {
    double X, Y;
    if (Line_Intersection(x1, y1, x2, y2, x3, y3, x4, y4, &X, &Y)) {
        *px = *py = 0.0;
        return 1;
    }
    *px = *py = 0.0;
    const double D = (x3 - x4) * (y2 - y1) + (y4 - y3) * (x2 - x1);
    double       t, u; // t along the second segment, u along the first
    if (Tiny(x2 - x1)) {
        t = (x1 - x3) / (x4 - x3);
        u = (Y - y1) / (y2 - y1);
    } else if (Tiny(x4 - x3)) {
        u = (x3 - x1) / (x2 - x1);
        t = (Y - y3) / (y4 - y3);
    } else {
        t = ((y2 - y1) * (x3 - x1) - (y3 - y1) * (x2 - x1)) / D;
        u = ((x4 - x3) * t + (x3 - x1)) / (x2 - x1);
    }
    if (!In_Range(u) || !In_Range(t)) return -1;
    *px = X;
    *py = Y;
    return 0;
}

double Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py) {
    const double sx = x2 - x1, sy = y2 - y1;
    const double l2 = sx * sx + sy * sy;
    const double to_ends = std::min(Point_Distance(px, py, x1, y1), Point_Distance(px, py, x2, y2));
    if (l2 <= 0.0) return to_ends;
    const double L = std::sqrt(l2);
    const double t = ((px - x1) * sx + (py - y1) * sy) / l2;
    // The foot lies inside the segment, away from both ends.
    if (t * L > 0.001 && t * L < L - 0.001 && In_Range(t))
        return std::fabs(sy * (px - x1) - sx * (py - y1)) / L;
    return to_ends;
}

int Circle_Intersection(double x1, double y1, double r1, double x2, double y2, double r2, int side,
                        double* px, double* py) {
    const double dx = x2 - x1, dy = y2 - y1, D2 = dx * dx + dy * dy;
    if (px) *px = dx / 2.0;
    if (py) *py = dy / 2.0;
    if (D2 < 1e-12) return 1; // concentric
    const double D = std::sqrt(D2);
    const double a = (r1 * r1 - r2 * r2 + D2) / (2.0 * D); // first centre to the chord
    const double h2 = r1 * r1 - a * a;
    if (h2 < 0.0) return 1;
    double X = x1 + a * dx / D, Y = y1 + a * dy / D;
    if (h2 >= 1e-12) {
        const double h = std::sqrt(h2);
        if (side == 0) {
            X += h * dy / D;
            Y -= h * dx / D;
        } else {
            X -= h * dy / D;
            Y += h * dx / D;
        }
    }
    if (px) *px = X;
    if (py) *py = Y;
    return 0;
}

void Intersect_Polygons(const double* ax, const double* ay, int na, const double* bx,
                        const double* by, int nb, double* ox, double* oy, int* nout, int maxout) {
    if (na < 1 || nb < 1 || maxout < 0) {
        if (nout) *nout = 0;
        return;
    }
    const int  room = std::max(na + nb, maxout);
    Work_Array wx(room), wy(room), cax(na), cay(na), cbx(nb), cby(nb);
    Work_Ints  in_a(na), in_b(nb);
    if (!wx.get() || !wy.get() || !cax.get() || !cay.get() || !cbx.get() || !cby.get() ||
        !in_a.get() || !in_b.get())
        return;
    for (int i = 0; i < maxout; ++i) ox[i] = oy[i] = 0.0;
    *nout = 0;

    // Both outlines clockwise.
    const bool rev_a = Signed_Area(na, ax, ay) > kDegenerate;
    const bool rev_b = Signed_Area(nb, bx, by) > kDegenerate;
    for (int i = 0; i < na; ++i) {
        const int k = rev_a ? na - 1 - i : i;
        cax[i] = ax[k], cay[i] = ay[k];
    }
    for (int i = 0; i < nb; ++i) {
        const int k = rev_b ? nb - 1 - i : i;
        cbx[i] = bx[k], cby[i] = by[k];
    }

    int count_a = 0, count_b = 0, first_a = -1, first_b = -1;
    for (int i = 0; i < na; ++i) {
        in_a[i] = Point_In_Polygon(nb, cbx.get(), cby.get(), cax[i], cay[i]);
        if (in_a[i] && count_a++ == 0) first_a = i;
    }
    for (int j = 0; j < nb; ++j) {
        in_b[j] = Point_In_Polygon(na, cax.get(), cay.get(), cbx[j], cby[j]);
        if (in_b[j] && count_b++ == 0) first_b = j;
    }

    const auto copy_out = [&](const double* x, const double* y, int n) {
        const int m = std::min(n, maxout); // never beyond the caller's room
        for (int i = 0; i < m; ++i) ox[i] = x[i], oy[i] = y[i];
        *nout = m;
    };
    if (count_a == na) return copy_out(cax.get(), cay.get(), na);
    if (count_b == nb) return copy_out(cbx.get(), cby.get(), nb);
    if (count_a == 0 && count_b == 0) return;

    Walk_Polygon  pa = {cax.get(), cay.get(), in_a.get(), na, 0};
    Walk_Polygon  pb = {cbx.get(), cby.get(), in_b.get(), nb, 0};
    Walk_Polygon* cur = first_a >= 0 ? &pa : &pb;
    Walk_Polygon* other = first_a >= 0 ? &pb : &pa;
    cur->pos = first_a >= 0 ? first_a : first_b;

    int got = 0;
    wx[got] = cur->x[cur->pos], wy[got] = cur->y[cur->pos];
    ++got;
    while (got < maxout) {
        const int i = cur->pos, next = (i + 1) % cur->n;
        if (cur->inside[next]) {
            wx[got] = cur->x[next], wy[got] = cur->y[next];
            ++got;
            cur->pos = next;
            continue;
        }
        // The edge leaves the other polygon: cut it with the other's edges,
        // from its remembered position onwards.
        int    cut = -1;
        double X = 0.0, Y = 0.0;
        for (int k = 0; k < other->n && cut < 0; ++k) {
            const int e = (other->pos + k) % other->n, f = (e + 1) % other->n;
            if (Segment_Crossing_Point(cur->x[i], cur->y[i], cur->x[next], cur->y[next],
                                       other->x[e], other->y[e], other->x[f], other->y[f], &X,
                                       &Y) == 0)
                cut = e;
        }
        if (cut < 0) break;
        wx[got] = X, wy[got] = Y;
        ++got;
        cur->pos = next;
        other->pos = cut; // its next point, the end of the cut edge, comes next
        std::swap(cur, other);
    }

    // Up to the point where the outline closes on an earlier one.
    int m = 0;
    for (; m < got; ++m) {
        bool closed = false;
        for (int k = 0; k < m && !closed; ++k)
            closed = std::fabs(wx[m] - wx[k]) < 0.01 && std::fabs(wy[m] - wy[k]) < 0.01;
        if (closed) break;
        ox[m] = wx[m], oy[m] = wy[m];
    }
    *nout = m;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4) {
    const auto overlap = [](double a1, double a2, double b1, double b2) {
        const double lo = std::max(std::min(a1, a2), std::min(b1, b2));
        const double hi = std::min(std::max(a1, a2), std::max(b1, b2));
        return lo + kDegenerate <= hi;
    };
    if (!overlap(x1, x2, x3, x4) || !overlap(y1, y2, y3, y4)) return 0;
    const double D = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (std::fabs(D) < kDegenerate) return 0;
    const double a = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    const double b = (y1 - y3) * (x2 - x1) - (y2 - y1) * (x1 - x3);
    if (D > 0.0) return (a >= kDegenerate && a <= D && b >= kDegenerate && b <= D) ? 1 : 0;
    return (a <= -kDegenerate && a >= D && b <= -kDegenerate && b >= D) ? 1 : 0;
}
