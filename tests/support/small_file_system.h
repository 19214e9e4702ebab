// A tmpfs of a given size mounted on a folder until the end of scope: a disk
// that fills up. Mounting needs the rights to do it; without them mounted()
// is false and error() says why, and the test skips that part.
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

class Small_File_System {
public:
    Small_File_System(const std::filesystem::path& folder, const char* size) : folder_(folder) {
        std::filesystem::create_directories(folder);
        const std::string options = std::string("size=") + size;
        mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!mounted_) error_ = strerror(errno);
    }
    ~Small_File_System() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    Small_File_System(const Small_File_System&) = delete;
    Small_File_System& operator=(const Small_File_System&) = delete;
    bool               mounted() const { return mounted_; }
    const std::string& error() const { return error_; }

private:
    std::filesystem::path folder_;
    bool                  mounted_ = false;
    std::string           error_;
};
