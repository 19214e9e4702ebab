// Prop sheets: the host's modal window-like rectangles on the screen, built
// from a definition and elements (escape areas, picture and help buttons, a
// tab register, scrollable areas with sliders, number fields, string lists),
// shown by Activate_Prop_Sheet and driven by Edit_Prop_Sheet, which waits for
// the user until an element fires and returns that element's code. Sheets
// nest: the newest one is the top sheet, the only one that takes events and
// the one every call below works on; Undefine_Prop_Sheet removes it and puts
// back the screen beneath.
//
// Coordinates are screen pixels, rectangles with both corners inclusive.
// The rectangles of escape areas, scrollable areas and registers are given
// where they lie while the sheet stands where it was defined; buttons, help
// buttons and fields are placed relative to the sheet's top left corner.
// When the user drags a sheet by its title bar, everything moves with it:
// screen position = given position + the sheet's displacement.
//
// A framed sheet has a title bar (24 pixels from its top edge, the title in
// CP850, a close box at its right end) and a raised frame of 2 pixels; the
// content begins about 30 pixels below the top edge. Element codes are the
// caller's; the sheets give no codes of their own (0 means "nothing").
//
// Without an open screen the sheets keep their state but draw nothing, and
// Edit_Prop_Sheet cannot wait: it ends the run (standard error, exit code 3)
// rather than hang.
#pragma once

// A picture of a button. kind KWS_RASTER_EMPTY draws no picture (the
// callers' empty rasters: the button face is painted by the caller);
// KWS_RASTER_BITS paints the 1-bit picture bits (height rows of
// (width + 7) / 8 bytes, bit 7 leftmost) in black; the symbolic rasters
// carry our standard pictures.
struct KWS_Raster {
    int                  width;
    int                  height;
    int                  kind;
    const unsigned char* bits;
};
constexpr int KWS_RASTER_EMPTY = 0;
constexpr int KWS_RASTER_OK = 1;
constexpr int KWS_RASTER_BREAK = 2;
constexpr int KWS_RASTER_MORE = 3;
constexpr int KWS_RASTER_BITS = 4;

// The host's standard buttons (OK, cancel, more), 32 x 22 pixels.
extern const KWS_Raster* const SYMBOLIC_OK_RASTER;
extern const KWS_Raster* const SYMBOLIC_BREAK_RASTER;
extern const KWS_Raster* const SYMBOLIC_MORE_RASTER;

// The paint callback of a scrollable area: called synchronously whenever the
// area is drawn, with 0, the scroll position and the area's rectangle on the
// screen (the viewport is the sheet; the callback clips itself), and the
// caller's data.
using PS_Paint_Fn = void (*)(int reason, int scroll_x, int scroll_y, int x1, int y1, int x2, int y2,
                             void* data);

// ---- The sheet system ----

// Ready for sheets: every sheet removed, the screen base the whole screen.
void Init_Prop_Sheets();
// Removes every sheet, newest first.
void Exit_Prop_Sheets();
// The part of the screen in which Check_Prop_Sheet_Frames keeps sheets.
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
// Moves the rectangle into the screen base keeping its size (a rectangle
// larger than the base is cut to it); 1 when it changed, else 0.
int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
// The next sheet gets neither title bar nor frame.
void Set_NoFrameFlag_to_Next_PropSheet();

// A new top sheet over the rectangle: framed (nonzero: title bar and frame;
// 0: a plain box with a frame), flag (kept, not used), title (CP850),
// capacity (a hint of the number of elements), kind (1 normal, 0 popup, -2
// invisible: nothing is drawn). The sheet's face is drawn at once, so the
// caller may draw on it before Activate_Prop_Sheet. Returns the sheet's
// number (above 0).
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int flag, const char* title,
                      int capacity, int kind);
// Draws the top sheet's elements (scrollable areas through their paint
// callbacks) and makes it current; 0, or -1 without a sheet.
int Activate_Prop_Sheet();
// Waits until an element of the top sheet fires and returns its code: an
// escape area on a press inside it (left or right button) and, when asked
// for, on mouse moves inside it; a button or the close box when released
// over it; a tab on a press; Escape and Enter when a break or OK code is
// set; a press outside the sheet when asked for. Meanwhile it handles the
// rest itself: dragging the sheet, sliders and the wheel over a scrollable
// area, help buttons (the help opens over the sheet), number fields and
// string lists. The mouse variables hold the event that fired. 0 without a
// sheet, and when the event script ended (and the run was not ended).
int Edit_Prop_Sheet();
// Removes the top sheet and its elements and puts back the screen beneath.
void Undefine_Prop_Sheet();
// Ours: number of sheets defined.
int Prop_Sheet_Count();

// The caller's two ints that hold the top sheet's displacement (from where it
// was defined); they are written now and while the user drags the sheet.
void Prop_Sheet_Displacement(int* dx, int* dy);
// The top sheet's displacement (0, 0 without a sheet).
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);

// The close box and Escape return the break code; Enter returns the OK code.
void Set_Windows_Break_Button(int code);
void Set_Windows_OK_Button(int code);
// A press outside the top sheet returns code.
void Set_ClickOutsideEvent_to_PS(int code);
// The number editors of the top sheet start with their text selected, so
// that typing replaces it.
void Set_Prop_Sheet_Edit_Float_Auto_Mode();
// Ours: whether the top sheet asked for that.
int Prop_Sheet_Edit_Float_Auto_Mode();

