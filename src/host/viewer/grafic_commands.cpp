/*
 * Turns one line of a graphic block, plus its continuation lines where a code has them, into a
 * command of code, numbers, text and bytes. Zoz_Read_Grafic_Command cuts the line into words,
 * finds the code in the table and picks a reader by the entry's form. The readers append to the
 * same values list in the order of the operands, and the drawing code indexes that list by
 * position without testing its size, so the counts checked here are what it relies on.
 * Continuation lines are peeked at, tested and only then taken.
 */
#include "host/viewer/grafic_commands.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/viewer/zoz_numbers.h"

namespace {

// Single bytes, as in code page 850, so a search of the raw line gives byte offsets directly.
// Messages need the two-byte forms below.
constexpr char kOpen = '\xAE';  // «
constexpr char kClose = '\xAF'; // »
// « and » in the UTF-8 of messages.
constexpr const char* kOpen_Utf8 = "\xC2\xAB";
constexpr const char* kClose_Utf8 = "\xC2\xBB";

// The table of docs/zoz-format.md, section 4.3.
const std::vector<Zoz_Grafic_Entry> kCommands = {
    {1, "line", "straight line x1 y1 x2 y2"},
    {2, "rrT", "text at x y, not turned, left on its baseline"},
    {3, "rrT", "text at x y, turned by the last code 14"},
    {4, "i", "line width class: 1 thin, 2 medium, 3 thick, 4 arrows"},
    {6, "r", "line thickness in cm"},
    {7, "i", "text size class 0 to 5"},
    {8, "i", "text style: 0 regular, 6 dimension values"},
    {9, "rrrriT", "text aligned in the box x1 y1 x2 y2 by the alignment code"},
    {10, "rrrriT", "code 9 turned by the last code 14"},
    {13, "r", "text height in cm"},
    {14, "rr", "turn in degrees of the next code 3 or 10, and 0"},
    {16, "r", "a length of the level marks (ignored)"},
    {18, "polygon", "closed polygon, filled and outlined"},
    {20, "i", "fill pattern 0 to 64"},
    {21, "i", "drawing state of the sketches (ignored)"},
    {23, "ii", "line style pair (ignored)"},
    {24, "rrrr", "filled rectangle: left top right bottom"},
    {27, "rrF", "symbol picture of the font folder, top left at x y"},
    {30, "", "begin of a group"},
    {31, "", "end of a group"},
    {34, "rrW", "node mark at x y"},
    {38, "dash", "dash pattern: n, n lengths in cm, 0"},
    {49, "rrrrrrrT", "weld text at x y, 1.2, 0.2, angle, 0, 1"},
    {50, "iii", "fill colour r g b"},
    {51, "iii", "line colour r g b"},
    {52, "", "colour group begin"},
    {53, "", "colour group end"},
    {59, "", "colour bracket open"},
    {60, "", "colour bracket close"},
    {61, "", "colour bracket prefix (ignored)"},
    {62, "i", "colour bracket value (ignored)"},
    {75, "picture", "picture file at x y"},
};

// Most points of one polygon; far more than any writer draws.
constexpr int kMax_Polygon_Points = 100000;
// Most bytes of one embedded picture.
constexpr size_t kMax_Picture_Bytes = 64u << 20;

// "nan", "inf", "infinity" or "nan(...", in any case, with or without '-'.
bool Non_Finite_Word(std::string_view w) {
    // w is the function's own copy and the lambda holds it by reference, so the sign is gone for
    // all four tests. One '-' is dropped and no '+'.
    if (!w.empty() && w[0] == '-') w.remove_prefix(1);
    // With prefix set, only the beginning has to match: "NaN(12)" passes by "nan(", while "nano"
    // matches none of the four. Letters are folded by hand, so the locale plays no part.
    auto is = [&w](std::string_view lower, bool prefix) {
        if (prefix ? w.size() < lower.size() : w.size() != lower.size()) return false;
        for (size_t i = 0; i < lower.size(); ++i) {
            const char c = w[i];
            if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lower[i])
                return false;
        }
        return true;
    };
    return is("nan", false) || is("inf", false) || is("infinity", false) || is("nan(", true);
}

