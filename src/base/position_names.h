// The names of a position's files and its header, built at start from the
// component key, the file id and the position id: what the checks, the
// sketches and the dialogs need of the position without its commands
// (position/position_files.h, which keeps them).
#pragma once

#include <string>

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

// Sets the position's names: the base path from the key (Set_Base_Path), the
// suffixes of the file id and the plot path of the position id. The base
// path, or null when the key is refused (it holds "..", a control character
// or a wildcard, or is too long): no file of the position can then be opened.
// Set_Position_Files of the position gives the path to the printout frame too.
const char* Set_Position_Names(const char* key, int file_id, int position_id);
// True after a key was accepted.
bool Position_Names_Set();
// The position's file of the suffix (base path + suffix); empty before a key
// was accepted or when the name would be longer than 260 characters.
std::string Position_File_Name(const char* suffix);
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

// Every name back to its start (empty records, no key accepted; for tests and
// the position's reset).
void Reset_Position_Names();
