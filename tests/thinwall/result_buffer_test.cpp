// Result tree of the outline route: parts and lines, the shear-item chains of
// an I, a box and separate plates, the insertion failure, and the line
// integrals over outline and centre line.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "outline_tree_fixture.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_values.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class ResultBuffer : public OutlineTree {
protected:
    struct Item {
        int line, flags;
    };
    static std::vector<Item> Items(const DWQB_Result_Record* part) {
        std::vector<Item> v;
        for (int i = 0; i < part->n_shear; ++i)
            v.push_back({part->shear[i].line->number, part->shear[i].flags});
        return v;
    }
    static void Expect_Items(const DWQB_Result_Record* part, const std::vector<Item>& want) {
        std::vector<Item> got = Items(part);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "item " << i);
            EXPECT_EQ(got[i].line, want[i].line);
            EXPECT_EQ(got[i].flags, want[i].flags);
        }
    }
};

constexpr int kStart = kDWQB_Item_Chain_Start, kEnd = kDWQB_Item_Chain_End;
constexpr int kAE = kDWQB_Item_A_To_E, kEA = kDWQB_Item_E_To_A, kCut = kDWQB_Item_Cell_Cut;

} // namespace

TEST_F(ResultBuffer, ISectionHasThreeChains) {
    // Top flange halves tip -> junction and junction -> tip, the web down, the
    // bottom flange halves likewise.
    Node(1, -10, 15), Node(2, 0, 15), Node(3, 10, 15), Node(4, -10, -15), Node(5, 0, -15),
        Node(6, 10, -15);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1), Plate(3, 2, 5, 0.6), Plate(4, 4, 5, 1), Plate(5, 5, 6, 1);
    int result = 0;
    EXPECT_EQ(Build_Tree(&result), "");
    EXPECT_EQ(result, kDWQB_Tree_Built);
    const DWQB_Result_Record* root = DWQB_Result_Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->kind, kDWQB_Record_Group);
    ASSERT_EQ(root->count, 1);
    const DWQB_Result_Record* part = root->entries[0];
    EXPECT_EQ(part->count, 5);
    Expect_Items(part, {{1, kStart | kAE | kEnd},
                        {2, kStart | kEA},
                        {3, kAE | kEnd},
                        {4, kStart | kAE},
                        {5, kAE | kEnd}});
    // Every line refers to its record, the record back to the line and its item.
    for (int i = 0; i < part->count; ++i) {
        const DWQB_Result_Record* r = part->entries[i];
        EXPECT_EQ(r->kind, kDWQB_Record_Line);
        EXPECT_EQ(r->count, 1);
        EXPECT_EQ(r->line->result, r);
        EXPECT_EQ(r->shear->line, r->line);
    }
    const DWQB_Result_Record* all = DWQB_All_Lines_Record();
    EXPECT_EQ(all->count, 5);
    EXPECT_EQ(all->n_shear, 5);
}

TEST_F(ResultBuffer, BoxIsCutAtANodeOfTwoLines) {
    Node(1, 0, 0), Node(2, 20, 0), Node(3, 20, 30), Node(4, 0, 30);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1), Plate(3, 3, 4, 1), Plate(4, 4, 1, 1);
    EXPECT_EQ(Build_Tree(), "");
    const DWQB_Result_Record* part = DWQB_Result_Root()->entries[0];
    // The chain runs round the cell from the cut and ends back at it.
    Expect_Items(part, {{1, kStart | kCut | kAE}, {2, kAE}, {3, kAE}, {4, kAE | kEnd}});
}

