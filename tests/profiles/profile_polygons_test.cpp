// Outline polygons: the round bar, rings entered point by point (orientation,
// arcs kept or cut), areas of plate models through the solver's outlines (a
// flat plate, a box with its hole, an arc tube), the accessors and the
// printout of the rings.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "printout/zoz_capture.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_polygons.h"
#include "thinwall/computing_section.h"
#include "thinwall/thin_walled_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Model_Deleter {
    void operator()(Profile_Line_Model* m) const { Free_Profile_Line_Model(m); }
};
using Model_Ptr = std::unique_ptr<Profile_Line_Model, Model_Deleter>;

struct Profile_Polygons_Test : ::testing::Test {
    void SetUp() override {
        Set_Line_Model_Analysis(nullptr);
        Free_Profile_Polygons();
    }
    void TearDown() override {
        Free_Profile_Polygons();
        DWQB_Reset_Model();
    }
};

// Enters one ring and closes it with the orientation.
void Enter_Ring(std::initializer_list<Polygon_Point> points, int orientation) {
    Next_Polygon_Input();
    for (const Polygon_Point& p : points) Add_Polygon_Point(p.y, p.z, p.s);
    Close_Polygon_Input(orientation);
}

double Ring_Area(int i, int j) {
    const Profile_Polygon_Store& s = Profile_Polygons();
    return s
        .rings[static_cast<size_t>(s.areas[static_cast<size_t>(i)].rings[static_cast<size_t>(j)])]
        .area;
}

} // namespace

TEST_F(Profile_Polygons_Test, RoundBarByArcMode) {
    Round_Profile_Polygon(10, POLYGON_ARCS_COARSE);
    ASSERT_EQ(Profile_Polygon_Count(), 1);
    EXPECT_EQ(Profile_Area_Hole_Count(0), 0);
    EXPECT_EQ(Profile_Ring_Point_Count(0, 0), 24);
    EXPECT_NEAR(Profile_Polygons().total_area, 78.5398, 1e-9);
    double y = 0, z = 0, s = 0;
    ASSERT_EQ(Profile_Polygon_Point(0, 0, 24, &y, &z, &s), 1); // the repetition of point 0
    EXPECT_DOUBLE_EQ(y, 5);
    EXPECT_DOUBLE_EQ(z, 0);
    EXPECT_EQ(Profile_Polygon_Point(0, 0, 25, &y, &z, &s), 0);
    double y0, y1, z0, z1;
    ASSERT_EQ(Profile_Polygon_Box(&y0, &y1, &z0, &z1), 1);
    EXPECT_DOUBLE_EQ(y0, -5);
    EXPECT_DOUBLE_EQ(z1, 5);

    Round_Profile_Polygon(10, POLYGON_ARCS_FINE);
    EXPECT_EQ(Profile_Ring_Point_Count(0, 0), 60);

    Round_Profile_Polygon(10, POLYGON_ARCS_KEPT);
    ASSERT_EQ(Profile_Ring_Point_Count(0, 0), 2);
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(Profile_Polygon_Point(0, 0, k, &y, &z, &s), 1);
        EXPECT_DOUBLE_EQ(s, -5);
    }
}

TEST_F(Profile_Polygons_Test, CircleEnteredWithArcsKeepsItsArea) {
    ASSERT_EQ(Begin_Polygon_Input(1, POLYGON_ARCS_KEPT), 1);
    Enter_Ring({{5, 0, -5}, {-5, 0, -5}}, 1);
    ASSERT_EQ(Finish_Polygon_Input(), 1);
    EXPECT_NEAR(Ring_Area(0, 0), kPi * 25, 1e-6);
    EXPECT_EQ(Profile_Ring_Point_Count(0, 0), 2);
}

TEST_F(Profile_Polygons_Test, OrientationOfEnteredRings) {
    // Clockwise in the y-z plane: with +1 reversed, with 0 kept.
    ASSERT_EQ(Begin_Polygon_Input(2, POLYGON_ARCS_KEPT), 1);
    Enter_Ring({{0, 0, 0}, {0, 5, 0}, {10, 5, 0}, {10, 0, 0}}, 1);
    Enter_Ring({{20, 0, 0}, {20, 5, 0}, {30, 5, 0}, {30, 0, 0}}, 0);
    const Profile_Polygon_Store& s = Profile_Polygons();
    EXPECT_DOUBLE_EQ(s.rings[0].area, 50);
    EXPECT_DOUBLE_EQ(s.rings[0].points[1].y, 10); // (0, 0), (10, 0), (10, 5), (0, 5)
    EXPECT_DOUBLE_EQ(s.rings[0].points[1].z, 0);
    EXPECT_DOUBLE_EQ(s.rings[1].area, -50);
    EXPECT_DOUBLE_EQ(s.rings[1].points[1].y, 20);
    EXPECT_EQ(Finish_Polygon_Input(), 1); // only the outer ring makes an area
}

