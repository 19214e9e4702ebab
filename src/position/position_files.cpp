#include "position/position_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/base_path.h"
#include "base/line_reader.h"
#include "base/run_mode.h"
#include "base/safe_file.h"
#include "base/value_ranges.h"
#include "design/design_run.h"
#include "nad/nad_input_name.h"
#include "position/input_file.h"
#include "printout/paragraph.h"
#include "printout/printout_file.h"
#include "printout/printout_frame.h"

int Ask_Long_Printout = 1;

namespace {

struct Position_State {
    bool first_read = true;       // the input file has not been read yet
    bool section_at_start = true; // the cross-section file existed then
};
Position_State    g_position;
Position_Services g_services;

constexpr const char* kWriteError = "Schreibfehler !!!";
constexpr const char* kReadError = "Die Eingabedaten können nicht gelesen werden!";
constexpr const char* kReadErrorDefaults =
    "Der Datenzustand wird auf\nvoreingestellte Werte gesetzt!";

// The write-error message: a box, or in refresh mode, which shows none, a
// line on standard error.
void Report_Write_Error() {
    if (Frame_Refresh_Mode())
        Frame_Print_Message(kWriteError);
    else
        Component_Message(nullptr, kWriteError);
}

bool Exists(const std::string& name) {
    struct stat st;
    return !name.empty() && lstat(name.c_str(), &st) == 0;
}

void Run_Design(Weld_Component* r, FILE* printout) {
    if (g_services.design_run)
        g_services.design_run(r, printout);
    else
        Weld_Design_Run(r, printout);
}

// The printout opened for the position, or null.
FILE* Open_Position_Printout(double reserve_cm) {
    return Open_Printout(Position_Header.number, Position_Header.title, 1, reserve_cm,
                         Current_Component.print_control.no_section_numbers);
}

// Runs the design into the open printout and puts it in place; true when
// nothing failed while it and its plot file were written (else the old
// files stay).
bool Design_Into(FILE* printout) {
    Run_Design(&Current_Component, printout);
    return Close_Printout(printout) == 0;
}

std::string Position_Name(const char* suffix) {
    return Position_File_Name(suffix);
}

} // namespace

int Set_Position_Files(const char* key, int file_id, int position_id) {
    g_position = Position_State{};
    const char* path = Set_Position_Names(key, file_id, position_id);
    Frame_Set_Printout_Name(path, file_id);
    return path ? 0 : 1;
}

int Read_Input_File() {
    const std::string section = Position_Name(Section_File_Suffix());
    if (g_position.first_read) {
        g_position.first_read = false;
        g_position.section_at_start = Exists(section);
    }
    const std::string input = Position_Name(Position_File_Names.input);
    // A link is not followed: like a FIFO or a folder it counts as missing.
    FILE* f = input.empty() ? nullptr : Open_Untrusted_For_Reading(input.c_str());
    int   rc = 2;
    if (!f) {
        // A new position: the page opens on the defaults of a new connection;
        // the refresh road keeps the cleared record.
        if (Frame_Refresh_Mode())
            Clear_Weld_Component(&Current_Component);
        else
            Default_Weld_Component(&Current_Component);
    } else {
        rc = Read_Weld_Component(f, &Current_Component);
        if (rc != 2) {
            if (Exists(section))
                Copy_File(section.c_str(), Position_Name(Section_Backup_Suffix()).c_str());
            if (rc == 1) {
                const int         line = Line_At_Position(f);
                const std::string refused = Refused_Value_Text();
                if (Frame_Refresh_Mode()) {
                    // A refused file is no computed refresh: the old printout
                    // and plot file stay, the run ends before they are opened.
                    // The name is the command line's; the text is converted.
                    const std::string at = line > 0 ? ": Zeile " + std::to_string(line) : "";
                    const std::string text =
                        refused.empty() ? kReadError : std::string(kReadError) + " " + refused;
                    fprintf(stderr, "%s%s: ", input.c_str(), at.c_str());
                    Frame_Print_Message(text.c_str());
                    fclose(f);
                    return 1;
                }
                std::string text = std::string(kReadError) + "\n" + kReadErrorDefaults;
                if (line > 0) text += "\n" + Read_Error_Line_Text(line);
                if (!refused.empty()) text += "\n" + refused;
                Component_Message("Lesefehler", text.c_str());
                Default_Weld_Component(&Current_Component);
            }
        }
        Read_Annex_Selection(f);
        fclose(f);
    }
    if (!Frame_Refresh_Mode()) Record_To_Pages();
    return rc;
}

int Save_Input_File(int confirm) {
    const std::string name = Position_Name(Position_File_Names.input);
    Replacing_File    out;
    if (name.empty() || !Replacing_File_Open(&out, name.c_str())) {
        Report_Write_Error();
        return 1;
    }
    Pages_To_Record();
    bool ok = Write_Weld_Component(out.file, &Current_Component) == 0 &&
              NAD_Write_Active_Name_Cb(out.file, 0) >= 0;
    Record_To_Pages();
    if (ok) {
        ok = Replacing_File_Commit(&out) == 0;
    } else {
        Replacing_File_Abort(&out);
    }
    if (!ok) {
        Report_Write_Error();
        return 1;
    }
    if (confirm) Component_Message(nullptr, "Der aktuelle Datenzustand wurde gesichert.");
    return 0;
}

