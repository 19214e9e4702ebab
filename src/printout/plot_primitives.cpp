#include "printout/plot_primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/base_path.h"
#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "base/tools.h"
#include "printout/plot_file.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "printout/printout_seams.h"
#include "printout/text_blocks.h"

namespace {
constexpr int kCircle_Points = 32;

Plot_Writer_State& S() {
    return Plot_State();
}

// A point turned by the drawing angle.
struct Turned {
    double x, y;
};

Turned Turn(double x, double y) {
    Turned t;
    Plot_Turn(x, y, &t.x, &t.y);
    return t;
}

double Sheet_X(double turned_x) {
    return turned_x * S().x_scale;
}
double Sheet_Y(double turned_y) {
    return turned_y * S().y_scale;
}

// Areas go into the plot file only while it is open and the filling is 0 or more.
bool Plot_Areas() {
    return S().plot_file && S().filling >= 0;
}

FILE* Plot_Out() {
    return S().plot_file;
}

// cos and sin of j pi / 32 for j = 0 .. 128 (0 to 4 pi, the reach of the
// arcs' and sectors' grid), computed once as std::cos and std::sin give them
// for the angle j * kPi / 32 (the same double as k * kPi / 16 for j = 2 k).
struct Grid_Trig {
    static constexpr int kLast = 128;
    double               c[kLast + 1], s[kLast + 1];
    Grid_Trig() {
        for (int j = 0; j <= kLast; ++j) {
            const double t = j * kPi / 32;
            c[j] = std::cos(t);
            s[j] = std::sin(t);
        }
    }
};

const Grid_Trig& Grid() {
    static const Grid_Trig g;
    return g;
}

// cos and sin of the grid angle t = j pi / 32, from the table while j is in it.
double Grid_Cos(int j, double t) {
    return j >= 0 && j <= Grid_Trig::kLast ? Grid().c[j] : std::cos(t);
}
double Grid_Sin(int j, double t) {
    return j >= 0 && j <= Grid_Trig::kLast ? Grid().s[j] : std::sin(t);
}

// " %lf %lf %lf %lf" of a segment's ends.
void Zoz_Segment(const char* code, double x1, double y1, double x2, double y2) {
    Plot_Command("%s", code);
    const double v[4] = {x1, y1, x2, y2};
    Plot_Numbers(v, 4);
    Plot_Command("\n");
}

// The turned points of an array, their plot coordinates (mirrored) beside them.
struct Turned_Points {
    std::vector<double> x, y, py;
    Turned_Points(int n, const double* xs, const double* ys) : x(n), y(n), py(n) {
        for (int i = 0; i < n; ++i) {
            Plot_Turn(xs[i], ys[i], &x[i], &y[i]);
            py[i] = Plot_File_Y(y[i]);
        }
    }
};

void Grow_By_Extent(int n, const double* xs, const double* ys) {
    if (n <= 0) return;
    Plot_Grow_Bounds(*std::min_element(xs, xs + n), *std::min_element(ys, ys + n));
    Plot_Grow_Bounds(*std::max_element(xs, xs + n), *std::max_element(ys, ys + n));
}

// " 18 n" and the turned points on one line, closed by the given ending.
void Zoz_Polygon(const Turned_Points& t, const char* ending) {
    const int n = static_cast<int>(t.x.size());
    Plot_Command(" 18 %d", n);
    std::vector<double> v(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        v[2 * i] = Sheet_X(t.x[i]);
        v[2 * i + 1] = Sheet_Y(t.y[i]);
    }
    Plot_Numbers(v.data(), 2 * n);
    Plot_Command("%s", ending);
}

// " 18 32" and the points of a circle about the turned centre at k pi / 16
// from angle 0; isotropic: the y offsets scaled like the x offsets.
void Zoz_Circle(Turned c, double r, bool isotropic) {
    Plot_Command(" 18 %d", kCircle_Points);
    const Grid_Trig& g = Grid();
    double           v[2 * kCircle_Points];
    for (int k = 0; k < kCircle_Points; ++k) {
        v[2 * k] = Sheet_X(c.x + r * g.c[2 * k]);
        v[2 * k + 1] =
            isotropic ? Sheet_Y(c.y) + r * S().x_scale * g.s[2 * k] : Sheet_Y(c.y + r * g.s[2 * k]);
    }
    Plot_Numbers(v, 2 * kCircle_Points);
    Plot_Command("\n");
}

// The two half-circle segments of a circle in the plot file: from the top
// point to the bottom point and back, each with its radius.
void Plot_Circle_Boundary(double x, double y, double r) {
    const double px[2] = {x, x}, py[2] = {y + r, y - r};
    Plot_File_Boundary(2, px, py, kPlot_Segment_Arc, r);
}

void Plot_Circle_Area(Turned c, double r) {
    if (!Plot_Areas()) return;
    Plot_File_Open_Entity_Group();
    Fprintf_If_File(Plot_Out(), "-area / 0 %d\n %d", S().filling, 2);
    Plot_Circle_Boundary(c.x, Plot_File_Y(c.y), r);
    Plot_File_Close_Entity_Group();
}

// The corners of a rectangle turned and ordered as the block runs: x1 the
// left edge for a rising x axis, y1 the bottom edge unless y runs downward.
void Ordered_Corners(double x1, double y1, double x2, double y2, double* ox1, double* oy1,
                     double* ox2, double* oy2) {
    const Turned a = Turn(x1, y1), b = Turn(x2, y2);
    const bool   rising_x = S().x_direction != 3;
    const bool   rising_y = S().mirror_mode != 2;
    *ox1 = rising_x ? std::min(a.x, b.x) : std::max(a.x, b.x);
    *ox2 = rising_x ? std::max(a.x, b.x) : std::min(a.x, b.x);
    *oy1 = rising_y ? std::min(a.y, b.y) : std::max(a.y, b.y);
    *oy2 = rising_y ? std::max(a.y, b.y) : std::min(a.y, b.y);
}

void Zoz_Rectangle(double x1, double y1, double x2, double y2) {
    Zoz_Segment(" 24 ", Sheet_X(x1), Sheet_Y(y2), Sheet_X(x2), Sheet_Y(y1));
}

// The four corners (x1, y1), (x1, y2), (x2, y2), (x2, y1) as plot segments.
void Plot_Rectangle_Boundary(double x1, double y1, double x2, double y2, Plot_Segment_Form form) {
    const double px[4] = {x1, x1, x2, x2};
    const double py[4] = {Plot_File_Y(y1), Plot_File_Y(y2), Plot_File_Y(y2), Plot_File_Y(y1)};
    Plot_File_Boundary(4, px, py, form, 0.0);
}

// Arc angles: a0 brought into 0 .. 2pi, a1 raised above a0.
void Arc_Angles(double start_deg, double sweep_deg, double* a0, double* a1) {
    *a0 = start_deg * kRadians_Per_Degree;
    *a1 = *a0 + sweep_deg * kRadians_Per_Degree;
    if (!std::isfinite(*a0) || !std::isfinite(*a1)) return;
    if (*a0 < -1000 * kTwoPi) *a0 = std::fmod(*a0, kTwoPi);
    if (*a0 < 0.0) {
        double before;
        do {
            before = *a0;
            *a0 += kTwoPi;
        } while (before < -kTwoPi);
    }
    if (*a1 < *a0 - 1000 * kTwoPi) *a1 = *a0 - std::fmod(*a0 - *a1, kTwoPi);
    while (*a1 < *a0) *a1 += kTwoPi;
}

// Draws the arc's lines through line(p, q).
template <class Line_Fn>
void Arc_Lines(double cx, double cy, double r, double start_deg, double sweep_deg, Line_Fn line) {
    double a0, a1;
    Arc_Angles(start_deg, sweep_deg, &a0, &a1);
    const int    stride = sweep_deg <= 180.0 ? 1 : 2; // steps of pi / 32 or pi / 16
    const double step = stride * kPi / 32;
    double       px = cx + r * std::cos(a0), py = cy + r * std::sin(a0);
    for (int k = 0;; ++k) {
        const double t = k * step;
        if (a0 < t && t <= a1) {
            const double qx = cx + r * Grid_Cos(stride * k, t);
            const double qy = cy + r * Grid_Sin(stride * k, t);
            line(px, py, qx, qy);
            px = qx;
            py = qy;
        }
        if (!(Round_Decimals(t - a1, 5) < 0.0)) break;
        if (!((k + 1) * step < 2 * kTwoPi)) break;
    }
    line(px, py, cx + r * std::cos(a1), cy + r * std::sin(a1));
}

// Start point, 15 grid points and end point of a half circle from start.
void Half_Circle(double cx, double cy, double r, double start, double* x, double* y) {
    for (int k = 0; k <= 16; ++k) {
        const double t = start + k * kPi / 16;
        x[k] = cx + r * std::cos(t);
        y[k] = cy + r * std::sin(t);
    }
}

// The two half circles of an oblong hole, first the upper or left one.
void Slot_Points(double x, double y, double width, double length, double hx[2][17],
                 double hy[2][17], double* r) {
    if (width <= length) {
        *r = width / 2;
        Half_Circle(x, y + length / 2, *r, 0.0, hx[0], hy[0]);
        Half_Circle(x, y - length / 2, *r, kPi, hx[1], hy[1]);
    } else {
        *r = length / 2;
        const double shift = (width - length) / 2;
        Half_Circle(x - shift, y, *r, kPi / 2, hx[0], hy[0]);
        Half_Circle(x + shift, y, *r, 3 * kPi / 2, hx[1], hy[1]);
    }
}

void Half_Circle_Lines(const double* x, const double* y) {
    for (int k = 0; k < 16; ++k) Plot_Line(x[k], y[k], x[k + 1], y[k + 1]);
}

// A filled circle in the printout and the plot file; the bounds grow by reach
// around the centre.
void Filled_Circle(double cx, double cy, double diameter, double reach, bool isotropic) {
    const double r = diameter / 2;
    Plot_Grow_Bounds(cx - reach, cy - reach);
    Plot_Grow_Bounds(cx + reach, cy + reach);
    const Turned c = Turn(cx, cy);
    Zoz_Circle(c, r, isotropic);
    Plot_Circle_Area(c, r);
}

} // namespace

