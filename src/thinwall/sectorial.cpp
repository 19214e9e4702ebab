#include "thinwall/sectorial.h"

#include <cmath>
#include <initializer_list>

#include "base/numeric.h"
#include "thinwall/basic_values.h"
#include "thinwall/line_rule.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_integrals.h"
#include "thinwall/shear_centre.h"
#include "thinwall/shear_walk.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/tree_walk.h"

namespace {

// E[prod (m_i + d_i tau)] for tau uniform on [-1/2, 1/2] (E tau^2 = 1/12, E tau^4 = 1/80):
// the mean of a product of linear functions with means m and end differences d.
double Mean_Product(int n, const double* m, const double* d) {
    double p = 1.0;
    for (int i = 0; i < n; ++i) p *= m[i];
    double pairs = 0.0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            double q = d[i] * d[j];
            for (int k = 0; k < n; ++k)
                if (k != i && k != j) q *= m[k];
            pairs += q;
        }
    double all = 0.0;
    if (n == 4) all = d[0] * d[1] * d[2] * d[3];
    return p + pairs / 12.0 + all / 80.0;
}

// The seven sectorial products of a straight line of constant thickness, on
// which omega, t, y and z all vary linearly.
void Straight_Products(const DWQB_Line_Geometry& g, double wa, double we, double* out) {
    const double L = g.length;
    const double t_a = 2.0 * (g.half_t - g.half_slope), t_e = 2.0 * (g.half_t + g.half_slope);
    const double m_w = (wa + we) / 2.0, d_w = we - wa;
    const double m_t = (t_a + t_e) / 2.0, d_t = t_e - t_a;
    const double m_y = (g.y_a + g.y_e) / 2.0, d_y = g.y_e - g.y_a;
    const double m_z = (g.z_a + g.z_e) / 2.0, d_z = g.z_e - g.z_a;
    auto         prod = [&](std::initializer_list<double> ms, std::initializer_list<double> ds) {
        return L * Mean_Product(static_cast<int>(ms.size()), ms.begin(), ds.begin());
    };
    out[0] = prod({m_w, m_t}, {d_w, d_t});
    out[1] = prod({m_w, m_y, m_t}, {d_w, d_y, d_t});
    out[2] = prod({m_w, m_z, m_t}, {d_w, d_z, d_t});
    out[3] = prod({m_w, m_w, m_t}, {d_w, d_w, d_t});
    out[4] = prod({m_w, m_y, m_y, m_t}, {d_w, d_y, d_y, d_t});
    out[5] = prod({m_w, m_y, m_z, m_t}, {d_w, d_y, d_z, d_t});
    out[6] = prod({m_w, m_z, m_z, m_t}, {d_w, d_z, d_z, d_t});
}

void Line_Products(DWQB_Result_Record* r) {
    double*                   out = &r->integrals.v[kDWQB_I_Omega];
    const DWQB_Line*          l = r->line;
    const DWQB_Line_Geometry& g = l->geom;
    const double*             b = r->shear_block;
    for (int k = 0; k < 7; ++k) out[k] = 0.0;
    if (g.steps < 1 && std::fabs(g.half_slope) <= 0.0001 * std::fabs(g.half_t)) {
        Straight_Products(g, b[kDWQB_S_Omega_A], b[kDWQB_S_Omega_E], out);
        return;
    }
    DWQB_For_Rule_Points(DWQB_Rule_Pieces(g.steps), [&](double s, double w) {
        const double f = 2.0 * (g.half_t + s * g.half_slope) * g.length * w;
        const double om = DWQB_Line_Sectorial_At(l, s);
        double       y, z;
        DWQB_Geometry_Point(s, 0.0, &g, &y, &z);
        out[0] += f * om;
        out[1] += f * om * y;
        out[2] += f * om * z;
        out[3] += f * om * om;
        out[4] += f * om * y * y;
        out[5] += f * om * y * z;
        out[6] += f * om * z * z;
    });
}

int Sectorial_Part_Begin(DWQB_Result_Record* part, void* context) {
    return DWQB_Sectorial_Part_Begin(part, context);
}

} // namespace

