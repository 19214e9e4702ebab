#include "host/gfx/charset.h"

#include <cstring>

namespace {

// Bytes 0x00..0x1F and 0x7F: the picture characters of the DOS screen font.
const char32_t kLowPictures[32] = {0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                   0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                   0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                   0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Bytes 0x80..0xFF of code page 850.
const char32_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, // D0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0, // F8
};

// The bytes that the system's texts use for Greek letters and signs.
struct Symbol_Byte {
    unsigned char byte;
    char32_t      code;
};
const Symbol_Byte kSymbols[] = {
    {0x88, 0x21D2}, // => implies
    {0x89, 0x2030}, // per mille
    {0x8C, 0x2300}, // diameter
    {0xA3, 0x0394}, // Delta
    {0xB2, 0x03A3}, // Sigma (sum)
    {0xB8, 0x03C8}, // psi
    {0xBA, 0x03B1}, // alpha
    {0xBB, 0x03B2}, // beta
    {0xBE, 0x03B5}, // epsilon
    {0xC0, 0x03B3}, // gamma
    {0xC1, 0x03BE}, // xi
    {0xC9, 0x03C0}, // pi
    {0xCA, 0x03D1}, // theta symbol (twist)
    {0xCB, 0x03C1}, // rho
    {0xCC, 0x03C3}, // sigma
    {0xD0, 0x03C9}, // omega
    {0xD3, 0x03B7}, // eta
    {0xD6, 0x03C4}, // tau
    {0xDA, 0x03B8}, // theta
    {0xEC, 0x221E}, // infinity
    {0xF2, 0x2265}, // greater or equal
    {0xF3, 0x2264}, // less or equal
    {0xF7, 0x2248}, // almost equal
    {0xFA, 0x00B3}, // cube
    {0xFD, 0x00B2}, // square
};

} // namespace

char32_t Cp850_To_Unicode(unsigned char byte) {
    if (byte < 0x20) return kLowPictures[byte];
    if (byte == 0x7F) return 0x2302;
    if (byte < 0x80) return byte;
    return kHigh[byte - 0x80];
}

char32_t System_Font_Unicode(unsigned char byte) {
    for (const Symbol_Byte& s : kSymbols) {
        if (s.byte == byte) return s.code;
    }
    return Cp850_To_Unicode(byte);
}

int Unicode_To_Cp850(char32_t code) {
    if (code == 0) return 0;
    if (code >= 0x20 && code < 0x7F) return static_cast<int>(code);
    for (int b = 1; b < 256; ++b) {
        if (Cp850_To_Unicode(static_cast<unsigned char>(b)) == code) return b;
    }
    for (const Symbol_Byte& s : kSymbols) {
        if (s.code == code) return s.byte;
    }
    return -1;
}

std::string Cp850_To_Utf8(const char* text, int n) {
    std::string out;
    if (!text) return out;
    size_t len = n < 0 ? strlen(text) : static_cast<size_t>(n);
    for (size_t i = 0; i < len; ++i) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // Control bytes stay controls in a title or on the terminal.
        if (b < 0x20 || b == 0x7F) {
            out += static_cast<char>(b);
        } else {
            Append_Utf8(out, Cp850_To_Unicode(b));
        }
    }
    return out;
}

std::string Utf8_To_Cp850(const char* text, size_t n) {
    std::string out;
    size_t      i = 0;
    while (text && i < n) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t      c = 0;
        int           more = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            more = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            more = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            more = 3;
        } else {
            ++i; // a stray continuation byte
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n) {
                ok = false;
                break;
            }
            unsigned char t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (t & 0x3F);
        }
        if (!ok) {
            ++i;
            continue;
        }
        i += static_cast<size_t>(more) + 1;
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        int byte = Unicode_To_Cp850(c);
        if (byte > 0) out += static_cast<char>(byte);
    }
    return out;
}

void Append_Utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
