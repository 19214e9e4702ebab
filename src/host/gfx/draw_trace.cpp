#include "host/gfx/draw_trace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "host/gfx/charset.h"
#include "host/gfx/raster.h"

namespace {

struct Trace_State {
    bool                   on = false;
    std::vector<Drawn_Box> boxes;
};

Trace_State& T() {
    static Trace_State t;
    return t;
}

bool Inside(const Drawn_Box& b, int x1, int y1, int x2, int y2) {
    return b.x1 >= x1 && b.x2 <= x2 && b.y1 >= y1 && b.y2 <= y2;
}

bool Meets(const Drawn_Box& b, int x1, int y1, int x2, int y2) {
    return b.x1 <= x2 && b.x2 >= x1 && b.y1 <= y2 && b.y2 >= y1;
}

bool Same(const Drawn_Box& a, const Drawn_Box& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.text == b.text;
}

// Cuts b to its largest part outside the rectangle; false when none is left.
bool Outside_Part(Drawn_Box& b, int x1, int y1, int x2, int y2) {
    Drawn_Box best = b;
    long      area = -1;
    auto      take = [&](int ax1, int ay1, int ax2, int ay2) {
        if (ax2 < ax1 || ay2 < ay1) return;
        const long a = static_cast<long>(ax2 - ax1 + 1) * (ay2 - ay1 + 1);
        if (a <= area) return;
        area = a;
        best.x1 = ax1;
        best.y1 = ay1;
        best.x2 = ax2;
        best.y2 = ay2;
    };
    take(b.x1, b.y1, std::min(b.x2, x1 - 1), b.y2);
    take(std::max(b.x1, x2 + 1), b.y1, b.x2, b.y2);
    take(b.x1, b.y1, b.x2, std::min(b.y2, y1 - 1));
    take(b.x1, std::max(b.y1, y2 + 1), b.x2, b.y2);
    if (area < 0) return false;
    b = best;
    return true;
}

void Order(int& x1, int& y1, int& x2, int& y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
}

} // namespace

void Draw_Trace_Enable(bool on) {
    T().on = on;
    T().boxes.clear();
}

bool Draw_Trace_On() {
    return T().on;
}

const std::vector<Drawn_Box>& Draw_Trace_Boxes() {
    return T().boxes;
}

void Draw_Trace_Text(int x1, int y1, int x2, int y2, int font, const char* text, size_t n) {
    Trace_State& t = T();
    if (!t.on || x2 < x1 || y2 < y1) return;
    const std::string s(text ? text : "", text ? n : 0);
    for (Drawn_Box& b : t.boxes) {
        if (b.kind != DRAWN_TEXT || b.text != s || b.y1 != y1 || b.y2 != y2) continue;
        if (std::abs(b.x1 - x1) > 1 || std::abs(b.x2 - x2) > 1) continue;
        b.x1 = std::min(b.x1, x1);
        b.x2 = std::max(b.x2, x2);
        return;
    }
    t.boxes.push_back({DRAWN_TEXT, x1, y1, x2, y2, font, s});
}

void Draw_Trace_Field(int kind, int x1, int y1, int x2, int y2) {
    Trace_State& t = T();
    if (!t.on) return;
    Order(x1, y1, x2, y2);
    const Px_State& p = Px();
    x1 = std::max(x1, p.vx1);
    y1 = std::max(y1, p.vy1);
    x2 = std::min(x2, p.vx2);
    y2 = std::min(y2, p.vy2);
    if (x2 < x1 || y2 < y1) return;
    for (const Drawn_Box& b : t.boxes)
        if (b.kind == kind && b.x1 == x1 && b.y1 == y1 && b.x2 == x2 && b.y2 == y2) return;
    t.boxes.push_back({kind, x1, y1, x2, y2, 0, std::string()});
}

