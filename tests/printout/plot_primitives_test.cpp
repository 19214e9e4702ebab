// Drawing primitives: the graphic command lines, the plot entities beside
// them, the bounding box, and the sample sheet of fill patterns.

#include "printout/plot_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/base_path.h"
#include "printout/paragraph.h"
#include "printout/plot_file.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "support/plot_lines.h"
#include "support/scratch.h"

namespace {

constexpr double kPi = 3.141592653589793;

class PlotPrimitives : public ::testing::Test {
protected:
    void SetUp() override {
        Plot_Reset_State();
        ZOZ_Para_State_Reset();
    }
    void TearDown() override {
        Plot_File_Close();
        Plot_Reset_State();
        Reset_Base_Path_State();
    }
    // A block with scales 1 whose header is dropped.
    void Begin(double x1, double y1, double x2, double y2, double sx = 1, double sy = 1,
               double angle = 0) {
        Plot_Begin_Grafic(doc.file(), x1, y1, x2, y2, sx, sy, angle, nullptr);
        doc.clear();
    }
    // Opens the plot file with the block's box and drops its header.
    void Open_Plot(double x1, double y1, double x2, double y2, double angle = 0) {
        Plot_File_Open(fopen(plot_path.c_str(), "wb"), x1, y1, x2, y2, 1, angle, "T");
    }
    // The entities written since the plot file was opened.
    std::string Entities() {
        Plot_File_Close();
        const std::string t = Read_File(plot_path);
        const std::string head = "-setlayer 0\n";
        const size_t      a = t.find(head) + head.size();
        return t.substr(a, t.size() - a - std::string("*EOI\n\n").size());
    }
    Zoz_Capture doc;
    Scratch_Dir dir;
    std::string plot_path = dir / "p.spf";
};

TEST_F(PlotPrimitives, LineInBothOutputs) {
    Begin(0, 20, 40, 0, 0.5, 0.25); // y downward: the plot file mirrors about 20
    Open_Plot(0, 20, 40, 0);
    Plot_Line(2, 4, 10, 6);
    EXPECT_EQ(doc.text(), " 1  1.000000 1.000000 5.000000 1.500000\n");
    EXPECT_EQ(Entities(), "-line @1 ( @1 2.000000 16.000000 ) #2 0 0 1 0.0\n"
                          "-point @2 10.000000 14.000000\n");
    double a, b, c, d;
    Plot_Get_Bounds(&a, &b, &c, &d);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 4.0);
    EXPECT_EQ(c, 10.0);
    EXPECT_EQ(d, 6.0);
}

TEST_F(PlotPrimitives, LinesAreTurnedByTheDrawingAngle) {
    Begin(0, 0, 10, 10, 1, 1, kPi / 2); // (x, y) becomes (y, -x)
    Open_Plot(0, 0, 10, 10, kPi / 2);
    Plot_Line(1, 0, 1, 2);
    const std::vector<double> v = Numbers_Of(Lines_Of(doc.text())[0]);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0], 0, 1e-6);
    EXPECT_NEAR(v[1], -1, 1e-6);
    EXPECT_NEAR(v[2], 2, 1e-6);
    EXPECT_NEAR(v[3], -1, 1e-6);
    EXPECT_NE(Entities().find("-point @2 2.000000 -1.000000\n"), std::string::npos);
    double a, b, c, d; // the box holds the points before the turn
    Plot_Get_Bounds(&a, &b, &c, &d);
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(d, 2.0);
}

TEST_F(PlotPrimitives, LineOffsetTurnsItsThreePointsAndWritesNoEntity) {
    Begin(0, 0, 10, 10, 2, 2);
    Open_Plot(0, 0, 10, 10);
    Plot_Line_Offset(1, 0, 2, 0, 3, 4);
    EXPECT_EQ(doc.text(), " 1  8.000000 8.000000 10.000000 8.000000\n");
    EXPECT_EQ(Entities(), "");
    double a;
    Plot_Get_Bounds(&a, nullptr, nullptr, nullptr);
    EXPECT_EQ(a, 1e100);
}

struct ArcCase {
    double start, sweep;
    int    lines;
};

