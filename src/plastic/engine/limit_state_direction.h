// The limit-state solve of the ultimate search: in the limit states (θ, t)
// every candidate plane reaches the section's limit strains by construction,
// so the solve in x = (t, θ) only turns the resultant into the direction of
// the forces. Its residual function limits every step in t and θ (the
// step-limited solver's call with iflag 3).
#pragma once

#include <cstdint>

#include "plastic/engine/strain_search.h"

struct Querschnitt;

struct Limit_State_Solution {
    double         theta;      // in: start with flag bit 0; out: in [0, 2π)
    double         t;          // in: start with flag bit 0; out: not limited to [0, 33]
    Section_Forces resultants; // of the limit state (θ, t)
    double         residual_norm;
    int32_t        iterations;
    double         load_factor; // (F·r)/(F·F) over N, My, Mz; 1e10 when r is 1e10 times F or more
    int32_t        status;      // solver info + 1; 0 converged
};

// options may be null ({1e-4, 100}); (yR, zR) the plastic reference point;
// flag bit 0 starts from solution's (θ, t), else from the direction start.
// 1 when converged onto the ray of the forces: the direction residual at most
// 1e-8 (or the tolerance when smaller).
int Querschnitt_Limit_State_For_Direction(Querschnitt* q, const Section_Forces* forces,
                                          const Solve_Options* options, double factor, double yR,
                                          double zR, Limit_State_Solution* solution, int flags);
// The same with the force scaling of the ultimate search; the load factor
// refers to the unscaled forces. 0 without section, forces or solution.
int Querschnitt_Limit_State_Factor(Querschnitt* q, const Section_Forces* forces, double factor,
                                   const Solve_Options* options, Limit_State_Solution* solution,
                                   int flags);

// f = (a·v̂, b·v̂) of the resultants r (turned in place into moments about the
// reference point); zero resultants count as (-1, 0, 0) below t = 16, else (1, 0, 0).
void Strain_Search_Direction_Residual(double t, Section_Forces* r, double f[2]);
// The angles between (N, |M|) of r and of the target, and between their
// moment vectors, weighted; r is scaled in place by the residual scales.
void Strain_Search_Angle_Residual(Section_Forces* r, double f[2]);

// Solver callbacks in x = (t, θ) with the step limit of iflag 3: the
// direction residual (the one the solve uses) and the angle residual.
void Limit_State_Direction_Fcn(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                               int* iflag);
void Limit_State_Angle_Fcn(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                           int* iflag);

// The step limit of both callbacks on the proposed step p = (pt, pθ) at t.
void Limit_State_Step_Limit(double t, double p[2]);
