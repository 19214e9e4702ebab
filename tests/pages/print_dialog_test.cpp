// The dialog "Ausdrucksteuerung" driven headless: its help topic, switches
// bound to the record, the detailed combination by number, and the clamped
// tolerance.

#include "pages/print_dialog.h"

#include <string>

#include "host/ui/help_view.h"
#include "host/ui/scripted_screen.h"
#include "support/layout_faults.h"
#include "views/screen_utils.h"

namespace {

// On the 800 x 600 screen the dialog spans (215, 8)-(584, 592); its view
// area starts at (225, 50); the buttons lie at y 542..563: cancel from x 229,
// help from x 388, OK from x 545.
const char* const kClick_Help = "click 400 553\n";
const char* const kClick_Ok = "click 561 553\n";
const char* const kClick_Cancel = "click 245 553\n";

// The number fields follow their labels by the labels' widths in the sheet
// font: the x (in the view area) of the field after the label at x, 10
// pixels after its end and no further left than at.
int Field_After(int x, const char* label, int at) {
    return std::max(at, x + Text_Width_In_Font(label, 0x1000) + 8) + 2;
}
// The three fields: the scale after "Grafik" (its label 18 right of the box
// at 55) and "im Maßstab  1 :", the combination's number after its radio
// button's label, the tolerance after its label.
int Scale_X() {
    const int text = 55 + 18 + Text_Width_In_Font("Grafik", 0x1000) + 12;
    return text + Text_Width_In_Font("im Maßstab  1 :", 0x1000) + 8;
}
int Detail_X() {
    return Field_After(93, "Lastkombination detailliert: Nr.", 265);
}
int Tolerance_X() {
    return Field_After(55, "Toleranz im Endergebnis", 190);
}
// A click into the field at x, on the line of the label at y.
std::string Click_Field(int x, int y) {
    return "click " + std::to_string(225 + x + 15) + " " + std::to_string(50 + y - 6) + "\n";
}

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
    // Choice 2, then its number field: 3.
    Open(Click_Box(75, 328) + Click_Field(Detail_X(), 328) +
         "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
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

// A tolerance outside 0 .. 10 % is refused with a message (the editor stays
// open until Esc) and the tolerance stays.
TEST_F(PrintDialog, TypedToleranceIsRefusedOutsideZeroToTen) {
    Env_Override edition("EC3_APPLICATION_NUMBER", "153");
    struct Case {
        const char* typed;
        double      kept;
        bool        refused;
    };
    for (const Case c : {Case{"12", 0.0, true}, Case{"-1", 0.0, true}, Case{"2.5", 2.5, false},
                         Case{"10", 10.0, false}}) {
        SCOPED_TRACE(c.typed);
        ZozProps_Set_Defaults(&z_);
        // The tolerance field.
        Open(Click_Field(Tolerance_X(), 484) + "text " + c.typed + "\nkey Enter\n" +
             (c.refused ? "key Esc\n" : "") + kClick_Ok);
        EXPECT_EQ(Print_Settings_Dialog(&z_), 0);
        EXPECT_NEAR(z_.tolerance_percent, c.kept, 1e-9);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

// "im Maßstab  1 :" stands behind "Grafik" by their measured widths, with a
// gap of blank columns between them; the scale field behind it shows
// "autom." for the scale 0 (the printout then chooses the scale) and the
// scale typed into it otherwise.
TEST_F(PrintDialog, ScaleLabelClearOfGrafikAndAutomaticScaleNamed) {
    ZozProps_Set_Defaults(&z_);
    ASSERT_EQ(z_.scale, 0.0);
    const int grafik_x = 225 + 55 + 18;
    const int grafik_end = grafik_x + Text_Width_In_Font("Grafik", 0x1000);
    const int label_x = grafik_end + 12;
    const int field_x = label_x + Text_Width_In_Font("im Maßstab  1 :", 0x1000) + 8;
    const int field_y = 50 + 69 - 14;
    Open("shot auto.png\nclick " + std::to_string(field_x + 20) + " " +
         std::to_string(field_y + 10) + "\ntext 20\nkey Enter\nshot typed.png\n" + kClick_Ok);
    EXPECT_EQ(Print_Settings_Dialog(&z_), 0);
    EXPECT_NEAR(z_.scale, 20.0, 1e-12);
    // The dark columns of a band of the screen.
    auto dark_columns = [](const std::vector<uint32_t>& px, int x1, int x2, int y1, int y2) {
        std::vector<bool> dark;
        for (int x = x1; x <= x2; ++x) {
            bool any = false;
            for (int y = y1; y <= y2 && !px.empty(); ++y) {
                const uint32_t p = px[static_cast<size_t>(y) * 800 + x];
                any = any || ((p >> 16 & 0xFF) < 110 && (p >> 8 & 0xFF) < 110 && (p & 0xFF) < 110);
            }
            dark.push_back(any);
        }
        return dark;
    };
    const std::vector<uint32_t> px = Shot("auto.png");
    // The labels: ink in both, none in the 12 columns between them.
    const std::vector<bool> labels =
        dark_columns(px, grafik_x, label_x + 20, 50 + 69 - 10, 50 + 71);
    int gap = 0;
    for (int x = grafik_end + 1; x < label_x; ++x) gap += labels[x - grafik_x] ? 0 : 1;
    EXPECT_EQ(gap, label_x - grafik_end - 1);
    EXPECT_TRUE(labels[0] || labels[1] || labels[2]);
    EXPECT_TRUE(labels[label_x - grafik_x + 2] || labels[label_x - grafik_x + 4]);
    // "autom." starts at the field's left (x + 6), a right-aligned number
    // ("  20.0") well to the right of it.
    auto first_ink = [&](const std::vector<uint32_t>& p) {
        const std::vector<bool> f =
            dark_columns(p, field_x + 3, field_x + 60, field_y + 4, field_y + 16);
        for (size_t i = 0; i < f.size(); ++i)
            if (f[i]) return field_x + 3 + static_cast<int>(i);
        return -1;
    };
    EXPECT_GE(first_ink(px), field_x + 5);
    EXPECT_LE(first_ink(px), field_x + 9);
    EXPECT_GE(first_ink(Shot("typed.png")), field_x + 6 + 2 * 8);
}

TEST_F(PrintDialog, NumberFieldsStandFromTheStartAndAfterEveryToggle) {
    Env_Override edition("EC3_APPLICATION_NUMBER", "153");
    ZozProps_Set_Defaults(&z_); // tabular results: the detail choice is offered
    z_.detail = -3;             // choice 2, with its number field
    ASSERT_EQ(z_.graphics, 1);  // with the scale field
    // Opened; "Vorschriften" toggled (the content is painted again); "Grafik"
    // off and on again (the sheet is built anew).
    Open("shot open.png\n" + Click_Box(55, 179) + "shot toggled.png\n" + Click_Box(55, 69) +
         Click_Box(55, 69) + "shot rebuilt.png\nkey Esc\n");
    EXPECT_EQ(Print_Settings_Dialog(&z_), 0);
    // A field's top left corner on the screen: the view area's (225, 50) plus
    // its label's baseline position less 14.
    struct Field {
        const char* name;
        int         x, y;
    };
    const Field kFields[] = {{"scale", Scale_X(), 69},
                             {"detail number", Detail_X(), 328},
                             {"tolerance", Tolerance_X(), 484}};
    for (const char* shot : {"open.png", "toggled.png", "rebuilt.png"}) {
        const std::vector<uint32_t> px = Shot(shot);
        for (const Field& f : kFields) {
            SCOPED_TRACE(std::string(shot) + ": " + f.name);
            const int x = 225 + f.x, y = 50 + f.y - 14;
            // The white face of the field with its value's dark digits on it.
            EXPECT_GT(Count_In(px, 0xFFFFFF, x + 2, y + 2, x + 30, y + 15), 150);
            int dark = 0;
            for (int j = y + 2; j <= y + 15; ++j)
                for (int i = x + 2; i <= x + 60; ++i) {
                    const uint32_t p = px.empty() ? 0xFFFFFF : px[static_cast<size_t>(j) * 800 + i];
                    dark += (p >> 16 & 0xFF) < 100 && (p >> 8 & 0xFF) < 100 && (p & 0xFF) < 100;
                }
            EXPECT_GT(dark, 5);
        }
    }
}

// The dialog of every edition's kind, with the graphics' scale and the
// detailed combination by number: no text on another or in a field.
TEST_F(PrintDialog, EveryEditionLaysOutItsTextsApart) {
    Env_Override trace("EC3_LAYOUT_TRACE", "1");
    for (const char* edition : {"150", "152", "153", "162", "164", "181"}) {
        SCOPED_TRACE(edition);
        Env_Override number("EC3_APPLICATION_NUMBER", edition);
        ZozProps_Set_Defaults(&z_);
        z_.graphics = 1;
        if (z_.result_level == 3) z_.detail = -3;
        Open("shot dialog.png\nkey Esc\n");
        EXPECT_EQ(Print_Settings_Dialog(&z_), 0);
        const auto boxes = layout_test::Read_Layout_File(dir_ / "dialog.boxes");
        EXPECT_TRUE(layout_test::Has_Text(boxes, "im Maßstab  1 :"));
        for (const std::string& f : layout_test::Layout_Faults(boxes)) ADD_FAILURE() << f;
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}
