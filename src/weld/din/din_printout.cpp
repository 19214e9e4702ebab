#include "weld/din/din_printout.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "base/numeric.h"
#include "host/layout/zoz_layout.h"
#include "material/steel_grade_lists.h"
#include "model/partial_factors.h"
#include "model/plate_data.h"
#include "printout/fixed_numbers.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/ratio_text.h"
#include "profiles/profil.h"
#include "profiles/profile_names.h"
#include "profiles/profile_print.h"
#include "profiles/profile_values.h"
#include "sectioncheck/member_section_check.h"
#include "sectioncheck/method_conditions.h"
#include "weld/weld_group.h"
#include "weld/weld_group_design.h"
#include "weld/weld_seam.h"

namespace {

// The printout font's symbol glyphs.
constexpr const char* kSigma = "╠";
constexpr const char* kTau = "Í";
constexpr const char* kAlpha = "║";
constexpr const char* kSum = "▓";
constexpr const char* kAxis_1 = "┴";
constexpr const char* kAxis_2 = "Ë";

// The profile part's formats of one shape; the moduli take |W_y| and |W_z|
// of the named fibres (neg/pos) or W_y and W_z of the round shapes.
enum Din_Moduli : int { MODULI_NONE, MODULI_NEG, MODULI_Y_POS, MODULI_PLAIN };
struct Din_Profile_Formats {
    const char* heading;
    const char* dims;
    int         dim_values; // 5 h b t_f t_w r, 4 h b t_f t_w, 2 h t_w, 6 h t_f, 1 h
    const char* area;
    const char* moduli;
    int         moduli_kind;
};

constexpr const char* kThin = " ╬bAbmessungen und Querschnittswerte (dünnwandig)\n";
constexpr const char* kThick = " ╬bAbmessungen und Querschnittswerte (dickwandig)\n";
constexpr const char* kPlain = " ╬bAbmessungen und Querschnittswerte\n";

const Din_Profile_Formats kProfile[8] = {
    {kThin,
     "   h = %6.1lf mm       b = %6.1lf mm       t = %6.1lf mm        s = %5.1lf mm      r = "
     "%5.1lf mm\n",
     5,
     "   A = %6.1lf cm╬/2╬r      I╬\\y╬r = %8.1lf cm╬/4╬r   I╬\\z╬r = %8.1lf cm╬/4╬r    "
     "I╬\\T╬r = %6.1lf cm╬/4╬r\n",
     "   W╬\\y╬r = %6.1lf cm╬/3╬r     W╬\\z╬r = %6.1lf cm╬/3\n", MODULI_NEG},
    {kThin,
     "   h = %6.1lf mm        b = %6.1lf mm         t╬r = %6.1lf mm        s╬r = %6.1lf mm\n", 4,
     "   A = %6.1lf cm╬/2╬r       I╬\\y╬r = %7.1lf cm╬/4╬r      I╬\\z╬r = %7.1lf cm╬/4╬r     "
     "I╬\\T╬r = %7.1lf cm╬/4╬r\n",
     "   W╬\\y╬r = %6.1lf cm╬/3╬r      W╬\\z╬r = %6.1lf cm╬/3\n", MODULI_NEG},
    {kThin,
     "   h = %6.1lf mm       b = %6.1lf mm       t╬r = %6.1lf mm         s╬r = %5.1lf mm       "
     "r = %5.1lf mm\n",
     5,
     "   A = %6.1lf cm╬/2╬r      I╬\\y╬r = %8.1lf cm╬/4╬r   I╬\\z╬r = %8.1lf cm╬/4╬r     "
     "I╬\\T╬r = %6.1lf cm╬/4╬r\n",
     "   W╬\\y╬r = %6.1lf cm╬/3╬r     W╬\\z╬r = %6.1lf cm╬/3\n ", MODULI_NEG},
    {kThin,
     "   h = %6.1lf mm        b = %6.1lf mm         t╬r = %6.1lf mm         s╬r = %6.1lf mm      "
     "r = %6.1lf mm\n",
     5,
     "   A = %6.1lf cm╬/2╬r       I╬\\y╬r = %8.1lf cm╬/4╬r     I╬\\z╬r = %8.1lf cm╬/4╬r     "
     "I╬\\T╬r = %6.1lf cm╬/4╬r\n",
     "   W╬\\y╬r = %6.1lf cm╬/3╬r      W╬\\z╬r = %6.1lf cm╬/3╬r\n ╬r", MODULI_Y_POS},
    {kThin,
     "   h = %6.1lf mm       b = %6.1lf mm         t╬r = %6.1lf mm         s╬r = %6.1lf mm      "
     "r = %6.1lf mm\n",
     5,
     "   A = %6.1lf cm╬/2╬r      I╬\\y╬r = %8.1lf cm╬/4╬r     I╬\\z╬r = %8.1lf cm╬/4╬r     "
     "I╬\\T╬r = %6.1lf cm╬/4╬r\n",
     nullptr, MODULI_NONE},
    {kThick, "   d = %6.1lf mm      t = %6.1lf mm\n", 2,
     "   A = %6.1lf cm╬/2╬r     I╬\\y╬r = %7.1lf cm╬/4╬r    I╬\\z╬r = %7.1lf cm╬/4╬r    "
     "I╬\\T╬r = %6.1lf cm╬/4╬r\n",
     "   W╬\\y╬r = %6.1lf cm╬/3╬r    W╬\\z╬r = %6.1lf cm╬/3╬r\n", MODULI_PLAIN},
    {kPlain, "   h = %5.1lf mm       s = %5.1lf mm\n", 6,
     "   A = %5.1lf cm╬/2╬r      I╬\\y╬r = %6.1lf cm╬/4╬r    I╬\\z╬r = %6.1lf cm╬/4╬r    "
     "I╬\\T╬r = %5.1lf cm╬/4╬r\n",
     "   W╬\\y╬r = %5.1lf cm╬/3╬r     W╬\\z╬r = %5.1lf cm╬/3╬r\n", MODULI_PLAIN},
    {kPlain, "   d = %5.1lf mm\n", 1,
     "   A = %6.2lf cm╬/2╬r    I╬\\y╬r = %7.2lf cm╬/4╬r   I╬\\z╬r = %7.2lf cm╬/4╬r    "
     "I╬\\T╬r = %6.2lf cm╬/4╬r\n",
     "   W╬\\y╬r = %6.2lf cm╬/3╬r   W╬\\z╬r = %7.2lf cm╬/3\n ╬r", MODULI_PLAIN},
};

// The four weld stress lines of shapes 0 to 4.
struct Din_Stress_Formats {
    const char* line[4];
};
const Din_Stress_Formats kStress_0 = {
    {"   %s╬\\wmax╬r = %7.2lf N/mm╬/2╬r     y = %5.2lf cm    z = %5.2lf cm         "
     "Koordinatenbezugspunkt:  \n",
     "   %s╬\\wmin╬r = %7.2lf N/mm╬/2╬r     y = %5.2lf cm    z = %5.2lf cm         Mitte der "
     "Flanschoberseite\n",
     "   %s╬\\wmax╬r = %7.2lf N/mm╬/2╬r     y = %5.2lf cm    z = %5.2lf cm\n",
     "   %s╬\\vwmax╬r = %7.2lf N/mm╬/2╬r    y = %5.2lf cm    z = %5.2lf cm\n"}};
const Din_Stress_Formats kStress_1 = {
    {"   %s╬\\wmax╬r = %7.2lf N/mm╬/2╬r    y = %5.1lf cm    z = %5.1lf cm          "
     "Koordinatenbezugspunkt:\n",
     "   %s╬\\wmin╬r = %7.2lf N/mm╬/2╬r    y = %5.1lf cm    z = %5.1lf cm          Mitte der "
     "Rohroberseite\n",
     "   %s╬\\wmax╬r =  %7.2lf N/mm╬/2╬r   y = %5.1lf cm    z = %5.1lf cm\n",
     "   %s╬\\vwmax╬r = %7.2lf N/mm╬/2╬r   y = %5.1lf cm    z = %5.1lf cm\n"}};
const Din_Stress_Formats kStress_2 = {
    {"   %s╬\\wmax╬r = %7.1lf N/mm╬/2╬r    y = %5.1lf cm    z = %5.1lf cm           "
     "Koordinatenbezugspunkt:\n",
     "   %s╬\\wmin╬r = %7.1lf N/mm╬/2╬r    y = %5.1lf cm    z = %5.1lf cm           "
     "Profileckpunkt links oben\n",
     "   %s╬\\wmax╬r = %7.1lf N/mm╬/2╬r    y = %5.1lf cm    z = %5.1lf cm\n",
     "   %s╬\\vwmax╬r = %7.1lf N/mm╬/2╬r   y = %5.1lf cm    z = %5.1lf cm\n"}};
const Din_Stress_Formats kStress_3 = {
    {kStress_2.line[0],
     "   %s╬\\wmin╬r = %7.1lf N/mm╬/2╬r    y = %5.1lf cm    z = %5.1lf cm           Mitte der "
     "Flanschoberseite\n",
     kStress_2.line[2], kStress_2.line[3]}};
const Din_Stress_Formats* const kStress[5] = {&kStress_0, &kStress_1, &kStress_2, &kStress_3,
                                              &kStress_2};

// One ratio in the first format of its pair up to 1, else in the second,
// counted as exceeded. The unrounded ratio decides; the number gets as many
// decimals as it needs to stand on its side of 1 (1.0005 is "1.0005 > 1",
// 0.9999 "0.9999 < 1"), exactly 1 stays "1.00".
void Ratio(FILE* p, Din_Check_Flags* f, const char* le, const char* gt, const char* g1,
           const char* g2, double u) {
    const bool        over = Ratio_Exceeded(u);
    const std::string number = Ratio_Text(u, 2);
    // The formats' "%5.2lf" takes the number with its decimals.
    std::string  format = over ? gt : le;
    const size_t at = format.find("%5.2lf");
    if (at != std::string::npos) format.replace(at, 6, "%5s");
    Fprintf_Printed(p, format.c_str(), g1, g2, number.c_str());
    if (over) ++f->exceeded_count;
}

// A value as printed with its decimals, without the sign of a negative zero
// ("-0.0" of an angle of -1e-15).
double Shown(double v, int decimals) {
    return std::fabs(v) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : v;
}

void Weld_Section_Values(FILE* p, const Din_Weld_State& s) {
    switch (s.shape) {
    case DIN_SHAPE_I:
    case DIN_SHAPE_RHS:
    case DIN_SHAPE_U:
    case DIN_SHAPE_T:
    case DIN_SHAPE_ANGLE:
        Fprintf_Printed(
            p,
            "   A╬\\w╬r = %5.1lf cm╬/2╬r      A╬\\%syw╬r = %5.1lf cm╬/2╬r    A╬\\%szw╬r = %5.1lf "
            "cm╬/2╬r\n",
            s.a_wg, kTau, s.a_wy, kTau, s.a_wz);
        Fprintf_Printed(
            p,
            "   %sl╬\\w╬r = %5.1lf cm╬r      y╬\\sw╬r = %5.1lf cm╬r      z╬\\sw╬r = %5.1lf cm      "
            "%s = %5.1lf╬/╬/╬/°╬r\n",
            kSum, s.l_w_sum, Shown(s.y_sw, 1), Shown(s.z_sw, 1), kAlpha, Shown(s.alpha_p, 1));
        Fprintf_Printed(
            p,
            s.shape == DIN_SHAPE_I
                ? "   I╬\\yw╬r = %7.1lf cm╬/4╬r   I╬\\zw╬r = %7.1lf cm╬/4╬r   I╬\\yzw╬r = "
                  "%7.1lf cm╬/4╬r  I╬\\%sw╬r = %7.1lf cm╬/4╬r   I╬\\%sw╬r = %7.1lf cm╬/4╬r\n"
                : "   I╬\\yw╬r = %6.1lf cm╬/4╬r    I╬\\zw╬r = %6.1lf cm╬/4╬r    I╬\\yzw╬r = "
                  "%6.1lf cm╬/4╬r   I╬\\%sw╬r = %6.1lf cm╬/4╬r   I╬\\%sw╬r = %6.1lf cm╬/4╬r\n",
            s.i_yw, s.i_zw, Shown(s.i_yzw, 1), kAxis_1, s.i_1w, kAxis_2, s.i_2w);
        if (s.shape == DIN_SHAPE_RHS && s.weld_layout == 2)
            Fprintf_Printed(p, "   I╬\\Tw╬r = %.1lf cm╬/4╬r   W╬\\Tw╬r = %.1lf cm╬/3╬r\n", s.i_tw,
                            s.w_tw);
        break;
    case DIN_SHAPE_TUBE:
        Fprintf_Printed(
            p,
            "   A╬\\w╬r = %.1lf cm╬/2╬r    I╬\\yw╬r = %.1lf cm╬/4╬r    I╬\\zw╬r = %.1lf "
            "cm╬/4╬r    I╬\\Tw╬r = %.1lf cm╬/4╬r    W╬\\Tw╬r = %.1lf cm╬/3╬r\n",
            s.a_wg, s.i_yw, s.i_zw, s.i_tw, s.w_tw);
        break;
    case DIN_SHAPE_FLAT:
        if (s.w_yw < 0 || s.w_zw < 0)
            Fprintf_Printed(
                p,
                "   l╬\\w╬r = %5.1lf cm╬r      A╬\\w╬r = %5.1lf cm╬/2╬r     y╬\\w╬r = %5.1lf cm  "
                "    z╬\\w╬r = %5.1lf cm\n   I╬\\yw╬r = %6.1lf cm╬/4╬r   I╬\\zw╬r = %6.1lf "
                "cm╬/4╬r\n",
                s.l_w, s.a_wg, Shown(s.y_sw, 1), Shown(s.z_sw, 1), s.i_yw, s.i_zw);
        else
            Fprintf_Printed(
                p,
                "   l╬\\w╬r = %5.1lf cm╬r      A╬\\w╬r = %5.1lf cm╬/2╬r     y╬\\w╬r = %5.1lf cm  "
                "    z╬\\w╬r = %5.1lf cm\n   I╬\\yw╬r = %6.1lf cm╬/4╬r   I╬\\zw╬r = %6.1lf "
                "cm╬/4╬r\n   W╬\\yw╬r = %6.1lf cm╬/3╬r   W╬\\zw╬r = %6.1lf cm╬/3╬r\n",
                s.l_w, s.a_wg, Shown(s.y_sw, 1), Shown(s.z_sw, 1), s.i_yw, s.i_zw, s.w_yw, s.w_zw);
        if (s.weld_layout == 2)
            Fprintf_Printed(p, "   I╬\\Tw╬r = %6.1lf cm╬/4╬r   W╬\\Tw╬r = %6.1lf cm╬/3╬r\n", s.i_tw,
                            s.w_tw);
        break;
    case DIN_SHAPE_ROUND:
        Fprintf_Printed(p,
                        "   A╬\\w╬r = %.1lf cm╬/2╬r    I╬\\yw╬r = %.1lf cm╬/4╬r   I╬\\zw╬r = %.1lf "
                        "cm╬/4╬r   I╬\\Tw╬r = %.1lf cm╬/4╬r   W╬\\Tw╬r = %.1lf cm╬/3╬r\n",
                        s.a_wg, s.i_yw, s.i_zw, s.i_tw, s.w_tw);
        break;
    default: break;
    }
}

void Weld_Stress_Lines(FILE* p, const Din_Weld_State& s) {
    if (s.shape >= DIN_SHAPE_I && s.shape <= DIN_SHAPE_ANGLE) {
        const Din_Stress_Formats& fm = *kStress[s.shape];
        const char*               glyph[4] = {kSigma, kSigma, kTau, kSigma};
        const double              value[4] = {s.sigma_w_max, s.sigma_w_min, s.tau_w, s.sigma_wv};
        const double* pos[4] = {s.pos_sigma_w_max, s.pos_sigma_w_min, s.pos_tau_w, s.pos_sigma_wv};
        // Positions with two decimals for shape 0, stresses for shapes 0 and 1.
        const int d = s.shape == DIN_SHAPE_I ? 2 : 1, dv = s.shape <= DIN_SHAPE_RHS ? 2 : 1;
        for (int i = 0; i < 4; ++i)
            Fprintf_Printed(p, fm.line[i], glyph[i], Shown(value[i], dv),
                            Shown(pos[i][0] + s.y_sw, d), Shown(pos[i][1] + s.z_sw, d));
        return;
    }
    switch (s.shape) {
    case DIN_SHAPE_TUBE:
    case DIN_SHAPE_ROUND:
        Fprintf_Printed(
            p,
            s.shape == DIN_SHAPE_TUBE
                ? "   %s╬\\w,max╬r = %7.2lf N/mm╬/2╬r     %s╬\\w,min╬r = %7.2lf N/mm╬/2╬r     "
                  "%s╬\\w╬r = %7.2lf N/mm╬/2╬r     %s╬\\Tw╬r = %7.2lf N/mm╬/2╬r\n   %s╬\\w,v╬r "
                  "= %7.2lf N/mm╬/2╬r \n"
                : "   %s╬\\w,max╬r = %7.2lf N/mm╬/2╬r    %s╬\\w,min╬r = %7.2lf N/mm╬/2╬r   "
                  "%s╬\\w╬r = %7.2lf N/mm╬/2╬r   %s╬\\Tw╬r = %7.2lf N/mm╬/2╬r\n   %s╬\\w,v╬r = "
                  "%7.2lf N/mm╬/2╬r \n",
            kSigma, Shown(s.sigma_w_max, 2), kSigma, Shown(s.sigma_w_min, 2), kTau, s.tau_w, kTau,
            s.tau_tw, kSigma, s.sigma_wv);
        break;
    case DIN_SHAPE_FLAT:
        Fprintf_Printed(p,
                        "   %s╬\\wmax╬r = %8.2lf N/mm╬/2╬r    %s╬\\wmin╬r = %8.2lf N/mm╬/2╬r   "
                        "%s╬\\ywmax╬r = %8.2lf N/mm╬/2╬r   \n   %s╬\\zwmax╬r = %8.2lf N/mm╬/2╬r   "
                        "%s╬\\Tw╬r = %8.2lf N/mm╬/2╬r     %s╬\\w,v╬r = %8.2lf N/mm╬/2╬r \n",
                        kSigma, Shown(s.sigma_w_max, 2), kSigma, Shown(s.sigma_w_min, 2), kTau,
                        s.tau_wy, kTau, s.tau_wz, kTau, Shown(s.tau_tw, 2), kSigma, s.sigma_wv);
        break;
    default: break;
    }
}

void Throat_Warnings(FILE* p, const Din_Weld_State& s, const Din_Check_Flags& f) {
    if (f.throat_limit == 1) {
        fputs("\n ╬b╬u Achtung, maximal ausführbare Nahtdicke von 30mm erreicht! \n ╬b╬u  "
              "Lastabtrag nicht möglich!\n",
              p);
        return;
    }
    if (f.plate_07t)
        fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7t überschritten! (Anschlussplatte)\n", p);
    if (s.shape == DIN_SHAPE_RHS || s.shape == DIN_SHAPE_TUBE) return;
    if (f.profile_07t) {
        if (s.shape == DIN_SHAPE_FLAT)
            fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7t überschritten (Stahlprofil)!\n", p);
        else if (s.shape == DIN_SHAPE_ROUND)
            fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7d überschritten (Stahlprofil)!\n", p);
        else
            fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7t überschritten! (Flansch)\n", p);
    }
    if (f.web_07t && s.shape != DIN_SHAPE_FLAT && s.shape != DIN_SHAPE_ROUND)
        fputs("\n ╬b╬u  Zulässige Nahtdicke 0.7t überschritten! (Steg)\n", p);
}

} // namespace

