// Shapes of the printout sketches written through the drawing writer with the
// pens of the sketch pen table: a filled circle or ring as a regular polygon,
// a thick line and a thick arc as filled bands, and the label of a group of
// reinforcing bars. Drawing units of the open graphic block; an invalid or
// unset pen leaves the current colour.
#pragma once

// Polygon shapes take at most this many corners.
inline constexpr int kPrintout_Shape_Max_Corners = 64;

// In a group: the n-gon (cx + r cos(2 pi i/n), cy + r sin(2 pi i/n)), or for
// 0 < r_in < r (r < r_in < 0) the ring of 2n + 2 points (the outer n-gon
// closed on its first point, the inner start (cx + r_in, cy), the inner points
// backwards, the inner start again), filled in the fill pen and pattern; with
// the outline flag and the line pen not negative " 4 2" and its n edges (and
// the ring's n inner edges) in the line pen. Nothing for a negative fill pen,
// n outside 1 .. 64, or when outline flag and line pen are both negative.
void Sketch_Ring_Polygon(double cx, double cy, double r, double r_in, int n, int fill_pen,
                         int fill_pattern, int outline_flag, int line_pen);

// In the current colour and fill pattern, no group: for |width| < 0.01 one
// line, else the filled band of the width along the line (with the centre line
// first when the flag is set).
void Sketch_Thick_Line(double x1, double y1, double x2, double y2, double width, int centre_line);

// In a group: the arc of radius r about (cx, cy) from the start over the
// sweep (degrees), sampled at k 11.25 degrees, k = Round_Pixel(start/11.25) ..
// Round_Pixel((start + sweep)/11.25) (at most 33 points), the point at angle k
// being (cx - r cos(k pi/16), cy + r sin(k pi/16)): the region up to its
// chord filled in the fill pen when it is not negative; with a line pen not
// negative each step as a thick line in it (fill pattern 64). Nothing for a
// sweep below 0.001 degrees.
void Sketch_Thick_Arc(double cx, double cy, double r, double start_deg, double sweep_deg,
                      int fill_pen, int fill_pattern, int line_pen, double width, int centre_line);

// In a group: the bar label at (x, y) of count bars of diameter d (cm; the
// label shows 10 d in mm) at the spacing s: "%dî%d/%.0lf" and its kin, a blank
// framed box behind it of text height 0.2. Nothing for d < 0.001, or for a
// count below 1 without a spacing above 0.01.
void Sketch_Bar_Label(double x, double y, int count, double d, double s);
