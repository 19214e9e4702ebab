// Section values from integral blocks: centroid, principal axes with their
// range rule, the Wagner terms, moduli and the unsymmetric-bending extents of
// a tree; the centre-line values and the unit stresses at a point.

#include <gtest/gtest.h>

#include <cmath>

#include "outline_tree_fixture.h"
#include "thinwall/result_buffer.h"
#include "thinwall/result_tree.h"
#include "thinwall/section_integrals.h"
#include "thinwall/section_values.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The area integrals of the rectangle [y0, y1] x [z0, z1] in places 0 to 13.
DWQB_Integrals Rectangle(double y0, double y1, double z0, double z1) {
    DWQB_Integrals g{};
    int            first = 0;
    DWQB_Edge_Integrals(&g, &first, y0, z0, y1, z0);
    DWQB_Edge_Integrals(&g, &first, y1, z0, y1, z1);
    DWQB_Edge_Integrals(&g, &first, y1, z1, y0, z1);
    DWQB_Edge_Integrals(&g, &first, y0, z1, y0, z0);
    return g;
}

class SectionValues : public OutlineTree {};

} // namespace

TEST(ValuesFromIntegrals, RectangleOffTheOrigin) {
    const double   b = 6, h = 4, y0 = 1, z0 = -3;
    DWQB_Integrals g = Rectangle(y0, y0 + b, z0, z0 + h);
    g.v[kDWQB_I_T_Min] = 0.3;
    g.v[kDWQB_I_T_Max] = 0.7;
    DWQB_Section_Values v;
    DWQB_Values_From_Integrals(nullptr, &g, &v);
    const double* x = v.v;
    EXPECT_NEAR(x[kDWQB_SV_A], b * h, 1e-12);
    EXPECT_NEAR(x[kDWQB_SV_Y_C], y0 + b / 2, 1e-12);
    EXPECT_NEAR(x[kDWQB_SV_Z_C], z0 + h / 2, 1e-12);
    EXPECT_NEAR(x[kDWQB_SV_I_Y], b * h * h * h / 12, 1e-10);
    EXPECT_NEAR(x[kDWQB_SV_I_Z], h * b * b * b / 12, 1e-10);
    EXPECT_NEAR(x[kDWQB_SV_I_YZ], 0.0, 1e-10);
    EXPECT_NEAR(x[kDWQB_SV_Alpha], 0.0, 0.0);
    EXPECT_NEAR(x[kDWQB_SV_I_Eta], x[kDWQB_SV_I_Y], 0.0);
    // Doubly symmetric: no third-order terms.
    EXPECT_NEAR(x[kDWQB_SV_Rho_Zeta], 0.0, 1e-10);
    EXPECT_NEAR(x[kDWQB_SV_Rho_Eta], 0.0, 1e-10);
    EXPECT_NEAR(x[kDWQB_SV_Y_Min], -b / 2, 1e-12);
    EXPECT_NEAR(x[kDWQB_SV_Y_Min + 3], h / 2, 1e-12);
    EXPECT_NEAR(x[kDWQB_SV_T_Min + 1], 0.7, 0.0);
    EXPECT_NEAR(x[kDWQB_SV_W_Y], -b * h * h / 6, 1e-10);
    EXPECT_NEAR(x[kDWQB_SV_W_Y + 1], b * h * h / 6, 1e-10);
    EXPECT_NEAR(x[kDWQB_SV_W_Z + 1], h * b * b / 6, 1e-10);
    for (int k = kDWQB_SV_K_Y; k < kDWQB_N_Section_Values; ++k) EXPECT_NEAR(x[k], 0.0, 0.0);
}

