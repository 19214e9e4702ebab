// The entry of the module: the command line of the host (component key, icon
// id, file id, position id, optionally "-refresh"), the files of the
// position, the host's folders, and then one of two roads. The refresh road
// reads the input file, writes the printout, removes the temporary files and
// ends with exit code 1, without any window; without a connection to read, or
// when the input file is refused while being read, it leaves the printout as
// it is and ends with a code of its own. The
// interactive road sets up one frameless full-screen sheet (logo strip, three
// tabs, the button bar and the page area) and runs the edit loop until the
// user ends the editing; the exit code is 1 when the position's data were
// saved, 0 otherwise.
#pragma once

#include <cstdio>

#include "model/weld_component.h"

// Limits of the values the entry keeps; a longer value is refused.
inline constexpr int kComponent_Key_Max = 31;
inline constexpr int kExec_Path_Max = 575;
inline constexpr int kPrivate_Data_Path_Max = 263;

// The pages of the edit states.
enum Edit_State_Page { EDIT_SETTINGS = 1, EDIT_FORCES = 4, EDIT_RESULTS = 5 };

// Codes of the sheet's elements.
inline constexpr int kCode_Button_Bar = 1;
inline constexpr int kCode_Page_Area = 100;
inline constexpr int kCode_Tab_Settings = 10001;
inline constexpr int kCode_Tab_Forces = 10004;
inline constexpr int kCode_Tab_Results = 10005;

// State of the run, set by the entry.
extern char Component_Key[kComponent_Key_Max + 1];
extern int  Position_File_Id;
extern char Exec_Path[kExec_Path_Max + 1];
extern char Private_Data_Path[kPrivate_Data_Path_Max + 1];
extern int  Edit_State; // 1 settings, 4 internal forces, 5 results

// The command line as the entry reads it.
struct Command_Line {
    char key[kComponent_Key_Max + 1];
    int  icon_id;
    int  file_id;
    int  position_id;
    int  refresh; // 1 when argument 5 is the word "-refresh"
};
// Reads argv: 0 when read; 1 with fewer than four arguments behind the
// program name; 2 when the key is longer than 31 characters; 3 when the file
// id is not a decimal number from 0 to 99 (digits alone); 4 when the position
// id is not a decimal number from 0 to kPosition_Id_Max. The icon id reads as
// "%d" (0 when it holds no number); a sixth and later arguments are ignored.
int Parse_Command_Line(int argc, char** argv, Command_Line* out);

inline constexpr int kFile_Id_Max = 99;
inline constexpr int kPosition_Id_Max = 2147483647;

// Exit codes beside 0 and 1 (docs/command-line.md); each comes with one line
// on standard error.
constexpr int kExit_Refused_Key = 2; // too long, empty, "..", a wildcard, a control character
constexpr int kExit_Refused_Environment = 3;   // EXEC or the private data folder unset or too long
constexpr int kExit_Refresh_Failed = 4;        // the refresh could not write the printout
constexpr int kExit_Refused_Key_Path = 5;      // the key holds a path separator
constexpr int kExit_Refused_File_Id = 6;       // the file id is no number from 0 to 99
constexpr int kExit_Refused_Position_Id = 7;   // the position id is no number from 0 up
constexpr int kExit_Refresh_Without_Input = 8; // no connection to refresh in the input file
constexpr int kExit_Refresh_Input_Refused = 9; // the input file was refused while being read

// The entry: the start-up and then the refresh road or the edit loop. Returns
// the exit code: 0 for the usage line and an end without saving in a run that
// never saved; 1 for a refresh that wrote the printout and for an end that
// saved; else one of the kExit_ codes above.
int Ec3weld_Main(int argc, char** argv);

// ---- Services of other pieces ----

// The parts of the program that the loop drives but that are built
// elsewhere. An empty slot takes the stand-in named beside it.
struct Startup_Services {
    // The design run (record, printout or null). Empty: Weld_Design_Run.
    void (*design_run)(Weld_Component* r, FILE* printout) = nullptr;
    // The end dialog: 1 save and end, 0 end without saving, 2 save without
    // computing and end, -1 cancelled. Empty: End_Editing_Dialog.
    int (*end_dialog)() = nullptr;
    // Set_Section_Computation_Model of the cross-section checks. Empty:
    // Set_Section_Computation_Model.
    void (*set_section_computation_model)(int model) = nullptr;
};

// The edit-state pages and their companions: Draw_System_Page,
// Draw_Forces_Page, Draw_Results_Page (view area, sheet displacement x and
// y, screen width - 1, screen height - 1), Import_Internal_Forces (nonzero
// when it handled a click), Init_Unit_Labels, Run_Pending_Import_Export.
// Empty page slots put the line "Diese Seite ist in dieser Programmversion
// noch nicht verfügbar." into the page area; an empty import handles
// nothing; the other two have nothing to do.
struct Edit_State_Pages {
    void (*draw_system_page)(int area, int dx, int dy, int w, int h) = nullptr;
    void (*draw_forces_page)(int area, int dx, int dy, int w, int h) = nullptr;
    void (*draw_results_page)(int area, int dx, int dy, int w, int h) = nullptr;
    int (*import_internal_forces)() = nullptr;
    void (*init_unit_labels)() = nullptr;
    void (*run_pending_import_export)() = nullptr;
};

// Install the services and pages (copied); null empties every slot.
void Set_Startup_Services(const Startup_Services* services);
void Set_Edit_State_Pages(const Edit_State_Pages* pages);

// The text of a page that is not built yet.
inline constexpr const char* kPage_Not_Available =
    "Diese Seite ist in dieser Programmversion noch nicht verfügbar.";

// Back to the start of the run: the state above, the services and pages
// emptied (tests).
void Reset_Startup_State();
