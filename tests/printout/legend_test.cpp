// Symbol legend, literature list and symbol pictures.

#include <gtest/gtest.h>

#include <string>

#include "printout/headings.h"
#include "printout/legend.h"
#include "printout/paragraph.h"
#include "printout/text_blocks.h"
#include "support/plot_lines.h"
#include "zoz_capture.h"

namespace {

class Legend : public ::testing::Test {
protected:
    void SetUp() override {
        Legend_Reset();
        ZOZ_Heading_State_Reset();
        ZOZ_Para_State_Reset();
        ZOZ_Text_Blocks_Reset();
    }
    void        TearDown() override { SetUp(); }
    Zoz_Capture doc;
};

TEST_F(Legend, ASymbolIsListedOnce) {
    EXPECT_EQ(Legend_Add("f_y", "Streckgrenze %d N/mm²", 235),
              static_cast<int>(strlen("f_y╬r - Streckgrenze 235 N/mm²╬r")));
    EXPECT_EQ(Legend_Add("f_y", "anders"), 0);
    EXPECT_EQ(Legend_Count(), 1);
    EXPECT_EQ(Legend_Add_Int("t_%d", "Dicke %d", 2), static_cast<int>(strlen("t_2╬r - Dicke 2╬r")));
    // Percent signs in a formatted description stay as they are.
    EXPECT_GT(Legend_Add("eta", "%s", "100%"), 0);
    EXPECT_EQ(Legend_Count(), 3);
}

TEST_F(Legend, MarkRestoreAndDrop) {
    Legend_Add("a", "A");
    Legend_Mark();
    Legend_Add("b", "B");
    Legend_Add("c", "C");
    Legend_Restore();
    EXPECT_EQ(Legend_Count(), 1);
    EXPECT_GT(Legend_Add("b", "B"), 0); // cut back: b may come again
    Legend_Drop(5);
    EXPECT_EQ(Legend_Count(), 0);
}

TEST_F(Legend, FullListsRefuseMore) {
    for (int i = 0; i < kLegend_Entries; ++i) ASSERT_GT(Legend_Add_Int("s%d", "x", i), 0);
    EXPECT_EQ(Legend_Add("neu", "x"), 0);
    EXPECT_EQ(Legend_Count(), kLegend_Entries);
    for (int i = 1; i <= kLiterature_Entries; ++i) {
        char text[32];
        snprintf(text, sizeof text, "Norm %d", i);
        ASSERT_EQ(Literature_Add(text), i);
    }
    EXPECT_EQ(Literature_Add("Norm 3"), 3);
    EXPECT_EQ(Literature_Add("Norm 21"), 0);
    EXPECT_EQ(Literature_Count(), kLiterature_Entries);
    Legend_Clear();
    EXPECT_EQ(Legend_Add_Reference("g", "nach [%d]", "Norm 22"), 0);
    EXPECT_EQ(Legend_Count(), 0);
}

TEST_F(Legend, ReferencesAreNumberedInOrderOfFirstUse) {
    EXPECT_EQ(Literature_Add("EN 1993-1-8"), 1);
    EXPECT_EQ(Literature_Add("EN 1993-1-8"), 1);
    EXPECT_EQ(Literature_Add("EN 1993-1-1"), 2);
    Legend_Add_Reference("f_u", "Zugfestigkeit nach [%d]", "EN 1993-1-1");
    Legend_Add_Int_Reference("M%d", "Teilsicherheitsbeiwert [%d]", 2, "EN 1993-1-9");
    ZOZ_Legend_List(doc.file());
    const std::string zoz = doc.text();
    EXPECT_NE(zoz.find("Zugfestigkeit nach [2]"), std::string::npos) << zoz;
    EXPECT_NE(zoz.find("M2"), std::string::npos) << zoz;
    EXPECT_NE(zoz.find("Teilsicherheitsbeiwert [3]"), std::string::npos) << zoz;
}

TEST_F(Legend, LiteratureListWithTwoReferences) {
    Literature_Add("EN 1993-1-8");
    Literature_Add("EN 1993-1-1");
    ZOZ_Literature_List(doc.file());
    const std::string zoz = doc.text();
    EXPECT_EQ(zoz.rfind("\n#RESERVESPACE\n1.43\n", 0), 0u) << zoz;
    EXPECT_NE(zoz.find("#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"),
              std::string::npos);
    const std::string list = "\n#SETCONVFLAGS\n1\n#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n"
                             "  [2] EN 1993-1-1\n0 0 -1 -1\n#END_OF_TEXT\n\n#SETCONVFLAGS\n0\n";
    EXPECT_NE(zoz.find(list), std::string::npos) << zoz;
    doc.clear();
    Literature_Clear();
    ZOZ_Literature_List(doc.file());
    EXPECT_EQ(doc.text(), "");
}

// Three lines of 30 characters in a row width of 70: 34 + 34 = 68 fit, the
// third starts a second row.
TEST_F(Legend, RowsOfEntriesAcrossTheWidth) {
    ZOZ_Set_Page_Width(16.0);
    ZOZ_Set_Left_Margin(doc.file(), 9.0); // (16 - 9) x 160 / 16 = 70
    doc.clear();
    for (const char* s : {"a", "b", "c"}) Legend_Add(s, "%s", std::string(22, 'x').c_str());
    ZOZ_Legend(doc.file());
    const std::string zoz = doc.text();
    const std::string one = "a╬r - " + std::string(22, 'x') + "╬r";
    EXPECT_EQ(one.size(), 30u);
    const std::string two = "b╬r - " + std::string(22, 'x') + "╬r";
    const std::string three = "c╬r - " + std::string(22, 'x') + "╬r";
    EXPECT_NE(zoz.find(one + "     " + two + "  "), std::string::npos) << zoz;
    EXPECT_EQ(zoz.find(two + "     " + three), std::string::npos) << zoz;
    EXPECT_NE(zoz.find(three), std::string::npos) << zoz;
    EXPECT_NE(zoz.find("#SETYPOS\n1 0.4\n"), std::string::npos) << zoz;
    doc.clear();
    Legend_Clear();
    ZOZ_Legend(doc.file());
    EXPECT_EQ(doc.text(), "");
}

TEST_F(Legend, SymbolPictures) {
    ZOZ_Set_Symbol_Font("EC3_");
    ZOZ_Symbol_Picture(doc.file(), 3, 1.5, "Kehlnaht.ocm");
    EXPECT_EQ(doc.text(), "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3.0 0 1.5\n 27 0 1.5 "
                          "%FONT%\\EC3_Kehlnaht.ocm\n-1\n\n#SETYPOS\n1 -0.3\n");
    doc.clear();
    ZOZ_Symbol_Picture_Framed(doc.file(), 2, 1, "Naht.OCM");
    const std::string framed = doc.text();
    EXPECT_NE(framed.find(" 27 0 1.0 %FONT%\\Naht.OCM\n"), std::string::npos) << framed;
    EXPECT_EQ(Count_Of(framed, "\n 1  "), 4);
    EXPECT_NE(framed.find(" 1  2.000000 1.000000 2.000000 0.000000\n"), std::string::npos);
    doc.clear();
    ZOZ_Symbol_Picture(doc.file(), 3, 1.5, "zwei\nZeilen");
    ZOZ_Symbol_Picture(nullptr, 3, 1.5, "x");
    EXPECT_EQ(doc.text(), "");
}

} // namespace
