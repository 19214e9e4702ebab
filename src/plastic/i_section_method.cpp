#include "plastic/i_section_method.h"

#include "base/numeric.h"
#include "profiles/section_method_record.h"
#include "thinwall/section_link.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr double kNo_Side = 1000.0; // N or M outside limits that have no usable side

// The ratio of v to the side of [lo, hi] it lies towards (the limits taken
// about their middle); kNo_Side when that side is not usable.
double Ratio_Rule(double lo, double v, double hi) {
    if (v > hi) return hi > 0 ? v / hi : kNo_Side;
    if (v < lo) return lo < 0 ? v / lo : kNo_Side;
    if (v <= 0 && lo < 0) return v / lo;
    if (v < 0) return kNo_Side;
    return hi > 0 ? v / hi : kNo_Side;
}

// tau = sqrt(tau_V^2 + tau_T^2) + tau_T of a plate b x t under V and M_xp.
double Plate_Shear(double V, double M_xp, double b, double t) {
    const double area = b * t, d = (2 * b - t) * t * t;
    const double tau_T = d != 0 ? 2 * std::fabs(M_xp) / d : 0.0;
    const double tau_V = area != 0 ? V / area : 0.0;
    return std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
}

// The normal-force limits of a flange b x t whose centre lies y_c from the
// reference point, under its lateral moment M_Sa (n^2 + m = 1 per part).
void Flange_Limits(double b, double t, double y_c, double f_y, double eta, double M_Sa,
                   double* n_min, double* n_max, double* U_MS) {
    *n_min = *n_max = *U_MS = 0;
    if (!(b > 0 && t > 0)) return;
    const double N_pl = b * t * f_y * eta, M_pl = b * N_pl / 4;
    const double e = 2 * y_c / b, q = 1 + e * e;
    const double m = M_pl != 0 ? M_Sa / M_pl : 0.0;
    *U_MS = std::fabs(m) / q;
    if (*U_MS > 1) return;
    *n_min = m < 2 * e ? (e - std::sqrt(q + m)) * N_pl : -(std::sqrt(q - m) + e) * N_pl;
    *n_max = -m < 2 * e ? (std::sqrt(q - m) - e) * N_pl : (std::sqrt(q + m) + e) * N_pl;
}

