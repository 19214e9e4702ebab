// Sums over outline segments, extremes over the lines of the result tree, the
// chord walk, the place of a line among the shear items and cell counts.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "outline_tree_fixture.h"
#include "thinwall/outline_segments.h"
#include "thinwall/segment_sums.h"
#include "thinwall/tree_walk.h"

namespace {

class SegmentSums : public OutlineTree {};

DWQB_Outline_Segment Segment(double area, double y, double z, double r0) {
    DWQB_Outline_Segment s{};
    s.area = area;
    s.y_c = y;
    s.z_c = z;
    for (int k = 0; k < 6; ++k) s.r[k] = r0 + k;
    s.c_y = 0.5 * r0;
    s.c_z = -0.25 * r0;
    s.torsion_share = 0.1 * r0;
    return s;
}

// A segment whose piece array holds the given pieces (header and records in one block).
struct With_Pieces {
    DWQB_Segment_Pieces  head;
    DWQB_Outline_Segment piece[2];
};

TEST_F(SegmentSums, SumAboutAddsForcesAndMomentsAboutTheReference) {
    DWQB_Outline_Segment_List  list{};
    const DWQB_Outline_Segment s = Segment(2.0, 3.0, 1.0, 1.0); // r = 1 .. 6
    double                     area = 0.0;
    DWQB_Segment_Sum_About(&list, &area, &s, 1.0, -1.0); // dy = 2, dz = 2
    const double* S = list.sums;
    EXPECT_EQ(S[0], 1.0); // r1
    EXPECT_EQ(S[1], 2.0); // r2
    EXPECT_EQ(S[2], 5.0); // r5
    EXPECT_EQ(S[3], 0.5); // c_y
    EXPECT_EQ(S[4], 3.0); // r3
    EXPECT_EQ(S[5], 4.0); // r4
    EXPECT_EQ(S[6], 6.0); // r6
    EXPECT_EQ(S[7], -0.25);
    EXPECT_EQ(S[8], 2 * 3.0 - 2 * 1.0);
    EXPECT_EQ(S[9], 2 * 4.0 - 2 * 2.0);
    EXPECT_EQ(S[10], 2 * 6.0 - 2 * 5.0);
    for (int k = 11; k < 15; ++k) EXPECT_EQ(S[k], 0.0);
    EXPECT_EQ(S[15], 0.1 + 2 * -0.25 - 2 * 0.5);
    EXPECT_EQ(area, 2.0);
}

TEST_F(SegmentSums, SegmentWithPiecesAddsItsPiecesOnly) {
    With_Pieces block{};
    block.head.first = block.piece;
    block.head.count = block.head.capacity = 2;
    block.piece[0] = Segment(1.0, 0.0, 2.0, 1.0);
    block.piece[1] = Segment(1.5, 4.0, 0.0, 3.0);
    DWQB_Outline_Segment parent = Segment(2.5, 2.0, 1.0, 1e9); // its own values are ignored
    parent.pieces = &block.head;

    DWQB_Outline_Segment_List whole{}, parts{};
    double                    a_whole = 0.0, a_parts = 0.0;
    DWQB_Segment_Sum_About(&whole, &a_whole, &parent, 1.0, 1.0);
    DWQB_Segment_Sum_About(&parts, &a_parts, &block.piece[0], 1.0, 1.0);
    DWQB_Segment_Sum_About(&parts, &a_parts, &block.piece[1], 1.0, 1.0);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(whole.sums[k], parts.sums[k]) << k;
    EXPECT_EQ(a_whole, 2.5);

    // The scaled correction reaches every piece with its own area.
    DWQB_Segment_Add_Scaled(&parent, 1.0, 2.0, 3.0, 4.0);
    EXPECT_EQ(block.piece[0].r[0], 1.0 + 1.0);
    EXPECT_EQ(block.piece[1].r[3], 6.0 + 4.0 * 1.5);
    EXPECT_EQ(block.piece[1].r[4], 7.0); // r5 and r6 are not corrected
    EXPECT_EQ(parent.r[1], 1e9 + 1 + 2.0 * 2.5);
}

struct Chord {
    double y0, z0, y1, z1, s0, s1;
};
int Collect(double y0, double z0, double y1, double z1, double s0, double s1, void* user) {
    auto* v = static_cast<std::vector<Chord>*>(user);
    v->push_back(Chord{y0, z0, y1, z1, s0, s1});
    return static_cast<int>(v->size()) < 3 ? 1 : 0;
}

TEST_F(SegmentSums, ChordsOfAStraightLineAndOfAnArc) {
    DWQB_Line_Geometry g;
    DWQB_Geometry_Set(1, 2, 7, 10, 0, 1, 1, kDWQB_Geometry_Tolerance, &g);
    std::vector<Chord> chords;
    EXPECT_EQ(DWQB_Geometry_Chords(&g, 1, Collect, &chords), 1);
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_EQ(chords[0].y0, 1.0);
    EXPECT_EQ(chords[0].z0, 2.0);
    EXPECT_EQ(chords[0].y1, 7.0);
    EXPECT_EQ(chords[0].z1, 10.0);
    EXPECT_EQ(chords[0].s0, -1.0);
    EXPECT_EQ(chords[0].s1, 1.0);

    // An arc with n < 0 takes its step count; the third chord's 0 stops the walk.
    DWQB_Geometry_Set(-5, 0, 5, 0, 5, 1, 1, kDWQB_Geometry_Tolerance, &g);
    ASSERT_GT(g.steps, 3);
    chords.clear();
    EXPECT_EQ(DWQB_Geometry_Chords(&g, -1, Collect, &chords), 0);
    ASSERT_EQ(chords.size(), 3u);
    EXPECT_DOUBLE_EQ(chords[1].s0, -1.0 + 2.0 / g.steps);
    EXPECT_DOUBLE_EQ(chords[1].y0, chords[0].y1);
    // Every chord end lies on the circle of radius 5 about the origin.
    EXPECT_NEAR(std::hypot(chords[2].y1, chords[2].z1), 5.0, 1e-12);
    EXPECT_EQ(DWQB_Geometry_Chords(nullptr, 1, Collect, &chords), 0);
    EXPECT_EQ(DWQB_Geometry_Chords(&g, 1, nullptr, &chords), 0);
}

TEST_F(SegmentSums, ShearPositionsOfTheItemsOfAnI) {
    Node(1, -10, 15), Node(2, 0, 15), Node(3, 10, 15), Node(4, -10, -15), Node(5, 0, -15),
        Node(6, 10, -15);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1), Plate(3, 2, 5, 0.6), Plate(4, 4, 5, 1), Plate(5, 5, 6, 1);
    ASSERT_EQ(Build_Tree(), "");
    // Items: 1 start|A->E|end, 2 start|E->A, 3 A->E|end, 4 start|A->E, 5 A->E|end.
    struct Case {
        int number, position, direction;
    };
    const Case cases[] = {{1, 3001, 1}, {2, -1002, -1}, {3, 2003, 1}, {4, 1004, 1}, {5, 2005, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        int direction = 7;
        EXPECT_EQ(DWQB_Line_Shear_Position(c.number, &direction), c.position);
        EXPECT_EQ(direction, c.direction);
    }
    int direction = 7;
    EXPECT_EQ(DWQB_Line_Shear_Position(99, &direction), 0);
    EXPECT_EQ(direction, 0);
}

TEST_F(SegmentSums, FirstItemOfAChainFromAFreeEnd) {
    Node(1, 0, 0), Node(2, 10, 0), Node(3, 10, 10);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1);
    ASSERT_EQ(Build_Tree(), "");
    int direction = 0;
    EXPECT_EQ(DWQB_Line_Shear_Position(1, &direction), 1001);
    EXPECT_EQ(direction, 1);
}

