#include "sectioncheck/bending_checks.h"

#include <algorithm>
#include <cmath>

#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"
#include "profiles/profil.h"
#include "sectioncheck/plastic_values.h"

namespace {

constexpr const char* kDot = "╬/.╬r";
// Headings are underlined ("╬_") and closed with "╬r" at their line end: the
// underline would run on into the next line otherwise.
constexpr double kMoment = 100; // Nmm: a moment counts above this
constexpr double kForce = 10;   // N
constexpr double kkNm = 1e-6;   // Nmm to kNm
constexpr double kkN = 1e-3;    // N to kN
constexpr double kcm2 = 0.01;   // mm² to cm²
constexpr double kcm3 = 0.001;  // mm³ to cm³

// f_N within 0 to 1 (a factor above 1.001 is 1).
double Clamp_Factor(double f) {
    if (f > 1.001) return 1;
    return f < 0 ? 0 : f;
}

// ---- 6.2.8: bending with shear ----

void Bending_With_Shear(Plastic_Values& w) {
    const Profil& p = *w.profil;
    const bool    P = w.P();
    const char*   pre = Line_Prefix;
    if (P)
        ZOZ_Para_Printf(w.doc, "%s╬_Biegung und Querkraft%s╬r\n", pre,
                        std::fabs(w.T_t) > kMoment ? "/Torsion" : "");
    if (w.rho_z > 0.001) {
        if (w.shape == PLASTIC_CHS) {
            w.M_y_Rd = p.W_pl_y * (1 - w.rho_z) * w.F;
        } else if (w.shape == PLASTIC_FLAT) {
            w.M_y_Rd = (1 - w.rho_z) * p.W_pl_y * w.F;
        } else {
            const double W_f = p.b_fo * p.t_fo * (p.z_s - p.t_fo / 2) +
                               p.b_fu * p.t_fu * (p.h - p.z_s - p.t_fu / 2);
            const double W_w = p.W_pl_y - W_f;
            const double W_V = p.W_pl_y - w.rho_z * W_w;
            w.M_y_Rd = W_V * w.F;
            if (P)
                ZOZ_Para_Printf(w.doc,
                                "%s%sW╬\\V,y╬r = W╬\\pl,y╬r - ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf cm·,  "
                                "W╬\\pl,w╬r = W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = "
                                "2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = %.2lf cm·\n",
                                pre, w.shape == PLASTIC_I_SHAPE ? "Steg:  " : "z-Ri:  ", kDot,
                                W_V * kcm3, W_w * kcm3, kDot, kDot, kDot, W_f * kcm3);
        }
        if (P && w.shape == PLASTIC_FLAT)
            ZOZ_Para_Printf(w.doc, "%sz-Ri:  W╬\\V,y╬r = (1-╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n",
                            pre, kDot, (1 - w.rho_z) * p.W_pl_y * kcm3);
        w.my_sub += "V,";
        if (P && w.shape == PLASTIC_CHS)
            ZOZ_Para_Printf(w.doc, "%sM╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n",
                            pre, w.my_sub.c_str(), kDot, kDot, w.M_y_Rd * kkNm);
        else if (P)
            ZOZ_Para_Printf(w.doc,
                            "%s  ê  M╬\\%sy,Rd╬r = W╬\\V,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", pre,
                            w.my_sub.c_str(), kDot, w.M_y_Rd * kkNm);
    }
    if (w.rho_y > 0.001 && w.shape != PLASTIC_CHS) {
        double W_V = 0;
        if (w.shape == PLASTIC_FLAT) {
            W_V = (1 - w.rho_y) * p.W_pl_z;
            if (P)
                ZOZ_Para_Printf(w.doc, "%sy-Ri:  W╬\\V,z╬r = (1-╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n",
                                pre, kDot, W_V * kcm3);
        } else {
            const double W_f = (p.b_fo * p.b_fo * p.t_fo + p.b_fu * p.b_fu * p.t_fu) / 4;
            W_V = p.W_pl_z - w.rho_y * W_f;
            if (P)
                ZOZ_Para_Printf(w.doc,
                                "%s%sW╬\\V,z╬r = W╬\\pl,z╬r - ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf cm·,  "
                                "W╬\\pl,z,f╬r = 2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n",
                                pre, w.shape == PLASTIC_I_SHAPE ? "Flansche:  " : "y-Ri:  ", kDot,
                                W_V * kcm3, kDot, kDot, kDot, W_f * kcm3);
        }
        w.M_z_Rd = W_V * w.F;
        w.mz_sub += "V,";
        if (P)
            ZOZ_Para_Printf(w.doc,
                            "%s  ê  M╬\\%sz,Rd╬r = W╬\\V,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n", pre,
                            w.mz_sub.c_str(), kDot, w.M_z_Rd * kkNm);
    }
}

// ---- 6.2.9.1: bending with normal force ----

// The n-and-a line of the I shape and the rectangular hollow section.
void Print_N_And_A(const Plastic_Values& w, double n, double a, bool web_area) {
    ZOZ_Para_Printf(
        w.doc,
        ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf,  a = (A╬\\%s╬r-A╬\\%s╬r)/A╬\\%s╬r = %.3lf "
        "¾ 0.5\n",
        w.n_sub.c_str(), n, w.a_sub.c_str(), web_area ? "w" : "f", w.a_sub.c_str(), a);
}

void Print_Flange_Area(const Plastic_Values& w) {
    ZOZ_Para_Printf(w.doc, "%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r", Line_Prefix, kDot, kDot);
    if (w.rho_y > 0.001) ZOZ_Para_Printf(w.doc, "%s(1-╦╬\\y╬r)", kDot);
    ZOZ_Para_Printf(w.doc, " = %.2lf cm²,  A╬\\%s╬r = %.2lf cm²", w.A_f * (1 - w.rho_y) * kcm2,
                    w.a_sub.c_str(), w.A_red * kcm2);
}

void Print_Resistance(const Plastic_Values& w, char axis, double f_N) {
    const std::string& sub = axis == 'y' ? w.my_sub : w.mz_sub;
    const double       M = axis == 'y' ? w.M_y_Rd : w.M_z_Rd;
    ZOZ_Para_Printf(w.doc, "M╬\\%s%c,Rd╬r = M╬\\pl,%c,Rd╬r%sf╬\\N,%c╬r = %.2lf kNm", sub.c_str(),
                    axis, axis, kDot, axis, M * kkNm);
    if (w.level == 1) ZOZ_Para_Printf(w.doc, ",  f╬\\N,%c╬r = %.3lf", axis, f_N);
    ZOZ_Para_Printf(w.doc, "\n");
}

void Bending_With_Normal_Force(Plastic_Values& w) {
    const Profil& p = *w.profil;
    const bool    P = w.P();
    const char*   pre = Line_Prefix;
    if (P) ZOZ_Para_Printf(w.doc, "%s╬_Biegung und Normalkraft╬r\n", pre);
    const double N = std::fabs(w.N);
    const double n = w.N_Rd > 0.001 ? N / w.N_Rd : 1000;
    const double h_w = p.h - p.t_fo - p.t_fu;
    const double A_f = p.t_fo * p.b_fo + p.t_fu * p.b_fu;
    w.A_f = A_f;
    const double a = w.A_red > 0 ? std::min((w.A_red - A_f * (1 - w.rho_y)) / w.A_red, 0.5) : 0.5;
    const bool   detail = P && w.level >= 2;

    for (char axis : {'y', 'z'}) {
        const double M = axis == 'y' ? w.M_y : w.M_z;
        if (std::fabs(M) <= kMoment) continue;
        if (axis == 'z' && w.shape == PLASTIC_CHS) continue;
        double f = 1;
        if (P) ZOZ_Para_Printf(w.doc, "%sAbminderung M╬\\%c╬r:  ", pre, axis);
        switch (w.shape) {
        case PLASTIC_I_SHAPE:
            if (axis == 'y') {
                const double A_w = h_w * p.t_w * (1 - w.rho_z);
                const double N_lim = std::min(0.25 * w.N_Rd, 0.5 * A_w * w.F);
                const bool   full = N <= N_lim + 0.001;
                if (!full) f = (1 - n) / (1 - 0.5 * a);
                if (detail) {
                    ZOZ_Para_Printf(
                        w.doc,
                        "N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) "
                        "= %.2lf kN,  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r",
                        kDot, w.n_sub.c_str(), kDot, kDot, N_lim * kkN, kDot);
                    if (w.rho_z > 0.001) ZOZ_Para_Printf(w.doc, "%s(1-╦╬\\z╬r)", kDot);
                    ZOZ_Para_Printf(w.doc, " = %.2lf cm²\n", A_w * kcm2);
                    if (full) {
                        ZOZ_Para_Printf(w.doc, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  ",
                                        pre);
                    } else {
                        ZOZ_Para_Printf(
                            w.doc,
                            "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa) = "
                            "%.3lf  %s  1",
                            pre, kDot, f, Compare_Sign_LE(float(f), 1.0f));
                        if (f > 1.001) ZOZ_Para_Printf(w.doc, " ê f╬\\N,y╬r = 1");
                        Print_N_And_A(w, n, a, false);
                        Print_Flange_Area(w);
                        ZOZ_Para_Printf(w.doc, "  ê  ");
                    }
                }
            } else {
                const double A_w = h_w * p.t_w * (1 - w.rho_y);
                const double N_lim = A_w * w.F;
                const bool   full = N <= N_lim + 0.001 || n <= a + 0.001;
                if (!full) f = 1 - std::pow((n - a) / (1 - a), 2);
                if (detail) {
                    ZOZ_Para_Printf(
                        w.doc,
                        "N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN,  A╬\\w╬r = "
                        "h╬\\w╬r%st╬\\w╬r",
                        kDot, N_lim * kkN, kDot);
                    if (w.rho_y > 0.001) ZOZ_Para_Printf(w.doc, "%s(1-╦╬\\y╬r)", kDot);
                    ZOZ_Para_Printf(w.doc, " = %.2lf cm²\n", A_w * kcm2);
                    if (full) {
                        ZOZ_Para_Printf(
                            w.doc, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  ", pre);
                    } else {
                        ZOZ_Para_Printf(w.doc,
                                        "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = "
                                        "1-((n-a)/(1-a))² = %.3lf  %s  1",
                                        pre, f, Compare_Sign_LE(float(f), 1.0f));
                        Print_N_And_A(w, n, a, false);
                        Print_Flange_Area(w);
                        ZOZ_Para_Printf(w.doc, "%s  ê  ", pre);
                    }
                }
            }
            break;
        case PLASTIC_RHS: {
            double a_used = a;
            double A_w2 = 0;
            if (axis == 'z') {
                // EN 1993-1-1 6.2.9.1(5): a_f = (A - 2 h t) / A with the whole depth h.
                A_w2 = 2 * p.h * p.t_w * (1 - w.rho_z);
                a_used = w.A_red > 0 ? std::min((w.A_red - A_w2) / w.A_red, 0.5) : 0.5;
            }
            f = (1 - n) / (1 - 0.5 * a_used);
            if (detail) {
                ZOZ_Para_Printf(w.doc, "f╬\\N,%c╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1", axis, kDot,
                                f, Compare_Sign_LE(float(f), 1.0f));
                if (f > 1.001) ZOZ_Para_Printf(w.doc, " ê f╬\\N,%c╬r = 1", axis);
                Print_N_And_A(w, n, a_used, axis == 'z');
                if (axis == 'y') {
                    Print_Flange_Area(w);
                } else {
                    ZOZ_Para_Printf(w.doc, "%s  A╬\\w╬r = 2%sh%st╬\\w╬r", pre, kDot, kDot);
                    if (w.rho_z > 0.001) ZOZ_Para_Printf(w.doc, "%s(1-╦╬\\z╬r)", kDot);
                    ZOZ_Para_Printf(w.doc, " = %.2lf cm²,  A╬\\%s╬r = %.2lf cm²", A_w2 * kcm2,
                                    w.a_sub.c_str(), w.A_red * kcm2);
                }
                ZOZ_Para_Printf(w.doc, "  ê  ");
            }
            break;
        }
        case PLASTIC_CHS:
            f = 1 - std::pow(n, 1.7);
            if (detail)
                ZOZ_Para_Printf(
                    w.doc,
                    "f╬\\N,y╬r = 1-n╬/1.7╬r = %.3lf  %s  1,  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = "
                    "%.3lf\n  ê  ",
                    f, Compare_Sign_LE(float(f), 1.0f), w.n_sub.c_str(), n);
            break;
        case PLASTIC_FLAT:
            f = 1 - n * n;
            if (detail)
                ZOZ_Para_Printf(w.doc,
                                "f╬\\N,%c╬r = 1-n² = %.3lf  %s  1,  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = "
                                "%.3lf  ê  ",
                                axis, f, Compare_Sign_LE(float(f), 1.0f), w.n_sub.c_str(), n);
            break;
        }
        f = Clamp_Factor(f);
        if (axis == 'y') {
            w.M_y_Rd *= f;
            w.my_sub += "N,";
        } else {
            w.M_z_Rd *= f;
            w.mz_sub += "N,";
        }
        if (P) Print_Resistance(w, axis, f);
    }
}

// ---- 6.2.9.1(6): bending ----

int Bending(Plastic_Values& w) {
    const bool  P = w.P();
    const char* pre = Line_Prefix;
    if (P) ZOZ_Para_Printf(w.doc, "%s╬_Biegung╬r\n", pre);
    const bool has_y = std::fabs(w.M_y) > kMoment, has_z = std::fabs(w.M_z) > kMoment;
    if (!(has_y && has_z) || w.shape == PLASTIC_CHS) {
        if (has_y || w.shape == PLASTIC_CHS) {
            const std::string text = "|M╬\\y,Ed╬r|/M╬\\" + w.my_sub + "y,Rd╬r";
            return Plastic_Check_Line(w, w.M_y, w.M_y_Rd, text.c_str());
        }
        const std::string text = "|M╬\\z,Ed╬r|/M╬\\" + w.mz_sub + "z,Rd╬r";
        return Plastic_Check_Line(w, w.M_z, w.M_z_Rd, text.c_str());
    }

    const double n = w.N_Rd > 0.001 ? std::fabs(w.N) / w.N_Rd : 1000;
    double       alpha = 1, beta = 1;
    if (w.shape == PLASTIC_I_SHAPE) {
        alpha = 2;
        beta = 5 * n;
    } else if (w.shape == PLASTIC_RHS) {
        alpha = beta = RHS_Biaxial_Exponent(n);
    }
    const double term_y = w.M_y_Rd <= 0.001 ? 1000 : std::pow(std::fabs(w.M_y) / w.M_y_Rd, alpha);
    const double term_z =
        w.M_z_Rd <= 0.001 ? 1000 : std::pow(std::fabs(w.M_z) / w.M_z_Rd, std::max(beta, 1.0));
    double sum = term_y + term_z;
    if (!std::isfinite(sum)) {
        Plastic_Not_Computable(w);
        Print_Calculation_Error(w.doc, "Biegung");
        return 1;
    }
    sum = std::max(sum, 0.0);
    if (w.doc) {
        ZOZ_Para_Printf(w.doc, "%s%s", pre, w.level > 0 ? "Nachweis: " : "");
        if (w.shape == PLASTIC_FLAT)
            ZOZ_Para_Printf(w.doc, "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r",
                            w.my_sub.c_str(), w.mz_sub.c_str());
        else
            ZOZ_Para_Printf(w.doc,
                            "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r",
                            w.my_sub.c_str(), w.mz_sub.c_str());
        if (w.level > 0) ZOZ_Para_Printf(w.doc, " = %.3lf + %.3lf", term_y, term_z);
        ZOZ_Para_Printf(w.doc, " = %s  %s  1  %s╬r\n", Ratio_Text(sum, 3).c_str(), Ratio_Sign(sum),
                        Ratio_Exceeded(sum) ? Markup_Not_OK() : Markup_OK());
        if (w.level > 0 && w.shape != PLASTIC_FLAT) {
            ZOZ_Para_Printf(w.doc, "%s  mit ║ = %.2lf,  ╗ = %.2lf", pre, alpha, beta);
            if (w.shape == PLASTIC_I_SHAPE) ZOZ_Para_Printf(w.doc, " = 5%sn ‗ 1", kDot);
        }
        ZOZ_Para_Printf(w.doc, "\n");
    }
    if (w.u >= 0 && sum > w.u) w.u = sum;
    if (w.u_slot && *w.u_slot >= 0 && sum > *w.u_slot) *w.u_slot = sum;
    return Ratio_Exceeded(sum) ? 1 : 0;
}

} // namespace

double RHS_Biaxial_Exponent(double n) {
    const double e = 1.66 / (1 - 1.13 * n * n);
    if (!(e >= 1)) return 1;
    return std::min(e, 6.0);
}

int Plastic_Bending_Checks(Plastic_Values& w) {
    if (!w.profil) {
        Plastic_Not_Computable(w);
        return 1;
    }
    const bool moment = std::fabs(w.M_y) > kMoment || std::fabs(w.M_z) > kMoment;
    if (moment && (w.rho_z > 0.001 || w.rho_y > 0.001)) Bending_With_Shear(w);
    if (std::fabs(w.N) > kForce && moment) Bending_With_Normal_Force(w);
    if (moment) return Bending(w);
    return 0;
}
