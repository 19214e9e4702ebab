#include "widgets/sheet_texts.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/message.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "widgets/hover.h"

namespace {

Sheet_Draw_State g_sheet;

struct Shadow_Entry {
    int*   variable;
    double shadow;
    int    level;
};
struct Clamp_Entry {
    double* variable;
    double  minimum, maximum;
    int     level;
};
Shadow_Entry g_shadows[kSheet_Registry_Size];
int          g_shadow_count = 0;
Clamp_Entry  g_clamps[kSheet_Registry_Size];
int          g_clamp_count = 0;
int          g_drop_shadows = 1;

int Ink(const int* enabled) {
    return (enabled && *enabled == 0) ? Sheet_Disabled_Colour() : g_sheet.text_colour;
}

bool Has_Area() {
    return g_sheet.area >= 0;
}

// A text item in the font code; its width by the width rule.
int Add_Text(int x, int y, const char* text, int font, int colour) {
    if (!text) text = "";
    View_Area_Add_Text(g_sheet.area, x, y, text, font, colour, 0);
    return Sheet_Text_Width(text, font);
}

// Width of a label piece: w + 3 + s, s for an empty text.
int Piece_Width(const char* text, int font, int s) {
    const int w = Text_Width_In_Font(text ? text : "", font);
    return w > 0 ? w + 3 + s : s;
}

void Record_Last(int x, int y, int width, int state) {
    g_sheet.last_left = x;
    g_sheet.last_top = y - 13;
    g_sheet.last_right = x + width;
    g_sheet.last_bottom = y + 5;
    g_sheet.last_state = state;
}

int Align_X(int x, int width, int horizontal) {
    if (horizontal == 1) return x - width;
    if (horizontal == 4) return x - Round_Half_Away(width / 2.0);
    return x;
}

int Align_Y(int y, int vertical) {
    return vertical == 0 ? y + 9 : vertical == 4 ? y + 5 : y;
}

// x of the current area's centre: its hover entry, or its visible rectangle.
int Area_Centre_X() {
    if (const Hover_Entry* e = Hover_Entry_Of_Area(g_sheet.area)) return (e->x1 + e->x2) / 2;
    int w = 0, h = 0, sx = 0, sy = 0;
    View_Area_Visible_Size(g_sheet.area, &w, &h);
    View_Area_Inquire_Scroll(g_sheet.area, &sx, &sy);
    return sx + w / 2;
}

int Centred(int x, int y, const char* text, const int* enabled) {
    const int width = Sheet_Text_Width(text, g_sheet.font);
    const int s = (g_sheet.font & kSheet_Style_Bits) ? 1 : 0;
    const int half = (text && text[0]) ? Round_Half_Away(width / 2.0) : s;
    Add_Text(x - half, y, text, g_sheet.font, Ink(enabled));
    return width;
}

int Label_Sub(int x, int y, const char* text, const char* sub, const int* enabled, int font) {
    const bool bold = (font & kSheet_Bold) != 0;
    const int  s = bold ? 2 : 0;
    const int  ink = Ink(enabled);
    View_Area_Add_Text(g_sheet.area, x, y, text ? text : "", bold ? 0x11000 : kSheet_Font, ink, 0);
    int width = Piece_Width(text, kSheet_Font, s);
    if (sub && sub[0]) {
        View_Area_Add_Text(g_sheet.area, x + width + 1, y + 1, sub,
                           bold ? 0x11002 : kSheet_Small_Font, ink, 0);
        const int w2 = Text_Width_In_Font(sub, kSheet_Small_Font);
        width += w2 > 0 ? w2 + 4 + s : 1 + s;
    }
    return width;
}

int Aligned_Label_Sub(int x, int y, const char* text, const char* sub, int vertical, int horizontal,
                      const int* enabled) {
    const int font = g_sheet.font;
    const int style = font & kSheet_Style_Bits;
    const int w = Text_Width_In_Font(text ? text : "", kSheet_Font);
    int       e = w > 0 ? w + 3 : 0;
    if (font & 0x60000)
        e += 2;
    else if (font & kSheet_Bold)
        e += 2;
    int total = e;
    if (sub && sub[0]) {
        const int w2 = Text_Width_In_Font(sub, kSheet_Small_Font);
        total = e + (w2 > 0 ? w2 + 6 : 3) - (style ? 0 : 2);
    }
    const int ax = Align_X(x, total, horizontal), ay = Align_Y(y, vertical);
    const int ink = Ink(enabled);
    View_Area_Add_Text(g_sheet.area, ax, ay, text ? text : "", style + kSheet_Font, ink, 0);
    if (sub && sub[0])
        View_Area_Add_Text(g_sheet.area, ax + e + 1, ay + 1, sub, style + 0x1002, ink, 0);
    return total;
}

int String_Field(int x, int y, char* buffer, int state) {
    int* activity = state == 1 ? &g_sheet.enabled : &g_sheet.read_only;
    int  colour = (state == 1 || state == -1) ? g_sheet.text_colour : Sheet_Disabled_Colour();
    View_Area_Add_String(g_sheet.area, x + 7, y, buffer, 0, colour, activity);
    const int w = Text_Width_In_Font(buffer, 0);
    const int width = (buffer && buffer[0]) ? w + 16 : 13;
    Record_Last(x, y, width, state);
    return width;
}

Shadow_Entry* Find_Shadow(int* variable, int level) {
    for (int i = 0; i < g_shadow_count; ++i)
        if (g_shadows[i].variable == variable && (level < 0 || g_shadows[i].level == level))
            return &g_shadows[i];
    return nullptr;
}

// Sheet lines of the message channel: text items of the current area.
bool Sheet_Line_Sink(int x, int y, int font_code, const char* text) {
    if (!Has_Area()) return false;
    Sheet_Set_Font_Flags(font_code);
    const int colour = g_sheet.text_colour;
    Markup_Walk(text, [&](const Markup_Piece& p) {
        if (p.len <= 0) return;
        char      piece[MSG_TEXT_MAX + 1];
        const int n = p.len < MSG_TEXT_MAX ? p.len : MSG_TEXT_MAX;
        memcpy(piece, p.text, static_cast<size_t>(n));
        piece[n] = '\0';
        if (p.bold) {
            x += Sheet_Draw_Bold_Text(x, y, piece, nullptr);
        } else {
            if (p.colour >= 0) g_sheet.text_colour = p.colour;
            x += Sheet_Draw_Text(x, y, piece, nullptr);
            g_sheet.text_colour = colour;
        }
    });
    return true;
}

} // namespace

