#include "thinwall/shear_centre.h"

#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "thinwall/cell_systems.h"
#include "thinwall/closed_cells.h"
#include "thinwall/line_rule.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_values.h"
#include "thinwall/sectorial.h"
#include "thinwall/station_values.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/tree_walk.h"

namespace {

constexpr double kSub_Points[4] = {-0.6, -0.2, 0.2, 0.6};

// omega_M(s) = omega(s) + (z_p - z) y_M + (y - y_p) z_M of a line about the pole (y_M, z_M).
double Omega_About(const DWQB_Line* l, double s, double y_m, double z_m) {
    const double* b = l->result->shear_block;
    double        py, pz;
    DWQB_Geometry_Point(s, 0.0, &l->geom, &py, &pz);
    return DWQB_Line_Sectorial_At(l, s) + (b[kDWQB_S_Pole_Z] - pz) * y_m +
           (py - b[kDWQB_S_Pole_Y]) * z_m;
}

// t(s) L omega_M(s) with s mapped from [-1, 1] onto [-1, s_to].
double Warping_Item_Integrand(const DWQB_Line* l, double x, double s_to, double y_m, double z_m) {
    const double s = (x + 1.0) * (s_to + 1.0) / 2.0 - 1.0;
    const double t = 2.0 * (l->geom.half_t + s * l->geom.half_slope);
    return t * l->geom.length * Omega_About(l, s, y_m, z_m);
}

// int_A^s_to omega_M t ds with the five-point rule on the line's pieces.
double Partial_Integral(const DWQB_Line* l, double s_to, double y_m, double z_m) {
    double sum = 0.0;
    DWQB_For_Rule_Points(DWQB_Rule_Pieces(l->geom.steps), [&](double x, double w) {
        sum += w * Warping_Item_Integrand(l, x, s_to, y_m, z_m);
    });
    return sum * (s_to + 1.0) / 2.0;
}

// q L/t, q d_y, q d_z, q^2 L/t of the warping shear flow at s.
void Warping_Flow_Integrand(const DWQB_Line* l, double s, double f[4]) {
    double v[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Warping_At(l, kDWQB_Pole_Shear_Centre, s, 0.0, 0.0, v, 0);
    const double L = l->geom.length, q = v[3], inv_t = v[4];
    double       dy, dz;
    DWQB_Geometry_Length_Tangent(s, &l->geom, &dy, &dz);
    f[0] = q * L * inv_t;
    f[1] = q * dy;
    f[2] = q * dz;
    f[3] = q * q * L * inv_t;
}

void Integrate_Flow(const DWQB_Line* l, int n, double out[4]) {
    for (int k = 0; k < 4; ++k) out[k] = 0.0;
    DWQB_For_Rule_Points(DWQB_Rule_Pieces(l->geom.steps), [&](double s, double w) {
        double f[4];
        Warping_Flow_Integrand(l, s, f);
        for (int k = 0; k < n; ++k) out[k] += w * f[k];
    });
}

DWQB_Result_Record* Record_Of(const DWQB_Shear_Item& it) {
    return it.line ? it.line->result : nullptr;
}

} // namespace

void DWQB_Shear_Centre_Values(const DWQB_Integrals* block, DWQB_Shear_Centre* out) {
    if (!out) return;
    double* r = out->v;
    std::memset(r, 0, sizeof out->v);
    if (!block) return;
    const double* G = block->v;
    const double  A = G[18];
    if (Reals_Within(A, 0.0, 0.0)) return;

    // 1. Centroid, mean ordinate, centroidal moments and warping products.
    const double yc = G[19] / A, zc = G[20] / A, wm = G[28] / A;
    const double iy = G[23] - zc * G[20], iz = G[21] - yc * G[19], iyz = G[22] - yc * G[20];
    const double iwy = G[29] - yc * G[28], iwz = G[30] - zc * G[28];

    // 2. Principal values; 3. the two companion sums.
    const double root = std::sqrt(4.0 * iyz * iyz + (iy - iz) * (iy - iz));
    const double i1 = (iy + iz + root) / 2.0, i2 = (iy + iz - root) / 2.0;
    const double O = G[30] + zc * G[22] - (wm * G[20] + yc * G[23]) - zc * G[28];
    const double K = G[29] + zc * G[21] - (wm * G[19] + yc * G[22]) - yc * G[28];

    // 4. Shear centre: y_M = k (I_z I_wz - I_yz I_wy), z_M = k (I_yz I_wz - I_y I_wy).
    double ym = yc, zm = zc, S = 0.0;
    if (!(1e-6 * std::fabs(i2) > std::fabs(i1) || 1e-6 * std::fabs(i1) > std::fabs(i2))) {
        const double p = i1 * i2;
        const double k = p > 0.0 ? 1.0 / p : p;
        ym = k * (iz * iwz - iyz * iwy);
        zm = k * (iyz * iwz - iy * iwy);
        S = (ym - yc) * O + (zc - zm) * K;
    }

    // 5. I_omega = int w^2 - A w_m^2 - (I_wz y_M - I_wy z_M), negligible against I_T A 1e-6.
    const double iw = G[31] - A * wm * wm - (iwz * ym - iwy * zm);
    if ((G[45] + G[46]) * 1e-6 * A > iw) {
        r[kDWQB_SC_I_Omega] = 0.0;
        r[kDWQB_SC_I_Omega_S] = S;
    } else {
        r[kDWQB_SC_I_Omega] = iw;
        r[kDWQB_SC_I_Omega_S] = iw + S;
        if (iw > 0.0)
            r[kDWQB_SC_R_Omega] = (G[32] + G[34] - ym * (G[25] + G[27]) + zm * (G[24] + G[26]) -
                                   (wm + yc * zm - zc * ym) * (G[21] + G[23])) /
                                  iw;
    }

    // 6. The rest.
    r[kDWQB_SC_Y_M] = ym;
    r[kDWQB_SC_Z_M] = zm;
    r[kDWQB_SC_O] = O;
    r[kDWQB_SC_K] = K;
    r[kDWQB_SC_Omega_Min] = G[kDWQB_I_Omega_Min];
    r[kDWQB_SC_Omega_Max] = G[kDWQB_I_Omega_Max];
}

void DWQB_Line_Warping_At(const DWQB_Line* l, int mode, double s, double d_y, double d_z,
                          double v[5], int normalised) {
    if (!l || !v || !l->result) return;
    const double* b = l->result->shear_block;
    v[3] = DWQB_Six_Point_Value(b[kDWQB_S_Sw_A], b[kDWQB_S_Sw_E], s, &b[kDWQB_S_Sw_Dev]);
    const double t = (l->t_a * (1.0 - s) + l->t_e * (1.0 + s)) / 2.0;
    v[4] = Reals_Within(t, 0.0, 0.0) ? 0.0 : 1.0 / t;
    const DWQB_Shear_Centre* sc = DWQB_Shear_Centre_Record();
    if (!normalised) {
        double a = d_y, c = d_z;
        if (mode == kDWQB_Pole_Centroid && DWQB_Base_Values()) {
            a += DWQB_Base_Values()->v[kDWQB_SV_Y_C];
            c += DWQB_Base_Values()->v[kDWQB_SV_Z_C];
        } else if (mode == kDWQB_Pole_Shear_Centre && sc) {
            a += sc->v[kDWQB_SC_Y_M];
            c += sc->v[kDWQB_SC_Z_M];
        }
        v[1] = a;
        v[2] = c;
        v[0] = Omega_About(l, s, a, c);
        return;
    }
    if (sc && sc->v[kDWQB_SC_I_Omega] > 0.0) {
        const double ym = sc->v[kDWQB_SC_Y_M], zm = sc->v[kDWQB_SC_Z_M];
        v[1] = ym;
        v[2] = zm;
        v[0] = Omega_About(l, s, ym, zm) / sc->v[kDWQB_SC_I_Omega];
    }
    v[3] *= v[4];
}

int DWQB_Warping_Walk() {
    DWQB_Warping_Context c{};
    DWQB_Result_Record*  root = DWQB_Result_Root();
    int                  result = 1;
    if (root && root->kind == kDWQB_Record_Group) {
        DWQB_Tree_Visitor v{};
        v.part_begin = DWQB_Warping_Part_Begin;
        v.shear_item = DWQB_Warping_Item;
        v.part_end = DWQB_Warping_Part_End;
        v.part_context = &c;
        v.item_context = &c;
        if (DWQB_Warping_Begin(root, &c)) {
            for (int i = 0; i < root->count && root->entries; ++i) {
                if (!DWQB_Visit_Part(root->entries[i], &v)) {
                    result = 0;
                    break;
                }
            }
        }
    } else {
        c.sum_dy = c.sum_dz = c.sum_flex = 0.0;
    }
    if (root) {
        double* g = root->integrals.v;
        g[kDWQB_I_Omega_Dy] = c.sum_dy;
        g[kDWQB_I_Omega_Dz] = c.sum_dz;
        g[kDWQB_I_K_Omega] = c.sum_flex * (g[kDWQB_I_T_Open] + g[kDWQB_I_T_Cells]);
        DWQB_Shear_Centre_Values(&root->integrals, DWQB_Shear_Centre_Record());
    }
    return result;
}

int DWQB_Warping_Begin(DWQB_Result_Record* root, void* context) {
    auto* c = static_cast<DWQB_Warping_Context*>(context);
    if (!root || !c) return 1;
    c->section_flag = 0;
    c->root = &root->integrals;
    DWQB_Shear_Centre_Values(&root->integrals, &c->section);
    const double A = root->integrals.v[kDWQB_I_Line_1];
    if (1e-6 * std::fabs(A * A * A) > std::fabs(c->section.v[kDWQB_SC_I_Omega]))
        c->section.v[kDWQB_SC_I_Omega] = 0.0;
    for (DWQB_Node* n = DWQB_Get_Model()->first_node; n; n = n->next) {
        n->flags = 0;
        n->omega = 0.0;
        n->scratch = n->line_count;
        n->inflow[0] = n->inflow[1] = n->inflow[2] = 0.0;
    }
    return 1;
}

int DWQB_Warping_Part_Begin(DWQB_Result_Record* part, void* context) {
    auto* c = static_cast<DWQB_Warping_Context*>(context);
    if (!part || !c) return 1;
    c->part_flag = 0;
    c->omega_min = c->omega_max = 0.0;
    DWQB_Shear_Centre_Values(&part->integrals, &c->part);
    return 1;
}

int DWQB_Warping_Item(DWQB_Shear_Item* item, void* context) {
    auto* c = static_cast<DWQB_Warping_Context*>(context);
    if (!item || !c || !item->line || !item->line->result) return 1;
    DWQB_Line*          l = item->line;
    DWQB_Result_Record* R = l->result;
    double*             b = R->shear_block;
    const double        ym = c->section.v[kDWQB_SC_Y_M], zm = c->section.v[kDWQB_SC_Z_M];

    // 1. int omega_M t ds over the line and the deviations of the partial integrals.
    const double T = Partial_Integral(l, 1.0, ym, zm);
    for (int k = 0; k < 4; ++k) {
        const double s = kSub_Points[k];
        b[kDWQB_S_Sw_Dev + k] = Partial_Integral(l, s, ym, zm) - (s + 1.0) / 2.0 * T;
    }

    // 2. Inflow at the start node and the end values, stored from A to E.
    const int  f = item->flags;
    DWQB_Node* a = l->node_a;
    DWQB_Node* e = l->node_e;
    if (!(f & kDWQB_Item_E_To_A)) {
        const double i = (f & kDWQB_Item_Cell_Cut) || !a ? 0.0 : a->inflow[2];
        b[kDWQB_S_Sw_A] = i;
        b[kDWQB_S_Sw_E] = i + T;
        if (e) e->inflow[2] += i + T;
    } else {
        const double i = (f & kDWQB_Item_Cell_Cut) || !e ? 0.0 : e->inflow[2];
        b[kDWQB_S_Sw_A] = -(i + T);
        b[kDWQB_S_Sw_E] = -i;
        if (a) a->inflow[2] += i + T;
    }
    if (a) a->flags |= kDWQB_Node_Reached;
    if (e) e->flags |= kDWQB_Node_Reached;

    // 3. Extremes of omega_M at s = k / 11, k = -11, -9, ..., 11.
    double* g = R->integrals.v;
    for (int k = -11; k <= 11; k += 2) {
        const double w = Omega_About(l, k / 11.0, ym, zm);
        if (k == -11) {
            g[kDWQB_I_Omega_Min] = g[kDWQB_I_Omega_Max] = w;
        } else {
            g[kDWQB_I_Omega_Min] = std::fmin(g[kDWQB_I_Omega_Min], w);
            g[kDWQB_I_Omega_Max] = std::fmax(g[kDWQB_I_Omega_Max], w);
        }
        if (!c->part_flag) {
            c->omega_min = c->omega_max = w;
            c->part_flag = 1;
        } else {
            c->omega_min = std::fmin(c->omega_min, w);
            c->omega_max = std::fmax(c->omega_max, w);
        }
    }
    return 1;
}

int DWQB_Warping_Part_End(DWQB_Result_Record* P, void* context) {
    auto* c = static_cast<DWQB_Warping_Context*>(context);
    if (!P || !c) return 1;
    const double sum_dy = c->sum_dy, sum_dz = c->sum_dz, sum_flex = c->sum_flex;

    // 1. The sectorial static moment becomes the warping shear flow
    // q_omega = -S_omega / I_omega; its load on the cells.
    const double iw = c->section.v[kDWQB_SC_I_Omega];
    const double f = Reals_Within(iw, 0.0, 0.0) ? 0.0 : -1.0 / iw;
    for (int i = 0; i < P->n_shear && P->shear; ++i) {
        DWQB_Result_Record* R = Record_Of(P->shear[i]);
        if (!R) continue;
        double* b = R->shear_block;
        for (int k = kDWQB_S_Sw_A; k < kDWQB_S_Sw_A + 6; ++k) b[k] *= f;
        double q[4];
        Integrate_Flow(P->shear[i].line, 1, q);
        b[kDWQB_S_Load_Omega] = q[0];
    }

    // 2. Closed cells: one right-hand side.
    DWQB_Cells_Table* t = DWQB_Collect_Part_Cells(P);
    if (!t) return 0;
    if (t->n >= 1) {
        const int         n = t->n;
        DWQB_Tree_Visitor v{};
        v.shear_item = DWQB_Item_Assemble_One;
        if (DWQB_Visit_Part(P, &v)) {
            DWQB_Solve_Warping_System(t->matrix, t->rhs[0], n);
            v.shear_item = DWQB_Item_Distribute_One;
            DWQB_Visit_Part(P, &v);
        }
    }

    // 3. Per line: load, resultants and flexibility of the closed flow.
    for (int i = 0; i < P->n_shear && P->shear; ++i) {
        DWQB_Result_Record* R = Record_Of(P->shear[i]);
        if (!R) continue;
        double q[4];
        Integrate_Flow(P->shear[i].line, 4, q);
        double* g = R->integrals.v;
        R->shear_block[kDWQB_S_Load_Omega] = q[0];
        g[kDWQB_I_Omega_Dy] = q[1];
        g[kDWQB_I_Omega_Dz] = q[2];
        c->sum_dy += q[1];
        c->sum_dz += q[2];
        c->sum_flex += q[3];
        g[kDWQB_I_K_Omega] = (g[kDWQB_I_T_Open] + g[kDWQB_I_T_Cells]) * q[3];
    }

    // 4. The part's sums and extremes; the root's extremes widen.
    double* g = P->integrals.v;
    g[kDWQB_I_Omega_Dy] = c->sum_dy - sum_dy;
    g[kDWQB_I_Omega_Dz] = c->sum_dz - sum_dz;
    g[kDWQB_I_K_Omega] = (c->sum_flex - sum_flex) * (g[kDWQB_I_T_Open] + g[kDWQB_I_T_Cells]);
    g[kDWQB_I_Omega_Min] = c->omega_min;
    g[kDWQB_I_Omega_Max] = c->omega_max;
    if (c->part_flag) {
        DWQB_Result_Record* root = DWQB_Result_Root();
        if (root) {
            double* r = root->integrals.v;
            if (!c->section_flag) {
                r[kDWQB_I_Omega_Min] = c->omega_min;
                r[kDWQB_I_Omega_Max] = c->omega_max;
                c->section_flag = 1;
            } else {
                r[kDWQB_I_Omega_Min] = std::fmin(r[kDWQB_I_Omega_Min], c->omega_min);
                r[kDWQB_I_Omega_Max] = std::fmax(r[kDWQB_I_Omega_Max], c->omega_max);
            }
        }
    }
    return 1;
}
