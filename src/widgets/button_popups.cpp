#include "widgets/tdraw.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/ui/empty_raster.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "views/screen_animations.h"

namespace {

// Where the mouse was, relative to each popup, when it last closed; 0 0: not yet.
int g_row_cursor[2] = {0, 0};
int g_column_cursor[2] = {0, 0};

struct Popup_Layout {
    int width, height;
    int title_x, title_dx; // title offset and the second stroke's direction
    int button_x, button_y, step_x, step_y;
    int cursor_x, cursor_y; // first cursor offset
};

int Run_Popup(const Button_Popup& p, const Popup_Layout& l, int cursor[2], bool labels) {
    const int n = p.button_count, bw = p.button_width, bh = p.button_height, fh = RFONT_HEIGHT;
    int       x1 = p.x, y1 = p.y, x2 = p.x + l.width - 1, y2 = p.y + l.height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Tdraw_Zoom_Frames(p.from_x, p.from_y, p.from_x + l.width / 2, p.from_y + l.height / 2, x1, y1,
                      x2, y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 0, 0, "", n, 0);
    const char* title = p.title ? p.title : "";
    const int   colour = pxQFgc(nullptr);
    Pop_RFont(0);
    pxFgc(BLACK_CI);
    pxText(x1 + l.title_x, y1 + fh + 6, title, static_cast<int>(strlen(title)));
    pxText(x1 + l.title_x + l.title_dx, y1 + fh + 6, title, static_cast<int>(strlen(title)));
    std::vector<int>          buttons(n);
    std::vector<Empty_Raster> rasters(n);
    for (int j = 0; j < n; ++j) {
        Empty_Raster_Init(&rasters[j], bw, bh);
        const int bx = l.button_x + j * l.step_x, by = l.button_y + j * l.step_y;
        buttons[j] = Add_Single_Button_to_PS(bx, by, 0, &rasters[j], j + 1);
        const char* tip = p.tooltips ? p.tooltips[j] : nullptr;
        if (labels && tip)
            pxText(x1 + 8, y1 + by + (bh + fh) / 2 + 1, tip, static_cast<int>(strlen(tip)));
    }
    // The strip goes over the empty buttons; each then takes the screen as its face.
    const int sx = x1 + l.button_x, sy = y1 + l.button_y;
    pxDrawTransparentDIB(p.picture, sx, sy, sx + (n - 1) * l.step_x + bw - 1,
                         sy + (n - 1) * l.step_y + bh - 1, 201, -1, 192, 192, 192);
    for (int j = 0; j < n; ++j) Reset_Button(buttons[j], 1, p.tooltips ? p.tooltips[j] : nullptr);
    Push_RFont();
    pxFgc(colour);
    Add_Escape_Area_to_PS(0, 0, l.width - 1, l.height - 1, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    if (cursor[0] == 0 && cursor[1] == 0)
        msStCu(x1 + l.cursor_x, y1 + l.cursor_y);
    else
        msStCu(x1 + cursor[0], y1 + cursor[1]);
    Activate_Prop_Sheet();
    const int code = Edit_Prop_Sheet();
    GetKWSMessage(1, nullptr);
    int mx = 0, my = 0;
    msStat(&mx, &my);
    cursor[0] = mx - x1;
    cursor[1] = my - y1;
    Undefine_Prop_Sheet();
    return code == n + 1 ? -1 : code;
}

// The eye of "optische Kontrolle": 35 x 20 pixels, rows of 5 bytes, bit 7 leftmost.
const unsigned char* Eye_Bits() {
    static unsigned char bits[20 * 5];
    static bool          made = false;
    if (made) return bits;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 35; ++x) {
            const double ex = (x - 17.0) / 16.0, ey = (y - 9.5) / 8.0;
            const double e = ex * ex + ey * ey;                               // the lids
            const double p = (x - 17.0) * (x - 17.0) + (y - 9.5) * (y - 9.5); // the pupil
            if ((e >= 0.75 && e <= 1.0) || p <= 12.0)
                bits[y * 5 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        }
    }
    made = true;
    return bits;
}

} // namespace

int Add_Visual_Check_Button(int x, int y, int) {
    static KWS_Raster eye = {35, 20, KWS_RASTER_BITS, nullptr};
    eye.bits = Eye_Bits();
    const int button = Add_Single_Button_to_PS(x, y, 1, &eye, 1);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    return button;
}

void Tdraw_Zoom_Frames(int fx1, int fy1, int fx2, int fy2, int tx1, int ty1, int tx2, int ty2) {
    const int from[4] = {fx1, fy1, fx2, fy2}, to[4] = {tx1, ty1, tx2, ty2};
    Zoom_Rectangle_Frames(from, to, 1, 7, 6, 10);
}

int Button_Row_Popup(Button_Popup p) {
    if (p.button_count <= 0 || !p.picture) return 99;
    const int n = p.button_count, bw = p.button_width, bh = p.button_height, fh = RFONT_HEIGHT;
    Pop_RFont(0);
    const char* title = p.title ? p.title : "";
    const int   tw = pxQTxX(title, static_cast<int>(strlen(title)), nullptr);
    Push_RFont();
    Popup_Layout l{};
    const int    d = n * bw + 5 * n + 11;
    int          pad = 8;
    if (d < tw) {
        const int c = tw - n * (bw + 5) + 21;
        l.title_x = 8;
        l.button_x = c / 2 - 1;
        l.width = tw + 16;
        pad = c / 2;
    } else {
        l.title_x = (d - tw) / 2;
        l.button_x = 7;
        l.width = d;
    }
    l.title_dx = -1;
    l.height = fh + bh + 20;
    l.button_y = fh + 12;
    l.step_x = bw + 5;
    l.cursor_x = bw / 2 + pad;
    l.cursor_y = bh / 2 + fh + 12;
    return Run_Popup(p, l, g_row_cursor, false);
}

int Button_Column_Popup(Button_Popup p) {
    if (p.button_count <= 0 || !p.picture) return 99;
    const int n = p.button_count, bw = p.button_width, bh = p.button_height, fh = RFONT_HEIGHT;
    Pop_RFont(0);
    const char* title = p.title ? p.title : "";
    const int   tw = pxQTxX(title, static_cast<int>(strlen(title)), nullptr);
    int         width = std::max(bw + 16, tw + 16);
    for (int j = 0; p.tooltips && j < n; ++j)
        if (p.tooltips[j])
            width = std::max(
                width,
                bw + pxQTxX(p.tooltips[j], static_cast<int>(strlen(p.tooltips[j])), nullptr) + 21);
    Push_RFont();
    Popup_Layout l{};
    l.width = width;
    l.height = fh + n * (bh + 5) + 15;
    l.title_x = 8;
    l.title_dx = 1;
    l.button_x = width - bw - 8;
    l.button_y = fh + 12;
    l.step_y = bh + 5;
    l.cursor_x = bw / 2 + 8;
    l.cursor_y = bh / 2 + fh + 12;
    return Run_Popup(p, l, g_column_cursor, true);
}
