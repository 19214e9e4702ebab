// The 0xCE markup of printout texts and the characters of the symbol bytes.

#include <gtest/gtest.h>

#include <string>

#include "host/viewer/zoz_markup.h"

namespace {

// The styles of the character at a byte offset of the UTF-8 text.
const Zoz_Run_Style* Style_At(const Zoz_Styled_Text& t, size_t offset) {
    for (const Zoz_Span& s : t.spans)
        if (offset >= s.begin && offset < s.end) return &s.style;
    return nullptr;
}

std::string U8(const char8_t* s) {
    return reinterpret_cast<const char*>(s);
}

Zoz_Styled_Text Read(const std::string& bytes) {
    Zoz_Markup_State state;
    return Zoz_Read_Markup(bytes, state);
}

struct Sign_Case {
    const char*    bytes; // CP850 bytes as the writers put them
    const char8_t* utf8;  // what the printout shows
};
// The symbol bytes of the printout fonts (docs/zoz-format.md section 8).
const Sign_Case kSigns[] = {
    {"\xBA", u8"α"},
    {"\xBB", u8"β"},
    {"\xC0", u8"γ"},
    {"\xA3", u8"Δ"},
    {"\xBE", u8"ε"},
    {"\xD3", u8"η"},
    {"\xC1", u8"ξ"},
    {"\xCA", u8"ϑ"},
    {"\xDA", u8"θ"},
    {"\xC9", u8"π"},
    {"\xCB", u8"ρ"},
    {"\xCC", u8"σ"},
    {"\xD6", u8"τ"},
    {"\xF3", u8"≤"},
    {"\xF2", u8"≥"},
    {"\xF7", u8"≈"},
    {"\xEC", u8"∞"},
    {"\x88", u8"⇒"},
    {"\x89", u8"‰"},
    {"\x8C", u8"⌀"},
    {"\xB2", u8"Σ"},
    {"\xFD", u8"²"},
    {"\xFA", u8"³"},
    {"\xF8", u8"°"},
    {"\xD0", u8"ω"},
    {"\xB8", u8"ψ"},
    // Code page 850 for the rest.
    {"\x84", u8"ä"},
    {"\x94", u8"ö"},
    {"\x81", u8"ü"},
    {"\xE1", u8"ß"},
    {"\x8E", u8"Ä"},
    {"\xAE", u8"«"},
    {"\xAF", u8"»"},
    {"A", u8"A"},
};

} // namespace

TEST(ZozMarkup, SymbolBytesShowTheirSigns) {
    for (const auto& c : kSigns) {
        SCOPED_TRACE(U8(c.utf8));
        EXPECT_EQ(Read(c.bytes).utf8, U8(c.utf8));
        EXPECT_EQ(Zoz_Bytes_Utf8(c.bytes), U8(c.utf8));
    }
    // The same code points spelled out.
    EXPECT_EQ(Read("\xCC").utf8, "\xCF\x83");     // U+03C3 sigma
    EXPECT_EQ(Read("\xF3").utf8, "\xE2\x89\xA4"); // U+2264 less or equal
    EXPECT_EQ(Read("\xF2").utf8, "\xE2\x89\xA5"); // U+2265 greater or equal
    EXPECT_EQ(Read("\xC0").utf8, "\xCE\xB3");     // U+03B3 gamma
    EXPECT_EQ(Read("\xD6").utf8, "\xCF\x84");     // U+03C4 tau
    EXPECT_EQ(Read("\xFD").utf8, "\xC2\xB2");     // U+00B2 superscript two
    EXPECT_EQ(Read("\xFA").utf8, "\xC2\xB3");     // U+00B3 superscript three
    EXPECT_EQ(Read("\x81").utf8, "\xC3\xBC");     // U+00FC u umlaut
}

