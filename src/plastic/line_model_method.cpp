#include "plastic/line_model_method.h"

#include <cmath>
#include <cstring>

#include "base/alloc.h"
#include "base/numeric.h"
#include "plastic/lp_solve_backend.h"
#include "plastic/yield_surfaces.h"
#include "profiles/section_setup.h"
#include "thinwall/computing_section.h"
#include "thinwall/outline_segments.h"
#include "thinwall/resistance_plugin.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_link.h"
#include "thinwall/thin_walled_model.h"

namespace {

// Element kind and components of the equilibrium per method.
struct Method_Table {
    int kind;
    int n_components;
    int components[8];
};
const Method_Table kMethods[4] = {{2, 4, {0, 4, 5, 6}},
                                  {1, 8, {0, 1, 2, 3, 4, 5, 6, 9}},
                                  {3, 4, {0, 4, 5, 6}},
                                  {4, 8, {0, 1, 2, 3, 4, 5, 6, 9}}};

struct Plugin_State {
    int               method = 0;
    int               level = 3;
    bool              prepared = false;
    int               prepared_result = 0;
    const Yield_Kind* kind = nullptr;
    Yield_Surface*    surface = nullptr;
    int               n_vars = 0;
    const int*        components = nullptr;
    int               n_components = 0;
};
Plugin_State g_tsv;

void* Create_Op(double, void*) {
    return TSV_Create_Problem();
}
int Solve_Op(void* a1, void* a2, void* a3, void* a4, void* a5, void* a6, void*) {
    return TSV_Solve_Problem(static_cast<TSV_Problem*>(a1), static_cast<const TSV_Options*>(a2),
                             static_cast<const Internal_Forces*>(a3),
                             static_cast<const double*>(a4), static_cast<TSV_Result*>(a5),
                             static_cast<TSV_Line_List**>(a6));
}
void Destroy_Op(void* p, void*) {
    TSV_Destroy_Problem(static_cast<TSV_Problem*>(p));
}

Resistance_Method_Ops g_ops = {Create_Op, Solve_Op, Destroy_Op, nullptr};

// The index of the kind's variable of a model component, -1 without it.
int Variable_Of(const unsigned* flags, int n_vars, int component) {
    for (int k = 0; k < n_vars; ++k)
        if (static_cast<int>(flags[k] & 0xFFFF) == component) return k;
    return -1;
}

// Row of the component in the list, -1 without it.
int Row_Of(const int* components, int n_components, int component) {
    for (int i = 0; i < n_components; ++i)
        if (components[i] == component) return i;
    return -1;
}

double Quotient(double value, double capacity) {
    return capacity > 0.0 ? value / capacity : 0.0;
}

// The closed-cell flow term psi of the model's line with that number, 0 for
// a wall of no closed cell: along a wall of a cell d omega / ds = r_n - psi / t.
double Cell_Flow_Term(int number) {
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
        if (l->number == number) return l->result ? l->result->shear_block[kDWQB_S_Psi] : 0.0;
    return 0.0;
}

} // namespace

const char* TSV_Component_Name(int number) {
    static const char* const kNames[10] = {"N", "Vy", "Vz", "T", "My", "Mz", "B", "Tw", "Ut", "Tp"};
    return number >= 0 && number <= 9 ? kNames[number] : "????";
}

const char* TSV_Component_Name_Principal(int number) {
    static const char* const kNames[10] = {"N",     "Veta", "Vzeta", "T",  "Meta",
                                           "Mzeta", "B",    "Tw",    "Ut", "Tp"};
    return number >= 0 && number <= 9 ? kNames[number] : "????";
}

void TSV_Register_Method(int method, int level) {
    if (method < 0 || method > 3) method = 0;
    if (level <= 0) level = 3;
    if (level > 10) level = 10;
    if (method != g_tsv.method || level != g_tsv.level) {
        // The model's problem borrows the template: it goes first.
        DWQB_Set_Callbacks(nullptr);
        Free_Yield_Surface(g_tsv.surface);
        g_tsv = Plugin_State{};
        g_tsv.method = method;
        g_tsv.level = level;
        Invalidate_Cached_Section();
    }
    DWQB_Set_Callbacks(&g_ops);
}

