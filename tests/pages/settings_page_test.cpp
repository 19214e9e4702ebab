// The settings page on a headless sheet: the sketch box and its fit, the
// layout of the single welds, what a round bar or tube does not offer, the
// copies between page and record, the normalisation after every event and
// the pending export and import.

#include "pages/settings_page.h"

#include <gtest/gtest.h>

#include <string>

#include "base/editions.h"
#include "host/gfx/px.h"
#include "page_fixture.h"
#include "pages/profile_sub_sheet.h"
#include "pages/steel_grade_sheet.h"
#include "profiles/profile_copy.h"
#include "views/screen_utils.h"

namespace {

using page_test::Page_Test;

class SettingsPage : public Page_Test {
protected:
    void SetUp() override {
        Page_Test::SetUp();
        Default_Weld_Component(&c_);
        Model_To_Page(&c_);
    }
    void TearDown() override {
        Release_Weld_Component(&c_);
        Set_Settings_Page_Services(nullptr);
        Page_Test::TearDown();
    }
    // Builds the page as the system page does for a page of width w.
    int Build(int width = 1000) {
        if (area_ < 0) Open();
        View_Area_Clear(area_);
        Reset_Sheet_Field_States();
        // The placement numbers start again, as the system page does before it builds.
        Set_Profil_Sheet_Counter(0);
        Set_Grade_Sheet_Instance(0);
        int y = 20;
        Build_Weld_Settings_Page(&c_, area_, 20, &y, 22, 18, width, 1);
        return y;
    }
    const View_Item* Sketch_Box() const {
        auto v = Items(VI_OWNER_DRAW);
        return v.empty() ? nullptr : v.front();
    }
    Weld_Component c_{};
};

// Width 1000: the box is the right half less 60 and twice the margin, 410 x
// 170 before the fit; a 300 x 300 profile gets 170 / 300 pixels per mm and a
// box of 170 x 170.
TEST_F(SettingsPage, SketchBoxIsFittedToTheProfile) {
    Profil none{};
    Init_Profil(&none);
    Fit_Sketch_Box(15, 410, 170, nullptr);
    EXPECT_EQ(Weld_Settings_State().box_w, 410);
    EXPECT_EQ(Weld_Settings_State().box_h, 170);
    component_test::Parametric_I(&c_.profil);
    c_.profil.type = PROFIL_H;
    c_.profil.h = c_.profil.b_fo = c_.profil.b_fu = 300;
    Build(1000);
    EXPECT_NEAR(Weld_Settings_State().scale, 170.0 / 300.0, 1e-12);
    const View_Item* box = Sketch_Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x2 - box->x, 170);
    EXPECT_EQ(box->y2 - box->y, 170);
    EXPECT_EQ(box->x, 20 + 500 + 15);
    // A profile without extent keeps the whole box, and the sketch fits itself.
    c_.profil.type = PROFIL_DEFAULT;
    Build(1000);
    EXPECT_NEAR(Weld_Settings_State().scale, 0, 1e-12);
    EXPECT_EQ(Sketch_Box()->x2 - Sketch_Box()->x, 410);
    EXPECT_EQ(Sketch_Box()->y2 - Sketch_Box()->y, 170);
    Release_Profil(&none);
}

// Welds numbered 1 to 8 with a weld count of 12: three entries on each of the
// first two rows and two on the third.
TEST_F(SettingsPage, SingleWeldsFillRowsOfThree) {
    c_.all_round = 0;
    c_.weld_type = WELD_TYPE_FILLET;
    Model_To_Page(&c_);
    c_.weld_count = 12;
    for (int i = 0; i < kWeldSlots; ++i) c_.weld_number[i] = i < 8 ? i + 1 : 0;
    Build();
    std::vector<int> rows;
    for (int n = 1; n <= 8; ++n) {
        const View_Item* t = Bound(&c_.weld_throat[n - 1]);
        ASSERT_NE(t, nullptr) << n;
        rows.push_back(t->y);
    }
    EXPECT_EQ(rows[0], rows[2]);
    EXPECT_EQ(rows[3], rows[5]);
    EXPECT_EQ(rows[6], rows[7]);
    EXPECT_EQ(rows[3] - rows[0], 22);
    EXPECT_EQ(rows[6] - rows[3], 22);
    EXPECT_EQ(Bound(&c_.weld_throat[1])->x - Bound(&c_.weld_throat[0])->x, 270);
    EXPECT_EQ(Bound(&c_.weld_throat[8]), nullptr);
}

