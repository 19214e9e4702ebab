// Load combinations and result rows: the array operations, the force test,
// the load block of the input file with its older versions and bounded
// names, the display units and the forces in the input protocol.

#include "model/load_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "printout/markup.h"
#include "printout/zoz_capture.h"
#include "support/component_fixture.h"
#include "support/printout_lines.h"

namespace {

class LoadCases : public component_test::Component_Test {
protected:
    Weld_Component r{};
    void           SetUp() override {
        Component_Test::SetUp();
        Init_Weld_Component(&r);
    }
    void TearDown() override {
        Release_Weld_Component(&r);
        Component_Test::TearDown();
    }
    void Set(int i, const char* name, double N, double My, double Vz, double Mz, double Vy,
             double Mx) {
        Weld_Load_Case& lc = r.load_cases[i];
        snprintf(lc.name, sizeof lc.name, "%s", name);
        lc.N = N;
        lc.My = My;
        lc.Vz = Vz;
        lc.Mz = Mz;
        lc.Vy = Vy;
        lc.Mx = Mx;
    }
    std::string Written() {
        FILE* f = tmpfile();
        EXPECT_EQ(Write_Load_Cases(f, &r), 0);
        std::string s = Contents(f);
        fclose(f);
        return s;
    }
    static std::string Contents(FILE* f) {
        rewind(f);
        std::string s;
        for (int c; (c = fgetc(f)) != EOF;) s += static_cast<char>(c);
        return s;
    }
    // Reads the block text into the record; the reader's result.
    int Read(const std::string& text) {
        FILE*     f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        const int rc = Read_Load_Cases(f, &r);
        fclose(f);
        return rc;
    }
};

const std::string k40Tildes(40, '~');

} // namespace

// "Wind links" is stored as Wind~links padded with '~' to 40 characters and
// read back with its blank.
TEST_F(LoadCases, NameIsPaddedToFortyWithTildesAndReadBack) {
    Alloc_Load_Cases(&r, 1);
    Set(0, " Wind links ", 1000, 2e6, 0, 0, 0, 0);
    const std::string name = "~Wind~links" + std::string(29, '~');
    EXPECT_EQ(Written(), " 2\n 1\n " + name +
                             "\n 1000.000000 2000000.000000 0.000000 0.000000 0.000000 0.000000\n"
                             " 0\n");
    EXPECT_STREQ(r.load_cases[0].name, "Wind links"); // trimmed after the write
    Alloc_Load_Cases(&r, 3);
    ASSERT_EQ(Read(" 2\n 1\n " + name + "\n 1 2 3 4 5 6\n 1\n"), 0);
    ASSERT_EQ(r.lk_count, 1);
    EXPECT_STREQ(r.load_cases[0].name, "Wind links");
    EXPECT_NEAR(r.load_cases[0].N, 1, 1e-12);
    EXPECT_NEAR(r.load_cases[0].My, 2, 1e-12);
    EXPECT_NEAR(r.load_cases[0].Vz, 3, 1e-12);
    EXPECT_NEAR(r.load_cases[0].Mz, 4, 1e-12);
    EXPECT_NEAR(r.load_cases[0].Vy, 5, 1e-12);
    EXPECT_NEAR(r.load_cases[0].Mx, 6, 1e-12);
    EXPECT_EQ(r.force_units, 1);
}

TEST_F(LoadCases, RoundTripOfSeveralRows) {
    Alloc_Load_Cases(&r, 3);
    r.force_units = 2;
    Set(0, " ", 1, 2, 3, 4, 5, 6);
    Set(1, "LK 2 max N", -1.5e5, 0, 0, 0, 0, 0);
    Set(2, "Tab\tund Zeile\n", 0, 0, 0, 0, 0, 7.25e6); // white space never splits a name
    const std::string text = Written();
    Weld_Component    back{};
    Init_Weld_Component(&back);
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    ASSERT_EQ(Read_Load_Cases(f, &back), 0);
    fclose(f);
    ASSERT_EQ(back.lk_count, 3);
    EXPECT_EQ(back.force_units, 2);
    EXPECT_STREQ(back.load_cases[0].name, "");
    EXPECT_STREQ(back.load_cases[1].name, "LK 2 max N");
    EXPECT_STREQ(back.load_cases[2].name, "Tab und Zeile");
    EXPECT_NEAR(back.load_cases[1].N, -1.5e5, 1e-6);
    EXPECT_NEAR(back.load_cases[2].Mx, 7.25e6, 1e-6);
    Release_Weld_Component(&back);
}

