#include "host/ui/menu.h"

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/ui_draw.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kEnter = 13, kEsc = 27, kUp = 328, kDown = 336, kLeft = 331, kRight = 333;

// A column of rows that the pointer and the keys choose from.
struct Popup {
    int                      x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int                      row_h = 18;
    int                      first = 0, visible = 0;
    int                      hi = -1;
    std::vector<std::string> texts;
    std::vector<int>         colours;
    std::vector<bool>        active, sub;

    int Count() const { return static_cast<int>(texts.size()); }

    // Places the popup with its top left at (x, y), on the screen.
    void Place(int x, int y, int width) {
        int wide = width;
        for (const std::string& t : texts)
            wide = std::max(wide, Ui_Text_Width(kUi_Font, t.c_str()) + 30);
        const int max_rows = std::max(1, (NPIXEL_Y - 8) / row_h);
        visible = std::min(Count(), max_rows);
        const int w = wide, h = visible * row_h + 4;
        x1 = std::clamp(x, 0, std::max(0, NPIXEL_X - w));
        y1 = std::clamp(y, 0, std::max(0, NPIXEL_Y - h));
        x2 = x1 + w - 1;
        y2 = y1 + h - 1;
    }

    bool Holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

    int Row_At(int x, int y) const {
        if (!Holds(x, y) || y < y1 + 2 || y > y2 - 2) return -1;
        const int r = first + (y - y1 - 2) / row_h;
        return r < Count() ? r : -1;
    }

    int Row_Top(int r) const { return y1 + 2 + (r - first) * row_h; }

    void Show_Row(int r) {
        if (r < first) first = r;
        if (r >= first + visible) first = r - visible + 1;
    }

    void Draw() const {
        Ui_Drawing keep;
        Ui_Fill(x1, y1, x2, y2, Ui_Sheet_Colour());
        Ui_Bevel(x1, y1, x2, y2, true, 1);
        for (int i = 0; i < visible && first + i < Count(); ++i) {
            const int  r = first + i, top = Row_Top(r);
            const bool lit = r == hi && active[r];
            if (lit) Ui_Fill(x1 + 2, top, x2 - 2, top + row_h - 1, Ui_Title_Colour());
            const int ink = !active[r] ? Ui_Grey_Text_Colour()
                            : lit      ? Ui_Field_Colour()
                                       : colours[r];
            Ui_Text(x1 + 10, top + row_h - 5, kUi_Font, ink, texts[r].c_str());
            if (sub[r])
                Ui_Draw_Symbol(UI_SYMBOL_ARROW_RIGHT, x2 - 14, top, x2 - 6, top + row_h - 1,
                               !active[r]);
        }
    }

    // Moves the highlight by step over the rows that can be chosen.
    void Step(int step) {
        if (Count() == 0) return;
        int r = hi;
        for (int i = 0; i < Count(); ++i) {
            r = r < 0 ? (step > 0 ? 0 : Count() - 1) : std::clamp(r + step, 0, Count() - 1);
            if (active[r]) break;
        }
        hi = r;
        Show_Row(hi);
    }
};

enum Popup_End { CHOSEN, CLOSED, BACK };

