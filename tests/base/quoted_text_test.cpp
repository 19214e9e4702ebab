// «» texts, delimited texts, trimming and padded copies.

#include "base/quoted_text.h"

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

} // namespace

TEST(GuillemetString, TextAfterBlanksAndLineEnds) {
    Stream s(" \t\n\r\n  «Stütze HEA 200»\n«»x«zwei»");
    ASSERT_NE(s.f, nullptr);
    char buf[kGuillemet_Buffer_Size];
    EXPECT_EQ(Read_Guillemet_String(s.f, buf), 14);
    EXPECT_STREQ(buf, "Stütze HEA 200");
    EXPECT_EQ(static_cast<unsigned char>(buf[2]), 0x81); // ü in code page 850
    EXPECT_EQ(Read_Guillemet_String(s.f, buf), 0);       // «»
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Guillemet_String(s.f, buf), 0); // 'x' is no «, and is consumed
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Read_Guillemet_String(s.f, buf), 4);
    EXPECT_STREQ(buf, "zwei");
    EXPECT_EQ(Read_Guillemet_String(s.f, buf), 0); // end of file
}

TEST(GuillemetString, LongTextKeeps99AndTheNextReadStartsAfterIt) {
    std::string text;
    for (int i = 0; i < 150; ++i) text.push_back(static_cast<char>('A' + i % 26));
    Stream s("«" + text + "» «next»");
    char   buf[kGuillemet_Buffer_Size];
    EXPECT_EQ(Read_Guillemet_String(s.f, buf), 99);
    EXPECT_EQ(std::string(buf), text.substr(0, 99));
    EXPECT_EQ(Read_Guillemet_String(s.f, buf), 4);
    EXPECT_STREQ(buf, "next");
}

TEST(GuillemetString, TextCutOffByTheEndOfFile) {
    Stream s("«abc");
    char   buf[kGuillemet_Buffer_Size];
    EXPECT_EQ(Read_Guillemet_String(s.f, buf), 3);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(Read_Guillemet_String(nullptr, buf), 0);
    EXPECT_EQ(Read_Guillemet_String(s.f, nullptr), 0);
}

TEST(GuillemetString, WriteQuotesWithCodePage850Bytes) {
    Stream s("");
    EXPECT_EQ(Write_Guillemet_String(s.f, "HEA 200"), 0);
    EXPECT_EQ(Write_Guillemet_String(s.f, nullptr), 0);
    EXPECT_EQ(Stream_Bytes(s.f), "\xAEHEA 200\xAF\xAE\xAF");
    EXPECT_EQ(Write_Guillemet_String(nullptr, "x"), 1);
}

TEST(DelimitedString, CutTextConsumesThroughTheClosingCharacter) {
    Stream s("  (abcdefg)rest");
    char   buf[5];
    EXPECT_EQ(Read_Delimited_String(s.f, buf, 5, '(', ')'), 4);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(fgetc(s.f), 'r');
}

TEST(DelimitedString, GuillemetsAsCharOrByteValue) {
    Stream s("«eins» «zwei» <drei>");
    char   buf[20];
    EXPECT_EQ(Read_Delimited_String(s.f, buf, 20, '«', '»'), 4);
    EXPECT_STREQ(buf, "eins");
    EXPECT_EQ(Read_Delimited_String(s.f, buf, 20, 0xAE, 0xAF), 4);
    EXPECT_STREQ(buf, "zwei");
    EXPECT_EQ(Read_Delimited_String(s.f, buf, 20, 0xAE, 0xAF), 0); // '<' is no «
    EXPECT_STREQ(buf, "");
}

TEST(DelimitedString, BadArguments) {
    Stream s("(x)");
    char   buf[8];
    EXPECT_EQ(Read_Delimited_String(s.f, nullptr, 8, '(', ')'), -1);
    EXPECT_EQ(Read_Delimited_String(s.f, buf, 0, '(', ')'), -1);
    EXPECT_EQ(Read_Delimited_String(nullptr, buf, 8, '(', ')'), -1);
    EXPECT_EQ(Write_Delimited_String(nullptr, "x", '(', ')'), 1);
}

TEST(DelimitedString, Write) {
    Stream s("");
    EXPECT_EQ(Write_Delimited_String(s.f, "C:/bilder/logo.bmp", '«', '»'), 0);
    EXPECT_EQ(Write_Delimited_String(s.f, nullptr, '<', '>'), 0);
    EXPECT_EQ(Stream_Bytes(s.f), "\xAE"
                                 "C:/bilder/logo.bmp\xAF<>");
}

struct TrimCase {
    const char* text;
    int         flags;
    const char* result;
};
const TrimCase kTrim[] = {
    {"  ab c  ", Trim_Leading, "ab c  "},
    {"  ab c  ", Trim_Trailing, "  ab c"},
    {"  ab c  ", Trim_Leading | Trim_Trailing, "ab c"},
    {"\t\n ab\r\n", Trim_Leading | Trim_Trailing, "ab"},
    {"    ", Trim_Trailing, ""},
    {"    ", Trim_Leading, ""},
    {"", Trim_Leading | Trim_Trailing, ""},
    {" ab ", 0, " ab "},
};

TEST(TrimString, ByFlags) {
    for (const auto& c : kTrim) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" flags " << c.flags);
        char buf[32];
        snprintf(buf, sizeof buf, "%s", c.text);
        EXPECT_EQ(Trim_String(buf, c.flags), static_cast<int>(strlen(c.result)));
        EXPECT_STREQ(buf, c.result);
    }
    EXPECT_EQ(Trim_String(nullptr, 3), 0);
}

TEST(TrimString, CodePage850LettersAreNotWhiteSpace) {
    char buf[] = "\xFF"
                 "ab\xA0"; // bytes above 0x7F stay
    EXPECT_EQ(Trim_String(buf, Trim_Leading | Trim_Trailing), 4);
}

struct PadCase {
    const char* source;
    int         size;
    int         flags;
    const char* result;
};
const PadCase kPad[] = {
    {"ab", 6, Trim_Pad, "ab   "},
    {"abcdefgh", 4, 0, "abc"},
    {"abcdefgh", 4, Trim_Pad, "abc"},
    {"  x ", 6, Trim_Leading | Trim_Trailing | Trim_Pad, "x    "},
    {"  x ", 6, Trim_Leading, "x "},
    {"ab", 1, Trim_Pad, ""},
    {nullptr, 6, 0, ""},
};

TEST(CopyTrimPad, Cases) {
    for (const auto& c : kPad) {
        SCOPED_TRACE(testing::Message() << (c.source ? c.source : "(null)") << " size " << c.size);
        char buf[16] = "garbage";
        EXPECT_EQ(Copy_Trim_Pad(c.source, buf, c.size, c.flags),
                  static_cast<int>(strlen(c.result)));
        EXPECT_STREQ(buf, c.result);
    }
    char buf[4];
    EXPECT_EQ(Copy_Trim_Pad("ab", nullptr, 4, 0), 0);
    EXPECT_EQ(Copy_Trim_Pad("ab", buf, 0, 0), 0);
}
