// Cross-section class (1 to 4) of a parametrised or library profile under
// N, M_y, M_z: the profile's plates ("parts") with the compressed share alpha
// and the largest compression of the elastic stresses, each against the c/t
// limits of EN 1993-1-1 Table 5.2 (2025 edition with Code_Edition_Flag) or of
// EN 1999-1-1 Table 6.2 for aluminium, and the c/t utilisation against the
// limits of a required class. Units N, Nmm, mm, N/mm².
#pragma once

#include <cstdio>

struct Profil;
struct Material_Data;

// Part kinds of Classify_Part.
inline constexpr int kPart_Internal = 0;
inline constexpr int kPart_Outstand = 1;
inline constexpr int kPart_Tube = 2;    // limits in units of epsilon²
inline constexpr int kPart_Angle_1 = 3; // class 3 only, 15 epsilon
inline constexpr int kPart_Angle_2 = 4; // class 3 only, 11.5 epsilon

// alpha of a part under uniform compression (magnitude).
inline constexpr double kAlpha_Uniform = 1000.0;

// The class of the profile: the largest class of its parts; 0 when nothing is
// compressed, for an imported profile and for type 17; -1 for type 0 and when
// the class cannot be formed (section values not computed, an area of 0 or
// less, I_y I_z - I_yz² <= 0 under moments, no yield strength), then with the
// "Fehler bei der Berechnung" line and U = -1. N is positive in compression;
// gamma is gamma_M0 (class_option_1 takes it as 0: no raised class-3 limit);
// class_option_2 takes E as 210000 N/mm² for epsilon. required_class 0 asks
// for no utilisation, 1 to 3 name the class U refers to (above 3 counts as 3).
// Outputs may be null; level 1 writes short part lines, 2 and more the full
// text; prefix follows the heading.
int Classify_Profil(Profil* p, double N, double M_y, double M_z, double gamma, int class_option_1,
                    int class_option_2, int* class_top, int* class_bottom, int* class_web,
                    int required_class, double* U, FILE* doc, int level, const char* prefix);

// The c/t utilisation alone: 0 for method < 0 and an imported profile; method
// 0 against class 3, a positive method against class 2; -1 when not computable.
double Classify_Profil_Short(Profil* p, int method, double N, double M_y, double M_z, double gamma,
                             int class_option_1, int class_option_2, FILE* doc, int level);

// alpha and the largest compression sigma (positive) of the three part slots
// (top, bottom, web; their meaning depends on the type) under the elastic
// stresses. All six start at 0; the top and bottom outputs may be null.
void Stress_Ratio_Alpha_Psi(const Profil* p, double N, double M_y, double M_z, double* alpha_top,
                            double* alpha_bottom, double* alpha_web, double* sigma_top,
                            double* sigma_bottom, double* sigma_web, FILE* doc);

// The class 1 to 4 of one part of c/t = ct; 0 when it is not compressed (U
// then 0); -1 with U = -1 when the material has no yield strength.
// alpha_plastic (0 to 1, negative: none) is the compressed share of a steel
// internal part under the plastic stress distribution: EN 1993-1-1 Table 5.2
// takes it for the limits of classes 1 and 2, and psi of the elastic
// distribution (from alpha) for class 3. A part that only the plastic
// distribution compresses is at most in class 3.
int Classify_Part(const Material_Data* m, int kind, int unwelded, double ct, double alpha,
                  double sigma, double gamma, int required_class, double* U, FILE* doc, int level,
                  const char* name, double alpha_plastic = -1);

// The compressed share of the internal parts (top, bottom, web slots of
// Stress_Ratio_Alpha_Psi) under the plastic stress distribution for N
// (positive in compression) with the moments M_y, M_z: the plastic neutral
// axis runs parallel to the elastic zero line (exact for bending about an
// axis of symmetry) where f (A_c - A_t) = N over the profile's plates, f the
// design yield strength. Each output is -1 where the slot holds no internal
// part and every output -1 without a moment (the elastic alpha then holds).
// Outputs may be null.
void Plastic_Alpha_Of_Parts(const Profil* p, double N, double M_y, double M_z, double f,
                            double* alpha_top, double* alpha_bottom, double* alpha_web);
