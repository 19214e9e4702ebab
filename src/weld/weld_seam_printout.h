// The description of one weld in the printout (kind, throat, length, angle,
// penetration depth, filler metal) and of the whole connection of a single
// weld: the weld, the joined plates, the method and the design loading.
//
// The plates and their material are printed by the model's plate printout (the plate_print
// and material_print services of weld_inputs.h); while those are not
// available the printout says so in their place.
#pragma once

#include <cstdio>

#include "weld/weld_seam.h"

// Form of Print_Weld_Geometry: 0, 2 and 3 the long form with the weld's name
// (0 and 2 also name one- or two-sided welds and the angle of the other side),
// every other value the short form.
//
// Writes the weld's line: the name (long form), the throat, the length
// ("voll ausgeführt" for a fillet weld without crater deduction) and the
// opening angle or the in-line joint; for a fillet weld with a penetration
// depth the throats at the contact point a' = a - e cos(theta/2) and
// a'' = a - e cos((180° - theta)/2) unless no_penetration_line is set; with
// with_filler and the geometry's filler flag the filler metal of high-strength
// plates (with_filler_strength adds the tensile strength behind a class).
// A negative side leaves the sides unnamed. Nothing without a printout or
// geometry.
void Print_Weld_Geometry(const Weld_Geometry* g, int side, int no_penetration_line, int with_filler,
                         FILE* printout, int with_filler_strength, int form);

// Print_Weld_Geometry where the form asks for the kind: form 1 fillet welds
// only, forms 2 and 3 fillet and butt welds, every other form every kind.
// Nothing without a printout.
void Print_Weld_Geometry_If(const Weld_Geometry* g, int side, int no_penetration_line,
                            int with_filler, FILE* printout, int with_filler_strength, int form);

// The connection printout: "Verbindungsmittel" (the weld), "Anschlussblech(e)"
// (the plates, the packing plate, plate 1's material when print_material is
// set) and, with the check flag, "Nachweise" with the method and the design
// loading of the load mode. Returns 1 when the larger f_y of the two plates
// is that of a high-strength steel (Is_High_Strength_Steel), else 0, with
// or without a printout; a null seam gives 0.
int Print_Weld_Seam(const Weld_Seam* s, FILE* printout, int level);
