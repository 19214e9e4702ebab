// The record fixture with the program's own section checks installed, run in
// a working folder of the test's own: the section exchange of a parametrised
// model writes its files there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "design/design_drivers.h"
#include "design/section_check_adapters.h"
#include "profiles/profile_values.h"
#include "support/component_fixture.h"
#include "support/scratch.h"

namespace section_check_test {

class Section_Check_Test : public component_test::Component_Test {
protected:
    void SetUp() override {
        Component_Test::SetUp();
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        Profil_Reset_Services();
        Set_Weld_Positions_Source(nullptr);
        const Section_Check_Services checks = Program_Section_Checks();
        Set_Section_Check_Services(&checks);
    }
    void TearDown() override {
        Set_Section_Check_Services(nullptr);
        std::filesystem::current_path(old_cwd_);
        Component_Test::TearDown();
    }

    Scratch_Dir           dir_;
    std::filesystem::path old_cwd_;
};

} // namespace section_check_test
