#include "sketch/screen_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "sketch/pixel_primitives.h"
#include "sketch/screen_palette.h"
#include "sketch/sketch_numbers.h"

namespace {

constexpr int kArc_Points = 33; // one full turn at 11.25 degrees

// The caller's colour, given back when the shape is done.

int Cut(double v) {
    return static_cast<int>(v);
}

int Text_Length(const char* text) {
    return static_cast<int>(std::strlen(text));
}

// The regular polygon of Screen_Fill_Circle and the outer ring of Screen_Fill_Ring.
void Polygon_Points(int cx, int cy, int r, int n, int* x, int* y) {
    x[0] = cx + r;
    y[0] = cy;
    const double step = 2.0 * kPi / n;
    for (int i = 1; i < n; ++i) {
        x[i] = Cut(cx + r * std::cos(i * step));
        y[i] = Cut(cy + r * std::sin(i * step));
    }
}

void Closed_Edges(int n, const int* x, const int* y, int width) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        pxTkLn(x[i], y[i], x[j], y[j], width);
    }
}

// The head triangle with its tip at (tx, ty), its base centre (mx, my) and
// half its base b across the unit direction (c, s).
void Head(int tx, int ty, int mx, int my, double b, double c, double s) {
    pxTri(tx, ty, Cut(mx + b * s), Cut(my + b * c), Cut(mx - b * s), Cut(my - b * c));
}

} // namespace

Screen_Colour_Keeper::Screen_Colour_Keeper() {
    pxQFgc(&colour_);
}
Screen_Colour_Keeper::~Screen_Colour_Keeper() {
    pxFgc(colour_);
}

void Screen_Fill_Circle(int cx, int cy, int r, int n, int fill_colour, int line_width,
                        int line_colour) {
    if (n < 1 || n > kScreen_Shape_Max_Corners) return;
    int x[kScreen_Shape_Max_Corners], y[kScreen_Shape_Max_Corners];
    Polygon_Points(cx, cy, r, n, x, y);
    Draw_Filled_Polygon(n, x, y, fill_colour, line_width, line_colour);
}

void Screen_Fill_Ring(int cx, int cy, int r, int r_in, int n, int fill_colour, int line_width,
                      int line_colour) {
    if (n < 1 || n > kScreen_Shape_Max_Corners) return;
    Screen_Colour_Keeper keep;
    int                  x[2 * kScreen_Shape_Max_Corners + 2], y[2 * kScreen_Shape_Max_Corners + 2];
    Polygon_Points(cx, cy, r, n, x, y);
    const bool ring = (0 < r_in && r_in < r) || (r < r_in && r_in < 0);
    int        count = n;
    if (ring) {
        // Outer ring closed, then the inner ring backwards, so that the even-odd
        // fill leaves the hole empty.
        const double step = 2.0 * kPi / n;
        x[n] = x[0];
        y[n] = y[0];
        x[n + 1] = cx + r_in;
        y[n + 1] = cy;
        for (int i = n - 1; i >= 1; --i) {
            x[2 * n + 1 - i] = Cut(cx + r_in * std::cos(i * step));
            y[2 * n + 1 - i] = Cut(cy + r_in * std::sin(i * step));
        }
        x[2 * n + 1] = x[n + 1];
        y[2 * n + 1] = y[n + 1];
        count = 2 * n + 2;
    }
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(count, x, y);
    }
    if (line_width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        Closed_Edges(n, x, y, line_width);
        if (ring) {
            for (int i = n + 1; i < 2 * n + 1; ++i)
                pxTkLn(x[i], y[i], x[i + 1], y[i + 1], line_width);
        }
    }
}

void Fill_Rectangle(int x1, int y1, int x2, int y2, int colour) {
    if (colour < 0) return;
    Screen_Colour_Keeper keep;
    const int            x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    pxFgc(colour);
    pxFill(4, x, y);
}

