// The layout of a screen as the layout trace records it (host/gfx/draw_trace.h)
// and the pairs of it that lie on each other: texts that overlap or touch
// another text, texts that run into a field, a check mark or a picture
// without lying wholly inside it, and fields, marks and pictures that overlap
// (beyond a shared edge). Texts of a line need a gap of
// three pixels between their drawn pixels (one for an index in the small
// font, which stands close to its symbol).
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/gfx/charset.h"
#include "host/gfx/draw_trace.h"

namespace layout_test {

struct Layout_Box {
    int         kind = DRAWN_TEXT;
    int         x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int         font = 0;
    std::string text; // UTF-8
};

// The records of the trace as they stand now.
inline std::vector<Layout_Box> Layout_Of_Trace() {
    std::vector<Layout_Box> out;
    for (const Drawn_Box& b : Draw_Trace_Boxes())
        out.push_back({b.kind, b.x1, b.y1, b.x2, b.y2, b.font,
                       Cp850_To_Utf8(b.text.c_str(), static_cast<int>(b.text.size()))});
    return out;
}

// The records a shot wrote beside its picture; empty when there is no file.
inline std::vector<Layout_Box> Read_Layout_File(const std::string& path) {
    std::vector<Layout_Box> out;
    std::ifstream           in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string        kind;
        Layout_Box         b;
        words >> kind >> b.x1 >> b.y1 >> b.x2 >> b.y2;
        if (!words) continue;
        b.kind = kind == "field"     ? DRAWN_FIELD
                 : kind == "mark"    ? DRAWN_MARK
                 : kind == "picture" ? DRAWN_PICTURE
                                     : DRAWN_TEXT;
        if (b.kind == DRAWN_TEXT) {
            words >> b.font;
            std::getline(words, b.text);
            if (!b.text.empty() && b.text[0] == ' ') b.text.erase(0, 1);
        }
        out.push_back(b);
    }
    return out;
}

inline std::string Describe(const Layout_Box& b) {
    static const char* const kNames[4] = {"text", "field", "mark", "picture"};
    char                     where[64];
    snprintf(where, sizeof where, " (%d,%d)-(%d,%d)", b.x1, b.y1, b.x2, b.y2);
    return std::string(kNames[b.kind]) + (b.text.empty() ? "" : " \"" + b.text + "\"") + where;
}

// Empty pixel columns (rows) between two boxes; negative when they overlap.
inline int Gap_X(const Layout_Box& a, const Layout_Box& b) {
    return std::max(b.x1 - a.x2, a.x1 - b.x2) - 1;
}
inline int Gap_Y(const Layout_Box& a, const Layout_Box& b) {
    return std::max(b.y1 - a.y2, a.y1 - b.y2) - 1;
}
inline bool Within(const Layout_Box& inner, const Layout_Box& outer) {
    return inner.x1 >= outer.x1 && inner.x2 <= outer.x2 && inner.y1 >= outer.y1 &&
           inner.y2 <= outer.y2;
}
inline bool Index_Font(const Layout_Box& b) {
    return (b.font & 0xFFFF) == 0x1002;
}

// One line per pair that lies on each other; empty for a clean layout.
inline std::vector<std::string> Layout_Faults(const std::vector<Layout_Box>& boxes) {
    std::vector<std::string> faults;
    // A text wholly inside one picture belongs to it (a sketch's numbers).
    std::vector<bool> in_picture(boxes.size(), false);
    for (size_t i = 0; i < boxes.size(); ++i)
        for (const Layout_Box& p : boxes)
            if (boxes[i].kind == DRAWN_TEXT && p.kind == DRAWN_PICTURE && Within(boxes[i], p))
                in_picture[i] = true;
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Layout_Box &a = boxes[i], &b = boxes[j];
            const int         gx = Gap_X(a, b), gy = Gap_Y(a, b);
            bool              bad = false;
            if (a.kind == DRAWN_TEXT && b.kind == DRAWN_TEXT) {
                bad = gy < 1 && gx < (Index_Font(a) || Index_Font(b) ? 1 : 3);
            } else if (a.kind == DRAWN_TEXT || b.kind == DRAWN_TEXT) {
                const bool        first = a.kind == DRAWN_TEXT;
                const Layout_Box& text = first ? a : b;
                const Layout_Box& field = first ? b : a;
                const bool        owned = field.kind == DRAWN_PICTURE && in_picture[first ? i : j];
                bad = gy < 1 && gx < 3 && !Within(text, field) && !owned;
            } else if (a.kind == DRAWN_PICTURE && b.kind == DRAWN_PICTURE) {
                bad = false; // pictures may lie on pictures
            } else {
                // Fields of a table may share their frame's edge; a field or a
                // mark does not reach into a picture.
                bad = gx < -1 && gy < -1;
            }
            if (bad) faults.push_back(Describe(a) + " and " + Describe(b));
        }
    }
    return faults;
}

// Whether a record shows the text, given as the program's CP850 literals are.
inline bool Has_Text(const std::vector<Layout_Box>& boxes, const char* cp850) {
    const std::string text = Cp850_To_Utf8(cp850);
    for (const Layout_Box& b : boxes)
        if (b.kind == DRAWN_TEXT && b.text == text) return true;
    return false;
}

} // namespace layout_test
