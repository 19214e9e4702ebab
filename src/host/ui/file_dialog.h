// The host's file chooser: a modal sheet that lists the folders and the
// files of a folder and returns the path the user chose. A press on a folder
// opens it (".." the folder above); a press on a file puts its name into the
// name field, a second press on it chooses it. Typed characters go into the
// name field (Backspace deletes); Enter or OK takes the name: a folder is
// opened, a file is chosen; Esc, the close box or cancel end without a
// choice. A name is taken relative to the folder shown unless it begins with
// '/' ("~/" is the home folder); '\' counts as '/'.
//
// Paths are the file system's bytes (UTF-8 on Linux); the sheet shows them in
// CP850.
#pragma once

// Mode bits of InitKWSGetFileNameEx.
constexpr int KWS_FILE_MUST_EXIST = 0x1000; // open: the file must exist
constexpr int KWS_FILE_MAY_BE_NEW = 0x2000; // save: a new name is allowed (its folder must exist)

// Sets the chooser up: its title (CP850), the folder it starts in (a
// Windows drive such as "C:\" stands for the home folder; empty: the home
// folder), the filter (patterns inside parentheses, separated by ';', such
// as "alle Dateien (*.*)"; "*.*" and an empty filter list every file), the
// size of the caller's name buffer, and the mode bits above (others are
// kept and not used).
void InitKWSGetFileNameEx(const char* title, const char* start_folder, const char* filter,
                          int length, int mode);

// Runs the chooser; 0 when a path was chosen (it is in name, terminated; the
// next start is in its folder), nonzero when the user cancelled, and without
// a screen (name is left alone then). A path that does not fit the buffer
// size given to InitKWSGetFileNameEx, an open mode file that does not exist,
// or a new name in a folder that does not exist is refused with a note in the
// sheet, and the chooser goes on.
int KWSGetFileNameEx(char* name);
