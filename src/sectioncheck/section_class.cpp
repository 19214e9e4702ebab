#include "sectioncheck/section_class.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <limits>
#include <string>
#include <vector>

#include "base/material_geometry.h"
#include "material/material_data.h"
#include "model/design_settings.h"
#include "printout/fixed_numbers.h"
#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/ratio_text.h"
#include "printout/stream_text.h"
#include "profiles/profil.h"
#include "profiles/profile_values.h"
#include "sectioncheck/plate_limits.h"
#include "sketch/steel_epsilon.h"

namespace {

constexpr const char* kDot = "╬/.╬r";
constexpr double      kTiny = 1e-9; // N/mm²: two stresses this close are equal
// 21 sqrt(0.43): the class-3 limit of an outstand at the smallest k_sigma.
constexpr double kOutstand_Lim3_Floor = 13.770620901034201;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
    char    text[400];
    va_list args;
    va_start(args, format);
    Format_Printed_Text(text, sizeof text, format, args);
    va_end(args);
    return text;
}

double Epsilon_Of(const Material_Data* m) {
    if (m->kind == 2) return m->f_y < 0.001 ? 0.0 : std::sqrt(250.0 / m->f_y);
    return Steel_Epsilon(m->f_y, m->E, nullptr);
}

// One value below the other by more than the tolerance of equal stresses.
bool Equal(double a, double b) {
    return std::fabs(a - b) <= kTiny;
}

// ---- Stresses of the parts ----

// sigma(y, z) = sigma_N + k_y y + k_z z, y and z from the centroid, z down,
// compression negative.
struct Stress_Plane {
    double s_N = 0, k_y = 0, k_z = 0;
    double at(double y, double z) const { return s_N + k_y * y + k_z * z; }
    // True when the zero line runs parallel to the part line (the stress is
    // then the same all along it), and without a gradient.
    bool parallel(double y_1, double z_1, double y_2, double z_2) const {
        const double g = std::hypot(k_y, k_z);
        if (!(g > 0)) return true;
        const double py = -s_N * k_y / (g * g), pz = -s_N * k_z / (g * g);
        double       x = 0, y = 0;
        return Line_Intersection(py, pz, py - k_z / g, pz + k_y / g, y_1, z_1, y_2, z_2, &x, &y) !=
               0;
    }
};

struct Part_Stress {
    double alpha = 0, sigma = 0;
};

// Outstand with the larger compression at the tip (alpha from the tip) or at
// the root (alpha negative, from the root, the tip in tension).
Part_Stress One_Sided(double s_tip, double s_root, bool& gradient) {
    Part_Stress r;
    if (s_tip <= s_root) {
        if (Equal(s_tip, s_root)) {
            r.alpha = s_tip < 0 ? kAlpha_Uniform : 0;
        } else {
            r.alpha = s_tip / (s_tip - s_root);
            if (r.alpha <= 0.01) r.alpha = 0;
            gradient = gradient || r.alpha != 0;
        }
        r.sigma = s_tip;
    } else {
        const double q = s_root / (s_root - s_tip);
        r.alpha = q <= 0.01 ? 0 : -q;
        gradient = gradient || r.alpha != 0;
        r.sigma = s_root;
    }
    return r;
}

// An outstand leg from its tip to its root.
Part_Stress Leg(const Stress_Plane& f, double y_t, double z_t, double y_r, double z_r,
                bool& gradient) {
    if (f.parallel(y_t, z_t, y_r, z_r)) {
        const double s = f.at(y_t, z_t);
        return {s < 0 ? kAlpha_Uniform : 0, s};
    }
    return One_Sided(f.at(y_t, z_t), f.at(y_r, z_r), gradient);
}

// A flange of two outstands at height z: tips at -+b/2, roots at -+root.
Part_Stress Flange(const Stress_Plane& f, double z, double b, double root, bool& gradient) {
    const double s_l = f.at(-b / 2, z), s_r = f.at(b / 2, z);
    if (f.parallel(-b / 2, z, b / 2, z)) return {s_l < 0 ? kAlpha_Uniform : 0, s_l};
    if (Equal(s_l, s_r)) return {};
    if (s_l < s_r) return One_Sided(s_l, f.at(-root, z), gradient);
    return One_Sided(s_r, f.at(root, z), gradient);
}

// An internal part between its two ends.
Part_Stress Internal(const Stress_Plane& f, double y_1, double z_1, double y_2, double z_2,
                     bool& gradient) {
    const double s_1 = f.at(y_1, z_1), s_2 = f.at(y_2, z_2);
    Part_Stress  r;
    if (f.parallel(y_1, z_1, y_2, z_2)) {
        r.alpha = s_1 >= 0 ? 0 : kAlpha_Uniform;
        r.sigma = s_1;
    } else if (s_1 <= s_2) {
        r.alpha = s_1 >= 0 ? 0 : Equal(s_1, s_2) ? kAlpha_Uniform : s_1 / (s_1 - s_2);
        r.sigma = s_1;
    } else {
        r.alpha = s_2 >= 0 ? 0 : s_2 / (s_2 - s_1);
        r.sigma = s_2;
    }
    gradient = gradient || (r.alpha != 0 && r.alpha != kAlpha_Uniform);
    return r;
}