int Round_Half_Away(double v) {
    return static_cast<int>(v >= 0.0 ? v + 0.5 : v - 0.5);
}

Sheet_Draw_State& Sheet_State() {
    return g_sheet;
}

void Sheet_Texts_Reset() {
    g_sheet = Sheet_Draw_State{};
    g_shadow_count = 0;
    g_clamp_count = 0;
    g_drop_shadows = 1;
}

void Sheet_Select_Area(int area) {
    Msg_Set_Sheet_Sink(Sheet_Line_Sink);
    g_sheet.area = area;
    Hover_Items_Clear();
    g_sheet.font = kSheet_Font;
    g_sheet.text_colour = Nearest_RGB_Color(0, 0, 0);
    g_sheet.fill_colour = Nearest_RGB_Color(255, 255, 255);
    g_sheet.area_left = g_sheet.area_top = -1000;
    if (const Hover_Entry* e = Hover_Entry_Of_Area(area)) {
        g_sheet.escape_code = e->escape_code;
        g_sheet.area_left = e->x1;
        g_sheet.area_top = e->y1;
        g_sheet.displacement_x = e->displacement_x;
        g_sheet.displacement_y = e->displacement_y;
    }
}

int Sheet_Current_Area() {
    return g_sheet.area;
}
void Sheet_Set_Font_Flags(int font) {
    g_sheet.font = font;
}
int Sheet_Font_Flags() {
    return g_sheet.font;
}
void Sheet_Set_Text_Colour(int colour) {
    g_sheet.text_colour = colour;
}
int Sheet_Text_Colour() {
    return g_sheet.text_colour;
}
void Sheet_Set_Fill_Colour(int colour) {
    g_sheet.fill_colour = colour;
}
int Sheet_Fill_Colour() {
    return g_sheet.fill_colour;
}
void Sheet_Set_Readonly_Background(int colour) {
    g_sheet.readonly_background = colour;
}
int Sheet_Disabled_Colour() {
    return Nearest_RGB_Color(198, 195, 198);
}

