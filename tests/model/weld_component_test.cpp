// The connection record: initialisation, the defaults of a new connection,
// the deep copy, and the weld layout prepared for the profile (the slots
// single welds do not use, butt weld throats from the plate thicknesses, the
// refusal of imported sections outside EN 1993).

#include "model/weld_component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "base/free_text.h"
#include "printout/markup.h"
#include "printout/zoz_capture.h"
#include "profiles/imported_sections.h"
#include "profiles/profile_copy.h"
#include "support/component_fixture.h"
#include "support/printout_lines.h"
#include "weld/weld_group.h"

using component_test::g_boxes;

namespace {

class WeldComponent : public component_test::Component_Test {
protected:
    Weld_Component r{};
    void           TearDown() override {
        Release_Weld_Component(&r);
        Component_Test::TearDown();
    }
};

// A record holding three load combinations, results and remarks.
void Fill(Weld_Component* r) {
    Alloc_Load_Cases(r, 3);
    r->force_units = 2;
    strcpy(r->load_cases[1].name, "Wind");
    r->load_cases[1].N = 1000;
    Alloc_Lk_Results(r, 3);
    r->results[2].U_weld = 0.7;
    r->max_util = 0.7;
    r->max_lk = 3;
    r->print_control.remarks = Text_Alloc_Copy("Bemerkung", 9);
}

} // namespace

TEST_F(WeldComponent, InitLeavesOneBlankLoadCaseAndOneZeroedResult) {
    Init_Weld_Component(&r);
    Fill(&r);
    r.weld_number[5] = 7;
    r.a_w1 = 3;
    Init_Weld_Component(&r);
    ASSERT_EQ(r.lk_count, 1);
    EXPECT_STREQ(r.load_cases[0].name, " ");
    EXPECT_NEAR(r.load_cases[0].N, 0, 1e-12);
    EXPECT_EQ(r.force_units, 0);
    ASSERT_EQ(r.results_count, 1);
    EXPECT_NEAR(r.results[0].U_weld, 0, 1e-12);
    EXPECT_EQ(r.max_lk, -1);
    EXPECT_NEAR(r.max_util, 0, 1e-12);
    EXPECT_EQ(r.weld_number[5], 0);
    EXPECT_NEAR(r.a_w1, 0, 1e-12);
    EXPECT_EQ(r.print_control.remarks, nullptr);
    EXPECT_NEAR(r.material.E, 210000, 1e-9); // Material_Init's steel defaults
    Clear_Weld_Component(&r);
    EXPECT_EQ(r.lk_count, 1);
    Clear_Weld_Component(nullptr);
    Init_Weld_Component(nullptr);
}

