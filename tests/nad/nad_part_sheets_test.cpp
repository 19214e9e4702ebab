// The EN 1990, EN 1996 and EN 1999 sheets, driven headless: the rows each
// program shows, the fields bound to the record, typed values kept or taken
// back, and the folding of the EN 1990 sections.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/gfx/colour.h"
#include "nad/nad_app_masks.h"
#include "nad/nad_ec0_sheet.h"
#include "nad/nad_ec6_sheet.h"
#include "nad/nad_ec9_sheet.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "nad/nad_sheet_fields.h"
#include "nad/nad_sheet_page.h"
#include "nad/nad_view_items.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

class NadPartSheets : public Nad_Sheet_Page {
protected:
    NadPartSheets()
        : exec_("EXEC", (dir_ / "exec").c_str()), app_("EC3_APPLICATION_NUMBER", "150") {}
    void SetUp() override {
        Nad_Sheet_Page::SetUp();
        NAD_App_Reset();
        NAD_EC0_Sheet_Reset();
        NAD_Ec6_Sheet_Reset();
        NAD_Sheet_Fields_Clear();
        View_Area_Reset_All();
        std::filesystem::create_directories(dir_ / "exec");
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        NAD_Sheet_Fields_Clear();
        NAD_App_Reset();
        Nad_Sheet_Page::TearDown();
    }
    // The running program's masks of EN 1990, EN 1996 and EN 1999.
    void Masks(const std::string& ec0, const std::string& ec6, const std::string& ec9) {
        std::filesystem::create_directories(dir_ / "exec/WELD");
        ASSERT_TRUE(Write_File(dir_ / "exec/WELD/APP150.DEF",
                               "#NADS -1\n" + ec0 + " 0 0 0 0 0 " + ec6 + " 0 0 " + ec9 + "\n"));
        NAD_App_Reset();
    }
    Env_Override exec_, app_;
};

using nadtest::Count_Kind;
using nadtest::Items;
using nadtest::Number_Of;
using nadtest::With_Text;

using nadtest::Type;

} // namespace

