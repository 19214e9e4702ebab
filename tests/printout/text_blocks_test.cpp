// Text blocks, comparison and check lines, notes and tab rows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/layout/zoz_layout.h"
#include "printout/headings.h"
#include "printout/paragraph.h"
#include "printout/text_blocks.h"
#include "printout/zoz_capture.h"

namespace {

class TextBlocks : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        ZOZ_Layout_Check_Document(doc.file());
        Reset();
    }
    static void Reset() {
        ZOZ_Para_State_Reset();
        ZOZ_Heading_State_Reset();
        ZOZ_Text_Blocks_Reset();
    }
    // A closed paragraph of one style holding the given text lines.
    static std::string Para(int style, const std::string& lines) {
        return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n" + lines +
               "#END_OF_TEXT\n0x0\n-1\n";
    }
    Zoz_Capture doc;
};

struct CompareCase {
    double a, b;
    int    n;
    double t;
    char   sign;
};
const CompareCase kCompare[] = {
    {10.004, 10.0, 2, 0.0, '='}, {9.9, 10.0, 2, 0.15, '\xF7'}, // smaller, but within the tolerance
    {9.9, 10.0, 2, 0.05, '<'},   {10.1, 10.0, 2, 0.0, '>'},    {-3.0, -3.0049, 2, 0.0, '='},
};

} // namespace

TEST(CompareChar, SignsByRoundedDifference) {
    for (const auto& c : kCompare) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " t " << c.t);
        EXPECT_EQ(Compare_Char(c.a, c.b, c.n, c.t), c.sign);
    }
    EXPECT_EQ(Compare_Char_Exact(9.9, 10.0, 2), '<');
    EXPECT_EQ(Compare_Char_Exact(10.004, 10.0, 2), '=');
}

TEST(CompareChar, ValueLineNamesTheGoverningValue) {
    EXPECT_STREQ(Value_Compare_Line(12.5, 20.0, 2, 0.0, 0, "N_Rd", "kN"),
                 "12.50 kN < 20.00 kN  \x88 N_Rd = 12.50 kN");
    EXPECT_STREQ(Value_Compare_Line(12.5, 20.0, 2, 0.0, 2, "N_Rd", "kN"), "12.50 kN < 20.00 kN");
    EXPECT_STREQ(Value_Compare_Line(12.5, 20.0, 1, 0.0, 3, "x", nullptr),
                 "12.5 < 20.0  \x88 x = 20.0 ");
    EXPECT_STREQ(Value_Compare_Line(25.0, 20.0, 0, 0.0, 4, "y", "%"), "25 % > 20 %  \x88 y = 20 %");
    EXPECT_STREQ(Value_Compare_Line(1.0, 1.0, 2, 0.0, 0, nullptr, nullptr), "1.00 = 1.00");
}

TEST(CompareChar, CheckLineTextAppendsTheTailOnFailure) {
    char out[kCheck_Line_Size];
    EXPECT_STREQ(Check_Line_Text("M", 5.1, "<=", 5.0, 2, out), "5.10 > 5.00  \x88  M = 5.00");
    EXPECT_STREQ(Check_Line_Text("M", 5.0, "<=", 5.0, 2, out), "5.00 = 5.00");
    EXPECT_STREQ(Check_Line_Text("M", 5.0, "<", 5.0, 2, out), "5.00 = 5.00  \x88  M = 5.00");
    EXPECT_STREQ(Check_Line_Text("M", 4.0, ">=", 5.0, 0, out), "4 < 5  \x88  M = 5");
    EXPECT_STREQ(Check_Line_Text("M", 4.0, "!=", 5.0, 0, out), "4 < 5");
}

TEST_F(TextBlocks, ZeroTrimAndSuperscript) {
    ZOZ_Set_Zero_Trim(1);
    ZOZ_Text_Block_Printf(doc.file(), "A = %.2f cm²", 3.5);
    EXPECT_EQ(doc.text(), Para(7, " A = 3.5 cm╬/2╬r\n"));
}

