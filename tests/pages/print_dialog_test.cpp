// The dialog "Ausdrucksteuerung" driven headless: its help topic, switches
// bound to the record, the detailed combination by number, and the clamped
// tolerance.

#include "pages/print_dialog.h"

#include <string>

#include "host/ui/help_view.h"
#include "host/ui/scripted_screen.h"

namespace {

// On the 800 x 600 screen the dialog spans (215, 8)-(584, 592); its view
// area starts at (225, 50); the buttons lie at y 542..563: cancel from x 229,
// help from x 388, OK from x 545.
const char* const kClick_Help = "click 400 553\n";
const char* const kClick_Ok = "click 561 553\n";
const char* const kClick_Cancel = "click 245 553\n";

class PrintDialog : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        Reset_Print_Dialog_State();
        ZozProps_Set_Defaults(&z_);
    }
    void TearDown() override {
        ZozProps_Free(&z_);
        Reset_Print_Dialog_State();
        ScriptedScreen::TearDown();
    }
    // A press on the box of the control whose label's baseline lies at (x, y)
    // in the view area.
    static std::string Click_Box(int x, int y) {
        return "click " + std::to_string(225 + x + 5) + " " + std::to_string(50 + y - 5) + "\n";
    }
    ZozProps z_{};
};

} // namespace

TEST_F(PrintDialog, HelpButtonShowsItsTopicAndTheDialogGoesOn) {
    Init_Helpview(EC3_SOURCE_DIR "/data/help", "WLDH_733.HLP");
    Open(std::string(kClick_Help) + "key Esc\nshot after.png\nkey Esc\n");
    EXPECT_EQ(Print_Settings_Dialog(&z_), 0);
    EXPECT_STREQ(Helpview_Last_Topic(), "wn418_ausdruck");
    EXPECT_EQ(Prop_Sheet_Count(), 0);
    // After the help the dialog still stands: its title bar across the top.
    EXPECT_GT(Count_In(Shot("after.png"), 0x005493, 230, 12, 500, 14), 500);
}

TEST_F(PrintDialog, SwitchesChangeTheRecordAndBothButtonsKeepThem) {
    for (const char* close : {kClick_Ok, kClick_Cancel, "key Esc\n"}) {
        SCOPED_TRACE(close);
        ZozProps_Set_Defaults(&z_);
        // "Grafik" off, "Vorschriften" off, result level "minimal".
        Open(Click_Box(55, 69) + Click_Box(55, 179) + Click_Box(55, 274) + close);
        EXPECT_EQ(Print_Settings_Dialog(&z_), 0);
        EXPECT_EQ(z_.graphics, 0);
        EXPECT_EQ(z_.regulations, 0);
        EXPECT_EQ(z_.result_level, 0);
        EXPECT_EQ(z_.input_parameters, 1); // untouched
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(PrintDialog, CombinationByNumberIsStoredNegatedAndShownAgain) {
    Env_Override edition("EC3_APPLICATION_NUMBER", "153");
    ZozProps_Set_Defaults(&z_); // edition 153: tabular results
    ASSERT_EQ(z_.result_level, 3);
    // Choice 2, then its number field (from the sheet's (275, 356)): 3.
    Open(Click_Box(75, 328) +
         "click 505 374\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
         "key Backspace\ntext 3\nkey Enter\n" +
         kClick_Ok);
    EXPECT_EQ(Print_Settings_Dialog(&z_), 0);
    EXPECT_EQ(z_.detail, -3);
    Exit_Grafik_Mode();
    Events_Reset();
    Print_Dialog.detail_choice = 0;
    Print_Dialog.detail_number = 1;
    Open("key Esc\n");
    EXPECT_EQ(Print_Settings_Dialog(&z_), 0);
    EXPECT_EQ(Print_Dialog.detail_choice, 2);
    EXPECT_NEAR(Print_Dialog.detail_number, 3.0, 1e-9);
    EXPECT_EQ(z_.detail, -3);
}

TEST_F(PrintDialog, TypedToleranceIsKeptWithinZeroToTen) {
    Env_Override edition("EC3_APPLICATION_NUMBER", "153");
    struct Case {
        const char* typed;
        double      kept;
    };
    for (const Case c : {Case{"12", 10.0}, Case{"-1", 0.0}, Case{"2.5", 2.5}}) {
        SCOPED_TRACE(c.typed);
        ZozProps_Set_Defaults(&z_);
        // The tolerance field from the sheet's (200, 512).
        Open(std::string("click 430 530\nkey Backspace\nkey Backspace\nkey Backspace\n"
                         "key Backspace\nkey Backspace\ntext ") +
             c.typed + "\nkey Enter\n" + kClick_Ok);
        EXPECT_EQ(Print_Settings_Dialog(&z_), 0);
        EXPECT_NEAR(z_.tolerance_percent, c.kept, 1e-9);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}
