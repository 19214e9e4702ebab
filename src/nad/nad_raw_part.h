// A section of a national-annex set whose block did not read, or a block of
// the legacy layouts before it is read: its block is kept as the text it was
// read as and written back unchanged, so that reading and writing a set never
// loses it.
#pragma once

#include <cstdio>
#include <string>

struct NAD_Raw_Part {
    std::string text; // the block's lines joined by "\n", without trailing empty lines
};

void NAD_Raw_Part_Clear(NAD_Raw_Part* part);

// Takes the lines from the current position up to the next line that begins
// with "#EC" (the next section of a set file) or the end of the file; the file
// then stands at the beginning of that line.
void NAD_Raw_Part_Read_Section(FILE* f, NAD_Raw_Part* part);

// Takes the rest of the current line (when mid_line) and the following lines up
// to a line that begins with one of the n texts of stops, or the end of the
// file; the file then stands at the beginning of that line.
void NAD_Raw_Part_Read_Until(FILE* f, NAD_Raw_Part* part, const char* const* stops, int n,
                             bool mid_line);

// The EN 1992 and EN 1995 blocks of the legacy layouts (annex
// list, old input files): the EN 1992 block follows the set's name and runs to
// the next block header; the EN 1995 block follows a line " EC5 Parameter" and
// runs to the load factors. A block that is not there leaves the part empty.
void NAD_Raw_Read_Legacy_EC2(FILE* f, NAD_Raw_Part* part);
void NAD_Raw_Read_Legacy_EC5(FILE* f, NAD_Raw_Part* part);

// Writes the kept text followed by a line end; nothing for an empty part.
void NAD_Raw_Part_Write(FILE* f, const NAD_Raw_Part* part);

// Compares two blocks word by word: numbers within 0.0001, other words exactly.
// 0 equal, 1 different.
int NAD_Raw_Part_Compare(const NAD_Raw_Part* a, const NAD_Raw_Part* b);
