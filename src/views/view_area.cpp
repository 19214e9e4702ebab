#include "views/view_area.h"

#include <algorithm>
#include <cstdio>

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/sheet_frames.h"
#include "host/services/user_settings.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/sleep.h"
#include "views/view_items.h"

namespace {

Scrollable_View_Area g_areas[kView_Area_Count];
bool                 g_table_ready = false;
bool                 g_settings_read = false;
int                  g_default_background = 0;
// Short-key settings: break (Escape), OK (Enter), help (F1), jump.
int g_break_key = 0, g_ok_key = 0, g_help_key = 0, g_jump_key = 0;

constexpr int kKeyEnter = 13;
constexpr int kKeyEscape = 27;
constexpr int kKeyF1 = 315;

void Ready_Table() {
    if (g_table_ready) return;
    for (Scrollable_View_Area& a : g_areas) {
        a = Scrollable_View_Area{};
        a.area = kView_Area_Free;
    }
    g_table_ready = true;
}

void Read_Settings_Once() {
    if (g_settings_read) return;
    g_settings_read = true;
    g_default_background = Nearest_RGB_Color(255, 251, 240);
    struct Setting {
        const char* name;
        int*        value;
    };
    const Setting kSettings[] = {{"UseSheetBreakShortKey", &g_break_key},
                                 {"UseSheetOkShortKey", &g_ok_key},
                                 {"UseSheetHelpShortKey", &g_help_key},
                                 {"UseSheetJumpShortKey", &g_jump_key}};
    for (const Setting& s : kSettings) {
        char buffer[21];
        int  v = 0;
        char rest = 0;
        if (KWSGetUserString(s.name, buffer, 21) && sscanf(buffer, "%d%c", &v, &rest) == 1)
            *s.value = v;
    }
}

int Take_Free_Slot() {
    Ready_Table();
    for (int i = 0; i < kView_Area_Count; ++i)
        if (g_areas[i].area == kView_Area_Free) return i;
    fputs("maximale Anzahl Scrollable_View_Areas erreicht\n", stdout);
    fflush(stdout);
    return -1;
}

void Paint_Callback(int, int sx, int sy, int, int, int, int, void* data) {
    auto* a = static_cast<Scrollable_View_Area*>(data);
    int   index = static_cast<int>(a - g_areas);
    a->scroll_x = sx;
    a->scroll_y = sy;
    View_Area_Paint(index);
}

void Create_Host_Area(int index, int hslider, int vslider) {
    Scrollable_View_Area& a = g_areas[index];
    a.area = Add_Scrollable_Area_to_PS(a.x1, a.y1, a.x2, a.y2, 1, 0, 10, 10, Paint_Callback, &a, 1);
    if (vslider) {
        a.vslider = Add_VSlider_to_Scrollable_Area(a.area, 5, 10, -1, 0);
        Set_VSlider_Speed(a.vslider, 0.1, 0.0);
    }
    if (hslider) {
        a.hslider = Add_HSlider_to_Scrollable_Area(a.area, 5, 10, -1, 0);
        Set_HSlider_Speed(a.hslider, 0.1, 0.0);
    }
}

void Slider_Activities(Scrollable_View_Area& a) {
    if (a.vslider) Change_Activity_PS(a.vslider, a.y2 - a.y1 < a.extent_h ? 1 : -1);
    if (a.hslider) Change_Activity_PS(a.hslider, a.x2 - a.x1 < a.extent_w ? 1 : -1);
}

// An open slot (a host area): reserved slots have no host area yet.
Scrollable_View_Area* Open_Slot(int index) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    return a != nullptr && a->area != kView_Area_Reserved ? a : nullptr;
}

void Free_Items(Scrollable_View_Area& a) {
    View_Items_Free(a.first);
    a.first = a.last = nullptr;
}

