// Test stand-ins for what the connection record takes from its neighbours:
// the weld slots of the profile types, a small profile library (HE 280 A and
// IPE 200 with their catalogue values), the annex's built-in set, and the
// host's message boxes captured as text.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "base/free_text.h"
#include "base/run_mode.h"
#include "model/design_settings.h"
#include "model/weld_component.h"
#include "nad/nad_legacy_list.h"
#include "nad/nad_set.h"
#include "printout/headings.h"
#include "printout/paragraph.h"
#include "profiles/profile_copy.h"
#include "profiles/profile_fixture.h"

namespace component_test {

// Slots per profile type as the weld design lays them out: 4 flat bar, 1
// round bar and tube, 10 angle, 12 I family, 10 C, U and Z, 4 rectangular
// hollow section, 11 T and half-I; slot i gets the number i + 1 and a length
// of 100 + i mm.
inline int Slots_Of_Type(int type) {
    switch (type) {
    case PROFIL_FLAT:
    case PROFIL_RHS: return 4;
    case PROFIL_ROUND:
    case PROFIL_TUBE: return 1;
    case PROFIL_ANGLE:
    case PROFIL_C:
    case PROFIL_U:
    case PROFIL_Z: return 10;
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W: return 12;
    case PROFIL_T:
    case PROFIL_HALF_I: return 11;
    default: return -1;
    }
}

inline int Weld_Positions(const Profil* p, double* length, int* number) {
    for (int i = 0; i < kWeldSlots; ++i) {
        length[i] = 0;
        number[i] = 0;
    }
    const int n = Slots_Of_Type(p->type);
    for (int i = 0; i < n; ++i) {
        length[i] = 100 + i;
        number[i] = i + 1;
    }
    return n;
}

// Message boxes as "title|text" lines.
inline std::vector<std::string> g_boxes;
inline void                     Capture_Box(const char* title, const char* text) {
                        g_boxes.push_back(std::string(title ? title : "") + "|" + (text ? text : ""));
}

// A parametric I section: h 300, t_w 8, flanges 150 x 12 (top) and 150 x 10
// (bottom), welded with throats of 4 mm.
inline void Parametric_I(Profil* p) {
    Release_Profil(p);
    Init_Profil(p);
    p->source = PROFIL_PARAMETRISED;
    p->type = PROFIL_I;
    p->h = 300;
    p->t_w = 8;
    p->b_fo = 150;
    p->t_fo = 12;
    p->b_fu = 150;
    p->t_fu = 10;
    p->a_o = p->a_u = 4;
}

// A connection with every block away from its defaults: user partial
// factors, the plate's own material, a welded parametric I section, single
// butt welds, every option, three load combinations in kN / kNcm and print
// control with remarks.
inline void Full_Connection(Weld_Component* r) {
    Init_Weld_Component(r);
    r->design_code = 0;
    r->edition_flag = 1;
    r->gamma_M = 1.15;
    r->partial_factors.standardised = 0;
    r->partial_factors.gamma_M0 = 1.05;
    r->partial_factors.gamma_M2 = 1.3;
    r->partial_factors.gamma_Mu = 1.2;
    r->section_check = 1;
    r->section_method = 1;
    r->weld_method = 0;
    r->uniform_grade = 0;
    Material_Reset(&r->material);
    r->material.grade = 2;
    Material_Check(&r->material, 12, nullptr, 0, "");
    Parametric_I(&r->profil);
    r->profil.grade.grade = 2;
    r->plate.t = 25;
    r->plate.b = 320;
    r->plate.l = 480;
    Material_Reset(&r->plate.material);
    r->plate.material.user_values = 1;
    r->plate.material.f_y_1 = 300;
    r->plate.material.f_u_1 = 450;
    r->weld_type = WELD_TYPE_BUTT;
    r->fillet_full = 1;
    r->all_round = 0;
    r->full_penetration = 0;
    r->a_w1 = 4;
    r->a_w2 = 4.5;
    r->a_wfu = 3.5;
    r->contact_share = 0.25;
    r->weld_count = 12;
    for (int i = 0; i < 12; ++i) {
        r->weld_number[i] = i + 1;
        r->weld_throat[i] = 3 + 0.5 * i;
        r->weld_length[i] = 50 + 10 * i;
    }
    r->no_length_check = 1;
    r->no_throat_check = 1;
    r->shear_split = 2;
    r->weld_adapt = 1;
    r->filler_on = 1;
    r->filler_class = 2;
    r->filler_user = 1;
    r->f_u_FM = 640;
    Alloc_Load_Cases(r, 3);
    r->force_units = 1;
    const double forces[3][6] = {
        {1.5e5, 2.5e6, 1e4, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {-2e5, 0, 3e4, 4e6, 5e3, 6e5}};
    const char* names[3] = {"Wind links", " ", "Schnee"};
    for (int i = 0; i < 3; ++i) {
        Weld_Load_Case& lc = r->load_cases[i];
        snprintf(lc.name, sizeof lc.name, "%s", names[i]);
        lc.N = forces[i][0];
        lc.My = forces[i][1];
        lc.Vz = forces[i][2];
        lc.Mz = forces[i][3];
        lc.Vy = forces[i][4];
        lc.Mx = forces[i][5];
    }
    ZozProps& z = r->print_control;
    z.graphics = 0;
    z.result_level = 2;
    z.tolerance_percent = 3;
    z.scale = 10;
    z.remarks = Text_Alloc_Copy("Zeile 1\nZeile 2 mit Leerzeichen", 31);
}

inline std::string Name_Of(const char* text) {
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

// The stored fields of two materials agree. f_y and f_u for the thickness in
// use and the kind are not stored: the checks and the settings page set them.
inline void Expect_Same_Material(const Material_Data& a, const Material_Data& b) {
    EXPECT_EQ(a.grade, b.grade);
    EXPECT_EQ(a.user_values, b.user_values);
    EXPECT_EQ(a.buckling_class, b.buckling_class);
    EXPECT_EQ(Name_Of(a.label), Name_Of(b.label));
    const double pa[] = {a.f_y_1, a.f_u_1,  a.f_y_2, a.f_u_2, a.f_y_3,  a.f_u_3,
                         a.E,     a.beta_w, a.nu,    a.G,     a.alpha_T};
    const double pb[] = {b.f_y_1, b.f_u_1,  b.f_y_2, b.f_u_2, b.f_y_3,  b.f_u_3,
                         b.E,     b.beta_w, b.nu,    b.G,     b.alpha_T};
    for (size_t i = 0; i < sizeof pa / sizeof pa[0]; ++i) EXPECT_NEAR(pa[i], pb[i], 1e-6) << i;
}

// Every input of the two records agrees (reals written with six decimals).
inline void Expect_Same_Connection(const Weld_Component& a, const Weld_Component& b) {
    EXPECT_EQ(a.design_code, b.design_code);
    EXPECT_EQ(a.edition_flag, b.edition_flag);
    EXPECT_NEAR(a.gamma_M, b.gamma_M, 1e-6);
    EXPECT_EQ(Partial_Factors_Equal(&a.partial_factors, &b.partial_factors), 1);
    EXPECT_NEAR(a.partial_factors.gamma_M0, b.partial_factors.gamma_M0, 1e-6);
    EXPECT_NEAR(a.partial_factors.gamma_M2, b.partial_factors.gamma_M2, 1e-6);
    EXPECT_EQ(a.section_check, b.section_check);
    EXPECT_EQ(a.section_method, b.section_method);
    EXPECT_EQ(a.weld_method, b.weld_method);
    EXPECT_EQ(a.uniform_grade, b.uniform_grade);
    Expect_Same_Material(a.material, b.material);
    {
        // The names compared with their trailing blanks, as the block stores them.
        Profil pa, pb;
        Copy_Profil(&a.profil, &pa);
        Copy_Profil(&b.profil, &pb);
        Profil_Pad(pa.name, kProfil_Record_Name_Size);
        Profil_Pad(pb.name, kProfil_Record_Name_Size);
        EXPECT_EQ(Profil_Equal(&pa, &pb), 1);
        Release_Profil(&pa);
        Release_Profil(&pb);
    }
    EXPECT_NEAR(a.plate.t, b.plate.t, 1e-6);
    EXPECT_NEAR(a.plate.b, b.plate.b, 1e-6);
    EXPECT_NEAR(a.plate.l, b.plate.l, 1e-6);
    Expect_Same_Material(a.plate.material, b.plate.material);
    EXPECT_EQ(a.weld_type, b.weld_type);
    EXPECT_EQ(a.fillet_full, b.fillet_full);
    EXPECT_EQ(a.all_round, b.all_round);
    EXPECT_EQ(a.full_penetration, b.full_penetration);
    EXPECT_NEAR(a.a_w1, b.a_w1, 1e-6);
    EXPECT_NEAR(a.a_w2, b.a_w2, 1e-6);
    EXPECT_NEAR(a.a_wfu, b.a_wfu, 1e-6);
    EXPECT_NEAR(a.contact_share, b.contact_share, 1e-6);
    ASSERT_EQ(a.weld_count, b.weld_count);
    for (int i = 0; i < a.weld_count; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(a.weld_number[i], b.weld_number[i]);
        EXPECT_NEAR(a.weld_throat[i], b.weld_throat[i], 1e-6);
        EXPECT_NEAR(a.weld_length[i], b.weld_length[i], 1e-6);
    }
    EXPECT_EQ(a.no_length_check, b.no_length_check);
    EXPECT_EQ(a.no_throat_check, b.no_throat_check);
    EXPECT_EQ(a.shear_split, b.shear_split);
    EXPECT_EQ(a.weld_adapt, b.weld_adapt);
    EXPECT_EQ(a.filler_on, b.filler_on);
    EXPECT_EQ(a.filler_class, b.filler_class);
    EXPECT_EQ(a.filler_user, b.filler_user);
    EXPECT_NEAR(a.f_u_FM, b.f_u_FM, 1e-6);
    ASSERT_EQ(a.lk_count, b.lk_count);
    EXPECT_EQ(a.force_units, b.force_units);
    for (int i = 0; i < a.lk_count; ++i) {
        SCOPED_TRACE(i + 1);
        const Weld_Load_Case &x = a.load_cases[i], &y = b.load_cases[i];
        EXPECT_EQ(Name_Of(x.name), Name_Of(y.name));
        EXPECT_NEAR(x.N, y.N, 1e-6);
        EXPECT_NEAR(x.My, y.My, 1e-6);
        EXPECT_NEAR(x.Mz, y.Mz, 1e-6);
        EXPECT_NEAR(x.Vy, y.Vy, 1e-6);
        EXPECT_NEAR(x.Vz, y.Vz, 1e-6);
        EXPECT_NEAR(x.Mx, y.Mx, 1e-6);
    }
    const ZozProps &za = a.print_control, &zb = b.print_control;
    EXPECT_EQ(za.graphics, zb.graphics);
    EXPECT_EQ(za.result_level, zb.result_level);
    EXPECT_EQ(za.detail, zb.detail);
    EXPECT_EQ(za.no_section_numbers, zb.no_section_numbers);
    EXPECT_EQ(za.explanatory_sketches, zb.explanatory_sketches);
    EXPECT_NEAR(za.scale, zb.scale, 1e-6);
    EXPECT_NEAR(za.tolerance_percent, zb.tolerance_percent, 1e-6);
    EXPECT_EQ(std::string(za.remarks ? za.remarks : ""), std::string(zb.remarks ? zb.remarks : ""));
}

// Writes beyond the given number of bytes fail (EFBIG) until the end of the
// scope; the limit holds for the superuser too, unlike file permissions.
class File_Size_Limit {
public:
    explicit File_Size_Limit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~File_Size_Limit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, previous_);
    }
    File_Size_Limit(const File_Size_Limit&) = delete;
    File_Size_Limit& operator=(const File_Size_Limit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = SIG_DFL;
};

// Every neighbour at its test state: the profile library, a grade check that
// passes, the weld slots, the annex's built-in set, message boxes captured,
// not in refresh mode.
class Component_Test : public ::testing::Test {
protected:
    void SetUp() override {
        profile_fixture::Install_All();
        NAD_Reset_State();
        NAD_Set_Active_Name("EC-Standardparameter");
        Set_Weld_Positions_Source(Weld_Positions);
        Set_Component_Message_Box(Capture_Box);
        g_boxes.clear();
        Frame_Set_Refresh_Mode(0);
        Set_Check_Context(0);
        ZOZ_Para_State_Reset();
        ZOZ_Heading_State_Reset();
    }
    void TearDown() override {
        Release_Weld_Component(&Current_Component);
        Release_Weld_Component(&Design_Work_Component);
        Set_Weld_Positions_Source(nullptr);
        Set_Component_Message_Box(nullptr);
        Profil_Reset_Services();
        NAD_Legacy_Reset();
        NAD_Reset_State();
        Frame_Set_Refresh_Mode(0);
        Set_Check_Context(0);
    }
};

} // namespace component_test
