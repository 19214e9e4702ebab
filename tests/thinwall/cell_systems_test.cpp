// Cell equation systems: the Gauss solvers with zero diagonals, and the
// assembly and distribution callbacks on registered cells.

#include <gtest/gtest.h>

#include "thinwall/cell_systems.h"
#include "thinwall/closed_cells.h"
#include "thinwall/result_tree.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/tree_walk.h"

namespace {

class CellSystems : public ::testing::Test {
protected:
    void SetUp() override {
        DWQB_Get_Cells_Table()->n = 0;
        head_a.number = 100;
        head_b.number = 101;
    }
    // Registers a cell headed by the line with the given side word; the matrix
    // and right-hand sides are cleared.
    void Register(DWQB_Line* head, int side) {
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(head, side, nullptr), 1);
        DWQB_Cells_Table* t = DWQB_Get_Cells_Table();
        for (int i = 0; i < t->n * t->n + 3 * t->n; ++i) t->block[i] = 0.0;
    }
    // A line facing cell `left` on its left side and `right` on its right side.
    DWQB_Line* Wall(DWQB_Line* left, int left_word, DWQB_Line* right, int right_word, double F) {
        DWQB_Line*          l = &lines[n_lines];
        DWQB_Result_Record* r = &records[n_lines++];
        *l = DWQB_Line{};
        *r = DWQB_Result_Record{};
        l->left_cell = left;
        l->left_side = left_word;
        l->right_cell = right;
        l->right_side = right_word;
        l->result = r;
        r->line = l;
        r->shear_block[kDWQB_S_Flex] = F;
        return l;
    }
    DWQB_Line          head_a{}, head_b{};
    DWQB_Line          lines[8]{};
    DWQB_Result_Record records[8]{};
    int                n_lines = 0;
};

// Left and right side words of a face walk (side bit, started-side bits) with the cell mark.
constexpr int kLeft = kDWQB_Side_Left | kDWQB_Side_From_L | kDWQB_Side_Cell;
constexpr int kRight = kDWQB_Side_Right | kDWQB_Side_From_L | kDWQB_Side_Cell;
constexpr int kOuter = kDWQB_Side_Right | kDWQB_Side_From_R | kDWQB_Side_Outer;

} // namespace

TEST(SolveLinear, OneCellAndZeroFlexibility) {
    double m = 4, r1 = 2, r2 = -8, r3 = 1;
    DWQB_Solve_Linear(&m, &r1, &r2, &r3, 1, 3);
    EXPECT_NEAR(r1, 0.5, 0.0);
    EXPECT_NEAR(r2, -2, 0.0);
    EXPECT_NEAR(r3, 0.25, 0.0);
    m = 0, r1 = 3;
    DWQB_Solve_Warping_System(&m, &r1, 1);
    EXPECT_NEAR(r1, 0.0, 0.0);
    DWQB_Solve_Linear(&m, &r1, nullptr, nullptr, 0, 1); // nothing for n = 0
}

TEST(SolveLinear, ThreeColumnsOfASymmetricSystem) {
    // [[4, -1, 0], [-1, 4, -1], [0, -1, 4]] x = R; with x = (1, 2, 3): R = (2, 4, 10).
    double m[9] = {4, -1, 0, -1, 4, -1, 0, -1, 4};
    double r1[3] = {2, 4, 10}, r2[3] = {4, 0, 0}, r3[3] = {0, 0, 4};
    DWQB_Solve_Linear(m, r1, r2, r3, 3, 3);
    EXPECT_NEAR(r1[0], 1, 1e-14);
    EXPECT_NEAR(r1[1], 2, 1e-14);
    EXPECT_NEAR(r1[2], 3, 1e-14);
    // Second and third columns by hand: the inverse's first and last columns times 4.
    EXPECT_NEAR(r2[0], 4 * 15.0 / 56, 1e-14);
    EXPECT_NEAR(r2[2], 4 * 1.0 / 56, 1e-14);
    EXPECT_NEAR(r3[0], 4 * 1.0 / 56, 1e-14);
    EXPECT_NEAR(r3[1], 4 * 4.0 / 56, 1e-14);
}

TEST(SolveLinear, ZeroDiagonalTakesNoPart) {
    // Cell 1 was fed by no line: its unknown is 0 and the others solve as if it
    // were not there: [[2, 1], [1, 3]] x = (3, 4) gives x = (1, 1).
    double m[9] = {2, 7, 1, 7, 0, 9, 1, 9, 3};
    double r[3] = {3, 5, 4};
    DWQB_Solve_Warping_System(m, r, 3);
    EXPECT_NEAR(r[0], 1, 1e-14);
    EXPECT_NEAR(r[1], 0, 0.0);
    EXPECT_NEAR(r[2], 1, 1e-14);
}

