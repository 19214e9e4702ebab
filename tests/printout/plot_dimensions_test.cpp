// Dimension lines: the value texts in their formats, the parts of one
// dimension, the staggering of texts that do not fit, and the chains.

#include "printout/plot_dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/alloc.h"
#include "printout/plot_file.h"
#include "printout/plot_state.h"
#include "printout/zoz_capture.h"
#include "support/plot_lines.h"
#include "support/scratch.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The texts of code 10 and code 3 lines, in order.
std::vector<std::string> Texts(const std::string& doc) {
    std::vector<std::string> out;
    for (const std::string& line : Lines_Of(doc)) {
        if (line.rfind(" 10 ", 0) != 0 && line.rfind(" 3 ", 0) != 0) continue;
        const size_t a = line.find("«"), b = line.rfind("»");
        out.push_back(line.substr(a + 1, b - a - 1));
    }
    return out;
}

// The line of the value text (code 10).
std::vector<double> Value_Position(const std::string& doc) {
    for (const std::string& line : Lines_Of(doc))
        if (line.rfind(" 10 ", 0) == 0) return Numbers_Of(line);
    return {};
}

class PlotDimensions : public ::testing::Test {
protected:
    void SetUp() override { Plot_Reset_State(); }
    void TearDown() override {
        Plot_File_Close();
        Plot_Reset_State();
    }
    void Begin(double x1, double y1, double x2, double y2, double scale = 1, double angle = 0) {
        Plot_Begin_Grafic(doc.file(), x1, y1, x2, y2, scale, scale, angle, nullptr);
        doc.clear();
    }
    Zoz_Capture doc;
};

struct ValueCase {
    double      length;
    const char* value;
    const char* raised; // null: none written
};

TEST_F(PlotDimensions, WholeUnitsWithTheTenthsRaised) {
    const ValueCase cases[] = {
        {12.34, "12", "3"},
        {12.02, "12", " "}, // under 0.05: a blank
        {7.96, "8", " "},   // 7.96 rounds to 8.0
        {0.5, "0", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Begin(0, 0, 100, 100);
        Plot_Dimension_Text(0, 0, c.length, 0, 0.2, 0);
        const std::vector<std::string> t = Texts(doc.text());
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0], c.value);
        EXPECT_EQ(t[1], c.raised);
    }
}

struct UnitCase {
    double      length, unit;
    int         mode;
    const char* value;
    const char* raised;
};

TEST_F(PlotDimensions, UnitsWithHalvesAndHundreds) {
    const UnitCase cases[] = {
        {125, 10, 0, "12", "5"},        {128, 10, 0, "13", nullptr},    {122, 10, 0, "12", nullptr},
        {1250, 10, 0, "1.25", nullptr}, {1250, 10, 16, "125", nullptr}, {123, -10, 0, "12", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " in " << c.unit);
        Begin(0, 0, 2000, 2000, 0.01);
        Plot_Set_Dimension_Mode(c.mode);
        Plot_Dimension_Units(0, 0, 0, c.length, 0, 0.2, c.unit);
        const std::vector<std::string> t = Texts(doc.text());
        ASSERT_EQ(t.size(), c.raised ? 2u : 1u);
        EXPECT_EQ(t[0], c.value);
        if (c.raised) {
            EXPECT_EQ(t[1], c.raised);
        }
    }
}

TEST_F(PlotDimensions, UnitsGuardedAgainstNoUnit) {
    Begin(0, 0, 100, 100);
    EXPECT_EQ(Plot_Dimension_Units_Guarded(0, 0, 50, 0, 0.2, 0.000001, 0), 0.0);
    EXPECT_EQ(doc.text(), "");
    Plot_Dimension_Units_Guarded(0, 0, 50, 0, 0.2, 10, 0);
    EXPECT_EQ(Texts(doc.text())[0], "5");
}

TEST_F(PlotDimensions, MetresAndCentimetres) {
    const ValueCase cases[] = {
        {0.455, "45", "5"},   {0.458, "46", nullptr},   {2.37, "2.37", nullptr},
        {2.375, "2.37", "5"}, {1.998, "2.00", nullptr}, // 199.8 cm rounds up to the next centimetre
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Begin(0, 0, 10, 10, 5);
        Plot_Dimension_Metres(0, 0, 0, c.length, 0.2);
        const std::vector<std::string> t = Texts(doc.text());
        ASSERT_EQ(t.size(), c.raised ? 2u : 1u);
        EXPECT_EQ(t[0], c.value);
        if (c.raised) {
            EXPECT_EQ(t[1], c.raised);
        }
    }
}