// A round bar and a tube: "Einzelnähte" cannot be chosen, and neither the
// shear split nor "kurze Nähte vernachlässigen" is offered.
TEST_F(SettingsPage, RoundBarAndTubeOfferNoSingleWelds) {
    for (int type : {PROFIL_ROUND, PROFIL_TUBE}) {
        SCOPED_TRACE(type);
        c_.profil.source = PROFIL_PARAMETRISED;
        c_.profil.type = type;
        c_.profil.h = 100;
        c_.profil.t_w = 8;
        Build();
        const View_Item* single = nullptr;
        for (const View_Item* it : Items(VI_RADIO))
            if (it->text && std::string(it->text) == "Einzelnähte") single = it;
        ASSERT_NE(single, nullptr);
        ASSERT_NE(single->enabled, nullptr);
        EXPECT_EQ(*single->enabled, 0);
        EXPECT_EQ(Text("Querkraftaufteilung:"), nullptr);
        for (const View_Item* it : Items(VI_CHECK))
            EXPECT_NE(std::string(it->text ? it->text : ""), "kurze Nähte vernachlässigen");
    }
    // An I offers all three entries of the shear split: a stored 2 survives.
    component_test::Parametric_I(&c_.profil);
    c_.shear_split = 2;
    Build();
    EXPECT_NE(Text("Querkraftaufteilung:"), nullptr);
    EXPECT_EQ(c_.shear_split, 2);
}

// Design code 1 shows gamma_M instead of the partial factors, and neither the
// edition, the contact share nor the shear split; an all-round butt weld
// welded through shows neither the throat check nor the adapt box.
TEST_F(SettingsPage, WhatDinAndAFullPenetrationButtWeldLeaveOut) {
    const auto check = [this](const char* text) {
        for (const View_Item* it : Items(VI_CHECK))
            if (it->text && std::string(it->text) == text) return true;
        return false;
    };
    Build();
    EXPECT_NE(Bound(&c_.edition_flag), nullptr);
    EXPECT_NE(Text("Kontaktabtrag"), nullptr);
    EXPECT_EQ(Text("Materialsicherheitsbeiwert"), nullptr);
    c_.design_code = 1;
    Model_To_Page(&c_);
    Build();
    EXPECT_NE(Text("Materialsicherheitsbeiwert"), nullptr);
    EXPECT_NE(Bound(&c_.gamma_M), nullptr);
    EXPECT_EQ(Bound(&c_.edition_flag), nullptr);
    EXPECT_EQ(Text("Kontaktabtrag"), nullptr);
    EXPECT_EQ(Text("Querkraftaufteilung:"), nullptr);
    c_.design_code = 0;
    c_.weld_type = WELD_TYPE_BUTT;
    c_.all_round = 1;
    c_.full_penetration = 1;
    Model_To_Page(&c_);
    Build();
    EXPECT_EQ(Weld_Settings_State().layout, LAYOUT_ALL_ROUND_BUTT);
    EXPECT_FALSE(check("Überprüfung der Nahtdicke"));
    EXPECT_FALSE(check("kurze Nähte vernachlässigen"));
    c_.full_penetration = 0;
    Build();
    EXPECT_TRUE(check("Überprüfung der Nahtdicke"));
    EXPECT_TRUE(check("kurze Nähte vernachlässigen"));
}

// The contact share is kept between 0 and 100 %.
TEST(SettingsPageClamp, ContactPercentStaysBetweenZeroAndHundred) {
    const double in[] = {150, -5, 40};
    const double out[] = {100, 0, 40};
    for (int i = 0; i < 3; ++i) {
        double v = in[i];
        Clamp_Percent(&v);
        EXPECT_EQ(v, out[i]);
    }
    Clamp_Percent(nullptr);
}

