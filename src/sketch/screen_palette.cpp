#include "sketch/screen_palette.h"

#include "host/gfx/colour.h"

namespace {

Screen_Palette g_palette{};

} // namespace

Screen_Palette& Screen_Colours() {
    return g_palette;
}

void Screen_Colours_Init() {
    Screen_Palette& p = g_palette;
    p.state_on = 1;
    p.state_off = 0;
    p.font_heading = 0x11000;
    p.font_text = 0x1000;
    p.font_small = 0x1002;
    p.black = Nearest_RGB_Color(0, 0, 0);
    p.white = Nearest_RGB_Color(255, 255, 255);
    p.grey_130 = Nearest_RGB_Color(130, 130, 130);
    p.sketch_background = GetKWSColor(-21);
    p.grey_192 = Nearest_RGB_Color(192, 192, 192);
    p.brown_remark = Nearest_RGB_Color(128, 64, 0);
    p.blue = Nearest_RGB_Color(4, 2, 252);
    p.brown_hint = Nearest_RGB_Color(128, 64, 0);
    p.red = Nearest_RGB_Color(255, 0, 0);
    p.green = Nearest_RGB_Color(0, 128, 0);
    p.pale_blue = Nearest_RGB_Color(213, 213, 255);
    p.pale_green = Nearest_RGB_Color(196, 217, 196);
    p.pale_yellow = Nearest_RGB_Color(255, 255, 196);
    p.grey_224 = Nearest_RGB_Color(224, 224, 224);
    p.grey_233 = Nearest_RGB_Color(233, 233, 233);
    p.grey_160 = Nearest_RGB_Color(160, 160, 160);
}

void Set_Sketch_Background(int colour) {
    g_palette.sketch_background = colour;
}

void Screen_Colours_Reset() {
    g_palette = Screen_Palette{};
}
