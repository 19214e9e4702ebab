// A fixture for the tests that set the computing section up from the
// installation's profile table with the real thin-walled solver on its outline
// route (as the program runs it once the profile library is set up), the
// module's own records in use and no profile manager: the table's line model.
#pragma once

#include <gtest/gtest.h>

#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_table.h"
#include "profiles/section_forces.h"
#include "profiles/section_setup.h"
#include "support/scratch.h"
#include "thinwall/computing_section.h"
#include "thinwall/section_store.h"

class Profile_Library_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Profile_Table_State();
        Reset_Profile_Manager_State();
        Reset_Profile_Library_State();
        Reset_Section_Setup_State();
        // The program's first use of the profile library switches the
        // solver's outline work on for every analysis.
        Init_Profile_Library(nullptr);
        Set_Section_Setup_Target(nullptr);
        Set_Section_Stress_Target(nullptr);
        DWQB_Reset_Section();
    }
    void TearDown() override {
        Reset_Section_Setup_State();
        DWQB_Reset_Section();
        Clear_Computing_Section();
        Get_Computing_Section()->outline_switch = 0;
        Get_Computing_Section()->second_switch = 0;
        Reset_Profile_Library_State();
        Reset_Profile_Table_State();
        Reset_Profile_Manager_State();
    }
    Env_Override data_{"DATA", EC3_GENERATED_DATA_DIR};
    Env_Override exec_{"EXEC", nullptr}; // no profile manager: the table's line model
};