TEST_F(PlotPrimitives, ArcAsLinesOnTheGrid) {
    const ArcCase cases[] = {
        {0, 100, 18}, // 17 grid angles 5.625 ... 95.625, then the end at 100
        {0, 350, 32}, // steps of pi/16: 31 grid angles up to 348.75, then the end
        {0, 10, 2},
        {-30, 60, 12}, // 330 to 390 degrees through the grid angle 2pi
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.sweep);
        Begin(-5, -5, 5, 5);
        Open_Plot(-5, -5, 5, 5);
        Plot_Arc(0, 0, 2, c.start, c.sweep);
        const std::string zoz = doc.text(), plot = Entities();
        EXPECT_EQ(Count_Of(zoz, " 1  "), c.lines);
        EXPECT_EQ(Count_Of(plot, "-line @"), c.lines);
        EXPECT_EQ(plot.substr(0, 11), "-opengroup\n");
        EXPECT_EQ(plot.substr(plot.size() - 12), "-closegroup\n");
        // From the start point to the end point.
        const std::vector<std::string> lines = Lines_Of(zoz);
        const std::vector<double>      first = Numbers_Of(lines.front());
        const std::vector<double>      last = Numbers_Of(lines.back());
        const double a0 = c.start * kPi / 180, a1 = (c.start + c.sweep) * kPi / 180;
        EXPECT_NEAR(first[0], std::cos(a0), 1e-6);
        EXPECT_NEAR(first[1], std::sin(a0), 1e-6);
        EXPECT_NEAR(last[2], std::cos(a1), 1e-6);
        EXPECT_NEAR(last[3], std::sin(a1), 1e-6);
    }
}

TEST_F(PlotPrimitives, ArcFromMinusThirtyPassesAngleZero) {
    Begin(-5, -5, 5, 5);
    Plot_Arc(0, 0, 2, -30, 60);
    int at_zero = 0;
    for (const std::string& line : Lines_Of(doc.text())) {
        const std::vector<double> v = Numbers_Of(line);
        if (std::fabs(v[2] - 1) < 1e-9 && std::fabs(v[3]) < 1e-9) ++at_zero;
    }
    EXPECT_EQ(at_zero, 1) << doc.text();
}

TEST_F(PlotPrimitives, FullCircleAndTheOffsetArc) {
    Begin(-5, -5, 5, 5);
    Plot_Arc(0, 0, 2, 0, 360);
    // 32 grid angles up to 2pi, then a line of length 0 to the end point.
    EXPECT_EQ(Count_Of(doc.text(), " 1  "), 33);
    doc.clear();
    Open_Plot(-5, -5, 5, 5);
    Plot_Arc_Offset(3, 4, 2, 0, 10);
    EXPECT_EQ(Count_Of(doc.text(), " 1  "), 2);
    EXPECT_EQ(Lines_Of(doc.text())[0].substr(0, 22), " 1  4.000000 4.000000 ");
    EXPECT_EQ(Entities(), "-opengroup\n-closegroup\n");
}

