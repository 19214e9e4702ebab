// Raster fonts: frozen metrics (the printout's word wrap measures with them),
// the font stack, and texts drawn where their boxes say.

#include "headless_screen.h"
#include "host/gfx/font.h"

#include <cmath>
#include <cstring>

namespace {

struct Golden_Width {
    int         font;
    const char* text;
    int         width;
};

// Frozen: the remarks of the printout are wrapped at 600 pixels of these
// widths on the refresh road, so a change here changes printouts.
const Golden_Width kGolden[] = {
    {0x1000, "Schweißnaht", 79},
    {0x1000, "Nachweis der Tragfähigkeit", 164},
    {0x1000, "maximale Ausnutzung:", 139},
    {0x1000, "0123456789", 80},
    {0x1000, "└M2 = 1,25 ¾ ║w", 107},
    {0x1000, "Die Aktion erfordert eine Speicherkapazität, die", 285},
    {0x1000, "«Bemerkung» ╬", 95},
    {0x1000, "WWWWWiiiii", 75},
    {0x1001, "Schweißnaht", 97},
    {0x1001, "Die Aktion erfordert eine Speicherkapazität, die", 360},
    {0x1002, "Schweißnaht", 61},
    {0x1002, "Die Aktion erfordert eine Speicherkapazität, die", 230},
    {0x1003, "Nachweis der Tragfähigkeit", 164},
    {0x11000, "Nachweis der Tragfähigkeit", 164},
    {0x11002, "maximale Ausnutzung:", 109},
    {0, "Schweißnaht", 88},
    {2, "Schweißnaht", 66},
};

class RasterFont : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        ASSERT_EQ(Init_RFont(), 0);
    }
};

} // namespace

TEST(RasterFontMetrics, GoldenWidthsWithoutAWindow) {
    ASSERT_FALSE(Screen_Is_Open());
    ASSERT_EQ(Init_RFont(), 0);
    EXPECT_EQ(Current_RFont(), 0x1000);
    for (const Golden_Width& g : kGolden) {
        SCOPED_TRACE(testing::Message() << std::hex << g.font << " " << g.text);
        pxSFnt(g.font);
        int box[4] = {0, 0, 0, 0};
        EXPECT_EQ(pxQTxX(g.text, -1, box), g.width);
        EXPECT_EQ(box[2] - box[0], g.width);
        // An explicit length measures that many bytes.
        EXPECT_EQ(pxQTxX(g.text, static_cast<int>(strlen(g.text)), nullptr), g.width);
    }
}

TEST(RasterFontMetrics, FixedPitchFontsHaveWholeCells) {
    Init_RFont();
    EXPECT_EQ(RFONT_WIDTH + RFONT_SPACE, 8);
    const char* texts[] = {"i", "WWW", "Größe \xBA \xF3 5", "0123456789abcdefghij"};
    for (const char* t : texts) {
        int n = static_cast<int>(strlen(t));
        pxSFnt(0);
        EXPECT_EQ(pxQTxX(t, -1, nullptr), 8 * n) << t;
        pxSFnt(2);
        EXPECT_EQ(pxQTxX(t, -1, nullptr), 6 * n) << t;
    }
    pxSFnt(0);
    EXPECT_EQ(pxQTxX("", -1, nullptr), 0);
    EXPECT_EQ(pxQTxX(nullptr, 3, nullptr), 0);
}

TEST(RasterFontMetrics, PopSelectsAndPushGivesBack) {
    Init_RFont();
    Pop_RFont(0x1002);
    int small_height = RFONT_HEIGHT;
    EXPECT_EQ(Current_RFont(), 0x1002);
    Pop_RFont(0);
    EXPECT_EQ(Current_RFont(), 0);
    pxSFnt(0x1001); // replaces the current font, keeps the stack
    Push_RFont();
    EXPECT_EQ(Current_RFont(), 0x1002);
    EXPECT_EQ(RFONT_HEIGHT, small_height);
    Push_RFont();
    EXPECT_EQ(Current_RFont(), 0x1000);
    Push_RFont(); // nothing left to give back
    EXPECT_EQ(Current_RFont(), 0x1000);
    EXPECT_GT(RFONT_HEIGHT, small_height);
}

TEST_F(RasterFont, WidthIsTheWidthDrawn) {
    const char* texts[] = {"Schweißnaht", "jfWi", "\xC0=1,25"};
    for (int font : {0x1000, 0x1002, 0, 0x11000}) {
        pxSFnt(font);
        for (const char* t : texts) {
            SCOPED_TRACE(testing::Message() << std::hex << font << " " << t);
            pxCls();
            int w = pxQTxX(t, -1, nullptr);
            pxText(100, 100, t, -1);
            int x1, y1, x2, y2;
            ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
            EXPECT_GE(x1, 100);
            EXPECT_LE(x2, 100 + w - 1);
            EXPECT_GE(x2, 100 + w - 4); // the last sign reaches the end of its cell
            // Drawing the text in two pieces, the second at the first's width,
            // gives the same pixels.
            std::vector<uint32_t> whole = Snapshot();
            pxCls();
            size_t half = strlen(t) / 2;
            pxText(100, 100, t, static_cast<int>(half));
            pxText(100 + pxQTxX(t, static_cast<int>(half), nullptr), 100, t + half, -1);
            EXPECT_EQ(Snapshot(), whole);
        }
    }
}

TEST_F(RasterFont, SheetFontCoversTheBaselineRule) {
    // A text at y covers about y-10 to y+2 in the sheet font.
    pxText(50, 200, "Tragfähigkeit Höhe", -1);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_GE(y1, 200 - 12);
    EXPECT_LE(y1, 200 - 9);
    EXPECT_LE(y2, 200 + 3);
    EXPECT_GE(y2, 200 + 2);
    int box[4];
    pxQTxX("x", 1, box);
    EXPECT_EQ(box[1], -10);
    EXPECT_EQ(box[3], 3);
}

