// The sheet-style frames and the built-in icons.

#include "headless_screen.h"
#include "host/gfx/sheet_frames.h"

using SheetFrames = HeadlessScreen;

TEST_F(SheetFrames, SunkenFrameIsDarkTopLeftAndLightBottomRight) {
    pxFgc(Nearest_RGB_Color(255, 251, 240));
    pxRect(100, 100, 200, 150);
    pxFgc(RED_CI);
    Draw_Funny_Area_to_PS(4, 98, 98, 202, 152, 0);
    EXPECT_EQ(pxQFgc(nullptr), RED_CI); // the caller's colour stays
    uint32_t outer_top = Screen_Pixel(150, 98), outer_bottom = Screen_Pixel(150, 152);
    uint32_t inner_left = Screen_Pixel(99, 125), inner_right = Screen_Pixel(201, 125);
    auto     lum = [](uint32_t c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF); };
    EXPECT_LT(lum(outer_top), lum(outer_bottom));
    EXPECT_LT(lum(inner_left), lum(inner_right));
    // Only the two rings are drawn; inside and outside stay.
    EXPECT_EQ(Screen_Pixel(100, 100), 0xFFFBF0u);
    EXPECT_EQ(Screen_Pixel(97, 97), 0xFFFFFFu);
    EXPECT_EQ(Screen_Pixel(203, 153), 0xFFFFFFu);
}

TEST_F(SheetFrames, SheetBoxIsFilledInTheSheetColour) {
    Draw_Prop_Sheet_Box(200, 200, 440, 290);
    EXPECT_EQ(Screen_Pixel(320, 245), Colour_Rgb(GetKWSColor(-1)));
    EXPECT_EQ(Screen_Pixel(199, 245), 0xFFFFFFu);
}

TEST_F(SheetFrames, IconsHaveTheSizesTheTablesRelyOn) {
    struct Size_Case {
        int image, w, h;
    };
    const Size_Case sizes[] = {{TREE_IMAGE_DELETE, 14, 16},
                               {TREE_IMAGE_DUPLICATE, 18, 16},
                               {TREE_IMAGE_DUPLICATE_OFF, 18, 16},
                               {TREE_IMAGE_APPEND, 35, 16},
                               {TREE_IMAGE_COLUMN_MENU, 14, 16}};
    for (const Size_Case& s : sizes) {
        SCOPED_TRACE(s.image);
        int w = 0, h = 0;
        ASSERT_TRUE(Tree_View_Image_Size(s.image, &w, &h));
        EXPECT_EQ(w, s.w);
        EXPECT_EQ(h, s.h);
        pxCls();
        Draw_TreeViewImage(s.image, 300, 200, -1);
        int x1, y1, x2, y2;
        ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
        EXPECT_GE(x1, 300 - s.w / 2);
        EXPECT_LE(x2, 300 - s.w / 2 + s.w - 1);
        EXPECT_GE(y1, 200 - s.h / 2);
        EXPECT_LE(y2, 200 - s.h / 2 + s.h - 1);
    }
    EXPECT_FALSE(Tree_View_Image_Size(99, nullptr, nullptr));
    // The disabled duplicate icon is the same picture, greyed.
    pxCls();
    Draw_TreeViewImage(TREE_IMAGE_DUPLICATE, 100, 100, -1);
    Draw_TreeViewImage(TREE_IMAGE_DUPLICATE_OFF, 200, 100, -1);
    EXPECT_EQ(Ink(80, 80, 120, 120), Ink(180, 80, 220, 120));
    EXPECT_GT(Count(0x000000, 80, 80, 120, 120), 0);
    EXPECT_EQ(Count(0x000000, 180, 80, 220, 120), 0);
}

TEST_F(SheetFrames, LineBoxTextIsABoxAroundItsPoint) {
    Draw_Line_Box_Text(300, 200, 10, 3, 0, "aw1", BLACK_CI, Nearest_RGB_Color(200, 200, 255), 1);
    EXPECT_NE(Screen_Pixel(300, 200), 0xFFFFFFu);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_NEAR((x1 + x2) / 2.0, 300, 2);
    EXPECT_NEAR((y1 + y2) / 2.0, 200, 2);
    EXPECT_GT(x2 - x1, y2 - y1);
    pxCls();
    Draw_Line_Box_Text(300, 200, 10, 3, 90, "aw1", BLACK_CI, WHITE_CI, 1);
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_GT(y2 - y1, x2 - x1);
}
