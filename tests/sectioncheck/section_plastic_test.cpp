// Plastic resistance of standard shapes, worked by hand from EN 1993-1-1 6.2
// with gamma_M0 1.0: IPE 300 of the profile table in S235 (A 53.81 cm²,
// A_vz 25.68 cm², W_pl,y 628.4 cm³, h_w 278.6 mm, t_w 7.1 mm, 2 b t_f =
// 32.10 cm²) and the tube 219.1 x 8 (W_pl 356.68 cm³).

#include "sectioncheck/section_plastic.h"

#include "ipe300_fixture.h"
#include "nad/nad_ec3.h"
#include "printout/zoz_capture.h"
#include "sectioncheck/method_conditions.h"
#include "support/printout_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

std::string Joined(Zoz_Capture& c) {
    std::string all;
    for (const std::string& l : Printed_Lines(c)) all += l + "\n";
    return all;
}

NAD_EC3_Part        g_record;
const NAD_EC3_Part* Record_Eta_1_2() {
    NAD_EC3_Init(&g_record);
    g_record.ec3_8.eta = 1.2;
    return &g_record;
}

class PlasticCheck : public IPE300 {
protected:
    void SetUp() override {
        IPE300::SetUp();
        Set_Shear_Buckling_EC3_Source(Record_Eta_1_2);
    }
    void TearDown() override {
        Set_Shear_Buckling_EC3_Source(nullptr);
        IPE300::TearDown();
    }
    // Check_Section_Plastic with the design run's options; forces kN, kNm.
    int Run(Profil& p, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
            double T_w, FILE* doc, int level) {
        u_max = u = u_ct = -9;
        return Check_Section_Plastic(&p, 1.0, 0, 0, 1, N * 1e3, M_y * 1e6, M_z * 1e6, V_y * 1e3,
                                     V_z * 1e3, T_t * 1e6, T_w * 1e6, 0, &u_max, &u, &u_ct, doc,
                                     level);
    }
    double u_max = 0, u = 0, u_ct = 0;
};

// A welded I shape of equal flanges b x t_f and web h_w x t_w (mm).
Profil Welded_I(double h_w, double t_w, double b, double t_f, double b_u = 0) {
    Profil p;
    Init_Profil(&p);
    Material_Reset(&p.grade);
    p.type = PROFIL_I;
    p.h = h_w + 2 * t_f;
    p.t_w = t_w;
    p.b_fo = b;
    p.b_fu = b_u > 0 ? b_u : b;
    p.t_fo = p.t_fu = t_f;
    p.a_o = p.a_u = 4;
    return p;
}

} // namespace

