// The end dialog and the question dialog driven headless: the answers, the
// pointer on OK or cancel, the slider on a small screen and the place where
// a dragged dialog opens again.

#include "pages/dialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "base/base_path.h"
#include "host/ui/scripted_screen.h"
#include "position/position_files.h"
#include "sketch/screen_palette.h"
#include "support/layout_faults.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

// What the open dialog looks like, seen from the hook that runs between the
// user's actions.
struct Probe {
    bool seen = false;
    int  sheet_x1 = 0, sheet_y1 = 0, sheet_x2 = 0, sheet_y2 = 0;
    int  visible_w = 0, visible_h = 0;
    bool slider = false;
};
Probe g_probe;

void Look_At_Dialog() {
    for (int i = 0; i < kView_Area_Count; ++i) {
        const Scrollable_View_Area* a = View_Area_Slot(i);
        if (a == nullptr) continue;
        g_probe.seen = true;
        Prop_Sheet_Screen_Rect(&g_probe.sheet_x1, &g_probe.sheet_y1, &g_probe.sheet_x2,
                               &g_probe.sheet_y2);
        View_Area_Visible_Size(i, &g_probe.visible_w, &g_probe.visible_h);
        g_probe.slider = a->vslider != 0;
        return;
    }
}

class Dialogs : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        if (const char* size = getenv("EC3_SCREEN_SIZE")) saved_size_ = size;
        View_Area_Reset_All();
        Screen_Colours_Init();
        Reset_Dialog_State();
        g_probe = Probe{};
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        Reset_Dialog_State();
        ScriptedScreen::TearDown();
        if (saved_size_.empty())
            unsetenv("EC3_SCREEN_SIZE");
        else
            setenv("EC3_SCREEN_SIZE", saved_size_.c_str(), 1);
    }
    // The headless screen of that size on the script; a script that runs out
    // lets the waits return 0 instead of ending the test program.
    void Open_Sized(const std::string& script, const char* size) {
        const std::string path = dir_ / "session.txt";
        ASSERT_TRUE(Write_File(path, script));
        unsetenv("EC3_DISPLAY");
        setenv("EC3_EVENT_SCRIPT", path.c_str(), 1);
        setenv("EC3_SCREEN_SIZE", size, 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        pxBgc(WHITE_CI);
        pxCls();
        Events_Set_Script_End_Function([] {});
        Define_Call_Allways_Function(Look_At_Dialog);
        Activate_Call_Allways_Function(1);
    }
    void Close_Screen() {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        View_Area_Close_All();
    }
    std::string saved_size_;
};

// On the 800 x 600 screen the end dialog of the standard edition spans
// (270, 223)-(529, 377): 260 = 240 + 20 wide around x 400, its top 77 above
// y 300, 155 high. Buttons from y 223 + 155 - 28 = 350: cancel from x 300,
// OK from x 270 + 260 - 50 = 480. The content starts at (280, 263); the radio
// of content y 56 has its mark at content x 20..31, y 46..57.
// Edition 166: (270, 203)-(529, 397), buttons from y 370, content from y 243;
// radios at content y 38, 68 and 98.
struct End_Case {
    const char* edition;
    const char* script;
    int         result;
};
const End_Case kEnd_Cases[] = {
    {nullptr, "click 495 360\n", 1},
    {nullptr, "click 305 314\nclick 495 360\n", 0},
    {nullptr, "click 495 360\n", 1}, // the choice is 1 again at each opening
    {nullptr, "click 305 314\nclick 315 360\n", -1},
    {nullptr, "key Esc\n", -1},
    {nullptr, "down\nup\n", 1},  // the pointer stands on OK
    {nullptr, "key Enter\n", 1}, // Enter answers as OK does
    {nullptr, "click 305 314\nkey Enter\n", 0},
    {"166", "click 305 306\nkey Enter\n", 2},
    {"166", "click 495 380\n", 1},
    {"166", "click 305 306\nclick 495 380\n", 2},
    {"166", "click 305 336\nclick 495 380\n", 0},
    {"166", "click 305 306\nclick 315 380\n", -1},
};

TEST_F(Dialogs, EndDialogAnswers) {
    for (const End_Case& c : kEnd_Cases) {
        SCOPED_TRACE(std::string(c.edition ? c.edition : "150") + ": " + c.script);
        Env_Override edition("EC3_APPLICATION_NUMBER", c.edition);
        Open_Sized(c.script, "800x600");
        EXPECT_EQ(End_Editing_Dialog(), c.result);
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        EXPECT_EQ(View_Area_Slot(0), nullptr); // the view area is closed
        Close_Screen();
    }
}

