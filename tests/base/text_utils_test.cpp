// Keyword lines, quoted texts, trimming and padding, in-place text edits,
// conversions, file-name checks and the end of the run without memory.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/run_mode.h"
#include "base/text_utils.h"
#include "host/gfx/charset.h"

namespace {

// A temporary file holding the bytes.
struct Temp_File {
    FILE* f;
    explicit Temp_File(const std::string& bytes) : f(tmpfile()) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        rewind(f);
    }
    ~Temp_File() { fclose(f); }
};

TEST(TextUtils, QuotedStringKeeps255Characters) {
    Temp_File t("  \n\xAE" + std::string(300, 'a'));
    char      buf[300];
    EXPECT_EQ(Read_Quoted_String(t.f, buf), 255);
    EXPECT_EQ(std::string(buf), std::string(255, 'a'));
    EXPECT_EQ(fgetc(t.f), 'a'); // the rest stays unread
}

TEST(TextUtils, QuotedStringEmptyAndMissing) {
    char buf[300];
    {
        Temp_File t("\t\xAE\xAF rest");
        EXPECT_EQ(Read_Quoted_String(t.f, buf), 0);
        EXPECT_STREQ(buf, "");
    }
    {
        Temp_File t("abc");
        EXPECT_EQ(Read_Quoted_String(t.f, buf), -1);
        EXPECT_EQ(fgetc(t.f), 'b'); // the 'a' was consumed
    }
    {
        Temp_File t("\xAEStütze\xAF");
        EXPECT_EQ(Read_Quoted_String(t.f, buf), 6);
        EXPECT_STREQ(buf, "Stütze");
    }
}

TEST(TextUtils, KeywordLineIsAPrefixMatchAndReadsTheNumber) {
    Temp_File t("HEAD\r\nNODES 12\nEND\n");
    int       n = -1;
    EXPECT_EQ(Find_Keyword_Line("NODES", t.f, &n), 1);
    EXPECT_EQ(n, 12);
    EXPECT_EQ(Find_Keyword_Line("MISSING", t.f, &n), 0);
    EXPECT_EQ(Find_Keyword_Line("HEAD", t.f, nullptr), 1); // rewinds first

    Temp_File x("NODESX\n");
    n = 7;
    EXPECT_EQ(Find_Keyword_Line("NODES", x.f, &n), 1);
    EXPECT_EQ(n, 7); // no number behind the keyword: unchanged
}

TEST(TextUtils, PaddedCopyPadsAndCuts) {
    EXPECT_EQ(std::string(Padded_Copy("abcde", 8)), "abcde   ");
    EXPECT_EQ(std::string(Padded_Copy("abcdefghijkl", 8)), "abcdefgh");
    EXPECT_EQ(std::string(Padded_Copy(nullptr, 3)), "   ");
    EXPECT_EQ(std::string(Padded_Copy("x", 600)).size(), 511u);
}

TEST(TextUtils, TrimBlanksAndTrimmedLength) {
    EXPECT_STREQ(Trim_Blanks("   "), "");
    EXPECT_STREQ(Trim_Blanks("  a b  "), "a b");
    EXPECT_EQ(std::string(Trim_Blanks(std::string(700, 'x').c_str())).size(), 511u);
    EXPECT_EQ(Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Trimmed_Length("   "), 0);
}

TEST(TextUtils, CodePageConversionsAndEntities) {
    // Latin-1 bytes of "ÄÖÜßäöü" and their code page 850 forms.
    const std::string latin1 = "\xC4\xD6\xDC\xDF\xE4\xF6\xFC";
    const std::string cp850 = "\x8E\x99\x9A\xE1\x84\x94\x81";
    EXPECT_EQ(std::string(Latin1_To_Cp850(latin1.c_str())), cp850);
    EXPECT_EQ(std::string(Cp850_To_Latin1(cp850.c_str())), latin1);
    EXPECT_STREQ(Html_Umlauts("Größe ü"), "Gr&ouml;&szlig;e &uuml;");
    EXPECT_STREQ(Replace_Apostrophes("it's"), "it\xB4s");
    char t[] = "a b?c";
    EXPECT_EQ(Blanks_To_Question_Marks(t), 5);
    EXPECT_STREQ(t, "a?b?c");
    EXPECT_EQ(Question_Marks_To_Blanks(t), 5);
    EXPECT_STREQ(t, "a b c");
}

