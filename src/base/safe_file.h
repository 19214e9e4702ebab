// Files written in place and files read from shared folders. A file written
// here goes to a temporary name beside its final name and is put in place only
// when every write and the close succeeded, so a failed write never destroys
// the old file; files of shared folders are opened without following
// symbolic links and read as untrusted input.
#pragma once

#include <cstdio>
#include <string>

// A file written under a temporary name beside its final name.
struct Replacing_File {
    FILE*       file = nullptr;
    std::string final_name;
    std::string temp_name;
};
// Creates the temporary file (exclusively, with the final file's permissions
// or those of a new file); its stream, or null when it cannot be made.
FILE* Replacing_File_Open(Replacing_File* rf, const char* name);
// Flushes and closes the file and, when no write or the close failed, renames
// it over the final name (a link there is replaced, not followed). 0 on
// success; 1 otherwise, the temporary file removed and the old file kept.
int Replacing_File_Commit(Replacing_File* rf);
// Closes and removes the temporary file; the old file stays.
void Replacing_File_Abort(Replacing_File* rf);

// Opens a regular file for reading without following a symbolic link and
// without blocking (a link, a folder, a FIFO or a device gives null at once);
// the host's opener Host_Open_Untrusted, for the module's readers.
FILE* Open_Untrusted_For_Reading(const char* name);
// The same, but following a symbolic link to the regular file it names
// (Host_Open_Regular_File): for the installation's data and the position's
// own files.
FILE* Open_Regular_For_Reading(const char* name);
// A file of the installation or the user's folders: read as by
// Open_Regular_For_Reading (a FIFO or a link in its place is refused), other
// modes by fopen. A read that does not find the path as written looks its
// folders and name up without regard to case, as the host's file system does.
FILE* Open_File_Any_Case(const std::string& path, const char* mode);
// Copies source to target byte for byte: the source opened as above, the
// target written in place. 0, or 1 when the source cannot be read or the
// target cannot be written (the old target then stays).
int Copy_File_Safely(const char* source, const char* target);
