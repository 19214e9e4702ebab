#include "nad/nad_display_options.h"

#include <string>

#include "host/gfx/colour.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_host.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

constexpr int kWidth = 320;
constexpr int kRow_Step = 18;
constexpr int kFirst_Row = 58;

constexpr int kCode_List = 1;
constexpr int kCode_Buttons = 2;
constexpr int kCode_Break = 9;

// What the two picture buttons write into the pressed flag.
constexpr int kPressed_Cancel = 1;
constexpr int kPressed_Ok = 2;

// The cancel and ok strips of the annex buttons, 40 x 41 each.
const char* const kButtons = "NAD\\Buttons.bmp";
constexpr int     kButton_W = 40;
constexpr int     kButton_H = 41;
constexpr int     kCancel_Picture_Y = 0;
constexpr int     kOk_Picture_Y = 41;

// Remembered centre of the sheet (negative: not shown yet).
int g_cx = -1, g_cy = -1;

// The choice while the sheet is open; applied on "ok" only.
int g_found = 0;
int g_index = 0;
int g_pressed = 0;

// Choosing an entry means: the rules as that program shows them.
void Entry_Chosen(int) {
    g_found = 1;
}

void Fill_List(int area) {
    View_Area_Clear(area);
    View_Area_Add_Radio(area, 30, 20, "alle Regeln darstellen", 0x1000, BLACK_CI, 0, &g_found,
                        nullptr);
    View_Area_Add_Radio(area, 30, 40, "Darstellung optimieren für", 0x1000, BLACK_CI, 1, &g_found,
                        nullptr);
    const int grey = Nearest_RGB_Color(150, 150, 150);
    for (int i = 0; i < NAD_App_Count(); ++i) {
        const AppRuleMasks& e = *NAD_App_Get(i);
        const int           y = kFirst_Row + kRow_Step * i;
        View_Area_Add_Radio(area, 50, y, e.name.c_str(), 0x1000, BLACK_CI, i, &g_index, nullptr);
        View_Area_Set_Value_Callback(area, Entry_Chosen);
        const std::string service = "(" + e.service + ")";
        View_Area_Add_Text(area, 50 + Text_Width_In_Font(e.name.c_str(), 0x1000) + 6, y,
                           service.c_str(), 0x1000, grey, 0);
    }
    View_Area_Layout(area);
}

} // namespace

int NAD_Display_Options_Sheet() {
    if (NAD_Refresh_Mode() || !Screen_Is_Open()) return 0;
    NAD_App_Scan_Masks();
    const int count = NAD_App_Count();
    g_found = count > 0 ? NAD_App_Found() : 0;
    g_index = NAD_App_Current_Index();
    g_pressed = 0;

    int height = kRow_Step * count + 130;
    if (height > NPIXEL_Y - 59) height = NPIXEL_Y;
    if (g_cx < 0) {
        g_cx = NPIXEL_X / 2;
        g_cy = NPIXEL_Y / 2;
    }
    int x1 = g_cx - kWidth / 2, x2 = x1 + kWidth - 1;
    int y1 = g_cy - height / 2, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    g_cx = x1 + kWidth / 2;
    g_cy = y1 + height / 2;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 8, 1);
    Set_Windows_Break_Button(kCode_Break);

    // The list with its slider right of it; presses on the slider stay with the sheet.
    Add_Escape_Area_to_PS(x1 + 10, y1 + 28, x2 - 27, y2 - 51, 0, kCode_List);
    const int list = View_Area_Open(x1 + 10, y1 + 28, x2 - 10, y2 - 51, 0, 1);
    // The two picture buttons below it.
    Add_Escape_Area_to_PS(x1 + 10, y2 - 47, x2 - 10, y2 - 5, 0, kCode_Buttons);
    const int buttons = View_Area_Open(x1 + 10, y2 - 47, x2 - 10, y2 - 5, 0, 0);
    if (list < 0 || buttons < 0) {
        View_Area_Close(list);
        View_Area_Close(buttons);
        Undefine_Prop_Sheet();
        return 0;
    }
    const int paper = Nearest_RGB_Color(255, 251, 240);
    View_Area_Set_Background(buttons, paper);
    View_Area_Set_Frame_Flag(buttons, 0);
    const int area_w = (x2 - 10) - (x1 + 10);
    View_Area_Add_Button(buttons, 5, 1, kButton_W, kButton_H, kButtons, kCancel_Picture_Y, paper, 0,
                         "abbrechen", kPressed_Cancel, &g_pressed, nullptr);
    View_Area_Add_Button(buttons, area_w - kButton_W - 5, 1, kButton_W, kButton_H, kButtons,
                         kOk_Picture_Y, paper, 0, "ok", kPressed_Ok, &g_pressed, nullptr);
    View_Area_Layout(buttons);
    Fill_List(list);
    Activate_Prop_Sheet();

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kCode_List) {
            if (M_LEFT) View_Area_Handle_Event(list);
            continue;
        }
        if (code == kCode_Buttons) {
            if (M_LEFT) View_Area_Handle_Event(buttons);
            if (g_pressed == 0) continue;
        } else if (code != kCode_Break && code != 0) {
            // 0: no more events can come; the sheet ends as cancelled.
            continue;
        }
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        g_cx += dx;
        g_cy += dy;
        View_Area_Close(list);
        View_Area_Close(buttons);
        Undefine_Prop_Sheet();
        if (g_pressed != kPressed_Ok) return 0;
        NAD_App_Choose(g_found, g_index);
        return 1;
    }
}

void NAD_Display_Options_Reset() {
    g_cx = g_cy = -1;
    g_found = g_index = g_pressed = 0;
}
