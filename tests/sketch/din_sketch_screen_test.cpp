// The DIN connection sketch on the headless screen (800 x 600, white): the
// weld-mark primitives, the layout and scale of the sketch and the marks of
// a few shapes, read back from the framebuffer.
#include "sketch/din_sketch_data.h"
#include "sketch/din_weld_marks.h"

#include "host/gfx/font.h"
#include "host/ui/scripted_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

struct Din_Screen : ScriptedScreen {
    Din_Weld_Dims dims{};
    char          name[40] = "";
    uint32_t      red = 0, hatch = 0;
    void          SetUp() override {
        ScriptedScreen::SetUp();
        Din_Reset_Sketch_Data(&Din_Sketch);
        Open("");
        red = Probe(Nearest_Color_Index(255, 0, 0));
        hatch = Probe(Nearest_Color_Index(0, 0, 192));
        pxCls();
    }
    void TearDown() override {
        Din_Reset_Sketch_Data(&Din_Sketch);
        ScriptedScreen::TearDown();
    }
    static uint32_t Probe(int colour) {
        pxFgc(colour);
        pxDot(799, 599);
        return Screen_Pixel(799, 599);
    }
    int Draw(int shape, int right, int bottom, int mode = 2) {
        Din_Sketch.target = DIN_SKETCH_SCREEN;
        return Draw_Weld_Connection_Sketch(&dims, 0, 0, right, bottom, mode, 0, 0, shape, 0, name);
    }
    int Red_In_Row(int y, int x1, int x2) { return Count(red, x1, y, x2, y); }
    // From the first to the last red pixel of the row, both counted.
    int Red_Extent(int y, int x1, int x2) {
        int first = -1, last = -1;
        for (int x = x1; x <= x2; ++x)
            if (Screen_Pixel(x, y) == red) last = x, first = first < 0 ? x : first;
        return first < 0 ? 0 : last - first + 1;
    }
    // The first row from the top with red in column x.
    int First_Red_Row(int x) {
        for (int y = 0; y < NPIXEL_Y; ++y)
            if (Screen_Pixel(x, y) == red) return y;
        return -1;
    }
};

TEST_F(Din_Screen, HatchLinesAndRings) {
    pxFgc(RED_CI);
    const uint32_t r = Probe(RED_CI);
    pxCls();
    pxFgc(RED_CI);
    Draw_Weld_Hatch(0, 100, 100, 50, 150, 100, 2); // y + 4, 6, 8
    for (int dy = 0; dy <= 10; ++dy)
        EXPECT_EQ(Screen_Pixel(120, 100 + dy) == r, dy == 4 || dy == 6 || dy == 8) << dy;
    pxCls();
    pxFgc(RED_CI);
    Draw_Weld_Hatch(1, 100, 100, 50, 100, 150, 2); // x + 6, 8, 10
    for (int dx = 0; dx <= 12; ++dx)
        EXPECT_EQ(Screen_Pixel(100 + dx, 120) == r, dx == 6 || dx == 8 || dx == 10) << dx;
    // A sloping mode without slope draws nothing.
    pxCls();
    Draw_Weld_Hatch(-1, 100, 100, 50, 100, 150, 1);
    Draw_Weld_Hatch(-2, 100, 100, 50, 150, 100, 1);
    EXPECT_EQ(Count(r, 0, 0, 799, 598), 0);
    // Rings of radius 11, 12 and 13 about (400, 300); point 24 of each lies on it.
    int xs[49], ys[49];
    Draw_Round_Weld(xs, ys, 400, 300, 10);
    const double t = 25 * 6.28 / 49;
    for (int R = 10; R <= 14; ++R) {
        const int x = static_cast<int>(R * std::cos(t) + 400),
                  y = static_cast<int>(R * std::sin(t) + 300);
        EXPECT_EQ(Screen_Pixel(x, y) == r, R >= 11 && R <= 13) << R;
    }
    EXPECT_EQ(xs[48], static_cast<int>(13 * std::cos(6.28) + 400)); // the last ring's last point
}

// Margins 40 up to 500 pixels of width, then 80 and 60: a plain I 300 x 150
// in 0..500 x 0..400 is height-governed, s = (400 - 80)/300, its upper face
// at cy - 150 s = 200 - 160 = 40 with weld 1's mark at 38 .. 36; at width 501
// s = (400 - 120)/300 and the face at 200 - 140 = 60.
TEST_F(Din_Screen, MarginsByTheWidthOfTheRectangle) {
    dims.h = 300, dims.b = 150, dims.t_f = 10, dims.t_w = 8;
    Din_Sketch.sk_l[1] = 100, Din_Sketch.sk_a[1] = 4;
    struct Case {
        int right, face;
    };
    for (const Case& c : {Case{500, 40}, Case{501, 60}}) {
        SCOPED_TRACE(c.right);
        pxCls();
        EXPECT_EQ(Draw(1, c.right, 400), 12);
        EXPECT_EQ(First_Red_Row(c.right / 2 - 40), c.face - 4); // beside weld 1's label
        EXPECT_GT(Red_In_Row(c.face - 2, 0, 799), 0);
        EXPECT_EQ(Red_In_Row(c.face - 1, 0, 799), 0);
    }
}

// The name text and the labels take the sketch's own fonts (the small fixed
// one, 0 beside the marks of I and T sections); whatever the caller had
// selected is current again afterwards.
TEST_F(Din_Screen, TheCallersFontComesBack) {
    dims.h = 300, dims.b = 150, dims.t_f = 10, dims.t_w = 8;
    for (int i = 1; i <= 8; ++i) Din_Sketch.sk_l[i] = 60, Din_Sketch.sk_a[i] = 4;
    for (int mode : {1, 2})
        for (int shape : {1, 5}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", shape " << shape);
            pxSFnt(0x1001);
            Draw(shape, 700, 500, mode);
            EXPECT_EQ(Current_RFont(), 0x1001);
        }
    pxSFnt(0x1000);
}

