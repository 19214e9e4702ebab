// Source: Steel Buildings in Europe, Single-Storey Steel Buildings, Part 5: Detailed
// Design of Trusses (ArcelorMittal, Peiner Träger, Corus; technical content CTICM and
// SCI), Appendix B "Worked Example: Design of a truss node with gusset", calculation
// sheet made 12/2009: sheet 4 of 44 (page 5-83, data) and sheet 7 of 44 (page 5-86,
// the fillet welds of the gusset to the chord web), as found at
// https://infosteel.be/images/Steel-Buildings-in-Europe/SSB05/93 and .../SSB05/96
// Only these two sheets were available; the derivation of the forces per length
// (sheets 5 and 6) was not, so the check starts from the published forces per length.
//
// The example: a gusset plate t_g = 15 mm welded at 90° to a chord web t_w = 7.5 mm
// by two fillet welds of length L_w = 560 mm, S355 with f_u = 510 N/mm² (the value of
// EN 1993-1-1 Table 3.1 the sheet quotes), gamma_M2 = 1.25 and beta_w = 0.8 as the
// sheet takes it. On the throat section of one weld:
//   a sigma_perp = a tau_perp = -122.08 N/mm,  a tau_par = 581.44 N/mm
// Published results (directional method, EN 1993-1-8 4.5.3.2(6)):
//   a_1,min = a sigma_w / (f_u / (beta_w gamma_M2)) = 2.03 mm
//   a_2,min = a sigma_perp / (0.9 f_u / gamma_M2)  = 0.33 mm
//   with a >= 3 mm and l_eff = L_w - 2 a >= max(30 mm, 6 a): a = 4 mm is sufficient.
// The throat chosen, a = 4 mm, is entered with the forces per length; since every
// stress is a force per length over a, the minimum throats are U a of each condition.
//
// Tolerances: the sheet gives the minimum throats to 0.01 mm (half a unit: 0.005 mm).

#include <gtest/gtest.h>

#include <cmath>

#include "weld/weld_capture.h"
#include "weld/weld_check.h"

namespace {

class WeldValidationTrussGusset : public ::testing::Test {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        weld_test::Install_Capture();
        weld_test::Install_Services();
        Init_Weld_Seam(&s);
        pf.gamma_M2 = 1.25;
        s.partial_factors = &pf;
        s.check = 1;
        s.options = WELD_OPT_DIRECTIONAL;
        s.geometry.kind = WELD_FILLET;
        s.geometry.a = 4;
        s.geometry.l = 560;
        s.geometry.theta = 90;
        s.side = 0;       // one weld of the pair on both faces of the gusset
        s.plate1.t = 7.5; // the chord web the gusset stands on
        s.plate2.t = 15;  // the gusset, between the two welds
        for (Weld_Plate* p : {&s.plate1, &s.plate2}) {
            p->material.f_y = p->material.f_y_1 = 355;
            p->material.f_u = p->material.f_u_1 = p->material.f_u_2 = 510;
            p->material.beta_w = 0.8;
        }
        // The published forces per length on the throat section of one weld, N/m.
        s.load_mode = WELD_LOAD_PER_LENGTH;
        s.F_sigma_perp = -122.08e3;
        s.F_tau_perp = -122.08e3;
        s.F_tau_par = 581.44e3;
    }
    void                 TearDown() override { weld_test::Reset_All(); }
    Weld_Seam            s;
    Weld_Partial_Factors pf{};
};

TEST_F(WeldValidationTrussGusset, MinimumThroatsOfTheDirectionalMethod) {
    ASSERT_EQ(Check_Weld_Seam(&s, nullptr, 0, 0, "w"), 0);
    const double a = s.geometry.a;
    EXPECT_NEAR(s.sigma_1_w_Ed / s.f_1w_d * a, 2.03, 0.005); // a_1,min
    EXPECT_NEAR(s.sigma_2_w_Ed / s.f_2w_d * a, 0.33, 0.005); // a_2,min
    EXPECT_NEAR(s.U * a, 2.03, 0.005);                       // a_min = max(a_1,min; a_2,min)
}

TEST_F(WeldValidationTrussGusset, FourMillimetreThroatIsSufficient) {
    ASSERT_EQ(Check_Weld_Seam(&s, nullptr, 0, 0, "w"), 0);
    EXPECT_EQ(s.status & 1, 0);
    EXPECT_LE(s.U, 1.0);
    EXPECT_NEAR(s.l_eff, 560 - 2 * 4, 1e-9); // l_eff = L_w - 2 a
}

} // namespace
