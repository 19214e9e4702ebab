// Basic section values of the centre-line model and the two shared tools,
// checked against closed-form values of plates, I- and T-sections.

#include <gtest/gtest.h>

#include <cmath>

#include "thinwall/basic_values.h"
#include "thinwall/run_state.h"
#include "thinwall/section_link.h"
#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class BasicValues : public ::testing::Test {
protected:
    double* v = nullptr;
    void    SetUp() override {
        DWQB_Reset_Model();
        *DWQB_Run() = DWQB_Run_State{};
        v = DWQB_Section().values;
        for (int i = 0; i < kDWQB_N_Values; ++i) v[i] = 0.0;
    }
    void TearDown() override { DWQB_Reset_Model(); }

    void Node(int n, double y, double z) { DWQB_Add_Node(n, y, z); }
    void Line(int n, int a, int e, double t) { DWQB_Add_Line_Constant_T(n, a, e, t); }

    // The line sums the run makes before this step: length, area, A, y_S, z_S.
    void Calc(int basic_mode = 0, int flags = 0) {
        DWQB_Run_State* r = DWQB_Run();
        r->flags = flags;
        r->basic_mode = basic_mode;
        double A = 0, sy = 0, sz = 0;
        for (DWQB_Line* l = DWQB_Get_Model()->first_line; l; l = l->next) {
            double dy = l->node_e->y - l->node_a->y, dz = l->node_e->z - l->node_a->z;
            l->length = std::sqrt(dy * dy + dz * dz);
            l->area = l->t_mean * l->length;
            A += l->area;
            sy += l->area * (l->node_a->y + l->node_e->y) / 2;
            sz += l->area * (l->node_a->z + l->node_e->z) / 2;
        }
        r->area = A;
        r->y_s = A > 0 ? sy / A : 0;
        r->z_s = A > 0 ? sz / A : 0;
        DWQB_Calc_Basic_Values();
    }
};

} // namespace

TEST_F(BasicValues, SinglePlateOnCentreLinesAndAsRectangle) {
    // Plate of length 10 and thickness 1 along y.
    Node(1, 0, 0), Node(2, 10, 0);
    Line(1, 1, 2, 1.0);
    Calc(0);
    EXPECT_EQ(DWQB_Get_Model()->status, 5); // no second moment across the plate
    EXPECT_NEAR(v[kDWQB_V_I_Z], 1000.0 / 12, 1e-9);
    EXPECT_NEAR(v[kDWQB_V_I_Z0], 1000.0 / 3, 1e-9);

    DWQB_Get_Model()->status = 0;
    Calc(1);
    EXPECT_EQ(DWQB_Get_Model()->status, 0);
    EXPECT_NEAR(v[kDWQB_V_I_Y], 10.0 / 12, 1e-12); // L t^3 / 12
    EXPECT_NEAR(v[kDWQB_V_I_Z], 1000.0 / 12, 1e-9);
    EXPECT_NEAR(v[kDWQB_V_I_Eta], 10.0 / 12, 1e-12); // the smaller one stays on eta
    EXPECT_NEAR(v[kDWQB_V_Alpha], 0.0, 0.0);
    // Extremes from the rectangle corners: W = I / (t/2) and I / (L/2).
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Pos], (10.0 / 12) / 0.5, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Neg], -(10.0 / 12) / 0.5, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_W_Zeta_Pos], (1000.0 / 12) / 5, 1e-9);
    // The centre-line values stay with the run.
    EXPECT_NEAR(DWQB_Run()->line_i_y, 0.0, 1e-12);
    EXPECT_NEAR(DWQB_Run()->line_i_z, 1000.0 / 12, 1e-9);
}

