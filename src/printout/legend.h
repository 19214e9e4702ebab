// The symbol legend and the literature list of a printout, and symbol
// pictures. The legend collects the symbols used with their explanations and
// writes them as rows of entries or as a two-column list; the literature list
// collects the standards and literature cited, numbered from 1 in the order
// of first use, and writes them as the block "Literatur und Normen:". A symbol
// picture is a small graphic block that shows one symbol file of the host's
// font folder.
//
// One legend and one literature list serve the whole program.
#pragma once

#include <cstdio>

constexpr int kLegend_Entries = 75;
constexpr int kLegend_Symbol_Chars = 25;
constexpr int kLegend_Description_Chars = 200;
constexpr int kLegend_Line_Chars = 235;
constexpr int kLiterature_Entries = 20;
constexpr int kLiterature_Chars = 200;
constexpr int kSymbol_Font_Chars = 99;

void Legend_Clear();
// Adds the symbol (cut to 25 characters) with its description (formatted
// once, cut to 200): the legend line "symbol╬r - description╬r". Returns the
// line's length; 0 and nothing changes when the symbol is listed already or
// the legend holds 75 entries.
int Legend_Add(const char* symbol, const char* description_format, ...)
    __attribute__((format(printf, 2, 3)));
// The symbol formatted with value, then Legend_Add with value for the description.
int Legend_Add_Int(const char* symbol_format, const char* description_format, int value);
// The description formatted with the number of the reference (Literature_Add),
// then Legend_Add; 0 and nothing added when the literature list is full.
int Legend_Add_Reference(const char* symbol, const char* description_format, const char* reference);
// The symbol formatted with value, the description with the reference's number.
int Legend_Add_Int_Reference(const char* symbol_format, const char* description_format, int value,
                             const char* reference);
int Legend_Count();
// Remembers the count; Legend_Restore cuts the legend back to it.
void Legend_Mark();
void Legend_Restore();
// The count less n, at least 0.
void Legend_Drop(int n);
// The legend as rows of entries across the text width / as a two-column list
// (symbol, description). Nothing without a file or without entries.
void ZOZ_Legend(FILE* file);
void ZOZ_Legend_List(FILE* file);
// Mode 0 rows, 1 list.
void ZOZ_Legend_Write(FILE* file, int mode);

void Literature_Clear();
// The reference's number from 1; a text not listed yet (cut to 200 characters)
// is appended. 0 when it is new and the list holds 20 references.
int Literature_Add(const char* text);
int Literature_Count();
// "Literatur und Normen:" and the references "  [n] text". Nothing without a
// file or without references.
void ZOZ_Literature_List(FILE* file);

// The text placed before symbol names in symbol pictures (cut to 99 characters).
void ZOZ_Set_Symbol_Font(const char* prefix);
// A graphic block of w x h cm showing the symbol file prefix + name at height
// h. Nothing without a file, or for a name with a line break or other control
// character, which would break the document.
void ZOZ_Symbol_Picture(FILE* file, double width, double height, const char* name);
// The same for the symbol file name (no prefix), framed by the block's outline.
void ZOZ_Symbol_Picture_Framed(FILE* file, double width, double height, const char* file_name);

// Empty legend, literature list and symbol font prefix (tests).
void Legend_Reset();
