// Message boxes: answered by the event script, and without a window (no box,
// the text on standard error, an answer that does not block).

#include "host/ui/message_box.h"

#include "host/ui/frame.h"
#include "host/ui/scripted_screen.h"
#include "host/ui/spawn.h"
#include "support/layout_faults.h"

#include <string>

namespace {

using MessageBox = ScriptedScreen;

void Question(const char* line) {
    Init_Message();
    Fill_Message(line);
}

int g_close_calls = 0;
int Refuse_Close() {
    ++g_close_calls;
    return 0;
}

} // namespace

TEST_F(MessageBox, ScriptAnswersTheQuestion) {
    struct Case {
        const char* script;
        int         flag;
        int         yes;
    };
    const Case cases[] = {
        {"text j\n", 1, 1},    {"text J\n", 0, 1},    {"text N\n", 1, 0},
        {"key Esc\n", 1, 0},   {"key Enter\n", 1, 1}, // Enter takes the default answer
        {"key Enter\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Open(c.script);
        const std::vector<uint32_t> before = Snapshot();
        Question("Aktuelle Bearbeitung abbrechen?");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Answer_is_Yes(c.flag) != 0, c.yes != 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), ""); // answered: nothing on stderr
        EXPECT_EQ(Snapshot(), before);
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(MessageBox, ClickOnAButtonAnswers) {
    // The box of one short line on the 800 x 600 screen: 260 pixels wide,
    // centred, "Ja" left and "Nein" right of the middle, 84 x 26 pixels, 38
    // pixels above its lower edge (about y 320 to 345).
    Open("shot box.png\nclick 450 333\n");
    Question("Gleiches Bauteil (T1) wie zuvor?");
    EXPECT_EQ(Answer_is_Yes(1), 0);
    const std::vector<uint32_t> px = Shot("box.png");
    // The box is drawn: its title bar across the middle of the screen.
    EXPECT_GT(Count_In(px, 0x005493, 330, 246, 500, 249), 500);
}

TEST_F(MessageBox, RefreshModeShowsNothingAndWritesToStandardError) {
    // No screen: the refresh road.
    ASSERT_FALSE(Screen_Is_Open());
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    Fill_Message("Der Datenzustand wird auf");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Draw_Message(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              reinterpret_cast<const char*>(u8"Lesefehler\n"
                                            u8"Die Eingabedaten können nicht gelesen werden!\n"
                                            u8"Der Datenzustand wird auf\n"));
    Question("Aktuelle Bearbeitung abbrechen?");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Aktuelle Bearbeitung abbrechen?\n(no answer given: taken as no)\n");
}

TEST_F(MessageBox, HeadlessWithoutAnAnswerDoesNotBlock) {
    // The script ends while the box waits: no answer, and the run goes on.
    Open("");
    const std::vector<uint32_t> before = Snapshot();
    Question("Aktuelle Bearbeitung abbrechen?");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer_is_Yes(1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Aktuelle Bearbeitung abbrechen?\n(no answer given: taken as no)\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrintMessage("Es wurden %d Kombinationen eingelesen.", 0), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Es wurden 0 Kombinationen eingelesen.\n");
    EXPECT_EQ(Snapshot(), before);
    // The script's end is the run's again afterwards.
    EXPECT_EQ(Events_Script_End_Function(), nullptr);
}

TEST_F(MessageBox, PrintMessageSplitsLinesAndKeepsPercentSigns) {
    testing::internal::CaptureStderr();
    PrintMessage("!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n%d%%", 5);
    PrintMessageText("100 %d %s\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n5%\n"
              "100 %d %s\n");
}

TEST_F(MessageBox, AcknowledgedByKeyOrButton) {
    Open("key Enter\nkey Esc\nclick 400 333\n");
    Init_Message();
    Fill_Message("Die Daten wurden erfolgreich importiert.");
    EXPECT_EQ(Draw_Message(), 1);
    EXPECT_EQ(Draw_Message(), 1);
    Init_Message();
    Fill_Message("Eine Zeile");
    EXPECT_EQ(Draw_Message(), 1); // the OK button in the middle of the box's foot
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(MessageBox, WaitingBoxStaysWhileAToolRuns) {
    Open("");
    const std::vector<uint32_t> before = Snapshot();
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    ZT-SECT");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    const std::vector<uint32_t> shown = Snapshot();
    EXPECT_NE(shown, before);
    Scratch_Dir       temp;
    Env_Override      env("TEMP", temp.path().c_str());
    const std::string tool = EC3_FIXTURES_DIR "/exec/exit_code";
    const char*       argv[] = {tool.c_str(), "0", nullptr};
    EXPECT_EQ(KWSSpawnv(KWS_SPAWN_WAIT, tool.c_str(), argv), 0);
    EXPECT_EQ(Snapshot(), shown);
    Quit_Message();
    EXPECT_EQ(Snapshot(), before);
    Quit_Message(); // nothing shown: nothing happens
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(MessageBox, CloseRequestIsNotPassedOnWhileABoxWaits) {
    Open("close\nkey Enter\nclose\n");
    g_close_calls = 0;
    KWSSetCloseFct(Refuse_Close);
    Init_Message();
    Fill_Message("Hinweis");
    EXPECT_EQ(Draw_Message(), 1);
    EXPECT_EQ(g_close_calls, 0);
    // Outside a box the request reaches the program's function.
    KWSMessage m;
    InitKWSMessage(&m);
    Events_Set_Script_End_Function([] {});
    GetKWSMessage(KWS_MSG_KEY, &m);
    EXPECT_EQ(g_close_calls, 1);
    KWSSetCloseFct(nullptr);
}

TEST_F(MessageBox, ViewerMessageShowsInTheWindowAndGoesToStandardErrorWithout) {
    const char* text = reinterpret_cast<const char*>(
        u8"Print: the print program lp is not found\nthe printout is /pos/Träger.pdf");
    Open("shot box.png\nkey Enter\n");
    const std::vector<uint32_t> before = Snapshot();
    testing::internal::CaptureStderr();
    Viewer_Message_Box(text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The box stood in the middle of the screen until Enter; then it is gone.
    EXPECT_GT(Count_In(Shot("box.png"), 0x005493, 300, 200, 500, 300), 2000);
    EXPECT_EQ(Snapshot(), before);
    Exit_Grafik_Mode();
    testing::internal::CaptureStderr();
    Viewer_Message_Box(text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(text) + "\n");
}

// A line of upper half blocks underlines the line above as a thin rule of its
// width, not as the bar the font draws the blocks as.
TEST_F(MessageBox, HalfBlockLineUnderlinesTheLineAbove) {
    Env_Override trace("EC3_LAYOUT_TRACE", "1");
    Open("shot box.png\nkey Enter\n");
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message(std::string(21, '\xDF').c_str());
    Fill_Message("Das Programm ZT-SECT");
    Fill_Message("ist nicht verfügbar.");
    Draw_Message();
    const auto                     boxes = layout_test::Read_Layout_File(dir_ / "box.boxes");
    const layout_test::Layout_Box* head = nullptr;
    const layout_test::Layout_Box* next = nullptr;
    for (const auto& b : boxes) {
        EXPECT_EQ(b.text.find(reinterpret_cast<const char*>(u8"\u2580")), std::string::npos);
        if (b.text == "INSTALLATIONSFEHLER ?") head = &b;
        if (b.text == "Das Programm ZT-SECT") next = &b;
    }
    ASSERT_NE(head, nullptr);
    ASSERT_NE(next, nullptr);
    // Between the two lines one row of black pixels as wide as the first
    // line, and no other.
    const std::vector<uint32_t> px = Shot("box.png");
    int                         rules = 0, rule_y = -1;
    for (int y = head->y2 + 1; y < next->y1; ++y) {
        const int black = Count_In(px, 0x000000, head->x1 - 2, y, head->x2 + 2, y);
        if (black > 0) {
            ++rules;
            rule_y = y;
            EXPECT_GE(black, head->x2 - head->x1);
        }
    }
    EXPECT_EQ(rules, 1);
    EXPECT_LE(rule_y, head->y2 + 5);
}
