// Source: ArcelorMittal sections catalogue, IPE 200 (h 200, b 100, t_w 5.6,
// t_f 8.5, r 12 mm): A = 28.48 cm^2, I_y = 1943 cm^4, W_pl,y = 220.6 cm^3,
// W_pl,z = 44.61 cm^3 (as compiled in tests/validation/thinwall_catalogue_test.cpp).
//
// The section is built as the thin-walled model the program makes of it
// (centre lines and root fillets) and analysed on the outline route; the
// outline model of the section engine and its plastic cuts must give the
// catalogue's values.

#include <gtest/gtest.h>

#include <cmath>

#include "plastic/engine/engine_settings.h"
#include "plastic/engine/section_values.h"
#include "thinwall/analysis_run.h"
#include "thinwall/computing_section.h"
#include "thinwall/outline_masks.h"
#include "thinwall/outline_model.h"
#include "thinwall/rolled_i_fixture.h"
#include "thinwall/section_link.h"
#include "thinwall/section_store.h"
#include "thinwall/thin_walled_model.h"

namespace {

class OutlineCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        DWQB_Reset_Section();
        Section_Engine_Reset();
        DWQB_Set_Mask_Engine(DWQB_Outline_Mask_Engine());
        Get_Computing_Section()->outline_switch = 1;
        Rolled_I_Model(20.0, 10.0, 0.56, 0.85, 1.2); // IPE 200
        testing::internal::CaptureStdout();
        analysed = DWQB_Analyse();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override {
        Free_Querschnitt(model);
        DWQB_Set_Mask_Engine(nullptr);
        DWQB_Reset_Section();
        Get_Computing_Section()->outline_switch = 0;
        Section_Engine_Reset();
    }
    int          analysed = -1;
    Querschnitt* model = nullptr;
};

TEST_F(OutlineCatalogue, SectionValuesOfTheModel) {
    ASSERT_EQ(analysed, 0);
    model = DWQB_Build_Section_Model(nullptr);
    ASSERT_NE(model, nullptr);
    Section_Values v{};
    ASSERT_EQ(Querschnitt_Section_Values(model, kSelect_All, 2, &v), 1);
    // The fillets are part of the outline: 0.5 % covers the catalogue's rounding.
    EXPECT_NEAR(v.A * 1e4, 28.48, 0.005 * 28.48);
    const double i_y = (v.Izz - v.A * v.z_c * v.z_c) * 1e8;
    EXPECT_NEAR(i_y, 1943.0, 0.005 * 1943.0);
}

TEST_F(OutlineCatalogue, PlasticModuliOfTheCuts) {
    ASSERT_EQ(analysed, 0);
    DWQB_Mask_Cuts cuts;
    ASSERT_EQ(DWQB_Fill_Mask_Cuts(&cuts), 1);
    const double w_y = cuts.row[0][0].v[kDWQB_Cut_Modulus];
    const double w_z = cuts.row[0][1].v[kDWQB_Cut_Modulus];
    // 1 %: the model's flanges are rectangles without the toe roundings.
    EXPECT_NEAR(w_y, 220.6, 0.01 * 220.6);
    EXPECT_NEAR(w_z, 44.61, 0.01 * 44.61);
    // The same moduli as the equal-area axes of the analysis give, 0.5 %.
    const double* values = DWQB_Section().values;
    EXPECT_NEAR(w_y, values[kDWQB_V_W_Pl_Y], 0.005 * w_y);
    EXPECT_NEAR(w_z, values[kDWQB_V_W_Pl_Z], 0.005 * w_z);
}

} // namespace
