// Limit-load linear program on one plate element (t = 1, b = 10 cm along z,
// f_y = 23.5 kN/cm^2) in the element kind (n, m2, u): closed forms of the
// rectangle, A f_y / N and W_pl f_y / M with W_pl = t b^2 / 4, and the
// interaction M = M_pl (1 - n^2) (EN 1993-1-1 6.2.9.1, (6.32)).

#include <gtest/gtest.h>

#include <cmath>

#include "plastic/limit_load_lp.h"
#include "plastic/lp_solve_backend.h"
#include "plastic/yield_surfaces.h"
#include "support/restore_state.h"

namespace {

const int    kComponents[] = {0, 4, 5, 6}; // N, M_y, M_z, B
const double kT = 1.0, kB = 10.0, kFy = 23.5;

// n along the plate (coefficient A to N), m2 in its plane (-M2 to M_y for
// a plate along z), u prescribed.
int Fill_Plate(LP_Element* e, int, double x, void*) {
    e->var_flags = Yield_Surface_Kind(2)->var_flags;
    e->component_map = kComponents;
    double* cap = LP_Element_Capacities(e);
    cap[0] = kT * kB * x;
    cap[1] = kT * kB * kB / 4 * x;
    cap[2] = 1.0;
    LP_Component_Row(e, 0)[0] = cap[0];
    LP_Component_Row(e, 4)[1] = -cap[1];
    return 1;
}

struct Plate_LP {
    // The backend is process-wide: the one found comes back after the problem.
    Restore_State<const LP_Backend_Ops*> backend{LP_Backend_Get(), LP_Backend_Install};
    LP_Limit_Problem*                    problem = nullptr;
    void*                                handle = nullptr;
    LP_Solution*                         solution = nullptr;
    explicit Plate_LP(int level) {
        LP_Backend_Install(LP_Solve_Backend_Ops());
        const Yield_Surface* s = Cached_Yield_Surface_Template(Yield_Surface_Kind(2), level);
        problem = New_LP_Problem(s, 4, kComponents, 1, Fill_Plate, 1.0, nullptr);
        handle = LP_Backend_Build_Call(problem);
        solution = New_LP_Solution(problem);
    }
    ~Plate_LP() {
        Free_LP_Solution(solution);
        LP_Backend_Free_Call(handle);
        Free_LP_Problem(problem);
    }
    // N, M_y with the elastic shear utilisation sqrt(3) tau / f_y of V_z.
    bool Solve(double n, double m_y, double v_z = 0.0, const int* free_rows = nullptr) {
        const double forces[4] = {n, m_y, 0.0, 0.0};
        Clear_LP_Solution(solution);
        solution->element[0].values[2] = std::sqrt(3.0) * v_z / (kT * kB) / kFy;
        return LP_Backend_Solve_Call(handle, forces, free_rows, kFy, solution) == 1;
    }
};

TEST(LimitLoadLp, LayoutOfOnePlateInAbsoluteValueMode) {
    Plate_LP lp(3);
    ASSERT_NE(lp.problem, nullptr);
    const LP_Element* e = lp.problem->elements[0];
    EXPECT_EQ(e->n_prescribed, 1);
    EXPECT_EQ(e->n_aux, 2);
    EXPECT_EQ(e->n_abs_rows, 4);
    EXPECT_EQ(e->first_aux_column, 2);
    EXPECT_EQ(e->first_facet_row, 4);
    EXPECT_EQ(lp.problem->n_facet_rows, 9); // 3^(3-1)
    EXPECT_EQ(static_cast<LP_Backend_Handle*>(lp.handle)->status, kLP_Solved);
    EXPECT_EQ(LP_Component_Row(e, 1), nullptr);
    EXPECT_EQ(LP_Facet(e, 9, nullptr), nullptr);
}

TEST(LimitLoadLp, ClosedFormsOfTheRectangle) {
    Plate_LP lp(3);
    // N = 100 kN: A f_y / N.
    ASSERT_TRUE(lp.Solve(100.0, 0.0));
    EXPECT_NEAR(lp.solution->load_factor, 10 * kFy / 100.0, 1e-6);
    EXPECT_NEAR(lp.solution->min_reserve, 2.350, 1e-6);
    EXPECT_NEAR(lp.solution->max_inverse_reserve, 1 / 2.35, 1e-6);
    EXPECT_NEAR(lp.solution->element[0].values[0], 100.0, 1e-6); // the partial force N
    EXPECT_NEAR(lp.solution->buffer[0], 0.0, 1e-6);              // its residual
    // M_y = 500 kNcm: W_pl f_y / M.
    ASSERT_TRUE(lp.Solve(0.0, 500.0));
    EXPECT_NEAR(lp.solution->min_reserve, 25 * kFy / 500.0, 1e-6);
    EXPECT_NEAR(lp.solution->element[0].values[1], -500.0, 1e-6);
    // No forces: lambda at its column bound.
    ASSERT_TRUE(lp.Solve(0.0, 0.0));
    EXPECT_NEAR(lp.solution->load_factor, 1e6 * kFy, 1e-3);
    EXPECT_NEAR(lp.solution->utilisation, 1 / (1e6 * kFy), 1e-15);
}

TEST(LimitLoadLp, InteractionOnTheLinearisedSurface) {
    // (n, m) = (0.5, 0.75) lies on M = M_pl (1 - n^2); N^2 + 3 (V/A)^2 = (A f_y)^2.
    struct Case {
        int    level;
        double n, m, v, L, tol;
    };
    // Three decimals, as the factors are stated.
    const Case cases[] = {{3, 117.5, 440.625, 0, 0.982, 1e-3},
                          {5, 117.5, 440.625, 0, 1.000, 1e-3},
                          {10, 117.5, 440.625, 0, 1.000, 1e-3},
                          {3, 141.0, 0, 108.5, 0.958, 1e-3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 1000 + c.n);
        Plate_LP lp(c.level);
        ASSERT_TRUE(lp.Solve(c.n, c.m, c.v));
        EXPECT_NEAR(lp.solution->load_factor, c.L, c.tol);
        EXPECT_LE(lp.solution->load_factor, 1.0 + 1e-6);
        EXPECT_NEAR(lp.solution->min_reserve, 1.000, 2e-3);
    }
    Plate_LP fine(10);
    ASSERT_TRUE(fine.Solve(141.0, 0, 108.5));
    EXPECT_GT(fine.solution->load_factor, 0.99);
}

TEST(LimitLoadLp, VanishingFactorGivesNoPartialForces) {
    // A shear utilisation of 1e12 leaves lambda near 1e-13: nothing is divided by it.
    Plate_LP lp(3);
    ASSERT_TRUE(lp.Solve(100.0, 0.0, 1e13 * 10 * kFy / std::sqrt(3.0)));
    EXPECT_LT(std::fabs(lp.solution->load_factor), 1e-9);
    EXPECT_EQ(lp.solution->utilisation, 1e10);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(lp.solution->element[0].values[k], 0.0);
    for (int l = 0; l < 4; ++l) EXPECT_EQ(lp.solution->buffer[l], 0.0);
}

TEST(LimitLoadLp, FreeRowLeavesItsResidual) {
    Plate_LP  lp(3);
    const int free_rows[4] = {0, 1, 0, 0};
    ASSERT_TRUE(lp.Solve(100.0, 1e5, 0.0, free_rows));
    EXPECT_NEAR(lp.solution->min_reserve, 2.35, 1e-6);
    EXPECT_GT(lp.solution->residual_max, 1e4); // the unbalanced moment
}

TEST(LimitLoadLp, SolverResultsMapToOwnStatus) {
    const int cases[][2] = {{-2, 1}, {-1, 3}, {0, 3}, {1, 3},  {2, 5},  {3, 6},
                            {4, 7},  {5, 4},  {6, 3}, {24, 3}, {25, 4}, {99, 3}};
    for (const auto& c : cases) EXPECT_EQ(LP_Map_Solver_Result(c[0]), c[1]) << c[0];
}

TEST(LimitLoadLp, MissingPiecesGiveNone) {
    const Restore_State<const LP_Backend_Ops*> backend{LP_Backend_Get(), LP_Backend_Install};
    LP_Backend_Install(nullptr);
    EXPECT_EQ(LP_Backend_Build_Call(nullptr), nullptr);
    EXPECT_EQ(LP_Backend_Solve_Call(nullptr, nullptr, nullptr, 1.0, nullptr), 0);
    const Yield_Surface* s = Cached_Yield_Surface_Template(Yield_Surface_Kind(2), 3);
    EXPECT_EQ(New_LP_Problem(s, 4, kComponents, 0, Fill_Plate, 1.0, nullptr), nullptr);
    EXPECT_EQ(New_LP_Problem(nullptr, 4, kComponents, 1, Fill_Plate, 1.0, nullptr), nullptr);
    auto fail = [](LP_Element*, int, double, void*) { return 0; };
    EXPECT_EQ(New_LP_Problem(s, 4, kComponents, 1, fail, 1.0, nullptr), nullptr);
}

} // namespace
