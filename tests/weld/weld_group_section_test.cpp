// The weld group as a line cross-section: lines, lengths, places and the
// section values, checked against sums written out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "weld/weld_group_work.h"
#include "weld/weld_seam.h"
#include "weld_group_fixture.h"

namespace {

using namespace weld_group_test;

constexpr double kPi = 3.14159265358979323846;

class WeldGroupSection : public weld_group_test::Captured_Fixture {
protected:
    // The line section of the group (no printout unless given).
    int Build(Weld_Group& g, FILE* printout = nullptr, int level = 0, int print_limits = 0) {
        w = std::make_unique<Weld_Group_Work>();
        Weld_Group_Start(*w, &g, printout, level, print_limits, 0, 0);
        return Weld_Group_Build_Section(*w);
    }
    int Lines() const {
        int n = 0;
        for (const auto& L : w->line)
            if (L.number != 0 && L.l > 0.001) ++n;
        return n;
    }
    std::unique_ptr<Weld_Group_Work> w;
    Weld_Group                       g;
};

TEST_F(WeldGroupSection, AllRoundHEAHasTwelveFullLinesAndTheRingModulus) {
    // HE 200 A all round, a = 5: the face lengths of the positions, no
    // crater deduction even with the switch on; W_w,t = 2 A a_min.
    const Profil p = Table_I_Section("HE200A", PROFIL_H);
    All_Round(g, p, 5);
    g.crater_deduction = 1;
    ASSERT_EQ(Build(g), 0);
    EXPECT_EQ(Lines(), 12);
    double face[kWeld_Group_Slots];
    int    n[kWeld_Group_Slots];
    Weld_Positions_Of_Profil(&p, face, n);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(w->line[i].l, face[i], 1e-9) << i;
    EXPECT_NEAR(w->W_wt, 2 * p.A * 5, 1e-6);
    EXPECT_EQ(w->a_min, 5);
    EXPECT_EQ(w->effective, 8); // the tips do not count
}

TEST_F(WeldGroupSection, OuterFlangeFacesAloneGiveNoVerticalAreaAndNoTorsionModulus) {
    const Profil p = Table_I_Section("HE200A", PROFIL_H);
    All_Round(g, p, 5);
    g.all_round = 0;
    for (int i = 0; i < kWeld_Group_Slots; ++i)
        if (i != 0 && i != 3) g.a[i] = 0; // positions 1 and 8
    g.crater_deduction = 1;
    ASSERT_EQ(Build(g), 0);
    EXPECT_EQ(Lines(), 2);
    EXPECT_TRUE(w->line[0].horizontal);
    EXPECT_TRUE(w->line[3].horizontal);
    // single welds lose the end craters: l = b - 2a = 190
    EXPECT_NEAR(w->line[0].l, 190, 1e-5);
    EXPECT_NEAR(w->A_wy, 2 * 5 * 190, 1e-4);
    EXPECT_EQ(w->A_wz, 0);
    EXPECT_EQ(w->W_wt, 0);
}

TEST_F(WeldGroupSection, FlatBarWithShortFacesNeglectedKeepsItsLongFaces) {
    // Flat 100 x 10: faces 1 and 4 (10 mm) are left out, 2 and 3 (100 mm)
    // stay, on a plate thickness t2 = min(h, t) = 10.
    const Profil p = Flat_Bar(100, 10);
    All_Round(g, p, 4);
    g.neglect_short = 1;
    ASSERT_EQ(Build(g), 0);
    EXPECT_EQ(Lines(), 2);
    EXPECT_EQ(w->line[0].l, 0);
    EXPECT_EQ(w->line[3].l, 0);
    for (int slot : {1, 2}) {
        EXPECT_NEAR(w->line[slot].l, 100, 1e-12);
        EXPECT_NEAR(w->line[slot].t2, 10, 1e-12);
        EXPECT_FALSE(w->line[slot].horizontal);
    }
    // the two lines at y = +-5: I_z = 2 A 5² = 2 * 400 * 25, I_y = 2 a l³/12
    EXPECT_NEAR(w->I_z, 20000, 1e-6);
    EXPECT_NEAR(w->I_y, 2 * 4 * 1e6 / 12, 1e-3);
    EXPECT_EQ(w->W_wt, 0); // two welds are no closed ring
}

TEST_F(WeldGroupSection, FilletWithEndCratersLosesTwoThroats) {
    // a = 5, l = 50: l_eff = 50 - 2 * 5 = 40 (at least 30 and 6a = 30: still effective)
    const Profil p = Flat_Bar(100, 10);
    All_Round(g, p, 0);
    g.all_round = 0;
    g.a[1] = 5;
    g.l[1] = 50;
    g.crater_deduction = 1;
    ASSERT_EQ(Build(g), 0);
    EXPECT_NEAR(w->line[1].l, 40, 1e-12);
    g.crater_deduction = 0;
    ASSERT_EQ(Build(g), 0);
    EXPECT_NEAR(w->line[1].l, 50, 1e-12);
}

TEST_F(WeldGroupSection, TooShortWeldIsDroppedWithoutFailure) {
    // l = 30, a = 5 with craters: l_eff = 20 < 30 mm: statically not effective.
    const Profil p = Flat_Bar(100, 10);
    All_Round(g, p, 0);
    g.all_round = 0;
    g.a[1] = g.a[2] = 5;
    g.l[1] = 30;
    g.crater_deduction = 1;
    ASSERT_EQ(Build(g), 0);
    EXPECT_EQ(w->line[1].l, 0);
    EXPECT_NEAR(w->line[2].l, 90, 1e-12);
    EXPECT_EQ(w->fail, 0);
}

TEST_F(WeldGroupSection, WeldRefusedByItsLimitsIsDroppedAndTheOthersStay) {
    // A partial-penetration butt weld of a = 20 on the 10 mm flange: at most
    // (t - 3)/2 = 3.5 mm; the flange welds are refused, the web welds stay.
    const Profil p = I_Section(300, 150, 12, 10, 0);
    All_Round(g, p, 0);
    g.all_round = 0;
    g.kind = WELD_BUTT;
    g.a[0] = 20;
    g.a[2] = g.a[6] = 5;
    g.no_length_check = 1;
    ASSERT_EQ(Build(g), 0);
    EXPECT_EQ(w->line[0].l, 0);
    EXPECT_GT(w->line[2].l, 0);
    EXPECT_GT(w->line[6].l, 0);
    EXPECT_EQ(w->fail, 1);
    EXPECT_EQ(Lines(), 2);
}

TEST_F(WeldGroupSection, LineModeAddsTheOwnMomentsAcrossTheLines) {
    const Profil p = Table_I_Section("HE200A", PROFIL_H);
    All_Round(g, p, 5);
    ASSERT_EQ(Build(g), 0);
    const double I_y = w->I_y, I_z = w->I_z;
    double       across_h = 0, across_v = 0; // sum of l a³/12 of horizontal and vertical lines
    for (const auto& L : w->line)
        if (L.number && L.l > 0.001) (L.horizontal ? across_h : across_v) += L.l * 125.0 / 12;
    g.mode = -1;
    ASSERT_EQ(Build(g), 0);
    EXPECT_NEAR(w->I_y - I_y, across_h, 1e-6);
    EXPECT_NEAR(w->I_z - I_z, across_v, 1e-6);
    EXPECT_STREQ(w->label, "Linie");
}

TEST_F(WeldGroupSection, WeldedThroughFlangeLetsTheInnerFlangeWeldsStartAtTheWeb) {
    // Welded I (no root radius): e_o = 0 when the top flange is welded through;
    // position 2 starts at w - t_w/2 = 75 - 5 = 70 and runs to smaller y_p.
    Profil p = Plain(4, 300, 150, 10, 12);
    p.welded_through_o = 1;
    p.a_o = 5;
    All_Round(g, p, 5);
    ASSERT_EQ(Build(g), 0);
    const Weld_Group_Line& L = w->line[1];
    // y = -(y_S + y_p) = -(-75 + 70) = 5, then 5 + l
    EXPECT_NEAR(L.points[0].y, 5, 1e-9);
    EXPECT_NEAR(L.points[1].y, 5 + L.l, 1e-9);
    EXPECT_NEAR(L.points[0].z_p, 12, 1e-12);
}

TEST_F(WeldGroupSection, FullPenetrationFlagIsReadBySlot) {
    // full_pen_at of slot 2 (position 4) puts that web weld on the web axis;
    // the weld of slot 3 (position 8, number 4 - 1) stays on the flange face.
    const Profil p = I_Section(300, 150, 10, 12, 0);
    All_Round(g, p, 5);
    g.full_pen_at[2] = 1;
    ASSERT_EQ(Build(g), 0);
    EXPECT_NEAR(w->line[2].points[0].y, 0, 1e-12);  // on the web axis
    EXPECT_NEAR(w->line[6].points[0].y, -5, 1e-12); // the other web face stays
    EXPECT_NEAR(w->line[3].points[0].z_p, 300, 1e-12);
    g.full_pen_at[2] = 0;
    g.full_pen_at[0] = 1; // position 1 onto the flange's mid-plane
    ASSERT_EQ(Build(g), 0);
    EXPECT_NEAR(w->line[0].points[0].z_p, 6, 1e-12);
}

TEST_F(WeldGroupSection, TubeIsOneCircle) {
    // r = 50, a = 4: l = 2 pi r, I_own = pi a r³, A_w,y = A_w,z = A/2, W = 2 pi r² a.
    const Profil p = Tube(100, 5);
    All_Round(g, p, 4);
    ASSERT_EQ(Build(g), 0);
    const Weld_Group_Line& L = w->line[0];
    EXPECT_TRUE(L.circle);
    EXPECT_NEAR(L.l, 100 * kPi, 1e-9);
    EXPECT_NEAR(w->I_y, kPi * 4 * 125000, 1e-6);
    EXPECT_NEAR(w->I_z, kPi * 4 * 125000, 1e-6);
    EXPECT_NEAR(w->A_wy, 200 * kPi, 1e-9);
    EXPECT_NEAR(w->W_wt, 2 * kPi * 2500 * 4, 1e-6);
    EXPECT_NEAR(L.t2, 5, 1e-12);
}

TEST_F(WeldGroupSection, SplitHalvesEnterTheSectionValues) {
    // Shear split 2: positions 1 and 8 as halves from the web axis outwards.
    const Profil p = I_Section(300, 150, 10, 12, 0);
    All_Round(g, p, 5);
    g.number[12] = 21;
    g.number[13] = 28;
    g.a[12] = g.a[13] = 5;
    ASSERT_EQ(Build(g), 0);
    EXPECT_NEAR(w->line[0].l, 75, 1e-12);
    EXPECT_NEAR(w->line[12].l, 75, 1e-12);
    EXPECT_EQ(w->line[12].shown, 1);
    // together as much area as the whole flange weld: 2 (150 + 150) 5 from 1 and 8
    double A = 0;
    for (int slot : {0, 3, 12, 13}) A += w->line[slot].A;
    EXPECT_NEAR(A, 4 * 75 * 5, 1e-9);
    EXPECT_NEAR(w->line[0].points[1].y, 75, 1e-12);   // outwards to smaller y_p
    EXPECT_NEAR(w->line[12].points[1].y, -75, 1e-12); // and to larger y_p
    EXPECT_EQ(w->effective, 8);                       // the second halves do not count
}

TEST_F(WeldGroupSection, TipFaceOfSingleWeldsTakesOnlyItsTypedLength) {
    const Profil p = I_Section(300, 150, 10, 12, 0);
    All_Round(g, p, 0);
    g.all_round = 0;
    g.a[8] = 5; // position 9 without a length: no default for a tip face
    g.a[10] = 5;
    g.l[10] = 12;
    g.a[2] = 5;
    ASSERT_EQ(Build(g), 0);
    EXPECT_EQ(w->line[8].l, 0);
    EXPECT_NEAR(w->line[10].l, 12, 1e-12);
    EXPECT_TRUE(w->line[10].tip);
}

TEST_F(WeldGroupSection, NoEffectiveWeldEndsTheDesign) {
    const Profil p = Flat_Bar(100, 10);
    All_Round(g, p, 0);
    EXPECT_EQ(Build(g), 1);
}

} // namespace
