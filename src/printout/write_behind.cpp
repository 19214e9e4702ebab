#include "printout/write_behind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

Printout_Write_Behind::Printout_Write_Behind(FILE* printout, long long step)
    : step_(step > 0 ? step : kWrite_Behind_Step) {
    const int   fd = printout ? fileno(printout) : -1;
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
    // A description of its own: the errors of its flushes are its own, and
    // the printout's descriptor still reports them at the final flush.
    own_fd_ = open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_CLOEXEC);
    if (own_fd_ < 0) return;
    struct stat own;
    if (fstat(own_fd_, &own) != 0 || own.st_ino != st.st_ino || own.st_dev != st.st_dev) {
        close(own_fd_);
        own_fd_ = -1;
        return;
    }
    printout_fd_ = fd;
}

Printout_Write_Behind::~Printout_Write_Behind() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (helper_.joinable()) helper_.join();
    if (own_fd_ >= 0) close(own_fd_);
}

void Printout_Write_Behind::Step() {
    if (printout_fd_ < 0) return;
    // The stream's offset: what it has handed to the system so far.
    const off_t held = lseek(printout_fd_, 0, SEEK_CUR);
    if (held < 0 || held - told_ < step_) return;
    told_ = held;
    if (!helper_.joinable()) {
        // The helper starts with the first step: a short printout has none.
        try {
            helper_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            printout_fd_ = -1; // no helper: the final flush does it all
            return;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        held_ = held;
    }
    wake_.notify_one();
}

long long Printout_Write_Behind::Flushed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return flushed_;
}

void Printout_Write_Behind::Run() {
    long long                    dropped = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || held_ - flushed_ >= step_; });
        if (stop_) return; // the rest is the final flush's
        const long long target = held_;
        lock.unlock();
        const bool ok = fdatasync(own_fd_) == 0;
        // What lies a step or more before the flushed end is on the disk and
        // clean: its pages can go.
        if (ok && target - step_ > dropped) {
            posix_fadvise(own_fd_, dropped, target - step_ - dropped, POSIX_FADV_DONTNEED);
            dropped = target - step_;
        }
        lock.lock();
        if (!ok) return; // the final flush meets the error again
        flushed_ = target;
    }
}
