#include "host/gfx/colour.h"
#include "host/gfx/draw_trace.h"
#include "host/gfx/px.h"
#include "host/gfx/raster.h"
#include "host/gfx/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Dash masks of the line styles, one bit per pixel, bit 31 first.
const uint32_t kStyleMasks[8] = {
    0xFFFFFFFFu, // solid
    0xAAAAAAAAu, // dotted
    0xCCCCCCCCu, // short dashes
    0xFF18FF18u, // dash dot
    0xFF00FF00u, // dashed
    0xFFF0FFF0u, // long dashes
    0xFC48FC48u, // dash dot dot
    0xFFFFFFFFu, // user: replaced by pxSULn's pattern
};

// Beyond this distance from the screen a line is cut to the screen first,
// so that a wild coordinate cannot make a walk of millions of pixels.
constexpr long kFar = 16384;

bool Far(long v, long size) {
    return v < -kFar || v > size + kFar;
}

// Cuts the segment to the rectangle [lo, hi] (Liang-Barsky); false when
// nothing is left. t0 returns the parameter of the new start.
bool Clip_Segment(double& x1, double& y1, double& x2, double& y2, double xlo, double ylo,
                  double xhi, double yhi) {
    double       t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xlo, xhi - x1, y1 - ylo, yhi - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

// Bresenham with the dash mask; phase is the index of the first pixel.
void Styled_Line(int x1, int y1, int x2, int y2, long phase) {
    const Px_State& p = Px();
    uint32_t        rgb = Colour_Rgb(p.fg);
    long            i = phase;
    Raster_Walk_Line(x1, y1, x2, y2, [&](int x, int y) {
        if ((p.line_mask >> (31 - (i & 31))) & 1u) Raster_Put(x, y, rgb);
        ++i;
    });
}

void Fill_Spans(const Span_Set& spans) {
    const Px_State& p = Px();
    spans.Paint(Colour_Rgb(p.fg), p.fill_pattern_on);
}

} // namespace

void pxFgc(int colour) {
    Px().fg = colour;
}

int pxQFgc(int* colour) {
    if (colour) *colour = Px().fg;
    return Px().fg;
}

void pxBgc(int colour) {
    Px().bg = colour;
}

void pxCls() {
    uint32_t* screen = Screen_Pixels();
    if (!screen) return;
    std::fill(screen, screen + static_cast<size_t>(NPIXEL_X) * NPIXEL_Y, Colour_Rgb(Px().bg));
    Draw_Trace_Cover(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Screen_Mark_Changed();
}

void pxRect(int x1, int y1, int x2, int y2) {
    const Px_State& p = Px();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    x1 = std::max(x1, p.vx1);
    y1 = std::max(y1, p.vy1);
    x2 = std::min(x2, p.vx2);
    y2 = std::min(y2, p.vy2);
    uint32_t  rgb = Colour_Rgb(p.fg);
    uint32_t* screen = Screen_Pixels();
    if (!screen || x2 < x1 || y2 < y1) return;
    if (p.raster_op != PX_OP_XOR) {
        // Whole rows at a time: the page backgrounds are full-screen rectangles.
        for (int y = y1; y <= y2; ++y) {
            uint32_t* row = screen + static_cast<size_t>(y) * NPIXEL_X;
            std::fill(row + x1, row + x2 + 1, rgb);
        }
        Draw_Trace_Cover(x1, y1, x2, y2);
        Screen_Mark_Changed();
        return;
    }
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) Raster_Put(x, y, rgb);
    }
}

void pxLine(int x1, int y1, int x2, int y2) {
    if (!Screen_Pixels()) return;
    if (Far(x1, NPIXEL_X) || Far(x2, NPIXEL_X) || Far(y1, NPIXEL_Y) || Far(y2, NPIXEL_Y)) {
        double a = x1, b = y1, c = x2, d = y2;
        if (!Clip_Segment(a, b, c, d, -2, -2, NPIXEL_X + 1, NPIXEL_Y + 1)) return;
        long phase = static_cast<long>(std::max(std::fabs(a - x1), std::fabs(b - y1)));
        Styled_Line(static_cast<int>(std::lround(a)), static_cast<int>(std::lround(b)),
                    static_cast<int>(std::lround(c)), static_cast<int>(std::lround(d)), phase);
        return;
    }
    Styled_Line(x1, y1, x2, y2, 0);
}

void pxTkLn(int x1, int y1, int x2, int y2, int w) {
    if (w <= 1) {
        // A width-1 line is the plain line, but always solid.
        Px_State& p = Px();
        uint32_t  mask = p.line_mask;
        p.line_mask = 0xFFFFFFFFu;
        pxLine(x1, y1, x2, y2);
        p.line_mask = mask;
        return;
    }
    if (!Screen_Pixels()) return;
    double a = x1, b = y1, c = x2, d = y2;
    if (Far(x1, NPIXEL_X) || Far(x2, NPIXEL_X) || Far(y1, NPIXEL_Y) || Far(y2, NPIXEL_Y)) {
        double m = w + 2.0;
        if (!Clip_Segment(a, b, c, d, -m, -m, NPIXEL_X + m, NPIXEL_Y + m)) return;
    }
    // An even width cannot be centred on a pixel: it covers the pixel and the
    // one right of / below it.
    double   off = (w % 2 == 0) ? 0.5 : 0.0;
    Span_Set spans;
    Raster_Capsule(spans, a + off, b + off, c + off, d + off, std::min(w, 4096) / 2.0);
    spans.Paint(Colour_Rgb(Px().fg), false);
}

