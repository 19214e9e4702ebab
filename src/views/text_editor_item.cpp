#include "views/text_editor_item.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/text_utils.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/ui/clipboard.h"
#include "host/ui/events.h"
#include "host/ui/menu.h"
#include "host/ui/sleep.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

constexpr int kLineHeight = 14;
constexpr int kPasteLimit = 5000;

constexpr int kKeyCtrlA = 1;
constexpr int kKeyCtrlC = 3;
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyCtrlV = 22;
constexpr int kKeyCtrlX = 24;
constexpr int kKeyHome = 327;
constexpr int kKeyUp = 328;
constexpr int kKeyPgUp = 329;
constexpr int kKeyLeft = 331;
constexpr int kKeyRight = 333;
constexpr int kKeyEnd = 335;
constexpr int kKeyDown = 336;
constexpr int kKeyPgDn = 337;
constexpr int kKeyDel = 339;
constexpr int kKeyCtrlEnd = 373;
constexpr int kKeyCtrlHome = 375;

// The editor being edited: text measuring honours its fixed-width font 0.
Text_Editor_State* g_editing = nullptr;
// The press outside the editor that ended the last editing, until taken.
bool g_end_press = false;
int  g_end_press_x = 0, g_end_press_y = 0;

// Width of the first n characters of text in the editor's font; font 0
// measures 8 pixels a character less 3.
int Width(const Text_Editor_State& s, const char* text, int n) {
    if (n <= 0) return 0;
    if (s.font == 0) return 8 * n - 3;
    Pop_RFont(s.font);
    const int w = pxQTxX(text, n, nullptr);
    Push_RFont();
    return w;
}

int Lines(const Text_Editor_State& s) {
    return std::max(0, static_cast<int>(s.line_start.size()) - 1);
}

// The line that holds the position (the last line for the end of the text).
int Line_Of(const Text_Editor_State& s, int pos) {
    const int lines = Lines(s);
    for (int k = 0; k < lines; ++k)
        if (pos < s.line_start[k + 1]) return k;
    return std::max(0, lines - 1);
}

// The characters of line k without its newline.
int Visible_Length(const Text_Editor_State& s, int k) {
    int n = s.line_start[k + 1] - s.line_start[k];
    if (n > 0 && s.text[s.line_start[k] + n - 1] == '\n') --n;
    return n;
}

// The last position the cursor may take: before the text's final newline,
// or behind its last character when it has none (otherwise typing at the
// end of such a text would land before its last character).
int Last_Position(const Text_Editor_State& s) {
    if (s.length > 0 && s.text[s.length - 1] != '\n') return s.length;
    return std::max(0, s.length - 1);
}

// Line table: line starts from the beginning of the text; lines break at a
// newline, or after the last blank of the first prefix wider than the room
// (x2 - x1 - 20), or after that prefix when it has no blank.
void Build_Lines(Text_Editor_State& s) {
    s.line_start.clear();
    const int room = s.x2 - s.x1 - 20;
    int       pos = 0;
    for (;;) {
        s.line_start.push_back(pos);
        if (s.text[pos] == '\0') break;
        if (s.text[pos] == '\n') {
            ++pos;
            continue;
        }
        int n = 0; // up to and including the next newline, or to the end
        while (s.text[pos + n] != '\0' && s.text[pos + n] != '\n') ++n;
        const int body = n;
        if (s.text[pos + n] == '\n') ++n;
        int too_wide = 0; // the first prefix wider than the room
        for (int e = 1; e <= body; ++e)
            if (Width(s, s.text + pos, e) > room) {
                too_wide = e;
                break;
            }
        if (too_wide == 0) {
            pos += n;
            continue;
        }
        int e = too_wide;
        if (s.text[pos + e] == '\n') ++e;
        int cut = e;
        for (int i = std::min(e, n - 1); i >= 1; --i)
            if (s.text[pos + i] == ' ') {
                cut = i + 1; // the blank stays at the end of the line
                break;
            }
        pos += std::min(cut, n);
    }
}

void Set_Colour(int r, int g, int b) {
    pxFgc(Nearest_RGB_Color(r, g, b));
}

bool Has_Selection(const Text_Editor_State& s) {
    return s.sel_end > s.sel_start;
}

void Clear_Selection(Text_Editor_State& s) {
    s.sel_start = s.sel_end = 0;
}

