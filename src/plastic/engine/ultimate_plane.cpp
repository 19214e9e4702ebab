// Direct solve for the limit-state plane in the force direction.

#include "plastic/engine/ultimate_plane.h"

#include <cmath>

#include "base/hybrid_solver.h"
#include "base/numeric.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/limit_strains.h"
#include "plastic/engine/resultants.h"

namespace {

// The target of the running direct solve (moments about the reference point).
Section_Forces g_target{};

double Dot(int n, const double* a, const double* b) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

// The direct solve ends on the load ray: the sine of the angle between the
// resultant and the forces at most this (or the tolerance, when smaller),
// whatever the tolerance of the utilisation; the load factor is the
// resultant's projection on the forces.
constexpr double kRay_Tolerance = 1e-8;

// The residual's direction part on the ray and its utilisation part within the tolerance.
bool On_The_Ray(int n, const double* f, double tolerance_squared) {
    const double ray2 = std::fmin(tolerance_squared, kRay_Tolerance * kRay_Tolerance);
    return Dot(n - 1, f, f) <= ray2 && f[n - 1] * f[n - 1] <= tolerance_squared;
}

double Utilisation_Or_Zero(Querschnitt* q, const Strain_Plane& p, bool* ok) {
    Strain_Utilisation u{};
    const bool         rated = Querschnitt_Strain_Utilisation(q, &p, &u) != 0;
    if (ok != nullptr) *ok = rated;
    return rated ? u.utilisation : 0.0;
}

// c(t) = (r·F)/(|r||F|) over N, My, Mz about the origin; 0 for a zero norm.
double Similarity(Querschnitt* q, double theta, double t, double factor, const Section_Forces& F) {
    Section_Forces          r{};
    const Limit_State_Param s = {theta, t};
    Querschnitt_Limit_State_Resultants(q, &s, factor, &r);
    const double rf = r.N * F.N + r.My * F.My + r.Mz * F.Mz;
    const double nr = std::sqrt(r.N * r.N + r.My * r.My + r.Mz * r.Mz);
    const double nf = std::sqrt(F.N * F.N + F.My * F.My + F.Mz * F.Mz);
    return nr > 0.0 && nf > 0.0 ? rf / (nr * nf) : 0.0;
}

// A plane with eps0, kappa and e3 times s (angle kept).
Strain_Plane Scaled(const Strain_Plane& p, double s) {
    return {p.theta, p.eps0 * s, p.kappa * s, p.e3 * s};
}

// Refines a start plane for the fourth component by least squares over two
// planes, each scaled to the target utilisation.
void Fourth_Component_Start(Querschnitt* q, const Section_Forces& F, double factor,
                            Strain_Plane* plane) {
    const double ustar = Strain_Search().target_utilisation;
    double       w1 = F.R3 >= 0.0 ? -10.0 : 10.0;
    Strain_Plane P1 = {0.0, 0.0, 0.0, w1};
    bool         rated = false;
    const double U1 = Utilisation_Or_Zero(q, P1, &rated);
    if (rated && U1 > 0.0) P1.e3 = w1 * ustar / U1;
    Section_Forces a{};
    Querschnitt_Resultants(q, &P1, factor, &a);
    const double f[4] = {F.N, F.My, F.Mz, F.R3};
    for (int scaling = 1; scaling <= 11; ++scaling) {
        const double U = Utilisation_Or_Zero(q, *plane, &rated);
        if (!rated || U <= 0.0) break;
        const Strain_Plane P2 = Scaled(*plane, ustar / U);
        if (scaling == 11) break;
        Section_Forces b{};
        Querschnitt_Resultants(q, &P2, factor, &b);
        const double av[4] = {a.N, a.My, a.Mz, a.R3}, bv[4] = {b.N, b.My, b.Mz, b.R3};
        const double aa = Dot(4, av, av), bb = Dot(4, bv, bv), ab = Dot(4, av, bv);
        const double D = aa * bb - ab * ab;
        if (D == 0.0) break;
        const double       alpha = (bb * Dot(4, av, f) - ab * Dot(4, bv, f)) / D;
        const double       beta = (aa * Dot(4, bv, f) - ab * Dot(4, av, f)) / D;
        const Strain_Plane s1 = Scaled(P1, alpha), s2 = Scaled(P2, beta);
        Strain_Plane_Add_Into(&s1, &s2, plane);
        P1 = P2;
        a = b;
    }
}

void Ultimate_Plane_Fcn(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                        int* iflag) {
    if (*iflag != 1 && *iflag != 2) return;
    Strain_Search_Context& c = Strain_Search();
    if (c.counting != 0) {
        ++c.residual_count;
        if (*iflag == 2) ++c.jacobian_count;
    }
    if (c.basis_ready == 0) Strain_Search_Basis(c.target);
    const Strain_Plane plane = Strain_Search_X_To_Plane(x, n);
    Querschnitt*       q = c.section;
    const double       d = c.target_utilisation - Utilisation_Or_Zero(q, plane, nullptr);
    Section_Forces     r{};
    Querschnitt_Resultants(q, &plane, c.factor, &r);
    double       v[4] = {r.N, r.My - c.zR * r.N, r.Mz + c.yR * r.N, r.R3};
    const int    m = n == 4 ? 4 : 3;
    const double vv = Dot(m, v, v);
    double       vh[4] = {0, 0, 0, 0}, rho = 1.0;
    if (vv <= 0.0) {
        vh[0] = plane.eps0 < 0.0 ? -1.0 : 1.0;
    } else {
        rho = 1.0 / std::sqrt(vv);
        for (int i = 0; i < m; ++i) vh[i] = v[i] * rho;
    }
    const double* basis[3] = {c.a, c.b, c.c};
    double        f[4];
    for (int k = 0; k < n - 1; ++k) f[k] = Dot(m, basis[k], vh);
    f[n - 1] = d;
    if (*iflag == 1) {
        for (int i = 0; i < n; ++i) fvec[i] = f[i];
        if (On_The_Ray(n, f, c.tolerance_squared)) *iflag = -1;
        return;
    }
    Section_Result g{};
    if (Querschnitt_Resultants_Tangent(q, &plane, c.factor, &g) == 0) {
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) fjac[j * ldfjac + i] = 0.0;
        return;
    }
    for (int j = 0; j < n; ++j) {
        const double* dr = g.r + 4 + 4 * j;
        const double  dv[4] = {dr[0], dr[1] - c.zR * dr[0], dr[2] + c.yR * dr[0], dr[3]};
        const double  sg = j == 0 ? -1.0 : 1.0;
        const double  vdv = Dot(m, vh, dv);
        for (int k = 0; k < n - 1; ++k)
            fjac[j * ldfjac + k] = sg * rho * (Dot(m, basis[k], dv) - f[k] * vdv);
        double xp[4], xm[4];
        for (int i = 0; i < n; ++i) xp[i] = xm[i] = x[i];
        xm[j] -= 0.001;
        xp[j] += 0.001;
        const double um = Utilisation_Or_Zero(q, Strain_Search_X_To_Plane(xm, n), nullptr);
        const double up = Utilisation_Or_Zero(q, Strain_Search_X_To_Plane(xp, n), nullptr);
        fjac[j * ldfjac + n - 1] = (um - up) * 500.0;
    }
}

} // namespace

