// The demo position of examples/demo/: its input file is exactly what the
// writer puts out for the demo connection (a rolled IPE 300 welded all round
// with fillet welds of 5 mm, three load combinations), and it reads back.
// With EC3_UPDATE_DEMO=1 the test writes the files instead.

#include <gtest/gtest.h>

#include <string>

#include "nad/nad_input_name.h"
#include "position/input_file.h"
#include "support/component_fixture.h"
#include "support/example_files.h"
#include "support/scratch.h"

namespace {

const std::string kDemo = std::string(EC3_SOURCE_DIR) + "/examples/demo/";

// The demo connection: an IPE 300 in S235 (catalogue dimensions h 300, b 150,
// t_w 7.1, t_f 10.7, r 15 mm) welded all round with fillet welds of a = 5 mm
// to a plate of 20 mm, section check off, print level 1 with graphics. The
// weld slots are the weld design's for the profile.
//
// Load combinations (kN, kNm). Fillet weld resistance by the directional
// method, EN 1993-1-8 4.5.3.2: f_u / (beta_w gamma_M2) = 360 / (0.8 * 1.25)
// = 360 N/mm². Combination 3 is far beyond it: N = 900 kN over the weld area
// of about 1100 mm * 5 mm alone gives sigma = tau = 900e3 / 5500 / sqrt(2)
// = 116 N/mm², sqrt(116² + 3 * 116²) = 232 N/mm², and M_y = 120 kNm adds a
// flange force of 120e6 / 289 = 415 kN on a flange weld of about 1400 mm²,
// sqrt(4) * 415e3 / 1400 / sqrt(2) = 419 N/mm² on its own.
void Demo_Connection(Weld_Component* r) {
    example_files::Rolled_Library_Connection(r, PROFIL_I, "IPE300", 300, 150, 7.1, 10.7, 15, 0);
    r->plate.t = 20;
    r->section_check = 0;
    r->all_round = 1;
    r->weld_type = WELD_TYPE_FILLET;
    r->a_w1 = r->a_w2 = r->a_wfu = 5;
    Check_Weld_Profil_Source(r, nullptr, 0);
    for (int i = 0; i < r->weld_count; ++i) r->weld_throat[i] = 5;
    Alloc_Load_Cases(r, 3);
    struct Row {
        const char* name;
        double      N, My, Vz, Mz, Vy, Mx; // kN, kNm
    };
    const Row kRows[3] = {{"Eigengewicht + Schnee", -200, 60, 80, 0, 0, 0},
                          {"Wind links", 50, -40, 30, 8, 10, 0},
                          {"Anprall", 900, 120, 60, 10, 20, 0}};
    for (int i = 0; i < 3; ++i) {
        Weld_Load_Case& lc = r->load_cases[i];
        snprintf(lc.name, sizeof lc.name, "%s", kRows[i].name);
        lc.N = kRows[i].N * 1e3;
        lc.Vz = kRows[i].Vz * 1e3;
        lc.Vy = kRows[i].Vy * 1e3;
        lc.My = kRows[i].My * 1e6;
        lc.Mz = kRows[i].Mz * 1e6;
        lc.Mx = kRows[i].Mx * 1e6;
    }
    r->print_control.graphics = 1;
    r->print_control.result_level = 1;
}

// The position text file: three lines, the second the number, the third the
// title (CP850).
const std::string kPositionText = "DEMO\n1\nTrägeranschluss IPE 300, umlaufende Kehlnaht\n";

class DemoPosition : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        NAD_Set_Active_Name("Deutschland");
    }
    void TearDown() override {
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
};

} // namespace

TEST_F(DemoPosition, InputFileIsTheWritersAndReadsBack) {
    Weld_Component demo{};
    Demo_Connection(&demo);
    Weld_Component back{};
    ASSERT_NO_FATAL_FAILURE(
        example_files::Check_Example_Files(&demo, kDemo + "DEMO_01", kPositionText, &back));
    component_test::Expect_Same_Connection(demo, back);
    EXPECT_STREQ(NAD_Active_Name(), "Deutschland");
    EXPECT_EQ(back.profil.source, PROFIL_LIBRARY);
    EXPECT_EQ(component_test::Name_Of(back.profil.name), "IPE300");
    EXPECT_NEAR(back.profil.h, 300, 1e-9);
    EXPECT_NEAR(back.plate.t, 20, 1e-9);
    EXPECT_EQ(back.section_check, 0);
    EXPECT_EQ(back.print_control.result_level, 1);
    EXPECT_EQ(back.print_control.graphics, 1);
    EXPECT_EQ(back.weld_count, 12);
    EXPECT_EQ(back.all_round, 1);
    EXPECT_EQ(back.weld_type, WELD_TYPE_FILLET);
    EXPECT_NEAR(back.a_w1, 5, 1e-12);
    ASSERT_EQ(back.lk_count, 3);
    EXPECT_STREQ(back.load_cases[1].name, "Wind links");
    EXPECT_NEAR(back.load_cases[1].My, -40e6, 1e-6);
    Release_Weld_Component(&demo);
    Release_Weld_Component(&back);
}