// The end dialog of each edition's kind: no text on another or in a field.
TEST_F(Dialogs, EndDialogLaysOutItsTextsApart) {
    Env_Override trace("EC3_LAYOUT_TRACE", "1");
    for (const char* edition : {"150", "166"}) {
        SCOPED_TRACE(edition);
        Env_Override number("EC3_APPLICATION_NUMBER", edition);
        Open_Sized("shot end.png\nkey Esc\n", "1024x768");
        EXPECT_EQ(End_Editing_Dialog(), -1);
        const auto boxes = layout_test::Read_Layout_File(dir_ / "end.boxes");
        EXPECT_TRUE(layout_test::Has_Text(boxes, "beenden ohne zu speichern") ||
                    layout_test::Has_Text(boxes, "nicht speichern"));
        for (const std::string& f : layout_test::Layout_Faults(boxes)) ADD_FAILURE() << f;
        Close_Screen();
    }
}

TEST_F(Dialogs, EndDialogOpensAgainWhereItWasDragged) {
    // The title bar dragged by (50, 50), then the moved cancel button.
    Open_Sized("move 400 230\ndown\nmove 450 280\nup\nclick 365 410\n", "800x600");
    EXPECT_EQ(End_Editing_Dialog(), -1);
    int x = 0, y = 0;
    ASSERT_TRUE(End_Dialog_Centre(&x, &y));
    EXPECT_EQ(x, 450);
    EXPECT_EQ(y, 350);
    Close_Screen();
    // Only a press on OK where the dialog stood last ends it with 1.
    Open_Sized("click 545 410\n", "800x600");
    EXPECT_EQ(End_Editing_Dialog(), 1);
    EXPECT_EQ(g_probe.sheet_x1, 320);
    EXPECT_EQ(g_probe.sheet_y1, 273);
}

TEST_F(Dialogs, EndDialogSliderOnlyWhenTheContentDoesNotFit) {
    struct Case {
        const char* edition;
        const char* size;
        bool        slider;
        int         visible_w, visible_h;
    };
    // 500 high: 110 < 500 - 104, no slider. 200 high: 110 >= 96, so the
    // content is 200 - 105 = 95 high and 280 - 57 = 223 wide beside the slider;
    // the standard edition's 70 always fits.
    const Case kCases[] = {{"166", "800x500", false, 240, 110},
                           {"166", "800x200", true, 223, 95},
                           {nullptr, "800x200", false, 240, 70}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        Env_Override edition("EC3_APPLICATION_NUMBER", c.edition);
        g_probe = Probe{};
        Open_Sized("key Esc\n", c.size);
        EXPECT_EQ(End_Editing_Dialog(), -1);
        ASSERT_TRUE(g_probe.seen);
        EXPECT_EQ(g_probe.slider, c.slider);
        EXPECT_EQ(g_probe.visible_w, c.visible_w);
        EXPECT_EQ(g_probe.visible_h, c.visible_h);
        Close_Screen();
    }
}

struct Seen_Call {
    int   calls = 0;
    int   x = -1, y = -1;
    void* data = nullptr;
};

void Record_Call(int, int x, int* y, void* data) {
    auto* seen = static_cast<Seen_Call*>(data);
    ++seen->calls;
    seen->x = x;
    seen->y = *y;
    seen->data = data;
}

TEST_F(Dialogs, QueryDialogOnA500PixelScreenGetsASlider) {
    // W = 300 - 17 = 283, content 500 - 105 = 395 high; the sheet is
    // 283 + 17 + 20 = 320 by 395 + 85 = 480 pixels around (400, 250):
    // (240, 10)-(559, 489), cancel from (270, 462).
    Open_Sized("click 285 472\n", "800x500");
    Seen_Call seen;
    EXPECT_EQ(Query_Dialog(1, 300, 450, nullptr, &seen, Record_Call), 0);
    EXPECT_TRUE(g_probe.slider);
    EXPECT_EQ(g_probe.visible_h, 395);
    EXPECT_EQ(g_probe.visible_w, 283);
    EXPECT_EQ(g_probe.sheet_x1, 240);
    EXPECT_EQ(g_probe.sheet_y1, 10);
    EXPECT_EQ(g_probe.sheet_x2, 559);
    EXPECT_EQ(g_probe.sheet_y2, 489);
    EXPECT_GE(seen.calls, 1);
    EXPECT_EQ(seen.x, 20);
    EXPECT_EQ(seen.y, 20);
    EXPECT_EQ(seen.data, &seen);
}

TEST_F(Dialogs, QueryDialogButtonsByKind) {
    // 390 x 115 on 800 x 600: the sheet 410 x 200 around (400, 300) spans
    // (195, 200)-(604, 399), buttons from y 372: cancel from x 225, OK from
    // x 195 + 410 - 50 = 555.
    struct Case {
        int         kind;
        const char* script;
        int         result;
    };
    const Case kCases[] = {
        {1, "down\nup\n", 1},                      // the pointer on OK
        {0, "down\nup\n", 0},                      // the pointer on cancel
        {0, "click 570 382\n", 1},                 // OK
        {-1, "click 570 382\nclick 240 382\n", 0}, // no OK: only cancel ends it
        {2, "click 570 382\nkey Esc\n", 0},        // likewise
        {1, "click 240 382\n", 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.script);
        Open_Sized(c.script, "800x600");
        EXPECT_EQ(Query_Dialog(c.kind, 390, 115, nullptr, nullptr, nullptr), c.result);
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        EXPECT_FALSE(g_probe.slider);
        EXPECT_EQ(g_probe.sheet_x1, 195);
        EXPECT_EQ(g_probe.sheet_y2, 399);
        Close_Screen();
    }
}

