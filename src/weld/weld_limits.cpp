#include "weld/weld_limits.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "model/design_settings.h"
#include "printout/markup.h"
#include "printout/stream_text.h"
#include "weld/weld_printout.h"
#include "weld/weld_strength.h"

namespace {

const char* Label(const char* label) {
    return label ? label : "";
}

// "  ok" in violet, or the failing markup, and the line end.
void Verdict(FILE* f, bool fails, const char* failing) {
    Weld_Printf(f, "  %s\n", fails ? failing : Markup_OK_Violet());
}

// A recommended throat rule is broken: noted for the end of the check.
void Rule_Pending(FILE* f) {
    if (f) EC3_Condition_Note_Pending = 1;
}

// a >= 3 mm   (EN 1993-1-8 4.5.2(2))
void A_Min_Rule(const Weld_Geometry& g, FILE* f, int message_flag, const char* L, int verbose) {
    const bool fails = g.a < 2.999;
    if (f && (fails || verbose)) {
        Weld_Printf(f, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm", Line_Prefix, L, g.a,
                    Compare_Sign_GE(static_cast<float>(g.a), 3.0f), 3.0);
        Verdict(f, fails, Markup_EC3_Condition());
    }
    if (!fails) return;
    Rule_Pending(f);
    if (message_flag)
        Weld_Message_Box("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", L, g.a,
                         Compare_Sign_GE(static_cast<float>(g.a), 3.0f), 3.0);
}

// The throat recommendations of fillet welds (warnings only).
void Fillet_Throat_Rules(const Weld_Geometry& g, double t_1, double t_2, double t_min, int hollow,
                         FILE* f, int message_flag, const char* L, int verbose) {
    const double t_lo = std::min(t_1, t_2), t_hi = std::max(t_1, t_2);
    const bool   a_min_applies = !(Code_Edition_Flag && hollow) || t_lo >= 2.999;
    const int    variant = Weld_Annex_Variant();
    if (variant < 0) {
        // Which rules hold depends on the annex, which is not there.
        if (f)
            Weld_Printf(f, "%s%sNahtdicke: Regeln des nationalen Anhangs nicht verfügbar %s\n",
                        Line_Prefix, L, Markup_Warning());
        return;
    }
    if (variant == 0) {
        if (a_min_applies) A_Min_Rule(g, f, message_flag, L, verbose);
        return;
    }

    double t_a = t_lo;
    if (t_lo < t_min - 0.001) t_a = t_1 >= t_min - 0.001 ? t_1 : t_2;

    bool a_max_follows = true;
    bool a_min_follows = true;
    if (t_hi > 29.999) {
        // German annex: a >= 5 mm from t_max = 30 mm
        const bool fails = g.a < 4.999;
        if (f && (fails || verbose)) {
            Weld_Printf(f,
                        "%s%sNA-DE: Blechdicke t╬\\max╬r " WP_GE
                        " 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm",
                        Line_Prefix, L, g.a, Compare_Sign_LE(static_cast<float>(g.a), 5.0f), 5.0);
            Verdict(f, fails, Markup_EC3_Condition());
        }
        if (fails) {
            Rule_Pending(f);
            if (message_flag)
                Weld_Message_Box("%sNA-DE: Blechdicke tmax " WP_GE
                                 " 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm",
                                 L, g.a, Compare_Sign_LE(static_cast<float>(g.a), 5.0f), 5.0);
            a_max_follows = false;
        }
        a_min_follows = false;
    } else if (t_hi > 2.999) {
        // German annex: a >= sqrt(t_max) - 0.5
        const double a_min = std::sqrt(t_hi) - 0.5;
        const bool   fails = g.a < a_min - 0.001;
        if (f && (fails || verbose)) {
            Weld_Printf(f,
                        "%s%sNA-DE: Blechdicke t╬\\max╬r " WP_GE
                        " 3 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = "
                        "%.2lf mm",
                        Line_Prefix, L, g.a,
                        Compare_Sign_LE(static_cast<float>(g.a), static_cast<float>(a_min)), a_min);
            Verdict(f, fails, Markup_EC3_Condition());
        }
        if (fails) {
            Rule_Pending(f);
            if (message_flag)
                Weld_Message_Box(
                    "%sNA-DE: Blechdicke tmax " WP_GE
                    " 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm",
                    L, g.a, Compare_Sign_LE(static_cast<float>(g.a), static_cast<float>(a_min)),
                    a_min);
        }
    }
    if (a_max_follows && !hollow && t_a > 0.001) {
        // a <= 0.7 t_min, a hint of the welding practice
        const double a_max = 0.7 * t_a;
        const bool   over = g.a > a_max + 0.001;
        if (f && (g.a > a_max + 0.1 || verbose)) {
            Weld_Printf(f, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm",
                        Line_Prefix, L, g.a,
                        Compare_Sign_LE(static_cast<float>(g.a), static_cast<float>(a_max)),
                        WELD_DOT, a_max);
            Weld_Print_Text(f, " (Schweißtechnik, s. DIN 18800)");
            Verdict(f, over, Markup_Warning());
        }
    }
    if (a_min_follows && a_min_applies) A_Min_Rule(g, f, message_flag, L, verbose);
}

// The throat of a partial-penetration butt weld; 1 when it is too large.
int Partial_Butt_Throat(const Weld_Geometry& g, double t_1, double t_2, double t_min, int one_sided,
                        FILE* f, int message_flag, const char* L, int verbose) {
    if (g.a < 0.1) {
        Weld_Printf(f, "%s%sNahtdicke a = 0  " WP_IMPLIES "  kein Check\n", Line_Prefix, L);
        return 0;
    }
    const double T = t_min - 0.001;
    const double theta = g.theta * kPi / 180.0;
    double       t_2e = std::fabs(t_2); // plate 2 across the weld
    if (std::fabs(g.theta) >= 0.01)
        t_2e = one_sided == 2 ? std::fabs(t_2 / std::sin(kPi / 2 - theta))
                              : std::fabs(t_2 / std::sin(theta));
    const double t_m = std::max(t_1, t_2e);
    if (t_m <= T) return 0;

    const bool in_line = g.theta < 0.1;
    auto       Delta = [&](double t) {
        if (one_sided) return 0.2 * t;
        return t <= 15 ? 3.0 : 0.2 * t;
    };
    double t_r = t_m, delta = 0;
    if (in_line && t_1 > T) {
        t_r = t_1 - Delta(t_1);
        delta = Delta(t_1);
    }
    if (t_2e > T && t_2e - Delta(t_2e) < t_r) {
        t_r = t_2e - Delta(t_2e);
        delta = Delta(t_2e);
    }
    // two welds: a <= (t - Delta t) / 2; one weld: a <= t - Delta t
    const double limit = one_sided ? t_r : t_r / 2;
    const bool   exceeded = g.a > limit + 0.001;
    if (f && (exceeded || verbose)) {
        Weld_Printf(f,
                    one_sided ? "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-" WP_DELTA
                                "t = %.1lf mm, t = %.1lf mm, " WP_DELTA "t = %.1lf mm"
                              : "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-" WP_DELTA
                                "t)/2 = %.1lf mm, t = %.1lf mm, " WP_DELTA "t = %.1lf mm",
                    Line_Prefix, L, g.a,
                    Compare_Sign_GE(static_cast<float>(g.a), static_cast<float>(limit)), limit,
                    t_r + delta, delta);
        Verdict(f, exceeded, Markup_Not_OK());
    }
    if (!exceeded) return 0;
    if (message_flag)
        Weld_Message_Box(
            one_sided ? "nicht durchgeschweißt: Nahtdicke a = %.1lf mm " WP_GE " t-" WP_DELTA
                        "t = %.1lf mm, t = %.1lf mm, " WP_DELTA "t = %.1lf mm\n"
                      : "nicht durchgeschweißt: Nahtdicke a = %.1lf mm " WP_GE " (t-" WP_DELTA
                        "t)/2 = %.1lf mm, t = %.1lf mm, " WP_DELTA "t = %.1lf mm\n",
            g.a, limit, t_r + delta, delta);
    return 1;
}

// The plate check of the model; a check that is not there fails.
int Plate_Check(Weld_Plate* p, FILE* f, int message_flag, const char* label) {
    const Weld_Services& svc = Weld_Get_Services();
    if (svc.plate_check) return svc.plate_check(p, f, message_flag, 0x41, label);
    Weld_Printf(f, "%s%sBlechprüfung nicht verfügbar %s\n", Line_Prefix, label, Markup_Alarm());
    return 1;
}

} // namespace

