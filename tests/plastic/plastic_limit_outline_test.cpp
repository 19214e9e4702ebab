// The plastic limit stresses of the outline on the plate t = 1 x h = 20 cm
// along z through the origin, S235 (f_y 23.5, E 21000 kN/cm^2), limit strain
// 150 mm/m, hardening 0.001. Closed forms: W_pl = t h^2 / 4 = 100 cm^3; the
// law reaches f_y only at 150 mm/m over its 0.1 % hardening branch, which
// leaves M_pl = 2349.2 kNcm (1000 / 2349.2 = 0.4257); a shear stress tau =
// V / A weakens the plate to sqrt(1 - h^2) f_y with h = sqrt(3) tau / f_y, and
// the fixed point t = sqrt(1 - t^2 h^2) / U_sigma gives U = sqrt(U_sigma^2 + h^2).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "plastic/engine/engine_settings.h"
#include "plastic/engine/ultimate_plane.h"
#include "plastic/line_groups.h"
#include "plastic/plastic_limit_outline.h"
#include "printout/symbol_font.h"
#include "profiles/profile_table.h"
#include "profiles/section_method_record.h"
#include "support/printout_lines.h"
#include "thinwall/computing_section.h"
#include "thinwall/outline_masks.h"
#include "thinwall/outline_model.h"
#include "thinwall/section_fixture.h"

namespace {

const PLO_Material kS235{23.5, 23.5, 21000.0, 150.0, 0.001, 0.0, 1.0};
constexpr double   kM_Pl = 2349.2;                       // kNcm
constexpr double   kH = 1.7320508075688772 * 5.0 / 23.5; // V_z = 100 kN on A = 20 cm^2

class PlateLimit : public AnalysedSection {
protected:
    void SetUp() override {
        AnalysedSection::SetUp();
        Section_Engine_Reset();
        DWQB_Set_Mask_Engine(DWQB_Outline_Mask_Engine());
        Route(1);
        Strip(1.0, 20.0);
        ASSERT_EQ(Analyse(), 0);
    }
    void TearDown() override {
        Free_PLO_Line_List(lines);
        DWQB_Set_Mask_Engine(nullptr);
        Section_Engine_Reset();
        AnalysedSection::TearDown();
    }
    int Limit(const Internal_Forces& f) {
        return PLO_Limit_State(&f, &kS235, nullptr, &result, &lines);
    }
    PLO_Result     result;
    PLO_Line_List* lines = nullptr;
};

TEST_F(PlateLimit, ZeroForcesHaveNoNormalStresses) {
    ASSERT_EQ(Limit(Internal_Forces{}), 1);
    EXPECT_EQ(result.f_sigma, 1e6);
    EXPECT_TRUE(result.flags & kPLO_No_Normal_Stresses);
    EXPECT_TRUE(result.flags & kPLO_Valid);
}

TEST_F(PlateLimit, BendingAloneReachesThePlasticMoment) {
    Internal_Forces f;
    f.M_y = 1000.0;
    const uint32_t flags = Section_Engine_Get_Flags();
    ASSERT_EQ(Limit(f), 1);
    EXPECT_NEAR(result.f_sigma, kM_Pl / 1000.0, 0.0006);
    EXPECT_NEAR(result.U, 1000.0 / kM_Pl, 0.0002);
    EXPECT_NEAR(result.U, 1000.0 / (23.5 * 100.0), 0.0005);
    EXPECT_TRUE(result.flags & kPLO_No_Shear_Stresses);
    EXPECT_TRUE(result.flags & kPLO_Without_Warping);
    EXPECT_TRUE(result.flags & kPLO_Limit_State);
    EXPECT_FALSE(result.flags & kPLO_No_Normal_Stresses);
    // The limit state carries the moment it was found for.
    EXPECT_NEAR(result.M_y, 1000.0 * result.f_sigma, 1.0);
    EXPECT_NEAR(result.N, 0.0, 0.01);
    EXPECT_EQ(Section_Engine_Get_Flags(), flags);
    EXPECT_EQ(Section_Engine_Get_Factors(nullptr), nullptr);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->count, 1);
    EXPECT_EQ(lines->items[0].number, 1);
    EXPECT_NEAR(lines->items[0].A, 20.0, 1e-9);
}

