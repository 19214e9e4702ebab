// Numeric helpers every computing and drawing part relies on: rounding to a
// number of decimals (the way the program compares reals), guarded division,
// linear interpolation in tables and over scattered points, digit counts,
// minimum and maximum scans and a bisection root finder.
//
// 1e100 and -1e100 stand for an undefined quotient, an unbounded interpolation
// or an empty scan.
#pragma once

#include <cmath>

// The constants of arithmetic, each once for the whole program.
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr double kSqrt2 = 1.4142135623730951;     // sqrt(2)
inline constexpr double kSqrt3 = 1.7320508075688772;     // sqrt(3)
inline constexpr double kInv_Sqrt3 = 0.5773502691896258; // 1 / sqrt(3)
inline constexpr double kDegrees_Per_Radian = 180.0 / kPi;
inline constexpr double kRadians_Per_Degree = kPi / 180.0;

// Two national-annex parameter values (factors, coefficients, table values)
// count as equal within it (inclusive, NAD_Equal).
inline constexpr double kAnnex_Value_Tolerance = 1e-4;

// The tolerance below which two reals count as equal unless a caller says otherwise.
inline constexpr double kRealTolerance = 1e-5;

// The one comparison of reals: true when -tol < a - b < tol (the limit itself
// counts as different).
inline bool Reals_Equal(double a, double b, double tol = kRealTolerance) {
    return std::fabs(a - b) < tol;
}

// The inclusive comparison: true when |a - b| <= tol, the limit itself counting
// as equal, for the rules that say "differ by at most" a tolerance; with
// tolerance 0 it is the exact test.
inline bool Reals_Within(double a, double b, double tol) {
    return std::fabs(a - b) <= tol;
}

// x rounded half upwards to n decimals: floor(x 10^n + 0.5) / 10^n, evaluated
// in 80-bit extended precision for n up to 13, so that 2.675 gives 2.67 and
// -2.5 at 0 decimals gives -2. Above 13 decimals the value x + 10^-(n+6) is
// printed with n decimals and read back. A negative n rounds to a multiple of
// 10^-n (tens, hundreds, ...).
double Round_Decimals(double x, int n);

// Index of the largest (largest != 0) or smallest value, the first one on ties; 0 when n < 2.
int Index_Of_Min_Max(int n, const double* values, int largest);
// The largest value; -1e100 when n <= 0.
double Max_Of(int n, const double* values);
// The smallest value; 1e100 when n <= 0.
double Min_Of(int n, const double* values);
// Index of the first largest value; -1 when n <= 0.
int Index_Of_Max(int n, const double* values);
// Index of the first smallest value; -1 when n <= 0.
int Index_Of_Min(int n, const double* values);

// a^b for a > 0 (a a when b is exactly 2); 0 when a <= 0.
double Power(double a, double b);

// a / b when |b| rounded to n decimals is above 0; else 1e100 for a >= 0 and -1e100 for a < 0.
double Safe_Divide(double a, double b, int n);
// Safe_Divide at 10 decimals.
double Safe_Divide_10(double a, double b);

// Value at x in a table of rows of stride doubles, the arguments (ascending or
// descending) in column arg_col, the values in column val_col. Without
// extrapolation x outside the arguments (by more than 1e-5) takes the end
// row's value; with it the first or last interval is extended. Values of two
// rows equal within 1e-5 give the lower row's value; equal arguments with
// different values give 1e100 (x >= 0) or -1e100 (x < 0). 1e100 for no table.
double Table_Interpolate(const double* table, int rows, int stride, double x, int arg_col,
                         int val_col, int extrapolate);

// Value at (x, y) in a table of (rows + 1) x (columns + 1) doubles: the first
// row holds an unused cell and the column keys, each further row its row key
// (argument x) and its values. Interpolates in x in the two columns around y,
// then between them over y. 1e100 for no table.
double Table_Interpolate_2D(const double* table, int rows, int columns, double x, double y,
                            int extrapolate);

// Value at x over n unsorted points (xs, ys), interpolating linearly in the
// interval that encloses x and extending the end intervals; 0 for n < 1,
// ys[0] for n = 1.
double Interpolate_Points(int n, const double* xs, const double* ys, double x);

// Number of decimal digits of a >= 0 (1 for 0 to 9); 1 for any negative a.
// 999999999 counts 10: after nine divisions 0.999999999 counts as 1 at eight decimals.
int Count_Digits(int a);

// A root of f between a and b by bisection to the width tol (at most 100
// halvings); -1e100 when f(a) f(b) >= 0.
double Bisect_Root(double (*f)(double), double a, double b, double tol);
