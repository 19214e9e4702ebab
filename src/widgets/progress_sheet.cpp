#include "widgets/progress_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/message.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/message_box.h"
#include "host/ui/prop_sheet.h"
#include "views/screen_animations.h"
#include "views/view_area.h"
#include "widgets/sheet_texts.h"
#include "widgets/tdraw.h"
#include "widgets/view_draw.h"

namespace {

constexpr int kMin_Width = 200;
constexpr int kWait_Status_Line = 7; // six blank lines, the "Geduld" line, the status line

struct Progress_Sheet {
    int                   enabled = 1;
    Progress_Description* description = nullptr;
    int                   area = -1;
    bool                  defined = false; // the host sheet stands
    char                  status[kProgress_Bars][100] = {};
    int                   maximum[kProgress_Bars] = {};
    int                   value[kProgress_Bars] = {};
    int                   bar_colour = 0, background = 0;
    bool                  centre_set = false;
    int                   centre_x = 0, centre_y = 0;
    int                   dx = 0, dy = 0;
};

Progress_Sheet g_progress;

struct Wait_Box {
    int  shown = 0;
    char text[256] = {};
};

Wait_Box g_wait;

bool Bar_Ok(int bar) {
    return bar >= 0 && bar < kProgress_Bars;
}

// The bar area's width as the frame uses it.
int Clamped_Width(const Progress_Description& d) {
    return std::clamp(d.width, kMin_Width, std::max(kMin_Width, NPIXEL_X - 44));
}

void Redraw() {
    Progress_Sheet& p = g_progress;
    if (!p.description || !p.enabled || p.area < 0) return;
    const Progress_Description& d = *p.description;
    const int                   D = Clamped_Width(d);
    const View_Transform        kept = View_Current_Transform();
    View_Set_Transform(0.0, 0.0, 0.0, 1.0);
    View_Set_Drawing(1);
    View_Area_Clear(p.area);
    Sheet_Select_Area(p.area);
    View_Area_Set_Background(p.area, p.background);
    const int n = std::clamp(d.bar_count, 0, kProgress_Bars);
    for (int i = 0; i < n; ++i) {
        const int  y = 30 + 47 * i;
        const bool shown = p.maximum[i] > 0;
        Sheet_Set_Font_Flags(kSheet_Font);
        Sheet_Set_Text_Colour(shown ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
        Sheet_Draw_Text(20, y, d.bars[i].label, nullptr);
        if (!shown) {
            Sheet_Set_Text_Colour(Nearest_RGB_Color(80, 80, 80));
            Sheet_Rectangle(20, y + 7, D - 40, y + 22);
            Sheet_Set_Fill_Colour(Nearest_RGB_Color(225, 225, 225));
            Sheet_Fill_Rectangle(22, y + 9, D - 42, y + 20);
            continue;
        }
        Sheet_Set_Text_Colour(BLACK_CI);
        if (p.status[i][0]) {
            Sheet_Set_Font_Flags(kSheet_Small_Font);
            Sheet_Draw_Aligned_Text(20 + (D - 60) / 2, y, p.status[i], 1, 4, nullptr);
        }
        char count[64];
        snprintf(count, sizeof count, d.bars[i].open_end == 1 ? "%d von maximal %d" : "%d von %d",
                 p.value[i], p.maximum[i]);
        Sheet_Set_Font_Flags(0);
        Sheet_Draw_Aligned_Text(D - 40, y, count, 1, 1, nullptr);
        Sheet_Set_Fill_Colour(Nearest_RGB_Color(255, 255, 225));
        Sheet_Fill_Rectangle(20, y + 7, D - 40, y + 22);
        Sheet_Rectangle(20, y + 7, D - 40, y + 22);
        // The fill stays inside the frame: L within 0 .. D - 64.
        const int    full = D - 64;
        const double share = std::clamp(double(p.value[i]) / p.maximum[i], 0.0, 1.0);
        const int    L = Round_Half_Away(share * full);
        if (L > 0) {
            for (int k = 0; k <= 6; ++k) {
                Sheet_Set_Fill_Colour(k == 0 ? p.bar_colour
                                             : Lighten_Colour(p.bar_colour, 10.0 * k));
                Sheet_Fill_Rectangle(22, y + 9 + k, 22 + L, y + 20 - k);
            }
        }
    }
    View_Area_Set_Activity(p.area, 1);
    View_Area_Layout(p.area);
    View_Current_Transform() = kept;
}

void Copy_Status(int bar, const char* text) {
    snprintf(g_progress.status[bar], sizeof g_progress.status[bar], "%s", text);
}

} // namespace

void Progress_Sheet_Init_Description(Progress_Description* d, int bar_count) {
    if (!d) return;
    d->title[0] = '\0';
    d->width = -1;
    d->bar_count = bar_count;
    for (int i = 0; i < std::clamp(bar_count, 0, kProgress_Bars); ++i) {
        d->bars[i].label[0] = '\0';
        d->bars[i].maximum = 0;
        d->bars[i].open_end = 0;
    }
}

void Progress_Sheet_Open(Progress_Description* d) {
    Progress_Sheet& p = g_progress;
    if (!p.enabled || !d) return;
    p.description = d;
    p.bar_colour = Nearest_RGB_Color(0, 88, 176);
    p.background = Nearest_RGB_Color(233, 240, 245);
    for (int i = 0; i < kProgress_Bars; ++i) {
        p.status[i][0] = '\0';
        p.value[i] = 0;
        p.maximum[i] = i < d->bar_count ? d->bars[i].maximum : 0;
    }
    if (!p.centre_set) {
        p.centre_x = NPIXEL_X / 2;
        p.centre_y = NPIXEL_Y / 2;
        p.centre_set = true;
    }
    const int buffered = pxBuff(-1);
    const int w = Clamped_Width(*d);
    const int h = std::min(48 * std::clamp(d->bar_count, 0, kProgress_Bars) + 31, NPIXEL_Y - 87);
    const int W = w + 14, H = h + 42;
    int       left = p.centre_x - W / 2, top = p.centre_y - H / 2;
    int       right = left + W - 1, bottom = top + H - 1;
    Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
    p.centre_x = left + W / 2;
    p.centre_y = top + H / 2;
    Define_Prop_Sheet(left, top, right, bottom, 1, 0, d->title, 40, 1);
    p.defined = true;
    p.area = View_Area_Open(left + 14, top + 42, right - 14, bottom - 14, 0, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&p.dx, &p.dy);
    pxBuff(buffered);
    Redraw();
}

// A sheet opened while enabled is removed also when the sheet was disabled
// since: it would stay on the screen with nothing to take it away.
void Progress_Sheet_Close() {
    Progress_Sheet& p = g_progress;
    if (p.description && p.defined) {
        View_Area_Close(p.area);
        p.area = -1;
        Undefine_Prop_Sheet();
        p.defined = false;
    }
    p.description = nullptr;
}

int Progress_Sheet_Is_Open() {
    return g_progress.description && g_progress.enabled ? 1 : 0;
}

void Progress_Sheet_Enable() {
    g_progress.enabled = 1;
}

void Progress_Sheet_Disable() {
    g_progress.enabled = 0;
}

void Progress_Set_Text(int bar, const char* text) {
    if (!Bar_Ok(bar) || !text) return;
    Copy_Status(bar, text);
    Redraw();
}

void Progress_Set_Maximum(int bar, int maximum) {
    if (!Bar_Ok(bar)) return;
    g_progress.maximum[bar] = maximum;
    g_progress.value[bar] = 0;
    Redraw();
}

void Progress_Step(int bar) {
    if (!Bar_Ok(bar) || g_progress.maximum[bar] <= 0) return;
    ++g_progress.value[bar];
    Redraw();
}

void Progress_Step_Text(int bar, const char* text) {
    if (!Bar_Ok(bar)) return;
    if (text) Copy_Status(bar, text);
    Progress_Step(bar);
}

void Progress_Set_Value(int bar, int value) {
    if (!Bar_Ok(bar) || g_progress.maximum[bar] <= 0) return;
    g_progress.value[bar] = value;
    Redraw();
}

int Progress_Value(int bar) {
    return Bar_Ok(bar) ? g_progress.value[bar] : -1;
}

void Progress_Remove_Bar(int bar) {
    if (!Bar_Ok(bar)) return;
    g_progress.value[bar] = 0;
    g_progress.maximum[bar] = -1;
    Redraw();
}

int Progress_Sheet_Area() {
    return Progress_Sheet_Is_Open() ? g_progress.area : -1;
}

void Progress_Sheet_Reset() {
    g_progress = Progress_Sheet{};
    g_wait = Wait_Box{};
}

// ---- Waiting box ----

void Wait_Box_Show(const char* text) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!g_wait.shown) {
        Init_Message();
        for (int i = 0; i < 6; ++i) Fill_Message(" ");
        Fill_Message("................... Bitte etwas Geduld ...................");
        Fill_Message(" ");
        Show_Message();
        // The 84-pixel square lies above the status line: the two never meet,
        // so the status line needs no lock.
        Start_Wait_Animation(cx - 48, cy - 62);
    }
    // The status line is the box's last (blank) line, under "Bitte etwas
    // Geduld"; without a box on the screen the rows below the centre.
    int top = cy + 47, bottom = cy + 59, left = cx - 131, right = cx + 123;
    int box_left = 0, box_right = 0;
    if (Shown_Message_Line_Rect(kWait_Status_Line, &box_left, &top, &box_right, &bottom)) {
        left = std::max(left, box_left + 3);
        right = std::min(right, box_right - 3);
    }
    pxFgc(GetKWSColor(-1));
    pxRect(left, top, right, bottom);
    pxFgc(BLACK_CI);
    pxSFnt(kSheet_Small_Font);
    const int middle = (top + bottom) / 2;
    pxBTxt(cx, middle, cx, middle, text ? text : "", -1, 210);
    pxFlsh();
    g_wait.shown = 1;
}

void Wait_Box_Printf(const char* format, ...) {
    if (!Msg_Channel_State().gate || !format) return;
    va_list ap;
    va_start(ap, format);
    vsnprintf(g_wait.text, sizeof g_wait.text, format, ap);
    va_end(ap);
    Wait_Box_Show(g_wait.text);
}

void Wait_Box_Update_Printf(const char* format, ...) {
    if (!g_wait.shown || !Msg_Channel_State().gate || !format) return;
    va_list ap;
    va_start(ap, format);
    vsnprintf(g_wait.text, sizeof g_wait.text, format, ap);
    va_end(ap);
    Wait_Box_Show(g_wait.text);
}

int Wait_Box_Is_Shown() {
    return g_wait.shown;
}

void Wait_Box_Close() {
    if (!g_wait.shown) return;
    Stop_Wait_Animation();
    Quit_Message();
    g_wait.shown = 0;
}
