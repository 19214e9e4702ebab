// Source: EN 1993-1-1:2005 + AC:2009, Table 3.1 (nominal values of f_y and f_u
// of hot-rolled structural steel for t <= 40 mm and 40 mm < t <= 80 mm).
// The Eurocode family of the steel grade catalogue must hold these values.

#include "material/steel_grades.h"

#include <gtest/gtest.h>

namespace {

struct Published {
    int         row;
    const char* grade;
    double      f_y_40, f_y_80, f_u_40;
};

// clang-format off
const Published kTable31[] = {
    // EN 10025-2
    { 5, "S235",       235, 215, 360},
    { 6, "S275",       275, 255, 430},
    { 7, "S355",       355, 335, 490},
    {32, "S450",       440, 410, 550},
    // EN 10025-3
    { 8, "S275 N/NL",  275, 255, 390},
    {10, "S355 N/NL",  355, 335, 490},
    {33, "S420 N/NL",  420, 390, 520},
    {12, "S460 N/NL",  460, 430, 540},
    // EN 10025-4
    { 9, "S275 M/ML",  275, 255, 370},
    {11, "S355 M/ML",  355, 335, 470},
    {34, "S420 M/ML",  420, 390, 520},
    {13, "S460 M/ML",  460, 430, 540},
};
// clang-format on

} // namespace

TEST(SteelGradesEN1993, EurocodeFamilyMatchesTable31) {
    for (const auto& p : kTable31) {
        SCOPED_TRACE(p.grade);
        const Steel_Grade_Id id = 0x10000 | p.row;
        EXPECT_STREQ(Steel_Grade_Name(id), p.grade);
        // The catalogue's thickness limit is the table's 40 mm.
        EXPECT_DOUBLE_EQ(Steel_Yield_Strength(id, 40.0), p.f_y_40);
        EXPECT_DOUBLE_EQ(Steel_Yield_Strength(id, 80.0), p.f_y_80);
        EXPECT_DOUBLE_EQ(Find_Steel_Grade(id)->f_u, p.f_u_40);
    }
}

// EN 1993-1-1 3.2.6: E = 210000 N/mm², G = E / (2 (1 + nu)) ~ 81000 N/mm², nu = 0.3,
// alpha = 12e-6 1/K.
TEST(SteelGradesEN1993, DesignValuesOfMaterialCoefficients) {
    const Steel_Grade* g = Find_Steel_Grade(0x10007);
    EXPECT_DOUBLE_EQ(g->E, 210000.0);
    EXPECT_NEAR(g->G, g->E / (2.0 * (1.0 + g->nu)), 0.01 * g->G); // 80769 rounded to 81000
    EXPECT_DOUBLE_EQ(g->nu, 0.3);
    EXPECT_DOUBLE_EQ(g->alpha_T, 12e-6);
}
