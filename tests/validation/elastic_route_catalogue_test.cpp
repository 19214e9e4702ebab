// Source: EN 10210-2 hot-finished hollow sections, as compiled in a public
// open-source structural-analysis repository from the standard's formulae
// (corner radii r_o = 1.5 t outside, r_i = t inside):
//   RHS 200 x 100 x 8: A = 0.004475327412287184 m², W_el (strong axis) =
//   0.00022336015113913767 m³;
//   SHS 100 x 100 x 6: A = 0.002217371669411541 m², W_el = 6.463641932263031e-05 m³.
//
// The elastic check of the member cross-section (EN 1993-1-1 6.2.1(5)) of a
// parametrised rolled hollow section with the corner radii the user gave:
// N alone gives sigma = N / A, M_y alone sigma = M_y / W_el,y, with the
// catalogue's A and W_el. The thin-walled model integrates the rounded
// corners along chords: 0.01 %. A welded section (no radii) keeps its sharp
// corners: A = 2 t (b + h - 2 t) exactly.

#include <gtest/gtest.h>

#include <filesystem>

#include "sectioncheck/ipe300_fixture.h"
#include "sectioncheck/member_section_check.h"

namespace {

class ElasticRouteCatalogue : public IPE300 {
protected:
    // The conversion of a parametrised profile writes its files into the
    // working folder.
    void SetUp() override {
        IPE300::SetUp();
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override {
        std::filesystem::current_path(old_cwd_);
        IPE300::TearDown();
    }
    Scratch_Dir           dir_;
    std::filesystem::path old_cwd_;
};

struct Hollow_Case {
    const char* name;
    double      h, b, t;
    int         rolled;
    double      A;    // mm²
    double      W_el; // mm³, about y (h along z)
};

// clang-format off
const Hollow_Case kHollow[] = {
    {"RHS 200 x 100 x 8, rolled", 200, 100, 8, 1, 0.004475327412287184 * 1e6, 0.00022336015113913767 * 1e9},
    {"SHS 100 x 100 x 6, rolled", 100, 100, 6, 1, 0.002217371669411541 * 1e6, 6.463641932263031e-05 * 1e9},
    // Sharp corners: A = 2 t (b + h - 2 t), I = (b h³ - (b - 2t)(h - 2t)³) / 12.
    {"RHS 200 x 100 x 8, welded", 200, 100, 8, 0, 4544.0,
     (100.0 * 200 * 200 * 200 - 84.0 * 184 * 184 * 184) / 12 / 100},
};
// clang-format on

} // namespace

TEST_F(ElasticRouteCatalogue, HollowSectionsWithTheirCornerRadii) {
    for (const Hollow_Case& c : kHollow) {
        SCOPED_TRACE(c.name);
        Profil p;
        Init_Profil(&p);
        Material_Reset(&p.grade);
        p.type = PROFIL_RHS;
        p.h = c.h;
        p.b_fo = c.b;
        p.t_w = p.t_fo = c.t;
        p.rolled = c.rolled;
        p.r_o = c.rolled ? 1.5 * c.t : 0;
        p.r_2o = c.rolled ? c.t : 0;
        ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);

        double                   u = 0, s_max = 0, s_min = 0;
        const Member_Check_Slots slots{nullptr, &u, nullptr, &s_max, &s_min};
        // N = -A 100 N/mm²: sigma = -100 N/mm² everywhere.
        const double N = -c.A * 100 / 1000;
        ASSERT_TRUE(Check_Section(&p, 1.0, 0, 0, 1, 0, N, 0, 0, 0, 0, 0, 0, 0, slots, nullptr, 0) &
                    kMember_Verified);
        EXPECT_NEAR(s_min, -100.0, 0.01);
        EXPECT_NEAR(s_max, -100.0, 0.01);
        EXPECT_NEAR(u, 100.0 / 235, 1e-4);
        // M_y = W_el 100 N/mm²: sigma = +-100 N/mm² at the outer fibres.
        const double M_y = c.W_el * 100 / 1e6;
        ASSERT_TRUE(
            Check_Section(&p, 1.0, 0, 0, 1, 0, 0, M_y, 0, 0, 0, 0, 0, 0, slots, nullptr, 0) &
            kMember_Verified);
        EXPECT_NEAR(s_max, 100.0, 0.01);
        EXPECT_NEAR(s_min, -100.0, 0.01);
    }
}
