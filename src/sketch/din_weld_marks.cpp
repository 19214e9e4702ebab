/*
 * Draws weld marks and section polygons on screen through the px calls. Welds on straight faces
 * become three parallel lines, while circles are turned into point rings that go to the
 * closed-polygon routine. The point arrays belong to the caller and are overwritten by the ring
 * and frame routines. The line routines draw in whatever foreground colour is current, whereas the
 * polygon marks set their own and leave it set. Section colours come from the shared Din_Sketch.
 */
#include "sketch/din_weld_marks.h"

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "sketch/din_sketch_data.h"

#include <cmath>

const unsigned int kDin_Hatch_Pattern[16] = {0x8888, 0x1111, 0x2222, 0x4444, 0x8888, 0x1111,
                                             0x2222, 0x4444, 0x8888, 0x1111, 0x2222, 0x4444,
                                             0x8888, 0x1111, 0x2222, 0x4444};

namespace {

// Cuts towards zero, so -2.7 becomes -2. The value must be finite and fit an int, as the
// conversion is undefined otherwise.
int Trunc(double v) {
    return static_cast<int>(v);
}

// The centre is added before cutting: r = 100 about (200, 200) puts the last of 49 points at (299,
// 199). The gap left by 6.28 is closed by the polygon's final line.
void Ring_Points(int* xs, int* ys, int n, int cx, int cy, int r) {
    for (int k = 0; k < n; ++k) {
        const double t = (k + 1) * 6.28 / n;
        xs[k] = Trunc(r * std::cos(t) + cx), ys[k] = Trunc(r * std::sin(t) + cy);
    }
}

} // namespace

// s is the pixel spacing, and its sign picks the side of the face. Modes 0 and 1 use the end
// points as given and ignore len; the sloped modes draw 0.9 len, centred between them.
void Draw_Weld_Hatch(int mode, int x1, int y1, double len, int x2, int y2, int s) {
    const int    dx = x2 - x1, dy = y2 - y1;
    const double L = 0.9 * len;
    if (mode == 0) {
        for (int k = 2; k <= 4; ++k) pxLine(x1, y1 + k * s, x2, y2 + k * s);
    } else if (mode == 1) {
        for (int k = 3; k <= 5; ++k) pxLine(x1 + k * s, y1, x2 + k * s, y2);
    } else if (mode == -1) {
        if (dx == 0) return; // no slope over x
        const double mm = L * dy / dx;
        // Guards the conversions to int on nearly upright faces, where the rise becomes huge. From
        // (100, 50) to (200, 70) with len = 100: L = 90, m = 18, xs = 105, ys = 51.
        if (!std::isfinite(mm) || std::fabs(mm) > 1e9 || std::fabs(L) > 1e9) return;
        const int m = Trunc(mm), xs = x1 + Trunc((dx - L) / 2), xe = Trunc(xs + L);
        const int ys = y1 + Trunc((dy - m) / 2.0);
        for (int k = 2; k <= 4; ++k) pxLine(xs, ys + k * s, xe, ys + m + k * s);
    } else {
        if (dy == 0) return; // no slope over y
        const double mm = L * dx / dy;
        if (!std::isfinite(mm) || std::fabs(mm) > 1e9 || std::fabs(L) > 1e9) return;
        const int m = Trunc(mm), o = Trunc((dy - L) / 2);
        const int ys = y1 + o, ye = y1 + Trunc(o + L), xs = x1 + Trunc((dx - m) / 2.0);
        for (int k = 2; k <= 4; ++k) pxLine(xs + k * s, ys, xs + m + k * s, ye);
    }
}

void Draw_Weld_Hatch_Guarded(int mode, double a, double len, int x1, int y1, int x2, int y2,
                             int s) {
    // a only decides whether anything is drawn, not how thick; a NaN fails the test as well.
    if (len > 0.001 && a > 0.001) Draw_Weld_Hatch(mode, x1, y1, len, x2, y2, s);
}

void Draw_Weld_Hatch_Horizontal(double a, double len, double scale, int x, int y, int s) {
    if (!(len > 0.001 && a > 0.001)) return;
    // len is scaled to pixels, x and y already are: x = 10, len = 50, scale = 1.5 ends at 85.
    for (int k = 2; k <= 4; ++k) pxLine(x, y + k * s, Trunc(x + len * scale), y + k * s);
}

void Draw_Weld_Hatch_Vertical(double a, double len, double scale, int x, int y, int s) {
    if (!(len > 0.001 && a > 0.001)) return;
    for (int k = 2; k <= 4; ++k) pxLine(x + k * s, y, x + k * s, Trunc(y + len * scale));
}

void Draw_Triple_Line(int x1, int y1, int x2, int y2, int dx, int dy) {
    for (int k = 0; k <= 2; ++k) pxLine(x1 + k * dx, y1 + k * dy, x2 + k * dx, y2 + k * dy);
}

