#include "sectioncheck/section_general_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/base_path.h"
#include "base/numeric.h"
#include "model/design_settings.h"
#include "plastic/i_section_plates.h"
#include "plastic/line_model_check.h"
#include "plastic/plastic_limit_outline.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"
#include "profiles/profile_import.h"
#include "profiles/section_descriptor.h"
#include "sectioncheck/design_check_settings.h"
#include "sectioncheck/section_design_check.h"
#include "thinwall/triangulation.h"

namespace {

constexpr int kLeft_Tab = 2;

struct General_State {
    const void* plastic_option_flag = nullptr;
    double      plastic_limit_value = 150.0;
    const void* result_file_flag = nullptr;
    int         result_file_number = 0;
    char        result_file_suffix[12] = {};
    int         line_model_registered = 0;
};

General_State g;

// The option value v in both halves of a form entry.
float Both_Halves(int v) {
    return static_cast<float>(v * 65537.0 + 0.1);
}

// A utilisation as its verdict prints it: the unrounded value decides, with
// the digits the relation needs (printout/ratio_text.h).
const char* U_Text(double u) {
    static std::string text;
    text = Ratio_Text(u, 3);
    return text.c_str();
}

// "  <sign>  1  ok" of a utilisation (the closing markup given by the caller).
void Verdict(FILE* doc, double u, const char* end) {
    ZOZ_Para_Printf(doc, "  %s  1  %s%s", Ratio_Sign(u),
                    Ratio_Exceeded(u) ? Markup_Not_OK() : Markup_OK(), end);
}

// Restores the keep switch of the driver on every return.
struct Keep_Switch {
    int previous;
    Keep_Switch() : previous(Set_Extra_Record_Flag(1)) {}
    ~Keep_Switch() { Set_Extra_Record_Flag(previous); }
};

// Frees a triangulation on every return.
struct Triangulation_Holder {
    DWQB_Triangulation* tri = nullptr;
    ~Triangulation_Holder() { Free_DWQB_Triangulation(tri); }
};

void Print_Heading(FILE* doc, int method, int mode, double N, double M_y, double M_z, double V_y,
                   double V_z, double T_t, double T_w, double B) {
    ZOZ_Para_Set_Single_Tab(kLeft_Tab, 1.5);
    ZOZ_Para_Printf(doc, "%s%slastische%s für  ", "", method == kGeneral_Elastic ? "e" : "p",
                    mode == kGeneral_Check ? "r Spannungsnachweis" : " Spannungen");
    int         printed = 0;
    const char* sep = "";
    auto        item = [&](double v, const char* format, const char* index) {
        if (std::fabs(v) <= 0.01) return;
        if (index)
            ZOZ_Para_Printf(doc, format, sep, index, v);
        else
            ZOZ_Para_Printf(doc, format, sep, v);
        ++printed;
        if (printed == 4) {
            ZOZ_Para_Printf(doc, "\n");
            sep = "╬t";
        } else {
            sep = ", ";
        }
    };
    item(N, "%sN = %.2lf kN", nullptr);
    item(M_y, "%sM╬\\%s╬r = %.2lf kNm", "y");
    item(V_z, "%sV╬\\%s╬r = %.2lf kN", "z");
    item(M_z, "%sM╬\\%s╬r = %.2lf kNm", "z");
    item(V_y, "%sV╬\\%s╬r = %.2lf kN", "y");
    item(T_t, "%sT╬\\t╬r = %.2lf kNm", nullptr);
    item(T_w, "%sT╬\\ð╬r = %.2lf kNm", nullptr);
    item(B, "%sB = %.2lf kNm²", nullptr);
    ZOZ_Para_Printf(doc, "\n");
}

// The line of one extreme point: y, z in mm, stresses in N/mm².
void Print_Point(FILE* doc, const char* what, const Section_Stress_Point& p, double tau_sign) {
    ZOZ_Para_Printf(doc,
                    "%s%s ╬tbei y = %.1lf mm, z = %.1lf mm: ╬t╠╬\\x╬r = %.2lf N/mm², Í = %.2lf "
                    "N/mm², ╠╬\\v╬r = %.2lf N/mm²\n",
                    "", what, 10 * p.y, 10 * p.z, 10 * p.sigma, tau_sign * 10 * p.tau,
                    10 * p.sigma_v);
}

void Print_Elastic_Lines(FILE* doc, const Section_Check_Result& r, int shape, int level) {
    const double positions[2] = {9.0, 35.0};
    ZOZ_Para_Set_Tabs(kLeft_Tab, nullptr, positions, 2);
    const double indent = ZOZ_Para_Get_Indent();
    ZOZ_Para_Set_Indent(indent + 0.3);
    if (shape != kSection_Type_Flat_Bar && shape != kSection_Type_Rect_Hollow && level != 1) {
        const Section_Stress_Point* p = r.point;
        if (std::fabs(p[kSP_Sigma_Max].sigma) * 10 > 0.001)
            Print_Point(doc, "max ╠╬\\x╬r", p[kSP_Sigma_Max], 1);
        if (std::fabs(p[kSP_Sigma_Min].sigma) * 10 > 0.001)
            Print_Point(doc, "min ╠╬\\x╬r", p[kSP_Sigma_Min], 1);
        const bool min_larger = std::fabs(p[kSP_Tau_Min].tau) > std::fabs(p[kSP_Tau_Max].tau);
        const Section_Stress_Point& t = min_larger ? p[kSP_Tau_Min] : p[kSP_Tau_Max];
        if (std::fabs(t.tau) * 10 > 0.001) Print_Point(doc, "max Í", t, min_larger ? -1 : 1);
        Print_Point(doc, "max ╠╬\\v╬r", p[kSP_Sigma_V_Max], 1);
    }
    ZOZ_Para_Set_Indent(indent);
    const double f_yd = 10 * r.f_yd, tau_Rd = 10 * r.tau_Rd, f_v = 10 * r.f_v;
    const bool   has_sigma = r.U_sigma > 0.001, has_tau = r.U_tau > 0.001;
    if (level != 1) {
        ZOZ_Para_Printf(doc, "zul. %s%sVergleichsspannung: ", has_sigma ? "Normal-, " : "",
                        has_tau ? "Schub-, " : "");
        if (has_sigma) ZOZ_Para_Printf(doc, "╠╬\\x,Rd╬r = %.1lf N/mm²,  ", f_yd);
        if (has_tau) ZOZ_Para_Printf(doc, "Í╬\\Rd╬r = %.1lf N/mm²,  ", tau_Rd);
        ZOZ_Para_Printf(doc, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", f_v);
    }
    ZOZ_Para_Set_Single_Tab(kLeft_Tab, 8.0);
    ZOZ_Para_Printf(doc, "%sNachweis: ", "");
    bool first_lines = false;
    if (level > 1 && has_sigma) {
        const double         s = std::fabs(10 * r.point[kSP_Sigma_Largest].sigma);
        const Relation_Texts x = Relation_Of(s, f_yd, 2);
        ZOZ_Para_Printf(doc,
                        "╬tmax |╠╬\\x╬r| = %s N/mm²  %s  ╠╬\\x,Rd╬r = %s N/mm²  ê  U╬\\╠x╬r = %s",
                        x.a.c_str(), x.sign, x.b.c_str(), U_Text(r.U_sigma));
        Verdict(doc, r.U_sigma, "\n");
        first_lines = true;
    }
    if (level > 1 && has_tau) {
        const double         t = std::fabs(10 * r.point[kSP_Tau_Largest].tau);
        const Relation_Texts x = Relation_Of(t, tau_Rd, 2);
        ZOZ_Para_Printf(doc, "╬tmax Í = %s N/mm²  %s  Í╬\\Rd╬r = %s N/mm²  ê  U╬\\Í╬r = %s",
                        x.a.c_str(), x.sign, x.b.c_str(), U_Text(r.U_tau));
        Verdict(doc, r.U_tau, "\n");
        first_lines = true;
    }
    const double         v = 10 * r.point[kSP_Sigma_V_Max].sigma_v;
    const Relation_Texts x = Relation_Of(v, f_v, 2);
    ZOZ_Para_Printf(doc, "╬t╠╬\\v╬r = %s N/mm²  %s  ╠╬\\v,Rd╬r = %s N/mm²  ê  U╬\\╠%s╬r = %s",
                    x.a.c_str(), x.sign, x.b.c_str(),
                    (has_sigma || has_tau) && level != 1 ? "v" : "", U_Text(r.U_v));
    Verdict(doc, r.U_v, "\n");
    if (level != 1 && first_lines) {
        ZOZ_Para_Printf(doc, "╬tGesamt: U╬\\╠╬r = %s", U_Text(r.U_elastic));
        Verdict(doc, r.U_elastic, "\n");
    }
    ZOZ_Para_Clear_Tabs();
}

void Print_Line_Model_Lines(FILE* doc, const Section_Check_Result& r, const Internal_Forces& f,
                            const TSV_Line_List* lines) {
    TSV_EX_Print_Results(doc, 0, " ", &f, &r.tsv_ex_result, lines);
    if (r.tsv_ex_result.status & kSM_Line_Model) {
        ZOZ_Para_Printf(doc, "%sNachweis: U╬\\pl╬r = %s", "", U_Text(r.tsv_ex_result.U_pl));
        Verdict(doc, r.tsv_ex_result.U_pl, "\n");
    }
}

// One plate of the I-section method: its letter in the subscripts (O, U, S),
// its partial forces, the shear and the flange bending it carries and the
// normal forces it can take (kN, kNcm, kN/cm²).
struct I_Plate {
    const char* name;
    const char* letter;
    double      V, M_xp, U_tau, M_Sa, U_MS, eta, N_max, N_min;
    bool        flange;
};

// The row of one plate: "Obergurt: ", its items separated by ", " and its
// limit normal forces on a line of their own.
void Print_I_Plate(FILE* doc, const I_Plate& q, const TSV_I_Result& b) {
    bool any = false;
    for (double v : {q.V, q.M_xp, q.U_tau, q.M_Sa, q.U_MS, q.N_max, q.N_min})
        any = any || std::fabs(v) > 0.001;
    if (!any) return;
    const char* L = q.letter;
    ZOZ_Para_Printf(doc, "%s%s: ╬t", "", q.name);
    ZOZ_Para_Printf(doc, "Querkraft V╬\\%s╬r = %.2lf kN", L, q.V);
    ZOZ_Para_Printf(doc, ", Torsion T╬\\p%s╬r = %.2lf kNm", L, q.M_xp * 0.01);
    // tau_i = U_tau,i f_y / sqrt 3
    if (q.U_tau > 0.001)
        ZOZ_Para_Printf(doc, ", Schubspg. Í╬\\%s╬r = %.2lf N/mm²  ê  U╬\\Í,%s╬r = %.3lf", L,
                        10 * q.U_tau * b.tau_R, L, q.U_tau);
    if (q.flange) {
        ZOZ_Para_Printf(doc, ", Gurtbiegung M╬\\╠,%s╬r = %.2lf kNm", L, q.M_Sa * 0.01);
        // The bending stress that the utilisation stands for: U_MS eta f_y.
        if (q.U_MS > 0.001)
            ZOZ_Para_Printf(doc, ", Biegespannung ╠╬\\%s╬r = %.2lf N/mm²  ê  U╬\\╠,%s╬r = %.3lf", L,
                            10 * q.U_MS * q.eta * b.f_y, L, q.U_MS);
        else if (std::fabs(q.N_max) <= 0.001 && std::fabs(q.N_min) <= 0.001)
            ZOZ_Para_Printf(doc, ", keine weitere Lastaufnahme möglich %s", Markup_Alarm());
    }
    ZOZ_Para_Printf(doc,
                    "\n%s ╬tGrenznormalkräfte N╬\\max,%s╬r = %.2lf kN, N╬\\min,%s╬r = %.2lf kN\n",
                    "", L, q.N_max, L, q.N_min);
}

void Print_Limit_Stress_Lines(FILE* doc, const Section_Check_Result& r,
                              const DWQB_Triangulation* tri, const PLO_Line_List* lines, int level,
                              int application) {
    const PLO_Result& b = r.plo_result;
    if ((b.flags & kPLO_Limit_State) && level > 1) {
        if (!(b.flags & kPLO_No_Normal_Stresses))
            ZOZ_Para_Printf(doc,
                            "%sNulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = %.2f cm,  "
                            "z╬\\0╬r = %.2f cm,  %s = %.3f°\n",
                            "", b.y0, b.z0, "║", b.zero_line_angle * kDegrees_Per_Radian);
        if (tri) {
            double e_min = 0, e_max = 0, s_min[3] = {}, s_max[3] = {};
            if (Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, &b, lines, &e_min,
                                                                       &e_max, s_min, s_max)) {
                if (!(b.flags & kPLO_No_Normal_Stresses)) {
                    ZOZ_Para_Printf(doc,
                                    "%sGrenzdehnungen des Querschnitts (plast.):  %s╬\\min╬r = "
                                    "%.2f %s,  %s╬\\max╬r = %.2f %s\n",
                                    "", "¥", e_min, "ë", "¥", e_max, "ë");
                    ZOZ_Para_Printf(doc,
                                    "%sGrenznormalspannungen des Querschnitts (plast.):  "
                                    "%s╬\\min╬r = %.2f N/mm╬/2╬r,  %s╬\\max╬r = %.2f N/mm╬/2╬r\n",
                                    "", "╠", 10 * s_min[0], "╠", 10 * s_max[0]);
                }
                if (!(b.flags & kPLO_No_Shear_Stresses))
                    ZOZ_Para_Printf(doc,
                                    "%sGrenzschubspannungen des Querschnitts (plast.):  "
                                    "%s╬\\min╬r = %.2f N/mm╬/2╬r,  %s╬\\max╬r = %.2f N/mm╬/2╬r\n",
                                    "", "Í", 10 * s_min[1], "Í", 10 * s_max[1]);
                ZOZ_Para_Printf(doc,
                                "%sGrenzvergleichsspannungen des Querschnitts (plast.):  "
                                "%s╬\\V,min╬r = %.2f N/mm╬/2╬r,  %s╬\\V,max╬r = %.2f N/mm╬/2╬r\n",
                                "", "╠", 10 * s_min[2], "╠", 10 * s_max[2]);
            } else {
                Print_Calculation_Error(doc, "");
            }
            if (application == 180 && lines) {
                ZOZ_Para_Printf(
                    doc, "%sGrenzspannungen der Querschnittslinien (plast.) in N/mm╬/2╬r:\n", "");
                for (int i = 0; i < lines->count; ++i) {
                    const int number = lines->items[i].number;
                    double    l_min = 0, l_max = 0, t_min[3] = {}, t_max[3] = {};
                    if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
                            tri, number, &b, lines, &l_min, &l_max, t_min, t_max)) {
                        Print_Calculation_Error(doc, "");
                        continue;
                    }
                    ZOZ_Para_Printf(doc,
                                    "%s  %d:  %s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f,  %s = %.2f,  "
                                    "%s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n",
                                    "", number, "╠", 10 * t_min[0], "╠", 10 * t_max[0], "Í",
                                    10 * t_max[1], "╠", 10 * t_min[2], "╠", 10 * t_max[2]);
                }
            }
        }
    }
    if (!(b.flags & kPLO_Valid) || level < 1) return;
    auto factor_line = [&](const char* format, const char* symbol, double f) {
        ZOZ_Para_Printf(doc, format, "", symbol, f);
        if (f > 0) ZOZ_Para_Printf(doc, "  ê  U╬\\%s,pl╬r = %.3f", symbol, 1 / f);
        ZOZ_Para_Printf(doc, "\n");
    };
    if (!(b.flags & kPLO_No_Shear_Stresses))
        factor_line((b.flags & kPLO_No_Normal_Stresses)
                        ? "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f"
                        : "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f",
                    "Í", b.f_tau);
    if (!(b.flags & kPLO_No_Normal_Stresses))
        factor_line("%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f", "╠",
                    b.f_sigma);
    if (b.flags & kPLO_Without_Warping)
        ZOZ_Para_Printf(doc, "%sVerwölbungsungleichgewicht: %sB = %.3f kNm╬/2╬r\n", "", "ú",
                        b.M_w * 0.0001);
    ZOZ_Para_Printf(doc, "%sNachweis", "");
    const bool w = (b.flags & kPLO_Without_Warping) != 0, e = (b.flags & kPLO_Shear_Estimated) != 0;
    if (w || e)
        ZOZ_Para_Printf(doc, ": Ausnutzung (%s%s%s)", w ? "ohne Verwölbungsgleichgewicht" : "",
                        w && e ? ", " : "", e ? "ohne Iteration der Schubausnutzung" : "");
    ZOZ_Para_Printf(doc, ": U╬\\pl╬r = %s", U_Text(b.U));
    Verdict(doc, b.U, "\n");
}

