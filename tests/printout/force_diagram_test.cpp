// The force diagram along a member: ordinates, values at ends and turns, sign
// marks, fill and the dashed companion.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "printout/force_diagram.h"
#include "printout/plot_state.h"
#include "support/plot_lines.h"
#include "zoz_capture.h"

namespace {

class ForceDiagram : public ::testing::Test {
protected:
    void SetUp() override {
        Plot_Reset_State();
        Force_Diagram_Init(d, 3);
        d.end_x = 10;
        const double stations[] = {0, 5, 10}, values[] = {2, -1, 3};
        for (int i = 0; i < 3; ++i) d.stations[i] = stations[i], d.values[i] = values[i];
    }
    void TearDown() override {
        Force_Diagram_Free(d);
        Plot_Reset_State();
    }
    // The drawing in a block of scale 1 whose y axis runs upward.
    std::string Drawn() {
        doc.clear();
        Plot_Begin_Grafic(doc.file(), -2, -6, 14, 6, 1, 1, 0, nullptr);
        doc.clear();
        Plot_Force_Diagram(d);
        return doc.text();
    }
    Force_Diagram d;
    Zoz_Capture   doc;
};

TEST_F(ForceDiagram, OrdinatesValuesAndSignMarks) {
    const std::string zoz = Drawn();
    // The area: the three ordinate ends on the right of 0 -> 10, then end and start point.
    const auto polygons = Lines_Starting(zoz, " 18 5");
    ASSERT_EQ(polygons.size(), 1u) << zoz;
    const std::vector<double> area = Numbers_Of(polygons[0]);
    const std::vector<double> expected = {5, 0, -2, 5, 1, 10, -3, 10, 0, 0, 0};
    ASSERT_EQ(area.size(), expected.size());
    for (size_t i = 0; i < area.size(); ++i) EXPECT_NEAR(area[i], expected[i], 1e-9) << i;
    for (const char* text : {"«2.00»", "«-1.00»", "«3.00»"})
        EXPECT_EQ(Count_Of(zoz, text), 1) << text;
    // Sign marks at the turns: + at station 0 (the diagram falls from it), - at station 1.
    const size_t plus = zoz.find("«+»"), minus = zoz.find("«-»");
    ASSERT_NE(plus, std::string::npos);
    ASSERT_NE(minus, std::string::npos);
    EXPECT_LT(plus, minus);
    EXPECT_EQ(Count_Of(zoz, "«+»") + Count_Of(zoz, "«-»"), 2);
    EXPECT_EQ(Count_Of(zoz, " 18 32"), 2); // the two mark circles
    EXPECT_NE(zoz.find(" 20  11\n"), std::string::npos);
    // Base line heavy, the companion dashed 0.1 below it.
    EXPECT_NE(zoz.find(" 4 3\n 1  0.000000 0.000000 10.000000 0.000000\n"), std::string::npos)
        << zoz;
    EXPECT_NE(zoz.find(" 38 2 0.1 0.1 0\n 1  0.000000 -0.100000 10.000000 -0.100000\n"),
              std::string::npos)
        << zoz;
}

TEST_F(ForceDiagram, FlipOffDrawsPositiveValuesOnTheOtherSide) {
    d.flip = 0;
    d.dashed_companion = 0;
    const std::vector<double> area = Numbers_Of(Lines_Starting(Drawn(), " 18 5").at(0));
    EXPECT_NEAR(area[2], 2, 1e-9);
    EXPECT_NEAR(area[4], -1, 1e-9);
    EXPECT_NEAR(area[6], 3, 1e-9);
    EXPECT_EQ(Drawn().find(" 38 2"), std::string::npos);
}

// Upward member: a positive value is drawn to the right, +x.
TEST_F(ForceDiagram, AVerticalMemberTurnsTheOrdinates) {
    d.end_x = 0, d.end_y = 10;
    const std::vector<double> area = Numbers_Of(Lines_Starting(Drawn(), " 18 5").at(0));
    EXPECT_NEAR(area[1], 2, 1e-9);
    EXPECT_NEAR(area[2], 0, 1e-9);
    EXPECT_NEAR(area[3], -1, 1e-9);
    EXPECT_NEAR(area[4], 5, 1e-9);
}

TEST_F(ForceDiagram, AStationBeyondTheEndIsDrawnThere) {
    d.stations[2] = 12;
    const std::vector<double> area = Numbers_Of(Lines_Starting(Drawn(), " 18 5").at(0));
    EXPECT_NEAR(area[5], 10, 1e-9);
    EXPECT_NEAR(area[6], -3, 1e-9);
}

TEST_F(ForceDiagram, HatchingOffOutlinesOnly) {
    Plot_Set_Hatch_Mode(0);
    const std::string zoz = Drawn();
    EXPECT_NE(zoz.find(" 20  0\n"), std::string::npos);
    EXPECT_EQ(zoz.find(" 20  11"), std::string::npos);
    EXPECT_EQ(zoz.find(" 18 5"), std::string::npos);
    EXPECT_GE(Count_Of(zoz, "\n 1  "), 5);
}

TEST_F(ForceDiagram, NothingForAShortBaseOrNoStations) {
    d.end_x = 0.05;
    EXPECT_EQ(Drawn(), "");
    d.end_x = 10;
    d.count = 0;
    EXPECT_EQ(Drawn(), "");
    d.count = 3;
    d.values[1] = std::nan("");
    EXPECT_EQ(Drawn(), "");
}

TEST_F(ForceDiagram, DecimalsAreTakenWithinTheirRange) {
    d.decimals = -4;
    std::string zoz = Drawn();
    EXPECT_NE(zoz.find("«2»"), std::string::npos) << zoz;
    d.decimals = 1000;
    zoz = Drawn();
    EXPECT_NE(zoz.find("«2.000000000000000»"), std::string::npos) << zoz;
}

TEST_F(ForceDiagram, CopyIsDeepAndAnEmptyCopyHasNoArrays) {
    Force_Diagram copy;
    Force_Diagram_Init(copy, 1);
    snprintf(d.name, sizeof d.name, "%s", "My");
    Force_Diagram_Copy(copy, d);
    EXPECT_STREQ(copy.name, "My");
    ASSERT_EQ(copy.count, 3);
    EXPECT_NE(copy.values, d.values);
    EXPECT_EQ(copy.values[2], 3);
    EXPECT_EQ(copy.stations[1], 5);
    Force_Diagram empty;
    Force_Diagram_Init(empty, 0);
    EXPECT_EQ(empty.stations, nullptr);
    Force_Diagram_Copy(copy, empty);
    EXPECT_EQ(copy.count, 0);
    EXPECT_EQ(copy.stations, nullptr);
    EXPECT_EQ(copy.values, nullptr);
    Force_Diagram_Free(copy);
}

} // namespace