// Page and record: the layouts and the switches that go through the page.
TEST_F(SettingsPage, PageAndRecordCopies) {
    struct Case {
        int weld_type, all_round, layout;
    };
    const Case cases[] = {{0, 1, 1}, {2, 1, 2}, {2, 0, 0}, {0, 0, 0}};
    for (const Case& k : cases) {
        c_.weld_type = k.weld_type;
        c_.all_round = k.all_round;
        c_.contact_share = 0.25;
        c_.no_length_check = 1;
        EXPECT_EQ(Weld_Settings_To_Page(&c_), k.layout);
        EXPECT_NEAR(Weld_Settings_State().contact_percent, 25, 1e-12);
        EXPECT_EQ(Weld_Settings_State().length_check, 0);
        c_.weld_type = 4;
        c_.all_round = 7;
        Page_To_Weld_Settings(&c_);
        EXPECT_EQ(c_.weld_type, k.weld_type);
        EXPECT_EQ(c_.all_round, k.all_round);
        EXPECT_NEAR(c_.contact_share, 0.25, 1e-12);
        EXPECT_EQ(c_.no_length_check, 1);
    }
}

// Design code 1 forces fillet welds, the simplified and elastic methods, no
// contact share and no adapt.
TEST_F(SettingsPage, DinForcesItsSimplifications) {
    c_.design_code = 1;
    c_.weld_type = WELD_TYPE_BUTT;
    c_.all_round = 1;
    Model_To_Page(&c_);
    c_.weld_method = 1;
    c_.section_method = 1;
    c_.weld_adapt = 1;
    Weld_Settings_State().contact_percent = 30;
    Normalise_Weld_Component(&c_);
    EXPECT_EQ(c_.weld_type, WELD_TYPE_FILLET);
    EXPECT_EQ(c_.weld_method, 0);
    EXPECT_EQ(c_.section_method, 0);
    EXPECT_NEAR(c_.contact_share, 0, 1e-12);
    EXPECT_EQ(c_.weld_adapt, 0);
    EXPECT_EQ(Weld_Settings_State().not_din, 0);
    EXPECT_EQ(Weld_Settings_State().layout, LAYOUT_ALL_ROUND_FILLET);
}

// A preset of 6 on an I with eight numbered slots: every numbered slot with a
// length takes the throat, a_w2 and a_wfu too; a slot of length 0 keeps its
// own.
TEST_F(SettingsPage, PresetSetsTheThroatsOfTheWeldsWithALength) {
    component_test::Parametric_I(&c_.profil);
    c_.all_round = 0;
    Model_To_Page(&c_);
    Normalise_Weld_Component(&c_);
    for (int i = 0; i < kWeldSlots; ++i) {
        c_.weld_number[i] = i < 8 ? i + 1 : 0;
        c_.weld_throat[i] = 3;
        c_.weld_length[i] = i < 8 ? 50 : 0;
    }
    c_.weld_length[4] = 0;
    c_.a_w1 = 6;
    Weld_Settings_State().preset_flag = 1;
    Normalise_Weld_Component(&c_);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(c_.weld_throat[i], i == 4 ? 3 : 6, 1e-12) << i;
    EXPECT_NEAR(c_.weld_throat[9], 3, 1e-12);
    EXPECT_NEAR(c_.a_w2, 6, 1e-12);
    EXPECT_NEAR(c_.a_wfu, 6, 1e-12);
    EXPECT_EQ(Weld_Settings_State().preset_flag, 0);
}

// The same profile keeps the user's lengths; a new one refills them; a record
// read or imported keeps its single welds.
TEST_F(SettingsPage, WeldSlotsAreRefilledOnlyForAProfileTheUserChanged) {
    component_test::Parametric_I(&c_.profil);
    c_.all_round = 0;
    Model_To_Page(&c_);
    Normalise_Weld_Component(&c_);
    c_.weld_length[0] = 42;
    Normalise_Weld_Component(&c_);
    EXPECT_NEAR(c_.weld_length[0], 42, 1e-12);
    c_.profil.h = 320;
    Normalise_Weld_Component(&c_);
    EXPECT_NEAR(c_.weld_length[0], 100, 1e-12); // the stand-in's first slot
    // An imported connection: another profile with its own single welds.
    Weld_Component imported{};
    component_test::Full_Connection(&imported);
    imported.weld_type = WELD_TYPE_FILLET;
    imported.profil.h = 280;
    imported.weld_length[0] = 77;
    Copy_Weld_Component(&imported, &c_);
    Model_To_Page(&c_);
    Normalise_Weld_Component(&c_);
    EXPECT_NEAR(c_.weld_length[0], 77, 1e-12);
    EXPECT_EQ(c_.all_round, 0);
    Release_Weld_Component(&imported);
}

