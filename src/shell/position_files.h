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

#include "shell/weld_component.h"

// Longest file name, in characters.
inline constexpr int kPositionNameSize = 261;

// The suffixes built at start from the file id, and the plot path.
struct Position_File_Names_Record {
    char input[24];               // "_%02d.INP"
    char printout[24];            // "_%02d.ZOZ"
    char text[24];                // "_%02d.TXT"
    char plot[kPositionNameSize]; // "%s%04d.SPF" of key and position id
};
extern Position_File_Names_Record Position_File_Names;

// Number (up to 6 characters) and title (up to 50) of the position, read
// from the position text file at start; empty until then.
struct Position_Header_Record {
    char number[7];
    char title[51];
};
extern Position_Header_Record Position_Header;

// Sets the position's files: the base path from the key (Set_Base_Path), the
// suffixes of the file id, the plot path of the position id, the printout
// name of the printout frame. 0, or 1 when the key is refused (it holds "..",
// a control character or a wildcard, or is too long): no file of the position
// can then be opened.
int Set_Position_Files(const char* key, int file_id, int position_id);
// The file id as "_%02d", in a static buffer that the next call overwrites.
const char* File_Id_Suffix();
// The suffixes of the cross-section file, its backup and the imported
// sections ("_NN.XPR", "_NN_TMP.XPR", "_NN.QIN"), each in a static buffer of
// its own.
const char* Section_File_Suffix();
const char* Section_Backup_Suffix();
const char* Imported_Sections_Suffix();
// The position text file: the first four characters of the key and
// "_NN.TXT", in a static buffer.
const char* Position_Text_File_Name();

// Back to the start of the run (for tests).
void Reset_Position_Files_State();
