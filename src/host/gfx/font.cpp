#include "host/gfx/font.h"

#include "host/gfx/draw_trace.h"

#include "host/gfx/charset.h"
#include "host/gfx/colour.h"
#include "host/gfx/raster.h"
#include "host/gfx/screen.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

int RFONT_HEIGHT = 14;
int RFONT_WIDTH = 7;
int RFONT_SPACE = 1;

namespace {

enum Face { SANS, MONO, FACE_COUNT };
const char* const kFaceFiles[FACE_COUNT] = {"DejaVuSans.ttf", "DejaVuSansMono.ttf"};
const char* const kFontDirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                 "/usr/share/fonts/TTF", "/usr/local/share/fonts"};

// One glyph in its cell: the ink lies within [0, advance) of the cell.
struct Glyph {
    bool                 loaded = false;
    int                  advance = 0;
    int                  left = 0; // ink's first column in the cell
    int                  top = 0;  // rows of ink above the baseline
    int                  w = 0, h = 0;
    std::vector<uint8_t> alpha;
};

struct Raster_Font {
    int   face = SANS;
    int   px = 12;
    int   cell = 0;     // fixed cell width; 0: proportional
    bool  bold = false; // the regular glyphs thickened by one pixel
    int   ascent = 0, descent = 0, height = 0;
    bool  measured = false;
    Glyph glyphs[256];
};

struct Font_Spec {
    int  face, px, cell;
    bool bold;
};

// What a font id stands for. Bold keeps the widths of the regular font, so
// that the sheets' layouts hold for both.
Font_Spec Spec_Of(int id) {
    bool bold = id >= 0 && (id & 0x10000) != 0;
    int  base = id < 0 ? 0x1000 : id & 0xFFFF;
    if (base < 0x1000)
        return base == 2 ? Font_Spec{MONO, 10, 6, bold} : Font_Spec{MONO, 13, 8, bold};
    switch (base) {
    case 0x1001: return {SANS, 15, 0, bold};
    case 0x1002: return {SANS, 9, 0, bold};
    default: return {SANS, 12, 0, bold};
    }
}

// An alpha image of a text: columns 0..w-1, rows -top..bottom about the
// baseline, anchored at the start of the baseline.
struct Text_Image {
    int                  w = 0, top = 0, bottom = 0;
    std::vector<uint8_t> alpha;
    int                  Rows() const { return top + bottom + 1; }
    uint8_t              At(int i, int j) const { return alpha[(j + top) * w + i]; }
};

struct Font_System {
    FT_Library                                  lib = nullptr;
    FT_Face                                     faces[FACE_COUNT] = {};
    bool                                        tried = false;
    bool                                        ok = false;
    std::map<int, std::unique_ptr<Raster_Font>> fonts; // by face * 1000 + px
    int                                         current = 0x1000;
    std::vector<int>                            kept;
    // Scalable text.
    double angle = 0, expansion = 1, spacing = 0, height = 12;

    ~Font_System() {
        for (FT_Face f : faces) {
            if (f) FT_Done_Face(f);
        }
        if (lib) FT_Done_FreeType(lib);
    }
};

Font_System& Fonts() {
    static Font_System s;
    return s;
}

bool File_Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Find_Font_Dir() {
    const char* dir = getenv("EC3_FONT_DIR");
    if (dir && *dir) return dir;
    for (const char* d : kFontDirs) {
        if (File_Exists(std::string(d) + "/" + kFaceFiles[SANS])) return d;
    }
    return kFontDirs[0];
}

bool Load_Faces() {
    Font_System& fs = Fonts();
    if (fs.tried) return fs.ok;
    fs.tried = true;
    if (FT_Init_FreeType(&fs.lib) != 0) {
        fprintf(stderr, "Init_RFont: FreeType does not start\n");
        return false;
    }
    std::string dir = Find_Font_Dir();
    for (int i = 0; i < FACE_COUNT; ++i) {
        std::string path = dir + "/" + kFaceFiles[i];
        if (FT_New_Face(fs.lib, path.c_str(), 0, &fs.faces[i]) != 0) fs.faces[i] = nullptr;
    }
    if (!fs.faces[SANS] || !fs.faces[MONO]) {
        fprintf(stderr,
                "Init_RFont: the fonts %s and %s are not in %s (set EC3_FONT_DIR); texts are not "
                "drawn and measure 0\n",
                kFaceFiles[SANS], kFaceFiles[MONO], dir.c_str());
        return false;
    }
    fs.ok = true;
    return true;
}

