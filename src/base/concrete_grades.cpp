#include "base/concrete_grades.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// clang-format off
const char* const kConcreteNames[30] = {
    " B15", " B25", " B35", " B45", " B55",
    " C12/15", " C16/20", " C20/25", " C25/30", " C30/37", " C35/45", " C40/50", " C45/55",
    " C50/60", " C55/67", " C60/75", " C70/85", " C80/95", " C90/105", " C100/115",
    " Ö-B15", " Ö-B20", " Ö-B25", " Ö-B30", " Ö-C30/37", " Ö-B40", " Ö-C35/45", " Ö-B50",
    " Ö-C45/55", " Ö-B60",
};

const char* const kLightweightNames[13] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88",
};

// Grades 5 to 29. The strains and n are the DIN 1045-1 values; f_ctm and E apply to
// ÖNORM B 4700 (code type 3) only. epsilon_cu3 is taken from the epsilon_cu2 column.
struct Concrete_Row {
    double f_ck, eps_c1, eps_cu1, eps_c2, eps_cu2, eps_c3, n, f_ctm_3, E_3;
};
constexpr int kFirstRow = 5;
constexpr int kRowCount = 25;
constexpr Concrete_Row kRows[kRowCount] = {
//     f_ck  eps_c1 eps_cu1  eps_c2 eps_cu2  eps_c3       n  f_ctm,3    E,3
    {    12,   -1.8,   -3.5,     -2,   -3.5,  -1.35,      2,    1.6,  21800}, // 5
    {    16,   -1.9,   -3.5,     -2,   -3.5,  -1.35,      2,    1.9,  23400}, // 6
    {    20,   -2.1,   -3.5,     -2,   -3.5,  -1.35,      2,    2.2,  24900}, // 7
    {    25,   -2.2,   -3.5,     -2,   -3.5,  -1.35,      2,    2.6,  26700}, // 8
    {    30,   -2.3,   -3.5,     -2,   -3.5,  -1.35,      2,    2.9,  28300}, // 9
    {    35,   -2.4,   -3.5,     -2,   -3.5,  -1.35,      2,    3.2,  29900}, // 10
    {    40,   -2.5,   -3.5,     -2,   -3.5,  -1.35,      2,    3.5,  31400}, // 11
    {    45,  -2.55,   -3.5,     -2,   -3.5,  -1.35,      2,    3.8,  32800}, // 12
    {    50,   -2.6,   -3.5,     -2,   -3.5,  -1.35,      2,    4.1,  34300}, // 13
    {    55,  -2.65,   -3.4,  -2.03,   -3.1,  -1.35,      2,    4.2,  35700}, // 14
    {    60,   -2.7,   -3.3,  -2.06,   -2.7,   -1.4,    1.9,    4.4,  37000}, // 15
    {    70,   -2.8,   -3.2,   -2.1,   -2.5,   -1.5,    1.8,    4.6,  39700}, // 16
    {    80,   -2.9,   -3.1,  -2.14,   -2.4,   -1.6,    1.7,    4.8,  42300}, // 17
    {    90,  -2.95,     -3,  -2.17,   -2.3,  -1.65,    1.6,      5,  43800}, // 18
    {   100,     -3,     -3,   -2.2,   -2.2,   -1.7,   1.55,    5.2,  45200}, // 19
    {  11.3,     -2,   -3.5,     -2,   -3.5,     -2,      2,    1.6,  26000}, // 20
    {    15,     -2,   -3.5,     -2,   -3.5,     -2,      2,    1.9,  27500}, // 21
    {  18.8,     -2,   -3.5,     -2,   -3.5,     -2,      2,    2.2,  29000}, // 22
    {  22.5,     -2,   -3.5,     -2,   -3.5,     -2,      2,    2.6,  30500}, // 23
    {  27.8,     -2,   -3.5,     -2,   -3.5,     -2,      2,    2.9,  32000}, // 24
    {    30,     -2,   -3.5,     -2,   -3.5,     -2,      2,      3,  32500}, // 25
    {  33.8,     -2,   -3.5,     -2,   -3.5,     -2,      2,    3.3,  34000}, // 26
    {  37.5,     -2,   -3.5,     -2,   -3.5,     -2,      2,    3.5,  35000}, // 27
    {  41.3,     -2,   -3.5,     -2,   -3.5,     -2,      2,    3.8,  36000}, // 28
    {    45,     -2,   -3.5,     -2,   -3.5,     -2,      2,    4.1,  37000}, // 29
};

