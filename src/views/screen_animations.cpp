#include "views/screen_animations.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/sleep.h"

namespace {

// ---- Sand clock ----

struct Sand_Clock {
    int     x = 0, y = 0;
    int     background = 0;
    int     frame = 0;
    int64_t deadline_ms = 0;
};
Sand_Clock g_sand{};

// ---- Waiting animation ----

constexpr int      kWaitSize = 84;      // the square, pixels
constexpr int      kWaitFrames = 12;    // frames of the picture
constexpr int      kWaitPitch = 85;     // frames lie 85 pixels apart from x 1, y 1
constexpr int      kWaitFrameMs = 100;  // each frame shows this long
constexpr uint32_t kWaitKey = 0xFFFF00; // transparent yellow

// The fields and the pixels of the square are guarded by the screen's frame
// lock, which the host holds while it shows the framebuffer.
struct Wait_Animation {
    std::condition_variable wake;
    std::thread             thread;
    bool                    running = false;
    bool                    stop = false;
    int                     x = 0, y = 0;
    int                     frames_drawn = 0;
    Host_Image              picture;
    std::vector<uint32_t>   background; // the square as it was, kWaitSize x kWaitSize
    bool                    exit_hook = false;
};

Wait_Animation& W() {
    static Wait_Animation w;
    return w;
}

// Copies the square between the framebuffer and the saved background; only
// pixels on the screen. Called with the mutex held.
void Copy_Square(Wait_Animation& w, bool to_screen) {
    uint32_t* screen = Screen_Pixels();
    if (screen == nullptr) return;
    for (int j = 0; j < kWaitSize; ++j) {
        const int sy = w.y + j;
        if (sy < 0 || sy >= NPIXEL_Y) continue;
        for (int i = 0; i < kWaitSize; ++i) {
            const int sx = w.x + i;
            if (sx < 0 || sx >= NPIXEL_X) continue;
            uint32_t& s = screen[static_cast<size_t>(sy) * NPIXEL_X + sx];
            uint32_t& b = w.background[static_cast<size_t>(j) * kWaitSize + i];
            if (to_screen)
                s = b;
            else
                b = s;
        }
    }
    if (to_screen) Screen_Mark_Changed();
}

// Puts back the background and draws frame k over it, the key colour left
// out. Called with the mutex held.
void Draw_Wait_Frame(Wait_Animation& w, int k) {
    Copy_Square(w, true);
    uint32_t* screen = Screen_Pixels();
    if (screen == nullptr) return;
    const int fx = 1 + kWaitPitch * k, fy = 1;
    for (int j = 0; j < kWaitSize; ++j) {
        const int sy = w.y + j;
        if (sy < 0 || sy >= NPIXEL_Y || fy + j >= w.picture.h) continue;
        for (int i = 0; i < kWaitSize; ++i) {
            const int sx = w.x + i;
            if (sx < 0 || sx >= NPIXEL_X || fx + i >= w.picture.w) continue;
            const uint32_t c = w.picture.At(fx + i, fy + j);
            if (c != kWaitKey) screen[static_cast<size_t>(sy) * NPIXEL_X + sx] = c;
        }
    }
    ++w.frames_drawn;
    Screen_Mark_Changed();
}

// The thread: the next frame every 100 ms until stop is set. It makes no
// host call; the wait is on the wall clock (the host's sleep moves the event
// script's clock and, with a window, pumps its events, which belongs to the
// main thread).
void Wait_Thread() {
    Wait_Animation&              w = W();
    std::unique_lock<std::mutex> lock(Screen_Frame_Mutex());
    int                          k = 0;
    while (!w.stop) {
        if (w.wake.wait_for(lock, std::chrono::milliseconds(kWaitFrameMs), [&] { return w.stop; }))
            break;
        k = (k + 1) % kWaitFrames;
        Draw_Wait_Frame(w, k);
    }
}

// Ends the thread before the screen's own state goes at the end of the
// process; the screen is not touched any more.
void Stop_At_Exit() {
    Wait_Animation& w = W();
    {
        std::lock_guard<std::mutex> lock(Screen_Frame_Mutex());
        w.stop = true;
    }
    w.wake.notify_all();
    if (w.thread.joinable()) w.thread.join();
}

// ---- Zoom ----

constexpr int kZoomColour = 100;
int           g_zoom_steps = 10;
int           g_zoom_delay_ms = 15;
void (*g_zoom_observer)(int, int, int, int) = nullptr;

// The outline of the rectangle with every pixel drawn once, so that in
// exclusive-or mode a second call erases it.
void Xor_Frame(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    pxLine(x1, y1, x2, y1);
    if (y2 == y1) return;
    pxLine(x1, y2, x2, y2);
    if (y2 - y1 < 2) return;
    pxLine(x1, y1 + 1, x1, y2 - 1);
    if (x2 != x1) pxLine(x2, y1 + 1, x2, y2 - 1);
}

} // namespace

