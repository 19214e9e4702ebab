// A stiffened profile: a standard profile with up to three groups of
// longitudinal stiffeners, three groups of plate gaps and up to 49 stress
// points; the printout line of its section values and the stresses at its
// stress points for a set of internal forces.
#pragma once

#include <cstdio>

#include "profiles/profil.h"
#include "profiles/stiffener_outline.h"

inline constexpr int kStiffened_Max_Points = 49;
inline constexpr int kStiffened_Max_Stiffeners = 199;

struct Stiffened_Profil {
    Profil          profil;
    Stiffener_Group stiffeners[3]; // web(s), top flange, bottom flange
    Plate_Gap_Group gaps[3];       // the same order
    int             l_mirrored;
    int             n_points; // stress points in use, at most 49
    Stress_Point    points[kStiffened_Max_Points + 1];
};

// Every profile of the record to its defaults, counts, spacings, gaps and
// stress points to 0.
void Init_Stiffened_Profil(Stiffened_Profil* s);

// Computes the profile's section values with the record's stiffeners and
// gaps and prints them at the level (1: on the title's line; more: below the
// title), with the plastic moduli when plastic is set and they are there. 0;
// the non-zero result of Calc_Profil_Values; 1 when the values cannot be
// determined (then "Querschnittswerte nicht ermittelbar" is printed).
int Print_Stiffened_Section_Values(const Stiffened_Profil* s, Profil* p, FILE* printout, int level,
                                   int plastic);

// Without forces: checks the counts, computes the section with its stress
// points and places every point on its line of the thin-walled model. With
// the six forces N, M_y, V_z, M_z, V_y, M_x (N, Nmm): the stresses sigma, tau
// and sigma_v (N/mm²) of every placed point. 0, or 1 when a count is too
// large, the values cannot be determined or a point cannot be placed or
// evaluated (each with its message when a printout is given).
int Stress_Point_Stresses(Stiffened_Profil* s, const double* forces, FILE* printout);
