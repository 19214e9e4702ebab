// The layout trace: the drawn box of a text, one record for a bold text drawn
// twice, fills that hide what lies wholly under them, saved rectangles that
// bring their records back, and the file a shot writes beside its picture.

#include "host/gfx/draw_trace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "headless_screen.h"
#include "host/gfx/font.h"
#include "host/gfx/screen_save.h"
#include "host/ui/events.h"
#include "support/layout_faults.h"
#include "support/scratch.h"

namespace {

class DrawTrace : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        ASSERT_EQ(Init_RFont(), 0);
        Draw_Trace_Enable(true);
    }
    void TearDown() override {
        Draw_Trace_Enable(false);
        HeadlessScreen::TearDown();
    }
    static void Text(int x, int y, const char* text) {
        Pop_RFont(0x1000);
        pxText(x, y, text, -1);
        Push_RFont();
    }
};

// The record is the box of the text's pixels: a text without descenders
// ends on the row above its baseline.
TEST_F(DrawTrace, TextIsRecordedWithTheBoxOfItsPixels) {
    Text(100, 50, "Naht");
    ASSERT_EQ(Draw_Trace_Boxes().size(), 1u);
    const Drawn_Box& b = Draw_Trace_Boxes()[0];
    EXPECT_EQ(b.text, "Naht");
    EXPECT_EQ(b.font, 0x1000);
    int x1, y1, x2, y2;
    ASSERT_TRUE(Ink_Box(x1, y1, x2, y2));
    EXPECT_EQ(b.x1, x1);
    EXPECT_EQ(b.y1, y1);
    EXPECT_EQ(b.x2, x2);
    EXPECT_EQ(b.y2, y2);
    EXPECT_EQ(b.y2, 49);
}

// A bold text drawn twice one pixel apart is one record one pixel wider; a
// text outside the viewport leaves none.
TEST_F(DrawTrace, BoldTextIsOneRecordAndHiddenTextNone) {
    Text(100, 50, "fett");
    const int w = Draw_Trace_Boxes()[0].x2 - Draw_Trace_Boxes()[0].x1;
    Text(101, 50, "fett");
    ASSERT_EQ(Draw_Trace_Boxes().size(), 1u);
    EXPECT_EQ(Draw_Trace_Boxes()[0].x2 - Draw_Trace_Boxes()[0].x1, w + 1);
    pxView(0, 0, 50, 50);
    Text(200, 200, "weg");
    EXPECT_EQ(Draw_Trace_Boxes().size(), 1u);
}

// A fill hides the records wholly under it and keeps one it covers in part;
// a saved rectangle puts its records back with its pixels.
TEST_F(DrawTrace, FillsHideAndRestoredRectanglesBringBack) {
    Text(100, 50, "unter");
    Text(100, 100, "halb");
    ASSERT_EQ(Save_Screen_Rectangle(90, 30, 300, 60), 0);
    pxFgc(WHITE_CI);
    pxRect(90, 30, 300, 60);
    pxRect(90, 95, 110, 120);
    ASSERT_EQ(Draw_Trace_Boxes().size(), 1u);
    EXPECT_EQ(Draw_Trace_Boxes()[0].text, "halb");
    Text(120, 45, "Dialog");
    ASSERT_EQ(Restore_Screen_Rectangle(90, 30, 300, 60), 0);
    std::vector<std::string> texts;
    for (const Drawn_Box& b : Draw_Trace_Boxes()) texts.push_back(b.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"halb", "unter"}));
}

// Two texts that run into each other are a fault; the same texts apart are
// none, and so is an index close to its symbol.
// A sheet over part of a text leaves the part outside in the trace, and the
// text comes back whole when the pixels under the sheet are put back.
TEST_F(DrawTrace, SheetOverPartOfATextKeepsThePartOutside) {
    Text(100, 50, "Querkraftaufteilung");
    const Drawn_Box whole = Draw_Trace_Boxes()[0];
    ASSERT_EQ(Save_Screen_Rectangle(150, 0, 400, 200), 0);
    ASSERT_EQ(Draw_Trace_Boxes().size(), 1u);
    EXPECT_EQ(Draw_Trace_Boxes()[0].x1, whole.x1);
    EXPECT_EQ(Draw_Trace_Boxes()[0].x2, 149);
    ASSERT_EQ(Restore_Screen_Rectangle(150, 0, 400, 200), 0);
    ASSERT_EQ(Draw_Trace_Boxes().size(), 1u);
    EXPECT_EQ(Draw_Trace_Boxes()[0].x2, whole.x2);
}

