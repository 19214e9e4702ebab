// Printout path of the weld checks: texts reach the installed sink byte for
// byte, or without one the paragraph writer; a null printout writes nothing;
// the printout's markup and verdict texts carry the printout's colour brackets,
// and the comparison signs compare in single precision.

#include "weld/weld_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printout/markup.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"
#include "weld_capture.h"

namespace {

using weld_test::Install_Capture;
using weld_test::Printout;
using weld_test::Take;

class WeldPrintout : public ::testing::Test {
protected:
    void SetUp() override {
        weld_test::Reset_All();
        Install_Capture();
    }
    void TearDown() override { weld_test::Reset_All(); }
};

TEST_F(WeldPrintout, FormattedTextReachesTheSink) {
    Weld_Printf(Printout(), "%sa = %.1lf mm%s\n", Line_Prefix, 4.25, WELD_DOT);
    EXPECT_EQ(Take(), "a = 4.2 mm\xCE/.\xCEr\n"); // an exact tie rounds to even
    Weld_Printf(nullptr, "nothing\n");
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldPrintout, WithoutSinkTheParagraphWriterTakesTheText) {
    Weld_Printout_Reset();
    Zoz_Capture doc;
    Weld_Shift_Indent(0.3);
    EXPECT_NEAR(ZOZ_Para_Get_Indent(), 0.3, 1e-12);
    Weld_Shift_Indent(-0.3);
    EXPECT_NEAR(Weld_Get_Indent(), 0.0, 1e-12);
    Weld_Printf(doc.file(), "Kehlnaht %d\n", 1);
    ZOZ_Para_End(doc.file());
    // a paragraph block of the default attributes with the one text line
    EXPECT_EQ(doc.text(), "\n#SHOWPARA\n0x0\n4\n-1\n Kehlnaht 1\n#END_OF_TEXT\n0x0\n-1\n");
}

// The texts of the markups and verdicts, in the printout's bytes: colour
// start ╬{C 1 r g b}, ╬H for emphasis, colour end ╬{C 768}.
struct MarkupCase {
    const char* (*make)();
    const char* bytes;
};
const MarkupCase kMarkups[] = {
    {Markup_OK, "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}"},
    {Markup_Not_OK, "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}"},
    {Markup_Alarm, "\xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}"},
    {Markup_Warning, "\xCE{C 1 165 75 165}\xCEH!!\xCE{C 768}"},
    {Markup_OK_Violet, "\xCE{C 1 165 75 165}ok\xCE{C 768}"},
    {Markup_EC3_Condition, "\xCE{C 1 165 75 165}EC 3-Bedingung !!\xCE{C 768}"},
    {Text_Proof_OK, "\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}"},
    // "ä" is 0x84 in code page 850
    {Text_Capacity_Not_Ensured,
     "\xCE{C 1 230 0 0}Tragf\x84higkeit nicht gew\x84hrleistet !!\xCE{C 768}"},
};

TEST_F(WeldPrintout, MarkupBytes) {
    for (const auto& c : kMarkups) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(std::string(c.make()), c.bytes);
    }
}

TEST_F(WeldPrintout, ComparisonSignsInSinglePrecision) {
    EXPECT_STREQ(Compare_Sign_LE(1.0f, 2.0f), "<");
    EXPECT_STREQ(Compare_Sign_LE(2.0f, 1.0f), ">");
    EXPECT_STREQ(Compare_Sign_LE(1.0f, 1.0f), "\xF3");
    // 1 + 1e-9 is 1 in single precision
    EXPECT_STREQ(Compare_Sign_LE(static_cast<float>(1.0 + 1e-9), 1.0f), "\xF3");
    EXPECT_STREQ(Compare_Sign_GE(2.0f, 1.0f), ">");
    EXPECT_STREQ(Compare_Sign_GE(1.0f, 2.0f), "<");
    EXPECT_STREQ(Compare_Sign_GE(3.0f, 3.0f), "\xF2");
}

TEST_F(WeldPrintout, RuleNoteIsWrittenOnceAndClearsTheRule) {
    Weld_Print_EC3_Rule_Should_Hold(Printout());
    EXPECT_EQ(Take(), "");
    EC3_Condition_Note_Pending = 1;
    Weld_Print_EC3_Rule_Should_Hold(nullptr); // no printout: the rule stays pending
    EXPECT_EQ(EC3_Condition_Note_Pending, 1);
    Weld_Print_EC3_Rule_Should_Hold(Printout());
    EXPECT_EQ(Take(),
              "\xCE{C 1 165 75 165}Bedingung nach EC 3-1-8 sollte eingehalten werden\xCE{C 768}\n");
    EXPECT_EQ(EC3_Condition_Note_Pending, 0);
    Weld_Print_EC3_Rule_Should_Hold(Printout());
    EXPECT_EQ(Take(), "");
}

