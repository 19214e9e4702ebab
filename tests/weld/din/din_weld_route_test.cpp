// The DIN 18800 route of one load combination, checked against DIN 18800-1
// worked by hand: f_y,k = 240 N/mm² (S235, t <= 40 mm), alpha_w = 0.95 for
// fillet welds of S235, gamma_M = 1.1, so sigma_R,d = 218.2 and
// sigma_w,R,d = 207.3 N/mm².
#include "weld/din/din_weld_route.h"

#include "base/run_mode.h"
#include "printout/zoz_capture.h"
#include "profiles/profile_table.h"
#include "profiles/section_setup.h"
#include "sketch/din_profile_table.h"
#include "support/printout_lines.h"
#include "support/scratch.h"
#include "weld/din/din_fixture.h"
#include "weld/din/din_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

TEST_F(Din_Route, FlatBarWithAllRoundWeldWorkedByHand) {
    Flat_Bar();
    row.N = 100e3, row.Vz = 50e3;
    EXPECT_EQ(Din_Weld_Route(&w, &row, nullptr), 0);
    const Din_Weld_State& s = Din_State;
    // A_w = 2 (10 + 100) 4 mm² = 8.8 cm²; sigma_w = 100/8.8 = 11.36 kN/cm²;
    // tau_w = 50 / (2 100 4 mm²) = 6.25 kN/cm²; sigma_w,v = sqrt(113.6² + 62.5²).
    EXPECT_NEAR(s.a_wg, 8.8, 1e-9);
    EXPECT_NEAR(s.sigma_w_max, 113.6, 0.05);
    EXPECT_NEAR(s.tau_w, 62.5, 1e-6);
    EXPECT_NEAR(s.sigma_wv, 129.7, 0.05);
    EXPECT_NEAR(s.sigma_wrd, 0.95 * 240 / 1.1, 1e-9);
    // sigma = N/A = 100 N/mm², tau = 1.5 V/A = 75, sigma_v = sqrt(100² + 3 75²) = 163.9.
    EXPECT_NEAR(s.sigma_max, 100, 1e-6);
    EXPECT_NEAR(s.tau_max, 75, 1e-6);
    EXPECT_NEAR(s.sigma_v, 163.9, 0.05);
    EXPECT_NEAR(row.U_weld, 129.72 / 207.27, 0.0005);    // 0.626
    EXPECT_NEAR(row.U_section, 163.94 / 218.18, 0.0005); // 0.751
    EXPECT_NEAR(row.U_weld, 0.626, 0.0005);
    EXPECT_NEAR(row.U_section, 0.751, 0.0005);
    // With the section check off the section is not reported.
    w.section_check = 0;
    EXPECT_EQ(Din_Weld_Route(&w, &row, nullptr), 0);
    EXPECT_EQ(row.U_section, 0.0);
}

TEST_F(Din_Route, TubeWithSingleWeldTakesWeldOnesThroatForItsRing) {
    // D 100, t 5: A = pi/4 (100² - 90²) = 14.92 cm²; ring of a = 4:
    // A_w = pi D a = 12.57 cm². N = 100 kN: sigma = 67.0, sigma_w = 79.6 N/mm².
    Init_Profil(&w.profil);
    Din_S235(&w.profil.grade);
    w.profil.type = PROFIL_TUBE, w.profil.h = 100, w.profil.t_w = 5;
    w.all_round = 0, w.weld_number[0] = 1, w.weld_throat[0] = 4, w.weld_length[0] = 314;
    row.N = 100e3;
    EXPECT_EQ(Din_Weld_Route(&w, &row, nullptr), 0);
    EXPECT_NEAR(Din_State.sigma_max, 100 / (3.14159265 / 4 * 1900 / 100) * 10, 1e-3);
    EXPECT_NEAR(Din_State.sigma_w_max, 100 / (3.14159265 * 4) * 10, 1e-3);
    EXPECT_NEAR(row.U_weld, 79.58 / 207.27, 0.0005);
}

