// Input tables: editable lists of fixed-size rows in a scrollable view area,
// one row per load combination on the load page. The caller's row painter
// binds the fields of a row into the row's bytes; the table adds the row
// tools (delete, duplicate, row number), the append tool below the last row,
// and a column menu (sort, fill) per defined column. An edit ended with Up or
// Down goes on in the same field of the row above or below, scrolling the
// area as needed (the edit chain of the view area's fields).
#pragma once

#include <string>

inline constexpr int kInput_Table_Count = 55;

// Row tools of Input_Table_Set_Row_Tool.
enum Input_Table_Tool {
    TABLE_TOOL_DELETE = 1,
    TABLE_TOOL_DUPLICATE = 2,
    TABLE_TOOL_APPEND = 3,
    TABLE_TOOL_NUMBERS = 4
};
// Flag bits of Table_Add_Column.
enum Input_Table_Column_Flags { TABLE_COLUMN_SORT = 1, TABLE_COLUMN_FILL = 2 };

// Paints one row: (1, area, x, row top, row bytes); the result is ignored.
using Input_Table_Row_Painter = int (*)(int reason, int area, int x, int y, void* row);

// Takes the lowest free slot: its index, or -1 when all 55 are in use.
int Input_Table_Register(int area, int y, int x, int x2, int row_height, int row_size,
                         Input_Table_Row_Painter painter);
// Switches a row tool on at (x + dx, row top + dy); the append tool appends
// copies of the template row.
void Input_Table_Set_Row_Tool(int table, int tool, int dx, int dy);
// No duplicate and no append at or above limit rows (0: no limit).
void Input_Table_Set_Row_Limit(int table, int limit);
// Copies row size bytes into the template row; nothing when memory runs out.
void Table_Set_Template_Row(int table, const void* bytes);
// Appends a column whose double lies at offset in the row, with its menu
// button centred at (header x, header y); format null gives "%14.8f", one of
// more than 35 characters is refused (no column). 1, or 0 when refused.
int Table_Add_Column(int table, int header_x, int header_y, int kept, int flags, const char* format,
                     int offset);
// Appends a copy of row size bytes; nothing when memory runs out.
void Table_Append_Row(int table, const void* bytes);
// The bytes of the first or the next row, null at the end.
void* Table_First_Row(int table);
void* Table_Next_Row(int table);
// The row count, 0 for a free slot.
int Table_Row_Count(int table);
// 1-based number of the row owning the bytes, 0 for none.
int Input_Table_Row_Number(int table, const void* row);
// Moves the rows to (x, y), the right edge and the column buttons with them.
void Input_Table_Move(int table, int y, int x);
void Input_Table_Clear_Rows(int table);
// Frees rows, template and columns; the slot becomes free.
void Input_Table_Release(int table);
void Input_Table_Release_Area_Tables(int area);
// Adds the table's items to its area (after View_Area_Clear, before
// View_Area_Layout).
void Input_Table_Build_Items(int table);
// Handles a press on the table: 0 when it was not on the table, 1 when it was
// handled (a value may have changed), 2 when rows were deleted, duplicated or
// appended (the caller builds its page again).
int Input_Table_Mouse(int table);

// The column menu's handlers, on the table and column whose menu is open.
void Input_Table_Fill_Column();
void Input_Table_Sort_Ascending();
void Input_Table_Sort_Descending();

// The sort by the double of column (0-based) of the table; ascending != 0 or
// descending. The fill of the fill dialog: whole != 0 fills every row n (from
// 1) with start + (n - 1) increment, else the rows numbered first..last (real
// values) from start on; rows past the end are ignored.
void Input_Table_Sort_Column(int table, int column, int ascending);
void Input_Table_Fill_Rows(int table, int column, int whole, double first, double last,
                           double start, double increment);
// The row fields of the fill dialog after an edit of the first row
// (edited 1) or the last row (2): when the first exceeds the last, the other
// one follows the edited one.
void Input_Table_Order_Fill_Rows(double* first, double* last, int edited);
// Ours: the format of a column, empty for none. For tests.
std::string Input_Table_Column_Format(int table, int column);
// Ours: every slot free (tests).
void Input_Table_Reset_All();
