// Starting host tools with their argument vectors and watching their windows.

#include "host/ui/spawn.h"

#include "host/ui/sleep.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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

TEST_F(Spawn, ArgumentVectorArrivesExactlyAsGiven) {
    // Empty entries, blanks, CP850 bytes and shell words survive; the tool
    // reads nothing on its standard input. (A script sees its own path as
    // $0, so argv[0] is the path here, as every caller passes it.)
    const std::string path = kExec + "/echo_args";
    const char*       argv[] = {path.c_str(), "Schnittgrößen", "",     " zwei  Blanks ",
                                "*",          "$TEMP",         nullptr};
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, path.c_str(), argv), 0);
    EXPECT_EQ(Read_File(temp / "echo_args.args"),
              path + "\nSchnittgrößen\n\n zwei  Blanks \n*\n$TEMP\n");
    EXPECT_EQ(Read_File(temp / "echo_args.stdin"), "");
}

TEST_F(Spawn, ProgramPathsAsTheSystemWritesThem) {
    // A '\' folder separator, another letter case and a ".exe" the file lacks.
    struct Case {
        std::string path;
        bool        found;
    };
    const Case cases[] = {
        {kExec + "\\echo_args", true},     {kExec + "/ECHO_ARGS.exe", true},
        {kExec + "\\Echo_Args.EXE", true}, {kExec + "/echo_args.com", false},
        {kExec + "/missing.exe", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(std::string(KWS_Resolve_Tool_Path(c.path.c_str())),
                  c.found ? kExec + "/echo_args" : std::string());
        const char* argv[] = {c.path.c_str(), "x", nullptr};
        EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, c.path.c_str(), argv), c.found ? 0 : -1);
    }
    // The tool runs from the file found.
    EXPECT_EQ(Read_File(temp / "echo_args.args"), kExec + "/echo_args\nx\n");
}

TEST_F(Spawn, HandleIsCheckedUntilTheToolEnds) {
    const std::string path = kExec + "/echo_args";
    ASSERT_TRUE(Write_File(temp / "echo_args.hold", ""));
    const int handle = KWSSpawnv(KWS_SPAWN_HANDLE, path.c_str(), nullptr);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(CheckKWSProcess(handle), 0);
    EXPECT_EQ(ShowKWSProcessWindow(handle, 4), 1);
    ASSERT_EQ(remove((temp / "echo_args.hold").c_str()), 0);
    int gone = 0;
    for (int i = 0; i < 500 && !gone; ++i) {
        gone = CheckKWSProcess(handle);
        if (!gone) KWSSleep(20);
    }
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(ShowKWSProcessWindow(handle, 4), 0);
    EXPECT_EQ(CheckKWSProcess(0), 1);
    EXPECT_EQ(CheckKWSProcess(-1), 1);
}

TEST_F(Spawn, KnownTitlesOfTheHostTools) {
    // LoadPick's title holds 1252 letters; a caller may give them in 850.
    const std::string path = temp / "LoadPick.exe";
    ASSERT_TRUE(Write_File(path, "#!/bin/sh\nwhile [ -e \"$TEMP/hold\" ]; do sleep 0.05; done\n"));
    ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    ASSERT_TRUE(Write_File(temp / "hold", ""));
    EXPECT_GT(KWSSpawnv(KWS_SPAWN_NOWAIT, (temp.path() + "\\LoadPick.exe").c_str(), nullptr), 0);
    EXPECT_EQ(FindKWSWindow("KWS - Schnittgr\xF6\xDF"
                            "enauswahl",
                            26),
              1);
    EXPECT_EQ(FindKWSWindow("KWS - Schnittgrößenauswahl", 26), 1);
    EXPECT_EQ(FindKWSWindow("KWS - Bauteilauswahl", 20), 0);
    ASSERT_EQ(remove((temp / "hold").c_str()), 0);
    EXPECT_TRUE(Wait_Until_Closed("KWS - Schnittgrößenauswahl"));
}

TEST_F(Spawn, WindowRegistryOfToolsStartedElsewhere) {
    const std::string dir = temp / "kws-windows";
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    // The file names are the titles in UTF-8.
    ASSERT_TRUE(Write_File(
        dir + "/" + reinterpret_cast<const char*>(u8"KWS - Schnittgrößenauswahl") + ".pid",
        std::to_string(getpid()) + "\n"));
    EXPECT_EQ(FindKWSWindow("KWS - Schnittgrößenauswahl", 26), 1);

    // A process that has ended leaves no window behind.
    const std::string exit_code = kExec + "/exit_code";
    const int         ended = KWSSpawnv(KWS_SPAWN_HANDLE, exit_code.c_str(), nullptr);
    ASSERT_GT(ended, 0);
    for (int i = 0; i < 500 && !CheckKWSProcess(ended); ++i) KWSSleep(20);
    ASSERT_TRUE(Write_File(dir + "/KWS - Bauteilauswahl.pid", std::to_string(ended)));
    EXPECT_EQ(FindKWSWindow("KWS - Bauteilauswahl", 20), 0);
    ASSERT_TRUE(Write_File(dir + "/KWS - Planbearbeitung.pid", "kein pid"));
    EXPECT_EQ(FindKWSWindow("KWS - Planbearbeitung", 21), 0);
}

TEST_F(Spawn, OutputIntoAFile) {
    const std::string path = kExec + "/echo_args";
    const std::string out = temp / "7zprot.txt";
    const char*       argv[] = {path.c_str(), "e", "a b.7z", nullptr};
    Env_Override      to_stdout("EC3_STANDIN_STDOUT", "1");
    EXPECT_EQ(KWS_Run_With_Output(path.c_str(), argv, out.c_str()), 0);
    EXPECT_EQ(Read_File(out), path + "\ne\na b.7z\n");
    {
        Env_Override failing("EC3_STANDIN_EXIT", "2");
        EXPECT_EQ(KWS_Run_With_Output(path.c_str(), argv, out.c_str()), 2);
    }
    EXPECT_EQ(KWS_Run_With_Output(path.c_str(), argv, (temp / "no/such/folder/x").c_str()), -1);
    EXPECT_EQ(KWS_Run_With_Output((kExec + "/missing").c_str(), argv, out.c_str()), -1);
    // A link in the protocol's place is not followed: the file it names keeps its bytes.
    const std::string target = temp / "elsewhere.txt";
    const std::string link = temp / "linked.txt";
    ASSERT_TRUE(Write_File(target, "keep"));
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    EXPECT_EQ(KWS_Run_With_Output(path.c_str(), argv, link.c_str()), -1);
    EXPECT_EQ(Read_File(target), "keep");
    const char* empty[] = {nullptr};
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, path.c_str(), empty), -1);
}
