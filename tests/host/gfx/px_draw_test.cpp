// The px primitives drawn headless, checked pixel by pixel.

#include "headless_screen.h"

#include <cmath>

using PxDraw = HeadlessScreen;

namespace {

const uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

// Paints a pattern that no primitive draws, so that a restored screen is
// recognisably the old one.
void Paint_Gradient() {
    uint32_t* p = Screen_Pixels();
    for (int y = 0; y < NPIXEL_Y; ++y) {
        for (int x = 0; x < NPIXEL_X; ++x)
            p[y * NPIXEL_X + x] = static_cast<uint32_t>((x * 7) & 0xFF) << 16 |
                                  static_cast<uint32_t>((y * 5) & 0xFF) << 8 | ((x + y) & 0xFF);
    }
}

} // namespace

TEST_F(PxDraw, RectangleCoversBothCornersInEitherOrder) {
    pxRect(30, 20, 10, 5); // 21 x 16 pixels
    EXPECT_EQ(Count(kBlack), 21 * 16);
    EXPECT_EQ(Screen_Pixel(10, 5), kBlack);
    EXPECT_EQ(Screen_Pixel(30, 20), kBlack);
    EXPECT_EQ(Screen_Pixel(31, 20), kWhite);
    EXPECT_EQ(Screen_Pixel(30, 21), kWhite);
}

TEST_F(PxDraw, ViewportClipsEveryPrimitive) {
    pxView(100, 100, 109, 109);
    pxRect(0, 0, 639, 479);
    pxLine(0, 105, 639, 105);
    const int xs[3] = {0, 639, 0}, ys[3] = {0, 0, 479};
    pxFill(3, xs, ys);
    pxTkLn(0, 0, 639, 479, 5);
    EXPECT_EQ(Count(kBlack), 100);
    EXPECT_EQ(Count(kBlack, 100, 100, 109, 109), 100);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(y2, 109);
    // A viewport beyond the screen is cut to it.
    pxView(-50, -50, 5000, 5000);
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, NPIXEL_X - 1);
    EXPECT_EQ(y2, NPIXEL_Y - 1);
}

TEST_F(PxDraw, LineDrawsBothEnds) {
    pxLine(10, 10, 40, 25);
    EXPECT_EQ(Screen_Pixel(10, 10), kBlack);
    EXPECT_EQ(Screen_Pixel(40, 25), kBlack);
    // One pixel per step along the longer axis.
    EXPECT_EQ(Count(kBlack), 31);
}

TEST_F(PxDraw, LineStylesFollowTheirDashMasks) {
    pxSLn(PX_LINE_DASHED); // 8 on, 8 off
    pxLine(0, 10, 31, 10);
    for (int x = 0; x < 32; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Screen_Pixel(x, 10), (x % 16) < 8 ? kBlack : kWhite);
    }
    pxSULn(0xAAAAAAAAu); // dotted, the user pattern
    pxLine(0, 20, 31, 20);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(Screen_Pixel(x, 20), x % 2 == 0 ? kBlack : kWhite);
    // The style persists until it is set back to solid.
    pxLine(0, 30, 9, 30);
    EXPECT_EQ(Count(kBlack, 0, 30, 9, 30), 5);
    pxSLn(PX_LINE_SOLID);
    pxLine(0, 40, 9, 40);
    EXPECT_EQ(Count(kBlack, 0, 40, 9, 40), 10);
}

TEST_F(PxDraw, ThickLinesHaveTheirWidth) {
    pxTkLn(100, 50, 200, 50, 1);
    EXPECT_EQ(Count(kBlack, 0, 0, 639, 479), 101);
    pxCls();
    pxTkLn(100, 50, 200, 50, 3);
    // Three rows at the middle of the segment.
    EXPECT_EQ(Count(kBlack, 150, 40, 150, 60), 3);
    EXPECT_EQ(Screen_Pixel(150, 49), kBlack);
    EXPECT_EQ(Screen_Pixel(150, 51), kBlack);
    pxCls();
    pxTkLn(100, 50, 200, 50, 2);
    EXPECT_EQ(Count(kBlack, 150, 40, 150, 60), 2);
    // A dash style does not reach thick lines.
    pxCls();
    pxSLn(PX_LINE_DASHED);
    pxTkLn(100, 80, 200, 80, 1);
    EXPECT_EQ(Count(kBlack, 100, 80, 200, 80), 101);
}

