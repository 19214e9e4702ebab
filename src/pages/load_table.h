// The table of internal forces on the forces page: one row per load
// combination of the connection, a name and six forces in the display units
// of the page's unit list, held by an input table while the page is shown;
// and the three actions of the page's buttons: the host import of the forces
// at a cut of another component, the import from a text file, and clearing
// the table.
#pragma once

#include "model/weld_component.h"

// One row of the table (the size of a Weld_Load_Case).
struct Load_Table_Row {
    char   name[48];  // at most 40 characters, blank-padded to 40
    double values[6]; // N, My, Vz, Mz, Vy, Mx in the display units
};
static_assert(sizeof(Load_Table_Row) == sizeof(Weld_Load_Case));

// Import limits of the help texts and the imports.
struct Import_Limits {
    int cuts;         // 1
    int values;       // values per combination, 6
    int combinations; // at most 10000
};
extern const Import_Limits Load_Import_Limits;

// Display factors of a unit choice: shown = stored x force / moment factor.
void Load_Display_Factors(int units, double* force, double* moment);
// Storage factors: stored = shown x force / moment factor.
void Load_Storage_Factors(int units, double* force, double* moment);

// Builds the table part of the forces page at (x, *y): the heading picture of
// the units, the previous table written into the record and released, a new
// table of the record's load combinations. The top of the rows (*y + 70).
int Build_Load_Page(Weld_Component* c, int area, int x, int* y);
// Adds the load table's items and makes it the table that receives the
// page's presses.
void Activate_Load_Table();
// The load table into the record and released (Page_To_Model).
void Store_Load_Table(Weld_Component* c);
// Replaces the load combinations by the table's rows (at least one).
void Load_Table_To_Cases(int table, int* lk_count, Weld_Load_Case** load_cases);
// The row painter: six number fields and the name.
int Paint_Load_Row(int reason, int area, int x, int y, void* row);

// The forces page's event hook: the pending button actions, else the
// table's own handling. Nonzero when the event was handled.
int Import_Internal_Forces();

// The content of the two import dialogs; *y left on the last line. Nothing
// for null limits or without a cut.
void Help_Import_Export_Block(int area, int x, int* y, const Import_Limits* limits);
void Help_Import_Ascii_File(int area, int x, int* y, const Import_Limits* limits);

// The request flags of the forces page's buttons.
struct Load_Page_Flags {
    int host_import = 0;
    int text_import = 0;
    int clear_table = 0;
    int show_export_info = 0;
};
Load_Page_Flags& Load_Page_Requests();

// The load table (-1 none) and the active table (-1 none).
int Load_Table_Id();
int Active_Table_Id();
// Back to the start of the run (tests): the tables released.
void Reset_Load_Table_State();

// ---- Services of other pieces ----

// The host's tools behind the host import. Empty slots import nothing.
struct Load_Import_Services {
    // The component selection (kind 3) and the force-selection tool on it
    // (at most max combinations, the request values a, b, c): the number of
    // combinations, 0 when cancelled or nothing came; the component's name
    // and last-action text into the buffers (40 bytes each).
    int (*import_beam_cuts)(int max, int a, int b, int c, char* name, char* action) = nullptr;
    // The values of combination i in the tool's order N, Vy, Vz, Mx, My, Mz
    // (kN, kNm): 1, or 0 without them.
    int (*beam_cut_values)(int i, float* values, int n) = nullptr;
    // The control-point text of combination i, or null.
    const char* (*beam_cut_info)(int i) = nullptr;
    void (*free_beam_cuts)() = nullptr;
    // The question dialog of the imports (Query_Dialog without help topic);
    // empty: Query_Dialog.
    int (*query_dialog)(int kind, int width, int height, void* data,
                        void (*content)(int area, int x, int* y, void* data)) = nullptr;
};
void Set_Load_Import_Services(const Load_Import_Services* services);
