// View-area items on a headless sheet: bindings, hit regions, disabled
// fields, buttons released outside, and the choice-list popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../host/ui/scripted_screen.h"
#include "shell/popup_list.h"
#include "shell/view_area.h"
#include "shell/view_items.h"

namespace {

// The area lies at (100, 100)-(400, 400) on the screen; content (50, 50) is
// the screen point (150, 150).
class ViewItems : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        ScriptedScreen::TearDown();
    }
    int Page(const std::string& script) {
        Open(script);
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(100, 100, 400, 400, 1, 100);
        Activate_Prop_Sheet();
        return View_Area_Open(100, 100, 400, 400, 0, 0);
    }
};

TEST_F(ViewItems, EmptyStringFieldHasNoLengthAndListSelectionIsReset) {
    int  a = Page("");
    char empty[8] = "";
    View_Area_Add_String(a, 50, 50, empty, 4096, BLACK_CI, nullptr);
    EXPECT_EQ(View_Area_Slot(a)->last->aux, 0);
    EXPECT_EQ(View_Area_Slot(a)->last->y2, 0);
    const Choice_Entry entries[3] = {{BLACK_CI, "a"}, {BLACK_CI, "b"}, {BLACK_CI, "c"}};
    int                sel = 7;
    View_Area_Add_Choice_List(a, 50, 80, entries, 4096, 10, 3, &sel, nullptr);
    EXPECT_EQ(sel, 0);
}

TEST_F(ViewItems, ExtentGrowsWithTheItems) {
    int a = Page("");
    View_Area_Add_Box(a, 10, 10, 300, 500, RED_CI); // to its edges
    View_Area_Add_Line(a, 0, 0, 320, 20, BLACK_CI); // plus 10
    int w = 0, h = 0;
    View_Area_Extent(a, &w, &h);
    EXPECT_EQ(w, 330);
    EXPECT_EQ(h, 500);
}

TEST_F(ViewItems, RotatedTextDirectionCodes) {
    int       a = Page("");
    const int kAngles[][2] = {{90, 256}, {180, 512}, {270, 1024}, {45, 0}};
    for (const auto& c : kAngles) {
        View_Area_Add_Rotated_Text(a, 10, 10, "Achse", 4096, BLACK_CI, c[0]);
        EXPECT_EQ(View_Area_Slot(a)->last->y2, c[1]) << c[0];
    }
}

TEST_F(ViewItems, CheckBoxWithoutTextIsHitFromXMinus20ToXMinus9) {
    int a = Page("click 130 145\nclick 142 145\nclick 141 145\nclick 129 145\n");
    int on = 0;
    View_Area_Add_Check(a, 50, 50, nullptr, 4096, BLACK_CI, &on, nullptr);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
}

TEST_F(ViewItems, DisabledNumberFieldTakesNoClick) {
    int    a = Page("click 152 146\n");
    double v = 2.5;
    int    enabled = 0;
    View_Area_Add_Number(a, 50, 50, &v, "%6.2f", 4096, BLACK_CI, &enabled);
    View_Area_Set_Inactive_Text(a, "--");
    EXPECT_EQ(View_Area_Slot(a)->last->aux, 6); // "  0.00"
    EXPECT_STREQ(View_Area_Slot(a)->last->second_text, "--");
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_NEAR(v, 2.5, 1e-12);
}

TEST_F(ViewItems, ButtonReleasedOutsideStillSetsItsFlag) {
    int a = Page("move 160 160\ndown\nmove 500 500\nup\n");
    int flag = 0;
    View_Area_Add_Button(a, 50, 50, 40, 30, "none.bmp", 0, WHITE_CI, 0, nullptr, 5, &flag, nullptr);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(flag, 5);
}

TEST_F(ViewItems, ClickAreaAndMarkers) {
    int a = Page("click 160 160\n");
    int flag = 0, x = 0;
    View_Area_Add_Marker(a, 3);
    View_Area_Add_Click_Area(a, 50, 50, 80, 80, 9, &flag);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(flag, 9);
    View_Area_Add_Check(a, 10, 10, "x", 4096, BLACK_CI, &x, nullptr);
    EXPECT_EQ(View_Area_Delete_From_Marker(a, 3), 0);
    EXPECT_EQ(View_Area_Slot(a)->first, nullptr);
}

TEST_F(ViewItems, LongStringFieldIsCutToTheEditBuffer) {
    int               a = Page("click 150 146\nkey Enter\n");
    std::string       text(600, 'a');
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    View_Area_Add_String(a, 50, 50, buf.data(), 4096, BLACK_CI, nullptr);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(std::string(buf.data()), std::string(511, 'a'));
}

TEST(PopupGeometry, OpensBelowAboveOrWithAScrollBar) {
    // 3 rows near the bottom of a 600-pixel screen: H = 45, above the field.
    Popup_Geometry g = Popup_Choice_Geometry(100, 590, 50, 3, 600);
    EXPECT_EQ(g.scroll_bar, 0);
    EXPECT_EQ(g.top, 590 - 45 - 13);
    EXPECT_EQ(g.x0, 93);
    EXPECT_EQ(g.width, 50 + 32);
    // 100 rows: more room below (300 >= 300): k = (600 - 300 - 48) / 13 = 19.
    g = Popup_Choice_Geometry(100, 300, 50, 100, 600);
    EXPECT_EQ(g.scroll_bar, 1);
    EXPECT_EQ(g.rows, 19);
    EXPECT_EQ(g.top, 305);
    // 20 entries, 5 visible above: H = 71, T = 39, S = max(6, 5 * 39 / 20) = 9.
    g = Popup_Choice_Geometry(100, 113, 50, 20, 200);
    EXPECT_EQ(g.rows, 5);
    EXPECT_EQ(g.top, 113 - 65 - 19);
    EXPECT_EQ(g.track, 39);
    EXPECT_EQ(g.thumb, 9);
}

TEST_F(ViewItems, ChoicePopupMovesWithKeysAndStoresOnEnter) {
    int                a = Page("click 150 146\nkey Down\nkey Down\nkey Up\nkey Down\nkey Enter\n"
                                               "click 150 146\nkey Up\nkey Esc\n");
    const Choice_Entry entries[4] = {
        {BLACK_CI, "null"}, {BLACK_CI, "eins"}, {BLACK_CI, "zwei"}, {BLACK_CI, "drei"}};
    int sel = 0;
    int seen = -1;
    View_Area_Add_Choice_List(a, 50, 50, entries, 4096, 10, 4, &sel, nullptr);
    static int* s_seen;
    s_seen = &seen;
    View_Area_Set_Value_Callback(a, static_cast<void (*)(int)>([](int v) { *s_seen = v; }));
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(sel, 2);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(View_Area_Handle_Event(a), 1); // an edited field: noted even when cancelled
    EXPECT_EQ(sel, 2);
}

} // namespace
