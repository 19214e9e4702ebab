// The DIN route's chapter of one load combination. The flat bar 100 x 10
// with an all-round weld a = 4 under N = 100 kN, V_z = 50 kN is worked by
// hand (S235, gamma_M 1.1): sigma_w = 100/8.8 = 113.6, tau_w = 50/8 = 62.5,
// sigma_w,v = 129.7 N/mm² against sigma_w,R,d = 0.95 · 240/1.1 = 207.3 N/mm²,
// ratios 0.548, 0.302, 0.626. Under EC 3 the chapter hands the connection to
// the member check and the weld group design, worked by hand below.
#include "weld/din/din_printout.h"

#include "nad/nad_set.h"
#include "printout/markup.h"
#include "printout/zoz_capture.h"
#include "support/printout_lines.h"
#include "weld/din/din_fixture.h"
#include "weld/din/din_weld_route.h"
#include "weld/weld_group.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "sectioncheck/ipe300_fixture.h"

namespace {

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

constexpr const char* kSuccess =
    "\n ╬bAlle erforderlichen Spannungsnachweise wurden erfolgreich geführt!╬r\n";
constexpr const char* kExceeded =
    "\n ╬b╬u  Achtung, einzelne Nachweise konnten nicht geführt werden!\n";

using Din_Printout_Route = Din_Route;

TEST_F(Din_Printout_Route, FlatBarChapterWorkedByHand) {
    Flat_Bar();
    row.N = 100e3, row.Vz = 50e3;
    Zoz_Capture printout;
    ASSERT_EQ(Din_Weld_Route(&w, &row, printout.file()), 0);
    const std::string t = printout.text();
    EXPECT_TRUE(Has(t, " ╬b╬uStahlprofil\n ╬bAbmessungen und Querschnittswerte\n"
                       "   h = 100.0 mm       s =  10.0 mm\n"));
    EXPECT_TRUE(Has(t, " \n ╬b╬uSchweißnähte╬r\n ╬bQuerschnittswerte╬r\n"));
    EXPECT_TRUE(Has(t, "\n ╬bAusnutzung   ╬r(║╬\\w╬r = 0.95     ╠╬\\w,R,d╬r = 207.3 N/mm╬/2╬r)\n"));
    EXPECT_TRUE(Has(t, "   ╠╬\\w╬r/╠╬\\w,R,d╬r =  0.55  <  1╬r"
                       "            Í╬\\w╬r/╠╬\\w,R,d╬r =  0.30  <  1╬r"
                       "           ╠╬\\w,v╬r/╠╬\\w,R,d╬r =  0.63  <  1╬r\n"));
    EXPECT_TRUE(Has(t, std::string(kSuccess) + "#END_OF_TEXT\n"));
    EXPECT_FALSE(Has(t, "Es werden die Querschnittseckspannungen")); // all-round
}

// Welds 1 and 4 only: V_z finds no weld. The weld values, then only the
// input-error lines.
TEST_F(Din_Printout_Route, FlatBarWithoutSideWeldsShowsTheInputError) {
    Flat_Bar();
    w.all_round = 0;
    w.weld_number[0] = 1, w.weld_throat[0] = 4, w.weld_length[0] = 10;
    w.weld_number[1] = 4, w.weld_throat[1] = 4, w.weld_length[1] = 10;
    row.N = 10e3, row.Vz = 5e3;
    Zoz_Capture printout;
    EXPECT_EQ(Din_Weld_Route(&w, &row, printout.file()), 1);
    EXPECT_EQ(row.U_weld, -1.0);
    const std::string t = printout.text();
    const size_t      weld = t.find(" \n ╬b╬uSchweißnähte╬r\n");
    ASSERT_NE(weld, std::string::npos);
    const std::string part = t.substr(weld, t.find("#END_OF_TEXT") - weld);
    EXPECT_TRUE(Has(part, "   l╬\\w╬r ="));
    EXPECT_TRUE(Has(part, "\n ╬b╬u  Achtung, schwerer Eingabefehler! \n ╬b╬u  Ergebnisse nicht "
                          "brauchbar!\n\n ╬b╬u  Es gibt keine nutzbaren Schweißnähte zur Aufnahme "
                          "der Querkraft Vz,d!\n"));
    EXPECT_FALSE(Has(part, "Vy,d!"));
    EXPECT_FALSE(Has(part, "Schweißnaht-Spannungen"));
    EXPECT_FALSE(Has(part, "Ausnutzung"));
    EXPECT_FALSE(Has(part, "erfolgreich"));
}

// The unrounded ratio decides, as the check sigma_w,v / sigma_w,R,d <= 1
// of DIN 18800-1 asks: anything above 1 takes the "> 1" form and the
// "Achtung" line, and the number shows as many decimals as it takes to
// stand on its side of 1 (1.0005 is 1.000 with three, 1.0009 is 1.001).
TEST(Din_Printout, RatiosJudgedUnrounded) {
    struct Case {
        double      u;
        const char* line;
        bool        success;
    };
    const Case cases[] = {
        {0.9999, "   ╠╬\\w╬r/╠╬\\w,R,d╬r = 0.9999  <  1╬r", true},
        {1.0, "   ╠╬\\w╬r/╠╬\\w,R,d╬r =  1.00  <  1╬r", true},
        {1.0001, "   ╠╬\\w╬r/╠╬\\w,R,d╬r = 1.0001  >  1╬r", false},
        {1.0005, "   ╠╬\\w╬r/╠╬\\w,R,d╬r = 1.0005  >  1╬r", false},
        {1.0009, "   ╠╬\\w╬r/╠╬\\w,R,d╬r = 1.001  >  1╬r", false},
        {1.002, "   ╠╬\\w╬r/╠╬\\w,R,d╬r = 1.002  >  1╬r", false},
        {1.25, "   ╠╬\\w╬r/╠╬\\w,R,d╬r =  1.25  >  1╬r", false},
        {0.5, "   ╠╬\\w╬r/╠╬\\w,R,d╬r =  0.50  <  1╬r", true}, // the next combination
    };
    Din_Weld_State  s;
    Din_Sketch_Data k;
    Din_Check_Flags f;
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_FLAT, s.weld_layout = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        s.u_w_sigma = c.u, s.u_w_tau = 0.3, s.u_w_v = 0.6;
        Zoz_Capture printout;
        EXPECT_EQ(Din_Print_Results(printout.file(), &s, &f, 1, 0), 0);
        const std::string t = printout.text();
        EXPECT_TRUE(Has(t, c.line)) << t;
        EXPECT_EQ(Has(t, kSuccess), c.success);
        EXPECT_EQ(Has(t, kExceeded), !c.success);
        EXPECT_EQ(f.exceeded_count, c.success ? 0 : 1);
        EXPECT_FALSE(Has(t, "Stahlprofil")); // section check off
    }
    // A warning withholds the success line; the 30 mm limit hides the 0.7 t lines.
    f.any_warning = f.throat_limit = f.plate_07t = 1;
    Zoz_Capture printout;
    Din_Print_Results(printout.file(), &s, &f, 1, 1);
    const std::string t = printout.text();
    EXPECT_TRUE(Has(t, " ╬b╬uStahlprofil\n"));
    EXPECT_TRUE(Has(t, "maximal ausführbare Nahtdicke von 30mm erreicht!"));
    EXPECT_FALSE(Has(t, "0.7t"));
    EXPECT_FALSE(Has(t, kSuccess));
    // Without a printout nothing happens and the switch comes back.
    EXPECT_EQ(Din_Print_Results(nullptr, &s, &f, 1, 1), 1);
}

