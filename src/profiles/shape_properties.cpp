#include "profiles/shape_properties.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numeric.h"
#include "thinwall/section_values.h"

namespace {

// Moduli and edges of the simple-shape output from the fibre coordinates
// (relative to the centroid, positive towards the lower and right edges).
void Simple_Moduli(double* v, double I_y, double I_z, double z_top, double z_bottom, double y_left,
                   double y_right) {
    v[SIMPLE_W_Y_LOWER] = z_bottom != 0 ? I_y / z_bottom : 0.0;
    v[SIMPLE_W_Y_UPPER] = z_top != 0 ? I_y / z_top : 0.0;
    v[SIMPLE_W_Z_RIGHT] = y_right != 0 ? I_z / y_right : 0.0;
    v[SIMPLE_W_Z_LEFT] = y_left != 0 ? I_z / y_left : 0.0;
    v[SIMPLE_Z_TOP] = z_top;
    v[SIMPLE_Y_LEFT] = y_left;
    v[SIMPLE_Y_RIGHT] = y_right;
}

// A plate of the parametric shapes: centre and size.
struct Plate {
    double y, z, w, t; // w along y, t along z
};

struct Plate_Sums {
    double A = 0, y_s = 0, z_s = 0, I_y = 0, I_z = 0, I_yz = 0;
};

Plate_Sums Sum_Plates(const std::vector<Plate>& plates) {
    Plate_Sums s;
    double     S_y = 0, S_z = 0;
    for (const Plate& p : plates) {
        const double a = p.w * p.t;
        s.A += a;
        S_y += a * p.y;
        S_z += a * p.z;
    }
    if (s.A <= 0) return s;
    s.y_s = S_y / s.A;
    s.z_s = S_z / s.A;
    for (const Plate& p : plates) {
        const double a = p.w * p.t, dy = p.y - s.y_s, dz = p.z - s.z_s;
        s.I_y += p.w * p.t * p.t * p.t / 12.0 + a * dz * dz;
        s.I_z += p.t * p.w * p.w * p.w / 12.0 + a * dy * dy;
        s.I_yz += a * dy * dz;
    }
    return s;
}

// The principal axes are the thin-walled solver's, so that a section set up
// from these values bends about the same axes as its model.
void Principal_Moduli(const std::vector<Plate>& plates, const Plate_Sums& s, Shape_Properties* o) {
    double alpha = 0.0, I_1 = s.I_y, I_2 = s.I_z;
    DWQB_Principal_Axes(s.I_y, s.I_z, s.I_yz, &alpha, &I_1, &I_2);
    // eta = y cos alpha + z sin alpha, zeta = z cos alpha - y sin alpha
    const double c = std::cos(alpha), sn = std::sin(alpha);
    double       eta_min = 0, eta_max = 0, zeta_min = 0, zeta_max = 0;
    bool         first = true;
    for (const Plate& p : plates)
        for (double dy : {-p.w / 2.0, p.w / 2.0})
            for (double dz : {-p.t / 2.0, p.t / 2.0}) {
                const double y = p.y + dy - s.y_s, z = p.z + dz - s.z_s;
                const double eta = y * c + z * sn, zeta = z * c - y * sn;
                if (first) {
                    eta_min = eta_max = eta;
                    zeta_min = zeta_max = zeta;
                    first = false;
                }
                eta_min = std::min(eta_min, eta);
                eta_max = std::max(eta_max, eta);
                zeta_min = std::min(zeta_min, zeta);
                zeta_max = std::max(zeta_max, zeta);
            }
    o->I_1 = I_1;
    o->I_2 = I_2;
    o->alpha = alpha;
    o->W_1_pos = zeta_max != 0 ? I_1 / zeta_max : 0.0;
    o->W_1_neg = zeta_min != 0 ? I_1 / zeta_min : 0.0;
    o->W_2_pos = eta_max != 0 ? I_2 / eta_max : 0.0;
    o->W_2_neg = eta_min != 0 ? I_2 / eta_min : 0.0;
}

void Edge_Moduli(const Plate_Sums& s, double b, double h, Shape_Properties* o) {
    o->I_1 = s.I_y;
    o->I_2 = s.I_z;
    o->W_1_pos = s.I_y / (h / 2.0 - s.z_s);
    o->W_1_neg = s.I_y / (-h / 2.0 - s.z_s);
    o->W_2_pos = s.I_z / (b / 2.0 - s.y_s);
    o->W_2_neg = s.I_z / (-b / 2.0 - s.y_s);
}

// Torsion constants of the open plate shapes with their fillet terms.
double Open_Torsion(int type, double h, double b, double t_w, double t_f) {
    const double t_min = std::min(t_w, t_f), t_max = std::max(t_w, t_f);
    double       a = 0, D4 = 0;
    if (type == 1 || type == 2) {
        a = 0.145 * t_min / t_max;
        D4 = t_f > 0 ? std::pow((t_w * t_w / 4.0 + t_f * t_f) / t_f, 4) : 0.0;
    } else {
        a = 0.076 * t_min / t_max;
        D4 = std::pow(2.0 * (t_w + t_f - std::sqrt(2.0 * t_w * t_f)), 4);
    }
    const double tw3 = t_w * t_w * t_w, tf3 = t_f * t_f * t_f;
    switch (type) {
    case 1: return 2.0 * a * D4 + (2.0 * (b - 0.63 * t_f) * tf3 + (h - 2.0 * t_f) * tw3) / 3.0;
    case 3: return 2.0 * a * D4 + (2.0 * (b - 0.315 * t_f) * tf3 + (h - 2.0 * t_f) * tw3) / 3.0;
    case 2: return a * D4 + ((h - t_f - 0.315 * t_w) * tw3 + (b - 0.63 * t_f) * tf3) / 3.0;
    case 5: return a * D4 + ((h - t_f - 0.315 * t_w) * tw3 + (b - 0.315 * t_f) * tf3) / 3.0;
    case 6:
        return 2.0 * a * D4 +
               (2.0 * ((b + t_w) / 2.0 - 0.315 * t_f) * tf3 + (h - 2.0 * t_f) * tw3) / 3.0;
    default: return 0.0;
    }
}

} // namespace

