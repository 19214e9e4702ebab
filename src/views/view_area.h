// Scrollable view areas: up to 20 rectangles on the current prop sheet that
// hold a list of items (view_items.h) with an extent larger than the visible
// rectangle, optional sliders, and their own mouse and key handling. The slot
// index is the handle; an index outside 0..19 (the -1 of a refused open
// included) or a free slot makes every operation do nothing.
#pragma once

struct View_Item;

constexpr int kView_Area_Count = 20;
constexpr int kView_Area_Free = -1;
constexpr int kView_Area_Reserved = 9999;

struct Scrollable_View_Area {
    int        x1, y1, x2, y2; // visible rectangle in sheet coordinates (less 17 per slider)
    int        background;     // colour index
    int        frame;          // 1: a sunken frame 2 pixels outside
    int        extent_w, extent_h;
    int        scroll_x, scroll_y;
    int        area;             // host handle; -1 free, 9999 reserved
    int        vslider, hslider; // host handles, 0 for none
    int        activity;         // 1 painted and repainted
    int        key_events;
    int        right_button;
    int*       stop_flag;
    int        event_rect;
    int        ex1, ey1, ex2, ey2;
    int        esc_value;
    int*       esc_target;
    int        enter_value;
    int*       enter_target;
    int        f1_value;
    int*       f1_target;
    View_Item* first;
    View_Item* last;
};

// The slot record, or null for a bad or free index.
Scrollable_View_Area* View_Area_Slot(int index);

// Takes the lowest free slot; its index, or -1 after printing "maximale
// Anzahl Scrollable_View_Areas erreicht\n" to standard output.
int  View_Area_Open(int x1, int y1, int x2, int y2, int hslider, int vslider);
int  View_Area_Reserve();
void View_Area_Define_Reserved(int index, int x1, int y1, int x2, int y2, int hslider, int vslider);
void View_Area_Close(int index);
void View_Area_Close_All();
// Frees the items and the extent; the scroll position is kept.
void View_Area_Clear(int index);
void View_Area_Reshape(int index, int x1, int y1, int x2, int y2);
void View_Area_Layout(int index);
void View_Area_Set_Activity(int index, int activity);
int  View_Area_Set_Background(int index, int colour);
int  View_Area_Get_Background(int index);
void View_Area_Set_Frame_Flag(int index, int flag);

void View_Area_Set_Key_Events(int index, int flag);
void View_Area_Set_Right_Button(int index, int flag);
void View_Area_Set_Stop_Flag(int index, int* flag);
void View_Area_Set_Event_Rect(int index, int x1, int y1, int x2, int y2);
void View_Area_Set_Escape_Target(int index, int value, int* target);
void View_Area_Set_Enter_Target(int index, int value, int* target);
void View_Area_Set_Help_Target(int index, int value, int* target);

void View_Area_Inquire_Scroll(int index, int* sx, int* sy);
void View_Area_Save_Scroll(int index);
void View_Area_Scroll_By(int index, int* dx, int* dy);
void View_Area_Scroll_To(int index, double fx, double fy);
void View_Area_Get_Scroll_Fraction(int index, double* fx, double* fy);
void View_Area_Scroll_Into_View(int index, int x1, int y1, int x2, int y2);
void View_Area_Screen_Origin(int index, int* x, int* y);
void View_Area_Visible_Size(int index, int* w, int* h);
void View_Area_Extent(int index, int* w, int* h);

// Handles one event; 1 when a bound variable, flag or target was written or
// a field edited, else 0. A key without a target stays in the queue.
int  View_Area_Handle_Event(int index);
void View_Area_Wait(int index);

// Draws the area now (when active), as the host's paint callback does.
void View_Area_Paint(int index);

// Ours: every slot free and the once-per-run settings read again (tests).
void View_Area_Reset_All();
