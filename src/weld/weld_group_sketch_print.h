// The sketch of a weld group's calculation section in its printout: the
// profile drawn by the printout sketch, and over it, in a graphic block of the
// same extent and scale, the effective weld lines with their end points and
// position numbers, or for a round bar or tube the weld circle with its
// evaluation points. An angle is drawn turned by a quarter turn, as the
// profile sketch draws it.
//
// Drawing units are millimetres of the section as in the profile sketch: x to
// the right from the section box's left edge, y downward from its top.
#pragma once

#include <cstdio>

struct Profil;
struct Weld_Group;
struct Weld_Group_Line;

// Where the sketch draws the point (y, z_p) of the weld group (y about the
// profile's centroid, z_p from the profile's top face): (y_p, z_p) with
// y_p = -(y + y_s); for the angle, turned, (h - z_p, b_fo - y_p).
void Weld_Group_Sketch_Point(const Profil& p, double y, double z_p, double* x, double* y_draw);

// Line-width code of a weld of throat a (mm): 2 up to 3 mm, 3 up to 6 mm,
// 4 up to 9 mm, 5 above.
int Weld_Group_Sketch_Width_Code(double a);

// Draws the profile sketch of group->profil at a scale it chooses and, when
// that scale exceeds 0.001 mm per cm, goes back to the printout's Y position
// of slot 1 (which the caller stored before) and draws the weld lines of the
// 20 slots of lines (number 0 or length 0: none) over it. Each number stands
// on its side of its line or point, where it keeps clear of the other
// numbers, the dots and lines, and the profile sketch's axis cross, "S" and
// "M", and below the text above the sketch; the weld block reaches below its
// lowest text, so that what follows keeps clear of it too. Returns the scale
// (mm of the section per cm of paper); 0 without a printout, group or lines,
// or when the profile cannot be drawn.
double Print_Weld_Group_Sketch(const Weld_Group* group, const Weld_Group_Line* lines,
                               FILE* printout);
