// Walks over the result tree and the part shear flows: the visitor's order
// and stops, unit shear flows whose resultants are the unit shear forces (open
// and closed sections), the rectangle's shear factor 6/5, and the torsional
// flow of a box for a unit torque.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "outline_tree_fixture.h"
#include "thinwall/result_tree.h"
#include "thinwall/station_values.h"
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

TEST_F(TreeWalk, StraightPlateFlowAndShearFactor) {
    // One plate along y: q for V_y = 1 is the parabola 6 x (L - x) / L^3 with
    // 1.5 / L in the middle; its resultant is 1 and A int q^2 / t ds = 6/5.
    // All lines on one straight line: the flow across the plate is 0.
    const double L = 10, t = 0.5;
    Node(1, 0, 0), Node(2, L, 0);
    Plate(1, 1, 2, t);
    EXPECT_EQ(Analyse(), "");
    const DWQB_Line* l = DWQB_Find_Line(1);
    double           x[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Values_At(l, 0, x, 0.0, 0.0, 0);
    EXPECT_NEAR(std::fabs(x[0]), 1.5 / L, 1e-12);
    EXPECT_NEAR(x[1], 0.0, 1e-20);
    for (double s : {-1.0, 1.0}) {
        double e[5] = {0, 0, 0, 0, 0};
        DWQB_Line_Values_At(l, 0, e, s, 0.0, 0);
        EXPECT_NEAR(e[0], 0.0, 1e-14);
    }
    const double* g = Root_Integrals();
    EXPECT_NEAR(g[kDWQB_I_Eta_Dy], 1.0, 1e-12);
    EXPECT_NEAR(g[kDWQB_I_K_Y], 1.2, 1e-12);
    EXPECT_EQ(DWQB_Result_Root()->entries[0]->cells, 0);
    EXPECT_EQ(DWQB_Result_Root()->cells, 0);
}

TEST_F(TreeWalk, ShearFlowResultantsAreTheUnitForces) {
    // int q_eta dy = int q_zeta dz = 1 and the cross terms 0, for an open
    // unsymmetric channel, an L, two separate angles sharing the forces, and a
    // closed box with unequal walls.
    struct Model {
        const char* name;
        void (*build)();
    };
    const Model models[] = {
        {"channel",
         [] {
             Node(1, 10, 10), Node(2, 0, 10), Node(3, 0, -10), Node(4, 6, -10);
             Plate(1, 1, 2, 1.0), Plate(2, 2, 3, 0.6), Plate(3, 3, 4, 0.8);
         }},
        {"angle",
         [] {
             Node(1, 0, 12), Node(2, 0, 0), Node(3, 7, 0);
             Plate(1, 2, 1, 1.0), Plate(2, 2, 3, 0.5);
         }},
        {"two angles",
         [] {
             Node(1, 0, 0), Node(2, 0, 12), Node(3, 7, 0), Node(4, 20, 5), Node(5, 20, -5),
                 Node(6, 15, -5);
             Plate(1, 1, 2, 1.0), Plate(2, 1, 3, 0.5), Plate(3, 4, 5, 0.8), Plate(4, 5, 6, 0.8);
         }},
        {"box",
         [] {
             Node(1, 0, 0), Node(2, 30, 0), Node(3, 30, 20), Node(4, 0, 20);
             Plate(1, 1, 2, 1.5), Plate(2, 2, 3, 0.6), Plate(3, 3, 4, 1.0), Plate(4, 4, 1, 0.6);
         }},
    };
    for (const Model& m : models) {
        SCOPED_TRACE(m.name);
        DWQB_Reset_Model();
        m.build();
        EXPECT_EQ(Analyse(), "");
        const double* g = Root_Integrals();
        EXPECT_NEAR(g[kDWQB_I_Eta_Dy], 1.0, 1e-9);
        EXPECT_NEAR(g[kDWQB_I_Eta_Dy + 1], 0.0, 1e-9);
        EXPECT_NEAR(g[kDWQB_I_Eta_Dy + 2], 0.0, 1e-9);
        EXPECT_NEAR(g[kDWQB_I_Eta_Dy + 3], 1.0, 1e-9);
    }
}

TEST_F(TreeWalk, BoxTorsionalFlowForAUnitTorque) {
    // Bredt: q = T / (2 A_m) on every wall, running round the cell.
    const double b = 30, h = 20;
    Node(1, 0, 0), Node(2, b, 0), Node(3, b, h), Node(4, 0, h);
    Plate(1, 1, 2, 1.5), Plate(2, 2, 3, 0.6), Plate(3, 3, 4, 1.0), Plate(4, 4, 1, 0.6);
    EXPECT_EQ(Analyse(), "");
    EXPECT_EQ(DWQB_Result_Root()->entries[0]->cells, 1);
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
        EXPECT_NEAR(l->result->shear_block[kDWQB_S_Q_T], 1.0 / (2 * b * h), 1e-12)
            << "line " << l->number;
}
