// Sectorial integrals and the closing step: exact products of a straight
// plate, the Gauss rule on a tapered one, the closed-cell term of the
// ordinate, and the common pole of a section of two separate parts.

#include <gtest/gtest.h>

#include <cmath>

#include "outline_tree_fixture.h"
#include "thinwall/result_tree.h"
#include "thinwall/sectorial.h"
#include "thinwall/shear_centre.h"

namespace {

class Sectorial : public OutlineTree {
protected:
    // The seven products of a line by a midpoint sum in s (an independent check).
    static void Numeric(const DWQB_Line* l, double out[7]) {
        for (int k = 0; k < 7; ++k) out[k] = 0.0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            double s = -1 + (i + 0.5) * 2.0 / n;
            double y, z;
            DWQB_Geometry_Point(s, 0.0, &l->geom, &y, &z);
            double       t = 2 * (l->geom.half_t + s * l->geom.half_slope);
            double       w = DWQB_Line_Sectorial_At(l, s), f = t * l->geom.length / n;
            const double v[7] = {w, w * y, w * z, w * w, w * y * y, w * y * z, w * z * z};
            for (int k = 0; k < 7; ++k) out[k] += f * v[k];
        }
    }
};

} // namespace

TEST_F(Sectorial, StraightPlateOfConstantThickness) {
    // omega from -a to a: int omega t ds = 0, int omega^2 t ds = a^2 t L / 3.
    const double L = 8, t = 0.4, a = 3;
    Node(1, 1, 2), Node(2, 1 + L, 2);
    Plate(1, 1, 2, t);
    EXPECT_EQ(Build_Tree(), "");
    DWQB_Sum_Result_Tree(DWQB_Result_Root());
    DWQB_Line* l = DWQB_Find_Line(1);
    l->result->shear_block[kDWQB_S_Omega_A] = -a;
    l->result->shear_block[kDWQB_S_Omega_E] = a;
    EXPECT_EQ(DWQB_Sectorial_Closing(), 1);
    const double* g = l->result->integrals.v;
    EXPECT_NEAR(g[kDWQB_I_Omega], 0.0, 1e-12);
    EXPECT_NEAR(g[kDWQB_I_Omega + 3], a * a * t * L / 3, 1e-12);
    // int omega y t ds with y = 1 + L (s + 1) / 2: a t L^2 / 6.
    EXPECT_NEAR(g[kDWQB_I_Omega + 1], a * t * L * L / 6, 1e-12);
    // int omega y^2 t ds with omega = a u, y = y_m + L u / 2 (y_m = 1 + L/2), ds = L du / 2:
    // a t L^2 y_m / 3; z = 2 throughout.
    EXPECT_NEAR(g[kDWQB_I_Omega + 4], a * t * L * L * (1 + L / 2) / 3, 1e-12);
    EXPECT_NEAR(g[kDWQB_I_Omega + 5], 2 * a * t * L * L / 6, 1e-12);
    EXPECT_NEAR(g[kDWQB_I_Omega + 2], 0.0, 1e-12);
    // One part: the shear centre comes after one pass; the root holds the sums.
    EXPECT_NEAR(Root_Integrals()[kDWQB_I_Omega + 3], a * a * t * L / 3, 1e-12);
}

TEST_F(Sectorial, TaperedAndArcLinesByTheRule) {
    DWQB_Line_Data d{};
    d.t_a = 0.3;
    d.t_e = 0.9;
    Node(1, 2, -1), Node(2, 9, 3), Node(3, 12, 8);
    DWQB_Line* taper = DWQB_Add_Line(1, 0, 1, 2, &d);
    d.rise = 1.5;
    DWQB_Line* arc = DWQB_Add_Line(2, 0, 2, 3, &d);
    EXPECT_EQ(Build_Tree(), "");
    DWQB_Sum_Result_Tree(DWQB_Result_Root());
    taper->result->shear_block[kDWQB_S_Omega_A] = 4;
    arc->result->shear_block[kDWQB_S_Omega_A] = -2;
    DWQB_Sectorial_Closing();
    for (DWQB_Line* l : {taper, arc}) {
        SCOPED_TRACE(l->number);
        double n[7];
        // The closing step shifted the ordinate after integrating; shift back.
        const double k = -l->result->shear_block[kDWQB_S_Omega_A] + (l == taper ? 4.0 : -2.0);
        l->result->shear_block[kDWQB_S_Omega_A] += k;
        Numeric(l, n);
        l->result->shear_block[kDWQB_S_Omega_A] -= k;
        const double* g = l->result->integrals.v;
        const double  A = g[kDWQB_I_Line_1];
        // int (w - k)^2 = int w^2 - 2 k int w + k^2 A, as the shift applies.
        EXPECT_NEAR(g[kDWQB_I_Omega], n[0] - k * A, 1e-6 * std::fabs(n[3]));
        EXPECT_NEAR(g[kDWQB_I_Omega + 3], n[3] - 2 * k * n[0] + k * k * A, 1e-6 * n[3]);
        EXPECT_NEAR(g[kDWQB_I_Omega + 5], n[5] - k * g[kDWQB_I_Line_YZ], 1e-6 * std::fabs(n[5]));
    }
    // One part: its ordinates now have zero mean.
    EXPECT_NEAR(Root_Integrals()[kDWQB_I_Omega], 0.0, 1e-9);
}

