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

bool Equal_No_Case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (toupper(static_cast<unsigned char>(a[i])) != toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Names of the entries of dir; none when dir cannot be listed.
void List_Dir(const fs::path& dir, std::vector<std::string>& names) {
    std::error_code        ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
}

// The path with each component matched without regard to case; empty when a
// component is not there.
std::string Resolve_No_Case(const std::string& path) {
    std::error_code ec;
    fs::path        p(path);
    fs::path        done = p.root_path();
    for (const auto& part : p.relative_path()) {
        fs::path next = done.empty() ? part : done / part;
        if (!fs::exists(next, ec)) {
            std::vector<std::string> names;
            std::string              found;
            List_Dir(done.empty() ? fs::path(".") : done, names);
            for (const auto& n : names)
                if (Equal_No_Case(n, part.string())) {
                    found = n;
                    break;
                }
            if (found.empty()) return std::string();
            next = done.empty() ? fs::path(found) : done / found;
        }
        done = next;
    }
    return done.string();
}

void Default_Message_Box(const char* text) {
    PrintMessageText(text);
}

} // namespace

bool NAD_Read_Line(FILE* f, std::string& line, size_t max_keep) {
    line.clear();
    if (!f) return false;
    const int size = static_cast<int>(std::min<size_t>(max_keep, INT_MAX - 1)) + 1;
    line.resize(static_cast<size_t>(size));
    const int got = Read_Text_Line(f, line.data(), size);
    line.resize(got > 0 ? static_cast<size_t>(got - 1) : 0);
    return got > 1 || !(feof(f) || ferror(f));
}

FILE* NAD_Open_File(const std::string& path, const char* mode) {
    // A file only read is outside data: a FIFO or a link in its place is refused.
    const bool read_only = mode[0] == 'r' && !strchr(mode, '+');
    auto       open_file = [&](const std::string& name) {
        return read_only ? Open_Regular_For_Reading(name.c_str()) : fopen(name.c_str(), mode);
    };
    FILE* f = open_file(path);
    if (f || mode[0] != 'r') return f;
    std::string resolved = Resolve_No_Case(path);
    return resolved.empty() ? nullptr : open_file(resolved);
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