void pxSLn(int style) {
    Px_State& p = Px();
    if (style < 0 || style > 7) {
        fprintf(stderr, "pxSLn: line style %d is not known; drawing solid\n", style);
        style = 0;
    }
    p.line_style = style;
    p.line_mask = style == PX_LINE_USER ? p.user_pattern : kStyleMasks[style];
}

void pxSULn(unsigned int pattern) {
    Px_State& p = Px();
    p.user_pattern = pattern;
    p.line_style = PX_LINE_USER;
    p.line_mask = pattern;
}

void pxFill(int n, const int* xs, const int* ys) {
    if (n < 1 || !xs || !ys || !Screen_Pixels()) return;
    std::vector<double> fx(xs, xs + n), fy(ys, ys + n);
    Span_Set            spans;
    Raster_Polygon(spans, n, fx.data(), fy.data());
    Fill_Spans(spans);
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) {
    const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    pxFill(3, xs, ys);
}

void pxCrcl(int x, int y, int r) {
    if (!Screen_Pixels()) return;
    r = std::abs(r);
    if (r > 65536) return;
    Span_Set spans;
    // Midpoint circle: the eight octants from (r, 0).
    int dx = r, dy = 0, err = 1 - r;
    while (dx >= dy) {
        const int px[8] = {dx, dy, -dy, -dx, -dx, -dy, dy, dx};
        const int py[8] = {dy, dx, dx, dy, -dy, -dx, -dx, -dy};
        for (int k = 0; k < 8; ++k) spans.Add_Point(x + px[k], y + py[k]);
        ++dy;
        if (err < 0) {
            err += 2 * dy + 1;
        } else {
            --dx;
            err += 2 * (dy - dx) + 1;
        }
    }
    spans.Paint(Colour_Rgb(Px().fg), false);
}

void pxArc(int mx, int my, int cx, int cy, int xs, int ys, int xe, int ye, int) {
    if (!Screen_Pixels()) return;
    double r = std::hypot(static_cast<double>(xs) - cx, static_cast<double>(ys) - cy);
    if (r < 0.5 || r > 65536) return;
    double a0 = std::atan2(static_cast<double>(ys) - cy, static_cast<double>(xs) - cx);
    double a1 = std::atan2(static_cast<double>(ye) - cy, static_cast<double>(xe) - cx);
    double am = std::atan2(static_cast<double>(my), static_cast<double>(mx));
    // Counter-clockwise sweep (in screen angles) from S to E; take the other
    // way round when M does not lie on it.
    const double two_pi = 2 * M_PI;
    auto         norm = [&](double a) {
        a = std::fmod(a, two_pi);
        return a < 0 ? a + two_pi : a;
    };
    double sweep = norm(a1 - a0);
    if (sweep == 0) sweep = two_pi;
    if (norm(am - a0) > sweep) sweep -= two_pi;
    int      steps = std::max(8, static_cast<int>(std::fabs(sweep) * r / 2.0));
    Span_Set spans;
    int      lx = xs, ly = ys;
    for (int i = 1; i <= steps; ++i) {
        double a = a0 + sweep * i / steps;
        int    x = i == steps ? xe : static_cast<int>(std::lround(cx + r * std::cos(a)));
        int    y = i == steps ? ye : static_cast<int>(std::lround(cy + r * std::sin(a)));
        Raster_Line_Points(spans, lx, ly, x, y);
        lx = x;
        ly = y;
    }
    spans.Paint(Colour_Rgb(Px().fg), false);
}

void pxDot(int x, int y) {
    Raster_Put(x, y, Colour_Rgb(Px().fg));
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char* rows, int) {
    if (!rows || !Screen_Pixels()) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    long w = static_cast<long>(x2) - x1 + 1, h = static_cast<long>(y2) - y1 + 1;
    if (w > 4096 || h > 4096) return;
    long     stride = (w + 7) / 8;
    uint32_t rgb = Colour_Rgb(Px().fg);
    for (long j = 0; j < h; ++j) {
        for (long i = 0; i < w; ++i) {
            if ((rows[j * stride + i / 8] >> (7 - i % 8)) & 1)
                Raster_Put(x1 + static_cast<int>(i), y1 + static_cast<int>(j), rgb);
        }
    }
}

void pxSUFA(const unsigned int* rows) {
    Px_State& p = Px();
    if (!rows) {
        p.fill_pattern_on = false;
        return;
    }
    for (int i = 0; i < 16; ++i) p.fill_rows[i] = static_cast<uint16_t>(rows[i] & 0xFFFFu);
    p.fill_pattern_on = true;
}

void pxSFA(int pattern) {
    Px_State& p = Px();
    if (pattern != 0) {
        static bool told = false;
        if (!told) fprintf(stderr, "pxSFA: fill pattern %d is not known; filling solid\n", pattern);
        told = true;
    }
    p.fill_pattern_on = false;
}

void pxSBop(int op) {
    Px().raster_op = op == PX_OP_XOR ? PX_OP_XOR : PX_OP_COPY;
}

void pxView(int x1, int y1, int x2, int y2) {
    Px_State& p = Px();
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    p.vx1 = std::max(x1, 0);
    p.vy1 = std::max(y1, 0);
    p.vx2 = std::min(x2, NPIXEL_X - 1);
    p.vy2 = std::min(y2, NPIXEL_Y - 1);
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
    const Px_State& p = Px();
    if (x1) *x1 = p.vx1;
    if (y1) *y1 = p.vy1;
    if (x2) *x2 = p.vx2;
    if (y2) *y2 = p.vy2;
}