int Din_Print_Results(FILE* p, const Din_Weld_State* s, Din_Check_Flags* f, int level,
                      int section_check) {
    if (!p || !s || !f) return section_check;
    f->exceeded_count = 0;
    const bool ec3 = s->code_switch == 1;
    if (section_check) {
        if (ec3)
            Din_Section_Check_EC3(p, s, f, level);
        else
            Din_Print_Profile_Results(p, s, f);
    }
    if (ec3)
        Din_Weld_Check_EC3(p, s, f);
    else
        Din_Print_Weld_Results(p, s, f);
    return section_check;
}

namespace {

// The Profil type of a parametrised profile of the route's shape.
int Profil_Type_Of_Din_Shape(int shape) {
    switch (shape) {
    case DIN_SHAPE_RHS: return PROFIL_RHS;
    case DIN_SHAPE_U: return PROFIL_U;
    case DIN_SHAPE_T: return PROFIL_T;
    case DIN_SHAPE_ANGLE: return PROFIL_ANGLE;
    case DIN_SHAPE_TUBE: return PROFIL_TUBE;
    case DIN_SHAPE_FLAT: return PROFIL_FLAT;
    case DIN_SHAPE_ROUND: return PROFIL_ROUND;
    default: return PROFIL_I;
    }
}

bool Finite_Forces(const Din_Weld_State& s) {
    for (double v : {s.n, s.m_y, s.m_z, s.v_y, s.v_z, s.m_x})
        if (!std::isfinite(v)) return false;
    return true;
}

// One Eurocode 3 part's heading: the route's open table block ends, the
// heading stands a little higher.
void Ec3_Heading(FILE* p, const char* heading) {
    fputs("\n", p);
    fputs("#END_OF_TEXT\n", p);
    ZOZ_setYPositionCM(p, 1, -0.5f);
    ZOZ_Para_Printf(p, "%s", heading);
}

// The part ends between blocks, as the route's chapter expects it.
void Ec3_Close(FILE* p) {
    ZOZ_Para_End(p);
    fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", p);
}

// A check that was not carried out: its line, counted, so that no verdict
// stands without a check.
void Ec3_Not_Carried_Out(FILE* p, Din_Check_Flags* f, bool grade) {
    ++f->exceeded_count;
    if (!p) return;
    ZOZ_Para_Printf(p,
                    grade ? "Für diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"
                          : "Der Nachweis kann nicht geführt werden %s\n",
                    Markup_Alarm());
}

// The same, and the part ends there.
void Ec3_Stop(FILE* p, Din_Check_Flags* f, bool grade) {
    Ec3_Not_Carried_Out(p, f, grade);
    if (p) Ec3_Close(p);
}

// " ≤ 1 ok" or " > 1 nicht ok": ok only for a number from 0 to 1 as
// Ratio_Exceeded decides on the unrounded value; anything else is counted.
const char* Ec3_Verdict(double u, Din_Check_Flags* f) {
    if (std::isfinite(u) && u >= 0 && !Ratio_Exceeded(u)) return Markup_OK();
    ++f->exceeded_count;
    return Markup_Not_OK();
}

} // namespace

