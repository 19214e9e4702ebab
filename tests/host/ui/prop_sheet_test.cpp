// Prop sheets driven by event scripts: the codes Edit_Prop_Sheet returns,
// what it handles by itself (sliders, the wheel, dragging), and the screen
// it leaves behind.

#include "host/ui/prop_sheet.h"

#include "host/ui/scripted_screen.h"

#include <string>
#include <vector>

namespace {

struct Paint_Log {
    int calls = 0;
    int sx = -1, sy = -1, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

void Log_Paint(int, int sx, int sy, int x1, int y1, int x2, int y2, void* data) {
    Paint_Log& log = *static_cast<Paint_Log*>(data);
    ++log.calls;
    log.sx = sx, log.sy = sy, log.x1 = x1, log.y1 = y1, log.x2 = x2, log.y2 = y2;
}

// The sheet of the tests: framed at (100, 50)-(699, 549); a register with
// three tabs along y 80..109; an escape area (110, 120)-(400, 300) that
// reports moves; a scrollable area (420, 120)-(660, 400) with both sliders
// and a content of 500 x 800; cancel (code 1) at (120, 510) and OK (code 2)
// at (640, 510), 32 x 22 each.
struct Test_Sheet {
    int       reg = 0, escape = 0, area = 0, vslider = 0, hslider = 0, cancel = 0, ok = 0;
    Paint_Log paint;