// The sketch of single welds: a weld of 0.05 mm is not drawn but its number
// is; one of 100 mm is drawn along the top of the top flange.
TEST_F(SettingsPage, ShortWeldIsNumberedButNotDrawn) {
    Open();
    component_test::Parametric_I(&c_.profil);
    c_.all_round = 0;
    Model_To_Page(&c_);
    for (int i = 0; i < kWeldSlots; ++i) c_.weld_number[i] = 0;
    c_.weld_number[0] = 1;
    c_.weld_throat[0] = 5;
    Fit_Sketch_Box(15, 410, 170, &c_);
    ASSERT_EQ(Weld_Settings_State().box_w, 85); // 150 mm at 170 / 300 pixels per mm
    // The weld colour, blue: what the sketch puts on its row and above it.
    const auto blue = [](int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const uint32_t p = Screen_Pixel(x, y);
                n += (p & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60 && ((p >> 16) & 0xFF) < 60;
            }
        return n;
    };
    // The origin of an I is the top centre: (142, 100).
    for (double length : {0.05, 100.0}) {
        SCOPED_TRACE(length);
        pxBgc(WHITE_CI);
        pxCls();
        c_.weld_length[0] = length;
        Draw_Weld_Settings_Sketch(100, 100, 185, 270, &c_);
        const int line = blue(112, 100, 172, 101);
        if (length < 1)
            EXPECT_EQ(line, 0);
        else
            EXPECT_GE(line, 50);              // 100 mm at 0.567 pixels per mm
        EXPECT_GT(blue(130, 85, 155, 97), 0); // the number "1" above the weld
    }
}

// With the all-round butt weld not through the plate its throat fields stand
// on the row of "nicht durchgeschweißt", below the fillet weld's row, with the
// check of the throat after them; with the fillet weld on the fillet's row.
TEST_F(SettingsPage, ThroatFieldsStandOnTheRowOfTheChosenAllRoundWeld) {
    component_test::Parametric_I(&c_.profil);
    struct Case {
        int         weld_type;
        const char* row_label;
    };
    for (const Case k : {Case{WELD_TYPE_BUTT, "nicht durchgeschweißt"},
                         Case{WELD_TYPE_FILLET, "umlaufende Kehlnaht"}}) {
        SCOPED_TRACE(k.row_label);
        c_.all_round = 1;
        c_.weld_type = k.weld_type;
        c_.full_penetration = 0;
        Model_To_Page(&c_);
        Build();
        const View_Item* row = nullptr;
        for (const View_Item* it : Items(VI_RADIO))
            if (it->text && std::string(it->text) == k.row_label) row = it;
        ASSERT_NE(row, nullptr);
        for (const double* throat : {&c_.a_w1, &c_.a_w2, &c_.a_wfu}) {
            const View_Item* field = Bound(throat);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->y, row->y);
            EXPECT_GT(field->x, row->x + Text_Width_In_Font(row->text, 0x1000));
        }
        const View_Item* check = nullptr;
        for (const View_Item* it : Items(VI_CHECK))
            if (it->text && std::string(it->text) == "Überprüfung der Nahtdicke") check = it;
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->y, row->y);
        EXPECT_GT(check->x, Bound(&c_.a_w1)->x);
    }
}

// Export and import clicked in one turn: the import runs first.
std::string g_order;
TEST_F(SettingsPage, ImportRunsBeforeExport) {
    g_order.clear();
    Settings_Page_Services s{};
    s.import_data = [] {
        g_order += "I";
        return 0;
    };
    s.export_data = [] {
        g_order += "E";
        return 0;
    };
    Set_Settings_Page_Services(&s);
    Open("text j\n"); // "Ja": the data may be replaced
    Weld_Settings_State().export_flag = 1;
    Weld_Settings_State().import_flag = 1;
    Run_Pending_Import_Export();
    EXPECT_EQ(g_order, "IE");
    EXPECT_EQ(Weld_Settings_State().export_flag, 0);
    EXPECT_EQ(Weld_Settings_State().import_flag, 0);
    Run_Pending_Import_Export();
    EXPECT_EQ(g_order, "IE");
}

