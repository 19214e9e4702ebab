// The sand clock, the waiting animation on its thread, the zoom animation,
// the rubber band, the button reset and the picture dialog on the headless
// screen, with small pictures written by the tests.

#include "views/screen_animations.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/bmp_writer.h"
#include "host/ui/scripted_screen.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class Animations : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        Screen_Animations_Reset();
        Picture_Cache_Clear();
    }
    void TearDown() override {
        Screen_Animations_Reset();
        Picture_Cache_Clear();
        ScriptedScreen::TearDown();
    }
    // The pictures are looked for in the scratch folder only.
    Env_Override pictures_{"EC3_PRIVAT_DATAPATH", dir_.path().c_str()};
    Env_Override data_{"DATA", nullptr};
    Env_Override exec_{"EXEC", nullptr};
};

// A picture of w x h in the background colour with frame k (a wf x hf block
// at x0 + pitch k, y0) filled with colours[k], except a 5 x 5 hole of the
// key colour at its top left.
void Write_Strip(const std::string& path, int w, int h, uint32_t background, int x0, int y0,
                 int pitch, int wf, int hf, const std::vector<uint32_t>& colours, uint32_t key) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, background);
    for (size_t k = 0; k < colours.size(); ++k) {
        for (int j = 0; j < hf; ++j) {
            for (int i = 0; i < wf; ++i) {
                const int x = x0 + pitch * static_cast<int>(k) + i, y = y0 + j;
                px[static_cast<size_t>(y) * w + x] = i < 5 && j < 5 ? key : colours[k];
            }
        }
    }
    ASSERT_TRUE(Write_Test_Bmp(path, w, h, px));
}

std::vector<uint32_t> Frame_Colours() {
    std::vector<uint32_t> c;
    for (uint32_t k = 0; k < 12; ++k) c.push_back((20 + 15 * k) << 16 | 0x4000 | (200 - 10 * k));
    return c;
}

TEST_F(Animations, SandClockDrawsOnlyAfterItsDeadlineAndWrapsAfterFrame11) {
    const std::vector<uint32_t> colours = Frame_Colours();
    Write_Strip(dir_ / "animsandclock.bmp", 12 * 31, 61, 0xC0C0C0, 0, 0, 31, 31, 61, colours,
                0xC0C0C0);
    Open("");
    const int bg = Nearest_RGB_Color(10, 20, 30);
    const int x = 100, y = 80;
    Sand_Clock_Start(x, y, bg);
    Sand_Clock_Step(); // the deadline is the start: frame 0 at once
    EXPECT_EQ(Screen_Pixel(x + 15, y + 30), colours[0]);
    EXPECT_EQ(Screen_Pixel(x + 2, y + 2), 0x0A141Eu);   // grey 192 is transparent
    EXPECT_EQ(Screen_Pixel(x + 31, y + 61), 0x0A141Eu); // the fill is one pixel larger

    // A mark in the filled corner shows whether a step drew.
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    pxDot(x + 31, y + 61);
    Sand_Clock_Step();
    KWSSleep(49);
    Sand_Clock_Step();
    EXPECT_EQ(Screen_Pixel(x + 31, y + 61), 0xFF0000u);
    EXPECT_EQ(Screen_Pixel(x + 15, y + 30), colours[0]);
    KWSSleep(1);
    Sand_Clock_Step(); // 50 ms after the last frame
    EXPECT_EQ(Screen_Pixel(x + 31, y + 61), 0x0A141Eu);
    EXPECT_EQ(Screen_Pixel(x + 15, y + 30), colours[1]);

    for (int k = 2; k <= 13; ++k) {
        SCOPED_TRACE(k);
        KWSSleep(50);
        Sand_Clock_Step();
        EXPECT_EQ(Screen_Pixel(x + 15, y + 30), colours[k % 12]);
    }
}

constexpr uint32_t kYellow = 0xFFFF00;

void Write_Wait_Picture(const std::string& dir) {
    Write_Strip(dir + "/Anima2.bmp", 1 + 12 * 85, 86, kYellow, 1, 1, 85, 84, 84, Frame_Colours(),
                kYellow);
}

// The square's pixels, read under the animation's mutex.
uint32_t Locked_Pixel(int x, int y) {
    std::lock_guard<std::mutex> lock(Wait_Animation_Screen_Mutex());
    return Screen_Pixel(x, y);
}

