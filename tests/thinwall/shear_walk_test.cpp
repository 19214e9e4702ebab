// Part shear and warping walk: the static moments of an angle worked by hand
// (with a line walked from E to A), a root that is no group, and the
// sectorial part step of a part without area.

#include <gtest/gtest.h>

#include <cmath>

#include "outline_tree_fixture.h"
#include "thinwall/result_tree.h"
#include "thinwall/sectorial.h"
#include "thinwall/shear_walk.h"
#include "thinwall/tree_walk.h"

namespace {

class ShearWalk : public OutlineTree {};

} // namespace

TEST_F(ShearWalk, StaticMomentsOfAnAngle) {
    // Legs corner -> (0, a) and corner -> (c, 0), thickness t; the first is
    // walked from its free end (E to A), the second continues from the corner.
    const double a = 12, c = 6, t = 0.5;
    Node(1, 0, 0), Node(2, 0, a), Node(3, c, 0);
    DWQB_Line* up = Plate(1, 1, 2, t);
    DWQB_Line* along = Plate(2, 1, 3, t);
    EXPECT_EQ(Build_Tree(), "");
    DWQB_Result_Record* root = DWQB_Result_Root();
    DWQB_Sum_Result_Tree(root);
    DWQB_Result_Record* part = root->entries[0];
    ASSERT_EQ(part->n_shear, 2);
    EXPECT_EQ(part->shear[0].line, up);
    EXPECT_EQ(part->shear[0].flags & kDWQB_Item_E_To_A, kDWQB_Item_E_To_A);

    DWQB_Shear_Walk_Context ctx{};
    EXPECT_EQ(DWQB_Shear_Walk_Begin(root, &ctx), 1);
    EXPECT_EQ(DWQB_Shear_Part_Begin(part, &ctx), 1);
    const double A = t * (a + c), yp = t * c * c / 2 / A, zp = t * a * a / 2 / A;
    EXPECT_NEAR(ctx.part.v[kDWQB_SV_Y_C], yp, 1e-12);
    EXPECT_NEAR(ctx.part.v[kDWQB_SV_Z_C], zp, 1e-12);
    const double al = ctx.part.v[kDWQB_SV_Alpha], ca = std::cos(al), sa = std::sin(al);

    // The vertical leg from its tip: Q_y = t a (0 - y_p), Q_z = t a (a/2 - z_p).
    EXPECT_EQ(DWQB_Shear_Item_Step(&part->shear[0], &ctx), 1);
    const double  qy = t * a * (0 - yp), qz = t * a * (a / 2 - zp);
    const double  q_eta = qy * ca + qz * sa, q_zeta = qz * ca - qy * sa;
    const double* b = up->result->shear_block;
    EXPECT_NEAR(b[kDWQB_S_Eta_E], 0.0, 0.0); // the free tip, stored at E
    EXPECT_NEAR(b[kDWQB_S_Eta_A], -q_eta, 1e-12);
    EXPECT_NEAR(b[kDWQB_S_Zeta_A], -q_zeta, 1e-12);
    EXPECT_NEAR(DWQB_Get_Model()->first_node->inflow[0], q_eta, 1e-12);
    // Deviation at s = 0.2 (x = 0.6 a from A): a'(s) = t x (0 - y_p) - 0.6 Q_y = 0,
    // b'(s) = t x (x/2 - z_p) - 0.6 Q_z = t a^2 (0.18 - 0.3).
    const double dev_b = t * a * a * (0.18 - 0.3);
    EXPECT_NEAR(b[kDWQB_S_Eta_Dev + 2], dev_b * sa, 1e-12);
    EXPECT_NEAR(b[kDWQB_S_Zeta_Dev + 2], dev_b * ca, 1e-12);
    // Twice the swept area about the origin of a line through the origin: 0.
    EXPECT_NEAR(b[kDWQB_S_Omega_E], 0.0, 0.0);

    // The horizontal leg takes the corner's inflow; the whole part's first
    // moment about its centroid is 0, so its free tip ends at 0.
    DWQB_Shear_Item_Step(&part->shear[1], &ctx);
    const double* h = along->result->shear_block;
    EXPECT_NEAR(h[kDWQB_S_Eta_A], q_eta, 1e-12);
    EXPECT_NEAR(h[kDWQB_S_Eta_E], 0.0, 1e-12);
    EXPECT_NEAR(h[kDWQB_S_Zeta_E], 0.0, 1e-12);
    EXPECT_EQ(DWQB_Get_Model()->first_node->flags & kDWQB_Node_Reached, kDWQB_Node_Reached);
}

