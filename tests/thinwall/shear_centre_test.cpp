// Shear centre, warping constant and torsion constant of thin sharp-cornered
// sections through the whole outline route, against closed forms of
// thin-walled beam theory (centre-line dimensions throughout).

#include <gtest/gtest.h>

#include <cmath>

#include "outline_tree_fixture.h"
#include "thinwall/shear_centre.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class ShearCentre : public OutlineTree {};

// I of flange width b, flange centre-line distance h, flanges t_f, web t_w,
// centred on (y0, z0), flanges split at the web.
void I_Section(double y0, double z0, double b, double h, double tf, double tw) {
    OutlineTree::Node(1, y0 - b / 2, z0 + h / 2);
    OutlineTree::Node(2, y0, z0 + h / 2);
    OutlineTree::Node(3, y0 + b / 2, z0 + h / 2);
    OutlineTree::Node(4, y0 - b / 2, z0 - h / 2);
    OutlineTree::Node(5, y0, z0 - h / 2);
    OutlineTree::Node(6, y0 + b / 2, z0 - h / 2);
    OutlineTree::Plate(1, 1, 2, tf);
    OutlineTree::Plate(2, 2, 3, tf);
    OutlineTree::Plate(3, 2, 5, tw);
    OutlineTree::Plate(4, 4, 5, tf);
    OutlineTree::Plate(5, 5, 6, tf);
}

} // namespace

TEST_F(ShearCentre, DoublySymmetricI) {
    // I_omega = t_f b^3 h^2 / 24 (two flanges warping about the web).
    const double b = 20, h = 30, tf = 1.0, tw = 0.6, y0 = 3, z0 = -2;
    I_Section(y0, z0, b, h, tf, tw);
    EXPECT_EQ(Analyse(), "");
    const double* sc = Shear_Centre();
    EXPECT_NEAR(sc[kDWQB_SC_Y_M], y0, 1e-9);
    EXPECT_NEAR(sc[kDWQB_SC_Z_M], z0, 1e-9);
    const double iw = tf * b * b * b * h * h / 24;
    EXPECT_NEAR(sc[kDWQB_SC_I_Omega], iw, 0.01 * iw);
    // The tips of one flange warp equally and oppositely: omega = -/+ b h / 4.
    EXPECT_NEAR(sc[kDWQB_SC_Omega_Max], b * h / 4, 0.01 * b * h / 4);
    EXPECT_NEAR(sc[kDWQB_SC_Omega_Min], -b * h / 4, 0.01 * b * h / 4);
    // No closed cell: I_T = sum L t^3 / 3.
    EXPECT_NEAR(Torsion_Constant(), (2 * b * tf * tf * tf + h * tw * tw * tw) / 3, 1e-9);
    EXPECT_EQ(DWQB_Result_Root()->cells, 0);
}

TEST_F(ShearCentre, ChannelShearCentreFromTheWeb) {
    // e = 3 b^2 t_f / (6 b t_f + h t_w) from the web centre line, away from the flanges.
    struct Case {
        double b, h, tf, tw;
    };
    const Case cases[] = {{10, 20, 1.0, 0.6}, {8, 30, 0.8, 0.8}, {15, 15, 0.5, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "b " << c.b << " h " << c.h);
        DWQB_Reset_Model();
        Node(1, c.b, c.h / 2), Node(2, 0, c.h / 2), Node(3, 0, -c.h / 2), Node(4, c.b, -c.h / 2);
        Plate(1, 1, 2, c.tf), Plate(2, 2, 3, c.tw), Plate(3, 3, 4, c.tf);
        EXPECT_EQ(Analyse(), "");
        const double e = 3 * c.b * c.b * c.tf / (6 * c.b * c.tf + c.h * c.tw);
        EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Y_M], -e, 0.01 * e);
        EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Z_M], 0.0, 1e-9);
        // I_omega = t_f b^3 h^2 / 12 (3 b t_f + 2 h t_w) / (6 b t_f + h t_w).
        const double iw = c.tf * c.b * c.b * c.b * c.h * c.h / 12 *
                          (3 * c.b * c.tf + 2 * c.h * c.tw) / (6 * c.b * c.tf + c.h * c.tw);
        EXPECT_NEAR(Shear_Centre()[kDWQB_SC_I_Omega], iw, 0.01 * iw);
    }
}

