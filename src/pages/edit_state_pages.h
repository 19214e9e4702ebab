// The pages of the edit states drawn into the page area of the program's
// sheet: the settings (1), two empty pages (2, 3), the internal forces (4)
// and the results (5); and the copies between the pages and
// Current_Component. Every page is drawn anew at each turn of the edit loop.
#pragma once

#include "model/weld_component.h"

// The record's weld settings into the settings page; its profile becomes the
// page's last profile.
void Model_To_Page(Weld_Component* c);
// The settings page into the record, then the load table into its load
// combinations.
void Page_To_Model(Weld_Component* c);
// The partial factors refreshed from the active annex set, then the record
// normalised.
void Update_Derived_Data(Weld_Component* c);

// The settings page: "ZT-EC3" and the edition code at the top right, the
// settings sheet below.
void Draw_System_Page(int area, int x1, int y1, int x2, int y2);
// Edit states 2 and 3: nothing.
void Draw_Empty_Page_2(int area, int x1, int y1, int x2, int y2);
void Draw_Empty_Page_3(int area, int x1, int y1, int x2, int y2);
// The forces page: the unit list, the import buttons and the load table.
void Draw_Forces_Page(int area, int x1, int y1, int x2, int y2);
// The results page: utilisation of every load combination and in total, with
// bars, and the button to the governing combination (fixed coordinates).
void Draw_Results_Page(int area, int x1, int y1, int x2, int y2);

// The unit texts and lists of the pages, built once.
void Init_Unit_Labels();

// The show flag of the results page.
int& Results_Show_Flag();
// Back to the start of the run (tests).
void Reset_Edit_State_Pages();

// ---- Services of other pieces ----

struct Edit_Page_Services {
    // Whether the host's force-selection tool is there (asked once).
    int (*loadpick_available)() = nullptr;
    // The printout of the governing load combination, shown.
    int (*preview_governing)() = nullptr;
};
void Set_Edit_Page_Services(const Edit_Page_Services* services);
