// Reinforcing-bar calculations against hand calculations (A = n pi d² / 4),
// their degenerate inputs, and the dialog "Bew.fläche Stabstahl" driven by
// an event script.

#include "widgets/rebar_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../host/ui/scripted_screen.h"

namespace {

TEST(RebarBars, NextSmallerDiameter) {
    struct Case {
        double d, expect;
    };
    for (const Case c : {Case{0.028, 0.025}, Case{0.0281, 0.028}, Case{0.05, 0.032},
                         Case{0.0061, 0.006}, Case{0.006, -1}, Case{NAN, -1}}) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(Rebar_Next_Smaller_Diameter(c.d), c.expect);
    }
}

TEST(RebarBars, CountsAndSpacings) {
    // 0.000314 / (pi/4 0.01²) = 3.998 -> 4 bars
    EXPECT_EQ(Rebar_Bar_Count(0.000314, 0.01), 4);
    EXPECT_EQ(Rebar_Bar_Count_Legs(0.000314, 0.01, -2, 0.0), 2);
    // 7.854e-5 / 0.000785 = 0.10005 m -> 10.0 cm
    EXPECT_NEAR(Rebar_Spacing(0.000785, 0.01), 0.10, 1e-12);
    // pi/4 0.01² / a = 0.127 m -> 12.5 cm
    EXPECT_NEAR(Rebar_Spacing(0.7853981633974483e-4 / 0.127, 0.01), 0.125, 1e-12);
    EXPECT_EQ(Rebar_Spacing(1e-9, 0.01), 0.0);
    // 7.853982e-5 / 0.000785 = 0.1000507
    EXPECT_NEAR(Rebar_Spacing_Exact(0.000785, 0.01), 0.100051, 1e-12);
    EXPECT_EQ(Rebar_Count_Over_Length(0.1, 0.15), 2);
    EXPECT_EQ(Rebar_Count_Over_Length(1.0, 0.15), 7);
    // 0.3 - 0.02 - 0.06 = 0.22; / 0.045 = 4.9
    EXPECT_EQ(Rebar_Gaps_In_Width(0.3, 0.03, 0.025, 0.02), 4);
    // a hexagon: side = radius
    EXPECT_NEAR(Rebar_Circle_Spacing(6, 0.1), 0.1, 1e-15);
    // pi / asin(0.45) = 6.73
    EXPECT_EQ(Rebar_Count_On_Circle(0.09, 0.1), 6);
    EXPECT_EQ(Rebar_Spacing_Of_Count(5, 1.0), 0.25);
    EXPECT_EQ(Rebar_Spacing_Of_Count(1, 1.0), 1e100);
    EXPECT_EQ(Rebar_Circle_Spacing(0, 1.0), 1e100);
    EXPECT_NEAR(Rebar_Area(3, 0.016), 0.000603, 1e-12);
    EXPECT_NEAR(Rebar_Bundle_Area(2, 3, 0.01), 2 * 3 * 0.7853981633974483e-4, 1e-15);
    EXPECT_EQ(Rebar_Centroid_Distance(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_EQ(Rebar_Centroid_Distance(0.03, 0.01, 2, 0.02), 0.06);
}

TEST(RebarBars, DegenerateInputsGiveZero) {
    EXPECT_EQ(Rebar_Bar_Count(0.001, 0.0), 0);
    EXPECT_EQ(Rebar_Bar_Count(0.001, -0.01), 0);
    EXPECT_EQ(Rebar_Bar_Count(1e300, 1e-200), 0); // no int holds it
    EXPECT_EQ(Rebar_Bar_Count_Legs(0.001, 0.01, 0, 0), 0);
    EXPECT_EQ(Rebar_Count_Over_Length(1.0, 0.0), 0);
    EXPECT_EQ(Rebar_Count_Over_Length(1.0, -0.1), 0);
    EXPECT_EQ(Rebar_Gaps_In_Width(0.3, 0.03, -0.02, 0.02), 0);
    EXPECT_EQ(Rebar_Count_On_Circle(0.0, 0.1), 0);
    EXPECT_EQ(Rebar_Count_On_Circle(0.25, 0.1), 0);
    EXPECT_EQ(Rebar_Count_On_Circle(NAN, 0.1), 0);
}

TEST(RebarBars, DiameterAndBarsForAnArea) {
    // 4 bars d 12: 4.52 cm²; 2 groups 9.05 cm²
    EXPECT_EQ(Rebar_Diameter_Index_For_Area(0.0009, 4, 2), 3);
    EXPECT_EQ(Rebar_Diameter_Index_For_Area(1.0, 4, 1), -1);
    int n = 0, i = 0;
    ASSERT_EQ(Rebar_Bars_For_Area(0.0009, 2, 3, 5, 1, &n, &i), 0);
    // d 12 .. 16: 4 bars give at most 8.04 cm², 5 bars d 14 7.70 cm², d 16 10.05 cm²
    EXPECT_EQ(n, 5);
    EXPECT_EQ(i, 5);
    // No end without these limits: a huge area stops after 1000 bars.
    EXPECT_EQ(Rebar_Bars_For_Area(1e6, 1, 0, 9, 1, &n, &i), 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(Rebar_Bars_For_Area(NAN, 1, 0, 9, 1, &n, &i), 1);
    EXPECT_EQ(Rebar_Bars_For_Area(0.001, 1, 5, 2, 1, &n, &i), 1);
    EXPECT_EQ(Rebar_Bars_For_Area(0.001, 1, 0, 9, 0, &n, &i), 1);
}

class RebarDialog : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        Events_Set_Script_End_Function([] {}); // the run goes on after the script
        Rebar_Area_Dialog_Reset();
    }
    void TearDown() override {
        Rebar_Area_Dialog_Reset();
        ScriptedScreen::TearDown();
    }
};

TEST_F(RebarDialog, ThreeBarsOf16AndTheCountsStay) {
    // The sheet is centred on 400, 300: left 291, top 135. Row 16 mm is row 5,
    // its up arrow at (337, 306); the OK button at (485, 447).
    Open("click 337 306\nclick 337 306\nclick 337 306\nshot first.png\nclick 485 447\n");
    const double total = Rebar_Area_Dialog();
    EXPECT_NEAR(total, 3 * 0.000201, 1e-12); // 201 mm² a bar
    EXPECT_EQ(Rebar_Area_Dialog_Counts()[5], 3);
    if (const char* keep = getenv("EC3_WIDGET_SHOT_DIR"))
        std::filesystem::copy_file(dir_ / "first.png", std::string(keep) + "/bars.png",
                                   std::filesystem::copy_options::overwrite_existing);
    // Opened again, the count is there; cancelled, no total.
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Events_Reset();
    Events_Set_Script_End_Function([] {});
    Open("shot again.png\nkey Esc\n");
    EXPECT_EQ(Rebar_Area_Dialog(), -1.0);
    EXPECT_EQ(Rebar_Area_Dialog_Counts()[5], 3);
}

} // namespace
