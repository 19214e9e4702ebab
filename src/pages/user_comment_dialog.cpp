#include "pages/user_comment_dialog.h"

#include "host/gfx/colour.h"
#include "host/gfx/screen.h"
#include "host/ui/help_view.h"
#include "host/ui/prop_sheet.h"
#include "model/user_comment.h"
#include "views/screen_utils.h"
#include "views/text_editor_item.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

constexpr int kCode_Area = 1, kCode_Break = 2;
constexpr int kValue_Cancel = 1, kValue_Help = 2, kValue_Confirm = 3;
constexpr int kButton_Size = 36;

struct Dialog_State {
    int  cx = -1, cy = -1; // the remembered centre
    bool colours = false;
    int  background = 0, white = 0;
};

Dialog_State g;

} // namespace

int User_Comment_Dialog_Run(char* buffer, int room, const char* title) {
    if (!buffer || room < 0) return 0;
    Default_Sheet_Centre(&g.cx, &g.cy);
    if (!g.colours) {
        g.background = Nearest_RGB_Color(255, 251, 240);
        g.white = Nearest_RGB_Color(255, 255, 255);
        g.colours = true;
    }
    int w = 0, h = 0;
    User_Comment_Dialog_Size(NPIXEL_X, NPIXEL_Y, &w, &h);
    const Sheet_Frame f =
        Place_Sheet_At_Centre(&g.cx, &g.cy, w / 2, w - w / 2 - 1, h / 2, h - h / 2 - 1);
    Define_Prop_Sheet(f.x1, f.y1, f.x2, f.y2, 1, 0, title ? title : "", 10, 1);
    const int ax1 = f.x1 + 5, ay1 = f.y1 + 34, ax2 = f.x2 - 5, ay2 = f.y2 - 5;
    const int escape = Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 0, kCode_Area);
    // Mouse moves end the wait, so that the buttons show their hover and tooltips.
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = View_Area_Open(ax1, ay1, ax2, ay2, 0, 0);
    View_Area_Set_Background(area, g.background);
    // A key ends the area's wait (the hover after a mouse move), so that
    // Escape reaches the sheet.
    View_Area_Set_Key_Events(area, 1);
    Set_Windows_Break_Button(kCode_Break);
    Activate_Prop_Sheet();

    int W = 0, H = 0;
    View_Area_Visible_Size(area, &W, &H);
    const int black = Nearest_RGB_Color(0, 0, 0);
    int       pressed = 0;
    View_Area_Add_Picture(area, "UComment.bmp", 14, 5, 75, 70, g.background);
    View_Area_Add_Text(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", 4096, black, 0);
    View_Area_Add_Text(area, 85, 35, "Diese werden an geeigneter Stelle", 4096, black, 0);
    View_Area_Add_Text(area, 85, 50, "in der Druckliste ausgegeben.", 4096, black, 0);
    const struct {
        int         x, picture_y, value;
        const char* tooltip;
    } kButtons[] = {{W - 120, 0, kValue_Cancel, "abbrechen"},
                    {W - 80, 36, kValue_Help, "Hilfe"},
                    {W - 40, 72, kValue_Confirm, "bestätigen"}};
    for (const auto& b : kButtons)
        View_Area_Add_Button(area, b.x, 15, kButton_Size, kButton_Size, "Glory3.bmp", b.picture_y,
                             1, 1, b.tooltip, b.value, &pressed, nullptr);
    View_Area_Add_Text_Editor(area, 5, 60, W - 5, H - 5, buffer, room, black, g.white, 1, nullptr);
    View_Area_Layout(area);

    int confirmed = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == kCode_Break || code == 0) break;
        pressed = 0;
        Text_Editor_Take_End_Press(nullptr, nullptr);
        const int changed = View_Area_Handle_Event(area);
        // The press that ends the editing is the editor's: when it was aimed at
        // a button, the button takes it as well, so that one click confirms.
        int ex = 0, ey = 0;
        if (!pressed && Text_Editor_Take_End_Press(&ex, &ey)) {
            int        r[4];
            View_Item* hit = View_Items_Hover_Item(area, ex, ey, r);
            if (hit && hit->kind == VI_BUTTON) pressed = hit->font;
        }
        if (!changed && !pressed) continue;
        if (pressed == kValue_Help) {
            Helpview("USER_COMMENT");
            continue;
        }
        if (pressed == kValue_Confirm) {
            confirmed = 1;
            break;
        }
        if (pressed == kValue_Cancel) break;
    }
    Follow_Sheet_Drag(&g.cx, &g.cy);
    View_Area_Close(area);
    Undefine_Prop_Sheet();
    return confirmed;
}

void Install_User_Comment_Dialog() {
    Set_User_Comment_Dialog(User_Comment_Dialog_Run);
}

void Reset_User_Comment_Dialog() {
    g = Dialog_State{};
}
