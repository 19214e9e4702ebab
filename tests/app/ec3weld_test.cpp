// The program's entry on the demo position of examples/demo/, as `make demo`
// runs it: the refresh road on key DEMO, file id 1, position 1, which writes
// the printout with the position's number and title and ends with exit code 1.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "nad/nad_host.h"
#include "position/position_files.h"
#include "position/startup.h"
#include "support/scratch.h"

namespace {

const std::string kDemo = std::string(EC3_SOURCE_DIR) + "/examples/demo/";

// The program as it is wired at start, without stand-ins of its neighbours.
class Ec3weldDemo : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Position_Files_State();
        Reset_Startup_State();
        old_cwd_ = std::filesystem::current_path();
        std::filesystem::create_directories(dir_ / "pos");
        std::filesystem::create_directories(dir_ / "exec");
        std::filesystem::create_directories(dir_ / "dram");
        std::filesystem::current_path(dir_ / "pos");
    }
    void TearDown() override {
        std::filesystem::current_path(old_cwd_);
        Reset_Position_Files_State();
        Reset_Startup_State();
        NAD_Set_Refresh_Mode(0);
    }
    Scratch_Dir           dir_;
    std::filesystem::path old_cwd_;
    Env_Override          exec_{"EXEC", (dir_ / "exec").c_str()};
    Env_Override          data_{"DATA", EC3_SOURCE_DIR "/data"};
    Env_Override          dram_{"DRAM", (dir_ / "dram").c_str()};
    Env_Override          temp_{"TEMP", dir_.path().c_str()};
    Env_Override          private_{"EC3_PRIVAT_DATAPATH", dir_.path().c_str()};
};

} // namespace

TEST_F(Ec3weldDemo, RefreshRoadWritesThePrintoutOfTheDemoPosition) {
    for (const char* name : {"DEMO_01.INP", "DEMO_01.TXT"})
        std::filesystem::copy_file(kDemo + name, dir_ / ("pos/" + std::string(name)));
    std::vector<std::string> args = {"ec3weld", "DEMO", "1", "1", "1", "-refresh"};
    std::vector<char*>       argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Ec3weld_Main(6, argv.data()), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(Position_File_Names.plot, "DEMO0001.SPF");
    const std::string zoz = Read_File(dir_ / "pos/DEMO_01.ZOZ");
    ASSERT_FALSE(zoz.empty());
    // The header carries the title of the position text file.
    EXPECT_NE(zoz.find("Trägeranschluss IPE 300, umlaufende Kehlnaht"), std::string::npos);
    // The input protocol, one chapter per load combination with its weld
    // check, and the final result naming the failing third combination.
    for (const char* part :
         {"Eingabeprotokoll", "Lk 1", "Lk 2", "Lk 3", "Nachweis der Schweißnähte", "Endergebnis",
          "Maximale Ausnutzung", " [Lk 3]", "Tragfähigkeit nicht gewährleistet"})
        EXPECT_NE(zoz.find(part), std::string::npos) << part;
    // The connection sketch went into the plot file as well, complete.
    const std::string plot = Read_File(dir_ / "pos/DEMO0001.SPF");
    ASSERT_FALSE(plot.empty());
    EXPECT_NE(plot.find("*EOI"), std::string::npos);
    // The input file is left as it was.
    EXPECT_EQ(Read_File(dir_ / "pos/DEMO_01.INP"), Read_File(kDemo + "DEMO_01.INP"));
}

namespace {

// The names in a folder, sorted.
std::vector<std::string> Names_In(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The built program on the refresh road of the demo key in folder, its
// standard error into errors; with a file size limit (bytes, 0 none) writes
// beyond it fail as on a full disk. The exit code, or -1.
int Run_Refresh(const std::filesystem::path& folder, const std::string& errors, rlim_t limit = 0) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || dup2(err, 2) < 0 || chdir(folder.c_str()) != 0) _exit(127);
        if (limit) {
            signal(SIGXFSZ, SIG_IGN); // inherited: the write fails instead
            rlimit lim{};
            getrlimit(RLIMIT_FSIZE, &lim);
            lim.rlim_cur = limit;
            if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(127);
        }
        execl(EC3WELD_PROGRAM, "ec3weld", "DEMO", "1", "1", "1", "-refresh",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A tmpfs mounted on a folder until the end of scope.
class Small_File_System {
public:
    Small_File_System(const std::filesystem::path& folder, const char* size) : folder_(folder) {
        std::filesystem::create_directories(folder);
        const std::string options = std::string("size=") + size;
        mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!mounted_) error_ = strerror(errno);
    }
    ~Small_File_System() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    Small_File_System(const Small_File_System&) = delete;
    Small_File_System& operator=(const Small_File_System&) = delete;
    bool               mounted() const { return mounted_; }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path folder_;
    bool                  mounted_ = false;
    std::string           error_;
};

} // namespace

// A refresh whose printout cannot be written keeps the old printout and plot
// file byte for byte, leaves no temporary file, says "Schreibfehler !!!" on
// standard error and ends with its own exit code: the files grow beyond a
// file size limit (for every user, the superuser too) and, where a file
// system may be mounted, a 256 KiB file system fills up.
TEST_F(Ec3weldDemo, RefreshThatCannotWriteKeepsTheOldPrintout) {
    const std::filesystem::path pos = dir_ / "pos";
    for (const char* name : {"DEMO_01.INP", "DEMO_01.TXT"})
        std::filesystem::copy_file(kDemo + name, pos / name);
    const std::string errors = dir_ / "errors.txt";
    ASSERT_EQ(Run_Refresh(pos, errors), 1);
    const std::string old_printout = Read_File(pos / "DEMO_01.ZOZ");
    const std::string old_plot = Read_File(pos / "DEMO0001.SPF");
    ASSERT_NE(old_printout.find("Endergebnis"), std::string::npos);
    ASSERT_NE(old_plot.find("*EOI"), std::string::npos);
    const std::vector<std::string> names = Names_In(pos);

    // A limit below the printout: the plot file may still be written.
    EXPECT_EQ(Run_Refresh(pos, errors, old_printout.size() / 2), kExit_Refresh_Failed);
    EXPECT_EQ(Read_File(pos / "DEMO_01.ZOZ"), old_printout);
    EXPECT_EQ(Names_In(pos), names);
    EXPECT_NE(Read_File(errors).find("Schreibfehler !!!\n"), std::string::npos);

    const std::filesystem::path small = dir_ / "small";
    Small_File_System           fs(small, "256k");
    if (!fs.mounted()) GTEST_SKIP() << "no tmpfs could be mounted here (" << fs.error() << ")";
    for (const std::string& name : names) std::filesystem::copy_file(pos / name, small / name);
    // The rest of the file system, less than the new printout needs.
    struct statvfs st {};
    ASSERT_EQ(statvfs(small.c_str(), &st), 0);
    const size_t free_bytes = static_cast<size_t>(st.f_bavail) * st.f_frsize;
    if (free_bytes > old_printout.size() / 2) {
        const std::string filler(free_bytes - old_printout.size() / 2, 'f');
        ASSERT_TRUE(Write_File(small / "filler", filler));
    }
    const std::vector<std::string> small_names = Names_In(small);
    EXPECT_EQ(Run_Refresh(small, errors), kExit_Refresh_Failed);
    EXPECT_EQ(Read_File(small / "DEMO_01.ZOZ"), old_printout);
    EXPECT_EQ(Names_In(small), small_names);
    EXPECT_NE(Read_File(errors).find("Schreibfehler !!!\n"), std::string::npos);
}