void Screen_Aligned_Text(int x, int y, const char* text, int right_align, int colour,
                         int size_kind) {
    if (!text) return;
    Screen_Colour_Keeper keep;
    if (colour >= 0) pxFgc(colour);
    int    font = 0x1000;
    double per_char = 6.5;
    if (size_kind == 1) {
        font = 0x1002;
        per_char = 4.5;
    } else if (size_kind == 2) {
        font = 0x1001;
        per_char = 8.0;
    }
    const int n = Text_Length(text);
    if (right_align == 1) x -= Cut(n * per_char);
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, n, 17);
    Push_RFont();
}

void Screen_Moment_Arrow(int cx, int cy, int diameter, int head, const char* label, double phi) {
    const double s = Snap_Unit(std::sin(phi)), c = Snap_Unit(std::cos(phi));
    const int    r = diameter / 2;
    const int    sx = Cut(cx - s * r), sy = Cut(cy - c * r);
    const int    ex = Cut(cx + s * r), ey = Cut(cy + c * r);
    // The side the arc bulges to: r sqrt(1.64 / (1.64 + 3.2 s c)) (s + 0.8 c, c + 0.8 s),
    // of length 1.28 r.
    const double f = r * std::sqrt(1.64 / (1.64 + 3.2 * s * c));
    const int    mx = Cut(f * (s + 0.8 * c)), my = Cut(f * (c + 0.8 * s));
    pxArc(mx, my, cx, cy, sx, sy, ex, ey, 1);
    pxArc(mx + 1, my, cx, cy, sx, sy, ex, ey, 1);
    pxArc(mx, my - 1, cx, cy, sx, sy, ex, ey, 1);

    const double turn = 10.0 * kPi / 180.0;
    const double t = head == 0 ? phi - turn : phi + turn;
    const double s2 = Snap_Unit(std::sin(t)), c2 = Snap_Unit(std::cos(t));
    const int    px = head == 0 ? sx : ex, py = head == 0 ? sy : ey;
    const int    ax = Cut(px - 5 * c2), ay = Cut(py + 5 * s2);
    Head(ax, ay, Cut(ax + 15 * c2), Cut(ay - 15 * s2), 5, c2, s2);
    if (label) pxBTxt(cx, cy, cx, cy, label, Text_Length(label), 18);
}

void Screen_Force_Arrow(int cx, int cy, int length, int head, const char* label, double phi) {
    while (phi > kPi / 2 + 0.001) {
        phi -= kPi;
        head = head == 0 ? 1 : 0;
    }
    const double s = Snap_Unit(std::sin(phi)), c = Snap_Unit(std::cos(phi));
    const int    r = length / 2;
    const int    ax = Cut(cx - r * c), ay = Cut(cy + r * s);
    const int    bx = Cut(cx + r * c), by = Cut(cy - r * s);
    pxTkLn(ax, ay, bx, by, 2);
    int tx, ty, mx, my;
    if (head == 0) {
        tx = Cut(bx + 5 * c), ty = Cut(by - 5 * s);
        mx = Cut(tx - 15 * c), my = Cut(ty + 15 * s);
    } else {
        tx = Cut(ax - 5 * c), ty = Cut(ay + 5 * s);
        mx = Cut(tx + 15 * c), my = Cut(ty - 15 * s);
    }
    Head(tx, ty, mx, my, 5, c, s);
    if (label) pxText(tx + 4, ty - 4, label, Text_Length(label));
}

void Screen_Arrow(int x, int y, int length, const char* label, double phi) {
    const double s = Snap_Unit(std::sin(phi)), c = Snap_Unit(std::cos(phi));
    const int    a = length / 3, b = length / 9;
    const int    ex = Cut(x - length * c), ey = Cut(y + length * s);
    pxTkLn(ex, ey, x, y, 2);
    const int tx = Cut(ex - b * c), ty = Cut(ey + b * s);
    Head(tx, ty, Cut(tx + a * c), Cut(ty - a * s), b, c, s);
    if (label) pxText(tx - Cut(8 * c), ty + Cut(8 * s), label, Text_Length(label));
}

void Screen_Arrow_Head(int x, int y, double phi) {
    int sense = 1;
    while (phi > kPi / 2) {
        phi -= kPi;
        sense = -sense;
    }
    const double s = Snap_Unit(std::sin(phi)), c = Snap_Unit(std::cos(phi));
    const int    h = sense > 0 ? 15 : -15;
    Head(x, y, Cut(x + h * c), Cut(y - h * s), 5, c, s);
}

