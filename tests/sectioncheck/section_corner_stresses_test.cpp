// The corner stresses of a section given by its values, worked by hand:
// sigma = 0.001 (N / A +- M_y / W), A in m², W in m³, N in kN, M in kNm,
// stresses in MN/m².

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sectioncheck/section_corner_stresses.h"

namespace {

// A = 100 cm², W_o = 500 cm³, W_u = 400 cm³ (W_o stored negative: its
// magnitude counts).
void Given_Values(Computing_Section_Key* key, Section_Key_Data* form, double W_o, double W_u) {
    *key = Computing_Section_Key{};
    key->kind = -1;
    *form = Section_Key_Data{};
    form->dims[0] = 0.01f;
    form->dims[2] = static_cast<float>(W_o);
    form->dims[3] = static_cast<float>(W_u);
}

} // namespace

TEST(SectionCornerStresses, SectionGivenByValues) {
    // N -500 kN: 0.001 N / A = -50 MN/m²; M_y 100 kNm: M / W_u = 250, M / W_o = 200.
    const double W_o = 0.0005, W_u = 0.0004;
    const struct Case {
        const char* what;
        double      N, M_y, W_o, W_u;
        double      corner[4];
    } cases[] = {
        {"N alone: four times N / A", -500, 0, -W_o, W_u, {-50, -50, -50, -50}},
        {"M_y", -500, 100, -W_o, W_u, {-50 + 250, -50 + 250, -50 - 200, -50 - 200}},
        {"W_o = 0: the upper corners keep N / A", -500, 100, 0, W_u, {200, 200, -50, -50}},
        {"W_u = 0: the lower corners keep N / A", -500, 100, -W_o, 0, {-50, -50, -250, -250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Computing_Section_Key key;
        Section_Key_Data      form;
        Given_Values(&key, &form, c.W_o, c.W_u);
        double corner[4] = {1, 1, 1, 1};
        // M_z has no say in a section given by its values.
        ASSERT_EQ(Section_Corner_Stresses(0, c.N, c.M_y, 30, &key, nullptr, &form, corner, 1), 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(corner[i], c.corner[i], 1e-4) << i; // the form holds 32-bit floats
    }
}

TEST(SectionCornerStresses, NothingToComputeGivesZeros) {
    Computing_Section_Key key;
    Section_Key_Data      form;
    Given_Values(&key, &form, 0.0005, 0.0004);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double       corner[4] = {1, 1, 1, 1};
    EXPECT_EQ(Section_Corner_Stresses(0, 10, 1, 0, nullptr, nullptr, &form, corner, 0), 0);
    for (double c : corner) EXPECT_EQ(c, 0);
    corner[0] = 1;
    EXPECT_EQ(Section_Corner_Stresses(0, 10, 1, 0, &key, nullptr, nullptr, corner, 0), 0);
    EXPECT_EQ(corner[0], 0);
    // A force that is not a number is no stress (and never a NaN that passes).
    corner[0] = 1;
    EXPECT_EQ(Section_Corner_Stresses(0, nan, 1, 0, &key, nullptr, &form, corner, 0), 0);
    EXPECT_EQ(corner[0], 0);
    EXPECT_EQ(Section_Corner_Stresses(0, 10, 1, 0, &key, nullptr, &form, nullptr, 0), 0);
    // A section without area has no normal-force term.
    form.dims[0] = 0;
    ASSERT_EQ(Section_Corner_Stresses(0, 10, 0, 0, &key, nullptr, &form, corner, 0), 1);
    for (double c : corner) EXPECT_EQ(c, 0);
}