// A picture that a later fill covers in part shows its part outside; a field
// so covered stays whole (a fill over a field is what a layout must not do).
TEST_F(DrawTrace, FillsCutPicturesBehindThem) {
    Draw_Trace_Field(DRAWN_PICTURE, 10, 10, 70, 80);
    Draw_Trace_Field(DRAWN_FIELD, 100, 10, 160, 30);
    pxFgc(WHITE_CI);
    pxRect(0, 60, 200, 100);
    pxRect(150, 0, 200, 100);
    ASSERT_EQ(Draw_Trace_Boxes().size(), 2u);
    EXPECT_EQ(Draw_Trace_Boxes()[0].y2, 59);
    EXPECT_EQ(Draw_Trace_Boxes()[1].x2, 160);
}

TEST_F(DrawTrace, FaultsNameTextsThatTouch) {
    Text(100, 50, "Kehlnaht");
    const int end = Draw_Trace_Boxes()[0].x2;
    Text(end + 1, 50, "a");
    EXPECT_EQ(layout_test::Layout_Faults(layout_test::Layout_Of_Trace()).size(), 1u);
    Draw_Trace_Enable(true);
    Text(100, 50, "Kehlnaht");
    Text(end + 6, 50, "a");
    const int a_end = Draw_Trace_Boxes()[1].x2;
    Pop_RFont(0x1002);
    pxText(a_end + 2, 52, "fo", -1);
    Push_RFont();
    EXPECT_TRUE(layout_test::Layout_Faults(layout_test::Layout_Of_Trace()).empty());
    // A field that takes the index in and touches its symbol.
    Draw_Trace_Field(DRAWN_FIELD, a_end + 1, 40, a_end + 60, 56);
    const auto faults = layout_test::Layout_Faults(layout_test::Layout_Of_Trace());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("text \"a\"", 0), 0u) << faults[0];
}

TEST(DrawTraceFile, ShotWritesTheRecordsBesideThePicture) {
    Scratch_Dir dir;
    ASSERT_TRUE(Write_File(dir / "s.txt", "shot page.png\nkey 13\n"));
    setenv("EC3_DISPLAY", "headless", 1);
    setenv("EC3_SCREEN_SIZE", "320x200", 1);
    setenv("EC3_EVENT_SCRIPT", (dir / "s.txt").c_str(), 1);
    setenv("EC3_LAYOUT_TRACE", "1", 1);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    EXPECT_TRUE(Draw_Trace_On());
    ASSERT_EQ(Init_RFont(), 0);
    pxBgc(WHITE_CI);
    pxCls();
    pxFgc(BLACK_CI);
    pxText(10, 20, "Größe", -1);
    Draw_Trace_Field(DRAWN_MARK, 1, 2, 3, 4);
    EXPECT_EQ(getkey(), 13); // the shot is taken at the wait
    Exit_Grafik_Mode();
    unsetenv("EC3_LAYOUT_TRACE");
    unsetenv("EC3_EVENT_SCRIPT");
    Draw_Trace_Enable(false);
    const auto boxes = layout_test::Read_Layout_File(dir / "page.boxes");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, Cp850_To_Utf8("Größe"));
    EXPECT_EQ(boxes[0].font, 0x1000);
    EXPECT_EQ(boxes[1].kind, DRAWN_MARK);
    EXPECT_EQ(boxes[1].x2, 3);
    EXPECT_EQ(Draw_Trace_File_Of_Shot("a/b.png"), "a/b.boxes");
    EXPECT_EQ(Draw_Trace_File_Of_Shot("a/b"), "a/b.boxes");
}

} // namespace
