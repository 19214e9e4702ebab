// The start of the annex printout tests: a scratch data folder, the data,
// DRAM and EXEC folders set for the test, the annex state reset and refresh
// mode on; the running program chosen by Program.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nad/nad_app_masks.h"
#include "nad/nad_host.h"
#include "nad/nad_set.h"
#include "nad_test_support.h"
#include "printout/paragraph.h"

namespace nadtest {

class Print_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        s_.mkdir("dram/NADS");
        s_.mkdir("exec");
        NAD_Reset_State();
        NAD_App_Reset();
        ZOZ_Para_State_Reset();
        NAD_Set_Refresh_Mode(1);
    }
    void TearDown() override {
        NAD_Set_Refresh_Mode(0);
        NAD_Reset_State();
        NAD_App_Reset();
    }
    // The running program: number n with this application file, or none.
    void Program(const char* n, const std::string& file) {
        app_.reset(); // the old value goes back before the new one is set
        app_ = std::make_unique<Env>("EC3_APPLICATION_NUMBER", n);
        if (!file.empty()) s_.write(std::string("exec/P/APP") + n + ".DEF", file);
        NAD_App_Reset();
    }
    void Activate(const char* set) { ASSERT_EQ(NAD_Set_Active_By_Name(set), 0); }

    Scratch              s_;
    Env                  data_{"DATA", std::string(EC3_SOURCE_DIR) + "/data"};
    Env                  dram_{"DRAM", s_.path("dram")};
    Env                  exec_{"EXEC", s_.path("exec")};
    std::unique_ptr<Env> app_;
};

} // namespace nadtest