// The defaults of a new connection as the record's table gives them.
TEST_F(WeldComponent, DefaultsOfANewConnection) {
    Init_Weld_Component(&r);
    r.print_control.remarks = Text_Alloc_Copy("alte Bemerkung", 14);
    Default_Weld_Component(&r);
    EXPECT_EQ(r.print_control.remarks, nullptr); // freed before the defaults
    EXPECT_EQ(r.design_code, 0);
    EXPECT_EQ(r.edition_flag, 0);
    EXPECT_NEAR(r.gamma_M, 1.1, 1e-12);
    EXPECT_EQ(r.partial_factors.standardised, 1);
    EXPECT_NEAR(r.partial_factors.gamma_M0, 1.0, 1e-12); // the annex's built-in set
    EXPECT_NEAR(r.partial_factors.gamma_M1, 1.0, 1e-12);
    EXPECT_NEAR(r.partial_factors.gamma_M2, 1.25, 1e-12);
    EXPECT_EQ(r.section_check, 1);
    EXPECT_EQ(r.section_method, 0);
    EXPECT_EQ(r.weld_method, 1);
    EXPECT_EQ(r.uniform_grade, 1);
    EXPECT_EQ(r.material.grade, 0);
    EXPECT_EQ(r.material.kind, 0);
    EXPECT_NEAR(r.material.f_y, 235, 1e-9); // S235 up to 40 mm
    // HE 280 A from the profile table: h 270, b 280, t_w 8, t_f 13 mm.
    EXPECT_EQ(r.profil.source, PROFIL_LIBRARY);
    EXPECT_EQ(r.profil.type, PROFIL_H);
    EXPECT_STREQ(r.profil.name, "HE280A");
    EXPECT_NEAR(r.profil.h, 270, 1e-9);
    EXPECT_NEAR(r.profil.b_fo, 280, 1e-9);
    EXPECT_NEAR(r.profil.t_w, 8, 1e-9);
    EXPECT_NEAR(r.profil.t_fo, 13, 1e-9);
    EXPECT_NEAR(r.plate.t, 35, 1e-12);
    EXPECT_NEAR(r.plate.material.f_y, 235, 1e-9);
    EXPECT_EQ(r.weld_type, WELD_TYPE_FILLET);
    EXPECT_EQ(r.all_round, 0);
    EXPECT_NEAR(r.a_w1, 5, 1e-12);
    EXPECT_NEAR(r.a_w2, 5, 1e-12);
    EXPECT_NEAR(r.a_wfu, 5, 1e-12);
    // The twelve slots of the I family, each with a throat of 5 mm; single
    // welds do not use the slots 9 to 14 of an H section.
    ASSERT_EQ(r.weld_count, 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(r.weld_throat[i], 5, 1e-12);
        EXPECT_NEAR(r.weld_length[i], 100 + i, 1e-12);
        EXPECT_EQ(r.weld_number[i], i < 8 ? i + 1 : 0);
    }
    EXPECT_NEAR(r.weld_throat[12], 0, 1e-12);
    EXPECT_EQ(r.shear_split, 0);
    EXPECT_NEAR(r.contact_share, 0, 1e-12);
    EXPECT_EQ(r.filler_class, 0);
    EXPECT_NEAR(r.f_u_FM, 500, 1e-12); // G42
    EXPECT_EQ(r.lk_count, 1);
    EXPECT_EQ(r.force_units, 0);
    EXPECT_NEAR(r.print_control.scale, 5.0, 1e-12);
    EXPECT_EQ(r.max_lk, -1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(WeldComponent, CopyIsDeepAndLeavesTheResultsOut) {
    Default_Weld_Component(&r);
    Fill(&r);
    r.weld_type = WELD_TYPE_BUTT;
    r.weld_throat[19] = 3.5;
    r.f_u_FM = 777;
    Weld_Component c{};
    Copy_Weld_Component(&r, &c);
    EXPECT_EQ(c.lk_count, 3);
    EXPECT_EQ(c.force_units, 2);
    EXPECT_STREQ(c.load_cases[1].name, "Wind");
    EXPECT_NEAR(c.load_cases[1].N, 1000, 1e-12);
    EXPECT_NE(c.load_cases, r.load_cases);
    ASSERT_NE(c.print_control.remarks, nullptr);
    EXPECT_NE(c.print_control.remarks, r.print_control.remarks);
    EXPECT_STREQ(c.print_control.remarks, "Bemerkung");
    EXPECT_EQ(Profil_Equal(&c.profil, &r.profil), 1);
    EXPECT_EQ(Plate_Equal(&c.plate, &r.plate), 1);
    EXPECT_EQ(c.weld_type, WELD_TYPE_BUTT);
    EXPECT_NEAR(c.weld_throat[19], 3.5, 1e-12);
    EXPECT_NEAR(c.f_u_FM, 777, 1e-12);
    EXPECT_EQ(c.weld_count, r.weld_count);
    // The results stay as the initialisation left them.
    EXPECT_EQ(c.results_count, 1);
    EXPECT_NEAR(c.results[0].U_weld, 0, 1e-12);
    EXPECT_NEAR(c.max_util, 0, 1e-12);
    EXPECT_EQ(c.max_lk, -1);
    // Changing the source afterwards leaves the copy.
    r.load_cases[1].N = 5;
    r.print_control.remarks[0] = 'X';
    EXPECT_NEAR(c.load_cases[1].N, 1000, 1e-12);
    EXPECT_STREQ(c.print_control.remarks, "Bemerkung");
    // A copy onto itself changes nothing.
    Copy_Weld_Component(&c, &c);
    EXPECT_EQ(c.lk_count, 3);
    Copy_Weld_Component_Checked(nullptr, &c);
    EXPECT_EQ(c.lk_count, 3);
    Release_Weld_Component(&c);
}

// Full-penetration butt welds on an I section (t_fo 12, t_w 8, t_fu 10):
// three throats of t_fo/2, two of t_w/2, three of t_fu/2; slots 9 to 12 lose
// their numbers.
TEST_F(WeldComponent, FullPenetrationButtWeldsTakeHalfThePlateThicknesses) {
    Init_Weld_Component(&r);
    component_test::Parametric_I(&r.profil);
    r.plate.t = 20;
    r.weld_type = WELD_TYPE_BUTT;
    r.full_penetration = 1;
    for (double& a : r.weld_throat) a = 9;
    ASSERT_EQ(Check_Weld_Profil_Source(&r, nullptr, 0), 0);
    const double want[20] = {6, 6, 4, 5, 5, 6, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(r.weld_throat[i], want[i], 1e-12);
        EXPECT_EQ(r.weld_number[i], i < 8 ? i + 1 : 0);
    }
    EXPECT_EQ(r.weld_count, 12);
}

struct Butt_Case {
    const char* what;
    double      a2;       // throat of slot 2, the other side of the top flange
    int         no_check; // no_throat_check
    double      a1, a2_out;
};

// A partial-penetration butt weld on a 12 mm flange: 12 - 3 = 9 mm from one
// side, 4.5 mm from both; without the throat check 12 and 6 mm.
TEST_F(WeldComponent, PartialPenetrationIsLimitedByTheFlange) {
    const Butt_Case kCases[] = {{"one side", 0, 0, 9, 0},
                                {"both sides", 10, 0, 4.5, 4.5},
                                {"one side, no throat check", 0, 1, 12, 0},
                                {"both sides, no throat check", 10, 1, 6, 6}};
    for (const Butt_Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Init_Weld_Component(&r);
        component_test::Parametric_I(&r.profil);
        r.plate.t = 20;
        r.weld_type = WELD_TYPE_BUTT;
        r.no_throat_check = c.no_check;
        r.weld_throat[0] = 14;
        r.weld_length[0] = 150;
        r.weld_throat[1] = c.a2;
        r.weld_length[1] = 150;
        r.weld_throat[2] = 3; // web, t_w 8: 8 - 3 = 5 from one side, 3 stays
        r.weld_length[2] = 200;
        ASSERT_EQ(Check_Weld_Profil_Source(&r, nullptr, 0), 0);
        EXPECT_NEAR(r.weld_throat[0], c.a1, 1e-12);
        EXPECT_NEAR(r.weld_throat[1], c.a2_out, 1e-12);
        EXPECT_NEAR(r.weld_throat[2], 3, 1e-12);   // never raised
        EXPECT_NEAR(r.weld_length[0], 150, 1e-12); // single welds keep their lengths
    }
}

TEST_F(WeldComponent, PenetrationDepth) {
    struct Case {
        double t;
        int    no_check;
        double depth;
    };
    const Case kCases[] = {{10, 0, 7},  {15, 0, 12}, {20, 0, 16},
                           {40, 0, 32}, {12, 1, 12}, {2, 0, -1}};
    for (const Case& c : kCases) EXPECT_NEAR(Butt_Weld_Depth(c.t, c.no_check), c.depth, 1e-12);
    // A plate too thin for any penetration leaves a throat of 0.
    Init_Weld_Component(&r);
    component_test::Parametric_I(&r.profil);
    r.profil.t_w = 2;
    r.weld_type = WELD_TYPE_BUTT;
    r.weld_throat[2] = 3;
    r.weld_length[2] = 100;
    Check_Weld_Profil_Source(&r, nullptr, 0);
    EXPECT_NEAR(r.weld_throat[2], 0, 1e-12);
}

// An imported section under design code 1 (material kind 1) is refused with
// the message and the printout line, and the record stays as it was.
TEST_F(WeldComponent, ImportedSectionOutsideEN1993IsRefused) {
    Init_Weld_Component(&r);
    r.profil.source = PROFIL_IMPORTED;
    r.material.kind = 1;
    r.weld_number[3] = 17;
    r.weld_throat[3] = 4;
    r.a_wfu = 6;
    r.f_u_FM = 0;
    r.plate.t = 0; // the plate check would complain
    Zoz_Capture doc;
    EXPECT_EQ(Check_Weld_Profil_Source(&r, doc.file(), 1), 1);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "|Bei Querschnitten, die mit ZT-SECT erzeugt wurden,\n"
                          "können die Schweißnähte nicht nachgewiesen werden.");
    const auto lines = Printed_Lines(doc);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string("Bei Querschnitten, die mit ZT-SECT erzeugt wurden, können die "
                                    "Schweißnähte nicht nachgewiesen werden ") +
                            Markup_Alarm());
    EXPECT_EQ(r.weld_number[3], 17);
    EXPECT_NEAR(r.weld_throat[3], 4, 1e-12);
    EXPECT_NEAR(r.a_wfu, 6, 1e-12);
    EXPECT_NEAR(r.f_u_FM, 0, 1e-12); // the filler step did not run

    // Steel to EN 1993 without the section's geometry: nothing to verify.
    g_boxes.clear();
    r.material.kind = 0;
    r.plate.t = 20;
    EXPECT_EQ(Check_Weld_Profil_Source(&r, nullptr, 0), 1);
    // With its geometry (a polygon section and its stored values):
    // accepted, the user's slots are not touched.
    r.f_u_FM = 0;
    Imported_Section* s = New_Imported_Section();
    Profil_Import_Add_Ref(s, 1);
    r.profil.import = s;
    r.profil.import_kind = 1;
    r.profil.A_imp = 4000;
    EXPECT_EQ(Check_Weld_Profil_Source(&r, nullptr, 0), 0);
    EXPECT_EQ(r.weld_number[3], 17);
    EXPECT_NEAR(r.weld_throat[3], 4, 1e-12);
    EXPECT_NEAR(r.f_u_FM, 500, 1e-12);
    EXPECT_TRUE(g_boxes.empty());
    Release_Profil(&r.profil);
    Init_Profil(&r.profil);
    Reset_Imported_Sections();
}

