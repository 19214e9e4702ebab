#include "thinwall/section_store.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/alloc.h"
#include "base/numeric.h"
#include "thinwall/analysis_status.h"
#include "thinwall/plastic_axes.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/run_state.h"
#include "thinwall/section_data.h"
#include "thinwall/section_link.h"
#include "thinwall/section_values.h"
#include "thinwall/segment_sums.h"
#include "thinwall/shear_centre.h"
#include "thinwall/thin_walled_model.h"

namespace {

DWQB_Section_Data g_data;

int Sign(int x) {
    return x < 0 ? -1 : (x > 0 ? 1 : 0);
}

// Flag 0x2: the preset basic values, and the second moments rebuilt from the
// principal ones: I_y = I_eta c^2 + I_zeta s^2, I_z = I_eta s^2 + I_zeta c^2,
// I_yz = c s (I_zeta - I_eta); about the origin I_y0 = I_y + z_S (A z_S) and so on.
void Apply_Basic_Preset(DWQB_Section_Values* w, const DWQB_Presets& p) {
    double* V = w->v;
    V[kDWQB_SV_A] = p.area;
    V[kDWQB_SV_Y_C] = p.y_s;
    V[kDWQB_SV_Z_C] = p.z_s;
    V[kDWQB_SV_S_Y] = p.area * p.y_s;
    V[kDWQB_SV_S_Z] = p.area * p.z_s;
    V[kDWQB_SV_Alpha] = p.alpha;
    V[kDWQB_SV_I_Eta] = p.i_eta;
    V[kDWQB_SV_I_Zeta] = p.i_zeta;
    V[kDWQB_SV_W_Eta + 1] = p.w[0]; // I_eta / zeta_max
    V[kDWQB_SV_W_Eta] = p.w[1];
    V[kDWQB_SV_W_Zeta + 1] = p.w[2];
    V[kDWQB_SV_W_Zeta] = p.w[3];
    if (Reals_Within(p.y_s, 0.0, 0.0) && Reals_Within(p.alpha, 0.0, 0.0) &&
        Reals_Within(p.z_s, 0.0, 0.0)) {
        V[kDWQB_SV_I_Y] = V[kDWQB_SV_I_Y0] = p.i_eta;
        V[kDWQB_SV_I_Z] = V[kDWQB_SV_I_Z0] = p.i_zeta;
        V[kDWQB_SV_I_YZ] = V[kDWQB_SV_I_YZ0] = 0.0;
        return;
    }
    const double c = std::cos(p.alpha), s = std::sin(p.alpha);
    V[kDWQB_SV_I_Y] = p.i_eta * c * c + p.i_zeta * s * s;
    V[kDWQB_SV_I_Z] = p.i_eta * s * s + p.i_zeta * c * c;
    V[kDWQB_SV_I_YZ] = c * s * (p.i_zeta - p.i_eta);
    V[kDWQB_SV_I_Y0] = V[kDWQB_SV_I_Y] + p.z_s * (p.area * p.z_s);
    V[kDWQB_SV_I_Z0] = V[kDWQB_SV_I_Z] + p.y_s * (p.area * p.y_s);
    V[kDWQB_SV_I_YZ0] = V[kDWQB_SV_I_YZ] + p.z_s * (p.area * p.y_s);
}

int Fail(int status) {
    std::memset(DWQB_Section().values, 0, sizeof(double) * kDWQB_N_Values);
    return status;
}

} // namespace

int DWQB_Copy_To_Section() {
    Computing_Section* cs = DWQB_Section().record;
    DWQB_Model*        m = DWQB_Get_Model();
    cs->n_lines = 0;
    cs->n_nodes = 0;
    int i = 0;
    for (DWQB_Node* n = m->first_node; n; n = n->next, ++i) {
        n->scratch = i;
        if (i >= kComputing_Section_Max_Nodes) return 1;
        cs->node[i].number = n->number;
        cs->node[i].y = static_cast<float>(n->y);
        cs->node[i].z = static_cast<float>(n->z);
        cs->n_nodes = i + 1;
    }
    int k = 0;
    for (DWQB_Line* l = m->first_line; l; l = l->next, ++k) {
        if (k >= kComputing_Section_Max_Lines) return 1;
        cs->line[k].number = l->number;
        cs->line[k].node_a = l->node_a ? l->node_a->scratch : -1;
        cs->line[k].node_e = l->node_e ? l->node_e->scratch : -1;
        cs->line[k].t = static_cast<float>(l->t_mean);
        cs->n_lines = k + 1;
    }
    return 0;
}

const DWQB_Section_Data* DWQB_Last_Section_Data() {
    return &g_data;
}