TEST_F(Sectorial, OrdinateInsideACell) {
    // omega(s) = omega_A + int_A^s (y dz - z dy) - psi int_A^s ds/t; for a
    // linear taper int_A^s ds/t = L ln(t(s) / t_A) / (t_E - t_A).
    DWQB_Line_Data d{};
    d.t_a = 0.5;
    d.t_e = 0.7;
    Node(1, 0, 0), Node(2, 10, 5);
    DWQB_Line* l = DWQB_Add_Line(1, 0, 1, 2, &d);
    EXPECT_EQ(Build_Tree(), "");
    double* b = l->result->shear_block;
    b[kDWQB_S_Omega_A] = 1.0;
    b[kDWQB_S_Psi] = 2.0;
    const double L = std::hypot(10, 5);
    for (double s : {-0.5, 0.3, 1.0}) {
        SCOPED_TRACE(s);
        const double t = 0.5 + 0.2 * (s + 1) / 2;
        const double F = L * std::log(t / 0.5) / 0.2;
        const double W = (s + 1) / 2 * (0 * 5 - 10 * 0);
        EXPECT_NEAR(DWQB_Line_Sectorial_At(l, s), 1.0 + W - 2.0 * F, 1e-9);
    }
    EXPECT_NEAR(DWQB_Line_Sectorial_At(nullptr, 0.0), 0.0, 0.0);
}

TEST_F(Sectorial, TwoSeparateFlangesShareOnePole) {
    // The flanges of an I without its web: two parts, the second pass refers
    // both to one pole; the shear centre is the centroid and I_omega is the
    // I's, t b^3 h^2 / 24.
    const double b = 20, h = 30, t = 1.0, y0 = 5, z0 = 7;
    Node(1, y0 - b / 2, z0 + h / 2), Node(2, y0 + b / 2, z0 + h / 2);
    Node(3, y0 - b / 2, z0 - h / 2), Node(4, y0 + b / 2, z0 - h / 2);
    Plate(1, 1, 2, t), Plate(2, 3, 4, t);
    EXPECT_EQ(Analyse(), "");
    ASSERT_EQ(DWQB_Result_Root()->count, 2);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Y_M], y0, 1e-9);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Z_M], z0, 1e-9);
    const double iw = t * b * b * b * h * h / 24;
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_I_Omega], iw, 1e-9 * iw);
    // Both lines refer to the root's centroid after the second pass.
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
        EXPECT_NEAR(l->result->shear_block[kDWQB_S_Pole_Y], y0, 1e-12);
        EXPECT_NEAR(l->result->shear_block[kDWQB_S_Pole_Z], z0, 1e-12);
    }
}

TEST_F(Sectorial, TwoSeparateAnglesCommonPole) {
    // Each angle's shear centre is the meeting point of its legs' centre lines
    // (M_i); with each part's ordinates free by a constant, the common pole P
    // makes sum_i int omega y' dA = sum_i int omega z' dA = 0 over the parts:
    //   -y_P sum I_yz,i + z_P sum I_z,i = sum (I_z,i z_Mi - I_yz,i y_Mi)
    //   -y_P sum I_y,i + z_P sum I_yz,i = sum (I_yz,i z_Mi - I_y,i y_Mi)
    // with each part's centre-line moments about its own centroid.
    struct Leg {
        double ya, za, ye, ze, t;
    };
    const Leg    legs[2][2] = {{{0, 0, 0, 12, 1.0}, {0, 0, 7, 0, 0.5}},
                               {{20, 5, 20, -5, 0.8}, {20, -5, 15, -5, 0.8}}};
    const double corner[2][2] = {{0, 0}, {20, -5}};
    Node(1, 0, 0), Node(2, 0, 12), Node(3, 7, 0), Node(4, 20, 5), Node(5, 20, -5), Node(6, 15, -5);
    Plate(1, 1, 2, 1.0), Plate(2, 1, 3, 0.5), Plate(3, 4, 5, 0.8), Plate(4, 5, 6, 0.8);
    EXPECT_EQ(Analyse(), "");
    double iz = 0, iy = 0, iyz = 0, r1 = 0, r2 = 0;
    for (int p = 0; p < 2; ++p) {
        double A = 0, sy = 0, sz = 0, yy = 0, zz = 0, yz = 0;
        for (const Leg& g : legs[p]) {
            double a = g.t * std::hypot(g.ye - g.ya, g.ze - g.za);
            A += a, sy += a * (g.ya + g.ye) / 2, sz += a * (g.za + g.ze) / 2;
            yy += a * (g.ya * g.ya + g.ya * g.ye + g.ye * g.ye) / 3;
            zz += a * (g.za * g.za + g.za * g.ze + g.ze * g.ze) / 3;
            yz += a * (2 * g.ya * g.za + g.ya * g.ze + g.ye * g.za + 2 * g.ye * g.ze) / 6;
        }
        const double pz = yy - sy * sy / A, py = zz - sz * sz / A, pyz = yz - sy * sz / A;
        iz += pz, iy += py, iyz += pyz;
        r1 += pz * corner[p][1] - pyz * corner[p][0];
        r2 += pyz * corner[p][1] - py * corner[p][0];
    }
    const double det = iy * iz - iyz * iyz;
    const double y_p = (iyz * r1 - iz * r2) / det, z_p = (iy * r1 - iyz * r2) / det;
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Y_M], y_p, 1e-9);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Z_M], z_p, 1e-9);
}
