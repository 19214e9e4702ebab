// View-area items on a headless sheet: bindings, hit regions, disabled
// fields, buttons released outside, and the choice-list popup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../host/ui/scripted_screen.h"
#include "views/popup_list.h"
#include "views/view_area.h"
#include "views/view_items.h"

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

// ---- Hover, pressed buttons, tooltips, picture lists and popup scroll bars.

#include "../host/gfx/bmp_writer.h"
#include "host/gfx/font.h"
#include "host/gfx/sheet_frames.h"

namespace {

constexpr uint32_t kGrey = 0x808080, kGreen = 0x00C800, kYellow = 0xFFFF00, kRed = 0xFF0000;

// A button strip of four 20 x 10 frames: disabled, normal, hovered, pressed.
std::string Button_Strip(const Scratch_Dir& dir) {
    const uint32_t        frames[4] = {kGrey, kGreen, kYellow, kRed};
    std::vector<uint32_t> px(80 * 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 80; ++x) px[static_cast<size_t>(y) * 80 + x] = frames[x / 20];
    const std::string path = dir / "strip.bmp";
    EXPECT_TRUE(Write_Test_Bmp(path, 80, 10, px));
    return path;
}

uint32_t Pixel_In(const std::vector<uint32_t>& px, int x, int y) {
    return px.empty() ? 0xFFFFFFFFu : px[static_cast<size_t>(y) * 800 + x];
}

} // namespace

// The button lies at content (50, 50), i.e. screen (150, 150)-(169, 159).
TEST_F(ViewItems, HoverShowsTheHoverPictureAndTheTooltipAndTakesThemBack) {
    int               a = Page("move 160 155\nshot hover.png\nmove 300 300\nshot left.png\n"
                                             "move 600 500\n");
    int               flag = 0;
    const std::string strip = Button_Strip(dir_);
    View_Area_Add_Button(a, 50, 50, 20, 10, strip.c_str(), 0, WHITE_CI, 18, "Speichern", 7, &flag,
                         nullptr);
    View_Area_Layout(a);
    const std::vector<uint32_t> before = Snapshot();
    EXPECT_EQ(Screen_Pixel(155, 152), kGreen);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_EQ(flag, 0);
    const std::vector<uint32_t> hover = Shot("hover.png"), left = Shot("left.png");
    EXPECT_EQ(Pixel_In(hover, 155, 152), kYellow);
    // The tooltip's top left at (mouse x, mouse y + 20): white inside a black outline.
    EXPECT_EQ(Pixel_In(hover, 160, 175), 0x000000u);
    EXPECT_EQ(Pixel_In(hover, 162, 177), 0xFFFFFFu);
    EXPECT_EQ(Pixel_In(left, 155, 152), kGreen);
    EXPECT_EQ(left, before); // normal picture, screen under the tooltip put back
    EXPECT_FALSE(View_Tooltip_Shown(nullptr));
    EXPECT_EQ(currentMouseCursor, 0);
}

TEST_F(ViewItems, PressedButtonShowsThePressedPictureUntilReleased) {
    int               a = Page("move 160 155\ndown\nshot pressed.png\nup\n");
    int               flag = 0;
    const std::string strip = Button_Strip(dir_);
    View_Area_Add_Button(a, 50, 50, 20, 10, strip.c_str(), 0, WHITE_CI, 0, nullptr, 7, &flag,
                         nullptr);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(Pixel_In(Shot("pressed.png"), 155, 152), kRed);
    EXPECT_EQ(Screen_Pixel(155, 152), kGreen);
}

TEST_F(ViewItems, DisabledButtonHasNoHoverAndTakesNoClick) {
    int               a = Page("move 160 155\nshot hover.png\nclick 160 155\n");
    int               flag = 0, enabled = 0;
    const std::string strip = Button_Strip(dir_);
    View_Area_Add_Button(a, 50, 50, 20, 10, strip.c_str(), 0, WHITE_CI, 18, "Speichern", 7, &flag,
                         &enabled);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(Pixel_In(Shot("hover.png"), 155, 152), kGrey);
}

