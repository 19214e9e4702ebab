#include "weld/din/din_weld_route.h"

#include "material/steel_grades.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "profiles/profile_services.h"
#include "profiles/section_descriptor.h"
#include "profiles/section_forces.h"
#include "profiles/section_setup.h"
#include "sketch/din_profile_table.h"
#include "weld/din/din_printout.h"
#include "weld/din/din_section_values.h"
#include "weld/din/din_weld_stresses.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int kDin_Descriptor_Grade = 5;
constexpr int kDin_Owner_Value = 110;

// The grade of a material record: its row of the default table, or user
// values (grade 14) with the record's f_y and alpha_w.
void Grade_Of(const Material_Data& m, int* grade, int* user, float* user_fy, float* user_alpha_w) {
    const int row = Material_Default_Table_Row(&m);
    if (!m.user_values && row >= 0) {
        *grade = row, *user = 0;
        return;
    }
    *grade = kDin_User_Grade, *user = 1;
    *user_fy = static_cast<float>(m.f_y);
    if (!user_alpha_w) return;
    if (m.kind == 1) {
        // A DIN record holds alpha_w where an EN record holds beta_w.
        *user_alpha_w = static_cast<float>(m.beta_w);
    } else {
        // EN beta_w is a divisor, not alpha_w: take the reference grade's alpha_w.
        Material_Data ref = m;
        ref.user_values = 0;
        ref.grade = m.ref_grade;
        const int ref_row = Material_Default_Table_Row(&ref);
        *user_alpha_w =
            ref_row >= 0 ? static_cast<float>(Find_Steel_Grade(ref_row)->alpha_w) : 0.0f;
    }
}

// Copies a blank-padded name and cuts it at its trailing blanks.
std::string Trimmed(const char* name) {
    std::string s(name ? name : "");
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    return s;
}

bool Takes_Torsion(const Din_Weld_State& s) {
    return s.shape == DIN_SHAPE_TUBE || s.shape == DIN_SHAPE_ROUND ||
           (s.weld_layout == 2 && (s.shape == DIN_SHAPE_RHS || s.shape == DIN_SHAPE_FLAT));
}

