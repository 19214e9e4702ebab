// Limit state (θ, t) whose resultant points in the direction of the forces.

#include "plastic/engine/limit_state_direction.h"

#include <cmath>

#include "base/numeric.h"
#include "plastic/engine/limit_strains.h"
#include "plastic/engine/step_limited_solver.h"
#include "plastic/engine/ultimate_plane.h"
#include "plastic/engine/ultimate_search.h"

namespace {

Section_Forces g_target{};

using Residual = bool (*)(double t, double theta, double f[2]);

// The solve ends on the load ray: the direction residuals, sines of the angle
// between the limit state's resultant and the forces, at most this (or the
// tolerance, when that is smaller).
constexpr double kRay_Tolerance = 1e-8;

bool On_The_Ray(const double f[2]) {
    const double tol2 =
        std::fmin(Strain_Search().tolerance_squared, kRay_Tolerance * kRay_Tolerance);
    return f[0] * f[0] + f[1] * f[1] <= tol2;
}

// Resultants of the limit state, counted as one evaluation.
bool Limit_Resultants(double t, double theta, Section_Forces* r) {
    Strain_Search_Context& c = Strain_Search();
    if (c.counting != 0) ++c.residual_count;
    const Limit_State_Param s = {theta, t};
    return Querschnitt_Limit_State_Resultants(c.section, &s, c.factor, r) != 0;
}

bool Direction_Residual(double t, double theta, double f[2]) {
    Section_Forces r{};
    if (!Limit_Resultants(t, theta, &r)) return false;
    Strain_Search_Direction_Residual(t, &r, f);
    return true;
}

bool Angle_Residual(double t, double theta, double f[2]) {
    Section_Forces r{};
    if (!Limit_Resultants(t, theta, &r)) return false;
    Strain_Search_Angle_Residual(&r, f);
    return true;
}

// Residual, difference-quotient Jacobian and step limit of one residual kind.
void Limit_State_Fcn(const double* x, double* fvec, double* fjac, int ldfjac, int* iflag,
                     Residual F, bool central) {
    Strain_Search_Context& c = Strain_Search();
    if (*iflag == 3) {
        Limit_State_Step_Limit(x[0], fvec);
        return;
    }
    if (*iflag != 1 && *iflag != 2) return;
    if (c.basis_ready == 0) Strain_Search_Basis(c.target);
    const double t = x[0], th = x[1];
    if (*iflag == 1) {
        if (!F(t, th, fvec)) {
            fvec[0] = fvec[1] = 0.0;
            return;
        }
        if (On_The_Ray(fvec)) *iflag = -1;
        return;
    }
    fjac[0] = fjac[1] = fjac[ldfjac] = fjac[ldfjac + 1] = 0.0;
    double f0[2], f1[2], f2[2], f3[2];
    if (central) {
        const double h = 0.001;
        if (!F(t, th, f0) || !F(t - h, th, f1)) return;
        fjac[0] = (f0[0] - f1[0]) * 1000.0;
        fjac[1] = (f0[1] - f1[1]) * 1000.0;
        if (!F(t, th - h, f2) || !F(t, th + h, f3)) return;
        fjac[ldfjac] = (f3[0] - f2[0]) * 500.0;
        fjac[ldfjac + 1] = (f3[1] - f2[1]) * 500.0;
    } else {
        const double h = 1e-4;
        if (!F(t, th, f0) || !F(t - h, th, f1)) return;
        fjac[0] = (f0[0] - f1[0]) * 10000.0;
        fjac[1] = (f0[1] - f1[1]) * 10000.0;
        if (!F(t, th + h, f3)) return;
        fjac[ldfjac] = (f3[0] - f0[0]) * 10000.0;
        fjac[ldfjac + 1] = (f3[1] - f0[1]) * 10000.0;
    }
}

} // namespace

void Limit_State_Step_Limit(double t, double p[2]) {
    double dmax = 2.0;
    if (t <= 3.0 || t >= 30.0) {
        const double d = t <= 3.0 ? t : 33.0 - t;
        if (std::fabs(d) < 1.0)
            dmax = 0.5;
        else if (std::fabs(d) < 4.0)
            dmax = d / 2.0;
    }
    // both limits act jointly as an ellipse: |Δt| <= dmax, |Δθ| <= 0.35
    const double q =
        (p[0] / dmax) * (p[0] / dmax) + (p[1] * 2.857142857142857) * (p[1] * 2.857142857142857);
    if (q > 1.0000000000000002) {
        const double s = std::sqrt(q);
        p[0] /= s;
        p[1] /= s;
    }
}

void Strain_Search_Direction_Residual(double t, Section_Forces* r, double f[2]) {
    const Strain_Search_Context& c = Strain_Search();
    r->My -= c.zR * r->N;
    r->Mz += c.yR * r->N;
    const double v[3] = {r->N, r->My, r->Mz};
    const double vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    double       vh[3] = {t < 16.0 ? -1.0 : 1.0, 0.0, 0.0};
    if (vv > 0.0) {
        const double s = 1.0 / std::sqrt(vv);
        for (int i = 0; i < 3; ++i) vh[i] = v[i] * s;
    }
    f[0] = c.a[0] * vh[0] + c.a[1] * vh[1] + c.a[2] * vh[2];
    f[1] = c.b[0] * vh[0] + c.b[1] * vh[1] + c.b[2] * vh[2];
}