// The stem of a T from its root (z_1) to its tip (z_2).
Part_Stress Stem(const Stress_Plane& f, double y, double z_1, double z_2, bool& gradient) {
    const double s_1 = f.at(y, z_1);
    if (f.parallel(y, z_1, y, z_2)) return {s_1 >= 0 ? 0 : -kAlpha_Uniform, s_1};
    return One_Sided(f.at(y, z_2), s_1, gradient);
}

// The more compressed of two parts (the top one when neither is).
Part_Stress More_Compressed(const Part_Stress& a, const Part_Stress& b) {
    if (b.alpha != 0 && (a.alpha == 0 || b.sigma < a.sigma)) return b;
    return a;
}

bool Is_Flanged_Top(int t) {
    return Is_I_Family(t) || t == PROFIL_C || t == PROFIL_T || t == PROFIL_U || t == PROFIL_HALF_I;
}

bool Is_Channel(int t) {
    return t == PROFIL_C || t == PROFIL_U;
}

// ---- Limits of one part ----

struct Part_Limits {
    double      lim[3] = {0, 0, 0};
    double      eta = 1;
    std::string state;
};

// Classes 1 and 2 of an internal part of compressed share alpha, EN 1993-1-1
// Table 5.2: 396 / (13 alpha - 1) and 456 / (13 alpha - 1) for alpha > 0.5,
// else 36 / alpha and 41.5 / alpha (2025: 126 / (5.5 alpha - 1), 188 /
// (6.53 alpha - 1)); alpha 1 gives 33 and 38 (28, 34), 0.5 gives 72 and 83.
void Internal_Limits_1_2(double alpha, double lim[2]) {
    const bool e25 = Code_Edition_Flag != 0;
    alpha = std::clamp(alpha, 0.01, 1.0);
    if (alpha > 0.5) {
        lim[0] = e25 ? 126 / (5.5 * alpha - 1) : 396 / (13 * alpha - 1);
        lim[1] = e25 ? 188 / (6.53 * alpha - 1) : 456 / (13 * alpha - 1);
    } else {
        lim[0] = 36 / alpha;
        lim[1] = 41.5 / alpha;
    }
}

void Steel_Limits(int kind, bool tip_tension, double alpha, double psi, Part_Limits& l) {
    const bool e25 = Code_Edition_Flag != 0;
    switch (kind) {
    case kPart_Internal:
        if (alpha > 0.99) {
            l.state = "Druck";
            l.lim[0] = e25 ? 28 : 33;
            l.lim[1] = e25 ? 34 : 38;
            l.lim[2] = e25 ? 38 : 42;
        } else if (std::fabs(alpha - 0.5) < 0.01) {
            l.state = "Biegung";
            l.lim[0] = 72;
            l.lim[1] = 83;
            l.lim[2] = e25 ? 121 : 124;
        } else {
            l.state = Format("Druck+Biegung (Ê = %.2lf)", psi);
            if (alpha <= 0.5) {
                l.lim[0] = 36 / alpha;
                l.lim[1] = 41.5 / alpha;
            } else {
                l.lim[0] = e25 ? 126 / (5.5 * alpha - 1) : 396 / (13 * alpha - 1);
                l.lim[1] = e25 ? 188 / (6.53 * alpha - 1) : 456 / (13 * alpha - 1);
            }
            // EN 1993-1-1 Table 5.2: 42 / (0.67 + 0.33 psi) for psi > -1.
            if (e25)
                l.lim[2] =
                    psi > -1 ? 38 / (0.608 + 0.343 * psi + 0.049 * psi * psi) : 60.5 * (1 - psi);
            else
                l.lim[2] = psi > -1 ? 42 / (0.67 + 0.33 * psi) : 62 * (1 - psi) * std::sqrt(-psi);
        }
        break;
    case kPart_Outstand:
        if (alpha > 0.99) {
            l.state = "Druck";
            l.lim[0] = 9;
            l.lim[1] = 10;
            l.lim[2] = 14;
        } else {
            const double terms =
                tip_tension ? -5 * psi + 17.1 * psi * psi : -0.21 * psi + 0.07 * psi * psi;
            const double base = tip_tension ? 1.7 : 0.57;
            const double a = tip_tension ? alpha * std::sqrt(alpha) : alpha;
            double       k_sigma = base + terms;
            l.lim[0] = 9 / a;
            l.lim[1] = 10 / a;
            if (terms < 0.43 - base) {
                k_sigma = 0.43;
                l.lim[2] = kOutstand_Lim3_Floor;
            } else {
                l.lim[2] = 21 * std::sqrt(k_sigma);
            }
            l.state = Format("Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)", psi, k_sigma);
        }
        break;
    case kPart_Tube:
        l.lim[0] = 50;
        l.lim[1] = 70;
        if (!e25) {
            l.state = "Biegung/Druck";
            l.lim[2] = 90;
        } else if (alpha > 0.99) {
            l.state = "Druck";
            l.lim[2] = 90;
        } else if (std::fabs(alpha - 0.5) < 0.01) {
            l.state = "Biegung";
            l.lim[2] = 140;
        } else {
            l.state = "Biegung/Druck";
            l.lim[2] = 2520 / (5 * psi + 23);
        }
        break;
    case kPart_Angle_1: l.lim[2] = 15; break;
    case kPart_Angle_2: l.lim[2] = 11.5; break;
    default: break;
    }
}