bool All_Finite(const double* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

bool Finite_Input(const Internal_Forces& f, const TSV_Strength& s, const TSV_I_Input& in) {
    const double rest[] = {in.alpha, in.y_s, in.z_s, in.y_M, in.z_M, in.y0, in.z0,
                           in.y1,    in.z1,  in.b1,  in.t1,  in.y2,  in.z2, in.b2,
                           in.t2,    in.y_w, in.z_w, in.h_w, in.t_w, s.f_y};
    return All_Finite(&f.N, Internal_Forces::kCount) && All_Finite(rest, 20) && s.f_y >= 0;
}

// Forces turned into the principal axes, and the moments about the reference point.
struct Turned_Forces {
    double V_y, V_z, M_y, M_z, M_y0, M_z0;
};

Turned_Forces Turn(const Internal_Forces& f, const TSV_I_Input& in) {
    Turned_Forces t{f.V_y, f.V_z, f.M_y, f.M_z, 0, 0};
    if (in.alpha != 0) {
        const double c = std::cos(in.alpha), s = std::sin(in.alpha);
        t.V_y = f.V_y * c - f.V_z * s;
        t.V_z = f.V_z * c + f.V_y * s;
        t.M_y = f.M_y * c - f.M_z * s;
        t.M_z = f.M_z * c + f.M_y * s;
    }
    t.M_y0 = t.M_y + f.N * (in.z_s - in.z0);
    t.M_z0 = t.M_z - f.N * (in.y_s - in.y0);
    return t;
}

// Shear utilisation and yield reduction: U = tau sqrt 3 / f_y, eta = sqrt(1 - U^2);
// f_y = 0 gives U = 0 and eta = 1.
void Shear_Stage(double tau, double f_y, double* U, double* eta) {
    if (f_y * kInv_Sqrt3 == 0) {
        *U = 0, *eta = 1;
        return;
    }
    *U = tau * kSqrt3 / f_y;
    *eta = *U <= 1 ? std::sqrt(1 - *U * *U) : 0.0;
}

void Plate_Model(const Internal_Forces& f, const TSV_I_Input& in, double f_y, TSV_I_Result& r) {
    const Turned_Forces t = Turn(f, in);
    const bool          has_o = in.b1 > 0 && in.t1 > 0, has_u = in.b2 > 0 && in.t2 > 0;
    const bool          has_s = in.h_w > 0 && in.t_w > 0;
    const double        A_o = has_o ? in.b1 * in.t1 : 0, A_u = has_u ? in.b2 * in.t2 : 0;
    const double        A_s = has_s ? in.h_w * in.t_w : 0, A = A_o + A_u + A_s;
    r.status |=
        (has_o ? kTSV_I_Flange_O : 0) | (has_u ? kTSV_I_Flange_U : 0) | (has_s ? kTSV_I_Web : 0);
    double e_y = 0, e_z = 0, k_w = 0;
    if (A > 0) {
        e_y = (A_o * (in.y1 - in.y0) + A_u * (in.y2 - in.y0) + A_s * (in.y_w - in.y0)) / A;
        e_z = (A_o * (in.z1 - in.z0) + A_u * (in.z2 - in.z0) + A_s * (in.z_w - in.z0)) / A;
        k_w = -(A_o * (in.y1 - in.y0) * (in.z1 - in.z0) + A_u * (in.y2 - in.y0) * (in.z2 - in.z0)) /
              A;
    }
    const double I_T_o = has_o ? in.b1 * std::pow(in.t1, 3) / 3 : 0;
    const double I_T_u = has_u ? in.b2 * std::pow(in.t2, 3) / 3 : 0;
    const double I_T_s = has_s ? in.h_w * std::pow(in.t_w, 3) / 3 : 0;
    const double I_T = I_T_o + I_T_u + I_T_s;
    if (!has_s || !(has_o || has_u)) return;
    r.status |= kTSV_I_Started;

    // bending about the plates' centroid
    const double N = f.N;
    const double M_y_0 = t.M_y + N * e_z, M_z_0 = t.M_z - N * e_y;
    r.N = N;
    r.M_y0 = M_y_0;
    r.M_y_s = M_y_0 - N * e_z;

    // lateral forces of the flanges from V_y, the secondary torsion and the bimoment
    if (has_o && has_u) {
        const double d = in.z2 - in.z1;
        if (std::fabs(d) > 1e-12) {
            const double T = f.M_xs + t.V_z * (in.y_M - in.y0) - t.V_y * (in.z_M - in.z0);
            const double B = f.M_w + k_w * N + t.M_y * (in.y_M - in.y0) + t.M_z * (in.z_M - in.z0);
            r.V_o = ((in.z2 - in.z0) * t.V_y + T) / d;
            r.V_u = (-(in.z1 - in.z0) * t.V_y - T) / d; // +0 without forces
            r.M_Sa_o = ((in.z2 - in.z0) * M_z_0 - B) / d;
            r.M_Sa_u = (B - (in.z1 - in.z0) * M_z_0) / d;
        }
    } else if (has_o) {
        r.V_o = t.V_y, r.M_Sa_o = M_z_0;
    } else {
        r.V_u = t.V_y, r.M_Sa_u = M_z_0;
    }
    if (I_T != 0) {
        r.M_xp_o = f.M_xp * I_T_o / I_T;
        r.M_xp_u = f.M_xp * I_T_u / I_T;
        r.M_xp_s = f.M_xp * I_T_s / I_T;
    }
    r.V_s = t.V_z;

    // shear
    r.f_y = f_y;
    r.tau_R = f_y * kInv_Sqrt3;
    const double tau_o = has_o ? Plate_Shear(r.V_o, r.M_xp_o, in.b1, in.t1) : 0;
    const double tau_u = has_u ? Plate_Shear(r.V_u, r.M_xp_u, in.b2, in.t2) : 0;
    const double tau_s = Plate_Shear(r.V_s, r.M_xp_s, in.h_w, in.t_w);
    Shear_Stage(tau_o, f_y, &r.U_tau_o, &r.eta_o);
    Shear_Stage(tau_u, f_y, &r.U_tau_u, &r.eta_u);
    Shear_Stage(tau_s, f_y, &r.U_tau_s, &r.eta_s);
    r.U_tau = std::max({r.U_tau_o, r.U_tau_u, r.U_tau_s});
    if (r.U_tau > 1) {
        r.eta_o = r.eta_u = r.eta_s = 0;
        return;
    }
    r.status |= kTSV_I_Shear_Done;

    // flanges under their lateral moments
    if (has_o)
        Flange_Limits(in.b1, in.t1, in.y1 - in.y0, f_y, r.eta_o, r.M_Sa_o, &r.N_o_min, &r.N_o_max,
                      &r.U_MS_o);
    if (has_u)
        Flange_Limits(in.b2, in.t2, in.y2 - in.y0, f_y, r.eta_u, r.M_Sa_u, &r.N_u_min, &r.N_u_max,
                      &r.U_MS_u);
    r.U_MS = std::max(r.U_MS_o, r.U_MS_u);
    if (r.U_MS > 1) return;
    const double n = A_s * f_y * r.eta_s; // N_pl,s
    r.N_s_min = -n;
    r.N_s_max = n;

    // normal force
    r.N_min = r.N_o_min + r.N_u_min - n;
    r.N_max = r.N_o_max + r.N_u_max + n;
    const double mid_N = (r.N_o_min + r.N_o_max + r.N_u_min + r.N_u_max) / 2;
    r.status |= kTSV_I_Flanges_Done;
    r.U_N = Ratio_Rule(r.N_min - mid_N, N - mid_N, r.N_max - mid_N);
    if (r.U_N >= kNo_Side || r.U_N > 1) return;

    // bending about the reference point; W(x) the web's plastic moment under x
    const double a = in.z1 - in.z0, b = in.z2 - in.z0, h = in.h_w;
    auto         W = [h, n](double x) { return n > 0 ? h / 4 * (n * n - x * x) / n : 0.0; };
    const double No_min = r.N_o_min, No_max = r.N_o_max, Nu_min = r.N_u_min, Nu_max = r.N_u_max;
    double       M_min, M_max;
    if (No_max + Nu_min + n <= N)
        M_min = (N - n - No_max) * b + a * No_max;
    else if (No_max + Nu_min - n <= N)
        M_min = a * No_max + b * Nu_min - W(N - No_max - Nu_min);
    else
        M_min = (N + n - Nu_min) * a + b * Nu_min;
    if (No_min + Nu_max + n <= N)
        M_max = (N - n - Nu_max) * a + b * Nu_max;
    else if (No_min + Nu_max - n <= N)
        M_max = a * No_min + b * Nu_max + W(N - No_min - Nu_max);
    else
        M_max = (N + n - No_min) * b + a * No_min;
    // a flange within the web's height: the web may yield across it, that
    // flange taking n_f = N -+ x - x_other with the other flange at a limit
    auto across = [&](double lever, double other_lever, double f_min, double f_max, double o_min,
                      double o_max) {
        const double x = 2 * lever * n / h;
        for (double x_other : {o_min, o_max}) {
            double n_f = N - x - x_other;
            if (f_min <= n_f && n_f <= f_max)
                M_min = std::min(M_min, n_f * lever + other_lever * x_other - W(x));
            n_f = N + x - x_other;
            if (f_min <= n_f && n_f <= f_max)
                M_max = std::max(M_max, n_f * lever + other_lever * x_other + W(x));
        }
    };
    const bool o_within = 0.99999 * h > std::fabs(2 * a);
    const bool u_within = 0.99999 * h > std::fabs(2 * b);
    if (o_within) across(a, b, No_min, No_max, Nu_min, Nu_max);
    if (u_within) across(b, a, Nu_min, Nu_max, No_min, No_max);
    if (o_within || u_within) {
        for (double x_o : {No_min, No_max})
            for (double x_u : {Nu_min, Nu_max}) {
                const double d = N - x_o - x_u;
                if (std::fabs(d) > n) continue;
                M_min = std::min(M_min, a * x_o + b * x_u - W(d));
                M_max = std::max(M_max, a * x_o + b * x_u + W(d));
            }
    }
    r.M_min = M_min;
    r.M_max = M_max;
    r.M_y_s_min = M_min - N * e_z;
    r.M_y_s_max = M_max - N * e_z;
    const double mid_M = (r.M_y_s_min + r.M_y_s_max) / 2;
    r.U_My = Ratio_Rule(r.M_y_s_min - mid_M, r.M_y_s - mid_M, r.M_y_s_max - mid_M);
    r.U = std::max({r.U_N, r.U_My, r.U_MS, r.U_tau});
    r.status = (r.status & (kTSV_I_Flange_O | kTSV_I_Flange_U | kTSV_I_Web)) | kTSV_I_U_Valid |
               kTSV_I_Complete | kTSV_I_Started;
}

// Circular hollow or solid round section: D in h_w, the wall in t_w.
void Circular(const Internal_Forces& f, const TSV_I_Input& in, double f_y, TSV_I_Result& r) {
    const double D = in.h_w, t = in.t_w;
    if (!(t > 0 && D > 0 && (D - t) / 2 > 0)) return;
    const Turned_Forces tf = Turn(f, in);
    r.status = kTSV_I_Circular | kTSV_I_Web | kTSV_I_Started;
    const double V = std::hypot(tf.V_y, tf.V_z), M = std::hypot(tf.M_y0, tf.M_z0);
    r.V_s = V;
    r.M_xp_s = f.M_xp;
    r.N = f.N;
    r.M_y0 = r.M_y_s = M;
    const double r_o = D / 2, r_i = r_o - t;
    const double A1 = r_o * r_o - r_i * r_i, C = r_o * r_o * r_o - r_i * r_i * r_i;
    // tau = V / A_v (A_v = 2 A / pi) + 3 |M_xp| / (2 pi C)
    double tau = 0;
    if (A1 != 0) tau += V * 0.5 / A1;
    if (C != 0) tau += 0.477464829275686 * std::fabs(f.M_xp) / C;
    r.f_y = f_y;
    r.tau_R = f_y * kInv_Sqrt3;
    Shear_Stage(tau, f_y, &r.U_tau, &r.eta_s);
    r.U_tau_s = r.U_tau;
    if (r.U_tau > 1) {
        r.eta_s = 0;
        return;
    }
    r.status |= kTSV_I_Shear_Done;
    const double N_pl = kPi * f_y * A1 * r.eta_s;
    r.N_s_min = r.N_min = -N_pl;
    r.N_s_max = r.N_max = N_pl;
    r.U_N = N_pl > 0 ? std::fabs(f.N) / N_pl : kNo_Side;
    if (r.U_N > 1) return;
    // M / M_pl <= cos(n pi / 2), M_pl = 4/3 f_y (r_o^3 - r_i^3)
    const double M_pl = 4.0 / 3.0 * f_y * r.eta_s * C;
    const double M_red = std::sin((1 - r.U_N) * kPi / 2) * M_pl;
    r.M_min = r.M_y_s_min = -M_red;
    r.M_max = r.M_y_s_max = M_red;
    const double m = M / M_pl;
    const double u = m <= 1 ? 2 / kPi * std::asin(m) : m;
    r.U_My = std::max(u + r.U_N, m);
    r.U = std::max({r.U_My, r.U_tau, r.U_N});
    r.status = kTSV_I_U_Valid | kTSV_I_Circular | kTSV_I_Web | kTSV_I_Complete | kTSV_I_Started;
}

// Solid rectangle: the sides S (t_w) and H (h_w, along z).
void Rectangle(const Internal_Forces& f, const TSV_I_Input& in, double f_y, TSV_I_Result& r) {
    const double S = in.t_w, H = in.h_w;
    if (!(S > 0 && H > 0)) return;
    const Turned_Forces tf = Turn(f, in);
    const double        V = std::hypot(tf.V_y, tf.V_z);
    r.V_s = V;
    r.M_xp_s = f.M_xp;
    r.N = f.N;
    r.M_Sa_o = r.M_Sa_u = tf.M_z0;
    r.M_y0 = r.M_y_s = tf.M_y0;
    const bool   upright = S <= H;
    const double L = upright ? H : S, w = upright ? S : H;
    const double M_a = upright ? tf.M_y0 : tf.M_z0, M_b = upright ? tf.M_z0 : tf.M_y0;
    const double N_pl = f_y * w * L;
    r.f_y = f_y;
    r.tau_R = f_y * kInv_Sqrt3;
    if (!(N_pl > 0)) return; // no strength: nothing to compare with
    r.status =
        kTSV_I_U_Valid | kTSV_I_Web | kTSV_I_Rectangle_Bit | kTSV_I_Complete | kTSV_I_Started;
    r.N_s_min = r.N_min = -N_pl;
    r.N_s_max = r.N_max = N_pl;
    const double tau_V = V / (w * L);
    const double d = w * w * (2 * L - w);
    const double tau_T = d != 0 ? 2 * std::fabs(f.M_xp) / d : 0.0;
    const double rho = (std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T) * kSqrt3 / f_y;
    r.U_tau = r.U_tau_s = rho;
    r.eta_s = 1.0;
    // n^2 + m = 1 about the long side, then the same with the short side's moment
    r.U_N = std::fabs(f.N) / N_pl;
    const double a = 2 * std::fabs(M_a) / (L * N_pl);
    const double U1 = std::sqrt(r.U_N * r.U_N + a * a) + a;
    const double c = 2 * std::fabs(M_b) / (w * N_pl);
    const double U2 = std::sqrt(U1 * U1 + c * c) + c;
    r.U = std::sqrt(U2 * U2 + rho * rho);
    r.U_My = upright ? U1 : U2;
    r.U_MS = upright ? U2 : U1;
}

} // namespace