// The B grades 0 to 4.
constexpr double kCubeStrength[5]     = {15, 25, 35, 45, 55};          // beta_WN
constexpr double kBModulus[5]         = {26000, 30000, 34000, 37000, 39000};
constexpr double kBCylinderStrength[5] = {12, 20, 28, 33, 36};         // f_ck for the newer formulas

// Shear values of the ÖNORM grades 20 to 29.
constexpr double kOnormShear[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};

struct Rebar_Row {
    const char* name;
    double      f_yk, ratio, eps_uk, E_s, ductile;
};
constexpr Rebar_Row kRebars[13] = {
    {" BSt 220/340",  220, 1,    5,    210000, 0},
    {" BSt 420",      420, 1,    5,    210000, 0},
    {" BSt 500",      500, 1,    5,    210000, 0},
    {" B500A    ",    500, 1.05, 25,   200000, 0},
    {" B500B    ",    500, 1.08, 50,   200000, 1},
    {" GFK-Stab",     580, 1,    6.1,  60000,  0},  // glass-fibre-reinforced bar
    {" Gitterträger", 420, 1,    25,   200000, 0},  // lattice girder
    {" B550A    ",    550, 1.05, 25,   200000, 0},
    {" B550B    ",    550, 1.08, 50,   200000, 1},
    {" B600A    ",    600, 1.05, 25,   200000, 0},
    {" B600B    ",    600, 1.08, 50,   200000, 1},
    {" Ö-BSt 550",    550, 1,    20,   200000, 0},
    {" Ö-BSt 600",    600, 1,    20,   200000, 0},
};
// clang-format on

// |a - b| <= tol: a strength "within 0.001" of a table value includes the
// limit itself, which Reals_Equal (strictly below) does not.
bool Within(double a, double b, double tol) {
    return std::fabs(a - b) <= tol;
}

int Type_Of(int type) {
    return type < 0 ? 4 : type;
}

bool Is_B_Grade(int index) {
    return index >= 0 && index < 5;
}

bool Is_Table_Grade(int index) {
    return index >= kFirstRow && index < kFirstRow + kRowCount;
}

bool Is_Lightweight(double rho) {
    return rho < 2001.0;
}

double Lightweight_Factor(double rho) {
    return Concrete_Eta_1(rho);
}

// f_cm = f_ck + 8, f_ck itself below 12
double Mean_Of(double f_ck) {
    return f_ck < 12.0 ? f_ck : f_ck + 8.0;
}

// The table row of a grade: its own for 5 .. 29, searched by f_ck for a user grade
// (30 and above); null for the B grades, negative indexes and a search without hit.
const Concrete_Row* Row_Of(int index, double f_ck) {
    if (Is_Table_Grade(index)) return &kRows[index - kFirstRow];
    if (index < kConcreteUserGrade) return nullptr;
    const int r = Concrete_Grade_Row(f_ck);
    return r < 24 ? &kRows[r] : nullptr;
}

// High-strength factor: 1 for f_ck <= 50, else 1.1 - 0.002 f_ck
double High_Strength_Factor(double f_ck) {
    return f_ck <= 50.0 ? 1.0 : 1.1 - 0.002 * f_ck;
}

char g_name[32];

const char* Name_Into_Buffer(const char* name) {
    snprintf(g_name, sizeof g_name, "%s", name);
    return g_name;
}

} // namespace

const char* Concrete_Grade_Name(int index) {
    if (index >= 0 && index < 30) return Name_Into_Buffer(kConcreteNames[index]);
    return Name_Into_Buffer(index == kConcreteUserGrade ? "frei" : "");
}

const char* Lightweight_Concrete_Grade_Name(int index) {
    return index >= 0 && index < 13 ? kLightweightNames[index] : "";
}

