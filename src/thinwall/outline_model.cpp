#include "thinwall/outline_model.h"

#include <cmath>
#include <cstring>

#include "material/steel_grades.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/section_update.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_values.h"
#include "thinwall/shear_centre.h"
#include "thinwall/thin_walled_model.h"
#include "thinwall/tree_walk.h"

namespace {

constexpr int kLaw_Type_Two_Sided = 2;
// S235 of the Eurocode grade table: 235 up to 40, 215 above.
constexpr int      kS235 = 0x10005;
constexpr double   kInverse_Gamma = 0.9090909090909091; // 1 / 1.1
constexpr double   kDefault_Limit_Strain = 150.0;
constexpr double   kDefault_Slope = 0.006666666666666667; // f_d / 150 per mm/m
constexpr unsigned kEdge_Taken = kDWQB_Edge_Set;

struct Default_Law_State {
    bool       made = false;
    Law_Params params{};
};
Default_Law_State g_default;

// A node at (y, z) cm, added to the section; none when it cannot be had.
Querschnittsknoten* Add_Node(DWQB_Model_Context* c, double y, double z) {
    Querschnittsknoten* n = New_Querschnittsknoten(++c->node_id, 0.01 * y, 0.01 * z);
    if (!n) return nullptr;
    if (!Querschnitt_Add_Node(c->section, n)) {
        Free_Querschnittsknoten(n);
        return nullptr;
    }
    return n;
}

// A straight edge between two nodes, added to the section and the group.
bool Add_Edge(DWQB_Model_Context* c, Querschnittsknoten* a, Querschnittsknoten* b) {
    Querschnittskante* e = New_Querschnittskante(++c->edge_id, a, b, 0.0);
    if (!e) return false;
    if (!Querschnitt_Add_Edge(c->section, e)) {
        Free_Querschnittskante(e);
        return false;
    }
    return Querschnittsgruppe_Add_Edge(c->group, e) != 0;
}

// The polygon of the line's valid outline edges in place order, every edge
// followed by 2 x steps chords (one for a straight edge).
void Add_Polygon(DWQB_Model_Context* c, const DWQB_Line* line) {
    c->first = c->last = nullptr;
    for (const DWQB_Outline_Edge& edge : line->edge) {
        if (!(edge.flags & kEdge_Taken) || (edge.flags & kDWQB_Edge_Invalid)) continue;
        const int m = edge.steps * 2 > 1 ? edge.steps * 2 : 1;
        double    py, pz;
        DWQB_Line_Point(-1.0, &edge, &py, &pz);
        if (!c->first) {
            Querschnittsknoten* n = Add_Node(c, py, pz);
            if (!n) continue;
            c->first = c->last = n;
        }
        for (int j = 1; j <= m && c->last; ++j) {
            double qy, qz;
            DWQB_Line_Point(j == m ? 1.0 : -1.0 + 2.0 * j / m, &edge, &qy, &qz);
            Querschnittsknoten* n = Add_Node(c, qy, qz);
            if (!n) break;
            if (!Add_Edge(c, c->last, n)) break;
            c->last = n;
        }
    }
}

// Least-squares fit f = c + a y + b z of the unit warping omega_M about the
// shear centre over the line's outline, and its sums into the context.
Group_Strain_Field Fit_Warping(DWQB_Model_Context* c, const DWQB_Result_Record* r) {
    const double* g = r->integrals.v;
    const double  A = g[kDWQB_I_1], Sy = g[kDWQB_I_1 + 1], Sz = g[kDWQB_I_1 + 2];
    const double  Syy = g[kDWQB_I_1 + 3], Syz = g[kDWQB_I_1 + 4], Szz = g[kDWQB_I_1 + 5];
    const double  Al = g[kDWQB_I_Line_1], ty = g[kDWQB_I_Line_Y], tz = g[kDWQB_I_Line_Z];
    const double  tyy = g[kDWQB_I_Line_YY], tyz = g[kDWQB_I_Line_YZ], tzz = g[kDWQB_I_Line_ZZ];
    const double  w = g[kDWQB_I_Omega], wy = g[kDWQB_I_Omega + 1], wz = g[kDWQB_I_Omega + 2];
    const double  ww = g[kDWQB_I_Omega + 3];
    const double  y0 = r->shear_block[kDWQB_S_Pole_Y], z0 = r->shear_block[kDWQB_S_Pole_Z];
    const double  ym = c->y_m, zm = c->z_m;
    // omega_M = omega + d - y_M z + z_M y about the pole (y0, z0).
    const double d = z0 * ym - y0 * zm;
    const double r0 = w + d * Al - ym * tz + zm * ty;
    const double r1 = wy + d * ty - ym * tyz + zm * tyy;
    const double r2 = wz + d * tz - ym * tzz + zm * tyz;

    const double       Dyy = A * Syy - Sy * Sy, Dyz = A * Syz - Sy * Sz, Dzz = A * Szz - Sz * Sz;
    const double       D = Dyy * Dzz - Dyz * Dyz;
    Group_Strain_Field field{0.0, 0.0, 0.0, 0};
    if (D == 0.0) return field;
    const double u = A * r1 - Sy * r0, v = A * r2 - Sz * r0;
    const double a = (Dzz * u - Dyz * v) / D, b = (Dyy * v - Dyz * u) / D;
    const double k = A != 0.0 ? (r0 - a * Sy - b * Sz) / A : 0.0;
    field = Group_Strain_Field{0.0001 * k, 0.01 * a, 0.01 * b, kStrain_Field_Active};

    c->target += ww + 2.0 * d * w + 2.0 * zm * wy - 2.0 * ym * wz + d * d * Al +
                 2.0 * d * (zm * ty - ym * tz) + ym * ym * tzz + zm * zm * tyy -
                 2.0 * ym * zm * tyz;
    c->q += k * k * A + a * a * Syy + b * b * Szz + 2.0 * k * (a * Sy + b * Sz) + 2.0 * a * b * Syz;
    c->r[0] += k * A + a * Sy + b * Sz;
    c->r[1] += k * Sy + a * Syy + b * Syz;
    c->r[2] += k * Sz + a * Syz + b * Szz;
    return field;
}

// f_d = f_y(S235, t) / 1.1 with t the largest wall thickness; E of the grade.
void Make_Default_Law() {
    const DWQB_Section_Values* b = DWQB_Base_Values();
    const double               t = b ? b->v[kDWQB_SV_T_Min + 1] : 0.0;
    const double               f_d = Steel_Yield_Strength(kS235, t) * kInverse_Gamma;
    Bilinear_Law_Params(Find_Steel_Grade(kS235)->E, f_d, kDefault_Limit_Strain,
                        f_d * kDefault_Slope, &g_default.params);
    g_default.made = true;
}

// The first three values of every group's field plus (c0, cy, cz), or times k.
void Shift_Fields(Querschnitt* q, double c0, double cy, double cz, double k) {
    for (int i = 0; i < Querschnitt_Group_Count(q); ++i) {
        Querschnittsgruppe* g = Querschnitt_Group(q, i);
        Group_Strain_Field  f = g->field;
        f.c0 = (f.c0 + c0) * k;
        f.cy = (f.cy + cy) * k;
        f.cz = (f.cz + cz) * k;
        Querschnittsgruppe_Set_Strain_Field(g, &f);
    }
}

} // namespace