int TSV_I_Core(const Internal_Forces* forces, const TSV_Strength* strength,
               const TSV_I_Input* input, TSV_I_Result* result, int* iterate) {
    if (!result) return 0;
    *result = TSV_I_Result{};
    if (iterate) *iterate = input && input->kind == kTSV_I_Rectangle ? 0 : 1;
    if (!forces || !strength || !input || !Finite_Input(*forces, *strength, *input)) return 1;
    switch (input->kind) {
    case kTSV_I_T:
    case kTSV_I_I: Plate_Model(*forces, *input, strength->f_y, *result); break;
    case kTSV_I_Tube:
    case kTSV_I_Round: Circular(*forces, *input, strength->f_y, *result); break;
    case kTSV_I_Rectangle: Rectangle(*forces, *input, strength->f_y, *result); break;
    default: break;
    }
    return 1;
}

namespace {

constexpr int    kMax_Steps = 100;
constexpr double kU_Low = 0.995, kU_High = 1.0, kU_Target = 0.9975;

// The utilisation the search works with: U of a complete evaluation, else the
// largest partial utilisation stored (at least 0).
double Search_Utilisation(const TSV_I_Result& r) {
    if (r.U >= 0 && (r.status & kTSV_I_Complete) == kTSV_I_Complete) return r.U;
    return std::max({0.0, r.U_tau, r.U_MS, r.U_N, r.U_My});
}

struct Point {
    double lambda, u;
};

// How a search ends: lambda accepted (rule A), given up with a lower point
// (rule B), or no change.
struct Outcome {
    enum Kind { Accept, Give_Up, No_Change } kind;
    double lambda;
};

class Search {
public:
    Search(const Internal_Forces& f, const TSV_Strength* s, const TSV_I_Input* in, TSV_I_Result* r)
        : forces_(f), strength_(s), input_(in), result_(r) {}

