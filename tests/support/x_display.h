// An X server of the test's own (Xvfb) and xdotool runs against it, for the
// tests of the real SDL2 window.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "host/gfx/colour.h"
#include "host/gfx/px.h"
#include "host/gfx/screen.h"
#include "host/ui/events.h"
#include "host/ui/prop_sheet.h"
#include "support/find_program.h"

// A child process, ended (SIGTERM, to its process group when it leads one)
// and collected when the object goes.
class X_Child {
public:
    explicit X_Child(pid_t pid, bool group = false) : pid_(pid), group_(group) {}
    ~X_Child() {
        if (pid_ <= 0) return;
        kill(group_ ? -pid_ : pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        // The group's other processes come to us (we reap orphans): collect them.
        if (group_)
            while (waitpid(-pid_, nullptr, 0) > 0 || errno == EINTR) {
            }
    }
    X_Child(const X_Child&) = delete;
    X_Child& operator=(const X_Child&) = delete;

private:
    pid_t pid_;
    bool  group_;
};

// Starts Xvfb on a display number it picks itself (-displayfd); the display
// name, or empty when it did not start.
inline std::string Start_X_Server(const std::string& xvfb, pid_t& pid) {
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

// Runs xdotool with the arguments every half second (the first tries may
// come before the window shows), for at most 20 s. Each try is one short
// xdotool run, started without a shell; the tries end with the process group.
inline pid_t Start_Xdotool_Tries(const std::string& xdotool, const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid != 0) {
        if (pid > 0) setpgid(pid, pid);
        return pid;
    }
    setpgid(0, 0);
    int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
        dup2(devnull, 1);
        dup2(devnull, 2);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("xdotool"));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (int i = 0; i < 40; ++i) {
        const pid_t run = fork();
        if (run == 0) {
            execv(xdotool.c_str(), argv.data());
            _exit(127);
        }
        if (run > 0) waitpid(run, nullptr, 0);
        usleep(500000);
    }
    _exit(0);
}

// The next Init_Grafik_Mode opens the real SDL2 window, 640 x 480, on the display.
inline void Use_Window_On(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The window's pixels drawn by SDL's own renderer: a GL renderer on
    // Xvfb is Mesa's software one, with a thread per processor whose end at
    // the test's exit races the leak checker's look at the threads.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("EC3_DISPLAY", "sdl", 1);
    setenv("EC3_SCREEN_SIZE", "640x480", 1);
    unsetenv("EC3_EVENT_SCRIPT");
    unsetenv("WAYLAND_DISPLAY");
}

// A test in the real window: Xvfb of its own, the window open on it (white,
// titled title_, sheets ready) and xdotool found; skipped without Xvfb.
class Window_On_X : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string xvfb = Find_Program("Xvfb");
        if (xvfb.empty())
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb, see scripts/setup): "
                            "the window cannot be tested";
        xdotool_ = Find_Program("xdotool");
        ASSERT_FALSE(xdotool_.empty()) << "xdotool (Debian package xdotool) drives the pointer";
        pid_t             pid = -1;
        const std::string display = Start_X_Server(xvfb, pid);
        server_ = std::make_unique<X_Child>(pid);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        Use_Window_On(display);
#if defined(__SANITIZE_ADDRESS__)
        // The X libraries keep a few allocations for the life of the process.
        x_libraries_keep_memory_ = std::make_unique<__lsan::ScopedDisabler>();
#endif
        Events_Reset();
        opened_ = true;
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        ASSERT_FALSE(Screen_Is_Headless()) << "the window did not open";
        title_ = "ec3 Fenster " + std::to_string(getpid());
        KWSSetFrameTitle(title_.c_str());
        pxBgc(WHITE_CI);
        pxCls();
        Init_Prop_Sheets();
    }
    void TearDown() override {
        if (opened_) {
            Exit_Grafik_Mode();
            Events_Reset();
        }
        server_.reset();
    }
    std::string xdotool_, title_;

private:
    std::unique_ptr<X_Child> server_;
    bool                     opened_ = false;
#if defined(__SANITIZE_ADDRESS__)
    std::unique_ptr<__lsan::ScopedDisabler> x_libraries_keep_memory_;
#endif
};