void Print_CT_Lines(FILE* doc, const Section_Check_Result& r, int result, int tube, int level) {
    if (!(r.U_ct_internal > 0.01 || r.U_ct_outstand > 0.01)) return;
    ZOZ_Para_Set_Single_Tab(kLeft_Tab, 10.0);
    if (level != 1) ZOZ_Para_Add_Space(0.3);
    ZOZ_Para_Printf(doc, "%sc/t-Verhältnis", "");
    if ((result & kSR_Classified) && r.class_index >= 0) {
        ZOZ_Para_Printf(doc, " (bzgl. Querschnittsklasse %d):\n", r.class_index + 1);
        ZOZ_Para_Set_Single_Tab(kLeft_Tab, 2.0);
    } else {
        ZOZ_Para_Printf(doc, ": ");
    }
    auto line = [&](const char* support, double u) {
        ZOZ_Para_Printf(doc, "╬t%sAusnutzung U╬\\c/t╬r = %s", tube ? "" : support, U_Text(u));
        Verdict(doc, u, "╬r");
        ZOZ_Para_Printf(doc, "\n");
    };
    if (r.U_ct_outstand > 0.01) line("einseitig gestützt: ", r.U_ct_outstand);
    if (r.U_ct_internal > 0.01) line("beidseitig gestützt: ", r.U_ct_internal);
    if (r.U_ct_outstand > 0.01 && r.U_ct_internal > 0.01 && r.U_ct > 0.01 && level != 1)
        line("gesamt: ", r.U_ct);
    ZOZ_Para_Clear_Tabs();
}

