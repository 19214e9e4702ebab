// The small widgets of the pages: the value clamps, picture buttons whose
// click becomes a flag at the next build, the utilisation bar as it appears
// on the screen, and the force-import tooltip.

#include "pages/widgets.h"

#include <cmath>
#include <cstring>
#include <string>

#include "host/ui/scripted_screen.h"
#include "sketch/screen_palette.h"
#include "views/view_area.h"
#include "views/view_items.h"

namespace {

TEST(ValueClamps, LimitTheEditedValue) {
    struct Case {
        const char* name;
        double* (*clamp)(double*);
        double before, after;
    };
    const Case kCases[] = {
        {"unit 1.5", Clamp_Unit_Interval, 1.5, 1.0},
        {"unit -0.2", Clamp_Unit_Interval, -0.2, 0.0},
        {"unit 0.7", Clamp_Unit_Interval, 0.7, 0.7},
        {"at least one 0.4", Clamp_At_Least_One, 0.4, 1.0},
        {"at least one 3", Clamp_At_Least_One, 3.0, 3.0},
        {"non-negative 0", Clamp_Non_Negative, 0.0, 0.0},
        {"non-negative 3.5", Clamp_Non_Negative, 3.5, 3.5},
        {"non-negative -2", Clamp_Non_Negative, -2.0, 0.0},
        {"absolute -2.5", Make_Absolute, -2.5, 2.5},
        {"absolute 4", Make_Absolute, 4.0, 4.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        double v = c.before;
        EXPECT_EQ(c.clamp(&v), &v);
        EXPECT_DOUBLE_EQ(v, c.after);
        EXPECT_EQ(c.clamp(nullptr), nullptr);
    }
    double v = -3.0;
    Clamp_Non_Negative_Cb(&v);
    EXPECT_DOUBLE_EQ(v, 0.0);
    v = 1.2;
    Clamp_Unit_Interval_Cb(&v);
    EXPECT_DOUBLE_EQ(v, 1.0);
}

TEST(ForceImportTooltip, IsTheTextOfTheImportButton) {
    const char* t = Force_Import_Tooltip();
    EXPECT_EQ(strlen(t), 98u);
    // "Schnittgrößenimport" in code page 850: ö 0x94, ß 0xE1; ² is 0xFD.
    EXPECT_EQ(std::string(t, 13), "Schnittgr\x94\xE1"
                                  "en");
    EXPECT_EQ(std::string(t + 24, 8), "ZT-VELO\xFD");
    EXPECT_EQ(std::string(t + 72), "ZT-KONTI (Durchlauftr\x84ger)");
}

// The area lies at (100, 100)-(500, 400) on the screen; content point
// (50, 50) is the screen point (150, 150).
class Widgets : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
        Screen_Colours_Init();
        Reset_Button_Clicks();
    }
    void TearDown() override {
        View_Area_Close_All();
        View_Area_Reset_All();
        Reset_Button_Clicks();
        ScriptedScreen::TearDown();
    }
    int Page(const std::string& script) {
        Open(script);
        Events_Set_Script_End_Function([] {});
        Define_Prop_Sheet(50, 50, 750, 550, 1, 0, "Test", 10, 1);
        Add_Escape_Area_to_PS(100, 100, 500, 400, 1, 100);
        Activate_Prop_Sheet();
        return View_Area_Open(100, 100, 500, 400, 0, 0);
    }
};

TEST_F(Widgets, UtilisationBarOnTheScreen) {
    // Bars at content (50, 40 + 20 i): rows y - 9 .. y, from x 50 (screen 150).
    const double kU[] = {0.456, 1.0, 0.0, 1.01, -1.0, std::nan("")};
    const int    kGreen_End[] = {46, 100, 0, -1, -1, -1}; // -1: the red field
    int          a = Page("");
    for (int i = 0; i < 6; ++i) Draw_Utilisation_Bar(a, 50, 40 + 20 * i, kU[i]);
    View_Area_Layout(a);
    const uint32_t light_green = 0x00E600; // ramp row 5 (0, 230, 0)
    const uint32_t grey = 0xDCDCDC;        // background 220
    const uint32_t red = 0xFF0000;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kU[i]);
        const int x = 150, y = 140 + 20 * i;
        const int row = y - 4;
        if (kGreen_End[i] >= 0) {
            const int w = kGreen_End[i];
            EXPECT_EQ(Count(light_green, x, row, x + w, row), w + 1);
            EXPECT_EQ(Count(light_green, x + w + 1, row, x + 100, row), 0);
            EXPECT_EQ(Count(grey, x + w + 1, row, x + 100, row), 100 - w);
            // The darkest green in the top row, frame colour on the right.
            EXPECT_EQ(Screen_Pixel(x, y - 9), 0x005900u);
            EXPECT_EQ(Screen_Pixel(x + 101, row), 0x787878u);
            EXPECT_EQ(Count(red, x, y - 9, x + 100, y), 0);
        } else {
            EXPECT_EQ(Count(light_green, x - 1, y - 9, x + 101, y), 0);
            // The red field with the white "xxxxxxxxxxxx" over it.
            const int reds = Count(red, x, y - 8, x + 100, y - 1);
            EXPECT_GT(reds, 400);
            EXPECT_GT(101 * 8 - reds, 20); // the text over it
            EXPECT_EQ(Count(grey, x, y - 8, x + 100, y - 1), 0);
        }
    }
}

