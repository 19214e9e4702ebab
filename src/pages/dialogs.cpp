#include "pages/dialogs.h"

#include <algorithm>
#include <cstring>

#include "base/base_path.h"
#include "base/position_names.h"
#include "host/gfx/screen.h"
#include "host/services/current_object.h"
#include "host/ui/message_box.h"
#include "host/ui/prop_sheet.h"
#include "sketch/screen_palette.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

// Element codes of both dialogs.
constexpr int kCode_Cancel = 1;
constexpr int kCode_Ok = 2;
constexpr int kCode_Area = 20;

// The content area begins 10 pixels inside the left edge and 40 below the
// top; the buttons stand 28 pixels above the lower edge.
constexpr int kArea_Left = 10;
constexpr int kArea_Top = 40;
constexpr int kButton_From_Bottom = 28;
constexpr int kCancel_From_Left = 30;
constexpr int kOk_From_Right = 50;
constexpr int kSlider_Width = 17;

struct Dialog_Centre {
    bool set = false;
    int  x = 0, y = 0;
};

Dialog_Centre g_end_centre;
Dialog_Centre g_query_centre;
int           g_end_choice = 1;

// One opened dialog: the sheet on the screen and its view area.
struct Dialog_Sheet {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int area = -1;
    int ok = 0, cancel = 0;
    int dx = 0, dy = 0; // the user's dragging, written by the sheet
};

// Geometry of a dialog before it is placed.
struct Dialog_Shape {
    int         width;     // content width W
    int         slider;    // 0 or 17
    int         content_h; // content height
    int         sheet_h;
    int         top; // from the sheet's top edge to its centre
    const char* title;
    bool        with_ok;
};

// Defines the sheet around the remembered centre (kept on the screen), its
// buttons, the escape area and the view area over the content.
Dialog_Sheet Open_Dialog(Dialog_Centre& centre, const Dialog_Shape& shape) {
    if (!centre.set) {
        centre.x = NPIXEL_X / 2;
        centre.y = NPIXEL_Y / 2;
        centre.set = true;
    }
    const int         sheet_w = shape.width + shape.slider + 20;
    const Sheet_Frame f =
        Place_Sheet_At_Centre(&centre.x, &centre.y, sheet_w / 2, sheet_w - 1 - sheet_w / 2,
                              shape.top, shape.sheet_h - 1 - shape.top);
    Dialog_Sheet d{};
    d.x1 = f.x1;
    d.y1 = f.y1;
    d.x2 = f.x2;
    d.y2 = f.y2;
    Define_Prop_Sheet(d.x1, d.y1, d.x2, d.y2, 1, 0, shape.title, 10, 1);

    const int w = d.x2 - d.x1 + 1, h = d.y2 - d.y1 + 1;
    const int by = h - kButton_From_Bottom;
    d.cancel =
        Add_Single_Button_to_PS(kCancel_From_Left, by, 1, SYMBOLIC_BREAK_RASTER, kCode_Cancel);
    if (shape.with_ok)
        d.ok = Add_Single_Button_to_PS(w - kOk_From_Right, by, 1, SYMBOLIC_OK_RASTER, kCode_Ok);
    // The close box and Escape cancel, as the cancel button does.
    Set_Windows_Break_Button(kCode_Cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();

    const int ax1 = d.x1 + kArea_Left, ay1 = d.y1 + kArea_Top;
    const int esc =
        Add_Escape_Area_to_PS(ax1, ay1, ax1 + shape.width, ay1 + shape.content_h, 0, kCode_Area);
    Set_Escape_Area_to_MouseMoveEvent(esc, 1);
    d.area = View_Area_Open(ax1, ay1, ax1 + shape.width + shape.slider, ay1 + shape.content_h, 0,
                            shape.slider > 0 ? 1 : 0);
    return d;
}

// The centre follows the user's dragging; the view area and the sheet go.
void Close_Dialog(Dialog_Centre& centre, Dialog_Sheet& d) {
    Follow_Sheet_Drag(&centre.x, &centre.y);
    View_Area_Close(d.area);
    Undefine_Prop_Sheet();
}

void Activate(Dialog_Sheet& d) {
    Prop_Sheet_Displacement(&d.dx, &d.dy);
    const int buffered = pxBuff(-1);
    Activate_Prop_Sheet();
    pxBuff(buffered);
}

void End_Dialog_Content(int area, bool three_choices) {
    const Screen_Palette& p = Screen_Colours();
    View_Area_Add_Text(area, 20, 20, "Bearbeitungszustand", 0x11000, p.black, 0);
    if (three_choices) {
        View_Area_Add_Radio(area, 40, 38, "berechnen und speichern", 0x1000, p.black, 1,
                            &g_end_choice, nullptr);
        View_Area_Add_Text(area, 40, 50, "(Aktualisierung der Druckliste)", 0x1002, p.black, 0);
        View_Area_Add_Radio(area, 40, 68, "speichern ohne zu rechnen", 0x1000, p.black, 2,
                            &g_end_choice, nullptr);
        View_Area_Add_Text(area, 40, 80, "(Druckliste wird nicht neu erstellt)", 0x1002, p.black,
                           0);
        View_Area_Add_Radio(area, 40, 98, "nicht speichern", 0x1000, p.black, 0, &g_end_choice,
                            nullptr);
    } else {
        View_Area_Add_Radio(area, 40, 38, "speichern und beenden", 0x1000, p.black, 1,
                            &g_end_choice, nullptr);
        View_Area_Add_Radio(area, 40, 56, "beenden ohne zu speichern", 0x1000, p.black, 0,
                            &g_end_choice, nullptr);
    }
}

struct Plain_Content {
    void (*content)(int area, int x, int* y);
};

void Call_Plain_Content(int area, int x, int* y, void* data) {
    const auto* plain = static_cast<const Plain_Content*>(data);
    if (plain->content != nullptr) plain->content(area, x, y);
}

// "_NN.EXP" of the position's file id.
const char* Export_Info_Suffix() {
    static char suffix[32];
    snprintf(suffix, sizeof suffix, "%s.EXP", File_Id_Suffix());
    return suffix;
}

} // namespace