TEST_F(CellSystems, AssembleSignsAndCoupling) {
    // Cells A and B share a wall with A on its left and B on its right; a
    // second wall borders A on the right and the outside on the left.
    Register(&head_a, kLeft);
    Register(&head_b, kLeft);
    DWQB_Line* shared = Wall(&head_a, kLeft, &head_b, kRight, 2.0);
    DWQB_Line* outer = Wall(&head_b, kOuter, &head_a, kRight, 3.0);
    double*    b = shared->result->shear_block;
    b[kDWQB_S_Load_Eta] = 1, b[kDWQB_S_Load_Zeta] = 2, b[kDWQB_S_Omega_A] = 0,
    b[kDWQB_S_Omega_E] = 10;
    outer->result->shear_block[kDWQB_S_Load_Eta] = 5;
    DWQB_Cell_Assemble_Three(shared);
    DWQB_Cell_Assemble_Three(outer);
    DWQB_Cells_Table* t = DWQB_Get_Cells_Table();
    const double*     M = t->matrix;
    EXPECT_NEAR(M[0], 2 + 3, 0.0); // A: both walls
    EXPECT_NEAR(M[3], 2, 0.0);     // B: the shared wall
    EXPECT_NEAR(M[1], -2, 0.0);    // -F: the sides differ in 0x2
    EXPECT_NEAR(M[2], -2, 0.0);
    // Right sides count +1, left sides -1.
    EXPECT_NEAR(t->rhs[0][0], -1 + 5, 0.0); // A: left of shared, right of outer
    EXPECT_NEAR(t->rhs[0][1], 1, 0.0);      // B: right of shared
    EXPECT_NEAR(t->rhs[2][0], -(0 - 10), 0.0);
    EXPECT_NEAR(t->rhs[2][1], 0 - 10, 0.0);

    // The solved flows come back: +x where the cell lies left (flow A to E).
    t->rhs[0][0] = 1, t->rhs[0][1] = 0.5, t->rhs[1][0] = t->rhs[1][1] = 0;
    t->rhs[2][0] = 2, t->rhs[2][1] = 3;
    DWQB_Cell_Distribute_Three(shared);
    EXPECT_NEAR(b[kDWQB_S_Eta_A], -0.5 + 1, 0.0);
    EXPECT_NEAR(b[kDWQB_S_Eta_E], -0.5 + 1, 0.0);
    EXPECT_NEAR(b[kDWQB_S_Q_T], -3 + 2, 0.0);
    EXPECT_NEAR(b[kDWQB_S_Psi], -3 + 2, 0.0);
    EXPECT_NEAR(b[kDWQB_S_Omega_E], 10 - 2.0 * (-3 + 2), 0.0);
}

TEST_F(CellSystems, UnregisteredSideAddsNothing) {
    Register(&head_a, kLeft);
    // The right side faces a cell headed by head_b, which was never registered.
    DWQB_Line* l = Wall(&head_a, kLeft, &head_b, kRight, 4.0);
    l->result->shear_block[kDWQB_S_Load_Omega] = 6;
    DWQB_Cell_Assemble_One(l);
    DWQB_Cells_Table* t = DWQB_Get_Cells_Table();
    EXPECT_NEAR(t->matrix[0], 4, 0.0);
    EXPECT_NEAR(t->rhs[0][0], -6, 0.0);
    t->rhs[0][0] = 0.25;
    DWQB_Cell_Distribute_One(l);
    EXPECT_NEAR(l->result->shear_block[kDWQB_S_Sw_A], 0.25, 0.0);
    EXPECT_NEAR(l->result->shear_block[kDWQB_S_Sw_E], 0.25, 0.0);
    // The same started bits but another side kind: no match either.
    DWQB_Line* other =
        Wall(&head_a, kDWQB_Side_Left | kDWQB_Side_From_R | kDWQB_Side_Cell, nullptr, 0, 9.0);
    DWQB_Cell_Assemble_One(other);
    EXPECT_NEAR(t->matrix[0], 4, 0.0);
}

TEST_F(CellSystems, ScaleItemValue) {
    DWQB_Line*      l = Wall(nullptr, 0, nullptr, 0, 0);
    DWQB_Shear_Item item{0, l};
    l->result->shear_block[kDWQB_S_Q_T] = 3;
    double f = 0.5;
    EXPECT_EQ(DWQB_Scale_Item_Value(&item, &f), 1);
    EXPECT_NEAR(l->result->shear_block[kDWQB_S_Q_T], 1.5, 0.0);
    EXPECT_EQ(DWQB_Scale_Item_Value(&item, nullptr), 1);
    EXPECT_EQ(DWQB_Scale_Item_Value(nullptr, &f), 1);
}

TEST(VisitPart, OnlyGroups) {
    int               calls = 0;
    DWQB_Tree_Visitor v{};
    v.part_begin = [](DWQB_Result_Record*, void* c) {
        ++*static_cast<int*>(c);
        return 1;
    };
    v.part_context = &calls;
    DWQB_Result_Record line{};
    line.kind = kDWQB_Record_Line;
    EXPECT_EQ(DWQB_Visit_Part(&line, &v), 0);
    EXPECT_EQ(DWQB_Visit_Part(nullptr, &v), 0);
    EXPECT_EQ(calls, 0);
    DWQB_Result_Record part{};
    part.kind = kDWQB_Record_Group;
    EXPECT_EQ(DWQB_Visit_Part(&part, &v), 1);
    EXPECT_EQ(calls, 1);
}
