// A document read a block at a time, from its bytes and from its file: the
// same blocks as the whole-document reader, places to go back to, and a
// document that breaks off reported where it does.

#include "host/viewer/zoz_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/scratch.h"

namespace {

// Paragraph, directive, table and graphic block; CR LF line ends in the
// middle and no line feed after the last line.
const std::string kDoc = "\n#SHOWPARA\n0x0\n4\n-1\n Eins\r\n Zwei\n#END_OF_TEXT\n0x0\n-1\n"
                         "\n#SETYPOS\n1 0.5\n"
                         "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Zeile\n#END_OF_TEXT\n"
                         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 1 0 1\n 1  0 0 1 1\n -1";

// Kind and first line of each block.
std::vector<std::pair<size_t, int>> Shape(Zoz_Block_Stream& s) {
    std::vector<std::pair<size_t, int>> out;
    Zoz_Block                           b;
    Zoz_Message                         error;
    int                                 r;
    while ((r = s.Next(b, error)) > 0) out.push_back({b.item.index(), b.line});
    EXPECT_EQ(r, 0) << error.text;
    return out;
}

} // namespace

TEST(ZozStream, BytesAndFileGiveTheBlocksOfTheWholeReader) {
    Zoz_Document doc;
    Zoz_Message  error;
    ASSERT_EQ(Zoz_Read_Document(kDoc, doc, error), 0) << error.text;
    std::vector<std::pair<size_t, int>> whole;
    for (const Zoz_Block& b : doc.blocks) whole.push_back({b.item.index(), b.line});
    ASSERT_EQ(whole.size(), 4u);

    Zoz_Block_Stream bytes(kDoc);
    EXPECT_EQ(Shape(bytes), whole);

    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "doc.ZOZ", kDoc));
    FILE* f = fopen((dir / "doc.ZOZ").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    Zoz_Block_Stream file(f);
    EXPECT_EQ(Shape(file), whole);
    fclose(f);

    // The CR before the line feed is dropped, as the whole reader drops it.
    Zoz_Block_Stream again(kDoc);
    Zoz_Block        b;
    ASSERT_EQ(again.Next(b, error), 1);
    const auto& p = std::get<Zoz_Paragraph>(b.item);
    EXPECT_EQ(p.parts[0].lines[0].bytes, "Eins");
}

TEST(ZozStream, GoesBackToAPlace) {
    for (int from_file = 0; from_file < 2; ++from_file) {
        SCOPED_TRACE(from_file ? "file" : "bytes");
        Scratch_Dir dir;
        ASSERT_TRUE(Write_File(dir / "doc.ZOZ", kDoc));
        FILE*            f = from_file ? fopen((dir / "doc.ZOZ").c_str(), "rb") : nullptr;
        Zoz_Block_Stream s = from_file ? Zoz_Block_Stream(f) : Zoz_Block_Stream(kDoc);
        Zoz_Block        b;
        Zoz_Message      error;
        ASSERT_EQ(s.Next(b, error), 1);
        const Zoz_Line_Feed::Mark at = s.Where();
        ASSERT_EQ(s.Next(b, error), 1);
        const int second = b.line;
        ASSERT_EQ(s.Next(b, error), 1);
        s.Seek(at);
        ASSERT_EQ(s.Next(b, error), 1);
        EXPECT_EQ(b.line, second);
        s.Seek({});
        ASSERT_EQ(s.Next(b, error), 1);
        EXPECT_EQ(b.line, 2);
        if (f) fclose(f);
    }
}

TEST(ZozStream, BrokenOffDocumentSaysWhere) {
    const std::string doc = "\n#SETYPOS\n1 0.5\n#SHOWPARA\n0x0\n4\n-1\n Eins\n";
    Zoz_Block_Stream  s(doc);
    Zoz_Block         b;
    Zoz_Message       error;
    ASSERT_EQ(s.Next(b, error), 1);
    EXPECT_EQ(s.Next(b, error), -1);
    EXPECT_EQ(error.line, 4);
    EXPECT_NE(error.text.find("#END_OF_TEXT"), std::string::npos);
}