// "Daten importieren" asks first: "Nein", Escape and Enter import nothing.
TEST_F(SettingsPage, ImportAsksFirstAndOnlyYesImports) {
    struct Case {
        const char* answer;
        const char* order;
    };
    for (const Case k : {Case{"text j\n", "I"}, Case{"text n\n", ""}, Case{"key Esc\n", ""},
                         Case{"key Enter\n", ""}}) {
        SCOPED_TRACE(k.answer);
        g_order.clear();
        Settings_Page_Services s{};
        s.import_data = [] {
            g_order += "I";
            return 0;
        };
        Set_Settings_Page_Services(&s);
        Open(k.answer);
        Weld_Settings_State().import_flag = 1;
        Run_Pending_Import_Export();
        EXPECT_EQ(g_order, k.order);
        EXPECT_EQ(Weld_Settings_State().import_flag, 0);
        View_Area_Close_All();
        View_Area_Reset_All();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        Init_Prop_Sheets();
    }
}

// The edition chosen on the page decides the grade list of the uniform grade:
// the 26 ordinary grades of the older edition, with the 2025 edition also
// S500 to S690 Q/QL/QL1 (31 positions with the separator). S690 Q/QL/QL1 gets
// its values at once (EN 1993-1-12: f_y 690, f_u 770 N/mm² for t <= 40 mm);
// back in the older edition the grade is S235 again, on the record and in
// the list alike.
TEST_F(SettingsPage, TheChosenEditionDecidesTheGradeList) {
    std::string script = "click 205 37\nkey Down\nkey Enter\nkey Esc\nclick 625 59\n";
    for (int i = 0; i < 30; ++i) script += "key Down\n";
    script += "key Enter\nkey Esc\nclick 205 37\nkey Up\nkey Enter\nkey Esc\n";
    Open(script);
    const auto grade_list = [this]() -> const View_Item* {
        for (const View_Item* it : Items(VI_CHOICE))
            if (it->x == 620 && it->y == 64) return it;
        return nullptr;
    };
    // One turn of the edit loop: the event, the normalisation, the page built anew.
    const auto turn = [this] {
        EXPECT_EQ(View_Area_Handle_Event(area_), 1);
        Normalise_Weld_Component(&c_);
        Build();
    };
    Normalise_Weld_Component(&c_);
    Build();
    const View_Item* edition = Bound(&c_.edition_flag);
    ASSERT_NE(edition, nullptr);
    EXPECT_EQ(edition->x, 200);
    EXPECT_EQ(edition->y, 42);
    ASSERT_NE(grade_list(), nullptr);
    EXPECT_EQ(grade_list()->extra, 26);

    turn(); // "Ausgabe 2025"
    EXPECT_EQ(c_.edition_flag, 1);
    EXPECT_EQ(Code_Edition_Flag, 1);
    ASSERT_NE(grade_list(), nullptr);
    EXPECT_EQ(grade_list()->extra, 31);

    turn(); // S690 Q/QL/QL1, the last position
    EXPECT_EQ(Grade_Sheet_Position(0), 30);
    EXPECT_EQ(c_.material.grade, 34);
    Normalise_Weld_Component(&c_);
    EXPECT_EQ(c_.material.grade, 34);
    EXPECT_DOUBLE_EQ(c_.material.f_y, 690.0);
    EXPECT_DOUBLE_EQ(c_.material.f_u, 770.0);
    EXPECT_DOUBLE_EQ(c_.profil.grade.f_y, 690.0);
    EXPECT_DOUBLE_EQ(c_.plate.material.f_y, 690.0);

    turn(); // "Ausgabe 2010"
    EXPECT_EQ(Code_Edition_Flag, 0);
    EXPECT_EQ(c_.material.grade, 0);
    EXPECT_DOUBLE_EQ(c_.material.f_y, 235.0);
    EXPECT_DOUBLE_EQ(c_.plate.material.f_y, 235.0);
    ASSERT_NE(grade_list(), nullptr);
    EXPECT_EQ(grade_list()->extra, 26);
    EXPECT_EQ(*grade_list()->bound_int, 0);
    EXPECT_EQ(Text("S690 Q/QL/QL1"), nullptr);
}

} // namespace