int Compute_And_Write_Printout() {
    const bool refresh = Frame_Refresh_Mode();
    if (!refresh) Pages_To_Record();
    FILE*      p = Open_Position_Printout(Current_Component.print_control.graphics ? 16.0 : 6.0);
    const bool ok = p && Design_Into(p);
    if (!ok) Report_Write_Error();
    if (!refresh) Record_To_Pages();
    return ok ? 0 : 1;
}

int Confirm_Long_Printout() {
    if (!Ask_Long_Printout) return 1;
    Pages_To_Record();
    int       answer = 1;
    const int level = Current_Component.print_control.result_level;
    if (level != 3 && level != 4 && Current_Component.lk_count > 10) {
        answer = g_services.query_dialog
                     ? g_services.query_dialog(1, 390, 115, Many_Load_Cases_Notice)
                     : 1;
        Ask_Long_Printout = 0;
    }
    Record_To_Pages();
    return answer;
}

void Many_Load_Cases_Notice(int area, int x, int* y) {
    if (!y) return;
    constexpr int kRegular = 0x1000, kEmphasised = 0x1000 | 0x10000, kHint = 0x1002;
    struct Line {
        int         dy;
        const char* text;
        int         style;
        bool        hint;
    };
    const Line kLines[] = {
        {0, "Es sind mehr als 10 Lastkollektive zu berechnen.", kRegular, false},
        {22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?", kEmphasised, false},
        {44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", kRegular, false},
        {62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.", kRegular, false},
        {84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", kHint, true},
    };
    if (g_services.view_area_add_text)
        for (const Line& l : kLines)
            g_services.view_area_add_text(area, x, *y + l.dy, l.text, l.style,
                                          l.hint ? g_services.hint_colour : g_services.text_colour,
                                          0);
    *y += 84;
}

int Preview_Governing_Load_Case() {
    ZozProps& z = Current_Component.print_control;
    ZozProps  saved{};
    ZozProps_Copy(&z, &saved);
    z.graphics = z.additional_info = z.safety_factors = 0;
    z.input_parameters = z.annex_parameters = z.regulations = 0;
    z.design_quantities = z.intermediate_results = z.explanatory_sketches = 1;
    z.result_level = 4;
    const bool refresh = Frame_Refresh_Mode();
    if (!refresh) Pages_To_Record();
    FILE*      p = Open_Position_Printout(6.0);
    const bool ok = p && Design_Into(p);
    if (!refresh) Record_To_Pages();
    ZozProps_Copy(&saved, &Current_Component.print_control);
    ZozProps_Free(&saved);
    if (!ok) {
        Report_Write_Error();
        return -1;
    }
    const std::string name = Position_Name(Position_File_Names.printout);
    if (!g_services.zoz_view || name.empty()) return -1;
    return g_services.zoz_view(name.c_str(), Get_Base_Path());
}

int Restore_XPR_Backup() {
    const std::string section = Position_Name(Section_File_Suffix());
    const std::string backup = Position_Name(Section_Backup_Suffix());
    if (Exists(backup)) return rename(backup.c_str(), section.c_str()) == 0 ? 0 : 1;
    // Without a backup only a file that the run itself made is removed.
    if (!g_position.first_read && !g_position.section_at_start && !section.empty())
        unlink(section.c_str());
    return 1;
}

int Remove_Stale_Temp_Files() {
    if (!Position_Names_Set()) return 0;
    const std::string printout = Position_Name(Position_File_Names.printout);
    int               n = Complete_Replacing_Files(printout.c_str()) > 0 ? 1 : 0;
    const std::string names[] = {Position_Name(Position_File_Names.input),
                                 printout,
                                 Position_File_Names.plot,
                                 Position_Name(Section_File_Suffix()),
                                 Position_Name(Section_Backup_Suffix()),
                                 Position_Name(Imported_Sections_Suffix()),
                                 Position_Text_File_Name()};
    for (const std::string& name : names) n += Remove_Stale_Replacing_Files(name.c_str());
    return n;
}

int Remove_Temp_Files() {
    if (!Position_Names_Set()) return 1;
    Remove_Base_Path(Section_Backup_Suffix());
    return Remove_Base_Path(Imported_Sections_Suffix());
}

int On_Host_Close() {
    if (!g_services.ask_yes_no || !g_services.ask_yes_no("Aktuelle Bearbeitung abbrechen?"))
        return 0;
    if (g_services.exit_prop_sheets) g_services.exit_prop_sheets();
    if (g_services.exit_graphics) g_services.exit_graphics();
    Restore_XPR_Backup();
    Remove_Temp_Files();
    return 0x8000;
}

void Print_Usage(const char* program) {
    printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", program ? program : "");
}

void Set_Position_Services(const Position_Services* services) {
    g_services = services ? *services : Position_Services{};
}

void Reset_Position_Files_State() {
    g_position = Position_State{};
    g_services = Position_Services{};
    Ask_Long_Printout = 1;
    Reset_Position_Names();
    Set_Base_Path(nullptr);
    Frame_Set_Printout_Name(nullptr, 0);
}