void Screen_Rect(const Scrollable_View_Area& a, int* x1, int* y1, int* x2, int* y2) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *x1 = a.x1 + dx;
    *y1 = a.y1 + dy;
    *x2 = a.x2 + dx;
    *y2 = a.y2 + dy;
}

bool Short_Key_Setting() {
    return g_break_key || g_ok_key || g_help_key || g_jump_key;
}

// A waiting key that one of the short-key settings turns into an action.
bool Short_Key_Waiting() {
    int k = hitkey();
    return (k == kKeyEscape && g_break_key) || (k == kKeyEnter && g_ok_key) ||
           (k == kKeyF1 && g_help_key);
}

// Whether the message just taken ends the wait (the mouse has left the
// region, a button or the wheel, or a key the area or a short key takes).
bool Wait_Ends(const Scrollable_View_Area& a, int x1, int y1, int x2, int y2) {
    if (M_XPOS < x1 || M_XPOS > x2 || M_YPOS < y1 || M_YPOS > y2) return true;
    if (M_LEFT || M_SCROLL != 0) return true;
    if (getkeymask() == 1) return true;
    if (a.key_events && hitkey() != -1) return true;
    if (a.right_button && M_RIGHT) return true;
    return Short_Key_Waiting();
}

void Wait_For_Event(int index) {
    Scrollable_View_Area& a = g_areas[index];
    int                   mask = 0x84022;
    if (Short_Key_Setting() || a.key_events) mask |= KWS_MSG_KEY;
    if (a.right_button) mask |= KWS_MSG_RIGHT_DOWN;
    KWSMessage message;
    InitKWSMessage(&message);
    if (a.stop_flag != nullptr) {
        mask |= KWS_MSG_TIMER;
        message.timeout_ms = 100;
    }
    int x1, y1, x2, y2;
    Screen_Rect(a, &x1, &y1, &x2, &y2);
    if (a.event_rect) {
        const int ox = x1 - a.scroll_x, oy = y1 - a.scroll_y;
        x1 = ox + a.ex1;
        y1 = oy + a.ey1;
        x2 = ox + a.ex2;
        y2 = oy + a.ey2;
    }
    // The next message; false when nothing more comes (the script ended).
    auto next = [&] {
        const int timeout = message.timeout_ms;
        InitKWSMessage(&message);
        message.timeout_ms = timeout;
        return GetKWSMessage(mask, &message) != 0 || hitkey() != -1 || M_LEFT;
    };
    bool moved_off = false; // the pointer left a hovered item: look again where it is now
    for (;;) {
        if (a.stop_flag != nullptr && *a.stop_flag) return;
        if (!moved_off && !next()) return;
        moved_off = false;
        if (Wait_Ends(a, x1, y1, x2, y2)) return;
        // Hover: the item under the pointer stays highlighted, with its
        // cursor and tooltip, until the pointer leaves it or the wait ends.
        int        r[4] = {0, 0, 0, 0};
        View_Item* item = View_Items_Hover_Item(index, M_XPOS, M_YPOS, r);
        if (item == nullptr) continue;
        View_Items_Hover(index, item, true);
        bool ends = false;
        for (;;) {
            if (a.stop_flag != nullptr && *a.stop_flag) {
                ends = true;
                break;
            }
            if (!next() || Wait_Ends(a, x1, y1, x2, y2)) {
                ends = true;
                break;
            }
            if (M_XPOS < r[0] || M_XPOS > r[2] || M_YPOS < r[1] || M_YPOS > r[3]) break;
        }
        View_Items_Hover(index, item, false);
        if (ends) return;
        moved_off = true;
    }
}

// Scroll position from the host into the slot.
void Read_Scroll(Scrollable_View_Area& a) {
    Inquire_Scrollable_Area_PS(a.area, &a.scroll_x, &a.scroll_y);
}

void Apply_Scroll(Scrollable_View_Area& a) {
    Resize_Origin_of_Scrollable_Area_PS(a.area, a.extent_w, a.extent_h);
    Set_Scrollable_Area_PS(a.area, a.scroll_x, a.scroll_y);
    Read_Scroll(a);
    Slider_Activities(a);
}

} // namespace

