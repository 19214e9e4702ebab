#include "plastic/line_model_check.h"

#include <cstring>

#include "base/numeric.h"
#include "printout/paragraph.h"
#include "printout/symbol_font.h"
#include "profiles/profile_table.h"
#include "profiles/section_descriptor.h"
#include "profiles/section_method_record.h"
#include "thinwall/computing_section.h"
#include "thinwall/resistance_plugin.h"
#include "thinwall/section_link.h"

namespace {

constexpr int    kMethod_Options = 0xFFFFF;
constexpr double kWarping_Test = 4.1666666666666667e-7;

bool Not_A_Bar(int kind) {
    return kind != kKind_Flat_Bar && kind != kKind_Round_Bar;
}

bool Shape_Applies(const Computing_Section_Key* key, const char* name) {
    if (key->kind == kSection_Kind_Imported) return true;
    if (key->record > 0) {
        // The profile's own name behind its four-character prefix.
        const char* own = std::strlen(name) >= 4 ? name + 4 : "";
        return Not_A_Bar(Profile_Kind_Of_Name(own));
    }
    return Not_A_Bar(key->kind);
}

void Section_Options(TSV_Options* o) {
    const Computing_Section* cs = Get_Computing_Section();
    *o = TSV_Options{};
    o->c = 100.0;
    o->angle = cs->values[kDWQB_V_Alpha];
    o->y = cs->values[kDWQB_V_Y_S];
    o->z = cs->values[kDWQB_V_Z_S];
    o->y_m = cs->values[kDWQB_V_Y_M];
    o->z_m = cs->values[kDWQB_V_Z_M];
}

void Clear_Result(TSV_Result* r) {
    *r = TSV_Result{};
    r->U_pl = -1.0;
}

// "%3d:   " or "%3d%c:  " with the sub-group's letter.
void Print_Label(FILE* doc, const char* lead, const char* p, const TSV_Line_Result& l) {
    if (l.sub < 0)
        ZOZ_Para_Printf(doc, "%s%s%3d:   ", lead, p, l.number);
    else
        ZOZ_Para_Printf(doc, "%s%s%3d%c:  ", lead, p, l.number, 'a' + l.sub);
}

} // namespace

int TSV_EX_Applicable(const Computing_Section_Key* key, const Section_Key_Data* data,
                      const char* name) {
    if (!key || !data || !name || !Get_Computing_Section()->outline_switch) return 0;
    return Shape_Applies(key, name) ? 1 : 0;
}

int TSV_EX_Enable(const int* option_word, const Computing_Section_Key* key, Section_Key_Data* data,
                  const char* name) {
    if (!Get_Computing_Section()->outline_switch || !option_word || !key || !data || !name)
        return kTSV_EX_Not_Applicable;
    float* block = TSV_EX_Method_Data(key, data);
    for (int i = 0; i < kSection_Method_Data; ++i) block[i] = 0.0f;
    if (!Shape_Applies(key, name)) return kTSV_EX_Not_Applicable;
    block[0] = block[1] = 1.0f;
    TSV_EX_Set_Method_Word(key, data, (*option_word & kMethod_Options) | kMethod_Word_Prepared);
    return kTSV_EX_Enabled;
}

int TSV_EX_Solve(const Internal_Forces* forces, const double* strength, const TSV_Options* options,
                 TSV_Result* result, TSV_Line_List** lines) {
    if (!forces || !strength || !result) return 0;
    void* problem = DWQB_Value_Changed(&strength[1]);
    if (!problem) return 0;
    result->status |= kTSV_Result_Solved_Form;
    TSV_Options o;
    if (options)
        o = *options;
    else
        Section_Options(&o);
    if (!(o.word & (kTSV_Warping_Negligible | kTSV_Keep_Warping_Bit))) {
        const Computing_Section* cs = Get_Computing_Section();
        const double             i_t = cs->values[kDWQB_V_I_T], i_w = cs->values[kDWQB_V_I_Omega];
        if (i_t * kWarping_Test * o.c * o.c >= i_w) o.word |= kTSV_Warping_Negligible;
    }
    Internal_Forces f = *forces;
    double          x[2] = {strength[0], strength[1]};
    // The slot hands the solve the problem, options, forces, strength, result and lines.
    const int status = result->status;
    const int ok = DWQB_Call_Callback(problem, &o, &f, x, result, lines);
    result->status |= status & kTSV_Result_Solved_Form;
    return ok;
}

