// Files of a position, named by the component key (the base path) followed by
// a suffix, and the program's temporary files.
//
// The key may be written with '\' or '/'; it is stored with '/', the
// separator of every name built here. A full name (path + suffix) has at most
// 260 characters: a longer one is refused, never cut and used.
//
// Since the key is the base of every create, copy, rename and delete, a key
// holding "..", a control character or one of * ? [ is refused: the path
// stays empty and every operation below fails as for a name too long.
#pragma once

#include <cstdio>

// Longest full name, in characters (buffers hold one more byte).
constexpr unsigned kMax_Base_Name = 260;

// Stores the key (its first 260 characters; null stores the empty text) and
// derives its folder: the part before the last separator ("/" for a key in
// the root), else through the last ':' (a drive such as "C:"), else the
// working folder (empty when that cannot be had). Returns the stored path, or
// null when the key is refused.
const char* Set_Base_Path(const char* key);
// The stored path; never null.
const char* Get_Base_Path();
// The stored folder; never null.
const char* Get_Base_Dir();

// Writes path + suffix into buffer; returns buffer, or null when the name does
// not fit in size - 1 characters (buffer then holds its first size - 1
// characters), the key is refused, buffer is null or size is 0.
char* Build_Base_Path(char* buffer, const char* suffix, unsigned size);
// path + suffix in a buffer of this module, valid until the next call; null
// when longer than 260 characters.
const char* Base_Path_With(const char* suffix);

// fopen of path + suffix; null when the name is too long (nothing is opened)
// or fopen fails.
FILE* Fopen_Base_Path(const char* suffix, const char* mode);
// 1 when a file path + suffix exists, else 0 (also for a name too long).
int Access_Base_Path(const char* suffix);
// Removes path + suffix: 0 on success, 1 on failure or a name too long.
int Remove_Base_Path(const char* suffix);
// Copies path + source suffix to path + target suffix (KWSCopyFile, flag
// passed through: nonzero refuses an existing target). 1 on success, else 0.
int Copy_Base_Path(const char* source_suffix, const char* target_suffix, int flag);
// Renames path + old suffix to path + new suffix: 1 on success, else 0.
int Rename_Base_Path(const char* old_suffix, const char* new_suffix);
// Removes the files of the key's folder whose names match the key's file name
// followed by pattern, where the first '*' of pattern stands for any run of
// characters and every other character stands for itself (no other
// wildcards). Without '*' only the exact name matches. Only regular files and
// symbolic links are removed. Returns the number of matching names (whether
// or not each removal succeeded), or -1 when the name is too long, the key is
// refused or the name before '*' would be empty.
int Remove_Base_Path_Matches(const char* pattern);

// Size of a buffer for Make_Temp_File_Name.
constexpr unsigned kTemp_Name_Size = kMax_Base_Name + 1;

// Creates a new, empty file of a unique name (exclusive create, mode 0600) in
// the TEMP folder, prefix "KWS"; when TEMP is unset or unusable, in a private
// folder of this process (mode 0700, under TMPDIR or /tmp), prefix "KWS_".
// Writes its full name into buffer (at least 261 bytes) and returns buffer;
// the caller removes the file. Null when no file could be made or buffer is
// null.
char* Make_Temp_File_Name(char* buffer);
// Creates a temporary file as above in the first free of 5 slots and opens it
// with mode; null when all slots are in use or the file cannot be made.
FILE* Open_Temp_File(const char* mode);
// Closes a file of Open_Temp_File, frees its slot and removes the file: 1 when
// it closed without error, else 0. A file of no slot gives 0 and stays open.
int Close_Temp_File(FILE* file);
// Slot index (0 to 4) of a file of Open_Temp_File, or -1.
int Temp_File_Slot_Index(FILE* file);
// Full name of a file of Open_Temp_File, or null.
const char* Temp_File_Name(FILE* file);

// Back to the state at start: empty path, and every open temporary file
// closed and removed. For tests.
void Reset_Base_Path_State();
