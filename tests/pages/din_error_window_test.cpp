// The DIN connection sketch's error and warning list and its window, on the
// headless screen.
#include "pages/din_error_window.h"

#include "host/ui/scripted_screen.h"
#include "sketch/din_error_list.h"
#include "sketch/din_sketch_data.h"
#include "views/view_area.h"
#include "views/view_items.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Din_Errors : ScriptedScreen {
    void SetUp() override {
        ScriptedScreen::SetUp();
        Din_Reset_Sketch_Data(&Din_Sketch);
    }
    void TearDown() override {
        Din_Reset_Sketch_Data(&Din_Sketch);
        ScriptedScreen::TearDown();
    }
};

TEST_F(Din_Errors, ThirtyNumbersAreKeptAndAnErrorIsAlwaysNoted) {
    for (int i = 0; i < 30; ++i) DIN_Error_Push(1001);
    EXPECT_EQ(Din_Sketch.errors_present, 0); // warnings only
    DIN_Error_Push(5);
    EXPECT_EQ(Din_Sketch.error_count, 30);
    EXPECT_EQ(Din_Sketch.error_numbers[29], 1001);
    EXPECT_EQ(Din_Sketch.errors_present, 1);
}

TEST_F(Din_Errors, TextsOfTheNumbers) {
    struct Case {
        int         number;
        const char* first;
        const char* second;
        int         blue;
    };
    const Case cases[] = {
        {2, "Die Schweißnähte sind zu dick!", nullptr, 0},
        {3, "linker Querträger:", "unbekannte Profilbezeichnung", 0},
        {1033, "rechter Anschluss:",
         "Querträger liegt im unteren Ausrundungsbereich des Hauptträgers.", 1},
        {0, "keine gültige Fehlernummer:", nullptr, 1},
        {5, "keine gültige Fehlernummer:", nullptr, 1},
        {6, "keine gültige Fehlernummer:", nullptr, 1},
        {1002, "keine gültige Fehlernummer:", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const Din_Error_Line l = Din_Error_Text(c.number);
        EXPECT_STREQ(l.first, c.first);
        if (c.second)
            EXPECT_STREQ(l.second, c.second);
        else
            EXPECT_EQ(l.second, nullptr);
        EXPECT_EQ(l.blue, c.blue);
    }
}

TEST_F(Din_Errors, RowsEighteenPixelsApartFromTwentyFive) {
    Open("");
    for (int n : {3, 1002, 2}) DIN_Error_Push(n);
    Define_Prop_Sheet(100, 100, 700, 500, 1, 0, "t", 11, 1);
    const int area = View_Area_Open(110, 140, 650, 490, 1, 1);
    ASSERT_GE(area, 0);
    Din_Error_Rows(area);
    const int blue = Nearest_Color_Index(120, 120, 220);
    struct Row {
        int x, y, colour;
    };
    const Row expected[] = {
        {10, 25, BLACK_CI}, {160, 25, BLACK_CI}, {10, 43, blue}, {10, 61, BLACK_CI}};
    int i = 0;
    for (View_Item* it = View_Area_Slot(area)->first; it; it = it->next, ++i) {
        ASSERT_LT(i, 4);
        EXPECT_EQ(it->x, expected[i].x) << i;
        EXPECT_EQ(it->y, expected[i].y) << i;
        EXPECT_EQ(it->colour, expected[i].colour) << i;
    }
    EXPECT_EQ(i, 4);
    View_Area_Close(area);
    Undefine_Prop_Sheet();
}

TEST_F(Din_Errors, WindowOpensAndClosesOnOK) {
    Open("key Enter\n");
    DIN_Error_Push(1);
    DIN_Error_Window();
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    // An empty list opens the window with no rows.
    Din_Sketch.error_count = 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Events_Reset();
    Init_Prop_Sheets();
    Open("key Enter\n");
    DIN_Error_Window();
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

} // namespace
