// Concrete and reinforcing-steel catalogues: the grades and their moduli
// against the codes' formulas and EN 1992-1-1 Table 3.1, the formulas, the
// refused indexes, and the records' stored form in versioned data files.

#include "widgets/concrete_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "meshtools/datafile.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

TEST(ConcreteCatalogue, C25_30AfterDin1045_1AndEn1992) {
    Concrete_Params r{};
    ASSERT_EQ(Concrete_Params_Init(&r, 3, 0, 1800), 0);
    EXPECT_STREQ(r.name, "C25/30");
    EXPECT_EQ(r.f_ck, 25000);
    EXPECT_EQ(r.alpha, 0.85);
    EXPECT_EQ(r.eps_c1, -0.0022);
    EXPECT_EQ(r.eps_c1u, -0.0035);
    EXPECT_EQ(r.density, 2200);
    EXPECT_EQ(r.E_automatic, 1);
    // alpha_i = 0.8 + 0.2 * 33 / 88 = 0.875; E_cm = 0.875 * 9500 * 33^(1/3) N/mm²
    EXPECT_NEAR(r.E_cm, 0.875 * 9500000.0 * std::cbrt(33.0), 1e-3);
    EXPECT_NEAR(r.E_cm, 26662600, 100);
    ASSERT_EQ(Concrete_Params_Init_EN(&r, 3, 0, 2200), 0);
    // EN 1992-1-1 Table 3.1, C25/30: E_cm 31 GPa (rounded); 22000 (33/10)^0.3
    EXPECT_NEAR(r.E_cm, 31475800, 100);
    EXPECT_NEAR(r.E_cm, 31e6, 0.5e6);
    // C30/37: Table 3.1 gives 33 GPa.
    EXPECT_NEAR(Concrete_Modulus_EN(30000), 33e6, 0.5e6);
}

TEST(ConcreteCatalogue, LightweightGrades) {
    Concrete_Params r{};
    ASSERT_EQ(Concrete_Params_Init(&r, 3, 1, 1800), 0);
    EXPECT_STREQ(r.name, "LC25/28");
    EXPECT_EQ(r.alpha, 0.80);
    EXPECT_EQ(r.density, 1800);
    const double e0 = 9500.0 * std::cbrt(33.0);
    EXPECT_NEAR(r.eps_c1, -1.2 * 33.0 / e0, 1e-15);
    EXPECT_EQ(r.eps_c1u, r.eps_c1);
    EXPECT_NEAR(r.E_cm, 0.875 * e0 * 1000.0 * (1800.0 / 2200.0) * (1800.0 / 2200.0), 1e-3);
}

TEST(ConcreteCatalogue, RefusedIndexesLeaveTheRecordAsItWas) {
    Concrete_Params c{};
    std::memset(&c, 0x5A, sizeof c);
    Concrete_Params before = c;
    EXPECT_EQ(Concrete_Params_Init(&c, 15, 0, 1800), 1);
    EXPECT_EQ(Concrete_Params_Init(&c, 11, 1, 1800), 1);
    EXPECT_EQ(Concrete_Params_Init_EN(&c, -1, 0, 1800), 1);
    EXPECT_EQ(Concrete_Params_From_Old_Grade(&c, 5), 1);
    EXPECT_EQ(Concrete_Params_From_Old_Grade(&c, -1), 1);
    EXPECT_EQ(std::memcmp(&c, &before, sizeof c), 0);

    Rebar_Steel_Params s{};
    std::memset(&s, 0x5A, sizeof s);
    const Rebar_Steel_Params sb = s;
    EXPECT_EQ(Rebar_Steel_Init(&s, 2), 1);
    EXPECT_EQ(Rebar_Steel_Init_EN(&s, -1), 1);
    EXPECT_EQ(Rebar_Steel_From_Old_Grade(&s, 3), 1);
    EXPECT_EQ(std::memcmp(&s, &sb, sizeof s), 0);

    Din1045_Concrete d{};
    std::memset(&d, 0x5A, sizeof d);
    const Din1045_Concrete db = d;
    EXPECT_EQ(Din1045_Concrete_Init(&d, -1), 1);
    EXPECT_EQ(std::memcmp(&d, &db, sizeof d), 0);
    // Above the table: the last row.
    EXPECT_EQ(Din1045_Concrete_Init(&d, 9), 0);
    EXPECT_STREQ(d.name, "B55");
    Din1045_Steel st{};
    EXPECT_EQ(Din1045_Steel_Init(&st, -3), 1);
    EXPECT_EQ(Din1045_Steel_Init(&st, 7), 0);
    EXPECT_STREQ(st.name, "BSt 500 S");

    EXPECT_EQ(Concrete_Gamma_C(-1), -1.0);
    EXPECT_EQ(Concrete_Gamma_C(5), -1.0);
    EXPECT_EQ(Concrete_Factor(9), -1.0);
    EXPECT_EQ(Concrete_Design_Strength(25000, 7), -1.0);
}

