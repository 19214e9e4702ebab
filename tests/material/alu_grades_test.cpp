// Aluminium grade catalogue: lookups by id, fallback values, user grades.

#include "material/alu_grades.h"

#include <gtest/gtest.h>

namespace {

class AluGrades : public ::testing::Test {
protected:
    void TearDown() override { Alu_Grade_Reset(); }
};

Alu_Grade User_Grade(int number, const char* buckling_class) {
    Alu_Grade g = *Alu_Grade_Fallback();
    g.id = number;
    g.designation = "AlMg frei";
    g.alloy = "AlMg";
    g.temper = nullptr;
    g.f0 = 150.0;
    g.fu = 200.0;
    g.buckling_class = buckling_class;
    return g;
}

} // namespace

TEST_F(AluGrades, BuiltInRows) {
    EXPECT_STREQ(Alu_Grade_Designation(37), "6061 T6/T651");
    EXPECT_STREQ(Alu_Grade_Alloy(37), "6061");
    EXPECT_STREQ(Alu_Grade_Temper(37), "T6/T651");
    EXPECT_DOUBLE_EQ(Alu_Grade_F0(37), 240.0);
    EXPECT_DOUBLE_EQ(Alu_Grade_Fu(37), 290.0);
    EXPECT_EQ(Alu_Grade_Is_Class_B(37), 0);
    EXPECT_STREQ(Alu_Grade_Designation(0), "3004 H14");
    EXPECT_EQ(Alu_Grade_Is_Class_B(0), 1);
    EXPECT_STREQ(Alu_Grade_Alloy(14), "5005/5005A");
    EXPECT_STREQ(Alu_Grade_Designation(96), "6082 T6 (T)");
    EXPECT_STREQ(Alu_Grade_Temper(92), "H112, längs");
    EXPECT_DOUBLE_EQ(Alu_Grade_Thickness_From(38), 12.501);
    EXPECT_DOUBLE_EQ(Alu_Grade_Thickness_To(38), 80.0);
    double g = 0;
    EXPECT_DOUBLE_EQ(Alu_Grade_Moduli(12, &g), 70000.0);
    EXPECT_DOUBLE_EQ(g, 27000.0);
}

TEST_F(AluGrades, LessOrEqualSignIsOneByte) {
    const char* d = Alu_Grade_Designation(30);
    ASSERT_STREQ(d, "5083 O/H111 \xF3 50");
    EXPECT_EQ(static_cast<unsigned char>(d[12]), 0xF3);
}

TEST_F(AluGrades, OnlyTheLowSixteenBitsCount) {
    EXPECT_STREQ(Alu_Grade_Designation(0x10025), "6061 T6/T651");
    EXPECT_DOUBLE_EQ(Alu_Grade_F0(0x10025), 240.0);
}

TEST_F(AluGrades, UnknownIdsGiveTheFallback) {
    for (int32_t id : {97, 0x7fff, 0x8005}) {
        SCOPED_TRACE(id);
        EXPECT_DOUBLE_EQ(Alu_Grade_F0(id), 180.0);
        EXPECT_DOUBLE_EQ(Alu_Grade_Fu(id), 220.0);
        EXPECT_STREQ(Alu_Grade_Designation(id), "?????");
        EXPECT_STREQ(Alu_Grade_Alloy(id), "?????");
        EXPECT_STREQ(Alu_Grade_Temper(id), "?????");
        EXPECT_EQ(Alu_Grade_Is_Class_B(id), 0);
        EXPECT_DOUBLE_EQ(Alu_Grade_Thickness_From(id), 0.0);
        EXPECT_DOUBLE_EQ(Alu_Grade_Thickness_To(id), 10.0);
        EXPECT_EQ(Alu_Grade_Record(id), Alu_Grade_Fallback());
    }
    EXPECT_EQ(Alu_Grade_Fallback()->id, 97);
    EXPECT_EQ(Alu_User_Grade_At(0), Alu_Grade_Fallback());
}

TEST_F(AluGrades, UserGradeClassText) {
    struct Case {
        int         number;
        const char* given;
        const char* stored;
        int         class_b;
    };
    const Case cases[] = {{1, "b", "B", 1},
                          {2, "B", "B", 1},
                          {3, "C", "A", 0},
                          {4, nullptr, "A", 0},
                          {5, "Bx", "A", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const Alu_Grade g = User_Grade(c.number, c.given);
        ASSERT_EQ(Alu_Grade_Set_User(&g), c.number | 0x8000);
        EXPECT_STREQ(Alu_Grade_Record(c.number | 0x8000)->buckling_class, c.stored);
        EXPECT_EQ(Alu_Grade_Is_Class_B(c.number | 0x8000), c.class_b);
    }
}

TEST_F(AluGrades, UserGradeReplaceDeleteClear) {
    Alu_Grade g = User_Grade(0x10007, "A");
    EXPECT_EQ(Alu_Grade_Set_User(&g), 0x8007);
    EXPECT_STREQ(Alu_Grade_Temper(0x8007), "?????"); // no temper given
    g.designation = "AlMg anders";
    g.f0 = 160.0;
    EXPECT_EQ(Alu_Grade_Set_User(&g), 0x8007);
    EXPECT_EQ(Alu_Grade_User_Count(), 1);
    EXPECT_STREQ(Alu_Grade_Designation(0x8007), "AlMg anders");
    EXPECT_DOUBLE_EQ(Alu_Grade_F0(0x18007), 160.0);
    EXPECT_EQ(Alu_Grade_Set_User(Alu_User_Grade_At(0)), 0x8007);
    EXPECT_STREQ(Alu_Grade_Alloy(0x8007), "AlMg");
    EXPECT_EQ(Alu_Grade_Delete_User(0x8008), 0);
    EXPECT_EQ(Alu_Grade_Delete_User(0x8007), 1);
    EXPECT_EQ(Alu_Grade_User_Count(), 0);
    EXPECT_EQ(Alu_Grade_Set_User(nullptr), 0);
    for (int i = 0; i < 12; ++i) {
        Alu_Grade h = User_Grade(i, "B");
        Alu_Grade_Set_User(&h);
    }
    EXPECT_EQ(Alu_Grade_User_Count(), 12);
    Alu_Grade_Clear_User();
    EXPECT_EQ(Alu_Grade_User_Count(), 0);
    EXPECT_DOUBLE_EQ(Alu_Grade_F0(0x8003), 180.0);
}
