// Heading numbers, bookmark nodes, the heading paragraph's lines and the
// shared layout state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/layout/zoz_layout.h"
#include "printout/headings.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"

namespace {

class Headings : public ::testing::Test {
protected:
    void SetUp() override {
        ZOZ_Para_State_Reset();
        ZOZ_Heading_State_Reset();
    }
    void TearDown() override {
        ZOZ_Layout_Check_Document(doc.file());
        ZOZ_Para_State_Reset();
        ZOZ_Heading_State_Reset();
    }
    // The document frame's set-up: no indent, depth 6, limit 1.
    void Frame_Setup(int switches = 1) {
        ZOZ_Reset_Headings(0, 0, switches);
        ZOZ_Set_Bookmark_Depth(6);
        ZOZ_Set_Bookmark_Limit(1);
    }
    // The bookmark directives of the document, as "code:text" in order.
    std::vector<std::string> Bookmarks() {
        std::vector<std::string> out;
        const std::string        t = doc.text();
        for (size_t p = t.find("#BOOKMARK\n"); p != std::string::npos;
             p = t.find("#BOOKMARK\n", p + 1)) {
            const size_t code_end = t.find('\n', p + 10);
            const size_t text_end = t.find('\n', code_end + 1);
            std::string  text = t.substr(code_end + 2, text_end - code_end - 3); // inside « »
            out.push_back(t.substr(p + 10, code_end - p - 10) + ":" + text);
        }
        return out;
    }
    Zoz_Capture doc;
};

} // namespace

TEST_F(Headings, LevelsNumberAsChapters) {
    ZOZ_Reset_Headings(0, 0, 0);
    const int         levels[] = {1, 2, 2, 1, 2, 3, 2};
    const char* const numbers[] = {"1.", "1.1.", "1.2.", "2.", "2.1.", "2.1.1.", "2.2."};
    for (int i = 0; i < 7; ++i) {
        ZOZ_Heading_Printf(doc.file(), levels[i], "Kapitel %d", i);
        EXPECT_STREQ(ZOZ_Last_Heading_Number(), numbers[i]) << "heading " << i;
    }
}

TEST_F(Headings, FirstLevelOneHeadingOfADocument) {
    Frame_Setup();
    ZOZ_Heading_Printf(doc.file(), 1, "Eingabe");
    EXPECT_EQ(doc.text(), "\n#SETYPOS\n1 0.254\n"
                          "\n#RESERVESPACE\n3\n"
                          "\n#BOOKMARK\n16\n«╬@1. Eingabe»\n"
                          "\n#SHOWPARA\n0x0\n5\n-1\n ╬@1. Eingabe\n"
                          "#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                          "\n#SETYPOS\n1 0.1\n"
                          "\n#SETYPOS\n1 -0.19\n");
}

