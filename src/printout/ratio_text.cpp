#include "printout/ratio_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "printout/fixed_numbers.h"

namespace {

// The less-or-equal sign of the printout fonts.
const char kLessOrEqual[] = "\xF3";

bool Near(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

std::string Fixed(double v, int decimals) {
    char text[400];
    Format_Printed_Text_Printf(text, sizeof text, "%.*lf", decimals, v);
    return text;
}

// -1, 0 or 1 as a compares with b (0 within 1e-9 of their size).
int Order(double a, double b) {
    if (Near(a, b)) return 0;
    return a < b ? -1 : 1;
}

} // namespace

bool Ratio_Exceeded(double u) {
    return !(u <= 1 || Near(u, 1.0));
}

std::string Ratio_Text(double u, int decimals) {
    std::string text = Fixed(u, decimals);
    if (!std::isfinite(u) || Near(u, 1.0)) return text;
    for (int d = decimals + 1; d <= 15; ++d) {
        const double shown = std::strtod(text.c_str(), nullptr);
        if (u < 1 ? shown < 1 : shown > 1) break;
        text = Fixed(u, d);
    }
    return text;
}

const char* Ratio_Sign(double u) {
    if (Ratio_Exceeded(u)) return ">";
    return Near(u, 1.0) ? kLessOrEqual : "<";
}

Relation_Texts Relation_Of(double a, double b, int decimals) {
    const int      order = std::isfinite(a) && std::isfinite(b) ? Order(a, b) : 1;
    Relation_Texts r{Fixed(a, decimals), Fixed(b, decimals),
                     order < 0   ? "<"
                     : order > 0 ? ">"
                                 : kLessOrEqual};
    if (order == 0 || !std::isfinite(a) || !std::isfinite(b)) return r;
    for (int d = decimals + 1; d <= 15; ++d) {
        const double sa = std::strtod(r.a.c_str(), nullptr), sb = std::strtod(r.b.c_str(), nullptr);
        if (order < 0 ? sa < sb : sa > sb) break;
        r.a = Fixed(a, d);
        r.b = Fixed(b, d);
    }
    return r;
}
