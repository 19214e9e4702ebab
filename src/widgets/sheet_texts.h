// Sheet texts and fields: the drawing state that every page of a toolkit
// sheet writes into, the texts, labels and simple fields it adds to the
// current view area, and the per-level registries that number fields rely
// on (integer shadows, clamp ranges). Every text operation returns the width
// in pixels that its item takes.
#pragma once

constexpr int kSheet_Font = 4096;       // the sheet font
constexpr int kSheet_Small_Font = 4098; // its small size
constexpr int kSheet_Bold = 0x10000;
constexpr int kSheet_Style_Bits = 0x70000; // bold and the two shadowed styles
constexpr int kSheet_Registry_Size = 99;   // entries of a registry over all levels
constexpr int kSheet_Fixed_Field_Max = 266;

struct Sheet_Draw_State {
    int  area = -1;          // current view area; negative: texts add nothing
    int  font = kSheet_Font; // font code with style bits
    int  text_colour = 0;
    int  fill_colour = 0;
    int  readonly_background = -1;
    int  escape_code = -1; // from the area's hover entry
    int  area_left = -1000, area_top = -1000;
    int* displacement_x = nullptr;
    int* displacement_y = nullptr;
    int  last_left = 0, last_top = 0, last_right = 0, last_bottom = 0; // last field added
    int  last_state = 0;
    int  enabled = 1, read_only = 0; // the activity flags fields point to
};

Sheet_Draw_State& Sheet_State();
// Back to the initial state with empty registries (tests).
void Sheet_Texts_Reset();

// The sheet-stack level the registries file their entries under: 0 while
// no sheet is open (sheet_runner.h).
int Sheet_Stack_Level();

// ---- State ----

// Makes the view area current: empties the hover items and tooltips, font
// 4096, black text on white fill; the area's last hover entry (if any) gives
// escape code, origin and displacement.
void Sheet_Select_Area(int area);
int  Sheet_Current_Area();
void Sheet_Set_Font_Flags(int font);
int  Sheet_Font_Flags();
void Sheet_Set_Text_Colour(int colour);
int  Sheet_Text_Colour();
void Sheet_Set_Fill_Colour(int colour);
int  Sheet_Fill_Colour();
void Sheet_Set_Readonly_Background(int colour);
// v rounded half away from zero, the rounding of shadows, centres and fills.
int Round_Half_Away(double v);
// The grey of disabled texts (nearest to RGB 198, 195, 198).
int Sheet_Disabled_Colour();

// Width of a text with 0xCE markup in the selected font: the pieces it draws.
int Markup_Text_Width(const char* text);
// w + 3 + s (s for an empty text), w the markup width in the font without
// style bits, s = 2 with a style bit.
int Sheet_Text_Width(const char* text, int font);
// Widest of count texts stride bytes apart, then 8 (widest / 8) + 33.
int Sheet_List_Width(const char* first, int stride, int count, int font);

// ---- Texts into the current area (0 and nothing without one) ----
// enabled: an int read through the pointer, 0 draws grey; null is enabled.

int Sheet_Draw_Text(int x, int y, const char* text, const int* enabled);
int Sheet_Printf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Sheet_Draw_Bold_Text(int x, int y, const char* text, const int* enabled);
int Sheet_Printf_Bold(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
int Sheet_Draw_Small_Text(int x, int y, const char* text, const int* enabled);
int Sheet_Draw_Small_Bold_Text(int x, int y, const char* text, const int* enabled);
// vertical 0: y + 9, 4: y + 5; horizontal 1 right-aligned, 4 centred.
int Sheet_Draw_Aligned_Text(int x, int y, const char* text, int vertical, int horizontal,
                            const int* enabled);
int Sheet_Add_Label(int x, int y, const char* text, int enabled);
int Sheet_Add_Centred_Label(int x, int y, const char* text, const int* enabled);
// Centred on the current area's hover entry, or on its visible rectangle.
int Sheet_Draw_Centred_Text(int y, const char* text, const int* enabled);
int Sheet_Draw_Centred_In_Area(int y, const char* text, const int* enabled);
// The text, and while enabled a click area over it that sets *flag to value.
int Sheet_Add_Link_Text(int x, int y, const char* text, int* flag, int value, const int* enabled);
int Sheet_Draw_Link_Text(int x, int y, const char* text, int* flag, int value, const int* enabled);
int Sheet_Add_Label_Sub(int x, int y, const char* text, const char* sub, const int* enabled);
int Sheet_Draw_Label_Sub(int x, int y, const char* text, const char* sub, const int* enabled);
int Sheet_Draw_Bold_Label_Sub(int x, int y, const char* text, const char* sub, const int* enabled);
int Sheet_Add_Aligned_Label_Sub(int x, int y, const char* text, const char* sub, int vertical,
                                int horizontal, const int* enabled);
int Sheet_Draw_Aligned_Label_Sub(int x, int y, const char* text, const char* sub, int vertical,
                                 int horizontal, const int* enabled);
int Sheet_Draw_Label_Sub_Sup(int x, int y, const char* text, const char* sub, const char* sup,
                             const int* enabled);

// ---- Fields (each records the last element) ----

// State 1 editable, -1 read-only, other disabled grey.
int Sheet_String_Field(int x, int y, char* buffer, int unused, int state);
// Rewrites the buffer to exactly n characters first (cut or padded); n
// outside 0 .. 266 adds no field and returns 0.
int Sheet_Fixed_String_Field(int x, int y, char* buffer, int n, int state);
int Sheet_Limited_String_Field(int x, int y, char* buffer, int length, int n, int state);
int Sheet_Radio_Button(int x, int y, const char* text, int value, int* variable, int state);
// A density in kg/m³ kept within 500 .. 2200; 79. With the clamp registry
// full the field is shown read-only.
int Sheet_Density_Field(int x, int y, double* variable, int state);

// ---- Registries ----

// The variable's shadow on the current level (an existing one first sets the
// int to it, rounded); null when the registry is full.
double* Sheet_Int_Shadow(int* variable);
void    Sheet_Set_Shadowed_Int(int* variable, int value);
// The int when it has a shadow, else -99999999.
int Sheet_Shadowed_Int(int* variable);
// Registers a clamp range on the current level; false when already there or
// when the registry is full.
bool Sheet_Register_Clamp(double* variable, double minimum, double maximum);
// Value callback: raises a registered variable to its minimum or lowers it to its maximum.
void Sheet_Clamp_Callback(double* variable);
// Ends a level's use of the integer shadows: with write_back each shadow
// goes back into its int (rounded half away from zero); with drop the
// level's entries go.
void Sheet_Shadows_End_Level(int level, bool write_back, bool drop);
// Drops the level's clamp ranges.
void Sheet_Clamps_Drop_Level(int level);
// Entries of the level in the shadow and the clamp registry (tests).
int Sheet_Shadow_Count(int level);
int Sheet_Clamp_Count(int level);
// The drop-shadows flag: while 0, ending a level writes its shadows back but
// keeps them (the stack unwind runs with 0).
void Sheet_Set_Drop_Shadows(int flag);
int  Sheet_Drop_Shadows();