int Markup_Text_Width(const char* text) {
    if (!text) return 0;
    int width = 0;
    Markup_Walk(text, [&](const Markup_Piece& p) {
        if (p.len > 0) width += pxQTxX(p.text, p.len, nullptr);
    });
    return width;
}

int Sheet_Text_Width(const char* text, int font) {
    const int s = (font & kSheet_Style_Bits) ? 2 : 0;
    Pop_RFont(font & ~kSheet_Style_Bits);
    const int w = Markup_Text_Width(text);
    Push_RFont();
    return w > 0 ? w + 3 + s : s;
}

int Sheet_List_Width(const char* first, int stride, int count, int font) {
    int widest = 0;
    for (int i = 0; first && i < count; ++i) {
        const int w = Sheet_Text_Width(first + static_cast<long>(i) * stride, font);
        if (w > widest) widest = w;
    }
    return 8 * (widest / 8) + 33;
}

int Sheet_Draw_Text(int x, int y, const char* text, const int* enabled) {
    if (!Has_Area()) return 0;
    return Add_Text(x, y, text, g_sheet.font, Ink(enabled));
}

int Sheet_Printf(int x, int y, const char* format, ...) {
    if (!Has_Area() || !format) return 0;
    char    text[256];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    return Add_Text(x, y, text, g_sheet.font, g_sheet.text_colour);
}

int Sheet_Draw_Bold_Text(int x, int y, const char* text, const int* enabled) {
    if (!Has_Area()) return 0;
    return Add_Text(x, y, text, g_sheet.font | 0x20000, Ink(enabled));
}

int Sheet_Printf_Bold(int x, int y, const char* format, ...) {
    if (!Has_Area() || !format) return 0;
    char    text[256];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    return Add_Text(x, y, text, g_sheet.font | 0x20000, g_sheet.text_colour);
}

int Sheet_Draw_Small_Text(int x, int y, const char* text, const int* enabled) {
    if (!Has_Area()) return 0;
    return Add_Text(x, y, text, g_sheet.font + 2, Ink(enabled));
}

int Sheet_Draw_Small_Bold_Text(int x, int y, const char* text, const int* enabled) {
    if (!Has_Area()) return 0;
    return Add_Text(x, y, text, g_sheet.font + 0x10002, Ink(enabled));
}

int Sheet_Draw_Aligned_Text(int x, int y, const char* text, int vertical, int horizontal,
                            const int* enabled) {
    if (!Has_Area()) return 0;
    const int width = Sheet_Text_Width(text, g_sheet.font);
    Add_Text(Align_X(x, width, horizontal), Align_Y(y, vertical), text, g_sheet.font, Ink(enabled));
    return width;
}

int Sheet_Add_Label(int x, int y, const char* text, int enabled) {
    return Add_Text(x, y, text, g_sheet.font, Ink(&enabled));
}

int Sheet_Add_Centred_Label(int x, int y, const char* text, const int* enabled) {
    return Centred(x, y, text, enabled);
}

int Sheet_Draw_Centred_Text(int y, const char* text, const int* enabled) {
    if (!Has_Area()) return 0;
    return Centred(Area_Centre_X(), y, text, enabled);
}

int Sheet_Draw_Centred_In_Area(int y, const char* text, const int* enabled) {
    return Sheet_Draw_Centred_Text(y, text, enabled);
}

int Sheet_Add_Link_Text(int x, int y, const char* text, int* flag, int value, const int* enabled) {
    const int width = Add_Text(x, y, text, g_sheet.font, Ink(enabled));
    if (!enabled || *enabled) {
        View_Area_Add_Click_Area(g_sheet.area, x, y - 10, x + width, y, value, flag);
        View_Area_Set_Click_Style(g_sheet.area, 18);
    }
    return width;
}

int Sheet_Draw_Link_Text(int x, int y, const char* text, int* flag, int value, const int* enabled) {
    if (!Has_Area()) return 0;
    return Sheet_Add_Link_Text(x, y, text, flag, value, enabled);
}

