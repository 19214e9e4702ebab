// Section values of the profile types: the normalisation and validation of a
// profile's dimensions, the rules for the flange-web weld throats, the closed
// forms of area, perimeter, shear areas, centroid and second moments, and the
// small functions around them (corner sizes, flank angle, plate thicknesses,
// torsion of a solid rectangle, trapezoid values, grade id).
#pragma once

#include <cstdio>
#include <string>

#include "profiles/profil.h"

// Normalises the dimensions of the profile's type, rejects an impossible
// description (also a length that is not a number or below 0), applies the
// weld-throat rules and refreshes every computed value, then checks the
// grade for the largest plate thickness. Errors go
// into the printout (when given) and, with the message flag, into a host
// message box, each led by the prefix. 0 when the profile is usable (also for
// null and for type 0), 1 when it is not or its grade fails its check.
// Values the thin-walled solver has to give stay kProfil_Not_Computed while
// the solver is not there.
// A library profile whose name is too short or, where the library can be
// read, not in it, is not usable ("Fehler bei der Profilauswahl"): no
// profile is chosen, its dimensions and computed values become 0, whatever
// the record held before. An impossible description and an imported
// section without its geometry ("Fehler bei der Querschnittsbeschreibung",
// for the import in the printout only) keep their dimensions, and every
// computed value becomes kProfil_Not_Computed.
int Calc_Profil_Values(Profil* p, FILE* printout, int message_flag, const char* prefix);

// 1 when the profile describes a section whose values can be had: a
// parametrised or library profile of a type whose rules its dimensions
// fulfil (the library's name usable), an imported section with its
// geometry, and the computed values not marked kProfil_Not_Computed; 0
// otherwise, also for null and for type 0. The record is not changed. Every
// check refuses a profile for which this is 0.
int Profil_Section_Described(const Profil* p);

// 1 unless the profile comes from the library by a name that is too short
// (fewer than 3 characters without blanks) or, where the library can be
// read, that the library does not know; 0 then.
int Profil_Selection_Usable(const Profil* p);

// Corner sizes of the web-flange junctions: k_o, k_u (top, bottom: root
// radius, or sqrt(2) a for a fillet weld) and rho_o, rho_u (toe radii); any
// output may be null.
void Profil_Weld_Legs(const Profil* p, double* k_o, double* k_u, double* rho_o, double* rho_u);

// Angle of the sloped walls of a box (16) or trapezoid (17), rad; 0 otherwise.
double Profil_Flank_Angle(const Profil* p);

// Largest and smallest plate thickness, mm (0 for type 0 and null).
double Profil_Max_Thickness(const Profil* p);
double Profil_Min_Thickness(const Profil* p);

// I_T = beta t³ l of a solid rectangle a x b (l the longer, t the shorter
// side) from the tabulated coefficients; W_T = alpha t² l through the pointer.
// 0 (W_T untouched) when a side is below 0.001.
double Torsion_Rectangle(double a, double b, double* W_T);

// Trapezoid of height h with parallel sides b_1 (top) and b_2 (bottom): area,
// I about the horizontal centroidal axis, depth z of the centroid below the
// top side, I_z about the vertical axis of symmetry. All 0 unless b_1 >= 0.001,
// h >= 0.001 and b_2 >= b_1 - 0.001. Any output may be null.
void Trapezoid_Plate_Values(double* A, double* I, double* z, double h, double b_1, double b_2,
                            double* I_z);

// h (b_1 + b_2) / 2 when b_2 > b_1 + 0.001, else h b_1.
double Trapezoid_Area(double h, double b_1, double b_2);

// The Steel_Grade_Id of a grade record: a table row with bit 0x10000, a user
// grade of the steel slot with bits 0x18000, of the kind-1 slot with 0x8000;
// -1 for an unknown row or another kind.
int Material_Grade_Id(const Profil_Material* m);

// The two user-grade slots (kind 0 steel, kind 1), -1 until the profile's
// thin-walled model first stores own material values there.
int  Profil_User_Grade_Slot(int kind);
void Profil_Set_User_Grade_Slot(int kind, int slot);

// The shape of a parametrised or library profile as bytes, to tell whether
// two records describe the same section: source, type, every dimension,
// radius, throat and switch of the shape, the stored values of an import and
// the computed values. Not in it: the owned nodes and lines, the import
// reference, the grade, the name and the profile-manager flag. Appends to key.
void Profil_Append_Shape_Key(const Profil& p, std::string* key);
