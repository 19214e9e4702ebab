#include "host/services/stdio_table.h"

#include <cstdarg>

namespace {

int Host_Fscanf(FILE* f, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    int n = vfscanf(f, format, ap);
    va_end(ap);
    return n;
}
int Host_Fprintf(FILE* f, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(f, format, ap);
    va_end(ap);
    return n;
}
int Host_Sscanf(const char* s, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    int n = vsscanf(s, format, ap);
    va_end(ap);
    return n;
}
int Host_Sprintf(char* s, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    int n = vsprintf(s, format, ap);
    va_end(ap);
    return n;
}

const KWS_Stdio_Table kHostTable = {
    18,      fopen,   fclose, fread, fwrite, ferror, Host_Fscanf, Host_Fprintf, fseek,       ftell,
    fsetpos, fgetpos, fgets,  fgetc, fputs,  fputc,  ungetc,      Host_Sscanf,  Host_Sprintf};
int g_mouse_wheel = 0;

} // namespace

const KWS_Stdio_Table* KWS_STDIO_FCT = &kHostTable;

void KWSSetStdioFctPtr(const KWS_Stdio_Table* table) {
    KWS_STDIO_FCT = table ? table : &kHostTable;
}

void Set_MouseWheel_Activity(int on) {
    g_mouse_wheel = on ? 1 : 0;
}
int Get_MouseWheel_Activity() {
    return g_mouse_wheel;
}
