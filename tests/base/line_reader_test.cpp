// Keyword lines, text lines and number readers.

#include "base/line_reader.h"

#include "support/scratch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Stream {
    FILE* f;
    explicit Stream(const std::string& bytes) : f(Stream_Of(bytes)) {}
    ~Stream() {
        if (f) fclose(f);
    }
};

std::string Next_Line(FILE* f) {
    char buf[256];
    Read_Text_Line(f, buf, sizeof buf);
    return buf;
}

} // namespace

TEST(FindLineWithKeyword, MatchesLinesThatBeginWithIt) {
    Stream s("#EO\n#EOC\nafter first\n#EOCX more\nafter second\n");
    EXPECT_EQ(Find_Line_With_Keyword(s.f, "#EOC", 0), 1);
    EXPECT_EQ(Next_Line(s.f), "after first");
    EXPECT_EQ(Find_Line_With_Keyword(s.f, "#EOC", 0), 1);
    EXPECT_EQ(Next_Line(s.f), "after second");
    EXPECT_EQ(Find_Line_With_Keyword(s.f, "#EOC", 0), 0);
    EXPECT_EQ(Find_Line_With_Keyword(s.f, "#EOC", 1), 1); // rewound
    EXPECT_EQ(Next_Line(s.f), "after first");
}

TEST(FindLineWithKeyword, ShorterLinesNeverMatch) {
    Stream s("#E\n#EO\n");
    EXPECT_EQ(Find_Line_With_Keyword(s.f, "#EOC", 0), 0);
}

TEST(FindLineWithKeyword, CrLfLines) {
    Stream s("#KXP_HEADER\r\n1 2\r\n#KXP_PARAM\r\n3 4\r\n");
    EXPECT_EQ(Find_Line_With_Keyword(s.f, "#KXP_PARAM", 0), 1);
    EXPECT_EQ(Next_Line(s.f), "3 4");
}

TEST(FindLineWithKeyword, OnlyTheFirst100CharactersCount) {
    const std::string head(100, 'k');
    Stream            s(head + "A rest\nnext\n");
    EXPECT_EQ(Find_Line_With_Keyword(s.f, (head + "B").c_str(), 0), 1);
    EXPECT_EQ(Next_Line(s.f), "next");
}

TEST(FindLineWithKeyword, BadArguments) {
    Stream s("x\n");
    EXPECT_EQ(Find_Line_With_Keyword(nullptr, "x", 1), 0);
    EXPECT_EQ(Find_Line_With_Keyword(s.f, nullptr, 1), 0);
    EXPECT_EQ(Find_Line_With_Keyword(s.f, "", 1), 0);
}

TEST(ReadTextLine, CutsAndSkipsTheRest) {
    Stream s("abcdef\r\nxy\nlast");
    char   buf[4];
    EXPECT_EQ(Read_Text_Line(s.f, buf, 4), 4);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(Read_Text_Line(s.f, buf, 4), 3);
    EXPECT_STREQ(buf, "xy");
    EXPECT_EQ(Read_Text_Line(s.f, buf, 4), 4); // end of file ends the line
    EXPECT_STREQ(buf, "las");
    EXPECT_EQ(Read_Text_Line(s.f, nullptr, 4), -1);
    EXPECT_EQ(Read_Text_Line(s.f, buf, 0), -1);
    EXPECT_EQ(Read_Text_Line(nullptr, buf, 4), 1);
    EXPECT_STREQ(buf, "");
}

TEST(SkipRestOfLine, ReturnsTheLineEndOrEof) {
    Stream s("abc\r\ndef");
    EXPECT_EQ(Skip_Rest_Of_Line(s.f), '\n');
    EXPECT_EQ(fgetc(s.f), 'd');
    EXPECT_EQ(Skip_Rest_Of_Line(s.f), EOF);
    EXPECT_EQ(Skip_Rest_Of_Line(nullptr), EOF);
}

TEST(TextGetc, CarriageReturnAloneStays) {
    Stream s("a\rb\r\r\n");
    EXPECT_EQ(Text_Getc(s.f), 'a');
    EXPECT_EQ(Text_Getc(s.f), '\r');
    EXPECT_EQ(Text_Getc(s.f), 'b');
    EXPECT_EQ(Text_Getc(s.f), '\r');
    EXPECT_EQ(Text_Getc(s.f), '\n');
    EXPECT_EQ(Text_Getc(s.f), EOF);
}

TEST(ReadLineInts, DecimalHexOctalThenAWord) {
    Stream s("12 0x1F 017 word 5\n7\n");
    int    v[6] = {-1, -1, -1, -1, -1, -1};
    EXPECT_EQ(Read_Line_Ints(s.f, v, 6), 1);
    const int expected[6] = {12, 31, 15, 0, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(v[i], expected[i]) << i;
    EXPECT_EQ(Read_Line_Ints(s.f, v, 2), 1); // the next line
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[1], 0);
    v[0] = -1;
    EXPECT_EQ(Read_Line_Ints(s.f, v, 2), 0); // end of file: zeros
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(Read_Line_Ints(nullptr, v, 2), 0);
}

TEST(ReadLineInts, OutOfRangeFieldStops) {
    Stream s("3 99999999999 4\n");
    int    v[3];
    EXPECT_EQ(Read_Line_Ints(s.f, v, 3), 1);
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 0);
}

TEST(ReadLineInts, NoValuesWantedStillReadsTheLine) {
    Stream s("1 2\n3\n");
    int    v[1];
    EXPECT_EQ(Read_Line_Ints(s.f, v, 0), 1);
    EXPECT_EQ(Read_Line_Ints(s.f, v, 1), 1);
    EXPECT_EQ(v[0], 3);
}

