#include "views/view_items.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/text_utils.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/draw_trace.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/screen_save.h"
#include "host/gfx/sheet_frames.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/short_edit.h"
#include "host/ui/sleep.h"
#include "host/ui/ui_draw.h"
#include "views/popup_list.h"
#include "views/screen_utils.h"
#include "views/text_editor_item.h"
#include "views/view_area.h"

bool Number_Field_Value_Acceptable(double value) {
    return std::isfinite(value) && std::fabs(value) <= kNumber_Field_Limit;
}

namespace {

constexpr int kSheetFont = 4096;
constexpr int kStringEditBuffer = 512;
constexpr int kKey_Up = 328, kKey_Down = 336;

// The tooltip box now on the screen, and the screen under it saved.
struct Tooltip_State {
    bool shown = false;
    int  x1 = 0, y1 = 0, x2 = 0, y2 = 0;
} g_tooltip;

intptr_t As_Int(const void* p) {
    return reinterpret_cast<intptr_t>(p);
}
void* As_Pointer(intptr_t v) {
    return reinterpret_cast<void*>(v);
}

char* Copy_Text(const char* text) {
    if (text == nullptr) return nullptr;
    size_t n = strlen(text) + 1;
    char*  copy = static_cast<char*>(malloc(n));
    if (copy == nullptr) Fatal_Out_Of_Memory();
    memcpy(copy, text, n);
    return copy;
}

View_Item* Append(int area, int kind) {
    Scrollable_View_Area* a = View_Area_Slot(area);
    if (a == nullptr) return nullptr;
    View_Item* item = new (std::nothrow) View_Item;
    if (item == nullptr) Fatal_Out_Of_Memory();
    item->kind = kind;
    if (a->last != nullptr)
        a->last->next = item;
    else
        a->first = item;
    a->last = item;
    return item;
}

View_Item* Last_Of_Kind(int area, std::initializer_list<int> kinds) {
    Scrollable_View_Area* a = View_Area_Slot(area);
    if (a == nullptr || a->last == nullptr) return nullptr;
    for (int k : kinds)
        if (a->last->kind == k) return a->last;
    return nullptr;
}

void Raise_Extent(int area, int right, int bottom) {
    Scrollable_View_Area* a = View_Area_Slot(area);
    a->extent_w = std::max(a->extent_w, right);
    a->extent_h = std::max(a->extent_h, bottom);
}

// Splits the style bits off a font argument: 1 bold, 2 and 3 shadowed.
int Split_Style(int& font, bool texts) {
    int style = 0;
    if (font & 0x10000) style = 1;
    if (texts && (font & 0x40000)) style = 3;
    if (texts && (font & 0x20000)) style = 2;
    font &= ~0x70000;
    return style;
}

bool Enabled(const View_Item* it) {
    return it->enabled == nullptr || *it->enabled != 0;
}

int Even(int w) {
    return (w + 1) & ~1;
}

// What a number field shows: its value as it is used (Field_Number_Text),
// in the field's font while that fits the width in characters of the format;
// a longer text in its shortest exact form, and in the small fixed font when
// even that does not fit the width.
struct Shown_Number {
    std::string text;
    int         font;
};

// The shortest text that reads back as the value within the accuracy of
// Field_Number_Text: the decimals without their trailing zeros, or an
// exponent.
std::string Compact_Number(double v, const std::string& full) {
    std::string  t = full;
    const size_t a = t.find_first_not_of(' ');
    t = a == std::string::npos ? std::string() : t.substr(a);
    if (t.find('.') != std::string::npos && t.find_first_of("eE") == std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
    }
    const double tolerance = 1e-7 * std::fabs(v) + 1e-9;
    for (int n = 1; n <= 15; ++n) {
        char g[40];
        snprintf(g, sizeof g, "%.*g", n, v);
        if (std::fabs(strtod(g, nullptr) - v) > tolerance) continue;
        if (strlen(g) < t.size()) t = g;
        break;
    }
    return t;
}

Shown_Number Number_Shown(const View_Item* it) {
    const double v = it->bound_double != nullptr ? *it->bound_double : 0.0;
    std::string  full = Field_Number_Text(it->text, v);
    const int    width = it->aux;
    if (width <= 0 || static_cast<int>(full.size()) <= width || !std::isfinite(v))
        return {full, it->font};
    std::string t = Compact_Number(v, full);
    if (static_cast<int>(t.size()) <= width)
        return {std::string(static_cast<size_t>(width) - t.size(), ' ') + t, it->font};
    if (it->font != 0) return {t, it->font};
    // The small fixed font: 6 pixels a character against 8, right-aligned
    // in the width where it fits.
    constexpr int kSmall_Fixed = 2;
    const int     blanks = std::max(0, (8 * width - 6 * static_cast<int>(t.size())) / 6);
    return {std::string(static_cast<size_t>(blanks), ' ') + t, kSmall_Fixed};
}

int Width_In(const char* text, int font) {
    return Text_Width_In_Font(text, font);
}

// Appends an item of the kind spanning x1, y1 to x2, y2 and raises the extent
// to the larger corner plus margin; nullptr when the area is not there.
View_Item* Append_Rect(int area, int kind, int x1, int y1, int x2, int y2, int margin) {
    View_Item* it = Append(area, kind);
    if (it == nullptr) return nullptr;
    it->x = x1;
    it->y = y1;
    it->x2 = x2;
    it->y2 = y2;
    Raise_Extent(area, std::max(x1, x2) + margin, std::max(y1, y2) + margin);
    return it;
}

// Appends an item of the kind with its own copy of the text (none: empty), the
// style bits of the font split off into x2; nullptr when the area is not there.
View_Item* Append_Text_Item(int area, int kind, const char* text, int font, int colour,
                            bool texts) {
    View_Item* it = Append(area, kind);
    if (it == nullptr) return nullptr;
    it->x2 = Split_Style(font, texts);
    it->font = font;
    it->colour = colour;
    it->text = Copy_Text(text != nullptr ? text : "");
    it->owns_text = true;
    return it;
}

// Puts a text item at y, starting at x or, with align 1, ending there, and
// raises the extent past its end.
void Place_Aligned_Text(int area, View_Item* it, int x, int y, int align) {
    const int w = Width_In(it->text, it->font);
    it->x = align == 1 ? x - w : x;
    it->y = y;
    Raise_Extent(area, it->x + w + 10, y + 10);
}

// Appends an input field at x, y, the style bits of the font split off into x2
// and bit 0x1000 off the font; nullptr when the area is not there.
View_Item* Append_Field(int area, int kind, int x, int y, int font, int colour, int* enabled) {
    View_Item* it = Append(area, kind);
    if (it == nullptr) return nullptr;
    it->x2 = Split_Style(font, false);
    it->font = font & ~0x1000;
    it->colour = colour;
    it->x = x;
    it->y = y;
    it->enabled = enabled;
    return it;
}

// Pixel width of a field as the hit test and the edit chain measure it.
int Field_Width(const View_Item* it) {
    switch (it->kind) {
    case VI_NUMBER: {
        const Shown_Number n = Number_Shown(it);
        return Even(Width_In(n.text.c_str(), n.font));
    }
    case VI_STRING: return it->y2 * (Width_In("X", it->font) + 1);
    case VI_CHOICE: return it->aux + 18;
    case VI_PICTURE_LIST: return it->x2 + 20;
    default: return 0;
    }
}

void Draw_Text_Styled(int x, int y, const char* text, int font, int colour, int style,
                      int background) {
    Pop_RFont(font);
    if (style == 2 || style == 3) {
        int br, bg, bb, tr, tg, tb;
        pxQCR(background, &br, &bg, &bb);
        pxQCR(colour, &tr, &tg, &tb);
        const double wb = style == 2 ? 0.65 : 0.9, wt = style == 2 ? 0.35 : 0.1;
        pxFgc(Nearest_RGB_Color(static_cast<int>(wb * br + wt * tr),
                                static_cast<int>(wb * bg + wt * tg),
                                static_cast<int>(wb * bb + wt * tb)));
        pxText(x + 1, y, text, -1);
    }
    pxFgc(colour);
    pxText(x, y, text, -1);
    if (style == 1) pxText(x + 1, y, text, -1);
    Push_RFont();
}

void Dotted_Frame(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxSULn(0xAAAAAAAAu);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
    pxSLn(0);
}

// Built-in 12-pixel marks: a box, crossed when on; a round mark for radios.
void Draw_Mark(int x1, int y1, int x2, int y2, bool radio, bool on) {
    pxFgc(WHITE_CI);
    pxRect(x1, y1, x2, y2);
    pxFgc(BLACK_CI);
    if (radio) {
        pxCrcl((x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2);
        if (on) {
            pxFgc(BLACK_CI);
            pxRect((x1 + x2) / 2 - 2, (y1 + y2) / 2 - 2, (x1 + x2) / 2 + 2, (y1 + y2) / 2 + 2);
        }
    } else {
        pxLine(x1, y1, x2, y1);
        pxLine(x2, y1, x2, y2);
        pxLine(x2, y2, x1, y2);
        pxLine(x1, y2, x1, y1);
        if (on) {
            pxLine(x1 + 3, y1 + 3, x2 - 3, y2 - 3);
            pxLine(x1 + 3, y2 - 3, x2 - 3, y1 + 3);
        }
    }
}

// A field or mark for the layout trace, cut to the viewport it is drawn in.
void Trace_Box(int kind, int x1, int y1, int x2, int y2) {
    if (!Draw_Trace_On()) return;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    x1 = std::max(x1, vx1);
    y1 = std::max(y1, vy1);
    x2 = std::min(x2, vx2);
    y2 = std::min(y2, vy2);
    if (x1 <= x2 && y1 <= y2) Draw_Trace_Field(kind, x1, y1, x2, y2);
}

void Draw_Arrow(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    const int cx = (x1 + x2) / 2;
    pxTri(x1 + 2, y1 + 4, x2 - 2, y1 + 4, cx, y2 - 3);
}

// One frame of a button's strip: 0 disabled, 1 normal, 2 hovered, 3 pressed.
void Draw_Button_Frame(const View_Item* it, int X, int Y, int frame) {
    if (it->text == nullptr) return;
    int r, g, b;
    pxQCR(it->extra, &r, &g, &b);
    const int w = it->x2 - it->x, h = it->y2 - it->y;
    pxDrawPartialTransparentDIB(it->text, frame * w, it->aux, frame * w + w - 1, it->aux + h - 1, X,
                                Y, X + w - 1, Y + h - 1, 201, -1, r, g, b);
}

// The frame of a picture list: (picture width rounded up to even) + 20 wide
// and (picture height + 5) rounded up to even high.
int Picture_Field_Width(const View_Item* it) {
    return Even(it->x2) + 20;
}
int Picture_Field_Height(const View_Item* it) {
    return Even(it->y2 + 5);
}

void Draw_Item(const Scrollable_View_Area& a, const View_Item* it, int ox, int oy, int sx1, int sy1,
               int sx2, int sy2) {
    const int X = ox + it->x, Y = oy + it->y;
    const int X2 = ox + it->x2, Y2 = oy + it->y2;
    // The item's rectangle lies wholly outside the visible part of the area.
    const bool off_view = std::max(X, X2) < sx1 || std::min(X, X2) > sx2 || std::max(Y, Y2) < sy1 ||
                          std::min(Y, Y2) > sy2;
    const int grey = Nearest_RGB_Color(190, 190, 190);
    switch (it->kind) {
    case VI_TEXT:
        if (Y < sy1 || Y > sy2 + 12 || X > sx2) return;
        Draw_Text_Styled(X, Y, it->text, it->font, it->colour, it->x2, a.background);
        return;
    case VI_ROTATED: {
        Pop_RFont(it->font);
        pxFgc(it->colour);
        pxBTxt(X, Y, X, Y, it->text, -1, it->y2 | 1 | 8);
        if (it->x2 == 1) {
            const int bx = it->y2 == 512 ? X - 1 : (it->y2 == 1024 || it->y2 == 256 ? X : X + 1);
            const int by = it->y2 == 1024 ? Y + 1 : (it->y2 == 256 ? Y - 1 : Y);
            pxBTxt(bx, by, bx, by, it->text, -1, it->y2 | 1 | 8);
        }
        Push_RFont();
        return;
    }
    case VI_PICTURE: {
        int r, g, b;
        pxQCR(it->colour, &r, &g, &b);
        int px = X, py = Y, px2 = X2, py2 = Y2;
        if (it->aux) { // fixed: the area's top left corner without scroll offset
            px = sx1 + it->x;
            py = sy1 + it->y;
            px2 = sx1 + it->x2;
            py2 = sy1 + it->y2;
        }
        if (it->text != nullptr) pxDrawTransparentDIB(it->text, px, py, px2, py2, 201, -1, r, g, b);
        Trace_Box(DRAWN_PICTURE, px, py, px2, py2);
        return;
    }
    case VI_LINE:
        if (off_view) return;
        pxFgc(it->colour);
        pxLine(X, Y, X2, Y2);
        return;
    case VI_BOX:
        if (off_view) return;
        pxFgc(it->colour);
        pxRect(X, Y, X2, Y2);
        return;
    case VI_OWNER_DRAW:
        if (it->paint != nullptr) it->paint(X, Y, X2, Y2, it->data);
        Trace_Box(DRAWN_PICTURE, X, Y, X2, Y2);
        return;
    case VI_CHECK:
    case VI_RADIO: {
        const bool on = it->bound_int != nullptr &&
                        (it->kind == VI_CHECK ? *it->bound_int != 0 : *it->bound_int == it->aux);
        if (it->text != nullptr)
            Draw_Text_Styled(X, Y, it->text, it->font, Enabled(it) ? it->colour : grey,
                             it->x2 == 1 ? 1 : 0, a.background);
        const int image = static_cast<int>(As_Int(on ? it->data : it->value_or_state));
        if (it->data != nullptr || it->value_or_state != nullptr)
            Draw_TreeViewImage(image, X - 13, Y - 3, -1);
        else if (it->kind == VI_CHECK)
            Draw_Mark(X - 20, Y - 10, X - 8, Y + 2, false, on);
        else
            Draw_Mark(X - 20, Y - 10, X - 9, Y + 1, true, on);
        Trace_Box(DRAWN_MARK, X - 20, Y - 10, X - 8, Y + 2);
        return;
    }
    case VI_SELECT: {
        const int* flag = static_cast<const int*>(it->flag_or_entries);
        const int  value = static_cast<int>(reinterpret_cast<intptr_t>(it->value_or_state));
        if (flag != nullptr && *flag == value) {
            pxFgc(it->extra);
            pxRect(X - 2, Y - 10, X + Width_In(it->text, it->font) + 4, Y + 2);
        }
        Draw_Text_Styled(X, Y, it->text, it->font, it->colour, it->x2 == 1 ? 1 : 0, a.background);
        return;
    }
    case VI_NUMBER:
    case VI_STRING: {
        char buf[kStringEditBuffer];
        int  font = it->font;
        if (it->kind == VI_NUMBER) {
            const Shown_Number n = Number_Shown(it);
            snprintf(buf, sizeof buf, "%s", n.text.c_str());
            font = n.font;
        } else {
            snprintf(buf, sizeof buf, "%.*s", std::max(0, it->y2),
                     it->text != nullptr ? it->text : "");
        }
        const int  w = Even(Width_In(buf, font));
        const bool on = Enabled(it);
        if (on) {
            pxFgc(WHITE_CI);
            pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
        }
        if (!on && it->second_text != nullptr)
            Draw_Text_Styled(X, Y, it->second_text, kSheetFont, it->colour, 0, a.background);
        else
            Draw_Text_Styled(X, Y, buf, font, it->colour, it->x2 == 1 ? 1 : 0, a.background);
        if (it->marked) {
            // A field whose content is refused: a red frame until it is corrected.
            const int red = Nearest_RGB_Color(220, 0, 0);
            pxFgc(red);
            for (int k = 0; k < 2; ++k) {
                pxLine(X - 7 - k, Y - 13 - k, X + w + 7 + k, Y - 13 - k);
                pxLine(X + w + 7 + k, Y - 13 - k, X + w + 7 + k, Y + 5 + k);
                pxLine(X + w + 7 + k, Y + 5 + k, X - 7 - k, Y + 5 + k);
                pxLine(X - 7 - k, Y + 5 + k, X - 7 - k, Y - 13 - k);
            }
        } else {
            Dotted_Frame(X - 7, Y - 13, X + w + 7, Y + 5, on ? BLACK_CI : grey);
        }
        Trace_Box(DRAWN_FIELD, X - 7, Y - 13, X + w + 7, Y + 5);
        return;
    }
    case VI_CHOICE: {
        const auto* entries = static_cast<const Choice_Entry*>(it->flag_or_entries);
        const int   w = Even(it->aux);
        const bool  on = Enabled(it);
        if (on) {
            pxFgc(WHITE_CI);
            pxRect(X - 6, Y - 13, X + w + 24, Y + 5);
        }
        int sel = it->bound_int != nullptr ? *it->bound_int : 0;
        if (entries != nullptr && sel >= 0 && sel < it->extra && entries[sel].text != nullptr) {
            int vx1, vy1, vx2, vy2;
            pxQVwp(&vx1, &vy1, &vx2, &vy2);
            pxView(std::max(vx1, X - 6), vy1, std::min(vx2, X + w + 6), vy2);
            Draw_Text_Styled(X, Y, entries[sel].text, it->font, entries[sel].colour, 0,
                             a.background);
            pxView(vx1, vy1, vx2, vy2);
        }
        Dotted_Frame(X - 7, Y - 13, X + w + 25, Y + 5, on ? BLACK_CI : grey);
        Draw_Arrow(X + w + 10, Y - 10, X + w + 22, Y + 2, on ? BLACK_CI : grey);
        Trace_Box(DRAWN_FIELD, X - 7, Y - 13, X + w + 25, Y + 5);
        return;
    }
    case VI_BUTTON: Draw_Button_Frame(it, X, Y, !Enabled(it) ? 0 : 1); return;
    case VI_MASK: {
        const auto* m = static_cast<const View_Mask*>(it->data);
        if (m == nullptr || m->bits == nullptr || X2 < sx1 || X > sx2 || Y2 < sy1 || Y > sy2)
            return;
        pxFgc(it->colour);
        pxMask(X, Y, X2, Y2, m->bits, m->mode);
        return;
    }
    case VI_TREE_IMAGE:
        if (off_view) return;
        Draw_TreeViewImage(static_cast<int>(As_Int(it->value_or_state)), (X + X2) / 2, (Y + Y2) / 2,
                           it->colour);
        return;
    case VI_PICTURE_LIST: {
        const bool on = Enabled(it);
        const int  fw = Picture_Field_Width(it), fh = Picture_Field_Height(it);
        if (on) {
            pxFgc(WHITE_CI);
            pxRect(X, Y, X + fw, Y + fh);
        }
        Dotted_Frame(X, Y, X + fw, Y + fh, on ? BLACK_CI : grey);
        Draw_Arrow(X + fw - 14, Y + 4, X + fw - 4, Y + 15, on ? BLACK_CI : grey);
        Trace_Box(DRAWN_FIELD, X, Y, X + fw, Y + fh);
        const int sel = it->bound_int != nullptr ? *it->bound_int : 0;
        const int pw = it->x2, ph = it->y2;
        if (it->text != nullptr && sel >= 0 && sel < it->extra && pw > 0 && ph > 0) {
            const int col = on ? 0 : 1;
            pxDrawPartialTransparentDIB(it->text, col * pw, sel * ph, col * pw + pw - 1,
                                        sel * ph + ph - 1, X + 3, Y + 3, X + 3 + pw - 1,
                                        Y + 3 + ph - 1, 201, -1, 255, 255, 255);
        }
        return;
    }
    case VI_EDITOR:
        if (it->aux) Dotted_Frame(X, Y, X2, Y2, Enabled(it) ? BLACK_CI : grey);
        Text_Editor_Draw(const_cast<View_Item*>(it), X, Y, X2, Y2);
        return;
    default: return;
    }
}

// Waits for the left button's release.
void Wait_Release() {
    while (M_LEFT) {
        if (Get_Mouse_Event() == 0 && !M_LEFT) break;
        KWSSleep(10);
    }
}

struct Hit_Context {
    int ox, oy;             // screen position of content point (0, 0)
    int sx1, sy1, sx2, sy2; // the area on the screen
};

bool Field_Kind(int kind) {
    return kind == VI_NUMBER || kind == VI_STRING || kind == VI_CHOICE || kind == VI_PICTURE_LIST;
}

bool Hit(const View_Item* it, const Hit_Context& c, int mx, int my) {
    const int X = c.ox + it->x, Y = c.oy + it->y;
    switch (it->kind) {
    case VI_CHECK:
    case VI_RADIO: {
        if (!Enabled(it)) return false;
        const int right = it->text != nullptr ? X + Width_In(it->text, it->font) : X - 9;
        return mx >= X - 20 && mx <= right && my >= Y - 10 && my <= Y + 2;
    }
    case VI_SELECT:
        return mx >= X - 2 && mx <= X + Width_In(it->text, it->font) + 2 && my >= Y - 9 &&
               my <= Y + 2;
    case VI_NUMBER:
    case VI_STRING:
    case VI_CHOICE: {
        if (!Enabled(it)) return false;
        if (Y - c.sy1 < 12 || Y + 2 >= c.sy2) return false;
        const int w = Field_Width(it);
        return mx >= X - 6 && mx <= X + w + 6 && my >= Y - 13 && my <= Y + 5;
    }
    case VI_PICTURE_LIST:
        if (!Enabled(it)) return false;
        return mx >= X && mx <= X + it->x2 + 20 && my >= Y && my <= Y + it->y2 + 5;
    case VI_CLICK:
    case VI_BUTTON:
    case VI_EDITOR: {
        if (it->kind == VI_BUTTON && !Enabled(it)) return false;
        const int X2 = c.ox + it->x2, Y2 = c.oy + it->y2;
        return mx >= std::min(X, X2) && mx <= std::max(X, X2) && my >= std::min(Y, Y2) &&
               my <= std::max(Y, Y2);
    }
    default: return false;
    }
}

// Edits a field; the editor's result (nonzero: go on with the next field).
int Edit_Field(View_Item* it, const Hit_Context& c) {
    const int X = c.ox + it->x, Y = c.oy + it->y;
    Wait_Release();
    while (hitkey() != -1) getkey();
    int result = 0;
    if (it->kind == VI_NUMBER) {
        // A typed value outside the field's range (at most the magnitude
        // below the printout's special values) is refused by the editor.
        const double old = it->bound_double ? *it->bound_double : 0.0;
        result =
            Short_Edit_Number(X - 8, Y - 14, it->text, it->bound_double, it->minimum, it->maximum);
        if (it->bound_double && !Number_Field_Value_Acceptable(*it->bound_double))
            *it->bound_double = old;
        if (it->double_callback != nullptr) it->double_callback(it->bound_double);
    } else if (it->kind == VI_STRING) {
        // The edit buffer holds 511 characters; a longer text is cut to that.
        char buf[kStringEditBuffer];
        snprintf(buf, sizeof buf, "%s", it->text);
        const int edit = std::min(it->y2, kStringEditBuffer - 1);
        if (edit < it->aux) Set_Short_Edit_Text_Scrollmode(it->aux);
        result = Short_Edit_Text(X - 8, Y - 14, buf, edit, 0);
        // Copy back no more than the caller's buffer held when it was added.
        const size_t n = std::min(strlen(buf), static_cast<size_t>(it->aux));
        memcpy(it->text, buf, n);
        it->text[n] = '\0';
    } else if (it->kind == VI_CHOICE) {
        result = Popup_Choice_List(X, Y, it);
        if (it->int_callback != nullptr && it->bound_int != nullptr)
            it->int_callback(*it->bound_int);
    } else if (it->kind == VI_PICTURE_LIST) {
        result = Popup_Picture_List(c.sy1, c.sy2, X, Y, it);
        if (it->int_callback != nullptr && it->bound_int != nullptr)
            it->int_callback(*it->bound_int);
    }
    M_XPOS = X;
    M_YPOS = Y - 8;
    return result;
}

// Scrolls a chained field into view with the margins of the edit chain.
void Scroll_Field_Into_View(Scrollable_View_Area& a, const View_Item* it, const Hit_Context& c) {
    int width = Field_Width(it);
    if (it->kind == VI_NUMBER) width += 2;
    int sx = a.scroll_x, sy = a.scroll_y;
    if (it->x - sx < 9) sx = it->x - 9;
    if (c.sx1 + it->x - sx + width + 5 >= c.sx2) sx = c.sx1 + it->x + width - c.sx2 + 6;
    if (it->y - sy < 13) sy = it->y - 13;
    if (c.sy1 + it->y - sy + 4 >= c.sy2) sy = c.sy1 + it->y - c.sy2 + 5;
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    if (sx == a.scroll_x && sy == a.scroll_y) return;
    a.scroll_x = sx;
    a.scroll_y = sy;
    Set_Scrollable_Area_PS(a.area, sx, sy);
    Inquire_Scrollable_Area_PS(a.area, &a.scroll_x, &a.scroll_y);
    if (a.vslider) Change_Activity_PS(a.vslider, a.y2 - a.y1 < a.extent_h ? 1 : -1);
    if (a.hslider) Change_Activity_PS(a.hslider, a.x2 - a.x1 < a.extent_w ? 1 : -1);
}

// The enabled field nearest above (or below) the given one whose columns
// overlap its own: the same field of the row above or below in a table.
View_Item* Vertical_Neighbour(const Scrollable_View_Area& a, const View_Item* from, bool down) {
    const int  x1 = from->x - 6, x2 = from->x + Field_Width(from) + 6;
    View_Item* best = nullptr;
    int        best_dy = 0, best_dx = 0;
    for (View_Item* it = a.first; it != nullptr; it = it->next) {
        if (it == from || !Field_Kind(it->kind) || !Enabled(it)) continue;
        const int dy = down ? it->y - from->y : from->y - it->y;
        if (dy <= 0) continue;
        if (it->x + Field_Width(it) + 6 < x1 || it->x - 6 > x2) continue;
        const int dx = std::abs(it->x - from->x);
        if (best == nullptr || dy < best_dy || (dy == best_dy && dx < best_dx)) {
            best = it;
            best_dy = dy;
            best_dx = dx;
        }
    }
    return best;
}

// Draws with the viewport set to the area on the screen (only while the
// area is painted at all), keeping colour and viewport.
template <typename F> void Draw_In_Area(const Hit_Context& c, F draw) {
    const int colour = pxQFgc(nullptr);
    int       vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(c.sx1, c.sy1, c.sx2, c.sy2);
    draw();
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
}

Hit_Context Context_Of(int area, const Scrollable_View_Area& a) {
    Hit_Context c{};
    View_Area_Screen_Origin(area, &c.sx1, &c.sy1);
    c.sx2 = c.sx1 + (a.x2 - a.x1);
    c.sy2 = c.sy1 + (a.y2 - a.y1);
    c.ox = c.sx1 - a.scroll_x;
    c.oy = c.sy1 - a.scroll_y;
    return c;
}

} // namespace

std::string View_Item_Number_Text(const View_Item* item, int* font) {
    if (item == nullptr || item->kind != VI_NUMBER) return "";
    const Shown_Number n = Number_Shown(item);
    if (font) *font = n.font;
    return n.text;
}

void View_Items_Free(View_Item* item) {
    while (item != nullptr) {
        View_Item* next = item->next;
        if (item->owns_text) free(item->text);
        free(item->second_text);
        if (item->kind == VI_EDITOR)
            Text_Editor_Free(static_cast<Text_Editor_State*>(item->value_or_state));
        if (item->free_data != nullptr) item->free_data(item->data);
        delete item;
        item = next;
    }
}

void View_Items_Draw(int index, int ox, int oy) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return;
    int sx1, sy1;
    View_Area_Screen_Origin(index, &sx1, &sy1);
    const int sx2 = sx1 + (a->x2 - a->x1), sy2 = sy1 + (a->y2 - a->y1);
    for (const View_Item* it = a->first; it != nullptr; it = it->next)
        Draw_Item(*a, it, ox, oy, sx1, sy1, sx2, sy2);
}

