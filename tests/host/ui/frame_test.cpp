// The program's frame: the close request and its answer, the size limits.

#include "host/ui/frame.h"

#include "host/ui/scripted_screen.h"

namespace {

int g_asked = 0;
int Refuse() {
    ++g_asked;
    return 0;
}
int Allow() {
    return 0x8000;
}

using HostFrame = ScriptedScreen;

} // namespace

TEST_F(HostFrame, RefusedCloseGoesOnAndAllowedCloseEndsWithZero) {
    KWSSetCloseFct(Refuse); // before the screen opens: harmless
    KWSSetMinMaxSize(640, 480, 0, 0);
    Open("close\nkey Enter\n");
    g_asked = 0;
    EXPECT_EQ(getkey(), 13);
    EXPECT_EQ(g_asked, 1);
    KWSSetMinMaxSize(640, 480, 0, 0); // headless: nothing to limit
    Exit_Grafik_Mode();
    Events_Reset();
    KWSSetCloseFct(Allow);
    Open("close\nkey Enter\n");
    EXPECT_EXIT(getkey(), testing::ExitedWithCode(0), "");
    KWSSetCloseFct(nullptr);
}
