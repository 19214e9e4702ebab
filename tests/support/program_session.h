// The built program in an installation of the test's own (as the demo has
// it), driven by a headless event script on a screen of 1280 x 1024 pixels,
// or on the refresh road without a screen.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch.h"

namespace program_session {

namespace fs = std::filesystem;

class Program_Session : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* d :
             {"exec/EC3WELD", "exec/bitmaps", "dram", "temp", "private", "data", "pos", "ref"})
            fs::create_directories(dir_ / d);
        const auto opts = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(EC3_SOURCE_DIR "/data", dir_ / "data", opts);
        fs::copy(EC3_GENERATED_DATA_DIR, dir_ / "data", opts);
        fs::copy(EC3_SOURCE_DIR "/data/exec", dir_ / "exec", opts);
        fs::copy_file(EC3_SOURCE_DIR "/data/nad/APP150.DEF", dir_ / "exec/EC3WELD/APP150.DEF");
        fs::copy(EC3_BITMAPS_DIR, dir_ / "exec/bitmaps", opts);
        // Under the leak checker: fontconfig keeps what it allocates while
        // parsing its configuration for the life of the process (a preview
        // renders the printout with it); that is no leak of ours.
        Write_File((dir_ / "lsan.supp"), "leak:libfontconfig.so\n");
    }
    // The program on the key in the folder (pos or ref of the installation)
    // on the event script; an empty script takes the refresh road. The exit
    // code, or -1.
    int Run(const std::string& key, const std::string& folder, const std::string& script) {
        const std::string path = dir_ / "session.txt";
        if (!script.empty() && !Write_File(path, script)) return -1;
        const pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) {
            if (chdir((dir_ / folder).c_str()) != 0) _exit(127);
            setenv("EXEC", (dir_ / "exec").c_str(), 1);
            setenv("DATA", (dir_ / "data").c_str(), 1);
            setenv("DRAM", (dir_ / "dram").c_str(), 1);
            setenv("TEMP", (dir_ / "temp").c_str(), 1);
            setenv("EC3_PRIVAT_DATAPATH", (dir_ / "private").c_str(), 1);
            setenv("EC3_SCREEN_SIZE", "1280x1024", 1);
            setenv("EC3_PDF_VIEWER", "true", 1);
            setenv("LSAN_OPTIONS", ("suppressions=" + (dir_ / "lsan.supp")).c_str(), 1);
            unsetenv("EC3_DISPLAY");
            unsetenv("EC3_APPLICATION_NUMBER");
            if (script.empty()) {
                execl(EC3WELD_PROGRAM, "ec3weld", key.c_str(), "1", "1", "1", "-refresh",
                      static_cast<char*>(nullptr));
            } else {
                setenv("EC3_EVENT_SCRIPT", path.c_str(), 1);
                execl(EC3WELD_PROGRAM, "ec3weld", key.c_str(), "1", "1", "1",
                      static_cast<char*>(nullptr));
            }
            _exit(127);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
    Scratch_Dir dir_;
};

// Script lines of the 1280 x 1024 screen (the page area starts at (9, 55)).
struct Point {
    int x, y;
};
inline std::string Click(Point p) {
    return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}
inline constexpr Point kPreview{1034, 25}, kSave{1168, 25}, kEnd{1250, 25};
// The end dialog: "beenden ohne zu speichern" and OK.
inline constexpr Point kEnd_Without_Saving{550, 527}, kEnd_OK{736, 573};
// Saves ("sichern" and its message), then ends with "speichern und beenden".
inline std::string Save_And_End() {
    return Click(kSave) + "wait 100\nkey Enter\nwait 100\n" + Click(kEnd) + "wait 100\n" +
           Click(kEnd_OK) + "wait 100\n";
}
// Ends without saving.
inline std::string End_Without_Saving() {
    return Click(kEnd) + "wait 100\n" + Click(kEnd_Without_Saving) + Click(kEnd_OK) + "wait 100\n";
}

} // namespace program_session