TEST_F(SegmentSums, LineValueExtremesWithTooFewStationsTakeEleven) {
    Node(1, -10, 15), Node(2, 0, 15), Node(3, 10, 15), Node(4, -10, -15), Node(5, 0, -15),
        Node(6, 10, -15);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1), Plate(3, 2, 5, 0.6), Plate(4, 4, 5, 1), Plate(5, 5, 6, 1);
    ASSERT_EQ(Analyse(), "");
    double lo11[5], hi11[5];
    EXPECT_EQ(DWQB_Line_Value_Extremes(0, 11, lo11, 0.0, hi11, 1), 1);
    for (int n : {0, 1}) {
        double lo[5], hi[5];
        DWQB_Line_Value_Extremes(0, n, lo, 0.0, hi, 1);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(lo[k], lo11[k]);
            EXPECT_EQ(hi[k], hi11[k]);
        }
    }
    // The web's 1/t is the largest fifth value, the flanges' the smallest.
    EXPECT_DOUBLE_EQ(hi11[4], 1.0 / 0.6);
    EXPECT_DOUBLE_EQ(lo11[4], 1.0);
    EXPECT_EQ(DWQB_Line_Value_Extremes(0, 11, nullptr, 0.0, nullptr, 0), 1);
}

TEST_F(SegmentSums, WarpingExtremesWithoutALineHoldZero) {
    double                        lo[5] = {1, 1, 1, 1, 1}, hi[5] = {-1, -1, -1, -1, -1};
    DWQB_Warping_Extremes_Context c{};
    c.n = 3;
    c.minimum = lo;
    c.maximum = hi;
    EXPECT_EQ(DWQB_Warping_Extremes_Step(nullptr, 1, &c), 1);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(lo[k], 0.0);
        EXPECT_EQ(hi[k], 0.0);
    }
    // Later: the fourth and fifth ranges keep 0 inside them.
    lo[3] = 2.0, hi[4] = -2.0, lo[0] = 2.0;
    DWQB_Warping_Extremes_Step(nullptr, 1, &c);
    EXPECT_EQ(lo[3], 0.0);
    EXPECT_EQ(hi[4], 0.0);
    EXPECT_EQ(lo[0], 0.0); // widened by the station's 0
}

