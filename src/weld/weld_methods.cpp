#include "weld/weld_methods.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "printout/markup.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"
#include "weld/weld_printout.h"
#include "weld/weld_strength.h"
#include "weld/weld_throat.h"

namespace {

// Stresses or forces not computable: kept as 1000, never printed as utilisation.
constexpr double kNotComputable = 1000.0;

// "U_label = u  sign  1" with its markup; U of the seam raised to u. The
// unrounded u decides, printed with the digits the relation needs.
void Utilisation_Line(Weld_Seam* s, FILE* f, const char* label, double u) {
    s->U = std::max(s->U, u);
    if (!f) return;
    Weld_Printf(f, "U╬\\%s╬r = %s  %s  1", label ? label : "", Ratio_Text(u, 3).c_str(),
                Ratio_Sign(u));
    if (!(s->options & WELD_OPT_NO_OK_MARKUP))
        Weld_Printf(f, "  %s", Ratio_Exceeded(u) ? Markup_Not_OK() : Markup_OK());
    Weld_Print_Text(f, "\n");
}

// "name = a N/mm²  sign  limit = b N/mm²  =>  " of a stress condition, the
// values with the digits the relation needs.
void Stress_Relation(FILE* f, const char* name, double a, const char* limit, double b) {
    const Relation_Texts r = Relation_Of(a, b, 1);
    Weld_Print_Text(f, Line_Prefix);
    Weld_Printf(f, "%s = %s N/mm²  %s  %s = %s N/mm²  " WP_IMPLIES "  ", name, r.a.c_str(), r.sign,
                limit, r.b.c_str());
}

// A resistance of 0: no utilisation can be formed. Without load that is no
// error, but no check either: the weld is not verified and gets no verdict;
// under load the check is not computable.
int Zero_Resistance(Weld_Seam* s, FILE* f, const char* symbol, bool loaded) {
    Weld_Printf(f, "%s%s = 0  " WP_IMPLIES "  Nachweis wird nicht geführt %s\n", Line_Prefix,
                symbol, loaded ? Markup_Alarm() : Markup_Warning());
    if (!loaded) {
        s->status |= WELD_STATUS_NOT_VERIFIED;
        return 0;
    }
    s->U = kNotComputable;
    return 1;
}

void Condition_1_Line(FILE* f, int level, const Weld_Strength_Basis& b, double f_1w_d) {
    Weld_Printf(f, "%sTragfähigkeit einer Kehlnaht (Bed.1):  ", Line_Prefix);
    Weld_Printf(f,
                "f╬\\1w,d╬r = f╬\\u%s╬r / (" WP_BETA "╬\\w╬r%s" WP_GAMMA "╬\\M2╬r) = %.1lf N/mm²",
                b.modified ? ",mod" : "", WELD_DOT, f_1w_d);
    if (level >= 2) {
        if (b.modified)
            Weld_Printf(f, "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²",
                        Line_Prefix, WELD_DOT, WELD_DOT, b.f_u_mod);
        else
            Weld_Printf(f, ",  f╬\\u╬r = %.1lf N/mm²", b.f_u);
        Weld_Printf(f, ",  " WP_BETA "╬\\w╬r = %.2lf", b.beta_w);
        Weld_Printf(f, " (Blech %d)", b.plate);
    }
    Weld_Print_Text(f, "\n");
}

void Condition_2_Line(FILE* f, int level, const Weld_Strength_Basis& b, double f_2w_d) {
    Weld_Printf(f, "%sTragfähigkeit einer Kehlnaht (Bed.2):  ", Line_Prefix);
    Weld_Printf(f, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / " WP_GAMMA "╬\\M2╬r = %.1lf N/mm²", WELD_DOT,
                f_2w_d);
    if (level >= 2) {
        Weld_Printf(f, ",  f╬\\u╬r = %.1lf N/mm²", b.modified ? b.f_u_mod : b.f_u);
        Weld_Printf(f, " (Blech %d)", b.plate);
    }
    Weld_Print_Text(f, "\n");
}

// sigma_w,Ed = sqrt(sigma_perp^2 + 3 (tau_perp^2 + tau_par^2))   (EN 1993-1-8 4.5.3.2(6))
double Equivalent_Stress(const Weld_Seam& s) {
    return std::sqrt(s.sigma_perp * s.sigma_perp +
                     3.0 * (s.tau_perp * s.tau_perp + s.tau_par * s.tau_par));
}

// Directional method, option 0x08.
int Directional_Method(Weld_Seam* s, FILE* f, int level, const char* label) {
    // f_1w,d = f_u / (beta_w gamma_M2), f_2w,d = 0.9 f_u / gamma_M2, gamma_M2 as stored
    Weld_Strength_Basis b;
    int                 st = Weld_Governing_Strength(*s, &b);
    double              gamma_M2 = 0;
    if (!st) st = Weld_Seam_Gamma_M2(s, 0, &gamma_M2);
    if (!st && b.beta_w < 0.01) st = WELD_STRENGTH_BETA_W;
    if (st) {
        Weld_Print_Strength_Error(f, st, b.plate);
        s->U = kNotComputable;
        return 1;
    }
    const double f_u = b.modified ? b.f_u_mod : b.f_u;
    const double f_1w_d = f_u / (b.beta_w * gamma_M2);
    const double f_2w_d = 0.9 * f_u / gamma_M2;

    if (!s->check) { // resistances only
        s->f_1w_d = f_1w_d;
        s->f_2w_d = f_2w_d;
        if (!f) return 0;
        if (level >= 2) {
            Weld_Printf(f, "%sBedingung 1:\n", Line_Prefix);
            Condition_1_Line(f, level, b, f_1w_d);
            Weld_Printf(f, "%sBedingung 2:\n", Line_Prefix);
            Condition_2_Line(f, level, b, f_2w_d);
        } else if (level == 1) {
            Condition_1_Line(f, level, b, f_1w_d);
            Condition_2_Line(f, level, b, f_2w_d);
        } else {
            Weld_Printf(f, "%sTragfähigkeiten einer Schweißnaht:", Line_Prefix);
            Weld_Printf(f, "  f╬\\1w,d╬r = %.1lf N/mm²", f_1w_d);
            Weld_Printf(f, ", f╬\\2w,d╬r = %.1lf N/mm²", f_2w_d);
            Weld_Print_Text(f, "\n");
        }
        return 0;
    }

    if (s->load_mode != WELD_LOAD_STRESSES && Weld_Throat_Stresses(s, f, level)) {
        s->sigma_1_w_Ed = 0;
        s->U = kNotComputable;
        return 1;
    }

    int error = 0;
    // Condition 1
    s->sigma_1_w_Ed = Equivalent_Stress(*s);
    s->f_1w_d = f_1w_d;
    if (f && level >= 2) Weld_Printf(f, "%sBedingung 1:\n", Line_Prefix);
    if (f && level >= 1) {
        Weld_Printf(f,
                    "%s" WP_SIGMA "╬\\1,w,Ed╬r = (" WP_SIGMA "╬\\%s╬r² + 3%s(" WP_TAU
                    "╬\\%s╬r² + " WP_TAU "╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²\n",
                    Line_Prefix, WELD_S, WELD_DOT, WELD_S, WELD_PAR, s->sigma_1_w_Ed);
        Condition_1_Line(f, level, b, f_1w_d);
    }
    if (f_1w_d < -0.001) {
        Weld_Printf(f, "%s╬HFehler╬r: f╬\\1w,d╬r < 0 %s\n", Line_Prefix, Markup_Alarm());
        error = 1;
    } else if (f_1w_d < 0.001) {
        error |= Zero_Resistance(s, f, "f╬\\1w,d╬r", s->sigma_1_w_Ed > 0.001);
    } else {
        const double u = s->sigma_1_w_Ed / f_1w_d;
        if (f) Stress_Relation(f, WP_SIGMA "╬\\1,w,Ed╬r", s->sigma_1_w_Ed, "f╬\\1w,d╬r", f_1w_d);
        Utilisation_Line(s, f, label, u);
    }

    // Condition 2, only under a normal stress
    s->sigma_2_w_Ed = std::fabs(s->sigma_perp);
    if (!(s->sigma_2_w_Ed > 0.001)) return error;
    s->f_2w_d = f_2w_d;
    if (f && level >= 2) Weld_Printf(f, "%sBedingung 2:\n", Line_Prefix);
    if (f && level >= 1) {
        Weld_Printf(f, "%s" WP_SIGMA "╬\\2,w,Ed╬r = |" WP_SIGMA "╬\\%s╬r| = %.1lf N/mm²\n",
                    Line_Prefix, WELD_S, s->sigma_2_w_Ed);
        Condition_2_Line(f, level, b, f_2w_d);
    }
    if (f_2w_d < -0.001) {
        Weld_Printf(f, "%s╬HFehler╬r: f╬\\2w,d╬r < 0 %s\n", Line_Prefix, Markup_Alarm());
        return 1;
    }
    if (f_2w_d < 0.001) return error | Zero_Resistance(s, f, "f╬\\2w,d╬r", true);
    const double u = s->sigma_2_w_Ed / f_2w_d;
    if (f) Stress_Relation(f, WP_SIGMA "╬\\2,w,Ed╬r", s->sigma_2_w_Ed, "f╬\\2w,d╬r", f_2w_d);
    Utilisation_Line(s, f, label, u);
    return error;
}

// F_w,Ed <= F_w,Rd with its line; the resistance already formed.
int Force_Utilisation(Weld_Seam* s, FILE* f, const char* label) {
    const double u = s->F_w_Ed / s->F_w_Rd;
    if (f) {
        const Relation_Texts r = Relation_Of(s->F_w_Ed * 0.001, s->F_w_Rd * 0.001, 2);
        Weld_Print_Text(f, Line_Prefix);
        Weld_Printf(f, "F╬\\w,Ed╬r = %s kN/m  %s  F╬\\w,Rd╬r = %s kN/m  " WP_IMPLIES "  ",
                    r.a.c_str(), r.sign, r.b.c_str());
    }
    Utilisation_Line(s, f, label, u);
    return 0;
}

// Simplified method.
int Simplified_Method(Weld_Seam* s, FILE* f, int level, const char* label) {
    if (s->check && Weld_Resultant_Force(s, f, level)) {
        s->U = kNotComputable;
        return 1;
    }
    const int rc = Weld_Simplified_Resistance(s, f, level);
    if (rc == WELD_RESISTANCE_UNDETERMINED) {
        s->U = kNotComputable;
        return 1;
    }
    if (!s->check) {
        if (f && level <= 0)
            Weld_Printf(f, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n",
                        Line_Prefix, s->F_w_Rd * 0.001);
        return rc ? 1 : 0;
    }
    if (s->F_w_Ed < -0.001) {
        Weld_Printf(f, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n", Line_Prefix, Markup_Alarm());
        return 1;
    }
    if (rc == WELD_RESISTANCE_NEGATIVE) {
        Weld_Printf(f, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n", Line_Prefix, Markup_Alarm());
        return 1;
    }
    if (s->F_w_Rd < 0.001) return Zero_Resistance(s, f, "F╬\\w,Rd╬r", s->F_w_Ed > 0.001);
    return Force_Utilisation(s, f, label);
}

} // namespace

int Weld_Directional_Check(Weld_Seam* s, FILE* f, int level, const char* label) {
    if (!s) return 1;
    if (s->options & WELD_OPT_DIRECTIONAL) return Directional_Method(s, f, level, label);
    return Simplified_Method(s, f, level, label);
}

int Weld_Butt_Check(Weld_Seam* s, FILE* f, int level, const char* label) {
    if (!s) return 1;
    Weld_Geometry& g = s->geometry;
    const double   t1 = Weld_Plate_T(s->plate1), t2 = Weld_Plate_T(s->plate2);
    const double   t = g.theta < 0.001 ? std::min(t1, t2) : t2; // penetrated thickness

    if (!g.full_penetration) {
        const double through = s->side == 0 ? t / 2 : t;
        if (std::fabs(g.a - through) > 0.001) return Weld_Directional_Check(s, f, level, label);
        if (f && level >= 2)
            Weld_Printf(f, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", Line_Prefix, g.a);
    }

    // For the rest the throat is the penetrated thickness t, and a weld that
    // penetrates is loaded as one: the whole force on the section t (not half
    // of it per weld of a pair, which would count the thickness twice).
    struct Restore {
        Weld_Geometry& g;
        double         a;
        int            full;
        ~Restore() {
            g.a = a;
            g.full_penetration = full;
        }
    } restore{g, g.a, g.full_penetration};
    g.a = t;
    g.full_penetration = 1;

    if (s->check) {
        // The resistance is the joined part's: under section forces its
        // combined stress takes the shear three times, by either method
        // (EN 1993-1-8 4.7.1, EN 1993-1-1 6.2.1(5)); the resultant alone would
        // count a shear stress as a normal stress.
        if ((s->options & WELD_OPT_DIRECTIONAL) || s->load_mode == WELD_LOAD_FORCES) {
            if (s->load_mode != WELD_LOAD_STRESSES && Weld_Throat_Stresses(s, f, level)) {
                s->F_w_Ed = 0;
                s->U = kNotComputable;
                return 1;
            }
            const double sigma = Equivalent_Stress(*s);
            if (f && level >= 1) {
                Weld_Printf(f,
                            "%s" WP_SIGMA " = (" WP_SIGMA "╬\\%s╬r² + 3%s(" WP_TAU
                            "╬\\%s╬r² + " WP_TAU "╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²",
                            Line_Prefix, WELD_S, WELD_DOT, WELD_S, WELD_PAR, sigma);
                const bool ws = s->sigma_perp > 0.001, wt = s->tau_perp > 0.001;
                const bool wp = s->tau_par > 0.001;
                if (level >= 2 && s->load_mode == WELD_LOAD_STRESSES && (ws || wt || wp)) {
                    Weld_Print_Text(f, "  mit ");
                    int n = 0;
                    if (ws) {
                        Weld_Printf(f, WP_SIGMA "╬\\%s╬r = %.1lf N/mm²", WELD_S, s->sigma_perp);
                        ++n;
                    }
                    if (wt) {
                        if (n++) Weld_Print_Text(f, ", ");
                        Weld_Printf(f, WP_TAU "╬\\%s╬r = %.1lf N/mm²", WELD_S, s->tau_perp);
                    }
                    if (wp) {
                        if (n++) Weld_Print_Text(f, ", ");
                        Weld_Printf(f, WP_TAU "╬\\%s╬r = %.1lf N/mm²", WELD_PAR, s->tau_par);
                    }
                }
                Weld_Print_Text(f, "\n");
            }
            s->F_w_Ed = 1000.0 * sigma * t;
            if (f && level >= 1)
                Weld_Printf(f, "%sBelastung F╬\\w,Ed╬r = " WP_SIGMA "%sa = %.2lf kN/m\n",
                            Line_Prefix, WELD_DOT, s->F_w_Ed * 0.001);
        } else if (s->load_mode == WELD_LOAD_STRESSES) {
            s->F_w_Ed = 1000.0 * s->sigma_w_Ed * t;
            if (f && level >= 1)
                Weld_Printf(f, "%sBelastung F╬\\w,Ed╬r = " WP_SIGMA "%sa = %.2lf kN/m\n",
                            Line_Prefix, WELD_DOT, s->F_w_Ed * 0.001);
        } else if (Weld_Resultant_Force(s, f, level)) {
            // load mode 1 takes the given F_w,Ed
            s->U = kNotComputable;
            return 1;
        }
    }

    const int rc = Weld_Butt_Resistance(s, f, level);
    if (rc == WELD_RESISTANCE_UNDETERMINED) {
        s->U = kNotComputable;
        return 1;
    }
    if (s->check && s->F_w_Ed < -0.001) {
        // a given design force below 0 is no load that holds
        Weld_Printf(f, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n", Line_Prefix, Markup_Alarm());
        return 1;
    }
    if (s->check && rc != WELD_RESISTANCE_NEGATIVE && s->F_w_Rd < 0.001)
        return Zero_Resistance(s, f, "F╬\\w,Rd╬r", s->F_w_Ed > 0.001);
    if (s->check && s->F_w_Ed > 0.001) {
        if (rc == WELD_RESISTANCE_NEGATIVE)
            Weld_Printf(f, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n", Line_Prefix, Markup_Alarm());
        else
            Force_Utilisation(s, f, label);
    }
    return rc == WELD_RESISTANCE_NEGATIVE ? 1 : 0;
}
