#include "thinwall/shear_walk.h"

#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "thinwall/cell_systems.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_integrals.h"
#include "thinwall/section_values.h"
#include "thinwall/sectorial.h"
#include "thinwall/shear_centre.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/tree_walk.h"

namespace {

constexpr double kSub_Points[4] = {-0.6, -0.2, 0.2, 0.6};

void Reset_Nodes() {
    for (DWQB_Node* n = DWQB_Get_Model()->first_node; n; n = n->next) {
        n->flags = 0;
        n->omega = 0.0;
        n->scratch = n->line_count;
        n->inflow[0] = n->inflow[1] = n->inflow[2] = 0.0;
    }
}

double Inverse(double a) {
    return Reals_Within(a, 0.0, 0.0) ? 0.0 : 1.0 / a;
}

} // namespace

int DWQB_Part_Shear_Walk() {
    DWQB_Shear_Walk_Context c{};
    DWQB_Result_Record*     root = DWQB_Result_Root();
    const bool              group = root && root->kind == kDWQB_Record_Group;

    // 1. to 3. Section values, nodes, and every part.
    if (group) {
        DWQB_Values_From_Integrals(nullptr, &root->integrals, &c.section);
        Reset_Nodes();
        DWQB_Tree_Visitor v{};
        v.part_begin = DWQB_Shear_Part_Begin;
        v.shear_item = DWQB_Shear_Item_Step;
        v.part_end = DWQB_Part_End_Shear;
        v.part_context = &c;
        v.item_context = &c;
        for (int i = 0; i < root->count && root->entries; ++i)
            if (!DWQB_Visit_Part(root->entries[i], &v)) break;
        // A part whose cells could not be registered leaves no result.
        if (c.failed) return 0;
    }

    // 4. The section totals at the root.
    if (root) {
        double*      g = root->integrals.v;
        const double A = g[kDWQB_I_Line_1];
        for (int q = 0; q < 4; ++q) g[kDWQB_I_Eta_Dy + q] = group ? c.total[q] : 0.0;
        g[kDWQB_I_K_Y] = group ? c.total[4] * A : 0.0;
        g[kDWQB_I_K_YZ] = group ? c.total[5] * A : 0.0;
        g[kDWQB_I_K_Z] = group ? c.total[6] * A : 0.0;
        g[kDWQB_I_T_Cells] = group ? c.total[7] : 0.0;
        root->cells = group ? c.cells : 0;
    }

    // 5. Torsional flows for a unit torque.
    double            f = Inverse(c.total[7]);
    DWQB_Tree_Visitor scale{};
    scale.shear_item = DWQB_Scale_Item_Value;
    scale.item_context = &f;
    DWQB_Walk_Result_Tree(&scale);

    // 6. Sectorial integrals, normalising, shear centre and warping constant.
    DWQB_Sectorial_Closing();
    return 1;
}

int DWQB_Shear_Walk_Begin(DWQB_Result_Record* root, void* context) {
    auto* c = static_cast<DWQB_Shear_Walk_Context*>(context);
    if (!root || !c) return 1;
    DWQB_Values_From_Integrals(nullptr, &root->integrals, &c->section);
    Reset_Nodes();
    return 1;
}