// A press at content (cx, cy), then the page is built again.
std::string Click_At(int cx, int cy) {
    return "click " + std::to_string(100 + cx) + " " + std::to_string(100 + cy) + "\n";
}

TEST_F(Widgets, PictureButtonClickBecomesTheFlagAtTheNextBuild) {
    // Button at (50, 50): picture from content x 30; the label of 17
    // characters widens the click area to x 43 + 102 = 145.
    int  a = Page(Click_At(140, 47) + Click_At(60, 47));
    int  flag = 0, other = 0;
    auto build = [&] {
        View_Area_Clear(a);
        Add_Picture_Button(a, 50, 50, &flag, "Daten exportieren", 0);
        Add_Picture_Button(a, 50, 80, &other, "Daten importieren", 0);
        View_Area_Layout(a);
    };
    build();
    EXPECT_EQ(View_Area_Handle_Event(a), 1); // on the end of the label
    EXPECT_EQ(flag, 0);                      // not before the next build
    build();
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(other, 0);
    flag = 0; // the caller acts on it
    build();
    EXPECT_EQ(flag, 0); // the click was taken once
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    build();
    EXPECT_EQ(flag, 1);
}

TEST_F(Widgets, ClickOfAnotherButtonStaysForThatButton) {
    int a = Page(Click_At(35, 77));
    int first = 0, second = 0;
    Add_Picture_Button(a, 50, 50, &first, nullptr, 0);
    Add_Picture_Button(a, 50, 80, &second, nullptr, 0);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    // A page that builds only the first button leaves the click recorded.
    View_Area_Clear(a);
    Add_Picture_Button(a, 50, 50, &first, nullptr, 0);
    EXPECT_EQ(first, 0);
    View_Area_Clear(a);
    Add_Picture_Button(a, 50, 50, &first, nullptr, 0);
    Add_Picture_Button(a, 50, 80, &second, nullptr, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Widgets, PictureButtonWithoutLabelIsOnlyThePicture) {
    // Content (60, 47) lies on the label's place, right of the picture.
    int a = Page(Click_At(60, 47) + Click_At(36, 47));
    int flag = 0;
    Add_Picture_Button(a, 50, 50, &flag, "Tabelle löschen", 1);
    View_Area_Layout(a);
    EXPECT_EQ(View_Area_Handle_Event(a), 0);
    EXPECT_EQ(View_Area_Handle_Event(a), 1);
    View_Area_Clear(a);
    Add_Picture_Button(a, 50, 50, &flag, "Tabelle löschen", 1);
    EXPECT_EQ(flag, 1);
}

TEST_F(Widgets, UpdownButtonHalves) {
    // At (50, 50): upper part content y 38 .. 47, lower part 47 .. 55.
    int a = Page(Click_At(55, 40) + Click_At(55, 53));
    int state = 0;
    for (int expected : {1, 2}) {
        View_Area_Clear(a);
        Add_Updown_Button(a, 50, 50, &state);
        View_Area_Layout(a);
        EXPECT_EQ(View_Area_Handle_Event(a), 1);
        View_Area_Clear(a);
        Add_Updown_Button(a, 50, 50, &state);
        EXPECT_EQ(state, expected);
    }
}

TEST_F(Widgets, ClickButtonOverItsRectangle) {
    int a = Page(Click_At(205, 25) + Click_At(150, 25));
    int flag = 0;
    for (int expected : {0, 1}) {
        View_Area_Clear(a);
        Add_Click_Button(a, 100, 10, 200, 30, &flag, "Hinweis");
        View_Area_Layout(a);
        View_Area_Handle_Event(a);
        View_Area_Clear(a);
        Add_Click_Button(a, 100, 10, 200, 30, &flag, "Hinweis");
        EXPECT_EQ(flag, expected);
    }
}

} // namespace
