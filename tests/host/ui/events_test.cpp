// A headless session driven by an event script: the program sees the
// script's mouse, keys, ticks and time-outs through the event calls.

#include "host/gfx/colour.h"
#include "host/gfx/png_file.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Temp_Dir() {
    std::string tmpl = testing::TempDir() + "ec3_events_XXXXXX";
    char*       d = mkdtemp(tmpl.data());
    return d ? std::string(d) : std::string();
}

class ScriptedSession : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = Temp_Dir();
        ASSERT_FALSE(dir_.empty());
        Events_Reset();
    }
    void TearDown() override {
        Exit_Grafik_Mode();
        Events_Reset();
        std::string cmd = "rm -rf '" + dir_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    // Opens the headless screen on this script.
    void Open(const std::string& script) {
        std::string path = dir_ + "/session.txt";
        FILE*       f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs(script.c_str(), f);
        fclose(f);
        unsetenv("EC3_DISPLAY");
        setenv("EC3_EVENT_SCRIPT", path.c_str(), 1);
        setenv("EC3_SCREEN_SIZE", "800x600", 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        ASSERT_TRUE(Screen_Is_Headless());
    }
    std::string dir_;
};

} // namespace

TEST_F(ScriptedSession, MovesClicksAndTypesAsTheScriptSays) {
    Open("move 100 120\n"
         "click 200 220\n"
         "wheel -2\n"
         "key Enter\n"
         "text a\xC3\xA4\n" // script files are UTF-8: a, a umlaut
         "down right\n"
         "up right\n"
         "tick\n"
         "move 1 2\n");
    KWSMessage m;
    InitKWSMessage(&m);
    EXPECT_EQ(GetKWSMessage(KWS_MSG_MOVE, &m), KWS_MSG_MOVE);
    EXPECT_EQ(M_XPOS, 100);
    EXPECT_EQ(M_YPOS, 120);
    EXPECT_EQ(m.x, 100);
    // Masked-out kinds pass by: the move of the click, then its press.
    EXPECT_EQ(GetKWSMessage(KWS_MSG_LEFT_DOWN, &m), KWS_MSG_LEFT_DOWN);
    EXPECT_EQ(M_XPOS, 200);
    EXPECT_EQ(M_YPOS, 220);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(m.buttons, 1);
    EXPECT_EQ(GetKWSMessage(KWS_MSG_LEFT_UP | KWS_MSG_MOVE, &m), KWS_MSG_LEFT_UP);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(GetKWSMessage(0x84022, &m), KWS_MSG_WHEEL);
    EXPECT_EQ(M_SCROLL, -2);
    M_SCROLL = 0; // the program resets the wheel
    EXPECT_EQ(GetKWSMessage(0x84022 | KWS_MSG_KEY, &m), KWS_MSG_KEY);
    EXPECT_EQ(m.key, 13);
    // Keys stay in the queue for hitkey and getkey.
    EXPECT_EQ(hitkey(), 13);
    EXPECT_EQ(getkey(), 13);
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(getkey(), 0x84); // ä in code page 850
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(GetKWSMessage(0x1400A, &m), KWS_MSG_RIGHT_DOWN);
    EXPECT_EQ(M_RIGHT, 1);
    EXPECT_EQ(GetKWSMessage(KWS_MSG_RIGHT_UP | KWS_MSG_TIMER, &m), KWS_MSG_RIGHT_UP);
    EXPECT_EQ(M_RIGHT, 0);
    EXPECT_EQ(GetKWSMessage(0x40000022, &m), KWS_MSG_TIMER);
    EXPECT_EQ(GetKWSMessage(0x40000022, &m), KWS_MSG_MOVE);
    EXPECT_EQ(M_XPOS, 1);
}

TEST_F(ScriptedSession, ProgramWritesToTheMouseHoldUntilTheNextMouseEvent) {
    Open("key 65\nmove 300 310\n");
    KWSMessage m;
    InitKWSMessage(&m);
    M_XPOS = 50;
    M_YPOS = 60;
    EXPECT_EQ(GetKWSMessage(KWS_MSG_KEY, &m), KWS_MSG_KEY);
    EXPECT_EQ(M_XPOS, 50);
    EXPECT_EQ(M_YPOS, 60);
    EXPECT_EQ(GetKWSMessage(KWS_MSG_MOVE, &m), KWS_MSG_MOVE);
    EXPECT_EQ(M_XPOS, 300);
}

