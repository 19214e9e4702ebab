// Source: EN 1999-1-1:2007, Table 3.2a (sheet, strip and plate) and Table 3.2b
// (extruded profiles, tube, rod and bar, drawn tube): characteristic values of
// f_o, f_u, f_o,haz, f_u,haz, the buckling class and n_p.

#include "material/alu_grades.h"

#include <gtest/gtest.h>

namespace {

struct Published {
    int    id;
    double f0, fu, f0_haz, fu_haz;
    char   buckling_class;
    double n_p;
};

// clang-format off
const Published kPublished[] = {
    // Table 3.2a
    { 0, 180, 220,  75, 155, 'B', 23},  // 3004 H14
    {30, 125, 275, 125, 275, 'B',  6},  // 5083 O/H111, t <= 50
    {31, 115, 270, 115, 270, 'B',  6},  // 5083 O/H111, 50 < t <= 80
    {34, 280, 340, 155, 275, 'A', 22},  // 5083 H14
    {37, 240, 290, 115, 175, 'A', 23},  // 6061 T6/T651
    {42, 260, 310, 125, 185, 'A', 25},  // 6082 T6/T651, t <= 6
    {43, 255, 300, 125, 185, 'A', 27},  // 6082 T6/T651, 6 < t <= 12.5
    {45, 280, 350, 205, 280, 'A', 19},  // 7020 T6
    // Table 3.2b
    {51, 110, 270, 110, 270, 'B',  5},  // 5083 O/H111, F, H112
    {52, 200, 280, 135, 270, 'B', 14},  // 5083 H12/22/32
    {53, 235, 300, 135, 270, 'A', 18},  // 5083 H14/24/34
    {57, 120, 160,  50,  80, 'B', 17},  // 6060 T5, t <= 5
    {58, 100, 140,  50,  80, 'B', 14},  // 6060 T5, 5 < t <= 25
    {59, 140, 170,  60, 100, 'A', 24},  // 6060 T6, t <= 15
    {63, 150, 195,  65, 110, 'A', 18},  // 6060 T66, 3 < t <= 25
    {66, 240, 260, 115, 175, 'A', 55},  // 6061 T6
    {70, 160, 195,  65, 110, 'A', 24},  // 6063 T6, t <= 25
    {73, 180, 225,  75, 130, 'A', 21},  // 6063 T66, 10 < t <= 25
    {75, 225, 270, 115, 165, 'A', 25},  // 6005A T6, t <= 5
    {77, 200, 250, 115, 165, 'A', 20},  // 6005A T6, 10 < t <= 25
    {80, 200, 250,  95, 160, 'A', 20},  // 6106 T6
};
// clang-format on

} // namespace

TEST(AluGradesEN1999, CatalogueMatchesTables32) {
    for (const auto& p : kPublished) {
        SCOPED_TRACE(Alu_Grade_Designation(p.id));
        const Alu_Grade* g = Alu_Grade_Record(p.id);
        EXPECT_DOUBLE_EQ(g->f0, p.f0);
        EXPECT_DOUBLE_EQ(g->fu, p.fu);
        EXPECT_DOUBLE_EQ(g->f0_haz, p.f0_haz);
        EXPECT_DOUBLE_EQ(g->fu_haz, p.fu_haz);
        EXPECT_EQ(g->buckling_class[0], p.buckling_class);
        EXPECT_DOUBLE_EQ(g->n_p, p.n_p);
    }
}

// The tables give rho_o,haz = f_o,haz / f_o and rho_u,haz = f_u,haz / f_u to two
// decimals; Table 3.2b gives 0.58 for 6063 T66, 10 < t <= 25 mm (130 / 225).
TEST(AluGradesEN1999, HeatAffectedZoneFactorsAreTheStrengthRatios) {
    for (int id = 0; id < kAluGradeRows; ++id) {
        const Alu_Grade* g = Alu_Grade_Record(id);
        if (g->rho0_haz < 1e-9 && g->rhou_haz < 1e-9) continue; // 92 to 96 give none
        SCOPED_TRACE(g->designation);
        EXPECT_NEAR(g->rho0_haz, g->f0_haz / g->f0, 0.0051); // two decimals
        EXPECT_NEAR(g->rhou_haz, g->fu_haz / g->fu, 0.0051);
    }
    EXPECT_DOUBLE_EQ(Alu_Grade_Record(73)->rhou_haz, 0.58);
}

// EN 1999-1-1 3.2.5: E = 70000 N/mm², G = 27000 N/mm², nu = 0.3, alpha = 23e-6 1/K.
TEST(AluGradesEN1999, DesignValuesOfMaterialConstants) {
    for (int id = 0; id < kAluGradeRows; ++id) {
        double g = 0;
        EXPECT_DOUBLE_EQ(Alu_Grade_Moduli(id, &g), 70000.0);
        EXPECT_DOUBLE_EQ(g, 27000.0);
        EXPECT_DOUBLE_EQ(Alu_Grade_Record(id)->alpha_T, 23e-6);
    }
}