void Plot_Line(double x1, double y1, double x2, double y2) {
    Plot_Grow_Bounds(x1, y1);
    Plot_Grow_Bounds(x2, y2);
    const Turned a = Turn(x1, y1), b = Turn(x2, y2);
    Zoz_Segment(" 1 ", Sheet_X(a.x), Sheet_Y(a.y), Sheet_X(b.x), Sheet_Y(b.y));
    Plot_File_Line_Entity(a.x, Plot_File_Y(a.y), b.x, Plot_File_Y(b.y));
}

void Plot_Line_Offset(double x1, double y1, double x2, double y2, double ox, double oy) {
    const Turned a = Turn(x1, y1), b = Turn(x2, y2), o = Turn(ox, oy);
    Zoz_Segment(" 1 ", Sheet_X(a.x + o.x), Sheet_Y(a.y + o.y), Sheet_X(b.x + o.x),
                Sheet_Y(b.y + o.y));
}

void Plot_Polyline(int n, const double* xs, const double* ys) {
    const int m = std::abs(n);
    if (m < 2 || !xs || !ys) return;
    for (int i = 0; i + 1 < m; ++i) Plot_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    if (n >= 0) Plot_Line(xs[0], ys[0], xs[m - 1], ys[m - 1]);
}

void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline) {
    const double angle = Vector_Direction_Angle(x1, y1, x2, y2);
    double       ex = x2, ey = y2;
    Rotate_Point_Arrays(&ex, &ey, 1, x1, y1, angle, 1.0);
    const double L = ex, h = width / 2;
    double       x[4] = {0, L, L, 0}, y[4] = {-h, -h, h, h};
    Unrotate_Point_Arrays(x, y, 4, x1, y1, angle, 1.0);
    if (S().hatch_mode) Plot_Quadrangle(x, y);
    if (outline) Plot_Polyline(4, x, y);
}

