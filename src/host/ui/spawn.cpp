#include "host/ui/spawn.h"

#include "host/gfx/screen.h"
#include "host/services/environment.h"
#include "host/ui/sleep.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Tool_Title {
    std::string program; // file name without folder and ".exe"
    std::string title;   // code page 1252
};

const Tool_Title kKnown_Titles[] = {
    {"LoadPick", "KWS - Schnittgr\xF6\xDF"
                 "enauswahl"},
    {"KWOSelct", "KWS - Bauteilauswahl"},
    {"Drafteye", "KWS - Planbearbeitung"},
    {"Catalox", "KWS - Profilmanager 2.0"},
    {"PROFILE", "KWS - Profilmanager"},
};

struct Running_Tool {
    pid_t       pid;
    std::string title; // empty: the host knows no window of this program
};

std::vector<Tool_Title>   g_titles;  // set by KWS_Set_Tool_Window_Title
std::vector<Running_Tool> g_running; // started with mode 1 or 2, not yet reaped

bool Ends_With_Exe(const std::string& name) {
    return name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0;
}

// The program's file name without its folder and a ".exe" ending.
std::string Program_Key(const char* path) {
    const char* slash = strrchr(path, '/');
    const char* back = strrchr(path, '\\');
    if (back && (!slash || back > slash)) slash = back;
    std::string name(slash ? slash + 1 : path);
    if (Ends_With_Exe(name)) name.resize(name.size() - 4);
    return name;
}

