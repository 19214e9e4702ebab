// The outline point list of a profile: the printout sketch's outline with
// roundings every 15 degrees, placed at an origin and turned.

#include "sketch/profile_outline_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "profiles/profil.h"
#include "sketch/profile_fixtures.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Outline {
    int                 n = -1;
    std::vector<double> x = std::vector<double>(10000, -999), y = std::vector<double>(10000, -999);
};

Outline Points_Of(const Profil& p, int inner = 0, double angle = 0, const double* x0 = nullptr,
                  const double* y0 = nullptr, int mirror_y = 0) {
    Outline o;
    Profil_Outline_Points(&p, mirror_y, 0, inner, x0, y0, angle, &o.n, o.x.data(), o.y.data(),
                          nullptr, nullptr);
    return o;
}

struct Count_Case {
    int type, outer, inner;
};
// Rounded corners of seven points; the tube a 32-gon; the round bar nothing.
const Count_Case kCounts[] = {{PROFIL_FLAT, 4, 4},   {PROFIL_ROUND, 0, 0},  {PROFIL_ANGLE, 24, 24},
                              {PROFIL_I, 60, 60},    {PROFIL_C, 32, 32},    {PROFIL_RHS, 28, 28},
                              {PROFIL_TUBE, 32, 32}, {PROFIL_T, 32, 32},    {PROFIL_Z, 32, 32},
                              {PROFIL_BOX, 12, 4},   {PROFIL_TRAPEZ, 8, 8}, {PROFIL_HALF_I, 32, 32},
                              {PROFIL_DEFAULT, 0, 0}};

TEST(ProfileOutlinePoints, CountsOfEveryType) {
    for (const Count_Case& c : kCounts) {
        SCOPED_TRACE(c.type);
        const Profil p = Sketch_Profil(c.type);
        EXPECT_EQ(Points_Of(p).n, c.outer);
        EXPECT_EQ(Points_Of(p, 1).n, c.inner);
    }
    Profil unknown = Sketch_Profil(PROFIL_I);
    unknown.type = 18;
    EXPECT_EQ(Points_Of(unknown).n, 0);
}

TEST(ProfileOutlinePoints, RoundBarLeavesTheArraysAlone) {
    const Outline o = Points_Of(Sketch_Profil(PROFIL_ROUND));
    EXPECT_EQ(o.n, 0);
    EXPECT_EQ(o.x[0], -999);
    EXPECT_EQ(o.y[0], -999);
}

TEST(ProfileOutlinePoints, TubeInnerRing) {
    const Profil  p = Sketch_Profil(PROFIL_TUBE);
    const Outline o = Points_Of(p, 1);
    ASSERT_EQ(o.n, 32);
    // About (d/2, d/2) with radius d/2 - t, from angle 0 in steps of pi/16.
    const double c = p.h / 2, r = p.h / 2 - p.t_w;
    for (int i = 0; i < 32; ++i) {
        EXPECT_NEAR(std::hypot(o.x[i] - c, o.y[i] - c), r, 1e-9);
        EXPECT_NEAR(o.x[i], c + r * std::cos(i * kPi / 16), 1e-9);
    }
}

TEST(ProfileOutlinePoints, ImportedPolygonIsCutAt10000Points) {
    std::vector<Profil_Node> nodes(12000);
    for (int i = 0; i < 12000; ++i) nodes[i].y = -i, nodes[i].z = 2 * i;
    Profil p;
    p.source = PROFIL_IMPORTED;
    p.node_count = 12000;
    p.nodes = nodes.data();
    const double  x0 = 10, y0 = 20;
    const Outline o = Points_Of(p, 0, 0, &x0, &y0);
    EXPECT_EQ(o.n, 10000);
    // (x0 - y, y0 + z).
    EXPECT_EQ(o.x[9999], 10 + 9999);
    EXPECT_EQ(o.y[9999], 20 + 2 * 9999);
}

