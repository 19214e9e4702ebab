// Reinforced sections and the five computation modes, on a B25 rectangle
// b = 0.3, h = 0.5 m (f_c = 17.5 MN/m²) with one bar A_s = 10 cm² of
// BSt 500 SA (f_y = 500 MN/m²) 0.05 above the bottom, d = 0.45 m.
//
// Hand calculation of the ultimate moment (parabola-rectangle block to
// -3.5 ‰, steel yielding): the block's force is (17/21) b x f_c at (99/238) x
// from the top, so x = A_s f_y / ((17/21) b f_c) = 500 / 4250 = 0.117647 m and
// M_u = A_s f_y (d - (99/238) x) = 200.531 kNm; the steel strain is then
// 3.5 (d - x) / x = 9.8875 ‰.

#include "plastic/engine/reinforced_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine_fixture.h"
#include "plastic/engine/section_objects.h"

using namespace engine_test;

namespace {

constexpr double kB = 0.3, kH = 0.5, kD = 0.45, kA_s = 0.001, kF_c = 17500, kF_y = 500000;
constexpr double kX = kA_s * kF_y / (17.0 / 21.0 * kB * kF_c);
constexpr double kM_u = kA_s * kF_y * (kD - 99.0 / 238.0 * kX);
constexpr double kPi = 3.141592653589793;

struct Section_Deleter {
    void operator()(Querschnitt* q) const { Free_Querschnitt(q); }
};
using Section_Ptr = std::unique_ptr<Querschnitt, Section_Deleter>;

Querschnitt* Rectangle(bool clockwise) {
    std::vector<double> y = {-kB / 2, kB / 2, kB / 2, -kB / 2};
    std::vector<double> z = {-kH / 2, -kH / 2, kH / 2, kH / 2};
    if (clockwise) std::swap(y[1], y[3]), std::swap(z[1], z[3]);
    const double by = 0.0, bz = -kH / 2 + 0.05, area = kA_s;
    return RC_Section_Build(1, 4, y.data(), z.data(), 1, &by, &bz, &area, nullptr, nullptr);
}

class Reinforced : public Engine {
protected:
    void TearDown() override {
        Clear_Current_Querschnitt();
        Engine::TearDown();
    }
    static Section_Mode_Result Run(int mode, const Section_Mode_Input& in) {
        Section_Mode_Result r;
        std::memset(&r, 0x55, sizeof r);
        EXPECT_EQ(Section_Mode_Compute(mode, &in, &r), 1);
        return r;
    }
};

bool Cleared(const Section_Mode_Result& r) {
    static const Section_Mode_Result zero{};
    return std::memcmp(&r, &zero, sizeof r) == 0;
}

} // namespace

TEST_F(Reinforced, UltimateMomentInEitherOrientation) {
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counterclockwise");
        Section_Ptr q(Rectangle(clockwise));
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(Set_Current_Querschnitt(q.get(), 0, 1), 1);
        const Section_Mode_Result r = Run(3, {0.0, -100.0, 0.0, 0, {0, 0}});
        // The search stops within its strain tolerance: 1e-4 of the factor.
        EXPECT_NEAR(r.load_factor, kM_u / 100.0, 2e-4);
        EXPECT_NEAR(r.load_factor, 2.00531, 2e-4);
        EXPECT_NEAR(r.M_y, -100.0, 1e-3); // the carried forces: the limit state over the factor
        EXPECT_NEAR(r.N, 0.0, 1e-3);
        EXPECT_NEAR(r.strain_range[0], -3.5, 1e-3);
    }
}

TEST_F(Reinforced, ForcesAtTheCentroidOrAtTheOrigin) {
    Section_Ptr q(Rectangle(false));
    ASSERT_EQ(Set_Current_Querschnitt(q.get(), 0, 1), 1);
    const Section_Mode_Result at_centroid = Run(3, {-500.0, -100.0, 0.0, 0, {0, 0}});
    ASSERT_GT(at_centroid.load_factor, 0.0);
    // Centroid of concrete and bar, weighted by area alone.
    const double z_s = kA_s * (-0.20) / (kB * kH + kA_s);
    EXPECT_NEAR(at_centroid.z_s, z_s, 1e-12);
    EXPECT_NEAR(at_centroid.y_s, 0.0, 1e-12);

    ASSERT_EQ(Set_Current_Querschnitt(q.get(), 1, 1), 1);
    const Section_Mode_Result at_origin = Run(3, {-500.0, -100.0 + -500.0 * z_s, 0.0, 0, {0, 0}});
    EXPECT_NEAR(at_origin.load_factor, at_centroid.load_factor, 1e-6);
}

