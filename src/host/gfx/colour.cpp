#include "host/gfx/colour.h"

namespace {

constexpr int kRgbTag = 0x01000000;

constexpr int Tagged(int r, int g, int b) {
    return kRgbTag | (r << 16) | (g << 8) | b;
}

struct Host_Code {
    int      code;
    uint32_t rgb;
};
// Our choice of the host's own colours.
const Host_Code kHostCodes[] = {
    {-1, 0xD4D0C8},  // sheet and menu background
    {-2, 0xFFFFFF},  // bevel light
    {-3, 0x808080},  // bevel dark
    {-6, 0x808080},  // inactive text
    {-9, 0x000000},  // active text
    {-15, 0x404040}, // bevel shadow
    {-21, 0xE0E0E0}, // first background of the screen sketches
};

const uint32_t kEga[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                           0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                           0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

uint32_t Host_Code_Rgb(int code) {
    for (const Host_Code& h : kHostCodes) {
        if (h.code == code) return h.rgb;
    }
    return kHostCodes[0].rgb;
}

uint32_t Palette_256(int i) {
    if (i < 16) return kEga[i];
    if (i < 232) {
        static const uint32_t kLevel[6] = {0, 95, 135, 175, 215, 255};
        int                   k = i - 16;
        return (kLevel[k / 36] << 16) | (kLevel[(k / 6) % 6] << 8) | kLevel[k % 6];
    }
    uint32_t v = 8 + 10 * static_cast<uint32_t>(i - 232);
    return (v << 16) | (v << 8) | v;
}

int Clamp_Byte(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

} // namespace

int WHITE_CI = Tagged(255, 255, 255);
int BLACK_CI = Tagged(0, 0, 0);
int BLUE_CI = Tagged(0, 0, 255);
int RED_CI = Tagged(255, 0, 0);
int MENUE_CI = Tagged(212, 208, 200);
int BUTTON_CI = Tagged(212, 208, 200);

int Nearest_RGB_Color(int r, int g, int b) {
    return Tagged(Clamp_Byte(r), Clamp_Byte(g), Clamp_Byte(b));
}

int Nearest_Color_Index(int r, int g, int b) {
    return Nearest_RGB_Color(r, g, b);
}

int GetKWSColor(int code) {
    if (code >= 0) return code;
    return kRgbTag | static_cast<int>(Host_Code_Rgb(code));
}

uint32_t Colour_Rgb(int index) {
    if (index < 0) return Host_Code_Rgb(index);
    if (index < 256) return Palette_256(index);
    return static_cast<uint32_t>(index) & 0xFFFFFF;
}

int pxQCR(int index, int* r, int* g, int* b) {
    uint32_t rgb = Colour_Rgb(index);
    if (r) *r = static_cast<int>((rgb >> 16) & 0xFF);
    if (g) *g = static_cast<int>((rgb >> 8) & 0xFF);
    if (b) *b = static_cast<int>(rgb & 0xFF);
    return 0;
}
