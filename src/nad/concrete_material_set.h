// The material set of a reinforced-concrete design: the design code, the
// partial factors, a list of concretes and of reinforcing steels with the
// values the stress-strain laws and the design need, and a copy of the
// concrete part of the active national-annex set; its normalisation, the
// derivation of every value from the grades (base/concrete_grades.h), and a
// temporary override of factors and law for a second analysis.
//
// Units as in the grade library: N/mm², strains in per mille (negative in
// compression), densities in kg/m³.
#pragma once

#include "nad/nad_ec2.h"

struct Concrete_Entry {
    int    grade; // grade library index, 30 user-defined
    int    lightweight;
    double f_ck;
    double cleared_1;
    double eps_c2; // the pair of the law in use
    double eps_cu2;
    double n;
    double E_cm;
    double rho;
    double f_ctm;
    double f_cm;
    double eps_offset; // written by Concrete_Set_Override
    double cleared_2[2];
    double phi;       // creep number given by the caller
    double eps_given; // strain given by the caller
    double cleared_3[4];
    char   name[24];
    double f_cd;
    double eta_1; // lightweight factor
    double f_ctk; // 0.7 f_ctm
    double alpha_cc;
    int    mark; // 1 after an override with the nonlinear law
};

struct Rebar_Entry {
    int    grade;      // grade library index, 13 user-defined
    double f_yk_lower; // a second yield strength, at most f_yk
    double f_yk;
    double f_tk;
    double zero_value; // set to 0 by every derivation
    double eps_uk;     // per mille
    double eps_s;      // per mille, the strain limit of the design
    double E_s;
    double further; // copied only
    char   name[24];
    double f_yd;
    double f_td;
};

struct Concrete_Material_Set {
    int    code;         // 0 DIN 1045, else one of the newer codes (normalised to 1)
    int    variant;      // newer code: no lightweight concrete, older editions off
    int    austrian;     // ÖNORM B 4700 (code type 3)
    int    en;           // EN 1992-1-1 with the annex factors (code type 4)
    int    en_second;    // the second EN setting
    int    gamma_switch; // 1.1 instead of 1.3 in the nonlinear rescaling; 2: glass-fibre bar
    int    further_int[2];
    double gamma_c;
    double gamma_s;
    int    law; // override: 1 nonlinear, 2 and 3 bilinear, 4 unchanged, else parabola-rectangle
    double modular_ratio; // E_s / E_c, used by law 3
    int    n_concrete;
    int    n_steel;
    Concrete_Entry* concrete;
    Rebar_Entry*    steel;
    NAD_EC2_Part*   annex_ec2;
    int             nonlinear; // one common factor for the nonlinear analysis
    double          xi_limit;  // relative depth of the neutral axis at the strain limit
};

// Clears counts and pointers (without freeing), then resets; returns s.
Concrete_Material_Set* Concrete_Set_Init(Concrete_Material_Set* s);
// Clears switches, factors, law, ratio, nonlinear, xi_limit and every value
// and name of every entry (counts and arrays stay); returns s.
Concrete_Material_Set* Concrete_Set_Reset(Concrete_Material_Set* s);
// New arrays of n_concrete and n_steel entries and an annex block with the
// defaults of code type 1, then a reset: 0; 1 for a null set, a negative
// count or memory that ran out (the set is then empty: counts 0, no arrays).
int  Concrete_Set_Alloc(Concrete_Material_Set* s, int n_concrete, int n_steel);
void Concrete_Set_Free(Concrete_Material_Set* s);
void Rebar_Entry_Copy(const Rebar_Entry* src, Rebar_Entry* dst);
// dst becomes a copy of src: 0; 1 when dst could not be allocated (nothing copied).
int Concrete_Set_Copy(const Concrete_Material_Set* src, Concrete_Material_Set* dst);
// Brings switches, factors and grades into their ranges; 0.
int Concrete_Set_Normalise(Concrete_Material_Set* s);
// Derives every value from the grades (fetch_annex: the annex block from the
// active set first): 1 when a steel strain had to be limited by more than
// 0.001, else 0.
int Concrete_Set_Compute(Concrete_Material_Set* s, int fetch_annex);
// Puts given values into the first concrete (which 0) or steel entry index
// (which 1): 0; 1 for another which, a missing entry, or (concrete) an f_ck
// of 0 or less, the set then unchanged.
int Concrete_Set_Put(Concrete_Material_Set* s, int which, int index, double d1, double d2,
                     double d3, double d4, double d5, double d6, double d7);
// Saves the values a second analysis changes (on the first call only: later
// calls keep the first values) and replaces them by the factors gamma_1,
// gamma_2 and the set's law: 1; 0 when the store could not be allocated or
// holds the values of another set (nothing changes then).
int Concrete_Set_Override(Concrete_Material_Set* s, double gamma_1, double gamma_2, int mode);
// Puts the saved values back and derives again: 1; 0 while nothing is saved
// or the store belongs to another set.
int Concrete_Set_Restore(Concrete_Material_Set* s);
// Forgets a saved override (start state).
void Concrete_Set_Override_Reset();
