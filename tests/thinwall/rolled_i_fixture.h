// Rolled I-sections built as the thin-walled model the program makes of them:
// centre lines, constant flange and web thicknesses and root fillets.
#pragma once

#include "thinwall/thin_walled_model.h"

// Height h, width b, web t_w, flanges t_f, root fillets r (cm): flange halves
// from the tips to the web (lines 1 to 4), the web from top to bottom (5).
inline void Rolled_I_Model(double h, double b, double tw, double tf, double r) {
    const double z = (h - tf) / 2.0;
    DWQB_Add_Node(1, -b / 2, z);
    DWQB_Add_Node(2, 0, z);
    DWQB_Add_Node(3, b / 2, z);
    DWQB_Add_Node(4, -b / 2, -z);
    DWQB_Add_Node(5, 0, -z);
    DWQB_Add_Node(6, b / 2, -z);
    DWQB_Line_Data f{};
    f.t_a = f.t_e = tf;
    DWQB_Line_Data f1 = f, f2 = f, f3 = f, f4 = f;
    f1.r_er = r;
    f2.r_ar = r;
    f3.r_el = r;
    f4.r_al = r;
    DWQB_Add_Line(1, 0, 1, 2, &f1);
    DWQB_Add_Line(2, 0, 2, 3, &f2);
    DWQB_Add_Line(3, 0, 4, 5, &f3);
    DWQB_Add_Line(4, 0, 5, 6, &f4);
    DWQB_Line_Data w{};
    w.t_a = w.t_e = tw;
    w.r_al = w.r_ar = w.r_el = w.r_er = r;
    DWQB_Add_Line(5, 0, 2, 5, &w);
}
