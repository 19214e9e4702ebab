#include "base/message.h"

#include <cstdarg>
#include <cstdio>

namespace {
int g_mode = 0;
}

void Msg_Set_Mode(int mode) {
    g_mode = mode;
}

int Msg_Printf(const char* format, ...) {
    if (!format || !*format || g_mode == 3) return 0;
    char    text[501];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    fprintf(g_mode == 1 ? stdout : stderr, "%s\n", text);
    return n < 0 ? 0 : (n > 500 ? 500 : n);
}
