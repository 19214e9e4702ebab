// The weld group filled from the connection's values the way the design run
// fills it: throats by face for an all-round weld, the weld list by slot, the
// halves of shear split 2 and the copied switches.

#include "weld/weld_group_input.h"

#include <gtest/gtest.h>

#include "weld/weld_seam.h"
#include "weld_group_fixture.h"

namespace {

using namespace weld_group_test;

class WeldGroupInput : public weld_group_test::Fixture {
protected:
    void SetUp() override {
        Reset();
        profile = I_Section(300, 150, 7.1, 10.7, 15);
        c.profil = &profile;
        c.gamma_M2 = 1.25;
        c.gamma_M0 = 1.05;
        End_Plate(c.plate);
        c.a_web = 4;
        c.a_top = 5;
        c.a_bottom = 6;
    }
    void                  TearDown() override { Reset(); }
    Profil                profile;
    Weld_Group_Connection c;
    Weld_Group            g;
};

TEST_F(WeldGroupInput, AllRoundThroatsGoByFaceOfTheIFamily) {
    c.all_round = 1;
    int count = 0;
    ASSERT_EQ(Fill_Weld_Group(&c, &g, &count), 0);
    EXPECT_EQ(count, 12);
    for (int slot : {0, 1, 5, 8, 10}) EXPECT_EQ(g.a[slot], 5) << slot;
    for (int slot : {3, 4, 7, 9, 11}) EXPECT_EQ(g.a[slot], 6) << slot;
    for (int slot : {2, 6}) EXPECT_EQ(g.a[slot], 4) << slot;
    for (int i = 0; i < kWeld_Group_Slots; ++i) EXPECT_EQ(g.l[i], 0) << i;
    EXPECT_EQ(g.no_symmetry, 1);
    EXPECT_EQ(g.mode, 1);
    EXPECT_EQ(g.gamma_M2, 1.25);
    EXPECT_EQ(g.gamma_M0, 1.05);
    EXPECT_EQ(g.profil.type, 4);
}

TEST_F(WeldGroupInput, SplitTwoHalvesTheOuterFlangeWelds) {
    c.shear_split = WELD_SPLIT_NM;
    c.a[0] = 5;
    c.l[0] = 140;
    c.a[3] = 6;
    c.l[3] = 120;
    // The count is optional: null is accepted. Only the length is halved (140 gives 70 in slots 0
    // and 12); each half keeps the full throat.
    ASSERT_EQ(Fill_Weld_Group(&c, &g, nullptr), 0);
    EXPECT_EQ(g.number[0], 1);
    EXPECT_EQ(g.number[12], 21);
    EXPECT_EQ(g.l[0], 70);
    EXPECT_EQ(g.l[12], 70);
    EXPECT_EQ(g.a[12], 5);
    EXPECT_EQ(g.number[3], 8);
    EXPECT_EQ(g.number[13], 28);
    EXPECT_EQ(g.l[13], 60);
    EXPECT_EQ(g.a[13], 6);
}

TEST_F(WeldGroupInput, TSectionSplitsOnlyItsFlange) {
    profile = Plain(PROFIL_T, 150, 150, 10, 12);
    c.shear_split = WELD_SPLIT_NM;
    c.all_round = 1;
    ASSERT_EQ(Fill_Weld_Group(&c, &g, nullptr), 0);
    EXPECT_EQ(g.number[12], 21);
    EXPECT_EQ(g.number[13], 0);
    EXPECT_EQ(g.a[9], 4); // the web's end face takes the web throat
}

TEST_F(WeldGroupInput, ChannelFlangesTakeTheTopThroatOnlyUnderTheShellSwitch) {
    profile = Plain(PROFIL_U, 200, 75, 8.5, 11.5);
    c.all_round = 1;
    ASSERT_EQ(Fill_Weld_Group(&c, &g, nullptr), 0);
    for (int slot : {0, 1, 3, 4, 8, 9}) EXPECT_EQ(g.a[slot], 5) << slot;
    EXPECT_EQ(g.a[2], 4);
    // The first fill ran with the switch at its default. The second goes into the same g, so it
    // must also overwrite the throats of 5 left there.
    c.flange_throat_cuz = 0;
    ASSERT_EQ(Fill_Weld_Group(&c, &g, nullptr), 0);
    for (int slot : {0, 1, 2, 3, 4, 6, 8, 9}) EXPECT_EQ(g.a[slot], 4) << slot;
}

TEST_F(WeldGroupInput, SwitchesAreCopiedAndNegated) {
    c.fully_executed = 1;
    c.welded_through = 1; // not a butt weld: no full penetration
    c.filler_on = 1;
    c.f_u_FM = 530;
    c.contact_share = 0.4;
    c.N = 1000;
    c.Mx = 5e6;
    ASSERT_EQ(Fill_Weld_Group(&c, &g, nullptr), 0);
    EXPECT_EQ(g.crater_deduction, 0);
    EXPECT_EQ(g.full_penetration, 0);
    EXPECT_EQ(g.f_u_FM, 530);
    EXPECT_EQ(g.contact_share, 0.4);
    EXPECT_EQ(g.N, 1000);
    EXPECT_EQ(g.Mx, 5e6);
    // welded_through is still set from above and now takes effect with the butt weld. f_u_FM drops
    // to 0 although filler_on and 530 are unchanged, because the design code rules it out.
    c.kind = WELD_BUTT;
    c.fully_executed = 0;
    c.design_code = 1; // the filler metal only for the Eurocode
    ASSERT_EQ(Fill_Weld_Group(&c, &g, nullptr), 0);
    EXPECT_EQ(g.crater_deduction, 1);
    EXPECT_EQ(g.full_penetration, 1);
    EXPECT_EQ(g.f_u_FM, 0);
}

TEST_F(WeldGroupInput, SingleWeldsComeFromTheListBySlot) {
    c.a[2] = 4.5;
    c.l[2] = 200;
    c.a[7] = 3; // slot 7 is position 7
    ASSERT_EQ(Fill_Weld_Group(&c, &g, nullptr), 0);
    EXPECT_EQ(g.a[2], 4.5);
    EXPECT_EQ(g.l[2], 200);
    // Slot 2 carries position 4, so a slot is not the position number less one.
    EXPECT_EQ(g.number[2], 4);
    EXPECT_EQ(g.a[7], 3);
    EXPECT_EQ(g.a[0], 0);
}

TEST_F(WeldGroupInput, MissingProfileOrRecordFails) {
    c.profil = nullptr;
    EXPECT_EQ(Fill_Weld_Group(&c, &g, nullptr), 1);
    EXPECT_EQ(Fill_Weld_Group(nullptr, &g, nullptr), 1);
    EXPECT_EQ(Fill_Weld_Group(&c, nullptr, nullptr), 1);
}

} // namespace
