// Showing a collecting category of the message channel (base/message.h): as
// a host message box, as lines on standard output, or as a scroll sheet with
// an optional check box; asking it as a yes/no question; and copying it into
// the printout as a framed text column. Showing works on copies of the
// stored lines: the category stays as it was collected.
#pragma once

#include <cstdio>

// Mode 4: scroll sheet, the runner's result; mode 1: console lines, 0; any
// other mode: host box, the host's answer. The channel stays in that mode.
// 0 and nothing shown for an index outside 0 .. 9.
int Msg_Show_Category(int index, int mode);
// Msg_Show_Category while the gate is open and the category is open; else 0.
int Msg_Show_Category_Index(int index, int mode);
int Msg_Show_Current(int mode);
// The current category as a scroll sheet with the check box "Diesen Hinweis
// nicht nochmal anzeigen": 0 when ticked, else 1 (also when nothing is shown).
int Msg_Show_Dont_Show_Again();
// The same with the caller's check-box text: 1 when ticked, else 0 (also
// when nothing is shown). The text is held only during the call.
int Msg_Show_With_Check(const char* text);
// Background of the scroll sheet; negative: the default cream.
void Msg_Set_Sheet_Background(int colour);
// The current category as a yes/no question of the host; 0 without asking
// while the gate or the category is closed or the mode is 1.
int Msg_Ask_Yes_No(int flag);
int Msg_Ask_With_Flag();
int Msg_Ask_Without_Flag();
// The current category's lines, each bold, as one framed text column of the
// printout (collector slot 4); nothing for a closed category.
void Msg_Category_To_ZOZ(FILE* document);
// The scroll sheet page's draw callback.
void Msg_Category_Sheet_Redraw(int area, int table);

// Size of the last scroll sheet's page area and its horizontal slider (tests).
struct Msg_Sheet_Geometry {
    int width, height, horizontal_slider;
};
Msg_Sheet_Geometry Msg_Last_Sheet_Geometry();
// Back to the initial display state (tests).
void Msg_Display_Reset();