// User values: f_y of the record; alpha_w is what a DIN record holds in
// beta_w, while for an EN record (whose beta_w divides) it is the reference
// grade's: 0.6 for S460 (EN list position 7, table row 12), not beta_w 1.0.
TEST_F(Din_Route, WeldFactorOfUserValues) {
    struct Case {
        int    kind, ref_grade;
        double beta_w, alpha_w;
    };
    const Case cases[] = {{0, 7, 1.0, 0.6}, {1, 0, 0.8, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Flat_Bar();
        Material_Init(&w.plate.material);
        w.plate.material.kind = c.kind, w.plate.material.user_values = 1;
        w.plate.material.f_y = 460, w.plate.material.beta_w = c.beta_w;
        w.plate.material.ref_grade = c.ref_grade;
        row.N = 100e3;
        EXPECT_EQ(Din_Weld_Route(&w, &row, nullptr), 0);
        EXPECT_NEAR(Din_State.alpha_w, c.alpha_w, 1e-6);
        EXPECT_NEAR(Din_State.f_y_plate, 460, 1e-3);
    }
}

TEST_F(Din_Route, YieldStrengthOfThePlateAtItsThickness) {
    Flat_Bar();
    w.plate.t = 50; // S235 above 40 mm: 215 N/mm²
    row.N = 100e3;
    EXPECT_EQ(Din_Weld_Route(&w, &row, nullptr), 0);
    EXPECT_NEAR(Din_State.f_y_plate, 215, 1e-9);
    EXPECT_NEAR(Din_State.sigma_wrd, 0.95 * 215 / 1.1, 1e-9);
}

// Every combination that cannot be verified gives U_weld -1, never a NaN,
// and says why in the printout.
TEST_F(Din_Route, NotComputableCombinationsSayWhy) {
    struct Case {
        const char* what;
        void (*prepare)(Weld_Component&, Weld_Lk_Result&);
        const char* line;
        double      u_section;
    };
    const Case cases[] = {
        {"gamma_M 0", [](Weld_Component& c, Weld_Lk_Result&) { c.gamma_M = 0; },
         "Fehler bei der Berechnung der Grenzspannungen", -1},
        {"alpha_w 0 of user values",
         [](Weld_Component& c, Weld_Lk_Result&) {
             c.plate.material.user_values = 1, c.plate.material.f_y = 240,
             c.plate.material.beta_w = 0;
         },
         "Fehler bei der Berechnung der Grenzspannungen", -1},
        {"torsion on single welds",
         [](Weld_Component& c, Weld_Lk_Result& r) { c.all_round = 0, r.Mx = 2e6; },
         "Torsionsmoment M╬\\x╬r wird von diesen Schweißnähten nicht aufgenommen", -1},
        {"type 16", [](Weld_Component& c, Weld_Lk_Result&) { c.profil.type = PROFIL_BOX; },
         "Profil nicht implementiert  ê  Nachweise werden nicht geführt", -1},
        {"imported flat bar",
         [](Weld_Component& c, Weld_Lk_Result&) { c.profil.source = PROFIL_IMPORTED; },
         "Profil nicht implementiert  ê  Nachweise werden nicht geführt", -1},
        {"all-round throat 0", [](Weld_Component& c, Weld_Lk_Result&) { c.a_w1 = 0; },
         "Fehler bei der Berechnung des Schweißnahtnachweises", 163.94 / 218.18},
        {"aluminium", [](Weld_Component& c, Weld_Lk_Result&) { c.profil.grade.kind = 2; },
         "Fehler bei der Berechnung der Grenzspannungen", -1},
        {"force not a number", [](Weld_Component&, Weld_Lk_Result& r) { r.N = std::nan(""); },
         "Fehler bei der Berechnung der Querschnittstragfähigkeit", -1},
        {"no weld area",
         [](Weld_Component& c, Weld_Lk_Result&) {
             c.all_round = 0; // single welds without lengths
         },
         "Fehler bei der Berechnung des Schweißnahtnachweises", 163.94 / 218.18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Flat_Bar();
        Din_S235(&w.plate.material);
        w.gamma_M = 1.1;
        row = Weld_Lk_Result{};
        row.N = 100e3, row.Vz = 50e3;
        c.prepare(w, row);
        Zoz_Capture printout;
        EXPECT_EQ(Din_Weld_Route(&w, &row, printout.file()), 1);
        EXPECT_EQ(row.U_weld, -1.0);
        EXPECT_NEAR(row.U_section, c.u_section, 0.0005);
        // A computed combination whose welds failed has its chapter first.
        const auto lines = Printed_Lines(printout);
        ASSERT_GE(lines.size(), 1u);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(c.line) != std::string::npos;
        })) << lines[0];
    }
}

