// Geometry of the printout sketches: the points of rounded corners, the filled
// triangle of a fillet weld or plate joint, the sketch height setting, and
// filled and edged polygons and rectangles. Drawing units, angles radians,
// pens of sketch_pens.h; each drawing operation is one group of the drawing
// writer, closed also when it draws nothing.
//
// The corner generators measure their angle theta from the upward direction of
// the sheet (the sketches' y runs downward): the point at theta about (cx, cy)
// with radii rx, ry is (cx + rx sin theta, cy - ry cos theta).
#pragma once

// The three inner points of a rounded corner, at theta = (k + i) pi/8 for
// i = 1, 2, 3; sense < 0 swaps the first and the third.
void Fillet_Arc_Points(double x[3], double y[3], int k, double cx, double cy, double rx, double ry,
                       int sense);
// Five points at theta = (k + i) pi/12, i = 1 .. 5; sense < 0 reverses them.
void Fillet_Arc_Points_Fine(double x[5], double y[5], int k, double cx, double cy, double rx,
                            double ry, int sense);
// m points at theta = (l + i) (pi/2)/(m + 1), i = 1 .. m, from index 0;
// sense < 0 and m != 1 reverse them.
void Fillet_Arc_Points_N(double cx, double cy, double rx, double ry, double* x, double* y, int l,
                         int m, int sense);

// The filled triangle (cx, cy), (cx + r cos a, cy - r sin a),
// (cx + r cos(a + s), cy - r sin(a + s)), the cosines and sines cleaned by
// Snap_Unit: in the fill pen with pattern 64, and with a width code >= 0 its
// three edges as sketch lines in the line pen. Nothing for r < 0.001.
void Sketch_Weld_Triangle(double cx, double cy, double r, double a, double s, int fill_pen,
                          int width_code, int line_pen);
// The quarter triangle of quadrant 0 .. 3 (a = quadrant pi/2, s = pi/2);
// nothing for r < 0.001 or another quadrant.
void Sketch_Weld_Triangle_Quadrant(double cx, double cy, double r, int quadrant, int fill_pen,
                                   int width_code, int line_pen);

// The sketch height setting in whole centimetres: the integer part of h (a
// NaN or a magnitude above a million leaves it unchanged). It is 5 at program
// start.
void Set_Sketch_Height(double h);
int  Sketch_Height();
// Back to 5 (for tests).
void Sketch_Height_Reset();

// Filled (fill pen >= 0: its colour, the pattern, the polygon) and edged
// (width code and line pen >= 0: one sketch line per edge, closing edge
// included) polygons.
void Sketch_Polygon(int n, const double* x, const double* y, int fill_pen, int fill_pattern,
                    int width_code, int line_pen);
// Corners (x1, y1), (x1, y2), (x2, y2), (x2, y1).
void Sketch_Rectangle(double x1, double y1, double x2, double y2, int fill_pen, int fill_pattern,
                      int width_code, int line_pen);
// The box swept by a w x h rectangle from (x1, y1) to (x2, y2): corners
// (x1 - w/2, y1 - h/2), (x2 - w/2, y2 - h/2), (x2 + w/2, y2 + h/2), (x1 + w/2, y1 + h/2).
void Sketch_Swept_Box(double x1, double y1, double x2, double y2, double w, double h, int fill_pen,
                      int fill_pattern, int width_code, int line_pen);
// n points (cx + r cos(2 pi i/n), cy + r sin(2 pi i/n)), n cut to 64; with
// r < 0.1 or n < 1 the group stays empty.
void Sketch_Circle_Polygon(double cx, double cy, double r, int n, int fill_pen, int fill_pattern,
                           int width_code, int line_pen);
// The w x h rectangle about (cx, cy) turned by phi: the fill pen's colour and
// the pattern are written in any case, the polygon only with a fill pen >= 0;
// the outline is one closed polyline in the line pen, without a width command.
void Sketch_Rotated_Rectangle(double cx, double cy, double w, double h, double phi, int fill_pen,
                              int fill_pattern, int width_code, int line_pen);
