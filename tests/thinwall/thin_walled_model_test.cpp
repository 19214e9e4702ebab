// The thin-walled model: adding, reading back, moving and emptying it, and the
// geometry of straight and arc lines.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class ThinWalledModel : public ::testing::Test {
protected:
    void SetUp() override { DWQB_Reset_Model(); }
    void TearDown() override { DWQB_Reset_Model(); }
};

DWQB_Line* Add_Arc(int number, int a, int e, double rise, double t_a, double t_e) {
    DWQB_Line_Data d{};
    d.t_a = t_a;
    d.t_e = t_e;
    d.rise = rise;
    return DWQB_Add_Line(number, 0, a, e, &d);
}

} // namespace

TEST_F(ThinWalledModel, HalfCircleArc) {
    DWQB_Add_Node(1, 1.0, 0.0);
    DWQB_Add_Node(2, -1.0, 0.0);
    // Rise 1 to the left of the chord A -> E (direction -y, left is -z).
    const DWQB_Line_Geometry& g = Add_Arc(1, 1, 2, 1.0, 0.2, 0.2)->geom;
    EXPECT_NEAR(g.theta, kPi / 2, 1e-12);
    EXPECT_NEAR(g.radius, 1.0, 1e-12);
    EXPECT_NEAR(g.y_m, 0.0, 1e-12);
    EXPECT_NEAR(g.z_m, 0.0, 1e-12);
    EXPECT_EQ(g.steps, 20); // 2 int((pi/2) 0.5 / sqrt(0.006))
    EXPECT_NEAR(g.length, kPi, 1e-12);
    double y, z;
    DWQB_Geometry_Point(0.0, 0.0, &g, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, -1.0, 1e-12);
    DWQB_Geometry_Point(1.0, 0.0, &g, &y, &z);
    EXPECT_NEAR(y, -1.0, 1e-12);
    EXPECT_NEAR(z, 0.0, 1e-12);
    // The left face lies outside the circle, the right face inside.
    DWQB_Geometry_Point(0.0, 1.0, &g, &y, &z);
    EXPECT_NEAR(z, -1.1, 1e-12);
    DWQB_Geometry_Point(0.0, -1.0, &g, &y, &z);
    EXPECT_NEAR(z, -0.9, 1e-12);
}

TEST_F(ThinWalledModel, NegativeRiseBendsToTheRight) {
    DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Add_Node(2, 4.0, 0.0);
    const DWQB_Line_Geometry& g = Add_Arc(1, 1, 2, -1.0, 0.1, 0.1)->geom;
    // c = 4, f = -1: R = (16 + 4) / -8 = -2.5, cos theta = (16 - 4) / 20.
    EXPECT_NEAR(g.radius, -2.5, 1e-12);
    EXPECT_NEAR(g.theta, -std::acos(0.6), 1e-12);
    EXPECT_NEAR(g.z_m, 1.5, 1e-12);
    EXPECT_NEAR(g.length, 2.0 * std::acos(0.6) * 2.5, 1e-12);
    double y, z;
    DWQB_Geometry_Point(0.0, 0.0, &g, &y, &z);
    EXPECT_NEAR(y, 2.0, 1e-12);
    EXPECT_NEAR(z, -1.0, 1e-12);
}

TEST_F(ThinWalledModel, SmallRiseIsStraight) {
    DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Add_Node(2, 2.0, 0.0);
    const DWQB_Line_Geometry& flat = Add_Arc(1, 1, 2, 0.002, 0.1, 0.1)->geom; // 0.001 x chord
    EXPECT_EQ(flat.steps, 0);
    EXPECT_NEAR(flat.half_length, 1.0, 1e-15);
    EXPECT_NEAR(flat.length, 2.0, 1e-15);
    const DWQB_Line_Geometry& bent = Add_Arc(2, 1, 2, 0.0021, 0.1, 0.1)->geom;
    EXPECT_GT(bent.steps, 0);
    EXPECT_NEAR(bent.half_length, 0.0, 1e-15);
}

