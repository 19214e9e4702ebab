#include "thinwall/tree_walk.h"

#include <cmath>
#include <cstring>

#include "thinwall/basic_values.h"
#include "thinwall/cell_systems.h"
#include "thinwall/closed_cells.h"
#include "thinwall/line_rule.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/station_values.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/warping_values.h"

namespace {

bool Is_Group(const DWQB_Result_Record* r) {
    return r && r->kind == kDWQB_Record_Group;
}

// Part begin, lines, shear items, part end; the part end's result (1 without one).
int Walk_Part(DWQB_Result_Record* part, const DWQB_Tree_Visitor* v) {
    if (!Is_Group(part)) return 0;
    if (v->part_begin && !v->part_begin(part, v->part_context)) return 0;
    if (v->line) {
        for (int i = 0; i < part->count && part->entries; ++i) {
            DWQB_Result_Record* e = part->entries[i];
            if (e && !v->line(e->line, e->kind, v->line_context)) return 0;
        }
    }
    if (v->shear_item) {
        for (int i = 0; i < part->n_shear && part->shear; ++i)
            if (!v->shear_item(&part->shear[i], v->item_context)) return 0;
    }
    if (!v->part_end) return 1;
    return v->part_end(part, v->part_context) ? 1 : 0;
}

// The line integral of the first n integrand values with the five-point rule.
void Integrate_Line(const DWQB_Line* l, int n, double out[]) {
    for (int k = 0; k < n; ++k) out[k] = 0.0;
    DWQB_For_Rule_Points(DWQB_Rule_Pieces(l->geom.steps), [&](double s, double w) {
        double f[11] = {};
        DWQB_Line_Shear_Integrand(f, n, l, s);
        for (int k = 0; k < n; ++k) out[k] += w * f[k];
    });
}

} // namespace

int DWQB_Walk_Result_Tree(const DWQB_Tree_Visitor* v) {
    DWQB_Result_Record* root = DWQB_Result_Root();
    if (!v || !Is_Group(root)) return 0;
    if (v->section_begin && !v->section_begin(root, v->section_context)) return 0;
    const bool parts = v->part_begin || v->line || v->shear_item || v->part_end;
    if (parts && root->entries) {
        for (int i = 0; i < root->count; ++i)
            if (!Walk_Part(root->entries[i], v)) return 0;
    }
    if (!v->section_end) return 1;
    return v->section_end(root, v->section_context);
}

int DWQB_Visit_Part(DWQB_Result_Record* part, const DWQB_Tree_Visitor* v) {
    if (!v) return Is_Group(part) ? 1 : 0;
    return Walk_Part(part, v);
}

