// The user's comment: the editor in which the user types remarks for the
// printout, and the writer that word-wraps them into the printout by the width
// of the printout's font.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>

// The comment editor. The caller hands over the text it owns (or null); on
// "bestätigen" that text is freed and a new heap copy of the edited text is
// returned, otherwise the received text comes back unchanged. The caller owns
// the result (release with Text_Free). The editor's buffer has room for 5000
// characters, or four times the text's length for texts of 4997 and more.
char* Edit_User_Comment(char* text, const char* title);
// Writes the text into the printout as paragraph lines wrapped at blanks to the
// wrap width; each line feed of the text ends a line, and two in a row give an
// empty line " ". Nothing for a null printout or an empty text.
void Print_User_Comment(FILE* printout, const char* text);

// The comment blocks of the printout, for a text that is not empty, one
// blank or one line feed: the paragraph of the text in the host font 4096
// between the page-handling flags 0x1000000, 0x8000000, 512 and 0x2000000.
// With the logo: the picture "UserCommentLogo.ocm" at the left and the text
// beside it from 1.4 cm, wrapped at 600 pixels; the plain block wraps at 675.
void Print_User_Comment_With_Logo(FILE* printout, const char* text);
void Print_User_Comment_Block(FILE* printout, const char* text);

// The word wrap of the comment writers, for the line that starts at start:
// it grows while width_of(line, length) stays within width; a line too wide
// ends behind its last blank, or without one where the width was exceeded.
// *end is the end of the line (its line feed not included), *next the start
// of the next line (behind a line feed that ends the line).
void Next_Wrapped_Line(const char* text, size_t start, int width,
                       const std::function<int(const char*, size_t)>& width_of, size_t* end,
                       size_t* next);

// The wrap width in pixels of the printout writer: 600 at start; the comment
// blocks set 600 (with logo) and 675 (without).
int  User_Comment_Wrap_Width();
void Set_User_Comment_Wrap_Width(int pixels);

// The room of the editor's buffer for a text of the given length.
int User_Comment_Buffer_Room(int length);
// The editor's size on a screen of width x height pixels: 600 x 400, narrower on
// small screens (screen width - 50 up to 649 pixels, then screen height - 50 when
// that is smaller).
void User_Comment_Dialog_Size(int screen_width, int screen_height, int* width, int* height);

// The editor sheet of the host's user interface: edits the buffer (room bytes
// plus its terminator) in place under the title; nonzero when the user confirmed
// ("bestätigen"), 0 when cancelled. The interactive start installs the prop-sheet
// editor (Install_User_Comment_Dialog); without a dialog (the refresh road) every
// edit counts as cancelled, so the text stays as it was.
using User_Comment_Dialog = int (*)(char* buffer, int room, const char* title);
// Installs the dialog; null restores the default.
void Set_User_Comment_Dialog(User_Comment_Dialog dialog);
// Ours: the dialog installed, null for none.
User_Comment_Dialog Installed_User_Comment_Dialog();

// The width in pixels of a text in the printout's font. The default is the
// host's pxQTxX with the current raster font, which measures without a window
// (the refresh road included); without the font files every text measures 0
// and the comment is written unwrapped, broken only at its own line feeds, so
// no text is lost and no width is guessed.
using Comment_Text_Width = int (*)(const char* text);
// Installs the measure; null restores the default (pxQTxX).
void Set_Comment_Text_Width(Comment_Text_Width measure);
