#include "weld/weld_seam_printout.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "material/steel_grade_lists.h"
#include "printout/markup.h"
#include "weld/weld_printout.h"
#include "weld/weld_strength.h"

namespace {

void Throat(FILE* f, double a) {
    Weld_Printf(f, "Nahtdicke a = %.1lf mm", a);
}

const char* Sides(int side) {
    return side ? ", einseitig" : ", beidseitig";
}

// The plate's line behind "Blech n mit ", by the model's plate printout.
void Plate_Line(const Weld_Plate& p, FILE* f, int flags, int level, const char* label) {
    const Weld_Services& svc = Weld_Get_Services();
    if (svc.plate_print) {
        svc.plate_print(&p, f, flags, level, label);
        return;
    }
    Weld_Printf(f, "Blechdaten nicht verfügbar %s\n", Markup_Warning());
}

void Material_Lines(const Material_Data& m, FILE* f, int level) {
    const Weld_Services& svc = Weld_Get_Services();
    if (svc.material_print) {
        svc.material_print(&m, f, 2, level, "");
        return;
    }
    Weld_Printf(f, "%sMaterialdaten nicht verfügbar %s\n", Line_Prefix, Markup_Warning());
}

// Design section forces of load mode 0 (N, N·m printed in kN, kNm).
void Section_Forces(const Weld_Seam& s, FILE* f) {
    const char* P = Line_Prefix;
    const bool  slot_or_plug = s.geometry.kind == WELD_SLOT || s.geometry.kind == WELD_PLUG;
    Weld_Printf(f, "%sBemessungsschnittgrößen im Anschlussblech %d", P, slot_or_plug ? 1 : 2);
    Weld_Print_Text(f, "\n");
    Weld_Shift_Indent(0.3);
    if (slot_or_plug) {
        if (std::fabs(s.V_p_Ed) > 0.001)
            Weld_Printf(f, "%sQuerkraft parallel zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n", P,
                        WELD_PAR, s.V_p_Ed * 0.001);
        if (std::fabs(s.V_s_Ed) > 0.001)
            Weld_Printf(f, "%sQuerkraft senkrecht zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n", P,
                        WELD_S, s.V_s_Ed * 0.001);
    } else {
        if (std::fabs(s.N_Ed) > 0.001)
            Weld_Printf(f, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n", P, s.N_Ed * 0.001);
        if (std::fabs(s.M_p_Ed) > 0.001)
            Weld_Printf(f, "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", P,
                        WELD_PAR, s.M_p_Ed * 0.001);
        if (std::fabs(s.M_s_Ed) > 0.001)
            Weld_Printf(f, "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n", P,
                        WELD_S, s.M_s_Ed * 0.001);
        if (std::fabs(s.V_p_Ed) > 0.001)
            Weld_Printf(f, "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", P,
                        WELD_PAR, s.V_p_Ed * 0.001);
        if (std::fabs(s.V_s_Ed) > 0.001)
            Weld_Printf(f, "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", P,
                        WELD_S, s.V_s_Ed * 0.001);
        if ((s.side == 1 || s.side == 2) &&
            (std::fabs(s.N_Ed) > 0.001 || std::fabs(s.M_p_Ed) > 0.001)) {
            if (s.options & WELD_OPT_ECCENTRICITY)
                Weld_Printf(f,
                            "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer "
                            "Belastung werden berücksichtigt\n",
                            P, s.side == 1 ? "links" : "rechts");
            else
                Weld_Printf(f, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n",
                            P, s.side == 1 ? "linke" : "rechte");
        }
    }
    Weld_Shift_Indent(-0.3);
    Weld_Shift_Indent(-0.3);
}

// Design forces per length of load mode 1: totals over l_e in kN for fillet
// and butt welds of a given length, else kN/m.
void Forces_Per_Length(const Weld_Seam& s, FILE* f) {
    const char*          P = Line_Prefix;
    const Weld_Geometry& g = s.geometry;
    const bool           fillet = g.kind == WELD_FILLET;
    // l_e = l_w, or l_w - 2 a for a fillet weld with end craters
    const double l_e = fillet && !g.no_crater_deduction ? g.l - 2 * g.a : g.l;
    const bool   totals = g.l > 0.1 && (fillet || g.kind == WELD_BUTT);
    const double scale = totals ? l_e * 1e-6 : 0.001;
    const char*  unit = totals ? "kN" : "kN/m";
    if (!(s.options & WELD_OPT_DIRECTIONAL)) {
        Weld_Printf(f, "%sBemessungskraft in der Schweißnaht", P);
        if (s.side == 0) Weld_Print_Text(f, " (je Naht)");
        if (std::fabs(s.F_w_Ed_given) > 0.001)
            Weld_Printf(f, "  F╬\\w,Ed╬r = %.2lf %s", s.F_w_Ed_given * scale, unit);
        Weld_Print_Text(f, "\n");
        Weld_Shift_Indent(-0.3);
        return;
    }
    Weld_Printf(f, "%sBemessungskräfte in der Schweißnaht", P);
    if (s.side == 0) Weld_Print_Text(f, " (je Naht)");
    Weld_Print_Text(f, "\n");
    Weld_Shift_Indent(0.3);
    if (std::fabs(s.F_sigma_perp) > 0.001)
        Weld_Printf(f,
                    "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(" WP_SIGMA "╬\\%s╬r) = %.2lf %s\n",
                    P, WELD_S, s.F_sigma_perp * scale, unit);
    if (std::fabs(s.F_tau_perp) > 0.001)
        Weld_Printf(
            f,
            "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(" WP_TAU
            "╬\\%s╬r) = %.2lf %s\n",
            P, WELD_S, s.F_tau_perp * scale, unit);
    if (std::fabs(s.F_tau_par) > 0.001)
        Weld_Printf(
            f,
            "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(" WP_TAU
            "╬\\%s╬r) = %.2lf %s\n",
            P, WELD_PAR, s.F_tau_par * scale, unit);
    Weld_Shift_Indent(-0.3);
    Weld_Shift_Indent(-0.3);
}

// Design stresses of load mode 2, N/mm².
void Stresses(const Weld_Seam& s, FILE* f) {
    const char* P = Line_Prefix;
    if (!(s.options & WELD_OPT_DIRECTIONAL)) {
        if (s.sigma_w_Ed > 0.001) {
            Weld_Printf(f, "%sBemessungsspannung in der Schweißnaht", P);
            Weld_Printf(f, "  " WP_SIGMA "╬\\w,Ed╬r = %.1lf N/mm²\n", s.sigma_w_Ed);
        }
        Weld_Shift_Indent(-0.3);
        return;
    }
    Weld_Printf(f, "%sBemessungsspannungen in der Schweißnaht", P);
    Weld_Print_Text(f, "\n");
    Weld_Shift_Indent(0.3);
    // a compressive sigma_perp is design loading too: printed by its magnitude test
    if (std::fabs(s.sigma_perp) > 0.001)
        Weld_Printf(f, "%ssenkrecht zur Schweißnahtebene  " WP_SIGMA "╬\\%s,Ed╬r = %.1lf N/mm²\n",
                    P, WELD_S, s.sigma_perp);
    if (std::fabs(s.tau_perp) > 0.001)
        Weld_Printf(f,
                    "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  " WP_TAU
                    "╬\\%s,Ed╬r = %.1lf N/mm²\n",
                    P, WELD_S, s.tau_perp);
    if (std::fabs(s.tau_par) > 0.001)
        Weld_Printf(f,
                    "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  " WP_TAU
                    "╬\\%s,Ed╬r = %.1lf N/mm²\n",
                    P, WELD_PAR, s.tau_par);
    Weld_Shift_Indent(-0.3);
    Weld_Shift_Indent(-0.3);
}

} // namespace

void Print_Weld_Geometry(const Weld_Geometry* g, int side, int no_penetration_line, int with_filler,
                         FILE* f, int with_filler_strength, int form) {
    if (!f || !g) return;
    const char* P = Line_Prefix;
    const bool  long_form = form == 0 || form == 2 || form == 3;
    const bool  full_form = form == 0 || form == 2; // names the sides and the other angle
    const bool  name_sides = full_form && side >= 0;
    const bool  fillet = g->kind == WELD_FILLET, butt = g->kind == WELD_BUTT;

    // 1., 2. name and throat
    if (!long_form) {
        Weld_Print_Text(f, P);
        if (butt && g->full_penetration) {
            // the length part follows directly
        } else if (g->kind == WELD_PLUG) {
            Weld_Printf(f, "Dicke der Lochschweißung a = %.1lf mm", g->a);
        } else {
            if (fillet && g->e > 0.1) Weld_Print_Text(f, "wirks. ");
            Throat(f, g->a);
        }
    } else {
        switch (g->kind) {
        case WELD_FILLET:
            Weld_Printf(f, "%sKehlnaht", P);
            if (name_sides) Weld_Print_Text(f, Sides(side));
            Weld_Print_Text(f, ", ");
            if (g->e > 0.1) Weld_Print_Text(f, "wirks. ");
            Throat(f, g->a);
            break;
        case WELD_SLOT:
            Weld_Printf(f, "%sSchlitznaht", P);
            Weld_Printf(f, ", Schlitzdurchmesser d = %.1lf mm", g->d);
            if (g->hole_length > 0.001)
                Weld_Printf(f, ", Schlitzlänge l = %.1lf mm", g->hole_length);
            Weld_Print_Text(f, ", ");
            Throat(f, g->a);
            break;
        case WELD_BUTT:
            Weld_Printf(f, "%sStumpfnaht (", P);
            if (!g->full_penetration) Weld_Print_Text(f, "nicht ");
            Weld_Print_Text(f, "durchgeschweißt");
            if (!g->full_penetration && name_sides) Weld_Print_Text(f, Sides(side));
            Weld_Print_Text(f, ")");
            if (!g->full_penetration) {
                Weld_Print_Text(f, ", ");
                Throat(f, g->a);
            }
            break;
        case WELD_PLUG:
            Weld_Printf(f, "%sLochschweißung", P);
            Weld_Printf(f, ", Lochdurchmesser d = %.1lf mm", g->d);
            if (g->hole_length > 0.001) Weld_Printf(f, ", Lochlänge l = %.1lf mm", g->hole_length);
            Weld_Print_Text(f, ", ");
            Weld_Printf(f, "Dicke der Lochschweißung a = %.1lf mm", g->a);
            break;
        default:
            Weld_Print_Text(f, ", ");
            Throat(f, g->a);
            break;
        }
    }

    // 3. length and angle of fillet and butt welds
    if (fillet || butt) {
        if (g->l > 0.1) {
            Weld_Printf(f, ", Nahtlänge l╬\\w╬r = %.1lf mm", g->l);
            if (fillet && g->no_crater_deduction) Weld_Print_Text(f, " (voll ausgeführt)");
        }
        if (g->theta < 0.1) {
            Weld_Print_Text(f, ", Stoß");
        } else if (std::fabs(g->theta - 90) > 0.1) {
            const bool new_line = g->l > 0.1 && ((fillet && g->no_crater_deduction) ||
                                                 (butt && !g->full_penetration));
            if (new_line)
                Weld_Printf(f, ",\n%s", P);
            else
                Weld_Print_Text(f, ", ");
            Weld_Printf(f, "Öffnungswinkel " WP_THETA " = %.0lf°", g->theta);
            if (full_form && side == 0) Weld_Printf(f, " / %.0lf°", 180 - g->theta);
        }
    }
    Weld_Print_Text(f, "\n");

    // 5. throat at the contact point of a fillet weld with penetration:
    //    a' = a - e cos(theta/2), a'' = a - e cos((180° - theta)/2)
    if (fillet && g->e > 0.1 && !no_penetration_line) {
        const double theta = g->theta * kPi / 180.0;
        const double a_1 = g->a - g->e * std::cos(theta / 2);
        const double a_2 = g->a - g->e * std::cos((kPi - theta) / 2);
        const bool   right_angle = std::fabs(g->theta - 90) <= 0.1;
        Weld_Printf(f, "%sEinbrandtiefe e = %.1lf mm  " WP_IMPLIES "  Nahtdicke im Kontaktpunkt", P,
                    g->e);
        if (right_angle || side == 1) {
            Weld_Printf(f, " a' = %.1lf mm", a_1);
        } else if (side == 0) {
            Weld_Printf(f, " a' = %.1lf mm", a_1);
            Weld_Print_Text(f, " (links), ");
            Weld_Printf(f, " a'' = %.1lf mm", a_2);
            Weld_Print_Text(f, " (rechts)");
        } else if (side == 2) {
            Weld_Printf(f, " a'' = %.1lf mm", a_2);
        }
        Weld_Print_Text(f, "\n");
    }

    // 6. filler metal of high-strength plates
    if ((fillet || butt) && with_filler && g->filler_on) {
        Weld_Printf(f, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", P);
        if (!g->filler_user_value) {
            Weld_Printf(f, " %s", Weld_Filler_Metal_Name(static_cast<unsigned>(g->filler_class)));
            if (!with_filler_strength) {
                Weld_Print_Text(f, "\n");
                return;
            }
        }
        Weld_Print_Text(f, ": ");
        Weld_Print_Text(f, "Zugfestigkeit");
        Weld_Printf(f, " f╬\\u,FM╬r = %.1lf N/mm²", g->f_u_FM);
        Weld_Print_Text(f, "\n");
    }
}

void Print_Weld_Geometry_If(const Weld_Geometry* g, int side, int no_penetration_line,
                            int with_filler, FILE* f, int with_filler_strength, int form) {
    if (!f || !g) return;
    const bool fillet = g->kind == WELD_FILLET, butt = g->kind == WELD_BUTT;
    if (form == 1 && !fillet) return;
    if ((form == 2 || form == 3) && !fillet && !butt) return;
    Print_Weld_Geometry(g, side, no_penetration_line, with_filler, f, with_filler_strength, form);
}

int Print_Weld_Seam(const Weld_Seam* s, FILE* f, int level) {
    if (!s) return 0;
    const int high_strength =
        Is_High_Strength_Steel(std::max(Weld_Plate_F_y(s->plate1), Weld_Plate_F_y(s->plate2)));
    if (!f) return high_strength;
    const char*          P = Line_Prefix;
    const Weld_Geometry& g = s->geometry;

    // 1. the weld
    Weld_Printf(f, "%s╬HVerbindungsmittel\n", P);
    Weld_Shift_Indent(0.3);
    Print_Weld_Geometry(&g, s->side, s->packing_plates, high_strength, f, level, 0);
    Weld_Shift_Indent(-0.3);

    // 2., 3. the plates and plate 1's material
    const int flags = s->print_material ? 64 : 67;
    if (g.kind == WELD_SLOT || g.kind == WELD_PLUG) {
        Weld_Printf(f, "%s╬HAnschlussblech\n", P);
        Weld_Shift_Indent(0.3);
        Weld_Printf(f, "%sBlech 1 mit ", P);
        Plate_Line(s->plate1, f, flags, level, "");
    } else {
        Weld_Printf(f, "%s╬HAnschlussbleche\n", P);
        Weld_Shift_Indent(0.3);
        Weld_Printf(f, "%sBlech 1 mit ", P);
        Plate_Line(s->plate1, f, flags, level, "1");
        Weld_Printf(f, "%sBlech 2 mit ", P);
        Plate_Line(s->plate2, f, flags, level, "2");
        if (g.kind == WELD_FILLET && s->packing_plates) {
            Weld_Printf(f, "%sFutterblech mit ", P);
            Weld_Printf(f, "Dicke t╬\\p╬r = %.1lf mm\n", s->t_p);
        }
    }
    if (s->print_material) Material_Lines(s->plate1.material, f, level);
    Weld_Shift_Indent(-0.3);

    // 4. the method
    if (!s->check) return high_strength;
    Weld_Printf(f, "%s╬HNachweise\n", P);
    Weld_Shift_Indent(0.3);
    if (g.kind != WELD_PLUG)
        Weld_Printf(f,
                    (s->options & WELD_OPT_DIRECTIONAL) ? "%srichtungsbezogenes Verfahren\n"
                                                        : "%svereinfachtes Verfahren\n",
                    P);

    // 5. - 8. the design loading
    switch (s->load_mode) {
    case WELD_LOAD_FORCES: Section_Forces(*s, f); break;
    case WELD_LOAD_PER_LENGTH: Forces_Per_Length(*s, f); break;
    case WELD_LOAD_STRESSES: Stresses(*s, f); break;
    default: Weld_Shift_Indent(-0.3); break;
    }
    return high_strength;
}
