#include "thinwall/analysis_run.h"

#include <cmath>
#include <cstring>

#include "thinwall/analysis_status.h"
#include "thinwall/basic_values.h"
#include "thinwall/line_analysis.h"
#include "thinwall/plate_outlines.h"
#include "thinwall/plates.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/run_state.h"
#include "thinwall/section_integrals.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"
#include "thinwall/section_values.h"
#include "thinwall/shear_centre.h"
#include "thinwall/shear_walk.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/winged_edge.h"

namespace {

bool Outline_Route(const Computing_Section* cs, int flags) {
    return (flags & kDWQB_Flag_Outline_Route) || cs->outline_switch;
}

void Take_Presets(DWQB_Presets* p, const double* v) {
    p->area = v[kDWQB_V_A];
    p->y_s = v[kDWQB_V_Y_S];
    p->z_s = v[kDWQB_V_Z_S];
    p->alpha = v[kDWQB_V_Alpha];
    p->i_eta = v[kDWQB_V_I_Eta];
    p->i_zeta = v[kDWQB_V_I_Zeta];
    for (int k = 0; k < 4; ++k) p->w[k] = v[kDWQB_V_W_Eta_Pos + k];
    p->i_t = v[kDWQB_V_I_T];
    p->i_omega = v[kDWQB_V_I_Omega];
    p->i_omega_s = v[kDWQB_V_I_Omega_S];
    p->y_m = v[kDWQB_V_Y_M];
    p->z_m = v[kDWQB_V_Z_M];
    p->r_omega = v[kDWQB_V_R_Omega];
    p->z_omega = v[kDWQB_V_Z_Omega];
    p->y_omega = v[kDWQB_V_Y_Omega];
    p->w_pl_y = v[kDWQB_V_W_Pl_Y];
    p->w_pl_z = v[kDWQB_V_W_Pl_Z];
}

// Ends a run: the status word and the section's copy of it.
int Finish(int result) {
    DWQB_Section().record->status = DWQB_Get_Model()->status;
    return result;
}

// A failure that leaves no usable value: the status word, a cleared values block.
int Fail(int status) {
    DWQB_Get_Model()->status = status;
    std::memset(DWQB_Section().values, 0, sizeof(double) * kDWQB_N_Values);
    return Finish(status);
}

void Set_Lengths() {
    for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
        if (l->node_a && l->node_e)
            l->length = std::hypot(l->node_e->y - l->node_a->y, l->node_e->z - l->node_a->z);
}

} // namespace

