#include "sketch/sketch_text_places.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The viewer's sans face in cap heights: the advance of a character, the
// bearing on either side of a text's ink, the baseline below the middle and
// below the top of a text's line, the ink above the baseline (the round
// tops reach a little above the capitals) and below it (descenders and the
// round bottoms).
constexpr double kAdvance = 0.79;
constexpr double kAdvance_Wide = 1.07;   // M, W, m, w
constexpr double kAdvance_Narrow = 0.73; // v, x, y, k
constexpr double kAdvance_Z = 0.65;
constexpr double kAdvance_Slim = 0.40; // i, j, l, I, blank and punctuation
constexpr double kBearing = 0.08;
constexpr double kMiddle_Baseline = 0.475;
constexpr double kTop_Baseline = 1.272;
constexpr double kAscent = 1.02;
constexpr double kRound_Bottom = 0.02;
constexpr double kDescent = 0.29;

double Advance(char c) {
    if (strchr("MWmw", c)) return kAdvance_Wide;
    if (strchr("vxyk", c)) return kAdvance_Narrow;
    if (c == 'z') return kAdvance_Z;
    if (strchr("ijlI .,:;'!", c)) return kAdvance_Slim;
    return kAdvance;
}

double Ink_Width(const char* text, double height) {
    double w = 0;
    for (const char* c = text; c && *c; ++c) w += Advance(*c);
    return std::max(0.0, w - 2 * kBearing) * height;
}

bool Descends(const char* text) {
    return text && strpbrk(text, "gjpqy,;") != nullptr;
}

double Point_To_Box(double x, double y, const Sketch_Box& b) {
    return std::hypot(std::max({b.x0 - x, 0.0, x - b.x1}), std::max({b.y0 - y, 0.0, y - b.y1}));
}

double Point_To_Segment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// True when the segment runs through the box (Liang-Barsky clipping).
bool Segment_Meets_Box(double ax, double ay, double bx, double by, const Sketch_Box& b) {
    double       t0 = 0, t1 = 1;
    const double d[2] = {bx - ax, by - ay};
    const double lo[2] = {b.x0 - ax, b.y0 - ay}, hi[2] = {b.x1 - ax, b.y1 - ay};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(d[i]) < 1e-12) {
            if (lo[i] > 0 || hi[i] < 0) return false;
            continue;
        }
        double ta = lo[i] / d[i], tb = hi[i] / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

} // namespace

Sketch_Box Sketch_Text_Ink(double x, double y, int vertical, int horizontal, const char* text,
                           double height) {
    const double w = Ink_Width(text, height), bearing = kBearing * height;
    Sketch_Box   b;
    if (horizontal == 1)
        b.x0 = x - bearing - w;
    else if (horizontal == 4)
        b.x0 = x - w / 2;
    else
        b.x0 = x + bearing;
    b.x1 = b.x0 + w;
    const double base = vertical == 0   ? y
                        : vertical == 4 ? y + kMiddle_Baseline * height
                                        : y + kTop_Baseline * height;
    b.y0 = base - kAscent * height;
    b.y1 = base + (Descends(text) ? kDescent : kRound_Bottom) * height;
    return b;
}

Sketch_Box Sketch_Centred_Ink(double x, double y, const char* text, double height, bool upright) {
    const Sketch_Box b = Sketch_Text_Ink(x, y, 4, 4, text, height);
    if (!upright) return b;
    // Turned either way a quarter round its middle: the larger of the two
    // reaches across the line on both sides.
    const double across = std::max(y - b.y0, b.y1 - y), along = (b.x1 - b.x0) / 2;
    return {x - across, y - along, x + across, y + along};
}

void Sketch_Text_Places::Avoid_Box(const Sketch_Box& b) {
    obstacles_.push_back({Kind::Box, b, 0, 0});
}

void Sketch_Text_Places::Avoid_Segment(double x0, double y0, double x1, double y1,
                                       double half_width) {
    obstacles_.push_back({Kind::Segment, {x0, y0, x1, y1}, half_width, 0});
}

void Sketch_Text_Places::Avoid_Disc(double x, double y, double r) {
    obstacles_.push_back({Kind::Disc, {x, y, x, y}, r, 0});
}

void Sketch_Text_Places::Avoid_Ring(double x, double y, double r, double half_width) {
    obstacles_.push_back({Kind::Ring, {x, y, x, y}, r, half_width});
}

double Sketch_Text_Places::Distance(const Obstacle& o, const Sketch_Box& b) {
    const Sketch_Box& a = o.at;
    switch (o.kind) {
    case Kind::Box:
        return std::hypot(std::max({a.x0 - b.x1, b.x0 - a.x1, 0.0}),
                          std::max({a.y0 - b.y1, b.y0 - a.y1, 0.0}));
    case Kind::Disc: return std::max(0.0, Point_To_Box(a.x0, a.y0, b) - o.r);
    case Kind::Segment: {
        if (Segment_Meets_Box(a.x0, a.y0, a.x1, a.y1, b)) return 0;
        double       d = std::min(Point_To_Box(a.x0, a.y0, b), Point_To_Box(a.x1, a.y1, b));
        const double cx[4] = {b.x0, b.x1, b.x1, b.x0}, cy[4] = {b.y0, b.y0, b.y1, b.y1};
        for (int i = 0; i < 4; ++i)
            d = std::min(d, Point_To_Segment(cx[i], cy[i], a.x0, a.y0, a.x1, a.y1));
        return std::max(0.0, d - o.r);
    }
    case Kind::Ring: {
        const double near = Point_To_Box(a.x0, a.y0, b);
        const double far = std::hypot(std::max(std::fabs(b.x0 - a.x0), std::fabs(b.x1 - a.x0)),
                                      std::max(std::fabs(b.y0 - a.y0), std::fabs(b.y1 - a.y0)));
        if (near > o.r + o.half) return near - o.r - o.half;
        if (far < o.r - o.half) return o.r - o.half - far;
        return 0;
    }
    }
    return 0;
}

bool Sketch_Text_Places::Clear(const Sketch_Box& b, int skip) const {
    for (size_t i = 0; i < obstacles_.size(); ++i)
        if (static_cast<int>(i) != skip && Distance(obstacles_[i], b) < kClear - 1e-9) return false;
    return true;
}

int Sketch_Text_Places::Take(const char* text, double height,
                             std::vector<Sketch_Text_Place>& places, int own) {
    if (places.empty()) return -1;
    std::stable_sort(
        places.begin() + 1, places.end(),
        [](const Sketch_Text_Place& a, const Sketch_Text_Place& b) { return a.cost < b.cost; });
    const auto ink = [&](const Sketch_Text_Place& p) {
        return Sketch_Text_Ink(p.x, p.y, p.vertical, p.horizontal, text, height);
    };
    for (size_t i = 0; i < places.size(); ++i) {
        const Sketch_Box b = ink(places[i]);
        if (Clear(b, i == 0 ? own : -1)) {
            Avoid_Box(b);
            return static_cast<int>(i);
        }
    }
    Avoid_Box(ink(places.front()));
    return 0;
}
