#include "sketch/sketch_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "sketch/sketch_numbers.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_rotation.h"

namespace {

constexpr int kWeld_Fill_Pattern = 64;
constexpr int kMax_Circle_Points = 64;
constexpr int kStart_Height = 5;

int g_sketch_height = kStart_Height;

// The fill and the edges of a polygon, inside the caller's group.
void Fill_And_Edges(int n, const double* x, const double* y, int fill_pen, int fill_pattern,
                    int width_code, int line_pen) {
    if (fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(fill_pen);
        Plot_Set_Fill_Pattern(fill_pattern);
        Plot_Fill_Polygon(n, x, y);
    }
    if (width_code >= 0 && line_pen >= 0 && n >= 1)
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            Sketch_Line(x[i], y[i], x[j], y[j], line_pen, width_code);
        }
}

void Grouped_Polygon(int n, const double* x, const double* y, int fill_pen, int fill_pattern,
                     int width_code, int line_pen) {
    Plot_Open_Group();
    Fill_And_Edges(n, x, y, fill_pen, fill_pattern, width_code, line_pen);
    Plot_Close_Group();
}

} // namespace

void Fillet_Arc_Points(double x[3], double y[3], int k, double cx, double cy, double rx, double ry,
                       int sense) {
    for (int i = 0; i < 3; ++i) {
        const double t = (k + i + 1) * kPi / 8;
        x[i] = cx + rx * std::sin(t);
        y[i] = cy - ry * std::cos(t);
    }
    if (sense < 0) {
        std::swap(x[0], x[2]);
        std::swap(y[0], y[2]);
    }
}

void Fillet_Arc_Points_Fine(double x[5], double y[5], int k, double cx, double cy, double rx,
                            double ry, int sense) {
    for (int i = 0; i < 5; ++i) {
        const double t = (k + i + 1) * kPi / 12;
        x[i] = cx + rx * std::sin(t);
        y[i] = cy - ry * std::cos(t);
    }
    if (sense < 0) {
        std::reverse(x, x + 5);
        std::reverse(y, y + 5);
    }
}

void Fillet_Arc_Points_N(double cx, double cy, double rx, double ry, double* x, double* y, int l,
                         int m, int sense) {
    if (m < 1 || !x || !y) return;
    const double step = (kPi / 2) / (m + 1);
    for (int i = 0; i < m; ++i) {
        const double t = (l + i + 1) * step;
        x[i] = cx + rx * std::sin(t);
        y[i] = cy - ry * std::cos(t);
    }
    if (sense < 0 && m != 1) {
        std::reverse(x, x + m);
        std::reverse(y, y + m);
    }
}

void Sketch_Weld_Triangle(double cx, double cy, double r, double a, double s, int fill_pen,
                          int width_code, int line_pen) {
    if (r < 0.001) return;
    const double c1 = Snap_Unit(std::cos(a)), s1 = Snap_Unit(std::sin(a));
    const double c2 = Snap_Unit(std::cos(a + s)), s2 = Snap_Unit(std::sin(a + s));
    const double x[3] = {cx, cx + r * c1, cx + r * c2};
    const double y[3] = {cy, cy - r * s1, cy - r * s2};
    Plot_Open_Group();
    Sketch_Set_Pen_If_Valid(fill_pen);
    Plot_Set_Fill_Pattern(kWeld_Fill_Pattern);
    Plot_Fill_Polygon(3, x, y);
    if (width_code >= 0) {
        Sketch_Line(x[0], y[0], x[1], y[1], line_pen, width_code);
        Sketch_Line(x[0], y[0], x[2], y[2], line_pen, width_code);
        Sketch_Line(x[1], y[1], x[2], y[2], line_pen, width_code);
    }
    Plot_Close_Group();
}

void Sketch_Weld_Triangle_Quadrant(double cx, double cy, double r, int quadrant, int fill_pen,
                                   int width_code, int line_pen) {
    if (r < 0.001 || quadrant < 0 || quadrant > 3) return;
    Sketch_Weld_Triangle(cx, cy, r, quadrant * kPi / 2, kPi / 2, fill_pen, width_code, line_pen);
}

void Set_Sketch_Height(double h) {
    if (!std::isfinite(h) || std::fabs(h) > 1e6) return; // no height the sheet could hold
    g_sketch_height = static_cast<int>(h);
}

int Sketch_Height() {
    return g_sketch_height;
}

void Sketch_Height_Reset() {
    g_sketch_height = kStart_Height;
}

void Sketch_Polygon(int n, const double* x, const double* y, int fill_pen, int fill_pattern,
                    int width_code, int line_pen) {
    if (n < 0 || !x || !y) n = 0;
    Grouped_Polygon(n, x, y, fill_pen, fill_pattern, width_code, line_pen);
}

void Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill_pen, int fill_pattern,
                      int width_code, int line_pen) {
    const double x[4] = {x1, x1, x2, x2}, y[4] = {y1, y2, y2, y1};
    Grouped_Polygon(4, x, y, fill_pen, fill_pattern, width_code, line_pen);
}

void Sketch_Swept_Box(double x1, double y1, double x2, double y2, double w, double h, int fill_pen,
                      int fill_pattern, int width_code, int line_pen) {
    const double x[4] = {x1 - w / 2, x2 - w / 2, x2 + w / 2, x1 + w / 2};
    const double y[4] = {y1 - h / 2, y2 - h / 2, y2 + h / 2, y1 + h / 2};
    Grouped_Polygon(4, x, y, fill_pen, fill_pattern, width_code, line_pen);
}

void Sketch_Circle_Polygon(double cx, double cy, double r, int n, int fill_pen, int fill_pattern,
                           int width_code, int line_pen) {
    n = std::min(n, kMax_Circle_Points);
    if (r < 0.1 || n < 1) {
        Grouped_Polygon(0, nullptr, nullptr, -1, 0, -1, -1);
        return;
    }
    double x[kMax_Circle_Points], y[kMax_Circle_Points];
    for (int i = 0; i < n; ++i) {
        x[i] = cx + r * std::cos(2 * kPi * i / n);
        y[i] = cy + r * std::sin(2 * kPi * i / n);
    }
    Grouped_Polygon(n, x, y, fill_pen, fill_pattern, width_code, line_pen);
}

void Sketch_Rotated_Rectangle(double cx, double cy, double w, double h, double phi, int fill_pen,
                              int fill_pattern, int width_code, int line_pen) {
    double x[4] = {cx - w / 2, cx - w / 2, cx + w / 2, cx + w / 2};
    double y[4] = {cy - h / 2, cy + h / 2, cy + h / 2, cy - h / 2};
    Rotate_Four_Points(x, y, cx, cy, phi);
    Plot_Open_Group();
    Sketch_Set_Pen_If_Valid(fill_pen);
    Plot_Set_Fill_Pattern(fill_pattern);
    if (fill_pen >= 0) Plot_Fill_Polygon(4, x, y);
    if (width_code >= 0 && line_pen >= 0) {
        Sketch_Set_Pen_If_Valid(line_pen);
        Plot_Polyline(4, x, y);
    }
    Plot_Close_Group();
}
