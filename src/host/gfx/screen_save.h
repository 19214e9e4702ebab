// Saved screen rectangles: the pixels under a tooltip, a popup or a waiting
// box, put back pixel for pixel. Saves nest: they form a stack, and a restore
// takes the newest save of the same rectangle. Rectangles are inclusive
// corners in either order; the viewport and the raster operation do not
// apply.
#pragma once

// Saves the pixels of the rectangle; 0, or -1 while the screen is closed.
int Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
// Puts back and forgets the newest save of the same rectangle; 0, or -1 when
// there is none.
int Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

// The bytes a caller's buffer needs for pxSvRc of the rectangle.
int pxQSvR(int x1, int y1, int x2, int y2);
// Saves the rectangle into the caller's buffer of pxQSvR bytes, or onto the
// stack above when buffer is null; 0, or -1.
int pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
// Puts back what pxSvRc saved: from the buffer, or the newest stack entry of
// the rectangle when buffer is null; 0, or -1.
int pxStRc(int x1, int y1, int x2, int y2, const void* buffer);

// Ours: forgets every save (the screen closes).
void Screen_Save_Clear();
// Ours: number of saves on the stack.
int Screen_Save_Depth();
