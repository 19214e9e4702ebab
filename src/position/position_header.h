// The position's number and title, read from the small text file the host
// keeps per position; the frame title and the printout header show them.
#pragma once

// Number (at most 6 characters) and title (at most 50); empty until read.
struct Position_Header {
    char number[7];
    char title[51];
};

// The one header of the run.
extern Position_Header g_Position_Header;

// Reads the position text file "KKKK_NN.TXT" (the first four characters of
// the component key, the file id as two digits) from the working folder with
// Read_Position_Header; returns its result, 1 for a null key.
int Load_Position_Header(const char* component_key, int file_id);

// Empties number and title and reads the file. Three lines: line 2 (read with
// at most 10 characters, the first 6 kept) is the number, line 3 (at most 100
// read, the first 50 kept) the title; a longer line 2 goes on as the next
// line. One line: the number before the first ':' (6 kept), the title after
// it (50 kept); without ':' the whole line is the number. 0 when read; 1 when
// the file is missing, not a regular file (a symbolic link is not followed)
// or empty, or a three-line file lacks its third line (the number is then set
// already).
int Read_Position_Header(const char* file_name);
