#include "host/services/spawn.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Tool_Title {
    std::string program; // file name without folder and ".exe"
    std::string title;
};

const Tool_Title kKnown_Titles[] = {
    {"Catalox", "KWS - Profilmanager 2.0"},
    {"PROFILE", "KWS - Profilmanager"},
};

struct Running_Tool {
    pid_t       pid;
    std::string title; // empty: the host knows no window of this program
};

std::vector<Tool_Title>   g_titles;  // set by KWS_Set_Tool_Window_Title
std::vector<Running_Tool> g_running; // started with mode 1 or 2, not yet reaped

// The program's file name without its folder and a ".exe" ending.
std::string Program_Key(const char* path) {
    const char* slash = strrchr(path, '/');
    std::string name(slash ? slash + 1 : path);
    if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0)
        name.resize(name.size() - 4);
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

int Wait_For(pid_t pid) {
    int status = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &status, 0);
        if (r == pid) break;
        if (r < 0 && errno == EINTR) continue;
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int KWSSpawnv(int mode, const char* path, const char* const* argv) {
    if (!path || !*path || mode < KWS_SPAWN_WAIT || mode > KWS_SPAWN_HANDLE) return -1;
    Reap_Ended_Tools();

    std::vector<char*> args;
    if (argv)
        for (const char* const* a = argv; *a; ++a) args.push_back(const_cast<char*>(*a));
    else
        args.push_back(const_cast<char*>(path));
    args.push_back(nullptr);

    pid_t     pid = 0;
    const int rc = posix_spawn(&pid, path, nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        fprintf(stderr, "Programm %s kann nicht gestartet werden (%s).\n", path, strerror(rc));
        return -1;
    }
    if (mode == KWS_SPAWN_WAIT) return Wait_For(pid);
    g_running.push_back({pid, Window_Title_Of(path)});
    return static_cast<int>(pid);
}

int FindKWSWindow(const char* title, int length) {
    if (!title || length < 1) return 0;
    Reap_Ended_Tools();
    const std::string wanted(title, strnlen(title, static_cast<size_t>(length)));
    for (const Running_Tool& t : g_running)
        if (!t.title.empty() && t.title == wanted) return 1;
    return 0;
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

void KWS_Reset_Spawn_State() {
    for (const Running_Tool& t : g_running) Wait_For(t.pid);
    g_running.clear();
    g_titles.clear();
}
