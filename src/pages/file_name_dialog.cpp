#include "pages/file_name_dialog.h"

#include <cstring>

#include "base/keyword_table.h"
#include "base/quoted_text.h"
#include "base/safe_file.h"
#include "host/gfx/colour.h"
#include "host/ui/file_dialog.h"
#include "host/ui/message_box.h"
#include "host/ui/prop_sheet.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

constexpr int kName_Size = 261; // 260 characters
constexpr int kCode_Ok = 1, kCode_Cancel = 2, kCode_Area = 3, kCode_Browse = 4;

struct File_Name_State {
    char name[kName_Size] = "";
    int  cx = -1, cy = -1;
    bool chooser_ready = false;
};

File_Name_State g;

} // namespace

FILE* Ask_File_Name_Dialog(int write) {
    Default_Sheet_Centre(&g.cx, &g.cy);
    const Sheet_Frame f = Place_Sheet_At_Centre(&g.cx, &g.cy, 215, 215, 62, 61);
    char              title[64];
    snprintf(title, sizeof title, "DATEI ÖFFNEN ZUM %s", write ? "SCHREIBEN" : "LESEN");
    Define_Prop_Sheet(f.x1, f.y1, f.x2, f.y2, 1, 0, title, 10, 1);
    const int cancel = Add_Single_Button_to_PS(12, 95, 1, SYMBOLIC_BREAK_RASTER, kCode_Cancel);
    Add_Single_Button_to_PS(394, 95, 1, SYMBOLIC_OK_RASTER, kCode_Ok);
    Add_Text_Button_to_PS(394, 59, 24, 22, "...", kCode_Browse);
    Set_Windows_Break_Button(kCode_Cancel);
    // The text and the name field lie in a view area from (5, 30) of the sheet.
    const int ax = f.x1 + 5, ay = f.y1 + 30;
    Add_Escape_Area_to_PS(ax, ay, f.x1 + 390, f.y1 + 88, 0, kCode_Area);
    const int area = View_Area_Open(ax, ay, f.x1 + 390, f.y1 + 88, 0, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();

    const int black = Nearest_RGB_Color(0, 0, 0);
    char      field[kName_Size];
    Copy_Trim_Pad(g.name, field, kName_Size, Trim_Pad);
    bool open = false;
    for (;;) {
        View_Area_Clear(area);
        View_Area_Add_Text(area, 6, 21,
                           "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", 4096, black,
                           0);
        View_Area_Add_String(area, 14, 43, field, 4096, black, nullptr);
        View_Area_Set_String_Length(area, 45);
        View_Area_Layout(area);
        const int code = Edit_Prop_Sheet();
        if (code == kCode_Ok) {
            open = true;
            break;
        }
        if (code == kCode_Cancel || code == 0) break;
        if (code == kCode_Area) {
            View_Area_Handle_Event(area);
        } else if (code == kCode_Browse) {
            if (!g.chooser_ready) {
                InitKWSGetFileNameEx("Dateiname", "C:\\", "alle Dateien (*.*)", kName_Size,
                                     write ? 8196 : 4105);
                g.chooser_ready = true;
            }
            char chosen[kName_Size] = "";
            if (KWSGetFileNameEx(chosen) == 0) Copy_Trim_Pad(chosen, field, kName_Size, Trim_Pad);
        }
        Copy_Trim_Pad(field, g.name, kName_Size, Trim_Trailing);
    }
    Copy_Trim_Pad(field, g.name, kName_Size, Trim_Trailing);
    Follow_Sheet_Drag(&g.cx, &g.cy);
    View_Area_Close(area);
    Undefine_Prop_Sheet();
    if (!open) return nullptr;
    FILE* file = write ? fopen(g.name, "w") : Open_Regular_For_Reading(g.name);
    if (!file) PrintMessage("Die Datei: %s kann nicht geöffnet werden.", g.name);
    return file;
}

void Install_File_Name_Dialog() {
    Set_Ask_File_Name_Hook(Ask_File_Name_Dialog);
}

void Reset_File_Name_Dialog() {
    g = File_Name_State{};
}
