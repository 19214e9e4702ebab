#include "base/numeric.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include "base/alloc.h"
#include "base/sorting.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "Round_Decimals needs the 80-bit extended long double");

namespace {

// Exact powers of ten; every one of them is representable in the 64-bit significand.
const long double kPow10[19] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L, 1e9L,
                                1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L};

long double Pow10_Extended(int n) {
    return n <= 18 ? kPow10[n] : powl(10.0L, static_cast<long double>(n));
}

// Beyond this many decimals every double is printed exactly enough to read back unchanged.
constexpr int kMaxPrintedDecimals = 340;

double Round_By_Printing(double x, int n) {
    if (n > kMaxPrintedDecimals) n = kMaxPrintedDecimals;
    char format[16];
    snprintf(format, sizeof format, "%%.%dlf", n);
    // 309 integer digits, sign, point, the decimals and the terminator.
    char text[kMaxPrintedDecimals + 320];
    snprintf(text, sizeof text, format, x + pow(10.0, -(n + 6)));
    return strtod(text, nullptr);
}

// v_lo + (v_hi - v_lo) / (a_hi - a_lo) (x - a_lo); values equal within the
// tolerance give v_lo; equal arguments with different values give +-1e100 by the sign of x.
double Interpolate_Interval(double a_lo, double v_lo, double a_hi, double v_hi, double x) {
    if (Reals_Equal(v_lo, v_hi)) return v_lo;
    if (std::fabs(a_hi - a_lo) > 0.0) return v_lo + (v_hi - v_lo) / (a_hi - a_lo) * (x - a_lo);
    return x >= 0.0 ? 1e100 : -1e100;
}

// The interval of sorted arguments arg(first) ... arg(last) (first < last) in
// which x lies: move on from (first, first + 1) while x lies beyond the upper
// argument and that is not the last. Without extrapolation x outside the range
// by more than the tolerance takes the end row twice.
template <class Arg>
void Find_Interval(Arg arg, int first, int last, bool ascending, double x, int extrapolate, int& lo,
                   int& hi) {
    lo = first;
    hi = first + 1;
    while (hi != last && (ascending ? x > arg(hi) : x < arg(hi))) {
        ++lo;
        ++hi;
    }
    if (extrapolate) return;
    const double beyond_last = ascending ? x - arg(last) : arg(last) - x;
    const double before_first = ascending ? arg(first) - x : x - arg(first);
    if (beyond_last > kRealTolerance) {
        lo = hi = last;
    } else if (before_first > kRealTolerance) {
        lo = hi = first;
    }
}

} // namespace

double Round_Decimals(double x, int n) {
    if (n > 13) return Round_By_Printing(x, n);
    if (n >= 0) {
        const long double p = kPow10[n];
        return static_cast<double>(floorl(static_cast<long double>(x) * p + 0.5L) / p);
    }
    // A negative n rounds to a multiple of 10^-n.
    const long double p = Pow10_Extended(-n > 4000 ? 4000 : -n);
    return static_cast<double>(floorl(static_cast<long double>(x) / p + 0.5L) * p);
}

int Index_Of_Min_Max(int n, const double* values, int largest) {
    if (n < 2 || !values) return 0;
    int k = 0;
    for (int i = 1; i < n; ++i) {
        if (largest ? values[i] > values[k] : values[i] < values[k]) k = i;
    }
    return k;
}

double Max_Of(int n, const double* values) {
    if (n <= 0 || !values) return -1e100;
    return values[Index_Of_Min_Max(n, values, 1)];
}

double Min_Of(int n, const double* values) {
    if (n <= 0 || !values) return 1e100;
    return values[Index_Of_Min_Max(n, values, 0)];
}

int Index_Of_Max(int n, const double* values) {
    if (n <= 0 || !values) return -1;
    return Index_Of_Min_Max(n, values, 1);
}

int Index_Of_Min(int n, const double* values) {
    if (n <= 0 || !values) return -1;
    return Index_Of_Min_Max(n, values, 0);
}

double Power(double a, double b) {
    if (a <= 0.0) return 0.0;
    // An exponent of exactly 2 is the plain square, without pow's rounding.
    if (b == 2.0) return a * a;
    return pow(a, b);
}