// The result is false in every case, so a reader can report and leave in a single return
// statement.
bool Fail(Zoz_Message& m, int line, const std::string& text) {
    m.line = line;
    m.text = text;
    return false;
}

std::string Code_Text(int code) {
    return "graphic command " + std::to_string(code);
}

// Offset in line just after the words before words[w].
size_t End_Of(const std::string& line, const std::vector<std::string_view>& words, size_t w) {
    // The subtraction below holds only while the words are views into this very line, not into a
    // copy. For "2 1.5 3 «A»" and w = 3 the last word "3" starts at offset 6, so the result is 7.
    // With w = 0 there is no word before, hence the early return.
    if (w == 0) return 0;
    return static_cast<size_t>(words[w - 1].data() - line.data()) + words[w - 1].size();
}

// Reads the operands of a plain form from words[first...] and the rest of the
// line (texts, file names).
bool Read_Form(const char* form, const std::string& line,
               const std::vector<std::string_view>& words, size_t first, int code, int line_no,
               Zoz_Grafic_Command& c, Zoz_Message& m) {
    // w is the next unread word and moves on with each number or word operand. An empty form, as
    // of code 30, skips the loop and reaches the count check at the end, which then refuses any
    // operand.
    size_t w = first;
    for (const char* f = form; *f; ++f) {
        switch (*f) {
        case 'r':
        case 'i': {
            if (w >= words.size()) return Fail(m, line_no, Code_Text(code) + ": too few numbers");
            double v = 0;
            int    iv = 0;
            if (*f == 'r' ? !Zoz_Real(words[w], v) : !Zoz_Int(words[w], iv))
                return Fail(m, line_no,
                            Code_Text(code) + ": \"" + std::string(words[w]) + "\" is not " +
                                (*f == 'r' ? "a number" : "an integer"));
            // Integers are stored as doubles too, so values stays one list in operand order; the
            // drawing code casts them back.
            c.values.push_back(*f == 'r' ? v : iv);
            ++w;
            break;
        }
        case 'W':
            if (w >= words.size()) return Fail(m, line_no, Code_Text(code) + ": a word is missing");
            c.text = std::string(words[w]);
            ++w;
            break;
        case 'T': {
            // The text runs from the first « after the numbers to the last » of the line.
            if (w < words.size())
                return Fail(m, line_no, Code_Text(code) + ": unexpected words before the text");
            // The words end before the first «, so from here on the raw line is searched instead.
            const size_t from = End_Of(line, words, w);
            const size_t open = line.find(kOpen, from);
            // Searching from the end lets the text itself hold a »: «a»b» gives a»b.
            const size_t close = line.rfind(kClose);
            if (open == std::string::npos || close == std::string::npos || close < open)
                return Fail(m, line_no,
                            Code_Text(code) + ": the text between " + kOpen_Utf8 + " and " +
                                kClose_Utf8 + " is missing");
            if (line.find_first_not_of(' ', close + 1) != std::string::npos)
                return Fail(m, line_no, Code_Text(code) + ": unexpected words after the text");
            c.text = line.substr(open + 1, close - open - 1);
            // T and F take the rest of the line, so they must be the last letter of a form; any
            // letter after them would never be read.
            return true;
        }
        case 'F': {
            // The name is cut from the raw line rather than from the words, so blanks inside it
            // are kept.
            const size_t from = End_Of(line, words, w);
            std::string  rest = line.substr(std::min(from, line.size()));
            while (!rest.empty() && rest.back() == ' ') rest.pop_back();
            // On an empty rest the search gives npos; the minimum turns that into a length of 0.
            rest.erase(0, std::min(rest.size(), rest.find_first_not_of(' ')));
            static const char kFont[] = "%FONT%\\";
            // sizeof counts the closing zero byte, hence the - 1. The second test refuses the
            // prefix with no name after it.
            if (rest.compare(0, sizeof kFont - 1, kFont) != 0 || rest.size() == sizeof kFont - 1)
                return Fail(m, line_no,
                            Code_Text(code) + ": \"%FONT%\\\" and a file name expected");
            c.text = rest.substr(sizeof kFont - 1);
            return true;
        }
        default: break;
        }
    }
    if (w != words.size()) return Fail(m, line_no, Code_Text(code) + ": too many numbers");
    return true;
}

