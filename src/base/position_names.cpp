#include "base/position_names.h"

#include <cstdio>
#include <string>

#include "base/base_path.h"

Position_File_Names_Record Position_File_Names{};
Position_Header_Record     Position_Header{};

namespace {

struct Names_State {
    int         file_id = 0;
    bool        named = false; // a key was accepted
    std::string text_file;     // the position text file
};
Names_State g_names;

} // namespace

std::string Position_File_Name(const char* suffix) {
    char name[kMax_Base_Name + 1];
    return g_names.named && Build_Base_Path(name, suffix, sizeof name) ? name : "";
}

const char* Set_Position_Names(const char* key, int file_id, int position_id) {
    g_names = Names_State{};
    g_names.file_id = file_id;
    Position_File_Names = Position_File_Names_Record{};
    snprintf(Position_File_Names.input, sizeof Position_File_Names.input, "_%02d.INP", file_id);
    snprintf(Position_File_Names.printout, sizeof Position_File_Names.printout, "_%02d.ZOZ",
             file_id);
    snprintf(Position_File_Names.text, sizeof Position_File_Names.text, "_%02d.TXT", file_id);
    const char* path = Set_Base_Path(key);
    if (!path || !*path) return nullptr;
    const int n = snprintf(Position_File_Names.plot, sizeof Position_File_Names.plot, "%s%04d.SPF",
                           path, position_id);
    if (n < 0 || n >= static_cast<int>(sizeof Position_File_Names.plot))
        Position_File_Names.plot[0] = '\0';
    g_names.named = true;
    // The first four characters of the key's own name, in the key's folder.
    const std::string full = path;
    const size_t      slash = full.rfind('/');
    const size_t      start = slash == std::string::npos ? 0 : slash + 1;
    g_names.text_file = full.substr(0, start) + full.substr(start, 4) + Position_File_Names.text;
    return path;
}

const char* File_Id_Suffix() {
    static char buffer[24];
    snprintf(buffer, sizeof buffer, "_%02d", g_names.file_id);
    return buffer;
}

const char* Section_File_Suffix() {
    static char buffer[24];
    snprintf(buffer, sizeof buffer, "_%02d.XPR", g_names.file_id);
    return buffer;
}

const char* Section_Backup_Suffix() {
    static char buffer[24];
    snprintf(buffer, sizeof buffer, "_%02d_TMP.XPR", g_names.file_id);
    return buffer;
}

const char* Imported_Sections_Suffix() {
    static char buffer[24];
    snprintf(buffer, sizeof buffer, "_%02d.QIN", g_names.file_id);
    return buffer;
}

const char* Position_Text_File_Name() {
    return g_names.text_file.c_str();
}

bool Position_Names_Set() {
    return g_names.named;
}

void Reset_Position_Names() {
    g_names = Names_State{};
    Position_File_Names = Position_File_Names_Record{};
    Position_Header = Position_Header_Record{};
}