// A line longer than any fixed buffer is still one line: the next read starts
// on the following line, not inside a number of this one.
TEST(ReadLineDoubles, LongLineIsReadWhole) {
    std::string line;
    for (int i = 0; i < 80; ++i) line += "1.2345 ";
    Stream s(line + "\n9.5\n");
    double v[2];
    EXPECT_EQ(Read_Line_Doubles(s.f, v, 2), 1);
    EXPECT_DOUBLE_EQ(v[0], 1.2345);
    EXPECT_EQ(Read_Line_Doubles(s.f, v, 2), 1);
    EXPECT_DOUBLE_EQ(v[0], 9.5);
    EXPECT_DOUBLE_EQ(v[1], 0.0);
}

TEST(ReadLineDoubles, CrLfAndWordsThatLookLikeInfinity) {
    Stream s("1.5 -2e3\r\n2.5 INFO 3\r\nnan 1\r\n");
    double v[3];
    EXPECT_EQ(Read_Line_Doubles(s.f, v, 3), 1);
    EXPECT_DOUBLE_EQ(v[0], 1.5);
    EXPECT_DOUBLE_EQ(v[1], -2000.0);
    EXPECT_DOUBLE_EQ(v[2], 0.0);
    EXPECT_EQ(Read_Line_Doubles(s.f, v, 3), 1);
    EXPECT_DOUBLE_EQ(v[0], 2.5);
    EXPECT_DOUBLE_EQ(v[1], 0.0); // "INFO" is a word, not infinity
    EXPECT_DOUBLE_EQ(v[2], 0.0);
    EXPECT_EQ(Read_Line_Doubles(s.f, v, 3), 1);
    EXPECT_DOUBLE_EQ(v[0], 0.0);
}

TEST(ReadDoubles, AcrossLinesUntilAWord) {
    Stream s("1.5 2.5\n3.5 word\n");
    double v[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Read_Doubles(s.f, v, 4), 3);
    EXPECT_DOUBLE_EQ(v[0], 1.5);
    EXPECT_DOUBLE_EQ(v[1], 2.5);
    EXPECT_DOUBLE_EQ(v[2], 3.5);
    EXPECT_DOUBLE_EQ(v[3], 0.0);
    EXPECT_EQ(Read_Doubles(nullptr, v, 4), 0);
    EXPECT_EQ(Read_Doubles(s.f, nullptr, 4), 0);
    EXPECT_EQ(Read_Doubles(s.f, v, 0), 0);
}

TEST(ReadDoubles, InfinityIsNoNumber) {
    Stream s("4 inf 5");
    double v[3];
    EXPECT_EQ(Read_Doubles(s.f, v, 3), 1);
    EXPECT_DOUBLE_EQ(v[0], 4.0);
    EXPECT_DOUBLE_EQ(v[1], 0.0);
}

// Every spelling "%lf" takes for a non-finite value is refused; finite
// spellings that older files may hold (exponents, hex, signs) are kept.
struct FiniteCase {
    const char* text;
    bool        read;
    double      value;
};
const FiniteCase kFinite[] = {
    {"nan", false, 0},        {"NAN", false, 0},
    {"-nan", false, 0},       {"nan(0x1)", false, 0},
    {"inf", false, 0},        {"-inf", false, 0},
    {"+INFINITY", false, 0},  {"1e999", false, 0},
    {"word", false, 0},       {"", false, 0},
    {"-2.5", true, -2.5},     {"1.5e3", true, 1500.0},
    {"0x1p3", true, 8.0},     {"+0.000000", true, 0.0},
    {"1e-320", true, 1e-320}, {"\n\n 7.25", true, 7.25},
};
TEST(ReadFiniteDouble, RefusesNanAndInfinity) {
    for (const auto& c : kFinite) {
        SCOPED_TRACE(c.text);
        Stream s(c.text);
        double v = -99;
        EXPECT_EQ(Read_Finite_Double(s.f, &v), c.read);
        EXPECT_DOUBLE_EQ(v, c.read ? c.value : -99);
    }
    double v = 0;
    EXPECT_FALSE(Read_Finite_Double(nullptr, &v));
}

TEST(LineAtPosition, NamesTheLineOfARefusedNumber) {
    Stream s(" 7\r\n 1 2\n\n 3 nan 4\n");
    double v[3];
    EXPECT_EQ(Line_At_Position(s.f), 1);
    EXPECT_EQ(Read_Doubles(s.f, v, 3), 3);
    EXPECT_EQ(Line_At_Position(s.f), 2);
    EXPECT_TRUE(Read_Finite_Double(s.f, v));
    EXPECT_FALSE(Read_Finite_Double(s.f, v));
    EXPECT_EQ(Line_At_Position(s.f), 4);
    // The position is kept: the next number is read where reading stopped.
    EXPECT_TRUE(Read_Finite_Double(s.f, v));
    EXPECT_DOUBLE_EQ(v[0], 4.0);
    EXPECT_EQ(Line_At_Position(nullptr), 0);
}

TEST(ReadInts, AcrossCrLfLines) {
    Stream s("7 0x10\r\n010 x 9");
    int    v[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Read_Ints(s.f, v, 4), 3);
    EXPECT_EQ(v[0], 7);
    EXPECT_EQ(v[1], 16);
    EXPECT_EQ(v[2], 8);
    EXPECT_EQ(v[3], 0);
}