void Draw_Trace_Cover(int x1, int y1, int x2, int y2) {
    Trace_State& t = T();
    if (!t.on || t.boxes.empty()) return;
    Order(x1, y1, x2, y2);
    // A picture behind the fill shows only its part outside (a text or a field
    // that the fill covers in part stays whole: it is what the layout must
    // not do).
    for (Drawn_Box& b : t.boxes)
        if (b.kind == DRAWN_PICTURE && Meets(b, x1, y1, x2, y2) && !Inside(b, x1, y1, x2, y2))
            Outside_Part(b, x1, y1, x2, y2);
    t.boxes.erase(std::remove_if(t.boxes.begin(), t.boxes.end(),
                                 [&](const Drawn_Box& b) { return Inside(b, x1, y1, x2, y2); }),
                  t.boxes.end());
}

Draw_Trace_Saved Draw_Trace_Save(int x1, int y1, int x2, int y2) {
    Trace_State& t = T();
    if (!t.on) return nullptr;
    Order(x1, y1, x2, y2);
    // Pixels are saved where something is drawn over them: the records under
    // the rectangle go with the pixels, and one that reaches out of it keeps
    // the part outside.
    auto                   kept = std::make_shared<std::vector<Drawn_Box>>();
    std::vector<Drawn_Box> live;
    for (const Drawn_Box& b : t.boxes) {
        if (!Meets(b, x1, y1, x2, y2)) {
            live.push_back(b);
            continue;
        }
        kept->push_back(b);
        if (Inside(b, x1, y1, x2, y2)) continue;
        Drawn_Box rest = b;
        if (Outside_Part(rest, x1, y1, x2, y2)) live.push_back(rest);
    }
    t.boxes = std::move(live);
    return kept;
}

void Draw_Trace_Put_Back(const Draw_Trace_Saved& saved, int x1, int y1, int x2, int y2, int dx,
                         int dy) {
    Trace_State& t = T();
    if (!t.on) return;
    Order(x1, y1, x2, y2);
    Draw_Trace_Cover(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    if (!saved) return;
    const bool in_place = dx == 0 && dy == 0;
    for (Drawn_Box b : *saved) {
        const bool whole = Inside(b, x1, y1, x2, y2);
        if (!whole && !in_place) continue;
        if (!whole) {
            // The part left outside comes back whole.
            Drawn_Box rest = b;
            if (Outside_Part(rest, x1, y1, x2, y2))
                t.boxes.erase(std::remove_if(t.boxes.begin(), t.boxes.end(),
                                             [&](const Drawn_Box& o) { return Same(o, rest); }),
                              t.boxes.end());
        }
        b.x1 += dx;
        b.x2 += dx;
        b.y1 += dy;
        b.y2 += dy;
        t.boxes.push_back(b);
    }
}

int Draw_Trace_Write(const char* path) {
    if (!path) return -1;
    FILE* f = fopen(path, "wb");
    if (!f) return -1;
    static const char* const kNames[4] = {"text", "field", "mark", "picture"};
    bool                     ok = true;
    for (const Drawn_Box& b : T().boxes) {
        const char* name = b.kind >= 0 && b.kind <= 3 ? kNames[b.kind] : "text";
        if (b.kind == DRAWN_TEXT)
            ok &=
                fprintf(f, "%s %d %d %d %d %d %s\n", name, b.x1, b.y1, b.x2, b.y2, b.font,
                        Cp850_To_Utf8(b.text.c_str(), static_cast<int>(b.text.size())).c_str()) > 0;
        else
            ok &= fprintf(f, "%s %d %d %d %d\n", name, b.x1, b.y1, b.x2, b.y2) > 0;
    }
    ok &= fclose(f) == 0;
    return ok ? 0 : -1;
}

std::string Draw_Trace_File_Of_Shot(const std::string& shot) {
    const std::string png = ".png";
    if (shot.size() >= png.size() && shot.compare(shot.size() - png.size(), png.size(), png) == 0)
        return shot.substr(0, shot.size() - png.size()) + ".boxes";
    return shot + ".boxes";
}
