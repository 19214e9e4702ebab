// The IPE 300 of the installation's profile table as the section checks get
// it: a library profile with its table values, in a grade of the test's
// choice: S235 or S355 of the EN list (f_y 235 or 355 N/mm² up to 40 mm), E 210000.
#pragma once

#include "material/material_data.h"
#include "profiles/profil.h"
#include "profiles/profile_manager.h"
#include "profiles/profile_names.h"
#include "profiles/profile_search.h"
#include "profiles/profile_values.h"

#include "support/scratch.h"

#include <gtest/gtest.h>

class IPE300 : public ::testing::Test {
protected:
    void SetUp() override {
        Profil_Reset_Services();
        Reset_Profile_Library_State();
        Reset_Profile_Manager_State();
        Reset_Profile_Search_State();
    }
    void TearDown() override {
        Reset_Profile_Manager_State();
        Reset_Profile_Search_State();
    }
    // The library profile of that name in a steel of yield strength f_y.
    Profil Library(const char* name, double f_y) {
        Profil p;
        Init_Profil(&p);
        Material_Reset(&p.grade);
        p.grade.grade = f_y > 300 ? 2 : 0; // S355, S235
        EXPECT_EQ(Init_Profil_By_Name(&p, name), 0) << name;
        EXPECT_EQ(Calc_Profil_Values(&p, nullptr, 0, ""), 0) << name;
        EXPECT_EQ(p.grade.f_y, f_y) << name;
        p.grade.E = 210000;
        return p;
    }
    Profil       Profile(double f_y) { return Library("IPE300", f_y); }
    Env_Override data_{"DATA", EC3_GENERATED_DATA_DIR};
    Env_Override exec_{"EXEC", nullptr};
};
