#include "sectioncheck/section_design_check.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "material/alu_grades.h"
#include "material/steel_grades.h"
#include "plastic/i_section_plates.h"
#include "plastic/line_model_check.h"
#include "plastic/standard_interaction.h"
#include "printout/fixed_numbers.h"
#include "profiles/profile_table.h"
#include "profiles/section_forces.h"
#include "profiles/section_method_record.h"
#include "profiles/section_setup.h"
#include "sectioncheck/design_check_settings.h"
#include "sectioncheck/plate_limits.h"
#include "sectioncheck/section_general_check.h"
#include "thinwall/section_link.h"

namespace {

constexpr const char* kPrefix = "   ";
constexpr int         kTSV_Valid = 0x1000000; // the line model's result is valid

const Section_Check_Symbols kEurocode = {"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"};
const Section_Check_Symbols kDin = {"b/t", "Q", "T╬\\p╬r", "T╬\\s╬r", "M╬\\ð╬r"};

struct Driver_State {
    FILE*                        stream = nullptr;
    const Section_Check_Symbols* symbols = &kEurocode;
    int                          keep = 0;
    Section_Kept_Results         kept;
};

Driver_State g;

// The option value i of the form: its high half for steel and aluminium,
// its low half otherwise.
int Option_Value(const Section_Key_Data* form, int i, bool eurocode) {
    const int v = static_cast<int>(form->options[i]);
    return eurocode ? (v >> 16) : (v & 0xFFFF);
}

const char* Profile_Name(const Computing_Section_Key* key) {
    return key->name + 4;
}

bool Finite(double v) {
    return std::isfinite(v);
}

double Value(int slot) {
    return Get_Computing_Section()->values[slot];
}

// The class demand of a plastic utilisation: 0 class 3, 1 class 2, 2 class 1.
int Class_Demand(double U, double sigma_v_max, double f_yd, int class_flags) {
    if (U <= 0.999) return sigma_v_max > 1.001 * f_yd ? 1 : 0;
    return (class_flags & 4) ? 2 : 1;
}

const char* Curve_Name(int curve) {
    static const char* const kNames[] = {"a0", "a", "b", "c", "d"};
    return curve >= 0 && curve <= 4 ? kNames[curve] : "?";
}

void Print_Forces(FILE* s, const int* check_word, double gamma_M0, double N, double V_y, double V_z,
                  double T_t, double M_y, double M_z, double T_w, double B, int spatial) {
    const Section_Check_Symbols& y = *g.symbols;
    if (check_word && (check_word[1] & kCheck_Accidental_Mask))
        Print_Section_Check(s, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n", kPrefix, "└",
                            gamma_M0);
    if (!spatial) {
        Print_Section_Check(s, "%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n",
                            kPrefix, N, y.shear, V_z, M_y);
        return;
    }
    Print_Section_Check(s,
                        "%sSchnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f "
                        "kN\n%sMomente:  T = %.3f kNm,  M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm\n",
                        kPrefix, N, y.shear, V_y, y.shear, V_z, kPrefix, T_t + T_w, M_y, M_z);
    if (T_w != 0 || B != 0)
        Print_Section_Check(
            s, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n", kPrefix,
            y.T_t, T_t, y.T_w, T_w, y.B, B);
}

// The reason why the I-section method found no valid utilisation.
void Print_I_Section_Reason(FILE* s, const TSV_I_Result& r, int i_case) {
    const uint32_t st = r.status;
    if (!(st & kTSV_I_Started))
        Print_Section_Check(s, "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n",
                            kPrefix);
    else if (!(st & kTSV_I_Shear_Done))
        Print_Section_Check(s,
                            "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen "
                            "werden !!!╬r\n",
                            kPrefix);
    else if (!(st & kTSV_I_Flanges_Done)) {
        if (i_case == kTSV_I_Tube || i_case == kTSV_I_Round || i_case == kTSV_I_Rectangle)
            Print_Section_Check(s,
                                "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht "
                                "aufgenommen werden !!!╬r\n",
                                kPrefix);
        else
            Print_Section_Check(s,
                                "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) "
                                "nicht aufgenommen werden !!!╬r\n",
                                kPrefix);
    } else if (!(st & kTSV_I_Normal_Done))
        Print_Section_Check(s,
                            "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und "
                            "Gurtbiegung) nicht aufgenommen werden !!!╬r\n",
                            kPrefix);
    else if (!(st & kTSV_I_Bending_Done))
        Print_Section_Check(s,
                            "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und "
                            "Normalkraft) nicht aufgenommen werden !!!╬r\n",
                            kPrefix);
    else
        Print_Section_Check(s, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n",
                            kPrefix);
}

} // namespace

// ---- Module state ----

FILE* Set_Section_Check_Stream(FILE* stream) {
    FILE* previous = g.stream;
    g.stream = stream;
    return previous;
}

FILE* Section_Check_Stream() {
    return g.stream;
}

void Print_Section_Check(FILE* stream, const char* format, ...) {
    if (!stream || !format) return;
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    const int n = Format_Printed_Text(nullptr, 0, format, args);
    va_end(args);
    if (n > 0) {
        std::string text(static_cast<size_t>(n), '\0');
        Format_Printed_Text(text.data(), text.size() + 1, format, again);
        std::fwrite(text.data(), 1, text.size(), stream);
    }
    va_end(again);
}

void Report_Plastic_Overflow() {
    std::fputs("  pl: U > 0.99e6\n", stdout);
}

