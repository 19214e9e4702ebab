// The program's entry on the demo position of examples/demo/, as `make demo`
// runs it: the refresh road on key DEMO, file id 1, position 1, which writes
// the printout with the position's number and title and ends with exit code 1.

#include <gtest/gtest.h>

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
