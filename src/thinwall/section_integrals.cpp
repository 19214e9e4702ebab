#include "thinwall/section_integrals.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/numeric.h"
#include "thinwall/min_max.h"
#include "thinwall/result_tree.h"
#include "thinwall/solver_message.h"
#include "thinwall/thin_walled_model.h"

namespace {

// An edge as y(tau) = ym + dy tau, z(tau) = zm + dz tau, tau uniform on
// [-1, 1]: E[tau] = E[tau^3] = 0, E[tau^2] = 1/3.
struct Edge {
    double c, ym, zm, dy, dz;
    Edge(double y1, double z1, double y2, double z2)
        : c(y1 * z2 - y2 * z1), ym((y1 + y2) / 2), zm((z1 + z2) / 2), dy((y2 - y1) / 2),
          dz((z2 - z1) / 2) {}
};

} // namespace

// int z^n = c / (n + 2) E[z^n]
double DWQB_Edge_Z_Power(int n, double y1, double z1, double y2, double z2) {
    Edge e(y1, z1, y2, z2);
    switch (n) {
    case 0: return e.c / 2.0;
    case 1: return e.c / 3.0 * e.zm;
    case 2: return e.c / 4.0 * (e.zm * e.zm + e.dz * e.dz / 3.0);
    case 3: return e.c / 5.0 * (e.zm * e.zm * e.zm + e.zm * e.dz * e.dz);
    default: return 0.0;
    }
}

// int y z^n = c / (n + 3) E[y z^n]
double DWQB_Edge_Y_Z_Power(int n, double y1, double z1, double y2, double z2) {
    Edge e(y1, z1, y2, z2);
    switch (n) {
    case 0: return e.c / 3.0 * e.ym;
    case 1: return e.c / 4.0 * (e.ym * e.zm + e.dy * e.dz / 3.0);
    case 2:
        return e.c / 5.0 *
               (e.ym * e.zm * e.zm + e.ym * e.dz * e.dz / 3.0 + 2.0 * e.dy * e.zm * e.dz / 3.0);
    default: return 0.0;
    }
}

// int y^2 z^n = c / (n + 4) E[y^2 z^n]
double DWQB_Edge_Y2_Z_Power(int n, double y1, double z1, double y2, double z2) {
    Edge e(y1, z1, y2, z2);
    switch (n) {
    case 0: return e.c / 4.0 * (e.ym * e.ym + e.dy * e.dy / 3.0);
    case 1:
        return e.c / 5.0 *
               (e.zm * e.ym * e.ym + e.zm * e.dy * e.dy / 3.0 + 2.0 * e.dz * e.ym * e.dy / 3.0);
    default: return 0.0;
    }
}

// int y^3 = c / 5 E[y^3]
double DWQB_Edge_Y3(double y1, double z1, double y2, double z2) {
    Edge e(y1, z1, y2, z2);
    return e.c / 5.0 * (e.ym * e.ym * e.ym + e.ym * e.dy * e.dy);
}