TEST_F(ScriptedSession, TimerTicksEveryHundredMillisecondsOfScriptTime) {
    Open("wait 250\nmove 5 5\n");
    int        before = KWSSetTimer(1);
    KWSMessage m;
    InitKWSMessage(&m);
    int64_t t0 = Host_Clock_Ms();
    EXPECT_EQ(GetKWSMessage(0x40000022, &m), KWS_MSG_TIMER);
    EXPECT_EQ(Host_Clock_Ms() - t0, 100);
    EXPECT_EQ(GetKWSMessage(0x40000022, &m), KWS_MSG_TIMER);
    EXPECT_EQ(Host_Clock_Ms() - t0, 200);
    // The rest of the wait passes, then the move comes before the next tick.
    EXPECT_EQ(GetKWSMessage(0x40000022, &m), KWS_MSG_MOVE);
    EXPECT_EQ(Host_Clock_Ms() - t0, 250);
    EXPECT_EQ(KWSSetTimer(before), 1);
}

TEST_F(ScriptedSession, RecordTimeOutEndsAWaitWithoutTheTimer) {
    Open("wait 1000\nkey 27\n");
    KWSMessage m;
    InitKWSMessage(&m);
    m.timeout_ms = 100;
    int64_t t0 = Host_Clock_Ms();
    EXPECT_EQ(GetKWSMessage(0x84022 | KWS_MSG_TIMER, &m), KWS_MSG_TIMER);
    EXPECT_EQ(Host_Clock_Ms() - t0, 100);
    // Without the time-out bit the record's time-out does not count.
    EXPECT_EQ(GetKWSMessage(KWS_MSG_KEY, &m), KWS_MSG_KEY);
    EXPECT_EQ(Host_Clock_Ms() - t0, 1000);
}

TEST_F(ScriptedSession, PollingTakesOneScriptLineAtATime) {
    Open("down\nmove 40 50\nwait 30\nup\n");
    EXPECT_EQ(Get_Mouse_Event(), KWS_MSG_LEFT_DOWN);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(Get_Mouse_Event(), KWS_MSG_MOVE);
    EXPECT_EQ(M_XPOS, 40);
    // A poll lets 10 ms of a wait pass.
    int polls = 0;
    while (M_LEFT && polls < 100) {
        Get_Mouse_Event();
        ++polls;
    }
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(ScriptedSession, SleepsPassScriptTimeAndKeysArriveOnlyInWaits) {
    Open("wait 300\nkey 65\n");
    for (int i = 0; i < 3; ++i) KWSSleep(100);
    EXPECT_EQ(Host_Clock_Ms(), 300);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(getkey(), 65);
    EXPECT_EQ(Host_Clock_Ms(), 300);
}

TEST_F(ScriptedSession, ShotWritesTheFramebuffer) {
    Open("shot picture.png\nkey 13\n");
    pxBgc(WHITE_CI);
    pxCls();
    pxFgc(RED_CI);
    pxRect(10, 20, 59, 69);
    EXPECT_EQ(getkey(), 13);
    std::vector<uint32_t> px;
    int                   w = 0, h = 0;
    ASSERT_EQ(Read_Png_Rgb((dir_ + "/picture.png").c_str(), px, w, h), 0);
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 600);
    EXPECT_EQ(px[20 * w + 10], 0xFF0000u);
    EXPECT_EQ(px[69 * w + 59], 0xFF0000u);
    EXPECT_EQ(px[70 * w + 59], 0xFFFFFFu);
}

TEST_F(ScriptedSession, ConfinementKeepsThePointerInItsRectangle) {
    Open("move 500 500\nmove 500 500\nmove 700 10\n");
    Init_Mouse_Move_Restriction(0, 0, 799, 599);
    Pop_Mouse_Move_Restriction(100, 100, 200, 150);
    KWSMessage m;
    InitKWSMessage(&m);
    GetKWSMessage(KWS_MSG_MOVE, &m);
    EXPECT_EQ(M_XPOS, 200);
    EXPECT_EQ(M_YPOS, 150);
    Push_Mouse_Move_Restriction();
    GetKWSMessage(KWS_MSG_MOVE, &m);
    EXPECT_EQ(M_XPOS, 500);
    Init_Mouse_Move_Restriction(0, 0, 599, 399);
    GetKWSMessage(KWS_MSG_MOVE, &m);
    EXPECT_EQ(M_XPOS, 599);
    EXPECT_EQ(M_YPOS, 10);
}

