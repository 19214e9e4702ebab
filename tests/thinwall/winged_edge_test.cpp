// Winged-edge topology: angular links, parts, faces and the Euler check on a
// plate, a square, a box with a flange, a two-cell box, a circle of two arcs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "thinwall/thin_walled_model.h"
#include "thinwall/winged_edge.h"

namespace {

class WingedEdge : public ::testing::Test {
protected:
    void       SetUp() override { DWQB_Reset_Model(); }
    void       TearDown() override { DWQB_Reset_Model(); }
    void       Node(int n, double y, double z) { DWQB_Add_Node(n, y, z); }
    DWQB_Line* Line(int n, int a, int e, double rise = 0) {
        DWQB_Line_Data d{};
        d.t_a = d.t_e = 0.1;
        d.rise = rise;
        return DWQB_Add_Line(n, 0, a, e, &d);
    }
    // Builds the structure; returns what it printed.
    std::string Build() {
        testing::internal::CaptureStdout();
        _Winged_Edge_Structure();
        return testing::internal::GetCapturedStdout();
    }
    // Every side of every line faces a marked face of a walk.
    void Expect_All_Faces_Marked() {
        for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
            SCOPED_TRACE(l->number);
            EXPECT_TRUE(l->left_cell && l->right_cell);
            EXPECT_NE(l->left_side & (kDWQB_Side_Cell | kDWQB_Side_Outer), 0);
            EXPECT_NE(l->right_side & (kDWQB_Side_Cell | kDWQB_Side_Outer), 0);
        }
    }
};

constexpr int kCell = kDWQB_Side_Cell;
constexpr int kOuter = kDWQB_Side_Outer;

} // namespace

TEST_F(WingedEdge, SingleLineIsOneOuterBoundary) {
    Node(1, 0, 0), Node(2, 4, 0);
    DWQB_Line* l = Line(1, 1, 2);
    EXPECT_EQ(Build(), ""); // 2 + 0 - 1 - 1 = 0
    EXPECT_EQ(l->left_cell, l);
    EXPECT_EQ(l->right_cell, l);
    EXPECT_EQ(l->left_side, 0x29 | kOuter);
    EXPECT_EQ(l->right_side, 0x26 | kOuter); // right side, clockwise, started left
    EXPECT_EQ(l->part_head, l);
    EXPECT_EQ(l->a_next, nullptr);
    EXPECT_EQ(DWQB_Last_Topology().n_cells, 0);
}

TEST_F(WingedEdge, SquareHasOneCellAndOneOuterBoundary) {
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 1, 1), Node(4, 0, 1);
    DWQB_Line* l[] = {Line(1, 1, 2), Line(2, 2, 3), Line(3, 3, 4), Line(4, 4, 1)};
    EXPECT_EQ(Build(), "");
    for (DWQB_Line* x : l) {
        EXPECT_NE(x->left_side & kCell, 0) << x->number; // the inside is on the left
        EXPECT_NE(x->right_side & kOuter, 0) << x->number;
        EXPECT_EQ(x->left_cell, l[0]);
        EXPECT_EQ(x->right_cell, l[0]);
        EXPECT_EQ(x->part_head, l[0]);
    }
    EXPECT_EQ(DWQB_Last_Topology().n_cells, 1);
    // At node 2 line 2 leaves at 90 degrees and line 1 at 180 degrees.
    EXPECT_EQ(l[0]->e_next, l[1]);
    EXPECT_EQ(l[1]->a_prev, l[0]);
}

TEST_F(WingedEdge, BoxWithFlange) {
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 1, 1), Node(4, 0, 1), Node(5, 2, 0);
    Line(1, 1, 2), Line(2, 2, 3), Line(3, 3, 4), Line(4, 4, 1);
    DWQB_Line* flange = Line(5, 2, 5);
    EXPECT_EQ(Build(), ""); // 5 + 1 - 5 - 1 = 0
    Expect_All_Faces_Marked();
    EXPECT_NE(flange->left_side & kOuter, 0);
    EXPECT_NE(flange->right_side & kOuter, 0);
    EXPECT_EQ(flange->left_cell, flange->right_cell); // both sides in the outer walk
    EXPECT_EQ(DWQB_Last_Topology().n_cells, 1);
}

