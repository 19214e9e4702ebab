#include "position/input_pages.h"

#include <cstdio>

#include "pages/edit_state_pages.h"
#include "pages/load_table.h"
#include "pages/plate_sheet.h"
#include "pages/settings_page.h"
#include "pages/steel_grade_sheet.h"
#include "position/component_selection.h"
#include "position/force_import.h"
#include "position/input_file.h"
#include "position/position_files.h"
#include "position/startup.h"

namespace {

void System_Page(int area, int dx, int dy, int w, int h) {
    Draw_System_Page(area, dx, dy, w, h);
}

// The component selection and the force-selection tool on the chosen one.
int Import_Beam_Cuts(int max, int a, int b, int c, char* name, char* action) {
    Selected_Component* chosen = Select_Component(3);
    if (!chosen) return 0;
    snprintf(name, 40, "%s", chosen->text1);
    snprintf(action, 40, "%s", chosen->text3);
    return Import_Beam_Cut_Results(chosen, max, a, b, c);
}

int Beam_Cut_Values(int i, float* values, int n) {
    return Loaded_Values(i, values, n);
}

const char* Beam_Cut_Info(int i) {
    return Loaded_Info(i, 1);
}

} // namespace

void Install_Input_Pages() {
    Edit_State_Pages pages{};
    pages.draw_system_page = System_Page;
    pages.draw_forces_page = Draw_Forces_Page;
    pages.draw_results_page = Draw_Results_Page;
    pages.import_internal_forces = Import_Internal_Forces;
    pages.init_unit_labels = Init_Unit_Labels;
    pages.run_pending_import_export = Run_Pending_Import_Export;
    Set_Edit_State_Pages(&pages);
    // The plate's material is edited on the plate sheet.
    Set_Plate_Grade_Sheet(Steel_Grade_Sheet);
    Page_Services ps{};
    ps.page_to_model = [] { Page_To_Model(&Current_Component); };
    ps.model_to_page = [] { Model_To_Page(&Current_Component); };
    ps.update_derived_data = [] { Update_Derived_Data(&Current_Component); };
    Set_Page_Services(&ps);
    Settings_Page_Services ss{};
    ss.import_data = Import_Data;
    ss.export_data = Export_Data;
    Set_Settings_Page_Services(&ss);
    Edit_Page_Services es{};
    es.loadpick_available = LoadPick_Available;
    es.preview_governing = Preview_Governing_Load_Case;
    Set_Edit_Page_Services(&es);
    Load_Import_Services li{};
    li.import_beam_cuts = Import_Beam_Cuts;
    li.beam_cut_values = Beam_Cut_Values;
    li.beam_cut_info = Beam_Cut_Info;
    li.free_beam_cuts = Free_Loaded_Results;
    Set_Load_Import_Services(&li);
}
