// Walks over the result tree: the visitor's order and stops.

#include <gtest/gtest.h>

#include <string>

#include "outline_tree_fixture.h"
#include "thinwall/result_tree.h"
#include "thinwall/tree_walk.h"

namespace {

class TreeWalk : public OutlineTree {};

struct Trace {
    std::string s;
    int         refuse_part = -1; // part begin returns 0 for this part
    int         parts = 0;
};

DWQB_Tree_Visitor Tracer(Trace* t) {
    DWQB_Tree_Visitor v{};
    v.section_begin = [](DWQB_Result_Record*, void* c) {
        static_cast<Trace*>(c)->s += "S";
        return 1;
    };
    v.part_begin = [](DWQB_Result_Record*, void* c) {
        auto* t = static_cast<Trace*>(c);
        t->s += "P";
        return t->parts++ == t->refuse_part ? 0 : 1;
    };
    v.line = [](DWQB_Line* l, int, void* c) {
        static_cast<Trace*>(c)->s += "l" + std::to_string(l->number);
        return 1;
    };
    v.shear_item = [](DWQB_Shear_Item* it, void* c) {
        static_cast<Trace*>(c)->s += "i" + std::to_string(it->line->number);
        return 1;
    };
    v.part_end = [](DWQB_Result_Record*, void* c) {
        static_cast<Trace*>(c)->s += "E";
        return 1;
    };
    v.section_end = [](DWQB_Result_Record*, void* c) {
        static_cast<Trace*>(c)->s += "Z";
        return 1;
    };
    v.section_context = v.part_context = v.line_context = v.item_context = t;
    return v;
}

} // namespace

TEST_F(TreeWalk, VisitorOrderAndStops) {
    // Two parts; the second has two lines, its items in shear-item order.
    Node(1, 0, 0), Node(2, 10, 0), Node(3, 0, 5), Node(4, 10, 5), Node(5, 20, 5);
    Plate(1, 1, 2, 1), Plate(2, 3, 4, 1), Plate(3, 5, 4, 1);
    EXPECT_EQ(Build_Tree(), "");
    Trace             t;
    DWQB_Tree_Visitor v = Tracer(&t);
    EXPECT_EQ(DWQB_Walk_Result_Tree(&v), 1);
    EXPECT_EQ(t.s, "SPl1i1EPl2l3i2i3EZ");
    // A part begin that refuses ends the walk without the section end.
    Trace stop;
    stop.refuse_part = 1;
    v = Tracer(&stop);
    EXPECT_EQ(DWQB_Walk_Result_Tree(&v), 0);
    EXPECT_EQ(stop.s, "SPl1i1EP");
    // One part alone.
    Trace one;
    v = Tracer(&one);
    EXPECT_EQ(DWQB_Visit_Part(DWQB_Result_Root()->entries[1], &v), 1);
    EXPECT_EQ(one.s, "Pl2l3i2i3E");
}

TEST_F(TreeWalk, EmptyRootStillBeginsAndEnds) {
    Node(1, 0, 0);
    EXPECT_EQ(DWQB_Init_Result_Buffer(), kDWQB_Tree_Built);
    ASSERT_EQ(DWQB_Result_Root()->count, 0);
    Trace             t;
    DWQB_Tree_Visitor v = Tracer(&t);
    EXPECT_EQ(DWQB_Walk_Result_Tree(&v), 1);
    EXPECT_EQ(t.s, "SZ");
    DWQB_Forget_Result_Tree();
    EXPECT_EQ(DWQB_Walk_Result_Tree(&v), 0);
}