    // TSV_I_Core on lambda times the forces; false when it fails.
    bool Evaluate(double lambda, double* u, bool* complete) {
        Internal_Forces scaled = forces_;
        Scale_Internal_Forces(&scaled, lambda);
        const int rc = TSV_I_Core(&scaled, strength_, input_, result_, nullptr);
        *u = Search_Utilisation(*result_);
        *complete = (result_->status & kTSV_I_Complete) == kTSV_I_Complete;
        return rc == 1;
    }

    Outcome Downward(double u0, bool complete0) {
        bool   have_hi = complete0;
        Point  hi{1.0, u0};
        double lambda = 1.0, u = u0;
        for (int step = 0; step < kMax_Steps; ++step) {
            lambda = 1 / u < lambda ? 0.9 / u : lambda / 2;
            bool complete = false;
            if (!Evaluate(lambda, &u, &complete)) return {Outcome::No_Change, 0};
            if (u <= 1) {
                if (u >= kU_Low) return {Outcome::Accept, lambda};
                const Point lo{lambda, u};
                if (!have_hi) return Upward(lo);
                return Bracketed(lo, hi);
            }
            if (complete && have_hi && u < hi.u) hi = {lambda, u};
        }
        return {Outcome::No_Change, 0};
    }

    Outcome Upward(Point lo) {
        bool   have_hi = false;
        double hi_lambda = 0, lambda = lo.lambda, u = lo.u;
        for (int step = 0; step < kMax_Steps; ++step) {
            if (have_hi)
                lambda = (lo.lambda + hi_lambda) / 2;
            else if (u > 0 && 1 / u > lambda)
                lambda = 1.1 / u;
            else
                lambda = 2 * lambda;
            bool complete = false;
            if (!Evaluate(lambda, &u, &complete)) return {Outcome::Give_Up, lo.lambda};
            if (u > 1) {
                if (complete) return Bracketed(lo, {lambda, u});
                hi_lambda = lambda, have_hi = true;
            } else if (u > lo.u) {
                lo = {lambda, u};
                if (u >= kU_Low) return {Outcome::Accept, lambda};
            }
        }
        return {Outcome::Give_Up, lo.lambda};
    }

private:
    Outcome Bracketed(Point lo, Point hi) {
        return lo.u > kU_Target ? Regula_Falsi(lo, hi) : Brent(lo, hi);
    }

