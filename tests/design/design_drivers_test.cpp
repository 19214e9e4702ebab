// The check drivers of one load combination: the cross-section driver over a
// scripted stand-in of the cross-section checks (the snap of a utilisation a
// hair above 1, the plastic closed form with its fall-back to the general
// check, the result flags, the profile-name result), the weld group as the
// weld driver hands it on (slots, all-round throats, the shear split), the
// governing point of an imported section, and the summary table.

#include "design/design_drivers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "design/design_run.h"
#include "nad/nad_input_name.h"
#include "position/input_file.h"
#include "printout/markup.h"
#include "printout/zoz_capture.h"
#include "support/component_fixture.h"

namespace {

const std::string kDemo = std::string(EC3_SOURCE_DIR) + "/examples/demo/DEMO_01.INP";

// What the scripted cross-section checks return and what they were given.
struct Script {
    int    plastic_rc = 0;
    double plastic_U = 0, plastic_ct = 0;
    // Flags and utilisations of the general check, one entry per call.
    std::vector<int>    flags;
    std::vector<double> U;
    std::vector<int>    methods; // seen
    std::vector<int>    levels;  // seen
    std::vector<double> forces;  // first call's six forces
    int                 plastic_calls = 0;
};
Script g;

int Plastic(Profil*, double gamma, const double f[6], double* U, double* ct, FILE*, int) {
    ++g.plastic_calls;
    EXPECT_NEAR(gamma, 1.0, 1e-12); // gamma_M0 of the annex set
    *U = g.plastic_U;
    *ct = g.plastic_ct;
    EXPECT_NEAR(f[0], 150e3, 1e-9); // N and Nmm as stored
    return g.plastic_rc;
}

int General(Profil*, double, int method, const double f[6], double out[7], FILE*, int level) {
    const size_t k = g.methods.size();
    g.methods.push_back(method);
    g.levels.push_back(level);
    if (g.forces.empty()) g.forces.assign(f, f + 6);
    out[1] = k < g.U.size() ? g.U[k] : 0;
    out[2] = 0.25;
    return k < g.flags.size() ? g.flags[k] : 0;
}

class DesignDrivers : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        Profil_Reset_Services();
        Set_Weld_Positions_Source(nullptr);
        NAD_Set_Active_Name("Deutschland");
        g = Script{};
        Section_Check_Services s;
        s.check_section_plastic = Plastic;
        s.check_section = General;
        Set_Section_Check_Services(&s);
        FILE* in = fopen(kDemo.c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(Read_Weld_Component(in, &w), 0);
        fclose(in);
        Partial_Factors_Update(&w.partial_factors);
        ASSERT_EQ(Check_Weld_Profil_Source(&w, nullptr, 0), 0);
        w.section_check = 1;
        w.section_method = 1;
        row = Weld_Lk_Result{};
        row.N = 150e3;
        row.My = 20e6;
        row.Vz = 40e3;
    }
    void TearDown() override {
        Set_Section_Check_Services(nullptr);
        Release_Weld_Component(&w);
        Set_Profil_Block(nullptr, nullptr);
        Component_Test::TearDown();
    }
    Weld_Component w{};
    Weld_Lk_Result row{};
};

} // namespace

// A utilisation in (1, 1.001] counts as 1; 1.0015 stays.
// The rows keep the checks' utilisations unrounded: a hair above 1 stays
// above 1 for the final result to see.
TEST_F(DesignDrivers, UtilisationAHairAboveOneStaysAboveOne) {
    for (double u : {0.9995, 0.99999, 1.0, 1.0001, 1.0005, 1.0009, 1.001}) {
        SCOPED_TRACE(u);
        g.plastic_U = u;
        g.plastic_ct = u;
        EXPECT_EQ(Design_Lk_Section_Check(&w, &row, nullptr, 1), 0);
        EXPECT_EQ(row.U_section, u);
        EXPECT_EQ(row.U_ct, u);
    }
    EXPECT_TRUE(g.methods.empty());
}

TEST_F(DesignDrivers, PlasticClosedFormNotComputable) {
    g.plastic_rc = 1;
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, nullptr, 1), 1);
    EXPECT_NEAR(row.U_section, -1, 1e-12);
    // A negative result of a valid check is not computable too.
    g.plastic_rc = 0;
    g.plastic_U = -1;
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, nullptr, 1), 1);
}