// Lays the text out and draws it (no caret); the viewport is the rectangle
// inset by one pixel within the current one.
void Redraw(Text_Editor_State& s) {
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const int colour = pxQFgc(nullptr);
    pxView(std::max(vx1, s.x1 + 1), std::max(vy1, s.y1 + 1), std::min(vx2, s.x2 - 1),
           std::min(vy2, s.y2 - 1));
    pxFgc(s.background);
    pxRect(s.x1 + 1, s.y1 + 1, s.x2 - 1, s.y2 - 1);
    s.visible_lines = std::max(0, (s.y2 - s.y1 - 22) / kLineHeight);
    Build_Lines(s);
    const int lines = Lines(s);
    if (s.font != 0) Pop_RFont(s.font);
    for (int k = 0; k <= s.visible_lines && s.first_line + k < lines; ++k) {
        const int line = s.first_line + k;
        const int start = s.line_start[line];
        const int n = Visible_Length(s, line);
        const int base = s.y1 + 16 + kLineHeight * k;
        const int x = s.x1 + 7;
        if (Has_Selection(s)) {
            const int a = std::max(s.sel_start, start), b = std::min(s.sel_end, start + n);
            if (a < b) {
                Set_Colour(153, 180, 209);
                pxRect(x + Width(s, s.text + start, a - start) + 1, base - 10,
                       x + Width(s, s.text + start, b - start), base + 2);
            }
        }
        pxFgc(s.text_colour);
        if (n > 0) {
            if (s.font != 0)
                pxText(x, base, s.text + start, n);
            else {
                Pop_RFont(0);
                pxText(x, base, s.text + start, n);
                Push_RFont();
            }
        }
    }
    if (s.font != 0) Push_RFont();
    s.caret_x = 0;
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
}

void Erase_Caret(Text_Editor_State& s) {
    if (s.caret_x == 0) return;
    pxFgc(s.background);
    pxLine(s.caret_x, s.caret_y - 10, s.caret_x, s.caret_y + 4);
    s.caret_x = 0;
}

void Draw_Caret(Text_Editor_State& s) {
    Erase_Caret(s);
    const int line = Line_Of(s, s.cursor);
    if (line < s.first_line || line > s.first_line + s.visible_lines) return;
    const int start = s.line_start[line];
    const int x =
        s.cursor > start ? s.x1 + 7 + 2 + Width(s, s.text + start, s.cursor - start) : s.x1 + 7;
    const int y = s.y1 + 16 + kLineHeight * (line - s.first_line);
    Set_Colour(0, 0, 255);
    pxLine(x, y - 10, x, y + 4);
    s.caret_x = x;
    s.caret_y = y;
}

// The fill bar of the buffer along the bottom edge and, when not all lines
// are shown, the thumb along the right edge.
void Draw_Indicator(const Text_Editor_State& s) {
    const int colour = pxQFgc(nullptr);
    const int full = s.max_length > 0 ? s.length * (s.x2 - s.x1 - 7) / s.max_length : 0;
    Set_Colour(255, 140, 140);
    pxRect(s.x1 + 2, s.y2 - 3, s.x1 + 2 + full, s.y2 - 2);
    const int entries = static_cast<int>(s.line_start.size());
    if (s.visible_lines < entries && entries > 1) {
        const float h = static_cast<float>(s.y2 - s.y1 - 4);
        const int   t1 = s.y1 + 2 + static_cast<int>(h * s.first_line / (entries - 1));
        const int   t2 =
            s.y1 + 2 + static_cast<int>(h * (s.first_line + s.visible_lines + 1) / (entries - 1));
        Set_Colour(88, 199, 143);
        pxRect(s.x2 - 3, t1, s.x2 - 2, std::min(t2, s.y2 - 2));
    }
    pxFgc(colour);
}

// The line's position whose width from the line start first reaches dx,
// or the line's last character.
int Position_At_Offset(const Text_Editor_State& s, int line, int dx) {
    const int start = s.line_start[line];
    const int last = std::max(start, s.line_start[line + 1] - 1);
    for (int p = start; p < last; ++p)
        if (Width(s, s.text + start, p - start) >= dx) return p;
    return std::min(last, Last_Position(s));
}

void Cursor_From_Mouse(Text_Editor_State& s, int mx, int my) {
    const int lines = Lines(s);
    const int line = std::max(0, (my - s.y1 - 7) / kLineHeight + s.first_line);
    if (lines == 0 || line >= lines) {
        s.cursor = Last_Position(s);
        return;
    }
    const int start = s.line_start[line];
    const int last = std::max(start, s.line_start[line + 1] - 1);
    int       best = start, best_d = abs(mx - (s.x1 + 7));
    for (int p = start + 1; p <= last; ++p) {
        const int d = abs(mx - (s.x1 + 7 + Width(s, s.text + start, p - start) + 2));
        if (d < best_d) {
            best = p;
            best_d = d;
        }
    }
    s.cursor = std::min(best, Last_Position(s));
}

