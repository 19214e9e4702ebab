// The derived state of a section: node frame, strain limits and the segment
// tables of the prepared laws.

#include <gtest/gtest.h>

#include <cmath>

#include "base/numeric.h"
#include "engine_fixture.h"
#include "plastic/engine/section_objects.h"
#include "plastic/engine/section_update.h"
#include "plastic/engine/stress_strain.h"

namespace {

using SectionUpdate = engine_test::Engine;

Prepared_Law Prepared(const Spannungsdehnungslinie* law, const Querschnitt_Options* o = nullptr) {
    Spannungsdehnungslinie copy = *law;
    EXPECT_EQ(Spannungsdehnungslinie_Prepare(&copy, o), 1);
    return copy.prepared;
}

double Table_Stress(const Prepared_Law& law, double eps) {
    double s = 0.0;
    Prepared_Law_Evaluate(&law, 1.0, eps, &s, nullptr);
    return s;
}

TEST_F(SectionUpdate, ConcreteTableHasThreeSegments) {
    const Prepared_Law t = Prepared(Find_Builtin_Law("C25/30"));
    ASSERT_EQ(t.count, 3);
    EXPECT_EQ(t.segment[0].shape, kShape_Constant);
    EXPECT_EQ(t.segment[0].bound, -2.0);
    EXPECT_EQ(t.segment[0].offset, -25000.0);
    EXPECT_EQ(t.segment[1].shape, kShape_Parabola);
    EXPECT_EQ(t.segment[1].bound, 0.0);
    EXPECT_EQ(t.segment[2].shape, kShape_None);
}

TEST_F(SectionUpdate, BilinearSteelTableMergesItsElasticHalves) {
    Law_Params p{};
    Bilinear_Law_Params(210000, 235, 150, 1400, &p);
    const auto         law = engine_test::Steel_Law(p);
    const Prepared_Law t = Prepared(law.get());
    ASSERT_EQ(t.count, 5);
    const int shapes[5] = {kShape_Constant, kShape_Linear, kShape_Linear, kShape_Linear,
                           kShape_Constant};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.segment[i].shape, shapes[i]) << i;
    // σ = g ε up to k, then g k + l (ε - k) up to e, F beyond
    const double g = 210000, k = p.epsZ, l = p.steigung;
    const double strains[] = {-200, -150, -20, -k, -0.5, 0, 0.7, k, 3, 150, 151};
    for (double e : strains) {
        SCOPED_TRACE(e);
        const double a = std::fabs(e);
        const double mag = a <= k ? g * a : g * k + l * (std::fmin(a, 150.0) - k);
        EXPECT_NEAR(Table_Stress(t, e), e < 0 ? -mag : mag, 1e-7);
    }
    EXPECT_NEAR(Table_Stress(t, 150.0), 235000.0, 1e-7);
}

TEST_F(SectionUpdate, RigidPlasticLawHasTwoConstantSegments) {
    Law_Params p{};
    p.betaD = 100;
    p.betaZ = 50;
    p.epsD = -1;
    p.epsZ = 1;
    p.epsu = 5;
    p.exponent = 10000;
    const auto         law = engine_test::Steel_Law(p);
    const Prepared_Law t = Prepared(law.get());
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(Table_Stress(t, -3.0), -100.0);
    EXPECT_EQ(Table_Stress(t, 0.0), -100.0);
    EXPECT_EQ(Table_Stress(t, 1e-9), 50.0);
}

