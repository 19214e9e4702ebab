// The hybrj1 driver over cminpack: convergence, the iteration limit, the
// iteration count and the early stop by the residual.

#include <gtest/gtest.h>

#include <cmath>

#include "base/hybrid_solver.h"

namespace {

int    g_residual_calls = 0; // calls with iflag 1
int    g_stop_at_call = 0;   // the iflag-1 call that sets iflag -1 (0 never)
double g_stop_x[2];          // the point of that call

// Rosenbrock's pair: f1 = 10 (x2 - x1^2), f2 = 1 - x1; root (1, 1).
void Rosenbrock(int, const double* x, double* fvec, double* fjac, int ldfjac, int* iflag) {
    if (*iflag == 1) {
        ++g_residual_calls;
        fvec[0] = 10.0 * (x[1] - x[0] * x[0]);
        fvec[1] = 1.0 - x[0];
        if (g_residual_calls == g_stop_at_call) {
            *iflag = -1;
            g_stop_x[0] = x[0];
            g_stop_x[1] = x[1];
        }
    } else if (*iflag == 2) {
        fjac[0] = -20.0 * x[0];
        fjac[1] = -1.0;
        fjac[ldfjac] = 10.0;
        fjac[ldfjac + 1] = 0.0;
    }
}

struct Solve {
    double x[2] = {-1.2, 1.0};
    double fvec[2];
    double fjac[4];
    double wa[15];
    int    info = -99;
    int    iterations = -99;
    int    result = -99;
    explicit Solve(int max_iterations, int stop_at = 0) {
        g_residual_calls = 0;
        g_stop_at_call = stop_at;
        result =
            hybrj1(Rosenbrock, 2, x, fvec, fjac, 1e-10, max_iterations, &info, wa, 15, &iterations);
    }
};

} // namespace

TEST(Hybrj1, WorkLengthForTwoUnknowns) {
    EXPECT_EQ(Hybrj1_Work_Length(2), 15);
    EXPECT_EQ(Hybrj1_Work_Length(3), 24);
    EXPECT_EQ(Hybrj1_Work_Length(4), 34);
}

TEST(Hybrj1, ConvergesAndCountsIterations) {
    Solve s(0); // below 1: the default limit of 200
    EXPECT_EQ(s.info, 1);
    EXPECT_EQ(s.result, 1);
    EXPECT_NEAR(s.x[0], 1.0, 1e-8);
    EXPECT_NEAR(s.x[1], 1.0, 1e-8);
    // One residual evaluation per iteration after the first one.
    EXPECT_GT(s.iterations, 2);
    EXPECT_EQ(s.iterations, g_residual_calls - 1);
}

TEST(Hybrj1, IterationLimitStopsWithInfo2) {
    Solve full(0);
    ASSERT_GT(full.iterations, 3);
    for (int limit : {1, 2, 3}) {
        SCOPED_TRACE(limit);
        Solve s(limit);
        EXPECT_EQ(s.info, 2);
        EXPECT_EQ(s.iterations, limit);
    }
}

TEST(Hybrj1, ResidualSettingMinusOneEndsAtOnce) {
    Solve s(50, 3);
    EXPECT_EQ(s.info, -1);
    EXPECT_EQ(g_residual_calls, 3); // no evaluation after the stop
    EXPECT_EQ(s.iterations, 2);
    // The solve ends at the point the residual accepted, with its residual.
    EXPECT_NEAR(s.x[0], g_stop_x[0], 0.0);
    EXPECT_NEAR(s.x[1], g_stop_x[1], 0.0);
    EXPECT_NEAR(s.fvec[1], 1.0 - g_stop_x[0], 0.0);
}

TEST(Hybrj1, ImproperInputGivesInfo0) {
    double x[2] = {0, 0}, fvec[2], fjac[4], wa[15];
    int    info = -1, it = -1;
    EXPECT_EQ(hybrj1(Rosenbrock, 2, x, fvec, fjac, 1e-10, 50, &info, wa, 14, &it), 0);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(it, 0);
    EXPECT_EQ(hybrj1(Rosenbrock, 2, x, fvec, fjac, -1.0, 50, &info, wa, 15, &it), 0);
    EXPECT_EQ(hybrj1(nullptr, 2, x, fvec, fjac, 1e-10, 50, &info, wa, 15, &it), 0);
}
