// Colour indexes: exact, non-negative, never the program's "default" mark,
// and host codes resolved to colours.

#include "host/gfx/colour.h"

#include <gtest/gtest.h>

struct Rgb {
    int r, g, b;
};

// The screen palette the program looks up once at start, the button-bar and
// popup colours, and the line-model defaults.
const Rgb kProgramColours[] = {
    {0, 0, 0},       {255, 255, 255}, {130, 130, 130}, {192, 192, 192}, {224, 224, 224},
    {233, 233, 233}, {160, 160, 160}, {128, 64, 0},    {4, 2, 252},     {255, 0, 0},
    {0, 128, 0},     {213, 213, 255}, {196, 217, 196}, {255, 255, 196}, {220, 220, 220},
    {120, 120, 120}, {0, 89, 0},      {0, 230, 0},     {235, 255, 255}, {0, 80, 150},
    {129, 157, 186}, {237, 228, 203}, {168, 137, 57},  {255, 251, 240}, {120, 120, 220},
};

TEST(ColourIndex, RgbIndexesAreExactNonNegativeAndNeverTheDefaultMark) {
    for (const Rgb& c : kProgramColours) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        int i = Nearest_RGB_Color(c.r, c.g, c.b);
        EXPECT_GE(i, 0);
        EXPECT_NE(i, 0x40000000);
        EXPECT_EQ(Nearest_Color_Index(c.r, c.g, c.b), i);
        int r = -1, g = -1, b = -1;
        EXPECT_EQ(pxQCR(i, &r, &g, &b), 0);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
        // A non-negative argument is an index already.
        EXPECT_EQ(GetKWSColor(i), i);
    }
    EXPECT_NE(Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(0, 0, 1));
}

TEST(ColourIndex, ComponentsOutsideTheByteRangeAreClamped) {
    EXPECT_EQ(Nearest_RGB_Color(300, -5, 128), Nearest_RGB_Color(255, 0, 128));
}

TEST(ColourIndex, HostCodesGiveNonNegativeIndexesOfTheirColours) {
    const int codes[] = {-1, -2, -3, -6, -9, -15, -21, -99};
    for (int code : codes) {
        SCOPED_TRACE(code);
        int i = GetKWSColor(code);
        EXPECT_GE(i, 0);
        EXPECT_NE(i, 0x40000000);
        // A raw code passed to a px call means the same colour.
        EXPECT_EQ(Colour_Rgb(code), Colour_Rgb(i));
    }
    EXPECT_EQ(GetKWSColor(-21), Nearest_RGB_Color(224, 224, 224));
    EXPECT_EQ(GetKWSColor(-1), MENUE_CI);
}

TEST(ColourIndex, FixedIndexesHoldTheirColours) {
    EXPECT_EQ(Colour_Rgb(WHITE_CI), 0xFFFFFFu);
    EXPECT_EQ(Colour_Rgb(BLACK_CI), 0x000000u);
    EXPECT_EQ(Colour_Rgb(BLUE_CI), 0x0000FFu);
    EXPECT_EQ(Colour_Rgb(RED_CI), 0xFF0000u);
    EXPECT_EQ(WHITE_CI, Nearest_Color_Index(255, 255, 255));
}

TEST(ColourIndex, SmallUntaggedIndexesAreTheClassicPalette) {
    EXPECT_EQ(Colour_Rgb(0), 0x000000u);
    EXPECT_EQ(Colour_Rgb(1), 0x0000AAu);
    EXPECT_EQ(Colour_Rgb(15), 0xFFFFFFu);
    EXPECT_EQ(Colour_Rgb(16), 0x000000u);  // first of the colour cube
    EXPECT_EQ(Colour_Rgb(231), 0xFFFFFFu); // last of the colour cube
    EXPECT_EQ(Colour_Rgb(232), 0x080808u); // first of the grey ramp
    EXPECT_NE(Colour_Rgb(100), 0u);
}