void Strain_Search_Angle_Residual(Section_Forces* r, double f[2]) {
    const Strain_Search_Context& c = Strain_Search();
    const Section_Forces         T = c.target != nullptr ? *c.target : Section_Forces{};
    *r = {r->N * c.scale[0], (r->My - c.zR * r->N) * c.scale[1], (r->Mz + c.yR * r->N) * c.scale[2],
          r->R3 * c.scale[3]};
    const double mr = std::sqrt(r->My * r->My + r->Mz * r->Mz), MT = c.target_moment;
    f[0] = c.angle_weight_N * std::atan2(MT * r->N - T.N * mr, mr * MT + r->N * T.N);
    f[1] = c.angle_weight_M * std::atan2(T.My * r->Mz - r->My * T.Mz, T.Mz * r->Mz + r->My * T.My);
}

void Limit_State_Direction_Fcn(int, const double* x, double* fvec, double* fjac, int ldfjac,
                               int* iflag) {
    Limit_State_Fcn(x, fvec, fjac, ldfjac, iflag, Direction_Residual, true);
}

void Limit_State_Angle_Fcn(int, const double* x, double* fvec, double* fjac, int ldfjac,
                           int* iflag) {
    Limit_State_Fcn(x, fvec, fjac, ldfjac, iflag, Angle_Residual, false);
}

int Querschnitt_Limit_State_For_Direction(Querschnitt* q, const Section_Forces* forces,
                                          const Solve_Options* options, double factor, double yR,
                                          double zR, Limit_State_Solution* solution, int flags) {
    if (solution == nullptr) return 0;
    solution->status = 1;
    if (q == nullptr || forces == nullptr) return 0;
    Strain_Search_Context& c = Strain_Search();
    const Solve_Options    o = options != nullptr ? *options : kSolve_Default_Options;
    const Section_Forces&  F = *forces;
    c.factor = factor;
    c.tolerance_squared = o.tolerance * o.tolerance;
    g_target = {F.N, F.My - zR * F.N, F.Mz + yR * F.N, F.R3};
    c.target = &g_target;
    c.yR = yR;
    c.zR = zR;
    for (double& s : c.scale) s = 1.0;
    c.angle_weight_N = c.angle_weight_M = 1.0;
    c.basis_ready = 0;
    c.section = q;
    if ((flags & 1) == 0) {
        Limit_State_Param s{};
        Strain_Search_Direction_Start(q, forces, factor, yR, zR, &s);
        solution->theta = s.theta;
        solution->t = s.t;
    }
    c.target_moment = std::sqrt(g_target.My * g_target.My + g_target.Mz * g_target.Mz);

    double x[2] = {solution->t, solution->theta}, fvec[2] = {0, 0}, fjac[4] = {}, wa[15];
    int    info = 0, iterations = 0;
    Step_Limited_Solve(Limit_State_Direction_Fcn, 2, x, fvec, fjac, 0.001 * o.tolerance,
                       o.iterations, &info, wa, Hybrj1_Work_Length(2), &iterations);
    // A solve that stopped on a step below its tolerance may already be there.
    solution->status = info < 0 || On_The_Ray(fvec) ? 0 : info + 1;
    solution->t = x[0];
    double theta = std::fmod(x[1], 2.0 * kPi);
    if (theta < 0.0) theta += 2.0 * kPi;
    if (theta >= 2.0 * kPi) theta = 0.0;
    solution->theta = theta;
    const Limit_State_Param s = {solution->theta, solution->t};
    Querschnitt_Limit_State_Resultants(q, &s, factor, &solution->resultants);
    solution->load_factor = Strain_Search_Load_Factor(F, solution->resultants, 3);
    solution->iterations = iterations;
    solution->residual_norm = Strain_Search_Norm(2, fvec);
    c.target = nullptr;
    c.section = nullptr;
    return solution->status == 0 ? 1 : 0;
}

int Querschnitt_Limit_State_Factor(Querschnitt* q, const Section_Forces* forces, double factor,
                                   const Solve_Options* options, Limit_State_Solution* solution,
                                   int flags) {
    if (q == nullptr || forces == nullptr || solution == nullptr) return 0;
    double               yR = 0.0, zR = 0.0;
    const double         L = Ultimate_Force_Scaling(q, forces, factor, &yR, &zR);
    const Section_Forces scaled = {L * forces->N, L * forces->My, L * forces->Mz, L * forces->R3};
    solution->status = 1;
    const int ok =
        Querschnitt_Limit_State_For_Direction(q, &scaled, options, factor, yR, zR, solution, flags);
    solution->load_factor *= L;
    return ok;
}
