// Composite shapes of the printout sketches: a strip with a chamfered cap, the
// outline of a bolt head or nut seen from the side, a radius label, an oblong
// hole, a 16-gon for larger radii and the two weld labels. Drawing units; the
// orientation 0 or 2 turns a shape by 90 degrees about its start point,
// (dx, dy) -> (-dy, dx); any other orientation leaves it as given. An outline
// flag >= 0 edges in the outline pen, a negative one in the fill pen.
#pragma once

// A strip of width w and length L from (x, y) along +y (-y for a negative L),
// its far end chamfered by e = 0.15 w: (x - w/2, y), (x - w/2, y + L),
// (x - w/2 + e, y + L +- e), (x + w/2 - e, y + L +- e), (x + w/2, y + L),
// (x + w/2, y). Filled with a fill pen >= 0, outlined by a closed polyline.
// Part of a larger figure: no group of its own.
void Sketch_Chamfered_Strip(int orientation, int fill_pen, int fill_pattern, double x, double y,
                            double w, double L, int outline_flag);

// A head or nut of width d from its near face at y towards -y: a chamfer c,
// the body a and a chamfer b, each chamfer narrowing by d/12 on either side;
// filled and outlined as the strip, with two inner lines at x +- d/4 along the
// body, forked into the chamfers that are longer than 0. No group of its own.
void Sketch_Fastener_Outline(int orientation, int fill_pen, int fill_pattern, double x, double y,
                             double a, double b, double c, double d, int outline_flag);

// "r%.0lf" of the radius beside the corner (x, y) of quadrant 0 .. 3, at a
// distance of a tenth of the size, after a solid line type; nothing for
// r < 0.001, no text for another corner. No leader is drawn.
void Sketch_Radius_Label(double x, double y, double r, int corner, double size, int line_pen);

// An oblong hole about (cx, cy): half circles of radius d about (+-L/2, 0) in
// steps of pi/8, turned by alpha degrees (when |alpha| > 0.01). Filled with a
// fill pen >= 0; with a line pen >= 0 outlined, after " 4 width" and the line
// pen's colour when the width code is not negative. With d < 0.1 or
// L < d - 0.01 the group stays empty.
void Sketch_Slot(double cx, double cy, double d, double L, double alpha_deg, int fill_pen,
                 int fill_pattern, int width_code, int line_pen);

// The strip and the head or nut laid along the unit direction (gx, gy) of
// their length, their width across it along (sx, sy): the points
// (x, y) + across (sx, sy) + along (gx, gy). Orientations 1 and 3 are the
// strip along (0, 1) and the head along (0, -1), both across (1, 0);
// orientations 0 and 2 the strip along (-1, 0) and the head along (1, 0),
// both across (0, 1).
void Sketch_Chamfered_Strip_Along(double gx, double gy, double sx, double sy, int fill_pen,
                                  int fill_pattern, double x, double y, double w, double L,
                                  int outline_flag);
void Sketch_Fastener_Outline_Along(double gx, double gy, double sx, double sy, int fill_pen,
                                   int fill_pattern, double x, double y, double a, double b,
                                   double c, double d, int outline_flag);

// Plot_Circle16 when r > 0.1, else nothing.
void Sketch_Circle16_If_Large(double x, double y, double r, int fill_pen, int fill_pattern,
                              int width_code, int line_pen);

// Plot_Weld_Symbol of kind 1 (one side) and kind 2 (both sides).
void Sketch_Weld_Label_Kind1(int direction, int fill_pen, double x, double y, double throat,
                             double size, int width_code, int pen);
void Sketch_Weld_Label_Kind2(int direction, int fill_pen, double x, double y, double throat,
                             double size, int width_code, int pen);