void Alu_Limits(int kind, bool tip_tension, int unwelded, int buckling_class, double alpha,
                double psi, Part_Limits& l) {
    const double* beta =
        Alu_Beta_Limits(buckling_class != 0, unwelded == 0, kind == kPart_Internal);
    std::copy(beta, beta + 3, l.lim);
    if (alpha > 0.99) {
        l.state = "Druck";
        l.lim[0] = l.lim[1];
        return;
    }
    if (kind == kPart_Internal && std::fabs(alpha - 0.5) < 0.01) {
        l.state = "Biegung";
        l.eta = 0.4;
        return;
    }
    if (kind == kPart_Internal || tip_tension)
        l.eta = psi > -1.001 ? 0.7 + 0.3 * psi : 0.8 / (1 - psi);
    l.state = Format("Druck+Biegung (Ê = %.2lf, ┴ = %.2lf)", psi, l.eta);
}

} // namespace

int Classify_Part(const Material_Data* m, int kind, int unwelded, double ct, double alpha,
                  double sigma, double gamma, int required_class, double* U, FILE* doc, int level,
                  const char* name, double alpha_plastic) {
    if (U) *U = 0;
    if (!m) return 0;
    const bool   alu = m->kind == 2;
    const double eps = Epsilon_Of(m);
    double       r = eps > 0 ? ct / eps : 0;

    bool tip_tension = false;
    if (kind >= kPart_Outstand && kind <= kPart_Angle_2 && alpha < 0) {
        alpha = -alpha;
        tip_tension = true;
    }
    const bool plastic = !alu && kind == kPart_Internal && alpha_plastic >= 0;
    // Compressed by the elastic stresses, or by the plastic distribution alone.
    const bool elastic = alpha >= 0.01;
    if (!elastic && !(plastic && alpha_plastic >= 0.01)) return 0;
    // A compressed part without a yield strength has no limit: not computable.
    if (!(eps > 0)) {
        if (U) *U = -1;
        return -1;
    }
    if (r < 0.001) return 0;

    double psi = 1;
    if (alpha >= kAlpha_Uniform)
        alpha = 1;
    else if (elastic)
        psi = std::max(1 - 1 / alpha, -3.0);

    Part_Limits l;
    if (alu && (kind == kPart_Internal || kind == kPart_Outstand))
        Alu_Limits(kind, tip_tension, unwelded, m->buckling_class, alpha, psi, l);
    else if (elastic)
        Steel_Limits(kind, tip_tension, alpha, psi, l);
    // Classes 1 and 2 of the plastic distribution; without elastic compression
    // the part cannot fall into class 4.
    const bool plastic_shown = plastic && std::fabs(alpha_plastic - alpha) > 0.0005;
    if (plastic) Internal_Limits_1_2(alpha_plastic, l.lim);
    if (!elastic) l.lim[2] = std::numeric_limits<double>::infinity();
    if (kind == kPart_Tube) r /= eps;
    r *= l.eta;

    // Raised class-3 limit, EN 1993-1-1 5.5.2(9): lim_3 sqrt(f_y / (gamma sigma_com,Ed)).
    std::string raised;
    if (!alu && gamma * sigma > 0) {
        double f = m->f_y / (gamma * sigma);
        if (kind != kPart_Tube) f = std::sqrt(f);
        if (f > 1) {
            const double old_lim = l.lim[2];
            l.lim[2] *= f;
            if (doc) {
                const char*  power = kind == kPart_Tube ? "²" : "";
                const double e = kind == kPart_Tube ? eps * eps : eps;
                raised = Format("╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = "
                                "%.2lf%s¥%s = %.2lf",
                                sigma, f, kDot, old_lim, kDot, power, l.lim[2], kDot, power,
                                e * l.lim[2]);
            }
        }
    }

    const int    cls = r > l.lim[2] ? 4 : r > l.lim[1] ? 3 : r > l.lim[0] ? 2 : 1;
    const double governing = !elastic && cls == 3 ? l.lim[1] : cls >= 3 ? l.lim[2] : l.lim[cls - 1];
    double       u = 0;
    const int    j = std::min(required_class, 3);
    if (required_class > 0 && l.lim[j - 1] > 0.001 && std::isfinite(l.lim[j - 1])) {
        // Unrounded: a c/t 0.05 % above its limit is above it.
        u = r / l.lim[j - 1];
    }
    if (U) *U = u;

    if (!doc || level < 1) return cls;
    const double e_pow = kind == kPart_Tube ? eps * eps : eps;
    ZOZ_Para_Printf(doc, "%s", Line_Prefix);
    if (name && name[0]) {
        ZOZ_Para_Printf(doc, "%s", name);
        if (alu) ZOZ_Para_Printf(doc, " (%sgeschweißt)", unwelded ? "un" : "");
        if (level == 1)
            ZOZ_Para_Printf(doc, ": Q-Klasse %d", cls);
        else
            ZOZ_Para_Printf(doc, "\n%s  Q-Klasse %d", Line_Prefix, cls);
    } else {
        ZOZ_Para_Printf(doc, "Q-Klasse %d", cls);
    }
    if (level == 1) {
        if (u > 0.001)
            ZOZ_Para_Printf(doc, ",  Ausnutzung U╬\\c/t╬r = %s", Ratio_Text(u, 3).c_str());
        return cls;
    }
    ZOZ_Para_Printf(doc, " für");
    if (kind == kPart_Angle_1) {
        ZOZ_Para_Printf(doc, " c/t = %.2lf (knickstabähnl. Verhalten)", r * eps);
    } else if (kind == kPart_Tube) {
        ZOZ_Para_Printf(doc, " c/t = %.2lf (runder Hohlquerschnitt)", r * eps * eps);
    } else {
        ZOZ_Para_Printf(doc, " ");
        if (plastic_shown)
            ZOZ_Para_Printf(doc, "║╬\\pl╬r = %.3lf,  ", alpha_plastic);
        else if (alpha > 0.99)
            ZOZ_Para_Printf(doc, "║ = %.3lf,  ", alpha);
        if (std::fabs(l.eta - 1) > 0.01) ZOZ_Para_Printf(doc, "%.2lf%s", l.eta, kDot);
        ZOZ_Para_Printf(doc, "c/t = %.2lf", r * eps);
        const bool supported = kind == kPart_Internal || kind == kPart_Outstand;
        if (supported)
            ZOZ_Para_Printf(doc, " (%s gestützt",
                            kind == kPart_Internal ? "beidseitig" : "einseitig");
        if (l.state.size() > 5) ZOZ_Para_Printf(doc, ", %s", l.state.c_str());
        if (supported) ZOZ_Para_Printf(doc, ")");
    }
    ZOZ_Para_Printf(doc, " %s %.2lf%s¥%s = %.2lf", Compare_Sign_LE(float(r), float(governing)),
                    governing, kDot, kind == kPart_Tube ? "²" : "", governing * e_pow);
    bool ended = false;
    if (required_class >= 3 && !raised.empty()) {
        ZOZ_Para_Printf(doc, "\n%s  %s", Line_Prefix, raised.c_str());
        ended = true;
    }
    if (u > 0.001)
        ZOZ_Para_Printf(doc, "\n%s  Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = %s", Line_Prefix,
                        Ratio_Text(u, 3).c_str());
    if (u > 0.001 && !ended)
        ZOZ_Para_Printf(doc, ",  max c/t = %.2lf%s¥%s = %.2lf", r / u, kDot,
                        kind == kPart_Tube ? "²" : "", r * e_pow / u);
    return cls;
}

