// Cross-section class of standard profiles, worked by hand from EN 1993-1-1
// Table 5.2: IPE 300 of the profile table, web c/t = 248.6 / 7.1 = 35.01,
// flange c/t = 56.45 / 10.7 = 5.28; gamma_M0 1.0.

#include "sectioncheck/section_class.h"

#include "ipe300_fixture.h"
#include "model/design_settings.h"
#include "printout/zoz_capture.h"
#include "support/printout_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kWeb = 248.6 / 7.1;                 // 35.01
const double     kEps355 = std::sqrt(235.0 / 355.0); // 0.8136

std::string Joined(Zoz_Capture& c) {
    std::string all;
    for (const std::string& l : Printed_Lines(c)) all += l + "\n";
    return all;
}

struct Edition_Scope {
    explicit Edition_Scope(int flag) { Code_Edition_Flag = flag; }
    ~Edition_Scope() { Code_Edition_Flag = 0; }
};

} // namespace

TEST_F(IPE300, ClassUnderPureCompression) {
    struct Case {
        const char* what;
        double      f_y;
        int         edition;
        int         top, web;
        double      U3; // against the class-3 limit 42 eps (2025: 38 eps)
    };
    const Case cases[] = {
        {"S235: web 33 < 35.01 <= 38", 235, 0, 1, 2, kWeb / 42},
        {"S355: web 35.01 > 42 eps = 34.17", 355, 0, 1, 4, kWeb / (42 * kEps355)},
        {"S235, 2025: web 34 < 35.01 <= 38", 235, 1, 1, 3, kWeb / 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Edition_Scope edition(c.edition);
        Profil        p = Profile(c.f_y);
        int           top = -9, bottom = -9, web = -9;
        double        U = -9;
        // 100 kN of compression, gamma 0: no raised class-3 limit.
        EXPECT_EQ(
            Classify_Profil(&p, 1e5, 0, 0, 1.0, 1, 0, &top, &bottom, &web, 3, &U, nullptr, 0, ""),
            std::max(c.top, c.web));
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.top);
        EXPECT_EQ(web, c.web);
        EXPECT_NEAR(U, c.U3, 1e-3);
    }
    // S355: the class-3 utilisation 35.01 / 34.17 = 1.025.
    Profil p = Profile(355);
    double U = 0;
    Classify_Profil(&p, 1e5, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 3, &U, nullptr, 0, "");
    EXPECT_NEAR(U, 1.025, 5e-4);
}