// Steps 4 to 7: section set-up and the profile's stresses; 0, -1 (table), 1 (no values).
int Section_Stresses(Din_Weld_State* s, double m_x) {
    Section_Descriptor d;
    Init_Section_Descriptor(&d);
    if (const auto& solver = Profil_Get_Solver_Services(); solver.global_options_on)
        solver.global_options_on();
    if (s->from_table == 1) {
        char   name[kDin_Key_Size + 24];
        double five = 0, six = 0, seven = 0, eight = 0, nine = 0, ten = 0;
        snprintf(name, sizeof name, "%s", s->profile_name);
        if (!Din_Read_Profile(' ', name, &s->h, &s->b, &s->t_f, &s->t_w, &five, &six, &seven,
                              &eight, &nine, &ten, &s->r))
            return -1;
        s->area = ten, s->i_y = five, s->i_z = six, s->i_t = seven, s->w_y_neg = eight,
        s->w_z = nine;
        const double h_w = (s->h - 2 * s->t_f) / 10, t_f = s->t_f / 10, t_w = s->t_w / 10;
        const double r = s->r / 10, A_f = (s->b / 10) * t_f;
        s->s_1 =
            0.4292 * r * r * (h_w / 2 - 0.2607 * r) + t_w * h_w * h_w / 8 + A_f * (h_w + t_f) / 2;
        s->s_2 = (s->b / 10) * A_f / 4;
        s->s_3 = t_f * A_f / 8;
        s->s_4 = t_w * t_w * r / 2 + (t_f / 2 + r) * A_f;
        Set_Section_Descriptor_Profile(&d, kDin_Descriptor_Grade, kDin_Owner_Value,
                                       Trimmed(s->profile_name).c_str());
    } else {
        s->h = s->in_h, s->b = s->in_b, s->t_f = s->in_t_f, s->t_w = s->in_t_w, s->r = 0;
        const Din_I_Section v =
            Din_I_Section_Values(s->b, s->b, s->h - 2 * s->t_f, s->t_f, s->t_f, s->t_w);
        s->area = v.A, s->i_y = v.I_y, s->i_z = v.I_z, s->i_t = v.I_T, s->w_y_neg = v.W_y_o,
        s->w_z = v.W_z;
        s->s_1 = v.S_1, s->s_2 = v.S_2, s->s_3 = v.S_3, s->s_4 = v.S_4;
        static const int     kDescriptor_Shape[8] = {0, 1, 2, 3, 4, 6, 10, 11};
        Section_Generic_Dims g{};
        g.g[0] = s->h / 10, g.g[1] = s->b / 10, g.g[2] = s->t_w / 10, g.g[3] = s->t_f / 10;
        if (s->shape == DIN_SHAPE_FLAT) g.g[2] = s->b / 10;
        // The tube's key takes its wall from the flange slot.
        if (s->shape == DIN_SHAPE_TUBE) g.g[3] = s->t_w / 10;
        if (s->shape == DIN_SHAPE_ROUND) g.g[2] = s->h / 10;
        Set_Section_Descriptor_Shape(&d, kDin_Descriptor_Grade, kDin_Owner_Value,
                                     kDescriptor_Shape[s->shape], 0, &g, &g);
    }
    s->t_f_mm = s->t_f, s->t_w_mm = s->t_w;
    const int ok = Setup_Section_From_Descriptor(&d, 0, nullptr, 2);
    Release_Section_Descriptor(&d);
    if (!ok) return 1;
    const Section_Setup_Record& rec = *Section_Setup_Target();
    const double*               v = rec.values;
    s->area = v[kDWQB_V_A];
    s->i_y = s->shape == DIN_SHAPE_ANGLE ? v[kDWQB_V_I_Y] : v[kDWQB_V_I_Eta];
    s->i_z = s->shape == DIN_SHAPE_ANGLE ? v[kDWQB_V_I_Z] : v[kDWQB_V_I_Zeta];
    s->w_y_neg = v[kDWQB_V_W_Eta_Neg], s->w_y_pos = v[kDWQB_V_W_Eta_Pos];
    s->w_z_pos = v[kDWQB_V_W_Zeta_Pos], s->w_z_neg = v[kDWQB_V_W_Zeta_Neg];
    s->i_t = v[kDWQB_V_I_T];
    if (!(s->area > 0)) return 1;
    Calc_Section_Point_Stresses(s->n, s->v_y, s->v_z, m_x, s->m_y * 100, s->m_z * 100, 0, 0);
    const Section_Point_Stresses& st = Section_Stress_Target()->stress;
    s->sigma_max = st.maximum[kStress_Sigma] * 10;
    s->sigma_min = st.minimum[kStress_Sigma] * 10;
    s->tau_max = st.largest[kStress_Tau] * 10;
    s->sigma_v = st.maximum[kStress_Comparison] * 10;
    if (s->shape == DIN_SHAPE_ROUND) {
        const double r = s->h / 2;
        s->tau_max =
            std::sqrt(s->v_z * s->v_z + s->v_y * s->v_y) * 0.4244131815783876 / (r * r) * 1000;
        s->sigma_v = std::sqrt(s->sigma_max * s->sigma_max + 3 * s->tau_max * s->tau_max);
    }
    return 0;
}

// One pass of the weld computation with throat a.
void Welds(Din_Weld_State* s, Din_Sketch_Data* k, Din_Check_Flags* f, double a) {
    switch (s->shape) {
    case DIN_SHAPE_TUBE:
        Din_Tube_Values(s);
        Din_Tube_Stresses(s, k, f, a, nullptr, nullptr, nullptr);
        break;
    case DIN_SHAPE_FLAT:
        Din_Flat_Bar_Values(s, k);
        Din_Flat_Bar_Stresses(s, k, f, a, nullptr, nullptr, nullptr);
        break;
    case DIN_SHAPE_ROUND:
        Din_Round_Bar_Values(s);
        Din_Round_Bar_Stresses(s, k, f, a, nullptr, nullptr, nullptr);
        break;
    default: {
        const int* codes = Din_Direction_Codes(s->shape);
        Din_Weld_Group_Values(s, k, a, codes);
        Din_Weld_Line_Stresses(s, k, f, k->poly_count, k->poly_y, k->poly_z, codes, a,
                               s->shape + 1);
        break;
    }
    }
}

