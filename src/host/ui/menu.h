// The host's popup menus: a menu of entries at the pointer whose chosen
// entry's handler runs inside the call, the palette of special characters,
// and the drop-down list of the prop sheets. Each popup is modal, keeps the
// screen beneath and puts it back when it closes. Keys: Up and Down move the
// highlight, Enter chooses, Right opens a sub-menu, Left and Esc close.
#pragma once

struct KWS_Menu;

// One entry: its CP850 text, whether it can be chosen, a sub-menu or null, a
// second text (kept, not shown) and the handler called when it is chosen
// (null: nothing is called).
struct KWS_Menu_Entry {
    const char* text;
    int         active;
    KWS_Menu*   sub_menu;
    const char* comment;
    void (*handler)();
};

// A menu: its entry count, the width of its longest entry in characters (the
// popup is at least that wide) and its entries.
struct KWS_Menu {
    int             count;
    int             width;
    KWS_Menu_Entry* entries;
};

// Pops the menu up at the pointer and waits for a choice: the chosen entry's
// handler is called after the popup has closed, before the call returns. The
// index of the chosen entry of the top menu (its sub-menu's entry having been
// chosen), or -1 when nothing was chosen (Esc, a press outside, no screen).
int Menue_Manager(KWS_Menu* menu);

// A palette of the characters 128 to 255 of code page 850 at the pointer; the
// chosen character's code, or -1 for none.
int Get_UserSelected_SpecialCharacter();

// Ours: a list of n CP850 entries below (x, y), at least width pixels wide,
// entry current highlighted first; the chosen index, or -1 for none.
int Ui_Popup_List(int x, int y, int width, const char* const* texts, const int* colours, int n,
                  int current);
