#include "sketch/sketch_primitives.h"

#include <cmath>
#include <initializer_list>

#include "base/numeric.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_rotation.h"

namespace {
constexpr int kWeld_Fill_Pattern = 64;

// The regular polygon of n points (n at most 16) about (x, y).
void Regular_Polygon(int n, double step_deg, int fill_pen, int fill_pattern, int width_code,
                     double x, double y, double r, int line_pen) {
    Plot_Open_Group();
    if (r >= 0.1) {
        double px[16], py[16];
        for (int i = 0; i < n; ++i) {
            const double t = i * step_deg * kRadians_Per_Degree;
            px[i] = x + r * std::sin(t);
            py[i] = y + r * std::cos(t);
        }
        if (fill_pen >= 0) {
            Sketch_Set_Pen_If_Valid(fill_pen);
            Plot_Set_Fill_Pattern(fill_pattern);
            Plot_Fill_Polygon(n, px, py);
            Plot_Command(" 4 %d\n", 1);
        }
        Plot_Edged_Outline(n, px, py, width_code, line_pen);
    }
    Plot_Close_Group();
}

} // namespace

void Plot_Fillet_Weld_Triangle(int orientation, int fill_pen, int line_pen, double x, double y,
                               double a1, double a2, double theta) {
    static const int kSigns[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    Plot_Open_Group();
    if (orientation >= 0 && orientation <= 3) {
        const double sx = kSigns[orientation][0], sy = kSigns[orientation][1];
        double       px[3] = {x, x + sx * a1, x + sx * a1};
        double       py[3] = {y, y, y + sy * a2};
        if (std::fabs(theta) > 0.001)
            for (int i = 1; i < 3; ++i) Rotate_One_Point(&px[i], &py[i], x, y, theta);
        Sketch_Set_Pen_If_Valid(fill_pen);
        Plot_Set_Fill_Pattern(kWeld_Fill_Pattern);
        Plot_Fill_Polygon(3, px, py);
        Sketch_Line(px[0], py[0], px[1], py[1], line_pen, 1);
        Sketch_Line(px[0], py[0], px[2], py[2], line_pen, 1);
        Sketch_Line(px[1], py[1], px[2], py[2], line_pen, 1);
    }
    Plot_Close_Group();
}

void Plot_Circle16(int fill_pen, int fill_pattern, int width_code, double x, double y, double r,
                   int line_pen) {
    Regular_Polygon(16, 22.5, fill_pen, fill_pattern, width_code, x, y, r, line_pen);
}

void Plot_Hexagon(int fill_pen, int fill_pattern, int width_code, double x, double y, double r,
                  int line_pen) {
    Regular_Polygon(6, 60.0, fill_pen, fill_pattern, width_code, x, y, r, line_pen);
}

void Plot_Weld_Symbol(int direction, int kind, int fill_pen, double x, double y, double throat,
                      double size, int width_code, int pen) {
    if (throat < 0.001) return;
    Plot_Open_Group();
    if (width_code >= 0) Plot_Command(" 4 %d\n", width_code);
    const double u = size / 10.0;
    Plot_Command(" 38 %d %s %d\n", 0, " ", 0);
    if (direction < 0 || direction > 3) {
        Plot_Close_Group();
        return;
    }
    // Directions 0 and 3 lead to the right, 1 and 2 to the left; 0 and 1 up.
    const bool   right = direction == 0 || direction == 3;
    const bool   up = direction == 0 || direction == 1;
    const double side = right ? 1.0 : -1.0;
    double       px = x + side * u;
    double       py = up ? y - u : y + 2 * u;
    if (kind == 2) py += up ? -u : u;
    const double reference = throat > 9.45 ? 6 * u : 5 * u;
    const double rx = px + side * reference, ry = py;

    Sketch_Line(x, y, px, py, pen, width_code);
    if (width_code >= 0) Sketch_Line(px, py, rx, ry, pen, width_code);
    Sketch_Set_Pen(static_cast<unsigned>(Sketch_Pens().outline_pen));
    Plot_Printf_Aligned(px, py, 2, right ? 3 : 1, kind == 3 ? "r%.0lf" : "a%.0lf", throat);
    if (width_code >= 0) {
        // The triangle points back towards P.
        const double back = rx - side * 2 * u;
        double       tx[3] = {rx, back, back}, ty[3] = {ry, ry - 2 * u, ry};
        for (int k = 0; k < (kind == 2 ? 2 : 1); ++k) {
            if (k == 1) ty[2] = ry + 2 * u;
            if (fill_pen >= 0) {
                Sketch_Set_Pen_If_Valid(fill_pen);
                Plot_Set_Fill_Pattern(kWeld_Fill_Pattern);
                Plot_Fill_Polygon(3, tx, ty);
            }
            Sketch_Set_Pen_If_Valid(pen);
            Plot_Polyline(3, tx, ty);
        }
    }
    Plot_Close_Group();
}

void Plot_Bar_Symbol(int pen, int fill_pattern, int outline_flag, double x, double y, double l,
                     double a, double b, double d, double angle) {
    const int    line_pen = outline_flag >= 0 ? Sketch_Pens().outline_pen : pen;
    const double i = std::trunc(d / 12.0);
    Plot_Open_Group();
    // In the bar's own frame the bar runs from (x, y) towards -y; turning the
    // frame by angle + 3pi/2 lays it along the angle.
    const double turn = angle + 3 * kPi / 2;
    const double h = d / 2, e = b + l + a;
    double cx[8] = {x - (h - i), x - h, x - h, x - (h - i), x + (h - i), x + h, x + h, x + (h - i)};
    double cy[8] = {y, y - b, y - (b + l), y - e, y - e, y - (b + l), y - b, y};
    Rotate_Four_Points(cx, cy, x, y, turn);
    Rotate_Four_Points(cx + 4, cy + 4, x, y, turn);
    Plot_Set_Fill_Pattern(fill_pattern);
    Sketch_Set_Pen_If_Valid(pen);
    Plot_Fill_Polygon(8, cx, cy);
    Sketch_Set_Pen_If_Valid(line_pen);
    Plot_Polyline(8, cx, cy);
    Sketch_Set_Pen_If_Valid(line_pen);
    for (const double q : {-d / 4, d / 4}) {
        // The line, the fork into the end taper, the fork into the start taper.
        double lx[6] = {x + q, x + q, x + q - i, x + q + i, x + q - i, x + q + i};
        double ly[6] = {y - b, y - (b + l), y - e, y - e, y, y};
        Rotate_Six_Points(lx, ly, x, y, turn);
        Plot_Line(lx[0], ly[0], lx[1], ly[1]);
        if (a > 0) {
            Plot_Line(lx[1], ly[1], lx[2], ly[2]);
            Plot_Line(lx[1], ly[1], lx[3], ly[3]);
        }
        if (b > 0) {
            Plot_Line(lx[0], ly[0], lx[4], ly[4]);
            Plot_Line(lx[0], ly[0], lx[5], ly[5]);
        }
    }
    Plot_Close_Group();
}

void Plot_Centre_Mark(double x, double y, double k, const char* name) {
    Plot_Centre_Mark_Named_At(x, y, k, name, x + 0.15 * k, y, 4, 3);
}

void Plot_Centre_Mark_Named_At(double x, double y, double k, const char* name, double name_x,
                               double name_y, int vertical, int horizontal) {
    const double d = 0.1 * k;
    Plot_Set_Fill_Pattern(64);
    Plot_Filled_Circle(x, y, d);
    Plot_Arc(x, y, d, 0, 360);
    Plot_Printf_Aligned(name_x, name_y, vertical, horizontal, "%s", name ? name : "");
}

void Plot_Edged_Outline(int n, const double* x, const double* y, int width_code, int line_pen) {
    if (line_pen < 0) return;
    if (width_code >= 0) {
        Plot_Command(" 4 %d\n", width_code);
        Sketch_Set_Pen_If_Valid(line_pen);
    }
    Plot_Polyline(n, x, y);
}
