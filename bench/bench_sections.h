// Sections the benchmarks share, filled into the one thin-walled model.
#pragma once

#include "thinwall/thin_walled_model.h"

// Rolled I of height h, width b, web t_w, flanges t_f and root fillets r (cm):
// flange halves from the tips to the web, the web from top to bottom.
inline void Rolled_I(double h, double b, double tw, double tf, double r) {
    const double z = (h - tf) / 2;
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

// IPE 300: h 30, b 15, t_w 0.71, t_f 1.07, r 1.5 cm.
inline void IPE_300() {
    Rolled_I(30, 15, 0.71, 1.07, 1.5);
}

// IPE 200: h 20, b 10, t_w 0.56, t_f 0.85, r 1.2 cm.
inline void IPE_200() {
    Rolled_I(20, 10, 0.56, 0.85, 1.2);
}