    static bool In_Target(double u) { return kU_Low <= u && u <= kU_High; }

    // Brent's zero finder on f(lambda) = u(lambda) - 0.9975 over [lo, hi]
    // (bisection, secant and inverse quadratic interpolation); whatever stops
    // it short of a lambda with u in [0.995, 1] hands the bracket on.
    Outcome Brent(Point lo, Point hi) {
        double a = lo.lambda, fa = lo.u - kU_Target;
        double b = hi.lambda, fb = hi.u - kU_Target;
        double c = a, fc = fa, d = b - a, e = d;
        for (int step = 0; step < kMax_Steps; ++step) {
            if (std::fabs(fc) < std::fabs(fb)) {
                a = b, b = c, c = a;
                fa = fb, fb = fc, fc = fa;
            }
            const double tol = 2e-12 * std::fabs(b) + 5e-13;
            const double xm = 0.5 * (c - b);
            if (std::fabs(xm) <= tol || fb == 0) break;
            if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
                const double s = fb / fa;
                double       p, q;
                if (a == c) {
                    p = 2 * xm * s;
                    q = 1 - s;
                } else {
                    const double qa = fa / fc, r = fb / fc;
                    p = s * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
                    q = (qa - 1) * (r - 1) * (s - 1);
                }
                if (p > 0)
                    q = -q;
                else
                    p = -p;
                if (2 * p < std::min(3 * xm * q - std::fabs(tol * q), std::fabs(e * q))) {
                    e = d;
                    d = p / q;
                } else {
                    d = xm, e = d;
                }
            } else {
                d = xm, e = d;
            }
            a = b, fa = fb;
            b += std::fabs(d) > tol ? d : (xm > 0 ? tol : -tol);
            double u = 0;
            bool   complete = false;
            if (!Evaluate(b, &u, &complete) || !complete) break;
            fb = u - kU_Target;
            if (std::fabs(fb) <= kU_High - kU_Target) {
                if (In_Target(u)) return {Outcome::Accept, b};
                break;
            }
            if ((fb > 0) == (fc > 0)) {
                c = a, fc = fa;
                d = b - a, e = d;
            }
        }
        return Regula_Falsi(lo, hi);
    }

