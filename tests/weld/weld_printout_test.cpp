// Printout seam of the weld checks: texts reach the installed sink byte for
// byte, a null printout writes nothing, the markup and verdict texts carry the
// printout's colour brackets, and the comparison signs compare in single
// precision.

#include "weld/weld_printout.h"

#include <gtest/gtest.h>

#include <string>

#include "weld_capture.h"

namespace {

using weld_test::Install_Capture;
using weld_test::Printout;
using weld_test::Take;

class WeldPrintout : public ::testing::Test {
protected:
    void SetUp() override {
        Weld_Inputs_Reset();
        Weld_Printout_Reset();
        Install_Capture();
    }
    void TearDown() override {
        Weld_Printout_Reset();
        Weld_Inputs_Reset();
    }
};

TEST_F(WeldPrintout, FormattedTextReachesTheSink) {
    Weld_Printf(Printout(), "%sa = %.1lf mm%s\n", WELD_P, 4.25, WELD_DOT);
    EXPECT_EQ(Take(), "a = 4.2 mm\xCE/.\xCEr\n"); // an exact tie rounds to even
    Weld_Printf(nullptr, "nothing\n");
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldPrintout, WithoutSinkTheTextGoesIntoTheFile) {
    Weld_Printout_Reset();
    FILE* f = tmpfile();
    Weld_Printf(f, "Kehlnaht %d\n", 1);
    rewind(f);
    char line[40] = {};
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    fclose(f);
    EXPECT_STREQ(line, "Kehlnaht 1\n");
}

// The texts of the markups and verdicts, in the printout's bytes: colour
// start ╬{C 1 r g b}, ╬H for emphasis, colour end ╬{C 768}.
struct MarkupCase {
    const char* (*make)();
    const char* bytes;
};
const MarkupCase kMarkups[] = {
    {Weld_Markup_OK, "\xCE{C 1 40 140 255}\xCEHok\xCE{C 768}"},
    {Weld_Markup_Not_OK, "\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}"},
    {Weld_Markup_Alarm, "\xCE{C 1 230 0 0}\xCEH!!\xCE{C 768}"},
    {Weld_Markup_Warning, "\xCE{C 1 165 75 165}\xCEH!!\xCE{C 768}"},
    {Weld_Markup_OK_Violet, "\xCE{C 1 165 75 165}ok\xCE{C 768}"},
    {Weld_Markup_EC3_Condition, "\xCE{C 1 165 75 165}EC 3-Bedingung !!\xCE{C 768}"},
    {Weld_Text_Proof_OK, "\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}"},
    // "ä" is 0x84 in code page 850
    {Weld_Text_Capacity_Not_Ensured,
     "\xCE{C 1 230 0 0}Tragf\x84higkeit nicht gew\x84hrleistet !!\xCE{C 768}"},
};

TEST_F(WeldPrintout, MarkupBytes) {
    for (const auto& c : kMarkups) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(std::string(c.make()), c.bytes);
    }
}

TEST_F(WeldPrintout, ComparisonSignsInSinglePrecision) {
    EXPECT_STREQ(Weld_Sign_LE(1.0f, 2.0f), "<");
    EXPECT_STREQ(Weld_Sign_LE(2.0f, 1.0f), ">");
    EXPECT_STREQ(Weld_Sign_LE(1.0f, 1.0f), "\xF3");
    // 1 + 1e-9 is 1 in single precision
    EXPECT_STREQ(Weld_Sign_LE(static_cast<float>(1.0 + 1e-9), 1.0f), "\xF3");
    EXPECT_STREQ(Weld_Sign_GE(2.0f, 1.0f), ">");
    EXPECT_STREQ(Weld_Sign_GE(1.0f, 2.0f), "<");
    EXPECT_STREQ(Weld_Sign_GE(3.0f, 3.0f), "\xF2");
}

TEST_F(WeldPrintout, RuleNoteIsWrittenOnceAndClearsTheRule) {
    Weld_Print_EC3_Rule_Should_Hold(Printout());
    EXPECT_EQ(Take(), "");
    Weld_Raise_EC3_Rule_Pending();
    Weld_Print_EC3_Rule_Should_Hold(nullptr); // no printout: the rule stays pending
    EXPECT_EQ(Weld_EC3_Rule_Pending(), 1);
    Weld_Print_EC3_Rule_Should_Hold(Printout());
    EXPECT_EQ(Take(),
              "\xCE{C 1 165 75 165}Bedingung nach EC 3-1-8 sollte eingehalten werden\xCE{C 768}\n");
    EXPECT_EQ(Weld_EC3_Rule_Pending(), 0);
    Weld_Print_EC3_Rule_Should_Hold(Printout());
    EXPECT_EQ(Take(), "");
}

TEST_F(WeldPrintout, IndentAndSpaceGoThroughTheSink) {
    Weld_Shift_Indent(0.3);
    Weld_Add_Space(0.3);
    Weld_Shift_Indent(-0.3);
    EXPECT_EQ(Take(), "{indent 0.30}{space 0.30}{indent 0.00}");
}

} // namespace