TEST_F(LoadCases, OlderBlocks) {
    // Version 1 has no units: kN / kNm.
    r.force_units = 2;
    ASSERT_EQ(Read(" 1\n 2\n A 1 2 3 4 5 6\n B 7 8 9 10 11 12\n"), 0);
    EXPECT_EQ(r.force_units, 0);
    ASSERT_EQ(r.lk_count, 2);
    EXPECT_STREQ(r.load_cases[1].name, "B");
    EXPECT_NEAR(r.load_cases[1].Mx, 12, 1e-12);
    // Version 0: an integer before the count and a table of as many rows first.
    ASSERT_EQ(Read(" 0 99\n 2\n X 0 0 0 0 0 0\n Y 0 0 0 0 0 0\n C 1 0 0 0 0 0\n D 0 2 0 0 0 0\n"),
              0);
    ASSERT_EQ(r.lk_count, 2);
    EXPECT_STREQ(r.load_cases[0].name, "C");
    EXPECT_NEAR(r.load_cases[1].My, 2, 1e-12);
}

TEST_F(LoadCases, RefusedAndBrokenBlocks) {
    Frame_Set_Refresh_Mode(1); // the version warning stays silent
    EXPECT_EQ(Read(" 3\n 1\n A 0 0 0 0 0 0\n 0\n"), 1);
    Frame_Set_Refresh_Mode(0);
    EXPECT_EQ(Read(" 9999\n 1\n A 0 0 0 0 0 0\n 0\n"), 0); // above 9998 always passes
    // A truncated block keeps what was read.
    EXPECT_EQ(Read(" 2\n 2\n A 1 2 3 4 5 6\n B 7 8"), 1);
    EXPECT_STREQ(r.load_cases[0].name, "A");
    EXPECT_NEAR(r.load_cases[0].Mx, 6, 1e-12);
    // Units missing in a version 2 block.
    EXPECT_EQ(Read(" 2\n 1\n A 1 2 3 4 5 6\n"), 1);
    // A count beyond the limit allocates nothing.
    EXPECT_EQ(Read(" 2\n 100001\n"), 1);
    // A negative count reads one row.
    EXPECT_EQ(Read(" 2\n -5\n A 1 2 3 4 5 6\n 0\n"), 0);
    EXPECT_EQ(r.lk_count, 1);
    EXPECT_EQ(Read_Load_Cases(nullptr, &r), 1);
    EXPECT_EQ(Write_Load_Cases(nullptr, &r), 1);
}

// A name token of any length is cut to 40 characters and the values behind
// it are read as values.
TEST_F(LoadCases, LongNamesAreCutToForty) {
    const std::string longname(300, 'x');
    ASSERT_EQ(Read(" 2\n 1\n " + longname + " 1 2 3 4 5 6\n 0\n"), 0);
    EXPECT_EQ(std::string(r.load_cases[0].name), std::string(40, 'x'));
    EXPECT_NEAR(r.load_cases[0].N, 1, 1e-12);
    // A name in memory longer than 40 characters is written cut to 40.
    snprintf(r.load_cases[0].name, sizeof r.load_cases[0].name, "%s", std::string(47, 'y').c_str());
    EXPECT_NE(Written().find(" " + std::string(40, 'y') + "\n"), std::string::npos);
}

TEST_F(LoadCases, ForceTestThreshold) {
    Alloc_Load_Cases(&r, 2);
    Set(0, "a", 0.0005, 0, 0, 0, 0, 0);
    Set(1, "b", 0, 0, 0, 0, -0.002, 0);
    EXPECT_EQ(Lk_Has_Forces(&r, 0), 0);
    EXPECT_EQ(Lk_Has_Forces(&r, 1), 1);
    EXPECT_EQ(Lk_Has_Forces(&r, 2), 0);
    EXPECT_EQ(Lk_Has_Forces(&r, -1), 0);
    EXPECT_EQ(Lk_Has_Forces(nullptr, 0), 0);
}

TEST_F(LoadCases, RemovingEmptyCombinations) {
    Alloc_Load_Cases(&r, 3);
    Set(0, "A", 1000, 0, 0, 0, 0, 0);
    Set(1, "leer", 0, 0, 0, 0, 0, 0);
    Set(2, "B", 0, 0, 5000, 0, 0, 3e6);
    Remove_Empty_Load_Cases(&r);
    ASSERT_EQ(r.lk_count, 2);
    EXPECT_STREQ(r.load_cases[0].name, "A");
    EXPECT_STREQ(r.load_cases[1].name, "B");
    EXPECT_NEAR(r.load_cases[1].Vz, 5000, 1e-12);
    EXPECT_NEAR(r.load_cases[1].Mx, 3e6, 1e-12);

    // No forces at all: the first row stays, and nothing is printed.
    Alloc_Load_Cases(&r, 3);
    Set(0, "erste", 0, 0, 0, 0, 0, 0);
    Remove_Empty_Load_Cases(&r);
    ASSERT_EQ(r.lk_count, 1);
    EXPECT_STREQ(r.load_cases[0].name, "erste");
    Zoz_Capture doc;
    Print_Load_Cases(&r, doc.file());
    EXPECT_EQ(doc.text(), "");
}

