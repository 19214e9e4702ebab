// Screen shapes and pixel primitives of the screen sketches, read back from
// the headless framebuffer.

#include "sketch/screen_shapes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/gfx/colour.h"
#include "host/gfx/headless_screen.h"
#include "host/gfx/px.h"
#include "sketch/pixel_primitives.h"
#include "sketch/screen_palette.h"

namespace {

constexpr double   kPi = 3.141592653589793;
constexpr uint32_t kWhite = 0xFFFFFF;

class ScreenShapes : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        Screen_Colours_Init();
    }
    void TearDown() override {
        Screen_Colours_Reset();
        HeadlessScreen::TearDown();
    }
    static void Clear() {
        pxBgc(WHITE_CI);
        pxCls();
    }
    static int Colour() {
        int c = 0;
        pxQFgc(&c);
        return c;
    }
};

TEST_F(ScreenShapes, CircleAndRingCorners) {
    const int red = Nearest_RGB_Color(255, 0, 0);
    // n outside 1 .. 64 draws nothing.
    for (int n : {0, -3, 65}) {
        Screen_Fill_Circle(100, 100, 20, n, red, 1, BLACK_CI);
        Screen_Fill_Ring(100, 100, 20, 10, n, red, 1, BLACK_CI);
    }
    EXPECT_EQ(Ink(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    // A ring leaves its hole; r_in = r is the plain polygon.
    Screen_Fill_Ring(100, 100, 40, 20, 32, red, -1, -1);
    EXPECT_EQ(Screen_Pixel(100, 100), kWhite);
    EXPECT_EQ(Screen_Pixel(130, 100), 0xFF0000u);
    Screen_Fill_Ring(300, 100, 40, 40, 32, red, -1, -1);
    EXPECT_EQ(Screen_Pixel(300, 100), 0xFF0000u);
    // Outline only, in the line colour; the caller's colour comes back.
    pxFgc(BLUE_CI);
    Screen_Fill_Circle(100, 300, 40, 32, -1, 1, BLACK_CI);
    EXPECT_EQ(Colour(), BLUE_CI);
    EXPECT_EQ(Screen_Pixel(100, 300), kWhite);
    EXPECT_EQ(Screen_Pixel(140, 300), 0x000000u);
    int x1, y1, x2, y2;
    Clear();
    Screen_Fill_Circle(100, 300, 40, 32, red, -1, -1);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(x2, 140);
    EXPECT_EQ(x1, 60);
}

TEST_F(ScreenShapes, FillRectangle) {
    Fill_Rectangle(10, 10, 20, 30, -1);
    EXPECT_EQ(Ink(0, 0, 100, 100), 0);
    pxFgc(BLUE_CI);
    Fill_Rectangle(10, 10, 20, 30, BLACK_CI);
    EXPECT_EQ(Colour(), BLUE_CI);
    EXPECT_EQ(Count(0x000000, 0, 0, 100, 100), 11 * 21);
}

TEST_F(ScreenShapes, AxisArrowAtZero) {
    // Length 30 at phi 0 from (200, 100): shaft to (170, 100), tip at 167.
    Screen_Arrow(200, 100, 30, nullptr, 0.0);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(x1, 167);
    EXPECT_GE(x2, 200);
    EXPECT_LE(x2, 201);
    EXPECT_NE(Screen_Pixel(185, 100), kWhite);
    EXPECT_NE(Screen_Pixel(167, 100), kWhite);
    // Its head: base half width 3 at x = 177.
    EXPECT_NE(Screen_Pixel(177, 103), kWhite);
    EXPECT_EQ(Screen_Pixel(177, 105), kWhite);
    // At pi/2 it points down.
    Clear();
    Screen_Arrow(200, 100, 30, nullptr, kPi / 2);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(y2, 133);
    EXPECT_LE(y1, 100);
}

TEST_F(ScreenShapes, ForceArrowFoldsBackByHalfTurns) {
    Screen_Force_Arrow(200, 200, 60, 0, nullptr, kPi);
    const auto folded = Snapshot();
    Clear();
    Screen_Force_Arrow(200, 200, 60, 1, nullptr, 0.0);
    EXPECT_EQ(Snapshot(), folded);
    Clear();
    Screen_Force_Arrow(200, 200, 60, 0, nullptr, 0.0);
    EXPECT_NE(Snapshot(), folded);
    // Head 0 at phi 0: the tip 5 px beyond the end at x = 230.
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(x2, 235);
}

TEST_F(ScreenShapes, ThickArcAndFilletPatch) {
    Screen_Thick_Arc(100, 100, 50, 0, 0.0005, BLACK_CI, BLACK_CI, 1);
    Screen_Fillet_Patch(300, 300, 20, 4, BLACK_CI, 1);
    EXPECT_EQ(Ink(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    // Quarter arc from 0 over 90 degrees: from (50, 100) down to (100, 150),
    // the region up to its chord filled.
    pxFgc(BLUE_CI);
    Screen_Thick_Arc(100, 100, 50, 0, 90, BLACK_CI, -1, 1);
    EXPECT_EQ(Colour(), BLUE_CI);
    EXPECT_EQ(Screen_Pixel(67, 133), 0x000000u); // between chord and arc
    EXPECT_EQ(Screen_Pixel(90, 110), kWhite);    // the chord's other side
    // The patch of quadrant 0 fills the corner side of the arc up right of (300, 300).
    Screen_Fillet_Patch(300, 300, 20, 0, BLACK_CI, -1);
    EXPECT_EQ(Screen_Pixel(302, 298), 0x000000u);
    EXPECT_EQ(Screen_Pixel(315, 285), kWhite);
    EXPECT_EQ(Colour(), BLUE_CI);
}

TEST_F(ScreenShapes, HingedLineLeavesBlack) {
    pxFgc(BLUE_CI);
    Screen_Hinged_Line(100, 100, 200, 100, "A", 3); // mode 3: no text
    EXPECT_EQ(Colour(), Screen_Colours().black);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(y1, 98);
    EXPECT_EQ(y2, 102);
    EXPECT_EQ(Screen_Pixel(100, 100), kWhite); // the white hinge dot
}

TEST(PixelPrimitives, QuarterTurnsAreExact) {
    int x = 10, y = 0;
    Rotate_Pixel_Point(0, 0, &x, &y, 90.00001 * kPi / 180.0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, -10);
    int qx[4] = {10, 0, -10, 0}, qy[4] = {0, 10, 0, -10};
    Rotate_Pixel_Quad(0, 0, qx, qy, kPi);
    EXPECT_EQ(qx[0], -10);
    EXPECT_EQ(qy[1], -10);
    // 45 degrees with Round_Pixel: 10 cos 45 = 7.07 gives 7.
    x = 10, y = 0;
    Rotate_Pixel_Point(0, 0, &x, &y, kPi / 4);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, -7);
}

TEST_F(ScreenShapes, WedgesAndCornerFillets) {
    for (int kind : {0, 1, 4}) Draw_Corner_Fillet(100, 100, 20, kind, BLACK_CI, 1, BLACK_CI);
    EXPECT_EQ(Ink(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
    // Kind 2: from pi over pi/2, the corner's left and lower legs.
    Draw_Corner_Fillet(100, 100, 20, 2, BLACK_CI, -1, -1);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(x1, 80);
    EXPECT_EQ(x2, 100);
    EXPECT_EQ(y1, 100);
    EXPECT_EQ(y2, 120);
    // r = 0 is a point at the corner.
    Clear();
    Draw_Wedge_Triangle(50, 50, 0, 0, kPi / 2, -1, 1, BLACK_CI);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(x1, 50);
    EXPECT_EQ(y2, 50);
}

TEST_F(ScreenShapes, WeldTriangleTurnsAboutItsCorner) {
    // Corner switch 0: (x, y), (x - w, y + h), (x, y + h).
    Draw_Weld_Triangle(100, 100, 20, 10, 0.0, 0, BLACK_CI, BLACK_CI);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(x1, 80);
    EXPECT_EQ(x2, 100);
    EXPECT_EQ(y1, 100);
    EXPECT_EQ(y2, 110);
    // A quarter turn counter-clockwise: (80, 110) goes to (110, 120), (100, 110) to (110, 100).
    Clear();
    Draw_Weld_Triangle(100, 100, 20, 10, kPi / 2, 0, BLACK_CI, BLACK_CI);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(x2, 110);
    EXPECT_EQ(y1, 100);
    EXPECT_EQ(y2, 120);
}

} // namespace

namespace {

TEST(PixelPrimitives, SlotOutline) {
    int x[18], y[18];
    EXPECT_EQ(Slot_Points(0, 20, 0, x, y), 0);   // r < 1
    EXPECT_EQ(Slot_Points(10, 9, 0, x, y), 0);   // L < r
    ASSERT_EQ(Slot_Points(10, 20, 0, x, y), 18); // L = 2r
    // From (10, 10) round the right half circle to (10, -10), straight to
    // (-10, -10), round the left one to (-10, 10) and straight back.
    EXPECT_EQ(x[0], 10);
    EXPECT_EQ(y[0], 10);
    EXPECT_EQ(x[4], 20);
    EXPECT_EQ(y[4], 0);
    EXPECT_EQ(x[8], 10);
    EXPECT_EQ(y[8], -10);
    EXPECT_EQ(x[9], -10);
    EXPECT_EQ(y[9], -10);
    EXPECT_EQ(x[13], -20);
    EXPECT_EQ(y[13], 0);
    EXPECT_EQ(x[17], -10);
    EXPECT_EQ(y[17], 10);
}

TEST(PixelPrimitives, QuarterEllipsePoints) {
    int x[3], y[3];
    Quarter_Ellipse_Points(0, 0, 40, 20, x, y, 0, 3, 1);
    // t = 22.5, 45, 67.5 degrees: (40 sin t, -20 cos t).
    EXPECT_EQ(x[0], 15);
    EXPECT_EQ(y[0], -19); // 18.48 rounds up from 4/9

    EXPECT_EQ(x[1], 28);
    EXPECT_EQ(y[1], -14);
    Quarter_Ellipse_Points(0, 0, 40, 20, x, y, 0, 3, -1);
    EXPECT_EQ(x[2], 15);
    EXPECT_EQ(x[0], 37);
}

} // namespace
