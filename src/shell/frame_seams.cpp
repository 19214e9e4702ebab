#include "shell/frame_seams.h"

#include <cstdlib>
#include <string>

namespace {
int         g_refresh_mode = 0;
int         g_edition_flag = 0;
std::string g_printout_name;
} // namespace

int Frame_Refresh_Mode() {
    return g_refresh_mode;
}

void Frame_Set_Refresh_Mode(int on) {
    g_refresh_mode = on ? 1 : 0;
}

void Frame_Print_Message(const char* text) {
    if (text) fprintf(stderr, "%s\n", text);
}

void Frame_Set_Code_Edition_Flag(int flag) {
    g_edition_flag = flag;
}

int Frame_Code_Edition_Flag() {
    return g_edition_flag;
}

int Frame_Application_Number() {
    const char* v = getenv("EC3_APPLICATION_NUMBER");
    if (!v || !*v) return 150;
    char*      end = nullptr;
    const long n = strtol(v, &end, 10);
    return (*end == '\0' && n >= 1 && n <= 9999) ? static_cast<int>(n) : 150;
}

void Frame_Set_Printout_Name(const char* key, int file_id) {
    if (!key || !*key) {
        g_printout_name.clear();
        return;
    }
    char suffix[32];
    snprintf(suffix, sizeof suffix, "_%02d.ZOZ", file_id);
    g_printout_name = std::string(key) + suffix;
}

FILE* Frame_Open_Printout_File() {
    if (g_printout_name.empty() || g_printout_name.size() > 260) return nullptr;
    return fopen(g_printout_name.c_str(), "w");
}
