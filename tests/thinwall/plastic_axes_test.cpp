#include <gtest/gtest.h>

#include <cmath>

#include "thinwall/analysis_run.h"
#include "thinwall/plastic_axes.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

namespace {

class PlasticAxes : public ::testing::Test {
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
    static double V(int slot) { return DWQB_Section().values[slot]; }

    // Doubly symmetric I: flanges b = 10, t = 1 at z = +-5, web t = 0.5.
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
        Lengths();
    }

    // T: flange b = 10, t = 2 on the centre line z = z_f, web t = 1 down to z = -8.
    static void T_Section(double z_f) {
        DWQB_Add_Node(1, -5, z_f);
        DWQB_Add_Node(2, 0, z_f);
        DWQB_Add_Node(3, 5, z_f);
        DWQB_Add_Node(4, 0, -8);
        DWQB_Add_Line_Constant_T(1, 1, 2, 2.0);
        DWQB_Add_Line_Constant_T(2, 2, 3, 2.0);
        DWQB_Add_Line_Constant_T(3, 2, 4, 1.0);
        Lengths();
    }
};

TEST_F(PlasticAxes, SymmetricISectionTakesTheCentroidAtTheFirstTrial) {
    I_Section();
    EXPECT_EQ(DWQB_Calc_Plastic_Axes(25.0, 0.0, 0.0), kDWQB_Axes_Done);
    EXPECT_EQ(V(kDWQB_V_Y_Pl), 0.0);
    EXPECT_EQ(V(kDWQB_V_Z_Pl), 0.0);
    // W_pl,y = 2 b t (h/2) + t_w h^2 / 4 on the centre lines; W_pl,z = 2 t b^2 / 4,
    // the web on the axis adding nothing.
    EXPECT_NEAR(V(kDWQB_V_W_Pl_Y), 100.0 + 12.5, 1e-12);
    EXPECT_NEAR(V(kDWQB_V_W_Pl_Z), 50.0, 1e-12);
}

TEST_F(PlasticAxes, SearchFromAnotherStartConverges) {
    I_Section();
    DWQB_Calc_Plastic_Axes(25.0, 1.3, -2.0);
    double lower, upper;
    DWQB_Plastic_Sides(0, V(kDWQB_V_Y_Pl), &lower, &upper);
    EXPECT_LT(std::fabs(upper - lower), 0.0001 * 25.0);
    DWQB_Plastic_Sides(1, V(kDWQB_V_Z_Pl), &lower, &upper);
    EXPECT_LT(std::fabs(upper - lower), 0.0001 * 25.0);
}

TEST_F(PlasticAxes, FlangeHoldingMoreThanHalfIsSplitByItsThickness) {
    T_Section(0.0);
    // Strip rule for the flange, split web: lower = (c + 8) + (1 + c) 10,
    // upper = -c + (1 - c) 10, equal at c = -8/22, within the flange thickness.
    const double c = -8.0 / 22.0;
    DWQB_Calc_Plastic_Axes(28.0, 0.0, 0.0);
    EXPECT_NEAR(V(kDWQB_V_Z_Pl), c, 2e-4);
    // W_pl,y = 20 |c| + c^2 / 2 + (8 + c)^2 / 2 on the centre lines.
    EXPECT_NEAR(V(kDWQB_V_W_Pl_Y), 20.0 * -c + c * c / 2.0 + (8.0 + c) * (8.0 + c) / 2.0, 5e-3);
}

TEST_F(PlasticAxes, NoAreaWritesNothing) {
    I_Section();
    DWQB_Section().values[kDWQB_V_Y_Pl] = 7.0;
    EXPECT_EQ(DWQB_Calc_Plastic_Axes(0.0, 0.0, 0.0), kDWQB_Axes_No_Area);
    EXPECT_EQ(V(kDWQB_V_Y_Pl), 7.0);
}

TEST_F(PlasticAxes, PlateOnTheAxisAddsNothingOnTheCentreLineButItsThicknessOnTheOutline) {
    // One plate 10 x 2 along y.
    DWQB_Add_Node(1, -5, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Add_Line_Constant_T(1, 1, 2, 2.0);
    EXPECT_EQ(DWQB_Analyse(), 0); // line route; its status is 5 (I_y = 0)
    EXPECT_EQ(V(kDWQB_V_W_Pl_Y), 0.0);
    EXPECT_NEAR(V(kDWQB_V_W_Pl_Z), 50.0, 1e-12); // t b^2 / 4

    DWQB_Reset_Section();
    Get_Computing_Section()->outline_switch = 1;
    DWQB_Add_Node(1, -5, 0);
    DWQB_Add_Node(2, 5, 0);
    DWQB_Add_Line_Constant_T(1, 1, 2, 2.0);
    ASSERT_EQ(DWQB_Analyse(), 0);
    EXPECT_NEAR(V(kDWQB_V_Y_Pl), 0.0, 1e-10);
    EXPECT_NEAR(V(kDWQB_V_Z_Pl), 0.0, 1e-10);
    EXPECT_NEAR(V(kDWQB_V_W_Pl_Y), 10.0, 1e-9); // b t^2 / 4
    EXPECT_NEAR(V(kDWQB_V_W_Pl_Z), 50.0, 1e-9);
}

TEST_F(PlasticAxes, OutlineOfATeeGivesTheExactModuli) {
    // Flange [-5, 5] x [0, 2], web [-0.5, 0.5] x [-8, 0]: A = 28; the area below
    // z_pl is 8 + 10 z_pl = 14, z_pl = 0.6; W_pl,y = 10 (1.4^2 + 0.6^2) / 2 + 8 (0.6 + 4);
    // W_pl,z = 2 x 2 x 5^2 / 2 + 8 x 2 x 0.5^2 / 2.
    Get_Computing_Section()->outline_switch = 1;
    T_Section(1.0);
    testing::internal::CaptureStdout();
    ASSERT_EQ(DWQB_Analyse(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(V(kDWQB_V_A), 28.0, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_Z_Pl), 0.6, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_Y_Pl), 0.0, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_W_Pl_Y), 11.6 + 36.8, 1e-8);
    EXPECT_NEAR(V(kDWQB_V_W_Pl_Z), 50.0 + 2.0, 1e-8);
}

} // namespace