// A graphic block that comes again is read as the whole reader reads it,
// with line numbers of its own: also after a block that differs from it only
// in its last command, with points on lines of their own, and a block that
// warns, whose warning comes again each time.
TEST(ZozStream, AGraficBlockThatComesAgainIsReadAsTheWholeReaderReadsIt) {
    const std::string g = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 10\n 18 2\n 1 1\n 2 2\n"
                          " 9 1 1 1 1 210 \xAE"
                          "A\xAF\n 1  0 0 1 1\n -1\n";
    std::string       late = g;
    late.replace(late.find(" 1  0 0 1 1"), 11, " 1  0 0 1 2");
    const std::string warns = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 10\n 1  0 0 nan 1\n"
                              " 1  0 0 1 1\n -1\n";
    const std::string doc = g + g + late + "\n" + g + warns + warns + g;
    Zoz_Document      whole;
    Zoz_Message       error;
    ASSERT_EQ(Zoz_Read_Document(doc, whole, error), 0) << error.text;
    ASSERT_EQ(whole.blocks.size(), 7u);
    ASSERT_EQ(whole.warnings.size(), 2u);

    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "doc.ZOZ", doc));
    FILE* f = fopen((dir / "doc.ZOZ").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    Zoz_Block_Stream from_bytes(doc), from_file(f);
    for (Zoz_Block_Stream* s : {&from_bytes, &from_file}) {
        std::vector<Zoz_Message> warnings;
        Zoz_Block                b;
        size_t                   i = 0;
        int                      r;
        while ((r = s->Next(b, error)) > 0) {
            SCOPED_TRACE("block " + std::to_string(i + 1));
            ASSERT_LT(i, whole.blocks.size());
            const Zoz_Block& w = whole.blocks[i++];
            EXPECT_EQ(b.line, w.line);
            const auto& got = std::get<Zoz_Grafic>(b.item);
            const auto& want = std::get<Zoz_Grafic>(w.item);
            EXPECT_EQ(got.y2, want.y2);
            ASSERT_EQ(got.commands.size(), want.commands.size());
            for (size_t k = 0; k < got.commands.size(); ++k) {
                EXPECT_EQ(got.commands[k].code, want.commands[k].code);
                EXPECT_EQ(got.commands[k].values, want.commands[k].values);
                EXPECT_EQ(got.commands[k].text, want.commands[k].text);
                EXPECT_EQ(got.commands[k].line + got.line_shift,
                          want.commands[k].line + want.line_shift);
            }
            for (Zoz_Message& m : s->Take_Warnings()) warnings.push_back(m);
        }
        EXPECT_EQ(r, 0) << error.text;
        EXPECT_EQ(i, whole.blocks.size());
        ASSERT_EQ(warnings.size(), whole.warnings.size());
        for (size_t k = 0; k < warnings.size(); ++k) {
            EXPECT_EQ(warnings[k].line, whole.warnings[k].line);
            EXPECT_EQ(warnings[k].text, whole.warnings[k].text);
        }
    }
    fclose(f);
}

TEST(ZozStream, AFileFeedGivesTheLinesOfTheBytesFeed) {
    // Each document's lines as the feed over its bytes gives them, read again
    // from its file: NUL bytes inside a line, CR LF and lone CR, empty lines,
    // a line far longer than any first buffer, no line feed at the end.
    const std::vector<std::string> docs = {
        "",
        "\n",
        "a",
        "a\n\nb\r\n\r\nc\rd\n",
        std::string("x\0y\n\0\n", 6) + "z",
        std::string(100000, 'w') + "\n" + std::string(70000, 'v'),
        // Past the pieces a file is read in: lines across their ends, one
        // line longer than a piece.
        [] {
            std::string d;
            for (int i = 0; d.size() < 700000; ++i)
                d += "line " + std::to_string(i) + (i % 7 == 0 ? "\r\n" : "\n");
            return d + std::string(300000, 'u') + "\nlast";
        }(),
    };
    Scratch_Dir dir;
    for (size_t k = 0; k < docs.size(); ++k) {
        auto lines = [](Zoz_Line_Feed& feed) {
            std::vector<std::pair<int, std::string>> out;
            for (; !feed.At_End(); feed.Advance()) out.push_back({feed.Line_No(), feed.Current()});
            return out;
        };
        Zoz_Line_Feed bytes(docs[k]);
        const auto    expected = lines(bytes);
        const auto    path = dir / ("doc" + std::to_string(k) + ".ZOZ");
        ASSERT_TRUE(Write_File(path, docs[k]));
        FILE* f = fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        Zoz_Line_Feed file(f);
        EXPECT_EQ(lines(file), expected) << "document " << k;
        EXPECT_FALSE(file.Read_Error());
        // Back to the beginning, the same lines again.
        file.Seek({});
        std::vector<Zoz_Line_Feed::Mark> marks;
        std::vector<std::string>         at_marks;
        for (Zoz_Line_Feed& feed = file; !feed.At_End(); feed.Advance())
            if (feed.Line_No() % 997 == 1) {
                marks.push_back(feed.Where());
                at_marks.push_back(feed.Current());
            }
        file.Seek({});
        EXPECT_EQ(lines(file), expected) << "document " << k << " read again";
        // And back to places in earlier pieces, last first.
        for (size_t m = marks.size(); m-- > 0;) {
            file.Seek(marks[m]);
            ASSERT_FALSE(file.At_End());
            EXPECT_EQ(file.Current(), at_marks[m]) << "document " << k << " mark " << m;
            EXPECT_EQ(file.Line_No(), static_cast<int>(marks[m].index) + 1);
        }
        fclose(f);
    }
}