TEST_F(PlotPrimitives, FilledCircle) {
    Begin(-5, -5, 5, 5);
    Open_Plot(-5, -5, 5, 5);
    Plot_Filled_Circle(0, 0, 2);
    const std::string zoz = doc.text();
    EXPECT_EQ(zoz.substr(0, 29), " 18 32 1.000000 0.000000 0.98");
    EXPECT_EQ(Numbers_Of(zoz).size(), 65u); // the count and 32 points
    EXPECT_EQ(zoz.back(), '\n');
    EXPECT_NE(zoz.substr(zoz.size() - 2, 1), " ");
    EXPECT_EQ(Entities(), "-opengroup\n-area / 0 0\n"
                          " 2 0 ( @1 ( @1 0.000000 1.000000 ) #2 0 0 0 1.000000 )\n"
                          " 0 ( @2 ( @2 0.000000 -1.000000 ) #1 0 0 0 1.000000 )\n"
                          "-closegroup\n");
    double a, b, c, d;
    Plot_Get_Bounds(&a, &b, &c, &d);
    EXPECT_EQ(a, -1.0);
    EXPECT_EQ(b, -1.0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(d, 1.0);
}

TEST_F(PlotPrimitives, IsotropicCircleIsRoundOnTheSheet) {
    Begin(-5, -5, 5, 5, 2, 0.5);
    Plot_Filled_Circle_Isotropic(1, 2, 2);
    const std::vector<double> v = Numbers_Of(doc.text());
    // Point 8 (angle pi/2): x = 1 * 2, y = 2 * 0.5 + 1 * 2.
    EXPECT_NEAR(v[1 + 2 * 8], 2, 1e-6);
    EXPECT_NEAR(v[2 + 2 * 8], 3, 1e-6);
    double a, d; // the full diameter
    Plot_Get_Bounds(&a, nullptr, nullptr, &d);
    EXPECT_EQ(a, -1.0);
    EXPECT_EQ(d, 4.0);
}

TEST_F(PlotPrimitives, RectangleCornersAsTheBlockRuns) {
    Begin(0, 0, 10, 5); // x direction 1, mirror mode 0
    Plot_Rectangle(10, 0, 0, 5);
    EXPECT_EQ(doc.text(), " 24  0.000000 5.000000 10.000000 0.000000\n");
    Begin(0, 5, 10, 0); // y downward
    Open_Plot(0, 5, 10, 0);
    Plot_Rectangle(10, 0, 0, 5);
    EXPECT_EQ(doc.text(), " 24  0.000000 0.000000 10.000000 5.000000\n");
    // Corners (x1, y1), (x1, y2), (x2, y2), (x2, y1) mirrored about 5, the fourth with four
    // decimals.
    EXPECT_EQ(Entities(), "-area / 0 0\n"
                          " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                          " 0 ( @2 ( @2 0.000000 5.000000 ) #3 0 0 0 0.0 )\n"
                          " 0 ( @3 ( @3 10.000000 5.000000 ) #4 0 0 0 0.0 )\n"
                          " 0 ( @4 ( @4 10.0000 0.0000 ) #1 0 0 0 0.0 )\n");
    Begin(10, 0, 0, 5); // x leftward: the larger x first
    Plot_Rectangle(0, 0, 4, 2);
    EXPECT_EQ(doc.text(), " 24  4.000000 2.000000 0.000000 0.000000\n");
}

TEST_F(PlotPrimitives, RectangleOutlineAndCentredForms) {
    Begin(0, 0, 10, 10);
    Plot_Rectangle_Centred(5, 5, 4, 2);
    Plot_Rectangle_Outline_Centred(5, 5, 4, 2);
    EXPECT_EQ(doc.text(), " 24  3.000000 6.000000 7.000000 4.000000\n"
                          " 1  3.000000 4.000000 3.000000 6.000000\n"
                          " 1  3.000000 6.000000 7.000000 6.000000\n"
                          " 1  7.000000 6.000000 7.000000 4.000000\n"
                          " 1  7.000000 4.000000 3.000000 4.000000\n");
}

TEST_F(PlotPrimitives, NoAreaWithFillingMinusOne) {
    Begin(0, 0, 10, 10);
    Open_Plot(0, 0, 10, 10);
    Plot_File_Set_Filling(-1);
    const double x[] = {0, 4, 4}, y[] = {0, 0, 3};
    Plot_Polygon(3, x, y);
    Plot_Rectangle(0, 0, 1, 1);
    Plot_Filled_Circle(1, 1, 1);
    Plot_Filled_Ring(1, 1, 2, 1);
    Plot_Line(0, 0, 1, 1); // lines still go in
    EXPECT_EQ(Count_Of(doc.text(), " 18 "), 3);
    const std::string plot = Entities();
    EXPECT_EQ(Count_Of(plot, "-area"), 0);
    EXPECT_EQ(Count_Of(plot, "group"), 0);
    EXPECT_EQ(Count_Of(plot, "-line"), 1);
}

TEST_F(PlotPrimitives, PolygonAsTheFirstEntity) {
    Begin(0, 0, 10, 10);
    Open_Plot(0, 0, 10, 10);
    const double x[] = {0, 4, 4}, y[] = {0, 0, 3};
    Plot_Polygon(3, x, y);
    EXPECT_EQ(doc.text(), " 18 3 0.000000 0.000000 4.000000 0.000000 4.000000 3.000000 \n");
    EXPECT_EQ(Entities(), "-area / 0 0\n"
                          " 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0 )\n"
                          " 0 ( @2 ( @2 4.000000 0.000000 ) #3 0 0 1 0.0 )\n"
                          " 0 ( @3 ( @3 4.000000 3.000000 ) #1 0 0 1 0.0 )\n");
    double a, b, c, d;
    Plot_Get_Bounds(&a, &b, &c, &d);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, 4.0);
    EXPECT_EQ(d, 3.0);
}

TEST_F(PlotPrimitives, PolygonOfNoneAndOfOnePoint) {
    Begin(0, 0, 10, 10);
    Open_Plot(0, 0, 10, 10);
    Plot_Polygon(0, nullptr, nullptr);
    const double x[] = {2}, y[] = {3};
    Plot_Polygon(1, x, y);
    EXPECT_EQ(doc.text(), " 18 0 \n 18 1 2.000000 3.000000 \n");
    EXPECT_EQ(Entities(), "-area / 0 0\n 1 0 ( @1 ( @1 2.000000 3.000000 ) #1 0 0 1 0.0 )\n");
}

TEST_F(PlotPrimitives, PointArraysComeBackUnchanged) {
    Begin(0, 0, 10, 10, 1, 1, 0.3);
    const double x[] = {0.1, 4.7, 4.2}, y[] = {0.3, 0.9, 3.3};
    Plot_Polygon(3, x, y);
    Plot_Polyline(3, x, y);
    EXPECT_EQ(x[1], 4.7);
    EXPECT_EQ(y[2], 3.3);
}

TEST_F(PlotPrimitives, TrianglesQuadranglesAndHatching) {
    Begin(0, 0, 10, 10);
    const double x[] = {0, 1, 1, 0}, y[] = {0, 0, 1, 1};
    Plot_Triangle(x, y);
    Plot_Quadrangle(x, y);
    Plot_Fill_Polygon(4, x, y);
    Plot_Set_Hatch_Mode(0);
    Plot_Fill_Polygon(4, x, y);
    EXPECT_EQ(Count_Of(doc.text(), " 18 3 "), 1);
    EXPECT_EQ(Count_Of(doc.text(), " 18 4 "), 2);
}

TEST_F(PlotPrimitives, PolylineOpenClosedAndTooShort) {
    Begin(0, 0, 10, 10);
    const double x[] = {0, 1, 2}, y[] = {0, 1, 0};
    Plot_Polyline(-3, x, y);
    EXPECT_EQ(Count_Of(doc.text(), " 1  "), 2);
    doc.clear();
    Plot_Polyline(3, x, y);
    const std::vector<std::string> lines = Lines_Of(doc.text());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], " 1  0.000000 0.000000 2.000000 0.000000"); // point 0 to point 2
    doc.clear();
    Plot_Polyline(1, x, y);
    Plot_Polyline(-1, x, y);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(PlotPrimitives, ThickLineIsABandAroundTheLine) {
    Begin(0, 0, 10, 10);
    Plot_Thick_Line(1, 1, 1, 5, 2, 1); // upward: the band runs from x = 2 to x = 0
    const std::vector<std::string> lines = Lines_Of(doc.text());
    ASSERT_EQ(lines.size(), 5u); // the quadrangle and its four outline lines
    const std::vector<double> q = Numbers_Of(lines[0]);
    ASSERT_EQ(q.size(), 9u);
    const double ex[] = {2, 2, 0, 0}, ey[] = {1, 5, 5, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(q[1 + 2 * i], ex[i], 1e-6);
        EXPECT_NEAR(q[2 + 2 * i], ey[i], 1e-6);
    }
    doc.clear();
    Plot_Set_Hatch_Mode(0);
    Plot_Thick_Line(1, 1, 5, 1, 2, 0);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(PlotPrimitives, ArrowWithItsHeadAtTheFirstPoint) {
    Begin(0, 0, 20, 20);
    Plot_Arrow(0, 0, 10, 0, 2, 1);
    const std::vector<std::string> lines = Lines_Of(doc.text());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[2], " 1  0.000000 0.000000 10.000000 0.000000");
    const std::vector<double> b1 = Numbers_Of(lines[3]), b2 = Numbers_Of(lines[4]);
    EXPECT_NEAR(b1[2], 2, 1e-9);
    EXPECT_NEAR(std::fabs(b1[3]), 0.5, 1e-9);
    EXPECT_NEAR(b2[2], 2, 1e-9);
    EXPECT_NEAR(b1[3] + b2[3], 0, 1e-9);
    EXPECT_EQ(lines[5], " 31");
}

