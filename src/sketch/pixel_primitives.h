// Pixel primitives of the screen sketches: turning integer pixel points about
// a centre, the weld triangle and the wedge (the cross-section of a fillet
// weld), filled and edged polygons, and the bolt drawings of screen sketches
// of bolted connections (bolts in side and plan view, nuts, heads, slotted
// holes, circles, bands, turned rectangles).
//
// Points are pixels, x to the right and y downwards, given as separate x and
// y arrays; colours are host colour indexes. A negative fill colour means no
// fill; edges are drawn only when both the line width and the line colour are
// not negative. Angles are radians (the slot's degrees) and turn
// counter-clockwise on the screen. Every drawing primitive gives the caller's
// colour back.
#pragma once

// ---- Turning pixel points ----

// Turns the n points in place about (cx, cy) by t:
//   x' = Round_Pixel(cx + (x - cx) cos t + (y - cy) sin t),
//   y' = Round_Pixel(cy + (y - cy) cos t - (x - cx) sin t),
// within 0.001 of a quarter turn with that turn's cosine and sine.
void Rotate_Pixel_Points(int cx, int cy, int* x, int* y, int n, double t);
void Rotate_Pixel_Quad(int cx, int cy, int x[4], int y[4], double t);
void Rotate_Pixel_Point(int cx, int cy, int* x, int* y, double t);

// ---- Welds and polygons ----

// The right triangle (x, y), (x - w, y + h), (x, y + h) (corner switch 0:
// the right angle below (x, y)) or (x, y), (x - w, y + h), (x - w, y) (set:
// left of it), turned about (x, y) by t, filled and edged 1 pixel wide (a
// negative colour draws no fill or no edges, as everywhere here).
void Draw_Weld_Triangle(int x, int y, int w, int h, double t, int corner, int fill_colour,
                        int line_colour);

// The triangle (x, y), (x + Round_Pixel(r c(a)), y - Round_Pixel(r s(a))),
// (x + Round_Pixel(r c(a + d)), y - Round_Pixel(r s(a + d))), c and s
// snapped by Snap_Unit: with d = pi/2 and r = a sqrt(2) the fillet weld of
// throat a in the corner at (x, y).
void Draw_Wedge_Triangle(int x, int y, int r, double a, double d, int fill_colour, int line_width,
                         int line_colour);

// Kind 2: the wedge from pi over pi/2; kind 3: from 3 pi/2 over pi/2; other
// kinds nothing.
void Draw_Corner_Fillet(int x, int y, int r, int kind, int fill_colour, int line_width,
                        int line_colour);

// The closed polygon of n points: filled, then its n edges (the last one back
// to point 0). Nothing for n < 1.
void Draw_Filled_Polygon(int n, const int* x, const int* y, int fill_colour, int line_width,
                         int line_colour);

// ---- Bolt drawings and their shapes ----

// The wedge over pi/2 starting at quadrant pi/2 (quadrant 0 .. 3); other
// quadrants nothing.
void Draw_Quadrant_Wedge(int x, int y, int r, int quadrant, int fill_colour, int line_width,
                         int line_colour);
// Draw_Filled_Polygon of 4, 6 and 8 points (the octagon edged 1 pixel wide).
void Draw_Filled_Quad(const int x[4], const int y[4], int fill_colour, int line_width,
                      int line_colour);
void Draw_Filled_Hexagon(const int x[6], const int y[6], int fill_colour, int line_width,
                         int line_colour);
void Draw_Filled_Octagon(const int x[8], const int y[8], int fill_colour, int line_colour);
// The 16 points (x + Round_Pixel(r sin(k pi/8)), y + Round_Pixel(r cos(k pi/8)));
// nothing for r <= 0. Draw_Circle16_At is the same circle.
void Draw_Circle16(int x, int y, int r, int fill_colour, int line_width, int line_colour);
void Draw_Circle16_At(int x, int y, int r, int fill_colour, int line_width, int line_colour);
// The 6 points (x + Round_Pixel(r sin(k pi/3)), y + Round_Pixel(r cos(k pi/3))); nothing for r <= 0.
void Draw_Hexagon(int x, int y, int r, int fill_colour, int line_width, int line_colour);
// One line; nothing when the colour or the width is negative.
void Draw_Coloured_Line(int x1, int y1, int x2, int y2, int colour, int width);
// Fill_Rectangle in the fill colour, then the four edges.
void Draw_Outlined_Rectangle(int x1, int y1, int x2, int y2, int fill_colour, int line_width,
                             int line_colour);
