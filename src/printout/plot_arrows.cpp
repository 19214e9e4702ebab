// Load and direction arrows and point loads.

#include "printout/plot_arrows.h"

#include <cmath>

#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"

namespace {

bool Hatching() {
    return Plot_State().hatch_mode != 0;
}

bool Has_Text(const char* text) {
    return text && text[0];
}

// The arrow shape in its own frame (x along the arrow, tip at the origin),
// turned by the angle and moved to the tip: T0 tip, T1 and T2 barb ends, T3
// tail, T4 shaft start behind the head, T5 the text anchor w behind the tail.
struct Arrow_Shape {
    double x[6], y[6];
    Arrow_Shape(double tx, double ty, double angle, double a, double b, double w)
        : x{0, -b, -b, -a, -b, -a - w}, y{0, -w / 2, w / 2, 0, 0, 0} {
        Unrotate_Point_Arrays(x, y, 6, 0, 0, angle, 1);
        Unrotate_Point_Arrays(x, y, 6, tx, ty, 0, 1);
    }
};

void Draw_Shape(const Arrow_Shape& s, int style) {
    switch (style) {
    case 0:
        Plot_Line(s.x[0], s.y[0], s.x[3], s.y[3]);
        Plot_Line(s.x[0], s.y[0], s.x[1], s.y[1]);
        Plot_Line(s.x[0], s.y[0], s.x[2], s.y[2]);
        break;
    case 1:
        Plot_Line(s.x[4], s.y[4], s.x[3], s.y[3]);
        Plot_Polyline(3, s.x, s.y);
        break;
    case 2:
        Plot_Set_Fill_Pattern(55);
        Plot_Line(s.x[4], s.y[4], s.x[3], s.y[3]);
        if (Hatching()) Plot_Triangle(s.x, s.y);
        break;
    default: break;
    }
}

// The labelled arrow without a group of its own.
void Labelled_Arrow(double x, double y, double angle, double a, double b, double w, int style,
                    double h, const char* text) {
    if (!std::isfinite(angle)) return;
    if (angle < 0) {
        angle = std::fmod(angle, 2 * kPi);
        if (angle < 0) angle += 2 * kPi;
    }
    const Arrow_Shape s(x, y, angle, a, b, w);
    Draw_Shape(s, style);
    if (!Has_Text(text)) return;
    Plot_Command(" 13 %lf\n", h);
    Plot_Command(" 8 %d\n", 6);
    Plot_State().text_angle = 0;
    int vertical = 4, horizontal = 1;
    if (angle < kPi / 4) {
        vertical = 4, horizontal = 1;
    } else if (angle < 3 * kPi / 4) {
        vertical = 2, horizontal = 4;
    } else if (angle < 5 * kPi / 4) {
        vertical = 4, horizontal = 3;
    } else if (angle < 7 * kPi / 4) {
        vertical = 0, horizontal = 4;
    }
    Plot_Printf_Rotated_Aligned(s.x[5], s.y[5], vertical, horizontal, "%s", text);
}

// Shaft and filled head of a point load: tip at (x, y), shaft from the head's
// base to the tail, the head's base 0.15 L back and 0.15 L wide.
void Point_Load(double tail_x, double tail_y, double base_x, double base_y, const double hx[3],
                const double hy[3], double text_x, double text_y, int vertical, const char* text) {
    Plot_Open_Group();
    Plot_Command(" 4 %d\n", 2);
    Plot_Set_Dash_Pattern(0);
    Plot_Set_Fill_Pattern(55);
    Plot_Line(base_x, base_y, tail_x, tail_y);
    if (Hatching()) Plot_Triangle(hx, hy);
    if (Has_Text(text)) {
        Plot_Command(" 13 %lf\n", 0.22);
        Plot_Command(" 8 %d\n", 6);
        Plot_Printf_Rotated_Aligned(text_x, text_y, vertical, 4, "%s", text);
    }
    Plot_Close_Group();
}

bool Mirrored() {
    return Plot_State().mirror_mode == 2;
}

} // namespace

void Plot_Arrow_At(double x, double y, double angle, double a, double b, double w, int style) {
    Plot_Open_Group();
    Draw_Shape(Arrow_Shape(x, y, angle, a, b, w), style);
    Plot_Close_Group();
}

void Plot_Arrow_At_Labelled(double x, double y, double angle, double a, double b, double w,
                            int style, double h, const char* text) {
    if (!std::isfinite(angle)) return;
    Plot_Open_Group();
    Labelled_Arrow(x, y, angle, a, b, w, style, h, text);
    Plot_Close_Group();
}

void Plot_Arrow_Styled(double x1, double y1, double x2, double y2, double b, double w, int style) {
    const double a = std::hypot(x2 - x1, y2 - y1);
    const double angle = std::atan2(y2 - y1, x2 - x1) + kPi;
    Plot_Open_Group();
    Draw_Shape(Arrow_Shape(x1, y1, angle, a, b, w), style);
    Plot_Close_Group();
}

void Plot_Arc_Arrow(double cx, double cy, double r, double a0, double a1, double b, double w,
                    int style, double h, const char* text) {
    Plot_Open_Group();
    Plot_Arc(cx, cy, 2 * std::fabs(r), a0 * kDegrees_Per_Radian, (a1 - a0) * kDegrees_Per_Radian);
    if (Has_Text(text)) {
        const double t = a1 + kPi / 2;
        const double x = cx + r * std::cos(a1) + b * std::cos(t);
        const double y = cy + r * std::sin(a1) + b * std::sin(t);
        Labelled_Arrow(x, y, t, b, b, w, style, h, text);
    }
    Plot_Close_Group();
}

void Plot_Point_Load_Vertical(double x, double y, double L, const char* text) {
    if (Mirrored()) L = -L;
    const double hx[3] = {x, x + 0.075 * L, x - 0.075 * L};
    const double hy[3] = {y, y + 0.15 * L, y + 0.15 * L};
    Point_Load(x, y + L, x, y + 0.15 * L, hx, hy, x, y + 1.225 * L, 4, text);
}

void Plot_Point_Load_Horizontal(double x, double y, double L, const char* text) {
    if (Mirrored()) L = -L;
    const double hx[3] = {x, x + 0.15 * L, x + 0.15 * L};
    const double hy[3] = {y, y + 0.075 * L, y - 0.075 * L};
    Point_Load(x + L, y, x + 0.15 * L, y, hx, hy, x + 1.225 * L, y, 2, text);
}