FT_Face Face_Of(int face) {
    return Fonts().faces[face];
}

void Load_Glyph(Raster_Font& font, unsigned char byte) {
    Glyph& g = font.glyphs[byte];
    g.loaded = true;
    if (byte == 0) return;
    char32_t code = System_Font_Unicode(byte);
    FT_Face  face = Face_Of(font.face);
    FT_UInt  index = FT_Get_Char_Index(face, code);
    if (index == 0 && font.face == MONO) {
        // A sign the fixed-pitch face lacks comes from the proportional one.
        FT_Face other = Face_Of(SANS);
        FT_UInt j = FT_Get_Char_Index(other, code);
        if (j != 0) {
            face = other;
            index = j;
        }
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.px));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) {
        g.advance = font.cell ? font.cell : font.px / 2;
        return;
    }
    FT_GlyphSlot slot = face->glyph;
    g.advance =
        font.cell ? font.cell : static_cast<int>(std::lround(slot->linearHoriAdvance / 65536.0));
    const FT_Bitmap& bm = slot->bitmap;
    int              bw = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    // Bold: every row ORed with itself one pixel further right.
    int                  iw = bw + (font.bold && bw > 0 ? 1 : 0);
    std::vector<uint8_t> ink(static_cast<size_t>(iw) * h, 0);
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        uint8_t*             out = &ink[static_cast<size_t>(y) * iw];
        for (int x = 0; x < bw; ++x) {
            out[x] = std::max(out[x], row[x]);
            if (font.bold) out[x + 1] = std::max(out[x + 1], row[x]);
        }
    }
    int w = iw, left = slot->bitmap_left, skip = 0;
    if (w > g.advance) {
        // Wider than its cell: the middle of the ink is kept.
        skip = (w - g.advance) / 2;
        w = g.advance;
        left = 0;
    } else {
        left = std::clamp(left, 0, g.advance - w);
    }
    g.left = left;
    g.top = slot->bitmap_top;
    g.w = w;
    g.h = h;
    g.alpha.assign(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            g.alpha[static_cast<size_t>(y) * w + x] = ink[static_cast<size_t>(y) * iw + x + skip];
    }
}

const Glyph& Glyph_Of(Raster_Font& font, unsigned char byte) {
    if (!font.glyphs[byte].loaded) Load_Glyph(font, byte);
    return font.glyphs[byte];
}

// The font of an id, loaded and measured; null without font files.
Raster_Font* Font_Of(int id) {
    if (!Load_Faces()) return nullptr;
    Font_Spec want = Spec_Of(id);
    int       key = want.face * 1000 + want.px + (want.bold ? 100000 : 0);
    auto&     slot = Fonts().fonts[key];
    if (!slot) {
        slot = std::make_unique<Raster_Font>();
        slot->face = want.face;
        slot->px = want.px;
        slot->cell = want.cell;
        slot->bold = want.bold;
    }
    Raster_Font& f = *slot;
    if (!f.measured) {
        f.measured = true;
        // Ascent and descent of the plain letters and digits.
        const char* probe = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        for (const char* p = probe; *p; ++p) {
            const Glyph& g = Glyph_Of(f, static_cast<unsigned char>(*p));
            if (g.h == 0) continue;
            f.ascent = std::max(f.ascent, g.top);
            f.descent = std::max(f.descent, g.h - g.top);
        }
        FT_Face face = Face_Of(f.face);
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(f.px));
        f.height = static_cast<int>(face->size->metrics.height >> 6);
    }
    return &f;
}

size_t Length_Of(const char* text, int len) {
    if (!text) return 0;
    return len < 0 ? strlen(text) : static_cast<size_t>(len);
}

// The text as an image in the raster font.
Text_Image Image_Of(Raster_Font& f, const char* text, size_t n) {
    Text_Image img;
    img.top = f.ascent;
    img.bottom = f.descent;
    for (size_t i = 0; i < n; ++i) {
        const Glyph& g = Glyph_Of(f, static_cast<unsigned char>(text[i]));
        img.w += g.advance;
        if (g.h > 0) {
            img.top = std::max(img.top, g.top);
            img.bottom = std::max(img.bottom, g.h - g.top - 1);
        }
    }
    if (img.w == 0) return img;
    img.alpha.assign(static_cast<size_t>(img.w) * img.Rows(), 0);
    int pen = 0;
    for (size_t i = 0; i < n; ++i) {
        const Glyph& g = Glyph_Of(f, static_cast<unsigned char>(text[i]));
        for (int y = 0; y < g.h; ++y) {
            int row = y - g.top + img.top;
            for (int x = 0; x < g.w; ++x) {
                uint8_t& a = img.alpha[static_cast<size_t>(row) * img.w + pen + g.left + x];
                a = std::max(a, g.alpha[static_cast<size_t>(y) * g.w + x]);
            }
        }
        pen += g.advance;
    }
    return img;
}