void DWQB_Line_Shear_Integrand(double out[], int n, const DWQB_Line* l, double s) {
    if (!out || !l || n < 1 || n > 11) return;
    const double L = l->geom.length;
    double       x[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Values_At(l, 0, x, s, 0.0, 0);
    const double qe = x[0], qz = x[1], qt = x[2], inv_t = x[4];
    double       f[11] = {};
    f[0] = qe * L * inv_t;
    f[1] = qz * L * inv_t;
    f[2] = L * inv_t;
    if (n >= 4) {
        double dy, dz;
        DWQB_Geometry_Length_Tangent(s, &l->geom, &dy, &dz);
        f[3] = dy * qe;
        f[4] = dy * qz;
        f[5] = dz * qe;
        f[6] = dz * qz;
        if (n >= 8) {
            double py, pz;
            DWQB_Geometry_Point(s, 0.0, &l->geom, &py, &pz);
            f[7] = (py * dz - pz * dy) * qt;
            f[8] = qe * qe * L * inv_t;
            f[9] = qz * qz * L * inv_t;
            f[10] = qe * qz * L * inv_t;
        }
    }
    for (int k = 0; k < n; ++k) out[k] = f[k];
}

int DWQB_Part_End_Shear(DWQB_Result_Record* part, void* context) {
    if (!part || !context) return 1;
    return DWQB_Part_Shear_Flows(part, static_cast<DWQB_Shear_Walk_Context*>(context));
}

int DWQB_Part_Shear_Flows(DWQB_Result_Record* P, DWQB_Shear_Walk_Context* C) {
    if (!P || !C || !P->shear || P->n_shear <= 0) return 1;

    // 1. The totals before this part.
    double before[8];
    std::memcpy(before, C->total, sizeof before);

    // 2. a = inverse of the section's moment tensor times the part's (both about
    // the section centroid); the unit flows follow in the part's principal axes.
    const double* sv = C->section.v;
    const double* pv = C->part.v;
    double        iy = sv[kDWQB_SV_I_Y], iz = sv[kDWQB_SV_I_Z], iyz = sv[kDWQB_SV_I_YZ], k = 0.0;
    DWQB_Principal_Values(&iy, &iz, &iyz, &k);
    const double ky = pv[kDWQB_SV_I_Y], kz = pv[kDWQB_SV_I_Z], kyz = pv[kDWQB_SV_I_YZ];
    const double a1 = (iy * kz - iyz * kyz) * k, a2 = (iz * kyz - kz * iyz) * k;
    const double a3 = (iy * kyz - iyz * ky) * k, a4 = (iz * ky - iyz * kyz) * k;
    const double j1 = pv[kDWQB_SV_I_Eta], j2 = pv[kDWQB_SV_I_Zeta];
    const double eps = 1e-7 * (std::fabs(j1) + std::fabs(j2));
    const double c = std::cos(pv[kDWQB_SV_Alpha]), s = std::sin(pv[kDWQB_SV_Alpha]);
    double       c_ee = 0.0, c_ze = 0.0, c_ez = 0.0, c_zz = 0.0;
    if (std::fabs(j2) > eps) {
        c_ee = -(c * a1 + s * a3) / j2;
        c_ze = -(c * a2 + s * a4) / j2;
    }
    if (std::fabs(j1) > eps) {
        c_ez = -(c * a3 - s * a1) / j1;
        c_zz = -(c * a4 - s * a2) / j1;
    }

    // 3. Static moments to unit shear flows; their loads on the cells.
    for (int i = 0; i < P->n_shear; ++i) {
        DWQB_Line* l = P->shear[i].line;
        if (!l || !l->result) continue;
        double* b = l->result->shear_block;
        for (int p = 0; p < 6; ++p) {
            double eta = b[kDWQB_S_Eta_A + p], zeta = b[kDWQB_S_Zeta_A + p];
            b[kDWQB_S_Eta_A + p] = c_ee * eta + c_ez * zeta;
            b[kDWQB_S_Zeta_A + p] = c_ze * eta + c_zz * zeta;
        }
        double f[3];
        Integrate_Line(l, 3, f);
        b[kDWQB_S_Load_Eta] = f[0];
        b[kDWQB_S_Load_Zeta] = f[1];
        b[kDWQB_S_Flex] = f[2];
    }

    // 4. Ordinates that agree at the nodes.
    _Calc_Part_Warping(P);

    // 5. Closed cells: two shear flows and the torsion flow.
    DWQB_Cells_Table* t = DWQB_Collect_Part_Cells(P);
    if (!t) {
        P->cells = 0;
        C->failed = 1;
        return 0;
    }
    if (t->n >= 1) {
        const int         n = t->n;
        DWQB_Tree_Visitor v{};
        v.shear_item = DWQB_Item_Assemble_Three;
        if (DWQB_Visit_Part(P, &v)) {
            DWQB_Solve_Linear(t->matrix, t->rhs[0], t->rhs[1], t->rhs[2], n, 3);
            v.shear_item = DWQB_Item_Distribute_Three;
            DWQB_Visit_Part(P, &v);
            _Calc_Part_Warping(P);
        }
    }

    // 6. The part's cells.
    P->cells = t->n;
    C->cells += t->n;

    // 7. Per line: loads again, resultants, torque and the shear flexibilities.
    for (int i = 0; i < P->n_shear; ++i) {
        DWQB_Line* l = P->shear[i].line;
        if (!l || !l->result) continue;
        double* b = l->result->shear_block;
        double* g = l->result->integrals.v;
        double  f[11];
        Integrate_Line(l, 11, f);
        b[kDWQB_S_Flex] = f[2];
        b[kDWQB_S_Load_Eta] = f[0];
        b[kDWQB_S_Load_Zeta] = f[1];
        for (int q = 0; q < 4; ++q) g[kDWQB_I_Eta_Dy + q] = f[3 + q];
        g[kDWQB_I_T_Cells] = f[7];
        const double A = g[kDWQB_I_Line_1];
        g[kDWQB_I_K_Y] = A * f[8];
        g[kDWQB_I_K_YZ] = A * f[10];
        g[kDWQB_I_K_Z] = A * f[9];
        for (int q = 0; q < 4; ++q) C->total[q] += f[3 + q];
        C->total[4] += f[8];
        C->total[5] += f[10];
        C->total[6] += f[9];
        C->total[7] += f[7];
    }

    // 8. The part's own sums.
    double* g = P->integrals.v;
    for (int q = 0; q < 4; ++q) g[kDWQB_I_Eta_Dy + q] = C->total[q] - before[q];
    g[kDWQB_I_T_Cells] = C->total[7] - before[7];
    const double A = g[kDWQB_I_Line_1];
    g[kDWQB_I_K_Y] = (C->total[4] - before[4]) * A;
    g[kDWQB_I_K_YZ] = (C->total[5] - before[5]) * A;
    g[kDWQB_I_K_Z] = (C->total[6] - before[6]) * A;
    return 1;
}
