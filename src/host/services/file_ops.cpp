#include "host/services/file_ops.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all n bytes; false on a write error.
bool Write_All(int fd, const char* p, ssize_t n) {
    while (n > 0) {
        ssize_t w = write(fd, p, static_cast<size_t>(n));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= w;
    }
    return true;
}

bool Copy_Bytes(int in, int out) {
    char buf[65536];
    for (;;) {
        ssize_t r = read(in, buf, sizeof buf);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return false;
        if (r == 0) return true;
        if (!Write_All(out, buf, r)) return false;
    }
}

} // namespace

int KWSCopyFile(const char* source, const char* target, int fail_if_exists) {
    if (!source || !target || !*source || !*target) return 0;
    // Non-blocking: a FIFO in the source's place is refused, not waited for.
    int in = open(source, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return 0;
    struct stat s {};
    if (fstat(in, &s) != 0 || !S_ISREG(s.st_mode)) {
        close(in);
        return 0;
    }
    fcntl(in, F_SETFL, fcntl(in, F_GETFL) & ~O_NONBLOCK);
    // Opening the source itself for writing would truncate it before the copy.
    struct stat t {};
    if (stat(target, &t) == 0 && t.st_dev == s.st_dev && t.st_ino == s.st_ino) {
        close(in);
        return 0;
    }
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (fail_if_exists ? O_EXCL : 0);
    int out = open(target, flags, s.st_mode & 07777);
    if (out < 0) {
        close(in);
        return 0;
    }
    bool ok = Copy_Bytes(in, out);
    close(in);
    if (close(out) != 0) ok = false;
    if (!ok) unlink(target);
    return ok ? 1 : 0;
}

namespace {

FILE* Open_Regular(const char* name, int extra_flags) {
    if (!name || !*name) return nullptr;
    // Non-blocking, so that a pipe put in its place cannot stall the open.
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | extra_flags);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* f = fdopen(fd, "rb");
    if (!f) close(fd);
    return f;
}

} // namespace

FILE* Host_Open_Untrusted(const char* name) {
    return Open_Regular(name, O_NOFOLLOW);
}

FILE* Host_Open_Regular_File(const char* name) {
    return Open_Regular(name, 0);
}

int KWSRemoveFile(const char* name, int /*flags*/) {
    if (!name || !*name) return 0;
    struct stat s {};
    if (lstat(name, &s) != 0 || S_ISDIR(s.st_mode)) return 0;
    return unlink(name) == 0 ? 1 : 0;
}
