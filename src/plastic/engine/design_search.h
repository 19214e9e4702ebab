// Design-factor search of the section engine: the factor on the flagged
// two-sided groups (the reinforcement) at which a section just carries the
// forces times a safety factor, the safety factor that falls with the
// greatest strain of the two-sided laws, and the given-forces solve with its
// fallbacks through the ultimate search and a stepwise reduction of the
// laws' prestrain.
#pragma once

#include "plastic/engine/limit_strains.h"
#include "plastic/engine/ultimate_plane.h"

struct Querschnitt;

struct Design_Bounds {
    double least;    // lower bound of the factor (below 0 counts as 0)
    double greatest; // upper bound (below least counts as least)
    double unused;
    double gamma; // safety factor; <= 0 takes the strain-dependent one
};

// Outcomes of the search (Ultimate_Result::design_outcome).
inline constexpr int kDesign_Found = 0;
inline constexpr int kDesign_At_Least = 1;
inline constexpr int kDesign_Too_Weak = 2;
inline constexpr int kDesign_Solve_Failed = 4096;

// gamma = 2.1 - 0.11666 e, 1.75 from e = 3 up, 2.1 from 0 down, e the greatest
// strain (mm/m) of the two-sided laws for the plane; given > 0 passes through.
// 0 without section or plane (out = given), else 1 (or, with range, the
// result of the strain range). out and range may be null.
int Querschnitt_Safety_Factor(Querschnitt* q, const Strain_Plane* plane, double given, double* out,
                              Strain_Range* range);

// The factor within the bounds at which lambda(x) / gamma(x) = 1; the design
// factor and outcome are written into result once the arguments are there. 1
// when result.status is 0 at the end, else 0 (status 1 for a missing argument).
int Querschnitt_Design_Factor_Search(Querschnitt* q, const Section_Forces* forces,
                                     const Design_Bounds* bounds, const Solve_Options* options,
                                     Ultimate_Result* result);

// The given-forces solve; when it fails (and flags bit 1 is clear) the
// ultimate search, then solves from its plane with the laws' own planes
// reduced by 1 / (lambda k), k = 8, 4, 2, 1. 1 when a solve converged; 0
// otherwise, also for an ultimate load factor of 0 (no plane to start from).
// The law plane factor is 1 afterwards.
int Querschnitt_Strain_Plane_Robust(Querschnitt* q, const Section_Forces* forces, double factor,
                                    const Solve_Options* options, Plane_Solution* solution,
                                    int flags);

// Residuals of the direct design solve (n = 4): scaled resultants minus gamma
// times the target, and 1 - U; x3 = ln of the factor.
void Design_Factor_Fcn(int n, const double* x, double* fvec, double* fjac, int ldfjac, int* iflag);
