// The message channel's host output: the host's message box in mode 0 and
// the host's top sheet in mode 4.

#include "base/message.h"

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "support/scratch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MessageHostOutput : ::testing::Test {
    Scratch_Dir dir;
    void        SetUp() override {
        Msg_Reset();
        Events_Reset();
        Init_Prop_Sheets();
    }
    void TearDown() override {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
        Msg_Reset();
        unsetenv("EC3_EVENT_SCRIPT");
    }
    void Open(const std::string& script) {
        ASSERT_TRUE(Write_File(dir / "s.txt", script));
        setenv("EC3_EVENT_SCRIPT", (dir / "s.txt").c_str(), 1);
        setenv("EC3_SCREEN_SIZE", "800x600", 1);
        unsetenv("EC3_DISPLAY");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        pxBgc(WHITE_CI);
        pxCls();
    }
    // Pixels that are not the sheet's face in the rectangle.
    static int Ink(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) != 0xD4D0C8u;
        return n;
    }
    // Pixels where red clearly outweighs green and blue (text is drawn smooth).
    static int Reddish(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const uint32_t c = Screen_Pixel(x, y);
                const int      r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
                n += r > 180 && g < 120 && b < 120;
            }
        return n;
    }
};

} // namespace

TEST_F(MessageHostOutput, HostModeWithoutWindowGoesToStandardError) {
    testing::internal::CaptureStderr();
    Msg_Printf("^b%d %% sicher", 100);
    Msg_Error(0, "Datei %s fehlt", "x.dat");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "100 % sicher\nFEHLER: Datei x.dat fehlt!\n");
}

TEST_F(MessageHostOutput, HostModeShowsTheHostsMessageBox) {
    Open("key Enter\n");
    testing::internal::CaptureStderr();
    Msg_Printf("Alte Programmversion -> kann Daten nicht lesen!");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); // acknowledged in the box
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(MessageHostOutput, SheetModeDrawsIntoTheTopSheet) {
    Open("");
    Define_Prop_Sheet(100, 100, 599, 399, 0, 0, "", 4, 1);
    Msg_Set_Mode(MSG_MODE_SHEET);
    Msg_Printf("^bFett");
    Msg_Printf("^2eng");
    Msg_Printf("normal");
    // Lines at y 20, 36 and 44 from the sheet's top left (x 15).
    EXPECT_GT(Ink(115, 110, 160, 122), 20);
    EXPECT_GT(Ink(115, 126, 160, 138), 20);
    EXPECT_GT(Ink(115, 134, 170, 146), 20);
    EXPECT_EQ(Ink(102, 150, 597, 397), 0);
    EXPECT_EQ(Msg_Channel_State().sheet_y, 20 + 16 + 8 + 16);
}

TEST_F(MessageHostOutput, SheetModeDrawsTheMarkupSegments) {
    Open("");
    Define_Prop_Sheet(100, 100, 599, 399, 0, 0, "", 4, 1);
    Msg_Set_Mode(MSG_MODE_SHEET);
    Msg_Printf("Wert \xCE"
               "C%d rot\xCEr und \xCE"
               "Bfett\xCEr, \xCEXweg\xCEr Ende",
               RED_CI);
    EXPECT_GT(Reddish(102, 102, 597, 130), 5);
    // Without markup nothing is red.
    Msg_Printf("Wert rot");
    EXPECT_EQ(Reddish(102, 131, 597, 150), 0);
}

TEST_F(MessageHostOutput, SheetModeWithoutSheetGoesToStandardError) {
    Msg_Set_Mode(MSG_MODE_SHEET);
    testing::internal::CaptureStderr();
    Msg_Printf("^bkein Blatt");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kein Blatt\n");
}
