// The printouts of all parts of the active set: of the parts only EN 1993 has
// its printout yet; the others write nothing.

#include "nad/nad_print.h"

#include <gtest/gtest.h>

#include <string>

#include "nad/nad_app_masks.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "nad/nad_test_support.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"

class NadPrintTest : public ::testing::Test {
protected:
    NadPrintTest()
        : data_("DATA", std::string(EC3_SOURCE_DIR) + "/data"), dram_("DRAM", s_.path("dram")),
          exec_("EXEC", s_.path("exec")), app_("EC3_APPLICATION_NUMBER", "777") {}
    void SetUp() override {
        NAD_Reset_State();
        NAD_App_Reset();
        ZOZ_Para_State_Reset();
        NAD_Set_Refresh_Mode(1);
        s_.mkdir("dram/NADS");
        s_.mkdir("exec");
        ASSERT_EQ(NAD_Set_Active_By_Name("EC-Standardparameter"), 0);
    }
    void TearDown() override { NAD_Set_Refresh_Mode(0); }

    nadtest::Scratch s_;
    nadtest::Env     data_, dram_, exec_, app_;
};

TEST_F(NadPrintTest, AllPartsWritesTheSteelPrintout) {
    Zoz_Capture all, ec3;
    EXPECT_EQ(NAD_Print_All_Parts(all.file()), 0);
    NAD_Print_Selected_EC3(ec3.file());
    EXPECT_EQ(all.text(), ec3.text());
    EXPECT_NE(all.text().find(" Ausgewählte Bemessungsparameter des nationalen Anhangs\n"),
              std::string::npos);
}

// Every part has rules but EN 1996, so the load-factor printout is due; with
// no EN 1990 record yet it writes nothing.
TEST_F(NadPrintTest, LoadFactorPrintoutWritesNothingYet) {
    EXPECT_GT(NAD_Rule_Count_EC0() + NAD_Rule_Count_EC3(), 0);
    Zoz_Capture zoz;
    EXPECT_EQ(NAD_Print_EC0_If_Any_Rule(zoz.file()), 0);
    EXPECT_EQ(zoz.text(), "");
}

TEST_F(NadPrintTest, NullPrintoutWritesNothing) {
    EXPECT_EQ(NAD_Print_All_Parts(nullptr), 0);
    EXPECT_EQ(NAD_Print_EC0_If_Any_Rule(nullptr), 0);
}
