// Region operations of the plane-geometry library: a point against a
// polygon, the length of an outline inside another polygon, the sampled
// overlap of two polygons, a polygon cut by a line, and four ways of
// enlarging or offsetting an outline. Conventions of plane_geometry.h and
// line_intersections.h; polygons are simple, in either orientation unless a
// routine says otherwise.
#pragma once

// Where a point lies: -1 missing arrays or n < 1; 0 outside, fewer than three
// points, or no decision after five rays; 1 inside; 2 on the boundary. The
// callers below take every non-zero answer as inside.
int Locate_Point_In_Polygon(int n, const double* x, const double* y, double px, double py);
// Length of the closed outline (x, y) that runs inside the polygon (bx, by);
// 0 when that polygon has fewer than three points (it holds no region).
double Polyline_Length_Inside(int n, const double* x, const double* y, int m, const double* bx,
                              const double* by);
// The overlap of two polygons sampled on a grid of 100 cells along the box's
// shorter side (at most 200 along the longer): 1 when the area is positive,
// with the extents of the hit cell centres; 0 with width and height -2e100
// when nothing hit, when the common box has a side of 0, or when a polygon
// has fewer than three points.
int Polygon_Overlap_Sampled(int n, const double* x, const double* y, int m, const double* bx,
                            const double* by, double* area, double* width, double* height);
// The sampled overlap area, 0 when there is none.
double Polygon_Overlap_Area(int n, const double* x, const double* y, int m, const double* bx,
                            const double* by);
// Keeps the part of the polygon left of the segment (lx[0], ly[0]) ->
// (lx[1], ly[1]): the vertices above 0 at 4 decimals and the cut points
// within the segment, in order, into the caller's arrays (grown with
// Counted_Realloc to n + 2 points and further as the points need; not shrunk),
// their number in *count. 1 when the segment cut the outline, else 0.
int Clip_Polygon_By_Line(int n, const double* x, const double* y, const double lx[2],
                         const double ly[2], int* count, double** ox, double** oy);
// Every point scaled by factor about the centroid, in place; 0.
int Scale_Polygon_About_Centroid(int n, double* x, double* y, double factor);
// Every point moved away from the centroid by dx and dy (a coordinate on the
// centroid at 4 decimals stays), in place; 0.
int Grow_Polygon_About_Centroid(int n, double* x, double* y, double dx, double dy);
// Every vertex moved outward by |d| along its corner's bisector, in place; 0.
int Push_Polygon_Vertices(int n, double* x, double* y, double d);
// Parallel offset by d to the left of the outline's direction with mitred
// joints, in place; n < 0 means an open polyline of -n points. Nothing for n
// of -1, 0 or 1, or |n| > 99.
void Offset_Polyline(double* x, double* y, int n, double d);
