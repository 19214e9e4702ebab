// What the searches need of a section besides its resultants, all from
// strains alone: the strains a plane produces in the groups of each law class
// (1 compression-only, 2 two-sided), the one-parameter family of ultimate
// limit strain planes of a direction (t = 0 uniform compression limit to
// t = 33 uniform tension limit), and the utilisation of the limit strains by
// a plane (1 when the plane reaches a limit strain).
#pragma once

#include "plastic/engine/convex_hull.h"
#include "plastic/engine/engine_types.h"

struct Querschnitt;
struct Querschnittsgruppe;

// Least and greatest strains of the class-1 and class-2 groups and the frame
// coordinate u where each occurs, in the frame turned by theta.
struct Strain_Range {
    double theta;
    double c1_least, c1_greatest;
    double c2_least, c2_greatest;
    double u_c1_least, u_c1_greatest;
    double u_c2_least, u_c2_greatest;
};

// Least ratio (<= 0), greatest ratio (>= 0) and the utilisation (the greatest).
struct Strain_Utilisation {
    double least;
    double greatest;
    double utilisation;
};

// The range with no strain: least +3.4e38, greatest -3.4e38, coordinates 0.
void Strain_Range_Init(Strain_Range* r, double theta);
// Least and greatest frame coordinate u of the group's geometry; 0 without
// items, for a hole circle or a kind outside 0 to 3.
int Group_Local_Extent(const Querschnittsgruppe* g, double* least, double* greatest);
// Widens the range by one group of class 1 or 2 (composed plane as the
// resultants compose it; the law's own plane only with section flag 0x4000).
// plane is given in the current frame with angle 0. 1.
int Group_Strain_Extremes(Querschnitt* q, const Strain_Plane* plane, const Querschnittsgruppe* g,
                          Strain_Range* range);
// The range of a polar plane; an empty class takes the other's values, both
// empty give strains 0. 1 when every group succeeded.
int Querschnitt_Strain_Range(Querschnitt* q, const Strain_Plane* plane, Strain_Range* out);
int Querschnitt_Plane_Strain_Range(Querschnitt* q, const Strain_Plane* plane, Strain_Range* out);
// The limit strain plane of {θ, t} (t clamped to [0, 33]); from the hull with
// flag 0x8000. 1, 0 without an argument.
int Querschnitt_Limit_Strain_Plane(Querschnitt* q, const Limit_State_Param* state,
                                   Strain_Plane* out);
// N, My, Mz, R3 of the limit plane; 1 when the plane was found and every group integrated.
int Querschnitt_Limit_State_Resultants(Querschnitt* q, const Limit_State_Param* state,
                                       double class2_factor, Section_Forces* out);
// The strain range of the limit plane; 0 without out.
int Querschnitt_Limit_Strain_Range(Querschnitt* q, const Limit_State_Param* state,
                                   Strain_Range* out);
// ∂t/∂eps0 and ∂t/∂kappa of the limit planes by central differences (step h,
// 1e-4 when h <= 0) into out[1], out[2]; out[0] = out[3] = 0.
int Querschnitt_Limit_Plane_Derivatives(Querschnitt* q, const Limit_State_Param* state, double h,
                                        double out[4]);
// The plane of direction fibres[0] with strain fibres[1] at the first fibre and
// fibres[2] at the second (flags 0x2: first fibre class-2 least, else class-1
// least; 0x10: second fibre class-1 greatest, else class-2 greatest). 0 when
// the system is singular or an argument is missing.
int Querschnitt_Plane_Through_Fibres(Querschnitt* q, const double fibres[3], int flags,
                                     Strain_Plane* out);
// 1 when the section's groups of class 1 or 2 are all of class 2 (steel
// alone), else 0 (also without a section or without such groups).
int Querschnitt_Two_Sided_Only(const Querschnitt* q);
// The utilisation of the limit strains by the plane. 0 without an argument or
// when the strain range fails.
int Querschnitt_Strain_Utilisation(Querschnitt* q, const Strain_Plane* plane,
                                   Strain_Utilisation* out);