TEST_F(NadPartSheets, EC9FieldTakesAUsableValueAndTakesBackTheOthers) {
    struct Case {
        const char* typed;
        double      kept;
    };
    for (const Case& c : {Case{"1.20", 1.20}, Case{"0", 1.1}, Case{"-1", 1.1}, Case{"nan", 1.1}}) {
        SCOPED_TRACE(c.typed);
        NAD_Sheet_Fields_Clear();
        NAD_EC9_Part r;
        NAD_EC9_Init(&r);
        // gamma_M1 stands at content (136, 123).
        const int a = Page(Type(136, 123, c.typed));
        ASSERT_EQ(NAD_EC9_Sheet(a, &r, 1), 0);
        ASSERT_EQ(Number_Of(a, &r.gamma_M1)->y, 123);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        EXPECT_DOUBLE_EQ(r.gamma_M1, c.kept);
        EXPECT_DOUBLE_EQ(r.gamma_M0, 1.1);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(NadPartSheets, EC9RowsFollowTheMasks) {
    struct Case {
        const char* mask; // rules 0, 1, 2 of EN 1999
        bool        members, fracture, connections;
        int         c_row;
    };
    const Case cases[] = {
        {"111", true, true, true, 162},
        {"101", true, false, true, 144},
        {"001", false, false, false, 83}, // rule 2 without rule 0: no 8.1.1 rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Masks("0", "0", c.mask);
        const int    a = Page("");
        NAD_EC9_Part r;
        NAD_EC9_Init(&r);
        NAD_EC9_Sheet(a, &r, 0);
        EXPECT_EQ(With_Text(a, "6.1.3") != nullptr, true); // the chapter head stays
        EXPECT_EQ(Number_Of(a, &r.gamma_M0) != nullptr, c.members);
        EXPECT_EQ(Number_Of(a, &r.gamma_M2) != nullptr, c.fracture);
        EXPECT_EQ(With_Text(a, "8.1.1") != nullptr, c.connections);
        EXPECT_EQ(Number_Of(a, &r.gamma_Mw) != nullptr, c.connections);
        ASSERT_NE(Number_Of(a, &r.C), nullptr); // C always
        EXPECT_EQ(With_Text(a, "6.2")->y, c.c_row);
        EXPECT_EQ(Number_Of(a, &r.C)->y, c.c_row + 23);
        EXPECT_EQ(With_Text(a, "Konstante C, Gleichung 6.15")->y, c.c_row + 23);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(NadPartSheets, EC6RowsForTheProgramAndFolding) {
    // Not in the application table: every factor.
    {
        const int    a = Page("click 16 27\n"); // the check box mark left of x 26, y 20
        NAD_EC6_Part r;
        NAD_Ec6_Init(&r);
        NAD_Ec6_Sheet(a, &r, 1);
        EXPECT_EQ(Count_Kind(a, VI_NUMBER), 4);
        EXPECT_EQ(Number_Of(a, &r.gamma_M_service)->y, 188);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        EXPECT_EQ(NAD_Ec6_Sheet_Open(), 0);
        NAD_Ec6_Sheet(a, &r, 1);
        EXPECT_EQ(Count_Kind(a, VI_NUMBER), 0);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
    NAD_Ec6_Sheet_Reset();
    // In the table without masks (#NADS 1), number 150: persistent and
    // serviceability only.
    std::filesystem::create_directories(dir_ / "exec/WELD");
    ASSERT_TRUE(Write_File(dir_ / "exec/WELD/APP150.DEF", "#NADS 1\n"));
    NAD_App_Reset();
    const int    a = Page("");
    NAD_EC6_Part r;
    NAD_Ec6_Init(&r);
    NAD_Ec6_Sheet(a, &r, 1);
    EXPECT_EQ(Count_Kind(a, VI_NUMBER), 2);
    EXPECT_NE(Number_Of(a, &r.gamma_M_persistent), nullptr);
    EXPECT_EQ(Number_Of(a, &r.gamma_M_service)->y, 152);
}

TEST_F(NadPartSheets, EC0SectionsFoldAndMoveTheBridges) {
    // The buildings' check box at (35, 28): its mark lies 20 to 8 pixels
    // left of it.
    const int    a = Page("click 31 34\n");
    NAD_EC0_Part r;
    NAD_EC0_Init(&r);
    ASSERT_EQ(NAD_EC0_Sheet(a, &r, 1), 0);
    const View_Item* bridges = With_Text(a, "Faktoren für den Brückenbau");
    ASSERT_NE(bridges, nullptr);
    EXPECT_EQ(bridges->y, 29 + 1541);
    // Buildings: 5 + 6 + 6 + 5 pairs and 12 x 4 psi; bridges: 12 + 13 + 13 +
    // 12 pairs, 14 + 7 rows of 3 psi, 28 x 3 + 3 x 2 railway psi, 3 track factors.
    EXPECT_EQ(Count_Kind(a, VI_NUMBER), 2 * 22 + 48 + 2 * 50 + 3 * 21 + 84 + 6 + 3);
    EXPECT_EQ(Number_Of(a, &r.building_psi[3][0])->y, 1201);
    EXPECT_EQ(Number_Of(a, &r.railway_bridge_psi[9][0])->y, 1541 + 2530);
    EXPECT_EQ(Number_Of(a, &r.railway_bridge_psi[0][1]), nullptr); // psi_1 is "a"
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(NAD_EC0_Section_Open(0), 0);
    NAD_EC0_Sheet(a, &r, 1);
    const int title = Nearest_RGB_Color(83, 217, 190);
    int       bars = 0;
    for (const View_Item* it : Items(a))
        if (it->kind == VI_BOX && it->colour == title && it->y == 44 && it->y2 == 63) ++bars;
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(With_Text(a, "Faktoren für den Brückenbau")->y, 59);
    EXPECT_EQ(Number_Of(a, &r.building_gamma[0][0][0]), nullptr);
}

TEST_F(NadPartSheets, EC0FieldsTakeBackWhatTheRecordCannotHold) {
    struct Case {
        int         x, y;
        const char* typed;
        double      kept;
    };
    // psi_0 of category A at content (231, 1113) is scrolled away; the
    // persistent gamma_G,sup at (262, 124) is in view.
    const Case cases[] = {{262, 124, "1.40", 1.40}, {262, 124, "-0.5", 1.35}, {262, 124, "0", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        NAD_Sheet_Fields_Clear();
        NAD_EC0_Part r;
        NAD_EC0_Init(&r);
        const int a = Page(Type(c.x, c.y, c.typed));
        NAD_EC0_Sheet(a, &r, 1);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        EXPECT_DOUBLE_EQ(r.building_gamma[0][0][0], c.kept);
        // A psi outside 0 .. 1 is taken back as well.
        const View_Item* psi = Number_Of(a, &r.building_psi[0][0]);
        ASSERT_NE(psi, nullptr);
        for (const double v : {1.2, -0.1, 0.9}) {
            r.building_psi[0][0] = v;
            psi->double_callback(psi->bound_double);
        }
        EXPECT_DOUBLE_EQ(r.building_psi[0][0], 0.9);
        r.building_psi[0][0] = 1.5;
        psi->double_callback(psi->bound_double);
        EXPECT_DOUBLE_EQ(r.building_psi[0][0], 0.9);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}
