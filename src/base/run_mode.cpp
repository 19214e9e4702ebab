#include "base/run_mode.h"

#include <cstdio>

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
        fprintf(stderr, "%s\n", text);
    else
        PrintMessageText(text);
}

void Frame_Print_Warning(const char* text) {
    if (!text) return;
    // Without a screen the box itself goes to standard error: once is enough.
    if (!g_refresh_mode && Screen_Is_Open()) fprintf(stderr, "%s\n", text);
    Frame_Print_Message(text);
}
