// Profile line models: setters, the models of profile manager records with
// their sloped flanges, radii and arcs, the builders, the elliptical arc
// transition and the plate outlines from the thin-walled solver.

#include "profiles/profile_line_models.h"

#include "profiles/profile_manager.h"
#include "thinwall/thin_walled_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kPi = 3.141592653589793;

struct Model_Deleter {
    void operator()(Profile_Line_Model* m) const { Free_Profile_Line_Model(m); }
};
using Model_Ptr = std::unique_ptr<Profile_Line_Model, Model_Deleter>;

// A record of the kind with h, b, t_w, t_f, the three radii, slope and taper.
Profile_Manager_Record Record(int kind, int type, double h, double b, double t_w, double t_f,
                              double r1 = 0, double r2 = 0, double r3 = 0, double slope = 0,
                              double taper = 0) {
    Profile_Manager_Record r;
    r.kind = kind;
    r.type_number = type;
    r.values[kM_Height] = static_cast<float>(h);
    r.values[kM_Width] = static_cast<float>(b);
    r.values[kM_Web] = static_cast<float>(t_w);
    r.values[kM_Flange] = static_cast<float>(t_f);
    r.values[kM_Radius_1] = static_cast<float>(r1);
    r.values[kM_Radius_2] = static_cast<float>(r2);
    r.values[kM_Radius_3] = static_cast<float>(r3);
    r.values[kM_Slope] = static_cast<float>(slope);
    r.values[kM_Taper] = static_cast<float>(taper);
    return r;
}

const Line_Model_Point& P(const Profile_Line_Model& m, int i) {
    return m.points[static_cast<size_t>(i)];
}
const Line_Model_Line& L(const Profile_Line_Model& m, int i) {
    return m.lines[static_cast<size_t>(i)];
}

struct Profile_Line_Models : ::testing::Test {
    void SetUp() override {
        Set_Line_Model_Analysis(nullptr);
        DWQB_Reset_Model();
    }
    void TearDown() override { DWQB_Reset_Model(); }
};

} // namespace

