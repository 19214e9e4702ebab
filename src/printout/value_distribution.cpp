#include "printout/value_distribution.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numeric.h"
#include "printout/fixed_numbers.h"
#include "printout/plot_primitives.h"
#include "printout/plot_state.h"
#include "printout/plot_texts.h"

namespace {

constexpr double kEqual = 1e-5;     // values closer than this count as equal
constexpr int    kMax_Marks = 1000; // a scale never has that many; guards rounding at huge values

// Outline of Plot_Value_Distribution_Even, reused by every call.
double g_even_v[kDistribution_Max_Values + 2];
double g_even_p[kDistribution_Max_Values + 2];

struct Layout {
    bool        even;
    double      x1, y1, x2, y2;
    double      h;
    const char* label;
    const char* title;
};

enum class Sign { Positive, Negative, Mixed };

double Ten_To(int j) {
    return std::exp(j * 2.302585092994046);
}

// The step of the value scale and its number format.
double Scale_Step(double R, std::string& format) {
    const double half = R / 2;
    char         text[16];
    if (R > 2e-7 && R < 2) {
        int k = 1;
        while (half * Ten_To(k - 1) < 0.1 && k < 999) ++k;
        snprintf(text, sizeof text, "%%.%dlf", k);
        format = text;
        return std::trunc(half * Ten_To(k) + 0.0001) / Ten_To(k);
    }
    format = "%.0lf";
    if (R <= 20) return std::trunc(half + 0.0001);
    int j = 1;
    while (half / Ten_To(j - 1) > 100 && j < 9999) ++j;
    return Ten_To(j) * std::trunc(half / Ten_To(j) + 0.0001);
}

// Tick and number of one scale mark at value x on the sheet.
void Scale_Mark(double x, double top, double text_y, const std::string& format, double value) {
    Plot_Line(x, top - 0.06, x, top + 0.06);
    char text[64];
    Format_Printed_Text_Printf(text, sizeof text, format.c_str(), value);
    Plot_Text_Rotated_Centred(x, text_y, text);
}

int Draw(const Layout& in, const double* p, double* v, int n) {
    Plot_Open_Group();
    double y1 = in.y1;
    if (in.title && *in.title) y1 += 1.3 * in.h;
    const double Hb = in.y2 - y1;
    const double W = (in.x2 + 0.04) - (in.x1 + in.h);

    double P_of[kDistribution_Max_Values];
    if (in.even) {
        for (int i = 0; i < n; ++i) P_of[i] = y1 + i * (Hb / (n - 1));
    } else {
        const double pmin = *std::min_element(p, p + n), pmax = *std::max_element(p, p + n);
        const double k = Hb / (pmax - pmin);
        for (int i = 0; i < n; ++i) P_of[i] = y1 + (p[i] - pmin) * k;
    }

    double vmin = *std::min_element(v, v + n), vmax = *std::max_element(v, v + n);
    double R = vmax - vmin, kx = 1.0, Ws = R;
    if (R > -kEqual && R < kEqual) {
        v[0] = v[n - 1] = 0.0;
        if (vmax > 0) {
            vmin = 0;
            R = vmax;
        } else if (vmin < 0) {
            R = -vmin;
            vmax = 0;
        }
    }
    if (R >= kEqual) {
        kx = W / R;
        Ws = R * kx;
    }
    const Sign sign = vmin < 0 && vmax > 0    ? Sign::Mixed
                      : vmax <= 0 && vmin < 0 ? Sign::Negative
                                              : Sign::Positive;

    Plot_Set_Fill_Pattern(11);
    const double xb = in.x1 + in.h - 0.04;
    Plot_Command(" 6 %lf\n", 0.015);

    double       local_v[kDistribution_Max_Values + 2], local_p[kDistribution_Max_Values + 2];
    double*      V = in.even ? g_even_v : local_v;
    double*      P = in.even ? g_even_p : local_p;
    const double zero_side = sign == Sign::Mixed ? xb - kx * vmin : vmax <= 0 ? in.x2 : xb;
    for (int i = 0; i < n; ++i) {
        V[i + 1] = (v[i] - vmin) * kx + xb;
        P[i + 1] = P_of[i];
    }
    V[0] = V[n + 1] = zero_side;
    P[0] = P[1];
    P[n + 1] = P[n];
    const double Vmin = *std::min_element(V, V + n + 2), Vmax = *std::max_element(V, V + n + 2);
    const double Pmin = *std::min_element(P, P + n + 2), Pmax = *std::max_element(P, P + n + 2);

    if (R > kEqual) {
        if (Plot_State().hatch_mode) Plot_Polygon(n + 2, V, P);
        Plot_Polyline(n + 2, V, P);
    }

    const double x0 = Vmin - kx * vmin;
    Plot_Command(" 6 %lf\n", 0.04);
    double bottom = Pmin, top = Pmax, left = Vmin;
    if (in.even) bottom = y1, top = in.y2, left = xb;
    const double zero_x = in.even                  ? zero_side
                          : sign == Sign::Mixed    ? x0
                          : sign == Sign::Negative ? Vmax
                                                   : Vmin;
    Plot_Line(zero_x, bottom, zero_x, top);
    Plot_Line(left, top, left + Ws, top);
    Plot_Command(" 6 %lf\n", 0.01);

    std::string  format;
    const double step = Scale_Step(R, format);
    Plot_Set_Text_Angle(0.0);
    Plot_Command(" 8 %d\n", 6);
    Plot_Command(" 13 %lf\n", 0.8 * in.h);

    if (R > kEqual && step > 0) {
        const double text_y = in.even ? top + 0.08 + 0.4 * in.h : top + 0.06 + 0.4 * in.h + 0.02;
        auto         x_of = [&](double value) { return xb + kx * (value - vmin); };
        if (sign == Sign::Mixed) Plot_Text_Rotated_Centred(x0, text_y, "0");
        if (sign != Sign::Positive) {
            // -i step from the first multiple beyond the zero side on.
            const double first = sign == Sign::Negative ? std::floor(-vmax / step) : 0.0;
            int          marks = 0;
            for (double i = std::max(1.0, first); marks < kMax_Marks; i += 1.0, ++marks) {
                const double value = -i * step;
                if (value < vmin) break;
                if (sign == Sign::Mixed || value < vmax)
                    Scale_Mark(x_of(value), top, text_y, format, value);
            }
        }
        if (sign != Sign::Negative && step <= vmax) {
            const double first = sign == Sign::Positive ? std::floor(vmin / step) : 0.0;
            int          marks = 0;
            for (double i = std::max(1.0, first); marks < kMax_Marks; i += 1.0, ++marks) {
                const double value = i * step;
                if (value > vmax) break;
                if (sign == Sign::Mixed || value > vmin)
                    Scale_Mark(x_of(value), top, text_y, format, value);
            }
        }
    }

    const double label_x = sign == Sign::Mixed      ? x0 - 0.04 - 0.8 * in.h
                           : sign == Sign::Negative ? Vmax + 0.04 + 0.8 * in.h
                                                    : Vmin - 0.04 - 0.8 * in.h;
    Plot_Command(" 7 %d\n", 7);
    Plot_Command(" 20  %d\n", 0);
    Plot_Command(" 23 %d %d\n", 1, 0);
    if (in.even) {
        if (in.label) Plot_Text_Vertical(label_x, (y1 + in.y2) / 2, in.label);
    } else {
        Plot_Command(" 13 %lf\n", in.h);
        Plot_Set_Text_Angle(kPi / 2);
        if (in.label) Plot_Text_Rotated_Centred(label_x, (Pmin + Pmax) / 2, in.label);
        Plot_Set_Text_Angle(0.0);
    }
    if (in.title && *in.title) {
        if (in.even)
            Plot_Text_Centred((xb + in.x2) / 2, y1 - 0.95 * in.h, in.title);
        else
            Plot_Text_Rotated_Centred((Vmin + Vmax) / 2, Pmin - 0.95 * in.h, in.title);
    }
    Plot_Close_Group();
    return 1;
}

bool All_Finite(const double* a, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(a[i])) return false;
    return true;
}