int Din_EC3_Profil(const Din_Weld_State* state, Profil* p, FILE* printout) {
    if (!state || !p) return DIN_EC3_PROFILE_UNUSABLE;
    const Din_Weld_State& s = *state;
    Init_Profil(p);
    // The Eurocode checks take the grade of the annex's material list; the
    // route's own user values (grade 14) carry no f_u for them.
    const int grade = Grade_Row_Material_Index(s.profile_grade);
    if (grade < 0) return DIN_EC3_GRADE_OFF_LIST;
    Material_Init(&p->grade);
    p->grade.kind = 0;
    p->grade.grade = grade;
    Init_Profile_Library(nullptr);
    if (s.from_table == 1) {
        if (Init_Profil_By_Name(p, s.sketch_name) != 0) return DIN_EC3_PROFILE_UNUSABLE;
    } else {
        p->source = PROFIL_PARAMETRISED;
        p->type = Profil_Type_Of_Din_Shape(s.shape);
        p->h = s.h, p->t_w = s.t_w;
        p->b_fo = p->b_fu = s.b;
        p->t_fo = p->t_fu = s.t_f;
        p->r_o = p->r_u = s.r;
        // Root radii make a rolled section; without them the welded one.
        p->rolled = s.r > 0 ? 1 : 0;
    }
    if (Calc_Profil_Values(p, printout, 0, "") != 0) return DIN_EC3_PROFILE_UNUSABLE;
    return DIN_EC3_PROFILE_OK;
}