TEST(ValuesFromIntegrals, ThirdOrderTermsOfATriangle) {
    // Right triangle (0,0), (a,0), (0,a) with int y^m z^n = a^(m+n+2) m! n! / (m+n+2)!
    // and centroid c = (a/3, a/3): P = int Y (Y^2 + Z^2) dA
    // = int (y-c)^3 + int (y-c)(z-c)^2, and Q = P by symmetry.
    const double a = 3, c = a / 3;
    auto         M = [&](int m, int n) {
        auto f = [](int k) { return k <= 1 ? 1.0 : std::tgamma(k + 1.0); };
        return std::pow(a, m + n + 2) * f(m) * f(n) / f(m + n + 2);
    };
    const double y3 = M(3, 0) - 3 * c * M(2, 0) + 3 * c * c * M(1, 0) - c * c * c * M(0, 0);
    const double yz2 = M(1, 2) - 2 * c * M(1, 1) + c * c * M(1, 0) - c * M(0, 2) +
                       2 * c * c * M(0, 1) - c * c * c * M(0, 0);
    const double   P = y3 + yz2;
    DWQB_Integrals g{};
    int            first = 0;
    DWQB_Edge_Integrals(&g, &first, 0, 0, a, 0);
    DWQB_Edge_Integrals(&g, &first, a, 0, 0, a);
    DWQB_Edge_Integrals(&g, &first, 0, a, 0, 0);
    DWQB_Section_Values v;
    DWQB_Values_From_Integrals(nullptr, &g, &v);
    // The principal axes lie at 45 degrees; P and Q turn with them.
    const double al = v.v[kDWQB_SV_Alpha];
    EXPECT_NEAR(std::fabs(al), kPi / 4, 1e-12);
    const double p_rot = P * std::cos(al) + P * std::sin(al);
    const double q_rot = P * std::cos(al) - P * std::sin(al);
    EXPECT_NEAR(v.v[kDWQB_SV_Rho_Zeta] * v.v[kDWQB_SV_I_Zeta], p_rot, 1e-12);
    EXPECT_NEAR(v.v[kDWQB_SV_Rho_Eta] * v.v[kDWQB_SV_I_Eta], q_rot, 1e-12);
}

TEST(ValuesFromIntegrals, PrincipalAngleStaysWithinAQuarter) {
    // A thin rectangle along -30 degrees: its major principal axis lies at 60
    // degrees, so eta (nearest to y) runs along the plate at -30 degrees and
    // carries the smaller moment; I_eta = int zeta^2.
    const double   L = 10, t = 1, th = -kPi / 6;
    const double   c = std::cos(th), s = std::sin(th);
    double         p[4][2] = {{0, -t / 2}, {L, -t / 2}, {L, t / 2}, {0, t / 2}};
    DWQB_Integrals g{};
    int            first = 0;
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        DWQB_Edge_Integrals(&g, &first, c * p[i][0] - s * p[i][1], s * p[i][0] + c * p[i][1],
                            c * p[j][0] - s * p[j][1], s * p[j][0] + c * p[j][1]);
    }
    DWQB_Section_Values v;
    DWQB_Values_From_Integrals(nullptr, &g, &v);
    const double* x = v.v;
    EXPECT_NEAR(x[kDWQB_SV_Alpha], -kPi / 6, 1e-12);
    EXPECT_NEAR(x[kDWQB_SV_I_Eta], L * t * t * t / 12, 1e-9);
    EXPECT_NEAR(x[kDWQB_SV_I_Zeta], t * L * L * L / 12, 1e-9);
    const double a = x[kDWQB_SV_Alpha];
    const double zeta2 = std::cos(a) * std::cos(a) * x[kDWQB_SV_I_Y] +
                         std::sin(a) * std::sin(a) * x[kDWQB_SV_I_Z] -
                         2 * std::sin(a) * std::cos(a) * x[kDWQB_SV_I_YZ];
    EXPECT_NEAR(x[kDWQB_SV_I_Eta], zeta2, 1e-9);
}

