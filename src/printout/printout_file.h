// The printout file of the position: its name as the start-up builds it and
// the open for writing that every printout writer starts from.
#pragma once

#include <cstdio>

// The printout of the position: the component key followed by "_%02d.ZOZ"
// with the file id, as the start-up builds it (Position_File_Names and the
// base path). Set by the start-up; until then no printout can be opened.
void Frame_Set_Printout_Name(const char* key, int file_id);
// Opens the printout for writing; null when no name is set or it cannot be created.
FILE* Frame_Open_Printout_File();
