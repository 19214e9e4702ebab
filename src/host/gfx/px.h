// The px drawing primitives of the host screen. Integer pixels in screen
// coordinates (origin top left, y downwards, rectangles with both corners
// inclusive), drawn in the current colour, clipped to the current viewport,
// in copy or exclusive-or mode. Callers save and restore the colour and the
// viewport themselves. Nothing is drawn while the screen is closed; the state
// calls work all the same. Texts are in font.h, pictures in bitmap.h.
#pragma once

// Line styles of pxSLn.
enum Px_Line_Style {
    PX_LINE_SOLID = 0,
    PX_LINE_DOTTED = 1,   // 1 on, 1 off
    PX_LINE_SHORT = 2,    // 2 on, 2 off
    PX_LINE_DASH_DOT = 3, // 8 on, 3 off, 2 on, 3 off
    PX_LINE_DASHED = 4,   // 8 on, 8 off
    PX_LINE_LONG = 5,     // 12 on, 4 off
    PX_LINE_DASH_DOT_DOT = 6,
    PX_LINE_USER = 7, // the pattern of pxSULn
};

// Raster operations of pxSBop.
enum Px_Raster_Op { PX_OP_COPY = 0, PX_OP_XOR = 3 };

// Sets the current colour (an index, or a negative host code); it persists.
void pxFgc(int colour);
// Stores the current colour into *colour (when not null) and returns it.
int pxQFgc(int* colour);
// Sets the background colour of pxCls.
void pxBgc(int colour);
// Fills the whole screen with the background colour (the viewport does not
// apply).
void pxCls();

// Filled rectangle, corners in either order.
void pxRect(int x1, int y1, int x2, int y2);
// 1-pixel line in the current line style, both ends drawn; the dash pattern
// starts afresh at (x1, y1).
void pxLine(int x1, int y1, int x2, int y2);
// Line of width w pixels centred on the segment with round ends; w <= 1 is
// pxLine. Always solid.
void pxTkLn(int x1, int y1, int x2, int y2, int w);
// Line style of the following lines; persists until set back to 0.
void pxSLn(int style);
// The user line pattern (one bit per pixel along the line, bit 31 first);
// also makes it the current style (PX_LINE_USER).
void pxSULn(unsigned int pattern);

// Filled polygon of n corners (n >= 3; the last corner joins the first),
// even-odd rule: a ring given as outer ring, back to its first point, inner
// ring reversed leaves its hole empty. Pixels on the boundary are filled.
// Uses the fill pattern of pxSUFA while one is set.
void pxFill(int n, const int* xs, const int* ys);
// Filled triangle (pxFill of three corners).
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
// Circle outline of radius r about (x, y); r 0 is one pixel.
void pxCrcl(int x, int y, int r);
// Arc about (cx, cy) from (xs, ys) to (xe, ye), radius |S - C|, on the side
// that the vector (mx, my) points to; mode is not used.
void pxArc(int mx, int my, int cx, int cy, int xs, int ys, int xe, int ye, int mode);
// One pixel.
void pxDot(int x, int y);
// Paints the set bits of a 1-bit mask into the rectangle in the current
// colour; 0 bits stay as they are. Rows of (width + 7) / 8 bytes, bit 7 of
// each byte leftmost. mode is not used: every mode paints the set bits.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* rows, int mode);

// A 16 x 16 stipple for the following pxFill calls: 16 rows, the low 16
// bits of each (bit 15 leftmost); 0 bits are not painted; the pattern is
// anchored at screen (0, 0). Null ends the stipple.
void pxSUFA(const unsigned int* rows);
// Fill pattern by number; 0 is solid (ends the stipple of pxSUFA). Other
// numbers are filled solid as well.
void pxSFA(int pattern);
// Raster operation: 0 copy, 3 exclusive or (drawing twice restores the
// screen); other values copy.
void pxSBop(int op);

// Viewport: the clip rectangle of all px drawing, corners in either order,
// limited to the screen.
void pxView(int x1, int y1, int x2, int y2);
// The current viewport.
void pxQVwp(int* x1, int* y1, int* x2, int* y2);
