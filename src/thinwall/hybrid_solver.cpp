#include "thinwall/hybrid_solver.h"

#include <cminpack-1/cminpack.h>

namespace {

struct Residual_Call {
    Hybrj1_Fcn fcn;
};

// cminpack hands its user pointer to the callback; ours carries the residual.
int Forward_To_Residual(void* p, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                        int iflag) {
    static_cast<Residual_Call*>(p)->fcn(n, x, fvec, fjac, ldfjac, &iflag);
    return iflag;
}

} // namespace

int hybrj1(Hybrj1_Fcn fcn, int n, double* x, double* fvec, double* fjac, double tol,
           int max_iterations, int* info, double* wa, int lwa, int* iterations) {
    int result = 0;
    int taken = 0;
    if (fcn && x && fvec && fjac && wa && n > 0 && tol >= 0.0 && lwa >= Hybrj1_Work_Length(n)) {
        if (max_iterations < 1) max_iterations = kHybrj1_Default_Iterations;
        // Work array as hybrj1 lays it out: diag, qtf, four vectors, then r.
        double* diag = wa;
        double* qtf = wa + n;
        double* wa1 = wa + 2 * n;
        double* wa2 = wa + 3 * n;
        double* wa3 = wa + 4 * n;
        double* wa4 = wa + 5 * n;
        double* r = wa + 6 * n;
        int     lr = n * (n + 1) / 2;
        for (int j = 0; j < n; ++j) diag[j] = 1.0;
        // Every iteration evaluates the residual once, after the one evaluation
        // at the start: the limit on evaluations is the iteration limit + 1.
        Residual_Call call{fcn};
        int           nfev = 0;
        int           njev = 0;
        result = ::hybrj(Forward_To_Residual, &call, n, x, fvec, fjac, n, tol, max_iterations + 1,
                         diag, 2, 100.0, 0, &nfev, &njev, r, lr, qtf, wa1, wa2, wa3, wa4);
        if (result == 5) result = 4;
        taken = nfev > 1 ? nfev - 1 : 0;
    }
    if (info) *info = result;
    if (iterations) *iterations = taken;
    return result;
}
