// Mouse, keyboard and waiting on the host screen. The program gets no event
// callbacks: it reads the mouse variables below, which the waits and polls
// update, and it may write them itself (a write holds until the next mouse
// event). Keys go into a queue that hitkey and getkey read. Every wait first
// shows what was drawn. With the headless screen the events come from the
// event script (docs/headless-events.md); a wait that finds the script at its
// end ends the run with a message and exit code 3.
#pragma once

#include "host/services/periodic_callback.h"
#include "host/ui/sleep.h"

#include <cstdint>

// Mouse position in screen pixels, buttons (nonzero while down) and wheel
// steps (negative down, positive up; added up until the program resets it).
extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;
extern int M_RIGHT;
extern int M_SCROLL;
// The key that ended the last short edit of the sheets; reset by its reader.
extern int LAST_SHEET_EDIT_KEY;
// The pointer shape last set with setMouseCursor.
extern int currentMouseCursor;

// Kinds of message: the bits of the masks of GetKWSMessage.
enum KWS_Message_Kind {
    KWS_MSG_LEFT_UP = 0x1,
    KWS_MSG_LEFT_DOWN = 0x2,
    KWS_MSG_RIGHT_UP = 0x4,
    KWS_MSG_RIGHT_DOWN = 0x8,
    KWS_MSG_MOVE = 0x20,
    KWS_MSG_WHEEL = 0x4000,
    KWS_MSG_KEY = 0x10000,
    KWS_MSG_ENTER_LEAVE = 0x80000, // the pointer entered or left the window
    KWS_MSG_TIMER = 0x40000000,    // a timer tick or the record's time-out
};

// A message record, owned by the caller.
struct KWSMessage {
    int type;       // the kind that ended the wait, 0 for none
    int x, y;       // mouse position then
    int key;        // key code of a key message
    int buttons;    // 1 left, 2 right, while down
    int timeout_ms; // written by the caller: with KWS_MSG_TIMER in the mask,
                    // the wait ends after this long (0: no time-out)
    int reserved[8];
};

// Clears the record (no time-out).
void InitKWSMessage(KWSMessage* message);

// Waits until a message of a kind in the mask arrives, or the time-out or a
// timer tick when the mask holds KWS_MSG_TIMER; updates the mouse variables
// and fills the record. Keys stay in the key queue. Returns the kind. A null
// record drops the messages waiting now and returns 0 at once.
int GetKWSMessage(int mask, KWSMessage* message);

// Switches the timer (a tick every 100 ms for waits with KWS_MSG_TIMER) on
// or off; returns the setting before.
int KWSSetTimer(int on);

// Polls once without waiting: takes what has arrived (headless: the next
// script line) into the mouse variables; returns the kinds taken, 0 for none.
int Get_Mouse_Event();

// The next key code without removing it, -1 when none is waiting.
int hitkey();
// Removes and returns the next key code, waiting for one when none is there.
int getkey();
// 2 while Ctrl is held, else 0 (1, "abort the current wait", is never given).
int getkeymask();

// Pointer shape: 0 arrow, 6 busy, 18 hand (others show the arrow).
void setMouseCursor(int id);
// Moves the pointer; the mouse variables follow.
void msStCu(int x, int y);
// The pointer position (when not null); returns the buttons (1 left, 2 right).
int msStat(int* x, int* y);
// Hides (negative) or shows (positive) the pointer.
void msVisi(int show);
// Keeps the pointer position / moves the pointer back to the kept one
// (nested keeps come back newest first).
void Save_Mouse_Position();
void Restore_Mouse_Position();
// The area the pointer may use (inclusive).
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
// Confines the pointer to the rectangle until the matching
// Push_Mouse_Move_Restriction lifts it (the names are the host's).
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction();
// Puts the pointer at its first place.
void Init_Mouse_Position(int x, int y);

// The function called between user actions (after every message and tick
// of a wait) while it is switched on.
void Define_Call_Allways_Function(void (*fn)());
void Activate_Call_Allways_Function(int on);
// A second such function, always on while set, is the periodic sheet
// callback of host/services/periodic_callback.h.

// KWSSleep (host/services/sleep.h) shows what was drawn and sleeps; headless
// it runs on the script's clock.

// Ours: milliseconds on a monotonic clock (headless: the script's clock),
// for time-outs that must not count CPU time.
int64_t Host_Clock_Ms();

// Ours: the function the host calls when the desktop asks to close the
// program (only inside waits); when it answers 0x8000 the screen closes and
// the process ends with exit code 0. Without one, the close request ends the
// run the same way. The keys waiting in the queue when the request comes are
// dropped first, so that only keys typed while the function asks answer it.
void Events_Set_Close_Function(int (*fn)());

// Exit code of a run whose event script ended while it waited for input.
constexpr int kScriptEndExitCode = 3;
// Ours: replaces what happens when the script ends during a wait (null: the
// message and exit). When the replacement returns, the wait returns 0 and
// getkey -1.
void Events_Set_Script_End_Function(void (*fn)());
// Ours: the replacement set now (null: none), so that a box that takes the
// script's end for itself can put the caller's back.
void (*Events_Script_End_Function())();

// Ours: back to the start state (queue, timer, hooks, restrictions, mouse).
void Events_Reset();
