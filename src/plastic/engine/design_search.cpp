#include "plastic/engine/design_search.h"

#include <algorithm>
#include <cmath>

#include "base/hybrid_solver.h"
#include "base/numeric.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/resultants.h"
#include "plastic/engine/section_values.h"
#include "plastic/engine/strain_search.h"
#include "plastic/engine/ultimate_search.h"

namespace {
constexpr int kN = 4;

// The natural logarithms of the factor bounds of the running search.
struct Design_Logs {
    double low = 0.0, high = 0.0;
};
Design_Logs g_logs;

void Set_Bounds(double xmin, double xmax) {
    Strain_Search_Context& c = Strain_Search();
    c.design_low = xmin;
    c.design_high = xmax;
    g_logs.low = std::log(std::max(xmin, 1e-10));
    g_logs.high = std::log(std::max(xmax, 1e-10));
}

double Factor_Of(double x3) {
    return std::exp(std::clamp(x3, g_logs.low, g_logs.high));
}

// gamma(e) = 2.1 - 0.11666 e, held to [1.75, 2.1].
double Strain_Gamma(double e) {
    if (e > 3.000000000000001) return 1.75;
    const double p = 0.11666666666666665 * e;
    return p < 0.0 ? 2.1 : 2.1 - p;
}

double Plane_Gamma(Querschnitt* q, const Strain_Plane& plane) {
    double g = 0.0;
    Querschnitt_Safety_Factor(q, &plane, 0.0, &g, nullptr);
    return g;
}

double Gamma_For(Querschnitt* q, double given, const Strain_Plane& plane) {
    return given > 0.0 ? given : Plane_Gamma(q, plane);
}

// The plane between two planes with the weights (1 - tau, tau): strain and
// gradient components linear, no fourth component.
Strain_Plane Between(const Strain_Plane& hi, const Strain_Plane& lo, double tau) {
    const double ky =
        (1 - tau) * hi.kappa * std::cos(hi.theta) + tau * lo.kappa * std::cos(lo.theta);
    const double kz =
        (1 - tau) * hi.kappa * std::sin(hi.theta) + tau * lo.kappa * std::sin(lo.theta);
    Strain_Plane p{};
    p.eps0 = (1 - tau) * hi.eps0 + tau * lo.eps0;
    p.kappa = std::sqrt(ky * ky + kz * kz);
    p.theta = p.kappa > 0.0 ? std::atan2(kz, ky) : 0.0;
    return p;
}

// Scales and reference point of the direct design solve.
struct Design_Solve {
    double         s[4] = {1, 1, 1, 1};
    double         yR = 0.0, zR = 0.0;
    Section_Forces T{};
};
Design_Solve g_solve;

Section_Forces Scaled(const Section_Forces& r) {
    const Design_Solve& d = g_solve;
    return {r.N * d.s[0], (r.My - d.zR * r.N) * d.s[1], (r.Mz + d.yR * r.N) * d.s[2], 0.0};
}

double Utilisation_Gap(Querschnitt* q, const Strain_Plane& plane) {
    Strain_Utilisation u{};
    return Querschnitt_Strain_Utilisation(q, &plane, &u) ? 1.0 - u.utilisation : 0.0;
}

double Utilisation_Of(Querschnitt* q, const double* x) {
    Strain_Utilisation u{};
    const Strain_Plane p = Strain_Search_X_To_Plane(x, 3);
    return Querschnitt_Strain_Utilisation(q, &p, &u) ? u.utilisation : 0.0;
}

// The direct design solve from the plane and factor; 1 when it converged.
int Direct_Design_Solve(Querschnitt* q, const Section_Forces& F, const Strain_Plane& start,
                        double f, double gamma, const Solve_Options* options,
                        Ultimate_Result* result) {
    Strain_Search_Context& c = Strain_Search();
    const Solve_Options    o = options ? *options : kSolve_Default_Options;
    c.section = q;
    c.target = &F;
    c.factor = 1.0;
    c.design_factor = gamma;
    c.tolerance_squared = options ? o.tolerance * o.tolerance : 1e-8;
    Section_Values v{};
    Querschnitt_Section_Values(q, kSelect_All, 1, &v);
    g_solve.yR = c.yR = v.y_c;
    g_solve.zR = c.zR = v.z_c;
    Strain_Search_Stiffness_Scales(&F);
    for (int i = 0; i < 4; ++i) g_solve.s[i] = c.scale[i];
    g_solve.T = {F.N * c.scale[0], (F.My - c.zR * F.N) * c.scale[1],
                 (F.Mz + c.yR * F.N) * c.scale[2], F.R3 * c.scale[3]};

    double x[kN], fvec[kN] = {}, fjac[kN * kN] = {}, wa[Hybrj1_Work_Length(kN)];
    Strain_Search_Plane_To_X(start, 3, x);
    x[3] = std::log(std::clamp(f, c.design_low, c.design_high));
    int info = 0, iterations = 0;
    hybrj1(Design_Factor_Fcn, kN, x, fvec, fjac, options ? 0.001 * o.tolerance : 1e-7,
           options ? o.iterations : 100, &info, wa, Hybrj1_Work_Length(kN), &iterations);
    result->status = info + 1;
    result->design_factor = Factor_Of(x[3]);
    result->design_outcome = kDesign_Found;
    result->plane = Strain_Search_X_To_Plane(x, 3);
    result->residual_norm = Strain_Search_Norm(kN, fvec);
    result->iterations = iterations;
    Querschnitt_Resultants(q, &result->plane, result->design_factor, &result->resultants);
    const Section_Forces& r = result->resultants;
    const double          ff = F.N * F.N + F.My * F.My + F.Mz * F.Mz;
    result->load_factor = ff > 0.0 ? (F.N * r.N + F.My * r.My + F.Mz * r.Mz) / ff : 0.0;
    c.target = nullptr;
    c.section = nullptr;
    return result->status == 0 ? 1 : 0;
}

// One end of the bracket.
struct End {
    double          x = 0.0, g = 0.0;
    Ultimate_Result r{};
};

} // namespace