int View_Items_Click(int index) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return 0;
    bool cleared = false;
    for (View_Item* it = a->first; it != nullptr; it = it->next) {
        if (it->kind != VI_SELECT || it->flag_or_entries == nullptr) continue;
        int* flag = static_cast<int*>(it->flag_or_entries);
        if (*flag != 0) {
            *flag = 0;
            cleared = true;
        }
    }
    Hit_Context c = Context_Of(index, *a);
    const int   mx = M_XPOS, my = M_YPOS;
    for (View_Item* it = a->first; it != nullptr; it = it->next) {
        if (!Hit(it, c, mx, my)) continue;
        switch (it->kind) {
        case VI_CHECK:
            *it->bound_int = *it->bound_int ? 0 : 1;
            if (it->int_callback != nullptr) it->int_callback(*it->bound_int);
            break;
        case VI_RADIO:
            *it->bound_int = it->aux;
            if (it->int_callback != nullptr) it->int_callback(it->aux);
            break;
        case VI_SELECT:
        case VI_CLICK:
            if (it->flag_or_entries != nullptr)
                *static_cast<int*>(it->flag_or_entries) =
                    static_cast<int>(reinterpret_cast<intptr_t>(it->value_or_state));
            break;
        case VI_BUTTON: {
            // The pressed picture until the button comes up, then the normal one.
            const int  X = c.ox + it->x, Y = c.oy + it->y;
            const bool shown = a->activity == 1;
            if (shown) Draw_In_Area(c, [&] { Draw_Button_Frame(it, X, Y, 3); });
            Wait_Release();
            if (shown) Draw_In_Area(c, [&] { Draw_Button_Frame(it, X, Y, 1); });
            if (it->bound_int != nullptr) *it->bound_int = it->font;
            break;
        }
        case VI_EDITOR:
            Text_Editor_Edit(it, c.ox + it->x, c.oy + it->y, c.ox + it->x2, c.oy + it->y2, c.sx1,
                             c.sy1, c.sx2, c.sy2);
            if (cleared) View_Area_Paint(index);
            return 0;
        default: {
            // A field: edit it, then the following enabled fields while the
            // editor asks to go on.
            // Up and Down go to the field above or below, any other key that
            // goes on to the next one in insertion order.
            View_Item* field = it;
            while (field != nullptr && Edit_Field(field, c) != 0) {
                const int key = LAST_SHEET_EDIT_KEY;
                // The field just left shows what it took before the next opens.
                View_Area_Paint(index);
                View_Item* next = nullptr;
                if (key == kKey_Up || key == kKey_Down) {
                    next = Vertical_Neighbour(*a, field, key == kKey_Down);
                } else {
                    next = field->next;
                    while (next != nullptr && !(Field_Kind(next->kind) && Enabled(next)))
                        next = next->next;
                }
                field = next;
                if (field != nullptr) {
                    Scroll_Field_Into_View(*a, field, c);
                    c = Context_Of(index, *a);
                }
            }
            break;
        }
        }
        View_Area_Paint(index);
        return 1;
    }
    if (cleared) {
        View_Area_Paint(index);
        return 1;
    }
    return 0;
}

