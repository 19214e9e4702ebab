// Screen marks of the DIN connection sketch's welds: three short parallel
// lines beside a straight edge, three red rings around a round section, and
// the line primitives beside them. Screen pixels; coordinates computed from
// doubles truncate toward zero.
#pragma once

// The diagonal hatch of the sketch's sections: 16 rows 0x8888, 0x1111,
// 0x2222, 0x4444, repeated.
extern const unsigned int kDin_Hatch_Pattern[16];

// Three lines of the current colour beside the edge (x1, y1)-(x2, y2) at
// spacing s: mode 0 horizontal (y + 2s, 3s, 4s), 1 vertical (x + 3s, 4s,
// 5s), -1 a flat sloping edge, other a steep one: a piece of 0.9 len
// centred on the edge (y + 2s .. 4s, x + 2s .. 4s). A sloping mode whose
// divisor dx or dy is 0 draws nothing.
void Draw_Weld_Hatch(int mode, int x1, int y1, double len, int x2, int y2, int s);
// The same, only when len > 0.001 and a > 0.001.
void Draw_Weld_Hatch_Guarded(int mode, double a, double len, int x1, int y1, int x2, int y2, int s);
// Lines (x, y + k s)-(x + len scale, y + k s), k = 2, 3, 4, when len and a
// exceed 0.001; the vertical form (x + k s, y)-(x + k s, y + len scale).
void Draw_Weld_Hatch_Horizontal(double a, double len, double scale, int x, int y, int s);
void Draw_Weld_Hatch_Vertical(double a, double len, double scale, int x, int y, int s);
// Lines (x1 + k dx, y1 + k dy)-(x2 + k dx, y2 + k dy), k = 0, 1, 2.
void Draw_Triple_Line(int x1, int y1, int x2, int y2, int dx, int dy);
// Red rings of radius r + 1, r + 2, r + 3 about (cx, cy), each 49 chords
// at (k + 1) 6.28/49; xs, ys hold 49 points.
void Draw_Round_Weld(int* xs, int* ys, int cx, int cy, int r);
// One red ring of n chords (n >= 2).
void Draw_Ring_Polygon(int* xs, int* ys, int n, int cx, int cy, int r);
// n arcs of radius r about (cx - k, cy - k) from a1 to a2, 100 chords each.
void Draw_Thick_Arc(int n, double a1, double a2, int cx, int cy, int r);
// A round section of diameter D, hatched, with an opening of wall t when
// with_inner is 1; mode 1 fills both point sets (n points) first.
void Draw_Round_Section_Weld(int mode, int with_inner, int* xs_out, int* ys_out, int* xs_in,
                             int* ys_in, int n, int cx, int cy, double D, int t);
// Three red frames of the n points (n >= 4), the first four moved outward
// by a pixel before each; the arrays change in place.
void Draw_Red_Frame(int* xs, int* ys, int n);
// The closed polygon of n points (n >= 2) in the current colour.
void Din_Draw_Closed_Polygon(const int* xs, const int* ys, int n);
// The polygon filled in fill, hatched passes times in hatch (the diagonal
// pattern) and edged in black.
void Din_Draw_Hatched_Polygon(int n, const int* xs, const int* ys, int fill, int hatch, int passes);
// Looks black, grey, cream and red up once into Din_Sketch; the red index.
int DIN_Sketch_Colours_Init();
