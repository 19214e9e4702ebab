#include "shell/popup_list.h"

#include <algorithm>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/screen_save.h"
#include "host/services/sleep.h"
#include "host/ui/events.h"
#include "shell/view_items.h"

namespace {

constexpr int kRow = 13;
constexpr int kKeyEnter = 13;
constexpr int kKeyUp = 328;
constexpr int kKeyDown = 336;

struct Popup_State {
    Popup_Geometry g;
    int            n;
    int            first;     // first visible row
    int            highlight; // -1: none
};

void Draw_Popup(const Popup_State& s, const View_Item* it, int x) {
    const auto*           entries = static_cast<const Choice_Entry*>(it->flag_or_entries);
    const int             bg = Nearest_RGB_Color(235, 255, 255);
    const Popup_Geometry& g = s.g;
    const int             buffered = pxBuff(-1);
    pxFgc(bg);
    pxRect(g.x0, g.top, g.x0 + g.width, g.top + g.height);
    pxFgc(BLACK_CI);
    pxSULn(0xAAAAAAAAu);
    pxLine(g.x0, g.top, g.x0 + g.width, g.top);
    pxLine(g.x0 + g.width, g.top, g.x0 + g.width, g.top + g.height);
    pxLine(g.x0 + g.width, g.top + g.height, g.x0, g.top + g.height);
    pxLine(g.x0, g.top + g.height, g.x0, g.top);
    pxSLn(0);
    Pop_RFont(it->font);
    for (int i = 0; i < g.rows && s.first + i < s.n; ++i) {
        const int row = s.first + i;
        const int base = g.top + kRow + kRow * i;
        int       colour = entries[row].colour;
        if (row == s.highlight) {
            pxFgc(Nearest_RGB_Color(0, 80, 150));
            pxRect(g.x0 + 2, base - 11, g.x0 + g.width - 2, base + 3);
            colour = bg;
        }
        pxFgc(colour);
        if (entries[row].text != nullptr) pxText(x, base, entries[row].text, -1);
    }
    Push_RFont();
    if (g.scroll_bar) {
        pxFgc(bg);
        pxRect(g.x0 + g.width - 15, g.top + 1, g.x0 + g.width - 1, g.top + g.height - 1);
        pxFgc(Nearest_RGB_Color(201, 237, 237));
        pxRect(g.x0 + g.width - 13, g.top + 16, g.x0 + g.width - 5, g.top + g.height - 16);
        const int    step_rows = s.n - g.rows;
        const double step =
            step_rows > 0 ? static_cast<double>(g.track - g.thumb) / step_rows : 0.0;
        const int offset = static_cast<int>(s.first * step + 0.5);
        pxFgc(bg);
        pxRect(g.x0 + g.width - 15, g.top + 16 + offset, g.x0 + g.width - 3,
               g.top + 16 + offset + g.thumb);
        pxFgc(BLACK_CI);
        const int tx1 = g.x0 + g.width - 15, ty1 = g.top + 16 + offset, tx2 = g.x0 + g.width - 3,
                  ty2 = ty1 + g.thumb;
        pxLine(tx1, ty1, tx2, ty1);
        pxLine(tx2, ty1, tx2, ty2);
        pxLine(tx2, ty2, tx1, ty2);
        pxLine(tx1, ty2, tx1, ty1);
        // Up and down arrows in the strip's top and bottom 12 pixels.
        const int cx = g.x0 + g.width - 8;
        pxTri(cx - 4, g.top + 10, cx + 4, g.top + 10, cx, g.top + 4);
        pxTri(cx - 4, g.top + g.height - 10, cx + 4, g.top + g.height - 10, cx,
              g.top + g.height - 4);
    }
    pxBuff(buffered);
    pxFlsh();
}

void Keep_Visible(Popup_State& s) {
    if (s.highlight < 0) return;
    if (s.highlight < s.first) s.first = s.highlight;
    if (s.highlight >= s.first + s.g.rows) s.first = s.highlight - s.g.rows + 1;
}

bool Inside(const Popup_Geometry& g, int x, int y) {
    return x >= g.x0 && x <= g.x0 + g.width && y >= g.top && y <= g.top + g.height;
}

} // namespace

