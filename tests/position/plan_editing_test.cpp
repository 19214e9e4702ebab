// The plan editor bridge with a stand-in plan editor in a fixture EXEC folder:
// its argument list, the refusal while its window is open, and the failure
// paths without EXEC or without the tool.

#include "position/plan_editing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host/ui/spawn.h"
#include "support/scratch.h"

namespace {

const std::string kExec = std::string(EC3_FIXTURES_DIR) + "/plan_editing/exec";

class PlanEditing : public ::testing::Test {
protected:
    void         TearDown() override { KWS_Reset_Spawn_State(); }
    Scratch_Dir  temp_;
    Env_Override temp_env_{"TEMP", temp_.path().c_str()};
};

} // namespace

TEST_F(PlanEditing, StartsThePlanEditorWithTheKeyAndWaitsForItsEnd) {
    Env_Override exec("EXEC", kExec.c_str());
    struct Case {
        const char* further;
        std::string args;
    };
    const Case kCases[] = {{nullptr, kExec + "/Drafteye\nB0001\n"},
                           {"extra", kExec + "/Drafteye\nB0001\nextra\n"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.further ? c.further : "(none)");
        EXPECT_EQ(c.further ? Run_Plan_Editing("B0001", c.further) : Start_Plan_Editing("B0001"),
                  1);
        EXPECT_EQ(Read_File(temp_ / "Drafteye.args"), c.args);
        // It returned after the editor's window had closed.
        EXPECT_EQ(FindKWSWindow("KWS - Planbearbeitung", 21), 0);
        std::filesystem::remove(temp_ / "Drafteye.args");
    }
}

TEST_F(PlanEditing, AnOpenPlanEditorWindowIsNotStartedAgain) {
    Env_Override exec("EXEC", kExec.c_str());
    // The window registry names a running process: this one.
    std::filesystem::create_directories(temp_ / "kws-windows");
    ASSERT_TRUE(Write_File(temp_ / "kws-windows/KWS - Planbearbeitung.pid",
                           std::to_string(getpid()) + "\n"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start_Plan_Editing("B0001"), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("ist bereits aktiv."), std::string::npos) << said;
    EXPECT_FALSE(File_Exists(temp_ / "Drafteye.args"));
}

TEST_F(PlanEditing, WithoutExecOrWithoutTheToolNothingRuns) {
    {
        Env_Override exec("EXEC", nullptr);
        EXPECT_EQ(Start_Plan_Editing("B0001"), 0);
    }
    Scratch_Dir  empty;
    Env_Override exec("EXEC", empty.path().c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start_Plan_Editing("B0001"), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(File_Exists(temp_ / "Drafteye.args"));
}
