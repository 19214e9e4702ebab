// File copy, removal and opening services of the host.
#pragma once

#include <cstdio>

// Copies the bytes of source to target, which gets the source's permission
// bits. fail_if_exists != 0 refuses an existing target. Nonzero on success; 0
// when source cannot be read, target cannot be written, both name the same
// file, or a name is null (a partly written target is removed).
int KWSCopyFile(const char* source, const char* target, int fail_if_exists);

// Removes the file name (not a folder). flags is reserved by the host and
// changes nothing; callers pass 0. 1 when removed, 0 otherwise.
int KWSRemoveFile(const char* name, int flags);

// Opens a file of outside data for reading: a regular file only, not through a
// symbolic link, and without blocking, so that a FIFO, a device, a folder or a
// link in its place gives null at once. The stream reads bytes ("rb").
FILE* Host_Open_Untrusted(const char* name);
// The same for files of the installation and of the position's own folder: a
// symbolic link is followed (installations link their data), but what it
// names must be a regular file, opened without blocking.
FILE* Host_Open_Regular_File(const char* name);