TEST_F(Animations, WaitAnimationStartsStopsAndPutsTheScreenBack) {
    Write_Wait_Picture(dir_.path());
    Open("");
    pxFgc(Nearest_RGB_Color(0, 0, 255));
    pxLine(0, 0, 799, 599); // something under the square to come back
    const std::vector<uint32_t> before = Snapshot();
    const std::vector<uint32_t> colours = Frame_Colours();

    Start_Wait_Animation(200, 150);
    ASSERT_EQ(Wait_Animation_Running(), 1);
    EXPECT_GE(Wait_Animation_Frames_Drawn(), 1);
    // The first frame is there when the start returns; its key colour shows
    // the background.
    EXPECT_EQ(Locked_Pixel(200 + 42, 150 + 42), colours[0]);
    EXPECT_EQ(Locked_Pixel(200 + 2, 150 + 2), before[152 * 800 + 202]);
    EXPECT_EQ(Locked_Pixel(200 + 84, 150 + 42), before[192 * 800 + 284]); // outside

    Start_Wait_Animation(10, 10); // runs already: nothing
    EXPECT_EQ(Locked_Pixel(10 + 42, 10 + 42), before[52 * 800 + 52]);

    // The thread draws the following frames; this waits for it (not a time
    // measure: the limit only keeps a broken thread from hanging the test).
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Wait_Animation_Frames_Drawn() < 2 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GE(Wait_Animation_Frames_Drawn(), 2);
    const uint32_t centre = Locked_Pixel(200 + 42, 150 + 42);
    bool           a_frame = false;
    for (uint32_t c : colours) a_frame = a_frame || c == centre;
    EXPECT_TRUE(a_frame);

    Stop_Wait_Animation();
    EXPECT_EQ(Wait_Animation_Running(), 0);
    EXPECT_TRUE(Snapshot() == before);
    Stop_Wait_Animation(); // none runs: nothing
    EXPECT_TRUE(Snapshot() == before);
}

// Called while the framebuffer is shown: whether a second thread, as the
// animation's is, could take the lock then.
int  g_shown = 0;
bool g_lock_free_while_shown = false;
void Try_The_Lock_From_A_Second_Thread() {
    ++g_shown;
    std::thread second([] {
        std::unique_lock<std::mutex> lock(Wait_Animation_Screen_Mutex(), std::try_to_lock);
        if (lock.owns_lock()) g_lock_free_while_shown = true;
    });
    second.join();
}

TEST_F(Animations, TheFrameIsShownAndShotUnderTheAnimationsLock) {
    Write_Wait_Picture(dir_.path());
    Open("shot frame.png\nmove 5 5\n");
    Start_Wait_Animation(200, 150);
    ASSERT_EQ(Wait_Animation_Running(), 1);
    g_shown = 0;
    g_lock_free_while_shown = false;
    Screen_Set_Show_Observer(Try_The_Lock_From_A_Second_Thread);
    pxFlsh();
    KWSMessage m;
    InitKWSMessage(&m);
    EXPECT_EQ(GetKWSMessage(KWS_MSG_MOVE, &m), KWS_MSG_MOVE); // the shot on the way
    Screen_Set_Show_Observer(nullptr);
    Stop_Wait_Animation();
    EXPECT_GE(g_shown, 2);
    EXPECT_FALSE(g_lock_free_while_shown);
}