TEST(ValuesFromIntegrals, EmptyBlock) {
    DWQB_Integrals      g{};
    DWQB_Section_Values v;
    v.v[5] = 7;
    DWQB_Values_From_Integrals(nullptr, &g, &v);
    for (double x : v.v) EXPECT_NEAR(x, 0.0, 0.0);
    DWQB_Values_From_Integrals(nullptr, nullptr, &v);
    DWQB_Values_From_Integrals(nullptr, &g, nullptr); // nothing to fill
}

TEST_F(SectionValues, TreeGivesUnsymmetricBendingModuli) {
    // An L of two plates: the tree walk takes the extreme unit stresses over the
    // outline corners; check them against a direct evaluation at the corners.
    Node(1, 0, 10), Node(2, 0, 0), Node(3, 6, 0);
    Plate(1, 1, 2, 1), Plate(2, 2, 3, 1);
    EXPECT_EQ(Build_Tree(), "");
    DWQB_Result_Record* root = DWQB_Result_Root();
    DWQB_Sum_Result_Tree(root);
    DWQB_Section_Values v;
    DWQB_Values_From_Integrals(root, &root->integrals, &v);
    const double* x = v.v;
    const double  iy = x[kDWQB_SV_I_Y], iz = x[kDWQB_SV_I_Z], iyz = x[kDWQB_SV_I_YZ];
    const double  D = iy * iz - iyz * iyz, yc = x[kDWQB_SV_Y_C], zc = x[kDWQB_SV_Z_C];
    double        lo = 1e300, hi = -1e300, eta_lo = 1e300, eta_hi = -1e300;
    const double  a = x[kDWQB_SV_Alpha];
    // The outer corners of the L (sharp, mitred).
    const double corner[6][2] = {{-0.5, 10}, {0.5, 10}, {0.5, 0.5},
                                 {6, 0.5},   {6, -0.5}, {-0.5, -0.5}};
    for (const auto& p : corner) {
        double Y = p[0] - yc, Z = p[1] - zc;
        double k = (iz * Z - iyz * Y) / D;
        lo = std::fmin(lo, k);
        hi = std::fmax(hi, k);
        double eta = Y * std::cos(a) + Z * std::sin(a);
        eta_lo = std::fmin(eta_lo, eta);
        eta_hi = std::fmax(eta_hi, eta);
    }
    EXPECT_NEAR(x[kDWQB_SV_K_Y], 1 / lo, 1e-9);
    EXPECT_NEAR(x[kDWQB_SV_K_Y + 1], 1 / hi, 1e-9);
    EXPECT_NEAR(x[kDWQB_SV_Eta_Min], eta_lo, 1e-9);
    EXPECT_NEAR(x[kDWQB_SV_Eta_Min + 1], eta_hi, 1e-9);
    EXPECT_NEAR(x[kDWQB_SV_W_Zeta], x[kDWQB_SV_I_Zeta] / eta_lo, 1e-9);
}

TEST_F(SectionValues, WeldLinesAloneShowNoOutline) {
    Node(1, 0, 0), Node(2, 10, 0);
    DWQB_Line_Data d{};
    d.t_a = d.t_e = 0.5;
    DWQB_Add_Line(1, 1, 1, 2, &d);
    EXPECT_EQ(Build_Tree(), "");
    DWQB_Result_Record* root = DWQB_Result_Root();
    DWQB_Sum_Result_Tree(root);
    DWQB_Section_Values v;
    DWQB_Values_From_Integrals(root, &root->integrals, &v);
    for (int k = kDWQB_SV_K_Y; k < kDWQB_N_Section_Values; ++k) EXPECT_NEAR(v.v[k], 0.0, 0.0);
}

