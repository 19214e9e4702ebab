// The sheet runners, headless: pages, tabs, buttons, the stack of nested
// sheets and the registrations each level ends with.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sheet_area_fixture.h"
#include "widgets/sheet_fields.h"

namespace {

// What the pages' callbacks saw.
struct Seen {
    std::vector<int> drawn; // page index per draw
    double           shown_fck = -1.0;
    int              events = 0;
};
Seen   g_seen;
double g_fck = 25000.0; // kN/m², shown in MN/m²
int    g_active = 1;
int    g_int = 4;
double g_density = 1800.0;

void Draw_Page(int page, int area) {
    g_seen.drawn.push_back(page);
    Sheet_Draw_Text(20, 20, page == 0 ? "Beton" : "Stahl", nullptr);
    (void)area;
}
void Draw_0(int area, int) {
    Draw_Page(0, area);
    Sheet_Scaled_Number_Field(20, 40, &g_fck, 0.001, 8, 2, &g_active);
    g_seen.shown_fck = g_fck;
}
void Draw_1(int area, int) {
    Draw_Page(1, area);
}
void Draw_2(int area, int) {
    Draw_Page(2, area);
}
// A long page: text items down to y = 1000.
void Draw_Long(int area, int) {
    Draw_Page(0, area);
    for (int y = 20; y <= 1000; y += 20) Sheet_Printf(10, y, "Zeile %d", y);
}

// The two-page sheet of type 0 at the screen centre (800 x 600): 300 x 150
// page area, insets 8, margin 10, tab strip 30, 33 on top, button row 27:
// 336 x 276 pixels from (232, 162); tabs from x 240, 159 wide, strip y 203 to
// 232; page area from (250, 243); buttons at y 408, "bestätigen" at x 531.
constexpr int kTab0_X = 300, kTab1_X = 480, kTab2_X = 530, kTab_Y = 218;
constexpr int kOk_X = 547, kOk_Y = 419;
constexpr int kField_X = 300, kField_Y = 243 + 40 - 4;

void Two_Pages(Sheet_Description& d, Sheet_Page* p, int n) {
    Sheet_Description_Init(&d);
    d.max_width = 300;
    d.max_height = 150;
    snprintf(d.title, sizeof d.title, "%s", "Baustoffe");
    Sheet_Pages_Init(n, p);
    void (*draws[3])(int, int) = {Draw_0, Draw_1, Draw_2};
    const char* titles[3] = {"Beton", "Stahl", "Holz"};
    for (int i = 0; i < n; ++i) {
        p[i].draw = draws[i];
        snprintf(p[i].title, sizeof p[i].title, "%s", titles[i]);
    }
}

std::string Backspaces(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key Backspace\n";
    return s;
}

class SheetRunner : public SheetArea {
protected:
    void SetUp() override {
        SheetArea::SetUp();
        g_seen = Seen{};
        g_fck = 25000.0;
        g_active = 1;
        g_int = 4;
        g_density = 1800.0;
    }
    // Keeps a shot of the scratch folder where EC3_WIDGET_SHOT_DIR says.
    void Keep(const std::string& name) {
        if (const char* dir = getenv("EC3_WIDGET_SHOT_DIR"))
            std::filesystem::copy_file(dir_ / name, std::string(dir) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(SheetRunner, QueuedCodesConfirmAndCancel) {
    Open("");
    struct Case {
        int code, result;
    };
    for (const Case c : {Case{200, 1}, Case{100, 0}}) {
        Sheet_Description d;
        Sheet_Page        p[2];
        Two_Pages(d, p, 2);
        d.queued_code = c.code;
        EXPECT_EQ(Run_Sheet(&d, 2, p), c.result) << c.code;
        EXPECT_EQ(d.queued_code, -1);
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        EXPECT_EQ(Sheet_Stack_Level(), 0);
    }
}

TEST_F(SheetRunner, NoPagesDefineNothing) {
    Open("");
    Sheet_Description d;
    Sheet_Description_Init(&d);
    Sheet_Page p[1];
    EXPECT_EQ(Run_Sheet(&d, 0, p), 0);
    EXPECT_EQ(Run_Fixed_Sheet(100, 100, "leer", 0, p, nullptr, nullptr), 0);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(SheetRunner, OnlyShownPagesGetTabsAndADisabledTabCannotStayCurrent) {
    // The disabled tab, then where a third tab would lie, then Esc.
    Open("click 480 218\nclick 530 218\nkey Esc\n");
    Sheet_Description d;
    Sheet_Page        p[3];
    Two_Pages(d, p, 3);
    p[1].state = 0;
    p[2].state = -2;
    EXPECT_EQ(Run_Sheet(&d, 3, p), 0);
    for (int page : g_seen.drawn) EXPECT_EQ(page, 0);
    EXPECT_GE(g_seen.drawn.size(), 2u); // drawn again after each click
    EXPECT_EQ(d.last_page, 0);
    (void)kTab2_X;
}

TEST_F(SheetRunner, AShownPageThatIsDisabledGivesWay) {
    Open("");
    Sheet_Description d;
    Sheet_Page        p[3];
    Two_Pages(d, p, 3);
    p[0].state = 0;
    d.queued_code = 100;
    EXPECT_EQ(Run_Sheet(&d, 3, p), 0);
    ASSERT_FALSE(g_seen.drawn.empty());
    EXPECT_EQ(g_seen.drawn.front(), 1);
    EXPECT_EQ(d.last_page, 1);
}

TEST_F(SheetRunner, TheFirstPageIsNeverHidden) {
    Open("");
    struct Case {
        int last_page, states[3], first;
    };
    const Case cases[] = {{0, {-2, 1, 1}, 1}, {2, {1, 1, -2}, 1}, {7, {1, -2, -2}, 0}};
    for (const Case& c : cases) {
        g_seen = Seen{};
        Sheet_Description d;
        Sheet_Page        p[3];
        Two_Pages(d, p, 3);
        for (int i = 0; i < 3; ++i) p[i].state = c.states[i];
        d.last_page = c.last_page;
        d.queued_code = 100;
        EXPECT_EQ(Run_Sheet(&d, 3, p), 0);
        ASSERT_FALSE(g_seen.drawn.empty());
        EXPECT_EQ(g_seen.drawn.front(), c.first) << c.last_page;
    }
}

TEST_F(SheetRunner, EveryPageHiddenGivesNoTabsAndNoArea) {
    Open("");
    Sheet_Description d;
    Sheet_Page        p[2];
    Two_Pages(d, p, 2);
    p[0].state = p[1].state = -2;
    d.queued_code = 200;
    EXPECT_EQ(Run_Sheet(&d, 2, p), 1);
    EXPECT_TRUE(g_seen.drawn.empty());
}

TEST_F(SheetRunner, ATabSwitchesThePage) {
    Open("click 480 218\nkey Esc\n");
    Sheet_Description d;
    Sheet_Page        p[2];
    Two_Pages(d, p, 2);
    EXPECT_EQ(Run_Sheet(&d, 2, p), 0);
    ASSERT_EQ(g_seen.drawn.size(), 2u);
    EXPECT_EQ(g_seen.drawn[1], 1);
    EXPECT_EQ(d.last_page, 1);
    (void)kTab0_X;
    (void)kTab_Y;
}

TEST_F(SheetRunner, TheSheetReopensWhereItWasDragged) {
    // Drag the title bar 50 to the right and 30 down, then Esc.
    Open("move 300 172\ndown\nmove 350 202\nup\nkey Esc\n");
    Sheet_Description d;
    Sheet_Page        p[2];
    Two_Pages(d, p, 2);
    EXPECT_EQ(Run_Sheet(&d, 2, p), 0);
    int x = 0, y = 0;
    Sheet_Origin(&x, &y);
    EXPECT_EQ(x, 232 + 50);
    EXPECT_EQ(y, 162 + 30);
    Two_Pages(d, p, 2);
    d.queued_code = 100;
    EXPECT_EQ(Run_Sheet(&d, 2, p), 0);
    Sheet_Origin(&x, &y);
    EXPECT_EQ(x, 232 + 50);
    EXPECT_EQ(y, 162 + 30);
}

TEST_F(SheetRunner, AScrolledPageOpensWhereItWas) {
    Open("");
    Sheet_Description d;
    Sheet_Description_Init(&d);
    d.max_height = 150;
    d.max_width = 300;
    Sheet_Page p[1];
    Sheet_Pages_Init(1, p);
    p[0].draw = Draw_Long;
    p[0].vertical_slider = 1;
    p[0].scroll_y = 120;
    d.queued_code = 200;
    EXPECT_EQ(Run_Sheet(&d, 1, p), 1);
    EXPECT_EQ(g_seen.drawn.size(), 1u);
    EXPECT_EQ(p[0].scroll_y, 120);
    // The closed page is no longer the area the draw state works on.
    EXPECT_LT(Sheet_Current_Area(), 0);
    EXPECT_EQ(Sheet_State().displacement_x, nullptr);
    EXPECT_EQ(p[0].scroll_x, 0);
    d.queued_code = 200;
    EXPECT_EQ(Run_Single_Page_Sheet(&d, p), 1);
    EXPECT_EQ(p[0].scroll_y, 120);
}

TEST_F(SheetRunner, AScaledFieldShowsTheDisplayUnitAndHandsBackTheCallersUnit) {
    Open("");
    for (const int code : {200, 100}) {
        g_fck = 25000.0;
        Sheet_Description d;
        Sheet_Page        p[2];
        Two_Pages(d, p, 2);
        d.queued_code = code;
        Run_Sheet(&d, 2, p);
        EXPECT_DOUBLE_EQ(g_seen.shown_fck, 25.0);
        char text[32];
        snprintf(text, sizeof text, "%8.2f", g_seen.shown_fck);
        EXPECT_STREQ(text, "   25.00");
        EXPECT_DOUBLE_EQ(g_fck, 25000.0) << code;
        EXPECT_EQ(Sheet_Scaled_Count(1), 0);
    }
}

TEST_F(SheetRunner, ATypedValueComesBackInTheCallersUnit) {
    // Edit the f_ck field: clear it, type 30, Enter; then "bestätigen".
    Open("click 300 279\nkey End\n" + Backspaces(10) +
         "text 30\nkey Enter\nshot edited.png\nclick 547 419\n");
    Sheet_Description d;
    Sheet_Page        p[2];
    Two_Pages(d, p, 2);
    EXPECT_EQ(Run_Sheet(&d, 2, p), 1);
    EXPECT_NEAR(g_fck, 30000.0, 1e-9);
    (void)kField_X;
    (void)kField_Y;
    (void)kOk_X;
    (void)kOk_Y;
}

TEST_F(SheetRunner, ShotsOfTwoPageSheetsOfTypesZeroAndNine) {
    std::vector<uint32_t> cancel[2], ok[2];
    for (const int type : {0, 9}) {
        const std::string shot = "sheet_type_" + std::to_string(type) + ".png";
        Open("shot " + shot + "\nkey Esc\n");
        Sheet_Description d;
        Sheet_Page        p[2];
        Two_Pages(d, p, 2);
        d.type = type;
        snprintf(d.help_topic, sizeof d.help_topic, "%s", "wn412_register1");
        Run_Sheet(&d, 2, p);
        const std::vector<uint32_t> px = Shot(shot);
        ASSERT_FALSE(px.empty());
        // "bestätigen" in both, "abbrechen" (at x 237) only in type 0.
        for (int y = 408; y <= 429; ++y)
            for (int x = 237; x <= 268; ++x) {
                cancel[type == 9].push_back(px[static_cast<size_t>(y) * 800 + x]);
                ok[type == 9].push_back(px[static_cast<size_t>(y) * 800 + x + 294]);
            }
        Keep(shot);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        Events_Set_Script_End_Function([] {});
        Init_Prop_Sheets();
    }
    EXPECT_NE(cancel[0], cancel[1]);
    EXPECT_EQ(ok[0], ok[1]);
}

// ---- Nesting ----

double g_outer = 2000.0, g_inner = 3000.0;
int    g_inner_result = -1, g_outer_scaled = -1, g_inner_scaled_after = -1;
double g_outer_during = -1.0;

void Draw_Inner(int, int) {
    Sheet_Scaled_Number_Field(20, 40, &g_inner, 0.01, 8, 2, &g_active);
}
void Draw_Outer(int, int) {
    Sheet_Scaled_Number_Field(20, 40, &g_outer, 0.001, 8, 2, &g_active);
}
int Outer_Event(int code) {
    if (code != 5) return 0;
    Sheet_Description d;
    Sheet_Description_Init(&d);
    Sheet_Page p[1];
    Sheet_Pages_Init(1, p);
    p[0].draw = Draw_Inner;
    d.queued_code = 200;
    g_inner_result = Run_Sheet(&d, 1, p);
    g_outer_scaled = Sheet_Scaled_Count(1);
    g_inner_scaled_after = Sheet_Scaled_Count(2);
    g_outer_during = g_outer;
    Sheet_Request_Confirm();
    return 1;
}

TEST_F(SheetRunner, ANestedSheetLeavesTheOuterRegistrations) {
    Open("");
    g_outer = 2000.0;
    g_inner = 3000.0;
    Sheet_Description d;
    Sheet_Description_Init(&d);
    Sheet_Page p[1];
    Sheet_Pages_Init(1, p);
    p[0].draw = Draw_Outer;
    d.event = Outer_Event;
    d.queued_code = 5;
    EXPECT_EQ(Run_Sheet(&d, 1, p), 1);
    EXPECT_EQ(g_inner_result, 1);
    EXPECT_EQ(g_outer_scaled, 1);
    EXPECT_EQ(g_inner_scaled_after, 0);
    EXPECT_DOUBLE_EQ(g_outer_during, 2.0);
    EXPECT_DOUBLE_EQ(g_inner, 3000.0);
    EXPECT_DOUBLE_EQ(g_outer, 2000.0);
}

Sheet_Description g_nest[6];
Sheet_Page        g_nest_page[6];
int               g_sixth = -1, g_sheets_at_sixth = -1, g_level_at_sixth = -1;

void Nest_Turn(int) {
    const int level = Sheet_Stack_Level();
    if (level < 5) {
        Run_Sheet(&g_nest[level], 1, &g_nest_page[level]);
    } else if (g_sixth < 0) {
        const int sheets = Prop_Sheet_Count();
        g_sixth = Run_Sheet(&g_nest[5], 1, &g_nest_page[5]);
        g_sheets_at_sixth = Prop_Sheet_Count() - sheets;
        g_level_at_sixth = Sheet_Stack_Level();
    }
}

TEST_F(SheetRunner, TheSixthLevelIsRefused) {
    Open("");
    for (int i = 0; i < 6; ++i) {
        Sheet_Description_Init(&g_nest[i]);
        g_nest[i].turn = Nest_Turn;
        g_nest[i].queued_code = 200;
        Sheet_Pages_Init(1, &g_nest_page[i]);
    }
    g_nest[5].queued_code = 200;
    EXPECT_EQ(Run_Sheet(&g_nest[0], 1, &g_nest_page[0]), 1);
    EXPECT_EQ(g_sixth, 0);
    EXPECT_EQ(g_sheets_at_sixth, 0);
    EXPECT_EQ(g_level_at_sixth, 5);
    EXPECT_EQ(g_nest[5].queued_code, 200); // never taken
    EXPECT_EQ(Sheet_Stack_Level(), 0);
}

// ---- The fixed sheet ----

double* g_shadow = nullptr;
void    Draw_Fixed(int, int) {
       Sheet_Int_Field(20, 30, &g_int, 5, &g_active);
       g_shadow = Sheet_Int_Shadow(&g_int);
       if (g_shadow) *g_shadow = 7.6; // as if the user typed 7.6
    Sheet_Scaled_Number_Field(20, 50, &g_fck, 0.001, 8, 2, &g_active);
       Sheet_Density_Field(20, 70, &g_density, 1);
}

TEST_F(SheetRunner, ACancelledFixedSheetLeavesNoRegistration) {
    Open("key Esc\n");
    Sheet_Page p[1];
    Sheet_Pages_Init(1, p);
    p[0].draw = Draw_Fixed;
    EXPECT_EQ(Run_Fixed_Sheet(200, 300, "Fest", 1, p, nullptr, nullptr), 0);
    EXPECT_EQ(Sheet_Shadow_Count(1), 0);
    EXPECT_EQ(Sheet_Scaled_Count(1), 0);
    EXPECT_EQ(Sheet_Clamp_Count(1), 0);
    EXPECT_EQ(g_int, 4); // the shadow is not written back
    EXPECT_DOUBLE_EQ(g_fck, 25000.0);
    // A later sheet on that level writes into nothing of the old one.
    Sheet_Description d;
    Sheet_Description_Init(&d);
    Sheet_Page q[1];
    Sheet_Pages_Init(1, q);
    q[0].draw = Draw_1;
    d.queued_code = 200;
    EXPECT_EQ(Run_Sheet(&d, 1, q), 1);
    EXPECT_EQ(g_int, 4);
}

TEST_F(SheetRunner, TheSingleSheetWritesShadowsBack) {
    Open("");
    Sheet_Description d;
    Sheet_Description_Init(&d);
    Sheet_Page p[1];
    Sheet_Pages_Init(1, p);
    p[0].draw = Draw_Fixed;
    d.queued_code = 200;
    EXPECT_EQ(Run_Single_Page_Sheet(&d, p), 1);
    EXPECT_EQ(g_int, 8); // 7.6 rounded half away from zero
    EXPECT_EQ(Sheet_Shadow_Count(1), 0);
    EXPECT_EQ(Sheet_Clamp_Count(1), 0);
}

// ---- Confirmation ----

int g_close_calls = 0;
int Close_Refuses(int) {
    ++g_close_calls;
    return g_close_calls == 1 ? 7 : 0;
}
int Close_Counts(int) {
    ++g_close_calls;
    return 0;
}

TEST_F(SheetRunner, AConfirmThatACloseCallbackRefusesKeepsTheSheetOpen) {
    Open("");
    g_close_calls = 0;
    Sheet_Description d;
    Sheet_Page        p[2];
    Two_Pages(d, p, 2);
    p[0].close = Close_Refuses;
    p[1].close = Close_Counts;
    d.queued_code = 200;
    // First confirm: page 0 refuses (page 1 is not asked); the sheet stays
    // and waits for the user; the script is empty, so the wait ends it.
    EXPECT_EQ(Run_Sheet(&d, 2, p), 0);
    EXPECT_EQ(g_close_calls, 1);
}

// ---- Unwinding and page selection ----

double g_unwind_fck = 0.0;
int    g_unwind_int = 0, g_unwind_result = -1, g_unwind_shadows = -1;
double g_unwind_seen = 0.0;

void Draw_Unwind(int, int) {
    Sheet_Scaled_Number_Field(20, 40, &g_unwind_fck, 0.001, 8, 2, &g_active);
    Sheet_Int_Field(20, 60, &g_unwind_int, 4, &g_active);
    if (double* shadow = Sheet_Int_Shadow(&g_unwind_int)) *shadow = 6.5;
}
int Close_Says_Nine(int) {
    return 9;
}
int Unwind_Event(int code) {
    if (code != 5) return 0;
    g_unwind_result = Sheet_Stack_Unwind();
    g_unwind_seen = g_unwind_fck;
    g_unwind_shadows = Sheet_Shadow_Count(1);
    Sheet_Request_Cancel();
    return 1;
}

TEST_F(SheetRunner, UnwindingConvertsBackAndAsksTheCloseCallbacks) {
    Open("");
    g_unwind_fck = 25000.0;
    g_unwind_int = 2;
    Sheet_Description d;
    Sheet_Description_Init(&d);
    Sheet_Page p[1];
    Sheet_Pages_Init(1, p);
    p[0].draw = Draw_Unwind;
    p[0].close = Close_Says_Nine;
    d.event = Unwind_Event;
    d.queued_code = 5;
    EXPECT_EQ(Run_Sheet(&d, 1, p), 0);
    EXPECT_EQ(g_unwind_result, 9);
    EXPECT_DOUBLE_EQ(g_unwind_seen, 25000.0); // back in the caller's unit
    EXPECT_EQ(g_unwind_shadows, 1);           // written back, still registered
    EXPECT_EQ(g_unwind_int, 7);
    EXPECT_DOUBLE_EQ(g_unwind_fck, 25000.0);
    EXPECT_EQ(Sheet_Stack_Unwind(), 0); // no sheet open
    EXPECT_EQ(Sheet_Drop_Shadows(), 1);
}

int g_changes = 0, g_current_after = -1;
int Refuse_Page_One(int, int next) {
    ++g_changes;
    return next == 1 ? 1 : 0;
}
int Select_Event(int code) {
    if (code != 5) return 0;
    Sheet_Select_Page(1); // refused
    Sheet_Select_Page(2);
    g_current_after = Sheet_Current_Page();
    Sheet_Request_Confirm();
    return 1;
}

TEST_F(SheetRunner, APageChangeCanBeRefused) {
    Open("");
    g_changes = 0;
    Sheet_Description d;
    Sheet_Page        p[3];
    Two_Pages(d, p, 3);
    d.page_changed = Refuse_Page_One;
    d.event = Select_Event;
    d.queued_code = 5;
    EXPECT_EQ(Run_Sheet(&d, 3, p), 1);
    EXPECT_EQ(g_current_after, 2);
    EXPECT_EQ(d.last_page, 0); // the page shown last: page 2 was never drawn
    EXPECT_EQ(g_changes, 2);
    EXPECT_EQ(Sheet_Current_Page(), -1);
}

} // namespace
