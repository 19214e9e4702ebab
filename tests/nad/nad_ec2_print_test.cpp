// The EN 1992 printouts of the active set: the rows each program shows, the
// German set's values and notes, and a document the viewer renders.

#include "nad/nad_ec2_print.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/layout/zoz_layout.h"
#include "host/viewer/zoz_render.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_rules.h"
#include "nad/nad_host.h"
#include "nad/nad_print_fixture.h"
#include "nad/nad_set.h"
#include "nad/nad_test_support.h"
#include "printout/paragraph.h"
#include "printout/printout_file.h"
#include "printout/printout_frame.h"
#include "printout/zoz_capture.h"

namespace {

class NadEc2Print : public nadtest::Print_Fixture {
protected:
    std::string Print(void (*fn)(FILE*)) {
        Zoz_Capture zoz;
        fn(zoz.file());
        return zoz.text();
    }
};

std::vector<std::string> Lines(const std::string& t) {
    std::vector<std::string> v;
    std::istringstream       in(t);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// The lines of the value block of the table whose citation line begins with
// head, between its column line and its end.
std::vector<std::string> Value_Rows(const std::string& t, const std::string& head) {
    std::vector<std::string> rows;
    int                      state = 0; // 1 after the citation, 2 inside the rows
    for (const std::string& l : Lines(t)) {
        if (state == 0 && l.rfind(head, 0) == 0)
            state = 1;
        else if (state == 1 && l.rfind(" Kapitel", 0) == 0)
            state = 2;
        else if (state == 2 && l == "#END_OF_TEXT")
            break;
        else if (state == 2)
            rows.push_back(l);
    }
    return rows;
}

// The chapters that begin rows (the first word of a line that starts with
// " " and a digit).
std::vector<std::string> Chapters(const std::vector<std::string>& rows) {
    std::vector<std::string> v;
    for (const std::string& l : rows)
        if (l.size() > 2 && l[0] == ' ' && isdigit(static_cast<unsigned char>(l[1])))
            v.push_back(l.substr(1, l.find(' ', 1) - 1));
    return v;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

const char kEN1_1[] = " EN 1992-1-1 (EC 2, Hochbau)";
const char kEN1_2[] = " EN 1992-1-2 (EC 2, Brandfall)";
const char kEN2[] = " EN 1992-2 (EC 2, Betonbrücken)";

} // namespace

// EN 1992-1-1 Table 2.1N (1.5 / 1.15), 3.1.6(1)P (alpha_cc 1.0).
TEST_F(NadEc2Print, DefaultsWithRulesZeroTwoAndThirty) {
    Program("150", "#NADS -1\n0 0 101 0 0 0 0 0 0 0\n");
    Activate("EC-Standardparameter");
    const std::string t = Print(NAD_Print_Selected_EC2);
    EXPECT_EQ(t.find("#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen "
                     "Anhangs\n EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n"),
              t.find("#SHOWTABLE"));
    EXPECT_TRUE(Has(t, "#SHOWTABLE\n0 0 1\n EN 1992-1-1 (EC 2, Hochbau), NA "
                       "EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n"));
    const std::vector<std::string> want = {
        " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und "
        "Betonstahl",
        "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige und vorübergehende "
        "Bemessungssituation",
        " 2.4.2.4(2)   └╬\\c╬r = 1.00   └╬\\s╬r = 1.00         Grenzzustand der "
        "Gebrauchstauglichkeit",
        " 3.1.6(1)P    Ó╬\\cc╬r = 1.00                    Abminderungsbeiwert für die "
        "Betondruckfestigkeit"};
    EXPECT_EQ(Value_Rows(t, kEN1_1), want);
    EXPECT_FALSE(Has(t, kEN1_2));
    EXPECT_FALSE(Has(t, kEN2));
}

TEST_F(NadEc2Print, GermanSetAndItsNotes) {
    Program("222", ""); // not in the application table: every row
    Activate("Deutschland");
    NAD_EC2_Part* r = NAD_Get_EC2();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(Has(Print(NAD_Print_EN1992_1_1), "Ó╬\\cc╬r = 0.85 "));
    // Choice 2: the four rows read "s. NA-DE"; 12.6.3(2) whatever the choice.
    for (int* m :
         {&r->lambda_lim_mode, &r->as_min_beam_mode, &r->rho_w_min_mode, &r->as_vmin_wall_mode})
        *m = 2;
    std::string t = Print(NAD_Print_EN1992_1_1);
    for (const char* row :
         {" 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE", " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE",
          " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE", " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE",
          " 12.6.3(2)    k╬\\p╬r s. NA-DE"})
        EXPECT_TRUE(Has(t, row)) << row;
    // Choice 1 shows the value.
    r->as_min_beam_mode = 1;
    EXPECT_TRUE(Has(Print(NAD_Print_EN1992_1_1), " 9.2.1.1(1)   A╬\\s,min╬r = 0.26  cm²"));
}

TEST_F(NadEc2Print, LowerLimitOfTheBeamReinforcementIsTheSets) {
    Program("222", "");
    Activate("EC-Standardparameter");
    NAD_Get_EC2()->as_min_beam_floor = 0.0015;
    const std::string t = Print(NAD_Print_EN1992_1_1);
    EXPECT_TRUE(Has(t, "                     ‗ 0.0015 b╬\\t╬r d          Mindestbewehrung für "
                       "Balken und Platten [cm²]\n"));
    // theta_0 of 5.2(5); a column floor of 0.0001 or less leaves out its line.
    EXPECT_TRUE(Has(t, " 5.2(5)       ░╬\\0╬r = 1/200  "));
    NAD_Get_EC2()->as_min_column_floor = 0.0001;
    EXPECT_TRUE(Has(Print(NAD_Print_EN1992_1_1),
                    " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r        Mindestbewehrung "
                    "für Stützen [cm²]\n"));
}

TEST_F(NadEc2Print, RowsFollowTheProgram) {
    struct Case {
        const char*              name;
        const char*              number;
        std::string              file;
        std::vector<std::string> buildings; // chapters of the EN 1992-1-1 table
        bool                     fire, bridges;
    };
    const Case cases[] = {
        {"listed 114 without masks",
         "114",
         "#NADS 1\n",
         {"6.2.2(6)", "6.3.2(4)", "6.8.4(1)", "7.3.4(3)", "9.2.1.1(1)", "9.2.2(5)"},
         false,
         true},
        {"not in the table",
         "222",
         "",
         {"2.4.2.4(1)", "2.4.2.4(2)", "3.1.6(1)P",   "3.1.6(2)P",  "4.4.1.2(5)", "4.4.1.2(6)",
          "4.4.1.2(7)", "4.4.1.2(8)", "4.4.1.3(1)P", "5.2(5)",     "5.5(4)",     "5.8.3.1(1)",
          "5.8.6(3)",   "6.2.2(1)",   "6.2.2(6)",    "6.3.2(4)",   "6.2.3(2)",   "6.2.3(3)",
          "6.2.4(4)",   "6.2.4(6)",   "6.2.5(1)",    "6.8.4(1)",   "6.8.7(1)",   "7.3.4(3)",
          "7.4.2(2)",   "8.2(2)",     "9.2.1.1(1)",  "9.2.1.2(1)", "9.2.1.4(1)", "9.2.2(5)",
          "9.5.2(2)",   "9.6.2(1)",   "11.3.5(1)",   "11.3.5(2)",  "11.6.1(1)",  "11.6.1(2)",
          "11.6.2(1)",  "12.3.1(1)",  "12.6.3(2)"},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NAD_Reset_State();
        Program(c.number, c.file);
        Activate("EC-Standardparameter");
        const std::string t = Print(NAD_Print_Selected_EC2);
        EXPECT_EQ(Chapters(Value_Rows(t, kEN1_1)), c.buildings);
        EXPECT_EQ(Has(t, kEN1_2), c.fire);
        EXPECT_EQ(Has(t, kEN2), c.bridges);
        if (c.fire) {
            EXPECT_EQ(Chapters(Value_Rows(t, kEN1_2)),
                      (std::vector<std::string>{"2.3(2)", "3.2.3(5)", "3.3.3(1)", "6.1(5)",
                                                "6.4.2.1(3)", "6.4.2.2(2)"}));
        }
        if (c.bridges) {
            std::vector<std::string> bridges = {
                "2.4.2.4(1)", "5.10.9(1)P", "3.1.6(101)P", "3.1.6(102)P", "6.2.2(101)",
                "6.2.3(2)",   "6.2.3(103)", "6.8.7(101)",  "7.2(102)",    "7.2(3)",
                "7.2(3)",     "7.2(3)",     "7.2(3)"};
            if (c.fire) bridges.push_back("9.5.2(2)"); // rule 25: every rule
            EXPECT_EQ(Chapters(Value_Rows(t, kEN2)), bridges);
        }
    }
}

// The EN 1992-1-2 and EN 1992-2 tables select their rows themselves, and a
// missing printout writes nothing.
TEST_F(NadEc2Print, TablesSelectTheirOwnRows) {
    Program("150", "#NADS -1\n0 0 101 0 0 0 0 0 0 0\n"); // neither rule 27 nor 31
    Activate("EC-Standardparameter");
    NAD_EC2_Row_Selection();
    Program("222", ""); // every rule, but no selection has run for it
    EXPECT_TRUE(Has(Print(NAD_Print_EN1992_1_2), kEN1_2));
    NAD_Reset_State();
    Program("150", "#NADS -1\n0 0 101 0 0 0 0 0 0 0\n");
    Activate("EC-Standardparameter");
    EXPECT_EQ(Print(NAD_Print_EN1992_2), "");
    NAD_Print_Selected_EC2(nullptr);
    NAD_Print_EN1992_1_1(nullptr);
    NAD_Print_EN1992_1_2(nullptr);
    NAD_Print_EN1992_2(nullptr);
}

TEST_F(NadEc2Print, TheDocumentRenders) {
    Program("222", "");
    Activate("Deutschland");
    Frame_Set_Printout_Name(s_.path("B0001").c_str(), 1);
    FILE* f = Open_Printout("1", "Anhang", 0, 16.0, 0);
    ASSERT_NE(f, nullptr);
    NAD_Print_Selected_EC2(f);
    EXPECT_EQ(ZOZ_Layout_Check_Document(f), 0);
    EXPECT_EQ(Close_Printout(f), 0);
    Zoz_Render_Report report;
    ASSERT_EQ(Zoz_Render_PDF(s_.path("B0001_01.ZOZ").c_str(), s_.path("out.pdf").c_str(), report),
              0)
        << report.error.text;
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_GE(report.pages, 2);
}
