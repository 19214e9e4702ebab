#include "host/viewer/quick_zoz.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "host/viewer/zoz_render.h"

extern char** environ;

namespace {

Viewer_Message_Fn g_sink = nullptr;

void Message(const std::string& text) {
    if (g_sink)
        g_sink(text.c_str());
    else
        fprintf(stderr, "%s\n", text.c_str());
}

const char* Setting(const char* name) {
    const char* v = getenv(name);
    return v && *v ? v : nullptr;
}

bool Has_Display() {
    return Setting("DISPLAY") || Setting("WAYLAND_DISPLAY");
}

// The program's path: a name with '/' as it is, else the first executable of
// that name along PATH. Empty when there is none.
std::string Find_Program(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t      start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (dir.empty()) dir = ".";
        const std::string candidate = dir + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// A file argument that no program takes for an option.
std::string File_Argument(const std::string& path) {
    return !path.empty() && path[0] == '-' ? "./" + path : path;
}

std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> v;
    for (auto& a : args) v.push_back(a.data());
    v.push_back(nullptr);
    return v;
}

// Starts the program without waiting for it: a first child starts it as a
// grandchild and ends, so the program never stays behind as a zombie. 0, or
// the errno of the failed start.
int Start_Detached(const std::string& program, std::vector<std::string> args) {
    std::vector<char*> argv = Argv(args);
    int                fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return errno;
    const pid_t child = fork();
    if (child < 0) {
        const int e = errno;
        close(fds[0]);
        close(fds[1]);
        return e;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execve(program.c_str(), argv.data(), environ);
            const int e = errno;
            ssize_t   ignored = write(fds[1], &e, sizeof e);
            (void)ignored;
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int     e = 0;
    ssize_t n;
    // The pipe closes at the successful exec; a failed one sends its errno.
    while ((n = read(fds[0], &e, sizeof e)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    if (n == static_cast<ssize_t>(sizeof e)) return e;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return ECHILD;
    return 0;
}

// Runs the program and waits for it; its exit status, or -1 when it cannot
// be started (errno_out set).
int Run_And_Wait(const std::string& program, std::vector<std::string> args, int& errno_out) {
    std::vector<char*> argv = Argv(args);
    pid_t              pid = 0;
    errno_out = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (errno_out != 0) return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            errno_out = errno;
            return -1;
        }
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

// The messages go to the host's message box as UTF-8 (this file's narrow
// literals are CP850).
std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

std::string Position(const char* key) {
    return key && *key ? U8(u8" zu ") + key : std::string();
}

// Why a program could not be started, in German for the usual reasons.
std::string Reason(int e) {
    switch (e) {
    case ENOENT: return U8(u8"nicht gefunden");
    case EACCES:
    case EPERM: return U8(u8"keine Berechtigung");
    case ENOEXEC: return U8(u8"kein ausführbares Programm");
    case ENOMEM: return U8(u8"zu wenig Speicher");
    default: return U8(u8"Fehler ") + std::to_string(e) + " (" + strerror(e) + ")";
    }
}

std::string Where_Pdf(const std::string& pdf) {
    return U8(u8"; die Druckliste steht in ") + pdf;
}

// Renders the printout to its PDF; the PDF's name, or empty after a message.
std::string Render(const char* key, const char* file, const char* action) {
    const std::string pdf = Quick_ZOZ_Pdf_Name(file);
    if (pdf.empty()) {
        Message(std::string(action) + U8(u8": keine Druckliste") + Position(key));
        return {};
    }
    Zoz_Render_Report report;
    if (Zoz_Render_PDF(file, pdf.c_str(), report) != 0) {
        std::string where = file;
        if (report.error.line > 0) where += ":" + std::to_string(report.error.line);
        Message(std::string(action) + U8(u8": Die Druckliste") + Position(key) +
                U8(u8" kann nicht dargestellt werden: ") + where + ": " + report.error.text);
        return {};
    }
    // One message for all warnings: a window shows them in one box.
    std::string warnings;
    for (const Zoz_Message& w : report.warnings) {
        if (!warnings.empty()) warnings += '\n';
        warnings += std::string(file) + ":" + std::to_string(w.line) + U8(u8": Hinweis: ") + w.text;
    }
    if (!warnings.empty()) Message(warnings);
    return pdf;
}

} // namespace

void Viewer_Set_Message_Sink(Viewer_Message_Fn fn) {
    g_sink = fn;
}

std::string Quick_ZOZ_Pdf_Name(const char* file) {
    if (!file || !*file) return {};
    const std::string name = file;
    const size_t      slash = name.rfind('/');
    const size_t      dot = name.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1))
        return name.substr(0, dot) + ".pdf";
    return name + ".pdf";
}

int Quick_ZOZ_View(const char* key, const char* file) {
    const std::string pdf = Render(key, file, "Vorschau");
    if (pdf.empty()) return kQuick_ZOZ_Failure;
    if (!Has_Display()) {
        printf("%s%s\n", U8(u8"Druckliste als PDF: ").c_str(), pdf.c_str());
        fflush(stdout);
        return 0;
    }
    const char*       setting = Setting("EC3_PDF_VIEWER");
    const std::string name = setting ? setting : "xdg-open";
    const std::string program = Find_Program(name);
    if (program.empty()) {
        Message(U8(u8"Vorschau: Das PDF-Anzeigeprogramm \"") + name +
                U8(u8"\" wurde nicht gefunden (EC3_PDF_VIEWER nennt es)") + Where_Pdf(pdf));
        return kQuick_ZOZ_Failure;
    }
    const int e = Start_Detached(program, {name, File_Argument(pdf)});
    if (e != 0) {
        Message(U8(u8"Vorschau: Das PDF-Anzeigeprogramm \"") + program +
                U8(u8"\" kann nicht gestartet werden: ") + Reason(e) + Where_Pdf(pdf));
        return kQuick_ZOZ_Failure;
    }
    return 0;
}

int Quick_ZOZ_Print(const char* key, const char* file) {
    const std::string pdf = Render(key, file, "Drucken");
    if (pdf.empty()) return kQuick_ZOZ_Failure;
    const std::string lp = Find_Program("lp");
    if (lp.empty()) {
        Message(U8(u8"Drucken: Das Druckprogramm lp wurde nicht gefunden (der CUPS-Client ist "
                   u8"nicht installiert)") +
                Where_Pdf(pdf));
        return kQuick_ZOZ_Failure;
    }
    std::vector<std::string> args = {"lp"};
    if (key && *key) {
        args.push_back("-t");
        args.push_back(key);
    }
    if (const char* printer = Setting("EC3_PRINTER")) {
        args.push_back("-d");
        args.push_back(printer);
    }
    args.push_back(File_Argument(pdf));
    int       e = 0;
    const int status = Run_And_Wait(lp, args, e);
    if (status < 0) {
        Message(U8(u8"Drucken: Das Druckprogramm lp kann nicht gestartet werden: ") + Reason(e) +
                Where_Pdf(pdf));
        return kQuick_ZOZ_Failure;
    }
    if (status != 0) {
        Message(U8(u8"Drucken: Das Druckprogramm lp hat die Druckliste ") + pdf +
                U8(u8" nicht angenommen (Rückgabewert ") + std::to_string(status) + ")");
        return kQuick_ZOZ_Failure;
    }
    return 0;
}
