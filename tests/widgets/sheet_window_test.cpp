// A two-page sheet clicked through in the real SDL2 window under an X server
// of its own: a tab and back, the f_ck field (its editor opens and a click
// outside ends it), "bestätigen".

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <cstdio>

#include "host/ui/events.h"
#include "support/x_display.h"
#include "views/input_table.h"
#include "views/view_area.h"
#include "widgets/hover.h"
#include "widgets/sheet_fields.h"
#include "widgets/sheet_runner.h"
#include "widgets/sheet_texts.h"

namespace {

using ToolkitSheetWindow = Window_On_X;

double g_fck = 25000.0; // kN/m²
int    g_active = 1;
int    g_pages_drawn[2] = {0, 0};
int    g_back_on_page_0 = 0;
double g_shown_fck = -1.0;

void Draw_Concrete(int, int) {
    ++g_pages_drawn[0];
    Sheet_Draw_Text(20, 20, "Beton", nullptr);
    Sheet_Scaled_Number_Field(20, 40, &g_fck, 0.001, 8, 2, &g_active);
}
void Draw_Steel(int, int) {
    ++g_pages_drawn[1];
    Sheet_Draw_Text(20, 20, "Stahl", nullptr);
}

TEST_F(ToolkitSheetWindow, ATabAFieldAndConfirm) {
    View_Area_Reset_All();
    Input_Table_Reset_All();
    Sheet_Texts_Reset();
    Hover_Reset();
    Sheet_Runner_Reset();
    Sheet_Description d;
    Sheet_Description_Init(&d);
    d.max_width = 300;
    d.max_height = 150;
    snprintf(d.title, sizeof d.title, "%s", "Baustoffe");
    d.turn = [](int page) {
        if (page == 0 && g_pages_drawn[1] > 0) g_back_on_page_0 = 1;
        if (g_back_on_page_0 && g_pages_drawn[0] > 1) g_shown_fck = g_fck;
    };
    // The clicks may begin before the sheet stands; xdotool tries again, so
    // the sheet stays until it went through the other page and back.
    d.confirm = [] { return g_back_on_page_0 && g_pages_drawn[0] > 1 ? 0 : 1; };
    Sheet_Page p[2];
    Sheet_Pages_Init(2, p);
    p[0].draw = Draw_Concrete;
    p[1].draw = Draw_Steel;
    snprintf(p[0].title, sizeof p[0].title, "%s", "Beton");
    snprintf(p[1].title, sizeof p[1].title, "%s", "Stahl");

    // The sheet (336 x 276) stands at (152, 102) of the 640 x 480 window:
    // tabs at y 143 .. 172 from x 160 (159 wide), the page area from
    // (170, 183), "bestätigen" at (451, 348). The first click on "bestätigen"
    // ends the field's editor, the second confirms.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    X_Child clicks(Start_Xdotool_Tries(
                       xdotool_, {"search",    "--name",   title_,                              //
                                  "mousemove", "--window", "%1",    "400", "158", "click", "1", //
                                  "sleep",     "0.4",                                           //
                                  "mousemove", "--window", "%1",    "240", "158", "click", "1", //
                                  "sleep",     "0.4",                                           //
                                  "mousemove", "--window", "%1",    "230", "219", "click", "1", //
                                  "sleep",     "0.4",                                           //
                                  "mousemove", "--window", "%1",    "467", "359", "click", "1", //
                                  "sleep",     "0.4",      "click", "1"}),
                   true);
    alarm(60);
    const int result = Run_Sheet(&d, 2, p);
    alarm(0);
    EXPECT_EQ(result, 1);
    EXPECT_GE(g_pages_drawn[1], 1);
    EXPECT_GE(g_pages_drawn[0], 2);
    // The field showed MN/m² and the caller holds kN/m² again.
    EXPECT_DOUBLE_EQ(g_shown_fck, 25.0);
    EXPECT_DOUBLE_EQ(g_fck, 25000.0);
    EXPECT_EQ(d.last_page, 0);
    Hover_Reset();
    View_Area_Close_All();
}

} // namespace