void View_Area_Add_Text(int area, int x, int y, const char* text, int font, int colour, int align) {
    View_Item* it = Append_Text_Item(area, VI_TEXT, text, font, colour, true);
    if (it != nullptr) Place_Aligned_Text(area, it, x, y, align);
}

void View_Area_Add_Rotated_Text(int area, int x, int y, const char* text, int font, int colour,
                                int angle) {
    View_Item* it = Append_Text_Item(area, VI_ROTATED, text, font, colour, true);
    if (it == nullptr) return;
    it->x = x;
    it->y = y;
    it->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    const int w = Width_In(it->text, it->font);
    Raise_Extent(area, x + 10 + (it->y2 == 0 ? w : 0), y + 10 + (it->y2 == 1024 ? w : 0));
}

void View_Area_Add_Picture(int area, const char* bitmap, int x1, int y1, int x2, int y2,
                           int colour) {
    View_Item* it = Append_Rect(area, VI_PICTURE, x1, y1, x2, y2, 10);
    if (it == nullptr) return;
    it->text = Copy_Text(bitmap);
    it->owns_text = true;
    it->colour = colour;
}

void View_Area_Fix_Last_Picture(int area) {
    if (View_Item* it = Last_Of_Kind(area, {VI_PICTURE})) it->aux = 1;
}

