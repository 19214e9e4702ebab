// Dimension arrows, section cuts, bold text and callouts.

#include "printout/plot_annotations.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "printout/fixed_numbers.h"
#include "printout/plot_dash.h"
#include "printout/plot_file.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"

namespace {

bool Hatching() {
    return Plot_State().hatch_mode != 0;
}

const char* Or_Empty(const char* text) {
    return text ? text : "";
}

// The callout's text: formatted into 255 bytes, trailing blanks removed.
struct Callout_Text {
    char text[255];
    int  n;
    Callout_Text(const char* format, va_list args) {
        text[0] = 0;
        if (format) Format_Printed_Text(text, sizeof text, format, args);
        n = static_cast<int>(std::strlen(text));
        while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
    }
};

double Dist2(double ax, double ay, double bx, double by) {
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

// The leader from P1 to the nearer of E and P2, then the underline P2 - E;
// true when the leader ends at E.
bool Leader_And_Underline(double x1, double y1, double x2, double y2, double ex) {
    const bool at_end = Dist2(x1, y1, ex, y2) < Dist2(x1, y1, x2, y2);
    if (at_end)
        Plot_Line(x1, y1, ex, y2);
    else
        Plot_Line(x1, y1, x2, y2);
    Plot_Line(x2, y2, ex, y2);
    return at_end;
}

} // namespace

void Plot_Dimension_Arrows(double x1, double y1, double x2, double y2, const char* t1,
                           const char* t2) {
    t1 = Or_Empty(t1);
    t2 = Or_Empty(t2);
    const Plot_Writer_State& s = Plot_State();
    Plot_Open_Group();
    const double L = 0.35 / s.largest_scale;
    Plot_Command(" 6 %lf\n", 0.017);
    const double a = Line_Direction_Angle(x1, y1, x2, y2);
    const double ux = std::cos(a), uy = std::sin(a);
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const double g = t1[0] ? 0 : std::strlen(t2) * 0.0625 / s.largest_scale;
    Plot_Line(x1, y1, mx - g * ux, my - g * uy);
    Plot_Line(mx + g * ux, my + g * uy, x2, y2);
    const double p = kPi / 10;
    Plot_Line(x1 + L * std::cos(a + p), y1 + L * std::sin(a + p), x1, y1);
    Plot_Line(x1 + L * std::cos(a - p), y1 + L * std::sin(a - p), x1, y1);
    Plot_Line(x2 - L * std::cos(a + p), y2 - L * std::sin(a + p), x2, y2);
    Plot_Line(x2 - L * std::cos(a - p), y2 - L * std::sin(a - p), x2, y2);
    Plot_Set_Text_Angle(a);
    Plot_Command(" 13 %lf\n", 0.25);
    const double e = 0.2 / s.y_scale;
    const double nx = -std::sin(a), ny = std::cos(a);
    Plot_Text_Rotated_Centred(mx + e * nx, my + e * ny, t1);
    if (t1[0])
        Plot_Text_Rotated_Centred(mx - e * nx, my - e * ny, t2);
    else
        Plot_Text_Rotated_Centred(mx, my, t2);
    Plot_Close_Group();
}

void Plot_Section_Cut(double x1, double y1, double x2, double y2, double d, const char* t1,
                      const char* t2) {
    const Plot_Writer_State& s = Plot_State();
    Plot_Open_Group();
    Plot_Command(" 6 %lf\n", 0.025);
    Plot_Set_Dash_Lengths(4, "0.2 0.07 0.008 0.07");
    const double a = Line_Direction_Angle(x1, y1, x2, y2);
    const double nx = -std::sin(a) / s.x_scale, ny = std::cos(a) / s.y_scale;
    const double a1x = x1 + 2 * d * nx, a1y = y1 + 2 * d * ny;
    const double a2x = x2 + 2 * d * nx, a2y = y2 + 2 * d * ny;
    if (t1) Plot_Line(a1x, a1y, x1, y1);
    Plot_Line(x1, y1, x2, y2);
    if (t2) Plot_Line(x2, y2, a2x, a2y);

    double k = 0.26 / s.largest_scale;
    if (d > 0) k = -k;
    Plot_Set_Fill_Pattern(64);
    Plot_Set_Dash_Pattern(0);
    if (Hatching()) {
        if (t1) {
            const double tx[3] = {a1x, a1x + k * std::cos(a + 2 * kPi / 3),
                                  a1x + k * std::cos(a + kPi / 3)};
            const double ty[3] = {a1y, a1y + k * std::sin(a + 2 * kPi / 3),
                                  a1y + k * std::sin(a + kPi / 3)};
            Plot_Triangle(tx, ty);
        }
        if (t2) {
            const double tx[3] = {a2x, a2x - k * std::cos(a - kPi / 3),
                                  a2x - k * std::cos(a - 2 * kPi / 3)};
            const double ty[3] = {a2y, a2y - k * std::sin(a - kPi / 3),
                                  a2y - k * std::sin(a - 2 * kPi / 3)};
            Plot_Triangle(tx, ty);
        }
    }
    Plot_Command(" 13 %lf\n", 0.25);
    Plot_Command(" 8 %d\n", 6);
    const double ox = -std::sin(a), oy = std::cos(a);
    if (t1 && t1[0]) {
        double o = (std::strlen(t1) + 0.5) * 0.09259259259259259 / s.x_scale;
        if (d < 0) o = -o;
        Plot_Text_Rotated_Centred(a1x + o * ox, a1y + o * oy, t1);
    }
    if (t2 && t2[0]) {
        double o = (std::strlen(t2) + 0.5) * 0.09259259259259259 / s.x_scale;
        if (d < 0) o = -o;
        Plot_Text_Rotated_Centred(a2x + o * ox, a2y + o * oy, t2);
    }
    Plot_Close_Group();
}

void Plot_Text_Bold(double x, double y, const char* text) {
    const Plot_Writer_State& s = Plot_State();
    text = Or_Empty(text);
    const double ex = 0.01 / s.x_scale, ey = 0.01 / s.y_scale;
    Plot_File_Open_Entity_Group();
    Plot_Text(x, y, text);
    Plot_Text(x + ex, y, text);
    Plot_Text(x, y + ey, text);
    Plot_Text(x + ex, y + ey, text);
    Plot_File_Close_Entity_Group();
}

void Plot_Callout(double x1, double y1, double x2, double y2, double h, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const Callout_Text t(format, args);
    va_end(args);
    const Plot_Writer_State& s = Plot_State();
    Plot_Open_Group();
    Plot_Command(" 4 %d\n", 1);
    Plot_Set_Dash_Pattern(0);
    if (s.plot_file) {
        Plot_File_Set_Linetype(0);
        Plot_File_Set_Pen(0);
        Plot_File_Set_Filling(5);
        Plot_File_Set_Font(4);
    }
    const double ex = x2 + (h + t.n * h) / s.y_scale;
    const bool   at_end = Leader_And_Underline(x1, y1, x2, y2, ex);
    const double r = s.y_downward ? y2 - 0.2 * h / s.y_scale : y2 + 0.2 * h / s.y_scale;
    if (at_end)
        Plot_Printf_Rotated_Aligned(ex - 0.6 * h / s.y_scale, r, 2, 1, "%s", t.text);
    else
        Plot_Printf_Rotated_Aligned(x2 + 0.6 * h / s.y_scale, r, 2, 3, "%s", t.text);
    Plot_Close_Group();
}

void Plot_Callout_Marked(double x1, double y1, double x2, double y2, int no_mark, double h,
                         const char* format, ...) {
    va_list args;
    va_start(args, format);
    const Callout_Text t(format, args);
    va_end(args);
    const Plot_Writer_State& s = Plot_State();
    const double             sy = s.y_scale;
    Plot_Open_Group();
    Plot_Command(" 4 %d\n", 1);
    Plot_Set_Dash_Pattern(0);
    Plot_Command(" 13 %lf\n", h);
    const double ex = x2 + (t.n + 2) * 0.82 * h / sy;
    Leader_And_Underline(x1, y1, x2, y2, ex);
    const double p = s.y_downward ? -h : h;
    const double v = y2 + 0.2 * p / sy;
    Plot_Printf_Rotated_Aligned(x2 + 0.1 * h / sy, v, 2, 3, "%s", t.text);
    Plot_Set_Fill_Pattern(1);
    if (s.plot_file) Plot_File_Set_Filling(0);
    Plot_Command(" 4 %d\n", 2);
    if (no_mark == 0) {
        const double f = x2 + t.n * h * 0.96 / sy;
        if (Hatching()) {
            const double tx[3] = {f, f + h / sy, f};
            const double ty[3] = {v, v, v + p / sy};
            Plot_Triangle(tx, ty);
        }
        Plot_Line(f, v, f + h / sy, v);
        Plot_Line(f + h / sy, v, f, v + p / sy);
        Plot_Line(f, v, f, v + p / sy);
    }
    Plot_Close_Group();
}
