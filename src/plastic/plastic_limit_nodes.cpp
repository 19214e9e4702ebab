// Strains and stresses of the plastic limit state of the outline at the
// nodes of the outline triangulation, and the method's printout.
#include <cmath>
#include <cstdio>

#include "base/numeric.h"
#include "plastic/engine/engine_types.h"
#include "plastic/engine/stress_strain.h"
#include "plastic/plastic_limit_outline.h"
#include "printout/paragraph.h"
#include "printout/symbol_font.h"
#include "thinwall/outline_masks.h"
#include "thinwall/triangulation.h"

namespace {

void Zero(double* strain, double* stresses) {
    if (strain) *strain = 0.0;
    if (stresses) stresses[0] = stresses[1] = stresses[2] = 0.0;
}

// Extremes of strain and of {sigma, tau, sigma_v}.
struct Extremes {
    bool   any = false;
    bool   failed = false;
    double e_min = 0.0, e_max = 0.0;
    double s_min[3] = {0.0, 0.0, 0.0}, s_max[3] = {0.0, 0.0, 0.0};

    void Add(double e, const double s[3]) {
        if (!any) {
            e_min = e_max = e;
            for (int i = 0; i < 3; ++i) s_min[i] = s_max[i] = s[i];
            any = true;
            return;
        }
        e_min = std::fmin(e_min, e);
        e_max = std::fmax(e_max, e);
        for (int i = 0; i < 3; ++i) {
            s_min[i] = std::fmin(s_min[i], s[i]);
            s_max[i] = std::fmax(s_max[i], s[i]);
        }
    }
    void Out(double* strain_min, double* strain_max, double* stress_min, double* stress_max) const {
        if (strain_min) *strain_min = e_min;
        if (strain_max) *strain_max = e_max;
        for (int i = 0; i < 3; ++i) {
            if (stress_min) stress_min[i] = s_min[i];
            if (stress_max) stress_max[i] = s_max[i];
        }
    }
};

// Over the nodes that take(node) selects.
template <class Take>
int Min_Max(const DWQB_Triangulation* tri, const PLO_Result* r, const PLO_Line_List* lines,
            double* strain_min, double* strain_max, double* stress_min, double* stress_max,
            Take take) {
    Extremes x;
    if (!tri || !r || !lines) {
        x.Out(strain_min, strain_max, stress_min, stress_max);
        return 0;
    }
    for (int i = 0; i < tri->n_nodes; ++i) {
        const DWQB_Tri_Node& node = tri->nodes[i];
        if (!take(node)) continue;
        double e, s[3];
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&node, r, lines, &e, s)) {
            std::printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n");
            x.failed = true;
            continue;
        }
        x.Add(e, s);
    }
    x.Out(strain_min, strain_max, stress_min, stress_max);
    return x.failed ? 0 : 1;
}

// "  <sym>╬\min╬r = ... <unit>, <sym>╬\max╬r = ... <unit>\n"
void Print_Range(FILE* doc, const char* symbol, const char* sub_min, const char* sub_max, double lo,
                 double hi, const char* unit) {
    ZOZ_Para_Printf(doc, "  %s╬\\%s╬r = %.2f %s, %s╬\\%s╬r = %.2f %s\n", symbol, sub_min, lo, unit,
                    symbol, sub_max, hi, unit);
}

} // namespace

