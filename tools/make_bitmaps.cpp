// Draws the program's pictures (the button strip with the logo, picture
// buttons, flags, column heads, animations) with the host layer's own px
// calls on a headless screen and writes them as 24-bit BMP files. The small
// pictures come from the text pictures in the source folder; the others are
// drawn by the code below, with the cell geometry their callers cut from
// them.
//
// Usage: ec3_make_bitmaps SOURCE_DIR OUTPUT_DIR
// Exit code 0 when every picture was written.

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/png_file.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string g_out;
int         g_failures = 0;

int Rgb(int r, int g, int b) {
    return Nearest_RGB_Color(r, g, b);
}

void Make_Dir(const std::string& path) {
    mkdir(path.c_str(), 0755);
}

// Writes the screen rectangle (0, 0)-(w-1, h-1) as a 24-bit bottom-up BMP.
void Write_Bmp(const std::string& name, int w, int h) {
    std::string                path = g_out + "/" + name;
    size_t                     stride = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    size_t                     size = 54 + stride * h;
    std::vector<unsigned char> d(size, 0);
    auto                       put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) d[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    put32(2, static_cast<uint32_t>(size));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    d[26] = 1;
    d[28] = 24;
    put32(34, static_cast<uint32_t>(stride * h));
    for (int y = 0; y < h; ++y) {
        unsigned char* row = &d[54 + stride * (h - 1 - y)];
        for (int x = 0; x < w; ++x) {
            uint32_t c = Screen_Pixel(x, y);
            row[3 * x] = static_cast<unsigned char>(c);
            row[3 * x + 1] = static_cast<unsigned char>(c >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(c >> 16);
        }
    }
    FILE* f = fopen(path.c_str(), "wb");
    if (!f || fwrite(d.data(), 1, d.size(), f) != d.size()) {
        fprintf(stderr, "make_bitmaps: cannot write %s\n", path.c_str());
        ++g_failures;
    }
    if (f) fclose(f);
}

// Writes the screen rectangle (0, 0)-(w-1, h-1) as an RGB PNG (the pictures
// of the printout, which the viewer reads as PNG).
void Write_Png(const std::string& name, int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = Screen_Pixel(x, y);
    if (Write_Png_Rgb((g_out + "/" + name).c_str(), px.data(), w, h) != 0) {
        fprintf(stderr, "make_bitmaps: cannot write %s\n", name.c_str());
        ++g_failures;
    }
}

// Starts a picture of w x h pixels on the background colour.
void Canvas(int w, int h, int background) {
    pxView(0, 0, w - 1, h - 1);
    pxSBop(0);
    pxSLn(0);
    pxFgc(background);
    pxRect(0, 0, w - 1, h - 1);
}

// Pixels inside the rectangle that came out in the transparent colour (a
// blend of anti-aliased edges can land on it) are moved off it.
void Keep_Off_Key(int x1, int y1, int x2, int y2, uint32_t key) {
    uint32_t* p = Screen_Pixels();
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            uint32_t& c = p[static_cast<size_t>(y) * NPIXEL_X + x];
            if (c == key) c = key ^ 0x010101;
        }
    }
}

// --- Text pictures -------------------------------------------------------

bool Draw_Text_Pictures(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) {
        fprintf(stderr, "make_bitmaps: cannot read %s\n", path.c_str());
        return false;
    }
    std::string text;
    char        buf[4096];
    size_t      n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
    std::map<char, int> colours;
    std::istringstream  in(text);
    std::string         line;
    int                 number = 0;
    auto                fail = [&](const std::string& why) {
        fprintf(stderr, "%s: line %d: %s\n", path.c_str(), number, why.c_str());
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string        cmd;
        if (!(words >> cmd) || cmd[0] == '#') continue;
        if (cmd == "colour") {
            std::string c;
            int         r, g, b;
            if (!(words >> c >> r >> g >> b) || c.size() != 1) return fail("colour C R G B");
            colours[c[0]] = Rgb(r, g, b);
        } else if (cmd == "picture") {
            std::string name;
            int         w, h;
            if (!(words >> name >> w >> h) || w <= 0 || h <= 0 || w > 512 || h > 512)
                return fail("picture NAME W H");
            Canvas(w, h, Rgb(255, 255, 255));
            for (int y = 0; y < h; ++y) {
                ++number;
                if (!std::getline(in, line)) return fail("the picture ends early");
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (static_cast<int>(line.size()) != w) return fail("a row is not W characters");
                for (int x = 0; x < w; ++x) {
                    auto it = colours.find(line[x]);
                    if (it == colours.end()) return fail(std::string("no colour for ") + line[x]);
                    pxFgc(it->second);
                    pxDot(x, y);
                }
            }
            ++number;
            if (!std::getline(in, line) || line.rfind("end", 0) != 0) return fail("'end' missing");
            Write_Bmp(name, w, h);
        } else {
            return fail("unknown word " + cmd);
        }
    }
    return true;
}

// --- Buttons -------------------------------------------------------------

enum Button_State { DISABLED, NORMAL, HOVER, PRESSED };

// Ink of an icon: the colour, or its grey for a disabled button.
int Ink(int r, int g, int b, bool grey) {
    if (!grey) return Rgb(r, g, b);
    int v = (r * 30 + g * 59 + b * 11) / 100;
    v = 150 + v / 4;
    return Rgb(v, v, v + 2);
}

// A rounded button face filling the cell (x, y, w, h) but its corners.
void Button_Face(int x, int y, int w, int h, Button_State s) {
    int x2 = x + w - 1, y2 = y + h - 1;
    int face = s == HOVER     ? Rgb(238, 243, 253)
               : s == PRESSED ? Rgb(206, 204, 198)
                              : Rgb(228, 226, 220);
    pxFgc(face);
    pxRect(x + 1, y + 1, x2 - 1, y2 - 1);
    int light = Rgb(255, 255, 255), dark = Rgb(120, 118, 112), edge = Rgb(70, 70, 70);
    if (s == HOVER) edge = Rgb(50, 100, 200);
    if (s == DISABLED) edge = Rgb(150, 150, 150);
    // Outline without the corner pixels.
    pxFgc(edge);
    pxLine(x + 1, y, x2 - 1, y);
    pxLine(x + 1, y2, x2 - 1, y2);
    pxLine(x, y + 1, x, y2 - 1);
    pxLine(x2, y + 1, x2, y2 - 1);
    bool sunken = s == PRESSED;
    pxFgc(sunken ? dark : light);
    pxLine(x + 1, y + 1, x2 - 2, y + 1);
    pxLine(x + 1, y + 1, x + 1, y2 - 2);
    pxFgc(sunken ? light : dark);
    pxLine(x + 2, y2 - 1, x2 - 1, y2 - 1);
    pxLine(x2 - 1, y + 2, x2 - 1, y2 - 1);
}

using Icon = std::function<void(int cx, int cy, bool grey)>;

void Button(int x, int y, int w, int h, Button_State s, const Icon& icon, uint32_t key) {
    Button_Face(x, y, w, h, s);
    int off = s == PRESSED ? 1 : 0;
    pxView(x + 2, y + 2, x + w - 3, y + h - 3);
    icon(x + w / 2 + off, y + h / 2 + off, s == DISABLED);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Keep_Off_Key(x + 1, y + 1, x + w - 2, y + h - 2, key);
}

// A strip of the four frames of a picture button: disabled, normal, hover,
// pressed, side by side.
void Button_Strip(int x, int y, int w, int h, const Icon& icon, uint32_t key) {
    const Button_State order[4] = {DISABLED, NORMAL, HOVER, PRESSED};
    for (int i = 0; i < 4; ++i) Button(x + i * w, y, w, h, order[i], icon, key);
}

void Text_At(int x, int y, int font, int colour, const char* s, int code = -1) {
    pxSFnt(font);
    pxFgc(colour);
    if (code < 0) {
        pxText(x, y, s, -1);
    } else {
        pxBTxt(x, y, x, y, s, -1, code);
    }
}

// The icons of the button bar, about 26 x 24 pixels around (cx, cy).
void Icon_Print(int cx, int cy, bool grey) {
    pxFgc(Ink(255, 255, 255, grey));
    pxRect(cx - 7, cy - 11, cx + 7, cy - 2);
    pxFgc(Ink(60, 60, 60, grey));
    pxLine(cx - 7, cy - 11, cx + 7, cy - 11);
    pxLine(cx - 7, cy - 11, cx - 7, cy - 3);
    pxLine(cx + 7, cy - 11, cx + 7, cy - 3);
    for (int k = 0; k < 3; ++k) pxLine(cx - 5, cy - 9 + 2 * k, cx + 4, cy - 9 + 2 * k);
    pxFgc(Ink(90, 90, 100, grey));
    pxRect(cx - 12, cy - 3, cx + 12, cy + 6);
    pxFgc(Ink(150, 150, 160, grey));
    pxRect(cx - 11, cy - 2, cx + 11, cy + 1);
    pxFgc(Ink(0, 190, 60, grey));
    pxRect(cx + 8, cy + 3, cx + 10, cy + 4);
    pxFgc(Ink(255, 255, 255, grey));
    pxRect(cx - 8, cy + 6, cx + 8, cy + 11);
    pxFgc(Ink(60, 60, 60, grey));
    pxLine(cx - 8, cy + 11, cx + 8, cy + 11);
}

void Icon_Plot(int cx, int cy, bool grey) {
    pxFgc(Ink(255, 255, 255, grey));
    pxRect(cx - 11, cy - 10, cx + 11, cy + 10);
    pxFgc(Ink(60, 60, 60, grey));
    pxLine(cx - 11, cy - 10, cx + 11, cy - 10);
    pxLine(cx - 11, cy + 10, cx + 11, cy + 10);
    pxLine(cx - 11, cy - 10, cx - 11, cy + 10);
    pxLine(cx + 11, cy - 10, cx + 11, cy + 10);
    pxFgc(Ink(200, 30, 30, grey));
    const int xs[] = {cx - 9, cx - 5, cx - 1, cx + 3, cx + 7};
    const int ys[] = {cy + 6, cy - 1, cy + 3, cy - 5, cy + 1};
    for (int i = 0; i + 1 < 5; ++i) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], 2);
    pxFgc(Ink(40, 80, 180, grey));
    pxTkLn(cx + 7, cy + 1, cx + 12, cy - 8, 4);
    pxFgc(Ink(20, 20, 20, grey));
    pxTri(cx + 6, cy + 3, cx + 5, cy - 1, cx + 9, cy + 1);
}

