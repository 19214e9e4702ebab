#include "base/safe_file.h"

#include "host/services/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

FILE* Replacing_File_Open(Replacing_File* rf, const char* name) {
    if (!rf || !name || !*name) return nullptr;
    *rf = Replacing_File{};
    rf->final_name = name;
    std::string temp = rf->final_name + ".XXXXXX";
    const int   fd = mkstemp(temp.data());
    if (fd < 0) return nullptr;
    // The permissions of the file it replaces, else those of a new file.
    struct stat st;
    if (stat(name, &st) == 0 && S_ISREG(st.st_mode)) {
        fchmod(fd, st.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    rf->file = fdopen(fd, "w");
    if (!rf->file) {
        close(fd);
        unlink(temp.c_str());
        return nullptr;
    }
    rf->temp_name = temp;
    return rf->file;
}

int Replacing_File_Commit(Replacing_File* rf) {
    if (!rf || !rf->file) return 1;
    bool ok = fflush(rf->file) == 0 && !ferror(rf->file);
    ok = fsync(fileno(rf->file)) == 0 && ok;
    ok = fclose(rf->file) == 0 && ok;
    rf->file = nullptr;
    ok = ok && rename(rf->temp_name.c_str(), rf->final_name.c_str()) == 0;
    if (!ok) unlink(rf->temp_name.c_str());
    return ok ? 0 : 1;
}

void Replacing_File_Abort(Replacing_File* rf) {
    if (!rf || !rf->file) return;
    fclose(rf->file);
    rf->file = nullptr;
    unlink(rf->temp_name.c_str());
}

FILE* Open_Untrusted_For_Reading(const char* name) {
    return Host_Open_Untrusted(name);
}

FILE* Open_Regular_For_Reading(const char* name) {
    return Host_Open_Regular_File(name);
}

int Copy_File_Safely(const char* source, const char* target) {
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
