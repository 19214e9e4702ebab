#include "thinwall/basic_values.h"

#include <cmath>

#include "base/numeric.h"
#include "thinwall/run_state.h"
#include "thinwall/section_link.h"
#include "thinwall/section_values.h"
#include "thinwall/thin_walled_model.h"

namespace {

// Status of a section whose principal second moment vanishes.
constexpr int kDWQB_Status_Singular = 5;

struct Moments {
    double yy = 0, zz = 0, yz = 0; // integral z^2, y^2, y z
};

// Centre-line moments of a line with area a from (ya, za) to (ye, ze):
// I_y += a (z_A^2 + z_A z_E + z_E^2) / 3,
// I_yz += a (2 y_A z_A + y_A z_E + y_E z_A + 2 y_E z_E) / 6.
void Add_Line_Moments(Moments& m, double a, double ya, double za, double ye, double ze) {
    m.yy += a * (za * za + za * ze + ze * ze) / 3.0;
    m.zz += a * (ya * ya + ya * ye + ye * ye) / 3.0;
    m.yz += a * (2.0 * ya * za + ya * ze + ye * za + 2.0 * ye * ze) / 6.0;
}

void Add_Rect_Moments(Moments& m, double ya, double za, double ye, double ze, double t) {
    double yy, zz, yz;
    DWQB_Plate_Rect_Moments(ya, ye, za, ze, t, &yy, &zz, &yz);
    m.yy += yy / 12.0;
    m.zz += zz / 12.0;
    m.yz += yz / 12.0;
}

// I / e, 0 when the extreme distance e is at most 0.001 in magnitude.
double Modulus(double i, double e) {
    return std::fabs(e) > 0.001 ? i / e : 0.0;
}

} // namespace

void DWQB_Extents::Add(double y, double z) {
    if (!set) {
        y_min = y_max = y;
        z_min = z_max = z;
        set = true;
        return;
    }
    y_min = std::fmin(y_min, y);
    y_max = std::fmax(y_max, y);
    z_min = std::fmin(z_min, z);
    z_max = std::fmax(z_max, z);
}

void DWQB_Plate_Rect_Moments(double y_a, double y_e, double z_a, double z_e, double t,
                             double* i_yy12, double* i_zz12, double* i_yz12) {
    double yy = 0, zz = 0, yz = 0;
    double dy = y_e - y_a, dz = z_e - z_a;
    double l2 = dy * dy + dz * dz;
    if (l2 > 0.0) {
        double l = std::sqrt(l2);
        double ny = -0.5 * t * dz / l, nz = 0.5 * t * dy / l;
        // Corners counter-clockwise: A + n, A - n, E - n, E + n.
        const double py[4] = {y_a + ny, y_a - ny, y_e - ny, y_e + ny};
        const double pz[4] = {z_a + nz, z_a - nz, z_e - nz, z_e + nz};
        for (int i = 0; i < 4; ++i) {
            int    j = (i + 1) % 4;
            double c = py[i] * pz[j] - py[j] * pz[i];
            yy += c * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
            zz += c * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
            yz += c * (py[i] * pz[i] + py[j] * pz[j] + (py[i] * pz[j] + py[j] * pz[i]) / 2.0);
        }
    }
    if (i_yy12) *i_yy12 = yy;
    if (i_zz12) *i_zz12 = zz;
    if (i_yz12) *i_yz12 = yz;
}

