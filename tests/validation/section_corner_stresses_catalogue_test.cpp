// Source: ArcelorMittal sections catalogue, HE 200 B: A = 78.1 cm²,
// W_el,y = 569.6 cm³, W_el,z = 200.3 cm³ (the values of the installation's
// profile table, data/profiles/profiles.csv, compiled from that catalogue).
//
// The corner stresses of the rolled HE 200 B taken from the profile table by
// its name, against beam theory with the catalogue's values:
// sigma = 0.001 (N / A +- M_y / W_el,y +- M_z / W_el,z). The section's values
// are the table's (preset for rolled profiles), so the tolerance is the
// catalogue's four digits: 0.05 %.

#include <gtest/gtest.h>

#include <cmath>

#include "profiles/section_descriptor.h"
#include "profiles/section_setup.h"
#include "sectioncheck/section_corner_stresses.h"
#include "support/profile_library_fixture.h"

namespace {

constexpr double kA = 78.1, kW_y = 569.6, kW_z = 200.3; // cm², cm³

class Section_Corner_Stresses_Catalogue : public Profile_Library_Test {};

} // namespace

TEST_F(Section_Corner_Stresses_Catalogue, HE200BAgainstBeamTheory) {
    Section_Descriptor d{};
    Init_Section_Descriptor(&d);
    Set_Section_Descriptor_Profile(&d, 5, 110, "HE200B");
    Computing_Section_Key key{};
    ASSERT_EQ(Descriptor_To_Section_Key(&d, 0.5, &key), 1);
    ASSERT_GE(key.record, 1);
    const Section_Key_Data form{};

    // N -500 kN, M_y 120 kNm and M_z 20 kNm in kN and kNcm.
    const double N = -500, M_y = 12000, M_z = 2000;
    const double s_N = 0.001 * N / kA, s_y = 0.001 * M_y / kW_y, s_z = 0.001 * M_z / kW_z;
    const struct Case {
        const char* what;
        double      M_y, M_z;
        double      corner[4];
    } cases[] = {
        {"N alone: four times N / A", 0, 0, {s_N, s_N, s_N, s_N}},
        {"N and M_y", M_y, 0, {s_N + s_y, s_N + s_y, s_N - s_y, s_N - s_y}},
        {"N, M_y and M_z",
         M_y,
         M_z,
         {s_N + s_y - s_z, s_N + s_y + s_z, s_N + s_z - s_y, s_N - s_y - s_z}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        double corner[4] = {};
        ASSERT_EQ(Section_Corner_Stresses(0, N, c.M_y, c.M_z, &key, nullptr, &form, corner, 1), 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(corner[i], c.corner[i], 0.0005 * (std::fabs(s_N) + s_y + s_z)) << i;
    }
}