    Outcome Close(Point lo) {
        return In_Target(lo.u) ? Outcome{Outcome::Accept, lo.lambda}
                               : Outcome{Outcome::Give_Up, lo.lambda};
    }

    // Regula falsi towards u = 1, its weight kept within [0.02, 0.98].
    Outcome Regula_Falsi(Point lo, Point hi) {
        for (int step = 0; step < kMax_Steps; ++step) {
            const double w = std::clamp((1 - lo.u) / (hi.u - lo.u), 0.02, 0.98);
            double       lambda = lo.lambda + w * (hi.lambda - lo.lambda);
            const double left = std::min(lo.lambda, hi.lambda),
                         right = std::max(lo.lambda, hi.lambda);
            if (!(left < lambda && lambda < right)) lambda = (lo.lambda + hi.lambda) / 2;
            double u = 0;
            bool   complete = false;
            if (!Evaluate(lambda, &u, &complete) || !complete || !(lo.u < u && u < hi.u))
                return Close(lo);
            if (u <= 1) {
                lo = {lambda, u};
                if (In_Target(u)) return {Outcome::Accept, lambda};
            } else {
                hi = {lambda, u};
            }
        }
        return {Outcome::Give_Up, lo.lambda};
    }

    const Internal_Forces& forces_;
    const TSV_Strength*    strength_;
    const TSV_I_Input*     input_;
    TSV_I_Result*          result_;
};

