#include "profiles/profile_copy.h"

#include <cstring>

#include "base/alloc.h"
#include "profiles/profile_values.h"

namespace {

constexpr double kTolerance = 0.01; // the design's tolerance of every real

bool Same(double a, double b) {
    return Profil_Within(a, b, kTolerance);
}

template <class T> T* Copy_Array(const T* src, int count, const char* tag) {
    if (!src || count < 1) return nullptr;
    void* block = Check_Allocation(
        Mem_Calloc(__FILE__, __LINE__, tag, static_cast<size_t>(count), sizeof(T)));
    T* dst = static_cast<T*>(block);
    for (int i = 0; i < count; ++i) dst[i] = src[i];
    return dst;
}

// Equal counts and, element by element, same(x, y); with elements, a missing
// array equals only a missing one.
template <class Element, class Same_Element>
bool Same_Arrays(int count, const Element* a, int other_count, const Element* b,
                 Same_Element same) {
    if (count != other_count) return false;
    if (count > 0 && (!a || !b)) return a == b;
    for (int i = 0; i < count; ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

bool Same_Nodes(const Profil& a, const Profil& b) {
    return Same_Arrays(a.node_count, a.nodes, b.node_count, b.nodes,
                       [](const Profil_Node& x, const Profil_Node& y) {
                           return x.number == y.number && x.polygon == y.polygon &&
                                  Same(x.y, y.y) && Same(x.z, y.z) && Same(x.s_p, y.s_p);
                       });
}

bool Same_Lines(const Profil& a, const Profil& b) {
    return Same_Arrays(a.line_count, a.lines, b.line_count, b.lines,
                       [](const Profil_Line& x, const Profil_Line& y) {
                           return x.number == y.number && x.p_a == y.p_a && x.p_e == y.p_e &&
                                  Same(x.d_a, y.d_a) && Same(x.d_e, y.d_e) && Same(x.s, y.s) &&
                                  Same(x.r_al, y.r_al) && Same(x.r_ar, y.r_ar) &&
                                  Same(x.r_el, y.r_el) && Same(x.r_er, y.r_er);
                       });
}

bool Same_Imported_Values(const Profil& a, const Profil& b) {
    return Same(a.A_imp, b.A_imp) && Same(a.U_imp, b.U_imp) && Same(a.e_y_imp, b.e_y_imp) &&
           Same(a.e_z_imp, b.e_z_imp) && Same(a.y_M_imp, b.y_M_imp) && Same(a.z_M_imp, b.z_M_imp) &&
           Same(a.I_1_imp, b.I_1_imp) && Same(a.I_2_imp, b.I_2_imp) &&
           Same(a.alpha_imp, b.alpha_imp) && Same(a.I_T_imp, b.I_T_imp) &&
           Same(a.C_M_imp, b.C_M_imp) && Same(a.width_imp, b.width_imp) &&
           Same(a.height_imp, b.height_imp) && Same(a.shift_y, b.shift_y) &&
           Same(a.shift_z, b.shift_z);
}

} // namespace

void Copy_Profil(const Profil* src, Profil* dst) {
    if (!dst || src == dst) return; // a copy onto itself would first wipe its source
    Init_Profil(dst);
    if (!src) return;
    const int manager_present = dst->manager_present;
    *dst = *src;
    dst->manager_present = manager_present;
    Profil_Copy_Name(dst->name, src->name);
    Profil_Material_Init_From(&src->grade, &dst->grade);
    dst->nodes = Copy_Array(src->nodes, src->node_count, "Profil_Node");
    dst->lines = Copy_Array(src->lines, src->line_count, "Profil_Line");
    if (!dst->nodes) dst->node_count = 0;
    if (!dst->lines) dst->line_count = 0;
    Profil_Import_Add_Ref(dst->import, 1);
}

int Profil_Equal(const Profil* a, const Profil* b) {
    if (!a || !b) return 0;
    bool eq = a->source == b->source;
    if (a->source == PROFIL_PARAMETRISED || a->source == PROFIL_LIBRARY) {
        eq = eq && a->type == b->type && std::strcmp(a->name, b->name) == 0;
        eq = eq && Same(a->h, b->h) && Same(a->t_w, b->t_w) && Same(a->b_fo, b->b_fo) &&
             Same(a->t_fo, b->t_fo) && Same(a->b_fu, b->b_fu) && Same(a->t_fu, b->t_fu) &&
             Same(a->b_uo, b->b_uo) && Same(a->b_uu, b->b_uu);
        eq = eq && a->rolled == b->rolled;
        if (a->rolled)
            eq = eq && Same(a->r_o, b->r_o) && Same(a->r_u, b->r_u) && Same(a->r_2o, b->r_2o) &&
                 Same(a->r_2u, b->r_2u);
        else
            eq = eq && Same(a->a_o, b->a_o) && Same(a->a_u, b->a_u) &&
                 a->welded_through_o == b->welded_through_o &&
                 a->welded_through_u == b->welded_through_u;
        eq = eq && a->hot_finished == b->hot_finished;
    }
    eq = Profil_Material_Equal(&a->grade, &b->grade) && eq;
    if (a->source == PROFIL_IMPORTED) {
        eq = eq && a->import_kind == b->import_kind && Same_Nodes(*a, *b) && Same_Lines(*a, *b) &&
             a->object_no_1 == b->object_no_1 && a->object_no_2 == b->object_no_2 &&
             Same_Imported_Values(*a, *b);
    }
    return eq ? 1 : 0;
}

double Profil_Net_Area(const Profil* p, int leg_flag, int holes, double diameter,
                       double thickness) {
    if (!p) return 0.0;
    const double holes_area = holes * diameter * thickness;
    if (p->type != PROFIL_ANGLE) return p->A - holes_area;
    // Legs of the angle: l_1 = h, t_1 = t_w; l_2 = b_fo, t_2 = t_fo.
    const bool second_shorter = leg_flag && p->b_fo < p->h - 0.1;
    const bool first_shorter = !leg_flag && p->h < p->b_fo - 0.1;
    if (!second_shorter && !first_shorter) return p->A - holes_area;
    Profil equal_legs;
    Copy_Profil(p, &equal_legs);
    if (second_shorter) {
        equal_legs.h = equal_legs.b_fo;
        equal_legs.t_w = equal_legs.t_fo;
    } else {
        equal_legs.b_fo = equal_legs.h;
        equal_legs.t_fo = equal_legs.t_w;
    }
    Calc_Profil_Values(&equal_legs, nullptr, 0, "");
    const double A = equal_legs.A;
    Release_Profil(&equal_legs);
    return A - holes_area;
}
