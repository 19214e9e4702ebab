#include "sectioncheck/design_check_printouts.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/numeric.h"
#include "base/text_utils.h"
#include "material/alu_grades.h"
#include "material/steel_grades.h"
#include "plastic/line_model_check.h"
#include "profiles/section_descriptor.h"
#include "sectioncheck/design_check_plates.h"
#include "sectioncheck/design_check_settings.h"
#include "sectioncheck/section_design_check.h"
#include "thinwall/section_link.h"

namespace {

constexpr const char* kP = "  ";       // the line prefix
constexpr int         kName_Text = 40; // the key's name text

FILE* g_stream = nullptr;

double Value(int slot) {
    return Get_Computing_Section()->values[slot];
}

int Material_Kind(const int* check_word) {
    return check_word ? (check_word[0] & kCheck_Material_Mask) : 0;
}

// The section a member program's check-data function gives for the element.
struct Element_Section {
    const Computing_Section_Key* key = nullptr;
    const Section_Key_Data*      form = nullptr;
    const char*                  name = nullptr; // the name text; none: the key's own
};

bool Section_Of(const Check_Data_Slot* element, Element_Section* s) {
    *s = Element_Section{};
    if (!element) return false;
    const Computing_Section_Key* key = nullptr;
    const Section_Key_Data*      form = nullptr;
    const char*                  name = nullptr;
    const int                    answer =
        Call_Check_Data_Callback(const_cast<Check_Data_Slot*>(element), &key, &form, &name);
    if (!answer || !key || !form) return false;
    s->key = key;
    s->form = form;
    s->name = name;
    return true;
}

// The name text of at most 40 characters.
std::string Name_Text(const char* name) {
    return name ? std::string(name, strnlen(name, kName_Text)) : std::string();
}

// The profile name: from the fifth character of the name text, blanks
// trimmed on both sides, at most 35 characters.
std::string Profile_Name(const char* name) {
    const std::string text = Name_Text(name);
    if (text.size() <= 4) return std::string();
    return std::string(Trim_Blanks(text.c_str() + 4)).substr(0, 35);
}

bool Turned(const char* name) {
    return name && name[0] == '-';
}

// The partial factor of a check-data object: its first real, for kind 214
// its third when above 0. False without one.
bool Object_Gamma(const Check_Data* object, double* gamma) {
    if (!object || object->n_reals < 1 || !object->reals) return false;
    *gamma = object->reals[0];
    if (object->kind == 214 && object->n_reals >= 3 && object->reals[2] > 0)
        *gamma = object->reals[2];
    return true;
}

// The standard's text after " %sMaterial".
void Print_Standard(FILE* s, int K, bool edition_2025) {
    switch (K) {
    case kCheck_Material_Steel:
        Print_Section_Check(s, "%s", edition_2025 ? " (EN 1993:2025)" : " (EN 1993)");
        break;
    case kCheck_Material_Aluminium: Print_Section_Check(s, " (EN 1999)"); break;
    case 0: Print_Section_Check(s, " (DIN 18800)"); break;
    default: Print_Section_Check(s, " (%s)", "?????"); break;
    }
}

// f_y of the grade for the key's largest plate thickness (mm, 0 when the
// computing section cannot be set up, so that the thinnest range applies).
double Yield_Strength(int K, int grade_word, const Element_Section& e, int spatial, double* t_max) {
    const double t =
        Setup_Design_Check_Section(e.key, e.name, spatial) <= 0 ? 10 * Value(kDWQB_V_T_Max) : 0;
    if (t_max) *t_max = t;
    return K == kCheck_Material_Aluminium ? Alu_Grade_F0(grade_word)
                                          : Steel_Yield_Strength(grade_word, t);
}

void Print_Fire(FILE* s, const Section_Key_Data* form, double f_y) {
    const double k = form->fire_k_y;
    Print_Section_Check(s,
                        " %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * "
                        "k╬\\y,fi╬r = %.0f * %.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n",
                        kP, form->fire_temperature, f_y, k, k * f_y);
}

// ---- Section lines ----

struct Shape {
    const char* name;
    int         plane, spatial; // type numbers
};

const Shape* Shape_Of(int kind) {
    static const Shape kShapes[] = {
        {"I-Querschnitt", 1, 1},
        {"T-Querschnitt", 2, 2},
        {"U-Querschnitt", 3, 3},
        {"M-Querschnitt", 2, 4},
        {"L-Querschnitt", 5, 5},
        {"Z-Querschnitt", 6, 6},
        {"Rohr", 8, 7},
        {"doppeltsymm. Kasten", 6, 8},
        {"Pi-Querschnitt", 4, 9},
        {"einfachsymm. Kasten", 5, 10},
        {"Flacheisen", 9, 12},
        {"Rundstahl", 10, 13},
        {"allg. I-Querschnitt", 3, 11},
        {"gedrehter I-Querschnitt", 7, 14},
    };
    return kind >= 1 && kind <= 14 ? &kShapes[kind - 1] : nullptr;
}

void Print_Geometry(FILE* s, int kind, const float* d) {
    switch (kind) {
    case 7:
        Print_Section_Check(s, "r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm", d[0] / 2.0,
                            d[0] / 2.0 - d[2]);
        break;
    case 8:
        Print_Section_Check(s,
                            "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = "
                            "%.1f cm",
                            d[7], d[6] / 2.0, d[4], d[2], d[5]);
        break;
    case 9:
        Print_Section_Check(s,
                            "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  "
                            "t╬\\o╬r = %.1f cm\n %s    b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  "
                            "t╬\\u╬r = %.1f cm",
                            d[7], d[6] / 2.0, d[4], d[2], d[5], kP, d[0], d[3], d[1]);
        break;
    case 10:
        Print_Section_Check(s,
                            "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  "
                            "t╬\\o╬r = %.1f cm\n %s    t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
                            d[7], d[6] / 2.0, d[4], d[2], d[5], kP, d[3], d[1]);
        break;
    case 11: Print_Section_Check(s, "h = %.1f cm,  b = %.1f cm", d[0], d[1]); break;
    case 12: Print_Section_Check(s, "d = %.1f cm", d[0]); break;
    case 13:
        Print_Section_Check(s,
                            "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  "
                            "b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.1f cm",
                            d[0], d[3], d[4], d[1], d[5], d[2]);
        break;
    default: // I, T, U, M, L, Z and the turned I
        Print_Section_Check(s, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2],
                            d[1], d[3]);
        break;
    }
}

