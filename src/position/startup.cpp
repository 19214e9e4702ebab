#include "position/startup.h"

// Before position_files.h, whose header record shares the type's name.
#include "position/position_header.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "base/run_mode.h"
#include "base/stdio_bridge.h"
#include "base/tools.h"
#include "design/design_run.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/services/current_object.h"
#include "host/services/environment.h"
#include "host/ui/events.h"
#include "host/ui/frame.h"
#include "host/ui/help_view.h"
#include "host/ui/message_box.h"
#include "host/ui/prop_sheet.h"
#include "host/viewer/quick_zoz.h"
#include "model/partial_factors.h"
#include "nad/nad_citation.h"
#include "nad/nad_host.h"
#include "nad/nad_input_name.h"
#include "nad/nad_set.h"
#include "pages/button_bar.h"
#include "pages/dialogs.h"
#include "pages/file_name_dialog.h"
#include "pages/logo_strip.h"
#include "pages/print_dialog.h"
#include "pages/user_comment_dialog.h"
#include "position/force_import.h"
#include "position/input_file.h"
#include "position/plan_editing.h"
#include "position/position_files.h"
#include "profiles/imported_file.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_manager.h"
#include "sectioncheck/design_check_settings.h"
#include "sketch/screen_palette.h"
#include "views/view_area.h"
#include "views/view_items.h"
#include "widgets/hover_buttons.h"

char Component_Key[kComponent_Key_Max + 1] = {0};
int  Position_File_Id = 0;
char Exec_Path[kExec_Path_Max + 1] = {0};
char Private_Data_Path[kPrivate_Data_Path_Max + 1] = {0};
int  Edit_State = EDIT_SETTINGS;

namespace {

Startup_Services g_services;
Edit_State_Pages g_pages;

// ---- The design run, the end dialog and the pages (replaceable for tests) ----

void Run_Design(Weld_Component* r, FILE* printout) {
    if (g_services.design_run)
        g_services.design_run(r, printout);
    else
        Weld_Design_Run(r, printout);
}

int End_Dialog() {
    return g_services.end_dialog ? g_services.end_dialog() : End_Editing_Dialog();
}

void Page_Not_Available(int area) {
    View_Area_Add_Text(area, 20, 40, kPage_Not_Available, 0x1000, BLACK_CI, 0);
}

void Draw_Page(int state, int area, int dx, int dy, int w, int h) {
    using Page = void (*)(int, int, int, int, int);
    const Page page = state == EDIT_FORCES    ? g_pages.draw_forces_page
                      : state == EDIT_RESULTS ? g_pages.draw_results_page
                                              : g_pages.draw_system_page;
    if (page)
        page(area, dx, dy, w, h);
    else
        Page_Not_Available(area);
}

int Import_Internal_Forces() {
    return g_pages.import_internal_forces ? g_pages.import_internal_forces() : 0;
}

void Init_Unit_Labels() {
    if (g_pages.init_unit_labels) g_pages.init_unit_labels();
}

void Run_Pending_Import_Export() {
    if (g_pages.run_pending_import_export) g_pages.run_pending_import_export();
}

// ---- Host services of the position's commands ----

int View_Printout(const char* file, const char* key) {
    return Quick_ZOZ_View(key, file);
}

int Ask_Yes_No(const char* text) {
    Init_Message();
    Fill_Message(text);
    return Answer_is_Yes(0) ? 1 : 0;
}

void Install_Position_Services(bool interactive) {
    Position_Services s{};
    s.design_run = g_services.design_run;
    if (interactive) {
        s.zoz_view = View_Printout;
        s.ask_yes_no = Ask_Yes_No;
        s.query_dialog = Query_Dialog_Plain;
        s.view_area_add_text = View_Area_Add_Text;
        s.text_colour = BLACK_CI;
        s.exit_prop_sheets = Exit_Prop_Sheets;
        s.exit_graphics = Exit_Grafik_Mode;
    }
    Set_Position_Services(&s);
    // A preview or print that fails says so in the window; refresh runs
    // report on standard error.
    Viewer_Set_Message_Sink(interactive ? Viewer_Message_Box : nullptr);
}

// ---- Boxes of the host's tools ----

void Show_Lines_Box(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    Draw_Message();
}

// The box without buttons that stays on the screen while the program runs.
void Open_Waiting_Box(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i]);
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
}

