// The section driver with the program's own cross-section checks installed:
// forces below the checks' clearing thresholds, the shear buckling of a
// slender web on the road of the member check, and the final verdict with a
// c/t utilisation above 1.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "design/design_drivers.h"
#include "design/design_run.h"
#include "design/section_check_adapters.h"
#include "nad/nad_input_name.h"
#include "position/input_file.h"
#include "printout/markup.h"
#include "printout/zoz_capture.h"
#include "profiles/profile_values.h"
#include "support/component_fixture.h"
#include "support/scratch.h"
#include "support/section_check_fixture.h"

namespace {

const std::string kDemo = std::string(EC3_SOURCE_DIR) + "/examples/demo/DEMO_01.INP";

class SectionChecks : public section_check_test::Section_Check_Test {
protected:
    void SetUp() override {
        Section_Check_Test::SetUp();
        NAD_Set_Active_Name("Deutschland");
        FILE* in = fopen(kDemo.c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(Read_Weld_Component(in, &w), 0);
        fclose(in);
        Partial_Factors_Update(&w.partial_factors);
        ASSERT_EQ(Check_Weld_Profil_Source(&w, nullptr, 0), 0);
        w.section_check = 1;
    }
    void TearDown() override {
        Release_Weld_Component(&w);
        Set_Profil_Block(nullptr, nullptr);
        Section_Check_Test::TearDown();
    }
    // The connection's profile becomes a welded I in S235 (mm); true when
    // its section values were computed.
    bool Welded_I(double h, double t_w, double b, double t_f) {
        Profil& p = w.profil;
        Release_Profil(&p);
        Init_Profil(&p);
        Material_Reset(&p.grade);
        p.type = PROFIL_I;
        p.h = h;
        p.t_w = t_w;
        p.b_fo = p.b_fu = b;
        p.t_fo = p.t_fu = t_f;
        p.a_o = p.a_u = 4;
        return Calc_Profil_Values(&p, nullptr, 0, "") == 0;
    }
    Weld_Component w{};
};

// U 0.5 and U_c/t 1.2 of every combination.
int Over_Ct(Profil*, double, const double[6], double* U, double* ct, FILE*, int) {
    *U = 0.5;
    *ct = 1.2;
    return 0;
}

} // namespace

// N = 5 N passes the run's 0.001 filter but lies below the checks' 10 N: no
// forces for the section check, U stays 0 and nothing is refused.
TEST_F(SectionChecks, ForcesBelowTheClearingThresholds) {
    for (int method : {0, 1}) {
        w.section_method = method;
        const struct { double N, My, Vz; } cases[] = {{5, 0, 0}, {0, 99, 0}, {0, 0, 9.9}};
        for (const auto& c : cases) {
            Weld_Lk_Result row{};
            row.N = c.N;
            row.My = c.My;
            row.Vz = c.Vz;
            Zoz_Capture doc;
            EXPECT_EQ(Design_Lk_Section_Check(&w, &row, doc.file(), 2), 0) << method;
            EXPECT_EQ(row.U_section, 0);
            EXPECT_EQ(row.U_ct, 0);
            EXPECT_EQ(doc.text().find("nicht geführt"), std::string::npos) << doc.text();
        }
    }
}

// A welded I with h_p / t_w = 650 / 10 = 65 in S235 needs a shear-buckling
// verification under V_z (72 eps / eta = 60 with eta 1.2): the stresses of
// either method are no proof.
TEST_F(SectionChecks, WebThatNeedsShearBucklingIsNotComputable) {
    ASSERT_TRUE(Welded_I(690, 10, 300, 20));
    for (int method : {0, 1}) {
        w.section_method = method;
        Weld_Lk_Result row{};
        row.Vz = 200e3;
        Zoz_Capture doc;
        EXPECT_EQ(Design_Lk_Section_Check(&w, &row, doc.file(), 1), 1) << method;
        EXPECT_EQ(row.U_section, -1) << method;
        EXPECT_NE(doc.text().find("genauer Nachweis erforderlich"), std::string::npos)
            << doc.text();
    }
    // Without shear the web needs no such verification.
    w.section_method = 0;
    Weld_Lk_Result row{};
    row.My = 100e6;
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, nullptr, 0), 0);
    EXPECT_GT(row.U_section, 0);
}

// A grade whose f_y lies 1.5 N/mm² off the grade table: the member check
// refuses it and the run says why.
TEST_F(SectionChecks, GradeOffTheTableIsNamed) {
    ASSERT_TRUE(Welded_I(300, 8, 150, 12));
    Profil& p = w.profil;
    p.grade.f_y = 236.5;
    w.section_method = 0;
    Weld_Lk_Result row{};
    row.My = 50e6;
    Zoz_Capture doc;
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, doc.file(), 1), 1);
    EXPECT_EQ(row.U_section, -1);
    EXPECT_NE(doc.text().find("Für diese Stahlgüte kann der Nachweis nicht geführt werden"),
              std::string::npos);
}

// Only max U counted: a c/t utilisation above 1 must fail the final result,
// whatever the tolerance.
TEST_F(SectionChecks, CtAboveOneIsNoProof) {
    Section_Check_Services s;
    s.check_section_plastic = Over_Ct;
    Set_Section_Check_Services(&s);
    w.section_method = 1;
    // One combination the welds take easily.
    Alloc_Load_Cases(&w, 1);
    snprintf(w.load_cases[0].name, sizeof w.load_cases[0].name, " ");
    w.load_cases[0].N = 100e3;
    w.print_control.result_level = 1;
    w.print_control.tolerance_percent = 30;
    Zoz_Capture cap;
    Weld_Design_Run(&w, cap.file());
    const std::string doc = cap.text();
    const size_t      end = doc.find("Endergebnis");
    ASSERT_NE(end, std::string::npos);
    EXPECT_NE(doc.find(Text_Capacity_Not_Ensured(), end), std::string::npos);
    EXPECT_EQ(doc.find(Text_Proof_OK(), end), std::string::npos);
    EXPECT_NEAR(w.max_ct_util, 1.2, 1e-12);
}
