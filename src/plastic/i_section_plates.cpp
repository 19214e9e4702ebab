#include "plastic/i_section_plates.h"

#include "material/steel_grades.h"
#include "printout/paragraph.h"
#include "printout/symbol_font.h"
#include "profiles/profile_table.h"
#include "profiles/section_method_record.h"
#include "profiles/section_setup.h"
#include "thinwall/section_link.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

constexpr int kName_Prefix = 4; // characters before a library profile's own name

struct Plates {
    int    kind = 0; // method kind, 0 not applicable
    double y0 = 0, z0 = 0, y1 = 0, z1 = 0, y_w = 0, z_w = 0, y2 = 0, z2 = 0;
    double b1 = 0, t1 = 0, h_w = 0, t_w = 0, b2 = 0, t2 = 0;
};

bool Is_Library(const Computing_Section_Key& key) {
    return key.record > 0;
}

bool Turned_Name(const char* name) {
    return name[0] == '-';
}

// The profile's own name behind the prefix; "" for a shorter name.
const char* Own_Name(const char* name) {
    return std::strlen(name) >= kName_Prefix ? name + kName_Prefix : "";
}

// Two flanges b x t_f at z = -+(h - t_f)/2 and a web h_w x t_w between them.
void Two_Flanges(Plates& p, double h, double b, double t_f, double h_w, double t_w) {
    p.kind = kTSV_I_I;
    p.z1 = -(h - t_f) / 2;
    p.z2 = (h - t_f) / 2;
    p.b1 = p.b2 = b;
    p.t1 = p.t2 = t_f;
    p.h_w = h_w;
    p.t_w = t_w;
}

// T: the flange b x t_f on top, the web below it down to the foot.
void T_Plates(Plates& p, double h, double b, double t_w, double t_f) {
    p.kind = kTSV_I_T;
    p.z1 = (t_f - h) / 2, p.b1 = b, p.t1 = t_f;
    p.z_w = t_f / 2, p.h_w = h - t_f, p.t_w = t_w;
}

// Channel: two flanges b x t_f, the web between them at the back.
void Channel_Plates(Plates& p, double h, double b, double t_w, double t_f) {
    Two_Flanges(p, h, b, t_f, h - 2 * t_f, t_w);
    p.y_w = (b - t_w) / 2;
}

// Angle: the leg b x t_f as flange u, the other leg as the web.
void Angle_Plates(Plates& p, double h, double b, double t_w, double t_f) {
    p.kind = kTSV_I_T;
    p.z2 = (h - t_f) / 2, p.b2 = b, p.t2 = t_f;
    p.y_w = (b - t_w) / 2, p.z_w = -t_f / 2, p.h_w = h - t_f, p.t_w = t_w;
}

// Equivalent plates of a rolled I from its area A, W_pl,y S, W_pl,z J and root
// radius r: a web and two flanges with the same A, S and J; false when the
// values do not give such plates.
bool Equivalent_Plates(Plates& p, const float* f, double h, double b, double t_w, double t_f) {
    const double A = f[kT_Area], S = f[kT_Wpl_Y], J = f[kT_Wpl_Z], r = f[kT_Root_Radius];
    const double A_f = b * t_f, t_r = t_f * (t_w + 2 * r);
    const double A_w = A + t_r - 2 * A_f;
    const double S_w = (h - 1.5 * t_f) * t_r / 2 + S + (t_f - h) * A_f;
    const double D = 2 * A_f - t_r;
    if (!(A > 0 && S > 0 && J > 0 && r >= 0)) return false;
    if (!(0 < A_w && A_w < A && 0 < S_w && S_w < S) || !(D > 0)) return false;
    p.kind = kTSV_I_I;
    p.h_w = 4 * S_w / A_w;
    p.t_w = A_w / p.h_w;
    p.b1 = p.b2 = 4 * J / D;
    p.t1 = p.t2 = D / 2 / p.b1;
    p.z2 = (S - S_w) / D;
    p.z1 = -p.z2;
    return true;
}