TEST_F(ThinWalledModel, TangentIsTheDerivativeOfThePoint) {
    DWQB_Add_Node(1, 0.5, -1.0);
    DWQB_Add_Node(2, 3.0, 2.0);
    const DWQB_Line* lines[] = {Add_Arc(1, 1, 2, 0.0, 0.4, 1.2), Add_Arc(2, 1, 2, 0.8, 0.4, 1.2),
                                Add_Arc(3, 1, 2, -1.3, 1.0, 0.3)};
    const double     h = 1e-6;
    for (const DWQB_Line* l : lines) {
        for (double s : {-1.0, -0.3, 0.6}) {
            for (double u : {-1.0, 0.0, 1.0}) {
                SCOPED_TRACE(testing::Message()
                             << "line " << l->number << " s " << s << " u " << u);
                double y1, z1, y2, z2, dy, dz;
                DWQB_Geometry_Point(s - h, u, &l->geom, &y1, &z1);
                DWQB_Geometry_Point(s + h, u, &l->geom, &y2, &z2);
                DWQB_Geometry_Tangent(s, u, &l->geom, &dy, &dz);
                EXPECT_NEAR(dy, (y2 - y1) / (2 * h), 1e-7);
                EXPECT_NEAR(dz, (z2 - z1) / (2 * h), 1e-7);
            }
        }
    }
}

TEST_F(ThinWalledModel, LocateInvertsThePoint) {
    DWQB_Add_Node(1, 0.5, -1.0);
    DWQB_Add_Node(2, 3.0, 2.0);
    const DWQB_Line* lines[] = {Add_Arc(1, 1, 2, 0.0, 0.4, 1.2), Add_Arc(2, 1, 2, 0.8, 0.4, 1.2),
                                Add_Arc(3, 1, 2, -1.3, 1.0, 0.3)};
    for (const DWQB_Line* l : lines) {
        for (double s : {-0.9, 0.1, 0.7}) {
            for (double u : {-1.0, 0.5}) {
                double y, z, s2, u2;
                DWQB_Geometry_Point(s, u, &l->geom, &y, &z);
                DWQB_Geometry_Locate(y, z, &l->geom, &s2, &u2);
                EXPECT_NEAR(s2, s, 1e-12);
                EXPECT_NEAR(u2, u, 1e-12);
            }
        }
    }
}

TEST_F(ThinWalledModel, RotationByQuarterTurn) {
    DWQB_Add_Node(1, 1.0, 0.0);
    DWQB_Add_Node(2, 2.0, 0.0);
    DWQB_Line*     l = DWQB_Add_Line_Constant_T(1, 1, 2, 0.5);
    DWQB_Transform t{0.0, 0.0, kPi / 2};
    EXPECT_EQ(DWQB_Move_Model(&t), 1);
    const DWQB_Node* n = DWQB_Get_Model()->first_node;
    EXPECT_NEAR(n->y, 0.0, 1e-15);
    EXPECT_NEAR(n->z, 1.0, 1e-15);
    EXPECT_NEAR(l->geom.angle, kPi / 2, 1e-12);
    EXPECT_NEAR(l->geom.half_t, 0.25, 1e-15);
    // The shift comes first: (1, 0) + (1, 0), turned, is (0, 2).
    DWQB_Transform back{0.0, 0.0, -kPi / 2};
    DWQB_Move_Model(&back);
    DWQB_Transform shift_turn{1.0, 0.0, kPi / 2};
    DWQB_Move_Model(&shift_turn);
    EXPECT_NEAR(n->y, 0.0, 1e-12);
    EXPECT_NEAR(n->z, 2.0, 1e-12);
    EXPECT_EQ(DWQB_Move_Model(nullptr), 0);
}

TEST_F(ThinWalledModel, ResetReusesTheFirstOldRecords) {
    DWQB_Node* first = DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Add_Node(2, 1.0, 0.0);
    DWQB_Line* line = DWQB_Add_Line_Constant_T(7, 1, 2, 0.1);
    DWQB_Reset_Model();
    EXPECT_EQ(DWQB_Get_Model()->first_node, nullptr);
    EXPECT_EQ(DWQB_Find_Line(7), nullptr);
    DWQB_Node* again = DWQB_Add_Node(5, 3.0, 4.0);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->number, 5);
    EXPECT_EQ(again->line_count, 0);
    EXPECT_EQ(again->next, nullptr);
    EXPECT_EQ(DWQB_Add_Line(8, 0, 5, 5, nullptr), line);
}

