// The built program on a headless screen of 1280 x 1024 pixels, installed as
// the demo installs it (the data, the generated tables and pictures, the
// annex definition), run in a folder of a scratch directory on an event
// script with the layout trace on, so that every shot also writes its
// layout. The position's input file is written from a connection record.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/weld_component.h"
#include "position/input_file.h"
#include "support/layout_faults.h"
#include "support/scratch.h"

namespace program_test {

class Program_Session : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        for (const char* d :
             {"exec/EC3WELD", "exec/bitmaps", "dram", "temp", "private", "data", "pos"})
            fs::create_directories(dir_ / d);
        const auto opts = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(EC3_SOURCE_DIR "/data", dir_ / "data", opts);
        fs::copy(EC3_GENERATED_DATA_DIR, dir_ / "data", opts);
        fs::copy(EC3_SOURCE_DIR "/data/exec", dir_ / "exec", opts);
        fs::copy_file(EC3_SOURCE_DIR "/data/nad/APP150.DEF", dir_ / "exec/EC3WELD/APP150.DEF");
        fs::copy(EC3_BITMAPS_DIR, dir_ / "exec/bitmaps", opts);
    }
    // Writes the input file of key K (file id 1) for the record, with the
    // active annex set "Deutschland".
    void Write_Position(Weld_Component& c) {
        FILE* f = fopen((dir_ / "pos/K_01.INP").c_str(), "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Write_Weld_Component(f, &c), 0);
        fputs("\n\nACTIV_NADNAME\n\xAE"
              "Deutschland\xAF\n",
              f);
        fclose(f);
    }
    // Runs "ec3weld K 1 1 1" in pos on the script (none: the refresh road);
    // the exit code, or -1.
    int Run(const std::string& script, const char* size = "1280x1024") {
        const std::string path = dir_ / "session.txt";
        if (!script.empty() && !Write_File(path, script)) return -1;
        const pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) {
            if (chdir((dir_ / "pos").c_str()) != 0) _exit(127);
            setenv("EXEC", (dir_ / "exec").c_str(), 1);
            setenv("DATA", (dir_ / "data").c_str(), 1);
            setenv("DRAM", (dir_ / "dram").c_str(), 1);
            setenv("TEMP", (dir_ / "temp").c_str(), 1);
            setenv("EC3_PRIVAT_DATAPATH", (dir_ / "private").c_str(), 1);
            setenv("EC3_SCREEN_SIZE", size, 1);
            setenv("EC3_PDF_VIEWER", "true", 1);
            setenv("EC3_LAYOUT_TRACE", "1", 1);
            setenv("EC3_EVENT_SCRIPT", path.c_str(), 1);
            unsetenv("EC3_DISPLAY");
            unsetenv("EC3_APPLICATION_NUMBER");
            // The end of the script ends the run; what it says is not the test's.
            if (!freopen("/dev/null", "w", stderr)) _exit(127);
            if (script.empty())
                execl(EC3WELD_PROGRAM, "ec3weld", "K", "1", "1", "1", "-refresh",
                      static_cast<char*>(nullptr));
            else
                execl(EC3WELD_PROGRAM, "ec3weld", "K", "1", "1", "1", static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    // The layout the script's shot "name.png" wrote beside the script.
    std::vector<layout_test::Layout_Box> Layout(const std::string& shot) const {
        return layout_test::Read_Layout_File(dir_ / (shot + ".boxes"));
    }
    Scratch_Dir dir_;
};

// Screen points of the 1280 x 1024 screen.
inline std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 100\n";
}
inline const std::string kTab_Results = Click(200, 30);
inline const std::string kTab_Forces = Click(110, 30);
inline const std::string kTab_Settings = Click(40, 30);

} // namespace program_test