void Print_Values(FILE* s, int spatial) {
    Print_Section_Check(s, " %sQuerschnittswerte:  ", kP);
    if (!spatial) {
        Print_Section_Check(s, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n", Value(kDWQB_V_A),
                            Value(kDWQB_V_I_Y));
        return;
    }
    Print_Section_Check(s,
                        "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  "
                        "I╬\\mn╬r = %.1f cm╬/4╬r\n",
                        Value(kDWQB_V_A), Value(kDWQB_V_I_Y), Value(kDWQB_V_I_Z),
                        Value(kDWQB_V_I_YZ));
    const double alpha = Value(kDWQB_V_Alpha);
    if (std::fabs(alpha) > 0.001)
        Print_Section_Check(s,
                            " %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  "
                            "I╬\\%s╬r = %.1f cm╬/4╬r,  %s = %.2f °\n",
                            kP, "┴", Value(kDWQB_V_I_Eta), "Ë", Value(kDWQB_V_I_Zeta), "║",
                            alpha * kDegrees_Per_Radian);
    Print_Section_Check(s,
                        " %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = "
                        "%.2f cm╬/6╬r\n",
                        kP, Value(kDWQB_V_I_T), Value(kDWQB_V_I_Omega));
}

// ---- Method data ----

struct Interaction_Type {
    const char* title;
    const char* values;
    double      scale[4];
    int         count;
};