TEST_F(Reinforced, PlaneThroughTwoFibresAndItsLeverArm) {
    Section_Ptr q(Rectangle(false));
    ASSERT_EQ(Set_Current_Querschnitt(q.get(), 0, 1), 1);
    const Section_Mode_Input  in = {270.0, -3.5, 9.8875, 0, {0, 0}};
    const Section_Mode_Result r = Run(1, in);
    EXPECT_NEAR(r.N, 0.0, 0.05);
    EXPECT_NEAR(r.M_y, -kM_u, 0.01);
    EXPECT_NEAR(r.M_y, -200.53, 0.01);
    EXPECT_NEAR(r.plane_angle, 270.0, 1e-9);
    EXPECT_NEAR(r.strain_range[0], -3.5, 1e-9);
    EXPECT_NEAR(r.strain_range[3], 9.8875, 1e-9);
    // Output points: four corners of the area, then the bar.
    ASSERT_EQ(r.point_count, 5);
    EXPECT_NEAR(r.point_strain[4], 9.8875, 1e-9);
    EXPECT_NEAR(r.point_stress[4], kF_y, 1e-6);
    EXPECT_NEAR(r.point_stress[2], -kF_c, 1e-6); // top corner at -3.5 ‰
    EXPECT_NEAR(r.point_stress[0], 0.0, 1e-9);   // concrete carries no tension

    const Section_Mode_Result arm = Run(5, in);
    EXPECT_NEAR(arm.N_c, -500.0, 0.05);
    EXPECT_NEAR(arm.N_t, 500.0, 0.05);
    EXPECT_NEAR(arm.lever_arm, kD - 99.0 / 238.0 * kX, 1e-4);
    EXPECT_NEAR(arm.lever_arm, 0.40106, 1e-4);
    // The zero line lies x below the top: the top fibre at -x, the bottom at h - x.
    EXPECT_NEAR(arm.extent_least, -kX, 1e-4);
    EXPECT_NEAR(arm.extent_greatest, kH - kX, 1e-4);
}

TEST_F(Reinforced, PlaneForGivenForcesAndDesignFactor) {
    Section_Ptr q(Rectangle(false));
    ASSERT_EQ(Set_Current_Querschnitt(q.get(), 0, 1), 1);
    const Section_Mode_Result r = Run(2, {0.0, -150.0, 0.0, 0, {0, 0}});
    EXPECT_NEAR(r.N, 0.0, 1e-3);
    EXPECT_NEAR(r.M_y, -150.0, 1e-3);
    EXPECT_DOUBLE_EQ(r.load_factor, 1.0);

    // With the safety factor 1.75 the bars are scaled until M_u = 175 kNm:
    // 500 k (d - (99/238) 500 k / 4250) = 175, the smaller root k.
    const double a = kF_y * kA_s * 99.0 / 238.0 / (17.0 / 21.0 * kB * kF_c) * kF_y * kA_s;
    const double b = kF_y * kA_s * kD;
    const double k = (b - std::sqrt(b * b - 4 * a * 175.0)) / (2 * a);
    const Section_Mode_Result design = Run(4, {0.0, -100.0, 0.0, 1.75, {0.01, 10.0}});
    EXPECT_NEAR(design.force_factor, k, 2e-3);
    EXPECT_DOUBLE_EQ(design.load_factor, 1.75);
    // An upper bound below 0.0001 is no design.
    EXPECT_TRUE(Cleared(Run(4, {0.0, -100.0, 0.0, 1.75, {0.0, 0.00005}})));
}

// The design run with its inputs one by one is the design run of mode 4.
TEST_F(Reinforced, DesignWithGivenInputsIsModeFour) {
    Section_Ptr q(Rectangle(false));
    // The bars scaled until M_u = 1.75 x 100 kNm, as above.
    const double         a = kF_y * kA_s * 99.0 / 238.0 / (17.0 / 21.0 * kB * kF_c) * kF_y * kA_s;
    const double         b = kF_y * kA_s * kD;
    const double         k = (b - std::sqrt(b * b - 4 * a * 175.0)) / (2 * a);
    const Section_Forces f = {0.0, -100.0, 0.0, 0.0};
    Section_Mode_Result  given{};
    ASSERT_EQ(Section_Mode_Design_Given(q.get(), &f, 1.75, 0.01, 10.0, &given), 1);
    EXPECT_NEAR(given.force_factor, k, 2e-3);
    EXPECT_DOUBLE_EQ(given.load_factor, 1.75);
    struct Case {
        double safety, least, greatest;
    };
    for (const Case& c : {Case{1.75, 0.01, 10.0}, Case{0.0, 0.01, 10.0}, Case{2.1, 0.5, 3.0}}) {
        SCOPED_TRACE(c.safety);
        const Section_Mode_Input in = {0.0, -100.0, 0.0, c.safety, {c.least, c.greatest}};
        Section_Mode_Result      by_record{}, one_by_one{};
        const int                rc = Section_Mode_Design(q.get(), &f, &in, &by_record);
        EXPECT_EQ(
            Section_Mode_Design_Given(q.get(), &f, c.safety, c.least, c.greatest, &one_by_one), rc);
        EXPECT_EQ(std::memcmp(&by_record, &one_by_one, sizeof by_record), 0);
    }
    Section_Mode_Result r{};
    EXPECT_EQ(Section_Mode_Design_Given(q.get(), &f, 1.75, 0.0, 0.00005, &r), 0);
    EXPECT_EQ(Section_Mode_Design_Given(q.get(), &f, NAN, 0.01, 10.0, &r), 0);
    EXPECT_EQ(Section_Mode_Design_Given(nullptr, &f, 1.75, 0.01, 10.0, &r), 0);
    EXPECT_EQ(Section_Mode_Design_Given(q.get(), nullptr, 1.75, 0.01, 10.0, &r), 0);
    EXPECT_EQ(Section_Mode_Design_Given(q.get(), &f, 1.75, 0.01, 10.0, nullptr), 0);
}

