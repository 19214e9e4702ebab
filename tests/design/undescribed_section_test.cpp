// A section that could not be described gets no verdict: the design run
// refuses the position and says why, on every road the profile's values take
// (a table profile, a parametrised one, an imported one; the section check
// on and off, elastic and plastic), and every check refuses the values a
// record still holds from the section it described before.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "design/design_drivers.h"
#include "design/design_run.h"
#include "design/section_check_adapters.h"
#include "position/input_file.h"
#include "printout/markup.h"
#include "printout/zoz_capture.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_import.h"
#include "profiles/profile_values.h"
#include "sectioncheck/member_section_check.h"
#include "sectioncheck/section_plastic.h"
#include "support/component_fixture.h"
#include "support/scratch.h"
#include "support/section_check_fixture.h"
#include "weld/weld_group.h"
#include "weld/weld_group_design.h"

namespace {

const std::string kDemo = std::string(EC3_SOURCE_DIR) + "/examples/demo/DEMO_01.INP";

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A parametrised profile in S235 whose values were computed (mm).
void Parametrised(Profil* p, int type, double h, double t_w, double b, double t_f) {
    Release_Profil(p);
    Init_Profil(p);
    Material_Reset(&p->grade);
    p->type = type;
    p->h = h;
    p->t_w = t_w;
    p->b_fo = p->b_fu = b;
    p->t_fo = p->t_fu = t_f;
    p->a_o = p->a_u = 4;
    ASSERT_EQ(Calc_Profil_Values(p, nullptr, 0, ""), 0);
    ASSERT_GT(p->A, 0);
}

// How a described section is spoiled: its values stay from before.
struct Spoiled {
    const char* what;
    void (*make)(Profil*); // a section described and computed
    void (*spoil)(Profil*);
};

void Welded_I(Profil* p) {
    Parametrised(p, PROFIL_I, 300, 8, 150, 12);
}
void Flat_Bar(Profil* p) {
    Parametrised(p, PROFIL_FLAT, 100, 20, 0, 0); // the closed form of a stocky bar
}
void Round_Bar(Profil* p) {
    Parametrised(p, PROFIL_ROUND, 40, 0, 0, 0);
}
void Tube(Profil* p) {
    Parametrised(p, PROFIL_TUBE, 219.1, 8, 0, 0);
}
void Table_IPE300(Profil* p) {
    Release_Profil(p);
    Init_Profil(p);
    Material_Reset(&p->grade);
    ASSERT_EQ(Init_Profil_By_Name(p, "IPE300"), 0);
    ASSERT_GT(p->A, 0);
}

const Spoiled kSpoiled[] = {
    {"I, web 0", Welded_I, [](Profil* p) { p->t_w = 0; }},
    {"I, web -8", Welded_I, [](Profil* p) { p->t_w = -8; }},
    {"I, web NaN", Welded_I, [](Profil* p) { p->t_w = NAN; }},
    {"I, top flange -12", Welded_I, [](Profil* p) { p->t_fo = -12; }},
    {"I, flanges deeper than the section", Welded_I, [](Profil* p) { p->h = 20; }},
    {"flat bar, thickness 0", Flat_Bar, [](Profil* p) { p->t_w = 0; }},
    {"flat bar, thickness NaN", Flat_Bar, [](Profil* p) { p->t_w = NAN; }},
    {"round bar, diameter -40", Round_Bar, [](Profil* p) { p->h = -40; }},
    {"tube, wall over half the diameter", Tube, [](Profil* p) { p->t_w = 120; }},
    {"table profile, stored web NaN", Table_IPE300, [](Profil* p) { p->t_w = NAN; }},
    {"table profile, stored height 0", Table_IPE300, [](Profil* p) { p->h = 0; }},
};

class UndescribedSection : public section_check_test::Section_Check_Test {
protected:
    void SetUp() override { Section_Check_Test::SetUp(); }
    void TearDown() override {
        Set_Profil_Block(nullptr, nullptr);
        Reset_Imported_Sections();
        Section_Check_Test::TearDown();
    }
    // The demo position with its three combinations.
    void Read_Demo(Weld_Component* r) {
        FILE* in = fopen(kDemo.c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(Read_Weld_Component(in, r), 0);
        fclose(in);
        Partial_Factors_Update(&r->partial_factors);
        r->print_control.result_level = 2;
        r->print_control.input_parameters = 1;
    }
    // The design run's printout of the record; the record keeps its
    // hand-back.
    static std::string Run(Weld_Component* r) {
        Zoz_Capture cap;
        Weld_Design_Run(r, cap.file());
        return cap.text();
    }
    static void Expect_Refused(const Weld_Component& r, const std::string& doc) {
        EXPECT_TRUE(Has(doc, "Fehler bei der Querschnittsbeschreibung")) << doc;
        EXPECT_TRUE(Has(doc, "Fehler in den Eingabedaten"));
        // No combination is checked: no chapter of one, no result, no verdict.
        for (const char* none : {"╬tLk 1", "Lk 1 (maßgebend)", "Nachweis der Schweißnähte",
                                 "Endergebnis", "U╬\\w╬r =", Text_Proof_OK()})
            EXPECT_FALSE(Has(doc, none)) << none;
        EXPECT_EQ(r.failed, 1);
        EXPECT_EQ(r.max_lk, -1);
        // The record holds no values of the section it described before.
        EXPECT_FALSE(Profil_Value_Known(r.profil.A));
        EXPECT_FALSE(Profil_Value_Known(r.profil.y_s));
        EXPECT_EQ(Profil_Section_Described(&r.profil), 0);
    }
    Env_Override data_{"DATA", EC3_GENERATED_DATA_DIR};
    Env_Override exec_{"EXEC", nullptr};
};

} // namespace

// Each section computed first (so that its record holds values), then
// spoiled; the section check off, elastic and plastic.
TEST_F(UndescribedSection, DesignRunRefusesThePosition) {
    struct Check {
        int on, method;
    };
    for (const Spoiled& c : kSpoiled) {
        for (const Check k : {Check{0, 0}, Check{1, 0}, Check{1, 1}}) {
            SCOPED_TRACE(testing::Message()
                         << c.what << ", section check " << k.on << ", method " << k.method);
            Weld_Component r{};
            Read_Demo(&r);
            r.section_check = k.on;
            r.section_method = k.method;
            c.make(&r.profil);
            // Described, the same position gives a result.
            ASSERT_EQ(Check_Weld_Profil_Source(&r, nullptr, 0), 0);
            c.spoil(&r.profil);
            // Checked again, the welds keep their layout: no lengths made of
            // dimensions that describe nothing (nor of values not computed).
            double lengths[kWeldSlots];
            std::copy(r.weld_length, r.weld_length + kWeldSlots, lengths);
            const int count = r.weld_count;
            EXPECT_EQ(Check_Weld_Profil_Source(&r, nullptr, 0), 1);
            EXPECT_EQ(r.weld_count, count);
            for (int i = 0; i < kWeldSlots; ++i) EXPECT_EQ(r.weld_length[i], lengths[i]) << i;
            Expect_Refused(r, Run(&r));
            Release_Weld_Component(&r);
        }
    }
}

// An imported section whose plate lines are gone (its values still from
// before) is refused too.
TEST_F(UndescribedSection, ImportedSectionWithoutItsGeometry) {
    Weld_Component r{};
    Read_Demo(&r);
    r.section_check = 1;
    Profil& p = r.profil;
    Release_Profil(&p);
    Init_Profil(&p);
    Material_Reset(&p.grade);
    p.source = PROFIL_IMPORTED;
    p.import_kind = 0;
    Imported_Section* s = New_Imported_Section();
    Profil_Import_Add_Ref(s, 1);
    p.import = s;
    p.A = p.A_imp = 5380;
    p.I_y = p.I_1_imp = 8.356e7;
    p.I_z = p.I_2_imp = 6.04e6;
    const std::string doc = Run(&r);
    Expect_Refused(r, doc);
    Release_Weld_Component(&r);
}

// The checks themselves refuse a record whose dimensions no longer describe
// the section its values belong to, whoever calls them: the member check
// (closed form and thin-walled model), the plastic closed form, the
// thin-walled model; the weld group refuses the values the profile check
// marked.
TEST_F(UndescribedSection, ChecksRefuseValuesOfASectionNoLongerDescribed) {
    for (const Spoiled& c : kSpoiled) {
        SCOPED_TRACE(c.what);
        Profil p;
        Init_Profil(&p);
        c.make(&p);
        c.spoil(&p); // the values stay from before
        ASSERT_TRUE(Profil_Value_Known(p.A));
        EXPECT_EQ(Profil_Section_Described(&p), 0);

        double             u_max = 7, u = 7, u_ct = 7;
        Member_Check_Slots slots;
        slots.u_max = &u_max;
        slots.u = &u;
        slots.u_ct = &u_ct;
        for (int method : {0, 3}) {
            Zoz_Capture doc;
            EXPECT_EQ(Check_Section(&p, 1.0, 0, 0, 1, method, -100, 20, 2, 5, 30, 0, 0, 0, slots,
                                    doc.file(), 2),
                      0u)
                << method;
            EXPECT_TRUE(Has(doc.text(), "Fehler bei der Querschnittsbeschreibung")) << doc.text();
        }
        Zoz_Capture doc;
        EXPECT_EQ(Check_Section_Plastic(&p, 1.0, 0, 0, 1, -100e3, 20e6, 2e6, 5e3, 30e3, 0, 0, 0,
                                        &u_max, &u, &u_ct, doc.file(), 2),
                  0);
        EXPECT_EQ(u, -1);
        EXPECT_EQ(u_max, -1);
        if (p.source == PROFIL_PARAMETRISED) {
            EXPECT_EQ(Build_Profil_DWQB_Model(&p, 0, 0), nullptr);
        }

        // The profile check marks the values; the weld group then has no
        // centroid to place the welds about.
        EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 1);
        Weld_Group g;
        Init_Weld_Group(&g);
        g.profil = p; // the group's plain copy
        g.mode = 1;
        g.method = 1;
        g.all_round = 1;
        for (int i = 0; i < kWeld_Group_Slots; ++i) g.a[i] = 5;
        g.N = -100e3;
        g.My = 20e6;
        g.Vz = 30e3;
        Zoz_Capture weld_doc;
        EXPECT_EQ(Weld_Group_Design(&g, weld_doc.file(), 2, 1, 1, 1, nullptr), 1);
        EXPECT_EQ(g.U_max, -1);
        Release_Profil(&p);
    }
}