void Keep_Cursor_Visible(Text_Editor_State& s) {
    const int line = Line_Of(s, s.cursor);
    bool      moved = false;
    if (line < s.first_line) {
        s.first_line = line;
        moved = true;
    } else if (line > s.first_line + s.visible_lines) {
        s.first_line = line - s.visible_lines;
        moved = true;
    }
    if (moved) Redraw(s);
}

void Delete_Selection(Text_Editor_State& s) {
    if (!Has_Selection(s)) return;
    const int a = s.sel_start, b = s.sel_end;
    memmove(s.text + a, s.text + b, static_cast<size_t>(s.length - b) + 1);
    memset(s.text + s.length - (b - a) + 1, 0, static_cast<size_t>(b - a));
    s.cursor = a;
    Clear_Selection(s);
    s.length = static_cast<int>(strlen(s.text));
    Redraw(s);
}

// Inserts one character at the cursor while the buffer has room.
void Insert(Text_Editor_State& s, char c) {
    if (s.length >= s.max_length) return;
    memmove(s.text + s.cursor + 1, s.text + s.cursor, static_cast<size_t>(s.length - s.cursor) + 1);
    s.text[s.cursor] = c;
    ++s.length;
    ++s.cursor;
}

void Delete_At(Text_Editor_State& s, int pos) {
    memmove(s.text + pos, s.text + pos + 1, static_cast<size_t>(s.length - pos));
    --s.length;
}

void Copy_Selection(const Text_Editor_State& s) {
    if (!Has_Selection(s)) return;
    const int n = s.sel_end - s.sel_start;
    char*     copy = static_cast<char*>(malloc(static_cast<size_t>(n) + 1));
    if (copy == nullptr) return;
    memcpy(copy, s.text + s.sel_start, static_cast<size_t>(n));
    copy[n] = '\0';
    KWSSetClipboardText(copy);
    free(copy);
}

void Paste(Text_Editor_State& s) {
    Delete_Selection(s);
    char* buffer = static_cast<char*>(malloc(kPasteLimit + 1));
    if (buffer == nullptr) return;
    const int n = KWSGetClipboardText(buffer, kPasteLimit + 1);
    for (int i = 0; i < n && s.length < s.max_length; ++i) {
        // A carriage return is a newline; CR LF counts once.
        if (buffer[i] == '\r') {
            Insert(s, '\n');
            if (i + 1 < n && buffer[i + 1] == '\n') ++i;
        } else {
            Insert(s, buffer[i]);
        }
    }
    free(buffer);
}

void Type(Text_Editor_State& s, int key) {
    Delete_Selection(s);
    Insert(s, key == kKeyEnter ? '\n' : static_cast<char>(key));
}

// Up, down, PgUp and PgDn: by lines at the cursor's x offset.
void Move_Lines(Text_Editor_State& s, int delta) {
    const int line = Line_Of(s, s.cursor);
    const int to = std::clamp(line + delta, 0, std::max(0, Lines(s) - 1));
    if (Lines(s) == 0) return;
    const int dx = Width(s, s.text + s.line_start[line], s.cursor - s.line_start[line]);
    s.cursor = Position_At_Offset(s, to, dx);
}

// A cursor key; false for any other key.
bool Move(Text_Editor_State& s, int key) {
    const int line = Lines(s) > 0 ? Line_Of(s, s.cursor) : 0;
    switch (key) {
    case kKeyLeft: s.cursor = std::max(0, s.cursor - 1); break;
    case kKeyRight: s.cursor = std::min(Last_Position(s), s.cursor + 1); break;
    case kKeyUp: Move_Lines(s, -1); break;
    case kKeyDown: Move_Lines(s, 1); break;
    case kKeyPgUp: Move_Lines(s, -std::max(1, s.visible_lines)); break;
    case kKeyPgDn: Move_Lines(s, std::max(1, s.visible_lines)); break;
    case kKeyHome:
        if (Lines(s) > 0) s.cursor = s.line_start[line];
        break;
    case kKeyEnd:
        if (Lines(s) > 0) s.cursor = std::max(s.line_start[line], s.line_start[line + 1] - 1);
        break;
    case kKeyCtrlHome: s.cursor = 0; break;
    case kKeyCtrlEnd: s.cursor = Last_Position(s); break;
    default: return false;
    }
    s.cursor = std::clamp(s.cursor, 0, Last_Position(s));
    if (Has_Selection(s)) {
        Clear_Selection(s);
        Redraw(s);
    }
    return true;
}