int Querschnitt_Safety_Factor(Querschnitt* q, const Strain_Plane* plane, double given, double* out,
                              Strain_Range* range) {
    if (!q || !plane) {
        if (out) *out = given;
        return 0;
    }
    int result = 1;
    if (given > 0.0 || range) {
        if (range) result = Querschnitt_Plane_Strain_Range(q, plane, range);
        if (given > 0.0) {
            if (out) *out = given;
            return result;
        }
    }
    Strain_Range  local;
    Strain_Range* r = range;
    if (!r) {
        r = &local;
        Querschnitt_Plane_Strain_Range(q, plane, r);
    }
    if (out) *out = Strain_Gamma(r->c2_greatest);
    return result;
}

int Querschnitt_Design_Factor_Search(Querschnitt* q, const Section_Forces* F,
                                     const Design_Bounds* bounds, const Solve_Options* options,
                                     Ultimate_Result* result) {
    if (!result) return 0;
    if (!F || !bounds || !q) {
        result->status = 1;
        return 0;
    }
    const double xmin = std::max(bounds->least, 0.0);
    const double xmax = std::max(bounds->greatest, xmin);
    Set_Bounds(xmin, xmax);
    int  iterations = 0;
    auto finish = [&](int outcome, double factor) {
        result->design_outcome = outcome;
        result->design_factor = factor;
        result->iterations = iterations;
        return result->status == 0 ? 1 : 0;
    };
    auto search = [&](double x, Ultimate_Result* r, int flags) {
        const int ok = Querschnitt_Ultimate_Search(q, F, x, options, r, flags, 1.0);
        iterations += r->iterations;
        return ok;
    };

    if (!search(xmax, result, 0)) return finish(kDesign_Solve_Failed, xmax);
    const double rho = result->load_factor / Gamma_For(q, bounds->gamma, result->plane);
    if (rho < 0.999) return finish(kDesign_Too_Weak, xmax);
    if (rho <= 1.001) return finish(kDesign_Found, xmax);

    End hi, lo;
    hi.x = xmax;
    hi.g = rho - 1.0;
    hi.r = *result;
    lo.x = 0.0;
    lo.g = -1.0;
    lo.r = *result;
    lo.r.plane.eps0 = lo.r.plane.kappa = 0.0;
    // The answer at the least factor from the end e with factor b: a search at
    // xmin when b lies below it, else e itself.
    auto at_least = [&](const End& e, double b, double delta) {
        if (b < xmin - delta) {
            Ultimate_Result r = e.r;
            bool            ok = search(xmin, &r, kUltimate_Start_From_Plane) != 0;
            if (!ok) {
                r = e.r;
                ok = search(xmin, &r, 0) != 0;
            }
            if (ok) {
                *result = r;
                return finish(kDesign_At_Least, xmin);
            }
        }
        *result = e.r;
        return finish(kDesign_At_Least, b);
    };
    double w = 3.0, gprev = -1.0;
    for (;;) {
        const double a = std::min(lo.x, hi.x), b = std::max(lo.x, hi.x);
        const double delta = (a + 1.0) * 0.001;
        if (std::fabs(b - a) <= delta) {
            const End& e = hi.x >= lo.x ? hi : lo;
            *result = e.r;
            return finish(kDesign_Found, e.x);
        }
        if (b <= xmin + delta) {
            // The required factor lies at the least factor or below.
            const End& e = hi.x > lo.x ? hi : lo;
            return at_least(e, b, delta);
        }
        const double       tau = hi.g / (hi.g - lo.g);
        const double       x = (1.0 - tau) * hi.x + tau * lo.x;
        const Strain_Plane start = Between(hi.r.plane, lo.r.plane, tau);
        if (std::fabs(hi.g - gprev) < w) {
            Ultimate_Result direct = *result;
            const int ok = Direct_Design_Solve(q, *F, start, x, bounds->gamma, options, &direct);
            iterations += direct.iterations;
            if (ok) {
                *result = direct;
                result->iterations = iterations;
                return 1;
            }
            w /= 2.0;
        }
        result->plane = start;
        if (!search(x, result, kUltimate_Start_From_Plane) && !search(x, result, 0))
            return finish(kDesign_Solve_Failed, x);
        const double g = result->load_factor / Gamma_For(q, bounds->gamma, result->plane) - 1.0;
        if (std::fabs(g) <= 0.001) {
            // A factor that fits below the least one is no answer within the bounds.
            const double delta = (std::min(lo.x, hi.x) + 1.0) * 0.001;
            if (x < xmin - delta) {
                End e;
                e.x = x;
                e.g = g;
                e.r = *result;
                return at_least(e, x, delta);
            }
            return finish(kDesign_Found, x);
        }
        if (hi.g * g < 0.0) {
            lo = hi;
            gprev = hi.g;
        } else {
            lo.g *= g / hi.g >= 1.0 ? 0.5 : 1.0 - g / hi.g;
        }
        hi.x = x;
        hi.g = g;
        hi.r = *result;
    }
}