TEST_F(PlotPrimitives, FilledRing) {
    Begin(-5, -5, 5, 5);
    Open_Plot(-5, -5, 5, 5);
    Plot_Filled_Ring(0, 0, 4, 2);
    const std::vector<double> v = Numbers_Of(doc.text());
    ASSERT_EQ(v.size(), 1u + 2 * 66);
    EXPECT_EQ(v[0], 66);
    EXPECT_NEAR(v[1], 2, 1e-9);          // outer at angle 0
    EXPECT_NEAR(v[1 + 2 * 32], 2, 1e-9); // repeated at 2pi
    EXPECT_NEAR(v[1 + 2 * 33], 1, 1e-9); // inner at angle 0
    EXPECT_EQ(Entities(), "-opengroup\n-area / 1 0\n"
                          " 2 0 ( @1 ( @1 0.000000 2.000000 ) #2 0 0 0 2.000000 )\n"
                          " 0 ( @2 ( @2 0.000000 -2.000000 ) #1 0 0 0 2.000000 )\n"
                          " 2 0 ( @3 ( @3 0.000000 1.000000 ) #4 0 0 0 1.000000 )\n"
                          " 0 ( @4 ( @4 0.000000 -1.000000 ) #3 0 0 0 1.000000 )\n"
                          "-closegroup\n");
    double a;
    Plot_Get_Bounds(&a, nullptr, nullptr, nullptr);
    EXPECT_EQ(a, -4.0); // the outer diameter
}