TEST_F(ViewItems, ClickAreaTooltipHasOneLineOfTheSheetFontPerTextLine) {
    int a = Page("move 160 160\nshot tip.png\nmove 600 500\n");
    int flag = 0;
    View_Area_Add_Click_Area(a, 50, 50, 80, 80, 1, &flag);
    Set_View_Info_Text(a, "Zeile löschen\nZeile duplizieren", 4096, BLACK_CI, 0);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    Pop_RFont(4096);
    const int line_h = RFONT_HEIGHT;
    const int wide = pxQTxX("Zeile duplizieren", -1, nullptr);
    Push_RFont();
    // Box (160, 180) to (160 + widest + 10, 180 + 2 lines + 5): its corners black.
    const std::vector<uint32_t> tip = Shot("tip.png");
    EXPECT_EQ(Pixel_In(tip, 160, 180), 0x000000u);
    EXPECT_EQ(Pixel_In(tip, 160 + wide + 10, 180 + 2 * line_h + 5), 0x000000u);
    EXPECT_NE(Pixel_In(tip, 160 + wide + 11, 180 + 2 * line_h + 5), 0x000000u);
}

TEST_F(ViewItems, TooltipStaysNinePixelsInsideTheScreenAndHidingPutsTheScreenBack) {
    Page("");
    const std::vector<uint32_t> before = Snapshot();
    View_Tooltip_Show("Speichern", 790, 590);
    int box[4] = {0, 0, 0, 0};
    ASSERT_TRUE(View_Tooltip_Shown(box));
    EXPECT_EQ(box[2], 800 - 9);
    EXPECT_EQ(box[3], 600 - 9);
    Pop_RFont(4096);
    EXPECT_EQ(box[2] - box[0], pxQTxX("Speichern", -1, nullptr) + 10);
    EXPECT_EQ(box[3] - box[1], RFONT_HEIGHT + 5);
    Push_RFont();
    View_Tooltip_Hide();
    View_Tooltip_Hide(); // nothing shown: nothing happens
    EXPECT_FALSE(View_Tooltip_Shown(nullptr));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ViewItems, MaskTreeImageAndCheckImagesExtentAndBinding) {
    int                 a = Page("click 135 146\n");
    const unsigned char bits[2] = {0xF0, 0x0F};
    const View_Mask     mask{8, 2, 0, bits};
    View_Area_Add_Mask(a, 300, 20, &mask, RED_CI); // right edge 307, bottom 21
    int w = 0, h = 0;
    View_Area_Extent(a, &w, &h);
    EXPECT_EQ(w, 317);
    EXPECT_EQ(h, 31);
    View_Area_Add_Tree_Image(a, TREE_IMAGE_DELETE, 10, 60, 24, 76, -1);
    int on = 0;
    View_Area_Add_Check(a, 50, 50, nullptr, 4096, BLACK_CI, &on, nullptr);
    View_Area_Set_Check_Images(a, TREE_IMAGE_CHECK_ON, TREE_IMAGE_CHECK_OFF);
    View_Area_Layout(a);
    // The off image is drawn centred at (X - 13, Y - 3) = (137, 147).
    const std::vector<uint32_t> off = Snapshot();
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(on, 1);
    EXPECT_NE(Snapshot(), off);
    EXPECT_NE(View_Area_Append_Item(a), nullptr);
    EXPECT_EQ(View_Area_Slot(a)->last->kind, 0);
    EXPECT_EQ(View_Area_Append_Item(19), nullptr);
}

namespace {

// Five pictures of 16 x 10 one below the other, enabled look on the left.
std::string Picture_Column(const Scratch_Dir& dir) {
    std::vector<uint32_t> px(32 * 50, 0x00FF00);
    const std::string     path = dir / "pictures.bmp";
    EXPECT_TRUE(Write_Test_Bmp(path, 32, 50, px));
    return path;
}

} // namespace

TEST(PopupGeometry, PictureListOpensBelowAboveOrWithAScrollBar) {
    // 5 pictures of 16 x 10: rows 14, H = 76; the field 16 high at y 150.
    Popup_Geometry g = Popup_Picture_Geometry(100, 400, 150, 150, 16, 10, 5, 600);
    EXPECT_EQ(g.scroll_bar, 0);
    EXPECT_EQ(g.top, 166);
    EXPECT_EQ(g.x0, 150);
    EXPECT_EQ(g.width, 36);
    // Near the area's bottom: 76 < 300 - 15 - 100, above: top = 300 - 76.
    g = Popup_Picture_Geometry(100, 320, 150, 300, 16, 10, 5, 600);
    EXPECT_EQ(g.scroll_bar, 0);
    EXPECT_EQ(g.top, 224);
    // 30 pictures in an area of 100 .. 300, field at 150: room below 134 is
    // not less than 150 - 100 - 8, so below: k = (134 - 25) / 14 = 7; 7 is
    // less than 30 / 3 and (600 - 150 - 14 - 10) / 14 = 30 rows fit to the
    // screen's bottom: k = min(30, 15).
    g = Popup_Picture_Geometry(100, 300, 150, 150, 16, 10, 30, 600);
    EXPECT_EQ(g.scroll_bar, 1);
    EXPECT_EQ(g.rows, 15);
    EXPECT_EQ(g.top, 166);
    EXPECT_EQ(g.height, 14 * 15 + 6);
}

