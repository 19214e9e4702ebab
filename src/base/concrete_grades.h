// Concrete and reinforcing-steel grades of several design codes with their
// stored values, and the formulas that derive strengths, moduli, strains of the
// stress-strain laws and partial factors from a grade.
//
// Code types: 0 DIN 1045 (B grades), 1 DIN 1045-1, 2 DIN-Fachbericht 102,
// 3 ÖNORM B 4700, 4 EN 1992-1-1, 21 EN 1992-2. A negative type behaves like 4;
// a type a function does not name behaves as its "other types" rule says.
// Strengths and moduli in N/mm², strains in per mille (negative in compression),
// densities rho in kg/m³ (below 2001: lightweight concrete).
#pragma once

// Concrete grade indexes: 0 .. 4 the B grades, 5 .. 19 C12/15 .. C100/115,
// 20 .. 29 the ÖNORM grades, 30 user-defined values ("frei").
inline constexpr int kConcreteUserGrade = 30;
// Reinforcement grade indexes 0 .. 12; 13 stands for user values.
inline constexpr int kRebarUserGrade = 13;

// The partial factors of an annex's concrete part that Concrete_Partial_Factors
// reads: gamma_c and gamma_s of the design situations in the annex's order
// (persistent and transient, fatigue, earthquake, accidental) and the further
// pair after them. The caller fills it from the active national-annex set.
struct Concrete_Annex_Factors {
    double gamma_c[4];
    double gamma_s[4];
    double gamma_c_further;
    double gamma_s_further;
};

// Where Concrete_Annex_Factors come from: a function that fills them from the
// active national-annex set and returns 1, or 0 when it has none. The annex
// library installs it at start-up; until then there is none.
using Concrete_Annex_Source = int (*)(Concrete_Annex_Factors* out);
// Installs the source (null: none).
void Concrete_Set_Annex_Source(Concrete_Annex_Source source);
// Fills *out through the installed source: 1, or 0 (out untouched) without one.
int Concrete_Annex_Factors_Fill(Concrete_Annex_Factors* out);

// The grade's name (" C20/25"), "frei" for 30, the empty text for other indexes;
// one static buffer.
const char* Concrete_Grade_Name(int index);
// The name of lightweight grade 0 .. 12 (" LC12/13" .. " LC80/88"), else the empty text.
const char* Lightweight_Concrete_Grade_Name(int index);
// newer != 0: the cylinder strength of B grade 0 .. 4 or f_ck of 5 .. 29;
// newer == 0: the nominal cube strength of B grade 0 .. 4; 0 otherwise.
double Concrete_Strength_Of_Grade(int newer, int index);
// The row (counted from C12/15 as 0) among the 24 rows C12/15 .. Ö-C45/55 whose f_ck lies
// within 0.001 of f_ck, else the first whose f_ck + 0.1 exceeds it, else 24.
int Concrete_Grade_Row(double f_ck);
// The B grade 0 .. 4 of a nominal cube strength.
int B_Grade_Of_Strength(double beta);
// Mean compressive strength f_cm.
double Concrete_Mean_Strength(int type, double f_ck, double rho);
// Formulas the catalogues of the toolkit share (f_cm in N/mm², moduli in N/mm²):
// eta_1 = 0.4 + 0.6 rho / 2200   (EN 1992-1-1 11.3.2)
double Concrete_Eta_1(double rho);
// (rho / 2200)², the lightweight factor of the moduli   (EN 1992-1-1 11.3.2)
double Concrete_Density_Factor(double rho);
// E_c0m = 9500 f_cm^(1/3)   (DIN 1045-1 9.1.3)
double Concrete_Initial_Modulus_Of_Mean(double f_cm);
// E_cm = 22000 (f_cm / 10)^0.3   (EN 1992-1-1 Table 3.1)
double Concrete_EN_Modulus_Of_Mean(double f_cm);
// The factor alpha_i between tangent and secant modulus.
double Concrete_Alpha_i(int type, double f_cm);
// Secant modulus E_cm, and the tangent modulus E_c through e_c when given.
double Concrete_Elastic_Modulus(int type, int index, double f_ck, double rho, double* e_c);
// Tangent modulus E_c.
double Concrete_Tangent_Modulus(int type, int index, double f_ck, double rho);
// Mean tensile strength f_ctm; f is the answer of type 0 for a grade that is no B grade.
double Concrete_Tensile_Strength(int type, int index, double f_ck, double rho, double f);
// 1.575 f_ctm.
double Concrete_Tensile_Strength_1575(int type, int index, double f_ck, double rho, double f);
// epsilon_c2 of the parabola-rectangle law, and epsilon_cu2 through eps_cu.
double Concrete_Strains_C2(int type, int index, double f_ck, double rho, double* eps_cu);
// epsilon_c3 of the bilinear law, and epsilon_cu3 through eps_cu.
double Concrete_Strains_C3(int type, int index, double f_ck, double rho, double* eps_cu);
// epsilon_c1 of the nonlinear law, and epsilon_cu1 through eps_cu.
double Concrete_Strains_C1(int type, int index, double f_ck, double rho, double* eps_cu);
// Exponent n of the parabola.
double Concrete_Exponent_N(int type, int index, double f_ck);
// Plasticity number k of the nonlinear law.
double Concrete_Plasticity_Number(int type, double f_cm, double e, double eps_c1);
// gamma_c and gamma_s of a design situation (0 persistent, 1 accidental, 2 divides
// the given gamma_c by the high-strength factor); annex may be null.
void Concrete_Partial_Factors(int type, double f_ck, int situation, double* gamma_c,
                              double* gamma_s, const Concrete_Annex_Factors* annex);