void Print_Interaction(FILE* s, int type, const Section_Key_Data* form) {
    static const Interaction_Type kTypes[] = {
        {"  Biegung um y-Achse - doppeltsymmetrische I-Profile",
         "A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r",
         {10000, 100, 100, 1000000},
         4},
        {"  Biegung um y-Achse - einfachsymmetrisch",
         "A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = "
         "%.1f cm",
         {10000, 10000, 10000, 100},
         4},
        {"  Biegung um y-Achse - doppeltsymmetrisch",
         "A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm",
         {10000, 10000, 100, 0},
         3},
        {"  Biegung um z-Achse - doppeltsymmetrisch",
         "A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm",
         {10000, 10000, 100, 0},
         3},
        {"  Biegung um y- und z-Achse - Kreisring",
         "d╬\\M╬r = %.1f cm,  t = %.1f cm",
         {100, 100, 0, 0},
         2},
    };
    const float* e = form->interaction;
    Print_Section_Check(s, " %sInteraktionsbedingung %d:", kP, type);
    const Interaction_Type* t = type >= 1 && type <= 5 ? &kTypes[type - 1] : nullptr;
    if (t) Print_Section_Check(s, "%s", t->title);
    Print_Section_Check(s, "\n %sInteraktionswerte:  ", kP);
    if (t) {
        double v[4] = {};
        for (int i = 0; i < t->count; ++i) v[i] = t->scale[i] * e[i];
        // The values line of the type takes its first count values (printf
        // leaves the others unread).
        Print_Section_Check(s, t->values, v[0], v[1], v[2], v[3]);
    }
    Print_Section_Check(s, ",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n", "╗", 0.001 * e[4]);
}

// The section lines of the partial internal forces method (entries in cm)
// and its shape factors.
void Print_I_Section_Data(FILE* s, const Section_Key_Data* form, int spatial) {
    const float* m = form->method_data;
    const int    c = form->method_word & 0xF;
    if (c == 2 || c == 3) {
        Print_Section_Check(s,
                            " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, "
                            "Hauptachsendrehwinkel %s = %.2f °:\n",
                            kP, c, "║", Value(kDWQB_V_Alpha) * kDegrees_Per_Radian);
        if (m[8] > 0 && m[9] > 0)
            Print_Section_Check(s,
                                " %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  "
                                "z╬\\o╬r = %.2f cm\n",
                                kP, m[8], m[9], m[2] - m[0], m[3] - m[1]);
        if (m[10] > 0 && m[11] > 0)
            Print_Section_Check(s, " %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n", kP, m[10], m[11]);
        if (m[12] > 0 && m[13] > 0)
            Print_Section_Check(s,
                                " %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  "
                                "z╬\\u╬r = %.2f cm\n",
                                kP, m[12], m[13], m[6] - m[0], m[7] - m[1]);
    } else if (c == 14) {
        const double d = m[10], t = m[11];
        if (0.00001 * d > d - 2 * t)
            Print_Section_Check(s, " %sRundstahl-Querschnitt:  d = %.2f cm\n", kP, d);
        else
            Print_Section_Check(
                s, " %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n", kP, d,
                d - 2 * t);
    } else if (c == 15) {
        Print_Section_Check(s, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", kP, m[10],
                            m[11]);
    } else if (c == 1) {
        Print_Section_Check(s, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", kP, m[10],
                            m[11]);
    }
    if (!spatial)
        Print_Section_Check(s, " %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n", kP, "║", m[14]);
    else
        Print_Section_Check(s,
                            " %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = "
                            "%.3f\n",
                            kP, "║", "┴", m[14], "║", "Ë", m[15]);
}

// ---- Check method ----

// The factor of a limit moment: 0.8 x above 1.25, else 1.
double Limitation_Factor(double x) {
    return x > 1.25 ? 0.8 * x : 1.0;
}

void Print_Limitation(FILE* s, int W, bool din, double x_1, double x_2) {
    if (!(W & kSM_No_Limitation)) {
        Print_Section_Check(s,
                            " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", kP);
        Print_Section_Check(s, "  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n", "└", "┴",
                            Limitation_Factor(x_1), "└", "Ë", Limitation_Factor(x_2));
    } else if (din) {
        Print_Section_Check(s, " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n",
                            kP);
    } else {
        Print_Section_Check(s, " %s Keine Begrenzung der Grenzbiegemomente.\n", kP);
    }
}

void Print_Design_Strengths(FILE* s, double gamma, double f_yd, double tau_Rd) {
    Print_Section_Check(s,
                        ":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f "
                        "MN/m╬/2╬r\n",
                        kP, "└", gamma, f_yd, "Í", tau_Rd);
}

