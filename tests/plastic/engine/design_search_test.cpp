// The design-factor search on the reinforced rectangle (C25/30, 0.3 x 0.5 m,
// BSt 500 SA bars of 10 cm^2 at 0.05 m above the bottom, d = 0.45 m). With
// the bars' factor x, A_s = 10 x cm^2 carries M = A_s f_y (d - (99/238) x_c)
// with the parabola-rectangle block of depth x_c = A_s f_y / ((17/21) b f_c)
// (f_y = 500, f_c = 25 MN/m^2 as the two built-in laws have them):
// M = 175 kNm (100 kNm times 1.75) needs A_s = 8.30 cm^2.

#include <gtest/gtest.h>

#include <cmath>

#include "engine_fixture.h"
#include "plastic/engine/design_search.h"
#include "plastic/engine/engine_settings.h"
#include "plastic/engine/strain_search.h"
#include "section_fixtures.h"

namespace {

using namespace engine_test;

// A_s (cm^2) of the closed form for the moment (kNm).
double Required_Bars(double moment) {
    const double f_yd = 500000.0, f_cd = 25000.0; // kN/m^2, the strengths of the two laws
    const double b = 0.3, d = 0.45;
    double       lo = 0.0, hi = 0.01;
    for (int i = 0; i < 200; ++i) {
        const double As = (lo + hi) / 2, x = As * f_yd / (17.0 / 21.0 * b * f_cd);
        (As * f_yd * (d - 99.0 / 238.0 * x) < moment ? lo : hi) = As;
    }
    return lo * 1e4;
}

class DesignSearch : public Engine {
protected:
    void SetUp() override {
        Engine::SetUp();
        q = New_Reinforced_Rectangle();
        Group_Options flagged{1, 0, 1.0}, old{};
        Querschnittsgruppe_Exchange_Options(&old, Querschnitt_Find_Group(q, 100), &flagged);
    }
    void TearDown() override {
        Free_Querschnitt(q);
        Engine::TearDown();
    }
    Querschnitt*         q = nullptr;
    const Section_Forces F{0.0, -100.0, 0.0, 0.0};
};

TEST_F(Engine, SafetyFactorFollowsTheGreatestTwoSidedStrain) {
    Querschnitt* q = New_Steel_Rectangle(0.1, 0.2, 150);
    struct Case {
        double strain, gamma;
    };
    const Case cases[] = {{0.0, 2.1}, {1.5, 1.925}, {3.5, 1.75}, {-2.0, 2.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strain);
        const Strain_Plane plane{0.0, c.strain, 0.0, 0.0};
        double             g = 0;
        EXPECT_EQ(Querschnitt_Safety_Factor(q, &plane, 0.0, &g, nullptr), 1);
        EXPECT_NEAR(g, c.gamma, 1e-12);
    }
    const Strain_Plane plane{0.0, 1.5, 0.0, 0.0};
    double             g = 0;
    EXPECT_EQ(Querschnitt_Safety_Factor(q, &plane, 1.3, &g, nullptr), 1);
    EXPECT_EQ(g, 1.3);
    EXPECT_EQ(Querschnitt_Safety_Factor(nullptr, &plane, 1.3, &g, nullptr), 0);
    Free_Querschnitt(q);
}

TEST_F(DesignSearch, FindsTheBarsForTheMoment) {
    const double want = Required_Bars(175.0) / 10.0; // factor on the 10 cm^2
    EXPECT_NEAR(want, 0.830, 0.001);
    for (double gamma : {1.75, 0.0}) {
        SCOPED_TRACE(gamma);
        // gamma <= 0: the bars stretch far beyond 3 mm/m, so gamma is 1.75 again.
        const Design_Bounds bounds{0.1, 2.0, 0.0, gamma};
        Ultimate_Result     r{};
        EXPECT_EQ(Querschnitt_Design_Factor_Search(q, &F, &bounds, nullptr, &r), 1);
        EXPECT_EQ(r.design_outcome, kDesign_Found);
        EXPECT_NEAR(r.design_factor, want, 0.003 * want);
    }
}

TEST_F(DesignSearch, LeastFactorWhenLessWouldDo) {
    const Design_Bounds bounds{0.9, 2.0, 0.0, 1.75};
    Ultimate_Result     r{};
    Querschnitt_Design_Factor_Search(q, &F, &bounds, nullptr, &r);
    EXPECT_EQ(r.design_outcome, kDesign_At_Least);
    EXPECT_NEAR(r.design_factor, 0.9, 1e-12);
}

TEST_F(DesignSearch, TooWeakEvenAtTheGreatestFactor) {
    const Design_Bounds bounds{0.1, 0.5, 0.0, 1.75};
    Ultimate_Result     r{};
    Querschnitt_Design_Factor_Search(q, &F, &bounds, nullptr, &r);
    EXPECT_EQ(r.design_outcome, kDesign_Too_Weak);
    EXPECT_EQ(r.design_factor, 0.5);
}

TEST_F(DesignSearch, MissingArguments) {
    const Design_Bounds bounds{0.1, 2.0, 0.0, 1.75};
    Ultimate_Result     r{};
    EXPECT_EQ(Querschnitt_Design_Factor_Search(q, &F, &bounds, nullptr, nullptr), 0);
    EXPECT_EQ(Querschnitt_Design_Factor_Search(nullptr, &F, &bounds, nullptr, &r), 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Querschnitt_Design_Factor_Search(q, nullptr, &bounds, nullptr, &r), 0);
    EXPECT_EQ(Querschnitt_Design_Factor_Search(q, &F, nullptr, nullptr, &r), 0);
}

TEST_F(DesignSearch, RobustSolveCarriesTheForces) {
    Plane_Solution       s{};
    const Section_Forces M{0.0, -50.0, 0.0, 0.0};
    EXPECT_EQ(Querschnitt_Strain_Plane_Robust(q, &M, 1.0, nullptr, &s, 0), 1);
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(Section_Engine().law_plane_factor, 1.0);
    EXPECT_EQ(Querschnitt_Strain_Plane_Robust(nullptr, &M, 1.0, nullptr, &s, 0), 0);
}

TEST_F(DesignSearch, RobustSolveOfForcesBeyondTheCapacityFails) {
    // 1000 kNm is far beyond the section: no plane carries it, and flag bit 1
    // stops after the first solve.
    Plane_Solution       s{};
    const Section_Forces M{0.0, -1000.0, 0.0, 0.0};
    EXPECT_EQ(Querschnitt_Strain_Plane_Robust(q, &M, 1.0, nullptr, &s, 0x2), 0);
    EXPECT_NE(s.status, 0);
    EXPECT_EQ(Querschnitt_Strain_Plane_Robust(q, &M, 1.0, nullptr, &s, 0), 0);
    EXPECT_EQ(Section_Engine().law_plane_factor, 1.0);
}

} // namespace