const Section_Check_Symbols& Section_Check_Symbol_Set() {
    return *g.symbols;
}

void Select_Section_Check_Symbols(int material_kind) {
    const bool eurocode = material_kind == kCheck_Material_Steel ||
                          material_kind == kCheck_Material_Aluminium || (Get_Symbol_Switch() & 1);
    g.symbols = eurocode ? &kEurocode : &kDin;
}

int Setup_Design_Check_Section(const Computing_Section_Key* key, const char* name, int spatial) {
    if (!key) return kSetup_Failed_Before;
    const int model = Section_Model_For(key->kind, spatial);
    FILE*     import_file = nullptr;
    bool      opened = false;
    if (key->kind == kSection_Kind_Imported) {
        const Section_Import_Services& imports = Get_Section_Import_Services();
        import_file = imports.held_file ? imports.held_file() : nullptr;
        if (!import_file && imports.open_file) {
            import_file = imports.open_file("r");
            opened = import_file != nullptr;
        }
    }
    const int setup =
        Setup_Computing_Section_Plain(key, name, nullptr, model, import_file, nullptr);
    if (opened) std::fclose(import_file);
    return setup;
}

int Set_Extra_Record_Flag(int on) {
    const int previous = g.keep;
    g.keep = on ? 1 : 0;
    return previous;
}

int Get_Extra_Record_Flag() {
    return g.keep;
}

Section_Kept_Results* Get_Extra_Record() {
    return g.keep == 1 ? &g.kept : nullptr;
}

void Reset_Section_Design_Check_State() {
    Free_PLO_Line_List(g.kept.plo_lines);
    TSV_Line_List_Free(g.kept.line_model_lines);
    g = Driver_State{};
}

// ---- Option evaluation ----

int Section_Method_Word(const int* check_word, const Computing_Section_Key* key,
                        const Section_Key_Data* form, int interaction_type, int spatial) {
    if (!key || !form) return 0;
    const int  K = check_word ? (check_word[0] & kCheck_Material_Mask) : 0;
    const bool X = check_word && (check_word[0] & kCheck_Buckling_Only);
    const int  t = key->kind;
    const int  n = t == kSection_Kind_Imported ? 0 : key->record;
    const bool eurocode = K == kCheck_Material_Steel || K == kCheck_Material_Aluminium;
    const int  M = Option_Value(form, 0, eurocode);
    const int  C = Option_Value(form, 1, eurocode);
    const int  E = Option_Value(form, 2, eurocode);
    const int  P = Option_Value(form, 3, eurocode);

    const bool steel = K == kCheck_Material_Steel;
    const int  h = steel ? kSM_Equivalent : kSM_Elastic_Any;
    const int  interaction_mask =
        steel ? (kSM_I_Section | kSM_Equivalent) : (kSM_I_Section | kSM_Elastic_Any);
    const int engine_mask = steel ? kSM_Equivalent : kSM_Elastic_Any;

    int W = 0;
    if (t < 0) {
        W = (!X && (E & 0x5)) ? kSM_Sigma : 0;
        if (!spatial) return W;
    } else if (!X) {
        static const int kMethods[] = {kSM_Interaction, 0, kSM_I_Section, kSM_Limit_Stresses,
                                       kSM_Line_Model};
        W = (M >= 1 && M <= 5) ? kMethods[M - 1] : 0;
        if (C) W |= kSM_Classify;
        if (E & 0x1) W |= kSM_Sigma;
        if (E & 0x2) W |= kSM_Tau;
        if (E & 0x4) W |= kSM_Equivalent;
        if (P & 0x1) W |= kSM_El_747;
        if (P & 0x2) W |= kSM_El_749;
        if (P & 0x4) W |= kSM_El_750;
        if (check_word && (check_word[1] & kCheck_Fire_Allowed) && (P & 0x2000)) W |= kSM_Fire;

        if (W & kSM_Interaction) {
            if (interaction_type >= 1 && interaction_type <= 5 && !spatial)
                W &= ~interaction_mask;
            else
                W = (W & ~kSM_Interaction) | h;
        }
        const int  word = form->method_word;
        const int  low = word & 0xF;
        const bool prepared = (word & kMethod_Word_Prepared) != 0;
        const int  no_limit = (P & 0x1000) ? kSM_No_Limitation : 0;
        if (W & kSM_I_Section) {
            const int c = W & ~(kSM_I_Section | kSM_Interaction);
            if (prepared && (low == 1 || low == 2 || low == 3 || low == 14 || low == 15))
                W = (c & ~engine_mask) | kSM_I_Section | no_limit;
            else
                W = c | h;
        } else if (W & kSM_Limit_Stresses) {
            const int c = W & ~(kSM_Limit_Stresses | kSM_Interaction);
            W = prepared ? ((c & ~engine_mask) | kSM_Limit_Stresses | no_limit) : (c | h);
        } else if (W & kSM_Line_Model) {
            const int c = W & ~(kSM_Line_Model | kSM_Interaction);
            W = prepared ? ((c & ~engine_mask) | kSM_Line_Model | no_limit) : (c | h);
        }
        if (W & (kSM_El_747 | kSM_El_749 | kSM_El_750)) {
            if (W & kSM_El_750) {
                W = (W & ~kSM_El_750) | kSM_Elastic_Checks;
                if (n > 0 && Profile_Kind_Of_Name(Profile_Name(key)) == kKind_I) W |= kSM_El_750;
            } else {
                W |= kSM_Elastic_Checks;
            }
        }
        if (W & kSM_Classify) {
            const int k = n > 0 ? Profile_Kind_Of_Name(Profile_Name(key)) : t;
            if (k == kKind_Flat_Bar || k == kKind_Round_Bar) W &= ~kSM_Classify;
        }
    }
    // Buckling bits, steel to EN 1993 only.
    const int first = check_word ? check_word[0] : 0;
    if (steel && !(first & kCheck_No_Buckling_Bits)) {
        if (!(spatial && (first & kCheck_No_In_Plane_Buckling))) {
            if (P & 0x200) W |= kSM_Buckling_Out;
            if (!(first & kCheck_No_In_Plane_Buckling) && (P & 0x100)) W |= kSM_Buckling_In;
            if (P & 0x400) W |= kSM_Buckling_Extra;
        }
    }
    return W;
}

