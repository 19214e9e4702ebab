// The one rotation of the printout sketches: a point (x, y) turned by the
// angle a (radians) about (cx, cy) becomes
//   (cx + (x - cx) cos a + (y - cy) sin a,  cy + (y - cy) cos a - (x - cx) sin a),
// which in the sketches' y-down drawing turns counter-clockwise on paper.
// Within 0.001 of a quarter turn the double values of that exact angle's
// cosine and sine are used, so that a quarter turn lands on the axes as
// closely as the double values allow: (cos, sin) = (1, 0) at 0,
// (6.123233995736766e-17, 1) at pi/2, (-1, 1.2246467991473532e-16) at pi,
// (-1.8369701987210297e-16, -1) at 3pi/2 and, where named, (1, 0) at 2pi.
#pragma once

// cos a and sin a with the quarter-turn values at 0, pi/2, pi, 3pi/2 and,
// when full_turn is set, 2pi.
void Sketch_Cos_Sin(double a, bool full_turn, double* c, double* s);

// One point in place; unchanged when |a| < 0.001. Knows the 2pi case.
void Rotate_Sketch_Point(double* x, double* y, double cx, double cy, double a);
// One, four and six points in place, without the early return and without the 2pi case.
void Rotate_One_Point(double* x, double* y, double cx, double cy, double a);
void Rotate_Four_Points(double x[4], double y[4], double cx, double cy, double a);
void Rotate_Six_Points(double x[6], double y[6], double cx, double cy, double a);

// n points in place; nothing changes when |a| < 0.001 or n < 1. Knows the 2pi case.
void Sketch_Rotate_Points(double cx, double cy, double* x, double* y, int n, double a);