// The refusals shared by both forms, before anything is written: the box
// (after the room for a title) and the count.
bool Box_Fits(const Layout& in, int n) {
    const double box[] = {in.x1, in.y1, in.x2, in.y2, in.h};
    if (!All_Finite(box, 5)) return false;
    const double y1 = in.title && *in.title ? in.y1 + 1.3 * in.h : in.y1;
    if ((in.x2 + 0.04) - (in.x1 + in.h) < 0.1) return false;
    if (in.y2 - y1 < 0.1) return false;
    return n >= 2 && n <= kDistribution_Max_Values;
}

// The values' range must be a number: their difference may not overflow.
bool Values_Fit(const double* v, int n) {
    if (!All_Finite(v, n)) return false;
    return std::isfinite(*std::max_element(v, v + n) - *std::min_element(v, v + n));
}

} // namespace

int Plot_Value_Distribution(double x1, double y1, double x2, double y2, const double* p, double* v,
                            int n, const char* label, const char* title, double h) {
    if (n < 2 || n > kDistribution_Max_Values || !p || !v) return 0;
    const Layout in{false, x1, y1, x2, y2, h, label, title};
    if (!All_Finite(p, n) || !Values_Fit(v, n)) return 0;
    const double pmin = *std::min_element(p, p + n), pmax = *std::max_element(p, p + n);
    if (!(pmax - pmin >= 0.1) || !Box_Fits(in, n)) return 0;
    return Draw(in, p, v, n);
}

int Plot_Value_Distribution_Even(double x1, double y1, double x2, double y2, double p0, double p1,
                                 double* v, int n, const char* label, const char* title, double h) {
    if (n < 2 || n > kDistribution_Max_Values || !v) return 0;
    const Layout in{true, x1, y1, x2, y2, h, label, title};
    if (!Values_Fit(v, n) || !(p1 - p0 >= 0.1) || !Box_Fits(in, n)) return 0;
    return Draw(in, nullptr, v, n);
}