// Without a sink the weld's note is the shell's line in the document, byte for byte.
TEST_F(WeldPrintout, RuleNoteIsTheShellsLine) {
    Weld_Printout_Reset();
    Zoz_Capture weld, shell;
    EC3_Condition_Note_Pending = 1;
    Weld_Print_EC3_Rule_Should_Hold(weld.file());
    ZOZ_Para_End(weld.file());
    EC3_Condition_Note_Pending = 1;
    Print_EC3_Rule_Should_Hold(shell.file());
    ZOZ_Para_End(shell.file());
    EXPECT_EQ(weld.text(), shell.text());
    EXPECT_NE(weld.text().find("Bedingung nach EC 3-1-8"), std::string::npos);
}

TEST_F(WeldPrintout, IndentAndSpaceGoThroughTheSink) {
    Weld_Shift_Indent(0.3);
    Weld_Add_Space(0.3);
    Weld_Shift_Indent(-0.3);
    EXPECT_EQ(Take(), "{indent 0.30}{space 0.30}{indent 0.00}");
}

} // namespace

// A line made of several texts gives the printout the bytes of its texts
// handed over one by one: an empty text still opens the paragraph, a line
// beyond the paragraph writer's 999 bytes goes in parts, a text with line
// breaks inside and a "%c" of 0 that ends a text early; numbers without a
// format as "%.<n>lf" and "%d" give them.
TEST_F(WeldPrintout, LineOfTextsGivesTheBytesOfItsTextsOneByOne) {
    Weld_Printout_Reset();
    const std::string long_text(500, 'x');
    const std::string longest(999, 'y');
    const std::string too_long(1200, 'z');
    enum Kind { kText, kString, kLead, kZero, kFixed, kNumber };
    struct Piece {
        Kind        kind;
        std::string text;
        double      value = 0;
    };
    const std::vector<std::vector<Piece>> kLines = {
        {{kText, ""}},
        {{kText, ""}, {kString, ""}, {kText, "\n"}},
        {{kLead, "Naht"}, {kString, " = 1.25"}, {kText, "\n"}},
        {{kString, long_text}, {kString, long_text}, {kString, long_text}, {kText, "\n"}},
        {{kText, "a"}, {kString, longest}, {kText, "b\n"}},
        {{kText, "a"}, {kText, too_long}, {kText, "\n"}},
        {{kString, "one\ntwo\n"}, {kText, "three"}, {kText, "\n"}},
        {{kZero, ""}, {kText, "c\n"}},
        {{kText, "s = "},
         {kFixed, "2", -127.675},
         {kFixed, "3", 0.0005},
         {kFixed, "0", 2.5},
         {kFixed, "1", -0.04},
         {kNumber, "", -12},
         {kFixed, "2", 1e300},
         {kText, "\n"}},
    };
    for (size_t n = 0; n < kLines.size(); ++n) {
        SCOPED_TRACE(n);
        auto write = [&](bool as_line) {
            ZOZ_Para_State_Reset();
            Zoz_Capture doc;
            FILE*       f = doc.file();
            {
                Weld_Line line(f);
                for (const Piece& p : kLines[n]) {
                    const char* t = p.text.c_str();
                    switch (p.kind) {
                    case kText:
                        if (as_line)
                            line.Text(t);
                        else
                            Weld_Print_Text(f, t);
                        break;
                    case kString:
                        if (as_line)
                            line.Printf("%s", t);
                        else
                            Weld_Printf(f, "%s", t);
                        break;
                    case kLead:
                        if (as_line)
                            line.Printf("%s%s %d, ", Line_Prefix, t, 3);
                        else
                            Weld_Printf(f, "%s%s %d, ", Line_Prefix, t, 3);
                        break;
                    case kZero:
                        if (as_line)
                            line.Printf("a%cb", 0);
                        else
                            Weld_Printf(f, "a%cb", 0);
                        break;
                    case kFixed:
                        if (as_line)
                            line.Fixed(p.value, std::stoi(p.text));
                        else
                            Weld_Printf(f, "%.*lf", std::stoi(p.text), p.value);
                        break;
                    case kNumber:
                        if (as_line)
                            line.Number(static_cast<int>(p.value));
                        else
                            Weld_Printf(f, "%d", static_cast<int>(p.value));
                        break;
                    }
                }
            }
            ZOZ_Para_End(f);
            return doc.text();
        };
        const std::string one_by_one = write(false);
        EXPECT_NE(one_by_one, "");
        EXPECT_EQ(write(true), one_by_one);
    }
}
