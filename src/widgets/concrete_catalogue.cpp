#include "widgets/concrete_catalogue.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/concrete_grades.h"
#include "base/numeric.h"
#include "base/tools.h"
#include "meshtools/datafile.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"

namespace {

// clang-format off
constexpr Din1045_Concrete kDinConcrete[5] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400,  700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800,  900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

constexpr Din1045_Steel kDinSteel[3] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S",   420000, 0.005, 1.3,  210000000},
    {"BSt 500 S",   500000, 0.005, 1.4,  210000000},
};
// Tensile strengths of the old steels in the newer record.
constexpr double kDinSteelTensile[3] = {340000, 420000, 500000};

struct Concrete_Row {
    double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};
constexpr Concrete_Row kRows[15] = {
    { 12000, -0.0018,  -0.0035, -0.002,   -0.0035, 2.0},
    { 16000, -0.0019,  -0.0035, -0.002,   -0.0035, 2.0},
    { 20000, -0.0021,  -0.0035, -0.002,   -0.0035, 2.0},
    { 25000, -0.0022,  -0.0035, -0.002,   -0.0035, 2.0},
    { 30000, -0.0023,  -0.0035, -0.002,   -0.0035, 2.0},
    { 35000, -0.0024,  -0.0035, -0.002,   -0.0035, 2.0},
    { 40000, -0.0025,  -0.0035, -0.002,   -0.0035, 2.0},
    { 45000, -0.00255, -0.0035, -0.002,   -0.0035, 2.0},
    { 50000, -0.0026,  -0.0035, -0.002,   -0.0035, 2.0},
    { 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    { 60000, -0.0027,  -0.0033, -0.00206, -0.0027, 1.9},
    { 70000, -0.0028,  -0.0032, -0.0021,  -0.0025, 1.8},
    { 80000, -0.0029,  -0.0031, -0.00214, -0.0024, 1.7},
    { 90000, -0.00295, -0.003,  -0.00217, -0.0023, 1.6},
    {100000, -0.003,   -0.003,  -0.0022,  -0.0022, 1.55},
};
constexpr char kNormalNames[15][9] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37",
                                      "C35/45", "C40/50", "C45/55", "C50/60", "C55/67",
                                      "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
constexpr char kLightNames[11][9] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                     "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                     "LC50/55", "LC55/60", "LC60/66"};
// clang-format on
constexpr int kLastRow = 14;
constexpr int kLastLightRow = 10;

// BSt 500 (B) keeps f_tk = 1.05 f_yk and eps_uk 0.025 like (A): these are the
// design values of DIN 1045-1 (f_tk,cal, eps_su), as the material set derives
// them for B500B as well.
struct Rebar_Row {
    const char* name;
    const char* en_name;
    double      f_yk, eps_uk, E_s;
};
constexpr Rebar_Row kRebar[2] = {
    {"BSt 500 (A)", "B500A", 500000, 0.025, 200000000},
    {"BSt 500 (B)", "B500B", 500000, 0.025, 200000000},
};

constexpr const char kOldGradeFormat[] = "%s (nicht mehr genormt!)";
constexpr double     kConcreteVersion = 1.2;
constexpr double     kRebarVersion = 1.0;
constexpr double     kNormalDensity = 2200.0;

Concrete_Safety_Factors g_factors;

// f_cm = f_ck + 8 N/mm², here for every strength, in N/mm²
double Mean_N(double f_ck) {
    return f_ck / 1000.0 + 8.0;
}

// E_cm of DIN 1045-1 in kN/m² from f_cm in N/mm²
double Din_Modulus_Of_Mean(double f_cm) {
    return 1000.0 * Concrete_Alpha_i(1, f_cm) * Concrete_Initial_Modulus_Of_Mean(f_cm);
}

int Fill_Concrete(Concrete_Params* r, int index, int lightweight, double density, bool en) {
    if (!r || index < 0 || index > (lightweight ? kLastLightRow : kLastRow)) return 1;
    const Concrete_Row& row = kRows[index];
    r->lightweight = lightweight;
    r->density = lightweight ? density : kNormalDensity;
    Bounded_Copy(r->name, lightweight ? kLightNames[index] : kNormalNames[index],
                 kConcreteNameSize);
    r->alpha = lightweight ? 0.80 : 0.85;
    r->f_ck = row.f_ck;
    r->eps_c2 = row.eps_c2;
    r->eps_c2u = row.eps_c2u;
    r->n = row.n;
    r->E_automatic = 1;
    if (!lightweight) {
        r->eps_c1 = row.eps_c1;
        r->eps_c1u = row.eps_c1u;
    }
    const double f_cm = Mean_N(row.f_ck);
    r->E_cm = en ? 1000.0 * Concrete_EN_Modulus_Of_Mean(f_cm) : Din_Modulus_Of_Mean(f_cm);
    if (lightweight) {
        // eps_c1 = eps_c1u = -1.2 f_cm / E_c0m
        r->eps_c1 = r->eps_c1u =
            Negative_Quotient(1.2, f_cm, Concrete_Initial_Modulus_Of_Mean(f_cm));
        r->E_cm *= Concrete_Density_Factor(r->density);
    }
    return 0;
}

// The default modulus of a record read without one.
double Default_Modulus(const Concrete_Params& r) {
    double e = Din_Modulus_Of_Mean(Mean_N(r.f_ck));
    if (r.lightweight) e *= Concrete_Density_Factor(r.density);
    return e;
}

bool Starts_With_Digit(const char* s) {
    return s[0] >= '0' && s[0] <= '9';
}

// Reads the name, taking a leading structure version first; pushes version 0
// for a record written without one. 0; 1 on a failure (nothing pushed then).
int Read_Head(char* name, double program_version) {
    const long at = Datafile_Tell();
    if (Datafile_Read_Field(name, 't', 0.0, 0.0, kConcreteNameSize)) return 1;
    if (Starts_With_Digit(name)) {
        if (Datafile_Seek(at)) return 1;
        const int v = Datafile_Read_Structure_Version(program_version);
        if (v != 0) {
            if (v == 2) Datafile_End_Structure();
            return 1;
        }
        if (Datafile_Read_Field(name, 't', 0.0, 0.0, kConcreteNameSize)) {
            Datafile_End_Structure();
            return 1;
        }
        return 0;
    }
    return Datafile_Push_Version(0.0);
}

double Situation_Factor(const double* values, int count, int index) {
    if (index < 0 || index >= count) return -1.0;
    return values[index];
}

} // namespace