// The closed form does not apply: the partial internal forces method (3)
// with the forces in kN and kNm, and its plastic result stands.
TEST_F(DesignDrivers, ClosedFormNotApplicableFallsBackToTheGeneralCheck) {
    g.plastic_rc = 2;
    g.flags = {kSection_Flag_Result | kSection_Flag_Plastic_Stands};
    g.U = {0.62};
    Zoz_Capture cap;
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, cap.file(), 2), 0);
    ZOZ_Para_End(cap.file());
    const std::string doc = cap.text();
    EXPECT_NE(doc.find("Querschnittsnachweis"), std::string::npos);
    EXPECT_NE(doc.find("Nachweis mit TSV:"), std::string::npos);
    ASSERT_EQ(g.methods, std::vector<int>{3});
    EXPECT_EQ(g.levels, std::vector<int>{1}); // capped for a plastic method
    ASSERT_EQ(g.forces.size(), 6u);
    EXPECT_NEAR(g.forces[0], 150, 1e-12); // kN
    EXPECT_NEAR(g.forces[1], 20, 1e-12);  // kNm
    EXPECT_NEAR(g.forces[4], 40, 1e-12);  // V_z in kN
    EXPECT_NEAR(row.U_section, 0.62, 1e-12);
    EXPECT_NEAR(row.U_ct, 0.25, 1e-12);
}

// A plastic method that did not succeed is repeated elastically at the full level.
TEST_F(DesignDrivers, FailedPlasticMethodIsRepeatedElastically) {
    w.profil.source = PROFIL_IMPORTED; // straight to the general check
    g.flags = {kSection_Flag_Result, kSection_Flag_Result};
    g.U = {2.0, 0.71};
    Zoz_Capture cap;
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, cap.file(), 2), 0);
    ZOZ_Para_End(cap.file());
    EXPECT_NE(cap.text().find("Der Querschnitt ist plastisch nicht nachweisbar"),
              std::string::npos);
    EXPECT_EQ(g.plastic_calls, 0);
    EXPECT_EQ(g.methods, (std::vector<int>{3, 0}));
    EXPECT_EQ(g.levels, (std::vector<int>{1, 2}));
    EXPECT_NEAR(row.U_section, 0.71, 1e-12);
}

struct FlagCase {
    int         flags;
    int         result;
    const char* line; // expected in the printout, or null
};
TEST_F(DesignDrivers, ResultFlagsOfTheGeneralCheck) {
    w.section_method = 0;
    const FlagCase kCases[] = {
        {0, 1, "Der Nachweis kann nicht geführt werden"},
        {kSection_Flag_Grade_Refused, 1,
         "Für diese Stahlgüte kann der Nachweis nicht geführt werden"},
        {kSection_Flag_Result | kSection_Flag_Not_Computable, 1, nullptr},
    };
    for (const FlagCase& c : kCases) {
        SCOPED_TRACE(c.flags);
        g.methods.clear();
        g.flags = {c.flags};
        row.U_section = 0;
        Zoz_Capture cap;
        EXPECT_EQ(Design_Lk_Section_Check(&w, &row, cap.file(), 1), c.result);
        ZOZ_Para_End(cap.file());
        EXPECT_NEAR(row.U_section, -1, 1e-12);
        if (c.line) {
            EXPECT_NE(cap.text().find(c.line), std::string::npos);
            EXPECT_NE(cap.text().find(Markup_Alarm()), std::string::npos);
        }
    }
}

// No result and a profile name of exactly 14 characters: result 2.
TEST_F(DesignDrivers, FourteenCharacterNameGivesTheNameResult) {
    w.section_method = 0;
    g.flags = {0, 0};
    Profil_Copy_Name(w.profil.name, "  ABCDEFGHIJKLMN  ");
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, nullptr, 1), 2);
    Profil_Copy_Name(w.profil.name, "ABCDEFGHIJKLM");
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, nullptr, 1), 1);
}

// Forces all within 0.001: nothing to check, the row keeps its zeros.
TEST_F(DesignDrivers, NoForcesNoSectionCheck) {
    row = Weld_Lk_Result{};
    row.N = 0.001;
    row.Mx = -0.0009;
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, nullptr, 1), 0);
    EXPECT_EQ(g.plastic_calls, 0);
    EXPECT_NEAR(row.U_section, 0, 1e-12);
    EXPECT_NEAR(row.U_ct, 0, 1e-12);
}

// Without the cross-section checks in the program the driver says so and
// the combination is not computable.
TEST_F(DesignDrivers, SectionCheckNotAvailable) {
    Set_Section_Check_Services(nullptr);
    Zoz_Capture cap;
    EXPECT_EQ(Design_Lk_Section_Check(&w, &row, cap.file(), 1), 1);
    ZOZ_Para_End(cap.file());
    EXPECT_NE(cap.text().find(
                  "Der Querschnittsnachweis ist in dieser Programmversion noch nicht verfügbar"),
              std::string::npos);
    EXPECT_NEAR(row.U_section, -1, 1e-12);
}

