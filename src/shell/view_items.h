// The items of a scrollable view area: the record every kind shares, bound
// to the caller's variables. The area owns its items and frees them on clear
// and close.
#pragma once

struct Scrollable_View_Area;

// One item; fields by kind as the names say.
struct View_Item {
    int     kind = 0;   // 1 text ... 19 text editor
    int     colour = 0; // colour index; button: cursor id; choice list: width in characters
    int     font = 0;   // raster font; button: value written to the flag
    int     aux = 0;    // radio value, widths, ids (by kind)
    int     x = 0, y = 0;
    int     x2 = 0; // right edge, or the style of texts and fields
    int     y2 = 0; // bottom edge, or the edit length / direction code
    int     extra = 0;
    int*    bound_int = nullptr;
    int*    enabled = nullptr;
    double* bound_double = nullptr;
    char*   text = nullptr; // own copy, except string fields and editors
    char*   second_text = nullptr;
    void (*paint)(int x1, int y1, int x2, int y2, void* data) = nullptr;
    void (*value_callback)(void* value) = nullptr;
    void*      data = nullptr;
    void*      value_or_state = nullptr;
    void*      flag_or_entries = nullptr;
    bool       owns_text = false;
    View_Item* next = nullptr;
};

// Frees the list from item on (own texts included).
void View_Items_Free(View_Item* item);

// Draws the items of the area in insertion order (screen origin ox, oy: the
// position of content point (0, 0)).
void View_Items_Draw(int index, int ox, int oy);
// Acts on the first item hit by the left press at the mouse position; 1 when
// one was hit and acted on, else 0.
int View_Items_Click(int index);
