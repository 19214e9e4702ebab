// File copy and removal services of the host.
#pragma once

// Copies the bytes of source to target, which gets the source's permission
// bits. fail_if_exists != 0 refuses an existing target. Nonzero on success; 0
// when source cannot be read, target cannot be written, both name the same
// file, or a name is null (a partly written target is removed).
int KWSCopyFile(const char* source, const char* target, int fail_if_exists);

// Removes the file name (not a folder). flags is reserved by the host and
// changes nothing; callers pass 0. 1 when removed, 0 otherwise.
int KWSRemoveFile(const char* name, int flags);
