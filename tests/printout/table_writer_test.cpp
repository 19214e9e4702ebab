// The table writer: header lines, cells, special values, row selection, sums,
// footnotes and the transposed table.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "host/layout/zoz_layout.h"
#include "printout/headings.h"
#include "printout/paragraph.h"
#include "printout/table_writer.h"
#include "printout/text_blocks.h"
#include "printout/zoz_capture.h"

namespace {

class Tables : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Table_Columns_New(0, &cols);
        ZOZ_Layout_Check_Document(doc.file());
        Reset();
    }
    static void Reset() {
        ZOZ_Para_State_Reset();
        ZOZ_Heading_State_Reset();
        ZOZ_Text_Blocks_Reset();
        Table_Writer_Reset();
    }
    Table_Column* New_Columns(int n) { return Table_Columns_New(n, &cols); }
    static void   Numeric(Table_Column& c, const char* title, const char* unit, int width,
                          int decimals, const double* values) {
          strcpy(c.title, title);
          strcpy(c.type, unit);
          c.width = width;
          c.decimals = decimals;
          c.values = values;
    }
    // The lines of the table block after the "#SHOWTABLE" line and skip header
    // lines, up to "#END_OF_TEXT".
    std::vector<std::string> Rows(int skip) {
        const std::string        t = doc.text();
        std::istringstream       in(t.substr(t.find("#SHOWTABLE\n")));
        std::string              line;
        std::vector<std::string> rows;
        for (int i = 0; i <= skip && std::getline(in, line); ++i) {
        }
        while (std::getline(in, line) && line != "#END_OF_TEXT") rows.push_back(line);
        return rows;
    }
    // The row numbers (first ZZ column) of the rows written.
    std::vector<int> Row_Numbers(int skip) {
        std::vector<int> numbers;
        for (const auto& row : Rows(skip)) numbers.push_back(std::stoi(row));
        return numbers;
    }
    Zoz_Capture   doc;
    Table_Column* cols = nullptr;
};

} // namespace

