// The c/t check on a thin-walled model of one internal plate in S235 under a
// compression of f_yd (no raised class-3 limit): EN 1993-1-1 Table 5.2 gives
// 33, 38 and 42 for classes 1 to 3.

#include "sectioncheck/section_ct_check.h"

#include "material/material_data.h"
#include "model/design_settings.h"
#include "printout/zoz_capture.h"
#include "profiles/profil.h"
#include "profiles/section_forces.h"
#include "profiles/section_line_models.h"
#include "support/printout_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

int Stresses_Preset(Profil*, double, double, double, double, double, double, double, double) {
    return 0;
}
int Stresses_Fail(Profil*, double, double, double, double, double, double, double, double) {
    return 1;
}

class SectionCT : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Profil(&p_);
        Material_Reset(&p_.grade);
        p_.type = PROFIL_RHS;
        p_.grade.f_y = 235;
        p_.grade.E = 210000;
        Set_Section_Stress_Target(plates_.get());
        Set_Section_CT_Stress_Source(Stresses_Preset);
    }
    void TearDown() override {
        Set_Section_Stress_Target(nullptr);
        Set_Section_CT_Stress_Source(nullptr);
    }
    // The one plate: internal, c/t, both ends at sigma (N/mm², compression negative).
    void Plate(double c_t, double sigma) {
        Section_Stress_Data& d = *plates_;
        d.n_plates = 1;
        d.n_points = 2;
        d.plate[0] = {2, {0, 1}, c_t, {0, 0}};
        d.stress.value[kStress_Sigma][0] = d.stress.value[kStress_Sigma][1] = sigma / 10;
    }
    Profil                               p_;
    std::unique_ptr<Section_Stress_Data> plates_ = std::make_unique<Section_Stress_Data>();
};

} // namespace

TEST_F(SectionCT, ClassLineByTheUtilisations) {
    struct Case {
        double      c_t;
        const char* class_line;
        double      U3;
    };
    const Case cases[] = {
        {30, "Querschnitt in Klasse 1,  Materialbeiwert ¥ = 1.000", 30.0 / 42},
        {36, "Querschnitt in Klasse 2,  Materialbeiwert ¥ = 1.000", 36.0 / 42},
        {40, "Querschnitt in Klasse 3,  Materialbeiwert ¥ = 1.000", 40.0 / 42},
        {44, "Querschnitt in Klasse 4", 44.0 / 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c_t);
        Plate(c.c_t, -235);
        Zoz_Capture doc;
        double      u = -9;
        EXPECT_EQ(
            Check_Section_CT(&p_, 1.0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, &u, doc.file(), 2), 0);
        EXPECT_NEAR(u, c.U3, 1e-9);
        const auto lines = Printed_Lines(doc);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.class_line);
        // Only internal plates: their group line, then the overall one without "gesamt: ".
        EXPECT_EQ(lines[1].rfind("c/t-Nachweis: ╬tbeidseitig gestützt: Ausnutzung", 0), 0u)
            << lines[1];
        EXPECT_EQ(lines.back().rfind("╬tAusnutzung U╬\\c/t╬r = ", 0), 0u) << lines.back();
        EXPECT_NE(lines.back().find("(bzgl. Querschnittsklasse 3)"), std::string::npos);
    }
}

TEST_F(SectionCT, MethodChoosesTheClassAndTensionGivesNothing) {
    Plate(36, -235);
    double u = 0;
    Check_Section_CT(&p_, 1.0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0);
    EXPECT_NEAR(u, 36.0 / 42, 1e-9); // entry 8
    Zoz_Capture doc;
    Check_Section_CT(&p_, 1.0, 0, 0, 0, 3, 100, 0, 0, 0, 0, 0, 0, 0, &u, doc.file(), 1);
    EXPECT_NEAR(u, 36.0 / 38, 1e-9); // entry 7
    const auto lines = Printed_Lines(doc);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("c/t-Nachweis: ╬tAusnutzung U╬\\c/t╬r = 0.947  <  1  ", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find("(bzgl. Querschnittsklasse 2)"), std::string::npos);

    Plate(36, 100);
    Zoz_Capture tension;
    u = -9;
    EXPECT_EQ(
        Check_Section_CT(&p_, 1.0, 0, 0, 0, 0, -100, 0, 0, 0, 0, 0, 0, 0, &u, tension.file(), 2),
        0);
    EXPECT_EQ(u, 0);
    EXPECT_TRUE(Printed_Lines(tension).empty());
}

