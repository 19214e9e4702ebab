// Section values of a standard profile: area, centroid, shear centre, second
// moments, torsion and warping constants, principal angle and, on request,
// the plastic moduli. Closed forms for stocky flat bars and round bars; every
// other parametrised or library profile is built as its thin-walled outline
// and analysed by the thin-walled section solver, whose cm values are turned
// into the profile's mm values and reference axes.
#pragma once

#include "profiles/profil.h"

struct Stiffener_Group; // longitudinal stiffeners of a profile outline
struct Plate_Gap_Group; // gaps in the plates of a profile outline
struct Stress_Point;    // stress points placed on the outline

// Fills the section-value block of the profile (all but U), with the
// stiffeners, gaps and stress points of the outline when given (the points
// get their lines). 0 when complete; 1 when an imported section's model
// cannot be built, the outline is refused, the analysed area is below 0.001
// cm², the plastic moduli cannot be had or a used stress point lies on no
// line; the solver's status otherwise (20 for an outline over the computing
// section's 100 nodes or lines); kProfil_Service_Missing while the solver is
// not there, the values that only the solver gives being kProfil_Not_Computed.
int Calc_Profil_Section_Values(Profil* p, const Stiffener_Group* stiffeners,
                               const Plate_Gap_Group* gaps, int l_mirrored, int n_points,
                               Stress_Point* points);

// Plastic_Moduli_Switch: while on, Calc_Profil_Section_Values also computes
// W_pl,y and W_pl,z, otherwise they are 0. Off at start.
void Set_Section_Values_Plastic_Moduli(int on);
int  Section_Values_Plastic_Moduli();

// Zeroes the four results, then a channel (6, 12) gets o4 = (h - t_fo)/2
// and a trapezoid (17) the four trough offsets of its walls for a plate t
// (Trough_Offsets). 0. Any output may be null; so may the profile.
int Profil_Extra_Values(const Profil* p, double t, double* o1, double* o2, double* o3, double* o4);

// 1 when a parametrised I shape has a flange too narrow for its web, its
// fillets (or welds) and a web thickness on each side; else 0.
int Profil_Flange_Too_Narrow(const Profil* p);

// max(0, (min(b_fo, b_fu) - t_w) / 2).
double Profil_Flange_Outstand(const Profil* p);

// Sets six consecutive reals to 0.
void Clear_Value_Block(double* block);