int End_Editing_Dialog() {
    const bool   three_choices = CurOb_Application_Number() == 166;
    Dialog_Shape shape{};
    shape.width = std::min(NPIXEL_X, 280);
    shape.content_h = three_choices ? 110 : 70;
    shape.sheet_h = three_choices ? 195 : 155;
    shape.top = three_choices ? 97 : 77;
    shape.title = "BEARBEITUNG BEENDEN";
    shape.with_ok = true;
    if (shape.content_h >= NPIXEL_Y - 104) {
        // A small screen: the content scrolls in what is left of it.
        shape.width -= 57;
        shape.slider = kSlider_Width;
        shape.sheet_h = NPIXEL_Y - 20;
        shape.top = shape.sheet_h / 2;
        shape.content_h = NPIXEL_Y - 105;
    } else {
        shape.width -= 40;
    }
    Dialog_Sheet d = Open_Dialog(g_end_centre, shape);
    // Enter answers with the choice, as OK does.
    Set_Windows_OK_Button(kCode_Ok);
    Move_Mouse_Cursor_to_Button_of_PS(d.ok);
    g_end_choice = 1;
    Activate(d);

    int result = -1;
    for (;;) {
        View_Area_Clear(d.area);
        End_Dialog_Content(d.area, three_choices);
        View_Area_Layout(d.area);
        const int code = Edit_Prop_Sheet();
        if (code == kCode_Ok) {
            result = g_end_choice;
            break;
        }
        // 0: no sheet or no event left to wait for; taken as cancelled.
        if (code == kCode_Cancel || code == 0) break;
        if (code == kCode_Area) View_Area_Handle_Event(d.area);
    }
    Close_Dialog(g_end_centre, d);
    return result;
}

