// The stiffened profile on the real thin-walled solver: a flat bar 600 x 10 mm
// with a flat stiffener 80 x 8 mm at 250 mm, worked by hand with parallel
// axes: A = 6000 + 640 = 6640 mm²; z_s = (6000 300 + 640 250) / 6640 =
// 295.18 mm; the stiffener's centroid 5 + 40 = 45 mm off the plate gives
// y_s = 640 45 / 6640 = 4.34 mm; I_y = 10 600³/12 + 6000 4.82² + 8³ 80/12 +
// 640 45.18² = 18144.9 cm⁴ and I_z = 600 10³/12 + 6000 4.34² + 8 80³/12 +
// 640 40.66² = 156.2 cm⁴. Plastic about y: the equal-area axis at z = 268
// mm gives W_pl,y = 10 (268² + 332²)/2 + 640 18 = 921.76 cm³; about z the
// axis y = 0.533 mm in the plate gives W_pl,z = 43.63 cm³.

#include "sectioncheck/stiffened_profil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "material/material_data.h"
#include "profiles/profile_services.h"
#include "profiles/standard_values.h"
#include "support/printout_lines.h"
#include "thinwall/computing_section.h"

namespace {

Profil Flat(double h, double t) {
    Profil p;
    Init_Profil(&p);
    Material_Reset(&p.grade);
    p.type = PROFIL_FLAT;
    p.h = h;
    p.t_w = t;
    return p;
}

class Stiffened : public ::testing::Test {
protected:
    void SetUp() override {
        Profil_Reset_Services();
        // The outline route, as every analysis of the running program takes it.
        outline = Get_Computing_Section()->outline_switch;
        Get_Computing_Section()->outline_switch = 1;
        Init_Stiffened_Profil(s.get());
        s->profil = Flat(600, 10);
        s->stiffeners[0].count = 1;
        s->stiffeners[0].stiffener = Flat(80, 8);
        s->stiffeners[0].spacing[1] = 250;
    }
    void TearDown() override {
        Get_Computing_Section()->outline_switch = outline;
        Profil_Reset_Services();
    }
    int outline = 0;

    std::string Values(Profil* p, int level, int* result = nullptr) {
        Zoz_Capture doc;
        const int   r = Print_Stiffened_Section_Values(s.get(), p, doc.file(), level, 0);
        if (result) *result = r;
        std::string text;
        for (const std::string& l : Printed_Lines(doc)) text += l + "\n";
        return text;
    }

    std::unique_ptr<Stiffened_Profil> s = std::make_unique<Stiffened_Profil>();
};

} // namespace