int Sheet_Add_Label_Sub(int x, int y, const char* text, const char* sub, const int* enabled) {
    return Label_Sub(x, y, text, sub, enabled, g_sheet.font);
}

int Sheet_Draw_Label_Sub(int x, int y, const char* text, const char* sub, const int* enabled) {
    if (!Has_Area()) return 0;
    return Label_Sub(x, y, text, sub, enabled, g_sheet.font);
}

int Sheet_Draw_Bold_Label_Sub(int x, int y, const char* text, const char* sub, const int* enabled) {
    if (!Has_Area()) return 0;
    return Label_Sub(x, y, text, sub, enabled, g_sheet.font | kSheet_Bold);
}

int Sheet_Add_Aligned_Label_Sub(int x, int y, const char* text, const char* sub, int vertical,
                                int horizontal, const int* enabled) {
    return Aligned_Label_Sub(x, y, text, sub, vertical, horizontal, enabled);
}

int Sheet_Draw_Aligned_Label_Sub(int x, int y, const char* text, const char* sub, int vertical,
                                 int horizontal, const int* enabled) {
    if (!Has_Area()) return 0;
    return Aligned_Label_Sub(x, y, text, sub, vertical, horizontal, enabled);
}

int Sheet_Draw_Label_Sub_Sup(int x, int y, const char* text, const char* sub, const char* sup,
                             const int* enabled) {
    if (!Has_Area()) return 0;
    int width = Label_Sub(x, y, text, sub, enabled, g_sheet.font);
    if (sup && sup[0]) {
        const bool bold = (g_sheet.font & kSheet_Bold) != 0;
        const int  s = bold ? 2 : 0;
        const int  k = (sub && sub[0]) ? 1 : 0;
        View_Area_Add_Text(g_sheet.area, x + width - k, y - 5, sup,
                           bold ? 0x11002 : kSheet_Small_Font, Ink(enabled), 0);
        width += Piece_Width(sup, kSheet_Small_Font, s) - k;
    }
    return width;
}

int Sheet_String_Field(int x, int y, char* buffer, int, int state) {
    if (!Has_Area() || !buffer) return 0;
    return String_Field(x, y, buffer, state);
}

int Sheet_Fixed_String_Field(int x, int y, char* buffer, int n, int state) {
    if (!Has_Area() || !buffer || n < 0 || n > kSheet_Fixed_Field_Max) return 0;
    char text[kSheet_Fixed_Field_Max + 1];
    snprintf(text, sizeof text, "%-*.*s", n, n, buffer);
    memcpy(buffer, text, static_cast<size_t>(n) + 1);
    return String_Field(x, y, buffer, state);
}

int Sheet_Limited_String_Field(int x, int y, char* buffer, int length, int n, int state) {
    if (!Has_Area()) return 0;
    if (Sheet_Fixed_String_Field(x, y, buffer, length > n ? length : n, state) == 0) return 0;
    View_Area_Set_String_Length(g_sheet.area, n);
    return 8 * n + 19;
}

int Sheet_Radio_Button(int x, int y, const char* text, int value, int* variable, int state) {
    if (!Has_Area() || !variable) return 0;
    const bool selected = *variable == value && state != 0;
    const int  font = selected ? (g_sheet.font | kSheet_Bold) : g_sheet.font;
    const int  colour = state == 0 ? Sheet_Disabled_Colour() : g_sheet.text_colour;
    int*       activity = state == 0 ? &g_sheet.read_only : &g_sheet.enabled;
    View_Area_Add_Radio(g_sheet.area, x + 20, y, text ? text : "", font, colour, value, variable,
                        activity);
    int width = 13;
    if (text && text[0]) {
        const int s = (font & kSheet_Style_Bits) ? 2 : 0;
        Pop_RFont(font & ~kSheet_Style_Bits);
        const int w = Markup_Text_Width(text);
        Push_RFont();
        width = w > 0 ? w + 23 + s : 20 + s;
    }
    Record_Last(x, y, width, value);
    return width;
}

