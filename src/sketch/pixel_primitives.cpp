#include "sketch/pixel_primitives.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "base/numeric.h"
#include "host/gfx/px.h"
#include "sketch/screen_palette.h"
#include "sketch/screen_shapes.h"
#include "sketch/sketch_numbers.h"
#include "sketch/sketch_rotation.h"

namespace {

void Turn(int cx, int cy, int* x, int* y, double c, double s) {
    const double dx = *x - cx, dy = *y - cy;
    *x = Round_Pixel(cx + dx * c + dy * s);
    *y = Round_Pixel(cy + dy * c - dx * s);
}

void Edges(int n, const int* x, const int* y, int width) {
    for (int i = 1; i <= n; ++i) {
        const int j = i % n;
        pxTkLn(x[i - 1], y[i - 1], x[j], y[j], width);
    }
}

} // namespace

void Rotate_Pixel_Points(int cx, int cy, int* x, int* y, int n, double t) {
    double c, s;
    Sketch_Cos_Sin(t, false, &c, &s);
    for (int i = 0; i < n; ++i) Turn(cx, cy, &x[i], &y[i], c, s);
}

void Rotate_Pixel_Quad(int cx, int cy, int x[4], int y[4], double t) {
    Rotate_Pixel_Points(cx, cy, x, y, 4, t);
}

void Rotate_Pixel_Point(int cx, int cy, int* x, int* y, double t) {
    Rotate_Pixel_Points(cx, cy, x, y, 1, t);
}

void Draw_Weld_Triangle(int x, int y, int w, int h, double t, int corner, int fill_colour,
                        int line_colour) {
    int px[3] = {x, x - w, corner ? x - w : x};
    int py[3] = {y, y + h, corner ? y : y + h};
    Rotate_Pixel_Points(x, y, px, py, 3, t);
    Draw_Filled_Polygon(3, px, py, fill_colour, 1, line_colour);
}

void Draw_Wedge_Triangle(int x, int y, int r, double a, double d, int fill_colour, int line_width,
                         int line_colour) {
    const int px[3] = {x, x + Round_Pixel(r * Snap_Unit(std::cos(a))),
                       x + Round_Pixel(r * Snap_Unit(std::cos(a + d)))};
    const int py[3] = {y, y - Round_Pixel(r * Snap_Unit(std::sin(a))),
                       y - Round_Pixel(r * Snap_Unit(std::sin(a + d)))};
    Draw_Filled_Polygon(3, px, py, fill_colour, line_width, line_colour);
}

void Draw_Corner_Fillet(int x, int y, int r, int kind, int fill_colour, int line_width,
                        int line_colour) {
    if (kind == 2)
        Draw_Wedge_Triangle(x, y, r, kPi, kPi / 2, fill_colour, line_width, line_colour);
    else if (kind == 3)
        Draw_Wedge_Triangle(x, y, r, 3 * kPi / 2, kPi / 2, fill_colour, line_width, line_colour);
}

void Draw_Filled_Polygon(int n, const int* x, const int* y, int fill_colour, int line_width,
                         int line_colour) {
    if (n < 1 || !x || !y) return;
    Screen_Colour_Keeper keep;
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(n, x, y);
    }
    if (line_width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        Edges(n, x, y, line_width);
    }
}

// ---- Bolt drawings ----

namespace {

// A polygon given in a frame (u along g, v across it) about (x, y).
struct Frame {
    double x, y, gx, gy; // origin and unit direction of u; v runs along (-gy, gx)
    int    fill, line;   // colours of the fill and the 1-pixel edges (negative: none)

