#include "widgets/hover.h"

#include <cstring>

#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen_save.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "widgets/sheet_texts.h"

namespace {

Hover_Tables g_hover;
Hover_State  g_state;

// The mouse in content coordinates of the current area.
void Mouse_In_Content(int* mx, int* my) {
    const Sheet_Draw_State& s = Sheet_State();
    int                     sx = 0, sy = 0;
    View_Area_Inquire_Scroll(s.area, &sx, &sy);
    const int dx = s.displacement_x ? *s.displacement_x : 0;
    const int dy = s.displacement_y ? *s.displacement_y : 0;
    *mx = M_XPOS - dx - s.area_left + sx;
    *my = M_YPOS - dy - s.area_top + sy;
}

// Content point to the screen.
void To_Screen(int* x, int* y) {
    const Sheet_Draw_State& s = Sheet_State();
    int                     sx = 0, sy = 0;
    View_Area_Inquire_Scroll(s.area, &sx, &sy);
    *x += (s.displacement_x ? *s.displacement_x : 0) + s.area_left - sx;
    *y += (s.displacement_y ? *s.displacement_y : 0) + s.area_top - sy;
}

bool Holds(int x1, int x2, int y1, int y2, int mx, int my) {
    return x1 < mx && mx < x2 && y1 < my && my < y2;
}

bool Active(int escape_code) {
    return ActivState_of_Button_PS(escape_code) == 1;
}

void Open_Tooltip(const Tooltip& t) {
    int left = (t.x1 + t.x2) / 2, top = 0, y_anchor = t.below ? t.y2 : t.y1;
    To_Screen(&left, &y_anchor);
    if (t.placement == 3) left -= t.width;
    top = t.below ? y_anchor + 5 : y_anchor - 5 - t.height;
    const char* lines[kTooltip_Lines];
    for (int k = 0; k < t.line_count; ++k) lines[k] = t.lines[k];
    View_Tooltip_Show_At(lines, t.line_count, left, top, left + t.width, top + t.height);
    g_state.tooltip_shown = View_Tooltip_Shown(g_state.tip_box) ? 1 : 0;
}

void Tooltips(int mx, int my) {
    for (int i = 0; i < g_hover.tips; ++i) {
        const Tooltip& t = g_hover.tip[i];
        if (!Active(t.escape_code) || !Holds(t.x1, t.x2, t.y1, t.y2, mx, my)) continue;
        if (!g_state.tooltip_shown) Open_Tooltip(t);
        return;
    }
    if (g_state.tooltip_shown) {
        View_Tooltip_Hide();
        g_state.tooltip_shown = 0;
    }
}

void Draw_Picture(const char* image, int background, const int box[4]) {
    int r = 255, g = 255, b = 255;
    pxQCR(background, &r, &g, &b);
    pxDrawPartialTransparentDIB(image, 0, 0, -1, -1, box[0], box[1], box[2], box[3], 201, 0, r, g,
                                b);
}

void Hover_Pictures(int mx, int my) {
    const Hover_Item* over = nullptr;
    for (int i = 0; i < g_hover.items; ++i) {
        const Hover_Item& h = g_hover.item[i];
        if (Active(h.escape_code) && Holds(h.x1, h.x2, h.y1, h.y2, mx, my)) over = &h;
    }
    if (over) {
        if (!g_state.hover_active) {
            int x1 = over->x1, y1 = over->y1, x2 = over->x2, y2 = over->y2;
            To_Screen(&x1, &y1);
            To_Screen(&x2, &y2);
            g_state.hover_box[0] = x1;
            g_state.hover_box[1] = y1;
            g_state.hover_box[2] = x2;
            g_state.hover_box[3] = y2;
            Save_Screen_Rectangle(x1, y1, x2, y2);
            if (over->hover_image)
                Draw_Picture(over->hover_image, over->background, g_state.hover_box);
            if (over->text) {
                int tx = over->text_x, ty = over->text_y;
                To_Screen(&tx, &ty);
                const int colour = pxQFgc(nullptr);
                Pop_RFont(over->text_font & ~0x10000);
                pxFgc(over->text_colour);
                const int n = static_cast<int>(strlen(over->text));
                pxText(tx, ty, over->text, n);
                if (over->text_font & 0x10000) pxText(tx + 1, ty, over->text, n);
                Push_RFont();
                pxFgc(colour);
            }
            g_state.hover_active = 1;
        }
        g_state.remembered = over;
        return;
    }
    if (!g_state.hover_active) return;
    const int* b = g_state.hover_box;
    Restore_Screen_Rectangle(b[0], b[1], b[2], b[3]);
    g_state.remembered = nullptr;
    g_state.hover_active = 0;
}

} // namespace

