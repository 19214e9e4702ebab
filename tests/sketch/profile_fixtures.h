// Small parametrised profiles of every type for the sketch tests, with
// hand-set section values (the sketches read them, they do not compute them).
#pragma once

#include <utility>
#include <vector>

#include "profiles/profil.h"

inline Profil Sketch_Profil(int type) {
    Profil p;
    p.type = type;
    p.rolled = 1;
    switch (type) {
    case PROFIL_FLAT: p.h = 100, p.t_w = 10; break;
    case PROFIL_ROUND: p.h = 60; break;
    case PROFIL_ANGLE:
        p.h = 150, p.t_w = 10, p.b_fo = 100, p.t_fo = 10, p.r_o = 12, p.r_2o = p.r_2u = 6;
        break;
    case PROFIL_C:
    case PROFIL_U:
        p.h = 200, p.t_w = 8.5, p.b_fo = 75, p.t_fo = 11.5, p.r_o = 11.5, p.r_2o = 6;
        break;
    case PROFIL_RHS: p.h = 200, p.t_w = 8, p.b_fo = 100, p.t_fo = 8, p.r_o = 12, p.r_2o = 4; break;
    case PROFIL_TUBE: p.h = 168.3, p.t_w = 8; break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        p.h = 100, p.t_w = 11, p.b_fo = 100, p.t_fo = 11, p.r_o = 10, p.r_2o = 3;
        break;
    case PROFIL_Z: p.h = 160, p.t_w = 7, p.b_fo = 130, p.t_fo = 10, p.r_o = 8, p.r_2o = 4; break;
    case PROFIL_BOX:
        p.h = 400, p.t_w = 10, p.b_fo = 300, p.b_fu = 300, p.t_fo = 20, p.t_fu = 20;
        p.b_uo = 30, p.b_uu = 30;
        break;
    case PROFIL_TRAPEZ: p.h = 200, p.t_w = 10, p.b_fo = 200, p.t_fo = 10, p.b_fu = 300; break;
    default: // the I family
        p.h = 200, p.t_w = 6.5, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = 10;
        p.r_o = p.r_u = 18, p.r_2o = p.r_2u = 2;
        break;
    }
    return p;
}

// A welded I-section (no roundings, fillet welds a_o, a_u at the junctions).
inline Profil Welded_I(double b, double h, double t_w, double t_f, double a) {
    Profil p;
    p.type = PROFIL_I;
    p.rolled = 0;
    p.h = h, p.t_w = t_w, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = t_f;
    p.a_o = p.a_u = a;
    return p;
}