// Screen position of image pixel (i, j) for the turn k (0, 90, 180, 270
// degrees counter-clockwise) about the anchor.
void Turn(int k, int i, int j, int& dx, int& dy) {
    switch (k) {
    case 1: dx = j, dy = -i; break;
    case 2: dx = -i, dy = -j; break;
    case 3: dx = -j, dy = i; break;
    default: dx = i, dy = j; break;
    }
}

// The box of the drawn pixels of a text, kept while the layout trace is on.
struct Ink_Box {
    int  x1 = 1 << 30, y1 = 1 << 30, x2 = -(1 << 30), y2 = -(1 << 30);
    void Add(int x, int y) {
        const Px_State& p = Px();
        if (x < p.vx1 || x > p.vx2 || y < p.vy1 || y > p.vy2) return;
        if (x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return;
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }
    void Report(int font, const char* text, size_t n) const {
        if (x2 >= x1) Draw_Trace_Text(x1, y1, x2, y2, font, text, n);
    }
};

void Draw_Image(const Text_Image& img, int ax, int ay, int k, const char* text, size_t n) {
    if (img.w == 0 || !Screen_Pixels()) return;
    uint32_t   rgb = Colour_Rgb(Px().fg);
    const bool trace = Draw_Trace_On();
    Ink_Box    ink;
    for (int j = -img.top; j <= img.bottom; ++j) {
        for (int i = 0; i < img.w; ++i) {
            uint8_t a = img.At(i, j);
            if (!a) continue;
            int dx, dy;
            Turn(k, i, j, dx, dy);
            Raster_Blend(ax + dx, ay + dy, rgb, a);
            if (trace) ink.Add(ax + dx, ay + dy);
        }
    }
    if (trace) ink.Report(Fonts().current, text, n);
}

int Floor_Div(int a, int b) {
    int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Anchor of a text box in the alignment box. The box of the text before the
// turn runs over columns 0..w-1 and rows -ascent..descent.
void Align(int x1, int y1, int x2, int y2, int w, int ascent, int descent, int code, int k, int& ax,
           int& ay) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // The turned box relative to the anchor.
    int       bx0 = 1 << 30, by0 = 1 << 30, bx1 = -(1 << 30), by1 = -(1 << 30);
    const int ci[2] = {0, std::max(w - 1, 0)}, cj[2] = {-ascent, descent};
    for (int a : ci) {
        for (int b : cj) {
            int dx, dy;
            Turn(k, a, b, dx, dy);
            bx0 = std::min(bx0, dx);
            bx1 = std::max(bx1, dx);
            by0 = std::min(by0, dy);
            by1 = std::max(by1, dy);
        }
    }
    bool in_box = (code & 0xC0) == 0xC0;
    int  h = code & 7, v = code & 0x38;
    if (h & 1) {
        ax = x1 - bx0;
    } else if (h & 4) {
        ax = x2 - bx1;
    } else if ((h & 2) || in_box) {
        ax = x1 + Floor_Div((x2 - x1 + 1) - (bx1 - bx0 + 1), 2) - bx0;
    } else {
        ax = x1;
    }
    if (v & 32) {
        ay = y1 - by0;
    } else if (v & 8) {
        ay = y2 - by1;
    } else if ((v & 16) || in_box) {
        ay = y1 + Floor_Div((y2 - y1 + 1) - (by1 - by0 + 1), 2) - by0;
    } else {
        ay = y2;
    }
}

int Turn_Of(int code) {
    if (code & 1024) return 3;
    if (code & 512) return 2;
    if (code & 256) return 1;
    return 0;
}

void Select(int font) {
    Font_System& fs = Fonts();
    fs.current = font;
    Raster_Font* f = Font_Of(font);
    if (f) RFONT_HEIGHT = f->height;
}

// The scalable text as an image at the current height and expansion.
Text_Image Scalable_Image(const char* text, size_t n, int& ascent, int& descent) {
    Text_Image   img;
    Font_System& fs = Fonts();
    ascent = descent = 0;
    if (!Load_Faces() || n == 0) return img;
    FT_Face face = Face_Of(SANS);
    double  px = std::clamp(fs.height, 1.0, 512.0);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(px)));
    FT_Matrix m = {static_cast<FT_Fixed>(std::lround(std::clamp(fs.expansion, 0.05, 20.0) * 65536)),
                   0, 0, 0x10000};
    FT_Set_Transform(face, &m, nullptr);
    struct Piece {
        int                  x, left, top, w, h;
        std::vector<uint8_t> alpha;
    };
    std::vector<Piece> pieces;
    double             pen = 0;
    int                top = 0, bottom = 0, right = 0;
    ascent = static_cast<int>(std::lround(px * 0.76));
    descent = static_cast<int>(std::lround(px * 0.24));
    for (size_t i = 0; i < n; ++i) {
        FT_UInt index =
            FT_Get_Char_Index(face, System_Font_Unicode(static_cast<unsigned char>(text[i])));
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0 ||
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0)
            continue;
        FT_GlyphSlot slot = face->glyph;
        Piece        p;
        p.x = static_cast<int>(std::lround(pen));
        p.left = slot->bitmap_left;
        p.top = slot->bitmap_top;
        p.w = static_cast<int>(slot->bitmap.width);
        p.h = static_cast<int>(slot->bitmap.rows);
        p.alpha.resize(static_cast<size_t>(p.w) * p.h);
        for (int y = 0; y < p.h; ++y) {
            memcpy(&p.alpha[static_cast<size_t>(y) * p.w],
                   slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch,
                   static_cast<size_t>(p.w));
        }
        top = std::max(top, p.top);
        bottom = std::max(bottom, p.h - p.top - 1);
        right = std::max(right, p.x + std::max(p.left, 0) + p.w);
        pen += slot->advance.x / 64.0 + fs.spacing * px;
        pieces.push_back(std::move(p));
    }
    FT_Set_Transform(face, nullptr, nullptr);
    // The width is the advance without the spacing after the last sign.
    img.w = std::max(static_cast<int>(std::lround(pen - fs.spacing * px)), right);
    img.top = std::max(top, ascent);
    img.bottom = std::max(bottom, descent);
    if (img.w <= 0) {
        img.w = 0;
        return img;
    }
    img.alpha.assign(static_cast<size_t>(img.w) * img.Rows(), 0);
    for (const Piece& p : pieces) {
        for (int y = 0; y < p.h; ++y) {
            for (int x = 0; x < p.w; ++x) {
                int i = p.x + std::max(p.left, 0) + x, j = y - p.top;
                if (i < 0 || i >= img.w) continue;
                uint8_t& a = img.alpha[static_cast<size_t>(j + img.top) * img.w + i];
                a = std::max(a, p.alpha[static_cast<size_t>(y) * p.w + x]);
            }
        }
    }
    return img;
}

} // namespace

