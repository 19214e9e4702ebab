#include "host/ui/ui_draw.h"

#include "host/gfx/charset.h"
#include "host/gfx/colour.h"
#include "host/gfx/draw_trace.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/screen_save.h"
#include "host/gfx/sheet_frames.h"
#include "host/ui/events.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

int g_modal_depth = 0;

struct Tooltip {
    bool shown = false;
    int  x1 = 0, y1 = 0, x2 = 0, y2 = 0;
} g_tooltip;

void Disc(int cx, int cy, int r, int colour) {
    int xs[32], ys[32];
    for (int i = 0; i < 32; ++i) {
        const double a = 2 * M_PI * i / 32;
        xs[i] = cx + static_cast<int>(std::lround(r * cos(a)));
        ys[i] = cy + static_cast<int>(std::lround(r * sin(a)));
    }
    pxFgc(colour);
    pxFill(32, xs, ys);
}

void Centered_Text(int cx, int cy, int font, int colour, const char* text) {
    Pop_RFont(font);
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, -1, box);
    pxFgc(colour);
    pxText(cx - (box[2] - box[0]) / 2, cy + (-box[1] - box[3]) / 2, text, -1);
    Push_RFont();
}

} // namespace

int Ui_Sheet_Colour() {
    return GetKWSColor(-1);
}
int Ui_Title_Colour() {
    return Nearest_RGB_Color(0, 84, 147);
}
int Ui_Field_Colour() {
    return Nearest_RGB_Color(255, 255, 255);
}
int Ui_Grey_Text_Colour() {
    return GetKWSColor(-6);
}

Ui_Drawing::Ui_Drawing() {
    colour_ = pxQFgc(nullptr);
    pxQVwp(&vx1_, &vy1_, &vx2_, &vy2_);
    op_ = 0;
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

Ui_Drawing::~Ui_Drawing() {
    pxView(vx1_, vy1_, vx2_, vy2_);
    pxFgc(colour_);
    Screen_Mark_Changed();
}

void Ui_Fill(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
}

void Ui_Frame(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxRect(x1, y1, x2, y1);
    pxRect(x1, y2, x2, y2);
    pxRect(x1, y1, x1, y2);
    pxRect(x2, y1, x2, y2);
}

void Ui_Bevel(int x1, int y1, int x2, int y2, bool raised, int width) {
    if (width >= 2)
        Draw_Funny_Area_to_PS(raised ? 3 : 4, x1, y1, x2, y2, 0);
    else
        Draw_Funny_Area_to_PS(raised ? 1 : 2, x1, y1, x2, y2, 0);
}

int Ui_Text(int x, int y, int font, int colour, const char* text, int len) {
    if (!text) return 0;
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, len);
    const int w = pxQTxX(text, len, nullptr);
    Push_RFont();
    return w;
}

int Ui_Text_Width(int font, const char* text, int len) {
    if (!text) return 0;
    Pop_RFont(font);
    const int w = pxQTxX(text, len, nullptr);
    Push_RFont();
    return w;
}

int Ui_Line_Height(int font) {
    Pop_RFont(font);
    const int h = RFONT_HEIGHT > 0 ? RFONT_HEIGHT : 14;
    Push_RFont();
    return h;
}

void Ui_Symbol_Size(Ui_Symbol symbol, int* w, int* h) {
    int sw = 16, sh = 16;
    switch (symbol) {
    case UI_SYMBOL_OK:
    case UI_SYMBOL_BREAK: sw = 14, sh = 12; break;
    case UI_SYMBOL_MORE: sw = 14, sh = 4; break;
    case UI_SYMBOL_CLOSE: sw = 8, sh = 8; break;
    case UI_SYMBOL_INFO:
    case UI_SYMBOL_WARNING:
    case UI_SYMBOL_QUESTION:
    case UI_SYMBOL_HOURGLASS: sw = 32, sh = 32; break;
    case UI_SYMBOL_ARROW_UP:
    case UI_SYMBOL_ARROW_DOWN: sw = 9, sh = 5; break;
    case UI_SYMBOL_ARROW_LEFT:
    case UI_SYMBOL_ARROW_RIGHT: sw = 5, sh = 9; break;
    default: break;
    }
    if (w) *w = sw;
    if (h) *h = sh;
}

