#include "sectioncheck/section_ct_check.h"

#include <cmath>
#include <vector>

#include "model/design_settings.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"
#include "profiles/profil.h"
#include "profiles/profile_import.h"
#include "profiles/section_forces.h"
#include "sectioncheck/plate_limits.h"
#include "sketch/steel_epsilon.h"

namespace {

constexpr const char* kDot = "╬/.╬r";

int Model_Stresses(Profil* p, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                   double T_w, double B) {
    double s_max = 0, s_min = 0;
    return Profil_DWQB_Stresses(p, N, M_y, M_z, V_y, V_z, T_t, T_w, B, &s_max, &s_min, nullptr,
                                nullptr);
}

Section_CT_Stress_Source g_stresses = Model_Stresses;

// " = u  <sign>  1  ok" of a utilisation: the unrounded value decides, with
// the digits the relation needs (printout/ratio_text.h).
void Comparison(FILE* doc, double u) {
    ZOZ_Para_Printf(doc, " = %s  %s  1  %s╬r", Ratio_Text(u, 3).c_str(), Ratio_Sign(u),
                    Ratio_Exceeded(u) ? Markup_Not_OK() : Markup_OK());
}

// A plate meets a class limit when its c/t is at most the limit: the ratio
// c/t / limit at most 1, with room only for the round-off of a c/t that lies
// on the limit (printout/ratio_text.h). A ratio just above 1 is the next class.
bool Within_Limit(double u) {
    return !Ratio_Exceeded(u);
}

void Zero_Small(double& v, double limit) {
    if (std::fabs(v) < limit) v = 0;
}

} // namespace

void Set_Section_CT_Stress_Source(Section_CT_Stress_Source source) {
    g_stresses = source ? source : Model_Stresses;
}

