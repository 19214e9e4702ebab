// The weld of an imported section checked at one of its stress points.

#include "weld/weld_point_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "weld_group_fixture.h"

namespace {

using namespace weld_group_test;

class WeldPointCheck : public weld_group_test::Fixture {
protected:
    void SetUp() override {
        Reset();
        weld_test::Install_Services();
        Init_Weld_Group(&g);
        g.gamma_M2 = 1.25;
        g.gamma_M0 = 1.0;
        End_Plate(g.plate);
        // the end plate S355 (f_u 490, beta_w 0.9): the section's S235 is weaker
        g.plate.material.f_u = g.plate.material.f_u_1 = g.plate.material.f_u_2 = 490;
        g.plate.material.f_y = 355;
        g.plate.material.beta_w = 0.9;
        g.crater_deduction = 1;
        Material_Init(&m);
        m.f_y = m.f_y_1 = 235;
        m.f_u = m.f_u_1 = m.f_u_2 = 360;
        m.beta_w = 0.8;
    }
    void          TearDown() override { Reset(); }
    Weld_Group    g;
    Material_Data m;
};

// f_vw,d of the weaker plate: 360 / (sqrt 3 * 0.8 * 1.25) = 207.85 N/mm²
const double kFvwd = 360 / (std::sqrt(3.0) * 0.8 * 1.25);

TEST_F(WeldPointCheck, SimplifiedMethodDividesTheWeldStressByTheShearStrength) {
    // a = t2 / 2 = 4, sigma_w = 150: U = 150 / 207.85 = 0.7217
    EXPECT_EQ(Check_Weld_At_Point(&g, 4, 8, 150, &m, nullptr, 0), 0);
    EXPECT_NEAR(g.U_max, 150 / kFvwd, 1e-12);
}

TEST_F(WeldPointCheck, DirectionalMethodTakesTheSameSimplifiedPath) {
    // The point has only its weld stress: sigma_w,Ed = sigma_w for either
    // method, never sigma_w as a weld length.
    g.method = 1;
    g.N = 500e3;
    g.My = 80e6;
    EXPECT_EQ(Check_Weld_At_Point(&g, 4, 8, 150, &m, nullptr, 0), 0);
    EXPECT_NEAR(g.U_max, 150 / kFvwd, 1e-12);
}

TEST_F(WeldPointCheck, NoStressIsNoCheck) {
    g.U_max = 0.3;
    EXPECT_EQ(Check_Weld_At_Point(&g, 4, 8, 0, &m, nullptr, 0), 0);
    EXPECT_EQ(Check_Weld_At_Point(&g, 0, 8, 150, &m, nullptr, 0), 0);
    EXPECT_EQ(Check_Weld_At_Point(nullptr, 4, 8, 150, &m, nullptr, 0), 0);
    EXPECT_EQ(g.U_max, 0.3);
}

TEST_F(WeldPointCheck, PointOnNoPlateCannotBeChecked) {
    EXPECT_EQ(Check_Weld_At_Point(&g, 4, 0, 150, &m, nullptr, 0), 1);
    EXPECT_EQ(g.U_max, 0);
}

TEST_F(WeldPointCheck, LargestUtilisationIsKept) {
    EXPECT_EQ(Check_Weld_At_Point(&g, 4, 8, 150, &m, nullptr, 0), 0);
    EXPECT_EQ(Check_Weld_At_Point(&g, 4, 8, 50, &m, nullptr, 0), 0);
    EXPECT_NEAR(g.U_max, 150 / kFvwd, 1e-12);
}

TEST_F(WeldPointCheck, FailedCheckReportsOne) {
    g.gamma_M2 = 0;
    EXPECT_EQ(Check_Weld_At_Point(&g, 4, 8, 150, &m, nullptr, 0), 1);
    EXPECT_EQ(g.U_max, 0); // the design run takes -1 for the point
}

TEST_F(WeldPointCheck, FullPenetrationButtWeldUsesTheButtResistance) {
    // a = t2 = 8 one-sided: F_w,Rd = t min(f_y / gamma_M0, 0.9 f_u / gamma_M2) of S235 =
    // 235 t; F_w,Ed = sigma_w t: U = 150 / 235 = 0.6383
    g.kind = 2;
    g.full_penetration = 1;
    g.no_throat_check = 1;
    EXPECT_EQ(Check_Weld_At_Point(&g, 8, 8, 150, &m, nullptr, 0), 0);
    EXPECT_NEAR(g.U_max, 150 / 235.0, 1e-12);
}

} // namespace
