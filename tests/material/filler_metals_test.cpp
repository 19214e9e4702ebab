// The filler metal classes: names, tensile strengths and correlation factors.

#include "material/filler_metals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FillerMetals, ClassesByIndex) {
    EXPECT_EQ(std::string(Weld_Filler_Metal_Name(0)), "G42");
    EXPECT_EQ(std::string(Weld_Filler_Metal_Name(3)), "G89");
    EXPECT_EQ(std::string(Weld_Filler_Metal_Name(4)), "");
    EXPECT_NEAR(Weld_Filler_Metal_Fu(0, 2, 600), 770, 1e-12);
    EXPECT_NEAR(Weld_Filler_Metal_Fu(1, 2, 600), 600, 1e-12);
    EXPECT_NEAR(Weld_Filler_Metal_Fu(0, 4, 612), 612, 1e-12);
    EXPECT_NEAR(Weld_Filler_Metal_Fu(0, -1, 612), 612, 1e-12); // index taken unsigned
    EXPECT_NEAR(Weld_Filler_Metal_Fu(0, 0, 0), 500, 1e-12);
    EXPECT_NEAR(Weld_Filler_Metal_Fu(0, 1, 0), 530, 1e-12);
    EXPECT_NEAR(Weld_Filler_Metal_Fu(0, 3, 0), 940, 1e-12);
}

} // namespace
