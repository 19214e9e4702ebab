// Limit strain planes, hull planes and strain utilisation of a reinforced
// concrete rectangle and a steel rectangle.

#include "plastic/engine/limit_strains.h"

#include <cmath>

#include "base/numeric.h"
#include "engine_fixture.h"
#include "section_fixtures.h"

namespace {

using namespace engine_test;

class LimitStrains : public Engine {};

// Strain of a plane at the point (y, z).
double Strain_At(const Strain_Plane& p, double y, double z) {
    return p.eps0 + p.kappa * (y * std::cos(p.theta) + z * std::sin(p.theta));
}

struct Limit_Case {
    double t;
    double top, bar; // strains at the top edge and at the bar, mm/m
};

// θ = 3π/2 puts the least u at the top: C25/30 gives E_c2 = -2, E_cu = -3.5,
// BSt 500 SA E_su = 25.
const Limit_Case kReinforced[] = {{0, -2, -2}, {33, 25, 25}, {16, -3.5, 25}};

TEST_F(LimitStrains, ReinforcedRectangleStates) {
    Querschnitt* q = New_Reinforced_Rectangle();
    for (int hull = 0; hull <= 1; ++hull) {
        Querschnitt_Set_Hull_Mode(q, hull);
        for (const Limit_Case& c : kReinforced) {
            if (hull == 1 && c.t == 16) continue; // the hull's diagonal: checked below
            SCOPED_TRACE(testing::Message() << "hull " << hull << " t " << c.t);
            const Limit_State_Param s = {1.5 * kPi, c.t};
            Strain_Plane            p{};
            ASSERT_EQ(Querschnitt_Limit_Strain_Plane(q, &s, &p), 1);
            EXPECT_NEAR(Strain_At(p, 0.0, 0.25), c.top, 1e-9);
            EXPECT_NEAR(Strain_At(p, 0.0, -0.20), c.bar, 1e-9);
        }
    }
    // the hull's diagonal joins the top edge at -3.5 to the bar at 25
    const Limit_State_Param s = {1.5 * kPi, 16};
    Strain_Plane            p{};
    ASSERT_EQ(Querschnitt_Limit_Strain_Plane(q, &s, &p), 1);
    EXPECT_NEAR(Strain_At(p, 0.0, 0.25), -3.5, 1e-9);
    EXPECT_NEAR(Strain_At(p, 0.0, -0.20), 25, 1e-9);
    Free_Querschnitt(q);
}

struct Rating_Case {
    Strain_Plane plane;
    double       utilisation;
};

// Uniform E_c2 rates 1 (the root r = 1); -3.5 at an edge of the 0.5 deep
// section with 0 at the other rates 1; uniform 12.5 stretches the bar to half
// of its 25 and rates no tension of the concrete.
const Rating_Case kRatings[] = {
    {{0, -2, 0, 0}, 1.0},
    {{0, 12.5, 0, 0}, 0.5},
    {{0.5 * kPi, -1.75, 7.0, 0}, 1.0},
    {{1.5 * kPi, -1.75, 7.0, 0}, 1.0},
    {{0, 0, 0, 0}, 0.0},
};

TEST_F(LimitStrains, UtilisationOfReinforcedRectangle) {
    Querschnitt* q = New_Reinforced_Rectangle();
    for (const Rating_Case& c : kRatings) {
        SCOPED_TRACE(c.utilisation);
        Strain_Utilisation u{};
        ASSERT_EQ(Querschnitt_Strain_Utilisation(q, &c.plane, &u), 1);
        EXPECT_NEAR(u.utilisation, c.utilisation, 1e-9);
    }
    const Strain_Plane nan = {0, std::nan(""), 0, 0};
    Strain_Utilisation u{};
    EXPECT_EQ(Querschnitt_Strain_Utilisation(q, &nan, &u), 0);
    Free_Querschnitt(q);
}

} // namespace

