#include "plastic/line_groups.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/alloc.h"
#include "base/numeric.h"
#include "thinwall/outline_segments.h"

namespace {

bool Has_Sub_List(const DWQB_Outline_Segment* s) {
    return s->pieces && s->pieces->count > 1;
}

int Leaves_Of(const DWQB_Outline_Segment* s) {
    return TSG_Count_Leaves(s->pieces);
}

} // namespace

int Line_Group_Point_Stress(const Internal_Forces* forces, const DWQB_Outline_Segment* g, double x,
                            Line_Group_Stress* out) {
    if (!forces || !g || !out) return 0;
    std::memset(static_cast<void*>(out), 0, sizeof *out);
    out->number = g->number;
    out->y = g->y_c;
    out->z = g->z_c;
    out->angle = g->angle;
    const double  f1 = forces->V_y, f2 = forces->V_z, f3 = forces->M_xp, f4 = forces->M_xs;
    const double* r = g->r;
    out->v_y = r[0] * f1 + r[1] * f2 + r[4] * f4 + g->c_y * f3;
    out->v_z = r[2] * f1 + r[3] * f2 + r[5] * f4 + g->c_z * f3;
    out->t = g->torsion_share * f3;
    const double h = 0.5 * g->torsion_factor * std::fabs(out->t);
    const double a = g->inv_area[0] * out->v_y, b = g->inv_area[1] * out->v_z;
    out->tau = h + std::sqrt(a * a + b * b + h * h);
    if (x != 0.0) out->ratio = kSqrt3 * out->tau / x;
    return 1;
}

int TSG_Count_Leaves(const DWQB_Segment_Pieces* sub) {
    if (!sub || sub->count <= 1) return 1;
    int n = 0;
    for (int i = 0; i < sub->count; ++i) n += Leaves_Of(&sub->first[i]);
    return n;
}

int TSG_Count_Groups(const DWQB_Outline_Segment_List* list, int leaves) {
    if (!list) return 0;
    if (!leaves) return list->count;
    int n = 0;
    for (int i = 0; i < list->count; ++i) n += Leaves_Of(&list->segments[i]);
    return n;
}

const DWQB_Outline_Segment* TSG_Find_Leaf(const DWQB_Outline_Segment* s, int index, int* sub) {
    if (sub) *sub = -1;
    if (!s || index < 0) return nullptr;
    if (!Has_Sub_List(s)) {
        if (index != 0) return nullptr;
        if (sub) *sub = 0;
        return s;
    }
    int before = 0;
    for (int i = 0; i < s->pieces->count; ++i) {
        const DWQB_Outline_Segment* child = &s->pieces->first[i];
        const int                   n = Leaves_Of(child);
        if (index < before + n) {
            int                         inner = 0;
            const DWQB_Outline_Segment* leaf = TSG_Find_Leaf(child, index - before, &inner);
            if (sub && leaf) *sub = before + inner;
            return leaf;
        }
        before += n;
    }
    return nullptr;
}

const DWQB_Outline_Segment* TSG_Get_Group(const DWQB_Outline_Segment_List* list, int index,
                                          int leaves, int* top, int* sub) {
    if (top) *top = -1;
    if (sub) *sub = -1;
    if (!list || !list->segments || index < 0) return nullptr;
    if (!leaves) {
        if (index >= list->count) return nullptr;
        if (top) *top = index;
        return &list->segments[index];
    }
    int before = 0;
    for (int i = 0; i < list->count; ++i) {
        const DWQB_Outline_Segment* s = &list->segments[i];
        const int                   n = Leaves_Of(s);
        if (index < before + n) {
            int                         position = -1;
            const DWQB_Outline_Segment* leaf = TSG_Find_Leaf(s, index - before, &position);
            if (!leaf) return nullptr;
            if (top) *top = i;
            if (sub) *sub = (!s->pieces && position == 0) ? -1 : position;
            return leaf;
        }
        before += n;
    }
    return nullptr;
}

const DWQB_Outline_Segment* TSG_Get_Group_Same(const DWQB_Outline_Segment_List* list, int index,
                                               int leaves, int* top, int* sub) {
    return TSG_Get_Group(list, index, leaves, top, sub);
}

int TSG_Point_Stress(const Internal_Forces* forces, const DWQB_Outline_Segment* group, double x,
                     Line_Group_Stress* result) {
    return Line_Group_Point_Stress(forces, group, x, result);
}

int TSG_Group_Stresses(const Internal_Forces* forces, const DWQB_Outline_Segment_List* segments,
                       double x, TSG_Stress_List** handle, int minimum, int leaves) {
    if (!handle || !forces) return 0;
    const int        n = TSG_Count_Groups(segments, leaves);
    const int        need = std::max(n, minimum);
    TSG_Stress_List* list = *handle;
    if (!list || list->capacity < need) {
        TSG_Free_Stresses(list);
        *handle = nullptr;
        const size_t bytes =
            sizeof(TSG_Stress_List) + sizeof(Line_Group_Stress) * std::max(need, 0);
        list = static_cast<TSG_Stress_List*>(MEM_MALLOC(bytes));
        if (!list) return 0;
        std::memset(static_cast<void*>(list), 0, bytes);
        list->items = reinterpret_cast<Line_Group_Stress*>(list + 1);
        list->capacity = need;
        *handle = list;
    }
    list->count = n;
    list->cells = segments ? segments->cells : 0;
    list->max_ratio = 0.0;
    const double y_ref = segments ? segments->y_ref : 0.0, z_ref = segments ? segments->z_ref : 0.0;
    double       sum_y = 0.0, sum_z = 0.0, sum_t = 0.0;
    for (int i = 0; i < n; ++i) {
        int                         top, sub;
        const DWQB_Outline_Segment* g = TSG_Get_Group(segments, i, leaves, &top, &sub);
        if (!g) return 0;
        Line_Group_Stress& s = list->items[i];
        Line_Group_Point_Stress(forces, g, x, &s);
        sum_y += s.v_y;
        sum_z += s.v_z;
        sum_t += (s.y - y_ref) * s.v_z + s.t - (s.z - z_ref) * s.v_y;
        list->max_ratio = std::max(list->max_ratio, s.ratio);
    }
    list->r_vy = -forces->V_y + sum_y;
    list->r_vz = -forces->V_z + sum_z;
    list->r_t = -(forces->M_xp + forces->M_xs) + sum_t;
    return 1;
}

void TSG_Free_Stresses(TSG_Stress_List* list) {
    MEM_FREE(list);
}