TEST_F(Reinforced, WithoutModeOrSectionTheResultIsCleared) {
    Section_Ptr q(Rectangle(false));
    ASSERT_EQ(Set_Current_Querschnitt(q.get(), 0, 1), 1);
    EXPECT_TRUE(Cleared(Run(6, {270.0, -3.5, 9.8875, 0, {0, 0}})));
    EXPECT_TRUE(Cleared(Run(0, {270.0, -3.5, 9.8875, 0, {0, 0}})));
    EXPECT_TRUE(Cleared(Run(2, {NAN, -100.0, 0.0, 0, {0, 0}})));
    EXPECT_EQ(Clear_Current_Querschnitt(), 1);
    EXPECT_EQ(Clear_Current_Querschnitt(), 0);
    EXPECT_TRUE(Cleared(Run(1, {270.0, -3.5, 9.8875, 0, {0, 0}})));
    EXPECT_EQ(Set_Current_Querschnitt(nullptr, 0, 0), 0);
}

TEST_F(Reinforced, BuilderIdsNumbersAndRefusals) {
    // Two outline points and no bars: the two laws and no group.
    const double y2[2] = {0, 1}, z2[2] = {0, 0};
    Section_Ptr  bare(
         RC_Section_Build(7, 2, y2, z2, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(Querschnitt_Law_Count(bare.get()), 2);
    EXPECT_EQ(Querschnitt_Group_Count(bare.get()), 0);
    EXPECT_STREQ(Querschnitt_Law(bare.get(), 0)->name, "B25");
    EXPECT_STREQ(Querschnitt_Law(bare.get(), 1)->name, "BSt 500 SA");

    // Bar nodes take the ids 1, 2 again beside the outline's; numbers stay unique.
    const double y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    const double by[2] = {0.1, 0.2}, bz[2] = {0.1, 0.1}, ba[2] = {1e-4, 2e-4};
    Section_Ptr  q(RC_Section_Build(1, 3, y, z, 2, by, bz, ba, nullptr, nullptr));
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(Querschnitt_Node_Count(q.get()), 5);
    const int ids[5] = {1, 2, 3, 1, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Querschnitt_Node(q.get(), i)->id, ids[i]);
        for (int j = 0; j < i; ++j)
            EXPECT_NE(Querschnitt_Node(q.get(), i)->number, Querschnitt_Node(q.get(), j)->number);
    }
    EXPECT_EQ(Querschnitt_Group(q.get(), 1)->id, 2);
    EXPECT_EQ(Querschnitt_Group(q.get(), 2)->id, 3);

    // Refusals: missing arrays, an outline without area, numbers that are no numbers.
    const double line_y[3] = {0, 1, 2}, line_z[3] = {0, 1, 2}, bad[3] = {0, NAN, 1};
    EXPECT_EQ(RC_Section_Build(1, 3, nullptr, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(RC_Section_Build(1, 3, y, z, 1, by, nullptr, ba, nullptr, nullptr), nullptr);
    EXPECT_EQ(
        RC_Section_Build(1, 3, line_y, line_z, 0, nullptr, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    EXPECT_EQ(RC_Section_Build(1, 3, bad, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(RC_Section_Build(1, 3, y, z, 1, by, bz, bad + 1, nullptr, nullptr), nullptr);
}

TEST_F(Reinforced, OutputPointsAreBoundedAndCounted) {
    // A 300-gon of radius 0.3 and one bar: 301 points, the first 256 stored.
    std::vector<double> y(300), z(300);
    for (int i = 0; i < 300; ++i) {
        y[i] = 0.3 * std::cos(2 * kPi * i / 300);
        z[i] = 0.3 * std::sin(2 * kPi * i / 300);
    }
    const double by = 0.0, bz = -0.25, ba = kA_s;
    Section_Ptr q(RC_Section_Build(1, 300, y.data(), z.data(), 1, &by, &bz, &ba, nullptr, nullptr));
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(Set_Current_Querschnitt(q.get(), 0, 1), 1);
    const Section_Mode_Result r = Run(1, {270.0, -3.5, 10.0, 0, {0, 0}});
    EXPECT_EQ(r.point_count, 301);
    // Point 75 is the top of the circle (z = 0.3), at the least strain.
    EXPECT_NEAR(r.point_strain[75], -3.5, 1e-9);
}
