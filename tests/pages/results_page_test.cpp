// The results page: the utilisation of every load combination with its
// detail rows and bars, the button to the governing combination, the totals
// and the warning, on the record's results as the design run leaves them.

#include <gtest/gtest.h>

#include <string>

#include "page_fixture.h"

namespace {

using page_test::Page_Test;

int g_previews = 0;
int Preview() {
    ++g_previews;
    return 0;
}

class ResultsPage : public Page_Test {
protected:
    void SetUp() override {
        Page_Test::SetUp();
        Open();
        g_previews = 0;
        Edit_Page_Services s{};
        s.preview_governing = Preview;
        Set_Edit_Page_Services(&s);
        Init_Weld_Component(&Current_Component);
        Alloc_Lk_Results(&Current_Component, 1);
        Current_Component.print_control.tolerance_percent = 3;
    }
    void TearDown() override {
        Set_Edit_Page_Services(nullptr);
        Page_Test::TearDown();
    }
    void Result(double us, double uc, double uw) {
        Weld_Lk_Result& r = Current_Component.results[0];
        r.U_section = us;
        r.U_ct = uc;
        r.U_weld = uw;
        Current_Component.max_util = std::max(us, uw);
        Current_Component.max_ct_util = uc;
    }
    void Draw() {
        View_Area_Clear(area_);
        Draw_Results_Page(area_, 0, 0, 799, 599);
    }
};

// Us 0.5, Uc 0.2, Uw 0.9: "90%" with its bar and the detail rows 50/20/90.
TEST_F(ResultsPage, CombinationShowsItsLargestValueAndTheDetails) {
    Result(0.5, 0.2, 0.9);
    Draw();
    EXPECT_EQ(Count_Texts("90%"), 4); // header, row, the welds' detail row, total
    EXPECT_NE(Text("50%"), nullptr);
    EXPECT_NE(Text("20%"), nullptr);
    EXPECT_NE(Text("Tragfähigkeit Träger"), nullptr);
    EXPECT_NE(Text("c/t-Verhältnis Träger"), nullptr);
    EXPECT_NE(Text("Schweißnähte"), nullptr);
    EXPECT_NE(Text("maßgeb. Lk anzeigen"), nullptr);
    EXPECT_EQ(Text("nicht ok, Lk anzeigen"), nullptr);
    EXPECT_EQ(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
}

// Uw -1: the crossed bar, "nicht ok, Lk anzeigen", no percentage for the welds.
TEST_F(ResultsPage, NotComputableWeldGivesTheCrossedBarAndTheButton) {
    Result(0.5, 0.2, -1);
    Current_Component.max_util = -1;
    Draw();
    EXPECT_NE(Text("nicht ok, Lk anzeigen"), nullptr);
    EXPECT_EQ(Count_Texts("xxxxxxxxxxxx"), 2); // the row and the welds; no total bar
    EXPECT_NE(Text("Schweißnähte"), nullptr);
    EXPECT_NE(Text("XXXXXX"), nullptr);
    EXPECT_NE(Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
}

// Umax 1.04 warns with a tolerance of 3 % and not with 5 %; failed shows
// "XXXXXX" whatever the values.
TEST_F(ResultsPage, ToleranceAndFailedFlag) {
    const char* warning = "Tragfähigkeit nicht gewährleistet (s. Druckliste) !!";
    Result(0.5, 0.2, 1.04);
    Draw();
    EXPECT_NE(Text(warning), nullptr);
    EXPECT_NE(Text("104%"), nullptr);
    Current_Component.print_control.tolerance_percent = 5;
    Draw();
    EXPECT_EQ(Text(warning), nullptr);
    EXPECT_EQ(Text("XXXXXX"), nullptr);
    Current_Component.failed = 1;
    Draw();
    EXPECT_NE(Text("XXXXXX"), nullptr);
    EXPECT_NE(Text(warning), nullptr);
}

// A combination of zeros shows "0%" and no detail rows.
TEST_F(ResultsPage, ZeroCombinationHasNoDetailRows) {
    Result(0, 0, 0);
    Draw();
    EXPECT_NE(Text("0%"), nullptr);
    EXPECT_EQ(Text("Schweißnähte"), nullptr);
}

// The totals' c/t row stands where a c/t check was made: with the section
// check on (also at 0 %), or a c/t value from the check; with the section
// check off and no value, no row that reads as a check passed.
TEST_F(ResultsPage, CtTotalOnlyWhereACtCheckWasMade) {
    struct Case {
        int    section_check;
        double uc;
        bool   shown;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 0.2, true}, {1, 0.2, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.section_check << " " << k.uc);
        Current_Component.section_check = k.section_check;
        Result(0, k.uc, 0.9);
        Draw();
        EXPECT_EQ(Text("c/t-Verhältnis") != nullptr, k.shown);
    }
}

// The button previews the governing combination once.
TEST_F(ResultsPage, ButtonPreviewsTheGoverningCombination) {
    Result(0.5, 0.2, 0.9);
    Results_Show_Flag() = 1;
    Draw();
    EXPECT_EQ(g_previews, 1);
    Draw();
    EXPECT_EQ(g_previews, 1);
}

} // namespace