namespace {

using namespace engine_test;

// The steel rectangle's hulls: all lower limits -150, all upper limits +150,
// no pivot without compression-only laws; states outside [0, 33] are clamped.
struct Hull_Case {
    double t;
    double bottom, top; // strains at z = -0.1 and z = 0.1, mm/m
};
const Hull_Case kSteelHull[] = {
    {0, -150, -150}, {-5, -150, -150}, {16, -150, 150}, {33, 150, 150}, {40, 150, 150}};

TEST_F(LimitStrains, SteelRectangleHull) {
    Querschnitt* q = New_Steel_Rectangle(0.1, 0.2, 150);
    Querschnitt_Set_Hull_Mode(q, 1);
    for (const Hull_Case& c : kSteelHull) {
        SCOPED_TRACE(c.t);
        const Limit_State_Param s = {kPi / 2, c.t};
        Strain_Plane            p{};
        ASSERT_EQ(Querschnitt_Limit_Strain_Plane(q, &s, &p), 1);
        EXPECT_NEAR(Strain_At(p, 0.0, -0.1), c.bottom, 1e-9);
        EXPECT_NEAR(Strain_At(p, 0.0, 0.1), c.top, 1e-9);
    }
    EXPECT_EQ(q->frame.angle, 0.0); // the evaluation turned the frame back
    Free_Querschnitt(q);
}

TEST_F(LimitStrains, CircleOnlySectionHasEmptyHulls) {
    Querschnitt* q = New_Querschnitt(1, 0);
    Law_Params   p{};
    Bilinear_Law_Params(210000, 235, 150, 0, &p);
    Spannungsdehnungslinie* law = Steel_Law(p).release();
    ASSERT_EQ(Querschnitt_Add_Law(q, law), 1);
    Querschnittsknoten* centre = New_Querschnittsknoten(0, 0.0, 0.0);
    ASSERT_EQ(Querschnitt_Add_Node(q, centre), 1);
    ASSERT_EQ(Querschnitt_Add_Group(q, New_Querschnittsgruppe_Circle(1, law, centre, 0.1)), 1);
    Querschnitt_Set_Hull_Mode(q, 1);
    const Limit_State_Param s = {0.0, 16};
    Strain_Plane            plane = {1, 1, 1, 1};
    ASSERT_EQ(Querschnitt_Limit_Strain_Plane(q, &s, &plane), 1);
    EXPECT_EQ(plane.eps0, 0.0);
    Free_Querschnitt(q);
}

// Steel alone: the limit states run from uniform compression at its limit
// (state 0) to uniform tension (state 33), the compressed part shrinking on
// the way, whichever function code shapes the law (codes 0 to 9, the
// rigid-plastic law): with the rigid-plastic law N grows from -N_pl to +N_pl.
TEST_F(LimitStrains, SteelAloneRunsFromCompressionToTension) {
    Law_Params line{};
    Bilinear_Law_Params(210000, 235, 150, 0, &line);
    for (int code = 0; code <= 10; ++code) {
        SCOPED_TRACE(code);
        Law_Params p = line;
        if (code == 10) p.exponent = 10000;
        const uint32_t type =
            2u | (static_cast<uint32_t>(code == 10 ? 0 : code) << kLaw_Function_Shift);
        Querschnitt* q = New_Querschnitt(1, 0);
        Law_Ptr      law(New_Spannungsdehnungslinie(1, type, "S", &p));
        Add_Rectangle(q, law.get(), 0.1, 0.2);
        for (double t : {0.0, 33.0}) {
            const Limit_State_Param s = {0.5 * kPi, t};
            Strain_Plane            plane{};
            ASSERT_EQ(Querschnitt_Limit_Strain_Plane(q, &s, &plane), 1);
            for (double z : {-0.1, 0.1})
                EXPECT_NEAR(Strain_At(plane, 0, z), t == 0 ? -150 : 150, 1e-9);
        }
        if (code == 10) {
            double previous = -1e30;
            for (double t = 0; t <= 33; t += 0.25) {
                const Limit_State_Param s = {0.5 * kPi, t};
                Section_Forces          r{};
                ASSERT_EQ(Querschnitt_Limit_State_Resultants(q, &s, 1.0, &r), 1);
                EXPECT_GE(r.N, previous - 1e-6) << t;
                if (t == 0) {
                    EXPECT_NEAR(r.N, -4700, 1e-6);
                }
                previous = r.N;
            }
            EXPECT_NEAR(previous, 4700, 1e-6);
        }
        Free_Querschnitt(q);
    }
}

} // namespace
