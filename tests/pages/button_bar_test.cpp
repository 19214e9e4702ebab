// The button bar on the headless 800 x 600 screen, placed as the main loop
// places it (x 444 to 794, y 3 to 42): passing over it, a press on a gap, a
// click with its pressed picture, and the tooltip at the right screen edge.

#include "pages/button_bar.h"

#include <string>

#include "host/gfx/bitmap.h"
#include "host/ui/scripted_screen.h"

namespace {

// Button cells on the screen: x = 444 + dx, y = 9 .. 45.
constexpr int kBar_X = 444;

class ButtonBar : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        Reset_Button_Bar_State();
        Main_Button_Bar.x = 800 - 356;
        Main_Button_Bar.x2 = 800 - 6;
    }
    void TearDown() override {
        Reset_Button_Bar_State();
        ScriptedScreen::TearDown();
    }
    // The pointer where the previous event left it.
    static void Mouse_At(int x, int y) {
        M_XPOS = x;
        M_YPOS = y;
        M_LEFT = 0;
    }
    Env_Override pictures_{"EC3_PRIVAT_DATAPATH", EC3_BITMAPS_DIR};
};

// The pixels of the strip's cell that are not the transparent grey.
struct Cell_Match {
    int same = 0, opaque = 0;
};
Cell_Match Compare_Cell(const std::vector<uint32_t>& shot, int sx, int sy, int x, int y) {
    Host_Image  strip;
    std::string error;
    Cell_Match  m;
    EXPECT_EQ(Read_Bmp((std::string(EC3_BITMAPS_DIR) + "/Buttons.bmp").c_str(), strip, &error), 0)
        << error;
    if (strip.w == 0) return m;
    for (int j = 0; j < 37; ++j)
        for (int i = 0; i < 42; ++i) {
            const uint32_t p = strip.At(sx + i, sy + j);
            if (p == 0xC0C0C0) continue;
            ++m.opaque;
            m.same += shot[static_cast<size_t>(y + j) * 800 + x + i] == p;
        }
    return m;
}

} // namespace

TEST_F(ButtonBar, PassingOverWithoutStoppingShowsNoTooltipAndReturnsZero) {
    Open("move 500 25\nmove 520 25\nmove 560 26\nmove 600 25\nmove 600 100\n");
    Mouse_At(480, 25);
    EXPECT_EQ(Button_Bar_Event(&Main_Button_Bar), 0);
    EXPECT_FALSE(Button_Bar_Last_Tooltip(nullptr, nullptr, nullptr, nullptr));
}

TEST_F(ButtonBar, PressOnTheGapBetweenTwoButtonsReturnsZeroAfterTheRelease) {
    // Between "nationaler Anhang" (x 434..475) and "Druckeinstellung" (489..530).
    Open("move 481 25\ndown\nup\nmove 481 100\n");
    Mouse_At(481, 24);
    EXPECT_EQ(Button_Bar_Event(&Main_Button_Bar), 0);
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(ButtonBar, EveryButtonReturnsItsCommandCode) {
    struct Case {
        int dx, code;
    };
    const Case kCases[] = {{-10, 8}, {45, 1},  {90, 2},  {135, 3},
                           {180, 4}, {225, 5}, {270, 6}, {305, 7}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        const int x = kBar_X + c.dx + 21;
        Open("move " + std::to_string(x) + " 25\ndown\nup\n");
        Mouse_At(x, 24);
        EXPECT_EQ(Button_Bar_Event(&Main_Button_Bar), c.code);
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(ButtonBar, ClickOnSaveShowsThePressedPictureUntilTheRelease) {
    // "sichern": strip x 87, on the screen from (669, 9).
    Open("move 690 25\ndown\nshot pressed.png\nup\n");
    Mouse_At(690, 24);
    Draw_Button_Bar(&Main_Button_Bar);
    EXPECT_EQ(Button_Bar_Event(&Main_Button_Bar), BUTTON_SAVE);
    const Cell_Match pressed = Compare_Cell(Shot("pressed.png"), 87, 165, 669, 9);
    EXPECT_GT(pressed.opaque, 100);
    EXPECT_EQ(pressed.same, pressed.opaque);
    const Cell_Match normal = Compare_Cell(Snapshot(), 87, 51, 669, 9);
    EXPECT_EQ(normal.same, normal.opaque);
}

TEST_F(ButtonBar, TooltipAtTheFirstRestAndShiftedOffTheRightEdge) {
    // On "Ende" (749..790) the box would run past the screen's right edge:
    // it ends 5 pixels before it. On "sichern" it starts at the mouse.
    struct Case {
        int x;
        int left;  // -1: shifted, else the expected left edge
        int right; // expected right edge, -1: unshifted
    };
    const Case kCases[] = {{770, -1, 800 - 5}, {690, 690, -1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.x);
        Reset_Button_Bar_State();
        Main_Button_Bar.x = 444;
        Main_Button_Bar.x2 = 794;
        const std::string at = std::to_string(c.x) + " 25";
        Open("move " + at + "\ntick\nshot tip.png\ntick\nmove " + std::to_string(c.x) + " 100\n");
        Mouse_At(c.x, 24);
        EXPECT_EQ(Button_Bar_Event(&Main_Button_Bar), 0);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(Button_Bar_Last_Tooltip(&x1, &y1, &x2, &y2));
        EXPECT_EQ(y1, 25 + 20);
        if (c.right >= 0) {
            EXPECT_EQ(x2, c.right);
        }
        if (c.left >= 0) {
            EXPECT_EQ(x1, c.left);
        }
        // Framed black on white in the shot, and gone again afterwards.
        const auto tip = Shot("tip.png");
        EXPECT_EQ(Count_In(tip, 0x000000, x2, y1, x2, y2), y2 - y1 + 1);
        EXPECT_GT(Count_In(tip, 0xFFFFFF, x1 + 1, y1 + 1, x2 - 1, y2 - 1), 0);
        EXPECT_EQ(Count(0x000000, x2, y1, x2, y2), 0);
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(ButtonBar, PressThatReportedTheBarIsTheClick) {
    // The sheet returned on the press itself: only the release follows.
    Open("up\n");
    Mouse_At(690, 24);
    M_LEFT = 1;
    EXPECT_EQ(Button_Bar_Event(&Main_Button_Bar), BUTTON_SAVE);
    EXPECT_EQ(M_LEFT, 0);
}