TEST_F(SectionUpdate, RoundedLawIsContinuousAtEveryBound) {
    // function code 6: symmetric law with circular knees between k0 and e2
    Law_Params p{};
    p.betaD = 300;
    p.betaZ = 200;
    p.epsD = 3;
    p.epsZ = 5;
    p.epsu = 10;
    p.exponent = 1;
    p.steigung = 100;
    const engine_test::Law_Ptr law(New_Spannungsdehnungslinie(1, 2u | (6u << 24), "R", &p));
    const Prepared_Law         t = Prepared(law.get());
    for (int i = 0; i + 1 < t.count; ++i) {
        const double b = t.segment[i].bound;
        if (std::fabs(b) >= 1e30 || std::fabs(b) == 10.0) continue; // the limits drop to 0
        SCOPED_TRACE(b);
        EXPECT_NEAR(Table_Stress(t, b), Table_Stress(t, b + 1e-9), 1e-4);
    }
    EXPECT_NEAR(Table_Stress(t, 1.0), 100.0, 1e-9); // the linear part, E = 100
    EXPECT_NEAR(Table_Stress(t, 4.0), 300.0, 1e-9); // the strength f2 = 300 from e2 = 3
    EXPECT_NEAR(Table_Stress(t, -4.0), -300.0, 1e-9);
    EXPECT_NEAR(Table_Stress(t, 7.5), 150.0, 1e-9); // falling to 0 at epsu
}

TEST_F(SectionUpdate, OwnPlanesFollowTheOptions) {
    Querschnitt* q = engine_test::New_Steel_Rectangle(1, 1);
    Law_Params   p = Querschnitt_Law(q, 0)->params;
    p.epsV = 0.3;
    Spannungsdehnungslinie_Set_Params(q, Querschnitt_Law(q, 0), &p);
    Querschnitt_Update(q, 0);
    EXPECT_NE(q->flags & kQS_Law_Planes, 0);
    const Querschnitt_Options no_planes = {0x1000, 0, 0.0};
    Querschnitt_Set_Options(q, &no_planes);
    Querschnitt_Update(q, 0);
    EXPECT_EQ(q->flags & kQS_Law_Planes, 0);
    EXPECT_EQ(Querschnitt_Law(q, 0)->prepared.own_plane.eps0, 0.0);
    Free_Querschnitt(q);
}

TEST_F(SectionUpdate, StrainLimitsOfTwoSidedLawsOnly) {
    Querschnitt* q = engine_test::New_Steel_Rectangle(1, 1, 25);
    Querschnitt_Update(q, 0);
    EXPECT_EQ(q->limits.E_s_low, -25.0);
    EXPECT_EQ(q->limits.E_s_high, 25.0);
    // Steel alone: the limit states start from uniform compression, E_c2 = E_s-.
    EXPECT_EQ(q->limits.E_cu, -25.0);
    EXPECT_EQ(q->limits.E_c2, -25.0);
    engine_test::Add_Rectangle(q, Find_Builtin_Law("C25/30"), 1, 1, 2, 0);
    Querschnitt_Update(q, kQS_Limits_Valid);
    EXPECT_EQ(q->limits.E_cu, -3.5);
    EXPECT_EQ(q->limits.E_c2, -2.0);
    Free_Querschnitt(q);
}

TEST_F(SectionUpdate, NodesFollowTheFrameOnlyWhenItChanged) {
    Querschnitt* q = engine_test::New_Steel_Rectangle(2, 1);
    Querschnitt_Set_Frame(q, 1.0, 0.5, kPi / 2, 0);
    Querschnitt_Update(q, 0);
    const Querschnittsknoten* n = Querschnitt_Node(q, 0); // (-1, -0.5)
    EXPECT_NEAR(n->y_frame, -1.0, 1e-15);
    EXPECT_NEAR(n->z_frame, 2.0, 1e-15);
    Querschnitt_Node(q, 0)->y_frame = 99.0; // marks a transformation
    Querschnitt_Set_Frame(q, 0.0, 0.0, 0.0, 0);
    Querschnitt_Set_Frame(q, 1.0, 0.5, kPi / 2, 0); // back to the cached frame
    Querschnitt_Update(q, 0);
    EXPECT_EQ(n->y_frame, 99.0);
    Querschnitt_Update(q, kQS_Nodes_Transformed);
    EXPECT_NEAR(n->y_frame, -1.0, 1e-15);
    Free_Querschnitt(q);
}

} // namespace