TEST_F(ThinWalledModel, LineBeforeItsNodesGivesStatus6) {
    DWQB_Line* l = DWQB_Add_Line_Constant_T(1, 1, 2, 0.1);
    DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Add_Node(2, 1.0, 0.0);
    EXPECT_EQ(DWQB_Get_Model()->status, 6);
    EXPECT_EQ(DWQB_Get_Model()->first_line, l);
    EXPECT_EQ(l->node_a, nullptr);
    EXPECT_NEAR(l->geom.length, 0.0, 0.0);
    // A later good line does not clear the status; a reset does.
    DWQB_Add_Line_Constant_T(2, 1, 2, 0.1);
    EXPECT_EQ(DWQB_Get_Model()->status, 6);
    DWQB_Reset_Model();
    EXPECT_EQ(DWQB_Get_Model()->status, 0);
}

TEST_F(ThinWalledModel, DuplicateNodeNumberBindsTheLaterNode) {
    DWQB_Node* early = DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Node* late = DWQB_Add_Node(1, 5.0, 0.0);
    DWQB_Node* other = DWQB_Add_Node(2, 0.0, 3.0);
    DWQB_Line* l = DWQB_Add_Line_Constant_T(1, 1, 2, 0.1);
    EXPECT_EQ(l->node_a, late);
    EXPECT_EQ(early->line_count, 1);
    EXPECT_EQ(late->line_count, 1);
    EXPECT_EQ(other->line_count, 1);
    EXPECT_NEAR(l->geom.length, std::sqrt(34.0), 1e-12);
}

TEST_F(ThinWalledModel, LineFromANodeToItself) {
    DWQB_Node* n = DWQB_Add_Node(3, 1.0, 1.0);
    DWQB_Line* l = DWQB_Add_Line_Constant_T(1, 3, 3, 0.1);
    EXPECT_EQ(l->node_a, n);
    EXPECT_EQ(l->node_e, n);
    EXPECT_EQ(n->line_count, 2);
    EXPECT_NEAR(l->geom.length, 0.0, 0.0);
    EXPECT_NEAR(l->geom.cos_a, 1.0, 0.0);
    EXPECT_EQ(DWQB_Get_Model()->status, 0);
}

TEST_F(ThinWalledModel, GetNodesChecksArraysAndCapacity) {
    int    num[2];
    double y[2], z[2];
    EXPECT_EQ(DWQB_Get_Nodes(num, y, z, 0), 0);
    DWQB_Add_Node(4, 1.5, 2.5);
    DWQB_Add_Node(9, -1.0, 0.0);
    EXPECT_EQ(DWQB_Get_Nodes(num, y, z, 1), -1);
    EXPECT_EQ(DWQB_Get_Nodes(num, nullptr, z, 2), -1);
    ASSERT_EQ(DWQB_Get_Nodes(num, y, z, 2), 2);
    EXPECT_EQ(num[0], 4);
    EXPECT_EQ(num[1], 9);
    EXPECT_NEAR(y[0], 1.5, 0.0);
    EXPECT_NEAR(z[0], 2.5, 0.0);
}

TEST_F(ThinWalledModel, GetLinesReturnsTheStoredRise) {
    DWQB_Add_Node(1, 1.0, 0.0);
    DWQB_Add_Node(2, -1.0, 0.0);
    DWQB_Line_Data in{0.2, 0.3, 1.0, 0.1, -0.2, 1.0, 2.0, 3.0, 4.0};
    DWQB_Add_Line(11, 1, 1, 2, &in);
    int            num[1], type[1], a[1], e[1];
    DWQB_Line_Data out[1];
    ASSERT_EQ(DWQB_Get_Lines(num, type, a, e, out, 1), 1);
    EXPECT_EQ(num[0], 11);
    EXPECT_EQ(type[0], 1);
    EXPECT_EQ(a[0], 1);
    EXPECT_EQ(e[0], 2);
    const double want[9] = {0.2, 0.3, 1.0, 0.1, -0.2, 1.0, 2.0, 3.0, 4.0};
    const double got[9] = {out[0].t_a,  out[0].t_e,  out[0].rise, out[0].angle_a, out[0].angle_e,
                           out[0].r_al, out[0].r_ar, out[0].r_el, out[0].r_er};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(got[i], want[i], 1e-15) << "value " << i;
    // The rise read back rebuilds the same arc.
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 1.0, 0.0);
    DWQB_Add_Node(2, -1.0, 0.0);
    EXPECT_NEAR(DWQB_Add_Line(11, 1, 1, 2, &out[0])->geom.length, kPi, 1e-12);
}

