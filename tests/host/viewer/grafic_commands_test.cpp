// The reader's table of graphic commands and single directives against the
// format's own description in docs/zoz-format.md.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "host/viewer/grafic_commands.h"
#include "host/viewer/zoz_document.h"
#include "support/scratch.h"

namespace {

const std::string kFormat_Doc = std::string(EC3_SOURCE_DIR) + "/docs/zoz-format.md";

// The lines of the section whose heading starts with heading, up to the next
// heading of the same or a higher level.
std::vector<std::string> Section(const std::string& heading) {
    std::istringstream       in(Read_File(kFormat_Doc));
    std::vector<std::string> lines;
    std::string              line;
    bool                     inside = false;
    size_t                   level = 0;
    while (std::getline(in, line)) {
        if (line.rfind("#", 0) == 0) {
            const size_t hashes = line.find_first_not_of('#');
            if (inside && hashes <= level) break;
            if (line.rfind(heading, 0) == 0) {
                inside = true;
                level = hashes;
                continue;
            }
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

// The codes in the first column of the command table ("| 1 |", "| 30, 31 |").
std::set<int> Documented_Codes() {
    std::set<int> codes;
    for (const std::string& line : Section("### 4.3")) {
        if (line.size() < 3 || line[0] != '|') continue;
        const std::string  first = line.substr(1, line.find('|', 1) - 1);
        std::istringstream cells(first);
        std::string        cell;
        while (std::getline(cells, cell, ',')) {
            try {
                size_t    used = 0;
                const int code = std::stoi(cell, &used);
                if (code >= 0 && cell.find_first_not_of(' ', cell.find_first_not_of(' ') + used) ==
                                     std::string::npos)
                    codes.insert(code);
            } catch (...) {
            }
        }
    }
    return codes;
}

// The directives in the first column of the table of section 5 ("| `#NAME` |").
std::set<std::string> Documented_Directives() {
    std::set<std::string> names;
    for (const std::string& line : Section("## 5.")) {
        if (line.rfind("| `#", 0) != 0) continue;
        names.insert(line.substr(3, line.find('`', 3) - 3));
    }
    return names;
}

// A block of one command line for reading.
Zoz_Document Block(const std::string& commands, Zoz_Message& error, int& result) {
    Zoz_Document doc;
    result = Zoz_Read_Document("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n" + commands + " -1\n",
                               doc, error);
    return doc;
}

} // namespace

TEST(GraficCommands, TableMatchesTheFormatDescription) {
    const std::set<int> documented = Documented_Codes();
    ASSERT_FALSE(documented.empty()) << "no command table found in " << kFormat_Doc;
    std::set<int> ours;
    for (const Zoz_Grafic_Entry& s : Zoz_Grafic_Table()) ours.insert(s.code);
    EXPECT_EQ(ours, documented);
}

TEST(GraficCommands, EveryDocumentedDirectiveIsRead) {
    const std::set<std::string> names = Documented_Directives();
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Zoz_Is_Directive(name.c_str()), 1);
    }
    EXPECT_EQ(Zoz_Is_Directive("#SHOWPARA"), 0); // a block, not a single directive
    EXPECT_EQ(Zoz_Is_Directive("#FOO"), 0);
}

TEST(GraficCommands, EveryCodeReadsInItsWrittenForms) {
    // The lines the writers print (docs/zoz-format.md 4.3), with their operand counts.
    struct Case {
        const char* line;
        size_t      values;
        const char* text;
    };
    const Case cases[] = {
        {" 1  1.000000 2.000000 3.000000 4.000000", 4, ""},
        {" 2 1.000000 2.000000 «T»", 2, "T"},
        {" 3 1.000000 2.000000 «╬\\x»", 2, "╬\\x"},
        {" 4 1", 1, ""},
        {" 6 0.01", 1, ""},
        {"7 1", 1, ""},
        {" 8 6", 1, ""},
        {" 9 1 2 1 2 466 « 3  »", 5, " 3  "},
        {" 10 1 2 1 2 201 «a«b»c»", 5, "a«b»c"}, // the text runs to the last »
        {" 13 0.210000", 1, ""},
        {" 14 -90.000000 0", 2, ""},
        {" 16 2.5", 1, ""},
        {" 20  44", 1, ""},
        {"20 0", 1, ""},
        {" 21 1", 1, ""},
        {" 23 1 0", 2, ""},
        {" 24  0 5 10 0", 4, ""},
        {"27 0.0 0.0 %FONT%\\UserCommentLogo.ocm", 2, "UserCommentLogo.ocm"},
        {" 30", 0, ""},
        {" 31", 0, ""},
        {" 34 1.000000 2.000000 Global_Node_Mask", 2, "Global_Node_Mask"},
        {" 38 4 0.28 0.05 0.04 0.05 0", 5, ""},
        {"49 1 2 1.2 0.2 -90 0 1 «a»", 7, "a"},
        {"50 104 156 104", 3, ""},
        {" 51 255 0 0", 3, ""},
        {" 52", 0, ""},
        {" 53", 0, ""},
        {"59", 0, ""},
        {"60", 0, ""},
        {"61", 0, ""},
        {"62 3", 1, ""},
        {"75 51 1 2 300 1 1 4 3 «bild.png»", 8, "bild.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Zoz_Message        error;
        int                result = 0;
        const Zoz_Document doc = Block(std::string(c.line) + "\n", error, result);
        ASSERT_EQ(result, 0) << error.text;
        const Zoz_Grafic& g = std::get<Zoz_Grafic>(doc.blocks[0].item);
        ASSERT_EQ(g.commands.size(), 1u);
        EXPECT_EQ(g.commands[0].values.size(), c.values);
        EXPECT_EQ(g.commands[0].text, c.text);
    }
}

TEST(GraficCommands, WrongOperandsAreErrors) {
    const char* const lines[] = {
        " 4",              // its integer missing
        " 4 1.5",          // not an integer
        " 6 0.1 2",        // one number too many
        " 2 1 2 T",        // the text without « »
        " 2 1 2 «T» x",    // words after the text
        " 38 2 0.1 0",     // one length short
        " 38 1 -0.1 0",    // a negative length
        "27 0 0 WLDH.ocm", // without the font folder prefix
        " 18 -1",          // a negative count
        "x 1 2",           // no code
        " 12 1",           // not a code of the format
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        Zoz_Message error;
        int         result = 0;
        Block(std::string(line) + "\n", error, result);
        EXPECT_EQ(result, -1);
        EXPECT_EQ(error.line, 6);
    }
}

TEST(GraficCommands, PolygonPairsInAnyGroupingOnTheLinesThatFollow) {
    struct Case {
        const char* lines;
        int         result;
    };
    const Case cases[] = {
        {"18 4\n1.00 2.00  3.00 4.00  5.00 6.00  7.00 8.00\n", 0}, // four corners on one line
        {"18 4\n 1 2\n 3 4\n 5 6\n 7 8\n", 0},                     // one pair a line
        {"18 4\n 1 2 3 4\n 5 6\n 7 8\n", 0},                       // mixed
        {"18 4\n 1 2 3\n 4 5 6 7 8\n", -1},                        // a pair split over two lines
        {"18 2\n 1 2 3 4 5 6\n", -1},                              // more pairs than announced
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Zoz_Message        error;
        int                result = 0;
        const Zoz_Document doc = Block(c.lines, error, result);
        ASSERT_EQ(result, c.result) << error.text;
        if (c.result != 0) continue;
        const Zoz_Grafic& g = std::get<Zoz_Grafic>(doc.blocks[0].item);
        ASSERT_EQ(g.commands.size(), 1u);
        const std::vector<double> expected{4, 1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_EQ(g.commands[0].values, expected);
    }
}
