// The files of a position and the commands that work on them: the names
// built from the component key and the file id, reading and saving the input
// file, the computation with printout, the printout of the governing load
// combination, the backup of the cross-section file while editing, the
// clean-up, the long-printout question and the host's close request.
//
// Names: the component key (the base path) followed by "_NN.INP" (input
// file), "_NN.ZOZ" (printout), "_NN.XPR" (cross-section file) and its backup
// "_NN_TMP.XPR", "_NN.QIN" (imported sections); the plot file "%s%04d.SPF"
// of key and position id; the position text file: the first four characters
// of the key and "_NN.TXT".
#pragma once

#include <cstdio>
#include <string>

#include "base/position_names.h"
#include "model/weld_component.h"

// Sets the position's files: the names (Set_Position_Names: the base path
// from the key, the suffixes of the file id, the plot path of the position
// id) and the printout name of the printout frame. 0, or 1 when the key is
// refused (it holds "..", a control character or a wildcard, or is too long):
// no file of the position can then be opened.
int Set_Position_Files(const char* key, int file_id, int position_id);

// ---- Commands ----

// 1 while the long-printout question may still be asked in this run.
extern int Ask_Long_Printout;

// Reads the input file into Current_Component: a missing file (also one that
// is not a regular file; a symbolic link is not followed) leaves the record
// cleared (Clear_Weld_Component) in refresh mode and gives the defaults of a
// new connection (Default_Weld_Component) otherwise; a file asking for the
// defaults gives them; otherwise the cross-section file is backed up first,
// and an unreadable file gives the read-error message, with the line where
// reading stopped and the refused field (Refused_Value_Text), and the
// defaults; in refresh mode the message goes to standard error and the file
// is left at once, the record as far as it was read. Then the annex set of
// the file becomes active and, outside refresh mode, the record goes to the
// pages. 0 when a connection was read; 1 after a read error (the caller then
// writes no printout); 2 when the file holds none: missing, or asking for the
// defaults.
int Read_Input_File();
// Writes the input file (the pages into the record first) beside the old one
// and puts it in place only when every write and the close succeeded; with
// confirm the message "Der aktuelle Datenzustand wurde gesichert.". 0 when
// saved; 1 with the write-error message when not, the old file then kept
// byte for byte.
int Save_Input_File(int confirm);
// Opens the printout with the position's header, runs the design on
// Current_Component into it and closes it (the pages copied into the record
// before and back after, outside refresh mode). The printout and the plot
// file are written beside the old ones and put in place only when complete.
// 0 when the printout was written; 1 with the write-error message when it or
// its plot file could not be opened or written (a file not written keeps its
// old version byte for byte), and then no viewer or printer may be started
// on it.
int Compute_And_Write_Printout();
// Before preview and print: the question whether more than 10 load
// combinations are to be printed in full, asked once per run and only
// outside the tabular print levels. 1 continue, 0 cancelled.
int Confirm_Long_Printout();
// The text of that question in the dialog's view area, lines at y, y + 22,
// y + 44, y + 62 and y + 84; leaves y + 84 in *y.
void Many_Load_Cases_Notice(int area, int x, int* y);
// A printout of the governing load combination alone (the print control set
// for it and restored afterwards, the remarks included), handed to the
// viewer. The viewer's result, or -1 when the printout could not be written
// or there is no viewer.
int Preview_Governing_Load_Case();
// Puts the backup of the cross-section file back in its place: 0 when the
// backup was moved back. Without a backup 1, and the cross-section file is
// deleted only when it did not exist when the input file was first read.
int Restore_XPR_Backup();
// What runs that ended early left of the position's files: finishes putting
// a printout and plot file in place together when a run ended between the
// two (Complete_Replacing_Files), and removes the temporary files of the
// input file, printout, plot file, cross-section file and its backup, the
// imported sections and the position text file that no running process holds
// (Remove_Stale_Replacing_Files). Another position's files and those of a
// running process stay. The number of temporary files removed, and 1 more
// when a pair was finished.
int Remove_Stale_Temp_Files();
// Deletes the backup of the cross-section file and the imported-sections
// file; the second deletion's result (0 removed, 1 not).
int Remove_Temp_Files();
// The host's close request: "Aktuelle Bearbeitung abbrechen?"; yes leaves
// the sheets and the graphics mode, restores the cross-section file, removes
// the temporary files and returns 0x8000; no returns 0 and changes nothing.
int On_Host_Close();
// "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n" on standard output.
void Print_Usage(const char* program);

// ---- Services of other pieces ----

struct Position_Services {
    // The design run (record, printout or null); empty: Weld_Design_Run.
    void (*design_run)(Weld_Component* r, FILE* printout) = nullptr;
    // Quick_ZOZ_View (printout file, component key): the viewer's result.
    int (*zoz_view)(const char* file, const char* key) = nullptr;
    // A host question with yes and no: 1 yes. Empty: no (nothing is closed
    // while there is no one to ask).
    int (*ask_yes_no)(const char* text) = nullptr;
    // Query_Dialog (kind, width, height, content): 1 OK, 0 cancel. Empty: 1.
    int (*query_dialog)(int kind, int width, int height,
                        void (*content)(int area, int x, int* y)) = nullptr;
    // View_Area_Add_Text of the widget layer.
    void (*view_area_add_text)(int area, int x, int y, const char* text, int style, int colour,
                               int right_align) = nullptr;
    int text_colour = 0; // colour index of black in the screen palette
    int hint_colour = 0; // colour index of the notes' brown
    // Exit_Prop_Sheets, Exit_Grafik_Mode of the host's user interface.
    void (*exit_prop_sheets)() = nullptr;
    void (*exit_graphics)() = nullptr;
};
// Installs the services; null empties every slot.
void Set_Position_Services(const Position_Services* services);

// Back to the start of the run (for tests).
void Reset_Position_Files_State();
