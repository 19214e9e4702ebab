// The layout of the input pages as the screen shows them: the settings page
// for every profile source, profile type and weld layout (with the partial
// factors, the plate and the steel grade in it), the forces page and the
// results page, on screens of 1280 x 1024 and 1024 x 768 pixels, drawn the way
// the edit loop draws them. No text lies on another text or runs into a field
// or a check mark (the layout trace of the screen, support/layout_faults.h).

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "host/gfx/draw_trace.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "model/weld_component.h"
#include "pages/edit_state_pages.h"
#include "pages/profile_sub_sheet.h"
#include "pages/settings_page.h"
#include "pages/steel_grade_sheet.h"
#include "sketch/field_states.h"
#include "sketch/screen_palette.h"
#include "support/component_fixture.h"
#include "support/layout_faults.h"
#include "support/scratch.h"
#include "views/input_table.h"
#include "views/view_area.h"

namespace {

using layout_test::Layout_Faults;
using layout_test::Layout_Of_Trace;

struct Screen_Size {
    int w, h;
};
const Screen_Size kSizes[] = {{1280, 1024}, {1024, 768}};

class InputPageLayout : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        Events_Reset();
        View_Area_Reset_All();
        Input_Table_Reset_All();
        Reset_Edit_State_Pages();
        Reset_Sheet_Field_States();
        Reset_Profil_Sheet_State();
        Reset_Grade_Sheet_State();
    }
    void TearDown() override {
        Close();
        Reset_Edit_State_Pages();
        Reset_Profil_Sheet_State();
        Reset_Grade_Sheet_State();
        Component_Test::TearDown();
    }
    // The screen and the page area of the edit loop.
    void Open(Screen_Size size) {
        Close();
        ASSERT_TRUE(Write_File(dir_ / "session.txt", ""));
        unsetenv("EC3_DISPLAY");
        setenv("EC3_EVENT_SCRIPT", (dir_ / "session.txt").c_str(), 1);
        setenv("EC3_SCREEN_SIZE", (std::to_string(size.w) + "x" + std::to_string(size.h)).c_str(),
               1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        Screen_Colours_Init();
        Draw_Trace_Enable(true);
        const int X = NPIXEL_X, Y = NPIXEL_Y;
        Set_NoFrameFlag_to_Next_PropSheet();
        Define_Prop_Sheet(0, 0, X - 1, Y - 1, 0, 0, "", 120, 1);
        Add_Escape_Area_to_PS(9, 55, X - 26, Y - 26, 1, 100);
        area_ = View_Area_Open(9, 55, X - 14, Y - 14, 1, 1);
        Activate_Prop_Sheet();
        open_ = true;
    }
    void Close() {
        if (!open_) return;
        View_Area_Close_All();
        View_Area_Reset_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Draw_Trace_Enable(false);
        Events_Reset();
        unsetenv("EC3_EVENT_SCRIPT");
        open_ = false;
    }
    // Draws the page as the edit loop does and returns its layout faults.
    std::vector<std::string> Faults_Of(void (*page)(int, int, int, int, int)) {
        Model_To_Page(&Current_Component);
        Update_Derived_Data(&Current_Component);
        for (int pass = 0; pass < 2; ++pass) { // the second turn shows the normalised page
            View_Area_Clear(area_);
            page(area_, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            View_Area_Layout(area_);
            View_Area_Paint(area_);
        }
        return Layout_Faults(Layout_Of_Trace());
    }
    void Expect_Clean(void (*page)(int, int, int, int, int), const std::string& what) {
        for (const Screen_Size& s : kSizes) {
            SCOPED_TRACE(what + " at " + std::to_string(s.w) + "x" + std::to_string(s.h));
            Open(s);
            const auto faults = Faults_Of(page);
            for (const std::string& f : faults) ADD_FAILURE() << f;
            // A label is a word: none begins with the colon that follows it.
            for (const auto& b : Layout_Of_Trace()) EXPECT_NE(b.text.rfind(':', 0), 0u) << b.text;
            // EC3_LAYOUT_SHOTS names a folder for the pictures, to look at them.
            if (const char* shots = getenv("EC3_LAYOUT_SHOTS")) {
                std::string name = what + "_" + std::to_string(s.w);
                for (char& ch : name)
                    if (ch == ' ' || ch == ',' || ch == '/') ch = '_';
                Screen_Write_Png((std::string(shots) + "/" + name + ".png").c_str());
            }
            EXPECT_GT(Layout_Of_Trace().size(), 5u);
        }
    }
    Scratch_Dir dir_;
    int         area_ = -1;
    bool        open_ = false;
};

// A connection of the demo's kind: IPE 200 from the library on a plate of
// 20 mm, an all-round fillet weld of 5 mm, steel S235.
void Demo_Connection(Weld_Component* c) {
    Default_Weld_Component(c);
    c->profil.source = PROFIL_LIBRARY;
    snprintf(c->profil.name, sizeof c->profil.name, "%s", "IPE 200");
    c->plate.t = 20;
    c->all_round = 1;
    c->weld_type = WELD_TYPE_FILLET;
    c->a_w1 = c->a_w2 = c->a_wfu = 5;
}

struct Settings_Case {
    const char*                          what;
    std::function<void(Weld_Component*)> set;
};

void Parametric(Weld_Component* c, int type, int rolled) {
    component_test::Parametric_I(&c->profil);
    Profil& p = c->profil;
    p.type = type;
    p.rolled = rolled;
    p.h = 200;
    p.b_fo = p.b_fu = 120;
    p.t_w = 8;
    p.t_fo = p.t_fu = 10;
    p.r_o = p.r_u = 6;
    p.b_uo = p.b_uu = 10;
}

void Single_Welds(Weld_Component* c, int butt) {
    c->all_round = 0;
    c->weld_type = butt ? WELD_TYPE_BUTT : WELD_TYPE_FILLET;
}

const Settings_Case kSettings[] = {
    {"library I, all-round fillet weld", [](Weld_Component*) {}},
    {"all-round butt weld, partial penetration",
     [](Weld_Component* c) {
         c->weld_type = WELD_TYPE_BUTT;
         c->full_penetration = 0;
     }},
    {"all-round butt weld, full penetration",
     [](Weld_Component* c) {
         c->weld_type = WELD_TYPE_BUTT;
         c->full_penetration = 1;
     }},
    {"single fillet welds", [](Weld_Component* c) { Single_Welds(c, 0); }},
    {"single butt welds", [](Weld_Component* c) { Single_Welds(c, 1); }},
    {"own partial factors, grade of its own, section check, filler metal",
     [](Weld_Component* c) {
         c->partial_factors.standardised = 0;
         c->uniform_grade = 0;
         c->section_check = 1;
         c->edition_flag = 1;
         c->filler_on = 1;
         c->filler_user = 1;
         c->material.user_values = 1;
     }},
    {"DIN 18800", [](Weld_Component* c) { c->design_code = 1; }},
    {"DIN 18800, single welds",
     [](Weld_Component* c) {
         c->design_code = 1;
         Single_Welds(c, 0);
     }},
    {"parametric flat bar", [](Weld_Component* c) { Parametric(c, PROFIL_FLAT, 1); }},
    {"parametric round bar", [](Weld_Component* c) { Parametric(c, PROFIL_ROUND, 1); }},
    {"parametric angle", [](Weld_Component* c) { Parametric(c, PROFIL_ANGLE, 1); }},
    {"parametric I, rolled", [](Weld_Component* c) { Parametric(c, PROFIL_I, 1); }},
    {"parametric I, welded", [](Weld_Component* c) { Parametric(c, PROFIL_I, 0); }},
    {"parametric I, welded through",
     [](Weld_Component* c) {
         Parametric(c, PROFIL_I, 0);
         c->profil.welded_through_o = c->profil.welded_through_u = 2;
     }},
    {"parametric C", [](Weld_Component* c) { Parametric(c, PROFIL_C, 1); }},
    {"parametric rectangular hollow section",
     [](Weld_Component* c) { Parametric(c, PROFIL_RHS, 1); }},
    {"parametric tube", [](Weld_Component* c) { Parametric(c, PROFIL_TUBE, 1); }},
    {"parametric T, welded", [](Weld_Component* c) { Parametric(c, PROFIL_T, 0); }},
    {"parametric U", [](Weld_Component* c) { Parametric(c, PROFIL_U, 1); }},
    {"parametric Z", [](Weld_Component* c) { Parametric(c, PROFIL_Z, 1); }},
    {"parametric half I", [](Weld_Component* c) { Parametric(c, PROFIL_HALF_I, 0); }},
    {"parametric box", [](Weld_Component* c) { Parametric(c, PROFIL_BOX, 1); }},
    {"parametric trapezoid", [](Weld_Component* c) { Parametric(c, PROFIL_TRAPEZ, 1); }},
    {"parametric I under DIN 18800, welded",
     [](Weld_Component* c) {
         c->design_code = 1;
         Parametric(c, PROFIL_I, 0);
     }},
    {"imported section", [](Weld_Component* c) { c->profil.source = PROFIL_IMPORTED; }},
};

TEST_F(InputPageLayout, SettingsPageOfEverySourceTypeAndWeldLayout) {
    for (const Settings_Case& k : kSettings) {
        Release_Weld_Component(&Current_Component);
        Demo_Connection(&Current_Component);
        k.set(&Current_Component);
        Expect_Clean(Draw_System_Page, k.what);
    }
}

// The forces page with the three combinations of the demo in every unit,
// and empty.
TEST_F(InputPageLayout, ForcesPageInEveryUnitAndEmpty) {
    for (int units = 0; units < 3; ++units) {
        Release_Weld_Component(&Current_Component);
        Demo_Connection(&Current_Component);
        Current_Component.force_units = units;
        Alloc_Load_Cases(&Current_Component, 3);
        const double forces[3][6] = {{-2e5, 6e7, 8e4, 0, 0, 0},
                                     {5e4, -4e7, 3e4, 8e6, 1e4, 0},
                                     {9e5, 1.2e8, 6e4, 1e7, 2e4, 0}};
        const char*  names[3] = {"Eigengewicht + Schnee", "Wind links", "Anprall"};
        for (int i = 0; i < 3; ++i) {
            Weld_Load_Case& lc = Current_Component.load_cases[i];
            snprintf(lc.name, sizeof lc.name, "%s", names[i]);
            lc.N = forces[i][0];
            lc.My = forces[i][1];
            lc.Vz = forces[i][2];
            lc.Mz = forces[i][3];
            lc.Vy = forces[i][4];
            lc.Mx = forces[i][5];
        }
        Expect_Clean(Draw_Forces_Page, "forces in units " + std::to_string(units));
    }
    Release_Weld_Component(&Current_Component);
    Demo_Connection(&Current_Component);
    Expect_Clean(Draw_Forces_Page, "no combinations");
}

// The results page of three combinations: in the limits, above them with the
// section check's rows, and not computable.
TEST_F(InputPageLayout, ResultsPageOfPassedFailedAndUncomputedChecks) {
    struct Case {
        const char* what;
        double      us, uc, uw;
        int         failed;
    };
    const Case kCases[] = {{"passed", 0.4, 0.3, 0.63, 0},
                           {"above the limit", 1.2, 0.5, 2.07, 0},
                           {"not computable", -1, 0, -1, 1}};
    for (const Case& k : kCases) {
        Release_Weld_Component(&Current_Component);
        Demo_Connection(&Current_Component);
        Alloc_Lk_Results(&Current_Component, 3);
        Current_Component.lk_count = 3;
        for (int i = 0; i < 3; ++i) {
            Weld_Lk_Result& r = Current_Component.results[i];
            r.U_section = k.us * (i + 1) / 3;
            r.U_ct = k.uc;
            r.U_weld = k.uw * (i + 1) / 3;
        }
        Current_Component.max_util = std::max(k.us, k.uw);
        Current_Component.max_ct_util = k.uc;
        Current_Component.failed = k.failed;
        Expect_Clean(Draw_Results_Page, k.what);
    }
}

} // namespace