// ---- Buckling ----

int Buckling_Curve(int axis, int grade_word, int kind, double h_b, double t, int named) {
    enum { a0, a, b, c, d };
    const int  row = grade_word & 0xFFFF;
    const bool s460 = row == 12 || row == 13;
    const bool y_y = axis == 0;
    if (named > 0) {
        switch (kind) {
        case kKind_I:
            if (h_b > 1.201) {
                if (t <= 40.001) return s460 ? a0 : (y_y ? a : b);
                if (t <= 100.001) return s460 ? a : (y_y ? b : c);
                return -1;
            }
            if (t <= 100.001) return s460 ? a : (y_y ? b : c);
            return s460 ? c : d;
        case kKind_Angle: return b;
        case 2:
        case 3:
        case 4:
        case 6:
        case 7:
        case kKind_Flat_Bar:
        case kKind_Round_Bar: return c;
        default: return -1;
        }
    }
    switch (kind) {
    case 1:
    case 2:
        if (y_y) return t <= 40.001 ? b : c;
        return t <= 40.001 ? c : d;
    case 5: return b;
    case 3:
    case 4:
    case 7:
    case 11:
    case 12: return c;
    default: return -1;
    }
}

double Buckling_Imperfection(int curve) {
    static const double kAlpha[] = {0.13, 0.21, 0.34, 0.49};
    return curve >= 0 && curve <= 3 ? kAlpha[curve] : 0.76;
}

double Buckling_Reduction(double lambda, int curve, double* phi) {
    const double alpha = Buckling_Imperfection(curve);
    const double p = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    if (phi) *phi = p;
    if (p < lambda) return 1.0;
    return std::min(1.0, 1 / (p + std::sqrt(p * p - lambda * lambda)));
}

// ---- The driver ----