bool Two_Reals(const std::string& line, double& a, double& b) {
    std::vector<double> v;
    if (!Zoz_Reals(line, v) || v.size() != 2) return false;
    a = v[0];
    b = v[1];
    return true;
}

bool Read_Line_Command(const std::vector<std::string_view>& words, int line_no,
                       Zoz_Line_Source& more, Zoz_Grafic_Command& c, Zoz_Message& m) {
    std::vector<double> v;
    for (size_t i = 1; i < words.size(); ++i) {
        double x;
        if (!Zoz_Real(words[i], x))
            return Fail(m, line_no,
                        Code_Text(1) + ": \"" + std::string(words[i]) + "\" is not a number");
        v.push_back(x);
    }
    // The split shape: "1 0 0" followed by "5 2.5" gives 0 0 5 2.5. The next line is taken only
    // once it has proved to be two numbers, so an error still carries that line's number.
    if (v.size() == 2) {
        std::string next;
        double      x2, y2;
        if (!more.Peek(next) || !Two_Reals(next, x2, y2))
            return Fail(m, more.Next_Line_Number(),
                        Code_Text(1) + ": the end point x2 y2 of the line before is missing");
        more.Take();
        v.push_back(x2);
        v.push_back(y2);
    }
    if (v.size() != 4)
        return Fail(m, line_no, Code_Text(1) + ": four numbers x1 y1 x2 y2 expected");
    c.values = std::move(v);
    return true;
}

bool Read_Polygon(const std::vector<std::string_view>& words, int line_no, Zoz_Line_Source& more,
                  Zoz_Grafic_Command& c, Zoz_Message& m) {
    int n = 0;
    // The range is tested before n steers any loop or size. Zero points are accepted, and the
    // drawing code then draws nothing.
    if (words.size() < 2 || !Zoz_Int(words[1], n) || n < 0 || n > kMax_Polygon_Points)
        return Fail(m, line_no,
                    Code_Text(18) + ": the number of points is missing or out of range");
    // The count goes in first: the drawing code reads it at index 0 and the points from index 1
    // on.
    c.values.push_back(n);
    if (words.size() == 2) {
        // The points on the lines that follow, whole pairs on each, grouped
        // as the writer chose (one a line, or four corners on one line).
        for (int i = 0; i < n;) {
            std::string         next;
            std::vector<double> v;
            // A line may not bring more points than are still due, so i ends exactly at n. With n
            // = 4, "0 0 4 0 4 3 0 3" fills all four at once. An empty line is an error, not a gap
            // to skip.
            if (!more.Peek(next) || !Zoz_Reals(next, v) || v.empty() || v.size() % 2 != 0 ||
                v.size() / 2 > static_cast<size_t>(n - i))
                return Fail(m, more.Next_Line_Number(),
                            Code_Text(18) + ": point " + std::to_string(i + 1) + " of " +
                                std::to_string(n) + " expected as x y pairs");
            more.Take();
            c.values.insert(c.values.end(), v.begin(), v.end());
            i += static_cast<int>(v.size() / 2);
        }
        return true;
    }
    // Code, count and two numbers a point: n = 3 needs 8 words.
    if (words.size() != 2 + 2 * static_cast<size_t>(n))
        return Fail(m, line_no,
                    Code_Text(18) + ": " + std::to_string(n) + " point pairs expected, " +
                        std::to_string(words.size() - 2) + " numbers found");
    for (size_t i = 2; i < words.size(); ++i) {
        double x;
        if (!Zoz_Real(words[i], x))
            return Fail(m, line_no,
                        Code_Text(18) + ": \"" + std::string(words[i]) + "\" is not a number");
        c.values.push_back(x);
    }
    return true;
}