void Key(Text_Editor_State& s, int key) {
    if (key == kKeyCtrlA) {
        s.sel_start = 0;
        s.sel_end = Last_Position(s);
        s.cursor = s.sel_end;
    } else if (key == kKeyCtrlC) {
        Copy_Selection(s);
    } else if (key == kKeyCtrlX) {
        Copy_Selection(s);
        Delete_Selection(s);
    } else if (key == kKeyCtrlV) {
        Paste(s);
    } else if (key == kKeyEnter || (key >= 32 && key <= 255)) {
        Type(s, key);
    } else if (key == kKeyBackspace) {
        if (Has_Selection(s))
            Delete_Selection(s);
        else if (s.cursor > 0)
            Delete_At(s, --s.cursor);
    } else if (key == kKeyDel) {
        if (Has_Selection(s))
            Delete_Selection(s);
        else if (s.cursor < Last_Position(s))
            Delete_At(s, s.cursor);
    } else if (!Move(s, key)) {
        Redraw(s);
        return;
    }
    Redraw(s);
    Keep_Cursor_Visible(s);
}

void Scroll_Lines(Text_Editor_State& s, int delta) {
    const int entries = static_cast<int>(s.line_start.size());
    if (delta > 0 && s.first_line + s.visible_lines < entries - 2) {
        ++s.first_line;
        Move_Lines(s, 1);
    } else if (delta < 0 && s.first_line > 0) {
        --s.first_line;
        Move_Lines(s, -1);
    } else {
        return;
    }
    Redraw(s);
}

bool Inside(const Text_Editor_State& s, int x, int y) {
    return x >= s.x1 && x <= s.x2 && y >= s.y1 && y <= s.y2;
}

// A left press inside: the cursor to the mouse; dragging more than 5 pixels
// selects from the press position, scrolling at the top and bottom edges.
void Press(Text_Editor_State& s) {
    const int mx0 = M_XPOS, my0 = M_YPOS;
    Cursor_From_Mouse(s, mx0, my0);
    const int anchor = s.cursor;
    bool      dragging = false;
    if (Has_Selection(s)) {
        Clear_Selection(s);
        Redraw(s);
    }
    Draw_Caret(s);
    while (M_LEFT) {
        KWSMessage m;
        InitKWSMessage(&m);
        m.timeout_ms = 50;
        const int kind = GetKWSMessage(KWS_MSG_TIMER | KWS_MSG_MOVE | KWS_MSG_LEFT_UP, &m);
        if (kind == 0 && M_LEFT) break; // nothing more comes
        if (!M_LEFT) break;
        if (!dragging && (abs(M_XPOS - mx0) > 5 || abs(M_YPOS - my0) > 5)) dragging = true;
        if (!dragging) continue;
        if (M_YPOS >= s.y2)
            Scroll_Lines(s, 1);
        else if (M_YPOS <= s.y1)
            Scroll_Lines(s, -1);
        Cursor_From_Mouse(s, M_XPOS, M_YPOS);
        s.sel_start = std::min(anchor, s.cursor);
        s.sel_end = std::max(anchor, s.cursor);
        Redraw(s);
        Draw_Caret(s);
    }
    if (!Has_Selection(s)) Clear_Selection(s);
}

void Special_Character() {
    Text_Editor_State* s = g_editing;
    if (s == nullptr) return;
    const int c = Get_UserSelected_SpecialCharacter();
    if (c < 0) return;
    Delete_Selection(*s);
    if (s->length < s->max_length) Insert(*s, c == 13 ? '\n' : static_cast<char>(c));
    Redraw(*s);
}

void Right_Menu() {
    KWS_Menu_Entry entry{"Sonderzeichen", 1, nullptr, nullptr, Special_Character};
    KWS_Menu       menu{1, 13, &entry};
    Menue_Manager(&menu);
}

Text_Editor_State* State_Of(View_Item* it) {
    return it != nullptr && it->kind == VI_EDITOR
               ? static_cast<Text_Editor_State*>(it->value_or_state)
               : nullptr;
}

} // namespace

void View_Area_Add_Text_Editor(int area, int x1, int y1, int x2, int y2, char* buffer,
                               int max_length, int text_colour, int background, int frame,
                               int* enabled) {
    if (buffer == nullptr || View_Area_Slot(area) == nullptr) return;
    auto* s = new (std::nothrow) Text_Editor_State;
    if (s == nullptr) Fatal_Out_Of_Memory();
    View_Item* it = View_Area_Append_Item(area);
    it->kind = VI_EDITOR;
    it->x = x1;
    it->y = y1;
    it->x2 = x2;
    it->y2 = y2;
    it->text = buffer;
    it->colour = text_colour;
    it->extra = background;
    it->aux = frame;
    it->enabled = enabled;
    it->value_or_state = s;
    s->line_start.reserve(50);
    s->max_length = std::max(0, max_length);
    s->text = buffer;
    s->length = static_cast<int>(strlen(buffer));
    s->text_colour = text_colour;
    s->background = background;
    s->item = it;
    Scrollable_View_Area* a = View_Area_Slot(area);
    a->extent_w = std::max(a->extent_w, std::max(x1, x2) + 4);
    a->extent_h = std::max(a->extent_h, std::max(y1, y2) + 4);
}

