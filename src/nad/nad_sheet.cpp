#include "nad/nad_sheet.h"

#include <cstdint>
#include <string>

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/services/environment.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/spawn.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "views/screen_utils.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

// Sheet codes of the selection sheet.
constexpr int kCode_List = 1;
constexpr int kCode_Ok = 2;
constexpr int kCode_Cancel = 3;
constexpr int kCode_More = 4;
constexpr int kCode_Editor = 5;

constexpr int kRow_Height = 25;
constexpr int kName_Width = 180;

// Remembered centres of the two sheets (negative: not shown yet).
int g_select_cx = -1, g_select_cy = -1;
int g_warn_cx = -1, g_warn_cy = -1;

// Draws a text of the sheets in screen pixels.
void Text(int x, int y, int font, int colour, const char* text) {
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    Push_RFont();
}

int Text_Width_Of(const std::string& text) {
    Pop_RFont(0x1000);
    const int w = pxQTxX(text.c_str(), static_cast<int>(text.size()), nullptr);
    Push_RFont();
    return w;
}

// Keeps the caller's colour and viewport while an area paints itself clipped
// to its rectangle.
class Area_Paint {
public:
    Area_Paint(int x1, int y1, int x2, int y2) {
        pxQFgc(&colour_);
        pxQVwp(&vx1_, &vy1_, &vx2_, &vy2_);
        pxView(x1, y1, x2, y2);
    }
    ~Area_Paint() {
        pxView(vx1_, vy1_, vx2_, vy2_);
        pxFgc(colour_);
    }
    Area_Paint(const Area_Paint&) = delete;
    Area_Paint& operator=(const Area_Paint&) = delete;

private:
    int colour_ = 0, vx1_ = 0, vy1_ = 0, vx2_ = 0, vy2_ = 0;
};

void Fill(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxRect(x1, y1, x2, y2);
}

bool Is_Builtin(const NAD_Catalogue_Entry& e) {
    return e.file_number == 0;
}

// Index of the active name in the catalogue, -1 when it is not listed.
int Active_Index() {
    const std::string active = NAD_Active_Name();
    for (int i = 0; i < NAD_Catalogue_Count(); ++i)
        if (NAD_Catalogue_Get(i)->name == active) return i;
    return -1;
}

// ---- The selection list ----

// The entry clicked last (its click area writes the index), -1 for none.
int g_clicked_index = -1;

// Paint of a row's flag: the flag index travels as the item's data.
void Paint_Row_Flag(int x1, int y1, int, int, void* data) {
    NAD_Draw_List_Flag(x1, y1, 0, 0, static_cast<int>(reinterpret_cast<intptr_t>(data)));
}

// ---- The bar above the list ----

void Paint_Bar(int, int, int, int x1, int y1, int x2, int y2, void*) {
    Area_Paint clip(x1, y1, x2, y2);
    Fill(x1, y1, x2, y2, GetKWSColor(-1));
    Text(x1 + 3, y1 + 13, 0x1000, BLACK_CI, "Auswahl:");
    const char* data = KWSGetEnv("DATA");
    if (!data) return;
    const std::string pictures = std::string(data) + "/NAD/Buttons.bmp";
    // Picture buttons are strips of four frames side by side (inactive,
    // normal, hover, pressed) from their offset down: the inactive frame of
    // the choice picture (42 x 8 of it) and the normal frame of the editor
    // button's face (9 x 7), on the button grey.
    NAD_Draw_Transparent_DIB({pictures, 0, 577, 41, 577 + 7, x1 + 206, y1 + 6, x1 + 247, y1 + 13,
                              201, -1, 212, 208, 200});
    NAD_Draw_Transparent_DIB({pictures, 9, 587, 9 + 8, 587 + 6, x1 + 251, y1 + 7, x1 + 259, y1 + 13,
                              201, -1, 212, 208, 200});
}

// Starts the annex editor on the active set and waits for it, so that the
// catalogue read right after holds what it wrote. Only the EXEC folder and
// the fixed program name make its path; the set's name is one argument.
void Run_Annex_Editor() {
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) return;
    const std::string path = std::string(exec) + "\\ANNEXPAD";
    const std::string name = NAD_Active_Name();
    const char* const argv[] = {path.c_str(), name.c_str(), nullptr};
    KWSSpawnv(KWS_SPAWN_WAIT, path.c_str(), argv);
}