    void Polygon(std::initializer_list<std::pair<double, double>> uv) const {
        int px[16], py[16], n = 0;
        for (const auto& [u, v] : uv) {
            px[n] = Round_Pixel(x + u * gx - v * gy);
            py[n] = Round_Pixel(y + u * gy + v * gx);
            ++n;
        }
        Draw_Filled_Polygon(n, px, py, fill, line < 0 ? -1 : 1, line);
    }
    void Line(double u1, double v1, double u2, double v2) const {
        Draw_Coloured_Line(Round_Pixel(x + u1 * gx - v1 * gy), Round_Pixel(y + u1 * gy + v1 * gx),
                           Round_Pixel(x + u2 * gx - v2 * gy), Round_Pixel(y + u2 * gy + v2 * gx),
                           line, 1);
    }
};

// Directions of the orientations: 0 +x, 2 -x, 1 and 3 along y (sign given).
void Orientation_Direction(int orientation, int y_sign, double* gx, double* gy) {
    *gx = orientation == 0 ? 1.0 : orientation == 2 ? -1.0 : 0.0;
    *gy = (orientation == 1 || orientation == 3) ? (y_sign < 0 ? -1.0 : 1.0) : 0.0;
}

void Bolt_In_Frame(const Frame& fr, double L, int e, int f, int g, int h, int t1, int t2, int o,
                   int fill, int outline, int line) {
    const int edge = outline < 0 ? fill : line;
    Frame     solid = fr;
    solid.fill = fill;
    solid.line = -1;
    solid.Polygon({{0, -e}, {L, -e}, {L, e}, {0, e}});
    Frame edged = fr;
    edged.fill = fill;
    edged.line = edge;
    edged.Line(0, -e, L, -e);
    edged.Line(0, e, L, e);
    if (t1 > 0) edged.Polygon({{-t1, -o}, {0, -o}, {0, o}, {-t1, o}});
    if (t2 > 0) edged.Polygon({{L, -o}, {L + t2, -o}, {L + t2, o}, {L, o}});
    // The head against the first washer, chamfered at its top by f/6.
    const double u0 = -std::max(t1, 0), a = 2.0 * g / 5.0, k = f / 6;
    edged.Polygon(
        {{u0, -f}, {u0 - a + k, -f}, {u0 - a, -f + k}, {u0 - a, f - k}, {u0 - a + k, f}, {u0, f}});
    // The nut against the second washer, chamfered at its far face.
    const double n0 = L + std::max(t2, 0), d = h / 2.0, c = 3.0 * (2 * f) / 20.0;
    edged.Polygon(
        {{n0, -f}, {n0 + d - c, -f}, {n0 + d, -f + c}, {n0 + d, f - c}, {n0 + d - c, f}, {n0, f}});
    // The thread end beyond the nut.
    const double m = 3.0 * h / 20.0;
    edged.Polygon({{n0 + d, -e}, {n0 + d + m, -e}, {n0 + d + m, e}, {n0 + d, e}});
}

void Nut_Points(int x, int y, int w, int d, int* px, int* py) {
    const int c = 3 * w / 20, cc = d >= 0 ? c : -c;
    const int du[6] = {0, d, d + cc, d + cc, d, 0};
    const int dv[6] = {-w / 2, -w / 2, -w / 2 + c, w / 2 - c, w / 2, w / 2};
    for (int i = 0; i < 6; ++i) {
        px[i] = x + dv[i];
        py[i] = y + du[i];
    }
}

void Head_Points(int x, int y, int a, int b, int c, int w, int* px, int* py) {
    const int k = w / 12;
    const int dx[8] = {-w / 2, -w / 2, -w / 2 + k, w / 2 - k, w / 2, w / 2, w / 2 - k, -w / 2 + k};
    const int dy[8] = {-c, -c - a, -c - a - b, -c - a - b, -c - a, -c, 0, 0};
    for (int i = 0; i < 8; ++i) {
        px[i] = x + dx[i];
        py[i] = y + dy[i];
    }
}

// Orientations 0 and 2 lay an upright shape along x: (dx, dy) -> (-dy, dx) about (x, y).
void Lay_Along_X(int x, int y, int* px, int* py, int n) {
    for (int i = 0; i < n; ++i) {
        const int dx = px[i] - x, dy = py[i] - y;
        px[i] = x - dy;
        py[i] = y + dx;
    }
}

} // namespace

void Draw_Quadrant_Wedge(int x, int y, int r, int quadrant, int fill_colour, int line_width,
                         int line_colour) {
    if (quadrant < 0 || quadrant > 3) return;
    Draw_Wedge_Triangle(x, y, r, quadrant * kPi / 2, kPi / 2, fill_colour, line_width, line_colour);
}

void Draw_Filled_Quad(const int x[4], const int y[4], int fill_colour, int line_width,
                      int line_colour) {
    Draw_Filled_Polygon(4, x, y, fill_colour, line_width, line_colour);
}

void Draw_Filled_Hexagon(const int x[6], const int y[6], int fill_colour, int line_width,
                         int line_colour) {
    Draw_Filled_Polygon(6, x, y, fill_colour, line_width, line_colour);
}

