// Corner points, weld triangles, the sketch height and the filled polygons
// of the printout sketches.

#include "sketch/sketch_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "sketch/sketch_test_support.h"

namespace {

constexpr double kPi = 3.141592653589793;

TEST(SketchGeometry, FilletArcPointsAtEighthTurns) {
    double x[3], y[3];
    Fillet_Arc_Points(x, y, 0, 0, 0, 1, 1, 1);
    // 22.5, 45 and 67.5 degrees from the upward direction.
    EXPECT_NEAR(x[0], 0.3827, 5e-5);
    EXPECT_NEAR(y[0], -0.9239, 5e-5);
    EXPECT_NEAR(x[1], 0.7071, 5e-5);
    EXPECT_NEAR(y[1], -0.7071, 5e-5);
    EXPECT_NEAR(x[2], 0.9239, 5e-5);
    EXPECT_NEAR(y[2], -0.3827, 5e-5);
    Fillet_Arc_Points(x, y, 0, 0, 0, 1, 1, -1);
    EXPECT_NEAR(x[0], 0.9239, 5e-5);
    EXPECT_NEAR(x[2], 0.3827, 5e-5);
    // k = 8 about (10, 20) with radii 2 and 4: 202.5 to 247.5 degrees.
    Fillet_Arc_Points(x, y, 8, 10, 20, 2, 4, 1);
    EXPECT_NEAR(x[0], 10 + 2 * std::sin(9 * kPi / 8), 1e-12);
    EXPECT_NEAR(y[0], 20 - 4 * std::cos(9 * kPi / 8), 1e-12);
}

TEST(SketchGeometry, FineAndCountedArcPoints) {
    double x[5], y[5];
    Fillet_Arc_Points_Fine(x, y, 0, 0, 0, 1, 1, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(x[i], std::sin((i + 1) * kPi / 12), 1e-12);
        EXPECT_NEAR(y[i], -std::cos((i + 1) * kPi / 12), 1e-12);
    }
    Fillet_Arc_Points_Fine(x, y, 0, 0, 0, 1, 1, -1);
    EXPECT_NEAR(x[0], std::sin(5 * kPi / 12), 1e-12);
    EXPECT_NEAR(x[1], std::sin(4 * kPi / 12), 1e-12);
    EXPECT_NEAR(x[4], std::sin(kPi / 12), 1e-12);

    double px[3], py[3];
    // m = 3: steps of (pi/2)/4 from the start index l = 4, i.e. the next quarter.
    Fillet_Arc_Points_N(0, 0, 1, 1, px, py, 4, 3, 1);
    EXPECT_NEAR(px[0], std::sin(5 * kPi / 8), 1e-12);
    EXPECT_NEAR(px[2], std::sin(7 * kPi / 8), 1e-12);
    Fillet_Arc_Points_N(0, 0, 1, 1, px, py, 0, 3, -1);
    EXPECT_NEAR(px[0], std::sin(3 * kPi / 8), 1e-12);
    double one_x[1], one_y[1];
    Fillet_Arc_Points_N(0, 0, 1, 1, one_x, one_y, 0, 1, -1); // one point is not reversed
    EXPECT_NEAR(one_x[0], std::sin(kPi / 4), 1e-12);
}

TEST(SketchGeometry, WeldTriangleWithoutEdges) {
    Sketch_Target target;
    Sketch_Weld_Triangle(0, 0, 10, kPi, kPi / 2, 2, -1, 0);
    // Apex, then angle pi (left) and 3pi/2 (down the sheet); the snapped unit
    // values put the points exactly on the axes.
    EXPECT_EQ(target.text(), " 30\n 52\n50 110 110 110\n 20  64\n"
                             " 18 3 0.000000 0.000000 -10.000000 0.000000 0.000000 10.000000 \n"
                             " 31\n 53\n");
}

TEST(SketchGeometry, WeldTriangleWithEdgesAndTinyLegs) {
    Sketch_Target target;
    Sketch_Weld_Triangle(0, 0, 10, 0, kPi / 2, 2, 1, 0);
    EXPECT_EQ(Count_Of(target.text(), " 1  "), 3);
    EXPECT_EQ(Count_Of(target.text(), " 4 1\n"), 3);
    Sketch_Target empty;
    Sketch_Weld_Triangle(0, 0, 0.0009, 0, kPi / 2, 2, 1, 0);
    Sketch_Weld_Triangle_Quadrant(0, 0, 10, 4, 2, 1, 0);
    Sketch_Weld_Triangle_Quadrant(0, 0, 0.0009, 1, 2, 1, 0);
    EXPECT_EQ(empty.text(), "");
}

TEST(SketchGeometry, WeldTriangleQuadrants) {
    // Quadrant q spans the directions q pi/2 to (q + 1) pi/2.
    const double want[4][4] = {{5, 0, 0, -5}, {0, -5, -5, 0}, {-5, 0, 0, 5}, {0, 5, 5, 0}};
    for (int q = 0; q < 4; ++q) {
        SCOPED_TRACE(q);
        Sketch_Target target;
        Sketch_Weld_Triangle_Quadrant(0, 0, 5, q, 2, -1, 0);
        const auto p = Numbers_Of(Lines_Starting(target.text(), " 18 3")[0]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(p[3 + i], want[q][i]);
    }
}

TEST(SketchGeometry, SketchHeight) {
    EXPECT_EQ(Sketch_Height(), 5);
    Set_Sketch_Height(7.9);
    EXPECT_EQ(Sketch_Height(), 7);
    Sketch_Height_Reset();
    EXPECT_EQ(Sketch_Height(), 5);
}

TEST(SketchGeometry, CirclePolygonBelowRadius0Point1IsAnEmptyGroup) {
    Sketch_Target target;
    Sketch_Circle_Polygon(0, 0, 0.05, 8, 5, 34, 1, 0);
    EXPECT_EQ(target.text(), " 30\n 52\n 31\n 53\n");
}

TEST(SketchGeometry, CirclePolygonKeepsAtMost64Corners) {
    Sketch_Target target;
    Sketch_Circle_Polygon(0, 0, 10, 100, 5, 34, 1, 0);
    EXPECT_EQ(Count_Of(target.text(), " 18 64 "), 1);
    EXPECT_EQ(Count_Of(target.text(), " 1  "), 64);
}

TEST(SketchGeometry, RectangleCornersAndEdges) {
    Sketch_Target target;
    Sketch_Rectangle(0, 0, 4, 2, 5, 34, 1, 0);
    const std::string t = target.text();
    EXPECT_EQ(Lines_Starting(t, " 18 4")[0],
              " 18 4 0.000000 0.000000 0.000000 2.000000 4.000000 2.000000 4.000000 0.000000 ");
    const auto edges = Lines_Starting(t, " 1  ");
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[3], " 1  4.000000 0.000000 0.000000 0.000000");
}

TEST(SketchGeometry, PolygonWithoutFillOrEdges) {
    Sketch_Target target;
    const double  x[3] = {0, 1, 0}, y[3] = {0, 0, 1};
    Sketch_Polygon(3, x, y, -1, 34, 1, -1);
    EXPECT_EQ(target.text(), " 30\n 52\n 31\n 53\n");
}

TEST(SketchGeometry, SweptBoxCorners) {
    Sketch_Target target;
    Sketch_Swept_Box(0, 0, 10, 0, 2, 4, 5, 34, -1, 0);
    EXPECT_EQ(Lines_Starting(target.text(), " 18 4")[0],
              " 18 4 -1.000000 -2.000000 9.000000 -2.000000 11.000000 2.000000 1.000000 "
              "2.000000 ");
}

TEST(SketchGeometry, RotatedRectangleSetsPenAndPatternFirst) {
    Sketch_Target target;
    Sketch_Rotated_Rectangle(0, 0, 4, 2, kPi / 2, -1, 34, 1, 0);
    const std::string t = target.text();
    EXPECT_EQ(t.rfind(" 30\n 52\n 20  34\n50 0 0 0\n 1  ", 0), 0u) << t;
    EXPECT_EQ(Count_Of(t, " 18 "), 0);
    EXPECT_EQ(Count_Of(t, " 4 "), 0);
    // A quarter turn lays the 4 x 2 rectangle upright: the first corner
    // (-2, -1) goes to (-1, 2).
    const auto first = Numbers_Of(Lines_Starting(t, " 1  ")[0]);
    EXPECT_NEAR(first[0], -1, 1e-6);
    EXPECT_NEAR(first[1], 2, 1e-6);
}

} // namespace