int DWQB_Outline_To_Group(DWQB_Shear_Item* item, void* context) {
    auto* c = static_cast<DWQB_Model_Context*>(context);
    if (!item || !item->line || !c || !c->section) return 1;
    const DWQB_Line* line = item->line;
    const int        n = line->number;

    ++c->law_count;
    Spannungsdehnungslinie* law =
        New_Spannungsdehnungslinie(n, kLaw_Type_Two_Sided, "DWQB", c->law);
    if (!law) return 0;
    if (!Querschnitt_Add_Law(c->section, law)) {
        Free_Spannungsdehnungslinie(law);
        return 0;
    }
    Querschnittsgruppe* group = New_Querschnittsgruppe_Area(n, law);
    if (!group) return 0;
    if (!Querschnitt_Add_Group(c->section, group)) {
        Free_Querschnittsgruppe(group);
        return 0;
    }
    c->group = group;

    const DWQB_Result_Record* r = line->result;
    if (!r || r->kind == kDWQB_Record_Weld) return 1;

    Add_Polygon(c, line);
    if (c->first && c->last && !Add_Edge(c, c->last, c->first)) return 0;

    const Group_Strain_Field field = Fit_Warping(c, r);
    Querschnittsgruppe_Set_Strain_Field(group, &field);
    return 1;
}