TEST_F(Din_Route, FailedSectionSetUpIsNotComputable) {
    Init_Profil(&w.profil);
    Din_S235(&w.profil.grade);
    w.profil.type = PROFIL_I;
    w.profil.h = 300, w.profil.b_fo = 150, w.profil.t_fo = 10.7, w.profil.t_w = 7.1;
    row.N = 100e3;
    Set_Section_Setup_Services(nullptr); // no thin-walled solver: no section values
    Invalidate_Cached_Section();
    Zoz_Capture printout;
    EXPECT_EQ(Din_Weld_Route(&w, &row, printout.file()), 1);
    Reset_Section_Setup_State();
    Invalidate_Cached_Section();
    EXPECT_EQ(row.U_weld, -1.0);
    EXPECT_EQ(row.U_section, -1.0);
    const auto lines = Printed_Lines(printout);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Fehler bei der Berechnung der Querschnittswerte"), std::string::npos);
}

TEST_F(Din_Route, TheSketchWritesNoScratchFile) {
    Scratch_Dir                 dir;
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    Flat_Bar();
    row.N = 100e3;
    EXPECT_EQ(Din_Weld_Route(&w, &row, nullptr), 0);
    std::filesystem::current_path(here);
    EXPECT_FALSE(File_Exists(dir / "file"));
    EXPECT_EQ(Din_Sketch.sk_stream, nullptr);
    EXPECT_EQ(Din_Sketch.target, DIN_SKETCH_NONE);
}