void View_Area_Add_Line(int area, int x1, int y1, int x2, int y2, int colour) {
    if (View_Item* it = Append_Rect(area, VI_LINE, x1, y1, x2, y2, 10)) it->colour = colour;
}

void View_Area_Add_Box(int area, int x1, int y1, int x2, int y2, int colour) {
    if (View_Item* it = Append_Rect(area, VI_BOX, x1, y1, x2, y2, 0)) it->colour = colour;
}

void View_Area_Add_Owner_Draw(int area, int x1, int y1, int x2, int y2, void* data,
                              void (*paint)(int x1, int y1, int x2, int y2, void* data)) {
    View_Item* it = Append_Rect(area, VI_OWNER_DRAW, x1, y1, x2, y2, 10);
    if (it == nullptr) return;
    it->data = data;
    it->paint = paint;
}

void View_Area_Add_Owned_Draw(int area, int x1, int y1, int x2, int y2, void* data,
                              void (*paint)(int x1, int y1, int x2, int y2, void* data),
                              void (*free_data)(void* data)) {
    View_Item* it = Append_Rect(area, VI_OWNER_DRAW, x1, y1, x2, y2, 10);
    if (it == nullptr) {
        if (free_data != nullptr) free_data(data);
        return;
    }
    it->data = data;
    it->paint = paint;
    it->free_data = free_data;
}

