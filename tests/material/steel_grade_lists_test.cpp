// Steel grade lists: EN list strengths by thickness and edition, sheet positions,
// the DIN list, the mappings to the default steel-grade table.

#include "material/steel_grade_lists.h"

#include <gtest/gtest.h>

#include <cstring>

#include "material/steel_grades.h"
#include "model/design_settings.h"

namespace {

class GradeLists : public ::testing::Test {
protected:
    void TearDown() override { Set_Check_Context(0); }
};

} // namespace

TEST_F(GradeLists, YieldStrengthByThickness) {
    EXPECT_DOUBLE_EQ(EN_Grade_F_y(2, 0.0, 40.0), 355.0);
    EXPECT_DOUBLE_EQ(EN_Grade_F_y(2, 0.0, 40.0009), 355.0); // below 40.001
    EXPECT_DOUBLE_EQ(EN_Grade_F_y(2, 0.0, 40.002), 335.0);
    EXPECT_DOUBLE_EQ(EN_Grade_F_u(2, 0.0, 40.002), 470.0);
    EXPECT_DOUBLE_EQ(EN_Grade_F_y(22, 7.0, 50.0), 0.0); // S275 MH/MLH: no value above 40 mm
    EXPECT_DOUBLE_EQ(EN_Grade_F_y(34, 0.0, 10.0), 690.0);
    EXPECT_DOUBLE_EQ(EN_Grade_F_u(47, 0.0, 90.0), 530.0);
}

TEST_F(GradeLists, IndexOutsideTheListGivesTheDefault) {
    EXPECT_DOUBLE_EQ(EN_Grade_F_y(48, 123.0, 10.0), 123.0);
    EXPECT_DOUBLE_EQ(EN_Grade_F_y(-1, 123.0, 10.0), 123.0);
    EXPECT_DOUBLE_EQ(EN_Grade_F_u(-1, 99.0, 10.0), 99.0);
    EXPECT_DOUBLE_EQ(EN_Grade_Beta_W(48, 0.5), 0.5);
}

TEST_F(GradeLists, TheEdition2025ColumnsForRowsZeroToFourteen) {
    Set_Check_Context(1);
    EXPECT_DOUBLE_EQ(EN_Grade_F_y(2, 0.0, 40.002), 325.0);
    EXPECT_DOUBLE_EQ(EN_Grade_F_u(1, 0.0, 10.0), 390.0);
    EXPECT_DOUBLE_EQ(EN_Grade_Beta_W(7, 0.0), 0.85);
    EXPECT_DOUBLE_EQ(EN_Grade_Beta_W(3, 0.0), 1.05);
    EXPECT_DOUBLE_EQ(EN_Grade_F_u(14, 0.0, 10.0), 540.0);
    // Row 15 onwards keeps the main table.
    EXPECT_DOUBLE_EQ(EN_Grade_F_u(17, 0.0, 10.0), 510.0);
    Set_Check_Context(0);
    EXPECT_DOUBLE_EQ(EN_Grade_F_y(2, 0.0, 40.002), 335.0);
    EXPECT_DOUBLE_EQ(EN_Grade_Beta_W(7, 0.0), 1.0);
}

TEST_F(GradeLists, NamesWithoutTrailingBlanks) {
    EXPECT_STREQ(EN_Grade_Name(0, 0), "S235");
    EXPECT_STREQ(EN_Grade_Name(0, 14), "S460 Q/QL/QL1");
    EXPECT_STREQ(EN_Grade_Name(0, 30), "1.4462");
    EXPECT_STREQ(EN_Grade_Name(1, 0), "");
    EXPECT_STREQ(EN_Grade_Name(0, 48), "");
    EXPECT_STREQ(EN_Grade_Name(0, -1), "");
    // Ten buffers in turn: the first of ten names still stands after the tenth call.
    const char* first = EN_Grade_Name(0, 2);
    for (int i = 0; i < 9; ++i) EN_Grade_Name(0, 5);
    EXPECT_STREQ(first, "S355");
}

TEST_F(GradeLists, SheetPositions) {
    struct Case {
        int index, position;
    };
    const Case cases[] = {{0, 0},   {25, 25}, {31, 27}, {34, 30}, {26, -1},
                          {30, -1}, {35, -1}, {47, -1}, {-1, -1}, {48, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Grade_List_Position(c.index), c.position);
    }
    // Back from the position; the separator 26 names no grade.
    EXPECT_EQ(EN_Grade_At_List_Position(25), 25);
    EXPECT_EQ(EN_Grade_At_List_Position(26), -1);
    EXPECT_EQ(EN_Grade_At_List_Position(27), 31);
    EXPECT_EQ(EN_Grade_At_List_Position(30), 34);
    EXPECT_EQ(EN_Grade_At_List_Position(31), -1);
    EXPECT_EQ(EN_Grade_At_List_Position(-1), -1);
}