void Icon_Save(int cx, int cy, bool grey) {
    pxFgc(Ink(40, 70, 160, grey));
    pxRect(cx - 11, cy - 11, cx + 11, cy + 11);
    pxFgc(Ink(235, 235, 240, grey));
    pxRect(cx - 7, cy - 11, cx + 7, cy - 3);
    pxFgc(Ink(40, 70, 160, grey));
    pxRect(cx + 2, cy - 10, cx + 5, cy - 5);
    pxFgc(Ink(255, 255, 255, grey));
    pxRect(cx - 8, cy + 1, cx + 8, cy + 11);
    pxFgc(Ink(150, 150, 170, grey));
    for (int k = 0; k < 3; ++k) pxLine(cx - 6, cy + 4 + 3 * k, cx + 6, cy + 4 + 3 * k);
}

void Icon_Help(int cx, int cy, bool grey) {
    pxFgc(Ink(40, 90, 200, grey));
    const int n = 40;
    int       xs[n], ys[n];
    for (int i = 0; i < n; ++i) {
        xs[i] = static_cast<int>(std::lround(cx + 12 * std::cos(2 * M_PI * i / n)));
        ys[i] = static_cast<int>(std::lround(cy + 12 * std::sin(2 * M_PI * i / n)));
    }
    pxFill(n, xs, ys);
    Text_At(cx, cy, 0x11001, Ink(255, 255, 255, grey), "?", 0xC0);
}

void Icon_End(int cx, int cy, bool grey) {
    pxFgc(Ink(150, 100, 50, grey));
    pxRect(cx - 11, cy - 12, cx + 1, cy + 12);
    pxFgc(Ink(90, 55, 20, grey));
    pxRect(cx - 2, cy - 1, cx - 1, cy + 1);
    pxFgc(Ink(210, 30, 30, grey));
    pxTkLn(cx - 4, cy, cx + 6, cy, 4);
    pxTri(cx + 5, cy - 7, cx + 12, cy, cx + 5, cy + 7);
}

void Page(int x1, int y1, int x2, int y2, bool grey) {
    pxFgc(Ink(255, 255, 255, grey));
    pxRect(x1, y1, x2, y2);
    pxFgc(Ink(80, 80, 80, grey));
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y2, x2, y2);
    pxLine(x1, y1, x1, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(Ink(140, 140, 160, grey));
    for (int y = y1 + 3; y < y2 - 1; y += 3) pxLine(x1 + 3, y, x2 - 3, y);
}

void Icon_Preview(int cx, int cy, bool grey) {
    Page(cx - 11, cy - 12, cx + 5, cy + 10, grey);
    pxFgc(Ink(60, 60, 60, grey));
    pxTkLn(cx + 5, cy + 5, cx + 11, cy + 11, 4);
    pxFgc(Ink(225, 240, 255, grey));
    const int n = 24;
    int       xs[n], ys[n];
    for (int i = 0; i < n; ++i) {
        xs[i] = static_cast<int>(std::lround(cx + 1 + 6 * std::cos(2 * M_PI * i / n)));
        ys[i] = static_cast<int>(std::lround(cy + 1 + 6 * std::sin(2 * M_PI * i / n)));
    }
    pxFill(n, xs, ys);
    pxFgc(Ink(40, 40, 40, grey));
    pxCrcl(cx + 1, cy + 1, 6);
    pxCrcl(cx + 1, cy + 1, 7);
}

void Icon_Print_Settings(int cx, int cy, bool grey) {
    Page(cx - 11, cy - 12, cx + 7, cy + 12, grey);
    for (int k = 0; k < 3; ++k) {
        int y = cy - 7 + 7 * k;
        pxFgc(Ink(255, 255, 255, grey));
        pxRect(cx - 8, y - 2, cx - 4, y + 2);
        pxFgc(Ink(40, 40, 40, grey));
        pxLine(cx - 8, y - 2, cx - 4, y - 2);
        pxLine(cx - 8, y + 2, cx - 4, y + 2);
        pxLine(cx - 8, y - 2, cx - 8, y + 2);
        pxLine(cx - 4, y - 2, cx - 4, y + 2);
        if (k != 1) {
            pxFgc(Ink(0, 140, 40, grey));
            pxLine(cx - 7, y, cx - 6, y + 1);
            pxLine(cx - 6, y + 1, cx - 3, y - 3);
        }
    }
    pxFgc(Ink(220, 150, 30, grey));
    pxTkLn(cx + 12, cy - 10, cx + 2, cy + 8, 4);
    pxFgc(Ink(40, 40, 40, grey));
    pxTri(cx + 1, cy + 11, cx + 0, cy + 6, cx + 4, cy + 8);
}

void Star_Ring(int cx, int cy, int r, int colour) {
    pxFgc(colour);
    for (int k = 0; k < 12; ++k) {
        int x = static_cast<int>(std::lround(cx + r * std::cos(2 * M_PI * k / 12)));
        int y = static_cast<int>(std::lround(cy + r * std::sin(2 * M_PI * k / 12)));
        pxRect(x - 1, y, x + 1, y);
        pxRect(x, y - 1, x, y + 1);
    }
}

void Icon_Annex(int cx, int cy, bool grey) {
    pxFgc(Ink(60, 60, 60, grey));
    pxRect(cx - 12, cy - 11, cx - 11, cy + 12);
    pxFgc(Ink(0, 51, 153, grey));
    pxRect(cx - 10, cy - 11, cx + 12, cy + 4);
    Star_Ring(cx + 1, cy - 4, 5, Ink(255, 204, 0, grey));
    Text_At(cx + 1, cy + 9, 0x11002, Ink(20, 20, 20, grey), "NA", 0xC0);
}

// The pictures of the page tabs, about 24 x 22 pixels around (cx, cy): the
// settings (a section with its all-round weld on the plate), the internal
// forces (a force and a moment at the member's end) and the results (three
// utilisation bars, the last one over the limit).
void Tab_Icon_Settings(int cx, int cy) {
    pxFgc(Rgb(110, 110, 120));
    pxRect(cx - 12, cy - 11, cx - 9, cy + 11);
    pxFgc(Rgb(40, 80, 170));
    pxRect(cx - 6, cy - 9, cx + 12, cy - 7);
    pxRect(cx - 6, cy + 7, cx + 12, cy + 9);
    pxRect(cx + 2, cy - 6, cx + 4, cy + 6);
    pxFgc(Rgb(200, 40, 30));
    pxTri(cx - 8, cy - 10, cx - 8, cy - 6, cx - 4, cy - 10);
    pxTri(cx - 8, cy + 10, cx - 8, cy + 6, cx - 4, cy + 10);
}

void Tab_Icon_Forces(int cx, int cy) {
    pxFgc(Rgb(160, 160, 160));
    pxRect(cx - 12, cy - 11, cx - 10, cy + 11);
    pxFgc(Rgb(213, 213, 255));
    pxRect(cx - 9, cy - 4, cx + 2, cy + 4);
    pxFgc(Rgb(4, 2, 252));
    pxTkLn(cx - 4, cy, cx + 7, cy, 2);
    pxTri(cx + 12, cy, cx + 6, cy - 4, cx + 6, cy + 4);
    pxFgc(Rgb(200, 0, 0));
    pxArc(1, 0, cx - 2, cy, cx - 2, cy - 9, cx - 2, cy + 9, 1);
    pxArc(1, 0, cx - 2, cy, cx - 2, cy - 10, cx - 2, cy + 10, 1);
    pxTri(cx - 2, cy + 12, cx - 6, cy + 8, cx + 1, cy + 7);
}

void Tab_Icon_Results(int cx, int cy) {
    const int lengths[3] = {14, 18, 24};
    for (int i = 0; i < 3; ++i) {
        const int y = cy - 9 + 7 * i;
        pxFgc(Rgb(220, 220, 220));
        pxRect(cx - 12, y, cx + 12, y + 4);
        pxFgc(i < 2 ? Rgb(0, 160, 0) : Rgb(230, 0, 0));
        pxRect(cx - 12, y, cx - 12 + lengths[i], y + 4);
    }
    pxFgc(Rgb(60, 60, 60));
    pxLine(cx + 6, cy - 11, cx + 6, cy + 11);
}

// "Buttons.bmp": the logo strip in the top-left 552 x 48 on RGB 219, 213, 203
// (drawn at screen (6, 7)): the pictures of the page tabs over the tabs'
// spans (their names come below them), and right of the tabs the program's
// logo and name; the screen adds what it does and the standards. Then the eight
// bar buttons of 42 x 37 at x 1, 44, ..., 302 in the four rows y 51
// (normal), 89 (hover), 127 (disabled) and 165 (pressed) on RGB 192, 192, 192.
void Buttons_Strip() {
    const int w = 552, h = 202;
    Canvas(w, h, Rgb(192, 192, 192));
    pxFgc(Rgb(219, 213, 203));
    pxRect(0, 0, w - 1, 47);
    // The tabs span screen x 4-74, 75-175 and 176-262; their pictures stand
    // in the upper part, screen y 11-33.
    constexpr int kDx = 6, kDy = 7, kIcon_Y = 22 - kDy;
    Tab_Icon_Settings((4 + 74) / 2 - kDx, kIcon_Y);
    Tab_Icon_Forces((75 + 175) / 2 - kDx, kIcon_Y);
    Tab_Icon_Results((176 + 262) / 2 - kDx, kIcon_Y);
    // The logo from screen x 272: the section of an I profile welded to its
    // plate, the name and what it does.
    constexpr int lx = 272 - kDx;
    pxFgc(Rgb(110, 110, 120));
    pxRect(lx, 3, lx + 5, 44);
    pxFgc(Rgb(40, 80, 170));
    pxRect(lx + 6, 6, lx + 34, 10);
    pxRect(lx + 6, 37, lx + 34, 41);
    pxRect(lx + 18, 11, lx + 22, 36);
    pxFgc(Rgb(200, 40, 30));
    pxTri(lx + 6, 11, lx + 10, 11, lx + 6, 15);
    pxTri(lx + 6, 36, lx + 10, 36, lx + 6, 32);
    constexpr int tx = 316 - kDx;
    Text_At(tx, 22, 0x11001, Rgb(30, 50, 110), "ec3weld");
    const Icon         icons[8] = {Icon_Print, Icon_Plot,    Icon_Save,           Icon_Help,
                                   Icon_End,   Icon_Preview, Icon_Print_Settings, Icon_Annex};
    const int          xs[8] = {1, 44, 87, 130, 173, 216, 259, 302};
    const int          ys[4] = {51, 89, 127, 165};
    const Button_State rows[4] = {NORMAL, HOVER, DISABLED, PRESSED};
    for (int i = 0; i < 8; ++i) {
        for (int r = 0; r < 4; ++r) Button(xs[i], ys[r], 42, 37, rows[r], icons[i], 0xC0C0C0);
    }
    Write_Bmp("Buttons.bmp", w, h);
}