TEST_F(Animations, WaitAnimationCentresANegativeCornerAndNeedsItsPicture) {
    Open("");
    Start_Wait_Animation(-1, -1); // no picture
    EXPECT_EQ(Wait_Animation_Running(), 0);

    Write_Wait_Picture(dir_.path());
    const std::vector<uint32_t> before = Snapshot();
    Start_Wait_Animation(30, -5);
    ASSERT_EQ(Wait_Animation_Running(), 1);
    // 800 x 600: the square from (359, 259)
    EXPECT_EQ(Locked_Pixel(359 + 83, 259 + 83), Frame_Colours()[0]);
    EXPECT_EQ(Locked_Pixel(359 + 84, 259 + 83), kWhite);
    Stop_Wait_Animation();
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(Animations, WaitAnimationNeedsAnOpenScreen) {
    Write_Wait_Picture(dir_.path());
    Start_Wait_Animation(10, 10);
    EXPECT_EQ(Wait_Animation_Running(), 0);
}

struct Zoom_Seen {
    std::vector<std::vector<int>> rects;
    bool                          on_screen = true;
};
Zoom_Seen g_zoom;

// Called while a zoom rectangle stands: its outline is white ^ colour 100,
// its inside white.
void Look_At_Zoom(int x1, int y1, int x2, int y2) {
    g_zoom.rects.push_back({x1, y1, x2, y2});
    const uint32_t xored = kWhite ^ Colour_Rgb(100);
    g_zoom.on_screen = g_zoom.on_screen && Screen_Pixel(x1, y1) == xored &&
                       Screen_Pixel(x2, y2) == xored && Screen_Pixel((x1 + x2) / 2, y1) == xored &&
                       Screen_Pixel(x1, (y1 + y2) / 2) == xored &&
                       Screen_Pixel((x1 + x2) / 2, (y1 + y2) / 2) == kWhite;
}

TEST_F(Animations, ZoomDrawsStepsPlusOneRectanglesAndRestoresModeAndColour) {
    struct Case {
        int                           steps, delay;
        int                           from[4], to[4];
        std::vector<std::vector<int>> want; // a + i / (steps + 1) (b - a), truncated
        int64_t                       ms;
    };
    const Case kCases[] = {
        {3,
         20,
         {0, 0, 40, 20},
         {100, 200, 140, 220},
         {{0, 0, 40, 20}, {25, 50, 65, 70}, {50, 100, 90, 120}, {75, 150, 115, 170}},
         80},
        {2,
         5,
         {100, 90, 160, 120},
         {0, 0, 10, 20},
         {{100, 90, 160, 120}, {66, 60, 110, 86}, {33, 30, 60, 53}},
         15},
        {0, 7, {10, 10, 30, 30}, {500, 500, 600, 550}, {{10, 10, 30, 30}}, 7},
    };
    Open("");
    const int colour = Nearest_RGB_Color(0, 128, 0);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.steps);
        g_zoom = Zoom_Seen{};
        Set_Zoom_Frame_Observer(Look_At_Zoom);
        Set_Zoom_Animation(c.steps, c.delay);
        pxFgc(colour);
        const std::vector<uint32_t> before = Snapshot();
        const int64_t               t0 = Host_Clock_Ms();
        Zoom_Rectangle_Animation(c.from, c.to);
        EXPECT_EQ(g_zoom.rects, c.want);
        EXPECT_TRUE(g_zoom.on_screen);
        EXPECT_EQ(Host_Clock_Ms() - t0, c.ms); // each rectangle stood for the delay
        EXPECT_TRUE(Snapshot() == before);     // each was erased
        EXPECT_EQ(pxQFgc(nullptr), colour);
        pxDot(5, 5); // copy mode again: the dot is the colour, not white ^ colour
        EXPECT_EQ(Screen_Pixel(5, 5), 0x008000u);
        pxFgc(WHITE_CI);
        pxDot(5, 5);
    }
}

TEST_F(Animations, ZoomDefaultsAreTenStepsOf15Ms) {
    Open("");
    Set_Zoom_Animation(4, 100);
    Set_Zoom_Animation(-1, 100); // back to 10 and 15
    g_zoom = Zoom_Seen{};
    Set_Zoom_Frame_Observer(Look_At_Zoom);
    const int     from[4] = {0, 0, 110, 110}, to[4] = {220, 220, 330, 330};
    const int64_t t0 = Host_Clock_Ms();
    Zoom_Rectangle_Animation(from, to);
    ASSERT_EQ(g_zoom.rects.size(), 11u);
    EXPECT_EQ(g_zoom.rects[10], (std::vector<int>{200, 200, 310, 310}));
    EXPECT_EQ(Host_Clock_Ms() - t0, 165);
    Zoom_Rectangle_Animation(nullptr, to);
    EXPECT_EQ(g_zoom.rects.size(), 11u);
}

