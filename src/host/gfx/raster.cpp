#include "host/gfx/raster.h"

#include "host/gfx/colour.h"
#include "host/gfx/screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

Px_State g_px;

inline uint32_t* Pixel_At(int x, int y) {
    const Px_State& p = g_px;
    if (x < p.vx1 || x > p.vx2 || y < p.vy1 || y > p.vy2) return nullptr;
    uint32_t* screen = Screen_Pixels();
    if (!screen) return nullptr;
    return screen + static_cast<size_t>(y) * NPIXEL_X + x;
}

inline bool Pattern_Bit(int x, int y) {
    uint16_t row = g_px.fill_rows[y & 15];
    return (row >> (15 - (x & 15))) & 1;
}

} // namespace

Px_State& Px() {
    return g_px;
}

void Px_Full_Viewport() {
    g_px.vx1 = 0;
    g_px.vy1 = 0;
    g_px.vx2 = NPIXEL_X - 1;
    g_px.vy2 = NPIXEL_Y - 1;
}

void Px_Reset(int w, int h) {
    g_px = Px_State();
    g_px.fg = BLACK_CI;
    g_px.bg = WHITE_CI;
    g_px.vx1 = 0;
    g_px.vy1 = 0;
    g_px.vx2 = w - 1;
    g_px.vy2 = h - 1;
    g_px.raster_op = 0;
    g_px.line_style = 0;
    g_px.user_pattern = 0xFFFFFFFFu;
    g_px.line_mask = 0xFFFFFFFFu;
    g_px.fill_pattern_on = false;
    memset(g_px.fill_rows, 0xFF, sizeof g_px.fill_rows);
    g_px.buffered = 0;
}

void Raster_Put(int x, int y, uint32_t rgb) {
    uint32_t* p = Pixel_At(x, y);
    if (!p) return;
    *p = g_px.raster_op == 3 ? (*p ^ rgb) & 0xFFFFFF : rgb;
    Screen_Mark_Changed();
}

void Raster_Copy(int x, int y, uint32_t rgb) {
    uint32_t* p = Pixel_At(x, y);
    if (!p) return;
    *p = rgb & 0xFFFFFF;
    Screen_Mark_Changed();
}

void Raster_Blend(int x, int y, uint32_t rgb, int alpha) {
    if (alpha <= 0) return;
    uint32_t* p = Pixel_At(x, y);
    if (!p) return;
    if (g_px.raster_op == 3) {
        if (alpha >= 128) *p = (*p ^ rgb) & 0xFFFFFF;
    } else if (alpha >= 255) {
        *p = rgb & 0xFFFFFF;
    } else {
        uint32_t out = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            uint32_t f = (rgb >> shift) & 0xFF, b = (*p >> shift) & 0xFF;
            uint32_t c = (f * static_cast<uint32_t>(alpha) + b * (255u - alpha) + 127u) / 255u;
            out |= c << shift;
        }
        *p = out;
    }
    Screen_Mark_Changed();
}

void Span_Set::Add(int y, int x1, int x2) {
    if (x2 < x1) return;
    rows_[y].emplace_back(x1, x2);
}

void Span_Set::Paint(uint32_t rgb, bool pattern) const {
    const Px_State& p = g_px;
    if (!Screen_Pixels() || p.vx1 > p.vx2 || p.vy1 > p.vy2) return;
    for (const auto& [row, spans_in] : rows_) {
        const int y = row; // a lambda cannot capture a structured binding before clang 16
        if (y < p.vy1 || y > p.vy2) continue;
        std::vector<std::pair<int, int>> spans = spans_in;
        std::sort(spans.begin(), spans.end());
        // Merge overlapping and touching spans, so every pixel is painted once.
        int  a = spans[0].first, b = spans[0].second;
        auto flush = [&](int xa, int xb) {
            xa = std::max(xa, p.vx1);
            xb = std::min(xb, p.vx2);
            for (int x = xa; x <= xb; ++x) {
                if (pattern && !Pattern_Bit(x, y)) continue;
                Raster_Put(x, y, rgb);
            }
        };
        for (size_t i = 1; i < spans.size(); ++i) {
            if (spans[i].first <= b + 1) {
                b = std::max(b, spans[i].second);
            } else {
                flush(a, b);
                a = spans[i].first;
                b = spans[i].second;
            }
        }
        flush(a, b);
    }
}

