// Drop-down popups of the choice lists of the view areas: a modal list next
// to the field that follows mouse, wheel and cursor keys and stores a new
// selection in the item's bound selection, or leaves it unchanged.
#pragma once

struct View_Item;

// Geometry of a text popup of n rows for a field at screen (x, y) whose width
// is w pixels: left edge, top, width, height, visible rows, and with a scroll
// bar its track length and thumb size.
struct Popup_Geometry {
    int x0, top, width, height;
    int rows;       // visible rows (n without a scroll bar)
    int scroll_bar; // 1 when not all rows fit
    int track, thumb;
};
Popup_Geometry Popup_Choice_Geometry(int x, int y, int w, int n, int screen_height);
// The same for a picture popup of n pictures of w x h pixels for a field at
// screen (x, y) (its top left) in an area from area_top to area_bottom on
// the screen: rows of h + 4 pixels, kept within the area where they fit.
Popup_Geometry Popup_Picture_Geometry(int area_top, int area_bottom, int x, int y, int w, int h,
                                      int n, int screen_height);

// The popup of a choice list at the field's screen position. 1 when the user
// accepted the highlighted entry with Enter (stored); 0 after a click on an
// entry (stored too) and after a cancel (nothing stored).
int Popup_Choice_List(int x, int y, View_Item* item);
// The popup of a picture list: the same, one picture a row.
int Popup_Picture_List(int area_top, int area_bottom, int x, int y, View_Item* item);
