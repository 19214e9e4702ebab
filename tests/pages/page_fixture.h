// A headless sheet with one view area for the tests of the edit-state pages,
// on the connection record's stand-ins: the area lies at (0, 0)-(799, 599)
// of an 800 x 600 screen, so content and screen coordinates agree.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/gfx/colour.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "pages/edit_state_pages.h"
#include "pages/widgets.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "support/component_fixture.h"
#include "support/scratch.h"
#include "views/input_table.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace page_test {

class Page_Test : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        Events_Reset();
        Init_Prop_Sheets();
        View_Area_Reset_All();
        Input_Table_Reset_All();
        Reset_Edit_State_Pages();
        Reset_Button_Clicks();
        Reset_Sheet_Field_States();
    }
    void TearDown() override {
        Reset_Edit_State_Pages();
        View_Area_Close_All();
        View_Area_Reset_All();
        Input_Table_Reset_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        unsetenv("EC3_EVENT_SCRIPT");
        Component_Test::TearDown();
    }
    // Opens the screen on the script and the page's view area.
    int Open(const std::string& script = "") {
        const std::string path = dir_ / "session.txt";
        EXPECT_TRUE(Write_File(path, script));
        unsetenv("EC3_DISPLAY");
        setenv("EC3_EVENT_SCRIPT", path.c_str(), 1);
        setenv("EC3_SCREEN_SIZE", "800x600", 1);
        EXPECT_EQ(Init_Grafik_Mode(), 0);
        Screen_Colours_Init();
        Define_Prop_Sheet(0, 0, 799, 599, 1, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(0, 0, 799, 599, 1, 100);
        Activate_Prop_Sheet();
        area_ = View_Area_Open(0, 0, 799, 599, 0, 0);
        return area_;
    }
    std::vector<const View_Item*> Items(int kind = 0) const {
        std::vector<const View_Item*> out;
        const Scrollable_View_Area*   a = View_Area_Slot(area_);
        for (const View_Item* it = a ? a->first : nullptr; it; it = it->next)
            if (kind == 0 || it->kind == kind) out.push_back(it);
        return out;
    }
    // The first text item with this text, or null.
    const View_Item* Text(const std::string& text) const {
        for (const View_Item* it : Items(VI_TEXT))
            if (it->text && text == it->text) return it;
        return nullptr;
    }
    int Count_Texts(const std::string& text) const {
        int n = 0;
        for (const View_Item* it : Items(VI_TEXT)) n += it->text && text == it->text;
        return n;
    }
    // The item bound to this variable, or null.
    const View_Item* Bound(const void* variable) const {
        for (const View_Item* it : Items())
            if (it->bound_double == variable || it->bound_int == variable) return it;
        return nullptr;
    }
    Scratch_Dir dir_;
    int         area_ = -1;
};

} // namespace page_test
