// Sheet runners: a toolkit dialog as a prop sheet of one or more pages, each
// page a scrollable view area that a callback of the caller fills, tabs when
// there are several pages, and the buttons of the sheet's type. Open sheets
// form a stack of at most five levels, so that a field of one sheet can open
// another; fields that show a value in a display unit register it on the
// current level, and the runner converts it back when the level ends (after a
// confirm and after a cancel alike).
#pragma once

#include "views/input_table.h"

constexpr int kSheet_Levels = 5;           // sheets open at once
constexpr int kSheet_Scaled_Registry = 99; // scaled values over all levels

// Element codes of the runners.
constexpr int kSheet_Code_Cancel = 100;
constexpr int kSheet_Code_Confirm = 200;
constexpr int kSheet_Code_Tab = 1000;  // + page index
constexpr int kSheet_Code_Page = 2000; // + page index
constexpr int kFixed_Code_Cancel = 1;
constexpr int kFixed_Code_Confirm = 2;

// One dialog, owned by the caller; Sheet_Description_Init sets the defaults.
struct Sheet_Description {
    int  type = 0;     // 0 .. 9: buttons and placement
    int  id_base = 40; // the prop sheet's id is id_base + 100 + 5 n
    char title[100] = {};
    int  max_height = 150, max_width = 200; // page area, pixels
    int  top = 8, bottom = 8, left = 8, right = 8;
    int  tab_height = 0; // 0: 30
    int  tab_width = 0;  // 0: the page width shared by the visible pages
    char tab_bitmap[100] = {};
    char help_topic[52] = {};
    void (*status_text)(char* buffer) = nullptr; // a zeroed 200-byte buffer each turn
    void (*extra_elements)(int x1, int y1, int x2, int y2, int a, int b) = nullptr;
    int (*event)(int code) = nullptr;                      // nonzero: handled
    int (*confirm)() = nullptr;                            // nonzero keeps the sheet open
    int (*cancel)() = nullptr;                             // nonzero keeps the sheet open
    int (*page_changed)(int previous, int next) = nullptr; // nonzero refuses the change
    void (*turn)(int page) = nullptr;
    void (*end)() = nullptr;
    int last_page = -1;   // the page shown first; the page shown last on return
    int queued_code = -1; // taken once in place of the user's next action
};

// One page, owned by the caller; Sheet_Pages_Init sets the defaults.
struct Sheet_Page {
    int  state = 1; // 1 enabled, 0 disabled (tab not choosable), -2 not shown
    char subtitle[51] = {};
    char title[53] = {};
    int  tab_text_colour = -9, tab_text_colour_disabled = -6; // host colour codes
    int  area_x = -1, area_y = -1, area_width = -1, area_height = -1;
    int  horizontal_slider = 0, vertical_slider = 0;
    int  scroll_x = -1, scroll_y = -1; // pixels; applied on the next draw, saved on return
    // Input-table registration: row size, width (from x), x, y, row painter.
    int                     table_row_size = 0, table_width = -1, table_x = 30, table_y = 10;
    Input_Table_Row_Painter table_painter = nullptr;
    void (*init)(int table) = nullptr;
    void (*draw)(int area, int table) = nullptr; // without one the page has no area
    int (*close)(int table) = nullptr;           // nonzero keeps the sheet open
};

void Sheet_Description_Init(Sheet_Description* d);
void Sheet_Pages_Init(int n, Sheet_Page* pages);

// Runs the sheet: 1 confirmed, 0 cancelled; 0 at once and nothing defined
// for n below 1 or when five sheets are open already.
int Run_Sheet(Sheet_Description* d, int n, Sheet_Page* pages);
// A sheet of exactly one page and no tabs; the same stack, centre and buttons.
int Run_Single_Page_Sheet(Sheet_Description* d, Sheet_Page* page);
// The fixed layout with "abbrechen", "Hilfe" and "bestätigen": 1 confirmed,
// 0 cancelled, n below 1 or the stack full. Its integer shadows are never
// written back.
int Run_Fixed_Sheet(int max_height, int max_width, const char* title, int n, Sheet_Page* pages,
                    void (*status_text)(char* buffer), const char* help_topic);

// Pages of the innermost sheet (nothing or -3 without a sheet or for a bad index).
void Sheet_Set_Page_State(int page, int state);
int  Sheet_Page_State(int page);
void Sheet_Select_Page(int page);
int  Sheet_Current_Page();
void Sheet_Set_Page_Tables_Flag(int page, int flag);
// Top-left corner of the last sheet on the screen.
void Sheet_Origin(int* x, int* y);
void Sheet_Request_Cancel();
void Sheet_Request_Confirm();
void Sheet_Request_Redraw();
void Sheet_Set_Default_Button_Mouse(int flag);
void Sheet_Default_Button_Mouse_On();
void Sheet_Default_Button_Mouse_Off();
// Converts back the values of every open level (innermost first), writes
// their shadows back (they stay registered) and calls the pages' close
// callbacks: 0, or the first nonzero result of a close callback.
int  Sheet_Stack_Unwind();
void Sheet_Noop();

// The confirmation check of a sheet at level: the innermost level's scaled
// values divided back and dropped, its shadows written back (and dropped
// unless the drop-shadows flag is 0), then the close callbacks of the
// sheet's pages: the first nonzero result, else 0.
int Sheet_Confirm_Check(int level);

// ---- Scaled-value registry ----

// Registers the value with its factor on the current level and multiplies
// it: 1. 0 and nothing changed when it is registered there already, when the
// level's counts are full or the factor is 1, 0 or not finite.
int Sheet_Register_Scaled(double* value, double factor);
// 1 when the value is registered on the current level.
int Sheet_Is_Scaled(const double* value);
// Entries of a level (tests).
int Sheet_Scaled_Count(int level);

// Back to no sheet, empty registry, centres unset (tests).
void Sheet_Runner_Reset();
