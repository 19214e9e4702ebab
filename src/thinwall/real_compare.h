// Comparison of reals in the thin-walled solver: every test of two reals goes
// through Real_Near, an exact test being Real_Near with tolerance 0.
#pragma once

#include <cmath>

// True when a and b differ by at most tol.
inline bool Real_Near(double a, double b, double tol = 1e-5) {
    return std::fabs(a - b) <= tol;
}