TEST_F(PlateLimit, ShearWeakensTheLinesToTheFixedPoint) {
    Internal_Forces f;
    f.M_y = 1000.0;
    f.V_z = 100.0;
    ASSERT_EQ(Limit(f), 1);
    const double u_sigma = 1000.0 / kM_Pl;
    const double u = std::sqrt(u_sigma * u_sigma + kH * kH); // 0.5630
    EXPECT_NEAR(result.U, u, 0.003 * u);
    EXPECT_NEAR(result.f_tau, result.f_sigma, 0.002 * result.f_tau);
    EXPECT_NEAR(result.V_z, 100.0 * result.f_tau, 1e-9);
    ASSERT_NE(lines, nullptr);
    EXPECT_NEAR(lines->items[0].stress.tau, 5.0, 1e-9);
    EXPECT_NEAR(lines->items[0].stress.ratio, kH, 1e-9);
}

TEST_F(PlateLimit, PureShearTakesTheShearFactor) {
    Internal_Forces f;
    f.V_z = 100.0;
    ASSERT_EQ(Limit(f), 1);
    EXPECT_TRUE(result.flags & kPLO_No_Normal_Stresses);
    EXPECT_NEAR(result.f_tau, 1.0 / kH, 1e-9);
    EXPECT_NEAR(result.U, kH, 1e-9);
}

TEST_F(PlateLimit, EstimateWithoutIteratingTheShear) {
    Internal_Forces f;
    f.M_y = 1000.0;
    f.V_z = 100.0;
    PLO_Limit_Options o;
    o.flags = kPLO_Estimate_Shear;
    ASSERT_EQ(PLO_Limit_State(&f, &kS235, &o, &result, &lines), 1);
    EXPECT_TRUE(result.flags & kPLO_Shear_Estimated);
    EXPECT_GT(result.U, 0.0);
    EXPECT_LT(result.U, 1.0);
}

TEST_F(PlateLimit, ALineWithoutLawFailsTheLimitState) {
    // A stress list naming a line the model does not have.
    Line_Group_Stress item{};
    item.number = 99;
    item.ratio = 0.5;
    TSG_Stress_List list{&item, 1, 1, 0, 0.5, 0, 0, 0};
    testing::internal::CaptureStderr();
    int               found = 1;
    const auto        q = Get_DWQB_PLO_TSG_Querschnitt(&kS235, &list, 1.0, &found);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(q, nullptr);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(err, "*** Get_DWQB_PLO_TSG_Querschnitt: Linie 99 nicht gefunden !!!\n");
    Internal_Forces f;
    f.M_y = 1000.0;
    Ultimate_Result r{};
    int             status = -1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Plo_Load_Factor(&f, &kS235, nullptr, 0.0, 0, &list, 1.0, &r, 0, &status), 0);
    testing::internal::GetCapturedStderr();
}

TEST_F(PlateLimit, WithoutMaterialOrForcesNothingIsFound) {
    Internal_Forces f;
    EXPECT_EQ(PLO_Limit_State(&f, nullptr, nullptr, &result, &lines), 0);
    EXPECT_EQ(result.U, -1.0);
    EXPECT_EQ(PLO_Limit_State(nullptr, &kS235, nullptr, &result, &lines), 0);
    EXPECT_EQ(result.U, -1.0);
    EXPECT_EQ(PLO_Limit_State(&f, &kS235, nullptr, nullptr, &lines), 0);
}

TEST_F(PlateLimit, ForcesThatAreNoNumbersFindNoLimitState) {
    // A shear force of NaN must not read as "no shear stresses".
    for (int component : {0, 2, 4, 7})
        for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            SCOPED_TRACE(component);
            Internal_Forces f;
            f.M_y = 1000.0;
            f[component] = v;
            EXPECT_EQ(Limit(f), 0);
            EXPECT_EQ(result.U, -1.0);
            EXPECT_EQ(result.flags, 0);
        }
}

