// c/t limits of one plate, worked by hand from EN 1993-1-1 Table 5.2 and
// EN 1999-1-1 Table 6.2, and the utilisations over a small plate list.

#include "sectioncheck/plate_limits.h"

#include "profiles/section_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

Plate_Record Plate(int kind, double f_y, double s_1, double s_2, int standard = 1, int flags = 0,
                   double f_yd = 0) {
    Plate_Record p;
    p.standard_word = standard;
    p.flags = flags;
    p.kind = kind;
    p.f_y = f_y;
    p.E = 210000;
    p.f_yd = f_yd;
    p.sigma_1 = s_1;
    p.sigma_2 = s_2;
    return p;
}

const double kEps355 = std::sqrt(235.0 / 355.0); // 0.8136

struct LimitCase {
    const char* what;
    int         kind, standard, flags;
    double      f_y, s_1, s_2;
    double      alpha, psi, lim_1, lim_2, lim_3; // lim in units of the plate's epsilon
};

const LimitCase kLimits[] = {
    // Pure bending: psi = -1, alpha = 0.5; 72, 83 and 42 / (0.67 - 0.33).
    {"internal, bending", kPlate_Internal, 1, 0, 355, -100, 100, 0.5, -1, 72, 83, 42 / 0.34},
    {"internal, compression", kPlate_Internal, 1, 0, 355, -100, -100, 1, 1, 33, 38, 42},
    {"internal, compression, 2025", kPlate_Internal, 1 | kPlate_Edition_2025, 0, 355, -100, -100, 1,
     1, 28, 188 / 5.53, 38 / 1.0},
    // psi below -1 is taken as -1.
    {"internal, tension beyond", kPlate_Internal, 1, 0, 355, -100, 300, 0.5, -1, 72, 83, 42 / 0.34},
    // Outstand in uniform compression: k_sigma 0.43, 21 sqrt(0.43) = 13.77.
    {"outstand, compression", kPlate_Outstand_First, 1, 0, 355, -100, -100, 1, 1, 9, 10,
     21 * std::sqrt(0.43)},
    // Tube walls in units of eps²: one eps in the column, one more in the test.
    {"tube, compression", kPlate_Tube, 1, 0, 355, -100, -100, 1, 1, 50 * kEps355, 70 * kEps355,
     90 * kEps355},
};

} // namespace

TEST(PlateLimits, EN1993Table52) {
    for (const LimitCase& c : kLimits) {
        SCOPED_TRACE(c.what);
        Plate_Record p = Plate(c.kind, c.f_y, c.s_1, c.s_2, c.standard, c.flags);
        Plate_Limits l;
        ASSERT_EQ(Plate_Class_Limits(&p, &l), 1);
        EXPECT_NEAR(l.eps, kEps355, 1e-9);
        EXPECT_NEAR(l.alpha, c.alpha, 1e-9);
        EXPECT_NEAR(l.psi, c.psi, 1e-9);
        EXPECT_NEAR(l.lim_1, c.lim_1 * kEps355, 2e-3 * c.lim_1);
        EXPECT_NEAR(l.lim_2, c.lim_2 * kEps355, 2e-3 * c.lim_2);
        EXPECT_NEAR(l.lim_3, c.lim_3 * kEps355, 2e-3 * c.lim_3);
    }
    // The printed values of S355 in bending: 58.6, 67.5, 100.5.
    Plate_Record p = Plate(kPlate_Internal, 355, -100, 100);
    Plate_Limits l;
    Plate_Class_Limits(&p, &l);
    EXPECT_NEAR(l.lim_1, 58.6, 0.05);
    EXPECT_NEAR(l.lim_2, 67.5, 0.05);
    EXPECT_NEAR(l.lim_3, 100.5, 0.05);
}