    void Define() {
        Define_Prop_Sheet(100, 50, 699, 549, 1, 0, "Prüfung", 20, 1);
        reg = Add_Register_to_PS(104, 80, 695, 545, 30);
        Add_Member_to_Register(reg, 104, 174, 1, 10001);
        Add_Member_to_Register(reg, 175, 245, 1, 10004);
        Add_Member_to_Register(reg, 246, 316, 1, 10005);
        Set_Selected_Register_Member(reg, 10001);
        escape = Add_Escape_Area_to_PS(110, 120, 400, 300, 1, 100);
        Set_Escape_Area_to_MouseMoveEvent(escape, 1);
        area = Add_Scrollable_Area_to_PS(420, 120, 660, 400, 1, 0, 10, 10, Log_Paint, &paint, 1);
        vslider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
        hslider = Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
        Set_VSlider_Speed(vslider, 0.1, 0.0);
        Set_HSlider_Speed(hslider, 0.1, 0.0);
        Resize_Origin_of_Scrollable_Area_PS(area, 500, 800);
        cancel = Add_Single_Button_to_PS(20, 460, 1, SYMBOLIC_BREAK_RASTER, 1);
        ok = Add_Single_Button_to_PS(540, 460, 1, SYMBOLIC_OK_RASTER, 2);
        Set_Windows_Break_Button(3);
        Set_Windows_OK_Button(2);
    }
};

using PropSheet = ScriptedScreen;

} // namespace

TEST_F(PropSheet, ScriptDrivesTheElementsAndGetsTheirCodesInOrder) {
    Open("click 200 95\n"                        // the second tab
         "move 200 200\n"                        // into the escape area that reports moves
         "click 655 520\n"                       // OK
         "click 670 395\n"                       // the vertical slider's down arrow: scrolls
         "move 500 200\nwheel -2\n"              // the wheel over the area: scrolls
         "click 135 520\n"                       // cancel
         "move 300 60\ndown\nmove 350 100\nup\n" // the title bar dragged by (50, 40)
         "click 185 560\n"                       // cancel where it stands now
         "click 735 103\n"                       // the close box where it stands now
         "key Esc\nkey Enter\n"
         "click 20 20\n"); // outside the sheet
    Test_Sheet t;
    t.Define();
    Set_ClickOutsideEvent_to_PS(99);
    int dx = -1, dy = -1;
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    // Activation paints the area through its callback, on the screen.
    EXPECT_EQ(t.paint.calls, 1);
    EXPECT_EQ(t.paint.x1, 420);
    EXPECT_EQ(t.paint.y2, 400);

    EXPECT_EQ(Edit_Prop_Sheet(), 10004);
    EXPECT_EQ(M_LEFT, 1); // the press that fired
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(M_LEFT, 0); // a move
    EXPECT_EQ(Edit_Prop_Sheet(), 2);

    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(t.area, &sx, &sy);
    EXPECT_EQ(sx, 0);
    // The arrow steps 0.1 of the visible 280 pixels, the wheel 2 such steps.
    EXPECT_EQ(sy, 28 + 2 * 28);
    EXPECT_EQ(t.paint.sy, sy);

    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_EQ(dx, 50);
    EXPECT_EQ(dy, 40);
    int idx = 0, idy = 0;
    Inquire_Prop_Sheet_Displacement(&idx, &idy);
    EXPECT_EQ(idx, 50);
    EXPECT_EQ(idy, 40);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Undefine_Prop_Sheet();
}

TEST_F(PropSheet, UndefinePutsBackTheScreenBeneath) {
    Open("move 300 60\ndown\nmove 250 30\nup\nkey Esc\n");
    pxFgc(RED_CI);
    pxRect(150, 100, 500, 300);
    const std::vector<uint32_t> before = Snapshot();
    Test_Sheet                  t;
    t.Define();
    Activate_Prop_Sheet();
    EXPECT_NE(Snapshot(), before);
    EXPECT_EQ(Edit_Prop_Sheet(), 3); // dragged first, then Esc
    Undefine_Prop_Sheet();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(PropSheet, DraggingMovesWhatTheSheetShows) {
    Open("move 300 60\ndown\nmove 330 80\nup\nkey Esc\n");
    Define_Prop_Sheet(100, 50, 499, 349, 1, 0, "Verschieben", 4, 1);
    Set_Windows_Break_Button(7);
    pxFgc(BLUE_CI);
    pxRect(200, 200, 209, 209); // the caller's drawing on the sheet
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Count(0x0000FF, 230, 220, 239, 229), 100);
    EXPECT_EQ(Count(0xFFFFFF, 100, 50, 129, 69), 30 * 20); // the screen came back where it left
}

TEST_F(PropSheet, TabsAreOutlinesOverWhatTheSheetShows) {
    Open("click 210 95\nclick 400 95\nkey Esc\n");
    Test_Sheet t;
    t.Define();
    Add_Member_to_Register(t.reg, 400, 400, 1, 10002); // without width: never pressed
    // The program draws its own tab pictures before activating the sheet.
    pxFgc(RED_CI);
    pxRect(104, 80, 316, 109);
    Activate_Prop_Sheet();
    EXPECT_EQ(Screen_Pixel(140, 95), 0xFF0000u);
    EXPECT_EQ(Screen_Pixel(210, 95), 0xFF0000u);
    // The selected tab is marked along its top.
    EXPECT_GT(Count(0x005493, 104, 81, 174, 83), 50);
    EXPECT_EQ(Count(0x005493, 175, 81, 245, 83), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 10004);
    EXPECT_EQ(Count(0x005493, 104, 81, 174, 83), 0);
    EXPECT_GT(Count(0x005493, 175, 81, 245, 83), 50);
    EXPECT_EQ(Screen_Pixel(140, 95), 0xFF0000u);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
}

TEST_F(PropSheet, OnlyActiveAreasAndAskedMovesFire) {
    Open("move 200 200\n"  // escape area without move events: nothing
         "click 200 200\n" // its press fires
         "click 200 200\n" // inactive now: nothing
         "click 500 500\n" // a second area that reports moves: the move fires
         "key Esc\n");
    Define_Prop_Sheet(100, 50, 699, 549, 1, 0, "", 4, 1);
    const int a = Add_Escape_Area_to_PS(110, 120, 400, 300, 1, 20);
    const int b = Add_Escape_Area_to_PS(450, 450, 600, 540, 1, 21);
    Set_Escape_Area_to_MouseMoveEvent(b, 1);
    Set_Windows_Break_Button(5);
    Activate_Prop_Sheet();
    EXPECT_EQ(ActivState_of_Button_PS(a), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 20);
    Change_Activity_PS(a, -1);
    EXPECT_EQ(ActivState_of_Button_PS(a), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 21);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 21); // and its press
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
}

TEST_F(PropSheet, OnlyTheTopSheetTakesEvents) {
    Open("click 150 150\nclick 320 270\nclick 150 150\n");
    Define_Prop_Sheet(0, 0, 799, 599, 0, 0, "", 10, 1);
    Add_Escape_Area_to_PS(100, 100, 200, 200, 1, 1);
    Activate_Prop_Sheet();
    const std::vector<uint32_t> main_sheet = Snapshot();
    Define_Prop_Sheet(300, 220, 500, 380, 1, 0, "Dialog", 4, 1);
    Add_Escape_Area_to_PS(310, 260, 340, 280, 1, 20);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 20); // the press on the lower sheet passed by
    Undefine_Prop_Sheet();
    EXPECT_EQ(Snapshot(), main_sheet);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
}

