#include "printout/stream_text.h"

#include <cstdarg>
#include <cstdio>

#include "printout/fixed_numbers.h"

namespace {

// Windows-1252 bytes of the code page 850 characters 0x80 to 0xFF. Characters
// without a counterpart have look-alikes: shades, blocks, 0xF2 and 0xFE "_";
// vertical box lines 0xA6; corners and crossings "+"; horizontal lines and
// T-pieces "-"; the upper half block 0xB7; the dotless i "i"; the no-break
// space a blank.
const unsigned char kCp850_To_Cp1252[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xC1, 0xC2, 0xC0, 0xA9, 0xA6, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0xB7,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20,
};

unsigned char To_Cp1252(unsigned char c) {
    if (c >= 0x80) return kCp850_To_Cp1252[c - 0x80];
    switch (c) {
    case 0x0F: return 0xA4; // ¤
    case 0x14: return 0xB6; // ¶
    case 0x15: return 0xA7; // §
    default: return c;
    }
}

constexpr unsigned char kMarkup = 0xCE;

} // namespace

const char* Compare_Sign_LE(float a, float b) {
    if (a < b) return "<";
    if (a > b) return ">";
    return "\xF3";
}

const char* Compare_Sign_GE(float a, float b) {
    if (a > b) return ">";
    if (a < b) return "<";
    return "\xF2";
}

const char* Sprintf_Static(const char* format, ...) {
    static char buffer[100];
    buffer[0] = '\0';
    if (!format) return buffer;
    va_list ap;
    va_start(ap, format);
    const int n = Format_Printed_Text(buffer, sizeof buffer, format, ap);
    va_end(ap);
    if (n < 0 || n >= static_cast<int>(sizeof buffer)) buffer[0] = '\0';
    return buffer;
}

void ZOZ_Strip_Markup(char* text, int strip, int convert) {
    if (!text) return;
    if (strip) {
        unsigned char* in = reinterpret_cast<unsigned char*>(text);
        unsigned char* out = in;
        while (*in) {
            if (*in != kMarkup) {
                *out++ = *in++;
                continue;
            }
            ++in;
            if (!*in) break;
            if (*in != '{') {
                ++in;
                continue;
            }
            while (*in && *in != '}' && *in != '\n') ++in;
            if (*in == '}') ++in;
        }
        *out = '\0';
    }
    if (convert)
        for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) *p = To_Cp1252(*p);
}