TEST_F(WeldComponent, SingleWeldSlotsByProfileType) {
    struct Case {
        int              type;
        std::vector<int> unnumbered; // slots counted from 1
    };
    const Case kCases[] = {{PROFIL_ANGLE, {9, 10}},
                           {PROFIL_U, {9, 10}},
                           {PROFIL_I, {9, 10, 11, 12}}, // 13, 14 beyond the 12 slots
                           {PROFIL_T, {9, 10, 11}},
                           {PROFIL_RHS, {}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        Init_Weld_Component(&r);
        component_test::Parametric_I(&r.profil);
        r.profil.type = c.type;
        Check_Weld_Profil_Source(&r, nullptr, 0);
        const int n = component_test::Slots_Of_Type(c.type);
        for (int i = 1; i <= n; ++i) {
            const bool off =
                std::find(c.unnumbered.begin(), c.unnumbered.end(), i) != c.unnumbered.end();
            EXPECT_EQ(r.weld_number[i - 1], off ? 0 : i) << "slot " << i;
        }
    }
    // Round bars and tubes are welded all round.
    for (int type : {PROFIL_ROUND, PROFIL_TUBE}) {
        Init_Weld_Component(&r);
        r.profil.type = type;
        r.profil.h = 100;
        r.profil.t_w = 5;
        Check_Weld_Profil_Source(&r, nullptr, 0);
        EXPECT_EQ(r.all_round, 1) << type;
    }
}

TEST_F(WeldComponent, AllRoundWeldTakesTheProfilesLengths) {
    Init_Weld_Component(&r);
    component_test::Parametric_I(&r.profil);
    r.profil.type = PROFIL_ANGLE;
    r.all_round = 1;
    r.a_wfu = 5;
    r.weld_length[0] = 7;
    Check_Weld_Profil_Source(&r, nullptr, 0);
    EXPECT_NEAR(r.a_wfu, 0, 1e-12); // an angle has no bottom flange weld
    EXPECT_NEAR(r.weld_length[0], 100, 1e-12);
    EXPECT_EQ(r.weld_number[8], 9); // all round keeps every slot
    // An I section keeps a_wfu.
    component_test::Parametric_I(&r.profil);
    r.a_wfu = 5;
    Check_Weld_Profil_Source(&r, nullptr, 0);
    EXPECT_NEAR(r.a_wfu, 5, 1e-12);
}

TEST_F(WeldComponent, FillerMetalStrengthOfTheClass) {
    struct Case {
        int    cls, user;
        double stored, want;
    };
    const Case kCases[] = {{0, 0, 0, 500}, {1, 0, 0, 530},   {2, 0, 0, 770},
                           {3, 0, 0, 940}, {2, 1, 600, 600}, {7, 0, 610, 610}};
    for (const Case& c : kCases) {
        Init_Weld_Component(&r);
        component_test::Parametric_I(&r.profil);
        r.filler_class = c.cls;
        r.filler_user = c.user;
        r.f_u_FM = c.stored;
        Check_Weld_Profil_Source(&r, nullptr, 0);
        EXPECT_NEAR(r.f_u_FM, c.want, 1e-12) << c.cls;
    }
}

// Without a start-up call the weld slots are the weld design's: the I family
// has 12, and a null setter restores them.
TEST_F(WeldComponent, WeldPositionsAreTheWeldDesignsByDefault) {
    Set_Weld_Positions_Source(nullptr);
    EXPECT_EQ(Get_Weld_Positions_Source(), &Weld_Positions_Of_Profil);
    Init_Weld_Component(&r);
    component_test::Parametric_I(&r.profil);
    r.plate.t = 20;
    r.all_round = 1;
    EXPECT_EQ(Check_Weld_Profil_Source(&r, nullptr, 0), 0);
    EXPECT_EQ(r.weld_count, 12);
    double l[kWeldSlots];
    int    n[kWeldSlots];
    EXPECT_EQ(Weld_Positions_Of_Profil(&r.profil, l, n), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.weld_number[i], n[i]);
        EXPECT_NEAR(r.weld_length[i], l[i], 1e-9);
    }
    Default_Weld_Component(&r);
    EXPECT_EQ(r.weld_count, 12);
    EXPECT_NEAR(r.weld_throat[0], 5, 1e-12);
}

