#include "sectioncheck/method_conditions.h"

#include <cmath>

#include "material/material_data.h"
#include "nad/nad_ec3.h"
#include "nad/nad_set.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "profiles/profil.h"
#include "sectioncheck/section_class.h"
#include "sketch/steel_epsilon.h"

namespace {

constexpr const char* kDot = "╬/.╬r";

const NAD_EC3_Part* Active_EC3() {
    return NAD_Get_EC3();
}

Shear_Buckling_EC3_Source g_ec3_source = Active_EC3;

void Passed_Tail(FILE* doc, int limit) {
    ZOZ_Para_Printf(doc, " ¾ %d  %s\n", limit, Markup_OK_Violet());
}

void Failed_Tail(FILE* doc, int limit) {
    ZOZ_Para_Printf(doc, " %s╬H>╬r%s %d  ê  genauer Nachweis erforderlich %s\n", Markup_Red(),
                    Markup_Colour_End(), limit, Markup_Alarm());
}

int Permitted_Class(int method) {
    return method == 0 ? 3 : 2;
}

} // namespace

void Set_Shear_Buckling_EC3_Source(Shear_Buckling_EC3_Source source) {
    g_ec3_source = source ? source : Active_EC3;
}

namespace {

// How one of the class conditions judges: the classification's options, the
// class judged (the profile's or the web's) and its line.
struct Class_Condition {
    int         class_option_1, class_option_2;
    bool        level_zero;    // classify at level 0 instead of the caller's
    bool        web;           // judge the web's class
    bool        line_for_none; // write the line also for class 0
    const char* text;          // "%s...%d": the prefix and the class
};

int Judge_Class(Profil* p, int method, double N, double M_y, double M_z, double gamma,
                const Class_Condition& c, FILE* doc, int level) {
    if (method < 0 || !p || p->source == PROFIL_IMPORTED) return 0;
    const int c_p = Permitted_Class(method);
    if (doc && level >= 2)
        ZOZ_Para_Printf(doc, "%sNachweisverfahren '%s' ê zul. Q-Klasse %d\n", Line_Prefix,
                        method > 0 ? "Elastisch-Plastisch" : "Elastisch-Elastisch", c_p);
    int       k_w = 0;
    const int k_p =
        Classify_Profil(p, N, M_y, M_z, gamma, c.class_option_1, c.class_option_2, nullptr, nullptr,
                        &k_w, 0, nullptr, nullptr, c.level_zero ? 0 : level, "");
    const int k = k_p < 0 ? -1 : c.web ? k_w : k_p;
    // A class that cannot be formed permits no method.
    const int failed = k > c_p || k < 0;
    if (k < 0) Print_Calculation_Error(doc, "Querschnittsklasse");
    if (doc && (k != 0 || c.line_for_none)) {
        ZOZ_Para_Printf(doc, c.text, Line_Prefix, k);
        failed ? Failed_Tail(doc, c_p) : Passed_Tail(doc, c_p);
    }
    return failed;
}

} // namespace

int Check_Class_For_Method(Profil* p, int method, double N, double M_y, double M_z, double gamma,
                           int class_option_1, int class_option_2, FILE* doc, int level) {
    const Class_Condition c{class_option_1, class_option_2, false,
                            false,          true,           "%sQ-Klasse des Profils %d"};
    return Judge_Class(p, method, N, M_y, M_z, gamma, c, doc, level);
}

int Check_Plate_Buckling_Class(Profil* p, int method, double N, double M_y, double M_z,
                               double gamma, FILE* doc, int level) {
    const Class_Condition c{1, 0, false, false, false, "%sPlattenbeulen: Q-Klasse des Profils %d"};
    return Judge_Class(p, method, N, M_y, M_z, gamma, c, doc, level);
}

int Check_Web_Plate_Buckling_Class(Profil* p, int method, double N, double M_y, double M_z,
                                   double gamma, FILE* doc, int level) {
    const Class_Condition c{1, 0, true, true, true, "%sPlattenbeulen: Q-Klasse des Stegblechs %d"};
    return Judge_Class(p, method, N, M_y, M_z, gamma, c, doc, level);
}

int Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE* doc, int level) {
    const NAD_EC3_Part* ec3 = g_ec3_source();
    double              eta = ec3 ? ec3->ec3_8.eta : 1.0;
    // An eta of 0 or less from a set file would make every web pass.
    if (!(eta > 0)) eta = 1.0;
    const double eps = Steel_Epsilon(f_y, E, nullptr);
    if (!(eps > 0) || !(t_p >= 0.001) || !std::isfinite(h_p)) {
        Print_Calculation_Error(doc, "Schubbeulen");
        return 1;
    }
    const double L = 72 * eps / eta, r = h_p / t_p;
    const int    failed = r > L + 0.001;
    if (doc) {
        ZOZ_Para_Printf(doc, "%sSchubbeulen: h╬\\p╬r/t╬\\p╬r = %.2lf", Line_Prefix, r);
        if (failed)
            ZOZ_Para_Printf(doc, " %s╬H>╬r%s ", Markup_Red(), Markup_Colour_End());
        else
            ZOZ_Para_Printf(doc, " ¾ ");
        ZOZ_Para_Printf(doc, "72%s¥/┴ = %.2lf", kDot, L);
        if (level >= 2)
            ZOZ_Para_Printf(doc, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm", h_p, t_p);
        if (failed)
            ZOZ_Para_Printf(doc, "  ê  genauer Nachweis erforderlich %s", Markup_Alarm());
        else
            ZOZ_Para_Printf(doc, "  %s", Markup_OK_Violet());
        ZOZ_Para_Printf(doc, "\n");
    }
    return failed;
}

int Classify_Plate_Strip(int kind, double b, double t, const Material_Data* m, double force,
                         double gamma, FILE* doc, int level) {
    if (b < 0.001 || t < 0.001) return 0;
    return Classify_Part(m, kind, 1, b / t, 1, force / (b * t), gamma, 0, nullptr, doc, level,
                         nullptr);
}

int Check_Stiffener_Class(double b, double t, const Material_Data* m, double force, double gamma,
                          FILE* doc, int level) {
    const bool W = doc && level >= 1;
    if (W) {
        ZOZ_Para_Printf(doc, "%sVoraussetzung: Steifen nicht beulgefährdet:", Line_Prefix);
        if (level == 1)
            ZOZ_Para_Printf(doc, "  ");
        else
            ZOZ_Para_Printf(doc, "\n%s", Line_Prefix);
    }
    if (b < 0.001 || t < 0.001) {
        if (W)
            ZOZ_Para_Printf(doc, ",  Q-Klasse %d ¾ %d", 0, 3);
        else if (doc)
            ZOZ_Para_Printf(doc, "%sQ-Klasse der Steifen %d", Line_Prefix, 0);
        if (doc) ZOZ_Para_Printf(doc, "  %s\n", Markup_OK_Violet());
        return 0;
    }
    const int k = Classify_Part(m, kPart_Outstand, 1, b / t, 1, force / (b * t), gamma, 0, nullptr,
                                doc, level, nullptr);
    // A class that cannot be formed is no proof that the stiffener holds.
    const int failed = k > 3 || k < 0;
    if (!doc) return failed;
    if (k < 0) Print_Calculation_Error(doc, "Querschnittsklasse");
    if (W)
        ZOZ_Para_Printf(doc, ",  Q-Klasse %d", k);
    else
        ZOZ_Para_Printf(doc, "%sQ-Klasse der Steifen %d", Line_Prefix, k);
    if (!failed) {
        if (W) ZOZ_Para_Printf(doc, " ¾ %d", 3);
        ZOZ_Para_Printf(doc, "  %s\n", Markup_OK_Violet());
        return 0;
    }
    ZOZ_Para_Printf(doc, " %s╬H>╬r%s %d  %s\n", Markup_Red(), Markup_Colour_End(), 3,
                    Markup_Not_OK());
    return 1;
}

bool Web_Holds_Shear_Buckling(const Profil& p, double V_y, double V_z, FILE* doc, int level) {
    if (p.source == PROFIL_IMPORTED || !Is_I_Family(p.type)) return true;
    if (std::fabs(V_y) < 10 && std::fabs(V_z) < 10) return true;
    const double h_p = p.h - p.t_fo - p.t_fu;
    if (!Check_Shear_Buckling(h_p, p.t_w, p.grade.f_y, p.grade.E, nullptr, 0)) return true;
    if (doc) Check_Shear_Buckling(h_p, p.t_w, p.grade.f_y, p.grade.E, doc, level);
    return false;
}
