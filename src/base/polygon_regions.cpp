/*
 * Answers region questions about polygons and reshapes outlines. The length and overlap routines
 * rest on the point test, which casts a ray and counts crossings, and they read any non-zero
 * answer as inside. The enlarging routines take the centroid first and then rewrite the caller's
 * arrays, so each works from positions saved or derived before the first write. Clipping builds a
 * new outline in arrays it may reallocate, and the parallel offset moves whole segments and
 * rejoins them where their lines meet. Nothing is kept between calls.
 */
#include "base/polygon_regions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/alloc.h"
#include "base/line_intersections.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "base/polygon_values.h"

namespace {

// An absolute tolerance in coordinate units, not scaled to the polygon's size.
constexpr double kNear = 1e-5;
constexpr double kNot_Computed = -2e100;

bool Near(double ax, double ay, double bx, double by) {
    return std::fabs(ax - bx) < kNear && std::fabs(ay - by) < kNear;
}

// The ends may come in either order. The margin keeps an intersection that rounding puts just past
// an edge's end, and gives a vertical or horizontal edge, where a equals b, a band to match.
bool Within(double v, double a, double b) {
    return v >= std::min(a, b) - kNear && v <= std::max(a, b) + kNear;
}

// Boundary points (2) count as inside, and so would the -1 for missing arrays, so callers must
// rule those out first.
bool Inside(int m, const double* bx, const double* by, double px, double py) {
    return Locate_Point_In_Polygon(m, bx, by, px, py) != 0;
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

// The segment P1P2 moved by d to its left: d (-dy, dx) / L added to both
// ends; a segment without length moves by (d, 0).
struct Moved_Segment {
    double x1, y1, x2, y2;
};
// For (0,0) to (10,0) and d = 1 the shift is (0, 1): left of a segment running right is up.
Moved_Segment Move_Left(double x1, double y1, double x2, double y2, double d) {
    const double dx = x2 - x1, dy = y2 - y1, L = std::sqrt(dx * dx + dy * dy);
    const double ox = L > 0.0 ? -d * dy / L : d, oy = L > 0.0 ? d * dx / L : 0.0;
    return {x1 + ox, y1 + oy, x2 + ox, y2 + oy};
}

// The joint of two moved segments: their lines' intersection, or for parallel
// lines the midpoint of the two copies of the shared point (end of a, start of b).
void Joint(const Moved_Segment& a, const Moved_Segment& b, double* x, double* y) {
    // Where the outline runs straight on, both copies coincide and the midpoint is that point.
    // Where it doubles back, the copies lie on opposite sides and the midpoint falls on the
    // unmoved vertex.
    if (Intersect_Lines(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, x, y) == 0) return;
    *x = 0.5 * (a.x2 + b.x1);
    *y = 0.5 * (a.y2 + b.y1);
}

} // namespace

// Counts the edges crossed by a ray from the point to a far point up and to the right; an odd
// count means inside. Hits on a vertex are ambiguous, because two edges share it, so they restart
// the count with another ray.
int Locate_Point_In_Polygon(int n, const double* x, const double* y, double px, double py) {
    if (!x || !y || n < 1) return -1;
    if (n < 3) return 0;
    double xmax = x[0], ymax = y[0];
    for (int i = 1; i < n; ++i) {
        xmax = std::max(xmax, x[i]);
        ymax = std::max(ymax, y[i]);
    }
    // The far end always exceeds the polygon's maximum: xmax = 3 gives 6, while xmax = 0.2 or -5
    // gives 1. Doubling alone would fail for zero or negative maxima.
    double rx = 2.0 * xmax > 0.5 ? 2.0 * xmax : 1.0;
    double ry = 2.0 * ymax > 0.5 ? 2.0 * ymax : 1.0;
    for (int attempt = 1;;) {
        int  crossings = 0;
        bool moved = false;
        for (int i = 0; i < n && !moved; ++i) {
            const int j = (i + 1) % n;
            if (Near(px, py, x[i], y[i]) || Near(px, py, x[j], y[j])) return 2;
            double ix = 0.0, iy = 0.0;
            if (Intersect_Lines(px, py, rx, ry, x[i], y[i], x[j], y[j], &ix, &iy) != 0) continue;
            if (Near(ix, iy, x[i], y[i]) || Near(ix, iy, x[j], y[j])) {
                // The ray runs through a vertex: a steeper or flatter one decides.
                if (Near(ix, iy, px, py)) return 2;
                // Stretching rx and ry in turn changes the slope each time; stretching both alike
                // could keep a ray through the origin on the same line.
                if (attempt % 2)
                    rx *= 1.5;
                else
                    ry *= 1.5;
                // The fifth ambiguous ray raises attempt to 6 and ends the search. Otherwise moved
                // abandons this pass, and the crossings counted so far are discarded.
                if (++attempt >= 6) return 0;
                moved = true;
                continue;
            }
            // Intersect_Lines treats both inputs as endless lines, so hits beyond the edge's ends
            // have to be dropped here.
            if (!Within(ix, x[i], x[j]) || !Within(iy, y[i], y[j])) continue;
            if (Point_Line_Distance(px, py, x[i], y[i], x[j], y[j]) < kNear) return 2;
            // Only hits ahead of the point count, those behind it being on the line but not on the
            // ray. A point right of or above the whole polygon thus collects none.
            if (ix >= px && iy >= py) ++crossings;
        }
        if (!moved) return crossings % 2 ? 1 : 0;
    }
}

// Walks the outline edge by edge, starting with the closing edge from point n-1 to point 0. The
// inside state of each edge's end is carried over as the start of the next, so it is not located
// again.
double Polyline_Length_Inside(int n, const double* x, const double* y, int m, const double* bx,
                              const double* by) {
    if (n < 1 || !x || !y || m < 3 || !bx || !by) return 0.0;
    double              total = 0.0;
    double              prev_x = x[n - 1], prev_y = y[n - 1];
    bool                prev_in = Inside(m, bx, by, prev_x, prev_y);
    std::vector<double> qx, qy;
    for (int i = 0; i < n; ++i) {
        const double cur_x = x[i], cur_y = y[i];
        const bool   cur_in = Inside(m, bx, by, cur_x, cur_y);
        qx.clear();
        qy.clear();
        for (int e = 0; e < m; ++e) {
            const int f = (e + 1) % m;
            double    px = 0.0, py = 0.0;
            if (Segment_Intersection(prev_x, prev_y, cur_x, cur_y, bx[e], by[e], bx[f], by[f], &px,
                                     &py)) {
                qx.push_back(px);
                qy.push_back(py);
            }
        }
        size_t k = qx.size();
        // A crossing at vertex 0 of the other polygon is reported by both its first and its last
        // edge; dropping the repeat keeps the pairing below in step.
        if (k >= 2 && qx[k - 1] == qx[0] && qy[k - 1] == qy[0]) --k;
        if (k == 0) {
            if (prev_in && cur_in) total += Distance(prev_x, prev_y, cur_x, cur_y);
        } else {
            // Crossings pair up as entry and exit. An edge that starts inside uses the first one
            // as its exit, so pairing begins at 1. An edge from x = -5 to 15 through a box from 0
            // to 10 has two crossings and adds 10.
            size_t j = 0;
            if (prev_in) {
                total += Distance(prev_x, prev_y, qx[0], qy[0]);
                j = 1;
            }
            for (; j + 1 < k; j += 2) total += Distance(qx[j], qy[j], qx[j + 1], qy[j + 1]);
            if (cur_in) total += Distance(qx[k - 1], qy[k - 1], cur_x, cur_y);
        }
        prev_x = cur_x;
        prev_y = cur_y;
        prev_in = cur_in;
    }
    return total;
}

// Tests the centre of every grid cell against both polygons and adds up the cells that hit both,
// so the result is approximate and the cost grows with the cell count times n + m.
int Polygon_Overlap_Sampled(int n, const double* x, const double* y, int m, const double* bx,
                            const double* by, double* area, double* width, double* height) {
    *area = 0.0;
    *width = *height = kNot_Computed;
    if (n < 3 || m < 3 || !x || !y || !bx || !by) return 0;
    double xmin = 1e100, ymin = 1e100, xmax = -1e100, ymax = -1e100;
    auto   widen = [&](int k, const double* px, const double* py) {
        for (int i = 0; i < k; ++i) {
            xmin = std::min(xmin, px[i]);
            xmax = std::max(xmax, px[i]);
            ymin = std::min(ymin, py[i]);
            ymax = std::max(ymax, py[i]);
        }
    };
    // Both polygons widen one box, so the grid covers their union and cells outside the overlap
    // are tested too.
    widen(n, x, y);
    widen(m, bx, by);
    const double W = xmax - xmin, H = ymax - ymin;
    // A box with a side of 0 holds no area (and would divide 0 by 0).
    if (!(W > 0.0) || !(H > 0.0)) return 0;
    int rows = 100, cols = 100;
    // Cells stay nearly square until the cap: a 15 x 10 box gets 150 columns and 100 rows, a 30 x
    // 10 box 200 instead of 300.
    if (W > H)
        cols = static_cast<int>(std::min(100.0 * W / H, 200.0));
    else
        rows = static_cast<int>(std::min(100.0 * H / W, 200.0));
    if (rows <= 0 || cols <= 0) return 0;
    const double cw = W / cols, ch = H / rows;
    double       hx_lo = 1e100, hx_hi = -1e100, hy_lo = 1e100, hy_hi = -1e100;
    for (int r = 0; r < rows; ++r) {
        const double sy = ymin + (r + 0.5) * ch;
        for (int c = 0; c < cols; ++c) {
            const double sx = xmin + (c + 0.5) * cw;
            if (!Inside(n, x, y, sx, sy) || !Inside(m, bx, by, sx, sy)) continue;
            *area += cw * ch;
            // These track cell centres, so the extents come out one cell smaller than the cells
            // hit; a single hit gives width and height 0 with a positive area.
            hx_lo = std::min(hx_lo, sx);
            hx_hi = std::max(hx_hi, sx);
            hy_lo = std::min(hy_lo, sy);
            hy_hi = std::max(hy_hi, sy);
        }
    }
    if (!(*area > 0.0)) return 0;
    *width = hx_hi - hx_lo;
    *height = hy_hi - hy_lo;
    return 1;
}

double Polygon_Overlap_Area(int n, const double* x, const double* y, int m, const double* bx,
                            const double* by) {
    double area = 0.0, width = 0.0, height = 0.0;
    return Polygon_Overlap_Sampled(n, x, y, m, bx, by, &area, &width, &height) ? area : 0.0;
}

// The input must not be the output arrays, since those are resized before the outline is read.
// Both output pointers may change, and with n < 1 they are left as they were.
int Clip_Polygon_By_Line(int n, const double* x, const double* y, const double lx[2],
                         const double ly[2], int* count, double** ox, double** oy) {
    *count = 0;
    if (n < 1) return 0;
    // A count whose bytes an int cannot hold is a request no heap can meet.
    if (n > INT_MAX / static_cast<int>(sizeof(double)) - 2) Check_Allocation(nullptr);
    int       room = n + 2;
    const int bytes = room * static_cast<int>(sizeof(double));
    *ox = static_cast<double*>(Counted_Realloc(*ox, bytes, 0));
    *oy = static_cast<double*>(Counted_Realloc(*oy, bytes, 0));
    const double a = Line_Direction_Angle(lx[0], ly[0], lx[1], ly[1]);
    const double c = std::cos(a), s = std::sin(a);
    int          cut = 0, k = 0;
    for (int i = 0; i < n; ++i) {
        const int    j = (i + 1) % n;
        // Signed distance from the line, positive on its left: for a line along +x through the
        // origin it is simply y[i].
        const double dist = (y[i] - ly[0]) * c + (lx[0] - x[i]) * s;
        // The vertex goes in before the cut on the edge leaving it, which keeps the result in
        // outline order. A vertex on the line rounds to 0 and is not kept here.
        if (Round_Decimals(dist, 4) > 0.0) Append_Growing_Point(ox, oy, &room, k++, x[i], y[i]);
        const double ex[2] = {x[i], x[j]}, ey[2] = {y[i], y[j]};
        double       px = 0.0, py = 0.0;
        if (Segment_Cross_Point(&px, &py, lx, ly, ex, ey) == 1) {
            Append_Growing_Point(ox, oy, &room, k++, px, py);
            cut = 1;
        }
    }
    *count = k;
    return cut;
}

// The centroid is fixed before the first point moves. With factor 2 a point 3 to its right ends up
// 6 to its right.
int Scale_Polygon_About_Centroid(int n, double* x, double* y, double factor) {
    if (n < 1) return 0;
    double cx = 0.0, cy = 0.0;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        x[i] = (x[i] - cx) * factor + cx;
        y[i] = (y[i] - cy) * factor + cy;
    }
    return 0;
}

