#include "thinwall/warping_values.h"

#include <cmath>

#include "base/numeric.h"
#include "thinwall/closed_cells.h"
#include "thinwall/result_tree.h"
#include "thinwall/run_state.h"
#include "thinwall/section_link.h"
#include "thinwall/solver_message.h"
#include "thinwall/thin_walled_model.h"

namespace {

// Done bit of a shear item in the part's warping propagation.
constexpr int kItem_Done = 0x100000;

struct Range {
    bool   set = false;
    double lo = 0.0, hi = 0.0;
    void   Add(double x) {
          if (!set) {
              lo = hi = x;
              set = true;
              return;
        }
          lo = std::fmin(lo, x);
          hi = std::fmax(hi, x);
    }
};

bool Has_Nodes(const DWQB_Line* l) {
    return l && l->node_a && l->node_e;
}

// Mean ordinate sum a (omega_A + omega_E) / 2 / A, subtracted from every line end.
void Remove_Mean(DWQB_Model* m, double A) {
    double sum = 0.0;
    for (DWQB_Line* l = m->first_line; l; l = l->next)
        if (Has_Nodes(l)) sum += l->area * (l->omega_a + l->omega_e) / 2.0;
    const double mean = Reals_Within(A, 0.0, 0.0) ? 0.0 : sum / A;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        l->omega_a -= mean;
        l->omega_e -= mean;
    }
}

Range Omega_Range(DWQB_Model* m) {
    Range r;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        r.Add(l->omega_a);
        r.Add(l->omega_e);
    }
    return r;
}

} // namespace

