// The run's warnings: one line on standard error in every mode, and the box
// as well where the user sits at a screen.

#include "base/run_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "host/ui/scripted_screen.h"

class RunModeWarning : public ScriptedScreen {
protected:
    void TearDown() override {
        Frame_Set_Refresh_Mode(0);
        ScriptedScreen::TearDown();
    }
};

// The program's texts are CP850 bytes; the terminal and the host's log read
// UTF-8, in every mode.
TEST_F(RunModeWarning, OneLineOnStandardErrorInEveryMode) {
    const char* const kText = "NAD «Süd»: Abschnitt EC3 nicht lesbar, Maß unverändert";
    const std::string kUtf8 = "NAD \xC2\xABS\xC3\xBC"
                              "d\xC2\xBB: Abschnitt EC3 nicht lesbar, "
                              "Ma\xC3\x9F unver\xC3\xA4ndert\n";
    // Refresh mode: the line, no box; a message goes there the same way.
    Frame_Set_Refresh_Mode(1);
    testing::internal::CaptureStderr();
    Frame_Print_Warning(kText);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kUtf8);
    testing::internal::CaptureStderr();
    Frame_Print_Message(kText);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kUtf8);
    // No screen: the box goes to standard error itself, once.
    Frame_Set_Refresh_Mode(0);
    testing::internal::CaptureStderr();
    Frame_Print_Warning(kText);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kUtf8);
    // At the screen: the box, drawn and acknowledged, and the line beside it.
    Open("shot box.png\nkey Enter\n");
    testing::internal::CaptureStderr();
    Frame_Print_Warning(kText);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kUtf8);
    EXPECT_GT(Count_In(Shot("box.png"), 0x005493, 330, 246, 500, 249), 500); // its title bar
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}
