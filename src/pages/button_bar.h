// The picture button bar at the top right of the full-screen sheet: print
// control, preview, print, plot, save, help, end and national annex. Each
// button is a cell of the bitmap strip "Buttons.bmp" drawn with RGB 192 192
// 192 transparent; while the mouse is over the bar the buttons show their
// hover picture and, when the mouse rests, a tooltip, and a click hands the
// button's command code to the main loop.
#pragma once

struct Button_Bar;

// A point of the bitmap strip: the top left corner of a picture cell.
struct Button_Picture_Point {
    int x, y;
};

// One button of a bar.
struct Button_Bar_Button {
    int                  w, h;     // cell size, 42 x 37
    Button_Picture_Point normal;   // row y 51 of the strip
    Button_Picture_Point hover;    // row y 89
    Button_Picture_Point disabled; // row y 127
    Button_Picture_Point pressed;  // row y 165
    int                  dx, dy;   // offset from the bar's x, y
    int                  enabled;  // above 0: reacts and shows its normal picture
    int                  code;     // command code handed to the main loop
    const char*          tooltip;  // lines separated by line feeds (CP850)
    Button_Bar*          sub_bar;  // buttons dropping down below this one, or null
};

struct Button_Bar {
    int                count;   // buttons
    int                x, y;    // left and top screen position; button offsets count from here
    int                x2, y2;  // right and bottom edge of the bar's mouse area
    const char*        picture; // the bitmap strip
    Button_Bar_Button* buttons; // count records
};

// The bar of this program: eight buttons, x 300, y 3, x2 525, y2 42; the main
// loop moves it to the top right of the screen at start.
extern Button_Bar Main_Button_Bar;
constexpr int     kButton_Bar_Count = 8;

// Command codes of the buttons.
enum Button_Bar_Command {
    BUTTON_PRINT_SETTINGS = 1, // "Druckeinstellung"
    BUTTON_PREVIEW = 2,        // "Vorschau"
    BUTTON_PRINT = 3,          // "drucken"
    BUTTON_PLOT = 4,           // "plotten"
    BUTTON_SAVE = 5,           // "sichern"
    BUTTON_HELP = 6,           // "Hilfe"
    BUTTON_END = 7,            // "Ende"
    BUTTON_ANNEX = 8,          // "nationaler Anhang zum EC"
};

// States of Draw_Button_Item.
constexpr int kButton_Normal = 1;
constexpr int kButton_Hover = 2;
constexpr int kButton_Disabled = 3;
constexpr int kButton_Pressed = 4;

// Every button in its normal picture, or its disabled one when not enabled.
// Nothing for a null bar.
void Draw_Button_Bar(const Button_Bar* bar);
// One button at (x + dx, y + dy): disabled picture for a disabled button or
// state 3, pressed for 4, hover for 2, normal otherwise.
void Draw_Button_Item(int x, int y, const Button_Bar_Button* button, const Button_Bar* bar,
                      int state);
// The normal picture of an enabled button, else the disabled one.
void Draw_Button_Item_Normal(int x, int y, const Button_Bar_Button* button, const Button_Bar* bar);
// Nonzero: each button's rectangle is filled with the sheet colour before its
// picture is drawn. Off at start.
void Set_Button_Bar_Fill(int on);

// Follows the mouse while it is over the bar: hover pictures, a tooltip at
// the first rest on a button, and on a press on an enabled button that
// button's code (returned after the release). 0 when the mouse left the bar
// or was pressed away from any button. Buttons with a sub-bar are handled as
// plain buttons.
int Button_Bar_Event(Button_Bar* bar);

// Ours: the screen rectangle of the last tooltip shown (inclusive corners);
// false when none was shown since the last reset.
bool Button_Bar_Last_Tooltip(int* x1, int* y1, int* x2, int* y2);
// Ours: the main bar back to its static position, fill off, no tooltip (tests).
void Reset_Button_Bar_State();
