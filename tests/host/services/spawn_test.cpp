// Starting host tools with their argument vectors and watching their windows.

#include "host/services/spawn.h"

#include "host/services/sleep.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kExec = EC3_FIXTURES_DIR "/exec";

// Polls until the window is gone; false when it is still open after 10 s.
bool Wait_Until_Closed(const char* title) {
    for (int i = 0; i < 500; ++i) {
        if (!FindKWSWindow(title, static_cast<int>(strlen(title)))) return true;
        KWSSleep(20);
    }
    return false;
}

struct Spawn : ::testing::Test {
    Scratch_Dir  temp;
    Env_Override env{"TEMP", temp.path().c_str()};
    void         TearDown() override { KWS_Reset_Spawn_State(); }
};

} // namespace

TEST_F(Spawn, WaitModeReturnsTheExitCode) {
    const std::string path = kExec + "/exit_code";
    const char*       argv7[] = {path.c_str(), "7", nullptr};
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, path.c_str(), argv7), 7);
    const char* argv0[] = {path.c_str(), nullptr};
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, path.c_str(), argv0), 0);
}

TEST_F(Spawn, ArgumentsReachTheToolUnchanged) {
    // No shell in between: blanks, quotes and '~' arrive as they were given.
    const std::string path = kExec + "/Catalox";
    const char* argv[] = {path.c_str(), "TRANSFER", "DEFAULT=HE~200~A", "a b \"c\" $HOME", nullptr};
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, path.c_str(), argv), 0);
    EXPECT_EQ(Read_File(temp / "Catalox.args"),
              path + "\nTRANSFER\nDEFAULT=HE~200~A\na b \"c\" $HOME\n");
}

TEST_F(Spawn, NullArgumentVectorPassesThePathAlone) {
    const std::string path = kExec + "/Catalox";
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, path.c_str(), nullptr), 0);
    EXPECT_EQ(Read_File(temp / "Catalox.args"), path + "\n");
}

TEST_F(Spawn, WindowIsOpenWhileTheToolRuns) {
    const std::string path = kExec + "/Catalox";
    ASSERT_TRUE(Write_File(temp / "Catalox.hold", ""));
    const char* argv[] = {path.c_str(), nullptr};
    EXPECT_GT(KWSSpawnv(KWS_SPAWN_NOWAIT, path.c_str(), argv), 0);
    EXPECT_EQ(FindKWSWindow("KWS - Profilmanager 2.0", 23), 1);
    // Titles compare whole: the older tool's title is another window.
    EXPECT_EQ(FindKWSWindow("KWS - Profilmanager", 19), 0);
    EXPECT_EQ(FindKWSWindow("KWS - Profilmanager 2.0", 19), 0);
    ASSERT_EQ(remove((temp / "Catalox.hold").c_str()), 0);
    EXPECT_TRUE(Wait_Until_Closed("KWS - Profilmanager 2.0"));
}

TEST_F(Spawn, HandleModeAndTitlesOfOtherTools) {
    const std::string path = kExec + "/PROFILE";
    ASSERT_TRUE(Write_File(temp / "PROFILE.hold", ""));
    EXPECT_EQ(KWS_Set_Tool_Window_Title("profile.EXE", "KWS - Planbearbeitung"), 1);
    EXPECT_GT(KWSSpawnv(KWS_SPAWN_HANDLE, path.c_str(), nullptr), 0);
    EXPECT_EQ(FindKWSWindow("KWS - Planbearbeitung", 21), 1);
    EXPECT_EQ(FindKWSWindow("KWS - Profilmanager", 19), 0);
    ASSERT_EQ(remove((temp / "PROFILE.hold").c_str()), 0);
    EXPECT_TRUE(Wait_Until_Closed("KWS - Planbearbeitung"));
}

TEST_F(Spawn, ToolsThatCannotStart) {
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_NOWAIT, (temp / "missing").c_str(), nullptr), -1);
    ASSERT_TRUE(Write_File(temp / "not_executable", "#!/bin/sh\nexit 0\n"));
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, (temp / "not_executable").c_str(), nullptr), -1);
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, nullptr, nullptr), -1);
    EXPECT_EQ(KWSSpawnv(3, (kExec + "/exit_code").c_str(), nullptr), -1);
    EXPECT_EQ(FindKWSWindow(nullptr, 5), 0);
    EXPECT_EQ(FindKWSWindow("KWS - Profilmanager", 0), 0);
    EXPECT_EQ(KWS_Set_Tool_Window_Title("", "x"), 0);
    EXPECT_EQ(KWS_Set_Tool_Window_Title("x", nullptr), 0);
}
