#include "profiles/profile_manager.h"

#include "base/message.h"
#include "base/safe_file.h"
#include "host/gfx/bitmap.h"
#include "host/gfx/colour.h"
#include "host/gfx/font.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/gfx/screen_save.h"
#include "host/gfx/sheet_frames.h"
#include "host/services/environment.h"
#include "host/ui/sleep.h"
#include "host/ui/spawn.h"

#include <cctype>
#include <list>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kAnswer_Size = 101; // one line of at most 100 characters

const char kNew_Tool_Title[] = "KWS - Profilmanager 2.0";
const char kOld_Tool_Title[] = "KWS - Profilmanager";

struct Manager_State {
    int                               switch_on = 0;
    int                               presence = -1; // -1 untested, 0 absent, 1 present
    int                               modeller = -1;
    std::optional<std::string>        default_name;
    std::optional<std::string>        filter;
    char                              answer[kAnswer_Size] = {};
    std::list<Profile_Manager_Record> cache; // in the order of loading; never shrinks
    void (*enable_hook)() = nullptr;
    Profile_Manager_Message_Fn      message = nullptr;
    const Profile_Manager_Wait_Box* wait_box = nullptr;
};

Manager_State g;

// Case-insensitive comparison that folds letters to lower case, C locale.
int Compare_Folded(const std::string& a, const char* b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a.c_str());
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (;; ++p, ++q) {
        const int c = tolower(*p), d = tolower(*q);
        if (c != d || c == 0) return c - d;
    }
}

bool Same_Folded(const std::string& a, const char* b) {
    return !a.empty() && Compare_Folded(a, b) == 0;
}

// 1 when the file exists and (with executable) may be executed.
int Host_Program_Present(const char* relative, bool executable) {
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) return 0;
    const std::string path = std::string(exec) + relative;
    return access(path.c_str(), executable ? X_OK : F_OK) == 0 ? 1 : 0;
}

// The lines as one message: one box in the window.
void Default_Message(const char* const* lines, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += '\n';
        text += lines[i] ? lines[i] : "";
    }
    if (!text.empty()) Msg_Printf("%s", text.c_str());
}

void Show_Message(const char* const* lines, int count) {
    (g.message ? g.message : Default_Message)(lines, count);
}

// The record at index of an open database (200 bytes each): 1, 0 or -1 as
// Read_Profile_Manager_Record.
int Read_Record_At(FILE* f, long index, Profile_Manager_Record& r) {
    if (fseek(f, index * kManager_Record_Size, SEEK_SET) != 0) return 0;
    return Read_Profile_Manager_Record(f, r);
}

struct File_Closer {
    void operator()(FILE* f) const { fclose(f); }
};
using File_Ptr = std::unique_ptr<FILE, File_Closer>;

// ---- The waiting box of the host screen ----

// The box about the screen's centre: a sheet box on the grey of the
// animation's frames, the two lines of text and, left of them, the frames
// of the strip picture (18 of 63 x 63 pixels side by side).
struct Screen_Box_State {
    int  cx = 0, cy = 0;
    bool saved = false;
};
Screen_Box_State g_screen_box;

void Screen_Box_Open() {
    g_screen_box = Screen_Box_State{};
    if (!Screen_Is_Open()) return;
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    g_screen_box.cx = cx;
    g_screen_box.cy = cy;
    g_screen_box.saved = Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55) == 0;
    const int before = pxQFgc(nullptr);
    Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
    pxFgc(Nearest_Color_Index(192, 192, 192));
    pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
    pxFgc(BLACK_CI);
    Pop_RFont(4096);
    pxText(cx - 25, cy - 5, "Warte auf Antwort", 17);
    pxText(cx - 25, cy + 13, "des Profilmanagers", 18);
    Push_RFont();
    pxFgc(before);
    pxFlsh();
}

void Screen_Box_Frame(int index) {
    if (!Screen_Is_Open()) return;
    const int cx = g_screen_box.cx, cy = g_screen_box.cy;
    pxDrawPartialTransparentDIB("Anima1.bmp", 63 * index, 0, 63 * index + 62, 62, cx - 100, cy - 30,
                                cx - 38, cy + 32, 201, -1, -1, -1, -1);
    pxFlsh();
}

void Screen_Box_Close() {
    if (g_screen_box.saved && Screen_Is_Open()) {
        const int cx = g_screen_box.cx, cy = g_screen_box.cy;
        Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
        pxFlsh();
    }
    g_screen_box = Screen_Box_State{};
}