TEST_F(PlasticCheck, IPE300UnderNormalForceMomentAndShear) {
    Profil      p = Profile(235);
    Zoz_Capture doc;
    // N = -400 kN (compression), M_y = 100 kNm, V_z = 200 kN.
    EXPECT_EQ(Run(p, -400, 100, 0, 0, 200, 0, 0, doc.file(), 2), 0);
    // V_pl,z,Rd = 25.68 x 23.5 / sqrt 3 = 348.4 kN: shear 200 / 348.4 = 0.574;
    // rho_z = (2 x 200 / 348.4 - 1)² = 0.0219; the reduced yield strength acts
    // on the shear area (EN 1993-1-1 6.2.10(3)): N_V,Rd = (53.81 - 0.0219 x
    // 25.68) x 23.5 = 1251.4 kN; M_V,y,Rd = (628.4 - 0.0219 x 164.0) x 23.5 =
    // 146.82 kNm; n = 400 / 1251.4 = 0.320, a = (53.25 - 32.10) / 53.25 =
    // 0.397, f_N,y = (1 - 0.320) / (1 - 0.199) = 0.849, M = 124.64 kNm;
    // U = 100 / 124.64 = 0.802.
    EXPECT_NEAR(u, 0.802, 5e-4);
    // Class 2 takes the web's compressed share under the plastic stress
    // distribution (EN 1993-1-1 Table 5.2): alpha = 1/2 + N / (2 c t_w f_y) =
    // 0.5 + 400 / (2 x 24.86 x 0.71 x 23.5) = 0.982, 35.01 / (456 / (13 alpha
    // - 1)) = 0.904 (the elastic share 0.750 would give 0.672).
    EXPECT_NEAR(u_ct, 0.904, 1e-3);
    EXPECT_NEAR(u_max, u_ct, 1e-12);
    const std::string text = Joined(doc);
    for (const char* expected :
         {"N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = 1264.58 kN",
          "M╬\\pl,y,Rd╬r = W╬\\pl,y╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = 147.67 kNm",
          "V╬\\pl,z,Rd╬r = A╬\\vz╬r╬/.╬rf╬\\y╬r/(3╬/1/2╬r╬/.╬r└╬\\M0╬r) = 348.44 kN",
          "Nachweis: |V╬\\z,Ed╬r|/V╬\\pl,z,Rd╬r = 0.574",
          "╦╬\\z╬r = (|V╬\\z,Ed╬r|/(0.5╬/.╬rV╬\\pl,z,Rd╬r) - 1)² = 0.022",
          "Steg:  úA╬\\vz╬r = ╦╬\\z╬r╬/.╬rA╬\\vz╬r = 0.56 cm²,  A╬\\vz╬r = 25.68 cm²",
          "N╬\\pl,V,Rd╬r = A╬\\red╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = 1251.3",
          // The profile's own W_pl,y (628.38 cm³) against the catalogue's
          // rounded 628.4: the last digit of 146.82 and 124.64 may differ.
          "╬/.╬rf╬\\y╬r/└╬\\M0╬r = 146.8", "(1-n)/(1-0.5╬/.╬ra) = 0.849",
          "a = (A╬\\red╬r-A╬\\f╬r)/A╬\\red╬r = 0.397", "╬/.╬rf╬\\N,y╬r = 124.6",
          "Nachweis: |M╬\\y,Ed╬r|/M╬\\pl,V,N,y,Rd╬r = 0.802  <  1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The normal force with shear and bending (EN 1993-1-1 6.2.10(3), 6.2.9.1(5)),
// S235, gamma_M0 1.0, F = 23.5 kN/cm², each worked by hand:
// - HE 200 B (A 78.08 cm², A_vz 24.83 cm², W_pl,y 642.55 cm³, 2 b t_f =
//   60.00 cm², h_w t_w = 17 x 0.9 cm²), N -600 kN, M_y 80 kNm, V_z 250 kN:
//   V_pl,z,Rd = 336.90 kN, rho_z = (500 / 336.90 - 1)² = 0.2344; the yield
//   strength reduced over the shear area: A_red = 78.08 - 0.2344 x 24.83 =
//   72.26 cm², N_V,Rd = 1698.2 kN; M_V,y,Rd = (642.55 - 0.2344 x 87.55) x
//   23.5 = 146.18 kNm; n = 0.3533, a = (72.26 - 60.00) / 72.26 = 0.1697,
//   f_N = (1 - n) / (1 - 0.5 a) = 0.7066, U = 80 / 103.29 = 0.7745 (over the
//   web area A - 2 b t_f = 18.08 cm² it would be 0.758).
// - RHS 200 x 100 x 8 welded (A 45.44 cm², W_pl,z = (h b² - (h - 2t)(b - 2t)²)
//   / 4 = 175.42 cm³), N -300 kN, M_z 20 kNm: n = 300 / 1067.84 = 0.2809,
//   a_f = (A - 2 h t) / A = (45.44 - 32.00) / 45.44 = 0.2958, f_N = 0.8439,
//   U = 20 / 34.79 = 0.5749 (with h_w = h - 2 t in place of h 0.556).
// - The same RHS rolled with r_o 12 and r_i 8 mm (EN 10210-2: A 44.75 cm²,
//   W_pl,z 171.78 cm³): n = 0.2853, a_f = 0.2850, f_N = 0.8335, U = 0.5944.
TEST_F(PlasticCheck, NormalForceWithShearAndBending) {
    Profil rhs;
    Init_Profil(&rhs);
    Material_Reset(&rhs.grade);
    rhs.type = PROFIL_RHS;
    rhs.h = 200;
    rhs.b_fo = 100;
    rhs.t_w = rhs.t_fo = 8;
    ASSERT_EQ(Calc_Profil_Values(&rhs, nullptr, 0, ""), 0);
    Profil rolled = rhs;
    rolled.rolled = 1;
    rolled.r_o = 12;
    rolled.r_2o = 8;
    ASSERT_EQ(Calc_Profil_Values(&rolled, nullptr, 0, ""), 0);
    const struct {
        const char* what;
        Profil      profile;
        double      N, M_y, M_z, V_z, u;
    } cases[] = {
        {"HE 200 B", Library("HE200B", 235), -600, 80, 0, 250, 0.7745},
        {"RHS welded", rhs, -300, 0, 20, 0, 0.5749},
        {"RHS rolled", rolled, -300, 0, 20, 0, 0.5944},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profil p = c.profile;
        EXPECT_EQ(Run(p, c.N, c.M_y, c.M_z, 0, c.V_z, 0, 0, nullptr, 0), 0);
        EXPECT_NEAR(u, c.u, 5e-4);
    }
}

TEST_F(PlasticCheck, TubeTakesTheResultantMoment) {
    // M_y 30, M_z 40 kNm act as 50 kNm; M_pl,Rd = 356.68 x 23.5 = 83.82 kNm.
    Profil      p = Library("R219.1X8", 235);
    Zoz_Capture doc;
    EXPECT_EQ(Run(p, 0, 30, 40, 0, 0, 0, 0, doc.file(), 1), 0);
    EXPECT_NEAR(u, 50e6 / (p.W_pl_y * 235), 1e-9);
    // The profile's W_pl of the tube's outline lies 0.5 % below the closed form
    // (D³ - d³) / 6 = 356.68 cm³ of the catalogue: U 0.597 within 0.6 %.
    EXPECT_NEAR(p.W_pl_y, 356.68e3, 0.006 * 356.68e3);
    EXPECT_NEAR(u, 0.597, 0.006 * 0.597);
    const std::string text = Joined(doc);
    EXPECT_NE(text.find("Kreis-Hohlprofil:  M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = 50.00 kNm"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("M╬\\pl,Rd╬r = W╬\\pl╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = 83."), std::string::npos)
        << text;
}

TEST_F(PlasticCheck, Refusals) {
    struct Case {
        const char* what;
        Profil      profile;
        double      N, V_z, T_w;
        const char* message;
    };
    Profil round = Welded_I(200, 10, 100, 10);
    round.type = PROFIL_ROUND;
    round.h = 60;
    Profil rhs = Welded_I(200, 8, 100, 8);
    rhs.type = PROFIL_RHS;
    const Case cases[] = {
        {"unequal flanges 200 / 150", Welded_I(300, 10, 200, 15, 150), 0, 100, 0,
         "I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich"},
        {"IPE 300 in S355 under N = -1000 kN", Profile(355), -1000, 0, 0, "Nachweis nicht möglich"},
        {"welded web 650 / 10 = 65 in S235 under V_z", Welded_I(650, 10, 300, 20), 0, 100, 0,
         "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 65.00"},
        {"warping torsion on an RHS", rhs, 0, 0, 0.5, "Wölbkrafttorsion: Nachweis nach EC 3-1-1"},
        {"round bar", round, 0, 100, 0, "Berechnung nach EC 3-1-1, 6.2 für dieses Profil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profil      p = c.profile;
        Zoz_Capture doc;
        EXPECT_EQ(Run(p, c.N, 0, 0, 0, c.V_z, 0, c.T_w, doc.file(), 1), 2);
        EXPECT_EQ(u, 0);
        const std::string text = Joined(doc);
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
    }
    // 200 / 185 differ by 7.5 %: no refusal.
    Profil      p = Welded_I(300, 10, 200, 15, 185);
    Zoz_Capture doc;
    EXPECT_EQ(Run(p, 0, 0, 0, 0, 100, 0, 0, doc.file(), 1), 0);
    EXPECT_EQ(Joined(doc).find("ungleichen"), std::string::npos);
}

TEST_F(PlasticCheck, FlatBarShearAreaAndNoForces) {
    // Flat bar 60 x 20: the shear area of a solid rectangle is the whole
    // A = 12.00 cm², over which rho_z reduces the yield strength.
    Profil p;
    Init_Profil(&p);
    Material_Reset(&p.grade);
    p.type = PROFIL_FLAT;
    p.h = 60;
    p.t_w = 20;
    ASSERT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0);
    const double V_pl = p.A_vz * 235 / std::sqrt(3.0) * 1e-3; // kN
    Zoz_Capture  doc;
    EXPECT_EQ(Run(p, 50, 0, 0, 0, 0.8 * V_pl, 0, 0, doc.file(), 2), 0);
    EXPECT_GT(u, 0);
    EXPECT_NE(Joined(doc).find("A╬\\vz╬r = 12.00 cm²"), std::string::npos) << Joined(doc);

    // Forces below the clearing thresholds: the note, result 0, slots 0.
    Zoz_Capture none;
    EXPECT_EQ(Check_Section_Plastic(&p, 1.0, 0, 0, 1, 9, 99, 0, 0, 0, 0, 0, 0, &u_max, &u, &u_ct,
                                    none.file(), 1),
              0);
    EXPECT_EQ(u, 0);
    EXPECT_EQ(u_max, 0);
    EXPECT_NE(Joined(none).find("Schnittgrößen = 0: Nachweis nicht erforderlich"),
              std::string::npos);
}

TEST_F(PlasticCheck, ValuesItCannotUseAreNotComputable) {
    Profil p = Profile(235);
    // verify 0 prints the resistances only.
    Zoz_Capture doc;
    EXPECT_EQ(Check_Section_Plastic(&p, 1.0, 0, 0, 0, 100e3, 0, 0, 0, 0, 0, 0, 0, &u_max, &u, &u_ct,
                                    doc.file(), 1),
              0);
    EXPECT_EQ(u, 0);
    const auto lines = Printed_Lines(doc);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "plastische Kenngrößen: N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = 1264.58 kN");

    // A partial factor of 0 and a force that is not a number: not computable.
    EXPECT_EQ(Check_Section_Plastic(&p, 0.0, 0, 0, 1, 100e3, 0, 0, 0, 0, 0, 0, 0, &u_max, &u,
                                    nullptr, nullptr, 0),
              0);
    EXPECT_EQ(u, -1);
    EXPECT_EQ(Run(p, NAN, 0, 0, 0, 0, 0, 0, nullptr, 0), 0);
    EXPECT_EQ(u, -1);
    EXPECT_EQ(u_max, -1);
}