// "Glory3.bmp": cancel, help and confirm, each a strip of four 36 x 36 frames
// at y 0, 36 and 72.
void Glory_Buttons() {
    Canvas(144, 108, Rgb(255, 251, 240));
    Icon cancel = [](int cx, int cy, bool g) {
        pxFgc(Ink(200, 30, 30, g));
        pxTkLn(cx - 7, cy - 7, cx + 7, cy + 7, 4);
        pxTkLn(cx - 7, cy + 7, cx + 7, cy - 7, 4);
    };
    Icon help = [](int cx, int cy, bool g) {
        Text_At(cx, cy, 0x11001, Ink(40, 90, 200, g), "?", 0xC0);
    };
    Icon ok = [](int cx, int cy, bool g) {
        pxFgc(Ink(0, 150, 50, g));
        pxTkLn(cx - 8, cy, cx - 2, cy + 6, 4);
        pxTkLn(cx - 2, cy + 6, cx + 8, cy - 7, 4);
    };
    Button_Strip(0, 0, 36, 36, cancel, 0xFFFBF0);
    Button_Strip(0, 36, 36, 36, help, 0xFFFBF0);
    Button_Strip(0, 72, 36, 36, ok, 0xFFFBF0);
    Write_Bmp("Glory3.bmp", 144, 108);
}

// "DorGrImportButton.bmp": the force-import button, four frames of 51 x 33 at
// y 0, and two more strips of 51 x 36 at y 36 and 76.
void Import_Button() {
    Canvas(204, 112, Rgb(255, 255, 255));
    Icon import = [](int cx, int cy, bool g) {
        pxFgc(Ink(255, 255, 255, g));
        pxRect(cx - 2, cy - 10, cx + 18, cy + 10);
        pxFgc(Ink(90, 90, 90, g));
        for (int k = 0; k <= 4; ++k) pxLine(cx - 2, cy - 10 + 5 * k, cx + 18, cy - 10 + 5 * k);
        for (int k = 0; k <= 4; ++k) pxLine(cx - 2 + 5 * k, cy - 10, cx - 2 + 5 * k, cy + 10);
        pxFgc(Ink(30, 110, 220, g));
        pxTkLn(cx - 18, cy, cx - 8, cy, 4);
        pxTri(cx - 9, cy - 7, cx - 2, cy, cx - 9, cy + 7);
    };
    Button_Strip(0, 0, 51, 33, import, 0xFFFFFF);
    Button_Strip(0, 36, 51, 36, import, 0xFFFFFF);
    Button_Strip(0, 76, 51, 36, import, 0xFFFFFF);
    Write_Bmp("DorGrImportButton.bmp", 204, 112);
}

// "DorZT.bmp": 56 x 15, the badge of the cross-section program.
void Section_Program_Badge() {
    Canvas(56, 15, Rgb(255, 255, 255));
    pxFgc(Rgb(30, 70, 160));
    pxRect(1, 0, 54, 14);
    pxRect(0, 1, 55, 13);
    Text_At(28, 7, 0x11002, Rgb(255, 255, 255), "ZT-SECT", 0xC0);
    Write_Bmp("DorZT.bmp", 56, 15);
}

// "UComment.bmp": 62 x 66, a note pad with a pencil.
void Comment_Logo() {
    Canvas(62, 66, Rgb(255, 251, 240));
    pxFgc(Rgb(255, 255, 255));
    pxRect(6, 8, 48, 62);
    pxFgc(Rgb(250, 210, 80));
    pxRect(6, 4, 48, 11);
    pxFgc(Rgb(90, 90, 90));
    pxLine(6, 4, 48, 4);
    pxLine(6, 62, 48, 62);
    pxLine(6, 4, 6, 62);
    pxLine(48, 4, 48, 62);
    pxFgc(Rgb(150, 170, 210));
    for (int y = 18; y < 60; y += 6) pxLine(10, y, 44, y);
    pxFgc(Rgb(220, 140, 30));
    pxTkLn(56, 14, 30, 52, 6);
    pxFgc(Rgb(60, 60, 60));
    pxTri(27, 58, 28, 49, 34, 53);
    Write_Bmp("UComment.bmp", 62, 66);
}

// "EC3_schweisslasten*.bmp": the column heads of the load table, 890 x 65,
// above the number fields at x 47 + 82 i (N, My, Vz, Mz, Vy, Mx) and the name
// at x 539.
void Load_Heads(const char* name, const char* force, const char* moment) {
    Canvas(890, 65, Rgb(255, 255, 255));
    const char* symbols[6] = {"N", "My", "Vz", "Mz", "Vy", "Mx"};
    const bool  is_moment[6] = {false, true, false, true, false, true};
    int         blue = Rgb(4, 2, 252), black = Rgb(0, 0, 0);
    Text_At(47, 16, 0x11000, black, "Schnittgrößen je Lastkombination");
    for (int i = 0; i < 6; ++i) {
        int cx = 47 + 82 * i + 32;
        Text_At(cx, 36, 0x11001, blue, symbols[i], 0xC0);
        Text_At(cx, 54, 0x1000, black, is_moment[i] ? moment : force, 0xC0);
    }
    Text_At(539, 36, 0x11001, blue, "Bezeichnung", 0x10 | 1);
    pxFgc(Rgb(130, 130, 130));
    pxLine(0, 63, 889, 63);
    Write_Bmp(name, 890, 65);
}

void Arrow(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, 3);
    double a = std::atan2(y2 - y1, x2 - x1), c = std::cos(a), s = std::sin(a);
    int    bx = static_cast<int>(std::lround(x2 - 12 * c)),
        by = static_cast<int>(std::lround(y2 - 12 * s));
    pxTri(x2, y2, static_cast<int>(std::lround(bx - 5 * s)),
          static_cast<int>(std::lround(by + 5 * c)), static_cast<int>(std::lround(bx + 5 * s)),
          static_cast<int>(std::lround(by - 5 * c)));
}

// "EC3_schweisslasten_pic.bmp": 370 x 370, the member end at its plate with
// the axes and the internal forces of the table.
void Load_Picture() {
    Canvas(370, 370, Rgb(255, 255, 255));
    int black = Rgb(0, 0, 0), blue = Rgb(4, 2, 252), green = Rgb(0, 128, 0), red = Rgb(200, 0, 0);
    // The plate and the profile seen from the side.
    pxFgc(Rgb(160, 160, 160));
    pxRect(30, 60, 50, 310);
    pxFgc(Rgb(213, 213, 255));
    pxRect(51, 110, 300, 122);
    pxRect(51, 248, 300, 260);
    pxRect(51, 123, 300, 247);
    pxFgc(black);
    pxLine(51, 110, 300, 110);
    pxLine(51, 260, 300, 260);
    pxLine(51, 122, 300, 122);
    pxLine(51, 248, 300, 248);
    pxLine(300, 110, 300, 260);
    pxFgc(Rgb(4, 2, 252));
    pxTri(51, 104, 51, 110, 57, 110);
    pxTri(51, 266, 51, 260, 57, 260);
    // Axes at the centroid of the end.
    Arrow(200, 185, 345, 185, green);
    Text_At(350, 190, 0x1001, green, "x");
    Arrow(200, 185, 200, 345, green);
    Text_At(206, 350, 0x1001, green, "z");
    Arrow(200, 185, 255, 130, green);
    Text_At(260, 128, 0x1001, green, "y");
    // Forces.
    Arrow(300, 40, 355, 40, blue);
    Text_At(320, 30, 0x11001, blue, "N");
    Arrow(110, 290, 110, 350, red);
    Text_At(118, 335, 0x11001, red, "Vz");
    Arrow(110, 60, 150, 20, red);
    Text_At(152, 30, 0x11001, red, "Vy");
    pxFgc(blue);
    pxArc(1, 0, 200, 185, 200, 155, 200, 215, 1);
    pxArc(1, 0, 200, 185, 200, 154, 200, 216, 1);
    Text_At(238, 175, 0x11001, blue, "Mx");
    Text_At(62, 80, 0x11001, blue, "My");
    Text_At(62, 300, 0x11001, blue, "Mz");
    Write_Bmp("EC3_schweisslasten_pic.bmp", 370, 370);
}

// "schweissnaht_0.png" and "schweissnaht_1.png": the picture beside the
// internal forces of the printout (3.5 x 2.5 cm, 300 dots per inch): the
// member welded to its plate seen from the side, the axes at the centroid of
// its end and the internal forces as the forces page shows them; the first
// with the torsional moment M_x, the second without it.
void Weld_Force_Picture(const char* name, bool torsion) {
    const int w = 420, h = 300;
    Canvas(w, h, Rgb(255, 255, 255));
    const int black = Rgb(0, 0, 0), blue = Rgb(4, 2, 252), green = Rgb(0, 128, 0),
              red = Rgb(200, 0, 0);
    // The plate and the member with its flanges and the weld at the plate.
    pxFgc(Rgb(160, 160, 160));
    pxRect(30, 40, 52, 275);
    pxFgc(Rgb(213, 213, 255));
    pxRect(53, 95, 320, 215);
    pxFgc(black);
    for (const int y : {95, 109, 201, 215}) pxTkLn(53, y, 320, y, 2);
    pxTkLn(320, 95, 320, 215, 2);
    pxFgc(blue);
    pxTri(53, 86, 53, 95, 62, 95);
    pxTri(53, 224, 53, 215, 62, 215);
    // The axes at the centroid of the end.
    const int cx = 215, cy = 155;
    Arrow(cx, cy, 395, cy, green);
    Arrow(cx, cy, cx, 290, green);
    Arrow(cx, cy, cx + 62, cy - 62, green);
    auto text = [](int x, int y, int colour, const char* t) {
        pxFgc(colour);
        Draw_Scalable_Text(x, y, t, -1, 1 | 8, 26, 1, 0, 0);
    };
    text(398, cy + 9, green, "x");
    text(cx + 8, 296, green, "z");
    text(cx + 64, cy - 62, green, "y");
    // The internal forces.
    Arrow(335, 45, 405, 45, blue);
    text(352, 34, blue, "N");
    Arrow(115, 232, 115, 292, red);
    text(124, 286, red, "Vz");
    Arrow(108, 70, 150, 28, red);
    text(154, 38, red, "Vy");
    text(66, 80, blue, "My");
    text(66, 258, blue, "Mz");
    if (torsion) {
        pxFgc(blue);
        for (int r = 33; r <= 35; ++r) pxArc(1, 0, cx, cy, cx, cy - r, cx, cy + r, 1);
        text(cx + 42, cy - 8, blue, "Mx");
    }
    Write_Png(name, w, h);
}