TEST_F(PlotDimensions, MetresBelowOneWithWholeUnitsShowMetres) {
    Begin(0, 0, 10, 10, 5);
    Plot_Set_Dimension_Mode(kPlot_Dim_Whole_Units);
    Plot_Dimension_Metres(0, 0, 0.455, 0, 0.2);
    const std::vector<std::string> t = Texts(doc.text());
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], "0.45");
    EXPECT_EQ(t[1], "5");
}

TEST_F(PlotDimensions, TooShortDrawsNothing) {
    Begin(0, 0, 10, 10, 5);
    EXPECT_EQ(Plot_Dimension_Metres(0, 0, 0.005, 0, 0.2), 0.0);
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 0.004, 0, 0.2, 0), 0.0);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(PlotDimensions, PartsOfOneDimension) {
    Begin(0, 0, 100, 100);
    Plot_Dimension_Text(10, 20, 40, 20, 0.5, 0);
    const std::vector<std::string> lines = Lines_Of(doc.text());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[2], " 4 1");
    EXPECT_EQ(lines[3], " 38 0   0");
    // The line runs s beyond both ends.
    EXPECT_EQ(lines[4], " 1  9.500000 20.000000 40.500000 20.000000");
    // Extension lines from 4s on the left to 2s on the right of the direction.
    EXPECT_EQ(lines[5], " 1  10.000000 22.000000 10.000000 19.000000");
    EXPECT_EQ(lines[6], " 1  40.000000 22.000000 40.000000 19.000000");
    // Oblique ticks at 45 degrees, half length 0.6 s in each axis.
    EXPECT_EQ(lines[7], " 1  9.700000 19.700000 10.300000 20.300000");
    EXPECT_EQ(lines[8], " 1  39.700000 19.700000 40.300000 20.300000");
    const std::string t = doc.text();
    EXPECT_NE(t.find(" 13 1.050000\n 8 6\n 14 0.000000 0\n"), std::string::npos) << t;
    // The value at 0.8 2s above the middle; the raised digit beside it, smaller.
    EXPECT_NE(t.find(" 10 25.000000 20.800000 25.000000 20.800000 210 «30»\n"), std::string::npos)
        << t;
    EXPECT_NE(t.find(" 13 0.787500\n"), std::string::npos);
    EXPECT_EQ(Count_Of(t, " 31\n"), 1);
}

TEST_F(PlotDimensions, ModeThreeLeavesOnlyTheLine) {
    Begin(0, 0, 100, 100);
    Plot_Set_Dimension_Mode(kPlot_Dim_No_First | kPlot_Dim_No_Second);
    Plot_Dimension_Text(10, 20, 40, 20, 0.5, 0);
    EXPECT_EQ(Count_Of(doc.text(), " 1  "), 1);
}

TEST_F(PlotDimensions, DotsAsEndMarks) {
    Begin(0, 0, 100, 100);
    Plot_Set_Dimension_Mode(kPlot_Dim_Dots | kPlot_Dim_No_Second);
    Plot_Dimension_Text(10, 20, 40, 20, 0.5, 0);
    const std::string t = doc.text();
    EXPECT_EQ(Count_Of(t, " 20  0\n"), 1);
    EXPECT_EQ(Count_Of(t, " 18 32 10.037500 20.000000"), 1); // diameter 0.075 cm
    EXPECT_EQ(Count_Of(t, " 1  "), 2 + 33);                  // line, extension, the dot's outline
}

TEST_F(PlotDimensions, StaggeredTextsAlternate) {
    Begin(0, 0, 100, 100);
    // "1" at s = 1 is 2 units wide, more than the length 1.5.
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 1.5, 0, 1, 0), 2.0);
    EXPECT_NEAR(Value_Position(doc.text())[1], 2.8 * 2, 1e-9);
    doc.clear();
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 1.5, 0, 1, 0), 3.2);
    EXPECT_NEAR(Value_Position(doc.text())[1], 4.0 * 2, 1e-9);
    doc.clear();
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 1.5, 0, 1, 0), 2.0);
    // A fitting text resets the stagger.
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 1.5, 0, 1, 0), 3.2);
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 50, 0, 1, 0), 0.0);
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 1.5, 0, 1, 0), 2.0);
    Plot_Dimension_Stagger_Off();
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 1.5, 0, 1, 0), 2.0);
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 1.5, 0, 1, 0), 2.0);
    Plot_Dimension_Stagger_On();
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 1.5, 0, 1, 0), 3.2);
    // A new block starts the stagger afresh.
    Begin(0, 0, 100, 100);
    EXPECT_EQ(Plot_Dimension_Text(0, 0, 1.5, 0, 1, 0), 2.0);
}

