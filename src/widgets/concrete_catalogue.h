// The built-in concrete and reinforcing-steel grades of reinforced-concrete
// design and the records filled from them: DIN 1045 (7.88) (B15 .. B55,
// BSt 220/340 .. BSt 500 S), the newer grades C12/15 .. C100/115 and
// LC12/13 .. LC60/66 with their stress-strain values (DIN 1045-1, a second
// initialiser with the modulus of EN 1992-1-1), BSt 500 (A) and (B); their
// formulas; their stored form in versioned data files; and a copy of the
// concrete partial factors of the active national-annex set.
//
// Units: strengths, stresses and moduli in kN/m² (25 N/mm² is 25000), strains
// as signed fractions (compression negative), densities in kg/m³, ages in days.
//
// The moduli, alpha_i, (rho/2200)² and eta_1 are the grade library's formulas
// (base/concrete_grades.h) in these units. The catalogue keeps its own where
// its values differ from the library's on purpose: f_ctm rounded to 0.1 N/mm²
// with its branch at f_ck 55 N/mm², f_cm = f_ck + 8 also below 12 N/mm², and
// the design situations of Concrete_Gamma_C_DIN.
#pragma once

inline constexpr int kConcreteNameSize = 50; // name bytes of the newer records
inline constexpr int kDinNameSize = 24;      // name bytes of the DIN 1045 (7.88) records

struct Din1045_Concrete {
    char   name[kDinNameSize];
    double beta_WN;        // nominal strength
    double beta_R;         // computing strength
    double tau_011;        // shear stress limit (slabs)
    double tau_012;        // shear stress limit (beams)
    double tau_02;         // shear stress limit tau_02
    double tau_1_good;     // allowable bond stress, good bond conditions
    double tau_1_moderate; // allowable bond stress, moderate bond conditions
    double E_b;            // modulus of elasticity
};

struct Din1045_Steel {
    char   name[kDinNameSize];
    double beta_S; // yield strength
    double eps_s;  // strain limit
    double k_s;    // steel factor, carried for the callers
    double E_s;
};

struct Concrete_Params {
    char   name[kConcreteNameSize];
    double f_ck;
    double alpha;   // reduction of the compressive strength: 0.85, lightweight 0.80
    double eps_c1;  // strain at peak stress of the nonlinear law
    double eps_c1u; // ultimate strain of the nonlinear law
    double eps_c2;  // strain at peak stress of the parabola-rectangle law
    double eps_c2u; // ultimate strain of the parabola-rectangle law
    double n;       // exponent of the parabola
    int    lightweight;
    double density;     // 2200 for normal-weight concrete
    int    E_automatic; // 1: the modulus follows from f_ck
    double E_cm;
};

struct Rebar_Steel_Params {
    char   name[kConcreteNameSize];
    double f_yk;
    double f_tk;   // tensile strength
    double eps_uk; // strain at maximum load
    double E_s;
};

// The concrete factors of the active annex set, as last refreshed.
struct Concrete_Safety_Factors {
    int code_type; // the annex record's set variant
    double
        gamma_c[5]; // 0 persistent/transient, 1 accidental, 2 earthquake, 3 fatigue, 4 accidental
    double factor
        [9]; // 0..4 gamma_s by situation, 5 gamma_c SLS, 6 gamma_s SLS, 7 alpha_cc, 8 alpha_lct
};

// ---- DIN 1045 (7.88) ----

// Fills the record from row index (above 4 taken as 4): 0, or 1 for a
// negative index (record unchanged).
int Din1045_Concrete_Init(Din1045_Concrete* r, int index);
// No free definition under DIN 1045 (7.88): says so on standard output and
// fills the record with B25. Returns 1.
int Din1045_Concrete_Free(Din1045_Concrete* r);
int Din1045_Concrete_Stub();
// Fills the record from row index (above 2 taken as 2): 0, or 1 for a
// negative index (record unchanged).
int Din1045_Steel_Init(Din1045_Steel* r, int index);
// As Din1045_Concrete_Free, with BSt 500 S.
int Din1045_Steel_Free(Din1045_Steel* r);
int Din1045_Steel_Stub();

// ---- The newer records ----