void Screen_Fillet_Patch(int x, int y, int r, int quadrant, int fill_colour, int line_width) {
    if (quadrant < 0 || quadrant > 3) return;
    // Arc centre and the unit vectors from it to the two tangent points.
    static const int kCentre[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    static const int kFrom[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    static const int kTo[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    const double     mx = x + kCentre[quadrant][0] * r, my = y + kCentre[quadrant][1] * r;
    int              px[10], py[10];
    px[0] = x;
    py[0] = y;
    for (int k = 0; k <= 8; ++k) {
        const double t = k * kPi / 16.0, c = std::cos(t), s = std::sin(t);
        px[k + 1] = Cut(mx + r * (kFrom[quadrant][0] * c + kTo[quadrant][0] * s));
        py[k + 1] = Cut(my + r * (kFrom[quadrant][1] * c + kTo[quadrant][1] * s));
    }
    Screen_Colour_Keeper keep;
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(10, px, py);
    }
    if (line_width < 0) return;
    pxFgc(keep.colour());
    pxTkLn(px[0], py[0], px[1], py[1], line_width);
    pxTkLn(px[0], py[0], px[9], py[9], line_width);
    pxFgc(Screen_Colours().black);
    for (int k = 1; k < 9; ++k) pxTkLn(px[k], py[k], px[k + 1], py[k + 1], line_width);
}

void Screen_Hinged_Line(int x1, int y1, int x2, int y2, const char* text, int label_mode) {
    const Screen_Palette& pal = Screen_Colours();
    pxFgc(pal.black);
    pxSFnt(0x1000);
    pxTkLn(x1, y1, x2, y2, 1);
    static const unsigned char kDot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    // The palette is set up when white has its index (0 until then).
    if (pal.white > 0) {
        for (int end = 0; end < 2; ++end) {
            const int x = end == 0 ? x1 : x2, y = end == 0 ? y1 : y2;
            pxFgc(pal.white);
            pxMask(x - 2, y - 2, x + 2, y + 2, kDot, 1);
            pxFgc(pal.black);
            pxCrcl(x, y, 2);
        }
    }
    if (!text) return;
    const int n = Text_Length(text);
    if (label_mode == 0)
        pxText((x1 + x2) / 2 - 3 * n, y1 - 2, text, n);
    else if (label_mode == 1)
        pxText(x1 + 4, (y1 + y2) / 2 + 3, text, n);
    else if (label_mode == 2)
        pxText((x1 + x2) / 2 - 3 * n, (y1 + y2) / 2 + 10, text, n);
}

void Screen_Thick_Arc(int cx, int cy, int r, double start_deg, double sweep_deg, int fill_colour,
                      int line_colour, int line_width) {
    if (!(sweep_deg >= 0.001) || !std::isfinite(start_deg) || !std::isfinite(sweep_deg)) return;
    Screen_Colour_Keeper keep;
    const double         k0d = std::trunc((start_deg + 0.001) / 11.25);
    const double         k1d = std::trunc((start_deg + sweep_deg + 0.001) / 11.25) + 1;
    // The buffer holds one turn: a longer sweep stops there.
    const int n = static_cast<int>(std::min<double>(k1d - k0d, kArc_Points));
    if (n < 1) return;
    int x[kArc_Points], y[kArc_Points];
    for (int i = 0; i < n; ++i) {
        const double a = (k0d + i) * kPi / 16.0;
        x[i] = cx - Round_Pixel(r * std::cos(a));
        y[i] = cy + Round_Pixel(r * std::sin(a));
    }
    if (fill_colour >= 0 && n >= 3) {
        pxFgc(fill_colour);
        pxFill(n, x, y);
    }
    if (line_colour >= 0 && line_width >= 0) {
        pxFgc(line_colour);
        for (int i = 1; i < n; ++i) pxTkLn(x[i - 1], y[i - 1], x[i], y[i], line_width);
    }
}