int Grow_Polygon_About_Centroid(int n, double* x, double* y, double dx, double dy) {
    if (n < 1) return 0;
    double cx = 0.0, cy = 0.0;
    Polygon_Centroid(n, x, y, &cx, &cy);
    // u is the offset from the centroid: with d = 2, 3 becomes 5 and -3 becomes -5. Rounding keeps
    // noise around 0 from pushing a centred coordinate to one side.
    auto grow = [](double u, double d) {
        if (Round_Decimals(u, 4) < 0.0) u -= d;
        if (Round_Decimals(u, 4) > 0.0) u += d;
        return u;
    };
    for (int i = 0; i < n; ++i) {
        x[i] = grow(x[i] - cx, dx) + cx;
        y[i] = grow(y[i] - cy, dy) + cy;
    }
    return 0;
}

// Works on centroid-based coordinates and shifts back at the end. The copies hold the unmoved
// outline, because both the neighbours' directions and the inside test must not see vertices
// already pushed.
int Push_Polygon_Vertices(int n, double* x, double* y, double d) {
    if (n < 1) return 0;
    double cx = 0.0, cy = 0.0;
    Polygon_Centroid(n, x, y, &cx, &cy);
    for (int i = 0; i < n; ++i) {
        x[i] -= cx;
        y[i] -= cy;
    }
    double* copy_x = nullptr;
    double* copy_y = nullptr;
    Counted_Copy_Doubles(n, &copy_x, x);
    Counted_Copy_Doubles(n, &copy_y, y);
    for (int i = 0; i < n; ++i) {
        const int    p = (i + n - 1) % n, q = (i + 1) % n;
        // Both directions run from a neighbour towards the corner, so their mean lies along the
        // bisector but may point either way.
        const double a1 = Line_Direction_Angle(copy_x[p], copy_y[p], copy_x[i], copy_y[i]);
        const double a2 = Line_Direction_Angle(copy_x[q], copy_y[q], copy_x[i], copy_y[i]);
        const double b = 0.5 * (a1 + a2);
        const double ux = d * std::cos(b), uy = d * std::sin(b);
        // A trial step settles the side. At the lower right corner of a square the directions 0
        // and 3pi/2 average to 3pi/4, up and left into the square, so the step is subtracted
        // instead. This also makes the sign of d irrelevant.
        if (Inside(n, copy_x, copy_y, copy_x[i] + ux, copy_y[i] + uy)) {
            x[i] = copy_x[i] - ux;
            y[i] = copy_y[i] - uy;
        } else {
            x[i] = copy_x[i] + ux;
            y[i] = copy_y[i] + uy;
        }
    }
    Counted_Free_And_Null(&copy_x);
    Counted_Free_And_Null(&copy_y);
    for (int i = 0; i < n; ++i) {
        x[i] += cx;
        y[i] += cy;
    }
    return 0;
}