void Din_Section_Check_EC3(FILE* p, const Din_Weld_State* state, Din_Check_Flags* f, int level) {
    if (!state || !f) return;
    const Din_Weld_State& s = *state;
    if (p) Ec3_Heading(p, "╬H╬uStahlprofil╬r\n");
    const bool detailed = p && level != 0 && s.print_level > 0;
    FILE*      doc = level != 0 ? p : nullptr;
    Profil     profile;
    const int  built = Din_EC3_Profil(&s, &profile, p);
    if (built != DIN_EC3_PROFILE_OK || !Finite_Forces(s)) {
        Ec3_Stop(p, f, built == DIN_EC3_GRADE_OFF_LIST);
        return;
    }
    if (detailed) {
        ZOZ_Para_Printf(p, "╬HAbmessungen und Querschnittswerte\n");
        Print_Profil(&profile, p, 0, 1, 0);
        ZOZ_Para_Add_Space(0.3);
    }
    bool any = false;
    for (double v : {s.n, s.m_y, s.m_z, s.v_y, s.v_z, s.m_x}) any = any || std::fabs(v) > 0.001;
    if (!any) {
        if (p) Ec3_Close(p);
        return;
    }
    double       gamma_M[9] = {};
    const double gamma = Partial_Factors_From_Annex(kAnnexPartEN1993, gamma_M) ? gamma_M[0] : 0;
    double       u_max = 0, u = 0, u_ct = 0, sigma_max = 0, sigma_min = 0, tau = 0, sigma_v = 0,
           m_limit = 0;
    const Member_Check_Slots slots{&u_max,     &u,   &u_ct,    &sigma_max,
                                   &sigma_min, &tau, &sigma_v, &m_limit};
    if (doc) ZOZ_Para_Printf(doc, "╬HQuerschnittstragfähigkeit╬r\n");
    // No partial factor: f_y / gamma would be no resistance.
    Section_Check_Word word =
        gamma > 0.01 && std::isfinite(gamma)
            ? Check_Section(&profile, gamma, 0, 0, 1, 0, s.n, s.m_y, s.m_z, s.v_y, s.v_z, s.m_x, 0,
                            0, slots, doc, s.print_level)
            : 0;
    bool verified = (word & kMember_Verified) != 0;
    if (verified &&
        !Web_Holds_Shear_Buckling(profile, 1000 * s.v_y, 1000 * s.v_z, p, s.print_level))
        verified = false, word = 0;
    const bool ct_failed = (word & kMember_CT_Failed) != 0;
    if (!verified || !std::isfinite(u) || u < 0) {
        Ec3_Not_Carried_Out(p, f, (word & kMember_Grade_Differs) != 0);
    } else if (doc) {
        // The member check printed its ratios; count what it found above 1.
        // A c/t check that failed or gave no number leaves no proof.
        if (Ratio_Exceeded(u)) ++f->exceeded_count;
        if (ct_failed)
            Ec3_Not_Carried_Out(p, f, false);
        else if (Ratio_Exceeded(u_ct))
            ++f->exceeded_count;
    } else if (p && (u > 0.001 || u_ct > 0.001 || ct_failed)) {
        const double tab = 12.0;
        ZOZ_Para_Set_Tabs(2, nullptr, &tab, 1);
        ZOZ_Para_Printf(p, "Spannungen: ╬t");
        ZOZ_Para_Printf(p, "max ╠╬\\x╬r = %.1lf N/mm²,  min ╠╬\\x╬r = %.1lf N/mm²,  ", sigma_max,
                        sigma_min);
        ZOZ_Para_Printf(p, "max Í = %.1lf N/mm²,  ", tau);
        ZOZ_Para_Printf(p, "max ╠╬\\v╬r = %.1lf N/mm²", sigma_v);
        ZOZ_Para_Printf(p, "\n");
        ZOZ_Para_Printf(p, "Ausnutzungen: ╬t");
        // The unrounded ratios decide, printed with the digits that show it.
        ZOZ_Para_Printf(p, "U╬\\╠╬r = %s", Ratio_Text(u, 3).c_str());
        ZOZ_Para_Printf(p, "  %s  1  %s╬r", Ratio_Sign(u), Ec3_Verdict(u, f));
        ZOZ_Para_Printf(p, ",  ");
        ZOZ_Para_Printf(p, "U╬\\c/t╬r = %s", Ratio_Text(u_ct, 3).c_str());
        // A c/t check that failed or gave no number is no pass.
        ZOZ_Para_Printf(p, "  %s  1  %s╬r", Ratio_Sign(u_ct),
                        ct_failed ? Ec3_Verdict(-1, f) : Ec3_Verdict(u_ct, f));
        ZOZ_Para_Printf(p, "\n");
    } else if (!p) {
        if (Ratio_Exceeded(u)) ++f->exceeded_count;
        if (ct_failed || Ratio_Exceeded(u_ct)) ++f->exceeded_count;
    }
    if (p) Ec3_Close(p);
}