// "lastko_*.bmp": the shape pictures of the DIN route's load sheet, 236 x
// 261 on the transparent grey 192, 192, 192 (the sheet's frame holds 240 x
// 265): the section with its axes y (to the right) and z (down) through the
// centroid, the shear forces V_y and V_z as arrows, the moments M_y and M_z
// as double arrows along their axes, N and M_x (along x, into the picture)
// at the centroid.
constexpr int kLoad_Sheet_W = 236, kLoad_Sheet_H = 261;

struct Section_Ring {
    std::vector<int> x, y;
};

// A circle of radius r about (cx, cy) as a polygon.
Section_Ring Circle_Ring(int cx, int cy, int r) {
    Section_Ring ring;
    for (int i = 0; i < 72; ++i) {
        const double t = i * 5.0 * M_PI / 180;
        ring.x.push_back(cx + static_cast<int>(std::lround(r * std::cos(t))));
        ring.y.push_back(cy + static_cast<int>(std::lround(r * std::sin(t))));
    }
    return ring;
}

// The outline of a rectangle (x1, y1)-(x2, y2).
Section_Ring Box_Ring(int x1, int y1, int x2, int y2) {
    return {{x1, x2, x2, x1}, {y1, y1, y2, y2}};
}

// The section of a shape as an outer ring and, for hollow sections, an
// inner ring (filled even-odd); its box about the picture's middle.
struct Section_Shape {
    Section_Ring outer, inner;
};

Section_Shape Load_Sheet_Section(int shape, int cx, int cy) {
    const int w = 100, h = 140, t = 14; // box and wall, pixels
    const int l = cx - w / 2, r = cx + w / 2, top = cy - h / 2, bottom = cy + h / 2;
    switch (shape) {
    case 0: // I: two flanges and the web
        return {{{l, r, r, cx + t / 2, cx + t / 2, r, r, l, l, cx - t / 2, cx - t / 2, l},
                 {top, top, top + t, top + t, bottom - t, bottom - t, bottom, bottom, bottom - t,
                  bottom - t, top + t, top + t}},
                {}};
    case 1: // rectangular hollow section
        return {Box_Ring(l, top, r, bottom), Box_Ring(l + t, top + t, r - t, bottom - t)};
    case 2: // U: the web on the left, the flanges to the right
        return {{{l, r, r, l + t, l + t, r, r, l},
                 {top, top, top + t, top + t, bottom - t, bottom - t, bottom, bottom}},
                {}};
    case 3: // T: the flange on top
        return {{{l, r, r, cx + t / 2, cx + t / 2, cx - t / 2, cx - t / 2, l},
                 {top, top, top + t, top + t, bottom, bottom, top + t, top + t}},
                {}};
    case 4: // angle: a leg on the left, a leg at the bottom
        return {{{l, l + t, l + t, r, r, l}, {top, top, bottom - t, bottom - t, bottom, bottom}},
                {}};
    case 5: // circular tube
        return {Circle_Ring(cx, cy, 60), Circle_Ring(cx, cy, 60 - t)};
    case 6: // flat bar
        return {Box_Ring(cx - 15, top, cx + 15, bottom), {}};
    default: // round bar
        return {Circle_Ring(cx, cy, 55), {}};
    }
}

// Centroid of the filled section (the inner ring's area taken off).
void Ring_Centroid(const Section_Ring& ring, double* a, double* sx, double* sy) {
    const size_t n = ring.x.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double c = double(ring.x[i]) * ring.y[j] - double(ring.x[j]) * ring.y[i];
        *a += c / 2, *sx += c * (ring.x[i] + ring.x[j]) / 6, *sy += c * (ring.y[i] + ring.y[j]) / 6;
    }
}

// A double arrow (a moment vector) from (x1, y1) to (x2, y2).
void Double_Arrow(int x1, int y1, int x2, int y2, int colour) {
    Arrow(x1, y1, x2, y2, colour);
    const double a = std::atan2(y2 - y1, x2 - x1);
    const int    bx = x2 - static_cast<int>(std::lround(9 * std::cos(a)));
    const int    by = y2 - static_cast<int>(std::lround(9 * std::sin(a)));
    Arrow(x1, y1, bx, by, colour);
}

void Load_Sheet_Picture(int shape, const char* name) {
    Canvas(kLoad_Sheet_W, kLoad_Sheet_H, Rgb(192, 192, 192));
    const int           cx = 118, cy = 128;
    const Section_Shape sec = Load_Sheet_Section(shape, cx, cy);
    // The section, its hole left open, and its edges.
    std::vector<int> xs = sec.outer.x, ys = sec.outer.y;
    if (!sec.inner.x.empty()) {
        xs.push_back(sec.outer.x[0]), ys.push_back(sec.outer.y[0]);
        for (size_t i = sec.inner.x.size(); i-- > 0;)
            xs.push_back(sec.inner.x[i]), ys.push_back(sec.inner.y[i]);
        xs.push_back(sec.inner.x.back()), ys.push_back(sec.inner.y.back());
    }
    pxFgc(Rgb(150, 170, 205));
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    pxFgc(Rgb(0, 0, 0));
    for (const Section_Ring* ring : {&sec.outer, &sec.inner})
        for (size_t i = 0; i < ring->x.size(); ++i) {
            const size_t j = (i + 1) % ring->x.size();
            pxLine(ring->x[i], ring->y[i], ring->x[j], ring->y[j]);
        }
    double a = 0, sx = 0, sy = 0;
    Ring_Centroid(sec.outer, &a, &sx, &sy);
    double ai = 0, sxi = 0, syi = 0;
    Ring_Centroid(sec.inner, &ai, &sxi, &syi);
    const int gx = static_cast<int>(std::lround((sx - sxi) / (a - ai)));
    const int gy = static_cast<int>(std::lround((sy - syi) / (a - ai)));
    int       left = cx, right = cx, top = cy, bottom = cy;
    for (size_t i = 0; i < sec.outer.x.size(); ++i)
        left = std::min(left, sec.outer.x[i]), right = std::max(right, sec.outer.x[i]),
        top = std::min(top, sec.outer.y[i]), bottom = std::max(bottom, sec.outer.y[i]);
    const int black = Rgb(0, 0, 0), green = Rgb(0, 128, 0), red = Rgb(200, 0, 0),
              blue = Rgb(4, 2, 252);
    // Axes through the centroid.
    pxFgc(green);
    pxSLn(2);
    pxLine(6, gy, kLoad_Sheet_W - 14, gy);
    pxLine(gx, 4, gx, kLoad_Sheet_H - 14);
    pxSLn(0);
    Arrow(kLoad_Sheet_W - 30, gy, kLoad_Sheet_W - 6, gy, green);
    Text_At(kLoad_Sheet_W - 14, gy + 17, 0x1001, green, "y");
    Arrow(gx, kLoad_Sheet_H - 30, gx, kLoad_Sheet_H - 4, green);
    Text_At(gx + 8, kLoad_Sheet_H - 6, 0x1001, green, "z");
    // Shear forces beside the section, moments as double arrows.
    Arrow(right + 8, gy - 10, right + 48, gy - 10, red);
    Text_At(right + 18, gy - 16, 0x11001, red, "Vy");
    Arrow(gx + 10, bottom + 6, gx + 10, bottom + 42, red);
    Text_At(gx + 16, bottom + 34, 0x11001, red, "Vz");
    Double_Arrow(left - 52, gy - 10, left - 10, gy - 10, blue);
    Text_At(left - 46, gy - 16, 0x11001, blue, "My");
    Double_Arrow(gx + 10, top - 44, gx + 10, top - 6, blue);
    Text_At(gx + 16, top - 22, 0x11001, blue, "Mz");
    // N and M_x along x into the picture: a cross in a circle, the moment's
    // second circle about it.
    pxFgc(Rgb(255, 255, 255));
    const Section_Ring disc = Circle_Ring(gx, gy, 11);
    pxFill(static_cast<int>(disc.x.size()), disc.x.data(), disc.y.data());
    pxFgc(black);
    pxCrcl(gx, gy, 7);
    pxCrcl(gx, gy, 11);
    pxLine(gx - 5, gy - 5, gx + 5, gy + 5);
    pxLine(gx - 5, gy + 5, gx + 5, gy - 5);
    // The label on a light ground, legible over the section's edges.
    pxFgc(Rgb(236, 236, 236));
    pxRect(gx + 12, gy + 11, gx + 62, gy + 28);
    Text_At(gx + 14, gy + 24, 0x11001, black, "N, Mx");
    Write_Bmp(name, kLoad_Sheet_W, kLoad_Sheet_H);
}

void Load_Sheet_Pictures() {
    const char* names[8] = {"lastko_I.bmp", "lastko_m.bmp", "lastko_u.bmp",  "lastko_t.bmp",
                            "lastko_l.bmp", "lastko_o.bmp", "lastko_fe.bmp", "lastko_re.bmp"};
    for (int shape = 0; shape < 8; ++shape) Load_Sheet_Picture(shape, names[shape]);
}