int TSV_EX_Check(const Internal_Forces* forces, const double* strength, const TSV_Options* options,
                 TSV_Result* result, TSV_Line_List** lines) {
    if (!result) return 0;
    Clear_Result(result);
    if (!forces || !strength) return 0;
    return TSV_EX_Solve(forces, strength, options, result, lines);
}

int TSV_EX_Check_Form(const Internal_Forces* forces, const double* strength,
                      const Computing_Section_Key* key, const Section_Key_Data* data,
                      TSV_Result* result, TSV_Line_List** lines) {
    if (!result) return 0;
    TSV_Options o;
    Section_Options(&o);
    o.word = TSV_EX_Get_Method_Word(key, data);
    Clear_Result(result);
    return TSV_EX_Solve(forces, strength, &o, result, lines);
}

int TSV_EX_Print_Results(FILE* doc, int, const char* prefix, const Internal_Forces*,
                         const TSV_Result* r, const TSV_Line_List* lines) {
    if (!doc || !r) return 0;
    const char* P = prefix ? prefix : "";
    if ((r->status & kTSV_Result_Solved_Form) && lines) {
        ZOZ_Para_Printf(doc,
                        "%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = "
                        "%.2f,  Vz = %.2f\n",
                        P, r->forces.M_y / 100, r->forces.M_z / 100, r->forces.V_y, r->forces.V_z);
        ZOZ_Para_Printf(doc, "%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n", P);
        for (int i = 0; i < lines->count; ++i) {
            const TSV_Line_Result& l = lines->items[i];
            Print_Label(doc, "", P, l);
            if (l.kind == 1)
                ZOZ_Para_Printf(doc, "Schweissnaht:");
            else
                ZOZ_Para_Printf(doc, "N = %.2f,  My = %.2f,  Mz = %.2f,", l.N, l.M_y / 100,
                                l.M_z / 100);
            ZOZ_Para_Printf(doc, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", l.stress.v_y, l.stress.v_z,
                            l.stress.t / 100);
        }
        ZOZ_Para_Printf(doc, "%sAusnutzungen der Linien des Querschnitts\n", P);
        for (int i = 0; i < lines->count; ++i) {
            const TSV_Line_Result& l = lines->items[i];
            Print_Label(doc, "", P, l);
            if (l.kind == 1)
                ZOZ_Para_Printf(doc, "Schweissnaht:  U╬\\%s╬r = U = %.3f\n", WP_TAU, l.U);
            else
                ZOZ_Para_Printf(doc, "U╬\\%s╬r = %.3f,  U╬\\%s╬r = %.3f,  U = %.3f\n", WP_SIGMA,
                                l.U_sigma, WP_TAU, l.stress.ratio, l.U);
        }
    }
    if (!(r->status & kMethod_Word_Prepared)) return 1;
    ZOZ_Para_Printf(doc, "%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n", P, r->f_pl);
    if (r->status & kTSV_Result_Warping) {
        ZOZ_Para_Printf(doc, "%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n",
                        P, WP_DELTA, (r->forces.M_w * r->f_pl - r->limit.M_w) * 0.0001);
        ZOZ_Para_Printf(doc, "%sAusnutzung", P);
        ZOZ_Para_Printf(doc, " (ohne Verwölbungsgleichgewicht)");
    } else {
        ZOZ_Para_Printf(doc, "%sAusnutzung", P);
    }
    ZOZ_Para_Printf(doc, ":  U╬\\pl╬r = %.3f\n", r->U_pl);
    return 1;
}

int TSV_EX_Print_Lines(FILE* doc, int, const char* prefix) {
    if (!doc) return 0;
    const char*     P = prefix ? prefix : "";
    Internal_Forces zero;
    const double    strength[2] = {23.5, 23.5};
    TSV_Result      result;
    TSV_Line_List*  lines = nullptr;
    const int       ok = TSV_EX_Check(&zero, strength, nullptr, &result, &lines);
    if (ok && lines) {
        ZOZ_Para_Printf(doc, " %sLinien des Querschnitts:\n", P);
        for (int i = 0; i < lines->count; ++i) {
            const TSV_Line_Result& l = lines->items[i];
            Print_Label(doc, " ", P, l);
            ZOZ_Para_Printf(doc,
                            "y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = "
                            "%.2f cm,  b = %.2f cm,  %s = %.2f °\n",
                            l.y, l.z, l.w, l.t, l.b, WP_ALPHA,
                            l.stress.angle * kDegrees_Per_Radian);
        }
    }
    TSV_Line_List_Free(lines);
    return ok && lines ? 1 : 0;
}