// A value that rounds to zero prints without the sign of a negative zero
// (the principal angle of a symmetric weld group comes out as -1e-15).
TEST(Din_Printout, NoNegativeZero) {
    Din_Weld_State  s;
    Din_Sketch_Data k;
    Din_Check_Flags f;
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_I, s.alpha_p = -1e-15, s.y_sw = -0.004, s.z_sw = 15;
    s.sigma_w_min = -0.001, s.pos_sigma_w_min[0] = 0.001;
    Zoz_Capture printout;
    Din_Print_Results(printout.file(), &s, &f, 1, 0);
    const std::string t = printout.text();
    EXPECT_TRUE(Has(t, "y╬\\sw╬r =   0.0 cm╬r      z╬\\sw╬r =  15.0 cm      ║ =   0.0╬/")) << t;
    EXPECT_TRUE(Has(t, "   ╠╬\\wmin╬r =    0.00 N/mm╬/2╬r     y =  0.00 cm")) << t;
    EXPECT_FALSE(Has(t, "-0.0")) << t;
}

// Under EC 3 (code_switch 1) the chapter takes the Eurocode variants; the
// DIN parts stay away.
TEST(Din_Printout, Ec3ChapterTakesTheEurocodeVariants) {
    Din_Weld_State  s;
    Din_Sketch_Data k;
    Din_Check_Flags f;
    Din_Test_State(&s, &k, &f);
    s.shape = DIN_SHAPE_FLAT, s.weld_layout = 2, s.code_switch = 1;
    s.u_w_sigma = 0.5, s.u_w_tau = 0.3, s.u_w_v = 0.6;
    for (int section_check : {1, 0}) {
        SCOPED_TRACE(section_check);
        Zoz_Capture printout;
        Din_Print_Results(printout.file(), &s, &f, 1, section_check);
        const std::string t = printout.text();
        EXPECT_EQ(Has(t, "╬H╬uStahlprofil╬r\n"), section_check == 1) << t;
        EXPECT_TRUE(Has(t, "╬H╬uSchweißnähte╬r\n")) << t;
        EXPECT_FALSE(Has(t, " ╬b╬uStahlprofil\n")) << t; // no DIN part
        EXPECT_FALSE(Has(t, "Querschnittswerte╬r\n")) << t;
        EXPECT_FALSE(Has(t, "noch nicht verfügbar")) << t;
        EXPECT_FALSE(Has(t, kSuccess));
    }
}

} // namespace

