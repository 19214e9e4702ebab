#include "pages/button_bar.h"

#include <cstring>
#include <string>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/screen_save.h"
#include "host/ui/events.h"
#include "host/ui/ui_draw.h"

namespace {

// A button of the strip: the cells of the four rows share their x.
constexpr Button_Bar_Button Strip_Button(int strip_x, int dx, int code, const char* tooltip) {
    return Button_Bar_Button{
        42, 37, {strip_x, 51}, {strip_x, 89}, {strip_x, 127}, {strip_x, 165}, dx,
        6,  1,  code,          tooltip,       nullptr};
}

Button_Bar_Button g_main_buttons[kButton_Bar_Count] = {
    Strip_Button(302, -10, BUTTON_ANNEX, "nationaler Anhang zum EC"),
    Strip_Button(259, 45, BUTTON_PRINT_SETTINGS, "Druckeinstellung"),
    Strip_Button(216, 90, BUTTON_PREVIEW, "Vorschau"),
    Strip_Button(1, 135, BUTTON_PRINT, "drucken"),
    Strip_Button(44, 180, BUTTON_PLOT, "plotten"),
    Strip_Button(87, 225, BUTTON_SAVE, "sichern"),
    Strip_Button(130, 270, BUTTON_HELP, "Hilfe"),
    Strip_Button(173, 305, BUTTON_END, "Ende"),
};

constexpr int kStatic_X = 300, kStatic_Y = 3, kStatic_X2 = 525, kStatic_Y2 = 42;

// Waits for: timer ticks, mouse moves and presses of the left button.
constexpr int kEvent_Mask = 0x40000022;
constexpr int kTooltip_Font = 0x1000;

struct Bar_State {
    int  fill = 0;
    bool tip_shown = false; // a tooltip is on the screen now
    int  tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
    bool tip_ever = false; // a tooltip was shown since the reset
};
Bar_State g_bar;

bool Inside_Bar(const Button_Bar* bar) {
    return bar->x <= M_XPOS && M_XPOS <= bar->x2 && bar->y <= M_YPOS && M_YPOS <= bar->y2;
}

// The mouse strictly inside the button's cell.
bool Inside_Button(const Button_Bar* bar, const Button_Bar_Button& b) {
    const int left = bar->x + b.dx, top = bar->y + b.dy;
    const int right = left + b.w - 1, bottom = top + b.h - 1;
    return left < M_XPOS && M_XPOS < right && top < M_YPOS && M_YPOS < bottom;
}

Button_Bar_Button* Button_Under_Mouse(Button_Bar* bar) {
    for (int i = 0; i < bar->count; ++i)
        if (bar->buttons[i].enabled > 0 && Inside_Button(bar, bar->buttons[i]))
            return &bar->buttons[i];
    return nullptr;
}

// Waits until the left button is up; false when no more events come.
bool Wait_For_Release(KWSMessage* message) {
    while (M_LEFT)
        if (GetKWSMessage(kEvent_Mask | KWS_MSG_LEFT_UP, message) == 0) return false;
    return true;
}

void Remove_Tooltip() {
    if (!g_bar.tip_shown) return;
    Restore_Screen_Rectangle(g_bar.tx1, g_bar.ty1, g_bar.tx2, g_bar.ty2);
    g_bar.tip_shown = false;
    pxFlsh();
}

// The box from (mouse x, mouse y + 20), W + 10 wide and n lines + 5 high, kept
// 5 pixels inside the right and bottom screen edges.
void Show_Tooltip(const char* text) {
    if (!text || !*text) return;
    std::vector<std::string> lines;
    for (const char* p = text;;) {
        const char* lf = strchr(p, '\n');
        lines.emplace_back(p, lf ? static_cast<size_t>(lf - p) : strlen(p));
        if (!lf) break;
        p = lf + 1;
    }
    Pop_RFont(kTooltip_Font);
    const int fh = RFONT_HEIGHT;
    int       width = 0;
    for (const std::string& l : lines) {
        const int w = pxQTxX(l.c_str(), static_cast<int>(l.size()), nullptr);
        if (w > width) width = w;
    }
    const int n = static_cast<int>(lines.size());
    int       x1 = M_XPOS, y1 = M_YPOS + 20;
    int       x2 = x1 + width + 10, y2 = y1 + n * fh + 5;
    if (x2 >= NPIXEL_X - 4) {
        const int shift = x2 - (NPIXEL_X - 5);
        x1 -= shift;
        x2 -= shift;
    }
    if (y2 >= NPIXEL_Y - 4) {
        const int shift = y2 - (NPIXEL_Y - 5);
        y1 -= shift;
        y2 -= shift;
    }
    Save_Screen_Rectangle(x1, y1, x2, y2);
    g_bar.tip_shown = g_bar.tip_ever = true;
    g_bar.tx1 = x1;
    g_bar.ty1 = y1;
    g_bar.tx2 = x2;
    g_bar.ty2 = y2;
    const int colour = pxQFgc(nullptr);
    Ui_Fill(x1, y1, x2, y2, WHITE_CI);
    Ui_Frame(x1, y1, x2, y2, BLACK_CI);
    for (int k = 1; k <= n; ++k)
        pxText(x1 + 5, y1 + k * fh, lines[static_cast<size_t>(k - 1)].c_str(),
               static_cast<int>(lines[static_cast<size_t>(k - 1)].size()));
    pxFgc(colour);
    Push_RFont();
    pxFlsh();
}

} // namespace

