#include "printout/printout_file.h"

#include <cstdio>
#include <string>

namespace {
std::string g_printout_name;
} // namespace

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