TEST_F(ShearCentre, SlitTubeShearCentreAtTwiceTheRadius) {
    // A circular tube slit along one generator: the shear centre lies 2R from
    // the centre, opposite the slit. Four arcs run from the slit at angle 0
    // round to it again, leaving a gap of 2 delta; as an open arc of half angle
    // a = pi - delta about the far side, e = 2R (sin a - a cos a) / (a - sin a cos a)
    // and I_omega = 2 t R^5 / 3 [a^3 - 6 (sin a - a cos a)^2 / (a - sin a cos a)].
    const double R = 10, t = 0.1, yc = 4, zc = -3, delta = 0.001;
    const double step = (2 * kPi - 2 * delta) / 4;
    for (int i = 0; i <= 4; ++i) {
        double a = delta + i * step;
        Node(i + 1, yc + R * std::cos(a), zc + R * std::sin(a));
    }
    // Anticlockwise arcs bulge to the right of their chords: negative rise.
    const double rise = -R * (1 - std::cos(step / 2));
    for (int i = 1; i <= 4; ++i) Arc(i, i, i + 1, t, rise);
    EXPECT_EQ(Analyse(), "");
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Y_M], yc - 2 * R, 0.01 * 2 * R);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Z_M], zc, 1e-6 * R);

    const double a = kPi - delta, sa = std::sin(a), ca = std::cos(a);
    const double e = 2 * R * (sa - a * ca) / (a - sa * ca);
    const double iw = 2 * t * std::pow(R, 5) / 3 *
                      (a * a * a - 6 * (sa - a * ca) * (sa - a * ca) / (a - sa * ca));
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Y_M], yc - e, 1e-6 * e);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_I_Omega], iw, 0.01 * iw);
}

TEST_F(ShearCentre, ClosedTubeHasNoWarpingAndBredtTorsion) {
    // I_T = 2 pi R^3 t (+ the open plates' 2 pi R t^3 / 3), I_omega = 0.
    const double R = 10, t = 0.1, yc = 2, zc = 5;
    for (int i = 0; i < 4; ++i)
        Node(i + 1, yc + R * std::cos(i * kPi / 2), zc + R * std::sin(i * kPi / 2));
    const double rise = -R * (1 - std::cos(kPi / 4));
    for (int i = 1; i <= 4; ++i) Arc(i, i, i % 4 + 1, t, rise);
    EXPECT_EQ(Analyse(), "");
    const double it = 2 * kPi * R * R * R * t;
    EXPECT_NEAR(Torsion_Constant(), it + 2 * kPi * R * t * t * t / 3, 0.01 * it);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_I_Omega], 0.0, 0.0);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Y_M], yc, 1e-6 * R);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Z_M], zc, 1e-6 * R);
    EXPECT_EQ(DWQB_Result_Root()->cells, 1);
}

TEST_F(ShearCentre, BoxTorsionIsBredtPlusOpenPlates) {
    // I_T = 4 A_m^2 / (oint ds / t) + sum L t^3 / 3, webs and flanges of different t.
    const double b = 20, h = 30, tf = 1.2, tw = 0.5;
    Node(1, 0, 0), Node(2, b, 0), Node(3, b, h), Node(4, 0, h);
    Plate(1, 1, 2, tf), Plate(2, 2, 3, tw), Plate(3, 3, 4, tf), Plate(4, 4, 1, tw);
    EXPECT_EQ(Analyse(), "");
    const double am = b * h, flex = 2 * b / tf + 2 * h / tw;
    const double open = (2 * b * tf * tf * tf + 2 * h * tw * tw * tw) / 3;
    const double bredt = 4 * am * am / flex;
    EXPECT_NEAR(Torsion_Constant(), bredt + open, 0.01 * bredt);
    EXPECT_NEAR(Root_Integrals()[kDWQB_I_T_Cells], bredt, 1e-9 * bredt);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Y_M], b / 2, 1e-9);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Z_M], h / 2, 1e-9);
    EXPECT_EQ(DWQB_Result_Root()->cells, 1);
}

TEST_F(ShearCentre, PlatesOnOneLineHaveItAtTheCentroid) {
    // One principal value negligible: the shear centre is the centroid and S = 0;
    // a single plate does not warp.
    Node(1, 0, 0), Node(2, 6, 8), Node(3, 9, 12);
    Plate(1, 1, 2, 0.5), Plate(2, 2, 3, 1.0);
    EXPECT_EQ(Analyse(), "");
    const double A = 0.5 * 10 + 1.0 * 5;
    const double yc = (0.5 * 10 * 3 + 1.0 * 5 * 7.5) / A, zc = yc * 4 / 3;
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Y_M], yc, 1e-9);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_Z_M], zc, 1e-9);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_I_Omega], 0.0, 0.0);
    EXPECT_NEAR(Shear_Centre()[kDWQB_SC_I_Omega_S], 0.0, 1e-9);
}

