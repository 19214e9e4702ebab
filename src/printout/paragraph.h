// Paragraph writer of the printout: the one path through which ordinary
// printout text reaches the ZOZ document. Callers set attributes (style,
// space before, indents, tab stops) and print text; the writer opens a
// "#SHOWPARA" block with its attribute record, starts a continuation when the
// attributes changed between two texts, and closes the paragraph on request.
// Every byte goes through the fprintf slot of KWS_STDIO_FCT.
//
// One global paragraph state serves the whole program (one thread, one open
// document at a time). docs/zoz-format.md describes the lines written.
#pragma once

#include <cstdint>
#include <cstdio>

// Writes extra lines of an attribute record; nonzero on success, 0 on failure.
using ZOZ_Record_Writer = int (*)(FILE* file, int32_t user_value);

// Flag bits of the attribute record, computed from the record when written.
constexpr uint32_t kZOZ_Para_Record1 = 0x1;     // first record writer present
constexpr uint32_t kZOZ_Para_Record2 = 0x2;     // second record writer present
constexpr uint32_t kZOZ_Para_Space = 0x10;      // space before not 0
constexpr uint32_t kZOZ_Para_Indents = 0x20;    // left or right indent not 0
constexpr uint32_t kZOZ_Para_Tabs = 0x40;       // tab writer present
constexpr uint32_t kZOZ_Para_Integers = 0x200;  // integer a or b not 0
constexpr uint32_t kZOZ_Para_Factor = 0x400;    // factor not 1
constexpr uint32_t kZOZ_Para_Distance2 = 0x800; // second distance not 0
constexpr uint32_t kZOZ_Para_Option_Bits = 0x8 | 0x80 | 0x100;
// Trailer bits.
constexpr uint32_t kZOZ_Trailer_Continuation = 0x4;
constexpr uint32_t kZOZ_Trailer_Options = 0x100;
constexpr uint32_t kZOZ_Trailer_Space = 0x1000;
constexpr uint32_t kZOZ_Trailer_Marked = 0x2000;

// Most tab stops a paragraph holds.
constexpr int kZOZ_Max_Tabs = 100;

// Attributes of a paragraph part; every field takes part in change detection.
struct ZOZ_Para_Attributes {
    uint32_t          flags;             // flag word (option bits pass through)
    ZOZ_Record_Writer record1;           // extra lines after the flag line, or null
    ZOZ_Record_Writer record2;           // extra lines after record1's, or null
    int32_t           style;             // style number, 4 by default
    double            space_before;      // cm; accumulates
    double            distance2;         // cm
    uint32_t          space_unit;        // unit word of space_before, 2
    uint32_t          distance2_unit;    // unit word of distance2, 2
    double            left_indent;       // cm
    double            right_indent;      // cm
    uint32_t          left_indent_unit;  // 2
    uint32_t          right_indent_unit; // 2
    double            factor;            // 1.0 by default
    int32_t           integer_a;
    int32_t           integer_b;
    ZOZ_Record_Writer tab_writer; // writes the tab block, or null
    int32_t           user_value; // passed to every record writer
};

// The lines that end a paragraph part.
struct ZOZ_Para_Trailer {
    uint32_t flags; // trailer bits
    double   space; // cm of space after the part
    uint32_t unit;  // unit word of the space, 2
};

// The default attributes.
ZOZ_Para_Attributes ZOZ_Para_Default_Attributes();

// Formats the text (at most 999 characters) and writes it as paragraph text,
// opening a paragraph or starting a continuation as needed. 0, or -1 without a
// file, for a formatting error or a longer text (then nothing is written), or
// on a write failure.
int ZOZ_Para_Printf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ZOZ_Para_Printf(file, "%s", text) without the format: the same bytes and
// result.
int ZOZ_Para_Text(FILE* file, const char* text);

// Closes the open paragraph and resets the attributes and tab stops to the
// defaults. The final trailer's result (0 or -1); -1 when no paragraph was open.
int ZOZ_Para_End(FILE* file);

// Attributes and tab stops back to the defaults; the next text starts a
// continuation even when the record would read the same.
void ZOZ_Para_Reset();

void    ZOZ_Para_Set_Style(int32_t style);
int32_t ZOZ_Para_Get_Style();
// Adds cm (may be negative) to the space before the next paragraph part.
void   ZOZ_Para_Add_Space(double cm);
void   ZOZ_Para_Set_Indent(double cm);
double ZOZ_Para_Get_Indent();
void   ZOZ_Para_Set_Right_Indent(double cm);
double ZOZ_Para_Get_Right_Indent();
void   ZOZ_Para_Set_Distance2(double cm);
double ZOZ_Para_Get_Distance2();
void   ZOZ_Para_Set_Factor(double factor);
double ZOZ_Para_Get_Factor();
// Bits 0x8, 0x80 and 0x100 of the flag word take the mask's values; returns
// the new flag word.
uint32_t ZOZ_Para_Set_Option_Flags(uint32_t mask);
// Marks the part last written (bit 0x2000 of its trailer).
void ZOZ_Para_Mark_Previous();

// Drops the tab stops (when there are any; the record then announces an empty list).
void ZOZ_Para_Clear_Tabs();
// count stops (at most 100) at positions (cm), kind i from kinds, else
// default_kind; a count of 0 or less, or no positions, clears the stops.
void ZOZ_Para_Set_Tabs(int default_kind, const int* kinds, const double* positions, int count);
// One stop at position (cm); a position of 0 or less clears the stops.
void ZOZ_Para_Set_Single_Tab(int kind, double position);

// 1 while a paragraph is open.
int ZOZ_Para_Is_Open();

// Record and trailer writers (0 or -1 unless said otherwise).
// "\n#SHOWPARA\n" when header is set, then the record (defaults for null).
int ZOZ_Para_Write_Attributes(FILE* file, const ZOZ_Para_Attributes* attributes, int header);
int ZOZ_Para_Write_Start(FILE* file, const ZOZ_Para_Attributes* attributes);
// Continuation form (final == 0) returns 0, final form 0; -1 on a write failure.
int ZOZ_Para_Write_Trailer(FILE* file, const ZOZ_Para_Trailer* trailer, int final);
// Continuation trailer followed by the record without header.
int ZOZ_Para_Write_Continuation(FILE* file, const ZOZ_Para_Trailer* trailer,
                                const ZOZ_Para_Attributes* attributes);
// Final trailer (its last line "-1").
int ZOZ_Para_Write_End(FILE* file, const ZOZ_Para_Trailer* trailer);
int ZOZ_Write_Record_End(FILE* file);  // "-1"
int ZOZ_Write_End_Of_Text(FILE* file); // "#END_OF_TEXT"
// The list line and its stop lines; 1 on success, 0 on a write failure.
int ZOZ_Para_Write_Tab_List(FILE* file, int default_kind, const int* kinds, const double* positions,
                            int count);
// The record writer of the tab setters: the current stops; 1 or 0.
int ZOZ_Para_Tab_Writer(FILE* file, int32_t user_value);
// "0x2" and one stop line; 1 or 0.
int ZOZ_Para_Write_Single_Tab(FILE* file, int kind, double position);

// Back to the state at program start (not yet initialised). For tests.
void ZOZ_Para_State_Reset();