TEST_F(PropSheet, ScrollPositionStaysWithinTheContent) {
    Open("");
    Test_Sheet t;
    t.Define();
    struct Case {
        int set_x, set_y, want_x, want_y;
    };
    // Visible 240 x 280 of 500 x 800: 0..260 and 0..520.
    const Case cases[] = {{-5, 10000, 0, 520}, {100, 100, 100, 100}, {261, 519, 260, 519}};
    for (const Case& c : cases) {
        Set_Scrollable_Area_PS(t.area, c.set_x, c.set_y);
        int sx = 0, sy = 0;
        Inquire_Scrollable_Area_PS(t.area, &sx, &sy);
        EXPECT_EQ(sx, c.want_x);
        EXPECT_EQ(sy, c.want_y);
    }
    // Content that shrinks takes the position with it; content smaller than
    // the area cannot scroll.
    Resize_Origin_of_Scrollable_Area_PS(t.area, 100, 300);
    int sx = -1, sy = -1;
    Inquire_Scrollable_Area_PS(t.area, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 20);
}

TEST_F(PropSheet, AreaIsPaintedOnActivityAndItsSlidersHideWhenInactive) {
    Open("");
    Test_Sheet t;
    t.Define();
    Change_Activity_PS(t.area, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(t.paint.calls, 0);
    Change_Activity_PS(t.area, 1);
    EXPECT_EQ(t.paint.calls, 1);
    Change_Activity_PS(t.area, 1);
    EXPECT_EQ(t.paint.calls, 2);
    const uint32_t face = 0xD4D0C8;
    EXPECT_LT(Count(face, 663, 118, 677, 402), 15 * 285 / 2); // the slider shows
    Change_Activity_PS(t.vslider, -1);
    EXPECT_EQ(Count(face, 663, 118, 677, 402), 15 * 285);
}

TEST_F(PropSheet, FramesAreKeptInsideTheScreenBase) {
    Open("");
    Set_Prop_Sheet_Screen_Base(2, 2, 790, 590);
    struct Case {
        int x1, y1, x2, y2; // proposed
        int w1, h1, w2, h2; // wanted
        int changed;
    };
    const Case cases[] = {
        {100, 100, 300, 200, 100, 100, 300, 200, 0}, // inside: unchanged
        {-50, 10, 150, 110, 2, 10, 202, 110, 1},     // shifted right, same size
        {700, 500, 900, 650, 590, 440, 790, 590, 1}, // shifted left and up
        {-10, 100, 1000, 200, 2, 100, 790, 200, 1},  // wider than the base: cut to it
        {300, 200, 100, 100, 100, 100, 300, 200, 0}, // corners in either order
    };
    for (const Case& c : cases) {
        int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        EXPECT_EQ(Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2), c.changed);
        EXPECT_EQ(x1, c.w1);
        EXPECT_EQ(y1, c.h1);
        EXPECT_EQ(x2, c.w2);
        EXPECT_EQ(y2, c.h2);
    }
}

TEST_F(PropSheet, NumberFieldEditsInPlaceAndStepsWithinItsBounds) {
    // The field at (50, 60) from the sheet's top left: 4 characters, arrows
    // at its right end.
    Open("click 160 185\ntext 12,5\nkey Enter\n" // typed over the old value, ',' as the point
         "click 200 183\n"                       // the upper arrow: one step up
         "key Esc\n");
    Define_Prop_Sheet(100, 120, 400, 320, 1, 0, "Feld", 4, 1);
    double    v = 3;
    const int f = Add_Float_to_PS(50, 60, 4, "%4.1f", 1, 10, &v);
    Add_SingleStep_to_Float(f, 0, 5, 15);
    Set_Windows_Break_Button(1);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    ASSERT_TRUE(Prop_Sheet_Element_Rect(f, &x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, 150);
    EXPECT_EQ(y1, 180);
    EXPECT_EQ(x2, 150 + 4 * 8 + 12 + 12 - 1);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_NEAR(v, 15.0, 1e-12); // 12.5 + 5 kept at the bound
}

// Tab and Down go on to the next number field, Up to the one before, Enter
// ends the edit; a value outside a field's range is refused (the editor stays
// until Esc); a press on a button while a field is edited ends the edit and
// presses the button.
TEST_F(PropSheet, NumberFieldsChainAndRefuseValuesOutsideTheirRange) {
    // Fields at (50, 60), (50, 90) and (50, 120) from the sheet's top left
    // (100, 120), 4 characters; the button at (200, 150).
    Open("click 160 185\ntext 1\nkey Tab\ntext 2\nkey Up\ntext 3\nkey Enter\n"
         "click 160 245\ntext 12\nkey Enter\nkey Esc\n"
         "click 160 245\ntext 7\nclick 310 280\n");
    Define_Prop_Sheet(100, 120, 400, 320, 1, 0, "Felder", 4, 1);
    double    a = 0, b = 0, c = 5;
    const int fa = Add_Float_to_PS(50, 60, 4, "%4.1f", 0, 0, &a);
    Add_Float_to_PS(50, 90, 4, "%4.1f", 0, 0, &b);
    const int fc = Add_Float_to_PS(50, 120, 4, "%4.1f", 0, 0, &c);
    Set_Float_Range_PS(fc, 0, 10);
    const KWS_Raster face = {30, 20, KWS_RASTER_EMPTY, nullptr};
    Add_Single_Button_to_PS(200, 150, 1, &face, 4);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 4); // the button, in the press that ended the edit
    EXPECT_NEAR(a, 3, 1e-12);
    EXPECT_NEAR(b, 2, 1e-12);
    EXPECT_NEAR(c, 7, 1e-12); // 12 refused, then 7 taken by the press outside
    (void)fa;
}

