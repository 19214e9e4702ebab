// Calls of the printout sketch into sketch parts that are not in the program
// yet. Each seam names the function behind it.
#pragma once

#include <cstdio>

struct Print_Sketch_Params;

// Print_Imported_Profil_Sketch: the printout sketch of a section imported from
// the cross-section program, with the arguments of Print_Profil_Sketch. Not
// in the program yet: nothing is drawn and the record's scale comes back,
// like every sketch that draws nothing.
using Imported_Profil_Sketch_Fn = double (*)(const Print_Sketch_Params* params, FILE* file,
                                             int option_bits, int axis_mode, int dimensions);
// Installs the sketch of imported sections (null: none, as at start).
void   Set_Imported_Profil_Sketch(Imported_Profil_Sketch_Fn fn);
double Sketch_Imported_Profil(const Print_Sketch_Params* params, FILE* file, int option_bits,
                              int axis_mode, int dimensions);