void Design_Factor_Fcn(int n, const double* x, double* fvec, double* fjac, int ldfjac, int* iflag) {
    const Strain_Search_Context& c = Strain_Search();
    Querschnitt*                 q = c.section;
    const Strain_Plane           plane = Strain_Search_X_To_Plane(x, 3);
    const double                 f = Factor_Of(x[3]);
    const double          gamma = c.design_factor > 0.0 ? c.design_factor : Plane_Gamma(q, plane);
    const Section_Forces& T = g_solve.T;
    if (*iflag == 1) {
        Section_Forces r{};
        Querschnitt_Resultants(q, &plane, f, &r);
        const Section_Forces s = Scaled(r);
        fvec[0] = s.N - gamma * T.N;
        fvec[1] = s.My - gamma * T.My;
        fvec[2] = s.Mz - gamma * T.Mz;
        fvec[3] = Utilisation_Gap(q, plane);
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += fvec[i] * fvec[i];
        if (sum <= c.tolerance_squared) *iflag = -1;
        return;
    }
    if (*iflag != 2) return;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) fjac[j * ldfjac + i] = 0.0;
    Section_Result g{};
    if (!Querschnitt_Resultants_Tangent(q, &plane, f, &g)) return;
    const Design_Solve& d = g_solve;
    for (int j = 0; j < 3; ++j) {
        const double* dr = g.r + 4 + 4 * j;
        const double  sg = j == 0 ? -1.0 : 1.0;
        fjac[j * ldfjac + 0] = sg * d.s[0] * dr[0];
        fjac[j * ldfjac + 1] = sg * d.s[1] * (dr[1] - d.zR * dr[0]);
        fjac[j * ldfjac + 2] = sg * d.s[2] * (dr[2] + d.yR * dr[0]);
        // d(1 - U)/dx_j by central differences.
        double xp[3] = {x[0], x[1], x[2]}, xm[3] = {x[0], x[1], x[2]};
        xm[j] -= 0.001;
        xp[j] += 0.001;
        fjac[j * ldfjac + 3] = (Utilisation_Of(q, xm) - Utilisation_Of(q, xp)) * 500.0;
    }
    // The factor's column: (r(1.1 f) - r(f)) 10 / (f_c f), steering only.
    Section_Forces r0{}, r1{};
    Querschnitt_Resultants(q, &plane, f, &r0);
    Querschnitt_Resultants(q, &plane, 1.1 * f, &r1);
    const Section_Forces s0 = Scaled(r0), s1 = Scaled(r1);
    const double         fc = std::clamp(f, c.design_low, c.design_high);
    const double         k = fc * f != 0.0 ? 10.0 / (fc * f) : 0.0;
    fjac[3 * ldfjac + 0] = (s1.N - s0.N) * k;
    fjac[3 * ldfjac + 1] = (s1.My - s0.My) * k;
    fjac[3 * ldfjac + 2] = (s1.Mz - s0.Mz) * k;
    fjac[3 * ldfjac + 3] = 0.0;
}