void Plot_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width) {
    const double angle = std::atan2(y2 - y1, x2 - x1) + kPi;
    double       bx[2] = {-head_length, -head_length};
    double       by[2] = {head_width / 2, -head_width / 2};
    Unrotate_Point_Arrays(bx, by, 2, x1, y1, angle, 1.0);
    Plot_Open_Group();
    Plot_Line(x1, y1, x2, y2);
    Plot_Line(x1, y1, bx[0], by[0]);
    Plot_Line(x1, y1, bx[1], by[1]);
    Plot_Close_Group();
}

void Plot_Polygon(int n, const double* xs, const double* ys) {
    if (n < 0 || !xs || !ys) n = 0;
    Grow_By_Extent(n, xs, ys);
    const Turned_Points t(n, xs, ys);
    Zoz_Polygon(t, " \n");
    if (n < 1 || !Plot_Areas()) return;
    Fprintf_If_File(Plot_Out(), "-area / 0 %d\n %d", S().filling, n);
    Plot_File_Boundary(n, t.x.data(), t.py.data(), kPlot_Segment_Polygon, 0.0);
}

void Plot_Triangle(const double xs[3], const double ys[3]) {
    Plot_Polygon(3, xs, ys);
}

void Plot_Quadrangle(const double xs[4], const double ys[4]) {
    Plot_Polygon(4, xs, ys);
}