void Draw_Round_Weld(int* xs, int* ys, int cx, int cy, int r) {
    // Starts one pixel outside r, leaving the section's own outline visible. xs and ys need room
    // for 49 points and end up holding the outermost ring.
    for (int R = r + 1; R <= r + 3; ++R) {
        Ring_Points(xs, ys, 49, cx, cy, R);
        pxFgc(RED_CI);
        Din_Draw_Closed_Polygon(xs, ys, 49);
    }
}

void Draw_Ring_Polygon(int* xs, int* ys, int n, int cx, int cy, int r) {
    if (n < 2) return;
    Ring_Points(xs, ys, n, cx, cy, r);
    pxFgc(RED_CI);
    Din_Draw_Closed_Polygon(xs, ys, n);
}

void Draw_Thick_Arc(int n, double a1, double a2, int cx, int cy, int r) {
    // A hundred chords per arc, angles in radians. Thickness comes from n copies, each shifted one
    // pixel left and up, not from growing radii.
    const double step = (a2 - a1) * 0.01;
    for (int k = 0; k < n; ++k) {
        auto at = [&](int j, int* x, int* y) {
            const double t = a1 + j * step;
            *x = Trunc(r * std::cos(t) + cx - k), *y = Trunc(r * std::sin(t) + cy - k);
        };
        for (int j = 0; j < 100; ++j) {
            int xa, ya, xb, yb;
            at(j, &xa, &ya), at(j + 1, &xb, &yb);
            pxLine(xa, ya, xb, yb);
        }
    }
}

void Draw_Round_Section_Weld(int mode, int with_inner, int* xs_out, int* ys_out, int* xs_in,
                             int* ys_in, int n, int cx, int cy, double D, int t) {
    if (n < 2) return;
    // D = 100, t = 8 gives radii 50 and 42; a wall of zero or more than the radius falls back to
    // 50.
    const int r_out = Trunc(0.5 * D), r_in = t > 0 && t <= r_out ? r_out - t : r_out;
    // In other modes the arrays are drawn as passed, so the caller must have filled them.
    if (mode == 1) {
        Ring_Points(xs_in, ys_in, n, cx, cy, r_in);
        Ring_Points(xs_out, ys_out, n, cx, cy, r_out);
    }
    const Din_Sketch_Data& k = Din_Sketch;
    Din_Draw_Hatched_Polygon(n, xs_out, ys_out, k.round_fill, k.round_hatch, 2);
    // Must follow the hatched disc, since the plain fill covers the hatching inside the opening.
    if (with_inner == 1) {
        pxFgc(k.round_fill);
        pxFill(n, xs_in, ys_in);
        pxFgc(BLACK_CI);
        Din_Draw_Closed_Polygon(xs_in, ys_in, n);
    }
}

void Draw_Red_Frame(int* xs, int* ys, int n) {
    if (n < 4) return;
    for (int i = 0; i < 3; ++i) {
        // Expects the corners in the order top left, bottom left, bottom right, top right, with y
        // downwards. They stay moved by three pixels: (10, 10) ends as (7, 7).
        --xs[0], --ys[0];
        --xs[1], ++ys[1];
        ++xs[2], ++ys[2];
        ++xs[3], --ys[3];
        pxFgc(RED_CI);
        Din_Draw_Closed_Polygon(xs, ys, n);
    }
}

void Din_Draw_Closed_Polygon(const int* xs, const int* ys, int n) {
    if (n < 2) return;
    for (int k = 0; k + 1 < n; ++k) pxLine(xs[k], ys[k], xs[k + 1], ys[k + 1]);
    pxLine(xs[n - 1], ys[n - 1], xs[0], ys[0]);
}

void Din_Draw_Hatched_Polygon(int n, const int* xs, const int* ys, int fill, int hatch,
                              int passes) {
    // Plain fill first, or it would hide the hatching; the outline last, so that it stays on top.
    // The foreground is left black.
    pxFgc(fill);
    pxFill(n, xs, ys);
    for (int i = 0; i < passes; ++i) {
        pxFgc(hatch);
        pxSUFA(kDin_Hatch_Pattern);
        pxFill(n, xs, ys);
        pxSFA(0);
    }
    pxFgc(BLACK_CI);
    Din_Draw_Closed_Polygon(xs, ys, n);
}

int DIN_Sketch_Colours_Init() {
    Din_Sketch_Data& k = Din_Sketch;
    // Looks the indices up once; clearing colours_ready forces a new lookup.
    if (!k.colours_ready) {
        k.colour_black = Nearest_Color_Index(0, 0, 0);
        k.colour_grey = Nearest_Color_Index(128, 128, 128);
        k.colour_cream = Nearest_Color_Index(255, 251, 240);
        k.colour_red = Nearest_Color_Index(255, 0, 0);
        k.colours_ready = 1;
    }
    // Always the red index: a caller asking twice gets the same colour.
    return k.colour_red;
}
