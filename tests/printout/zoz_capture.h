// A document stream in memory for the writer tests: what the writers put into
// the open printout, read back byte for byte.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/layout/zoz_layout.h"

class Zoz_Capture {
public:
    // The document's layout record lives as long as its stream: a stream
    // closed without the check leaves none for the next one at its address.
    Zoz_Capture() : file_(open_memstream(&buffer_, &size_)) { ZOZ_Layout_Forget_Document(file_); }
    ~Zoz_Capture() {
        ZOZ_Layout_Forget_Document(file_);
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

// A stream in memory handed to a writer that closes it (the plot file):
// what was written stays readable after the writer's close.
class Handed_Capture {
public:
    Handed_Capture() : file_(open_memstream(&buffer_, &size_)) {}
    ~Handed_Capture() {
        if (file_) fclose(file_);
        free(buffer_);
    }
    Handed_Capture(const Handed_Capture&) = delete;
    Handed_Capture& operator=(const Handed_Capture&) = delete;

    FILE* file() const { return file_; }
    // The writer closed the stream.
    void closed() { file_ = nullptr; }
    // Everything written so far.
    std::string text() {
        if (file_) fflush(file_);
        return std::string(buffer_ ? buffer_ : "", size_);
    }

private:
    char*  buffer_ = nullptr;
    size_t size_ = 0;
    FILE*  file_;
};
