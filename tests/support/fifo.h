// A FIFO without a writer put where a reader expects a file, and a reader run
// against it that must come back. A reader that blocks on the FIFO is let go
// after a generous time-out (the FIFO is opened for writing once and closed,
// which ends a blocked open or read) and reported, so the suite never hangs.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

// Makes a FIFO at path (readable and writable by the owner); false when it
// cannot be made.
inline bool Make_Fifo(const std::string& path) {
    return mkfifo(path.c_str(), 0600) == 0;
}

// Runs reader in a thread of its own; true when it returned by itself within
// the time-out. Otherwise the FIFOs are opened for writing and closed again,
// so that the reader is freed and joined, and false is returned.
inline bool Returns_Without_Blocking(const std::function<void()>&    reader,
                                     const std::vector<std::string>& fifos) {
    std::future<void> done = std::async(std::launch::async, reader);
    if (done.wait_for(std::chrono::seconds(30)) == std::future_status::ready) {
        done.get();
        return true;
    }
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        for (const std::string& fifo : fifos) {
            const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
    done.get();
    return false;
}