int DWQB_Store_Section_Values() {
    const DWQB_Run_State* run = DWQB_Run();
    const DWQB_Presets&   p = run->preset;
    const int             flags = run->flags;
    Computing_Section*    cs = DWQB_Section().record;
    double*               v = DWQB_Section().values;

    // 1. Tables; 2. and 3. the working copy of the base values with the presets.
    DWQB_Copy_To_Section();
    cs->cell_count = 0;
    const DWQB_Section_Values* base = DWQB_Base_Values();
    if (!base) return Fail(kDWQB_Status_No_Result);
    DWQB_Section_Values* w = DWQB_Stored_Base_Values();
    *w = *base;
    if (flags & kDWQB_Flag_Basic_Preset) Apply_Basic_Preset(w, p);

    // 4. and 5. The section data record.
    std::memset(&g_data, 0, sizeof g_data);
    const DWQB_Result_Record* root = DWQB_Result_Root();
    const DWQB_Shear_Centre*  sc = DWQB_Shear_Centre_Record();
    if (!root || !sc) return Fail(kDWQB_Status_No_Result);
    if (!DWQB_Fill_Section_Data(&g_data, root, w, sc)) return Fail(kDWQB_Status_No_Result);
    double* d = g_data.v;

    // 6. to 8. Presets of I_T, I_omega and the shear centre with its companions.
    if ((flags & kDWQB_Flag_IT_Preset) && p.i_t > 0.0) d[kDWQB_SD_I_T] = p.i_t;
    if ((flags & kDWQB_Flag_Iw_Preset) && p.i_omega > 0.0) {
        d[kDWQB_SD_I_Omega] = p.i_omega;
        // I_omega,S = I_omega + (y_M - y_S) int z' w_S dA + (z_S - z_M) int y' w_S dA
        const double i_ws = p.i_omega +
                            (d[kDWQB_SD_Y_M] - d[kDWQB_SD_Y_S]) * d[kDWQB_SD_Companion_1] +
                            (d[kDWQB_SD_Z_S] - d[kDWQB_SD_Z_M]) * d[kDWQB_SD_Companion_2];
        d[kDWQB_SD_I_Omega_S] = std::fmax(p.i_omega, i_ws);
    }
    if (flags & kDWQB_Flag_Shear_Preset) {
        d[kDWQB_SD_I_Omega_S] = p.i_omega_s;
        d[kDWQB_SD_Y_M] = p.y_m;
        d[kDWQB_SD_Z_M] = p.z_m;
        d[kDWQB_SD_Companion_3] = p.r_omega;
        d[kDWQB_SD_Companion_1] = p.z_omega;
        d[kDWQB_SD_Companion_2] = p.y_omega;
    }

    // 9. The values block.
    const double* V = w->v;
    cs->cell_count = g_data.n_cells;
    v[kDWQB_V_A] = d[kDWQB_SD_A];
    v[kDWQB_V_Y_S] = d[kDWQB_SD_Y_S];
    v[kDWQB_V_Z_S] = d[kDWQB_SD_Z_S];
    v[kDWQB_V_S_Y] = V[kDWQB_SV_S_Y];
    v[kDWQB_V_S_Z] = V[kDWQB_SV_S_Z];
    v[kDWQB_V_I_Y0] = d[kDWQB_SD_I_Y0];
    v[kDWQB_V_I_Z0] = d[kDWQB_SD_I_Z0];
    v[kDWQB_V_I_YZ0] = d[kDWQB_SD_I_YZ0];
    v[kDWQB_V_I_T] = d[kDWQB_SD_I_T];
    v[kDWQB_V_I_Y] = d[kDWQB_SD_I_Y];
    v[kDWQB_V_I_Z] = d[kDWQB_SD_I_Z];
    v[kDWQB_V_I_YZ] = d[kDWQB_SD_I_YZ];
    v[kDWQB_V_I_P] = d[kDWQB_SD_I_Eta] + d[kDWQB_SD_I_Zeta];
    v[kDWQB_V_Alpha] = d[kDWQB_SD_Alpha];
    v[kDWQB_V_I_Eta] = d[kDWQB_SD_I_Eta];
    v[kDWQB_V_I_Zeta] = d[kDWQB_SD_I_Zeta];
    v[kDWQB_V_W_Eta_Pos] = V[kDWQB_SV_W_Eta + 1];
    v[kDWQB_V_W_Eta_Neg] = V[kDWQB_SV_W_Eta];
    v[kDWQB_V_W_Zeta_Pos] = V[kDWQB_SV_W_Zeta + 1];
    v[kDWQB_V_W_Zeta_Neg] = V[kDWQB_SV_W_Zeta];
    v[kDWQB_V_Rho_Eta] = V[kDWQB_SV_Rho_Eta];
    v[kDWQB_V_Rho_Zeta] = V[kDWQB_SV_Rho_Zeta];
    v[kDWQB_V_Y_M] = d[kDWQB_SD_Y_M];
    v[kDWQB_V_Z_M] = d[kDWQB_SD_Z_M];
    const double A = d[kDWQB_SD_A];
    v[kDWQB_V_I_P_Per_A] = std::fabs(A) > 0.001 ? v[kDWQB_V_I_P] / A : 0.0;
    v[kDWQB_V_R_Omega] = d[kDWQB_SD_Companion_3];
    v[kDWQB_V_Z_Omega] = d[kDWQB_SD_Companion_1];
    v[kDWQB_V_Y_Omega] = d[kDWQB_SD_Companion_2];
    v[kDWQB_V_I_Omega_S] = d[kDWQB_SD_I_Omega_S];
    v[kDWQB_V_I_Omega] = d[kDWQB_SD_I_Omega];
    v[kDWQB_V_K_Y] = d[kDWQB_SD_K_Y];
    v[kDWQB_V_K_Z] = d[kDWQB_SD_K_Z];
    v[kDWQB_V_Omega_Min] = d[kDWQB_SD_Omega_1];
    v[kDWQB_V_Omega_Max] = d[kDWQB_SD_Omega_2];
    v[kDWQB_V_Y_Min] = d[kDWQB_SD_Y_Min];
    v[kDWQB_V_Y_Max] = d[kDWQB_SD_Y_Max];
    v[kDWQB_V_Z_Min] = d[kDWQB_SD_Z_Min];
    v[kDWQB_V_Z_Max] = d[kDWQB_SD_Z_Max];
    v[kDWQB_V_T_Max] = d[kDWQB_SD_T_Max];

    // 10. Station extremes: torsional stresses, unit shear stresses, unit shear flows.
    double lo[5] = {0, 0, 0, 0, 0}, hi[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Value_Extremes(2, 11, lo, 0.0, hi, 1);
    v[kDWQB_V_Torsion_Min] = lo[2];
    v[kDWQB_V_Torsion_Max] = hi[2];
    v[kDWQB_V_Stress_Min] = -std::fmax(hi[0], hi[1]);
    v[kDWQB_V_Stress_Max] = -std::fmin(lo[0], lo[1]);
    for (int k = 0; k < 5; ++k) lo[k] = hi[k] = 0.0;
    DWQB_Line_Value_Extremes(2, 11, lo, 0.0, hi, 0);
    v[kDWQB_V_Flow_Min] = -std::fmax(hi[0], hi[1]);
    v[kDWQB_V_Flow_Max] = -std::fmin(lo[0], lo[1]);

    // 11. Plastic axes and moduli over the outlines; 12. preset moduli come back.
    const int axes = DWQB_Calc_Outline_Plastic_Axes(v[kDWQB_V_Y_S], v[kDWQB_V_Z_S]);
    if (axes == kDWQB_Axes_No_Memory) return Fail(kDWQB_Status_No_Memory);
    if (axes != kDWQB_Axes_Done) return Fail(kDWQB_Status_No_Area);
    if ((flags & kDWQB_Flag_Wpl_Preset) && !Reals_Within(p.w_pl_y, 0.0, 0.0) &&
        !Reals_Within(p.w_pl_z, 0.0, 0.0)) {
        v[kDWQB_V_W_Pl_Y] = p.w_pl_y;
        v[kDWQB_V_W_Pl_Z] = p.w_pl_z;
    }
    return 0;
}

int DWQB_Reset_Section() {
    DWQB_Reset_Model();
    Computing_Section* cs = DWQB_Section().record;
    std::memset(cs->name, 0, sizeof cs->name);
    cs->name[0] = ' ';
    std::memset(cs->values, 0, sizeof cs->values);
    cs->kind = -1;
    cs->selector_1 = cs->selector_2 = -1;
    cs->flags = 0;
    cs->n_lines = cs->n_nodes = 0;
    cs->cell_count = 0;
    return 0;
}

int Compare_Section_Key(const Section_Cache_Key* a, const Section_Cache_Key* b) {
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    // The fixed part was zeroed whole before it was filled: its padding compares too.
    const int fixed = std::memcmp(&a->fixed, &b->fixed, sizeof a->fixed);
    if (fixed != 0) return Sign(fixed);
    const int n = a->fixed.blob_length;
    if (n <= 0) return 0;
    if (a->blob && b->blob) return Sign(std::memcmp(a->blob, b->blob, static_cast<size_t>(n)));
    if (a->blob) return 1;
    return b->blob ? -1 : 0;
}

int Copy_Section_Key(Section_Cache_Key* cache, const Section_Cache_Key* key) {
    if (!cache || !key) return 0;
    std::memcpy(static_cast<void*>(&cache->fixed), &key->fixed, sizeof cache->fixed);
    const int n = cache->fixed.blob_length;
    if (n <= 0) return 1;
    if (cache->blob_capacity < n || !cache->blob) {
        void* grown = MEM_REALLOC(cache->blob, static_cast<size_t>(n));
        if (!grown) {
            cache->fixed.blob_length = 0;
            return 0;
        }
        cache->blob = static_cast<char*>(grown);
        cache->blob_capacity = n;
    }
    if (key->blob)
        std::memcpy(cache->blob, key->blob, static_cast<size_t>(n));
    else
        std::memset(cache->blob, 0, static_cast<size_t>(n));
    return 1;
}

void Free_Section_Key_Blob(Section_Cache_Key* key) {
    if (!key || !key->blob) return;
    MEM_FREE(key->blob);
    key->blob = nullptr;
    key->blob_capacity = 0;
}