bool All_Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

const int* Din_Direction_Codes(int shape) {
    static const int kCodes[5][kDin_Welds + 1] = {{0, 2, 2, 2, 1, 1, 2, 2, 2},
                                                  {0, 2, 1, 1, 2, 0, 0, 0, 0},
                                                  {0, 2, 2, 1, 1, 2, 2, 0, 0},
                                                  {0, 2, 2, 2, 1, 1, 0, 0, 0},
                                                  {0, 1, 1, 2, 2, 0, 0, 0, 0}};
    static const int kNone[kDin_Welds + 1] = {};
    return shape >= 0 && shape <= 4 ? kCodes[shape] : kNone;
}

int Din_Weld_Design(Din_Weld_State* s, Din_Sketch_Data* k, Din_Check_Flags* f) {
    // 1. Limit stresses; none means no check.
    Din_Limits lim;
    if (!Din_Limit_Stresses(*s, &lim)) {
        f->not_computable = DIN_NO_LIMIT_STRESSES;
        return 1;
    }
    s->f_y_profile = lim.f_y;
    // 2. Torsion: only rings and the all-round welds of hollow section and
    // flat bar take it; other welds would drop it unseen.
    if (!Takes_Torsion(*s) && std::fabs(s->m_x) > 0.001) {
        f->not_computable = DIN_TORSION_NOT_TAKEN;
        return 1;
    }
    const double m_x =
        s->weld_layout == 2 && (s->shape == DIN_SHAPE_RHS || s->shape >= DIN_SHAPE_TUBE)
            ? s->m_x * 100
            : 0.0;
    // 3.
    for (int i = 1; i <= kDin_Welds; ++i) k->sk_l[i] = s->l[i], k->sk_a[i] = s->a[i];
    // 4.-7. The section.
    const int rc = Section_Stresses(s, m_x);
    if (rc < 0) return -1;
    if (rc > 0) {
        f->not_computable = DIN_NO_SECTION_VALUES;
        return 1;
    }
    // 8.
    s->u_sigma = std::max(std::fabs(s->sigma_max), std::fabs(s->sigma_min)) / lim.sigma_r;
    s->u_tau = s->tau_max * 1.732050807568877 / lim.sigma_r;
    s->u_v = s->sigma_v / lim.sigma_r;
    // 9.
    f->any_warning = f->throat_limit = f->plate_07t = f->profile_07t = f->web_07t = 0;
    // 10. Welds. The all-round weld and a ring (of single welds: weld 1's
    // throat) need a throat; none is not replaced by an assumed one.
    const bool ring = s->shape == DIN_SHAPE_TUBE || s->shape == DIN_SHAPE_ROUND;
    double     a = s->weld_layout == 2 ? s->a_w : ring ? s->a[1] : s->a_w;
    if ((s->weld_layout == 2 || ring) && !(a >= 0.01)) {
        f->failed = 1;
        f->not_computable = DIN_NO_THROAT;
        return 1;
    }
    s->a_design = a;
    for (;;) {
        Welds(s, k, f, a);
        k->sk_design_mode = s->design_mode;
        if (f->not_computable != DIN_COMPUTABLE) return 1;
        // The throat stays the one the welds were computed with, also below
        // 2 mm: the printout shows what was checked.
        if (s->design_mode != 1 || (s->u_w_sigma <= 1 && s->u_w_tau <= 1 && s->u_w_v <= 1)) break;
        s->a_design = a + 0.5;
        if (a >= 29.5) {
            f->throat_limit = 1;
            break;
        }
        a += 0.5;
    }
    // 12.
    f->any_warning = f->throat_limit + f->plate_07t + f->profile_07t + f->web_07t > 0 ? 1 : 0;
    return f->failed;
}

