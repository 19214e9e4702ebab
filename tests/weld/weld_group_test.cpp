// The weld group record and the fixed weld positions of the profile types:
// slot counts, numbers, face lengths and their limit.

#include "weld/weld_group.h"

#include <gtest/gtest.h>

#include "weld_group_fixture.h"

namespace {

using namespace weld_group_test;

class WeldGroupPositions : public weld_group_test::Fixture {
protected:
    void   SetUp() override { Reset(); }
    void   TearDown() override { Reset(); }
    double l[kWeld_Group_Slots];
    int    n[kWeld_Group_Slots];
};

struct Count_Case {
    int type;
    int count;
};
// 4 flat bar, 1 round bar and tube, 10 angle, 12 I family, 10 C and U, 4
// rectangular hollow, 11 T and half-I, 10 Z.
const Count_Case kCounts[] = {{1, 4},   {2, 1},  {9, 1},   {3, 10},  {4, 12},
                              {5, 12},  {7, 12}, {10, 12}, {13, 12}, {6, 10},
                              {12, 10}, {8, 4},  {11, 11}, {15, 11}, {14, 10}};

TEST_F(WeldGroupPositions, SlotCountsOfTheTypes) {
    for (const Count_Case& c : kCounts) {
        SCOPED_TRACE(c.type);
        Profil p;
        Init_Profil(&p);
        p.type = c.type;
        EXPECT_EQ(Weld_Positions_Of_Profil(&p, l, n), c.count);
    }
}

TEST_F(WeldGroupPositions, TypesWithoutPositionsGiveMinusOneAndEmptySlots) {
    for (int type : {0, 16, 17}) {
        SCOPED_TRACE(type);
        Profil p;
        Init_Profil(&p);
        p.type = type;
        for (int i = 0; i < kWeld_Group_Slots; ++i) l[i] = 7, n[i] = 7;
        EXPECT_EQ(Weld_Positions_Of_Profil(&p, l, n), -1);
        for (int i = 0; i < kWeld_Group_Slots; ++i) {
            EXPECT_EQ(l[i], 0.0);
            EXPECT_EQ(n[i], 0);
        }
    }
}

TEST_F(WeldGroupPositions, NullArraysChangeNothing) {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_FLAT;
    n[0] = 9;
    EXPECT_EQ(Weld_Positions_Of_Profil(&p, nullptr, n), 0);
    EXPECT_EQ(n[0], 9);
    EXPECT_EQ(Weld_Limit_Lengths_To_Profil(&p, nullptr), 0);
}

TEST_F(WeldGroupPositions, IFamilyNumbersAndFaceLengthsOfAnHEA) {
    // HE 200 A: h 190, b 200, t_w 6.5, t_f 10, r 18; d_w = 190 - 2 (10 + 18) = 134,
    // c = (200 - 6.5)/2 - 18 = 78.75, the tips t_f - r_2 = 10 (no toe radius).
    const Profil p = Table_I_Section("HE200A", PROFIL_H);
    ASSERT_EQ(Weld_Positions_Of_Profil(&p, l, n), 12);
    const int    numbers[12] = {1, 2, 4, 8, 6, 3, 5, 7, 9, 11, 10, 12};
    const double lengths[12] = {200, 78.75, 134, 200, 78.75, 78.75, 134, 78.75, 10, 10, 10, 10};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n[i], numbers[i]);
        EXPECT_NEAR(l[i], lengths[i], 1e-5);
    }
    // the web faces are slots 2 and 6 with the numbers 4 and 5
    EXPECT_EQ(n[2], 4);
    EXPECT_EQ(n[6], 5);
}

TEST_F(WeldGroupPositions, AngleWithoutToeRadiusHasTipsOfTheLegThicknesses) {
    // L 100 x 80 x 8 with root radius 10 and toe radius 0: positions 5 and 6
    // (slots 8 and 9) are the leg ends t_fo and t_w.
    Profil p = Angle(100, 80, 8, 10, 0);
    p.t_w = 9; // legs of different thickness tell the two apart
    ASSERT_EQ(Weld_Positions_Of_Profil(&p, l, n), 10);
    EXPECT_EQ(n[8], 5);
    EXPECT_EQ(n[9], 6);
    EXPECT_NEAR(l[8], 8, 1e-12);
    EXPECT_NEAR(l[9], 9, 1e-12);
}

