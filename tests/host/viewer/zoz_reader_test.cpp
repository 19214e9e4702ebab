// Reading ZOZ documents: every block and directive of docs/zoz-format.md, and
// malformed documents reported with their line.

#include <gtest/gtest.h>

#include <string>

#include "host/viewer/zoz_document.h"

namespace {

// EXPECT_EQ does not stop the test, and a function that returns a value cannot use ASSERT_EQ.
// After a failed read the caller still gets the document as it was left, so the tests check block
// and part counts before they index.
Zoz_Document Read_Ok(const std::string& bytes) {
    Zoz_Document doc;
    Zoz_Message  error;
    EXPECT_EQ(Zoz_Read_Document(bytes, doc, error), 0)
        << "line " << error.line << ": " << error.text;
    return doc;
}

// The document is dropped and only the message returned. If the read wrongly succeeds, the failure
// is recorded here and the caller goes on with whatever the message holds.
Zoz_Message Read_Error(const std::string& bytes) {
    Zoz_Document doc;
    Zoz_Message  error;
    EXPECT_EQ(Zoz_Read_Document(bytes, doc, error), -1);
    return error;
}

// Both steps are checked: at() throws when there is no block i, and std::get throws when the block
// holds another type, so a wrong block ends the test with an exception. The reference points into
// doc, which must outlive it; callers keep the document in a named variable.
template <class T> const T& Item(const Zoz_Document& doc, size_t i) {
    return std::get<T>(doc.blocks.at(i).item);
}

} // namespace

