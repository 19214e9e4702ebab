#include "sketch/sketch_shapes.h"

#include <cmath>
#include <initializer_list>

#include "base/numeric.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_primitives.h"
#include "sketch/sketch_rotation.h"

namespace {

constexpr int kSlot_Points = 18; // two half circles of 9 points

int Edge_Pen(int outline_flag, int fill_pen) {
    return outline_flag >= 0 ? Sketch_Pens().outline_pen : fill_pen;
}

// A point of a shape: (x, y) + across s + along t.
struct Frame {
    double x, y, gx, gy, sx, sy;
    void   Place(double s, double t, double* px, double* py) const {
          *px = x + s * sx + t * gx;
          *py = y + s * sy + t * gy;
    }
};

void Fill_And_Outline(int n, const double* px, const double* py, int fill_pen, int fill_pattern,
                      int edge_pen) {
    if (fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(fill_pen);
        Plot_Set_Fill_Pattern(fill_pattern);
        Plot_Fill_Polygon(n, px, py);
    }
    Sketch_Set_Pen_If_Valid(edge_pen);
    Plot_Polyline(n, px, py);
}

} // namespace

void Sketch_Chamfered_Strip_Along(double gx, double gy, double sx, double sy, int fill_pen,
                                  int fill_pattern, double x, double y, double w, double L,
                                  int outline_flag) {
    const Frame  f{x, y, gx, gy, sx, sy};
    const double e = 0.15 * w, se = L < 0 ? -e : e;
    const double s[6] = {-w / 2, -w / 2, -w / 2 + e, w / 2 - e, w / 2, w / 2};
    const double t[6] = {0, L, L + se, L + se, L, 0};
    double       px[6], py[6];
    for (int i = 0; i < 6; ++i) f.Place(s[i], t[i], &px[i], &py[i]);
    Fill_And_Outline(6, px, py, fill_pen, fill_pattern, Edge_Pen(outline_flag, fill_pen));
}

void Sketch_Chamfered_Strip(int orientation, int fill_pen, int fill_pattern, double x, double y,
                            double w, double L, int outline_flag) {
    const bool turned = orientation == 0 || orientation == 2;
    Sketch_Chamfered_Strip_Along(turned ? -1 : 0, turned ? 0 : 1, turned ? 0 : 1, turned ? 1 : 0,
                                 fill_pen, fill_pattern, x, y, w, L, outline_flag);
}

void Sketch_Fastener_Outline_Along(double gx, double gy, double sx, double sy, int fill_pen,
                                   int fill_pattern, double x, double y, double a, double b,
                                   double c, double d, int outline_flag) {
    const Frame  f{x, y, gx, gy, sx, sy};
    const double n = d / 12, h = d / 2;
    const double s[8] = {-h, -h, -h + n, h - n, h, h, h - n, -h + n};
    const double t[8] = {c, c + a, c + a + b, c + a + b, c + a, c, 0, 0};
    double       px[8], py[8];
    for (int i = 0; i < 8; ++i) f.Place(s[i], t[i], &px[i], &py[i]);
    const int edge_pen = Edge_Pen(outline_flag, fill_pen);
    Fill_And_Outline(8, px, py, fill_pen, fill_pattern, edge_pen);
    Sketch_Set_Pen_If_Valid(edge_pen);
    for (const double q : {-d / 4, d / 4}) {
        // The body line, its fork into the far chamfer and into the near one.
        const double ls[6] = {q, q, q - n, q + n, q - n, q + n};
        const double lt[6] = {c, c + a, c + a + b, c + a + b, 0, 0};
        double       lx[6], ly[6];
        for (int i = 0; i < 6; ++i) f.Place(ls[i], lt[i], &lx[i], &ly[i]);
        Plot_Line(lx[0], ly[0], lx[1], ly[1]);
        if (b > 0) {
            Plot_Line(lx[1], ly[1], lx[2], ly[2]);
            Plot_Line(lx[1], ly[1], lx[3], ly[3]);
        }
        if (c > 0) {
            Plot_Line(lx[0], ly[0], lx[4], ly[4]);
            Plot_Line(lx[0], ly[0], lx[5], ly[5]);
        }
    }
}

void Sketch_Fastener_Outline(int orientation, int fill_pen, int fill_pattern, double x, double y,
                             double a, double b, double c, double d, int outline_flag) {
    const bool turned = orientation == 0 || orientation == 2;
    Sketch_Fastener_Outline_Along(turned ? 1 : 0, turned ? 0 : -1, turned ? 0 : 1, turned ? 1 : 0,
                                  fill_pen, fill_pattern, x, y, a, b, c, d, outline_flag);
}

void Sketch_Radius_Label(double x, double y, double r, int corner, double size, int line_pen) {
    (void)line_pen; // the leader it would draw has width code -1: nothing is drawn
    if (r < 0.001) return;
    const double g = 0.1 * size;
    Plot_Command(" 38 %d %s %d\n", 0, " ", 0);
    double tx, ty;
    int    horizontal;
    switch (corner) {
    case 0: tx = x + g, ty = y - g, horizontal = 3; break;
    case 1: tx = x - g, ty = y - g, horizontal = 1; break;
    case 2: tx = x - g, ty = y + 2 * g, horizontal = 1; break;
    case 3: tx = x + g, ty = y + 2 * g, horizontal = 3; break;
    default: return;
    }
    Sketch_Set_Pen(static_cast<unsigned>(Sketch_Pens().outline_pen));
    Plot_Printf_Aligned(tx, ty, 2, horizontal, "r%.0lf", r);
}

void Sketch_Slot(double cx, double cy, double d, double L, double alpha_deg, int fill_pen,
                 int fill_pattern, int width_code, int line_pen) {
    Plot_Open_Group();
    if (d >= 0.1 && L >= d - 0.01) {
        double px[kSlot_Points], py[kSlot_Points];
        for (int i = 0; i <= 8; ++i) {
            const double t = i * kPi / 8;
            px[i] = L / 2 + d * std::sin(t);
            py[i] = d * std::cos(t);
            px[9 + i] = -L / 2 - d * std::sin(t);
            py[9 + i] = -d * std::cos(t);
        }
        if (std::fabs(alpha_deg) > 0.01)
            Sketch_Rotate_Points(0, 0, px, py, kSlot_Points, alpha_deg * kPi / 180);
        for (int i = 0; i < kSlot_Points; ++i) {
            px[i] += cx;
            py[i] += cy;
        }
        if (fill_pen >= 0) {
            Sketch_Set_Pen_If_Valid(fill_pen);
            Plot_Set_Fill_Pattern(fill_pattern);
            Plot_Fill_Polygon(kSlot_Points, px, py);
        }
        Plot_Edged_Outline(kSlot_Points, px, py, width_code, line_pen);
    }
    Plot_Close_Group();
}

void Sketch_Circle16_If_Large(double x, double y, double r, int fill_pen, int fill_pattern,
                              int width_code, int line_pen) {
    if (r > 0.1) Plot_Circle16(fill_pen, fill_pattern, width_code, x, y, r, line_pen);
}

void Sketch_Weld_Label_Kind1(int direction, int fill_pen, double x, double y, double throat,
                             double size, int width_code, int pen) {
    Plot_Weld_Symbol(direction, 1, fill_pen, x, y, throat, size, width_code, pen);
}

void Sketch_Weld_Label_Kind2(int direction, int fill_pen, double x, double y, double throat,
                             double size, int width_code, int pen) {
    Plot_Weld_Symbol(direction, 2, fill_pen, x, y, throat, size, width_code, pen);
}
