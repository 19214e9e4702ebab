// The partial internal forces method of sections of at most three plates
// (flange o on top, web s, flange u below): the eight internal forces are split
// into partial forces of the plates, the shear of each plate reduces its yield
// strength, the lateral moments of the flanges reduce the normal forces they
// can take, and N and M_y are checked against the limits the plates develop
// together. Circular sections and solid rectangles have closed interaction
// formulas of their own. A load increase then looks for the factor lambda at
// which the section is just fully used and reports U = 1/lambda.
// cm, kN, kNcm, kN/cm².
#pragma once

#include "plastic/internal_forces.h"
#include "thinwall/computing_section.h"

#include <cstdint>

// Method kinds (bits 0-3 of the method word).
constexpr int kTSV_I_Tube = 1;       // circular hollow: D and wall in h_w, t_w
constexpr int kTSV_I_T = 2;          // one flange and a web
constexpr int kTSV_I_I = 3;          // two flanges and a web
constexpr int kTSV_I_Round = 14;     // round section by D and wall (solid: wall D/2)
constexpr int kTSV_I_Rectangle = 15; // solid rectangle: sides in h_w (along z), t_w

// Status bits of a result.
constexpr uint32_t kTSV_I_Shear_Done = 0x1;
constexpr uint32_t kTSV_I_Flanges_Done = 0x2;
constexpr uint32_t kTSV_I_Normal_Done = 0x4;
constexpr uint32_t kTSV_I_Bending_Done = 0x8;
constexpr uint32_t kTSV_I_Complete = 0xF; // all four stages
constexpr uint32_t kTSV_I_Started = 0x10;
constexpr uint32_t kTSV_I_Rectangle_Bit = 0x80000;
constexpr uint32_t kTSV_I_Flange_O = 0x100000;
constexpr uint32_t kTSV_I_Flange_U = 0x200000;
constexpr uint32_t kTSV_I_Web = 0x400000;
constexpr uint32_t kTSV_I_Circular = 0x800000;
constexpr uint32_t kTSV_I_U_Valid = 0x1000000;

// The strengths of a check; the method reads f_y alone.
struct TSV_Strength {
    double f_y_k; // characteristic yield strength (not read)
    double f_y;   // design yield strength
};

// The 16 values of the method data block (Section_Key_Data::method_data).
enum TSV_I_Plate_Slot {
    kTSV_I_Y0 = 0, // reference point: the web's centre
    kTSV_I_Z0 = 1,
    kTSV_I_Y1 = 2, // centre of flange o
    kTSV_I_Z1 = 3,
    kTSV_I_Yw = 4, // centre of the web
    kTSV_I_Zw = 5,
    kTSV_I_Y2 = 6, // centre of flange u
    kTSV_I_Z2 = 7,
    kTSV_I_B1 = 8, // width and thickness of flange o
    kTSV_I_T1 = 9,
    kTSV_I_Hw = 10, // web height and thickness; D and wall; the two sides
    kTSV_I_Tw = 11,
    kTSV_I_B2 = 12, // width and thickness of flange u
    kTSV_I_T2 = 13,
    kTSV_I_Alpha_Pl_Y = 14, // plastic shape factors
    kTSV_I_Alpha_Pl_Z = 15,
};

// One evaluation's input: the method word's parts, the section's principal
// angle (rad), centroid and shear centre, the plates. A plate whose width or
// thickness is not positive is absent.
struct TSV_I_Input {
    int32_t option; // bits 4-23 of the method word
    int32_t kind;   // bits 0-3
    double  alpha, y_s, z_s, y_M, z_M;
    double  y0, z0, y1, z1, b1, t1, y2, z2, b2, t2, y_w, z_w, h_w, t_w;
};

// One evaluation's result, reset to zero first. The circular kinds keep V in
// V_s, M_xp in M_xp_s, M in M_y0 and M_y_s, +-N_pl in the web's and the
// section's N limits, +-M_red in both moment limits, eta in eta_s; the
// rectangle keeps M_z in M_Sa_o and M_Sa_u, M_y in M_y0 and M_y_s, +-N_pl in
// the N limits and U_Myz in U_MS.
struct TSV_I_Result {
    uint32_t status;
    double   V_o, V_u, V_s;          // shear forces of the plates
    double   M_xp_o, M_xp_u, M_xp_s; // primary torsion of the plates
    double   M_Sa_o, M_Sa_u;         // lateral moments of the flanges
    double   N;
    double   M_y0;                 // M_y about the reference point
    double   M_y_s;                // M_y about the plates' centroid
    double   N_o_min, N_o_max;     // limits of flange o
    double   N_u_min, N_u_max;     // limits of flange u
    double   N_s_min, N_s_max;     // -N_pl,s, N_pl,s of the web
    double   N_min, N_max;         // of the section
    double   M_min, M_max;         // about the reference point
    double   M_y_s_min, M_y_s_max; // about the plates' centroid
    double   f_y;
    double   tau_R; // f_y / sqrt 3
    double   eta_o, eta_u, eta_s;
    double   U_tau, U_tau_o, U_tau_u, U_tau_s;
    double   U_MS, U_MS_o, U_MS_u;
    double   U_N, U_My;
    double   U;
};

// One evaluation. 0 when result is null, else 1, also when a stage ends it
// early (the status tells how far it got); with a null force vector, strength
// or input, or a value that is not a finite number, nothing is computed
// beyond the reset. iterate (may be null): 0 for the rectangle, else 1.
int TSV_I_Core(const Internal_Forces* forces, const TSV_Strength* strength,
               const TSV_I_Input* input, TSV_I_Result* result, int* iterate);

// The evaluation of the given forces with the load increase (U := 1/lambda
// where the section is fully used, within u in [0.995, 1]); the last
// TSV_I_Core's value.
int TSV_I_Load_Increase(const Internal_Forces* forces, const TSV_Strength* strength,
                        const TSV_I_Input* input, TSV_I_Result* result);

// The check of the forces on the plates and method word of the form, at the
// computing section's angle, centroid and shear centre (so it must be set up
// for the key); the value of TSV_I_Load_Increase. 0 with the result reset
// when the form holds no prepared I-section method (or either is null). The
// key and the name are passed through.
int TSV_I_Check_Forces(const Internal_Forces* forces, const TSV_Strength* strength,
                       const Computing_Section_Key* key, Section_Key_Data* data, const char* name,
                       TSV_I_Result* result);

// "tsv: result->U > 0.99e6\n" on standard output.
void TSV_Print_Stdout_Guard();