void Stress_Ratio_Alpha_Psi(const Profil* p, double N, double M_y, double M_z, double* alpha_top,
                            double* alpha_bottom, double* alpha_web, double* sigma_top,
                            double* sigma_bottom, double* sigma_web, FILE* doc) {
    for (double* out : {alpha_top, alpha_bottom, alpha_web, sigma_top, sigma_bottom, sigma_web})
        if (out) *out = 0;
    if (!p) return;
    if (std::fabs(N) < 0.1 && std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1) return;
    if (std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1) {
        if (N > 0.001 && p->A > 0) {
            for (double* a : {alpha_top, alpha_bottom, alpha_web})
                if (a) *a = kAlpha_Uniform;
            for (double* s : {sigma_top, sigma_bottom, sigma_web})
                if (s) *s = N / p->A;
        }
        return;
    }

    Stress_Plane f;
    f.s_N = p->A > 0 ? -N / p->A : 0;
    const double D = p->I_y * p->I_z - p->I_yz * p->I_yz;
    if (D > 0) {
        f.k_y = (M_y * p->I_yz + M_z * p->I_y) / D;
        f.k_z = -(M_y * p->I_z + M_z * p->I_yz) / D;
    }
    Part_Stress  top, bottom, web;
    bool         gradient = false;
    const int    t = p->type;
    const double h = p->h, t_w = p->t_w, z_s = p->z_s, y_s = p->y_s;

    if (t == PROFIL_ROUND || t == PROFIL_TUBE) {
        if (!(p->I_y > 0)) {
            web = {f.s_N < 0 ? kAlpha_Uniform : 0, f.s_N};
        } else {
            const double d = (h / 2) * std::hypot(M_y, M_z) / p->I_y;
            const double s_c = f.s_N - d, s_o = f.s_N + d;
            web.sigma = s_c;
            if (Equal(s_c, s_o))
                web.alpha = s_c < 0 ? kAlpha_Uniform : 0;
            else
                web.alpha = s_c < 0 ? s_c / (s_c - s_o) : 0;
            gradient = web.alpha != 0 && web.alpha != kAlpha_Uniform;
        }
    } else {
        double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
        Profil_Weld_Legs(p, &R1, &R2, &R3, &R4);
        const double z_t = p->t_fo / 2 - z_s, z_b = h - z_s - p->t_fu / 2;
        if (Is_Channel(t)) {
            // The flanges stand out on one side of the web, and the member
            // check's moment may compress either: the more compressed one.
            const double tip = -p->b_fo - y_s, root = -t_w - R1 - y_s;
            const double z_lower = h - z_s - p->t_fo / 2;
            top = More_Compressed(Leg(f, tip, z_t, root, z_t, gradient),
                                  Leg(f, tip, z_lower, root, z_lower, gradient));
        } else if (Is_Flanged_Top(t)) {
            top = Flange(f, z_t, p->b_fo, t_w / 2 + R1, gradient);
        }
        if (Is_I_Family(t)) bottom = Flange(f, z_b, p->b_fu, t_w / 2 + R2, gradient);
        const double z_1 = p->t_fo + R1 - z_s, z_2 = h - R2 - z_s - p->t_fu;
        if (t == PROFIL_T || t == PROFIL_HALF_I) {
            web = Stem(f, 0, z_1, z_2, gradient);
        } else if (t == PROFIL_FLAT || Is_I_Family(t) || Is_Channel(t)) {
            const double y_web = Is_Channel(t) ? -t_w / 2 - y_s : 0;
            web = Internal(f, y_web, z_1, y_web, z_2, gradient);
        } else if (t == PROFIL_ANGLE) {
            const double z_leg = h - z_s - p->t_fo / 2;
            top = Leg(f, -y_s - p->b_fo, z_leg, -y_s - t_w - R1, z_leg, gradient);
            const double y_leg = -(t_w / 2 + y_s);
            web = Leg(f, y_leg, -z_s, y_leg, h - R1 - z_s - p->t_fo, gradient);
        } else if (t == PROFIL_RHS || t == PROFIL_BOX) {
            const double yt = p->b_fo / 2 - t_w - R3, yb = p->b_fu / 2 - t_w - R3;
            top = Internal(f, -yt, z_t, yt, z_t, gradient);
            bottom = Internal(f, -yb, z_b, yb, z_b, gradient);
            const double y_1 = (p->b_fo - t_w) / 2, z_w1 = p->t_fo + R3 - z_s;
            const double y_2 = (p->b_fu - t_w) / 2, z_w2 = h - R3 - z_s - p->t_fu;
            bool         g_left = false, g_right = false;
            web = Internal(f, -y_1, z_w1, -y_2, z_w2, g_left);
            if (f.at(y_1, z_w1) < web.sigma || f.at(y_2, z_w2) < web.sigma)
                web = Internal(f, y_1, z_w1, y_2, z_w2, g_right), gradient = gradient || g_right;
            else
                gradient = gradient || g_left;
        }
    }
    if (alpha_top) *alpha_top = top.alpha;
    if (alpha_bottom) *alpha_bottom = bottom.alpha;
    if (alpha_web) *alpha_web = web.alpha;
    if (sigma_top) *sigma_top = -top.sigma;
    if (sigma_bottom) *sigma_bottom = -bottom.sigma;
    if (sigma_web) *sigma_web = -web.sigma;
    if (doc && gradient)
        ZOZ_Para_Printf(doc, "%sDer Beiwert ║ wird elastisch ermittelt.\n", Line_Prefix);
}