TEST_F(PxDraw, PolygonWithBridgeLeavesItsHoleEmpty) {
    // Outer square, back to its first corner, over to the inner square and
    // round it the other way, back over the bridge.
    const int xs[] = {100, 200, 200, 100, 100, 130, 130, 170, 170, 130};
    const int ys[] = {100, 100, 200, 200, 100, 130, 170, 170, 130, 130};
    pxFill(10, xs, ys);
    // Closed outer square minus the open inner square: 101^2 - 39^2.
    EXPECT_EQ(Count(kBlack), 101 * 101 - 39 * 39);
    EXPECT_EQ(Count(kBlack, 131, 131, 169, 169), 0);
    EXPECT_EQ(Screen_Pixel(115, 115), kBlack);
    EXPECT_EQ(Screen_Pixel(130, 150), kBlack); // the inner boundary is filled
}

TEST_F(PxDraw, RingPolygonOfSixtyFourCornersHasAnEmptyCentre) {
    // The ring point list of the screen shapes: n outer points, the first again,
    // the inner start, the inner points backwards, the inner start again.
    const int        n = 64, cx = 300, cy = 240;
    const double     r = 80, ri = 40;
    std::vector<int> xs, ys;
    for (int i = 0; i <= n; ++i) {
        double a = 2 * M_PI * (i % n) / n;
        xs.push_back(static_cast<int>(cx + r * std::cos(a)));
        ys.push_back(static_cast<int>(cy + r * std::sin(a)));
    }
    xs.push_back(static_cast<int>(cx + ri));
    ys.push_back(cy);
    for (int i = n - 1; i >= 1; --i) {
        double a = 2 * M_PI * i / n;
        xs.push_back(static_cast<int>(cx + ri * std::cos(a)));
        ys.push_back(static_cast<int>(cy + ri * std::sin(a)));
    }
    xs.push_back(static_cast<int>(cx + ri));
    ys.push_back(cy);
    ASSERT_EQ(xs.size(), 2u * n + 2);
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    EXPECT_EQ(Count(kBlack, cx - 25, cy - 25, cx + 25, cy + 25), 0); // corners 35.4 from the centre
    for (int k = 0; k < 36; ++k) {
        double a = 2 * M_PI * k / 36;
        SCOPED_TRACE(k);
        EXPECT_EQ(Screen_Pixel(static_cast<int>(cx + 60 * std::cos(a)),
                               static_cast<int>(cy + 60 * std::sin(a))),
                  kBlack);
    }
}

TEST_F(PxDraw, TriangleIsTheFilledPolygonOfItsCorners) {
    pxTri(10, 10, 50, 10, 10, 50);
    // The right isosceles triangle with legs of 41 pixels, boundary included.
    EXPECT_EQ(Count(kBlack), 41 * 42 / 2);
    EXPECT_EQ(Screen_Pixel(10, 50), kBlack);
    EXPECT_EQ(Screen_Pixel(50, 10), kBlack);
    EXPECT_EQ(Screen_Pixel(40, 40), kWhite);
}

