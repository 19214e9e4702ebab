#include "weld/weld_seam.h"

#include "base/line_reader.h"
#include "base/numeric.h"
#include "weld/weld_limits.h"

void Init_Weld_Geometry(Weld_Geometry* g) {
    if (!g) return;
    *g = Weld_Geometry{};
    g->kind = WELD_FILLET;
    g->theta = 90;
}

int Default_Weld_Geometry(Weld_Geometry* g) {
    if (!g) return 0;
    Init_Weld_Geometry(g);
    g->kind = WELD_FILLET;
    g->a = 4.0;
    g->l = 130.0;
    g->theta = 90;
    g->no_crater_deduction = 1;
    return Weld_Check_Constructive_Limits(g, 0, 0, 0, 0, nullptr, 0, nullptr, 0);
}

Weld_Geometry* Copy_Weld_Geometry(const Weld_Geometry* src, Weld_Geometry* dst) {
    if (!dst) return nullptr;
    Init_Weld_Geometry(dst);
    if (src) *dst = *src;
    return dst;
}

int Weld_Geometry_Equal(const Weld_Geometry* x, const Weld_Geometry* y) {
    if (!x || !y) return 0;
    if (x->kind != y->kind || x->full_penetration != y->full_penetration ||
        x->no_crater_deduction != y->no_crater_deduction || x->filler_on != y->filler_on ||
        x->filler_class != y->filler_class || x->filler_user_value != y->filler_user_value)
        return 0;
    const double tol = 0.01;
    return Reals_Within(x->a, y->a, tol) && Reals_Within(x->e, y->e, tol) &&
                   Reals_Within(x->l, y->l, tol) && Reals_Within(x->theta, y->theta, tol) &&
                   Reals_Within(x->d, y->d, tol) &&
                   Reals_Within(x->hole_length, y->hole_length, tol) &&
                   Reals_Within(x->f_u_FM, y->f_u_FM, tol)
               ? 1
               : 0;
}

int Write_Weld_Geometry(FILE* f, const Weld_Geometry* g) {
    if (!f || !g) return 1;
    if (fprintf(f, " %d\n", 3) < 0) return 1;
    // The 0 stands where a field no longer used was written.
    if (fprintf(f, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", g->kind, g->a, g->d, g->hole_length,
                g->full_penetration, 0, g->theta, g->l, g->no_crater_deduction, g->e) < 0)
        return 1;
    if (fprintf(f, " %d %d %d %lf\n", g->filler_on, g->filler_class, g->filler_user_value,
                g->f_u_FM) < 0)
        return 1;
    return 0;
}

int Read_Weld_Geometry(FILE* f, Weld_Geometry* g) {
    if (!f || !g) return 1;
    int version = 0;
    if (fscanf(f, "%d", &version) != 1) return 1;
    if (!Weld_Check_Data_Version(version, 3)) return 1;
    int unused = 0;
    if (fscanf(f, "%d", &g->kind) != 1 ||
        !Read_Finite_Doubles(f, {&g->a, &g->d, &g->hole_length}) ||
        fscanf(f, "%d%d", &g->full_penetration, &unused) != 2 || !Read_Finite_Double(f, &g->theta))
        return 1;
    if (version >= 1) {
        if (!Read_Finite_Double(f, &g->l) || fscanf(f, "%d", &g->no_crater_deduction) != 1)
            return 1;
    } else {
        g->l = 0;
        g->no_crater_deduction = 0;
    }
    if (version >= 2) {
        if (!Read_Finite_Double(f, &g->e)) return 1;
    } else {
        g->e = 0;
    }
    if (version >= 3) {
        if (fscanf(f, "%d%d%d", &g->filler_on, &g->filler_class, &g->filler_user_value) != 3 ||
            !Read_Finite_Double(f, &g->f_u_FM))
            return 1;
    }
    return 0;
}

void Init_Weld_Seam(Weld_Seam* s) {
    if (!s) return;
    Init_Weld_Geometry(&s->geometry);
    Weld_Plate_Init(&s->plate1);
    Weld_Plate_Init(&s->plate2);
    s->side = 0;
    s->packing_plates = 0;
    s->t_p = 0;
    s->options = 0;
    s->load_mode = WELD_LOAD_FORCES;
    s->N_Ed = s->M_p_Ed = s->M_s_Ed = s->V_p_Ed = s->V_s_Ed = 0;
    s->F_sigma_perp = s->F_tau_perp = s->F_tau_par = 0;
    s->sigma_perp = s->tau_perp = s->tau_par = 0;
    s->F_w_Ed_given = s->sigma_w_Ed = 0;
    s->spare_int = 0;
    s->spare_real = 0;
    s->print_material = 0;
    s->check = 0;
    s->summary = 0;
    s->skip_geometry_checks = 0;
    s->partial_factors = nullptr;
    s->l_eff = 0;
}

void Copy_Weld_Seam(const Weld_Seam* src, Weld_Seam* dst) {
    if (!dst) return;
    Init_Weld_Seam(dst);
    if (!src) return;
    dst->side = src->side;
    dst->options = src->options;
    dst->load_mode = src->load_mode;
    dst->N_Ed = src->N_Ed;
    dst->M_p_Ed = src->M_p_Ed;
    dst->M_s_Ed = src->M_s_Ed;
    dst->V_p_Ed = src->V_p_Ed;
    dst->V_s_Ed = src->V_s_Ed;
    dst->F_sigma_perp = src->F_sigma_perp;
    dst->F_tau_perp = src->F_tau_perp;
    dst->F_tau_par = src->F_tau_par;
    dst->sigma_perp = src->sigma_perp;
    dst->tau_perp = src->tau_perp;
    dst->tau_par = src->tau_par;
    dst->F_w_Ed_given = src->F_w_Ed_given;
    dst->sigma_w_Ed = src->sigma_w_Ed;
    dst->packing_plates = src->packing_plates;
    Copy_Weld_Geometry(&src->geometry, &dst->geometry);
    Weld_Plate_Init_From(&src->plate1, &dst->plate1);
    Weld_Plate_Init_From(&src->plate2, &dst->plate2);
    dst->t_p = src->t_p;
    dst->spare_int = src->spare_int;
    dst->spare_real = src->spare_real;
}