int Init_RFont() {
    if (!Load_Faces()) return -1;
    Fonts().kept.clear();
    Select(0x1000);
    return 0;
}

void Pop_RFont(int font) {
    Font_System& fs = Fonts();
    // Nesting deeper than any caller goes is a missing Push_RFont; the
    // oldest entry goes so that the stack cannot grow without end.
    if (fs.kept.size() >= 256) fs.kept.erase(fs.kept.begin());
    fs.kept.push_back(fs.current);
    Select(font);
}

void Push_RFont() {
    Font_System& fs = Fonts();
    if (fs.kept.empty()) return;
    int font = fs.kept.back();
    fs.kept.pop_back();
    Select(font);
}

void pxSFnt(int font) {
    Select(font);
}

void Set_RFont(int font) {
    Select(font);
}

int Current_RFont() {
    return Fonts().current;
}

int pxQTxX(const char* text, int len, int* box) {
    Raster_Font* f = Font_Of(Fonts().current);
    int          w = 0;
    if (f) {
        size_t n = Length_Of(text, len);
        for (size_t i = 0; i < n; ++i)
            w += Glyph_Of(*f, static_cast<unsigned char>(text[i])).advance;
    }
    if (box) {
        box[0] = 0;
        box[1] = f ? -f->ascent : 0;
        box[2] = w;
        box[3] = f ? f->descent : 0;
    }
    return w;
}