// The cross-section program's messages and its box without buttons, and the
// profile manager's message as one box of its lines.
void Install_Tool_Boxes() {
    Import_Host_Services s{};
    s.message = Show_Lines_Box;
    s.wait_open = Open_Waiting_Box;
    s.wait_close = Quit_Message;
    Set_Import_Host_Services(&s);
    Set_Profile_Manager_Message(Show_Lines_Box);
}

bool Copy_Limited(char* target, size_t size, const char* value) {
    if (!value || strlen(value) >= size) return false;
    memcpy(target, value, strlen(value) + 1);
    return true;
}

// ---- The interactive road ----

struct Loop_State {
    int area_bar = 0;   // escape area of the button bar
    int area_page = 0;  // escape area of the page
    int view = -1;      // view area of the page
    int dx = 0, dy = 0; // the sheet displacement, kept by the host
    int page_dx = 0, page_dy = 0;
    int saved = 0; // 1 after "sichern"
};

const char* Help_Topic_Of_Page() {
    if (Edit_State == EDIT_FORCES) return "wn412_register4";
    if (Edit_State == EDIT_RESULTS) return "wn412_register5";
    return "wn412_register1";
}

// Compute, then hand the printout to the viewer or the printer.
void Show_Printout(bool print) {
    if (Ask_Long_Printout && !Confirm_Long_Printout()) return;
    if (Compute_And_Write_Printout() != 0) return;
    const std::string name = Position_File_Name(Position_File_Names.printout);
    if (name.empty()) return;
    if (print)
        Quick_ZOZ_Print(Component_Key, name.c_str());
    else
        Quick_ZOZ_View(Component_Key, name.c_str());
}

// A command of the button bar; the exit code when it ends the editing, else -1.
int Run_Command(int command, Loop_State& st) {
    switch (command) {
    case BUTTON_PRINT_SETTINGS: Print_Settings_Dialog(&Current_Component.print_control); break;
    case BUTTON_PREVIEW: Show_Printout(false); break;
    case BUTTON_PRINT: Show_Printout(true); break;
    case BUTTON_PLOT:
        Compute_And_Write_Printout();
        Start_Plan_Editing(Component_Key);
        break;
    case BUTTON_SAVE:
        Save_Input_File(1);
        st.saved = 1;
        break;
    case BUTTON_HELP: Helpview(Help_Topic_Of_Page()); break;
    case BUTTON_END: {
        const int answer = End_Dialog();
        if (answer == 1) {
            Compute_And_Write_Printout();
            Save_Input_File(0);
            return 1;
        }
        if (answer == 2) {
            // "speichern ohne zu rechnen": the input file alone.
            Save_Input_File(0);
            return 1;
        }
        if (answer == 0) {
            if (st.saved) {
                // The printout then matches the input file as last saved.
                if (Read_Input_File() == 0) Compute_And_Write_Printout();
            }
            Restore_XPR_Backup();
            return st.saved;
        }
        break;
    }
    case BUTTON_ANNEX:
        NAD_Run_Selection_Sheet();
        Partial_Factors_Update(&Current_Component.partial_factors);
        break;
    default: break;
    }
    return -1;
}