int DWQB_Analyse() {
    DWQB_Model*        m = DWQB_Get_Model();
    DWQB_Run_State*    run = DWQB_Run();
    Computing_Section* cs = DWQB_Section().record;

    // 1. and 2. Flags, basic-values mode, route and the preset copy.
    run->flags = cs->flags;
    run->basic_mode = cs->second_switch ? 1 : (run->flags & kDWQB_Flag_Basic_Mode);
    run->route = Outline_Route(cs, run->flags) ? 1 : 0;
    Take_Presets(&run->preset, cs->values);

    // 3. to 5. The model must be usable.
    if (m->status != 0) return Finish(m->status);
    if (!m->first_node || !m->first_line) {
        m->status = kDWQB_Status_Empty;
        return Finish(kDWQB_Status_Empty);
    }
    int n_nodes = 0, n_lines = 0;
    for (DWQB_Node* n = m->first_node; n; n = n->next) ++n_nodes;
    for (DWQB_Line* l = m->first_line; l; l = l->next, ++n_lines) {
        if (!l->node_a || !l->node_e) {
            m->status = kDWQB_Status_Missing_Node;
            return Finish(kDWQB_Status_Missing_Node);
        }
        const double dy = l->node_e->y - l->node_a->y, dz = l->node_e->z - l->node_a->z;
        l->length = std::sqrt(dy * dy + dz * dz);
        if (!(dy * dy + dz * dz > 0.0)) {
            m->status = kDWQB_Status_Zero_Length;
            return Finish(kDWQB_Status_Zero_Length);
        }
        if (l->t_mean <= 0.0) {
            m->status = kDWQB_Status_Thickness;
            return Finish(kDWQB_Status_Thickness);
        }
    }
    // The computing section holds 100 nodes and 100 lines.
    if (n_nodes > kComputing_Section_Max_Nodes || n_lines > kComputing_Section_Max_Lines)
        return Fail(kDWQB_Status_Too_Large);

    // 6. Line route.
    if (run->route == 0) {
        const int r = DWQB_Line_Analysis();
        if (r >= kDWQB_Status_Too_Large) return Fail(r);
        if (r != 0) return Finish(r);
        DWQB_Copy_To_Section();
        DWQB_Build_Plates(0, 0);
        return Finish(0);
    }

    // 7. Topology and outlines; the arc points of earlier outlines are not kept.
    DWQB_Forget_Edge_Points();
    _Winged_Edge_Structure();
    _Set_Line_Outlines();

    // 8. The result tree and the line integrals.
    const int tree = DWQB_Init_Result_Buffer();
    if (tree == kDWQB_Tree_No_Memory) return Fail(kDWQB_Status_No_Memory);
    if (tree != kDWQB_Tree_Built) return Fail(kDWQB_Status_No_Result);
    DWQB_Integrate_Result_Lines();

    // 9. Sums, section and centre-line values, the shear and warping walks.
    DWQB_Result_Record* root = DWQB_Result_Root();
    if (!root) return Fail(kDWQB_Status_No_Result);
    DWQB_Sum_Result_Tree(root);
    DWQB_Values_From_Integrals(root, &root->integrals, DWQB_Base_Values());
    DWQB_Centre_Line_Values(&root->integrals, DWQB_Centre_Line_Record());
    if (!(DWQB_Base_Values()->v[kDWQB_SV_A] > 0.0)) return Fail(kDWQB_Status_No_Area);
    if (!DWQB_Part_Shear_Walk()) return Fail(kDWQB_Status_No_Memory);
    if (!DWQB_Warping_Walk()) return Fail(kDWQB_Status_No_Memory);

    // 10. The store and the plates; a single part of two plates (an angle) is
    // measured again to the outer corner.
    const int stored = DWQB_Store_Section_Values();
    if (stored != 0) return Fail(stored);
    if (DWQB_Build_Plates(1, 0) == 2 && root->count == 1) DWQB_Build_Plates(1, 1);
    return Finish(0);
}

int DWQB_Calc_Section() {
    const int r = DWQB_Analyse();
    if (DWQB_Invalidate_Fn fn = DWQB_Section_Invalidator()) fn();
    return r;
}

int DWQB_Build_Model(double* y_min, double* z_min, double* y_max, double* z_max) {
    const Computing_Section* cs = DWQB_Section().record;
    const double*            v = cs->values;
    DWQB_Extents             x;
    int                      result = 1;
    if (v[kDWQB_V_Y_Min] < v[kDWQB_V_Y_Max] && v[kDWQB_V_Z_Min] < v[kDWQB_V_Z_Max]) {
        x.y_min = v[kDWQB_V_Y_Min];
        x.y_max = v[kDWQB_V_Y_Max];
        x.z_min = v[kDWQB_V_Z_Min];
        x.z_max = v[kDWQB_V_Z_Max];
        result = 0;
    } else if (Outline_Route(cs, cs->flags)) {
        Set_Lengths();
        _Winged_Edge_Structure();
        _Set_Line_Outlines();
        for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
            for (const DWQB_Outline_Edge& e : l->edge) {
                if (!DWQB_Edge_Valid(e)) continue;
                x.Add(e.y0, e.z0);
                DWQB_For_Edge_Chords(e,
                                     [&x](double, double, double y1, double z1) { x.Add(y1, z1); });
            }
        }
    } else {
        for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
            if (!l->node_a || !l->node_e) continue;
            const DWQB_Node *a = l->node_a, *e = l->node_e;
            const double     dy = e->y - a->y, dz = e->z - a->z, L = std::hypot(dy, dz);
            const double     h = l->t_mean / 2.0;
            const double     oy = L > 0.0 ? std::fabs(dz * h / L) : std::fabs(h);
            const double     oz = L > 0.0 ? std::fabs(dy * h / L) : std::fabs(h);
            x.Add(a->y - oy, a->z - oz);
            x.Add(a->y + oy, a->z + oz);
            x.Add(e->y - oy, e->z - oz);
            x.Add(e->y + oy, e->z + oz);
        }
    }
    if (y_min) *y_min = x.y_min;
    if (z_min) *z_min = x.z_min;
    if (y_max) *y_max = x.y_max;
    if (z_max) *z_max = x.z_max;
    return result;
}
