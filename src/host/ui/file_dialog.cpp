#include "host/ui/file_dialog.h"

#include "host/gfx/charset.h"
#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/sheet_internal.h"
#include "host/ui/ui_draw.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fnmatch.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Setup {
    std::string              title = "Datei";
    std::string              folder; // where the next run starts; empty: home
    std::vector<std::string> patterns;
    int                      length = 261;
    int                      mode = 0;
} g_setup;

constexpr int kCancel = 1, kOk = 2, kList = 10, kName = 11;
constexpr int kRow = 18;

std::string Home() {
    const char* h = getenv("HOME");
    if (h && *h) return h;
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string("/");
}

std::string Slashes(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

// A start folder as the system writes it: "C:\..." lies in the home folder.
std::string Start_Folder(const char* given) {
    std::string s = given ? Slashes(given) : std::string();
    if (s.size() >= 2 && isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':') {
        std::string rest = s.substr(2);
        while (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
        s = rest.empty() ? Home() : Home() + "/" + rest;
    }
    return s;
}

bool Is_Dir(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

std::string Clean(std::string p) {
    // "a//b", "a/./b" and "a/b/.." read as the folder they name.
    std::vector<std::string> parts;
    const bool               absolute = !p.empty() && p[0] == '/';
    size_t                   at = 0;
    while (at <= p.size()) {
        size_t            next = p.find('/', at);
        const std::string part =
            p.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (next == std::string::npos) break;
        at = next + 1;
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    return out.empty() ? "." : out;
}

std::string Parent(const std::string& p) {
    const size_t slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : p.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::vector<std::string> Patterns_Of(const char* filter) {
    std::vector<std::string> out;
    if (!filter) return out;
    std::string  f(filter);
    const size_t open = f.find('('), close = f.rfind(')');
    if (open != std::string::npos && close != std::string::npos && close > open)
        f = f.substr(open + 1, close - open - 1);
    size_t at = 0;
    while (at <= f.size()) {
        size_t      next = f.find(';', at);
        std::string p = f.substr(at, next == std::string::npos ? std::string::npos : next - at);
        while (!p.empty() && p.front() == ' ') p.erase(0, 1);
        while (!p.empty() && p.back() == ' ') p.pop_back();
        if (p == "*.*" || p == "*") return {}; // every file
        if (!p.empty()) out.push_back(p);
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return out;
}

bool Matches(const std::string& name) {
    if (g_setup.patterns.empty()) return true;
    for (const std::string& p : g_setup.patterns)
        if (fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
    return false;
}

struct Entry {
    std::string name; // file system bytes
    bool        folder;
};

struct Chooser {
    std::string        folder;
    std::vector<Entry> entries;
    std::string        name; // file system bytes
    int                selected = -1;
    std::string        note; // CP850
    int                area = 0;
    int                x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int                result = 0; // kOk when chosen

    void Read_Folder() {
        entries.clear();
        selected = -1;
        std::vector<Entry> dirs, files;
        if (DIR* d = opendir(folder.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string n = e->d_name;
                if (n == "." || n == ".." || n[0] == '.') continue;
                if (Is_Dir(Join(folder, n)))
                    dirs.push_back({n, true});
                else if (Matches(n))
                    files.push_back({n, false});
            }
            closedir(d);
        }
        auto by_name = [](const Entry& a, const Entry& b) {
            const int c = strcasecmp(a.name.c_str(), b.name.c_str());
            return c != 0 ? c < 0 : a.name < b.name;
        };
        std::sort(dirs.begin(), dirs.end(), by_name);
        std::sort(files.begin(), files.end(), by_name);
        if (folder != "/") entries.push_back({"..", true});
        entries.insert(entries.end(), dirs.begin(), dirs.end());
        entries.insert(entries.end(), files.begin(), files.end());
        Resize_Origin_of_Scrollable_Area_PS(area, 10, static_cast<int>(entries.size()) * kRow + 8);
        Set_Scrollable_Area_PS(area, 0, 0);
    }

    std::string Shown(const std::string& bytes) const {
        return Utf8_To_Cp850(bytes.data(), bytes.size());
    }

    void Draw_Fields() const {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // where the sheet stands now
        if (!Prop_Sheet_Screen_Rect(&x1, &y1, &x2, &y2)) return;
        Ui_Drawing keep;
        // The folder line.
        Ui_Fill(x1 + 10, y1 + 30, x2 - 10, y1 + 50, Ui_Sheet_Colour());
        Ui_Text(x1 + 12, y1 + 45, kUi_Font, BLACK_CI, "Ordner:");
        pxView(x1 + 70, y1 + 30, x2 - 12, y1 + 50);
        Ui_Text(x1 + 70, y1 + 45, kUi_Font, BLACK_CI, Shown(folder).c_str());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        // The name field with its caret.
        const int fy = y2 - 86;
        Ui_Fill(x1 + 10, fy - 4, x2 - 10, fy + 40, Ui_Sheet_Colour());
        Ui_Text(x1 + 12, fy + 14, kUi_Font, BLACK_CI, "Dateiname:");
        Ui_Fill(x1 + 90, fy, x2 - 12, fy + 19, Ui_Field_Colour());
        Ui_Bevel(x1 + 90, fy, x2 - 12, fy + 19, false, 1);
        pxView(x1 + 92, fy + 1, x2 - 14, fy + 18);
        std::string text = Shown(name);
        int         w = Ui_Text_Width(kUi_Font, text.c_str());
        const int   room = (x2 - 14) - (x1 + 96) - 4;
        const int   tx = x1 + 96 - std::max(0, w - room);
        Ui_Text(tx, fy + 14, kUi_Font, BLACK_CI, text.c_str());
        Ui_Fill(tx + w + 1, fy + 3, tx + w + 1, fy + 16, Nearest_RGB_Color(0, 0, 255));
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        if (!note.empty())
            Ui_Text(x1 + 90, fy + 36, kUi_Font, Nearest_RGB_Color(200, 0, 0), note.c_str());
    }

    // The path the name stands for.
    std::string Path() const {
        std::string n = Slashes(name);
        if (n.rfind("~/", 0) == 0) n = Home() + n.substr(1);
        return Clean(n[0] == '/' ? n : Join(folder, n));
    }

    // Takes the name: opens a folder or chooses a file; true when chosen.
    bool Take(char* out) {
        if (name.empty()) return false;
        const std::string path = Path();
        if (Is_Dir(path)) {
            folder = path;
            name.clear();
            note.clear();
            Read_Folder();
            return false;
        }
        if ((g_setup.mode & KWS_FILE_MUST_EXIST) && !Exists(path)) {
            note = "Die Datei existiert nicht.";
            return false;
        }
        if (!Is_Dir(Parent(path))) {
            note = "Der Ordner existiert nicht.";
            return false;
        }
        if (static_cast<int>(path.size()) + 1 > std::max(1, g_setup.length)) {
            note = "Der Dateiname ist zu lang.";
            return false;
        }
        memcpy(out, path.c_str(), path.size() + 1);
        g_setup.folder = Parent(path);
        return true;
    }
};

void Paint_List(int, int, int sy, int x1, int y1, int x2, int y2, void* data) {
    const Chooser& c = *static_cast<const Chooser*>(data);
    Ui_Bevel(x1 - 2, y1 - 2, x2 + 2, y2 + 2, false, 2);
    pxView(x1, y1, x2, y2);
    Ui_Fill(x1, y1, x2, y2, Ui_Field_Colour());
    for (int i = std::max(0, sy / kRow - 1); i < static_cast<int>(c.entries.size()); ++i) {
        const int top = y1 + 4 + i * kRow - sy;
        if (top > y2) break;
        const bool lit = i == c.selected;
        if (lit) Ui_Fill(x1 + 2, top, x2 - 2, top + kRow - 1, Ui_Title_Colour());
        const Entry&      e = c.entries[i];
        const std::string shown = c.Shown(e.name) + (e.folder && e.name != ".." ? "/" : "");
        Ui_Text(x1 + 8, top + 13, e.folder ? kUi_Bold : kUi_Font,
                lit ? Ui_Field_Colour() : BLACK_CI, shown.c_str());
    }
}

int Chooser_Key(int key, void* data) {
    Chooser& c = *static_cast<Chooser*>(data);
    if (key == 8) {
        // One character of UTF-8 off the end.
        while (!c.name.empty() && (static_cast<unsigned char>(c.name.back()) & 0xC0) == 0x80)
            c.name.pop_back();
        if (!c.name.empty()) c.name.pop_back();
    } else if (key == 328 || key == 336) {
        if (c.entries.empty()) return 0;
        const int n = static_cast<int>(c.entries.size());
        c.selected = std::clamp(c.selected + (key == 328 ? -1 : 1), 0, n - 1);
        if (!c.entries[c.selected].folder) c.name = c.entries[c.selected].name;
        Sheet_Paint_Area(c.area);
    } else if (key >= 32 && key <= 255 && key != 127) {
        const char b = static_cast<char>(key);
        c.name += Cp850_To_Utf8(&b, 1);
    } else {
        return 0;
    }
    c.note.clear();
    c.Draw_Fields();
    return 0;
}

} // namespace

void InitKWSGetFileNameEx(const char* title, const char* start_folder, const char* filter,
                          int length, int mode) {
    g_setup.title = title && *title ? title : "Datei";
    g_setup.folder = Start_Folder(start_folder);
    g_setup.patterns = Patterns_Of(filter);
    g_setup.length = length > 0 ? length : 261;
    g_setup.mode = mode;
}

int KWSGetFileNameEx(char* name) {
    if (!name || !Screen_Is_Open()) return 1;
    Chooser c;
    c.folder = g_setup.folder.empty() ? Home() : Clean(g_setup.folder);
    if (!Is_Dir(c.folder)) c.folder = Home();

    const int w = std::min(560, NPIXEL_X - 20), h = std::min(460, NPIXEL_Y - 20);
    c.x1 = (NPIXEL_X - w) / 2;
    c.y1 = (NPIXEL_Y - h) / 2;
    c.x2 = c.x1 + w - 1;
    c.y2 = c.y1 + h - 1;
    Check_Prop_Sheet_Frames(&c.x1, &c.y1, &c.x2, &c.y2);
    Define_Prop_Sheet(c.x1, c.y1, c.x2, c.y2, 1, 0, g_setup.title.c_str(), 8, 1);
    const int ax1 = c.x1 + 12, ay1 = c.y1 + 58, ax2 = c.x2 - 12 - 17, ay2 = c.y2 - 98;
    Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, kList);
    c.area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 1, 0, 10, 10, Paint_List, &c, 1);
    const int slider = Add_VSlider_to_Scrollable_Area(c.area, 5, 10, -1, 0);
    Add_Escape_Area_to_PS(c.x1 + 90, c.y2 - 86, c.x2 - 12, c.y2 - 67, 1, kName);
    Add_Single_Button_to_PS(12, h - 34, 1, SYMBOLIC_BREAK_RASTER, kCancel);
    Add_Single_Button_to_PS(w - 44, h - 34, 1, SYMBOLIC_OK_RASTER, kOk);
    Set_Windows_Break_Button(kCancel);
    Set_Windows_OK_Button(kOk);
    Sheet_Set_Key_Handler(Chooser_Key, &c);
    c.Read_Folder();
    Activate_Prop_Sheet();
    c.Draw_Fields();

    int result = 1;
    for (;;) {
        Change_Activity_PS(slider,
                           static_cast<int>(c.entries.size()) * kRow + 8 > ay2 - ay1 ? 1 : -1);
        const int code = Edit_Prop_Sheet();
        if (code == 0 || code == kCancel) break;
        if (code == kOk) {
            if (c.Take(name)) {
                result = 0;
                break;
            }
        } else if (code == kList) {
            int sx = 0, sy = 0, lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
            Inquire_Scrollable_Area_PS(c.area, &sx, &sy);
            Prop_Sheet_Element_Rect(c.area, &lx1, &ly1, &lx2, &ly2);
            const int row = (M_YPOS - ly1 - 4 + sy) / kRow;
            Ui_Track_Release(lx1, ly1, lx2, ly2, nullptr, nullptr);
            if (row >= 0 && row < static_cast<int>(c.entries.size())) {
                const Entry e = c.entries[row];
                c.note.clear();
                if (e.folder) {
                    c.folder = e.name == ".." ? Parent(c.folder) : Join(c.folder, e.name);
                    c.Read_Folder();
                } else if (row == c.selected && c.name == e.name) {
                    if (c.Take(name)) {
                        result = 0;
                        break;
                    }
                } else {
                    c.selected = row;
                    c.name = e.name;
                }
            }
        }
        Sheet_Paint_Area(c.area);
        c.Draw_Fields();
    }
    Undefine_Prop_Sheet();
    return result;
}
