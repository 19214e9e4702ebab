// Raster fonts of the host screen and the text calls that draw with them.
// The glyphs come from the DejaVu faces through FreeType at fixed pixel sizes
// per font id; text metrics come from the same glyphs and need no window
// (the printout's word wrap measures with pxQTxX on the refresh road too).
// Texts are CP850 bytes drawn through the system fonts' byte table
// (charset.h). Kerning is off: the width of a text is the sum of the widths
// of its bytes.
//
// Font ids: 0..0xFFF fixed pitch (2: a small one of 6 pixels a character,
// every other one 8 pixels a character, RFONT_WIDTH + RFONT_SPACE);
// 0x1000 the standard sheet font (12 px, a text at y covers about y-10 to
// y+3), 0x1001 a larger one (15 px), 0x1002 the small one for subscripts
// (9 px), 0x1003..0x1006 and any other id the sheet font. Bit 0x10000 asks
// for bold: the glyphs thickened by one pixel, with the widths of the regular
// font, so that layouts hold for both. Bits 0x20000 and 0x40000 (shadowed
// styles) are drawn by the callers and ignored here.
//
// Setting: EC3_FONT_DIR, a folder holding DejaVuSans.ttf and
// DejaVuSansMono.ttf; without it the usual Debian font folders are searched.
#pragma once

// Line height in pixels of the current font.
extern int RFONT_HEIGHT;
// Character cell of raster font 0: width 7 and spacing 1 (8 pixels a
// character), whatever font is current.
extern int RFONT_WIDTH;
extern int RFONT_SPACE;

// Loads the font faces; no window is needed. The current font is then
// 0x1000. Returns 0, or -1 (with a message on standard error) when the font
// files are not found; texts then measure 0 and draw nothing.
int Init_RFont();

// Selects a font; the current one is kept and comes back with Push_RFont.
void Pop_RFont(int font);
// Gives back the font that was current before the matching Pop_RFont; with
// nothing to give back it does nothing.
void Push_RFont();
// Replaces the current font (the kept ones stay).
void pxSFnt(int font);
// The same under its second name.
void Set_RFont(int font);
// Ours: the current font id.
int Current_RFont();

// Measures len bytes of the text (len < 0: up to its zero) in the current
// font. box (when not null) gets x1, y1, x2, y2 of the text's box relative to
// the start of its baseline: 0, -ascent, width, descent. Returns the width.
int pxQTxX(const char* text, int len, int* box);

// Draws the text with its baseline at y, starting at x.
void pxText(int x, int y, const char* text, int len);

// Draws the text aligned in the box (x1, y1)-(x2, y2), or about the point
// when the box has no size. code: horizontal 1 left, 2 centre, 4 right;
// vertical 8 bottom, 16 middle, 32 top (of the text's box); 0xC0 centres
// what the bits leave open (else the text starts at x1 on the baseline y2);
// 256, 512, 1024 turn it by 90, 180, 270 degrees counter-clockwise (256
// reads upwards, 1024 downwards).
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int len, int code);

// Text at a point with a vertical and a horizontal alignment code of pxBTxt
// (the callers pass 16, 1: middle, left).
void pxRTxt(int x, int y, const char* text, int vertical, int horizontal);

// Scalable text: orientation (radians, counter-clockwise), expansion of the
// width, spacing between characters (a share of the height) and character
// height in pixels, for the following pxGBTt and pxQGTX.
void pxOrnt(double angle, int unused);
void pxExpF(double factor);
void pxSpac(double share);
void pxChH(double height);
// Scalable text aligned about (x, y) with the alignment code of pxBTxt.
void pxGBTt(int x, int y, const char* text, int len, int code);
// Box of the scalable text before the turn, as pxQTxX gives it; returns the
// width.
int pxQGTX(const char* text, int len, int* box);

// Ours: scalable text with its own height, expansion, spacing and turn
// (radians), leaving the settings of pxChH, pxExpF, pxSpac and pxOrnt alone.
void Draw_Scalable_Text(int x, int y, const char* text, int len, int code, double height,
                        double expansion, double spacing, double angle);
// Ours: the width of such a text; ascent and descent (when not null) of its box.
int Measure_Scalable_Text(const char* text, int len, double height, double expansion,
                          double spacing, int* ascent, int* descent);
