// Printout lines of a material record: the grade line of a steel or aluminium
// record with its calculation values, the connection's material as the design
// run prints it, the concrete line, and the small number text of the concrete
// tables.
#pragma once

#include <cstdio>

#include "material/material_data.h"

// Flag bits of the material printouts (the plate's shape mask passes them on).
inline constexpr int kMaterialPrintBetaW = 0x2;   // correlation factor beta_w
inline constexpr int kMaterialPrintE = 0x4;       // modulus of elasticity
inline constexpr int kMaterialPrintAlphaT = 0x80; // thermal expansion coefficient

// The grade line of a steel (kind 0 or 1) or aluminium (kind 2) record and, with
// values nonzero or user values, its value lines indented by 0.3 cm; suffix goes
// into the subscripts ("p" for the plate, null counts as empty). Any other kind,
// a null record or printout: nothing.
void Material_Print_Values(const Material_Data* m, FILE* p, int flags, int values,
                           const char* suffix);
// The connection's material as the design run prints it (flags 1 or 3): as
// Material_Print_Values, but a user label followed by ", " in any case,
// ", hochfester Stahl" for the high-strength grades and no thermal-expansion
// line. Nothing for a null record or printout.
void Material_Print(const Material_Data* m, FILE* p, int flags, int values, const char* suffix);
// Material_Print_Values when both are given.
void Material_Print_Steel_Grade(const Material_Data* m, FILE* p, int flags, int values,
                                const char* suffix);

// The concrete line: the label, "Betonparameter:" (user values) or
// ", Rechenparameter:" (values nonzero), and f_ck (kept in f_y).
void Concrete_Print(const Material_Data* m, FILE* p, int values);
// Concrete_Print when both are given.
void Concrete_Print_Checked(const Material_Data* m, FILE* p, int values);

// Number text of the concrete tables, in one static buffer: "  --- " for x < 0,
// " Block" for x >= 100, else x in six places with two decimals.
const char* Value_Text(double x);
