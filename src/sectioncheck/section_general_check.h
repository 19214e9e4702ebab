// The general check of a member's cross-section on its thin-walled model for
// one load combination: the section key of the member's descriptor, the
// plastic method asked for prepared on it, the design check driver run with
// the internal forces, and its verification text in the printout (elastic
// stresses and the equivalent-stress check, or the plastic method's lines,
// the c/t utilisations and the governing utilisations). Forces kN, kNm, kNm².
#pragma once

#include <cstdio>

struct Section_Descriptor;
struct TSV_I_Result;

// Methods of the general check.
constexpr int kGeneral_Elastic = 0;
constexpr int kGeneral_I_Section = 1;
constexpr int kGeneral_Limit_Stresses = 2;
constexpr int kGeneral_Line_Model = 3;

// Modes.
constexpr int kGeneral_Stresses_Only = 0;
constexpr int kGeneral_Check = 1;

// The caller's options (the member check passes {method, 0, 0, 1, 0, 0, 0, 0, 1, 0}).
struct Section_General_Options {
    int method = kGeneral_Elastic;
    int check_normal_stress = 0; // elastic check of the largest normal stress
    int check_shear_stress = 0;  // elastic check of the largest shear stress
    int unused[6] = {};
    int check_ct = 0; // c/t classification by the driver
};

// The outputs; each may be none and is then not written.
struct Section_General_Outputs {
    double* U_total = nullptr; // max of c/t, section and buckling utilisation
    double* U = nullptr;       // the section's utilisation
    double* U_ct = nullptr;    // the larger c/t utilisation
    double *sigma_max = nullptr, *sigma_min = nullptr; // N/mm²
    double* tau = nullptr;                             // N/mm²
    double* sigma_v = nullptr;                         // N/mm²
    double* limit_moment = nullptr;                    // of the plastic method, kNm
};

// Checks the section of the descriptor (at mid-length) and writes the text
// into the printout (none: computes only); level 0 minimal, 1 standard, 2 and
// more detailed. tube: a circular hollow section (no words of the plates'
// support in the c/t lines). Returns the driver's result word (with 0x4000
// when a plastic method fell back to the elastic check), or 0 when the
// check was not made: the method does not apply, the driver did not run, or
// in check mode no utilisation was computed.
int Check_Section_General(const Section_Descriptor*      descriptor,
                          const Section_General_Options* options, int mode, double gamma, int tube,
                          double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                          double T_w, double B, const Section_General_Outputs* outputs,
                          FILE* stream, int level);

// The lines of the partial internal forces method of I-sections (its result
// block): the strengths at a level above 1, then per flange and web their
// partial forces, shear stress, flange bending and limit normal forces, the
// main bending against the limits of the plates together, and the governing
// utilisation. Nothing without a printout or a block.
void Print_I_Section_Method_Lines(FILE* doc, const TSV_I_Result* block, int level);

// The computation model of the set-up (the module setting, its automatic
// value resolved: 4 plane, else 7 for kind 12 and 1 otherwise).
int Section_Model_For(int kind, int spatial);

// Module settings that nothing in the program changes: the option bit handed
// to the plastic methods on enabling (set: 1, the methods then leave the
// warping equilibrium aside; none: 0) and the limit strain of the plastic
// limit stresses (150.0 mm/m). Each setter returns what it stored.
const void* Set_Plastic_Option_Flag(const void* flag);
void        Set_Plastic_Limit_Value(double value);

// The diagnostic files of the check: while the flag is set (none: off), the
// check writes the triangulation of the outlines with the unit stresses of
// its nodes ("e.res", an elastic result) or with the limit state of the
// plastic limit stresses ("p.res") to the base path, the file id, "_<number>"
// and that ending. The setters return what they stored; the suffix is "_%d"
// of the number in a buffer of 12 characters that the next call overwrites.
const void* Set_Result_File_Flag(const void* flag);
int         Set_Result_File_Number(int number);
const char* Result_File_Suffix();

// The module settings back to their start values (tests).
void Reset_Section_General_Check_State();