double Safe_Divide(double a, double b, int n) {
    if (Round_Decimals(std::fabs(b), n) > 0.0) return a / b;
    return a >= 0.0 ? 1e100 : -1e100;
}

double Safe_Divide_10(double a, double b) {
    return Safe_Divide(a, b, 10);
}

double Table_Interpolate(const double* table, int rows, int stride, double x, int arg_col,
                         int val_col, int extrapolate) {
    if (!table || rows < 1) return 1e100;
    auto arg = [&](int i) { return table[static_cast<long>(i) * stride + arg_col]; };
    auto val = [&](int i) { return table[static_cast<long>(i) * stride + val_col]; };
    if (rows == 1) return val(0);
    const int  last = rows - 1;
    const bool ascending = arg(last) > arg(0);
    int        lo = 0, hi = 1;
    Find_Interval(arg, 0, last, ascending, x, extrapolate, lo, hi);
    return Interpolate_Interval(arg(lo), val(lo), arg(hi), val(hi), x);
}

double Table_Interpolate_2D(const double* table, int rows, int columns, double x, double y,
                            int extrapolate) {
    if (!table || rows < 1 || columns < 1) return 1e100;
    auto key = [&](int c) { return table[c]; };
    int  lo = 1, hi = 1;
    if (columns > 1) {
        const bool ascending = !(key(1) > key(2));
        Find_Interval(key, 1, columns, ascending, y, extrapolate, lo, hi);
    }
    const double* data = table + columns + 1;
    const double  r1 = Table_Interpolate(data, rows, columns + 1, x, 0, lo, extrapolate);
    const double  r2 = Table_Interpolate(data, rows, columns + 1, x, 0, hi, extrapolate);
    return Interpolate_Interval(key(lo), r1, key(hi), r2, y);
}

double Interpolate_Points(int n, const double* xs, const double* ys, double x) {
    if (n < 1 || !xs || !ys) return 0.0;
    if (n == 1) return ys[0];
    int* idx = static_cast<int*>(Counted_Realloc(nullptr, n * static_cast<int>(sizeof(int)), 0));
    Sort_Index_By_Key(xs, idx, n);
    // Arguments equal at 4 decimals keep their input order.
    for (int i = 0; i + 1 < n; ++i) {
        if (Round_Decimals(std::fabs(xs[idx[i + 1]] - xs[idx[i]]), 4) <= 0.0 &&
            idx[i] > idx[i + 1]) {
            const int t = idx[i];
            idx[i] = idx[i + 1];
            idx[i + 1] = t;
        }
    }
    int k = n - 2;
    if (x <= xs[idx[0]]) {
        k = 0;
    } else {
        for (int i = 0; i + 1 < n; ++i) {
            if (xs[idx[i]] <= x && x <= xs[idx[i + 1]]) {
                k = i;
                break;
            }
        }
    }
    const double a_lo = xs[idx[k]], v_lo = ys[idx[k]];
    const double a_hi = xs[idx[k + 1]], v_hi = ys[idx[k + 1]];
    Counted_Free_And_Null(&idx);
    if (std::fabs(a_hi - a_lo) > 0.0) return v_lo + (v_hi - v_lo) / (a_hi - a_lo) * (x - a_lo);
    if (Reals_Equal(v_lo, v_hi)) return v_lo;
    return x >= 0.0 ? 1e100 : -1e100;
}

int Count_Digits(int a) {
    double v = a;
    int    count = 0;
    do {
        v *= 0.1;
        ++count;
    } while (floor((v - 1.0) * 1e8 + 0.5) * 1e-8 >= 0.0);
    return count;
}

double Bisect_Root(double (*f)(double), double a, double b, double tol) {
    if (!f) return -1e100;
    // Signs rather than the product f(a) f(b), which underflows for tiny values.
    double       fa = f(a);
    const double fb = f(b);
    if (!((fa < 0.0 && fb > 0.0) || (fa > 0.0 && fb < 0.0))) return -1e100;
    if (b - a <= tol) return (a + b) * 0.5;
    for (int i = 0; i < 100; ++i) {
        const double m = (a + b) * 0.5;
        const double fm = f(m);
        if (!(fm < 0.0) && !(fm > 0.0) && !std::isnan(fm)) return m; // f(m) is 0
        if ((fm < 0.0) != (fa < 0.0)) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
        if (b - a <= tol) break;
    }
    return (a + b) * 0.5;
}