// The plates of a library profile of the table values f (h, b, t_w, t_f first).
Plates Library_Plates(int kind, const float* f, bool turned, int flags) {
    const bool bit0 = flags & kTSV_I_Turned_Use, turned_use = bit0 && turned;
    double     h = f[kT_Height], b = f[kT_Width], t_w = f[kT_Web], t_f = f[kT_Flange];
    Plates     p;
    switch (kind) {
    case kKind_I:
        if (turned_use) {
            p.kind = kTSV_I_T;
            p.b2 = h - t_f, p.t2 = t_w;
            p.h_w = b, p.t_w = 2 * t_f;
        } else if (!((flags & kTSV_I_Equivalent_Plates) &&
                     Equivalent_Plates(p, f, h, b, t_w, t_f))) {
            Two_Flanges(p, h, b, t_f, h - t_f, t_w);
        }
        break;
    case kKind_T:
        if (!turned_use) T_Plates(p, h, b, t_w, t_f);
        break;
    case kKind_Channel:
        if (turned_use) {
            p.kind = kTSV_I_T;
            p.z2 = (b - t_w) / 2, p.b2 = h - 2 * t_f, p.t2 = t_w;
            p.h_w = b, p.t_w = 2 * t_f;
        } else if (!bit0) {
            Channel_Plates(p, h, b, t_w, t_f);
        }
        break;
    case kKind_Rect_Hollow:
        if (!bit0) break;
        if (turned) std::swap(h, b), std::swap(t_w, t_f);
        Two_Flanges(p, h, b, t_f, h - 2 * t_f, 2 * t_w);
        break;
    case kKind_Angle:
        if (!bit0) Angle_Plates(p, h, b, t_w, t_f);
        break;
    case kKind_Z:
        if (bit0) break;
        Two_Flanges(p, h, (t_w + b) / 2, t_f, h - 2 * t_f, t_w);
        p.y1 = (b - t_w / 2) / 2;
        p.y2 = -p.y1;
        break;
    case kKind_Round_Tube:
        p.kind = kTSV_I_Tube;
        p.h_w = h, p.t_w = t_w;
        break;
    case kKind_Flat_Bar:
        p.kind = kTSV_I_Rectangle;
        p.t_w = turned ? h : b;
        p.h_w = turned ? b : h;
        break;
    case kKind_Round_Bar:
        p.kind = kTSV_I_Round;
        p.h_w = h, p.t_w = h / 2;
        break;
    default: break;
    }
    p.y0 = p.y_w, p.z0 = p.z_w;
    return p;
}

// The plates of a parametric shape of the key kind from the form's d0 to d7.
Plates Shape_Plates(int kind, const float* d, int flags) {
    const bool bit0 = flags & kTSV_I_Turned_Use;
    Plates     p;
    bool       web_reference = false;
    switch (kind) {
    case 1: Two_Flanges(p, d[0], d[1], d[3], d[0] - 2 * d[3], d[2]); break;
    case 2:
        T_Plates(p, d[0], d[1], d[2], d[3]);
        web_reference = true;
        break;
    case 3:
        Channel_Plates(p, d[0], d[1], d[2], d[3]);
        web_reference = true;
        break;
    case 4:
        if (bit0) Two_Flanges(p, d[0], d[1], d[3], d[0] - 2 * d[3], 2 * d[2]);
        break;
    case 5:
        if (bit0) break;
        Angle_Plates(p, d[0], d[1], d[2], d[3]);
        web_reference = true;
        break;
    case 6:
        if (bit0) break;
        Two_Flanges(p, d[0], d[1], d[3], d[0] - 2 * d[3], d[2]);
        p.y1 = (d[1] - d[2]) / 2;
        p.y2 = -p.y1;
        break;
    case 7:
        p.kind = kTSV_I_Tube;
        p.h_w = d[0], p.t_w = d[2];
        break;
    case 8:
    case 9:
        if (!bit0) break;
        p.kind = kTSV_I_I;
        p.b1 = d[4], p.t1 = d[5], p.b2 = kind == 9 ? 2 * d[0] : d[0], p.t2 = d[1], p.t_w = d[6];
        p.z1 = (d[5] - d[7]) / 2, p.z2 = (d[7] - d[1]) / 2;
        p.z_w = (d[5] - d[1]) / 2, p.h_w = d[7] - d[1] - d[5];
        web_reference = true;
        break;
    case 10:
        if (!bit0) break;
        p.kind = kTSV_I_I;
        p.b1 = d[4], p.t1 = d[5], p.z1 = (d[5] - d[7]) / 2;
        p.b2 = d[4] - (2 * d[2] + d[6] / 2), p.t2 = d[1], p.z2 = d[7] / 2 - d[3];
        p.z_w = d[5] / 2, p.h_w = d[7] - d[5], p.t_w = d[6];
        web_reference = true;
        break;
    case 11:
        p.kind = kTSV_I_Rectangle;
        p.t_w = d[1], p.h_w = d[0];
        break;
    case 12:
        p.kind = kTSV_I_Round;
        p.h_w = d[0], p.t_w = (d[0] - d[2]) / 2;
        break;
    case 13:
        p.kind = kTSV_I_I;
        p.t1 = d[1], p.t2 = d[2], p.t_w = d[3], p.b1 = d[4], p.b2 = d[5];
        p.z1 = (d[1] - d[0]) / 2, p.z2 = (d[0] - d[2]) / 2;
        p.z_w = (d[1] - d[2]) / 2, p.h_w = d[0] - d[2] - d[1];
        web_reference = true;
        break;
    case 14:
        if (!bit0) break;
        p.kind = kTSV_I_T;
        p.b2 = d[0] - 2 * d[3], p.t2 = d[2];
        p.h_w = d[1], p.t_w = 2 * d[3];
        break;
    default: break;
    }
    if (web_reference) p.y0 = p.y_w, p.z0 = p.z_w;
    return p;
}

