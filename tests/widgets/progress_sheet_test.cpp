// The progress sheet and the waiting box, headless.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "../host/gfx/bmp_writer.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/ui/message_box.h"
#include "sheet_area_fixture.h"
#include "views/screen_animations.h"
#include "widgets/tdraw.h"

namespace {

class ProgressSheet : public SheetArea {
protected:
    void SetUp() override {
        SheetArea::SetUp();
        Screen_Animations_Reset();
        Picture_Cache_Clear();
    }
    void TearDown() override {
        Progress_Sheet_Close();
        Wait_Box_Close();
        Screen_Animations_Reset();
        Picture_Cache_Clear();
        SheetArea::TearDown();
    }
    // The one-bar sheet of the given width, bar 0 with maximum 10.
    void Open_Bar(int width) {
        Progress_Sheet_Init_Description(&d_, 1);
        d_.width = width;
        snprintf(d_.title, sizeof d_.title, "%s", "Berechnung");
        snprintf(d_.bars[0].label, sizeof d_.bars[0].label, "%s", "Lastfälle");
        d_.bars[0].maximum = 10;
        Progress_Sheet_Open(&d_);
        ASSERT_EQ(Progress_Sheet_Is_Open(), 1);
    }
    // The right end of the innermost (band 0) fill of bar 0, -1 for none.
    int Fill_End() const {
        const int colour = Nearest_RGB_Color(0, 88, 176);
        int       end = -1;
        for (const View_Item* it = View_Area_Slot(Progress_Sheet_Area())->first; it; it = it->next)
            if (it->kind == VI_BOX && it->colour == colour) end = std::max(it->x, it->x2);
        return end;
    }
    int Widest_Item() const {
        int right = 0;
        for (const View_Item* it = View_Area_Slot(Progress_Sheet_Area())->first; it; it = it->next)
            if (it->kind == VI_BOX || it->kind == VI_LINE) right = std::max({right, it->x, it->x2});
        return right;
    }
    Progress_Description d_;
    Env_Override         pictures_{"EC3_PRIVAT_DATAPATH", dir_.path().c_str()};
    Env_Override         data_{"DATA", nullptr};
    Env_Override         exec_{"EXEC", nullptr};
};

TEST_F(ProgressSheet, HalfTheCountFillsHalfTheBar) {
    Open("");
    Open_Bar(300);
    Progress_Set_Value(0, 5);
    // L = 5 / 10 x (300 - 64) = 118 from x 22.
    EXPECT_EQ(Fill_End(), 22 + 118);
    // A count above the maximum fills to the frame's inner edge, D - 42.
    Progress_Set_Value(0, 15);
    EXPECT_EQ(Fill_End(), 300 - 42);
    Progress_Set_Value(0, 2147483647);
    EXPECT_EQ(Fill_End(), 300 - 42);
    Progress_Set_Value(0, -3);
    EXPECT_EQ(Fill_End(), -1);
}

TEST_F(ProgressSheet, WidthMinusOneGivesTwoHundredPixelsWithTheBarsInside) {
    Open("");
    Open_Bar(-1);
    Progress_Set_Value(0, 10);
    int w = 0, h = 0;
    View_Area_Visible_Size(Progress_Sheet_Area(), &w, &h);
    EXPECT_EQ(Widest_Item(), 200 - 40);
    EXPECT_LE(Widest_Item(), w);
    EXPECT_EQ(Fill_End(), 200 - 42);
}

TEST_F(ProgressSheet, BadIndexesAndHiddenBars) {
    Open("");
    EXPECT_EQ(Progress_Value(7), -1);
    EXPECT_EQ(Progress_Value(-1), -1);
    Open_Bar(300);
    Progress_Remove_Bar(0);
    Progress_Step(0);
    EXPECT_EQ(Progress_Value(0), 0);
    Progress_Step_Text(0, "Lastfall 3");
    EXPECT_EQ(Progress_Value(0), 0);
    Progress_Set_Maximum(0, 4);
    Progress_Step(0);
    Progress_Step(0);
    EXPECT_EQ(Progress_Value(0), 2);
    Progress_Sheet_Close();
    EXPECT_EQ(Progress_Sheet_Is_Open(), 0);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(ProgressSheet, ADisabledSheetStaysClosedAndTheSettersStore) {
    Open("");
    Progress_Sheet_Disable();
    Progress_Sheet_Init_Description(&d_, 2);
    Progress_Sheet_Open(&d_);
    EXPECT_EQ(Progress_Sheet_Is_Open(), 0);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    Progress_Set_Maximum(1, 3);
    Progress_Set_Value(1, 2);
    EXPECT_EQ(Progress_Value(1), 2);
    Progress_Sheet_Enable();
}

TEST_F(ProgressSheet, ASheetDisabledWhileOpenStillCloses) {
    Open("");
    Open_Bar(300);
    Progress_Sheet_Disable();
    Progress_Sheet_Close();
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    Progress_Sheet_Enable();
}

TEST_F(ProgressSheet, ShotOfAThreeBarSheet) {
    Open("shot progress.png\n");
    Progress_Sheet_Init_Description(&d_, 3);
    d_.width = 360;
    snprintf(d_.title, sizeof d_.title, "%s", "Berechnung");
    const char* labels[3] = {"Lastfälle", "Nähte", "Querschnitte"};
    for (int i = 0; i < 3; ++i) {
        snprintf(d_.bars[i].label, sizeof d_.bars[i].label, "%s", labels[i]);
        d_.bars[i].maximum = i == 2 ? 0 : 10;
    }
    d_.bars[1].open_end = 1;
    Progress_Sheet_Open(&d_);
    Progress_Set_Value(0, 5);
    Progress_Step_Text(1, "Naht 1");
    Edit_Prop_Sheet(); // the script takes its shot now
    EXPECT_FALSE(Shot("progress.png").empty());
    if (const char* keep = getenv("EC3_WIDGET_SHOT_DIR"))
        std::filesystem::copy_file(dir_ / "progress.png", std::string(keep) + "/progress.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

// ---- The waiting box ----

void Write_Wait_Picture(const std::string& dir) {
    const int             w = 1 + 12 * 85, h = 86;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0xFFFF00);
    for (int k = 0; k < 12; ++k)
        for (int j = 1; j < 85; ++j)
            for (int i = 0; i < 84; ++i) px[static_cast<size_t>(j) * w + 1 + 85 * k + i] = 0x2040C0;
    ASSERT_TRUE(Write_Test_Bmp(dir + "/Anima2.bmp", w, h, px));
}

TEST_F(ProgressSheet, AnUpdateBeforeAnyShowingDoesNothing) {
    Open("");
    Wait_Box_Update_Printf("Lastfall %d", 1);
    EXPECT_EQ(Wait_Box_Is_Shown(), 0);
    Msg_Disable();
    Wait_Box_Printf("Lastfall %d", 1);
    EXPECT_EQ(Wait_Box_Is_Shown(), 0);
    Msg_Enable();
}

TEST_F(ProgressSheet, TheWaitingBoxRunsTheAnimationAndClosesWhateverTheGate) {
    Write_Wait_Picture(dir_.path());
    Open("");
    Wait_Box_Printf("Lastfall %d von %d", 1, 3);
    ASSERT_EQ(Wait_Box_Is_Shown(), 1);
    EXPECT_EQ(Wait_Animation_Running(), 1);
    Wait_Box_Update_Printf("Lastfall %d von %d", 2, 3);
    EXPECT_EQ(Wait_Box_Is_Shown(), 1);
    // The status line is the box's last line, below "Bitte etwas Geduld" and
    // the animation's square.
    const int cx = 400, cy = 300;
    int       x1 = 0, y1 = 0, x2 = 0, y2 = 0, gx1 = 0, gy1 = 0, gx2 = 0, gy2 = 0;
    ASSERT_TRUE(Shown_Message_Line_Rect(7, &x1, &y1, &x2, &y2));
    ASSERT_TRUE(Shown_Message_Line_Rect(6, &gx1, &gy1, &gx2, &gy2));
    EXPECT_GT(y1, gy2);
    EXPECT_GT(y1, cy - 62 + 84);
    const uint32_t sheet = Screen_Pixel(cx - 131, y1);
    EXPECT_LT(Count(sheet, cx - 131, y1, cx + 123, y2), 255 * (y2 - y1 + 1)); // the text
    // The square sits above the status line and holds the frame colour.
    {
        std::lock_guard<std::mutex> lock(Wait_Animation_Screen_Mutex());
        EXPECT_EQ(Screen_Pixel(cx - 48 + 42, cy - 62 + 42), 0x2040C0u);
    }
    const std::string write_png_ = dir_ / "wait.png";
    {
        std::lock_guard<std::mutex> lock(Wait_Animation_Screen_Mutex());
        Write_Png_Rgb(write_png_.c_str(), Screen_Pixels(), NPIXEL_X, NPIXEL_Y);
    }
    Msg_Disable();
    Wait_Box_Close();
    Msg_Enable();
    EXPECT_EQ(Wait_Box_Is_Shown(), 0);
    EXPECT_EQ(Wait_Animation_Running(), 0);
    if (const char* keep = getenv("EC3_WIDGET_SHOT_DIR"))
        std::filesystem::copy_file(write_png_, std::string(keep) + "/wait.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

} // namespace
