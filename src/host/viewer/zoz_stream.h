// A ZOZ document read a block at a time, from its bytes in memory or from
// its file, so that a printout of any length is laid out without holding
// it: the lines of the file one after the other, and the blocks read from
// them as Zoz_Read_Document reads them, with places to come back to.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "host/viewer/zoz_document.h"

// The lines of a document, CR before LF dropped, with the one current line.
class Zoz_Line_Feed {
public:
    // Over bytes that outlive the feed.
    explicit Zoz_Line_Feed(std::string_view bytes);
    // Over an open file read from its start (the feed does not close it).
    explicit Zoz_Line_Feed(FILE* file);

    bool               At_End() const { return at_end_; }
    const std::string& Current() const { return line_; }
    // Number of the current line, from 1.
    int  Line_No() const { return static_cast<int>(index_) + 1; }
    void Advance();
    // true when a file could not be read (the feed then ends there).
    bool Read_Error() const { return read_error_; }

    // Appends each line that Advance passes to lines, until Record(nullptr).
    void Record(std::vector<std::string>* lines) { record_ = lines; }

    // Where the current line begins; Seek goes back (or on) to such a place.
    struct Mark {
        long long offset = 0;
        size_t    index = 0;
    };
    Mark Where() const { return {start_, index_}; }
    void Seek(const Mark& m);

    // Passes the next lines lines at once when the bytes from the current
    // line on are text, each of those lines with its LF; false, passing
    // nothing, otherwise (and while lines are recorded).
    bool Skip_Text(std::string_view text, size_t lines);

private:
    void Load(); // the line beginning at start_ into line_

    std::string_view          bytes_;
    FILE*                     file_ = nullptr;
    std::string               line_;
    long long                 start_ = 0; // offset of line_
    long long                 next_ = 0;  // offset after line_ and its LF
    size_t                    index_ = 0;
    bool                      at_end_ = false;
    bool                      read_error_ = false;
    std::vector<std::string>* record_ = nullptr;
    // The file's bytes from offset chunk_start_ on, read a piece at a time;
    // a line is taken from them without a call into stdio per line.
    bool              Fill(long long offset);
    std::vector<char> chunk_;
    size_t            chunk_size_ = 0; // bytes of chunk_ that hold the file
    long long         chunk_start_ = -1;
    bool              chunk_last_ = false; // the file ends after chunk_
};

// Graphic blocks read before, with their lines: a block whose lines are
// those of one of them (the sketch every load combination's chapter draws)
// is that block again, without reading its commands anew. Holds the last
// kCount blocks that read without a warning, each of at most kBytes.
struct Zoz_Grafic_Memo {
    struct Entry {
        std::vector<std::string> lines; // from #SHOWGRAFIC to the end line
        std::string              text;  // the lines, each with its LF
        size_t                   bytes = 0;
        int                      line = 0; // of #SHOWGRAFIC
        Zoz_Grafic               grafic;
    };
    static constexpr size_t kCount = 4;
    static constexpr size_t kBytes = 1u << 20;
    std::vector<Entry>      entries; // the last used first
};

// The blocks of a document one by one.
class Zoz_Block_Stream {
public:
    explicit Zoz_Block_Stream(std::string_view bytes) : feed_(bytes) {}
    explicit Zoz_Block_Stream(FILE* file) : feed_(file) {}

    // The next block: 1, 0 at the end, -1 when the document cannot be read
    // there (error says where and why).
    int Next(Zoz_Block& block, Zoz_Message& error);
    // What was read but left out, since the last call.
    std::vector<Zoz_Message> Take_Warnings();

    Zoz_Line_Feed::Mark Where() const { return feed_.Where(); }
    void                Seek(const Zoz_Line_Feed::Mark& m) { feed_.Seek(m); }

private:
    Zoz_Line_Feed   feed_;
    Zoz_Document    doc_; // the block being read and the warnings
    Zoz_Grafic_Memo memo_;
};