void DWQB_Edge_Integrals(DWQB_Integrals* block, int* first_point, double y1, double z1, double y2,
                         double z2) {
    if (!block) return;
    double* v = block->v;
    v[0] += DWQB_Edge_Z_Power(0, y1, z1, y2, z2);
    v[1] += DWQB_Edge_Y_Z_Power(0, y1, z1, y2, z2);
    v[2] += DWQB_Edge_Z_Power(1, y1, z1, y2, z2);
    v[3] += DWQB_Edge_Y2_Z_Power(0, y1, z1, y2, z2);
    v[4] += DWQB_Edge_Y_Z_Power(1, y1, z1, y2, z2);
    v[5] += DWQB_Edge_Z_Power(2, y1, z1, y2, z2);
    v[6] += DWQB_Edge_Y3(y1, z1, y2, z2);
    v[7] += DWQB_Edge_Y2_Z_Power(1, y1, z1, y2, z2);
    v[8] += DWQB_Edge_Y_Z_Power(2, y1, z1, y2, z2);
    v[9] += DWQB_Edge_Z_Power(3, y1, z1, y2, z2);
    if (first_point && *first_point == 0) {
        // The first edge's points as they come; every vertex of a closed
        // polygon is met again by a later edge.
        v[kDWQB_I_Y_Min] = y1;
        v[kDWQB_I_Y_Max] = y2;
        v[kDWQB_I_Z_Min] = z1;
        v[kDWQB_I_Z_Max] = z2;
        *first_point = 1;
        return;
    }
    v[kDWQB_I_Y_Min] = DWQB_Min(v[kDWQB_I_Y_Min], DWQB_Min(y1, y2));
    v[kDWQB_I_Y_Max] = DWQB_Max(v[kDWQB_I_Y_Max], DWQB_Max(y1, y2));
    v[kDWQB_I_Z_Min] = DWQB_Min(v[kDWQB_I_Z_Min], DWQB_Min(z1, z2));
    v[kDWQB_I_Z_Max] = DWQB_Max(v[kDWQB_I_Z_Max], DWQB_Max(z1, z2));
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, DWQB_Shear_Constants* r) {
    if (!r) return 1;
    r->sums[0] += DWQB_Edge_Z_Power(0, y1, z1, y2, z2);
    r->sums[1] += DWQB_Edge_Y_Z_Power(0, y1, z1, y2, z2);
    r->sums[2] += DWQB_Edge_Z_Power(1, y1, z1, y2, z2);
    double jump = std::fabs(y1 - r->last_y) + std::fabs(z1 - r->last_z);
    if (r->joined && jump > 1e-6)
        DWQB_Message("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: "
                     "%.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                     r->line ? r->line->number : 0, r->param, jump, s1, y1, z1, s2, y2, z2);
    r->joined = 1;
    r->last_y = y2;
    r->last_z = z2;
    return 1;
}

void DWQB_Line_Piece_Values(const DWQB_Line* line, double s, double* a, double* s_y, double* s_z,
                            double* i_yy, double* i_zz, double* i_yz) {
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    if (line) {
        const DWQB_Line_Geometry& g = line->geom;
        double                    u = (s + 1.0) / 2.0;
        double                    lp = u * g.length;
        double                    tbar = 0.5 * (4.0 * g.half_t + (s - 1.0) * 2.0 * g.half_slope);
        A = tbar * lp;
        // Half the relative thickness change over the piece.
        double k = Reals_Within(tbar, 0.0, 0.0) ? 0.0 : 2.0 * g.half_slope * u / tbar;
        // Moments about the reference point (yc, zc): first (my, mz), second (myy, mzz, myz).
        double yc, zc, my, mz, myy, mzz, myz;
        if (g.steps < 1) {
            yc = g.y_m + g.cos_a * g.half_length * (u - 1.0);
            zc = g.z_m + g.sin_a * g.half_length * (u - 1.0);
            double m = A * lp * k / 6.0;   // along the line about the piece centre
            double j = A * lp * lp / 12.0; // second moment along the line
            my = m * g.cos_a;
            mz = m * g.sin_a;
            myy = j * g.cos_a * g.cos_a;
            mzz = j * g.sin_a * g.sin_a;
            myz = j * g.cos_a * g.sin_a;
        } else {
            // About the circle centre, with the piece's half angle beta, its middle
            // tangent tau and radial direction nu.
            yc = g.y_m;
            zc = g.z_m;
            double beta = u * g.theta;
            double gamma = g.angle + g.theta - beta;
            double ty = std::cos(gamma), tz = std::sin(gamma);
            double ny = -tz, nz = ty;
            double sinc1, sinc2, g1, g2;
            if (std::fabs(beta) < 1e-6) {
                sinc1 = 1.0 - beta * beta / 6.0;
                sinc2 = 1.0 - 2.0 * beta * beta / 3.0;
                g1 = beta / 3.0 * (1.0 - beta * beta / 10.0);
                g2 = 2.0 * beta / 3.0 * (1.0 - 0.4 * beta * beta);
            } else {
                sinc1 = std::sin(beta) / beta;
                sinc2 = std::sin(2.0 * beta) / (2.0 * beta);
                g1 = (sinc1 - std::cos(beta)) / beta;
                g2 = (sinc2 - std::cos(2.0 * beta)) / (2.0 * beta);
            }
            const double R = g.radius;
            // A R (sin b / b) nu + A R k g1 tau
            my = A * R * (sinc1 * ny + k * g1 * ty);
            mz = A * R * (sinc1 * nz + k * g1 * tz);
            // A R^2/2 (1 + sin 2b / 2b) nu nu' + (A R^2 - that) tau tau'
            //   + A R^2 k g2 / 2 (tau nu' + nu tau')
            double jn = A * R * R / 2.0 * (1.0 + sinc2);
            double jt = A * R * R - jn;
            double jx = A * R * R * k * g2 / 2.0;
            myy = jn * ny * ny + jt * ty * ty + 2.0 * jx * ty * ny;
            mzz = jn * nz * nz + jt * tz * tz + 2.0 * jx * tz * nz;
            myz = jn * ny * nz + jt * ty * tz + jx * (ty * nz + ny * tz);
        }
        // Parallel axes to the origin: int y^2 = int (y - yc)^2 + 2 yc int (y - yc) + A yc^2.
        Sy = my + A * yc;
        Sz = mz + A * zc;
        Iyy = myy + 2.0 * yc * my + A * yc * yc;
        Izz = mzz + 2.0 * zc * mz + A * zc * zc;
        Iyz = myz + yc * mz + zc * my + A * yc * zc;
    }
    if (a) *a = A;
    if (s_y) *s_y = Sy;
    if (s_z) *s_z = Sz;
    if (i_yy) *i_yy = Iyy;
    if (i_zz) *i_zz = Izz;
    if (i_yz) *i_yz = Iyz;
}

void DWQB_Sum_Result_Tree(DWQB_Result_Record* r) {
    if (!r || r->kind != kDWQB_Record_Group) return;
    double* v = r->integrals.v;
    std::memset(v, 0, sizeof r->integrals);
    bool extents = false;
    for (int i = 0; i < r->count && r->entries; ++i) {
        DWQB_Result_Record* e = r->entries[i];
        if (!e) continue;
        if (e->kind == kDWQB_Record_Group) DWQB_Sum_Result_Tree(e);
        const double* w = e->integrals.v;
        if (e->kind != kDWQB_Record_Weld) {
            for (int k = 0; k < 10; ++k) v[k] += w[k];
            if (!extents) {
                for (int k = 10; k < 16; ++k) v[k] = w[k];
                extents = true;
            } else {
                for (int k = 10; k < 16; k += 2) {
                    v[k] = DWQB_Min(v[k], w[k]);
                    v[k + 1] = DWQB_Max(v[k + 1], w[k + 1]);
                }
            }
        }
        for (int k = kDWQB_I_Line_1; k < kDWQB_I_Line_1 + 10; ++k) v[k] += w[k];
        for (int k : {kDWQB_I_T_Open, kDWQB_I_T_Fillets, kDWQB_I_Len_Open, kDWQB_I_Len_Cell})
            v[k] += w[k];
    }
}

void DWQB_Sum_Sectorial_Integrals(DWQB_Result_Record* r) {
    if (!r || r->kind != kDWQB_Record_Group) return;
    for (int i = 0; i < r->count && r->entries; ++i) {
        DWQB_Result_Record* e = r->entries[i];
        if (!e) continue;
        if (e->kind == kDWQB_Record_Group) DWQB_Sum_Sectorial_Integrals(e);
        for (int k = kDWQB_I_Omega; k < kDWQB_I_Omega + 7; ++k)
            r->integrals.v[k] += e->integrals.v[k];
    }
}