int Din_Sketch_Weld_Geometry(Din_Weld_State* state, Din_Sketch_Data* sketch) {
    Din_Weld_State&  s = *state;
    Din_Sketch_Data& k = *sketch;
    // Sketch data.
    k.sk_r = s.r, k.sk_t_w = s.t_w, k.sk_t_f = s.t_f, k.sk_b = s.b, k.sk_h = s.h;
    k.sk_initial = s.sketch_name[0];
    for (int i = 1; i <= kDin_Welds; ++i) k.sk_a[i] = s.a[i], k.sk_l[i] = s.l[i];
    k.sk_design_mode = s.design_mode;
    k.sk_all_round = s.weld_layout == 2 ? 1 : 0;
    k.sk_from_table = s.from_table;
    // The sketch only computes the weld geometry: no target.
    k.target = DIN_SKETCH_NONE;
    k.sk_stream = nullptr;
    return Draw_Weld_Connection_Sketch(&s, 0, 0, 100, 100, 2, 0, 0, s.shape + 1, s.from_table,
                                       s.sketch_name);
}

int Din_Weld_Route(Weld_Component* w, Weld_Lk_Result* row, FILE* p) {
    if (!w || !row) return 1;
    Din_Weld_State&  s = Din_State;
    Din_Sketch_Data& k = Din_Sketch;
    Din_Check_Flags& f = Din_Flags;
    // 1.-3.
    Din_Reset_State(&s);
    Din_Reset_Sketch_Data(&k);
    Din_Reset_Flags(&f);
    s.gamma_m = w->gamma_M;
    s.n = row->N * 0.001, s.v_z = row->Vz * 0.001, s.v_y = row->Vy * 0.001;
    s.m_z = row->Mz * 1e-6, s.m_y = row->My * 1e-6, s.m_x = row->Mx * 1e-6;
    s.contact_share = w->contact_share * 100;
    const Profil& pr = w->profil;
    auto          not_computable = [&](bool section_too) {
        row->U_weld = -1;
        row->U_section = !w->section_check ? 0.0 : section_too ? -1.0 : row->U_section;
    };
    // 6. Shape (checked first: an unsupported profile has nothing to look up).
    // An imported section has no DIN shape, whatever type it carries.
    s.shape = pr.source == PROFIL_IMPORTED ? DIN_SHAPE_NONE : Din_Shape_Of_Profil_Type(pr.type);
    if (s.shape == DIN_SHAPE_NONE) {
        if (p)
            ZOZ_Para_Printf(p,
                            "%sProfil nicht implementiert  ê  Nachweise werden nicht geführt %s\n",
                            Line_Prefix, Markup_Warning());
        not_computable(true);
        return 1;
    }
    // 4., 9. Grades; aluminium has no DIN 18800 limit stresses.
    Grade_Of(pr.grade, &s.profile_grade, &s.profile_user_values, &s.profile_user_fy, nullptr);
    Grade_Of(w->plate.material, &s.weld_grade, &s.weld_user_values, &s.weld_user_fy,
             &s.weld_user_alpha_w);
    const bool aluminium = pr.grade.kind == 2 || w->plate.material.kind == 2;
    // 5. Single welds by number.
    for (int k_no = 1; k_no <= kDin_Welds; ++k_no)
        for (int i = 0; i < kWeldSlots; ++i)
            if (w->weld_number[i] == k_no) {
                s.l[k_no] = w->weld_length[i], s.a[k_no] = w->weld_throat[i];
                break;
            }
    s.a_w = w->a_w1;
    // 7. Names and dimensions; a flat bar keeps its thickness in t_w.
    snprintf(s.profile_name, sizeof s.profile_name, "%s", pr.name);
    snprintf(s.sketch_name, sizeof s.sketch_name, "%s", pr.name);
    s.in_h = pr.h, s.in_b = pr.b_fo, s.in_t_f = pr.t_fo, s.in_t_w = pr.t_w, s.in_r = pr.r_o;
    if (s.shape == DIN_SHAPE_FLAT) s.in_b = s.in_t_f = s.in_t_w = pr.t_w;
    s.from_table = pr.source == PROFIL_LIBRARY ? 1 : 0;
    // 8.
    s.weld_layout = w->all_round ? 2 : 1;
    s.crater_mode = w->fillet_full ? 2 : 1;
    s.design_mode = 0;
    s.plate_t = w->plate.t * 0.1;
    s.h = s.in_h, s.b = s.in_b, s.t_f = s.in_t_f, s.t_w = s.in_t_w, s.r = s.in_r;
    // 10., 11.
    Din_Sketch_Weld_Geometry(&s, &k);
    // 12.
    bool finite = All_Finite({s.n, s.v_z, s.v_y, s.m_z, s.m_y, s.m_x, s.gamma_m, s.contact_share,
                              s.in_h, s.in_b, s.in_t_f, s.in_t_w, s.in_r, s.plate_t, s.a_w});
    for (int i = 1; i <= kDin_Welds; ++i) finite = finite && All_Finite({s.l[i], s.a[i]});
    int rc = 0;
    if (!finite)
        f.not_computable = DIN_NOT_A_NUMBER, rc = 1;
    else if (aluminium)
        f.not_computable = DIN_NO_MATERIAL, rc = 1;
    else
        rc = Din_Weld_Design(&s, &k, &f);
    // 13.
    if (p) {
        // The chapter stands only for a combination that was computed (a
        // failed weld group shows its values and the input-error lines).
        if (rc < 0 || f.not_computable == DIN_COMPUTABLE) {
            ZOZ_Para_End(p);
            fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", p);
            if (rc < 0)
                fputs(" Fehler in der Profildatenbank!\n", p);
            else
                Din_Print_Results(p, &s, &f, 1, w->section_check);
            fputs("#END_OF_TEXT\n", p);
        }
        switch (f.not_computable) {
        case DIN_NO_LIMIT_STRESSES:
        case DIN_NO_MATERIAL: Print_Calculation_Error(p, "der Grenzspannungen"); break;
        case DIN_NO_SECTION_VALUES: Print_Calculation_Error(p, "der Querschnittswerte"); break;
        case DIN_NOT_A_NUMBER:
            if (w->section_check) Print_Calculation_Error(p, "der Querschnittstragfähigkeit");
            Print_Calculation_Error(p, "des Schweißnahtnachweises");
            break;
        case DIN_TORSION_NOT_TAKEN:
            ZOZ_Para_Printf(p,
                            "%sTorsionsmoment M╬\\x╬r wird von diesen Schweißnähten nicht "
                            "aufgenommen %s\n",
                            Line_Prefix, Markup_Alarm());
            break;
        default:
            if (f.failed) Print_Calculation_Error(p, "des Schweißnahtnachweises");
            break;
        }
    }
    // 14.
    if (rc < 0 || (f.not_computable != DIN_COMPUTABLE && f.not_computable != DIN_NO_THROAT)) {
        not_computable(true);
        return rc < 0 ? rc : 1;
    }
    // A utilisation that came out as no number is no result.
    if (w->section_check && !All_Finite({s.u_sigma, s.u_tau, s.u_v})) {
        if (p) Print_Calculation_Error(p, "der Querschnittstragfähigkeit");
        row->U_section = -1;
        rc = rc < 0 ? rc : 1;
    } else {
        // The row keeps the unrounded ratios, as the chapter judges them.
        row->U_section = w->section_check ? std::max({s.u_sigma, s.u_tau, s.u_v}) : 0.0;
    }
    if (!All_Finite({s.u_w_sigma, s.u_w_tau, s.u_w_v})) {
        if (p && !f.failed) Print_Calculation_Error(p, "des Schweißnahtnachweises");
        row->U_weld = -1;
        return 1;
    }
    row->U_weld = std::max({s.u_w_sigma, s.u_w_tau, s.u_w_v});
    // 15.
    if (rc != 0) {
        row->U_weld = -1;
        return rc;
    }
    return 0;
}
