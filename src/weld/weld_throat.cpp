#include "weld/weld_throat.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "printout/markup.h"
#include "weld/weld_printout.h"
#include "weld/weld_strength.h"

namespace {

// Load cases of the decomposition.
enum Throat_Case {
    CASE_BUTT_FULL, // A: fully penetrated butt weld
    CASE_SLOT_PLUG, // B: shear forces only
    CASE_TWO_SIDED, // C: one weld of a two-sided pair
    CASE_ONE_SIDE,  // D: one side of a two-sided weld verified alone
    CASE_ONE_SIDED, // E: one-sided weld with the load eccentricity
};

bool Is_Slot_Or_Plug(int kind) {
    return kind == WELD_SLOT || kind == WELD_PLUG;
}

Throat_Case Case_Of(const Weld_Seam& s) {
    const Weld_Geometry& g = s.geometry;
    if (g.kind == WELD_BUTT && g.full_penetration) return CASE_BUTT_FULL;
    if (Is_Slot_Or_Plug(g.kind)) return CASE_SLOT_PLUG;
    if (s.side == 0) return CASE_TWO_SIDED;
    if (!(s.options & WELD_OPT_ECCENTRICITY)) return CASE_ONE_SIDE;
    return CASE_ONE_SIDED;
}

// Writes "%s" items separated by a text, the first without it.
struct Joiner {
    FILE*       f;
    const char* sep;
    int         count = 0;
    void        Next() {
               if (count++) Weld_Print_Text(f, sep);
    }
};

void Print_Header_Forces(FILE* f) {
    Weld_Printf(f, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n",
                Line_Prefix);
}

void Print_Header_Stresses(FILE* f) {
    Weld_Printf(f, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n",
                Line_Prefix);
}

void Print_Header_Resultant(FILE* f) {
    Weld_Printf(
        f, "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n",
        Line_Prefix);
}

// A load on a throat of 0: the notice of what becomes of the force, no force;
// 1, the caller's failure.
int Zero_Throat(Weld_Seam* s, FILE* f, const char* force) {
    Weld_Printf(f, "%swirksame Nahtdicke = 0  " WP_IMPLIES "  Kraft %s %s\n", Line_Prefix, force,
                Markup_Alarm());
    s->F_w_Ed = 0;
    return 1;
}

void Clear_Forces(Weld_Seam* s) {
    s->F_sigma_perp = s->F_tau_perp = s->F_tau_par = 0;
}

// The "je Naht" lines of cases C and D.
void Print_Per_Weld(FILE* f, const Weld_Seam& s, Throat_Case c) {
    const double N = s.N_Ed, Ms = s.M_s_Ed, Vp = s.V_p_Ed, Vs = s.V_s_Ed;
    if (c == CASE_TWO_SIDED) {
        const bool wn = std::fabs(N) > 0.01, wm = std::fabs(Ms) > 0.01;
        const bool wvp = std::fabs(Vp) > 0.01, wvs = std::fabs(Vs) > 0.01;
        if (!(wn || wm || wvp || wvs)) return;
        Weld_Printf(f, "%sje Naht: ", Line_Prefix);
        int n = 0;
        if (wn) {
            Weld_Printf(f, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN", N / 2 * 0.001);
            ++n;
        }
        if (wm) {
            if (n++) Weld_Print_Text(f, ", ");
            Weld_Printf(f, "M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm", WELD_S, WELD_S,
                        Ms / 2 * 0.001);
        }
        if (wvp) {
            if (n++) Weld_Print_Text(f, ", ");
            Weld_Printf(f, "V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", WELD_PAR, WELD_PAR,
                        Vp / 2 * 0.001);
        }
        if (wvs) {
            if (n == 3)
                Weld_Printf(f, ",\n%s", Line_Prefix);
            else if (n)
                Weld_Print_Text(f, ", ");
            Weld_Printf(f, "V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN", WELD_S, WELD_S,
                        Vs / 2 * 0.001);
        }
        Weld_Print_Text(f, "\n");
        return;
    }
    Weld_Printf(f, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", Line_Prefix);
    const bool wn = std::fabs(N) > 0.01, wm = std::fabs(Ms) > 0.01;
    if (!(wn || wm)) return;
    Weld_Printf(f, "%sje Naht: ", Line_Prefix);
    if (wn) Weld_Printf(f, "N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN", N / 2 * 0.001);
    if (wm) {
        if (wn) Weld_Print_Text(f, ",  ");
        Weld_Printf(f, "M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm", WELD_S, WELD_S, Ms / 2 * 0.001);
    }
    Weld_Print_Text(f, "\n");
}

// The F_N,Ed line with its terms.
void Print_Normal_Line(FILE* f, const Weld_Seam& s, Throat_Case c, double dM, double F_N) {
    Weld_Printf(f, "%sF╬\\N,Ed╬r = ", Line_Prefix);
    const bool has_Mp = std::fabs(s.M_p_Ed) > 0.001, has_Ms = std::fabs(s.M_s_Ed) > 0.001;
    if (!(has_Mp || has_Ms)) {
        Weld_Printf(f, "N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", F_N);
        return;
    }
    Weld_Print_Text(f, "(");
    Joiner     terms{f, " + "};
    const bool has_N = std::fabs(s.N_Ed) > 0.001;
    if (has_N) {
        terms.Next();
        Weld_Print_Text(f, "N╬\\Ed╬r");
    }
    if (c == CASE_BUTT_FULL || c == CASE_TWO_SIDED) {
        if (has_Mp) {
            terms.Next();
            if (c == CASE_BUTT_FULL)
                Weld_Printf(f, "M╬\\%s,Ed╬r%s6/t╬\\2╬r", WELD_PAR, WELD_DOT);
            else
                Weld_Printf(f, "M╬\\%s,Ed╬r/t╬\\2╬r", WELD_PAR);
        }
    } else if (c == CASE_ONE_SIDED) {
        if (dM > 0.001) {
            terms.Next();
            Weld_Printf(f, WP_DELTA "M╬\\%s,Ed╬r/a", WELD_PAR);
        }
    } else { // one side of a two-sided weld: N/2 -+ M_p/t_2
        if (has_N) Weld_Print_Text(f, "/2");
        if (has_Mp) {
            if (has_N) {
                Weld_Printf(f, " %s M╬\\%s,Ed╬r/t╬\\2╬r", s.side == 2 ? "-" : "+", WELD_PAR);
            } else {
                terms.Next();
                Weld_Printf(f, "M╬\\%s,Ed╬r/t╬\\2╬r", WELD_PAR);
            }
        }
    }
    if (has_Ms) {
        terms.Next();
        Weld_Printf(f, "M╬\\%s,Ed╬r%s6/l╬\\eff╬r", WELD_S, WELD_DOT);
    }
    Weld_Printf(f, ") / l╬\\eff╬r = %.2lf kN/m\n", F_N);
}

void Print_Tau_Par_Line(FILE* f, double F_par) {
    if (std::fabs(F_par) < 0.001)
        Weld_Printf(f, "%sF╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = 0\n", Line_Prefix, WELD_PAR);
    else
        Weld_Printf(f, "%sF╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n", Line_Prefix,
                    WELD_PAR, WELD_PAR, F_par * 0.001);
}

// The decomposition lines of the full derivation; sense: the sign of the
// F_Vs,Ed term in F_Ed(sigma_perp).
void Print_Decomposition(FILE* f, const Weld_Seam& s, double alpha, double F_Vs, double sense) {
    if (Is_Slot_Or_Plug(s.geometry.kind)) {
        Print_Header_Forces(f);
        Print_Tau_Par_Line(f, s.F_tau_par);
        if (std::fabs(s.F_tau_perp) < 0.001)
            Weld_Printf(f, "%sF╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = 0\n", Line_Prefix, WELD_S);
        else
            Weld_Printf(f, "%sF╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n",
                        Line_Prefix, WELD_S, WELD_S, s.F_tau_perp * 0.001);
        return;
    }
    Weld_Printf(f,
                "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte "
                "(" WP_ALPHA " = %.2lf°):\n",
                Line_Prefix, alpha * 180.0 / kPi);
    if (std::fabs(s.F_sigma_perp) < 0.001) {
        Weld_Printf(f, "%sF╬\\Ed╬r(" WP_SIGMA "╬\\%s╬r) = 0\n", Line_Prefix, WELD_S);
    } else {
        Weld_Printf(f, "%sF╬\\Ed╬r(" WP_SIGMA "╬\\%s╬r) = F╬\\N,Ed╬r%ssin(" WP_ALPHA ")",
                    Line_Prefix, WELD_S, WELD_DOT);
        if (std::fabs(F_Vs) > 0.001)
            Weld_Printf(f, " %s F╬\\V%s,Ed╬r%scos(" WP_ALPHA ")", sense < 0 ? "-" : "+", WELD_S,
                        WELD_DOT);
        Weld_Printf(f, " = %.2lf kN/m\n", s.F_sigma_perp * 0.001);
    }
    if (std::fabs(s.F_tau_perp) < 0.001) {
        Weld_Printf(f, "%sF╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = 0\n", Line_Prefix, WELD_S);
    } else {
        Weld_Printf(f, "%sF╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = F╬\\N,Ed╬r%scos(" WP_ALPHA ")", Line_Prefix,
                    WELD_S, WELD_DOT);
        if (std::fabs(F_Vs) > 0.001)
            Weld_Printf(f, " %s F╬\\V%s,Ed╬r%ssin(" WP_ALPHA ")", sense < 0 ? "+" : "-", WELD_S,
                        WELD_DOT);
        Weld_Printf(f, " = %.2lf kN/m\n", s.F_tau_perp * 0.001);
    }
    Print_Tau_Par_Line(f, s.F_tau_par);
}

// The sense of the transverse shear against the normal force on the throat:
// the two welds of a pair see it in opposite senses (one weld's throat is
// pressed where the other's is pulled), and a single weld's shear is given by
// its magnitude alone; the sense that is worse by the directional method
// governs. +1: F_Vs,Ed adds to F_Ed(sigma_perp), -1: to F_Ed(tau_perp).
// Compared as max(beta_w sigma_w,Ed, |sigma_perp| / 0.9), proportional to
// the larger utilisation of EN 1993-1-8 4.5.3.2(6); the first sense unless
// the other is worse beyond the rounding.
double Transverse_Sense(const Weld_Seam& s, double F_N, double F_Vs, double F_Vp, double sin_a,
                        double cos_a) {
    if (!(F_N > 0) || !(F_Vs > 0)) return 1;
    Weld_Strength_Basis b;
    const double        beta_w =
        Weld_Governing_Strength(s, &b) == WELD_STRENGTH_OK && b.beta_w > 0.01 ? b.beta_w : 1.0;
    auto worse = [&](double sense) {
        const double sp = F_N * sin_a + sense * F_Vs * cos_a;
        const double tp = F_N * cos_a - sense * F_Vs * sin_a;
        return std::max(beta_w * std::sqrt(sp * sp + 3 * (tp * tp + F_Vp * F_Vp)),
                        std::fabs(sp) / 0.9);
    };
    const double plus = worse(1), minus = worse(-1);
    return minus > plus * (1 + 1e-12) ? -1.0 : 1.0;
}

// The one short line of level 1.
void Print_Short_Forces(FILE* f, const Weld_Seam& s) {
    const bool ws = std::fabs(s.F_sigma_perp) > 0.001;
    const bool wt = std::fabs(s.F_tau_perp) > 0.001;
    const bool wp = std::fabs(s.F_tau_par) > 0.001;
    if (!(ws || wt || wp)) return;
    Weld_Printf(f, "%sKräfte auf der wirksamen Nahtfläche: ", Line_Prefix);
    Joiner terms{f, ", "};
    if (ws) {
        terms.Next();
        Weld_Printf(f, "F╬\\Ed╬r(" WP_SIGMA "╬\\%s╬r) = %.2lf kN/m", WELD_S,
                    s.F_sigma_perp * 0.001);
    }
    const bool slot_plug = Is_Slot_Or_Plug(s.geometry.kind);
    if (wp && slot_plug) {
        terms.Next();
        Weld_Printf(f, "F╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = %.2lf kN/m", WELD_PAR, s.F_tau_par * 0.001);
    }
    if (wt) {
        terms.Next();
        Weld_Printf(f, "F╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = %.2lf kN/m", WELD_S, s.F_tau_perp * 0.001);
    }
    if (wp && !slot_plug) {
        terms.Next();
        Weld_Printf(f, "F╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = %.2lf kN/m", WELD_PAR, s.F_tau_par * 0.001);
    }
    Weld_Print_Text(f, "\n");
}

} // namespace

int Weld_Throat_Forces(Weld_Seam* s, FILE* f, int level) {
    if (!s) return 1;
    const Weld_Geometry& g = s->geometry;
    if (s->l_eff < 0.001) {
        if (level >= 2) Print_Header_Forces(f);
        Weld_Printf(f, "%swirksame Nahtlänge = 0  " WP_IMPLIES "  Kräfte nicht ermittelbar %s\n",
                    Line_Prefix, Markup_Alarm());
        Clear_Forces(s);
        return 1;
    }
    double alpha = (g.kind == WELD_BUTT ? g.theta : g.theta / 2) * kPi / 180.0;

    const Throat_Case c = Case_Of(*s);
    const double      N = s->N_Ed, Mp = s->M_p_Ed, Ms = s->M_s_Ed;
    const double      t2 = Weld_Plate_T(s->plate2);

    // A moment M_p over the lever arm t_2 needs a plate 2.
    const bool needs_t2 = c == CASE_BUTT_FULL || c == CASE_TWO_SIDED || c == CASE_ONE_SIDE;
    if (needs_t2 && std::fabs(Mp) > 0.001 && std::fabs(t2) < 0.001) {
        Weld_Printf(f, "%sBlechdicke t╬\\2╬r = 0  " WP_IMPLIES "  Kräfte nicht ermittelbar %s\n",
                    Line_Prefix, Markup_Alarm());
        Clear_Forces(s);
        return 1;
    }
    const double Mp_t2 = std::fabs(t2) < 0.001 ? 0.0 : 1000.0 * Mp / t2; // N

    double T = 0, B = 0, S = 0, Q = 0; // N, N·mm, N, N
    double dM = 0;                     // eccentricity moment of case E, N·mm
    switch (c) {
    case CASE_BUTT_FULL:
        // the extreme fibre of the section t_2 l_eff: N and the moment add there
        T = std::fabs(N) + 6.0 * std::fabs(Mp_t2);
        B = 6000.0 * std::fabs(Ms);
        S = std::fabs(s->V_s_Ed);
        Q = std::fabs(s->V_p_Ed);
        break;
    case CASE_SLOT_PLUG:
        S = std::fabs(s->V_s_Ed);
        Q = std::fabs(s->V_p_Ed);
        break;
    case CASE_TWO_SIDED:
        T = std::fabs(Mp_t2) + std::fabs(N) / 2;
        B = 3000.0 * std::fabs(Ms);
        S = std::fabs(s->V_s_Ed) / 2;
        Q = std::fabs(s->V_p_Ed) / 2;
        break;
    case CASE_ONE_SIDE:
        T = std::fabs(s->side == 2 ? N / 2 - Mp_t2 : N / 2 + Mp_t2);
        B = 3000.0 * std::fabs(Ms);
        S = std::fabs(s->V_s_Ed);
        Q = std::fabs(s->V_p_Ed);
        break;
    case CASE_ONE_SIDED:
        // Delta M = N t_2 / 2 -+ M_p: tension in the root of a one-sided weld
        dM = s->side == 2 ? N * t2 / 2 + 1000.0 * Mp : N * t2 / 2 - 1000.0 * Mp;
        if (dM > 0.001) {
            if (g.a < 0.001) {
                Weld_Printf(
                    f, "%swirksame Nahtdicke = 0  " WP_IMPLIES "  Kräfte nicht ermittelbar %s\n",
                    Line_Prefix, Markup_Alarm());
                Clear_Forces(s);
                return 1;
            }
            T = std::fabs(N + dM / g.a);
        } else {
            dM = 0;
            T = std::fabs(N);
        }
        B = 6000.0 * std::fabs(Ms);
        S = std::fabs(s->V_s_Ed);
        Q = std::fabs(s->V_p_Ed);
        break;
    }

    const double F_N = (T + B / s->l_eff) / s->l_eff; // N/mm
    const double F_Vs = S / s->l_eff;
    const double F_Vp = Q / s->l_eff;

    double vs_sense = 1;
    if (c == CASE_SLOT_PLUG) {
        s->F_sigma_perp = 0;
        s->F_tau_perp = 1000.0 * F_Vs;
        s->F_tau_par = 1000.0 * F_Vp;
    } else {
        double cos_a = std::cos(alpha), sin_a = std::sin(alpha);
        if (g.theta < 0.1) { // in-line joint
            alpha = kPi / 2;
            cos_a = 6.123233995736766e-17;
            sin_a = 1;
        }
        const double sense = Transverse_Sense(*s, F_N, F_Vs, F_Vp, sin_a, cos_a);
        s->F_sigma_perp = 1000.0 * (F_N * sin_a + sense * F_Vs * cos_a);
        s->F_tau_perp = 1000.0 * (F_N * cos_a - sense * F_Vs * sin_a);
        s->F_tau_par = 1000.0 * F_Vp;
        vs_sense = sense;
    }

    if (!f) return 0;
    if (level >= 2) {
        if (c == CASE_TWO_SIDED || c == CASE_ONE_SIDE) Print_Per_Weld(f, *s, c);
        Weld_Printf(f, "%sBemessungswerte der ", Line_Prefix);
        if (c != CASE_BUTT_FULL && c != CASE_SLOT_PLUG)
            Weld_Print_Text(f, "im Wurzelpunkt wirkenden ");
        Weld_Print_Text(f, "maximalen Kräfte:\n");
        if (c == CASE_ONE_SIDED) {
            if (dM > 0.001)
                Weld_Printf(
                    f,
                    "%sMoment aus Lastexzentrizität " WP_DELTA "M╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 "
                    "%s M╬\\%s,Ed╬r = %.2lf kNm\n",
                    Line_Prefix, WELD_PAR, WELD_DOT, s->side == 2 ? "+" : "-", WELD_PAR, dM * 1e-6);
            else
                Weld_Printf(f,
                            "%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug "
                            "in der Nahtwurzel)\n",
                            Line_Prefix);
        }
        if (F_N > 0.001) Print_Normal_Line(f, *s, c, dM, F_N);
        if (F_Vp > 0.001)
            Weld_Printf(f, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", Line_Prefix,
                        WELD_PAR, WELD_PAR, F_Vp);
        if (F_Vs > 0.001)
            Weld_Printf(f, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n", Line_Prefix,
                        WELD_S, WELD_S, F_Vs);
        Print_Decomposition(f, *s, alpha, F_Vs, vs_sense);
    } else if (level == 1) {
        Print_Short_Forces(f, *s);
    }
    return 0;
}

int Weld_Throat_Stresses(Weld_Seam* s, FILE* f, int level) {
    if (!s) return 1;
    if (s->load_mode == WELD_LOAD_STRESSES) return 0; // the stresses are given
    if (s->load_mode == WELD_LOAD_FORCES && Weld_Throat_Forces(s, f, level)) {
        s->sigma_perp = s->tau_perp = s->tau_par = 0;
        return 1;
    }
    const double a = s->geometry.a;
    if (a < 0.001) {
        s->sigma_perp = s->tau_perp = s->tau_par = 0;
        const bool loaded = std::fabs(s->F_sigma_perp) > 0.001 ||
                            std::fabs(s->F_tau_perp) > 0.001 || std::fabs(s->F_tau_par) > 0.001;
        if (!loaded) return 0;
        if (f && level >= 2) Print_Header_Stresses(f);
        Weld_Printf(f,
                    "%swirksame Nahtdicke = 0  " WP_IMPLIES "  Spannungen nicht ermittelbar %s\n",
                    Line_Prefix, Markup_Alarm());
        return 1;
    }
    s->sigma_perp =
        Is_Slot_Or_Plug(s->geometry.kind) ? 0.0 : std::fabs(s->F_sigma_perp) * 0.001 / a;
    s->tau_perp = std::fabs(s->F_tau_perp) * 0.001 / a;
    s->tau_par = std::fabs(s->F_tau_par) * 0.001 / a;

    if (!f) return 0;
    if (level == 1) {
        const bool ws = s->sigma_perp > 0.001, wt = s->tau_perp > 0.001, wp = s->tau_par > 0.001;
        if (ws || wt || wp) {
            Weld_Printf(f, "%sSpannungen auf der wirksamen Nahtfläche:  ", Line_Prefix);
            Joiner terms{f, ", "};
            if (ws) {
                terms.Next();
                Weld_Printf(f, WP_SIGMA "╬\\%s╬r = %.1lf N/mm²", WELD_S, s->sigma_perp);
            }
            if (wt) {
                terms.Next();
                Weld_Printf(f, WP_TAU "╬\\%s╬r = %.1lf N/mm²", WELD_S, s->tau_perp);
            }
            if (wp) {
                terms.Next();
                Weld_Printf(f, WP_TAU "╬\\%s╬r = %.1lf N/mm²", WELD_PAR, s->tau_par);
            }
            Weld_Print_Text(f, "\n");
        }
    } else if (level >= 2) {
        if (s->load_mode == WELD_LOAD_PER_LENGTH) {
            const bool ws = std::fabs(s->F_sigma_perp) > 10, wt = std::fabs(s->F_tau_perp) > 10;
            const bool wp = std::fabs(s->F_tau_par) > 10;
            if (ws || wt || wp) {
                Weld_Printf(f, "%sbezogene Nahtkräfte: ", Line_Prefix);
                int n = 0;
                if (ws) {
                    Weld_Printf(f,
                                "F╬\\Ed╬r(" WP_SIGMA "╬\\%s╬r) = F╬\\Ed╬r(" WP_SIGMA
                                "╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m",
                                WELD_S, WELD_S, s->F_sigma_perp * 0.001);
                    ++n;
                }
                if (wt) {
                    if (n++) Weld_Print_Text(f, ", ");
                    Weld_Printf(f,
                                "F╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = F╬\\Ed╬r(" WP_TAU
                                "╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m",
                                WELD_S, WELD_S, s->F_tau_perp * 0.001);
                }
                if (wp) {
                    if (n == 2)
                        Weld_Printf(f, ",\n%s", Line_Prefix);
                    else if (n)
                        Weld_Print_Text(f, ", ");
                    Weld_Printf(f,
                                "F╬\\Ed╬r(" WP_TAU "╬\\%s╬r) = F╬\\Ed╬r(" WP_TAU
                                "╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m",
                                WELD_PAR, WELD_PAR, s->F_tau_par * 0.001);
                }
                Weld_Print_Text(f, "\n");
            }
        }
        Print_Header_Stresses(f);
        Weld_Print_Text(f, Line_Prefix);
        if (s->sigma_perp < 0.001)
            Weld_Printf(f, WP_SIGMA "╬\\%s╬r = 0,", WELD_S);
        else
            Weld_Printf(f, WP_SIGMA "╬\\%s╬r = F╬\\Ed╬r(" WP_SIGMA "╬\\%s╬r)/a = %.1lf N/mm²,",
                        WELD_S, WELD_S, s->sigma_perp);
        if (s->tau_perp < 0.001)
            Weld_Printf(f, " " WP_TAU "╬\\%s╬r = 0,", WELD_S);
        else
            Weld_Printf(f, " " WP_TAU "╬\\%s╬r = F╬\\Ed╬r(" WP_TAU "╬\\%s╬r)/a = %.1lf N/mm²,",
                        WELD_S, WELD_S, s->tau_perp);
        if (s->tau_par < 0.001)
            Weld_Printf(f, " " WP_TAU "╬\\%s╬r = 0\n", WELD_PAR);
        else
            Weld_Printf(f, " " WP_TAU "╬\\%s╬r = F╬\\Ed╬r(" WP_TAU "╬\\%s╬r)/a = %.1lf N/mm²\n",
                        WELD_PAR, WELD_PAR, s->tau_par);
    }
    return 0;
}

int Weld_Resultant_Force(Weld_Seam* s, FILE* f, int level) {
    if (!s) return 1;
    const double a = s->geometry.a;
    const bool   slot_plug = Is_Slot_Or_Plug(s->geometry.kind);
    switch (s->load_mode) {
    case WELD_LOAD_FORCES: {
        if (Weld_Throat_Forces(s, f, level)) {
            s->F_w_Ed = 0;
            return 1;
        }
        const double Fs = slot_plug ? 0.0 : s->F_sigma_perp;
        const double F =
            std::sqrt(Fs * Fs + s->F_tau_perp * s->F_tau_perp + s->F_tau_par * s->F_tau_par) *
            0.001; // N/mm
        if (f && level >= 1) {
            if (level >= 2) {
                Print_Header_Resultant(f);
                Weld_Print_Text(f, Line_Prefix);
            } else {
                Weld_Print_Text(f, Line_Prefix);
                Weld_Print_Text(f, "resultierende Nahtkraft: ");
            }
            if (slot_plug) {
                Weld_Printf(f,
                            "F╬\\w,Ed╬r = (F╬\\Ed╬r(" WP_TAU "╬\\%s╬r)² + F╬\\Ed╬r(" WP_TAU
                            "╬\\%s╬r)²)╬/1/2╬r",
                            WELD_S, WELD_PAR);
            } else {
                Weld_Print_Text(f, "F╬\\w,Ed╬r = (");
                Joiner terms{f, " + "};
                if (std::fabs(s->F_sigma_perp) > 0.001) {
                    terms.Next();
                    Weld_Printf(f, "F╬\\Ed╬r(" WP_SIGMA "╬\\%s╬r)²", WELD_S);
                }
                if (std::fabs(s->F_tau_perp) > 0.001) {
                    terms.Next();
                    Weld_Printf(f, "F╬\\Ed╬r(" WP_TAU "╬\\%s╬r)²", WELD_S);
                }
                if (std::fabs(s->F_tau_par) > 0.001) {
                    terms.Next();
                    Weld_Printf(f, "F╬\\Ed╬r(" WP_TAU "╬\\%s╬r)²", WELD_PAR);
                }
                Weld_Print_Text(f, ")╬/1/2╬r");
            }
            Weld_Printf(f, " = %.2lf kN/m\n", F);
        }
        if (a < 0.001 && F > 0.001) return Zero_Throat(s, f, "nicht ermittelbar");
        s->sigma_w_Ed = a < 0.001 ? 0.0 : F / a;
        s->F_w_Ed = s->F_w_Ed_given = 1000.0 * F;
        return 0;
    }
    case WELD_LOAD_PER_LENGTH:
        if (a < 0.001 && s->F_w_Ed_given > 0.001) {
            if (f && level >= 2) Print_Header_Resultant(f);
            return Zero_Throat(s, f, "nicht wirksam");
        }
        s->F_w_Ed = s->F_w_Ed_given;
        if (f && level >= 1 && s->geometry.l > 0.1) {
            Weld_Print_Text(f, Line_Prefix);
            Weld_Print_Text(f, level == 1
                                   ? "Nahtkraft "
                                   : "Bemessungswert der auf die wirksame Nahtfläche einwirkenden "
                                     "Kraft ");
            Weld_Printf(f, "F╬\\w,Ed╬r = %.2lf kN/m\n", s->F_w_Ed * 0.001);
        }
        s->sigma_w_Ed = a < 0.001 ? 0.0 : 0.001 * s->F_w_Ed / a;
        return 0;
    case WELD_LOAD_STRESSES:
        if (a < 0.001 && s->sigma_w_Ed > 0.001) {
            if (f && level >= 2) Print_Header_Resultant(f);
            return Zero_Throat(s, f, "nicht ermittelbar");
        }
        s->F_w_Ed = 1000.0 * s->sigma_w_Ed * a;
        if (f && level >= 1) {
            if (level == 1) {
                Weld_Print_Text(f, Line_Prefix);
                Weld_Print_Text(f, "resultierende Nahtkraft ");
            } else {
                Print_Header_Resultant(f);
                Weld_Print_Text(f, Line_Prefix);
            }
            Weld_Printf(f, "F╬\\w,Ed╬r = " WP_SIGMA "╬\\w,Ed╬r%sa", WELD_DOT);
            Weld_Printf(f, " = %.2lf kN/m\n", s->F_w_Ed * 0.001);
        }
        s->F_w_Ed_given = s->F_w_Ed;
        return 0;
    default: return 0;
    }
}