TEST_F(Profile_Line_Models, SettersRefuseIndexesOutsideTheModel) {
    Model_Ptr m(New_Profile_Line_Model(3, 1));
    ASSERT_TRUE(m);
    EXPECT_EQ(Set_Line_Model_Point(m.get(), 3, 1, 1), 0);
    EXPECT_EQ(Set_Line_Model_Point(m.get(), 2, 1, 1), 1);
    EXPECT_EQ(Set_Line_Model_Line(m.get(), 0, 0, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(P(*m, 0).line_count, 0);
    EXPECT_EQ(Set_Line_Model_Line(m.get(), 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Set_Line_Model_Line(m.get(), 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(P(*m, 0).line_count, 1);
    EXPECT_EQ(P(*m, 1).line_count, 1);
    EXPECT_EQ(Set_Line_Model_Point(nullptr, 0, 1, 1), 0);
    EXPECT_EQ(New_Profile_Line_Model(-1, 2), nullptr);
    Free_Profile_Line_Model(nullptr);
}

TEST_F(Profile_Line_Models, ISectionWithParallelFlanges) {
    const Profile_Manager_Record r = Record('D', 1, 30, 15, 0.71, 1.07, 1.5, 0.4);
    Model_Ptr                    m(Profile_Line_Model_From_Record(&r));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->point_count, 6);
    ASSERT_EQ(m->line_count, 5);
    for (int i : {0, 1, 2}) EXPECT_NEAR(P(*m, i).z, 1.07 / 2, 1e-6);
    for (int i : {3, 4, 5}) EXPECT_NEAR(P(*m, i).z, 30 - 1.07 / 2, 1e-6);
    for (int i : {0, 1, 3, 4}) {
        EXPECT_NEAR(L(*m, i).t_a, 1.07, 1e-6);
        EXPECT_NEAR(L(*m, i).t_e, 1.07, 1e-6);
        EXPECT_EQ(L(*m, i).angle_a, 0.0);
    }
    EXPECT_EQ(P(*m, 1).line_count, 3);
    EXPECT_EQ(P(*m, 4).line_count, 3);
    // The web carries the root radius on both sides at both ends.
    EXPECT_NEAR(L(*m, 2).r_a1, 1.5, 1e-6);
    EXPECT_NEAR(L(*m, 2).r_e2, 1.5, 1e-6);
    // Flange tips carry the toe radius on their inner side.
    EXPECT_NEAR(L(*m, 0).r_a2, 0.4, 1e-6);
    EXPECT_NEAR(L(*m, 1).r_a1, 0.4, 1e-6);
}

TEST_F(Profile_Line_Models, ISectionWithSlopedFlanges) {
    const double                 t_f = 1.13, b = 11.6;
    const Profile_Manager_Record r = Record('D', 3, 24, b, 0.87, t_f, 0.87, 0.52, 0, 14);
    Model_Ptr                    m(Profile_Line_Model_From_Record(&r));
    ASSERT_TRUE(m);
    const double theta = std::atan2(14.0, 100.0) / 2;
    const double z_tip = P(*m, 0).z, z_web = P(*m, 1).z;
    // The mid-line falls by tan(theta) over the half width and passes t_f/2 at
    // the middle of the flange, where t_f is measured.
    EXPECT_NEAR((z_web - z_tip) / (b / 2), std::tan(theta), 1e-6);
    EXPECT_NEAR((z_tip + z_web) / 2, t_f / 2, 1e-6);
    EXPECT_NEAR(L(*m, 0).t_a, 2 * z_tip / std::cos(theta), 1e-6);
    EXPECT_NEAR(L(*m, 0).t_e, 2 * z_web / std::cos(theta), 1e-6);
    EXPECT_NEAR(L(*m, 0).angle_a, theta * 180 / kPi, 1e-9);
    EXPECT_NEAR(L(*m, 1).angle_a, -theta * 180 / kPi, 1e-9);
    EXPECT_NEAR(P(*m, 3).z, 24 - z_tip, 1e-6);
}

TEST_F(Profile_Line_Models, ChannelFlangeThicknessIsMeasuredByItsRule) {
    const double b = 10, t_w = 1.0, t_f = 1.6;
    struct Case {
        double h;
        double fraction; // where the mid-line passes t_f/2, from the tip
    };
    // Type 15 measures at b/2 from the tip; deeper than 300 mm at the middle of
    // the flange. The record is in cm: UPN 300 (30 cm) keeps the rule, UPN 320
    // (32 cm) is measured at the middle.
    for (const Case c : {Case{30, (b / 2) / (b - t_w / 2)}, Case{32, 0.5}}) {
        SCOPED_TRACE(c.h);
        const Profile_Manager_Record r = Record('U', 15, c.h, b, t_w, t_f, 1.6, 0.8, 0, 8);
        Model_Ptr                    m(Profile_Line_Model_From_Record(&r));
        ASSERT_TRUE(m);
        ASSERT_EQ(m->line_count, 3);
        const double z_tip = P(*m, 0).z, z_web = P(*m, 1).z;
        EXPECT_NEAR(P(*m, 1).y, b - t_w / 2, 1e-6);
        EXPECT_NEAR(z_tip + c.fraction * (z_web - z_tip), t_f / 2, 1e-6);
        EXPECT_GT(z_web, z_tip);
        // The lower flange runs back from the web to its tip.
        EXPECT_NEAR(L(*m, 2).t_a, L(*m, 0).t_e, 1e-12);
        EXPECT_NEAR(L(*m, 2).angle_e, -L(*m, 0).angle_a, 1e-12);
    }
}

TEST_F(Profile_Line_Models, AngleOfTypeSixtyHasRadiiOnBothSides) {
    for (int type : {60, 32}) {
        SCOPED_TRACE(type);
        const Profile_Manager_Record r = Record('L', type, 10, 10, 1, 1, 1.2, 0.6, 0.3);
        Model_Ptr                    m(Profile_Line_Model_From_Record(&r));
        ASSERT_TRUE(m);
        ASSERT_EQ(m->line_count, 2);
        EXPECT_NEAR(L(*m, 0).r_e1, 1.2, 1e-6);
        EXPECT_NEAR(L(*m, 1).r_a1, 1.2, 1e-6);
        const double side_2 = type == 60 ? 0.3 : 0.0;
        EXPECT_NEAR(L(*m, 0).r_e2, side_2, 1e-6);
        EXPECT_NEAR(L(*m, 1).r_a2, side_2, 1e-6);
    }
}

TEST_F(Profile_Line_Models, KindsWithoutALineModel) {
    for (int kind : {'O', 'G'}) {
        const Profile_Manager_Record r = Record(kind, 1, 10, 10, 1, 1);
        EXPECT_EQ(Profile_Line_Model_From_Record(&r), nullptr);
    }
    EXPECT_EQ(Profile_Line_Model_From_Record(nullptr), nullptr);
}

TEST_F(Profile_Line_Models, TStemTapers) {
    const Profile_Manager_Record r = Record('T', 40, 10, 10, 1.1, 1.1, 1.1, 0.55, 0.3, 2, 4);
    Model_Ptr                    m(Profile_Line_Model_From_Record(&r));
    ASSERT_TRUE(m);
    const Line_Model_Line& stem = L(*m, 2);
    const double           delta = (10 - P(*m, 1).z) * 0.04;
    EXPECT_NEAR(stem.t_a, 1.1 + delta, 1e-6);
    EXPECT_NEAR(stem.t_e, 1.1 - delta, 1e-6);
    EXPECT_NEAR(stem.r_e1, 0.3, 1e-6);
    EXPECT_NEAR(P(*m, 3).z, 10, 1e-6);
}

TEST_F(Profile_Line_Models, HollowRoundIsTwoHalfCirclesOrFourArcs) {
    Model_Ptr circle(Line_Model_Hollow_Round(20, 20, 1));
    ASSERT_TRUE(circle);
    ASSERT_EQ(circle->line_count, 2);
    EXPECT_DOUBLE_EQ(L(*circle, 0).sagitta, -9.5);
    EXPECT_DOUBLE_EQ(L(*circle, 1).sagitta, -9.5);
    Model_Ptr ellipse(Line_Model_Hollow_Round(30, 20, 1));
    ASSERT_TRUE(ellipse);
    EXPECT_EQ(ellipse->line_count, 4);
    EXPECT_EQ(ellipse->point_count, 4);
    for (int i = 0; i < 4; ++i) EXPECT_LT(L(*ellipse, i).sagitta, 0.0);
}

TEST_F(Profile_Line_Models, EllipseTransitionIsWhereTheTwoArcsTouch) {
    struct Case {
        double A, B;
    };
    for (const Case c : {Case{3, 2}, Case{2, 3}, Case{14.5, 7}, Case{1, 1.05}}) {
        SCOPED_TRACE(testing::Message() << c.A << " x " << c.B);
        double y = 0, z = 0, dy = 0, dz = 0;
        ASSERT_EQ(Ellipse_Arc_Transition(c.A, c.B, &y, &z, &dy, &dz), 1);
        EXPECT_NEAR(y * y / (c.B * c.B) + z * z / (c.A * c.A), 1.0, 1e-12);
        EXPECT_NEAR(dy, c.B - y, 1e-15);
        EXPECT_NEAR(dz, c.A - z, 1e-15);
        // Circle 1 through (B, 0) centred on the y axis, circle 2 through (0, A)
        // centred on the z axis, both through the point: they touch when the
        // distance of their centres is the difference of their radii.
        const double r1 = (dy * dy + z * z) / (2 * dy), r2 = (y * y + dz * dz) / (2 * dz);
        const double gap = std::hypot(c.B - r1, c.A - r2);
        EXPECT_NEAR(gap, std::fabs(r1 - r2), 1e-8 * (c.A + c.B));
    }
    double y = 1, z = 1;
    EXPECT_EQ(Ellipse_Arc_Transition(0, 2, &y, &z, nullptr, nullptr), 0);
    EXPECT_EQ(y, 0.0);
}

TEST_F(Profile_Line_Models, UnusedPointIsNotHandedToTheSolver) {
    Model_Ptr m(New_Profile_Line_Model(3, 1));
    Set_Line_Model_Point(m.get(), 0, 0, 0);
    Set_Line_Model_Point(m.get(), 1, 0, 10);
    Set_Line_Model_Point(m.get(), 2, 5, 5);
    Set_Line_Model_Line(m.get(), 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    testing::internal::CaptureStdout();
    Compute_Line_Model_Outlines(m.get());
    testing::internal::GetCapturedStdout();
    int    numbers[4];
    double y[4], z[4];
    EXPECT_EQ(DWQB_Get_Nodes(numbers, y, z, 4), 2);
    EXPECT_EQ(Compute_Line_Model_Outlines(nullptr), -1);
}

TEST_F(Profile_Line_Models, OutlinesOfAFlatBarAndATube) {
    Model_Ptr flat(Line_Model_Flat(10, 1));
    testing::internal::CaptureStdout();
    EXPECT_EQ(Compute_Line_Model_Outlines(flat.get()), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_NEAR(flat->y_min, 0, 1e-12);
    EXPECT_NEAR(flat->y_max, 1, 1e-12);
    EXPECT_NEAR(flat->z_min, 0, 1e-12);
    EXPECT_NEAR(flat->z_max, 10, 1e-12);
    const Line_Model_Line& l = L(*flat, 0);
    ASSERT_GE(l.outline_count, 4);
    for (int i = 0; i < l.outline_count; ++i) {
        const double y = l.outline_y[static_cast<size_t>(i)],
                     z = l.outline_z[static_cast<size_t>(i)];
        const bool on_face = std::fabs(y) < 1e-12 || std::fabs(y - 1) < 1e-12;
        const bool on_end = std::fabs(z) < 1e-12 || std::fabs(z - 10) < 1e-12;
        EXPECT_TRUE(on_face || on_end) << y << ", " << z;
    }

    // A tube of D 20, t 1: every outline point within the wall, the box about D.
    const Profile_Manager_Record r = Record('K', 24, 20, 20, 1, 1);
    Model_Ptr                    tube(Profile_Line_Model_From_Record(&r));
    ASSERT_TRUE(tube);
    testing::internal::CaptureStdout();
    Compute_Line_Model_Outlines(tube.get());
    testing::internal::GetCapturedStdout();
    EXPECT_NEAR(tube->y_min, 0, 0.05);
    EXPECT_NEAR(tube->y_max, 20, 0.05);
    EXPECT_NEAR(tube->z_min, 0, 0.05);
    EXPECT_NEAR(tube->z_max, 20, 0.05);
    for (const Line_Model_Line& arc : tube->lines) {
        ASSERT_GT(arc.outline_count, 8);
        for (int i = 0; i < arc.outline_count; ++i) {
            const double d = std::hypot(arc.outline_y[static_cast<size_t>(i)] - 10,
                                        arc.outline_z[static_cast<size_t>(i)] - 10);
            EXPECT_GE(d, 9 - 1e-9);
            EXPECT_LE(d, 10 + 1e-9);
        }
    }
}

TEST_F(Profile_Line_Models, AnInstalledAnalysisStepIsUsed) {
    static int calls = 0;
    calls = 0;
    Set_Line_Model_Analysis([] {
        ++calls;
        return 5;
    });
    Model_Ptr m(Line_Model_Flat(10, 1));
    EXPECT_EQ(Compute_Line_Model_Outlines(m.get()), 5);
    EXPECT_EQ(calls, 1);
    // Without the outline step there are no outlines.
    EXPECT_EQ(L(*m, 0).outline_count, 0);
    Set_Line_Model_Analysis(nullptr);
}

struct BuilderCase {
    const char* name;
    Profile_Line_Model* (*make)();
    int    points, lines;
    double area; // sum of mid-line length times thickness
};

double Mid_Line_Area(const Profile_Line_Model& m) {
    double A = 0;
    for (const Line_Model_Line& l : m.lines) {
        const Line_Model_Point &a = P(m, l.from), &e = P(m, l.to);
        A += std::hypot(e.y - a.y, e.z - a.z) * (l.t_a + l.t_e) / 2;
    }
    return A;
}

const BuilderCase kBuilders[] = {
    {"angle", [] { return Line_Model_Angle(10, 8, 1, 2); }, 3, 2, (10 - 0.5) * 2 + (8 - 1) * 1},
    {"channel", [] { return Line_Model_Channel(20, 8, 1, 0.6); }, 4, 3,
     2 * (8 - 0.3) * 1 + 19 * 0.6},
    {"T", [] { return Line_Model_T(10, 12, 1, 0.8); }, 4, 3, 12 * 1 + 9.5 * 0.8},
    {"Z", [] { return Line_Model_Z(20, 10, 1, 0.6); }, 4, 3, 10 * 1 + 19 * 0.6},
    {"box", [] { return Line_Model_Box(20, 10, 1, 0.6); }, 4, 4, 2 * 9.4 * 1 + 2 * 19 * 0.6},
    {"unequal I", [] { return Line_Model_I_Unequal(30, 20, 10, 1.2, 1, 0.8); }, 6, 5,
     20 * 1.2 + 10 * 1 + (30 - 0.6 - 0.5) * 0.8},
    {"box with overhang", [] { return Line_Model_Box_Overhang(20, 30, 1, 1, 5); }, 8, 8,
     2 * 30 * 1 + 2 * 19 * 1},
    {"closed box", [] { return Line_Model_Box_Overhang(20, 30, 1, 1, 0.4); }, 4, 4,
     2 * 30 * 1 + 2 * 19 * 1},
    {"raised bottom", [] { return Line_Model_Box_Raised(20, 30, 1, 1, 1, 5, 4); }, 8, 8,
     30 * 1 + 2 * 19.5 * 1 + 20 * 1},
    {"bottom at the foot", [] { return Line_Model_Box_Raised(20, 30, 1, 1, 1, 0.2, 0.2); }, 4, 4,
     29 * 1 + 2 * 19 * 1 + 29 * 1},
    {"split bottom", [] { return Line_Model_Box_Split_Bottom(20, 30, 1, 1, 1, 5, 3, 8); }, 10, 9,
     30 * 1 + 2 * 19 * 1 + 2 * 8 * 1},
    {"split bottom, no pieces",
     [] { return Line_Model_Box_Split_Bottom(20, 30, 1, 1, 1, 5, 0.2, 0.5); }, 6, 5,
     30 * 1 + 2 * 19.5 * 1},
};

TEST_F(Profile_Line_Models, BuildersFromDimensions) {
    for (const auto& c : kBuilders) {
        SCOPED_TRACE(c.name);
        Model_Ptr m(c.make());
        ASSERT_TRUE(m);
        EXPECT_EQ(m->point_count, c.points);
        EXPECT_EQ(m->line_count, c.lines);
        EXPECT_NEAR(Mid_Line_Area(*m), c.area, 1e-9);
        for (const Line_Model_Point& p : m->points) EXPECT_GT(p.line_count, 0);
    }
}
