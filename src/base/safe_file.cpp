#include "base/safe_file.h"

#include "host/services/file_ops.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int         kTemp_Letters = 6;           // the XXXXXX of mkstemp
constexpr const char* kNote_Suffix = ".replacing"; // never six letters: no temporary name
constexpr long        kNote_Max = 1 << 16;

bool Same_File(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when the name still leads to the file open at fd (no link followed).
bool Name_Is(const char* name, int fd) {
    struct stat by_name, by_fd;
    return lstat(name, &by_name) == 0 && fstat(fd, &by_fd) == 0 && Same_File(by_name, by_fd);
}

// The folder part of a name ("." without one) and the file part.
std::string Folder_Of(const std::string& name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}
std::string File_Part(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// True when entry is file + "." + six letters or digits.
bool Is_Temp_Name_Of(const std::string& entry, const std::string& file) {
    if (entry.size() != file.size() + 1 + kTemp_Letters) return false;
    if (entry.compare(0, file.size(), file) != 0 || entry[file.size()] != '.') return false;
    for (size_t i = file.size() + 1; i < entry.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(entry[i]);
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// Opens a regular file without following a link or blocking, and takes its
// lock without waiting: the descriptor, or -1 when it is no regular file or
// another process holds it (or the file system keeps no locks).
int Open_And_Lock(int folder, const char* name) {
    const int fd = openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Removes the temporary file, while it is still the one of this writer, and
// lets go of it.
void Drop_Temp(Replacing_File* rf) {
    if (!rf->temp_name.empty() && rf->hold >= 0 && Name_Is(rf->temp_name.c_str(), rf->hold))
        unlink(rf->temp_name.c_str());
    if (rf->hold >= 0) close(rf->hold);
    rf->hold = -1;
    rf->temp_name.clear();
}

// Lets go of a file that is in place.
void Release(Replacing_File* rf) {
    if (rf->hold >= 0) close(rf->hold);
    rf->hold = -1;
    rf->temp_name.clear();
}

bool Is_Folder(const std::string& name) {
    struct stat st;
    return lstat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

FILE* Replacing_File_Open(Replacing_File* rf, const char* name) {
    if (!rf || !name || !*name) return nullptr;
    Replacing_File_Abort(rf);
    *rf = Replacing_File{};
    rf->final_name = name;
    // A cleaner of another run may take a name in the moment between its
    // creation and its lock: then this run takes another name.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string temp = rf->final_name + ".XXXXXX";
        const int   fd = mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return nullptr;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(fd);
            continue;
        }
        if (!Name_Is(temp.c_str(), fd)) {
            close(fd);
            continue;
        }
        // The permissions of the file it replaces, else those of a new file.
        struct stat st;
        if (stat(name, &st) == 0 && S_ISREG(st.st_mode)) {
            fchmod(fd, st.st_mode & 07777);
        } else {
            const mode_t mask = umask(0);
            umask(mask);
            fchmod(fd, 0666 & ~mask);
        }
        rf->hold = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        rf->file = rf->hold >= 0 ? fdopen(fd, "w") : nullptr;
        if (!rf->file) {
            if (rf->hold >= 0) close(rf->hold);
            rf->hold = -1;
            unlink(temp.c_str());
            close(fd);
            return nullptr;
        }
        rf->temp_name = temp;
        return rf->file;
    }
    return nullptr;
}

int Replacing_File_Finish(Replacing_File* rf) {
    if (!rf || rf->temp_name.empty()) return 1;
    if (!rf->file) return 0; // finished before
    bool ok = fflush(rf->file) == 0 && !ferror(rf->file);
    ok = fsync(fileno(rf->file)) == 0 && ok;
    ok = fclose(rf->file) == 0 && ok;
    rf->file = nullptr;
    if (!ok) Drop_Temp(rf);
    return ok ? 0 : 1;
}

int Replacing_File_Commit(Replacing_File* rf) {
    if (!rf || rf->temp_name.empty() || Replacing_File_Finish(rf) != 0) return 1;
    if (rename(rf->temp_name.c_str(), rf->final_name.c_str()) != 0) {
        Drop_Temp(rf);
        return 1;
    }
    Release(rf);
    return 0;
}

void Replacing_File_Abort(Replacing_File* rf) {
    if (!rf) return;
    if (rf->file) fclose(rf->file);
    rf->file = nullptr;
    Drop_Temp(rf);
}

int Replacing_Files_Commit(Replacing_File* const* files, int n) {
    if (!files || n <= 0) return 1;
    bool ok = true;
    for (int i = 0; i < n; ++i)
        ok = files[i] && !files[i]->temp_name.empty() && Replacing_File_Finish(files[i]) == 0 &&
             !Is_Folder(files[i]->final_name) &&
             files[i]->final_name.find('\n') == std::string::npos && ok;
    // The note: pairs of lines, the temporary name and the final name.
    Replacing_File note;
    if (ok && n > 1) {
        ok = Replacing_File_Open(&note, (files[0]->final_name + kNote_Suffix).c_str()) != nullptr;
        for (int i = 0; ok && i < n; ++i)
            ok = fprintf(note.file, "%s\n%s\n", files[i]->temp_name.c_str(),
                         files[i]->final_name.c_str()) > 0;
        ok = ok && Replacing_File_Finish(&note) == 0 &&
             rename(note.temp_name.c_str(), note.final_name.c_str()) == 0;
        if (!ok) Replacing_File_Abort(&note);
    }
    if (!ok) {
        for (int i = 0; i < n; ++i)
            if (files[i]) Replacing_File_Abort(files[i]);
        return 1;
    }
    int failed = 0;
    for (int i = 0; i < n; ++i) {
        if (rename(files[i]->temp_name.c_str(), files[i]->final_name.c_str()) == 0) {
            Release(files[i]);
        } else {
            ++failed;
            Drop_Temp(files[i]);
        }
    }
    // The note goes while it is still this run's: its lock is held through
    // the descriptor kept of its temporary file.
    if (note.hold >= 0) {
        if (Name_Is(note.final_name.c_str(), note.hold)) unlink(note.final_name.c_str());
        Release(&note);
    }
    return failed ? 1 : 0;
}

int Complete_Replacing_Files(const char* first_final) {
    if (!first_final || !*first_final) return 0;
    const std::string note = std::string(first_final) + kNote_Suffix;
    Remove_Stale_Replacing_Files(note.c_str());
    const int fd = Open_And_Lock(AT_FDCWD, note.c_str());
    if (fd < 0) return 0;
    if (!Name_Is(note.c_str(), fd)) { // removed by its writer meanwhile
        close(fd);
        return 0;
    }
    std::string text;
    char        buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(got));
        if (static_cast<long>(text.size()) > kNote_Max) break;
    }
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Only temporary files of final names in the note's own folder, the
    // first of them first_final.
    const std::string folder = Folder_Of(note);
    bool ok = !lines.empty() && lines.size() % 2 == 0 && !text.empty() && text.back() == '\n' &&
              static_cast<long>(text.size()) <= kNote_Max && lines[1] == first_final;
    for (size_t i = 0; ok && i < lines.size(); i += 2) {
        const std::string& temp = lines[i];
        const std::string& final_name = lines[i + 1];
        ok = Folder_Of(final_name) == folder && Folder_Of(temp) == folder &&
             Is_Temp_Name_Of(File_Part(temp), File_Part(final_name)) && final_name != note;
    }
    if (ok) {
        for (size_t i = 0; i < lines.size(); i += 2) {
            struct stat st;
            if (lstat(lines[i].c_str(), &st) == 0 && S_ISREG(st.st_mode))
                rename(lines[i].c_str(), lines[i + 1].c_str());
        }
    }
    if (Name_Is(note.c_str(), fd)) unlink(note.c_str());
    close(fd);
    return ok ? 1 : -1;
}

int Remove_Stale_Replacing_Files(const char* final_name) {
    if (!final_name || !*final_name) return 0;
    const std::string folder = Folder_Of(final_name);
    const std::string file = File_Part(final_name);
    if (file.empty()) return 0;
    std::vector<std::string>            stale;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
    if (!dir) return 0;
    try {
        while (dirent* e = readdir(dir.get()))
            if (Is_Temp_Name_Of(e->d_name, file)) stale.emplace_back(e->d_name);
    } catch (...) { // out of memory: nothing removed rather than a part
        return 0;
    }
    int removed = 0;
    for (const std::string& entry : stale) {
        const int fd = Open_And_Lock(dirfd(dir.get()), entry.c_str());
        if (fd < 0) continue;
        // Removed only while the name leads to the file now locked.
        struct stat by_name, by_fd;
        if (fstatat(dirfd(dir.get()), entry.c_str(), &by_name, AT_SYMLINK_NOFOLLOW) == 0 &&
            fstat(fd, &by_fd) == 0 && Same_File(by_name, by_fd) &&
            unlinkat(dirfd(dir.get()), entry.c_str(), 0) == 0)
            ++removed;
        close(fd);
    }
    return removed;
}

FILE* Open_Untrusted_For_Reading(const char* name) {
    return Host_Open_Untrusted(name);
}

FILE* Open_Regular_For_Reading(const char* name) {
    return Host_Open_Regular_File(name);
}

int Copy_File(const char* source, const char* target) {
    FILE* in = Open_Untrusted_For_Reading(source);
    if (!in) return 1;
    Replacing_File out;
    if (!Replacing_File_Open(&out, target)) {
        fclose(in);
        return 1;
    }
    char   buffer[8192];
    size_t n;
    bool   ok = true;
    while (ok && (n = fread(buffer, 1, sizeof buffer, in)) > 0)
        ok = fwrite(buffer, 1, n, out.file) == n;
    ok = ok && !ferror(in);
    fclose(in);
    if (!ok) {
        Replacing_File_Abort(&out);
        return 1;
    }
    return Replacing_File_Commit(&out);
}

namespace {

namespace fs = std::filesystem;

bool Equal_No_Case(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (toupper(static_cast<unsigned char>(a[i])) != toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Names of the entries of dir; none when dir cannot be listed.
void List_Dir(const fs::path& dir, std::vector<std::string>& names) {
    std::error_code        ec;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
}

// The path with each component matched without regard to case; empty when a
// component is not there.
std::string Resolve_No_Case(const std::string& path) {
    std::error_code ec;
    fs::path        p(path);
    fs::path        done = p.root_path();
    for (const auto& part : p.relative_path()) {
        fs::path next = done.empty() ? part : done / part;
        if (!fs::exists(next, ec)) {
            std::vector<std::string> names;
            std::string              found;
            List_Dir(done.empty() ? fs::path(".") : done, names);
            for (const auto& n : names)
                if (Equal_No_Case(n, part.string())) {
                    found = n;
                    break;
                }
            if (found.empty()) return std::string();
            next = done.empty() ? fs::path(found) : done / found;
        }
        done = next;
    }
    return done.string();
}

} // namespace

FILE* Open_File_Any_Case(const std::string& path, const char* mode) {
    const bool read_only = mode[0] == 'r' && !strchr(mode, '+');
    auto       open_file = [&](const std::string& name) {
        return read_only ? Open_Regular_For_Reading(name.c_str()) : fopen(name.c_str(), mode);
    };
    FILE* f = open_file(path);
    if (f || mode[0] != 'r') return f;
    std::string resolved = Resolve_No_Case(path);
    return resolved.empty() ? nullptr : open_file(resolved);
}