TEST_F(WeldGroupPositions, LengthOnTheWebOfAnHEAIsLimitedToTheStraightDepth) {
    const Profil p = Table_I_Section("HE200A", PROFIL_H);
    double       typed[kWeld_Group_Slots] = {};
    typed[2] = 1000; // position 4
    typed[6] = 80;   // position 5: shorter than the face, stays
    typed[14] = 500; // no position of the type
    EXPECT_EQ(Weld_Limit_Lengths_To_Profil(&p, typed), PROFIL_H);
    EXPECT_NEAR(typed[2], p.d_w, 1e-9);
    EXPECT_NEAR(p.d_w, 134, 1e-5);
    EXPECT_EQ(typed[6], 80);
    EXPECT_EQ(typed[14], 500);
}

TEST_F(WeldGroupPositions, RoundTypesAndTypesWithoutPositionsKeepTheirLengths) {
    for (int type : {0, 2, 9, 16, 17}) {
        SCOPED_TRACE(type);
        Profil p;
        Init_Profil(&p);
        p.type = type;
        p.h = 100;
        double typed[kWeld_Group_Slots] = {5000};
        EXPECT_EQ(Weld_Limit_Lengths_To_Profil(&p, typed), type);
        EXPECT_EQ(typed[0], 5000);
    }
}

TEST_F(WeldGroupPositions, RectangularHollowSectionTakesTheStraightSides) {
    // 200 x 100 with corner radius 8 (rolled): b - 2 e_o = 84, h - 2 e_o = 184.
    Profil p = Plain(PROFIL_RHS, 200, 100, 6, 6);
    p.rolled = 1;
    p.r_o = 8;
    ASSERT_EQ(Weld_Positions_Of_Profil(&p, l, n), 4);
    EXPECT_NEAR(l[0], 84, 1e-12);
    EXPECT_NEAR(l[1], 184, 1e-12);
    EXPECT_NEAR(l[2], 184, 1e-12);
    EXPECT_NEAR(l[3], 84, 1e-12);
}

TEST_F(WeldGroupPositions, InitialisedGroupHasARightAngleAndNoResult) {
    Weld_Group g;
    g.theta = 45;
    g.U_max = 3;
    g.a[4] = 5;
    EXPECT_EQ(Init_Weld_Group(&g), 0);
    EXPECT_EQ(g.theta, 90);
    EXPECT_EQ(g.U_max, 0);
    EXPECT_EQ(g.a[4], 0);
    EXPECT_EQ(g.full_pen_at[4], 0);
    EXPECT_EQ(g.profil.type, PROFIL_DEFAULT);
    EXPECT_NEAR(g.plate.material.E, 210000, 1e-9);
    EXPECT_EQ(Init_Weld_Group(nullptr), 0);
}

} // namespace

namespace {

int g_plate_flags = -1;
int Factors(int, double* out9) {
    out9[2] = 1.25; // gamma_M2
    return 1;
}
int Plate_Check_Flags(Weld_Plate*, FILE*, int, int flags, const char*) {
    g_plate_flags = flags;
    return 0;
}

TEST(WeldGroupDefault, HE400AAllRoundWithChecksAndTheAnnexFactor) {
    const Sketch_Service_Kept kept;
    Reset();
    Weld_Services svc = Weld_Program_Services();
    svc.factors_from_annex = Factors;
    svc.plate_check = Plate_Check_Flags;
    Weld_Set_Services(&svc);
    Weld_Group g;
    Init_Default_Weld_Group_HE400A(&g);
    EXPECT_EQ(g.gamma_M2, 1.25);
    EXPECT_EQ(g.mode, 1);
    EXPECT_EQ(g.method, 1);
    EXPECT_EQ(g.all_round, 1);
    EXPECT_EQ(g.no_length_check, 0);
    EXPECT_EQ(g.no_throat_check, 0);
    EXPECT_EQ(g.crater_deduction, 0);
    EXPECT_EQ(g.profil.source, PROFIL_LIBRARY);
    EXPECT_EQ(g.profil.type, PROFIL_H);
    EXPECT_EQ(g_plate_flags, 0x41);
    Reset();
}

} // namespace