TEST(ProfileOutlinePoints, FlangeTipsSharpBelowOneHundredthOfAMillimetre) {
    Profil p = Sketch_Profil(PROFIL_I);
    p.r_2o = p.r_2u = 0.005;
    const Outline sharp = Points_Of(p);
    // Four unrounded tips of six points each, four rounded roots of seven.
    ASSERT_EQ(sharp.n, 2 * (1 + 6 + 7 + 7 + 6 + 1));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(sharp.x[i], 0.0); // the top flange's left tip (X - b/2, Y + t_f)
        EXPECT_EQ(sharp.y[i], 10.0);
    }
    p.r_2o = p.r_2u = 0.02;
    const Outline round = Points_Of(p);
    ASSERT_EQ(round.n, 60);
    // The tip rounding about (0.02, 9.98): tangent points and five points from 75 to 15 degrees.
    EXPECT_NEAR(round.x[1], 0.0, 1e-12);
    EXPECT_NEAR(round.y[1], 9.98, 1e-12);
    for (int i = 2; i <= 6; ++i) {
        EXPECT_NEAR(std::hypot(round.x[i] - 0.02, round.y[i] - 9.98), 0.02, 1e-12);
        const double a = std::atan2(round.y[i] - 9.98, round.x[i] - 0.02);
        EXPECT_NEAR(a, kPi - (i - 1) * kPi / 12, 1e-9);
    }
    EXPECT_NEAR(round.x[7], 0.02, 1e-12);
    EXPECT_NEAR(round.y[7], 10.0, 1e-12);
}

TEST(ProfileOutlinePoints, WithoutOriginTheOutlineStartsAtZero) {
    const Outline o = Points_Of(Sketch_Profil(PROFIL_I));
    EXPECT_EQ(o.x[0], 0.0);
    EXPECT_EQ(o.y[0], 0.0);
    const double  x0 = 5, y0 = 7;
    const Outline moved = Points_Of(Sketch_Profil(PROFIL_I), 0, 0, &x0, &y0);
    EXPECT_EQ(moved.x[0], 5.0);
    EXPECT_EQ(moved.y[0], 7.0);
    const Outline half = Points_Of(Sketch_Profil(PROFIL_I), 0, 0, &x0, nullptr);
    EXPECT_EQ(half.x[0], 0.0);
}

TEST(ProfileOutlinePoints, TurnedAboutTheReferencePoint) {
    // An I turned by 90 degrees about its reference point (b/2, 0): the top
    // flange's left end (0, 0), 150 left of it, goes 150 down the sheet.
    const Profil  p = Sketch_Profil(PROFIL_I);
    const Outline o = Points_Of(p, 0, 90);
    EXPECT_NEAR(o.x[0], 150, 1e-9);
    EXPECT_NEAR(o.y[0], 150, 1e-9);
}

TEST(ProfileOutlinePoints, AngleStandsOnItsFirstLeg) {
    // The L turned a further quarter: leg 1 (h x t_w) upright from the
    // reference corner, leg 2 (b_fo x t_fo) along the bottom.
    const Profil p = Sketch_Profil(PROFIL_ANGLE);
    Outline      o;
    double       ex = 10, ey = 0;
    Profil_Outline_Points(&p, 0, 0, 0, nullptr, nullptr, 0, &o.n, o.x.data(), o.y.data(), &ex, &ey);
    ASSERT_EQ(o.n, 24);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    for (int i = 0; i < o.n; ++i) {
        xmin = std::min(xmin, o.x[i]), xmax = std::max(xmax, o.x[i]);
        ymin = std::min(ymin, o.y[i]), ymax = std::max(ymax, o.y[i]);
    }
    EXPECT_NEAR(xmax - xmin, p.b_fo, 1e-9); // leg 2 across
    EXPECT_NEAR(ymax - ymin, p.h, 1e-9);    // leg 1 upright
    // The extra point turns by -90 and then by the outline's 90 degrees: back where it was.
    EXPECT_NEAR(ex, 10, 1e-9);
    EXPECT_NEAR(ey, 0, 1e-9);
}

TEST(ProfileOutlinePoints, ExtraPointFollowsTheTurn) {
    const Profil p = Sketch_Profil(PROFIL_I);
    Outline      o;
    double       ex = 150, ey = 100; // the centroid, 100 below the reference point
    Profil_Outline_Points(&p, 0, 0, 0, nullptr, nullptr, 90, &o.n, o.x.data(), o.y.data(), &ex,
                          &ey);
    EXPECT_NEAR(ex, 250, 1e-9);
    EXPECT_NEAR(ey, 0, 1e-9);
}

} // namespace