const KWS_Raster kEditor_Raster = {9, 7, KWS_RASTER_EMPTY, nullptr};
const KWS_Raster kWarn_Raster = {40, 41, KWS_RASTER_EMPTY, nullptr};

// ---- The warning sheet ----

struct Warn_Text {
    const char* given;
    const char* active;
};

void Paint_Warning(int, int, int, int x1, int y1, int x2, int y2, void* data) {
    const Warn_Text& w = *static_cast<const Warn_Text*>(data);
    Area_Paint       clip(x1, y1, x2, y2);
    const int        mark = Nearest_Color_Index(232, 232, 0);
    Fill(x1, y1, x2, y2, GetKWSColor(-1));
    Text(x1 + 10, y1 + 20, 0x41003, BLACK_CI, "Das mit dem Programm verknüpfte NAD");
    Fill(x1 + 10, y1 + 27, x1 + 230, y1 + 42, mark);
    Text(x1 + 14, y1 + 38, 0x11003, BLACK_CI, w.given);
    Text(x1 + 10, y1 + 56, 0x41003, BLACK_CI, "kann nicht gefunden werden.");
    Text(x1 + 10, y1 + 79, 0x41003, BLACK_CI, "Um die Stabilität des Programms zu");
    Text(x1 + 10, y1 + 95, 0x41003, BLACK_CI, "gewährleisten, wird auf das NAD");
    Fill(x1 + 10, y1 + 102, x1 + 230, y1 + 117, mark);
    Text(x1 + 14, y1 + 113, 0x11003, BLACK_CI, w.active);
    Text(x1 + 10, y1 + 131, 0x41003, BLACK_CI, "umgeschaltet. Wenn Sie dies");
    Text(x1 + 10, y1 + 147, 0x41003, BLACK_CI, "nicht wünschen, wählen Sie");
    Text(x1 + 10, y1 + 163, 0x41003, BLACK_CI, "bitte ein anderes NAD aus.");
    // The button's normal frame (40 x 41 from offset 598), on the area's
    // background.
    const char* dir = KWSGetEnv("DATA");
    int         r = 0, g = 0, b = 0;
    pxQCR(GetKWSColor(-1), &r, &g, &b);
    if (dir)
        NAD_Draw_Transparent_DIB({std::string(dir) + "/NAD/Buttons.bmp", 40, 598, 40 + 39, 598 + 40,
                                  x1 + 173, y1 + 124, x1 + 212, y1 + 164, 201, -1, r, g, b});
}

} // namespace

std::string NAD_Fit_List_Name(const std::string& name, int max_width) {
    if (Text_Width_Of(name) <= max_width) return name;
    std::string cut = name;
    while (!cut.empty() && Text_Width_Of(cut + "...") > max_width) cut.pop_back();
    return cut + "...";
}

void NAD_Draw_List_Flag(int x, int y, int, int, int flag_index) {
    const char* data = KWSGetEnv("DATA");
    if (!data) return;
    const int f = flag_index;
    NAD_Draw_Transparent_DIB({std::string(data) + "/NAD/EuroFlags.bmp", 0, 19 * f, 25, 19 * f + 18,
                              x, y, x + 24, y + 18, 201, -1, 255, 251, 240});
}

void NAD_Selection_List(int area) {
    if (!View_Area_Slot(area)) return;
    if (g_clicked_index >= 0) {
        if (const NAD_Catalogue_Entry* e = NAD_Catalogue_Get(g_clicked_index))
            NAD_Set_Active_Name(e->name.c_str());
        g_clicked_index = -1;
    }
    View_Area_Clear(area);
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int builtin_colour = Nearest_RGB_Color(0, 100, 150);
    const int active = Active_Index();
    for (int i = 0; i < NAD_Catalogue_Count(); ++i) {
        const NAD_Catalogue_Entry& e = *NAD_Catalogue_Get(i);
        const int                  y = 5 + kRow_Height * i;
        if (i == active) {
            View_Area_Add_Box(area, 2, y - 1, 240, y + 23, white);
            View_Area_Add_Line(area, 2, y - 1, 240, y - 1, BLACK_CI);
            View_Area_Add_Line(area, 240, y - 1, 240, y + 23, BLACK_CI);
            View_Area_Add_Line(area, 240, y + 23, 2, y + 23, BLACK_CI);
            View_Area_Add_Line(area, 2, y + 23, 2, y - 1, BLACK_CI);
        }
        View_Area_Add_Owner_Draw(area, 5, y + 2, 220, y + 27,
                                 reinterpret_cast<void*>(static_cast<intptr_t>(e.flag_index)),
                                 Paint_Row_Flag);
        View_Area_Add_Text(area, 37, y + 14, NAD_Fit_List_Name(e.name, kName_Width).c_str(),
                           0x11000, Is_Builtin(e) ? builtin_colour : BLACK_CI, 0);
        View_Area_Add_Click_Area(area, 2, y - 1, 220, y + 23, i, &g_clicked_index);
    }
    if (active >= 0) {
        const int top = 5 + kRow_Height * active - 1;
        View_Area_Scroll_Into_View(area, 0, top, 1, top + kRow_Height);
    }
    View_Area_Layout(area);
}

