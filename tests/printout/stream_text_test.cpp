// Relation signs, the static formatter and the markup stripper.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "printout/stream_text.h"

TEST(StreamText, CompareSigns) {
    EXPECT_STREQ(Compare_Sign_LE(1.0f, 1.0f), "\xF3");
    EXPECT_STREQ(Compare_Sign_LE(0.5f, 1.0f), "<");
    EXPECT_STREQ(Compare_Sign_LE(2.0f, 1.0f), ">");
    EXPECT_STREQ(Compare_Sign_GE(2.0f, 1.0f), ">");
    EXPECT_STREQ(Compare_Sign_GE(1.0f, 2.0f), "<");
    EXPECT_STREQ(Compare_Sign_GE(1.0f, 1.0f), "\xF2");
    EXPECT_STREQ(Compare_Sign_LE(NAN, 1.0f), "\xF3"); // unordered counts as equal
    // Single precision: 1 + 1e-9 is 1.
    EXPECT_STREQ(Compare_Sign_LE(static_cast<float>(1.0 + 1e-9), 1.0f), "\xF3");
}

TEST(StreamText, SprintfStaticKeepsOnlyShortTexts) {
    EXPECT_STREQ(Sprintf_Static("%d cm", 12), "12 cm");
    EXPECT_STREQ(Sprintf_Static("%s", std::string(120, 'a').c_str()), "");
    EXPECT_STREQ(Sprintf_Static("%s", std::string(99, 'a').c_str()), std::string(99, 'a').c_str());
    EXPECT_STREQ(Sprintf_Static("%s", std::string(100, 'a').c_str()), "");
}

TEST(StreamText, StripRemovesMarkupAndFrames) {
    char text[] = "╬bA╬r ╬{╬L 0 -1 -1 1.000000 1.000000 }B";
    ZOZ_Strip_Markup(text, 1, 0);
    EXPECT_STREQ(text, "A B");
}

TEST(StreamText, StripKeepsTheLineBreakThatEndsAFrame) {
    char text[] = "a╬{offen\nb╬";
    ZOZ_Strip_Markup(text, 1, 0);
    EXPECT_STREQ(text, "a\nb");
    ZOZ_Strip_Markup(nullptr, 1, 1);
}

TEST(StreamText, ConvertsCodePage850ToWindows1252) {
    char text[] = "Stütze ä ö ü ß « » ² ° \xC4\xB3\xC5\xDF\xD5\xFF\x15\x0F\x14\xF2";
    ZOZ_Strip_Markup(text, 0, 1);
    EXPECT_STREQ(text,
                 "St\xFCtze \xE4 \xF6 \xFC \xDF \xAB \xBB \xB2 \xB0 -\xA6+\xB7i \xA7\xA4\xB6_");
}
