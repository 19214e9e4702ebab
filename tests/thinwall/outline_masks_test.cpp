// Outline masks through a stand-in section engine: when they are built, kept
// and released, and what the checks read without an engine.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "section_fixture.h"
#include "thinwall/outline_masks.h"
#include "thinwall/result_buffer.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Engine_Log {
    bool                build_fails = false;
    int                 builds = 0, frees = 0;
    std::vector<double> law; // E, f, eps_u, slope of the last law asked for
    std::vector<double> angles, sigmas;
    double              option_value = 0.0;
    int                 option_flags = 0x10;
    int                 model[2] = {0, 0};
};
Engine_Log* g_log = nullptr;

int Law(double e, double f, double eps_u, double slope, DWQB_Bilinear_Law* out) {
    g_log->law = {e, f, eps_u, slope};
    *out = DWQB_Bilinear_Law{e, f, 1000.0 * f / e, eps_u, slope};
    return 1;
}
void* Build(const DWQB_Bilinear_Law* law) {
    ++g_log->builds;
    return g_log->build_fails ? nullptr : &g_log->model[law ? 1 : 0];
}
int Default_Law(DWQB_Bilinear_Law* out) {
    // 213.6 MN/m^2 at 1.017 mm/m, up to 150 mm/m with slope 1.424.
    *out = DWQB_Bilinear_Law{210000, 213.6, 1.017, 150.0, 1.424};
    return 1;
}
int Get_Options(void*, double* value, int* flags) {
    *value = g_log->option_value;
    *flags = g_log->option_flags;
    return 1;
}
int Set_Options(void*, double value, int flags) {
    g_log->option_value = value;
    g_log->option_flags = flags;
    return 1;
}
void* Find_Group(void* model, int n) {
    return n == 3 ? model : nullptr;
}
void Free_Model(void*) {
    ++g_log->frees;
}
void Cut_Pair(void*, DWQB_Mask_Cut* c0, DWQB_Mask_Cut* c1, double sigma, double, double, double c) {
    g_log->angles.push_back(c);
    g_log->sigmas.push_back(sigma);
    c0->v[kDWQB_Cut_Modulus] = 100.0 + g_log->angles.size();
    c1->v[kDWQB_Cut_Modulus] = 200.0 + g_log->angles.size();
}

const DWQB_Mask_Engine kStand_In{Law,         Build,      Default_Law, Get_Options,
                                 Set_Options, Find_Group, Free_Model,  Cut_Pair};

class Masks : public AnalysedSection {
protected:
    void SetUp() override {
        AnalysedSection::SetUp();
        // No section analysed: no values of one analysed before either.
        DWQB_Init_Result_Buffer();
        // Start-up installs the program's engine; these tests begin without one.
        DWQB_Set_Mask_Engine(nullptr);
        g_log = &log;
    }
    void TearDown() override {
        DWQB_Set_Mask_Engine(nullptr);
        AnalysedSection::TearDown();
        g_log = nullptr;
    }
    Engine_Log log;

    static void Expect_Not_Computed(const DWQB_Mask_Cuts& c) {
        for (const auto& row : c.row)
            for (const DWQB_Mask_Cut& cut : row) EXPECT_EQ(cut.v[kDWQB_Cut_Modulus], -1.0);
    }
};

TEST_F(Masks, WithoutAnEngineNothingIsComputed) {
    DWQB_Mask_Cuts cuts;
    for (int route : {0, 1}) {
        SCOPED_TRACE(route);
        Route(route);
        EXPECT_EQ(DWQB_Fill_Mask_Cuts(&cuts), 0);
        Expect_Not_Computed(cuts);
        const double values[5] = {23.5, 21000, 0, 0, 0};
        EXPECT_EQ(DWQB_Build_Section_Mask(values), nullptr);
        EXPECT_EQ(DWQB_Get_Outline_Mask(), nullptr);
    }
    EXPECT_EQ(DWQB_Fill_Mask_Cuts(nullptr), 0);
}

TEST_F(Masks, LineRouteGivesNoCutsEvenWithAnEngine) {
    DWQB_Set_Mask_Engine(&kStand_In);
    Route(0);
    DWQB_Mask_Cuts cuts;
    EXPECT_EQ(DWQB_Fill_Mask_Cuts(&cuts), 0);
    Expect_Not_Computed(cuts);
    EXPECT_EQ(log.builds, 0);
}