namespace {

// Where the route's welds 1 .. 8 lie in the weld group of the profile's
// type: slot (from 0), the route's weld number (0: throat and length 0),
// the position number.
struct Din_EC3_Slot_Entry {
    int slot, weld, number;
};
struct Din_EC3_Slot_Map {
    int                count;
    Din_EC3_Slot_Entry entry[12];
};

const Din_EC3_Slot_Map kSlots_Flat_RHS = {4, {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 4, 4}}};
const Din_EC3_Slot_Map kSlots_Angle = {
    6, {{0, 4, 4}, {1, 3, 3}, {2, 1, 1}, {6, 2, 2}, {8, 0, 6}, {9, 0, 5}}};
const Din_EC3_Slot_Map kSlots_I = {11,
                                   {{0, 1, 1},
                                    {1, 2, 2},
                                    {2, 4, 4},
                                    {3, 8, 8},
                                    {4, 6, 6},
                                    {5, 3, 3},
                                    {6, 5, 5},
                                    {7, 7, 7},
                                    {8, 0, 11},
                                    {10, 0, 10},
                                    {11, 0, 12}}};
const Din_EC3_Slot_Map kSlots_Channel = {
    8, {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 6, 6}, {4, 5, 5}, {6, 4, 4}, {8, 0, 7}, {9, 0, 8}}};
