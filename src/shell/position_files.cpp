#include "shell/position_files.h"

#include <cstring>
#include <string>

#include "base/base_path.h"
#include "shell/frame_seams.h"

Position_File_Names_Record Position_File_Names{};
Position_Header_Record     Position_Header{};

namespace {

struct Position_State {
    int         file_id = 0;
    std::string text_file; // the position text file
};
Position_State g_position;

} // namespace

int Set_Position_Files(const char* key, int file_id, int position_id) {
    g_position = Position_State{};
    g_position.file_id = file_id;
    Position_File_Names = Position_File_Names_Record{};
    snprintf(Position_File_Names.input, sizeof Position_File_Names.input, "_%02d.INP", file_id);
    snprintf(Position_File_Names.printout, sizeof Position_File_Names.printout, "_%02d.ZOZ",
             file_id);
    snprintf(Position_File_Names.text, sizeof Position_File_Names.text, "_%02d.TXT", file_id);
    const char* path = Set_Base_Path(key);
    if (!path || !*path) {
        Frame_Set_Printout_Name(nullptr, file_id);
        return 1;
    }
    const int n = snprintf(Position_File_Names.plot, sizeof Position_File_Names.plot, "%s%04d.SPF",
                           path, position_id);
    if (n < 0 || n >= static_cast<int>(sizeof Position_File_Names.plot))
        Position_File_Names.plot[0] = '\0';
    Frame_Set_Printout_Name(path, file_id);
    // The first four characters of the key's own name, in the key's folder.
    const std::string full = path;
    const size_t      slash = full.rfind('/');
    const size_t      start = slash == std::string::npos ? 0 : slash + 1;
    g_position.text_file = full.substr(0, start) + full.substr(start, 4) + Position_File_Names.text;
    return 0;
}

const char* File_Id_Suffix() {
    static char buffer[24];
    snprintf(buffer, sizeof buffer, "_%02d", g_position.file_id);
    return buffer;
}

const char* Section_File_Suffix() {
    static char buffer[24];
    snprintf(buffer, sizeof buffer, "_%02d.XPR", g_position.file_id);
    return buffer;
}

const char* Section_Backup_Suffix() {
    static char buffer[24];
    snprintf(buffer, sizeof buffer, "_%02d_TMP.XPR", g_position.file_id);
    return buffer;
}

const char* Imported_Sections_Suffix() {
    static char buffer[24];
    snprintf(buffer, sizeof buffer, "_%02d.QIN", g_position.file_id);
    return buffer;
}

const char* Position_Text_File_Name() {
    return g_position.text_file.c_str();
}

void Reset_Position_Files_State() {
    g_position = Position_State{};
    Position_File_Names = Position_File_Names_Record{};
    Position_Header = Position_Header_Record{};
    Set_Base_Path(nullptr);
    Frame_Set_Printout_Name(nullptr, 0);
}