TEST_F(PlateLimit, PrintoutOfTheBendingCase) {
    Internal_Forces f;
    f.M_y = 1000.0;
    ASSERT_EQ(Limit(f), 1);
    Zoz_Capture doc;
    testing::internal::CaptureStdout();
    ASSERT_EQ(PLO_Print_Results(doc.file(), 0, nullptr, &f, &result, lines), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const std::vector<std::string> printed = Printed_Lines(doc);
    ASSERT_EQ(printed.size(), 10u);
    // The zero line through the centroid, parallel to y.
    double y0 = 9, z0 = 9, angle = 0;
    ASSERT_EQ(std::sscanf(printed[0].c_str(),
                          "Nulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = %lf cm, z╬\\0╬r = "
                          "%lf cm, " WP_ALPHA " = %lf",
                          &y0, &z0, &angle),
              3)
        << printed[0];
    EXPECT_LT(std::fabs(y0), 0.005);
    EXPECT_LT(std::fabs(z0), 0.005);
    EXPECT_NEAR(angle, 180.0, 0.0005);
    double e_min = 0, e_max = 0;
    ASSERT_EQ(std::sscanf(printed[1].c_str(),
                          "Grenzdehnungen des Querschnitts (plast.):  " WP_EPSILON
                          "╬\\min╬r = %lf " WP_PER_MILLE ", " WP_EPSILON "╬\\max╬r = %lf",
                          &e_min, &e_max),
              2)
        << printed[1];
    EXPECT_NEAR(e_min, -150.0, 0.02);
    EXPECT_NEAR(e_max, 150.0, 0.02);
    EXPECT_EQ(printed[2], "Grenznormalspannungen des Querschnitts (plast.):  " WP_SIGMA
                          "╬\\min╬r = -235.00 MN/m╬/2╬r, " WP_SIGMA "╬\\max╬r = 235.00 MN/m╬/2╬r");
    EXPECT_EQ(printed[3], "Grenzvergleichsspannungen des Querschnitts (plast.):  " WP_SIGMA
                          "╬\\V,min╬r = 0.00 MN/m╬/2╬r, " WP_SIGMA "╬\\V,max╬r = 235.00 MN/m╬/2╬r");
    EXPECT_EQ(printed[4], "Grenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:");
    EXPECT_EQ(printed[5],
              "  1:  " WP_SIGMA "╬\\min╬r = -235.00,  " WP_SIGMA "╬\\max╬r = 235.00,  " WP_TAU
              " = 0.00,  " WP_SIGMA "╬\\V,min╬r = 0.00,  " WP_SIGMA "╬\\V,max╬r = 235.00");
    EXPECT_EQ(printed[6], "Keine Schubspannungen vorhanden.");
    EXPECT_EQ(printed[7], "max. Lastfaktor der Normalspannungen (plast.): f╬\\\xCC,pl╬r = 2.349");
    EXPECT_EQ(printed[8], "Verwölbungsungleichgewicht:  " WP_DELTA "B = 0.000 kNm╬/2╬r");
    EXPECT_EQ(printed[9],
              "Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\" WP_SIGMA ",pl╬r = 0.426");
}

TEST(PLOPrint, LoadFactorLinesByWhatThereIs) {
    struct Case {
        int                      flags;
        std::vector<std::string> lines;
    };
    const std::string f_tau = "f╬\\" WP_TAU ",pl╬r = 2.000",
                      f_sigma = "f╬\\" WP_SIGMA ",pl╬r = 4.000";
    const std::string U = ":  U╬\\" WP_SIGMA ",pl╬r = 0.500";
    const Case        cases[] = {
               {0, {}},
               {kPLO_Valid | kPLO_No_Normal_Stresses,
                {"max. Lastfaktor der Schubspannungen (plast.): " + f_tau,
                 "Keine Normalspannungen vorhanden.", "Ausnutzung" + U}},
               {kPLO_Valid,
                {"Lastfaktor der Schubspannungen (plast.): " + f_tau,
                 "max. Lastfaktor der Normalspannungen (plast.): " + f_sigma, "Ausnutzung" + U}},
               {kPLO_Valid | kPLO_No_Shear_Stresses | kPLO_No_Normal_Stresses | kPLO_Shear_Estimated,
                {"Keine Schubspannungen vorhanden.", "Keine Normalspannungen vorhanden.",
                 "Ausnutzung (ohne Iteration der Schubausnutzung)" + U}},
               {kPLO_Valid | kPLO_No_Shear_Stresses | kPLO_Without_Warping | kPLO_Shear_Estimated,
                {"Keine Schubspannungen vorhanden.",
                 "max. Lastfaktor der Normalspannungen (plast.): " + f_sigma,
                 "Verwölbungsungleichgewicht:  " WP_DELTA "B = 0.030 kNm╬/2╬r",
                 "Ausnutzung (ohne Verwölbungsgleichgewicht, ohne Iteration der Schubausnutzung)" + U}},
    };
    Internal_Forces f;
    f.M_w = 100.0; // 100 x 4 - 100 = 300 kNcm^2 = 0.030 kNm^2 short
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        PLO_Result r;
        r.flags = c.flags;
        r.f_tau = 2.0;
        r.f_sigma = 4.0;
        r.U = 0.5;
        r.M_w = 100.0;
        Zoz_Capture doc;
        ASSERT_EQ(PLO_Print_Results(doc.file(), 0, nullptr, &f, &r, nullptr), 1);
        EXPECT_EQ(Printed_Lines(doc), c.lines);
    }
    Zoz_Capture doc;
    PLO_Result  r;
    EXPECT_EQ(PLO_Print_Results(nullptr, 0, nullptr, &f, &r, nullptr), 0);
    EXPECT_EQ(PLO_Print_Results(doc.file(), 0, nullptr, &f, nullptr, nullptr), 0);
}

TEST_F(PlateLimit, WeldLinePrintsItsShearStressOnly) {
    DWQB_Reset_Section();
    Strip_With_Weld(1.0, 20.0, 4.0, 0.4);
    ASSERT_EQ(Analyse(), 0);
    Internal_Forces f;
    f.M_y = 500.0;
    f.V_z = 20.0;
    ASSERT_EQ(Limit(f), 1);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->count, 2);
    EXPECT_EQ(lines->items[1].type, 1);
    Zoz_Capture doc;
    ASSERT_EQ(PLO_Print_Results(doc.file(), 0, "> ", &f, &result, lines), 1);
    const std::vector<std::string> printed = Printed_Lines(doc);
    char                           want[80];
    std::snprintf(want, sizeof want, "> %3d:  Schweissnaht:  " WP_TAU " = %.2f", 2,
                  10.0 * result.f_tau * lines->items[1].stress.tau);
    EXPECT_NE(std::find(printed.begin(), printed.end(), std::string(want)), printed.end());
    for (const std::string& l : printed) EXPECT_EQ(l.substr(0, 2), "> ") << l;
}