void Print_Summary(FILE* doc, double U, double U_ct) {
    if (!(U > 0.001 || U_ct > 0.001)) return;
    ZOZ_Para_Printf(doc, "%s", "");
    if (U > 0.001) {
        ZOZ_Para_Printf(doc, "U╬\\╠╬r = %s", U_Text(U));
        Verdict(doc, U, "╬r");
        if (U_ct > 0.001) ZOZ_Para_Printf(doc, ",  ");
    }
    if (U_ct > 0.001) {
        ZOZ_Para_Printf(doc, "U╬\\c/t╬r = %s", U_Text(U_ct));
        Verdict(doc, U_ct, "╬r");
    }
    ZOZ_Para_Printf(doc, "\n");
}

// The start and end points (cm) of the computing section's line of that
// number; 0 when it has none.
int Line_Ends(int number, double a[2], double e[2]) {
    const Computing_Section* cs = Get_Computing_Section();
    for (int i = 0; i < cs->n_lines && i < kComputing_Section_Max_Lines; ++i) {
        const Computing_Section_Line& l = cs->line[i];
        if (l.number != number) continue;
        if (l.node_a < 0 || l.node_e < 0 || l.node_a >= cs->n_nodes || l.node_e >= cs->n_nodes)
            return 0;
        a[0] = cs->node[l.node_a].y, a[1] = cs->node[l.node_a].z;
        e[0] = cs->node[l.node_e].y, e[1] = cs->node[l.node_e].z;
        return 1;
    }
    return 0;
}