std::string Window_Title_Of(const char* path) {
    const std::string key = Program_Key(path);
    for (const Tool_Title& t : g_titles)
        if (strcasecmp(t.program.c_str(), key.c_str()) == 0) return t.title;
    for (const Tool_Title& t : kKnown_Titles)
        if (strcasecmp(t.program.c_str(), key.c_str()) == 0) return t.title;
    return {};
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The entry of folder dir whose name is name without regard to case; empty
// when there is none.
std::string Case_Blind_Entry(const std::string& dir, const std::string& name) {
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::string found;
    while (dirent* e = readdir(d)) {
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    closedir(d);
    return found;
}

// '\' as a folder separator, no drive, each name looked up case-blind where
// the name as given is not there.
std::string Resolve(const char* raw) {
    std::string path(raw);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.size() >= 2 && isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
        path.erase(0, 2);
    if (path.empty() || Exists(path)) return path;

    std::string done = path[0] == '/' ? "/" : "";
    size_t      at = path[0] == '/' ? 1 : 0;
    while (at <= path.size()) {
        size_t            next = path.find('/', at);
        const std::string part =
            path.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const bool last = next == std::string::npos;
        if (!part.empty()) {
            const std::string dir = done.empty() ? "." : done;
            std::string       base = done.empty() || done.back() == '/' ? done : done + "/";
            std::string       entry = Exists(base + part) ? part : Case_Blind_Entry(dir, part);
            if (entry.empty() && last && Ends_With_Exe(part)) {
                const std::string bare = part.substr(0, part.size() - 4);
                entry = Exists(base + bare) ? bare : Case_Blind_Entry(dir, bare);
            }
            if (entry.empty()) return {};
            done = base + entry;
        }
        if (last) break;
        at = next + 1;
    }
    return done;
}

// Forgets the tools that have ended (their zombies are collected).
void Reap_Ended_Tools() {
    for (size_t i = 0; i < g_running.size();) {
        int         status = 0;
        const pid_t r = waitpid(g_running[i].pid, &status, WNOHANG);
        if (r == 0 || (r < 0 && errno == EINTR)) {
            ++i;
            continue;
        }
        // Ended, or no longer our child (ECHILD): either way its window is gone.
        g_running.erase(g_running.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

int Exit_Code(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Wait_Blocking(pid_t pid) {
    int status = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &status, 0);
        if (r == pid) break;
        if (r < 0 && errno == EINTR) continue;
        return -1;
    }
    return Exit_Code(status);
}

// With a window the wait goes on showing what was drawn (a waiting box stays
// on the screen) and keeps the window's events queued; otherwise it blocks.
int Wait_For(pid_t pid) {
    if (!Screen_Is_Open() || Screen_Is_Headless()) return Wait_Blocking(pid);
    for (;;) {
        int         status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return Exit_Code(status);
        if (r < 0 && errno != EINTR) return -1;
        KWSSleep(20);
    }
}

// Starts the tool; 0 and its pid, or the errno value.
int Start(const char* path, const char* const* argv, const char* out_path, pid_t& pid) {
    const std::string program = Resolve(path);
    if (program.empty()) return ENOENT;
    std::vector<char*> args;
    if (argv)
        for (const char* const* a = argv; *a; ++a) args.push_back(const_cast<char*>(*a));
    else
        args.push_back(const_cast<char*>(path));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (out_path)
        posix_spawn_file_actions_addopen(&actions, 1, out_path,
                                         O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

bool Valid_Argv(const char* const* argv) {
    if (!argv) return true;
    return argv[0] != nullptr;
}

// The German letters of code page 850 as their code page 1252 bytes; every
// other byte stays. The bytes of the 850 letters are punctuation (or letters
// no German title holds) in 1252, so 1252 titles pass unchanged.
std::string Title_1252(const char* title, size_t n) {
    std::string out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(title[i]);
        switch (c) {
        case 0x84: out += '\xE4'; break; // ä
        case 0x94: out += '\xF6'; break; // ö
        case 0x81: out += '\xFC'; break; // ü
        case 0x8E: out += '\xC4'; break; // Ä
        case 0x99: out += '\xD6'; break; // Ö
        case 0x9A: out += '\xDC'; break; // Ü
        case 0xE1: out += '\xDF'; break; // ß
        default: out += static_cast<char>(c); break;
        }
    }
    return out;
}

// A 1252 title as UTF-8, the file name of its registry entry.
std::string Registry_Name(const std::string& title) {
    std::string out;
    for (unsigned char c : title) {
        if (c == '/') {
            out += '_';
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c >= 0xA0) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += '_'; // the 1252 punctuation of 0x80..0x9F does not name a window
        }
    }
    return out;
}

bool Registry_Holds(const std::string& title) {
    const char* temp = KWSGetEnv("TEMP");
    if (!temp) return false;
    const std::string file = std::string(temp) + "/kws-windows/" + Registry_Name(title) + ".pid";
    FILE*             f = fopen(file.c_str(), "rb");
    if (!f) return false;
    long      pid = 0;
    const int n = fscanf(f, "%ld", &pid);
    fclose(f);
    if (n != 1 || pid <= 0 || pid > 0x7FFFFFFF) return false;
    // A file left by a process that has ended is no window.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

int KWSSpawnv(int mode, const char* path, const char* const* argv) {
    if (!path || !*path || mode < KWS_SPAWN_WAIT || mode > KWS_SPAWN_HANDLE) return -1;
    if (!Valid_Argv(argv)) return -1;
    Reap_Ended_Tools();
    pid_t     pid = 0;
    const int rc = Start(path, argv, nullptr, pid);
    if (rc != 0) {
        fprintf(stderr, "Programm %s kann nicht gestartet werden (%s).\n", path, strerror(rc));
        return -1;
    }
    if (mode == KWS_SPAWN_WAIT) return Wait_For(pid);
    g_running.push_back({pid, Window_Title_Of(path)});
    return static_cast<int>(pid);
}

int CheckKWSProcess(int handle) {
    if (handle <= 0) return 1;
    Reap_Ended_Tools();
    for (const Running_Tool& t : g_running)
        if (t.pid == handle) return 0;
    return 1;
}

int ShowKWSProcessWindow(int handle, int how) {
    (void)how;
    return CheckKWSProcess(handle) == 0 ? 1 : 0;
}

int FindKWSWindow(const char* title, int length) {
    if (!title || length < 1) return 0;
    Reap_Ended_Tools();
    const std::string wanted = Title_1252(title, strnlen(title, static_cast<size_t>(length)));
    for (const Running_Tool& t : g_running)
        if (!t.title.empty() && Title_1252(t.title.data(), t.title.size()) == wanted) return 1;
    return Registry_Holds(wanted) ? 1 : 0;
}

int KWS_Set_Tool_Window_Title(const char* program, const char* title) {
    if (!program || !*program || !title || !*title) return 0;
    const std::string key = Program_Key(program);
    for (Tool_Title& t : g_titles)
        if (strcasecmp(t.program.c_str(), key.c_str()) == 0) {
            t.title = title;
            return 1;
        }
    g_titles.push_back({key, title});
    return 1;
}

int KWS_Run_With_Output(const char* path, const char* const* argv, const char* out_path) {
    if (!path || !*path || !out_path || !*out_path || !Valid_Argv(argv)) return -1;
    // The file is made here so that a folder that cannot be written fails at
    // once, before a tool runs with its output lost.
    const int fd = open(out_path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        fprintf(stderr, "%s kann nicht geschrieben werden (%s).\n", out_path, strerror(errno));
        return -1;
    }
    close(fd);
    pid_t     pid = 0;
    const int rc = Start(path, argv, out_path, pid);
    if (rc != 0) {
        fprintf(stderr, "Programm %s kann nicht gestartet werden (%s).\n", path, strerror(rc));
        return -1;
    }
    return Wait_For(pid);
}

const char* KWS_Resolve_Tool_Path(const char* path) {
    static std::string resolved;
    resolved = path ? Resolve(path) : std::string();
    return resolved.c_str();
}

void KWS_Reset_Spawn_State() {
    for (const Running_Tool& t : g_running) Wait_Blocking(t.pid);
    g_running.clear();
    g_titles.clear();
}