int Check_Section_CT(Profil* p, double gamma, int class_option_1, int fire, double fire_factor,
                     int method, double N, double M_y, double M_z, double V_y, double V_z,
                     double T_t, double T_w, double B, double* u_ct, FILE* doc, int level) {
    if (u_ct) *u_ct = 0;
    auto not_computable = [&]() {
        if (u_ct) *u_ct = -1;
        Print_Calculation_Error(doc, "c/t-Nachweis");
        return 1;
    };
    if (!p) return not_computable();

    Plate_Class_Parameters c;
    const Material_Data&   m = p->grade;
    if (m.kind == 2) {
        c.standard_word = kPlate_Standard_EN1999;
        if (m.buckling_class != 0) c.flags |= kPlate_Flag_Alu_Class_B;
        if (!p->rolled) c.flags |= kPlate_Flag_Alu_Welded;
    } else {
        c.standard_word = kPlate_Standard_EN1993 | (Code_Edition_Flag ? kPlate_Edition_2025 : 0);
    }
    if (class_option_1 == 0) c.flags |= kPlate_Flag_Raise;
    if (fire) c.flags |= kPlate_Flag_Factor;
    c.f_y = m.f_y;
    c.E = m.E;
    c.f_yd = gamma > 0 ? m.f_y / gamma : 0;
    c.factor = fire ? (fire_factor < 0.001 ? 0.85 : fire_factor) : 1.0;

    for (double* v : {&N, &V_y, &V_z}) Zero_Small(*v, 0.01);
    for (double* v : {&M_y, &M_z, &T_t, &T_w}) Zero_Small(*v, 0.0001);
    Zero_Small(B, 0.000001);
    bool loaded = false;
    for (double v : {N, M_y, M_z, V_y, V_z, T_t, T_w, B})
        if (std::fabs(v) >= 0.001) loaded = true;
    if (!loaded) {
        if (doc && level > 0)
            ZOZ_Para_Printf(doc, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n",
                            Line_Prefix, Markup_Warning());
        return 0;
    }

    // Stale plate stresses of an earlier section would classify the wrong one.
    if (g_stresses(p, N, M_y, M_z, V_y, V_z, T_t, T_w, B) != 0) return not_computable();
    // Classes 1 and 2 of the internal plates take the plastic distribution.
    std::vector<double> alpha_plastic(kSection_Max_Plates, -1.0);
    if (m.kind != 2) {
        Section_Plates_Plastic_Alpha(N, M_y, M_z, c.f_yd > 0 ? c.f_yd : m.f_y, alpha_plastic.data(),
                                     kSection_Max_Plates);
        c.alpha_plastic = alpha_plastic.data();
        c.n_alpha_plastic = kSection_Max_Plates;
    }
    double result[kPlate_Result_Size];
    if (Classify_Section_Plates(&c, result) == 0) return not_computable();

    const bool   plastic = method >= 1;
    const double U = result[kPlate_Result_All + (plastic ? 1 : 2)];
    if (U <= 0.001) return 0;
    if (u_ct) *u_ct = U;
    if (!doc) return 0;

    if (level <= 0) {
        ZOZ_Para_Printf(doc, "%sU╬\\c/t╬r", Line_Prefix);
        Comparison(doc, U);
        ZOZ_Para_Printf(doc, "\n");
        return 0;
    }
    ZOZ_Para_Set_Single_Tab(2, 10.0);
    if (level == 1) {
        ZOZ_Para_Printf(doc, "%sc/t-Nachweis: ╬t", Line_Prefix);
    } else {
        double       U_1 = result[kPlate_Result_All];
        const double U_2 = result[kPlate_Result_All + 1], U_3 = result[kPlate_Result_All + 2];
        if (!(U_1 > 0 && Within_Limit(U_1))) U_1 = 0;
        int cls = 0;
        if (U_1 < U_2 && Within_Limit(U_2))
            cls = U_2 < U_3 && Within_Limit(U_3) ? 3 : 2;
        else if (U_1 < U_3 && Within_Limit(U_3))
            cls = 3;
        else if (U_1 > 0)
            cls = 1;
        if (cls > 0) {
            ZOZ_Para_Printf(doc, "%sQuerschnitt in Klasse %d,  Materialbeiwert ", Line_Prefix, cls);
            const double eps = result[kPlate_Result_Eps + cls - 1];
            if (!fire) {
                ZOZ_Para_Printf(doc, "¥ = %.3lf", eps);
            } else {
                Steel_Epsilon(m.f_y, m.E, doc);
                if (std::fabs(c.factor - 1) > 0.01)
                    ZOZ_Para_Printf(doc, ",  Brandfall: %.2lf%s¥ = %.3lf", c.factor, kDot, eps);
            }
        } else {
            // Beyond the class-3 limits the section is in class 4.
            ZOZ_Para_Printf(doc, "%sQuerschnitt in Klasse %d", Line_Prefix,
                            Within_Limit(U_3) ? 3 : 4);
        }
        ZOZ_Para_Printf(doc, "\n%sc/t-Nachweis: ", Line_Prefix);
        if (p->type != PROFIL_TUBE) {
            const double G_o = result[kPlate_Result_Outstand + (plastic ? 1 : 2)];
            const double G_i = result[kPlate_Result_Internal + (plastic ? 1 : 2)];
            if (G_o > 0.001) {
                ZOZ_Para_Printf(doc, "╬teinseitig gestützt: Ausnutzung U╬\\c/t╬r");
                Comparison(doc, G_o);
                ZOZ_Para_Printf(doc, "\n");
            }
            if (G_i > 0.001) {
                ZOZ_Para_Printf(doc, "╬tbeidseitig gestützt: Ausnutzung U╬\\c/t╬r");
                Comparison(doc, G_i);
                ZOZ_Para_Printf(doc, "\n");
            }
            ZOZ_Para_Printf(doc, "╬t%s", G_o > 0.001 && G_i > 0.001 ? "gesamt: " : "");
        } else {
            ZOZ_Para_Printf(doc, "╬t");
        }
    }
    ZOZ_Para_Printf(doc, "Ausnutzung U╬\\c/t╬r");
    Comparison(doc, U);
    ZOZ_Para_Printf(doc, "  (bzgl. Querschnittsklasse %d)\n", plastic ? 2 : 3);
    ZOZ_Para_Clear_Tabs();
    return 0;
}
