// Drawing primitives: lines, polylines, filled polygons, rectangles, arcs,
// circles, rings, sectors, oblong holes, sections with holes, thick lines,
// arrows and the sample sheet of fill patterns. Each takes user coordinates,
// writes its graphic command lines into the ZOZ target (turned by the drawing
// angle and scaled, see plot_state.h), writes the matching entities while a
// plot file is open, and grows the bounding box.
//
// Angles of arcs are degrees, counter-clockwise in user coordinates; circles
// are given by their diameter. Point arrays are read, never changed. A filled
// shape writes its plot area only while the plot filling is 0 or more: with
// filling -1 nothing of it goes into the plot file, not even its outline.
#pragma once

#include <cstdio>

// ---- Lines ----

// " 1  x1 y1 x2 y2"; a "-line" with its "-point".
void Plot_Line(double x1, double y1, double x2, double y2);
// The line (x1 + ox, y1 + oy) - (x2 + ox, y2 + oy), each of the three points
// turned on its own; no plot entity, no bounding box.
void Plot_Line_Offset(double x1, double y1, double x2, double y2, double ox, double oy);
// |n| points joined in order; n >= 0 closes the figure with a line from the
// first to the last point. Fewer than 2 points draw nothing.
void Plot_Polyline(int n, const double* xs, const double* ys);
// The band of the given width centred on the line: filled while hatching is
// on, and outlined with outline != 0.
void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);
// In a group: the shaft from (x1, y1) to (x2, y2) and two barbs from the head
// at (x1, y1) to the points head_length back along the arrow and head_width / 2
// to either side.
void Plot_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width);

// ---- Filled polygons and rectangles ----

// " 18 n" with the n points on the same line, filled with the current fill
// pattern; a plot area of one boundary.
void Plot_Polygon(int n, const double* xs, const double* ys);
void Plot_Triangle(const double xs[3], const double ys[3]);
void Plot_Quadrangle(const double xs[4], const double ys[4]);
// Plot_Polygon while hatching is on, else nothing.
void Plot_Fill_Polygon(int n, const double* xs, const double* ys);

// " 24  left top right bottom" of the two corners, ordered as the block runs;
// a plot area of four corners.
void Plot_Rectangle(double x1, double y1, double x2, double y2);
// Four lines (x1, y1) -> (x1, y2) -> (x2, y2) -> (x2, y1) -> (x1, y1).
void Plot_Rectangle_Outline(double x1, double y1, double x2, double y2);
void Plot_Rectangle_Centred(double cx, double cy, double width, double height);
void Plot_Rectangle_Outline_Centred(double cx, double cy, double width, double height);
// The outer rectangle, pattern 0 and, when the hole lies strictly inside, the
// hole as a second rectangle; a plot area with the hole.
void Plot_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double hx1, double hy1,
                              double hx2, double hy2);
// A polygon with polygon holes (hole_count of them, hole_sizes points each,
// taken in turn from hole_xs, hole_ys) and circular holes of the given areas:
// the outer polygon, pattern 0, each hole as its own polygon (circles of 32
// points); one plot area with all holes.
void Plot_Section_With_Holes(int n, const double* xs, const double* ys, int hole_count,
                             const int* hole_sizes, const double* hole_xs, const double* hole_ys,
                             int circle_count, const double* circle_xs, const double* circle_ys,
                             const double* circle_areas);

// ---- Arcs and circles ----

// The arc as straight lines: steps of pi/32 for a sweep up to 180 degrees,
// else pi/16, on the grid of those steps from angle 0, from the start point to
// the end point; in the plot file between "-opengroup" and "-closegroup".
void Plot_Arc(double cx, double cy, double diameter, double start_deg, double sweep_deg);
// The same arc through Plot_Line_Offset about the centre; the plot file gets
// only the empty group.
void Plot_Arc_Offset(double cx, double cy, double diameter, double start_deg, double sweep_deg);
// " 18 32" of the circle's points at k pi / 16; a plot area of two half circles.
void Plot_Filled_Circle(double cx, double cy, double diameter);
// The same, but round on the sheet whatever the y scale is.
void Plot_Filled_Circle_Isotropic(double cx, double cy, double diameter);
// " 18 66": 33 points of the outer circle, then 33 of the inner one; a plot
// area with the inner circle as its hole.
void Plot_Filled_Ring(double cx, double cy, double outer_diameter, double inner_diameter);
// A filled sector as one polygon (centre, start point, grid points, end
// point), scaled but not turned; the plot file gets an empty group.
void Plot_Sector(double cx, double cy, double diameter, double start_deg, double sweep_deg);
// An oblong hole centred at (x, y): two half circles joined by straight sides,
// upright when width <= length. The outline is drawn with Plot_Line.
void Plot_Slot_Outline(double x, double y, double width, double length);
// The same as one polygon of 34 points, scaled but not turned; no plot entity.
void Plot_Slot(double x, double y, double width, double length);

// ---- The sample sheet of fill patterns ----

// The title text block and a graphic block of the 65 fill patterns, each in a
// 2.5 x 2 cm cell with its number on a blank field, ending with " -1".
void Plot_Fill_Pattern_Sheet(FILE* document);
// Writes the sheet into the position's temporary printout (base path and
// ".TMP") and hands it to the viewer; the viewer's result, 0 when the file
// cannot be written. The drawing writer's state is left as it was.
int Plot_Show_Fill_Patterns();
