#include "meshtools/steel_table_search.h"

#include "base/numeric.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

namespace {

int Give(double* out, double value) {
    *out = value;
    return 0;
}

int Give(int* out, int value) {
    *out = value;
    return 0;
}

int Fail(double* out) {
    if (out) *out = 0;
    return 1;
}

// y_a + (y_b - y_a) (x - x_a) / (x_b - x_a); false when x_a = x_b.
bool Linear(double y_a, double y_b, double x_a, double x_b, double x, double& out) {
    if (x_b == x_a) return false;
    out = y_a + (y_b - y_a) * (x - x_a) / (x_b - x_a);
    return true;
}

// Integral of sqrt(r² - x²) from 0 to x, |x| <= r.
double Half_Disc(double r, double x) {
    const double c = std::clamp(x / r, -1.0, 1.0);
    const double xc = c * r;
    return 0.5 * (xc * std::sqrt(std::max(r * r - xc * xc, 0.0)) + r * r * std::asin(c));
}

// Area of the disc of radius r inside [xl, xh] x [yl, yh]: the integral over x
// of the chord's part between yl and yh, in pieces on which each bound is
// either the rectangle's side or the circle.
double Disc_In_Rectangle(double r, double xl, double xh, double yl, double yh) {
    const double a = std::max(xl, -r), b = std::min(xh, r);
    if (!(a < b)) return 0;
    std::vector<double> cuts = {a, b};
    for (double y : {yl, yh})
        if (std::fabs(y) < r) {
            const double x = std::sqrt(r * r - y * y);
            for (double c : {-x, x})
                if (c > a && c < b) cuts.push_back(c);
        }
    std::sort(cuts.begin(), cuts.end());
    double area = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double u = cuts[i], v = cuts[i + 1];
        if (!(v > u)) continue;
        const double m = 0.5 * (u + v);
        const double s = std::sqrt(std::max(r * r - m * m, 0.0));
        const bool upper_circle = s<yh, lower_circle = -s> yl;
        const double top = upper_circle ? s : yh, bottom = lower_circle ? -s : yl;
        if (top <= bottom) continue;
        const double arc = Half_Disc(r, v) - Half_Disc(r, u);
        area += (upper_circle ? arc : yh * (v - u)) - (lower_circle ? -arc : yl * (v - u));
    }
    return area;
}

} // namespace

int Steel_Tools_Name_Not_Above(const char* key, const char* text) {
    if (!key || !text) return 0;
    for (; *key; ++key, ++text) {
        const unsigned char k =
            static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(*key)));
        const unsigned char t = static_cast<unsigned char>(*text);
        if (t == '\0' || t < k) return 0;
        if (t > k) return 1;
    }
    return 1;
}

int Steel_Tools_Interpolate(const double* y, const double* x, int count, double x0, double* out) {
    if (!out) return 1;
    const int n = count < 0 ? -count : count;
    if (!y || !x || n < 2 || x[1] == x[0]) return Fail(out);
    if (std::isnan(x0)) {
        *out = x0;
        return 1;
    }
    double v = 0;
    if (x[1] > x[0]) {
        if (x0 <= x[0]) return Give(out, y[0]);
        if (x0 >= x[n - 1]) return Give(out, y[n - 1]);
        for (int i = 0; i + 1 < n; ++i) {
            if (!(x[i] <= x0 && x0 <= x[i + 1])) continue;
            const bool reciprocal = count < 0;
            if (reciprocal && (x[i] == 0 || x[i + 1] == 0 || x0 == 0)) return Fail(out);
            const bool ok = reciprocal ? Linear(y[i], y[i + 1], 1 / x[i], 1 / x[i + 1], 1 / x0, v)
                                       : Linear(y[i], y[i + 1], x[i], x[i + 1], x0, v);
            if (!ok) return Fail(out);
            return Give(out, v);
        }
        return Fail(out);
    }
    if (x0 >= x[0]) return Give(out, y[0]);
    if (x0 <= x[n - 1]) return Give(out, y[n - 1]);
    bool found = false;
    for (int i = 0; i + 1 < n; ++i) {
        if (!(x[i] >= x0 && x0 >= x[i + 1])) continue;
        if (!Linear(y[i], y[i + 1], x[i], x[i + 1], x0, v)) return Fail(out);
        found = true;
    }
    if (!found) return Fail(out);
    return Give(out, v);
}

int Steel_Tools_Step_Value(const double* table, int count, int with_fraction, double x,
                           double* out) {
    if (!out) return 1;
    if (!table || count < 2 || table[1] == table[0]) return Fail(out);
    const double* t = table;
    if (t[1] > t[0]) {
        if (x <= t[0]) return Give(out, t[0]);
        if (x > t[count - 1]) return Give(out, 2 * t[count - 1]);
        for (int i = 0; i < count; ++i) {
            if (!(x <= t[i])) continue;
            if (!with_fraction) return Give(out, t[i]);
            if (i + 1 >= count || t[i + 1] == t[i]) return Fail(out);
            return Give(out, t[i] + (t[i] - x) / (t[i + 1] - t[i]));
        }
        return Fail(out);
    }
    if (x >= t[0]) return Give(out, t[0]);
    if (x <= t[count - 1]) return Give(out, t[count - 1]);
    *out = 0;
    return 0;
}

int Steel_Tools_Step_Index(const double* table, int count, int zero_when_found, double x,
                           int* out) {
    if (!out) return 1;
    if (!table || count < 2 || table[1] == table[0]) {
        *out = -1;
        return 1;
    }
    const double* t = table;
    if (t[1] > t[0]) {
        if (x <= t[0]) return Give(out, 0);
        if (!(x <= 1.001 * t[count - 1])) return Give(out, -1);
        int index = count - 1; // up to 1.001 t[count-1] the last entry counts
        for (int i = 0; i < count; ++i)
            if (x <= t[i]) {
                index = i;
                break;
            }
        *out = zero_when_found ? 0 : index;
        return 0;
    }
    if (x >= t[0]) return Give(out, 0);
    if (x <= t[count - 1]) return Give(out, -1);
    *out = 0;
    return 0;
}

double Steel_Tools_Circle_Rect_Area(double r, double x1, double x2, double y1, double y2,
                                    int* status_out) {
    int    status = -1;
    double area = 0;
    if (std::isnan(r) || std::isnan(x1) || std::isnan(x2) || std::isnan(y1) || std::isnan(y2)) {
        area = std::numeric_limits<double>::quiet_NaN();
    } else if (r > 0 && std::isfinite(r)) {
        const double xl = std::min(x1, x2), xh = std::max(x1, x2);
        const double yl = std::min(y1, y2), yh = std::max(y1, y2);
        if (r <= xl || r <= yl || xh <= -r || yh <= -r) {
            status = -1;
        } else if (xl <= -r && yl <= -r && r <= xh && r <= yh) {
            status = 1;
            area = kPi * r * r;
        } else {
            status = 0;
            area = Disc_In_Rectangle(r, xl, xh, yl, yh);
        }
    }
    if (status_out) *status_out = status;
    return area;
}
