#include "host/ui/help_view.h"

#include "host/gfx/charset.h"
#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/services/environment.h"
#include "host/services/file_ops.h"
#include "host/ui/prop_sheet.h"
#include "host/ui/sheet_internal.h"
#include "host/ui/ui_draw.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace {

struct Help_State {
    std::string folder, file; // as given to Init_Helpview
    std::string in_use;       // the file found last
    std::string last_topic;
} g_help;

constexpr int kClose_Code = 1;

bool Is_File(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// name inside folder, looked up without regard to case.
std::string In_Folder(const std::string& folder, const std::string& name) {
    if (folder.empty() || name.empty()) return {};
    const std::string exact = folder + "/" + name;
    if (Is_File(exact)) return exact;
    DIR* d = opendir(folder.c_str());
    if (!d) return {};
    std::string found;
    while (dirent* e = readdir(d))
        if (strcasecmp(e->d_name, name.c_str()) == 0 && Is_File(folder + "/" + e->d_name)) {
            found = folder + "/" + e->d_name;
            break;
        }
    closedir(d);
    return found;
}

std::string Slashes(std::string s) {
    for (char& c : s)
        if (c == '\\') c = '/';
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

std::string Find_Help_File() {
    std::string  folder = g_help.folder, name = g_help.file;
    const size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        folder = folder.empty() ? name.substr(0, slash) : folder + "/" + name.substr(0, slash);
        name = name.substr(slash + 1);
    }
    std::string path = In_Folder(folder, name);
    if (path.empty())
        if (const char* data = KWSGetEnv("DATA"))
            path = In_Folder(std::string(data) + "/help", name);
    return path;
}

bool Starts_With(const std::string& s, const char* head) {
    return s.compare(0, strlen(head), head) == 0;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// ---- The viewer ----

struct Viewer {
    std::vector<Help_Line> lines;
    int                    line_h = 16;
    int                    area = 0;
    int                    text_w = 0;
};

void Paint_Text(int, int sx, int sy, int x1, int y1, int x2, int y2, void* data) {
    const Viewer& v = *static_cast<const Viewer*>(data);
    Ui_Fill(x1 - 2, y1 - 2, x2 + 2, y1 - 1, GetKWSColor(-3));
    Ui_Fill(x1 - 2, y1 - 2, x1 - 1, y2 + 2, GetKWSColor(-3));
    Ui_Fill(x1 - 2, y2 + 1, x2 + 2, y2 + 2, GetKWSColor(-2));
    Ui_Fill(x2 + 1, y1 - 2, x2 + 2, y2 + 2, GetKWSColor(-2));
    pxView(x1, y1, x2, y2);
    Ui_Fill(x1, y1, x2, y2, Ui_Field_Colour());
    const int first = std::max(0, sy / v.line_h - 1);
    for (int i = first; i < static_cast<int>(v.lines.size()); ++i) {
        const int base = y1 + 8 + (i + 1) * v.line_h - sy;
        if (base - v.line_h > y2) break;
        const Help_Line& l = v.lines[i];
        Ui_Text(x1 + 10 + l.indent - sx, base, l.bold ? kUi_Bold : kUi_Font, BLACK_CI,
                l.text.c_str());
    }
}

int Viewer_Key(int key, void* data) {
    Viewer& v = *static_cast<Viewer*>(data);
    int     sx = 0, sy = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Inquire_Scrollable_Area_PS(v.area, &sx, &sy);
    Prop_Sheet_Element_Rect(v.area, &x1, &y1, &x2, &y2);
    const int page = std::max(v.line_h, (y2 - y1) - v.line_h);
    switch (key) {
    case 328: sy -= v.line_h; break; // Up
    case 336: sy += v.line_h; break; // Down
    case 329: sy -= page; break;     // PgUp
    case 337: sy += page; break;     // PgDn
    case 327: sy = 0; break;         // Home
    case 335: sy = 1 << 28; break;   // End
    default: return 0;
    }
    Set_Scrollable_Area_PS(v.area, sx, sy);
    Sheet_Paint_Area(v.area);
    return 0;
}

void Show(const std::string& title, const Help_Topic& topic) {
    const int w = std::min(640, NPIXEL_X - 40), h = std::min(520, NPIXEL_Y - 40);
    int       x1 = (NPIXEL_X - w) / 2, y1 = (NPIXEL_Y - h) / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title.c_str(), 8, 1);
    Viewer v;
    v.line_h = Ui_Line_Height(kUi_Font) + 3;
    const int ax1 = x1 + 12, ay1 = y1 + 36, ax2 = x2 - 12 - 17, ay2 = y2 - 46;
    v.text_w = ax2 - ax1 - 20;
    v.lines = Layout_Help_Topic(topic, v.text_w);
    v.area = Add_Scrollable_Area_to_PS(ax1, ay1, ax2, ay2, 1, 0, 10, 10, Paint_Text, &v, 1);
    const int slider = Add_VSlider_to_Scrollable_Area(v.area, 5, 10, -1, 0);
    Set_VSlider_Speed(slider, 0.1, 0.0);
    const int extent = static_cast<int>(v.lines.size() + 1) * v.line_h + 16;
    Resize_Origin_of_Scrollable_Area_PS(v.area, ax2 - ax1, extent);
    Change_Activity_PS(slider, extent > ay2 - ay1 ? 1 : -1);
    Add_Text_Button_to_PS(w - 112, h - 36, 96, 26, "Schließen", kClose_Code);
    Set_Windows_Break_Button(kClose_Code);
    Set_Windows_OK_Button(kClose_Code);
    Sheet_Set_Key_Handler(Viewer_Key, &v);
    Activate_Prop_Sheet();
    // Closing ends the help, and so does the end of the event script (0).
    for (int code = Edit_Prop_Sheet(); code != kClose_Code && code != 0;) code = Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

} // namespace

void Init_Helpview(const char* folder, const char* file) {
    g_help.folder = folder ? Slashes(folder) : std::string();
    g_help.file = file ? Slashes(file) : std::string();
    g_help.in_use.clear();
}

int Read_Help_File(const char* path, std::vector<Help_Topic>& topics, std::string* error) {
    topics.clear();
    FILE* f = Host_Open_Regular_File(path);
    if (!f) {
        if (error) *error = std::string("cannot read ") + (path ? path : "(none)");
        return -1;
    }
    std::string line;
    int         number = 0, c = 0;
    Help_Topic* current = nullptr;
    bool        title_allowed = false;
    while (c != EOF) {
        line.clear();
        while ((c = fgetc(f)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
        if (c == EOF && line.empty()) break;
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Starts_With(line, "@@")) {
            line.erase(0, 1);
        } else if (Starts_With(line, "@rem")) {
            continue;
        } else if (Starts_With(line, "@topic")) {
            const std::string name = Trim(line.substr(6));
            if (name.empty() || line.size() < 7 || (line[6] != ' ' && line[6] != '\t')) {
                fclose(f);
                if (error) *error = "line " + std::to_string(number) + ": a topic without a name";
                return -1;
            }
            topics.push_back(Help_Topic{name, name, {}});
            current = &topics.back();
            title_allowed = true;
            continue;
        } else if (Starts_With(line, "@head")) {
            // kept as it stands: the layout makes it a heading
        } else if (Starts_With(line, "@title") && current && title_allowed) {
            current->title = Trim(line.substr(6));
            title_allowed = false;
            continue;
        }
        if (!current) continue; // the file's head
        title_allowed = false;
        current->lines.push_back(line);
    }
    fclose(f);
    // Blank lines at a topic's end show nothing.
    for (Help_Topic& t : topics)
        while (!t.lines.empty() && Trim(t.lines.back()).empty()) t.lines.pop_back();
    return 0;
}

std::vector<Help_Line> Layout_Help_Topic(const Help_Topic& topic, int width) {
    std::vector<Help_Line> out;
    out.push_back({topic.title, 0, true});
    out.push_back({});
    std::string paragraph;
    bool        item = false;
    auto        flush = [&] {
        if (paragraph.empty()) return;
        const int indent = item ? 14 : 0;
        bool      first = true;
        for (const std::string& piece :
             Ui_Wrap(paragraph, kUi_Font, std::max(40, width - indent))) {
            if (item && first)
                out.push_back({piece, 0, false});
            else
                out.push_back({piece, indent, false});
            first = false;
        }
        paragraph.clear();
        item = false;
    };
    for (const std::string& raw : topic.lines) {
        const std::string text = Trim(raw);
        if (text.empty()) {
            flush();
            if (!out.empty() && !out.back().text.empty()) out.push_back({});
            continue;
        }
        if (Starts_With(raw, "@head")) {
            flush();
            out.push_back({Trim(raw.substr(5)), 0, true});
            continue;
        }
        if (Starts_With(raw, "  ")) {
            flush();
            out.push_back({raw.substr(2), 14, false});
            continue;
        }
        if (Starts_With(text, "- ")) {
            flush();
            item = true;
            paragraph = text;
            continue;
        }
        paragraph += paragraph.empty() ? text : " " + text;
    }
    flush();
    while (!out.empty() && out.back().text.empty()) out.pop_back();
    return out;
}

int Helpview(const char* topic) {
    const std::string wanted = topic ? topic : "";
    g_help.last_topic.clear();
    g_help.in_use = Find_Help_File();
    std::vector<Help_Topic> topics;
    std::string             why;
    const bool              readable =
        !g_help.in_use.empty() && Read_Help_File(g_help.in_use.c_str(), topics, &why) == 0;
    const Help_Topic* found = nullptr;
    for (const Help_Topic& t : topics)
        if (strcasecmp(t.name.c_str(), wanted.c_str()) == 0) found = &t;
    Help_Topic notice;
    if (!found) {
        notice.name = wanted;
        notice.title = "Hilfe";
        if (readable) {
            notice.lines = {"Zum Thema «" + wanted + "» ist keine Hilfe vorhanden."};
        } else {
            notice.lines = {"Die Hilfedatei " +
                                (g_help.file.empty() ? std::string("(keine)") : g_help.file) +
                                " ist nicht lesbar.",
                            "", "Bitte prüfen Sie die Installation."};
        }
    } else {
        g_help.last_topic = found->name;
    }
    const Help_Topic& shown = found ? *found : notice;
    if (!Screen_Is_Open()) {
        const std::string line =
            "help: topic \"" + wanted +
            "\": " + (found ? shown.title : std::string(readable ? "unknown" : "no help file"));
        fprintf(stderr, "%s\n", Cp850_To_Utf8(line.c_str()).c_str());
        fflush(stderr);
    } else {
        Show("Hilfe - " + shown.title, shown);
    }
    return found ? 0 : readable ? 1 : -1;
}

const char* Helpview_File() {
    return g_help.in_use.c_str();
}

const char* Helpview_Last_Topic() {
    return g_help.last_topic.c_str();
}