void Set_Up_Screen(Loop_State& st) {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    // The table readers of the base library ask for their files through it.
    Install_File_Name_Dialog();
    // The print dialog's "Vorbemerkungen" edits the remarks in it.
    Install_User_Comment_Dialog();
    // The import buttons ask the force bridge whether its tool is there.
    Set_Force_Selection_Check(LoadPick_Available);
    // The messages and waiting boxes of the host's tools in the window.
    Install_Tool_Boxes();
    const int         X = NPIXEL_X, Y = NPIXEL_Y;
    const std::string title =
        std::string("Position ") + Position_Header.number + ": " + Position_Header.title;
    KWSSetFrameTitle(title.c_str());
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, X - 1, Y - 1);
    Init_Mouse_Position(X / 2, Y / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, X - 10, Y - 10);
    NAD_Startup_Hook(4);
    KWSSetCloseFct(On_Host_Close);
    Init_Helpview(Private_Data_Path, "WLDH_733.HLP");
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, X - 1, Y - 1, 0, 0, "", 120, 1);
    pxFgc(GetKWSColor(-1));
    pxRect(0, 0, X - 1, Y - 1);
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);
    const int reg = Add_Register_to_PS(4, 6, X - 6, Y - 6, 50);
    for (const auto& [tab, code] : {std::pair{kTab_Settings_Page, kCode_Tab_Settings},
                                    std::pair{kTab_Forces_Page, kCode_Tab_Forces},
                                    std::pair{kTab_Results_Page, kCode_Tab_Results}})
        Set_Register_Member_Label(Add_Member_to_Register(reg, tab.x1, tab.x2, 1, code), tab.label);
    Set_Selected_Register_Member(reg, Edit_State == EDIT_FORCES    ? kCode_Tab_Forces
                                      : Edit_State == EDIT_RESULTS ? kCode_Tab_Results
                                                                   : kCode_Tab_Settings);
    Main_Button_Bar.x = X - 356;
    Main_Button_Bar.x2 = X - 6;
    st.area_bar = Add_Escape_Area_to_PS(X - 356, 3, X - 6, 42, 1, kCode_Button_Bar);
    Set_Escape_Area_to_MouseMoveEvent(st.area_bar, 1);
    st.area_page = Add_Escape_Area_to_PS(9, 55, X - 26, Y - 26, 1, kCode_Page_Area);
    st.view = View_Area_Open(9, 55, X - 14, Y - 14, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(st.area_page, 1);
    View_Area_Set_Activity(st.view, 0);
    Screen_Colours_Init();
    Read_Input_File();
    Init_Unit_Labels();
    Run_Pending_Import_Export();
    Refresh_Derived_Data();
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&st.dx, &st.dy);
    st.saved = 0;
    st.page_dx = st.page_dy = 0;
}

// Whether the pointer stands on the visible part of the view area.
bool Pointer_On_View(int view) {
    int x = 0, y = 0, w = 0, h = 0;
    View_Area_Screen_Origin(view, &x, &y);
    View_Area_Visible_Size(view, &w, &h);
    return M_XPOS >= x && M_XPOS <= x + w && M_YPOS >= y && M_YPOS <= y + h;
}