int TSV_Method() {
    return g_tsv.method;
}
int TSV_Level() {
    return g_tsv.level;
}

const Resistance_Method_Ops* TSV_Method_Ops() {
    return &g_ops;
}

int TSV_Prepare_Method() {
    if (g_tsv.prepared) return g_tsv.prepared_result;
    g_tsv.prepared = true;
    g_tsv.prepared_result = 0;
    LP_Backend_Install(LP_Solve_Backend_Ops());
    const Method_Table& m = kMethods[g_tsv.method];
    g_tsv.kind = Yield_Surface_Kind(m.kind);
    if (!g_tsv.kind) return 0;
    g_tsv.surface = Yield_Surface_Template(g_tsv.kind, g_tsv.level);
    if (!g_tsv.surface) return 0;
    g_tsv.n_vars = g_tsv.kind->n_vars;
    g_tsv.components = m.components;
    g_tsv.n_components = m.n_components;
    g_tsv.prepared_result = 1;
    return 1;
}

TSV_Element_Set* New_TSV_Element_Set(int count, int n_vars, int n_components, const int* components,
                                     const unsigned* var_flags) {
    if (count < 0) return nullptr;
    auto* s = static_cast<TSV_Element_Set*>(MEM_CALLOC(1, sizeof(TSV_Element_Set)));
    if (!s) return nullptr;
    s->element = static_cast<TSV_Element*>(MEM_CALLOC(count > 0 ? count : 1, sizeof(TSV_Element)));
    if (!s->element) {
        MEM_FREE(s);
        return nullptr;
    }
    s->count = count;
    s->n_vars = n_vars;
    s->n_components = n_components;
    s->components = components;
    s->var_flags = var_flags;
    return s;
}

void Free_TSV_Element_Set(TSV_Element_Set* s) {
    if (!s) return;
    MEM_FREE(s->element);
    MEM_FREE(s);
}

void TSV_Element_Capacity(TSV_Element* e) {
    if (!e) return;
    const double t = e->t, b = e->b;
    e->A = t * b;
    e->M1 = t * t * b / 4;
    e->M2 = t * b * b / 4;
    e->A_v1 = e->A_v2 = t * b;
    e->W_T = t * t * (2 * b - t) / 4;
    if (e->flags & kTSV_No_Normal) e->A = e->M1 = e->M2 = 0.0;
    if (e->flags & kTSV_No_Shear) e->A_v1 = e->A_v2 = e->W_T = 0.0;
}

void TSV_Element_Capacities(TSV_Element_Set* s) {
    if (!s) return;
    for (int i = 0; i < s->count; ++i) TSV_Element_Capacity(&s->element[i]);
}

void TSV_Element_Coefficients(const TSV_Element* e, int nc, int nv, const int* components,
                              const unsigned* flags, double x, double* coef, double* cap) {
    for (int i = 0; i < nc * nv; ++i) coef[i] = 0.0;
    for (int k = 0; k < nv; ++k) cap[k] = 1.0;
    const double tau_r = x * kInv_Sqrt3;
    const double c = std::cos(e->phi), s = std::sin(e->phi);
    const double p = c * e->a_z - s * e->a_y, q = s * e->a_z + c * e->a_y;
    auto         add = [&](int k, double C, int component, double factor) {
        const int r = Row_Of(components, nc, component);
        if (r >= 0) coef[r * nv + k] += C * factor;
    };
    for (int k = 0; k < nv; ++k) {
        double C = 1.0;
        switch (flags[k] & 0xFFFF) {
        case 0:
            C = e->A * x;
            add(k, C, 0, 1.0), add(k, C, 4, e->e_z), add(k, C, 5, -e->e_y), add(k, C, 6, e->w);
            break;
        case 1:
            C = e->A_v1 * tau_r;
            add(k, C, 1, c), add(k, C, 2, s), add(k, C, 3, -p), add(k, C, 7, -p);
            break;
        case 2:
            C = e->A_v2 * tau_r;
            add(k, C, 1, -s), add(k, C, 2, c), add(k, C, 3, q), add(k, C, 7, q);
            break;
        case 3:
            C = e->W_T * tau_r;
            add(k, C, 3, 1.0), add(k, C, 9, 1.0);
            break;
        case 4:
            C = e->M1 * x;
            add(k, C, 4, c), add(k, C, 5, s), add(k, C, 6, q);
            break;
        case 5:
            C = e->M2 * x;
            add(k, C, 5, c), add(k, C, 4, -s), add(k, C, 6, p + e->psi_t);
            break;
        default: break;
        }
        cap[k] = C;
    }
}

