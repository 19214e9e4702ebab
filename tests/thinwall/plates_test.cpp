#include <gtest/gtest.h>

#include <cmath>

#include "thinwall/analysis_run.h"
#include "thinwall/computing_section.h"
#include "thinwall/plates.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class Plates : public ::testing::Test {
protected:
    void SetUp() override { DWQB_Reset_Section(); }
    void TearDown() override {
        DWQB_Reset_Section();
        Get_Computing_Section()->outline_switch = 0;
    }
    static void Lengths() {
        for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
            l->length = std::hypot(l->node_e->y - l->node_a->y, l->node_e->z - l->node_a->z);
    }
    static DWQB_Line* Line(int number) { return DWQB_Find_Line(number); }

    // I: flange halves from the tips to the web (b = 10, t = 1), web 2 -> 5 (t = 0.5).
    static void I_Section() {
        DWQB_Add_Node(1, -5, 5);
        DWQB_Add_Node(2, 0, 5);
        DWQB_Add_Node(3, 5, 5);
        DWQB_Add_Node(4, -5, -5);
        DWQB_Add_Node(5, 0, -5);
        DWQB_Add_Node(6, 5, -5);
        DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
        DWQB_Add_Line_Constant_T(2, 2, 3, 1.0);
        DWQB_Add_Line_Constant_T(3, 4, 5, 1.0);
        DWQB_Add_Line_Constant_T(4, 5, 6, 1.0);
        DWQB_Add_Line_Constant_T(5, 2, 5, 0.5);
    }
};

TEST_F(Plates, ISectionOfFiveLinesGivesFivePlates) {
    I_Section();
    Lengths();
    EXPECT_EQ(DWQB_Build_Plates(0, 0), 5);
    // A flange half from its tip (A free) to the web (E supported): kind 2; from
    // the web to the tip: kind 1; the web: both ends, kind 3.
    const int kinds[5] = {2, 1, 2, 1, 3};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Line(n)->plate_support, kinds[n - 1]);
        EXPECT_EQ(Line(n)->mark, n); // plate numbers in the order the plates start
        EXPECT_DOUBLE_EQ(Line(n)->plate_c, n == 5 ? 10.0 : 5.0);
        EXPECT_DOUBLE_EQ(Line(n)->plate_t, n == 5 ? 0.5 : 1.0);
        EXPECT_EQ(Line(n)->plate_end_line[0], n - 1);
        EXPECT_EQ(Line(n)->plate_end_line[1], n - 1);
    }
    // The web's ends: node A (flag 0) on its A side, node E (flag 1) on its E side.
    EXPECT_EQ(Line(5)->plate_end_flag[0], 0);
    EXPECT_EQ(Line(5)->plate_end_flag[1], 1);
}

TEST_F(Plates, SplitWebIsOnePlateWithTheWeightedThickness) {
    DWQB_Add_Node(1, -5, 5);
    DWQB_Add_Node(2, 0, 5);
    DWQB_Add_Node(3, 5, 5);
    DWQB_Add_Node(4, -5, -5);
    DWQB_Add_Node(5, 0, -5);
    DWQB_Add_Node(6, 5, -5);
    DWQB_Add_Node(7, 0, 1);
    DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
    DWQB_Add_Line_Constant_T(2, 2, 3, 1.0);
    DWQB_Add_Line_Constant_T(3, 4, 5, 1.0);
    DWQB_Add_Line_Constant_T(4, 5, 6, 1.0);
    DWQB_Add_Line_Constant_T(5, 2, 7, 0.5); // 4 long
    DWQB_Add_Line_Constant_T(6, 7, 5, 0.8); // 6 long
    Lengths();
    EXPECT_EQ(DWQB_Build_Plates(0, 0), 5);
    EXPECT_EQ(Line(5)->plate_support, 3);
    EXPECT_EQ(Line(6)->plate_support, -3);
    EXPECT_EQ(Line(5)->mark, Line(6)->mark);
    for (int n : {5, 6}) {
        EXPECT_DOUBLE_EQ(Line(n)->plate_c, 10.0);
        EXPECT_DOUBLE_EQ(Line(n)->plate_t, (0.5 * 4 + 0.8 * 6) / 10.0);
        EXPECT_EQ(Line(n)->plate_end_line[0], 4); // line 5 ends at the top flange
        EXPECT_EQ(Line(n)->plate_end_line[1], 5); // line 6 at the bottom one
        EXPECT_EQ(Line(n)->plate_end_flag[1], 1);
    }
}

