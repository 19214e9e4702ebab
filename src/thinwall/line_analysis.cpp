#include "thinwall/line_analysis.h"

#include <cmath>
#include <initializer_list>
#include <new>
#include <vector>

#include "base/numeric.h"
#include "thinwall/analysis_status.h"
#include "thinwall/basic_values.h"
#include "thinwall/cell_systems.h"
#include "thinwall/closed_cells.h"
#include "thinwall/plastic_axes.h"
#include "thinwall/run_state.h"
#include "thinwall/section_link.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/warping_values.h"

namespace {

constexpr int kStations = 11;

// The cell matrix buffer: n x n reals and four vectors of n, grown, never shrunk.
std::vector<double> g_matrix;

bool Grow_Matrix(int n, int vectors) {
    const size_t reals = static_cast<size_t>(n + vectors) * static_cast<size_t>(n);
    if (g_matrix.size() >= reals) return true;
    if (!DWQB_Buffer_Allowed(reals * sizeof(double))) return false;
    try {
        g_matrix.resize(reals);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool Has_Nodes(const DWQB_Line* l) {
    return l->node_a && l->node_e;
}

// 1. Every node reached from the first one through lines.
bool Connected(DWQB_Model* m) {
    for (DWQB_Node* n = m->first_node; n; n = n->next) n->scratch = 0;
    for (DWQB_Line* l = m->first_line; l; l = l->next) l->mark = 0;
    if (!m->first_node) return true;
    m->first_node->scratch = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (DWQB_Node* n = m->first_node; n; n = n->next) {
            if (n->scratch != 1) continue;
            for (DWQB_Line* l = m->first_line; l; l = l->next) {
                if (l->mark || !Has_Nodes(l)) continue;
                if (l->node_a == n && l->node_e->scratch == 0) {
                    l->node_e->scratch = 1;
                    l->mark = 1;
                } else if (l->node_e == n && l->node_a->scratch == 0) {
                    l->node_a->scratch = 1;
                    ++l->mark;
                }
            }
            n->scratch = 2;
            changed = true;
        }
    }
    for (DWQB_Node* n = m->first_node; n; n = n->next)
        if (n->scratch == 0) return false;
    return true;
}

// The first line not yet walked at the node, from the named line on (then from
// the list's start); none when every line there is walked.
DWQB_Line* First_Unwalked(DWQB_Model* m, DWQB_Line* from, const DWQB_Node* node) {
    for (int pass = 0; pass < 2; ++pass) {
        for (DWQB_Line* l = pass == 0 && from ? from : m->first_line; l; l = l->next) {
            if (l->mark == 0 && Has_Nodes(l) && (l->node_a == node || l->node_e == node)) return l;
            if (pass == 1 && l == from) break;
        }
    }
    return nullptr;
}

// Open-section integration along the branches: each line is walked from a free
// end (or from a node where a cell is cut) with the start node's accumulated
// values; f(line, from_a, start, values at x_k) fills the k/10 values of the
// walk and returns the value at the far node.
template <class F> void Walk_Branches(DWQB_Model* m, int n_acc, int first_acc, F&& f) {
    for (DWQB_Node* n = m->first_node; n; n = n->next) {
        n->scratch = n->line_count;
        for (int k = 0; k < n_acc; ++k) n->work[first_acc + k] = 0.0;
    }
    int n_lines = 0;
    for (DWQB_Line* l = m->first_line; l; l = l->next, ++n_lines) l->mark = 0;
    DWQB_Reset_Remaining_Links();
    int links = 0;
    for (int i = 0; i < DWQB_Cell_Table_Count(); ++i)
        links += static_cast<int>(DWQB_Cell_Table_Entry(i)->links.size());

    // Every turn walks a line or uses up a link, so the loop is bounded.
    for (int turn = 0; turn <= 2 * (n_lines + links) + 2; ++turn) {
        DWQB_Line* cut = nullptr;
        DWQB_Node* p = DWQB_Next_Chain_Start(&cut);
        if (!p) break;
        DWQB_Line* l = First_Unwalked(m, cut, p);
        if (!l) {
            if (p->scratch == 1) p->scratch = 0; // counted a line that is not there
            continue;
        }
        const bool from_a = l->node_a == p && l->node_e != p;
        l->mark = from_a ? 1 : -1;
        DWQB_Node* q = from_a ? l->node_e : l->node_a;
        double     start[2] = {0.0, 0.0};
        if (p->scratch == 1)
            for (int k = 0; k < n_acc; ++k) start[k] = p->work[first_acc + k];
        double end[2] = {0.0, 0.0};
        f(l, from_a, start, end);
        --p->scratch;
        --q->scratch;
        for (int k = 0; k < n_acc; ++k) q->work[first_acc + k] += end[k];
    }
}

// Stores the values of a walk from A to E: a walk from E is reversed and negated.
void Store_Walk(double out[kStations], const double walk[kStations], bool from_a) {
    for (int k = 0; k < kStations; ++k) out[k] = from_a ? walk[k] : -walk[kStations - 1 - k];
}

// int along a line of the station values times o L / t_m of every line of cell i.
template <class F> double Cell_Sum(int i, F&& f) {
    double sum = 0.0;
    int    o = 0;
    DWQB_Set_Cell_Cursor(DWQB_Cell_List(i), -1);
    while (DWQB_Line* l = DWQB_Next_Cell_Line(&o)) sum += f(l, o);
    return sum;
}

// The cell flexibilities M_ii = sum L/t and M_ij = sum o L/t over shared lines.
void Cell_Flexibilities(double* M, int n) {
    for (int i = 0; i < n; ++i) {
        M[i * n + i] = Cell_Sum(i, [](const DWQB_Line* l, int) { return l->length / l->t_mean; });
        for (int j = i + 1; j < n; ++j) {
            double sum = 0.0;
            int    o = 0;
            DWQB_Set_Cell_Cursor(DWQB_Cell_List(i), j);
            while (DWQB_Line* l = DWQB_Next_Cell_Line(&o)) sum += o * l->length / l->t_mean;
            M[i * n + j] = M[j * n + i] = sum;
        }
    }
}

// The cell matrix of n cells with its flexibilities, room for the given
// vectors after it; null when memory runs out (the cells released, the
// model's status no memory).
double* Open_Cell_Matrix(DWQB_Model* m, int n, int vectors) {
    if (!Grow_Matrix(n, vectors)) {
        DWQB_Release_Cells();
        m->status = kDWQB_Status_No_Memory;
        return nullptr;
    }
    double* M = g_matrix.data();
    Cell_Flexibilities(M, n);
    return M;
}

// Subtracts o x_i from the station values of every line of cell i.
void Subtract_Cell_Flow(int i, double x, double (DWQB_Line::*array)[kStations]) {
    int o = 0;
    DWQB_Set_Cell_Cursor(DWQB_Cell_List(i), -1);
    while (DWQB_Line* l = DWQB_Next_Cell_Line(&o))
        for (int k = 0; k < kStations; ++k) (l->*array)[k] -= o * x;
}

} // namespace

double DWQB_Station_Simpson(const double f[11]) {
    return 0.13333333333333333 * ((f[1] + f[3] + f[5] + f[7] + f[9]) +
                                  (f[2] + f[4] + f[6] + f[8]) / 2.0 + (f[0] + f[10]) / 4.0);
}

int DWQB_Line_Analysis() {
    DWQB_Model*     m = DWQB_Get_Model();
    DWQB_Run_State* run = DWQB_Run();
    double*         v = DWQB_Section().values;

    // 1. Connectivity.
    if (!Connected(m)) {
        m->status = kDWQB_Status_Not_Connected;
        return kDWQB_Status_Not_Connected;
    }

    // 2. Cells.
    DWQB_Find_Cells();
    if (*DWQB_Section().cell_count == -2) {
        m->status = kDWQB_Status_No_Memory;
        return kDWQB_Status_No_Memory;
    }
    const int n = DWQB_Cell_Count();

    // 3. Area, centroid, extents and the largest thickness.
    double A = 0.0, sy = 0.0, sz = 0.0, t_max = 0.0;
    double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
    bool   first = true;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        const DWQB_Node *a = l->node_a, *e = l->node_e;
        const double     dy = e->y - a->y, dz = e->z - a->z;
        l->length = std::sqrt(dy * dy + dz * dz);
        l->area = l->t_mean * l->length;
        A += l->area;
        sy += l->area * (a->y + e->y) / 2.0;
        sz += l->area * (a->z + e->z) / 2.0;
        t_max = std::fmax(t_max, l->t_mean);
        const double h = l->t_mean / 2.0;
        const double oy = l->length > 0.0 ? std::fabs(dz * h / l->length) : std::fabs(h);
        const double oz = l->length > 0.0 ? std::fabs(dy * h / l->length) : std::fabs(h);
        if (first) {
            y_min = y_max = a->y;
            z_min = z_max = a->z;
            first = false;
        }
        y_min = std::fmin(y_min, std::fmin(a->y, e->y) - oy);
        y_max = std::fmax(y_max, std::fmax(a->y, e->y) + oy);
        z_min = std::fmin(z_min, std::fmin(a->z, e->z) - oz);
        z_max = std::fmax(z_max, std::fmax(a->z, e->z) + oz);
    }
    double ys = Reals_Within(A, 0.0, 0.0) ? 0.0 : sy / A;
    double zs = Reals_Within(A, 0.0, 0.0) ? 0.0 : sz / A;
    if (std::fabs(ys) < 1e-10) ys = 0.0;
    if (std::fabs(zs) < 1e-10) zs = 0.0;