namespace {

void Add_Mark_Item(int area, int kind, int x, int y, const char* text, int font, int colour,
                   int value, int* bound, int* enabled) {
    View_Item* it = Append(area, kind);
    if (it == nullptr) return;
    it->x2 = Split_Style(font, false);
    it->font = font;
    it->colour = colour;
    it->aux = value;
    it->x = x;
    it->y = y;
    it->bound_int = bound;
    it->enabled = enabled;
    it->text = Copy_Text(text);
    it->owns_text = true;
    Raise_Extent(area, x + (text != nullptr ? Width_In(text, font) : 0) + 10, y + 10);
}

} // namespace

void View_Area_Add_Check(int area, int x, int y, const char* text, int font, int colour, int* bound,
                         int* enabled) {
    Add_Mark_Item(area, VI_CHECK, x, y, text, font, colour, 0, bound, enabled);
}

void View_Area_Add_Radio(int area, int x, int y, const char* text, int font, int colour, int value,
                         int* bound, int* enabled) {
    Add_Mark_Item(area, VI_RADIO, x, y, text, font, colour, value, bound, enabled);
}

void View_Area_Add_Select_Text(int area, int x, int y, const char* text, int font, int colour,
                               int align, int highlight, int value, int* flag) {
    View_Item* it = Append_Text_Item(area, VI_SELECT, text, font, colour, false);
    if (it == nullptr) return;
    it->extra = highlight;
    Place_Aligned_Text(area, it, x, y, align);
    it->value_or_state = reinterpret_cast<void*>(static_cast<intptr_t>(value));
    it->flag_or_entries = flag;
}

