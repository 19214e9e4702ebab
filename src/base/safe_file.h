// Files written in place and files read from shared folders. A file written
// here goes to a temporary name beside its final name and is put in place only
// when every write and the close succeeded, so a failed write never destroys
// the old file; files of shared folders are opened without following
// symbolic links and read as untrusted input.
//
// The temporary name is the final name followed by "." and six letters or
// digits. Its writer holds an exclusive lock on it until the file is in place
// or given up; the system drops the lock when the process ends, however it
// ends, so a temporary file that no process holds was left by a run that did
// not finish, and Remove_Stale_Replacing_Files removes it.
#pragma once

#include <cstdio>
#include <string>

// A file written under a temporary name beside its final name.
struct Replacing_File {
    FILE*       file = nullptr; // null once finished
    std::string final_name;
    std::string temp_name; // empty once in place or given up
    int         hold = -1; // keeps the lock on the temporary file
};
// Creates the temporary file (exclusively, with the final file's permissions
// or those of a new file) and locks it; its stream, or null when it cannot be
// made.
FILE* Replacing_File_Open(Replacing_File* rf, const char* name);
// Flushes the file, syncs it to the disk and closes its stream, the
// temporary file kept and still locked for Replacing_Files_Commit. 0; 1 when a
// write, the sync or the close failed (the temporary file is then removed).
int Replacing_File_Finish(Replacing_File* rf);
// Finishes the file if it is not yet and, when nothing failed, renames it
// over the final name (a link there is replaced, not followed). 0 on success;
// 1 otherwise, the temporary file removed and the old file kept.
int Replacing_File_Commit(Replacing_File* rf);
// Closes and removes the temporary file; the old file stays.
void Replacing_File_Abort(Replacing_File* rf);

// Puts files together in place, each finished first, so that afterwards
// either every final name holds its new file or every one its old file. When
// a file cannot be finished, or a final name is a folder, nothing is replaced.
// Before the first rename a note listing the files ("NAME.replacing", NAME the
// first file's final name) is put in place, and it is removed after the last:
// a run that ends between two renames leaves the note, and
// Complete_Replacing_Files finishes its renames at the next start. 0 when
// every file is in place; 1 when nothing was replaced (every temporary file
// removed), or when the file system refused a rename (a file renamed before
// it stays in place, the others keep their old file).
int Replacing_Files_Commit(Replacing_File* const* files, int n);
// Finishes the renames of a group whose writer ended between them, by the
// note beside first_final (Replacing_Files_Commit). 1 when it finished one; 0
// when there is none, or the note belongs to a running writer; -1 when the
// note names files that are not the temporary files of final names of its own
// folder, or cannot be read: it is then removed and nothing is renamed.
int Complete_Replacing_Files(const char* first_final);
// Removes the temporary files of final_name (the name followed by "." and six
// letters or digits, regular files) that no running writer holds. The number
// removed; 0 when there is none or the folder cannot be read.
int Remove_Stale_Replacing_Files(const char* final_name);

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
// target written in place. 0, or 1 when the source cannot be read (no target
// is made then) or the target cannot be written (the old target then stays).
int Copy_File(const char* source, const char* target);