void Ui_Draw_Symbol(Ui_Symbol symbol, int x1, int y1, int x2, int y2, bool grey) {
    int w = 0, h = 0;
    Ui_Symbol_Size(symbol, &w, &h);
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const int ax = cx - w / 2, ay = cy - h / 2; // top left of the picture
    const int ink = grey ? Ui_Grey_Text_Colour() : BLACK_CI;
    switch (symbol) {
    case UI_SYMBOL_OK:
        pxFgc(grey ? ink : Nearest_RGB_Color(0, 140, 0));
        pxTkLn(ax + 1, ay + 6, ax + 5, ay + 10, 3);
        pxTkLn(ax + 5, ay + 10, ax + 13, ay + 1, 3);
        break;
    case UI_SYMBOL_BREAK:
        pxFgc(grey ? ink : Nearest_RGB_Color(200, 0, 0));
        pxTkLn(ax + 2, ay + 1, ax + 12, ay + 11, 3);
        pxTkLn(ax + 12, ay + 1, ax + 2, ay + 11, 3);
        break;
    case UI_SYMBOL_MORE:
        for (int i = 0; i < 3; ++i) Ui_Fill(ax + 1 + 5 * i, ay + 1, ax + 2 + 5 * i, ay + 2, ink);
        break;
    case UI_SYMBOL_CLOSE:
        pxFgc(ink);
        pxTkLn(ax, ay, ax + 7, ay + 7, 2);
        pxTkLn(ax + 7, ay, ax, ay + 7, 2);
        break;
    case UI_SYMBOL_HELP:
        Disc(cx, cy, 7, grey ? ink : Nearest_RGB_Color(30, 90, 200));
        Centered_Text(cx, cy, kUi_Bold, Ui_Field_Colour(), "?");
        break;
    case UI_SYMBOL_INFO:
        Disc(cx, cy, 15, Nearest_RGB_Color(30, 90, 200));
        Centered_Text(cx, cy, 0x11001, Ui_Field_Colour(), "i");
        break;
    case UI_SYMBOL_QUESTION:
        Disc(cx, cy, 15, Nearest_RGB_Color(30, 90, 200));
        Centered_Text(cx, cy, 0x11001, Ui_Field_Colour(), "?");
        break;
    case UI_SYMBOL_WARNING: {
        pxFgc(Nearest_RGB_Color(240, 200, 0));
        pxTri(cx, ay + 1, ax + 1, ay + h - 2, ax + w - 2, ay + h - 2);
        Centered_Text(cx, cy + 4, 0x11001, BLACK_CI, "!");
        break;
    }
    case UI_SYMBOL_HOURGLASS: {
        pxFgc(Nearest_RGB_Color(150, 110, 40));
        pxRect(ax + 6, ay + 2, ax + w - 7, ay + 4);
        pxRect(ax + 6, ay + h - 5, ax + w - 7, ay + h - 3);
        pxFgc(Nearest_RGB_Color(230, 200, 120));
        pxTri(ax + 8, ay + 5, ax + w - 9, ay + 5, cx, cy);
        pxTri(cx, cy, ax + 8, ay + h - 6, ax + w - 9, ay + h - 6);
        break;
    }
    case UI_SYMBOL_ARROW_UP:
        pxFgc(ink);
        pxTri(cx, ay, ax, ay + h - 1, ax + w - 1, ay + h - 1);
        break;
    case UI_SYMBOL_ARROW_DOWN:
        pxFgc(ink);
        pxTri(ax, ay, ax + w - 1, ay, cx, ay + h - 1);
        break;
    case UI_SYMBOL_ARROW_LEFT:
        pxFgc(ink);
        pxTri(ax, cy, ax + w - 1, ay, ax + w - 1, ay + h - 1);
        break;
    case UI_SYMBOL_ARROW_RIGHT:
        pxFgc(ink);
        pxTri(ax, ay, ax, ay + h - 1, ax + w - 1, cy);
        break;
    }
}

Ui_Pixels Ui_Read_Pixels(int x1, int y1, int x2, int y2) {
    Ui_Pixels p;
    p.x1 = std::min(x1, x2);
    p.y1 = std::min(y1, y2);
    p.x2 = std::max(x1, x2);
    p.y2 = std::max(y1, y2);
    const int w = p.x2 - p.x1 + 1, h = p.y2 - p.y1 + 1;
    p.pixels.assign(static_cast<size_t>(w) * h, 0);
    const uint32_t* screen = Screen_Pixels();
    if (!screen) return p;
    p.trace = Draw_Trace_Save(p.x1, p.y1, p.x2, p.y2);
    for (int y = 0; y < h; ++y) {
        const int sy = p.y1 + y;
        if (sy < 0 || sy >= NPIXEL_Y) continue;
        for (int x = 0; x < w; ++x) {
            const int sx = p.x1 + x;
            if (sx < 0 || sx >= NPIXEL_X) continue;
            p.pixels[static_cast<size_t>(y) * w + x] =
                screen[static_cast<size_t>(sy) * NPIXEL_X + sx];
        }
    }
    return p;
}