void View_Area_Add_Click_Area(int area, int x1, int y1, int x2, int y2, int value, int* flag) {
    View_Item* it = Append_Rect(area, VI_CLICK, x1, y1, x2, y2, 10);
    if (it == nullptr) return;
    it->value_or_state = reinterpret_cast<void*>(static_cast<intptr_t>(value));
    it->flag_or_entries = flag;
}

void View_Area_Set_Click_Style(int area, int cursor) {
    if (View_Item* it = Last_Of_Kind(area, {VI_CLICK})) it->aux = cursor;
}

void Set_View_Info_Text(int area, const char* text, int font, int colour, int align) {
    View_Item* it = Last_Of_Kind(area, {VI_CLICK});
    if (it == nullptr) return;
    if (it->owns_text) free(it->text);
    it->text = Copy_Text(text);
    it->owns_text = true;
    it->font = font;
    it->colour = colour;
    it->extra = align;
}

void View_Area_Add_Number(int area, int x, int y, double* bound, const char* format, int font,
                          int colour, int* enabled) {
    View_Item* it = Append_Field(area, VI_NUMBER, x, y, font, colour, enabled);
    if (it == nullptr) return;
    it->bound_double = bound;
    it->text = Copy_Text(format != nullptr ? format : "%g");
    it->owns_text = true;
    char buf[512];
    it->aux = snprintf(buf, sizeof buf, it->text, 0.0);
    const Shown_Number n = Number_Shown(it);
    Raise_Extent(area, x + Width_In(n.text.c_str(), n.font) + 10, y + 10);
}

void View_Area_Set_Number_Range(int area, double minimum, double maximum) {
    View_Item* it = Last_Of_Kind(area, {VI_NUMBER});
    if (it == nullptr || !(minimum <= maximum)) return;
    it->minimum = std::max(minimum, -kNumber_Field_Limit);
    it->maximum = std::min(maximum, kNumber_Field_Limit);
}

