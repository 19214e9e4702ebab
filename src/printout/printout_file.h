// The printout file of the position: its name as the start-up builds it and
// the open for writing that every printout writer starts from. The printout
// and the plot file written beside it go to temporary names and replace the
// old files together, and only when both were written, so a full disk or an
// end of the run keeps the old pair.
#pragma once

#include <cstdio>

// The printout of the position: the component key followed by "_%02d.ZOZ"
// with the file id, as the start-up builds it (Position_File_Names and the
// base path). Set by the start-up; until then no printout can be opened.
void Frame_Set_Printout_Name(const char* key, int file_id);
// Opens the printout for writing under a temporary name beside it (one
// printout at a time: a printout still open is given up); null when no name
// is set or it cannot be created.
FILE* Frame_Open_Printout_File();
// Closes the printout and puts it in place of the old one, together with a
// plot file written while it was open: 0; 1 when a write or the close of
// either failed, or when the plot file could not be made or was not closed
// (both old files then stay and the temporary files are removed). A file
// that is not the open printout is only closed (1 when that fails); null
// gives 1.
int Frame_Close_Printout_File(FILE* file);

// Opens the plot file name for writing in the same way; null when it cannot
// be created, which the open printout's close then reports.
FILE* Frame_Open_Plot_File(const char* name);
// Closes the plot file opened above: 0 when it was written; 1 when it could
// not be (the old plot file stays), which the open printout's close then
// reports too. While a printout is open the file goes in place with it,
// otherwise at once. Any other file is only closed (1 when that fails); null
// gives 1.
int Frame_Close_Plot_File(FILE* file);
