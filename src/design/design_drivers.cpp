#include "design/design_drivers.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/numeric.h"
#include "base/text_utils.h"
#include "base/tools.h"
#include "design/design_run.h"
#include "design/section_check_adapters.h"
#include "host/layout/zoz_layout.h"
#include "model/design_settings.h"
#include "printout/fixed_numbers.h"
#include "printout/headings.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/printout_frame.h"
#include "printout/ratio_text.h"
#include "profiles/profile_import.h"
#include "profiles/section_forces.h"
#include "sectioncheck/method_conditions.h"
#include "thinwall/computing_section.h"
#include "weld/all_round_throats.h"
#include "weld/weld_group_design.h"
#include "weld/weld_point_check.h"

namespace {

Section_Check_Services g_section = Program_Section_Checks();

const char* const P = Line_Prefix;

// Takes the section and c/t utilisation into the row, unrounded: 1 when
// either is not computable, else 0.
int Take_Section_Result(Weld_Lk_Result* row, double U_section, double U_ct) {
    row->U_section = U_section;
    row->U_ct = U_ct;
    return row->U_section < -0.001 || row->U_ct < -0.001 ? 1 : 0;
}

// The section checks clear forces below 10 N and moments below 100 Nmm: a
// combination with nothing above them has no forces for the section check.
bool Has_Section_Forces(const double forces[6]) {
    const double limit[6] = {10, 100, 100, 10, 10, 100}; // N, My, Mz, Vy, Vz, Mx
    for (int k = 0; k < 6; ++k)
        if (!(std::fabs(forces[k]) < limit[k])) return true;
    return false;
}

// Heading of a driver's part of the load-combination chapter.
void Driver_Heading(FILE* p, int level, const char* title) {
    ZOZ_Para_Set_Single_Tab(2, 8.0);
    ZOZ_Para_End(p);
    ZOZ_reserveSpaceCM(p, 3.0f);
    ZOZ_Heading_Printf(p, Chapter_Level, "%s", title);
    if (level > 0) ZOZ_Para_Add_Space(0.3);
}

bool Butt_Through(const Weld_Component* w) {
    return w->weld_type == WELD_TYPE_BUTT && w->full_penetration;
}

bool Filler_Applies(const Weld_Component* w) {
    return w->design_code == 0 && Code_Edition_Flag && w->filler_on;
}

// ---- Weld slots of the profile types (0-based slots) ----

struct Slot_List {
    int n;
    int slot[12];
};

Slot_List Handed_Slots(int type) {
    switch (type) {
    case PROFIL_FLAT:
    case PROFIL_RHS: return {4, {0, 1, 2, 3}};
    case PROFIL_ROUND:
    case PROFIL_TUBE: return {1, {0}};
    case PROFIL_ANGLE: return {6, {0, 1, 2, 6, 8, 9}};
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: return {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z: return {8, {0, 1, 2, 3, 4, 6, 8, 9}};
    case PROFIL_T:
    case PROFIL_HALF_I: return {8, {0, 1, 2, 5, 6, 8, 9, 10}};
    default: return {0, {}};
    }
}

// ---- Imported sections ----

int Imported_Weld_Check(Weld_Component* w, Weld_Lk_Result* row, FILE* p, int level) {
    if (p) Driver_Heading(p, level, "Nachweis der Schweißnähte");
    // Without a throat there is no weld to check: no result, not a pass.
    if (w->a_w1 < 0.01) {
        row->U_weld = -1;
        return 1;
    }
    if (std::fabs(row->N) <= 0.01 && std::fabs(row->Vy) <= 0.01 && std::fabs(row->Vz) <= 0.01 &&
        std::fabs(row->My) <= 0.0001 && std::fabs(row->Mz) <= 0.0001 &&
        std::fabs(row->Mx) <= 0.0001)
        return 0;

    const bool through = Butt_Through(w);
    bool       failed = false;
    double     t_max = 0; // cm
    bool       have_stresses = Build_Profil_DWQB_Model(&w->profil, 1, 0) != nullptr;
    if (have_stresses && !through && Set_DWQB_Line_Thickness(w->a_w1 * 0.2, w->weld_adapt, &t_max))
        failed = true;
    // N, V in kN, moments in kNcm.
    if (have_stresses &&
        Calc_Section_Point_Stresses(row->N * 0.001, row->Vy * 0.001, row->Vz * 0.001,
                                    row->Mx * 0.0001, row->My * 0.0001, row->Mz * 0.0001, 0, 0))
        have_stresses = false;

    Weld_Group g;
    Init_Weld_Group(&g);
    g.gamma_M2 = w->partial_factors.gamma_M2;
    g.gamma_M0 = w->partial_factors.gamma_M0;
    Plate_Init_From(&w->plate, &g.plate);
    g.theta = 90;
    g.kind = w->weld_type == WELD_TYPE_BUTT ? (w->full_penetration ? 2 : 0) : w->weld_type;
    g.no_throat_check = w->no_throat_check;
    if (Code_Edition_Flag && w->filler_on) g.f_u_FM = w->f_u_FM;

    const Section_Stress_Data* sd = Section_Stress_Own();
    const Computing_Section*   cs = Get_Computing_Section();
    const int                  n = have_stresses ? sd->n_points : 0;
    double                     y_max = -1e100;
    for (int i = 0; i < n; ++i) y_max = std::fmax(y_max, sd->point[i].y * 10);

    if (p && level >= 2 && have_stresses) {
        ZOZ_Para_End(p);
        ZOZ_reserveSpaceCM(p, 3.0f);
        ZOZ_setYPositionCM(p, 1, 0.3f);
        ZOZ_Para_Printf(p, "%sAusnutzung je Berechnungspunkt", P);
        if (w->contact_share > 0.01 || w->weld_adapt) {
            ZOZ_Para_Printf(p, "\n%s╬S", P);
            if (w->contact_share > 0.01)
                ZOZ_Para_Printf(p, "%.0lf%% Abtrag der Spannungen über Druckkontakt",
                                w->contact_share * 100);
            if (!through && w->weld_adapt) {
                if (w->contact_share > 0.01) ZOZ_Para_Printf(p, ",  ");
                ZOZ_Para_Printf(p,
                                "Nahtdicke proportional zur Blechdicke (max a = %.1lf mm / max "
                                "t╬\\2╬r╬S = %.1lf mm)",
                                w->a_w1, t_max * 10);
            }
        }
        ZOZ_Para_Printf(p, "\n");
        ZOZ_Para_End(p);
        ZOZ_setFlags(p, kZOZ_Flags_Tables_Break);
        Fprintf_If_File(p, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5");
        Fprintf_If_File(p, " 0 0 0 0 0 0 0 %d", 2);
        Fprintf_If_File(p, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 21.0, 37.0, 53.0);
        Fprintf_If_File(
            p, " Pkt      y╬\\p╬r      z╬\\p╬r     ╠╬\\x╬r      Í       ╠╬\\w╬r       t╬\\2╬r ");
        Fprintf_If_File(p, "    U╬\\w╬r  \n");
        Fprintf_If_File(p, "          mm      mm    N/mm²   N/mm²   N/mm²     mm ");
        Fprintf_If_File(p, "    -   \n");
    }

    double U_weld = 0, sigma_gov = 0, t_gov = 0, a_gov = 0;
    int    governing = -1;
    for (int i = 0; i < n; ++i) {
        double       sigma = sd->stress.value[kStress_Sigma][i] * 10;
        const double tau = sd->stress.value[kStress_Tau][i] * 10;
        const double t = cs->check.point[i].t * 10;
        if (sigma < 0) sigma *= 1 - w->contact_share;
        const double sigma_w = std::sqrt(sigma * sigma + 3 * tau * tau);
        const double a = through ? t : t / 2;
        double       U = 0;
        const bool   checked = sigma_w > 0.001 && t > 0.001;
        if (checked) {
            g.U_max = 0;
            if (Check_Weld_At_Point(&g, a, t, sigma_w, &w->profil.grade, nullptr, 0)) {
                U = -1;
                failed = true;
            } else {
                U = g.U_max;
            }
            if (Weld_Point_Governs(U, sigma_w, &U_weld, &sigma_gov)) {
                governing = i;
                t_gov = t;
                a_gov = a;
            }
        }
        if (p && level >= 2) {
            Fprintf_Printed(p, " %-4d%8.1lf%8.1lf%8.1lf%8.1lf%8.1lf", i + 1,
                            sd->point[i].y * 10 - y_max, sd->point[i].z * 10, sigma, tau, sigma_w);
            Fprintf_Printed(p, "%8.1lf", t);
            if (t > 0.001) Print_Number_Cell(p, -1, checked ? U : 0);
            Fprintf_If_File(p, "\n");
        }
    }
    if (p && level >= 2 && have_stresses) {
        Fprintf_If_File(p, "#END_OF_TEXT\n");
        ZOZ_setYPositionCM(p, 1, -0.5f);
        ZOZ_setFlags(p, kZOZ_Flags_Default);
        ZOZ_Para_Set_Style(3);
        ZOZ_Para_Printf(p, "%s", P);
        const char* items[] = {"Pkt: Berechnungspunkt",
                               "y╬\\p╬r,z╬\\p╬r: Punktkoordinaten",
                               "╠╬\\x╬r,Í: Querschnittsspannungen",
                               "╠╬\\w╬r: Schweißnahtspannung",
                               through ? "t╬\\2╬r: Blechdicke"
                                       : "t╬\\2╬r: Blechdicke = doppelte Nahtdicke",
                               "U╬\\w╬r: Schweißnahtausnutzung"};
        for (int k = 0; k < 6; ++k) Print_List_Item(p, k, 4, items[k]);
        ZOZ_Para_Printf(p, "\n");
        ZOZ_Para_Set_Style(4);
        ZOZ_Para_Add_Space(0.3);
        ZOZ_Para_Printf(p, "%s%sMaximale Ausnutzung╬r", P, "╬H");
        ZOZ_Para_Printf(p, " [Pkt. %d]", governing + 1);
    } else if (p && level == 1 && have_stresses) {
        ZOZ_Para_Printf(p, "%s%sMaximale Ausnutzung╬r", P, "");
    }
    if (p && level >= 1 && have_stresses && governing >= 0) {
        ZOZ_Para_Printf(p, "  für  ╠╬\\w,Ed╬r = %.1lf N/mm²", sigma_gov);
        ZOZ_Para_Printf(p, ",  t╬\\1╬r = %.1lf mm,  t╬\\2╬r = %.1lf mm", w->plate.t, t_gov);
        ZOZ_Para_Printf(p, ",  a = %.1lf mm", a_gov);
        ZOZ_Para_Printf(p, "\n");
    } else if (p && level >= 1 && have_stresses) {
        ZOZ_Para_Printf(p, "\n");
    }
    if (p && governing >= 0) {
        g.U_max = 0;
        const int i = governing;
        double    sigma = sd->stress.value[kStress_Sigma][i] * 10;
        if (sigma < 0) sigma *= 1 - w->contact_share;
        const double tau = sd->stress.value[kStress_Tau][i] * 10;
        Check_Weld_At_Point(&g, a_gov, t_gov, std::sqrt(sigma * sigma + 3 * tau * tau),
                            &w->profil.grade, p, level);
    }

    row->U_weld = U_weld;
    row->weld_not_verified = g.not_verified;
    if (!have_stresses) failed = true;
    if (!failed) return 0;
    if (row->U_weld > -0.1) {
        if (p)
            ZOZ_Para_Printf(p, "%sDie Spannungen können nicht berechnet werden %s\n", P,
                            Markup_Alarm());
        row->U_weld = -1;
    }
    return 1;
}

} // namespace

void Set_Section_Check_Services(const Section_Check_Services* services) {
    g_section = services ? *services : Section_Check_Services{};
}

const Section_Check_Services& Get_Section_Check_Services() {
    return g_section;
}

int Design_Lk_Section_Check(Weld_Component* w, Weld_Lk_Result* row, FILE* p, int level) {
    if (!w || !row) return 1;
    if (p) Driver_Heading(p, level, "Querschnittsnachweis");
    const double forces[6] = {row->N, row->My, row->Mz, row->Vy, row->Vz, row->Mx};
    if (!Has_Section_Forces(forces)) return 0;

    if (!g_section.check_section_plastic && !g_section.check_section) {
        if (p)
            ZOZ_Para_Printf(p,
                            "%sDer Querschnittsnachweis ist in dieser Programmversion noch nicht "
                            "verfügbar %s\n",
                            P, Markup_Alarm());
        row->U_section = -1;
        return 1;
    }

    const double gamma = w->design_code == 1 ? w->gamma_M : w->partial_factors.gamma_M0;
    const int    capped = level < 1 ? level : 1;
    int          m = w->section_method;
    if (m == 1 && w->profil.source != PROFIL_IMPORTED) {
        double    U_section = 0, U_ct = 0;
        const int rc = g_section.check_section_plastic
                           ? g_section.check_section_plastic(&w->profil, gamma, forces, &U_section,
                                                             &U_ct, p, capped)
                           : 2;
        if (rc == 0) return Take_Section_Result(row, U_section, U_ct);
        if (rc == 1) {
            row->U_section = -1;
            return 1;
        }
        if (p && level > 0) ZOZ_Para_Printf(p, "%sNachweis mit TSV:\n", P);
        m = 3;
    } else if (m == 1) {
        m = 3;
    }

    // kN and kNm.
    const double kn[6] = {row->N * 0.001,  row->My * 1e-6,  row->Mz * 1e-6,
                          row->Vy * 0.001, row->Vz * 0.001, row->Mx * 1e-6};
    for (;;) {
        double    out[7]{};
        const int flags =
            g_section.check_section
                ? g_section.check_section(&w->profil, gamma, m, kn, out, p, m == 0 ? level : capped)
                : 0;
        if (!(flags & kSection_Flag_Result)) {
            if (p)
                ZOZ_Para_Printf(
                    p,
                    (flags & kSection_Flag_Grade_Refused)
                        ? "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"
                        : "%sDer Nachweis kann nicht geführt werden %s\n",
                    P, Markup_Alarm());
            row->U_section = -1;
            return Trimmed_Copy(w->profil.name).size() == 14 ? 2 : 1;
        }
        if (flags & kSection_Flag_Not_Computable) {
            row->U_section = -1;
            return 1;
        }
        if (m == 0 || (flags & kSection_Flag_Plastic_Stands)) {
            const int rc = Take_Section_Result(row, out[1], out[2]);
            if (!Web_Holds_Shear_Buckling(w->profil, row->Vy, row->Vz, p, level)) {
                row->U_section = -1;
                return 1;
            }
            return rc;
        }
        if (p) {
            ZOZ_Para_Printf(p, "%sDer Querschnitt ist plastisch nicht nachweisbar %s\n", P,
                            Markup_Alarm());
            if (level > 1) ZOZ_Para_Add_Space(0.3);
        }
        m = 0;
    }
}

void Design_Weld_Group_Setup(Weld_Component* w, const Weld_Lk_Result* row, Weld_Group* g) {
    if (!g) return;
    Init_Weld_Group(g);
    if (!w || !row) return;
    if (w->all_round)
        w->weld_count = Get_Weld_Positions_Source()(&w->profil, w->weld_length, w->weld_number);
    g->gamma_M2 = w->partial_factors.gamma_M2;
    g->gamma_M0 = w->partial_factors.gamma_M0;
    g->kind = w->weld_type;
    g->full_penetration = w->weld_type != WELD_TYPE_FILLET ? w->full_penetration : 0;
    g->no_length_check = w->no_length_check;
    g->method = w->weld_method;
    g->no_throat_check = w->no_throat_check;
    // The two mode fields: welds with checks, and no half model of symmetric sections.
    g->mode = 1;
    g->no_symmetry = 1;
    g->profil = w->profil;
    Plate_Init_From(&w->plate, &g->plate);
    g->neglect_short = w->weld_adapt;
    g->all_round = w->all_round;
    g->crater_deduction = w->fillet_full ? 0 : 1;
    g->shear_split = w->shear_split;
    g->contact_share = w->contact_share;
    if (Filler_Applies(w)) g->f_u_FM = w->f_u_FM;
    g->N = row->N;
    g->My = row->My;
    g->Mz = row->Mz;
    g->Vy = row->Vy;
    g->Vz = row->Vz;
    g->Mx = row->Mx;

    const int       type = w->profil.type;
    const Slot_List slots = Handed_Slots(type);
    const bool      through = Butt_Through(w);
    for (int k = 0; k < slots.n; ++k) {
        const int s = slots.slot[k];
        g->number[s] = w->weld_number[s];
        g->a[s] = w->weld_throat[s];
        g->l[s] = w->weld_length[s];
        if (w->all_round && !through) {
            // The whole face at the all-round throat of its place.
            g->l[s] = 0;
            g->a[s] = g->number[s] ? All_Round_Throat(w, type, s) : 0;
        } else if (g->number[s] == 0 || g->l[s] < 0.01) {
            g->a[s] = 0;
        }
    }
    if (w->shear_split == WELD_SPLIT_NM) {
        if (Is_I_Family(type)) {
            Weld_Group_Split_Slot(g, kWeld_Slot_Top_Outer, kWeld_Slot_Top_Half);
            Weld_Group_Split_Slot(g, kWeld_Slot_Bottom_Outer, kWeld_Slot_Bottom_Half);
        } else if (type == PROFIL_T || type == PROFIL_HALF_I) {
            Weld_Group_Split_Slot(g, kWeld_Slot_Top_Outer, kWeld_Slot_Top_Half);
        }
    }
}

int Design_Lk_Weld_Check(Weld_Component* w, Weld_Lk_Result* row, FILE* p, int level, int sketches,
                         int intermediate, Weld_Group_Section_Store* sections) {
    if (!w || !row) return 1;
    if (w->profil.source == PROFIL_IMPORTED) return Imported_Weld_Check(w, row, p, level);
    if (p) Driver_Heading(p, level, "Nachweis der Schweißnähte");
    Weld_Group g;
    Design_Weld_Group_Setup(w, row, &g);
    const int rc = Weld_Group_Design(&g, p, level, w->print_control.additional_info, sketches,
                                     intermediate, sections);
    row->U_weld = g.U_max;
    row->weld_not_verified = g.not_verified;
    return rc;
}

bool Weld_Point_Governs(double U, double sigma_w, double* U_weld, double* sigma_gov) {
    if (!U_weld || !sigma_gov || *U_weld <= -0.1) return false;
    if (U < -0.1) {
        *U_weld = U;
        *sigma_gov = sigma_w;
        return true;
    }
    if (U <= *U_weld - 0.001) return false;
    if (std::fabs(U - *U_weld) <= 0.001 && U > 0.001) {
        // About equal: the point with the larger weld stress governs.
        if (sigma_w <= *sigma_gov + 0.001) return false;
        *sigma_gov = sigma_w;
        return true;
    }
    *U_weld = U;
    *sigma_gov = sigma_w;
    return true;
}

namespace {

struct Summary_Column {
    double Weld_Load_Case::*value;
    bool                    moment;
    const char*             title;
};
// In the order of the table: N, My, Vz, Mz, Vy, Mx.
const Summary_Column kSummaryForces[6] = {{&Weld_Load_Case::N, false, "      N╬\\Ed╬r "},
                                          {&Weld_Load_Case::My, true, "     M╬\\y,Ed╬r"},
                                          {&Weld_Load_Case::Vz, false, "     V╬\\z,Ed╬r"},
                                          {&Weld_Load_Case::Mz, true, "     M╬\\z,Ed╬r"},
                                          {&Weld_Load_Case::Vy, false, "     V╬\\y,Ed╬r"},
                                          {&Weld_Load_Case::Mx, true, "     M╬\\x,Ed╬r"}};
const char* const    kSummaryForceLegend[6] = {"N╬\\Ed╬r",   "M╬\\y,Ed╬r", "V╬\\z,Ed╬r",
                                               "M╬\\z,Ed╬r", "V╬\\y,Ed╬r", "M╬\\x,Ed╬r"};

// One utilisation cell of U_section or U_weld.
void Summary_Utilisation(FILE* p, double u, double max_util) {
    if (u < -0.001) {
        // Not computable: never shown as "no value".
        Fprintf_If_File(p, "%s  Fehler%s", Markup_Red(), Markup_Colour_End());
        return;
    }
    if (u <= 0.001) {
        Fprintf_If_File(p, "   ---  ");
        return;
    }
    // The unrounded value decides, printed with the digits that show it.
    const bool  governing = Reals_Equal(u, max_util, 0.0001);
    const bool  over = Ratio_Exceeded(u);
    const char* colour = over ? Markup_Red() : governing ? Markup_Blue() : nullptr;
    if (colour) Fprintf_If_File(p, "%s", colour);
    Fprintf_If_File(p, "%7s", Ratio_Text(u, 3).c_str());
    Fprintf_If_File(p, "%s", governing ? "╬H*╬r" : !over ? " " : "╬H!╬r");
    if (colour) Fprintf_If_File(p, "%s", Markup_Colour_End());
}

} // namespace

void Print_Design_Summary_Table(const Weld_Component* w, FILE* p) {
    if (!w || !p) return;
    const int    u = w->force_units;
    const double force = Force_Unit_Factor(u), moment = Moment_Unit_Factor(u);
    const int    rows = w->results && w->load_cases
                            ? (w->lk_count < w->results_count ? w->lk_count : w->results_count)
                            : 0;
    bool         show_force[6] = {};
    bool         show_section = false, show_ct = false, show_weld = false;
    for (int i = 0; i < rows; ++i) {
        const Weld_Load_Case& lc = w->load_cases[i];
        for (int k = 0; k < 6; ++k) {
            const double f = kSummaryForces[k].moment ? moment : force;
            if (Value_Shown(lc.*kSummaryForces[k].value * f, 0.001)) show_force[k] = true;
        }
        const Weld_Lk_Result& r = w->results[i];
        // A not computable value is shown too.
        show_section = show_section || std::fabs(r.U_section) > 0.001;
        show_ct = show_ct || std::fabs(r.U_ct) > 0.001;
        show_weld = show_weld || std::fabs(r.U_weld) > 0.001;
    }
    int F = 0;
    for (bool s : show_force) F += s ? 1 : 0;
    const int S = (show_section ? 1 : 0) + (show_ct ? 1 : 0);
    const int W = show_weld ? 1 : 0;
    double    stop[4] = {4.5, 4.5, 4.4, 4.6};
    if (rows > 0) {
        stop[0] = 10.0 * F + 4.5;
        stop[1] = 10.0 * F + 4.5 + 8.0 * S;
        stop[2] = 10.0 * F + 8.0 * (S + W) + 4.4;
        stop[3] = 10.0 * F + 8.0 * (S + W) + 4.6;
    }

    ZOZ_Para_End(p);
    if (w->print_control.explanatory_sketches) {
        ZOZ_storeYPosition(p, 1);
        ZOZ_setMarginsCM(p, 1, 14.5f, 0.0f);
        Print_Picture_Block(p, show_force[5] ? "schweissnaht_0" : "schweissnaht_1", 3.5, 3.5);
        ZOZ_restoreYPosition(p, 1);
        ZOZ_setMarginsCM(p, 1, 0.0f, 0.0f);
    }
    ZOZ_setFlags(p, kZOZ_Flags_Tables_Break);
    Fprintf_If_File(p, "#SHOWTABLE\n0 1 0\n");
    Fprintf_If_File(p, " ╬H");
    if (F > 0) Fprintf_If_File(p, "Schnittgrößen");
    if (F > 0 && S + W > 0) Fprintf_If_File(p, " und ");
    if (S + W > 0) Fprintf_If_File(p, "Ausnutzungen");
    Fprintf_If_File(p, "\n");
    Fprintf_If_File(p, "1 1 -1 -1 6");
    if (w->lk_count > 20) Fprintf_If_File(p, " 0 0 0 0 0 0 0 %d", 2);
    Fprintf_If_File(p, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", stop[0], stop[1], stop[2], stop[3]);

    Fprintf_If_File(p, " Lk  ");
    for (int k = 0; k < 6; ++k)
        if (show_force[k]) Fprintf_If_File(p, "%s", kSummaryForces[k].title);
    if (show_section) Fprintf_If_File(p, "   U╬\\╠╬r   ");
    if (show_ct) Fprintf_If_File(p, "   U╬\\c/t╬r ");
    if (show_weld) Fprintf_If_File(p, "   U╬\\w╬r   ");
    Fprintf_If_File(p, "\n");
    Fprintf_If_File(p, " --  ");
    for (int k = 0; k < 6; ++k)
        if (show_force[k])
            Fprintf_If_File(p, "     %4s ",
                            kSummaryForces[k].moment ? Moment_Unit_Text(u, 1)
                                                     : Force_Unit_Text(u, 1));
    for (int k = 0; k < S + W; ++k) Fprintf_If_File(p, "        ");
    Fprintf_If_File(p, "\n");

    for (int i = 0; i < rows; ++i) {
        const Weld_Load_Case& lc = w->load_cases[i];
        const Weld_Lk_Result& r = w->results[i];
        Fprintf_If_File(p, " %-4d", i + 1);
        for (int k = 0; k < 6; ++k) {
            if (!show_force[k]) continue;
            const double v = lc.*kSummaryForces[k].value;
            const double kn = v * (kSummaryForces[k].moment ? 1e-6 : 0.001);
            const double f = kSummaryForces[k].moment ? moment : force;
            if (!Value_Shown(kn, 0.001))
                Fprintf_If_File(p, "     ---  ");
            else
                Fprintf_Printed(p, "%9.2lf ", v * f);
        }
        if (show_section) Summary_Utilisation(p, r.U_section, w->max_util);
        if (show_ct) {
            if (r.U_ct < -0.001)
                Fprintf_If_File(p, "%s  Fehler%s", Markup_Red(), Markup_Colour_End());
            else if (r.U_ct <= 0.001)
                Fprintf_If_File(p, "   ---  ");
            else
                Fprintf_Printed(p, "%7.3lf ", r.U_ct);
        }
        if (show_weld) Summary_Utilisation(p, r.U_weld, w->max_util);
        const std::string name = Trimmed_Copy(lc.name);
        if (!name.empty()) Fprintf_If_File(p, "  %s", name.c_str());
        Fprintf_If_File(p, "\n");
    }
    Fprintf_If_File(p, "#END_OF_TEXT\n");
    ZOZ_setYPositionCM(p, 1, -0.5f);
    ZOZ_setFlags(p, kZOZ_Flags_Default);

    ZOZ_Para_Set_Style(3);
    ZOZ_Para_Printf(p, "%s", P);
    if (F > 0) {
        std::string forces;
        for (int k = 0; k < 6; ++k) {
            if (!show_force[k]) continue;
            if (!forces.empty()) forces += ",";
            forces += kSummaryForceLegend[k];
        }
        ZOZ_Para_Printf(p, "%s: Schnittgrößen", forces.c_str());
    }
    const char* items[3] = {show_section ? "U╬\\╠╬r: Spannungsausnutzung des Querschnitts" : "",
                            show_ct ? "U╬\\c/t╬r: c/t-Ausnutzung des Querschnitts" : "",
                            show_weld ? "U╬\\w╬r: Spannungsausnutzung der Schweißnähte" : ""};
    int index = 0;
    for (const char* item : items) {
        if (!*item) continue;
        // The force legend stands alone on the first line.
        if (index == 0 && F > 0) ZOZ_Para_Printf(p, "\n%s", P);
        Print_List_Item(p, index++, 3, item);
    }
    ZOZ_Para_Printf(p, "\n");
    ZOZ_Para_Printf(p, "╬H*╬r) maximale Ausnutzung\n");
    ZOZ_Para_Set_Style(4);
    ZOZ_Para_Add_Space(0.3);
}
