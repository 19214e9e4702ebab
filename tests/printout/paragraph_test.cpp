// The paragraph writer's lines, byte for byte, as the document format fixes
// them.

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "host/services/stdio_table.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"

namespace {

class Paragraph : public ::testing::Test {
protected:
    void        SetUp() override { ZOZ_Para_State_Reset(); }
    void        TearDown() override { ZOZ_Para_State_Reset(); }
    Zoz_Capture doc;
};

const std::string kOpen = "\n#SHOWPARA\n0x0\n4\n-1\n";
const std::string kEnd = "#END_OF_TEXT\n0x0\n-1\n";

} // namespace

TEST_F(Paragraph, FirstTextOpensTheBlockAndEndClosesIt) {
    EXPECT_EQ(ZOZ_Para_Printf(doc.file(), "Text"), 0);
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n Text");
    EXPECT_EQ(ZOZ_Para_End(doc.file()), 0);
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(Paragraph, TextsJoinOnOneLine) {
    ZOZ_Para_Printf(doc.file(), "a");
    ZOZ_Para_Printf(doc.file(), "b\n");
    ZOZ_Para_End(doc.file());
    EXPECT_EQ(doc.text(), kOpen + " ab\n" + kEnd);
}

TEST_F(Paragraph, EveryLineBeginsWithABlank) {
    ZOZ_Para_Printf(doc.file(), "a\n\nb");
    ZOZ_Para_End(doc.file());
    EXPECT_EQ(doc.text(), kOpen + " a\n \n b\n" + kEnd);
}

TEST_F(Paragraph, EmptyTextOpensWithoutTextLine) {
    EXPECT_EQ(ZOZ_Para_Printf(doc.file(), "%s", ""), 0);
    EXPECT_EQ(doc.text(), kOpen);
}

TEST_F(Paragraph, SpaceBeforeGoesIntoTheRecord) {
    ZOZ_Para_Add_Space(0.3);
    ZOZ_Para_Printf(doc.file(), "x\n");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n x\n");
}

TEST_F(Paragraph, SpaceAfterTextTravelsInTheFinalTrailer) {
    ZOZ_Para_Printf(doc.file(), "x\n");
    ZOZ_Para_Add_Space(0.3);
    EXPECT_EQ(ZOZ_Para_End(doc.file()), 0);
    EXPECT_EQ(doc.text(), kOpen + " x\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
}

TEST_F(Paragraph, StyleChangeStartsAContinuation) {
    ZOZ_Para_Printf(doc.file(), "a");
    ZOZ_Para_Set_Style(5);
    ZOZ_Para_Printf(doc.file(), "b");
    EXPECT_EQ(doc.text(), kOpen + " a\n#END_OF_TEXT\n0x4\n0x0\n5\n-1\n b");
}

TEST_F(Paragraph, SettingTheSameStyleWritesNothing) {
    ZOZ_Para_Printf(doc.file(), "a");
    ZOZ_Para_Set_Style(4);
    ZOZ_Para_Printf(doc.file(), "b");
    EXPECT_EQ(doc.text(), kOpen + " ab");
}

TEST_F(Paragraph, SpaceAddedInsideTheParagraphEndsThePart) {
    ZOZ_Para_Printf(doc.file(), "a\n");
    ZOZ_Para_Add_Space(0.5);
    ZOZ_Para_Printf(doc.file(), "b\n");
    EXPECT_EQ(doc.text(), kOpen + " a\n#END_OF_TEXT\n0x1004\n2 0.5\n0x0\n4\n-1\n b\n");
}

TEST_F(Paragraph, ResetForcesAContinuationOfTheSameRecord) {
    ZOZ_Para_Printf(doc.file(), "a\n");
    ZOZ_Para_Reset();
    ZOZ_Para_Printf(doc.file(), "b\n");
    EXPECT_EQ(doc.text(), kOpen + " a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n");
}

TEST_F(Paragraph, OneTabStopOfKind17) {
    const double pos = 1.2;
    ZOZ_Para_Set_Tabs(17, nullptr, &pos, 1);
    ZOZ_Para_Printf(doc.file(), "x");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x0 1\n1 1.2\n-1\n x");
}

TEST_F(Paragraph, TabKindsGiveTheirCodes) {
    const double pos[3] = {1.0, 2.5, 4.0};
    const int    kinds[3] = {2, 50, 17};
    ZOZ_Para_Set_Tabs(0, kinds, pos, 3);
    ZOZ_Para_Printf(doc.file(), "x");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x0 3\n2 1\n2 2.5\n1 4\n-1\n x");
}

TEST_F(Paragraph, SingleStopWritesItsOwnBlock) {
    ZOZ_Para_Set_Single_Tab(50, 3.25);
    ZOZ_Para_Printf(doc.file(), "x");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x2\n2 3.25\n-1\n x");
}

TEST_F(Paragraph, AtMostOneHundredStops) {
    double pos[150];
    for (int i = 0; i < 150; ++i) pos[i] = 0.1 * (i + 1);
    ZOZ_Para_Set_Tabs(2, nullptr, pos, 150);
    ZOZ_Para_Printf(doc.file(), "x");
    const std::string text = doc.text();
    EXPECT_NE(text.find("0x0 100\n"), std::string::npos);
    EXPECT_NE(text.find("2 10\n-1\n"), std::string::npos); // the 100th stop is the last
}

TEST_F(Paragraph, ClearedStopsAreAnnouncedAsAnEmptyList) {
    const double pos = 2.0;
    ZOZ_Para_Set_Tabs(2, nullptr, &pos, 1);
    ZOZ_Para_Set_Single_Tab(2, 0.0);
    ZOZ_Para_Printf(doc.file(), "x");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x40\n4\n0x0 0\n-1\n x");
}

TEST_F(Paragraph, EndWithoutParagraphWritesNothing) {
    EXPECT_EQ(ZOZ_Para_End(doc.file()), -1); // first call: initialises only
    EXPECT_EQ(ZOZ_Para_End(doc.file()), -1);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(Paragraph, EndResetsTheAttributes) {
    ZOZ_Para_Set_Style(5);
    ZOZ_Para_Set_Indent(1.3);
    ZOZ_Para_Printf(doc.file(), "a\n");
    ZOZ_Para_End(doc.file());
    EXPECT_EQ(ZOZ_Para_Get_Style(), 4);
    EXPECT_DOUBLE_EQ(ZOZ_Para_Get_Indent(), 0.0);
}

TEST_F(Paragraph, TooLongTextIsRefused) {
    const std::string long_text(1000, 'x');
    EXPECT_EQ(ZOZ_Para_Printf(doc.file(), "%s", long_text.c_str()), -1);
    EXPECT_EQ(doc.text(), "");
    const std::string fits(999, 'x');
    EXPECT_EQ(ZOZ_Para_Printf(doc.file(), "%s", fits.c_str()), 0);
    EXPECT_EQ(doc.text(), kOpen + " " + fits);
}

TEST_F(Paragraph, NoFileNoChange) {
    ZOZ_Para_Add_Space(0.3);
    EXPECT_EQ(ZOZ_Para_Printf(nullptr, "x"), -1);
    ZOZ_Para_Printf(doc.file(), "x");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n x");
}

TEST_F(Paragraph, PercentSignsOfValuesStay) {
    ZOZ_Para_Printf(doc.file(), "%s", "100 %");
    EXPECT_EQ(doc.text(), kOpen + " 100 %");
}

TEST_F(Paragraph, IndentsAndFactorLines) {
    ZOZ_Para_Set_Indent(1.31);
    ZOZ_Para_Set_Factor(0.8);
    ZOZ_Para_Printf(doc.file(), "x");
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x420\n4\n2 1.31 2 0\n0.8\n-1\n x");
}

TEST_F(Paragraph, MarkedPartCarriesBit2000) {
    ZOZ_Para_Printf(doc.file(), "a\n");
    ZOZ_Para_Mark_Previous();
    EXPECT_EQ(ZOZ_Para_End(doc.file()), 0);
    EXPECT_EQ(doc.text(), kOpen + " a\n#END_OF_TEXT\n0x2000\n-1\n");
}

TEST_F(Paragraph, MarkingStartsAContinuation) {
    ZOZ_Para_Printf(doc.file(), "a\n");
    ZOZ_Para_Mark_Previous();
    ZOZ_Para_Printf(doc.file(), "b\n");
    EXPECT_EQ(doc.text(), kOpen + " a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n");
}

TEST_F(Paragraph, OptionBitsPassThroughAndMarkTheTrailer) {
    EXPECT_EQ(ZOZ_Para_Set_Option_Flags(0xFFFFFFFFu), 0x188u);
    ZOZ_Para_Printf(doc.file(), "a\n");
    ZOZ_Para_End(doc.file()); // both the part and the current attributes carry 0x80
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x188\n4\n-1\n a\n#END_OF_TEXT\n0x100\n-1\n");

    Zoz_Capture second;
    ZOZ_Para_Set_Option_Flags(0x80);
    ZOZ_Para_Printf(second.file(), "a\n");
    ZOZ_Para_Set_Style(3);
    ZOZ_Para_Printf(second.file(), "b\n");
    EXPECT_EQ(second.text(),
              "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x104\n0x80\n3\n-1\n b\n");
}

namespace {
int Extra_Line(FILE* f, int32_t user_value) {
    return KWS_STDIO_FCT->fprintf_fn(f, "extra %d\n", user_value) >= 0;
}
int Failing_Writer(FILE*, int32_t) {
    return 0;
}
} // namespace

TEST_F(Paragraph, RecordWritersAndEveryOptionalLineInOrder) {
    ZOZ_Para_Attributes a = ZOZ_Para_Default_Attributes();
    a.record1 = Extra_Line;
    a.record2 = Extra_Line;
    a.user_value = 7;
    a.style = 3;
    a.space_before = 0.2;
    a.left_indent = 1.0;
    a.right_indent = 0.5;
    a.factor = 1.5;
    a.distance2 = 0.4;
    a.integer_a = 1;
    a.integer_b = -2;
    a.space_unit = 1;        // code 1
    a.right_indent_unit = 0; // code 4
    EXPECT_EQ(ZOZ_Para_Write_Attributes(doc.file(), &a, 1), 0);
    EXPECT_EQ(doc.text(),
              "\n#SHOWPARA\n0xe33\nextra 7\nextra 7\n3\n1 0.2\n2 1 4 0.5\n1.5\n2 0.4\n1 -2\n");
    a.record2 = Failing_Writer;
    EXPECT_EQ(ZOZ_Para_Write_Attributes(doc.file(), &a, 0), -1);
}

TEST_F(Paragraph, TrailerAndRecordWriters) {
    const ZOZ_Para_Trailer t = {0x100, 0.25, 2};
    EXPECT_EQ(ZOZ_Para_Write_Continuation(doc.file(), &t, nullptr), 0);
    EXPECT_EQ(ZOZ_Para_Write_End(doc.file(), nullptr), 0);
    EXPECT_EQ(ZOZ_Para_Write_Continuation(doc.file(), nullptr, nullptr), 0);
    EXPECT_EQ(doc.text(), "0x1104\n2 0.25\n0x0\n4\n0x0\n-1\n0x4\n0x0\n4\n");
    EXPECT_EQ(ZOZ_Write_Record_End(nullptr), -1);
    EXPECT_EQ(ZOZ_Write_End_Of_Text(nullptr), -1);
}

TEST_F(Paragraph, FailedOpeningLeavesTheParagraphClosed) {
    FILE* ro = fopen("/dev/null", "r");
    ASSERT_NE(ro, nullptr);
    EXPECT_EQ(ZOZ_Para_Printf(ro, "x"), -1);
    fclose(ro);
    EXPECT_EQ(ZOZ_Para_Is_Open(), 0);
    ZOZ_Para_Printf(doc.file(), "x");
    EXPECT_EQ(doc.text(), kOpen + " x");
}

namespace {
int g_slot7_calls = 0;
int Counting_Fprintf(FILE* f, const char* format, ...) {
    ++g_slot7_calls;
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(f, format, ap);
    va_end(ap);
    return n;
}
} // namespace

TEST_F(Paragraph, EveryByteGoesThroughSlot7) {
    KWS_Stdio_Table table = *KWS_STDIO_FCT;
    table.fprintf_fn = Counting_Fprintf;
    KWSSetStdioFctPtr(&table);
    ZOZ_Para_Printf(doc.file(), "Text");
    ZOZ_Para_End(doc.file());
    KWSSetStdioFctPtr(nullptr);
    EXPECT_GT(g_slot7_calls, 0);
    EXPECT_EQ(doc.text(), kOpen + " Text\n" + kEnd);
}