// ---- DIN 1045 (7.88) ----

int Din1045_Concrete_Init(Din1045_Concrete* r, int index) {
    if (!r || index < 0) return 1;
    *r = kDinConcrete[index > 4 ? 4 : index];
    return 0;
}

int Din1045_Concrete_Free(Din1045_Concrete* r) {
    std::printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)",
                "B25");
    std::fflush(stdout);
    if (r) *r = kDinConcrete[1];
    return 1;
}

int Din1045_Concrete_Stub() {
    return 1;
}

int Din1045_Steel_Init(Din1045_Steel* r, int index) {
    if (!r || index < 0) return 1;
    *r = kDinSteel[index > 2 ? 2 : index];
    return 0;
}

int Din1045_Steel_Free(Din1045_Steel* r) {
    std::printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)",
                "BSt 500 S");
    std::fflush(stdout);
    if (r) *r = kDinSteel[2];
    return 1;
}

int Din1045_Steel_Stub() {
    return 1;
}

// ---- The newer records ----

int Concrete_Params_Init(Concrete_Params* r, int index, int lightweight, double density) {
    return Fill_Concrete(r, index, lightweight, density, false);
}

int Concrete_Params_Init_EN(Concrete_Params* r, int index, int lightweight, double density) {
    return Fill_Concrete(r, index, lightweight, density, true);
}

int Concrete_Params_From_Old_Grade(Concrete_Params* r, int index) {
    if (!r || index < 0 || index > 4) return 1;
    const Din1045_Concrete& b = kDinConcrete[index];
    std::snprintf(r->name, sizeof r->name, kOldGradeFormat, b.name);
    r->f_ck = 0.78125 * b.beta_WN;
    r->alpha = 0.85;
    Concrete_Peak_Strains(&r->eps_c1, &r->eps_c1u, r->f_ck);
    r->eps_c2 = -0.002;
    r->eps_c2u = -0.0035;
    r->n = 2.0;
    r->lightweight = 0;
    r->density = kNormalDensity;
    r->E_automatic = 1;
    r->E_cm = b.E_b;
    return 0;
}

