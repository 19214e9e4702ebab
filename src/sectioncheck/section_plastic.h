// The plastic resistance of a standard shape (I and H shapes, rectangular and
// circular hollow sections, flat bars) under the internal forces of one load
// combination, by the closed formulas of EN 1993-1-1 6.2 (8.2 in the 2025
// edition): N_pl,Rd, M_pl,Rd, V_pl,Rd, shear reduced by torsion, the
// reduction factors for shear, the normal force with shear, then the bending
// checks; each step with its printout lines.
#pragma once

#include <cstdio>

struct Profil;

// Forces N, N, N (tension positive), moments Nmm, bimoment Nmm². 0: the
// verification was carried out (*u may exceed 1; -1 when it is not
// computable: a section that could not be described (its record's values
// are not taken), section values the profile could not compute, no area, no
// yield strength or partial factor, forces that are not numbers, or a reduced
// normal-force resistance that vanished); 2: not applicable (imported
// section, another shape, unequal flanges, an I shape beyond class 2 or with
// a web that needs a shear-buckling check, warping torsion on an I shape or a
// rectangular hollow section). verify 0 computes and prints the resistances
// only. The slots (u_max the largest utilisation with the c/t one, u, u_ct
// the c/t utilisation against class 2) may be null; without u_ct no
// classification runs. class_option_1 and class_option_2 go to the
// classification (class_option_2 also prints gamma_M,fi).
int Check_Section_Plastic(Profil* p, double gamma, int class_option_1, int class_option_2,
                          int verify, double N, double M_y, double M_z, double V_y, double V_z,
                          double T_t, double T_w, double B, double* u_max, double* u, double* u_ct,
                          FILE* doc, int level);
