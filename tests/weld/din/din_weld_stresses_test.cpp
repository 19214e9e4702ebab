// Weld and profile stresses of the DIN route, worked by hand with
// sigma_w,R,d = 0.95 240 / 1.1 = 207.3 N/mm² (S235, DIN 18800-1), and the
// constructive throat limits.
#include "weld/din/din_weld_stresses.h"

#include "weld/din/din_fixture.h"
#include "weld/din/din_section_values.h"
#include "weld/din/din_weld_route.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kSigma_W_R_D = 0.95 * 240 / 1.1;
constexpr double kPi = 3.14159265358979323846;

struct Din_Stresses : Din_Record_Test {
    // I-profile 300 x 150 x 10 x 10 with welds 4 and 5 of 200 x 5 along z, 10 mm apart.
    void I_Web_Welds() {
        s.shape = DIN_SHAPE_I, s.h = 300, s.b = 150, s.t_f = 10, s.t_w = 10;
        Din_Test_Line(&k, 4, -5, -100, -5, 100, 5, 200);
        Din_Test_Line(&k, 5, 5, -100, 5, 100, 5, 200);
    }
    void Lines(int which) {
        const int* codes = Din_Direction_Codes(which - 1);
        Din_Weld_Group_Values(&s, &k, 5, codes);
        Din_Weld_Line_Stresses(&s, &k, &f, k.poly_count, k.poly_y, k.poly_z, codes, 5, which);
    }
};

TEST_F(Din_Stresses, WebWeldsUnderShearAndBending) {
    I_Web_Welds();
    s.v_z = 100, s.m_y = 10;
    Lines(1);
    // sigma_w = M/I z = 1000 kNcm / 666.7 cm⁴ 10 cm = 150 N/mm²;
    // tau_w = V/A = 100 kN / 20 cm² = 50 N/mm²; sigma_w,v = sqrt(150² + 50²) = 158.1.
    EXPECT_NEAR(s.sigma_w_max, 150, 1e-9);
    EXPECT_NEAR(s.sigma_w_min, -150, 1e-9);
    EXPECT_NEAR(s.tau_w, 50, 1e-9);
    EXPECT_NEAR(s.sigma_wv, std::sqrt(150.0 * 150 + 2500), 1e-9);
    EXPECT_NEAR(s.u_w_v, 158.11 / 207.27, 0.0005); // 0.763
    EXPECT_NEAR(s.u_w_v, 0.763, 0.0005);
    EXPECT_EQ(f.failed, 0);
    // The same with only welds along y: no weld takes V_z.
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_I, s.h = 300, s.b = 150, s.t_f = 10, s.t_w = 10, s.v_z = 100;
    Din_Test_Line(&k, 1, -75, -150, 75, -150, 5, 150);
    Lines(1);
    EXPECT_EQ(f.failed, 1);
    EXPECT_EQ(f.no_vz_weld, 1);
}

TEST_F(Din_Stresses, NoWeldAreaFailsWithoutNumbers) {
    s.shape = DIN_SHAPE_I, s.v_z = 10, s.n = 5;
    Lines(1);
    EXPECT_EQ(f.failed, 1);
    EXPECT_EQ(f.no_vz_weld, 1);
    EXPECT_EQ(f.no_vy_weld, 0);
    EXPECT_TRUE(std::isfinite(s.u_w_sigma) && std::isfinite(s.u_w_v));
}

