#include "sketch/bolt_symbols.h"

#include "base/numeric.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "sketch/sketch_geometry.h"
#include "sketch/sketch_pens.h"
#include "sketch/sketch_primitives.h"
#include "sketch/sketch_rotation.h"
#include "sketch/sketch_shapes.h"

namespace {

int Edge_Pen(int outline_flag, int fill_pen) {
    return outline_flag >= 0 ? Sketch_Pens().outline_pen : fill_pen;
}

void Washer(double x1, double y1, double x2, double y2, int fill_pattern) {
    const int pen = Sketch_Pens().weld_other_pen;
    Sketch_Rectangle(x1, y1, x2, y2, pen, fill_pattern, 1, pen);
}

void Washer_Polygon(const double* x, const double* y, int fill_pattern) {
    const int pen = Sketch_Pens().weld_other_pen;
    Sketch_Polygon(4, x, y, pen, fill_pattern, 1, pen);
}

} // namespace

void Sketch_Bolt_Plan(double x, double y, double c, double d, double e, int fill_pen,
                      int fill_pattern, int line_pen, int width_code) {
    if (fill_pen < 0) fill_pen = 0;
    if (line_pen < 0) line_pen = Sketch_Pens().aux_pen;
    Plot_Open_Group();
    if (e > 0.1)
        Plot_Circle16(fill_pen, Sketch_Pens().disc_fill_pattern, width_code, x, y, e, line_pen);
    if (d > 0.1) Plot_Hexagon(fill_pen, fill_pattern, width_code, x, y, d, line_pen);
    if (c > 0.1) {
        Plot_Command(" 38 %d %s %d\n", 2, "0.03 0.05", 0);
        Plot_Circle16(-1, fill_pattern, width_code, x, y, c, line_pen);
        Plot_Command(" 38 %d %s %d\n", 0, " ", 0);
    }
    Plot_Close_Group();
}

void Sketch_Bolt_Plan_Outline(double x, double y, double c, double d, double e, int width_code,
                              int line_pen) {
    Plot_Open_Group();
    if (e > 0.1) {
        Plot_Circle16(-1, 0, width_code, x, y, e, line_pen);
    } else {
        if (d > 0.1) Plot_Hexagon(-1, 0, width_code, x, y, d, line_pen);
        if (c > 0.1) Plot_Circle16(-1, 0, width_code, x, y, c, line_pen);
    }
    Plot_Close_Group();
}

