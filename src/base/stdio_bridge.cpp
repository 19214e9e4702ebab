#include "base/stdio_bridge.h"

#include <cstdarg>
#include <cstddef>

// The host addresses the slots by position: position i lies i pointer widths
// into the table.
static_assert(offsetof(KWS_Stdio_Table, fopen_fn) == 1 * sizeof(void*));
static_assert(offsetof(KWS_Stdio_Table, fprintf_fn) == 7 * sizeof(void*));
static_assert(offsetof(KWS_Stdio_Table, sprintf_fn) == 18 * sizeof(void*));
static_assert(sizeof(KWS_Stdio_Table) == 19 * sizeof(void*));

namespace {

// The formatted slots forward to the runtime's list-argument forms.
int Program_Fscanf(FILE* f, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = vfscanf(f, format, ap);
    va_end(ap);
    return n;
}
int Program_Fprintf(FILE* f, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = vfprintf(f, format, ap);
    va_end(ap);
    return n;
}
int Program_Sscanf(const char* s, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = vsscanf(s, format, ap);
    va_end(ap);
    return n;
}
int Program_Sprintf(char* s, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = vsprintf(s, format, ap);
    va_end(ap);
    return n;
}

const KWS_Stdio_Table kProgramTable = {
    18,              // 0 slot count
    fopen,           // 1
    fclose,          // 2
    fread,           // 3
    fwrite,          // 4
    ferror,          // 5
    Program_Fscanf,  // 6
    Program_Fprintf, // 7
    fseek,           // 8
    ftell,           // 9
    fsetpos,         // 10
    fgetpos,         // 11
    fgets,           // 12
    fgetc,           // 13
    fputs,           // 14
    fputc,           // 15
    ungetc,          // 16
    Program_Sscanf,  // 17
    Program_Sprintf, // 18
};

} // namespace

const KWS_Stdio_Table& Program_Stdio_Table() {
    return kProgramTable;
}

void Register_KWS_Stdio_Table() {
    KWSSetStdioFctPtr(&kProgramTable);
}

void Init_KWS_Bridge() {
    Register_KWS_Stdio_Table();
    Set_MouseWheel_Activity(1);
}
