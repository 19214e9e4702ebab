#include "pages/din_error_window.h"

#include "host/gfx/colour.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "sketch/din_error_list.h"
#include "sketch/din_sketch_data.h"
#include "views/view_area.h"
#include "views/view_items.h"

#include <algorithm>

namespace {

constexpr int kText_Font = 0x1000;
constexpr int kEmphasis = 0x10000;

} // namespace

void Din_Error_Rows(int area) {
    if (area < 0) return;
    const int              blue = Nearest_Color_Index(120, 120, 220);
    const Din_Sketch_Data& k = Din_Sketch;
    const int              n = std::clamp(k.error_count, 0, kDin_Max_Errors);
    for (int i = 0; i < n; ++i) {
        const Din_Error_Line line = Din_Error_Text(k.error_numbers[i]);
        const int            colour = line.blue ? blue : BLACK_CI;
        const int            y = 25 + 18 * i;
        View_Area_Add_Text(area, 10, y, line.first, kText_Font | (line.emphasised ? kEmphasis : 0),
                           colour, 0);
        if (line.second) View_Area_Add_Text(area, 160, y, line.second, kText_Font, colour, 0);
    }
}

void DIN_Error_Window() {
    int x1 = NPIXEL_X / 2 - 280, x2 = NPIXEL_X / 2 + 279;
    int y1 = NPIXEL_Y / 2 - 120, y2 = NPIXEL_Y / 2 + 119;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Fehlermeldungen und Warnungen", 11, 1);
    Set_Windows_OK_Button(1);
    const int area = View_Area_Open(x1 + 9, y1 + 41, x1 + 550, y2 - 9, 1, 1);
    msStCu(x1 + 533, y1 + 418);
    Activate_Prop_Sheet();
    Din_Error_Rows(area);
    if (area >= 0) View_Area_Layout(area);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1 || code == 0) break;
    }
    if (area >= 0) View_Area_Close(area);
    Undefine_Prop_Sheet();
}