TEST_F(ResultBuffer, BoxWithAFlangeStartsAtTheFreeEnd) {
    // A flange hanging off the box: its free end starts the chain, which then
    // cuts the cell at the junction (still two lines left there).
    Node(1, 0, 0), Node(2, 20, 0), Node(3, 20, 30), Node(4, 0, 30), Node(5, 30, 30);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1), Plate(3, 3, 4, 1), Plate(4, 4, 1, 1);
    Plate(5, 3, 5, 1);
    EXPECT_EQ(Build_Tree(), "");
    const DWQB_Result_Record* part = DWQB_Result_Root()->entries[0];
    std::vector<Item>         got = Items(part);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].line, 5);
    EXPECT_EQ(got[0].flags, kStart | kEA | kEnd);
    EXPECT_EQ(got[1].flags & (kStart | kCut), kStart | kCut);
    EXPECT_EQ(got.back().flags & kEnd, kEnd);
}

TEST_F(ResultBuffer, SeparatePlatesAreTwoParts) {
    Node(1, 0, 0), Node(2, 10, 0), Node(3, 0, 5), Node(4, 10, 5);
    Plate(1, 1, 2, 1), Plate(2, 3, 4, 1);
    EXPECT_EQ(Build_Tree(), "");
    const DWQB_Result_Record* root = DWQB_Result_Root();
    ASSERT_EQ(root->count, 2);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        Expect_Items(root->entries[p], {{p + 1, kStart | kAE | kEnd}});
    }
}

TEST_F(ResultBuffer, ALineThatCannotBePlacedLeavesNoTree) {
    Node(1, 0, 0), Node(2, 10, 0), Node(3, 20, 0);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1);
    DWQB_Get_Model()->first_node->next->line_count = 1; // node 2 owns up to one line
    int               result = 0;
    const std::string out = Build_Tree(&result);
    EXPECT_EQ(out, "_Init_Result_Buffer: Linie 2 kann nicht in Schub-Gruppe eingefuegt werden\n");
    EXPECT_EQ(result, kDWQB_Tree_Unordered);
    EXPECT_EQ(DWQB_Result_Root(), nullptr);
    EXPECT_EQ(DWQB_All_Lines_Record(), nullptr);
    for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) EXPECT_EQ(l->result, nullptr);
    // The value records are there, cleared.
    ASSERT_NE(DWQB_Base_Values(), nullptr);
    EXPECT_NEAR(DWQB_Base_Values()->v[kDWQB_SV_A], 0.0, 0.0);
}

TEST_F(ResultBuffer, OutlineRectangleIntegrals) {
    // A free plate b x h: its outline is the rectangle, I = b h^3 / 12.
    const double b = 12, h = 0.8;
    Node(1, 2, 3), Node(2, 2 + b, 3);
    Plate(1, 1, 2, h);
    EXPECT_EQ(Build_Tree(), "");
    DWQB_Result_Record* root = DWQB_Result_Root();
    DWQB_Sum_Result_Tree(root);
    DWQB_Section_Values v;
    DWQB_Values_From_Integrals(root, &root->integrals, &v);
    EXPECT_NEAR(v.v[kDWQB_SV_A], b * h, 1e-12);
    EXPECT_NEAR(v.v[kDWQB_SV_I_Y], b * h * h * h / 12, 1e-12);
    EXPECT_NEAR(v.v[kDWQB_SV_I_Z], h * b * b * b / 12, 1e-9);
    EXPECT_NEAR(v.v[kDWQB_SV_Y_C], 2 + b / 2, 1e-12);
    EXPECT_NEAR(v.v[kDWQB_SV_Z_C], 3, 1e-12);
    const double* g = root->integrals.v;
    EXPECT_NEAR(g[kDWQB_I_Y_Min], 2, 1e-12);
    EXPECT_NEAR(g[kDWQB_I_Z_Max], 3 + h / 2, 1e-12);
    EXPECT_NEAR(g[kDWQB_I_T_Open], b * h * h * h / 3, 1e-12);
    EXPECT_NEAR(g[kDWQB_I_Len_Open], 2 * (b + h), 1e-12);
    EXPECT_NEAR(g[kDWQB_I_Len_Cell], 0.0, 0.0);
    // Centre line: A = b h, int t y^3 = h ((2 + b)^4 - 2^4) / 4.
    EXPECT_NEAR(g[kDWQB_I_Line_1], b * h, 1e-12);
    EXPECT_NEAR(g[kDWQB_I_Line_Y3], h * (std::pow(2 + b, 4) - 16) / 4, 1e-9);
    EXPECT_NEAR(g[kDWQB_I_Line_Y3 + 3], b * h * 27, 1e-9);
}