TEST_F(SectionCT, NegligibleForcesAndFailures) {
    Plate(36, -235);
    Zoz_Capture doc;
    double      u = -9;
    // N = 0.005 kN is cleared, M_y = 0.0005 kNm stays below 0.001: nothing to check.
    EXPECT_EQ(
        Check_Section_CT(&p_, 1.0, 0, 0, 0, 0, 0.005, 0.0005, 0, 0, 0, 0, 0, 0, &u, doc.file(), 1),
        0);
    EXPECT_EQ(u, 0);
    const auto lines = Printed_Lines(doc);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Schnittgrößen = 0: Nachweis nicht erforderlich ", 0), 0u);

    // Stresses that cannot be had, and a grade without yield strength: not computable.
    Set_Section_CT_Stress_Source(Stresses_Fail);
    EXPECT_EQ(Check_Section_CT(&p_, 1.0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 1), 1);
    EXPECT_EQ(u, -1);
    Set_Section_CT_Stress_Source(Stresses_Preset);
    p_.grade.f_y = 0;
    EXPECT_EQ(Check_Section_CT(&p_, 1.0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 1), 1);
    EXPECT_EQ(u, -1);
}

TEST_F(SectionCT, EditionAndMaterialChooseTheTable) {
    Plate(36, -235);
    double u = 0;
    // EN 1993-1-1:2025 Table 7.3, class 3 of an internal part in compression: 38 eps.
    Code_Edition_Flag = 1;
    Check_Section_CT(&p_, 1.0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0);
    Code_Edition_Flag = 0;
    EXPECT_NEAR(u, 36.0 / 38, 1e-9);
    // EN 1999-1-1 Table 6.2, internal part of a welded class B alloy, uniform
    // compression (eta 1): beta_3 = 15 eps, eps = sqrt(250 / f_0) = 1.
    p_.grade.kind = 2;
    p_.grade.buckling_class = 1;
    p_.grade.f_y = 250;
    p_.grade.E = 70000;
    p_.rolled = 0;
    Plate(12, -200);
    Check_Section_CT(&p_, 1.0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, 0);
    EXPECT_NEAR(u, 12.0 / 15, 1e-9);
}

// EN 1993-1-1 Table 5.2 states its limits as "c/t <= limit": a c/t on a limit
// is in that class, one 0.05 % above it is in the next. Outstand flanges in
// compression: 9 and 10 eps, class 3 21 eps sqrt(k_sigma) with k_sigma = 0.43
// (EN 1993-1-5 Table 4.2, psi = 1), which the table rounds to 14 eps;
// internal parts: 33, 38, 42 eps. In S235 (eps = 1) and in S355, where the
// c/t of limit times eps is not exact in binary and lies on the limit only
// to round-off.
TEST_F(SectionCT, ClassLimitHoldsOnItAndNotAbove) {
    struct Case {
        int    support; // outstand or internal plate
        double f_y, limit, factor;
        int    cls;
    };
    const int    out = kPlate_Outstand_First, in = kPlate_Internal;
    const double above = 1.0005, out_3 = 21 * std::sqrt(0.43);
    const Case   cases[] = {
          {out, 235, 9, 1, 1},      {out, 235, 9, above, 2}, {out, 235, 10, 1, 2},
          {out, 235, 10, above, 3}, {out, 235, out_3, 1, 3}, {out, 235, out_3, above, 4},
          {out, 355, 9, 1, 1},      {out, 355, 9, above, 2}, {out, 355, 10, 1, 2},
          {out, 355, 10, above, 3}, {out, 355, out_3, 1, 3}, {out, 355, out_3, above, 4},
          {in, 235, 33, 1, 1},      {in, 235, 33, above, 2}, {in, 235, 38, 1, 2},
          {in, 235, 38, above, 3},  {in, 235, 42, 1, 3},     {in, 235, 42, above, 4},
          {in, 355, 33, 1, 1},      {in, 355, 33, above, 2}, {in, 355, 42, 1, 3},
          {in, 355, 42, above, 4},
    };
    for (const Case& c : cases) {
        const double eps = std::sqrt(235 / c.f_y);
        const double c_t = c.factor * c.limit * eps;
        SCOPED_TRACE(testing::Message()
                     << (c.support == in ? "internal" : "outstand") << ", f_y " << c.f_y
                     << ", c/t = " << c.factor << " x " << c.limit << " eps");
        p_.grade.f_y = c.f_y;
        Plate(c_t, -c.f_y);
        plates_->plate[0].support = c.support;
        Zoz_Capture doc;
        double      u = -9;
        ASSERT_EQ(
            Check_Section_CT(&p_, 1.0, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, &u, doc.file(), 2), 0);
        const auto lines = Printed_Lines(doc);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0].rfind("Querschnitt in Klasse " + std::to_string(c.cls), 0), 0u)
            << lines[0];
        // The check against class 3 fails exactly when the class is 4.
        const double limit_3 = (c.support == in ? 42 : out_3) * eps;
        EXPECT_NEAR(u, c_t / limit_3, 1e-9);
        const bool exceeded = lines.back().find("  >  1") != std::string::npos;
        EXPECT_EQ(exceeded, c.cls == 4) << lines.back();
    }
}
