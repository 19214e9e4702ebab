// Sources: EN 1993-1-1:2005 + AC:2009, Table 3.1 (nominal f_y and f_u for
// t <= 40 mm and 40 mm < t <= 80 mm; EN 10025-2 to -6, EN 10210-1, EN 10219-1,
// the last without values above 40 mm), and EN 1993-1-8:2005 + AC:2009,
// Table 4.1 (correlation factor beta_w of fillet welds).

#include "material/steel_grade_lists.h"

#include <gtest/gtest.h>

namespace {

struct Published {
    int    index;
    double f_y_40, f_u_40, f_y_80, f_u_80;
};

// clang-format off
const Published kTable31[] = {
    // EN 10025-2
    { 0, 235, 360, 215, 360}, { 1, 275, 430, 255, 410}, { 2, 355, 490, 335, 470},
    { 3, 440, 550, 410, 550},
    // EN 10025-3
    { 4, 275, 390, 255, 370}, { 5, 355, 490, 335, 470}, { 6, 420, 520, 390, 520},
    { 7, 460, 540, 430, 540},
    // EN 10025-4
    { 8, 275, 370, 255, 360}, { 9, 355, 470, 335, 450}, {10, 420, 520, 390, 500},
    {11, 460, 540, 430, 530},
    // EN 10025-5, EN 10025-6
    {12, 235, 360, 215, 340}, {13, 355, 490, 335, 490}, {14, 460, 570, 440, 550},
    // EN 10210-1
    {15, 235, 360, 215, 340}, {16, 275, 430, 255, 410}, {17, 355, 510, 335, 490},
    {18, 275, 390, 255, 370}, {19, 355, 490, 335, 470}, {20, 420, 540, 390, 520},
    {21, 460, 560, 430, 550},
    // EN 10219-1: t <= 40 mm only
    {22, 275, 360,   0,   0}, {23, 355, 470,   0,   0}, {24, 420, 500,   0,   0},
    {25, 460, 530,   0,   0},
};
// clang-format on

} // namespace

TEST(SteelGradeListsEN1993, OrdinaryGradesMatchTable31) {
    for (const auto& p : kTable31) {
        SCOPED_TRACE(EN_Grade_Name(0, p.index));
        EXPECT_DOUBLE_EQ(EN_Grade_F_y(p.index, -1.0, 40.0), p.f_y_40);
        EXPECT_DOUBLE_EQ(EN_Grade_F_u(p.index, -1.0, 40.0), p.f_u_40);
        EXPECT_DOUBLE_EQ(EN_Grade_F_y(p.index, -1.0, 80.0), p.f_y_80);
        EXPECT_DOUBLE_EQ(EN_Grade_F_u(p.index, -1.0, 80.0), p.f_u_80);
    }
}

// Table 4.1: 0.8 for S235, 0.85 for S275, 0.9 for S355, 1.0 for S420 and S460.
TEST(SteelGradeListsEN1993, CorrelationFactorsMatchTable41) {
    for (int index = 0; index < 26; ++index) {
        if (index == 3) continue; // S450 is not in Table 4.1
        SCOPED_TRACE(EN_Grade_Name(0, index));
        const double beta_w = Is_Grade_Class_235(index)   ? 0.8
                              : Is_Grade_Class_275(index) ? 0.85
                              : Is_Grade_Class_355(index) ? 0.9
                                                          : 1.0;
        EXPECT_DOUBLE_EQ(EN_Grade_Beta_W(index, -1.0), beta_w);
    }
}