int Check_Section_Design(const int* check_word, double N, double V_y, double V_z, double T_t,
                         double M_y, double M_z, double T_w, double B,
                         const Computing_Section_Key* key, Section_Key_Data* form,
                         int interaction_type, double gamma_M0, Section_Design_Outputs* out,
                         double gamma_M1, double* U_buckling, int class_flags, int spatial,
                         Section_Check_Result* record) {
    const int  K = check_word ? (check_word[0] & kCheck_Material_Mask) : 0;
    const bool steel = K == kCheck_Material_Steel;
    const bool alu = K == kCheck_Material_Aluminium;
    Select_Section_Check_Symbols(K);
    Section_Check_Result  local;
    Section_Check_Result& r = record ? *record : local;
    r = Section_Check_Result{};
    if (check_word) r.check_word[0] = check_word[0], r.check_word[1] = check_word[1];
    if (g.keep) {
        if (g.kept.plo_lines) g.kept.plo_lines->count = 0;
        if (g.kept.line_model_lines) g.kept.line_model_lines->count = 0;
    }
    Section_Design_Outputs  ignored;
    Section_Design_Outputs& o = out ? *out : ignored;
    o = Section_Design_Outputs{};
    double  buckling_ignored = 0;
    double& U_b = U_buckling ? *U_buckling : buckling_ignored;
    U_b = 0;

    int  result = 0;
    int  W = 0;
    auto finish = [&]() {
        r.method_word = W;
        r.result_word = result;
        r.U = o.U;
        r.U_buckling = U_b;
        r.U_total = std::max({r.U_ct, o.U, U_b});
        return result;
    };
    if (!key || !form) {
        result = kSR_Setup_Failed;
        return finish();
    }
    // Without finite forces and positive partial factors there is nothing to
    // divide by: not verifiable, never a utilisation of 0.
    const double forces_in[8] = {N, V_y, V_z, T_t, M_y, M_z, T_w, B};
    for (double f : forces_in)
        if (!Finite(f)) {
            result = kSR_Setup_Failed;
            return finish();
        }
    if (!Finite(gamma_M0) || gamma_M0 <= 0 || !Finite(gamma_M1) || gamma_M1 <= 0) {
        result = kSR_Setup_Failed;
        return finish();
    }

    const int16_t kind16 = static_cast<int16_t>(K);
    const int     grade_word = Method_Word_For_Form(&kind16, key->grade);
    W = Section_Method_Word(check_word, key, form, interaction_type, spatial);
    FILE* s = g.stream;
    if (s) Print_Forces(s, check_word, gamma_M0, N, V_y, V_z, T_t, M_y, M_z, T_w, B, spatial);

    const bool fire = (W & kSM_Fire) != 0;
    const int  h = steel ? kSM_Equivalent : kSM_Elastic_Any;
    const int  n = key->kind == kSection_Kind_Imported ? 0 : key->record;

    // Section given by its values: A (m²), W_o and W_u (m³) in the form.
    if (key->kind < 0) {
        const double A = form->dims[0], W_o = form->dims[2], W_u = form->dims[3];
        const double s_N = A != 0 ? N / A : 0;
        const double s_o = s_N - (W_o != 0 ? std::fabs(1 / W_o) * M_y : 0);
        const double s_u = s_N + (W_u != 0 ? std::fabs(1 / W_u) * M_y : 0);
        o.sigma_1 = 0.001 * s_o;
        o.sigma_2 = 0.001 * s_u;
        result = kSR_Ran;
        if (W & kSM_Elastic_Any) {
            double f = alu ? Alu_Grade_F0(grade_word) : Steel_Yield_Strength(grade_word, 0);
            if (fire) f *= form->fire_k_y;
            o.stress = std::max(std::fabs(o.sigma_1), std::fabs(o.sigma_2));
            const double f_d = f / gamma_M0;
            if (f_d > 0) {
                o.U = o.stress / f_d;
                result = kSR_Ran | kSR_Utilisation | kSR_Elastic_Only;
            } else {
                result = kSR_Setup_Failed;
                return finish();
            }
            Print_Section_Check(s,
                                "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = "
                                "%.2f MN/m╬/2╬r",
                                kPrefix, "╠", o.sigma_1, "╠", o.sigma_2);
            Print_Section_Check(s, ",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n", "╠", "╠", o.stress, f_d,
                                o.U);
        }
        return finish();
    }

    // The computing section for the key.
    if (Setup_Design_Check_Section(key, nullptr, spatial) > 0) {
        result = kSR_Setup_Failed;
        return finish();
    }
    const double A = Value(kDWQB_V_A);
    const double y_s = Value(kDWQB_V_Y_S), z_s = Value(kDWQB_V_Z_S);
    const double alpha = Value(kDWQB_V_Alpha);
    const double t_max = Value(kDWQB_V_T_Max);

    // Elastic stresses at the check points (kN, kNcm, kNcm²).
    Calc_Section_Point_Stresses(N, V_y, V_z, 100 * T_t, 100 * M_y, 100 * M_z, 100 * T_w, 10000 * B);
    const Section_Stress_Data&    sd = *Section_Stress_Target();
    const Section_Point_Stresses& st = sd.stress;
    const double                  sigma_min = 10 * st.minimum[kStress_Sigma];
    const double                  sigma_max = 10 * st.maximum[kStress_Sigma];
    const double                  sigma_abs = 10 * st.largest[kStress_Sigma];
    const double                  tau_abs = 10 * st.largest[kStress_Tau];
    const double                  sigma_v_max = 10 * st.maximum[kStress_Comparison];
    const int points[kSP_Count] = {st.min_point[kStress_Sigma],     st.max_point[kStress_Sigma],
                                   st.largest_point[kStress_Sigma], st.min_point[kStress_Tau],
                                   st.max_point[kStress_Tau],       st.largest_point[kStress_Tau],
                                   st.max_point[kStress_Comparison]};
    for (int i = 0; i < kSP_Count; ++i) {
        const int p = points[i];
        if (p < 0 || p >= sd.n_points) continue;
        r.point[i] = {sd.point[p].y - y_s, sd.point[p].z - z_s, st.value[kStress_Sigma][p],
                      st.value[kStress_Tau][p], st.value[kStress_Comparison][p]};
    }
    Print_Section_Check(s,
                        "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  "
                        "%s╬\\min╬r = %.2f MN/m╬/2╬r\n",
                        kPrefix, "╠", sigma_max, "╠", sigma_min);
    Print_Section_Check(s,
                        "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f "
                        "MN/m╬/2╬r,  %s╬\\v╬r = %.2f MN/m╬/2╬r\n",
                        kPrefix, "╠", sigma_abs, "Í", tau_abs, "╠", sigma_v_max);

    // Material.
    const double f_y =
        alu ? Alu_Grade_F0(grade_word) : Steel_Yield_Strength(grade_word, 10 * t_max);
    const double E =
        alu ? Alu_Grade_Moduli(grade_word, nullptr) : Steel_Grade_Moduli(grade_word, nullptr);
    const double f_y_fire = fire ? f_y * form->fire_k_y : f_y;
    const double class_factor = fire ? 0.85 : 1.0;
    const double f_yd = f_y_fire / gamma_M0;
    r.initial_method_word = W;
    if (!(f_yd > 0) || !Finite(f_yd)) {
        result = kSR_Setup_Failed;
        return finish();
    }

    // Factors of the locally limited plastification (rolled profiles by name).
    const double a_N = A > 0 ? 10000 / A : 0;
    double       a_My = 0, a_Mz = 0, a_B = 0;
    const int    name_kind = n > 0 ? Profile_Kind_Of_Name(Profile_Name(key)) : 0;
    if (n > 0) {
        const double W_el_y =
            std::min(std::fabs(Value(kDWQB_V_W_Eta_Pos)), std::fabs(Value(kDWQB_V_W_Eta_Neg)));
        const double W_el_z =
            std::min(std::fabs(Value(kDWQB_V_W_Zeta_Pos)), std::fabs(Value(kDWQB_V_W_Zeta_Neg)));
        double W_pl_y = Value(kDWQB_V_W_Pl_Y), W_pl_z = Value(kDWQB_V_W_Pl_Z);
        if (!steel && !alu) {
            W_pl_y = std::min(W_pl_y, 1.25 * W_el_y);
            W_pl_z = std::min(W_pl_z, 1.25 * W_el_z);
        }
        auto factor = [&](double W_pl) {
            if (W_pl > 0) return 1000000 / W_pl;
            W &= ~kSM_El_750;
            return W_pl * 1000000;
        };
        a_My = factor(W_pl_y);
        if (!spatial) {
            if (name_kind != kKind_I) W &= ~kSM_El_750;
        } else {
            a_Mz = factor(W_pl_z);
            const double I_w = Value(kDWQB_V_I_Omega);
            const double w_min =
                std::min(std::fabs(Value(kDWQB_V_Omega_Max)), std::fabs(Value(kDWQB_V_Omega_Min)));
            a_B = (I_w > 0 && w_min > 0) ? w_min / I_w * 100000000 : 0;
            if (!(W_pl_y > 0 && W_pl_z > 0 && name_kind == kKind_I)) W &= ~kSM_El_750;
        }
    } else {
        W &= ~kSM_El_750;
    }

    // Stress outputs.
    if (!spatial) {
        if ((sigma_min - sigma_max) * M_y < 0)
            o.sigma_1 = sigma_min, o.sigma_2 = sigma_max;
        else
            o.sigma_1 = sigma_max, o.sigma_2 = sigma_min;
    } else {
        o.sigma_1 = sigma_max, o.sigma_2 = sigma_min;
    }
    o.tau = tau_abs;
    o.sigma_v = sigma_v_max;
    int    rc = (W & kSM_Interaction) ? 1 : 0;
    double U_p = 0;
    result = kSR_Base;

    auto plastic_failed = [&](int bit) {
        result |= kSR_Plastic_Failed;
        W = (W & ~(bit | kSM_El_750)) | h;
    };
    auto plastic_valid = [&](double U, double limit_moment) {
        rc = std::max(rc, Class_Demand(U, sigma_v_max, f_yd, class_flags));
        result |= kSR_Utilisation | kSR_Plastic_Valid;
        o.limit_moment = limit_moment;
        U_p = U;
        if (U > 990000) Report_Plastic_Overflow();
    };
    // The forces of the plastic methods on the section's axes.
    Internal_Forces F;
    F.N = N, F.V_y = V_y, F.V_z = V_z, F.M_xp = 100 * T_t, F.M_y = 100 * M_y, F.M_z = 100 * M_z,
    F.M_xs = 100 * T_w, F.M_w = 10000 * B;
    if (sd.mode != 1)
        Transform_Section_Forces(&F.N, &F.V_y, &F.V_z, &F.M_xp, &F.M_y, &F.M_z, &F.M_xs, &F.M_w,
                                 sd.force_angle, sd.mode);
    const double y_m = Value(kDWQB_V_Y_M), z_m = Value(kDWQB_V_Z_M);

    // Closed-form interaction of the standard shapes (plane problem).
    if (W & kSM_Interaction) {
        double data[6];
        for (int i = 0; i < 6; ++i) data[i] = form->interaction[i];
        data[4] /= gamma_M0;
        double    M_R = 0, U = -1, ratio[2] = {0, 0};
        int       code = 0;
        const int ret = Plastic_Interaction_Standard(0, N, M_y, V_z, data, interaction_type, &M_R,
                                                     &code, &U, ratio);
        if (ret == kInteraction_Done && Finite(U) && U >= 0) {
            U_p = U;
            rc = Class_Demand(U, sigma_v_max, f_yd, class_flags);
            o.limit_moment = M_R;
            result = 0x4F00;
            Print_Section_Check(
                s, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n",
                kPrefix, M_R, "ê", "╠", U);
        } else {
            W = (W & ~(kSM_Interaction | kSM_El_750)) | h;
            rc = 0;
            result = 0x11008700;
            if (s) {
                Print_Section_Check(s, "%s╬bFehler╬r in Interaktion:  ", kPrefix);
                switch (ret) {
                case kInteraction_Normal_Force:
                    Print_Section_Check(s, "N / N╬\\pl╬r = %.2f > %.2f", ratio[0], ratio[1]);
                    break;
                case kInteraction_Shear:
                    Print_Section_Check(s, "%s / %s╬\\pl╬r = %.2f > %.2f", g.symbols->shear,
                                        g.symbols->shear, ratio[0], ratio[1]);
                    break;
                case kInteraction_Net_Force:
                    Print_Section_Check(s, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f", ratio[0], ratio[1]);
                    break;
                case kInteraction_Moment:
                    Print_Section_Check(s, "M / M╬\\pl╬r = %.2f > %.2f", ratio[0], ratio[1]);
                    break;
                default: Print_Section_Check(s, "unbekannter Fehler !!!"); break;
                }
                Print_Section_Check(s, "\n");
            }
        }
    }

    // Plastic limit stresses of the outline.
    if (W & kSM_Limit_Stresses) {
        const float* o_data = form->method_data;
        // The one material record of the limit stresses: the post-limit
        // stiffness is never set by the section check.
        PLO_Material m;
        m.leading = f_y_fire / 10;
        m.f_y = f_yd / 10;
        m.E = Find_Steel_Grade(grade_word)->E / 10;
        m.epsu = o_data[3];
        m.hardening = o_data[4];
        m.post_limit = 0;
        m.strain_ratio = o_data[5];
        PLO_Limit_Options lo;
        lo.flags = form->method_word;
        lo.alpha = alpha, lo.y_ref = y_s, lo.z_ref = z_s, lo.y_shear = y_m, lo.z_shear = z_m;
        lo.tolerance = o_data[2];
        lo.c = 100.0;
        PLO_Result block;
        if (PLO_Limit_State(&F, &m, &lo, &block, g.keep ? &g.kept.plo_lines : nullptr) == 0) {
            plastic_failed(kSM_Limit_Stresses);
            Print_Section_Check(
                s, "%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n", kPrefix);
        } else {
            r.plo_result = block;
            if (s)
                PLO_Print_Results(s, 0, kPrefix, &F, &block, g.keep ? g.kept.plo_lines : nullptr);
            if (block.flags & kPLO_Valid) plastic_valid(block.U, std::fabs(block.M_y) * 0.01);
        }
    }

    // Partial internal forces on the line model.
    if (W & kSM_Line_Model) {
        const double strength[2] = {f_y_fire / 10, f_yd / 10};
        TSV_Options  lo{};
        lo.word = form->method_word;
        lo.angle = alpha, lo.y = y_s, lo.z = z_s, lo.y_m = y_m, lo.z_m = z_m;
        lo.c = 100.0;
        TSV_Result block{};
        if (TSV_EX_Check(&F, strength, &lo, &block, g.keep ? &g.kept.line_model_lines : nullptr) ==
            0) {
            plastic_failed(kSM_Line_Model);
            Print_Section_Check(s, "%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n",
                                kPrefix);
        } else {
            r.tsv_ex_result = block;
            if (s)
                TSV_EX_Print_Results(s, 0, kPrefix, &F, &block,
                                     g.keep ? g.kept.line_model_lines : nullptr);
            if (block.status & kTSV_Valid)
                plastic_valid(block.U_pl, std::fabs(block.limit.M_y) * 0.01);
        }
    }

    // Partial internal forces of the I-section.
    if (W & kSM_I_Section) {
        Internal_Forces f = F;
        if (!(W & kSM_No_Limitation)) {
            const double e14 = form->method_data[14], e15 = form->method_data[15];
            if (e14 > 1.25) f.M_y *= 0.8 * e14;
            if (e15 > 1.25) f.M_z *= 0.8 * e15, f.M_w *= 0.8 * e15;
        }
        const TSV_Strength strength{f_y_fire / 10, f_yd / 10};
        TSV_I_Result       block{};
        if (TSV_I_Check_Forces(&f, &strength, key, form, key->name, &block) == 0) {
            plastic_failed(kSM_I_Section);
            Print_Section_Check(s, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n",
                                kPrefix);
        } else {
            r.tsv_i_result = block;
            if (s) TSV_I_Print_Results(s, 0, kPrefix, &block);
            if (!(block.status & kTSV_I_U_Valid)) {
                plastic_failed(kSM_I_Section);
                if (s) {
                    Print_I_Section_Reason(s, block, form->method_word & 0xF);
                    Print_Section_Check(s, "%s╬bDer Nachweis wird elastisch geführt !!!\n",
                                        kPrefix);
                }
            } else {
                plastic_valid(block.U, std::fabs(f.M_y >= 0 ? block.M_max : block.M_min) * 0.01);
            }
        }
    }

    // Elastic check.
    if (W & kSM_Elastic_Any) {
        double U_sigma = (W & kSM_Sigma) ? sigma_abs / f_yd : 0;
        bool   local_plastic = false;
        double U_sigma_pl = 0, U_v_pl = 0;
        if ((W & kSM_Sigma) && (W & kSM_El_750)) {
            W &= ~kSM_El_750;
            local_plastic = true;
            double sigma_pl = 0.001 * (std::fabs(a_My * M_y) +
                                       (spatial ? std::fabs(a_Mz * M_z) : 0) + std::fabs(a_N * N));
            if (B != 0) sigma_pl += 0.001 * std::fabs(a_B * B);
            U_sigma_pl = sigma_pl / f_yd;
            U_v_pl = std::sqrt(sigma_pl * sigma_pl + 3 * tau_abs * tau_abs) / f_yd;
        }
        const double tau_Rd = f_yd * 0.5773502691896258;
        const double U_tau = (W & kSM_Tau) ? tau_abs / tau_Rd : 0;
        double       f_v = f_yd;
        double       U_v = 0;
        if (W & kSM_Equivalent) {
            if ((W & kSM_El_747) && !(sigma_abs > 0.5 * f_yd && tau_abs > 0.5 * tau_Rd)) {
                U_v = 0;
                W &= ~kSM_El_749;
            } else {
                if (W & kSM_El_749) {
                    W &= ~kSM_El_749;
                    bool allowed = false;
                    if (!spatial) {
                        allowed = sigma_abs <= 0.8 * f_yd;
                    } else {
                        const double W1p = Value(kDWQB_V_W_Eta_Pos), W1m = Value(kDWQB_V_W_Eta_Neg);
                        const double W2p = Value(kDWQB_V_W_Zeta_Pos),
                                     W2m = Value(kDWQB_V_W_Zeta_Neg);
                        if (W1p == 0 || W1m == 0 || W2p == 0 || W2m == 0 || !(A > 0)) {
                            allowed = true;
                        } else {
                            const double sN = 10 * N / A;
                            const double c[4] = {sN + 1000 * M_y / W1p, sN + 1000 * M_y / W1m,
                                                 sN - 1000 * M_z / W2p, sN - 1000 * M_z / W2m};
                            allowed = true;
                            for (double v : c)
                                if (std::fabs(v) > 0.8 * f_yd) allowed = false;
                        }
                    }
                    if (allowed) {
                        W |= kSM_El_749;
                        f_v = 1.1 * f_yd;
                    }
                }
                if (alu) f_v *= std::sqrt(Get_Elastic_Constant_C());
                U_v = sigma_v_max / f_v;
                W &= ~kSM_El_747;
            }
        }
        if (local_plastic && ((U_sigma > 1 && U_sigma_pl < U_sigma) || (U_v > 1 && U_v_pl < U_v))) {
            rc = std::max(rc, 1);
            W = (W & ~kSM_El_747) | kSM_El_750;
            U_sigma = U_sigma_pl;
            U_v = U_v_pl;
            f_v = f_yd;
        }
        const double U = std::max({U_v, U_sigma, U_tau, U_p});
        result |= kSR_Utilisation;
        r.f_yd = f_yd / 10, r.tau_Rd = tau_Rd / 10, r.f_v = f_v / 10;
        r.U_sigma = U_sigma, r.U_tau = U_tau, r.U_v = U_v, r.U_elastic = U;
        if (s) {
            const char* sep = "";
            Print_Section_Check(s, "%s", kPrefix);
            if (W & kSM_Sigma) {
                Print_Section_Check(s, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", sep, "╠", "╠",
                                    f_yd * U_sigma, f_yd, U_sigma);
                sep = ",  ";
            }
            if (W & kSM_Tau) {
                Print_Section_Check(s, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", sep, "Í", "Í",
                                    tau_Rd * U_tau, tau_Rd, U_tau);
                sep = ",  ";
            }
            if (W & kSM_Equivalent) {
                if (W & kSM_El_747)
                    Print_Section_Check(s, "  (El. 747)");
                else
                    Print_Section_Check(s, "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f", sep, "╠",
                                        "╠", f_v * U_v, f_v, U_v);
                if (W & kSM_El_749) Print_Section_Check(s, "  (El. 749)");
                if (W & kSM_El_750) Print_Section_Check(s, "  (El. 750)");
            }
            Print_Section_Check(s, "\n");
        }
        o.U = U;
    } else if (result & kSR_Utilisation) {
        o.U = U_p;
    }
    if (!(W & kSM_Plastic)) {
        result |= kSR_Elastic_Only;
        o.stress = o.U * f_yd;
    }

    // c/t classification of the plates.
    if (W & kSM_Classify) {
        Plate_Class_Parameters cp;
        cp.standard_word = check_word ? check_word[0] : 0;
        cp.flags = kPlate_Flag_Raise;
        if (alu) {
            if (Alu_Grade_Is_Class_B(grade_word)) cp.flags |= kPlate_Flag_Alu_Class_B;
            if (n <= 0) cp.flags |= kPlate_Flag_Alu_Welded;
        }
        if (fire) cp.flags |= kPlate_Flag_Factor;
        cp.f_y = f_y, cp.E = E, cp.f_yd = f_yd, cp.factor = class_factor;
        // Classes 1 and 2 of the internal plates take the plastic distribution.
        std::vector<double> alpha_plastic(kSection_Max_Plates, -1.0);
        if (steel) {
            Section_Plates_Plastic_Alpha(N, M_y, M_z, f_yd, alpha_plastic.data(),
                                         kSection_Max_Plates);
            cp.alpha_plastic = alpha_plastic.data();
            cp.n_alpha_plastic = kSection_Max_Plates;
        }
        double cls[kPlate_Result_Size] = {};
        if (Classify_Section_Plates(&cp, cls) == 0) {
            // Plates that cannot be classified are not a pass.
            result |= kSR_Not_Verifiable;
        } else {
            const int c = 2 - rc;
            o.U_ct_internal = cls[kPlate_Result_Internal + c];
            o.U_ct_outstand = cls[kPlate_Result_Outstand + c];
            result |= kSR_Classified;
            r.U_ct_internal = o.U_ct_internal;
            r.U_ct_outstand = o.U_ct_outstand;
            r.class_index = c;
            r.U_ct = std::max(o.U_ct_internal, o.U_ct_outstand);
            if (s) {
                const double printed = cls[kPlate_Result_Eps + c];
                const char*  sym = g.symbols->classification;
                if (!steel && !alu) {
                    static const char* const kTables[] = {"18", "15", "12-14"};
                    Print_Section_Check(s,
                                        "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  "
                                        "%s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n",
                                        kPrefix, sym, kTables[c], "¥", printed, sym,
                                        o.U_ct_internal, sym, o.U_ct_outstand);
                } else {
                    const char* code = alu ? "EN 1999-1-1, Tab. 6.2"
                                           : ((cp.standard_word & kCheck_Edition_2025)
                                                  ? "EN 1993-1-1:2025, Tab. 7.3-5"
                                                  : "EN 1993-1-1, Tab. 5.2");
                    Print_Section_Check(s,
                                        "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = "
                                        "%.3f,  %s╬\\--o╬r = %.3f\n",
                                        kPrefix, sym, code, 3 - rc, "¥", printed, sym,
                                        o.U_ct_internal, sym, o.U_ct_outstand);
                }
            }
        }
    }

    // Flexural buckling (EN 1993-1-1 6.3.1).
    if (W & kSM_Buckling_Any) {
        if (N >= 0) {
            U_b = 0;
            Print_Section_Check(
                s, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n", kPrefix, N);
        } else {
            const bool named = n > 0 && key->kind != kSection_Kind_Imported;
            const bool rotated = named && key->name[0] == '-';
            const int  k = named ? name_kind : key->kind;
            double     G = 81000.0;
            double     fy_b =
                alu ? Alu_Grade_F0(grade_word) : Steel_Yield_Strength(grade_word, 10 * t_max);
            double E_b =
                alu ? Alu_Grade_Moduli(grade_word, &G) : Steel_Grade_Moduli(grade_word, &G);
            if (fire) fy_b *= form->fire_k_y, E_b *= form->fire_k_E, G *= form->fire_k_E;
            const double N_pl_d = (fy_b / 10) / gamma_M1 * A;
            const double lambda_1 = fy_b > 0 ? kPi * std::sqrt(E_b / fy_b) : 0;
            const double dy = Value(kDWQB_V_Y_Max) - Value(kDWQB_V_Y_Min);
            const double dz = Value(kDWQB_V_Z_Max) - Value(kDWQB_V_Z_Min);
            double       h_b = dy != 0 ? dz / dy : 0;
            if (rotated) h_b = dz != 0 ? dy / dz : 0;
            double I_in = 0, I_out = 0;
            if (spatial) {
                I_in = Value(kDWQB_V_I_Eta), I_out = Value(kDWQB_V_I_Zeta);
            } else if (std::fabs(alpha) <= 0.001) {
                I_in = Value(kDWQB_V_I_Y), I_out = Value(kDWQB_V_I_Z);
            } else {
                I_in = I_out = std::min(Value(kDWQB_V_I_Eta), Value(kDWQB_V_I_Zeta));
            }
            double U_max = 0;
            bool   computable = N_pl_d > 0 && lambda_1 > 0 && A > 0;
            for (int dir = 0; dir < 2; ++dir) {
                const int bit = dir == 0 ? kSM_Buckling_In : kSM_Buckling_Out;
                if (!(W & bit)) continue;
                result |= dir == 0 ? kSR_Buckling_In : kSR_Buckling_Out;
                const double I = dir == 0 ? I_in : I_out;
                if (!(I > 0.00000001)) continue;
                if (!computable) break;
                const double beta = form->buckling_beta[dir], L = form->member_length[dir];
                const double L_cr = beta * 100 * L;
                const double lambda = L_cr / (std::sqrt(I / A) * lambda_1);
                const int    axis = dir == 0 ? (rotated ? 1 : 0) : (rotated ? 0 : 1);
                const int    curve = Buckling_Curve(axis, grade_word, k, h_b, 10 * t_max, n);
                double       phi = 0;
                const double chi = Buckling_Reduction(lambda, curve, &phi);
                const double U = -N / (chi * N_pl_d);
                U_max = std::max(U_max, U);
                if (s) {
                    if (!spatial)
                        Print_Section_Check(s,
                                            dir == 0 ? "%sKnicken in der Ebene"
                                                     : "%sKnicken aus der Ebene heraus",
                                            kPrefix);
                    else
                        Print_Section_Check(s, "%sKnicken um die %s-Achse", kPrefix,
                                            dir == 0 ? "┴" : "Ë");
                    Print_Section_Check(s,
                                        ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  "
                                        "%s╬\\quer╬r = %.3f, %s[%s] = %.2f\n",
                                        "╗", beta, 100 * L, L_cr, "┼", lambda, "║",
                                        Curve_Name(curve), Buckling_Imperfection(curve));
                    Print_Section_Check(s,
                                        "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * "
                                        "%.2f kN = %.2f kN  %s  U╬\\b,Rd╬r = %.3f\n",
                                        kPrefix, "┌", phi, "╝", chi, N_pl_d, chi * N_pl_d, "ê", U);
                }
            }
            if (!computable && (W & (kSM_Buckling_In | kSM_Buckling_Out)))
                result |= kSR_Not_Verifiable;
            U_b = U_max;
        }
    }
    return finish();
}

int Run_Section_Design_Check(const int* check_word, double N, double V_y, double V_z, double T_t,
                             double M_y, double M_z, double T_w, double B,
                             const Computing_Section_Key* key, Section_Key_Data* form,
                             int interaction_type, double gamma, Section_Design_Outputs* outputs,
                             int class_flags, int spatial, Section_Check_Result* record) {
    double U_buckling = 0;
    return Check_Section_Design(check_word, N, V_y, V_z, T_t, M_y, M_z, T_w, B, key, form,
                                interaction_type, gamma, outputs, gamma, &U_buckling, class_flags,
                                spatial, record);
}

int Run_Section_Design_Check_Without_Tw(const int* check_word, double N, double V_y, double V_z,
                                        double T_t, double M_y, double M_z, double B,
                                        const Computing_Section_Key* key, Section_Key_Data* form,
                                        int interaction_type, double gamma,
                                        Section_Design_Outputs* outputs, int class_flags,
                                        int spatial) {
    return Run_Section_Design_Check(check_word, N, V_y, V_z, T_t, M_y, M_z, 0, B, key, form,
                                    interaction_type, gamma, outputs, class_flags, spatial,
                                    nullptr);
}

int Run_Section_Design_Check_Without_Record(const int* check_word, double N, double V_y, double V_z,
                                            double T_t, double M_y, double M_z, double T_w,
                                            double B, const Computing_Section_Key* key,
                                            Section_Key_Data* form, int interaction_type,
                                            double gamma, Section_Design_Outputs* outputs,
                                            int class_flags, int spatial) {
    return Run_Section_Design_Check(check_word, N, V_y, V_z, T_t, M_y, M_z, T_w, B, key, form,
                                    interaction_type, gamma, outputs, class_flags, spatial,
                                    nullptr);
}
