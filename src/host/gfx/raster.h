// Inside the px layer: the drawing state that the px calls share, and the
// pixel writers that honour the viewport and the raster operation. Not for
// callers outside src/host/gfx/.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

struct Px_State {
    int      fg;                 // current colour index
    int      bg;                 // background colour index (pxBgc, pxCls)
    int      vx1, vy1, vx2, vy2; // viewport, inclusive; empty when vx1 > vx2
    int      raster_op;          // 0 copy, 3 exclusive or
    int      line_style;         // pxSLn
    uint32_t user_pattern;       // pxSULn
    uint32_t line_mask;          // dash mask of the current style, bit 31 first
    bool     fill_pattern_on;    // pxSUFA pattern in use
    uint16_t fill_rows[16];      // 16 x 16 stipple, bit 15 leftmost
    int      buffered;           // pxBuff state
};

// The one drawing state.
Px_State& Px();
// Back to the start state for a screen of w x h pixels.
void Px_Reset(int w, int h);

// Sets the viewport to the screen size.
void Px_Full_Viewport();

// The pixel writers draw only while the screen is open and inside the
// viewport. Put applies the raster operation (copy or exclusive or).
void Raster_Put(int x, int y, uint32_t rgb);
// Blends rgb over the pixel with alpha 0..255 (copy mode); in exclusive-or
// mode pixels of alpha 128 and more are inverted with rgb.
void Raster_Blend(int x, int y, uint32_t rgb, int alpha);
// Writes the pixel whatever the raster operation (pictures).
void Raster_Copy(int x, int y, uint32_t rgb);

// The pixels of one shape as spans per row, so that a shape made of several
// pieces touches every pixel once (exclusive-or drawing stays reversible).
class Span_Set {
public:
    void Add(int y, int x1, int x2); // inclusive; ignored when x2 < x1
    void Add_Point(int x, int y) { Add(y, x, x); }
    // Paints the union in rgb; with the fill pattern when pattern is set.
    void Paint(uint32_t rgb, bool pattern) const;
    bool Empty() const { return rows_.empty(); }

private:
    std::map<int, std::vector<std::pair<int, int>>> rows_;
};

// Adds the filled polygon (integer corners, even-odd rule, boundary pixels
// included) to the span set.
void Raster_Polygon(Span_Set& spans, int n, const double* xs, const double* ys);
// Adds a filled disc of radius r (in pixels) about (cx, cy).
void Raster_Disc(Span_Set& spans, double cx, double cy, double r);
// Adds the pixels whose centre lies closer than r to the segment from
// (ax, ay) to (bx, by): a thick line with round ends.
void Raster_Capsule(Span_Set& spans, double ax, double ay, double bx, double by, double r);
// Visits the pixels of a 1-pixel line from (x1, y1) to (x2, y2), both ends,
// in order (Bresenham): visit(x, y).
template <class Visit> void Raster_Walk_Line(int x1, int y1, int x2, int y2, Visit visit) {
    long dx = std::labs(static_cast<long>(x2) - x1), dy = -std::labs(static_cast<long>(y2) - y1);
    int  sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    long err = dx + dy;
    int  x = x1, y = y1;
    for (;;) {
        visit(x, y);
        if (x == x2 && y == y2) break;
        long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Adds the pixels of a 1-pixel line from (x1, y1) to (x2, y2), both ends.
void Raster_Line_Points(Span_Set& spans, int x1, int y1, int x2, int y2);
