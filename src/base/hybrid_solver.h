// Powell hybrid solver with analytic Jacobian for small nonlinear systems:
// the hybrj1 driver of MINPACK, run on cminpack's hybrj, with an iteration
// limit and the number of iterations taken read back.
#pragma once

// Residual function of hybrj1: with *iflag 1 it stores f(x) in fvec, with
// *iflag 2 the Jacobian in fjac (column-major, leading dimension ldfjac).
// Setting *iflag negative stops the solve at once; that value becomes info.
using Hybrj1_Fcn = void (*)(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                            int* iflag);

// Iteration limit used when a limit below 1 is passed.
constexpr int kHybrj1_Default_Iterations = 200;

// Work length hybrj1 needs for n unknowns: n (n + 13) / 2 (15 for n = 2).
constexpr int Hybrj1_Work_Length(int n) {
    return n * (n + 13) / 2;
}

// Solves f(x) = 0 from the start x (overwritten with the last iterate);
// fjac holds n x n doubles, wa lwa doubles. Variables are scaled by 1
// (mode 2), the step bound factor is 100. Returns info, also stored in *info:
// 0 improper input, 1 relative error between two iterates at most tol,
// 2 the iterations reached max_iterations (200 when below 1), 3 tol too small,
// 4 no progress (MINPACK's 5 reported as 4), or the negative iflag that the
// residual set; x and fvec are then the point at which it set it.
// *iterations (optional) receives the iterations taken.
int hybrj1(Hybrj1_Fcn fcn, int n, double* x, double* fvec, double* fjac, double tol,
           int max_iterations, int* info, double* wa, int lwa, int* iterations);
