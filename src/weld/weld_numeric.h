// The one comparison of reals of the weld design.
#pragma once

#include <cmath>

// |a - b| <= tol: the two values agree within the rule's tolerance.
inline bool Weld_Within(double a, double b, double tol) {
    return std::fabs(a - b) <= tol;
}