int DWQB_Principal_Values(double* i_a, double* i_b, double* i_ab, double* inverse_det) {
    double a = *i_a, b = *i_b, ab = *i_ab;
    double r = std::sqrt((a - b) * (a - b) + 4.0 * ab * ab);
    double l1 = (a + b + r) / 2.0, l2 = (a + b - r) / 2.0;
    auto   inverse = [](double p) { return p > 0.0 ? 1.0 / p : p; };
    bool   small1 = std::fabs(l1) < 1e-6 * std::fabs(l2);
    bool   small2 = std::fabs(l2) < 1e-6 * std::fabs(l1);
    if (!small1 && !small2) {
        if (inverse_det) *inverse_det = inverse(l1 * l2);
        return 1;
    }
    // A vanishing eigenvalue is raised to 1e-6 of the other, keeping its sign.
    if (small1) l1 = (l1 < 0.0 ? -1e-6 : 1e-6) * std::fabs(l2);
    if (small2) l2 = (l2 < 0.0 ? -1e-6 : 1e-6) * std::fabs(l1);
    if (inverse_det) *inverse_det = inverse(l1 * l2);
    double phi = std::atan2(-2.0 * ab, a - b) / 2.0;
    double c = std::cos(phi), s = std::sin(phi);
    *i_a = c * c * l1 + s * s * l2;
    *i_b = s * s * l1 + c * c * l2;
    *i_ab = c * s * (l2 - l1);
    return 0;
}

