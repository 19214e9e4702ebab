// The multi-line text editor item of the view areas (kind 19): the caller's
// zero-terminated buffer shown word-wrapped in a rectangle and edited in
// place (mouse, selection by dragging, cursor keys, cut, copy and paste
// through the host clipboard, a special character from the right-button
// menu). Editing starts with a left click inside the rectangle and ends with
// a click outside it.
#pragma once

#include <vector>

struct View_Item;

// Editor state, owned by its item. Positions are offsets into the buffer;
// the selection is [sel_start, sel_end), none when they are equal.
struct Text_Editor_State {
    int              caret_x = 0, caret_y = 0;       // where the caret was drawn; x 0: none
    int              x1 = 0, y1 = 0, x2 = 0, y2 = 0; // screen rectangle (last drawing)
    int              font = 4099;                    // raster font; 0: 8 pixels a character less 3
    int              background = 0;
    int              text_colour = 0;
    int              max_length = 0; // characters the buffer may hold
    int              length = 0;     // characters in the buffer
    int              visible_lines = 0;
    int              first_line = 0;
    std::vector<int> line_start; // one entry a line, the last at the terminating zero
    int              cursor = 0;
    char*            text = nullptr;
    int              sel_start = 0, sel_end = 0;
    View_Item*       item = nullptr;
};

// Adds the editor over (x1, y1)-(x2, y2) in content coordinates; the buffer
// holds max_length characters and the zero, and must outlive the item. The
// frame flag draws a dotted frame; enabled (null: always) only greys it.
void View_Area_Add_Text_Editor(int area, int x1, int y1, int x2, int y2, char* buffer,
                               int max_length, int text_colour, int background, int frame,
                               int* enabled);
// The last item's font, when it is a text editor.
void View_Area_Set_Editor_Font(int area, int font);

// Host width of the first n characters in the current font.
int Text_Pixel_Width(const char* text, int n);
// The same, except while the editor being edited has font 0: then 8n - 3
// (0 for none). The width is also stored in *extent when not null.
int Editor_Text_Extent(const char* text, int n, int* extent);

// Ours, for the items: draws the editor's text at the screen rectangle (the
// frame is the item's); rebuilds the line table.
void Text_Editor_Draw(View_Item* item, int x1, int y1, int x2, int y2);
// Ours, for the items: the editing loop, entered with the left button down
// inside the rectangle; (vx1, vy1)-(vx2, vy2) is the area on the screen.
// Returns 0 when editing has ended.
int Text_Editor_Edit(View_Item* item, int x1, int y1, int x2, int y2, int vx1, int vy1, int vx2,
                     int vy2);
// Ours: true once after an editing that ended with a left press outside the
// editor, with that press's screen position (the editor takes the press, so
// a dialog can hand it on to the button it was aimed at).
bool Text_Editor_Take_End_Press(int* x, int* y);
// Ours: frees a state made by View_Area_Add_Text_Editor.
void Text_Editor_Free(Text_Editor_State* state);