// The plastic limit forces of the parts of the partial internal forces
// method; f, v kN/m², entries in cm turned into m.
void Print_Part_Limit_Forces(FILE* s, const Section_Key_Data* form, double f_yd, double tau_Rd) {
    const double f = 1000 * f_yd, v = 1000 * tau_Rd;
    double       e[16];
    for (int i = 0; i < 16; ++i) e[i] = 0.01 * form->method_data[i];
    const int c = form->method_word & 0xF;
    if (c == 1 || c == 14) {
        const double r_a = e[10] / 2, r_i = r_a - e[11];
        const double a2 = r_a * r_a - r_i * r_i, a3 = r_a * r_a * r_a - r_i * r_i * r_i;
        Print_Section_Check(
            s,
            " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  "
            "M╬\\pl╬r = %.2f kNm\n",
            kP, 2 * v * a2, 2 * kPi / 3 * v * a3, kPi * f * a2, 4.0 / 3 * f * a3);
    } else if (c == 2 || c == 3) {
        struct Part {
            double      t, b; // m
            double      t_cm, b_cm;
            const char* format;
            double      offset; // y of the part from the reference point, m
            bool        lever;
        };
        const Part parts[3] = {
            {e[9], e[8], form->method_data[9], form->method_data[8],
             " %s  V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  M╬\\pl,o╬r = "
             "%.2f,  I╬\\T,o╬r/I╬\\T╬r = %.2f,  %s╬\\o╬r = %.2f\n",
             e[2] - e[0], true},
            {e[11], e[10], form->method_data[11], form->method_data[10],
             " %s  V╬\\pl,s╬r = %.1f,  M╬\\pl,xp,s╬r = %.2f,  N╬\\pl,s╬r = %.1f,  M╬\\pl,s╬r = "
             "%.2f,  I╬\\T,s╬r/I╬\\T╬r = %.2f\n",
             0, false},
            {e[13], e[12], form->method_data[13], form->method_data[12],
             " %s  V╬\\pl,u╬r = %.1f,  M╬\\pl,xp,u╬r = %.2f,  N╬\\pl,u╬r = %.1f,  M╬\\pl,u╬r = "
             "%.2f,  I╬\\T,u╬r/I╬\\T╬r = %.2f,  %s╬\\u╬r = %.2f\n",
             e[6] - e[0], true},
        };
        double L = 0;
        for (const Part& p : parts)
            if (p.t > 0 && p.b > 0) L += p.t_cm * p.t_cm * p.t_cm * p.b_cm;
        Print_Section_Check(s, " %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n",
                            kP);
        for (const Part& p : parts) {
            if (!(p.t > 0 && p.b > 0)) continue;
            const double A = p.b * p.t, N_pl = A * f;
            const double share = p.t_cm * p.t_cm * p.t_cm * p.b_cm / L;
            if (p.lever)
                Print_Section_Check(s, p.format, kP, A * v, v * p.t * p.t * (2 * p.b - p.t) / 4,
                                    N_pl, N_pl * p.b / 4, share, "¢", 2 * p.offset / p.b);
            else
                Print_Section_Check(s, p.format, kP, A * v, v * p.t * p.t * (2 * p.b - p.t) / 4,
                                    N_pl, N_pl * p.b / 4, share);
        }
    } else if (c == 15) {
        const double h = e[10], b = e[11], N_pl = h * b * f;
        Print_Section_Check(
            s,
            " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  "
            "M╬\\y,pl╬r = %.2f kNm,  M╬\\z,pl╬r = %.2f kNm\n",
            kP, h * b * v, v * b * b * (2 * h - b) / 4, N_pl, N_pl * h / 4, N_pl * b / 4);
    }
}

// ", Ausnutzung aus" and the stresses that the elastic check bits check.
void Print_Checked_Stresses(FILE* s, int E) {
    if (!(E & kSM_Elastic_Checks)) return;
    Print_Section_Check(s, ",  Ausnutzung aus ");
    const char* sep = "";
    if (E & kSM_Sigma) Print_Section_Check(s, "%s%s", sep, "╠"), sep = ", ";
    if (E & kSM_Tau) Print_Section_Check(s, "%s%s", sep, "Í"), sep = ", ";
    if (E & kSM_Equivalent) Print_Section_Check(s, "%s%s╬\\v╬r", sep, "╠");
}

