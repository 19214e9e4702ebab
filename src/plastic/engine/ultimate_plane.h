// The direct solve of the ultimate search: the strain plane whose strain
// utilisation equals a target m and whose resultant points in the direction
// of the given forces. Residuals: the unit resultant's components along an
// orthonormal basis of the complement of the force direction, and m - U.
// The load factor is the projection of the resultant on the forces. Also the
// start estimate in limit states (θ, t) and the basis, which the limit-state
// solve shares.
#pragma once

#include <cstdint>

#include "plastic/engine/convex_hull.h"
#include "plastic/engine/strain_search.h"

struct Querschnitt;

struct Ultimate_Result {
    Strain_Plane   plane;      // in: start with flag bit 0; out: the limit-state plane
    Section_Forces resultants; // of the plane, with the call's integration factor
    double         residual_norm;
    int32_t        iterations;  // solver iterations of the whole search
    double         load_factor; // -1 until a solve has set it
    double         strain_utilisation;
    int32_t        status; // 0 from a converged solve or the bracketing search
    double         design_factor;
    int32_t        design_outcome;
};

// λ = (F·r)/(F·F) over four components (moments about the origin); 1e10 when
// 1e10 (F·F) <= |F·r|, which takes in F = 0.
double Strain_Search_Load_Factor(const Section_Forces& F, const Section_Forces& r, int components);

// Flag bit 0 starts from result.plane. 1 when converged onto the ray of the
// forces (the direction residuals at most 1e-8, or the tolerance when
// smaller, and m - U within the tolerance); 0 without result
// (nothing written) or section (status 1), else 0 with status = info + 1 and
// the plane, resultants and load factor of the last solver point.
int Querschnitt_Ultimate_Plane(Querschnitt* q, const Section_Forces* forces,
                               const Solve_Options* options, double factor, double yR, double zR,
                               Ultimate_Result* result, int flags, double m);
// The start (θ, t) of the force direction about (yR, zR). Nothing without section or start.
void Strain_Search_Direction_Start(Querschnitt* q, const Section_Forces* forces, double factor,
                                   double yR, double zR, Limit_State_Param* start);
// u = T/|T| and the orthonormal complement a, b, c of the target (the
// context's target when null); sets the basis-ready flag.
void Strain_Search_Basis(const Section_Forces* target);

void Ultimate_Plane_Fcn3(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                         int* iflag);
void Ultimate_Plane_Fcn4(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                         int* iflag);