void Draw_Filled_Octagon(const int x[8], const int y[8], int fill_colour, int line_colour) {
    Draw_Filled_Polygon(8, x, y, fill_colour, 1, line_colour);
}

void Draw_Circle16(int x, int y, int r, int fill_colour, int line_width, int line_colour) {
    if (r <= 0) return;
    int px[16], py[16];
    for (int k = 0; k < 16; ++k) {
        px[k] = x + Round_Pixel(r * std::sin(k * kPi / 8));
        py[k] = y + Round_Pixel(r * std::cos(k * kPi / 8));
    }
    Draw_Filled_Polygon(16, px, py, fill_colour, line_width, line_colour);
}

void Draw_Circle16_At(int x, int y, int r, int fill_colour, int line_width, int line_colour) {
    Draw_Circle16(x, y, r, fill_colour, line_width, line_colour);
}

void Draw_Hexagon(int x, int y, int r, int fill_colour, int line_width, int line_colour) {
    if (r <= 0) return;
    int px[6], py[6];
    for (int k = 0; k < 6; ++k) {
        px[k] = x + Round_Pixel(r * std::sin(k * kPi / 3));
        py[k] = y + Round_Pixel(r * std::cos(k * kPi / 3));
    }
    Draw_Filled_Polygon(6, px, py, fill_colour, line_width, line_colour);
}

void Draw_Coloured_Line(int x1, int y1, int x2, int y2, int colour, int width) {
    if (colour < 0 || width < 0) return;
    Screen_Colour_Keeper keep;
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, width);
}

void Draw_Outlined_Rectangle(int x1, int y1, int x2, int y2, int fill_colour, int line_width,
                             int line_colour) {
    const int x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    Fill_Rectangle(x1, y1, x2, y2, fill_colour);
    Draw_Filled_Polygon(4, x, y, -1, line_width, line_colour);
}

void Draw_Band(int x1, int y1, int x2, int y2, int a, int b, int fill_colour, int line_width,
               int line_colour) {
    const int x[4] = {x1 - a / 2, x2 - a / 2, x2 + a / 2, x1 + a / 2};
    const int y[4] = {y1 - b / 2, y2 - b / 2, y2 + b / 2, y1 + b / 2};
    Draw_Filled_Polygon(4, x, y, fill_colour, line_width, line_colour);
}

void Draw_Rotated_Rectangle(int cx, int cy, int w, int h, double t, int fill_colour, int line_width,
                            int line_colour) {
    int x[4] = {cx - w / 2, cx - w / 2, cx + w / 2, cx + w / 2};
    int y[4] = {cy - h / 2, cy + h / 2, cy + h / 2, cy - h / 2};
    Rotate_Pixel_Quad(cx, cy, x, y, t);
    Draw_Filled_Polygon(4, x, y, fill_colour, line_width, line_colour);
}

int Slot_Points(int r, int L, double angle_deg, int x[18], int y[18]) {
    if (r < 1 || L < r) return 0;
    const int half = L / 2;
    for (int k = 0; k <= 8; ++k) {
        x[k] = half + Round_Pixel(r * std::sin(k * kPi / 8));
        y[k] = Round_Pixel(r * std::cos(k * kPi / 8));
    }
    for (int k = 8; k <= 16; ++k) {
        x[k + 1] = -half + Round_Pixel(r * std::sin(k * kPi / 8));
        y[k + 1] = Round_Pixel(r * std::cos(k * kPi / 8));
    }
    if (std::fabs(angle_deg) > 0.01) {
        const double a = angle_deg * kPi / 180.0, c = std::cos(a), s = std::sin(a);
        for (int i = 0; i < 18; ++i) {
            const double px = x[i], py = y[i];
            x[i] = static_cast<int>(px * c + py * s);
            y[i] = static_cast<int>(py * c - px * s);
        }
    }
    return 18;
}

void Draw_Slot(int x, int y, int r, int L, double angle_deg, int fill_colour, int line_width,
               int line_colour) {
    int px[18], py[18];
    if (Slot_Points(r, L, angle_deg, px, py) != 18) return;
    for (int i = 0; i < 18; ++i) px[i] += x, py[i] += y;
    Draw_Filled_Polygon(18, px, py, fill_colour, line_width, line_colour);
}

void Draw_Nut_Side(int x, int y, int w, int d, int orientation, int fill_colour, int outline,
                   int alt_line_colour) {
    int px[6], py[6];
    Nut_Points(x, y, w, d, px, py);
    if (orientation == 0 || orientation == 2) Lay_Along_X(x, y, px, py, 6);
    Draw_Filled_Polygon(6, px, py, fill_colour, 1, outline >= 0 ? alt_line_colour : fill_colour);
}