int Edit_Loop(Loop_State& st) {
    const int w = NPIXEL_X - 1, h = NPIXEL_Y - 1;
    Reset_Logo_Strip();
    for (;;) {
        Draw_Logo_Standards(Current_Component.design_code, Current_Component.section_check,
                            Main_Button_Bar.x);
        Draw_Button_Bar(&Main_Button_Bar);
        View_Area_Set_Activity(st.view, 1);
        View_Area_Clear(st.view);
        Draw_Page(Edit_State, st.view, st.page_dx, st.page_dy, w, h);
        Change_Activity_PS(st.area_page, 1);
        View_Area_Layout(st.view);
        const int code = Edit_Prop_Sheet();
        st.page_dx = st.dx;
        st.page_dy = st.dy;
        switch (code) {
        case kCode_Button_Bar: {
            const int command = Button_Bar_Event(&Main_Button_Bar);
            // Keys typed while the pointer was on the bar belong to no
            // dialog: an Esc would cancel the one the command opens.
            while (hitkey() != -1) getkey();
            const int exit_code = Run_Command(command, st);
            if (exit_code >= 0) return exit_code;
            break;
        }
        case kCode_Page_Area:
            if (Edit_State == EDIT_FORCES && Import_Internal_Forces()) break;
            // The load table waited for the pointer and saw it leave the
            // page (onto a tab, say): the message that follows belongs to
            // the sheet, and a second wait here would take it.
            if (!M_LEFT && !Pointer_On_View(st.view)) break;
            if (View_Area_Handle_Event(st.view) != 1) break;
            if (Edit_State == EDIT_SETTINGS) {
                View_Area_Clear(st.view);
                Draw_Page(EDIT_SETTINGS, st.view, st.page_dx, st.page_dy, w, h);
            }
            Run_Pending_Import_Export();
            Refresh_Derived_Data();
            break;
        case kCode_Tab_Settings: Edit_State = EDIT_SETTINGS; break;
        case kCode_Tab_Forces: Edit_State = EDIT_FORCES; break;
        case kCode_Tab_Results:
            // The results page always shows the data as they stand.
            Pages_To_Record();
            Run_Design(&Current_Component, nullptr);
            Record_To_Pages();
            Edit_State = EDIT_RESULTS;
            break;
        default: break;
        }
    }
}

int Interactive_Road() {
    Install_Position_Services(true);
    Loop_State st{};
    Set_Up_Screen(st);
    const int exit_code = Edit_Loop(st);
    View_Area_Close(st.view);
    Undefine_Prop_Sheet();
    Remove_Temp_Files();
    Exit_Grafik_Mode();
    Viewer_Set_Message_Sink(nullptr);
    return exit_code;
}

// Says on standard error why the run ends.
int Refuse(const std::string& why, int exit_code) {
    fprintf(stderr, "ec3weld: %s\n", why.c_str());
    return exit_code;
}

// Why the input file holds no connection to read.
std::string Missing_Input_Reason(const std::string& input) {
    struct stat st;
    if (input.empty()) return "has a name longer than 260 characters";
    if (lstat(input.c_str(), &st) != 0) return "is missing";
    if (S_ISLNK(st.st_mode)) return "is a symbolic link";
    if (!S_ISREG(st.st_mode)) return "is not a regular file";
    if (access(input.c_str(), R_OK) != 0) return "cannot be opened";
    return "asks for the defaults of a new connection";
}

int Refresh_Road() {
    Install_Position_Services(false);
    // A refresh has no user to enter a new connection: without one in the
    // input file, or with one that was refused while being read (the line on
    // standard error is written), the printout and the plot file stay as
    // they are.
    const int read = Read_Input_File();
    if (read == 1) return kExit_Refresh_Input_Refused;
    if (read == 2) {
        const std::string input = Position_File_Name(Position_File_Names.input);
        return Refuse("refresh refused: the input file " + input + " " +
                          Missing_Input_Reason(input),
                      kExit_Refresh_Without_Input);
    }
    const int failed = Compute_And_Write_Printout();
    Remove_Temp_Files();
    return failed ? kExit_Refresh_Failed : 1;
}

// A decimal number of digits alone, at most max, into *out; false otherwise.
bool Read_Id(const char* text, long long max, int* out) {
    if (!text || !*text) return false;
    long long value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + (*p - '0');
        if (value > max) return false;
    }
    *out = static_cast<int>(value);
    return true;
}

} // namespace

int Parse_Command_Line(int argc, char** argv, Command_Line* out) {
    if (!out) return 1;
    *out = Command_Line{};
    if (argc < 5 || !argv) return 1;
    for (int i = 1; i <= 4; ++i)
        if (!argv[i]) return 1;
    if (!Copy_Limited(out->key, sizeof out->key, argv[1])) return 2;
    if (sscanf(argv[2], "%d", &out->icon_id) != 1) out->icon_id = 0;
    // The ids name files: one that does not read whole is refused, never
    // taken as 0 or wrapped.
    if (!Read_Id(argv[3], kFile_Id_Max, &out->file_id)) return 3;
    if (!Read_Id(argv[4], kPosition_Id_Max, &out->position_id)) return 4;
    // The switch counts only as the whole word.
    if (argc > 5 && argv[5] && strcmp(argv[5], "-refresh") == 0) out->refresh = 1;
    return 0;
}