void Concrete_Params_Copy(Concrete_Params* dst, const Concrete_Params* src) {
    if (!dst || !src || dst == src) return;
    char name[kConcreteNameSize];
    Bounded_Copy(name, src->name, kConcreteNameSize);
    *dst = *src;
    std::memcpy(dst->name, name, kConcreteNameSize);
}

int Concrete_Peak_Strains(double* eps_c1, double* eps_c1u, double f_ck) {
    if (!eps_c1 || !eps_c1u || std::isnan(f_ck)) return 1;
    if (f_ck <= kRows[0].f_ck) {
        *eps_c1 = kRows[0].eps_c1;
        *eps_c1u = kRows[0].eps_c1u;
        return 0;
    }
    if (f_ck > kRows[kLastRow].f_ck) {
        *eps_c1 = kRows[kLastRow].eps_c1;
        *eps_c1u = kRows[kLastRow].eps_c1u;
        return 0;
    }
    int k = 1;
    while (kRows[k].f_ck < f_ck) ++k;
    const Concrete_Row& a = kRows[k - 1];
    const Concrete_Row& b = kRows[k];
    const double        t = (f_ck - a.f_ck) / (b.f_ck - a.f_ck);
    *eps_c1 = a.eps_c1 + t * (b.eps_c1 - a.eps_c1);
    *eps_c1u = a.eps_c1u + t * (b.eps_c1u - a.eps_c1u);
    return 0;
}

int Concrete_Params_Write(const Concrete_Params* r) {
    if (!r) return 1;
    const double reserved = 0.0;
    if (Datafile_Write_Structure_Version(kConcreteVersion)) return 1;
    if (Datafile_Write_Field(r->name, 't') || Datafile_Write_Field(&r->f_ck, 'd') ||
        Datafile_Write_Field(&r->alpha, 'd') || Datafile_Write_Field(&r->eps_c2, 'd') ||
        Datafile_Write_Field(&r->eps_c2u, 'd') || Datafile_Write_Field(&r->n, 'd') ||
        Datafile_Write_Field(&r->lightweight, 'i') || Datafile_Write_Field(&r->density, 'd') ||
        Datafile_Write_Field(&reserved, 'd') || Datafile_Write_Field(&r->E_automatic, 'i') ||
        Datafile_Write_Field(&r->E_cm, 'd'))
        return 1;
    return Datafile_Write_Newline();
}