void Sand_Clock_Start(int x, int y, int background) {
    g_sand = Sand_Clock{x, y, background, 0, Host_Clock_Ms()};
}

void Sand_Clock_Step() {
    if (Host_Clock_Ms() < g_sand.deadline_ms) return;
    const int colour = pxQFgc(nullptr);
    pxFgc(g_sand.background);
    pxRect(g_sand.x, g_sand.y, g_sand.x + 31, g_sand.y + 61);
    pxFgc(colour);
    const int sx = 31 * g_sand.frame;
    pxDrawPartialTransparentDIB("animsandclock.bmp", sx, 0, sx + 30, 60, g_sand.x, g_sand.y,
                                g_sand.x + 30, g_sand.y + 60, 201, -1, 192, 192, 192);
    pxFlsh();
    g_sand.frame = g_sand.frame >= 11 ? 0 : g_sand.frame + 1;
    g_sand.deadline_ms = Host_Clock_Ms() + 50;
}

void Start_Wait_Animation(int x, int y) {
    Wait_Animation& w = W();
    if (w.running || !Screen_Is_Open()) return;
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    Host_Image        picture;
    std::string       why;
    const std::string path = Resolve_Picture_Path("Anima2.bmp");
    if (path.empty() || Read_Bmp(path.c_str(), picture, &why) != 0) {
        fprintf(stderr, "Start_Wait_Animation: Anima2.bmp: %s\n",
                path.empty() ? "no such picture" : why.c_str());
        return;
    }
    if (!w.exit_hook) {
        // Registered after the screen's state exists, so it runs before that goes.
        std::atexit(Stop_At_Exit);
        w.exit_hook = true;
    }
    {
        std::lock_guard<std::mutex> lock(Screen_Frame_Mutex());
        w.picture = std::move(picture);
        w.x = x;
        w.y = y;
        w.background.assign(static_cast<size_t>(kWaitSize) * kWaitSize, 0);
        w.frames_drawn = 0;
        w.stop = false;
        Copy_Square(w, false);
        Draw_Wait_Frame(w, 0);
        w.running = true;
    }
    try {
        w.thread = std::thread(Wait_Thread);
    } catch (const std::system_error& e) {
        // No thread to be had: the square goes back, the animation does not run.
        fprintf(stderr, "Start_Wait_Animation: no thread: %s\n", e.what());
        std::lock_guard<std::mutex> lock(Screen_Frame_Mutex());
        Copy_Square(w, true);
        w.running = false;
    }
}

void Stop_Wait_Animation() {
    Wait_Animation& w = W();
    if (!w.running) return;
    {
        std::lock_guard<std::mutex> lock(Screen_Frame_Mutex());
        w.stop = true;
    }
    w.wake.notify_all();
    if (w.thread.joinable()) w.thread.join();
    {
        std::lock_guard<std::mutex> lock(Screen_Frame_Mutex());
        Copy_Square(w, true);
        w.running = false;
    }
    pxFlsh();
}

int Wait_Animation_Running() {
    return W().running ? 1 : 0;
}

int Wait_Animation_Frames_Drawn() {
    Wait_Animation&             w = W();
    std::lock_guard<std::mutex> lock(Screen_Frame_Mutex());
    return w.frames_drawn;
}

std::mutex& Wait_Animation_Screen_Mutex() {
    return Screen_Frame_Mutex();
}

void Set_Zoom_Animation(int steps, int delay_ms) {
    if (steps < 0) {
        g_zoom_steps = 10;
        g_zoom_delay_ms = 15;
        return;
    }
    g_zoom_steps = steps;
    g_zoom_delay_ms = delay_ms;
}