Scrollable_View_Area* View_Area_Slot(int index) {
    Ready_Table();
    if (index < 0 || index >= kView_Area_Count) return nullptr;
    Scrollable_View_Area& a = g_areas[index];
    return a.area == kView_Area_Free ? nullptr : &a;
}

int View_Area_Open(int x1, int y1, int x2, int y2, int hslider, int vslider) {
    Read_Settings_Once();
    int index = Take_Free_Slot();
    if (index < 0) return -1;
    Scrollable_View_Area& a = g_areas[index];
    a = Scrollable_View_Area{};
    a.x1 = x1;
    a.y1 = y1;
    a.x2 = vslider ? x2 - 17 : x2;
    a.y2 = hslider ? y2 - 17 : y2;
    a.background = g_default_background;
    a.frame = 1;
    a.activity = 1;
    Create_Host_Area(index, hslider, vslider);
    return index;
}

int View_Area_Reserve() {
    Read_Settings_Once();
    int index = Take_Free_Slot();
    if (index < 0) return -1;
    Scrollable_View_Area& a = g_areas[index];
    a = Scrollable_View_Area{};
    a.background = g_default_background;
    a.frame = 1;
    a.area = kView_Area_Reserved;
    return index;
}

void View_Area_Define_Reserved(int index, int x1, int y1, int x2, int y2, int hslider,
                               int vslider) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr || a->area != kView_Area_Reserved) return;
    a->x1 = x1;
    a->y1 = y1;
    a->x2 = vslider ? x2 - 17 : x2;
    a->y2 = hslider ? y2 - 17 : y2;
    a->activity = 1;
    Create_Host_Area(index, hslider, vslider);
}

void View_Area_Close(int index) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return;
    if (a->activity != 0 && a->area != kView_Area_Reserved) Read_Scroll(*a);
    Free_Items(*a);
    a->extent_w = a->extent_h = 0;
    a->area = kView_Area_Free;
}

void View_Area_Close_All() {
    Ready_Table();
    for (int i = 0; i < kView_Area_Count; ++i) View_Area_Close(i);
}

void View_Area_Clear(int index) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return;
    if (a->activity == 1 && a->area != kView_Area_Reserved) Read_Scroll(*a);
    Free_Items(*a);
    a->extent_w = a->extent_h = 0;
}

void View_Area_Reshape(int index, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = Open_Slot(index);
    if (a == nullptr) return;
    Reshape_Scrollable_Area_PS(a->area, x1, y1, x2, y2, 5, 10, 5, 10);
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
    a->x2 = x2 - dx;
    a->y2 = y2 - dy;
}

void View_Area_Layout(int index) {
    Scrollable_View_Area* a = Open_Slot(index);
    if (a == nullptr) return;
    Apply_Scroll(*a);
    Change_Activity_PS(a->area, 1);
}

void View_Area_Set_Activity(int index, int activity) {
    Scrollable_View_Area* a = Open_Slot(index);
    if (a == nullptr || a->activity == activity) return;
    a->activity = activity;
    if (a->vslider) Change_Activity_PS(a->vslider, activity);
    if (a->hslider) Change_Activity_PS(a->hslider, activity);
    Change_Activity_PS(a->area, activity);
}

int View_Area_Set_Background(int index, int colour) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return 0;
    a->background = colour;
    return colour;
}

int View_Area_Get_Background(int index) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    return a == nullptr ? -1 : a->background;
}

void View_Area_Set_Frame_Flag(int index, int flag) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return;
    a->frame = flag;
    if (a->area != kView_Area_Reserved) Set_Scrollable_Area_PS_Frameflag(a->area, flag);
}