double Strain_Search_Load_Factor(const Section_Forces& F, const Section_Forces& r, int components) {
    const double f[4] = {F.N, F.My, F.Mz, F.R3}, v[4] = {r.N, r.My, r.Mz, r.R3};
    const double ff = Dot(components, f, f), fr = Dot(components, f, v);
    if (1e10 * ff <= std::fabs(fr)) return 1e10;
    return fr / ff;
}

void Strain_Search_Basis(const Section_Forces* target) {
    Strain_Search_Context& c = Strain_Search();
    const Section_Forces   T = target != nullptr     ? *target
                               : c.target != nullptr ? *c.target
                                                     : Section_Forces{};
    const double           t[4] = {T.N, T.My, T.Mz, T.R3};
    const double           norm = Strain_Search_Norm(4, t);
    double                 u[4] = {1.0, 0.0, 0.0, 0.0};
    if (norm > 0.0)
        for (int i = 0; i < 4; ++i) u[i] = t[i] / norm;
    // the axis nearest to u is left out of the complement
    int k = 2;
    if (std::fabs(1.0 - u[3] * u[3]) <= std::fabs(1.0 - u[k] * u[k])) k = 3;
    if (std::fabs(1.0 - u[1] * u[1]) < std::fabs(1.0 - u[k] * u[k])) k = 1;
    if (std::fabs(1.0 - u[0] * u[0]) < std::fabs(1.0 - u[k] * u[k])) k = 0;
    double basis[3][4] = {};
    int    made = 0;
    bool   used[4] = {false, false, false, false};
    for (int j = 0; j < 4 && made < 3; ++j) {
        if (j == k) continue;
        double g[4] = {0, 0, 0, 0};
        g[j] = 1.0;
        for (int i = 0; i < 4; ++i) g[i] -= u[j] * u[i];
        for (int p = 0; p < made; ++p) {
            const double s = Dot(4, g, basis[p]);
            for (int i = 0; i < 4; ++i) g[i] -= s * basis[p][i];
        }
        const double gn = Strain_Search_Norm(4, g);
        if (gn > 1e-12) {
            for (int i = 0; i < 4; ++i) basis[made][i] = g[i] / gn;
            used[j] = true;
        } else {
            // a degenerate target: the first unused coordinate axis
            int a = 0;
            while (a < 4 && (used[a] || a == j)) ++a;
            if (a == 4) a = j;
            for (int i = 0; i < 4; ++i) basis[made][i] = i == a ? 1.0 : 0.0;
            used[a] = true;
        }
        ++made;
    }
    for (int i = 0; i < 4; ++i) {
        c.u[i] = u[i];
        c.a[i] = basis[0][i];
        c.b[i] = basis[1][i];
        c.c[i] = basis[2][i];
    }
    c.basis_ready = 1;
}

