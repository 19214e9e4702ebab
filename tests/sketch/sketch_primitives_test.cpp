// The small figures of the printout sketches and their command lines.

#include "sketch/sketch_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sketch/sketch_test_support.h"

namespace {

constexpr double kPi = 3.141592653589793;

std::string Line_Group(const char* colour, const char* width, const char* line) {
    return std::string(" 30\n 52\n") + colour + width + line + " 31\n 53\n";
}

TEST(SketchPrimitives, FilletWeldTriangleLegs10And8InOrientation2) {
    Sketch_Target target;
    Plot_Fillet_Weld_Triangle(2, 2, 0, 0, 0, 10, 8, 0);
    const std::string black = "50 0 0 0\n", w1 = " 4 1\n";
    EXPECT_EQ(
        target.text(),
        std::string(" 30\n 52\n50 110 110 110\n 20  64\n") +
            " 18 3 0.000000 0.000000 10.000000 0.000000 10.000000 -8.000000 \n" +
            Line_Group(black.c_str(), w1.c_str(), " 1  0.000000 0.000000 10.000000 0.000000\n") +
            Line_Group(black.c_str(), w1.c_str(), " 1  0.000000 0.000000 10.000000 -8.000000\n") +
            Line_Group(black.c_str(), w1.c_str(), " 1  10.000000 0.000000 10.000000 -8.000000\n") +
            " 31\n 53\n");
}

TEST(SketchPrimitives, FilletWeldTriangleOrientations) {
    // P1 and P2 of each orientation: the half of the leg rectangle at the corner.
    struct Case {
        int    k;
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {0, -10, 0, -10, 8}, {1, 10, 0, 10, 8}, {2, 10, 0, 10, -8}, {3, -10, 0, -10, -8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        Sketch_Target target;
        Plot_Fillet_Weld_Triangle(c.k, 2, 0, 0, 0, 10, 8, 0);
        const auto p = Numbers_Of(Lines_Starting(target.text(), " 18 3")[0]);
        ASSERT_EQ(p.size(), 7u);
        EXPECT_EQ(p[3], c.x1);
        EXPECT_EQ(p[4], c.y1);
        EXPECT_EQ(p[5], c.x2);
        EXPECT_EQ(p[6], c.y2);
    }
    Sketch_Target target;
    Plot_Fillet_Weld_Triangle(4, 2, 0, 0, 0, 10, 8, 0);
    EXPECT_EQ(target.text(), " 30\n 52\n 31\n 53\n");
}

TEST(SketchPrimitives, FilletWeldTriangleTurnedAQuarter) {
    // (10, 0) and (10, -8) about (0, 0) with cos 6.123233995736766e-17, sin 1:
    // (10 c, -10) and (10 c - 8, -8 c - 10).
    Sketch_Target target;
    Plot_Fillet_Weld_Triangle(2, 2, 0, 0, 0, 10, 8, kPi / 2);
    EXPECT_EQ(Lines_Starting(target.text(), " 18 3")[0],
              " 18 3 0.000000 0.000000 0.000000 -10.000000 -8.000000 -10.000000 ");
}

TEST(SketchPrimitives, PolygonsBelowRadius0Point1AreEmptyGroups) {
    Sketch_Target target;
    Plot_Circle16(5, 34, 1, 0, 0, 0.05, 0);
    Plot_Hexagon(5, 34, 1, 0, 0, 0.09, 0);
    EXPECT_EQ(target.text(), " 30\n 52\n 31\n 53\n 30\n 52\n 31\n 53\n");
}

TEST(SketchPrimitives, HexagonPointsAndLines) {
    Sketch_Target target;
    Plot_Hexagon(5, 34, 2, 0, 0, 10, 0);
    const std::string t = target.text();
    const auto        p = Numbers_Of(Lines_Starting(t, " 18 6")[0]);
    ASSERT_EQ(p.size(), 13u);
    // First (x, y + r), then every 60 degrees (x + r sin, y + r cos).
    EXPECT_NEAR(p[1], 0, 1e-6);
    EXPECT_NEAR(p[2], 10, 1e-6);
    EXPECT_NEAR(p[3], 8.660254, 1e-6);
    EXPECT_NEAR(p[4], 5, 1e-6);
    EXPECT_NE(t.find(" 18 6 "), std::string::npos);
    EXPECT_LT(t.find(" 4 1\n"), t.find(" 4 2\n50 0 0 0\n"));
    EXPECT_EQ(Count_Of(t, " 1  "), 6);
}

TEST(SketchPrimitives, CircleWithoutLinePenIsFilledOnly) {
    Sketch_Target target;
    Plot_Circle16(5, 34, 1, 0, 0, 10, -1);
    const std::string t = target.text();
    EXPECT_EQ(Count_Of(t, " 18 16 "), 1);
    EXPECT_EQ(Count_Of(t, " 1  "), 0);
}

// The length of the reference line: the second sketch line of the mark.
double Reference_Line(double throat) {
    Sketch_Target target;
    Plot_Weld_Symbol(0, 1, 2, 0, 0, throat, 10, 1, 0);
    const auto lines = Lines_Starting(target.text(), " 1  ");
    const auto v = Numbers_Of(lines.at(1));
    return std::hypot(v[2] - v[0], v[3] - v[1]);
}

TEST(SketchPrimitives, WeldSymbolReferenceLine) {
    EXPECT_NEAR(Reference_Line(10), 6.0, 1e-9);
    EXPECT_NEAR(Reference_Line(9.45), 5.0, 1e-9);
}

TEST(SketchPrimitives, WeldSymbolLayout) {
    Sketch_Target target;
    // Direction 2 with size 10: u = 1, P = (x - 1, y + 2), reference line to the left.
    Plot_Weld_Symbol(2, 3, 2, 0, 0, 5, 10, 1, 6);
    const std::string t = target.text();
    EXPECT_EQ(t.rfind(" 30\n 52\n 4 1\n 38 0   0\n", 0), 0u);
    const auto lines = Lines_Starting(t, " 1  ");
    EXPECT_EQ(lines.at(0), " 1  0.000000 0.000000 -1.000000 2.000000");
    EXPECT_EQ(lines.at(1), " 1  -1.000000 2.000000 -6.000000 2.000000");
    EXPECT_NE(t.find("«r5»"), std::string::npos);
    // The triangle at the reference line's end points back towards P.
    EXPECT_EQ(Lines_Starting(t, " 18 3")[0],
              " 18 3 -6.000000 2.000000 -4.000000 0.000000 -4.000000 2.000000 ");
    EXPECT_EQ(t.substr(t.size() - 8), " 31\n 53\n");
}

TEST(SketchPrimitives, WeldSymbolWithoutThroatOrWidth) {
    Sketch_Target target;
    Plot_Weld_Symbol(0, 1, 2, 0, 0, 0.0009, 10, 1, 0);
    EXPECT_EQ(target.text(), "");
    Plot_Weld_Symbol(0, 2, 2, 0, 0, 4, 10, -1, 0);
    const std::string t = target.text();
    EXPECT_EQ(Count_Of(t, " 1  "), 0);
    EXPECT_EQ(Count_Of(t, " 18 "), 0);
    EXPECT_NE(t.find("«a4»"), std::string::npos);
}

TEST(SketchPrimitives, BarSymbolRunsAlongTheAngle) {
    Sketch_Target target;
    // d = 24: tapers narrow by i = 2; body 10, end taper 3, start taper 2.
    Plot_Bar_Symbol(5, 34, 0, 0, 0, 10, 3, 2, 24, 0);
    const auto p = Numbers_Of(Lines_Starting(target.text(), " 18 8")[0]);
    ASSERT_EQ(p.size(), 17u);
    const double want[8][2] = {{0, -10}, {2, -12}, {12, -12}, {15, -10},
                               {15, 10}, {12, 12}, {2, 12},   {0, 10}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p[1 + 2 * i], want[i][0], 1e-6);
        EXPECT_NEAR(p[2 + 2 * i], want[i][1], 1e-6);
    }
    // Eight outline edges, two lines along the bar and two forks at each end.
    EXPECT_EQ(Count_Of(target.text(), " 1  "), 8 + 2 + 4 + 4);
}

} // namespace
