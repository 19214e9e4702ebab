// Section forces and point stresses: the force transforms by mode, the
// stresses at check points with their extremes, and the plate look-up.

#include "profiles/section_forces.h"

#include "profiles/section_line_models.h"
#include "thinwall/section_link.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kPi = 3.141592653589793;

struct Forces {
    double n, v_y, v_z, m_x, m_y, m_z, a_7, a_8;
};

Forces Transformed(Forces f, double angle, int mode) {
    Transform_Section_Forces(&f.n, &f.v_y, &f.v_z, &f.m_x, &f.m_y, &f.m_z, &f.a_7, &f.a_8, angle,
                             mode);
    return f;
}

struct Section_Forces : ::testing::Test {
    std::unique_ptr<Section_Stress_Data> data = std::make_unique<Section_Stress_Data>();
    double                               values[kDWQB_N_Values] = {};
    void                                 SetUp() override {
        *data = Section_Stress_Data{};
        data->force_cos = 1.0;
        data->values = values;
        Set_Section_Stress_Target(data.get());
    }
    void TearDown() override { Set_Section_Stress_Target(nullptr); }

    // The four corners of a rectangle b x h about its centroid, with the
    // unit stresses of sigma = N/A + M_y z/I_y - M_z y/I_z and tau = V_z/A.
    void Rectangle(double b, double h) {
        const double A = b * h, I_y = b * h * h * h / 12, I_z = h * b * b * b / 12;
        const double corners[4][2] = {
            {b / 2, h / 2}, {-b / 2, h / 2}, {b / 2, -h / 2}, {-b / 2, -h / 2}};
        data->n_points = 4;
        for (int i = 0; i < 4; ++i) {
            Section_Check_Point& p = data->point[i];
            p = Section_Check_Point{};
            p.y = corners[i][0], p.z = corners[i][1];
            p.c_n = 1 / A;
            p.c_m_y = p.z / I_y;
            p.c_m_z = -p.y / I_z;
            p.c_v_z = 1 / A;
        }
    }
};

} // namespace

TEST_F(Section_Forces, ResultantModeTakesBothShearsAndMomentsTogether) {
    const Forces f = Transformed({1, 3, 4, -2, 3, 4, 0, 0}, 0.3, 7);
    EXPECT_DOUBLE_EQ(f.v_y, 0.0);
    EXPECT_DOUBLE_EQ(f.v_z, 5.0);
    EXPECT_DOUBLE_EQ(f.m_y, 5.0);
    EXPECT_DOUBLE_EQ(f.m_z, 0.0);
    EXPECT_DOUBLE_EQ(f.m_x, 2.0);
    EXPECT_DOUBLE_EQ(f.n, 1.0);
}

TEST_F(Section_Forces, ModesOutsideTheTableGiveZeros) {
    for (int mode : {0, 8, 9, -1}) {
        SCOPED_TRACE(mode);
        const Forces f = Transformed({1, 2, 3, 4, 5, 6, 7, 8}, 0.5, mode);
        for (double v : {f.n, f.v_y, f.v_z, f.m_x, f.m_y, f.m_z, f.a_7, f.a_8}) EXPECT_EQ(v, 0.0);
    }
}

TEST_F(Section_Forces, RotationModesTurnShearsAndMoments) {
    // A quarter turn: V_y' = V_z, V_z' = -V_y, likewise for the moments.
    Forces f = Transformed({1, 2, 3, 4, 5, 6, 7, 8}, kPi / 2, 2);
    EXPECT_NEAR(f.v_y, 3, 1e-12);
    EXPECT_NEAR(f.v_z, -2, 1e-12);
    EXPECT_NEAR(f.m_y, 6, 1e-12);
    EXPECT_NEAR(f.m_z, -5, 1e-12);
    EXPECT_EQ(f.m_x, 4.0);
    f = Transformed({1, 2, 3, 4, 5, 6, 7, 8}, 0.7, 4);
    EXPECT_EQ(f.v_y, 2.0);
    EXPECT_EQ(f.m_z, 6.0);
    f = Transformed({0, 3, 4, -1, 5, 6, 0, 0}, kPi / 2, 6);
    EXPECT_NEAR(f.v_y, 5, 1e-12); // the resultant 5 along z, then turned onto y
    EXPECT_NEAR(f.v_z, 0, 1e-12);
    EXPECT_NEAR(f.m_y, 6, 1e-12);
    EXPECT_EQ(f.m_x, 1.0);
}