int NAD_Selection_Sheet() {
    NAD_Scan_Catalogue();
    const std::string start_name = NAD_Active_Name();

    const int buffered = pxBuff(-1);
    Default_Sheet_Centre(&g_select_cx, &g_select_cy);
    const auto [x1, y1, x2, y2] =
        Place_Sheet_At_Centre(&g_select_cx, &g_select_cy, 145, 145, 145, 144);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16, 1);

    const int cancel = Add_Single_Button_to_PS(16, 261, 1, SYMBOLIC_BREAK_RASTER, kCode_Cancel);
    Add_Help_to_PS(133, 261, "NAD_SELECTION_SHEET");
    Add_Single_Button_to_PS(250, 261, 1, SYMBOLIC_OK_RASTER, kCode_Ok);
    Add_Single_Button_to_PS(237, 113, 0, SYMBOLIC_MORE_RASTER, kCode_More);
    Set_Windows_Break_Button(kCode_Cancel);
    Set_Windows_OK_Button(kCode_Ok);

    // The list, its slider right of it inside the sheet.
    Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 0, kCode_List);
    const int list = View_Area_Open(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);

    // The bar with the editor button.
    Add_Scrollable_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0, 0, 0, Paint_Bar, nullptr,
                              0);
    const int editor = Add_Single_Button_to_PS(12 + 251, 35 + 7, 1, &kEditor_Raster, kCode_Editor);
    Set_Comment_to_Button_PS(editor, "Anwendungs-\ndokumente\nbearbeiten");

    g_clicked_index = -1;
    NAD_Selection_List(list);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    pxBuff(buffered);

    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kCode_List) {
            if (M_LEFT) View_Area_Handle_Event(list);
            if (g_clicked_index >= 0) NAD_Selection_List(list);
        } else if (code == kCode_Editor) {
            Run_Annex_Editor();
            NAD_Scan_Catalogue();
            NAD_Selection_List(list);
        } else if (code == kCode_Ok || code == kCode_Cancel || code == 0) {
            // 0: no more events can come; the sheet ends as cancelled.
            Follow_Sheet_Drag(&g_select_cx, &g_select_cy);
            View_Area_Close(list);
            Undefine_Prop_Sheet();
            g_clicked_index = -1;
            if (code != kCode_Ok) NAD_Set_Active_Name(start_name.c_str());
            return NAD_Activate();
        }
    }
}

int NAD_Warning_Sheet(const char* given, const char* active) {
    Warn_Text text = {given ? given : "", active ? active : ""};
    const int buffered = pxBuff(-1);
    Default_Sheet_Centre(&g_warn_cx, &g_warn_cy);
    const auto [x1, y1, x2, y2] = Place_Sheet_At_Centre(&g_warn_cx, &g_warn_cy, 130, 130, 112, 112);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 16, 1);
    Set_Windows_OK_Button(2);
    Add_Scrollable_Area_to_PS(x1 + 10, y1 + 40, x2 - 10, y2 - 10, 0, 0, 0, 0, Paint_Warning, &text,
                              0);
    const int button = Add_Single_Button_to_PS(10 + 173, 40 + 124, 0, &kWarn_Raster, 1);
    Set_Comment_to_Button_PS(button, "Anwendungs-\ndokument\nauswählen");
    Activate_Prop_Sheet();
    pxBuff(buffered);
    int result = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            result = 1;
            break;
        }
        if (code == 2 || code == 0) break;
    }
    Undefine_Prop_Sheet();
    return result;
}
