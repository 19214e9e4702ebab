// Inside the sheets: the drawing pieces that the prop sheets, message boxes,
// menus and editors share (bevels, symbols, texts, saved pixels), and the
// waits they all use. Not for callers outside src/host/ui/.
#pragma once

#include "host/gfx/draw_trace.h"

#include <cstdint>
#include <string>
#include <vector>

// The sheet font and its bold face.
constexpr int kUi_Font = 0x1000;
constexpr int kUi_Bold = 0x11000;
// The fixed-pitch font of the edit fields: 8 pixels a character.
constexpr int kUi_Fixed_Font = 0;
constexpr int kUi_Fixed_Width = 8;

// Colours of the sheets.
int Ui_Sheet_Colour(); // the sheet face, the host's colour -1
int Ui_Title_Colour(); // the title bar and highlights
int Ui_Field_Colour(); // white fields
int Ui_Grey_Text_Colour();

// Keeps colour, viewport, font and raster operation of the caller for the
// length of a drawing, and draws on the whole screen meanwhile.
class Ui_Drawing {
public:
    Ui_Drawing();
    ~Ui_Drawing();
    Ui_Drawing(const Ui_Drawing&) = delete;
    Ui_Drawing& operator=(const Ui_Drawing&) = delete;

private:
    int colour_, vx1_, vy1_, vx2_, vy2_, op_;
};

void Ui_Fill(int x1, int y1, int x2, int y2, int colour);
// A frame of one-pixel lines in the colour.
void Ui_Frame(int x1, int y1, int x2, int y2, int colour);
// A raised (or sunken) bevel of width pixels (1 or 2) on the rectangle.
void Ui_Bevel(int x1, int y1, int x2, int y2, bool raised, int width);
// A text with its baseline at y in the font and colour; returns its width.
int Ui_Text(int x, int y, int font, int colour, const char* text, int len = -1);
int Ui_Text_Width(int font, const char* text, int len = -1);
// Line height of a font.
int Ui_Line_Height(int font);

// The small pictures of the sheets, drawn centred in the rectangle.
enum Ui_Symbol {
    UI_SYMBOL_OK,    // a green tick
    UI_SYMBOL_BREAK, // a red cross
    UI_SYMBOL_MORE,  // three dots
    UI_SYMBOL_HELP,  // a question mark in a blue disc
    UI_SYMBOL_CLOSE, // the small cross of a title bar
    UI_SYMBOL_INFO,  // message symbols 1 to 4
    UI_SYMBOL_WARNING,
    UI_SYMBOL_QUESTION,
    UI_SYMBOL_HOURGLASS,
    UI_SYMBOL_ARROW_UP, // slider arrows
    UI_SYMBOL_ARROW_DOWN,
    UI_SYMBOL_ARROW_LEFT,
    UI_SYMBOL_ARROW_RIGHT,
};
void Ui_Draw_Symbol(Ui_Symbol symbol, int x1, int y1, int x2, int y2, bool grey);
// Size of a symbol's picture.
void Ui_Symbol_Size(Ui_Symbol symbol, int* w, int* h);

// The pixels of a screen rectangle (inclusive), kept to be put back.
struct Ui_Pixels {
    int                   x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    std::vector<uint32_t> pixels;
    Draw_Trace_Saved      trace; // the layout records under them
    bool                  Empty() const { return x2 < x1; }
};
// Reads the rectangle (parts outside the screen read as 0).
Ui_Pixels Ui_Read_Pixels(int x1, int y1, int x2, int y2);
// Writes kept pixels at (x, y) (their own corner when x, y are omitted);
// parts outside the screen are left out.
void Ui_Write_Pixels(const Ui_Pixels& p);
void Ui_Write_Pixels_At(const Ui_Pixels& p, int x, int y);

// A tooltip box of CP850 lines separated by '\n' near the pointer, and its
// removal (the screen beneath is put back). Hiding when none is shown does
// nothing.
void Ui_Show_Tooltip(const char* text, int mouse_x, int mouse_y);
void Ui_Hide_Tooltip();

// Waits until the left button comes up (mouse moves go on meanwhile) and
// tells whether the pointer was inside the rectangle then; false as well when
// the script ended during the wait. pressed(inside) is called whenever the
// pointer enters or leaves the rectangle (null: nothing is called).
bool Ui_Track_Release(int x1, int y1, int x2, int y2, void (*pressed)(bool inside, void*),
                      void* data);

// Message boxes count while they wait: the host's close request is not
// passed on meanwhile.
void Ui_Modal_Enter();
void Ui_Modal_Leave();
int  Ui_Modal_Depth();

// Writes CP850 lines to standard error as UTF-8, for messages shown without
// a window.
void Ui_Lines_To_Stderr(const std::vector<std::string>& lines);

// Splits a CP850 text at '\n' (CR LF accepted); a last line end gives no
// empty line.
std::vector<std::string> Ui_Split_Lines(const char* text);

// Breaks a text into lines of at most width pixels in the font, at blanks
// where it can (a word wider than the line is cut).
std::vector<std::string> Ui_Wrap(const std::string& text, int font, int width);