void View_Area_Set_Key_Events(int index, int flag) {
    if (Scrollable_View_Area* a = View_Area_Slot(index)) a->key_events = flag;
}
void View_Area_Set_Right_Button(int index, int flag) {
    if (Scrollable_View_Area* a = View_Area_Slot(index)) a->right_button = flag;
}
void View_Area_Set_Stop_Flag(int index, int* flag) {
    if (Scrollable_View_Area* a = View_Area_Slot(index)) a->stop_flag = flag;
}
void View_Area_Set_Event_Rect(int index, int x1, int y1, int x2, int y2) {
    if (Scrollable_View_Area* a = View_Area_Slot(index)) {
        a->event_rect = 1;
        a->ex1 = x1;
        a->ey1 = y1;
        a->ex2 = x2;
        a->ey2 = y2;
    }
}
void View_Area_Set_Escape_Target(int index, int value, int* target) {
    if (Scrollable_View_Area* a = View_Area_Slot(index)) {
        a->esc_value = value;
        a->esc_target = target;
    }
}
void View_Area_Set_Enter_Target(int index, int value, int* target) {
    if (Scrollable_View_Area* a = View_Area_Slot(index)) {
        a->enter_value = value;
        a->enter_target = target;
    }
}
void View_Area_Set_Help_Target(int index, int value, int* target) {
    if (Scrollable_View_Area* a = View_Area_Slot(index)) {
        a->f1_value = value;
        a->f1_target = target;
    }
}

void View_Area_Inquire_Scroll(int index, int* sx, int* sy) {
    Scrollable_View_Area* a = Open_Slot(index);
    if (a == nullptr) return;
    int x = 0, y = 0;
    Inquire_Scrollable_Area_PS(a->area, &x, &y);
    if (sx) *sx = x;
    if (sy) *sy = y;
}

void View_Area_Save_Scroll(int index) {
    if (Scrollable_View_Area* a = Open_Slot(index)) Read_Scroll(*a);
}

void View_Area_Scroll_By(int index, int* dx, int* dy) {
    Scrollable_View_Area* a = Open_Slot(index);
    if (a == nullptr) return;
    Read_Scroll(*a);
    if (a->hslider && dx != nullptr) {
        int limit = std::max(0, a->extent_w - (a->x2 - a->x1));
        int want = std::clamp(a->scroll_x + *dx, 0, limit);
        *dx = want - a->scroll_x;
        a->scroll_x = want;
    }
    if (a->vslider && dy != nullptr) {
        int limit = std::max(0, a->extent_h - (a->y2 - a->y1));
        int want = std::clamp(a->scroll_y + *dy, 0, limit);
        *dy = want - a->scroll_y;
        a->scroll_y = want;
    }
}

void View_Area_Scroll_To(int index, double fx, double fy) {
    Scrollable_View_Area* a = Open_Slot(index);
    if (a == nullptr) return;
    if (fx >= 0.0 && a->hslider)
        a->scroll_x =
            static_cast<int>(std::max(0, a->extent_w - (a->x2 - a->x1)) * std::min(fx, 1.0));
    if (fy >= 0.0 && a->vslider)
        a->scroll_y =
            static_cast<int>(std::max(0, a->extent_h - (a->y2 - a->y1)) * std::min(fy, 1.0));
}

void View_Area_Get_Scroll_Fraction(int index, double* fx, double* fy) {
    Scrollable_View_Area* a = Open_Slot(index);
    double                x = 0.0, y = 0.0;
    if (a != nullptr) {
        int dw = a->extent_w - (a->x2 - a->x1);
        int dh = a->extent_h - (a->y2 - a->y1);
        if (a->hslider && dw > 0) x = static_cast<double>(a->scroll_x) / dw;
        if (a->vslider && dh > 0) y = static_cast<double>(a->scroll_y) / dh;
    }
    if (fx) *fx = x;
    if (fy) *fy = y;
}