// "bmp_t\Prof_ManagerS.bmp" (200 x 48) and the button "bmp_t\but_options.bmp"
// (four frames of 50 x 24).
void Profile_Manager_Pictures() {
    Make_Dir(g_out + "/bmp_t");
    Canvas(200, 48, Rgb(255, 251, 240));
    int blue = Rgb(40, 80, 170);
    pxFgc(blue);
    pxRect(4, 6, 22, 9);
    pxRect(4, 38, 22, 41);
    pxRect(12, 10, 14, 37); // I
    pxRect(30, 6, 33, 41);
    pxRect(34, 6, 44, 9);
    pxRect(34, 38, 44, 41); // U
    pxRect(52, 6, 55, 41);
    pxRect(56, 38, 68, 41); // L
    Text_At(78, 22, 0x11000, Rgb(30, 50, 110), "Profil-");
    Text_At(78, 38, 0x11000, Rgb(30, 50, 110), "manager");
    Write_Bmp("bmp_t/Prof_ManagerS.bmp", 200, 48);
    Canvas(200, 24, Rgb(255, 251, 240));
    Icon dots = [](int cx, int cy, bool g) {
        pxFgc(Ink(30, 30, 30, g));
        for (int k = -1; k <= 1; ++k) pxRect(cx + 6 * k - 1, cy + 2, cx + 6 * k + 1, cy + 4);
    };
    Button_Strip(0, 0, 50, 24, dots, 0xFFFBF0);
    Write_Bmp("bmp_t/but_options.bmp", 200, 24);
}

// A ring of dots with a bright one running round: frame i of n.
void Spinner(int cx, int cy, int r, int i, int n, int dots) {
    for (int k = 0; k < dots; ++k) {
        int    age = ((i - k * n / dots) % n + n) % n;
        double t = 1.0 - static_cast<double>(age) / n;
        int    v = static_cast<int>(70 + 160 * (1 - t * t));
        pxFgc(Rgb(v / 3, v / 2, v));
        double    a = 2 * M_PI * k / dots - M_PI / 2;
        int       x = static_cast<int>(std::lround(cx + r * std::cos(a)));
        int       y = static_cast<int>(std::lround(cy + r * std::sin(a)));
        const int m = 24;
        int       xs[m], ys[m];
        double    rr = 2.5 + 2.0 * t;
        for (int j = 0; j < m; ++j) {
            xs[j] = static_cast<int>(std::lround(x + rr * std::cos(2 * M_PI * j / m)));
            ys[j] = static_cast<int>(std::lround(y + rr * std::sin(2 * M_PI * j / m)));
        }
        pxFill(m, xs, ys);
    }
}

// "Anima1.bmp": 18 frames of 63 x 63 side by side (the waiting box of the
// profile manager, drawn opaque on grey 192).
void Waiting_Animation() {
    Canvas(18 * 63, 63, Rgb(192, 192, 192));
    for (int i = 0; i < 18; ++i) Spinner(63 * i + 31, 31, 22, i, 18, 12);
    Write_Bmp("Anima1.bmp", 18 * 63, 63);
}

// "Anima2.bmp": 12 frames of 84 x 84 at x 1 + 85 i, y 1, on yellow (drawn
// transparent); "animsandclock.bmp": 12 frames of 31 x 61 at x 31 i on grey
// 192 (drawn transparent).
void Other_Animations() {
    Canvas(1 + 85 * 12, 86, Rgb(255, 255, 0));
    for (int i = 0; i < 12; ++i) {
        int x = 1 + 85 * i;
        pxFgc(Rgb(250, 250, 245));
        pxRect(x + 6, 7, x + 77, 78);
        Spinner(x + 42, 43, 28, i, 12, 12);
    }
    Write_Bmp("Anima2.bmp", 1 + 85 * 12, 86);
    Canvas(31 * 12, 61, Rgb(192, 192, 192));
    for (int i = 0; i < 12; ++i) {
        int x = 31 * i;
        pxFgc(Rgb(90, 60, 30));
        pxRect(x + 3, 2, x + 27, 5);
        pxRect(x + 3, 55, x + 27, 58);
        pxFgc(Rgb(235, 245, 255));
        const int gx[6] = {x + 6, x + 24, x + 16, x + 24, x + 6, x + 14};
        const int gy[6] = {6, 6, 30, 54, 54, 30};
        pxFill(6, gx, gy);
        // The sand: its level falls above and rises below with the frame.
        int top = 8 + i * 2, bottom = 52 - i * 2;
        pxFgc(Rgb(220, 180, 80));
        if (top < 28) {
            const int tx[4] = {x + 6 + (top - 6) * 10 / 24, x + 24 - (top - 6) * 10 / 24, x + 16,
                               x + 14};
            const int ty[4] = {top, top, 30, 30};
            pxFill(4, tx, ty);
        }
        const int bx[4] = {x + 6, x + 24, x + 24 - (54 - bottom) * 10 / 24,
                           x + 6 + (54 - bottom) * 10 / 24};
        const int by[4] = {54, 54, bottom, bottom};
        pxFill(4, bx, by);
        pxFgc(Rgb(60, 60, 60));
        for (int k = 0; k < 6; ++k) pxLine(gx[k], gy[k], gx[(k + 1) % 6], gy[(k + 1) % 6]);
    }
    Write_Bmp("animsandclock.bmp", 31 * 12, 61);
}

// A flag of three stripes: vertical when vertical is set.
void Tricolour(int y, int a, int b, int c, bool vertical) {
    const int cols[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        pxFgc(cols[k]);
        if (vertical) {
            pxRect(1 + 8 * k, y + 1, 8 + 8 * k, y + 17);
        } else {
            pxRect(1, y + 1 + 6 * k - (k == 2 ? 1 : 0), 24, y + 6 + 6 * k - (k == 2 ? 1 : 0));
        }
    }
}

// "NAD\EuroFlags.bmp": 26 x 19 cells one below the other (cell f from
// y 19 f), 20 cells: 18 Germany, 19 the European one; the others are flags of
// annex countries in an order of our own. Background RGB 255, 251, 240
// (drawn transparent).
void Euro_Flags() {
    Make_Dir(g_out + "/NAD");
    Canvas(26, 20 * 19, Rgb(255, 251, 240));
    int red = Rgb(206, 17, 38), white = Rgb(250, 250, 250), blue = Rgb(0, 56, 147),
        green = Rgb(0, 146, 70), yellow = Rgb(253, 218, 36), black = Rgb(10, 10, 10),
        orange = Rgb(255, 136, 62);
    struct Flag {
        int  a, b, c;
        bool vertical;
    };
    const Flag flags[18] = {
        {black, yellow, red, true},  {white, green, red, false},  {red, white, red, false},
        {blue, white, red, true},    {blue, yellow, blue, false}, {green, white, orange, true},
        {green, white, red, true},   {red, white, blue, false},   {white, blue, red, false},
        {red, white, red, true},     {yellow, green, red, false}, {green, yellow, red, true},
        {white, red, white, false},  {blue, white, blue, false},  {red, yellow, red, false},
        {white, blue, white, false}, {red, blue, white, false},   {green, red, yellow, true},
    };
    for (int f = 0; f < 18; ++f)
        Tricolour(19 * f, flags[f].a, flags[f].b, flags[f].c, flags[f].vertical);
    // Germany: black, red, gold.
    Tricolour(19 * 18, black, red, Rgb(255, 206, 0), false);
    // The European flag.
    pxFgc(Rgb(0, 51, 153));
    pxRect(1, 19 * 19 + 1, 24, 19 * 19 + 17);
    Star_Ring(12, 19 * 19 + 9, 6, Rgb(255, 204, 0));
    pxFgc(Rgb(90, 90, 90));
    for (int f = 0; f < 20; ++f) {
        int y = 19 * f;
        pxLine(0, y + 0, 25, y + 0);
        pxLine(0, y + 18, 25, y + 18);
        pxLine(0, y, 0, y + 18);
        pxLine(25, y, 25, y + 18);
    }
    Keep_Off_Key(0, 0, 25, 20 * 19 - 1, 0xFFFBF0);
    Write_Bmp("NAD/EuroFlags.bmp", 26, 20 * 19);
}

// "NAD\Buttons.bmp": picture buttons of the annex sheets, each a strip of four
// frames: cancel at y 0 and ok at y 41 (40 x 41), the choice button at y 577
// (42 x 10), the editor button at y 587 (9 x 11), the application-document
// button at y 598 (40 x 41).
void Annex_Buttons() {
    Canvas(168, 639, Rgb(255, 251, 240));
    Icon cancel = [](int cx, int cy, bool g) {
        pxFgc(Ink(200, 30, 30, g));
        pxTkLn(cx - 8, cy - 8, cx + 8, cy + 8, 4);
        pxTkLn(cx - 8, cy + 8, cx + 8, cy - 8, 4);
    };
    Icon ok = [](int cx, int cy, bool g) {
        pxFgc(Ink(0, 150, 50, g));
        pxTkLn(cx - 9, cy, cx - 3, cy + 7, 4);
        pxTkLn(cx - 3, cy + 7, cx + 9, cy - 8, 4);
    };
    Icon choice = [](int cx, int cy, bool g) {
        pxFgc(Ink(30, 30, 30, g));
        pxTri(cx + 11, cy - 1, cx + 17, cy - 1, cx + 14, cy + 2);
    };
    Icon edit = [](int cx, int cy, bool g) {
        pxFgc(Ink(200, 120, 20, g));
        pxLine(cx - 2, cy + 2, cx + 2, cy - 2);
    };
    Icon document = [](int cx, int cy, bool g) {
        Page(cx - 9, cy - 13, cx + 7, cy + 11, g);
        pxFgc(Ink(0, 51, 153, g));
        pxRect(cx + 1, cy + 2, cx + 13, cy + 12);
        Star_Ring(cx + 7, cy + 7, 3, Ink(255, 204, 0, g));
    };
    Button_Strip(0, 0, 40, 41, cancel, 0xFFFBF0);
    Button_Strip(0, 41, 40, 41, ok, 0xFFFBF0);
    // The annex sheet's bar cuts 42 x 8 of the choice picture and 9 x 7 of the
    // editor button's face: the frames have those sizes, so they show whole.
    Button_Strip(0, 577, 42, 8, choice, 0xFFFBF0);
    Button_Strip(0, 587, 9, 7, edit, 0xFFFBF0);
    Button_Strip(0, 598, 40, 41, document, 0xFFFBF0);
    Write_Bmp("NAD/Buttons.bmp", 168, 639);
}