void Draw_Bolt_Head_Side(int x, int y, int a, int b, int c, int w, int orientation, int fill_colour,
                         int outline, int alt_line_colour) {
    int px[8], py[8];
    Head_Points(x, y, a, b, c, w, px, py);
    if (orientation == 0 || orientation == 2) Lay_Along_X(x, y, px, py, 8);
    Draw_Filled_Polygon(8, px, py, fill_colour, 1, outline >= 0 ? alt_line_colour : fill_colour);
}

void Draw_Bolt_Head_Rotated(int x, int y, int a, int b, int c, int w, double t, int fill_colour,
                            int outline, int alt_line_colour) {
    int px[8], py[8];
    Head_Points(x, y, a, b, c, w, px, py);
    Rotate_Pixel_Points(x, y, px, py, 8, t + 3 * kPi / 2);
    Draw_Filled_Polygon(8, px, py, fill_colour, 1, outline >= 0 ? alt_line_colour : fill_colour);
}

void Draw_Bolt_Side(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int t1, int t2,
                    int o, int orientation, int fill_colour, int outline, int line_colour) {
    if (orientation < 0 || orientation > 3) return;
    double gx, gy;
    Orientation_Direction(orientation, y2 - y1, &gx, &gy);
    const double L = std::fabs(gx != 0 ? x2 - x1 : y2 - y1);
    const Frame  fr{
        static_cast<double>(x1), static_cast<double>(y1), gx, gy, fill_colour, line_colour};
    Bolt_In_Frame(fr, L, e, f, g, h, t1, t2, o, fill_colour, outline, line_colour);
}

void Draw_Bolt_Side_Rotated(int x, int y, int length, int e, int f, int g, int h, int t1, int t2,
                            int o, double t, int fill_colour, int outline, int line_colour) {
    double c, s;
    Sketch_Cos_Sin(t, false, &c, &s);
    // (-1, 0) turned counter-clockwise on the screen by t.
    const Frame fr{static_cast<double>(x), static_cast<double>(y), -c, s, fill_colour, line_colour};
    Bolt_In_Frame(fr, length, e, f, g, h, t1, t2, o, fill_colour, outline, line_colour);
}

void Draw_Bolt_Plan(int x, int y, int hole_r, int hex_r, int washer_r, int fill_colour,
                    int hole_colour) {
    const Screen_Palette& pal = Screen_Colours();
    int                   washer_line = pal.grey_130, hex_line = pal.grey_130;
    if (hole_colour >= 0) {
        washer_line = hole_r > 0 ? pal.grey_130 : pal.black;
        hex_line = hole_r > 0 ? pal.black : pal.grey_130;
    }
    if (washer_r > 0) Draw_Circle16(x, y, washer_r, fill_colour, 1, washer_line);
    if (hex_r > 0) Draw_Hexagon(x, y, hex_r, fill_colour, 1, hex_line);
    if (hole_r > 0) {
        pxSLn(PX_LINE_DASHED);
        Draw_Circle16(x, y, hole_r, -1, 1, hole_colour);
        pxSLn(PX_LINE_SOLID);
    }
}

void Draw_Bolt_Plan_Outline(int x, int y, int hole_r, int hex_r, int washer_r, int line_width,
                            int line_colour) {
    Draw_Circle16(x, y, washer_r, -1, line_width, line_colour);
    Draw_Hexagon(x, y, hex_r, -1, line_width, line_colour);
    Draw_Circle16(x, y, hole_r, -1, line_width, line_colour);
}

void Quarter_Ellipse_Points(int x, int y, int rx, int ry, int* xs, int* ys, int first, int count,
                            int direction) {
    if (!xs || !ys || count < 1) return;
    for (int i = first + 1; i <= first + count; ++i) {
        const double t = i * (kPi / 2) / (count + 1);
        xs[i - first - 1] = x + Round_Pixel(rx * std::sin(t));
        ys[i - first - 1] = y - Round_Pixel(ry * std::cos(t));
    }
    if (direction < 0 && count != 1)
        for (int i = 0, j = count - 1; i < j; ++i, --j) {
            std::swap(xs[i], xs[j]);
            std::swap(ys[i], ys[j]);
        }
}
