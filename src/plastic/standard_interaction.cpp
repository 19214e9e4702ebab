#include "plastic/standard_interaction.h"

#include "base/numeric.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kHalfSqrt3 = 0.8660254037844385;

struct Outputs {
    double* M_R;
    int*    code;
    double* U;
    double* ratio;

    // A resistance alone is exceeded: its ratio, the verdict "insufficient".
    int Exceeded(int result, double u, double value, double factor) const {
        *U = u;
        *code = 1;
        if (ratio) ratio[0] = value, ratio[1] = factor;
        return result;
    }
    int Not_Computable() const {
        *U = -1.0;
        *code = 1;
        return kInteraction_Not_Computable;
    }
};

bool Positive(double x) {
    return std::isfinite(x) && x > 0.0;
}

// eta_V of types 4 and 5 reduces the area by sqrt(1 - eta_V^2) beyond 0.25.
double Shear_Reduction_Beyond_Quarter(double eta_V) {
    return eta_V > 0.25 ? std::sqrt(1.0 - eta_V * eta_V) : 1.0;
}

} // namespace

double Sign_Transfer(double a, double b) {
    return b >= 0.0 ? std::fabs(a) : -std::fabs(a);
}

int Plastic_Interaction_Standard(int, double N, double M, double V, const double* c, int type,
                                 double* M_R, int* code, double* U, double* ratio) {
    double  m_r = 0, u = 0;
    int     verdict = 0;
    Outputs out{M_R ? M_R : &m_r, code ? code : &verdict, U ? U : &u, ratio};
    *out.U = -1.0;
    *out.code = 0;
    *out.M_R = M;
    if (type < 1 || type > 5) {
        *out.U = 0.0;
        return kInteraction_Not_Computable;
    }
    if (!c || !std::isfinite(N) || !std::isfinite(M) || !std::isfinite(V))
        return out.Not_Computable();
    // areas, lengths and moduli: finite and not negative
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(c[i]) || c[i] < 0.0) return out.Not_Computable();
    const double f_y = c[4];
    if (!Positive(f_y)) return out.Not_Computable();

    double eta_V = 0.0, n = 0.0, reduced = 0.0;
    switch (type) {
    case 1: {
        // DIN 18800-1 Table 16 for doubly symmetric I-sections
        if (!Positive(c[0]) || !Positive(c[1] * c[2])) return out.Not_Computable();
        const double M_pl = c[3] * f_y;
        n = std::fabs(N) / (c[0] * f_y);
        eta_V = kSqrt3 * std::fabs(V) / (c[1] * c[2] * f_y);
        if (n > 0.1 && n > 1.0) return out.Exceeded(kInteraction_Normal_Force, n, n, 1.0);
        if (eta_V > 1.0)
            return out.Exceeded(kInteraction_Shear, 1.1111111111111112 * eta_V, eta_V, 0.9);
        if (n <= 0.1)
            reduced = eta_V > 0.33 ? M_pl * 1.1363636363636365 * (1.0 - 0.37 * eta_V) : M_pl;
        else if (eta_V <= 0.33)
            reduced = M_pl * 1.1111111111111112 * (1.0 - n);
        else
            reduced = M_pl * 1.25 * (1.0 - 0.89 * n - 0.33 * eta_V);
        break;
    }
    case 2: {
        // the flange on the tension side of M is A1
        const double A1 = M >= 0.0 ? c[0] : c[1];
        const double A2 = M >= 0.0 ? c[1] : c[0];
        if (!Positive(c[2])) return out.Not_Computable();
        eta_V = kSqrt3 * std::fabs(V) / (c[2] * f_y);
        if (eta_V > 1.0) return out.Exceeded(kInteraction_Shear, eta_V, eta_V, 1.0);
        const double A_w = eta_V > 0.33333 ? std::sqrt(1.0 - eta_V * eta_V) * c[2] : c[2];
        const double A = A1 + A2 + A_w;
        if (!Positive(A) || !Positive(A_w)) return out.Not_Computable();
        const double N_pl = f_y * A;
        n = -N / N_pl; // compression positive
        if (std::fabs(n) > 1.0)
            return out.Exceeded(kInteraction_Net_Force, std::fabs(n), std::fabs(n), 1.0);
        const double a1 = A1 / A, a2 = A2 / A, w = A_w / (2.0 * A), d = 1.0 - 2.0 * a2;
        const double M0 = c[3] * N_pl;
        if (n >= d)
            reduced = M0 * (1.0 - n) * (w + a1);
        else if (2.0 * a1 - 1.0 < n)
            reduced =
                M0 * ((d - n) * (n - 1.0 + 2.0 * a2) / 4.0 / (A_w / A) + (w + a1) * (1.0 - n));
        else
            reduced = M0 * (a2 + w) * (1.0 + n);
        break;
    }
    case 3: {
        if (!Positive(c[1])) return out.Not_Computable();
        eta_V = kSqrt3 * std::fabs(V) / (c[1] * f_y);
        double web = c[1], area = c[0];
        if (eta_V > 0.33333) {
            if (eta_V > 1.0) return out.Exceeded(kInteraction_Shear, eta_V, eta_V, 1.0);
            const double r = std::sqrt(1.0 - eta_V * eta_V);
            web = r * c[1];
            area = c[0] - (1.0 - r) * c[1];
        }
        if (!Positive(area)) return out.Not_Computable();
        const double N_pl = f_y * area;
        n = std::fabs(N) / N_pl;
        if (n > 1.0) return out.Exceeded(kInteraction_Normal_Force, n, n, 1.0);
        const double b = web / area;
        // the web alone carries N up to its share b of N_pl: M_R = M_pl (1 - n^2 / (b (2 - b)))
        const double w =
            b < n ? (1.0 - n) / (1.0 - b / 2.0) : n * n / ((1.0 - b) * (1.0 - b) - 1.0) + 1.0;
        reduced = w * c[2] / 4.0 * (2.0 - b) * N_pl;
        break;
    }
    case 4: {
        if (!Positive(c[0])) return out.Not_Computable();
        eta_V = kHalfSqrt3 * std::fabs(V) / (c[0] * f_y);
        if (eta_V > 1.0) return out.Exceeded(kInteraction_Shear, eta_V, eta_V, 1.0);
        const double A = 2.0 * Shear_Reduction_Beyond_Quarter(eta_V) * c[0] + c[1];
        if (!Positive(A)) return out.Not_Computable();
        const double N_pl = f_y * A;
        n = std::fabs(N) / N_pl;
        if (n > 0.999) return out.Exceeded(kInteraction_Normal_Force, n, n, 1.0);
        const double rho = c[1] / A;
        reduced = c[2] / 4.0 * (1.0 - rho) * N_pl;
        if (n > rho) {
            const double s = (n - rho) / (1.0 - rho);
            reduced *= 1.0 - s * s;
        }
        reduced = std::min(reduced, 1.25e-6 * f_y * c[5]);
        break;
    }
    case 5: {
        const double A = c[0] * c[1];
        if (!Positive(c[0]) || !Positive(A)) return out.Not_Computable();
        eta_V = kHalfSqrt3 * std::fabs(V) / (A * f_y);
        if (eta_V > 1.0) return out.Exceeded(kInteraction_Shear, eta_V, eta_V, 1.0);
        const double N_pl = kPi * f_y * Shear_Reduction_Beyond_Quarter(eta_V) * A;
        n = std::fabs(N) / N_pl;
        if (n > 1.0) return out.Exceeded(kInteraction_Normal_Force, n, n, 1.0);
        const double M_pl = c[0] * 0.3183098861837907 * N_pl; // d_m / pi N_pl
        const double m = std::fabs(M) / M_pl;
        if (m > 1.0) return out.Exceeded(kInteraction_Moment, m, m, 1.0);
        reduced = std::min(std::cos(n * kPi / 2.0) * M_pl, 1.25e-6 * f_y * c[5]);
        break;
    }
    }

    if (std::fabs(M) > reduced) *out.code = 1;
    *out.M_R = Sign_Transfer(reduced, M);
    // no reduced moment left: any moment exceeds it
    const double m_ratio = reduced > 0.0 ? std::fabs(M / reduced) : (M != 0.0 ? 1e100 : 0.0);
    *out.U = std::max({std::fabs(eta_V), std::fabs(n), m_ratio});
    if (*out.U >= 1.0) *out.code = 1;
    return kInteraction_Done;
}