// --- Pictures of the EN 1990 load-factor sheet ----------------------------
//
// The sheet lays its number fields over these pictures, so the row texts
// stand on the fields' lines: pair fields at x 262 and 321, psi fields at
// x 231, 281, 331 and 381, rows 22 pixels apart. Each picture is drawn on
// white, which the sheet draws transparent; a field at sheet line y of a
// picture placed from y1 stands at picture line y - y1.

constexpr int kLabelFont = 0x1002, kHeadFont = 0x11000;

int Label_Ink() {
    return Rgb(20, 20, 20);
}

// The heading of a table and the heads of its value columns, above the first
// row at picture line first.
void Table_Head(int first, const char* title, const char* subtitle, bool pairs, int psi_columns) {
    Text_At(10, first - 44, kHeadFont, Label_Ink(), title);
    if (subtitle) Text_At(10, first - 30, kLabelFont, Label_Ink(), subtitle);
    pxFgc(Rgb(130, 130, 130));
    pxLine(6, first - 14, 375, first - 14);
    if (pairs) {
        Text_At(262, first - 18, 0x1000, Label_Ink(), "└");
        Text_At(270, first - 16, kLabelFont, Label_Ink(), "F,sup");
        Text_At(321, first - 18, 0x1000, Label_Ink(), "└");
        Text_At(329, first - 16, kLabelFont, Label_Ink(), "F,inf");
    }
    static const char* const kPsi[4] = {"0", "1", "2", "2,E"};
    for (int i = 0; i < psi_columns; ++i) {
        Text_At(231 + 50 * i, first - 18, 0x1000, Label_Ink(), "©");
        Text_At(239 + 50 * i, first - 16, kLabelFont, Label_Ink(), kPsi[i]);
    }
}

void Row_Label(int y, const char* text, int x = 10) {
    Text_At(x, y, kLabelFont, Label_Ink(), text);
}

// The labels of the seven EN 1990 building actions, of the twelve building
// categories and of the bridge rows, as the printout writes them (without
// its subscript markup).
const char* const kBuildingActions[7] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
    "Zwang",           "Vorspannung",          "außergewöhnliche Einwirkungen",
    "Erdbeben"};
const char* const kCategories[12][2] = {{"Wohn-, Büroräume", "A, B"},
                                        {"Versammlungs-, Verkaufsr.", "C, D"},
                                        {"Lagerräume", "E"},
                                        {"Fahrzeuge bis 30 kN", "F"},
                                        {"Fahrzeuge bis 160 kN", "G"},
                                        {"Dächer", "H"},
                                        {"Schnee/Eis bis 1000 m ü.NN", ""},
                                        {"Schnee/Eis über 1000 m ü.NN", ""},
                                        {"Wind", ""},
                                        {"Temperatur", ""},
                                        {"Baugrundsetzungen", ""},
                                        {"sonstige Einwirkungen", ""}};
const char* const kBridgeActions[15] = {"ständige Lasten",
                                        "Vorspannung linear",
                                        "Vorspannung nichtlinear",
                                        "Vorspannung lokal",
                                        "Setzung linear",
                                        "Setzung nichtlinear",
                                        "Straßenverkehr",
                                        "Fußgängerverkehr",
                                        "Schienenverk. Lastgr. 11 bis 31",
                                        "Schienenverk. Lastgr. 16, 17, SW/2",
                                        "veränderliche Lasten",
                                        "Bauausführung",
                                        "Temperatur",
                                        "außergewöhnliche Einwirkungen",
                                        "Erdbeben"};
const char* const kSituations[4] = {
    "ständige und vorübergehende Bemessungssituation", "außergewöhnliche Bemessungssituation",
    "Erdbebenbemessungssituation", "Gebrauchstauglichkeit und Ermüdung"};

// "NAD\NAD-Kbws.bmp", 520 x 1501 (sheet lines 30 to 1530): the buildings.
void Buildings_Picture() {
    constexpr int kTop = 30;
    Canvas(520, 1501, Rgb(255, 255, 255));
    const int first[4] = {124, 369, 613, 861};
    for (int s = 0; s < 4; ++s) {
        Table_Head(first[s] - kTop, "Teilsicherheitsfaktoren für Einwirkungen", kSituations[s],
                   true, 0);
        int y = first[s] - kTop;
        for (int a = 0; a < 7; ++a) {
            if ((a == 5 && s != 1) || (a == 6 && s != 2)) continue;
            // The seismic action stands one row below the others' end.
            if (a == 6) y += 22;
            Row_Label(y, kBuildingActions[a]);
            y += 22;
        }
    }
    Table_Head(1113 - kTop, "Kombinationsbeiwerte", "Einwirkung / Kategorie", false, 4);
    for (int c = 0; c < 12; ++c) {
        const int y = 1113 - kTop + 22 * (c + (c >= 3) + (c >= 6));
        Row_Label(y, kCategories[c][0]);
        Row_Label(y, kCategories[c][1], 196);
    }
    Write_Bmp("NAD/NAD-Kbws.bmp", 520, 1501);
}

// A bridge partial-factor picture: situation s, actions 0 to 10 from first,
// action 12 at y12 and, when extra is 13 or 14, that action below it.
void Bridge_Factor_Picture(const char* name, int top, int bottom, int s, int first, int y12,
                           int extra) {
    const int h = bottom - top + 1;
    Canvas(382, h, Rgb(255, 255, 255));
    Table_Head(first - top, "Teilsicherheitsfaktoren für Einwirkungen", kSituations[s], true, 0);
    for (int a = 0; a <= 10; ++a) Row_Label(first - top + 22 * a, kBridgeActions[a]);
    Row_Label(y12 - top, kBridgeActions[12]);
    if (extra) Row_Label(y12 - top + 22, kBridgeActions[extra]);
    Write_Bmp(name, 382, h);
}

void Bridge_Psi_Picture(const char* name, int top, int bottom, const char* title,
                        const std::vector<std::pair<int, const char*>>& rows,
                        const std::vector<int>&                         track_rows = {}) {
    const int h = bottom - top + 1;
    Canvas(382, h, Rgb(255, 255, 255));
    Table_Head(rows.front().first - top, title, "Einwirkung", false, 3);
    for (const auto& [y, text] : rows) Row_Label(y - top, text);
    for (int i : track_rows)
        Text_At(300, rows[static_cast<size_t>(i)].first - top, 0x1000, Label_Ink(), "a");
    Write_Bmp(name, 382, h);
}

void Bridge_Pictures() {
    Bridge_Factor_Picture("NAD/NAD_bridge_str_b.bmp", 29, 404, 0, 123, 387, 0);
    Bridge_Factor_Picture("NAD/NAD_bridge_ausser.bmp", 415, 815, 1, 509, 773, 13);
    Bridge_Factor_Picture("NAD/NAD_bridge_erdbeben.bmp", 823, 1223, 2, 917, 1181, 14);
    Bridge_Factor_Picture("NAD/NAD_bridge_gebrauch.bmp", 1231, 1606, 3, 1325, 1589, 0);
    static const char* const                 kRoad[14] = {"gr1a Doppelachse",
                                                          "gr1a Gleichmäßig verteilte Last",
                                                          "gr1a Geh- und Radwegbelastung",
                                                          "gr1b (Einzelachse)",
                                                          "gr2 (Horizontalkräfte)",
                                                          "gr3 (Gehwegbelastung)",
                                                          "gr4 (LM4 - Menschengedränge)",
                                                          "gr5 (LM5 - Spezialfahrzeuge)",
                                                          "Wind ständige Bemessungssit.",
                                                          "Temperatur",
                                                          "Baugrundsetzungen",
                                                          "Temperaturlasten",
                                                          "Schneelasten (Bauzeit)",
                                                          "Lasten aus Bauausführung"};
    std::vector<std::pair<int, const char*>> rows;
    for (int i = 0; i < 14; ++i) rows.push_back({1692 + 22 * i, kRoad[i]});
    Bridge_Psi_Picture("NAD/NAD_bridge_str_psi.bmp", 1617, 2017,
                       "Kombinationsbeiwerte Straßenbrücken", rows);
    static const char* const kFoot[7] = {"gr1", "Qfwk", "gr2", "Fwk", "Tk", "QSn,k", "Qc"};
    rows.clear();
    for (int i = 0; i < 7; ++i) rows.push_back({2080 + 22 * i, kFoot[i]});
    Bridge_Psi_Picture("NAD/NAD_bridge_fuss_psi.bmp", 2005, 2246,
                       "Kombinationsbeiwerte Fußgängerbrücken", rows);
    static const char* const kRail[31] = {"LM 71",
                                          "SW/0",
                                          "SW/2",
                                          "Unbeladener Zug",
                                          "HSLM",
                                          "Seitenstoß",
                                          "Lasten auf Dienstwege",
                                          "Betriebslastenzug",
                                          "Horizontaler Erddruck infolge",
                                          "Aerodynamische Einwirkungen",
                                          "gr11 (LM 71 + SW/0)",
                                          "gr12 (LM 71 + SW/0)",
                                          "gr13 (Bremsen/Anfahren)",
                                          "gr14 (Zentrifugalkr./Seitenstoß)",
                                          "gr15 (unbeladener Zug)",
                                          "gr16 (SW/2)",
                                          "gr17 (SW/2)",
                                          "gr21 (LM 71 +SW/0)",
                                          "gr22 (LM 71 +SW/0)",
                                          "gr23 (Bremsen/Anfahren)",
                                          "gr24 (Zentrifugalkr./Seitenstoß)",
                                          "gr26 (SW/2)",
                                          "gr27 (SW/2)",
                                          "gr31 (LM 71 +SW/0)",
                                          "Aerodynamische Einwirkungen",
                                          "Lasten aus Instandhaltung",
                                          "Fwk",
                                          "FW**",
                                          "Tk",
                                          "QSn,k (Bauausführung)",
                                          "Qc"};
    rows.clear();
    for (int i = 0; i < 31; ++i)
        rows.push_back({i <= 8 ? 2314 + 22 * i : 2530 + 22 * (i - 9), kRail[i]});
    rows.push_back({2512, "Überschreitung der Verkehrslasten"});
    // The track factor a below the table: 1, 2, 3 or more tracks loaded.
    rows.push_back({3044, "a: 1 Gleis belastet"});
    rows.push_back({3066, "a: 2 Gleise gleichzeitig"});
    rows.push_back({3088, "a: 3 oder mehr Gleise"});
    // psi_1 of rows 0, 1 and 8 is the track factor: "a" in its column.
    Bridge_Psi_Picture("NAD/NAD_bridge_bahn_psi.bmp", 2239, 3103,
                       "Kombinationsbeiwerte Eisenbahnbrücken", rows, {0, 1, 8});
}

} // namespace

