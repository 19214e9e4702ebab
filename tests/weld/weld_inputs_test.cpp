// The program's own services of the weld design: the factors of the active
// national-annex set, the shell's plate block and plate check.

#include "weld/weld_inputs.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/run_mode.h"
#include "nad/nad_set.h"

namespace {

class WeldInputs : public ::testing::Test {
protected:
    void SetUp() override {
        NAD_Reset_State();
        Weld_Inputs_Reset();
        Frame_Set_Refresh_Mode(1); // no message boxes
    }
    void TearDown() override {
        Weld_Inputs_Reset();
        NAD_Reset_State();
        Frame_Set_Refresh_Mode(0);
    }
};

} // namespace

// The built-in set gives gamma_M0 1.0, gamma_M1 1.0, gamma_M2 1.25, gamma_M3
// 1.25, gamma_M7 1.1; an EN 1999 part that is not available changes nothing.
TEST_F(WeldInputs, FactorsComeFromTheActiveAnnexSet) {
    NAD_Set_Active_Name("EC-Standardparameter");
    Weld_Partial_Factors pf{};
    pf.standardised = 1;
    pf.gamma_M2 = 9;
    ASSERT_EQ(Weld_Refresh_Factors_From_Annex(&pf), 0);
    EXPECT_NEAR(pf.gamma_M0, 1.0, 1e-12);
    EXPECT_NEAR(pf.gamma_M1, 1.0, 1e-12);
    EXPECT_NEAR(pf.gamma_M2, 1.25, 1e-12);
    EXPECT_NEAR(pf.gamma_M3, 1.25, 1e-12);
    EXPECT_NEAR(pf.gamma_M7, 1.1, 1e-12);

    Weld_Partial_Factors alu{};
    alu.annex_part = kAnnexPartEN1999;
    alu.gamma_M2 = 1.3;
    ASSERT_EQ(Weld_Refresh_Factors_From_Annex(&alu), 0);
    EXPECT_NEAR(alu.gamma_M2, 1.3, 1e-12);

    Weld_Services none;
    Weld_Set_Services(&none);
    EXPECT_EQ(Weld_Refresh_Factors_From_Annex(&pf), -1);
}

// The plate block is the shell's: " 0", t b l, the material block; a plate
// of 0.05 mm fails the shell's minimum-size check.
TEST_F(WeldInputs, PlateBlockAndCheckAreTheShells) {
    const Weld_Services& svc = Weld_Get_Services();
    ASSERT_NE(svc.plate_write, nullptr);
    ASSERT_NE(svc.plate_read, nullptr);
    Weld_Plate p;
    Weld_Plate_Init(&p);
    p.t = 12;
    p.b = 150;
    p.l = 300;
    FILE* f = tmpfile();
    ASSERT_EQ(svc.plate_write(f, &p), 0);
    rewind(f);
    char head[64] = {};
    ASSERT_NE(fgets(head, sizeof head, f), nullptr);
    EXPECT_STREQ(head, " 0\n");
    rewind(f);
    Weld_Plate back;
    Weld_Plate_Init(&back);
    ASSERT_EQ(svc.plate_read(f, &back), 0);
    fclose(f);
    EXPECT_EQ(Plate_Equal(&p, &back), 1);

    p.t = 0.05;
    EXPECT_EQ(svc.plate_check(&p, nullptr, 0, 0x40, ""), 1);
    p.t = 12;
    EXPECT_EQ(svc.plate_check(&p, nullptr, 0, 0x40, ""), 0);
}
