// The hover handler in the real SDL2 window under an X server of its own: a
// pointer that xdotool rests on a picture button brings up its tooltip.

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <cstdlib>
#include <string>

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/services/environment.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "support/find_program.h"
#include "support/x_display.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "widgets/hover.h"
#include "widgets/hover_buttons.h"
#include "widgets/sheet_texts.h"

using HoverWindow = Window_On_X;

TEST_F(HoverWindow, RestingPointerShowsTheTooltip) {
    View_Area_Reset_All();
    Sheet_Texts_Reset();
    Hover_Reset();
    Define_Prop_Sheet(50, 50, 550, 400, 1, 0, "Tooltip", 4, 1);
    const int escape = Add_Escape_Area_to_PS(50, 50, 350, 300, 1, 2000);
    Add_Single_Button_to_PS(400, 300, 1, SYMBOLIC_OK_RASTER, 42);
    Set_Windows_Break_Button(42); // the Escape that ends the wait
    Activate_Prop_Sheet();
    int       dx = 0, dy = 0;
    const int area = View_Area_Open(100, 100, 400, 350, 0, 0);
    Hover_Table_Add(escape, area, 100, 100, 400, 350, &dx, &dy);
    Sheet_Select_Area(area);
    // Content (40, 60)-(89, 89) is the screen rectangle (140, 160)-(189, 189).
    int flag = 0, anchor = 1;
    Picture_Button(area, 40, 60, 30, 50, 0, 0, nullptr, nullptr, WHITE_CI, &flag, 1, &anchor);
    Tooltip_Set("Schnittgrößen", 1, 0);
    View_Area_Layout(area);
    pxFlsh();

    prctl(PR_SET_CHILD_SUBREAPER, 1);
    X_Child mover(
        Start_Xdotool_Tries(xdotool_, {"search", "--name", title_, "mousemove", "--window", "%1",
                                       "165", "175", "sleep", "1", "key", "Escape"}),
        true);
    alarm(60);
    const int code = Edit_Prop_Sheet();
    alarm(0);
    EXPECT_EQ(code, 42);
    int box[4] = {0, 0, 0, 0};
    ASSERT_TRUE(View_Tooltip_Shown(box));
    // Below the button (bottom 189 + 5), beginning at its centre x 164.
    EXPECT_EQ(box[0], 164);
    EXPECT_EQ(box[1], 194);
    Hover_Reset();
    View_Area_Close_All();
    Undefine_Prop_Sheet();
}