TEST_F(ThinWalledModel, GetLinesRefusesCapacityAndMissingNodes) {
    DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Add_Node(2, 1.0, 0.0);
    DWQB_Add_Line_Constant_T(1, 1, 2, 0.1);
    DWQB_Add_Line_Constant_T(2, 2, 1, 0.1);
    int            num[2], type[2], a[2], e[2];
    DWQB_Line_Data d[2];
    EXPECT_EQ(DWQB_Get_Lines(num, type, a, e, d, 1), -1);
    EXPECT_EQ(DWQB_Get_Lines(num, type, nullptr, e, d, 2), -1);
    EXPECT_EQ(DWQB_Get_Lines(num, type, a, e, d, 2), 2);
    DWQB_Add_Line_Constant_T(3, 1, 99, 0.1);
    int            num3[3], type3[3], a3[3], e3[3];
    DWQB_Line_Data d3[3];
    EXPECT_EQ(DWQB_Get_Lines(num3, type3, a3, e3, d3, 3), -1);
}

TEST_F(ThinWalledModel, LookUpsByNumber) {
    DWQB_Add_Node(1, 0.0, 0.0);
    DWQB_Add_Node(2, 1.0, 0.0);
    DWQB_Line* a = DWQB_Add_Line_Constant_T(5, 1, 2, 0.1);
    DWQB_Line* b = DWQB_Add_Line_Constant_T(5, 2, 1, 0.1);
    a->omega_a = 1.5;
    a->omega_e = -2.5;
    b->omega_a = 9.0;
    EXPECT_EQ(DWQB_Find_Line(5), a);
    EXPECT_EQ(DWQB_Get_Line_Result(5), &a->edge[0]);
    EXPECT_EQ(DWQB_Find_Line(6), nullptr);
    EXPECT_EQ(DWQB_Get_Model()->hit_line, a); // a miss keeps the cache
    double w1 = 0, w2 = 0;
    EXPECT_EQ(DWQB_Get_Line_Values(5, &w1, &w2), 1);
    EXPECT_NEAR(w1, 1.5, 0.0);
    EXPECT_NEAR(w2, -2.5, 0.0);
    EXPECT_EQ(DWQB_Get_Line_Values(6, &w1, &w2), 0);
    EXPECT_EQ(a->edge[3].flags, kDWQB_Edge_Invalid);
}

TEST_F(ThinWalledModel, LinePointOfOutlineEdges) {
    DWQB_Outline_Edge e{};
    e.flags = kDWQB_Edge_Set;
    e.y0 = 1.0, e.z0 = 2.0, e.y1 = 3.0, e.z1 = 6.0;
    double y, z;
    DWQB_Line_Point(0.5, &e, &y, &z);
    EXPECT_NEAR(y, 2.5, 1e-15);
    EXPECT_NEAR(z, 5.0, 1e-15);
    // A half circle edge of its own: from (1, 0) to (-1, 0) with rise 1 (to -z).
    DWQB_Outline_Edge arc{};
    arc.flags = kDWQB_Edge_Set | kDWQB_Edge_Arc;
    arc.y0 = 1.0, arc.y1 = -1.0, arc.rise = 1.0;
    DWQB_Line_Point(0.0, &arc, &y, &z);
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, -1.0, 1e-12);
    DWQB_Line_Point(-0.5, &arc, &y, &z);
    EXPECT_NEAR(y, std::cos(kPi / 4), 1e-12);
    EXPECT_NEAR(z, -std::sin(kPi / 4), 1e-12);
    // An edge on its owning line maps s into the line's ranges.
    DWQB_Add_Node(1, 1.0, 0.0);
    DWQB_Add_Node(2, -1.0, 0.0);
    DWQB_Line*        l = Add_Arc(1, 1, 2, -1.0, 0.2, 0.2);
    DWQB_Outline_Edge face{};
    face.flags = kDWQB_Edge_Set | kDWQB_Edge_Arc;
    face.owner = l;
    face.s_from = -1.0, face.s_to = 0.0, face.u_from = 1.0, face.u_to = 1.0;
    DWQB_Line_Point(1.0, &face, &y, &z); // line s = 0, left face: inside the circle
    EXPECT_NEAR(y, 0.0, 1e-12);
    EXPECT_NEAR(z, 0.9, 1e-12);
    DWQB_Line_Point(0.0, nullptr, &y, &z);
    EXPECT_NEAR(y, 0.0, 0.0);
}

namespace {
int   g_destroyed = 0;
int   g_released = 0;
void* Create(double, void*) {
    return nullptr;
}
void Destroy(void*, void*) {
    ++g_destroyed;
}
void Release(void*) {
    ++g_released;
}
} // namespace

