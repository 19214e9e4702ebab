// Steel grade catalogue: lookups by id, fallback grades, user grades.

#include "material/steel_grades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

class SteelGrades : public ::testing::Test {
protected:
    void TearDown() override { Reset_Steel_Grades(); }
};

Steel_Grade User_Grade(int number, const char* name, double f_y1) {
    Steel_Grade g{};
    g.id = number;
    g.name = name;
    g.E = 200000.0;
    g.G = 77000.0;
    g.nu = 0.3;
    g.f_y1 = f_y1;
    g.f_y2 = f_y1 - 20.0;
    g.t1 = 16.0;
    g.t_max = 100.0;
    g.f_u = 500.0;
    return g;
}

} // namespace

TEST_F(SteelGrades, EurocodeAndDinFamiliesByThickness) {
    struct Case {
        Steel_Grade_Id id;
        const char*    name;
        double         t, f_y;
    };
    const Case cases[] = {
        {0x10005, "S235", 40.0, 235.0},   {0x10005, "S235", 40.5, 215.0},
        {5, "S235 (St37)", 40.0, 240.0},  {5, "S235 (St37)", 40.5, 215.0},
        {6, "S275 (St44)", 10.0, 275.0},  {7, "S355 (St52)", 41.0, 335.0},
        {12, "S460 N/NL", 40.0, 460.0},   {13, "S460 M/ML", 80.0, 430.0},
        {0x10007, "S355", 12.0, 355.0},   {0x10034, "S700", 50.0, 630.0},
        {0x10016, "FK 3.6", 80.0, 180.0}, {0x1001d, "S235 (1052)", 10.0, 240.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(Steel_Grade_Name(c.id), c.name);
        EXPECT_DOUBLE_EQ(Steel_Yield_Strength(c.id, c.t), c.f_y);
    }
}

// The rows 5 to 13 of the DIN table with their tensile strength and weld factor.
TEST_F(SteelGrades, DinRowsFiveToThirteen) {
    struct Case {
        int         row;
        const char* name;
        double      f_y1, f_y2, f_u, alpha_w;
    };
    const Case cases[] = {
        {5, "S235 (St37)", 240, 215, 360, 0.95}, {6, "S275 (St44)", 275, 255, 410, 0.95},
        {7, "S355 (St52)", 360, 335, 490, 0.8},  {8, "S275 N/NL", 275, 255, 370, 0.95},
        {9, "S275 M/ML", 275, 255, 370, 0.95},   {10, "S355 N/NL", 360, 335, 470, 0.8},
        {11, "S355 M/ML", 360, 335, 450, 0.8},   {12, "S460 N/NL", 460, 430, 550, 0.6},
        {13, "S460 M/ML", 460, 430, 530, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Steel_Grade* g = Find_Steel_Grade(c.row);
        EXPECT_EQ(g->id, c.row);
        EXPECT_STREQ(g->name, c.name);
        EXPECT_DOUBLE_EQ(g->f_y1, c.f_y1);
        EXPECT_DOUBLE_EQ(g->f_y2, c.f_y2);
        EXPECT_DOUBLE_EQ(g->f_u, c.f_u);
        EXPECT_DOUBLE_EQ(g->alpha_w, c.alpha_w);
        EXPECT_DOUBLE_EQ(g->E, 210000.0);
        EXPECT_DOUBLE_EQ(g->G, 81000.0);
    }
}

TEST_F(SteelGrades, UnknownRowsGiveTheFamilyFallback) {
    const Steel_Grade* g = Find_Steel_Grade(0x10035);
    EXPECT_STREQ(g->name, "?????");
    EXPECT_EQ(g->id, 53);
    EXPECT_DOUBLE_EQ(g->t_max, 100.0); // variant B: the option word starts at 0
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x10035, 40.0), 235.0);
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(53, 40.0), 240.0);
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(53, 41.0), 215.0);
    EXPECT_STREQ(Steel_Grade_Name(0x7fff), "?????");
    // Other high halves than 1 are family 0.
    EXPECT_STREQ(Steel_Grade_Name(0x20005), "S235 (St37)");
    EXPECT_STREQ(Steel_Grade_Name(static_cast<Steel_Grade_Id>(0xffff0005u)), "S235 (St37)");

    double out[4] = {1, 1, 1, 1};
    EXPECT_EQ(Steel_Design_Strengths(0x10035, 10.0, 1.0, out), 0);
    for (double v : out) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Steel_Design_Strengths(0x18001, 10.0, 1.0, out), 1); // unknown user grade
    EXPECT_EQ(Steel_Design_Strengths(5, 10.0, 1.0, nullptr), 0);
}

TEST_F(SteelGrades, OptionBitChoosesTheVariantAFallback) {
    EXPECT_EQ(Set_Steel_Grade_Option(1), 0);
    EXPECT_EQ(Get_Steel_Grade_Option(), 1);
    EXPECT_DOUBLE_EQ(Find_Steel_Grade(0x10035)->t_max, 80.0);
    EXPECT_DOUBLE_EQ(Default_Steel_Grade(1)->t_max, 80.0);
    EXPECT_DOUBLE_EQ(Default_Steel_Grade(0)->f_y1, 240.0);
    // Rows are the same in both variants.
    EXPECT_STREQ(Steel_Grade_Name(0x10005), "S235");
    EXPECT_EQ(Set_Steel_Grade_Option(0), 1);
    EXPECT_DOUBLE_EQ(Default_Steel_Grade(1)->t_max, 100.0);
}