TEST_F(Profile_Polygons_Test, ReversingMovesTheSagittaWithItsSegment) {
    // A half disc: the arc from (5, 0) to (-5, 0) bulging up, then the chord.
    ASSERT_EQ(Begin_Polygon_Input(1, POLYGON_ARCS_KEPT), 1);
    Enter_Ring({{5, 0, -5}, {-5, 0, 0}}, -1);
    const Polygon_Ring& r = Profile_Polygons().rings[0];
    EXPECT_NEAR(r.area, -kPi * 12.5, 1e-6);
    ASSERT_EQ(r.point_count, 2);
    // Reversed: (5, 0) -> (-5, 0) is now the chord, the arc runs back with +5.
    EXPECT_DOUBLE_EQ(r.points[0].s, 0);
    EXPECT_DOUBLE_EQ(r.points[1].y, -5);
    EXPECT_DOUBLE_EQ(r.points[1].s, 5);
}

struct CutCase {
    int mode;
    int new_points;
};
const CutCase kCut[] = {{POLYGON_ARCS_COARSE, 13}, {POLYGON_ARCS_FINE, 31}};

TEST_F(Profile_Polygons_Test, HalfCircleArcIsCutIntoFinitePoints) {
    for (const CutCase& c : kCut) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(Begin_Polygon_Input(1, c.mode), 1);
        Enter_Ring({{5, 0, -5}, {-5, 0, 0}}, 1);
        const Polygon_Ring& r = Profile_Polygons().rings[0];
        ASSERT_EQ(r.point_count, 2 + c.new_points);
        for (const Polygon_Point& p : r.points) {
            EXPECT_TRUE(std::isfinite(p.y) && std::isfinite(p.z));
            EXPECT_EQ(p.s, 0);
        }
        // The new points lie on the upper half circle.
        for (int k = 1; k <= c.new_points; ++k) {
            const Polygon_Point& p = r.points[static_cast<size_t>(k)];
            EXPECT_NEAR(std::hypot(p.y, p.z), 5, 1e-9);
            EXPECT_GT(p.z, 0);
        }
    }
}

TEST_F(Profile_Polygons_Test, BadInputIndexOrEmptyRingDoesNothing) {
    ASSERT_EQ(Begin_Polygon_Input(1, POLYGON_ARCS_KEPT), 1);
    Add_Polygon_Point(1, 1, 0); // index 0: nothing
    Close_Polygon_Input(1);
    EXPECT_EQ(Profile_Polygons().input_index, 0);
    Next_Polygon_Input();
    Close_Polygon_Input(1); // no points yet
    EXPECT_EQ(Profile_Polygons().input_index, 1);
    EXPECT_FALSE(Profile_Polygons().rings[0].closed);
    Next_Polygon_Input();
    Add_Polygon_Point(1, 1, 0); // index 2 lies outside 1 .. 1
    Close_Polygon_Input(1);
    EXPECT_TRUE(Profile_Polygons().rings[0].points.empty());
    EXPECT_EQ(Finish_Polygon_Input(), 0);
    EXPECT_EQ(Begin_Polygon_Input(-1, 0), 0);
}

TEST_F(Profile_Polygons_Test, PointInPolygon) {
    const std::vector<Polygon_Point> ring{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, {0, 0, 0}};
    EXPECT_EQ(Point_In_Polygon(ring, 5, 2), 1);
    EXPECT_EQ(Point_In_Polygon(ring, 10, 5), 0); // a corner
    EXPECT_EQ(Point_In_Polygon(ring, 11, 2), 0);
    EXPECT_EQ(Point_In_Polygon(ring, -1, 2), 0);
}

struct SegmentCase {
    double half_chord, s, area;
};
// A half circle of radius 5 (π 25/2), a minor and a major segment of a circle
// of radius R = 5 over the chord 8: h = 3, s = 2 and s = 8, φ = asin(0.8).
const SegmentCase kSegment[] = {
    {5, -5, kPi * 12.5},
    {5, 5, -kPi * 12.5},
    {4, -2, 25 * std::asin(0.8) - 12},
    {4, -8, kPi * 25 - (25 * std::asin(0.8) - 12)},
};

TEST_F(Profile_Polygons_Test, ArcSegmentArea) {
    for (const SegmentCase& c : kSegment) {
        SCOPED_TRACE(c.s);
        EXPECT_NEAR(Arc_Segment_Area(c.half_chord, 0, -c.half_chord, 0, c.s), c.area, 1e-6);
    }
    EXPECT_EQ(Arc_Segment_Area(1, 1, 1, 1, 3), 0);
}

