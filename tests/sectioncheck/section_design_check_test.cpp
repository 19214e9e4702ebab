// The option evaluation of the section design check, the buckling curves of
// EN 1993-1-1 Table 6.2 with the reduction factor of 6.3.1.2, the settings
// the driver reads, and the driver's failures and printout stream.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "profiles/section_method_record.h"
#include "sectioncheck/design_check_settings.h"
#include "sectioncheck/section_design_check.h"
#include "thinwall/computing_section.h"

namespace {

// An option value as the general check writes it: v in both halves.
float Both(int v) {
    return static_cast<float>(v * 65537.0 + 0.1);
}

Section_Key_Data Form(int M, int C, int E, int P, int method_word = 0) {
    Section_Key_Data f{};
    f.options[0] = Both(M);
    f.options[1] = Both(C);
    f.options[2] = Both(E);
    f.options[3] = Both(P);
    f.method_word = method_word;
    return f;
}

const int kSteel[2] = {kCheck_Material_Steel, 0};
const int kDin[2] = {0, 0};

} // namespace

TEST(SectionMethodWord, OptionCases) {
    struct Case {
        const char* what;
        const int*  check_word;
        int         kind, interaction_type, spatial;
        int         M, C, E, P, method_word;
        int         word;
    };
    const Case cases[] = {
        {"M = 2: no method bit", kSteel, 1, 0, 1, 2, 0, 0, 0, 0, 0},
        {"steel, interaction type 0, M = 1", kSteel, 1, 0, 0, 1, 0, 0, 0, 0, 0x10},
        {"interaction type 1 in the plane", kSteel, 1, 1, 0, 1, 0, 0, 0, 0, 0x1},
        {"interaction in a spatial problem", kSteel, 1, 1, 1, 1, 0, 0, 0, 0, 0x10},
        {"general check, method 0", kSteel, 1, 0, 1, 2, 0, 4, 0x1000, 0, 0x10},
        {"general check, method 3, prepared", kSteel, 1, 0, 1, 5, 0, 4, 0x1000, 0x1000000,
         0x1200000},
        {"general check, method 3, not prepared", kSteel, 1, 0, 1, 5, 0, 4, 0x1000, 0, 0x10},
        {"I-section method on case 3", kSteel, 1, 0, 1, 3, 0, 4, 0, 0x1000003, 0x100000},
        {"I-section method on case 5", kSteel, 1, 0, 1, 3, 0, 4, 0, 0x1000005, 0x10},
        {"DIN route default set", kDin, 1, 0, 1, 5, 0, 0, 0, 0, 0x37c},
        {"all elastic checks", kSteel, 1, 0, 1, 2, 0, 7, 0, 0, 0x1c},
        {"El. 747 brings the elastic set", kSteel, 1, 0, 1, 2, 0, 4, 0x1, 0, 0x33c},
        {"c/t of an I", kSteel, 1, 0, 1, 2, 1, 4, 0, 0, 0x1010},
        {"flat bar never classified", kSteel, 11, 0, 1, 2, 1, 4, 0, 0, 0x10},
        {"round bar never classified", kSteel, 12, 0, 1, 2, 1, 4, 0, 0, 0x10},
        {"buckling bits of steel", kSteel, 1, 0, 0, 2, 0, 4, 0x700, 0, 0x70010},
        {"no buckling for the DIN route", kDin, 1, 0, 0, 2, 0, 4, 0x700, 0, 0x10},
        {"given values: sigma only", kSteel, -1, 0, 0, 2, 0, 4, 0x700, 0, 0x4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Computing_Section_Key key{};
        key.kind = c.kind;
        const Section_Key_Data form = Form(c.M, c.C, c.E, c.P, c.method_word);
        EXPECT_EQ(Section_Method_Word(c.check_word, &key, &form, c.interaction_type, c.spatial),
                  c.word);
    }
}

TEST(SectionMethodWord, FireNeedsTheCheckWordAndTheOption) {
    Computing_Section_Key key{};
    key.kind = 1;
    const Section_Key_Data form = Form(2, 0, 4, 0x2000);
    const int              fire[2] = {kCheck_Material_Steel, kCheck_Fire_Allowed};
    EXPECT_EQ(Section_Method_Word(fire, &key, &form, 0, 1), 0x410);
    EXPECT_EQ(Section_Method_Word(kSteel, &key, &form, 0, 1), 0x10);
}

// EN 1993-1-1 Table 6.2: rolled I, and welded sections by the key kind.
TEST(BucklingCurve, TableCases) {
    constexpr int kS235 = 5 | kGrade_Word_Eurocode, kS460 = 12 | kGrade_Word_Eurocode;
    struct Case {
        const char* what;
        int         axis, grade, kind;
        double      h_b, t;
        int         named, curve;
    };
    const Case cases[] = {
        {"rolled I h/b 1.5, y-y", 0, kS235, 1, 1.5, 40, 1, 1},
        {"rolled I h/b 1.5, z-z", 1, kS235, 1, 1.5, 40, 1, 2},
        {"rolled I h/b 1.5, S460 y-y", 0, kS460, 1, 1.5, 40, 1, 0},
        {"rolled I h/b 1.5, S460 z-z", 1, kS460, 1, 1.5, 40, 1, 0},
        {"rolled I h/b 1.5, t 80, y-y", 0, kS235, 1, 1.5, 80, 1, 2},
        {"rolled I h/b 1.5, t 120: none", 0, kS235, 1, 1.5, 120, 1, -1},
        {"rolled I h/b 1.2, t 100, y-y", 0, kS235, 1, 1.2, 100, 1, 2},
        {"rolled I h/b 1.2, t 100, z-z", 1, kS235, 1, 1.2, 100, 1, 3},
        {"rolled I h/b 1.2, t 101", 0, kS235, 1, 1.2, 101, 1, 4},
        {"rolled I h/b 1.2, t 101, S460", 0, kS460, 1, 1.2, 101, 1, 3},
        {"rolled angle", 0, kS235, 5, 1, 10, 1, 2},
        {"rolled hollow", 0, kS235, 4, 1, 10, 1, 3},
        {"welded I, y-y", 0, kS235, 1, 2, 40, 0, 2},
        {"welded I, z-z", 1, kS235, 1, 2, 40, 0, 3},
        {"welded I, thick, z-z", 1, kS235, 1, 2, 41, 0, 4},
        {"welded tube kind 6: none", 0, kS235, 6, 1, 10, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Buckling_Curve(c.axis, c.grade, c.kind, c.h_b, c.t, c.named), c.curve);
    }
}

// lambda = 1.0 on curve b: Phi = 0.5 (1 + 0.34 0.8 + 1) = 1.136,
// chi = 1 / (1.136 + sqrt(1.136² - 1)) = 0.597.
TEST(BucklingCurve, ReductionFactor) {
    double phi = 0;
    EXPECT_NEAR(Buckling_Reduction(1.0, 2, &phi), 0.5970, 5e-4);
    EXPECT_NEAR(phi, 1.136, 1e-12);
    // Stocky members keep chi = 1; curve "none" takes alpha 0.76.
    EXPECT_DOUBLE_EQ(Buckling_Reduction(0.1, 2, nullptr), 1.0);
    EXPECT_DOUBLE_EQ(Buckling_Imperfection(-1), 0.76);
    EXPECT_DOUBLE_EQ(Buckling_Imperfection(0), 0.13);
}

TEST(DesignCheckSettings, StartValuesAndSetters) {
    Reset_Design_Check_Settings();
    EXPECT_DOUBLE_EQ(Get_Elastic_Constant_C(), 1.2);
    EXPECT_DOUBLE_EQ(Set_Elastic_Constant_C(1.5), 1.2);
    EXPECT_DOUBLE_EQ(Set_Elastic_Constant_C(0), 1.5);
    EXPECT_DOUBLE_EQ(Get_Elastic_Constant_C(), 1.2);
    EXPECT_EQ(Get_Symbol_Switch(), 0);
    EXPECT_EQ(Set_Symbol_Switch(1), 0);
    EXPECT_EQ(Get_Symbol_Switch(), 1);
    EXPECT_EQ(Get_Section_Computation_Model(), kSection_Model_Automatic);
    EXPECT_EQ(Set_Section_Computation_Model(2), kSection_Model_Automatic);
    EXPECT_EQ(Get_Section_Computation_Model(), 2);
    Reset_Design_Check_Settings();
    EXPECT_EQ(Get_Symbol_Switch(), 0);
}

TEST(SectionDesignCheck, BadInputIsNotVerifiable) {
    Computing_Section_Key key{};
    key.kind = 1;
    Section_Key_Data       form = Form(2, 0, 4, 0x1000);
    Section_Design_Outputs out;
    Section_Check_Result   r;
    // No positive partial factor and no finite force: nothing to divide by.
    EXPECT_EQ(Run_Section_Design_Check(kSteel, -10, 0, 0, 0, 1, 0, 0, 0, &key, &form, 0, 0.0, &out,
                                       0, 1, &r),
              kSR_Setup_Failed);
    EXPECT_EQ(Run_Section_Design_Check(kSteel, NAN, 0, 0, 0, 1, 0, 0, 0, &key, &form, 0, 1.0, &out,
                                       0, 1, &r),
              kSR_Setup_Failed);
    EXPECT_EQ(r.result_word, kSR_Setup_Failed);
    EXPECT_EQ(out.U, 0.0);
}

TEST(SectionDesignCheck, SectionByValues) {
    // A = 0.01 m², W_o = W_u = 0.001 m³, N = -100 kN, M = 10 kNm:
    // sigma = -100 / 0.01 -+ 10 / 0.001 kN/m² = -20 and 0 MN/m².
    Computing_Section_Key key{};
    key.kind = -1;
    key.grade = 5;
    Section_Key_Data form = Form(2, 0, 4, 0);
    form.dims[0] = 0.01f, form.dims[2] = 0.001f, form.dims[3] = 0.001f;
    Section_Design_Outputs out;
    const int word = Run_Section_Design_Check(kSteel, -100, 0, 0, 0, 10, 0, 0, 0, &key, &form, 0,
                                              1.0, &out, 0, 0, nullptr);
    EXPECT_EQ(word, 0x2900);
    EXPECT_NEAR(out.sigma_1, -20.0, 1e-4);
    EXPECT_NEAR(out.sigma_2, 0.0, 1e-4);
    EXPECT_NEAR(out.U, 20.0 / 235.0, 1e-6);
}

TEST(SectionDesignCheck, StreamOnlyWhenSet) {
    Reset_Section_Design_Check_State();
    EXPECT_EQ(Section_Check_Stream(), nullptr);
    Print_Section_Check(nullptr, "%s", "nothing");
    char  buffer[256] = {};
    FILE* s = fmemopen(buffer, sizeof buffer, "w");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Set_Section_Check_Stream(s), nullptr);
    Computing_Section_Key key{};
    key.kind = -1;
    key.grade = 5;
    Section_Key_Data form = Form(2, 0, 4, 0);
    form.dims[0] = 0.01f;
    Section_Design_Outputs out;
    Run_Section_Design_Check(kSteel, -100, 0, 0, 0, 0, 0, 0, 0, &key, &form, 0, 1.0, &out, 0, 0,
                             nullptr);
    EXPECT_EQ(Set_Section_Check_Stream(nullptr), s);
    std::fclose(s);
    EXPECT_EQ(std::string(buffer),
              "   Schnittgrößen:  N = -100.00 kN,  V = 0.00 kN,  M = 0.00 kNm\n"
              "   Spannungen (elast.):  ╠╬\\o╬r = -10.00 MN/m╬/2╬r,  ╠╬\\u╬r = -10.00 "
              "MN/m╬/2╬r,  ╠/╠╬\\R,d╬r = 10.0/235.0 = 0.043\n");
}