TEST_F(ThinWalledModel, ResetReleasesMasksAndProblem) {
    static int            problem, mask;
    Resistance_Method_Ops ops{Create, nullptr, Destroy, nullptr};
    DWQB_Model*           m = DWQB_Get_Model();
    m->callbacks.ops = &ops;
    m->callbacks.problem = &problem;
    m->callbacks.creating = 1;
    m->masks.mask[1] = &mask;
    m->masks.failed[0] = 1;
    m->masks.release = Release;
    DWQB_Reset_Model();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(g_released, 1);
    EXPECT_EQ(m->callbacks.problem, nullptr);
    EXPECT_EQ(m->callbacks.creating, 0);
    EXPECT_EQ(m->masks.mask[1], nullptr);
    EXPECT_EQ(m->masks.failed[0], 0);
    m->callbacks.ops = nullptr;
}

namespace {
struct Chord_Walk {
    std::vector<double> y, z; // chord starts, then the last end
    double              length = 0;
};
Chord_Walk Walk(const DWQB_Outline_Edge& e) {
    Chord_Walk w;
    DWQB_For_Edge_Chords(e, [&w](double y0, double z0, double y1, double z1) {
        if (w.y.empty()) w.y.push_back(y0), w.z.push_back(z0);
        EXPECT_EQ(y0, w.y.back());
        EXPECT_EQ(z0, w.z.back());
        w.y.push_back(y1);
        w.z.push_back(z1);
    });
    w.length = DWQB_Edge_Length(e);
    return w;
}
} // namespace

// The chord walk of an arc edge follows the edge and its owner's geometry as
// they are at the time of the walk, however often it was walked before.
TEST_F(ThinWalledModel, ChordWalkFollowsTheEdgeAndItsOwner) {
    DWQB_Add_Node(1, 1.0, 0.0);
    DWQB_Add_Node(2, -1.0, 0.0);
    DWQB_Line*        l = Add_Arc(1, 1, 2, -1.0, 0.2, 0.2); // half circle about the origin
    DWQB_Outline_Edge face{};
    face.flags = kDWQB_Edge_Set | kDWQB_Edge_Arc;
    face.owner = l;
    face.steps = 3;
    face.s_from = -1.0, face.s_to = 0.0, face.u_from = 1.0, face.u_to = 1.0;

    // A quarter of the inner face, radius 0.9, in six chords of 15 degrees.
    const Chord_Walk first = Walk(face);
    ASSERT_EQ(first.y.size(), 7u);
    const double chord = 2 * 0.9 * std::sin(kPi / 24);
    for (size_t k = 0; k < first.y.size(); ++k)
        EXPECT_NEAR(std::hypot(first.y[k], first.z[k]), 0.9, 1e-12) << k;
    EXPECT_NEAR(first.y[0], 0.9, 1e-12);
    EXPECT_NEAR(first.z[6], 0.9, 1e-12);
    EXPECT_NEAR(first.length, 6 * chord, 1e-12);
    const Chord_Walk again = Walk(face);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(again.z, first.z);
    EXPECT_EQ(again.length, first.length);

    // The owner moved: the same edge now lies 2 to the right.
    const DWQB_Transform shift{2.0, 0.0, 0.0};
    DWQB_Move_Model(&shift);
    const Chord_Walk moved = Walk(face);
    ASSERT_EQ(moved.y.size(), 7u);
    for (size_t k = 0; k < moved.y.size(); ++k) {
        EXPECT_NEAR(moved.y[k], first.y[k] + 2.0, 1e-12) << k;
        EXPECT_NEAR(moved.z[k], first.z[k], 1e-12) << k;
    }

    // The edge itself changed: the other quarter in four chords.
    face.s_from = 0.0, face.s_to = 1.0, face.steps = 2;
    const Chord_Walk other = Walk(face);
    ASSERT_EQ(other.y.size(), 5u);
    EXPECT_NEAR(other.y[0], 2.0, 1e-12);
    EXPECT_NEAR(other.z[0], 0.9, 1e-12);
    EXPECT_NEAR(other.y[4], 2.0 - 0.9, 1e-12);
    EXPECT_NEAR(other.length, 4 * 2 * 0.9 * std::sin(kPi / 16), 1e-12);

    // Forgotten points and a walk after them give the same points.
    DWQB_Forget_Edge_Points();
    const Chord_Walk fresh = Walk(face);
    EXPECT_EQ(fresh.y, other.y);
    EXPECT_EQ(fresh.z, other.z);
}
