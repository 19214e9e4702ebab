// Looks a program up on PATH, as the tests that need an outside tool (Xvfb,
// xdotool, xwd) do before they start it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

// The full path of a program on PATH, empty when it is not there.
inline std::string Find_Program(const char* name) {
    const char* path = getenv("PATH");
    std::string all = path ? path : "/usr/bin:/bin";
    size_t      at = 0;
    while (at <= all.size()) {
        size_t      next = all.find(':', at);
        std::string dir = all.substr(at, next == std::string::npos ? std::string::npos : next - at);
        std::string cand = (dir.empty() ? "." : dir) + "/" + name;
        if (access(cand.c_str(), X_OK) == 0) return cand;
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return std::string();
}
