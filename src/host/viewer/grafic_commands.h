// The graphic command lines of a graphic block: the one table of every code
// the reader accepts, with the operands of each, kept beside
// docs/zoz-format.md section 4.3 so the two can be checked line by line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/viewer/zoz_document.h"

// Operand forms, one letter an operand:
//   r a real, i an integer, T a text between « and » (the rest of the line),
//   F a symbol file "%FONT%\name" (the rest of the line), W one word.
// Forms with several shapes are read by their own code and named here:
//   "line"    rrrr, or rr and the end point rr on the next line
//   "polygon" n, then n point pairs on the same line, or whole pairs grouped
//             in any way over the lines that follow
//   "dash"    n, n lengths, 0
//   "picture" f x y [i] [r r] [r r] «name», embedded bytes with f & 0x1000
struct Zoz_Grafic_Entry {
    int         code;
    const char* form;
    const char* meaning;
};

// Every accepted code, ascending.
const std::vector<Zoz_Grafic_Entry>& Zoz_Grafic_Table();
// The entry of a code, or null for a code the format does not have.
const Zoz_Grafic_Entry* Zoz_Find_Grafic_Entry(int code);

// Source of the lines of a block for the commands that continue on further
// lines (code 1's end point, code 18's point lines, code 75's bytes).
class Zoz_Line_Source {
public:
    virtual ~Zoz_Line_Source() = default;
    // The next line without consuming it; false at the end of the file.
    virtual bool Peek(std::string& line) = 0;
    // Consumes the line Peek returned.
    virtual void Take() = 0;
    // The number of the line Peek returns.
    virtual int Next_Line_Number() const = 0;
};

// Result of reading one command line.
enum class Zoz_Grafic_Read {
    Command, // command filled
    Skipped, // readable but left out (a number that is not finite); warning set
    Error,   // error set
};

// Reads the command on line (its number line_no), taking continuation lines
// from more. The end line of a block is not a command: callers test for it
// first.
Zoz_Grafic_Read Zoz_Read_Grafic_Command(const std::string& line, int line_no, Zoz_Line_Source& more,
                                        Zoz_Grafic_Command& command, Zoz_Message& message);