void Raster_Polygon(Span_Set& spans, int n, const double* xs, const double* ys) {
    if (n < 1) return;
    const Px_State& p = g_px;
    double          ymin = ys[0], ymax = ys[0];
    for (int i = 1; i < n; ++i) {
        ymin = std::min(ymin, ys[i]);
        ymax = std::max(ymax, ys[i]);
    }
    int y0 = static_cast<int>(std::max(std::ceil(ymin), static_cast<double>(p.vy1)));
    int y1 = static_cast<int>(std::min(std::floor(ymax), static_cast<double>(p.vy2)));
    std::vector<double> cross;
    for (int y = y0; y <= y1; ++y) {
        cross.clear();
        for (int i = 0; i < n; ++i) {
            int    j = (i + 1) % n;
            double ya = ys[i], yb = ys[j];
            if (ya == yb) {
                // A horizontal edge on this row is boundary: filled.
                if (ya == y) {
                    double xa = std::min(xs[i], xs[j]), xb = std::max(xs[i], xs[j]);
                    spans.Add(y, static_cast<int>(std::ceil(xa)), static_cast<int>(std::floor(xb)));
                }
                continue;
            }
            double lo = std::min(ya, yb), hi = std::max(ya, yb);
            // Half-open in y, so a corner between two edges counts once.
            if (y >= lo && y < hi) cross.push_back(xs[i] + (y - ya) * (xs[j] - xs[i]) / (yb - ya));
        }
        std::sort(cross.begin(), cross.end());
        for (size_t k = 0; k + 1 < cross.size(); k += 2) {
            spans.Add(y, static_cast<int>(std::ceil(cross[k] - 1e-9)),
                      static_cast<int>(std::floor(cross[k + 1] + 1e-9)));
        }
    }
    // Corners are boundary too (the lowest corner of a triangle, for one).
    for (int i = 0; i < n; ++i) {
        if (xs[i] == std::floor(xs[i]) && ys[i] == std::floor(ys[i]))
            spans.Add_Point(static_cast<int>(xs[i]), static_cast<int>(ys[i]));
    }
}

void Raster_Disc(Span_Set& spans, double cx, double cy, double r) {
    if (r < 0) return;
    const Px_State& p = g_px;
    int             y0 = static_cast<int>(std::max(std::ceil(cy - r), static_cast<double>(p.vy1)));
    int             y1 = static_cast<int>(std::min(std::floor(cy + r), static_cast<double>(p.vy2)));
    for (int y = y0; y <= y1; ++y) {
        double d = r * r - (y - cy) * (y - cy);
        if (d < 0) continue;
        double h = std::sqrt(d);
        spans.Add(y, static_cast<int>(std::ceil(cx - h - 1e-9)),
                  static_cast<int>(std::floor(cx + h + 1e-9)));
    }
}

void Raster_Line_Points(Span_Set& spans, int x1, int y1, int x2, int y2) {
    Raster_Walk_Line(x1, y1, x2, y2, [&spans](int x, int y) { spans.Add_Point(x, y); });
}

void Raster_Capsule(Span_Set& spans, double ax, double ay, double bx, double by, double r) {
    if (r <= 0) return;
    const Px_State& p = g_px;
    double          dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy, len = std::sqrt(len2);
    int y0 = static_cast<int>(std::max(std::floor(std::min(ay, by) - r), double(p.vy1)));
    int y1 = static_cast<int>(std::min(std::ceil(std::max(ay, by) + r), double(p.vy2)));
    for (int y = y0; y <= y1; ++y) {
        double lo = 1e300, hi = -1e300;
        // The discs at both ends.
        for (int k = 0; k < 2; ++k) {
            double cx = k ? bx : ax, cy = k ? by : ay, q = r * r - (y - cy) * (y - cy);
            if (q <= 0) continue;
            double h = std::sqrt(q);
            lo = std::min(lo, cx - h);
            hi = std::max(hi, cx + h);
        }
        // The band between them: |d x (P - A)| / L < r and 0 <= d . (P - A) <= L^2,
        // each linear in x on this row.
        if (len > 1e-12) {
            double blo = -1e300, bhi = 1e300;
            auto   limit = [&](double a, double c, double lo_v, double hi_v) {
                // lo_v < a x + c < hi_v
                if (std::fabs(a) < 1e-15) {
                    if (c <= lo_v || c >= hi_v) bhi = -1e300;
                    return;
                }
                double u = (lo_v - c) / a, v = (hi_v - c) / a;
                if (u > v) std::swap(u, v);
                blo = std::max(blo, u);
                bhi = std::min(bhi, v);
            };
            // cross = dx (y - ay) - dy (x - ax) = -dy x + (dx (y - ay) + dy ax)
            limit(-dy, dx * (y - ay) + dy * ax, -r * len, r * len);
            // dot = dx (x - ax) + dy (y - ay)
            limit(dx, -dx * ax + dy * (y - ay), -1e-9, len2 + 1e-9);
            if (blo < bhi) {
                lo = std::min(lo, blo);
                hi = std::max(hi, bhi);
            }
        }
        if (lo > hi) continue;
        // Pixels strictly inside.
        int xa = static_cast<int>(std::floor(lo)) + 1, xb = static_cast<int>(std::ceil(hi)) - 1;
        spans.Add(y, std::max(xa, p.vx1 - 1), std::min(xb, p.vx2 + 1));
    }
}