const Din_EC3_Slot_Map kSlots_T = {
    8, {{0, 1, 1}, {1, 2, 2}, {2, 4, 4}, {5, 3, 3}, {6, 5, 5}, {8, 0, 6}, {9, 0, 8}, {10, 0, 7}}};
// The ring of round bar and tube: one weld round the profile.
const Din_EC3_Slot_Map kSlots_Ring = {1, {{kWeld_Slot_Circle, 1, 1}}};

const Din_EC3_Slot_Map* Slot_Map_Of(int type) {
    switch (type) {
    case PROFIL_FLAT:
    case PROFIL_RHS: return &kSlots_Flat_RHS;
    case PROFIL_ANGLE: return &kSlots_Angle;
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z: return &kSlots_Channel;
    case PROFIL_T:
    case PROFIL_HALF_I: return &kSlots_T;
    case PROFIL_ROUND:
    case PROFIL_TUBE: return &kSlots_Ring;
    default: return Is_I_Family(type) ? &kSlots_I : nullptr;
    }
}

// Single precision first, as the route's forces were kept.
double Scaled(double v, double factor) {
    return static_cast<double>(static_cast<float>(v)) * factor;
}

} // namespace

int Din_EC3_Weld_Group(const Din_Weld_State* state, const Profil* profile, Weld_Group* g,
                       FILE* printout) {
    if (!state || !profile || !g) return 1;
    const Din_Weld_State& s = *state;
    Init_Weld_Group(g);
    double gamma_M[9] = {};
    if (g->gamma_M2 < 0.1 && Partial_Factors_From_Annex(kAnnexPartEN1993, gamma_M))
        g->gamma_M2 = gamma_M[2];
    g->kind = WELD_FILLET;
    g->full_penetration = 0;
    g->mode = 1;
    g->method = 1;
    g->no_length_check = 0;
    g->no_throat_check = 0;
    g->profil = *profile;
    g->plate.t = s.plate_t * 10; // cm to mm
    g->plate.material.kind = 0;
    g->plate.material.grade = Grade_Row_Material_Index(s.profile_grade);
    const int plate = Plate_Check(&g->plate, printout, 0, kPlateMaterial | kPlateThickness, "");
    g->crater_deduction = s.crater_mode == 1 ? 1 : 0;
    g->all_round = s.weld_layout == 2 ? 1 : 0;
    g->N = Scaled(s.n, 1000);
    g->Vy = Scaled(s.v_y, 1000);
    g->Vz = Scaled(s.v_z, 1000);
    g->My = Scaled(s.m_y, 1e6);
    g->Mz = Scaled(s.m_z, 1e6);
    g->Mx = g->all_round ? Scaled(s.m_x, 1e6) : 0;
    const Din_EC3_Slot_Map* map = Slot_Map_Of(profile->type);
    if (!map) return 1;
    const bool ring = map == &kSlots_Ring;
    for (int i = 0; i < map->count; ++i) {
        const Din_EC3_Slot_Entry& e = map->entry[i];
        g->number[e.slot] = e.number;
        g->a[e.slot] = e.weld ? s.a[e.weld] : 0;
        g->l[e.slot] = e.weld ? s.l[e.weld] : 0;
        // An all-round weld, and always the ring, takes the whole face at
        // its throat; the route keeps no single throats for it.
        if (e.weld && (g->all_round || ring)) {
            g->a[e.slot] = ring && !g->all_round ? s.a[1] : s.a_w;
            g->l[e.slot] = 0;
        }
    }
    return plate != 0 || !(g->gamma_M2 >= 0.1) ? 1 : 0;
}

void Din_Weld_Check_EC3(FILE* p, const Din_Weld_State* state, Din_Check_Flags* f) {
    if (!state || !f) return;
    const Din_Weld_State& s = *state;
    if (p) Ec3_Heading(p, "╬H╬uSchweißnähte╬r\n");
    Profil     profile;
    const int  built = Din_EC3_Profil(&s, &profile, p);
    Weld_Group g;
    int        rc = built != DIN_EC3_PROFILE_OK || !Finite_Forces(s) ? 1 : 0;
    if (rc == 0) rc = Din_EC3_Weld_Group(&s, &profile, &g, p);
    if (rc != 0) {
        Ec3_Stop(p, f, built == DIN_EC3_GRADE_OFF_LIST);
        return;
    }
    const bool steps = s.print_level > 0;
    rc = Weld_Group_Design(&g, steps ? p : nullptr, s.print_level, s.print_limits, steps, steps);
    const double u = g.U_max;
    // A design that failed, or a utilisation that is no number, is no pass.
    if (rc != 0 || !std::isfinite(u) || u < 0) {
        Ec3_Stop(p, f, false);
        return;
    }
    if (p && !steps && (g.f_1_d > 0.001 || g.f_2_d > 0.001)) {
        const bool   round = profile.type == PROFIL_TUBE || profile.type == PROFIL_ROUND;
        const double tab = 12.0;
        ZOZ_Para_Set_Tabs(2, nullptr, &tab, 1);
        ZOZ_Para_Printf(p, "Spannungen: ╬t");
        ZOZ_Para_Printf(p, "╠╬\\w,x╬r = %.1lf N/mm²,  ", g.sigma_w_x);
        ZOZ_Para_Printf(p, "Í╬\\w,%s╬r = %.1lf N/mm²,  ", round ? "r" : "y", g.tau_w_y);
        ZOZ_Para_Printf(p, "Í╬\\w,%s╬r = %.1lf N/mm²   ", round ? "t" : "z", g.tau_w_z);
        ZOZ_Para_Printf(p, "\n");
        ZOZ_Para_Printf(p, "Nachweis: ╬t");
        ZOZ_Para_Printf(p, "╠╬\\%s╬r = %.1lf N/mm²,  ", "s", g.sigma_perp);
        ZOZ_Para_Printf(p, "Í╬\\%s╬r = %.1lf N/mm²,  ", "s", g.tau_perp);
        ZOZ_Para_Printf(p, "Í╬\\%s╬r = %.1lf N/mm²", "p", g.tau_par);
        if (u > 0.001) {
            ZOZ_Para_Printf(p, "  ê  U = %s  %s  1", Ratio_Text(u, 3).c_str(), Ratio_Sign(u));
            ZOZ_Para_Printf(p, "  %s", Ec3_Verdict(u, f));
        }
        ZOZ_Para_Printf(p, "\n");
    } else if (Ratio_Exceeded(u)) {
        ++f->exceeded_count;
    }
    if (p) Ec3_Close(p);
}

