#include "views/popup_list.h"

#include <algorithm>

#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/screen_save.h"
#include "host/ui/events.h"
#include "host/ui/sleep.h"
#include "views/view_items.h"

namespace {

constexpr int kRow = 13;
constexpr int kKeyEnter = 13;
constexpr int kKeyUp = 328;
constexpr int kKeyDown = 336;

int Even(int w) {
    return (w + 1) & ~1;
}

struct Popup_State {
    Popup_Geometry   g;
    const View_Item* it;
    bool             pictures; // a picture list: one picture a row
    int              row_h;    // 13, or the picture height + 4
    int              text_x;   // where the texts start (the field's x)
    int              n;
    int              first;     // first visible row
    int              highlight; // -1: none
};

void Outline(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// Pixels per row of the thumb's travel.
double Thumb_Step(const Popup_State& s) {
    const int rows = s.n - s.g.rows;
    return rows > 0 ? static_cast<double>(s.g.track - s.g.thumb) / rows : 0.0;
}

int Thumb_Offset(const Popup_State& s) {
    return static_cast<int>(s.first * Thumb_Step(s) + 0.5);
}

void Draw_Text_Rows(const Popup_State& s, int bg) {
    const auto*           entries = static_cast<const Choice_Entry*>(s.it->flag_or_entries);
    const Popup_Geometry& g = s.g;
    Pop_RFont(s.it->font);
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
        if (entries[row].text != nullptr) pxText(s.text_x, base, entries[row].text, -1);
    }
    Push_RFont();
}

void Draw_Picture_Rows(const Popup_State& s) {
    const Popup_Geometry& g = s.g;
    const int             w = s.it->x2, h = s.it->y2;
    for (int i = 0; i < g.rows && s.first + i < s.n; ++i) {
        const int row = s.first + i;
        const int y = g.top + 2 + s.row_h * i; // the row's top
        if (row == s.highlight) {
            pxFgc(WHITE_CI);
            pxRect(g.x0 + 1, y, g.x0 + w + 5, y + s.row_h - 1);
            pxFgc(Nearest_RGB_Color(0, 80, 150));
            Outline(g.x0 + 1, y, g.x0 + w + 5, y + s.row_h - 1);
            Outline(g.x0 + 2, y + 1, g.x0 + w + 4, y + s.row_h - 2);
        }
        if (s.it->text != nullptr)
            pxDrawPartialTransparentDIB(s.it->text, 0, row * h, w - 1, row * h + h - 1, g.x0 + 3,
                                        y + 2, g.x0 + 3 + w - 1, y + 2 + h - 1, 201, -1, 255, 255,
                                        255);
    }
}

void Draw_Popup(const Popup_State& s) {
    const int             bg = Nearest_RGB_Color(235, 255, 255);
    const Popup_Geometry& g = s.g;
    const int             buffered = pxBuff(-1);
    pxFgc(bg);
    pxRect(g.x0, g.top, g.x0 + g.width, g.top + g.height);
    pxFgc(BLACK_CI);
    pxSULn(0xAAAAAAAAu);
    Outline(g.x0, g.top, g.x0 + g.width, g.top + g.height);
    pxSLn(0);
    if (s.pictures)
        Draw_Picture_Rows(s);
    else
        Draw_Text_Rows(s, bg);
    if (g.scroll_bar) {
        pxFgc(bg);
        pxRect(g.x0 + g.width - 15, g.top + 1, g.x0 + g.width - 1, g.top + g.height - 1);
        pxFgc(Nearest_RGB_Color(201, 237, 237));
        pxRect(g.x0 + g.width - 13, g.top + 16, g.x0 + g.width - 5, g.top + g.height - 16);
        const int offset = Thumb_Offset(s);
        pxFgc(bg);
        pxRect(g.x0 + g.width - 15, g.top + 16 + offset, g.x0 + g.width - 3,
               g.top + 16 + offset + g.thumb);
        pxFgc(BLACK_CI);
        Outline(g.x0 + g.width - 15, g.top + 16 + offset, g.x0 + g.width - 3,
                g.top + 16 + offset + g.thumb);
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

int Row_At(const Popup_State& s, int y) {
    return std::clamp(s.first + (y - s.g.top - 2) / s.row_h, 0, s.n - 1);
}

// Moves the first visible row to first (clamped), the highlight by as many
// rows.
void Scroll_To_Row(Popup_State& s, int first) {
    first = std::clamp(first, 0, s.n - s.g.rows);
    if (s.highlight >= 0) s.highlight = std::clamp(s.highlight + first - s.first, 0, s.n - 1);
    s.first = first;
}

// A press on the scroll bar, held until the button comes up: the arrows
// scroll one row every 100 ms, the track above or below the thumb jumps to
// the first or the last rows, the thumb follows the pointer.
void Scroll_Bar_Press(Popup_State& s) {
    const Popup_Geometry& g = s.g;
    const int             my0 = M_YPOS;
    const int             offset = Thumb_Offset(s);
    const int             thumb_top = g.top + 16 + offset;
    int                   arrow = 0; // -1 up, 1 down
    if (my0 <= g.top + 14)
        arrow = -1;
    else if (my0 >= g.top + g.height - 14 && my0 < g.top + g.height - 3)
        arrow = 1;
    else if (my0 < thumb_top)
        Scroll_To_Row(s, 0);
    else if (my0 > thumb_top + g.thumb)
        Scroll_To_Row(s, s.n - g.rows);
    if (arrow != 0) Scroll_To_Row(s, s.first + arrow);
    Draw_Popup(s);
    const bool thumb = arrow == 0 && my0 >= thumb_top && my0 <= thumb_top + g.thumb;
    int64_t    last = Host_Clock_Ms();
    while (M_LEFT) {
        if (Get_Mouse_Event() == 0 && !M_LEFT) break;
        if (arrow != 0 && Host_Clock_Ms() - last >= 100) {
            last += 100;
            Scroll_To_Row(s, s.first + arrow);
            Draw_Popup(s);
        } else if (thumb) {
            const double step = Thumb_Step(s);
            if (step > 0.0) {
                const int want = static_cast<int>((offset + (M_YPOS - my0) - 0.5) / step);
                if (std::clamp(want, 0, s.n - g.rows) != s.first) {
                    Scroll_To_Row(s, want);
                    Draw_Popup(s);
                }
            }
        }
    }
    M_SCROLL = 0;
}

// The modal loop of both popups; 1 after Enter, else 0 (see the header).
int Run_Popup(Popup_State& s, int arrow_x1, int arrow_y1, int arrow_x2, int arrow_y2, int mouse_x,
              int mouse_y) {
    const Popup_Geometry& g = s.g;
    View_Item*            item = const_cast<View_Item*>(s.it);
    const int             colour = pxQFgc(nullptr);
    int                   vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // The field's arrow turns red while the popup is open.
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxTri(arrow_x1, arrow_y1 + 3, arrow_x2, arrow_y1 + 3, (arrow_x1 + arrow_x2) / 2, arrow_y2 - 2);
    Save_Screen_Rectangle(g.x0, g.top, g.x0 + g.width, g.top + g.height);
    Save_Mouse_Position();
    Pop_Mouse_Move_Restriction(g.x0, g.top, g.x0 + g.width, g.top + g.height);
    msStCu(mouse_x, mouse_y);
    Draw_Popup(s);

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
            Draw_Popup(s);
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
        } else if (M_LEFT && inside && g.scroll_bar && M_XPOS >= g.x0 + g.width - 14 &&
                   M_XPOS < g.x0 + g.width - 2) {
            Scroll_Bar_Press(s);
        } else if (M_LEFT) {
            // A press on the rows (or the bar's right-most 3 pixels) stores
            // the row under it once the button is up; one elsewhere cancels.
            const int row = inside ? Row_At(s, M_YPOS) : -1;
            while (M_LEFT) {
                InitKWSMessage(&m);
                if (GetKWSMessage(KWS_MSG_LEFT_UP, &m) == 0) break;
            }
            if (row >= 0) *item->bound_int = row;
            break;
        } else if (inside) {
            s.highlight = Row_At(s, M_YPOS);
        } else {
            s.highlight = -1;
        }
        Draw_Popup(s);
    }

    Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    Restore_Screen_Rectangle(g.x0, g.top, g.x0 + g.width, g.top + g.height);
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
    return result;
}

void Finish_Geometry(Popup_Geometry& g, int n, int row_h) {
    g.rows = std::clamp(g.rows, 1, n);
    if (g.rows >= n) {
        g.rows = n;
        g.scroll_bar = 0;
    }
    g.height = row_h * g.rows + 6;
    if (g.scroll_bar) {
        g.track = g.height - 32;
        g.thumb = std::max(6, g.rows * g.track / std::max(1, n));
    }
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
    s.it = item;
    s.row_h = kRow;
    s.text_x = x;
    s.n = item->extra;
    s.g = Popup_Choice_Geometry(x, y, item->aux, s.n, NPIXEL_Y);
    s.highlight = std::clamp(*item->bound_int, 0, s.n - 1);
    s.first = s.g.scroll_bar ? std::clamp(s.highlight - s.g.rows / 2, 0, s.n - s.g.rows) : 0;
    const Popup_Geometry& g = s.g;
    return Run_Popup(s, g.x0 + g.width - 14, y - 9, g.x0 + g.width - 4, y + 1, g.x0 + g.width / 2,
                     g.top + kRow * (s.highlight - s.first) + 6);
}

Popup_Geometry Popup_Picture_Geometry(int area_top, int area_bottom, int x, int y, int w, int h,
                                      int n, int screen_height) {
    Popup_Geometry g{};
    const int      row_h = h + 4;
    const int      bottom = y + Even(h + 5); // the field's bottom
    g.width = Even(w) + 20;
    g.x0 = x;
    g.height = row_h * n + 6;
    g.rows = n;
    if (g.height < area_bottom - bottom - 7) {
        g.top = bottom;
        return g;
    }
    if (g.height < y - area_top - 15) {
        g.top = y - g.height;
        return g;
    }
    g.scroll_bar = 1;
    const int below = area_bottom - bottom;
    bool      above = below < y - area_top - 8;
    g.rows = above ? (y - area_top - 33) / row_h : (below - 25) / row_h;
    if (3 * g.rows < n) {
        const int fit = (screen_height - y - row_h - 10) / row_h;
        if (fit > g.rows) {
            g.rows = std::min(fit, n / 2);
            above = false;
        }
    }
    Finish_Geometry(g, n, row_h);
    g.top = above ? y - g.height : bottom;
    return g;
}

int Popup_Picture_List(int area_top, int area_bottom, int x, int y, View_Item* item) {
    if (item == nullptr || item->bound_int == nullptr || item->extra <= 0 || item->x2 <= 0 ||
        item->y2 <= 0)
        return 0;
    Popup_State s{};
    s.it = item;
    s.pictures = true;
    s.row_h = item->y2 + 4;
    s.text_x = x;
    s.n = item->extra;
    s.g = Popup_Picture_Geometry(area_top, area_bottom, x, y, item->x2, item->y2, s.n, NPIXEL_Y);
    s.highlight = std::clamp(*item->bound_int, 0, s.n - 1);
    s.first = s.g.scroll_bar ? std::clamp(s.highlight - s.g.rows / 2, 0, s.n - s.g.rows) : 0;
    const Popup_Geometry& g = s.g;
    return Run_Popup(s, x + g.width - 14, y + 4, x + g.width - 4, y + 15, x + g.width / 2,
                     g.top + s.row_h * (s.highlight - s.first) + s.row_h / 2);
}
