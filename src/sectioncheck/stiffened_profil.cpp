#include "sectioncheck/stiffened_profil.h"

#include <cmath>

#include "printout/markup.h"
#include "printout/paragraph.h"
#include "profiles/profile_values.h"
#include "profiles/standard_values.h"
#include "thinwall/point_stress.h"

namespace {

// The located points of the last preparation, one per stress point.
DWQB_Located_Point g_locations[kStiffened_Max_Points + 1];

DWQB_Located_Point Location_Template() {
    DWQB_Located_Point r{};
    r.ref_kind = kDWQB_Ref_Centroid;
    r.axis_kind = kDWQB_Axis_Principal;
    r.pole_kind = kDWQB_Ref_Shear_Centre;
    return r;
}

void Print_Error(FILE* printout, const char* text) {
    if (printout) ZOZ_Para_Printf(printout, "%s%s %s\n", Line_Prefix, text, Markup_Alarm());
}

int Section_Values(Stiffened_Profil* s, Profil* p, int n_points, Stress_Point* points) {
    return Calc_Profil_Section_Values(p, s->stiffeners, s->gaps, s->l_mirrored, n_points, points);
}

} // namespace

void Init_Stiffened_Profil(Stiffened_Profil* s) {
    if (!s) return;
    Init_Profil(&s->profil);
    for (Stiffener_Group& g : s->stiffeners) {
        Init_Profil(&g.stiffener);
        g.count = 0;
        g.unread = 0.0;
        for (double& v : g.spacing) v = 0.0;
    }
    for (Plate_Gap_Group& g : s->gaps) g = Plate_Gap_Group{};
    s->l_mirrored = 0;
    s->n_points = 0;
    for (Stress_Point& p : s->points) {
        p = Stress_Point{};
        p.id = 0;
    }
}

int Print_Stiffened_Section_Values(const Stiffened_Profil* s, Profil* p, FILE* printout, int level,
                                   int plastic) {
    if (!s || !p) return 1;
    const int r = Calc_Profil_Values(p, nullptr, 0, Line_Prefix);
    if (r != 0) return r;
    const double y0 = p->y_s;
    if (Calc_Profil_Section_Values(p, s->stiffeners, s->gaps, s->l_mirrored, 0, nullptr) != 0) {
        Print_Error(printout, "Querschnittswerte nicht ermittelbar");
        return 1;
    }
    if (!printout || level <= 0) return 0;
    ZOZ_Para_Printf(printout, "%s", Line_Prefix);
    if (level == 1)
        ZOZ_Para_Printf(printout, "%s%s", "Querschnittswerte", ": ");
    else
        // The underline closed at the title's end, or it runs on into the values.
        ZOZ_Para_Printf(printout, "%s%s╬r\n%s", "╬_", "Querschnittswerte", Line_Prefix);
    ZOZ_Para_Printf(printout,
                    "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = "
                    "%.1lf mm, I╬\\z╬r = %.2lf cm╬/4╬r\n",
                    p->A * 0.01, p->z_s, p->I_y * 0.0001, p->y_s - y0, p->I_z * 0.0001);
    // The plastic moduli are there only while the profile values compute them.
    if (plastic && (p->W_pl_y > 0.1 || p->W_pl_z > 0.1)) {
        ZOZ_Para_Printf(printout, "%s", Line_Prefix);
        ZOZ_Para_Printf(printout, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r",
                        p->W_pl_y * 0.001, p->W_pl_z * 0.001);
        ZOZ_Para_Printf(printout, "\n");
    }
    return 0;
}

int Stress_Point_Stresses(Stiffened_Profil* s, const double* forces, FILE* printout) {
    if (!s) return 1;
    const int n = s->n_points;
    if (!forces) {
        if (n > kStiffened_Max_Points) {
            Print_Error(printout, "max. Anzahl Spannungspunkte überschritten");
            return 1;
        }
        for (const Stiffener_Group& g : s->stiffeners) {
            if (g.count > kStiffened_Max_Stiffeners) {
                Print_Error(printout, "max. Anzahl Steifen überschritten");
                return 1;
            }
        }
        for (int i = 0; i < n; ++i)
            for (double& r : s->points[i].result) r = 0.0;
        if (Section_Values(s, &s->profil, n, s->points) != 0) {
            Print_Error(printout, "Querschnittswerte nicht ermittelbar");
            return 1;
        }
        int result = 0;
        for (int i = 0; i < n; ++i) {
            g_locations[i] = Location_Template();
            const Stress_Point& p = s->points[i];
            if (p.id < 0) continue;
            if (DWQB_Locate_On_Line(p.line, p.y * 0.1, p.z * 0.1, 0, kDWQB_Ref_Centroid, 0.0, 0.0,
                                    kDWQB_Axis_Principal, 0.0, kDWQB_Ref_Shear_Centre, 0.0, 0.0,
                                    &g_locations[i]) == 0)
                result = 1;
        }
        return result;
    }
    bool any = false;
    for (int k = 0; k < 6; ++k) any = any || !(std::fabs(forces[k]) < 0.001);
    if (!any) return 0;
    if (n < 0 || n > kStiffened_Max_Points) return 1;
    // N in kN; moments in kNcm; the shear forces in kN; no torsion, no warping.
    DWQB_Point_Forces f{};
    f.n = forces[0] * 0.001;
    f.m1 = forces[1] * 0.0001;
    f.m2 = forces[3] * 0.0001;
    f.v1 = forces[4] * 0.001;
    f.v2 = forces[2] * 0.001;
    for (int i = 0; i < n; ++i) {
        Stress_Point& p = s->points[i];
        if (p.id < 0) continue;
        double r[3] = {0, 0, 0};
        if (DWQB_Locate_Result(&g_locations[i], &f, r) == 0) return 1;
        for (int k = 0; k < 3; ++k) p.result[k] = r[k] * 10.0;
    }
    return 0;
}