TEST(PlateLimits, RaisedClass3LimitOnlyUnderTheFlag) {
    // f_yd 213.6 and a compression of 100 N/mm²: eps_3 = eps sqrt(2.136).
    Plate_Record p = Plate(kPlate_Internal, 235, -100, -100, 1, kPlate_Flag_Raise, 213.6);
    Plate_Limits l;
    Plate_Class_Limits(&p, &l);
    EXPECT_NEAR(l.eps_3, std::sqrt(2.136), 1e-9);
    EXPECT_NEAR(l.lim_3, 42 * std::sqrt(2.136), 1e-9);
    p.flags = 0;
    Plate_Class_Limits(&p, &l);
    EXPECT_NEAR(l.eps_3, 1.0, 1e-12);
}

TEST(PlateLimits, OutstandsSwapAndAluminium) {
    // A kind-1 outstand whose second end is more compressed is a kind-0 one:
    // the free edge at the larger compression, 9 eps / alpha.
    Plate_Record p = Plate(kPlate_Outstand_Second, 235, 50, -100);
    Plate_Limits l;
    Plate_Class_Limits(&p, &l);
    EXPECT_NEAR(l.psi, -0.5, 1e-12);
    EXPECT_NEAR(l.alpha, 1 / 1.5, 1e-12);
    EXPECT_NEAR(l.lim_1, 9 * 1.5, 1e-9);
    // EN 1999-1-1, class B welded outstand, free edge the more compressed:
    // 3, 3.5, 4 eps with eps = sqrt(250 / f_0), E 70000.
    Plate_Record a = Plate(kPlate_Outstand_First, 160, -100, -80, 2,
                           kPlate_Flag_Alu_Class_B | kPlate_Flag_Alu_Welded);
    a.E = 70000;
    Plate_Class_Limits(&a, &l);
    const double e = std::sqrt(250.0 / 160.0);
    EXPECT_NEAR(l.lim_1, 3 * e, 1e-9);
    EXPECT_NEAR(l.lim_2, 3.5 * e, 1e-9);
    EXPECT_NEAR(l.lim_3, 4 * e, 1e-9);
    // The 2025 bit leaves outstands as they were.
    Plate_Record o = Plate(kPlate_Outstand_First, 355, -100, -100, 1 | kPlate_Edition_2025);
    Plate_Class_Limits(&o, &l);
    EXPECT_NEAR(l.lim_1, 9 * kEps355, 1e-9);
}

TEST(PlateLimits, NoRealCompressionAndNoYieldStrength) {
    Plate_Record p = Plate(kPlate_Internal, 235, -0.001, 50);
    Plate_Limits l;
    ASSERT_EQ(Plate_Class_Limits(&p, &l), 1);
    EXPECT_EQ(l.alpha, 0);
    EXPECT_EQ(l.psi, -1000);
    EXPECT_EQ(l.lim_3, 0);
    // Without f_y a compressed plate has no limits: not computable.
    p = Plate(kPlate_Internal, 0, -100, -100);
    EXPECT_EQ(Plate_Class_Limits(&p, &l), -1);
    EXPECT_EQ(Plate_Class_Limits(nullptr, &l), 0);
}

namespace {

// A plate list of its own: each plate between two check points with the given
// stresses (N/mm²).
struct Plates {
    std::unique_ptr<Section_Stress_Data> data = std::make_unique<Section_Stress_Data>();
    void                                 add(int support, double c_t, double s_1, double s_2) {
                                        Section_Stress_Data& d = *data;
                                        const int            i = d.n_plates++;
                                        d.plate[i] = {support, {d.n_points, d.n_points + 1}, c_t, {0, 0}};
                                        d.stress.value[kStress_Sigma][d.n_points++] = s_1 / 10; // kN/cm²
                                        d.stress.value[kStress_Sigma][d.n_points++] = s_2 / 10;
    }
};

} // namespace