double Concrete_Strength_Of_Grade(int newer, int index) {
    if (newer != 0) {
        if (Is_B_Grade(index)) return kBCylinderStrength[index];
        if (Is_Table_Grade(index)) return kRows[index - kFirstRow].f_ck;
        return 0.0;
    }
    return Is_B_Grade(index) ? kCubeStrength[index] : 0.0;
}

int Concrete_Grade_Row(double f_ck) {
    constexpr int kSearched = 24; // rows 5 to 28
    for (int r = 0; r < kSearched; ++r)
        if (Within(kRows[r].f_ck, f_ck, 0.001)) return r;
    for (int r = 0; r < kSearched; ++r)
        if (kRows[r].f_ck + 0.1 > f_ck) return r;
    return kSearched;
}

int B_Grade_Of_Strength(double beta) {
    for (int i = 0; i < 4; ++i)
        if (Within(kCubeStrength[i], beta, 0.001)) return i;
    if (beta < 15.1) return 0;
    if (beta < 25.1) return 1;
    if (beta < 35.1) return 2;
    if (beta < 45.1) return 3;
    return 4;
}

double Concrete_Mean_Strength(int type, double f_ck, double rho) {
    if (f_ck < 12.0) return f_ck;
    type = Type_Of(type);
    if (type == 0) return f_ck + 5.0;
    if (type == 4 && Is_Lightweight(rho) && f_ck < 20.0)
        return (f_ck - 12.0) * ((f_ck - 12.0) * 0.03125 + 0.125) + 5.0;
    return f_ck + 8.0;
}

double Concrete_Eta_1(double rho) {
    return 0.4 + 0.6 * rho / 2200.0;
}

double Concrete_Density_Factor(double rho) {
    return (rho / 2200.0) * (rho / 2200.0);
}

double Concrete_Initial_Modulus_Of_Mean(double f_cm) {
    return 9500.0 * std::cbrt(f_cm);
}

double Concrete_EN_Modulus_Of_Mean(double f_cm) {
    return 22000.0 * std::pow(f_cm / 10.0, 0.3);
}

double Concrete_Alpha_i(int type, double f_cm) {
    type = Type_Of(type);
    if (type == 1) {
        // alpha_i = 0.8 + f_cm / 440 <= 1.0   (DIN 1045-1 9.1.4)
        const double a = f_cm / 440.0;
        if (a < 0.0) return 0.8;
        if (f_cm > 88.0) return 1.0;
        return 0.8 + a;
    }
    if (type == 4) return 0.9523809523809523; // 1 / 1.05
    return 1.0;
}

double Concrete_Elastic_Modulus(int type, int index, double f_ck, double rho, double* e_c) {
    type = Type_Of(type);
    const double f_cm = Mean_Of(f_ck);
    const double c = Concrete_Density_Factor(rho);
    double       e_cm = 0.0;
    double       tangent;
    if (type == 0) {
        e_cm = Is_B_Grade(index) ? kBModulus[index] : 0.0;
        tangent = e_cm;
    } else if (type == 3) {
        if (Is_B_Grade(index))
            e_cm = kBModulus[index];
        else if (Is_Table_Grade(index))
            e_cm = kRows[index - kFirstRow].E_3;
        else
            e_cm = 22000.0 * std::pow(f_cm / 10.0, 0.3);
        tangent = e_cm;
    } else if (type == 1) {
        // E_c0m = 9500 (f_cm)^(1/3), E_cm = alpha_i E_c0m   (DIN 1045-1 9.1.3)
        tangent = c * Concrete_Initial_Modulus_Of_Mean(f_cm);
        e_cm = Concrete_Alpha_i(1, f_cm) * tangent;
    } else if (type == 4) {
        // E_cm = 22000 (f_cm / 10)^0.3, E_c = 1.05 E_cm   (EN 1992-1-1 Table 3.1, 3.1.5)
        e_cm = c * Concrete_EN_Modulus_Of_Mean(f_cm);
        tangent = 1.05 * e_cm;
    } else {
        e_cm = 9500.0 * c * std::cbrt(f_cm);
        tangent = e_cm;
    }
    if (e_c) *e_c = tangent;
    return e_cm;
}

