// The picture viewer with a stand-in in the fixture EXEC folder: started on
// the picture, brought up again while open, and the two installation messages.

#include "position/picture_viewer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "host/ui/spawn.h"
#include "support/scratch.h"

namespace {

const std::string kExec = std::string(EC3_FIXTURES_DIR) + "/exec";

class PictureViewer : public ::testing::Test {
protected:
    void SetUp() override { Reset_Picture_Viewer(); }
    void TearDown() override {
        std::filesystem::remove(temp_.path() + "/PICTSHOW.hold");
        KWS_Reset_Spawn_State();
        Reset_Picture_Viewer();
    }
    // Waits up to 5 s for the stand-in's record of its arguments.
    std::string Args() {
        const std::string path = temp_.path() + "/PICTSHOW.args";
        for (int i = 0; i < 50 && !File_Exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return File_Exists(path) ? Read_File(path) : std::string();
    }
    Scratch_Dir  temp_;
    Env_Override temp_env_{"TEMP", temp_.path().c_str()};
};

} // namespace

TEST_F(PictureViewer, StartsOnThePictureAndBringsUpTheOpenOne) {
    Env_Override exec("EXEC", kExec.c_str());
    ASSERT_TRUE(Write_File(temp_.path() + "/PICTSHOW.hold", "open"));
    EXPECT_EQ(Show_Picture("C:\\BILDER\\Stoss 1.bmp"), 1);
    EXPECT_EQ(Args(), kExec + "/PICTSHOW\nC:\\BILDER\\Stoss 1.bmp\n");
    // While it is open, no second viewer starts.
    std::filesystem::remove(temp_.path() + "/PICTSHOW.args");
    EXPECT_EQ(Show_Picture("anderes.bmp"), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(File_Exists(temp_.path() + "/PICTSHOW.args"));
}

TEST_F(PictureViewer, MissingViewerOrExecIsReported) {
    struct Case {
        const char* exec;
        const char* said;
    };
    Scratch_Dir empty;
    const Case  kCases[] = {{empty.path().c_str(), "- PICTSHOW -"},
                            {nullptr, "Das EXEC-Verzeichnis"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.said);
        Env_Override exec("EXEC", c.exec);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Show_Picture("bild.bmp"), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}
