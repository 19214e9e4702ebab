#include "profiles/profile_services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "profile_fixture.h"
#include "profiles/standard_values.h"
#include "thinwall/computing_section.h"
#include "thinwall/section_store.h"

namespace pf = profile_fixture;

namespace {

constexpr double kPi = std::numbers::pi;

class ProfileSolver : public ::testing::Test {
protected:
    void SetUp() override { pf::Install_All(); }
    void TearDown() override {
        Set_Section_Values_Plastic_Moduli(0);
        DWQB_Reset_Section();
        Get_Computing_Section()->outline_switch = 0;
        Get_Computing_Section()->second_switch = 0;
    }
};

} // namespace

TEST_F(ProfileSolver, ParametrisedRolledIByItsPlatesAndFillets) {
    const double h = 270, b = 280, t_w = 8, t_f = 13, r = 24; // mm
    Profil       p;
    Init_Profil(&p);
    p.type = PROFIL_H;
    p.h = h;
    p.b_fo = p.b_fu = b;
    p.t_w = t_w;
    p.t_fo = p.t_fu = t_f;
    p.rolled = 1;
    p.r_o = p.r_u = r;
    Set_Section_Values_Plastic_Moduli(1);
    ASSERT_EQ(Calc_Profil_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0);

    // Root fillet (the spandrel between an r x r square and the quarter circle):
    // area A_r = (1 - pi/4) r², centroid (10 - 3 pi)/(12 - 3 pi) r from either
    // face, second moment about a face I_0 = (1 - 5 pi/16) r⁴.
    const double A_r = (1 - kPi / 4) * r * r;
    const double e_r = (10 - 3 * kPi) / (12 - 3 * kPi) * r;
    const double I_0 = (1 - 5 * kPi / 16) * r * r * r * r;
    // Inner flange face and web face from the centroid.
    const double a = h / 2 - t_f, c = t_w / 2;
    const double A = 2 * b * t_f + (h - 2 * t_f) * t_w + 4 * A_r;
    const double I_y = (b * std::pow(h, 3) - (b - t_w) * std::pow(h - 2 * t_f, 3)) / 12 +
                       4 * (A_r * a * a - 2 * a * A_r * e_r + I_0);
    const double I_z = (2 * t_f * std::pow(b, 3) + (h - 2 * t_f) * std::pow(t_w, 3)) / 12 +
                       4 * (A_r * c * c + 2 * c * A_r * e_r + I_0);
    // W_pl = 2 S about the equal-area axes (the axes of symmetry).
    const double W_pl_y =
        b * t_f * (h - t_f) + t_w * std::pow(h - 2 * t_f, 2) / 4 + 4 * A_r * (a - e_r);
    const double W_pl_z = t_f * b * b / 2 + (h - 2 * t_f) * t_w * t_w / 4 + 4 * A_r * (c + e_r);

    EXPECT_NEAR(p.A, A, 1e-3 * A);
    EXPECT_NEAR(p.I_y, I_y, 1e-3 * I_y);
    EXPECT_NEAR(p.I_z, I_z, 1e-3 * I_z);
    EXPECT_NEAR(p.W_pl_y, W_pl_y, 1e-3 * W_pl_y);
    EXPECT_NEAR(p.W_pl_z, W_pl_z, 1e-3 * W_pl_z);
    EXPECT_NEAR(p.y_s, -b / 2, 1e-6);
    EXPECT_NEAR(p.z_s, h / 2, 1e-6);
    EXPECT_EQ(p.y_M, 0.0);
    EXPECT_EQ(p.I_yz, 0.0);
}

TEST_F(ProfileSolver, PlasticModuliNeedAnAnalysedOutline) {
    const auto& s = Profil_Get_Solver_Services();
    ASSERT_NE(s.plastic_moduli, nullptr);
    DWQB_Reset_Section();
    double w0 = -1, w90 = -1;
    EXPECT_EQ(s.plastic_moduli(&w0, &w90), 0); // nothing analysed
    Profil_Outline_Values v;
    EXPECT_EQ(s.section_values(&v), 0);
    EXPECT_EQ(w0, -1.0);
}
