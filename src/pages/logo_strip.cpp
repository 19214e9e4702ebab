/*
 * Draws the title and the standards line beside the logo picture, skipping the work while the
 * standards text equals the one remembered in g_drawn. A new x_limit alone therefore causes no
 * redraw; Reset_Logo_Strip has to come first. The view and foreground colour are shared drawing
 * state and are put back at the end.
 */
#include "pages/logo_strip.h"

#include <string>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"

namespace {

std::string g_drawn; // the line on the screen now; empty: none

} // namespace

const char* Logo_Standards_Text(int design_code, int section_check) {
    if (design_code == 1) return "DIN 18800";
    return section_check ? "EN 1993-1-8 und EN 1993-1-1" : "EN 1993-1-8";
}

void Draw_Logo_Standards(int design_code, int section_check, int x_limit) {
    const std::string text = Logo_Standards_Text(design_code, section_check);
    if (text == g_drawn) return;
    g_drawn = text;
    int vx1, vy1, vx2, vy2, colour = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxQFgc(&colour);
    // The title beside the name "ec3weld" of the picture, the standards below.
    Pop_RFont(0x11001);
    // Measured in the font selected just above, so the title starts 10 pixels after the name.
    const int title_x = kLogo_Text_X + pxQTxX("ec3weld", -1, nullptr) + 10;
    Push_RFont();
    const int right = x_limit - 9;
    pxView(kLogo_Text_X, kLogo_Title_Y - 12, right, kLogo_Standards_Y + 4);
    pxFgc(GetKWSColor(-1));
    // Both lines are blanked first, or a shorter text would leave the end of a longer one
    // standing.
    pxRect(title_x, kLogo_Title_Y - 12, right, kLogo_Title_Y + 4);
    pxRect(kLogo_Text_X, kLogo_Standards_Y - 11, right, kLogo_Standards_Y + 4);
    Pop_RFont(0x1000);
    pxFgc(Nearest_RGB_Color(40, 40, 40));
    pxText(title_x, kLogo_Title_Y, kLogo_Title, -1);
    pxText(kLogo_Text_X, kLogo_Standards_Y, text.c_str(), -1);
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
}

void Reset_Logo_Strip() {
    g_drawn.clear();
}