TEST_F(ViewItems, PicturePopupReturnsTheChosenIndex) {
    // A click on the fourth row stores 3 and ends with 0; Down and Enter
    // store 4 and end with 1. Rows begin at top + 2 = 168, 14 pixels each.
    int a = Page("click 155 155\nclick 160 215\nclick 155 155\nkey Down\nkey Enter\n");
    const std::string pictures = Picture_Column(dir_);
    int               sel = 9, seen = -1;
    View_Area_Add_Picture_List(a, 50, 50, pictures.c_str(), 16, 10, 5, 0, &sel, nullptr);
    EXPECT_EQ(sel, 0);
    static int* s_seen;
    s_seen = &seen;
    View_Area_Set_Value_Callback(a, static_cast<void (*)(int)>([](int v) { *s_seen = v; }));
    int w = 0, h = 0;
    View_Area_Extent(a, &w, &h);
    EXPECT_EQ(w, 50 + 16 + 31);
    EXPECT_EQ(h, 50 + 10 + 16);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(sel, 3);
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    EXPECT_EQ(sel, 4);
}

namespace {

// 100 entries: the popup of the field at screen (150, 150) opens below with
// a scroll bar of k = (600 - 150 - 48) / 13 = 30 rows, top 155, height 396:
// up arrow to y 169, down arrow from 537 to 547, track 171 .. 535, thumb
// max(6, 30 * 364 / 100) = 109 pixels, 3.64 pixels a row; BX stands for the
// bar's x (8 pixels left of the popup's right edge).
struct Scroll_Case {
    const char* presses;
    int         first; // the first visible row afterwards = the row clicked
};
const Scroll_Case kScroll[] = {
    {"click BX 540\n", 1},                       // down arrow: one row
    {"move BX 540\ndown\nwait 250\nup\n", 3},    // held: one row every 100 ms
    {"click BX 400\n", 70},                      // below the thumb: the last rows
    {"click BX 400\nclick BX 160\n", 69},        // then the up arrow
    {"click BX 400\nclick BX 180\n", 0},         // above the thumb: the first rows
    {"move BX 200\ndown\nmove BX 236\nup\n", 9}, // thumb dragged 36 px: (36 - 0.5) / 3.64 = 9.7
};

} // namespace

TEST_F(ViewItems, PopupScrollBarPressesMoveTheRows) {
    static Choice_Entry entries[100];
    static char         names[100][8];
    for (int i = 0; i < 100; ++i) {
        snprintf(names[i], sizeof names[i], "E%d", i);
        entries[i] = {BLACK_CI, names[i]};
    }
    for (const Scroll_Case& c : kScroll) {
        SCOPED_TRACE(c.presses);
        // Open, press the bar, then click the first visible row (y 162).
        View_Area_Reset_All();
        Open("");
        const int probe = View_Area_Open(100, 100, 400, 400, 0, 0);
        int       sel = 0;
        View_Area_Add_Choice_List(probe, 50, 50, entries, 4096, 10, 100, &sel, nullptr);
        const Popup_Geometry g =
            Popup_Choice_Geometry(150, 150, View_Area_Slot(probe)->last->aux, 100, 600);
        ASSERT_EQ(g.rows, 30);
        ASSERT_EQ(g.thumb, 109);
        View_Area_Close_All();
        Exit_Grafik_Mode();
        std::string presses = c.presses;
        for (size_t at; (at = presses.find("BX")) != std::string::npos;)
            presses.replace(at, 2, std::to_string(g.x0 + g.width - 8));
        int a = Page("click 155 146\n" + presses + "click 180 162\n");
        View_Area_Add_Choice_List(a, 50, 50, entries, 4096, 10, 100, &sel, nullptr);
        View_Area_Layout(a);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        EXPECT_EQ(sel, c.first);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        Init_Prop_Sheets();
    }
}

TEST_F(ViewItems, HoverPassesStraightFromOneButtonToTheNext) {
    // Buttons side by side at screen x 150..169 and 170..189.
    int               a = Page("move 160 155\nmove 180 155\nshot second.png\nmove 600 500\n");
    int               flag = 0;
    const std::string strip = Button_Strip(dir_);
    View_Area_Add_Button(a, 50, 50, 20, 10, strip.c_str(), 0, WHITE_CI, 0, nullptr, 1, &flag,
                         nullptr);
    View_Area_Add_Button(a, 70, 50, 20, 10, strip.c_str(), 0, WHITE_CI, 0, nullptr, 2, &flag,
                         nullptr);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    const std::vector<uint32_t> second = Shot("second.png");
    EXPECT_EQ(Pixel_In(second, 155, 152), kGreen);
    EXPECT_EQ(Pixel_In(second, 185, 152), kYellow);
}