void TSV_Element_Coefficients_Checked(const TSV_Element* e, int nc, int nv, const int* components,
                                      const unsigned* flags, double x, double* coef, double* cap) {
    if (e && components && flags && coef && cap && nc > 0 && nv > 0)
        TSV_Element_Coefficients(e, nc, nv, components, flags, x, coef, cap);
}

int TSV_Fill_Element(LP_Element* le, int index, double x, void* user) {
    auto* set = static_cast<TSV_Element_Set*>(user);
    if (!le || !set || index < 0 || index >= set->count) return 0;
    le->component_map = set->components;
    le->var_flags = set->var_flags;
    TSV_Element_Coefficients_Checked(&set->element[index], set->n_components, set->n_vars,
                                     set->components, set->var_flags, x, le->coefficients,
                                     LP_Element_Capacities(le));
    return 1;
}

LP_Limit_Problem* New_LP_Limit_Problem(TSV_Element_Set* set, const Yield_Surface* surface,
                                       double x) {
    if (!set) return nullptr;
    return New_LP_Problem(surface, set->n_components, set->components, set->count, TSV_Fill_Element,
                          x, set);
}

void TSV_Destroy_Problem(TSV_Problem* p) {
    if (!p) return;
    Free_LP_Solution(p->solution);
    if (p->backend) LP_Backend_Free_Call(p->backend);
    Free_LP_Problem(p->lp);
    Free_TSV_Element_Set(p->elements);
    DWQB_Free_Outline_Segment_List(p->segments);
    MEM_FREE(p);
}

TSV_Problem* TSV_Create_Problem() {
    if (!TSV_Prepare_Method()) return nullptr;
    auto* p = static_cast<TSV_Problem*>(MEM_CALLOC(1, sizeof(TSV_Problem)));
    if (!p) return nullptr;
    const Computing_Section* cs = Get_Computing_Section();
    p->y_s = cs->values[kDWQB_V_Y_S];
    p->z_s = cs->values[kDWQB_V_Z_S];
    p->y_m = cs->values[kDWQB_V_Y_M];
    p->z_m = cs->values[kDWQB_V_Z_M];
    p->c = 100.0;
    if (!DWQB_Build_Outline_Segment_List(&p->segments, 0)) {
        TSV_Destroy_Problem(p);
        return nullptr;
    }
    DWQB_Sort_Outline_Segments(p->segments);
    const int n = TSG_Count_Groups(p->segments, 1);
    p->elements = n > 0 ? New_TSV_Element_Set(n, g_tsv.n_vars, g_tsv.n_components, g_tsv.components,
                                              g_tsv.kind->var_flags)
                        : nullptr;
    if (!p->elements) {
        TSV_Destroy_Problem(p);
        return nullptr;
    }
    for (int i = 0; i < n; ++i) {
        int                         top = -1, sub = -1;
        const DWQB_Outline_Segment* g = TSG_Get_Group(p->segments, i, 1, &top, &sub);
        if (!g) {
            TSV_Destroy_Problem(p);
            return nullptr;
        }
        TSV_Element& e = p->elements->element[i];
        e = TSV_Element{};
        e.group = top;
        e.sub = sub;
        e.e_y = g->y_c - p->y_s;
        e.e_z = g->z_c - p->z_s;
        e.a_y = g->y_c - p->y_m;
        e.a_z = g->z_c - p->z_m;
        e.w = g->omega_mean;
        e.t = g->t_mean;
        e.b = g->length;
        e.phi = g->angle - p->ref_angle;
        if (p->segments->cells > 0 && e.t > 0.0) e.psi_t = Cell_Flow_Term(g->number) / e.t;
        if (top >= 0 && p->segments->segments[top].type == 1) e.flags |= kTSV_No_Normal;
    }
    TSV_Element_Capacities(p->elements);
    p->lp = New_LP_Limit_Problem(p->elements, g_tsv.surface, 1.0);
    p->backend = p->lp ? LP_Backend_Build_Call(p->lp) : nullptr;
    // A model that could not be built is no problem to solve.
    const auto* h = static_cast<const LP_Backend_Handle*>(p->backend);
    p->solution = h && h->status == kLP_Solved ? New_LP_Solution(p->lp) : nullptr;
    if (!p->solution) {
        TSV_Destroy_Problem(p);
        return nullptr;
    }
    return p;
}

