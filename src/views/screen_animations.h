// Small screen services of the pages: the sand-clock animation stepped by its
// caller, the waiting animation on a thread of its own, the zoom animation
// between two rectangles, the rubber-band rectangle of a mouse drag, the
// frame reset of a picture button and a dialog showing one picture.
#pragma once

#include <mutex>

// ---- Sand clock ----

// Starts the sand clock at (x, y) on the background colour: frame 0, the
// deadline now (the next step draws at once).
void Sand_Clock_Start(int x, int y, int background);
// Nothing before the deadline; after it fills (x, y)-(x+31, y+61) with the
// background, draws the next 31 x 61 frame of "animsandclock.bmp" (twelve
// frames side by side, grey 192 transparent), shows it and sets the deadline
// 50 ms ahead. After frame 11 comes frame 0.
void Sand_Clock_Step();

// ---- Waiting animation ----
//
// The only second thread of the program. Start saves the 84 x 84 square
// under the animation and draws its first frame; the thread then draws the
// next of the twelve frames of "Anima2.bmp" (yellow transparent) every
// 100 ms, over the saved background, until Stop, which ends the thread, puts
// the background back and shows the screen.
//
// The host's screen calls are not thread-safe: they share the drawing state,
// the picture cache, the save stack and, with a window, the renderer, which
// belongs to the thread that opened it. So the thread makes none of them: it
// only writes the pixels of its square into the framebuffer, holding the
// mutex of Wait_Animation_Screen_Mutex, and marks the screen changed; the
// frames become visible at the main thread's next flush, wait or sleep.
// That mutex is the screen's frame lock (Screen_Frame_Mutex of
// host/gfx/screen.h), which the host holds while it shows the framebuffer,
// so no frame is shown half written. While the animation runs, the main
// thread must hold that mutex when it draws into the square or reads its
// pixels (and must not show the screen while it holds it), and it must call
// Stop_Wait_Animation before the screen closes.

// Starts the animation with its square's top left corner at (x, y); when x
// or y is negative the square is centred (NPIXEL_X / 2 - 41,
// NPIXEL_Y / 2 - 41). Does nothing while the screen is closed, while the
// animation already runs, or when the picture cannot be read (a line on
// standard error).
void Start_Wait_Animation(int x, int y);
// Stops a running animation: ends the thread and waits for it, puts back the
// saved square and shows the screen. Nothing when none runs.
void Stop_Wait_Animation();
// Ours: 1 while the animation runs, else 0.
int Wait_Animation_Running();
// Ours: the frames drawn since the last start (the first frame counts 1).
int Wait_Animation_Frames_Drawn();
// Ours: the mutex the thread holds while it writes the screen.
std::mutex& Wait_Animation_Screen_Mutex();

// ---- Zoom animation ----

// Sets the number of steps and the time each rectangle shows (ms); a
// negative step count sets 10 steps and 15 ms (the values at start).
void Set_Zoom_Animation(int steps, int delay_ms);
// Rectangles given as x1, y1, x2, y2. For i = 0 .. steps the rectangle whose
// coordinates lie i / (steps + 1) of the way from `from` to `to` (truncated
// to whole pixels) is drawn as an outline in colour 100 in exclusive-or
// mode, shown for the delay and drawn again to erase it. The current colour
// comes back afterwards and the mode is set back to copy. Null rectangles
// or a negative step count draw nothing.
void Zoom_Rectangle_Animation(const int from[4], const int to[4]);
// The same with the values given: frames rectangles, frame i at i / divisor
// of the way, in the colour, each shown for delay_ms.
void Zoom_Rectangle_Frames(const int from[4], const int to[4], int colour, int frames, int divisor,
                           int delay_ms);
// Ours: a function called while each zoom rectangle is on the screen, with
// its corners (tests); null for none.
void Set_Zoom_Frame_Observer(void (*fn)(int x1, int y1, int x2, int y2));

// ---- Rubber band ----

// The rectangle from the corner (x, y) to the pointer, drawn in the current
// colour in exclusive-or mode with the pointer hidden, follows every mouse
// move while the left button is down; when the button comes up it is erased,
// the mode set back to copy and the pointer shown. *out_x, *out_y (when not
// null) receive the last pointer position. A wait that gets no more events
// (the end of an event script) ends the drag as a release does.
void Drag_Rubber_Rectangle(int x, int y, int* out_x, int* out_y);

// ---- Buttons and the picture dialog ----

// Removes the button's frame and its pressed look; with snap set the screen
// under the button becomes its face; a tooltip (not null) becomes its
// comment.
void Reset_Button(int button, int snap, const char* tooltip);

// A framed sheet of (w + 4) x (h + 66) pixels centred on the screen with the
// title, the picture (a host picture name) drawn 1:1 at 2, 32 from its top
// left corner, and the host's OK button under it, centred, with the pointer
// on it. One answer of the sheet (OK, Enter, Escape or the close box) ends
// the dialog. Nothing while the screen is closed.
void Show_Bitmap_Dialog(const char* title, const char* bitmap, int w, int h);

// Ours: back to the state at start (zoom values, observer, sand clock; stops
// a running waiting animation) for tests.
void Screen_Animations_Reset();