TEST_F(Masks, FailedBuildIsNotRepeatedForTheSameValues) {
    DWQB_Set_Mask_Engine(&kStand_In);
    Route(1);
    log.build_fails = true;
    double values[5] = {23.5, 21000, 0, 0.01, 1};
    EXPECT_EQ(DWQB_Build_Section_Mask(values), nullptr);
    EXPECT_EQ(DWQB_Build_Section_Mask(values), nullptr);
    EXPECT_EQ(log.builds, 1);
    values[0] += 2e-8;
    log.build_fails = false;
    EXPECT_EQ(DWQB_Build_Section_Mask(values), &log.model[1]);
    EXPECT_EQ(log.builds, 2);
    // Within 1e-8 the mask stays.
    values[1] += 5e-9;
    EXPECT_EQ(DWQB_Build_Section_Mask(values), &log.model[1]);
    EXPECT_EQ(log.builds, 2);
}

TEST_F(Masks, LawAndOptionsOfTheDescribedMask) {
    DWQB_Set_Mask_Engine(&kStand_In);
    Route(1);
    // f = 23.5 and E = 21000 kN/cm^2 go in as MN/m^2; limit strain 150 for 0;
    // slope m f / eps_u in MN/m^2 per mm/m.
    const double values[5] = {23.5, 21000, 0, 0.01, 2.5};
    void*        mask = DWQB_Build_Section_Mask(values);
    ASSERT_EQ(mask, &log.model[1]);
    ASSERT_EQ(log.law.size(), 4u);
    EXPECT_DOUBLE_EQ(log.law[0], 210000.0);
    EXPECT_DOUBLE_EQ(log.law[1], 235.0);
    EXPECT_DOUBLE_EQ(log.law[2], 150.0);
    EXPECT_DOUBLE_EQ(log.law[3], 0.01 * 235.0 * 1000.0 / 150.0);
    EXPECT_EQ(log.option_value, 2.5);
    EXPECT_EQ(log.option_flags, 0x11);
    EXPECT_EQ(DWQB_Get_Outline_Mask(), mask);
    EXPECT_EQ(DWQB_Mask_Query(mask, 3), mask);
    EXPECT_EQ(DWQB_Mask_Query(nullptr, 3), nullptr);

    // A non-positive options value clears the flag.
    const double other[5] = {23.5, 21000, 0, 0.01, 0};
    DWQB_Build_Section_Mask(other);
    EXPECT_EQ(log.option_flags, 0x10);
    EXPECT_EQ(log.frees, 1);
}

TEST_F(Masks, CutsAboutFourAxesAtTheLimitStressAndResetReleasesBoth) {
    DWQB_Set_Mask_Engine(&kStand_In);
    Route(1);
    DWQB_Mask_Cuts cuts;
    ASSERT_EQ(DWQB_Fill_Mask_Cuts(&cuts), 1);
    ASSERT_EQ(log.angles.size(), 4u);
    // No analysis: alpha = 0.
    const double angles[4] = {0, kPi / 2, 0, kPi / 2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(log.angles[k], angles[k]);
        // sigma_u = beta_Z + (eps_u - eps_Z) slope
        EXPECT_DOUBLE_EQ(log.sigmas[k], 213.6 + (150.0 - 1.017) * 1.424);
        EXPECT_EQ(cuts.row[0][k].v[kDWQB_Cut_Modulus], 101.0 + k);
        EXPECT_EQ(cuts.row[1][k].v[kDWQB_Cut_Modulus], 201.0 + k);
    }
    ASSERT_EQ(DWQB_Fill_Mask_Cuts(&cuts), 1);
    EXPECT_EQ(log.builds, 1);

    const double values[5] = {23.5, 21000, 0, 0, 0};
    ASSERT_NE(DWQB_Build_Section_Mask(values), nullptr);
    DWQB_Reset_Model();
    EXPECT_EQ(log.frees, 2);
    EXPECT_EQ(DWQB_Get_Outline_Mask(), nullptr);
}

} // namespace