TEST_F(PlotDimensions, SideCodesMoveAWideTextOutside) {
    Begin(0, 0, 100, 100);
    Plot_Dimension_Text(10, 0, 11.5, 0, 1, -2); // "1" too wide: before the first point
    std::vector<double> p = Value_Position(doc.text());
    EXPECT_NEAR(p[0], 10 - 1 * 1, 1e-9); // len s before P1
    EXPECT_NEAR(p[1], 0.8 * 2, 1e-9);
    doc.clear();
    Plot_Dimension_Text(10, 0, 11.5, 0, 1, 2); // after the second
    p = Value_Position(doc.text());
    EXPECT_NEAR(p[0], 11.5 + 1, 1e-9);
    doc.clear();
    Plot_Dimension_Text(10, 0, 40, 0, 1, 2); // fits: centred
    p = Value_Position(doc.text());
    EXPECT_NEAR(p[0], 25, 1e-9);
}

TEST_F(PlotDimensions, DownwardBlockTurnsTextAndTicks) {
    Begin(0, 100, 100, 0); // y downward, orientation sign -1
    Plot_Dimension_Text(10, 20, 40, 20, 0.5, 0);
    const std::string t = doc.text();
    // Text angle (0 + pi) times -1 is -pi: -180 degrees.
    EXPECT_NE(t.find(" 14 -180.000000 0\n"), std::string::npos) << t;
    // The tick leans the other way: v changes sign.
    EXPECT_NE(t.find(" 1  9.700000 20.300000 10.300000 19.700000\n"), std::string::npos) << t;
}

TEST_F(PlotDimensions, TurnedDrawingDimensionsTheTurnedPoints) {
    Begin(0, 0, 100, 100, 1, kPi / 2);
    const double angle_before = Plot_State().drawing_angle;
    Plot_Dimension_Text(0, 0, 0, 30, 0.5, 0); // turned: (0, 0) to (30, 0)
    EXPECT_EQ(Texts(doc.text())[0], "30");
    const std::vector<double> line = Numbers_Of(Lines_Of(doc.text())[4]);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_NEAR(line[0], -0.5, 1e-9);
    EXPECT_NEAR(line[1], 0, 1e-9);
    EXPECT_NEAR(line[2], 30.5, 1e-9);
    EXPECT_NEAR(line[3], 0, 1e-9);
    EXPECT_EQ(Plot_State().drawing_angle, angle_before); // restored by the group
}

TEST_F(PlotDimensions, PlotFileSelectionsInsideTheGroup) {
    Scratch_Dir dir;
    Begin(0, 0, 100, 100);
    Plot_File_Open(fopen((dir / "d.spf").c_str(), "wb"), 0, 0, 100, 100, 1, 0, "T");
    Plot_File_Set_Pen(5);
    Plot_File_Set_Font(7);
    Plot_Dimension_Text(10, 20, 40, 20, 0.5, 0);
    EXPECT_EQ(Plot_State().pen, 5); // restored
    EXPECT_EQ(Plot_State().font, 7);
    Plot_File_Close();
    const std::string t = Read_File(dir / "d.spf");
    EXPECT_NE(t.find("-line @1 ( @1 9.500000 20.000000 ) #2 1 0 1 0.0\n"), std::string::npos);
    EXPECT_NE(t.find("-text / 1 3 2 2 1 5 25.000000 20.800000 0.000000 1.2 0. 0.\n    «30»\n"),
              std::string::npos)
        << t;
}

TEST_F(PlotDimensions, OffsetDimension) {
    Begin(0, 0, 100, 100);
    Plot_Dimension_Text_Offset(10, 20, 40, 20, 5, 0.5, 0); // 5 to the left of +x: up
    EXPECT_NE(doc.text().find(" 1  9.500000 25.000000 40.500000 25.000000\n"), std::string::npos);
}

TEST_F(PlotDimensions, PointListsAndComparators) {
    PtrArray list = {};
    EXPECT_EQ(Plot_Point_List_Add(&list, 3, 1), 1);
    EXPECT_EQ(Plot_Point_List_Add(&list, 1, 2), 1);
    EXPECT_EQ(Plot_Point_List_Add(nullptr, 1, 2), 0);
    ASSERT_EQ(PtrArray_Count(&list), 2);
    const void* a = PtrArray_Get(&list, 0);
    const void* b = PtrArray_Get(&list, 1);
    EXPECT_EQ(Plot_Point_Cmp_X_Asc(a, b), 1);
    EXPECT_EQ(Plot_Point_Cmp_X_Desc(a, b), -1);
    EXPECT_EQ(Plot_Point_Cmp_Y_Asc(a, b), -1);
    EXPECT_EQ(Plot_Point_Cmp_Y_Desc(a, b), 1);
    EXPECT_EQ(Plot_Point_Cmp_X_Asc(a, a), 0);
    for (int i = 0; i < 2; ++i) MEM_FREE(PtrArray_Get(&list, i));
    PtrArray_Clear(&list);
}

