// A headless sheet with one view area at (100, 100)-(400, 400) of the
// screen, made current for the sheet texts; the toolkit's state is reset
// before and after each test.
#pragma once

#include <string>

#include "../host/ui/scripted_screen.h"
#include "base/message.h"
#include "printout/text_collector.h"
#include "views/input_table.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "widgets/hover.h"
#include "widgets/message_display.h"
#include "widgets/progress_sheet.h"
#include "widgets/sheet_runner.h"
#include "widgets/sheet_texts.h"
#include "widgets/view_draw.h"

class SheetArea : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        Events_Set_Script_End_Function([] {}); // the run goes on after the script
        Reset_Toolkit();
    }
    void TearDown() override {
        Reset_Toolkit();
        View_Area_Close_All();
        ScriptedScreen::TearDown();
    }
    // Opens the screen on the script and the sheet with its area; with hover
    // set, the area is entered in the hover table first.
    void Page(const std::string& script, bool hover = false) {
        Open(script);
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        escape_ = Add_Escape_Area_to_PS(100, 100, 400, 400, 1, 2000);
        Activate_Prop_Sheet();
        area_ = View_Area_Open(100, 100, 400, 400, 0, 0);
        if (hover) Hover_Table_Add(escape_, area_, 100, 100, 400, 400, &dx_, &dy_);
        Sheet_Select_Area(area_);
    }
    // The number of items of the kind in the area.
    int Items(int kind) const {
        int n = 0;
        for (const View_Item* it = View_Area_Slot(area_)->first; it; it = it->next)
            n += it->kind == kind;
        return n;
    }
    int escape_ = 0, area_ = -1, dx_ = 0, dy_ = 0;

private:
    static void Reset_Toolkit() {
        Msg_Set_Sheet_Sink(nullptr);
        Msg_Reset();
        Hover_Reset();
        Sheet_Texts_Reset();
        View_Draw_Reset();
        View_Area_Reset_All();
        Sheet_Runner_Reset();
        Msg_Display_Reset();
        Progress_Sheet_Reset();
        Input_Table_Reset_All();
        ZOZ_Text_Column_Reset();
    }
};
