// What the annex code relies on of the base readers («»-texts, keyword lines)
// and of the host's folder values; its line reader that tells an empty line
// from the end of the file, and its file lookup that ignores case as the
// host's file system does.

#include "nad/nad_host.h"

#include <gtest/gtest.h>

#include <string>

#include "base/line_reader.h"
#include "base/quoted_text.h"
#include "host/services/environment.h"
#include "nad/nad_test_support.h"
#include "support/fifo.h"

using nadtest::Open_Text;
using nadtest::Scratch;

TEST(NadHost, GuillemetTextSkipsWhiteSpaceAndLineEnds) {
    Scratch s;
    FILE*   f = Open_Text(s, "g.txt", " \t\r\n«Mein Set 1» 7");
    char    text[100];
    EXPECT_EQ(Read_Guillemet_String(f, text), 10);
    EXPECT_STREQ(text, "Mein Set 1");
    int n = 0;
    EXPECT_EQ(fscanf(f, "%d", &n), 1);
    EXPECT_EQ(n, 7);
    fclose(f);
}

TEST(NadHost, GuillemetTextWithoutOpeningMarkConsumesOneCharacter) {
    Scratch s;
    FILE*   f = Open_Text(s, "g.txt", "  x«a»");
    char    text[100] = "old";
    EXPECT_EQ(Read_Guillemet_String(f, text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(Read_Guillemet_String(f, text), 1);
    EXPECT_STREQ(text, "a");
    EXPECT_EQ(Read_Guillemet_String(f, text), 0); // end of file
    fclose(f);
}

TEST(NadHost, GuillemetTextIsCutAt99) {
    Scratch s;
    FILE*   f = Open_Text(s, "g.txt", "«" + std::string(150, 'a') + "»");
    char    text[100];
    EXPECT_EQ(Read_Guillemet_String(f, text), 99);
    EXPECT_EQ(std::string(text), std::string(99, 'a'));
    fclose(f);
}

TEST(NadHost, KeywordLineSearchesFromTheStart) {
    Scratch s;
    FILE*   f = Open_Text(s, "k.txt", "#NADS -1\r\nline\n#NAME\n«x»\n");
    EXPECT_EQ(Find_Line_With_Keyword(f, "#NAME", 1), 1);
    char text[100];
    EXPECT_EQ(Read_Guillemet_String(f, text), 1);
    EXPECT_EQ(Find_Line_With_Keyword(f, "#NADS", 1), 1);
    std::string line; // the file stands behind the keyword line and its CR LF
    ASSERT_TRUE(NAD_Read_Line(f, line));
    EXPECT_EQ(line, "line");
    EXPECT_EQ(Find_Line_With_Keyword(f, "#GROUP", 1), 0);
    fclose(f);
}

TEST(NadHost, KeywordInsideAnOverlongLineIsNotALine) {
    Scratch s;
    // The keyword stands at column 600 of one line: it does not begin a line.
    FILE* f = Open_Text(s, "k.txt", std::string(600, 'x') + "#EC3\n");
    EXPECT_EQ(Find_Line_With_Keyword(f, "#EC3", 1), 0);
    fclose(f);
}

TEST(NadHost, LineReaderTellsAnEmptyLineFromTheEnd) {
    Scratch     s;
    FILE*       f = Open_Text(s, "l.txt", "abcdef\r\n\nlast");
    std::string line;
    ASSERT_TRUE(NAD_Read_Line(f, line, 3));
    EXPECT_EQ(line, "abc"); // the rest of the line is skipped
    ASSERT_TRUE(NAD_Read_Line(f, line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(NAD_Read_Line(f, line));
    EXPECT_EQ(line, "last"); // a last line without its line end
    EXPECT_FALSE(NAD_Read_Line(f, line));
    EXPECT_EQ(line, "");
    fclose(f);
    EXPECT_FALSE(NAD_Read_Line(nullptr, line));
}

TEST(NadHost, OpenFindsFoldersWhateverTheirCase) {
    Scratch s;
    s.write("data/nad/Standard.NAD", "NAD/Version 1\n");
    FILE* f = NAD_Open_File(s.path("data/NAD/Standard.NAD"), "r");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(NAD_Open_File(s.path("data/NAD/Other.NAD"), "r"), nullptr);
}

TEST(NadHost, EmptyEnvironmentValueCountsAsUnset) {
    // The annex code builds no path from an empty folder value.
    nadtest::Env e("DRAM", "");
    EXPECT_EQ(KWSGetEnv("DRAM"), nullptr);
    nadtest::Env e2("DRAM", "x");
    ASSERT_NE(KWSGetEnv("DRAM"), nullptr);
}

TEST(NadHost, OpenForReadingRefusesAFifoWithoutBlocking) {
    Scratch s;
    s.write("data/nad/Standard.NAD", "NAD/Version 1\n");
    const std::string fifo = s.path("data/nad/Deutschland.NAD");
    ASSERT_TRUE(Make_Fifo(fifo));
    FILE* f = reinterpret_cast<FILE*>(1);
    EXPECT_TRUE(Returns_Without_Blocking([&] { f = NAD_Open_File(fifo, "rb"); }, {fifo}));
    EXPECT_EQ(f, nullptr);
    // Found through its folder's other letter case as well: still refused.
    EXPECT_TRUE(Returns_Without_Blocking(
        [&] { f = NAD_Open_File(s.path("data/NAD/Deutschland.NAD"), "rb"); }, {fifo}));
    EXPECT_EQ(f, nullptr);
}
