// The screen palette of the input pages and screen sketches: the host's colour
// indexes of the program's colours and the font codes of sheet texts, looked
// up once at start-up. Only the sketch background changes afterwards.
#pragma once

struct Screen_Palette {
    int state_on;          // 1: an editable sheet field; its address is an enable cell always on
    int state_off;         // 0: a locked sheet field; its address is an enable cell always off
    int font_heading;      // 0x11000: emphasised texts and headings (text font, bold bit)
    int font_text;         // 0x1000: ordinary texts, labels, number fields
    int font_small;        // 0x1002: subscripts and small notes
    int black;             // RGB 0, 0, 0
    int white;             // RGB 255, 255, 255
    int grey_130;          // RGB 130, 130, 130
    int sketch_background; // host colour -21 at start; Set_Sketch_Background replaces it
    int grey_192;          // RGB 192, 192, 192: locked fields
    int brown_remark;      // RGB 128, 64, 0: remarks of print control and settings
    int blue;              // RGB 4, 2, 252: highlighted fields and values
    int brown_hint;        // RGB 128, 64, 0: hint texts, marks of the imported-section sketch
    int red;               // RGB 255, 0, 0: utilisation above 1, "XXXXXX"
    int green;             // RGB 0, 128, 0: utilisation up to 1, sketch axes and marks
    int pale_blue;         // RGB 213, 213, 255
    int pale_green;        // RGB 196, 217, 196
    int pale_yellow;       // RGB 255, 255, 196
    int grey_224;          // RGB 224, 224, 224: background of the settings page's sketch frame
    int grey_233;          // RGB 233, 233, 233: fill of the section in the screen sketch
    int grey_160;          // RGB 160, 160, 160
};

// The one palette of the program; every cell is 0 until Screen_Colours_Init.
Screen_Palette& Screen_Colours();

// Fills every cell in field order: colours through Nearest_RGB_Color, the
// sketch background through GetKWSColor(-21).
void Screen_Colours_Init();

// The background colour index of the screen sketches.
void Set_Sketch_Background(int colour);

// Every cell back to 0, as at program start (for tests).
void Screen_Colours_Reset();