void pxText(int x, int y, const char* text, int len) {
    Raster_Font* f = Font_Of(Fonts().current);
    if (!f || !Screen_Pixels()) return;
    const size_t n = Length_Of(text, len);
    Draw_Image(Image_Of(*f, text, n), x, y, 0, text, n);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int len, int code) {
    Raster_Font* f = Font_Of(Fonts().current);
    if (!f || !Screen_Pixels()) return;
    const size_t n = Length_Of(text, len);
    Text_Image   img = Image_Of(*f, text, n);
    int          k = Turn_Of(code), ax = 0, ay = 0;
    Align(x1, y1, x2, y2, img.w, f->ascent, f->descent, code, k, ax, ay);
    Draw_Image(img, ax, ay, k, text, n);
}

void pxRTxt(int x, int y, const char* text, int vertical, int horizontal) {
    pxBTxt(x, y, x, y, text, -1, (vertical & 0x38) | (horizontal & 7));
}

void pxOrnt(double angle, int) {
    Fonts().angle = angle;
}

void pxExpF(double factor) {
    Fonts().expansion = factor > 0 ? factor : 1;
}

void pxSpac(double share) {
    Fonts().spacing = share;
}

void pxChH(double height) {
    if (height > 0) Fonts().height = height;
}

int pxQGTX(const char* text, int len, int* box) {
    int        ascent = 0, descent = 0;
    Text_Image img = Scalable_Image(text, Length_Of(text, len), ascent, descent);
    if (box) {
        box[0] = 0;
        box[1] = -ascent;
        box[2] = img.w;
        box[3] = descent;
    }
    return img.w;
}

void pxGBTt(int x, int y, const char* text, int len, int code) {
    if (!Screen_Pixels()) return;
    int        ascent = 0, descent = 0;
    Text_Image img = Scalable_Image(text, Length_Of(text, len), ascent, descent);
    if (img.w == 0) return;
    // The anchor of the text before the turn, then every screen pixel near
    // the turned image looks up its source pixel.
    int ax = 0, ay = 0;
    Align(0, 0, 0, 0, img.w, ascent, descent, code & 0xFF, 0, ax, ay);
    double     a = Fonts().angle, c = std::cos(a), s = std::sin(a);
    uint32_t   rgb = Colour_Rgb(Px().fg);
    double     r = std::hypot(img.w + std::abs(ax), img.top + img.bottom + std::abs(ay)) + 2;
    const bool trace = Draw_Trace_On();
    Ink_Box    ink;
    for (int dy = static_cast<int>(-r); dy <= static_cast<int>(r); ++dy) {
        for (int dx = static_cast<int>(-r); dx <= static_cast<int>(r); ++dx) {
            // Screen y runs down: a turn by a counter-clockwise is (c, s; -s, c).
            double u = c * dx - s * dy - ax;
            double v = s * dx + c * dy - ay;
            int    i = static_cast<int>(std::floor(u + 0.5)),
                j = static_cast<int>(std::floor(v + 0.5));
            if (i < 0 || i >= img.w || j < -img.top || j > img.bottom) continue;
            uint8_t al = img.At(i, j);
            if (!al) continue;
            Raster_Blend(x + dx, y + dy, rgb, al);
            if (trace) ink.Add(x + dx, y + dy);
        }
    }
    if (trace) ink.Report(-1, text, Length_Of(text, len));
}

namespace {

// Swaps the scalable settings in for the length of a call.
struct Scalable_Settings {
    double angle, expansion, spacing, height;
    explicit Scalable_Settings(double h, double e, double s, double a) {
        Font_System& fs = Fonts();
        angle = fs.angle;
        expansion = fs.expansion;
        spacing = fs.spacing;
        height = fs.height;
        fs.angle = a;
        fs.expansion = e > 0 ? e : 1;
        fs.spacing = s;
        fs.height = h > 0 ? h : 12;
    }
    ~Scalable_Settings() {
        Font_System& fs = Fonts();
        fs.angle = angle;
        fs.expansion = expansion;
        fs.spacing = spacing;
        fs.height = height;
    }
};

} // namespace

void Draw_Scalable_Text(int x, int y, const char* text, int len, int code, double height,
                        double expansion, double spacing, double angle) {
    Scalable_Settings keep(height, expansion, spacing, angle);
    pxGBTt(x, y, text, len, code);
}

int Measure_Scalable_Text(const char* text, int len, double height, double expansion,
                          double spacing, int* ascent, int* descent) {
    Scalable_Settings keep(height, expansion, spacing, 0);
    int               box[4];
    int               w = pxQGTX(text, len, box);
    if (ascent) *ascent = -box[1];
    if (descent) *descent = box[3];
    return w;
}
