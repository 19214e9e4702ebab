// The c/t limits of one plate of a thin-walled model by the standard's table
// (DIN 18800-1 Tables 12 to 18, EN 1993-1-1 Table 5.2, EN 1993-1-1:2025
// Tables 7.3 to 7.5, EN 1999-1-1 Table 6.2), and the largest c/t utilisations
// of the plates of the computing section against the limits of classes 1 to 3.
#pragma once

#include "profiles/section_line_models.h" // the support kinds kPlate_*

struct Section_Stress_Data;

// Standard word: the low 16 bits name the standard, 0x80000 the 2025 edition.
inline constexpr int kPlate_Standard_DIN18800 = 0;
inline constexpr int kPlate_Standard_EN1993 = 1;
inline constexpr int kPlate_Standard_EN1999 = 2;
inline constexpr int kPlate_Edition_2025 = 0x80000;

// Flags of the classification.
inline constexpr int kPlate_Flag_Raise = 1;   // class-3 limit times sqrt(f_yd / sigma)
inline constexpr int kPlate_Flag_Uniform = 2; // alpha = 1 whatever psi
inline constexpr int kPlate_Flag_Factor = 4;  // epsilon times the factor (fire)
inline constexpr int kPlate_Flag_Alu_Class_B = 0x1000;
inline constexpr int kPlate_Flag_Alu_Welded = 0x2000;

struct Plate_Class_Parameters {
    int                        standard_word = kPlate_Standard_EN1993;
    int                        flags = 0;
    double                     f_y = 0;    // N/mm² (aluminium: f_0)
    double                     E = 0;      // N/mm²; 0 or less: the standard's reference value
    double                     f_yd = 0;   // N/mm²; 0 or less: no raised class-3 limit
    double                     factor = 1; // reduction of epsilon under kPlate_Flag_Factor
    const Section_Stress_Data* plates = nullptr; // null: those of the computing section
    // Per plate index the compressed share of an internal plate under the
    // plastic stress distribution (negative, or beyond n_alpha_plastic: the
    // elastic alpha); EN 1993-1-1 only.
    const double* alpha_plastic = nullptr;
    int           n_alpha_plastic = 0;
};

struct Plate_Record {
    int    standard_word = kPlate_Standard_EN1993;
    int    flags = 0;
    int    kind = kPlate_None;
    double f_y = 0, E = 0, f_yd = 0;
    double sigma_1 = 0, sigma_2 = 0; // N/mm² at the plate's ends, compression negative
    double factor = 1;
    // EN 1993-1-1 internal plates: the compressed share under the plastic
    // stress distribution, which Table 5.2 takes for classes 1 and 2 (psi of
    // the elastic stresses stays with class 3); negative: none.
    double alpha_plastic = -1;
};

// Absolute c/t limits (epsilon, epsilon² or beta epsilon already applied).
struct Plate_Limits {
    double eps = 1;   // for classes 1 and 2
    double eps_3 = 1; // for class 3 (raised)
    double alpha = 1, psi = 1, k_sigma = 0;
    double lim_1 = 0, lim_2 = 0, lim_3 = 0;
};

// Result entries of Classify_Section_Plates (c/t / lim_j, largest).
inline constexpr int kPlate_Result_Size = 15;
inline constexpr int kPlate_Result_Outstand = 0; // 0, 1, 2: classes 1, 2, 3
inline constexpr int kPlate_Result_Internal = 3; // 3, 4, 5 (tube walls too)
inline constexpr int kPlate_Result_All = 6;      // 6, 7, 8
inline constexpr int kPlate_Result_G3_Square = 11;
inline constexpr int kPlate_Result_Eps = 12; // 12, 13: epsilon of the plate of 6, 7; 14: eps_3 of 8

// beta_1, beta_2, beta_3 of EN 1999-1-1 Table 6.2 for an outstand or an
// internal part (and tube wall) of a class A or B alloy, welded or not.
const double* Alu_Beta_Limits(bool class_b, bool welded, bool internal);

// The limits of one plate. 1; 0 for a null record (limits at their defaults);
// -1 when the limits cannot be formed: a compressed plate of a yield strength
// below 0.001 N/mm², which has no epsilon. A plate that only the plastic
// distribution compresses has the limits of classes 1 and 2 alone.
int Plate_Class_Limits(const Plate_Record* plate, Plate_Limits* limits);

// The fifteen result values over the plates (all 0 first). 1; 0 for null
// arguments, and when the limits of a plate cannot be formed (the result then
// stays all 0: not computable, never a pass).
int Classify_Section_Plates(const Plate_Class_Parameters* parameters,
                            double                        result[kPlate_Result_Size]);

// The compressed share of every internal plate of the computing section
// under the plastic stress distribution of N (kN, compression negative) with
// M_y, M_z (kNm): the plastic neutral axis parallel to the elastic zero line
// of the moments (exact for bending about an axis of symmetry), placed where
// f_yd (A_c - A_t) = -N over the model's lines (f_yd N/mm²). One entry per
// plate of the list, -1 for the other plates; all -1 without a moment, a
// yield strength or lines. The stresses at the check points stay as they were.
void Section_Plates_Plastic_Alpha(double N, double M_y, double M_z, double f_yd, double* alpha,
                                  int n);
