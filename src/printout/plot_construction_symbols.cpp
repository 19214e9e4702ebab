#include "printout/plot_construction_symbols.h"

#include <cmath>

#include "base/numeric.h"
#include "base/plane_geometry.h"
#include "printout/plot_dash.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"

namespace {

double Sx() {
    return Plot_State().x_scale;
}
double Sy() {
    return Plot_State().y_scale;
}
bool Hatching() {
    return Plot_State().hatch_mode != 0;
}
// The symbol's offsets on the sheet: dx along the sheet's x, dy upward.
double Dx(double s) {
    return Plot_State().x_direction == 1 ? s : -s;
}
double Dy(double s) {
    return Plot_State().mirror_mode == 2 ? -s : s;
}

// Local points turned clockwise by the angle (degrees) about (x, y).
void Turn_Clockwise(double* xs, double* ys, int n, double x, double y, double angle_deg) {
    Unrotate_Point_Arrays(xs, ys, n, x, y, -angle_deg * kRadians_Per_Degree, 1);
}

// The level triangle: tip at (x, y), base corners at (x ± 0.16 dx/sx, y + 0.22 dy/sy).
void Level_Triangle_Points(double x, double y, double s, double xs[3], double ys[3]) {
    const double bx = 0.16 * Dx(s) / Sx(), by = y + 0.22 * Dy(s) / Sy();
    xs[0] = x, ys[0] = y;
    xs[1] = x - bx, ys[1] = by;
    xs[2] = x + bx, ys[2] = by;
}

void Level_Triangle(double x, double y, const char* label, int filled, double s) {
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, s, xs, ys);
    Plot_Set_Fill_Pattern(filled ? 64 : 0);
    if (Hatching()) Plot_Triangle(xs, ys);
    Plot_Polyline(3, xs, ys);
    Plot_Command(" 13 %lf\n", 0.24 * s);
    Plot_Set_Text_Angle(0);
    Plot_Text_At_Angle(x - 0.14 * Dx(s) / Sx(), y + 0.33 * Dy(s) / Sy(), label ? label : "");
}

} // namespace

void Plot_Direction_Marker(double x, double y, double s, double angle, const char* text) {
    Plot_Open_Group();
    Plot_Command(" 4 %d\n", 4);
    Plot_Set_Dash_Lengths(0, " ");
    Plot_Set_Fill_Pattern(55);
    Plot_Command(" 13 %lf\n", s / 4);
    Plot_Command(" 8 %d\n", 6);
    const double h = 0.2 * s / Sx(), g = 0.2 * s / Sy();
    const double a4 = Round_Decimals(angle, 4);
    double       l;
    if (angle == 0 || a4 == Round_Decimals(kPi, 4))
        l = s / Sx();
    else if (a4 == Round_Decimals(kPi / 2, 4) || a4 == Round_Decimals(3 * kPi / 2, 4))
        l = s / Sy();
    else
        l = s / Plot_State().largest_scale;
    // Shaft, head and text point, turned by the angle about (x, y).
    double xs[6] = {0, l - h / 2, l, l - h, l - h, l + h};
    double ys[6] = {0, 0, 0, g / 2, -g / 2, 0};
    Unrotate_Point_Arrays(xs, ys, 6, x, y, angle, 1);
    Plot_Line(xs[0], ys[0], xs[1], ys[1]);
    if (Hatching()) {
        const double hx[3] = {xs[2], xs[3], xs[4]}, hy[3] = {ys[2], ys[3], ys[4]};
        Plot_Triangle(hx, hy);
    }
    Plot_Text_Rotated_Centred(xs[5], ys[5], text ? text : "");
    double cx[2] = {-h / 2, h / 2}, cy[2] = {0, 0};
    Unrotate_Point_Arrays(cx, cy, 2, x, y, angle + kPi / 2, 1);
    Plot_Line(cx[0], cy[0], cx[1], cy[1]);
    Plot_Close_Group();
}

