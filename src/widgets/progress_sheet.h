// Two ways to tell the user that work is going on: the progress sheet, a
// small framed sheet centred on the screen with up to five labelled bars
// (count, status text, filled bar), redrawn on every change; and the waiting
// box, a host message box with "Bitte etwas Geduld", a status line under it
// and the waiting animation above it. The shell's progress boxes (one bar
// each, screen_utils.h) are a separate, simpler tool.
#pragma once

constexpr int kProgress_Bars = 5;

struct Progress_Bar_Description {
    char label[200];
    int  maximum;  // 0 or less hides the bar
    int  open_end; // 1: "%d von maximal %d", else "%d von %d"
};

// Filled and kept by the caller while the sheet is open.
struct Progress_Description {
    char                     title[100];
    int                      width;     // bar area, pixels; used within 200 .. NPIXEL_X - 44
    int                      bar_count; // 1 .. 5
    Progress_Bar_Description bars[kProgress_Bars];
};

void Progress_Sheet_Init_Description(Progress_Description* d, int bar_count);
// Opens the sheet; nothing while disabled.
void Progress_Sheet_Open(Progress_Description* d);
// Closes the sheet; one opened while enabled goes also when disabled since.
void Progress_Sheet_Close();
int  Progress_Sheet_Is_Open();
void Progress_Sheet_Enable();
void Progress_Sheet_Disable();
// Bars 0 .. 4; another index does nothing. Each change redraws an open sheet.
void Progress_Set_Text(int bar, const char* text);
void Progress_Set_Maximum(int bar, int maximum);
void Progress_Step(int bar);
void Progress_Step_Text(int bar, const char* text);
void Progress_Set_Value(int bar, int value);
// The count; -1 for an index outside 0 .. 4.
int  Progress_Value(int bar);
void Progress_Remove_Bar(int bar);
// The view area of the open sheet's content, -1 when closed (tests).
int Progress_Sheet_Area();
// Back to the initial state, the centre forgotten (tests).
void Progress_Sheet_Reset();

// Shows the box when it is not shown yet (whatever the message gate), then
// writes the status line.
void Wait_Box_Show(const char* text);
// With the message gate open: formats at most 255 characters and shows them.
void Wait_Box_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, only while the box is shown.
void Wait_Box_Update_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int  Wait_Box_Is_Shown();
// Stops the animation and removes the box, whatever the gate: the animation
// thread must end before the screen closes.
void Wait_Box_Close();