TEST_F(PlotDimensions, ChainOnALine) {
    Begin(0, 0, 10, 10, 5);
    const double x[] = {3, 0, 1.5}, y[] = {0.2, -0.1, 0.05};
    Plot_Dimension_Chain_On_Line(3, x, y, 0, 0, 10, 0, 0.2);
    // Projected onto y = 0 and ordered by x: 0 - 1.5 - 3 m.
    EXPECT_EQ(Texts(doc.text()), (std::vector<std::string>{"1.50", "1.50"}));
    doc.clear();
    const double vx[] = {0, 0, 0}, vy[] = {0.3, 0.1, 0.6};
    Plot_Dimension_Chain_On_Line(3, vx, vy, 0, 1, 0, 0, 0.2); // vertical, downward
    EXPECT_EQ(Texts(doc.text()), (std::vector<std::string>{"30", "20"}));
}

PtrArray List_Of(std::initializer_list<std::pair<double, double>> points) {
    PtrArray list = {};
    for (const auto& p : points) Plot_Point_List_Add(&list, p.first, p.second);
    return list;
}

TEST_F(PlotDimensions, ChainsConsumeTheirLists) {
    Begin(0, 0, 1000, 1000, 0.1);
    PtrArray list = List_Of({{50, 0}, {0, 0}, {20, 7}});
    EXPECT_EQ(Plot_Dimension_Chain_Rotated(&list, "mm", 0, 0, 0, 0.2, 1, 0), 0.0);
    EXPECT_EQ(PtrArray_Count(&list), 0);
    EXPECT_EQ(Texts(doc.text()), (std::vector<std::string>{"20", " ", "30", " "}));
    doc.clear();

    list = List_Of({{0, 0}, {125, 0}});
    Plot_Dimension_Chain_Sorted(&list, "cm", 0, 0, 0, 0.2, 10, 0, 1);
    EXPECT_EQ(Texts(doc.text()), (std::vector<std::string>{"12", "5"}));
    doc.clear();

    list = List_Of({{0, 0}, {125, 0}});
    EXPECT_EQ(Plot_Dimension_Chain_Sorted(&list, "cm", 0, 0, 0, 0.2, 0, 0, 1), 0.0);
    EXPECT_EQ(doc.text(), ""); // no unit: nothing drawn, the records freed all the same
    EXPECT_EQ(PtrArray_Count(&list), 0);

    list = List_Of({{1, 0}});
    EXPECT_EQ(Plot_Dimension_Chain_Rotated(&list, nullptr, 0, 0, 0, 0.2, 1, 0), 0.0);
    EXPECT_EQ(PtrArray_Count(&list), 1); // untouched
    MEM_FREE(PtrArray_Get(&list, 0));
    PtrArray_Clear(&list);
}

TEST_F(PlotDimensions, ChainRotatedProjectsOntoTheTurnedLine) {
    Begin(0, 0, 1000, 1000, 0.1);
    // Points above and below the 45-degree line through the origin.
    PtrArray list = List_Of({{10, 0}, {0, 10}, {30, 30}});
    Plot_Dimension_Chain_Rotated(&list, "mm", 0, 0, kPi / 4, 0.2, 1, 0);
    // Both first points project to (5, 5); then 30 sqrt(2) - 5 sqrt(2) = 35.36.
    EXPECT_EQ(Texts(doc.text()), (std::vector<std::string>{"35", "4"}));
}

TEST_F(PlotDimensions, ChainAlongAnAxis) {
    Begin(0, 0, 1000, 1000, 0.1);
    PtrArray list = List_Of({{0, 3}, {40, 9}, {40, 1}, {10, 5}});
    EXPECT_EQ(Plot_Dimension_Chain_Axis(&list, "mm", 2, 100, 0.2, 1, 0), 0.0);
    // x ascending 0, 10, 40, 40: the pair 40 - 40 is skipped.
    EXPECT_EQ(Texts(doc.text()), (std::vector<std::string>{"10", " ", "30", " "}));
    EXPECT_NE(doc.text().find(" 1  -0.200000 10.000000 1.200000 10.000000\n"), std::string::npos)
        << doc.text();
    EXPECT_EQ(PtrArray_Count(&list), 0);
    doc.clear();
    list = List_Of({{5, 0}, {5, 20}});
    Plot_Dimension_Chain_Axis(&list, "mm", 1, 7, 0.2, 1, 0); // y descending at x = 7
    EXPECT_EQ(Texts(doc.text())[0], "20");
    list = List_Of({{5, 0}, {5, 20}});
    EXPECT_EQ(Plot_Dimension_Chain_Axis(&list, "mm", 9, 7, 0.2, 1, 0), 0.0);
    EXPECT_EQ(PtrArray_Count(&list), 2);
    for (int i = 0; i < 2; ++i) MEM_FREE(PtrArray_Get(&list, i));
    PtrArray_Clear(&list);
}

} // namespace
