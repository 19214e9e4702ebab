// The printouts of the EN 1990 load factors and of the EN 1996 and EN 1999
// values: the rows each table lists, the track factor "a", the rows a program
// without masks shows, and a printout of all three that the viewer renders
// with its layout slots paired.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/layout/zoz_layout.h"
#include "host/viewer/zoz_render.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_ec0_print.h"
#include "nad/nad_ec6_print.h"
#include "nad/nad_ec9_print.h"
#include "nad/nad_host.h"
#include "nad/nad_print_fixture.h"
#include "nad/nad_set.h"
#include "nad/nad_test_support.h"
#include "printout/paragraph.h"
#include "printout/printout_file.h"
#include "printout/printout_frame.h"
#include "printout/zoz_capture.h"

namespace {

class NadPartPrints : public nadtest::Print_Fixture {
protected:
    void SetUp() override {
        Print_Fixture::SetUp();
        Program("777", "");
        Activate("EC-Standardparameter");
    }
};

std::vector<std::string> Lines(const std::string& t) {
    std::vector<std::string> v;
    std::istringstream       in(t);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// The value rows of each partial-factor table: the lines between the
// "Einwirkungsart" head and the table's end.
std::vector<std::vector<std::string>> Factor_Tables(const std::string& t) {
    std::vector<std::vector<std::string>> tables;
    bool                                  in = false;
    for (const std::string& l : Lines(t)) {
        if (l.rfind(" Einwirkungsart", 0) == 0) {
            tables.emplace_back();
            in = true;
        } else if (l == "#END_OF_TEXT") {
            in = false;
        } else if (in) {
            tables.back().push_back(l);
        }
    }
    return tables;
}

} // namespace

TEST_F(NadPartPrints, LoadFactorTablesListTheirRows) {
    // The record's placeholder of "a" is never shown, whatever it holds.
    NAD_EC0_Params()->railway_bridge_psi[0][1] = 0.55;
    Zoz_Capture zoz;
    NAD_EC0_Print(zoz.file());
    const auto tables = Factor_Tables(zoz.text());
    ASSERT_EQ(tables.size(), 8u);
    const size_t rows[8] = {5, 6, 6, 5, 12, 12, 12, 12};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tables[i].size(), rows[i]);
        if (i >= 4) {
            EXPECT_EQ(tables[i].back().rfind(" Temperatur ", 0), 0u);
        }
    }
    EXPECT_EQ(tables[2].back().rfind(" Erdbeben ", 0), 0u);
    EXPECT_EQ(tables[1].back().rfind(" außergewöhnliche Einwirkungen", 0), 0u);
    int a_rows = 0;
    for (const std::string& l : Lines(zoz.text())) {
        for (const char* label : {" LM 71 ", " SW/0 ", " Horizontaler Erddruck infolge "})
            if (l.rfind(label, 0) == 0) {
                EXPECT_NE(l.find(" 0.80   a    0.00"), std::string::npos) << l;
                ++a_rows;
            }
    }
    EXPECT_EQ(a_rows, 3);
    EXPECT_EQ(zoz.text().find("0.55"), std::string::npos);
    EXPECT_NE(zoz.text().find(" Seitenstoß "), std::string::npos);
    EXPECT_NE(zoz.text().find("wenn 2 Gleise gleichzeitig belastet"), std::string::npos);
}

TEST_F(NadPartPrints, MasonryFactorsOfAListedProgramWithoutMasks) {
    struct Case {
        const char* app_file; // null: the program is not in the table
        size_t      factor_lines;
    };
    for (const Case& c : {Case{nullptr, 4}, Case{"#NADS 1\n", 2}}) {
        SCOPED_TRACE(c.app_file ? c.app_file : "not listed");
        if (c.app_file) s_.write("exec/WELD/APP777.DEF", c.app_file);
        NAD_App_Reset();
        Zoz_Capture zoz;
        NAD_Ec6_Print(zoz.file());
        std::vector<std::string> factors;
        for (const std::string& l : Lines(zoz.text()))
            if (l.find("└╬\\M╬r = ") != std::string::npos) factors.push_back(l);
        ASSERT_EQ(factors.size(), c.factor_lines);
        EXPECT_NE(factors.front().find("= 1.50 "), std::string::npos);
        EXPECT_NE(factors.front().find("ständige und vorübergehende"), std::string::npos);
        EXPECT_EQ(factors.back().rfind(" 2.4.4        └╬\\M╬r = 1.00 ", 0), 0u);
        EXPECT_NE(zoz.text().find(" EN 1996-1-1 (EC 6)\n"), std::string::npos);
    }
}

TEST_F(NadPartPrints, AluminiumRowsFollowTheMasks) {
    s_.write("exec/WELD/APP777.DEF", "#NADS -1\n0 0 0 0 0 0 0 0 0 001\n");
    NAD_App_Reset();
    Zoz_Capture zoz;
    NAD_EC9_Print(zoz.file());
    EXPECT_EQ(zoz.text().find(" 6.1.3(1)"), std::string::npos);
    EXPECT_EQ(zoz.text().find(" 8.1.1(2)"), std::string::npos);
    EXPECT_NE(zoz.text().find("              C       = 1.20                Konstante, ANMERKUNG 2"),
              std::string::npos);
}

TEST_F(NadPartPrints, ThePrintoutRendersWithItsSlotsPaired) {
    Frame_Set_Printout_Name(s_.path("B0001").c_str(), 1);
    FILE* f = Open_Printout("1", "Anhang", 0, 16.0, 0);
    ASSERT_NE(f, nullptr);
    NAD_EC0_Print(f);
    NAD_Ec6_Print(f);
    NAD_EC9_Print(f);
    EXPECT_EQ(ZOZ_Layout_Check_Document(f), 0);
    EXPECT_EQ(Close_Printout(f), 0);
    Zoz_Render_Report report;
    ASSERT_EQ(Zoz_Render_PDF(s_.path("B0001_01.ZOZ").c_str(), s_.path("out.pdf").c_str(), report),
              0)
        << report.error.text;
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_GE(report.pages, 2);
}
