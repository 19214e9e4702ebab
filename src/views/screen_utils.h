// Screen helpers of the pages: text widths in the raster fonts, a saved and
// cleared screen rectangle, progress boxes, a time-out clock, a hit test of a
// point against a segment and the frame of a sheet around a remembered centre.
// The animations, the rubber band and the picture dialog are in
// screen_animations.h.
#pragma once

// Pixel width of the text in the current raster font; 0 for null.
int Text_Width(const char* text);
// The same measured in the given raster font (the current one stays).
int Text_Width_In_Font(const char* text, int font);

// Remembers the rectangle, saves the screen under it and fills it with the
// host's background colour; a second call before the restore keeps both
// saves, but only the newer rectangle is remembered.
void Save_And_Clear_Rectangle(int x1, int y1, int x2, int y2);
// Puts back the screen under the remembered rectangle; nothing when it was
// put back already or never saved.
void Restore_Saved_Rectangle();

// Six progress bars. Open takes the first free slot at (x, y), w pixels wide,
// optionally framed (the framed box saves the screen under it and puts back
// that rectangle when it closes, whatever else was saved meanwhile); returns the
// slot or -1 when all six are in use. Set shows a fraction (clamped to 0..1)
// of the bar; Set_Delay makes every Set wait the given seconds; Close removes
// the box. Bad or free slots are ignored.
int  Progress_Box_Open(int x, int y, int width, int framed);
void Progress_Box_Set(int slot, double fraction);
void Progress_Box_Set_Delay(int slot, double seconds);
void Progress_Box_Close(int slot);
// Ours: the current fill of a slot in pixels, -1 for a bad or free slot.
int Progress_Box_Fill(int slot);
// Ours: frees all six slots without drawing (tests).
void Progress_Box_Reset();

// Deadline := now + seconds, on the host's monotonic clock in milliseconds.
void Set_Timeout(double seconds);
// 1 when now is at or past the deadline, else 0.
int Timeout_Reached();

// Pick tolerance in pixels of Point_Near_Segment (3 at start).
void Set_Pick_Tolerance(int pixels);
int  Get_Pick_Tolerance();
// 1 when (px, py) lies within the tolerance t of the segment: inside its
// bounding box widened by t and at most t from its line; a segment of length
// 0 never matches.
int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);

// A sheet's frame in screen pixels.
struct Sheet_Frame {
    int x1, y1, x2, y2;
};
// A remembered sheet centre with x below 0 (none yet) becomes the screen's centre.
void Default_Sheet_Centre(int* cx, int* cy);
// The frame reaching left, right, up and down of the centre, kept on the
// screen by Check_Prop_Sheet_Frames; the centre follows the frame.
Sheet_Frame Place_Sheet_At_Centre(int* cx, int* cy, int left, int right, int up, int down);
// The remembered centre follows the user's dragging of the open sheet.
void Follow_Sheet_Drag(int* cx, int* cy);