TEST(CentreLineValues, FromTheCentreLinePlaces) {
    // A = 2, int y = 6, int z = -2, int y^2 = 20, int y z = -5, int z^2 = 4.
    DWQB_Integrals g{};
    const double   c[6] = {2, 6, -2, 20, -5, 4};
    for (int k = 0; k < 6; ++k) g.v[kDWQB_I_Line_1 + k] = c[k];
    DWQB_Centre_Values v;
    DWQB_Centre_Line_Values(&g, &v);
    const double* x = v.v;
    EXPECT_NEAR(x[kDWQB_SV_Y_C], 3, 0.0);
    EXPECT_NEAR(x[kDWQB_SV_Z_C], -1, 0.0);
    EXPECT_NEAR(x[kDWQB_SV_I_Y0], 4, 0.0);
    EXPECT_NEAR(x[kDWQB_SV_I_Z0], 20, 0.0);
    EXPECT_NEAR(x[kDWQB_SV_I_Y], 4 - 2, 1e-14);   // int z^2 - z_S^2 A
    EXPECT_NEAR(x[kDWQB_SV_I_Z], 20 - 18, 1e-14); // int y^2 - y_S^2 A
    EXPECT_NEAR(x[kDWQB_SV_I_YZ], -5 + 6, 1e-14); // int y z - y_S z_S A
    // I_y = I_z = 2, I_yz = 1: principal axes at -45 degrees, the larger one first.
    EXPECT_NEAR(x[kDWQB_SV_Alpha], -kPi / 4, 1e-12);
    EXPECT_NEAR(x[kDWQB_SV_I_Eta], 3, 1e-12);
    EXPECT_NEAR(x[kDWQB_SV_I_Zeta], 1, 1e-12);
}

TEST(CentreLineValues, ZeroAreaKeepsTheOriginValues) {
    DWQB_Integrals g{};
    g.v[kDWQB_I_Line_YY] = 3;
    g.v[kDWQB_I_Line_ZZ] = 5;
    DWQB_Centre_Values v;
    DWQB_Centre_Line_Values(&g, &v);
    EXPECT_NEAR(v.v[kDWQB_SV_Y_C], 0.0, 0.0);
    EXPECT_NEAR(v.v[kDWQB_SV_I_Y], 5, 0.0);
    EXPECT_NEAR(v.v[kDWQB_SV_I_Z], 3, 0.0);
}

TEST_F(SectionValues, UnitStressCoefficients) {
    DWQB_Init_Result_Buffer(); // sets up the base values record
    DWQB_Section_Values* r = DWQB_Base_Values();
    ASSERT_NE(r, nullptr);
    r->v[kDWQB_SV_A] = 10;
    r->v[kDWQB_SV_Y_C] = 1;
    r->v[kDWQB_SV_Z_C] = 2;
    r->v[kDWQB_SV_I_Eta] = 50;
    r->v[kDWQB_SV_I_Zeta] = 20;
    double c[3];
    DWQB_Unit_Stress_Coefficients(c, 1, 2);
    EXPECT_NEAR(c[0], 0.1, 1e-15);
    EXPECT_NEAR(c[1], 0.0, 0.0);
    EXPECT_NEAR(c[2], 0.0, 0.0);
    // alpha = 0: (y_S + a, z_S + b) gives b / I_eta and -a / I_zeta.
    DWQB_Unit_Stress_Coefficients(c, 1 + 3, 2 + 4);
    EXPECT_NEAR(c[1], 4.0 / 50, 1e-15);
    EXPECT_NEAR(c[2], -3.0 / 20, 1e-15);
    // Turned axes: eta along (cos a, sin a).
    r->v[kDWQB_SV_Alpha] = kPi / 6;
    DWQB_Unit_Stress_Coefficients(c, 1 + std::cos(kPi / 6), 2 + std::sin(kPi / 6));
    EXPECT_NEAR(c[1], 0.0, 1e-15);
    EXPECT_NEAR(c[2], -1.0 / 20, 1e-15);
    // No record: zeros.
    DWQB_Section_Values* old = DWQB_Set_Base_Values(nullptr);
    DWQB_Unit_Stress_Coefficients(c, 5, 5);
    EXPECT_NEAR(c[0] + c[1] + c[2], 0.0, 0.0);
    DWQB_Set_Base_Values(old);
}