void Put(double* target, double value) {
    if (target) *target = value;
}

// The diagnostic file of the triangulation: base path, file id, "_<number>"
// and the kind ("e.res" elastic, "p.res" plastic limit stresses). node(i, f)
// writes the nine values of node i after its number and place, or returns
// false for a node that gives an empty line. Nothing when it cannot be opened.
template <class Node_Values>
void Write_Result_File(const DWQB_Triangulation* tri, const char* kind, bool running_index,
                       Node_Values node) {
    const char* base = Get_Base_Path();
    if (!tri || !base || !*base) return;
    const Profil_Section_Services& s = Profil_Get_Section_Services();
    const char*                    id = s.file_id_suffix ? s.file_id_suffix() : nullptr;
    const std::string name = std::string(base) + (id ? id : "") + Result_File_Suffix() + kind;
    FILE*             f = std::fopen(name.c_str(), "w");
    if (!f) return;
    std::fprintf(f, "PARAMS 0\n\n");
    std::fprintf(f, "NODES %d\n", tri->n_nodes);
    for (int i = 0; i < tri->n_nodes; ++i) {
        const DWQB_Tri_Node& n = tri->nodes[i];
        double               v[9] = {};
        if (!node(n, v)) {
            std::fprintf(f, "\n");
            continue;
        }
        std::fprintf(f, " %d %lf %lf", running_index ? i + 1 : n.index + 1, 10 * n.y, 10 * n.z);
        for (double x : v) std::fprintf(f, " %lf", x);
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "\n");
    std::fprintf(f, "ELEMENTS %d\n", tri->n_triangles);
    for (int i = 0; i < tri->n_triangles; ++i) {
        const DWQB_Tri_Triangle& t = tri->triangles[i];
        std::fprintf(f, " %d %d %d\n", t.node[0] + 1, t.node[1] + 1, t.node[2] + 1);
    }
    std::fprintf(f, "\n");
    std::fclose(f);
}

} // namespace