const Profile_Manager_Wait_Box kScreen_Box{Screen_Box_Open, Screen_Box_Frame, Screen_Box_Close};

} // namespace

void Enable_Catalox() {
    g.switch_on = 1;
    if (g.enable_hook) g.enable_hook();
}

void Set_Catalox_Enable_Hook(void (*hook)()) {
    g.enable_hook = hook;
}

int Catalox_Available() {
    if (!g.switch_on) return 0;
    // The tool is started as EXEC/Catalox, so that file is what must be there.
    if (g.presence < 0) g.presence = Host_Program_Present("/Catalox", true);
    return g.presence;
}

int Modeller_Available() {
    if (g.modeller < 0) g.modeller = Host_Program_Present("/ZT-SECT/Shapedit.exe", false);
    return g.modeller;
}

void Catalox_Set_Default(const char* name) {
    g.default_name.reset();
    if (!name) return;
    std::string text(name);
    for (char& c : text)
        if (c == ' ') c = '~';
    g.default_name = text;
}

void Catalox_Set_Filter(const char* filter) {
    g.filter.reset();
    if (filter) g.filter = std::string(filter);
}

const char* Run_Profile_Manager(int transfer) {
    const char* exec = KWSGetEnv("EXEC");
    if (!exec) return nullptr;
    const bool        new_tool = g.switch_on && Catalox_Available() == 1;
    const std::string path = std::string(exec) + (new_tool ? "/Catalox" : "/PROFILE");
    const char*       title = new_tool ? kNew_Tool_Title : kOld_Tool_Title;
    const int         title_length = static_cast<int>(strlen(title));

    if (FindKWSWindow(title, title_length)) {
        const char* lines[] = {"Der Profilmanager ist bereits aktiv.",
                               "Bitte schließen Sie das Fenster", "und versuchen es erneut."};
        Show_Message(lines, 3);
        return nullptr;
    }

    if (!transfer) {
        const std::string old_path = std::string(exec) + "/PROFILE";
        const char*       argv[] = {old_path.c_str(), nullptr};
        KWSSpawnv(KWS_SPAWN_NOWAIT, old_path.c_str(), argv);
        return nullptr;
    }

    std::vector<std::string> args{path, "TRANSFER"};
    if (new_tool) {
        if (g.default_name) args.push_back("DEFAULT=" + *g.default_name);
        if (g.filter) args.push_back("FILTER=" + *g.filter);
    }
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    // A tool that cannot be started has nothing to answer; waiting would
    // only read an answer file left from elsewhere.
    if (KWSSpawnv(KWS_SPAWN_NOWAIT, path.c_str(), argv.data()) < 0) {
        // The host's line on standard error is not seen in the window.
        const char* lines[] = {"Der KWS-Profilmanager", path.c_str(),
                               "kann nicht gestartet werden."};
        Show_Message(lines, 3);
        return nullptr;
    }

    const Profile_Manager_Wait_Box* box = g.wait_box ? g.wait_box : &kScreen_Box;
    if (box->open) box->open();
    bool open = false;
    for (int i = 0; i < 30 && !open; ++i) {
        open = FindKWSWindow(title, title_length) != 0;
        if (!open) KWSSleep(100);
    }
    for (int frame = 0; open && FindKWSWindow(title, title_length); frame = (frame + 1) % 18) {
        if (box->frame) box->frame(frame);
        KWSSleep(60);
    }
    if (box->close) box->close();

    const char* temp = KWSGetEnv("TEMP");
    if (!temp) return nullptr;
    const std::string answer_path = std::string(temp) + "/PROFIL";
    FILE*             f = Open_Untrusted_For_Reading(answer_path.c_str());
    if (!f) return nullptr;
    // One line of at most 100 characters; its line end (LF or CR LF) is
    // dropped only when there is one.
    char* line = fgets(g.answer, kAnswer_Size, f);
    fclose(f);
    if (!line) g.answer[0] = '\0';
    size_t n = strlen(g.answer);
    if (n > 0 && g.answer[n - 1] == '\n') g.answer[--n] = '\0';
    if (n > 0 && g.answer[n - 1] == '\r') g.answer[--n] = '\0';
    while (n > 0 && g.answer[n - 1] == ' ') g.answer[--n] = '\0';
    size_t start = 0;
    while (g.answer[start] == ' ') ++start;
    memmove(g.answer, g.answer + start, n - start + 1);
    remove(answer_path.c_str());
    return g.answer;
}