double Concrete_Tangent_Modulus(int type, int index, double f_ck, double rho) {
    type = Type_Of(type);
    const double f_cm = Mean_Of(f_ck);
    const double c = Concrete_Density_Factor(rho);
    if (type == 0) return Is_B_Grade(index) ? kBModulus[index] : 0.0;
    if (type == 3) {
        if (Is_B_Grade(index)) return kBModulus[index];
        if (Is_Table_Grade(index)) return kRows[index - kFirstRow].E_3;
        return 22000.0 * std::pow(f_cm / 10.0, 0.3);
    }
    if (type == 4) return 23100.0 * c * std::pow(f_cm / 10.0, 0.3);
    return 9500.0 * c * std::cbrt(f_cm);
}

double Concrete_Tensile_Strength(int type, int index, double f_ck, double rho, double f) {
    type = Type_Of(type);
    double f_ctm;
    if ((type == 0 || type == 3) && Is_B_Grade(index)) {
        // 0.25 beta_WN^(2/3)
        f_ctm = 0.25 * std::cbrt(kCubeStrength[index] * kCubeStrength[index]);
    } else if (type == 0) {
        f_ctm = f;
    } else if (type == 3 && Is_Table_Grade(index)) {
        f_ctm = kRows[index - kFirstRow].f_ctm_3;
    } else if (f_ck < 54.9) {
        // f_ctm = 0.30 f_ck^(2/3)   (EN 1992-1-1 Table 3.1)
        f_ctm = 0.30 * std::cbrt(f_ck * f_ck);
    } else {
        // f_ctm = 2.12 ln(1 + f_cm / 10)
        f_ctm = 2.12 * std::log(1.0 + (f_ck + 8.0) / 10.0);
    }
    if (Is_Lightweight(rho)) f_ctm *= Lightweight_Factor(rho);
    return f_ctm;
}

double Concrete_Tensile_Strength_1575(int type, int index, double f_ck, double rho, double f) {
    return 1.575 * Concrete_Tensile_Strength(type, index, f_ck, rho, f);
}

double Concrete_Strains_C2(int type, int index, double f_ck, double rho, double* eps_cu) {
    type = Type_Of(type);
    double eps_c2 = -2.0, eps_cu2 = -3.5;
    if (type == 4) {
        if (f_ck > 50.0) {
            // eps_c2 = 2.0 + 0.085 (f_ck - 50)^0.53 <= 2.6
            const double power = std::pow(f_ck - 50.0, 0.53);
            eps_c2 = power > 7.058823529411765 ? -2.6 : -(2.0 + 0.085 * power);
            // eps_cu2 = 2.6 + 35 ((90 - f_ck) / 100)^4
            eps_cu2 = -(2.6 + 35.0 * std::pow((90.0 - f_ck) / 100.0, 4.0));
        }
        if (Is_Lightweight(rho)) eps_cu2 *= Lightweight_Factor(rho);
        if (std::fabs(eps_cu2) < std::fabs(eps_c2)) eps_cu2 = -std::fabs(eps_c2);
    } else if (type != 0) {
        if (const Concrete_Row* row = Is_B_Grade(index) ? nullptr : Row_Of(index, f_ck)) {
            eps_c2 = row->eps_c2;
            eps_cu2 = row->eps_cu2;
        }
        if (Is_Lightweight(rho)) eps_cu2 = std::max(eps_cu2, -3.5 * Lightweight_Factor(rho));
    }
    if (eps_cu) *eps_cu = eps_cu2;
    return eps_c2;
}

