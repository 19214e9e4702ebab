// Test helpers: a scratch folder removed with everything in it, environment
// values set for one test and restored afterwards, and small file helpers.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

// The scratch folders still alive, each with the process that made it. The
// child of a death test leaves through exit() without running destructors, so
// exit removes what that process made; a forked child leaves its parent's
// folders alone.
struct Live_Scratch_Dir {
    pid_t       owner;
    std::string path;
};

inline std::vector<Live_Scratch_Dir>& Live_Scratch_Dirs() {
    static std::vector<Live_Scratch_Dir>* dirs = [] {
        auto* d = new std::vector<Live_Scratch_Dir>;
        std::atexit([] {
            std::error_code ec;
            for (const Live_Scratch_Dir& dir : Live_Scratch_Dirs())
                if (dir.owner == getpid()) std::filesystem::remove_all(dir.path, ec);
        });
        return d;
    }();
    return *dirs;
}

class Scratch_Dir {
public:
    Scratch_Dir() {
        char templ[] = "/tmp/ec3test-XXXXXX";
        if (mkdtemp(templ)) {
            path_ = templ;
            Live_Scratch_Dirs().push_back({getpid(), path_});
        }
    }
    ~Scratch_Dir() {
        std::error_code ec;
        if (path_.empty()) return;
        std::filesystem::remove_all(path_, ec);
        auto& live = Live_Scratch_Dirs();
        live.erase(std::remove_if(live.begin(), live.end(),
                                  [this](const Live_Scratch_Dir& d) { return d.path == path_; }),
                   live.end());
    }
    Scratch_Dir(const Scratch_Dir&) = delete;
    Scratch_Dir& operator=(const Scratch_Dir&) = delete;

    const std::string& path() const { return path_; }
    std::string        operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Sets (or, with nullptr, unsets) an environment value until the end of scope.
class Env_Override {
public:
    Env_Override(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Env_Override() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    Env_Override(const Env_Override&) = delete;
    Env_Override& operator=(const Env_Override&) = delete;

private:
    std::string                name_;
    std::optional<std::string> old_;
};

inline bool Write_File(const std::string& name, const std::string& bytes) {
    FILE* f = fopen(name.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

inline std::string Read_File(const std::string& name) {
    std::string bytes;
    FILE*       f = fopen(name.c_str(), "rb");
    if (!f) return bytes;
    for (int c; (c = fgetc(f)) != EOF;) bytes.push_back(static_cast<char>(c));
    fclose(f);
    return bytes;
}

inline bool File_Exists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(name, ec));
}

// A stream holding bytes, positioned at its start; the caller closes it.
inline FILE* Stream_Of(const std::string& bytes) {
    FILE* f = tmpfile();
    if (!f) return nullptr;
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

// Stream_Of as a record that closes its stream when it goes.
struct Scratch_Stream {
    FILE* f;
    explicit Scratch_Stream(const std::string& bytes) : f(Stream_Of(bytes)) {}
    ~Scratch_Stream() {
        if (f) fclose(f);
    }
    Scratch_Stream(const Scratch_Stream&) = delete;
    Scratch_Stream& operator=(const Scratch_Stream&) = delete;
};

// Everything a stream holds, from its start.
inline std::string Stream_Bytes(FILE* f) {
    std::string bytes;
    fflush(f);
    rewind(f);
    for (int c; (c = fgetc(f)) != EOF;) bytes.push_back(static_cast<char>(c));
    return bytes;
}