TEST_F(Profile_Polygons_Test, FlatPlateIsOneRingOfFourCorners) {
    Model_Ptr m(Line_Model_Flat(10, 1)); // a plate 1 × 10
    ASSERT_EQ(Build_Profile_Polygons(m.get(), POLYGON_ARCS_KEPT), 1);
    EXPECT_EQ(Profile_Area_Hole_Count(0), 0);
    EXPECT_EQ(Profile_Ring_Point_Count(0, 0), 4);
    EXPECT_NEAR(Profile_Polygons().total_area, 10, 1e-9);
    double y0, y1, z0, z1;
    ASSERT_EQ(Profile_Polygon_Box(&y0, &y1, &z0, &z1), 1);
    // The centroid is the origin.
    EXPECT_NEAR(y0, -0.5, 1e-9);
    EXPECT_NEAR(y1, 0.5, 1e-9);
    EXPECT_NEAR(z0, -5, 1e-9);
    EXPECT_NEAR(z1, 5, 1e-9);
}

TEST_F(Profile_Polygons_Test, BoxHasOneHoleAndNetAreaOfItsWalls) {
    const double B = 20, H = 30, t = 2; // mid-line B × H
    Model_Ptr    m(Line_Model_Box(H + t, B + t, t, t));
    for (int mode : {POLYGON_ARCS_COARSE, POLYGON_ARCS_KEPT}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(Build_Profile_Polygons(m.get(), mode), 1);
        EXPECT_EQ(Profile_Area_Hole_Count(0), 1);
        EXPECT_EQ(Profile_Ring_Point_Count(0, 0), 4);
        EXPECT_EQ(Profile_Ring_Point_Count(0, 1), 4);
        EXPECT_NEAR(Profile_Polygons().areas[0].net_area, 2 * t * (B + H), 1e-9);
        EXPECT_NEAR(Ring_Area(0, 0), (B + t) * (H + t), 1e-9);
        EXPECT_LT(Ring_Area(0, 1), 0);
        EXPECT_EQ(Profile_Ring_Point_Count(0, 2), 0);
        EXPECT_EQ(Profile_Ring_Point_Count(1, 0), 0);
    }
}

TEST_F(Profile_Polygons_Test, TubeKeepsArcsInModeTwo) {
    const double D = 20, t = 2;
    Model_Ptr    m(Line_Model_Hollow_Round(D, D, t));
    const double exact = kPi / 4 * (D * D - (D - 2 * t) * (D - 2 * t));
    ASSERT_EQ(Build_Profile_Polygons(m.get(), POLYGON_ARCS_KEPT), 1);
    ASSERT_EQ(Profile_Area_Hole_Count(0), 1);
    int arcs = 0;
    for (int j = 0; j < 2; ++j)
        for (int k = 0; k < Profile_Ring_Point_Count(0, j); ++k) {
            double y, z, s;
            Profile_Polygon_Point(0, 0, k, &y, &z, &s);
            arcs += s != 0;
        }
    EXPECT_GT(arcs, 0);
    EXPECT_NEAR(Profile_Polygons().areas[0].net_area, exact, exact * 1e-6);

    ASSERT_EQ(Build_Profile_Polygons(m.get(), POLYGON_ARCS_COARSE), 1);
    for (int k = 0; k < Profile_Ring_Point_Count(0, 0); ++k) {
        double y, z, s;
        Profile_Polygon_Point(0, 0, k, &y, &z, &s);
        EXPECT_EQ(s, 0);
    }
    // Chords cut a little off the true area.
    EXPECT_NEAR(Profile_Polygons().areas[0].net_area, exact, exact * 0.02);
}

TEST_F(Profile_Polygons_Test, NoModelGivesNoAreas) {
    EXPECT_EQ(Build_Profile_Polygons(nullptr, 0), 0);
    EXPECT_EQ(Profile_Polygon_Count(), 0);
    EXPECT_EQ(Profile_Polygon_Box(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST_F(Profile_Polygons_Test, PrintoutOfABoxsRings) {
    ASSERT_EQ(Begin_Polygon_Input(2, POLYGON_ARCS_KEPT), 1);
    Enter_Ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1);
    Enter_Ring({{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}}, -1);
    ASSERT_EQ(Finish_Polygon_Input(), 1);
    Zoz_Capture out;
    Print_Profile_Polygons(out.file(), 0, 0, 5, 5);
    const std::string text = out.text();
    EXPECT_EQ(
        text.rfind(" 4 2\n 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n 5.000000 5.000000\n", 0),
        0u);
    EXPECT_NE(text.find(" 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"), std::string::npos);
    EXPECT_NE(text.find("1 5.000000 5.000000 0.000000 5.000000\n"), std::string::npos);
    Zoz_Capture none;
    Free_Profile_Polygons();
    Print_Profile_Polygons(none.file(), 0, 0, 5, 5);
    EXPECT_EQ(none.text(), "");
}