void Strain_Search_Direction_Start(Querschnitt* q, const Section_Forces* forces, double factor,
                                   double yR, double zR, Limit_State_Param* start) {
    if (q == nullptr || start == nullptr) return;
    Strain_Search_Context& c = Strain_Search();
    const double           y_kept = c.yR, z_kept = c.zR;
    c.yR = yR;
    c.zR = zR;
    const Section_Forces F = forces != nullptr ? *forces : Section_Forces{};
    const double         MyR = F.My - zR * F.N, MzR = F.Mz + yR * F.N;
    const double         M = std::sqrt(MyR * MyR + MzR * MzR);
    double               theta = 0.0, t = 16.0;
    if (F.N != 0.0 || M != 0.0) {
        const double phi = std::atan2(F.N, M);
        t = 16.0 + 9.549296585513721 * phi;
        if (phi > 0.41887902047863906) t = 20.0;
        // Steel alone is wholly compressed, whatever the moment, below state
        // 6: there its compression states start, mirroring the tension states.
        if (phi < -0.41887902047863906 && Querschnitt_Two_Sided_Only(q) != 0) t = 12.0;
    }
    // the section's bending response to curvature about each axis
    double            a1 = 1.0, b1 = 0.0, a2 = 0.0, b2 = 1.0;
    const double      th1 = MzR < 0.0 ? 0.0 : kPi;
    const double      th2 = MyR < 0.0 ? -kPi / 2 : kPi / 2;
    Section_Forces    r{};
    Strain_Plane      P{};
    Limit_State_Param s1 = {th1, t}, s2 = {th2, t};
    if (Querschnitt_Limit_State_Resultants(q, &s1, factor, &r) != 0 &&
        Querschnitt_Limit_Strain_Plane(q, &s1, &P) != 0 && P.kappa != 0.0) {
        const double c1 = 1.0 / (P.kappa * std::cos(th1));
        a1 = (r.My - zR * r.N) * c1;
        b1 = (r.Mz + yR * r.N) * c1;
    }
    if (Querschnitt_Limit_State_Resultants(q, &s2, factor, &r) != 0 &&
        Querschnitt_Limit_Strain_Plane(q, &s2, &P) != 0 && P.kappa != 0.0) {
        const double c2 = 1.0 / (P.kappa * std::sin(th2));
        a2 = (r.My - zR * r.N) * c2;
        b2 = (r.Mz + yR * r.N) * c2;
    }
    const double D = a1 * b2 - b1 * a2;
    if (D != 0.0) {
        const double ky = (b2 * MyR - a2 * MzR) / D, kz = (a1 * MzR - b1 * MyR) / D;
        if (ky != 0.0 || kz != 0.0) theta = std::atan2(kz, ky);
    } else if (M > 0.0) {
        theta = std::atan2(MzR, MyR) + kPi / 2;
    }
    // t refinement by the similarity of the limit resultants with F
    const double c0 = Similarity(q, theta, t, factor, F);
    if (c0 < 0.5) {
        const double d = F.N > 0.0 ? 0.5 : -0.5;
        const bool   up_ok = t + d >= 0.0 && t + d <= 33.0;
        const bool   down_ok = t - d >= 0.0 && t - d <= 33.0;
        const double c_up = up_ok ? Similarity(q, theta, t + d, factor, F) : -2.0;
        const double c_down = down_ok ? Similarity(q, theta, t - d, factor, F) : -2.0;
        double       step = d, best = c_up;
        if (down_ok && (!up_ok || c_down > c_up)) {
            step = -d;
            best = c_down;
        }
        if ((up_ok || down_ok) && best > c0) {
            t += step;
            for (;;) {
                const double next = t + step;
                if (next < 0.0 || next > 33.0) break;
                const double cn = Similarity(q, theta, next, factor, F);
                if (!(cn > best)) break;
                best = cn;
                t = next;
            }
        }
    }
    *start = {theta, t};
    c.yR = y_kept;
    c.zR = z_kept;
}

