#include "sketch/printout_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/numeric.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "sketch/sketch_numbers.h"
#include "sketch/sketch_pens.h"

namespace {

constexpr int kArc_Points = 33; // one turn at 11.25 degrees

// The label and the blank box text behind it.
struct Bar_Label {
    char        text[64] = {};
    const char* box = "";
};

bool Make_Bar_Label(int count, double d, double s, Bar_Label* out) {
    if (!(d >= 0.001) || !std::isfinite(d) || !std::isfinite(s)) return false;
    const bool spaced = s > 0.01;
    if (count < 1 && !spaced) return false;
    const double D = 10.0 * d;
    const int    D_r = static_cast<int>(std::trunc(std::fabs(D) + 5.0 / 9.0));
    const bool   whole = std::fabs(D_r - D) < 0.01;
    char*        t = out->text;
    const size_t n = sizeof out->text;
    if (count >= 1) {
        if (spaced && whole)
            std::snprintf(t, n, "%dî%d/%.0lf", count, D_r, s), out->box = "    ";
        else if (spaced)
            std::snprintf(t, n, "%dî%.1lf/%.1lf", count, D, s), out->box = "     ";
        else if (whole)
            std::snprintf(t, n, "%dî%d", count, D_r), out->box = "   ";
        else
            std::snprintf(t, n, "%dî%.1lf", count, D), out->box = "    ";
    } else if (whole) {
        std::snprintf(t, n, "î%d/%.0lf", D_r, s), out->box = "   ";
    } else {
        std::snprintf(t, n, "î%.1lf/%.1lf", D, s), out->box = "    ";
    }
    return true;
}

} // namespace

void Sketch_Ring_Polygon(double cx, double cy, double r, double r_in, int n, int fill_pen,
                         int fill_pattern, int outline_flag, int line_pen) {
    if (fill_pen < 0 || n < 1 || n > kPrintout_Shape_Max_Corners) return;
    if (outline_flag < 0 && line_pen < 0) return;
    Plot_Open_Group();
    const double step = 2.0 * kPi / n;
    double       x[2 * kPrintout_Shape_Max_Corners + 2], y[2 * kPrintout_Shape_Max_Corners + 2];
    for (int i = 0; i < n; ++i) {
        x[i] = cx + r * std::cos(i * step);
        y[i] = cy + r * std::sin(i * step);
    }
    const bool ring = (0 < r_in && r_in < r) || (r < r_in && r_in < 0);
    int        count = n;
    if (ring) {
        x[n] = x[0];
        y[n] = y[0];
        x[n + 1] = cx + r_in;
        y[n + 1] = cy;
        for (int i = n - 1; i >= 1; --i) {
            x[2 * n + 1 - i] = cx + r_in * std::cos(i * step);
            y[2 * n + 1 - i] = cy + r_in * std::sin(i * step);
        }
        x[2 * n + 1] = x[n + 1];
        y[2 * n + 1] = y[n + 1];
        count = 2 * n + 2;
    }
    Sketch_Set_Pen_If_Valid(fill_pen);
    Plot_Set_Fill_Pattern(fill_pattern);
    Plot_Fill_Polygon(count, x, y);
    if (outline_flag >= 0 && line_pen >= 0) {
        Sketch_Set_Pen_If_Valid(line_pen);
        Plot_Command(" 4 %d\n", 2);
        for (int i = 1; i <= n; ++i) Plot_Line(x[i - 1], y[i - 1], x[i % n], y[i % n]);
        if (ring)
            for (int i = n + 1; i < 2 * n + 1; ++i) Plot_Line(x[i], y[i], x[i + 1], y[i + 1]);
    }
    Plot_Close_Group();
}

void Sketch_Thick_Line(double x1, double y1, double x2, double y2, double width, int centre_line) {
    if (std::fabs(width) < 0.01) {
        Plot_Line(x1, y1, x2, y2);
        return;
    }
    const double phi = std::atan2(y2 - y1, x2 - x1), h = width / 2;
    const double s = std::sin(phi), c = std::cos(phi);
    if (centre_line) Plot_Line(x1, y1, x2, y2);
    const double x[4] = {x1 - h * s, x2 - h * s, x2 + h * s, x1 + h * s};
    const double y[4] = {y1 + h * c, y2 + h * c, y2 - h * c, y1 - h * c};
    Plot_Fill_Polygon(4, x, y);
}

void Sketch_Thick_Arc(double cx, double cy, double r, double start_deg, double sweep_deg,
                      int fill_pen, int fill_pattern, int line_pen, double width, int centre_line) {
    if (!(sweep_deg >= 0.001) || !std::isfinite(start_deg) || !std::isfinite(sweep_deg)) return;
    Plot_Open_Group();
    const int k0 = Round_Pixel(start_deg / 11.25),
              k1 = Round_Pixel((start_deg + sweep_deg) / 11.25);
    // The buffer holds one turn: a longer sweep stops there.
    const int n = std::min(k1 - k0 + 1, kArc_Points);
    double    x[kArc_Points], y[kArc_Points];
    for (int i = 0; i < n; ++i) {
        const double a = (k0 + i) * kPi / 16.0;
        x[i] = cx - r * std::cos(a);
        y[i] = cy + r * std::sin(a);
    }
    if (fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(fill_pen);
        Plot_Set_Fill_Pattern(fill_pattern);
        Plot_Fill_Polygon(n, x, y);
    }
    if (line_pen >= 0) {
        Sketch_Set_Pen_If_Valid(line_pen);
        Plot_Set_Fill_Pattern(64);
        for (int i = 1; i < n; ++i)
            Sketch_Thick_Line(x[i - 1], y[i - 1], x[i], y[i], width, centre_line);
    }
    Plot_Close_Group();
}

void Sketch_Bar_Label(double x, double y, int count, double d, double s) {
    Bar_Label label;
    if (!Make_Bar_Label(count, d, s, &label)) return;
    Plot_Open_Group();
    Plot_Boxed_Label_Sized(x, y, 0.2, label.box);
    Sketch_Set_Pen_If_Valid(Sketch_Pens().outline_pen);
    Plot_Text_Centred(x, y, label.text);
    Plot_Close_Group();
}
