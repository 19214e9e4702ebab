// Bolt sets of the printout sketches: the plan view (washer disc, nut hexagon
// and the hidden shank circle) and the side view through the clamped package,
// along an axis direction or turned by an angle. Drawing units, pens of
// sketch_pens.h; washers are drawn in the weld_other_pen.
#pragma once

// Concentric figures about (x, y): the 16-gon disc of radius e in the
// disc_fill_pattern, the hexagon of radius d and the dashed 16-gon of radius c
// (outline only), each when its radius exceeds 0.1. A negative fill pen counts
// as pen 0, a negative line pen as the aux_pen.
void Sketch_Bolt_Plan(double x, double y, double c, double d, double e, int fill_pen,
                      int fill_pattern, int line_pen, int width_code);
// The outline only: the 16-gon of radius e when e > 0.1, else the hexagon of
// radius d (d > 0.1) and the 16-gon of radius c (c > 0.1).
void Sketch_Bolt_Plan_Outline(double x, double y, double c, double d, double e, int width_code,
                              int line_pen);

// A bolt seen from the side: near face (head side) at (x1, y1), far face (nut
// side) at (x2, y2); shank half-width e, head and nut width 2f, head height g,
// nut height h, washers of thickness l (near) and m (far) and half-width o.
// The bolt runs from the head towards the nut along -x for direction 0
// (x2 < x1), -y for 1, +x for 2 and +y for 3: shank, near washer, head, far
// washer, protruding end and nut. Another direction leaves the group empty.
void Sketch_Bolt_Side(double x1, double y1, double x2, double y2, double e, double f, double g,
                      double h, double l, double m, double o, int direction, int fill_pen,
                      int fill_pattern, int outline_flag);

// The same bolt set along the angle phi about the near face (x, y), the far
// face at x - c before the turn: shank half-width d, head and nut width 2e,
// head height f, nut height g, washers of thickness h (near) and i (far) and
// half-width k.
void Sketch_Bolt_Side_Rotated(double x, double y, double c, double d, double e, double f, double g,
                              double h, double i, double k, double phi, int fill_pen,
                              int fill_pattern, int outline_flag);