double Weld_Effective_Length(const Weld_Geometry* g, FILE* f) {
    if (!g) return 0;
    double l_eff = 0;
    switch (g->kind) {
    case WELD_SLOT:
        l_eff = 2 * (g->hole_length - g->d);
        Weld_Printf(f, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n", Line_Prefix,
                    WELD_DOT, l_eff);
        return l_eff;
    case WELD_PLUG:
        l_eff = g->hole_length;
        Weld_Printf(f, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", Line_Prefix, l_eff);
        return l_eff;
    default: break;
    }
    if (g->l <= 0.001) return 0;
    if (g->kind == WELD_FILLET && !g->no_crater_deduction) {
        l_eff = g->l - 2 * g->a;
        Weld_Printf(f, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n", Line_Prefix,
                    WELD_DOT, l_eff);
        return l_eff;
    }
    l_eff = g->l;
    Weld_Printf(f, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n", Line_Prefix, l_eff);
    return l_eff;
}

int Weld_Check_Effective_Length(int kind, int full_penetration, double a, double l_eff, FILE* f,
                                const char* label, int verbose) {
    const bool judged = kind == WELD_FILLET || (kind == WELD_BUTT && !full_penetration);
    if (!judged || l_eff < 0.001) return 0;
    const char* L = Label(label);
    const bool  short30 = l_eff < 30;
    const bool  short6a = l_eff < 6 * a;
    if (f && (short30 || verbose)) {
        Weld_Printf(f, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm", Line_Prefix, L,
                    l_eff, Compare_Sign_LE(static_cast<float>(l_eff), 30.0f));
        if (short30)
            Weld_Printf(f, "  " WP_IMPLIES "  statisch nicht wirksam %s\n", Markup_Warning());
        else
            Weld_Printf(f, "  %s\n", Markup_OK_Violet());
    }
    if (f && (short6a || verbose)) {
        Weld_Printf(f, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm",
                    Line_Prefix, L, l_eff,
                    Compare_Sign_LE(static_cast<float>(l_eff), static_cast<float>(6 * a)), WELD_DOT,
                    6 * a);
        if (short6a)
            Weld_Printf(f, "  " WP_IMPLIES "  statisch nicht wirksam %s\n", Markup_Warning());
        else
            Weld_Printf(f, "  %s\n", Markup_OK_Violet());
    }
    return (short30 || short6a) ? 1 : 0;
}

int Weld_Check_Constructive_Limits(Weld_Geometry* g, double t_1, double t_2, int one_sided,
                                   int hollow, FILE* f, int message_flag, const char* label,
                                   int verbose) {
    if (!g) return 0;
    const char* L = Label(label);
    if (hollow && !one_sided) one_sided = 1; // a weld on a hollow section is one-sided
    int result = 0;

    // 1. minimum plate thickness
    const double t_min = Code_Edition_Flag ? (hollow ? 1.5 : 3.0) : (hollow ? 2.5 : 4.0);

    // 2. weld angle
    if (g->kind == WELD_SLOT || g->kind == WELD_PLUG || g->kind == WELD_OTHER) {
        g->theta = 90;
    } else if (g->kind == WELD_FILLET) {
        if (g->theta < 0.1)
            g->theta = 90;
        else if (t_1 > 0.1 && t_2 > 0.1)
            g->theta = std::clamp(g->theta, 60.0, 120.0);
    }

    // 3. plate thicknesses
    if (!(g->kind == WELD_BUTT && g->full_penetration)) {
        const char* prefix = hollow ? "Hohlprofil: " : "";
        const struct {
            double      t;
            const char* line;
            const char* message;
        } plates[2] = {
            {t_1, "%s%s%sBlechdicke t╬\\1╬r = %.1lf mm %s %.1lf mm",
             "%sBlechdicke t1 = %.1lf mm < %.1lf mm"},
            {t_2, "%s%s%sBlechdicke t╬\\2╬r = %.1lf mm %s %.1lf mm",
             "%sBlechdicke t2 = %.1lf mm < %.1lf mm"},
        };
        for (const auto& p : plates) {
            if (p.t <= 0.01) continue;
            const bool fails = p.t < t_min - 0.001;
            if (f && (fails || verbose)) {
                Weld_Printf(f, p.line, Line_Prefix, L, prefix, p.t,
                            Compare_Sign_LE(static_cast<float>(p.t), static_cast<float>(t_min)),
                            t_min);
                Verdict(f, fails, Markup_Not_OK());
            }
            if (fails) {
                result = 1;
                if (message_flag) Weld_Message_Box(p.message, prefix, p.t, t_min);
            }
        }
    }

    // 4. throat recommendations of fillet welds
    if (g->kind == WELD_FILLET && g->a >= 0.1)
        Fillet_Throat_Rules(*g, t_1, t_2, t_min, hollow, f, message_flag, L, verbose);

    // 5. filler metal of its class
    if ((g->kind == WELD_FILLET || g->kind == WELD_BUTT) && !g->filler_user_value &&
        static_cast<unsigned>(g->filler_class) < WELD_FILLER_CLASSES)
        g->f_u_FM = Weld_Filler_Metal_Fu(0, g->filler_class, g->f_u_FM);

    // 6. throat of a partial-penetration butt weld
    if (g->kind == WELD_BUTT && !g->full_penetration)
        result |= Partial_Butt_Throat(*g, t_1, t_2, t_min, one_sided, f, message_flag, L, verbose);

    // 7. a slot is longer than wide
    if (g->kind == WELD_SLOT && g->hole_length < g->d + 0.001) {
        Weld_Printf(f, "%s%sLochlänge l = %.1lf mm " WP_LE " Schlitzdurchmesser d\n", Line_Prefix,
                    L, g->hole_length);
        result = 1;
    }

    // 8. a plug hole is at least as long as wide
    if (g->kind == WELD_PLUG) {
        if (g->hole_length < g->d) {
            Weld_Printf(f,
                        "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  " WP_IMPLIES "  l = d\n",
                        Line_Prefix, L, g->hole_length);
            g->hole_length = g->d;
        } else if (verbose) {
            Weld_Printf(f, "%s%sLochlänge l = %.1lf mm " WP_GE " Lochdurchmesser d  %s\n",
                        Line_Prefix, L, g->hole_length, Markup_OK_Violet());
        }
    }
    return result;
}

int Weld_Check_Geometry(Weld_Seam* s, FILE* f, int message_flag, int verbose) {
    if (!s) return 1;
    Weld_Geometry& g = s->geometry;
    const double   t_1 = Weld_Plate_T(s->plate1), t_2 = Weld_Plate_T(s->plate2);

    // 1. slot and plug welds carry shear forces only. Given forces per length
    // or stresses stay the loading: switching them to section forces would
    // drop the load and pass the weld unloaded.
    bool normal_or_moment = false;
    if (g.kind == WELD_SLOT || g.kind == WELD_PLUG) {
        normal_or_moment = std::fabs(s->N_Ed) > 0.001 || std::fabs(s->M_p_Ed) > 0.001 ||
                           std::fabs(s->M_s_Ed) > 0.001;
        s->side = 1;
        s->N_Ed = s->M_p_Ed = s->M_s_Ed = 0;
    }

    // 2. penetration depth of a fillet weld, at most half the leg
    if (g.kind == WELD_FILLET && g.e > 0.1 && !s->packing_plates) {
        const double alpha = g.theta * kPi / 180.0;
        const double v_1 =
            g.a / std::cos(alpha / 2) - g.a * std::sin(alpha / 2) / std::sin(kPi - alpha);
        if (v_1 > 0.1 && v_1 < g.e) g.e = v_1;
        if (s->side == 0) {
            const double delta = t_2 > 15 ? 0.2 * t_2 : 3.0;
            if (t_2 - delta > 0.2 && (t_2 - delta) / 2 < g.e) g.e = (t_2 - delta) / 2;
            const double beta = (kPi - alpha) / 2;
            const double v_2 = g.a / std::cos(beta) - g.a * std::sin(beta) / std::sin(alpha);
            if (v_2 > 0.1 && v_2 < g.e) g.e = v_2;
        }
    }

    // 3. effective throat of a full-penetration butt weld
    if (g.kind == WELD_BUTT && g.full_penetration && f && verbose) {
        if (g.theta < 0.001)
            Weld_Printf(f, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n",
                        Line_Prefix, std::min(t_1, t_2));
        else
            Weld_Printf(f, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", Line_Prefix, t_2);
    }

    // 4. constructive limits and plates
    if (!(s->options & WELD_OPT_NO_LIMITS)) {
        int        one_sided = s->side;
        const bool partial = g.kind == WELD_FILLET || (g.kind == WELD_BUTT && !g.full_penetration);
        if (s->load_mode == WELD_LOAD_FORCES && partial && (s->side == 1 || s->side == 2) &&
            !(s->options & WELD_OPT_ECCENTRICITY))
            one_sided = 0;
        int fails = Weld_Check_Constructive_Limits(&g, t_1, t_2, one_sided, 0, f, message_flag, "",
                                                   verbose);
        fails |= Plate_Check(&s->plate1, f, message_flag, "Blech 1: ");
        fails |= Plate_Check(&s->plate2, f, message_flag, "Blech 2: ");
        if (fails) return 1;
    }

    // 5., 6. hole diameters and the thickness of a plug weld
    bool hole_rule_failed = false;
    if (g.kind == WELD_SLOT || g.kind == WELD_PLUG) {
        const bool   slot = g.kind == WELD_SLOT;
        const double d_min = slot ? 4 * t_1 : t_1 + 8; // d >= 4 t; d >= t + 8 mm
        const bool   too_small = g.d < d_min - 0.001;
        if (f && (too_small || verbose)) {
            if (slot)
                Weld_Printf(f, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm", Line_Prefix,
                            g.d,
                            Compare_Sign_LE(static_cast<float>(g.d), static_cast<float>(d_min)),
                            WELD_DOT, d_min);
            else
                Weld_Printf(
                    f, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm", Line_Prefix, g.d,
                    Compare_Sign_LE(static_cast<float>(g.d), static_cast<float>(d_min)), d_min);
            Verdict(f, too_small, Markup_Not_OK());
        }
        if (too_small) {
            hole_rule_failed = true;
            if (message_flag)
                Weld_Message_Box("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", g.d, d_min);
        }
        if (!slot) {
            const double t = t_1;
            if (t > 16) {
                // t > 16 mm: a >= 16 mm, from 32 mm a >= t / 2
                const double a_req = t < 32 ? 16 : t / 2;
                const bool   thin = g.a < a_req - 0.001;
                if (f && (thin || verbose)) {
                    Weld_Printf(f,
                                t <= 32 ? "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm "
                                          "%s %.1lf mm"
                                        : "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm "
                                          "%s t/2 = %.1lf mm",
                                Line_Prefix, g.a,
                                Compare_Sign_GE(static_cast<float>(g.a), static_cast<float>(a_req)),
                                a_req);
                    Verdict(f, thin, Markup_Not_OK());
                }
                if (thin) {
                    hole_rule_failed = true;
                    if (message_flag)
                        Weld_Message_Box("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm",
                                         g.a, a_req);
                }
            } else {
                // t <= 16 mm: the plug fills the hole, a = t
                const bool equal = Reals_Within(g.a, t, 0.001);
                if (f && (!equal || verbose)) {
                    Weld_Printf(f,
                                "%sDicke der Lochschweißung für t " WP_LE
                                " 16 mm:  a = %.1lf mm %s t = %.1lf mm",
                                Line_Prefix, g.a, equal ? "=" : "!=", t);
                    Verdict(f, !equal, Markup_Not_OK());
                }
                if (!equal) {
                    hole_rule_failed = true;
                    if (message_flag)
                        Weld_Message_Box(
                            "Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm", g.a, t);
                }
            }
        }
        if (f && normal_or_moment) {
            Weld_Printf(f,
                        slot ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"
                             : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen",
                        Line_Prefix);
            Weld_Print_Text(f, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n");
        }
    }

    // 7. effective length
    s->l_eff = Weld_Effective_Length(&g, verbose ? f : nullptr);

    // 8. fillet welds too short to carry load: noted only
    if (g.kind == WELD_FILLET && !(s->options & WELD_OPT_NO_LIMITS))
        Weld_Check_Effective_Length(WELD_FILLET, g.full_penetration, g.a, s->l_eff, f, "", verbose);

    // 9., 10.
    if (hole_rule_failed) {
        Weld_Printf(f,
                    "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "
                    "%s\n",
                    Line_Prefix, Markup_Alarm());
        return 1;
    }
    return 0;
}
