// The numbers of one annex block, taken from the block's text word by word.
// A block is taken only when it reads through, so each word either converts
// in full to a finite number or the block is bad; running out of words is
// told apart from a bad word, because older layouts end early.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

enum NAD_Word_Result { kNadWord_Ok = 0, kNadWord_End = 1, kNadWord_Bad = 2 };

class NAD_Block_Words {
public:
    explicit NAD_Block_Words(const std::string& text);
    // The next word as a finite real / an integer; End when no word is left
    // (nothing consumed), Bad for a word that is no such number.
    NAD_Word_Result Real(double* value);
    NAD_Word_Result Integer(int* value);
    // The next word as it stands (End when none is left); words longer than
    // max_len characters are Bad and stay unread.
    NAD_Word_Result Word(std::string* value, size_t max_len);
    // No word left.
    bool At_End() const { return pos_ >= words_.size(); }
    // The words not read yet.
    size_t Left() const { return words_.size() - pos_; }

private:
    std::vector<std::string> words_;
    size_t                   pos_ = 0;
};

// Writes the lines of a block with printf formats and keeps the first
// negative result: after a failed write nothing more is written.
class NAD_Block_Writer {
public:
    explicit NAD_Block_Writer(FILE* f) : f_(f) {}
    __attribute__((format(printf, 2, 3))) void operator()(const char* format, ...) {
        if (n_ < 0) return;
        va_list args;
        va_start(args, format);
        n_ = vfprintf(f_, format, args);
        va_end(args);
    }
    int Result() const { return n_; }

private:
    FILE* f_;
    int   n_ = 0;
};