// Waits for a choice; CHOSEN with the row, CLOSED (Esc, a press outside, the
// end of the script), or BACK (Left: back to the menu above).
Popup_End Run(Popup& p, int& row) {
    for (;;) {
        p.Draw();
        for (int key = hitkey(); key >= 0; key = hitkey()) {
            getkey();
            if (key == kEsc) return CLOSED;
            if (key == kLeft) return BACK;
            if (key == kUp) p.Step(-1);
            if (key == kDown) p.Step(1);
            if ((key == kEnter || (key == kRight && p.hi >= 0 && p.sub[p.hi])) && p.hi >= 0 &&
                p.active[p.hi]) {
                row = p.hi;
                return CHOSEN;
            }
            p.Draw();
        }
        KWSMessage m;
        InitKWSMessage(&m);
        const int kind = GetKWSMessage(KWS_MSG_MOVE | KWS_MSG_LEFT_DOWN | KWS_MSG_RIGHT_DOWN |
                                           KWS_MSG_KEY | KWS_MSG_WHEEL,
                                       &m);
        if (kind == 0) return CLOSED;
        if (kind == KWS_MSG_MOVE) p.hi = p.Row_At(M_XPOS, M_YPOS);
        if (kind == KWS_MSG_WHEEL) {
            p.first = std::clamp(p.first - M_SCROLL, 0, std::max(0, p.Count() - p.visible));
            M_SCROLL = 0;
        }
        if (kind == KWS_MSG_RIGHT_DOWN && !p.Holds(M_XPOS, M_YPOS)) return CLOSED;
        if (kind != KWS_MSG_LEFT_DOWN) continue;
        const int  pressed = p.Row_At(M_XPOS, M_YPOS);
        const bool inside = p.Holds(M_XPOS, M_YPOS);
        Ui_Track_Release(p.x1, p.y1, p.x2, p.y2, nullptr, nullptr);
        if (!inside) return CLOSED;
        if (pressed >= 0 && p.Row_At(M_XPOS, M_YPOS) == pressed && p.active[pressed]) {
            row = pressed;
            return CHOSEN;
        }
    }
}

// Runs a menu at (x, y); the handler of the chosen entry (of this menu or a
// sub-menu), and the index in this menu; -1 when nothing was chosen.
int Run_Menu(KWS_Menu* menu, int x, int y, void (**handler)(), Popup_End* end) {
    Popup p;
    for (int i = 0; i < menu->count; ++i) {
        const KWS_Menu_Entry& e = menu->entries[i];
        p.texts.push_back(e.text ? e.text : "");
        p.colours.push_back(BLACK_CI);
        p.active.push_back(e.active != 0);
        p.sub.push_back(e.sub_menu != nullptr && e.sub_menu->count > 0 && e.sub_menu->entries);
    }
    p.Place(x, y, std::max(0, menu->width) * kUi_Fixed_Width + 30);
    const Ui_Pixels under = Ui_Read_Pixels(p.x1, p.y1, p.x2, p.y2);
    int             chosen = -1;
    for (;;) {
        int             row = -1;
        const Popup_End e = Run(p, row);
        if (e != CHOSEN) {
            if (end) *end = e;
            break;
        }
        const KWS_Menu_Entry& entry = menu->entries[row];
        if (!p.sub[row]) {
            *handler = entry.handler;
            chosen = row;
            if (end) *end = CHOSEN;
            break;
        }
        Popup_End sub_end = CLOSED;
        if (Run_Menu(entry.sub_menu, p.x2 - 4, p.Row_Top(row), handler, &sub_end) >= 0) {
            chosen = row;
            if (end) *end = CHOSEN;
            break;
        }
        if (sub_end == CLOSED) {
            if (end) *end = CLOSED;
            break;
        }
    }
    Ui_Drawing keep;
    Ui_Write_Pixels(under);
    return chosen;
}

} // namespace

int Menue_Manager(KWS_Menu* menu) {
    if (!menu || menu->count <= 0 || !menu->entries || !Screen_Is_Open()) return -1;
    void (*handler)() = nullptr;
    const int chosen = Run_Menu(menu, M_XPOS, M_YPOS, &handler, nullptr);
    Screen_Show_Changes();
    if (chosen >= 0 && handler) handler();
    return chosen;
}

