// Bending checks of the plastic verification on working values filled by
// hand: IPE 300 in S235, gamma_M0 1.0, with the catalogue's A = 53.81 cm²,
// W_pl,y = 628.4 cm³, W_pl,z = 125.2 cm³ (h 300, b 150, t_w 7.1, t_f 10.7 mm),
// worked by hand from EN 1993-1-1 6.2.8 and 6.2.9.1.

#include "sectioncheck/bending_checks.h"

#include "printout/zoz_capture.h"
#include "profiles/profil.h"
#include "sectioncheck/plastic_values.h"
#include "support/printout_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

Profil Catalogue_IPE300() {
    Profil p;
    Init_Profil(&p);
    p.type = PROFIL_I;
    p.h = 300;
    p.t_w = 7.1;
    p.b_fo = p.b_fu = 150;
    p.t_fo = p.t_fu = 10.7;
    p.z_s = 150;
    p.A = 5381;
    p.W_pl_y = 628.4e3;
    p.W_pl_z = 125.2e3;
    return p;
}

// The working values as the plastic check leaves them after the normal force.
Plastic_Values Values(const Profil& p, double N, double M_y, double M_z) {
    Plastic_Values w;
    w.profil = &p;
    w.shape = PLASTIC_I_SHAPE;
    w.N = N;
    w.M_y = M_y;
    w.M_z = M_z;
    w.F = 235;
    w.N_Rd = p.A * w.F;
    w.M_y_Rd = p.W_pl_y * w.F;
    w.M_z_Rd = p.W_pl_z * w.F;
    w.A_red = p.A;
    return w;
}

std::string Joined(Zoz_Capture& c) {
    std::string all;
    for (const std::string& l : Printed_Lines(c)) all += l + "\n";
    return all;
}

} // namespace

