#include "host/gfx/sheet_frames.h"

#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/raster.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Keeps the caller's colour for the length of a drawer.
struct Keep_Colour {
    int colour;
    Keep_Colour() : colour(pxQFgc(nullptr)) {}
    ~Keep_Colour() { pxFgc(colour); }
};

void Frame_Line(int colour, int x1, int y1, int x2, int y2) {
    pxFgc(colour);
    int  style = Px().line_style;
    auto mask = Px().line_mask;
    Px().line_mask = 0xFFFFFFFFu;
    pxLine(x1, y1, x2, y2);
    Px().line_mask = mask;
    Px().line_style = style;
}

// One ring of a bevel: light on the top and left, dark on the bottom and right.
void Bevel(int x1, int y1, int x2, int y2, int light, int dark) {
    Frame_Line(light, x1, y1, x2 - 1, y1);
    Frame_Line(light, x1, y1, x1, y2 - 1);
    Frame_Line(dark, x1, y2, x2, y2);
    Frame_Line(dark, x2, y1, x2, y2);
}

// The icons as text pictures: '.' transparent, k black, w white, r red,
// g grey, d dark grey, l light grey, G green, b blue.
struct Icon {
    int         id;
    int         w, h;
    const char* rows[16];
};

const Icon kIcons[] = {
    {TREE_IMAGE_DELETE,
     14,
     16,
     {"..............", "..............", ".rr........rr.", ".rrr......rrr.", "..rrr....rrr..",
      "...rrr..rrr...", "....rrrrrr....", ".....rrrr.....", ".....rrrr.....", "....rrrrrr....",
      "...rrr..rrr...", "..rrr....rrr..", ".rrr......rrr.", ".rr........rr.", "..............",
      ".............."}},
    {TREE_IMAGE_DUPLICATE,
     18,
     16,
     {"..................", "kkkkkkkk..........", "kwwwwwwk..........", "kwgggwwk..........",
      "kwwwwkkkkkkkk.....", "kwgggkwwwwwwk.....", "kwwwwkwgggwwk.....", "kwgggkwwwwwwk..G..",
      "kwwwwkwgggwwk..G..", "kkkkkkwwwwwwkGGGGG", ".....kwgggwwk..G..", ".....kwwwwwwk..G..",
      ".....kwgggwwk.....", ".....kwwwwwwk.....", ".....kkkkkkkk.....", ".................."}},
    {TREE_IMAGE_APPEND,
     35,
     16,
     {"...................................", "...................................",
      "...................................", ".kkkkkkkkkkkkkkkkkkkkkkkk..........",
      ".kwwwwwwwwwwwwwwwwwwwwwwk....GG....", ".kwggggggwwggggggwwggggwk....GG....",
      ".kwwwwwwwwwwwwwwwwwwwwwwk....GG....", ".kkkkkkkkkkkkkkkkkkkkkkkk.GGGGGGGG.",
      ".kwwwwwwwwwwwwwwwwwwwwwwk.GGGGGGGG.", ".kwwwwwwwwwwwwwwwwwwwwwwk....GG....",
      ".kwwwwwwwwwwwwwwwwwwwwwwk....GG....", ".kkkkkkkkkkkkkkkkkkkkkkkk....GG....",
      "...................................", "...................................",
      "...................................", "..................................."}},
    {TREE_IMAGE_COLUMN_MENU,
     14,
     16,
     {"..............", "..............", ".dddddddddddd.", ".dllllllllllk.", ".dllllllllllk.",
      ".dllllllllllk.", ".dlkkkkkkkklk.", ".dllkkkkkkllk.", ".dlllkkkklllk.", ".dllllkkllllk.",
      ".dllllllllllk.", ".dllllllllllk.", ".kkkkkkkkkkkk.", "..............", "..............",
      ".............."}},
    {TREE_IMAGE_CHECK_ON,
     13,
     13,
     {"ddddddddddddw", "dkkkkkkkkkklw", "dkwwwwwwwwwlw", "dkwwwwwwwkwlw", "dkwwwwwwkkwlw",
      "dkwkwwwkkkwlw", "dkwkkwkkkwwlw", "dkwkkkkkwwwlw", "dkwwkkkwwwwlw", "dkwwwkwwwwwlw",
      "dkwwwwwwwwwlw", "dlllllllllllw", "wwwwwwwwwwwww"}},
    {TREE_IMAGE_CHECK_OFF,
     13,
     13,
     {"ddddddddddddw", "dkkkkkkkkkklw", "dkwwwwwwwwwlw", "dkwwwwwwwwwlw", "dkwwwwwwwwwlw",
      "dkwwwwwwwwwlw", "dkwwwwwwwwwlw", "dkwwwwwwwwwlw", "dkwwwwwwwwwlw", "dkwwwwwwwwwlw",
      "dkwwwwwwwwwlw", "dlllllllllllw", "wwwwwwwwwwwww"}},
    {TREE_IMAGE_RADIO_ON,
     13,
     13,
     {"....ddddd....", "..ddkkkkkdd..", ".dkkwwwwwkkl.", ".dkwwwwwwwwl.", "dkwwwkkkwwwlw",
      "dkwwkkkkkwwlw", "dkwwkkkkkwwlw", "dkwwkkkkkwwlw", "dkwwwkkkwwwlw", ".dwwwwwwwwwl.",
      ".dlwwwwwwwll.", "..llwwwwwll..", "....lllll...."}},
    {TREE_IMAGE_RADIO_OFF,
     13,
     13,
     {"....ddddd....", "..ddkkkkkdd..", ".dkkwwwwwkkl.", ".dkwwwwwwwwl.", "dkwwwwwwwwwlw",
      "dkwwwwwwwwwlw", "dkwwwwwwwwwlw", "dkwwwwwwwwwlw", "dkwwwwwwwwwlw", ".dwwwwwwwwwl.",
      ".dlwwwwwwwll.", "..llwwwwwll..", "....lllll...."}},
};