TEST_F(LoadCases, DisplayUnits) {
    struct Case {
        int         units;
        double      force, moment;
        const char *f_list, *f_table, *m_list, *m_table;
    };
    const Case kCases[] = {{0, 0.001, 1e-6, "kN", " kN ", "kNm", "kNm "},
                           {1, 0.001, 1e-4, "kN", " kN ", "kNcm", "kNcm"},
                           {2, 1, 0.001, "N", " N  ", "Nm", " Nm "},
                           {7, 1, 1, "", "    ", "", "    "}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.units);
        EXPECT_NEAR(Force_Unit_Factor(c.units), c.force, 1e-15);
        EXPECT_NEAR(Moment_Unit_Factor(c.units), c.moment, 1e-15);
        EXPECT_STREQ(Force_Unit_Text(c.units, 0), c.f_list);
        EXPECT_STREQ(Force_Unit_Text(c.units, 1), c.f_table);
        EXPECT_STREQ(Moment_Unit_Text(c.units, 0), c.m_list);
        EXPECT_STREQ(Moment_Unit_Text(c.units, 1), c.m_table);
    }
}

// Four load combinations print as a list; units 1 show M_y = 2 500 000 Nmm
// as 250.00 kNcm.
// A force that is no finite number counts as a load, so the combination is
// kept for the checks (which find it not computable), and the protocol shows
// the value in its column, however small the other forces are.
TEST_F(LoadCases, NonFiniteForceIsKeptAndShown) {
    Alloc_Load_Cases(&r, 3);
    Set(0, "A", 1000, 0, 0, 0, 0, 0);
    Set(1, "nur V_y", 0, 0, 0, 0, NAN, 0);
    Set(2, "nur M_x", 0, 0, 0, 0, 0, -INFINITY);
    EXPECT_EQ(Lk_Has_Forces(&r, 1), 1);
    EXPECT_EQ(Lk_Has_Forces(&r, 2), 1);
    Remove_Empty_Load_Cases(&r);
    ASSERT_EQ(r.lk_count, 3);
    Zoz_Capture doc;
    Print_Load_Cases(&r, doc.file());
    const std::string text = doc.text();
    EXPECT_NE(text.find("V╬\\y,Ed╬r = nan kN"), std::string::npos) << text;
    EXPECT_NE(text.find("M╬\\x,Ed╬r = -inf kNm"), std::string::npos) << text;
    // Reading such a value is a read error of the block.
    EXPECT_EQ(Read(" 2\n 1\n A 1 2 nan 4 5 6\n 0\n"), 1);
    EXPECT_EQ(Read(" 2\n 1\n A 1 2 3 4 5 -inf\n 0\n"), 1);
}

TEST_F(LoadCases, FourCombinationsPrintAsAList) {
    Alloc_Load_Cases(&r, 4);
    r.force_units = 1;
    Set(0, "Wind", 10000, 2.5e6, 0, 0, 0, 0);
    Set(1, " ", 0, 0, 0, 0, 0, 0); // no forces: not listed
    Set(2, "", -2000, 0, 3000, 1e5, 4000, 0);
    Set(3, "", 0, 0, 0, 0, 0.001, 0); // 0.001 N does not count
    Zoz_Capture doc;
    Print_Load_Cases(&r, doc.file());
    const auto lines = Printed_Lines(doc);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "╬HSchnittgrößen╬r bezogen auf die Querschnittsachsen");
    // A name ends the line in grey; the values follow after a tab.
    EXPECT_EQ(lines[1], std::string("Lk 1: ╬t") + Markup_Grey_Text("Wind"));
    // Columns N, My, Vz, Mz, Vy are used; the fourth value starts a new line.
    EXPECT_EQ(lines[2], "╬tN╬\\Ed╬r = 10.00 kN, M╬\\y,Ed╬r = 250.00 kNcm, V╬\\z,Ed╬r = 0.00 kN");
    EXPECT_EQ(lines[3], " ╬tM╬\\z,Ed╬r = 0.00 kNcm, V╬\\y,Ed╬r = 0.00 kN");
    EXPECT_EQ(lines[4],
              "Lk 3: ╬tN╬\\Ed╬r = -2.00 kN, M╬\\y,Ed╬r = 0.00 kNcm, V╬\\z,Ed╬r = 3.00 kN");
    EXPECT_EQ(lines[5], " ╬tM╬\\z,Ed╬r = 10.00 kNcm, V╬\\y,Ed╬r = 4.00 kN");
    const std::string text = doc.text();
    EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos);
    EXPECT_EQ(text.find("M╬\\x"), std::string::npos);
}

