#include "pages/forces_page.h"
#include "host/gfx/colour.h"

#include "pages/edit_state_pages.h"
#include "pages/load_table.h"
#include "pages/widgets.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

constexpr int kText = 0x1000;
constexpr int kBold = 0x11000;

int g_loadpick = -1; // -1 not asked yet

Choice_Entry g_units[3];
bool         g_units_built = false;

} // namespace

void Reset_Forces_Page() {
    g_loadpick = -1;
    Reset_Load_Table_State();
}

void Init_Unit_Labels() {
    if (g_units_built) return;
    const int black = Screen_Colours().black;
    g_units[0] = {black, "kN / kNm "};
    g_units[1] = {black, "kN / kNcm"};
    g_units[2] = {black, "N / Nm   "};
    g_units_built = true;
}

namespace {
int Tool_Available(int (*ask)()) {
    if (g_loadpick < 0) g_loadpick = ask ? (ask() ? 1 : 0) : 0;
    return g_loadpick;
}
} // namespace

void Draw_Forces_Page_With(int area, int x1, int y1, int (*ask)()) {
    Init_Unit_Labels();
    Weld_Component&  c = Current_Component;
    Load_Page_Flags& fl = Load_Page_Requests();
    const int        tool = Tool_Available(ask);
    const int        black = Screen_Colours().black;
    Reset_Sheet_Field_States();
    int y = y1 + 25;
    View_Area_Add_Text(area, x1 + 670, y, "Kräfte / Momente in ", kText, black, 0);
    static int always = 1;
    always = 1;
    View_Area_Add_Choice_List(area, x1 + 800, y, g_units, kText, 7, 3, &c.force_units, &always);
    View_Area_Add_Text(area, x1 + 10, y, "Schnittgrößen bezogen auf die Querschnittsachsen", kBold,
                       black, 0);
    int top = 0;
    if (tool) {
        const int yr = y + 37;
        View_Area_Add_Text(area, x1 + 10, yr, "Schnittgrößen aus       Bauteil importieren", kText,
                           black, 0);
        View_Area_Add_Picture(area, "DorZT.bmp", x1 + 120, yr - 12, x1 + 175, yr + 2, -1);
        View_Area_Add_Button(area, x1 + 255, yr - 17, 51, 33, "DorGrImportButton.bmp", 0, -1, 0,
                             Force_Import_Tooltip(), 1, &fl.host_import, &always);
        View_Area_Add_Text(area, x1 + 370, yr, "Schnittgrößen aus Text-Datei einlesen", kText,
                           black, 0);
        View_Area_Add_Button(area, x1 + 605, yr - 23, 51, 36, "DorGrImportButton.bmp", 76, -1, 0,
                             "Schnittgrößen\naus Text-Datei\neinlesen", 1, &fl.text_import,
                             &always);
        View_Area_Add_Text(area, x1 + 710, yr, "Tabelle löschen", kText, black, 0);
        View_Area_Add_Button(area, x1 + 810, yr - 23, 51, 36, "DorGrImportButton.bmp", 36, -1, 0,
                             "Tabelle löschen", 1, &fl.clear_table, &always);
        top = yr + 20;
    } else {
        fl.host_import = 0;
        fl.text_import = 0;
        View_Area_Add_Box(area, x1 + 725, y + 3, x1 + 850, y + 22, Screen_Colours().pale_yellow);
        Add_Picture_Button(area, x1 + 750, y + 17, &fl.clear_table, "Tabelle löschen", 0);
        top = y + 27;
    }
    Build_Load_Page(&c, area, x1 + 10, &top);
    Activate_Load_Table();
}
