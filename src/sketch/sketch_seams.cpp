#include "sketch/sketch_seams.h"

#include "sketch/imported_sketch.h"

namespace {

Imported_Profil_Sketch_Fn g_imported = Print_Imported_Profil_Sketch;

} // namespace

void Set_Imported_Profil_Sketch(Imported_Profil_Sketch_Fn fn) {
    g_imported = fn ? fn : Print_Imported_Profil_Sketch;
}

double Sketch_Imported_Profil(const Print_Sketch_Params* params, FILE* file, int option_bits,
                              int axis_mode, int dimensions) {
    return g_imported(params, file, option_bits, axis_mode, dimensions);
}