namespace {

// A plate of the profile as a rectangle, y and z from the centroid, z down.
struct Plate_Rect {
    double y_0, y_1, z_0, z_1;
};

// The area of the rectangle where g(y, z) = k_y y + k_z z lies below g_0:
// the rectangle clipped by that half-plane (Sutherland-Hodgman), by the
// shoelace formula.
double Area_Below(const Plate_Rect& r, double k_y, double k_z, double g_0) {
    const double y[4] = {r.y_0, r.y_1, r.y_1, r.y_0}, z[4] = {r.z_0, r.z_0, r.z_1, r.z_1};
    double       cy[8], cz[8];
    int          n = 0;
    for (int i = 0; i < 4; ++i) {
        const int    j = (i + 1) % 4;
        const double g_i = k_y * y[i] + k_z * z[i] - g_0, g_j = k_y * y[j] + k_z * z[j] - g_0;
        if (g_i < 0) cy[n] = y[i], cz[n] = z[i], ++n;
        if ((g_i < 0) != (g_j < 0)) {
            const double t = g_i / (g_i - g_j);
            cy[n] = y[i] + t * (y[j] - y[i]), cz[n] = z[i] + t * (z[j] - z[i]), ++n;
        }
    }
    double a = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        a += cy[i] * cz[j] - cy[j] * cz[i];
    }
    return std::fabs(a) / 2;
}

// The share of the part line (y_1, z_1) - (y_2, z_2) where g lies below g_0.
double Share_Below(double k_y, double k_z, double g_0, double y_1, double z_1, double y_2,
                   double z_2) {
    const double g_1 = k_y * y_1 + k_z * z_1, g_2 = k_y * y_2 + k_z * z_2;
    if (std::fabs(g_2 - g_1) <= 1e-12 * (std::fabs(g_1) + std::fabs(g_2) + 1))
        return g_1 < g_0 ? 1.0 : 0.0;
    const double t = std::clamp((g_0 - g_1) / (g_2 - g_1), 0.0, 1.0);
    return g_1 < g_2 ? t : 1 - t;
}

} // namespace