TEST_F(BasicValues, DoublySymmetricISection) {
    // h = 20, b = 10, t_f = 1, t_w = 0.6, flanges split at the web.
    const double h = 20, b = 10, tf = 1, tw = 0.6;
    Node(1, -b / 2, h / 2), Node(2, 0, h / 2), Node(3, b / 2, h / 2);
    Node(4, -b / 2, -h / 2), Node(5, 0, -h / 2), Node(6, b / 2, -h / 2);
    Line(1, 1, 2, tf), Line(2, 2, 3, tf), Line(3, 2, 5, tw), Line(4, 4, 5, tf), Line(5, 5, 6, tf);
    Calc(0);
    const double iy = 2 * b * tf * (h / 2) * (h / 2) + tw * h * h * h / 12;
    const double iz = 2 * tf * b * b * b / 12;
    EXPECT_NEAR(v[kDWQB_V_Alpha], 0.0, 0.0);
    EXPECT_NEAR(v[kDWQB_V_I_Eta], iy, 1e-9);
    EXPECT_NEAR(v[kDWQB_V_I_Zeta], iz, 1e-9);
    EXPECT_NEAR(v[kDWQB_V_I_P], iy + iz, 1e-9);
    EXPECT_NEAR(v[kDWQB_V_I_YZ], 0.0, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Pos], iy / (h / 2), 1e-9);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Neg], -iy / (h / 2), 1e-9);
    EXPECT_NEAR(v[kDWQB_V_W_Zeta_Neg], -iz / (b / 2), 1e-9);
    EXPECT_NEAR(v[kDWQB_V_Rho_Eta], 0.0, 1e-12);
    EXPECT_EQ(DWQB_Get_Model()->status, 0);
}

TEST_F(BasicValues, PrincipalAxesAt30And60Degrees) {
    // Two crossing plates through the origin: one of length 4 at angle phi + 90
    // degrees, one of length 2 at phi. About the axis at phi the long plate gives
    // I = t 4^3 / 12, the short one 0; about the other axis t 2^3 / 12.
    struct Case {
        double phi_deg, alpha, i_eta, i_zeta;
    };
    const double big = 64.0 / 12, small = 8.0 / 12;
    const Case   cases[] = {{30, kPi / 6, big, small}, {60, -kPi / 6, small, big}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phi_deg);
        SetUp();
        double p = c.phi_deg * kPi / 180, q = p + kPi / 2;
        Node(1, 2 * std::cos(q), 2 * std::sin(q)), Node(2, -2 * std::cos(q), -2 * std::sin(q));
        Node(3, std::cos(p), std::sin(p)), Node(4, -std::cos(p), -std::sin(p));
        Line(1, 1, 2, 1.0), Line(2, 3, 4, 1.0);
        Calc(0);
        EXPECT_NEAR(v[kDWQB_V_Alpha], c.alpha, 1e-12);
        EXPECT_NEAR(v[kDWQB_V_I_Eta], c.i_eta, 1e-12);
        EXPECT_NEAR(v[kDWQB_V_I_Zeta], c.i_zeta, 1e-12);
        // Node 3 lies on the axis at phi: at 60 degrees that is the zeta axis.
        const DWQB_Node* n3 = DWQB_Get_Model()->first_node->next->next;
        EXPECT_NEAR(c.phi_deg < 45 ? n3->work[1] : n3->work[0], 0.0, 1e-12);
    }
}

TEST_F(BasicValues, ExtremeDistanceOfExactly0001GivesNoModulus) {
    Node(1, -5, 0.001), Node(2, 5, 0.001), Node(3, -5, -0.001), Node(4, 5, -0.001);
    Line(1, 1, 2, 1.0), Line(2, 3, 4, 1.0);
    Calc(0);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Pos], 0.0, 0.0);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Neg], 0.0, 0.0);
    EXPECT_NEAR(v[kDWQB_V_W_Zeta_Pos], v[kDWQB_V_I_Zeta] / 5, 1e-12);
}

TEST_F(BasicValues, TSectionThirdMomentRatio) {
    // Flange (-1, 0)-(1, 0) and web (0, 0)-(0, -2), t = 1: z_S = -0.5,
    // I_y = 2 (0.5)^2 + (0.5^3 + 1.5^3) / 3 = 5/3, I_z = 2^3 / 12;
    // int zeta (eta^2 + zeta^2) = 0.5 (2/3 + 0.5) + (0.5^4 - 1.5^4) / 4 = -2/3.
    Node(1, -1, 0), Node(2, 0, 0), Node(3, 1, 0), Node(4, 0, -2);
    Line(1, 1, 2, 1.0), Line(2, 2, 3, 1.0), Line(3, 2, 4, 1.0);
    Calc(0);
    EXPECT_NEAR(v[kDWQB_V_I_Y], 5.0 / 3, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_I_Y0], 5.0 / 3 + 4 * 0.25, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_Rho_Eta], -0.4, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_Rho_Zeta], 0.0, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Pos], (5.0 / 3) / 0.5, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_W_Eta_Neg], -(5.0 / 3) / 1.5, 1e-12);
}

