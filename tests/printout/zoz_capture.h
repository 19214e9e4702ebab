// A document stream in memory for the writer tests: what the writers put into
// the open printout, read back byte for byte.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

class Zoz_Capture {
public:
    Zoz_Capture() : file_(open_memstream(&buffer_, &size_)) {}
    ~Zoz_Capture() {
        if (file_) fclose(file_);
        free(buffer_);
    }
    Zoz_Capture(const Zoz_Capture&) = delete;
    Zoz_Capture& operator=(const Zoz_Capture&) = delete;

    FILE* file() const { return file_; }
    // Everything written so far.
    std::string text() {
        fflush(file_);
        return std::string(buffer_, size_);
    }
    // Forgets what was written so far.
    void clear() {
        fflush(file_);
        rewind(file_);
        fflush(file_);
    }

private:
    char*  buffer_ = nullptr;
    size_t size_ = 0;
    FILE*  file_;
};
