// The screen of the host layer: one framebuffer of NPIXEL_X x NPIXEL_Y pixels
// in 24-bit colour that every px call draws into, shown through the backend
// that Init_Grafik_Mode chooses (an SDL2 window, or headless).
//
// Settings (environment values of ours):
//   EC3_SCREEN_SIZE   "WxH", the framebuffer size (default 1280x1024; at
//                     least 320x200, at most 8192x8192)
//   EC3_DISPLAY       "sdl" or "headless"; unset: headless when
//                     EC3_EVENT_SCRIPT is set or no display is there, else sdl
//   EC3_EVENT_SCRIPT  the headless event script (docs/headless-events.md)
#pragma once

#include <cstdint>
#include <mutex>

class Screen_Backend;

// Screen size in pixels; valid after Init_Grafik_Mode, fixed for the run.
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Opens the screen: the framebuffer and its backend. A window that cannot be
// opened falls back to headless with a message on standard error. Returns 0;
// a second call while open does nothing.
int Init_Grafik_Mode();

// Closes the backend and frees the framebuffer; idempotent.
void Exit_Grafik_Mode();

// Buffered drawing. -1 takes the state and goes buffered; 0 or 1 set the
// state. Returns the state before the call. Drawing always goes to the
// framebuffer; it becomes visible at pxFlsh, before every wait and sleep.
int pxBuff(int mode);

// Shows what was drawn.
void pxFlsh();

// The frame title, a CP850 text.
void KWSSetFrameTitle(const char* title);

// Ours: the framebuffer, 0x00RRGGBB row by row, or null while closed.
uint32_t* Screen_Pixels();
// Ours: one pixel (0x00RRGGBB), 0 outside the screen or while closed.
uint32_t Screen_Pixel(int x, int y);
// Ours: true between Init_Grafik_Mode and Exit_Grafik_Mode.
bool Screen_Is_Open();
// Ours: true when the open screen has no window.
bool Screen_Is_Headless();
// Ours: the frame title as UTF-8.
const char* Screen_Title_Utf8();
// Ours: writes the framebuffer as an RGB PNG file; 0, or -1 when it cannot.
int Screen_Write_Png(const char* path);
// Ours: the backend in use, null while closed (for the event calls).
Screen_Backend* Screen_Backend_In_Use();
// Ours: notes that the framebuffer changed / shows it when it did. The mark
// may come from another thread.
void Screen_Mark_Changed();
void Screen_Show_Changes();
// Ours: the lock of the framebuffer's pixels, for a second thread that writes
// them while the main thread shows them. Every showing of the framebuffer
// holds it: pxFlsh (and the waits and sleeps that show what was drawn), a
// window's repaint and a headless shot. The main thread must not hold it when
// it shows the screen.
std::mutex& Screen_Frame_Mutex();
// Ours: a function called while the framebuffer is shown or shot, with the
// lock held (tests); null for none.
void Screen_Set_Show_Observer(void (*fn)());
