#include "model/user_comment.h"

#include <climits>
#include <cstring>
#include <string>

#include "base/free_text.h"
#include "base/tools.h"
#include "host/gfx/font.h"
#include "host/layout/zoz_layout.h"
#include "printout/paragraph.h"

namespace {

constexpr int kStartWrapWidth = 600;
constexpr int kLogo_Wrap_Width = 600;
constexpr int kPlain_Wrap_Width = 675;
constexpr int kComment_Font = 4096;
constexpr int kBufferRoom = 5000;
// The paragraph writer takes at most 999 bytes a call: longer lines go in pieces.
constexpr size_t kPiece = 900;

int No_Dialog(char*, int, const char*) {
    return 0;
}

// The host's width of a text in the current raster font.
int Host_Text_Width(const char* text) {
    return pxQTxX(text, -1, nullptr);
}

User_Comment_Dialog g_dialog = No_Dialog;
Comment_Text_Width  g_measure = Host_Text_Width;
int                 g_wrap_width = kStartWrapWidth;

// Width of the n bytes at text in the current font.
int Width_Of(const char* text, size_t n) {
    const std::string part(text, n);
    return g_measure(part.c_str());
}

void Write_Line(FILE* printout, const char* text, size_t n) {
    if (n == 0) {
        ZOZ_Para_Printf(printout, " \n");
        return;
    }
    for (size_t at = 0; at < n; at += kPiece) {
        const size_t      len = n - at < kPiece ? n - at : kPiece;
        const std::string piece(text + at, len);
        ZOZ_Para_Printf(printout, "%s", piece.c_str());
    }
    ZOZ_Para_Printf(printout, "\n");
}

} // namespace

void Next_Wrapped_Line(const char* text, size_t start, int width,
                       const std::function<int(const char*, size_t)>& width_of, size_t* end,
                       size_t* next) {
    size_t line_end = start;
    while (text[line_end] && text[line_end] != '\n') ++line_end;
    // A line that fits as a whole needs no search (and a text without a font
    // measures 0 throughout).
    size_t i = line_end;
    if (width_of(text + start, line_end - start) > width) {
        i = start;
        while (i < line_end && width_of(text + start, i - start + 1) <= width) ++i;
    }
    if (!text[i] || text[i] == '\n') {
        *end = i;
        *next = text[i] ? i + 1 : i; // the line feed behind a line is skipped
        return;
    }
    // A word wider than the line is cut where it no longer fits (at least one byte).
    *end = i > start ? i : start + 1;
    for (size_t j = i + 1; j-- > start;) {
        if (text[j] == ' ') {
            *end = j + 1; // the blank stays at the end of the line
            break;
        }
    }
    *next = text[*end] == '\n' ? *end + 1 : *end;
}

int User_Comment_Buffer_Room(int length) {
    if (length < kBufferRoom - 3) return kBufferRoom;
    const long long room = 4LL * length;
    return room > INT_MAX - 1 ? INT_MAX - 1 : static_cast<int>(room);
}

void User_Comment_Dialog_Size(int screen_width, int screen_height, int* width, int* height) {
    int w = screen_width <= 649 ? screen_width - 50 : 600;
    if (screen_height - 49 <= w) w = screen_height - 50;
    if (width) *width = w;
    if (height) *height = 400;
}

char* Edit_User_Comment(char* text, const char* title) {
    const size_t length = text ? strlen(text) : 0;
    const int    room =
        User_Comment_Buffer_Room(length > INT_MAX ? INT_MAX : static_cast<int>(length));
    char* buffer = Text_Alloc_Copy(text, room);
    // Without memory for the editor the comment stays as it is.
    if (!buffer) return text;
    char* result = text;
    if (g_dialog(buffer, room, title ? title : "")) {
        buffer[room] = '\0';
        char* edited = Text_Alloc_Copy(buffer, static_cast<int>(strlen(buffer)));
        if (edited) {
            Text_Free(text);
            result = edited;
        }
    }
    Text_Free(buffer);
    return result;
}

void Print_User_Comment(FILE* printout, const char* text) {
    if (!printout || !text || !*text) return;
    size_t start = 0;
    while (text[start]) {
        size_t end = 0, next = 0;
        Next_Wrapped_Line(text, start, g_wrap_width, Width_Of, &end, &next);
        Write_Line(printout, text + start, end - start);
        start = next;
    }
}

namespace {

// Nothing to print: no text, or one that is a single blank or line feed.
bool Empty_Comment(const char* text) {
    return !text || !*text || strcmp(text, " ") == 0 || strcmp(text, "\n") == 0;
}

void Open_Comment_Block(FILE* printout) {
    ZOZ_setFlags(printout, 0x1000000);
    ZOZ_setFlags(printout, 0x8000000);
    ZOZ_setFlags(printout, 512);
}

// The text as one marked paragraph in the host font 4096.
void Write_Comment_Paragraph(FILE* printout, const char* text) {
    Pop_RFont(kComment_Font);
    ZOZ_Para_Reset();
    Print_User_Comment(printout, text);
    ZOZ_Para_Mark_Previous();
    ZOZ_Para_End(printout);
    Push_RFont();
}

} // namespace

void Print_User_Comment_With_Logo(FILE* printout, const char* text) {
    if (!printout || Empty_Comment(text)) return;
    Open_Comment_Block(printout);
    ZOZ_storeYPosition(printout, 1);
    // The logo at the left, 1.2 cm square; the text beside it from 1.4 cm.
    Fprintf_If_File(printout, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n");
    Fprintf_If_File(printout, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    Fprintf_If_File(printout, "-1\n");
    ZOZ_pushMargins(printout);
    ZOZ_setMarginsCM(printout, 1, 1.4f, 0.0f);
    ZOZ_restoreYPosition(printout, 1);
    g_wrap_width = kLogo_Wrap_Width;
    Write_Comment_Paragraph(printout, text);
    ZOZ_popMargins(printout, 0x100000);
    ZOZ_setYPositionCM(printout, 4, 0.0f);
    ZOZ_setFlags(printout, 0x2000000);
}

void Print_User_Comment_Block(FILE* printout, const char* text) {
    if (!printout || Empty_Comment(text)) return;
    Open_Comment_Block(printout);
    g_wrap_width = kPlain_Wrap_Width;
    Write_Comment_Paragraph(printout, text);
    ZOZ_setFlags(printout, 0x2000000);
}

int User_Comment_Wrap_Width() {
    return g_wrap_width;
}

void Set_User_Comment_Wrap_Width(int pixels) {
    g_wrap_width = pixels;
}

void Set_User_Comment_Dialog(User_Comment_Dialog dialog) {
    g_dialog = dialog ? dialog : No_Dialog;
}

User_Comment_Dialog Installed_User_Comment_Dialog() {
    return g_dialog == No_Dialog ? nullptr : g_dialog;
}

void Set_Comment_Text_Width(Comment_Text_Width measure) {
    g_measure = measure ? measure : Host_Text_Width;
}