Button_Bar Main_Button_Bar = {kButton_Bar_Count, kStatic_X,     kStatic_Y,     kStatic_X2,
                              kStatic_Y2,        "Buttons.bmp", g_main_buttons};

void Draw_Button_Item(int x, int y, const Button_Bar_Button* button, const Button_Bar* bar,
                      int state) {
    if (!button || !bar) return;
    const Button_Bar_Button& b = *button;
    Button_Picture_Point     source = b.normal;
    if (b.enabled <= 0 || state == kButton_Disabled)
        source = b.disabled;
    else if (state == kButton_Pressed)
        source = b.pressed;
    else if (state == kButton_Hover)
        source = b.hover;
    const int x1 = x + b.dx, y1 = y + b.dy, x2 = x1 + b.w - 1, y2 = y1 + b.h - 1;
    if (g_bar.fill) {
        const int colour = pxQFgc(nullptr);
        pxFgc(GetKWSColor(-1));
        pxRect(x1, y1, x2, y2);
        pxFgc(colour);
    }
    pxDrawPartialTransparentDIB(bar->picture, source.x, source.y, source.x + b.w - 1,
                                source.y + b.h - 1, x1, y1, x2, y2, 201, -1, 192, 192, 192);
}

void Draw_Button_Item_Normal(int x, int y, const Button_Bar_Button* button, const Button_Bar* bar) {
    Draw_Button_Item(x, y, button, bar, kButton_Normal);
}

void Draw_Button_Bar(const Button_Bar* bar) {
    if (!bar) return;
    for (int i = 0; i < bar->count; ++i)
        Draw_Button_Item_Normal(bar->x, bar->y, &bar->buttons[i], bar);
}

void Set_Button_Bar_Fill(int on) {
    g_bar.fill = on;
}

int Button_Bar_Event(Button_Bar* bar) {
    if (!bar) return 0;
    const int  timer_before = KWSSetTimer(1);
    KWSMessage message{};
    InitKWSMessage(&message);
    int                result = 0;
    Button_Bar_Button* clicked = nullptr;
    bool               leave = false;
    // A press that made the sheet report the bar is the first message: it
    // is not waited for again, so that the click is not lost.
    bool pressed_at_entry = M_LEFT != 0;
    while (!leave && Inside_Bar(bar)) {
        if (!pressed_at_entry && GetKWSMessage(kEvent_Mask, &message) == 0) break;
        pressed_at_entry = false;
        Button_Bar_Button* b = Button_Under_Mouse(bar);
        if (!b) {
            // A press away from any button ends the visit after the release.
            if (M_LEFT) {
                Wait_For_Release(&message);
                leave = true;
            }
            continue;
        }
        Draw_Button_Item(bar->x, bar->y, b, bar, kButton_Hover);
        pxFlsh();
        bool tip_done = false;
        int  last_x = M_XPOS, last_y = M_YPOS;
        for (;;) {
            const bool on = Inside_Button(bar, *b);
            if (on && M_LEFT) {
                clicked = b;
                result = b->code;
            }
            if (!on || clicked) {
                Remove_Tooltip();
                Draw_Button_Item(bar->x, bar->y, b, bar,
                                 clicked ? kButton_Pressed : kButton_Normal);
                pxFlsh();
                if (M_LEFT) {
                    Wait_For_Release(&message);
                    leave = true;
                }
                break;
            }
            if (GetKWSMessage(kEvent_Mask, &message) == 0) {
                Remove_Tooltip();
                leave = true;
                break;
            }
            // A mouse that rests shows the tooltip, once per visit.
            if (!tip_done && M_XPOS == last_x && M_YPOS == last_y && Inside_Button(bar, *b)) {
                Show_Tooltip(b->tooltip);
                tip_done = true;
            }
            last_x = M_XPOS;
            last_y = M_YPOS;
        }
    }
    if (clicked) {
        Draw_Button_Item_Normal(bar->x, bar->y, clicked, bar);
        pxFlsh();
    }
    KWSSetTimer(timer_before);
    return result;
}

bool Button_Bar_Last_Tooltip(int* x1, int* y1, int* x2, int* y2) {
    if (!g_bar.tip_ever) return false;
    if (x1) *x1 = g_bar.tx1;
    if (y1) *y1 = g_bar.ty1;
    if (x2) *x2 = g_bar.tx2;
    if (y2) *y2 = g_bar.ty2;
    return true;
}

void Reset_Button_Bar_State() {
    g_bar = Bar_State{};
    Main_Button_Bar.x = kStatic_X;
    Main_Button_Bar.y = kStatic_Y;
    Main_Button_Bar.x2 = kStatic_X2;
    Main_Button_Bar.y2 = kStatic_Y2;
}