TEST_F(BasicValues, PresetPrincipalValuesStay) {
    Node(1, 0, 0), Node(2, 10, 0), Node(3, 10, 4);
    Line(1, 1, 2, 1.0), Line(2, 2, 3, 1.0);
    v[kDWQB_V_Alpha] = kPi / 6;
    v[kDWQB_V_I_Eta] = 4.0;
    v[kDWQB_V_I_Zeta] = 1.0;
    for (int s = kDWQB_V_W_Eta_Pos; s <= kDWQB_V_W_Zeta_Neg; ++s) v[s] = 10.0 + s;
    Calc(1, kDWQB_Flag_Basic_Preset);
    EXPECT_NEAR(v[kDWQB_V_Alpha], kPi / 6, 0.0);
    EXPECT_NEAR(v[kDWQB_V_I_Eta], 4.0, 0.0);
    for (int s = kDWQB_V_W_Eta_Pos; s <= kDWQB_V_W_Zeta_Neg; ++s) EXPECT_NEAR(v[s], 10.0 + s, 0.0);
    // I_y = 4 cos^2 + 1 sin^2, I_z = 4 sin^2 + 1 cos^2, I_yz = (1 - 4) sin cos.
    EXPECT_NEAR(v[kDWQB_V_I_Y], 3.25, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_I_Z], 1.75, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_I_YZ], -3.0 * std::sqrt(3.0) / 4, 1e-12);
    const DWQB_Run_State* r = DWQB_Run();
    EXPECT_NEAR(v[kDWQB_V_I_Y0], 3.25 + r->area * r->z_s * r->z_s, 1e-12);
    EXPECT_NEAR(v[kDWQB_V_I_YZ0], -3.0 * std::sqrt(3.0) / 4 + r->area * r->y_s * r->z_s, 1e-12);
}

TEST(PlateRectMoments, RectangleInAnyDirection) {
    // L = 5, t = 2: 12 I_y = L t^3 (about the plate axis), 12 I_z = 4 t L^3 (from its end).
    double yy, zz, yz;
    DWQB_Plate_Rect_Moments(0, 5, 0, 0, 2, &yy, &zz, &yz);
    EXPECT_NEAR(yy, 40.0, 1e-12);
    EXPECT_NEAR(zz, 1000.0, 1e-12);
    EXPECT_NEAR(yz, 0.0, 1e-12);
    double yy2, zz2, yz2; // the same plate walked from E to A
    DWQB_Plate_Rect_Moments(5, 0, 0, 0, 2, &yy2, &zz2, &yz2);
    EXPECT_NEAR(yy2, 40.0, 1e-12);
    EXPECT_NEAR(zz2, 1000.0, 1e-12);
    // Turned by 90 degrees the two swap.
    DWQB_Plate_Rect_Moments(0, 0, 0, 5, 2, &yy, &zz, &yz);
    EXPECT_NEAR(yy, 1000.0, 1e-12);
    EXPECT_NEAR(zz, 40.0, 1e-12);
    DWQB_Plate_Rect_Moments(1, 1, 1, 1, 2, &yy, &zz, &yz);
    EXPECT_NEAR(yy + zz + yz, 0.0, 0.0);
}

TEST(PrincipalValues, RegularisesANearlySingularTensor) {
    double a = 1, b = 1e-9, ab = 0, inv = 0;
    EXPECT_EQ(DWQB_Principal_Values(&a, &b, &ab, &inv), 0);
    EXPECT_NEAR(inv, 1e6, 1e-6);
    EXPECT_NEAR(a, 1.0, 1e-15);
    EXPECT_NEAR(b, 1e-6, 1e-18);
    EXPECT_NEAR(ab, 0.0, 1e-18);

    a = 2, b = 2, ab = 1;
    EXPECT_EQ(DWQB_Principal_Values(&a, &b, &ab, &inv), 1);
    EXPECT_NEAR(inv, 1.0 / 3, 1e-15); // eigenvalues 3 and 1
    EXPECT_NEAR(ab, 1.0, 0.0);

    a = -2, b = 1, ab = 0;
    EXPECT_EQ(DWQB_Principal_Values(&a, &b, &ab, &inv), 1);
    EXPECT_NEAR(inv, -2.0, 1e-15); // a product that is not positive is given as it is

    a = b = ab = 0;
    EXPECT_EQ(DWQB_Principal_Values(&a, &b, &ab, &inv), 1);
    EXPECT_NEAR(inv, 0.0, 0.0);
}
