// What the national-annex code needs beside the base library and the host
// services: its comparison of reals, a line reader that reports the end of the
// file, the file lookup that ignores case, folder and file upkeep, and the
// user-facing seams (refresh mode, warnings, sheets, flag pictures).
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

// |a - b| <= tol: the one comparison of reals in the annex code. Its rules
// count values that differ by at most the tolerance as equal; Reals_Equal of
// the base library counts a difference of exactly the tolerance as unequal.
inline bool NAD_Equal(double a, double b, double tol) {
    return std::fabs(a - b) <= tol;
}

// Read_Line_Text of the base library: one line, false at the end of the file.
bool NAD_Read_Line(FILE* f, std::string& line, size_t max_keep = 4096);

// Open_File_Any_Case of the base library: a file of the installation or the
// user's folders, looked up without regard to case when read.
FILE* NAD_Open_File(const std::string& path, const char* mode);

// 1 when path is a folder.
int NAD_Folder_Exists(const std::string& path);
// Creates the folder path; 0 on success, -1 otherwise.
int NAD_Make_Folder(const std::string& path);
// Removes the file path; 0 on success, -1 otherwise.
int NAD_Remove_File(const std::string& path);

// The program runs without a user interface (-refresh): nothing is shown.
int  NAD_Refresh_Mode();
void NAD_Set_Refresh_Mode(int on);

// A warning for the user: a message box outside refresh mode, a line on
// standard error in refresh mode.
void NAD_Warn_User(const char* text);

// The "Warnung" sheet for an input file whose set is not there (given) and the
// set taken instead (active). 1 when the user asks for the selection sheet,
// 0 otherwise. In refresh mode, and without an open screen, no sheet: the
// warning goes to standard error.
int NAD_Missing_Set_Sheet(const char* given, const char* active);

// The modal selection sheet; the result of the activation that closes it.
// 0, with nothing changed, in refresh mode and without an open screen.
int NAD_Open_Selection_Sheet();

// One cell of a picture file drawn with one colour transparent, the arguments
// as the host's partial transparent DIB drawing takes them.
struct NAD_DIB_Call {
    std::string file;           // full path of the picture
    int         s1, s2, s3, s4; // source cell
    int         x1, y1, x2, y2; // target rectangle
    int         mode, b;
    int         r, g, bl; // colour drawn transparent
};
void NAD_Draw_Transparent_DIB(const NAD_DIB_Call& call);

// Replacement of the user-facing services for tests and for the host layer
// once its sheets and boxes exist; a null member keeps the default.
struct NAD_Host_Hooks {
    void (*message_box)(const char* text);
    int (*missing_set_sheet)(const char* given, const char* active);
    int (*selection_sheet)();
    void (*draw_dib)(const NAD_DIB_Call& call);
};
// Installs hooks (copied); null restores the defaults.
void NAD_Set_Host_Hooks(const NAD_Host_Hooks* hooks);