void Plastic_Alpha_Of_Parts(const Profil* p, double N, double M_y, double M_z, double f,
                            double* alpha_top, double* alpha_bottom, double* alpha_web) {
    for (double* a : {alpha_top, alpha_bottom, alpha_web})
        if (a) *a = -1;
    if (!p || !(f > 0) || (std::fabs(M_y) < 0.1 && std::fabs(M_z) < 0.1)) return;
    const int  t = p->type;
    const bool I = Is_I_Family(t), channel = Is_Channel(t),
               hollow = t == PROFIL_RHS || t == PROFIL_BOX;
    if (!(I || channel || hollow || t == PROFIL_FLAT)) return;
    // The direction of the elastic zero line: compression where g is small.
    const double D = p->I_y * p->I_z - p->I_yz * p->I_yz;
    if (!(D > 0)) return;
    const double k_y = (M_y * p->I_yz + M_z * p->I_y) / D;
    const double k_z = -(M_y * p->I_z + M_z * p->I_yz) / D;

    const double            h = p->h, t_w = p->t_w, z_s = p->z_s, y_s = p->y_s;
    const double            t_o = p->t_fo, t_u = p->t_fu, b_o = p->b_fo, b_u = p->b_fu;
    std::vector<Plate_Rect> plates;
    if (t == PROFIL_FLAT) {
        plates.push_back({-t_w / 2, t_w / 2, -z_s, h - z_s});
    } else if (I) {
        plates.push_back({-b_o / 2, b_o / 2, -z_s, t_o - z_s});
        plates.push_back({-b_u / 2, b_u / 2, h - t_u - z_s, h - z_s});
        plates.push_back({-t_w / 2, t_w / 2, t_o - z_s, h - t_u - z_s});
    } else if (channel) {
        // The web's back at y = -y_s, the flanges standing out to -b_fo - y_s.
        plates.push_back({-b_o - y_s, -y_s, -z_s, t_o - z_s});
        plates.push_back({-b_o - y_s, -y_s, h - t_o - z_s, h - z_s});
        plates.push_back({-t_w - y_s, -y_s, t_o - z_s, h - t_o - z_s});
    } else {
        const double over_o = t == PROFIL_BOX ? p->b_uo : 0, over_u = t == PROFIL_BOX ? p->b_uu : 0;
        plates.push_back({-b_o / 2 - over_o, b_o / 2 + over_o, -z_s, t_o - z_s});
        plates.push_back({-b_u / 2 - over_u, b_u / 2 + over_u, h - t_u - z_s, h - z_s});
        // The webs as upright plates at their mean distance.
        const double y_w = (b_o + b_u) / 4;
        plates.push_back({y_w - t_w, y_w, t_o - z_s, h - t_u - z_s});
        plates.push_back({-y_w, -y_w + t_w, t_o - z_s, h - t_u - z_s});
    }
    double A = 0, g_lo = 0, g_hi = 0;
    bool   first = true;
    for (const Plate_Rect& r : plates) {
        A += (r.y_1 - r.y_0) * (r.z_1 - r.z_0);
        for (double y : {r.y_0, r.y_1})
            for (double z : {r.z_0, r.z_1}) {
                const double g = k_y * y + k_z * z;
                g_lo = first ? g : std::min(g_lo, g);
                g_hi = first ? g : std::max(g_hi, g);
                first = false;
            }
    }
    if (!(A > 0)) return;
    // f (A_c - A_t) = N: the compressed area A_c = (A + N / f) / 2.
    const double A_c = (A + N / f) / 2;
    double       g_0 = 0;
    if (A_c <= 0) {
        g_0 = g_lo - 1;
    } else if (A_c >= A) {
        g_0 = g_hi + 1;
    } else {
        double lo = g_lo, hi = g_hi;
        for (int i = 0; i < 200 && hi - lo > 1e-13 * (std::fabs(g_lo) + std::fabs(g_hi)); ++i) {
            const double mid = (lo + hi) / 2;
            double       below = 0;
            for (const Plate_Rect& r : plates) below += Area_Below(r, k_y, k_z, mid);
            (below < A_c ? lo : hi) = mid;
        }
        g_0 = (lo + hi) / 2;
    }
    auto share = [&](double y_1, double z_1, double y_2, double z_2) {
        return Share_Below(k_y, k_z, g_0, y_1, z_1, y_2, z_2);
    };
    // The part lines of Stress_Ratio_Alpha_Psi.
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    Profil_Weld_Legs(p, &R1, &R2, &R3, &R4);
    const double z_1 = t_o + R1 - z_s, z_2 = h - R2 - z_s - t_u;
    if (t == PROFIL_FLAT || I || channel) {
        const double y_web = channel ? -t_w / 2 - y_s : 0;
        if (alpha_web) *alpha_web = share(y_web, z_1, y_web, z_2);
        return;
    }
    const double z_t = t_o / 2 - z_s, z_b = h - z_s - t_u / 2;
    const double yt = b_o / 2 - t_w - R3, yb = b_u / 2 - t_w - R3;
    if (alpha_top) *alpha_top = share(-yt, z_t, yt, z_t);
    if (alpha_bottom) *alpha_bottom = share(-yb, z_b, yb, z_b);
    const double y_1 = (b_o - t_w) / 2, z_w1 = t_o + R3 - z_s;
    const double y_2 = (b_u - t_w) / 2, z_w2 = h - R3 - z_s - t_u;
    // The more compressed of the two webs.
    if (alpha_web)
        *alpha_web = std::max(share(-y_1, z_w1, -y_2, z_w2), share(y_1, z_w1, y_2, z_w2));
}