namespace {

// The Eurocode 3 variants on a working record as the route leaves it: S235
// (the grade table's row 5, in the annex's list S235, f_y 235 and f_u 360
// N/mm² up to 40 mm, beta_w 0.8), the annex "Deutschland" (gamma_M0 1.0,
// gamma_M2 1.25), an end plate of 20 mm, print level 0.
class Din_EC3 : public IPE300 {
protected:
    void SetUp() override {
        IPE300::SetUp();
        NAD_Set_Active_Name("Deutschland");
        Din_Test_State(&s, &k, &f);
        s.code_switch = 1;
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override {
        std::filesystem::current_path(old_cwd_);
        IPE300::TearDown();
    }
    // Flat bar h x t (the route keeps t in t_w, t_f and b), all round a.
    void Flat_Bar(double h, double t, double a) {
        s.shape = DIN_SHAPE_FLAT, s.from_table = 0;
        s.h = s.in_h = h;
        s.t_w = s.t_f = s.b = s.in_t_w = s.in_t_f = s.in_b = t;
        s.weld_layout = 2, s.a_w = a;
    }
    void Table_Profile(const char* name) {
        s.shape = DIN_SHAPE_I, s.from_table = 1;
        snprintf(s.sketch_name, sizeof s.sketch_name, "%s", name);
        snprintf(s.profile_name, sizeof s.profile_name, "%s", name);
    }
    std::string Section(int level) {
        Zoz_Capture c;
        f.exceeded_count = 0;
        Din_Section_Check_EC3(c.file(), &s, &f, level);
        return Joined(c);
    }
    std::string Welds() {
        Zoz_Capture c;
        f.exceeded_count = 0;
        Din_Weld_Check_EC3(c.file(), &s, &f);
        return Joined(c);
    }
    static std::string Joined(Zoz_Capture& c) {
        std::string all;
        for (const std::string& l : Printed_Lines(c)) all += l + "\n";
        return all;
    }
    // The number after the text, NaN when the text is not there.
    static double Number_After(const std::string& t, const std::string& what) {
        const size_t at = t.find(what);
        return at == std::string::npos ? std::nan("") : std::atof(t.c_str() + at + what.size());
    }
    Din_Weld_State        s;
    Din_Sketch_Data       k;
    Din_Check_Flags       f;
    Scratch_Dir           dir_;
    std::filesystem::path old_cwd_;
};

// Flat bar 100 x 20 (stocky: the closed form) under N = 100 kN, M_y = 3 kNm:
// A = 2000 mm², W_y = t h² / 6 = 33 333 mm³, sigma = N / A +- M / W = 50 +- 90,
// so max 140 and min -40 N/mm², no shear, U = 140 / 235 = 0.596.
TEST_F(Din_EC3, FlatBarSectionWorkedByHand) {
    Flat_Bar(100, 20, 4);
    s.n = 100, s.m_y = 3;
    const std::string shortest = Section(0);
    EXPECT_TRUE(Has(shortest, "╬H╬uStahlprofil╬r\n")) << shortest;
    EXPECT_FALSE(Has(shortest, "Querschnittstragfähigkeit"));
    EXPECT_TRUE(Has(shortest,
                    "Spannungen: ╬tmax ╠╬\\x╬r = 140.0 N/mm²,  min ╠╬\\x╬r = -40.0 N/mm²,  "
                    "max Í = 0.0 N/mm²,  max ╠╬\\v╬r = 140.0 N/mm²\n"))
        << shortest;
    EXPECT_TRUE(Has(shortest, std::string("Ausnutzungen: ╬tU╬\\╠╬r = 0.596  <  1  ") + Markup_OK() +
                                  "╬r,  U╬\\c/t╬r = "))
        << shortest;
    EXPECT_EQ(f.exceeded_count, 0);
    // Level 1, print level 0: the member check's own short lines.
    const std::string own = Section(1);
    EXPECT_TRUE(Has(own, "╬HQuerschnittstragfähigkeit╬r\n")) << own;
    EXPECT_TRUE(
        Has(own, "╠╬\\v╬r = 140.00 N/mm²  <  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  U = 0.596  <  1"))
        << own;
    EXPECT_FALSE(Has(own, "Spannungen: ╬t"));
    EXPECT_FALSE(Has(own, "Abmessungen und Querschnittswerte"));
    // Print level 1 adds the profile and its values.
    s.print_level = 1;
    const std::string detailed = Section(1);
    EXPECT_TRUE(Has(detailed, "╬HAbmessungen und Querschnittswerte\n")) << detailed;
    EXPECT_TRUE(Has(detailed, "elastischer Spannungsnachweis für  N╬\\Ed╬r = 100.00 kN, "
                              "M╬\\y,Ed╬r = 3.00 kNm\n"))
        << detailed;
    // Over the resistance: N = 200 kN, M_y = 5 kNm give 100 + 150 = 250 N/mm², U = 1.064.
    s.print_level = 0;
    s.n = 200, s.m_y = 5;
    const std::string over = Section(0);
    EXPECT_TRUE(Has(over, std::string("U╬\\╠╬r = 1.064  >  1  ") + Markup_Not_OK())) << over;
    EXPECT_GE(f.exceeded_count, 1);
}

// IPE 300 from the profile table under N = 200 kN, M_y = 50 kNm, against the
// catalogue (A 53.8 cm², W_y 557 cm³): sigma = 37.2 + 89.8 = 126.9 N/mm²,
// U = 0.540. The check stands on the plate model of the section.
TEST_F(Din_EC3, TableProfileSectionAgainstTheCatalogue) {
    Table_Profile("IPE300");
    s.n = 200, s.m_y = 50;
    const std::string t = Section(0);
    const double      sigma_max = Number_After(t, "Spannungen: ╬tmax ╠╬\\x╬r = ");
    const double      u = Number_After(t, "Ausnutzungen: ╬tU╬\\╠╬r = ");
    // The plates without their root fillets: A 3.6 % and W_y 4.3 % below the
    // catalogue, so the stress lies up to 5 % above it.
    EXPECT_NEAR(sigma_max, 126.9, 126.9 * 0.05) << t;
    EXPECT_GE(sigma_max, 126.9 - 0.2) << t;
    EXPECT_NEAR(u, 126.9 / 235, 0.540 * 0.05) << t;
    EXPECT_TRUE(Has(t, std::string("  <  1  ") + Markup_OK())) << t;
    EXPECT_EQ(f.exceeded_count, 0);
    // An unknown name is no profile.
    Table_Profile("IPE299");
    const std::string none = Section(0);
    EXPECT_TRUE(Has(none, "Der Nachweis kann nicht geführt werden")) << none;
    EXPECT_EQ(f.exceeded_count, 1);
}

// A welded I girder 700 x 300, flanges 20, web 10 (h_p / t_w = 66, S235:
// 72 eps / eta = 60 with eta 1.2) needs a shear-buckling verification under
// V_z (EN 1993-1-1 6.2.6(6)): the elastic stresses are no proof.
TEST_F(Din_EC3, SlenderWebUnderShearIsNoProof) {
    s.shape = DIN_SHAPE_I, s.from_table = 0;
    s.h = 700, s.b = 300, s.t_f = 20, s.t_w = 10;
    s.m_y = 100;
    const std::string bending = Section(0);
    EXPECT_TRUE(Has(bending, std::string("  <  1  ") + Markup_OK())) << bending;
    s.v_z = 100;
    const std::string shear = Section(0);
    EXPECT_TRUE(Has(shear, "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 66.00")) << shear;
    EXPECT_TRUE(Has(shear, "Der Nachweis kann nicht geführt werden")) << shear;
    EXPECT_FALSE(Has(shear, "Ausnutzungen")) << shear;
    EXPECT_EQ(f.exceeded_count, 1);
}

// Flat bar 100 x 20 welded all round with a = 4 mm, no end craters, under
// N = 100 kN: sum a l = 4 (20 + 100 + 100 + 20) = 960 mm², sigma_w,x = 104.2
// N/mm², sigma_perp = tau_perp = N / (sqrt 2 sum a l) = 73.7 N/mm², and
// (EN 1993-1-8 4.5.3.2) sqrt(sigma_perp² + 3 tau_perp²) = 147.3 N/mm² against
// f_u / (beta_w gamma_M2) = 360 / (0.8 1.25) = 360 N/mm²: U = 0.409.
TEST_F(Din_EC3, FlatBarWeldsWorkedByHand) {
    Flat_Bar(100, 20, 4);
    s.n = 100;
    const std::string t = Welds();
    EXPECT_TRUE(Has(t, "╬H╬uSchweißnähte╬r\n")) << t;
    EXPECT_TRUE(Has(t, "Spannungen: ╬t╠╬\\w,x╬r = 104.2 N/mm²,  Í╬\\w,y╬r = 0.0 N/mm²,  "
                       "Í╬\\w,z╬r = 0.0 N/mm²   \n"))
        << t;
    EXPECT_TRUE(Has(t, "Nachweis: ╬t╠╬\\s╬r = 73.7 N/mm²,  Í╬\\s╬r = 73.7 N/mm²,  Í╬\\p╬r = 0.0 "
                       "N/mm²  ê  U = 0.409  <  1  " +
                           std::string(Markup_OK())))
        << t;
    EXPECT_EQ(f.exceeded_count, 0);
    // Three times the force: U = 1.228, not ok and counted.
    s.n = 300;
    const std::string over = Welds();
    EXPECT_TRUE(Has(over, std::string("U = 1.228  >  1  ") + Markup_Not_OK())) << over;
    EXPECT_EQ(f.exceeded_count, 1);
}

// Utilisations next to 1 are judged unrounded and printed with the digits
// that keep "< 1" or "> 1" true, in the section and the weld part alike. The
// flat bar 100 x 20 under N alone: section U = N / (2000 mm² 235 N/mm²) =
// N / 470 kN; welds a = 4 all round, U = sqrt 2 N / (960 mm² 360 N/mm²).
TEST_F(Din_EC3, RatiosNextToOneAreJudgedUnrounded) {
    struct Case {
        double      U;
        const char* shown;
        bool        over;
    };
    const Case kCases[] = {{1.0004, "1.0004  >  1  ", true}, {0.9996, "0.9996  <  1  ", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.U);
        const std::string verdict = std::string(c.shown) + (c.over ? Markup_Not_OK() : Markup_OK());
        Flat_Bar(100, 20, 4);
        s.n = c.U * 470;
        const std::string section = Section(0);
        EXPECT_TRUE(Has(section, std::string("U╬\\╠╬r = ") + verdict)) << section;
        EXPECT_EQ(f.exceeded_count, c.over ? 1 : 0);
        s.n = c.U * 960 * 360 / (std::sqrt(2.0) * 1000);
        const std::string welds = Welds();
        EXPECT_TRUE(Has(welds, std::string("U = ") + verdict)) << welds;
        EXPECT_EQ(f.exceeded_count, c.over ? 1 : 0);
    }
}

// The route's welds 1 .. 8 in the weld group's slots: position numbers and
// the throats and lengths they take (weld k: a = k mm, l = 10 k mm).
TEST_F(Din_EC3, WeldSlotsOfTheProfileTypes) {
    struct Case {
        int    shape;
        int    slot, number;
        double a, l;
    };
    const Case cases[] = {
        // I family: flange outer faces 1 and 8, web faces 4 and 5.
        {DIN_SHAPE_I, 0, 1, 1, 10},
        {DIN_SHAPE_I, 1, 2, 2, 20},
        {DIN_SHAPE_I, 2, 4, 4, 40},
        {DIN_SHAPE_I, 3, 8, 8, 80},
        {DIN_SHAPE_I, 4, 6, 6, 60},
        {DIN_SHAPE_I, 5, 3, 3, 30},
        {DIN_SHAPE_I, 6, 5, 5, 50},
        {DIN_SHAPE_I, 7, 7, 7, 70},
        {DIN_SHAPE_I, 8, 11, 0, 0},
        {DIN_SHAPE_I, 9, 0, 0, 0},
        {DIN_SHAPE_I, 10, 10, 0, 0},
        {DIN_SHAPE_I, 11, 12, 0, 0},
        // Angle: the leg faces 4, 3, 1 and 2; the tips zero.
        {DIN_SHAPE_ANGLE, 0, 4, 4, 40},
        {DIN_SHAPE_ANGLE, 1, 3, 3, 30},
        {DIN_SHAPE_ANGLE, 2, 1, 1, 10},
        {DIN_SHAPE_ANGLE, 3, 0, 0, 0},
        {DIN_SHAPE_ANGLE, 6, 2, 2, 20},
        {DIN_SHAPE_ANGLE, 8, 6, 0, 0},
        {DIN_SHAPE_ANGLE, 9, 5, 0, 0},
    };
    for (int i = 1; i <= kDin_Welds; ++i) s.a[i] = i, s.l[i] = 10 * i;
    s.weld_layout = 1, s.h = 300, s.b = 150, s.t_f = 10.7, s.t_w = 7.1, s.m_x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " slot " << c.slot);
        s.shape = c.shape;
        Profil p;
        ASSERT_EQ(Din_EC3_Profil(&s, &p, nullptr), DIN_EC3_PROFILE_OK);
        Weld_Group g;
        ASSERT_EQ(Din_EC3_Weld_Group(&s, &p, &g, nullptr), 0);
        EXPECT_EQ(g.number[c.slot], c.number);
        EXPECT_EQ(g.a[c.slot], c.a);
        EXPECT_EQ(g.l[c.slot], c.l);
        EXPECT_EQ(g.Mx, 0); // single welds take no torsion
        EXPECT_EQ(g.plate.t, 20);
        EXPECT_EQ(g.gamma_M2, 1.25);
        EXPECT_EQ(g.method, 1);
    }
    // All round: every face of the type at a_w, whole (length 0).
    s.shape = DIN_SHAPE_I, s.weld_layout = 2, s.a_w = 5;
    Profil p;
    ASSERT_EQ(Din_EC3_Profil(&s, &p, nullptr), DIN_EC3_PROFILE_OK);
    Weld_Group g;
    ASSERT_EQ(Din_EC3_Weld_Group(&s, &p, &g, nullptr), 0);
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(g.a[slot], 5);
        EXPECT_EQ(g.l[slot], 0);
    }
    EXPECT_EQ(g.a[8], 0);
    EXPECT_EQ(g.Mx, 2e6);
}

