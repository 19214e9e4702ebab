// The host's frame: the program's one window as the desktop sees it. Its
// title is set with KWSSetFrameTitle (host/gfx/screen.h).
#pragma once

// The function the host calls when the desktop asks to close the program:
// it answers 0x8000 to let the program end (exit code 0) and anything else
// to go on. It is asked only while the program waits for input, and not at
// all while a message box waits for its answer (the request is dropped then).
// Null forgets it (a close request then ends the run). Harmless before the
// screen opens.
void KWSSetCloseFct(int (*fn)());

// Limits the size the user may give the window (pixels; 0 or less: no
// limit on that side). The screen's content keeps its size and is scaled.
// No effect without a window.
void KWSSetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
