#include "weld/weld_check.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "printout/markup.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"
#include "weld/weld_limits.h"
#include "weld/weld_methods.h"
#include "weld/weld_printout.h"
#include "weld/weld_strength.h"
#include "weld/weld_throat.h"

namespace {

void Clear_Results(Weld_Seam* s) {
    s->status = 0;
    s->sigma_1_w_Ed = s->sigma_2_w_Ed = 0;
    s->f_1w_d = s->f_2w_d = 0;
    s->F_w_Ed = s->F_w_Rd = 0;
    s->f_vw_d = 0;
    s->A_w = 0;
    s->a_erf = 0;
    s->U = 0;
}

// The angle between the fusion faces is not a right angle.
bool Inclined(double theta) {
    return theta > 0.1 && std::fabs(theta - 90) > 0.001;
}

void Angle_Line(FILE* f, int level, double theta) {
    Weld_Printf(f, "%s%sSchweißnahtwinkel " WP_THETA " = %.1lf°:\n", Line_Prefix,
                level >= 2 ? "╬H" : "", theta);
}

// Plug welds: A_w = pi d² / 4 + (l - d) d on the perimeter u = pi d + 2 (l - d),
// F_w,Rd = f_vw,d A_w / u   (EN 1993-1-8 4.3.5). 1 on an error.
int Plug_Check(Weld_Seam* s, FILE* f, int level, const char* label) {
    Weld_Geometry& g = s->geometry;
    if (s->check) {
        if (s->load_mode == WELD_LOAD_STRESSES) {
            s->F_w_Ed = 1000.0 * s->sigma_w_Ed * g.a;
        } else if (Weld_Resultant_Force(s, f, level)) {
            // forces that cannot be formed are no load of 0
            return 1;
        }
    }
    const double e_l = std::max(g.hole_length - g.d, 0.0);
    s->A_w = g.d * (e_l + g.d * kPi / 4);
    const double u = kPi * g.d + 2 * e_l;
    if (f && level >= 1)
        Weld_Printf(
            f, "%swirksame Schweißnahtfläche:  A╬\\w╬r = " WP_PI "%sd²/4 + (l-d)%sd = %.2lf cm²\n",
            Line_Prefix, WELD_DOT, WELD_DOT, s->A_w * 0.01);
    if (Weld_Shear_Strength_Into(s, level >= 2 ? f : nullptr, f)) {
        s->F_w_Rd = 0;
        return 1;
    }
    s->F_w_Rd = u > 0.001 ? 1000.0 * s->f_vw_d * s->A_w / u : 0.0;
    if (f && level >= 1) {
        Weld_Printf(f,
                    "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = "
                    "f╬\\vw,d╬r%sA╬\\w╬r/(" WP_PI "%sd+2%s(l-d)) = %.2lf kN/m",
                    Line_Prefix, WELD_DOT, WELD_DOT, WELD_DOT, s->F_w_Rd * 0.001);
        if (level == 1) Weld_Printf(f, ",  f╬\\vw,d╬r = %.1lf N/mm²", s->f_vw_d);
        Weld_Print_Text(f, "\n");
    }
    const bool negative = s->F_w_Rd < -0.001;
    if (!s->check) return negative ? 1 : 0;
    if (s->F_w_Ed < -0.001) {
        // a given stress below 0 is no load that holds
        Weld_Printf(f, "%s╬HFehler╬r: F╬\\w,Ed╬r < 0 %s\n", Line_Prefix, Markup_Alarm());
        return 1;
    }
    const bool loaded = s->F_w_Ed > 0.001;
    if (negative) {
        if (loaded)
            Weld_Printf(f, "%s╬HFehler╬r: F╬\\w,Rd╬r < 0 %s\n", Line_Prefix, Markup_Alarm());
        return 1;
    }
    if (s->F_w_Rd < 0.001) {
        // Nothing carries the load; without load nothing was checked either,
        // so the weld is not verified and gets no verdict.
        Weld_Printf(f, "%sF╬\\w,Rd╬r = 0  " WP_IMPLIES "  Nachweis wird nicht geführt %s\n",
                    Line_Prefix, loaded ? Markup_Alarm() : Markup_Warning());
        if (!loaded) {
            s->status |= WELD_STATUS_NOT_VERIFIED;
            return 0;
        }
        s->U = 1000;
        return 1;
    }
    if (!loaded) return 0;
    // The unrounded U decides, printed with the digits the relation needs.
    const double U = s->F_w_Ed / s->F_w_Rd;
    if (f) {
        const Relation_Texts r = Relation_Of(s->F_w_Ed * 0.001, s->F_w_Rd * 0.001, 2);
        Weld_Printf(f,
                    "%sF╬\\w,Ed╬r = %s kN/m  %s  F╬\\w,Rd╬r = %s kN/m  " WP_IMPLIES
                    "  U╬\\%s╬r = %s  %s  1",
                    Line_Prefix, r.a.c_str(), r.sign, r.b.c_str(), label, Ratio_Text(U, 3).c_str(),
                    Ratio_Sign(U));
        if (!(s->options & WELD_OPT_NO_OK_MARKUP))
            Weld_Printf(f, "  %s", Ratio_Exceeded(U) ? Markup_Not_OK() : Markup_OK());
        Weld_Print_Text(f, "\n");
    }
    s->U = std::max(s->U, U);
    return 0;
}

// Checks by weld kind; 1 when a check operation reported an error.
int Check_By_Kind(Weld_Seam* s, FILE* f, int level, const char* label) {
    Weld_Geometry& g = s->geometry;
    const bool     heading = f && level >= 2;
    int            error = 0;
    switch (g.kind) {
    case WELD_FILLET:
        if (heading) Weld_Printf(f, "%s╬HTragfähigkeit einer Kehlnaht\n", Line_Prefix);
        if (heading) Weld_Shift_Indent(0.3);
        if (s->side == 0 && Inclined(g.theta)) {
            // both sides of the inclined joint: theta and 180 - theta
            const double theta = g.theta;
            Angle_Line(f, level, theta);
            error |= Weld_Directional_Check(s, f, level, label);
            g.theta = 180 - theta;
            Angle_Line(f, level, g.theta);
            error |= Weld_Directional_Check(s, f, level, label);
            g.theta = theta;
        } else {
            error |= Weld_Directional_Check(s, f, level, label);
        }
        break;
    case WELD_SLOT:
        if (heading) Weld_Printf(f, "%s╬HTragfähigkeit einer Schlitznaht\n", Line_Prefix);
        if (heading) Weld_Shift_Indent(0.3);
        error |= Weld_Directional_Check(s, f, level, label);
        break;
    case WELD_BUTT: {
        const double theta = g.theta;
        const double first = theta > 0.1 ? 180 - theta : theta;
        if (heading) {
            Weld_Printf(f, "%s╬HTragfähigkeit einer ", Line_Prefix);
            if (!g.full_penetration) Weld_Print_Text(f, "nicht ");
            Weld_Print_Text(f, "durchgeschweißten Stumpfnaht\n");
            Weld_Shift_Indent(0.3);
        }
        const bool both_sides = !g.full_penetration && s->side == 0;
        if (both_sides && Inclined(first)) Angle_Line(f, level, first);
        g.theta = first;
        error |= Weld_Butt_Check(s, f, level, label);
        g.theta = theta;
        if (both_sides && Inclined(theta)) {
            Angle_Line(f, level, theta);
            error |= Weld_Butt_Check(s, f, level, label);
        }
        break;
    }
    case WELD_PLUG:
        if (heading) Weld_Printf(f, "%s╬HTragfähigkeit von Lochschweißungen\n", Line_Prefix);
        if (heading) Weld_Shift_Indent(0.3);
        error |= Plug_Check(s, f, level, label);
        break;
    default: // a kind the checks do not know cannot be verified
        if (heading) Weld_Shift_Indent(0.3);
        Weld_Printf(f, "%s╬HFehler╬r: Nahtart %d unbekannt %s\n", Line_Prefix, g.kind,
                    Markup_Alarm());
        error = 1;
        break;
    }
    if (heading) Weld_Shift_Indent(-0.3);
    return error;
}

// The required throat through a packing plate (fillet welds).
void Packing_Plates(Weld_Seam* s, FILE* f, int level) {
    const Weld_Geometry& g = s->geometry;
    if (f) {
        Weld_Printf(f, "%s╬HSchweißen mit Futterblechen\n", Line_Prefix);
        Weld_Shift_Indent(0.3);
    }
    double a_erf = 0;
    double alpha = g.theta * kPi / 180.0;
    if (s->side == 0 && g.theta > 90) alpha = kPi - alpha;
    if (f && level >= 2 && s->side == 0 && std::fabs(alpha - kPi / 2) > 0.001)
        Weld_Printf(f, "%sminimaler Neidungswinkel " WP_THETA " = %.0lf°\n", Line_Prefix,
                    alpha * 180.0 / kPi);
    const double c = std::cos(alpha / 2), k = 1 / c;

    // a_erf = U_max a, at least 3 mm
    if (s->U >= 0.001) {
        a_erf = s->U * g.a;
        if (f && level >= 2)
            Weld_Printf(f,
                        "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  "
                        "U╬\\max╬r = %.3lf\n",
                        Line_Prefix, WELD_DOT, a_erf, s->U);
    } else {
        a_erf = g.a;
        if (f && level >= 2)
            Weld_Printf(f, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", Line_Prefix, g.a);
    }
    if (a_erf < 2.999) {
        if (f && level >= 2)
            Weld_Printf(f,
                        "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  " WP_IMPLIES
                        "  a╬\\erf╬r = %.1lf mm\n",
                        Line_Prefix, a_erf, 3.0, 3.0);
        a_erf = 3.0;
    }
    // leg a_1 = a_erf / cos(theta / 2)
    const double a_1 = k * a_erf;
    if (f && level >= 2)
        Weld_Printf(f,
                    "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = "
                    "a╬\\erf╬r/cos(" WP_THETA "/2) = %.1lf mm,  cos(" WP_THETA "/2) = %.3lf\n",
                    Line_Prefix, a_1, c);
    const bool through = s->t_p < a_1 - 0.001;
    if (through) {
        // the weld is made through the packing plate: a_erf = (a_1 + t_p) cos(theta / 2)
        if (f && level >= 2)
            Weld_Printf(
                f,
                "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  " WP_IMPLIES
                "  \n",
                Line_Prefix);
        a_erf = (a_1 + s->t_p) * c;
        if (f && level >= 1) {
            Weld_Print_Text(f, Line_Prefix);
            if (level >= 2) Weld_Print_Text(f, "  ");
            Weld_Printf(
                f,
                "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(" WP_THETA
                "/2) = %.1lf mm,  a╬\\1╬r = %.1lf mm\n",
                WELD_DOT, a_erf, a_1);
        }
    } else if (f && level >= 1) {
        // separate welds connect each part with the packing plate
        if (level == 1) {
            Weld_Print_Text(f, Line_Prefix);
        } else {
            Weld_Printf(f,
                        "%sFutterblechdicke " WP_GE
                        " erforderliche Schenkellänge der Schweißnaht  " WP_IMPLIES "  \n",
                        Line_Prefix);
            Weld_Print_Text(f, Line_Prefix);
            Weld_Print_Text(f, "  ");
        }
        Weld_Printf(f,
                    "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte "
                    "der Dicke 2 x a╬\\erf╬r = 2 x %.1lf mm.\n",
                    a_erf);
    }
    s->a_erf = a_erf;

    if (!s->check) {
        if (f && level <= 0) {
            if (through)
                Weld_Printf(f, "%sa╬\\erf╬r = %.1lf mm\n", Line_Prefix, a_erf);
            else
                Weld_Printf(f, "%s2 x a╬\\erf╬r = 2 x %.1lf mm\n", Line_Prefix, a_erf);
        }
    } else {
        const double r = g.a <= 0.001 ? 1000.0 : a_erf / g.a;
        const bool   ok = !Ratio_Exceeded(r);
        if (f) {
            const Relation_Texts t = Relation_Of(g.a, a_erf, 1);
            Weld_Printf(f, "%sNahtdicke a = %s mm  %s  a╬\\erf╬r = %s mm", Line_Prefix, t.a.c_str(),
                        t.sign, t.b.c_str());
            if (!(s->options & WELD_OPT_NO_OK_MARKUP))
                Weld_Printf(f, "  %s", ok ? Markup_OK() : Markup_Not_OK());
            Weld_Print_Text(f, "\n");
        }
        if (!ok) {
            // The throat is too thin for the weld through the packing plate:
            // U = a_erf / a > 1, so that every caller that reads U sees the failure.
            s->status = 1;
            s->U = std::max(s->U, r);
        }
    }
    if (f) Weld_Shift_Indent(-0.3);
}

// The maximum utilisation, the verdict and the note of a recommended rule.
void Summary(const Weld_Seam& s, FILE* f, int level) {
    if ((s.status & WELD_STATUS_NOT_VERIFIED) && !(s.status & WELD_STATUS_FAILED)) {
        // No strength check was made and none failed: no verdict either way.
        Weld_Print_Not_Verified(f);
        Weld_Print_EC3_Rule_Should_Hold(f);
        return;
    }
    if (level >= 1 && s.U > 0.001 && s.U < 999.999) {
        Weld_Add_Space(0.3);
        Weld_Print_Text(f, Line_Prefix);
        if (level == 1) {
            Weld_Print_Text(f, "maximale Ausnutzung U╬\\max╬r");
        } else {
            Weld_Print_Text(f, "╬H");
            Weld_Print_Text(f, "maximale Ausnutzung U╬\\max╬r");
            Weld_Print_Text(f, "╬H");
        }
        Weld_Printf(f, " = %s  %s  1", Ratio_Text(s.U, 3).c_str(), Ratio_Sign(s.U));
        Weld_Printf(f, "  %s\n", Ratio_Exceeded(s.U) ? Markup_Not_OK() : Markup_OK());
    }
    if (s.U < -0.001 || Ratio_Exceeded(s.U) || (s.status & 1)) {
        Weld_Add_Space(0.3);
        Weld_Printf(f, "%s╬B%s\n", Line_Prefix, Text_Capacity_Not_Ensured());
    } else if (level >= 1) {
        Weld_Add_Space(0.3);
        Weld_Printf(f, "%s╬B%s\n", Line_Prefix, Text_Proof_OK());
    }
    Weld_Print_EC3_Rule_Should_Hold(f);
}

// The first value the check takes that is no finite number (every
// comparison with NaN is false, so it would pass the checks unseen), or null.
const char* Undefined_Input(const Weld_Seam& s) {
    const Weld_Geometry& g = s.geometry;
    if (!Weld_All_Finite({g.a})) return "Nahtdicke a";
    if (!Weld_All_Finite({g.l, g.e, g.d, g.hole_length})) return "Nahtlänge";
    if (!Weld_All_Finite({g.theta})) return "Schweißnahtwinkel " WP_THETA;
    if (g.filler_on && !Weld_All_Finite({g.f_u_FM})) return "f╬\\u,FM╬r";
    const Weld_Plate* plates[] = {&s.plate1, &s.plate2};
    for (int i = 0; i < 2; ++i) {
        const Weld_Plate&    p = *plates[i];
        const Material_Data& m = p.material;
        if (!Weld_All_Finite({p.t}) || !Weld_All_Finite({m.f_y, m.f_u, m.f_u_1, m.f_u_2, m.beta_w}))
            return i == 0 ? "Blech 1" : "Blech 2";
    }
    if (s.packing_plates && !Weld_All_Finite({s.t_p})) return "Futterblechdicke t╬\\p╬r";
    if (s.partial_factors && !Weld_All_Finite({s.partial_factors->gamma_M2}))
        return WP_GAMMA "╬\\M2╬r";
    if (!s.check) return nullptr;
    switch (s.load_mode) {
    case WELD_LOAD_FORCES:
        if (!Weld_All_Finite({s.N_Ed, s.M_p_Ed, s.M_s_Ed, s.V_p_Ed, s.V_s_Ed}))
            return "Schnittgrößen";
        break;
    case WELD_LOAD_PER_LENGTH:
        if (!Weld_All_Finite({s.F_sigma_perp, s.F_tau_perp, s.F_tau_par, s.F_w_Ed_given}))
            return "Nahtkräfte";
        break;
    default:
        if (!Weld_All_Finite({s.sigma_perp, s.tau_perp, s.tau_par, s.sigma_w_Ed}))
            return "Spannungen";
        break;
    }
    return nullptr;
}

} // namespace

int Check_Weld_Seam(Weld_Seam* s, FILE* f, int level, int message_flag, const char* label) {
    if (!s) return 1;
    if (!label) label = "";
    Clear_Results(s);

    if (const char* what = Undefined_Input(*s)) {
        Weld_Print_Invalid_Input(f, what);
        s->status |= 1;
        s->U = -1;
        if (s->check && s->summary && f) Summary(*s, f, level);
        return 1;
    }

    if (!s->skip_geometry_checks && Weld_Check_Geometry(s, f, message_flag, level >= 2)) {
        s->status |= 1;
        s->U = -1;
        if (s->check && s->summary && f) Summary(*s, f, level);
        return 1;
    }

    int error = 0;
    if (!(s->options & WELD_OPT_NO_CHECK) && s->geometry.kind != WELD_OTHER) {
        error = Check_By_Kind(s, f, level, label);
        if (error) s->status |= 3;
        if (s->geometry.kind == WELD_FILLET && s->packing_plates && s->status == 0)
            Packing_Plates(s, f, level);
    } else if (s->check) {
        // The loading is given, but this weld gets no strength check: its
        // utilisation stays out of every maximum and it is not verified.
        s->status |= WELD_STATUS_NOT_VERIFIED;
    }

    if (!error && !std::isfinite(s->U)) {
        // A utilisation that is no number is no verdict.
        Weld_Print_Invalid_Input(f, "U");
        s->status |= 3;
        error = 1;
    }
    if (s->check && s->summary && f) Summary(*s, f, level);
    if (error) {
        s->U = -1;
        return 1;
    }
    return 0;
}

int Weld_Resistance_Only(Weld_Seam* s, FILE* f, int level) {
    if (!s) return 1;
    Clear_Results(s);
    switch (s->geometry.kind) {
    case WELD_FILLET: return Weld_Simplified_Resistance(s, f, level);
    case WELD_BUTT:
        return s->geometry.full_penetration ? Weld_Butt_Resistance(s, f, level)
                                            : Weld_Simplified_Resistance(s, f, level);
    default: return 0;
    }
}