void Sketch_Bolt_Side(double x1, double y1, double x2, double y2, double e, double f, double g,
                      double h, double l, double m, double o, int direction, int fill_pen,
                      int fill_pattern, int outline_flag) {
    Plot_Open_Group();
    if (direction >= 0 && direction <= 3) {
        // The axis from head to nut and the direction across it.
        static const double kAxis[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        const double        ax = kAxis[direction][0], ay = kAxis[direction][1];
        const bool          horizontal = direction == 0 || direction == 2;
        const double        cx = horizontal ? 0 : 1, cy = horizontal ? 1 : 0;
        const int           edge_pen = Edge_Pen(outline_flag, fill_pen);

        // 1. The shank from the head's washer to the nut's washer, and its long edges.
        const double sx1 = x1 - ax * l, sy1 = y1 - ay * l; // the head's seat
        const double sx2 = x2 + ax * m, sy2 = y2 + ay * m; // the nut's seat
        if (fill_pen >= 0) {
            Sketch_Set_Pen_If_Valid(fill_pen);
            Plot_Set_Fill_Pattern(fill_pattern);
        }
        Plot_Rectangle(sx1 - cx * e, sy1 - cy * e, sx2 + cx * e, sy2 + cy * e);
        Sketch_Line(sx1 - cx * e, sy1 - cy * e, sx2 - cx * e, sy2 - cy * e, edge_pen, 1);
        Sketch_Line(sx1 + cx * e, sy1 + cy * e, sx2 + cx * e, sy2 + cy * e, edge_pen, 1);
        // 2. The near washer.
        if (l > 0.1) {
            if (horizontal)
                Washer(x1, y1 - o, sx1, y2 + o, fill_pattern);
            else
                Washer(x1 - o, y1, x2 + o, sy1, fill_pattern);
        }
        // 3. The head, from its seat away from the package.
        Sketch_Fastener_Outline_Along(-ax, -ay, cx, cy, fill_pen, fill_pattern, sx1, sy1, 0.8 * g,
                                      0.2 * g, 0.0, 2 * f, outline_flag);
        // 4. The far washer.
        if (m > 0.1) {
            if (horizontal)
                Washer(x2, y2 - o, sx2, y2 + o, fill_pattern);
            else
                Washer(x2 - o, y2, x2 + o, sy2, fill_pattern);
        }
        // 5. The end that stands out of the nut, and 6. the nut towards its seat.
        const double nx = sx2 + ax * h, ny = sy2 + ay * h;
        Sketch_Chamfered_Strip_Along(ax, ay, cx, cy, fill_pen, fill_pattern, nx, ny, 2 * e, h / 2,
                                     outline_flag);
        Sketch_Fastener_Outline_Along(-ax, -ay, cx, cy, fill_pen, fill_pattern, nx, ny, 0.7 * h,
                                      0.15 * h, 0.15 * h, 2 * f, outline_flag);
    }
    Plot_Close_Group();
}

void Sketch_Bolt_Side_Rotated(double x, double y, double c, double d, double e, double f, double g,
                              double h, double i, double k, double phi, int fill_pen,
                              int fill_pattern, int outline_flag) {
    Plot_Open_Group();
    const int    edge_pen = Edge_Pen(outline_flag, fill_pen);
    const double near = x + h, far = x - c - i;

    // The shank and its two long edges.
    double sx[4] = {near, near, far, far}, sy[4] = {y - d, y + d, y + d, y - d};
    Rotate_Four_Points(sx, sy, x, y, phi);
    if (fill_pen >= 0) {
        Sketch_Set_Pen_If_Valid(fill_pen);
        Plot_Set_Fill_Pattern(fill_pattern);
        Plot_Fill_Polygon(4, sx, sy);
    }
    Sketch_Line(sx[0], sy[0], sx[3], sy[3], edge_pen, 1);
    Sketch_Line(sx[1], sy[1], sx[2], sy[2], edge_pen, 1);
    // The washers.
    if (h > 0) {
        double wx[4] = {x, x, near, near}, wy[4] = {y - k, y + k, y + k, y - k};
        Rotate_Four_Points(wx, wy, x, y, phi);
        Washer_Polygon(wx, wy, fill_pattern);
    }
    if (i > 0) {
        double wx[4] = {far, far, x - c, x - c}, wy[4] = {y - k, y + k, y + k, y - k};
        Rotate_Four_Points(wx, wy, x, y, phi);
        Washer_Polygon(wx, wy, fill_pattern);
    }
    // The head along phi from its seat.
    double hx = near, hy = y;
    Rotate_One_Point(&hx, &hy, x, y, phi);
    Plot_Bar_Symbol(fill_pen, fill_pattern, outline_flag, hx, hy, 0.8 * f, 0.4 * f, 0.0, 2 * e,
                    phi);
    // The protruding end: a strip from beyond the nut, turned by phi + 3pi/2.
    double px = far - g, py = y;
    Rotate_One_Point(&px, &py, x, y, phi);
    double cs = 1, sn = 0;
    Sketch_Cos_Sin(phi + 3 * kPi / 2, false, &cs, &sn);
    // The strip's own +y and +x directions after the common rotation.
    Sketch_Chamfered_Strip_Along(sn, cs, cs, -sn, fill_pen, fill_pattern, px, py, 2 * d, g / 2,
                                 outline_flag);
    // The nut from the far washer outwards, turned by phi + pi.
    double nx = far, ny = y;
    Rotate_One_Point(&nx, &ny, x, y, phi);
    Plot_Bar_Symbol(fill_pen, fill_pattern, outline_flag, nx, ny, 0.7 * g, 0.15 * g, 0.15 * g,
                    2 * e, phi + kPi);
    Plot_Close_Group();
}
