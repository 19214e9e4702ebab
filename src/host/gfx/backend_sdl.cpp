// The window of the screen through SDL2: the framebuffer is streamed into a
// texture and letterboxed when the window is resized; mouse coordinates come
// back in framebuffer pixels.

#include "host/gfx/backend.h"
#include "host/gfx/charset.h"
#include "host/gfx/screen.h"
#include "host/gfx/sdl_keys.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

class Sdl_Backend : public Screen_Backend {
public:
    ~Sdl_Backend() override {
        for (SDL_Cursor* c : cursors_) {
            if (c) SDL_FreeCursor(c);
        }
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(int w, int h, std::string* error) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
        w_ = w;
        h_ = h;
        window_ = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                   SDL_WINDOW_RESIZABLE);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_) {
            SDL_RenderSetLogicalSize(renderer_, w, h);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, w, h);
        }
        if (!texture_) {
            if (error) *error = SDL_GetError();
            return false;
        }
        cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
        cursors_[2] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        SDL_StartTextInput();
        return true;
    }

    bool Headless() const override { return false; }

    void Present(const uint32_t* pixels, int w, int h) override {
        if (w != w_ || h != h_) return;
        last_ = pixels;
        SDL_UpdateTexture(texture_, nullptr, pixels, w * 4);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    void Set_Title(const std::string& utf8) override { SDL_SetWindowTitle(window_, utf8.c_str()); }

    void Set_Cursor(int id) override {
        SDL_Cursor* c = id == 6 ? cursors_[1] : id == 18 ? cursors_[2] : cursors_[0];
        if (c) SDL_SetCursor(c);
    }

    void Show_Cursor(bool on) override { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); }

    void Warp_Mouse(int x, int y) override {
        int wx = x, wy = y;
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x), static_cast<float>(y), &wx,
                                  &wy);
        SDL_WarpMouseInWindow(window_, wx, wy);
    }

    void Confine_Mouse(bool on, int x1, int y1, int x2, int y2) override {
        if (!on) {
            SDL_SetWindowMouseRect(window_, nullptr);
            return;
        }
        int ax, ay, bx, by;
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x1), static_cast<float>(y1), &ax,
                                  &ay);
        SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x2 + 1), static_cast<float>(y2 + 1),
                                  &bx, &by);
        SDL_Rect r{ax, ay, std::max(1, bx - ax), std::max(1, by - ay)};
        SDL_SetWindowMouseRect(window_, &r);
    }

    void Take_Keys(std::vector<int>& keys) override {
        SDL_PumpEvents();
        SDL_Event ev[32];
        int       n;
        while ((n = SDL_PeepEvents(ev, 32, SDL_GETEVENT, SDL_KEYDOWN, SDL_TEXTINPUT)) > 0) {
            for (int i = 0; i < n; ++i) Translate(ev[i]);
        }
        // Keys translated now, and any left over from before, in order.
        std::deque<Raw_Event> rest;
        for (const Raw_Event& e : pending_) {
            if (e.kind == Raw_Event::Key) {
                keys.push_back(e.key);
            } else {
                rest.push_back(e);
            }
        }
        pending_.swap(rest);
    }

    bool Ctrl_Held() override { return (SDL_GetModState() & KMOD_CTRL) != 0; }

    void Set_Size_Limits(int min_w, int min_h, int max_w, int max_h) override {
        SDL_SetWindowMinimumSize(window_, min_w > 0 ? min_w : 1, min_h > 0 ? min_h : 1);
        SDL_SetWindowMaximumSize(window_, max_w > 0 ? max_w : 16384, max_h > 0 ? max_h : 16384);
    }

    int64_t Now_Ms() override { return static_cast<int64_t>(SDL_GetTicks64()); }

    void Sleep(int ms) override {
        int64_t until = Now_Ms() + ms;
        for (;;) {
            SDL_PumpEvents();
            int64_t left = until - Now_Ms();
            if (left <= 0) break;
            SDL_Delay(static_cast<Uint32>(std::min<int64_t>(left, 10)));
        }
    }

    bool Next_Event(Raw_Event& e, int timeout_ms) override {
        int64_t until = timeout_ms < 0 ? -1 : Now_Ms() + timeout_ms;
        for (;;) {
            if (!pending_.empty()) {
                e = pending_.front();
                pending_.pop_front();
                return true;
            }
            SDL_Event ev;
            int       got = 0;
            if (until < 0) {
                got = SDL_WaitEvent(&ev);
            } else {
                int64_t left = until - Now_Ms();
                got = left > 0 ? SDL_WaitEventTimeout(&ev, static_cast<int>(left))
                               : SDL_PollEvent(&ev);
            }
            if (!got) {
                if (until >= 0 && Now_Ms() >= until) return false;
                continue;
            }
            Translate(ev);
        }
    }

private:
    void Push(Raw_Event::Kind kind, int x = 0, int y = 0) {
        Raw_Event e;
        e.kind = kind;
        e.x = x;
        e.y = y;
        pending_.push_back(e);
    }

    void Translate(const SDL_Event& ev) {
        switch (ev.type) {
        case SDL_QUIT: Push(Raw_Event::Close); break;
        case SDL_MOUSEMOTION: Push(Raw_Event::Motion, ev.motion.x, ev.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = ev.button.button == SDL_BUTTON_LEFT    ? 1
                    : ev.button.button == SDL_BUTTON_RIGHT ? 2
                                                           : 0;
            if (!b) break;
            Push(ev.type == SDL_MOUSEBUTTONDOWN ? Raw_Event::Button_Down : Raw_Event::Button_Up,
                 ev.button.x, ev.button.y);
            pending_.back().button = b;
            break;
        }
        case SDL_MOUSEWHEEL: {
            int steps = ev.wheel.y;
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps == 0) break;
            Push(Raw_Event::Wheel);
            pending_.back().amount = steps;
            break;
        }
        case SDL_KEYDOWN: {
            int code = Dos_Key_Code(ev.key.keysym.sym, ev.key.keysym.mod);
            if (code < 0) break;
            Push(Raw_Event::Key);
            pending_.back().key = code;
            break;
        }
        case SDL_TEXTINPUT: {
            std::string bytes = Utf8_To_Cp850(ev.text.text, strlen(ev.text.text));
            for (unsigned char b : bytes) {
                Push(Raw_Event::Key);
                pending_.back().key = b;
            }
            break;
        }
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
            case SDL_WINDOWEVENT_ENTER: Push(Raw_Event::Enter); break;
            case SDL_WINDOWEVENT_LEAVE: Push(Raw_Event::Leave); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (last_) {
                    std::lock_guard<std::mutex> lock(Screen_Frame_Mutex());
                    Present(last_, w_, h_);
                }
                break;
            default: break;
            }
            break;
        default: break;
        }
    }

    SDL_Window*           window_ = nullptr;
    SDL_Renderer*         renderer_ = nullptr;
    SDL_Texture*          texture_ = nullptr;
    SDL_Cursor*           cursors_[3] = {nullptr, nullptr, nullptr};
    int                   w_ = 0, h_ = 0;
    const uint32_t*       last_ = nullptr;
    std::deque<Raw_Event> pending_;
};

} // namespace

std::unique_ptr<Screen_Backend> Make_Sdl_Backend(int w, int h, std::string* error) {
    auto b = std::make_unique<Sdl_Backend>();
    if (!b->Open(w, h, error)) return nullptr;
    return b;
}
