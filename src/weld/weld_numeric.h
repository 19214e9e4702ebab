// The inclusive comparison of reals of the weld rules.
#pragma once

#include <cmath>

// |a - b| <= tol. The weld rules that say "differ by at most" or "equal within"
// a tolerance count the limit itself as equal, which Reals_Equal of the base
// library (strictly below the tolerance) does not; every other comparison of
// reals in the weld design goes through Reals_Equal.
inline bool Weld_Within(double a, double b, double tol) {
    return std::fabs(a - b) <= tol;
}
