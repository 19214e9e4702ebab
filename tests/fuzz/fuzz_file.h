// The bytes of one fuzz input as a file, for the readers that take a path or
// look in DATA: the files live in one folder of the process under the working
// folder, are rewritten for every input and removed when the process ends.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

// The folder of the process, made on first use (DATA of the readers that look there).
inline const std::string& Fuzz_Folder() {
    static const std::string folder = [] {
        std::string f = "fuzz_files." + std::to_string(getpid());
        if (mkdir(f.c_str(), 0700) != 0) abort();
        return f;
    }();
    return folder;
}

// Writes the bytes as the file name of the folder; its path.
inline const char* Fuzz_File(const uint8_t* data, size_t size, const char* name) {
    static std::set<std::string> written;
    auto                         it = written.insert(Fuzz_Folder() + "/" + name).first;
    if (written.size() == 1) {
        atexit([] {
            for (const std::string& p : written) remove(p.c_str());
            rmdir(Fuzz_Folder().c_str());
        });
    }
    FILE* f = fopen(it->c_str(), "wb");
    if (!f) abort();
    if (size && fwrite(data, 1, size, f) != size) abort();
    if (fclose(f) != 0) abort();
    return it->c_str();
}
