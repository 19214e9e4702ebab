// Tables of result values in the printout: one "#SHOWTABLE" block with
// columns sized from their titles, units and values, up to three header lines
// (group titles, titles, units), typed and aligned cells, extreme values
// emphasised, optionally only the characteristic rows, a sum row, footnote
// marks with their notes and free note lines under the table; and the
// transposed form with one row per quantity.
//
// Widths, tab positions and filling blanks are character counts of the fixed
// table font, counted without markup bytes.
#pragma once

#include <cstdint>
#include <cstdio>

// Special values of numeric cells.
constexpr double kTable_Minus_Infinity = -1e100; // "-∞"
constexpr double kTable_Infinity = 1e100;        // "∞"
constexpr double kTable_Not_Determined = 2e100;  // "n.e."
constexpr double kTable_Auto = 3e100;            // "auto"
constexpr double kTable_Dashes = -2e100;         // "---"
constexpr double kTable_Blank = -3e100;          // blank

// Table flags.
constexpr uint32_t kTable_No_Unit_Line = 0x1;
constexpr uint32_t kTable_Skip_Zero_Rows = 0x2;
constexpr uint32_t kTable_No_Moves = 0x4;
constexpr uint32_t kTable_Layout_Extension = 0x8;
constexpr uint32_t kTable_Characteristic = 0x10;
constexpr uint32_t kTable_Value_Widths = 0x20;
constexpr uint32_t kTable_Page_Break = 0x40;
constexpr uint32_t kTable_Fixed_Widths = 0x80;
constexpr uint32_t kTable_Extremes_Only = 0x100;
constexpr uint32_t kTable_Reverse = 0x200;
constexpr uint32_t kTable_Page_Default = 0x400;

// Size of the output buffer of Table_Cell_Format.
constexpr int kTable_Cell_Size = 2048;
// Size of a bar record of a GEW column.
constexpr int kTable_Bar_Record_Size = 304;

// One column. Values: doubles for numeric columns, text slots for TXT,
// characters for CHAR, bar records for GEW; none for ZZ.
struct Table_Column {
    char        group_title[100]; // over several columns; "=" continues the group before
    char        title[75];        // a first "-" aligns left, "+" right, else centred
    char        type[45];         // "TXT", "CHAR", "GEW", "ZZ", or the unit of a numeric column
    int32_t     width;            // minimal cell width, characters
    int32_t     decimals;         // TXT: slot size when above the width; ZZ: first row number
    const void* values;
    int32_t     stride; // above 0: bytes between two values
    double      factor; // numeric values are multiplied by it
    int32_t
        underline_mode; // 0 none, 1 largest, -1 smallest, 2 / -2 largest / smallest |v|, 3 both |v|
    int32_t        bold_mode;     // the same choices for bold
    const int32_t* emphasis_rows; // nonzero: the row's cell is bold; or null
    int32_t        sum;           // nonzero: summed in a sum row
    const int32_t* footnote_ids;  // one id per row, or null
    int32_t        separator;     // nonzero: a tab stop follows the column
};

struct Table_Options {
    uint32_t           flags;
    int32_t*           row_switches;     // one per row, 1 by Table_Options_Init; 0 hides the row
    const int32_t*     row_separators;   // one per row, or null
    const int32_t*     half_frame_rows;  // one per row, or null
    int32_t            reference_column; // -1 none
    int32_t            note_count;
    const char* const* note_lines;
};

// One quantity of a transposed table.
struct Row_Table_Record {
    char        name[45];
    char        type[15]; // as for columns
    int32_t     width;
    int32_t     decimals;
    const void* values;
    double      factor;
};

// Writes the table: n columns, m rows. Row switches (0 hides a row) and row
// separators may be null; caption counts (three) and caption texts (in order)
// may be null. Nothing without a file. More columns than allocated with
// Table_Columns_New end the program with exit code 0 after the message
// "Fehler in Funktion 'ZozTabelle': zu wenig Spalten allociert! -> Programmabbruch".
void ZozTabelle(FILE* file, int n, int m, const Table_Column* columns, const int32_t* row_switches,
                const int32_t* row_separators, int extreme_mode, uint32_t flags,
                const int* caption_counts, const char* const* captions, int note_count,
                const char* const* note_lines);
// ZozTabelle with the options (a default set when null), extreme mode 0 and no
// captions; the half-frame rows and the reference column hold for this call.
void ZozTabelle_With_Options(FILE* file, int m, int n, const Table_Column* columns,
                             const Table_Options* options);
// The transposed table: k records of c values each.
void ZOZ_Row_Table(FILE* file, int k, int c, const Row_Table_Record* records);

// Formats the cell of one row into output (kTable_Cell_Size bytes): w the cell
// width, a the descriptor width, b the decimals, f the factor, underline and
// bold the emphasis, footnote_id the row's footnote id or null.
void Table_Cell_Format(const char* type, const void* values, int row, int w, int a, int b, double f,
                       int underline, int bold, char* output, const int32_t* footnote_id);

// Resizes *columns to n descriptors with the defaults; n becomes the allocated
// column count. Returns *columns (null for n <= 0).
Table_Column* Table_Columns_New(int n, Table_Column** columns);
// 0 for TXT, CHAR, GEW and ZZ columns, else 1.
int Table_Column_Is_Numeric(const Table_Column* column);
// The row of the largest (kind 0), smallest (1), largest absolute (2) or
// smallest absolute (3) value among rows whose switch is set (null: all),
// skipping ±2e100 and ±3e100; the first wins a tie; -1 when there is none.
int Extreme_Row_Index(int kind, int m, const double* values, const int32_t* switches);
// Display length less trunc(0.2 x the characters inside super- and subscripts).
int Display_Length_Adjusted(const char* text);

// Registers a footnote: 0 when an entry has the same mark; when one has the
// same id, the (nonzero) comparison of the marks; else the new count.
int  Footnote_Register(int32_t id, const char* mark, const char* text);
int  Footnote_Count();
void Footnote_Clear();

// Tables of at least n rows ask for page breaks (100 at start).
void ZozTabelle_Set_Row_Limit(int n);

// Options for m rows: all rows shown, nothing else set.
void Table_Options_Init(Table_Options* options, int m);
// Frees the row switches of Table_Options_Init.
void Table_Options_Free(Table_Options* options);

// Back to the state at program start. For tests.
void Table_Writer_Reset();
