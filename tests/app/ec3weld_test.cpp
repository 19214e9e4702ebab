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
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "nad/nad_host.h"
#include "position/position_files.h"
#include "position/startup.h"
#include "support/scratch.h"
#include "support/small_file_system.h"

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

// How a file size limit acts on the program: the write fails, as on a full
// disk, or the system ends the program there, as a kill would.
enum class At_Limit { Fail, End };

// Starts the built program on the refresh road of the demo key in folder, its
// standard error into errors, with a file size limit (bytes, 0 none). The
// child's id, or -1.
pid_t Start_Refresh(const std::filesystem::path& folder, const std::string& errors,
                    rlim_t limit = 0, At_Limit at_limit = At_Limit::Fail) {
    const pid_t child = fork();
    if (child != 0) return child;
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err < 0 || dup2(err, 2) < 0 || chdir(folder.c_str()) != 0) _exit(127);
    if (limit) {
        // Inherited: ignored, the write fails; by default the signal ends the run.
        signal(SIGXFSZ, at_limit == At_Limit::Fail ? SIG_IGN : SIG_DFL);
        rlimit lim{};
        getrlimit(RLIMIT_FSIZE, &lim);
        lim.rlim_cur = limit;
        if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(127);
        // An end by the signal leaves no core file in the folder.
        const rlimit no_core{0, 0};
        if (setrlimit(RLIMIT_CORE, &no_core) != 0) _exit(127);
    }
    execl(EC3WELD_PROGRAM, "ec3weld", "DEMO", "1", "1", "1", "-refresh",
          static_cast<char*>(nullptr));
    _exit(127);
}

// The exit code of a child, or -1 when it did not exit by itself.
int Exit_Code(pid_t child) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int Run_Refresh(const std::filesystem::path& folder, const std::string& errors, rlim_t limit = 0) {
    return Exit_Code(Start_Refresh(folder, errors, limit));
}

const std::string kOld_Printout = "#ALTER AUSDRUCK\n";
const std::string kOld_Plot = "*ALTE ZEICHNUNG\n";

// Puts a printout and a plot file that no refresh writes in the places of the
// demo position's; false when they cannot be written.
bool Old_Pair(const std::filesystem::path& folder) {
    return Write_File(folder / "DEMO_01.ZOZ", kOld_Printout) &&
           Write_File(folder / "DEMO0001.SPF", kOld_Plot);
}

} // namespace

// A refresh whose printout or plot file cannot be written keeps both old
// files byte for byte, leaves no temporary file, says "Schreibfehler !!!" on
// standard error and ends with its own exit code: the files grow beyond a
// file size limit (for every user, the superuser too) and, where a file
// system may be mounted, a 3 MB file system fills up.
TEST_F(Ec3weldDemo, RefreshThatCannotWriteKeepsTheOldPrintout) {
    const std::filesystem::path pos = dir_ / "pos";
    for (const char* name : {"DEMO_01.INP", "DEMO_01.TXT"})
        std::filesystem::copy_file(kDemo + name, pos / name);
    const std::string errors = dir_ / "errors.txt";
    ASSERT_EQ(Run_Refresh(pos, errors), 1);
    const size_t printout_size = Read_File(pos / "DEMO_01.ZOZ").size();
    const size_t plot_size = Read_File(pos / "DEMO0001.SPF").size();
    ASSERT_GT(printout_size, 2 * plot_size);
    ASSERT_TRUE(Old_Pair(pos));
    const std::vector<std::string> names = Names_In(pos);

    // A limit below the printout and above the plot file, then below both.
    for (const size_t limit : {printout_size / 2, plot_size / 2}) {
        SCOPED_TRACE(limit);
        EXPECT_EQ(Run_Refresh(pos, errors, limit), kExit_Refresh_Failed);
        EXPECT_EQ(Read_File(pos / "DEMO_01.ZOZ"), kOld_Printout);
        EXPECT_EQ(Read_File(pos / "DEMO0001.SPF"), kOld_Plot);
        EXPECT_EQ(Names_In(pos), names);
        EXPECT_NE(Read_File(errors).find("Schreibfehler !!!\n"), std::string::npos);
    }

    const std::filesystem::path small = dir_ / "small";
    Small_File_System           fs(small, "3m");
    if (!fs.mounted()) GTEST_SKIP() << "no tmpfs could be mounted here (" << fs.error() << ")";
    for (const std::string& name : names) std::filesystem::copy_file(pos / name, small / name);
    // The rest of the file system, less than the new printout needs.
    struct statvfs st {};
    ASSERT_EQ(statvfs(small.c_str(), &st), 0);
    const size_t free_bytes = static_cast<size_t>(st.f_bavail) * st.f_frsize;
    if (free_bytes > printout_size / 2) {
        const std::string filler(free_bytes - printout_size / 2, 'f');
        ASSERT_TRUE(Write_File(small / "filler", filler));
    }
    const std::vector<std::string> small_names = Names_In(small);
    EXPECT_EQ(Run_Refresh(small, errors), kExit_Refresh_Failed);
    EXPECT_EQ(Read_File(small / "DEMO_01.ZOZ"), kOld_Printout);
    EXPECT_EQ(Read_File(small / "DEMO0001.SPF"), kOld_Plot);
    EXPECT_EQ(Names_In(small), small_names);
    EXPECT_NE(Read_File(errors).find("Schreibfehler !!!\n"), std::string::npos);
}

