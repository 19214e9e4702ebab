// Force distribution over the lines of the weld group and the stresses at
// their end points: the closed forms of a symmetric I, the shear splits, the
// equilibrium test, contact, the tube, and torsion along the weld ring.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "weld/weld_group_design.h"
#include "weld/weld_group_work.h"
#include "weld_group_fixture.h"

namespace {

using namespace weld_group_test;
using weld_test::Printout;
using weld_test::Take;

class WeldGroupStresses : public weld_group_test::Captured_Fixture {
protected:
    // Line section and stresses; the result of the stress stage.
    int Stresses(Weld_Group& grp, FILE* printout = nullptr, int level = 0) {
        w = std::make_unique<Weld_Group_Work>();
        Weld_Group_Start(*w, &grp, printout, level, 0, 0, 0);
        EXPECT_EQ(Weld_Group_Build_Section(*w), 0);
        Weld_Group_Torsion(*w);
        return Weld_Group_Stresses(*w);
    }
    std::unique_ptr<Weld_Group_Work> w;
    Weld_Group                       g;
};

TEST_F(WeldGroupStresses, SymmetricIUnderNormalForceHasOneStressEverywhere) {
    // sigma = 1000 N / sum A at every point, F_i = N A_i / sum A, no moments.
    All_Round(g, I_Section(300, 150, 10, 12, 0), 5);
    g.N = 250e3;
    ASSERT_EQ(Stresses(g), 0);
    const double sigma = 250e3 / w->sum_A;
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        const Weld_Group_Line& L = w->line[i];
        if (!L.number || !(L.l > 0.001)) continue;
        EXPECT_NEAR(w->force[i].F, 250e3 * L.A / w->sum_A, 1e-6) << i;
        EXPECT_NEAR(w->force[i].M_y, 0, 1e-3) << i;
        EXPECT_NEAR(w->force[i].M_z, 0, 1e-3) << i;
        for (int k = 0; k < 2; ++k) EXPECT_NEAR(w->stress[i][k].sigma, sigma, 1e-9) << i;
    }
}

TEST_F(WeldGroupStresses, ConventionalShearGoesToTheWebsOnly) {
    // V_z with split 0: tau_w,z = 1000 V_z / A_w,z on the two web lines, with
    // A_w,z their area 2 a d_w (the tip faces carry no shear and are no part
    // of it); every other line carries none.
    const Profil p = Table_I_Section("IPE300", PROFIL_I);
    All_Round(g, p, 5);
    g.Vz = 100e3;
    ASSERT_EQ(Stresses(g), 0);
    const double A_wz = 2 * 5 * p.d_w;
    EXPECT_NEAR(w->A_wz, A_wz, 1e-6);
    double carried = 0;
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        const Weld_Group_Line& L = w->line[i];
        if (!L.number) continue;
        const bool web = i == 2 || i == 6;
        EXPECT_NEAR(w->stress[i][0].tau_z, web ? 100e3 / A_wz : 0, 1e-9) << i;
        EXPECT_NEAR(w->stress[i][0].tau_y, 0, 1e-12) << i;
        if (web) carried += w->stress[i][0].tau_z * L.A;
    }
    EXPECT_NEAR(carried, 100e3, 1e-6);
}

TEST_F(WeldGroupStresses, NMSplitSharesTheShearByTheLinesPartOfI) {
    // Split 2: V_z,i = V_z (I_y,own + A_i dz²) / I_y for a symmetric section.
    All_Round(g, I_Section(300, 150, 10, 12, 0), 5);
    g.shear_split = WELD_SPLIT_NM;
    g.Vz = 80e3;
    ASSERT_EQ(Stresses(g), 0);
    double sum = 0;
    for (int i = 0; i < kWeld_Group_Slots; ++i) {
        const Weld_Group_Line& L = w->line[i];
        if (!L.number || !(L.l > 0.001)) continue;
        const double dz = L.z - w->z_w;
        EXPECT_NEAR(w->force[i].V_z, 80e3 * (L.I_y_own + L.A * dz * dz) / w->I_y, 1e-6) << i;
        sum += w->force[i].V_z;
    }
    EXPECT_NEAR(sum, 80e3, 1e-6);
}