void Ui_Write_Pixels_At(const Ui_Pixels& p, int at_x, int at_y) {
    uint32_t* screen = Screen_Pixels();
    if (!screen || p.Empty()) return;
    const int w = p.x2 - p.x1 + 1, h = p.y2 - p.y1 + 1;
    for (int y = 0; y < h; ++y) {
        const int sy = at_y + y;
        if (sy < 0 || sy >= NPIXEL_Y) continue;
        for (int x = 0; x < w; ++x) {
            const int sx = at_x + x;
            if (sx < 0 || sx >= NPIXEL_X) continue;
            screen[static_cast<size_t>(sy) * NPIXEL_X + sx] =
                p.pixels[static_cast<size_t>(y) * w + x];
        }
    }
    Draw_Trace_Put_Back(p.trace, p.x1, p.y1, p.x2, p.y2, at_x - p.x1, at_y - p.y1);
    Screen_Mark_Changed();
}

void Ui_Write_Pixels(const Ui_Pixels& p) {
    Ui_Write_Pixels_At(p, p.x1, p.y1);
}

void Ui_Show_Tooltip(const char* text, int mouse_x, int mouse_y) {
    Ui_Hide_Tooltip();
    if (!text || !*text || !Screen_Is_Open()) return;
    const std::vector<std::string> lines = Ui_Split_Lines(text);
    if (lines.empty()) return;
    int wide = 0;
    for (const std::string& l : lines) wide = std::max(wide, Ui_Text_Width(kUi_Font, l.c_str()));
    const int lh = Ui_Line_Height(kUi_Font);
    int       x1 = mouse_x, y1 = mouse_y + 20;
    int       x2 = x1 + wide + 10, y2 = y1 + static_cast<int>(lines.size()) * lh + 5;
    if (x2 > NPIXEL_X - 9) x1 -= x2 - (NPIXEL_X - 9), x2 = NPIXEL_X - 9;
    if (y2 > NPIXEL_Y - 9) y1 -= y2 - (NPIXEL_Y - 9), y2 = NPIXEL_Y - 9;
    Ui_Drawing keep;
    if (Save_Screen_Rectangle(x1, y1, x2, y2) != 0) return;
    g_tooltip = {true, x1, y1, x2, y2};
    Ui_Fill(x1, y1, x2, y2, Ui_Field_Colour());
    Ui_Frame(x1, y1, x2, y2, BLACK_CI);
    for (size_t k = 0; k < lines.size(); ++k)
        Ui_Text(x1 + 5, y1 + static_cast<int>(k + 1) * lh, kUi_Font, BLACK_CI, lines[k].c_str());
}

void Ui_Hide_Tooltip() {
    if (!g_tooltip.shown) return;
    g_tooltip.shown = false;
    Restore_Screen_Rectangle(g_tooltip.x1, g_tooltip.y1, g_tooltip.x2, g_tooltip.y2);
    Screen_Mark_Changed();
}

bool Ui_Track_Release(int x1, int y1, int x2, int y2, void (*pressed)(bool inside, void*),
                      void* data) {
    auto inside = [&] { return M_XPOS >= x1 && M_XPOS <= x2 && M_YPOS >= y1 && M_YPOS <= y2; };
    bool was = inside();
    if (pressed) pressed(was, data);
    while (M_LEFT) {
        KWSMessage m;
        InitKWSMessage(&m);
        const int kind = GetKWSMessage(KWS_MSG_LEFT_UP | KWS_MSG_MOVE, &m);
        if (kind == 0) return false;
        const bool now = inside();
        if (now != was && pressed && M_LEFT) pressed(now, data);
        was = now;
    }
    if (pressed && was) pressed(false, data);
    return was;
}

void Ui_Modal_Enter() {
    ++g_modal_depth;
}
void Ui_Modal_Leave() {
    if (g_modal_depth > 0) --g_modal_depth;
}
int Ui_Modal_Depth() {
    return g_modal_depth;
}

void Ui_Lines_To_Stderr(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) {
        const std::string utf8 = Cp850_To_Utf8(l.c_str(), static_cast<int>(l.size()));
        fprintf(stderr, "%s\n", utf8.c_str());
    }
    fflush(stderr);
}

std::vector<std::string> Ui_Split_Lines(const char* text) {
    std::vector<std::string> lines;
    if (!text) return lines;
    std::string line;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(*p);
        }
    }
    if (!line.empty()) {
        if (line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Ui_Wrap(const std::string& text, int font, int width) {
    std::vector<std::string> out;
    size_t                   at = 0;
    while (at < text.size()) {
        // The longest piece that fits, cut back to its last blank.
        size_t end = at;
        while (end < text.size() &&
               Ui_Text_Width(font, text.c_str() + at, static_cast<int>(end + 1 - at)) <= width)
            ++end;
        if (end >= text.size()) {
            out.push_back(text.substr(at));
            break;
        }
        size_t cut = end;
        while (cut > at && text[cut] != ' ') --cut;
        if (cut == at) cut = std::max(end, at + 1); // one word wider than the line
        out.push_back(text.substr(at, cut - at));
        at = cut;
        while (at < text.size() && text[at] == ' ') ++at;
    }
    if (out.empty()) out.push_back(std::string());
    return out;
}