void Din_Print_Profile_Results(FILE* p, const Din_Weld_State* state, Din_Check_Flags* f) {
    if (!p || !state || !f) return;
    const Din_Weld_State& s = *state;
    fputs(" ╬b╬uStahlprofil\n", p);
    if (s.shape >= DIN_SHAPE_I && s.shape <= DIN_SHAPE_ROUND) {
        const Din_Profile_Formats& fm = kProfile[s.shape];
        fputs(fm.heading, p);
        switch (fm.dim_values) {
        case 5: Fprintf_Printed(p, fm.dims, s.h, s.b, s.t_f, s.t_w, s.r); break;
        case 4: Fprintf_Printed(p, fm.dims, s.h, s.b, s.t_f, s.t_w); break;
        case 2: Fprintf_Printed(p, fm.dims, s.h, s.t_w); break;
        case 6: Fprintf_Printed(p, fm.dims, s.h, s.t_f); break;
        default: Fprintf_Printed(p, fm.dims, s.h); break;
        }
        Fprintf_Printed(p, fm.area, s.area, s.i_y, s.i_z, s.i_t);
        switch (fm.moduli_kind) {
        case MODULI_NEG:
            Fprintf_Printed(p, fm.moduli, std::fabs(s.w_y_neg), std::fabs(s.w_z_neg));
            break;
        case MODULI_Y_POS:
            Fprintf_Printed(p, fm.moduli, std::fabs(s.w_y_pos), std::fabs(s.w_z_neg));
            break;
        case MODULI_PLAIN: Fprintf_Printed(p, fm.moduli, s.w_y, s.w_z); break;
        default: break;
        }
    }
    fputs(" \n ╬bSpannungen\n", p);
    Fprintf_Printed(
        p,
        "   %s╬\\max╬r = %5.1lf N/mm╬/2╬r   %s╬\\min╬r = %5.1lf N/mm╬/2╬r    %s╬\\max╬r = "
        "%5.1lf N/mm╬/2╬r",
        kSigma, Shown(s.sigma_max, 1), kSigma, Shown(s.sigma_min, 1), kTau, s.tau_max);
    Fprintf_Printed(p, "   %s╬\\v╬r = %5.1lf N/mm╬/2╬r\n", kSigma, s.sigma_v);
    Fprintf_Printed(p,
                    " \n ╬bAusnutzung    ╬r(%s╬\\R,d╬r = %5.1lf N/mm╬/2╬r   %s╬\\R,d╬r = %5.1lf "
                    "N/mm╬/2╬r)\n",
                    kSigma, s.sigma_rd, kTau, s.tau_rd);
    Ratio(p, f, "   %s/%s╬\\R,d╬r = %5.2lf  <  1╬r", "   %s/%s╬\\R,d╬r = %5.2lf  >  1╬r", kSigma,
          kSigma, s.u_sigma);
    Ratio(p, f, "              %s/%s╬\\R,d╬r = %5.2lf  <  1╬r",
          "              %s/%s╬\\R,d╬r = %5.2lf  >  1╬r", kTau, kTau, s.u_tau);
    Ratio(p, f, "              %s╬\\v╬r/%s╬\\R,d╬r = %5.2lf  <  1╬r\n",
          "              %s╬\\v╬r/%s╬\\R,d╬r = %5.2lf  >  1╬r\n", kSigma, kSigma, s.u_v);
}

void Din_Print_Weld_Results(FILE* p, const Din_Weld_State* state, Din_Check_Flags* f) {
    if (!p || !state || !f) return;
    const Din_Weld_State& s = *state;
    fputs(" \n ╬b╬uSchweißnähte╬r\n", p);
    fputs(s.crater_mode == 1 ? " ╬bQuerschnittswerte (mit Endkraterabzug)╬r\n"
                             : " ╬bQuerschnittswerte╬r\n",
          p);
    Weld_Section_Values(p, s);
    if (f->failed) {
        fputs("\n ╬b╬u  Achtung, schwerer Eingabefehler! \n ╬b╬u  Ergebnisse nicht brauchbar!\n",
              p);
        if (f->no_vz_weld == 1)
            fputs("\n ╬b╬u  Es gibt keine nutzbaren Schweißnähte zur Aufnahme der Querkraft "
                  "Vz,d!\n",
                  p);
        if (f->no_vy_weld == 1)
            fputs("\n ╬b╬u  Es gibt keine nutzbaren Schweißnähte zur Aufnahme der Querkraft "
                  "Vy,d!\n",
                  p);
        return;
    }
    fputs(" \n ╬bSchweißnaht-Spannungen\n", p);
    if (s.weld_layout != 2) fputs("   Es werden die Querschnittseckspannungen nachgewiesen.\n", p);
    Weld_Stress_Lines(p, s);
    Fprintf_Printed(p,
                    "\n ╬bAusnutzung   ╬r(%s╬\\w╬r = %4.2lf     %s╬\\w,R,d╬r = %5.1lf N/mm╬/2╬r)\n",
                    kAlpha, s.alpha_w, kSigma, s.sigma_wrd);
    Ratio(p, f, "   %s╬\\w╬r/%s╬\\w,R,d╬r = %5.2lf  <  1╬r",
          "   %s╬\\w╬r/%s╬\\w,R,d╬r = %5.2lf  >  1╬r", kSigma, kSigma, s.u_w_sigma);
    Ratio(p, f, "            %s╬\\w╬r/%s╬\\w,R,d╬r = %5.2lf  <  1╬r",
          "            %s╬\\w╬r/%s╬\\w,R,d╬r = %5.2lf  >  1╬r", kTau, kSigma, s.u_w_tau);
    Ratio(p, f, "           %s╬\\w,v╬r/%s╬\\w,R,d╬r = %5.2lf  <  1╬r\n",
          "           %s╬\\w,v╬r/%s╬\\w,R,d╬r = %5.2lf  >  1╬r\n", kSigma, kSigma, s.u_w_v);
    Throat_Warnings(p, s, *f);
    if (f->exceeded_count != 0)
        fputs("\n ╬b╬u  Achtung, einzelne Nachweise konnten nicht geführt werden!\n", p);
    else if (f->any_warning == 0)
        fputs("\n ╬bAlle erforderlichen Spannungsnachweise wurden erfolgreich geführt!╬r\n", p);
}

