// The items of a scrollable view area: the record every kind shares, bound
// to the caller's variables. The area owns its items and frees them on clear
// and close.
#pragma once

#include <string>

struct Scrollable_View_Area;

// Largest magnitude a number field takes; a typed value beyond it, or one that
// is not finite, is refused with a message and the field keeps its old value.
inline constexpr double kNumber_Field_Limit = 1e12;

// One item; fields by kind as the names say.
struct View_Item {
    int     kind = 0;   // 1 text ... 19 text editor
    int     colour = 0; // colour index; button: cursor id; choice list: width in characters
    int     font = 0;   // raster font; button: value written to the flag
    int     aux = 0;    // radio value, widths, ids (by kind)
    int     x = 0, y = 0;
    int     x2 = 0; // right edge, or the style of texts and fields
    int     y2 = 0; // bottom edge, or the edit length / direction code
    int     extra = 0;
    int*    bound_int = nullptr;
    int*    enabled = nullptr;
    double* bound_double = nullptr;
    char*   text = nullptr; // own copy, except string fields and editors
    char*   second_text = nullptr;
    void (*paint)(int x1, int y1, int x2, int y2, void* data) = nullptr;
    void (*int_callback)(int value) = nullptr;        // check, radio, lists
    void (*double_callback)(double* value) = nullptr; // number field
    void* data = nullptr;
    void (*free_data)(void* data) = nullptr; // set: the item owns data and frees it
    void* value_or_state = nullptr;
    void* flag_or_entries = nullptr;
    bool  owns_text = false;
    // Number field: the range the editor takes, and fields of any kind: shown
    // refused (a red frame) until their content is corrected.
    double     minimum = -kNumber_Field_Limit, maximum = kNumber_Field_Limit;
    bool       marked = false;
    View_Item* next = nullptr;
};

// A choice-list entry.
struct Choice_Entry {
    int         colour;
    const char* text;
};

// A mask: a 1-bit pattern of width x height pixels (rows of (width + 7) / 8
// bytes, bit 7 leftmost) painted in the item's colour.
struct View_Mask {
    int                  width, height;
    int                  mode;
    const unsigned char* bits;
};

// Kinds.
enum View_Item_Kind {
    VI_TEXT = 1,
    VI_LINE = 2,
    VI_PICTURE = 3,
    VI_OWNER_DRAW = 4,
    VI_MASK = 5,
    VI_ROTATED = 6,
    VI_CHECK = 7,
    VI_RADIO = 8,
    VI_SELECT = 9,
    VI_NUMBER = 10,
    VI_BOX = 11,
    VI_CLICK = 12,
    VI_MARKER = 13,
    VI_TREE_IMAGE = 14,
    VI_STRING = 15,
    VI_CHOICE = 16,
    VI_PICTURE_LIST = 17,
    VI_BUTTON = 18,
    VI_EDITOR = 19
};

// The add operations take the area first and do nothing for a bad or free
// area. Font arguments: bit 0x10000 bold, 0x20000 and 0x40000 the two
// shadowed styles (texts), removed before the font is stored. Every add
// raises the area's extent so that the item plus 10 pixels fits (boxes and
// buttons to their edges).
void View_Area_Add_Text(int area, int x, int y, const char* text, int font, int colour, int align);
// angle 90, 180, 270 give the direction codes 256, 512, 1024, any other 0.
void View_Area_Add_Rotated_Text(int area, int x, int y, const char* text, int font, int colour,
                                int angle);
// A bitmap file drawn into the rectangle with the RGB of colour transparent.
void View_Area_Add_Picture(int area, const char* bitmap, int x1, int y1, int x2, int y2,
                           int colour);
// The last picture is drawn without the scroll offset.
void View_Area_Fix_Last_Picture(int area);
void View_Area_Add_Line(int area, int x1, int y1, int x2, int y2, int colour);
void View_Area_Add_Box(int area, int x1, int y1, int x2, int y2, int colour);
void View_Area_Add_Owner_Draw(int area, int x1, int y1, int x2, int y2, void* data,
                              void (*paint)(int x1, int y1, int x2, int y2, void* data));
// The same for data the item owns: free_data frees it with the item (also
// when the area refuses the item).
void View_Area_Add_Owned_Draw(int area, int x1, int y1, int x2, int y2, void* data,
                              void (*paint)(int x1, int y1, int x2, int y2, void* data),
                              void (*free_data)(void* data));
void View_Area_Add_Check(int area, int x, int y, const char* text, int font, int colour, int* bound,
                         int* enabled);
void View_Area_Add_Radio(int area, int x, int y, const char* text, int font, int colour, int value,
                         int* bound, int* enabled);
void View_Area_Add_Select_Text(int area, int x, int y, const char* text, int font, int colour,
                               int align, int highlight, int value, int* flag);
void View_Area_Add_Click_Area(int area, int x1, int y1, int x2, int y2, int value, int* flag);
void View_Area_Set_Click_Style(int area, int cursor);
void Set_View_Info_Text(int area, const char* text, int font, int colour, int align);
// The field shows the value as it is used: with more decimals than the
// format where the value has them, in its shortest exact form (or in the
// small fixed font) where that does not fit the format's width.
void View_Area_Add_Number(int area, int x, int y, double* bound, const char* format, int font,
                          int colour, int* enabled);