TEST_F(PlotPrimitives, SectorPolygon) {
    Begin(-5, -5, 5, 5, 2, 2, 0.4); // scaled, not turned
    Open_Plot(-5, -5, 5, 5);
    Plot_Sector(1, 1, 2, 0, 90);
    const std::vector<double> v = Numbers_Of(doc.text());
    ASSERT_EQ(v.size(), 21u);
    EXPECT_EQ(v[0], 10); // centre, start, 7 grid points, end
    EXPECT_NEAR(v[1], 2, 1e-9);
    EXPECT_NEAR(v[3], 4, 1e-9);
    EXPECT_NEAR(v[4], 2, 1e-9);
    EXPECT_NEAR(v[19], 2, 1e-6);
    EXPECT_NEAR(v[20], 4, 1e-6);
    EXPECT_EQ(Entities(), "-opengroup\n-closegroup\n");
}

TEST_F(PlotPrimitives, RectangleWithHole) {
    Begin(0, 0, 10, 10);
    Open_Plot(0, 0, 10, 10);
    Plot_Rectangle_With_Hole(0, 0, 6, 4, 2, 1, 4, 3);
    EXPECT_EQ(doc.text(), " 24  0.000000 4.000000 6.000000 0.000000\n 20  0\n"
                          " 24  2.000000 3.000000 4.000000 1.000000\n");
    EXPECT_EQ(Entities(), "-area / 1 0\n"
                          " 4 0 ( @1 ( @1 0.000000 0.000000 ) #2 0 0 0 0.0 )\n"
                          " 0 ( @2 ( @2 0.000000 4.000000 ) #3 0 0 0 0.0 )\n"
                          " 0 ( @3 ( @3 6.000000 4.000000 ) #4 0 0 0 0.0 )\n"
                          " 0 ( @4 ( @4 6.0000 0.0000 ) #1 0 0 0 0.0 )\n"
                          " 4 0 ( @5 ( @5 2.000000 1.000000 ) #6 0 0 0 0.0 )\n"
                          " 0 ( @6 ( @6 2.000000 3.000000 ) #7 0 0 0 0.0 )\n"
                          " 0 ( @7 ( @7 4.000000 3.000000 ) #8 0 0 0 0.0 )\n"
                          " 0 ( @8 ( @8 4.000000 1.000000 ) #5 0 0 0 0.0 )\n");
    // In a block whose y axis runs downward the hole is not shown.
    Begin(0, 10, 10, 0);
    Plot_Rectangle_With_Hole(0, 0, 6, 4, 2, 1, 4, 3);
    EXPECT_EQ(Count_Of(doc.text(), " 24 "), 1);
}

TEST_F(PlotPrimitives, SectionWithHoles) {
    Begin(0, 0, 20, 20);
    Open_Plot(0, 0, 20, 20);
    const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
    const int    sizes[] = {3};
    const double hx[] = {1, 3, 3}, hy[] = {1, 1, 3};
    const double cx[] = {6}, cy[] = {6}, area[] = {kPi}; // radius 1
    Plot_Section_With_Holes(4, x, y, 1, sizes, hx, hy, 1, cx, cy, area);
    const std::vector<std::string> lines = Lines_Of(doc.text());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 6), " 18 4 ");
    EXPECT_EQ(lines[1], " 20  0");
    EXPECT_EQ(lines[2].substr(0, 6), " 18 3 ");
    EXPECT_EQ(lines[3].substr(0, 24), " 18 32 7.000000 6.000000");
    const std::string plot = Entities();
    EXPECT_EQ(plot.substr(0, 16), "-area / 2 0\n 4 0");
    EXPECT_NE(plot.find(" 0 ( @4 ( @4 0.000000 10.000000 ) #1 0 0 0 0.0 )\n"
                        " 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )\n"),
              std::string::npos)
        << plot;
    EXPECT_NE(plot.find(" 2 0 ( @8 ( @8 6.000000 7.000000 ) #9 0 0 0 1.000000 )\n"
                        " 0 ( @9 ( @9 6.000000 5.000000 ) #8 0 0 0 1.000000 )\n"),
              std::string::npos)
        << plot;
}