TEST_F(ShearWalk, RootThatIsNoGroup) {
    Node(1, 0, 0), Node(2, 10, 0);
    DWQB_Line* l = Plate(1, 1, 2, 1);
    EXPECT_EQ(Build_Tree(), "");
    DWQB_Result_Record* root = DWQB_Result_Root();
    DWQB_Sum_Result_Tree(root);
    root->kind = kDWQB_Record_Line;
    root->integrals.v[kDWQB_I_T_Cells] = 5;
    l->result->shear_block[kDWQB_S_Q_T] = 0.75;
    EXPECT_EQ(DWQB_Part_Shear_Walk(), 1);
    for (int k : {35, 36, 37, 38, 41, 42, 43}) EXPECT_NEAR(root->integrals.v[k], 0.0, 0.0) << k;
    EXPECT_NEAR(root->integrals.v[kDWQB_I_T_Cells], 0.0, 0.0);
    EXPECT_NEAR(l->result->shear_block[kDWQB_S_Q_T], 0.75, 0.0); // not scaled
}

TEST_F(ShearWalk, WithoutARootOnlyTheClosingRuns) {
    DWQB_Forget_Result_Tree();
    EXPECT_EQ(DWQB_Part_Shear_Walk(), 1);
}

TEST(PartSectorialStep, PartWithoutAreaIsNotShifted) {
    DWQB_Result_Record part{};
    part.kind = kDWQB_Record_Group;
    part.integrals.v[kDWQB_I_Omega] = 4;
    part.integrals.v[kDWQB_I_Omega + 3] = 9;
    DWQB_Integrals         root{};
    DWQB_Sectorial_Context c{};
    c.root = &root;
    c.n_parts = 1;
    EXPECT_EQ(DWQB_Sectorial_Part_Begin(&part, &c), 1);
    EXPECT_NEAR(c.k, 0.0, 0.0);
    EXPECT_NEAR(part.integrals.v[kDWQB_I_Omega], 4, 0.0);
    EXPECT_NEAR(part.integrals.v[kDWQB_I_Omega + 3], 9, 0.0);
}

TEST(PartSectorialStep, ShiftKeepsRootAndPartInStep) {
    // A part with A = 2, int w = 6 (k = 3), int y = 4, int w^2 = 30: after the
    // shift int w = 0 and int w^2 = 30 + 3 (3 x 2 - 12) = 12; the root changes
    // by the same amounts.
    DWQB_Result_Record part{};
    part.kind = kDWQB_Record_Group;
    double* g = part.integrals.v;
    g[kDWQB_I_Line_1] = 2, g[kDWQB_I_Line_Y] = 4, g[kDWQB_I_Omega] = 6, g[kDWQB_I_Omega + 3] = 30;
    g[kDWQB_I_Omega + 1] = 1;
    DWQB_Integrals root{};
    root.v[kDWQB_I_Omega] = 10, root.v[kDWQB_I_Omega + 3] = 50, root.v[kDWQB_I_Omega + 1] = 2;
    DWQB_Sectorial_Context c{};
    c.root = &root;
    c.n_parts = 1;
    DWQB_Part_Sectorial_Step(&part, &c);
    EXPECT_NEAR(c.k, 3, 0.0);
    EXPECT_NEAR(c.y, 2, 0.0);
    EXPECT_NEAR(g[kDWQB_I_Omega], 0, 0.0);
    EXPECT_NEAR(g[kDWQB_I_Omega + 3], 12, 0.0);
    EXPECT_NEAR(g[kDWQB_I_Omega + 1], 1 - 3 * 4, 0.0);
    EXPECT_NEAR(root.v[kDWQB_I_Omega], 10 - 6, 0.0);
    EXPECT_NEAR(root.v[kDWQB_I_Omega + 3], 50 - 18, 0.0);
    EXPECT_NEAR(root.v[kDWQB_I_Omega + 1], 2 - 12, 0.0);
}