// The 14 plate values in the order of the method data block.
std::array<double, 14> Plate_Values(const Plates& p) {
    return {p.y0, p.z0, p.y1, p.z1, p.y_w, p.z_w, p.y2, p.z2, p.b1, p.t1, p.h_w, p.t_w, p.b2, p.t2};
}

// Dimensions that are not numbers give no plates to check.
bool Finite_Plates(const Plates& p) {
    const auto v = Plate_Values(p);
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

void Store_Plates(const Plates& p, float* m) {
    const auto v = Plate_Values(p);
    for (size_t i = 0; i < v.size(); ++i) m[i] = static_cast<float>(v[i]);
}

// 1 / U of the method under the elastic limit moment f_y W_el about one axis;
// 0 when it is not found.
float Shape_Factor(double Internal_Forces::*moment, double W_pos, double W_neg, double f_y,
                   const Computing_Section_Key* key, Section_Key_Data* data, const char* name) {
    Internal_Forces forces{};
    forces.*moment = f_y * std::min(std::fabs(W_pos), std::fabs(W_neg));
    const TSV_Strength strength{f_y, f_y};
    TSV_I_Result       r{};
    if (!TSV_I_Check_Forces(&forces, &strength, key, data, name, &r)) return 0;
    if (!(r.status & kTSV_I_Started) || !(r.U > 0)) return 0;
    return static_cast<float>(1 / r.U);
}

} // namespace

int TSV_I_Prepare(int option, const Computing_Section_Key* key, Section_Key_Data* data,
                  const char* name, int flags) {
    if (!data) return kTSV_I_Not_Applicable;
    float* m = TSV_I_Method_Data(key, data);
    std::fill(m, m + kSection_Method_Data, 0.0f);
    TSV_I_Set_Method_Word(key, data, 0);
    if (!key || !name || key->kind == kSection_Kind_Imported) return kTSV_I_Not_Applicable;

    Plates p;
    if (Is_Library(*key)) {
        const char* own = Own_Name(name);
        const int   kind = Profile_Kind_Of_Name(own);
        if (kind > kKind_Round_Bar) return kTSV_I_Not_Applicable;
        float values[kProfil_Values] = {};
        char  tag[5] = {};
        if (Lookup_Profile(own, values, tag) != key->record) return kTSV_I_Not_Applicable;
        p = Library_Plates(kind, values, Turned_Name(name), flags);
    } else {
        p = Shape_Plates(key->kind, data->dims, flags);
    }
    if (p.kind == 0 || !Finite_Plates(p)) return kTSV_I_Not_Applicable;

    Store_Plates(p, m);
    TSV_I_Set_Method_Word(key, data, p.kind | (option & 0xFFFFF) << 4 | kMethod_Word_Prepared);
    if (Setup_Computing_Section(nullptr, key, name, data->dims, 1, nullptr, nullptr) > 0)
        return kTSV_I_Applies;

    const double* v = Get_Computing_Section()->values;
    const int32_t grade = Method_Word_For_Form(nullptr, key->grade);
    const double  f_y = Steel_Yield_Strength(grade, 10 * v[kDWQB_V_T_Max]) * 0.1;
    m[kTSV_I_Alpha_Pl_Y] = Shape_Factor(&Internal_Forces::M_y, v[kDWQB_V_W_Eta_Pos],
                                        v[kDWQB_V_W_Eta_Neg], f_y, key, data, name);
    m[kTSV_I_Alpha_Pl_Z] = Shape_Factor(&Internal_Forces::M_z, v[kDWQB_V_W_Zeta_Pos],
                                        v[kDWQB_V_W_Zeta_Neg], f_y, key, data, name);
    return kTSV_I_Applies;
}