TEST_F(WeldGroupStresses, LateralShearWithoutHorizontalLinesIsNotCarried) {
    // Only the two web welds: A_w,y = 0, so V_y of the conventional split
    // cannot be carried: the message, U_max -1, result 1.
    All_Round(g, I_Section(300, 150, 10, 12, 0), 0);
    g.all_round = 0;
    g.a[2] = g.a[6] = 5;
    g.Vy = 20e3;
    EXPECT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 0, 0), 1);
    EXPECT_EQ(g.U_max, -1);
    EXPECT_PRINTS(Take(), u8"Querkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode "
                          u8"kann nicht aufgenommen werden, ");
}

TEST_F(WeldGroupStresses, ContactShareIsCappedAndReducesCompression) {
    // sigma = -100 under N; a share of 0.9 is capped to 0.75: -100 (1 - 0.75) = -25.
    All_Round(g, I_Section(300, 150, 10, 12, 0), 5);
    g.contact_share = 0.9;
    ASSERT_EQ(Stresses(g), 0); // for the area
    g.N = -100.0 * w->sum_A;
    ASSERT_EQ(Stresses(g), 0);
    EXPECT_EQ(g.contact_share, 0.75);
    EXPECT_NEAR(w->stress[0][0].sigma, -25, 1e-9);
    EXPECT_EQ(w->stress[0][0].contact, 1);
    g.N = -g.N; // tension is not touched
    ASSERT_EQ(Stresses(g), 0);
    EXPECT_NEAR(w->stress[0][0].sigma, 100, 1e-9);
    EXPECT_EQ(w->stress[0][0].contact, 0);
}

TEST_F(WeldGroupStresses, TubeUnderBendingHasTwoPointsAtTheExtremeFibres) {
    // r = 50, a = 4: I = pi a r³; sigma = +-M_y r / I at the bottom and top.
    constexpr double kPi = 3.14159265358979323846;
    All_Round(g, Tube(100, 5), 4);
    g.My = 10e6;
    ASSERT_EQ(Stresses(g), 0);
    const double           I = kPi * 4 * 125000;
    const Weld_Group_Line& L = w->line[0];
    EXPECT_NEAR(L.points[0].z_p, 100, 1e-12);
    EXPECT_NEAR(L.points[1].z_p, 0, 1e-12);
    EXPECT_NEAR(w->stress[0][0].sigma, 10e6 * 50 / I, 1e-9);
    EXPECT_NEAR(w->stress[0][1].sigma, -10e6 * 50 / I, 1e-9);
    EXPECT_FALSE(Weld_Point_Used(L.points[2]));
    EXPECT_FALSE(Weld_Point_Used(L.points[3]));
}

TEST_F(WeldGroupStresses, TubeShearIsTwiceTheMeanAtTheNeutralAxis) {
    // tau_max = 2 V / A of a thin ring, at y = +-r for V_z.
    All_Round(g, Tube(100, 5), 4);
    g.Vz = 30e3;
    ASSERT_EQ(Stresses(g), 0);
    const double A = w->sum_A;
    EXPECT_NEAR(std::fabs(w->stress[0][2].tau_t), 2 * 30e3 / A, 1e-9);
    EXPECT_NEAR(std::fabs(w->line[0].points[2].y), 50, 1e-12);
}

TEST_F(WeldGroupStresses, AngleUnderNormalForcePassesTheEquilibriumTest) {
    // The angle's line section has I_yz != 0; the line forces still add up.
    All_Round(g, Angle(100, 80, 8, 10, 5), 4);
    g.N = 100e3;
    ASSERT_EQ(Stresses(g), 0);
    EXPECT_GT(std::fabs(w->I_yz), 1.0);
    double F = 0;
    for (const auto& q : w->force) F += q.F;
    EXPECT_NEAR(F, 100e3, 1e-6);
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_GT(g.U_max, 0);
}