TEST_F(Animations, RubberBandFollowsTheDragAndReturnsTheEndPoint) {
    Open("move 120 90\nshot a.png\nmove 150 130\nshot b.png\nup\n");
    const std::vector<uint32_t> before = Snapshot();
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    M_XPOS = 50;
    M_YPOS = 40;
    M_LEFT = 1; // the press that starts the drag
    int ex = -1, ey = -1;
    Drag_Rubber_Rectangle(50, 40, &ex, &ey);
    EXPECT_EQ(ex, 150);
    EXPECT_EQ(ey, 130);
    EXPECT_TRUE(Snapshot() == before); // the last rectangle is erased

    const uint32_t cyan = kWhite ^ 0xFF0000;
    // (50, 40)-(120, 90): 71 + 71 + 49 + 49 outline pixels
    const std::vector<uint32_t> a = Shot("a.png");
    EXPECT_EQ(Count_In(a, cyan, 0, 0, 799, 599), 2 * 71 + 2 * 49);
    EXPECT_EQ(Count_In(a, cyan, 50, 40, 120, 40), 71);
    EXPECT_EQ(Count_In(a, cyan, 120, 41, 120, 89), 49);
    // (50, 40)-(150, 130), the first one gone
    const std::vector<uint32_t> b = Shot("b.png");
    EXPECT_EQ(Count_In(b, cyan, 0, 0, 799, 599), 2 * 101 + 2 * 89);
    EXPECT_EQ(Count_In(b, cyan, 50, 130, 150, 130), 101);
    EXPECT_EQ(Count_In(b, cyan, 120, 41, 120, 89), 0);
}

TEST_F(Animations, RubberBandWithoutAPressedButtonEndsAtOnce) {
    Open("");
    const std::vector<uint32_t> before = Snapshot();
    M_XPOS = 70;
    M_YPOS = 60;
    M_LEFT = 0;
    int ex = 0, ey = 0;
    Drag_Rubber_Rectangle(10, 10, &ex, &ey);
    EXPECT_EQ(ex, 70);
    EXPECT_EQ(ey, 60);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_F(Animations, BitmapDialogShowsThePictureAndClosesWithOk) {
    const uint32_t green = 0x00A000;
    ASSERT_TRUE(Write_Test_Bmp(dir_ / "pic.bmp", 60, 40, std::vector<uint32_t>(60 * 40, green)));
    // The pointer is put on OK; the press and release there end the dialog.
    Open("shot d.png\ndown\nup\n");
    const std::vector<uint32_t> before = Snapshot();
    Show_Bitmap_Dialog("Bild", "pic.bmp", 60, 40);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    EXPECT_TRUE(Snapshot() == before);
    // 800 x 600: the sheet of 64 x 106 from (368, 247); OK at x 400 - 18,
    // y 247 + 40 + 37, 32 x 22, the pointer on its middle.
    EXPECT_EQ(M_XPOS, (382 + 382 + 31) / 2);
    EXPECT_EQ(M_YPOS, (324 + 324 + 21) / 2);
    const std::vector<uint32_t> d = Shot("d.png");
    EXPECT_EQ(Count_In(d, green, 370, 279, 429, 318), 60 * 40);
    EXPECT_EQ(Count_In(d, green, 0, 0, 799, 599), 60 * 40);
}

TEST_F(Animations, BitmapDialogClosesWithEscapeAndNeedsAScreen) {
    Show_Bitmap_Dialog("Bild", "pic.bmp", 60, 40); // no screen: nothing, no wait
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    Open("key Esc\n");
    Show_Bitmap_Dialog("Bild", "missing.bmp", 60, 40);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(Animations, ResetButtonDropsTheFrameAndSnapsTheFace) {
    Open("");
    const KWS_Raster empty{40, 30, KWS_RASTER_EMPTY, nullptr};
    const uint32_t   face = 0x3366CC;
    // Two framed buttons on a face painted by the caller; only the second is reset.
    Define_Prop_Sheet(100, 100, 400, 250, 0, 0, "", 4, 1);
    const int kept = Add_Single_Button_to_PS(20, 20, 1, &empty, 5);
    const int reset = Add_Single_Button_to_PS(120, 20, 1, &empty, 6);
    Activate_Prop_Sheet();
    pxFgc(Nearest_RGB_Color(0x33, 0x66, 0xCC));
    pxRect(120, 120, 159, 149);
    pxRect(220, 120, 259, 149);
    Reset_Button(reset, 1, "Hinweis");
    Activate_Prop_Sheet(); // both drawn again
    EXPECT_LT(Count(face, 120, 120, 159, 149), 40 * 30);
    EXPECT_EQ(Count(face, 220, 120, 259, 149), 40 * 30);
    (void)kept;
}

} // namespace