TEST_F(ShearCentre, WarpingShearFlowsOfAnI) {
    // The warping shear flow vanishes at the free ends, is continuous at the
    // junctions (a line walked from E to A keeps its values from A to E), and
    // carries no resultant force.
    I_Section(0, 0, 20, 30, 1.0, 0.6);
    EXPECT_EQ(Analyse(), "");
    const double* l1 = DWQB_Find_Line(1)->result->shear_block; // tip -> junction
    const double* l2 = DWQB_Find_Line(2)->result->shear_block; // junction -> tip, walked E to A
    const double* web = DWQB_Find_Line(3)->result->shear_block;
    EXPECT_NEAR(l1[kDWQB_S_Sw_A], 0.0, 1e-12);
    EXPECT_NEAR(l2[kDWQB_S_Sw_E], 0.0, 1e-12);
    EXPECT_GT(std::fabs(l2[kDWQB_S_Sw_A]), 1e-3);
    // Into the top junction along line 1, out along line 2 and the web.
    EXPECT_NEAR(l1[kDWQB_S_Sw_E], l2[kDWQB_S_Sw_A] + web[kDWQB_S_Sw_A], 1e-12);
    // The web does not warp about the shear centre: no flow in it.
    EXPECT_NEAR(web[kDWQB_S_Sw_A], 0.0, 1e-12);
    // q_omega = -S_omega / I_omega with S_omega = int omega t ds from the tip:
    // at the junction t b/2 (b h / 4) / 2 = t b^2 h / 16.
    const double iw = 1.0 * 8000 * 900 / 24;
    EXPECT_NEAR(std::fabs(l1[kDWQB_S_Sw_E]), 1.0 * 400 * 30 / 16 / iw, 1e-12);
    const double* g = Root_Integrals();
    EXPECT_NEAR(g[kDWQB_I_Omega_Dy], 0.0, 1e-12);
    EXPECT_NEAR(g[kDWQB_I_Omega_Dz], 0.0, 1e-12);
}

TEST_F(ShearCentre, WarpingValuesAtAPoint) {
    const double b = 20, h = 30;
    I_Section(0, 0, b, h, 1.0, 0.6);
    EXPECT_EQ(Analyse(), "");
    const DWQB_Line* l1 = DWQB_Find_Line(1);
    double           v[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Warping_At(l1, kDWQB_Pole_Shear_Centre, -1.0, 0, 0, v, 0);
    EXPECT_NEAR(std::fabs(v[0]), b * h / 4, 1e-9); // the tip
    EXPECT_NEAR(v[1], 0.0, 1e-12);
    EXPECT_NEAR(v[4], 1.0, 0.0);
    // Normalised: omega / I_omega and the flow as a stress.
    double n[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Warping_At(l1, 0, 1.0, 0, 0, n, 1);
    const double iw = Shear_Centre()[kDWQB_SC_I_Omega];
    double       raw[5] = {0, 0, 0, 0, 0};
    DWQB_Line_Warping_At(l1, kDWQB_Pole_Shear_Centre, 1.0, 0, 0, raw, 0);
    EXPECT_NEAR(n[0], raw[0] / iw, 1e-15);
    EXPECT_NEAR(n[3], raw[3] * raw[4], 1e-15);
    // Without a shear-centre record only the stress factor applies.
    DWQB_Shear_Centre* old = DWQB_Set_Shear_Centre_Record(nullptr);
    double             m[5] = {-7, -7, -7, 0, 0};
    DWQB_Line_Warping_At(l1, 0, 1.0, 0, 0, m, 1);
    EXPECT_NEAR(m[0], -7, 0.0);
    EXPECT_NEAR(m[2], -7, 0.0);
    EXPECT_NEAR(m[3], raw[3] * raw[4], 1e-15);
    DWQB_Set_Shear_Centre_Record(old);
}

TEST_F(ShearCentre, ClosedTubeCarriesNoWarpingFlow) {
    const double R = 5, t = 0.2;
    for (int i = 0; i < 4; ++i) Node(i + 1, R * std::cos(i * kPi / 2), R * std::sin(i * kPi / 2));
    for (int i = 1; i <= 4; ++i) Arc(i, i, i % 4 + 1, t, -R * (1 - std::cos(kPi / 4)));
    EXPECT_EQ(Analyse(), "");
    for (const DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next)
        for (int k = kDWQB_S_Sw_A; k < kDWQB_S_Sw_A + 6; ++k)
            EXPECT_NEAR(l->result->shear_block[k], 0.0, 0.0);
}

TEST(ShearCentreValues, EmptyAndMissing) {
    DWQB_Integrals    g{};
    DWQB_Shear_Centre sc;
    sc.v[0] = 3;
    DWQB_Shear_Centre_Values(&g, &sc);
    for (double x : sc.v) EXPECT_NEAR(x, 0.0, 0.0);
    DWQB_Shear_Centre_Values(&g, nullptr);
}
