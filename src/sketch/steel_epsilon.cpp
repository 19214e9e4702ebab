#include "sketch/steel_epsilon.h"

#include <cmath>
#include <string>

#include "printout/paragraph.h"

namespace {

constexpr double kPresence = 0.001;
constexpr double kE_Steel = 210000.0; // N/mm²
// The raised multiplication dot of the printout texts.
constexpr const char* kTimes_Sign = "╬/.╬r";

std::string Format(const char* format, double v) {
    char text[64];
    snprintf(text, sizeof text, format, v);
    return text;
}

} // namespace

double Steel_Epsilon(double f_y, double E, FILE* printout) {
    if (f_y < kPresence) return 0.0;
    if (E < kPresence) E = kE_Steel;
    const double eps = std::sqrt((235.0 / f_y) * (1.0 / kE_Steel) * E);
    if (!printout) return eps;

    const bool   other_E = std::fabs(E - kE_Steel) > 1.0;
    std::string  text = "\xBE";
    const double ratio = 235.0 / f_y;
    if (ratio > 0.1) {
        text += " = (";
        text += Format("235/%.0lf", f_y);
        if (other_E) {
            text += kTimes_Sign;
            text += Format("%.0lf/210000", E);
        }
        text += ")╬/0.5╬r";
    } else if (other_E) {
        text += " = (";
        text += Format("%.0lf/210000", E);
        text += ")╬/0.5╬r";
    }
    text += Format(" = %.3lf", eps);
    ZOZ_Para_Printf(printout, "%s", text.c_str());
    return eps;
}
