// The drawing writer's state: the graphic block header with its box, the
// orientation of the block, groups, fill and dash patterns, and colours.

#include "printout/plot_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "printout/printout_seams.h"
#include "printout/zoz_capture.h"
#include "support/scratch.h"

namespace {

constexpr double kPi = 3.141592653589793;

class PlotState : public ::testing::Test {
protected:
    void SetUp() override { Plot_Reset_State(); }
    void TearDown() override { Plot_Reset_State(); }
    // Starts a block without captions, scales 1, and forgets its header.
    void Begin(double x1, double y1, double x2, double y2, double angle = 0) {
        Plot_Begin_Grafic(doc.file(), x1, y1, x2, y2, 1, 1, angle, nullptr);
        doc.clear();
    }
    Zoz_Capture doc;
};

TEST_F(PlotState, HeaderOfABlockWhoseYAxisRunsDownward) {
    Plot_Begin_Grafic(doc.file(), 0, 26, 15, 0, 1, 1, 0, nullptr);
    EXPECT_EQ(doc.text(), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                          "0.000000 15.000000 26.000000 0.000000\n");
    const Plot_Writer_State& p = Plot_State();
    EXPECT_EQ(p.mirror_mode, 2);
    EXPECT_EQ(p.mirror_sum, 26.0);
    EXPECT_EQ(p.y_downward, 1);
    EXPECT_EQ(p.orientation_sign, -1.0);
    EXPECT_EQ(p.x_direction, 1);
    EXPECT_EQ(p.target, doc.file());
}

struct OrientCase {
    double x1, y1, x2, y2;
    int    x_direction, mirror_mode, y_downward;
    double sign;
};

TEST_F(PlotState, OrientationOfTheBlockFromItsCorners) {
    const OrientCase cases[] = {
        {0, 0, 10, 5, 1, 0, 0, 1.0},  // both axes rising
        {0, 5, 10, 0, 1, 2, 1, -1.0}, // y downward
        {10, 0, 0, 5, 3, 0, 0, -1.0}, // x reversed
        {10, 5, 0, 0, 3, 2, 1, 1.0},  // both reversed
        {0, 3, 10, 3, 1, 2, 1, -1.0}, // equal y counts as downward
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2);
        Begin(c.x1, c.y1, c.x2, c.y2);
        const Plot_Writer_State& p = Plot_State();
        EXPECT_EQ(p.x_direction, c.x_direction);
        EXPECT_EQ(p.mirror_mode, c.mirror_mode);
        EXPECT_EQ(p.y_downward, c.y_downward);
        EXPECT_EQ(p.orientation_sign, c.sign);
        EXPECT_EQ(p.mirror_sum, c.y1 + c.y2);
    }
}

TEST_F(PlotState, ScalesAndTheBoxLineInCentimetres) {
    Plot_Begin_Grafic(doc.file(), 0, 0, 300, 200, 0.05, 0.02, 0, nullptr);
    EXPECT_NE(doc.text().find("\n0.000000 15.000000 0.000000 4.000000\n"), std::string::npos);
    EXPECT_EQ(Plot_State().largest_scale, 0.05);
    double ux = 0, uy = 0;
    Plot_To_User_Units(1.0, &ux, &uy);
    EXPECT_DOUBLE_EQ(ux, 20.0);
    EXPECT_DOUBLE_EQ(uy, 50.0);
    Plot_To_User_Units(1.0, nullptr, nullptr);
}

TEST_F(PlotState, TurnedBoxOnlyWhenTheAngleShowsAtThreeDecimals) {
    // 0.0004 rad rounds to 0.000: the box as given.
    Plot_Begin_Grafic(doc.file(), 0, 0, 10, 5, 1, 1, 0.0004, nullptr);
    EXPECT_NE(doc.text().find("\n0.000000 10.000000 0.000000 5.000000\n"), std::string::npos);
    doc.clear();
    // 0.0005 rad rounds to 0.001: the extent of the turned corners
    // x' = x cos a + y sin a, y' = y cos a - x sin a.
    const double a = 0.0005;
    Plot_Begin_Grafic(doc.file(), 0, 0, 10, 5, 1, 1, a, nullptr);
    char expect[128];
    snprintf(expect, sizeof expect, "\n%lf %lf %lf %lf\n", 0.0, 10 * cos(a) + 5 * sin(a),
             -10 * sin(a), 5 * cos(a));
    EXPECT_NE(doc.text().find(expect), std::string::npos) << doc.text();
    EXPECT_EQ(std::string(expect), "\n0.000000 10.002499 -0.005000 4.999999\n");
}

