#include "model/weld_component.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/alloc.h"
#include "base/run_mode.h"
#include "base/value_ranges.h"
#include "material/filler_metals.h"
#include "model/weld_positions.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "profiles/profile_copy.h"
#include "profiles/profile_values.h"

Weld_Component Current_Component{};
Weld_Component Design_Work_Component{};

const char Weld_Type_Names[kWeldTypeCount][16] = {
    "Kehlnaht      ", "Schlitznaht   ", "Stumpfnaht    ", "Lochschweißung", "sonstige Naht "};

namespace {

Weld_Positions_Source g_positions = Weld_Positions_Of_Profil;

void Default_Message_Box(const char* title, const char* text) {
    if (title && *title)
        Frame_Print_Message((std::string(title) + "\n" + (text ? text : "")).c_str());
    else
        Frame_Print_Message(text ? text : "");
}

Component_Message_Box g_box = Default_Message_Box;

// Slot i counted from 1, as the weld layout tables name them.
inline double& Throat(Weld_Component* r, int i) {
    return r->weld_throat[i - 1];
}
inline void Unnumber(Weld_Component* r, std::initializer_list<int> slots) {
    for (int i : slots) r->weld_number[i - 1] = 0;
}
inline bool Present(const Weld_Component* r, int i) {
    return r->weld_throat[i - 1] >= 0.001 && r->weld_length[i - 1] >= 0.001;
}
// The throat of slot i lowered to the limit (never raised).
inline void Limit(Weld_Component* r, int i, double limit) {
    Throat(r, i) = std::min(Throat(r, i), limit);
}

// A group of slots on one plate: each limited by the depth, halved when the
// plate is welded from both sides.
void Limit_Group(Weld_Component* r, std::initializer_list<int> slots, double depth, bool both) {
    const double limit = both ? depth / 2 : depth;
    for (int i : slots) Limit(r, i, limit);
}

// Full-penetration butt welds: the throats are the plate thicknesses (half of
// them where the plate is welded from both sides).
void Full_Penetration_Throats(Weld_Component* r) {
    const Profil& p = r->profil;
    for (double& a : r->weld_throat) a = 0;
    switch (p.type) {
    case PROFIL_RHS:
        Throat(r, 1) = Throat(r, 4) = p.t_fo;
        Throat(r, 2) = Throat(r, 3) = p.t_w;
        break;
    case PROFIL_TUBE: Throat(r, 1) = p.t_w; break;
    case PROFIL_ROUND: Throat(r, 1) = p.h / 2; break;
    case PROFIL_FLAT:
        Throat(r, 1) = Throat(r, 4) = std::min(p.h, p.t_w) / 2;
        Throat(r, 2) = Throat(r, 3) = std::max(p.h, p.t_w) / 2;
        break;
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z:
        Throat(r, 1) = Throat(r, 2) = Throat(r, 4) = Throat(r, 5) = p.t_fo / 2;
        Throat(r, 3) = Throat(r, 7) = p.t_w / 2;
        Unnumber(r, {9, 10});
        break;
    case PROFIL_ANGLE:
        Throat(r, 1) = Throat(r, 2) = p.t_fo / 2;
        Throat(r, 3) = Throat(r, 7) = p.t_w / 2;
        Unnumber(r, {9, 10});
        break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        Throat(r, 1) = Throat(r, 2) = Throat(r, 6) = p.t_fo / 2;
        Throat(r, 3) = Throat(r, 7) = p.t_w / 2;
        Unnumber(r, {9, 10, 11});
        break;
    default:
        Throat(r, 1) = Throat(r, 2) = Throat(r, 6) = p.t_fo / 2;
        Throat(r, 3) = Throat(r, 7) = p.t_w / 2;
        Throat(r, 4) = Throat(r, 5) = Throat(r, 8) = p.t_fu / 2;
        Unnumber(r, {9, 10, 11, 12});
        break;
    }
}

// Partial-penetration butt welds: each throat at most the depth the weld can
// penetrate into its plate.
void Partial_Penetration_Limits(Weld_Component* r) {
    const Profil& p = r->profil;
    const int     nt = r->no_throat_check;
    switch (p.type) {
    case PROFIL_RHS:
        Limit_Group(r, {1, 4}, p.t_fo, false);
        Limit_Group(r, {2, 3}, p.t_w, false);
        break;
    case PROFIL_TUBE: Limit_Group(r, {1}, p.t_w, false); break;
    case PROFIL_ROUND: Limit_Group(r, {1}, Butt_Weld_Depth(p.h, nt), true); break;
    case PROFIL_FLAT:
        Limit_Group(r, {1, 4}, Butt_Weld_Depth(p.h, nt), Present(r, 1) && Present(r, 4));
        Limit_Group(r, {2, 3}, Butt_Weld_Depth(p.t_w, nt), Present(r, 2) && Present(r, 3));
        break;
    case PROFIL_ANGLE:
        Limit_Group(r, {1, 2}, Butt_Weld_Depth(p.t_fo, nt), Present(r, 1) && Present(r, 2));
        Limit_Group(r, {3, 7}, Butt_Weld_Depth(p.t_w, nt), Present(r, 3) && Present(r, 7));
        break;
    default: {
        const bool   same_flanges = p.type == PROFIL_C || p.type == PROFIL_U || p.type == PROFIL_Z;
        const double t_bottom = same_flanges ? p.t_fo : p.t_fu;
        Limit_Group(r, {1, 2, 6}, Butt_Weld_Depth(p.t_fo, nt),
                    Present(r, 1) && (Present(r, 2) || Present(r, 6)));
        Limit_Group(r, {3, 7}, Butt_Weld_Depth(p.t_w, nt), Present(r, 3) && Present(r, 7));
        Limit_Group(r, {4, 5, 8}, Butt_Weld_Depth(t_bottom, nt),
                    Present(r, 4) && (Present(r, 5) || Present(r, 8)));
        break;
    }
    }
}

// The slots of the profile type that single welds do not use lose their number.
void Unnumber_Single_Weld_Slots(Weld_Component* r) {
    switch (r->profil.type) {
    case PROFIL_FLAT:
    case PROFIL_ANGLE:
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z: Unnumber(r, {9, 10}); break;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: Unnumber(r, {9, 10, 11, 12, 13, 14}); break;
    case PROFIL_T:
    case PROFIL_HALF_I: Unnumber(r, {9, 10, 11, 13}); break;
    case PROFIL_ROUND:
    case PROFIL_TUBE: r->all_round = 1; break;
    default: break;
    }
}

// The position service's slot count, at most 20.
int Positions(const Profil* p, double* length, int* number) {
    std::fill(length, length + kWeldSlots, 0.0);
    std::fill(number, number + kWeldSlots, 0);
    const int n = g_positions(p, length, number);
    return std::min(n, kWeldSlots);
}

} // namespace