Hover_Tables& Hover_State_Tables() {
    return g_hover;
}

Hover_State& Hover_Current_State() {
    return g_state;
}

void Hover_Table_Add(int escape_code, int area, int x1, int y1, int x2, int y2, int* displacement_x,
                     int* displacement_y) {
    if (g_hover.entries >= kHover_Entries) return;
    g_hover.entry[g_hover.entries++] = {escape_code,    area,          x1, y1, x2, y2,
                                        displacement_x, displacement_y};
    if (g_hover.entries == 1) {
        Define_Call_Allways_Function(Sheet_Hover_Feedback);
        g_hover.installed = true;
        Activate_Call_Allways_Function(1);
    }
}

int Hover_Table_Remove() {
    if (g_hover.entries > 0) --g_hover.entries;
    if (g_hover.entries == 0 && g_hover.installed) {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
        g_hover.installed = false;
    }
    return g_hover.entries;
}

void Hover_Activate(int flag) {
    Activate_Call_Allways_Function(flag && g_hover.installed ? 1 : 0);
}

const Hover_Entry* Hover_Entry_Of_Area(int area) {
    for (int i = g_hover.entries - 1; i >= 0; --i)
        if (g_hover.entry[i].area == area) return &g_hover.entry[i];
    return nullptr;
}

void Hover_Items_Clear() {
    g_hover.items = 0;
    g_hover.tips = 0;
    g_state.remembered = nullptr;
}

Hover_Item* Hover_Item_Record(const Hover_Item& item) {
    if (!g_hover.installed) return nullptr;
    const int i = g_hover.items < kHover_Items ? g_hover.items : kHover_Items - 1;
    g_hover.item[i] = item;
    if ((item.hover_image || item.text) && g_hover.items < kHover_Items) ++g_hover.items;
    return &g_hover.item[i];
}

int Tooltip_Split(const char* text, char lines[kTooltip_Lines][kTooltip_Line_Chars + 1]) {
    int n = 0, len = 0;
    for (const char* p = text ? text : ""; n < kTooltip_Lines; ++p) {
        const bool end = *p == '\0' || *p == '\n';
        if (!end && len < kTooltip_Line_Chars) {
            lines[n][len++] = *p;
            continue;
        }
        lines[n][len] = '\0';
        ++n;
        len = 0;
        if (*p == '\0') break;
        if (*p != '\n') --p; // the 100th character opens the next line
    }
    return n;
}

void Tooltip_Set(const char* text, int below, int placement) {
    const Sheet_Draw_State& s = Sheet_State();
    if (!g_hover.installed || s.last_state == 0 || !text) return;
    const int i = g_hover.tips < kTooltips ? g_hover.tips : kTooltips - 1;
    Tooltip&  t = g_hover.tip[i];
    t.line_count = Tooltip_Split(text, t.lines);
    int widest = 0;
    Pop_RFont(kSheet_Font);
    for (int k = 0; k < t.line_count; ++k) {
        const int w = t.lines[k][0] ? Markup_Text_Width(t.lines[k]) + 3 : 0;
        if (w > widest) widest = w;
    }
    Push_RFont();
    t.escape_code = s.escape_code;
    t.x1 = s.last_left;
    t.x2 = s.last_right;
    t.y1 = s.last_top;
    t.y2 = s.last_bottom;
    t.width = widest + 6;
    t.height = 12 * t.line_count + 6;
    t.below = below;
    t.placement = placement;
    if (g_hover.tips < kTooltips) ++g_hover.tips;
}

void Sheet_Hover_Feedback() {
    if (Sheet_State().area < 0) return;
    int mx = 0, my = 0;
    Mouse_In_Content(&mx, &my);
    Tooltips(mx, my);
    Hover_Pictures(mx, my);
}

void Hover_Reset() {
    if (g_state.tooltip_shown) View_Tooltip_Hide();
    if (g_hover.installed) {
        Activate_Call_Allways_Function(0);
        Define_Call_Allways_Function(nullptr);
    }
    g_hover = Hover_Tables{};
    g_state = Hover_State{};
}
