// Keyword lines, quoted texts, trimming and padding, conversions, file-name
// checks, progress slots, the time-out and the segment hit test.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/gfx/screen_save.h"
#include "host/ui/scripted_screen.h"
#include "shell/frame_seams.h"
#include "shell/text_utils.h"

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

TEST(TextUtils, SevenProgressBoxesAreRefused) {
    Progress_Box_Reset();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Progress_Box_Open(10, 10 + 20 * i, 100, 0), i);
    EXPECT_EQ(Progress_Box_Open(10, 200, 100, 0), -1);
    Progress_Box_Set(0, 1.5);
    EXPECT_EQ(Progress_Box_Fill(0), 100);
    Progress_Box_Set(0, -0.2);
    EXPECT_EQ(Progress_Box_Fill(0), 0);
    Progress_Box_Set(1, 0.255);
    EXPECT_EQ(Progress_Box_Fill(1), 25); // truncated
    Progress_Box_Close(2);
    EXPECT_EQ(Progress_Box_Open(10, 200, 100, 0), 2);
    Progress_Box_Reset();
}

TEST(TextUtils, TimeoutOfZeroIsReachedAtOnceAndAnHourIsNot) {
    Set_Timeout(0.0);
    EXPECT_EQ(Timeout_Reached(), 1);
    Set_Timeout(3600.0);
    EXPECT_EQ(Timeout_Reached(), 0);
}

TEST(TextUtils, PointNearSegment) {
    EXPECT_EQ(Get_Pick_Tolerance(), 3);
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 50, 3), 1);
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 50, 4), 0);
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 104, 0), 0);   // beyond the widened box
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 100, 50, 52), 1); // 2 / sqrt 2 = 1.41 away
    EXPECT_EQ(Point_Near_Segment(5, 5, 5, 5, 5, 5), 0);
}

TEST(TextUtils, SignOf) {
    EXPECT_EQ(Sign_Of(0.0), 1);
    EXPECT_EQ(Sign_Of(-1e-9), -1);
}

using TextUtilsScreen = ScriptedScreen;

TEST_F(TextUtilsScreen, SavedRectangleIsClearedAndPutBack) {
    Open("");
    pxFgc(Nearest_RGB_Color(200, 0, 0));
    pxLine(0, 0, 799, 599);
    const std::vector<uint32_t> before = Snapshot();
    Save_And_Clear_Rectangle(40, 30, 139, 79);
    const uint32_t sheet = Colour_Rgb(GetKWSColor(-1));
    EXPECT_EQ(Count(sheet, 40, 30, 139, 79), 100 * 50);
    Restore_Saved_Rectangle();
    EXPECT_TRUE(Snapshot() == before);
    Restore_Saved_Rectangle(); // put back already: nothing
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(Screen_Save_Depth(), 0);
}

TEST_F(TextUtilsScreen, FramedProgressBoxPutsBackItsOwnRectangle) {
    Open("");
    Progress_Box_Reset();
    pxFgc(Nearest_RGB_Color(0, 0, 200));
    pxLine(0, 599, 799, 0);
    const std::vector<uint32_t> before = Snapshot();
    const int                   a = Progress_Box_Open(100, 100, 200, 1);
    const int                   b = Progress_Box_Open(100, 300, 150, 1);
    Save_And_Clear_Rectangle(500, 400, 600, 450);
    Progress_Box_Set(a, 0.5);
    Progress_Box_Close(a); // not the later rectangles
    Progress_Box_Close(b);
    Restore_Saved_Rectangle();
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(Screen_Save_Depth(), 0);
    Progress_Box_Reset();
}

TEST(TextUtilsDeathTest, OutOfMemoryInRefreshModeWritesThreeLinesAndExitsWithZero) {
    Frame_Set_Refresh_Mode(1);
    EXPECT_EXIT(
        Fatal_Out_Of_Memory(), ::testing::ExitedWithCode(0),
        "Die Aktion erfordert eine Speicherkapazit.*\n.*zur Verf.*\n.*muß leider abgebrochen");
    Frame_Set_Refresh_Mode(0);
}

} // namespace