void Print_I_Section_Method_Lines(FILE* doc, const TSV_I_Result* block, int level) {
    if (!doc || !block) return;
    const TSV_I_Result& b = *block;
    ZOZ_Para_Set_Single_Tab(kLeft_Tab, 10.0);
    if (level > 1)
        ZOZ_Para_Printf(doc,
                        "%szul. Normal-/Schubspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²,  Í╬\\Rd╬r = %.1lf "
                        "N/mm²\n",
                        "", 10 * b.f_y, 10 * b.tau_R);
    const I_Plate plates[3] = {
        {"Obergurt", "O", b.V_o, b.M_xp_o, b.U_tau_o, b.M_Sa_o, b.U_MS_o, b.eta_o, b.N_o_max,
         b.N_o_min, true},
        {"Untergurt", "U", b.V_u, b.M_xp_u, b.U_tau_u, b.M_Sa_u, b.U_MS_u, b.eta_u, b.N_u_max,
         b.N_u_min, true},
        {"Steg", "S", b.V_s, b.M_xp_s, b.U_tau_s, 0, 0, b.eta_s, b.N_s_max, b.N_s_min, false},
    };
    for (const I_Plate& q : plates) Print_I_Plate(doc, q, b);
    // Main bending: N and M_y about the plates' centroid against the limits
    // the plates develop together.
    if (std::fabs(b.N) > 0.001 || std::fabs(b.M_y_s) > 0.001) {
        ZOZ_Para_Printf(doc, "%sHauptbieg.: ╬t", "");
        ZOZ_Para_Printf(doc, "N = %.2lf kN", b.N);
        if (std::fabs(b.N_max) > 0.001 || std::fabs(b.N_min) > 0.001) {
            ZOZ_Para_Printf(doc, ", Grenznormalkräfte N╬\\max╬r = %.2lf kN, N╬\\min╬r = %.2lf kN",
                            b.N_max, b.N_min);
            if (b.U_N > 0.001) ZOZ_Para_Printf(doc, "  ê  U╬\\N╬r = %.3lf", b.U_N);
        }
        ZOZ_Para_Printf(doc, "\n ╬tM╬\\y╬r = %.2lf kNm", b.M_y_s * 0.01);
        if (std::fabs(b.M_y_s_max) <= 0.001 && std::fabs(b.M_y_s_min) <= 0.001)
            ZOZ_Para_Printf(doc, ", keine weitere Lastaufnahme möglich %s", Markup_Alarm());
        else
            ZOZ_Para_Printf(doc,
                            ", Grenzmomente M╬\\y,max╬r = %.2lf kNm, M╬\\y,min╬r = %.2lf kNm  ê  "
                            "U╬\\My╬r = %.3lf",
                            b.M_y_s_max * 0.01, b.M_y_s_min * 0.01, b.U_My);
        ZOZ_Para_Printf(doc, "\n");
    }
    ZOZ_Para_Printf(doc, "%sGesamt (ggf. aus Laststeigerung): max U = %s", "", U_Text(b.U));
    Verdict(doc, b.U, "\n");
    ZOZ_Para_Clear_Tabs();
}