// ---- Elements: each returns its handle (above 0), or 0 without a sheet ----

// An invisible area that fires code; kind is kept and not used.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int kind, int code);
// Mouse moves inside the area fire its code too (on nonzero).
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
// Activity of an element: 1 active, other values inactive (an inactive
// element does not react; sliders are hidden, buttons greyed). A scrollable
// area is painted whenever it is set to 1.
void Change_Activity_PS(int handle, int activity);
// 1 while the element is active, else 0.
int ActivState_of_Button_PS(int handle);

// A tab register: tabs of tab_height pixels along the top of the rectangle.
// The tabs are drawn as outlines over what the sheet shows there (the
// program draws its own tab pictures), the selected one marked.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height);
// A tab from x1 to x2 that fires code when pressed (and becomes the selected
// one); flag is kept. A tab without width (x2 <= x1) is neither drawn nor
// pressed.
int Add_Member_to_Register(int reg, int x1, int x2, int flag, int code);
// Marks the register's tab of that code as the selected one.
void Set_Selected_Register_Member(int reg, int code);
// Ours: a label drawn in the tab (CP850; null for none).
void Set_Register_Member_Label(int member, const char* label);

// A picture button at (x, y) from the sheet's top left, the raster's size:
// framed (nonzero: drawn with a raised frame), its picture, its code.
int Add_Single_Button_to_PS(int x, int y, int framed, const KWS_Raster* raster, int code);
// Ours: a framed button of w x h pixels with a CP850 label.
int Add_Text_Button_to_PS(int x, int y, int w, int h, const char* label, int code);
// A help button (24 x 22) at (x, y) from the sheet's top left: it opens the
// help at the topic (Helpview) and returns no code.
int Add_Help_to_PS(int x, int y, const char* topic);
// Puts the pointer on the middle of a button.
void Move_Mouse_Cursor_to_Button_of_PS(int button);
// The button's tooltip (CP850 lines), shown while the pointer is over it.
void Set_Comment_to_Button_PS(int button, const char* text);
// The button is drawn without its frame.
void Reset_Button_Frame(int button);
// 0: the button does not show itself pressed.
void Change_Action_State_PS(int button, int on);
// The screen under the button now becomes its face (the caller drew it).
void Snap_Colored_Layout_of_Single_Button(int button);

// A scrollable area over the rectangle whose content the paint callback
// draws; the other arguments are kept and not used. Sliders sit right of
// and below the rectangle, 17 pixels wide, 2 pixels off its edge.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int a, int b, int c, int d,
                              PS_Paint_Fn paint, void* data, int e);
// Vertical and horizontal sliders of an area; the other arguments are kept.
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
// The step of arrows and the wheel as a share of the visible size (0.1
// unless set); the second value is not used.
void Set_VSlider_Speed(int slider, double step, double unused);
void Set_HSlider_Speed(int slider, double step, double unused);
// The size of the area's content.
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
// The scroll position, kept within 0 .. content size - visible size (the
// visible size of an area is x2 - x1 by y2 - y1).
void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y);
void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y);
// A new rectangle on the screen (the sheet's displacement is taken off).
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a, int b, int c,
                                int d);
// Kept; the paint callback draws the area's frame itself.
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// A number field at (x, y) from the sheet's top left, width characters wide
// in the fixed-pitch font, showing *value with the printf format (with more
// decimals where the value needs them, Field_Number_Text); a press edits it
// in place (Short_Edit_Float). An edit ended with Enter, Tab or Down goes on
// in the next active number field of the sheet, one ended with Up in the one
// before. a and b are kept.
int Add_Float_to_PS(int x, int y, int width, const char* format, int a, int b, double* value);
// Ours: typed values below minimum or above maximum are refused with a
// message (the editor stays open until the value fits or Esc).
void Set_Float_Range_PS(int field, double minimum, double maximum);
// Ours: the field shows text instead of the value 0 (null or empty: the value).
void Set_Float_Zero_Text_PS(int field, const char* text);
// Arrows beside the field step the value by step within min .. max; typed
// values outside them are refused.
void Add_SingleStep_to_Float(int field, double min, double step, double max);
// Ours: a drop-down list at (x, y) from the sheet's top left, width
// characters wide; *selection holds the chosen entry's index.
int Add_Stringlist_to_PS(int x, int y, int width, int* selection);
// Appends an entry in the colour to a list; its index, or -1 when list is
// not a list.
int Fill_Stringlist_of_PS(int list, const char* text, int colour);
// Ours: a new choice in the list makes Edit_Prop_Sheet return code (0, the
// default: the list fires nothing).
void Set_Stringlist_Code_PS(int list, int code);
// Ours: the text of entry index of a list (its colour through colour when
// given); null when list is not a list or has no such entry.
const char* Inquire_Stringlist_Entry_PS(int list, int index, int* colour);

// ---- Ours ----

// Draws a CP850 text with its baseline at (x, y) from the top sheet's top
// left, in the font and colour, inside the sheet; the width drawn, or -1
// when there is no visible sheet on an open screen.
int Prop_Sheet_Draw_Text(int x, int y, int font, int colour, const char* text, int len);
// The top sheet's rectangle on the screen; false without a sheet.
bool Prop_Sheet_Screen_Rect(int* x1, int* y1, int* x2, int* y2);
// The screen rectangle of an element (a scrollable area without its
// sliders); false for an unknown handle.
bool Prop_Sheet_Element_Rect(int handle, int* x1, int* y1, int* x2, int* y2);