int Sheet_Density_Field(int x, int y, double* variable, int state) {
    if (!variable) return 79;
    char format[16];
    snprintf(format, sizeof format, "%%%d.%df", 8, 1);
    const int colour = state == 0 ? Sheet_Disabled_Colour() : g_sheet.text_colour;
    bool      registered = false;
    for (int i = 0; i < g_clamp_count; ++i)
        if (g_clamps[i].variable == variable && g_clamps[i].level == Sheet_Stack_Level())
            registered = true;
    if (!registered && !Sheet_Register_Clamp(variable, 500.0, 2200.0)) {
        // No room to keep the range: the value is shown, not edited.
        View_Area_Add_Number(g_sheet.area, x + 7, y, variable, format,
                             g_sheet.font & kSheet_Style_Bits, colour, &g_sheet.read_only);
        return 79;
    }
    View_Area_Add_Number(g_sheet.area, x + 7, y, variable, format, g_sheet.font & kSheet_Style_Bits,
                         colour, state == 0 ? &g_sheet.read_only : &g_sheet.enabled);
    View_Area_Set_Value_Callback(g_sheet.area, Sheet_Clamp_Callback);
    return 79;
}

double* Sheet_Int_Shadow(int* variable) {
    if (!variable) return nullptr;
    if (Shadow_Entry* e = Find_Shadow(variable, Sheet_Stack_Level())) {
        *variable = Round_Half_Away(e->shadow);
        return &e->shadow;
    }
    if (g_shadow_count >= kSheet_Registry_Size) return nullptr;
    g_shadows[g_shadow_count] = {variable, static_cast<double>(*variable), Sheet_Stack_Level()};
    return &g_shadows[g_shadow_count++].shadow;
}

void Sheet_Set_Shadowed_Int(int* variable, int value) {
    if (Shadow_Entry* e = Find_Shadow(variable, -1)) {
        *variable = value;
        e->shadow = value;
    }
}

int Sheet_Shadowed_Int(int* variable) {
    return Find_Shadow(variable, -1) ? *variable : -99999999;
}

bool Sheet_Register_Clamp(double* variable, double minimum, double maximum) {
    if (!variable || g_clamp_count >= kSheet_Registry_Size) return false;
    for (int i = 0; i < g_clamp_count; ++i)
        if (g_clamps[i].variable == variable && g_clamps[i].level == Sheet_Stack_Level())
            return false;
    g_clamps[g_clamp_count++] = {variable, minimum, maximum, Sheet_Stack_Level()};
    return true;
}

void Sheet_Clamp_Callback(double* variable) {
    for (int i = 0; i < g_clamp_count; ++i) {
        const Clamp_Entry& c = g_clamps[i];
        if (c.variable != variable || c.level != Sheet_Stack_Level()) continue;
        // A value that is no number is not kept: it becomes the minimum.
        if (std::isnan(*variable) || *variable < c.minimum) *variable = c.minimum;
        if (*variable > c.maximum) *variable = c.maximum;
        return;
    }
}

void Sheet_Shadows_End_Level(int level, bool write_back, bool drop) {
    int kept = 0;
    for (int i = 0; i < g_shadow_count; ++i) {
        Shadow_Entry& e = g_shadows[i];
        if (e.level == level && write_back) *e.variable = Round_Half_Away(e.shadow);
        if (e.level != level || !drop) g_shadows[kept++] = e;
    }
    g_shadow_count = kept;
}

void Sheet_Clamps_Drop_Level(int level) {
    int kept = 0;
    for (int i = 0; i < g_clamp_count; ++i)
        if (g_clamps[i].level != level) g_clamps[kept++] = g_clamps[i];
    g_clamp_count = kept;
}

int Sheet_Shadow_Count(int level) {
    int n = 0;
    for (int i = 0; i < g_shadow_count; ++i) n += g_shadows[i].level == level;
    return n;
}

int Sheet_Clamp_Count(int level) {
    int n = 0;
    for (int i = 0; i < g_clamp_count; ++i) n += g_clamps[i].level == level;
    return n;
}

void Sheet_Set_Drop_Shadows(int flag) {
    g_drop_shadows = flag;
}

int Sheet_Drop_Shadows() {
    return g_drop_shadows;
}
