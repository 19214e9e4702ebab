// The byte tables of the host layer against the C library's own CP850
// converter, and the symbol bytes of the system's fonts.

#include "host/gfx/charset.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <cstring>

namespace {

// The code point of one CP850 byte by iconv.
char32_t Iconv_Cp850(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-32LE", "CP850");
    if (cd == reinterpret_cast<iconv_t>(-1)) return 0xFFFFFFFF;
    char   in[1] = {static_cast<char>(byte)};
    char   out[4] = {0, 0, 0, 0};
    char*  ip = in;
    char*  op = out;
    size_t il = 1, ol = 4;
    size_t rc = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    if (rc == static_cast<size_t>(-1)) return 0xFFFFFFFF;
    unsigned char* u = reinterpret_cast<unsigned char*>(out);
    return static_cast<char32_t>(u[0] | (u[1] << 8) | (u[2] << 16) | (u[3] << 24));
}

} // namespace

TEST(HostCharset, CodePageTableMatchesTheCLibrary) {
    for (int b = 0x20; b < 0x100; ++b) {
        if (b == 0x7F) continue;
        SCOPED_TRACE(b);
        EXPECT_EQ(Cp850_To_Unicode(static_cast<unsigned char>(b)),
                  Iconv_Cp850(static_cast<unsigned char>(b)));
    }
}

struct Symbol_Case {
    unsigned char byte;
    char32_t      glyph;
};
// The symbol bytes that the printouts and sheets use.
const Symbol_Case kSymbols[] = {
    {0xC0, U'γ'}, {0xBB, U'β'}, {0xBA, U'α'}, {0xCC, U'σ'}, {0xD6, U'τ'}, {0xF3, U'≤'},
    {0xF2, U'≥'}, {0xF7, U'≈'}, {0xEC, U'∞'}, {0xFD, U'²'}, {0xFA, U'³'}, {0xBE, U'ε'},
    {0xCB, U'ρ'}, {0x8C, U'⌀'}, {0x89, U'‰'}, {0xDA, U'θ'}, {0xC9, U'π'}, {0xA3, U'Δ'},
    {0xB2, U'Σ'}, {0x88, U'⇒'}, {0xC1, U'ξ'}, {0xD3, U'η'}, {0xD0, U'ω'}, {0xF8, U'°'},
};

TEST(HostCharset, SystemFontsShowTheSymbolBytes) {
    for (const Symbol_Case& c : kSymbols) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(System_Font_Unicode(c.byte), c.glyph);
    }
    // Everything else is the code page: umlauts, quotes and the markup byte.
    EXPECT_EQ(System_Font_Unicode(static_cast<unsigned char>("ä"[0])), U'ä');
    EXPECT_EQ(System_Font_Unicode(0xAE), U'«');
    EXPECT_EQ(System_Font_Unicode(0xCE), U'╬');
    EXPECT_EQ(System_Font_Unicode('A'), U'A');
}

TEST(HostCharset, Utf8RoundTrip) {
    const char* cp = "Größe «Naht» ╬";
    std::string utf8 = Cp850_To_Utf8(cp);
    EXPECT_EQ(utf8, std::string(reinterpret_cast<const char*>(u8"Größe «Naht» ╬")));
    EXPECT_EQ(Utf8_To_Cp850(utf8.data(), utf8.size()), std::string(cp));
}

TEST(HostCharset, TypedSymbolsBecomeTheirBytesAndUnknownCharactersAreDropped) {
    const char* typed = reinterpret_cast<const char*>(u8"α≤1€x");
    std::string bytes = Utf8_To_Cp850(typed, strlen(typed));
    ASSERT_EQ(bytes.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xBA);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xF3);
    EXPECT_EQ(bytes.substr(2), "1x");
    // A cut sequence is dropped, the rest is kept.
    EXPECT_EQ(Utf8_To_Cp850("a\xC3", 2), "a");
    EXPECT_EQ(Unicode_To_Cp850(0x20AC), -1);
}