TEST_F(Section_Forces, NoCheckPointsGiveZeroStresses) {
    data->n_points = 0;
    data->mode = 1;
    data->stress.maximum[0] = 99;
    EXPECT_EQ(Calc_Section_Point_Stresses(10, 1, 2, 3, 4, 5, 6, 7), 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(data->stress.maximum[k], 0.0);
        EXPECT_EQ(data->stress.minimum[k], 0.0);
        EXPECT_EQ(data->stress.largest[k], 0.0);
    }
}

TEST_F(Section_Forces, CornerStressesOfARectangle) {
    const double b = 10, h = 20, A = 200, W_y = b * h * h / 6, W_z = h * b * b / 6;
    Rectangle(b, h);
    data->mode = 1;
    const double N = -100, M_y = 2000, M_z = 500, V_z = 30;
    ASSERT_EQ(Calc_Section_Point_Stresses_7(N, 0, V_z, 0, M_y, M_z, 0), 0);
    // sigma = N/A + M_y/W_y (bottom, z > 0, in tension) - M_z/W_z (y > 0 side)
    const double expected[4] = {N / A + M_y / W_y - M_z / W_z, N / A + M_y / W_y + M_z / W_z,
                                N / A - M_y / W_y - M_z / W_z, N / A - M_y / W_y + M_z / W_z};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(data->stress.value[kStress_Sigma][i], expected[i], 1e-12) << i;
        EXPECT_NEAR(data->stress.value[kStress_Tau][i], V_z / A, 1e-12);
        EXPECT_NEAR(data->stress.value[kStress_Comparison][i],
                    std::sqrt(expected[i] * expected[i] + 3 * (V_z / A) * (V_z / A)), 1e-12);
    }
    EXPECT_NEAR(data->stress.maximum[kStress_Sigma], expected[1], 1e-12);
    EXPECT_EQ(data->stress.max_point[kStress_Sigma], 1);
    EXPECT_NEAR(data->stress.minimum[kStress_Sigma], expected[2], 1e-12);
    EXPECT_EQ(data->stress.min_point[kStress_Sigma], 2);
    EXPECT_NEAR(data->stress.largest[kStress_Sigma], std::fabs(expected[2]), 1e-12);
    EXPECT_EQ(data->stress.largest_point[kStress_Sigma], 2);
    // All four shear stresses tie: the first point wins.
    EXPECT_EQ(data->stress.max_point[kStress_Tau], 0);
    EXPECT_EQ(data->stress.min_point[kStress_Tau], 0);
}

TEST_F(Section_Forces, SectionModeTakesTheForcesToItsAxes) {
    Rectangle(10, 20);
    data->mode = 7; // a resultant moment of 5 about y
    Calc_Section_Point_Stresses(0, 0, 0, 0, 3, 4, 0, 0);
    EXPECT_NEAR(data->stress.value[kStress_Sigma][0], 5 * 10 / (10 * 8000 / 12.0), 1e-12);
    data->mode = 0; // a failed set-up computes nothing
    Calc_Section_Point_Stresses(100, 0, 0, 0, 3, 4, 0, 0);
    EXPECT_EQ(data->stress.value[kStress_Sigma][0], 0.0);
}

