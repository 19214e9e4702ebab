// Shapes of the screen sketches, drawn with the host's px calls in colour
// indexes of the screen palette: filled circles and rings as regular
// polygons, rectangles, aligned texts, the moment, force and axis arrows, the
// filled patch of a rounded corner, a hinged bar and a thick arc. Pixels are
// ints, x to the right and y downwards; the shapes compute in doubles and cut
// each pixel towards zero unless Round_Pixel is named. A point at angle phi
// from a start lies at (x - l cos phi, y + l sin phi) for the arrows (0 points
// left, pi/2 down) and at (x + r cos, y - r sin) for the wedges and arcs.
// Arrows draw in the caller's colour; every shape that sets a colour gives the
// caller's colour back, except Screen_Hinged_Line, which leaves black.
#pragma once

// Polygon shapes take at most this many corners.
inline constexpr int kScreen_Shape_Max_Corners = 64;

// Reads the foreground colour when made and sets it back when it goes: how
// every screen shape and sketch gives the caller's colour back.
class Screen_Colour_Keeper {
public:
    Screen_Colour_Keeper();
    ~Screen_Colour_Keeper();
    Screen_Colour_Keeper(const Screen_Colour_Keeper&) = delete;
    Screen_Colour_Keeper& operator=(const Screen_Colour_Keeper&) = delete;
    // The colour it found.
    int colour() const { return colour_; }

private:
    int colour_ = 0;
};

// The n-gon (cx + r, cy), (cx + r cos(2 pi i/n), cy + r sin(2 pi i/n)),
// filled when the fill colour is not negative, its n edges drawn in the line
// colour with the width when both are not negative. Nothing for n outside
// 1 .. 64.
void Screen_Fill_Circle(int cx, int cy, int r, int n, int fill_colour, int line_width,
                        int line_colour);

// The ring between r and r_in (0 < r_in < r or r < r_in < 0) as one polygon
// of 2n + 2 points: the outer n-gon closed on its first point, the inner
// start (cx + r_in, cy), the inner points backwards and the inner start
// again; any other r_in gives the plain n-gon. Fill and edges as
// Screen_Fill_Circle (for a ring also the n inner edges). Nothing for n
// outside 1 .. 64.
void Screen_Fill_Ring(int cx, int cy, int r, int r_in, int n, int fill_colour, int line_width,
                      int line_colour);

// The rectangle (x1, y1), (x1, y2), (x2, y2), (x2, y1) filled in the colour;
// nothing for a negative colour.
void Fill_Rectangle(int x1, int y1, int x2, int y2, int colour);

// A text at (x, y) in a raster font of the size kind (1 small 0x1002, 4.5 px a
// character; 2 large 0x1001, 8 px; else 0x1000, 6.5 px), right-aligned at x
// when right_align is 1; in the colour when it is not negative.
void Screen_Aligned_Text(int x, int y, const char* text, int right_align, int colour,
                         int size_kind);

// A curved arrow of the diameter about (cx, cy) for a moment about the axis
// of direction phi, its head at the start (head 0) or the end, with the label
// centred on (cx, cy) when given.
void Screen_Moment_Arrow(int cx, int cy, int diameter, int head, const char* label, double phi);

// A straight force line of the length centred on (cx, cy) along phi, 2 px
// wide, with one head (head 0 at the end in the direction phi, else at the
// other end) and the label beside the tip when given. Directions beyond a
// quarter turn are folded back by half turns, the head swapping ends.
void Screen_Force_Arrow(int cx, int cy, int length, int head, const char* label, double phi);

// The axis arrow of the screen sketches: from (x, y) the shaft of the length
// to E = (x - length cos phi, y + length sin phi), 2 px wide, the head with
// its tip length/9 beyond E, and the label 8 px beyond the tip when given.
void Screen_Arrow(int x, int y, int length, const char* label, double phi);

// A head of 15 px with its tip at (x, y), pointing along phi folded to a
// quarter turn or less (each fold swaps the side the head lies on).
void Screen_Arrow_Head(int x, int y, double phi);

// The filled patch between the corner (x, y) and the quarter circle of radius
// r that rounds it: quadrant 0 rounds towards up right (centre (x + r, y - r)),
// 1 up left, 2 down left, 3 down right. Filled when the fill colour is not
// negative; with a width not negative its two straight edges in the caller's
// colour and the arc in black.
void Screen_Fillet_Patch(int x, int y, int r, int quadrant, int fill_colour, int line_width);

// A bar with a hinge circle at each end, in black, with the text placed by
// the label mode (0 above the middle, 1 right of the start, 2 below the
// middle; other modes no text). Leaves black as the current colour.
void Screen_Hinged_Line(int x1, int y1, int x2, int y2, const char* text, int label_mode);

// The arc about (cx, cy) sampled every 11.25 degrees (at most 33 points) from
// the start over the sweep (degrees), the point at k pi/16 being
// (cx - Round_Pixel(r cos), cy + Round_Pixel(r sin)): the region up to its
// chord filled when the fill colour is not negative, the open polyline drawn
// when the line colour and width are not negative. Nothing for a sweep below
// 0.001 degrees.
void Screen_Thick_Arc(int cx, int cy, int r, double start_deg, double sweep_deg, int fill_colour,
                      int line_colour, int line_width);