TEST(ClassifySectionPlates, GroupsAndOverallEntries) {
    Plates plates;
    plates.add(kPlate_Outstand_First, 9.5, -100, -100); // 9.5 / 9, 9.5 / 10, 9.5 / 13.77
    plates.add(kPlate_Internal, 30, -100, -100);        // 30 / 33, 30 / 38, 30 / 42
    plates.add(kPlate_Internal, 80, 100, 100);          // in tension: nothing
    Plate_Class_Parameters c;
    c.f_y = 235;
    c.E = 210000;
    c.plates = plates.data.get();
    double r[kPlate_Result_Size];
    ASSERT_EQ(Classify_Section_Plates(&c, r), 1);
    EXPECT_NEAR(r[0], 9.5 / 9, 1e-9);
    EXPECT_NEAR(r[1], 9.5 / 10, 1e-9);
    EXPECT_NEAR(r[2], 9.5 / (21 * std::sqrt(0.43)), 1e-6);
    EXPECT_NEAR(r[3], 30.0 / 33, 1e-9);
    EXPECT_NEAR(r[6], 9.5 / 9, 1e-9);
    EXPECT_NEAR(r[8], 30.0 / 42, 1e-9);
    EXPECT_NEAR(r[12], 1.0, 1e-12);
    // The installed plate list is the computing section's again.
    EXPECT_EQ(Section_Stress_Target(), Section_Stress_Own());

    // A plate list without a yield strength is not computable: all 0 and 0.
    c.f_y = 0;
    EXPECT_EQ(Classify_Section_Plates(&c, r), 0);
    EXPECT_EQ(r[6], 0);

    Plates empty;
    c.f_y = 235;
    c.plates = empty.data.get();
    EXPECT_EQ(Classify_Section_Plates(&c, r), 1);
    for (double v : r) EXPECT_EQ(v, 0);
    EXPECT_EQ(Classify_Section_Plates(nullptr, r), 0);
}

// An internal plate with the compressed share of the plastic distribution:
// classes 1 and 2 take it, class 3 keeps psi of the elastic stresses (EN
// 1993-1-1 Table 5.2). S235, eps 1.
TEST(PlateLimits, PlasticAlphaForClassesOneAndTwo) {
    const struct {
        const char* what;
        int         standard;
        double      s_1, s_2, alpha_plastic;
        double      lim_1, lim_2, lim_3;
    } cases[] = {
        // psi = -0.48: class 3 42 / (0.67 - 0.33 x 0.48); alpha_pl 0.8: 396 / 9.4, 456 / 9.4.
        {"compression and bending", 1, -100, 48, 0.8, 396 / 9.4, 456 / 9.4, 42 / (0.67 - 0.1584)},
        // alpha_pl 0.3 <= 0.5: 36 / 0.3, 41.5 / 0.3.
        {"tension and bending", 1, -100, 300, 0.3, 120, 41.5 / 0.3, 42 / 0.34},
        // 2025: 126 / (5.5 x 0.8 - 1), 188 / (6.53 x 0.8 - 1).
        {"2025", 1 | kPlate_Edition_2025, -100, 48, 0.8, 126 / 3.4, 188 / 4.224,
         38 / (0.608 - 0.343 * 0.48 + 0.049 * 0.48 * 0.48)},
        // Only the plastic distribution compresses it: no class-3 demand.
        {"in tension", 1, 50, 100, 0.3, 120, 41.5 / 0.3, 0},
        // DIN 18800 keeps its own alpha: 32 / 0.5 of pure bending.
        {"DIN 18800", 0, -100, 100, 0.8, 64 * std::sqrt(240.0 / 235), 74 * std::sqrt(240.0 / 235),
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Plate_Record p = Plate(kPlate_Internal, 235, c.s_1, c.s_2, c.standard);
        p.alpha_plastic = c.alpha_plastic;
        Plate_Limits l;
        ASSERT_EQ(Plate_Class_Limits(&p, &l), 1);
        EXPECT_NEAR(l.lim_1, c.lim_1, 1e-9);
        EXPECT_NEAR(l.lim_2, c.lim_2, 1e-9);
        if (c.lim_3 >= 0) {
            EXPECT_NEAR(l.lim_3, c.lim_3, 1e-9);
        }
    }
    // An outstand keeps the elastic alpha.
    Plate_Record p = Plate(kPlate_Outstand_First, 235, -100, -100);
    p.alpha_plastic = 0.5;
    Plate_Limits l;
    ASSERT_EQ(Plate_Class_Limits(&p, &l), 1);
    EXPECT_NEAR(l.lim_1, 9, 1e-9);
}
