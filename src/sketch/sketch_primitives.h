// Small figures of the printout sketches, each one group of the drawing
// writer: the joint triangle of welded plates, a 16-gon and a hexagon, a weld
// mark with leader and throat label, and a tapered bar. Coordinates are
// drawing units of the open graphic block (the sketches' y runs downward),
// angles radians; a point at angle a from a centre lies at
// (x + r cos a, y - r sin a). Pens are sketch pens (sketch_pens.h).
#pragma once

// The right triangle that fills half of the a1 x a2 rectangle at the corner
// (x, y), on the side of the diagonal from the corner: P0 = (x, y),
// P1 = (x +- a1, y), P2 = (x +- a1, y +- a2) with the signs (x, y) of
// orientation 0 (-, +), 1 (+, +), 2 (+, -), 3 (-, -); the right angle lies at
// P1. With |theta| > 0.001 P1 and P2 turn about P0 by theta. Filled in the
// fill pen with pattern 64, edged by three sketch lines of width 1 in the
// line pen. Another orientation leaves the group empty.
void Plot_Fillet_Weld_Triangle(int orientation, int fill_pen, int line_pen, double x, double y,
                               double a1, double a2, double theta);

// Regular polygons about (x, y), the first point (x, y + r), then every 22.5
// (16-gon) or 60 (hexagon) degrees (x + r sin(i step), y + r cos(i step)). With
// a fill pen >= 0: its colour, the pattern, the filled polygon and " 4 1";
// with a line pen >= 0: " 4 width" and its colour when the width code is not
// negative, then the closed outline. A radius below 0.1 leaves the group empty.
void Plot_Circle16(int fill_pen, int fill_pattern, int width_code, double x, double y, double r,
                   int line_pen);
void Plot_Hexagon(int fill_pen, int fill_pattern, int width_code, double x, double y, double r,
                  int line_pen);

// A weld mark at (x, y): a leader to P one unit u = size/10 off the point in
// the direction (0 up right, 1 up left, 2 down left, 3 down right; kind 2,
// both sides, one u further), a reference line of 5u (6u for a throat above
// 9.45) to the right (0, 3) or left (1, 2), the label "a%.0lf" ("r%.0lf" for
// kind 3) at P in the outline pen, and the weld triangle of side 2u at the
// reference line's end (a second one below it for kind 2). A negative width
// code draws the label only. Nothing for a throat below 0.001; another
// direction leaves the group empty.
void Plot_Weld_Symbol(int direction, int kind, int fill_pen, double x, double y, double throat,
                      double size, int width_code, int pen);

// A bar of width d from (x, y) along the angle: a start taper of length b, the
// body l and an end taper a, each taper narrowing by i = trunc(d/12) on either
// side; filled in the pen with the pattern, edged in the pen (or the outline
// pen when the outline flag is not negative), with two lines along it at d/4
// either side of its axis, forked into the tapers.
void Plot_Bar_Symbol(int pen, int fill_pattern, int outline_flag, double x, double y, double l,
                     double a, double b, double d, double angle);

// The mark of a centre point (centroid, shear centre) of a profile sketch in
// the current pen: a filled circle of 0.1 k with its outline and the name
// 0.15 k to its right; k is the sketch's length of one paper centimetre.
void Plot_Centre_Mark(double x, double y, double k, const char* name);
// The same with the name at (name_x, name_y) and the side codes of
// Plot_Printf_Aligned, where the sketch found room for it.
void Plot_Centre_Mark_Named_At(double x, double y, double k, const char* name, double name_x,
                               double name_y, int vertical, int horizontal);

// The closed outline of n points: with a line pen >= 0, " 4 width" and its
// colour when the width code is not negative, then the polyline; nothing for
// a negative line pen.
void Plot_Edged_Outline(int n, const double* x, const double* y, int width_code, int line_pen);