TEST_F(ScriptedSession, PointerMovedByTheProgramIsWhereTheNextClickLands) {
    Open("down\nup\n");
    Save_Mouse_Position();
    msStCu(321, 123);
    EXPECT_EQ(M_XPOS, 321);
    KWSMessage m;
    InitKWSMessage(&m);
    EXPECT_EQ(GetKWSMessage(KWS_MSG_LEFT_DOWN, &m), KWS_MSG_LEFT_DOWN);
    EXPECT_EQ(m.x, 321);
    EXPECT_EQ(m.y, 123);
    Restore_Mouse_Position();
    EXPECT_EQ(M_XPOS, 0);
    int x = -1, y = -1;
    EXPECT_EQ(msStat(&x, &y), 1);
    EXPECT_EQ(x, 0);
}

namespace {
int  g_hook_calls = 0;
void Count_Hook() {
    ++g_hook_calls;
}
} // namespace

TEST_F(ScriptedSession, IdleFunctionsRunAfterEveryMessageAndTick) {
    Open("move 1 1\nmove 2 2\ntick\nkey 13\n");
    g_hook_calls = 0;
    Define_Call_Allways_Function(Count_Hook);
    KWSMessage m;
    InitKWSMessage(&m);
    GetKWSMessage(KWS_MSG_MOVE, &m);
    EXPECT_EQ(g_hook_calls, 0); // not switched on yet
    Activate_Call_Allways_Function(1);
    GetKWSMessage(KWS_MSG_KEY, &m); // a move, a tick and the key
    EXPECT_EQ(g_hook_calls, 3);
}

TEST_F(ScriptedSession, CursorAndModifierCalls) {
    Open("key 1\n");
    setMouseCursor(18);
    EXPECT_EQ(currentMouseCursor, 18);
    setMouseCursor(0);
    EXPECT_EQ(currentMouseCursor, 0);
    msVisi(-1);
    msVisi(1);
    EXPECT_EQ(getkeymask(), 0);
}

using ScriptedSessionDeathTest = ScriptedSession;

TEST_F(ScriptedSessionDeathTest, ScriptEndingWhileTheProgramWaitsEndsTheRun) {
    Open("move 10 10\n");
    KWSMessage m;
    InitKWSMessage(&m);
    GetKWSMessage(KWS_MSG_MOVE, &m);
    EXPECT_EXIT(getkey(), testing::ExitedWithCode(kScriptEndExitCode), "event script: it ended");
    EXPECT_EXIT(GetKWSMessage(0x84022, &m), testing::ExitedWithCode(kScriptEndExitCode), "ended");
}

TEST_F(ScriptedSessionDeathTest, BrokenScriptEndsTheRunAtTheFirstWait) {
    Open("move 10 10\nfly 3\n");
    EXPECT_EXIT(getkey(), testing::ExitedWithCode(kScriptEndExitCode), "");
}

namespace {
int Refuse_Close() {
    return 0;
}
int Allow_Close() {
    return 0x8000;
}
} // namespace

TEST_F(ScriptedSessionDeathTest, CloseRequestAsksTheCloseFunction) {
    Open("close\nkey 13\nclose\n");
    Events_Set_Close_Function(Refuse_Close);
    EXPECT_EQ(getkey(), 13); // the refused close passes by
    Events_Set_Close_Function(Allow_Close);
    EXPECT_EXIT(getkey(), testing::ExitedWithCode(0), "");
}

namespace {
int g_key_seen_by_close = 0;
int Look_At_The_Queue_And_Refuse() {
    g_key_seen_by_close = hitkey();
    return 0;
}
} // namespace

TEST_F(ScriptedSession, KeysTypedBeforeACloseRequestDoNotReachTheCloseFunction) {
    // The Esc waits in the queue while the program waits for a move; the
    // close comes in the same wait.
    Open("key Esc\nclose\nmove 5 5\nkey 13\n");
    Events_Set_Close_Function(Look_At_The_Queue_And_Refuse);
    g_key_seen_by_close = 0;
    KWSMessage m;
    InitKWSMessage(&m);
    EXPECT_EQ(GetKWSMessage(KWS_MSG_MOVE, &m), KWS_MSG_MOVE);
    EXPECT_EQ(g_key_seen_by_close, -1);
    EXPECT_EQ(getkey(), 13); // keys after the refused close are kept
}

TEST(EventsWithoutScreen, WaitsReturnAtOnce) {
    Events_Reset();
    ASSERT_FALSE(Screen_Is_Open());
    KWSMessage m;
    InitKWSMessage(&m);
    EXPECT_EQ(GetKWSMessage(0x84022, &m), 0);
    EXPECT_EQ(getkey(), -1);
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(Get_Mouse_Event(), 0);
    int64_t t0 = Host_Clock_Ms();
    EXPECT_GE(Host_Clock_Ms(), t0);
}
