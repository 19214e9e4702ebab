// Ready-made printout texts on top of the paragraph writer: text blocks with
// unit markup, lines with one tab stop, notes and titles, the program version
// line, comparison lines of two values with their relation sign, check lines
// that flag a violated relation with a bold "!!" at the right page edge, and
// rows of up to three tab-separated cells. Each writes complete paragraphs and
// leaves the paragraph closed. Texts are formatted once and written unchanged;
// they are cut at 254 characters after formatting.
#pragma once

#include <cstdio>

// Comparison characters.
constexpr char kCompare_Equal = '=';
constexpr char kCompare_Greater = '>';
constexpr char kCompare_Less = '<';
constexpr char kCompare_Within = '\xF7'; // smaller, but within the tolerance

// Size of the destination of Check_Line_Text.
constexpr int kCheck_Line_Size = 256;

// d = a - b at n decimals: "=" when |d| rounds to 0, ">" when d rounds above
// 0, 0xF7 when |d| - t rounds to 0 or below, else "<".
char Compare_Char(double a, double b, int n, double t);
// The same without tolerance: "=", ">" or "<".
char Compare_Char_Exact(double a, double b, int n);

// "a [unit] c b [unit]" with n decimals and c = Compare_Char(a, b, n, t); with
// a name, the governing value follows ("  \x88 name = v unit"): for type 2 a
// when a > b, type 3 b when a < b, type 4 b when a > b, any other type a when
// a < b. One static buffer, overwritten by each call.
const char* Value_Compare_Line(double a, double b, int n, double t, int type, const char* name,
                               const char* unit);

// b, the exact comparison character and d with n decimals into destination
// (kCheck_Line_Size bytes), followed by "  \x88  name = d" when the relation
// ("<=", "=<", ">=", "=>", "<" or ">") fails at n decimals. Returns destination.
char* Check_Line_Text(const char* name, double b, const char* relation, double d, int n,
                      char* destination);

// Builds the check line of b against d and, with a file, writes it as a
// marked text block (bold with "!!" when the relation fails and a failure
// text is given). 1 when the relation holds, else 0.
int ZOZ_Check_Line(FILE* file, const char* prefix, double b, const char* relation, double d, int n,
                   const char* unit, const char* ok_text, const char* failure_text);

// Length without trailing blanks (0 for a null, empty or all-blank text).
int Text_Trimmed_Length(const char* text);
// 1 when opener occurs before position and no "╬r" follows its last occurrence there.
int Markup_Open_At(const char* text, const char* opener, int position);
int Markup_Subscript_Open(const char* text, int position);   // "╬\"
int Markup_Superscript_Open(const char* text, int position); // "╬/"
int Markup_Underscore_Open(const char* text, int position);  // "╬_"
int Markup_Bold_Open(const char* text, int position);        // "╬b"
int Markup_S_Open(const char* text, int position);           // "╬s"
// Replaces every pattern by replacement (which ends with "╬r"), reopening the
// styles open at each occurrence; keeps at most capacity - 2 characters.
void Markup_Replace(char* text, const char* pattern, const char* replacement, int capacity);

// Trailing zeros of decimal numbers are cut in text blocks while on.
void ZOZ_Set_Zero_Trim(int on);
int  ZOZ_Get_Zero_Trim();

// A text block in the font-index style: ² and ³ (0xFD, 0xFA) become
// superscript markup, trailing zeros are cut while the zero trim is on.
void ZOZ_Text_Block_Printf(FILE* file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The text as a text block, then, unless no_mark, a bold "!!" at the right
// page edge on its line.
void ZOZ_Text_Block_Marked(FILE* file, const char* text, int no_mark);

// One paragraph with a single tab stop (kind 50) at position cm.
void ZOZ_Tab_Text(FILE* file, double position, const char* text);
void ZOZ_Tab_Text_Printf(FILE* file, double position, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Note paragraphs (style 3) and title paragraphs (style 5).
void ZOZ_Note_Printf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
void ZOZ_Note_Printf_Forced(FILE* file, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void ZOZ_Title_Printf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The program's version text, right-aligned near the right page edge; the
// folder name in capitals with " Version: ???" when there is none.
void ZOZ_Version_Line(FILE* file, const char* directory);

// Tab rows: a table of rows of cells at tab stops.
void ZOZ_Set_Row_Style(int style);
int  ZOZ_Get_Row_Style();
// n columns at positions (cm); a first position of 0 puts the first cell at
// the left margin.
void ZOZ_Row_Layout(int n, const double* positions);
void ZOZ_Row_Layout_2(double p1, double p2);
void ZOZ_Row_Layout_3(double p1, double p2, double p3);
// One cell; the last cell of a row ends the line. Returns the next column.
int ZOZ_Row_Cell_Printf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Two cells unchanged and a formatted third.
void ZOZ_Row_3_Printf(FILE* file, const char* cell1, const char* cell2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Third cell: a with format_a, " sign ", b with format_b (each format takes one double).
void ZOZ_Value_Row(FILE* file, const char* cell1, const char* cell2, const char* format_a, double a,
                   char sign, const char* format_b, double b);
// ZOZ_Value_Row when ok; otherwise a bold third cell with the failure text
// and a bold "!!" at the right page edge.
void ZOZ_Check_Row(FILE* file, const char* cell1, const char* cell2, const char* format_a, double a,
                   char sign, const char* format_b, double b, int ok, const char* failure_text);
// Space before the next row: n x 0.38 cm.
void ZOZ_Row_Space(double n);
// Closes the table.
void ZOZ_Row_End(FILE* file);

// Back to the values at program start (the work text freed). For tests.
void ZOZ_Text_Blocks_Reset();
