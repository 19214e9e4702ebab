// The smaller and the larger of two reals for the walks that take the extremes
// of every outline point: the values the library's fmin and fmax give for the
// operands in this order (the second of two equal ones, so of two zeros of
// either sign; the number of a number and a NaN), without a call.
#pragma once

// min(a, b); b when neither is smaller, a when b is a NaN.
inline double DWQB_Min(double a, double b) {
    return a < b || b != b ? a : b;
}

// max(a, b); b when neither is larger, a when b is a NaN.
inline double DWQB_Max(double a, double b) {
    return a > b || b != b ? a : b;
}
