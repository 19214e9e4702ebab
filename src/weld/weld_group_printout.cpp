// The chapter of the weld group design in the printout: constructive limits,
// the calculation section with its sketch, design forces, section values,
// distribution, end points, stresses, the checks of the points and the result.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "printout/markup.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"
#include "weld/weld_group_sketch.h"
#include "weld/weld_group_work.h"
#include "weld/weld_printout.h"
#include "weld/weld_seam.h"

namespace {

#define WP_SUM "\xB2"
#define WP_CUBE "\xFA"

bool Active(const Weld_Group_Line& L) {
    return L.number != 0 && L.l > 0.001;
}

// A mirrored weld of the half model prints "siehe" with its partner.
bool Mirrored(const Weld_Group_Work& w, const Weld_Group_Line& L) {
    if (!w.symmetric || L.half) return false;
    const int p = L.position;
    return p == 3 || p == 5 || p == 7 || p == 10 || p == 12;
}

void Grow(const Weld_Group_Work& w) {
    if (w.level >= 2) Weld_Shift_Indent(0.3);
}

void Shrink(const Weld_Group_Work& w) {
    if (w.level >= 2) Weld_Shift_Indent(-0.3);
}

void Space_Grow(const Weld_Group_Work& w) {
    if (w.level >= 2) {
        Weld_Add_Space(0.3);
        Weld_Shift_Indent(0.3);
    }
}

// The current indent in steps of 0.3 cm, one column of the kind-2 tab stops
// (columns of 1/12 inch, counted from the indent) per step.
double Tab_Base(double extra) {
    return (Weld_Get_Indent() + extra) / 0.3;
}

void Row_Values(Weld_Line& line, const Weld_Group_Work& w, const Weld_Group_Line& L) {
    if (Mirrored(w, L)) {
        line.Printf("╬tsiehe %s %d", w.label, L.position - 1);
    } else {
        line.Text("╬ta╬\\w╬r = ").Fixed(L.a, 1).Text(" mm");
        line.Text("╬tl╬\\w╬r = ").Fixed(L.l, 1).Text(" mm");
    }
    line.Text("\n");
}

// The rows of the list go as one text: nothing changes the paragraph
// between them.
void Line_List(const Weld_Group_Work& w, bool tabbed) {
    Weld_Line line(w.f);
    for (int k = 0; k < w.order_count; ++k) {
        const Weld_Group_Line& L = w.line[w.order[k]];
        if (!Active(L)) continue;
        line.Text(Line_Prefix).Text(tabbed ? "╬t" : "").Text(w.label).Text(" ").Number(L.shown);
        line.Text(": ");
        Row_Values(line, w, L);
    }
}

// Width of the profile in the sketch, mm.
double Sketch_Width(const Profil& p) {
    switch (p.type) {
    case PROFIL_FLAT: return p.t_w;
    case PROFIL_ROUND:
    case PROFIL_TUBE:
    case PROFIL_ANGLE: return p.h; // the angle is drawn turned by a quarter
    default: return Is_I_Family(p.type) ? std::max(p.b_fo, p.b_fu) : p.b_fo;
    }
}

// "%s%s %d, " before the first point of a weld; the round types "%sPkt. %d: ".
void Point_Lead(Weld_Line& line, const Weld_Group_Line& L, int k, bool first, const char* label) {
    if (L.circle) {
        line.Text(Line_Prefix).Text("Pkt. ").Number(k).Text(": ");
        return;
    }
    if (first) line.Text(Line_Prefix).Text(label).Text(" ").Number(L.shown).Text(", ");
    line.Text("╬tPkt. ").Number(k).Text(": ");
}

bool Any_Sigma(const Weld_Group_Work& w) {
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (Active(w.line[i]))
            for (int k = 0; k < kWeld_Line_Points; ++k)
                if (Weld_Point_Used(w.line[i].points[k]) && std::fabs(w.stress[i][k].sigma) > 0.001)
                    return true;
    return false;
}

// A shear column of the stress list in use (the shares of the shear forces
// when torsion is printed beside them).
bool Any_Tau(const Weld_Group_Work& w, bool y, bool torsion) {
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (Active(w.line[i]))
            for (int k = 0; k < kWeld_Line_Points; ++k) {
                const Weld_Group_Point_Stress& s = w.stress[i][k];
                const double                   t =
                    y ? (torsion ? s.tau_y_V : s.tau_y) : (torsion ? s.tau_z_V : s.tau_z);
                if (Weld_Point_Used(w.line[i].points[k]) && std::fabs(t) > 0.001) return true;
            }
    return false;
}

} // namespace