void Print_Elastic_Heading(FILE* s, int K, bool edition_2025, double gamma) {
    if (K == kCheck_Material_Steel)
        Print_Section_Check(
            s,
            edition_2025 ? " %sElastischer Nachweis (EN 1993-1-1:2025 8.2.1(5)):  %s╬\\M╬r = "
                           "%.2f"
                         : " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f",
            kP, "└", gamma);
    else if (K == kCheck_Material_Aluminium)
        Print_Section_Check(
            s,
            " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = "
            "%.2f",
            kP, "└", gamma, Get_Elastic_Constant_C());
    else
        Print_Section_Check(s, " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f", kP, "└",
                            gamma);
}

void Print_Elastic_Method(FILE* s, int K, bool edition_2025, double gamma, int W) {
    Print_Elastic_Heading(s, K, edition_2025, gamma);
    Print_Checked_Stresses(s, W);
    if (W & 0xe0) {
        Print_Section_Check(s, "\n %sÖrtlich begrenzte Plastizierung nach ", kP);
        const char* sep = "";
        if (W & kSM_El_747) Print_Section_Check(s, "%sEl. 747", sep), sep = ", ";
        if (W & kSM_El_749) Print_Section_Check(s, "%sEl. 749", sep), sep = ", ";
        if (W & kSM_El_750) Print_Section_Check(s, "%sEl. 750", sep);
    }
    Print_Section_Check(s, "\n");
}

void Print_Buckling(FILE* s, const char* plane_text, const char* axis, int spatial, double beta,
                    double L) {
    if (spatial)
        Print_Section_Check(s, " %sKnicken um die %s-Achse", kP, axis);
    else
        Print_Section_Check(s, " %s%s", kP, plane_text);
    Print_Section_Check(s, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n", "╗", beta, 100 * L,
                        beta * 100 * L);
}

} // namespace

FILE* Set_Design_Check_Stream(FILE* stream) {
    FILE* previous = g_stream;
    g_stream = stream;
    return previous;
}

FILE* Design_Check_Stream() {
    return g_stream;
}

int Print_Section_Description(const int* check_word, int, const Computing_Section_Key* key,
                              const Section_Key_Data* form, const char* name_text, int spatial) {
    if (!key || !form) return 1;
    const char* name = name_text ? name_text : key->name;
    if (const int setup = Setup_Design_Check_Section(key, name_text, spatial); setup > 0)
        return setup;
    FILE*     s = g_stream;
    const int kind = key->kind;
    const int n = kind == kSection_Kind_Imported ? 0 : key->record;
    Select_Section_Check_Symbols(Material_Kind(check_word));

    Print_Section_Check(s, " %s", kP);
    if (kind < 0) {
        Print_Section_Check(s,
                            "Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  "
                            "W╬\\u╬r = %.1f cm╬/3╬r\n",
                            10000.0 * form->dims[0], 1000000.0 * std::fabs(form->dims[2]),
                            1000000.0 * std::fabs(form->dims[3]));
        return 0;
    }
    if (kind == kSection_Kind_Imported) {
        const Computing_Section& cs = *Get_Computing_Section();
        Print_Section_Check(s, "Benutzerdefinierter Querschnitt aus ZT-SECT: %s\n",
                            std::string(cs.name, strnlen(cs.name, sizeof cs.name)).c_str());
    } else if (n > 0) {
        Print_Section_Check(s, "Profil %s", Profile_Name(name).c_str());
        if (!spatial)
            Print_Section_Check(s, ", Biegung um die %s-Achse", Turned(name) ? "z" : "y");
        else if (Turned(name))
            Print_Section_Check(s, " (90° gedreht)");
        Print_Section_Check(s, "\n");
        if (kind == kSection_Kind_Rolled) return 0;
    } else {
        const Shape* shape = Shape_Of(kind);
        const int    type = shape ? (spatial ? shape->spatial : shape->plane) : kind;
        Print_Section_Check(s, spatial ? "Querschnitts-Typ S%d" : "Querschnitts-Typ %d", type);
        Print_Section_Check(s, ":  %s\n %sQuerschnittsgeometrie:  ", shape ? shape->name : "?????",
                            kP);
        if (shape)
            Print_Geometry(s, kind, form->dims);
        else
            Print_Section_Check(s, "?????");
        Print_Section_Check(s, "\n");
        if (kind == 0) return 0;
    }
    Print_Values(s, spatial);
    return 0;
}

