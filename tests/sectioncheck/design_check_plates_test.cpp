// The plate check of the design check library against the stresses of plate
// theory worked by hand (n / t, 6 m / t², 1.5 q / t), the check words of the
// member programs' check-data objects and the constant C.

#include <gtest/gtest.h>

#include <cmath>

#include "material/steel_grades.h"
#include "sectioncheck/design_check_plates.h"
#include "sectioncheck/design_check_settings.h"

TEST(DesignCheckPlates, MembraneAndBendingFaces) {
    // n_x 100 kN/m, m_x 1 kNm/m, t = 1 cm: n / t = 10, 6 m / t² = 60 MN/m².
    Plate_Forces f;
    f.n_x = 100;
    f.m_x = 1;
    Plate_Stress_Record r;
    EXPECT_EQ(Plate_Stress_State(f, &r, 1.0), 1);
    EXPECT_NEAR(r.face_1[0], -50, 1e-12);
    EXPECT_NEAR(r.face_2[0], 70, 1e-12);
    EXPECT_NEAR(r.sigma_1, 70, 1e-12);
    EXPECT_EQ(r.pos_1, 1.0);
    EXPECT_NEAR(r.sigma_2, -50, 1e-12);
    EXPECT_EQ(r.pos_2, -1.0);
    EXPECT_NEAR(r.sigma_v, 70, 1e-12);
}

TEST(DesignCheckPlates, TransverseShearAlone) {
    // q_x 100 kN/m on 1 cm: 1.5 q / t = 15 MN/m² at mid-depth.
    Plate_Forces f;
    f.q_x = 100;
    Plate_Stress_Record r;
    Plate_Stress_State(f, &r, 1.0);
    EXPECT_NEAR(r.tau_max, 15, 1e-12);
    EXPECT_EQ(r.pos_tau, 0.0);
    EXPECT_NEAR(r.sigma_v, std::sqrt(3.0) * 15, 1e-9);
    EXPECT_NEAR(r.pos_v, 0.0, 1e-12);
}

TEST(DesignCheckPlates, MembraneAloneReportsTheSecondFace) {
    Plate_Forces f;
    f.n_x = -200;
    f.n_y = -200;
    Plate_Stress_Record r;
    Plate_Stress_State(f, &r, 2.0);
    EXPECT_EQ(r.principal_1[2], 0); // sigma_x = sigma_y, no shear: radius 0
    EXPECT_EQ(r.principal_1[3], 0);
    EXPECT_NEAR(r.sigma_2, -10, 1e-12);
    EXPECT_EQ(r.pos_2, 1.0);
    EXPECT_EQ(r.pos_v, 1.0);
}

TEST(DesignCheckPlates, CheckPlate) {
    Design_Plate plate;
    plate.t = 1.0;
    plate.flags = 0x4 | 0x8 | 0x10;
    plate.grade = 0x10000 | 5; // S235 of the Eurocode table
    plate.gamma = 1.0;
    Plate_Forces f;
    f.n_x = -1175; // -117.5 MN/m²: half of 235
    Plate_Stress_Record r;
    Plate_Utilisation   u;
    ASSERT_EQ(std::string(Steel_Grade_Name(plate.grade)), "S235");
    EXPECT_EQ(Check_Plate(&plate, &f, &r, &u), 1);
    EXPECT_NEAR(u.compression, 0.5, 1e-9);
    EXPECT_EQ(u.tension, 0);
    EXPECT_NEAR(u.governing, 0.5, 1e-9);
    EXPECT_NEAR(u.normal, 0.5, 1e-9);
    // Without a thickness nothing is checked: not computable, not a pass.
    plate.t = 0;
    EXPECT_EQ(Check_Plate(&plate, &f, &r, &u), 0);
    EXPECT_EQ(Check_Plate(nullptr, &f, &r, &u), 0);
    // The compression check needs a compressive stress.
    EXPECT_EQ(Plate_Utilisations(0x104, nullptr, &r, &u), 0);
}

TEST(DesignCheckPlates, CheckWordsOfObjects) {
    const int on[3] = {1, 1, 1};
    const struct Case {
        int        kind, count;
        const int* sub;
        int        word, fire;
    } cases[] = {
        {211, 0, nullptr, 1, 0},       {211, 1, on, 0x10001, 0},
        {211, 2, on, 0x30001, 0}, // a count of 2 never adds 0x40000
        {211, 3, on, 0x70001, 0},      {214, 0, nullptr, 0x10001, 0x10000},
        {262, 0, nullptr, 0x10002, 0}, {263, 0, nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        Check_Data_Object o;
        o.kind = c.kind;
        o.count = c.count;
        o.sub = c.sub;
        const Check_Words w = Check_Words_Of_Object(&o);
        EXPECT_EQ(w.word, c.word) << c.kind << " " << c.count;
        EXPECT_EQ(w.fire, c.fire) << c.kind;
        EXPECT_EQ(Check_Word_Of_Object(&o), c.word);
    }
    EXPECT_EQ(Check_Word_Of_Object(nullptr), 0);
    EXPECT_EQ(Grade_Word_Of_Kind(1, 5), 0x10005);
    EXPECT_EQ(Grade_Word_Of_Kind(0, 5), 5);
}

// A member program's check record: its check-data object laid out as
// kind, reals (the factor record) and integers (the switches with their count).
TEST(DesignCheckPlates, CheckWordsOfElements) {
    const struct Case {
        int kind, n_extra;
        int switches[3];
        int word, fire;
    } cases[] = {
        {211, 0, {0, 0, 0}, 1, 0},
        {211, 3, {1, 1, 1}, 0x70001, 0},
        {211, 2, {1, 1, 1}, 0x30001, 0},
        {261, 1, {1, 0, 0}, 0x10002, 0},
        {214, 0, {0, 0, 0}, 0x10001, 0x10000},
        {263, 3, {1, 1, 1}, 0, 0},
    };
    for (const Case& c : cases) {
        Check_Data* d = New_Check_Data(c.kind, 3, c.n_extra, nullptr);
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < c.n_extra; ++i) d->integers[i] = c.switches[i];
        const Check_Data_Slot element{d};
        EXPECT_EQ(Check_Word_Of_Element(&element), c.word) << c.kind << " " << c.n_extra;
        const Check_Words w = Check_Words_Of_Element(&element);
        EXPECT_EQ(w.word, c.word);
        EXPECT_EQ(w.fire, c.fire);
        Free_Check_Data(d);
    }
    const Check_Data_Slot empty{};
    EXPECT_EQ(Check_Word_Of_Element(&empty), 0);
    EXPECT_EQ(Check_Word_Of_Element(nullptr), 0);
    EXPECT_EQ(Check_Words_Of_Element(nullptr).fire, 0);
}

TEST(DesignCheckPlates, ElasticConstantC) {
    Reset_Design_Check_Settings();
    EXPECT_EQ(Set_Elastic_Constant_C(1.5), 1.2);
    EXPECT_EQ(Set_Elastic_Constant_C(0), 1.5);
    EXPECT_EQ(Get_Elastic_Constant_C(), 1.2);
    Reset_Design_Check_Settings();
}