TEST_F(Headings, LevelTwoWithoutIndent) {
    Frame_Setup();
    ZOZ_Heading_Printf(doc.file(), 1, "Eingabe");
    doc.clear();
    ZOZ_Heading_Printf(doc.file(), 2, "Lasten");
    EXPECT_EQ(doc.text(), "\n#SETYPOS\n1 0.254\n"
                          "\n#RESERVESPACE\n3\n"
                          "\n#BOOKMARK\n0\n«╬@1.1. Lasten»\n"
                          "\n#SHOWPARA\n0x0\n4\n-1\n ╬H╬@1.1. Lasten╬r\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Headings, BookmarkNodesWithDepthSixAndLimitOne) {
    Frame_Setup();
    ZOZ_Heading_Printf(doc.file(), 1, "A");
    ZOZ_Heading_Printf(doc.file(), 2, "B");
    ZOZ_Heading_Printf(doc.file(), 3, "C");
    ZOZ_Heading_Printf(doc.file(), 1, "D");
    ZOZ_Heading_Printf(doc.file(), 2, "E");
    const std::vector<std::string> expected = {"16:╬@1. A", "0:╬@1.1. B", "0:╬@1.1.1. C",
                                               "17:",       "16:╬@2. D",  "0:╬@2.1. E"};
    EXPECT_EQ(Bookmarks(), expected);
    doc.clear();
    ZOZ_Close_Bookmarks(doc.file());
    EXPECT_EQ(doc.text(), "\n#BOOKMARK\n17\n«»\n");
}

TEST_F(Headings, InitialDepthAndLimitBookmarkTwoLevels) {
    ZOZ_Reset_Headings(0, 0, 1); // depth 2 and limit 3 as at program start: L = 1
    ZOZ_Heading_Printf(doc.file(), 1, "A");
    ZOZ_Heading_Printf(doc.file(), 2, "B");
    ZOZ_Heading_Printf(doc.file(), 3, "C");
    ZOZ_Heading_Printf(doc.file(), 1, "D");
    const std::vector<std::string> expected = {"16:╬@1. A", "0:╬@1.1. B", "17:", "16:╬@2. D"};
    EXPECT_EQ(Bookmarks(), expected);
}

TEST_F(Headings, DeeperNodesCloseUpToTheNewLevel) {
    ZOZ_Reset_Headings(0, 0, 1);
    ZOZ_Set_Bookmark_Depth(6);
    ZOZ_Set_Bookmark_Limit(3);
    ZOZ_Heading_Printf(doc.file(), 1, "A");
    ZOZ_Heading_Printf(doc.file(), 2, "B");
    ZOZ_Heading_Printf(doc.file(), 3, "C");
    ZOZ_Heading_Printf(doc.file(), 2, "D"); // closes 3 and 2: 3 - 2 + 1 = 2
    const std::vector<std::string> expected = {"16:╬@1. A", "16:╬@1.1. B", "16:╬@1.1.1. C",
                                               "17:",       "17:",         "16:╬@1.2. D"};
    EXPECT_EQ(Bookmarks(), expected);
}

TEST_F(Headings, IndentedHeadingHangsItsText) {
    ZOZ_Reset_Headings(0, 0, 0); // indents 0.48 cm
    ZOZ_Heading_Printf(doc.file(), 1, "A");
    doc.clear();
    ZOZ_Heading_Printf(doc.file(), 2, "Lasten"); // deepest level 2: 2 x 0.48 + 0.35
    EXPECT_EQ(doc.text(), "\n#SETMARGINS\n1 0 0\n"
                          "\n#SETYPOS\n1 0.254\n"
                          "\n#RESERVESPACE\n3\n"
                          "\n#BOOKMARK\n0\n«╬@1.1. Lasten»\n"
                          "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.31\n-1\n ╬H╬@1.1.╬tLasten╬r\n"
                          "#END_OF_TEXT\n0x0\n-1\n"
                          "\n#SETMARGINS\n1 1.31 0\n");
    EXPECT_DOUBLE_EQ(ZOZ_Get_Left_Margin(), static_cast<float>(1.31));
}

TEST_F(Headings, UnnumberedHeadingsKeepTheirText) {
    Frame_Setup(3);
    ZOZ_Heading_Printf(doc.file(), 2, "Lasten");
    EXPECT_NE(doc.text().find(" ╬HLasten╬r\n"), std::string::npos);
    EXPECT_EQ(ZOZ_Last_Heading_Number(), nullptr);
}

TEST_F(Headings, LevelZeroIsPlainText) {
    Frame_Setup();
    ZOZ_Para_Set_Style(3);
    ZOZ_Heading_Printf(doc.file(), 0, "Hinweis");
    EXPECT_EQ(doc.text(), "\n#SETYPOS\n1 0.114\n\n#SHOWPARA\n0x0\n4\n-1\n ╬HHinweis╬r\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(ZOZ_Get_Heading_Counter(1), 0);
    EXPECT_EQ(ZOZ_Para_Get_Style(), 3);
}

TEST_F(Headings, BookmarkOnlyWritesNothingElse) {
    Frame_Setup();
    ZOZ_Heading_Bookmark_Only(doc.file(), 1, "Nur Lesezeichen");
    EXPECT_EQ(doc.text(), "\n#BOOKMARK\n16\n«╬@1. Nur Lesezeichen»\n");
    EXPECT_EQ(ZOZ_Get_Heading_Counter(1), 1);
    doc.clear();
    ZOZ_Heading_Printf(doc.file(), 1, "B"); // the writer is back on
    EXPECT_NE(doc.text().find("#SHOWPARA"), std::string::npos);
}

TEST_F(Headings, HeadingWithCallerCodeAndWithoutBookmark) {
    Frame_Setup();
    ZOZ_Heading(doc.file(), 1, 0, "A");
    ZOZ_Heading_No_Bookmark(doc.file(), 1, "B");
    const std::vector<std::string> expected = {"0:╬@1. A"};
    EXPECT_EQ(Bookmarks(), expected);
    EXPECT_STREQ(ZOZ_Last_Heading_Number(), "2.");
}

TEST_F(Headings, NoFileOrNegativeLevelWritesNothing) {
    ZOZ_Heading_Printf(nullptr, 1, "A");
    ZOZ_Heading_Printf(doc.file(), -1, "A");
    EXPECT_EQ(doc.text(), "");
    EXPECT_EQ(ZOZ_Get_Heading_Counter(1), 0);
}

TEST_F(Headings, LevelsAboveSixCountAsSix) {
    ZOZ_Reset_Headings(0, 0, 1);
    ZOZ_Heading_Printf(doc.file(), 9, "A");
    EXPECT_STREQ(ZOZ_Last_Heading_Number(), "0.0.0.0.0.1.");
}

TEST_F(Headings, LongTextsAreCut) {
    Frame_Setup(3);
    const std::string long_text(300, 'x');
    ZOZ_Heading_Printf(doc.file(), 2, "%s", long_text.c_str());
    EXPECT_NE(doc.text().find(" ╬H" + std::string(254, 'x') + "╬r\n"), std::string::npos);
}

TEST_F(Headings, GraficStyleBlock) {
    ZOZ_Reset_Headings(0, 0, 1);
    ZOZ_Set_Bookmark_Depth(6);
    ZOZ_Heading_Grafic_Style(doc.file(), 2, "Lasten", 1, 0);
    EXPECT_EQ(doc.text(), "\n#SETMARGINS\n1 0 0\n"
                          "\n#RESERVESPACE\n3\n"
                          "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                          " 0.000000 17.000000 0.000000 0.700000\n 7 4\n"
                          " 2 0.000000 0.100000 «0.1. Lasten»\n"
                          " 2 0.010000 0.100000 «0.1. Lasten»\n"
                          " 2 0.000000 0.110000 «0.1. Lasten»\n"
                          " 2 0.010000 0.110000 «0.1. Lasten»\n"
                          " -1\n"
                          "\n#BOOKMARK\n0\n«0.1. Lasten»\n"
                          "\n#BOOKMARK\n15\n«»\n"
                          "\n#SETYPOS\n1 -0.6\n"
                          "\n#SETMARGINS\n1 0 0\n");
}

TEST_F(Headings, GraficStyleIndentedNumbers) {
    ZOZ_Reset_Headings(0, 1, 0); // indents 0.28 cm
    ZOZ_Heading_Grafic_Style(doc.file(), 4, "T", 0, 0);
    const std::string t = doc.text();
    // Levels from 4 are single-struck; number parts at i x 0.28 cm, text at 4 x 0.28 + 0.20.
    EXPECT_NE(t.find(" 2 0.000000 0.100000 «0.»\n 2 0.280000 0.100000 «0.»\n"
                     " 2 0.560000 0.100000 «0.»\n 2 0.840000 0.100000 «1.»\n"
                     " 2 1.320000 0.100000 «T»\n -1\n"),
              std::string::npos);
    EXPECT_NE(t.find("\n#SETMARGINS\n1 1.32 0\n"), std::string::npos);
}

TEST_F(Headings, EleventhPushIsRefused) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ZOZ_Push_Y_Position(doc.file()), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ZOZ_Push_Y_Position(doc.file()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    ZOZ_Pop_Y_Position(doc.file(), 3);
    EXPECT_EQ(ZOZ_Push_Y_Position(doc.file()), 3);
    for (int i = 0; i < 10; ++i) ZOZ_Pop_Y_Position(doc.file(), i);
    EXPECT_EQ(ZOZ_Layout_Check_Document(doc.file()), 0);
}

TEST_F(Headings, SlotsOutsideTheRangeAreIgnored) {
    EXPECT_EQ(ZOZ_Push_Y_Position(nullptr), -1);
    ZOZ_Pop_Y_Position(doc.file(), 10);
    ZOZ_Restore_Y_Position(doc.file(), -1);
    ZOZ_Restore_Y_Position(doc.file(), 0); // not in use
    ZOZ_Free_Y_Slot(12);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(Headings, RestoreKeepsTheSlot) {
    const int slot = ZOZ_Push_Y_Position(doc.file());
    ZOZ_Restore_Y_Position(doc.file(), slot);
    ZOZ_Pop_Y_Position(doc.file(), slot);
    EXPECT_EQ(doc.text(), "\n#STOREYPOS\n0\n\n#RESTOREYPOS\n0\n\n#RESTOREYPOS\n0\n");
    ZOZ_Clear_Y_Slots();
    EXPECT_EQ(ZOZ_Push_Y_Position(doc.file()), 0);
    ZOZ_Pop_Y_Position(doc.file(), 0);
}

TEST_F(Headings, MovesReservesAndMargins) {
    ZOZ_Move_Y_Lines(doc.file(), 3);
    ZOZ_Reserve_Lines(doc.file(), 2);
    ZOZ_Reserve_Small_Lines(doc.file(), 1);
    ZOZ_Set_Y_Mode4(doc.file());
    ZOZ_Set_Right_Margin(doc.file(), 2.0);
    ZOZ_Set_Left_Margin(doc.file(), 1.5);
    ZOZ_Set_Left_Margin(nullptr, 9.0);
    EXPECT_EQ(doc.text(), "\n#SETYPOS\n1 1.14\n\n#RESERVESPACE\n0.76\n\n#RESERVESPACE\n0.286\n"
                          "\n#SETYPOS\n4 0\n\n#SETMARGINS\n1 0 2\n\n#SETMARGINS\n1 1.5 2\n");
    EXPECT_DOUBLE_EQ(ZOZ_Get_Left_Margin(), 1.5);
}

TEST_F(Headings, CharactersPerLine) {
    EXPECT_EQ(ZOZ_Chars_Per_Line_Current(), 106);
    ZOZ_Set_Left_Margin(doc.file(), 8.5);
    EXPECT_EQ(ZOZ_Chars_Per_Line(2), 83); // 165 x 8.5 / 17 = 82.5, away from zero
    ZOZ_Set_Left_Margin(doc.file(), 0.0);
    EXPECT_EQ(ZOZ_Chars_Per_Line(11), 96);
}

TEST_F(Headings, IndentModesAndCounters) {
    ZOZ_Reset_Headings(2, 0, 0);
    const int modes[2] = {1, 1};
    ZOZ_Set_Heading_Indent_Modes(modes);
    ZOZ_Heading_Printf(doc.file(), 2, "x"); // 0.28 + 0.28 + 0.35
    EXPECT_NE(doc.text().find("\n#SETMARGINS\n1 0.91 0\n"), std::string::npos);
    ZOZ_Set_Heading_Counter(2, 7);
    EXPECT_EQ(ZOZ_Increment_Heading_Counter(2), 8);
    EXPECT_EQ(ZOZ_Get_Heading_Counter(0), ZOZ_Get_Heading_Counter(1)); // clamped to level 1
}