void View_Area_Set_Editor_Font(int area, int font) {
    Scrollable_View_Area* a = View_Area_Slot(area);
    if (a == nullptr) return;
    if (Text_Editor_State* s = State_Of(a->last)) s->font = font;
}

int Text_Pixel_Width(const char* text, int n) {
    if (text == nullptr || n <= 0) return 0;
    return pxQTxX(text, n, nullptr);
}

int Editor_Text_Extent(const char* text, int n, int* extent) {
    int w = 0;
    if (g_editing != nullptr && g_editing->font == 0)
        w = n > 0 ? 8 * n - 3 : 0;
    else
        w = Text_Pixel_Width(text, n);
    if (extent != nullptr) *extent = w;
    return w;
}

void Text_Editor_Draw(View_Item* item, int x1, int y1, int x2, int y2) {
    Text_Editor_State* s = State_Of(item);
    if (s == nullptr) return;
    s->x1 = x1;
    s->y1 = y1;
    s->x2 = x2;
    s->y2 = y2;
    s->length = static_cast<int>(strlen(s->text));
    s->first_line = g_editing == s ? s->first_line : 0;
    Redraw(*s);
}

int Text_Editor_Edit(View_Item* item, int x1, int y1, int x2, int y2, int vx1, int vy1, int vx2,
                     int vy2) {
    Text_Editor_State* s = State_Of(item);
    if (s == nullptr) return 0;
    int ox1, oy1, ox2, oy2;
    pxQVwp(&ox1, &oy1, &ox2, &oy2);
    const int colour = pxQFgc(nullptr);
    pxView(std::max(vx1, x1), std::max(vy1, y1), std::min(vx2, x2), std::min(vy2, y2));
    s->x1 = x1;
    s->y1 = y1;
    s->x2 = x2;
    s->y2 = y2;
    s->text_colour = item->colour;
    s->background = item->extra;
    s->length = static_cast<int>(strlen(s->text));
    s->cursor = std::clamp(s->cursor, 0, Last_Position(*s));
    Clear_Selection(*s);
    g_editing = s;
    Redraw(*s);
    Press(*s);
    Keep_Cursor_Visible(*s);
    Draw_Caret(*s);
    Draw_Indicator(*s);
    for (;;) {
        int kind = 0;
        if (hitkey() == -1) {
            KWSMessage m;
            InitKWSMessage(&m);
            kind = GetKWSMessage(
                KWS_MSG_KEY | KWS_MSG_WHEEL | KWS_MSG_RIGHT_DOWN | KWS_MSG_LEFT_DOWN, &m);
            if (kind == 0 && hitkey() == -1) break; // nothing more comes
        }
        if (hitkey() != -1) {
            Key(*s, getkey());
        } else if (kind == KWS_MSG_WHEEL) {
            if (M_SCROLL != 0) Scroll_Lines(*s, M_SCROLL < 0 ? 1 : -1);
            M_SCROLL = 0;
        } else if (kind == KWS_MSG_LEFT_DOWN) {
            if (!Inside(*s, M_XPOS, M_YPOS)) {
                g_end_press = true;
                g_end_press_x = M_XPOS;
                g_end_press_y = M_YPOS;
                break;
            }
            Press(*s);
            Keep_Cursor_Visible(*s);
        } else if (kind == KWS_MSG_RIGHT_DOWN) {
            Right_Menu();
            s->length = static_cast<int>(strlen(s->text));
            Redraw(*s);
        }
        Draw_Caret(*s);
        Draw_Indicator(*s);
    }
    Erase_Caret(*s);
    s->first_line = 0;
    Clear_Selection(*s);
    Redraw(*s);
    g_editing = nullptr;
    pxFgc(colour);
    pxView(ox1, oy1, ox2, oy2);
    return 0;
}

bool Text_Editor_Take_End_Press(int* x, int* y) {
    if (!g_end_press) return false;
    g_end_press = false;
    if (x) *x = g_end_press_x;
    if (y) *y = g_end_press_y;
    return true;
}

void Text_Editor_Free(Text_Editor_State* state) {
    delete state;
}
