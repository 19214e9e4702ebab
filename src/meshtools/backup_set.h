// The backup set of a position: a temporary backup written while the user
// works (".bak"), a backup of the state at the last calculation (".clcbak")
// and a scratch file for comparisons (".cmp") beside the position's data. The
// program registers a writer and a reader of its state; the set writes
// backups, tells whether the state differs from a backup or from the data
// file, offers the temporary backup back after an irregular end and removes
// the backups.
//
// Backups and the comparison file go through the replacing write: a writer
// failing halfway keeps the previous file. Files are read with the untrusted
// opener (a link, a folder or a FIFO reads as missing). A name that would not
// fit in 259 characters leaves the set unnamed: its writes, compares and reads
// then return 1 and nothing exists to recover.
#pragma once

#include <cstdio>
#include <string>

typedef int (*Backup_State_Callback)(FILE* file);
typedef int (*Backup_File_Callback)(FILE* file, const char* path);

constexpr int BACKUP_PATH_SIZE = 260; // 259 characters and the terminator

struct Backup_Set {
    Backup_State_Callback reader = nullptr; // reads a state; 0 on success
    Backup_State_Callback writer = nullptr; // writes the current state; 0 on success
    char                  temp_path[BACKUP_PATH_SIZE] = {};    // directory + name + ".bak"
    char                  calc_path[BACKUP_PATH_SIZE] = {};    // directory + name + ".clcbak"
    char                  compare_path[BACKUP_PATH_SIZE] = {}; // directory + name + ".cmp"
    char                  data_path[BACKUP_PATH_SIZE] = {};    // the position's data file
    char        result_path[BACKUP_PATH_SIZE] = {}; // a calculation's result file; empty: none
    int         enabled = 1;                        // 0 after Backup_Disable, for good
    bool        named = false;                      // the paths were set and fit
    std::string copy_target, copy_source;           // full paths of the last base-file copy
};

// The one backup set of the program.
Backup_Set& Backup_Set_State();
// Back to the state at program start (enabled, unnamed, no callbacks); for tests.
void Backup_Reset();

// Sets the callbacks and the three backup paths ("%s%s.bak" etc. of directory
// and name); data_path and result_path become the given texts when not null.
// A path that does not fit leaves the set unnamed.
void Backup_Set_Names(Backup_State_Callback reader, Backup_State_Callback writer,
                      const char* directory, const char* name, const char* data_file,
                      const char* result_file);
// As Backup_Set_Names with data_path = directory + data file and result_path
// = directory + result file.
void Backup_Set_Paths(Backup_State_Callback reader, Backup_State_Callback writer,
                      const char* directory, const char* name, const char* data_file,
                      const char* result_file);
// Turns every write, compare and removal into a no-op (writes and compares
// then report 1, removals 0).
void Backup_Disable();

// 1 when the file exists, else 0.
int Backup_File_Exists(const char* path);
// 1 when the temporary backup exists (0 for an unnamed set).
int Backup_Temp_Exists();

// Writes the current state to the file through the replacing write; the
// writer's result, or 1 without a writer, for a disabled set or when the file
// cannot be made or committed (the old file then stays).
int Backup_Write_To(const char* path);
int Backup_Write_Temp();
int Backup_Write_Calculated();

// The temporary backup opened for reading, or null.
FILE* Backup_Open_Temp();
// Opens the file for reading and hands it and its path to the callback, which
// closes it; the callback's result, or 1 when the file cannot be opened.
int Backup_Read_File(Backup_File_Callback callback, const char* path);
// The same for the temporary and the calculated backup.
int Backup_Read_Temp(Backup_State_Callback callback);
int Backup_Read_Calculated(Backup_State_Callback callback);

// 0 when both files hold the same bytes, else 1 (also when one cannot be read
// and for a disabled set).
int Files_Differ(const char* path1, const char* path2);
// Writes the current state to compare_path and compares it with the file; 1
// when they differ, for a disabled set or when the state cannot be written.
int Backup_Differs_From(const char* path);
int Backup_Temp_Differs();
int Backup_Data_Differs();
// 1 when result_path is named but missing; else the comparison against
// calc_path.
int Backup_Calculated_Differs();

// Remove the temporary, the calculated or all three files; 0.
int Backup_Remove_Temp();
int Backup_Remove_Calculated();
int Backup_Remove_All();

// After an irregular end (a temporary backup is still there): unless it equals
// the current state, asks whether to load it; yes reads it with the reader.
// The three files are then removed. 0; 1 when the temporary backup could not
// be read (reported on the message channel, the files kept). A disabled set
// asks nothing, keeps its files and returns 0.
int Backup_Recover_Temporary();

// Copies source to target byte for byte (the target through the replacing
// write); 0, or 1 when the source cannot be read or the target written.
int Datafile_Copy_File(const char* target, const char* source);
// The same for two names relative to the base path; remembers both full
// paths. 1 also when a full path is too long.
int Backup_Copy_Base_File(const char* target_name, const char* source_name);
