// Outline segment records of analysed sections: one record per line, pieces
// for arcs, and the list append of the shear-item walk.

#include <gtest/gtest.h>

#include <cmath>

#include "outline_tree_fixture.h"
#include "thinwall/outline_segments.h"
#include "thinwall/segment_sums.h"
#include "thinwall/station_values.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class OutlineSegments : public OutlineTree {
protected:
    void TearDown() override {
        for (DWQB_Outline_Segment& s : records) DWQB_Free_Outline_Segment_Buffer(&s);
        OutlineTree::TearDown();
    }
    DWQB_Outline_Segment records[8] = {};

    static void I_Section() {
        Node(1, -10, 15), Node(2, 0, 15), Node(3, 10, 15), Node(4, -10, -15), Node(5, 0, -15),
            Node(6, 10, -15);
        Plate(1, 1, 2, 1), Plate(2, 2, 3, 1), Plate(3, 2, 5, 0.6), Plate(4, 4, 5, 1),
            Plate(5, 5, 6, 1);
    }
};

TEST_F(OutlineSegments, StraightLineGivesOneRecordWithoutPieces) {
    I_Section();
    ASSERT_EQ(Analyse(), "");
    const DWQB_Line*      web = DWQB_Find_Line(3);
    DWQB_Outline_Segment& s = records[0];
    ASSERT_EQ(DWQB_Outline_Segment_Make(web, &s), 1);
    const double* g = web->result->integrals.v;
    EXPECT_EQ(s.number, 3);
    EXPECT_EQ(s.type, 0);
    EXPECT_EQ(s.pieces, nullptr);
    EXPECT_DOUBLE_EQ(s.angle, -kPi / 2);
    EXPECT_DOUBLE_EQ(s.area, g[kDWQB_I_1]);
    EXPECT_DOUBLE_EQ(s.length, 30.0);
    EXPECT_DOUBLE_EQ(s.t_mean, g[kDWQB_I_1] / 30.0);
    EXPECT_DOUBLE_EQ(s.inv_area[0], 1.0 / g[kDWQB_I_1]);
    EXPECT_DOUBLE_EQ(s.inv_area[1], 1.0 / g[kDWQB_I_1]);
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(s.r[k], g[kDWQB_I_Shear + k]);
    // The web's outline runs between the flanges' faces: its centroid is the centre.
    EXPECT_NEAR(s.y_c, 0.0, 1e-12);
    EXPECT_NEAR(s.z_c, 0.0, 1e-9);
    // b = t_m (the smaller of t_m and A / t_m): 4 / (b (2A - b^2)).
    EXPECT_DOUBLE_EQ(s.torsion_factor, 4.0 / (0.6 * (2.0 * s.area - 0.36)));
    // A doubly symmetric web warps about its own line: mean ordinate 0.
    EXPECT_NEAR(s.omega_mean, 0.0, 1e-9);
}