// A line shows each of its bytes as that byte alone shows: runs of plain
// letters beside control bytes (shown as blanks), symbol bytes and markup,
// all 256 bytes in a row, each in one span of its style.
TEST(ZozMarkup, ALineShowsEachByteAsItShowsAlone) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string lines[] = {all, all + all,
                                 "ab\x01"
                                 "cd\x84"
                                 "ef\x7Fgh\t"
                                 "ij",
                                 "xyz"};
    for (const std::string& bytes : lines) {
        std::string alone;
        for (char c : bytes) alone += Zoz_Bytes_Utf8(std::string(1, c));
        Zoz_Markup_State      state;
        const Zoz_Styled_Text t = Zoz_Read_Markup(bytes, state, true);
        EXPECT_EQ(t.utf8, alone);
        ASSERT_EQ(t.spans.size(), 1u);
        EXPECT_EQ(t.spans[0].end, alone.size());
    }
    EXPECT_EQ(Zoz_Bytes_Utf8("a\x01\x1F\x7F"
                             "b"),
              "a   b");
    // With markup: the plain runs on each side of a style change.
    const Zoz_Styled_Text t = Read("ab\x01"
                                   "c\x84"
                                   "d\xCE"
                                   "bef\x02"
                                   "g");
    EXPECT_EQ(t.utf8, "ab c\xC3\xA4"
                      "def g");
    ASSERT_EQ(t.spans.size(), 2u);
    EXPECT_EQ(t.spans[0].end, 7u); // "ab c", the two bytes of "ä", "d"
    EXPECT_FALSE(t.spans[0].style.bold);
    EXPECT_TRUE(t.spans[1].style.bold);
    EXPECT_EQ(t.spans[1].end, t.utf8.size());
}

TEST(ZozMarkup, MarkupBytesShowNothing) {
    struct Case {
        const char* bytes;
        const char* text;
    };
    const Case cases[] = {
        {"cm╬/2╬r", "cm2"},
        {"╬@1.1.╬tLasten", "1.1.\tLasten"},
        {"a╬{C 1 230 0 0}rot╬{C 768}b", "arotb"},
        {"A ╬{╬L 0 -1 -1 1.000000 1.000000 }B", "A B"},
        {"x╬", "x"},          // a markup byte at the very end
        {"x╬qy", "xy"},       // an unknown letter
        {"x╬{offen", "x"},    // a bracket without its end runs to the line's end
        {"a\tb\x01", "a b "}, // control bytes show as blanks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(Read(c.bytes).utf8, c.text);
    }
}

TEST(ZozMarkup, StyleLettersAndTheirEnds) {
    const Zoz_Styled_Text t = Read("a╬bB╬rc╬\\d╬re╬/f╬rg╬uh╬ri╬sj╬rk╬Tl");
    ASSERT_EQ(t.utf8, "aBcdefghijkl");
    EXPECT_FALSE(Style_At(t, 0)->bold);
    EXPECT_TRUE(Style_At(t, 1)->bold);
    EXPECT_FALSE(Style_At(t, 2)->bold);
    EXPECT_EQ(Style_At(t, 3)->script, -1);
    EXPECT_EQ(Style_At(t, 5)->script, 1);
    EXPECT_EQ(Style_At(t, 6)->script, 0);
    EXPECT_TRUE(Style_At(t, 7)->underline);
    EXPECT_LT(Style_At(t, 9)->size, 1.0);
    EXPECT_TRUE(Style_At(t, 11)->italic);
    EXPECT_LT(Style_At(t, 11)->size, 1.0);
}

TEST(ZozMarkup, LineStylesEndWithTheLineOthersCarryOn) {
    Zoz_Markup_State      state;
    const Zoz_Styled_Text first = Zoz_Read_Markup("╬Hkopf ╬bfett", state);
    EXPECT_TRUE(Style_At(first, 0)->bold);
    const Zoz_Styled_Text third = Zoz_Read_Markup("╬r╬Bwichtig", state);
    EXPECT_TRUE(Style_At(third, 0)->bold);
    EXPECT_GT(Style_At(third, 0)->size, 1.0);
    const Zoz_Styled_Text fourth = Zoz_Read_Markup("normal", state);
    EXPECT_FALSE(Style_At(fourth, 0)->bold); // ╬B ended with its line
}

// A style left open at the end of its line: the styles of the line that
// follows it.
struct Open_Style_Case {
    const char*   line;  // ends with the style open
    Zoz_Run_Style after; // of the next line's text
};
Zoz_Run_Style Small(bool italic) {
    Zoz_Run_Style s;
    s.size = 0.8;
    s.italic = italic;
    return s;
}
const Open_Style_Case kOpen_Styles[] = {
    {"╬bfett", {}},
    {"╬ulinie", {}},
    {"╬_linie", {}},
    {"╬u╬bGEW╬r╬u", {}}, // the table writer's name of the type GEW
    {"╬b╬uStahlprofil", {}},
    {"W = 80.5 cm╬/3", {}},
    {"A╬\\w", {}},
    {"╬Hkopf", {}},
    {"╬Skurz", {}},
    // The small types last until ╬r.
    {"╬sklein", Small(false)},
    {"╬Tkursiv", Small(true)},
};