namespace {

bool Within(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

// A concrete record whose values can be meant (kN/m²): a strength above 0 up
// to 200 N/mm² (the catalogue ends at 100), alpha above 0 up to 1, the
// strains of the parabola-rectangle law compressive (below 0, down to -10 %)
// with the ultimate one at least the peak one, an exponent above 0 up to
// 10, a density of 500 to 3000 kg/m³, a modulus above 0 up to 100 000 N/mm².
bool Concrete_Sound(const Concrete_Params& c) {
    return Within(c.f_ck, 1e-9, 200000.0) && Within(c.alpha, 1e-9, 1.0) &&
           Within(c.eps_c2, -0.1, -1e-9) && Within(c.eps_c2u, -0.1, c.eps_c2) &&
           Within(c.n, 1e-9, 10.0) && Within(c.density, 500.0, 3000.0) && Within(c.E_cm, 1e-9, 1e8);
}

// A reinforcing steel whose values can be meant (kN/m²): a yield strength
// above 0 up to 2000 N/mm², a tensile strength of at least the yield
// strength up to 2500 N/mm², a strain at maximum load above 0 up to 1, a
// modulus above 0 up to 1 000 000 N/mm².
bool Rebar_Sound(const Rebar_Steel_Params& s) {
    return Within(s.f_yk, 1e-9, 2e6) && Within(s.f_tk, s.f_yk, 2.5e6) &&
           Within(s.eps_uk, 1e-9, 1.0) && Within(s.E_s, 1e-9, 1e9);
}

} // namespace

int Concrete_Params_Read(Concrete_Params* r) {
    if (!r) return 1;
    Concrete_Params c = *r;
    if (Read_Head(c.name, kConcreteVersion)) return 1;
    const double v = Datafile_Current_Version();
    double       reserved = 0.0;
    const bool   failed =
        Datafile_Read_Field(&c.f_ck, 'd', v, 0, 0) || Datafile_Read_Field(&c.alpha, 'd', v, 0, 0) ||
        Datafile_Read_Field(&c.eps_c2, 'd', v, 0, 0) ||
        Datafile_Read_Field(&c.eps_c2u, 'd', v, 0, 0) || Datafile_Read_Field(&c.n, 'd', v, 0, 0) ||
        Datafile_Read_Field(&c.lightweight, 'i', v, 0, 0) ||
        Datafile_Read_Field(&c.density, 'd', v, 0, 0) ||
        Datafile_Read_Field(&reserved, 'd', v, 0, 0) ||
        Datafile_Read_Field(&c.E_automatic, 'i', 1.2, 1.0, 0);
    if (failed) {
        Datafile_End_Structure();
        return 1;
    }
    if (!c.lightweight) c.density = kNormalDensity;
    if (Datafile_Read_Field(&c.E_cm, 'd', 1.1, Default_Modulus(c), 0)) {
        Datafile_End_Structure();
        return 1;
    }
    Datafile_End_Structure();
    if (!Concrete_Sound(c)) return 1;
    *r = c;
    return 0;
}

int Rebar_Steel_Init(Rebar_Steel_Params* r, int index) {
    if (!r || index < 0 || index > 1) return 1;
    const Rebar_Row& row = kRebar[index];
    Bounded_Copy(r->name, row.name, kConcreteNameSize);
    r->f_yk = row.f_yk;
    r->f_tk = row.f_yk * 1.05;
    r->eps_uk = row.eps_uk;
    r->E_s = row.E_s;
    return 0;
}

int Rebar_Steel_Init_EN(Rebar_Steel_Params* r, int index) {
    if (Rebar_Steel_Init(r, index)) return 1;
    Bounded_Copy(r->name, kRebar[index].en_name, kConcreteNameSize);
    return 0;
}

int Rebar_Steel_From_Old_Grade(Rebar_Steel_Params* r, int index) {
    if (!r || index < 0 || index > 2) return 1;
    std::snprintf(r->name, sizeof r->name, kOldGradeFormat, kDinSteel[index].name);
    r->f_yk = kDinSteel[index].beta_S;
    r->f_tk = kDinSteelTensile[index];
    r->eps_uk = 0.005;
    r->E_s = 210000000;
    return 0;
}

int Rebar_Steel_Write(const Rebar_Steel_Params* r) {
    if (!r) return 1;
    const double reserved = 0.0;
    if (Datafile_Write_Structure_Version(kRebarVersion)) return 1;
    if (Datafile_Write_Field(r->name, 't') || Datafile_Write_Field(&r->f_yk, 'd') ||
        Datafile_Write_Field(&r->f_tk, 'd') || Datafile_Write_Field(&r->eps_uk, 'd') ||
        Datafile_Write_Field(&r->E_s, 'd') || Datafile_Write_Field(&reserved, 'd'))
        return 1;
    return Datafile_Write_Newline();
}

int Rebar_Steel_Read(Rebar_Steel_Params* r) {
    if (!r) return 1;
    Rebar_Steel_Params s = *r;
    if (Read_Head(s.name, kRebarVersion)) return 1;
    const double v = Datafile_Current_Version();
    double       reserved = 0.0;
    const bool   failed =
        Datafile_Read_Field(&s.f_yk, 'd', v, 0, 0) || Datafile_Read_Field(&s.f_tk, 'd', v, 0, 0) ||
        Datafile_Read_Field(&s.eps_uk, 'd', v, 0, 0) || Datafile_Read_Field(&s.E_s, 'd', v, 0, 0) ||
        Datafile_Read_Field(&reserved, 'd', v, 0, 0);
    Datafile_End_Structure();
    if (failed || !Rebar_Sound(s)) return 1;
    *r = s;
    return 0;
}

// ---- Formulas ----

double Negative_Quotient(double a, double b, double c) {
    if (c > -0.00001 && c < 0.00001) return 0.0;
    return -(a * b) / c;
}

double Lightweight_Eta1(double density) {
    return Concrete_Eta_1(density);
}

namespace {
// f_ctm in N/mm², rounded to 0.1
double Tensile_Mean_N(double f_ck) {
    const double f = f_ck / 1000.0;
    const double f_ctm = Round_Decimals(f_ck, 0) >= 55000.0
                             ? 2.12 * std::log(1.0 + Mean_N(f_ck) / 10.0)
                             : 0.3 * std::cbrt(f * f);
    return Round_Decimals(f_ctm, 1);
}
} // namespace

double Concrete_Tensile_Mean(double f_ck, double density) {
    return Lightweight_Eta1(density) * 1000.0 * Tensile_Mean_N(f_ck);
}

double Concrete_Tensile_Fractile(double f_ck, double density) {
    return Lightweight_Eta1(density) * 700.0 * Tensile_Mean_N(f_ck);
}

double Concrete_Strength_Development(double age, int cement_class) {
    const double s = cement_class == 1   ? 0.38
                     : cement_class == 2 ? 0.25
                     : cement_class == 3 ? 0.20
                                         : 0.21;
    if (age <= 1.0) return 1.0;
    return std::exp(s * (1.0 - std::sqrt(28.0 / age)));
}

double Concrete_Modulus_Initial(double f_ck) {
    return 1000.0 * Concrete_Initial_Modulus_Of_Mean(Mean_N(f_ck));
}

double Concrete_Modulus_DIN(double f_ck) {
    return Din_Modulus_Of_Mean(Mean_N(f_ck));
}

double Concrete_Modulus_EN(double f_ck) {
    return 1000.0 * Concrete_EN_Modulus_Of_Mean(Mean_N(f_ck));
}

double Concrete_Gamma_C_DIN(double f_ck, int situation) {
    const double base = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    const double d = 1.1 - 0.000002 * f_ck;
    if (!(d > 0.0)) return -1.0;
    const double k = 1.0 / d;
    return base * (k > 1.0 ? k : 1.0);
}

double Rebar_Gamma_S(int situation) {
    return situation == 1 ? 1.0 : 1.15;
}

// ---- Partial factors of the active annex set ----

void Concrete_Safety_Factors_Refresh() {
    const NAD_EC2_Part*      a = NAD_Get_EC2();
    Concrete_Safety_Factors& f = g_factors;
    f.code_type = a->variant;
    // The annex orders persistent/transient, fatigue, seismic, accidental.
    constexpr int kTo[4] = {0, 3, 2, 1};
    for (int i = 0; i < 4; ++i) {
        f.gamma_c[kTo[i]] = a->gamma_c[i];
        f.factor[kTo[i]] = a->gamma_s[i];
    }
    f.gamma_c[4] = a->gamma_c[3];
    f.factor[4] = a->gamma_s[3];
    f.factor[5] = a->gamma_c_sls;
    f.factor[6] = a->gamma_s_sls;
    f.factor[7] = a->alpha_cc;
    f.factor[8] = a->alpha_lct;
}

double Concrete_Gamma_C(int situation) {
    return Situation_Factor(g_factors.gamma_c, 5, situation);
}

double Concrete_Factor(int index) {
    return Situation_Factor(g_factors.factor, 9, index);
}

const Concrete_Safety_Factors* Concrete_Safety_Factors_Get() {
    Concrete_Safety_Factors_Refresh();
    return &g_factors;
}

int Concrete_Code_Type() {
    Concrete_Safety_Factors_Refresh();
    return g_factors.code_type;
}

double Concrete_Design_Strength(double f_ck, int situation) {
    Concrete_Safety_Factors_Refresh();
    const double g = Concrete_Gamma_C(situation);
    if (!(g > 0.0)) return -1.0;
    return f_ck * g_factors.factor[7] / g;
}

void Concrete_Safety_Factors_Reset() {
    g_factors = Concrete_Safety_Factors{};
}
