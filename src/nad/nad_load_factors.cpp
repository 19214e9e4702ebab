#include "nad/nad_load_factors.h"

#include <cstring>

#include "nad/nad_host.h"

namespace {

// gamma_F,sup / gamma_F,inf per situation (rows) and action type: permanent,
// variable, liquids/machinery, restraint, prestress, accidental, seismic.
constexpr double kGamma[4][7][2] = {
    {{1.35, 1.00}, {1.50, 0}, {1.35, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {1.00, 1.00}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {1.00, 1.00}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
};

// psi_0, psi_1, psi_2 by category: A/B, C/D, E, F, G, H, snow up to and above
// 1000 m, wind, temperature, settlement, other.
constexpr double kPsi[12][3] = {
    {0.70, 0.50, 0.30}, {0.70, 0.70, 0.60}, {1.00, 0.90, 0.80}, {0.70, 0.70, 0.60},
    {0.70, 0.50, 0.30}, {0, 0, 0},          {0.50, 0.20, 0},    {0.70, 0.50, 0.20},
    {0.60, 0.20, 0},    {0.60, 0.50, 0},    {1.00, 1.00, 1.00}, {0.80, 0.70, 0.50},
};

} // namespace

void NAD_Default_Load_Factors(double lf[kNadLoadFactorCount]) {
    memcpy(lf, kGamma, sizeof kGamma);
    memcpy(lf + 2 * kNadLoadFactorPairs, kPsi, sizeof kPsi);
}

int NAD_Read_Load_Factor_Values(FILE* f, int version, double lf[kNadLoadFactorCount]) {
    if (!f) return 0;
    int n = 0;
    int pairs = version > 0 ? kNadLoadFactorPairs : 7;
    for (int i = 0; i < pairs; ++i) {
        n = fscanf(f, "%lf%lf", &lf[2 * i], &lf[2 * i + 1]);
        if (n != 2) return n;
    }
    double* psi = lf + 2 * kNadLoadFactorPairs;
    for (int i = 0; i < kNadLoadFactorTriples; ++i) {
        n = fscanf(f, "%lf%lf%lf", &psi[3 * i], &psi[3 * i + 1], &psi[3 * i + 2]);
        if (n != 3) return n;
    }
    return n;
}

std::string NAD_Load_Factor_Lines(const double lf[kNadLoadFactorCount]) {
    std::string text;
    char        line[80];
    for (int i = 0; i < kNadLoadFactorPairs; ++i) {
        snprintf(line, sizeof line, " %.2f %.2f\n", lf[2 * i], lf[2 * i + 1]);
        text += line;
    }
    const double* psi = lf + 2 * kNadLoadFactorPairs;
    for (int i = 0; i < kNadLoadFactorTriples; ++i) {
        snprintf(line, sizeof line, " %.2f %.2f %.2f\n", psi[3 * i], psi[3 * i + 1],
                 psi[3 * i + 2]);
        text += line;
    }
    return text;
}

int NAD_Load_Factors_Equal(const double* a, const double* b, double tol) {
    for (int i = 0; i < kNadLoadFactorCount; ++i)
        if (!NAD_Equal(a[i], b[i], tol)) return 0;
    return 1;
}