TEST_F(PlotPrimitives, SlotOutlineAndSlotPolygon) {
    Begin(-10, -10, 10, 10);
    Open_Plot(-10, -10, 10, 10);
    Plot_Slot_Outline(0, 0, 2, 6); // upright: half circles about (0, 3) and (0, -3)
    EXPECT_EQ(Count_Of(doc.text(), " 1  "), 34);
    EXPECT_NE(doc.text().find(" 1  -1.000000 3.000000 -1.000000 -3.000000\n"), std::string::npos);
    EXPECT_EQ(Count_Of(Entities(), "-line"), 34);
    doc.clear();
    Plot_Slot(0, 0, 6, 2); // lying: half circles about (-2, 0) and (2, 0)
    const std::vector<double> v = Numbers_Of(doc.text());
    ASSERT_EQ(v.size(), 69u);
    EXPECT_EQ(v[0], 34);
    EXPECT_NEAR(v[1], -2, 1e-9); // the left one starts at its top
    EXPECT_NEAR(v[2], 1, 1e-9);
    EXPECT_NEAR(v[1 + 2 * 17], 2, 1e-9); // the right one at its bottom
    EXPECT_NEAR(v[2 + 2 * 17], -1, 1e-9);
}

TEST_F(PlotPrimitives, FillPatternSheet) {
    Plot_Fill_Pattern_Sheet(doc.file());
    const std::string t = doc.text();
    EXPECT_NE(t.find("Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"),
              std::string::npos);
    EXPECT_NE(t.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n"),
              std::string::npos);
    EXPECT_EQ(Count_Of(t, " 24  "), 130);
    EXPECT_EQ(Count_Of(t, " 20  0\n"), 66); // pattern 0 and the blank field of each cell
    EXPECT_NE(t.find(" 20  64\n"), std::string::npos);
    // The last cell (64) is the fifth of the eleventh row: x = 10, y = 20.
    EXPECT_NE(t.find(" 9 11.250000 21.000000 11.250000 21.000000 210 «64»\n -1\n"),
              std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 4), " -1\n");
}

TEST_F(PlotPrimitives, ShowFillPatternsWritesTheTemporaryPrintout) {
    ASSERT_NE(Set_Base_Path((dir / "B0001").c_str()), nullptr);
    Zoz_Capture other;
    Plot_Begin_Grafic(other.file(), 0, 0, 3, 3, 2, 2, 0, nullptr);
    // Without a display the viewer renders the sheet and prints the PDF's path.
    Env_Override no_x("DISPLAY", nullptr), no_wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(Plot_Show_Fill_Patterns(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "B0001.pdf"));
    const std::string sheet = Read_File(dir / "B0001.TMP");
    EXPECT_EQ(Count_Of(sheet, " 24  "), 130);
    // The drawing writer is left as it was.
    EXPECT_EQ(Plot_State().target, other.file());
    EXPECT_EQ(Plot_State().x_scale, 2.0);
}

TEST_F(PlotPrimitives, ShowFillPatternsWithoutAFile) {
    ASSERT_NE(Set_Base_Path((dir / "missing/B0001").c_str()), nullptr);
    EXPECT_EQ(Plot_Show_Fill_Patterns(), 0);
}

TEST_F(PlotPrimitives, PrimitivesMatchTheGoldenPlotFile) {
    Plot_Begin_Grafic(doc.file(), 0, 20, 40, 0, 0.5, 0.5, 0, nullptr);
    Plot_File_Open(fopen(plot_path.c_str(), "wb"), 0, 20, 40, 0, 0.5, 0, "Skizze");
    Plot_File_Set_Layer(1);
    Plot_File_Set_Pen(2);
    Plot_Line(0, 0, 10, 5);
    const double x[] = {0, 4, 4}, y[] = {0, 0, 3};
    Plot_Polygon(3, x, y);
    Plot_File_Set_Filling(5);
    Plot_Rectangle(10, 0, 0, 5);
    Plot_Filled_Circle(20, 10, 4);
    Plot_Arc(30, 10, 2, 0, 10);
    EXPECT_EQ(Plot_File_Close(), 0);
    EXPECT_EQ(Read_File(plot_path), Read_File(EC3_FIXTURES_DIR "/plot/primitives.spf"));
}

} // namespace
