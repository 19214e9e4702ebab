// Directory search of the host: the entries of one folder whose names match a
// wildcard pattern, reported one at a time.
//
// A pattern is a folder, a separator ('/' or '\') and a name pattern; without
// a separator the folder is the working folder. In the name pattern '*'
// stands for any run of characters and '?' for any one character; letters
// match regardless of case; a pattern ending in ".*" also matches names
// without a dot, so "*.*" lists every entry. The folders "." and ".." are
// never reported. Entries come in byte order of their names.
#pragma once

struct DOS_Find_Data {
    char      name[261];    // the entry's name, without its folder
    int       is_directory; // 1 for a folder
    long long size;         // bytes of a file; 0 for a folder
};

// An open search; ended by DOSFindClose.
struct DOS_Find_Search;

// Starts a search for files (regular files, symbolic links followed) matching
// pattern and reports the first in data; null when the folder cannot be read,
// nothing matches, or an argument is null.
DOS_Find_Search* DOSFindFirstFile(const char* pattern, DOS_Find_Data* data);
// The same for folders.
DOS_Find_Search* DOSFindFirstDirectory(const char* pattern, DOS_Find_Data* data);
// Reports the next entry of the search in data: 1, or 0 when there is none.
int DOSFindNext(DOS_Find_Search* search, DOS_Find_Data* data);
// Ends the search; a null search is ignored.
void DOSFindClose(DOS_Find_Search* search);

// 1 when name matches the name pattern by the rules above, else 0.
int DOS_Wildcard_Match(const char* pattern, const char* name);
