#include "thinwall/solver_message.h"

#include <cstdarg>
#include <cstdio>

void DWQB_Message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vfprintf(stdout, format, args);
    va_end(args);
    fflush(stdout);
}