    // 4. The run keeps them; the section takes them unless they are preset.
    run->area = A;
    run->y_s = ys;
    run->z_s = zs;
    if (!(run->flags & kDWQB_Flag_Basic_Preset)) {
        v[kDWQB_V_A] = A;
        v[kDWQB_V_Y_S] = ys;
        v[kDWQB_V_Z_S] = zs;
        v[kDWQB_V_S_Y] = A * ys;
        v[kDWQB_V_S_Z] = A * zs;
    } else {
        v[kDWQB_V_S_Y] = v[kDWQB_V_Y_S] * v[kDWQB_V_A];
        v[kDWQB_V_S_Z] = v[kDWQB_V_A] * v[kDWQB_V_Z_S];
    }
    v[kDWQB_V_Y_Min] = y_min;
    v[kDWQB_V_Y_Max] = y_max;
    v[kDWQB_V_Z_Min] = z_min;
    v[kDWQB_V_Z_Max] = z_max;
    v[kDWQB_V_T_Max] = t_max;

    // 5. Second moments, principal values and elastic moduli.
    DWQB_Calc_Basic_Values();

    // 6. First moments along the branches: S1 = int z' dA, S2 = int y' dA from
    // the free end, S(x) = S_start + a x (c0 + x dc / 2).
    for (DWQB_Node* nd = m->first_node; nd; nd = nd->next) {
        nd->work[0] = nd->y - ys;
        nd->work[1] = nd->z - zs;
    }
    Walk_Branches(m, 2, 2, [](DWQB_Line* l, bool from_a, const double start[2], double end[2]) {
        const DWQB_Node* p = from_a ? l->node_a : l->node_e;
        const DWQB_Node* q = from_a ? l->node_e : l->node_a;
        double           s1[kStations], s2[kStations];
        for (int k = 0; k < kStations; ++k) {
            const double x = k / 10.0;
            s1[k] = start[0] + l->area * x * (p->work[1] + x * (q->work[1] - p->work[1]) / 2.0);
            s2[k] = start[1] + l->area * x * (p->work[0] + x * (q->work[0] - p->work[0]) / 2.0);
        }
        Store_Walk(l->s1, s1, from_a);
        Store_Walk(l->s2, s2, from_a);
        end[0] = s1[kStations - 1];
        end[1] = s2[kStations - 1];
    });