TEST(ConcreteCatalogue, OldGrades) {
    Concrete_Params c{};
    ASSERT_EQ(Concrete_Params_From_Old_Grade(&c, 1), 0);
    EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");
    EXPECT_EQ(c.f_ck, 19531.25);
    EXPECT_EQ(c.E_cm, 30000000);
    // 19531.25 lies between C16/20 and C20/25
    const double t = (19531.25 - 16000.0) / 4000.0;
    EXPECT_NEAR(c.eps_c1, -0.0019 + t * (-0.0021 + 0.0019), 1e-15);
    Rebar_Steel_Params s{};
    ASSERT_EQ(Rebar_Steel_From_Old_Grade(&s, 0), 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_EQ(s.f_tk, 340000);
    ASSERT_EQ(Rebar_Steel_Init_EN(&s, 1), 0);
    EXPECT_STREQ(s.name, "B500B");
    EXPECT_NEAR(s.f_tk, 525000, 1e-9);
    EXPECT_EQ(s.eps_uk, 0.025);
}

TEST(ConcreteCatalogue, Formulas) {
    double e1 = 0, e1u = 0;
    struct Strain_Case {
        double f_ck, eps_c1, eps_c1u;
    };
    const Strain_Case strains[] = {
        {14000, -0.00185, -0.0035}, {12000, -0.0018, -0.0035}, {5000, -0.0018, -0.0035},
        {120000, -0.003, -0.003},   {60000, -0.0027, -0.0033},
    };
    for (const auto& c : strains) {
        SCOPED_TRACE(c.f_ck);
        ASSERT_EQ(Concrete_Peak_Strains(&e1, &e1u, c.f_ck), 0);
        EXPECT_NEAR(e1, c.eps_c1, 1e-15);
        EXPECT_NEAR(e1u, c.eps_c1u, 1e-15);
    }
    EXPECT_EQ(Concrete_Peak_Strains(&e1, &e1u, NAN), 1);

    // 0.3 * 25^(2/3) = 2.565 -> 2.6 N/mm²
    EXPECT_NEAR(Concrete_Tensile_Mean(25000, 2200), 2600, 1e-9);
    EXPECT_NEAR(Concrete_Tensile_Fractile(25000, 2200), 1820, 1e-9);
    // 2.12 ln(1 + 68 / 10) = 4.354 -> 4.4 N/mm² (DIN 1045-1 Table 9: 4.4)
    EXPECT_NEAR(Concrete_Tensile_Mean(60000, 2200), 4400, 1e-9);
    EXPECT_NEAR(Lightweight_Eta1(2200), 1.0, 1e-15);
    for (int cls : {1, 2, 3, 9}) EXPECT_NEAR(Concrete_Strength_Development(28, cls), 1.0, 1e-15);
    EXPECT_EQ(Concrete_Strength_Development(0.5, 1), 1.0);
    EXPECT_NEAR(Concrete_Strength_Development(7, 2), std::exp(0.25 * (1 - 2.0)), 1e-15);
    EXPECT_NEAR(Concrete_Gamma_C_DIN(60000, 0), 1.5 / (1.1 - 0.12), 1e-12);
    EXPECT_NEAR(Concrete_Gamma_C_DIN(60000, 0), 1.5306, 1e-4);
    EXPECT_EQ(Concrete_Gamma_C_DIN(50000, 1), 1.3);
    EXPECT_EQ(Concrete_Gamma_C_DIN(40000, 4), 1.0);
    EXPECT_EQ(Rebar_Gamma_S(1), 1.0);
    EXPECT_EQ(Rebar_Gamma_S(0), 1.15);
    EXPECT_EQ(Negative_Quotient(1, 2, 0.000001), 0.0);
    EXPECT_EQ(Negative_Quotient(1, 2, 4), -0.5);
}

TEST(ConcreteCatalogue, FreeDefinitionsOfDin1045AreNotOffered) {
    Din1045_Concrete c{};
    CaptureStdout();
    EXPECT_EQ(Din1045_Concrete_Free(&c), 1);
    EXPECT_EQ(GetCapturedStdout(),
              "Freie Betondef. f\x81r DIN 1045 (7.88) nicht m\x94glich!\nIntialiesierung mit B25.");
    EXPECT_STREQ(c.name, "B25");
    Din1045_Steel s{};
    CaptureStdout();
    EXPECT_EQ(Din1045_Steel_Free(&s), 1);
    GetCapturedStdout();
    EXPECT_EQ(s.beta_S, 500000);
    EXPECT_EQ(s.k_s, 1.4);
}

TEST(ConcreteCatalogue, FactorsOfTheActiveAnnexSet) {
    Concrete_Safety_Factors_Reset();
    EXPECT_EQ(Concrete_Gamma_C(0), 0.0); // nothing copied yet
    const NAD_EC2_Part*            a = NAD_Get_EC2();
    const Concrete_Safety_Factors* f = Concrete_Safety_Factors_Get();
    EXPECT_EQ(f->code_type, a->variant);
    EXPECT_EQ(f->gamma_c[0], a->gamma_c[0]);
    EXPECT_EQ(f->gamma_c[1], a->gamma_c[3]);
    EXPECT_EQ(f->gamma_c[4], a->gamma_c[3]);
    EXPECT_EQ(f->gamma_c[3], a->gamma_c[1]);
    EXPECT_EQ(f->factor[2], a->gamma_s[2]);
    EXPECT_EQ(f->factor[7], a->alpha_cc);
    EXPECT_NEAR(Concrete_Design_Strength(30000, 0), 30000 * a->alpha_cc / a->gamma_c[0], 1e-9);
    Concrete_Safety_Factors_Reset();
}

// A scratch data file.
struct Scratch {
    FILE* f = std::tmpfile();
    ~Scratch() { std::fclose(f); }
};

TEST(ConcreteCatalogue, RecordsRoundTripThroughADataFile) {
    Datafile_Reset();
    Scratch         s;
    Concrete_Params light{}, normal{};
    ASSERT_EQ(Concrete_Params_Init(&light, 2, 1, 1800), 0);
    ASSERT_EQ(Concrete_Params_Init(&normal, 4, 0, 2200), 0);
    normal.density = 1500; // a normal-weight record reads back with 2200
    Rebar_Steel_Params steel{};
    ASSERT_EQ(Rebar_Steel_From_Old_Grade(&steel, 1), 0);
    ASSERT_EQ(Datafile_Write_Version(s.f, 1.0), 0);
    ASSERT_EQ(Concrete_Params_Write(&light), 0);
    ASSERT_EQ(Concrete_Params_Write(&normal), 0);
    ASSERT_EQ(Rebar_Steel_Write(&steel), 0);
    std::rewind(s.f);

    ASSERT_EQ(Datafile_Read_Version(s.f, 1.0), 0);
    Concrete_Params    a{}, b{};
    Rebar_Steel_Params c{};
    ASSERT_EQ(Concrete_Params_Read(&a), 0);
    ASSERT_EQ(Concrete_Params_Read(&b), 0);
    ASSERT_EQ(Rebar_Steel_Read(&c), 0);
    EXPECT_EQ(Datafile_Global().index, 0);
    EXPECT_STREQ(a.name, "LC20/22");
    EXPECT_EQ(a.density, 1800);
    EXPECT_EQ(a.E_cm, light.E_cm);
    EXPECT_EQ(b.density, 2200);
    EXPECT_EQ(b.f_ck, 30000);
    EXPECT_STREQ(c.name, "BSt 420 S (nicht mehr genormt!)");
    EXPECT_EQ(c.E_s, 210000000);
}

TEST(ConcreteCatalogue, ARecordWithoutStructureVersion) {
    Datafile_Reset();
    Scratch s;
    // name f_ck alpha eps_c2 eps_c2u n lightweight density reserved
    std::fputs("1.0\nC25/30 25000 0.85 -0.002 -0.0035 2 0 2400 0\n", s.f);
    std::rewind(s.f);
    ASSERT_EQ(Datafile_Read_Version(s.f, 1.0), 0);
    Concrete_Params r{};
    r.eps_c1 = -0.5; // not stored: kept
    ASSERT_EQ(Concrete_Params_Read(&r), 0);
    EXPECT_STREQ(r.name, "C25/30");
    EXPECT_EQ(r.E_automatic, 1);
    EXPECT_NEAR(r.E_cm, Concrete_Modulus_DIN(25000), 1e-6);
    EXPECT_EQ(r.density, 2200);
    EXPECT_EQ(r.eps_c1, -0.5);
    EXPECT_EQ(Datafile_Global().index, 0);
}

TEST(ConcreteCatalogue, ACutRecordChangesNothing) {
    Datafile_Reset();
    Scratch s;
    std::fputs("1.0\n 1.2 # Strukturversionsnummer\nC25/30 25000 0.85", s.f);
    std::rewind(s.f);
    ASSERT_EQ(Datafile_Read_Version(s.f, 1.0), 0);
    Concrete_Params r{};
    ASSERT_EQ(Concrete_Params_Init(&r, 0, 0, 2200), 0);
    const Concrete_Params before = r;
    EXPECT_EQ(Concrete_Params_Read(&r), 1);
    EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    EXPECT_EQ(Datafile_Global().index, 0);
}

// Records that read through but hold values that cannot be meant (a
// strength, alpha, exponent or modulus of 0 or less, a tensile strain of the
// concrete law, a density no concrete has, a tensile strength below the yield
// strength) leave the record as it was.
TEST(ConcreteCatalogue, ValuesThatCannotBeMeantChangeNothing) {
    // name f_ck alpha eps_c2 eps_c2u n lightweight density reserved
    const char* const kConcrete[] = {
        "C25/30 0 0.85 -0.002 -0.0035 2 0 2200 0",
        "C25/30 -25000 0.85 -0.002 -0.0035 2 0 2200 0",
        "C25/30 25000 0 -0.002 -0.0035 2 0 2200 0",
        "C25/30 25000 1.5 -0.002 -0.0035 2 0 2200 0",
        "C25/30 25000 0.85 0.002 -0.0035 2 0 2200 0",
        "C25/30 25000 0.85 -0.002 -0.001 2 0 2200 0",
        "C25/30 25000 0.85 -0.002 -0.0035 0 0 2200 0",
        "LC20/22 20000 0.8 -0.002 -0.0035 2 1 0 0",
        "LC20/22 20000 0.8 -0.002 -0.0035 2 1 -1800 0",
        "C25/30 1e300 0.85 -0.002 -0.0035 2 0 2200 0",
    };
    for (const char* line : kConcrete) {
        SCOPED_TRACE(line);
        Datafile_Reset();
        Scratch s;
        std::fputs((std::string("1.0\n") + line + "\n").c_str(), s.f);
        std::rewind(s.f);
        ASSERT_EQ(Datafile_Read_Version(s.f, 1.0), 0);
        Concrete_Params r{};
        ASSERT_EQ(Concrete_Params_Init(&r, 0, 0, 2200), 0);
        const Concrete_Params before = r;
        EXPECT_EQ(Concrete_Params_Read(&r), 1);
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    }
    // name f_yk f_tk eps_uk E_s reserved
    const char* const kRebar[] = {
        "B500A 0 525000 0.025 200000000 0",      "B500A -500000 525000 0.025 200000000 0",
        "B500A 500000 400000 0.025 200000000 0", "B500A 500000 525000 0 200000000 0",
        "B500A 500000 525000 0.025 0 0",         "B500A 500000 525000 0.025 -200000000 0",
    };
    for (const char* line : kRebar) {
        SCOPED_TRACE(line);
        Datafile_Reset();
        Scratch s;
        std::fputs((std::string("1.0\n") + line + "\n").c_str(), s.f);
        std::rewind(s.f);
        ASSERT_EQ(Datafile_Read_Version(s.f, 1.0), 0);
        Rebar_Steel_Params r{};
        ASSERT_EQ(Rebar_Steel_Init(&r, 0), 0);
        const Rebar_Steel_Params before = r;
        EXPECT_EQ(Rebar_Steel_Read(&r), 1);
        EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
    }
    // The sound forms read.
    Datafile_Reset();
    Scratch s;
    std::fputs("1.0\nC25/30 25000 0.85 -0.002 -0.0035 2 0 2200 0\n"
               "B500A 500000 525000 0.025 200000000 0\n",
               s.f);
    std::rewind(s.f);
    ASSERT_EQ(Datafile_Read_Version(s.f, 1.0), 0);
    Concrete_Params    c{};
    Rebar_Steel_Params b{};
    EXPECT_EQ(Concrete_Params_Read(&c), 0);
    EXPECT_EQ(Rebar_Steel_Read(&b), 0);
    EXPECT_EQ(b.f_tk, 525000);
}

} // namespace