// A refresh ended while it writes (by the system at a file size limit, half
// way through the printout, with the plot file complete) leaves both old
// files and its temporary files; the next run removes those and puts the new
// pair in place.
TEST_F(Ec3weldDemo, RefreshEndedWhileWritingKeepsTheOldPairAndTheNextRunTidiesUp) {
    const std::filesystem::path pos = dir_ / "pos";
    for (const char* name : {"DEMO_01.INP", "DEMO_01.TXT"})
        std::filesystem::copy_file(kDemo + name, pos / name);
    const std::string errors = dir_ / "errors.txt";
    ASSERT_EQ(Run_Refresh(pos, errors), 1);
    const std::string new_printout = Read_File(pos / "DEMO_01.ZOZ");
    const std::string new_plot = Read_File(pos / "DEMO0001.SPF");
    ASSERT_TRUE(Old_Pair(pos));
    const std::vector<std::string> names = Names_In(pos);

    EXPECT_EQ(Exit_Code(Start_Refresh(pos, errors, new_printout.size() / 2, At_Limit::End)), -1);
    EXPECT_EQ(Read_File(pos / "DEMO_01.ZOZ"), kOld_Printout);
    EXPECT_EQ(Read_File(pos / "DEMO0001.SPF"), kOld_Plot);
    EXPECT_GT(Names_In(pos).size(), names.size()); // the temporary files stay behind

    ASSERT_EQ(Run_Refresh(pos, errors), 1);
    EXPECT_EQ(Read_File(pos / "DEMO_01.ZOZ"), new_printout);
    EXPECT_EQ(Read_File(pos / "DEMO0001.SPF"), new_plot);
    EXPECT_EQ(Names_In(pos), names);
}

// A refresh killed at any moment (kill -9, over the span of a run): the
// printout and the plot file are both old or both new once the next start
// has tidied up, and no temporary file is left.
TEST_F(Ec3weldDemo, RefreshKilledAtAnyMomentLeavesAPair) {
    const std::filesystem::path pos = dir_ / "pos";
    for (const char* name : {"DEMO_01.INP", "DEMO_01.TXT"})
        std::filesystem::copy_file(kDemo + name, pos / name);
    const std::string errors = dir_ / "errors.txt";
    const auto        start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run_Refresh(pos, errors), 1);
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    const std::string              new_printout = Read_File(pos / "DEMO_01.ZOZ");
    const std::string              new_plot = Read_File(pos / "DEMO0001.SPF");
    const std::vector<std::string> names = Names_In(pos);
    constexpr int                  kKills = 12;
    int                            old_pairs = 0, new_pairs = 0;
    for (int k = 0; k <= kKills; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(Old_Pair(pos));
        const pid_t child = Start_Refresh(pos, errors);
        ASSERT_GT(child, 0);
        // The last run is not killed.
        if (k < kKills) {
            std::this_thread::sleep_for(span * k / kKills);
            kill(child, SIGKILL);
        }
        Exit_Code(child);
        // The tidying of the next start, without its refresh.
        Reset_Position_Files_State();
        ASSERT_EQ(Set_Position_Files("DEMO", 1, 1), 0);
        Remove_Stale_Temp_Files();
        const std::string printout = Read_File(pos / "DEMO_01.ZOZ");
        const std::string plot = Read_File(pos / "DEMO0001.SPF");
        const bool        old_pair = printout == kOld_Printout && plot == kOld_Plot;
        const bool        new_pair = printout == new_printout && plot == new_plot;
        EXPECT_TRUE(old_pair || new_pair);
        old_pairs += old_pair;
        new_pairs += new_pair;
        EXPECT_EQ(Names_In(pos), names);
    }
    // The first kill came before anything was written, the last run ended.
    EXPECT_GT(old_pairs, 0);
    EXPECT_GT(new_pairs, 0);
}