TEST_F(WeldComponent, WeldTypeNames) {
    EXPECT_STREQ(Weld_Type_Name(WELD_TYPE_FILLET), "Kehlnaht      ");
    EXPECT_STREQ(Weld_Type_Name(WELD_TYPE_PLUG), "Lochschweißung");
    EXPECT_EQ(strlen(Weld_Type_Name(WELD_TYPE_PLUG)), 14u); // ß is one byte
    EXPECT_STREQ(Weld_Type_Name(5), "");
    EXPECT_STREQ(Weld_Type_Name(-1), "");
}

TEST_F(WeldComponent, MessagesAreNotShownInRefreshMode) {
    Frame_Set_Refresh_Mode(1);
    Init_Weld_Component(&r);
    r.profil.source = PROFIL_IMPORTED;
    r.material.kind = 2;
    EXPECT_EQ(Check_Weld_Profil_Source(&r, nullptr, 1), 1);
    EXPECT_TRUE(g_boxes.empty());
}

// A plate that fails its check: the layout is prepared all the same, and the
// answer says the connection is not verified.
TEST_F(WeldComponent, PlateFailingItsCheckLeavesTheConnectionUnverified) {
    for (double t : {0.0, 0.05, 1e308}) {
        SCOPED_TRACE(t);
        Init_Weld_Component(&r);
        component_test::Parametric_I(&r.profil);
        r.plate.t = t;
        r.all_round = 1;
        EXPECT_EQ(Check_Weld_Profil_Source(&r, nullptr, 0), 2);
        EXPECT_EQ(r.weld_count, 12);
    }
}