TEST_F(WingedEdge, TwoCellBoxAndTwoSeparateLines) {
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 2, 0), Node(4, 2, 1), Node(5, 1, 1), Node(6, 0, 1);
    Line(1, 1, 2), Line(2, 2, 3), Line(3, 3, 4), Line(4, 4, 5), Line(5, 5, 6), Line(6, 6, 1);
    DWQB_Line* web = Line(7, 2, 5);
    EXPECT_EQ(Build(), "");
    Expect_All_Faces_Marked();
    EXPECT_EQ(DWQB_Last_Topology().n_cells, 2);
    EXPECT_NE(web->left_side & kCell, 0);
    EXPECT_NE(web->right_side & kCell, 0);
    EXPECT_NE(web->left_cell, web->right_cell);

    DWQB_Reset_Model();
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 0, 2), Node(4, 1, 2);
    DWQB_Line* a = Line(1, 1, 2);
    DWQB_Line* b = Line(2, 3, 4);
    EXPECT_EQ(Build(), ""); // 4 + 0 - 2 - 2 = 0
    EXPECT_EQ(a->part_head, a);
    EXPECT_EQ(b->part_head, b);
    EXPECT_EQ(DWQB_Last_Topology().n_parts, 2);
    Expect_All_Faces_Marked();
}

TEST_F(WingedEdge, PartIsNamedByItsFirstLine) {
    // Line 3 joins lines 1 and 2 only through line 4, added last.
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 5, 0), Node(4, 6, 0), Node(5, 3, 3);
    DWQB_Line* l1 = Line(1, 1, 2);
    DWQB_Line* l2 = Line(2, 3, 4);
    DWQB_Line* l3 = Line(3, 2, 5);
    DWQB_Line* l4 = Line(4, 5, 3);
    EXPECT_EQ(Build(), "");
    for (DWQB_Line* l : {l1, l2, l3, l4}) EXPECT_EQ(l->part_head, l1);
}

TEST_F(WingedEdge, CircleOfTwoArcs) {
    // The lower half from (1, 0) to (-1, 0) and the upper half back: both
    // chords meet the nodes in one direction, the arcs in opposite ones.
    Node(1, 1, 0), Node(2, -1, 0);
    DWQB_Line* lower = Line(1, 1, 2, 1.0);
    DWQB_Line* upper = Line(2, 2, 1, 1.0);
    EXPECT_EQ(Build(), ""); // 2 + 1 - 2 - 1 = 0
    Expect_All_Faces_Marked();
    // The arcs run clockwise, so the circle's inside lies on their right.
    EXPECT_NE(lower->right_side & kCell, 0);
    EXPECT_NE(upper->right_side & kCell, 0);
    EXPECT_NE(lower->left_side & kOuter, 0);
}

TEST_F(WingedEdge, ThreeLinesAtANodeInAngularOrder) {
    Node(0, 0, 0), Node(1, 1, 0), Node(2, 0, 1), Node(3, -1, 0);
    DWQB_Line* east = Line(1, 0, 1);  // leaves at 0
    DWQB_Line* north = Line(2, 0, 2); // leaves at 90 degrees
    DWQB_Line* west = Line(3, 3, 0);  // arrives, leaves the node at 180 degrees
    EXPECT_EQ(Build(), "");
    EXPECT_EQ(east->a_next, north);
    EXPECT_EQ(east->a_prev, west);
    EXPECT_EQ(north->a_next, west);
    EXPECT_EQ(north->a_prev, east);
    EXPECT_EQ(west->e_next, east);
    EXPECT_EQ(west->e_prev, north);
    EXPECT_EQ(east->e_next, nullptr); // free end
    EXPECT_EQ(west->a_prev, nullptr);
}

TEST_F(WingedEdge, NodeWithoutLinesFailsTheEulerCheck) {
    Node(1, 0, 0), Node(2, 1, 0), Node(3, 7, 7);
    Line(1, 1, 2);
    EXPECT_EQ(Build(),
              "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 "
              "!= 0\n");
    DWQB_Reset_Model();
    Node(1, 0, 0);
    EXPECT_EQ(Build(),
              "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 1 + 0 - 0 - 0 = 1 "
              "!= 0\n");
}

TEST_F(WingedEdge, MoreThanHundredLinesAtOneNodeAreAllLinked) {
    const int n = 120;
    Node(1000, 0, 0);
    for (int i = 0; i < n; ++i) {
        double a = 2 * 3.14159265358979 * i / n;
        Node(i, std::cos(a), std::sin(a));
        Line(i, 1000, i);
    }
    EXPECT_EQ(Build(), "");
    int i = 0;
    for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next, ++i) {
        ASSERT_NE(l->a_next, nullptr) << i;
        EXPECT_EQ(l->a_next->number, (i + 1) % n);
        EXPECT_EQ(l->a_prev->number, (i + n - 1) % n);
    }
}

TEST_F(WingedEdge, ReportsASideLeftWithoutFace) {
    Node(1, 0, 0), Node(2, 1, 0);
    DWQB_Line* l = Line(9, 1, 2);
    testing::internal::CaptureStdout();
    // A walk whose start side is already stamped stops at once.
    l->left_cell = l;
    EXPECT_EQ(_Winged_Edge_Outline(l, 0x29), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in _Winged_Edge_Outline: line 9\n");
}