// Fills the record with grade index 0 .. 14 (lightweight 0 .. 10), modulus
// after DIN 1045-1: 0; 1 for another index, the record then unchanged.
int Concrete_Params_Init(Concrete_Params* r, int index, int lightweight, double density);
// The same with the modulus after EN 1992-1-1.
int Concrete_Params_Init_EN(Concrete_Params* r, int index, int lightweight, double density);
// Fills the record from the DIN 1045 (7.88) grade index 0 .. 4: 0; 1 for
// another index (record unchanged).
int  Concrete_Params_From_Old_Grade(Concrete_Params* r, int index);
void Concrete_Params_Copy(Concrete_Params* dst, const Concrete_Params* src);
// Peak and ultimate strain of the nonlinear law, interpolated in the table:
// 0; 1 for an f_ck that is no number (outs unchanged).
int Concrete_Peak_Strains(double* eps_c1, double* eps_c1u, double f_ck);
// Reads and writes the record in the open data file: 0, or 1 on any failure
// (a read changes the record only when it reads through and its values can be
// meant: a strength, alpha, exponent and modulus above 0, compressive strains
// of the parabola-rectangle law, a density of 500 to 3000 kg/m³).
int Concrete_Params_Read(Concrete_Params* r);
int Concrete_Params_Write(const Concrete_Params* r);

// BSt 500 (A) or (B), index 0 or 1: 0; 1 for another index (record unchanged).
int Rebar_Steel_Init(Rebar_Steel_Params* r, int index);
// The same named "B500A" or "B500B".
int Rebar_Steel_Init_EN(Rebar_Steel_Params* r, int index);
// From the DIN 1045 (7.88) steel index 0 .. 2: 0; 1 for another (unchanged).
int Rebar_Steel_From_Old_Grade(Rebar_Steel_Params* r, int index);
// The same for a reinforcing steel: its strengths, strain and modulus above
// 0, the tensile strength not below the yield strength.
int Rebar_Steel_Read(Rebar_Steel_Params* r);
int Rebar_Steel_Write(const Rebar_Steel_Params* r);

// ---- Formulas ----

// -(a b) / c; 0 when -0.00001 < c < 0.00001
double Negative_Quotient(double a, double b, double c);
// eta_1 = 0.4 + 0.6 density / 2200
double Lightweight_Eta1(double density);
// f_ctm = 0.3 f_ck^(2/3), from f_ck 55 N/mm² on 2.12 ln(1 + f_cm / 10), rounded
// to 0.1 N/mm², times eta_1   (DIN 1045-1 Table 9)
double Concrete_Tensile_Mean(double f_ck, double density);
// f_ctk;0.05 = 0.7 f_ctm
double Concrete_Tensile_Fractile(double f_ck, double density);
// beta_cc(t) = exp(s (1 - sqrt(28 / t))); s 0.38, 0.25, 0.20 for cement
// class 1, 2, 3, else 0.21; 1.0 for t <= 1 day
double Concrete_Strength_Development(double age, int cement_class);
// E_c0m = 9500 (f_ck + 8)^(1/3) N/mm²
double Concrete_Modulus_Initial(double f_ck);
// E_cm = alpha_i E_c0m   (DIN 1045-1 9.1.3, 9.1.4)
double Concrete_Modulus_DIN(double f_ck);
// E_cm = 22000 ((f_ck + 8) / 10)^0.3 N/mm²   (EN 1992-1-1 Table 3.1)
double Concrete_Modulus_EN(double f_ck);
// gamma_c = base max(1, 1 / (1.1 - f_ck / 500)), base 1.3 in situation 1,
// 1.0 in 4, else 1.5   (DIN 1045-1 5.3.3); -1 for an f_ck of 550 N/mm² or more
double Concrete_Gamma_C_DIN(double f_ck, int situation);
// 1.0 for situation 1 (accidental), else 1.15
double Rebar_Gamma_S(int situation);

// ---- Partial factors of the active annex set ----

void Concrete_Safety_Factors_Refresh();
// gamma_c of situation 0 .. 4 as last refreshed; -1 for another index.
double Concrete_Gamma_C(int situation);
// factor 0 .. 8 as last refreshed; -1 for another index.
double Concrete_Factor(int index);
// Refreshes the copy and returns it.
const Concrete_Safety_Factors* Concrete_Safety_Factors_Get();
int                            Concrete_Code_Type();
// f_ck alpha_cc / gamma_c of the situation, refreshed; -1 for a situation
// outside 0 .. 4 or a gamma_c of 0 or less.
double Concrete_Design_Strength(double f_ck, int situation);
// Back to the start state (zeros).
void Concrete_Safety_Factors_Reset();