int PLO_Node_Result(const DWQB_Tri_Node* node, Querschnitt* section,
                    const Querschnittsgruppe* group, const PLO_Result* r,
                    const PLO_Line_List* lines, double* strain, double* stresses) {
    Zero(strain, stresses);
    if (!node || !section || !group || !r || !lines) return 0;
    const Strain_Plane plane{r->plane[0], r->plane[1], r->plane[2],
                             (r->flags & kPLO_Without_Warping) ? 0.0 : r->plane[3]};
    double             e = 0.0, stress = 0.0;
    if (!Querschnittsgruppe_Point_State(section, group, &plane, node->y / 100.0, node->z / 100.0,
                                        &e, &stress))
        return 0;
    const double           sigma = stress * 0.0001;
    const PLO_Line_Result* item = PLO_Find_Line(lines, node->line_number, nullptr);
    const double           tau = item ? r->f_tau * item->stress.tau : 0.0;
    if (strain) *strain = e;
    if (stresses) {
        stresses[0] = sigma;
        stresses[1] = tau;
        stresses[2] = std::sqrt(3.0 * tau * tau + sigma * sigma);
    }
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node* node, const PLO_Result* r,
                                                    const PLO_Line_List* lines, double* strain,
                                                    double* stresses) {
    Zero(strain, stresses);
    if (!node) return 0;
    void* mask = DWQB_Get_Outline_Mask();
    void* group = DWQB_Mask_Query(mask, node->line_number);
    if (!mask || !group) return 0;
    return PLO_Node_Result(node, static_cast<Querschnitt*>(mask),
                           static_cast<const Querschnittsgruppe*>(group), r, lines, strain,
                           stresses);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* tri,
                                                           const PLO_Result*         r,
                                                           const PLO_Line_List*      lines,
                                                           double* strain_min, double* strain_max,
                                                           double* stress_min, double* stress_max) {
    return Min_Max(tri, r, lines, strain_min, strain_max, stress_min, stress_max,
                   [](const DWQB_Tri_Node&) { return true; });
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Triangulation* tri, int line_number, const PLO_Result* r, const PLO_Line_List* lines,
    double* strain_min, double* strain_max, double* stress_min, double* stress_max) {
    return Min_Max(tri, r, lines, strain_min, strain_max, stress_min, stress_max,
                   [line_number](const DWQB_Tri_Node& n) { return n.line_number == line_number; });
}

int Calc_DWQB_OUTLINE_TRIANGULATION_PART_PLO_Result_MinMax(const DWQB_Triangulation* tri, int key,
                                                           const PLO_Result*    r,
                                                           const PLO_Line_List* lines,
                                                           double* strain_min, double* strain_max,
                                                           double* stress_min, double* stress_max) {
    return Min_Max(tri, r, lines, strain_min, strain_max, stress_min, stress_max,
                   [key](const DWQB_Tri_Node& n) { return n.line_index == key; });
}

