// The host's drawers of sheet-style frames, boxes, labels and the small
// built-in icons of the input tables. They draw with the px calls and leave
// the caller's colour as it was.
#pragma once

// A 3-D frame on the rectangle (the frame's outer edge): style 1 raised and
// 2 sunken by one pixel, 3 raised and 4 sunken by two pixels, any other an
// etched groove. The last argument is not used.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int unused);

// A raised box like a small sheet: filled in the sheet colour with a
// two-pixel raised frame.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

// A sheet label with its baseline at y in the current font: style 2 is
// engraved (a light copy one pixel to the right and below), other styles are
// plain; colour is the text's colour index.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int colour, int style);

// A sheet separator line: style 4 (and any other) sunken, a dark line with a
// light one beside it.
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2);

// A label centred at (x, y) in a box turned by angle degrees
// (counter-clockwise): text of height pixels, margin pixels of room, text in
// colour fg on bg, framed in fg when frame is nonzero.
void Draw_Line_Box_Text(int x, int y, int height, int margin, double angle, const char* text,
                        int fg, int bg, int frame);

// The built-in icons of the input tables (Draw_TreeViewImage).
enum Tree_View_Image {
    TREE_IMAGE_DELETE = 1,        // 14 x 16
    TREE_IMAGE_DUPLICATE = 2,     // 18 x 16
    TREE_IMAGE_DUPLICATE_OFF = 3, // 18 x 16, greyed
    TREE_IMAGE_APPEND = 4,        // 35 x 16
    TREE_IMAGE_COLUMN_MENU = 5,   // 14 x 16
    TREE_IMAGE_CHECK_ON = 6,      // 13 x 13
    TREE_IMAGE_CHECK_OFF = 7,
    TREE_IMAGE_RADIO_ON = 8,
    TREE_IMAGE_RADIO_OFF = 9,
};

// Draws an icon centred at (cx, cy); colour is not used. An unknown image
// draws nothing.
void Draw_TreeViewImage(int image, int cx, int cy, int colour);
// Ours: the size of an icon; false for an unknown one.
bool Tree_View_Image_Size(int image, int* w, int* h);

// A page picture in the host's RPC format: the format is not known here, so
// nothing is drawn; returns -1 (said once on standard error).
int Draw_RPC_File(const char* name, int a, int b);