int DWQB_Shear_Part_Begin(DWQB_Result_Record* part, void* context) {
    auto* c = static_cast<DWQB_Shear_Walk_Context*>(context);
    if (!part || !c) return 1;
    const double* g = part->integrals.v;
    double*       p = c->part.v;

    // 1. and 2. Outline values with the centre-line centroid and principal axes.
    DWQB_Values_From_Integrals(nullptr, &part->integrals, &c->part);
    DWQB_Centre_Values line;
    DWQB_Centre_Line_Values(&part->integrals, &line);
    p[kDWQB_SV_Y_C] = line.v[kDWQB_SV_Y_C];
    p[kDWQB_SV_Z_C] = line.v[kDWQB_SV_Z_C];
    for (int k = kDWQB_SV_Alpha; k <= kDWQB_SV_I_Zeta; ++k) p[k] = line.v[k];

    // 3. Outline second moments about the section centroid.
    const double ys = c->section.v[kDWQB_SV_Y_C], zs = c->section.v[kDWQB_SV_Z_C];
    const double A = p[kDWQB_SV_A];
    p[kDWQB_SV_I_Y] = zs * zs * A + g[5] - 2.0 * zs * g[2];
    p[kDWQB_SV_I_Z] = ys * ys * A + g[3] - 2.0 * ys * g[1];
    p[kDWQB_SV_I_YZ] = ys * zs * A + g[4] - (zs * g[1] + ys * g[2]);
    return 1;
}

int DWQB_Shear_Item_Step(DWQB_Shear_Item* item, void* context) {
    auto* c = static_cast<DWQB_Shear_Walk_Context*>(context);
    if (!item || !c || !item->line || !item->line->result) return 1;
    DWQB_Line*                l = item->line;
    DWQB_Result_Record*       R = l->result;
    double*                   b = R->shear_block;
    const double*             g = R->integrals.v;
    const DWQB_Line_Geometry& geo = l->geom;

    // 1. The block and the part's centre-line axes.
    std::memset(b, 0, sizeof R->shear_block);
    const double yp = c->part.v[kDWQB_SV_Y_C], zp = c->part.v[kDWQB_SV_Z_C];
    const double ca = std::cos(c->part.v[kDWQB_SV_Alpha]), sa = std::sin(c->part.v[kDWQB_SV_Alpha]);

    // 2. The line's whole first moments about the part centroid, in principal directions.
    const double Al = g[kDWQB_I_Line_1];
    const double Qy = g[kDWQB_I_Line_Y] - yp * Al, Qz = g[kDWQB_I_Line_Z] - zp * Al;
    const double Q_eta = Qy * ca + Qz * sa, Q_zeta = Qz * ca - Qy * sa;

    // 3. int (y dz - z dy) from A to E, twice the swept area about the origin.
    if (geo.steps < 1)
        b[kDWQB_S_Omega_E] = geo.y_a * geo.z_e - geo.y_e * geo.z_a;
    else
        b[kDWQB_S_Omega_E] =
            2.0 * geo.radius * std::sin(geo.theta) * (geo.y_m * geo.sin_a - geo.z_m * geo.cos_a) -
            2.0 * geo.theta * geo.radius * geo.radius;

    // 4. Deviations of the first moments from their straight interpolation.
    for (int k = 0; k < 4; ++k) {
        const double s = kSub_Points[k];
        double       a_s, sy, sz;
        DWQB_Line_Piece_Values(l, s, &a_s, &sy, &sz);
        const double a1 = sy - yp * a_s - (s + 1.0) / 2.0 * Qy;
        const double b1 = sz - zp * a_s - (s + 1.0) / 2.0 * Qz;
        b[kDWQB_S_Eta_Dev + k] = a1 * ca + b1 * sa;
        b[kDWQB_S_Zeta_Dev + k] = b1 * ca - a1 * sa;
    }

    // 5. Inflow from the start node and the end values, stored from A to E.
    const int  f = item->flags;
    DWQB_Node* na = l->node_a;
    DWQB_Node* ne = l->node_e;
    const bool cut = (f & kDWQB_Item_Cell_Cut) != 0;
    if (!(f & kDWQB_Item_E_To_A)) {
        const double ie = cut || !na ? 0.0 : na->inflow[0], iz = cut || !na ? 0.0 : na->inflow[1];
        b[kDWQB_S_Eta_A] = ie;
        b[kDWQB_S_Zeta_A] = iz;
        b[kDWQB_S_Eta_E] = ie + Q_eta;
        b[kDWQB_S_Zeta_E] = iz + Q_zeta;
        if (ne) {
            ne->inflow[0] += ie + Q_eta;
            ne->inflow[1] += iz + Q_zeta;
        }
    } else {
        const double ie = cut || !ne ? 0.0 : ne->inflow[0], iz = cut || !ne ? 0.0 : ne->inflow[1];
        b[kDWQB_S_Eta_E] = -ie;
        b[kDWQB_S_Zeta_E] = -iz;
        b[kDWQB_S_Eta_A] = -(ie + Q_eta);
        b[kDWQB_S_Zeta_A] = -(iz + Q_zeta);
        if (na) {
            na->inflow[0] += ie + Q_eta;
            na->inflow[1] += iz + Q_zeta;
        }
    }
    if (na) na->flags |= kDWQB_Node_Reached;
    if (ne) ne->flags |= kDWQB_Node_Reached;
    return 1;
}

