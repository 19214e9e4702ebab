// The line route of the analysis against closed forms of thin-walled beam
// theory on the centre lines.

#include <gtest/gtest.h>

#include <cmath>

#include "section_fixture.h"
#include "thinwall/line_analysis.h"

namespace {

class LineAnalysis : public AnalysedSection {};

TEST_F(LineAnalysis, SinglePlate) {
    // L = 10, t = 0.2 along y at z = 1, from y = 2.
    DWQB_Add_Node(1, 2, 1);
    DWQB_Add_Node(2, 12, 1);
    DWQB_Add_Line_Constant_T(1, 1, 2, 0.2);
    EXPECT_EQ(Analyse(), 0);
    EXPECT_EQ(CS()->status, kDWQB_Status_Singular); // I_y of a centre line is 0
    EXPECT_NEAR(V(kDWQB_V_A), 2.0, 1e-12);
    EXPECT_NEAR(V(kDWQB_V_Y_S), 7.0, 1e-12);
    EXPECT_NEAR(V(kDWQB_V_Z_S), 1.0, 1e-12);
    const DWQB_Line* l = DWQB_Find_Line(1);
    for (int k = 0; k < 11; ++k) EXPECT_NEAR(l->qz[k], 0.0, 1e-9);
    // q_y = S / I_z: 0 at the ends, 1.5 / L in the middle, the largest magnitude.
    EXPECT_NEAR(l->qy[0], 0.0, 1e-12);
    EXPECT_NEAR(l->qy[10], 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(l->qy[5]), 0.15, 1e-12);
    for (int k = 0; k < 11; ++k) EXPECT_LE(std::fabs(l->qy[k]), std::fabs(l->qy[5]));
    EXPECT_NEAR(V(kDWQB_V_I_T), 10 * 0.008 / 3, 1e-12);
    // The shear centre lies on the plate.
    EXPECT_NEAR(V(kDWQB_V_Y_M), 7.0, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_Z_M), 1.0, 1e-9);
    // Shear deformation factor of a rectangle, 6/5 (Simpson on eleven stations).
    EXPECT_NEAR(V(kDWQB_V_K_Y), 1.2, 1e-3);
}

TEST_F(LineAnalysis, SquareTubeWithBredtsCell) {
    const double b = 10, t = 0.5;
    Tube(b, b, t);
    EXPECT_EQ(Analyse(), 0);
    EXPECT_EQ(CS()->cell_count, 1);
    // I_T = I_T,open + b^3 t: M_11 = 4 b / t, R3 = 2 b^2.
    EXPECT_NEAR(V(kDWQB_V_I_T), 4 * b * t * t * t / 3 + b * b * b * t, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_Y_M), 0.0, 1e-10);
    EXPECT_NEAR(V(kDWQB_V_Z_M), 0.0, 1e-10);
    // The largest unit shear flow, in the side walls at the axis: S / (2 I_y) = 9 / (16 b).
    const double q = std::fmax(-V(kDWQB_V_Flow_Min), V(kDWQB_V_Flow_Max));
    EXPECT_NEAR(q, 9.0 / (16.0 * b), 1e-9);
    // A thin closed tube hardly warps.
    EXPECT_LT(std::fabs(V(kDWQB_V_I_Omega)), 1e-6 * V(kDWQB_V_I_Y) * b * b);
}

TEST_F(LineAnalysis, NodeReachedOnlyByASeparateLine) {
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 0, 5);
    DWQB_Add_Node(4, 10, 5);
    DWQB_Add_Line_Constant_T(1, 1, 2, 1.0);
    DWQB_Add_Line_Constant_T(2, 3, 4, 1.0);
    CS()->values[kDWQB_V_A] = 99.0;
    EXPECT_EQ(Analyse(), kDWQB_Status_Not_Connected);
    EXPECT_EQ(CS()->status, kDWQB_Status_Not_Connected);
    EXPECT_EQ(V(kDWQB_V_A), 99.0); // nothing stored
}

TEST_F(LineAnalysis, CentroidBelow1e10IsExactlyZero) {
    // Flanges at z = 0.1 + 0.2 and z = -0.3: the sum leaves 1e-17.
    const double z = 0.1 + 0.2;
    DWQB_Add_Node(1, 5, z);
    DWQB_Add_Node(2, 0, z);
    DWQB_Add_Node(3, 0, -0.3);
    DWQB_Add_Node(4, 5, -0.3);
    DWQB_Add_Line_Constant_T(1, 1, 2, 0.1);
    DWQB_Add_Line_Constant_T(2, 2, 3, 0.1);
    DWQB_Add_Line_Constant_T(3, 3, 4, 0.1);
    ASSERT_NE(z, 0.3);
    EXPECT_EQ(Analyse(), 0);
    EXPECT_EQ(V(kDWQB_V_Z_S), 0.0);
    EXPECT_EQ(V(kDWQB_V_S_Z), 0.0);
}

