// The two ends of the screen behind one interface: a real window through SDL2,
// or headless, where input comes from an event script and "shots" write the
// framebuffer as PNG. The framebuffer, the px calls and the event calls above
// are the same for both.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One input event as a backend delivers it.
struct Raw_Event {
    enum Kind {
        None,
        Motion,      // the pointer moved to (x, y)
        Button_Down, // button 1 left, 2 right, with the pointer at (x, y)
        Button_Up,
        Wheel,      // amount steps, positive up
        Key,        // key code of the host's key queue
        Tick,       // one timer tick
        Enter,      // the pointer entered the window
        Leave,      // the pointer left the window
        Close,      // the desktop asks to close the program
        Script_End, // headless: the script has no more events
    };
    Kind kind = None;
    int  x = 0, y = 0;
    int  button = 0;
    int  amount = 0;
    int  key = 0;
};

class Screen_Backend {
public:
    virtual ~Screen_Backend() = default;

    virtual bool Headless() const = 0;
    // Shows the framebuffer (w x h pixels 0x00RRGGBB).
    virtual void Present(const uint32_t* pixels, int w, int h) = 0;
    virtual void Set_Title(const std::string& utf8) = 0;
    // Pointer shape: 0 arrow, 6 busy, 18 hand; others show the arrow.
    virtual void Set_Cursor(int id) = 0;
    virtual void Show_Cursor(bool on) = 0;
    virtual void Warp_Mouse(int x, int y) = 0;
    // Keeps the pointer inside the rectangle (inclusive) while on.
    virtual void Confine_Mouse(bool on, int x1, int y1, int x2, int y2) = 0;
    // Waits at most timeout_ms (negative: without limit, 0: only what is
    // queued) for the next input event; false when none came in time.
    virtual bool Next_Event(Raw_Event& e, int timeout_ms) = 0;
    // Moves the keys typed so far into keys, leaving every other event
    // queued (headless: nothing arrives before the next wait).
    virtual void Take_Keys(std::vector<int>& keys) = 0;
    // Lets ms milliseconds pass; events arriving meanwhile stay queued.
    virtual void Sleep(int ms) = 0;
    // Monotonic milliseconds: wall time for a window, script time headless.
    virtual int64_t Now_Ms() = 0;
    // True while Ctrl is held.
    virtual bool Ctrl_Held() = 0;
    // Limits the window's size (0 or less: no limit); nothing without a window.
    virtual void Set_Size_Limits(int min_w, int min_h, int max_w, int max_h) {
        (void)min_w, (void)min_h, (void)max_w, (void)max_h;
    }
};

// A window of w x h pixels; null (with the reason in error) when SDL2 finds
// no display or cannot open one.
std::unique_ptr<Screen_Backend> Make_Sdl_Backend(int w, int h, std::string* error);

// Headless, with the events of the script file (null or empty: no events).
// A script that cannot be read gives no events and the reason in error.
// shot(path) writes the framebuffer when the script says so.
std::unique_ptr<Screen_Backend> Make_Headless_Backend(const char* script_path,
                                                      std::function<void(const std::string&)> shot,
                                                      std::string* error);
