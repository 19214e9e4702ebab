// The printouts of the chosen EN 1993 values: the rows each program shows and
// the table lines, byte for byte. The expected lines are written out by hand
// from the table format: a factor row is 14 blanks, the symbol padded to 11
// bytes, " = ", the value with two decimals padded to 5, 15 blanks and the
// meaning padded to 40; markup bytes count like any other byte.
//
// The built-in sets are the shipped ones (data/nad): the standard set holds
// the recommended values of EN 1993-1-1 6.1(1) NOTE 2B, gamma_M0 1.00,
// gamma_M1 1.00, gamma_M2 1.25; the German annex sets gamma_M1 1.10.

#include "nad/nad_ec3_print.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "nad/nad_app_masks.h"
#include "nad/nad_citation.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "nad/nad_test_support.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"

namespace {

const std::string kData = std::string(EC3_SOURCE_DIR) + "/data";

// The title block of a table and the head of its value block.
std::string Table_Head(const std::string& citation, const std::string& set) {
    return "#SHOWTABLE\n0 0 1\n " + citation + ", NA " + set +
           "\n0 0 -1 -1\n#END_OF_TEXT\n"
           "\n#SETYPOS\n1 -0.5\n"
           "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
           " Kapitel      Wert                          Bedeutung\n";
}

const char* const kEN1993_1_1 = "EN 1993-1-1 (EC 3, Hochbau)";
const char* const kStandard = "EC-Standardparameter";

const char* const kHeadNoSituation =
    " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n";
const char* const kHeadSituation =
    " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n";
const char* const kHeadAccidental =
    "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n";
const char* const kRowM0 =
    "              └╬\\M0╬r     = 1.00                Querschnittsversagen                    \n";
const char* const kRowM1 =
    "              └╬\\M1╬r     = 1.00                Stabilitätsversagen                     \n";
const char* const kRowM2 =
    "              └╬\\M2╬r     = 1.25                Bruchversagen infolge Zug               \n";
const char* const kBoltLines =
    "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
    "                                            Schweißnähten, Blechen auf Lochleibung\n";
const char* const kBowRows =
    " 5.3.2(3)b)   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n"
    "              e╬\\0╬r/L = 1/350  e╬\\0╬r/L = 1/300    Knicklinie a0                           "
    "\n"
    "              e╬\\0╬r/L = 1/300  e╬\\0╬r/L = 1/250    Knicklinie a                            "
    "\n"
    "              e╬\\0╬r/L = 1/250  e╬\\0╬r/L = 1/200    Knicklinie b                            "
    "\n"
    "              e╬\\0╬r/L = 1/200  e╬\\0╬r/L = 1/150    Knicklinie c                            "
    "\n"
    "              e╬\\0╬r/L = 1/150  e╬\\0╬r/L = 1/100    Knicklinie d                            "
    "\n";
const char* const kBucklingRows =
    " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
    "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n"
    " 6.3.2.3(1)   ┼╬\\LT,0╬r = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
    "              ╗ = 0.75                      Korrekturfaktor Gl. (6.57)\n"
    " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors "
    "╝╬\\LT╬r\n";
const char* const kFireTable =
    " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n"
    "              └╬\\M,fi╬r   = 1.00                mechanisches Versagen                   \n"
    "#END_OF_TEXT\n";

class NadEc3PrintTest : public ::testing::Test {
protected:
    NadEc3PrintTest()
        : data_("DATA", kData), dram_("DRAM", s_.path("dram")), exec_("EXEC", s_.path("exec")) {}
    void SetUp() override {
        NAD_Reset_State();
        NAD_App_Reset();
        ZOZ_Para_State_Reset();
        Set_Code_Edition_Flag(0);
        NAD_Set_Refresh_Mode(1);
        s_.mkdir("dram/NADS");
        s_.mkdir("exec");
    }
    void TearDown() override { NAD_Set_Refresh_Mode(0); }