uint32_t Icon_Colour(char c, bool greyed) {
    uint32_t rgb;
    switch (c) {
    case 'k': rgb = 0x000000; break;
    case 'w': rgb = 0xFFFFFF; break;
    case 'r': rgb = 0xC80000; break;
    case 'g': rgb = 0xA0A0A0; break;
    case 'd': rgb = 0x606060; break;
    case 'l': rgb = 0xE0E0E0; break;
    case 'G': rgb = 0x008C00; break;
    case 'b': rgb = 0x0040A0; break;
    default: rgb = 0x000000; break;
    }
    if (!greyed) return rgb;
    // Greyed: the grey of the colour's brightness, lifted towards white.
    uint32_t v = (((rgb >> 16) & 0xFF) * 30 + ((rgb >> 8) & 0xFF) * 59 + (rgb & 0xFF) * 11) / 100;
    v = 128 + v / 2;
    return (v << 16) | (v << 8) | v;
}

const Icon* Find_Icon(int image) {
    int id = image == TREE_IMAGE_DUPLICATE_OFF ? TREE_IMAGE_DUPLICATE : image;
    for (const Icon& i : kIcons) {
        if (i.id == id) return &i;
    }
    return nullptr;
}

} // namespace

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int) {
    Keep_Colour keep;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int white = GetKWSColor(-2), grey = GetKWSColor(-3), shadow = GetKWSColor(-15),
              face = GetKWSColor(-1);
    switch (style) {
    case 1: Bevel(x1, y1, x2, y2, white, grey); break;
    case 2: Bevel(x1, y1, x2, y2, grey, white); break;
    case 3:
        Bevel(x1, y1, x2, y2, face, shadow);
        Bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, white, grey);
        break;
    case 4:
        Bevel(x1, y1, x2, y2, grey, white);
        Bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, shadow, face);
        break;
    default:
        Bevel(x1, y1, x2, y2, grey, white);
        Bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, white, grey);
        break;
    }
}

void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) {
    Keep_Colour keep;
    pxFgc(GetKWSColor(-1));
    pxRect(x1, y1, x2, y2);
    Draw_Funny_Area_to_PS(3, x1, y1, x2, y2, 0);
}

void Draw_Funny_Text_to_PS(int x, int y, const char* text, int colour, int style) {
    Keep_Colour keep;
    if (style == 2) {
        pxFgc(GetKWSColor(-2));
        pxText(x + 1, y + 1, text, -1);
    }
    pxFgc(colour);
    pxText(x, y, text, -1);
}

void Draw_Funny_Line_to_PS(int, int x1, int y1, int x2, int y2) {
    Keep_Colour keep;
    bool        flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
    Frame_Line(GetKWSColor(-3), x1, y1, x2, y2);
    if (flat) {
        Frame_Line(GetKWSColor(-2), x1, y1 + 1, x2, y2 + 1);
    } else {
        Frame_Line(GetKWSColor(-2), x1 + 1, y1, x2 + 1, y2);
    }
}

void Draw_Line_Box_Text(int x, int y, int height, int margin, double angle, const char* text,
                        int fg, int bg, int frame) {
    if (!text) return;
    Keep_Colour keep;
    double      h = height > 0 ? height : 10;
    int         asc = 0, desc = 0;
    int         w = Measure_Scalable_Text(text, -1, h, 1.0, 0.0, &asc, &desc);
    double      a = angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    // The box about the text's centre, turned counter-clockwise on the screen.
    double       hw = w / 2.0 + margin, top = (asc + desc) / 2.0 + margin;
    const double cu[4] = {-hw, hw, hw, -hw}, cv[4] = {-top, -top, top, top};
    int          xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = static_cast<int>(std::lround(x + cu[i] * c + cv[i] * s));
        ys[i] = static_cast<int>(std::lround(y - cu[i] * s + cv[i] * c));
    }
    pxFgc(bg);
    pxFill(4, xs, ys);
    if (frame) {
        pxFgc(fg);
        for (int i = 0; i < 4; ++i) pxLine(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4]);
    }
    pxFgc(fg);
    Draw_Scalable_Text(x, y, text, -1, 0xC0, h, 1.0, 0.0, a);
}

bool Tree_View_Image_Size(int image, int* w, int* h) {
    const Icon* icon = Find_Icon(image);
    if (!icon) return false;
    if (w) *w = icon->w;
    if (h) *h = icon->h;
    return true;
}

void Draw_TreeViewImage(int image, int cx, int cy, int) {
    const Icon* icon = Find_Icon(image);
    if (!icon) return;
    bool greyed = image == TREE_IMAGE_DUPLICATE_OFF;
    int  x0 = cx - icon->w / 2, y0 = cy - icon->h / 2;
    for (int j = 0; j < icon->h; ++j) {
        const char* row = icon->rows[j];
        for (int i = 0; i < icon->w && row[i]; ++i) {
            if (row[i] == '.') continue;
            Raster_Copy(x0 + i, y0 + j, Icon_Colour(row[i], greyed));
        }
    }
}

int Draw_RPC_File(const char* name, int, int) {
    static bool told = false;
    if (!told) {
        fprintf(stderr, "Draw_RPC_File %s: pictures of the RPC format are not drawn\n",
                name ? name : "");
        told = true;
    }
    return -1;
}
