// The rolled sections the weld group tests take from the generated profile
// table, read through the table's own look-up.

#include <gtest/gtest.h>

#include "profiles/profile_table.h"
#include "support/scratch.h"

namespace weld_group_test {

bool Table_Dimensions(const char* name, double out[5]) {
    Env_Override data("DATA", EC3_GENERATED_DATA_DIR);
    Reset_Profile_Table_State();
    float      t[kProfil_Values] = {};
    char       tag[5] = {};
    const bool found = Lookup_Profile(name, t, tag) > 0;
    Reset_Profile_Table_State();
    if (!found) return false;
    // The table holds cm.
    out[0] = 10.0 * t[kT_Height];
    out[1] = 10.0 * t[kT_Width];
    out[2] = 10.0 * t[kT_Web];
    out[3] = 10.0 * t[kT_Flange];
    out[4] = 10.0 * t[kT_Root_Radius];
    return true;
}

} // namespace weld_group_test

namespace {

TEST(WeldGroupTable, IPE300HasItsCatalogueDimensions) {
    // Catalogue IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15 (single-precision table).
    double d[5];
    ASSERT_TRUE(weld_group_test::Table_Dimensions("IPE300", d));
    const double want[5] = {300, 150, 7.1, 10.7, 15};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(d[i], want[i], 1e-5) << i;
}

} // namespace