// A positive d shrinks a counter-clockwise outline: a 10 x 10 square with d = 1 becomes 8 x 8.
void Offset_Polyline(double* x, double* y, int n, double d) {
    const int N = std::abs(n);
    if (N <= 1 || N > 99 || !x || !y) return;
    const bool closed = n > 0;
    // Below the tolerance the joints are formed of the unmoved segments.
    const double off = std::fabs(d) >= 1e-5 ? d : 0.0;
    // The segments from the input positions, moved.
    std::vector<Moved_Segment> seg;
    for (int k = 0; k + 1 < N; ++k) seg.push_back(Move_Left(x[k], y[k], x[k + 1], y[k + 1], off));
    // Built before any write, as x[0] and y[0] are overwritten next.
    const Moved_Segment closing = Move_Left(x[N - 1], y[N - 1], x[0], y[0], off);
    x[0] = seg[0].x1;
    y[0] = seg[0].y1;
    x[1] = seg[0].x2;
    y[1] = seg[0].y2;
    if (N == 2) return;
    for (int k = 1; k + 1 < N; ++k) {
        Joint(seg[static_cast<size_t>(k - 1)], seg[static_cast<size_t>(k)], &x[k], &y[k]);
        // A provisional end: the next joint replaces it, and it stays only as the end of an open
        // polyline.
        x[k + 1] = seg[static_cast<size_t>(k)].x2;
        y[k + 1] = seg[static_cast<size_t>(k)].y2;
    }
    if (!closed) return;
    // A closed outline has no free ends, so the closing segment now corrects the first and last
    // points.
    Joint(closing, seg[0], &x[0], &y[0]);
    Joint(seg.back(), closing, &x[N - 1], &y[N - 1]);
}