TEST_F(PlateLimit, FormTakesTheMethodWordAndTolerance) {
    Computing_Section_Key key{};
    key.kind = 99;
    Section_Key_Data data{};
    PLO_Options      o;
    o.flags = kPLO_Never_Warping;
    ASSERT_EQ(PLO_Enable(&o, &key, &data, ""), kPLO_Enabled);
    Internal_Forces f;
    f.M_y = 1000.0;
    ASSERT_EQ(PLO_Limit_State_For_Form(&f, &kS235, &key, &data, 0, &result, &lines), 1);
    EXPECT_TRUE(result.flags & kPLO_Without_Warping);
    EXPECT_NEAR(result.U, 1000.0 / kM_Pl, 0.0002);
}

TEST(PLOEnable, AppliesToAllButBars) {
    Computing_Section* cs = Get_Computing_Section();
    const int          outline = cs->outline_switch;
    cs->outline_switch = 1;
    struct Case {
        const char* what;
        int         kind, record;
        const char* name;
        int         answer;
    };
    const Case cases[] = {
        {"flat bar by name", 0, 1, "PROFFL 100x10", kPLO_Not_Applicable},
        {"kind 11", 11, 0, "", kPLO_Not_Applicable},
        {"kind 12", 12, 0, "", kPLO_Not_Applicable},
        {"imported", 99, 0, "", kPLO_Enabled},
        {"I kind", 1, 0, "", kPLO_Enabled},
    };
    PLO_Options o;
    o.flags = 0x123;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Computing_Section_Key key{};
        key.kind = c.kind;
        key.record = c.record;
        Section_Key_Data data{};
        EXPECT_EQ(PLO_Enable(&o, &key, &data, c.name), c.answer);
        EXPECT_EQ(PLO_Applicable(&key, &data, c.name), c.answer == kPLO_Enabled ? 1 : 0);
        if (c.answer == kPLO_Enabled) {
            EXPECT_EQ(PLO_Get_Method_Word(&key, &data), 0x123 | kMethod_Word_Prepared);
            const float* block = PLO_Method_Data(&key, &data);
            const float  want[6] = {1.0f, 1.0f, 0.001f, 150.0f, 0.001f, 1.0f};
            for (int i = 0; i < 6; ++i) EXPECT_EQ(block[i], want[i]);
        }
    }
    cs->outline_switch = 0;
    Computing_Section_Key key{};
    key.kind = 99;
    Section_Key_Data data{};
    EXPECT_EQ(PLO_Enable(nullptr, &key, &data, ""), kPLO_Not_Applicable);
    cs->outline_switch = outline;
}

} // namespace