const char* Weld_Type_Name(int type) {
    return type >= 0 && type < kWeldTypeCount ? Weld_Type_Names[type] : "";
}

double Butt_Weld_Depth(double t, int no_throat_check) {
    if (no_throat_check) return t;
    return t <= 15.0 ? t - 3.0 : t - 0.2 * t;
}

void Release_Weld_Component(Weld_Component* r) {
    if (!r) return;
    Mem_Free(__FILE__, __LINE__, "Weld_Load_Case", r->load_cases);
    Mem_Free(__FILE__, __LINE__, "Weld_Lk_Result", r->results);
    Release_Profil(&r->profil);
    ZozProps_Free(&r->print_control);
    *r = Weld_Component{};
}

void Init_Weld_Component(Weld_Component* r) {
    if (!r) return;
    Release_Weld_Component(r);
    Partial_Factors_Init(&r->partial_factors);
    Material_Init(&r->material);
    Init_Profil(&r->profil);
    Plate_Init(&r->plate);
    ZozProps_Set_Defaults(&r->print_control);
    Alloc_Load_Cases(r, 0);
    Alloc_Lk_Results(r, r->lk_count);
    r->max_lk = -1;
}

void Clear_Weld_Component(Weld_Component* r) {
    Init_Weld_Component(r);
}

void Default_Weld_Component(Weld_Component* r) {
    if (!r) return;
    Init_Weld_Component(r);
    r->edition_flag = 0;
    r->gamma_M = 1.1;
    Partial_Factors& pf = r->partial_factors;
    pf.standardised = 1;
    double nine[9] = {};
    if (Partial_Factors_From_Annex(pf.annex_part, nine)) {
        double* fields[9] = {&pf.gamma_M0,     &pf.gamma_M1, &pf.gamma_M2,
                             &pf.gamma_M3,     &pf.gamma_M4, &pf.gamma_M5,
                             &pf.gamma_M6_ser, &pf.gamma_M7, &pf.gamma_M3_ser};
        for (int i = 0; i < 9; ++i) *fields[i] = nine[i];
    }
    r->section_check = 1;
    r->section_method = 0;
    r->weld_method = 1;
    r->uniform_grade = 1;
    Material_Reset(&r->material);
    Release_Profil(&r->profil);
    Init_Default_Profil_HE280A(&r->profil);
    r->plate.t = 35.0;
    Material_Reset(&r->plate.material);
    Plate_Check(&r->plate, nullptr, 0, 0x41, "p");
    r->weld_count = Positions(&r->profil, r->weld_length, r->weld_number);
    r->a_w1 = r->a_w2 = r->a_wfu = 5.0;
    for (int i = 0; i < r->weld_count; ++i) r->weld_throat[i] = 5.0;
    r->shear_split = 0;
    r->contact_share = 0;
    Check_Weld_Profil_Source(r, nullptr, 0);
    r->print_control.scale = 5.0;
}

