#include "host/ui/lineal.h"

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/ui/ui_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

struct Lineal {
    int band = Nearest_RGB_Color(237, 228, 203);
    int ink = Nearest_RGB_Color(168, 137, 57);
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    int (*y_to_px)(float) = nullptr;
    int (*z_to_px)(float) = nullptr;
    float (*px_to_y)(int) = nullptr;
    float (*px_to_z)(int) = nullptr;
} g_lineal;

constexpr int kBand = 16;
constexpr int kSmall_Font = 0x1002;

// A tick step of 1, 2 or 5 times a power of ten, about every 60 pixels.
double Nice_Step(double per_pixel) {
    const double raw = std::fabs(per_pixel) * 60;
    if (!(raw > 0) || !std::isfinite(raw)) return 0;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= raw) return m * p;
    return 10 * p;
}

void Label(int x, int y, double v) {
    char text[32];
    snprintf(text, sizeof text, "%g", std::fabs(v) < 1e-9 ? 0.0 : v);
    Ui_Text(x, y, kSmall_Font, g_lineal.ink, text);
}

// Ticks along one band: from pixel a to pixel b of the band's direction.
void Ticks(bool horizontal, int a, int b) {
    float (*to_model)(int) = horizontal ? g_lineal.px_to_y : g_lineal.px_to_z;
    int (*to_pixel)(float) = horizontal ? g_lineal.y_to_px : g_lineal.z_to_px;
    if (!to_model || !to_pixel || b <= a) return;
    const double va = to_model(a), vb = to_model(b);
    const double step = Nice_Step((vb - va) / (b - a));
    if (step <= 0) return;
    const double lo = std::min(va, vb), hi = std::max(va, vb);
    for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9; v += step) {
        const int p = to_pixel(static_cast<float>(v));
        if (p < a || p > b) continue;
        pxFgc(g_lineal.ink);
        if (horizontal) {
            pxLine(p, g_lineal.y1 + kBand - 6, p, g_lineal.y1 + kBand - 1);
            Label(p + 2, g_lineal.y1 + 9, v);
        } else {
            pxLine(g_lineal.x1 + kBand - 6, p, g_lineal.x1 + kBand - 1, p);
            Label(g_lineal.x1 + 1, p - 2, v);
        }
    }
}

} // namespace

void Set_Lineal_Type(int type) {
    (void)type;
}

void Set_Lineal_Color(int band, int ink, int n) {
    (void)n;
    g_lineal.band = band;
    g_lineal.ink = ink;
}

void Set_Lineal_Viewport(int kind, int x1, int y1, int x2, int y2) {
    (void)kind;
    g_lineal.x1 = std::min(x1, x2);
    g_lineal.y1 = std::min(y1, y2);
    g_lineal.x2 = std::max(x1, x2);
    g_lineal.y2 = std::max(y1, y2);
}

void Set_Lineal_Transform(int (*y_to_pixel)(float), int (*z_to_pixel)(float),
                          float (*pixel_to_y)(int), float (*pixel_to_z)(int)) {
    g_lineal.y_to_px = y_to_pixel;
    g_lineal.z_to_px = z_to_pixel;
    g_lineal.px_to_y = pixel_to_y;
    g_lineal.px_to_z = pixel_to_z;
}

void Draw_Lineal() {
    const Lineal& l = g_lineal;
    if (l.x2 - l.x1 < kBand || l.y2 - l.y1 < kBand) return;
    Ui_Drawing keep;
    Ui_Fill(l.x1, l.y1, l.x2, l.y1 + kBand - 1, l.band);
    Ui_Fill(l.x1, l.y1, l.x1 + kBand - 1, l.y2, l.band);
    pxView(l.x1 + kBand, l.y1, l.x2, l.y1 + kBand - 1);
    Ticks(true, l.x1 + kBand, l.x2);
    pxView(l.x1, l.y1 + kBand, l.x1 + kBand - 1, l.y2);
    Ticks(false, l.y1 + kBand, l.y2);
}