int Get_UserSelected_SpecialCharacter() {
    if (!Screen_Is_Open()) return -1;
    constexpr int   cols = 16, rows = 8, cell = 22, title = 22;
    const int       w = cols * cell + 8, h = rows * cell + title + 8;
    const int       x1 = std::clamp(M_XPOS, 0, std::max(0, NPIXEL_X - w));
    const int       y1 = std::clamp(M_YPOS, 0, std::max(0, NPIXEL_Y - h));
    const int       x2 = x1 + w - 1, y2 = y1 + h - 1;
    const int       gx = x1 + 4, gy = y1 + title + 4;
    const Ui_Pixels under = Ui_Read_Pixels(x1, y1, x2, y2);
    auto            cell_at = [&](int x, int y) {
        if (x < gx || y < gy || x >= gx + cols * cell || y >= gy + rows * cell) return -1;
        return 128 + (y - gy) / cell * cols + (x - gx) / cell;
    };
    int  hi = -1, result = -1;
    auto draw = [&] {
        Ui_Drawing keep;
        Ui_Fill(x1, y1, x2, y2, Ui_Sheet_Colour());
        Ui_Bevel(x1, y1, x2, y2, true, 2);
        Ui_Fill(x1 + 3, y1 + 3, x2 - 3, y1 + title, Ui_Title_Colour());
        Ui_Text(x1 + 9, y1 + 17, kUi_Bold, Ui_Field_Colour(), "Sonderzeichen");
        for (int c = 128; c < 256; ++c) {
            const int  i = c - 128, cx = gx + (i % cols) * cell, cy = gy + (i / cols) * cell;
            const bool lit = c == hi;
            Ui_Fill(cx, cy, cx + cell - 2, cy + cell - 2,
                    lit ? Ui_Title_Colour() : Ui_Field_Colour());
            const char t[2] = {static_cast<char>(c), 0};
            const int  tw = Ui_Text_Width(kUi_Font, t);
            Ui_Text(cx + (cell - 1 - tw) / 2, cy + 15, kUi_Font, lit ? Ui_Field_Colour() : BLACK_CI,
                    t);
        }
    };
    for (bool done = false; !done;) {
        draw();
        for (int key = hitkey(); key >= 0 && !done; key = hitkey()) {
            getkey();
            if (key == kEsc) done = true;
            if (key == kEnter && hi >= 128) result = hi, done = true;
            const int step = key == kLeft    ? -1
                             : key == kRight ? 1
                             : key == kUp    ? -cols
                             : key == kDown  ? cols
                                             : 0;
            if (step) hi = hi < 128 ? 128 : std::clamp(hi + step, 128, 255);
        }
        if (done) break;
        draw();
        KWSMessage m;
        InitKWSMessage(&m);
        const int kind = GetKWSMessage(KWS_MSG_MOVE | KWS_MSG_LEFT_DOWN | KWS_MSG_KEY, &m);
        if (kind == 0) break;
        if (kind == KWS_MSG_MOVE) hi = cell_at(M_XPOS, M_YPOS);
        if (kind != KWS_MSG_LEFT_DOWN) continue;
        const int  pressed = cell_at(M_XPOS, M_YPOS);
        const bool inside = M_XPOS >= x1 && M_XPOS <= x2 && M_YPOS >= y1 && M_YPOS <= y2;
        Ui_Track_Release(x1, y1, x2, y2, nullptr, nullptr);
        if (!inside) break;
        if (pressed >= 128 && cell_at(M_XPOS, M_YPOS) == pressed) result = pressed, done = true;
    }
    Ui_Drawing keep;
    Ui_Write_Pixels(under);
    return result;
}

int Ui_Popup_List(int x, int y, int width, const char* const* texts, const int* colours, int n,
                  int current) {
    if (!texts || n <= 0 || !Screen_Is_Open()) return -1;
    Popup p;
    p.row_h = 16;
    for (int i = 0; i < n; ++i) {
        p.texts.push_back(texts[i] ? texts[i] : "");
        p.colours.push_back(colours ? colours[i] : BLACK_CI);
        p.active.push_back(true);
        p.sub.push_back(false);
    }
    p.Place(x, y, width);
    p.hi = current >= 0 && current < n ? current : -1;
    if (p.hi >= 0) p.Show_Row(p.hi);
    const Ui_Pixels under = Ui_Read_Pixels(p.x1, p.y1, p.x2, p.y2);
    int             row = -1;
    const Popup_End e = Run(p, row);
    Ui_Drawing      keep;
    Ui_Write_Pixels(under);
    return e == CHOSEN ? row : -1;
}
