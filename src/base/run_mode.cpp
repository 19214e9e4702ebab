#include "base/run_mode.h"

#include <cstdio>
#include <string>

#include "host/gfx/charset.h"
#include "host/gfx/screen.h"
#include "host/ui/message_box.h"

namespace {
int g_refresh_mode = 0;
} // namespace

int Frame_Refresh_Mode() {
    return g_refresh_mode;
}

void Frame_Set_Refresh_Mode(int on) {
    g_refresh_mode = on ? 1 : 0;
}

void Frame_Print_Message(const char* text) {
    if (!text) return;
    // Refresh mode shows no box: the text goes to standard error.
    if (g_refresh_mode)
        Frame_Error_Line(text);
    else
        PrintMessageText(text);
}

void Frame_Error_Line(const char* text) {
    if (!text) text = "";
    try {
        fprintf(stderr, "%s\n", Cp850_To_Utf8(text).c_str());
    } catch (...) { // no memory for the conversion: the text is not lost
        fprintf(stderr, "%s\n", text);
    }
}

void Frame_Print_Warning(const char* text) {
    if (!text) return;
    // Without a screen the box itself goes to standard error: once is enough.
    if (!g_refresh_mode && Screen_Is_Open()) Frame_Error_Line(text);
    Frame_Print_Message(text);
}