// --- Toolkit sheet buttons -----------------------------------------------

// The text-button backgrounds, 120 x 18 (stretched to the button): normal,
// hover ("_ro") and the inactive pair; "textbuttonbg.bmp" is the face the
// page draws, "TextButtonBg.bmp" the same face as the hover handler asks for it.
void Text_Button_Backgrounds() {
    struct Face {
        const char* name;
        int         r, g, b, edge;
    };
    const Face faces[] = {{"textbuttonbg.bmp", 236, 236, 232, 144},
                          {"TextButtonBg.bmp", 236, 236, 232, 144},
                          {"TextButtonBg_ro.bmp", 214, 228, 250, 60},
                          {"TextButtonBgInaktive.bmp", 244, 244, 244, 196},
                          {"TextButtonBgInaktive_ro.bmp", 236, 236, 240, 196}};
    for (const Face& f : faces) {
        Canvas(120, 18, Rgb(255, 255, 255));
        for (int y = 0; y < 18; ++y) {
            const int shade = 8 - y / 2; // a slight fall from the top
            pxFgc(Rgb(std::min(255, f.r + shade), std::min(255, f.g + shade), f.b));
            pxLine(1, y, 118, y);
        }
        pxFgc(Rgb(f.edge, f.edge, f.edge));
        pxLine(1, 0, 118, 0);
        pxLine(1, 17, 118, 17);
        pxLine(0, 1, 0, 16);
        pxLine(119, 1, 119, 16);
        Write_Bmp(f.name, 120, 18);
    }
}

// "deskbuts.bmp": a strip of four 38 x 38 frames (a folder with a magnifier)
// at y 250 on cream.
void Desk_Buttons() {
    Canvas(152, 288, Rgb(255, 251, 240));
    Icon folder = [](int cx, int cy, bool g) {
        pxFgc(Ink(240, 200, 90, g));
        pxRect(cx - 12, cy - 7, cx + 8, cy + 9);
        pxRect(cx - 12, cy - 10, cx - 3, cy - 7);
        pxFgc(Ink(150, 110, 30, g));
        pxLine(cx - 12, cy + 9, cx + 8, cy + 9);
        pxFgc(Ink(40, 40, 40, g));
        pxCrcl(cx + 5, cy + 2, 5);
        pxTkLn(cx + 9, cy + 6, cx + 13, cy + 11, 2);
    };
    Button_Strip(0, 250, 38, 38, folder, 0xFFFBF0);
    Write_Bmp("deskbuts.bmp", 152, 288);
}

// --- Formula pictures of the EN 1992 sheet ----------------------------------
//
// Each shows the formula of a choice group of the concrete sheet, whose
// coefficient x the group's number field holds. The sheet draws them at
// x 206 to 382 (177 pixels) over the group's rows, white transparent, and
// writes its labels with the same symbol bytes as the formulas here.

struct Formula_Line {
    int         y; // picture line of the text
    const char* text;
};

void Formula_Picture(const char* name, int h, std::initializer_list<Formula_Line> lines) {
    Canvas(177, h, Rgb(255, 255, 255));
    for (const Formula_Line& l : lines) Text_At(3, l.y, kLabelFont, Label_Ink(), l.text);
    Write_Bmp(name, 177, h);
}

void Concrete_Formula_Pictures() {
    Make_Dir(g_out + "/NAD");
    // 5.5(4): k2 and k4 (the k4 group stands 40 below the k2 group).
    Formula_Picture("NAD/NAD_Func1.bmp", 71,
                    {{12, "k2 = x (0,6 + 0,0014 / ¥cu2)"},
                     {26, "für fck ¾ 50 N/mm²"},
                     {52, "k4 = x (0,6 + 0,0014 / ¥cu2)"},
                     {66, "für fck > 50 N/mm²"}});
    // 5.8.3.1(1)
    Formula_Picture("NAD/NAD_Func8.bmp", 16, {{12, "┼lim = x A B C / n^0,5"}});
    // 6.2.2(1) and 11.6.1(1)
    Formula_Picture("NAD/NAD_Func2a.bmp", 21, {{14, "Ãmin = x/└c k^3/2 fck^1/2"}});
    Formula_Picture("NAD/NAD_Func2c.bmp", 21, {{14, "Ãl,min = x/└c k^3/2 flck^1/2"}});
    // 6.2.2(6) and 11.6.1(2)
    Formula_Picture("NAD/NAD_Func2b.bmp", 33,
                    {{14, "Ã = x (1 - fck / 250)"}, {28, "fck in N/mm²"}});
    Formula_Picture("NAD/NAD_Func2d.bmp", 33,
                    {{14, "Ãl = x ┴1 (1 - flck / 250)"}, {28, "┴1 = 0,40 + 0,60 ╦ / 2200"}});
    // 6.2.3(3) and 11.6.2(1)
    Formula_Picture("NAD/NAD_Func7a.bmp", 31, {{16, "Ã1 = x (1 - fck / 250)"}});
    Formula_Picture("NAD/NAD_Func7b.bmp", 31, {{16, "Ã1l = x ┴1 (1 - flck / 250)"}});
    // 9.2.1.1(1), 9.2.2(5)
    Formula_Picture("NAD/NAD_Func5.bmp", 49,
                    {{22, "As,min = x fctm / fyk bt d"}, {36, "bt: mittlere Breite der Zugzone"}});
    Formula_Picture("NAD/NAD_Func6.bmp", 41, {{17, "╦w,min = x fck^1/2 / fyk"}});
    // 9.5.2(2), 9.6.2(1)
    Formula_Picture("NAD/NAD_Func3a.bmp", 51,
                    {{14, "As,min = x NEd / fyd"}, {32, "NEd: Bemessungslängskraft"}});
    Formula_Picture("NAD/NAD_Func3b.bmp", 21, {{14, "As,vmin = x Ac"}});
    // EN 1992-1-2 3.3.3(1): the two limits of the thermal conductivity and
    // the value between them (t = theta / 100, theta in °C).
    Formula_Picture("NAD/NAD_Func4.bmp", 56,
                    {{12, "┼c,o = 2 - 0,2451 t + 0,0107 t²"},
                     {25, "┼c,u = 1,36 - 0,136 t + 0,0057 t²"},
                     {38, "┼c = ┼c,u + x (┼c,o - ┼c,u)"},
                     {51, "t = ░ / 100  (░ in °C)"}});
}

// --- Reinforced-concrete toolkit ------------------------------------------

// "tools\zavez_fcd.bmp": 220 x 192 on RGB 239, 253, 238, the parabola-
// rectangle law of the concrete parameter sheet: stress over the compressive
// strain, the parabola up to eps_c2, the plateau fcd up to eps_c2u.
void Concrete_Law_Picture() {
    const int bg = Rgb(239, 253, 238);
    Canvas(220, 192, bg);
    const int ink = Rgb(0, 0, 0), curve = Rgb(0, 90, 170), help = Rgb(140, 140, 140);
    const int x0 = 30, y0 = 160, x2 = 120, xu = 190, top = 50;
    pxFgc(ink);
    pxLine(x0, y0, 210, y0);
    pxLine(x0, y0, x0, 20);
    pxLine(206, y0 - 3, 210, y0);
    pxLine(206, y0 + 3, 210, y0);
    pxLine(x0 - 3, 24, x0, 20);
    pxLine(x0 + 3, 24, x0, 20);
    // sigma = fcd (1 - (1 - eps / eps_c2)^2) up to eps_c2, then fcd
    pxFgc(curve);
    int px = x0, py = y0;
    for (int x = x0 + 1; x <= x2; ++x) {
        const double e = static_cast<double>(x - x0) / (x2 - x0);
        const int    y = y0 - static_cast<int>((y0 - top) * (1.0 - (1.0 - e) * (1.0 - e)) + 0.5);
        pxTkLn(px, py, x, y, 2);
        px = x;
        py = y;
    }
    pxTkLn(x2, top, xu, top, 2);
    pxTkLn(xu, top, xu, y0, 1);
    pxFgc(help);
    for (int x = x0; x < x2; x += 6) pxLine(x, top, x + 2, top);
    for (int y = top; y < y0; y += 6) pxLine(x2, y, x2, y + 2);
    Text_At(4, top + 4, 4096, ink, "fcd");
    Text_At(x2 - 12, y0 + 16, 4096, ink, "¥c2");
    Text_At(xu - 14, y0 + 16, 4096, ink, "¥c2u");
    Text_At(196, y0 - 6, 4096, ink, "¥");
    Write_Bmp("tools/zavez_fcd.bmp", 220, 192);
}

// "tools\zavez_fyk.bmp": 216 x 141 on RGB 239, 253, 238, the law of the
// reinforcing steel: elastic up to fyk, rising to ftk at eps_su.
void Steel_Law_Picture() {
    const int bg = Rgb(239, 253, 238);
    Canvas(216, 141, bg);
    const int ink = Rgb(0, 0, 0), curve = Rgb(0, 90, 170), help = Rgb(140, 140, 140);
    const int x0 = 30, y0 = 115, xy = 60, xu = 185, yk = 45, tk = 30;
    pxFgc(ink);
    pxLine(x0, y0, 208, y0);
    pxLine(x0, y0, x0, 10);
    pxLine(204, y0 - 3, 208, y0);
    pxLine(204, y0 + 3, 208, y0);
    pxLine(x0 - 3, 14, x0, 10);
    pxLine(x0 + 3, 14, x0, 10);
    pxFgc(curve);
    pxTkLn(x0, y0, xy, yk, 2);
    pxTkLn(xy, yk, xu, tk, 2);
    pxFgc(help);
    for (int x = x0; x < xu; x += 6) {
        pxLine(x, yk, x + 2, yk);
        pxLine(x, tk, x + 2, tk);
    }
    for (int y = tk; y < y0; y += 6) pxLine(xu, y, xu, y + 2);
    Text_At(4, yk + 4, 4096, ink, "fyk");
    Text_At(4, tk + 2, 4096, ink, "ftk");
    Text_At(xu - 12, y0 + 16, 4096, ink, "¥su");
    Text_At(196, y0 - 6, 4096, ink, "¥");
    Write_Bmp("tools/zavez_fyk.bmp", 216, 141);
}