bool Read_Dash(const std::vector<std::string_view>& words, int line_no, Zoz_Grafic_Command& c,
               Zoz_Message& m) {
    int n = 0;
    if (words.size() < 2 || !Zoz_Int(words[1], n) || n < 0 || n > 64)
        return Fail(m, line_no,
                    Code_Text(38) + ": the number of dash lengths is missing or out of range");
    // Code, count, n lengths and the closing integer: "38 2 0.3 0.1 0" has 5 words. The check also
    // keeps words[2 + i] below within range.
    if (words.size() != 3 + static_cast<size_t>(n))
        return Fail(m, line_no,
                    Code_Text(38) + ": " + std::to_string(n) + " lengths and a closing 0 expected");
    // The drawing code skips this first value and takes the rest as the dash lengths; with n = 0
    // that leaves none and the line is solid.
    c.values.push_back(n);
    for (int i = 0; i < n; ++i) {
        double v;
        if (!Zoz_Real(words[2 + i], v) || v < 0)
            return Fail(m, line_no, Code_Text(38) + ": a dash length is not a number of 0 or more");
        c.values.push_back(v);
    }
    int last = 0;
    if (!Zoz_Int(words.back(), last))
        return Fail(m, line_no, Code_Text(38) + ": the closing integer is missing");
    return true;
}

// Gives -1 for anything but a digit, which the caller tests before it combines two results.
int Hex_Digit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