int Ec3weld_Main(int argc, char** argv) {
    Command_Line cl{};
    const int    parsed = Parse_Command_Line(argc, argv, &cl);
    if (parsed == 1) {
        Print_Usage(argc > 0 && argv && argv[0] ? argv[0] : "ec3weld");
        return 0;
    }
    if (parsed == 2) return Refuse("key refused: longer than 31 characters", kExit_Refused_Key);
    if (parsed == 3)
        return Refuse("File-Id refused: not a number from 0 to 99", kExit_Refused_File_Id);
    if (parsed != 0)
        return Refuse("Pos-Id refused: not a number from 0 to 2147483647",
                      kExit_Refused_Position_Id);
    memcpy(Component_Key, cl.key, sizeof Component_Key);
    Position_File_Id = cl.file_id;
    Frame_Set_Refresh_Mode(cl.refresh);
    NAD_Set_Refresh_Mode(cl.refresh);
    NAD_Startup_Hook();
    // The key is the base path of every file: a key that names no file of
    // the working folder is refused before anything is read.
    if (Set_Position_Files(Component_Key, cl.file_id, cl.position_id) != 0)
        return Refuse("key refused: empty, or it holds \"..\", a wildcard or a control character",
                      kExit_Refused_Key);
    // The key names the position's files in the working folder, never a
    // path: a sub-folder or a link in it would put them elsewhere.
    if (strpbrk(Component_Key, "/\\"))
        return Refuse("key refused: a name, not a path (it holds \"/\" or \"\\\")",
                      kExit_Refused_Key_Path);
    Load_Position_Header(Component_Key, cl.file_id);
    snprintf(Position_Header.number, sizeof Position_Header.number, "%s", g_Position_Header.number);
    snprintf(Position_Header.title, sizeof Position_Header.title, "%s", g_Position_Header.title);
    if (!Copy_Limited(Exec_Path, sizeof Exec_Path, KWSGetEnv("EXEC")))
        return Refuse("EXEC is unset or longer than 575 characters", kExit_Refused_Environment);
    if (!Copy_Limited(Private_Data_Path, sizeof Private_Data_Path, CurOb_Privat_Datapath()))
        return Refuse("the private data folder (EC3_PRIVAT_DATAPATH) is unset or longer than 263 "
                      "characters",
                      kExit_Refused_Environment);
    // What an earlier run of the position left when it was ended early.
    Remove_Stale_Temp_Files();
    Init_KWS_Bridge();
    Init_RFont();
    Set_Imported_Sections_File_Name(Imported_Sections_Suffix());
    // No load combinations, no results and no remarks before the input file.
    Release_Weld_Component(&Current_Component);
    if (g_services.set_section_computation_model)
        g_services.set_section_computation_model(2);
    else
        Set_Section_Computation_Model(2);
    Edit_State = EDIT_SETTINGS;
    return cl.refresh ? Refresh_Road() : Interactive_Road();
}

void Set_Startup_Services(const Startup_Services* services) {
    g_services = services ? *services : Startup_Services{};
}

void Set_Edit_State_Pages(const Edit_State_Pages* pages) {
    g_pages = pages ? *pages : Edit_State_Pages{};
}

void Reset_Startup_State() {
    Component_Key[0] = '\0';
    Position_File_Id = 0;
    Exec_Path[0] = '\0';
    Private_Data_Path[0] = '\0';
    Edit_State = EDIT_SETTINGS;
    g_services = Startup_Services{};
    g_pages = Edit_State_Pages{};
}