void DWQB_Calc_Warping_Values() {
    DWQB_Model*     m = DWQB_Get_Model();
    DWQB_Run_State* run = DWQB_Run();
    double*         v = DWQB_Section().values;
    const double    A = run->area, ys = run->y_s, zs = run->z_s;
    const double    ym = v[kDWQB_V_Y_M], zm = v[kDWQB_V_Z_M];
    const double    it = v[kDWQB_V_I_T];
    const double    preset = v[kDWQB_V_I_Omega];
    const int       n_cells = DWQB_Cell_Count();

    // 1. Clear the marks; the first node is the start with ordinate 0.
    for (DWQB_Node* n = m->first_node; n; n = n->next) {
        n->scratch = 0;
        n->work[3] = 0.0;
    }
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        l->mark = 0;
        l->unit_torsion_flow = 0.0;
    }
    if (m->first_node) m->first_node->scratch = 1;

    // 2. Propagation: omega_Q = omega_P + (y_P - y_S)(z_Q - z_P) - (z_P - z_S)(y_Q - y_P),
    // less the cell flows' int q / t ds along the line from P to Q.
    for (bool expanded = true; expanded;) {
        expanded = false;
        for (DWQB_Node* p = m->first_node; p; p = p->next) {
            if (p->scratch != 1) continue;
            for (DWQB_Line* l = m->first_line; l; l = l->next) {
                if (l->mark || !Has_Nodes(l) || (l->node_a != p && l->node_e != p)) continue;
                l->mark = 1;
                const bool from_a = l->node_a == p;
                DWQB_Node* q = from_a ? l->node_e : l->node_a;
                double wq = p->work[3] + (p->y - ys) * (q->z - p->z) - (p->z - zs) * (q->y - p->y);
                for (int k = 0; k < n_cells; ++k) {
                    for (DWQB_Cell_Edge* e = DWQB_Cell_List(k); e; e = e->next) {
                        if (e->line != l) continue;
                        const double s = e->from == l->node_a ? 1.0 : -1.0;
                        const double qk = DWQB_Cell_Flow(k);
                        const double w = Reals_Within(l->t_mean, 0.0, 0.0)
                                             ? 0.0
                                             : s * qk * l->length / l->t_mean;
                        wq += from_a ? -w : w;
                        if (!Reals_Within(it, 0.0, 0.0)) l->unit_torsion_flow += s * qk / it;
                    }
                }
                if (from_a) {
                    l->omega_a = p->work[3];
                    l->omega_e = wq;
                } else {
                    l->omega_e = p->work[3];
                    l->omega_a = wq;
                }
                q->work[3] = wq;
                q->scratch = 1;
            }
            ++p->scratch;
            expanded = true;
        }
    }

    // 3. Zero mean; the extremes of the torsion terms.
    Remove_Mean(m, A);
    Range tau;
    for (DWQB_Line* l = m->first_line; l; l = l->next)
        if (Has_Nodes(l)) tau.Add(l->unit_torsion_flow);

    // 4. Products with the centroid as pole.
    double i_zw = 0.0, i_yw = 0.0, i_ww = 0.0;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        const double a = l->area, wa = l->omega_a, we = l->omega_e;
        const double za = l->node_a->z - zs, ze = l->node_e->z - zs;
        const double ya = l->node_a->y - ys, ye = l->node_e->y - ys;
        i_zw += a * (2.0 * (za * wa + ze * we) + za * we + ze * wa) / 6.0;
        i_yw += a * (2.0 * (ya * wa + ye * we) + ya * we + ye * wa) / 6.0;
        i_ww += a * (wa * wa + wa * we + we * we) / 3.0;
    }

    // 5. I_omega = int w^2 dA + (z_M - z_S) int y' w dA - (y_M - y_S) int z' w dA.
    double i_w = i_ww + (zm - zs) * i_yw - (ym - ys) * i_zw;
    if (std::fabs(i_w) < 1e-6) i_w = 0.0;
    double i_ws = i_w + (zs - zm) * i_yw + (ym - ys) * i_zw;
    run->omega_ref = i_w;

    // 6. Pole to the shear centre: w += (y - y_S)(z_M - z_S) - (z - z_S)(y_M - y_S).
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        const DWQB_Node *a = l->node_a, *e = l->node_e;
        l->omega_a += (a->y - ys) * (zm - zs) - (a->z - zs) * (ym - ys);
        l->omega_e += (e->y - ys) * (zm - zs) - (e->z - zs) * (ym - ys);
    }
    Remove_Mean(m, A);
    Range omega = Omega_Range(m);

    // 7. int w (y'^2 + z'^2) dA over the lines with the working coordinates.
    double i_wr = 0.0;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        const DWQB_Node *a = l->node_a, *e = l->node_e;
        const double     ya = a->work[0], za = a->work[1], ye = e->work[0], ze = e->work[1];
        i_wr += l->area / 12.0 *
                (2.0 * ((ya * ya + za * za) * l->omega_a + (ye * ye + ze * ze) * l->omega_e) +
                 ((ya + ye) * (ya + ye) + (za + ze) * (za + ze)) * (l->omega_a + l->omega_e));
    }

    // 8. A preset I_omega rescales the ordinates: f = sqrt(|preset / I_omega|).
    if ((run->flags & kDWQB_Flag_Iw_Preset) && preset > 0.0 && std::fabs(i_w) > 0.001) {
        const double f = std::sqrt(std::fabs(preset / i_w));
        omega.lo *= f;
        omega.hi *= f;
        i_yw *= f;
        i_zw *= f;
        i_wr *= f;
        for (DWQB_Line* l = m->first_line; l; l = l->next) {
            if (!Has_Nodes(l)) continue;
            l->omega_a *= f;
            l->omega_e *= f;
        }
        i_ws = (zs - zm) * i_yw + (ym - ys) * i_zw + preset;
        i_w = preset;
    }

    // 9. r_omega = int w (y'^2 + z'^2) dA / I_omega; 10. i_p^2 = (I_eta + I_zeta) / A.
    v[kDWQB_V_R_Omega] = std::fabs(i_w) > 0.001 ? i_wr / i_w : 0.0;
    v[kDWQB_V_I_P_Per_A] = std::fabs(A) > 0.001 ? (v[kDWQB_V_I_Eta] + v[kDWQB_V_I_Zeta]) / A : 0.0;
    v[kDWQB_V_Z_Omega] = i_zw;
    v[kDWQB_V_Y_Omega] = i_yw;
    v[kDWQB_V_I_Omega] = i_w;
    v[kDWQB_V_I_Omega_S] = i_ws;
    v[kDWQB_V_Omega_Min] = omega.lo;
    v[kDWQB_V_Omega_Max] = omega.hi;
    v[kDWQB_V_Torsion_Min] = tau.lo;
    v[kDWQB_V_Torsion_Max] = tau.hi;
}