int TSV_I_Prepare_Plain(int option, const Computing_Section_Key* key, Section_Key_Data* data,
                        const char* name) {
    return TSV_I_Prepare(option, key, data, name, 0);
}

int TSV_I_Applicable(const Computing_Section_Key* key, const Section_Key_Data* data,
                     const char* name, int option_word) {
    if (!key || !data || !name || key->kind == kSection_Kind_Imported) return 0;
    const bool bit0 = option_word & kTSV_I_Turned_Use;
    if (Is_Library(*key)) {
        const bool turned = Turned_Name(name);
        switch (Profile_Kind_Of_Name(Own_Name(name))) {
        case kKind_I:
        case kKind_Round_Tube:
        case kKind_Flat_Bar:
        case kKind_Round_Bar: return 1;
        case kKind_T: return !(turned && bit0);
        case kKind_Channel: return !(!turned && bit0);
        case kKind_Rect_Hollow: return bit0;
        case kKind_Angle:
        case kKind_Z: return !bit0;
        default: return 0;
        }
    }
    switch (key->kind) {
    case 1:
    case 3:
    case 6:
    case 7:
    case 11:
    case 12:
    case 13: return 1;
    case 4:
    case 8:
    case 9:
    case 10:
    case 14: return bit0;
    case 2:
    case 5: return !bit0;
    default: return 0;
    }
}

int TSV_I_Shape_Supported(const Computing_Section_Key* key, const Section_Key_Data* data,
                          const char* name) {
    if (!key || !data || !name || key->kind == kSection_Kind_Imported) return 0;
    const int  kind = Is_Library(*key) ? Profile_Kind_Of_Name(Own_Name(name)) : key->kind;
    const int  last = Is_Library(*key) ? 12 : 13;
    const bool excluded = kind == 4 || (kind >= 8 && kind <= 10);
    return kind >= 1 && kind <= last && !excluded;
}

// ---- Printout ----