TEST(BendingChecks, NormalForceReducesMy) {
    // N = 400 kN: n = 400 / 1264.5 = 0.316, a = (53.81 - 32.10) / 53.81 = 0.403,
    // N_c,lim = min(0.25 x 1264.5, 0.5 x 27.86 x 0.71 x 23.5) = min(316.1, 232.42),
    // f_N,y = (1 - 0.316) / (1 - 0.5 x 0.403) = 0.856, M = 147.67 x 0.856 = 126.48 kNm.
    const Profil   p = Catalogue_IPE300();
    Plastic_Values w = Values(p, 400e3, 100e6, 0);
    double         u = 0;
    w.u_slot = &u;
    Zoz_Capture doc;
    w.doc = doc.file();
    w.level = 2;
    EXPECT_EQ(Plastic_Bending_Checks(w), 0);
    EXPECT_NEAR(w.M_y_Rd * 1e-6, 126.48, 0.005);
    EXPECT_EQ(w.my_sub, "pl,N,");
    EXPECT_NEAR(u, 100 / 126.48, 5e-5);
    EXPECT_EQ(w.u, u);
    const std::string text = Joined(doc);
    for (const char* expected :
         {"Biegung und Normalkraft", "= 232.42 kN", "(1-n)/(1-0.5╬/.╬ra) = 0.856",
          "n = |N╬\\Ed╬r|/N╬\\pl,Rd╬r = 0.316", "a = (A╬\\╬r-A╬\\f╬r)/A╬\\╬r = 0.403 ¾ 0.5",
          "M╬\\pl,N,y,Rd╬r = M╬\\pl,y,Rd╬r╬/.╬rf╬\\N,y╬r = 126.48 kNm",
          "Nachweis: |M╬\\y,Ed╬r|/M╬\\pl,N,y,Rd╬r = 0.791  <  1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(BendingChecks, ShearReducesTheWebShareOfMy) {
    // rho_z = 0.0219: W_pl,y,f = b t_f (h - t_f) = 464.3 cm³, W_pl,w = 628.4 - 464.3
    // = 164.1 cm³, M_V,y,Rd = (628.4 - 0.0219 x 164.1) x 23.5 = 146.83 kNm.
    const Profil   p = Catalogue_IPE300();
    Plastic_Values w = Values(p, 0, 100e6, 0);
    w.rho_z = 0.0219;
    Zoz_Capture doc;
    w.doc = doc.file();
    w.level = 2;
    EXPECT_EQ(Plastic_Bending_Checks(w), 0);
    EXPECT_NEAR(w.M_y_Rd * 1e-6, 146.83, 0.005);
    EXPECT_EQ(w.my_sub, "pl,V,");
    const std::string text = Joined(doc);
    EXPECT_NE(text.find("W╬\\pl,w╬r = W╬\\pl,y╬r-W╬\\pl,y,f╬r = 164.07 cm·"), std::string::npos)
        << text;
    EXPECT_NE(text.find("|M╬\\y,Ed╬r|/M╬\\pl,V,y,Rd╬r"), std::string::npos);
}

TEST(BendingChecks, BiaxialBending) {
    // N = 0: (100 / 147.67)² + (10 / 29.42)^max(5n, 1) = 0.459 + 0.340 = 0.798.
    const Profil   p = Catalogue_IPE300();
    Plastic_Values w = Values(p, 0, 100e6, 10e6);
    Zoz_Capture    doc;
    w.doc = doc.file();
    w.level = 1;
    EXPECT_EQ(Plastic_Bending_Checks(w), 0);
    EXPECT_NEAR(w.u, 0.798, 5e-4);
    const std::string text = Joined(doc);
    EXPECT_NE(text.find(" = 0.459 + 0.340 = 0.798  <  1"), std::string::npos) << text;
    EXPECT_NE(text.find("mit ║ = 2.00,  ╗ = 0.00 = 5╬/.╬rn ‗ 1"), std::string::npos) << text;

    // A check above 1 stops with its ratio.
    Plastic_Values over = Values(p, 0, 200e6, 0);
    EXPECT_EQ(Plastic_Bending_Checks(over), 1);
    EXPECT_NEAR(over.u, 200 / 147.674, 1e-3);
}

TEST(BendingChecks, RectangularHollowSectionExponents) {
    // 1.66 / (1 - 1.13 n²): n 0.5 gives 2.314; n 0.9 gives 19.6, limited to 6;
    // n 0.99 gives a negative quotient, limited to 1.
    EXPECT_NEAR(RHS_Biaxial_Exponent(0.5), 1.66 / 0.7175, 1e-12);
    EXPECT_NEAR(RHS_Biaxial_Exponent(0.5), 2.314, 5e-4);
    EXPECT_EQ(RHS_Biaxial_Exponent(0.9), 6.0);
    EXPECT_EQ(RHS_Biaxial_Exponent(0.99), 1.0);
}

TEST(CheckLine, RatioRulesAndNotComputable) {
    Plastic_Values w;
    double         u = 0;
    w.u_slot = &u;
    Zoz_Capture doc;
    w.doc = doc.file();
    // A hair above 1 is above 1, kept unrounded and printed so; the checks stop.
    EXPECT_EQ(Plastic_Check_Line(w, 1.0005, 1.0, "a"), 1);
    EXPECT_EQ(u, 1.0005);
    // A resistance of 0.001 or less: 1000, the checks stop.
    EXPECT_EQ(Plastic_Check_Line(w, 1, 0.001, "b"), 1);
    EXPECT_EQ(u, 1000);
    const auto lines = Printed_Lines(doc);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("a = 1.0005  >  1  ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("b = 1000.000  >  1  ", 0), 0u) << lines[1];
    // A ratio that is not a number is not computable, never a pass.
    Plastic_Values n;
    n.u_slot = &u;
    EXPECT_EQ(Plastic_Check_Line(n, NAN, 1.0, "c"), 1);
    EXPECT_EQ(n.u, -1);
    EXPECT_EQ(u, -1);
    EXPECT_EQ(Plastic_Check_Line(n, 5, 1.0, "d"), 1);
    EXPECT_EQ(u, -1);
}