int PLO_Print_Results(FILE* doc, int, const char* prefix, const Internal_Forces* forces,
                      const PLO_Result* r, const PLO_Line_List* lines) {
    if (!doc || !r) return 0;
    const char* P = prefix ? prefix : "";
    const bool  no_normal = (r->flags & kPLO_No_Normal_Stresses) != 0;
    const bool  no_shear = (r->flags & kPLO_No_Shear_Stresses) != 0;
    const bool  without_warping = (r->flags & kPLO_Without_Warping) != 0;
    const bool  estimated = (r->flags & kPLO_Shear_Estimated) != 0;

    if (r->flags & kPLO_Limit_State) {
        if (!no_normal) {
            ZOZ_Para_Printf(doc, "%sNulllinie der Grenzdehnungen (plast.):", P);
            ZOZ_Para_Printf(doc, "  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n", r->y0,
                            r->z0, WP_ALPHA, r->zero_line_angle * kDegrees_Per_Radian);
        }
        if (!without_warping) {
            ZOZ_Para_Printf(doc, "%sVerdrillungsableitung des Grenzzustands (plast.):", P);
            ZOZ_Para_Printf(doc, "  %s = %.3f %s/cm╬/2╬r\n", WP_TWIST, r->plane[3] * 0.0001,
                            WP_PER_MILLE);
        }
        const DWQB_Tri_Location location{1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0};
        DWQB_Triangulation*     tri = lines ? Calc_DWQB_Triangulation(location, nullptr) : nullptr;
        if (tri) {
            double e_min, e_max, s_min[3], s_max[3];
            if (Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, r, lines, &e_min,
                                                                       &e_max, s_min, s_max)) {
                if (!no_normal) {
                    ZOZ_Para_Printf(doc, "%sGrenzdehnungen des Querschnitts (plast.):", P);
                    Print_Range(doc, WP_EPSILON, "min", "max", e_min, e_max, WP_PER_MILLE);
                    ZOZ_Para_Printf(doc, "%sGrenznormalspannungen des Querschnitts (plast.):", P);
                    Print_Range(doc, WP_SIGMA, "min", "max", 10.0 * s_min[0], 10.0 * s_max[0],
                                "MN/m╬/2╬r");
                }
                if (!no_shear) {
                    ZOZ_Para_Printf(doc, "%sGrenzschubspannungen des Querschnitts (plast.):", P);
                    Print_Range(doc, WP_TAU, "min", "max", 10.0 * s_min[1], 10.0 * s_max[1],
                                "MN/m╬/2╬r");
                }
                ZOZ_Para_Printf(doc, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", P);
                Print_Range(doc, WP_SIGMA, "V,min", "V,max", 10.0 * s_min[2], 10.0 * s_max[2],
                            "MN/m╬/2╬r");
            } else {
                ZOZ_Para_Printf(
                    doc, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n",
                    P);
            }
            ZOZ_Para_Printf(
                doc, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n", P);
            for (int i = 0; i < lines->count; ++i) {
                const PLO_Line_Result& l = lines->items[i];
                if (l.type == 1) {
                    ZOZ_Para_Printf(doc, "%s%3d:  ", P, l.number);
                    ZOZ_Para_Printf(doc, "Schweissnaht:  %s = %.2f\n", WP_TAU,
                                    10.0 * r->f_tau * l.stress.tau);
                    continue;
                }
                if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
                        tri, l.number, r, lines, &e_min, &e_max, s_min, s_max)) {
                    ZOZ_Para_Printf(doc,
                                    "%s%3d: Fehler in "
                                    "Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax "
                                    "!!!\n",
                                    P, l.number);
                    continue;
                }
                ZOZ_Para_Printf(doc, "%s%3d:  ", P, l.number);
                ZOZ_Para_Printf(doc, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f", WP_SIGMA,
                                10.0 * s_min[0], WP_SIGMA, 10.0 * s_max[0]);
                ZOZ_Para_Printf(doc, ",  %s = %.2f", WP_TAU, 10.0 * s_max[1]);
                ZOZ_Para_Printf(doc, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n", WP_SIGMA,
                                10.0 * s_min[2], WP_SIGMA, 10.0 * s_max[2]);
            }
            Free_DWQB_Triangulation(tri);
        }
    }
    if (!(r->flags & kPLO_Valid)) return 1;

    if (!no_shear && no_normal) {
        ZOZ_Para_Printf(doc, "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n",
                        P, WP_TAU, r->f_tau);
        ZOZ_Para_Printf(doc, "%sKeine Normalspannungen vorhanden.\n", P);
    } else if (!no_shear) {
        ZOZ_Para_Printf(doc, "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", P,
                        WP_TAU, r->f_tau);
        ZOZ_Para_Printf(doc,
                        "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", P,
                        WP_SIGMA, r->f_sigma);
    } else {
        ZOZ_Para_Printf(doc, "%sKeine Schubspannungen vorhanden.\n", P);
        if (!no_normal)
            ZOZ_Para_Printf(doc,
                            "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n",
                            P, WP_SIGMA, r->f_sigma);
        else
            ZOZ_Para_Printf(doc, "%sKeine Normalspannungen vorhanden.\n", P);
    }

    if (!without_warping) {
        ZOZ_Para_Printf(doc, "%sAusnutzung", P);
        if (estimated) ZOZ_Para_Printf(doc, " (ohne Iteration der Schubausnutzung)");
    } else {
        const double m_w = forces ? forces->M_w : 0.0;
        ZOZ_Para_Printf(doc, "%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n", P, WP_DELTA,
                        (m_w * r->f_sigma - r->M_w) * 0.0001);
        ZOZ_Para_Printf(doc, "%sAusnutzung", P);
        ZOZ_Para_Printf(doc, " (ohne Verwölbungsgleichgewicht%s)",
                        estimated ? ", ohne Iteration der Schubausnutzung" : "");
    }
    ZOZ_Para_Printf(doc, ":  U╬\\%s,pl╬r = %.3f\n", WP_SIGMA, r->U);
    return 1;
}