    // 7. Unit shear flows: q_z = D (I_z S1 - I_yz S2), q_y = D (I_y S2 - I_yz S1).
    double iy = run->line_i_y, iz = run->line_i_z, iyz = run->line_i_yz, D = 0.0;
    DWQB_Principal_Values(&iy, &iz, &iyz, &D);
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        for (int k = 0; k < kStations; ++k) {
            l->qz[k] = D * (iz * l->s1[k] - iyz * l->s2[k]);
            l->qy[k] = D * (iy * l->s2[k] - iyz * l->s1[k]);
        }
    }

    // 8. Open part of the torsion constant: sum t^3 L / 3.
    double it = 0.0;
    for (DWQB_Line* l = m->first_line; l; l = l->next)
        if (Has_Nodes(l)) it += l->t_mean * l->t_mean * l->t_mean * l->length / 3.0;

    // 9. Cells: M X = (R1, R2, R3) with R1 = sum o (L/t) Simp(q_z), R2 likewise
    // with q_y and R3 = sum o (y_A z_E - y_E z_A), twice the enclosed area (Bredt).
    if (n > 0) {
        double* M = Open_Cell_Matrix(m, n, 4);
        if (!M) return kDWQB_Status_No_Memory;
        double *r1 = M + n * n, *r2 = r1 + n, *r3 = r2 + n, *r3_copy = r3 + n;
        for (int i = 0; i < n; ++i) {
            r1[i] = Cell_Sum(i, [](const DWQB_Line* l, int o) {
                return o * l->length / l->t_mean * DWQB_Station_Simpson(l->qz);
            });
            r2[i] = Cell_Sum(i, [](const DWQB_Line* l, int o) {
                return o * l->length / l->t_mean * DWQB_Station_Simpson(l->qy);
            });
            r3[i] = Cell_Sum(i, [](const DWQB_Line* l, int o) {
                return o * (l->node_a->y * l->node_e->z - l->node_e->y * l->node_a->z);
            });
            r3_copy[i] = r3[i];
        }
        DWQB_Solve_Linear(M, r1, r2, r3, n, 3);
        for (int i = 0; i < n; ++i) {
            DWQB_Set_Cell_Flow(i, r3[i]);
            Subtract_Cell_Flow(i, r1[i], &DWQB_Line::qz);
            Subtract_Cell_Flow(i, r2[i], &DWQB_Line::qy);
            it += r3_copy[i] * r3[i];
        }
    }

    // 10. I_T unless preset.
    if (!((run->flags & kDWQB_Flag_IT_Preset) && run->preset.i_t > 0.0)) v[kDWQB_V_I_T] = it;

    // 11. Shear deformation factors k = A sum (L / (30 t)) (f0^2 + f10^2 + 2 even + 4 odd).
    if (!Reals_Within(A, 0.0, 0.0)) {
        double ky = 0.0, kz = 0.0;
        for (DWQB_Line* l = m->first_line; l; l = l->next) {
            if (!Has_Nodes(l)) continue;
            double q2y[kStations], q2z[kStations];
            for (int k = 0; k < kStations; ++k) {
                q2y[k] = l->qy[k] * l->qy[k];
                q2z[k] = l->qz[k] * l->qz[k];
            }
            ky += l->length / l->t_mean * DWQB_Station_Simpson(q2y);
            kz += l->length / l->t_mean * DWQB_Station_Simpson(q2z);
        }
        v[kDWQB_V_K_Y] = A * ky;
        v[kDWQB_V_K_Z] = A * kz;
    }

    // 12. Extreme unit shear flows and stresses, each range holding 0.
    double f_min = 0.0, f_max = 0.0, s_min = 0.0, s_max = 0.0;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        const double t = l->t_mean > 0.0 ? l->t_mean : 1.0;
        for (int k = 0; k < kStations; ++k) {
            for (double q : {l->qz[k], l->qy[k]}) {
                f_min = std::fmin(f_min, q);
                f_max = std::fmax(f_max, q);
                s_min = std::fmin(s_min, q / t);
                s_max = std::fmax(s_max, q / t);
            }
        }
    }
    v[kDWQB_V_Flow_Min] = f_min;
    v[kDWQB_V_Flow_Max] = f_max;
    v[kDWQB_V_Stress_Min] = s_min;
    v[kDWQB_V_Stress_Max] = s_max;

    // 13. Shear centre from the moments of the unit flows about the centroid,
    // the lever c = (A - S) x (E - A): y_M = y_S - sum c Simp(q_z), z_M = z_S + sum c Simp(q_y).
    double mz = 0.0, my = 0.0;
    for (DWQB_Line* l = m->first_line; l; l = l->next) {
        if (!Has_Nodes(l)) continue;
        const DWQB_Node *a = l->node_a, *e = l->node_e;
        const double     c = (zs - a->z) * (e->y - a->y) - (ys - a->y) * (e->z - a->z);
        mz += c * DWQB_Station_Simpson(l->qz);
        my += c * DWQB_Station_Simpson(l->qy);
    }
    double ym = ys - mz, zm = zs + my;
    if (std::fabs(ym) < 1e-10) ym = 0.0;
    if (std::fabs(zm) < 1e-10) zm = 0.0;
    v[kDWQB_V_Y_M] = ym;
    v[kDWQB_V_Z_M] = zm;

    // 14. Warping ordinates and constants.
    DWQB_Calc_Warping_Values();

    // 15. Sectorial first moments: Sw(x) = Sw_start + a x (w0 + x (w1 - w0) / 2).
    Walk_Branches(m, 1, 4, [](DWQB_Line* l, bool from_a, const double start[2], double end[2]) {
        const double w0 = from_a ? l->omega_a : l->omega_e, w1 = from_a ? l->omega_e : l->omega_a;
        double       sw[kStations];
        for (int k = 0; k < kStations; ++k) {
            const double x = k / 10.0;
            sw[k] = start[0] + l->area * x * (w0 + x * (w1 - w0) / 2.0);
        }
        Store_Walk(l->sw, sw, from_a);
        end[0] = sw[kStations - 1];
    });

    // 16. Unit warping shear flows q_w = Sw / I_omega.
    const double inv_w = Reals_Within(run->omega_ref, 0.0, 0.0) ? 0.0 : 1.0 / run->omega_ref;
    for (DWQB_Line* l = m->first_line; l; l = l->next)
        for (int k = 0; k < kStations; ++k) l->qw[k] = l->sw[k] * inv_w;

    // 17. Warping cells: M X = R with R = sum o (L/t) Simp(q_w).
    if (n > 0) {
        double* M = Open_Cell_Matrix(m, n, 1);
        if (!M) return kDWQB_Status_No_Memory;
        double* r = M + n * n;
        for (int i = 0; i < n; ++i)
            r[i] = Cell_Sum(i, [](const DWQB_Line* l, int o) {
                return o * l->length / l->t_mean * DWQB_Station_Simpson(l->qw);
            });
        DWQB_Solve_Warping_System(M, r, n);
        for (int i = 0; i < n; ++i) Subtract_Cell_Flow(i, r[i], &DWQB_Line::qw);
    }

    // 18. The cell lists go back; the section keeps its cell count.
    DWQB_Release_Cells();

    // 19. Plastic axes unless both moduli are preset.
    const DWQB_Presets& p = run->preset;
    if (!((run->flags & kDWQB_Flag_Wpl_Preset) && !Reals_Within(p.w_pl_y, 0.0, 0.0) &&
          !Reals_Within(p.w_pl_z, 0.0, 0.0))) {
        if (DWQB_Calc_Plastic_Axes(A, ys, zs) != kDWQB_Axes_Done) {
            m->status = kDWQB_Status_No_Area;
            return kDWQB_Status_No_Area;
        }
    }
    return 0;
}