TEST_F(PlotState, TurnedBoxKeepsTheOrientationOfTheCaller) {
    // A quarter turn: (x, y) becomes (y, -x). Rising axes stay rising, a
    // downward y axis stays downward.
    Plot_Begin_Grafic(doc.file(), 0, 0, 10, 5, 1, 1, kPi / 2, nullptr);
    EXPECT_NE(doc.text().find("\n0.000000 5.000000 -10.000000 0.000000\n"), std::string::npos)
        << doc.text();
    doc.clear();
    Plot_Begin_Grafic(doc.file(), 0, 5, 10, 0, 1, 1, kPi / 2, nullptr);
    EXPECT_NE(doc.text().find("\n0.000000 5.000000 0.000000 -10.000000\n"), std::string::npos)
        << doc.text();
    EXPECT_EQ(Plot_State().mirror_mode, 2);
    EXPECT_EQ(Plot_State().mirror_sum, -10.0);
}

TEST_F(PlotState, CaptionsInTheHeader) {
    Plot_Captions c = {};
    strcpy(c.text[0], "Schnitt A-A");
    strcpy(c.text[2], "oben");
    strcpy(c.text[4], "unten");
    Plot_Begin_Grafic(doc.file(), 0, 0, 2, 1, 1, 1, 0, &c);
    EXPECT_EQ(doc.text(), "#SHOWGRAFIC\n 1 0 1\n Schnitt A-A\n oben\n 0 1 0\n unten\n-1\n"
                          "0.000000 2.000000 0.000000 1.000000\n");
}

TEST_F(PlotState, IsotropicBlockAndTheStartValues) {
    Plot_State().stagger_state = 1;
    Plot_State().text_angle = 1.0;
    Plot_Begin_Grafic_Isotropic(doc.file(), 0, 0, 4, 2, 0.5, 0, nullptr);
    EXPECT_NE(doc.text().find("\n0.000000 2.000000 0.000000 1.000000\n"), std::string::npos);
    EXPECT_EQ(Plot_State().x_scale, 0.5);
    EXPECT_EQ(Plot_State().y_scale, 0.5);
    EXPECT_EQ(Plot_State().stagger_state, 0);
    EXPECT_EQ(Plot_State().text_angle, 0.0);
}

TEST_F(PlotState, TransformPointTurnsAndScales) {
    Plot_Begin_Grafic(doc.file(), 0, 0, 10, 10, 2, 3, kPi / 2, nullptr);
    double x = 0, y = 0;
    Plot_Transform_Point(1, 4, &x, &y); // turned: (4, -1)
    EXPECT_NEAR(x, 8, 1e-12);
    EXPECT_NEAR(y, -3, 1e-12);
    Plot_Transform_Point(1, 4, nullptr, nullptr);
}

TEST_F(PlotState, TextAngleFollowsTheOrientationSign) {
    Begin(0, 0, 10, 5);
    Plot_Set_Text_Angle(7.0);
    EXPECT_DOUBLE_EQ(Plot_Text_Angle(), 7.0 - 2 * kPi);
    Begin(0, 5, 10, 0); // sign -1
    Plot_Set_Text_Angle(1.0);
    EXPECT_EQ(Plot_Text_Angle(), -1.0);
}

TEST_F(PlotState, RedirectAndRestoreTheTarget) {
    Zoz_Capture other;
    Begin(0, 0, 1, 1);
    Plot_Redirect(other.file());
    Plot_Set_Fill_Pattern(3);
    Plot_Restore_Target();
    Plot_Set_Fill_Pattern(4);
    EXPECT_EQ(other.text(), " 20  3\n");
    EXPECT_EQ(doc.text(), " 20  4\n");
}