void _Calc_Part_Warping(DWQB_Result_Record* part) {
    if (!part || !part->shear || part->n_shear <= 0) return;
    DWQB_Model* m = DWQB_Get_Model();

    // 1. No node set, no item done.
    for (DWQB_Node* n = m->first_node; n; n = n->next) {
        n->flags &= ~kDWQB_Node_Omega_Set;
        n->omega = 0.0;
    }
    DWQB_Shear_Item* items = part->shear;
    const int        count = part->n_shear;
    for (int i = 0; i < count; ++i) items[i].flags &= ~kItem_Done;

    auto is_set = [](const DWQB_Node* n) { return n && (n->flags & kDWQB_Node_Omega_Set); };
    auto set = [](DWQB_Node* n, double w) {
        n->omega = w;
        n->flags |= kDWQB_Node_Omega_Set;
    };
    auto block = [](DWQB_Shear_Item& it) -> double* {
        return it.line && it.line->result ? it.line->result->shear_block : nullptr;
    };

    // 2. Seed one node from the first item with a node.
    for (int i = 0; i < count; ++i) {
        DWQB_Line* l = items[i].line;
        double*    b = block(items[i]);
        if (!b || (!l->node_a && !l->node_e)) continue;
        const int f = items[i].flags;
        if (f & kDWQB_Item_Cell_Cut) {
            if (!(f & kDWQB_Item_E_To_A)) {
                if (l->node_a && l->node_a == l->node_e)
                    set(l->node_a, b[kDWQB_S_Omega_A]);
                else if (l->node_e)
                    set(l->node_e, b[kDWQB_S_Omega_E]);
                else
                    continue;
            } else {
                if (!l->node_a) continue;
                set(l->node_a, b[kDWQB_S_Omega_A]);
            }
        } else if (l->node_a) {
            set(l->node_a, b[kDWQB_S_Omega_A]);
        } else {
            set(l->node_e, b[kDWQB_S_Omega_E]);
        }
        break;
    }

    // 3. and 4. Passes until none marks an item done.
    int done = 0;
    for (bool progress = true; progress;) {
        progress = false;
        for (int i = 0; i < count; ++i) {
            DWQB_Shear_Item& it = items[i];
            DWQB_Line*       l = it.line;
            double*          b = block(it);
            if ((it.flags & kItem_Done) || !b || !Has_Nodes(l)) continue;
            const bool a_set = is_set(l->node_a), e_set = is_set(l->node_e);
            double     shift;
            if (!(it.flags & kDWQB_Item_Cell_Cut)) {
                if (a_set && !e_set) {
                    shift = l->node_a->omega - b[kDWQB_S_Omega_A];
                    b[kDWQB_S_Omega_A] += shift;
                    b[kDWQB_S_Omega_E] += shift;
                    set(l->node_e, b[kDWQB_S_Omega_E]);
                } else if (e_set && !a_set) {
                    shift = l->node_e->omega - b[kDWQB_S_Omega_E];
                    b[kDWQB_S_Omega_A] += shift;
                    b[kDWQB_S_Omega_E] += shift;
                    set(l->node_a, b[kDWQB_S_Omega_A]);
                } else {
                    continue;
                }
            } else if (!(it.flags & kDWQB_Item_E_To_A)) {
                if (!e_set) continue;
                shift = l->node_e->omega - b[kDWQB_S_Omega_E];
                b[kDWQB_S_Omega_A] += shift;
                b[kDWQB_S_Omega_E] += shift;
            } else {
                if (!a_set) continue;
                shift = l->node_a->omega - b[kDWQB_S_Omega_A];
                b[kDWQB_S_Omega_A] += shift;
                b[kDWQB_S_Omega_E] += shift;
            }
            it.flags |= kItem_Done;
            ++done;
            progress = true;
        }
    }
    if (done != count)
        DWQB_Message("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", done, count);
}
