// The material values of a grade word and the module settings around them: S235 (id 5) has E = 210000, G = 81000 N/mm², f_y 235 up to
// 40 mm and 215 above (EN 10025-2 as the grade table holds it).

#include "sectioncheck/check_materials.h"
#include "sectioncheck/design_check_settings.h"
#include "sectioncheck/section_design_check.h"

#include "material/alu_grades.h"
#include "profiles/section_descriptor.h"
#include "profiles/section_method_record.h"
#include "profiles/section_setup.h"
#include "thinwall/section_store.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int g_analyses = 0;

int Build_Model(double* y_min, double* z_min, double* y_max, double* z_max) {
    *y_min = *z_min = 0;
    *y_max = *z_max = 1;
    return 1;
}
int Analyse() {
    ++g_analyses;
    return 0;
}
int Nothing() {
    return 0;
}

struct Check_Settings_Test : ::testing::Test {
    std::unique_ptr<Section_Setup_Record> rec = std::make_unique<Section_Setup_Record>();
    std::unique_ptr<Section_Stress_Data>  sd = std::make_unique<Section_Stress_Data>();
    void                                  SetUp() override {
        Reset_Design_Check_Settings();
        Reset_Section_Design_Check_State();
        Reset_Section_Setup_State();
        DWQB_Reset_Model();
        Set_Section_Setup_Target(rec.get());
        Set_Section_Stress_Target(sd.get());
        Section_Setup_Services s;
        s.build_model = Build_Model;
        s.analyse = Analyse;
        s.build_check_points = Nothing;
        s.build_plate_list = Nothing;
        Set_Section_Setup_Services(&s);
        g_analyses = 0;
    }
    void TearDown() override {
        Set_Section_Setup_Services(nullptr);
        Reset_Section_Setup_State();
        Set_Section_Stress_Target(nullptr);
        DWQB_Reset_Model();
        Reset_Design_Check_Settings();
        Reset_Section_Design_Check_State();
    }
    // A welded I 300 x 150 x 7.1 x 10.7 set up once more.
    static int Setup_Again() {
        Section_Descriptor d;
        Init_Section_Descriptor(&d);
        Section_Generic_Dims g = Default_Generic_Dims();
        g.g[0] = 30, g.g[1] = 15, g.g[2] = 0.71, g.g[3] = 1.07;
        Set_Section_Descriptor_Shape(&d, 5, 100, 0, 0, &g, &g);
        Computing_Section_Key key;
        Descriptor_To_Section_Key(&d, 0.0, &key);
        return Setup_Computing_Section_Plain(&key, nullptr, nullptr, 2, nullptr, nullptr);
    }
};

} // namespace

TEST_F(Check_Settings_Test, ComputationModelInvalidatesOnlyOnAChange) {
    EXPECT_EQ(Get_Section_Computation_Model(), 4096);
    ASSERT_LE(Setup_Again(), 0);
    ASSERT_LE(Setup_Again(), 0);
    ASSERT_EQ(g_analyses, 1); // the cached section answers the second set-up

    EXPECT_EQ(Set_Section_Computation_Model(2), 4096);
    EXPECT_EQ(Get_Section_Computation_Model(), 2);
    ASSERT_LE(Setup_Again(), 0);
    EXPECT_EQ(g_analyses, 2);

    EXPECT_EQ(Set_Section_Computation_Model(2), 2);
    ASSERT_LE(Setup_Again(), 0);
    EXPECT_EQ(g_analyses, 2);
}

TEST_F(Check_Settings_Test, ExtraRecordSwitchIsZeroOrOne) {
    EXPECT_EQ(Get_Extra_Record_Flag(), 0);
    EXPECT_EQ(Set_Extra_Record_Flag(7), 0);
    EXPECT_EQ(Get_Extra_Record_Flag(), 1);
    EXPECT_EQ(Set_Extra_Record_Flag(0), 1);
    EXPECT_EQ(Get_Extra_Record_Flag(), 0);
}

TEST(CheckMaterials, ValuesOfTheMaterialKind) {
    const int16_t steel = kMethod_Material_Steel, aluminium = kMethod_Material_Aluminium;
    const int32_t s235 = Method_Word_For_Form(&steel, 5);
    struct Case {
        const char*    what;
        const int16_t* kind;
        int32_t        word;
        double         t, f_y;
    };
    const Case cases[] = {
        {"no kind", nullptr, s235, 50.0, 235.0},
        {"S235 at 10 mm", &steel, s235, 10.0, 235.0},
        {"S235 at 40 mm", &steel, s235, 40.0, 235.0},
        {"S235 at 50 mm", &steel, s235, 50.0, 215.0},
        {"aluminium grade 3", &aluminium, 3, 50.0, Alu_Grade_F0(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(Check_Yield_Strength(c.kind, c.word, c.t), c.f_y);
    }

    double G = 0;
    EXPECT_DOUBLE_EQ(Check_Elastic_Moduli(nullptr, s235, &G), 210000.0);
    EXPECT_DOUBLE_EQ(G, 81000.0);
    EXPECT_DOUBLE_EQ(Check_Elastic_Moduli(nullptr, s235, nullptr), 210000.0);
    G = 0;
    EXPECT_DOUBLE_EQ(Check_Elastic_Moduli(&steel, s235, &G), 210000.0);
    EXPECT_DOUBLE_EQ(G, 81000.0);
    double G_alu = 0;
    EXPECT_DOUBLE_EQ(Check_Elastic_Moduli(&aluminium, 3, &G_alu), Alu_Grade_Moduli(3, nullptr));
    EXPECT_GT(G_alu, 0.0);

    EXPECT_STREQ(Check_Grade_Name(nullptr, s235), "?????");
    EXPECT_STREQ(Check_Grade_Name(&steel, 5), "S235 (St37)");
    EXPECT_STREQ(Check_Grade_Name(&steel, s235), "S235"); // the Eurocode table's name
    EXPECT_STREQ(Check_Grade_Name(&aluminium, 3), Alu_Grade_Designation(3));
}
