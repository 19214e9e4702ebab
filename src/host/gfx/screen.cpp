#include "host/gfx/screen.h"

#include "host/gfx/backend.h"
#include "host/gfx/charset.h"
#include "host/gfx/draw_trace.h"
#include "host/gfx/png_file.h"
#include "host/gfx/raster.h"
#include "host/gfx/screen_save.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;

namespace {

struct Screen_State {
    bool                            open = false;
    std::vector<uint32_t>           pixels;
    std::unique_ptr<Screen_Backend> backend;
    std::string                     title_utf8;
    std::atomic<bool>               changed = false;
    std::mutex                      frame_mutex; // the pixels, while they are shown
    void (*show_observer)() = nullptr;
};

Screen_State& S() {
    static Screen_State s;
    return s;
}

// "WxH" within the sensible limits, else the default.
void Screen_Size_Setting(int& w, int& h) {
    w = 1280;
    h = 1024;
    const char* v = getenv("EC3_SCREEN_SIZE");
    if (!v || !*v) return;
    int  a = 0, b = 0;
    char extra = 0;
    if (sscanf(v, "%dx%d%c", &a, &b, &extra) == 2 && a >= 320 && b >= 200 && a <= 8192 &&
        b <= 8192) {
        w = a;
        h = b;
    } else {
        fprintf(stderr,
                "EC3_SCREEN_SIZE=%s: not a size from 320x200 to 8192x8192; using 1280x1024\n", v);
    }
}

bool Wants_Window() {
    const char* d = getenv("EC3_DISPLAY");
    if (d && strcmp(d, "sdl") == 0) return true;
    if (d && strcmp(d, "headless") == 0) return false;
    if (d && *d)
        fprintf(stderr, "EC3_DISPLAY=%s: neither sdl nor headless; choosing by itself\n", d);
    const char* script = getenv("EC3_EVENT_SCRIPT");
    if (script && *script) return false;
    const char* x = getenv("DISPLAY");
    const char* wl = getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

} // namespace

int Init_Grafik_Mode() {
    Screen_State& s = S();
    if (s.open) return 0;
    int w = 0, h = 0;
    Screen_Size_Setting(w, h);
    NPIXEL_X = w;
    NPIXEL_Y = h;
    s.pixels.assign(static_cast<size_t>(w) * h, 0);
    std::string error;
    if (Wants_Window()) {
        s.backend = Make_Sdl_Backend(w, h, &error);
        if (!s.backend) {
            fprintf(stderr, "no window (%s); the screen runs headless\n", error.c_str());
            error.clear();
        }
    }
    if (!s.backend) {
        s.backend = Make_Headless_Backend(
            getenv("EC3_EVENT_SCRIPT"),
            [](const std::string& path) {
                std::lock_guard<std::mutex> lock(S().frame_mutex);
                if (Screen_Write_Png(path.c_str()) != 0)
                    fprintf(stderr, "event script: cannot write the shot %s\n", path.c_str());
                if (Draw_Trace_On() && Draw_Trace_Write(Draw_Trace_File_Of_Shot(path).c_str()) != 0)
                    fprintf(stderr, "event script: cannot write the layout of the shot %s\n",
                            path.c_str());
                if (S().show_observer) S().show_observer();
            },
            &error);
        if (!error.empty()) fprintf(stderr, "event script: %s\n", error.c_str());
    }
    s.open = true;
    if (getenv("EC3_LAYOUT_TRACE") != nullptr) Draw_Trace_Enable(true);
    Px_Reset(w, h);
    if (!s.title_utf8.empty()) s.backend->Set_Title(s.title_utf8);
    s.changed = true;
    return 0;
}

void Exit_Grafik_Mode() {
    Screen_State& s = S();
    if (!s.open) return;
    Screen_Save_Clear();
    if (Draw_Trace_On()) Draw_Trace_Enable(true);
    s.backend.reset();
    s.pixels.clear();
    s.pixels.shrink_to_fit();
    s.open = false;
    s.changed = false;
    Px_Reset(NPIXEL_X, NPIXEL_Y);
}

int pxBuff(int mode) {
    Px_State& p = Px();
    int       old = p.buffered;
    p.buffered = mode < 0 ? 1 : mode;
    return old;
}

void pxFlsh() {
    Screen_State& s = S();
    if (!s.open) return;
    // A mark made after the lock is released shows at the next flush.
    std::lock_guard<std::mutex> lock(s.frame_mutex);
    s.changed = false;
    s.backend->Present(s.pixels.data(), NPIXEL_X, NPIXEL_Y);
    if (s.show_observer) s.show_observer();
}

void KWSSetFrameTitle(const char* title) {
    Screen_State& s = S();
    s.title_utf8 = Cp850_To_Utf8(title ? title : "");
    if (s.open) s.backend->Set_Title(s.title_utf8);
}

uint32_t* Screen_Pixels() {
    Screen_State& s = S();
    return s.open ? s.pixels.data() : nullptr;
}

uint32_t Screen_Pixel(int x, int y) {
    Screen_State& s = S();
    if (!s.open || x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return 0;
    return s.pixels[static_cast<size_t>(y) * NPIXEL_X + x];
}

bool Screen_Is_Open() {
    return S().open;
}

bool Screen_Is_Headless() {
    Screen_State& s = S();
    return s.open && s.backend->Headless();
}

const char* Screen_Title_Utf8() {
    return S().title_utf8.c_str();
}

int Screen_Write_Png(const char* path) {
    Screen_State& s = S();
    if (!s.open) return -1;
    return Write_Png_Rgb(path, s.pixels.data(), NPIXEL_X, NPIXEL_Y);
}

Screen_Backend* Screen_Backend_In_Use() {
    Screen_State& s = S();
    return s.open ? s.backend.get() : nullptr;
}

void Screen_Mark_Changed() {
    S().changed = true;
}

void Screen_Show_Changes() {
    if (S().changed) pxFlsh();
}

std::mutex& Screen_Frame_Mutex() {
    return S().frame_mutex;
}

void Screen_Set_Show_Observer(void (*fn)()) {
    S().show_observer = fn;
}
