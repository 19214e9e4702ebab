// The printouts of all parts of the active set: EN 1992, EN 1993 and EN 1999
// are written for a program without masks, EN 1996 never (no rule of its
// own); EN 1995 has no printout yet.

#include "nad/nad_print.h"

#include <gtest/gtest.h>

#include <string>

#include "nad/nad_app_masks.h"
#include "nad/nad_ec0_print.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec9_print.h"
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

TEST_F(NadPrintTest, AllPartsWritesTheConcreteSteelTimberAndAluminiumPrintouts) {
    Zoz_Capture all, ec2, ec3, ec5, ec9;
    EXPECT_GT(NAD_Print_All_Parts(all.file()), 0); // the result of the EN 1999 printout
    NAD_Print_Selected_EC2(ec2.file());
    NAD_Print_Selected_EC3(ec3.file());
    NAD_Ec5_Print(ec5.file());
    NAD_EC9_Print(ec9.file());
    EXPECT_NE(ec2.text().find(" EN 1992-1-1 (EC 2, Hochbau)"), std::string::npos);
    EXPECT_NE(ec5.text().find(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n"), std::string::npos);
    EXPECT_EQ(all.text(), ec2.text() + ec3.text() + ec5.text() + ec9.text());
    EXPECT_NE(all.text().find(" Ausgewählte Bemessungsparameter des nationalen Anhangs\n"),
              std::string::npos);
    EXPECT_NE(all.text().find(" EN 1999-1-1 (EC 9)\n"), std::string::npos);
}

// Every part has rules but EN 1996, so the load-factor printout is due.
TEST_F(NadPrintTest, LoadFactorPrintoutIsDueWhenAnyPartHasRules) {
    EXPECT_GT(NAD_Rule_Count_EC0() + NAD_Rule_Count_EC3(), 0);
    Zoz_Capture zoz, ec0;
    EXPECT_EQ(NAD_Print_EC0_If_Any_Rule(zoz.file()), 0);
    NAD_EC0_Print(ec0.file());
    EXPECT_NE(zoz.text(), "");
    EXPECT_EQ(zoz.text(), ec0.text());
}

TEST_F(NadPrintTest, NullPrintoutWritesNothing) {
    EXPECT_EQ(NAD_Print_All_Parts(nullptr), 0);
    EXPECT_EQ(NAD_Print_EC0_If_Any_Rule(nullptr), 0);
}
