// Bolt sets of the printout sketches.

#include "sketch/bolt_symbols.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sketch/sketch_test_support.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(BoltSymbols, PlanViewWithDashedShank) {
    Sketch_Target target;
    Sketch_Bolt_Plan(0, 0, 8, 12, 15, -1, 34, -1, 1);
    const std::string t = target.text();
    // Disc in pattern 59, hexagon, dashed 16-gon back to a solid line.
    EXPECT_LT(t.find(" 20  59\n 18 16 "), t.find(" 18 6 "));
    EXPECT_LT(t.find(" 18 6 "), t.find(" 38 2 0.03 0.05 0\n"));
    EXPECT_LT(t.find(" 38 2 0.03 0.05 0\n"), t.find(" 38 0   0\n"));
    EXPECT_EQ(Count_Of(t, " 18 16 "), 1);          // the shank circle is not filled
    EXPECT_EQ(Count_Of(t, "50 0 0 0\n"), 2);       // fill pen -1 counts as pen 0
    EXPECT_EQ(Count_Of(t, "50 110 110 110\n"), 3); // line pen -1 counts as the aux pen
    EXPECT_EQ(Count_Of(t, " 1  "), 16 + 6 + 16);
}

TEST(BoltSymbols, PlanOutline) {
    Sketch_Target disc;
    Sketch_Bolt_Plan_Outline(0, 0, 8, 12, 15, 1, 0);
    EXPECT_EQ(Count_Of(disc.text(), " 1  "), 16);
    Sketch_Target nut;
    Sketch_Bolt_Plan_Outline(0, 0, 8, 12, 0, 1, 0);
    EXPECT_EQ(Count_Of(nut.text(), " 1  "), 6 + 16);
    EXPECT_EQ(Count_Of(nut.text(), " 18 "), 0);
}

TEST(BoltSymbols, SideViewAlongMinusX) {
    Sketch_Target target;
    // Package from x = 100 (head side) to x = 60, washers 3 thick.
    Sketch_Bolt_Side(100, 0, 60, 0, 8, 12, 10, 13, 3, 3, 14, 0, 5, 34, 0);
    const std::string t = target.text();
    // The shank from the head's seat at 103 to the nut's seat at 57.
    EXPECT_EQ(Lines_Starting(t, " 24  ")[0], " 24  57.000000 8.000000 103.000000 -8.000000");
    // Washers, head, protruding end and nut.
    const auto polygons = Lines_Starting(t, " 18 ");
    ASSERT_EQ(polygons.size(), 5u);
    EXPECT_EQ(polygons[0].rfind(" 18 4 100.000000 -14.000000", 0), 0u);
    EXPECT_EQ(polygons[1].rfind(" 18 8 103.000000 -12.000000 111.000000 -12.000000", 0), 0u);
    EXPECT_EQ(polygons[3].rfind(" 18 6 44.000000 -8.000000 37.500000 -8.000000", 0), 0u);
    EXPECT_EQ(polygons[4].rfind(" 18 8 45.950000 -12.000000", 0), 0u);
}

TEST(BoltSymbols, SideViewAlongTheOtherAxesIsTheSameBoltTurned) {
    // Along +y: the head's seat 3 above the near face, the nut's 3 below the
    // far face; the rectangle's corners as the rising block orders them.
    Sketch_Target target;
    Sketch_Bolt_Side(0, 0, 0, 40, 8, 12, 10, 13, 3, 3, 14, 3, 5, 34, 0);
    EXPECT_EQ(Lines_Starting(target.text(), " 24  ")[0],
              " 24  -8.000000 43.000000 8.000000 -3.000000");
    Sketch_Target none;
    Sketch_Bolt_Side(0, 0, 0, 40, 8, 12, 10, 13, 3, 3, 14, 4, 5, 34, 0);
    EXPECT_EQ(none.text(), " 30\n 52\n 31\n 53\n");
}

TEST(BoltSymbols, RotatedSideViewAtAngleZeroMatchesTheAxisForm) {
    Sketch_Target target;
    Sketch_Bolt_Side_Rotated(100, 0, 40, 8, 12, 10, 13, 3, 3, 14, 0, 5, 34, 0);
    const std::string t = target.text();
    const auto        polygons = Lines_Starting(t, " 18 ");
    // Shank, two washers, head bar, strip, nut bar.
    ASSERT_EQ(polygons.size(), 6u);
    const auto shank = Numbers_Of(polygons[0]);
    EXPECT_NEAR(shank[1], 103, 1e-9);
    EXPECT_NEAR(shank[5], 57, 1e-9);
    const auto strip = Numbers_Of(polygons[4]);
    // From (57 - 13, 0) outwards along -x by 13/2.
    EXPECT_NEAR(strip[1], 44, 1e-9);
    EXPECT_NEAR(strip[3], 37.5, 1e-9);
}

TEST(BoltSymbols, RotatedSideViewQuarterTurn) {
    Sketch_Target target;
    Sketch_Bolt_Side_Rotated(0, 0, 40, 8, 12, 10, 13, 0, 0, 14, kPi / 2, 5, 34, 0);
    const auto polygons = Lines_Starting(target.text(), " 18 ");
    ASSERT_EQ(polygons.size(), 4u); // no washers
    // The far face at x = -40 turns to y = 40 on the y-down sheet: the corner
    // (-40, 8) goes to (8, 40).
    const auto shank = Numbers_Of(polygons[0]);
    EXPECT_NEAR(shank[5], 8, 1e-9);
    EXPECT_NEAR(shank[6], 40, 1e-9);
}

} // namespace