// What a typed text leaves in a number field with a clamp of its own: a
// negative value is clamped, a text that is no number, not finite or beyond
// 1e12 in magnitude is refused (the editor stays open until Esc) and the old
// value stays.
struct TypedNumberCase {
    const char* typed;
    double      stored;
    bool        refused;
};
const TypedNumberCase kTypedNumbers[] = {
    {"7", 7.0, false},    {"-3", 0.0, false}, {"abc", 6.0, true}, {"1e300", 6.0, true},
    {"-1e13", 6.0, true}, {"nan", 6.0, true}, {"inf", 6.0, true}, {"1e12", 1e12, false},
};
TEST_F(ViewItems, NumberFieldRefusesTextsThatAreNoUsableNumber) {
    for (const TypedNumberCase& c : kTypedNumbers) {
        SCOPED_TRACE(c.typed);
        std::string script = "click 152 146\n";
        for (int i = 0; i < 12; ++i) script += "key Backspace\n";
        script += std::string("text ") + c.typed + "\nkey Enter\n";
        if (c.refused) script += "key Esc\n";
        int    a = Page(script);
        double v = 6.0;
        View_Area_Add_Number(a, 50, 50, &v, "%6.1f", 4096, BLACK_CI, nullptr);
        View_Area_Set_Value_Callback(a, [](double* x) {
            if (x && *x < 0) *x = 0;
        });
        View_Area_Layout(a);
        View_Area_Handle_Event(a);
        EXPECT_EQ(v, c.stored);
        View_Area_Close_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        Init_Prop_Sheets();
    }
}

// A field that an edit of the chain leaves shows the value it took before the
// next field opens: the first field in the shot taken while the second is
// edited looks as it does after the chain (20.0, not the old 35.0).
TEST_F(ViewItems, FieldLeftInTheChainShowsWhatItTook) {
    int    a = Page("shot before.png\nclick 152 146\ntext 20\nkey Enter\nshot during.png\n"
                       "key Esc\nshot after.png\n");
    double first = 35, second = 1;
    View_Area_Add_Number(a, 50, 50, &first, "%6.1f", 4096, BLACK_CI, nullptr);
    View_Area_Add_Number(a, 50, 100, &second, "%6.1f", 4096, BLACK_CI, nullptr);
    View_Area_Layout(a);
    View_Area_Handle_Event(a);
    EXPECT_EQ(first, 20.0);
    Events_Set_Script_End_Function([] {});
    View_Area_Handle_Event(a); // waits: the shot after the chain, then the script's end
    const std::vector<uint32_t> before = Shot("before.png"), during = Shot("during.png"),
                                after = Shot("after.png");
    ASSERT_FALSE(before.empty() || during.empty() || after.empty());
    int differs_from_before = 0, differs_from_after = 0;
    for (int y = 135; y <= 157; ++y)
        for (int x = 140; x <= 215; ++x) {
            const size_t i = static_cast<size_t>(y) * 800 + x;
            differs_from_before += during[i] != before[i];
            differs_from_after += during[i] != after[i];
        }
    EXPECT_GT(differs_from_before, 20);
    EXPECT_EQ(differs_from_after, 0);
}

// Up and Down go to the field above or below whose column overlaps, Tab and
// Enter to the next one in the order the fields were added.
TEST_F(ViewItems, UpAndDownGoToTheFieldAboveOrBelow) {
    int    a = Page("click 152 146\ntext 1\nkey Down\ntext 3\nkey Up\ntext 4\nkey Tab\ntext 2\n"
                       "key Enter\nkey Esc\n");
    double top_left = 0, top_right = 0, below = 0;
    View_Area_Add_Number(a, 50, 50, &top_left, "%6.1f", 4096, BLACK_CI, nullptr);
    View_Area_Add_Number(a, 200, 50, &top_right, "%6.1f", 4096, BLACK_CI, nullptr);
    View_Area_Add_Number(a, 50, 100, &below, "%6.1f", 4096, BLACK_CI, nullptr);
    View_Area_Layout(a);
    View_Area_Handle_Event(a);
    EXPECT_EQ(top_left, 4.0);
    EXPECT_EQ(top_right, 2.0);
    EXPECT_EQ(below, 3.0); // Esc left it as it was
}