int Print_Section_Material(const int* check_word, const Check_Data_Slot* element, int spatial) {
    Element_Section e;
    if (!Section_Of(element, &e)) return 0;
    FILE*      s = g_stream;
    const int  K = check_word ? Material_Kind(check_word) : kCheck_Material_Steel;
    const bool edition = check_word && (check_word[0] & kCheck_Edition_2025);
    const int  W = Section_Method_Word(check_word, e.key, e.form, e.key->interaction_type, spatial);
    const int  grade_word = Grade_Word_Of_Kind(K, e.key->grade);
    double     t_max = 0;
    double     f_y = Yield_Strength(K, grade_word, e, spatial, &t_max);
    if (!check_word) f_y = 235;
    const char* grade = !check_word                      ? "?????"
                        : K == kCheck_Material_Aluminium ? Alu_Grade_Designation(grade_word)
                                                         : Steel_Grade_Name(grade_word);

    Print_Section_Check(s, " %sMaterial", kP);
    Print_Standard(s, K, edition);
    Print_Section_Check(s, ":  %s %s,  t╬\\max╬r = %.0f mm",
                        K == kCheck_Material_Aluminium ? "Aluminium" : "Stahl", grade ? grade : "",
                        t_max);
    if (W & kSM_Fire) {
        Print_Section_Check(s, "\n");
        Print_Fire(s, e.form, f_y);
    } else {
        Print_Section_Check(s, ",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n", f_y);
    }
    Print_Section_Description(check_word, 0, e.key, e.form, e.name, spatial);
    if (W & kSM_Interaction)
        Print_Interaction(s, e.key->interaction_type, e.form);
    else if (W & kSM_I_Section)
        Print_I_Section_Data(s, e.form, spatial);
    return 1;
}

int Print_Check_Method(const Check_Data_Slot* element, const Check_Data* object, int, int, int,
                       int spatial) {
    double gamma = 0;
    if (!Object_Gamma(object, &gamma)) return 0;
    Element_Section e;
    if (!Section_Of(element, &e)) return 0;
    FILE*                   s = g_stream;
    const Check_Data_Object o = Check_Data_Object_Of(object);
    const Check_Words       words = Check_Words_Of_Object(&o);
    const int               check_word[2] = {words.word, words.fire};
    const int               K = Material_Kind(check_word);
    const bool              din = K != kCheck_Material_Steel && K != kCheck_Material_Aluminium;
    const bool              edition = (check_word[0] & kCheck_Edition_2025) != 0;
    Select_Section_Check_Symbols(K);
    const Section_Key_Data* form = e.form;
    const int W = Section_Method_Word(check_word, e.key, form, e.key->interaction_type, spatial);
    const int grade_word = Grade_Word_Of_Kind(K, e.key->grade);

    double k = 1;
    if (W & kSM_Fire) {
        k = form->fire_k_y;
        Print_Fire(s, form, Yield_Strength(K, grade_word, e, spatial, nullptr));
    }
    // f_yd and tau_Rd of the plastic methods; none without a partial factor.
    auto design_strengths = [&](double* f_yd, double* tau_Rd) {
        const double f_y = Yield_Strength(K, grade_word, e, spatial, nullptr);
        *f_yd = gamma > 0 ? f_y * k / gamma : 0;
        *tau_Rd = *f_yd / std::sqrt(3.0);
    };
    const float* m = form->method_data;

    if (!(check_word[0] & kCheck_Buckling_Only)) {
        if (W & kSM_Interaction) {
            const char* format =
                din       ? " %sPlastischer Nachweis (El. 757):  Interaktion %d"
                : edition ? " %sPlastischer Nachweis (EN 1993-1-1:2025 8.2.1(6)):  Interaktion %d"
                          : " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d";
            Print_Section_Check(s, format, kP, e.key->interaction_type);
            Print_Section_Check(s, ",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n", "└", gamma,
                                "╗", gamma > 0 ? 0.001 * form->interaction[4] / gamma : 0.0);
        } else if (W & kSM_Limit_Stresses) {
            double f_yd = 0, tau_Rd = 0;
            design_strengths(&f_yd, &tau_Rd);
            Print_Section_Check(s, " %sPlastischer Querschnittsnachweis: Dehnungsiteration", kP);
            if (form->method_word & 0x2)
                Print_Section_Check(s, ", ohne Iteration der Schubausnutzung");
            else
                Print_Section_Check(s, ", Iteration der Schubausnutzung (tol = %.3g)", m[2]);
            Print_Design_Strengths(s, gamma, f_yd, tau_Rd);
            Print_Limitation(s, W, din, m[0], m[1]);
        } else if (W & kSM_Line_Model) {
            double f_yd = 0, tau_Rd = 0;
            design_strengths(&f_yd, &tau_Rd);
            Print_Section_Check(
                s, " %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren",
                kP);
            Print_Design_Strengths(s, gamma, f_yd, tau_Rd);
            Print_Limitation(s, W, din, m[0], m[1]);
            TSV_EX_Print_Lines(s, 0, kP);
        } else if (W & kSM_I_Section) {
            double f_yd = 0, tau_Rd = 0;
            design_strengths(&f_yd, &tau_Rd);
            Print_Section_Check(
                s, " %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren", kP);
            const int options = (form->method_word >> 4) & 0xFFFFF;
            if (options == 0)
                Print_Section_Check(s, " ohne Umlagerung");
            else if (options == 1)
                Print_Section_Check(s, " mit Umlagerung");
            Print_Design_Strengths(s, gamma, f_yd, tau_Rd);
            Print_Limitation(s, W, din, m[14], m[15]);
            Print_Part_Limit_Forces(s, form, f_yd, tau_Rd);
        } else {
            Print_Elastic_Method(s, K, edition, gamma, W);
        }
        Print_Section_Check(s, " %s%sGrenzwerte grenz (%s)\n", kP,
                            (W & kSM_Classify) ? "" : "keine ",
                            Section_Check_Symbol_Set().classification);
    }
    if (!(check_word[0] & kCheck_No_Buckling_Bits)) {
        if (W & kSM_Buckling_In)
            Print_Buckling(s, "Knicken in der Ebene", "┴", spatial, form->buckling_beta[0],
                           form->member_length[0]);
        if (W & kSM_Buckling_Out)
            Print_Buckling(s, "Knicken aus der Ebene heraus", "Ë", spatial, form->buckling_beta[1],
                           form->member_length[1]);
    }
    return 1;
}

