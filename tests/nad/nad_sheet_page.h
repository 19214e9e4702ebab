// The headless screen of the annex sheet tests with a test page: one prop
// sheet over the screen and a view area whose content (x, y) is screen
// (10 + x, 10 + y).
#pragma once

#include <string>

#include "../host/ui/scripted_screen.h"
#include "views/view_area.h"

class Nad_Sheet_Page : public ScriptedScreen {
protected:
    // Opens the screen on the script; the view area's index.
    int Page(const std::string& script) {
        Open(script);
        Events_Set_Script_End_Function([] {});
        Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(10, 10, 790, 590, 1, 100);
        Activate_Prop_Sheet();
        return View_Area_Open(10, 10, 790, 590, 0, 0);
    }
};
