// The 0xCE markup of printout texts, read into styled runs: a text line of a
// paragraph, a table row or a graphic text becomes UTF-8 text with style
// spans, tabs (as '\t') and the frame and region sequences it carries. The
// bytes are shown through the system fonts' byte-to-character table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The styles a markup letter switches on; all but colour end at "╬r", and
// all but colour and the small types (╬s, ╬T) also at the end of the line.
struct Zoz_Markup_State {
    bool    subscript = false;
    bool    superscript = false;
    bool    underline = false;
    bool    bold = false;
    bool    small = false;      // ╬s, until ╬r
    bool    small_line = false; // ╬S, until ╬r or the end of the line
    bool    heading = false;    // ╬H, until ╬r or the end of the line
    bool    emphasis = false;   // ╬B, until ╬r or the end of the line
    bool    italic_small = false;
    bool    coloured = false;
    uint8_t r = 0, g = 0, b = 0;
};

// The look of one run of characters.
struct Zoz_Run_Style {
    bool    bold = false;
    bool    italic = false;
    bool    underline = false;
    int     script = 0; // -1 subscript, 1 superscript
    double  size = 1.0; // factor on the base size
    bool    coloured = false;
    uint8_t r = 0, g = 0, b = 0;
};

struct Zoz_Span {
    size_t        begin; // byte offsets into the UTF-8 text
    size_t        end;
    Zoz_Run_Style style;
};

// "╬{╬L ...}" (a rule) or "╬{╬R ...}" (a filled region behind the line).
struct Zoz_Frame {
    bool   region = false;
    bool   whole = false; // across the whole line (a and b given as -1)
    double a = 0, b = 1;  // fractions of the line's width
    double c = 0, d = 0;  // fractions of the line's height, 0 top, 1 bottom
    int    pattern = 0;   // regions: fill pattern 0 to 64
    bool   framed = false;
};

struct Zoz_Styled_Text {
    std::string            utf8;
    std::vector<Zoz_Span>  spans;
    std::vector<Zoz_Frame> frames;
};

// Reads one line of bytes (no line feed). state carries the styles from line
// to line within a block; the styles that end with the line are ended when it
// returns. verbatim shows the markup bytes as characters. Never fails: any
// byte sequence gives some text.
Zoz_Styled_Text Zoz_Read_Markup(const std::string& bytes, Zoz_Markup_State& state,
                                bool verbatim = false);

// The text without markup, for outlines and messages: markup sequences
// dropped, "╬t" as a blank, leading and trailing blanks removed.
std::string Zoz_Plain_Utf8(const std::string& bytes);

// Bytes shown through the byte-to-character table as UTF-8, as they are
// (0xCE included); control bytes become blanks.
std::string Zoz_Bytes_Utf8(const std::string& bytes);
