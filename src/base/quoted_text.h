// Quoted texts of the system's data files: «text» (bytes 0xAE and 0xAF, no
// escapes) and texts between other delimiter characters, with trimming and
// fixed-width copies of texts. Readers read CR LF as LF.
#pragma once

#include <cstdio>

// Buffer size of Read_Guillemet_String: at most 99 characters are kept.
constexpr int kGuillemet_Buffer_Size = 100;

// Flags of Trim_String and Copy_Trim_Pad.
enum Trim_Flags : int {
    Trim_Leading = 1,  // remove leading white space (isspace)
    Trim_Trailing = 2, // remove trailing white space
    Trim_Pad = 4       // pad with blanks to the full field width
};

// Reads and returns the first character that is not a blank, tab, line feed
// or carriage return (it is consumed); EOF at the end or for a null file.
int Skip_Blanks(FILE* file);

// Reads a «text» after blanks and line ends into buffer (kGuillemet_Buffer_Size
// bytes): at most 99 characters are kept, the rest up to and including the »
// is dropped, so the next read starts after it; a text cut off by the end of
// the file keeps what was read. Returns the length kept; 0 with the empty
// text when the next non-blank character is not « (that character is
// consumed), for a null file or a null buffer.
int Read_Guillemet_String(FILE* file, char* buffer);
// Writes «text» («» for null): 0 on success, 1 for a null file or when nothing
// was written.
int Write_Guillemet_String(FILE* file, const char* text);

// Reads a text between the opening and the closing character (either given as
// a char or as its byte value), keeping at most size - 1 characters and
// dropping the rest through the closing one. Returns its length; 0 with the
// empty text when the next non-white character is not the opening one; -1
// when buffer is null, size <= 0 or file is null.
int Read_Delimited_String(FILE* file, char* buffer, int size, int open, int close);
// Writes open, text (empty for null), close: 0 on success, 1 on failure or a
// null file.
int Write_Delimited_String(FILE* file, const char* text, int open, int close);

// Trims text in place by Trim_Leading and Trim_Trailing; returns the new
// length (0 for a null or empty text).
int Trim_String(char* text, int flags);
// Copies at most size - 1 characters of source into target, trims them by the
// flags and, with Trim_Pad, pads with blanks to size - 1 characters; target is
// always terminated (empty for a null source). Returns the length; 0 when
// target is null or size <= 0.
int Copy_Trim_Pad(const char* source, char* target, int size, int flags);
