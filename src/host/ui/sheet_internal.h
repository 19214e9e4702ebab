// Inside the sheets: what the message boxes, the help viewer and the file
// dialog need of the prop sheets beyond the host's calls. Not for callers
// outside src/host/ui/.
#pragma once

// A key of the top sheet that fires code (Escape and Enter are mapped by
// Set_Windows_Break_Button and Set_Windows_OK_Button).
void Sheet_Map_Key(int key, int code);
// Keys that no mapping takes go to fn (with data); a nonzero result fires as
// a code. Null: such keys are dropped.
void Sheet_Set_Key_Handler(int (*fn)(int key, void* data), void* data);
// Presses inside the top sheet that no element takes go to fn with the
// pointer position; a nonzero result fires as a code.
void Sheet_Set_Press_Handler(int (*fn)(int x, int y, void* data), void* data);
// Paints a scrollable area of the top sheet now (with its sliders).
void Sheet_Paint_Area(int area);