TEST_F(Plates, AngleLegsAreCutAtTheRootThenMeasuredToTheOuterCorner) {
    // Heel on the centre lines at (0.5, 0.5), legs to y = 10 and z = 10, t = 1.
    Get_Computing_Section()->outline_switch = 1;
    DWQB_Add_Node(1, 0.5, 0.5);
    DWQB_Add_Node(2, 10, 0.5);
    DWQB_Add_Node(3, 0.5, 10);
    DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
    DWQB_Add_Line_Constant_T(2, 1, 3, 1.0);
    ASSERT_EQ(DWQB_Analyse(), 0);
    // The run's second pass: each leg to the outer corner, b = 10.
    for (int n : {1, 2}) {
        EXPECT_EQ(Line(n)->plate_support, 1);
        EXPECT_NEAR(Line(n)->plate_c, 10.0, 1e-9);
        EXPECT_NEAR(Line(n)->end_reduction[0], -0.5 / 9.5, 1e-9);
    }
    // The first pass alone: from the inner face, b - t = 9.
    EXPECT_EQ(DWQB_Build_Plates(1, 0), 2);
    for (int n : {1, 2}) {
        EXPECT_NEAR(Line(n)->plate_c, 9.0, 1e-9);
        EXPECT_NEAR(Line(n)->plate_t, 1.0, 1e-12);
    }
}

TEST_F(Plates, ReductionsThatConsumeThePlateLeaveLengthZero) {
    // A short middle plate between two corners whose face edges leave nothing.
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, 10);
    DWQB_Add_Node(3, 1, 10);
    DWQB_Add_Node(4, 1, 0);
    DWQB_Add_Line_Constant_T(1, 1, 2, 0.5);
    DWQB_Add_Line_Constant_T(2, 2, 3, 0.5);
    DWQB_Add_Line_Constant_T(3, 3, 4, 0.5);
    Lengths();
    DWQB_Outline_Edge& face = Line(2)->edge[2];
    face.flags = kDWQB_Edge_Set;
    face.s_from = 0.2; // cuts 0.6 of the line at A
    face.s_to = -0.2;  // and 0.6 at E
    EXPECT_EQ(DWQB_Build_Plates(1, 0), 3);
    EXPECT_EQ(Line(2)->plate_support, 3);
    EXPECT_EQ(Line(2)->plate_c, 0.0);
    EXPECT_EQ(Line(2)->plate_t, 1e-6);
    EXPECT_NEAR(Line(2)->end_reduction[0], 0.6, 1e-12);
    EXPECT_NEAR(Line(2)->end_reduction[1], 0.6, 1e-12);
}

TEST_F(Plates, DirectionsAreTakenModuloPi) {
    // Directions atan2(dy, dz) of 0.03 and pi - 0.03 continue each other; 0.2 does not.
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, std::sin(0.03), std::cos(0.03));
    DWQB_Add_Node(3, std::sin(kPi - 0.03), std::cos(kPi - 0.03));
    DWQB_Add_Node(4, std::sin(0.2), -std::cos(0.2));
    DWQB_Line* a = DWQB_Add_Line_Constant_T(1, 1, 2, 0.1);
    DWQB_Line* b = DWQB_Add_Line_Constant_T(2, 1, 3, 0.1);
    DWQB_Line* c = DWQB_Add_Line_Constant_T(3, 1, 4, 0.1);
    EXPECT_EQ(DWQB_Next_Collinear_Line(a, a, a->node_a), b);
    EXPECT_EQ(DWQB_Next_Collinear_Line(c, c, c->node_a), nullptr);
    // A line over the same two nodes does not continue it.
    DWQB_Line* twin = DWQB_Add_Line_Constant_T(4, 2, 1, 0.1);
    EXPECT_EQ(DWQB_Next_Collinear_Line(twin, twin, twin->node_e), b);
}

TEST_F(Plates, WeldLineOnTheOutlineRouteBelongsToNoPlate) {
    Get_Computing_Section()->outline_switch = 1;
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 12, 0);
    DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
    DWQB_Line_Data weld{};
    weld.t_a = weld.t_e = 0.5;
    DWQB_Add_Line(2, 1, 2, 3, &weld);
    testing::internal::CaptureStdout();
    ASSERT_EQ(DWQB_Analyse(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Line(2)->plate_support, kDWQB_Support_None);
    EXPECT_EQ(Line(2)->mark, kDWQB_Plate_Left_Out);
    EXPECT_EQ(Line(2)->plate_c, 0.0);
    // The plate stops at the weld line's node, which has two lines: supported there.
    EXPECT_EQ(Line(1)->plate_support, 2);
}

} // namespace
