// Headless screen: no window; the input comes from the event script in order,
// on a clock of its own that only "wait" lines, timed waits and sleeps move.
// So a scripted run is the same on every machine and never sleeps for real.

#include "host/gfx/backend.h"
#include "host/gfx/events_script.h"

#include <algorithm>
#include <deque>

namespace {

class Headless_Backend : public Screen_Backend {
public:
    Headless_Backend(std::vector<Script_Item> items, std::function<void(const std::string&)> shot)
        : items_(items.begin(), items.end()), shot_(std::move(shot)) {}

    bool Headless() const override { return true; }
    void Present(const uint32_t*, int, int) override {}
    void Set_Title(const std::string&) override {}
    void Set_Cursor(int) override {}
    void Show_Cursor(bool) override {}
    void Warp_Mouse(int x, int y) override {
        x_ = x;
        y_ = y;
    }
    void    Confine_Mouse(bool, int, int, int, int) override {}
    bool    Ctrl_Held() override { return false; }
    void    Take_Keys(std::vector<int>&) override {}
    int64_t Now_Ms() override { return clock_; }

    bool Next_Event(Raw_Event& e, int timeout_ms) override {
        int64_t budget = timeout_ms;
        for (;;) {
            if (items_.empty()) {
                e = Raw_Event();
                e.kind = Raw_Event::Script_End;
                return true;
            }
            Script_Item& it = items_.front();
            if (it.kind == Script_Item::Shot) {
                if (shot_) shot_(it.path);
                items_.pop_front();
                continue;
            }
            if (it.kind == Script_Item::Wait) {
                if (it.ms <= 0) {
                    items_.pop_front();
                    continue;
                }
                if (timeout_ms < 0) {
                    clock_ += it.ms;
                    items_.pop_front();
                    continue;
                }
                int64_t t = std::min<int64_t>(it.ms, budget);
                clock_ += t;
                it.ms -= static_cast<int>(t);
                budget -= t;
                if (it.ms <= 0) items_.pop_front();
                if (budget <= 0) return false;
                continue;
            }
            e = Raw_Event();
            switch (it.kind) {
            case Script_Item::Move:
                e.kind = Raw_Event::Motion;
                x_ = it.x;
                y_ = it.y;
                break;
            case Script_Item::Down: e.kind = Raw_Event::Button_Down; break;
            case Script_Item::Up: e.kind = Raw_Event::Button_Up; break;
            case Script_Item::Wheel:
                e.kind = Raw_Event::Wheel;
                e.amount = it.amount;
                break;
            case Script_Item::Key:
                e.kind = Raw_Event::Key;
                e.key = it.key;
                break;
            case Script_Item::Tick: e.kind = Raw_Event::Tick; break;
            case Script_Item::Close: e.kind = Raw_Event::Close; break;
            default: break;
            }
            e.button = it.button;
            e.x = x_;
            e.y = y_;
            items_.pop_front();
            return true;
        }
    }

    void Sleep(int ms) override {
        if (ms <= 0) return;
        clock_ += ms;
        int left = ms;
        while (left > 0 && !items_.empty() && items_.front().kind == Script_Item::Wait) {
            Script_Item& it = items_.front();
            int          t = std::min(it.ms, left);
            it.ms -= t;
            left -= t;
            if (it.ms <= 0) items_.pop_front();
        }
    }

private:
    std::deque<Script_Item>                 items_;
    std::function<void(const std::string&)> shot_;
    int64_t                                 clock_ = 0;
    int                                     x_ = 0, y_ = 0; // where the pointer is
};

} // namespace

std::unique_ptr<Screen_Backend> Make_Headless_Backend(const char* script_path,
                                                      std::function<void(const std::string&)> shot,
                                                      std::string* error) {
    std::vector<Script_Item> items;
    if (script_path && *script_path) {
        if (Read_Event_Script(script_path, items, error) != 0) items.clear();
    }
    return std::make_unique<Headless_Backend>(std::move(items), std::move(shot));
}
