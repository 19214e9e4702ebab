// The remarks dialog in the real SDL2 window under an X server of its own:
// xdotool clicks into the editor, types and confirms.

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/free_text.h"
#include "model/user_comment.h"
#include "pages/user_comment_dialog.h"
#include "support/scratch.h"
#include "support/x_display.h"
#include "views/view_area.h"

using UserCommentWindow = Window_On_X;

TEST_F(UserCommentWindow, TakesTextTypedOnTheXDisplay) {
    Env_Override bitmaps("EC3_PRIVAT_DATAPATH", EC3_BITMAPS_DIR);
    View_Area_Reset_All();
    Reset_User_Comment_Dialog();
    Install_User_Comment_Dialog();
    // On the 640 x 480 window the dialog is 430 x 400 from (105, 40); the
    // editor from (115, 134), "bestätigen" from (490, 89). xdotool waits a
    // second so that the dialog stands before the first click.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const std::vector<std::string> steps = {
        "search",   "--name", title_, "sleep",   "1",     "mousemove", "--window",
        "%1",       "300",    "300",  "click",   "1",     "sleep",     "0.5",
        "type",     "--args", "1",    "Naht ok", "sleep", "0.5",       "mousemove",
        "--window", "%1",     "508",  "107",     "click", "1"};
    X_Child typist(Start_Xdotool_Tries(xdotool_, steps), true);
    alarm(60);
    char* back = Edit_User_Comment(nullptr, "Vorbemerkungen");
    alarm(0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(strncmp(back, "Naht ok", 7), 0) << back;
    Text_Free(back);
    Set_User_Comment_Dialog(nullptr);
    View_Area_Close_All();
    View_Area_Reset_All();
}
