// Design-code citations, literature lines and the version text of a program
// folder.

#include "nad/nad_citation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "nad/nad_set.h"
#include "nad/nad_test_support.h"
#include "support/restore_state.h"

class NadCitationTest : public ::testing::Test {
protected:
    Restore_State<const void*> variant_{Get_Code_Variant_Ptr(), Set_Code_Variant_Ptr};
    void                       SetUp() override {
        Set_Code_Edition_Flag(0);
        Set_Code_Variant_Ptr(&start_selector_);
        NAD_Reset_State();
        NAD_Set_Active_Name("Deutschland");
    }
    void TearDown() override { Set_Code_Edition_Flag(0); }
    int  start_selector_ = 0;
};

struct Cite_Case {
    unsigned    type;
    int         with_edition, short_form, edition_flag;
    const char* text;
};
const Cite_Case kCites[] = {
    {13, 1, 1, 0, "EC 3-1-8 (12.10)"},
    {13, 1, 1, 1, "EC 3-1-8 (04.25)"},
    {13, 1, 0, 0, "EN 1993-1-8 (EC 3, Anschlüsse, 12.10)"},
    {12, 0, 0, 0, "EN 1993-1-1 (EC 3, Hochbau)"},
    {12, 1, 0, 0, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
    {12, 1, 1, 0, "EC 3-1-1 (12.10)"},
    {12, 0, 1, 1, "EC 3-1-1"},
    {24, 1, 1, 0, "EC 3-1-5 (10.19)"},
    {24, 1, 0, 1, "EN 1993-1-5 (EC 3, Plattenbeulen, 04.25)"},
    {25, 1, 1, 0, "DIN 18800 (11.08)"},
    {16, 1, 0, 0, "DIN 18800 (11.08)"},
    {0, 1, 0, 0, "DIN 1045 (7.88)"},
    {3, 1, 1, 0, "ÖN B 4700 (6.01)"},
    {11, 1, 0, 0, "EN 1990 (EC 0, 12.10)"},
    {29, 1, 1, 0, "EC 9-1-1 (3.14)"},
    {33, 1, 0, 0, "prEN 1993-1-14 (EC 3, FE-Methoden, 9.23)"},
    {31, 0, 1, 0, "EC 3-1-2"},
};

TEST_F(NadCitationTest, CitationsInTheirFormsAndEditions) {
    for (const auto& c : kCites) {
        SCOPED_TRACE(c.text);
        Set_Code_Edition_Flag(c.edition_flag);
        EXPECT_STREQ(Code_Citation_Label(c.type, c.with_edition, c.short_form), c.text);
    }
}

TEST_F(NadCitationTest, TypesWithoutCitationAreEmpty) {
    for (unsigned t : {14u, 15u, 17u, 18u, 19u, 20u, 28u, 30u, 35u, 36u, 1000u}) {
        SCOPED_TRACE(t);
        EXPECT_STREQ(Code_Citation_Label(t, 1, 0), "");
    }
}

TEST_F(NadCitationTest, SelectorChoosesTheOlderGermanConcreteEditions) {
    EXPECT_STREQ(Code_Citation_Label(2, 1, 1), "DIN-Fb 102 (3.03)");
    EXPECT_STREQ(Code_Citation_Label(1, 1, 0), "DIN 1045-1 (7.01) mit Ber.2 (6.05)");
    EXPECT_STREQ(Code_Citation_Label(1, 1, 1), "DIN 1045-1 (7.01)");
    EXPECT_STREQ(Code_Citation_Label(1, 0, 0), "DIN 1045-1");
    Set_Code_Variant_Ptr(nullptr);
    EXPECT_STREQ(Code_Citation_Label(2, 1, 1), "DIN-Fb 102 (3.09)");
    EXPECT_STREQ(Code_Citation_Label(6, 1, 0), "DIN-Fachbericht 103 (3.09)");
    EXPECT_STREQ(Code_Citation_Label(1, 1, 0), "DIN 1045-1 (8.08)");
}

TEST_F(NadCitationTest, Ec3LiteratureAddsTheGermanAnnexForGermanyOnly) {
    const char* lines[kNadLiteratureLines];
    ASSERT_EQ(Literature_Entry(12, lines), 5);
    EXPECT_STREQ(lines[0], "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
    EXPECT_STREQ(lines[3], "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014");
    EXPECT_STREQ(lines[4],
                 "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022");
    NAD_Set_Active_Name("Mein Set");
    EXPECT_EQ(Literature_Entry(12, lines), 4);
    NAD_Set_Active_Name("EC-Standardparameter");
    EXPECT_EQ(Literature_Entry(13, lines), 3);
}

TEST_F(NadCitationTest, LiteratureOfThe2025Editions) {
    Set_Code_Edition_Flag(1);
    const char* lines[kNadLiteratureLines];
    ASSERT_EQ(Literature_Entry(12, lines), 4);
    EXPECT_STREQ(lines[2], "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025");
    EXPECT_STREQ(lines[3], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026");
    ASSERT_EQ(Literature_Entry(13, lines), 3);
    EXPECT_STREQ(lines[1], "  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung "
                           "EN 1993-1-8:2024, Ausgabe April 2025");
}

TEST_F(NadCitationTest, PlateBucklingKeepsItsLongSecondLine) {
    const char* lines[kNadLiteratureLines];
    ASSERT_EQ(Literature_Entry(24, lines), 3);
    std::string       second = lines[1];
    const std::string end = "Ausgabe Oktober 2019";
    ASSERT_GE(second.size(), end.size());
    EXPECT_EQ(second.substr(second.size() - end.size()), end);
    EXPECT_STREQ(lines[2],
                 "EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010");
}

TEST_F(NadCitationTest, TypesWithoutLiteratureAndBeyondTheTable) {
    const char* lines[kNadLiteratureLines] = {"untouched"};
    EXPECT_EQ(Literature_Entry(6, lines), 0);
    EXPECT_EQ(Literature_Entry(7, lines), 0);
    EXPECT_STREQ(lines[0], "untouched");
    EXPECT_EQ(Literature_Entry(36, lines), 1);
    EXPECT_STREQ(lines[0], "");
    EXPECT_EQ(Literature_Entry(25, lines), 1);
    EXPECT_EQ(Literature_Entry(11, lines), 3);
    EXPECT_EQ(Literature_Entry(19, lines), 6); // with DIN 1052-10 for Germany
}

TEST_F(NadCitationTest, LiteratureIntoFixedLines) {
    char lines[kNadLiteratureLines][220];
    ASSERT_EQ(Literature_Entry(13, lines), 4);
    EXPECT_STREQ(lines[1], "  Teil 1-8: Bemessung von Anschlüssen;");
}