void Weld_Group_Close(Weld_Group_Work& w) {
    if (!w.f) return;
    const double indent = Weld_Get_Indent();
    Weld_End_Paragraph(w.f);
    if (!Reals_Equal(Weld_Get_Indent(), indent)) Weld_Set_Indent(indent);
}

void Weld_Group_Label(const Weld_Group_Work& w, int slot, char* out, int size) {
    snprintf(out, static_cast<size_t>(size), "%s %d: ", w.label, w.line[slot].shown);
}

bool Weld_Group_Limits_Chapter(const Weld_Group_Work& w) {
    const Weld_Group& r = *w.rec;
    return w.f && w.print_limits && w.level >= 1 &&
           !(r.no_throat_check && (r.all_round || r.no_length_check));
}

void Weld_Group_Print_Limits_Heading(Weld_Group_Work& w) {
    if (!Weld_Group_Limits_Chapter(w)) return;
    Weld_Printf(w.f, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n", Line_Prefix);
}

void Weld_Group_Print_Section(Weld_Group_Work& w) {
    FILE* f = w.f;
    if (!f) return;
    const Weld_Group& r = *w.rec;
    if (!w.print_section) {
        const double tabs[2] = {1.5, 4.0};
        Weld_Set_Tabs(1, tabs, 2);
        Weld_Printf(f, w.line_mode ? "%s╬HQuerschnittslinien:\n" : "%s╬HSchweißnähte:\n",
                    Line_Prefix);
        Grow(w);
        Line_List(w, false);
        Shrink(w);
        return;
    }
    Weld_Layout(f, WELD_RESERVE_SPACE, 0, 6.0);
    Weld_Printf(f, "%s╬HBerechnungsquerschnitt:\n", Line_Prefix);
    Weld_Group_Close(w);
    const Weld_Group_Sketch_Service& sketch = Weld_Get_Group_Sketch_Service();
    const double                     near = Is_I_Family(w.type) && r.all_round ? 0.2 : 0.5;
    if (!sketch.draw) {
        // The sketch subsystem is not there: the welds are listed below the statement.
        Weld_Printf(f, "%sSkizze des Berechnungsquerschnitts noch nicht verfügbar\n", Line_Prefix);
        const double tabs[2] = {1.9, 4.4};
        Weld_Set_Tabs(1, tabs, 2);
        Line_List(w, true);
        Weld_Group_Close(w);
        return;
    }
    Weld_Layout(f, WELD_STORE_Y, 1, 0);
    // The sketch leaves the position below itself (its lines' block went
    // back to slot 1 to lie over the profile).
    const double s = sketch.draw(&r, w.line, f);
    const bool   drawn = s > 0.001;
    const double width = drawn ? Sketch_Width(r.profil) / s + 1.2 : 1e9;
    const bool   beside = width < 13;
    if (beside) {
        Weld_Layout(f, WELD_RESTORE_Y, 1, 0);
        const double tabs[2] = {width + 1.5, width + 4.0};
        Weld_Set_Tabs(1, tabs, 2);
    } else {
        // Closer below the sketch's bottom margin; without a sketch the
        // list stays below the heading.
        if (drawn) Weld_Layout(f, WELD_SET_Y, 1, -0.7);
        const double tabs[2] = {1.9, 4.4};
        Weld_Set_Tabs(1, tabs, 2);
    }
    Weld_Layout(f, WELD_SET_Y, 1, near);
    Line_List(w, true);
    Weld_Group_Close(w);
    if (beside) {
        Weld_Layout(f, WELD_SET_Y, 4, 0);
        Weld_Layout(f, WELD_SET_Y, 1, -0.5);
    } else {
        Weld_Layout(f, WELD_SET_Y, 1, 0.2);
    }
}

void Weld_Group_Print_Forces(Weld_Group_Work& w) {
    FILE* f = w.f;
    if (!f) return;
    const Weld_Group& r = *w.rec;
    Weld_Printf(f, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n", Line_Prefix);
    Grow(w);
    struct Term {
        const char* format;
        double      value;
    };
    const Term terms[] = {
        {"N╬\\Ed╬r = %.2lf kN", w.N},    {"M╬\\y,Ed╬r = %.2lf kNm", w.My},
        {"V╬\\z,Ed╬r = %.2lf kN", w.Vz}, {"M╬\\z,Ed╬r = %.2lf kNm", w.Mz},
        {"V╬\\y,Ed╬r = %.2lf kN", w.Vy}, {"M╬\\x,Ed╬r = %.2lf kNm", w.Mx},
    };
    bool      any = false, mx = false;
    Weld_Line line(f);
    line.Text(Line_Prefix);
    for (const Term& t : terms) {
        if (!(std::fabs(t.value) > 0.001)) continue;
        if (any) line.Text(",  ");
        line.Printf(t.format, t.value);
        any = true;
        if (&t == &terms[5]) mx = true;
    }
    line.Text("\n");
    line.End();
    if (mx && w.W_wt > 0.001 && !r.all_round)
        Weld_Printf(f, "%s%s%s !%s\n", Line_Prefix, Markup_Violet(),
                    "Das Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes "
                    "Hohlprofil ermittelt",
                    Markup_Colour_End());
    Shrink(w);
}

void Weld_Group_Print_Section_Values(Weld_Group_Work& w) {
    FILE* f = w.f;
    if (!f) return;
    const Weld_Group& r = *w.rec;
    const Profil&     p = r.profil;
    Space_Grow(w);
    Weld_Printf(f, "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n",
                Line_Prefix);
    const bool rounded_type =
        p.type != PROFIL_FLAT && p.type != PROFIL_ROUND && p.type != PROFIL_TUBE;
    bool rounded = false;
    if (r.all_round && p.rolled && rounded_type) {
        if (p.type == PROFIL_RHS)
            rounded = p.r_2o > 0.1 && p.r_o <= 0.001;
        else
            rounded = p.r_o > 0.1 || p.r_u > 0.1;
    }
    if (rounded)
        Weld_Printf(f,
                    "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht "
                    "berücksichtigt.\n",
                    Line_Prefix);
    Weld_Line line(f);
    line.Printf("%s" WP_SUM "A╬\\w╬r = %.2lf cm²,  ", Line_Prefix, w.sum_A * 0.01);
    if (r.shear_split == WELD_SPLIT_CONVENTIONAL) {
        if (w.A_wy > 0.001) line.Printf("A╬\\w,y╬r = %.2lf cm²,  ", w.A_wy * 0.01);
        if (w.A_wz > 0.001) line.Printf("A╬\\w,z╬r = %.2lf cm²,  ", w.A_wz * 0.01);
    }
    line.Printf(WP_SUM "l╬\\w╬r = %.1lf cm\n", w.sum_l * 0.1);
    line.Text(Line_Prefix);
    if (std::fabs(w.I_y) > 0.001) line.Printf("I╬\\w,y╬r = %.2lf cm╬/4╬r,  ", w.I_y * 1e-4);
    if (std::fabs(w.I_z) > 0.001) line.Printf("I╬\\w,z╬r = %.2lf cm╬/4╬r,  ", w.I_z * 1e-4);
    if (std::fabs(w.I_yz) > 0.001) line.Printf("I╬\\w,yz╬r = %.2lf cm╬/4╬r,  ", w.I_yz * 1e-4);
    if (std::fabs(w.W_wt) > 0.001)
        line.Printf("W╬\\w,t╬r = %.2lf cm" WP_CUBE ",  ", w.W_wt * 0.001);
    auto offset = [](double v) { return std::fabs(v) <= 0.01 ? 0.0 : v; };
    if (!w.symmetric) {
        line.Printf(WP_DELTA "y╬\\w╬r = %.1lf mm", offset(w.y_w));
        line.Text(",  ");
    }
    line.Printf(WP_DELTA "z╬\\w╬r = %.1lf mm", offset(w.z_w));
    line.Text("\n");
    line.End();
    Shrink(w);
}

bool Weld_Group_Print_Distribution(Weld_Group_Work& w) {
    FILE* f = w.f;
    if (!f || !w.print_distribution) return false;
    Space_Grow(w);
    const double p = Tab_Base(0);
    const double tabs[6] = {p + 7, p + 21, p + 35, p + 49, p + 63, p + 77};
    Weld_Set_Tabs(2, tabs, 6);
    Weld_Printf(f, "%s╬HSchnittgrößenverteilung:\n", Line_Prefix);
    if (!w.distributed) return true;
    Weld_Line line(f);
    for (int k = 0; k < w.order_count; ++k) {
        const int              i = w.order[k];
        const Weld_Group_Line& L = w.line[i];
        if (!Active(L)) continue;
        const Weld_Group_Line_Forces& q = w.force[i];
        const double N = q.F * 0.001, My = q.M_y * 1e-6, Mz = q.M_z * 1e-6, Vy = q.V_y * 0.001,
                     Vz = q.V_z * 0.001;
        const bool mirrored = Mirrored(w, L);
        auto       big = [](double v) { return std::fabs(v) > 0.001; };
        if (!mirrored && !big(N) && !big(My) && !big(Mz) && !big(Vy) && !big(Vz)) continue;
        line.Text(Line_Prefix).Text(w.label).Text(" ").Number(L.shown).Text(": ");
        if (mirrored) {
            line.Text("╬tsiehe ").Text(w.label).Text(" ").Number(L.position - 1);
        } else {
            if (big(N)) line.Text("╬tN╬\\w╬r = ").Fixed(N, 2).Text(" kN ");
            if (big(My)) line.Text("╬tM╬\\y,w╬r = ").Fixed(My, 2).Text(" kNm ");
            if (big(Mz)) line.Text("╬tM╬\\z,w╬r = ").Fixed(Mz, 2).Text(" kNm ");
            if (big(Vy)) line.Text("╬tV╬\\y,w╬r = ").Fixed(Vy, 2).Text(" kN ");
            if (big(Vz)) line.Text("╬tV╬\\z,w╬r = ").Fixed(Vz, 2).Text(" kN ");
        }
        line.Text("\n");
    }
    return true;
}

void Weld_Group_Print_Conventional(Weld_Group_Work& w) {
    FILE* f = w.f;
    if (!f || !w.print_distribution) return;
    const bool vy = std::fabs(w.Vy) > 0.001, vz = std::fabs(w.Vz) > 0.001;
    if (!vy && !vz) return;
    Weld_Line line(f);
    line.Printf("%saus konventioneller Querkraftaufteilung:", Line_Prefix);
    if (vy) line.Printf("  V╬\\y,w╬r = %.2lf kN", w.Vy);
    if (vz) line.Printf("  V╬\\z,w╬r = %.2lf kN", w.Vz);
    line.Text("\n");
}

void Weld_Group_End_Distribution(Weld_Group_Work& w, bool printed) {
    if (printed) Shrink(w);
}

void Weld_Group_Print_End_Points(Weld_Group_Work& w) {
    FILE* f = w.f;
    if (!f || w.level < 2 || !w.print_limits || !w.print_distribution || w.round) return;
    const double p = Tab_Base(0.3);
    const double tabs[3] = {p + 7, p + 13, p + 27};
    Weld_Set_Tabs(2, tabs, 3);
    Weld_Add_Space(0.3);
    Weld_Printf(f, "%s╬HEndpunkte der %s", Line_Prefix, w.line_mode ? "Linien" : "Nähte");
    Weld_Print_Text(f, ":\n");
    Weld_Shift_Indent(0.3);
    Weld_Line line(f);
    for (int n = 0; n < w.order_count; ++n) {
        const Weld_Group_Line& L = w.line[w.order[n]];
        if (!Active(L) || Mirrored(w, L)) continue;
        // The half model lists only the first point of the welds on the axis.
        const bool first_only =
            w.symmetric && !L.half &&
            (L.position == 1 || L.position == 2 || L.position == 8 || L.position == 6);
        bool first = true;
        for (int k = 0; k < kWeld_Line_Points; ++k) {
            const Weld_Group_Point& pt = L.points[k];
            if (!Weld_Point_Used(pt)) continue;
            if (first) line.Printf("%s%s %d, ", Line_Prefix, w.label, L.shown);
            line.Printf("╬tPkt. %d: ", k);
            line.Printf("╬ty' = %.1lf mm ╬tz' = %.1lf mm\n", pt.y, pt.z_p);
            first = false;
            if (first_only) break;
        }
    }
    line.End();
    Weld_Shift_Indent(-0.3);
}

void Weld_Group_Print_Stresses(Weld_Group_Work& w) {
    FILE* f = w.f;
    if (!f) return;
    const bool torsion = std::fabs(w.tau_T) > 0.001;
    if (w.level >= 2) {
        const double p = Tab_Base(0.3);
        const double q = p + (w.round ? 24 : 13);
        const double tabs[5] = {p + 7, q, q + 17, q + 34, q + 51};
        Weld_Set_Tabs(2, tabs, 5);
        Weld_Add_Space(0.3);
        if (w.type == PROFIL_TUBE)
            Weld_Printf(f, "%s╬HMaximale Spannungen im Linienquerschnitt:\n", Line_Prefix);
        else
            Weld_Printf(f, "%s╬HSpannungen in den Endpunkten der %s:\n", Line_Prefix,
                        w.line_mode ? "Linien" : "Nähte");
        Weld_Shift_Indent(0.3);
        if (w.round) {
            if (std::fabs(w.M_wy - w.My) > 0.001)
                Weld_Printf(f, "%sM╬\\w,y╬r = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r = %.2lf kNm\n",
                            Line_Prefix, WELD_DOT, w.M_wy);
            if (std::fabs(w.M_wz - w.Mz) > 0.001)
                Weld_Printf(f, "%sM╬\\w,z╬r = M╬\\z,Ed╬r - N╬\\Ed╬r%sy╬\\w╬r = %.2lf kNm\n",
                            Line_Prefix, WELD_DOT, w.M_wz);
        }
        const bool col_sigma = Any_Sigma(w), col_y = Any_Tau(w, true, torsion),
                   col_z = Any_Tau(w, false, torsion);
        Weld_Line line(f);
        for (int n = 0; n < w.order_count; ++n) {
            const int              i = w.order[n];
            const Weld_Group_Line& L = w.line[i];
            if (!Active(L) || Mirrored(w, L)) continue;
            bool first = true;
            for (int k = 0; k < kWeld_Line_Points; ++k) {
                const Weld_Group_Point_Stress& s = w.stress[i][k];
                if (!Weld_Point_Used(L.points[k]) || !Weld_Group_Point_Loaded(s)) continue;
                Point_Lead(line, L, k, first, w.label);
                first = false;
                if (std::fabs(s.sigma) > 0.001)
                    line.Printf("╬t" WP_SIGMA "╬\\w,x╬r = %.2lf N/mm² ", s.sigma);
                else if (col_sigma)
                    line.Text("╬t ");
                if (L.circle) {
                    line.Printf("╬t" WP_TAU "╬\\w,%st╬r = %.2lf N/mm² ", torsion ? "V" : "",
                                s.tau_t_V);
                    if (torsion)
                        line.Printf("╬t" WP_TAU "╬\\w,T╬r = %.2lf N/mm² ╬t" WP_IMPLIES "  " WP_TAU
                                    "╬\\w,t+T╬r = %.2lf N/mm²",
                                    s.tau_T, s.tau_t);
                } else {
                    const double ty = torsion ? s.tau_y_V : s.tau_y;
                    const double tz = torsion ? s.tau_z_V : s.tau_z;
                    if (std::fabs(ty) > 0.001)
                        line.Printf("╬t" WP_TAU "╬\\w,%sy╬r = %.2lf N/mm² ", torsion ? "V" : "",
                                    ty);
                    else if (col_y)
                        line.Text("╬t ");
                    if (std::fabs(tz) > 0.001)
                        line.Printf("╬t" WP_TAU "╬\\w,%sz╬r = %.2lf N/mm² ", torsion ? "V" : "",
                                    tz);
                    else if (col_z)
                        line.Text("╬t ");
                    if (torsion) line.Printf("╬t" WP_TAU "╬\\w,T╬r = %.2lf N/mm²", s.tau_T);
                }
                if (s.contact) line.Text("  (Druckkontakt)");
                line.Text("\n");
            }
        }
    }
    if (!w.print_limits || w.level < 1) {
        if (w.level >= 2) Weld_Shift_Indent(-0.3);
        return;
    }
    Weld_Line line(f);
    if (w.level == 1) {
        line.Printf("%s╬HExtremale Spannungen:\n", Line_Prefix);
        line.Text(Line_Prefix);
    } else {
        Weld_Shift_Indent(-0.3);
        line.Printf("%sExtremale Spannungen  ", Line_Prefix);
    }
    line.Printf(WP_SIGMA "╬\\w,x,max╬r = %.1lf N/mm²  " WP_SIGMA "╬\\w,x,min╬r = %.1lf N/mm²",
                w.sigma_max, w.sigma_min);
    if (w.round) {
        line.Printf("  " WP_TAU "╬\\w,t,max╬r = %.1lf N/mm²", w.tau_t_ext);
    } else {
        if (std::fabs(w.Vy) > 0.001 || torsion)
            line.Printf("  " WP_TAU "╬\\w,y,max╬r = %.1lf N/mm²", w.tau_y_ext);
        if (std::fabs(w.Vz) > 0.001 || torsion)
            line.Printf("  " WP_TAU "╬\\w,z,max╬r = %.1lf N/mm²", w.tau_z_ext);
    }
    line.Text("\n");
}

void Weld_Group_Print_Checks_Heading(Weld_Group_Work& w) {
    FILE* f = w.f;
    if (!f) return;
    const Weld_Group& r = *w.rec;
    Space_Grow(w);
    if (w.round)
        Weld_Printf(f, "%s╬HNachweis des Linienquerschnitts:\n", Line_Prefix);
    else
        Weld_Printf(f, "%s╬HNachweise in den Endpunkten der Nähte:\n", Line_Prefix);
    if (r.kind == WELD_BUTT && !r.full_penetration)
        Weld_Printf(f,
                    "%s╬SEine nicht durchgeschweißte Stumpfnaht wird wie eine Kehlnaht "
                    "nachgewiesen.\n",
                    Line_Prefix);
    if (r.contact_share > 0.001)
        Weld_Printf(f, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n", Line_Prefix,
                    r.contact_share * 100);
    if (w.level == 1 && std::fabs(w.tau_T) > 0.001)
        Weld_Printf(f, "%saus Torsion:  " WP_TAU "╬\\w,T╬r = %.2lf N/mm²\n", Line_Prefix,
                    std::fabs(w.tau_T));
}

void Weld_Group_Print_Point_Detail(Weld_Group_Work& w, int slot, int k, double alpha,
                                   double sigma_perp, double tau_perp, double tau_par,
                                   double sigma_w_Ed) {
    FILE* f = w.f;
    if (!f || w.level < 2 || w.symmetric) return;
    const Weld_Group&              r = *w.rec;
    const Weld_Group_Line&         L = w.line[slot];
    const Weld_Group_Point_Stress& s = w.stress[slot][k];
    if (L.circle)
        Weld_Printf(f, "%s╬HNachweis für Pkt. %d:\n", Line_Prefix, k);
    else
        Weld_Printf(f, "%s╬HNachweis für Naht %d, Pkt. %d:\n", Line_Prefix, L.shown, k);
    Weld_Shift_Indent(0.3);
    // tau_w: the shear across the weld; tau_par: along it.
    const char*  across = L.circle ? "r" : (L.horizontal ? "z" : "y");
    const char*  along = L.circle ? "t" : (L.horizontal ? "y" : "z");
    const double tau_w = L.circle ? 0.0 : (L.horizontal ? s.tau_z : s.tau_y);
    Weld_Printf(f, "%sSpannungen auf der wirksamen Nahtfläche (" WP_ALPHA " = %.0lf°", Line_Prefix,
                alpha * 180.0 / kPi);
    if (std::fabs(s.sigma) > 0) Weld_Print_Text(f, ",  " WP_SIGMA "╬\\w╬r = " WP_SIGMA "╬\\w,x╬r");
    if (std::fabs(tau_w) > 0) Weld_Printf(f, ",  " WP_TAU "╬\\w╬r = " WP_TAU "╬\\w,%s╬r", across);
    Weld_Print_Text(f, "):\n");
    if (r.method) {
        // tau_w along the face's outward normal presses on the throat.
        const bool along_normal = Weld_Group_Shear_Sense(L, s.sigma, tau_w) > 0;
        if (std::fabs(sigma_perp) > 0.001) {
            Weld_Printf(f, "%s" WP_SIGMA "╬\\%s╬r = " WP_SIGMA "╬\\w╬r%scos(" WP_ALPHA ")",
                        Line_Prefix, WELD_S, WELD_DOT);
            if (std::fabs(tau_w) > 0)
                Weld_Printf(f, " %s " WP_TAU "╬\\w╬r%ssin(" WP_ALPHA ")", along_normal ? "-" : "+",
                            WELD_DOT);
            Weld_Printf(f, " = %.1lf N/mm²\n", sigma_perp);
        }
        if (std::fabs(tau_perp) > 0.001) {
            Weld_Printf(f, "%s" WP_TAU "╬\\%s╬r = " WP_SIGMA "╬\\w╬r%ssin(" WP_ALPHA ")",
                        Line_Prefix, WELD_S, WELD_DOT);
            if (std::fabs(tau_w) > 0)
                Weld_Printf(f, " %s " WP_TAU "╬\\w╬r%scos(" WP_ALPHA ")", along_normal ? "+" : "-",
                            WELD_DOT);
            Weld_Printf(f, " = %.1lf N/mm²\n", tau_perp);
        }
        if (std::fabs(tau_par) > 0.001)
            Weld_Printf(f, "%s" WP_TAU "╬\\%s╬r = " WP_TAU "╬\\w,%s╬r = %.1lf N/mm²\n", Line_Prefix,
                        WELD_PAR, along, tau_par);
    } else {
        const bool shear_y = std::fabs(L.circle ? 0.0 : s.tau_y) > 0;
        const bool shear_z = std::fabs(L.circle ? s.tau_t : s.tau_z) > 0;
        if (shear_y || shear_z) {
            // A penetrated butt weld takes the joined part's combined stress.
            const bool part = Weld_Group_Penetrated(r, L);
            Weld_Printf(f, "%s" WP_SIGMA "╬\\w,Ed╬r = (" WP_SIGMA "╬\\w,x╬r²", Line_Prefix);
            if (part) Weld_Printf(f, " + 3%s(", WELD_DOT);
            if (shear_y) Weld_Printf(f, "%s" WP_TAU "╬\\w,y╬r²", part ? "" : " + ");
            if (shear_z)
                Weld_Printf(f, "%s" WP_TAU "╬\\w,%s╬r²", part && !shear_y ? "" : " + ",
                            L.circle ? "t" : "z");
            if (part) Weld_Print_Text(f, ")");
            Weld_Print_Text(f, ")╬/1/2╬r");
        } else {
            Weld_Printf(f, "%s" WP_SIGMA "╬\\w,Ed╬r = " WP_SIGMA "╬\\w,x╬r", Line_Prefix);
        }
        Weld_Printf(f, " = %.1lf N/mm²\n", sigma_w_Ed);
    }
}

void Weld_Group_Print_Point_Row(Weld_Group_Work& w, int slot, int k, bool first, double U,
                                bool failed) {
    FILE* f = w.f;
    if (!f || w.symmetric) return;
    if (w.level >= 2) {
        Weld_Shift_Indent(-0.3); // the point's detail indent
        return;
    }
    const Weld_Group_Line&         L = w.line[slot];
    const Weld_Group_Point_Stress& s = w.stress[slot][k];
    Weld_Line                      line(f);
    Point_Lead(line, L, k, first, "Naht");
    if (std::fabs(s.sigma) > 0.001)
        line.Text("╬t" WP_SIGMA "╬\\w,x╬r = ").Fixed(s.sigma, 2).Text(" N/mm² ");
    else
        line.Text("╬t ");
    if (L.circle) {
        line.Text("╬t" WP_TAU "╬\\w,t╬r = ").Fixed(s.tau_t, 2).Text(" N/mm² ");
    } else {
        line.Text("╬t" WP_TAU "╬\\w,y╬r = ").Fixed(s.tau_y, 2).Text(" N/mm² ");
        line.Text("╬t" WP_TAU "╬\\w,z╬r = ").Fixed(s.tau_z, 2).Text(" N/mm² ");
    }
    if (failed) {
        line.Text("╬t").Text(Markup_Red()).Text("nicht ok !!").Text(Markup_Colour_End());
    } else {
        line.Text("╬t" WP_IMPLIES "  U╬\\w╬r = ").Text(Ratio_Text(U, 3).c_str()).Text("  ");
        line.Text(Ratio_Sign(U)).Text("  1");
        line.Text("  ").Text(Ratio_Exceeded(U) ? Markup_Not_OK() : Markup_OK());
    }
    line.Text("\n");
}

void Weld_Group_End_Checks(Weld_Group_Work& w) {
    if (w.f) Shrink(w);
}

void Weld_Group_Print_Result(Weld_Group_Work& w) {
    FILE*             f = w.f;
    const Weld_Group& r = *w.rec;
    if (!f || !(r.U_max > 0.001) || w.gov_slot < 0) return;
    const Weld_Group_Line& L = w.line[w.gov_slot];
    if (w.level == 1) {
        Weld_Printf(f, "%s╬HErgebnis:\n", Line_Prefix);
    } else {
        Weld_Add_Space(0.3);
        Weld_Printf(f, "%s╬HErgebnis:\n", Line_Prefix);
        Weld_Shift_Indent(0.3);
    }
    // The lines go as one text: nothing changes the paragraph between them.
    Weld_Line line(f);
    if (L.circle) {
        line.Printf("%sPkt. %d: ", Line_Prefix, w.gov_point);
    } else {
        line.Printf("%sNaht %d, ", Line_Prefix, L.shown);
        if (w.level == 1) line.Text("╬t");
        line.Printf("Pkt. %d: ", w.gov_point);
    }
    line.Printf("╬t" WP_SIGMA "╬\\w,x╬r = %.2lf N/mm²", r.sigma_w_x);
    if (L.circle) {
        line.Printf("╬t" WP_TAU "╬\\w,t╬r = %.2lf N/mm² ", r.tau_w_z);
    } else {
        if (std::fabs(r.tau_w_y) > 0.001)
            line.Printf("╬t" WP_TAU "╬\\w,y╬r = %.2lf N/mm²", r.tau_w_y);
        if (std::fabs(r.tau_w_z) > 0.001)
            line.Printf("╬t" WP_TAU "╬\\w,z╬r = %.2lf N/mm²", r.tau_w_z);
    }
    line.Text("\n");
    line.Text(Line_Prefix);
    line.Text("Max:  ");
    line.Text("╬t");
    const bool cond_2 = r.sigma_2_Ed > 0.001 && r.f_2_d > 0.001;
    // The values of each relation with the digits it needs to read true.
    if (r.f_1_d > 0.001) {
        const Relation_Texts t = Relation_Of(r.sigma_1_Ed, r.f_1_d, 2);
        line.Printf(WP_SIGMA "╬\\1,w,Ed╬r = %s N/mm²  %s  f╬\\1w,d╬r = %s N/mm²", t.a.c_str(),
                    t.sign, t.b.c_str());
        if (cond_2) {
            line.Printf(",\n%s", Line_Prefix);
            line.Text(" ╬t");
        }
    }
    if (cond_2) {
        const Relation_Texts t = Relation_Of(r.sigma_2_Ed, r.f_2_d, 2);
        line.Printf(WP_SIGMA "╬\\2,w,Ed╬r = %s N/mm²  %s  f╬\\2w,d╬r = %s N/mm²", t.a.c_str(),
                    t.sign, t.b.c_str());
    }
    if (!(r.f_1_d > 0.001) && !cond_2 && r.F_w_Rd > 0.001) {
        const Relation_Texts t = Relation_Of(r.F_w_Ed * 0.001, r.F_w_Rd * 0.001, 2);
        line.Printf("F╬\\w,Ed╬r = %s kN/m  %s  F╬\\w,Rd╬r = %s kN/m", t.a.c_str(), t.sign,
                    t.b.c_str());
    }
    line.Text("  " WP_IMPLIES "  ");
    line.Printf("U╬\\w╬r = %s  %s  1", Ratio_Text(r.U_max, 3).c_str(), Ratio_Sign(r.U_max));
    line.Printf("  %s\n", Ratio_Exceeded(r.U_max) ? Markup_Not_OK() : Markup_OK());
    line.End();
    if (w.level >= 2) {
        Weld_Shift_Indent(-0.3);
        Weld_Add_Space(0.3);
    }
}
