#include "base/hybrid_solver.h"

#include <cminpack-1/cminpack.h>

#include <cstddef>
#include <new>
#include <vector>

namespace {

struct Residual_Call {
    Hybrj1_Fcn          fcn = nullptr;
    bool                stopped = false;
    std::vector<double> x, fvec; // the point at which the residual stopped the solve
};

// cminpack hands its user pointer to the callback. When the residual stops the
// solve at a trial point, cminpack keeps its last accepted iterate; the trial
// point is kept here so that the caller gets the point the residual accepted.
int Forward_To_Residual(void* p, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                        int iflag) {
    auto* call = static_cast<Residual_Call*>(p);
    int   flag = iflag;
    call->fcn(n, x, fvec, fjac, ldfjac, &flag);
    if (flag < 0 && !call->stopped) {
        call->stopped = true;
        call->x.assign(x, x + n);
        if (iflag == 1) call->fvec.assign(fvec, fvec + n);
    }
    return flag;
}

} // namespace

int hybrj1(Hybrj1_Fcn fcn, int n, double* x, double* fvec, double* fjac, double tol,
           int max_iterations, int* info, double* wa, int lwa, int* iterations) {
    int result = 0;
    int taken = 0;
    if (fcn && x && fvec && fjac && wa && n > 0 && tol >= 0.0 && lwa >= Hybrj1_Work_Length(n)) {
        try {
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
            Residual_Call call;
            call.fcn = fcn;
            call.x.reserve(n);
            call.fvec.reserve(n);
            // Every iteration evaluates the residual once, after the one evaluation
            // at the start: the limit on evaluations is the iteration limit + 1.
            int nfev = 0;
            int njev = 0;
            result =
                ::hybrj(Forward_To_Residual, &call, n, x, fvec, fjac, n, tol, max_iterations + 1,
                        diag, 2, 100.0, 0, &nfev, &njev, r, lr, qtf, wa1, wa2, wa3, wa4);
            if (result == 5) result = 4;
            if (result < 0 && call.stopped) {
                for (int j = 0; j < n; ++j) x[j] = call.x[j];
                for (std::size_t j = 0; j < call.fvec.size(); ++j) fvec[j] = call.fvec[j];
            }
            taken = nfev > 1 ? nfev - 1 : 0;
        } catch (const std::bad_alloc&) {
            result = 0;
        }
    }
    if (info) *info = result;
    if (iterations) *iterations = taken;
    return result;
}
