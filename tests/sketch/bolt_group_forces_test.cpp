// Bolt-group forces, worked by hand with the elastic distribution: four
// bolts at (±50, ±50) mm have A' = 4 and I_p' = 4 (50² + 50²) = 20000 mm²;
// V_z = 10 kN at the centroid gives 2.5 kN per bolt. With M_x = 1 kNm the
// torsion part of each bolt is M r / I_p' = 1e6 · 70.71 / 20000 = 3.54 kN,
// components 1e6 · 50 / 20000 = 2.5 kN; the bolts at y = +50 take
// T_z = 2.5 + 2.5 = 5.0 kN and T_y = ∓2.5 kN, so max T = √(2.5² + 5.0²) = 5.59 kN.
#include "sketch/bolt_group_forces.h"

#include "printout/zoz_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double kY[4] = {50, -50, -50, 50}, kZ[4] = {50, 50, -50, -50};

TEST(BoltGroupForces, ElasticDistributionByHand) {
    struct Case {
        const char* what;
        double      v_z, m_x;
        int         bolt;
        double      result, t_y, t_z; // kN
    };
    const Case cases[] = {
        {"V_z at the centroid: 2.5 kN each, bolt 1 governs", 10e3, 0, -1, 2.5, 0, 0},
        {"with M_x 1 kNm: the largest force", 10e3, 1e6, -1, std::sqrt(2.5 * 2.5 + 25), 0, 0},
        {"with M_x 1 kNm: bolt 1 at (50, 50)", 10e3, 1e6, 0, std::sqrt(2.5 * 2.5 + 25), -2.5, 5.0},
        {"with M_x 1 kNm: bolt 2 at (-50, 50)", 10e3, 1e6, 1, std::sqrt(2.5 * 2.5 + 0), -2.5, 0.0},
        {"M_x alone: 3.54 kN torsion per bolt", 0, 1e6, 2, 1e6 * std::hypot(50, 50) / 20000e3, 2.5,
         -2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double       t_y = 9, t_z = 9, left = 9;
        const double t = Bolt_Group_Forces(4, kY, kZ, nullptr, 0, c.v_z, c.m_x, 0, 0, c.bolt, 0,
                                           &t_y, &t_z, &left, nullptr, 0);
        EXPECT_NEAR(t * 1e-3, c.result, 1e-9);
        EXPECT_NEAR(t_y * 1e-3, c.t_y, 1e-9);
        EXPECT_NEAR(t_z * 1e-3, c.t_z, 1e-9);
        EXPECT_EQ(left, 0.0);
        EXPECT_NEAR(Bolt_Group_Last.i_used, 20000, 1e-9);
        EXPECT_NEAR(Bolt_Group_Last.area, 4, 1e-12);
    }
    EXPECT_NEAR(1e6 * std::hypot(50, 50) / 20000 * 1e-3, 3.54, 0.005);
}

TEST(BoltGroupForces, PrintoutOfTheLargestForce) {
    Zoz_Capture out;
    Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 10e3, 1e6, 0, 0, -1, 0, nullptr, nullptr, nullptr,
                      out.file(), 1);
    const std::string t = out.text();
    EXPECT_NE(t.find("= 200.00 cm²"), std::string::npos) << t;
    EXPECT_NE(t.find("M╬\\x╬r' = 1.00 kNm"), std::string::npos) << t;
    // Bolts 1 and 4 (y = +50) take 5.59 kN; the first keeps it.
    EXPECT_NE(t.find("max T╬\\i╬r = T╬\\1╬r = 5.59 kN  bei 4 Schrauben"), std::string::npos) << t;
}

// One bolt cannot take a moment: M' = M_x = 1 kNm stays unresisted, also
// when V acts at the bolt.
TEST(BoltGroupForces, OneBoltLeavesTheMomentUnresisted) {
    const double y[1] = {20}, z[1] = {30};
    Zoz_Capture  out;
    double       left = 0;
    const double t = Bolt_Group_Forces(1, y, z, nullptr, 0, 5e3, 1e6, 20, 30, -1, 0, nullptr,
                                       nullptr, &left, out.file(), 1);
    EXPECT_NEAR(t, 5e3, 1e-9);
    EXPECT_NEAR(left * 1e-6, 1.00, 1e-12);
    EXPECT_NE(out.text().find("Das Exzentrizitätsmoment M' = 1.00 kNm kann nicht aufgenommen"),
              std::string::npos)
        << out.text();
}

TEST(BoltGroupForces, NoLoadWritesNothing) {
    Zoz_Capture out;
    double      t_y = 1, t_z = 1;
    EXPECT_EQ(Bolt_Group_Forces(4, kY, kZ, nullptr, 0, 0, 0, 0, 0, 0, 0, &t_y, &t_z, nullptr,
                                out.file(), 1),
              0.0);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(t_y, 0.0);
}

TEST(BoltGroupForces, PropertiesAboutTheReferencePoint) {
    const double w[4] = {1, 1, 2, 2};
    double       y_s = 0, z_s = 0, a = 0, szz = 0, syy = 0, ip = 0;
    Bolt_Group_Properties(4, kY, kZ, w, &y_s, &z_s, &a, &szz, &syy, &ip, 0, 0, 0);
    EXPECT_DOUBLE_EQ(a, 6);
    EXPECT_DOUBLE_EQ(y_s, 0);
    EXPECT_DOUBLE_EQ(z_s, (50 + 50 - 100 - 100) / 6.0);
    Bolt_Group_Properties(4, kY, kZ, nullptr, nullptr, nullptr, nullptr, &szz, &syy, &ip, 2, 50, 0);
    EXPECT_DOUBLE_EQ(syy, 2 * 100.0 * 100.0); // about y = 50: two bolts 100 away
    EXPECT_DOUBLE_EQ(ip, syy + 4 * 2500);
}

} // namespace