TEST(ZozMarkup, StylesLeftOpenEndWithTheLineButTheSmallTypes) {
    for (const Open_Style_Case& c : kOpen_Styles) {
        SCOPED_TRACE(c.line);
        Zoz_Markup_State state;
        Zoz_Read_Markup(c.line, state);
        const Zoz_Styled_Text next = Zoz_Read_Markup("weiter", state);
        ASSERT_EQ(next.spans.size(), 1u);
        const Zoz_Run_Style& s = next.spans[0].style;
        EXPECT_EQ(s.bold, c.after.bold);
        EXPECT_EQ(s.underline, c.after.underline);
        EXPECT_EQ(s.script, c.after.script);
        EXPECT_EQ(s.italic, c.after.italic);
        EXPECT_DOUBLE_EQ(s.size, c.after.size);
    }
}

TEST(ZozMarkup, ColoursUntilTheirEnd) {
    const Zoz_Styled_Text t = Read("╬{C 1 40 140 255}ok╬{C 768} ╬{C 1 300 -5 7}x");
    const Zoz_Run_Style*  ok = Style_At(t, 0);
    ASSERT_TRUE(ok->coloured);
    EXPECT_EQ(ok->r, 40);
    EXPECT_EQ(ok->g, 140);
    EXPECT_EQ(ok->b, 255);
    EXPECT_FALSE(Style_At(t, 2)->coloured);
    const Zoz_Run_Style* x = Style_At(t, 3);
    EXPECT_EQ(x->r, 255); // clamped
    EXPECT_EQ(x->g, 0);
    // ╬r ends the styles, not the colour.
    const Zoz_Styled_Text u = Read("╬{C 1 230 0 0}╬ba╬rb");
    EXPECT_TRUE(Style_At(u, 1)->coloured);
}

TEST(ZozMarkup, FramesAndRegions) {
    const Zoz_Styled_Text rule = Read("   1  ╬{╬L 0 -1 -1 1.000000 1.000000 }");
    ASSERT_EQ(rule.frames.size(), 1u);
    EXPECT_FALSE(rule.frames[0].region);
    EXPECT_TRUE(rule.frames[0].whole);
    EXPECT_DOUBLE_EQ(rule.frames[0].c, 1.0);
    EXPECT_DOUBLE_EQ(rule.frames[0].d, 1.0);

    const Zoz_Styled_Text part = Read("╬{╬L 0 0.25 0.75 0 1 }");
    ASSERT_EQ(part.frames.size(), 1u);
    EXPECT_FALSE(part.frames[0].whole);
    EXPECT_DOUBLE_EQ(part.frames[0].a, 0.25);
    EXPECT_DOUBLE_EQ(part.frames[0].b, 0.75);

    const Zoz_Styled_Text region = Read("╬{╬R 3884 -1 -1 -1 -1}x");
    ASSERT_EQ(region.frames.size(), 1u);
    EXPECT_TRUE(region.frames[0].region);
    EXPECT_TRUE(region.frames[0].framed);
    EXPECT_EQ(region.frames[0].pattern, 44);
    EXPECT_TRUE(region.frames[0].whole);

    EXPECT_TRUE(Read("╬{╬L 0 1}").frames.empty()); // too few numbers: nothing
}

TEST(ZozMarkup, VerbatimShowsTheMarkupBytes) {
    Zoz_Markup_State      state;
    const Zoz_Styled_Text t = Zoz_Read_Markup("a╬bc", state, true);
    EXPECT_EQ(t.utf8, "a\xE2\x95\xAC"
                      "bc"); // U+256C, the CP850 character of 0xCE
    EXPECT_FALSE(Style_At(t, 0)->bold);
}

TEST(ZozMarkup, PlainTextForTheOutline) {
    EXPECT_EQ(Zoz_Plain_Utf8("╬@1.1.╬tLasten"), "1.1. Lasten");
    EXPECT_EQ(Zoz_Plain_Utf8(" POS. 12: St\x81tze "), "POS. 12: St\xC3\xBCtze");
    EXPECT_EQ(Zoz_Plain_Utf8("╬H╬@2. Ergebnisse╬r"), "2. Ergebnisse");
    EXPECT_EQ(Zoz_Plain_Utf8("   "), "");
}