TEST_F(Din_Stresses, ThroatLimits) {
    struct Case {
        const char* what;
        int         which, weld;
        double      a, t_f, t_w, plate;
        int         plate_07t, profile_07t, web_07t;
    };
    // 0.7001 t: 7.5 > 7.001 on a 10 mm plate, 7.0 is not.
    const Case cases[] = {
        {"weld 8 of 7.5 on 10 mm", 1, 8, 7.5, 20, 20, 10, 1, 0, 0},
        {"weld 8 of 7.0 on 10 mm", 1, 8, 7.0, 20, 20, 10, 0, 0, 0},
        {"I web weld beyond 0.7 t_w", 1, 4, 6.0, 20, 8, 20, 0, 0, 1},
        {"I flange weld beyond 0.7 t_f", 1, 2, 6.0, 8, 20, 20, 0, 1, 0},
        {"angle: welds 1 and 2 on the web", 5, 1, 6.0, 20, 8, 20, 0, 0, 1},
        {"hollow section: no limits", 2, 2, 15.0, 8, 8, 20, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Din_Test_State(&s, &k, &f);
        s.shape = c.which - 1, s.t_f = c.t_f, s.t_w = c.t_w, s.plate_t = c.plate / 10, s.n = 10;
        Din_Test_Line(&k, c.weld, 0, 0, 0, 100, c.a, 100);
        Lines(c.which);
        EXPECT_EQ(f.plate_07t, c.plate_07t);
        EXPECT_EQ(f.profile_07t, c.profile_07t);
        EXPECT_EQ(f.web_07t, c.web_07t);
    }
    // An all-round weld of a hollow section: no flag, whatever its throat.
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_RHS, s.weld_layout = 2, s.h = 200, s.b = 100, s.t_f = s.t_w = 5;
    s.plate_t = 1.0, s.n = 10;
    const double py[4] = {-5, 5, 5, -5}, pz[4] = {-10, -10, 10, 10};
    k.poly_count = 4;
    std::copy(py, py + 4, k.poly_y), std::copy(pz, pz + 4, k.poly_z);
    Din_Weld_Group_Values(&s, &k, 12, Din_Direction_Codes(1));
    Din_Weld_Line_Stresses(&s, &k, &f, 4, k.poly_y, k.poly_z, Din_Direction_Codes(1), 12, 2);
    EXPECT_EQ(f.plate_07t + f.profile_07t + f.web_07t, 0);
}

TEST_F(Din_Stresses, ThinSingleThroatIsCheckedAsGivenAndLimitedAtTwoMillimetres) {
    // Weld 4 of 1.5 x 100 along z under N = 30 kN: sigma = 30 / 1.5 cm² = 200 N/mm².
    s.shape = DIN_SHAPE_I, s.t_f = 10, s.t_w = 10, s.n = 30;
    Din_Test_Line(&k, 4, 0, -50, 0, 50, 1.5, 100);
    k.sk_a[6] = 1.0; // a weld without length keeps its throat
    Lines(1);
    EXPECT_NEAR(s.sigma_w_max, 200, 1e-9);
    EXPECT_EQ(k.sk_a[4], 2.0);
    EXPECT_EQ(k.sk_a[6], 1.0);
}

TEST_F(Din_Stresses, TubeRing) {
    // D 100, t 5, ring a = 4: A_w = 12.57 cm²; N = -100 kN with half of it
    // carried by contact: sigma_w = 50 / 12.57 = 39.8 N/mm².
    s.shape = DIN_SHAPE_TUBE, s.h = 100, s.t_w = 5, s.a_design = 4;
    s.n = -100, s.contact_share = 50;
    Din_Tube_Values(&s);
    double u[3];
    Din_Tube_Stresses(&s, &k, &f, 4, &u[0], &u[1], &u[2]);
    EXPECT_NEAR(s.sigma_w_min, -50.0 / (kPi * 4) * 10, 1e-9);
    EXPECT_NEAR(u[0], 50.0 / (kPi * 4) * 10 / kSigma_W_R_D, 1e-9);
    // The profile takes the full N: 100 kN / 14.92 cm².
    EXPECT_NEAR(s.sigma_min, -100 / (kPi / 4 * 1900 / 100) * 10, 1e-9);
    // A shear force and its negative give the same weld utilisation.
    s.n = 0, s.v_z = 20;
    Din_Tube_Stresses(&s, &k, &f, 4, &u[0], &u[1], &u[2]);
    const double positive = u[2];
    s.v_z = -20;
    Din_Tube_Stresses(&s, &k, &f, 4, &u[0], &u[1], &u[2]);
    EXPECT_NEAR(u[2], positive, 1e-12);
    // tau_max of the ring: 2 V / A_w.
    EXPECT_NEAR(s.tau_w, 2 * 20 / (kPi * 4) * 10, 1e-9);
}

// The shear of a ring is that of the resultant shear V = sqrt(V_y² + V_z²):
// tau_max = 2 V / A for the tube's wall and the weld ring alike, whatever
// the signs and the direction of V. Tube D 100, t 5 (A = 14.92 cm²), ring
// a = 4 (A_w = 12.57 cm²); round bar D 60 with the same ring throat.
TEST_F(Din_Stresses, RingShearIsThatOfTheResultant) {
    struct Case {
        double v_y, v_z;
    };
    const double r2 = 100 * std::sqrt(2.0);
    const Case   cases[] = {{100, 100}, {100, -100}, {-100, 100}, {-100, -100}, {r2, 0}, {0, -r2}};
    for (int shape : {DIN_SHAPE_TUBE, DIN_SHAPE_ROUND}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << shape << ": " << c.v_y << ", " << c.v_z);
            Din_Test_State(&s, &k, &f);
            s.shape = shape, s.h = shape == DIN_SHAPE_TUBE ? 100 : 60, s.t_w = 5, s.a_design = 4;
            s.v_y = c.v_y, s.v_z = c.v_z;
            double u[3];
            if (shape == DIN_SHAPE_TUBE) {
                Din_Tube_Values(&s);
                Din_Tube_Stresses(&s, &k, &f, 4, &u[0], &u[1], &u[2]);
                EXPECT_NEAR(s.tau_max, 2 * r2 / (kPi / 4 * 1900 / 100) * 10, 1e-9);
            } else {
                Din_Round_Bar_Values(&s);
                Din_Round_Bar_Stresses(&s, &k, &f, 4, &u[0], &u[1], &u[2]);
            }
            const double a_w = kPi * s.h * 4 / 100; // cm²
            EXPECT_NEAR(s.tau_w, 2 * r2 / a_w * 10, 1e-9);
            EXPECT_NEAR(u[1], 2 * r2 / a_w * 10 / kSigma_W_R_D, 1e-9);
            EXPECT_NEAR(u[2], u[1], 1e-9); // no normal stress
        }
    }
}