// Five load combinations print as a table of the columns in use.
TEST_F(LoadCases, FiveCombinationsPrintAsATable) {
    Alloc_Load_Cases(&r, 5);
    for (int i = 0; i < 5; ++i) Set(i, i == 1 ? "max M" : "", 1000.0 * (i + 1), 2e6, 0, 0, 0, 0);
    Set(4, "", 0, 0, 0, 0, 0, 0);
    Zoz_Capture doc;
    Print_Load_Cases(&r, doc.file());
    const std::string text = doc.text();
    const size_t      at = text.find("#SHOWTABLE");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(at), "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n"
                               " Lk          N╬\\Ed╬r       M╬\\y,Ed╬r \n"
                               "             kN        kNm   \n"
                               " 1          1.00       2.00\n"
                               " 2          2.00       2.00  max M\n"
                               " 3          3.00       2.00\n"
                               " 4          4.00       2.00\n"
                               "#END_OF_TEXT\n");
    EXPECT_NE(text.find("Schnittgrößen"), std::string::npos);
}

// With explanatory sketches the picture of the welds goes beside the list:
// "schweissnaht_0" when torsion is shown, else "schweissnaht_1".
TEST_F(LoadCases, ExplanatoryPicture) {
    Alloc_Load_Cases(&r, 1);
    r.print_control.explanatory_sketches = 1;
    for (double Mx : {0.0, 1e6}) {
        Set(0, "", 1000, 0, 0, 0, 0, Mx);
        Zoz_Capture doc;
        Print_Load_Cases(&r, doc.file());
        const std::string text = doc.text();
        EXPECT_NE(text.find(Mx > 0 ? "schweissnaht_0.ocm" : "schweissnaht_1.ocm"),
                  std::string::npos)
            << Mx;
        EXPECT_LT(text.find("#SHOWGRAFIC"), text.find("Schnittgrößen"));
    }
}

TEST_F(LoadCases, ResultRows) {
    Alloc_Lk_Results(&r, 4);
    ASSERT_EQ(r.results_count, 4);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.results[i].U_section, 0, 1e-12);
    Alloc_Lk_Results(&r, 0);
    EXPECT_EQ(r.results_count, 1);
    Alloc_Lk_Results(nullptr, 3);
}

// A force that rounds to zero prints as zero, not as "-0.00": in the list
// and in the table.
TEST_F(LoadCases, ForcesRoundingToZeroPrintWithoutASign) {
    // The columns are those some combination uses: the second's V_z of
    // -0.004 kN and M_z of -1e-6 kNm stand in them.
    Alloc_Load_Cases(&r, 2);
    Set(0, "", 1000, 2e6, 5000, 1e6, 0, 0);
    Set(1, "", 2000, 2e6, -4.0, -1.0, 0, 0);
    {
        Zoz_Capture doc;
        Print_Load_Cases(&r, doc.file());
        const std::string text = doc.text();
        EXPECT_EQ(text.find("-0.0"), std::string::npos) << text;
        EXPECT_NE(text.find("V╬\\z,Ed╬r = 0.00 kN"), std::string::npos) << text;
        EXPECT_NE(text.find("M╬\\z,Ed╬r = 0.00 kNm"), std::string::npos) << text;
    }
    Alloc_Load_Cases(&r, 5);
    for (int i = 0; i < 5; ++i) Set(i, "", 1000.0 * (i + 1), 2e6, i == 2 ? -4.0 : 0.0, 0, 0, 0);
    r.load_cases[3].Vz = 5000;
    Zoz_Capture doc;
    Print_Load_Cases(&r, doc.file());
    const std::string text = doc.text();
    ASSERT_NE(text.find("#SHOWTABLE"), std::string::npos);
    EXPECT_EQ(text.find("-0.0"), std::string::npos) << text;
    EXPECT_NE(text.find(" 3          3.00       2.00       0.00\n"), std::string::npos) << text;
}