// A plain I 100 high, 200 wide, in 0..800 x 0..320: A_w = 640, A_h = 200,
// h / width = 0.5 > 200/640, so s = 200/100 = 2 px/mm. Weld 1 (f = 1) spans
// 100 · 2 = 200 px, weld 2 (f = 0.96) 192 px; each line covers its two end
// pixels too.
TEST_F(Din_Screen, MarkLengthsOfAPlainI) {
    dims.h = 100, dims.b = 200, dims.t_f = 10, dims.t_w = 10;
    Din_Sketch.sk_l[1] = Din_Sketch.sk_l[2] = 100, Din_Sketch.sk_a[1] = Din_Sketch.sk_a[2] = 4;
    Draw(1, 800, 320);
    // cy = 160, the upper face at 160 - 100 = 60, the underside of the flange
    // at 80; the labels' boxes cover the marks' middles.
    EXPECT_EQ(Red_Extent(58, 0, 799), 201);
    EXPECT_EQ(Red_Extent(82, 0, 399), 193);
}

TEST_F(Din_Screen, AllRoundFlatBarDrawsThreeRings) {
    dims.h = 100, dims.b = dims.t_f = dims.t_w = 20;
    Din_Sketch.sk_all_round = 1;
    Draw(7, 500, 400);
    // s = 320/100: the left face at cx + s (-10 + 10 - 10) = 250 - 32 = 218.
    for (int dx = 0; dx <= 6; ++dx)
        EXPECT_EQ(Screen_Pixel(218 - dx, 200) == red, dx >= 2 && dx <= 4) << dx;
}

// The tube's wall below a pixel: the opening covers the hatched circle.
TEST_F(Din_Screen, ThinTubeIsCoveredByItsOpening) {
    struct Case {
        double t_w;
        bool   hatched;
    };
    for (const Case& c : {Case{0.1, false}, Case{10, true}}) {
        SCOPED_TRACE(c.t_w);
        pxCls();
        dims.h = 100, dims.b = 100, dims.t_w = c.t_w;
        Draw(6, 500, 400);
        EXPECT_EQ(Count(hatch, 100, 40, 400, 360) > 0, c.hatched);
        EXPECT_GT(Count(red, 0, 0, 799, 598), 0); // the rings, whatever the welds
    }
}

// A rectangle smaller than its margins draws the background only.
TEST_F(Din_Screen, TooSmallARectangleDrawsOnlyTheBackground) {
    dims.h = 100, dims.b = 100, dims.t_f = dims.t_w = 10;
    Din_Sketch.sk_l[1] = 100, Din_Sketch.sk_a[1] = 4;
    EXPECT_EQ(Draw(1, 70, 70), 12);
    EXPECT_EQ(Count(red, 0, 0, 799, 598), 0);
    EXPECT_EQ(Count(hatch, 0, 0, 799, 598), 0);
    EXPECT_GT(Count(Probe(Nearest_Color_Index(235, 245, 225)), 2, 2, 68, 68), 0);
}

// Every shape once, drawn for a look when DIN_SKETCH_SHOTS names a folder.
TEST_F(Din_Screen, EveryShapeDrawsMarks) {
    struct Case {
        int    shape;
        double h, b, t_f, t_w, r;
    };
    const Case  cases[] = {{1, 300, 150, 10.7, 7.1, 15}, {2, 200, 100, 8, 8, 0},
                           {3, 300, 100, 16, 10, 0},     {4, 150, 150, 10, 8, 0},
                           {5, 100, 80, 8, 10, 0},       {6, 100, 100, 5, 5, 0},
                           {7, 100, 20, 20, 20, 0},      {8, 60, 60, 0, 0, 0}};
    const char* shots = std::getenv("DIN_SKETCH_SHOTS");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        pxCls();
        dims.h = c.h, dims.b = c.b, dims.t_f = c.t_f, dims.t_w = c.t_w, dims.r = c.r;
        for (int i = 1; i <= 8; ++i) Din_Sketch.sk_l[i] = 60, Din_Sketch.sk_a[i] = 4;
        Draw(c.shape, 700, 500);
        EXPECT_GT(Count(red, 0, 0, 799, 598), 0);
        // The screen hands on the geometry that no target does.
        const Din_Sketch_Data screen = Din_Sketch;
        Din_Sketch.target = DIN_SKETCH_NONE;
        Draw_Weld_Connection_Sketch(&dims, 0, 0, 700, 500, 2, 0, 0, c.shape, 0, name);
        EXPECT_EQ(screen.poly_count, Din_Sketch.poly_count);
        EXPECT_EQ(screen.line_count, Din_Sketch.line_count);
        for (int i = 0; i < kDin_Max_Points; ++i)
            EXPECT_TRUE(screen.poly_y[i] == Din_Sketch.poly_y[i] &&
                        screen.poly_z[i] == Din_Sketch.poly_z[i]);
        for (int i = 0; i < kDin_Welds; ++i)
            EXPECT_TRUE(screen.line_start_y[i] == Din_Sketch.line_start_y[i] &&
                        screen.line_end_z[i] == Din_Sketch.line_end_z[i]);
        if (shots)
            Screen_Write_Png(
                (std::string(shots) + "/din_shape_" + std::to_string(c.shape) + ".png").c_str());
    }
}

} // namespace
