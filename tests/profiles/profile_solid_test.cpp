// Solid of a profile outline: the records of one rectangle, an area with a
// hole, the store consumed, a model that gives no polygons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printout/zoz_capture.h"
#include "profiles/profile_line_models.h"
#include "profiles/profile_polygons.h"
#include "profiles/profile_solid.h"
#include "support/plot_lines.h"
#include "thinwall/thin_walled_model.h"

namespace {

const Solid_Axes kAxes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const double     kA[3] = {0, 0, 0};
const double     kB[3] = {1, 0, 0};

void Enter(std::initializer_list<Polygon_Point> points, int orientation) {
    Next_Polygon_Input();
    for (const Polygon_Point& p : points) Add_Polygon_Point(p.y, p.z, p.s);
    Close_Polygon_Input(orientation);
}

// The flag of a vertex record.
int Flag(const std::string& line) {
    return std::stoi(line);
}

struct Profile_Solid : ::testing::Test {
    void TearDown() override {
        Free_Profile_Polygons();
        DWQB_Reset_Model();
    }
};

} // namespace

TEST_F(Profile_Solid, RectangleRecords) {
    ASSERT_EQ(Begin_Polygon_Input(1, POLYGON_ARCS_KEPT), 1);
    Enter({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}, 1);
    ASSERT_EQ(Finish_Polygon_Input(), 1);
    Zoz_Capture out;
    ASSERT_EQ(Write_Profile_Solid(nullptr, out.file(), 7, POLYGON_ARCS_KEPT, kA, kB, kAxes), 1);
    const auto lines = Lines_Of(out.text());
    // Four side faces of six lines, two end faces of two plus four lines.
    ASSERT_EQ(lines.size(), 4u * 6 + 2 * 6);
    EXPECT_EQ(lines[0], "4 7 1");
    EXPECT_EQ(lines[1], "0.00000 0.00000 -0.01000");
    EXPECT_EQ(lines[2], " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(lines[3], " 0 0.00000 0.10000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(lines[4], " 0 1.00000 0.10000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(lines[5], " 0 1.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(lines[24], "4 7 0");
    EXPECT_EQ(lines[25], "-0.01000 0.00000 0.00000");
    EXPECT_EQ(lines[26], " 1 0.00000 0.00000 0.00000 -0.00707 0.00000 -0.00707");
    EXPECT_EQ(lines[30], "4 7 0");
    EXPECT_EQ(lines[31], "0.01000 0.00000 0.00000");
    EXPECT_EQ(lines[32], " 1 1.00000 0.00000 0.00000 0.00707 0.00000 -0.00707");
    // The store is consumed.
    EXPECT_EQ(Profile_Polygon_Count(), 0);
}

TEST_F(Profile_Solid, EndFaceOfAnAreaWithAHole) {
    ASSERT_EQ(Begin_Polygon_Input(2, POLYGON_ARCS_KEPT), 1);
    Enter({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1);
    Enter({{2, 2, 0}, {8, 2, 0}, {8, 8, 0}, {2, 8, 0}}, -1);
    ASSERT_EQ(Finish_Polygon_Input(), 1);
    Zoz_Capture out;
    ASSERT_EQ(Write_Profile_Solid(nullptr, out.file(), 7, POLYGON_ARCS_KEPT, kA, kB, kAxes), 1);
    const auto   lines = Lines_Of(out.text());
    const size_t end = 8 * 6; // after eight side faces
    ASSERT_GT(lines.size(), end + 13);
    EXPECT_EQ(lines[end], "11 7 0");
    const int flags[11] = {1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(Flag(lines[end + 2 + k]), flags[k]) << k;
    // The closing records stand at the first points of the rings.
    EXPECT_EQ(lines[end + 2 + 4], " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(lines[end + 2 + 10], " 999 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
    EXPECT_EQ(lines.size(), end + 2 * 13);
}

TEST_F(Profile_Solid, ModelOfAFlatPlate) {
    Profile_Line_Model* m = Line_Model_Flat(10, 1);
    Zoz_Capture         out;
    EXPECT_EQ(Write_Profile_Solid(m, out.file(), 3, POLYGON_ARCS_KEPT, kA, kB, kAxes), 1);
    const auto lines = Lines_Of(out.text());
    EXPECT_EQ(lines.size(), 4u * 6 + 2 * 6);
    EXPECT_EQ(lines[0], "4 3 1");
    Free_Profile_Line_Model(m);
}

TEST_F(Profile_Solid, NothingWithoutPolygons) {
    Zoz_Capture out;
    EXPECT_EQ(Write_Profile_Solid(nullptr, out.file(), 7, 0, kA, kB, kAxes), 0);
    Profile_Line_Model* empty = New_Profile_Line_Model(0, 0);
    EXPECT_EQ(Write_Profile_Solid(empty, out.file(), 7, 0, kA, kB, kAxes), 0);
    EXPECT_EQ(out.text(), "");
    Free_Profile_Line_Model(empty);
}
