// The file-name dialog on a headless screen: a typed path is opened, a
// missing one is reported, cancel opens nothing.

#include "pages/file_name_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "../host/ui/scripted_screen.h"
#include "base/keyword_table.h"
#include "views/view_area.h"

namespace {

class FileNameDialog : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
        Reset_File_Name_Dialog();
        Install_File_Name_Dialog();
    }
    void TearDown() override {
        Set_Ask_File_Name_Hook(nullptr);
        View_Area_Close_All();
        View_Area_Reset_All();
        ScriptedScreen::TearDown();
    }
    // The sheet of 431 x 124 pixels centred on the 800 x 600 screen: its
    // top left (185, 238); the name field from (197, 297), OK at (579, 333).
    static std::string Type_Name_And(const std::string& name, const char* button) {
        return "shot dialog.png\nclick 260 306\ntext " + name + "\nkey Enter\nclick " + button +
               "\n";
    }
    Scratch_Dir files_;
};

} // namespace

TEST_F(FileNameDialog, OpensTheTypedPath) {
    const std::string name = files_ / "lasten.txt";
    ASSERT_TRUE(Write_File(name, "#S\n1 2 3 4 5 6 LK 1\n"));
    Open(Type_Name_And(name, "590 340"));
    double v[12] = {};
    int    rows = 0;
    char   texts[2][41] = {};
    EXPECT_EQ(Read_Keyword_Table(v, &rows, 6, 6, 2, &texts[0][0], 41, 'S'), 1);
    EXPECT_EQ(rows, 1);
    EXPECT_STREQ(texts[0], "LK 1");
}

TEST_F(FileNameDialog, AMissingFileIsReportedAndCancelOpensNothing) {
    const std::string name = files_ / "fehlt.txt";
    Open(Type_Name_And(name, "590 340"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Ask_File_Name(0), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Die Datei: " + name + " kann nicht ge"), std::string::npos) << said;
    Exit_Grafik_Mode();
    Events_Reset();
    Open("click 205 340\n");
    EXPECT_EQ(Ask_File_Name(1), nullptr);
}
