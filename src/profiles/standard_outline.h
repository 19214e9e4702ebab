// The thin-walled outline of a standard profile: the numbered nodes and plate
// lines of each of the 18 profile types, with their thicknesses and the fillet
// radii at the corners, written into the one thin-walled model of the solver
// (in cm, z down from the top edge, y from the middle of the section).
#pragma once

#include "profiles/profil.h"

struct Stiffener_Group;
struct Plate_Gap_Group;
struct Stress_Point;

// Clears the model and the computing section and writes the profile's
// outline; an imported profile leaves the model untouched, type 0 and types
// above 17 leave it empty. l_mirrored mirrors the angle about z. The three
// stiffener and gap groups (web, top flange, bottom flange; either may be
// null) are built into the plates that carry them, and each used stress
// point gets the number of the line it lies on. 0; 1, building nothing, for
// a group count beyond its spacings or gap panels.
int Build_Profil_Outline_By_Type(const Profil& p, const Stiffener_Group* stiffeners,
                                 const Plate_Gap_Group* gaps, int l_mirrored, int n_points,
                                 Stress_Point* points);

// Adds a plate line of kind 0 whose nine values are given in mm (scaled to cm).
void Add_Outline_Line(int number, int node_a, int node_e, const Profil_Line_Data& data_mm);
