// Saved screen rectangles come back pixel for pixel, also when nested.

#include "headless_screen.h"
#include "host/gfx/screen_save.h"

using ScreenSave = HeadlessScreen;

namespace {

void Paint_Noise() {
    uint32_t* p = Screen_Pixels();
    uint32_t  v = 12345;
    for (int i = 0; i < NPIXEL_X * NPIXEL_Y; ++i) {
        v = v * 1103515245u + 12345u;
        p[i] = (v >> 8) & 0xFFFFFF;
    }
}

} // namespace

TEST_F(ScreenSave, RestoreIsPixelExact) {
    Paint_Noise();
    std::vector<uint32_t> before = Snapshot();
    ASSERT_EQ(Save_Screen_Rectangle(50, 40, 250, 140), 0);
    pxSBop(PX_OP_COPY);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 639, 479); // also outside: only the saved part comes back
    ASSERT_EQ(Restore_Screen_Rectangle(50, 40, 250, 140), 0);
    for (int y = 0; y < NPIXEL_Y; ++y) {
        for (int x = 0; x < NPIXEL_X; ++x) {
            bool inside = x >= 50 && x <= 250 && y >= 40 && y <= 140;
            ASSERT_EQ(Screen_Pixel(x, y), inside ? before[y * NPIXEL_X + x] : 0xFFFFFFu);
        }
    }
}

TEST_F(ScreenSave, NestedSavesRestoreNewestFirst) {
    Paint_Noise();
    std::vector<uint32_t> page = Snapshot();
    Save_Screen_Rectangle(10, 10, 300, 200); // a popup over the page
    pxFgc(Nearest_RGB_Color(235, 255, 255));
    pxRect(10, 10, 300, 200);
    std::vector<uint32_t> popup = Snapshot();
    Save_Screen_Rectangle(100, 100, 150, 120); // a tooltip over the popup
    pxFgc(WHITE_CI);
    pxRect(100, 100, 150, 120);
    EXPECT_EQ(Screen_Save_Depth(), 2);
    Restore_Screen_Rectangle(100, 100, 150, 120);
    EXPECT_EQ(Snapshot(), popup);
    Restore_Screen_Rectangle(300, 200, 10, 10); // the corners in the other order
    EXPECT_EQ(Snapshot(), page);
    EXPECT_EQ(Screen_Save_Depth(), 0);
    EXPECT_EQ(Restore_Screen_Rectangle(10, 10, 300, 200), -1);
}

TEST_F(ScreenSave, RectanglePartlyOffScreenRestoresItsVisiblePart) {
    Paint_Noise();
    std::vector<uint32_t> before = Snapshot();
    Save_Screen_Rectangle(600, 450, 700, 520);
    pxRect(0, 0, 639, 479);
    Restore_Screen_Rectangle(600, 450, 700, 520);
    EXPECT_EQ(Screen_Pixel(639, 479), before[479 * NPIXEL_X + 639]);
    EXPECT_EQ(Screen_Pixel(600, 450), before[450 * NPIXEL_X + 600]);
}

TEST_F(ScreenSave, CallerBuffersKeepTheirRectangle) {
    Paint_Noise();
    std::vector<uint32_t> before = Snapshot();
    int                   n = pxQSvR(5, 5, 44, 24);
    ASSERT_GT(n, 40 * 20 * 4);
    std::vector<char> buffer(static_cast<size_t>(n));
    ASSERT_EQ(pxSvRc(5, 5, 44, 24, buffer.data()), 0);
    pxRect(0, 0, 100, 100);
    EXPECT_EQ(pxStRc(5, 5, 45, 24, buffer.data()), -1); // another rectangle
    ASSERT_EQ(pxStRc(5, 5, 44, 24, buffer.data()), 0);
    EXPECT_EQ(Screen_Pixel(5, 5), before[5 * NPIXEL_X + 5]);
    EXPECT_EQ(Screen_Pixel(44, 24), before[24 * NPIXEL_X + 44]);
    EXPECT_EQ(Screen_Pixel(45, 24), 0u);
}
