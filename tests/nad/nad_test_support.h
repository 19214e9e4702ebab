// Small fixtures for the national-annex tests: a scratch folder removed at the
// end of the test, files written into it byte for byte, environment values set
// for the test's lifetime, and standard error captured while a call runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace nadtest {

class Scratch {
public:
    Scratch() {
        char        tmpl[] = "/tmp/nad_test_XXXXXX";
        const char* d = mkdtemp(tmpl);
        dir_ = d ? d : "/tmp";
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }
    std::string        path(const std::string& rel) const { return dir_ + "/" + rel; }

    // Writes text into rel, creating its folders.
    std::string write(const std::string& rel, const std::string& text) const {
        std::string p = path(rel);
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        std::ofstream out(p, std::ios::binary);
        out << text;
        return p;
    }
    void mkdir(const std::string& rel) const { std::filesystem::create_directories(path(rel)); }
    bool exists(const std::string& rel) const { return std::filesystem::exists(path(rel)); }

    std::string read(const std::string& rel) const {
        std::ifstream in(path(rel), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string dir_;
};

// Sets (or, with null, removes) an environment value until destroyed.
class Env {
public:
    Env(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    Env(const char* name, const std::string& value) : Env(name, value.c_str()) {}
    ~Env() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    bool        had_;
};

// A file opened for reading from text.
inline FILE* Open_Text(const Scratch& s, const std::string& name, const std::string& text) {
    return fopen(s.write(name, text).c_str(), "rb");
}

// The text of a file written by fn(FILE*).
template <class Fn> std::string Written_Text(const Scratch& s, const std::string& name, Fn fn) {
    FILE* f = fopen(s.path(name).c_str(), "wb");
    fn(f);
    fclose(f);
    return s.read(name);
}

} // namespace nadtest
