#include "nad/nad_host.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/line_reader.h"
#include "base/run_mode.h"
#include "base/safe_file.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/screen.h"
#include "host/services/environment.h"
#include "host/ui/message_box.h"
#include "nad/nad_sheet.h"

namespace fs = std::filesystem;

namespace {

NAD_Host_Hooks g_hooks = {};
int            g_refresh_mode = 0;

void Default_Message_Box(const char* text) {
    PrintMessageText(text);
}

} // namespace

bool NAD_Read_Line(FILE* f, std::string& line, size_t max_keep) {
    return Read_Line_Text(f, line, max_keep);
}

FILE* NAD_Open_File(const std::string& path, const char* mode) {
    return Open_File_Any_Case(path, mode);
}

int NAD_Folder_Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec) ? 1 : 0;
}

int NAD_Make_Folder(const std::string& path) {
    std::error_code ec;
    return fs::create_directory(path, ec) ? 0 : -1;
}

int NAD_Remove_File(const std::string& path) {
    return remove(path.c_str()) == 0 ? 0 : -1;
}

int NAD_Refresh_Mode() {
    return g_refresh_mode;
}

void NAD_Set_Refresh_Mode(int on) {
    g_refresh_mode = on ? 1 : 0;
}

void NAD_Warn_User(const char* text) {
    if (!text) return;
    if (g_refresh_mode)
        Frame_Error_Line(text);
    else if (g_hooks.message_box)
        g_hooks.message_box(text);
    else
        Default_Message_Box(text);
}

int NAD_Missing_Set_Sheet(const char* given, const char* active) {
    if (!g_refresh_mode && g_hooks.missing_set_sheet)
        return g_hooks.missing_set_sheet(given, active);
    if (!g_refresh_mode && Screen_Is_Open()) return NAD_Warning_Sheet(given, active);
    // Without a sheet the user learns of the switch on the console.
    char text[1024];
    snprintf(text, sizeof text,
             "Warnung: Das mit dem Programm verknüpfte NAD «%s» kann nicht gefunden werden. "
             "Um die Stabilität des Programms zu gewährleisten, wird auf das NAD «%s» "
             "umgeschaltet.",
             given ? given : "", active ? active : "");
    Frame_Error_Line(text);
    return 0;
}

int NAD_Open_Selection_Sheet() {
    if (g_refresh_mode) return 0;
    if (g_hooks.selection_sheet) return g_hooks.selection_sheet();
    // The sheet waits for the user: without a screen there is none to show.
    return Screen_Is_Open() ? NAD_Selection_Sheet() : 0;
}

void NAD_Draw_Transparent_DIB(const NAD_DIB_Call& call) {
    if (g_hooks.draw_dib) {
        g_hooks.draw_dib(call);
        return;
    }
    if (!Screen_Is_Open()) return;
    // The annex pictures are named by their place in DATA. An installation
    // that keeps them with the program's other pictures has them where the
    // host looks up a name relative to its picture folders.
    std::string file = call.file;
    const char* data = KWSGetEnv("DATA");
    if (data && Resolve_Picture_Path(file.c_str()).empty()) {
        const std::string prefix = std::string(data) + "/";
        if (file.compare(0, prefix.size(), prefix) == 0) file.erase(0, prefix.size());
    }
    pxDrawPartialTransparentDIB(file.c_str(), call.s1, call.s2, call.s3, call.s4, call.x1, call.y1,
                                call.x2, call.y2, call.mode, call.b, call.r, call.g, call.bl);
}

void NAD_Set_Host_Hooks(const NAD_Host_Hooks* hooks) {
    g_hooks = hooks ? *hooks : NAD_Host_Hooks{};
}
