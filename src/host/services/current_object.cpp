#include "host/services/current_object.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

// An integer value in [lo, hi] written in decimal, blanks around allowed;
// otherwise the fallback.
int Integer_Value(const char* variable, long lo, long hi, int fallback) {
    const char* raw = getenv(variable);
    if (!raw || !*raw) return fallback;
    errno = 0;
    char* end = nullptr;
    long  v = strtol(raw, &end, 10);
    if (end == raw || errno == ERANGE) return fallback;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0' || v < lo || v > hi) return fallback;
    return static_cast<int>(v);
}

// A text value, null when unset or empty. Each variable keeps its own copy so
// that a pointer handed out stays valid while the value is unchanged.
const char* Text_Value(const char* variable, std::string& kept, bool folder) {
    const char* raw = getenv(variable);
    if (!raw || !*raw) return nullptr;
    std::string text(raw);
    if (folder)
        while (text.size() > 1 && text.back() == '/') text.pop_back();
    if (text != kept) kept = text;
    return kept.c_str();
}

std::string g_datapath, g_basicname, g_filername, g_suffixname, g_programname, g_programstring,
    g_versionstring;

} // namespace

int CurOb_Application_Number() {
    return Integer_Value("EC3_APPLICATION_NUMBER", 1, 9999, kStandard_Application_Number);
}
int CurOb_Object_Id() {
    return Integer_Value("EC3_OBJECT_ID", INT_MIN, INT_MAX, 0);
}

const char* CurOb_Privat_Datapath() {
    return Text_Value("EC3_PRIVAT_DATAPATH", g_datapath, true);
}
const char* CurOb_Basicname() {
    return Text_Value("EC3_BASICNAME", g_basicname, false);
}
const char* CurOb_Filername() {
    return Text_Value("EC3_FILERNAME", g_filername, false);
}
const char* CurOb_Suffixname() {
    return Text_Value("EC3_SUFFIXNAME", g_suffixname, false);
}
const char* CurOb_Programname() {
    return Text_Value("EC3_PROGRAMNAME", g_programname, false);
}
const char* CurOb_Programstring() {
    return Text_Value("EC3_PROGRAMSTRING", g_programstring, false);
}
const char* CurOb_Versionstring() {
    return Text_Value("EC3_VERSIONSTRING", g_versionstring, false);
}