void View_Area_Mark_Last_Field(int area) {
    if (View_Item* it = Last_Of_Kind(area, {VI_NUMBER, VI_STRING})) it->marked = true;
}

void View_Area_Add_String(int area, int x, int y, char* buffer, int font, int colour,
                          int* enabled) {
    if (buffer == nullptr) return;
    View_Item* it = Append_Field(area, VI_STRING, x, y, font, colour, enabled);
    if (it == nullptr) return;
    it->text = buffer;
    it->aux = static_cast<int>(strlen(buffer));
    it->y2 = it->aux;
    Raise_Extent(area, x + Width_In(buffer, it->font) + 10, y + 10);
}

void View_Area_Set_String_Length(int area, int n) {
    if (View_Item* it = Last_Of_Kind(area, {VI_STRING})) it->y2 = std::max(0, std::min(n, it->aux));
}

void View_Area_Set_Inactive_Text(int area, const char* text) {
    View_Item* it = Last_Of_Kind(area, {VI_NUMBER, VI_STRING});
    if (it == nullptr) return;
    free(it->second_text);
    it->second_text = Copy_Text(text);
}

void View_Area_Add_Choice_List(int area, int x, int y, const Choice_Entry* entries, int font,
                               int width_chars, int count, int* selection, int* enabled) {
    View_Item* it = Append(area, VI_CHOICE);
    if (it == nullptr) return;
    Split_Style(font, false);
    it->font = font;
    it->colour = width_chars;
    Pop_RFont(0);
    int       box[4] = {0, 0, 0, 0};
    const int char_w = pxQTxX("X", 1, box) + 1; // character width and one pixel of spacing
    Push_RFont();
    it->aux = width_chars * char_w;
    it->x = x;
    it->y = y;
    it->extra = count;
    it->flag_or_entries = const_cast<Choice_Entry*>(entries);
    it->bound_int = selection;
    it->enabled = enabled;
    if (selection != nullptr && (*selection < 0 || *selection >= count)) *selection = 0;
    Raise_Extent(area, x + it->aux + 24 + 10, y + 10);
}

void View_Area_Set_Value_Callback(int area, void (*callback)(int value)) {
    if (View_Item* it = Last_Of_Kind(area, {VI_CHECK, VI_RADIO, VI_CHOICE, VI_PICTURE_LIST}))
        it->int_callback = callback;
}

void View_Area_Set_Value_Callback(int area, void (*callback)(double* value)) {
    if (View_Item* it = Last_Of_Kind(area, {VI_NUMBER})) it->double_callback = callback;
}

void View_Area_Add_Button(int area, int x, int y, int width, int height, const char* bitmap,
                          int picture_y, int transparent, int cursor, const char* tooltip,
                          int value, int* flag, int* enabled) {
    View_Item* it = Append(area, VI_BUTTON);
    if (it == nullptr) return;
    it->x = x;
    it->y = y;
    it->x2 = x + width;
    it->y2 = y + height;
    it->text = Copy_Text(bitmap);
    it->owns_text = true;
    it->aux = picture_y;
    it->extra = transparent;
    it->colour = cursor;
    it->second_text = Copy_Text(tooltip);
    it->font = value;
    it->bound_int = flag;
    it->enabled = enabled;
    Raise_Extent(area, x + width, y + height);
}

void View_Area_Add_Marker(int area, int id) {
    if (View_Item* it = Append(area, VI_MARKER)) it->aux = id;
}

int View_Area_Delete_From_Marker(int area, int id) {
    Scrollable_View_Area* a = View_Area_Slot(area);
    if (a == nullptr) return 0;
    View_Item* before = nullptr;
    for (View_Item* it = a->first; it != nullptr; before = it, it = it->next) {
        if (it->kind != VI_MARKER || it->aux != id) continue;
        if (before != nullptr)
            before->next = nullptr;
        else
            a->first = nullptr;
        a->last = before;
        View_Items_Free(it);
        break;
    }
    return 0;
}

void View_Item_Screen_Position(int area, const View_Item* item, int* x, int* y) {
    Scrollable_View_Area* a = View_Area_Slot(area);
    if (a == nullptr || item == nullptr) return;
    Hit_Context c = Context_Of(area, *a);
    if (x) *x = c.ox + item->x;
    if (y) *y = c.oy + item->y;
}

int View_Item_Right(const View_Item* it) {
    if (it == nullptr) return 0;
    switch (it->kind) {
    case VI_TEXT: return it->x + Width_In(it->text, it->font);
    case VI_CHECK:
    case VI_RADIO: return it->text != nullptr ? it->x + Width_In(it->text, it->font) : it->x - 8;
    case VI_SELECT: return it->x + Width_In(it->text, it->font) + 4;
    case VI_NUMBER:
    case VI_STRING: return it->x + Field_Width(it) + 7;
    case VI_CHOICE: return it->x + Even(it->aux) + 25;
    case VI_PICTURE_LIST: return it->x + Picture_Field_Width(it);
    case VI_MASK: return it->x2;
    default: return std::max(it->x, it->x2);
    }
}

int View_Area_Last_Right(int area) {
    Scrollable_View_Area* a = View_Area_Slot(area);
    return a != nullptr && a->last != nullptr ? View_Item_Right(a->last) : 0;
}

View_Item* View_Area_Append_Item(int area) {
    return Append(area, 0);
}

void View_Area_Add_Mask(int area, int x, int y, const View_Mask* mask, int colour) {
    if (mask == nullptr) return;
    View_Item* it = Append(area, VI_MASK);
    if (it == nullptr) return;
    it->x = x;
    it->y = y;
    it->x2 = x + mask->width - 1;
    it->y2 = y + mask->height - 1;
    it->colour = colour;
    it->data = const_cast<View_Mask*>(mask);
    Raise_Extent(area, it->x2 + 10, it->y2 + 10);
}

void View_Area_Add_Tree_Image(int area, int image, int x1, int y1, int x2, int y2, int colour) {
    View_Item* it = Append_Rect(area, VI_TREE_IMAGE, x1, y1, x2, y2, 10);
    if (it == nullptr) return;
    it->colour = colour;
    it->value_or_state = As_Pointer(image);
}