TEST_F(GradeLists, DinList) {
    Init_DIN_Grade_List();
    const char* expected[kDINGradeCount] = {"S235 (St37)", "S275 (St44)", "S355 (St52)", "---",
                                            "S275 N/NL",   "S355 N/NL",   "S460 N/NL",   "---",
                                            "S275 M/ML",   "S355 M/ML",   "S460 M/ML"};
    for (int i = 0; i < kDINGradeCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(DIN_Grade_List[i], expected[i]);
        // Each position computes with the row whose name it shows.
        if (DIN_Grade_Row(i) >= 0) {
            EXPECT_STREQ(Steel_Grade_Name(DIN_Grade_Row(i)), expected[i]);
        }
    }
    EXPECT_EQ(DIN_Grade_Row(3), -1);
    EXPECT_EQ(DIN_Grade_Row(11), -1);
    EXPECT_EQ(DIN_Grade_Row(-1), -1);
}

TEST_F(GradeLists, MaterialTypeIndexAsTabled) {
    struct Group {
        std::initializer_list<int> indexes;
        int                        row;
    };
    const Group groups[] = {
        {{0, 12, 15, 44}, 5},
        {{1, 16, 18, 22, 35, 45}, 6},
        {{2, 13, 17, 19, 23, 36, 46}, 7},
        {{3}, 32},
        {{4}, 8},
        {{5}, 10},
        {{6, 20, 24, 37, 47}, 33},
        {{7, 14, 21, 25, 38}, 12},
        {{8}, 9},
        {{9}, 11},
        {{10}, 34},
        {{11}, 13},
        {{26, 27, 28, 29, 30, 31, 32, 33, 34, 39, 40, 41, 42, 43, 48, -1}, -1},
    };
    int seen = 0;
    for (const auto& g : groups) {
        for (int index : g.indexes) {
            SCOPED_TRACE(index);
            EXPECT_EQ(Material_Type_Index(index), g.row);
            ++seen;
        }
    }
    EXPECT_EQ(seen, 50); // all 48 rows and two outside
}

TEST_F(GradeLists, RowToMaterialIndexIsTheInverse) {
    for (int row : {5, 6, 7, 8, 9, 10, 11, 12, 13, 32, 33, 34}) {
        SCOPED_TRACE(row);
        const int index = Grade_Row_Material_Index(row);
        ASSERT_GE(index, 0);
        EXPECT_EQ(Material_Type_Index(index), row);
    }
    EXPECT_EQ(Grade_Row_Material_Index(9), 8);
    EXPECT_EQ(Grade_Row_Material_Index(12), 7);
    for (int row : {-1, 0, 4, 14, 31, 35, 53}) EXPECT_EQ(Grade_Row_Material_Index(row), -1);
}

TEST_F(GradeLists, HighStrengthFrom460) {
    EXPECT_EQ(Is_High_Strength_Steel(460.0), 1);
    EXPECT_EQ(Is_High_Strength_Steel(459.9995), 1);
    EXPECT_EQ(Is_High_Strength_Steel(459.999), 0);
    EXPECT_EQ(Is_High_Strength_Steel(355.0), 0);
}

TEST_F(GradeLists, Ratios) {
    EXPECT_NEAR(Shear_Stress_Ratio(100.0, 1.0), 57.73502691896258, 1e-12); // 100 / sqrt(3)
    EXPECT_DOUBLE_EQ(Stress_Ratio(3.0, 4.0), 0.75);
    EXPECT_DOUBLE_EQ(Select_120_150(9, 9, 1), 120.0);
    EXPECT_DOUBLE_EQ(Select_120_150(9, 9, 0), 150.0);
}

TEST_F(GradeLists, StrengthClasses) {
    EXPECT_EQ(Is_Grade_Class_235(44), 1);
    EXPECT_EQ(Is_Grade_Class_235(1), 0);
    EXPECT_EQ(Is_Grade_Class_275(22), 1);
    EXPECT_EQ(Is_Grade_Class_355(46), 1);
    EXPECT_EQ(Is_Grade_Class_420(47), 1);
    EXPECT_EQ(Is_Grade_Class_460(38), 1);
    EXPECT_EQ(Is_Weathering_Grade(13), 1);
    EXPECT_EQ(Is_Weathering_Grade(14), 0);
    EXPECT_EQ(Is_Grade_Class_500(39), 1);
    EXPECT_EQ(Is_Grade_Class_550(40), 1);
    EXPECT_EQ(Is_Grade_Class_620(41), 1);
    EXPECT_EQ(Is_Grade_Class_690(43), 1);
    EXPECT_EQ(Is_Grade_Class_690(31), 0);
}
