// The comment editor's hand-over of the text, and the word wrap of the comment
// writer.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/free_text.h"
#include "host/gfx/font.h"
#include "model/user_comment.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"
#include "support/printout_lines.h"

namespace {

using Lines = std::vector<std::string>;

// A fixed-pitch stand-in for the raster font: 10 pixels a byte.
int Ten_Pixels_A_Byte(const char* text) {
    return 10 * static_cast<int>(strlen(text));
}

class UserComment : public ::testing::Test {
protected:
    void SetUp() override {
        ZOZ_Para_State_Reset();
        Set_Comment_Text_Width(nullptr);
        Set_User_Comment_Dialog(nullptr);
        Set_User_Comment_Wrap_Width(600);
    }
    void  TearDown() override { SetUp(); }
    Lines Printed(const char* text) {
        ZOZ_Para_State_Reset();
        Zoz_Capture doc;
        Print_User_Comment(doc.file(), text);
        return Printed_Lines(doc);
    }
};

int         g_room = 0;
std::string g_seen;
std::string g_title;

} // namespace

TEST_F(UserComment, WrapsAtTheLastBlankThatFits) {
    Set_Comment_Text_Width(Ten_Pixels_A_Byte);
    Set_User_Comment_Wrap_Width(100); // ten bytes
    EXPECT_EQ(Printed("aaa bbb ccc ddd"), (Lines{"aaa bbb ", "ccc ddd"}));
    // A word wider than the line is cut where the width is exceeded.
    EXPECT_EQ(Printed("abcdefghijklmno"), (Lines{"abcdefghij", "klmno"}));
    // The line feed behind a wrapped line is skipped like any other.
    EXPECT_EQ(Printed("aaaaaaaaaa \nb"), (Lines{"aaaaaaaaaa ", "b"}));
    // A remarks line of 150 bytes with blanks at 600 pixels of 10-pixel bytes.
    Set_User_Comment_Wrap_Width(600);
    std::string words;
    while (words.size() < 150) words += "wort ";
    words.resize(150);
    const Lines lines = Printed(words.c_str());
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 60u) << l;
    EXPECT_EQ(lines[0] + lines[1] + lines[2], words);
}

TEST_F(UserComment, LineFeedsEndLinesAndTwoInARowGiveAnEmptyLine) {
    for (bool measured : {false, true}) {
        SCOPED_TRACE(measured);
        Set_Comment_Text_Width(measured ? Ten_Pixels_A_Byte : nullptr);
        EXPECT_EQ(Printed("ab cd\n\nef\n"), (Lines{"ab cd", " ", "ef"}));
        EXPECT_EQ(Printed("\nx"), (Lines{" ", "x"}));
    }
    EXPECT_TRUE(Printed("").empty());
    EXPECT_TRUE(Printed(nullptr).empty());
    Print_User_Comment(nullptr, "text");
}

// Without the font files every text measures 0.
int No_Font(const char*) {
    return 0;
}

TEST_F(UserComment, WithoutAMeasureLongLinesStayWhole) {
    Set_Comment_Text_Width(No_Font);
    std::string line(2500, 'x');
    for (size_t i = 7; i < line.size(); i += 8) line[i] = ' ';
    EXPECT_EQ(Printed(line.c_str()), Lines{line});
}

// The default measure is the host's raster font, also without a window: a
// long remarks line is wrapped so that every line fits the width.
TEST_F(UserComment, DefaultMeasureIsTheHostsRasterFont) {
    if (Init_RFont() != 0) GTEST_SKIP() << "no font files";
    std::string words;
    while (words.size() < 400) words += "Bemerkung ";
    const Lines lines = Printed(words.c_str());
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_LE(pxQTxX(l.c_str(), -1, nullptr), 600) << l;
        joined += l;
    }
    EXPECT_EQ(joined, words);
}

TEST_F(UserComment, CancelledEditKeepsTheTextItWasGiven) {
    char* text = Text_Alloc_Copy("alte Bemerkung", 14);
    char* kept = Edit_User_Comment(text, "Vorbemerkungen");
    EXPECT_EQ(kept, text);
    EXPECT_STREQ(kept, "alte Bemerkung"); // not freed
    EXPECT_EQ(Edit_User_Comment(nullptr, "Vorbemerkungen"), nullptr);
    Text_Free(kept);
}

