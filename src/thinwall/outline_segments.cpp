#include "thinwall/outline_segments.h"

#include <cmath>
#include <cstring>

#include "base/alloc.h"
#include "base/numeric.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_integrals.h"
#include "thinwall/section_values.h"
#include "thinwall/shear_centre.h"
#include "thinwall/thin_walled_model.h"

namespace {

void Clear(DWQB_Outline_Segment* r) {
    std::memset(static_cast<void*>(r), 0, sizeof *r);
}

// The pieces of an arc line: n = trunc(|theta| 16 / pi + 0.5) when above 1.
void Fill_Pieces(const DWQB_Line* l, DWQB_Outline_Segment* r) {
    const DWQB_Line_Geometry& g = l->geom;
    if (g.steps <= 1) return;
    const int n = static_cast<int>(std::fabs(g.theta) * 16.0 / kPi + 0.5);
    if (n <= 1) return;
    void* block = MEM_MALLOC(sizeof(DWQB_Segment_Pieces) + n * sizeof(DWQB_Outline_Segment));
    if (!block) return;
    auto* head = static_cast<DWQB_Segment_Pieces*>(block);
    auto* piece = reinterpret_cast<DWQB_Outline_Segment*>(head + 1);
    head->first = piece;
    head->count = head->capacity = n;
    const double q = l->result ? l->result->shear_block[kDWQB_S_Q_T] : 0.0;
    for (int i = 0; i < n; ++i) {
        DWQB_Outline_Segment* p = &piece[i];
        Clear(p);
        const double s_a = -1.0 + 2.0 * i / n, s_m = s_a + 1.0 / n, s_b = s_a + 2.0 / n;
        p->number = r->number;
        p->type = r->type;
        // The tangent turns from chi + theta at A to chi - theta at E.
        p->angle = g.angle - g.theta * s_m;
        double w[5] = {0, 0, 0, 0, 0};
        DWQB_Line_Warping_At(l, kDWQB_Pole_Shear_Centre, s_m, 0.0, 0.0, w, 0);
        p->omega_mean = w[0];
        double a0, y0, z0, a1, y1, z1;
        DWQB_Line_Piece_Values(l, s_a, &a0, &y0, &z0);
        DWQB_Line_Piece_Values(l, s_b, &a1, &y1, &z1);
        if (a1 - a0 > 0.0) {
            p->y_c = (y1 - y0) / (a1 - a0);
            p->z_c = (z1 - z0) / (a1 - a0);
        }
        p->area = r->area / n;
        p->length = r->length / n;
        p->t_mean = r->t_mean;
        for (int k = 0; k < 6; ++k) p->r[k] = r->r[k] / n;
        p->c_y = q * (r->length / n) * std::cos(p->angle);
        p->c_z = q * (r->length / n) * std::sin(p->angle);
        p->inv_area[0] = r->inv_area[0] * n;
        p->inv_area[1] = r->inv_area[1] * n;
        p->torsion_factor = r->torsion_factor * n;
    }
    r->pieces = head;
}

} // namespace

int DWQB_Outline_Segment_Fill(const DWQB_Line* l, DWQB_Outline_Segment* r) {
    if (!l || !r) return 1;
    const DWQB_Result_Record* R = l->result;
    const double*             g = R ? R->integrals.v : nullptr;
    const DWQB_Line_Geometry& geo = l->geom;

    // 1. Number, type, centroid, direction, area, length, thickness, results, torsion flow.
    r->number = l->number;
    r->type = l->type;
    if (R) {
        DWQB_Section_Values sv;
        DWQB_Values_From_Integrals(nullptr, &R->integrals, &sv);
        r->y_c = sv.v[kDWQB_SV_Y_C];
        r->z_c = sv.v[kDWQB_SV_Z_C];
    }
    r->angle = geo.angle;
    const double A = g ? g[kDWQB_I_1] : 0.0;
    r->area = A;
    r->length = geo.length;
    r->t_mean = geo.length > 0.0 ? A / geo.length : 0.0;
    if (g)
        for (int k = 0; k < 6; ++k) r->r[k] = g[kDWQB_I_Shear + k];
    const double q = R ? R->shear_block[kDWQB_S_Q_T] : 0.0;
    r->c_y = q * geo.length * std::cos(r->angle);
    r->c_z = q * geo.length * std::sin(r->angle);

    // 2. 1/A and the torsion stress factor 4 / (b (2A - b^2)).
    if (A > 0.0) {
        r->inv_area[0] = r->inv_area[1] = 1.0 / A;
        const double tm = 2.0 * geo.half_t;
        double       b = tm;
        if (tm > 0.0 && A / tm < tm) b = A / tm;
        const double D = b * (2.0 * A - b * b);
        if (D / 4.0 > 0.0) r->torsion_factor = 4.0 / D;
    }

    // 3. Torsion share and the mean sectorial coordinate about the shear centre:
    // int w / A_l + (z_R - z_l) y_M + (y_l - y_R) z_M.
    const DWQB_Result_Record* root = DWQB_Result_Root();
    if (root && g) {
        const double* G = root->integrals.v;
        const double  total = G[kDWQB_I_T_Open] + G[kDWQB_I_T_Cells];
        if (total > 0.0) r->torsion_share = g[kDWQB_I_T_Open] / total;
        const double A_l = g[kDWQB_I_Line_1];
        if (A_l > 0.0) {
            const double inv_r =
                Reals_Within(G[kDWQB_I_Line_1], 0.0, 0.0) ? 0.0 : 1.0 / G[kDWQB_I_Line_1];
            const double y_r = G[kDWQB_I_Line_Y] * inv_r, z_r = G[kDWQB_I_Line_Z] * inv_r;
            const double y_l = g[kDWQB_I_Line_Y] / A_l, z_l = g[kDWQB_I_Line_Z] / A_l;
            const DWQB_Shear_Centre* sc = DWQB_Shear_Centre_Record();
            const double             y_m = sc ? sc->v[kDWQB_SC_Y_M] : 0.0;
            const double             z_m = sc ? sc->v[kDWQB_SC_Z_M] : 0.0;
            r->omega_mean = g[kDWQB_I_Omega] / A_l + (z_r - z_l) * y_m + (y_l - y_r) * z_m;
        }
    }

    // 4. The pieces of an arc.
    Fill_Pieces(l, r);
    return 1;
}

int DWQB_Outline_Segment_Make(const DWQB_Line* line, DWQB_Outline_Segment* record) {
    if (record) Clear(record);
    if (!line || !record) return 0;
    return DWQB_Outline_Segment_Fill(line, record);
}

int DWQB_Outline_Segment_Append(DWQB_Shear_Item* item, void* list) {
    auto* L = static_cast<DWQB_Outline_Segment_List*>(list);
    if (!item || !item->line || !L) return 1;
    if (!L->segments || L->count >= L->capacity) return 0;
    DWQB_Outline_Segment* r = &L->segments[L->count];
    Clear(r);
    DWQB_Outline_Segment_Fill(item->line, r);
    ++L->count;
    return 1;
}

void DWQB_Free_Outline_Segment_Buffer(DWQB_Outline_Segment* record) {
    if (!record || !record->pieces) return;
    MEM_FREE(record->pieces);
    record->pieces = nullptr;
}
