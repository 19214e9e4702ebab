// Line-oriented reading of the system's text files: finding the line that
// begins with a keyword, skipping and reading lines, and reading numbers from
// one line or from the stream. A CR directly before a LF (files written on
// the older system) reads as the LF alone.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>

// Longest keyword compared by Find_Line_With_Keyword; later characters do not count.
constexpr int kMax_Keyword_Length = 100;

// The next character of file, with CR LF read as LF; EOF at the end.
int Text_Getc(FILE* file);

// Reads lines (from the start when rewind_first != 0) until one begins with
// the keyword: 1 when found, the file then standing at the start of the next
// line; 0 at the end of the file, or for a null file or a null or empty keyword.
int Find_Line_With_Keyword(FILE* file, const char* keyword, int rewind_first);
// Skips to and over the next line end; returns '\n', or EOF at the end (and
// for a null file).
int Skip_Rest_Of_Line(FILE* file);
// Reads one line without its line end, keeping at most size - 1 characters
// (the rest of the line is skipped); returns the characters kept plus 1
// (1 with the empty text for a null file); -1 when buffer is null or size < 1.
int Read_Text_Line(FILE* file, char* buffer, int size);
// The same into a text: CR LF read as LF, at most max_keep characters kept.
// False at the end of the file with nothing read, and for a null file, so that
// a reader can loop until the end (where Read_Text_Line answers an empty line).
bool Read_Line_Text(FILE* file, std::string& line, size_t max_keep = 4096);

// Reads one line, of any length, and takes up to n numbers from it: each
// field after white space is converted (doubles as by strtod, integers as by
// "%i", so 0x1F and 017 are 31 and 15) until the first field that does not
// convert; the values not found become 0. A field that converts to an
// infinite or NaN double, or an integer outside int, does not convert.
// 1 when a line was read (also for n <= 0 or null values, nothing stored);
// 0 at end of file or for a null file, all n values then 0.
int Read_Line_Doubles(FILE* file, double* values, int n);
int Read_Line_Ints(FILE* file, int* values, int n);

// Reads up to n numbers from the stream, across lines, stopping at the first
// that does not convert (same rules as above); the values not read become 0.
// Returns how many were read; 0 for a null file, null values or n <= 0.
int Read_Doubles(FILE* file, double* values, int n);
int Read_Ints(FILE* file, int* values, int n);

// Reads one number with "%lf" from the stream, which also takes "nan" and
// "inf": true when a number was there and is finite, *value then holding it;
// false otherwise, *value unchanged (the stream stands behind a refused
// number, so Line_At_Position names its line).
bool Read_Finite_Double(FILE* file, double* value);
// Read_Finite_Double into each of the values in turn; false at the first that
// fails, the later ones unchanged.
bool Read_Finite_Doubles(FILE* file, std::initializer_list<double*> values);

// The line (from 1) of the stream's current position: the line ends before it
// counted from the start; the position is kept. 0 for a null file or one that
// cannot be positioned.
int Line_At_Position(FILE* file);