void Plot_Level_Mark(double x, double y, double length, const char* label, const char* label_2,
                     int fill_pattern, double s) {
    Plot_Open_Group();
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, s, xs, ys);
    Plot_Command(" 6 %lf\n", 0.035 * s);
    Plot_Set_Fill_Pattern(fill_pattern);
    Plot_Polyline(3, xs, ys);
    if (Hatching()) Plot_Triangle(xs, ys);
    Plot_Line(x - 0.17 * Dx(s) / Sx(), y, x + length * Dx(s) / Sx(), y);
    Plot_Command(" 13 %lf\n", 0.24 * s);
    Plot_Set_Text_Angle(0);
    Plot_Text_At_Angle(x - 0.14 * Dx(s) / Sx(), y + 0.33 * Dy(s) / Sy(), label ? label : "");
    Plot_Command(" 13 %lf\n", 0.2 * s);
    Plot_Command(" 8 %d\n", 0);
    Plot_Command(" 6 %lf\n", 0.02 * s);
    Plot_Command(" 16 %lf\n", 0.05 * s / Sx());
    Plot_Text_At_Angle(x + 0.25 * Dx(s) / Sx(), y + 0.1 * Dy(s) / Sy(), label_2 ? label_2 : "");
    Plot_Close_Group();
}

void Plot_Level_Triangle(double x, double y, const char* label, int filled, double s) {
    Plot_Open_Group();
    Level_Triangle(x, y, label, filled, s);
    Plot_Close_Group();
}

void Plot_Ground_Level_Mark(double x, double y, const char* label, double s) {
    Plot_Open_Group();
    Level_Triangle(x, y, label, 1, s);
    const double ex = Dx(s) / Sx(), ey = Dy(s) / Sy();
    Plot_Line(x - 0.16 * ex, y - 0.08 * ey, x + 0.16 * ex, y - 0.08 * ey);
    Plot_Line(x - 0.1 * ex, y - 0.16 * ey, x + 0.1 * ex, y - 0.16 * ey);
    Plot_Close_Group();
}

void Plot_Support_Symbol(double x, double y, double angle_deg, int fill_pattern, int hinge,
                         int base, double s) {
    Plot_Open_Group();
    const double l = (Dx(s) > 0 ? 0.08 : -0.08) * s / Sx();
    const double r = -((Dy(s) > 0 ? 0.15 : -0.15) * s / Sy());
    const double b = r - 0.04 * s / Sy();
    double       xs[5] = {0, l, -l, l, -l};
    double       ys[5] = {0, r, r, b, b};
    Turn_Clockwise(xs, ys, 5, x, y, angle_deg);
    Plot_Set_Fill_Pattern(fill_pattern);
    if (Hatching()) Plot_Triangle(xs, ys);
    Plot_Command(" 6 %lf\n", 0.015 * s);
    Plot_Polyline(3, xs, ys);
    if (base) Plot_Line(xs[3], ys[3], xs[4], ys[4]);
    if (hinge) {
        Plot_Set_Fill_Pattern(0);
        Plot_Arc(x, y, 0.065 * s / Sx(), 0, 360);
        Plot_Filled_Circle(x, y, 0.065 * s / Sx());
    }
    Plot_Close_Group();
}

void Plot_Fixed_Support_Hatch(double x, double y, double angle_deg, double s) {
    Plot_Open_Group();
    const double c = 0.15 * s / Sx(), b = 0.1 * s / Sy();
    double       xs[4] = {c, c, -c, -c};
    double       ys[4] = {0, b, b, 0};
    Turn_Clockwise(xs, ys, 4, x, y, angle_deg);
    Plot_Command(" 6 %lf\n", 0.015 * s);
    Plot_Line(xs[0], ys[0], xs[3], ys[3]);
    Plot_Command(" 4 %d\n", 1);
    const double dx = (xs[0] - xs[3]) / 6, dy = (ys[0] - ys[3]) / 6;
    for (int k = 0; k < 6; ++k)
        Plot_Line(xs[3] + (k + 1) * dx, ys[3] + (k + 1) * dy, xs[2] + k * dx, ys[2] + k * dy);
    Plot_Close_Group();
}