// The band (x1 - a/2, y1 - b/2), (x2 - a/2, y2 - b/2), (x2 + a/2, y2 + b/2),
// (x1 + a/2, y1 + b/2), integer halves.
void Draw_Band(int x1, int y1, int x2, int y2, int a, int b, int fill_colour, int line_width,
               int line_colour);
// The w x h rectangle about (cx, cy) (integer halves) turned about its centre by t.
void Draw_Rotated_Rectangle(int cx, int cy, int w, int h, double t, int fill_colour, int line_width,
                            int line_colour);

// The 18 outline points of a slotted hole of radius r and length L about
// the origin, turned by the angle (degrees) when it exceeds 0.01: the right
// half circle about (L/2, 0) from (L/2, r) to (L/2, -r), the left one about
// (-L/2, 0) from (-L/2, -r) to (-L/2, r), at k pi/8. 0 (nothing written) for
// r < 1 or L < r, else 18.
int Slot_Points(int r, int L, double angle_deg, int x[18], int y[18]);
// The slot about (x, y) filled and edged.
void Draw_Slot(int x, int y, int r, int L, double angle_deg, int fill_colour, int line_width,
               int line_colour);

// A nut of width w and depth d from (x, y), chamfered by 3w/20 at its far
// face: along y for orientations 1 and 3, along x for 0 and 2. Filled and
// edged 1 pixel in the alternative line colour (outline switch not negative)
// or in the fill colour.
void Draw_Nut_Side(int x, int y, int w, int d, int orientation, int fill_colour, int outline,
                   int alt_line_colour);
// A bolt head of width w standing on (x, y): a foot chamfer c, the body a and
// a top chamfer b, chamfered by w/12; upright for orientations 1 and 3, along
// x for 0 and 2, or turned about (x, y) by the angle + 3 pi/2.
void Draw_Bolt_Head_Side(int x, int y, int a, int b, int c, int w, int orientation, int fill_colour,
                         int outline, int alt_line_colour);
void Draw_Bolt_Head_Rotated(int x, int y, int a, int b, int c, int w, double t, int fill_colour,
                            int outline, int alt_line_colour);

// A bolt in side view from its head side (start) to its nut side (end): the
// shaft of half thickness e between the washers, the washers of thickness t1
// and t2 and half height o, the head of width 2f and height 2/5 g against the
// first washer, the nut of depth h/2 against the second and the thread end
// 3h/20 beyond it. Orientation 0 along +x, 1 and 3 along y, 2 along -x.
void Draw_Bolt_Side(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int t1, int t2,
                    int o, int orientation, int fill_colour, int outline, int line_colour);
// The same bolt from (x, y) over the length towards -x, turned about (x, y) by t.
void Draw_Bolt_Side_Rotated(int x, int y, int length, int e, int f, int g, int h, int t1, int t2,
                            int o, double t, int fill_colour, int outline, int line_colour);

// A bolt in plan view: the washer circle and the hexagon filled and edged
// 1 pixel (washer grey 130 and hexagon black with a hole, the other way round
// without one; both grey 130 for a negative hole colour) and the hole as a
// dashed circle in the hole colour.
void Draw_Bolt_Plan(int x, int y, int hole_r, int hex_r, int washer_r, int fill_colour,
                    int hole_colour);
// Washer, hexagon and hole unfilled in the width and line colour.
void Draw_Bolt_Plan_Outline(int x, int y, int hole_r, int hex_r, int washer_r, int line_width,
                            int line_colour);

// count points of a quarter ellipse: for i = first + 1 .. first + count,
// t = i (pi/2)/(count + 1), point i - first - 1 = (x + Round_Pixel(rx sin t),
// y - Round_Pixel(ry cos t)); reversed when the direction is negative and
// count is not 1.
void Quarter_Ellipse_Points(int x, int y, int rx, int ry, int* xs, int* ys, int first, int count,
                            int direction);
