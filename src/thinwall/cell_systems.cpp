#include "thinwall/cell_systems.h"

#include "base/numeric.h"
#include "thinwall/closed_cells.h"
#include "thinwall/result_tree.h"
#include "thinwall/thin_walled_model.h"

namespace {

// Index of the registered cell faced by this side, or -1.
int Faced_Cell(const DWQB_Cells_Table& t, const DWQB_Line* cell, int word) {
    if (!cell || !(word & kDWQB_Side_Cell)) return -1;
    for (int i = 0; i < t.n; ++i)
        if (t.cells[i].line == cell &&
            (t.cells[i].side & kDWQB_Side_Started) == (word & kDWQB_Side_Started))
            return i;
    return -1;
}

double Side_Sign(int word) {
    return (word & kDWQB_Side_Right) ? 1.0 : -1.0;
}

struct Sides {
    int    k[2];     // right side, left side: faced cell or -1
    double sign[2];  // +1 right, -1 left
    double coupling; // -1 when the two side words differ in 0x2
};

Sides Match(const DWQB_Cells_Table& t, const DWQB_Line* l) {
    Sides s{};
    s.k[0] = Faced_Cell(t, l->right_cell, l->right_side);
    s.k[1] = Faced_Cell(t, l->left_cell, l->left_side);
    s.sign[0] = Side_Sign(l->right_side);
    s.sign[1] = Side_Sign(l->left_side);
    s.coupling = ((l->right_side ^ l->left_side) & kDWQB_Side_Right) ? -1.0 : 1.0;
    return s;
}

// M[k][k] += F and R_c[k] += s load_c for the faced sides, with the coupling
// M[i][j] = M[j][i] += sigma F when both sides face registered cells.
void Assemble(DWQB_Line* l, int columns) {
    DWQB_Cells_Table* t = DWQB_Get_Cells_Table();
    if (!l || !l->result || t->n <= 0) return;
    const double* b = l->result->shear_block;
    const Sides   s = Match(*t, l);
    if (s.k[0] < 0 && s.k[1] < 0) return;
    const int    n = t->n;
    const double F = b[kDWQB_S_Flex];
    double       load[3];
    if (columns == 3) {
        load[0] = b[kDWQB_S_Load_Eta];
        load[1] = b[kDWQB_S_Load_Zeta];
        load[2] = b[kDWQB_S_Omega_A] - b[kDWQB_S_Omega_E];
    } else {
        load[0] = b[kDWQB_S_Load_Omega];
    }
    for (int side = 0; side < 2; ++side) {
        int k = s.k[side];
        if (k < 0) continue;
        t->matrix[k * n + k] += F;
        for (int c = 0; c < columns; ++c) t->rhs[c][k] += s.sign[side] * load[c];
    }
    if (s.k[0] >= 0 && s.k[1] >= 0) {
        t->matrix[s.k[0] * n + s.k[1]] += s.coupling * F;
        t->matrix[s.k[1] * n + s.k[0]] += s.coupling * F;
    }
}

void Distribute(DWQB_Line* l, int columns) {
    DWQB_Cells_Table* t = DWQB_Get_Cells_Table();
    if (!l || !l->result || t->n <= 0) return;
    double*     b = l->result->shear_block;
    const Sides s = Match(*t, l);
    for (int side = 0; side < 2; ++side) {
        int k = s.k[side];
        if (k < 0) continue;
        const double dir = -s.sign[side]; // +1 where the cell flow runs from A to E
        if (columns == 3) {
            double x1 = dir * t->rhs[0][k], x2 = dir * t->rhs[1][k], x3 = dir * t->rhs[2][k];
            b[kDWQB_S_Eta_A] += x1;
            b[kDWQB_S_Eta_E] += x1;
            b[kDWQB_S_Zeta_A] += x2;
            b[kDWQB_S_Zeta_E] += x2;
            b[kDWQB_S_Q_T] += x3;
            b[kDWQB_S_Psi] += x3;
            b[kDWQB_S_Omega_E] -= b[kDWQB_S_Flex] * x3;
        } else {
            double x = dir * t->rhs[0][k];
            b[kDWQB_S_Sw_A] += x;
            b[kDWQB_S_Sw_E] += x;
        }
    }
}

bool Zero(double d) {
    return Reals_Within(d, 0.0, 0.0);
}

} // namespace

int DWQB_Cell_Assemble_Three(DWQB_Line* line) {
    Assemble(line, 3);
    return 1;
}

int DWQB_Cell_Distribute_Three(DWQB_Line* line) {
    Distribute(line, 3);
    return 1;
}

int DWQB_Cell_Assemble_One(DWQB_Line* line) {
    Assemble(line, 1);
    return 1;
}

int DWQB_Cell_Distribute_One(DWQB_Line* line) {
    Distribute(line, 1);
    return 1;
}

int DWQB_Item_Assemble_Three(DWQB_Shear_Item* item, void*) {
    return DWQB_Cell_Assemble_Three(item ? item->line : nullptr);
}

int DWQB_Item_Distribute_Three(DWQB_Shear_Item* item, void*) {
    return DWQB_Cell_Distribute_Three(item ? item->line : nullptr);
}

int DWQB_Item_Assemble_One(DWQB_Shear_Item* item, void*) {
    return DWQB_Cell_Assemble_One(item ? item->line : nullptr);
}

int DWQB_Item_Distribute_One(DWQB_Shear_Item* item, void*) {
    return DWQB_Cell_Distribute_One(item ? item->line : nullptr);
}

void DWQB_Solve_Linear(double* m, double* r1, double* r2, double* r3, int n, int columns) {
    if (n <= 0 || !m || !r1) return;
    double*   r[3] = {r1, r2, r3};
    const int nc = (columns == 3 && r2 && r3) ? 3 : 1;
    auto      M = [&](int i, int k) -> double& { return m[i * n + k]; };
    // Forward elimination over the unknowns with a non-zero diagonal.
    for (int i = 0; i < n - 1; ++i) {
        if (Zero(M(i, i))) continue;
        for (int j = i + 1; j < n; ++j) {
            if (Zero(M(j, j))) continue;
            double c = M(j, i) / M(i, i);
            for (int k = i + 1; k < n; ++k)
                if (!Zero(M(k, k))) M(j, k) -= c * M(i, k);
            for (int col = 0; col < nc; ++col) r[col][j] -= c * r[col][i];
        }
    }
    // Back substitution; a zero diagonal gives 0.
    for (int i = n - 1; i >= 0; --i) {
        for (int col = 0; col < nc; ++col) {
            if (Zero(M(i, i))) {
                r[col][i] = 0.0;
                continue;
            }
            double x = r[col][i];
            for (int k = i + 1; k < n; ++k)
                if (!Zero(M(k, k))) x -= M(i, k) * r[col][k];
            r[col][i] = x / M(i, i);
        }
    }
}

void DWQB_Solve_Warping_System(double* m, double* r, int n) {
    DWQB_Solve_Linear(m, r, nullptr, nullptr, n, 1);
}

int DWQB_Scale_Item_Value(DWQB_Shear_Item* item, void* factor) {
    if (item && factor && item->line && item->line->result)
        item->line->result->shear_block[kDWQB_S_Q_T] *= *static_cast<double*>(factor);
    return 1;
}