namespace {

constexpr double kKNm = 0.01; // kNcm to kNm

// " U_tau,o = 0.123, U_tau,s = ..." for the present plates.
struct Item_List {
    FILE*       doc;
    const char* separator = "";
    void        Item(const char* format, const char* symbol, double value) {
               ZOZ_Para_Printf(doc, format, separator, symbol, value);
               separator = ",";
    }
};

void Print_Circular(FILE* doc, const char* P, const TSV_I_Result& r) {
    const uint32_t s = r.status;
    ZOZ_Para_Printf(
        doc, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", P,
        r.V_s, r.M_xp_s * kKNm, WP_IMPLIES, WP_TAU, r.U_tau);
    if (!(s & kTSV_I_Shear_Done)) return;
    ZOZ_Para_Printf(doc, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n", P, WP_XI,
                    WP_TAU, r.eta_s);
    if (!(s & kTSV_I_Flanges_Done)) return;
    ZOZ_Para_Printf(
        doc,
        "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n", P,
        r.N_min, WP_LE, WP_LE, r.N_max, r.N, WP_IMPLIES, r.U_N);
    if (!(s & kTSV_I_Normal_Done)) return;
    ZOZ_Para_Printf(
        doc,
        "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n", P,
        r.M_min * kKNm, WP_LE, WP_LE, r.M_max * kKNm, r.M_y0 * kKNm, WP_IMPLIES, r.U_My);
    if ((s & kTSV_I_Bending_Done) && (s & kTSV_I_U_Valid))
        ZOZ_Para_Printf(doc, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n", P,
                        WP_SIGMA, r.U);
}

void Print_Rectangle(FILE* doc, const char* P, const TSV_I_Result& r) {
    ZOZ_Para_Printf(
        doc, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", P,
        r.V_s, r.M_xp_s * kKNm, WP_IMPLIES, WP_TAU, r.U_tau);
    ZOZ_Para_Printf(
        doc, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n",
        P, r.N, r.M_y0 * kKNm, WP_IMPLIES, r.U_My);
    ZOZ_Para_Printf(doc,
                    "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  "
                    "U╬\\Myz╬r = %.3f\n",
                    P, r.M_Sa_o * kKNm, r.U_My, WP_IMPLIES, r.U_MS);
    ZOZ_Para_Printf(doc, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n", P, WP_SIGMA,
                    r.U);
}

void Print_Plates(FILE* doc, const char* P, const TSV_I_Result& r) {
    const uint32_t s = r.status;
    const bool     o = s & kTSV_I_Flange_O, u = s & kTSV_I_Flange_U, w = s & kTSV_I_Web;
    if (o)
        ZOZ_Para_Printf(doc,
                        "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f "
                        "kNm,  M╬\\Sa,o╬r = %.2f kNm\n",
                        P, r.V_o, r.M_xp_o * kKNm, r.M_Sa_o * kKNm);
    if (u)
        ZOZ_Para_Printf(doc,
                        "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f "
                        "kNm,  M╬\\Sa,u╬r = %.2f kNm\n",
                        P, r.V_u, r.M_xp_u * kKNm, r.M_Sa_u * kKNm);
    if (w)
        ZOZ_Para_Printf(doc,
                        "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n", P,
                        r.V_s, r.M_xp_s * kKNm);
    ZOZ_Para_Printf(
        doc,
        "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n", P,
        r.N, r.M_y_s * kKNm);

    ZOZ_Para_Printf(doc, "%sAusnutzung aus Schub:", P);
    Item_List shear{doc};
    if (o) shear.Item("%s  U╬\\%s,o╬r = %.3f", WP_TAU, r.U_tau_o);
    if (u) shear.Item("%s  U╬\\%s,u╬r = %.3f", WP_TAU, r.U_tau_u);
    if (w) shear.Item("%s  U╬\\%s,s╬r = %.3f", WP_TAU, r.U_tau_s);
    ZOZ_Para_Printf(doc, "  %s  U╬\\%s╬r = %.3f\n", WP_IMPLIES, WP_TAU, r.U_tau);
    if (!(s & kTSV_I_Shear_Done)) return;

    ZOZ_Para_Printf(doc, "%sReduktionsfaktoren der Streckgrenzen: ", P);
    Item_List eta{doc};
    if (o) eta.Item("%s  " WP_XI "╬\\y,%s,o╬r = %.3f", WP_TAU, r.eta_o);
    if (u) eta.Item("%s  " WP_XI "╬\\y,%s,u╬r = %.3f", WP_TAU, r.eta_u);
    if (w) eta.Item("%s  " WP_XI "╬\\y,%s,s╬r = %.3f", WP_TAU, r.eta_s);
    ZOZ_Para_Printf(doc, "\n");
    ZOZ_Para_Printf(doc, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: ", P);
    const char* separator = "";
    if (o) ZOZ_Para_Printf(doc, "%s  U╬\\MS,o╬r = %.3f", separator, r.U_MS_o), separator = ",";
    if (u) ZOZ_Para_Printf(doc, "%s  U╬\\MS,u╬r = %.3f", separator, r.U_MS_u);
    ZOZ_Para_Printf(doc, "  %s  U╬\\MS╬r = %.3f\n", WP_IMPLIES, r.U_MS);
    if (!(s & kTSV_I_Flanges_Done)) return;

    if (o)
        ZOZ_Para_Printf(doc, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n", P,
                        r.N_o_min, WP_LE, WP_LE, r.N_o_max);
    if (u)
        ZOZ_Para_Printf(doc, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n", P,
                        r.N_u_min, WP_LE, WP_LE, r.N_u_max);
    if (w)
        ZOZ_Para_Printf(doc, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n", P,
                        r.N_s_min, WP_LE, WP_LE, r.N_s_max);
    ZOZ_Para_Printf(doc, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n",
                    P, r.N_min, WP_LE, WP_LE, r.N_max, WP_IMPLIES, r.U_N);
    if (s & kTSV_I_Normal_Done)
        ZOZ_Para_Printf(doc,
                        "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  "
                        "%s  U╬\\My╬r = %.3f\n",
                        P, r.M_y_s_min * kKNm, WP_LE, WP_LE, r.M_y_s_max * kKNm, WP_IMPLIES,
                        r.U_My);
}

} // namespace

int TSV_I_Print_Results(FILE* printout, int, const char* prefix, const TSV_I_Result* result) {
    if (!printout || !result) return 0;
    const char*    P = prefix ? prefix : "";
    const uint32_t s = result->status;
    if (!(s & kTSV_I_Started)) return 1;
    if (s & kTSV_I_Circular)
        Print_Circular(printout, P, *result);
    else if (s & kTSV_I_Rectangle_Bit)
        Print_Rectangle(printout, P, *result);
    else
        Print_Plates(printout, P, *result);
    if ((s & kTSV_I_U_Valid) && !(s & kTSV_I_Rectangle_Bit))
        ZOZ_Para_Printf(
            printout,
            "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n", P,
            WP_SIGMA, result->U);
    return 1;
}
