// Progress slots, the time-out, the segment hit test and the saved screen
// rectangle.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/gfx/screen_save.h"
#include "host/ui/scripted_screen.h"
#include "views/screen_utils.h"

namespace {

TEST(ScreenUtils, SevenProgressBoxesAreRefused) {
    Progress_Box_Reset();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Progress_Box_Open(10, 10 + 20 * i, 100, 0), i);
    EXPECT_EQ(Progress_Box_Open(10, 200, 100, 0), -1);
    Progress_Box_Set(0, 1.5);
    EXPECT_EQ(Progress_Box_Fill(0), 100);
    Progress_Box_Set(0, -0.2);
    EXPECT_EQ(Progress_Box_Fill(0), 0);
    Progress_Box_Set(1, 0.255);
    EXPECT_EQ(Progress_Box_Fill(1), 25); // truncated
    Progress_Box_Close(2);
    EXPECT_EQ(Progress_Box_Open(10, 200, 100, 0), 2);
    Progress_Box_Reset();
}

TEST(ScreenUtils, TimeoutOfZeroIsReachedAtOnceAndAnHourIsNot) {
    Set_Timeout(0.0);
    EXPECT_EQ(Timeout_Reached(), 1);
    Set_Timeout(3600.0);
    EXPECT_EQ(Timeout_Reached(), 0);
}

TEST(ScreenUtils, PointNearSegment) {
    EXPECT_EQ(Get_Pick_Tolerance(), 3);
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 50, 3), 1);
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 50, 4), 0);
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 0, 104, 0), 0);   // beyond the widened box
    EXPECT_EQ(Point_Near_Segment(0, 0, 100, 100, 50, 52), 1); // 2 / sqrt 2 = 1.41 away
    EXPECT_EQ(Point_Near_Segment(5, 5, 5, 5, 5, 5), 0);
}

using ScreenUtilsScreen = ScriptedScreen;

TEST_F(ScreenUtilsScreen, SavedRectangleIsClearedAndPutBack) {
    Open("");
    pxFgc(Nearest_RGB_Color(200, 0, 0));
    pxLine(0, 0, 799, 599);
    const std::vector<uint32_t> before = Snapshot();
    Save_And_Clear_Rectangle(40, 30, 139, 79);
    const uint32_t sheet = Colour_Rgb(GetKWSColor(-1));
    EXPECT_EQ(Count(sheet, 40, 30, 139, 79), 100 * 50);
    Restore_Saved_Rectangle();
    EXPECT_TRUE(Snapshot() == before);
    Restore_Saved_Rectangle(); // put back already: nothing
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(Screen_Save_Depth(), 0);
}

TEST_F(ScreenUtilsScreen, FramedProgressBoxPutsBackItsOwnRectangle) {
    Open("");
    Progress_Box_Reset();
    pxFgc(Nearest_RGB_Color(0, 0, 200));
    pxLine(0, 599, 799, 0);
    const std::vector<uint32_t> before = Snapshot();
    const int                   a = Progress_Box_Open(100, 100, 200, 1);
    const int                   b = Progress_Box_Open(100, 300, 150, 1);
    Save_And_Clear_Rectangle(500, 400, 600, 450);
    Progress_Box_Set(a, 0.5);
    Progress_Box_Close(a); // not the later rectangles
    Progress_Box_Close(b);
    Restore_Saved_Rectangle();
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_EQ(Screen_Save_Depth(), 0);
    Progress_Box_Reset();
}

} // namespace