    // The running program is application number n with the application file text.
    void Program(int n, const std::string& app_file) {
        app_.reset(); // the old value goes back before the new one is set
        app_ = std::make_unique<nadtest::Env>("EC3_APPLICATION_NUMBER", std::to_string(n));
        s_.write("exec/WELD/APP" + std::to_string(n) + ".DEF", app_file);
    }
    // The shipped application file of this program.
    void Shipped_Program() {
        app_ = std::make_unique<nadtest::Env>("EC3_APPLICATION_NUMBER", "150");
        std::ifstream in(kData + "/nad/APP150.DEF", std::ios::binary);
        s_.write("exec/WELD/APP150.DEF", std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // A program that no application file lists.
    void Unlisted_Program() {
        app_ = std::make_unique<nadtest::Env>("EC3_APPLICATION_NUMBER", "777");
    }
    void Activate(const char* set) { ASSERT_EQ(NAD_Set_Active_By_Name(set), 0); }

    nadtest::Scratch              s_;
    nadtest::Env                  data_, dram_, exec_;
    std::unique_ptr<nadtest::Env> app_;
    Zoz_Capture                   zoz_;
};

} // namespace

// The shipped mask of this program shows rules 0 to 3: the head line without
// the situation, gamma_M0, gamma_M1, gamma_M2 and the lines on bolts, welds
// and plates in bearing.
TEST_F(NadEc3PrintTest, BuiltinSetsPrintTheirPartialFactors) {
    struct Case {
        const char* set;
        const char* m1_row;
    };
    const Case cases[] = {
        {kStandard, kRowM1},
        {"Deutschland", "              └╬\\M1╬r     = 1.10                Stabilitätsversagen "
                        "                    \n"},
    };
    Shipped_Program();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        zoz_.clear();
        Activate(c.set);
        NAD_Print_EN1993_1_1(zoz_.file());
        EXPECT_EQ(zoz_.text(), Table_Head(kEN1993_1_1, c.set) + kHeadNoSituation + kRowM0 +
                                   c.m1_row + kRowM2 + kBoltLines + "#END_OF_TEXT\n");
    }
}

TEST_F(NadEc3PrintTest, UnlistedProgramShowsEveryRow) {
    Unlisted_Program();
    Activate(kStandard);
    NAD_Print_EN1993_1_1(zoz_.file());
    const std::string accidental = std::string(kHeadAccidental) + kRowM0 + kRowM1 + kRowM2;
    EXPECT_EQ(zoz_.text(), Table_Head(kEN1993_1_1, kStandard) + kBowRows + kHeadNoSituation +
                               kRowM0 + kRowM1 + kRowM2 + kBoltLines + accidental + kBucklingRows +
                               "#END_OF_TEXT\n" +
                               Table_Head("EN 1993-1-2 (EC 3, Brandfall)", kStandard) + kFireTable);
    for (int j = 0; j < kNadEC3Rules; ++j) EXPECT_EQ(NAD_EC3_Show_Flag(j), 1) << j;
}

// A program listed without masks: the rows follow its application number.
TEST_F(NadEc3PrintTest, ProgramWithoutMasksChoosesRowsByNumber) {
    struct Case {
        int number;
        int shown[kNadEC3Rules];
    };
    const Case cases[] = {
        {34, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},  {242, {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {150, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}}, {151, {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
        {152, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}}, {153, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {154, {1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0}}, {999, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        NAD_App_Reset();
        Program(c.number, "#NADS 1\n");
        NAD_EC3_Print_Selection();
        for (int j = 0; j < kNadEC3Rules; ++j) EXPECT_EQ(NAD_EC3_Show_Flag(j), c.shown[j]) << j;
    }
    EXPECT_EQ(NAD_EC3_Show_Flag(-1), 0);
    EXPECT_EQ(NAD_EC3_Show_Flag(kNadEC3Rules), 0);
}

TEST_F(NadEc3PrintTest, NumberWithoutRowsPrintsTheHeadsOnly) {
    Program(999, "#NADS 1\n");
    Activate(kStandard);
    NAD_Print_EN1993_1_1(zoz_.file());
    EXPECT_EQ(zoz_.text(), Table_Head(kEN1993_1_1, kStandard) + "#END_OF_TEXT\n");
}

// Without rule 2 the head line names the situation and the gamma_M2 row has
// no lines on bolts; rule 4 adds the accidental situation, rule 5 the
// lateral-torsional buckling rows.
TEST_F(NadEc3PrintTest, HeadLineNamesTheSituationWithoutRuleTwo) {
    Program(151, "#NADS 1\n");
    Activate(kStandard);
    NAD_Print_EN1993_1_1(zoz_.file());
    EXPECT_EQ(zoz_.text(), Table_Head(kEN1993_1_1, kStandard) + kHeadSituation + kRowM0 + kRowM1 +
                               kRowM2 + kHeadAccidental + kRowM0 + kRowM1 + kRowM2 + kBucklingRows +
                               "#END_OF_TEXT\n");
}

TEST_F(NadEc3PrintTest, BucklingRowsFollowTheRecord) {
    struct Case {
        int         chi_LT_modified, f_given, kc_from_table;
        double      f, kc;
        const char* line;
    };
    const Case cases[] = {
        {1, 0, 1, 1.0, 1.0, "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"},
        {0, 1, 1, 0.8, 1.0,
         " 6.3.2.3(2)   Faktor f = 0.80               Berechnung des Abminderungsfaktors "
         "╝╬\\LT╬r\n"},
        {0, 0, 0, 1.0, 0.9,
         " 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.900            Berechnung des Abminderungsfaktor "
         "╝╬\\LT╬r\n"},
    };
    Unlisted_Program();
    Activate(kStandard);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        zoz_.clear();
        NAD_EC3_1& r = NAD_Get_EC3()->ec3_1;
        r.chi_LT_modified = c.chi_LT_modified;
        r.f_given = c.f_given;
        r.kc_from_table = c.kc_from_table;
        r.f = c.f;
        r.kc = c.kc;
        NAD_Print_EN1993_1_1(zoz_.file());
        EXPECT_NE(zoz_.text().find(c.line), std::string::npos) << zoz_.text();
    }
}

TEST_F(NadEc3PrintTest, SelectedPrintoutWritesTitleAndAllTables) {
    Unlisted_Program();
    Activate(kStandard);
    NAD_Print_Selected_EC3(zoz_.file());
    const std::string title = "\n#SETFLAGS\n 896\n\n"
                              "\n#SETMARGINS\n1 0 0\n"
                              "\n#RESERVESPACE\n6\n"
                              "#SHOWTABLE\n1 1 0\n"
                              " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
                              " EC-Standardparameter\n"
                              "0 0 -1 -1\n#END_OF_TEXT\n"
                              "\n#SETYPOS\n1 -0.5\n";
    const std::string en1993_1_1 =
        Table_Head(kEN1993_1_1, kStandard) + kBowRows + kHeadNoSituation + kRowM0 + kRowM1 +
        kRowM2 + kBoltLines + kHeadAccidental + kRowM0 + kRowM1 + kRowM2 + kBucklingRows +
        "#END_OF_TEXT\n" + Table_Head("EN 1993-1-2 (EC 3, Brandfall)", kStandard) + kFireTable;
    const std::string en1993_1_8 =
        Table_Head("EN 1993-1-8 (EC 3, Anschlüsse)", kStandard) +
        " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n"
        "              └╬\\M3╬r     = 1.25                Gleitfestigkeit (Kat.C, GZT)            "
        "\n"
        "              └╬\\M3,ser╬r = 1.10                Gleitfestigkeit (Kat.B, GZG)            "
        "\n"
        "              └╬\\M4╬r     = 1.00                Injektionsschrauben                     "
        "\n"
        "              └╬\\M6,ser╬r = 1.00                Bolzen (GZG)                            "
        "\n"
        "              └╬\\M7╬r     = 1.10                Vorspannung hochfester Schrauben        "
        "\n"
        "              └╬\\M5╬r     = 1.00                Hohlprofile in Fachwerken               "
        "\n"
        "#END_OF_TEXT\n";
    const std::string en1993_1_5 =
        Table_Head("EN 1993-1-5 (EC 3, Plattenbeulen)", kStandard) +
        " 3.1(1)       Anmerkung 3                   zur Berücksichtigung der Schubverzerrungen\n"
        " 5.1(2)       ┴ = 1.20                      Beiwert zur Berechnung des Schubbeulens\n"
        "#END_OF_TEXT\n";
    const std::string en1993_1_9 =
        Table_Head("EN 1993-1-9 (EC 3, Ermüdung)", kStandard) +
        " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"
        "              niedrig        hoch           \n"
        "              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz\n"
        "              └╬\\Mf╬r = 1.15     └╬\\Mf╬r = 1.35     Versagen ohne Vorankündigung\n"
        "#END_OF_TEXT\n";
    const std::string en1993_6 =
        Table_Head("EN 1993-6 (EC 3, Kranbahnen)", kStandard) +
        " 7.5(1)       └╬\\M,ser╬r  = 1.00                Teilsicherheitsbeiwert (GZG)\n"
        "#END_OF_TEXT\n";
    EXPECT_EQ(zoz_.text(), title + en1993_1_1 + en1993_1_8 + en1993_1_5 + en1993_1_9 + en1993_6);
}

// The shipped mask shows the EN 1993-1-8 table beside the EN 1993-1-1 one,
// and none of the others.
TEST_F(NadEc3PrintTest, ShippedMaskShowsTheConnectionTable) {
    Shipped_Program();
    Activate(kStandard);
    NAD_Print_EN1993_1_8(zoz_.file());
    EXPECT_EQ(zoz_.text().rfind(Table_Head("EN 1993-1-8 (EC 3, Anschlüsse)", kStandard), 0), 0u);
    zoz_.clear();
    NAD_Print_EN1993_1_5(zoz_.file());
    NAD_Print_EN1993_1_9(zoz_.file());
    NAD_Print_EN1993_6(zoz_.file());
    EXPECT_EQ(zoz_.text(), "");
}

TEST_F(NadEc3PrintTest, ConnectionTableNeedsRuleZero) {
    Program(150, "#NADS -1\n0 0 0 0001 0 0 0 0 0 0\n");
    Activate(kStandard);
    NAD_Print_EN1993_1_8(zoz_.file());
    EXPECT_EQ(zoz_.text(), "");
}

// The 2025 editions do not change the citation, which the tables give without
// the edition.
TEST_F(NadEc3PrintTest, CitationCarriesNoEdition) {
    Shipped_Program();
    Activate(kStandard);
    Set_Code_Edition_Flag(1);
    NAD_Print_EN1993_1_1(zoz_.file());
    EXPECT_EQ(zoz_.text().rfind(Table_Head(kEN1993_1_1, kStandard), 0), 0u);
}

TEST_F(NadEc3PrintTest, NullPrintoutWritesNothing) {
    Unlisted_Program();
    Activate(kStandard);
    NAD_Print_EN1993_1_1(nullptr);
    NAD_Print_EN1993_1_8(nullptr);
    NAD_Print_EN1993_1_5(nullptr);
    NAD_Print_EN1993_1_9(nullptr);
    NAD_Print_EN1993_6(nullptr);
    NAD_Print_Selected_EC3(nullptr);
    EXPECT_EQ(zoz_.text(), "");
}

// A table block never starts inside an open paragraph.
TEST_F(NadEc3PrintTest, OpenParagraphIsClosedFirst) {
    Shipped_Program();
    Activate(kStandard);
    ZOZ_Para_Printf(zoz_.file(), "Text\n");
    NAD_Print_EN1993_1_1(zoz_.file());
    EXPECT_EQ(ZOZ_Para_Is_Open(), 0);
    const std::string text = zoz_.text();
    const size_t      table = text.find("#SHOWTABLE");
    ASSERT_NE(table, std::string::npos);
    // The paragraph's final trailer ends with "-1" right before the table.
    EXPECT_EQ(text.substr(0, 11), "\n#SHOWPARA\n");
    EXPECT_EQ(text.substr(table - 3, 3), "-1\n");
}

// A set's name holds no line end in the printout: the rest of the name
// would stand where the table block's layout line belongs.
TEST_F(NadEc3PrintTest, NameIsCutAtALineEnd) {
    Shipped_Program();
    NAD_Set_Active_Name("Mein\nSatz");
    NAD_Print_EN1993_1_1(zoz_.file());
    EXPECT_EQ(zoz_.text().rfind(Table_Head(kEN1993_1_1, "Mein"), 0), 0u);
}
