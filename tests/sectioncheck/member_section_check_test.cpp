// The member cross-section check: the closed form of round and stocky flat
// bars against the stresses worked by hand (EN 1993-1-1 6.2.1(5)), the road
// each method and shape takes, the clearing of negligible forces and the
// grade check of the thin-walled road.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "printout/markup.h"
#include "printout/zoz_capture.h"
#include "sectioncheck/member_section_check.h"
#include "support/printout_lines.h"

#include "ipe300_fixture.h"

namespace {

std::string Joined(Zoz_Capture& c) {
    std::string all;
    for (const std::string& l : Printed_Lines(c)) all += l + "\n";
    return all;
}

class MemberCheck : public IPE300 {
protected:
    // The section exchange of a model without a standard shape writes its
    // files into the working folder.
    void SetUp() override {
        IPE300::SetUp();
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override {
        std::filesystem::current_path(old_cwd_);
        IPE300::TearDown();
    }
    Scratch_Dir           dir_;
    std::filesystem::path old_cwd_;
    // A parametrised bar in S235 with its computed section values.
    Profil Bar(int type, double h, double t) {
        Profil p;
        Init_Profil(&p);
        Material_Reset(&p.grade);
        p.type = type;
        p.h = h;
        p.t_w = t;
        EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
        return p;
    }
    // The design run's call with all eight slots; forces kN, kNm.
    Section_Check_Word Run(Profil& p, int method, double N, double M_y, double M_z, double V_y,
                           double V_z, double T_t, double T_w = 0, FILE* doc = nullptr,
                           int level = 2) {
        u_max = u = u_ct = s_max = s_min = tau = s_v = m_limit = -9;
        const Member_Check_Slots s{&u_max, &u, &u_ct, &s_max, &s_min, &tau, &s_v, &m_limit};
        return Check_Section(&p, 1.0, 0, 0, 1, method, N, M_y, M_z, V_y, V_z, T_t, T_w, 0, s, doc,
                             level);
    }
    double u_max = 0, u = 0, u_ct = 0, s_max = 0, s_min = 0, tau = 0, s_v = 0, m_limit = 0;
};

} // namespace

// Round bar d 40: A = 1256.6 mm², N / A = 100 N/mm² and at the centre the
// shear peak 4 V / (3 A) = 100 N/mm² at the same point, so
// sigma_v = sqrt(100² + 3 100²) = 200 N/mm² and U = 200 / 235 = 0.851.
// Round bar d 80 under M_y 3 and M_z 4 kNm: one moment of 5 kNm,
// sigma = 32 M / (pi d³) = 99.5 N/mm², U = 0.423.
TEST_F(MemberCheck, RoundBarInClosedForm) {
    Profil d40 = Bar(PROFIL_ROUND, 40, 0);
    EXPECT_EQ(Run(d40, 0, 125.66, 0, 0, 0, 94.25, 0), kMember_Verified);
    EXPECT_NEAR(s_max, 100.0, 0.01);
    EXPECT_NEAR(tau, 100.0, 0.01);
    EXPECT_NEAR(s_v, 200.0, 0.05);
    EXPECT_NEAR(u, 0.851, 0.0005);
    EXPECT_EQ(m_limit, 0);

    Profil      d80 = Bar(PROFIL_ROUND, 80, 0);
    Zoz_Capture doc;
    EXPECT_EQ(Run(d80, 0, 0, 3, 4, 0, 0, 0, 0, doc.file(), 1), kMember_Verified);
    EXPECT_NEAR(M_PI * 80 * 80 * 80 * 80 / 64, d80.I_y, 1e-6 * d80.I_y);
    EXPECT_NEAR(s_max, 32 * 5e6 / (M_PI * 80 * 80 * 80), 0.01);
    EXPECT_NEAR(s_max, 99.5, 0.05);
    // d 80 lies in the second thickness range of S235, f_y 215 N/mm²
    // (EN 1993-1-1 Table 3.1); with 235 it is 99.5 / 235 = 0.423.
    EXPECT_EQ(d80.grade.f_y, 215);
    EXPECT_NEAR(u, s_max / 215, 1e-9);
    d80.grade.f_y = 235;
    Run(d80, 0, 0, 3, 4, 0, 0, 0);
    EXPECT_NEAR(u, 0.423, 0.0005);
    // One moment without its axis letter.
    EXPECT_NE(Joined(doc).find("elastischer Spannungsnachweis für  M╬\\,Ed╬r = 5.00 kNm\n"),
              std::string::npos)
        << Joined(doc);
}

// 100 x 20 (h/t 5.0) takes the closed form, 100 x 19 (5.26) the thin-walled road.
TEST_F(MemberCheck, StockyFlatBarsTakeTheClosedForm) {
    Profil stocky = Bar(PROFIL_FLAT, 100, 20);
    EXPECT_EQ(Run(stocky, 0, 200, 0, 0, 0, 0, 0), kMember_Verified);
    EXPECT_NEAR(s_max, 100.0, 1e-9); // 200 kN / 2000 mm²
    Profil                   slender = Bar(PROFIL_FLAT, 100, 19);
    const Section_Check_Word w = Run(slender, 0, 200, 0, 0, 0, 0, 0);
    EXPECT_TRUE(w & kMember_Verified);
    EXPECT_NE(w, kMember_Verified); // the general check's bits
    EXPECT_NEAR(s_max, 200e3 / 1900, 0.01 * 200e3 / 1900);
}

// A slender flat bar sheared across its thickness: its centre-line plate
// carries no such shear, the closed form does. 120 x 12 (A = 1440 mm²) under
// V = 100 kN across the 12 mm: tau = 1.5 V / A = 104.17 N/mm² (EN 1993-1-1
// 6.2.6(4) for a rectangle), sigma_v = sqrt(3) tau = 180.42 N/mm²,
// U = 0.768; the same bar lying (12 x 120) under V_z, and standing under
// V_z (along the plate, the thin-walled road) far less.
TEST_F(MemberCheck, SlenderFlatBarShearedAcrossItsThickness) {
    const double tau_hand = 1.5 * 100e3 / 1440, u_hand = std::sqrt(3.0) * tau_hand / 235;
    struct Case {
        double h, t, V_y, V_z;
    };
    for (const Case c : {Case{120, 12, 100, 0}, Case{120, 12, -100, 0}, Case{12, 120, 0, 100}}) {
        SCOPED_TRACE(testing::Message() << c.h << " x " << c.t << ", V_y " << c.V_y);
        Profil p = Bar(PROFIL_FLAT, c.h, c.t);
        EXPECT_EQ(Run(p, 0, 0, 0, 0, c.V_y, c.V_z, 0), kMember_Verified);
        EXPECT_NEAR(tau, tau_hand, 1e-9 * tau_hand);
        EXPECT_NEAR(u, u_hand, 1e-9);
        EXPECT_NEAR(u, 0.768, 0.0005);
    }
    // Along the plate the thin-walled road stays: 1.5 V / A as well for a
    // rectangle, without the closed form's bits.
    Profil                   p = Bar(PROFIL_FLAT, 120, 12);
    const Section_Check_Word w = Run(p, 0, 0, 0, 0, 0, 100, 0);
    EXPECT_TRUE(w & kMember_Verified);
    EXPECT_NE(w, kMember_Verified);
    EXPECT_NEAR(tau, tau_hand, 0.01 * tau_hand);
}

// A ratio a hair above 1 is shown and taken as 1; 1.001 is not.
// The unrounded utilisation decides and is printed with the digits that keep
// the relation true: N = u 470 kN on 2000 mm² of f_y 235.
TEST_F(MemberCheck, UtilisationAHairAboveOne) {
    Profil p = Bar(PROFIL_FLAT, 100, 20);
    const struct {
        double      u;
        const char* shown;
        bool        ok;
    } cases[] = {{0.9995, "U = 0.9995  <  1  ", true},  {0.99999, "U = 0.99999  <  1  ", true},
                 {1.0, "U = 1.000  ¾  1  ", true},      {1.0001, "U = 1.0001  >  1  ", false},
                 {1.0005, "U = 1.0005  >  1  ", false}, {1.0009, "U = 1.001  >  1  ", false},
                 {1.001, "U = 1.001  >  1  ", false}};
    for (const auto& c : cases) {
        Zoz_Capture doc;
        Run(p, 0, c.u * 470, 0, 0, 0, 0, 0, 0, doc.file(), 1);
        EXPECT_NEAR(u, c.u, 1e-9) << c.u;
        const std::string text = Joined(doc);
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
        EXPECT_EQ(text.find(Markup_OK()) != std::string::npos, c.ok) << text;
    }
}

TEST_F(MemberCheck, RefusedMethodsAndTheWarpingNote) {
    // Method 1 on a tube or a rectangular hollow section: refused, word 0.
    Profil tube = Library("R219.1X8", 235);
    Profil rhs;
    Init_Profil(&rhs);
    Material_Reset(&rhs.grade);
    rhs.type = PROFIL_RHS;
    rhs.h = 200;
    rhs.b_fo = 100;
    rhs.t_w = rhs.t_fo = 8;
    ASSERT_EQ(Calc_Profil_Values(&rhs, nullptr, 0, ""), 0);
    for (Profil* p : {&tube, &rhs}) {
        Zoz_Capture doc;
        EXPECT_EQ(Run(*p, 1, 100, 10, 0, 0, 0, 0, 0, doc.file(), 1), 0u);
        EXPECT_NE(Joined(doc).find("plastischer Nachweis für dieses Profil nicht möglich"),
                  std::string::npos);
        EXPECT_EQ(u, -9); // no slot written
    }
    // Method 3 on a flat bar with warping torsion: the note, then the
    // thin-walled road without it.
    Profil                   flat = Bar(PROFIL_FLAT, 100, 20);
    Zoz_Capture              doc;
    const Section_Check_Word w = Run(flat, 3, 100, 0, 0, 0, 0, 0, 0.5, doc.file(), 1);
    EXPECT_NE(Joined(doc).find("Flachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                               "berücksichtigt."),
              std::string::npos)
        << Joined(doc);
    EXPECT_TRUE(w & kMember_Verified) << std::hex << w;
    EXPECT_GT(u, 0);
}

// N = 5 N alone is cleared: no forces, word 0, no slot written; the note only
// at a level above 0.
TEST_F(MemberCheck, NegligibleForcesAreCleared) {
    Profil p = Bar(PROFIL_FLAT, 100, 20);
    for (int level : {0, 1}) {
        Zoz_Capture doc;
        EXPECT_EQ(Run(p, 0, 0.005, 0, 0, 0, 0, 0, 0, doc.file(), level), 0u);
        EXPECT_EQ(u, -9);
        EXPECT_EQ(Joined(doc).find("Schnittgrößen = 0: Nachweis nicht erforderlich") !=
                      std::string::npos,
                  level == 1);
    }
}

// A grade whose f_y lies 1.5 N/mm² off the table at the largest plate
// thickness is not checked on the thin-walled road.
TEST_F(MemberCheck, GradeOffTheTable) {
    Profil p = Profile(235);
    EXPECT_TRUE(Run(p, 0, 100, 10, 0, 0, 0, 0) & kMember_Verified);
    p.grade.f_y = 236.5;
    Zoz_Capture doc;
    EXPECT_EQ(Run(p, 0, 100, 10, 0, 0, 0, 0, 0, doc.file(), 2), kMember_Grade_Differs);
    EXPECT_TRUE(Printed_Lines(doc).empty());
}

TEST_F(MemberCheck, NoProfileOrForceThatIsNotANumber) {
    const Member_Check_Slots s;
    EXPECT_EQ(Check_Section(nullptr, 1.0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, s, nullptr, 0), 0u);
    Profil p = Bar(PROFIL_FLAT, 100, 20);
    EXPECT_EQ(Run(p, 0, NAN, 0, 0, 0, 0, 0), 0u);
}

// A circular hollow section is one round wall, classified by d/t against
// 50, 70, 90 eps² (EN 1993-1-1 Table 5.2, sheet 3) on the thin-walled road
// too, whether the tube comes from the table or by its dimensions. CHS
// 219.1 x 8 in S355: d/t = 27.39, eps² = 235/355. Elastic: N beyond the
// yield force leaves the class-3 limit unraised, U = 27.39 / (90 eps²) =
// 0.460; plastic: U = 27.39 / (70 eps²) = 0.591.
TEST_F(MemberCheck, TubesAreClassifiedByDiameterOverThickness) {
    Profil tube;
    Init_Profil(&tube);
    Material_Reset(&tube.grade);
    tube.grade.grade = 2; // S355
    tube.type = PROFIL_TUBE;
    tube.h = 219.1;
    tube.t_w = 8;
    ASSERT_EQ(Calc_Profil_Values(&tube, nullptr, 0, ""), 0);
    ASSERT_EQ(tube.grade.f_y, 355);
    Profil       table = Library("R219.1X8", 355);
    const double d_t = 219.1 / 8, eps2 = 235.0 / 355;
    const struct {
        int    method;
        double N; // kN
        double u_ct;
    } cases[] = {{0, -1900, d_t / (90 * eps2)}, {3, -1000, d_t / (70 * eps2)}};
    for (Profil* p : {&tube, &table}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(p == &tube ? "by dimensions" : "from the table") +
                         ", method " + std::to_string(c.method));
            Run(*p, c.method, c.N, 0, 0, 0, 0, 0);
            EXPECT_NEAR(u_ct, c.u_ct, 1e-4);
        }
    }
}

// The plastic route on the thin-walled road classifies the web of the IPE 300
// as the standard profile's classification does: class 2 with the plastic
// alpha = 1/2 + N / (2 c t_w f_y) (c = 248.6 mm, t_w 7.1 mm, S235), against
// 456 / (13 alpha - 1) (EN 1993-1-1 Table 5.2). N 248.9 kN: alpha 0.800,
// U = 35.01 / 48.51 = 0.722, with M_y 89.36 kNm and with 20 kNm alike.
TEST_F(MemberCheck, ThinWalledRoadTakesThePlasticAlpha) {
    const double alpha = 0.5 + 248.9e3 / (2 * 248.6 * 7.1 * 235);
    for (double M_y : {89.36, 20.0}) {
        SCOPED_TRACE(M_y);
        Profil p = Profile(235);
        Run(p, 3, -248.9, M_y, 0, 0, 0, 0);
        EXPECT_NEAR(u_ct, 248.6 / 7.1 / (456 / (13 * alpha - 1)), 1e-4);
        EXPECT_NEAR(u_ct, 0.722, 5e-4);
    }
}
