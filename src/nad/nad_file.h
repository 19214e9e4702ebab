// The set file (.NAD) of a national-annex set: "NAD/Version 1", the header
// (flag index, «name», variant), then the sections "#EC0", "#EC2", "#EC3",
// "#EC5", "#EC6", "#EC9". The built-in sets are DATA/NAD/Standard.NAD and
// DATA/NAD/Deutschland.NAD, user set n is DRAM/NADS/n.NAD.
#pragma once

#include <cstdio>
#include <string>

#include "nad/nad_set.h"

// Writes the whole set; 0, or -1 when the file reported a write error.
int NAD_File_Write(FILE* f, const NAD_Set* set);

// Reads a set file into set: 1 when the magic line was read, 0 otherwise (the
// set is then untouched). Each section is searched from the start of the file;
// a missing one leaves its part as it was. unread_parts gets the parts with
// values (kNadPart_*) whose section was missing (EN 1993) or could not be read
// in full, also for a value that is not finite or lies outside its range
// (named in ec3_refused, ec9_refused); an EN 1993 section that does not read
// leaves its part at the standard values; an EN 1990, EN 1996 or EN 1999
// section that does not read keeps its part as it was and its text for
// writing, with a line on standard error.
// newer_parts gets the parts read from a block of a newer program.
int NAD_File_Read(FILE* f, NAD_Set* set);

// Opens, reads and completes a set: file number n > 0 reads user set n, 0 the
// built-in file of file_name ("Standard" or "Deutschland"). 1 loaded, 0 not.
int NAD_File_Load(int file_number, const char* file_name, NAD_Set* set);

// Writes set as user set file n, or deletes that file when set is null. The
// set is written beside the old file and put in its place when complete. -1
// when DRAM is not set or the file cannot be made; otherwise 0, or -1 when
// writing, closing or deleting failed (the old set file then stays).
int NAD_User_File_Write(int n, const NAD_Set* set);

// Saves the user's set n over its file, unless a part of it was read from a
// block of a newer program (whose fields this program would drop): then the
// user is told the version message and nothing is written (-2). Otherwise
// the result of NAD_User_File_Write.
int NAD_User_Set_Save(int n, const NAD_Set* set);

// Makes sure the folder NADS of DRAM exists. When it has to be created, the
// legacy annex list DRAM/NADs-EC2.DEF is converted into user set files 1, 2, ...
// (once per user). 0 when the folder was there or nothing was to convert, the
// result of closing the legacy list after a conversion, -1 when DRAM is not set
// or the folder cannot be made (with a line on standard output).
int Safeguard_Proper_Version();

// Converts the sets of an open legacy annex list, one record per "#NAD" block,
// handing each to write (NAD_User_File_Write) with the numbers 1, 2, ...; the
// number advances only after a successful write. Returns the sets written.
int NAD_Convert_Legacy_List(FILE* f, int (*write)(int n, const NAD_Set* set));

// Path of user set n (DRAM/NADS/n.NAD); empty when DRAM is not set.
std::string NAD_User_File_Path(int n);
// Path of a built-in set (DATA/NAD/name.NAD); empty when DATA is not set or
// name is not a plain file name.
std::string NAD_Builtin_File_Path(const char* name);
