// The closed point list of a profile's outline, placed at an origin and
// turned by an angle, without drawing anything: the outline the printout
// sketch draws, with every rounding sampled every 15 degrees (see
// profile_outline.h for the corners). The last point joins the first.
#pragma once

struct Profil;

// Writes the outline of the profile into x_out, y_out and its point count
// into *count_out (each only when given; the arrays hold what the type needs,
// at most 10000 points for an imported section). The origin is (*x0, *y0),
// (0, 0) when either pointer is null; the reference point of the type lies
// the type's offset from it (as in the printout sketch). mirror_y and
// mirror_x are the sketch's mirror switches; for the L mirror_y is inverted and
// the outline turned a further 90 degrees, so that its first leg stands
// upright. inner != 0 gives the inner contour of the tube, the rectangular
// hollow section and the box girder instead of the outer one. All points turn
// by angle_deg about the reference point. With both extra pointers given, the
// point (*extra_x, *extra_y) turns with the outline (for the L first by -90
// degrees). An imported section gives its nodes (x0 - y, y0 + z), turned about
// the origin. A round bar, type 0 and unknown types give 0 points.
void Profil_Outline_Points(const Profil* profile, int mirror_y, int mirror_x, int inner,
                           const double* x0, const double* y0, double angle_deg, int* count_out,
                           double* x_out, double* y_out, double* extra_x, double* extra_y);
