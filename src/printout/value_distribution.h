// Value distribution diagrams: how a value is distributed over a height, the
// way a stress distribution is drawn beside a cross-section. Inside the box
// the positions run vertically and the values horizontally; the area between
// the value curve and the zero line is filled and outlined, the zero line is
// heavy, a value scale with ticks and numbers runs along the top, a label
// stands vertically beside the zero line and an optional title under the
// diagram. Drawn into the current graphic block (and the plot file while one
// is open) in one group.
#pragma once

constexpr int kDistribution_Max_Values = 100;

// One position p[i] per value v[i], 2 to 100 of them; the positions span the
// box's height from the smallest to the largest. Lengths and the text height
// h are drawing units. When all values are practically equal the first and
// the last entry of v are set to 0, so that the area closes on the zero
// line. 1 when drawn; 0, with nothing written, for fewer than 2 or more than
// 100 values, positions spanning less than 0.1, a box narrower than 0.1 + h -
// 0.04 or lower than 0.1 (after 1.3 h of room for a non-empty title), or
// non-finite input.
int Plot_Value_Distribution(double x1, double y1, double x2, double y2, const double* p, double* v,
                            int n, const char* label, const char* title, double h);
// The same with the values evenly spaced over the height; the position range
// p0 ... p1 only has to span 0.1. Not reentrant: the outline is kept in
// static storage.
int Plot_Value_Distribution_Even(double x1, double y1, double x2, double y2, double p0, double p1,
                                 double* v, int n, const char* label, const char* title, double h);