int Print_Bar_Material(const int* check_word, const Check_Data_Slot* element) {
    Element_Section e;
    if (!Section_Of(element, &e)) return 0;
    FILE*        s = g_stream;
    const int    K = check_word ? Material_Kind(check_word) : kCheck_Material_Steel;
    const bool   edition = check_word && (check_word[0] & kCheck_Edition_2025);
    const double d = 10.0 * e.form->dims[0];
    const int    grade_word = Grade_Word_Of_Kind(K, e.key->grade);
    double       f_y = 235;
    const char*  grade = "?????";
    if (check_word) {
        const bool alu = K == kCheck_Material_Aluminium;
        f_y = alu ? Alu_Grade_F0(grade_word) : Steel_Yield_Strength(grade_word, d);
        grade = alu ? Alu_Grade_Designation(grade_word) : Steel_Grade_Name(grade_word);
    }
    Print_Section_Check(s, " %sMaterial", kP);
    Print_Standard(s, K, edition);
    Print_Section_Check(s, ":  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n",
                        K == kCheck_Material_Aluminium ? "Aluminium" : "Stahl", grade ? grade : "",
                        d, f_y);
    return 1;
}

int Print_Elastic_Check_Method(const Check_Data_Slot* element, const Check_Data* object) {
    if (!object || object->n_reals < 1 || !object->reals) return 0;
    Element_Section e;
    if (!Section_Of(element, &e)) return 0;
    FILE*                   s = g_stream;
    const Check_Data_Object o = Check_Data_Object_Of(object);
    const int               word = Check_Word_Of_Object(&o);
    const int               K = word & kCheck_Material_Mask;
    const double            gamma = object->reals[0];
    const bool              steel = K == kCheck_Material_Steel;
    const int               E = e.key->elastic_check[steel ? 0 : 1];
    if (steel)
        Print_Elastic_Heading(s, K, (word & kCheck_Edition_2025) != 0, gamma);
    else
        Print_Elastic_Heading(s, 0, false, gamma); // the DIN element for every other kind
    Print_Checked_Stresses(s, E);
    Print_Section_Check(s, "\n");
    return 1;
}
