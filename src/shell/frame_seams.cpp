#include "shell/frame_seams.h"

#include <cstdlib>
#include <string>

#include "host/services/current_object.h"
#include "host/ui/message_box.h"
#include "nad/nad_citation.h"

namespace {
int         g_refresh_mode = 0;
std::string g_printout_name;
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

void Frame_Set_Code_Edition_Flag(int flag) {
    Set_Code_Edition_Flag(flag);
}

int Frame_Code_Edition_Flag() {
    return Get_Code_Edition_Flag();
}

int Frame_Application_Number() {
    return CurOb_Application_Number();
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