int Query_Dialog(int kind, int width, int height, const char* help, void* data,
                 Query_Content_Fn content) {
    Dialog_Shape shape{};
    shape.width = std::max(0, std::min(width, NPIXEL_X - 40));
    shape.content_h = std::max(0, height);
    if (shape.content_h >= NPIXEL_Y - 104) {
        shape.width = std::max(0, shape.width - kSlider_Width);
        shape.content_h = NPIXEL_Y - 105;
        shape.slider = kSlider_Width;
    }
    shape.sheet_h = shape.content_h + 85;
    shape.top = shape.sheet_h / 2;
    shape.title = kind < 0 ? "Info" : "Nachfrage";
    shape.with_ok = kind == 0 || kind == 1;
    Dialog_Sheet d = Open_Dialog(g_query_centre, shape);
    if (help != nullptr && help[0] != '\0')
        Add_Help_to_PS((d.x2 - d.x1 + 1) / 2 - 10, d.y2 - d.y1 + 1 - kButton_From_Bottom, help);
    Move_Mouse_Cursor_to_Button_of_PS(kind == 1 ? d.ok : d.cancel);
    Activate(d);

    int result = 0;
    for (;;) {
        View_Area_Clear(d.area);
        int y = 20;
        if (content != nullptr) content(d.area, 20, &y, data);
        View_Area_Layout(d.area);
        const int code = Edit_Prop_Sheet();
        if (code == kCode_Ok) {
            result = 1;
            break;
        }
        if (code == kCode_Cancel || code == 0) break;
        if (code == kCode_Area) View_Area_Handle_Event(d.area);
    }
    Close_Dialog(g_query_centre, d);
    return result;
}

int Query_Dialog_Plain(int kind, int width, int height, void (*content)(int area, int x, int* y)) {
    Plain_Content plain{content};
    return Query_Dialog(kind, width, height, nullptr, &plain, Call_Plain_Content);
}

void Reset_Dialog_State() {
    g_end_centre = Dialog_Centre{};
    g_query_centre = Dialog_Centre{};
    g_end_choice = 1;
}

bool End_Dialog_Centre(int* x, int* y) {
    if (x) *x = g_end_centre.x;
    if (y) *y = g_end_centre.y;
    return g_end_centre.set;
}

bool Query_Dialog_Centre(int* x, int* y) {
    if (x) *x = g_query_centre.x;
    if (y) *y = g_query_centre.y;
    return g_query_centre.set;
}

FILE* Open_Export_Info_File(int remove, int read) {
    if (remove) {
        Remove_Base_Path(Export_Info_Suffix());
        return nullptr;
    }
    return Fopen_Base_Path(Export_Info_Suffix(), read ? "r" : "a+");
}

int Count_Export_Info_Lines() {
    FILE* f = Open_Export_Info_File(0, 1);
    if (f == nullptr) return 0;
    char buffer[200];
    int  n = 0;
    while (fgets(buffer, sizeof buffer, f) != nullptr)
        if (buffer[0] != '\0') ++n;
    fclose(f);
    return n;
}

void Draw_Export_Info(int area, int x, int* y, void*) {
    if (y == nullptr) return;
    FILE* f = Open_Export_Info_File(0, 1);
    if (f == nullptr) return;
    const Screen_Palette& p = Screen_Colours();
    View_Area_Add_Text(
        area, x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:", p.font_text,
        p.black, 0);
    char buffer[200];
    int  k = 0;
    while (fgets(buffer, sizeof buffer, f) != nullptr) {
        if (buffer[0] == '\0') continue;
        size_t n = strlen(buffer);
        while (n > 0 && (buffer[n - 1] == '\n' || buffer[n - 1] == '\r')) buffer[--n] = '\0';
        if (n > 0) View_Area_Add_Text(area, x, *y + 22 + 18 * k, buffer, p.font_text, p.black, 0);
        ++k;
    }
    fclose(f);
    *y += 22 + 18 * k;
}

int Confirm_Replace(const char* title, const char* const* lines, int count, const char* question) {
    Init_Message();
    if (title) Set_Message_Title(title);
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    if (question) Fill_Message(question);
    Set_Message_Symbol(3, 0, 0, 0);
    // Enter answers "Nein": what cannot be undone needs the "Ja".
    return Answer_is_Yes(0) ? 1 : 0;
}