TEST_F(PxDraw, ExclusiveOrDrawingTwiceRestoresTheScreen) {
    Paint_Gradient();
    std::vector<uint32_t> before = Snapshot();
    pxSBop(PX_OP_XOR);
    pxFgc(Nearest_RGB_Color(255, 0, 128));
    for (int pass = 0; pass < 2; ++pass) {
        pxRect(20, 20, 120, 90);
        pxLine(0, 0, 639, 479);
        pxTkLn(50, 400, 600, 300, 7);
        pxCrcl(320, 240, 100);
        pxArc(0, -1, 320, 240, 250, 240, 390, 240, 1);
        const int xs[] = {100, 200, 200, 100, 100, 130, 130, 170, 170, 130};
        const int ys[] = {100, 100, 200, 200, 100, 130, 170, 170, 130, 130};
        pxFill(10, xs, ys);
        const unsigned char dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
        pxMask(400, 50, 404, 54, dot, 1);
        if (pass == 0) {
            EXPECT_NE(Snapshot(), before);
        }
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PxDraw, MaskPaintsTheSetBitsOnly) {
    const unsigned char dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxMask(10, 10, 14, 14, dot, 1);
    EXPECT_EQ(Count(kBlack), 3 + 5 + 5 + 5 + 3);
    EXPECT_EQ(Screen_Pixel(10, 10), kWhite);
    EXPECT_EQ(Screen_Pixel(11, 10), kBlack);
    EXPECT_EQ(Screen_Pixel(12, 12), kBlack);
    // Wider than eight pixels: two bytes a row.
    pxCls();
    const unsigned char wide[2] = {0x80, 0x40}; // pixels 0 and 9
    pxMask(0, 0, 11, 0, wide, 1);
    EXPECT_EQ(Screen_Pixel(0, 0), kBlack);
    EXPECT_EQ(Screen_Pixel(9, 0), kBlack);
    EXPECT_EQ(Count(kBlack), 2);
}

TEST_F(PxDraw, FillPatternIsAnchoredAtTheScreenOrigin) {
    unsigned int       hatch[16];
    const unsigned int rows[4] = {0x8888, 0x1111, 0x2222, 0x4444};
    for (int i = 0; i < 16; ++i) hatch[i] = rows[i % 4];
    pxSUFA(hatch);
    const int xs[4] = {0, 31, 31, 0}, ys[4] = {0, 0, 31, 31};
    pxFill(4, xs, ys);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            bool set = (rows[y % 4] >> (15 - (x % 16))) & 1;
            ASSERT_EQ(Screen_Pixel(x, y), set ? kBlack : kWhite) << x << "," << y;
        }
    }
    pxSFA(0);
    pxFill(4, xs, ys);
    EXPECT_EQ(Count(kBlack, 0, 0, 31, 31), 32 * 32);
}

TEST_F(PxDraw, CircleOutlineLiesOnItsRadius) {
    pxCrcl(200, 200, 25);
    int n = 0;
    for (int y = 170; y <= 230; ++y) {
        for (int x = 170; x <= 230; ++x) {
            if (Screen_Pixel(x, y) != kBlack) continue;
            ++n;
            double d = std::hypot(x - 200.0, y - 200.0);
            EXPECT_NEAR(d, 25.0, 0.75) << x << "," << y;
        }
    }
    EXPECT_GT(n, 120); // about 2 pi r
    EXPECT_EQ(Screen_Pixel(225, 200), kBlack);
    EXPECT_EQ(Screen_Pixel(200, 175), kBlack);
}

TEST_F(PxDraw, ArcRunsOnTheSideOfTheSideVector) {
    // From the left point to the right point of a circle about (200, 200):
    // the side vector up takes the upper half.
    pxArc(0, -10, 200, 200, 170, 200, 230, 200, 1);
    EXPECT_GT(Count(kBlack, 165, 165, 235, 199), 40);
    EXPECT_EQ(Count(kBlack, 165, 202, 235, 235), 0);
    pxCls();
    pxArc(0, 10, 200, 200, 170, 200, 230, 200, 1);
    EXPECT_EQ(Count(kBlack, 165, 165, 235, 198), 0);
    EXPECT_EQ(Screen_Pixel(200, 230), kBlack);
}

TEST_F(PxDraw, NegativeHostCodesAreColours) {
    pxFgc(-1);
    pxDot(5, 5);
    EXPECT_EQ(Screen_Pixel(5, 5), Colour_Rgb(GetKWSColor(-1)));
    int c = 0;
    EXPECT_EQ(pxQFgc(&c), -1);
    EXPECT_EQ(c, -1);
}

TEST_F(PxDraw, ClearFillsTheWholeScreenInTheBackground) {
    pxView(0, 0, 10, 10);
    pxBgc(Nearest_RGB_Color(1, 2, 3));
    pxCls();
    EXPECT_EQ(Count(0x010203), NPIXEL_X * NPIXEL_Y);
}

TEST_F(PxDraw, FarCoordinatesAreCutToTheScreen) {
    pxLine(-2000000000, 100, 2000000000, 100);
    EXPECT_EQ(Count(kBlack, 0, 100, 639, 100), 640);
    pxTkLn(-2000000000, 200, 2000000000, 200, 3);
    EXPECT_EQ(Count(kBlack, 0, 199, 639, 201), 3 * 640);
}

TEST_F(PxDraw, BufferStateIsTakenAndGivenBack) {
    int old = pxBuff(-1);
    EXPECT_EQ(pxBuff(old), 1);
    EXPECT_EQ(pxBuff(-1), old);
}