TEST_F(RasterFont, AlignmentCodesPlaceTheTextBox) {
    const int   bx1 = 100, by1 = 100, bx2 = 300, by2 = 160;
    const char* t = "Hgx";
    int         w = pxQTxX(t, -1, nullptr);
    struct Case {
        int code;
        int left, right; // expected ink columns, within 1 pixel
        int top, bottom; // expected ink rows, within 2 pixels
    };
    // The text box is w wide and runs from 10 above to 3 below the baseline;
    // its ink starts at the baseline minus 9 (the H) and ends 3 below (the g).
    const int  cx = bx1 + (bx2 - bx1 + 1 - w) / 2, cy = by1 + (by2 - by1 + 1 - 14) / 2 + 10;
    const Case cases[] = {
        {1 | 32, bx1, bx1 + w - 1, by1 + 1, by1 + 13},   // left, top
        {4 | 8, bx2 - w + 1, bx2, by2 - 12, by2},        // right, bottom
        {2 | 16, cx, cx + w - 1, cy - 9, cy + 3},        // centre, middle
        {0xC0, cx, cx + w - 1, cy - 9, cy + 3},          // in-box: centred both ways
        {0xC0 | 16 | 2, cx, cx + w - 1, cy - 9, cy + 3}, // 210
        {4 | 32, bx2 - w + 1, bx2, by1 + 1, by1 + 13},   // right, top
        {0, bx1, bx1 + w - 1, by2 - 9, by2 + 3},         // on the baseline y2 from x1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        pxCls();
        pxBTxt(bx1, by1, bx2, by2, t, -1, c.code);
        int x1, y1, x2, y2;
        ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
        EXPECT_NEAR(x1, c.left, 1);
        EXPECT_NEAR(x2, c.right, 1);
        EXPECT_NEAR(y1, c.top, 2);
        EXPECT_NEAR(y2, c.bottom, 2);
    }
}

TEST_F(RasterFont, PointAlignmentAndTurns) {
    const char* t = "Naht";
    int         w = pxQTxX(t, -1, nullptr);
    int         x1, y1, x2, y2;
    // 17: middle, left of the point.
    pxBTxt(200, 200, 200, 200, t, -1, 17);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_NEAR(x1, 200, 1);
    EXPECT_NEAR((y1 + y2) / 2.0, 200, 3);
    // 18: middle, centred on the point.
    pxCls();
    pxBTxt(200, 200, 200, 200, t, -1, 18);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_NEAR((x1 + x2) / 2.0, 200, 2);
    // 1024 reads downwards from the point, 256 upwards.
    pxCls();
    pxBTxt(200, 200, 200, 200, t, -1, 1024);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_GE(y1, 199);
    EXPECT_NEAR(y2, 200 + w - 1, 2);
    EXPECT_LE(x2 - x1, 14);
    pxCls();
    pxBTxt(200, 200, 200, 200, t, -1, 256);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_LE(y2, 201);
    EXPECT_NEAR(y1, 200 - w + 1, 2);
    // 512 is upside down, reading to the left.
    pxCls();
    pxBTxt(200, 200, 200, 200, t, -1, 512);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_LE(x2, 201);
    EXPECT_NEAR(x1, 200 - w + 1, 2);
}

TEST_F(RasterFont, ExclusiveOrTextTwiceRestoresTheScreen) {
    pxFgc(Nearest_RGB_Color(10, 200, 30));
    pxRect(0, 0, 320, 479);
    std::vector<uint32_t> before = Snapshot();
    pxSBop(PX_OP_XOR);
    pxFgc(WHITE_CI);
    for (int i = 0; i < 2; ++i) {
        pxText(280, 100, "Schweißnaht", -1);
        pxBTxt(300, 300, 300, 300, "90°", -1, 256 | 0xC0);
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(RasterFont, SymbolBytesHaveGlyphs) {
    const unsigned char bytes[] = {0xC0, 0xBB, 0xBA, 0xBE, 0xCC, 0xD6, 0xF3, 0xF2, 0xF7, 0xEC,
                                   0xFD, 0xFA, 0x8C, 0xB2, 0xC1, 0xD3, 0x88, 0xAE, 0xAF};
    for (int font : {0x1000, 0}) {
        pxSFnt(font);
        for (unsigned char b : bytes) {
            SCOPED_TRACE(testing::Message() << std::hex << font << " " << int(b));
            pxCls();
            char s[2] = {static_cast<char>(b), 0};
            pxText(20, 40, s, 1);
            EXPECT_GT(Ink(0, 0, 100, 100), 3);
        }
    }
    // gamma descends below the baseline; the corner sign of code page 850 would not.
    pxSFnt(0x1000);
    pxCls();
    pxText(20, 40, "\xC0", 1);
    EXPECT_GT(Ink(0, 41, 100, 45), 0);
}

TEST_F(RasterFont, ScalableTextTurnsAboutItsPoint) {
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(12);
    int box[4];
    int w = pxQGTX("250", -1, box);
    EXPECT_GT(w, 10);
    pxOrnt(0, 0);
    pxGBTt(200, 200, "250", -1, 210);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_NEAR((x1 + x2) / 2.0, 200, 2);
    EXPECT_GT(x2 - x1, y2 - y1);
    pxCls();
    pxOrnt(M_PI / 2, 0); // a quarter turn: the text stands upright
    pxGBTt(200, 200, "250", -1, 210);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_NEAR((y1 + y2) / 2.0, 200, 2);
    EXPECT_GT(y2 - y1, x2 - x1);
}