// The throat search: the smallest throat in steps of 0.5 mm whose weld
// utilisations are all at most 1. Flat bar 100 x 10, all-round, N = 100 kN:
// a = 2.0 gives 100 kN / 4.4 cm² = 227 N/mm² > 207.3, a = 2.5 gives 181.8.
TEST_F(Din_Route, ThroatSearch) {
    struct Case {
        double n, a_design;
        int    throat_limit;
    };
    const Case cases[] = {{100, 2.5, 0}, {10, 2.0, 0}, {1e4, 30.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Din_Weld_State& s = Din_State;
        Din_Reset_State(&s);
        Din_Reset_Sketch_Data(&Din_Sketch);
        Din_Reset_Flags(&Din_Flags);
        s.profile_grade = s.weld_grade = 5, s.gamma_m = 1.1, s.plate_t = 2.0;
        s.shape = DIN_SHAPE_FLAT, s.in_h = 100, s.in_b = s.in_t_f = s.in_t_w = 10;
        s.weld_layout = 2, s.crater_mode = 2, s.design_mode = 1, s.a_w = 2.0, s.n = c.n;
        EXPECT_EQ(Din_Weld_Design(&s, &Din_Sketch, &Din_Flags), 0);
        EXPECT_DOUBLE_EQ(s.a_design, c.a_design);
        EXPECT_EQ(Din_Flags.throat_limit, c.throat_limit);
        EXPECT_EQ(Din_Flags.any_warning, c.throat_limit);
        if (!c.throat_limit) {
            EXPECT_LE(s.u_w_sigma, 1.0);
        }
    }
}

// A weld just above its resistance fails in the row as in the chapter: the
// flat bar 100 x 10 all round a = 4 (A_w = 880 mm²) under
// N = 1.0005 A_w sigma_w,R,d has sigma_w / sigma_w,R,d = 1.0005.
TEST_F(Din_Route, WeldJustAboveItsResistanceFails) {
    Flat_Bar();
    row.N = 1.0005 * 880 * (0.95 * 240 / 1.1);
    Zoz_Capture printout;
    EXPECT_EQ(Din_Weld_Route(&w, &row, printout.file()), 0);
    EXPECT_NEAR(row.U_weld, 1.0005, 1e-9);
    const std::string t = printout.text();
    const std::string ratio = "   ╠╬\\w╬r/╠╬\\w,R,d╬r = ";
    const size_t      at = t.find(ratio);
    ASSERT_NE(at, std::string::npos) << t;
    char*        end = nullptr;
    const double shown = std::strtod(t.c_str() + at + ratio.size(), &end);
    EXPECT_GT(shown, 1.0) << t;
    EXPECT_EQ(std::string(end, 7), "  >  1╬");
    EXPECT_NE(t.find("Achtung, einzelne Nachweise konnten nicht geführt werden!"),
              std::string::npos);
    EXPECT_EQ(t.find("erfolgreich"), std::string::npos);
}

// An all-round throat below 2 mm is checked and printed as given: a = 1.5 on
// the flat bar 100 x 10 gives A_w = 2 (10 + 100) 1.5 = 330 mm², and N = 30 kN
// sigma_w = 90.9 N/mm².
TEST_F(Din_Route, ThinAllRoundThroatIsPrintedAsChecked) {
    Flat_Bar();
    w.a_w1 = 1.5;
    row.N = 30e3;
    EXPECT_EQ(Din_Weld_Route(&w, &row, nullptr), 0);
    EXPECT_NEAR(Din_State.a_wg, 3.3, 1e-9);
    EXPECT_NEAR(Din_State.sigma_w_max, 30e3 / 330, 1e-6);
    Zoz_Capture printout;
    Din_Print_Input(printout.file(), &Din_State);
    EXPECT_NE(printout.text().find("     umlaufende Kehlnaht mit a╬\\w╬r =   1.5 mm\n"),
              std::string::npos)
        << printout.text();
}

// IPE 300 from a table written by the record codec with the catalogue
// values: A = 53.81 cm², so N = 200 kN gives sigma = N/A = 37.17 N/mm².
struct Din_Route_Table : Din_Route {
    Scratch_Dir  data;
    Env_Override data_env{"DATA", data.path().c_str()};
    Env_Override exec_env{"EXEC", nullptr};
    void         SetUp() override {
        Din_Route::SetUp();
        Reset_Profile_Table_State();
        Din_Reset_Profile_Messages();
        Profil_Table_Record r;
        snprintf(r.name, sizeof r.name, "IPE300");
        const float v[28] = {30,      15,     0.71f,  1.07f,  53.81f, 42.2f,  15,
                                     7.5,     0,      8356,   603.8f, 12.46f, 3.35f,  8356,
                                     -557.1f, 557.1f, 628.4f, 628.4f, 603.8f, -80.5f, 80.5f,
                                     125.2f,  125.2f, 20.12f, 125900, 1.5f,   0,      2.57f};
        std::copy(v, v + 28, r.values);
        memcpy(r.tag, "001D", 5);
        unsigned char rec[kProfil_Record_Size];
        ASSERT_TRUE(Encode_Profil_Record(r, rec));
        ASSERT_TRUE(
                    Write_File(data / "PROFIL", std::string(reinterpret_cast<char*>(rec), sizeof rec)));
    }
    void TearDown() override {
        Reset_Profile_Table_State();
        Din_Route::TearDown();
    }
};

TEST_F(Din_Route_Table, RolledProfileFromTheTable) {
    Init_Profil(&w.profil);
    Din_S235(&w.profil.grade);
    w.profil.type = PROFIL_I, w.profil.source = PROFIL_LIBRARY;
    w.profil.h = 300, w.profil.b_fo = 150, w.profil.t_fo = 10.7, w.profil.t_w = 7.1;
    snprintf(w.profil.name, sizeof w.profil.name, "%-39s", "ipe300"); // lower case finds it
    w.all_round = 1, w.a_w1 = 5;
    row.N = 200e3;
    Zoz_Capture printout;
    EXPECT_EQ(Din_Weld_Route(&w, &row, printout.file()), 0);
    const Din_Weld_State& s = Din_State;
    EXPECT_NEAR(s.area, 53.81, 0.01);
    EXPECT_NEAR(s.sigma_max, 200.0 / 53.81 * 10, 0.01);
    EXPECT_NEAR(s.u_sigma, 37.17 / (240 / 1.1), 0.0005); // 0.170
    EXPECT_NEAR(row.U_section, 0.170, 0.0005);
    // The all-round weld on the rolled outline (root radius 0 here): the
    // twelve edges of non-zero length, 2 (150 + 10.7 + 10.7 + 71.45 + 71.45) +
    // 2 (300 - 2 10.7) = 1185.8 mm, less 2 a = 10 mm of craters each, the
    // eight zero-length chords count nothing: A_w = 1065.8 · 5 = 5329 mm²,
    // sigma_w = 200e3 / 5329 = 37.53 N/mm², sigma_w,R,d = 0.95 · 240 / 1.1.
    EXPECT_NEAR(s.a_wg, 53.29, 0.005);
    EXPECT_NEAR(row.U_weld, 200e3 / 5329.0 / (0.95 * 240 / 1.1), 0.0006);
    EXPECT_FALSE(Din_Flags.failed);
}

TEST_F(Din_Route_Table, ProfileMissingFromTheTable) {
    Init_Profil(&w.profil);
    Din_S235(&w.profil.grade);
    w.profil.type = PROFIL_I, w.profil.source = PROFIL_LIBRARY;
    snprintf(w.profil.name, sizeof w.profil.name, "%-39s", "IPE999");
    row.N = 200e3;
    Zoz_Capture printout;
    EXPECT_EQ(Din_Weld_Route(&w, &row, printout.file()), -1);
    EXPECT_EQ(row.U_weld, -1.0);
    EXPECT_EQ(row.U_section, -1.0);
    EXPECT_NE(printout.text().find(" Fehler in der Profildatenbank!\n"), std::string::npos);
}

} // namespace
