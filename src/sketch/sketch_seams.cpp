#include "sketch/sketch_seams.h"

#include "sketch/profile_sketch.h"

namespace {

Imported_Profil_Sketch_Fn g_imported = nullptr;

} // namespace

void Set_Imported_Profil_Sketch(Imported_Profil_Sketch_Fn fn) {
    g_imported = fn;
}

double Sketch_Imported_Profil(const Print_Sketch_Params* params, FILE* file, int option_bits,
                              int axis_mode, int dimensions) {
    if (g_imported) return g_imported(params, file, option_bits, axis_mode, dimensions);
    return params ? params->scale : 0.0;
}