void Din_Print_Input(FILE* p, const Din_Weld_State* state) {
    if (!p || !state) return;
    const Din_Weld_State& s = *state;
    const bool            named = s.from_table == 1;
    switch (s.shape) {
    case DIN_SHAPE_I:
        if (named)
            Fprintf_Printed(p, "   ╬bProfil ╬r %s \n", s.profile_name);
        else
            fputs("   ╬bProfil ╬rBlechträger \n", p);
        break;
    case DIN_SHAPE_RHS:
    case DIN_SHAPE_U:
    case DIN_SHAPE_T:
    case DIN_SHAPE_ANGLE:
        if (named)
            Fprintf_Printed(p, "   ╬bProfil ╬r %s \n\n", s.profile_name);
        else
            fputs("   ╬bProfil ╬rBlechträger \n\n", p);
        break;
    case DIN_SHAPE_TUBE:
        if (named)
            Fprintf_Printed(p, "   ╬bProfil ╬r %s \n", s.profile_name);
        else
            fputs("   ╬bProfil ╬rAllgemeines Rohrprofil\n", p);
        break;
    case DIN_SHAPE_FLAT:
        Fprintf_Printed(p, "   ╬bProfil ╬r Flachstahl %4.1lf x %4.1lf\n\n", s.in_h, s.in_t_f);
        break;
    case DIN_SHAPE_ROUND: fputs("   ╬bProfil ╬rRundstahl \n", p); break;
    default: break;
    }
    Fprintf_Printed(p, "   ╬bStirnplatte/Anschlussfläche: \n     t╬\\p╬r = %4.1lf mm\n",
                    s.plate_t * 10);
    fputs(" ╬b  Schnittgrößen\n", p);
    const bool all_round = s.weld_layout == 2;
    if (s.n < 0 && all_round)
        Fprintf_Printed(p, "     N = %6.2lf kN (Kontaktabtrag %4.1lf kN) \n", s.n,
                        s.n * s.contact_share * 0.01);
    else
        Fprintf_Printed(p, "     N = %6.2lf kN \n", s.n);
    const bool ring = s.shape == DIN_SHAPE_TUBE || s.shape == DIN_SHAPE_ROUND;
    if (ring) {
        Fprintf_Printed(
            p, "     V╬\\z,d╬r = %6.2lf kN   V╬\\y,d╬r = %6.2lf kN   V╬\\,d╬r = %6.2lf kN \n",
            s.v_z, s.v_y, std::hypot(s.v_z, s.v_y));
        Fprintf_Printed(
            p, "     M╬\\z,d╬r = %6.2lf kNm  M╬\\y,d╬r = %6.2lf kNm  M╬\\,d╬r = %6.2lf kNm\n",
            s.m_z, s.m_y, std::hypot(s.m_z, s.m_y));
    } else {
        Fprintf_Printed(p, "     V╬\\z,d╬r = %6.2lf kN   V╬\\y,d╬r = %6.2lf kN\n", s.v_z, s.v_y);
        Fprintf_Printed(p, "     M╬\\z,d╬r = %6.2lf kNm  M╬\\y,d╬r = %6.2lf kNm\n", s.m_z, s.m_y);
    }
    const bool torsion =
        ring || (all_round && (s.shape == DIN_SHAPE_RHS || s.shape == DIN_SHAPE_FLAT));
    Fprintf_Printed(p, "     M╬\\x,d╬r = %6.2lf kNm\n", torsion ? s.m_x : 0.0);
    fputs(s.crater_mode == 1 ? " ╬b  Schweißnahtabmessungen (Endkrater vorhanden)\n"
                             : " ╬b  Schweißnahtabmessungen (keine Endkrater vorhanden)\n",
          p);
    if (ring || (all_round && s.shape >= DIN_SHAPE_I && s.shape <= DIN_SHAPE_FLAT)) {
        Fprintf_Printed(p, "     umlaufende Kehlnaht mit a╬\\w╬r = %5.1lf mm\n", s.a_design);
        if (ring) Fprintf_Printed(p, "     l╬\\w╬r = %5.1lf mm\n", s.l_w);
        return;
    }
    // Single welds: throats three to a line, then lengths, as the check takes them.
    int count = 0;
    switch (s.shape) {
    case DIN_SHAPE_I: count = 8; break;
    case DIN_SHAPE_RHS:
    case DIN_SHAPE_ANGLE:
    case DIN_SHAPE_FLAT: count = 4; break;
    case DIN_SHAPE_U: count = 6; break;
    case DIN_SHAPE_T: count = 5; break;
    default: break;
    }
    for (const bool throats : {true, false})
        for (int i = 1; i <= count; ++i) {
            const bool first = (i - 1) % 3 == 0, last = i % 3 == 0 || i == count;
            if (throats)
                Fprintf_Printed(p, "     a╬\\w%d╬r = %4.1lf mm", i, s.a[i]);
            else
                Fprintf_Printed(p,
                                first ? "     l╬\\w%d╬r = %5.1lf mm" : "    l╬\\w%d╬r = %5.1lf mm",
                                i, s.l[i]);
            if (last) fputc('\n', p);
        }
}
