// A list of named factors laid out side by side as columns (a symbol with
// subscript, a value text, a description), with its column header and its
// legend.
#pragma once

// One column; the sizes are those of the texts, not of any file.
struct Factor_Item {
    char description[100]; // "Welcher Faktor ?" for a new item
    char symbol[50];
    char subscript[10];
    char value_text[20];
    int  x;      // left edge of the column relative to the list
    int  caller; // the caller's int (6 by default), not read here
    int  width;  // 63 by default
    int  gap;    // 5 by default
};

struct Factor_List {
    int          first = 0;
    int          left = 0; // left offset of the layout
    int          third = 0;
    int          fourth = 1, fifth = 1;
    int          sixth = 0, seventh = 0;
    int          count = 0;
    Factor_Item* items = nullptr;
    int          capacity = 0;         // items allocated by Factor_List_Init
    int          min_line_length = -1; // -1: none
    int          state = 1;            // 0 draws the header in grey
};

// Allocates n items with their defaults (x = 68 i); count 0. Returns the items.
Factor_Item* Factor_List_Init(Factor_List* list, int n);
// The same defaults for an item array the caller keeps in *items; the list's
// own items stay null and its first two ints as they were.
Factor_Item* Factor_List_Init_Separate(Factor_List* list, int n, Factor_Item** items);
void         Factor_List_Clear(Factor_List* list);
// left + 8 + the sum of width + gap over the items
int Factor_List_Width(const Factor_List* list);
// The next item at x = the width of the items before it: 0; 1 when the list is full.
int Factor_List_Add(Factor_List* list, const char* description, const char* symbol,
                    const char* subscript, const char* value_text, int caller, int width, int gap);
// Column headers of n items (symbols at y - 31, value texts at y - 15, a line at y - 9).
void Factor_Header(int x, int y, int n, const Factor_Item* items);
void Factor_List_Header(int x, int y, const Factor_List* list);
// One 18-pixel row per item with a description: symbol, then the description.
void Factor_Legend(int x, int y, int n, const Factor_Item* items);