const void* Set_Plastic_Option_Flag(const void* flag) {
    g.plastic_option_flag = flag;
    return flag;
}

void Set_Plastic_Limit_Value(double value) {
    g.plastic_limit_value = value;
}

const void* Set_Result_File_Flag(const void* flag) {
    g.result_file_flag = flag;
    return flag;
}

int Set_Result_File_Number(int number) {
    g.result_file_number = number;
    return number;
}

const char* Result_File_Suffix() {
    std::snprintf(g.result_file_suffix, sizeof g.result_file_suffix, "_%d", g.result_file_number);
    return g.result_file_suffix;
}

void Reset_Section_General_Check_State() {
    g = General_State{};
}

int Section_Model_For(int kind, int spatial) {
    const int model = Get_Section_Computation_Model();
    if (model != kSection_Model_Automatic) return model;
    if (!spatial) return 4;
    return kind == 12 ? 7 : 1;
}

int Check_Section_General(const Section_Descriptor*      descriptor,
                          const Section_General_Options* options, int mode, double gamma, int tube,
                          double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                          double T_w, double B, const Section_General_Outputs* outputs, FILE* doc,
                          int level) {
    const Section_General_Options opt = options ? *options : Section_General_Options{};
    const Section_General_Outputs out = outputs ? *outputs : Section_General_Outputs{};
    const int                     method = opt.method;
    const bool                    check = mode == kGeneral_Check;
    const int                     application = Frame_Application_Number();
    if (method == kGeneral_Line_Model && !g.line_model_registered) {
        TSV_Register_Method(0, 0);
        g.line_model_registered = 1;
    }
    Keep_Switch keep;

    // The key and its form.
    Computing_Section_Key key{};
    key.kind = -1;
    Section_Key_Data form{};
    if (Descriptor_To_Section_Key(descriptor, 0.5, &key)) {
        std::memcpy(form.dims, key.dims, sizeof form.dims);
        const int m = method >= 0 && method <= 3 ? method + 2 : 3;
        form.options[0] = Both_Halves(m);
        form.options[1] = Both_Halves(opt.check_ct);
        form.options[2] =
            Both_Halves(4 + (opt.check_normal_stress ? 1 : 0) + (opt.check_shear_stress ? 2 : 0));
        form.options[3] = Both_Halves(0x1000);
    }
    const int option_bit = g.plastic_option_flag ? 1 : 0;
    auto      not_applicable = [&](int r) {
        form.options[0] = Both_Halves(r);
        if (doc)
            ZOZ_Para_Printf(doc,
                                 "%sDer Querschnitt kann mit diesem Verfahren nicht nachgewiesen "
                                      "werden %s\n",
                                 "", Markup_Alarm());
        return 0;
    };
    if (method == kGeneral_I_Section) {
        const int r = TSV_I_Prepare(1, &key, &form, key.name, 0);
        if (r != kTSV_I_Applies) form.options[0] = Both_Halves(r);
    } else if (method == kGeneral_Limit_Stresses) {
        PLO_Options po;
        po.flags = option_bit;
        po.tolerance = 0.001;
        po.limit_strain = g.plastic_limit_value;
        po.hardening = 0.001;
        po.strain_ratio = 1.0;
        const int r = PLO_Enable(&po, &key, &form, key.name);
        if (r != kPLO_Enabled) return not_applicable(r);
    } else if (method == kGeneral_Line_Model) {
        const int r = TSV_EX_Enable(&option_bit, &key, &form, key.name);
        if (r != kTSV_EX_Enabled) return not_applicable(r);
    }

    if (doc && level > 0) Print_Heading(doc, method, mode, N, M_y, M_z, V_y, V_z, T_t, T_w, B);

    // The design check.
    const int check_word[2] = {
        kCheck_Material_Steel | (Code_Edition_Flag ? kCheck_Edition_2025 : 0), 0};
    Section_Design_Outputs o;
    Section_Check_Result   r;
    int result = Run_Section_Design_Check(check_word, N, V_y, V_z, T_t, M_y, M_z, T_w, B, &key,
                                          &form, 0, gamma, &o, 0, 1, &r);
    // A check without a utilisation is a check that was not made.
    if (!(result & kSR_Ran) || (check && !(result & kSR_Utilisation))) {
        if (doc) ZOZ_Para_Printf(doc, "%sNachweis wurde nicht geführt\n", "");
        return 0;
    }
    const int  W = r.method_word;
    const bool plastic = (W & kSM_Plastic) != 0;

    // Elastic stresses on the triangulated outlines (stresses-only mode).
    Triangulation_Holder held;
    if (method == kGeneral_Elastic || method == kGeneral_Limit_Stresses) {
        DWQB_Tri_Location loc;
        loc.ref_kind = 1;
        loc.axis_kind = Section_Model_For(key.kind, 1) != 2 ? 1 : 0;
        loc.pole_kind = 2;
        DWQB_Tri_Options to;
        to.face_min = 10, to.face_max = 20, to.corner_min = 1, to.corner_max = 10;
        to.refinement = 2, to.flags = 0;
        held.tri = Calc_DWQB_Triangulation(loc, &to);
        if (held.tri && !plastic && !check && doc && level > 0) {
            const DWQB_Tri_Forces f = {
                {N, 100 * M_y, 100 * M_z, V_y, V_z, 100 * T_t, 10000 * B, 100 * T_w}};
            double mn[3] = {}, mx[3] = {};
            if (Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(held.tri, &f, mn, mx)) {
                ZOZ_Para_Printf(doc,
                                "%s╠╬\\x,min╬r = %.2lf N/mm²,  ╠╬\\x,max╬r = %.2lf N/mm²,  "
                                "Í╬\\min╬r = %.2lf N/mm²,  Í╬\\max╬r = %.2lf N/mm²\n",
                                "", 10 * mn[0], 10 * mx[0], 10 * mn[1], 10 * mx[1]);
                if (level != 1)
                    ZOZ_Para_Printf(doc, "%s╠╬\\v,max╬r = %.2lf N/mm²\n", "", 10 * mx[2]);
            }
        }
        // The first stored value of a node and its eight unit stresses.
        if (held.tri && !plastic && g.result_file_flag)
            Write_Result_File(held.tri, "e.res", false, [](const DWQB_Tri_Node& n, double* v) {
                v[0] = n.omega;
                std::copy(n.k, n.k + 8, v + 1);
                return true;
            });
    }
    const Section_Kept_Results* kept = Get_Extra_Record();
    // The lines of the line model.
    if (method == kGeneral_Line_Model && kept && kept->line_model_lines) {
        if (doc && level > 1) {
            ZOZ_Para_Printf(doc, "%sLinien des Querschnitts:\n", "");
            const TSV_Line_List* list = kept->line_model_lines;
            for (int i = 0; i < list->count; ++i) {
                const int number = list->items[i].number;
                double    a[2] = {}, e[2] = {};
                if (!Line_Ends(number, a, e)) continue;
                ZOZ_Para_Printf(doc,
                                "%s  %d:  y╬\\a╬r = %.1lf mm,  z╬\\a╬r = %.1lf mm,  y╬\\e╬r = "
                                "%.1lf mm,  z╬\\e╬r = %.1lf mm\n",
                                "", number, 10 * a[0], 10 * a[1], 10 * e[0], 10 * e[1]);
            }
        }
    }
    if (!check) {
        r.tsv_ex_result.status &= ~kSM_Line_Model;
        r.tsv_i_result.status &= ~kTSV_I_U_Valid;
    }
    // The second triangulation carries the limit values of the plastic limit stresses.
    Triangulation_Holder limits;
    if (method == kGeneral_Limit_Stresses && held.tri && kept && kept->plo_lines) {
        DWQB_Tri_Location loc;
        loc.ref_kind = 1;
        loc.axis_kind = 1;
        loc.pole_kind = 2;
        limits.tri = Calc_DWQB_Triangulation(loc, nullptr);
        // The limit strain and stresses (N/mm²) of the plastic limit state at
        // every node.
        if (limits.tri && g.result_file_flag)
            Write_Result_File(limits.tri, "p.res", true, [&](const DWQB_Tri_Node& n, double* v) {
                double strain = 0, stresses[3] = {};
                if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(
                        &n, &r.plo_result, kept->plo_lines, &strain, stresses))
                    return false;
                v[0] = 100 * n.omega;
                v[1] = strain;
                for (int j = 0; j < 3; ++j) v[2 + j] = 10 * stresses[j];
                return true;
            });
    }

    // Adjustments of the utilisations.
    const double* d = descriptor ? descriptor->dims[0] : nullptr;
    auto          outstand_zero = [&]() {
        if (!d || !descriptor || descriptor->type != kSection_Type_Q24) return;
        const float d1 = float(d[1]), d2 = float(d[2]), d6 = float(d[6]);
        if (10.0f * d2 < 5.0f * d6 + 10.0f * d1 - 0.001f) r.U_ct_outstand = 0;
    };
    if (plastic) {
        outstand_zero();
    } else {
        if (d && descriptor->type == kSection_Type_Rect_Hollow) {
            const float d0 = float(d[0]), d1 = float(d[1]), d6 = float(d[6]);
            if (std::fabs(20.0f * d6 - 10.0f * d1) < 0.001f ||
                std::fabs(20.0f * d6 - 10.0f * d0) < 0.001f) {
                r.U_ct_internal *= 0.5, r.U_ct_outstand *= 0.5, r.U_ct *= 0.5;
            }
        }
        outstand_zero();
    }
    // The utilisations stay unrounded: the verdicts take them as they are.
    if (!out.U) r.U = 0;
    if (!out.U_ct) r.U_ct_internal = r.U_ct_outstand = r.U_ct = 0;
    double s_max = std::max(o.sigma_1, o.sigma_2), s_min = std::min(o.sigma_1, o.sigma_2);
    double tau = o.tau, sigma_v = o.sigma_v;
    if (!check) r.U = r.U_ct = r.U_total = 0, s_max = s_min = tau = sigma_v = 0;

    Put(out.U_total, r.U_total);
    Put(out.U, r.U);
    Put(out.U_ct, r.U_ct);
    Put(out.sigma_max, s_max);
    Put(out.sigma_min, s_min);
    Put(out.tau, tau);
    Put(out.sigma_v, sigma_v);
    Put(out.limit_moment, o.limit_moment);

    auto finish = [&]() {
        if (method == kGeneral_Elastic || (result & kSR_Plastic_Valid)) return result;
        return (W & kSM_Elastic_Checks) ? result | kSR_Plastic_Valid : result;
    };
    if (!doc) return finish();
    // Not verifiable, unless a plastic method fell back to the elastic check.
    const bool fallback =
        (result & kSR_Plastic_Failed) == kSR_Plastic_Failed && (W & kSM_Elastic_Checks);
    if ((result & kSR_Not_Verifiable) && !fallback) {
        ZOZ_Para_Printf(doc, "%sDer Querschnitt kann nicht nachgewiesen werden %s\n", "",
                        Markup_Alarm());
        return result;
    }
    if (method != kGeneral_Elastic && !plastic) {
        ZOZ_Para_Printf(doc, "%sDer Querschnitt kann plastisch nicht nachgewiesen werden", "");
        if (W & kSM_Elastic_Checks) ZOZ_Para_Printf(doc, " %s", Markup_Alarm());
        ZOZ_Para_Printf(doc, "\n");
        if (!(W & kSM_Elastic_Checks)) return result;
    }
    if (!check) {
        if (result & kSR_Plastic_Valid)
            ZOZ_Para_Printf(doc, "%s%sM╬\\pl,N,Q╬r = %.2lf kNm\n", "",
                            level > 0 ? "plastisches Grenzmoment: " : "", o.limit_moment);
        return finish();
    }
    if (level >= 1) {
        if (W & kSM_I_Section) {
            Print_I_Section_Method_Lines(doc, &r.tsv_i_result, level);
        } else if (W & kSM_Line_Model) {
            Internal_Forces f;
            f.N = N, f.V_y = V_y, f.V_z = V_z, f.M_xp = 100 * T_t, f.M_y = 100 * M_y,
            f.M_z = 100 * M_z, f.M_xs = 100 * T_w, f.M_w = 10000 * B;
            Print_Line_Model_Lines(doc, r, f, kept ? kept->line_model_lines : nullptr);
        } else if (W & kSM_Limit_Stresses) {
            Print_Limit_Stress_Lines(doc, r, limits.tri, kept ? kept->plo_lines : nullptr, level,
                                     application);
        } else {
            Print_Elastic_Lines(doc, r, descriptor ? descriptor->type : -1, level);
        }
        Print_CT_Lines(doc, r, result, tube, level);
    } else {
        Print_Summary(doc, r.U, r.U_ct);
    }
    return finish();
}