TEST_F(LineAnalysis, ChannelShearCentreAndWarpingConstant) {
    // e = 3 b^2 t_f / (6 b t_f + h t_w) behind the web;
    // I_omega = t_f b^3 h^2 / 12 (3 b t_f + 2 h t_w) / (6 b t_f + h t_w).
    const double b = 8, h = 20, tf = 0.8, tw = 0.6;
    Channel(b, h, tf, tw);
    EXPECT_EQ(Analyse(), 0);
    const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
    EXPECT_NEAR(V(kDWQB_V_Y_M), -e, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_Z_M), 0.0, 1e-10);
    const double iw =
        tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw);
    EXPECT_NEAR(V(kDWQB_V_I_Omega), iw, 1e-9 * iw);
}

TEST_F(LineAnalysis, DoublySymmetricIWarpsAtTheFlangeTips) {
    const double b = 20, h = 30, tf = 1.0, tw = 0.6;
    I_Section(b, h, tf, tw);
    EXPECT_EQ(Analyse(), 0);
    const double iw = tf * b * b * b * h * h / 24;
    EXPECT_NEAR(V(kDWQB_V_I_Omega), iw, 1e-9 * iw);
    EXPECT_NEAR(V(kDWQB_V_Omega_Max), b * h / 4, 1e-9);
    EXPECT_NEAR(V(kDWQB_V_Omega_Min), -b * h / 4, 1e-9);
    // The warping shear flow of a flange half: q_w = S_w / I_omega, largest at the web.
    const DWQB_Line* f = DWQB_Find_Line(1); // from the tip to the web
    EXPECT_NEAR(std::fabs(f->qw[10]), (b / 2) * tf * (b * h / 4) / 2 / iw, 1e-12);
    EXPECT_NEAR(V(kDWQB_V_I_T), (2 * b * tf * tf * tf + h * tw * tw * tw) / 3, 1e-9);
}

TEST_F(LineAnalysis, PresetTorsionConstantOnlyWhenPositive) {
    I_Section(10, 20, 1.0, 0.5);
    CS()->flags = kDWQB_Flag_IT_Preset;
    CS()->values[kDWQB_V_I_T] = 0.0;
    EXPECT_EQ(Analyse(), 0);
    const double computed = (2 * 10 * 1.0 + 20 * 0.125) / 3;
    EXPECT_NEAR(V(kDWQB_V_I_T), computed, 1e-12);

    DWQB_Reset_Section();
    I_Section(10, 20, 1.0, 0.5);
    CS()->flags = kDWQB_Flag_IT_Preset;
    CS()->values[kDWQB_V_I_T] = 3.5;
    EXPECT_EQ(Analyse(), 0);
    EXPECT_EQ(V(kDWQB_V_I_T), 3.5);
}

TEST_F(LineAnalysis, PlasticModuliPresetOnlyWithBoth) {
    // Centre lines: W_pl,y = 2 b t_f (h/2) + t_w h^2 / 4 = 200 + 50.
    I_Section(10, 20, 1.0, 0.5);
    CS()->flags = kDWQB_Flag_Wpl_Preset;
    CS()->values[kDWQB_V_W_Pl_Y] = 1.0;
    EXPECT_EQ(Analyse(), 0);
    EXPECT_NEAR(V(kDWQB_V_W_Pl_Y), 250.0, 1e-9);

    DWQB_Reset_Section();
    I_Section(10, 20, 1.0, 0.5);
    CS()->flags = kDWQB_Flag_Wpl_Preset;
    CS()->values[kDWQB_V_W_Pl_Y] = 1.0;
    CS()->values[kDWQB_V_W_Pl_Z] = 2.0;
    EXPECT_EQ(Analyse(), 0);
    EXPECT_EQ(V(kDWQB_V_W_Pl_Y), 1.0);
    EXPECT_EQ(V(kDWQB_V_W_Pl_Z), 2.0);
}

TEST_F(LineAnalysis, CellBuffersThatCannotBeHadFailTheRun) {
    Tube(10, 10, 0.5);
    CS()->values[kDWQB_V_A] = 99.0;
    DWQB_Set_Buffer_Limit(16);
    EXPECT_EQ(Analyse(), kDWQB_Status_No_Memory);
    EXPECT_EQ(CS()->status, kDWQB_Status_No_Memory);
    for (double x : CS()->values) EXPECT_EQ(x, 0.0);
    // The status stays until the model is emptied.
    DWQB_Set_Buffer_Limit(0);
    EXPECT_EQ(Analyse(), kDWQB_Status_No_Memory);
}

TEST_F(LineAnalysis, SimpsonOnElevenStations) {
    double f[11];
    for (int k = 0; k < 11; ++k) f[k] = (k / 10.0) * (k / 10.0) * (k / 10.0); // x^3, exact
    EXPECT_NEAR(DWQB_Station_Simpson(f), 0.25, 1e-15);
}

} // namespace