double Concrete_Strains_C3(int type, int index, double f_ck, double rho, double* eps_cu) {
    type = Type_Of(type);
    double eps_c3 = -1.35, eps_cu3 = -3.5;
    if (type == 4) {
        // eps_c3 = 1.75 + 0.55 (f_ck - 50) / 40, at most 2.4
        if (f_ck <= 50.0)
            eps_c3 = -1.75;
        else if (f_ck >= 97.27272727272725)
            eps_c3 = -2.4;
        else
            eps_c3 = -(1.75 + 0.01375 * (f_ck - 50.0));
        eps_cu3 = f_ck <= 50.0 ? -3.5 : -2.6;
        if (Is_Lightweight(rho)) eps_cu3 *= Lightweight_Factor(rho);
        if (std::fabs(eps_cu3) < std::fabs(eps_c3)) eps_cu3 = -std::fabs(eps_c3);
    } else if (type != 0) {
        if (!Is_B_Grade(index)) {
            const Concrete_Row* row = Row_Of(index, f_ck);
            eps_c3 = row ? row->eps_c3 : -2.0;
            eps_cu3 = row ? row->eps_cu2 : -3.5;
        }
        if (Is_Lightweight(rho)) eps_cu3 = std::max(eps_cu3, -3.5 * Lightweight_Factor(rho));
    }
    if (eps_cu) *eps_cu = eps_cu3;
    return eps_c3;
}

double Concrete_Strains_C1(int type, int index, double f_ck, double rho, double* eps_cu) {
    type = Type_Of(type);
    double eps_c1 = -2.0, eps_cu1 = -3.5;
    if (type != 0 && Is_Lightweight(rho)) {
        // eps_lc1 = f_lcm / E_lcm, as the ultimate strain as well
        const double f_cm = Concrete_Mean_Strength(type, f_ck, rho);
        const double e_cm = Concrete_Elastic_Modulus(type, index, f_ck, rho, nullptr);
        if (e_cm > 0.0) eps_c1 = eps_cu1 = -1000.0 * f_cm / e_cm;
    } else if (type == 4) {
        // eps_c1 = 0.7 f_cm^0.31 <= 2.8; eps_cu1 = 2.8 + 27 ((98 - f_cm) / 100)^4 above C50/60
        const double f_cm = Mean_Of(f_ck);
        eps_c1 = -std::min(0.7 * std::pow(f_cm, 0.31), 2.8);
        eps_cu1 = f_ck <= 50.0 ? -3.5 : -(2.8 + 27.0 * std::pow((98.0 - f_cm) / 100.0, 4.0));
    } else if (type != 0 && !Is_B_Grade(index)) {
        if (const Concrete_Row* row = Row_Of(index, f_ck)) {
            eps_c1 = row->eps_c1;
            eps_cu1 = row->eps_cu1;
        }
    }
    if (eps_cu) *eps_cu = eps_cu1;
    return eps_c1;
}

double Concrete_Exponent_N(int type, int index, double f_ck) {
    type = Type_Of(type);
    if (type == 0) return 2.0;
    if (type == 4) {
        // n = 1.4 + 23.4 ((90 - f_ck) / 100)^4 above C50/60
        return f_ck <= 50.0 ? 2.0 : 1.4 + 23.4 * std::pow((90.0 - f_ck) / 100.0, 4.0);
    }
    if (Is_B_Grade(index)) return 2.0;
    const Concrete_Row* row = Row_Of(index, f_ck);
    return row ? row->n : 2.0;
}

double Concrete_Plasticity_Number(int type, double f_cm, double e, double eps_c1) {
    type = Type_Of(type);
    double f = 1.0, e_mod = e;
    if (type == 4) {
        f = 1.05;
        e_mod = 1.05 * e;
    } else if (type == 1) {
        const double a = f_cm / 440.0;
        if (a < 0.0) {
            f = 1.25;
            e_mod = 1.25 * e;
        } else if (f_cm <= 88.0) {
            f = 1.0 / (0.8 + a);
            e_mod = e / (0.8 + a);
        }
    }
    if (f_cm <= 0.0) return f;
    // k = E_c1 |eps_c1| / f_cm, at least f
    const double k = -eps_c1 * e_mod / f_cm * 0.001;
    return std::max(k, f);
}

