// The printout sketch's call into the sketch of imported sections, through a
// seam so that tests can put their own sketch in its place.
#pragma once

#include <cstdio>

struct Print_Sketch_Params;

// Print_Imported_Profil_Sketch: the printout sketch of a section imported from
// the cross-section program, with the arguments of Print_Profil_Sketch.
using Imported_Profil_Sketch_Fn = double (*)(const Print_Sketch_Params* params, FILE* file,
                                             int option_bits, int axis_mode, int dimensions);
// Installs a sketch of imported sections; null restores the program's own,
// Print_Imported_Profil_Sketch, which is installed at start.
void Set_Imported_Profil_Sketch(Imported_Profil_Sketch_Fn fn);
// The installed sketch's result.
double Sketch_Imported_Profil(const Print_Sketch_Params* params, FILE* file, int option_bits,
                              int axis_mode, int dimensions);