void DWQB_Calc_Basic_Values() {
    DWQB_Model*     m = DWQB_Get_Model();
    DWQB_Run_State* run = DWQB_Run();
    double*         v = DWQB_Section().values;
    const double    A = run->area, ys = run->y_s, zs = run->z_s;
    const bool      preset = (run->flags & kDWQB_Flag_Basic_Preset) != 0;
    const bool      rects = run->basic_mode == 1;

    // 1. Centre-line sums about the origin and about the centroid.
    Moments origin, centre;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (!l->node_a || !l->node_e) continue;
        const DWQB_Node *a = l->node_a, *e = l->node_e;
        Add_Line_Moments(origin, l->area, a->y, a->z, e->y, e->z);
        Add_Line_Moments(centre, l->area, a->y - ys, a->z - zs, e->y - ys, e->z - zs);
    }
    run->line_i_y = centre.yy;
    run->line_i_z = centre.zz;
    run->line_i_yz = centre.yz;

    // 2. The plate rectangles instead, in basic-values mode 1.
    if (rects && !preset) {
        origin = Moments{};
        centre = Moments{};
        for (DWQB_Line* l = m->first_line; l; l = l->next) {
            if (!l->node_a || !l->node_e) continue;
            const DWQB_Node *a = l->node_a, *e = l->node_e;
            Add_Rect_Moments(origin, a->y, a->z, e->y, e->z, l->t_mean);
            Add_Rect_Moments(centre, a->y - ys, a->z - zs, e->y - ys, e->z - zs, l->t_mean);
        }
    }

    double alpha, i_eta, i_zeta;
    if (preset) {
        // 3. Principal values given: the axis values follow from them.
        alpha = v[kDWQB_V_Alpha];
        i_eta = v[kDWQB_V_I_Eta];
        i_zeta = v[kDWQB_V_I_Zeta];
        double c = std::cos(alpha), s = std::sin(alpha);
        centre.yy = i_eta * c * c + i_zeta * s * s;
        centre.zz = i_eta * s * s + i_zeta * c * c;
        centre.yz = (i_zeta - i_eta) * s * c;
        origin.yy = centre.yy + A * zs * zs;
        origin.zz = centre.zz + A * ys * ys;
        origin.yz = centre.yz + A * ys * zs;
    } else {
        // 4. Principal axes; eta is the principal axis nearest to y.
        DWQB_Principal_Axes(centre.yy, centre.zz, centre.yz, &alpha, &i_eta, &i_zeta);
        v[kDWQB_V_Alpha] = alpha;
        v[kDWQB_V_I_Eta] = i_eta;
        v[kDWQB_V_I_Zeta] = i_zeta;
    }
    v[kDWQB_V_I_Y0] = origin.yy;
    v[kDWQB_V_I_Z0] = origin.zz;
    v[kDWQB_V_I_YZ0] = origin.yz;
    v[kDWQB_V_I_Y] = centre.yy;
    v[kDWQB_V_I_Z] = centre.zz;
    v[kDWQB_V_I_YZ] = centre.yz;

    // 5. Polar moment.
    v[kDWQB_V_I_P] = i_eta + i_zeta;

    // 6. Principal coordinates of the nodes and the extreme fibres:
    // eta = y' cos a + z' sin a, zeta = -y' sin a + z' cos a.
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    auto         eta = [&](double y, double z) { return (y - ys) * ca + (z - zs) * sa; };
    auto         zeta = [&](double y, double z) { return -(y - ys) * sa + (z - zs) * ca; };
    DWQB_Extents ext;
    for (DWQB_Node* n = m->first_node; n; n = n->next) {
        n->work[0] = eta(n->y, n->z);
        n->work[1] = zeta(n->y, n->z);
        ext.Add(n->work[0], n->work[1]);
    }
    if (rects) {
        for (DWQB_Line* l = m->first_line; l; l = l->next) {
            if (!l->node_a || !l->node_e) continue;
            const DWQB_Node *a = l->node_a, *e = l->node_e;
            double           dy = e->y - a->y, dz = e->z - a->z;
            double           len = std::sqrt(dy * dy + dz * dz);
            if (!(len > 0.0)) continue;
            double ny = -0.5 * l->t_mean * dz / len, nz = 0.5 * l->t_mean * dy / len;
            for (int k = 0; k < 4; ++k) {
                const DWQB_Node* p = k < 2 ? a : e;
                double           sg = (k % 2) ? -1.0 : 1.0;
                ext.Add(eta(p->y + sg * ny, p->z + sg * nz), zeta(p->y + sg * ny, p->z + sg * nz));
            }
        }
    }

    // 7. Elastic moduli, signed by the side of their extreme fibre.
    if (!preset) {
        v[kDWQB_V_W_Eta_Pos] = Modulus(i_eta, ext.z_max);
        v[kDWQB_V_W_Eta_Neg] = Modulus(i_eta, ext.z_min);
        v[kDWQB_V_W_Zeta_Pos] = Modulus(i_zeta, ext.y_max);
        v[kDWQB_V_W_Zeta_Neg] = Modulus(i_zeta, ext.y_min);
    }

    // 8. A vanishing principal moment marks the section; the step goes on.
    if (std::fabs(i_eta) < 0.0001 || std::fabs(i_zeta) < 0.0001) m->status = kDWQB_Status_Singular;

    // 9. Third-moment ratios over the centre lines:
    // int zeta (eta^2 + zeta^2) dA += a/12 [2 (zA etaA^2 + zE etaE^2) + (etaA + etaE)^2 (zA + zE)
    //                                      + 3 (zA^2 + zE^2)(zA + zE)], and likewise with eta.
    double s_zeta = 0.0, s_eta = 0.0;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (!l->node_a || !l->node_e) continue;
        const DWQB_Node *a = l->node_a, *e = l->node_e;
        double           ea = eta(a->y, a->z), za = zeta(a->y, a->z);
        double           ee = eta(e->y, e->z), ze = zeta(e->y, e->z);
        s_zeta += l->area / 12.0 *
                  (2.0 * (za * ea * ea + ze * ee * ee) + (ea + ee) * (ea + ee) * (za + ze) +
                   3.0 * (za * za + ze * ze) * (za + ze));
        s_eta += l->area / 12.0 *
                 (2.0 * (ea * za * za + ee * ze * ze) + (za + ze) * (za + ze) * (ea + ee) +
                  3.0 * (ea * ea + ee * ee) * (ea + ee));
    }
    v[kDWQB_V_Rho_Eta] = std::fabs(i_eta) > 0.001 ? s_zeta / i_eta : 0.0;
    v[kDWQB_V_Rho_Zeta] = std::fabs(i_zeta) > 0.001 ? s_eta / i_zeta : 0.0;
}
