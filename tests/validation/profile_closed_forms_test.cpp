// Closed-form section values of parametrised rolled profiles against published
// catalogue values: the manufacturer's sales programme for HE 280 A, IPE 300
// and the equal angle L 100 x 100 x 10, and the EN 10210-2 values of the
// hot-finished hollow sections RHS 200 x 100 x 8 (corner radii 1.5 t outside,
// t inside) and CHS 88.9 x 5.0. Catalogue units are cm, cm², cm⁴.
#include <gtest/gtest.h>

#include "profiles/profile_fixture.h"
#include "profiles/profile_values.h"

namespace pf = profile_fixture;

namespace {

Profil Rolled(int type, double h, double b, double t_w, double t_f, double r, double r_2) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = type;
    p.h = h;
    p.b_fo = p.b_fu = b;
    p.t_w = t_w;
    p.t_fo = p.t_fu = t_f;
    p.rolled = 1;
    p.r_o = p.r_u = r;
    p.r_2o = p.r_2u = r_2;
    EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    return p;
}

} // namespace

TEST(ProfileClosedForms, HE280A) {
    const Profil p = Rolled(PROFIL_H, 270, 280, 8, 13, 24, 0);
    // The catalogue rounds A to 0.1 cm².
    EXPECT_NEAR(p.A / 100, 97.3, 0.05);
    // Spandrels as point areas without own moments: 0.1 %.
    EXPECT_NEAR(p.I_y / 1e4, 13670, 13670 * 0.001);
    EXPECT_NEAR(p.A_vz / 100, 31.74, 0.01);
    EXPECT_NEAR(p.d_w, 196, 1e-9);
}

TEST(ProfileClosedForms, IPE300) {
    const Profil p = Rolled(PROFIL_I, 300, 150, 7.1, 10.7, 15, 0);
    EXPECT_NEAR(p.A / 100, 53.81, 0.01);
    EXPECT_NEAR(p.I_y / 1e4, 8356, 8356 * 0.001);
    EXPECT_NEAR(p.A_vz / 100, 25.68, 0.01);
    EXPECT_NEAR(p.d_w, 248.6, 1e-9);
}

TEST(ProfileClosedForms, EqualAngle100x100x10) {
    const Profil p = Rolled(PROFIL_ANGLE, 100, 100, 10, 10, 12, 6);
    // Catalogue: A 19.2 cm², centroid 2.82 cm from the back of each leg.
    EXPECT_NEAR(p.A / 100, 19.2, 0.05);
    EXPECT_NEAR(p.y_s, -28.2, 0.1);
    EXPECT_NEAR(p.z_s, 100 - 28.2, 0.1);
    // I_y = I_z = 176.7 cm⁴, I_yz = -104 cm⁴; point spandrels: 0.5 %.
    EXPECT_NEAR(p.I_y / 1e4, 176.7, 176.7 * 0.005);
    EXPECT_NEAR(p.I_yz / 1e4, -104.0, 104.0 * 0.01);
}

TEST(ProfileClosedForms, HotFinishedRHS200x100x8) {
    const Profil p = Rolled(PROFIL_RHS, 200, 100, 8, 8, 12, 8);
    EXPECT_NEAR(p.A / 100, 44.753, 0.001);
    // EN 10210-2 takes the corners' own moments, the point spandrels do not: 0.2 %.
    EXPECT_NEAR(p.I_y / 1e4, 2233.6, 2233.6 * 0.002);
}

TEST(ProfileClosedForms, CHS88_9x5) {
    pf::Install_All();
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_TUBE;
    p.h = 88.9;
    p.t_w = 5;
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    EXPECT_NEAR(p.A / 100, 13.179, 0.001);
    EXPECT_NEAR(p.I_y / 1e4, 116.37, 0.01);
    EXPECT_NEAR(p.A_vz / 100, 8.39, 0.001); // 2 A / pi
}
