// Design strengths of a weld (EN 1993-1-8 4.5.3): the governing of the two
// joined plates, the filler-metal rule for high-strength plates, the design
// shear strength f_vw,d, the resistance per length of the simplified method
// and of a fully penetrated butt weld (the filler-metal classes are in
// material/filler_metals.h).
//
// A strength that cannot be determined (no partial factors, gamma_M2 or, for
// a butt weld, gamma_M0 below 0.01, a plate without correlation factor, an
// annex value that is not available) is an error of the check, never an
// infinite resistance: the
// operations print the red error line and report it.
#pragma once

#include <cstdio>

#include "material/filler_metals.h"
#include "weld/weld_seam.h"

// Why a strength could not be determined.
enum Weld_Strength_Status {
    WELD_STRENGTH_OK = 0,
    WELD_STRENGTH_NO_FACTORS,    // the seam has no partial factors
    WELD_STRENGTH_FACTORS_ANNEX, // the factors come from the annex, which is not available
    WELD_STRENGTH_GAMMA_M2,      // gamma_M2 below 0.01
    WELD_STRENGTH_BETA_W,        // the governing plate has no correlation factor (below 0.01)
    WELD_STRENGTH_ANNEX,         // a plate above 40 mm needs the annex, which is not available
    WELD_STRENGTH_GAMMA_M0,      // gamma_M0 below 0.01
};

// Results of the resistance operations beside 0.
constexpr int WELD_RESISTANCE_NEGATIVE = 1;     // a negative resistance
constexpr int WELD_RESISTANCE_UNDETERMINED = 2; // a strength could not be determined

// The strength basis of a weld: the governing plate and its values.
struct Weld_Strength_Basis {
    int    plate = 1;    // 1 or 2
    double f_u = 0;      // the plate's tensile strength (thickness rule applied), N/mm²
    double f_y = 0;      // its yield strength, N/mm²
    double beta_w = 0;   // correlation factor, replaced under the filler rule
    int    modified = 0; // the filler rule applies
    double f_u_mod = 0;  // 0.25 f_u + 0.75 f_u,FM when modified, N/mm²
    double f_u_FM = 0;   // the filler metal's tensile strength, N/mm²
};

// Governing plate: plate 2 when its f_u up to 40 mm is below plate 1's, else
// plate 1; for a plate thicker than 40 mm under the German annex its f_u above
// 40 mm. High-strength plate (f_y > 460) with a filler metal:
// f_u,mod = 0.25 f_u + 0.75 f_u,FM and the beta_w of the filler class (the
// filler-metal rule of the newer edition of EN 1993-1-8). Returns a
// Weld_Strength_Status.
int Weld_Governing_Strength(const Weld_Seam& s, Weld_Strength_Basis* basis);

// gamma_M2 of the seam's partial factors, refreshed from the annex first when
// refresh is set and the record asks for it. Returns a Weld_Strength_Status.
int Weld_Seam_Gamma_M2(Weld_Seam* s, int refresh, double* gamma_M2);

// The red error line of a strength that could not be determined (any level).
void Weld_Print_Strength_Error(FILE* printout, int status, int plate);

// f_vw,d = f_u / (sqrt(3) beta_w gamma_M2)   (EN 1993-1-8 4.5.3.3(3))
// into the seam; prints its line when a printout is given. Returns a
// Weld_Strength_Status (f_vw,d 0 on an error, with the red line).
int Weld_Shear_Strength(Weld_Seam* s, FILE* printout);
// The same with the derivation into one printout (or none) and the red error
// line into another, so that a caller can print the error at every level.
int Weld_Shear_Strength_Into(Weld_Seam* s, FILE* derivation, FILE* errors);

// F_w,Rd = f_vw,d a   (EN 1993-1-8 4.5.3.3(2)), N/m into the seam.
// 0; WELD_RESISTANCE_NEGATIVE when F_w,Rd < -0.001; WELD_RESISTANCE_UNDETERMINED
// when the strength could not be determined (F_w,Rd 0, red line).
int Weld_Simplified_Resistance(Weld_Seam* s, FILE* printout, int level);

// F_w,Rd of a fully penetrated butt weld: the resistance of the weaker part
// joined (EN 1993-1-8 4.7.1(1)), the throat a standing for t,
//   F_w,Rd = t min(f_y / gamma_M0, 0.9 f_u / gamma_M2)   (EN 1993-1-1 6.2.3(2))
// with f_y the lower of the two plates at their thicknesses and f_u the
// weaker plate's; with a filler metal on a high-strength plate also not above
// f_u,mod t / gamma_M2, f_u,mod = 0.85 (0.9 f_u) + 0.15 f_u,FM. The printout
// shows the term that governs. Results as Weld_Simplified_Resistance; no
// gamma_M0 is an undetermined strength.
int Weld_Butt_Resistance(Weld_Seam* s, FILE* printout, int level);

// Strengths from two plate records, the governing plate chosen by plate 1's
// f_u (thickness rule) against plate 2's; N/mm², 0 when not determinable
// (with the red line).
// f_1w,d = f_u / (beta_w gamma_M2)   (EN 1993-1-8 4.5.3.2(6))
double Weld_Strength_1_Of_Plates(const Weld_Plate& p1, const Weld_Plate& p2, double f_u_FM,
                                 double gamma_M2, FILE* printout, int level);
// f_vw,d = f_u / (sqrt(3) beta_w gamma_M2)   (EN 1993-1-8 4.5.3.3(3))
double Weld_Shear_Strength_Of_Plates(const Weld_Plate& p1, const Weld_Plate& p2, double f_u_FM,
                                     double gamma_M2, FILE* printout, int level);
// f_sw,Rd = 0.9 f_u / gamma_M2, the rupture term alone (the resistance of a
// butt weld is Weld_Butt_Resistance's, which is never above it); f_u_FM is
// not used
double Butt_Weld_Strength_Of_Plates(const Weld_Plate& p1, const Weld_Plate& p2, double f_u_FM,
                                    double gamma_M2, FILE* printout, int level);