// A grade off the annex's list (the route's user values), a force that is no
// number, a plate without thickness: no verdict, the reason in the printout.
TEST_F(Din_EC3, ChecksThatCannotBeCarriedOut) {
    struct Case {
        const char* what;
        void (*spoil)(Din_Weld_State*);
        const char* line;
    };
    const Case cases[] = {
        {"user grade", [](Din_Weld_State* s) { s->profile_grade = kDin_User_Grade; },
         "Für diese Stahlgüte kann der Nachweis nicht geführt werden"},
        {"grade beyond the list", [](Din_Weld_State* s) { s->profile_grade = 20; },
         "Für diese Stahlgüte kann der Nachweis nicht geführt werden"},
        {"N not a number", [](Din_Weld_State* s) { s->n = std::nan(""); },
         "Der Nachweis kann nicht geführt werden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Din_Test_State(&s, &k, &f);
        s.code_switch = 1;
        Flat_Bar(100, 20, 4);
        s.n = 100;
        c.spoil(&s);
        Zoz_Capture printout;
        Din_Print_Results(printout.file(), &s, &f, 1, 1);
        const std::string t = Joined(printout);
        const size_t      first = t.find(c.line);
        ASSERT_NE(first, std::string::npos) << t;
        EXPECT_NE(t.find(c.line, first + 1), std::string::npos) << t; // both parts
        EXPECT_FALSE(Has(t, Markup_OK())) << t;
        EXPECT_EQ(f.exceeded_count, 2);
    }
    // The plate: the section stands, the welds cannot be checked.
    Din_Test_State(&s, &k, &f);
    s.code_switch = 1;
    Flat_Bar(100, 20, 4);
    s.n = 100, s.plate_t = 0;
    const std::string t = Welds();
    EXPECT_TRUE(Has(t, "Der Nachweis kann nicht geführt werden")) << t;
    EXPECT_FALSE(Has(t, "U = ")) << t;
    EXPECT_EQ(f.exceeded_count, 1);
}

} // namespace