// Rule A: the search's u* = 1/lambda where the section is fully used.
void Accept_Load_Factor(TSV_I_Result& r, double u_star) {
    if (r.status & kTSV_I_U_Valid) {
        if (r.U <= 1)
            r.U = std::max(r.U, u_star);
        else if (!(u_star <= 1))
            r.U = u_star;
    } else if (u_star > 1) {
        r.U = u_star;
        r.status |= kTSV_I_U_Valid;
    }
}

// Rule B: a search given up raises a valid U to 1/lambda of its lower point.
void Give_Up_Load_Factor(TSV_I_Result& r, double u_star) {
    if ((r.status & kTSV_I_U_Valid) && u_star > r.U) r.U = u_star;
}

} // namespace

int TSV_I_Load_Increase(const Internal_Forces* forces, const TSV_Strength* strength,
                        const TSV_I_Input* input, TSV_I_Result* result) {
    int iterate = 0;
    int rc = TSV_I_Core(forces, strength, input, result, &iterate);
    if (rc != 1 || !forces) return rc;
    const double u0 = Search_Utilisation(*result);
    const bool   complete0 = (result->status & kTSV_I_Complete) == kTSV_I_Complete;
    if (iterate == 1 && u0 > 0.005 && (u0 < kU_Low || u0 > kU_High)) {
        Search        search(*forces, strength, input, result);
        const Outcome o = u0 > 1 ? search.Downward(u0, complete0) : search.Upward({1.0, u0});
        rc = TSV_I_Core(forces, strength, input, result, nullptr);
        if (rc == 1 && o.lambda > 0) {
            if (o.kind == Outcome::Accept) Accept_Load_Factor(*result, 1 / o.lambda);
            if (o.kind == Outcome::Give_Up) Give_Up_Load_Factor(*result, 1 / o.lambda);
        }
    }
    if (result->U > 990000) TSV_Print_Stdout_Guard();
    return rc;
}

int TSV_I_Check_Forces(const Internal_Forces* forces, const TSV_Strength* strength,
                       const Computing_Section_Key* key, Section_Key_Data* data, const char*,
                       TSV_I_Result* result) {
    if (!result) return 0;
    const int32_t word = TSV_I_Get_Method_Word(key, data);
    const float*  p = TSV_I_Method_Data(key, data);
    if (!p || !(word & kMethod_Word_Prepared)) {
        *result = TSV_I_Result{};
        return 0;
    }
    const double* v = Get_Computing_Section()->values;
    TSV_I_Input   in{};
    in.option = (word >> 4) & 0xFFFFF;
    in.kind = word & 0xF;
    in.alpha = v[kDWQB_V_Alpha];
    in.y_s = v[kDWQB_V_Y_S];
    in.z_s = v[kDWQB_V_Z_S];
    in.y_M = v[kDWQB_V_Y_M];
    in.z_M = v[kDWQB_V_Z_M];
    in.y0 = p[kTSV_I_Y0], in.z0 = p[kTSV_I_Z0];
    in.y1 = p[kTSV_I_Y1], in.z1 = p[kTSV_I_Z1], in.b1 = p[kTSV_I_B1], in.t1 = p[kTSV_I_T1];
    in.y2 = p[kTSV_I_Y2], in.z2 = p[kTSV_I_Z2], in.b2 = p[kTSV_I_B2], in.t2 = p[kTSV_I_T2];
    in.y_w = p[kTSV_I_Yw], in.z_w = p[kTSV_I_Zw], in.h_w = p[kTSV_I_Hw], in.t_w = p[kTSV_I_Tw];
    return TSV_I_Load_Increase(forces, strength, &in, result);
}

void TSV_Print_Stdout_Guard() {
    std::fputs("tsv: result->U > 0.99e6\n", stdout);
}