void Copy_Weld_Component(const Weld_Component* src, Weld_Component* dst) {
    if (!dst || src == dst) return;
    Init_Weld_Component(dst);
    if (!src) return;
    dst->design_code = src->design_code;
    dst->edition_flag = src->edition_flag;
    dst->gamma_M = src->gamma_M;
    Partial_Factors_Copy(&src->partial_factors, &dst->partial_factors);
    dst->section_check = src->section_check;
    dst->section_method = src->section_method;
    dst->weld_method = src->weld_method;
    dst->uniform_grade = src->uniform_grade;
    Material_Init_From(&src->material, &dst->material);
    Release_Profil(&dst->profil);
    Copy_Profil(&src->profil, &dst->profil);
    Plate_Init_From(&src->plate, &dst->plate);
    dst->weld_type = src->weld_type;
    dst->fillet_full = src->fillet_full;
    dst->all_round = src->all_round;
    dst->full_penetration = src->full_penetration;
    dst->a_w1 = src->a_w1;
    dst->a_w2 = src->a_w2;
    dst->a_wfu = src->a_wfu;
    dst->contact_share = src->contact_share;
    dst->weld_count = src->weld_count;
    for (int i = 0; i < kWeldSlots; ++i) {
        dst->weld_number[i] = src->weld_number[i];
        dst->weld_throat[i] = src->weld_throat[i];
        dst->weld_length[i] = src->weld_length[i];
    }
    dst->no_length_check = src->no_length_check;
    dst->no_throat_check = src->no_throat_check;
    dst->shear_split = src->shear_split;
    dst->weld_adapt = src->weld_adapt;
    dst->filler_on = src->filler_on;
    dst->filler_class = src->filler_class;
    dst->filler_user = src->filler_user;
    dst->f_u_FM = src->f_u_FM;
    Copy_Load_Cases(src, dst);
    ZozProps_Copy(&src->print_control, &dst->print_control);
}

void Copy_Weld_Component_Checked(const Weld_Component* src, Weld_Component* dst) {
    if (!src || !dst) return;
    Copy_Weld_Component(src, dst);
}

void Derive_Material_Values(Weld_Component* r) {
    if (!r) return;
    Material_Check(&r->material, 0.0, nullptr, 0, "");
    if (!r->uniform_grade) return;
    Copy_Material(&r->material, &r->profil.grade, Profil_Max_Thickness(&r->profil));
    Copy_Material(&r->material, &r->plate.material, r->plate.t);
}

int Check_Weld_Profil_Source(Weld_Component* r, FILE* printout, int message_flag) {
    if (!r) return 1;
    Profil& p = r->profil;
    // 1. Welds of a section made by the cross-section program are verified
    // only in steel to EN 1993.
    if (p.source == PROFIL_IMPORTED && r->material.kind != 0) {
        if (message_flag)
            Component_Message(nullptr, "Bei Querschnitten, die mit ZT-SECT erzeugt wurden,\n"
                                       "können die Schweißnähte nicht nachgewiesen werden.");
        if (printout)
            ZOZ_Para_Printf(printout,
                            "%sBei Querschnitten, die mit ZT-SECT erzeugt wurden, können die "
                            "Schweißnähte nicht nachgewiesen werden %s\n",
                            Line_Prefix, Markup_Alarm());
        return 1;
    }
    // 2., 3. Plate and profile checks, reported. A plate that fails its check
    // leaves the connection unverified (2); the profile's findings reach the
    // checks through its values.
    const bool plate_failed =
        Plate_Check(&r->plate, printout, message_flag, r->uniform_grade ? 0x40 : 0x43, "") != 0;
    Calc_Profil_Values(&p, printout, message_flag, Line_Prefix);
    // A section that could not be described has no values to check the
    // welds or the member against: nothing is verified (the profile check
    // has said why).
    const int described = Profil_Section_Described(&p);
    // 4. The filler metal of the class.
    if (!r->filler_user) r->f_u_FM = Weld_Filler_Metal_Fu(0, r->filler_class, r->f_u_FM);
    // 5. An imported section keeps the user's slots; its welds are one weld
    // all round, checked by the simplified method, on every road (the
    // settings page sets them so).
    if (p.source == PROFIL_IMPORTED) {
        r->all_round = 1;
        r->weld_method = 0;
        if (!described) return 1;
        return plate_failed ? 2 : 0;
    }
    // A section that could not be described gives no faces to lay welds on:
    // the slots keep what they hold.
    if (!described) return 1;
    // 6. The slots of the profile type.
    if (r->all_round) {
        switch (p.type) {
        case PROFIL_ANGLE:
        case PROFIL_C:
        case PROFIL_RHS:
        case PROFIL_T:
        case PROFIL_U:
        case PROFIL_Z:
        case PROFIL_HALF_I: r->a_wfu = 0; break;
        default: break;
        }
        r->weld_count = Positions(&p, r->weld_length, r->weld_number);
    } else {
        double lengths[kWeldSlots];
        r->weld_count = Positions(&p, lengths, r->weld_number);
    }
    const bool butt = r->weld_type == WELD_TYPE_BUTT;
    // 7. Slots single welds do not use.
    if (!r->all_round && !(butt && r->full_penetration)) Unnumber_Single_Weld_Slots(r);
    // 8., 9. Butt weld throats from the plate thicknesses.
    if (butt && r->full_penetration)
        Full_Penetration_Throats(r);
    else if (butt)
        Partial_Penetration_Limits(r);
    // 10.
    for (double& a : r->weld_throat)
        if (a < 0) a = 0;
    // A library profile without a usable name gives no section to check:
    // the welds are laid out, but nothing is verified.
    if (!Profil_Selection_Usable(&p)) return 1;
    return plate_failed ? 2 : 0;
}

