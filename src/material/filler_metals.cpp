#include "material/filler_metals.h"

#include <cstdio>

namespace {

const char* const kFillerName[WELD_FILLER_CLASSES] = {"G42", "G46", "G69", "G89"};
const double      kFillerFu[WELD_FILLER_CLASSES] = {500, 530, 770, 940};
const double      kFillerBeta[WELD_FILLER_CLASSES] = {0.89, 0.85, 1.09, 1.19};

} // namespace

const char* Weld_Filler_Metal_Name(unsigned index) {
    static char buffer[8];
    snprintf(buffer, sizeof buffer, "%s", index < WELD_FILLER_CLASSES ? kFillerName[index] : "");
    return buffer;
}

double Weld_Filler_Metal_Fu(int user_flag, int index, double value) {
    const unsigned cls = static_cast<unsigned>(index);
    if (user_flag || cls >= WELD_FILLER_CLASSES) return value;
    return kFillerFu[cls];
}

double Filler_Metal_Beta_W(unsigned index, double f_u_FM) {
    return index < WELD_FILLER_CLASSES ? kFillerBeta[index] : Filler_Beta_By_Strength(f_u_FM);
}

double Filler_Beta_By_Strength(double f_u_FM) {
    if (f_u_FM < 500.001) return 0.89;
    if (f_u_FM < 530.001) return 0.85;
    if (f_u_FM < 770.001) return 1.09;
    return 1.19;
}