void View_Area_Scroll_Into_View(int index, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = Open_Slot(index);
    if (a == nullptr) return;
    const int w = a->x2 - a->x1, h = a->y2 - a->y1;
    const int W = a->extent_w, H = a->extent_h;
    const int sx = a->scroll_x, sy = a->scroll_y;
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, W);
    y2 = std::min(y2, H);
    if (x1 >= sx && x2 <= sx + w && y1 >= sy && y2 <= sy + h) return;
    int tx = x1;
    if (x1 >= sx && x2 - x1 < w) tx = x2 - w;
    int ty = y1;
    if (y2 - y1 < h && y1 >= sy) ty = y2 - h;
    tx = std::clamp(tx, 0, std::max(0, W - w));
    ty = std::clamp(ty, 0, std::max(0, H - h));
    for (int k = 1; k <= 10; ++k) {
        a->scroll_x = sx + k * (tx - sx) / 10;
        a->scroll_y = sy + k * (ty - sy) / 10;
        Apply_Scroll(*a);
        Change_Activity_PS(a->area, 1);
        KWSSleep(30);
    }
}

void View_Area_Screen_Origin(int index, int* x, int* y) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return;
    int x1, y1, x2, y2;
    Screen_Rect(*a, &x1, &y1, &x2, &y2);
    if (x) *x = x1;
    if (y) *y = y1;
}

void View_Area_Visible_Size(int index, int* w, int* h) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return;
    if (w) *w = a->x2 - a->x1;
    if (h) *h = a->y2 - a->y1;
}

void View_Area_Extent(int index, int* w, int* h) {
    Scrollable_View_Area* a = View_Area_Slot(index);
    if (a == nullptr) return;
    if (w) *w = a->extent_w;
    if (h) *h = a->extent_h;
}

void View_Area_Paint(int index) {
    Scrollable_View_Area* a = Open_Slot(index);
    if (a == nullptr || a->activity != 1) return;
    int colour = pxQFgc(nullptr);
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    int x1, y1, x2, y2;
    Screen_Rect(*a, &x1, &y1, &x2, &y2);
    if (a->frame) Draw_Funny_Area_to_PS(4, x1 - 2, y1 - 2, x2 + 2, y2 + 2, 0);
    pxView(x1, y1, x2, y2);
    int buffered = pxBuff(-1);
    pxFgc(a->background);
    pxRect(x1, y1, x2, y2);
    View_Items_Draw(index, x1 - a->scroll_x, y1 - a->scroll_y);
    pxBuff(buffered);
    pxFgc(colour);
    pxView(vx1, vy1, vx2, vy2);
}

void View_Area_Wait(int index) {
    if (Open_Slot(index) != nullptr) Wait_For_Event(index);
}

int View_Area_Handle_Event(int index) {
    Scrollable_View_Area* a = Open_Slot(index);
    if (a == nullptr) return 0;
    if (!M_LEFT) {
        Wait_For_Event(index);
        if (getkeymask() == 1) return 0;
    }
    if (M_LEFT) {
        int result = View_Items_Click(index);
        while (M_LEFT) {
            KWSMessage m;
            InitKWSMessage(&m);
            if (GetKWSMessage(KWS_MSG_LEFT_UP, &m) == 0) break;
        }
        return result;
    }
    if (!Short_Key_Setting()) return 0;
    const int k = hitkey();
    int*      target = nullptr;
    int       value = 0;
    if (k == kKeyEscape && g_break_key) {
        target = a->esc_target;
        value = a->esc_value;
    } else if (k == kKeyEnter && g_ok_key) {
        target = a->enter_target;
        value = a->enter_value;
    } else if (k == kKeyF1 && g_help_key) {
        target = a->f1_target;
        value = a->f1_value;
    }
    if (target == nullptr) return 0;
    *target = value;
    getkey();
    return 1;
}

void View_Area_Reset_All() {
    if (g_table_ready)
        for (Scrollable_View_Area& a : g_areas) View_Items_Free(a.first);
    g_table_ready = false;
    Ready_Table();
    g_settings_read = false;
    g_break_key = g_ok_key = g_help_key = g_jump_key = 0;
}
