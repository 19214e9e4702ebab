#include "host/gfx/screen_save.h"

#include "host/gfx/draw_trace.h"
#include "host/gfx/screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct Saved_Rect {
    int                   x1, y1, x2, y2;
    std::vector<uint32_t> pixels; // the whole rectangle; outside the screen stays 0
    Draw_Trace_Saved      trace;  // the layout records under it
};

// Enough for any nesting of tooltips and popups; beyond it the oldest goes.
constexpr size_t kMaxSaves = 64;

std::vector<Saved_Rect>& Stack() {
    static std::vector<Saved_Rect> stack;
    return stack;
}

void Normalise(int& x1, int& y1, int& x2, int& y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
}

// Copies between the screen and a w x h block (to_screen: block -> screen).
void Copy_Block(int x1, int y1, int x2, int y2, uint32_t* block, bool to_screen) {
    uint32_t* screen = Screen_Pixels();
    if (!screen) return;
    int w = x2 - x1 + 1;
    for (int y = std::max(y1, 0); y <= std::min(y2, NPIXEL_Y - 1); ++y) {
        int xa = std::max(x1, 0), xb = std::min(x2, NPIXEL_X - 1);
        if (xb < xa) continue;
        uint32_t* s = screen + static_cast<size_t>(y) * NPIXEL_X + xa;
        uint32_t* b = block + static_cast<size_t>(y - y1) * w + (xa - x1);
        size_t    n = static_cast<size_t>(xb - xa + 1);
        if (to_screen) {
            memcpy(s, b, n * sizeof(uint32_t));
        } else {
            memcpy(b, s, n * sizeof(uint32_t));
        }
    }
    if (to_screen) Screen_Mark_Changed();
}

// A buffer of pxSvRc: four ints of the rectangle, then the pixels.
constexpr size_t kHeaderInts = 4;

size_t Block_Pixels(int x1, int y1, int x2, int y2) {
    return static_cast<size_t>(x2 - x1 + 1) * static_cast<size_t>(y2 - y1 + 1);
}

bool Sensible(int x1, int y1, int x2, int y2) {
    // A save larger than 16 times the screen is a caller's mistake, not a tooltip.
    double area = (static_cast<double>(x2) - x1 + 1) * (static_cast<double>(y2) - y1 + 1);
    return area <= 16.0 * NPIXEL_X * NPIXEL_Y;
}

} // namespace

int Save_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    if (!Screen_Is_Open()) return -1;
    Normalise(x1, y1, x2, y2);
    if (!Sensible(x1, y1, x2, y2)) return -1;
    std::vector<Saved_Rect>& stack = Stack();
    if (stack.size() >= kMaxSaves) {
        fprintf(stderr, "Save_Screen_Rectangle: more than %zu saves; the oldest is dropped\n",
                kMaxSaves);
        stack.erase(stack.begin());
    }
    Saved_Rect r{x1,
                 y1,
                 x2,
                 y2,
                 std::vector<uint32_t>(Block_Pixels(x1, y1, x2, y2), 0),
                 Draw_Trace_Save(x1, y1, x2, y2)};
    Copy_Block(x1, y1, x2, y2, r.pixels.data(), false);
    stack.push_back(std::move(r));
    return 0;
}

int Restore_Screen_Rectangle(int x1, int y1, int x2, int y2) {
    Normalise(x1, y1, x2, y2);
    std::vector<Saved_Rect>& stack = Stack();
    for (size_t i = stack.size(); i-- > 0;) {
        Saved_Rect& r = stack[i];
        if (r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2) {
            Copy_Block(x1, y1, x2, y2, r.pixels.data(), true);
            Draw_Trace_Put_Back(r.trace, x1, y1, x2, y2, 0, 0);
            stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
            return 0;
        }
    }
    return -1;
}

int pxQSvR(int x1, int y1, int x2, int y2) {
    Normalise(x1, y1, x2, y2);
    if (!Sensible(x1, y1, x2, y2)) return 0;
    return static_cast<int>(kHeaderInts * sizeof(int) +
                            Block_Pixels(x1, y1, x2, y2) * sizeof(uint32_t));
}

int pxSvRc(int x1, int y1, int x2, int y2, void* buffer) {
    if (!buffer) return Save_Screen_Rectangle(x1, y1, x2, y2);
    if (!Screen_Is_Open()) return -1;
    Normalise(x1, y1, x2, y2);
    if (!Sensible(x1, y1, x2, y2)) return -1;
    int head[kHeaderInts] = {x1, y1, x2, y2};
    memcpy(buffer, head, sizeof head);
    std::vector<uint32_t> block(Block_Pixels(x1, y1, x2, y2), 0);
    Copy_Block(x1, y1, x2, y2, block.data(), false);
    memcpy(static_cast<char*>(buffer) + sizeof head, block.data(), block.size() * sizeof(uint32_t));
    return 0;
}

int pxStRc(int x1, int y1, int x2, int y2, const void* buffer) {
    if (!buffer) return Restore_Screen_Rectangle(x1, y1, x2, y2);
    if (!Screen_Is_Open()) return -1;
    int head[kHeaderInts];
    memcpy(head, buffer, sizeof head);
    // The buffer knows its rectangle; a different one would read past it.
    Normalise(x1, y1, x2, y2);
    if (head[0] != x1 || head[1] != y1 || head[2] != x2 || head[3] != y2) return -1;
    std::vector<uint32_t> block(Block_Pixels(x1, y1, x2, y2));
    memcpy(block.data(), static_cast<const char*>(buffer) + sizeof head,
           block.size() * sizeof(uint32_t));
    Copy_Block(x1, y1, x2, y2, block.data(), true);
    return 0;
}

void Screen_Save_Clear() {
    Stack().clear();
}

int Screen_Save_Depth() {
    return static_cast<int>(Stack().size());
}