bool Read_Picture(const std::string& line, const std::vector<std::string_view>& words, int line_no,
                  Zoz_Line_Source& more, Zoz_Grafic_Command& c, Zoz_Message& m) {
    int f = 0;
    if (words.size() < 2 || !Zoz_Int(words[1], f))
        return Fail(m, line_no, Code_Text(75) + ": the flag word is missing");
    // The flag word decides which operands the line has, so the form is put together here. Flag 19
    // (0x13) gives "rrirrrrT". Drawer::Picture steps over the optional operands by the same bits
    // to find the size, so both must change together.
    std::string form = "rr"; // x y
    if (f & 0x30) form += "i";
    if (f & 0x1) form += "rr";
    if (f & 0xE) form += "rr";
    form += "T";
    // Must come before Read_Form, which appends: the flag belongs at index 0, with x and y at 1
    // and 2.
    c.values.push_back(f);
    if (!Read_Form(form.c_str(), line, words, 2, 75, line_no, c, m)) return false;
    if (!(f & 0x1000)) return true;
    // The embedded bytes: "{" and hexadecimal digits, up to a line "}".
    std::string next;
    if (!more.Peek(next) || next.empty() || next[0] != '{')
        return Fail(m, more.Next_Line_Number(),
                    Code_Text(75) + ": the embedded bytes must begin with {");
    more.Take();
    // Digits may follow the { at once, and even the } may stand on this line; the loop therefore
    // looks for } before it asks for more.
    std::string digits = next.substr(1);
    for (;;) {
        const size_t close = digits.find('}');
        if (close != std::string::npos) {
            // The line with the } has been taken already, so its number is one less than that of
            // the next line.
            if (digits.find_first_not_of(' ', close + 1) != std::string::npos)
                return Fail(m, more.Next_Line_Number() - 1,
                            Code_Text(75) + ": unexpected text after the closing }");
            digits.erase(close);
            break;
        }
        if (!more.Peek(next))
            return Fail(m, line_no, Code_Text(75) + ": the embedded bytes are not closed with }");
        more.Take();
        digits += next;
        // Two digits make a byte. Tested after each added line, so that a block without an end
        // cannot grow until memory runs out; blanks still count here.
        if (digits.size() > 2 * kMax_Picture_Bytes)
            return Fail(m, line_no, Code_Text(75) + ": the embedded picture is too large");
    }
    // Blanks go only after all lines are joined, so a pair of digits may be split by a blank or a
    // line end.
    digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
    // An even count guarantees that digits[i + 1] exists in the loop below.
    if (digits.size() % 2 != 0)
        return Fail(m, line_no, Code_Text(75) + ": an odd number of hexadecimal digits");
    for (size_t i = 0; i < digits.size(); i += 2) {
        const int hi = Hex_Digit(digits[i]), lo = Hex_Digit(digits[i + 1]);
        if (hi < 0 || lo < 0)
            return Fail(m, line_no,
                        Code_Text(75) + ": the embedded bytes hold a non-hexadecimal digit");
        // "4A" gives 4 * 16 + 10 = 74. The string serves as a byte buffer and may hold zero bytes.
        c.data += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

} // namespace

const std::vector<Zoz_Grafic_Entry>& Zoz_Grafic_Table() {
    return kCommands;
}

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
const Zoz_Grafic_Entry* Zoz_Find_Grafic_Entry(int code) {
    for (const auto& s : kCommands)
        if (s.code == code) return &s;
    return nullptr;
}

Zoz_Grafic_Read Zoz_Read_Grafic_Command(const std::string& line, int line_no, Zoz_Line_Source& more,
                                        Zoz_Grafic_Command& command, Zoz_Message& message) {
    // The readers append to values and data, so a command used before must be emptied first. After
    // an Error it may be partly filled; go by the result.
    command = Zoz_Grafic_Command();
    command.line = line_no;
    // Words up to the first «: texts may hold anything.
    const size_t                  open = line.find(kOpen);
    // Without a « open is npos and head is the whole line. The words point into line, which must
    // stay unchanged while they are in use.
    const std::string_view        head = std::string_view(line).substr(0, open);
    std::vector<std::string_view> words = Zoz_Words(head);
    int                           code = 0;
    if (words.empty() || !Zoz_Int(words[0], code)) {
        message.line = line_no;
        message.text = "a graphic command line must begin with its code";
        return Zoz_Grafic_Read::Error;
    }
    command.code = code;
    const Zoz_Grafic_Entry* entry = Zoz_Find_Grafic_Entry(code);
    if (!entry) {
        message.line = line_no;
        message.text = "unknown graphic command " + std::to_string(code);
        return Zoz_Grafic_Read::Error;
    }
    // Comes before the operands are read, so "6 nan" is reported as Skipped and not as an Error.
    // Text after the first « is not among the words and may say "nan" freely.
    for (size_t i = 1; i < words.size(); ++i) {
        if (Non_Finite_Word(words[i])) {
            message.line = line_no;
            message.text = Code_Text(code) + " with a number that is not finite is left out";
            return Zoz_Grafic_Read::Skipped;
        }
    }
    bool ok = false;
    // The named forms must be tested before Read_Form, which would take their letters for
    // operands, such as the i in "line". A new named form needs a branch of its own here.
    if (strcmp(entry->form, "line") == 0)
        ok = Read_Line_Command(words, line_no, more, command, message);
    else if (strcmp(entry->form, "polygon") == 0)
        ok = Read_Polygon(words, line_no, more, command, message);
    else if (strcmp(entry->form, "dash") == 0)
        ok = Read_Dash(words, line_no, command, message);
    else if (strcmp(entry->form, "picture") == 0)
        ok = Read_Picture(line, words, line_no, more, command, message);
    else
        ok = Read_Form(entry->form, line, words, 1, code, line_no, command, message);
    return ok ? Zoz_Grafic_Read::Command : Zoz_Grafic_Read::Error;
}