TEST_F(UserComment, ConfirmedEditReturnsANewCopy) {
    Set_User_Comment_Dialog([](char* buffer, int room, const char* title) {
        g_room = room;
        g_seen = buffer;
        g_title = title;
        strcat(buffer, " neu");
        return 1;
    });
    char* text = Text_Alloc_Copy("Zeile 1\nZeile 2", 15);
    char* edited = Edit_User_Comment(text, "Vorbemerkungen");
    ASSERT_NE(edited, nullptr);
    EXPECT_NE(edited, text); // the old text was released
    EXPECT_STREQ(edited, "Zeile 1\nZeile 2 neu");
    EXPECT_EQ(g_seen, "Zeile 1\nZeile 2");
    EXPECT_EQ(g_title, "Vorbemerkungen");
    EXPECT_EQ(g_room, 5000);
    Text_Free(edited);

    // No text: the editor starts on a line feed.
    char* fresh = Edit_User_Comment(nullptr, "T");
    EXPECT_STREQ(fresh, "\n neu");
    Text_Free(fresh);

    // Long texts get four times their length of room.
    std::string long_text(5000, 'a');
    char*       big = Text_Alloc_Copy(long_text.c_str(), 5000);
    char*       big_edited = Edit_User_Comment(big, "T");
    EXPECT_EQ(g_room, 20000);
    EXPECT_EQ(strlen(big_edited), 5004u);
    Text_Free(big_edited);
}

TEST_F(UserComment, BufferRoomAndDialogSize) {
    EXPECT_EQ(User_Comment_Buffer_Room(0), 5000);
    EXPECT_EQ(User_Comment_Buffer_Room(4996), 5000);
    EXPECT_EQ(User_Comment_Buffer_Room(4997), 19988);
    struct Case {
        int sw, sh, w;
    };
    const Case kCases[] = {{1024, 768, 600}, {800, 600, 550}, {640, 480, 430}, {600, 800, 550}};
    for (const Case& c : kCases) {
        int w = 0, h = 0;
        User_Comment_Dialog_Size(c.sw, c.sh, &w, &h);
        EXPECT_EQ(w, c.w) << c.sw << "x" << c.sh;
        EXPECT_EQ(h, 400);
    }
    EXPECT_EQ(User_Comment_Wrap_Width(), 600);
}

TEST_F(UserComment, CommentBlocksWithAndWithoutLogo) {
    Set_Comment_Text_Width(Ten_Pixels_A_Byte);
    Set_User_Comment_Wrap_Width(100);
    Zoz_Capture logo;
    Print_User_Comment_With_Logo(logo.file(), "Hinweis zum Anschluss");
    ZOZ_Para_End(logo.file());
    const std::string with = logo.text();
    EXPECT_EQ(User_Comment_Wrap_Width(), 600);
    // The flags, the logo picture and the text beside it, in this order.
    const char* const kOrder[] = {"#SETFLAGS\n 16777216\n",
                                  "#SETFLAGS\n 134217728\n",
                                  "#SETFLAGS\n 512\n",
                                  "#STOREYPOS\n1\n",
                                  "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                                  "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n",
                                  "#PUSHMARGINS",
                                  "#SETMARGINS\n1 1.4 0\n",
                                  "#RESTOREYPOS\n1\n",
                                  "Hinweis zum Anschluss",
                                  "#POPMARGINS\n1048576\n",
                                  "#SETYPOS\n4 0\n",
                                  "#SETFLAGS\n 33554432\n"};
    size_t            at = 0;
    for (const char* part : kOrder) {
        SCOPED_TRACE(part);
        const size_t found = with.find(part, at);
        ASSERT_NE(found, std::string::npos) << with;
        at = found;
    }

    Zoz_Capture plain;
    Print_User_Comment_Block(plain.file(), "Hinweis");
    ZOZ_Para_End(plain.file());
    const std::string without = plain.text();
    EXPECT_EQ(User_Comment_Wrap_Width(), 675);
    EXPECT_EQ(without.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(without.find("Hinweis"), std::string::npos);
    EXPECT_LT(without.find("#SETFLAGS\n 512\n"), without.find("Hinweis"));
    EXPECT_GT(without.find("#SETFLAGS\n 33554432\n"), without.find("Hinweis"));

    // Nothing at all for an empty text, one blank or one line feed.
    for (const char* empty : {"", " ", "\n"}) {
        Zoz_Capture none;
        Set_User_Comment_Wrap_Width(100);
        Print_User_Comment_With_Logo(none.file(), empty);
        Print_User_Comment_Block(none.file(), empty);
        Print_User_Comment_Block(none.file(), nullptr);
        EXPECT_EQ(none.text(), "");
        EXPECT_EQ(User_Comment_Wrap_Width(), 100);
    }
}
