// The outline of a parametrised profile as the printout sketch and the
// outline point list walk it: the points of each type in drawing order from
// the reference point (X, Y), with the type's mirror rules, and the two
// corner styles. Drawing units: x to the right, y downward from the top edge.
//
// Sketch corners (the printout sketch) have five points each: the two tangent
// points at the corner size's distance from the corner and, when the corner
// is rounded, three points at 22.5, 45 and 67.5 degrees of the quarter circle,
// otherwise three times the corner itself; every type thus has a fixed count.
// Fine corners (the outline point list) have seven points when rounded (the
// tangent points and five at 15 to 75 degrees); an unrounded corner is
// repeated at the corner, six times for a flange tip and seven otherwise.
// Flange tips are rounded when their radius exceeds 0.01 mm, roots and the
// corners of a rectangular hollow section when the profile is rolled.
#pragma once

#include <vector>

struct Profil;

enum class Outline_Corners { Sketch, Fine };

// The four corner sizes of Profil_Weld_Legs.
struct Outline_Legs {
    double c_top = 0, c_bottom = 0, c_tip_top = 0, c_tip_bottom = 0;
};
Outline_Legs Profil_Outline_Legs(const Profil& p);

struct Profil_Outline {
    std::vector<double> x, y;   // the outline, or the outer ring
    std::vector<double> x2, y2; // the inner ring (rectangular hollow section, box girder)
};

// The outline of the types drawn as point lists (flat bar, L, I family, C, U,
// rectangular hollow section, T, half-I, Z, box girder, trapezoid); nothing
// for the round bar, the tube and any other type. Mirror switches act only
// where the type has them (flat bar, C, U, Z: mirror_x; T, half-I: mirror_y;
// L: mirror_y, then mirror_x).
void Build_Profil_Outline(const Profil& p, const Outline_Legs& legs, double X, double Y,
                          int mirror_y, int mirror_x, Outline_Corners corners, Profil_Outline* out);

// The reference point of a sketch that places the profile itself: the
// section's box then starts at (0, 0).
void Profil_Outline_Reference(const Profil& p, int mirror_y, int mirror_x, double* X, double* Y);

// Width and height of the section's box; 0, 0 for type 0 and unknown types.
void Profil_Outline_Extent(const Profil& p, double* w, double* h);

// The widest plate of a box girder across its webs and overhangs.
double Box_Girder_Width(const Profil& p);

// The horizontal width w = t_w sqrt(dx^2 + dz^2)/dz of a box girder's
// inclined webs, dx = (b_fo - b_fu)/2, dz = h - t_fo - t_fu (t_w when dz is
// not positive), and their inclination beta = atan2(dx, dz).
double Box_Girder_Web_Width(const Profil& p, double* beta);
