// The factor table: load combinations as factorised sums of their load cases.

#include <gtest/gtest.h>

#include <string>

#include "printout/factor_table.h"
#include "support/plot_lines.h"
#include "zoz_capture.h"

namespace {

class FactorTable : public ::testing::Test {
protected:
    void SetUp() override { Factor_Table_Init(3, 1, table); }
    void TearDown() override { Factor_Table_Free(table); }
    void Factors(int combination, int load_case, double a, double b) {
        table.combinations[combination].factor_a[load_case] = a;
        table.combinations[combination].factor_b[load_case] = b;
    }
    Factor_Table table;
    Zoz_Capture  doc;
};

TEST_F(FactorTable, EqualFactorsShareOneBracketedTerm) {
    Factors(0, 0, 1.35, 1);
    Factors(0, 1, 1.35, 1);
    Factors(0, 2, 1.5, 1);
    EXPECT_EQ(ZOZ_Factor_Table(doc.file(), table), 0);
    EXPECT_STREQ(Factor_Table_Text(0), "1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬rLf3");
    const std::string zoz = doc.text();
    EXPECT_NE(zoz.find("1.35╬/.╬r(Lf1+Lf2)+1.5╬/.╬rLf3"), std::string::npos) << zoz;
    EXPECT_NE(zoz.find("Faktorisierung"), std::string::npos);
    EXPECT_NE(zoz.find("Bemessungssit."), std::string::npos);
    EXPECT_EQ(zoz.find("Bezeichnung"), std::string::npos);
    EXPECT_NE(zoz.find("???"), std::string::npos); // no situation operation
    EXPECT_EQ(zoz.find("#SETFLAGS\n 640\n"), std::string::npos);
    EXPECT_NE(zoz.find("#SETFLAGS\n 896\n"), std::string::npos) << zoz;
}

struct TextCase {
    const char* what;
    double      a[3], b[3];
    const char* text;
};
const TextCase kTexts[] = {
    {"all factors 1: the names alone", {1, 1, 1}, {1, 1, 1}, "Lf1+Lf2+Lf3"},
    {"a factor 0 leaves the load case out", {1.35, 0, 1.35}, {1, 1, 1}, "1.35╬/.╬r(Lf1+Lf3)"},
    {"factor B 0 too", {1.5, 1.5, 1}, {1, 0, 1}, "1.5╬/.╬rLf1+Lf3"},
    {"both factors written", {1.35, 1, 1}, {0.7, 1, 1}, "1.35╬/.╬r0.7╬/.╬rLf1+Lf2+Lf3"},
    {"later equal factors join the first", {1.5, 1, 1.5}, {1, 1, 1}, "1.5╬/.╬r(Lf1+Lf3)+Lf2"},
    {"nothing takes part", {0, 0, 0}, {1, 1, 1}, ""},
};
TEST_F(FactorTable, TermsOfTheFactorisedText) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.what);
        for (int v = 0; v < 3; ++v) Factors(0, v, c.a[v], c.b[v]);
        ZOZ_Factor_Table(nullptr, table);
        EXPECT_STREQ(Factor_Table_Text(0), c.text);
    }
}

TEST_F(FactorTable, ExcludedLoadCasesAndNames) {
    table.load_case_numbers[1] = -1;
    table.load_case_name = [](int index) -> const char* { return index == 2 ? "G,k" : nullptr; };
    ZOZ_Factor_Table(nullptr, table);
    EXPECT_STREQ(Factor_Table_Text(0), "Lf1+G,k");
}

TEST_F(FactorTable, IndexOutsideTheLastTable) {
    ZOZ_Factor_Table(nullptr, table);
    for (int i : {-1, 1, 1000}) EXPECT_STREQ(Factor_Table_Text(i), "???");
    EXPECT_EQ(ZOZ_Factor_Table(nullptr, table), -1); // ZOZ_setFlags without a file
}

TEST_F(FactorTable, ElevenCombinationsMayBreakAcrossPages) {
    Factor_Table_Free(table);
    Factor_Table_Init(2, 11, table);
    table.without_names = 0;
    table.combinations[3].name = "Wind";
    ZOZ_Factor_Table(doc.file(), table);
    const std::string zoz = doc.text();
    const size_t      paged = zoz.find("#SETFLAGS\n 640\n\n");
    const size_t      table_at = zoz.find("#SHOWTABLE");
    const size_t      back = zoz.rfind("#SETFLAGS\n 896\n");
    ASSERT_NE(paged, std::string::npos) << zoz;
    EXPECT_LT(paged, table_at);
    EXPECT_GT(back, table_at);
    EXPECT_NE(zoz.find("Bezeichnung"), std::string::npos);
    EXPECT_NE(zoz.find("Wind"), std::string::npos);
    EXPECT_EQ(Count_Of(zoz, "Lf1+Lf2"), 11);
}

// A long text is cut to its slot of 75 bytes; a raised dot the cut would
// split goes whole, so no raised style stays open. The first term
// "1.05╬/.╬rWind_01+" takes 17 bytes, the next ones 13: the sixth dot would
// stand at bytes 73 to 77.
TEST_F(FactorTable, ALongTextIsCutBeforeARaisedDot) {
    Factor_Table_Free(table);
    Factor_Table_Init(12, 1, table);
    for (int v = 0; v < 12; ++v) {
        table.combinations[0].factor_a[v] = 1.05 + 0.1 * v;
        table.combinations[0].factor_b[v] = 1;
    }
    table.load_case_name = [](int index) -> const char* {
        return index == 0 ? "Wind_01" : nullptr;
    };
    ZOZ_Factor_Table(nullptr, table);
    const std::string text = Factor_Table_Text(0);
    EXPECT_EQ(text, "1.05╬/.╬rWind_01+1.15╬/.╬rLf2+1.25╬/.╬rLf3+1.35╬/.╬rLf4+1.45╬/.╬rLf5+1.55");
}

} // namespace