// "but_hinweise_reaktivieren.bmp": 212 x 21 on RGB 255, 251, 240, the face of
// the hint manager's button (its text is drawn over it by the page).
void Hint_Button_Picture() {
    Canvas(212, 21, Rgb(255, 251, 240));
    pxFgc(Rgb(236, 233, 216));
    pxRect(2, 2, 209, 18);
    pxFgc(Rgb(0, 95, 0));
    pxLine(1, 0, 210, 0);
    pxLine(1, 20, 210, 20);
    pxLine(0, 1, 0, 19);
    pxLine(211, 1, 211, 19);
    pxFgc(Rgb(255, 255, 255));
    pxLine(2, 1, 209, 1);
    pxLine(1, 2, 1, 18);
    Write_Bmp("but_hinweise_reaktivieren.bmp", 212, 21);
}

void Concrete_Toolkit_Pictures() {
    Make_Dir(g_out + "/tools");
    Concrete_Law_Picture();
    Steel_Law_Picture();
    Hint_Button_Picture();
}

// --- Picture cells of the EN 1995 sheet -------------------------------------
//
// "NAD\EC5MorvaNads.bmp", 376 x 1049 on RGB 255, 251, 240 (drawn
// transparent): nine cells at x 0 one below the other, each the table texts
// under the fields the sheet lays over it. Cell lines below are the sheet's
// field lines less the line the sheet draws the cell at.

constexpr int kTimberTop[9] = {0, 142, 244, 310, 418, 540, 700, 832, 940};

// Text in cell c (1 to 9) at the cell's (x, y).
void Cell_Text(int c, int x, int y, const char* s, int font = kLabelFont) {
    Text_At(x, kTimberTop[c - 1] + y, font, Label_Ink(), s);
}

// A symbol with its index two lines lower, as the sheet writes them.
void Cell_Symbol(int c, int x, int y, const char* symbol, const char* index) {
    Cell_Text(c, x, y, symbol, 0x1000);
    Cell_Text(c, x + 8, y + 2, index);
}

void Cell_Rule(int c, int y, int w) {
    pxFgc(Rgb(130, 130, 130));
    pxLine(4, kTimberTop[c - 1] + y, w - 8, kTimberTop[c - 1] + y);
}

void Timber_Cells() {
    Canvas(376, 1049, Rgb(255, 251, 240));
    // 1: k_mod, fields at x 78, 132, 186 and lines 51 to 123.
    Cell_Text(1, 6, 30, "KLED");
    Cell_Text(1, 110, 14, "Nutzungsklasse");
    for (int k = 0; k < 3; ++k) Cell_Text(1, 88 + 54 * k, 30, k == 0 ? "1" : k == 1 ? "2" : "3");
    Cell_Text(1, 240, 30, "Dauer");
    Cell_Rule(1, 36, 368);
    const char* const kDuration[5][2] = {{"ständig", "> 10 Jahre"},
                                         {"lang", "6 Monate - 10 Jahre"},
                                         {"mittel", "1 Woche - 6 Monate"},
                                         {"kurz", "< 1 Woche"},
                                         {"sehr kurz", "kurzzeitig"}};
    for (int d = 0; d < 5; ++d) {
        Cell_Text(1, 6, 51 + 18 * d, kDuration[d][0]);
        Cell_Text(1, 240, 51 + 18 * d, kDuration[d][1]);
    }
    // 2: table NA.1 index (b), the check box at (22, 13).
    Cell_Text(2, 30, 13, "Index (b) der Tabelle NA.1 berücksichtigen");
    Cell_Text(2, 30, 33, "Zuordnung der Einwirkungen zu den Klassen");
    Cell_Text(2, 30, 47, "der Lasteinwirkungsdauer nach Tabelle NA.1");
    // 3: k_def, fields at x 76, 130, 184 on line 52.
    Cell_Text(3, 108, 14, "Nutzungsklasse");
    for (int k = 0; k < 3; ++k) Cell_Text(3, 86 + 54 * k, 30, k == 0 ? "1" : k == 1 ? "2" : "3");
    Cell_Rule(3, 36, 368);
    Cell_Symbol(3, 6, 52, "k", "def");
    // 4: deflection limits l/n, fields at x 90 and 154 on lines 55, 76, 97.
    Cell_Text(4, 6, 30, "Nachweis");
    Cell_Text(4, 84, 30, "normal");
    Cell_Text(4, 148, 30, "Kragarm");
    Cell_Rule(4, 36, 368);
    const char* const kDeflection[3] = {"inst", "fin", "net,fin"};
    for (int i = 0; i < 3; ++i) {
        Cell_Symbol(4, 6, 55 + 21 * i, "w", kDeflection[i]);
        Cell_Text(4, 76, 55 + 21 * i, "l /");
        Cell_Text(4, 140, 55 + 21 * i, "l /");
    }
    // 5: material partial factors, fields at x 185 on lines 36, 58, 112.
    Cell_Text(5, 6, 14, "Bemessungssituation");
    Cell_Text(5, 100, 14, "Holzart");
    Cell_Symbol(5, 185, 14, "└", "M");
    Cell_Rule(5, 20, 368);
    Cell_Text(5, 6, 36, "ständig und");
    Cell_Text(5, 6, 47, "vorübergehend");
    Cell_Text(5, 100, 36, "Vollholz");
    Cell_Text(5, 100, 58, "Brettschichtholz");
    Cell_Text(5, 6, 112, "außergewöhnlich");
    Cell_Text(5, 100, 112, "alle Arten");
    // 6: k_cr, radio buttons at (98, 63) and (98, 106), fields at x 171 on
    // lines 62 and 80.
    Cell_Text(6, 6, 14, "Rissfaktor nach DIN EN 1995-1-1 Abschnitt 6.1.7(2)");
    Cell_Text(6, 6, 28, "zur effektiven Querschnittsbreite beim Schubnachweis");
    Cell_Rule(6, 38, 376);
    Cell_Text(6, 6, 63, "Werte:");
    Cell_Symbol(6, 142, 62, "k", "cr");
    Cell_Text(6, 210, 62, "Voll- und Brettschichtholz");
    Cell_Symbol(6, 142, 80, "k", "cr");
    Cell_Text(6, 210, 80, "sonst");
    Cell_Text(6, 6, 106, "nach NA-DE:");
    const char* const kRule[4][2] = {{"= 2,0/fv,k", "Nadelholz"},
                                     {"= 0,67", "Laubholz"},
                                     {"= 2,5/fv,k", "Brettschichtholz"},
                                     {"= 1,0", "sonst"}};
    for (int i = 0; i < 4; ++i) {
        Cell_Symbol(6, 142, 106 + 14 * i, "k", "cr");
        Cell_Text(6, 162, 106 + 14 * i, kRule[i][0]);
        Cell_Text(6, 240, 106 + 14 * i, kRule[i][1]);
    }
    for (int i = 0; i < 2; ++i) Cell_Text(6, 162, 62 + 18 * i, "=");
    // 7: w_net,fin, radio buttons at (144, 84) and (144, 105).
    Cell_Text(7, 6, 14, "Netto-Enddurchbiegung nach DIN EN 1995-1-1 Abschnitt 7.2");
    Cell_Text(7, 6, 34, "w net,fin = w inst + w creep - w c");
    Cell_Text(7, 6, 54, "w inst aus der");
    Cell_Rule(7, 64, 376);
    Cell_Text(7, 6, 84, "EC 5 (7.2)");
    Cell_Text(7, 150, 84, "charakteristischen Kombination");
    Cell_Text(7, 6, 105, "NA-DE (NA.A1)");
    Cell_Text(7, 150, 105, "quasiständigen Kombination");
    // 8: the partial factor for fire, field at x 184 on line 35.
    Cell_Text(8, 6, 14, "Brandschutz (DIN EN 1995-1-2)");
    Cell_Rule(8, 20, 376);
    Cell_Text(8, 6, 35, "Brandfall");
    Cell_Text(8, 99, 35, "alle Arten");
    // 9: k_shape, fields at x 274 on lines 80 and 98.
    Cell_Text(9, 6, 14, "Torsion nach DIN EN 1995-1-1 Abschnitt 6.1.8");
    Cell_Text(9, 6, 34, "k shape = 1 + Faktor h/b,  jedoch höchstens k shape,max");
    Cell_Rule(9, 44, 376);
    Cell_Text(9, 6, 80, "Faktor");
    Cell_Text(9, 6, 98, "Höchstwert k shape,max");
    Write_Bmp("NAD/EC5MorvaNads.bmp", 376, 1049);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s SOURCE_DIR OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    g_out = argv[2];
    Make_Dir(g_out);
    setenv("EC3_DISPLAY", "headless", 1);
    // Tall enough for the EN 1990 buildings picture (1501 lines).
    setenv("EC3_SCREEN_SIZE", "1280x1600", 1);
    unsetenv("EC3_EVENT_SCRIPT");
    if (Init_RFont() != 0) return 1;
    Init_Grafik_Mode();
    if (!Draw_Text_Pictures(std::string(argv[1]) + "/small_pictures.txt")) ++g_failures;
    Buttons_Strip();
    Glory_Buttons();
    Import_Button();
    Section_Program_Badge();
    Comment_Logo();
    Load_Heads("EC3_schweisslasten_1.bmp", "[kN]", "[kNm]");
    Load_Heads("EC3_schweisslasten_2.bmp", "[kN]", "[kNcm]");
    Load_Heads("EC3_schweisslasten_3.bmp", "[N]", "[Nm]");
    Load_Heads("EC3_schweisslasten.bmp", "[kN]", "[kNm]");
    Load_Picture();
    Weld_Force_Picture("schweissnaht_0.png", true);
    Weld_Force_Picture("schweissnaht_1.png", false);
    Load_Sheet_Pictures();
    Profile_Manager_Pictures();
    Waiting_Animation();
    Other_Animations();
    Euro_Flags();
    Annex_Buttons();
    Buildings_Picture();
    Bridge_Pictures();
    Text_Button_Backgrounds();
    Desk_Buttons();
    Concrete_Formula_Pictures();
    Concrete_Toolkit_Pictures();
    Timber_Cells();
    Exit_Grafik_Mode();
    return g_failures == 0 ? 0 : 1;
}