Popup_Geometry Popup_Choice_Geometry(int x, int y, int w, int n, int screen_height) {
    Popup_Geometry g{};
    g.width = ((w + 1) & ~1) + 32;
    g.x0 = x - 7;
    g.height = kRow * n + 6;
    g.rows = n;
    if (g.height < screen_height - y - 30) {
        g.top = y + 5;
    } else if (g.height < y - 30) {
        g.top = y - g.height - 13;
    } else {
        g.scroll_bar = 1;
        if (screen_height - y < y) {
            g.rows = std::max(1, (y - 48) / kRow);
            g.height = kRow * g.rows + 6;
            g.top = y - kRow * g.rows - 19;
        } else {
            g.rows = std::max(1, (screen_height - y - 48) / kRow);
            g.height = kRow * g.rows + 6;
            g.top = y + 5;
        }
        g.rows = std::min(g.rows, n);
        g.track = g.height - 32;
        g.thumb = std::max(6, g.rows * g.track / std::max(1, n));
    }
    return g;
}

int Popup_Choice_List(int x, int y, View_Item* item) {
    if (item == nullptr || item->bound_int == nullptr || item->flag_or_entries == nullptr ||
        item->extra <= 0)
        return 0;
    Popup_State s{};
    s.n = item->extra;
    s.g = Popup_Choice_Geometry(x, y, item->aux, s.n, NPIXEL_Y);
    s.highlight = std::clamp(*item->bound_int, 0, s.n - 1);
    s.first = s.g.scroll_bar ? std::clamp(s.highlight - s.g.rows / 2, 0, s.n - s.g.rows) : 0;
    const Popup_Geometry& g = s.g;

    const int colour = pxQFgc(nullptr);
    int       vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // The field's arrow turns red while the popup is open.
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxTri(g.x0 + g.width - 14, y - 6, g.x0 + g.width - 4, y - 6, g.x0 + g.width - 9, y - 1);
    Save_Screen_Rectangle(g.x0, g.top, g.x0 + g.width, g.top + g.height);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(g.x0, g.top, g.x0 + g.width, g.top + g.height);
    msStCu(g.x0 + g.width / 2, g.top + kRow * (s.highlight - s.first) + 6);
    Draw_Popup(s, item, x);

    int result = 0;
    for (;;) {
        KWSMessage m;
        InitKWSMessage(&m);
        const int kind =
            GetKWSMessage(KWS_MSG_LEFT_DOWN | KWS_MSG_MOVE | KWS_MSG_WHEEL | KWS_MSG_KEY, &m);
        if (kind == 0 && hitkey() == -1) break; // nothing more comes: cancel
        if (hitkey() != -1) {
            const int k = getkey();
            if (k == kKeyUp) {
                s.highlight = std::max(0, (s.highlight < 0 ? s.first : s.highlight) - 1);
            } else if (k == kKeyDown) {
                s.highlight = std::min(s.n - 1, (s.highlight < 0 ? s.first - 1 : s.highlight) + 1);
            } else if (k == kKeyEnter) {
                if (s.highlight >= 0) {
                    *item->bound_int = s.highlight;
                    result = 1;
                }
                break;
            } else {
                break;
            }
            Keep_Visible(s);
            Draw_Popup(s, item, x);
            continue;
        }
        const bool inside = Inside(g, M_XPOS, M_YPOS);
        if (inside && M_SCROLL != 0 && g.scroll_bar) {
            if (M_SCROLL < 0 && s.first + g.rows < s.n) {
                ++s.first;
                s.highlight = std::min(s.n - 1, s.highlight + 1);
            } else if (M_SCROLL > 0 && s.first > 0) {
                --s.first;
                s.highlight = std::max(0, s.highlight - 1);
            }
            M_SCROLL = 0;
        } else if (M_LEFT) {
            const bool was_inside = inside && !(g.scroll_bar && M_XPOS >= g.x0 + g.width - 14 &&
                                                M_XPOS < g.x0 + g.width - 3);
            while (M_LEFT) {
                InitKWSMessage(&m);
                if (GetKWSMessage(KWS_MSG_LEFT_UP, &m) == 0) break;
            }
            if (was_inside) {
                const int row = std::clamp(s.first + (M_YPOS - g.top - 2) / kRow, 0, s.n - 1);
                *item->bound_int = row;
            }
            break;
        } else if (inside) {
            s.highlight = std::clamp(s.first + (M_YPOS - g.top - 2) / kRow, 0, s.n - 1);
        } else {
            s.highlight = -1;
        }
        Draw_Popup(s, item, x);
    }

    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    Restore_Screen_Rectangle(g.x0, g.top, g.x0 + g.width, g.top + g.height);
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
    return result;
}