TEST_F(OutlineSegments, TorsionSharesOfAnOpenSectionAddUpToOne) {
    I_Section();
    ASSERT_EQ(Analyse(), "");
    double sum = 0.0;
    for (int n = 1; n <= 5; ++n) {
        ASSERT_EQ(DWQB_Outline_Segment_Make(DWQB_Find_Line(n), &records[n]), 1);
        sum += records[n].torsion_share;
        // An open section carries no torsion flow of cells.
        EXPECT_EQ(records[n].c_y, 0.0);
        EXPECT_EQ(records[n].c_z, 0.0);
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST_F(OutlineSegments, HalfCircleIsCutIntoEightPieces) {
    // Rise 5 on a chord of 10: theta = pi/2, n = trunc(pi/2 x 16 / pi + 0.5) = 8.
    Node(1, -5, 0), Node(2, 5, 0);
    Arc(1, 1, 2, 0.5, 5.0);
    ASSERT_EQ(Analyse(), "");
    const DWQB_Line*      l = DWQB_Find_Line(1);
    DWQB_Outline_Segment& s = records[0];
    ASSERT_EQ(DWQB_Outline_Segment_Make(l, &s), 1);
    ASSERT_NE(s.pieces, nullptr);
    ASSERT_EQ(s.pieces->count, 8);
    EXPECT_EQ(s.pieces->capacity, 8);
    double a = 0.0;
    for (int i = 0; i < 8; ++i) {
        const DWQB_Outline_Segment& p = s.pieces->first[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.number, 1);
        EXPECT_EQ(p.pieces, nullptr);
        EXPECT_EQ(p.torsion_share, 0.0);
        EXPECT_DOUBLE_EQ(p.length, s.length / 8);
        EXPECT_DOUBLE_EQ(p.inv_area[0], s.inv_area[0] * 8);
        // The tangent at the piece's middle s_m = -1 + (2 i + 1) / 8 turns from
        // chi + theta at A to chi - theta at E.
        EXPECT_NEAR(p.angle, -kPi / 2 * (-1.0 + (2 * i + 1) / 8.0), 1e-12);
        // The piece centroid lies on the centre-line arc near its middle point.
        double y, z;
        DWQB_Geometry_Centre_Point(&l->geom, -1.0 + (2 * i + 1) / 8.0, &z, &y);
        EXPECT_NEAR(std::hypot(p.y_c - y, p.z_c - z), 0.0, 0.05);
        a += p.area;
    }
    EXPECT_NEAR(a, s.area, 1e-12);
}

TEST_F(OutlineSegments, FlatArcKeepsNoPieces) {
    // theta = 0.25 rad: n = trunc(0.25 x 16 / pi + 0.5) = 1.
    const double theta = 0.25, c = 10.0;
    Node(1, -c / 2, 0), Node(2, c / 2, 0);
    Arc(1, 1, 2, 0.5, c / 2 * std::tan(theta / 2));
    ASSERT_EQ(Analyse(), "");
    ASSERT_GT(DWQB_Find_Line(1)->geom.steps, 1);
    ASSERT_EQ(DWQB_Outline_Segment_Make(DWQB_Find_Line(1), &records[0]), 1);
    EXPECT_EQ(records[0].pieces, nullptr);
}

TEST_F(OutlineSegments, ZeroOutlineAreaLeavesTheInverseAndFactorAtZero) {
    DWQB_Line          line{};
    DWQB_Result_Record record{};
    line.result = &record;
    line.number = 7;
    DWQB_Geometry_Set(0, 0, 10, 0, 0, 1, 1, kDWQB_Geometry_Tolerance, &line.geom);
    ASSERT_EQ(DWQB_Outline_Segment_Make(&line, &records[0]), 1);
    EXPECT_EQ(records[0].number, 7);
    EXPECT_EQ(records[0].inv_area[0], 0.0);
    EXPECT_EQ(records[0].inv_area[1], 0.0);
    EXPECT_EQ(records[0].torsion_factor, 0.0);
}

TEST_F(OutlineSegments, MakeWithoutALineClearsTheRecord) {
    records[0].number = 5;
    EXPECT_EQ(DWQB_Outline_Segment_Make(nullptr, &records[0]), 0);
    EXPECT_EQ(records[0].number, 0);
}

TEST_F(OutlineSegments, AppendFillsTheListUntilItIsFull) {
    I_Section();
    ASSERT_EQ(Analyse(), "");
    DWQB_Outline_Segment_List list{};
    list.segments = records;
    list.capacity = 3;
    DWQB_Shear_Item* items = DWQB_All_Lines_Record()->shear;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DWQB_Outline_Segment_Append(&items[i], &list), 1);
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(records[0].number, items[0].line->number);
    EXPECT_EQ(DWQB_Outline_Segment_Append(&items[3], &list), 0); // full
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(DWQB_Outline_Segment_Append(nullptr, &list), 1); // nothing to do
    DWQB_Outline_Segment_List empty{};
    EXPECT_EQ(DWQB_Outline_Segment_Append(&items[0], &empty), 0); // no storage
}

} // namespace