std::string Weld_Component_Refused_Value(const Weld_Component* r) {
    if (!r) return "";
    Clear_Refused_Value();
    // A value that is no number is left to the checks, which find it not
    // computable.
    auto check = [](double v, const Value_Range& range, const char* field) {
        return !std::isfinite(v) || Check_Value(v, range, field);
    };
    const Profil& p = r->profil;
    const struct {
        double      v;
        const char* field;
    } sizes[] = {{p.h, "Profilhöhe h"},
                 {p.t_w, "Stegdicke tw"},
                 {p.b_fo, "Breite des oberen Flanschs"},
                 {p.t_fo, "Dicke des oberen Flanschs"},
                 {p.b_fu, "Breite des unteren Flanschs"},
                 {p.t_fu, "Dicke des unteren Flanschs"},
                 {p.b_uo, "Überstand des oberen Flanschs"},
                 {p.b_uu, "Überstand des unteren Flanschs"},
                 {p.r_o, "Radius r"},
                 {p.r_u, "Radius r unten"},
                 {p.r_2o, "Radius r2"},
                 {p.r_2u, "Radius r2 unten"},
                 {p.a_o, "Halsnaht oben"},
                 {p.a_u, "Halsnaht unten"},
                 {r->a_w1, "Nahtdicke aw,1"},
                 {r->a_w2, "Nahtdicke aw,2"},
                 {r->a_wfu, "Nahtdicke aw,fu"}};
    bool sound = true;
    for (const auto& s : sizes) sound = sound && check(s.v, kDimension_Range, s.field);
    for (int i = 0; sound && i < kWeldSlots; ++i)
        sound = check(r->weld_throat[i], kDimension_Range, "Nahtdicke a") &&
                check(r->weld_length[i], kDimension_Range, "Nahtlänge l");
    sound = sound && check(r->contact_share, kContact_Share_Range, "Abtrag über Druckkontakt") &&
            check(r->f_u_FM, kStrength_Range, "Zugfestigkeit fu,FM");
    if (sound && r->design_code == 1)
        sound = check(r->gamma_M, kPartial_Factor_Range, "Materialsicherheitsbeiwert gamma M");
    if (sound && r->design_code != 1 && !r->partial_factors.standardised)
        sound = check(r->partial_factors.gamma_M0, kPartial_Factor_Range,
                      "Teilsicherheitsbeiwert gamma M0") &&
                check(r->partial_factors.gamma_M2, kPartial_Factor_Range,
                      "Teilsicherheitsbeiwert gamma M2");
    const std::string refused = sound ? "" : Refused_Value_Text();
    Clear_Refused_Value();
    return refused;
}

void Set_Weld_Positions_Source(Weld_Positions_Source source) {
    g_positions = source ? source : Weld_Positions_Of_Profil;
}

Weld_Positions_Source Get_Weld_Positions_Source() {
    return g_positions;
}

void Set_Component_Message_Box(Component_Message_Box box) {
    g_box = box ? box : Default_Message_Box;
}

void Component_Message(const char* title, const char* text) {
    if (Frame_Refresh_Mode()) return;
    g_box(title, text);
}