TEST_F(PlotState, NoTargetDropsTheLines) {
    Plot_Begin_Grafic(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    Plot_Open_Group();
    Plot_Set_Dash_Pattern(1);
    Plot_Close_Group();
    EXPECT_EQ(doc.text(), "");
}

TEST_F(PlotState, BoundsAccumulateUntilReset) {
    double a, b, c, d;
    Plot_Get_Bounds(&a, &b, &c, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(d, -1e100);
    Plot_Grow_Bounds(2, -1);
    Plot_Grow_Bounds(-3, 4);
    Begin(0, 0, 1, 1); // a new block keeps the box
    Plot_Get_Bounds(&a, &b, &c, &d);
    EXPECT_EQ(a, -3.0);
    EXPECT_EQ(b, -1.0);
    EXPECT_EQ(c, 2.0);
    EXPECT_EQ(d, 4.0);
    Plot_Get_Bounds(nullptr, &b, nullptr, nullptr);
    Plot_Reset_Bounds();
    Plot_Get_Bounds(&a, &b, &c, &d);
    EXPECT_EQ(b, 1e100);
    EXPECT_EQ(c, -1e100);
}

struct DashCase {
    int         kind;
    const char* line;
};

TEST_F(PlotState, DashPatterns) {
    const DashCase cases[] = {
        {1, " 38 2 0.1 0.1 0\n"},
        {2, " 38 2 0.03 0.05 0\n"},
        {3, " 38 4 0.28 0.05 0.04 0.05 0\n"},
        {4, " 38 2 0.01 0.28 0\n"},
        {7, " 38 0   0\n"}, // solid
        {0, " 38 0   0\n"},
    };
    Begin(0, 0, 1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        doc.clear();
        Plot_Set_Dash_Pattern(c.kind);
        EXPECT_EQ(doc.text(), c.line);
    }
}

TEST_F(PlotState, FillPatternsFollowTheHatchMode) {
    Begin(0, 0, 1, 1);
    Plot_Set_Fill_Pattern(34);
    Plot_Set_Hatch_Mode(0);
    Plot_Set_Fill_Pattern(34);
    EXPECT_EQ(doc.text(), " 20  34\n 20  0\n");
}

TEST_F(PlotState, GroupsWriteColourLinesInColourModeOnly) {
    Begin(0, 0, 1, 1);
    Plot_Open_Group();
    Plot_Close_Group();
    Plot_Set_Colour_Mode(0);
    EXPECT_EQ(Plot_Colour_Mode(), 0);
    Plot_Open_Group();
    Plot_Close_Group();
    EXPECT_EQ(doc.text(), " 30\n 52\n 31\n 53\n 30\n 31\n");
}

TEST_F(PlotState, GroupsRestoreAnglesAndPlotSelections) {
    Scratch_Dir dir;
    Begin(0, 0, 1, 1, 0.25);
    Plot_State().plot_file = fopen((dir / "x.spf").c_str(), "w");
    ASSERT_NE(Plot_State().plot_file, nullptr);
    Plot_State().pen = 3;
    Plot_State().filling = 2;
    Plot_Set_Text_Angle(0.5);
    Plot_Open_Group();
    Plot_State().pen = 9;
    Plot_State().filling = -1;
    Plot_State().line_type = 2;
    Plot_State().font = 5;
    Plot_State().drawing_angle = 0;
    Plot_Set_Text_Angle(1.5);
    Plot_Close_Group();
    EXPECT_EQ(Plot_State().pen, 3);
    EXPECT_EQ(Plot_State().filling, 2);
    EXPECT_EQ(Plot_State().line_type, 0);
    EXPECT_EQ(Plot_State().font, 0);
    EXPECT_EQ(Plot_State().text_angle, 0.5);
    EXPECT_EQ(Plot_State().drawing_angle, 0.25);
    fclose(Plot_State().plot_file);
    Plot_State().plot_file = nullptr;
}

TEST_F(PlotState, NestedGroupsShareOneSaveSlot) {
    Begin(0, 0, 1, 1, 0.1);
    Plot_Open_Group();
    Plot_State().drawing_angle = 0.2;
    Plot_Set_Text_Angle(0.3);
    Plot_Open_Group(); // overwrites the slot with 0.2 and 0.3
    Plot_State().drawing_angle = 0.7;
    Plot_Set_Text_Angle(0.8);
    Plot_Close_Group();
    Plot_Close_Group();
    EXPECT_EQ(Plot_State().drawing_angle, 0.2);
    EXPECT_EQ(Plot_State().text_angle, 0.3);
}

TEST_F(PlotState, PackAndUnpackColours) {
    EXPECT_EQ(Plot_Pack_RGB(300, -4, 16), 255 | 16 << 16);
    EXPECT_EQ(Plot_Pack_RGB(1, 2, 3), 0x030201);
    int r = -1, g = -1, b = -1;
    Plot_Unpack_RGB(0x030201, &r, &g, &b);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(b, 3);
    Plot_Unpack_RGB(0x030201, nullptr, &g, nullptr);
}

TEST_F(PlotState, FillColourWithItsLightness) {
    Begin(0, 0, 1, 1);
    Plot_Set_Colour_RGB(0, 0, 255);
    // Blue: L = 0.5, S = 1; halved L = 0.25 gives v = L (1 + S) = 0.5: 127.5, rounded up.
    Plot_Set_Fill_Lightness(-50);
    EXPECT_EQ(doc.text(), "50 0 0 255\n50 0 0 128\n");
}

struct LightCase {
    int    r, g, b;
    double percent;
    int    er, eg, eb;
};

TEST_F(PlotState, LightnessThroughHueLightnessSaturation) {
    const LightCase cases[] = {
        // Unchanged lightness gives the colour back, in every hue sector.
        {255, 0, 0, 0, 255, 0, 0},
        {255, 255, 0, 0, 255, 255, 0},
        {12, 200, 90, 0, 12, 200, 90},
        {90, 12, 200, 0, 90, 12, 200},
        {200, 90, 12, 0, 200, 90, 12},
        {128, 128, 128, 0, 128, 128, 128},
        {0, 0, 0, 0, 0, 0, 0},
        // Greys scale with their lightness: 100 · 1.5 = 150.
        {100, 100, 100, 50, 150, 150, 150},
        // Pure red at L = 0.5 + 20 %: v = L + S - LS = 1, m = 2L - v = 0.2: 255 51 51.
        {255, 0, 0, 20, 255, 51, 51},
        // White raised: L above 1 is not clipped, the components are kept at 255.
        {255, 255, 255, 50, 255, 255, 255},
        {200, 200, 200, 50, 255, 255, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b << " " << c.percent);
        int r, g, b;
        Plot_Change_Lightness(c.r, c.g, c.b, c.percent, &r, &g, &b);
        EXPECT_EQ(r, c.er);
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
    }
}

TEST_F(PlotState, ColourModeOffStoresWithoutWriting) {
    Begin(0, 0, 1, 1);
    Plot_Set_Colour_Mode(0);
    Plot_Set_Colour_RGB(10, 20, 30);
    Plot_Set_Line_Colour_RGB(1, 2, 3);
    Plot_Set_Fill_Lightness(0);
    EXPECT_EQ(doc.text(), "");
    Plot_Set_Colour_Mode(1);
    Plot_Set_Fill_Lightness(0);
    Plot_Set_Line_Lightness(0);
    EXPECT_EQ(doc.text(), "50 10 20 30\n51 1 2 3\n");
}

TEST_F(PlotState, PackedColoursAndTheLineColour) {
    Begin(0, 0, 1, 1);
    Plot_Set_Fill_Colour_Packed(Plot_Pack_RGB(255, 0, 0));
    Plot_Set_Line_Colour_Packed(Plot_Pack_RGB(0, 255, 0));
    Plot_Set_Line_Lightness(-50);
    EXPECT_EQ(doc.text(), "50 255 0 0\n51 0 255 0\n51 0 128 0\n");
}

// Screen colour indexes are the RGB triple tagged with 0x01000000.
TEST_F(PlotState, ColourIndexesOfTheScreenLayer) {
    EXPECT_EQ(Printout_Nearest_Screen_Colour(1, 2, 3), 0x01010203);
    const int lighter = Plot_Lighter_Colour_Index(Plot_Pack_RGB(10, 20, 30), 10);
    const int darker = Plot_Darker_Colour_Index(Plot_Pack_RGB(10, 20, 30), 10);
    ASSERT_EQ(lighter >> 24, 1);
    ASSERT_EQ(darker >> 24, 1);
    EXPECT_GT(lighter & 0xFF, 30);
    EXPECT_LT(darker & 0xFF, 30);
}

TEST_F(PlotState, ColourBrackets) {
    Begin(0, 0, 1, 1);
    Plot_Colour_Bracket_Prefix();
    Plot_Colour_Bracket_Open();
    Plot_Colour_Bracket_Close();
    Plot_Colour_Bracket(7, 12);
    EXPECT_EQ(doc.text(), "61\n59\n60\n61\n62 7\n59\n 20  12\n60\n");
    EXPECT_EQ(Plot_State().colour_bracket_value, 7);
    doc.clear();
    Plot_Set_Hatch_Mode(0);
    Plot_Colour_Bracket(8, 12);
    EXPECT_EQ(doc.text(), "20 0\n");
    doc.clear();
    Plot_Set_Colour_Mode(0);
    Plot_Colour_Bracket(9, 12);
    Plot_Colour_Bracket_Open();
    EXPECT_EQ(doc.text(), "");
    EXPECT_EQ(Plot_State().colour_bracket_value, 8);
}

TEST_F(PlotState, CheckScalePicksTheLargestFittingScale) {
    const double scales[] = {10, 20, 25, 50};
    // m = min(1 / 20, 2 / 20) = 0.05: 1/10 and 1/20 do not fit, 1/25 = 0.04 does.
    EXPECT_EQ(Plot_Check_Scale(1, 2, 20, 20, 4, scales), 2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Plot_Check_Scale(1, 1, 100, 100, 4, scales), -1); // m = 0.01
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("zu klein!"), std::string::npos);
    EXPECT_NE(said.find("Geometriedaten"), std::string::npos);
}

TEST_F(PlotState, OutputStyle) {
    EXPECT_EQ(ZOZ_Output_Style(), 338);
    EXPECT_EQ(Printout_Output_Style(), 338);
    ZOZ_Set_Output_Level(334);
    EXPECT_EQ(Printout_Output_Style(), 334);
}

} // namespace