double Rectangle_Torsion(double a, double b, double* I_T) {
    if (I_T) *I_T = 0.0;
    if (!(a > 0) || !(b > 0)) return 0.0;
    const double t = std::min(a, b), L = std::max(a, b);
    double       S1 = 0, S2 = 0;
    for (int n = 1; n <= 29; n += 2) {
        const double k = n * kPi * L / (2.0 * t);
        const double n2 = static_cast<double>(n) * n;
        const double term1 = std::tanh(k) / (n2 * n2 * n);
        const double term2 = 1.0 / (n2 * std::cosh(k));
        S1 += term1;
        S2 += term2;
        if (term1 < 1e-5 && term2 < 1e-5) break;
    }
    // I_T = t³ L / 3 (1 - 192/pi⁵ (t/L) S1);  W_T = I_T / (t (1 - 8/pi² S2))
    const double it = t * t * t * L / 3.0 * (1.0 - 0.6274106194662502 * (t / L) * S1);
    if (I_T) *I_T = it;
    return it / t / (1.0 - 0.8105694691387022 * S2);
}

int Simple_Shape_Properties(int type, const float* d, double* out, int count) {
    double v[kSimple_Shape_Values] = {};
    auto   D = [d](int i) { return d ? static_cast<double>(d[i]) : 0.0; };
    switch (type) {
    case 1: { // rectangle, width d0, height d1
        const double w = D(0), h = D(1);
        v[SIMPLE_A] = w * h;
        v[SIMPLE_I_Y] = w * h * h * h / 12.0;
        v[SIMPLE_I_Z] = w * w * w * h / 12.0;
        double it = 0;
        v[SIMPLE_W_T] = Rectangle_Torsion(w, h, &it);
        v[SIMPLE_I_T] = it;
        v[SIMPLE_A_VY] = v[SIMPLE_A_VZ] = 2.0 * v[SIMPLE_A] / 3.0;
        Simple_Moduli(v, v[SIMPLE_I_Y], v[SIMPLE_I_Z], -h / 2.0, h / 2.0, -w / 2.0, w / 2.0);
        v[SIMPLE_HEIGHT] = h;
        break;
    }
    case 2: { // T: flange d0 x d3 on a web d1 high, d2 thick
        const double A_f = D(0) * D(3), A_w = D(1) * D(2), A = A_f + A_w, H = D(3) + D(1);
        const double z_s = A > 0 ? (A_f * D(3) / 2.0 + A_w * (D(3) + D(1) / 2.0)) / A : 0.0;
        const double e_f = D(3) / 2.0 - z_s, e_w = D(3) + D(1) / 2.0 - z_s;
        v[SIMPLE_A] = A;
        v[SIMPLE_I_Y] = D(0) * std::pow(D(3), 3) / 12.0 + A_f * e_f * e_f +
                        D(2) * std::pow(D(1), 3) / 12.0 + A_w * e_w * e_w;
        v[SIMPLE_I_Z] = (A_w * D(2) * D(2) + A_f * D(0) * D(0)) / 12.0;
        double it = 0;
        v[SIMPLE_W_T] = Rectangle_Torsion(D(3) + D(1), D(0), &it);
        v[SIMPLE_I_T] = it;
        v[SIMPLE_A_VY] = 2.0 * A / 3.0;
        v[SIMPLE_A_VZ] = A_w; // the web
        const double width = std::max(D(0), D(2));
        Simple_Moduli(v, v[SIMPLE_I_Y], v[SIMPLE_I_Z], -z_s, H - z_s, -width / 2.0, width / 2.0);
        v[SIMPLE_HEIGHT] = H;
        break;
    }
    case 3: { // from the bottom: plate d4 x d5, web d2 high d3 thick, plate d0 x d1
        const double A_u = D(4) * D(5), A_w = D(2) * D(3), A_o = D(0) * D(1);
        const double A = A_u + A_w + A_o, H = D(4) + D(2) + D(0);
        const double zu = D(4) / 2.0, zw = D(4) + D(2) / 2.0, zo = D(4) + D(2) + D(0) / 2.0;
        const double z_b = A > 0 ? (A_u * zu + A_w * zw + A_o * zo) / A : 0.0; // from the bottom
        v[SIMPLE_A] = A;
        v[SIMPLE_I_Y] = D(5) * std::pow(D(4), 3) / 12.0 + A_u * (zu - z_b) * (zu - z_b) +
                        D(3) * std::pow(D(2), 3) / 12.0 + A_w * (zw - z_b) * (zw - z_b) +
                        D(1) * std::pow(D(0), 3) / 12.0 + A_o * (zo - z_b) * (zo - z_b);
        v[SIMPLE_I_Z] = (D(3) * D(3) * A_w + D(1) * D(1) * A_o + D(5) * D(5) * A_u) / 12.0;
        double it = 0;
        v[SIMPLE_W_T] = Rectangle_Torsion(D(3), D(4) + D(0) + D(2), &it);
        v[SIMPLE_I_T] = it;
        v[SIMPLE_A_VY] = 2.0 * A / 3.0;
        v[SIMPLE_A_VZ] = A_w; // the web
        const double width = std::max({D(1), D(3), D(5)});
        Simple_Moduli(v, v[SIMPLE_I_Y], v[SIMPLE_I_Z], -(H - z_b), z_b, -width / 2.0, width / 2.0);
        v[SIMPLE_HEIGHT] = H;
        break;
    }
    case 4: { // circle d0, inner diameter d1
        const double r = D(0) / 2.0, ri = D(1) / 2.0;
        const double I = (std::pow(r, 4) - std::pow(ri, 4)) * kPi / 4.0;
        v[SIMPLE_I_Y] = v[SIMPLE_I_Z] = I;
        v[SIMPLE_I_T] = 2.0 * I;
        v[SIMPLE_W_T] = r > 0 ? 2.0 * I / r : 0.0;
        v[SIMPLE_A] = kPi * (r * r - ri * ri);
        v[SIMPLE_A_VY] = v[SIMPLE_A_VZ] = D(1) > 0 ? v[SIMPLE_A] / 2.0 : 3.0 * v[SIMPLE_A] / 4.0;
        Simple_Moduli(v, I, I, -r, r, -r, r);
        v[SIMPLE_HEIGHT] = D(0);
        break;
    }
    case 99: { // given values in m units
        v[SIMPLE_A] = D(0) * 1e4;
        v[SIMPLE_I_Y] = D(1) * 1e8;
        v[SIMPLE_I_Z] = D(2) * 1e8;
        v[SIMPLE_I_T] = D(3) * 1e8;
        v[SIMPLE_W_T] = 0;
        const double height = D(5) * 100.0, width = D(4) * 100.0;
        auto         fibre = [](double I, double W, double half) {
            return W != 0 ? std::fabs(I * 1e-6 / W) : half;
        };
        const double z_lo = fibre(v[SIMPLE_I_Y], D(9), height / 2.0);
        const double z_up = fibre(v[SIMPLE_I_Y], D(10), height / 2.0);
        const double y_ri = fibre(v[SIMPLE_I_Z], D(11), width / 2.0);
        const double y_le = fibre(v[SIMPLE_I_Z], D(12), width / 2.0);
        Simple_Moduli(v, v[SIMPLE_I_Y], v[SIMPLE_I_Z], -z_up, z_lo, -y_le, y_ri);
        v[SIMPLE_A_VY] = v[SIMPLE_A_VZ] = 2.0 * v[SIMPLE_A] / 3.0;
        v[SIMPLE_HEIGHT] = height;
        break;
    }
    default: // given moduli
        v[SIMPLE_A] = D(0) * 1e4;
        v[SIMPLE_W_T] = 0;
        v[SIMPLE_W_Y_LOWER] = D(3) * 1e6;
        v[SIMPLE_W_Y_UPPER] = D(2) * 1e6;
        break;
    }
    if (out)
        for (int i = 0; i < count; ++i) out[i] = i < kSimple_Shape_Values ? v[i] : 0.0;
    return 0;
}