// A field with a zero text shows it for the value 0 and the value otherwise.
TEST_F(PropSheet, ZeroTextStandsForTheValueZero) {
    Open("");
    Define_Prop_Sheet(100, 120, 400, 320, 0, 0, "", 4, 1);
    double    v = 0;
    const int f = Add_Float_to_PS(50, 60, 6, "%6.1f", 0, 0, &v);
    Set_Float_Zero_Text_PS(f, "autom.");
    Activate_Prop_Sheet();
    // "autom." starts at the field's left, x 150 + 6; "   5.0" is right-aligned.
    auto ink_from = [](int x1, int x2) {
        for (int x = x1; x <= x2; ++x)
            for (int y = 183; y <= 196; ++y)
                if ((Screen_Pixel(x, y) & 0xFF) < 100) return x; // dark ink on white
        return -1;
    };
    EXPECT_LE(ink_from(152, 210), 158);
    v = 5;
    Change_Activity_PS(f, 1);
    EXPECT_GE(ink_from(152, 210), 150 + 6 + 3 * 8);
}

TEST_F(PropSheet, SnappedButtonShowsWhatWasDrawnOverIt) {
    Open("click 120 140\nkey Esc\n");
    Define_Prop_Sheet(100, 100, 300, 300, 0, 0, "", 4, 0);
    const KWS_Raster empty = {30, 20, KWS_RASTER_EMPTY, nullptr};
    const int        b = Add_Single_Button_to_PS(10, 30, 1, &empty, 4);
    Reset_Button_Frame(b);
    Change_Action_State_PS(b, 0);
    Activate_Prop_Sheet();
    pxFgc(RED_CI);
    pxRect(110, 130, 139, 149);
    Snap_Colored_Layout_of_Single_Button(b);
    Set_Comment_to_Button_PS(b, "Hinweis");
    Set_Windows_Break_Button(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    EXPECT_EQ(Count(0xFF0000, 110, 130, 139, 149), 600);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
}

TEST_F(PropSheet, TextIntoTheTopSheet) {
    Open("");
    EXPECT_EQ(Prop_Sheet_Draw_Text(10, 20, 0x1000, BLACK_CI, "Text", -1), -1);
    Define_Prop_Sheet(100, 100, 300, 200, 0, 0, "", 4, 1);
    const int w = Prop_Sheet_Draw_Text(10, 20, 0x1000, BLACK_CI, "Text", -1);
    EXPECT_GT(w, 10);
    const int box = (w + 1) * 21;
    EXPECT_GT(box - Count(0xD4D0C8, 110, 105, 110 + w, 125), 20); // ink on the sheet's face
    EXPECT_EQ(Count(0xFFFFFF, 0, 0, 99, 599), 100 * 600);         // nothing outside it
}

TEST(PropSheetWithoutScreen, WaitingEndsTheRunInsteadOfHanging) {
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "", 1, 1);
    EXPECT_EQ(Prop_Sheet_Count(), 1);
    EXPECT_EXIT(Edit_Prop_Sheet(), testing::ExitedWithCode(3), "no screen");
    Exit_Prop_Sheets();
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 0); // no sheet: nothing to wait for
}