// All round on an I: every face at full length, a_w2 on the top flange, a_wfu
// on the bottom flange, a_w1 on the web.
TEST_F(DesignDrivers, AllRoundThroatsByFace) {
    w.a_w1 = 4;
    w.a_w2 = 6;
    w.a_wfu = 7;
    Weld_Group grp;
    Design_Weld_Group_Setup(&w, &row, &grp);
    // 0-based slots: top flange 0, 1, 5, 8, 10; bottom 3, 4, 7, 9, 11; web 2, 6.
    const double kThroat[12] = {6, 6, 4, 7, 7, 6, 4, 7, 6, 7, 6, 7};
    for (int s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        EXPECT_GT(grp.number[s], 0);
        EXPECT_NEAR(grp.a[s], kThroat[s], 1e-12);
        EXPECT_NEAR(grp.l[s], 0, 1e-12);
    }
    for (int s = 12; s < kWeld_Group_Slots; ++s) EXPECT_EQ(grp.number[s], 0);
    EXPECT_EQ(grp.mode, 1);
    EXPECT_EQ(grp.all_round, 1);
    EXPECT_NEAR(grp.gamma_M2, 1.25, 1e-12);
    EXPECT_NEAR(grp.N, 150e3, 1e-9);
    EXPECT_NEAR(grp.My, 20e6, 1e-9);
    EXPECT_NEAR(grp.Vz, 40e3, 1e-9);
}

// Shear split 2 on an I with single welds: the outer flange welds (slots 1
// and 4 of the list) keep half their length, the other half goes to slots 13
// and 14 with the same throat under the number + 20.
TEST_F(DesignDrivers, ShearSplitHalvesTheOuterFlangeWelds) {
    w.all_round = 0;
    w.shear_split = 2;
    for (int s = 0; s < 12; ++s) {
        w.weld_throat[s] = 3 + 0.1 * s;
        w.weld_length[s] = 100 + 10 * s;
    }
    w.weld_length[5] = 0.005; // too short: no weld
    Weld_Group grp;
    Design_Weld_Group_Setup(&w, &row, &grp);
    EXPECT_EQ(grp.number[12], w.weld_number[0] + 20);
    EXPECT_EQ(grp.number[13], w.weld_number[3] + 20);
    EXPECT_NEAR(grp.l[0], 50, 1e-12);
    EXPECT_NEAR(grp.l[12], 50, 1e-12);
    EXPECT_NEAR(grp.l[3], 65, 1e-12);
    EXPECT_NEAR(grp.l[13], 65, 1e-12);
    EXPECT_NEAR(grp.a[12], 3.0, 1e-12);
    EXPECT_NEAR(grp.a[13], 3.3, 1e-12);
    EXPECT_NEAR(grp.a[5], 0, 1e-12);
    EXPECT_NEAR(grp.a[6], 3.6, 1e-12);
}