TEST_F(SegmentSums, WarpingExtremesOfAnIAreTheFlangeTips) {
    Node(1, -10, 15), Node(2, 0, 15), Node(3, 10, 15), Node(4, -10, -15), Node(5, 0, -15),
        Node(6, 10, -15);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1), Plate(3, 2, 5, 0.6), Plate(4, 4, 5, 1), Plate(5, 5, 6, 1);
    ASSERT_EQ(Analyse(), "");
    double                        lo[5], hi[5];
    DWQB_Warping_Extremes_Context c{};
    c.pole_mode = kDWQB_Pole_Shear_Centre;
    c.n = 11;
    c.minimum = lo;
    c.maximum = hi;
    DWQB_Tree_Visitor v{};
    v.line = DWQB_Warping_Extremes_Step;
    v.line_context = &c;
    DWQB_Walk_Result_Tree(&v);
    // omega = -/+ b h / 4 at the tips about the shear centre.
    EXPECT_NEAR(lo[0], -150.0, 1e-9);
    EXPECT_NEAR(hi[0], 150.0, 1e-9);
}

TEST_F(SegmentSums, CellCountOfARecord) {
    EXPECT_EQ(DWQB_Record_Cell_Count(nullptr), 0);
    Node(1, 0, 0), Node(2, 10, 0), Node(3, 10, 10), Node(4, 0, 10);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1), Plate(3, 3, 4, 1), Plate(4, 4, 1, 1);
    ASSERT_EQ(Analyse(), "");
    EXPECT_EQ(DWQB_Record_Cell_Count(DWQB_Result_Root()), 1);
    EXPECT_EQ(DWQB_Record_Cell_Count(DWQB_Result_Root()->entries[0]), 1);
}

} // namespace