TEST_F(SteelGrades, DesignStrengths) {
    double out[4];
    ASSERT_EQ(Steel_Design_Strengths(0x10007, 20.0, 1.1, out), 1);
    EXPECT_NEAR(out[0], 355.0 / 1.1, 1e-9);
    EXPECT_NEAR(out[1], 355.0 / 1.1, 1e-9);
    EXPECT_NEAR(out[2], 355.0 / (1.1 * std::sqrt(3.0)), 1e-9); // 186.33
    EXPECT_NEAR(out[3], 355.0 / 1.1, 1e-9);
    ASSERT_EQ(Steel_Design_Strengths(0x10007, 20.0, 0.0, out), 1);
    for (double v : out) EXPECT_EQ(v, 0.0);
}

TEST_F(SteelGrades, ModuliOfAnyGrade) {
    double g = 0;
    EXPECT_DOUBLE_EQ(Steel_Grade_Moduli(0x10005, &g), 210000.0);
    EXPECT_DOUBLE_EQ(g, 81000.0);
    EXPECT_DOUBLE_EQ(Steel_Grade_Moduli(0x10035, nullptr), 210000.0);
}

TEST_F(SteelGrades, UserGradeTwiceKeepsOneSlot) {
    char              first[] = "eigene Sorte";
    const Steel_Grade a = User_Grade(100, first, 300.0);
    EXPECT_EQ(Put_User_Steel_Grade(&a), 100 | 0x8000);
    first[0] = 'X'; // the catalogue holds its own copy
    const Steel_Grade b = User_Grade(100 | 0x10000, "frei", 320.0);
    EXPECT_EQ(Put_User_Steel_Grade(&b), 100 | 0x8000);
    EXPECT_EQ(User_Steel_Grade_Count(), 1);
    EXPECT_STREQ(Steel_Grade_Name(0x8064), "frei");
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x18064, 16.0), 320.0);
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x18064, 16.5), 300.0);
    EXPECT_EQ(Put_User_Steel_Grade(nullptr), 0);
}

TEST_F(SteelGrades, PuttingAStoredGradeAgainKeepsItsName) {
    const Steel_Grade a = User_Grade(7, "S 999", 400.0);
    Put_User_Steel_Grade(&a);
    EXPECT_EQ(Put_User_Steel_Grade(User_Steel_Grade_At(0)), 0x8007);
    EXPECT_STREQ(User_Steel_Grade_At(0)->name, "S 999");
}

TEST_F(SteelGrades, UserGradeWithoutNameAndGrowth) {
    for (int i = 0; i < 25; ++i) {
        const Steel_Grade g = User_Grade(i, nullptr, 200.0 + i);
        ASSERT_EQ(Put_User_Steel_Grade(&g), i | 0x8000);
    }
    EXPECT_EQ(User_Steel_Grade_Count(), 25);
    EXPECT_STREQ(Steel_Grade_Name(0x8018), "?????");
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x8018, 1.0), 224.0);
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x8003, 1.0), 203.0);
}

TEST_F(SteelGrades, MissingUserGradeGivesTheFallbackOfItsFamily) {
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x8001, 10.0), 240.0);  // family 0
    EXPECT_DOUBLE_EQ(Steel_Yield_Strength(0x18001, 10.0), 235.0); // family 1
    EXPECT_DOUBLE_EQ(User_Steel_Grade_At(0)->t_max, 100.0);
    EXPECT_STREQ(User_Steel_Grade_At(-1)->name, "?????");
}

TEST_F(SteelGrades, DeleteAndClear) {
    const Steel_Grade a = User_Grade(1, "eins", 300.0);
    const Steel_Grade b = User_Grade(2, "zwei", 310.0);
    const Steel_Grade c = User_Grade(3, "drei", 320.0);
    Put_User_Steel_Grade(&a);
    Put_User_Steel_Grade(&b);
    Put_User_Steel_Grade(&c);
    EXPECT_EQ(Delete_User_Steel_Grade(0x8009), 0);
    EXPECT_EQ(User_Steel_Grade_Count(), 3);
    EXPECT_EQ(Delete_User_Steel_Grade(0x8002), 1);
    EXPECT_EQ(User_Steel_Grade_Count(), 2);
    EXPECT_STREQ(User_Steel_Grade_At(1)->name, "drei");
    EXPECT_STREQ(Steel_Grade_Name(0x8002), "?????");
    Clear_User_Steel_Grades();
    EXPECT_EQ(User_Steel_Grade_Count(), 0);
    EXPECT_STREQ(Steel_Grade_Name(0x8001), "?????");
    Put_User_Steel_Grade(&b);
    EXPECT_STREQ(Steel_Grade_Name(0x8002), "zwei");
}

TEST_F(SteelGrades, IdAtPosition) {
    const Steel_Grade_Id ids[] = {0x10007, 12, 0x8001};
    EXPECT_EQ(Steel_Grade_Id_At(1, ids, 3), 12);
    EXPECT_EQ(Steel_Grade_Id_At(-1, ids, 3), 5);
    EXPECT_EQ(Steel_Grade_Id_At(3, ids, 3), 5);
    EXPECT_EQ(Steel_Grade_Id_At(0, nullptr, 3), 5);
}