int Profile_Shape_Properties(int type, const float* d, int flags, Shape_Properties* out) {
    if (!out) return 0;
    *out = Shape_Properties{};
    if (!d) return 0;
    auto       D = [d](int i) { return static_cast<double>(d[i]); };
    const bool values = (flags & kShape_Values) != 0, torsion = (flags & kShape_Torsion) != 0;
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6: {
        const double h = D(0), b = D(1), t_w = D(2), t_f = D(3);
        if (!(h > 0) || !(b > 0) || !(t_w > 0) || !(t_f > 0)) return 0;
        std::vector<Plate> plates;
        double             width = b;
        if (type == 1) {
            plates = {{0, -(h - t_f) / 2.0, b, t_f},
                      {0, (h - t_f) / 2.0, b, t_f},
                      {0, 0, t_w, h - 2.0 * t_f}};
            width = std::max(b, t_w);
        } else if (type == 2) {
            plates = {{0, (t_f - h) / 2.0, b, t_f}, {0, t_f / 2.0, t_w, h - t_f}};
            width = std::max(b, t_w);
        } else if (type == 3) {
            plates = {{0, -(h - t_f) / 2.0, b, t_f},
                      {0, (h - t_f) / 2.0, b, t_f},
                      {(b - t_w) / 2.0, 0, t_w, h - 2.0 * t_f}};
        } else if (type == 5) {
            plates = {{0, (h - t_f) / 2.0, b, t_f}, {(b - t_w) / 2.0, -t_f / 2.0, t_w, h - t_f}};
        } else {
            // b from tip to tip: each flange runs from the web's far face to its tip.
            const double y1 = (b - t_w) / 4.0, w = (b + t_w) / 2.0;
            plates = {{y1, -(h - t_f) / 2.0, w, t_f},
                      {-y1, (h - t_f) / 2.0, w, t_f},
                      {0, 0, t_w, h - 2.0 * t_f}};
        }
        const Plate_Sums s = Sum_Plates(plates);
        out->b = width;
        out->h = h;
        if (values) {
            out->A = s.A;
            out->y_s = s.y_s;
            out->z_s = s.z_s;
            if (type == 5 || type == 6)
                Principal_Moduli(plates, s, out);
            else
                Edge_Moduli(s, width, h, out);
            out->status |= kShape_Values;
        }
        if (torsion) {
            out->I_T = Open_Torsion(type, h, b, t_w, t_f);
            out->status |= kShape_Torsion;
        }
        return 1;
    }
    case 4: { // rectangular hollow section
        const double h = D(0), b = D(1), t_w = D(2), t_f = D(3);
        if (!(h > 0) || !(b > 0) || !(t_w > 0) || !(t_f > 0)) return 0;
        const double h_i = h - 2.0 * t_f, b_i = b - 2.0 * t_w, A_i = h_i * b_i;
        out->b = b;
        out->h = h;
        if (values) {
            out->A = h * b - A_i;
            out->I_1 = (h * h * h * b - h_i * h_i * A_i) / 12.0;
            out->I_2 = (b * b * h * b - b_i * b_i * A_i) / 12.0;
            out->W_1_pos = out->I_1 / (h / 2.0);
            out->W_1_neg = -out->W_1_pos;
            out->W_2_pos = out->I_2 / (b / 2.0);
            out->W_2_neg = -out->W_2_pos;
            out->status |= kShape_Values;
        }
        if (torsion) {
            // Bredt: I_T = 4 A_m² / (sum of s/t) over the mid-line rectangle
            const double A_m = (h - t_f) * (b - t_w);
            out->I_T = 2.0 * t_w * t_f * A_m * A_m / (t_f * (h - t_f) + t_w * (b - t_w));
            out->status |= kShape_Torsion;
        }
        return 1;
    }
    case 7: { // tube, diameter d0, wall d2
        const double D0 = D(0), t = D(2);
        if (!(D0 > 0) || !(t > 0)) return 0;
        const double ro2 = D0 * D0 / 4.0, ri2 = (D0 - 2.0 * t) * (D0 - 2.0 * t) / 4.0;
        out->b = out->h = D0;
        if (values) {
            out->A = kPi * (ro2 - ri2);
            out->I_1 = out->I_2 = out->A * (ro2 + ri2) / 4.0;
            out->W_1_pos = out->W_2_pos = 2.0 * out->I_1 / D0;
            out->W_1_neg = out->W_2_neg = -out->W_1_pos;
            out->status |= kShape_Values;
        }
        if (torsion) {
            out->I_T = (ro2 * ro2 - ri2 * ri2) * kPi / 2.0;
            out->status |= kShape_Torsion;
        }
        return 1;
    }
    case 13: { // I with unequal flanges
        const double h = D(0), t_o = D(1), t_u = D(2), t_w = D(3), b_o = D(4), b_u = D(5);
        const double b = std::max(b_o, b_u);
        if (!(h > 0) || !(t_w > 0) || !(b > 0)) return 0;
        const double A_o = b_o * t_o, A_u = b_u * t_u, h_w = h - t_o - t_u, A_w = t_w * h_w;
        const double A = A_o + A_u + A_w;
        const double z_o = -(h - t_o) / 2.0, z_u = (h - t_u) / 2.0, z_w = (t_o - t_u) / 2.0;
        const double z_s = A > 0 ? (A_o * z_o + A_u * z_u + A_w * z_w) / A : 0.0;
        out->b = b;
        out->h = h;
        if (values) {
            out->A = A;
            out->z_s = z_s;
            out->I_1 = b_o * t_o * t_o * t_o / 12.0 + A_o * (z_o - z_s) * (z_o - z_s) +
                       b_u * t_u * t_u * t_u / 12.0 + A_u * (z_u - z_s) * (z_u - z_s) +
                       t_w * h_w * h_w * h_w / 12.0 + A_w * (z_w - z_s) * (z_w - z_s);
            out->I_2 = (t_w * t_w * A_w + b_u * b_u * A_u + b_o * b_o * A_o) / 12.0;
            out->W_2_pos = out->I_2 / (b / 2.0);
            out->W_2_neg = -out->W_2_pos;
            out->W_1_pos = out->I_1 / (h / 2.0 - z_s);
            out->W_1_neg = out->I_1 / (-h / 2.0 - z_s);
            out->status |= kShape_Values;
        }
        if (torsion) {
            auto fillet = [t_w](double t) {
                if (!(t > 0)) return 0.0;
                const double a = 0.145 * std::min(t_w, t) / std::max(t_w, t);
                return a * std::pow((t * t + t_w * t_w / 4.0) / t, 4);
            };
            out->I_T = fillet(t_o) + fillet(t_u) +
                       (t_w * t_w * t_w * h_w + (b_o - 0.63 * t_o) * t_o * t_o * t_o +
                        (b_u - 0.63 * t_u) * t_u * t_u * t_u) /
                           3.0;
            out->status |= kShape_Torsion;
        }
        return 1;
    }
    default: return 0;
    }
}
