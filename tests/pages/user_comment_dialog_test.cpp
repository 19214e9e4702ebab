// The remarks dialog on a headless screen: typed text confirmed, cancelled by
// its button and by the close box, the help topic, its size on a small
// screen, and the way from the print dialog's "Vorbemerkungen" into the
// print control.

#include "pages/user_comment_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../host/ui/scripted_screen.h"
#include "base/free_text.h"
#include "host/ui/help_view.h"
#include "model/print_control.h"
#include "model/user_comment.h"
#include "pages/print_dialog.h"
#include "printout/paragraph.h"
#include "printout/zoz_capture.h"
#include "support/layout_faults.h"
#include "support/scratch.h"
#include "views/view_area.h"

namespace {

// On the 800 x 600 screen the dialog is 550 x 400 (the screen is 600 high),
// from (125, 100) to (674, 499); its view area from (130, 134). The buttons
// (36 x 36) stand at y 149: "abbrechen" from x 550, "Hilfe" 590, "bestätigen"
// 630; the editor from (135, 194).
const char* const kCancel = "click 568 167\n";
const char* const kHelp = "click 608 167\n";
const char* const kConfirm = "click 648 167\n";
const char* const kEditor = "click 300 300\n";
const char* const kClose_Box = "click 659 113\n";

class UserCommentDialog : public ScriptedScreen {
protected:
    void SetUp() override {
        ScriptedScreen::SetUp();
        View_Area_Reset_All();
        Reset_User_Comment_Dialog();
        Install_User_Comment_Dialog();
    }
    void TearDown() override {
        Set_User_Comment_Dialog(nullptr);
        View_Area_Close_All();
        View_Area_Reset_All();
        ScriptedScreen::TearDown();
    }
    Env_Override bitmaps_{"EC3_PRIVAT_DATAPATH", EC3_BITMAPS_DIR};
    static char* Heap(const char* text) {
        return Text_Alloc_Copy(text, static_cast<int>(strlen(text)));
    }
};

} // namespace

TEST_F(UserCommentDialog, TypedTextConfirmedBecomesTheComment) {
    // The script is UTF-8: "Schweißnähte geprüft".
    Open(std::string("shot open.png\n") + kEditor +
         "text Schwei\xC3\x9Fn\xC3\xA4hte gepr\xC3\xBC"
         "ft\n" +
         "shot typed.png\n" + kConfirm);
    char* old = Heap("");
    char* back = Edit_User_Comment(old, "Vorbemerkungen");
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back, "Schweißnähte geprüft");
    Text_Free(back);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

TEST_F(UserCommentDialog, CancelAndTheCloseBoxKeepTheOldText) {
    for (const char* how : {kCancel, kClose_Box, "key Esc\n", "move 400 400\nkey Esc\n"}) {
        SCOPED_TRACE(how);
        // A press beside the editor ends the editing; the close box and Escape
        // then reach the sheet.
        Open(std::string(kEditor) + "text weg damit\nclick 300 160\n" + how);
        char* old = Heap("alter Text");
        char* back = Edit_User_Comment(old, "Vorbemerkungen");
        EXPECT_EQ(back, old); // the same text, not freed
        EXPECT_STREQ(back, "alter Text");
        Text_Free(back);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        Events_Reset();
    }
}

TEST_F(UserCommentDialog, HelpShowsItsTopicAndTheDialogGoesOn) {
    Init_Helpview(EC3_SOURCE_DIR "/data/help", "WLDH_733.HLP");
    Open(std::string(kHelp) + "key Esc\n" + kEditor + "text danach\n" + kConfirm);
    char* back = Edit_User_Comment(nullptr, "Vorbemerkungen");
    EXPECT_STREQ(Helpview_Last_Topic(), "USER_COMMENT");
    ASSERT_NE(back, nullptr);
    EXPECT_NE(strstr(back, "danach"), nullptr) << back;
    Text_Free(back);
}

TEST_F(UserCommentDialog, LaysOutItsTextsApart) {
    Env_Override trace("EC3_LAYOUT_TRACE", "1");
    Open("shot open.png\nkey Esc\n");
    char* old = Heap("Zeile eins\nZeile zwei");
    Text_Free(Edit_User_Comment(old, "Vorbemerkungen"));
    const auto boxes = layout_test::Read_Layout_File(dir_ / "open.boxes");
    EXPECT_GT(boxes.size(), 0u);
    for (const std::string& f : layout_test::Layout_Faults(boxes)) ADD_FAILURE() << f;
}

TEST_F(UserCommentDialog, IsFiveHundredFiftyWideOnAScreenSixHundredHigh) {
    Open("shot size.png\nkey Esc\n");
    char* back = Edit_User_Comment(nullptr, "Vorbemerkungen");
    Text_Free(back);
    const std::vector<uint32_t> px = Shot("size.png");
    // The title bar's colour along row 110: from x 127 to 672 (the frame of 2 pixels inside).
    int first = -1, last = -1;
    for (int x = 0; x < 800; ++x)
        if (!px.empty() && px[110 * 800 + x] == 0x005493) {
            if (first < 0) first = x;
            last = x;
        }
    EXPECT_GE(first, 125);
    EXPECT_LE(first, 128);
    EXPECT_GE(last, 660);
    EXPECT_LE(last, 674);
}

TEST_F(UserCommentDialog, PrintDialogRemarksTakeTheConfirmedText) {
    ZozProps z{};
    ZozProps_Set_Defaults(&z);
    Reset_Print_Dialog_State();
    // The remarks button of the print dialog at its view area's (40, 43),
    // the area at (225, 50) on the screen; the print dialog closes with Esc.
    Open(std::string("click 265 93\n") + kEditor + "text Bemerkung zum Anschluss\n" + kConfirm +
         "key Esc\n");
    EXPECT_EQ(Print_Settings_Dialog(&z), 0);
    ASSERT_NE(z.remarks, nullptr);
    // An editor opened without remarks starts on a single line feed.
    EXPECT_STREQ(z.remarks, "Bemerkung zum Anschluss\n");
    EXPECT_EQ(Print_Dialog.remarks_lines, 1);
    // "sichern" writes the print control's block, which reads back.
    FILE* f = tmpfile();
    ASSERT_EQ(ZozProps_Write(f, &z), 0);
    rewind(f);
    ZozProps back{};
    ZozProps_Set_Defaults(&back);
    ASSERT_EQ(ZozProps_Read(f, &back), 0);
    fclose(f);
    EXPECT_STREQ(back.remarks, z.remarks);
    ZozProps_Free(&back);
    // The printout shows them under "Vorbemerkungen".
    Zoz_Capture doc;
    Print_Remarks_Block(doc.file(), z.remarks);
    ZOZ_Para_End(doc.file());
    const std::string text = doc.text();
    ASSERT_NE(text.find("Vorbemerkungen"), std::string::npos) << text;
    EXPECT_GT(text.find(" Bemerkung zum Anschluss\n"), text.find("Vorbemerkungen")) << text;
    ZozProps_Free(&z);
    Reset_Print_Dialog_State();
}