TEST_F(Tables, WholeTableWithSpecialValues) {
    const double  v[4] = {1.5, 2e100, -2e100, 3e100};
    Table_Column* c = New_Columns(2); // column 0 keeps the defaults: "Nr", ZZ, width 4
    Numeric(c[1], "N", "kN", 8, 2, v);
    ZozTabelle(doc.file(), 2, 4, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(doc.text(), "\n#SETYPOS\n1 0.1\n"
                          "#SHOWTABLE\n 0 0 0\n"
                          " 1 1 -1 -1 1\n"
                          " 5.000000\n"
                          "  ╬rNr        ╬rN  \n" // "N" ends 2 characters before the column's end
                          "           ╬rkN  \n"
                          "    1     1.50\n"
                          "    2    n.e. \n"
                          "    3      ---\n"
                          "    4     auto\n"
                          "#END_OF_TEXT\n"
                          "\n#SETYPOS\n1 -0.4\n");
}

TEST_F(Tables, InfinitiesAndBlank) {
    const double  v[3] = {-1e100, 1e100, -3e100};
    Table_Column* c = New_Columns(1);
    Numeric(c[0], "x", "m", 6, 1, v);
    ZozTabelle(doc.file(), 1, 3, c, nullptr, nullptr, 0, kTable_No_Moves | kTable_No_Unit_Line,
               nullptr, nullptr, 0, nullptr);
    // A table of one column has no tab-position line.
    EXPECT_EQ(doc.text(), "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n      ╬rx \n"
                          "   -\xEC  \n    \xEC  \n       \n#END_OF_TEXT\n");
}

TEST_F(Tables, SquareCentimetreZeroIsADash) {
    const double  v[2] = {0.0, 2.0};
    Table_Column* c = New_Columns(1);
    Numeric(c[0], "A", "cm╬/2", 6, 2, v);
    ZozTabelle(doc.file(), 1, 2, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    const std::vector<std::string> rows = Rows(4);
    const std::vector<std::string> expected = {"    -  ", "   2.00"};
    EXPECT_EQ(rows, expected);
}

TEST_F(Tables, SumRow) {
    const double  with_ne[3] = {1, 2e100, 3};
    const double  with_auto[3] = {1, 3e100, 3};
    Table_Column* c = New_Columns(2);
    Numeric(c[1], "s", "kN", 5, 0, with_ne);
    c[1].sum = 1;
    ZozTabelle(doc.file(), 2, 3, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Rows(5).back(), "    \xB2 n.e.  ╬{╬L 0 -1 -1 0.000000 0.000000 }");
    doc.clear();
    c[1].values = with_auto;
    ZozTabelle(doc.file(), 2, 3, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Rows(5).back(), "    \xB2     4 ╬{╬L 0 -1 -1 0.000000 0.000000 }");
}

TEST_F(Tables, SumWithUnboundedValues) {
    const double  plus[2] = {1, 1e100};
    const double  both[2] = {-1e100, 1e100};
    Table_Column* c = New_Columns(1);
    Numeric(c[0], "s", "kN", 5, 0, plus);
    c[0].sum = 1;
    ZozTabelle(doc.file(), 1, 2, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Rows(4).back(), "   \xEC   ╬{╬L 0 -1 -1 0.000000 0.000000 }");
    doc.clear();
    c[0].values = both; // never a plain 0
    ZozTabelle(doc.file(), 1, 2, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Rows(4).back(), " n.e.  ╬{╬L 0 -1 -1 0.000000 0.000000 }");
}

TEST_F(Tables, ExtremesOnly) {
    const double  v[5] = {1, 5, 3, -2, 0};
    Table_Column* c = New_Columns(2);
    Numeric(c[1], "v", "m", 6, 0, v);
    ZozTabelle(doc.file(), 2, 5, c, nullptr, nullptr, 0, kTable_Extremes_Only | kTable_No_Moves,
               nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Row_Numbers(5), (std::vector<int>{2, 4}));
}

TEST_F(Tables, CharacteristicRows) {
    const double  decaying[6] = {0, 2, 1, 0.5, 0.2, 0.1};
    const double  crossing[5] = {0, 2, 1, -1, -3};
    Table_Column* c = New_Columns(2);
    Numeric(c[1], "v", "m", 6, 2, decaying);
    ZozTabelle(doc.file(), 2, 6, c, nullptr, nullptr, 0, kTable_Characteristic | kTable_No_Moves,
               nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Row_Numbers(5), (std::vector<int>{1, 2, 6}));
    doc.clear();
    c[1].values = crossing;
    ZozTabelle(doc.file(), 2, 5, c, nullptr, nullptr, 0, kTable_Characteristic | kTable_No_Moves,
               nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Row_Numbers(5), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Tables, RowSwitchesReverseAndZeroRows) {
    const double  v[4] = {1, 0, 0.001, 3};
    const int32_t switch_[] = {1, 1, 1, 0};
    Table_Column* c = New_Columns(2);
    Numeric(c[1], "v", "m", 6, 2, v);
    ZozTabelle(doc.file(), 2, 4, c, switch_, nullptr, 0,
               kTable_Reverse | kTable_Skip_Zero_Rows | kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Row_Numbers(5), (std::vector<int>{1})); // 0.001 is 0 at 2 decimals
}

TEST_F(Tables, ExtremeModeMakesTheLargestBold) {
    const double  a[2] = {7, 1};
    const double  b[2] = {2, 9};
    Table_Column* c = New_Columns(2);
    Numeric(c[0], "a", "m", 4, 0, a);
    Numeric(c[1], "b", "m", 4, 0, b);
    ZozTabelle(doc.file(), 2, 2, c, nullptr, nullptr, 999, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Rows(5), (std::vector<std::string>{"    7    2", "    1 ╬b   9╬r"}));
    doc.clear();
    ZozTabelle(doc.file(), 2, 2, c, nullptr, nullptr, 9999, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr); // largest and smallest, underlined
    EXPECT_EQ(Rows(5), (std::vector<std::string>{"    7    2", " ╬u   1╬r ╬u   9╬r"}));
}

TEST_F(Tables, ColumnMarksAndEmphasisRows) {
    const double  v[3] = {-4, 2, 3};
    const int32_t bold[3] = {0, 1, 0};
    Table_Column* c = New_Columns(1);
    Numeric(c[0], "v", "m", 4, 0, v);
    c[0].underline_mode = 2; // largest absolute value
    c[0].emphasis_rows = bold;
    ZozTabelle(doc.file(), 1, 3, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(Rows(4), (std::vector<std::string>{" ╬u  -4╬r", " ╬b   2╬r", "    3"}));
}

TEST_F(Tables, GroupTitlesAndSeparators) {
    const double  a[1] = {1}, b[1] = {2};
    const int32_t sep[2] = {1, 0};
    Table_Column* c = New_Columns(3);
    Numeric(c[1], "a", "m", 3, 0, a);
    Numeric(c[2], "b", "m", 3, 0, b);
    strcpy(c[1].group_title, "Lasten");
    strcpy(c[2].group_title, "=");
    ZozTabelle(doc.file(), 3, 1, c, nullptr, sep, 0, kTable_No_Moves | kTable_No_Unit_Line, nullptr,
               nullptr, 0, nullptr);
    // "Lasten" (6) over two columns of 3: both grow to 4.
    EXPECT_EQ(doc.text(), "#SHOWTABLE\n 0 0 0\n 2 0 -1 -1 2\n 5.000000 10.000000\n"
                          "        ╬rLasten  \n"
                          "  ╬rNr    ╬ra    ╬rb  \n"
                          "    1    1    2\n#END_OF_TEXT\n");
}

TEST_F(Tables, PageFlagsAndLayoutExtension) {
    const double  v[1] = {1};
    Table_Column* c = New_Columns(1);
    Numeric(c[0], "v", "m", 4, 0, v);
    ZozTabelle(doc.file(), 1, 1, c, nullptr, nullptr, 0,
               kTable_Page_Break | kTable_No_Moves | kTable_Layout_Extension, nullptr, nullptr, 0,
               nullptr);
    const std::string t = doc.text();
    EXPECT_EQ(t.substr(0, 32), "\n#SETFLAGS\n 640\n\n#SHOWTABLE\n 0 0");
    EXPECT_NE(t.find(" 1 1 -1 -1 0 0 0 0 0 0 0 0 2\n"), std::string::npos);
    EXPECT_EQ(t.substr(t.size() - 17), "\n#SETFLAGS\n 896\n\n");
    doc.clear();
    ZozTabelle(doc.file(), 1, 0, c, nullptr, nullptr, 0, kTable_Page_Break, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(doc.text(), "\n#SETFLAGS\n 896\n\n");
}

TEST_F(Tables, LongTablesAskForPageBreaks) {
    std::vector<double> v(100, 1.0);
    Table_Column*       c = New_Columns(1);
    Numeric(c[0], "v", "m", 4, 0, v.data());
    ZozTabelle(doc.file(), 1, 100, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(doc.text().substr(0, 17), "\n#SETFLAGS\n 640\n\n");
}

TEST_F(Tables, CaptionsAndNoteLines) {
    const double      v[1] = {1};
    const int         counts[3] = {1, 0, 1};
    const char* const captions[2] = {"Tabelle 1", "unten"};
    const char* const notes[1] = {"100 % ausgenutzt"};
    Table_Column*     c = New_Columns(1);
    Numeric(c[0], "v", "m", 4, 0, v);
    ZozTabelle(doc.file(), 1, 1, c, nullptr, nullptr, 0, kTable_No_Moves, counts, captions, 1,
               notes);
    const std::string t = doc.text();
    EXPECT_EQ(t.substr(0, 43), "#SHOWTABLE\n 1 0 1\n Tabelle 1\n unten\n 1 1 -1");
    EXPECT_NE(t.find("#END_OF_TEXT\n\n#RESERVESPACE\n0.286\n\n#SETYPOS\n1 -0.19\n"
                     "\n#SHOWPARA\n0x0\n3\n-1\n 100 % ausgenutzt\n#END_OF_TEXT\n0x0\n-1\n"
                     "\n#SETYPOS\n1 0.19\n"),
              std::string::npos);
}

TEST_F(Tables, FootnotesStayListedUntilCleared) {
    const double  v[2] = {1.25, 2.5};
    const int32_t ids[2] = {0, 7};
    EXPECT_EQ(Footnote_Register(7, "1)", "nach EN 1993-1-8"), 1);
    EXPECT_EQ(Footnote_Register(8, "1)", "anders"), 0); // same mark
    EXPECT_NE(Footnote_Register(7, "2)", "anders"), 0); // same id, other mark
    EXPECT_EQ(Footnote_Count(), 1);
    Table_Column* c = New_Columns(1);
    Numeric(c[0], "v", "kN", 6, 2, v);
    c[0].footnote_ids = ids;
    ZozTabelle(doc.file(), 1, 2, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    // The column grows by the mark's width; the mark replaces leading blanks.
    EXPECT_EQ(Rows(4), (std::vector<std::string>{"   1.25  ", "   2.50╬/1)╬r"}));
    EXPECT_NE(doc.text().find("\n#SHOWPARA\n0x0\n3\n-1\n ╬/1)╬r nach EN 1993-1-8\n"),
              std::string::npos);
    doc.clear();
    c[0].footnote_ids = nullptr;
    ZozTabelle(doc.file(), 1, 2, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr); // a later table lists it again
    EXPECT_NE(doc.text().find(" ╬/1)╬r nach EN 1993-1-8\n"), std::string::npos);
    Footnote_Clear();
    doc.clear();
    ZozTabelle(doc.file(), 1, 2, c, nullptr, nullptr, 0, kTable_No_Moves, nullptr, nullptr, 0,
               nullptr);
    EXPECT_EQ(doc.text().find("nach EN"), std::string::npos);
}

TEST_F(Tables, TextCharAndBarCells) {
    char       cell[kTable_Cell_Size];
    const char slots[2][8] = {"Naht", "╬bX╬r"};
    Table_Cell_Format("TXT", slots, 0, 6, 8, 0, 1.0, 0, 0, cell, nullptr);
    EXPECT_STREQ(cell, "  Naht ");
    Table_Cell_Format("TXT", slots, 1, 6, 8, 0, 1.0, 0, 0, cell, nullptr);
    EXPECT_STREQ(cell, "  ╬bX╬r    "); // blanks for the four markup bytes
    Table_Cell_Format("TXT", slots, 0, 3, 2, 8, 1.0, 0, 0, cell, nullptr);
    EXPECT_STREQ(cell, "  Na"); // slot 8 wider than the cell: cut by 5
    Table_Cell_Format("CHAR", "ab", 1, 5, 5, 0, 1.0, 0, 0, cell, nullptr);
    EXPECT_STREQ(cell, "   b  ");

    unsigned char bars[2][kTable_Bar_Record_Size] = {};
    bars[0][212] = 3; // bars
    bars[0][232] = 7; // 25 mm
    bars[1][212] = 2;
    bars[1][216] = 2;  // bundles of 2
    bars[1][232] = 99; // no such diameter
    Table_Cell_Format("GEW", bars, 0, 12, 12, 0, 1.0, 0, 0, cell, nullptr);
    EXPECT_STREQ(cell, "       ╬b╬u3 \x8C 25╬r"); // display width 13
    Table_Cell_Format("GEW", bars, 1, 12, 12, 0, 1.0, 0, 0, cell, nullptr);
    EXPECT_STREQ(cell, " ╬b╬u2 \x8C ? 2er Bnd.╬r");
}

TEST_F(Tables, ExtremeRowIndex) {
    const double  v[5] = {3, 2e100, -7, 7, -3e100};
    const int32_t on[5] = {1, 1, 1, 0, 1};
    EXPECT_EQ(Extreme_Row_Index(0, 5, v, nullptr), 3);
    EXPECT_EQ(Extreme_Row_Index(0, 5, v, on), 0);
    EXPECT_EQ(Extreme_Row_Index(1, 5, v, nullptr), 2);
    EXPECT_EQ(Extreme_Row_Index(2, 5, v, nullptr), 2); // |-7| first
    EXPECT_EQ(Extreme_Row_Index(3, 5, v, nullptr), 0);
    EXPECT_EQ(Extreme_Row_Index(0, 0, v, nullptr), -1);
    const double only_special[1] = {2e100};
    EXPECT_EQ(Extreme_Row_Index(0, 1, only_special, nullptr), -1);
}

TEST_F(Tables, DisplayLengthAdjusted) {
    EXPECT_EQ(Display_Length_Adjusted("W╬\\el,y╬r"), 5); // 5 shown, 4 in the subscript: trunc(0.8)
    EXPECT_EQ(Display_Length_Adjusted("f╬\\u,k,Rd╬r"), 6); // 7 shown, 6 in it: trunc(1.2)
}

TEST_F(Tables, RowTable) {
    const double     a[2] = {1.5, 2.25};
    const double     b[2] = {10, 20};
    Row_Table_Record r[2] = {};
    strcpy(r[0].name, "N");
    strcpy(r[0].type, "kN");
    r[0].width = 5;
    r[0].decimals = 2;
    r[0].values = a;
    r[0].factor = 1.0;
    strcpy(r[1].name, "My");
    strcpy(r[1].type, "kNm");
    r[1].width = 3;
    r[1].decimals = 0;
    r[1].values = b;
    r[1].factor = 1.0;
    ZOZ_Row_Table(doc.file(), 2, 2, r);
    EXPECT_EQ(doc.text(), "\n#SETYPOS\n1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n"
                          " 3.000000 8.000000 15.000000\n"
                          " ╬bN╬r   kN╬r    1.50   2.25 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                          " ╬bMy╬r  kNm╬r     10     20\n"
                          "#END_OF_TEXT\n\n#SETYPOS\n1 -0.4\n");
}

TEST_F(Tables, OptionsCarryFlagsAndHalfFrames) {
    const double  v[2] = {1, 2};
    const int32_t half[2] = {1, 0};
    Table_Options options;
    Table_Options_Init(&options, 2);
    options.flags = kTable_No_Moves | kTable_No_Unit_Line;
    options.half_frame_rows = half;
    Table_Column* c = New_Columns(1);
    Numeric(c[0], "v", "m", 4, 0, v);
    ZozTabelle_With_Options(doc.file(), 2, 1, c, &options);
    EXPECT_EQ(Rows(3),
              (std::vector<std::string>{"    1", " ╬{╬L 0 -1 -1 0.500000 0.500000 }", "    2"}));
    Table_Options_Free(&options);
    EXPECT_EQ(options.row_switches, nullptr);
    doc.clear();
    ZozTabelle_With_Options(doc.file(), 2, 1, c, nullptr); // default options, no half frames
    EXPECT_EQ(Rows(4), (std::vector<std::string>{"    1", "    2"}));
}

TEST_F(Tables, NoFileNoRowsNothingWritten) {
    const double  v[1] = {1};
    Table_Column* c = New_Columns(1);
    Numeric(c[0], "v", "m", 4, 0, v);
    ZozTabelle(nullptr, 1, 1, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    ZozTabelle(doc.file(), 0, 1, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    ZOZ_Row_Table(doc.file(), 0, 1, nullptr);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(Tables, TooFewAllocatedColumnsEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const double  v[1] = {1};
    Table_Column* c = New_Columns(1);
    Numeric(c[0], "v", "m", 4, 0, v);
    EXPECT_EXIT(
        ZozTabelle(doc.file(), 2, 1, c, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
        testing::ExitedWithCode(0), "zu wenig Spalten allociert! -> Programmabbruch");
}
