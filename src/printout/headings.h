// Numbered headings of the printout (six levels: 1., 1.2., 1.2.3. ...) with
// their bookmarks, and the small layout state the writers share: the margins
// last set, per-level indents, ten slots of remembered positions, the page
// width and the font index for line arithmetic. Everything that is not text
// goes through the layout calls (host/layout/zoz_layout.h).
//
// One global heading state serves the whole program and every document.
#pragma once

#include <cstdio>

constexpr int kZOZ_Heading_Levels = 6;

// Bookmark codes.
constexpr int kZOZ_Bookmark_Entry = 0;
constexpr int kZOZ_Bookmark_Grafic = 15;
constexpr int kZOZ_Bookmark_Open = 16;
constexpr int kZOZ_Bookmark_Close = 17;

// Counters to 0; deepest level := deepest (at most 6); all indent modes :=
// indent_mode and all indents 0.28 cm for mode 1, else 0.48 cm; bit 0 of
// switches turns the indents off, bit 1 the numbers. Margins, bookmark depth
// and limit stay.
void ZOZ_Reset_Headings(int deepest, int indent_mode, int switches);
// Headings down to this level get a bookmark.
void ZOZ_Set_Bookmark_Depth(int level);
// With the depth, the deepest level that opens a bookmark node.
void ZOZ_Set_Bookmark_Limit(int level);

// A numbered heading with automatic bookmark nodes: a heading of a node level
// first closes the nodes of its own and deeper levels. Level 0 writes the text
// unnumbered, without bookmark. Nothing without a file or for a negative level.
void ZOZ_Heading_Printf(FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// A numbered heading whose bookmark has the caller's code; closes no nodes.
void ZOZ_Heading(FILE* file, int level, int code, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// A numbered heading without bookmark.
void ZOZ_Heading_No_Bookmark(FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Counts and bookmarks the heading as ZOZ_Heading_Printf does, writing nothing else.
void ZOZ_Heading_Bookmark_Only(FILE* file, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Closes as many bookmark nodes as the last node level.
void ZOZ_Close_Bookmarks(FILE* file);

// The two heading writers: a styled paragraph, and the older small graphic
// block. text is written unchanged.
void ZOZ_Heading_Para_Style(FILE* file, int level, const char* text, int bookmark, int code);
void ZOZ_Heading_Grafic_Style(FILE* file, int level, const char* text, int bookmark, int code);

// One counter; the level is clamped to 1 ... 6.
int  ZOZ_Get_Heading_Counter(int level);
void ZOZ_Set_Heading_Counter(int level, int value);
// Returns the new value.
int ZOZ_Increment_Heading_Counter(int level);
// One mode per used level (as many as the deepest level); all six indents recomputed.
void ZOZ_Set_Heading_Indent_Modes(const int* modes);
// The number text of the last numbered heading ("2.1."), null while the
// headings are unnumbered.
const char* ZOZ_Last_Heading_Number();
void        ZOZ_Headings_Unnumbered_On();
void        ZOZ_Headings_Unnumbered_Off();

// Remembered positions. Push takes the first free slot 0 ... 9, stores the
// position there and returns the slot; -1 without file or when all ten are used.
int ZOZ_Push_Y_Position(FILE* file);
// Restores a used slot, then frees it.
void ZOZ_Pop_Y_Position(FILE* file, int slot);
// Restores a used slot; it stays used.
void ZOZ_Restore_Y_Position(FILE* file, int slot);
void ZOZ_Free_Y_Slot(int slot);
void ZOZ_Clear_Y_Slots();

// Margins (cm) remembered here and set with the layout call; nothing without a file.
void   ZOZ_Set_Left_Margin(FILE* file, double cm);
void   ZOZ_Set_Right_Margin(FILE* file, double cm);
double ZOZ_Get_Left_Margin();
double ZOZ_Get_Right_Margin();

// Vertical moves and reserved space; nothing without a file.
void ZOZ_Move_Y(FILE* file, double cm);
void ZOZ_Move_Y_Lines(FILE* file, double n);        // n x 0.38 cm
void ZOZ_Reserve_Lines(FILE* file, double n);       // n x 0.38 cm
void ZOZ_Reserve_Small_Lines(FILE* file, double n); // n x 0.286 cm
void ZOZ_Set_Y_Mode4(FILE* file);

double ZOZ_Get_Page_Width();
void   ZOZ_Set_Page_Width(double cm);
// The font index, also the paragraph style of text blocks.
void ZOZ_Set_Font_Index(int index);
int  ZOZ_Get_Font_Index();
// Characters that fit on a line of the font between the left margin and the
// page's right edge.
int ZOZ_Chars_Per_Line(int font_index);
int ZOZ_Chars_Per_Line_Current();

// Back to the values at program start. For tests.
void ZOZ_Heading_State_Reset();