void Zoom_Rectangle_Frames(const int from[4], const int to[4], int colour, int frames, int divisor,
                           int delay_ms) {
    if (from == nullptr || to == nullptr || frames <= 0 || divisor <= 0) return;
    const int colour_before = pxQFgc(nullptr);
    pxFgc(colour);
    pxSBop(PX_OP_XOR);
    for (int i = 0; i < frames; ++i) {
        int c[4]{};
        for (int k = 0; k < 4; ++k) {
            // c = a + i / divisor (b - a), truncated
            const double a = from[k], b = to[k];
            c[k] = static_cast<int>(a + i * (b - a) / divisor);
        }
        Xor_Frame(c[0], c[1], c[2], c[3]);
        pxFlsh();
        if (g_zoom_observer != nullptr) g_zoom_observer(c[0], c[1], c[2], c[3]);
        KWSSleep(delay_ms);
        Xor_Frame(c[0], c[1], c[2], c[3]);
    }
    pxFlsh();
    pxSBop(PX_OP_COPY);
    pxFgc(colour_before);
}

void Zoom_Rectangle_Animation(const int from[4], const int to[4]) {
    if (g_zoom_steps < 0) return;
    Zoom_Rectangle_Frames(from, to, kZoomColour, g_zoom_steps + 1, g_zoom_steps + 1,
                          g_zoom_delay_ms);
}

void Set_Zoom_Frame_Observer(void (*fn)(int x1, int y1, int x2, int y2)) {
    g_zoom_observer = fn;
}

void Drag_Rubber_Rectangle(int x, int y, int* out_x, int* out_y) {
    msVisi(-1);
    pxSBop(PX_OP_XOR);
    int cx = M_XPOS, cy = M_YPOS;
    Xor_Frame(x, y, cx, cy);
    while (M_LEFT) {
        KWSMessage message{};
        InitKWSMessage(&message);
        if (GetKWSMessage(KWS_MSG_MOVE | KWS_MSG_LEFT_UP, &message) == 0) break;
        if (M_XPOS == cx && M_YPOS == cy) continue;
        Xor_Frame(x, y, cx, cy);
        cx = M_XPOS;
        cy = M_YPOS;
        Xor_Frame(x, y, cx, cy);
    }
    Xor_Frame(x, y, cx, cy);
    pxSBop(PX_OP_COPY);
    pxFlsh();
    msVisi(1);
    if (out_x != nullptr) *out_x = M_XPOS;
    if (out_y != nullptr) *out_y = M_YPOS;
}

void Reset_Button(int button, int snap, const char* tooltip) {
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap) Snap_Colored_Layout_of_Single_Button(button);
    if (tooltip != nullptr) Set_Comment_to_Button_PS(button, tooltip);
}

void Show_Bitmap_Dialog(const char* title, const char* bitmap, int w, int h) {
    if (!Screen_Is_Open()) return;
    w = std::max(w, 0);
    h = std::max(h, 0);
    const int     x1 = (NPIXEL_X - (w + 4)) / 2;
    const int     y1 = (NPIXEL_Y - (h + 66)) / 2;
    constexpr int kCode_Ok = 1;
    Define_Prop_Sheet(x1, y1, x1 + w + 3, y1 + h + 65, 1, 0, title != nullptr ? title : "", 2, 1);
    const int ok =
        Add_Single_Button_to_PS(NPIXEL_X / 2 - 18 - x1, h + 37, 1, SYMBOLIC_OK_RASTER, kCode_Ok);
    Reset_Button(ok, 0, nullptr);
    Set_Windows_OK_Button(kCode_Ok);
    Set_Windows_Break_Button(kCode_Ok);
    Activate_Prop_Sheet();
    if (bitmap != nullptr) pxDrawDIB(bitmap, x1 + 2, y1 + 32, x1 + w + 1, y1 + h + 31);
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

void Screen_Animations_Reset() {
    Stop_Wait_Animation();
    g_zoom_steps = 10;
    g_zoom_delay_ms = 15;
    g_zoom_observer = nullptr;
    g_sand = Sand_Clock{};
}