TEST_F(TextBlocks, ZeroTrimCases) {
    ZOZ_Set_Zero_Trim(1);
    const char* const in[] = {"12.500 kN", "3.000", "1.05", "1. Absatz", "x 2.", "0.50 m"};
    const char* const out[] = {"12.5 kN", "3", "1.05", "1 Absatz", "x 2.", "0.5 m"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(in[i]);
        doc.clear();
        ZOZ_Text_Block_Printf(doc.file(), "%s", in[i]);
        EXPECT_EQ(doc.text(), Para(7, std::string(" ") + out[i] + "\n"));
    }
}

TEST_F(TextBlocks, WithoutZeroTrimNumbersStay) {
    ZOZ_Text_Block_Printf(doc.file(), "W = 12.500 cm\xFA\n"); // 0xFA: the cube sign of the texts
    EXPECT_EQ(doc.text(), Para(7, " W = 12.500 cm╬/3╬r\n"));
}

TEST_F(TextBlocks, BoldStyleReopensAfterTheExponent) {
    ZOZ_Text_Block_Printf(doc.file(), "╬bW = 2 m²╬r");
    EXPECT_EQ(doc.text(), Para(7, " ╬bW = 2 m╬/2╬r╬b╬r\n"));
}

TEST_F(TextBlocks, ManyExponentsAreNotCut) {
    ZOZ_Text_Block_Printf(doc.file(), "╬b╬s╬_a² b² c² d² e² f²╬r Ende");
    const std::string one = "╬/2╬r╬_╬b╬s";
    EXPECT_EQ(doc.text(), Para(7, " ╬b╬s╬_a" + one + " b" + one + " c" + one + " d" + one + " e" +
                                      one + " f" + one + "╬r Ende\n"));
}

TEST_F(TextBlocks, MarkupReplaceKeepsCapacity) {
    char text[16] = "a²b²c²";
    Markup_Replace(text, "\xFD", "╬/2╬r", 12); // at most 10 characters kept
    EXPECT_STREQ(text, "a╬/2╬rb╬/2");          // 10 of the 16 characters are kept
}

TEST_F(TextBlocks, MarkedBlockPutsAlarmAtThePageEdge) {
    ZOZ_Text_Block_Marked(doc.file(), "Naht", 0);
    EXPECT_EQ(doc.text(), "\n#RESERVESPACE\n0.76\n" + Para(7, " Naht\n") +
                              "\n#SETYPOS\n1 -0.38\n\n#SETMARGINS\n1 17 0\n" + Para(7, " ╬b!!\n") +
                              "\n#SETMARGINS\n1 0 0\n");
}

TEST_F(TextBlocks, CheckLineFlagsFailure) {
    EXPECT_EQ(ZOZ_Check_Line(doc.file(), "a =", 5.1, "<=", 5.0, 2, "mm", "ok", "zu groß"), 0);
    EXPECT_EQ(doc.text(), "\n#RESERVESPACE\n0.76\n" +
                              Para(7, " a = ╬b5.10 > 5.00╬r mm ╬bzu groß\n") +
                              "\n#SETYPOS\n1 -0.38\n\n#SETMARGINS\n1 17 0\n" + Para(7, " ╬b!!\n") +
                              "\n#SETMARGINS\n1 0 0\n");
    doc.clear();
    EXPECT_EQ(ZOZ_Check_Line(doc.file(), nullptr, 4.0, "<=", 5.0, 2, "mm", "ok", "zu groß"), 1);
    EXPECT_EQ(doc.text(), "\n#RESERVESPACE\n0.76\n" + Para(7, "  4.00 < 5.00╬r mm ok\n"));
    EXPECT_EQ(ZOZ_Check_Line(nullptr, "x", 6.0, "<", 5.0, 2, nullptr, nullptr, nullptr), 0);
}