void Plot_Fill_Polygon(int n, const double* xs, const double* ys) {
    if (S().hatch_mode) Plot_Polygon(n, xs, ys);
}

void Plot_Rectangle(double x1, double y1, double x2, double y2) {
    Plot_Grow_Bounds(x1, y1);
    Plot_Grow_Bounds(x2, y2);
    double a, b, c, d;
    Ordered_Corners(x1, y1, x2, y2, &a, &b, &c, &d);
    Zoz_Rectangle(a, b, c, d);
    if (!Plot_Areas()) return;
    Fprintf_If_File(Plot_Out(), "-area / 0 %d\n %d", S().filling, 4);
    Plot_Rectangle_Boundary(a, b, c, d, kPlot_Segment_Rectangle);
}

void Plot_Rectangle_Outline(double x1, double y1, double x2, double y2) {
    Plot_Line(x1, y1, x1, y2);
    Plot_Line(x1, y2, x2, y2);
    Plot_Line(x2, y2, x2, y1);
    Plot_Line(x2, y1, x1, y1);
}

void Plot_Rectangle_Centred(double cx, double cy, double width, double height) {
    Plot_Rectangle(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
}

void Plot_Rectangle_Outline_Centred(double cx, double cy, double width, double height) {
    Plot_Rectangle_Outline(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
}

void Plot_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                              double hx2, double hy2) {
    Plot_Grow_Bounds(x1, y1);
    Plot_Grow_Bounds(x2, y2);
    double a, b, c, d;
    Ordered_Corners(x1, y1, x2, y2, &a, &b, &c, &d);
    Zoz_Rectangle(a, b, c, d);
    Plot_Set_Fill_Pattern(0);
    const Turned h1 = Turn(hx1, hy1), h2 = Turn(hx2, hy2);
    const double ha = std::min(h1.x, h2.x), hc = std::max(h1.x, h2.x);
    const double hb = std::min(h1.y, h2.y), hd = std::max(h1.y, h2.y);
    // Against the ordered outer corners: a block with reversed x or a
    // downward y axis never shows the hole.
    const bool hole = ha > a && hc < c && hb > b && hd < d;
    if (hole) Zoz_Rectangle(ha, hb, hc, hd);
    if (!Plot_Areas()) return;
    Fprintf_If_File(Plot_Out(), "-area / %d %d\n %d", hole ? 1 : 0, S().filling, 4);
    Plot_Rectangle_Boundary(a, b, c, d, kPlot_Segment_Rectangle);
    if (!hole) return;
    Fprintf_If_File(Plot_Out(), " %d", 4);
    Plot_Rectangle_Boundary(ha, hb, hc, hd, kPlot_Segment_Section);
}

void Plot_Section_With_Holes(int n, const double* xs, const double* ys, int hole_count,
                             const int* hole_sizes, const double* hole_xs, const double* hole_ys,
                             int circle_count, const double* circle_xs, const double* circle_ys,
                             const double* circle_areas) {
    if (n < 0 || !xs || !ys) n = 0;
    if (hole_count < 0 || !hole_sizes || !hole_xs || !hole_ys) hole_count = 0;
    if (circle_count < 0 || !circle_xs || !circle_ys || !circle_areas) circle_count = 0;
    Grow_By_Extent(n, xs, ys);
    const Turned_Points outer(n, xs, ys);
    Zoz_Polygon(outer, " \n");
    Plot_Set_Fill_Pattern(0);
    std::vector<Turned_Points> holes;
    int                        first = 0;
    for (int h = 0; h < hole_count; ++h) {
        const int m = std::max(hole_sizes[h], 0);
        holes.emplace_back(m, hole_xs + first, hole_ys + first);
        Zoz_Polygon(holes.back(), " \n");
        first += m;
    }
    std::vector<Turned> centres;
    std::vector<double> radii;
    for (int c = 0; c < circle_count; ++c) {
        centres.push_back(Turn(circle_xs[c], circle_ys[c]));
        radii.push_back(std::sqrt(std::max(circle_areas[c], 0.0) / kPi));
        Zoz_Circle(centres.back(), radii.back(), false);
    }
    if (n < 1 || !Plot_Areas()) return;
    Fprintf_If_File(Plot_Out(), "-area / %d %d\n %d", hole_count + circle_count, S().filling, n);
    Plot_File_Boundary(n, outer.x.data(), outer.py.data(), kPlot_Segment_Section, 0.0);
    for (const Turned_Points& h : holes) {
        Fprintf_If_File(Plot_Out(), " %d", static_cast<int>(h.x.size()));
        Plot_File_Boundary(static_cast<int>(h.x.size()), h.x.data(), h.py.data(),
                           kPlot_Segment_Section, 0.0);
    }
    for (size_t c = 0; c < centres.size(); ++c) {
        Fprintf_If_File(Plot_Out(), " %d", 2);
        Plot_Circle_Boundary(centres[c].x, Plot_File_Y(centres[c].y), radii[c]);
    }
}

void Plot_Arc(double cx, double cy, double diameter, double start_deg, double sweep_deg) {
    Plot_File_Open_Entity_Group();
    Arc_Lines(cx, cy, diameter / 2, start_deg, sweep_deg,
              [](double x1, double y1, double x2, double y2) { Plot_Line(x1, y1, x2, y2); });
    Plot_File_Close_Entity_Group();
}

void Plot_Arc_Offset(double cx, double cy, double diameter, double start_deg, double sweep_deg) {
    Plot_File_Open_Entity_Group();
    Arc_Lines(0.0, 0.0, diameter / 2, start_deg, sweep_deg,
              [cx, cy](double x1, double y1, double x2, double y2) {
                  Plot_Line_Offset(x1, y1, x2, y2, cx, cy);
              });
    Plot_File_Close_Entity_Group();
}

void Plot_Filled_Circle(double cx, double cy, double diameter) {
    Filled_Circle(cx, cy, diameter, diameter / 2, false);
}

void Plot_Filled_Circle_Isotropic(double cx, double cy, double diameter) {
    Filled_Circle(cx, cy, diameter, diameter, true);
}

void Plot_Filled_Ring(double cx, double cy, double outer_diameter, double inner_diameter) {
    Plot_Grow_Bounds(cx - outer_diameter, cy - outer_diameter);
    Plot_Grow_Bounds(cx + outer_diameter, cy + outer_diameter);
    const Turned c = Turn(cx, cy);
    const double ro = outer_diameter / 2, ri = inner_diameter / 2;
    // Both circles from angle 0, counter-clockwise, each closed on its first
    // point: the polygon jumps between them at angle 0 and covers the annulus.
    Plot_Command(" 18 %d", 66);
    const Grid_Trig& g = Grid();
    for (const double r : {ro, ri})
        for (int k = 0; k <= kCircle_Points; ++k) {
            const double v[2] = {Sheet_X(c.x + r * g.c[2 * k]), Sheet_Y(c.y + r * g.s[2 * k])};
            Plot_Numbers(v, 2);
        }
    Plot_Command("\n");
    if (!Plot_Areas()) return;
    const double y = Plot_File_Y(c.y);
    Plot_File_Open_Entity_Group();
    Fprintf_If_File(Plot_Out(), "-area / 1 %d\n", S().filling);
    Fprintf_If_File(Plot_Out(), " %d", 2);
    Plot_Circle_Boundary(c.x, y, ro);
    Fprintf_If_File(Plot_Out(), " %d", 2);
    Plot_Circle_Boundary(c.x, y, ri);
    Plot_File_Close_Entity_Group();
}

void Plot_Sector(double cx, double cy, double diameter, double start_deg, double sweep_deg) {
    Plot_Grow_Bounds(cx - diameter, cy - diameter);
    Plot_Grow_Bounds(cx + diameter, cy + diameter);
    const double r = diameter / 2;
    double       a0, a1;
    Arc_Angles(start_deg, sweep_deg, &a0, &a1);
    std::vector<double> grid;
    for (int k = 1; k <= 64; ++k) {
        const double t = k * kPi / 16;
        if (t > a0 && Round_Decimals(t - a1, 5) < 0.0) grid.push_back(t);
    }
    const double sx = S().x_scale, sy = S().y_scale;
    Plot_Command(" 18 %d", 3 + static_cast<int>(grid.size()));
    Plot_Command(" %lf %lf", cx * sx, cy * sy);
    Plot_Command(" %lf %lf", (cx + r * std::cos(a0)) * sx, (cy + r * std::sin(a0)) * sy);
    for (const double t : grid)
        Plot_Command(" %lf %lf", (cx + r * std::cos(t)) * sx, (cy + r * std::sin(t)) * sy);
    Plot_Command(" %lf %lf", (cx + r * std::cos(a1)) * sx, (cy + r * std::sin(a1)) * sy);
    Plot_Command("\n");
    Plot_File_Open_Entity_Group();
    Plot_File_Close_Entity_Group();
}

void Plot_Slot_Outline(double x, double y, double width, double length) {
    double hx[2][17], hy[2][17], r;
    Slot_Points(x, y, width, length, hx, hy, &r);
    if (width <= length) {
        Half_Circle_Lines(hx[0], hy[0]);
        Plot_Line(x - r, y + length / 2, x - r, y - length / 2);
        Half_Circle_Lines(hx[1], hy[1]);
        Plot_Line(x + r, y - length / 2, x + r, y + length / 2);
    } else {
        const double left = x - (width - length) / 2, right = x + (width - length) / 2;
        Plot_Line(left, y + r, right, y + r);
        Plot_Line(right, y - r, left, y - r);
        Half_Circle_Lines(hx[0], hy[0]);
        Half_Circle_Lines(hx[1], hy[1]);
    }
}

void Plot_Slot(double x, double y, double width, double length) {
    double hx[2][17], hy[2][17], r;
    Slot_Points(x, y, width, length, hx, hy, &r);
    Plot_Grow_Bounds(x - width / 2 + length / 2, y - length / 2);
    Plot_Grow_Bounds(x + width / 2 - length / 2, y + length / 2);
    const double sx = S().x_scale, sy = S().y_scale;
    Plot_Command(" 18 %d", 34);
    for (int h = 0; h < 2; ++h)
        for (int k = 0; k < 17; ++k) Plot_Command(" %lf %lf", hx[h][k] * sx, hy[h][k] * sy);
    Plot_Command("\n");
}

void Plot_Fill_Pattern_Sheet(FILE* document) {
    ZOZ_Text_Block_Printf(document, "%s",
                          "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    Plot_Begin_Grafic(document, 0, 26, 15, 0, 1, 1, 0, nullptr);
    for (int i = 0; i <= 64; ++i) {
        const double x = 2.5 * (i % 6), y = 2.0 * (i / 6);
        Plot_Set_Fill_Pattern(i);
        Plot_Rectangle(x, y, x + 2.5, y + 2);
        Plot_Rectangle_Outline(x, y, x + 2.5, y + 2);
        Plot_Set_Fill_Pattern(0);
        Plot_Rectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);
        char number[16];
        snprintf(number, sizeof number, "%d", i);
        Plot_Text_Centred(x + 1.25, y + 1, number);
    }
    Fprintf_If_File(document, " -1\n");
}

int Plot_Show_Fill_Patterns() {
    FILE* f = Fopen_Base_Path(".TMP", "w");
    if (!f) return 0;
    // The sheet is a document of its own: it leaves the drawing state, and any
    // plot file open meanwhile, as they were.
    const Plot_Writer_State saved = Plot_State();
    Plot_State().plot_file = nullptr;
    Plot_Fill_Pattern_Sheet(f);
    Plot_State() = saved;
    fclose(f);
    char name[kMax_Base_Name + 1];
    if (!Build_Base_Path(name, ".TMP", sizeof name)) return 0;
    return Printout_Quick_ZOZ_View(Get_Base_Path(), name);
}
