// The dialog in which the user types the remarks of the printout: a sheet
// with a short explanation, the buttons "abbrechen", "Hilfe" and "bestätigen"
// and a text editor over the comment's buffer. Edit_User_Comment
// (model/user_comment.h) hands it its buffer; the interactive start installs it.
#pragma once

// Edits the buffer (room characters and the terminator) in place under the
// title: nonzero when the user confirmed, 0 when cancelled ("abbrechen", the
// close box, Escape, or the end of an event script). The help button shows
// the topic "USER_COMMENT" and the dialog goes on.
int User_Comment_Dialog_Run(char* buffer, int room, const char* title);
// Installs the dialog behind Edit_User_Comment.
void Install_User_Comment_Dialog();
// Ours: the dialog's remembered centre forgotten (tests).
void Reset_User_Comment_Dialog();