int DWQB_Model_Begin(DWQB_Result_Record* root, void* context) {
    auto* c = static_cast<DWQB_Model_Context*>(context);
    if (!root || !c) return 1;
    c->section = New_Querschnitt(++c->law_count, 0);
    return c->section ? 1 : 0;
}

int DWQB_Model_Orthogonalise(DWQB_Result_Record* root, void* context) {
    auto* c = static_cast<DWQB_Model_Context*>(context);
    if (!root || !c || !c->section) return 1;
    const double* g = root->integrals.v;
    // K = [[A, S_y, S_z], [S_y, S_yy, S_yz], [S_z, S_yz, S_zz]]; K x = -r by Cramer's rule.
    const double K[3][3] = {{g[0], g[1], g[2]}, {g[1], g[3], g[4]}, {g[2], g[4], g[5]}};
    auto         det = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double D = det(K);
    if (D != 0.0) {
        double x[3];
        for (int j = 0; j < 3; ++j) {
            double M[3][3];
            std::memcpy(M, K, sizeof M);
            for (int i = 0; i < 3; ++i) M[i][j] = -c->r[i];
            x[j] = det(M) / D;
        }
        Shift_Fields(c->section, 1e-4 * x[0], 0.01 * x[1], 0.01 * x[2], 1.0);
        c->q += c->r[0] * x[0] + c->r[1] * x[1] + c->r[2] * x[2];
        c->r[0] = c->r[1] = c->r[2] = 0.0;
    }
    const double T = c->target, Q = c->q;
    if (std::fabs(T - Q) > 1e-8 * (std::fabs(T) + std::fabs(Q)) &&
        std::fabs(Q) > 1e-8 * std::fabs(T)) {
        Shift_Fields(c->section, 0.0, 0.0, 0.0, std::sqrt(std::fabs(T / Q)));
        c->q = T;
    }
    return 1;
}

Querschnitt* DWQB_Build_Section_Model(const Law_Params* law) {
    const uint32_t flags = Section_Engine_Get_Flags();
    Section_Engine_Set_Flags(flags | kEngine_Fields);
    if (!law) {
        if (!g_default.made) Make_Default_Law();
        law = &g_default.params;
    }
    DWQB_Model_Context c;
    c.law = law;
    if (const DWQB_Shear_Centre* sc = DWQB_Shear_Centre_Record()) {
        c.y_m = sc->v[kDWQB_SC_Y_M];
        c.z_m = sc->v[kDWQB_SC_Z_M];
    }
    DWQB_Tree_Visitor visitor{};
    visitor.section_begin = DWQB_Model_Begin;
    visitor.shear_item = DWQB_Outline_To_Group;
    visitor.section_end = DWQB_Model_Orthogonalise;
    visitor.section_context = visitor.item_context = &c;

    DWQB_Result_Record* root = DWQB_Result_Root();
    bool                ok = root && root->kind == kDWQB_Record_Group;
    if (ok) ok = DWQB_Model_Begin(root, &c) && c.section;
    for (int i = 0; ok && root->entries && i < root->count; ++i)
        ok = DWQB_Visit_Part(root->entries[i], &visitor) != 0;
    if (ok) ok = DWQB_Model_Orthogonalise(root, &c) != 0;
    if (ok) Querschnitt_Update(c.section, 0);
    if (!ok) {
        Free_Querschnitt(c.section);
        c.section = nullptr;
    }
    Section_Engine_Set_Flags(flags);
    return c.section;
}

int DWQB_Default_Law(Law_Params* out) {
    if (!out || !g_default.made) return 0;
    *out = g_default.params;
    return 1;
}

void DWQB_Reset_Default_Law() {
    g_default = Default_Law_State{};
}
