#include "host/ui/events.h"

#include "host/gfx/backend.h"
#include "host/gfx/screen.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <vector>

int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;
int M_SCROLL = 0;
int LAST_SHEET_EDIT_KEY = 0;
int currentMouseCursor = 0;

namespace {

constexpr int    kTickMs = 100;
constexpr size_t kKeyQueueSize = 256;

struct Rect {
    int x1, y1, x2, y2;
};

struct Event_State {
    std::deque<int> keys;
    bool            timer_on = false;
    int64_t         next_tick = 0;
    void (*always)() = nullptr;
    bool always_on = false;
    bool in_hooks = false;
    int (*close_fn)() = nullptr;
    bool closing = false;
    void (*script_end)() = nullptr;
    bool                             have_base = false;
    Rect                             base{0, 0, 0, 0};
    std::vector<Rect>                confined;
    std::vector<std::pair<int, int>> kept_positions;
};

Event_State& E() {
    static Event_State e;
    return e;
}

int64_t Monotonic_Ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The rectangle the pointer may use now.
Rect Allowed() {
    Event_State& e = E();
    if (!e.confined.empty()) return e.confined.back();
    if (e.have_base) return e.base;
    return Rect{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
}

void Set_Position(int x, int y) {
    Rect r = Allowed();
    M_XPOS = std::clamp(x, std::min(r.x1, r.x2), std::max(r.x1, r.x2));
    M_YPOS = std::clamp(y, std::min(r.y1, r.y2), std::max(r.y1, r.y2));
}

void Push_Key(int key) {
    Event_State& e = E();
    if (e.keys.size() >= kKeyQueueSize) return; // a full queue drops new keys, like the BIOS
    e.keys.push_back(key);
}

void Run_Hooks() {
    Event_State& e = E();
    if (e.in_hooks) return;
    e.in_hooks = true;
    if (e.always && e.always_on) e.always();
    Call_CallSometimesFunc_of_PS();
    e.in_hooks = false;
}

void Script_Ended() {
    Event_State& e = E();
    if (e.script_end) {
        e.script_end();
        return;
    }
    fprintf(stderr, "event script: it ended while the program waits for input; the run ends\n");
    fflush(nullptr);
    Exit_Grafik_Mode();
    std::exit(kScriptEndExitCode);
}

void Close_Requested() {
    Event_State& e = E();
    if (e.closing) return; // the close dialog's own waits do not ask again
    // Keys typed before the request belong to no question of the close
    // dialog: a stray Esc would answer it "no".
    e.keys.clear();
    e.closing = true;
    int answer = e.close_fn ? e.close_fn() : 0x8000;
    e.closing = false;
    if (answer != 0x8000) return;
    fflush(nullptr);
    Exit_Grafik_Mode();
    std::exit(0);
}

// Takes one event into the state; returns its kind bit, 0 for none, -1 when
// the script has ended.
int Apply(const Raw_Event& ev) {
    switch (ev.kind) {
    case Raw_Event::Motion: Set_Position(ev.x, ev.y); return KWS_MSG_MOVE;
    case Raw_Event::Button_Down:
    case Raw_Event::Button_Up: {
        bool down = ev.kind == Raw_Event::Button_Down;
        Set_Position(ev.x, ev.y);
        if (ev.button == 2) {
            M_RIGHT = down ? 1 : 0;
            return down ? KWS_MSG_RIGHT_DOWN : KWS_MSG_RIGHT_UP;
        }
        M_LEFT = down ? 1 : 0;
        return down ? KWS_MSG_LEFT_DOWN : KWS_MSG_LEFT_UP;
    }
    case Raw_Event::Wheel: M_SCROLL += ev.amount; return KWS_MSG_WHEEL;
    case Raw_Event::Key: Push_Key(ev.key); return KWS_MSG_KEY;
    case Raw_Event::Tick: return KWS_MSG_TIMER;
    case Raw_Event::Enter:
    case Raw_Event::Leave: return KWS_MSG_ENTER_LEAVE;
    case Raw_Event::Close: Close_Requested(); return 0;
    case Raw_Event::Script_End: return -1;
    default: return 0;
    }
}

void Fill(KWSMessage* m, int kind, int key) {
    if (!m) return;
    m->type = kind;
    m->x = M_XPOS;
    m->y = M_YPOS;
    m->key = key;
    m->buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

bool Hooks_Set() {
    Event_State& e = E();
    return (e.always && e.always_on) || Get_CallSometimesFunc_of_PS();
}

} // namespace

void InitKWSMessage(KWSMessage* message) {
    if (message) memset(message, 0, sizeof *message);
}

int GetKWSMessage(int mask, KWSMessage* message) {
    Screen_Backend* b = Screen_Backend_In_Use();
    Event_State&    e = E();
    if (!b) {
        Fill(message, 0, 0);
        return 0;
    }
    if (!message) {
        // Drops what is waiting now; headless nothing has arrived yet.
        Raw_Event ev;
        if (!b->Headless()) {
            while (b->Next_Event(ev, 0)) Apply(ev);
        }
        return 0;
    }
    Screen_Show_Changes();
    bool    timed = (mask & KWS_MSG_TIMER) != 0;
    int64_t deadline = timed && message->timeout_ms > 0 ? b->Now_Ms() + message->timeout_ms : -1;
    for (;;) {
        int64_t now = b->Now_Ms();
        int64_t until = deadline;
        if (e.timer_on && (timed || Hooks_Set())) {
            if (e.next_tick <= 0) e.next_tick = now + kTickMs;
            until = until < 0 ? e.next_tick : std::min(until, e.next_tick);
        } else if (Hooks_Set()) {
            until = until < 0 ? now + kTickMs : std::min(until, now + kTickMs);
        }
        int       wait = until < 0 ? -1 : static_cast<int>(std::max<int64_t>(0, until - now));
        Raw_Event ev;
        if (!b->Next_Event(ev, wait)) {
            now = b->Now_Ms();
            bool tick = e.timer_on && e.next_tick > 0 && now >= e.next_tick;
            if (tick) e.next_tick = std::max(e.next_tick + kTickMs, now + 1);
            Run_Hooks();
            if (timed && (tick || (deadline >= 0 && now >= deadline))) {
                Fill(message, KWS_MSG_TIMER, 0);
                return KWS_MSG_TIMER;
            }
            continue;
        }
        int kind = Apply(ev);
        if (kind < 0) {
            Script_Ended();
            Fill(message, 0, 0);
            return 0;
        }
        Run_Hooks();
        if (kind & mask) {
            Fill(message, kind, kind == KWS_MSG_KEY ? ev.key : 0);
            return kind;
        }
    }
}

int KWSSetTimer(int on) {
    Event_State& e = E();
    int          old = e.timer_on ? 1 : 0;
    e.timer_on = on != 0;
    Screen_Backend* b = Screen_Backend_In_Use();
    e.next_tick = e.timer_on && b ? b->Now_Ms() + kTickMs : 0;
    return old;
}

int Get_Mouse_Event() {
    Screen_Backend* b = Screen_Backend_In_Use();
    if (!b) return 0;
    Screen_Show_Changes();
    int       kinds = 0;
    Raw_Event ev;
    if (b->Headless()) {
        if (b->Next_Event(ev, 10)) {
            int kind = Apply(ev);
            if (kind < 0) {
                Script_Ended();
                return 0;
            }
            kinds |= kind;
        }
        return kinds;
    }
    bool any = false;
    while (b->Next_Event(ev, 0)) {
        any = true;
        kinds |= std::max(Apply(ev), 0);
    }
    if (!any && b->Next_Event(ev, 8)) {
        kinds |= std::max(Apply(ev), 0);
        while (b->Next_Event(ev, 0)) kinds |= std::max(Apply(ev), 0);
    }
    return kinds;
}

int hitkey() {
    Event_State&    e = E();
    Screen_Backend* b = Screen_Backend_In_Use();
    if (b && e.keys.empty()) {
        std::vector<int> typed;
        b->Take_Keys(typed);
        for (int k : typed) Push_Key(k);
    }
    return e.keys.empty() ? -1 : e.keys.front();
}

int getkey() {
    Event_State&    e = E();
    Screen_Backend* b = Screen_Backend_In_Use();
    if (e.keys.empty() && b) {
        std::vector<int> typed;
        b->Take_Keys(typed);
        for (int k : typed) Push_Key(k);
    }
    if (e.keys.empty()) {
        if (!b) return -1;
        Screen_Show_Changes();
        while (e.keys.empty()) {
            Raw_Event ev;
            if (!b->Next_Event(ev, Hooks_Set() ? kTickMs : -1)) {
                Run_Hooks();
                continue;
            }
            if (Apply(ev) < 0) {
                Script_Ended();
                return -1;
            }
            Run_Hooks();
        }
    }
    int key = e.keys.front();
    e.keys.pop_front();
    return key;
}

int getkeymask() {
    Screen_Backend* b = Screen_Backend_In_Use();
    return b && b->Ctrl_Held() ? 2 : 0;
}

void setMouseCursor(int id) {
    currentMouseCursor = id;
    if (Screen_Backend* b = Screen_Backend_In_Use()) b->Set_Cursor(id);
}

void msStCu(int x, int y) {
    Set_Position(x, y);
    if (Screen_Backend* b = Screen_Backend_In_Use()) b->Warp_Mouse(M_XPOS, M_YPOS);
}

int msStat(int* x, int* y) {
    if (x) *x = M_XPOS;
    if (y) *y = M_YPOS;
    return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void msVisi(int show) {
    if (show == 0) return;
    if (Screen_Backend* b = Screen_Backend_In_Use()) b->Show_Cursor(show > 0);
}

void Save_Mouse_Position() {
    auto& kept = E().kept_positions;
    if (kept.size() >= 64) kept.erase(kept.begin());
    kept.emplace_back(M_XPOS, M_YPOS);
}

void Restore_Mouse_Position() {
    auto& kept = E().kept_positions;
    if (kept.empty()) return;
    auto [x, y] = kept.back();
    kept.pop_back();
    msStCu(x, y);
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Event_State& e = E();
    e.base = Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    e.have_base = true;
    Set_Position(M_XPOS, M_YPOS);
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Event_State& e = E();
    if (e.confined.size() >= 64) e.confined.erase(e.confined.begin());
    Rect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    e.confined.push_back(r);
    Set_Position(M_XPOS, M_YPOS);
    if (Screen_Backend* b = Screen_Backend_In_Use()) b->Confine_Mouse(true, r.x1, r.y1, r.x2, r.y2);
}

void Push_Mouse_Move_Restriction() {
    Event_State& e = E();
    if (e.confined.empty()) return;
    e.confined.pop_back();
    Screen_Backend* b = Screen_Backend_In_Use();
    if (!b) return;
    if (e.confined.empty()) {
        b->Confine_Mouse(false, 0, 0, 0, 0);
    } else {
        Rect r = e.confined.back();
        b->Confine_Mouse(true, r.x1, r.y1, r.x2, r.y2);
    }
}

void Init_Mouse_Position(int x, int y) {
    msStCu(x, y);
}

void Define_Call_Allways_Function(void (*fn)()) {
    E().always = fn;
}

void Activate_Call_Allways_Function(int on) {
    E().always_on = on != 0;
}

void KWSSleep(int ms) {
    if (ms <= 0) return;
    Screen_Backend* b = Screen_Backend_In_Use();
    if (!b) {
        // No screen: a plain wait on the monotonic clock, resumed after signals.
        timespec left{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
        while (clock_nanosleep(CLOCK_MONOTONIC, 0, &left, &left) == EINTR) {
        }
        return;
    }
    Screen_Show_Changes();
    b->Sleep(ms);
}

int64_t Host_Clock_Ms() {
    Screen_Backend* b = Screen_Backend_In_Use();
    return b ? b->Now_Ms() : Monotonic_Ms();
}

void Events_Set_Close_Function(int (*fn)()) {
    E().close_fn = fn;
}

void Events_Set_Script_End_Function(void (*fn)()) {
    E().script_end = fn;
}

void (*Events_Script_End_Function())() {
    return E().script_end;
}

void Events_Reset() {
    E() = Event_State();
    M_XPOS = M_YPOS = M_LEFT = M_RIGHT = M_SCROLL = 0;
    LAST_SHEET_EDIT_KEY = 0;
    currentMouseCursor = 0;
}