TEST_F(IPE300, BendingAndTheRaisedLimitInThePrintout) {
    // M_y alone, S355: the web in bending, 72 eps = 58.58, class 1.
    Profil      p = Profile(355);
    Zoz_Capture doc;
    int         web = 0;
    EXPECT_EQ(Classify_Profil(&p, 0, -100e6, 0, 1.0, 0, 0, nullptr, nullptr, &web, 3, nullptr,
                              doc.file(), 2, ""),
              1);
    EXPECT_EQ(web, 1);
    std::string text = Joined(doc);
    EXPECT_NE(text.find("Querschnittsklasse (¥ = 0.814),  c/t-Ausnutzung bzgl. Q-Klasse 3"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Steg"), std::string::npos);
    EXPECT_NE(text.find("Biegung) < 72.00╬/.╬r¥ = 58.58"), std::string::npos) << text;

    // N = 500 kN (sigma = 500000 / 5381.2 = 92.9 N/mm²) in S355 with gamma 1:
    // 42 eps grows by sqrt(355 / 92.9), the web is class 3 with the raised text.
    Zoz_Capture raised;
    EXPECT_EQ(Classify_Profil(&p, 5e5, 0, 0, 1.0, 0, 0, nullptr, nullptr, &web, 3, nullptr,
                              raised.file(), 2, ""),
              3);
    EXPECT_EQ(web, 3);
    text = Joined(raised);
    const double f = std::sqrt(355 / (5e5 / p.A));
    char         expected[200];
    snprintf(expected, sizeof expected, "╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f╬/.╬r42.00",
             5e5 / p.A, f);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    EXPECT_NEAR(5e5 / p.A, 92.9, 0.05);
}

TEST_F(IPE300, ShortPartLinesAndSummaryAtLevel1) {
    Profil       p = Profile(235);
    Zoz_Capture  doc;
    const double U = Classify_Profil_Short(&p, 1, 1e5, 0, 0, 1.0, 1, 0, doc.file(), 1);
    EXPECT_NEAR(U, kWeb / 38, 1e-3);
    const auto lines = Printed_Lines(doc);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Flansch oben: Q-Klasse 1,  Ausnutzung U╬\\c/t╬r = 0.528");
    EXPECT_EQ(lines[2], "Steg: Q-Klasse 2,  Ausnutzung U╬\\c/t╬r = 0.921");
    EXPECT_EQ(lines[3].rfind("Gesamt: Q-Klasse 2,  c/t-Ausnutzung U╬\\c/t╬r = 0.921  <  1  ", 0),
              0u)
        << lines[3];
    // Tension alone: nothing compressed.
    EXPECT_EQ(Classify_Profil_Short(&p, 1, -1e5, 0, 0, 1.0, 0, 0, nullptr, 1), 0);
}

TEST_F(IPE300, ValuesThatCannotBeUsedAreNotComputable) {
    struct Case {
        const char* what;
        void (*spoil)(Profil&);
    };
    const Case cases[] = {
        {"area not computed", [](Profil& p) { p.A = kProfil_Not_Computed; }},
        {"no area", [](Profil& p) { p.A = 0; }},
        {"I_y I_z - I_yz² = 0", [](Profil& p) { p.I_yz = std::sqrt(p.I_y * p.I_z); }},
        {"no yield strength", [](Profil& p) { p.grade.f_y = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profil p = Profile(235);
        c.spoil(p);
        Zoz_Capture doc;
        int         web = -9;
        double      U = 0;
        EXPECT_EQ(Classify_Profil(&p, 1e5, 1e7, 0, 1.0, 0, 0, nullptr, nullptr, &web, 2, &U,
                                  doc.file(), 1, ""),
                  -1);
        EXPECT_EQ(U, -1);
        EXPECT_NE(Joined(doc).find("Fehler bei der Berechnung"), std::string::npos);
        EXPECT_EQ(Classify_Profil_Short(&p, 1, 1e5, 1e7, 0, 1.0, 0, 0, nullptr, 1), -1);
    }
}

TEST(SectionClass, ChannelFlangesByTheirOwnThicknessAndEitherSide) {
    // A welded channel with a thick web and slender flanges: c_o / t_fo =
    // 100 / 5 = 20 > 14 (class 4 in S235), though c_o / t_w = 5.
    Profil p;
    Init_Profil(&p);
    Material_Reset(&p.grade);
    p.grade.f_y = 235;
    p.grade.E = 210000;
    p.type = PROFIL_C;
    p.h = 300;
    p.t_w = 20;
    p.b_fo = 120;
    p.t_fo = 5;
    p.d_w = 290;
    p.c_o = p.c_u = 100;
    p.A = 300 * 20 + 2 * 100 * 5;
    p.y_s = -30;
    p.z_s = 150;
    p.I_y = 1e8;
    p.I_z = 1e7;
    int top = 0;
    Classify_Profil(&p, 1e5, 0, 0, 1.0, 1, 0, &top, nullptr, nullptr, 0, nullptr, nullptr, 0, "");
    EXPECT_EQ(top, 4);
    // Either sign of M_y compresses one of the two flanges.
    for (double M : {1e7, -1e7}) {
        SCOPED_TRACE(M);
        top = 0;
        Classify_Profil(&p, 0, M, 0, 1.0, 1, 0, &top, nullptr, nullptr, 0, nullptr, nullptr, 0, "");
        EXPECT_EQ(top, 4);
    }
}

TEST(SectionClass, OnePartAgainstTheTable) {
    Material_Data m;
    Material_Reset(&m);
    m.f_y = 235;
    m.E = 210000;
    struct Case {
        const char* what;
        int         kind;
        double      ct, alpha;
        int         cls;
        double      U; // against class 2
    };
    const Case cases[] = {
        {"internal in bending: 83 < 90 <= 124", kPart_Internal, 90, 0.5, 3, 90.0 / 83},
        {"outstand, tip in tension: 9 / (0.6 sqrt 0.6)", kPart_Outstand, 10, -0.6, 1,
         10 / (10 / (0.6 * std::sqrt(0.6)))},
        {"tube: 50 < 60 <= 70 (in eps²)", kPart_Tube, 60, kAlpha_Uniform, 2, 60.0 / 70},
        {"tube 0.05 % above 70: class 3, U above 1", kPart_Tube, 70.035, kAlpha_Uniform, 3,
         70.035 / 70},
        {"no compression", kPart_Internal, 60, 0.005, 0, 0},
    };
    // EN 1993-1-1 Table 5.2, class 3 of an internal part at psi = 1 - 1 / 0.6:
    // 42 / (0.67 + 0.33 psi) = 93.33, so c/t 94 is class 4 (126 / (psi + 2)
    // would give 94.5 and class 3).
    double u3 = 0;
    EXPECT_EQ(Classify_Part(&m, kPart_Internal, 1, 94, 0.6, 100, 0, 3, &u3, nullptr, 0, ""), 4);
    EXPECT_NEAR(u3, 94 / (42 / (0.67 + 0.33 * (1 - 1 / 0.6))), 1e-9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double U = -9;
        EXPECT_EQ(Classify_Part(&m, c.kind, 1, c.ct, c.alpha, 100, 0, 2, &U, nullptr, 0, ""),
                  c.cls);
        EXPECT_NEAR(U, c.U, 1e-9);
    }
    // Aluminium internal part, class A welded, uniform compression: 13 / 13 / 18 eps.
    Material_Data alu = m;
    alu.kind = 2;
    alu.f_y = 250; // eps = 1
    double U = 0;
    EXPECT_EQ(
        Classify_Part(&alu, kPart_Internal, 0, 12.9, kAlpha_Uniform, 100, 1, 1, &U, nullptr, 0, ""),
        1);
    EXPECT_NEAR(U, 12.9 / 13, 1e-9);
    EXPECT_EQ(
        Classify_Part(&alu, kPart_Internal, 0, 13.5, kAlpha_Uniform, 100, 1, 1, &U, nullptr, 0, ""),
        3);
}

// Classes 1 and 2 of an internal part take its compressed share alpha under
// the plastic stress distribution, class 3 psi of the elastic one (EN
// 1993-1-1 Table 5.2, sheet 1). Where the plastic neutral axis lies in the web
// of a doubly symmetric section it lies N / (2 t_w f_y) off the middle (two
// webs: N / (4 t_w f_y)): alpha = 1/2 + N / (2 c t_w f_y), 0 to 1. IPE 300,
// S235: c = 248.6 mm, t_w = 7.1 mm; RHS 200 x 100 x 8 welded: c = 184 mm;
// flat bar 200 x 10: c = 200 mm.
TEST_F(IPE300, InternalPartsTakeThePlasticAlpha) {
    Profil rhs;
    Init_Profil(&rhs);
    Material_Reset(&rhs.grade);
    rhs.type = PROFIL_RHS;
    rhs.h = 200;
    rhs.b_fo = 100;
    rhs.t_w = rhs.t_fo = 8;
    ASSERT_EQ(Calc_Profil_Values(&rhs, nullptr, 0, ""), 0);
    Profil flat;
    Init_Profil(&flat);
    Material_Reset(&flat.grade);
    flat.type = PROFIL_FLAT;
    flat.h = 200;
    flat.t_w = 10;
    ASSERT_EQ(Calc_Profil_Values(&flat, nullptr, 0, ""), 0);
    const double ipe = 2 * 248.6 * 7.1 * 235, box = 4 * 184.0 * 8 * 235, bar = 2 * 200.0 * 10 * 235;
    const struct {
        const char* what;
        Profil      profile;
        double      N, M_y; // N (positive in compression), Nmm
        double      alpha;
    } cases[] = {
        {"IPE 300, compression and bending", Profile(235), 248.9e3, -89.36e6, 0.5 + 248.9e3 / ipe},
        {"IPE 300, the same with a small moment", Profile(235), 248.9e3, -20e6,
         0.5 + 248.9e3 / ipe},
        {"IPE 300, tension and bending", Profile(235), -200e3, -100e6, 0.5 - 200e3 / ipe},
        {"IPE 300, bending alone", Profile(235), 0, -100e6, 0.5},
        {"IPE 300, the neutral axis in the flange", Profile(235), 900e3, -10e6, 1.0},
        {"IPE 300, all in tension", Profile(235), -1200e3, -10e6, 0.0},
        {"RHS, webs", rhs, 200e3, -30e6, 0.5 + 200e3 / box},
        {"flat bar", flat, 100e3, -20e6, 0.5 + 100e3 / bar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double top = -9, bottom = -9, web = -9;
        Plastic_Alpha_Of_Parts(&c.profile, c.N, c.M_y, 0, 235, &top, &bottom, &web);
        EXPECT_NEAR(web, c.alpha, 1e-6);
        if (c.profile.type == PROFIL_RHS) {
            // The flange on the compressed side whole, the other one in tension.
            EXPECT_EQ(top, 1.0);
            EXPECT_EQ(bottom, 0.0);
        } else {
            EXPECT_EQ(top, -1.0);
            EXPECT_EQ(bottom, -1.0);
        }
    }
    // Without a moment the elastic alpha holds.
    double web = 0;
    Profil p = Profile(235);
    Plastic_Alpha_Of_Parts(&p, 100e3, 0, 0, 235, nullptr, nullptr, &web);
    EXPECT_EQ(web, -1.0);
}

// The web of the IPE 300 against class 2 (the plastic check's demand):
// - N 248.9 kN, M_y 89.36 kNm: alpha_pl = 0.800, 35.01 / (456 / (13 x 0.800 -
//   1)) = 0.722 (the elastic share 0.674 gave 0.596);
// - N 248.9 kN, M_y 20 kNm: the same 0.722, where the elastic stresses
//   compress the whole web (38: 0.921), the deviation the other way;
// - N 900 kN, M_y 10 kNm: the whole web compressed in both, 35.01 / 38 = 0.921;
// - N -300 kN (tension), M_y 30 kNm: no elastic compression, yet the plastic
//   distribution compresses alpha = 0.5 - 300 / 829.6 = 0.138 of the web:
//   35.01 / (41.5 / 0.138) = 0.117, class 1 (both flanges in tension).
TEST_F(IPE300, WebAgainstClassTwoWithThePlasticAlpha) {
    const double ipe = 2 * 248.6 * 7.1 * 235;
    auto         lim_2 = [](double a) { return a > 0.5 ? 456 / (13 * a - 1) : 41.5 / a; };
    const struct {
        double N, M_y; // kN, kNm as the plastic check passes them (N positive in compression)
        double U;
    } cases[] = {
        {248.9, 89.36, kWeb / lim_2(0.5 + 248.9e3 / ipe)},
        {248.9, 20, kWeb / lim_2(0.5 + 248.9e3 / ipe)},
        {900, 10, kWeb / 38},
        {-300, 30, kWeb / (41.5 / (0.5 - 300e3 / ipe))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.N);
        Profil p = Profile(235);
        EXPECT_NEAR(Classify_Profil_Short(&p, 1, c.N * 1e3, -c.M_y * 1e6, 0, 1.0, 0, 0, nullptr, 0),
                    c.U, 1e-3);
    }
    EXPECT_NEAR(kWeb / lim_2(0.5 + 248.9e3 / ipe), 0.722, 5e-4);
    {
        // The part line names the plastic alpha that the limits took.
        Profil      p = Profile(235);
        Zoz_Capture doc;
        Classify_Profil_Short(&p, 1, 248.9e3, -89.36e6, 0, 1.0, 0, 0, doc.file(), 2);
        EXPECT_NE(Joined(doc).find("Q-Klasse 1 für ║╬\\pl╬r = 0.800,  c/t = 35.01 (beidseitig "
                                   "gestützt, Druck+Biegung (Ê = -0.48)) < 42.13"),
                  std::string::npos)
            << Joined(doc);
    }
    // The web alone, part by part: the elastically tensioned web of the last case.
    Profil    p = Profile(235);
    double    U = 0;
    const int cls = Classify_Part(&p.grade, kPart_Internal, 1, kWeb, 0, 0, 1.0, 2, &U, nullptr, 0,
                                  "Steg", 0.5 - 300e3 / ipe);
    EXPECT_EQ(cls, 1);
    EXPECT_NEAR(U, kWeb / (41.5 / (0.5 - 300e3 / ipe)), 1e-6);
    EXPECT_NEAR(U, 0.117, 5e-4);
}