TEST_F(WeldGroupStresses, SplitTwoUnderNormalForceAndBendingChecksTheHalves) {
    // The second halves (numbers 21 and 28) are part of every loop: the
    // equilibrium test passes and their points are checked.
    All_Round(g, I_Section(300, 150, 10, 12, 0), 5);
    g.shear_split = WELD_SPLIT_NM;
    g.number[12] = 21;
    g.number[13] = 28;
    g.a[12] = g.a[13] = 5;
    g.N = 150e3;
    g.My = 40e6;
    g.Vz = 50e3;
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_GT(g.U_max, 0);
    EXPECT_GT(g.U_weld[12], 0);
    EXPECT_GT(g.U_weld[13], 0);
    // the halves of the bottom flange carry what the whole flange weld would
    EXPECT_NEAR(g.U_weld[13], g.U_weld[3], 1e-9);
}

TEST_F(WeldGroupStresses, TorsionOfAnOpenSectionEntersThePointStresses) {
    // An I under M_x alone: tau_w,T = M_x / (2 A a_min) along every weld.
    const Profil p = I_Section(300, 150, 10, 12, 0);
    All_Round(g, p, 5);
    g.Mx = 2e6;
    ASSERT_EQ(Stresses(g), 0);
    const double tau_T = 2e6 / (2 * p.A * 5);
    EXPECT_NEAR(w->tau_T, tau_T, 1e-9);
    // The flow runs round the ring: position 1 (top face) +y, position 2
    // (underside of the flange) -y, position 4 (web face at smaller y_p) +z,
    // position 5 -z.
    EXPECT_NEAR(w->stress[0][0].tau_y, tau_T, 1e-12);
    EXPECT_NEAR(w->stress[1][0].tau_y, -tau_T, 1e-12);
    EXPECT_NEAR(w->stress[2][0].tau_z, tau_T, 1e-12);
    EXPECT_NEAR(w->stress[6][0].tau_z, -tau_T, 1e-12);
    EXPECT_NEAR(w->stress[8][0].tau_z, tau_T, 1e-12); // tip 9 at the smaller-y_p end: down
    EXPECT_EQ(Weld_Group_Design(&g, nullptr, 0, 0, 0, 0), 0);
    EXPECT_GT(g.U_max, 0.001);
}

TEST_F(WeldGroupStresses, FlatBarTorsionFollowsItsSignRule) {
    // Flat bar: + on tau_w,y of position 1, - of 4, + on tau_w,z of 2, - of 3.
    All_Round(g, Flat_Bar(100, 20), 5);
    g.Mx = 1e6;
    ASSERT_EQ(Stresses(g), 0);
    const double t = w->tau_T;
    EXPECT_GT(t, 0);
    EXPECT_NEAR(w->stress[0][0].tau_y, t, 1e-12);
    EXPECT_NEAR(w->stress[3][0].tau_y, -t, 1e-12);
    EXPECT_NEAR(w->stress[1][0].tau_z, t, 1e-12);
    EXPECT_NEAR(w->stress[2][0].tau_z, -t, 1e-12);
}

TEST_F(WeldGroupStresses, TorsionWithoutAClosedRingIsNotComputable) {
    // Two long welds of a flat bar are no closed ring: no torsion modulus, so
    // M_x cannot be carried and the combination is not computable.
    All_Round(g, Flat_Bar(100, 10), 4);
    g.neglect_short = 1;
    g.Mx = 0.5e6;
    g.N = 10e3;
    EXPECT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 0, 0), 1);
    EXPECT_EQ(g.U_max, -1);
    EXPECT_PRINTS(Take(),
                  u8"Das Torsionsmoment kann von dem Linienquerschnitt nicht aufgenommen werden, ");
}

TEST_F(WeldGroupStresses, LinesOnOneStraightLineCannotCarryBending) {
    // One vertical weld has no second moment about the vertical axis in weld
    // mode: det = 0, no line force, and M_z fails the equilibrium test.
    All_Round(g, Flat_Bar(100, 10), 0);
    g.all_round = 0;
    g.a[1] = 5; // position 2 alone, vertical
    g.Mz = 1e6;
    EXPECT_EQ(Weld_Group_Design(&g, Printout(), 1, 0, 0, 0), 1);
    EXPECT_EQ(g.U_max, -1);
    EXPECT_PRINTS(Take(), u8"Normalkraft/Momente können nicht aufgenommen werden, ");
}

} // namespace
