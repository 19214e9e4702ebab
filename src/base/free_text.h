// Free texts of any length (comments, remarks, notes): zero-terminated heap
// texts in code page 850 that may hold line feeds, and their "TXB" block in the
// line-oriented text files: the header "TXB<length>" and the text in «»-quoted
// chunks of at most 100 bytes, each line feed stored as the byte 0x01 so that a
// chunk never spans a line of the file.
#pragma once

#include <cstdio>

// Bytes of text in one chunk of a written block.
inline constexpr int kTextBlockChunk = 100;

// A new zero-filled heap block of n + 1 bytes holding at most the first n bytes of
// source; for a null source it holds a single line feed (in a block of at least 2
// bytes). A negative n counts as 0. Null when the heap is exhausted. Released with
// Text_Free.
char* Text_Alloc_Copy(const char* source, int n);
// The text's length + 1, or 0 for a null text.
int Text_Storage_Size(const char* text);
// Releases a heap text; a null text is ignored.
void Text_Free(char* text);

// Writes the block "TXB<length>\n" and the chunks; a null or empty text gives
// "TXB0\n" alone. 0, or 1 for a null file or a failed write.
int Write_Text_Block(FILE* file, const char* text);
// Reads a block after blanks and line ends: a new heap text, or null when the
// block is missing, its length is 0 or less, or the heap is exhausted. The
// chunks fill at most the announced length; fewer bytes than announced give
// the shorter text.
char* Read_Text_Block(FILE* file);