TEST_F(TextBlocks, NotesTitlesAndTabText) {
    ZOZ_Note_Printf(doc.file(), "Hinweis %d", 1);
    ZOZ_Title_Printf(doc.file(), "Titel\n");
    ZOZ_Tab_Text_Printf(doc.file(), 4.5, "A╬tB");
    EXPECT_EQ(doc.text(),
              Para(3, " Hinweis 1\n") + Para(5, " Titel\n") +
                  "\n#SHOWPARA\n0x40\n7\n0x2\n2 4.5\n-1\n A╬tB\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TextBlocks, VersionLineWithoutVersionFile) {
    unsetenv("EXEC");
    ZOZ_Version_Line(doc.file(), "zt-ec301");
    // "ZT-EC301 Version: ???" has 21 characters: 0 - 0.13333 x 21 + 17 + 1 = 15.20007.
    EXPECT_EQ(doc.text(), "\n#SETMARGINS\n1 15.2001 0\n" + Para(3, " ZT-EC301 Version: ???\n") +
                              "\n#SETMARGINS\n1 0 0\n");
}

TEST_F(TextBlocks, TabRowsWithTheFirstCellAtTheMargin) {
    const double pos[3] = {0.0, 3.0, 8.0};
    ZOZ_Row_Layout(3, pos);
    EXPECT_EQ(ZOZ_Row_Cell_Printf(doc.file(), "a"), 1);
    EXPECT_EQ(ZOZ_Row_Cell_Printf(doc.file(), "b"), 2);
    EXPECT_EQ(ZOZ_Row_Cell_Printf(doc.file(), "%d", 3), 0);
    ZOZ_Row_3_Printf(doc.file(), "x", "y", "%s", "z");
    ZOZ_Row_End(doc.file());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 8\n-1\n a╬tb╬t3\n x╬ty╬tz\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TextBlocks, TabRowsWithATabBeforeEveryCell) {
    ZOZ_Set_Row_Style(4);
    ZOZ_Row_Layout_2(1.0, 6.0);
    ZOZ_Value_Row(doc.file(), "", "", "%.1f", 2.0, '<', "%.1f", 3.0); // third cell: no such column
    ZOZ_Row_End(doc.file());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x0 2\n2 1\n2 6\n-1\n ╬t╬t\n ╬t2.0 < 3.0\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TextBlocks, NewLayoutInsideATableStartsANewParagraph) {
    ZOZ_Row_Layout_2(0.0, 5.0);
    ZOZ_Row_Cell_Printf(doc.file(), "a");
    ZOZ_Row_Cell_Printf(doc.file(), "b");
    ZOZ_Row_Layout_2(2.0, 7.0);
    ZOZ_Row_Cell_Printf(doc.file(), "c");
    ZOZ_Row_Cell_Printf(doc.file(), "d");
    ZOZ_Row_End(doc.file());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n a╬tb\n#END_OF_TEXT\n0x0\n-1\n"
                          "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 2\n2 7\n-1\n ╬tc╬td\n"
                          "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TextBlocks, CheckRowMarksAFailure) {
    ZOZ_Row_Layout_3(0.0, 4.0, 9.0);
    ZOZ_Check_Row(doc.file(), "\xCC", "=", "%.1f", 250.0, '>', "%.1f", 235.0, 0, "nicht ok");
    ZOZ_Row_End(doc.file());
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 4\n2 9\n-1\n"
                          " \xCC╬t=╬t╬b250.0╬b > ╬b235.0╬b  nicht ok\n"
                          "#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 2\n2 4\n2 9\n-1\n"
                          " ╬b!!\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TextBlocks, RowsOutsideRowModeAndWithoutFileWriteNothing) {
    EXPECT_EQ(ZOZ_Row_Cell_Printf(doc.file(), "a"), -1);
    ZOZ_Row_Layout_2(0.0, 5.0);
    ZOZ_Row_Cell_Printf(nullptr, "a");
    ZOZ_Text_Block_Printf(nullptr, "a");
    ZOZ_Note_Printf(nullptr, "a");
    EXPECT_EQ(doc.text(), "");
}

TEST(TextHelpers, TrimmedLengthAndOpenMarkup) {
    EXPECT_EQ(Text_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Text_Trimmed_Length("   "), 0);
    EXPECT_EQ(Text_Trimmed_Length(nullptr), 0);
    const char* t = "╬bA╬r B ╬/C";
    EXPECT_EQ(Markup_Bold_Open(t, 3), 1);
    EXPECT_EQ(Markup_Bold_Open(t, 7), 0); // closed by ╬r
    EXPECT_EQ(Markup_Superscript_Open(t, 11), 1);
    EXPECT_EQ(Markup_Superscript_Open(t, 9), 0); // not yet opened
    EXPECT_EQ(Markup_Subscript_Open(t, 11), 0);
}