namespace {

// The section values that the stress analysis needs are there: computed, an
// area, and under moments a positive I_y I_z - I_yz².
bool Section_Values_Usable(const Profil* p, double M_y, double M_z) {
    for (double v : {p->A, p->y_s, p->z_s, p->I_y, p->I_z, p->I_yz})
        if (!Profil_Value_Known(v)) return false;
    if (!(p->A > 0)) return false;
    const bool moments = std::fabs(M_y) >= 0.1 || std::fabs(M_z) >= 0.1;
    return !moments || p->I_y * p->I_z - p->I_yz * p->I_yz > 0;
}

// c / t, or -1 when the thickness is missing (the part cannot be judged).
double Ratio(double c, double t) {
    return t >= 0.001 ? c / t : -1;
}

} // namespace

int Classify_Profil(Profil* p, double N, double M_y, double M_z, double gamma, int class_option_1,
                    int class_option_2, int* class_top, int* class_bottom, int* class_web,
                    int required_class, double* U, FILE* doc, int level, const char* prefix) {
    auto write = [&](int top, int bottom, int web, double u) {
        if (class_top) *class_top = top;
        if (class_bottom) *class_bottom = bottom;
        if (class_web) *class_web = web;
        if (U) *U = u;
    };
    auto not_computable = [&]() {
        write(0, 0, 0, -1);
        Print_Calculation_Error(doc, "Querschnittsklasse");
        return -1;
    };
    if (!p) return not_computable();
    if ((N <= 0.01 && std::fabs(M_y) <= 0.0001 && std::fabs(M_z) <= 0.0001) ||
        p->source == PROFIL_IMPORTED || p->type == PROFIL_TRAPEZ) {
        write(0, 0, 0, 0);
        return 0;
    }
    if (p->type <= PROFIL_DEFAULT || p->type > PROFIL_TRAPEZ) return not_computable();

    // epsilon with E = 210000 under class_option_2: the profile's E is 0 for
    // the call and put back on every return below.
    struct E_Keeper {
        Profil* p;
        double  E;
        ~E_Keeper() { p->grade.E = E; }
    } keeper{p, p->grade.E};
    if (class_option_2) p->grade.E = 0;
    if (class_option_1) gamma = 0;
    const Material_Data* m = &p->grade;
    const int            t = p->type;
    const double         eps = Epsilon_Of(m);
    const bool           analysed = t != PROFIL_ROUND && t != PROFIL_Z;
    if (!(eps > 0) || (analysed && !Section_Values_Usable(p, M_y, M_z))) return not_computable();

    const int k = required_class;
    if (doc && level >= 2) {
        ZOZ_Para_Printf(doc, "%sQuerschnittsklasse", Line_Prefix);
        if (prefix) ZOZ_Para_Printf(doc, "%s", prefix);
        ZOZ_Para_Printf(doc, " (¥ = %.3lf)", eps);
        if (k > 0) ZOZ_Para_Printf(doc, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", k);
        ZOZ_Para_Printf(doc, "%s", t == PROFIL_ROUND ? ": " : "\n");
    }

    double a_top = 0, a_bottom = 0, a_web = 0, s_top = 0, s_bottom = 0, s_web = 0;
    if (t != PROFIL_ROUND && t != PROFIL_Z)
        Stress_Ratio_Alpha_Psi(p, N, M_y, M_z, &a_top, &a_bottom, &a_web, &s_top, &s_bottom, &s_web,
                               level >= 2 ? doc : nullptr);
    if (t == PROFIL_Z) a_top = a_web = 1;
    // Classes 1 and 2 of the internal parts take the plastic distribution.
    double pl_top = -1, pl_bottom = -1, pl_web = -1;
    if (m->kind != 2 && analysed)
        Plastic_Alpha_Of_Parts(p, N, M_y, M_z, gamma > 0 ? m->f_y / gamma : m->f_y, &pl_top,
                               &pl_bottom, &pl_web);

    int    c_top = 0, c_bottom = 0, c_web = 0;
    double u_max = 0;
    bool   failed = false;
    auto   part = [&](const char* name, int kind, double ct, double alpha, double sigma,
                    double alpha_plastic = -1) {
        if (ct < 0) {
            failed = true;
            return 0;
        }
        double    u = 0;
        const int c = Classify_Part(m, kind, p->rolled, ct, alpha, sigma, gamma, k, &u, doc, level,
                                      name, alpha_plastic);
        if (c < 0) failed = true;
        u_max = std::max(u_max, u);
        if (doc && level >= 1 && c > 0) ZOZ_Para_Printf(doc, "\n");
        return c;
    };

    switch (t) {
    case PROFIL_FLAT:
        c_web = part("", kPart_Internal, Ratio(p->h, p->t_w), a_web, s_web, pl_web);
        break;
    case PROFIL_ROUND: c_web = 1; break;
    case PROFIL_ANGLE: {
        c_top = part("Schenkel 2", kPart_Outstand, Ratio(p->c_o, p->t_fo), a_top, s_top);
        c_web = part("Schenkel 1", kPart_Outstand, Ratio(p->d_w, p->t_w), a_web, s_web);
        const bool uniform = std::fabs(std::fabs(a_top) - kAlpha_Uniform) < 0.01 &&
                             std::fabs(std::fabs(a_web) - kAlpha_Uniform) < 0.01;
        if ((c_top >= 3 || c_web >= 3) && uniform) {
            if (doc && level >= 1)
                ZOZ_Para_Printf(doc,
                                "%sL-Profil auf Druck beansprucht für Querschnittsklasse > 2:\n",
                                Line_Prefix);
            const double r_1 = Ratio(p->h, p->t_w), r_2 = Ratio(p->b_fo, p->t_fo);
            const bool   thick = r_1 >= 0 && r_2 >= 0;
            c_top =
                part("Bedingung 1", kPart_Angle_1, thick ? std::max(r_1, r_2) : -1, a_top, s_top);
            c_web = part("Bedingung 2", kPart_Angle_2, thick ? (r_1 + r_2) / 2 : -1, a_web, s_web);
        }
        break;
    }
    case PROFIL_I:
    case PROFIL_H:
    case PROFIL_DIL:
    case PROFIL_S:
    case PROFIL_W:
        c_top = part("Flansch oben", kPart_Outstand, Ratio(p->c_o, p->t_fo), a_top, s_top);
        c_bottom =
            part("Flansch unten", kPart_Outstand, Ratio(p->c_u, p->t_fu), a_bottom, s_bottom);
        c_web = part("Steg", kPart_Internal, Ratio(p->d_w, p->t_w), a_web, s_web, pl_web);
        break;
    case PROFIL_C:
    case PROFIL_U:
        // The flange's own thickness: with the web's, a thick web would pass a
        // slender flange.
        c_top = part("Flansche", kPart_Outstand, Ratio(p->c_o, p->t_fo), a_top, s_top);
        c_web = part("Steg", kPart_Internal, Ratio(p->d_w, p->t_w), a_web, s_web, pl_web);
        break;
    case PROFIL_RHS:
        c_top = part("Flansch oben", kPart_Internal, Ratio(p->c_o, p->t_fo), a_top, s_top, pl_top);
        c_bottom = part("Flansch unten", kPart_Internal, Ratio(p->c_u, p->t_fu), a_bottom, s_bottom,
                        pl_bottom);
        c_web = part("Stege", kPart_Internal, Ratio(p->d_w, p->t_w), a_web, s_web, pl_web);
        break;
    case PROFIL_TUBE: c_web = part("", kPart_Tube, Ratio(p->h, p->t_w), a_web, s_web); break;
    case PROFIL_T:
    case PROFIL_HALF_I:
        c_top = part("Flansch", kPart_Outstand, Ratio(p->c_o, p->t_fo), a_top, s_top);
        c_web = part("Steg", kPart_Outstand, Ratio(p->d_w, p->t_w), a_web, s_web);
        break;
    case PROFIL_Z:
        c_top = part("Flansche", kPart_Outstand, Ratio(p->c_o, p->t_fo), 1, 0);
        c_web = part("Steg", kPart_Internal, Ratio(p->d_w, p->t_w), 1, 0);
        break;
    case PROFIL_BOX:
        c_top = part("Flansch oben", kPart_Internal, Ratio(p->c_o, p->t_fo), a_top, s_top, pl_top);
        if (c_top > 0 && p->b_uo > 0.001)
            c_top = std::max(
                c_top, part("Überstand oben", kPart_Outstand, Ratio(p->b_uo, p->t_fo), 1, s_top));
        c_bottom = part("Flansch unten", kPart_Internal, Ratio(p->c_u, p->t_fu), a_bottom, s_bottom,
                        pl_bottom);
        if (c_bottom > 0 && p->b_uu > 0.001)
            c_bottom = std::max(c_bottom, part("Überstand unten", kPart_Outstand,
                                               Ratio(p->b_uu, p->t_fu), 1, s_bottom));
        c_web = part("Stege", kPart_Internal, Ratio(p->d_w, p->t_w), a_web, s_web, pl_web);
        break;
    default: break;
    }
    if (failed) return not_computable();

    const int cls = std::max({c_top, c_bottom, c_web, 0});
    if (doc && cls >= 1 && (c_top >= 1 || c_bottom >= 1)) {
        ZOZ_Para_Printf(doc, "%s", Line_Prefix);
        if (level >= 1) ZOZ_Para_Printf(doc, "Gesamt: ");
        ZOZ_Para_Printf(doc, "Q-Klasse %d", cls);
        if (u_max > 0.001) {
            // The unrounded value decides, printed with the digits that show it.
            ZOZ_Para_Printf(doc, ",  %sU╬\\c/t╬r = %s  %s  1  %s╬r",
                            level >= 1 ? "c/t-Ausnutzung " : "", Ratio_Text(u_max, 3).c_str(),
                            Ratio_Sign(u_max),
                            Ratio_Exceeded(u_max) ? Markup_Not_OK() : Markup_OK());
            if (k > 0 && level >= 1) ZOZ_Para_Printf(doc, "  (bzgl. Querschnittsklasse %d)", k);
        }
        ZOZ_Para_Printf(doc, "\n");
    }
    write(c_top, c_bottom, c_web, u_max);
    return cls;
}

double Classify_Profil_Short(Profil* p, int method, double N, double M_y, double M_z, double gamma,
                             int class_option_1, int class_option_2, FILE* doc, int level) {
    if (method < 0 || !p || p->source == PROFIL_IMPORTED) return 0;
    double U = 0;
    Classify_Profil(p, N, M_y, M_z, gamma, class_option_1, class_option_2, nullptr, nullptr,
                    nullptr, method == 0 ? 3 : 2, &U, doc, level, "");
    return U;
}