int Querschnitt_Strain_Plane_Robust(Querschnitt* q, const Section_Forces* F, double factor,
                                    const Solve_Options* options, Plane_Solution* solution,
                                    int flags) {
    if (!solution || !q || !F) return 0;
    solution->status = 1;
    if (Querschnitt_Strain_Plane_For_Forces(q, F, options, factor, solution, flags)) return 1;
    if (flags & 0x2) return 0;
    int             iterations = solution->iterations;
    Ultimate_Result R{};
    const int       found = Querschnitt_Ultimate_Search(q, F, factor, options, &R, 0, 1.0);
    iterations += R.iterations;
    solution->iterations = iterations;
    // No plane to start from: the forces were not carried.
    if (!found || R.load_factor == 0.0) return 0;
    int ok = 0;
    for (int k : {8, 4, 2, 1}) {
        solution->status = 1;
        Section_Engine().law_plane_factor = 1.0 / (R.load_factor * k);
        const double s = Section_Engine().law_plane_factor;
        solution->plane = {R.plane.theta, R.plane.eps0 * s, R.plane.kappa * s, R.plane.e3 * s};
        ok = Querschnitt_Strain_Plane_For_Forces(q, F, options, factor, solution, flags | 0x1);
        iterations += solution->iterations;
        Section_Engine().law_plane_factor = 1.0;
        if (ok) break;
    }
    solution->iterations = iterations;
    return ok;
}
