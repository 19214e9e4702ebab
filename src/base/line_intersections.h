// Intersections of the plane-geometry library: lines and segments with each
// other, lines and segments with circles, circles with circles, and the
// collecting forms that run a segment, a circle or a second polyline along
// every segment of a polyline or polygon.
//
// Conventions of plane_geometry.h: parallel x[] and y[] arrays with a count,
// y up, a line vertical when |dx| < 1e-5, slopes equal when they differ by
// less than 1e-5 (a vertical line has the slope 1e100), comparisons at k
// decimals through Round_Decimals. A closed flag of 0 means an open polyline
// of n - 1 segments; any other value a polygon of n segments, the last from
// point n - 1 to point 0.
//
// The growing forms take the addresses of two double-array pointers owned by
// the caller: they are resized with Counted_Realloc, grown further whenever
// more points come than the first size holds, and at the end shrunk to the
// number of points found, or released (Counted_Free_And_Null, null pointers)
// when none was found.
#pragma once

// Lines P1P2 and P3P4 in slope form: 0 with the point, 1 when parallel (point 0, 0).
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double* px, double* py);
// Intersect_Lines; 1 when the point lies within both segments' x and y ranges
// at 5 decimals, else 0 (parallel: 0 with the point 0, 0).
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* px, double* py);
// As Segment_Intersection with the first segment replaced by the ray from P1 through P2.
int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* px, double* py);
// Segments A and B: 1 when the point lies on both at 8 decimals, else 0; for
// parallel segments the point (0, 0) and 2 when B's first point lies on A's
// line at 8 decimals, else 0.
int Segment_Cross_Point(double* px, double* py, const double ax[2], const double ay[2],
                        const double bx[2], const double by[2]);
// The common box of two parallel segments, each taken as its bounding box:
// 1 with the box, 0 when the diagonals' slopes differ or the ranges do not overlap.
int Parallel_Overlap_Box(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* xlo, double* ylo, double* xhi, double* yhi);

// The line through (lx[0], ly[0]) and (lx[1], ly[1]) with the circle: 0 (nothing
// written), 1 when it touches (the point in both slots), 2 with the point met
// first in slot 0.
int Line_Circle_Intersection(double cx, double cy, double r, const double lx[2], const double ly[2],
                             double ox[2], double oy[2]);
// The secant points that lie on the segment at 5 decimals, from slot 0 (both
// slots first set to 0, 0); a tangent gives 0. With with_ends 0 a segment that
// starts at its first circle point or ends at its second gives none.
int Segment_Circle_Intersection(double cx, double cy, double r, const double sx[2],
                                const double sy[2], int with_ends, double ox[2], double oy[2]);
// Segment_Circle_Intersection with with_ends 1.
int Segment_Circle_Points(double cx, double cy, double r, const double sx[2], const double sy[2],
                          double ox[2], double oy[2]);
// The same for the ray from the first point through the second.
int Ray_Circle_Intersection(double cx, double cy, double r, const double sx[2], const double sy[2],
                            double ox[2], double oy[2]);

// The circle's points on every segment of the open polyline; the count (growing form).
int Polyline_Circle_Points(int n, const double* x, const double* y, int ignored, double cx,
                           double cy, double r, double** ox, double** oy);
// The same into caller arrays of at least 11 points: stops after the segment
// that brought the count to 10 or more.
int Polyline_Circle_Points_Fixed(int n, const double* x, const double* y, int ignored, double cx,
                                 double cy, double r, double* ox, double* oy);
// Cut points of the segment (sx, sy) with every segment (Segment_Cross_Point
// code 1); a point equal at 6 decimals to the one stored before is not counted.
int Polyline_Cut_Points(int n, const double* x, const double* y, int closed, const double sx[2],
                        const double sy[2], double** ox, double** oy);
// The same into caller arrays, the duplicate rule at 5 decimals; at most 10 points.
int Polyline_Cut_Points_Fixed(int n, const double* x, const double* y, int closed,
                              const double sx[2], const double sy[2], double* ox, double* oy);
// Segment_Intersection of every segment with P1P2; for a closed polygon a last
// point exactly equal to the first is dropped.
int Polyline_Segment_Points(int n, const double* x, const double* y, int closed, double x1,
                            double y1, double x2, double y2, double** ox, double** oy);
// The same into caller arrays; at most 10 points.
int Polyline_Segment_Points_Fixed(int n, const double* x, const double* y, int closed, double x1,
                                  double y1, double x2, double y2, double* ox, double* oy);
// Polyline_Segment_Points of every segment of the first polyline with the
// second; a first new point exactly equal to the last stored one is skipped.
int Polyline_Polyline_Points(int n, const double* x, const double* y, int closed, int m,
                             const double* bx, const double* by, int closed_b, double** ox,
                             double** oy);

// 2 on the circle, 1 inside, 0 outside (the distance less r at 5 decimals).
int Point_Circle_Location(double cx, double cy, double r, double x, double y);
// Overlap of circles of radii r1, r2 whose centres are d apart: 1 with the
// area, the width of the overlap along the line of centres and the chord when
// they meet or touch; 0 with all three 0 otherwise.
int Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord);
// The overlap area alone; 0 when they do not meet.
double Circle_Overlap_Area(double r1, double r2, double d);
// Crossings between the segments of the polyline, neighbours included; a touch
// at a start or end point of the earlier segment does not count.
int Count_Self_Intersections(int n, const double* x, const double* y, int closed);

// The growing output of the collecting routines: appends (x, y) as point
// count, doubling the arrays (Counted_Realloc) when *room points are in use.
void Append_Growing_Point(double** ox, double** oy, int* room, int count, double x, double y);
// Shrinks the arrays to count points, or releases them for count 0.
void Finish_Growing_Points(double** ox, double** oy, int count);
