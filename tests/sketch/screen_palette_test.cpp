// The screen palette: the colour indexes of the program's colours and the
// sheet font codes.

#include "sketch/screen_palette.h"

#include <gtest/gtest.h>

#include "host/gfx/colour.h"

namespace {

struct Colour_Case {
    const char* name;
    int Screen_Palette::*cell;
    int                  r, g, b;
};
const Colour_Case kColours[] = {
    {"black", &Screen_Palette::black, 0, 0, 0},
    {"white", &Screen_Palette::white, 255, 255, 255},
    {"grey_130", &Screen_Palette::grey_130, 130, 130, 130},
    {"grey_192", &Screen_Palette::grey_192, 192, 192, 192},
    {"brown_remark", &Screen_Palette::brown_remark, 128, 64, 0},
    {"blue", &Screen_Palette::blue, 4, 2, 252},
    {"brown_hint", &Screen_Palette::brown_hint, 128, 64, 0},
    {"red", &Screen_Palette::red, 255, 0, 0},
    {"green", &Screen_Palette::green, 0, 128, 0},
    {"pale_blue", &Screen_Palette::pale_blue, 213, 213, 255},
    {"pale_green", &Screen_Palette::pale_green, 196, 217, 196},
    {"pale_yellow", &Screen_Palette::pale_yellow, 255, 255, 196},
    {"grey_224", &Screen_Palette::grey_224, 224, 224, 224},
    {"grey_233", &Screen_Palette::grey_233, 233, 233, 233},
    {"grey_160", &Screen_Palette::grey_160, 160, 160, 160},
};

TEST(ScreenPalette, ColoursStatesAndFonts) {
    Screen_Colours_Reset();
    EXPECT_EQ(Screen_Colours().black, 0);
    Screen_Colours_Init();
    const Screen_Palette& p = Screen_Colours();
    for (const Colour_Case& c : kColours) {
        SCOPED_TRACE(c.name);
        int r = -1, g = -1, b = -1;
        pxQCR(p.*c.cell, &r, &g, &b);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
    EXPECT_EQ(p.state_on, 1);
    EXPECT_EQ(p.state_off, 0);
    EXPECT_EQ(p.font_heading, 0x11000);
    EXPECT_EQ(p.font_text, 0x1000);
    EXPECT_EQ(p.font_small, 0x1002);
    EXPECT_EQ(p.sketch_background, GetKWSColor(-21));
    Screen_Colours_Reset();
}

TEST(ScreenPalette, SketchBackgroundIsReplaced) {
    Screen_Colours_Init();
    const int grey = GetKWSColor(Screen_Colours().grey_224);
    Set_Sketch_Background(grey);
    EXPECT_EQ(Screen_Colours().sketch_background, grey);
    Screen_Colours_Reset();
}

} // namespace