void View_Area_Set_Check_Images(int area, int image_on, int image_off) {
    View_Item* it = Last_Of_Kind(area, {VI_CHECK, VI_RADIO});
    if (it == nullptr) return;
    it->data = As_Pointer(image_on);
    it->value_or_state = As_Pointer(image_off);
}

void View_Area_Add_Picture_List(int area, int x, int y, const char* bitmap, int picture_w,
                                int picture_h, int count, int code, int* selection, int* enabled) {
    View_Item* it = Append(area, VI_PICTURE_LIST);
    if (it == nullptr) return;
    it->x = x;
    it->y = y;
    it->text = Copy_Text(bitmap);
    it->owns_text = true;
    it->x2 = std::max(0, picture_w);
    it->y2 = std::max(0, picture_h);
    it->extra = count;
    it->aux = code;
    it->bound_int = selection;
    it->enabled = enabled;
    if (selection != nullptr && (*selection < 0 || *selection >= count)) *selection = 0;
    Raise_Extent(area, x + it->x2 + 31, y + it->y2 + 16);
}

View_Item* View_Items_Hover_Item(int index, int mx, int my, int r[4]) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return nullptr;
    const Hit_Context c = Context_Of(index, *a);
    for (View_Item* it = a->first; it != nullptr; it = it->next) {
        if (it->kind == VI_BUTTON) {
            if (!Enabled(it)) continue;
        } else if (it->kind == VI_CLICK) {
            if (it->aux == 0 && it->text == nullptr) continue;
        } else {
            continue;
        }
        const int X = c.ox + it->x, Y = c.oy + it->y, X2 = c.ox + it->x2, Y2 = c.oy + it->y2;
        r[0] = std::min(X, X2);
        r[1] = std::min(Y, Y2);
        r[2] = std::max(X, X2);
        r[3] = std::max(Y, Y2);
        if (mx >= r[0] && mx <= r[2] && my >= r[1] && my <= r[3]) return it;
    }
    return nullptr;
}

void View_Items_Hover(int index, View_Item* item, bool on) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr || item == nullptr) return;
    const Hit_Context c = Context_Of(index, *a);
    const bool        button = item->kind == VI_BUTTON;
    const int         cursor = button ? item->colour : item->aux;
    const char*       tip = button ? item->second_text : item->text;
    if (on) {
        if (button && a->activity == 1)
            Draw_In_Area(c, [&] { Draw_Button_Frame(item, c.ox + item->x, c.oy + item->y, 2); });
        if (cursor != 0) setMouseCursor(cursor);
        if (tip != nullptr && *tip != '\0') View_Tooltip_Show(tip, M_XPOS, M_YPOS);
    } else {
        View_Tooltip_Hide();
        if (button && a->activity == 1)
            Draw_In_Area(c, [&] {
                Draw_Button_Frame(item, c.ox + item->x, c.oy + item->y, Enabled(item) ? 1 : 0);
            });
        setMouseCursor(0);
    }
}

void View_Tooltip_Show(const char* text, int mouse_x, int mouse_y) {
    View_Tooltip_Hide();
    if (text == nullptr || *text == '\0') return;
    Pop_RFont(kSheetFont);
    const int line_h = RFONT_HEIGHT;
    int       lines = 1, widest = 0;
    for (const char* p = text;;) {
        const char* end = strchr(p, '\n');
        const int   n = end != nullptr ? static_cast<int>(end - p) : static_cast<int>(strlen(p));
        widest = std::max(widest, pxQTxX(p, n, nullptr));
        if (end == nullptr) break;
        p = end + 1;
        if (*p == '\0') break; // a last newline opens no line
        ++lines;
    }
    int x1 = mouse_x, y1 = mouse_y + 20;
    int x2 = x1 + widest + 10, y2 = y1 + lines * line_h + 5;
    if (x2 > NPIXEL_X - 9) {
        x1 -= x2 - (NPIXEL_X - 9);
        x2 = NPIXEL_X - 9;
    }
    if (y2 > NPIXEL_Y - 9) {
        y1 -= y2 - (NPIXEL_Y - 9);
        y2 = NPIXEL_Y - 9;
    }
    if (Save_Screen_Rectangle(x1, y1, x2, y2) != 0) {
        Push_RFont();
        return;
    }
    g_tooltip = {true, x1, y1, x2, y2};
    const int colour = pxQFgc(nullptr);
    int       vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Ui_Fill(x1, y1, x2, y2, WHITE_CI);
    Ui_Frame(x1, y1, x2, y2, BLACK_CI);
    int k = 1;
    for (const char* p = text; *p != '\0'; ++k) {
        const char* end = strchr(p, '\n');
        const int   n = end != nullptr ? static_cast<int>(end - p) : static_cast<int>(strlen(p));
        pxText(x1 + 5, y1 + k * line_h, p, n);
        if (end == nullptr) break;
        p = end + 1;
    }
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
    Push_RFont();
}

void View_Tooltip_Show_At(const char* const* lines, int count, int x1, int y1, int x2, int y2) {
    View_Tooltip_Hide();
    if (lines == nullptr || count <= 0 || x2 < x1 || y2 < y1) return;
    if (Save_Screen_Rectangle(x1, y1, x2, y2) != 0) return;
    g_tooltip = {true, x1, y1, x2, y2};
    const int colour = pxQFgc(nullptr);
    int       vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Ui_Fill(x1, y1, x2, y2, Nearest_RGB_Color(255, 255, 255));
    Ui_Frame(x1, y1, x2, y2, Nearest_RGB_Color(64, 64, 64));
    Pop_RFont(kSheetFont);
    for (int k = 0; k < count; ++k)
        if (lines[k])
            pxText(x1 + 3, y1 + 12 * k + 12, lines[k], static_cast<int>(strlen(lines[k])));
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
    pxFgc(colour);
}

void View_Tooltip_Hide() {
    if (!g_tooltip.shown) return;
    g_tooltip.shown = false;
    Restore_Screen_Rectangle(g_tooltip.x1, g_tooltip.y1, g_tooltip.x2, g_tooltip.y2);
    Screen_Mark_Changed();
}

bool View_Tooltip_Shown(int box[4]) {
    if (g_tooltip.shown && box != nullptr) {
        box[0] = g_tooltip.x1;
        box[1] = g_tooltip.y1;
        box[2] = g_tooltip.x2;
        box[3] = g_tooltip.y2;
    }
    return g_tooltip.shown;
}
