#include "sectioncheck/member_section_check.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "material/material_data.h"
#include "material/steel_grade_lists.h"
#include "material/steel_grades.h"
#include "model/design_settings.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"
#include "profiles/profil.h"
#include "profiles/profile_import.h"
#include "profiles/profile_names.h"
#include "profiles/profile_values.h"
#include "sectioncheck/section_class.h"
#include "sectioncheck/section_ct_check.h"
#include "sectioncheck/section_general_check.h"

namespace {

const char* const P = Line_Prefix;

// Clearing thresholds: forces kN, moments kNm, bimoment kNm².
constexpr double kForce = 0.01;
constexpr double kMoment = 0.0001;
constexpr double kBimoment = 0.000001;

void Clear_Below(double& v, double limit) {
    if (std::fabs(v) < limit) v = 0;
}

// The unrounded utilisation decides (printout/ratio_text.h).
const char* Verdict_Markup(double u) {
    return Ratio_Exceeded(u) ? Markup_Not_OK() : Markup_OK();
}

enum class Road { Refused, Closed_Form, Thin_Walled };

struct Dispatch {
    Road road = Road::Refused;
    int  model_mode = 0; // Build_Profil_DWQB_Model: 1 own plate model, 0 standard shape
    bool warping_note = false;
};

bool Stocky_Flat(const Profil* p) {
    const double h = p->h, t = p->t_w;
    if (!(h > 0) || !(t > 0)) return false;
    return std::max(h / t, t / h) < 5.001;
}

Dispatch Choose_Road(const Profil* p, int method, FILE* doc, int level) {
    const bool  tell = doc && level > 0;
    const int   type = p->type;
    const char* no_plastic = "%splastischer Nachweis für dieses Profil nicht möglich %s\n";
    Dispatch    d;
    if (method != 0) {
        if (p->source == PROFIL_IMPORTED) {
            if (method == 1) {
                if (tell)
                    ZOZ_Para_Printf(doc, "%sZT-SECT-Profil: Nachweis nicht möglich %s\n", P,
                                    Markup_Alarm());
                return d;
            }
            d.road = Road::Thin_Walled;
            return d;
        }
        if (type == PROFIL_ROUND || (type == PROFIL_FLAT && method != 3) ||
            (method == 1 && Profil_Type_Matches(PROFIL_TUBE, type))) {
            if (tell) ZOZ_Para_Printf(doc, no_plastic, P, Markup_Alarm());
            return d;
        }
        d.road = Road::Thin_Walled;
        d.warping_note = type == PROFIL_TUBE || type == PROFIL_FLAT;
        return d;
    }
    d.model_mode = 1;
    if (p->source == PROFIL_IMPORTED) {
        d.road = Road::Thin_Walled;
        return d;
    }
    d.warping_note = type == PROFIL_TUBE || type == PROFIL_ROUND || type == PROFIL_FLAT;
    if (type == PROFIL_ROUND || (type == PROFIL_FLAT && Stocky_Flat(p)))
        d.road = Road::Closed_Form;
    else
        d.road = Road::Thin_Walled;
    return d;
}

void Warping_Note(const Profil* p, FILE* doc) {
    const char* kind = p->type == PROFIL_TUBE   ? "Hohlprofil"
                       : p->type == PROFIL_FLAT ? "Flachstahl"
                                                : "Rundstahl";
    ZOZ_Para_Printf(doc,
                    "%s%s: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n",
                    P, kind);
}

struct Forces {
    double N, M_y, M_z, V_y, V_z, T_t;
};

// The force line of the closed-form road: N, M_y, V_z, M_z, V_y, T_t, four to
// a line. axis false: a round bar (M and V without their axis letters).
void Print_Force_Line(FILE* doc, const Forces& f, bool axis) {
    ZOZ_Para_Printf(doc, "%selastischer Spannungsnachweis für  ", P);
    int         count = 0;
    const char* sep = "";
    auto        item = [&](double v, const char* format, const char* letter) {
        if (std::fabs(v) <= 0.001) return;
        if (count == 4) {
            ZOZ_Para_Printf(doc, "\n%s  ", P);
            sep = "";
        }
        if (letter)
            ZOZ_Para_Printf(doc, format, sep, letter, v);
        else
            ZOZ_Para_Printf(doc, format, sep, v);
        sep = ", ";
        ++count;
    };
    const char* M = "%sM╬\\%s,Ed╬r = %.2lf kNm";
    const char* V = "%sV╬\\%s,Ed╬r = %.2lf kN";
    item(f.N, "%sN╬\\Ed╬r = %.2lf kN", nullptr);
    item(f.M_y, M, axis ? "y" : "");
    item(f.V_z, V, axis ? "z" : "");
    item(f.M_z, M, "z");
    item(f.V_y, V, "y");
    item(f.T_t, "%sT╬\\t,Ed╬r = %.2lf kNm", nullptr);
    ZOZ_Para_Printf(doc, "\n");
}

Section_Check_Word Closed_Form(Profil* p, double gamma, int class_option_1, int class_option_2,
                               int zero_test, Forces f, const Member_Check_Slots& s, FILE* doc,
                               int level) {
    const bool   round = p->type == PROFIL_ROUND;
    const double f_yd = Stress_Ratio(p->grade.f_y, gamma);
    if (round) {
        f.M_y = std::hypot(f.M_y, f.M_z);
        f.M_z = 0;
        f.V_z = std::hypot(f.V_y, f.V_z);
        f.V_y = 0;
    }
    const double A = p->A;
    const double sigma_N = A > 0 ? f.N * 1000 / A : 0;
    double       sigma_M = 0, tau_V = 0, W_T = 0;
    if (round) {
        const double d = p->h;
        if (p->I_y > 0) sigma_M = std::fabs(f.M_y) / p->I_y * d / 2 * 1e6;
        // The largest shear stress of a solid circle is 4/3 of the mean.
        if (A > 0) tau_V = 4.0 / 3.0 * 1000 * std::fabs(f.V_z) / A;
        W_T = kPi / 2 * std::pow(d / 2, 3);
    } else {
        const double h = p->h, t = p->t_w;
        if (p->I_y > 0) sigma_M += std::fabs(f.M_y) / p->I_y * h / 2 * 1e6;
        if (p->I_z > 0) sigma_M += std::fabs(f.M_z) / p->I_z * t / 2 * 1e6;
        if (A > 0) tau_V = 1500 * std::hypot(f.V_y, f.V_z) / A;
        Torsion_Rectangle(t, h, &W_T);
    }
    const double sigma_max = sigma_N + sigma_M, sigma_min = sigma_N - sigma_M;
    const double sigma_abs = std::max(std::fabs(sigma_max), std::fabs(sigma_min));
    double       tau = tau_V;
    if (W_T > 0.001) tau += std::fabs(f.T_t * 1e6) / W_T;
    // EN 1993-1-1 (6.1) with sigma_z = 0, the largest normal and shear stress
    // taken at one point (on the safe side where they do not coincide).
    const double sigma_v = std::sqrt(sigma_abs * sigma_abs + 3 * tau * tau);
    // No yield strength or partial factor: nothing can be verified.
    const double u = f_yd > 0 ? sigma_v / f_yd : -1;

    double u_ct = 0;
    if (s.u_ct) {
        Classify_Profil(p, -f.N * 1000, -f.M_y * 1e6, -f.M_z * 1e6, gamma, class_option_1,
                        class_option_2, nullptr, nullptr, nullptr, 3, &u_ct, doc, level, "");
    }
    if (s.u_max) *s.u_max = std::max({u, u_ct >= 0 ? u_ct : 0.0, 0.0});
    if (s.u) *s.u = u;
    if (s.u_ct) *s.u_ct = u_ct;
    if (s.sigma_max) *s.sigma_max = sigma_max;
    if (s.sigma_min) *s.sigma_min = sigma_min;
    if (s.tau) *s.tau = tau;
    if (s.sigma_v) *s.sigma_v = sigma_v;
    if (s.m_limit) *s.m_limit = 0;

    if (doc) {
        if (level > 0) Print_Force_Line(doc, f, !round);
        if (level >= 2) {
            ZOZ_Para_Printf(doc, "%selastische Spannungen: ", P);
            ZOZ_Para_Printf(doc,
                            "min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max "
                            "╠╬\\v╬r = %.2lf N/mm²\n",
                            sigma_min, sigma_max, tau, sigma_v);
            if (zero_test) {
                ZOZ_Para_Printf(doc, "%szul. ", P);
                ZOZ_Para_Printf(doc, "Vergleichsspannung: ");
                ZOZ_Para_Printf(doc, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", f_yd);
            }
        }
        ZOZ_Para_Set_Single_Tab(2, 8.0);
        ZOZ_Para_Printf(doc, "%s", P);
        if (level >= 1) ZOZ_Para_Printf(doc, "Nachweis: ╬t");
        const Relation_Texts v = Relation_Of(sigma_v, f_yd, 2);
        ZOZ_Para_Printf(
            doc, "╠╬\\v╬r = %s N/mm²  %s  ╠╬\\v,Rd╬r = %s N/mm²  ê  U%s = %s  %s  1  %s\n",
            v.a.c_str(), v.sign, v.b.c_str(), level >= 2 ? "╬\\╠v╬r" : "", Ratio_Text(u, 3).c_str(),
            Ratio_Sign(u), u >= 0 ? Verdict_Markup(u) : Markup_Not_OK());
        if (u > 0.001 && u_ct > 0.001) {
            ZOZ_Para_Printf(doc, "%s", P);
            if (level > 0) ZOZ_Para_Printf(doc, "Ausnutzungen: Tragfähigkeit ");
            ZOZ_Para_Printf(doc, "U╬\\╠╬r = %s", Ratio_Text(u, 3).c_str());
            ZOZ_Para_Printf(doc, "  %s  1  %s╬r", Ratio_Sign(u), Verdict_Markup(u));
            ZOZ_Para_Printf(doc, ",  ");
            if (level > 0) ZOZ_Para_Printf(doc, "c/t-Verhältnis ");
            ZOZ_Para_Printf(doc, "U╬\\c/t╬r = %s", Ratio_Text(u_ct, 3).c_str());
            ZOZ_Para_Printf(doc, "  %s  1  %s╬r", Ratio_Sign(u_ct), Verdict_Markup(u_ct));
            if (level > 0) ZOZ_Para_Printf(doc, "  (bzgl. Querschnittsklasse 3)");
            ZOZ_Para_Printf(doc, "\n");
        }
        ZOZ_Para_Clear_Tabs();
    }
    // A section without yield strength or area gives no verification.
    if (u < 0 || !(A > 0)) return 0;
    return kMember_Verified;
}

Section_Check_Word Thin_Walled(Profil* p, double gamma, int class_option_1, int zero_test,
                               int method, int model_mode, double N, double M_y, double M_z,
                               double V_y, double V_z, double T_t, double T_w, double B,
                               const Member_Check_Slots& s, FILE* doc, int level) {
    // Under the 2025 edition a high-strength steel takes its strengths for the
    // largest plate thickness.
    if (Code_Edition_Flag && Is_High_Strength_Steel(p->grade.f_y))
        Material_Check(&p->grade, Profil_Max_Thickness(p), nullptr, 0, "");
    const Section_Descriptor* model = Build_Profil_DWQB_Model(p, model_mode, 0);
    if (!model) return 0;
    const double t_max = Profil_Max_Thickness(p);
    const double f_grade = Steel_Yield_Strength(Material_Grade_Id(&p->grade), t_max);
    if (!(std::fabs(f_grade - p->grade.f_y) <= 1)) return kMember_Grade_Differs;

    Section_General_Options o;
    o.method = method;
    o.unused[0] = 1;
    o.unused[5] = 1;
    Section_General_Outputs out{s.u_max,     s.u,   s.u_ct,    s.sigma_max,
                                s.sigma_min, s.tau, s.sigma_v, s.m_limit};
    Section_Check_Word      word = static_cast<Section_Check_Word>(
        Check_Section_General(model, &o, zero_test, gamma, p->type == PROFIL_TUBE ? 1 : 0, N, M_y,
                                   M_z, V_y, V_z, T_t, T_w, B, &out, doc, level));
    if ((method == 1 || method == 2) &&
        (p->source == PROFIL_IMPORTED || p->type == PROFIL_FLAT || p->type == PROFIL_ROUND))
        word |= kMember_Plastic;
    if (s.u_ct) {
        if (doc && level >= 2) ZOZ_Para_Add_Space(0.3);
        const int rc = Check_Section_CT(p, gamma, class_option_1, 0, 0.0, method, N, M_y, M_z, V_y,
                                        V_z, T_t, T_w, B, s.u_ct, doc, level);
        if (rc != 0 || *s.u_ct < -0.1)
            word |= kMember_CT_Failed;
        else if (s.u_max && *s.u_ct > *s.u_max)
            *s.u_max = *s.u_ct;
    }
    return word;
}

} // namespace

Section_Check_Word Check_Section(Profil* p, double gamma, int class_option_1, int class_option_2,
                                 int zero_test, int method, double N, double M_y, double M_z,
                                 double V_y, double V_z, double T_t, double T_w, double B,
                                 const Member_Check_Slots& slots, FILE* doc, int level) {
    if (!p) return 0;
    // A section that could not be described gives no verification, whatever
    // values its record still holds.
    if (!Profil_Section_Described(p)) {
        if (doc)
            ZOZ_Para_Printf(doc, "%sFehler bei der Querschnittsbeschreibung %s\n", P,
                            Markup_Alarm());
        return 0;
    }
    // A force that is not a number gives no verification.
    for (double v : {N, M_y, M_z, V_y, V_z, T_t, T_w, B})
        if (!std::isfinite(v)) return 0;
    Clear_Below(N, kForce);
    Clear_Below(V_y, kForce);
    Clear_Below(V_z, kForce);
    Clear_Below(M_y, kMoment);
    Clear_Below(M_z, kMoment);
    Clear_Below(T_t, kMoment);
    Clear_Below(T_w, kMoment);
    Clear_Below(B, kBimoment);
    if (zero_test) {
        bool any = false;
        for (double v : {N, M_y, M_z, V_y, V_z, T_t, T_w, B}) any = any || std::fabs(v) >= 0.001;
        if (!any) {
            if (doc && level > 0)
                ZOZ_Para_Printf(doc, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", P,
                                Markup_Warning());
            return 0;
        }
    }
    Dispatch d = Choose_Road(p, method, doc, level);
    if (d.road == Road::Refused) return 0;
    // The thin-walled model of a flat bar is its centre-line plate, which
    // carries no shear across its thickness: sheared that way, the bar takes
    // the closed form, whose 1.5 V/A of a rectangle covers both directions
    // (EN 1993-1-1 6.2.6(4), (6.1)).
    if (d.road == Road::Thin_Walled && method == 0 && p->type == PROFIL_FLAT &&
        p->source != PROFIL_IMPORTED && std::fabs(p->t_w <= p->h ? V_y : V_z) >= 0.001)
        d.road = Road::Closed_Form;
    if (d.warping_note && (std::fabs(T_w) > 0.0001 || std::fabs(B) > 0.000001)) {
        if (doc && level > 0) Warping_Note(p, doc);
        T_w = 0;
        B = 0;
    }
    if (d.road == Road::Closed_Form)
        return Closed_Form(p, gamma, class_option_1, class_option_2, zero_test,
                           {N, M_y, M_z, V_y, V_z, T_t}, slots, doc, level);
    return Thin_Walled(p, gamma, class_option_1, zero_test, method, d.model_mode, N, M_y, M_z, V_y,
                       V_z, T_t, T_w, B, slots, doc, level);
}