void Ultimate_Plane_Fcn3(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                         int* iflag) {
    Ultimate_Plane_Fcn(n, x, fvec, fjac, ldfjac, iflag);
}

void Ultimate_Plane_Fcn4(int n, const double* x, double* fvec, double* fjac, int ldfjac,
                         int* iflag) {
    Ultimate_Plane_Fcn(n, x, fvec, fjac, ldfjac, iflag);
}

int Querschnitt_Ultimate_Plane(Querschnitt* q, const Section_Forces* forces,
                               const Solve_Options* options, double factor, double yR, double zR,
                               Ultimate_Result* result, int flags, double m) {
    if (result == nullptr) return 0;
    result->status = 1;
    if (q == nullptr || forces == nullptr) return 0;
    Strain_Search_Context& c = Strain_Search();
    const int              n = Querschnitt_Fields_Active(q) != 0 ? 4 : 3;
    const double           u_kept = c.target_utilisation;
    c.target_utilisation = m;
    const Solve_Options o = options != nullptr ? *options : kSolve_Default_Options;
    c.tolerance_squared = o.tolerance * o.tolerance;
    const Section_Forces& F = *forces;
    g_target = {F.N, F.My - zR * F.N, F.Mz + yR * F.N, F.R3};
    c.target = &g_target;
    c.basis_ready = 0;
    c.yR = yR;
    c.zR = zR;
    c.factor = factor;
    c.section = q;
    for (double& s : c.scale) s = 1.0;

    if ((flags & 1) == 0) {
        result->plane = {0.0, 0.0, 0.0, 0.0};
        Limit_State_Param s{};
        Strain_Search_Direction_Start(q, forces, factor, yR, zR, &s);
        Strain_Plane P{};
        if (Querschnitt_Limit_Strain_Plane(q, &s, &P) != 0) {
            result->plane = P;
            result->plane.e3 = 0.0;
            if (n == 4 && F.R3 != 0.0) Fourth_Component_Start(q, F, factor, &result->plane);
        }
    }
    double x[4] = {0, 0, 0, 0}, fvec[4] = {0, 0, 0, 0}, fjac[16] = {}, wa[34];
    Strain_Search_Plane_To_X(result->plane, n, x);
    int info = 0, iterations = 0;
    hybrj1(n == 4 ? Ultimate_Plane_Fcn4 : Ultimate_Plane_Fcn3, n, x, fvec, fjac,
           0.001 * o.tolerance, o.iterations, &info, wa, Hybrj1_Work_Length(n), &iterations);
    // A solve that stopped on a step below its tolerance may already be there.
    result->status = info < 0 || On_The_Ray(n, fvec, c.tolerance_squared) ? 0 : info + 1;
    result->plane = Strain_Search_X_To_Plane(x, n);
    Querschnitt_Resultants(q, &result->plane, factor, &result->resultants);
    result->load_factor = Strain_Search_Load_Factor(F, result->resultants, 4);
    result->iterations = iterations;
    result->residual_norm = Strain_Search_Norm(n, fvec);
    result->strain_utilisation = m;
    c.target = nullptr;
    c.section = nullptr;
    c.target_utilisation = u_kept;
    return result->status == 0 ? 1 : 0;
}