double DWQB_Line_Sectorial_At(const DWQB_Line* l, double s) {
    if (!l || !l->result) return 0.0;
    const DWQB_Line_Geometry& g = l->geom;
    const double*             b = l->result->shear_block;
    double                    W;
    if (g.steps < 1) {
        W = (s + 1.0) / 2.0 * (g.y_a * g.z_e - g.y_e * g.z_a);
    } else {
        double py, pz;
        DWQB_Geometry_Point(s, 0.0, &g, &py, &pz);
        W = (g.y_a - py) * g.z_m + (pz - g.z_a) * g.y_m - g.radius * g.radius * g.theta * (s + 1.0);
    }
    double       omega = b[kDWQB_S_Omega_A] + W;
    const double psi = b[kDWQB_S_Psi];
    if (!Reals_Within(psi, 0.0, 0.0)) {
        // F(s) = int_A^s ds / t: L (s + 1) / 2 sum w_i / t(xi_i), xi_i = (x_i + 1)(s + 1) / 2 - 1.
        double sum = 0.0;
        for (int i = 0; i < 5; ++i) {
            double xi = (kDWQB_Gauss_X[i] + 1.0) * (s + 1.0) / 2.0 - 1.0;
            double t = 2.0 * (g.half_t + xi * g.half_slope);
            if (!Reals_Within(t, 0.0, 0.0)) sum += kDWQB_Gauss_W[i] / t;
        }
        omega -= psi * g.length * (s + 1.0) / 2.0 * sum;
    }
    return omega;
}

int DWQB_Sectorial_Closing() {
    // 1. The sectorial products of every line.
    if (DWQB_Result_Record* all = DWQB_All_Lines_Record()) {
        for (int i = 0; i < all->count; ++i) {
            DWQB_Result_Record* r = all->entries[i];
            if (r && (r->kind == kDWQB_Record_Line || r->kind == kDWQB_Record_Weld) &&
                r->count == 1 && r->line)
                Line_Products(r);
        }
    }

    // 2. Their sums up the tree.
    DWQB_Result_Record* root = DWQB_Result_Root();
    DWQB_Sum_Sectorial_Integrals(root);
    if (!root) return 1;

    // 3. First pass: every part to zero mean about its own centroid.
    DWQB_Sectorial_Context c{};
    c.root = &root->integrals;
    c.n_parts = root->count;
    c.pass = 0;
    DWQB_Tree_Visitor v{};
    v.part_begin = Sectorial_Part_Begin;
    v.shear_item = DWQB_Line_Sectorial_Shift;
    v.part_context = &c;
    v.item_context = &c;
    DWQB_Walk_Result_Tree(&v);

    // 4. Several parts: one common pole, from the centre-line sums where they are
    // regular, else from the outline sums.
    if (c.n_parts > 1) {
        const double* S = c.sums;
        double        a = S[1], b = S[0], ab = S[2], k = 0.0;
        if (DWQB_Principal_Values(&a, &b, &ab, &k)) {
            c.d_y = k * (S[0] * (S[3] - S[5]) + S[2] * (S[6] - S[4]));
            c.d_z = k * (S[2] * (S[3] - S[5]) + S[1] * (S[6] - S[4]));
        } else {
            a = S[8];
            b = S[7];
            ab = S[9];
            DWQB_Principal_Values(&a, &b, &ab, &k);
            c.d_y = k * (S[7] * (S[10] - S[12]) + S[9] * (S[13] - S[11]));
            c.d_z = k * (S[9] * (S[10] - S[12]) + S[8] * (S[13] - S[11]));
        }
        c.pass = 1;
        DWQB_Walk_Result_Tree(&v);
    }

    // 5. Shear centre and warping constant of the section.
    DWQB_Shear_Centre_Values(&root->integrals, DWQB_Shear_Centre_Record());
    return 1;
}

int DWQB_Line_Sectorial_Shift(DWQB_Shear_Item* item, void* context) {
    auto* c = static_cast<DWQB_Sectorial_Context*>(context);
    if (!item || !c || !item->line || !item->line->result) return 1;
    DWQB_Result_Record* r = item->line->result;
    double*             b = r->shear_block;
    double*             g = r->integrals.v;
    const double        k = c->k;
    b[kDWQB_S_Omega_A] -= k;
    b[kDWQB_S_Omega_E] -= k;
    b[kDWQB_S_Pole_Y] = c->y;
    b[kDWQB_S_Pole_Z] = c->z;
    DWQB_Shift_Sectorial_Sums(g, g, k);
    return 1;
}

void DWQB_Shift_Sectorial_Sums(double* g, const double* c, double k) {
    g[kDWQB_I_Omega + 3] += k * (k * c[kDWQB_I_Line_1] - 2.0 * c[kDWQB_I_Omega]);
    g[kDWQB_I_Omega] -= k * c[kDWQB_I_Line_1];
    g[kDWQB_I_Omega + 1] -= k * c[kDWQB_I_Line_Y];
    g[kDWQB_I_Omega + 2] -= k * c[kDWQB_I_Line_Z];
    g[kDWQB_I_Omega + 4] -= k * c[kDWQB_I_Line_YY];
    g[kDWQB_I_Omega + 5] -= k * c[kDWQB_I_Line_YZ];
    g[kDWQB_I_Omega + 6] -= k * c[kDWQB_I_Line_ZZ];
}
