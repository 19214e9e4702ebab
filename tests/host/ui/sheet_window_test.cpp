// A prop sheet in the real SDL2 window under an X server of its own: a click
// on its button, made by xdotool on the X display, fires the button's code.

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"

#include <gtest/gtest.h>

#include "support/find_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// A child process, ended (SIGTERM, to its process group when it leads one)
// and collected when the object goes.
class Child {
public:
    explicit Child(pid_t pid, bool group = false) : pid_(pid), group_(group) {}
    ~Child() {
        if (pid_ <= 0) return;
        kill(group_ ? -pid_ : pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        // The group's other processes come to us (we reap orphans): collect them.
        if (group_)
            while (waitpid(-pid_, nullptr, 0) > 0 || errno == EINTR) {
            }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

private:
    pid_t pid_;
    bool  group_;
};

// Starts Xvfb on a display number it picks itself (-displayfd); the display
// name, or empty when it did not start.
std::string Start_X_Server(const std::string& xvfb, pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        std::string fd = std::to_string(fds[1]);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
              "-nolisten", "tcp", "-ac", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd      p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 30000) > 0) {
        char    c;
        ssize_t n = read(fds[0], &c, 1);
        if (n <= 0 || c == '\n') break;
        number += c;
    }
    close(fds[0]);
    return number.empty() ? std::string() : ":" + number;
}

// Clicks at (x, y) of the window with the title every half second (the
// first tries may come before the window shows), for at most 20 s. Each try
// is one short xdotool run, started without a shell.
pid_t Start_Clicking(const std::string& xdotool, const std::string& title, int x, int y) {
    const pid_t pid = fork();
    if (pid != 0) {
        if (pid > 0) setpgid(pid, pid);
        return pid;
    }
    setpgid(0, 0); // the tries end with it
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
        dup2(devnull, 1);
        dup2(devnull, 2);
    }
    const std::string xs = std::to_string(x), ys = std::to_string(y);
    for (int i = 0; i < 40; ++i) {
        const pid_t run = fork();
        if (run == 0) {
            execl(xdotool.c_str(), "xdotool", "search", "--name", title.c_str(), "mousemove",
                  "--window", "%1", xs.c_str(), ys.c_str(), "click", "1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        if (run > 0) waitpid(run, nullptr, 0);
        usleep(500000);
    }
    _exit(0);
}

} // namespace

TEST(SheetWindow, ButtonClickedOnTheXDisplayFires) {
    const std::string xvfb = Find_Program("Xvfb");
    if (xvfb.empty())
        GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb, see scripts/setup): "
                        "the window cannot be tested";
    const std::string xdotool = Find_Program("xdotool");
    ASSERT_FALSE(xdotool.empty()) << "xdotool (Debian package xdotool) makes the click";

    pid_t             server_pid = -1;
    const std::string display = Start_X_Server(xvfb, server_pid);
    Child             server(server_pid);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("EC3_DISPLAY", "sdl", 1);
    setenv("EC3_SCREEN_SIZE", "640x480", 1);
    unsetenv("EC3_EVENT_SCRIPT");
    unsetenv("WAYLAND_DISPLAY");

#if defined(__SANITIZE_ADDRESS__)
    // The X libraries keep a few allocations for the life of the process.
    __lsan::ScopedDisabler x_libraries_keep_memory;
#endif
    Events_Reset();
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    ASSERT_FALSE(Screen_Is_Headless()) << "the window did not open";
    const std::string title = "ec3 Blatt " + std::to_string(getpid());
    KWSSetFrameTitle(title.c_str());
    pxBgc(WHITE_CI);
    pxCls();
    Init_Prop_Sheets();
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Schaltfläche", 4, 1);
    // OK at (50, 80) from the sheet's corner: (150, 180) to (181, 201).
    Add_Single_Button_to_PS(50, 80, 1, SYMBOLIC_OK_RASTER, 42);
    Activate_Prop_Sheet();
    pxFlsh();

    prctl(PR_SET_CHILD_SUBREAPER, 1); // the tries of a clicker that ended are ours to collect
    Child clicker(Start_Clicking(xdotool, title, 165, 190), true);
    alarm(60); // a click that never arrives fails the test instead of hanging it
    const int code = Edit_Prop_Sheet();
    alarm(0);
    EXPECT_EQ(code, 42);
    EXPECT_GE(M_XPOS, 150);
    EXPECT_LE(M_XPOS, 181);
    Undefine_Prop_Sheet();
    Exit_Grafik_Mode();
    Events_Reset();
}
