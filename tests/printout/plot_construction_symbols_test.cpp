// Construction symbols: the level triangle above its tip in both mirror
// modes, the direction marker's length by its angle, the support with and
// without hinge and base line, the hatch strokes of a fixed support.

#include "printout/plot_construction_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "support/plot_lines.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

class PlotConstructionSymbols : public ::testing::Test {
protected:
    void SetUp() override {
        Plot_Reset_State();
        Plot_Set_Colour_Mode(0);
    }
    void TearDown() override { Plot_Reset_State(); }
    void Start(double x1, double y1, double x2, double y2, double sx, double sy) {
        Plot_Begin_Grafic(zoz.file(), x1, y1, x2, y2, sx, sy, 0, nullptr);
        zoz.clear();
    }
    // The numbers of the first polygon line (sheet coordinates).
    std::vector<double> First_Polygon() {
        const auto p = Lines_Starting(zoz.text(), " 18 ");
        return p.empty() ? std::vector<double>{} : Numbers_Of(p[0]);
    }
    Zoz_Capture zoz;
};

} // namespace

struct MirrorCase {
    double y1, y2;
    double base_y; // sheet y of the triangle's base for a tip at y = 5
};
const MirrorCase kMirror[] = {{0, 20, 5.22}, {20, 0, 4.78}};

TEST_F(PlotConstructionSymbols, LevelTriangleBaseAboveItsTipOnTheSheet) {
    for (const MirrorCase& c : kMirror) {
        SCOPED_TRACE(c.y1);
        Start(0, c.y1, 20, c.y2, 1, 1);
        Plot_Level_Triangle(10, 5, "+0.00", 1, 1);
        const auto p = First_Polygon(); // count, then tip and the two base corners
        ASSERT_EQ(p.size(), 7u);
        EXPECT_NEAR(p[2], 5, 1e-9);
        EXPECT_NEAR(p[4], c.base_y, 1e-9);
        EXPECT_NEAR(p[6], c.base_y, 1e-9);
        EXPECT_NEAR(std::fabs(p[5] - p[3]), 0.32, 1e-9);
        EXPECT_EQ(Lines_Starting(zoz.text(), " 20 ")[0], " 20  64");
        EXPECT_EQ(Count_Of(zoz.text(), "«+0.00»"), 1);
    }
}

struct MarkerCase {
    double angle;
    double length; // of the shaft in user units: s/sx or s/sy less h/2 = 0.1 s/sx
};
// sx = 1, sy = 2, s = 1.
const MarkerCase kMarker[] = {{0, 1 - 0.1}, {kPi / 2, 0.5 - 0.1}, {kPi, 1 - 0.1}};

TEST_F(PlotConstructionSymbols, DirectionMarkerLengthFromTheScaleOfItsAxis) {
    for (const MarkerCase& c : kMarker) {
        SCOPED_TRACE(c.angle);
        Start(0, 0, 20, 20, 1, 2);
        Plot_Direction_Marker(5, 5, 1, c.angle, "x");
        const auto lines = Lines_Starting(zoz.text(), " 1 ");
        ASSERT_EQ(lines.size(), 2u); // shaft and cross stroke
        const auto   shaft = Numbers_Of(lines[0]);
        const double dx = (shaft[2] - shaft[0]) / 1, dy = (shaft[3] - shaft[1]) / 2;
        EXPECT_NEAR(std::hypot(dx, dy), c.length, 1e-9);
        EXPECT_EQ(Lines_Starting(zoz.text(), " 18 3").size(), 1u);
        EXPECT_EQ(Count_Of(zoz.text(), "«x»"), 1);
    }
}

TEST_F(PlotConstructionSymbols, SupportWithoutFlagsDrawsOnlyItsTriangle) {
    Start(0, 0, 20, 20, 1, 1);
    Plot_Support_Symbol(5, 5, 0, 11, 0, 0, 1);
    EXPECT_EQ(Lines_Starting(zoz.text(), " 18 ").size(), 1u);
    EXPECT_EQ(Lines_Starting(zoz.text(), " 1 ").size(), 3u);
    const auto lines = Lines_Of(zoz.text());
    EXPECT_EQ(lines.front(), " 30");
    EXPECT_EQ(lines.back(), " 31");
    // The triangle hangs below its tip: (0, 0), (±0.08, -0.15).
    const auto p = First_Polygon();
    EXPECT_NEAR(p[4], 4.85, 1e-9);
    zoz.clear();
    Plot_Support_Symbol(5, 5, 0, 11, 1, 1, 1);
    // The base line, the hinge's arc and its filled circle.
    EXPECT_EQ(Lines_Starting(zoz.text(), " 18 ").size(), 2u);
    EXPECT_GT(Lines_Starting(zoz.text(), " 1 ").size(), 4u + 30);
}

TEST_F(PlotConstructionSymbols, FixedSupportHatchTurnedClockwise) {
    Start(0, 0, 20, 20, 1, 1);
    Plot_Fixed_Support_Hatch(5, 5, 90, 1);
    const auto lines = Lines_Starting(zoz.text(), " 1 ");
    ASSERT_EQ(lines.size(), 7u); // the base line and six strokes
    // Turned clockwise by 90°: p1 (0.15, 0) goes to (0, -0.15), p4 to (0, +0.15).
    const auto base = Numbers_Of(lines[0]);
    EXPECT_NEAR(base[0], 5, 1e-9);
    EXPECT_NEAR(base[1], 4.85, 1e-9);
    EXPECT_NEAR(base[3], 5.15, 1e-9);
}