// Skip_Text passes lines at once exactly where the document's bytes from the
// current line on are the text (each line with its LF): on the bytes and on
// the file, also across the pieces a file is read in; elsewhere it passes
// nothing (a line that ends in CR LF, the text altered in its last byte, the
// document ending first, lines being recorded).
TEST(ZozStream, SkipTextPassesLinesWhereTheBytesAreTheText) {
    std::string doc;
    for (int i = 0; doc.size() < 600000; ++i)
        doc += "row " + std::to_string(i) + (i % 11 == 5 && i < 2000 ? "\r\n" : "\n");
    doc += "tail";
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "doc.ZOZ", doc));
    FILE* f = fopen((dir / "doc.ZOZ").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Every line with its offset, found in the bytes themselves.
    std::vector<std::pair<size_t, std::string>> lines;
    for (size_t at = 0; at < doc.size();) {
        size_t end = doc.find('\n', at);
        if (end == std::string::npos) end = doc.size();
        std::string l = doc.substr(at, end - at);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back({at, l});
        at = end + 1;
    }
    Zoz_Line_Feed from_bytes(doc), from_file(f);
    for (Zoz_Line_Feed* feed : {&from_bytes, &from_file}) {
        std::vector<Zoz_Line_Feed::Mark> marks;
        for (feed->Seek({}); !feed->At_End(); feed->Advance()) marks.push_back(feed->Where());
        ASSERT_EQ(marks.size(), lines.size());
        int passes = 0;
        for (size_t p = 0; p < lines.size(); p += 1237) {
            for (size_t n : {size_t{1}, size_t{4}, size_t{3000}, size_t{30000}}) {
                if (p + n > lines.size()) continue;
                std::string text;
                for (size_t k = p; k < p + n; ++k) text += lines[k].second + "\n";
                const bool same = doc.compare(lines[p].first, text.size(), text) == 0;
                for (bool altered : {false, true}) {
                    SCOPED_TRACE("line " + std::to_string(p + 1) + ", " + std::to_string(n) +
                                 (altered ? " lines, altered" : " lines"));
                    std::string t = text;
                    if (altered) t.back() = 'x';
                    feed->Seek(marks[p]);
                    const bool passed = feed->Skip_Text(t, n);
                    EXPECT_EQ(passed, same && !altered);
                    passes += passed;
                    const size_t now = passed ? p + n : p;
                    EXPECT_EQ(feed->Line_No(), static_cast<int>(now) + 1);
                    if (now < lines.size())
                        EXPECT_EQ(feed->Current(), lines[now].second);
                    else
                        EXPECT_TRUE(feed->At_End());
                }
            }
        }
        EXPECT_GT(passes, 50);
        // Recording: each line passed is to be kept, so nothing is passed at once.
        std::vector<std::string> kept;
        feed->Seek({});
        feed->Record(&kept);
        EXPECT_FALSE(feed->Skip_Text(lines[0].second + "\n", 1));
        feed->Record(nullptr);
        EXPECT_EQ(feed->Line_No(), 1);
        EXPECT_FALSE(feed->Read_Error());
    }
    fclose(f);
}

// A graphic block read again shares its command list with the one read
// first, and a shared list never changes under its holders: a command added
// to one copy goes onto a list of that copy's own.
TEST(ZozStream, ABlockReadAgainSharesItsCommandListAndAListHeldTwiceStays) {
    const std::string       g = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 10\n 1  0 0 1 1\n -1\n";
    const std::string       doc = g + g + g;
    Zoz_Block_Stream        s(doc);
    Zoz_Block               b;
    Zoz_Message             error;
    std::vector<Zoz_Grafic> read;
    int                     r;
    while ((r = s.Next(b, error)) > 0) read.push_back(std::get<Zoz_Grafic>(b.item));
    ASSERT_EQ(r, 0) << error.text;
    ASSERT_EQ(read.size(), 3u);
    ASSERT_NE(read[0].commands.Shared_List(), nullptr);
    EXPECT_EQ(read[1].commands.Shared_List(), read[0].commands.Shared_List());
    EXPECT_EQ(read[2].commands.Shared_List(), read[0].commands.Shared_List());

    Zoz_Grafic_Commands held = read[1].commands;
    const size_t        n = held.size();
    read[1].commands.push_back(Zoz_Grafic_Command());
    EXPECT_NE(read[1].commands.Shared_List(), held.Shared_List());
    EXPECT_EQ(held.Shared_List(), read[0].commands.Shared_List());
    EXPECT_EQ(held.size(), n);
    EXPECT_EQ(read[1].commands.size(), n + 1);
}
