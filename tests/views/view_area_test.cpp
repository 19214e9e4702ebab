// Scrollable view areas on a headless prop sheet: the slot table, the scroll
// position across rebuilds, and keys without a short-key target.

#include <gtest/gtest.h>

#include <string>

#include "../host/ui/scripted_screen.h"
#include "views/view_area.h"

namespace {

class ViewArea : public ScriptedScreen {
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
    void Sheet() {
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(100, 100, 400, 400, 1, 100);
    }
};

TEST_F(ViewArea, TwentyFirstOpenIsRefusedAndTheLowestFreeSlotIsReused) {
    Open("");
    Sheet();
    for (int i = 0; i < 20; ++i) ASSERT_EQ(View_Area_Open(100, 100, 400, 400, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(View_Area_Open(100, 100, 400, 400, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n");
    View_Area_Close(13);
    View_Area_Close(4);
    EXPECT_EQ(View_Area_Open(100, 100, 400, 400, 0, 0), 4);
    EXPECT_EQ(View_Area_Open(100, 100, 400, 400, 0, 0), 13);
}

TEST_F(ViewArea, BadIndexesDoNothing) {
    Open("");
    Sheet();
    for (int bad : {-1, 20, 5}) { // 5: a free slot
        SCOPED_TRACE(bad);
        EXPECT_EQ(View_Area_Get_Background(bad), -1);
        EXPECT_EQ(View_Area_Handle_Event(bad), 0);
        View_Area_Layout(bad);
        View_Area_Close(bad);
    }
}

TEST_F(ViewArea, SlidersTakeSeventeenPixelsAndDefaultsHold) {
    Open("");
    Sheet();
    int a = View_Area_Open(100, 100, 400, 300, 1, 1);
    int w = 0, h = 0;
    View_Area_Visible_Size(a, &w, &h);
    EXPECT_EQ(w, 300 - 17);
    EXPECT_EQ(h, 200 - 17);
    EXPECT_EQ(View_Area_Get_Background(a), Nearest_RGB_Color(255, 251, 240));
    int r = View_Area_Reserve();
    EXPECT_EQ(r, a + 1);
    EXPECT_EQ(View_Area_Slot(r)->area, kView_Area_Reserved);
    EXPECT_EQ(View_Area_Slot(r)->activity, 0);
    View_Area_Define_Reserved(r, 10, 10, 110, 110, 0, 1);
    EXPECT_EQ(View_Area_Slot(r)->activity, 1);
    EXPECT_EQ(View_Area_Slot(r)->x2, 93);
}

TEST_F(ViewArea, RebuildKeepsTheScrollPosition) {
    Open("");
    Sheet();
    Activate_Prop_Sheet();
    int a = View_Area_Open(100, 100, 400, 300, 0, 1); // 183 pixels high visible
    View_Area_Slot(a)->extent_h = 1000;
    View_Area_Scroll_To(a, -1.0, 0.5);
    View_Area_Layout(a);
    int sx = -1, sy = -1;
    View_Area_Inquire_Scroll(a, &sx, &sy);
    EXPECT_EQ(sy, (1000 - 200) / 2); // (extent - visible) x 0.5
    for (int turn = 0; turn < 3; ++turn) {
        View_Area_Clear(a);
        EXPECT_EQ(View_Area_Slot(a)->extent_h, 0);
        View_Area_Slot(a)->extent_h = 1000;
        View_Area_Layout(a);
    }
    View_Area_Inquire_Scroll(a, &sx, &sy);
    EXPECT_EQ(sy, 400);
    double fx = -1, fy = -1;
    View_Area_Get_Scroll_Fraction(a, &fx, &fy);
    EXPECT_NEAR(fy, 0.5, 1e-12);
    EXPECT_NEAR(fx, 0.0, 1e-12);
    int dy = 1000, dx = 5;
    View_Area_Scroll_By(a, &dx, &dy);
    EXPECT_EQ(dy, 400); // clamped at extent - visible
    EXPECT_EQ(dx, 5);   // no horizontal slider: untouched
}

TEST_F(ViewArea, EscapeWithoutTargetStaysQueued) {
    Open("move 200 200\nkey Esc\n");
    Sheet();
    Activate_Prop_Sheet();
    int a = View_Area_Open(100, 100, 400, 400, 0, 0);
    View_Area_Set_Key_Events(a, 1);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_EQ(hitkey(), 27);
}

} // namespace