const Profile_Manager_Record* Find_Profile_Manager_Record(const char* name) {
    if (!name) return nullptr;
    for (const Profile_Manager_Record& r : g.cache)
        if (Same_Folded(r.name, name) || Same_Folded(r.alias, name)) return &r;
    std::unique_ptr<Profile_Manager_Record> loaded = Load_Profile_Manager_Record(name);
    if (!loaded) return nullptr;
    g.cache.push_back(std::move(*loaded));
    return &g.cache.back();
}

std::unique_ptr<Profile_Manager_Record> Load_Profile_Manager_Record(const char* name) {
    if (!name) return nullptr;
    const char* data = KWSGetEnv("DATA");
    if (!data) return nullptr;
    const std::string path = std::string(data) + "/ProfilData.bin";
    File_Ptr          f(Open_Regular_For_Reading(path.c_str()));
    if (!f) return nullptr;
    if (fseek(f.get(), 0, SEEK_END) != 0) return nullptr;
    const long size = ftell(f.get());
    // Records are counted in whole records: a short tail is no record.
    const long count = size > 0 ? size / kManager_Record_Size : 0;
    if (count < 1) return nullptr;

    auto r = std::make_unique<Profile_Manager_Record>();
    if (Read_Record_At(f.get(), 0, *r) == 1 && Same_Folded(r->name, name)) return r;
    const long hi_start = count - 1;
    if (hi_start > 0 && Read_Record_At(f.get(), hi_start, *r) == 1 && Same_Folded(r->name, name))
        return r;

    // Binary search by name strictly between the first and the last record.
    long lo = 0, hi = hi_start, mid = hi_start / 2;
    while (mid != 0) {
        if (Read_Record_At(f.get(), mid, *r) != 1) break;
        const int cmp = Compare_Folded(r->name, name);
        if (cmp == 0 && !r->name.empty()) return r;
        long next;
        if (cmp < 0) {
            next = (hi + mid) / 2;
            lo = mid;
        } else {
            next = (lo + mid) / 2;
            hi = mid;
        }
        if (next == mid) break;
        mid = next;
    }

    // Scan by alias; records without an alias are passed over.
    if (fseek(f.get(), 0, SEEK_SET) != 0) return nullptr;
    for (;;) {
        const int rc = Read_Profile_Manager_Record(f.get(), *r);
        if (rc == 0) return nullptr;
        if (rc == 1 && Same_Folded(r->alias, name)) return r;
    }
}

int Read_Profile_Manager_Record(FILE* file, Profile_Manager_Record& record) {
    if (!file) return 0;
    unsigned char b[kManager_Record_Size];
    if (fread(b, 1, sizeof b, file) != sizeof b) return 0;
    const int code = b[0] >> 4, p = b[0] & 0x0F, ln = b[1], la = b[2];
    if (code > 9 || ln + la > kManager_Text_Size) return -1;

    unsigned char text[kManager_Text_Size];
    for (int i = 0; i < ln + la; ++i)
        text[i] = b[kManager_Text_Offset + i] ^ Manager_Scramble_Byte(p, i);
    record.kind = kManager_Kind_Letters[code];
    record.type_number = b[3];
    record.attr_a = b[4] >> 7 & 1;
    record.attr_b = b[4] >> 6 & 1;
    record.attr_c = b[4] >> 3 & 7;
    record.attr_d = b[4] & 7;
    record.name.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(ln));
    record.alias.assign(reinterpret_cast<const char*>(text) + ln, static_cast<size_t>(la));
    for (int i = 0; i < kManager_Values; ++i)
        record.values[i] = Get_Float_LE(b + kManager_Values_Offset + 4 * i);
    record.values[12] *= 0.1f;
    record.values[13] *= 0.1f;
    if (record.kind == 'Z') record.values[1] = 2.0f * record.values[1] - record.values[2];
    return 1;
}

void Set_Profile_Manager_Message(Profile_Manager_Message_Fn fn) {
    g.message = fn;
}

void Set_Profile_Manager_Wait_Box(const Profile_Manager_Wait_Box* box) {
    g.wait_box = box;
}

void Reset_Profile_Manager_State() {
    g = Manager_State{};
}