// Ours: the last number field takes typed values from minimum to maximum
// only (both within the limit above); others are refused with a message.
void View_Area_Set_Number_Range(int area, double minimum, double maximum);
// Ours: the last number or string field is framed in red, its content
// refused until the user corrects it.
void View_Area_Mark_Last_Field(int area);
// Display and edit length: the length of the text in buffer now.
void View_Area_Add_String(int area, int x, int y, char* buffer, int font, int colour, int* enabled);
void View_Area_Set_String_Length(int area, int n);
void View_Area_Set_Inactive_Text(int area, const char* text);
// A bound selection outside 0 .. count - 1 is set to 0.
void View_Area_Add_Choice_List(int area, int x, int y, const Choice_Entry* entries, int font,
                               int width_chars, int count, int* selection, int* enabled);
void View_Area_Set_Value_Callback(int area, void (*callback)(int value));
void View_Area_Set_Value_Callback(int area, void (*callback)(double* value));
void View_Area_Add_Button(int area, int x, int y, int width, int height, const char* bitmap,
                          int picture_y, int transparent, int cursor, const char* tooltip,
                          int value, int* flag, int* enabled);
// The mask at (x, y); right edge x + width - 1, bottom y + height - 1. The
// record belongs to the caller and must outlive the item.
void View_Area_Add_Mask(int area, int x, int y, const View_Mask* mask, int colour);
// One of the host's tree-view images (host/gfx/sheet_frames.h) centred in
// the rectangle.
void View_Area_Add_Tree_Image(int area, int image, int x1, int y1, int x2, int y2, int colour);
// The last check box or radio button shows these tree-view images (on, off)
// instead of the built-in marks.
void View_Area_Set_Check_Images(int area, int image_on, int image_off);
// A drop-down list of pictures: the bitmap holds the entries one below the
// other (entry n at y = n times the picture height), the left column for the
// enabled look and the right one for the disabled look. A bound selection
// outside 0 .. count - 1 is set to 0.
void View_Area_Add_Picture_List(int area, int x, int y, const char* bitmap, int picture_w,
                                int picture_h, int count, int code, int* selection, int* enabled);
void View_Area_Add_Marker(int area, int id);
// Frees the first marker with that id and every item after it; 0.
int View_Area_Delete_From_Marker(int area, int id);

// An empty item appended to the area's list (kind 0: drawn as nothing and
// never hit); null for a bad or free area.
View_Item* View_Area_Append_Item(int area);

// Ours: the text a number field shows and its font (when font is given).
std::string View_Item_Number_Text(const View_Item* item, int* font);

// Ours: the item's screen position (X, Y), for the popups and tests.
void View_Item_Screen_Position(int area, const View_Item* item, int* x, int* y);

// Ours: the right edge (content x) of what the item draws: a text's end, the
// frame of a field, the label of a check box or radio button (its mark when it
// has none), a box's or button's side; for the layouts that place the next
// item of a row after it.
int View_Item_Right(const View_Item* item);
// The same for the last item of the area; 0 for an empty or bad area.
int View_Area_Last_Right(int area);
// Space a field's frame or a check box's mark takes left of the item's x.
inline constexpr int kView_Field_Left = 7;
inline constexpr int kView_Mark_Left = 20;

// Frees the list from item on (own texts included).
void View_Items_Free(View_Item* item);

// Draws the items of the area in insertion order (screen origin ox, oy: the
// position of content point (0, 0)).
void View_Items_Draw(int index, int ox, int oy);
// The item the pointer at screen (mx, my) hovers over: the first enabled
// button, or click area with a cursor or a tooltip, whose rectangle holds
// the point; its screen rectangle in r (x1, y1, x2, y2). Null for none.
View_Item* View_Items_Hover_Item(int index, int mx, int my, int r[4]);
// Shows the hover of the item (a button's hover picture, its cursor and its
// tooltip at the pointer) or takes it back (the normal picture, the default
// cursor and the screen under the tooltip).
void View_Items_Hover(int index, View_Item* item, bool on);

// The tooltip box: CP850 lines separated by newlines in the sheet font,
// its top left at (mouse x, mouse y + 20), kept 9 pixels inside the screen's
// right and bottom edges; the screen under it is saved. Hiding puts the
// screen back and does nothing when no tooltip is shown.
void View_Tooltip_Show(const char* text, int mouse_x, int mouse_y);
// The second placement: count lines in the sheet font, 12 pixels apart, in
// the box (x1, y1) - (x2, y2) on a white ground with a dark grey frame; the
// same saved screen comes back with View_Tooltip_Hide.
void View_Tooltip_Show_At(const char* const* lines, int count, int x1, int y1, int x2, int y2);
void View_Tooltip_Hide();
// Ours: whether a tooltip is shown, and its box (when not null).
bool View_Tooltip_Shown(int box[4]);

// True when a number field takes the value.
bool Number_Field_Value_Acceptable(double value);

// Acts on the first item hit by the left press at the mouse position; 1 when
// one was hit and acted on, else 0.
int View_Items_Click(int index);