TEST_F(Din_Stresses, RoundBarUnderShearHasItsLargestStressAtTheCentre) {
    // tau_max = 4/3 V/A at the centre (eta = 0): sigma_v = sqrt 3 tau_max.
    s.shape = DIN_SHAPE_ROUND, s.h = 60, s.a_design = 4, s.v_z = 30;
    Din_Round_Bar_Values(&s);
    Din_Round_Bar_Stresses(&s, &k, &f, 4, nullptr, nullptr, nullptr);
    const double tau = 4.0 / 3 * 30 / (kPi * 9) * 10;
    EXPECT_NEAR(s.tau_max, tau, 1e-9);
    EXPECT_NEAR(s.sigma_v, std::sqrt(3.0) * tau, 1e-9);
    EXPECT_EQ(s.grid_sigma_v[0], 0.0);
}

TEST_F(Din_Stresses, FlatBarSingleWeldsWithoutSideWeldsTakeNoVz) {
    s.shape = DIN_SHAPE_FLAT, s.h = 100, s.t_f = 10, s.v_z = 5;
    k.sk_a[1] = k.sk_a[4] = 4, k.sk_l[1] = k.sk_l[4] = 10;
    Din_Flat_Bar_Values(&s, &k);
    Din_Flat_Bar_Stresses(&s, &k, &f, 4, nullptr, nullptr, nullptr);
    EXPECT_EQ(f.failed, 1);
    EXPECT_EQ(f.no_vz_weld, 1);
    // Under N alone every grid point has the same stress: the first one met stays.
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_FLAT, s.h = 100, s.t_f = 10, s.n = 10, s.weld_layout = 2, s.a_design = 4;
    Din_Flat_Bar_Values(&s, &k);
    Din_Flat_Bar_Stresses(&s, &k, &f, 4, nullptr, nullptr, nullptr);
    EXPECT_EQ(s.grid_sigma_max[0], -0.5);
    EXPECT_EQ(s.grid_sigma_max[1], 0.5);
    EXPECT_NEAR(s.sigma_max, 10.0, 1e-9); // 10 kN / 10 cm²
}

TEST_F(Din_Stresses, LimitsWithoutAResistance) {
    Din_Limits lim;
    EXPECT_TRUE(Din_Limit_Stresses(s, &lim));
    EXPECT_NEAR(lim.sigma_w_r_d, kSigma_W_R_D, 1e-12);
    EXPECT_NEAR(lim.sigma_r, 240 / 1.1, 1e-12);
    s.gamma_m = 0.005;
    EXPECT_FALSE(Din_Limit_Stresses(s, &lim));
    s.gamma_m = 1.1, s.profile_user_values = 1, s.profile_user_fy = 0.5f;
    EXPECT_FALSE(Din_Limit_Stresses(s, &lim));
    s.profile_user_values = 0, s.weld_user_values = 1, s.weld_user_fy = 240,
    s.weld_user_alpha_w = 0;
    EXPECT_FALSE(Din_Limit_Stresses(s, &lim));
}

} // namespace
