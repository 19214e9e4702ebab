// The point lists of an imported section's node polygons for the sketches:
// one point per node, in the sketch's axes (x = -y of the node, since the
// section's y axis points to the left of the drawing, and y = z), with points
// added along the arcs between nodes.
#pragma once

struct Profil;

// The most points an outline gives.
inline constexpr int kSketch_Outline_Points = 10000;

// Walks the nodes in order and writes each node's point with its polygon kind
// (0 for an import of sub-kind 0) and id, each array only when given. A node
// with |bulge| > 0.001 starts an arc to the next node of its contour (its
// contour's first node for the last one): angle alpha = 4 atan(2 |bulge|),
// radius (L/2)/sin(alpha/2) over the chord L, centre on the left of the chord
// for a positive bulge, and Round_Pixel(alpha 15/pi) points between the nodes
// (kind as the node's, no id). With kind output and a non-zero sub-kind a
// change of polygon kind starts a new contour; with kind output and sub-kind 0
// every node is a contour of its own. Returns the number of points written,
// at most 10000 (the walk stops there); 0 for a profile without nodes.
int Collect_Outline_Points(const Profil* profile, double* x, double* y, int* kind, int* id);

// 0 without a profile, else Collect_Outline_Points with the same arrays.
int Get_Profil_Outline(const Profil* profile, double* x, double* y, int* kind, int* id);