// Two points of 0.8000 and 0.8005 (in this order): the one with the larger
// weld stress governs, the utilisation stays 0.8000.
TEST(DesignWeldPoints, AboutEqualUtilisationsTakeTheLargerWeldStress) {
    struct Point {
        double U, sigma_w;
        bool   governs;
    };
    const struct {
        const char* what;
        Point       second;
        double      U_after;
    } kCases[] = {{"larger stress", {0.8005, 250, true}, 0.8},
                  {"smaller stress", {0.8005, 150, false}, 0.8},
                  {"clearly larger", {0.8100, 150, true}, 0.81},
                  {"smaller", {0.7980, 300, false}, 0.8},
                  {"not computable", {-1, 0, true}, -1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        double U = 0, sigma = 0;
        EXPECT_TRUE(Weld_Point_Governs(0.8, 200, &U, &sigma));
        EXPECT_EQ(Weld_Point_Governs(c.second.U, c.second.sigma_w, &U, &sigma), c.second.governs);
        EXPECT_NEAR(U, c.U_after, 1e-12);
    }
    // Once a point is not computable nothing else governs.
    double U = -1, sigma = 0;
    EXPECT_FALSE(Weld_Point_Governs(2.0, 500, &U, &sigma));
}

// An imported section with a_w1 0 has no weld to check: the weld chapter's
// heading, no result and a failed check (never the 0 % of a weld that
// carries nothing); the design run names the missing throat.
TEST_F(DesignDrivers, ImportedSectionWithoutThroatIsNotVerified) {
    w.profil.source = PROFIL_IMPORTED;
    w.a_w1 = 0;
    row.N = 1e5;
    Zoz_Capture cap;
    EXPECT_EQ(Design_Lk_Weld_Check(&w, &row, cap.file(), 2, 1, 1), 1);
    ZOZ_Para_End(cap.file());
    EXPECT_NE(cap.text().find("Nachweis der Schweißnähte"), std::string::npos);
    EXPECT_NEAR(row.U_weld, -1, 1e-12);
}

// An imported section whose thin-walled model cannot be had: no stresses,
// the alarm line, not computable.
TEST_F(DesignDrivers, ImportedSectionWithoutStresses) {
    w.profil.source = PROFIL_IMPORTED;
    w.a_w1 = 5;
    Zoz_Capture cap;
    EXPECT_EQ(Design_Lk_Weld_Check(&w, &row, cap.file(), 2, 1, 1), 1);
    ZOZ_Para_End(cap.file());
    const std::string doc = cap.text();
    EXPECT_NE(doc.find("Nachweis der Schweißnähte"), std::string::npos);
    EXPECT_NE(
        doc.find(std::string("Die Spannungen können nicht berechnet werden ") + Markup_Alarm()),
        std::string::npos);
    EXPECT_NEAR(row.U_weld, -1, 1e-12);
    // Negligible forces: nothing to check.
    row = Weld_Lk_Result{};
    row.N = 0.01;
    row.My = 0.0001;
    EXPECT_EQ(Design_Lk_Weld_Check(&w, &row, nullptr, 2, 1, 1), 0);
    EXPECT_NEAR(row.U_weld, 0, 1e-12);
}

// ---- Summary table ----

namespace {

void Rows(Weld_Component* c, int n) {
    Alloc_Load_Cases(c, n);
    Alloc_Lk_Results(c, n);
    for (int i = 0; i < n; ++i) {
        c->load_cases[i].N = 1000.0 * (i + 1);
        c->results[i].U_weld = 0.01 * (i + 1);
    }
}

} // namespace

TEST_F(DesignDrivers, SummaryTableBreaksAcrossPagesFromTwentyOneCombinations) {
    const char* kExtra = "1 1 -1 -1 6 0 0 0 0 0 0 0 2\n";
    for (int n : {20, 21}) {
        SCOPED_TRACE(n);
        Rows(&w, n);
        w.max_util = 0.01 * n;
        Zoz_Capture cap;
        Print_Design_Summary_Table(&w, cap.file());
        const std::string doc = cap.text();
        EXPECT_EQ(doc.find(kExtra) != std::string::npos, n > 20);
        EXPECT_NE(doc.find("1 1 -1 -1 6"), std::string::npos);
    }
}

// Columns of N and U_w only; the stops follow from one force and one
// utilisation column; the maximum is marked, a value above 1.001 is red and a
// combination that is not computable says so.
TEST_F(DesignDrivers, SummaryTableRows) {
    Rows(&w, 3);
    w.force_units = 0;
    w.results[0].U_weld = 0.5;
    w.results[1].U_weld = 1.2;
    w.results[2].U_weld = -1;
    w.max_util = 1.2;
    snprintf(w.load_cases[1].name, sizeof w.load_cases[1].name, "Wind");
    w.print_control.explanatory_sketches = 0;
    Zoz_Capture cap;
    Print_Design_Summary_Table(&w, cap.file());
    ZOZ_Para_End(cap.file());
    const std::string doc = cap.text();
    // F = 1, S = 0, W = 1: 10 F + 4.5, the same, 10 F + 8 (S + W) + 4.4 and + 4.6.
    EXPECT_NE(doc.find("\n4.4 4.6 14.5 14.5 22.4 22.6\n"), std::string::npos);
    EXPECT_NE(doc.find(" ╬HSchnittgrößen und Ausnutzungen\n"), std::string::npos);
    EXPECT_NE(doc.find(" Lk        N╬\\Ed╬r    U╬\\w╬r   \n"), std::string::npos);
    EXPECT_NE(doc.find(" 1        1.00   0.500 \n"), std::string::npos);
    EXPECT_NE(doc.find(std::string(" 2        2.00 ") + Markup_Red() + "  1.200╬H*╬r" +
                       Markup_Colour_End() + "  Wind\n"),
              std::string::npos);
    EXPECT_NE(doc.find(std::string(" 3        3.00 ") + Markup_Red() + "  Fehler"),
              std::string::npos);
    EXPECT_NE(doc.find("U╬\\w╬r: Spannungsausnutzung der Schweißnähte"), std::string::npos);
    EXPECT_NE(doc.find("╬H*╬r) maximale Ausnutzung"), std::string::npos);
}
