// The profile's services are process-wide: many tests replace or empty them.
// Each test here starts with the services the previous one found, whatever it
// did with them, so that the outcome of a test does not depend on the tests
// run before it in the same process.

#include <gtest/gtest.h>

#include "profiles/profile_services.h"

namespace {

class Profile_Services_Kept : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        material_ = Profil_Get_Material_Services();
        shell_ = Profil_Get_Shell_Services();
        library_ = Profil_Get_Library_Services();
        solver_ = Profil_Get_Solver_Services();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        Profil_Set_Material_Services(&material_);
        Profil_Set_Shell_Services(&shell_);
        Profil_Set_Library_Services(&library_);
        Profil_Set_Solver_Services(&solver_);
    }

private:
    Profil_Material_Services material_{};
    Profil_Shell_Services    shell_{};
    Profil_Library_Services  library_{};
    Profil_Solver_Services   solver_{};
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Profile_Services_Kept);
    return true;
}();

} // namespace