TEST(TextUtils, HtmlUmlautsStopsPast503Characters) {
    const std::string many(400, '\x81'); // 400 x "&uuml;" would be 2400
    const std::string out = Html_Umlauts(many.c_str());
    EXPECT_GT(out.size(), 503u);
    EXPECT_LE(out.size(), 510u);
}

TEST(TextUtils, FileNames) {
    struct Case {
        const char* name;
        int         ok;
    };
    const Case kCases[] = {{"...", 1}, {"a:b", 0}, {"..", 0},
                           {".", 0},   {"x?y", 0}, {"plan.txt", 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Check_File_Name(c.name, 0), c.ok);
    }
}

TEST(TextUtils, SignOf) {
    EXPECT_EQ(Sign_Of(0.0), 1);
    EXPECT_EQ(Sign_Of(-1e-9), -1);
}

TEST(TextEdits, TildesAndBlanks) {
    char one[] = "~";
    EXPECT_EQ(Tilde_To_Blank(one), 0);
    EXPECT_STREQ(one, " ");
    char two[] = "a~b";
    EXPECT_EQ(Tilde_To_Blank(two), 1);
    EXPECT_STREQ(two, "a b");
    char empty[] = "";
    EXPECT_EQ(Tilde_To_Blank(empty), 0);
    char three[] = "a b c";
    EXPECT_EQ(Blank_To_Tilde(three), 1);
    EXPECT_STREQ(three, "a~b~c");
}

TEST(TextEdits, TrimPadAndUpper) {
    char a[] = "  ab c  ";
    EXPECT_EQ(Trim_Text(a), 1);
    EXPECT_STREQ(a, "ab c");
    char b[] = "   ";
    EXPECT_EQ(Trim_Text(b), 1);
    EXPECT_STREQ(b, "");
    char c[] = " a b ";
    EXPECT_EQ(Remove_Blanks(c), 1);
    EXPECT_STREQ(c, "ab");
    char d[] = "  ";
    EXPECT_EQ(Remove_Blanks(d), 0);
    char e[8] = "ab";
    Pad_To_Width(e, 5);
    EXPECT_STREQ(e, "ab  ");
    char f[] = "abcdef";
    Pad_To_Width(f, 5);
    EXPECT_STREQ(f, "abcd");
    char g[] = "stütze s235";
    To_Upper(g);
    EXPECT_STREQ(g, "STüTZE S235"); // toupper of the C locale leaves code-page bytes alone
    char h[8] = "xyz";
    Copy_Bounded(h, "abcdef", 4);
    EXPECT_STREQ(h, "abc");
    Copy_Bounded(h, "", 4);
    EXPECT_STREQ(h, "abc");
}

TEST(TextEdits, DefaultPair) {
    double a = 0, b = 0;
    Get_Default_Pair(5, &a, &b);
    EXPECT_DOUBLE_EQ(a, 18.0);
    EXPECT_DOUBLE_EQ(b, 24.0);
}

TEST(TextUtilsDeathTest, OutOfMemoryInRefreshModeWritesThreeLinesAndExitsWithZero) {
    Frame_Set_Refresh_Mode(1);
    EXPECT_EXIT(
        Fatal_Out_Of_Memory(), ::testing::ExitedWithCode(0),
        "Die Aktion erfordert eine Speicherkapazit\xC3\xA4t.*\n.*zur Verf.*\n.*mu\xC3\x9F leider "
        "abgebrochen");
    Frame_Set_Refresh_Mode(0);
}

} // namespace