void DWQB_Part_Sectorial_Step(DWQB_Result_Record* P, void* context) {
    auto* c = static_cast<DWQB_Sectorial_Context*>(context);
    if (!P || !c) return;
    double*      g = P->integrals.v;
    const double inv_a = Inverse(g[kDWQB_I_Line_1]);
    const double yp = g[kDWQB_I_Line_Y] * inv_a, zp = g[kDWQB_I_Line_Z] * inv_a;

    // 1. The shift and the pole.
    double k = g[kDWQB_I_Omega] * inv_a;
    if (c->pass != 1) {
        c->y = yp;
        c->z = zp;
    } else {
        double yr = 0.0, zr = 0.0;
        if (c->root) {
            const double inv_r = Inverse(c->root->v[kDWQB_I_Line_1]);
            yr = c->root->v[kDWQB_I_Line_Y] * inv_r;
            zr = c->root->v[kDWQB_I_Line_Z] * inv_r;
        }
        c->y = yr;
        c->z = zr;
        k += (zr - zp) * c->d_y + (yp - yr) * c->d_z;
    }

    // 2. The root's sums change by the part's shift, then the part's own.
    c->k = k;
    if (c->root) DWQB_Shift_Sectorial_Sums(c->root->v, g, k);
    double own[kDWQB_N_Integrals];
    std::memcpy(own, g, sizeof own);
    DWQB_Shift_Sectorial_Sums(g, own, k);

    // 3. First pass of several parts: the sums for the common pole.
    if (c->pass != 1 && c->n_parts > 1) {
        DWQB_Centre_Values line;
        DWQB_Centre_Line_Values(&P->integrals, &line);
        DWQB_Section_Values outline;
        DWQB_Values_From_Integrals(P, &P->integrals, &outline);
        DWQB_Shear_Centre sc;
        DWQB_Shear_Centre_Values(&P->integrals, &sc);
        const double ym = sc.v[kDWQB_SC_Y_M], zm = sc.v[kDWQB_SC_Z_M];
        const double ly = line.v[kDWQB_SV_I_Y], lz = line.v[kDWQB_SV_I_Z],
                     lyz = line.v[kDWQB_SV_I_YZ];
        const double oy = outline.v[kDWQB_SV_I_Y], oz = outline.v[kDWQB_SV_I_Z],
                     oyz = outline.v[kDWQB_SV_I_YZ];
        double* S = c->sums;
        S[0] += lz;
        S[1] += ly;
        S[2] += lyz;
        S[3] += ly * ym;
        S[4] += lyz * ym;
        S[5] += lyz * zm;
        S[6] += lz * zm;
        S[7] += oz;
        S[8] += oy;
        S[9] += oyz;
        S[10] += oy * ym;
        S[11] += oyz * ym;
        S[12] += oyz * zm;
        S[13] += oz * zm;
    }
}

int DWQB_Sectorial_Part_Begin(DWQB_Result_Record* part, void* context) {
    if (part && context) DWQB_Part_Sectorial_Step(part, context);
    return 1;
}