int TSV_Solve_Problem(TSV_Problem* p, const TSV_Options* o, const Internal_Forces* f,
                      const double* strength, TSV_Result* result, TSV_Line_List** lines) {
    if (!p || !o || !f || !strength || !result || !TSV_Prepare_Method()) return 0;
    if (!p->segments || !p->elements || !p->lp || !p->backend || !p->solution) return 0;
    const auto* h = static_cast<const LP_Backend_Handle*>(p->backend);
    if (!h->model) return 0;
    const double    x = strength[1];
    const double    phi = o->angle - p->ref_angle;
    const double    c = std::cos(phi), s = std::sin(phi);
    Internal_Forces t = *f;
    t.V_y = f->V_y * c - f->V_z * s;
    t.V_z = f->V_z * c + f->V_y * s;
    t.M_y = (o->z - p->z_s) * f->N + f->M_y * c - f->M_z * s;
    t.M_z = f->M_z * c + f->M_y * s - (o->y - p->y_s) * f->N;

    const int  nc = p->elements->n_components;
    const int* comp = p->elements->components;
    double     rhs[8] = {};
    int        free_rows[8] = {};
    for (int r = 0; r < nc; ++r) {
        switch (comp[r]) {
        case 0: rhs[r] = t.N; break;
        case 1: rhs[r] = t.V_y; break;
        case 2: rhs[r] = t.V_z; break;
        case 3: rhs[r] = t.M_xp + t.M_xs; break;
        case 4: rhs[r] = t.M_y; break;
        case 5: rhs[r] = t.M_z; break;
        case 6: rhs[r] = t.M_w; break;
        case 7: rhs[r] = t.M_xs; break;
        case 9: rhs[r] = t.M_xp; break;
        default: rhs[r] = 0.0; break;
        }
        if (o->word & kTSV_Warping_Negligible)
            free_rows[r] = comp[r] == 6 || comp[r] == 9;
        else
            free_rows[r] = comp[r] == 9 && p->segments->cells > 0;
    }

    Clear_LP_Solution(p->solution);
    TSG_Stress_List* stresses = nullptr;
    if (!TSG_Group_Stresses(&t, p->segments, x, &stresses, 0, 1)) {
        TSG_Free_Stresses(stresses);
        return 0;
    }
    const int       n = p->elements->count;
    const int       nv = p->elements->n_vars;
    const unsigned* flags = p->elements->var_flags;
    const bool      shear_free = g_tsv.method == 0 || g_tsv.method == 2;
    if (shear_free)
        for (int i = 0; i < n && i < stresses->count; ++i)
            p->solution->element[i].values[nv - 1] = stresses->items[i].ratio;

    *result = TSV_Result{};
    result->U_pl = -1.0;
    result->forces = t;
    if (!LP_Backend_Solve_Call(p->backend, rhs, free_rows, x, p->solution)) {
        TSG_Free_Stresses(stresses);
        return 0;
    }
    const bool warping = o->word & kTSV_Warping_Negligible;
    result->status = kTSV_Result_Status | (warping ? kTSV_Result_Warping : 0);
    result->f_pl = p->solution->min_reserve;
    result->U_pl = p->solution->max_inverse_reserve;
    result->limit = *f;
    const int b_row = Row_Of(comp, nc, 6);
    if (warping && b_row >= 0) result->limit.M_w += p->solution->buffer[b_row];
    Scale_Internal_Forces(&result->limit, result->f_pl);

    if (lines) {
        TSV_Line_List* list = TSV_Line_List_Reserve(*lines, n);
        if (!list) {
            TSG_Free_Stresses(stresses);
            return 0;
        }
        *lines = list;
        list->count = n;
        const double tau_r = x * kInv_Sqrt3;
        const int    kv1 = Variable_Of(flags, nv, 1), kv2 = Variable_Of(flags, nv, 2);
        const int    kt = Variable_Of(flags, nv, 3), kn = Variable_Of(flags, nv, 0);
        const int    km1 = Variable_Of(flags, nv, 4), km2 = Variable_Of(flags, nv, 5);
        for (int k = 0; k < n; ++k) {
            const TSV_Element&          e = p->elements->element[k];
            const double*               v = p->solution->element[k].values;
            const DWQB_Outline_Segment& seg = p->segments->segments[e.group];
            TSV_Line_Result&            lr = list->items[k];
            lr = TSV_Line_Result{};
            lr.number = seg.number;
            lr.kind = seg.type;
            if (k < stresses->count) lr.stress = stresses->items[k];
            const double ce = std::cos(e.phi), se = std::sin(e.phi);
            double       u = lr.stress.ratio;
            if (g_tsv.method == 3) {
                const double V1 = v[kv1], V2 = v[kv2], T = v[kt];
                lr.stress.v_y = ce * V1 - se * V2;
                lr.stress.v_z = ce * V2 + se * V1;
                lr.stress.t = T;
                const double q[6] = {0,
                                     0,
                                     0,
                                     Quotient(V1, e.A_v1 * tau_r),
                                     Quotient(V2, e.A_v2 * tau_r),
                                     Quotient(T, e.W_T * tau_r)};
                u = Yield_Kind_Norm(Yield_Surface_Kind(4), q);
            } else if (g_tsv.method == 1) {
                const double V1 = v[kv1], T = v[kt];
                lr.stress.v_y = ce * V1;
                lr.stress.v_z = se * V1;
                lr.stress.t = T;
                const double q[4] = {0, 0, Quotient(V1, e.A_v1 * tau_r),
                                     Quotient(T, e.W_T * tau_r)};
                u = Yield_Kind_Norm(Yield_Surface_Kind(1), q);
            }
            if (!shear_free) {
                lr.stress.tau = x * u;
                lr.stress.ratio = u;
            }
            lr.N = v[kn];
            const double M1 = km1 >= 0 ? v[km1] : 0.0, M2 = v[km2];
            lr.M_y = ce * M1 - se * M2;
            lr.M_z = se * M1 + ce * M2;
            lr.U = p->solution->element[k].inverse_reserve;
            const double us = lr.U * lr.U - u * u;
            lr.U_sigma = us > 0.0 ? std::sqrt(us) : 0.0;
            lr.y = seg.y_c;
            lr.z = seg.z_c;
            lr.w = e.w;
            lr.t = e.t;
            lr.b = e.b;
            lr.value = seg.area;
            lr.sub = e.sub;
        }
    }
    TSG_Free_Stresses(stresses);
    return 1;
}

TSV_Line_List* TSV_Line_List_Reserve(TSV_Line_List* list, int count) {
    const bool made = list == nullptr;
    if (made) {
        list = static_cast<TSV_Line_List*>(MEM_CALLOC(1, sizeof(TSV_Line_List)));
        if (!list) return nullptr;
    }
    if (count > list->capacity) {
        auto* items = static_cast<TSV_Line_Result*>(
            MEM_REALLOC(list->items, sizeof(TSV_Line_Result) * static_cast<size_t>(count)));
        if (!items) {
            if (made) MEM_FREE(list);
            return nullptr;
        }
        list->items = items;
        list->capacity = count;
    }
    return list;
}

void TSV_Line_List_Free(TSV_Line_List* list) {
    if (!list) return;
    if (list->items) MEM_FREE(list->items);
    MEM_FREE(list);
}

TSV_Line_Result* TSV_Line_List_Find(TSV_Line_List* list, int number, int* index) {
    if (index) *index = -1;
    if (!list) return nullptr;
    for (int i = 0; i < list->count; ++i)
        if (list->items[i].number == number) {
            if (index) *index = i;
            return &list->items[i];
        }
    return nullptr;
}