TEST_F(Section_Forces, BendingAboutOneAxisOntoThePrincipalAxes) {
    // One check point with unit coefficients reads the transformed forces.
    data->n_points = 1;
    data->point[0] = Section_Check_Point{};
    data->point[0].c_m_y = 1, data->point[0].c_v_y = 1;
    data->mode = 4;
    values[kDWQB_V_I_Y] = 100, values[kDWQB_V_I_YZ] = -20; // j = 0.2
    const double a = 0.4;
    data->force_angle = a, data->force_cos = std::cos(a), data->force_sin = std::sin(a);
    Calc_Section_Point_Stresses(0, 7, 3, 0, 10, 9, 0, 0); // the given V_y and M_z are dropped
    EXPECT_NEAR(data->stress.value[kStress_Sigma][0], 10 * (std::cos(a) + 0.2 * std::sin(a)),
                1e-12);
    EXPECT_NEAR(data->stress.value[kStress_Tau][0], 3 * (std::sin(a) - 0.2 * std::cos(a)), 1e-12);
    // Below 0.001 rad the forces stay as given.
    data->force_angle = 0.0005;
    Calc_Section_Point_Stresses(0, 7, 3, 0, 10, 9, 0, 0);
    EXPECT_DOUBLE_EQ(data->stress.value[kStress_Sigma][0], 10.0);
    EXPECT_DOUBLE_EQ(data->stress.value[kStress_Tau][0], 7.0);
}

TEST_F(Section_Forces, PlatesHandOutCtAndEndStressesInNPerMm2) {
    Rectangle(10, 20);
    data->mode = 1;
    Calc_Section_Point_Stresses(0, 0, 0, 0, 1000, 0, 0, 0); // +-1.5 kN/cm² at the bottom, top
    data->n_plates = 2;
    data->plate[0] = {kPlate_Outstand_First, {0, 2}, 0.4, {0, 0}};
    data->plate[1] = {kPlate_Internal, {0, 2}, 12.5, {0.25, 0.5}};
    double c_t = 0, s1 = 0, s2 = 0;
    EXPECT_EQ(Get_Section_Plate(0, &c_t, &s1, &s2), kPlate_Outstand_First);
    EXPECT_DOUBLE_EQ(c_t, 1.0);
    EXPECT_NEAR(s1, 15.0, 1e-12);
    EXPECT_NEAR(s2, -15.0, 1e-12);
    EXPECT_EQ(Get_Section_Plate(1, &c_t, &s1, &s2), kPlate_Internal);
    EXPECT_DOUBLE_EQ(c_t, 12.5);
    EXPECT_NEAR(s1, 15 * 0.75 - 15 * 0.25, 1e-12);
    EXPECT_NEAR(s2, -15 * 0.5 + 15 * 0.5, 1e-12);
    for (int index : {2, -1}) {
        EXPECT_EQ(Get_Section_Plate(index, &c_t, &s1, &s2), kPlate_None);
        EXPECT_EQ(c_t, 0.0);
        EXPECT_EQ(s1, 0.0);
        EXPECT_EQ(s2, 0.0);
    }
    EXPECT_EQ(Get_Section_Plate(0, nullptr, nullptr, nullptr), kPlate_Outstand_First);
}

TEST_F(Section_Forces, ForcesMovedToAnotherReferencePoint) {
    // N at (2, 3) seen from the origin: M_y = N e_z, M_z = -N e_y; V_z at
    // e_y = 2 twists by V_z e_y, V_y at e_z = 3 by -V_y e_z.
    Forces f{10, 1, 4, 0, 0, 0, 0, 0};
    Shift_Rotate_Section_Forces(2, 3, 0, 0, 0, &f.n, &f.v_y, &f.v_z, &f.m_x, &f.m_y, &f.m_z, &f.a_7,
                                &f.a_8);
    EXPECT_DOUBLE_EQ(f.m_y, 30.0);
    EXPECT_DOUBLE_EQ(f.m_z, -20.0);
    EXPECT_DOUBLE_EQ(f.m_x, 4 * 2 - 1 * 3);
    Forces g{10, 1, 4, 0, 0, 0, 0, 0};
    Rotate_Shift_Section_Forces(2, 3, 0, 0, kPi / 2, &g.n, &g.v_y, &g.v_z, &g.m_x, &g.m_y, &g.m_z,
                                &g.a_7, &g.a_8);
    EXPECT_NEAR(g.v_y, 4, 1e-12);
    EXPECT_NEAR(g.v_z, -1, 1e-12);
    EXPECT_NEAR(g.m_x, -1 * 2 - 4 * 3, 1e-12);
}
