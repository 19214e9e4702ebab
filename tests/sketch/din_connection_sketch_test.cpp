// The frame of the DIN connection sketch and its polygon writers. The
// numbers are worked by hand: an I 300 x 150 is height-governed (300/150 >
// 10/17), s = 10/300 cm/mm, W = 5 cm, H = 10 cm, size 1710 · 5 · 10 = 85500,
// u = 2/s = 60 mm, window x_l - 2u = -195, x_r + 4u = 315, h + 1.1u = 366,
// -1.1u = -66; the plate margin c = 0.0375 (75 + 300) = 14.0625.
#include "sketch/din_profile_table.h"
#include "sketch/din_sketch_data.h"
#include "sketch/din_sketch_polygons.h"

#include "base/run_mode.h"
#include "printout/zoz_capture.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

int Count_Lines(const std::string& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

struct Din_Connection_Sketch : ::testing::Test {
    Din_Weld_Dims dims{};
    Zoz_Capture   out;
    char          name[40] = "";
    void          SetUp() override {
        Din_Reset_Sketch_Data(&Din_Sketch);
        dims.h = 300, dims.b = 150, dims.t_f = 10.7, dims.t_w = 7.1, dims.r = 15;
        Din_Sketch.target = DIN_SKETCH_FILE;
        Din_Sketch.sk_stream = out.file();
    }
    void TearDown() override { Din_Reset_Sketch_Data(&Din_Sketch); }
    int  Draw(int shape, int from_table = 0) {
         return Draw_Weld_Connection_Sketch(&dims, 0, 0, 100, 100, 2, 0, 0, shape, from_table, name);
    }
};

TEST_F(Din_Connection_Sketch, HeaderWindowAndEndPlateOfAnISection) {
    EXPECT_EQ(Draw(1), 12); // the plain I's twelve corners
    const std::string t = out.text();
    EXPECT_EQ(t.rfind("#SETFLAGS\n 4807\n\n"
                      "\n#SHOWGRAFIC\n1 0 0\n Maßstäbliche Darstellung Kehlnahtanschluss\n"
                      "0 0 0\n85500\n"
                      "-195.000000 315.000000 366.000000 -66.000000\n"
                      " 21 1\n20 58\n18 4\n"
                      " -89.06 -14.06\n -89.06 314.06\n 89.06 314.06\n 89.06 -14.06\n20 42\n",
                      0),
              0u)
        << t;
    EXPECT_EQ(t.substr(t.size() - 4), "-1\n\n");
    EXPECT_EQ(Din_Sketch.poly_count, 12);
}

// h / width exactly 10/17: the width governs, W = 17 cm, s = 0.1, H = 10 cm.
TEST_F(Din_Connection_Sketch, WidthGovernsAtTheRatioItself) {
    dims.h = 100, dims.b = 170;
    Draw(1);
    EXPECT_NE(out.text().find("\n0 0 0\n290700\n"), std::string::npos) << out.text();
}

TEST_F(Din_Connection_Sketch, ShapeWithoutSectionStepExportsItsZeroOutline) {
    for (int shape : {0, 9}) {
        SCOPED_TRACE(shape);
        out.clear();
        Din_Sketch.poly_y[3] = 7; // left by an earlier call
        EXPECT_EQ(Draw(shape), 49);
        const std::string t = out.text();
        EXPECT_EQ(t.rfind("#SETFLAGS\n", 0), 0u);
        EXPECT_NE(t.find("18 4\n"), std::string::npos);
        EXPECT_EQ(t.substr(t.size() - 4), "-1\n\n");
        EXPECT_EQ(Din_Sketch.poly_count, 49);
        for (int i = 0; i < kDin_Max_Points; ++i) EXPECT_EQ(Din_Sketch.poly_y[i], 0.0);
    }
}

// Failures write nothing and leave no geometry of an earlier call.
TEST_F(Din_Connection_Sketch, FailuresWriteNothingAndLeaveNoGeometry) {
    Frame_Set_Refresh_Mode(1);
    Scratch_Dir  data; // no profile table
    Env_Override env{"DATA", data.path().c_str()};
    Din_Reset_Profile_Messages();
    struct Case {
        const char* what;
        double      h, b;
        int         shape, from_table;
    };
    const Case cases[] = {{"name not in the table", 300, 150, 1, 1},
                          {"height 0", 0, 150, 9, 0},
                          {"width 0", 300, 0, 9, 0},
                          {"height NaN", std::nan(""), 150, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dims.h = 300, dims.b = 150;
        ASSERT_EQ(Draw(9), 49);
        Din_Sketch.line_count = 3, Din_Sketch.vz_to[4] = 2, Din_Sketch.line_start_y[7] = 5;
        out.clear();
        snprintf(name, sizeof name, "HEB999");
        dims.h = c.h, dims.b = c.b;
        EXPECT_EQ(Draw(c.shape, c.from_table), 0);
        EXPECT_EQ(out.text(), "");
        EXPECT_EQ(Din_Sketch.poly_count, 0);
        EXPECT_EQ(Din_Sketch.line_count, 0);
        EXPECT_EQ(Din_Sketch.vz_to[4], 0);
        EXPECT_EQ(Din_Sketch.line_start_y[7], 0.0);
    }
    Frame_Set_Refresh_Mode(0);
}

// No target draws nothing and still exports the geometry.
TEST_F(Din_Connection_Sketch, NoTargetWritesNothing) {
    Din_Sketch.target = DIN_SKETCH_NONE;
    EXPECT_EQ(Draw(9), 49);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(Din_Sketch.poly_count, 49);
}

struct Din_Sketch_Writers : ::testing::Test {
    Zoz_Capture out;
    void        SetUp() override { Din_Reset_Sketch_Data(&Din_Sketch); }
    void        TearDown() override { Din_Reset_Sketch_Data(&Din_Sketch); }
    void        All_Welds(double l, double a) {
               for (int i = 1; i <= kDin_Welds; ++i) Din_Sketch.sk_l[i] = l, Din_Sketch.sk_a[i] = a;
    }
    void I_Welds(double ww, double wf) {
        Plot_I_Section_Welds(out.file(), -75, -40, -3.55, 3.55, 40, 75, 0, 10.7, 25.7, 274.3, 289.3,
                             300, ww, wf);
    }
};

TEST_F(Din_Sketch_Writers, IWeldsPresentAndAbsent) {
    All_Welds(50, 4);
    I_Welds(2, 4);
    EXPECT_EQ(Count_Lines(out.text()), 2 + 8 * 6);
    // Weld 1: 50 long centred on -75 .. 75, from y1 - 2 to y1 - 6.
    EXPECT_EQ(out.text().rfind(" 21 0\n20 44\n18 5\n -25.00 -2.00\n 25.00 -2.00\n 25.00 -6.00\n"
                               " -25.00 -6.00\n -25.00 -2.00\n18 5\n",
                               0),
              0u);
    for (double la : {0.001, 0.0}) {
        out.clear();
        All_Welds(la, 4);
        I_Welds(2, 4);
        EXPECT_EQ(out.text(), " 21 0\n20 44\n");
        out.clear();
        All_Welds(50, la);
        I_Welds(2, 4);
        EXPECT_EQ(out.text(), " 21 0\n20 44\n");
    }
}

TEST_F(Din_Sketch_Writers, BandsBesideASegment) {
    struct Case {
        const char* what;
        int         mode;
        double      x1, x2, y1, y2, w, g;
        const char* text;
    };
    const Case cases[] = {
        {"g -2, w 3: from -2 to -5", 0, 0, 10, 0, 0, 3, -2,
         " 21 0\n20 44\n18 5\n 0.00 -2.00\n 10.00 -2.00\n 10.00 -5.00\n 0.00 -5.00\n 0.00 -2.00\n"},
        {"g 0 on the positive side; -0.004 prints -0.00", 1, -0.004, 0, 0, 10, 1, 0,
         " 21 0\n20 44\n18 5\n -0.00 0.00\n -0.00 10.00\n 1.00 10.00\n 1.00 0.00\n -0.00 0.00\n"},
        {"sloping over x with dx 0", -1, 5, 5, 0, 10, 1, 0, ""},
        {"sloping over y with dy 0", 2, 0, 10, 5, 5, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        out.clear();
        Plot_Weld_Band(out.file(), 10, c.mode, c.x1, c.x2, c.y1, c.y2, c.w, c.g);
        EXPECT_EQ(out.text(), c.text);
    }
    // A 45° segment of length 10 sqrt 2: a piece of 0.9 len centred on it.
    out.clear();
    Plot_Weld_Band(out.file(), 10, -1, 0, 10, 0, 10, 1, 0);
    EXPECT_EQ(out.text(),
              " 21 0\n20 44\n18 5\n 0.50 0.50\n 9.50 9.50\n 9.50 10.50\n 0.50 1.50\n 0.50 0.50\n");
}

// The band of an edge tests the weld it draws: weld 4 without weld 1.
TEST_F(Din_Sketch_Writers, AxisBandTestsItsOwnWeld) {
    Din_Sketch.sk_l[4] = 100, Din_Sketch.sk_a[4] = 4;
    Plot_Weld_Band_Axis(out.file(), 4, 0, 0, 0, 100, 3, 1, 0);
    EXPECT_EQ(out.text(), " 21 0\n20 44\n18 5\n -1.00 0.00\n -1.00 100.00\n -4.00 100.00\n"
                          " -4.00 0.00\n -1.00 0.00\n");
    out.clear();
    Plot_Weld_Band_Axis(out.file(), 1, 0, 0, 100, 0, 3, 1, 1);
    EXPECT_EQ(out.text(), " 21 0\n20 44\n");
}

TEST_F(Din_Sketch_Writers, Outlines) {
    Plot_I_Section_Outline(out.file(), 0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 0.5, 10, 2);
    std::string t = out.text();
    EXPECT_EQ(t.substr(0, 17), " 21 1\n 4 3\n18 20\n");
    EXPECT_EQ(Count_Lines(t), 23);
    // (X2 + c, Y3 - c) = (2.5, 3.5); the last point (X6, Y1) = (10, 0).
    EXPECT_NE(t.find(" 2.00 2.00\n 2.50 3.50\n 4.00 4.00\n"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 12), " 10.00 0.00\n");
    out.clear();
    Plot_T_Section_Outline(out.file(), 0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 0.5, 10, 2);
    t = out.text();
    EXPECT_EQ(t.substr(0, 17), " 21 1\n 4 3\n18 12\n");
    EXPECT_EQ(Count_Lines(t), 15);
    out.clear();
    Plot_Hatched_Rectangle(out.file(), 0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 0.5, 10, 2);
    EXPECT_EQ(out.text(), " 21 1\n20 58\n20 42\n18 4\n 0.00 0.00\n 0.00 10.00\n 10.00 10.00\n"
                          " 10.00 0.00\n");
}

} // namespace