TEST(ZozReader, ParagraphWithDefaultAttributes) {
    // The example of the format: "Text" with default attributes, closed.
    const Zoz_Document doc = Read_Ok("\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
    ASSERT_EQ(doc.blocks.size(), 1u);
    EXPECT_EQ(doc.blocks[0].line, 2);
    const Zoz_Paragraph& p = Item<Zoz_Paragraph>(doc, 0);
    ASSERT_EQ(p.parts.size(), 1u);
    EXPECT_EQ(p.parts[0].attributes.style, 4);
    ASSERT_EQ(p.parts[0].lines.size(), 1u);
    EXPECT_EQ(p.parts[0].lines[0].bytes, "Text"); // the leading blank dropped
    EXPECT_EQ(p.parts[0].lines[0].line, 6);
}

// The flag word 0xe70 has six bits set, and six optional entries follow style 7 in a fixed order:
// space before, indents, tab block, factor, second distance, integer pair. The -1 ends the record.
// The word after #END_OF_TEXT decides what comes next: 0x1004 brings a space line and another
// part, 0x1000 a space line and the end.
TEST(ZozReader, ContinuationsAndEveryOptionalLine) {
    const Zoz_Document doc = Read_Ok("#SHOWPARA\n0xe70\n7\n2 0.3\n2 1.5 2 -0.5\n0x0 2\n1 1.2\n2 4\n"
                                     "1.25\n2 0.1\n3 4\n-1\n a\n b\n#END_OF_TEXT\n"
                                     "0x1004\n2 0.5\n0x40\n5\n0x2\n2 4.5\n-1\n c\n"
                                     "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
    const Zoz_Paragraph& p = Item<Zoz_Paragraph>(doc, 0);
    ASSERT_EQ(p.parts.size(), 2u);
    const Zoz_Para_Attributes& a = p.parts[0].attributes;
    EXPECT_EQ(a.flags, 0xe70u);
    EXPECT_EQ(a.style, 7);
    EXPECT_DOUBLE_EQ(a.space_before, 0.3);
    EXPECT_DOUBLE_EQ(a.left_indent, 1.5);
    EXPECT_DOUBLE_EQ(a.right_indent, -0.5);
    // The tab header "0x0 2" announces two stops, each on a line of its own with code and
    // position.
    ASSERT_EQ(a.tabs.size(), 2u);
    EXPECT_EQ(a.tabs[0].code, 1);
    EXPECT_DOUBLE_EQ(a.tabs[0].position, 1.2);
    EXPECT_DOUBLE_EQ(a.factor, 1.25);
    EXPECT_DOUBLE_EQ(a.distance2, 0.1);
    EXPECT_EQ(a.integer_a, 3);
    EXPECT_EQ(a.integer_b, 4);
    EXPECT_EQ(p.parts[0].lines.size(), 2u);
    EXPECT_DOUBLE_EQ(p.parts[0].space_after, 0.5);
    EXPECT_EQ(p.parts[1].attributes.style, 5);
    // The second part uses the short tab header, 0x2 without a count, followed by one stop line,
    // "2 4.5".
    ASSERT_EQ(p.parts[1].attributes.tabs.size(), 1u);
    EXPECT_DOUBLE_EQ(p.parts[1].attributes.tabs[0].position, 4.5);
    EXPECT_DOUBLE_EQ(p.parts[1].space_after, 0.3);
}

// Flag 0x40 with a count of 0 is a tab list that is present but empty, which has_tabs keeps apart
// from no list at all. #END_OF_TEXT straight after the record still leaves a part, with no lines.
TEST(ZozReader, EmptyTabListAndPartWithoutText) {
    const Zoz_Document   doc = Read_Ok("#SHOWPARA\n0x40\n4\n0x0 0\n-1\n#END_OF_TEXT\n0x0\n-1\n");
    const Zoz_Paragraph& p = Item<Zoz_Paragraph>(doc, 0);
    EXPECT_TRUE(p.parts[0].attributes.has_tabs);
    EXPECT_TRUE(p.parts[0].attributes.tabs.empty());
    EXPECT_TRUE(p.parts[0].lines.empty());
}

// A directive counts only at the start of its line, so the blank before a text line keeps
// "#END_OF_TEXT" from closing the paragraph. The carriage returns must not reach the stored bytes,
// or the comparisons below fail.
TEST(ZozReader, CarriageReturnsAndUserTextsThatLookLikeDirectives) {
    const Zoz_Document doc =
        Read_Ok("\r\n#SHOWPARA\r\n0x0\r\n4\r\n-1\r\n #END_OF_TEXT\r\n #SETYPOS\r\n \xAE\xAF\xCE\r\n"
                "#END_OF_TEXT\r\n0x0\r\n-1\r\n");
    const Zoz_Paragraph& p = Item<Zoz_Paragraph>(doc, 0);
    ASSERT_EQ(p.parts[0].lines.size(), 3u);
    EXPECT_EQ(p.parts[0].lines[0].bytes, "#END_OF_TEXT"); // a user's text, behind its blank
    // The reader stores the raw bytes; neither guillemets nor the markup byte 0xCE are interpreted
    // at this stage.
    EXPECT_EQ(p.parts[0].lines[2].bytes, "\xAE\xAF\xCE");
}

TEST(ZozReader, TableForms) {
    // The whole table of the format's example.
    const Zoz_Document doc =
        Read_Ok("\n#SETYPOS\n1 0.1\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n"
                "  ╬rNr        ╬rN  \n           ╬rkN  \n    1     1.50\n"
                "    2    n.e. \n#END_OF_TEXT\n\n#SETYPOS\n1 -0.4\n");
    ASSERT_EQ(doc.blocks.size(), 3u);
    const Zoz_Table& t = Item<Zoz_Table>(doc, 1);
    EXPECT_EQ(t.title_lines, 1);
    EXPECT_EQ(t.unit_lines, 1);
    EXPECT_EQ(t.stops, 1);
    ASSERT_EQ(t.stop_positions.size(), 1u);
    EXPECT_DOUBLE_EQ(t.stop_positions[0], 5.0);
    // Title and unit lines are rows as well: one title, one unit line and two lines of figures
    // make four.
    ASSERT_EQ(t.rows.size(), 4u);
    // The file has four blanks before the 1 and three remain. Just one is taken off, since the
    // others align the columns.
    EXPECT_EQ(t.rows[2].bytes, "   1     1.50");

    struct Case {
        const char* bytes;
        size_t      rows;
        size_t      positions;
        // Set for blocks whose layout line is all zeros and which end there, without rows or
        // #END_OF_TEXT.
        bool        older;
    };
    // The first line after the directive holds three caption counts, and that many caption lines
    // follow before the layout line: "0 2 0" takes Titel and Zeile. In the second case the empty
    // line after the layout line is not a row, while in the last one a line of a single blank is,
    // and so is a line without a leading blank.
    const Case cases[] = {
        {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SZT-EC3SA Version 2.1.b4\n#END_OF_TEXT\n", 1, 0, false},
        {"#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0 0 0 0 0 0 0 0 2\n\n x\n#END_OF_TEXT\n", 1, 0, false},
        {"#SHOWTABLE\n 0 0 0\n 2 0 -1 -1 2\n 5.000000 10.000000\n a\n b\n c\n#END_OF_TEXT\n", 3, 2,
         false},
        {"#SHOWTABLE\n 0 0 0\n1 0 -1 -1 2\n 12 42\n a\n#END_OF_TEXT\n", 1, 2, false},
        {"#SHOWTABLE\n 0 0 1\n Hinweis\n 0 0 0 0\n", 0, 0, true},
        {"#SHOWTABLE\n 1 0 0\n Titel\n 0 0 0 0\n", 0, 0, true},
        {"#SHOWTABLE\n0 2 0\n Titel\n Zeile\n0 0 0 0 0\n", 0, 0, true},
        {"#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Text\nmit Umbruch\n \n#END_OF_TEXT\n", 3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Zoz_Document d = Read_Ok(c.bytes);
        ASSERT_EQ(d.blocks.size(), 1u);
        const Zoz_Table& tt = Item<Zoz_Table>(d, 0);
        EXPECT_EQ(tt.rows.size(), c.rows);
        EXPECT_EQ(tt.stop_positions.size(), c.positions);
        EXPECT_EQ(tt.older_form, c.older);
    }
}

TEST(ZozReader, GraficBlockHeaderAndCommands) {
    const Zoz_Document doc = Read_Ok(
        "#SHOWGRAFIC\n 1 0 1\n oben\n dritte\n0 0 0\n-1\n 0.000000 15.000000 26.000000 0.000000\n"
        " 1  0.000000 1.000000 10.000000 1.000000\n"
        "1 2.5 3.5\n 4.5 5.5\n"
        " 9 2.0 3.0 2.0 3.0 210 «S»\n"
        " 18 3 0 0 4 0 4 3 \n"
        "18 2\n 1.00 2.00\n 3.00 4.00\n"
        " 38 2 0.1 0.1 0\n 38 0   0\n"
        "27 0 2.000000 %FONT%\\WLDH_001.ocm\n"
        " 34 1.0 2.0 Global_Node_Mask\n"
        "49 1.0 2.0 1.2 0.2 45. 0 1 «aw»\n"
        " 14 30.000000 0\n 3 1 1 «gedreht»\n 30\n 52\n 53\n 31\n -1\n");
    const Zoz_Grafic& g = Item<Zoz_Grafic>(doc, 0);
    EXPECT_TRUE(g.caption_present[0]);
    EXPECT_FALSE(g.caption_present[1]);
    // Just the captions whose flag is set have a line. With "1 0 1" the second line, dritte,
    // belongs to index 2.
    EXPECT_EQ(g.captions[2], "dritte");
    EXPECT_EQ(g.mode, -1);
    // The box line gives x1, x2, y1, y2. Here y1 is larger than y2, and the reader keeps that
    // order instead of sorting the pair.
    EXPECT_DOUBLE_EQ(g.y1, 26.0);
    EXPECT_DOUBLE_EQ(g.y2, 0.0);
    // The -1 that closes the block is not a command. Commands without arguments, such as 30 and
    // 52, count like the others.
    ASSERT_EQ(g.commands.size(), 16u);
    EXPECT_EQ(g.commands[1].values, (std::vector<double>{2.5, 3.5, 4.5, 5.5})); // two-line form
    EXPECT_EQ(g.commands[2].text, "S");
    EXPECT_EQ(g.commands[2].values[4], 210);
    EXPECT_EQ(g.commands[3].values.size(), 7u);                            // n and three pairs
    EXPECT_EQ(g.commands[4].values, (std::vector<double>{2, 1, 2, 3, 4})); // point lines
    // The count 2 says how many lengths follow; the 0 closing the line is not kept.
    EXPECT_EQ(g.commands[5].values, (std::vector<double>{2, 0.1, 0.1}));
    EXPECT_EQ(g.commands[6].values, (std::vector<double>{0}));
    EXPECT_EQ(g.commands[7].text, "WLDH_001.ocm");
    EXPECT_EQ(g.commands[9].values[4], 45.0);
    EXPECT_EQ(g.commands[9].text, "aw");
}

// In this form the line starting with -999 carries the record flags and the mode, and the box is
// the second line after it. The block has no closing -1: its last line is 0.
TEST(ZozReader, GraficRecordFormAndEmbeddedPicture) {
    const Zoz_Document doc =
        Read_Ok("\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 0 0 0\n0 10 0 5\n50\n"
                "75 4096 1 2 «.png»\n{0102\nff\n}\n0\n\n");
    const Zoz_Grafic& g = Item<Zoz_Grafic>(doc, 0);
    EXPECT_EQ(g.record_flags, 65536u);
    EXPECT_EQ(g.mode, 3);
    EXPECT_DOUBLE_EQ(g.x2, 10);
    ASSERT_EQ(g.commands.size(), 1u);
    // The hex digits between the braces are joined across lines, 0102 and ff giving three bytes.
    EXPECT_EQ(g.commands[0].data, std::string("\x01\x02\xff", 3));
    EXPECT_EQ(g.commands[0].text, ".png");
}

// A nan does not fail the read. Command 1 is dropped with a warning naming its line, and command 4
// after it is still read.
TEST(ZozReader, NonFiniteNumbersLeaveTheCommandOut) {
    const Zoz_Document doc =
        Read_Ok("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1  nan 0 1 1\n 4 1\n -1\n");
    EXPECT_EQ(Item<Zoz_Grafic>(doc, 0).commands.size(), 1u);
    ASSERT_EQ(doc.warnings.size(), 1u);
    EXPECT_EQ(doc.warnings[0].line, 6);
}

TEST(ZozReader, SingleDirectives) {
    const Zoz_Document doc = Read_Ok(
        "#CONTENTS\n POS. 12: Stütze\n#NEWPAGE\n\n#SETFLAGS\n 640\n\n\n#SETYPOS\n768 1\n"
        "\n#SETMARGINS\n257 8.500000 0\n\n#RESERVESPACE\n16\n\n#STOREYPOS\n1\n"
        "\n#RESTOREYPOS\n1\n\n#BOOKMARK\n16\n«╬@1. Eingabe»\n\n#SETMARGINSCHAR\n524289 1.5 7 0 7\n"
        "\n#RESETMAXMARGIN\n\n#PUSHMARGINS\n\n#POPMARGINS\n1048576\n\n#SETCONVFLAGS\n1\n"
        "\n#SETLAYOUT\n4115\n\n#BOOKMARK\n17\n«»\n");
    ASSERT_EQ(doc.blocks.size(), 16u);
    const Zoz_Directive& contents = Item<Zoz_Directive>(doc, 0);
    EXPECT_EQ(contents.kind, Zoz_Directive_Kind::Contents);
    // Unlike a paragraph's line, the contents entry keeps its leading blank.
    EXPECT_EQ(contents.text, " POS. 12: Stütze");
    EXPECT_EQ(Item<Zoz_Directive>(doc, 3).values, (std::vector<double>{768, 1}));
    EXPECT_EQ(Item<Zoz_Directive>(doc, 4).values, (std::vector<double>{257, 8.5, 0}));
    EXPECT_EQ(Item<Zoz_Directive>(doc, 8).text, "╬@1. Eingabe");
    EXPECT_EQ(Item<Zoz_Directive>(doc, 9).values.size(), 5u);
    // Empty guillemets are a valid bookmark text; a text without them is an error, as the
    // malformed cases show.
    EXPECT_EQ(Item<Zoz_Directive>(doc, 15).text, "");
}

TEST(ZozReader, EmptyDocument) {
    EXPECT_TRUE(Read_Ok("").blocks.empty());
    EXPECT_TRUE(Read_Ok("\n\n  \n").blocks.empty());
}

TEST(ZozReader, MalformedDocumentsNameTheLine) {
    struct Case {
        const char* what;
        const char* bytes;
        // The line that broke the rule, or the block's opening line when the input simply ends. An
        // unterminated graphic block reports 1, but one that meets #SHOWPARA reports 7, where that
        // directive stands. A polygon lacking a point line reports the line found in its place, 8
        // rather than 6.
        int         line;
    };
    const Case cases[] = {
        {"truncated attribute record", "\n#SHOWPARA\n0x10\n4\n", 2},
        {"space line missing its length", "#SHOWPARA\n0x10\n4\n2\n-1\n x\n#END_OF_TEXT\n0x0\n-1\n",
         4},
        {"attribute record without its end", "#SHOWPARA\n0x0\n4\n x\n", 4},
        {"record writers", "#SHOWPARA\n0x1\n4\n-1\n", 2},
        {"flag word not hexadecimal", "#SHOWPARA\n12\n4\n-1\n", 2},
        {"tab block", "#SHOWPARA\n0x40\n4\n0x1 1\n-1\n", 4},
        {"unknown directive", "\n#SETYPOS\n1 0.1\n\n#FOO\n1\n", 5},
        {"text outside a block", "\n#NEWPAGE\nHallo\n", 3},
        {"unterminated graphic block", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 4 1\n", 1},
        {"graphic block running into a paragraph",
         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 4 1\n#SHOWPARA\n0x0\n4\n-1\n", 7},
        {"unknown graphic command", "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 99 1\n -1\n", 6},
        {"graphic text without its end",
         "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n 2 1 1 «x\n -1\n", 6},
        {"polygon short of points", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n 18 3 0 0 1 1\n -1\n",
         6},
        {"polygon point lines missing",
         "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n18 2\n 1 1\n -1\n", 8},
        {"line end point missing", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n1 1 1\n -1\n", 7},
        {"box line", "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0\n -1\n", 5},
        {"unterminated paragraph", "#SHOWPARA\n0x0\n4\n-1\n a\n", 1},
        {"paragraph running into a table", "#SHOWPARA\n0x0\n4\n-1\n a\n#SHOWTABLE\n", 6},
        {"unterminated table", "\n\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n a\n", 3},
        {"table layout line", "#SHOWTABLE\n 0 0 0\n 1 1 -1\n", 3},
        // Their sum wraps to 0 in 32 bits.
        {"caption counts past the largest int",
         "#SHOWTABLE\n 2147483647 2147483647 2\n 0 0 -1 -1\n a\n#END_OF_TEXT\n", 2},
        {"directive argument missing", "#SETYPOS\n", 1},
        {"directive argument not a number", "#RESERVESPACE\nviel\n", 2},
        {"slot out of range", "#STOREYPOS\n10\n", 2},
        {"bookmark text without guillemets", "#BOOKMARK\n0\nText\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Zoz_Message e = Read_Error(c.bytes);
        EXPECT_EQ(e.line, c.line) << e.text;
        EXPECT_FALSE(e.text.empty());
    }
}

TEST(ZozReader, ReadsAFileAndReportsAMissingOne) {
    Zoz_Document doc;
    Zoz_Message  error;
    EXPECT_EQ(Zoz_Read_File("/nonexistent/B0001_01.ZOZ", doc, error), -1);
    EXPECT_EQ(error.line, 0);
    EXPECT_NE(error.text.find("/nonexistent/B0001_01.ZOZ"), std::string::npos);
    // A null path must be reported like any other failure, not dereferenced.
    EXPECT_EQ(Zoz_Read_File(nullptr, doc, error), -1);
}