int  g_plain_calls = 0;
void Plain_Content(int, int x, int* y) {
    g_plain_calls += x == 20 && *y == 20;
}

TEST_F(Dialogs, PlainQueryDialogCallsItsContent) {
    Open_Sized("down\nup\n", "800x600");
    g_plain_calls = 0;
    EXPECT_EQ(Query_Dialog_Plain(1, 390, 115, Plain_Content), 1);
    EXPECT_GE(g_plain_calls, 1);
}

// The export-information file of position B0001 with file id 7: B0001_07.EXP.
class ExportInfo : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        key_ = dir_ / "B0001";
        ASSERT_EQ(Set_Position_Files(key_.c_str(), 7, 1), 0);
    }
    void TearDown() override {
        Reset_Position_Files_State();
        Reset_Base_Path_State();
        Dialogs::TearDown();
    }
    std::string File() const { return key_ + "_07.EXP"; }
    // The texts of the area as (y, text).
    static std::vector<std::pair<int, std::string>> Texts(int area) {
        std::vector<std::pair<int, std::string>> texts;
        for (const View_Item* it = View_Area_Slot(area)->first; it != nullptr; it = it->next)
            if (it->kind == VI_TEXT) texts.emplace_back(it->y, it->text);
        return texts;
    }
    int Area() {
        Open_Sized("", "800x600");
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Info", 10, 1);
        return View_Area_Open(100, 100, 700, 500, 0, 1);
    }
    std::string key_;
};

TEST_F(ExportInfo, ThreeLinesAreCountedAndShownBelowTheHeading) {
    ASSERT_TRUE(Write_File(File(), "Bauteil: Rahmen 1\r\nStab 12, x = 2.50 m\nLastfall 3\n"));
    EXPECT_EQ(Count_Export_Info_Lines(), 3);
    const int area = Area();
    int       y = 30;
    Draw_Export_Info(area, 20, &y, nullptr);
    const std::vector<std::pair<int, std::string>> want = {
        {30, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:"},
        {30 + 22, "Bauteil: Rahmen 1"},
        {30 + 40, "Stab 12, x = 2.50 m"},
        {30 + 58, "Lastfall 3"}};
    EXPECT_EQ(Texts(area), want);
    EXPECT_EQ(y, 30 + 76); // the row after the third line
}

TEST_F(ExportInfo, EmptyLinesKeepTheirRowAndLongLinesCountPerPiece) {
    // 450 characters: pieces of 199, 199 and 52; then an empty line and "b".
    ASSERT_TRUE(Write_File(File(), std::string(450, 'a') + "\n\nb"));
    EXPECT_EQ(Count_Export_Info_Lines(), 5);
    const int area = Area();
    int       y = 20;
    Draw_Export_Info(area, 20, &y, nullptr);
    const auto texts = Texts(area);
    ASSERT_EQ(texts.size(), 5u); // the heading and four pieces
    EXPECT_EQ(texts[1], std::make_pair(42, std::string(199, 'a')));
    EXPECT_EQ(texts[3], std::make_pair(78, std::string(52, 'a')));
    EXPECT_EQ(texts[4], std::make_pair(114, std::string("b"))); // row 96 left empty
    EXPECT_EQ(y, 20 + 22 + 5 * 18);
}

TEST_F(ExportInfo, MissingFileCountsZeroAndDrawsNothing) {
    EXPECT_EQ(Count_Export_Info_Lines(), 0);
    const int area = Area();
    int       y = 20;
    Draw_Export_Info(area, 20, &y, nullptr);
    EXPECT_EQ(View_Area_Slot(area)->first, nullptr);
    EXPECT_EQ(y, 20);
}

TEST_F(ExportInfo, AppendingCreatesAndRemovingDeletes) {
    FILE* f = Open_Export_Info_File(0, 0);
    ASSERT_NE(f, nullptr);
    fputs("erster Import\n", f);
    fclose(f);
    f = Open_Export_Info_File(0, 0);
    ASSERT_NE(f, nullptr);
    fputs("zweiter Import\n", f);
    fclose(f);
    EXPECT_EQ(Count_Export_Info_Lines(), 2);
    EXPECT_EQ(Open_Export_Info_File(1, 0), nullptr);
    EXPECT_EQ(Access_Base_Path("_07.EXP"), 0);
    EXPECT_EQ(Open_Export_Info_File(0, 1), nullptr); // nothing to read
}

} // namespace
