#include "sectioncheck/plastic_values.h"

#include <cmath>

#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"

void Plastic_Not_Computable(Plastic_Values& w) {
    w.u = -1;
    if (w.u_slot) *w.u_slot = -1;
}

int Plastic_Check_Line(Plastic_Values& w, double effect, double resistance,
                       const char* ratio_text) {
    double r = resistance <= 0.001 ? 1000.0 : std::fabs(effect) / resistance;
    if (!std::isfinite(r)) {
        Plastic_Not_Computable(w);
        Print_Calculation_Error(w.doc, ratio_text);
        return 1;
    }
    // The unrounded ratio decides, printed with the digits that show it.
    if (w.doc) {
        ZOZ_Para_Printf(w.doc, "%s%s%s = %s  %s  1  %s╬r\n", Line_Prefix,
                        w.level > 0 ? "Nachweis: " : "", ratio_text, Ratio_Text(r, 3).c_str(),
                        Ratio_Sign(r), Ratio_Exceeded(r) ? Markup_Not_OK() : Markup_OK());
    }
    if (w.u >= 0 && r > w.u) w.u = r;
    if (w.u_slot && *w.u_slot >= 0 && r > *w.u_slot) *w.u_slot = r;
    return Ratio_Exceeded(r) ? 1 : 0;
}