TEST_F(Stiffened, SectionValuesOfAFlatStiffener) {
    Profil            p = s->profil;
    int               r = -1;
    const std::string text = Values(&p, 2, &r);
    EXPECT_EQ(r, 0);
    // The solver's outline counts each plate once (0.5 % for the junction).
    EXPECT_NEAR(p.A, 6640.0, 0.005 * 6640.0);
    EXPECT_NEAR(p.z_s, 295.18, 0.005 * 295.18);
    EXPECT_NEAR(p.I_y, 18144.9e4, 0.005 * 18144.9e4);
    EXPECT_NEAR(p.I_z, 156.2e4, 0.005 * 156.2e4);
    EXPECT_NE(text.find("╬_Querschnittswerte╬r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("A = 66.40 cm²,  z╬\\s╬r = 295.2 mm, I╬\\y╬r = 181"), std::string::npos)
        << text;
    EXPECT_NE(text.find("y╬\\s╬r = 4.3 mm"), std::string::npos) << text;

    Set_Section_Values_Plastic_Moduli(1);
    p = s->profil;
    const std::string plastic = [&] {
        Zoz_Capture doc;
        Print_Stiffened_Section_Values(s.get(), &p, doc.file(), 2, 1);
        std::string t;
        for (const std::string& l : Printed_Lines(doc)) t += l + "\n";
        return t;
    }();
    Set_Section_Values_Plastic_Moduli(0);
    EXPECT_NEAR(p.W_pl_y, 921.76e3, 0.005 * 921.76e3);
    EXPECT_NEAR(p.W_pl_z, 43.63e3, 0.005 * 43.63e3);
    EXPECT_NE(plastic.find("W╬\\pl,y╬r = 921."), std::string::npos) << plastic;

    // With a gap of 30 at 100 the plate ends at 85 and starts again at 115.
    s->gaps[0].width[0] = 30;
    s->gaps[0].centre[0] = 100;
    p = s->profil;
    EXPECT_NE(Values(&p, 1).find("Querschnittswerte: A = 63.40 cm²"), std::string::npos);
    EXPECT_NEAR(p.A, 6340.0, 0.005 * 6340.0);
}

TEST_F(Stiffened, StressPointsUnderANormalForce) {
    const double z[] = {20, 150, 249, 251, 420, 590};
    for (double zi : z) {
        Stress_Point& pt = s->points[s->n_points++];
        pt.id = s->n_points;
        pt.flags = kStress_Web;
        pt.z = zi;
    }
    ASSERT_EQ(Stress_Point_Stresses(s.get(), nullptr, nullptr), 0);
    EXPECT_EQ(s->points[2].line, 1);
    EXPECT_EQ(s->points[3].line, 3);
    // N = 664 kN over A = 6640 mm²: 100 N/mm² everywhere, no shear.
    const double N[6] = {664000, 0, 0, 0, 0, 0};
    ASSERT_EQ(Stress_Point_Stresses(s.get(), N, nullptr), 0);
    for (int i = 0; i < s->n_points; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(s->points[i].result[0], 100.0, 0.05);
        EXPECT_NEAR(s->points[i].result[1], 0.0, 1e-9);
        EXPECT_NEAR(s->points[i].result[2], 100.0, 0.05);
    }
    // Forces all below 0.001 leave the results as they are.
    const double nothing[6] = {0.0009, 0, 0, -0.0009, 0, 0};
    EXPECT_EQ(Stress_Point_Stresses(s.get(), nothing, nullptr), 0);
    EXPECT_NEAR(s->points[0].result[0], 100.0, 0.05);
}

TEST_F(Stiffened, CountLimitsAndValuesThatCannotBeHad) {
    struct Case {
        const char* what;
        int         points, stiffeners;
        const char* message; // null: none of the limit messages
    };
    const Case cases[] = {
        {"49 points", 49, 1, nullptr},
        {"50 points", 50, 1, "max. Anzahl Spannungspunkte überschritten"},
        {"199 stiffeners", 0, 199, nullptr},
        {"200 stiffeners", 0, 200, "max. Anzahl Steifen überschritten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s->n_points = c.points;
        for (int i = 0; i < c.points; ++i)
            s->points[i] = {i, kStress_Web, 0, 0.0, 1.0 + 10 * i, {}};
        s->stiffeners[0].count = c.stiffeners;
        for (int k = 1; k <= c.stiffeners; ++k) s->stiffeners[0].spacing[k] = k == 1 ? 1.0 : 2.0;
        Zoz_Capture doc;
        const int   r = Stress_Point_Stresses(s.get(), nullptr, doc.file());
        std::string text;
        for (const std::string& l : Printed_Lines(doc)) text += l + "\n";
        if (c.message) {
            EXPECT_EQ(r, 1);
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("max. Anzahl"), std::string::npos) << text;
        }
        if (c.stiffeners == 199) {
            // 199 stiffeners need 399 nodes: more than the computing section holds.
            EXPECT_EQ(r, 1);
            EXPECT_NE(text.find("Querschnittswerte nicht ermittelbar"), std::string::npos) << text;
        }
        if (c.points == 49) {
            EXPECT_EQ(r, 0);
        }
    }
}

TEST_F(Stiffened, PointOnNoLineMeansNoValues) {
    s->n_points = 1;
    s->points[0] = {1, kStress_Top, 0, 0.0, 100.0, {}}; // a flat bar has no top flange
    Zoz_Capture doc;
    EXPECT_EQ(Stress_Point_Stresses(s.get(), nullptr, doc.file()), 1);
    std::string text;
    for (const std::string& l : Printed_Lines(doc)) text += l + "\n";
    EXPECT_NE(text.find("Querschnittswerte nicht ermittelbar"), std::string::npos) << text;
}