// The factor of the nonlinear analysis by kind (0, 1, 2; other kinds 1.0).
double Concrete_Nonlinear_Factor(int kind, double f_ck, double gamma);
// The ÖNORM shear value of grades 20 .. 29, else 0.09 cbrt(f_ck).
double Concrete_Shear_Value(int index, double f_ck);

// What Concrete_Limit_Ratio reads of a concrete material set: the code switch,
// the second EN setting and the first concrete.
struct Concrete_Limit_Set {
    int    code;        // 0 DIN 1045, nonzero one of the newer codes
    int    en_second;   // the second EN setting, with its lower limits
    int    n_concrete;  // concretes of the set
    double f_ck;        // of the first concrete
    int    lightweight; // the first concrete is lightweight
};
// The ratio limited for the set's first concrete: the value itself under DIN
// 1045, without a concrete or for a null set; else the limit L when the value
// is below 0.001 or above L. L = 0.45 (lightweight 0.35) below f_ck 54.9 and
// 0.35 from there; in the second EN setting 0.30 (lightweight 0.23) and 0.23.
double Concrete_Limit_Ratio(const Concrete_Limit_Set* set, double value);

// The name of reinforcement grade 0 .. 12; for 13 "Biegebemessung" when bending is
// nonzero, else "frei"; the empty text beyond. One static buffer.
const char* Rebar_Grade_Name(int index, int bending);
// f_yk of 0 .. 12, else 0.
double Rebar_Yield_Strength(int index);
// f_tk: f_yk times the grade's ratio for 3 .. 12 (eps_uk from the table), the given
// f_yk for 0 .. 2 (eps_uk 5) and for other indexes (eps_uk untouched).
double Rebar_Tensile_Strength(int index, double f_yk, double* eps_uk);
// E_s of 3 .. 12, 210000 for 0 .. 2, else 0.
double Rebar_Modulus(int index);
// 1 for the grades of high ductility (4, 8, 10), else 0.
double Rebar_Is_Ductile(int index);

// 40000 (1 - e^(-x / 2.7)).
double Exponential_Saturation_40000(double x);
// 2.6749687014126984 for a = 0, else 2.5 when b is nonzero and 3.0 when it is 0.
double Code_Factor_2_5_3(int a, int b);
// v when a is nonzero, v + 1 otherwise, with v = 0.01 x when b is nonzero, else 24.
double Offset_Value_24(int a, int b, double x);