void Concrete_Partial_Factors(int type, double f_ck, int situation, double* gamma_c,
                              double* gamma_s, const Concrete_Annex_Factors* annex) {
    if (!gamma_c || !gamma_s) return;
    type = Type_Of(type);
    if (type == 0) {
        *gamma_c = *gamma_s = 1.0;
        return;
    }
    if (type == 4 || type == 21) {
        switch (situation) {
        case 0:
            *gamma_c = annex ? annex->gamma_c[0] : 1.5;
            *gamma_s = annex ? annex->gamma_s[0] : 1.15;
            break;
        case 1:
            *gamma_c = annex ? annex->gamma_c[3] : 1.2;
            *gamma_s = annex ? annex->gamma_s[3] : 1.0;
            break;
        case 2: break;
        default:
            *gamma_c = annex ? annex->gamma_c_further : 1.0;
            *gamma_s = annex ? annex->gamma_s_further : 1.0;
            break;
        }
        return;
    }
    if (f_ck > 549.5) {
        *gamma_c = *gamma_s = 1.0;
        return;
    }
    // gamma_c / (1.1 - f_ck / 500) for high-strength concrete   (DIN 1045-1 5.3.3)
    const double b = High_Strength_Factor(f_ck);
    switch (situation) {
    case 0:
        *gamma_c = 1.5 / b;
        *gamma_s = 1.15;
        break;
    case 1:
        *gamma_c = 1.3 / b;
        *gamma_s = 1.0;
        break;
    case 2: *gamma_c /= b; break;
    default: *gamma_c = *gamma_s = 1.0; break;
    }
}

double Concrete_Nonlinear_Factor(int kind, double f_ck, double gamma) {
    if (f_ck > 549.5) return gamma;
    const double b = High_Strength_Factor(f_ck);
    switch (kind) {
    case 0: return 1.8 / b;
    case 1: return 1.55 / b;
    case 2: return 1.2 * gamma;
    default: return 1.0;
    }
}

double Concrete_Shear_Value(int index, double f_ck) {
    if (index >= 20 && index < 30) return kOnormShear[index - 20];
    return 0.09 * std::cbrt(f_ck);
}

double Concrete_Limit_Ratio(const Concrete_Limit_Set* set, double value) {
    if (!set || set->code == 0 || set->n_concrete < 1) return value;
    double limit;
    if (set->f_ck >= 54.9)
        limit = set->en_second ? 0.23 : 0.35;
    else if (set->en_second)
        limit = set->lightweight ? 0.23 : 0.30;
    else
        limit = set->lightweight ? 0.35 : 0.45;
    return value < 0.001 || value > limit ? limit : value;
}

const char* Rebar_Grade_Name(int index, int bending) {
    if (index >= 0 && index < kRebarUserGrade) return Name_Into_Buffer(kRebars[index].name);
    if (index == kRebarUserGrade) return Name_Into_Buffer(bending ? "Biegebemessung" : "frei");
    return Name_Into_Buffer("");
}

double Rebar_Yield_Strength(int index) {
    return index >= 0 && index < kRebarUserGrade ? kRebars[index].f_yk : 0.0;
}

double Rebar_Tensile_Strength(int index, double f_yk, double* eps_uk) {
    if (index >= 3 && index < kRebarUserGrade) {
        if (eps_uk) *eps_uk = kRebars[index].eps_uk;
        return f_yk * kRebars[index].ratio;
    }
    if (index >= 0 && index < 3 && eps_uk) *eps_uk = 5.0;
    return f_yk;
}

double Rebar_Modulus(int index) {
    if (index >= 3 && index < kRebarUserGrade) return kRebars[index].E_s;
    return index >= 0 && index < 3 ? 210000.0 : 0.0;
}

double Rebar_Is_Ductile(int index) {
    return index >= 3 && index < kRebarUserGrade ? kRebars[index].ductile : 0.0;
}

double Exponential_Saturation_40000(double x) {
    return 40000.0 * (1.0 - std::exp(x * -0.37037037037037035));
}

double Code_Factor_2_5_3(int a, int b) {
    if (a == 0) return 2.6749687014126984;
    return b ? 2.5 : 3.0;
}

double Offset_Value_24(int a, int b, double x) {
    const double v = b ? x * 0.01 : 24.0;
    return a ? v : v + 1.0;
}

namespace {
Concrete_Annex_Source g_annex_source = nullptr;
} // namespace

void Concrete_Set_Annex_Source(Concrete_Annex_Source source) {
    g_annex_source = source;
}

int Concrete_Annex_Factors_Fill(Concrete_Annex_Factors* out) {
    if (!out || !g_annex_source) return 0;
    return g_annex_source(out) ? 1 : 0;
}
