// The conditions a verification method needs before it may be used: the
// cross-section class the method permits (2 for "Elastisch-Plastisch", 3 for
// "Elastisch-Elastisch"), no shear buckling of the web (h_p/t_p <= 72 eps /
// eta, EN 1993-1-5 5.1(2)) and stiffeners that do not buckle. Each states its
// result in one printout line and returns 1 when it fails ("genauer Nachweis
// erforderlich"), 0 when it holds. Method below 0: no condition. Units N, Nmm,
// mm, N/mm²; N positive in compression.
#pragma once

#include <cstdio>

struct Profil;
struct Material_Data;
struct NAD_EC3_Part;

// 1 when the profile's class exceeds the one the method permits, and when
// the class cannot be formed.
int Check_Class_For_Method(Profil* p, int method, double N, double M_y, double M_z, double gamma,
                           int class_option_1, int class_option_2, FILE* doc, int level);
// The same without the raised class-3 limit, its line only for a class.
int Check_Plate_Buckling_Class(Profil* p, int method, double N, double M_y, double M_z,
                               double gamma, FILE* doc, int level);
// The same judged by the web's class alone.
int Check_Web_Plate_Buckling_Class(Profil* p, int method, double N, double M_y, double M_z,
                                   double gamma, FILE* doc, int level);
// 1 when h_p / t_p > 72 eps / eta + 0.001, eta from the active annex set's
// EC3 record (1.0 without a record or for an eta of 0 or less), and when the
// ratio cannot be formed (t_p or f_y missing).
int Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE* doc, int level);
// EN 1993-1-1 6.2.6(6): under a shear force (V_y or V_z of 10 N or more) the
// web of an I-family section must not need a shear-buckling verification, or
// the elastic stresses prove nothing. True when the web holds, the section
// is no I or is imported, or no shear acts; only a failing web writes its
// line.
bool Web_Holds_Shear_Buckling(const Profil& p, double V_y, double V_z, FILE* doc, int level);
// The class of a strip b x t under the force (N) in uniform compression; 0
// when b or t < 0.001, -1 when it cannot be formed.
int Classify_Plate_Strip(int kind, double b, double t, const Material_Data* m, double force,
                         double gamma, FILE* doc, int level);
// 1 when the stiffener b x t, an outstand in uniform compression, is in
// class 4 or its class cannot be formed.
int Check_Stiffener_Class(double b, double t, const Material_Data* m, double force, double gamma,
                          FILE* doc, int level);

// Where Check_Shear_Buckling takes the EC3 record from: NAD_Get_EC3 of the
// active set; a source may answer null for "no record". Null restores it.
using Shear_Buckling_EC3_Source = const NAD_EC3_Part* (*)();
void Set_Shear_Buckling_EC3_Source(Shear_Buckling_EC3_Source source);