namespace {

// The input part of the standalone printout, by weld layout and shape.
TEST(Din_Printout, InputPart) {
    struct Case {
        const char* what;
        int         shape, layout;
        double      n;
        const char* lines;
    };
    const Case cases[] = {
        {"flat bar, all-round, compression with contact", DIN_SHAPE_FLAT, 2, -100,
         "   ╬bProfil ╬r Flachstahl 100.0 x 10.0\n\n"
         "   ╬bStirnplatte/Anschlussfläche: \n     t╬\\p╬r = 20.0 mm\n"
         " ╬b  Schnittgrößen\n     N = -100.00 kN (Kontaktabtrag -25.0 kN) \n"
         "     V╬\\z,d╬r =   3.00 kN   V╬\\y,d╬r =   4.00 kN\n"
         "     M╬\\z,d╬r =   0.00 kNm  M╬\\y,d╬r =   0.00 kNm\n"
         "     M╬\\x,d╬r =   1.50 kNm\n"
         " ╬b  Schweißnahtabmessungen (keine Endkrater vorhanden)\n"
         "     umlaufende Kehlnaht mit a╬\\w╬r =   4.0 mm\n"},
        {"T, single welds", DIN_SHAPE_T, 1, 100,
         "   ╬bProfil ╬rBlechträger \n\n"
         "   ╬bStirnplatte/Anschlussfläche: \n     t╬\\p╬r = 20.0 mm\n"
         " ╬b  Schnittgrößen\n     N = 100.00 kN \n"
         "     V╬\\z,d╬r =   3.00 kN   V╬\\y,d╬r =   4.00 kN\n"
         "     M╬\\z,d╬r =   0.00 kNm  M╬\\y,d╬r =   0.00 kNm\n"
         "     M╬\\x,d╬r =   0.00 kNm\n"
         " ╬b  Schweißnahtabmessungen (keine Endkrater vorhanden)\n"
         "     a╬\\w1╬r =  1.0 mm     a╬\\w2╬r =  2.0 mm     a╬\\w3╬r =  3.0 mm\n"
         "     a╬\\w4╬r =  4.0 mm     a╬\\w5╬r =  5.0 mm\n"
         "     l╬\\w1╬r =  10.0 mm    l╬\\w2╬r =  20.0 mm    l╬\\w3╬r =  30.0 mm\n"
         "     l╬\\w4╬r =  40.0 mm    l╬\\w5╬r =  50.0 mm\n"},
        {"tube: resultants and the ring", DIN_SHAPE_TUBE, 1, 100,
         "   ╬bProfil ╬rAllgemeines Rohrprofil\n"
         "   ╬bStirnplatte/Anschlussfläche: \n     t╬\\p╬r = 20.0 mm\n"
         " ╬b  Schnittgrößen\n     N = 100.00 kN \n"
         "     V╬\\z,d╬r =   3.00 kN   V╬\\y,d╬r =   4.00 kN   V╬\\,d╬r =   5.00 kN \n"
         "     M╬\\z,d╬r =   0.00 kNm  M╬\\y,d╬r =   0.00 kNm  M╬\\,d╬r =   0.00 kNm\n"
         "     M╬\\x,d╬r =   1.50 kNm\n"
         " ╬b  Schweißnahtabmessungen (keine Endkrater vorhanden)\n"
         "     umlaufende Kehlnaht mit a╬\\w╬r =   4.0 mm\n     l╬\\w╬r = 314.2 mm\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Din_Weld_State  s;
        Din_Sketch_Data k;
        Din_Check_Flags f;
        Din_Test_State(&s, &k, &f);
        s.shape = c.shape, s.weld_layout = c.layout, s.n = c.n, s.v_z = 3, s.v_y = 4, s.m_x = 1.5;
        s.contact_share = 25, s.in_h = 100, s.in_t_f = 10, s.a_design = 4, s.l_w = 314.159;
        for (int i = 1; i <= kDin_Welds; ++i) s.a[i] = i, s.l[i] = 10 * i;
        Zoz_Capture printout;
        Din_Print_Input(printout.file(), &s);
        EXPECT_EQ(printout.text(), c.lines);
    }
}

} // namespace
