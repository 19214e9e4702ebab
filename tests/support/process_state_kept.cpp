// Process-wide state that many tests change: the profile's services (replaced
// or emptied), the computing section's route switches, the table of the
// outline route's resistance method and the refresh mode. Each test leaves
// them as it found them, whatever it did, so that the outcome of a test does
// not depend on the tests run before it in the same process.

#include <gtest/gtest.h>

#include "base/run_mode.h"
#include "profiles/profile_services.h"
#include "thinwall/computing_section.h"
#include "thinwall/resistance_plugin.h"

namespace {

class Process_State_Kept : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        material_ = Profil_Get_Material_Services();
        shell_ = Profil_Get_Shell_Services();
        library_ = Profil_Get_Library_Services();
        solver_ = Profil_Get_Solver_Services();
        outline_switch_ = Get_Computing_Section()->outline_switch;
        second_switch_ = Get_Computing_Section()->second_switch;
        resistance_ = DWQB_Get_Callbacks();
        refresh_ = Frame_Refresh_Mode();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        Profil_Set_Material_Services(&material_);
        Profil_Set_Shell_Services(&shell_);
        Profil_Set_Library_Services(&library_);
        Profil_Set_Solver_Services(&solver_);
        Get_Computing_Section()->outline_switch = outline_switch_;
        Get_Computing_Section()->second_switch = second_switch_;
        DWQB_Set_Callbacks(resistance_);
        Frame_Set_Refresh_Mode(refresh_);
    }

private:
    Profil_Material_Services material_{};
    Profil_Shell_Services    shell_{};
    Profil_Library_Services  library_{};
    Profil_Solver_Services   solver_{};
    int                      outline_switch_ = 0;
    int                      second_switch_ = 0;
    Resistance_Method_Ops*   resistance_ = nullptr;
    int                      refresh_ = 0;
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Process_State_Kept);
    return true;
}();

} // namespace