TEST_F(ResultBuffer, BoxOutlineLengthsBesideAndAwayFromTheCell) {
    // Sharp mitred corners: outer perimeter 4 (a + t) away from the cell, inner
    // 4 (a - t) beside it; the mitres are no outline.
    const double a = 20, t = 1;
    Node(1, 0, 0), Node(2, a, 0), Node(3, a, a), Node(4, 0, a);
    Plate(1, 1, 2, t), Plate(2, 2, 3, t), Plate(3, 3, 4, t), Plate(4, 4, 1, t);
    EXPECT_EQ(Build_Tree(), "");
    DWQB_Sum_Result_Tree(DWQB_Result_Root());
    const double* g = Root_Integrals();
    EXPECT_NEAR(g[kDWQB_I_Len_Open], 4 * (a + t), 1e-9);
    EXPECT_NEAR(g[kDWQB_I_Len_Cell], 4 * (a - t), 1e-9);
    EXPECT_NEAR(g[0], (a + t) * (a + t) - (a - t) * (a - t), 1e-9); // the outline area
}

TEST_F(ResultBuffer, WeldLineHasAreaButNoOutlineLength) {
    Node(1, 0, 0), Node(2, 10, 0);
    DWQB_Line_Data d{};
    d.t_a = d.t_e = 0.5;
    DWQB_Add_Line(7, 1, 1, 2, &d);
    EXPECT_EQ(Build_Tree(), "");
    const DWQB_Result_Record* r = DWQB_Get_Model()->first_line->result;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, kDWQB_Record_Weld);
    EXPECT_NEAR(r->integrals.v[0], 5.0, 1e-12);
    EXPECT_NEAR(r->integrals.v[kDWQB_I_Len_Open] + r->integrals.v[kDWQB_I_Len_Cell], 0.0, 0.0);
}

TEST_F(ResultBuffer, ThirdMomentsOfAnArc) {
    // The upper half circle of radius R about the origin from (R, 0) to (-R, 0), t
    // tapering from t_A to t_E: int t z^3 ds = R^4 int t(phi) sin^3 phi dphi
    // with t linear in phi; its step count is 20, so the rule takes 4 pieces.
    const double R = 5, ta = 0.2, te = 0.6;
    Node(1, R, 0), Node(2, -R, 0);
    DWQB_Line_Data d{};
    d.t_a = ta;
    d.t_e = te;
    d.rise = -R; // to the right of A -> E: the upper half
    DWQB_Line* l = DWQB_Add_Line(1, 0, 1, 2, &d);
    ASSERT_EQ(l->geom.steps, 20);
    EXPECT_EQ(Build_Tree(), "");
    const double* g = l->result->integrals.v;
    // int_0^pi (ta + (te - ta) phi / pi) sin^3 phi dphi = ta 4/3 + (te - ta) 2/3.
    EXPECT_NEAR(g[kDWQB_I_Line_Y3 + 3], std::pow(R, 4) * (ta * 4 / 3 + (te - ta) * 2 / 3), 1e-6);
    // int t y^3: cos^3 is odd about pi/2, so only the taper counts: -(te - ta) / pi x 14/9.
    EXPECT_NEAR(g[kDWQB_I_Line_Y3], std::pow(R, 4) * -(te - ta) * 14 / (9 * kPi), 1e-6);
    // Saint-Venant: L t_m (t_m^2 + dt^2 / 4) / 3 with the arc length.
    const double tm = (ta + te) / 2, dt = te - ta;
    EXPECT_NEAR(g[kDWQB_I_T_Open], kPi * R * tm * (tm * tm + dt * dt / 4) / 3, 1e-12);
}
