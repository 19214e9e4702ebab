// Colour indexes of the host screen. Every px call takes a colour index: a
// plain int. An index made from an RGB triple is 0x01000000 | 0xRRGGBB, so it
// is exact, non-negative and never 0x40000000 (the program's mark for "the
// slot's default colour"); the palette the program looks up once stays valid
// for the run. Negative codes name the host's own colours (-1 the sheet
// background, -2/-3/-15 the bevel light, dark and shadow, -6/-9 inactive and
// active texts, -21 the first background of the screen sketches); any other
// negative code is the sheet background. Small indexes 0..255 without the
// tag are the classic 256-colour palette (16 EGA colours, a 6x6x6 cube and a
// grey ramp); other values give their low 24 bits as RGB.
#pragma once

#include <cstdint>

// The host's colour variables. WHITE_CI is written by the program at start.
extern int WHITE_CI;
extern int BLACK_CI;
extern int BLUE_CI;
extern int RED_CI;
extern int MENUE_CI;  // the sheet colour, = GetKWSColor(-1)
extern int BUTTON_CI; // the button face

// The colour index of an RGB triple (components clamped to 0..255).
int Nearest_RGB_Color(int r, int g, int b);
// The same function under the host's second name.
int Nearest_Color_Index(int r, int g, int b);

// The index of a host colour code; a non-negative argument is an index
// already and comes back unchanged.
int GetKWSColor(int code);

// The RGB components of a colour index or host code; returns 0 (every int
// value names a colour). Null outputs are skipped.
int pxQCR(int index, int* r, int* g, int* b);

// 0x00RRGGBB of a colour index or host code, for the pixel writers.
uint32_t Colour_Rgb(int index);
