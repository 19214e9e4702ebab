#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "host/services/file_ops.h"
#include "host/viewer/grafic_commands.h"
#include "host/viewer/zoz_document.h"
#include "host/viewer/zoz_numbers.h"
#include "host/viewer/zoz_stream.h"

namespace {

constexpr char kOpen = '\xAE';  // «
constexpr char kClose = '\xAF'; // »

// Flag bits of the attribute record and the trailer.
constexpr unsigned kRecord1 = 0x1, kRecord2 = 0x2, kSpace = 0x10, kIndents = 0x20, kTabs = 0x40;
constexpr unsigned kIntegers = 0x200, kFactor = 0x400, kDistance2 = 0x800;
constexpr unsigned kContinuation = 0x4, kSpace_After = 0x1000;

constexpr int kMax_Tabs = 100;
constexpr int kMax_Captions = 1000;

// The three caption counts of a table, each from 0, together at most
// kMax_Captions; each is bounded before they are added, so the sum cannot wrap.
bool Caption_Counts_Fit(const int* c) {
    for (int i = 0; i < 3; ++i)
        if (c[i] < 0 || c[i] > kMax_Captions) return false;
    return c[0] + c[1] + c[2] <= kMax_Captions;
}

// The single directives and the lines of their arguments: one string a line,
// one letter an operand (i integer, r real), "L" any line, "Q" a text between
// « and ».
struct Directive_Entry {
    const char*        name;
    Zoz_Directive_Kind kind;
    const char*        lines[2];
};

const Directive_Entry kDirectives[] = {
    {"#CONTENTS", Zoz_Directive_Kind::Contents, {"L", nullptr}},
    {"#NEWPAGE", Zoz_Directive_Kind::New_Page, {nullptr, nullptr}},
    {"#SETFLAGS", Zoz_Directive_Kind::Set_Flags, {"i", nullptr}},
    {"#SETYPOS", Zoz_Directive_Kind::Set_Y_Pos, {"ir", nullptr}},
    {"#SETMARGINS", Zoz_Directive_Kind::Set_Margins, {"irr", nullptr}},
    {"#RESERVESPACE", Zoz_Directive_Kind::Reserve_Space, {"r", nullptr}},
    {"#STOREYPOS", Zoz_Directive_Kind::Store_Y_Pos, {"i", nullptr}},
    {"#RESTOREYPOS", Zoz_Directive_Kind::Restore_Y_Pos, {"i", nullptr}},
    {"#BOOKMARK", Zoz_Directive_Kind::Bookmark, {"i", "Q"}},
    {"#SETMARGINSCHAR", Zoz_Directive_Kind::Set_Margins_Char, {"iriii", nullptr}},
    {"#RESETMAXMARGIN", Zoz_Directive_Kind::Reset_Max_Margin, {nullptr, nullptr}},
    {"#PUSHMARGINS", Zoz_Directive_Kind::Push_Margins, {nullptr, nullptr}},
    {"#POPMARGINS", Zoz_Directive_Kind::Pop_Margins, {"i", nullptr}},
    {"#SETCONVFLAGS", Zoz_Directive_Kind::Set_Conv_Flags, {"i", nullptr}},
    {"#SETLAYOUT", Zoz_Directive_Kind::Set_Layout, {"i", nullptr}},
};

const Directive_Entry* Find_Directive(std::string_view name) {
    for (const auto& d : kDirectives)
        if (name == d.name) return &d;
    return nullptr;
}

bool Blank_Line(const std::string& s) {
    return s.find_first_not_of(" \t") == std::string::npos;
}

// The first word of a line that begins with '#', when it is the line's only word.
std::string_view Directive_Name(const std::string& line) {
    if (line.empty() || line[0] != '#') return {};
    const auto words = Zoz_Words(line);
    return words.size() == 1 ? words[0] : std::string_view();
}

bool Is_Block_Or_Directive(const std::string& line) {
    const std::string_view name = Directive_Name(line);
    return name == "#SHOWPARA" || name == "#SHOWTABLE" || name == "#SHOWGRAFIC" ||
           (!name.empty() && Find_Directive(name));
}

class Reader : public Zoz_Line_Source {
public:
    Reader(Zoz_Line_Feed& feed, Zoz_Document& doc, Zoz_Message& error,
           Zoz_Grafic_Memo* memo = nullptr)
        : feed_(feed), doc_(doc), error_(error), memo_(memo) {}

    int Run() {
        int step;
        while ((step = Step()) > 0) {
        }
        return step;
    }

    // Reads up to the next block (a paragraph, table, graphic block or
    // directive) and appends it to the document: 1, 0 at the end, -1 on an
    // error.
    int Step() {
        while (!feed_.At_End()) {
            const std::string& line = feed_.Current();
            const int          no = Line_No();
            if (Blank_Line(line)) {
                feed_.Advance();
                continue;
            }
            const std::string_view name = Directive_Name(line);
            bool                   ok = false;
            if (name == "#SHOWPARA")
                ok = Paragraph(no);
            else if (name == "#SHOWTABLE")
                ok = Table(no);
            else if (name == "#SHOWGRAFIC")
                ok = memo_ ? Remembered_Grafic(no) : Grafic(no);
            else if (const Directive_Entry* d = name.empty() ? nullptr : Find_Directive(name))
                ok = Directive(*d, no);
            else if (line[0] == '#')
                ok = Fail(no, "unknown directive \"" + Utf8(First_Word(line)) + "\"");
            else
                ok = Fail(no, "a line outside a block that is neither empty nor a directive");
            return ok ? 1 : -1;
        }
        return 0;
    }
    // Zoz_Line_Source for the graphic commands.
    bool Peek(std::string& line) override {
        if (feed_.At_End()) return false;
        line = feed_.Current();
        return true;
    }
    void Take() override { feed_.Advance(); }
    int  Next_Line_Number() const override { return Line_No(); }

private:
    int Line_No() const { return feed_.Line_No(); }

    static std::string First_Word(const std::string& line) {
        const auto words = Zoz_Words(line);
        return words.empty() ? std::string() : std::string(words[0]);
    }
    static std::string Utf8(const std::string& bytes) {
        // Messages go to a terminal: only printable ASCII is shown as it is.
        std::string out;
        for (unsigned char c : bytes) {
            if (c >= 0x20 && c < 0x7F) {
                out += static_cast<char>(c);
            } else {
                char hex[8];
                snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            }
        }
        return out;
    }

    bool Fail(int line, const std::string& text) {
        error_.line = line;
        error_.text = text;
        return false;
    }
    void Warn(int line, const std::string& text) { doc_.warnings.push_back({line, text}); }

    // The next line of a block; false (with the error) at the end of the file.
    bool Next(std::string& line, int& no, const char* what, int block_line, const char* block) {
        if (feed_.At_End())
            return Fail(block_line, std::string(block) + " begun here ends before " + what);
        no = Line_No();
        line = feed_.Current();
        feed_.Advance();
        return true;
    }

    // A length preceded by its unit code: "%d %.6g".
    bool Length(std::string_view code_word, std::string_view value_word, int no, const char* what,
                double& value) {
        int code = 0;
        if (!Zoz_Int(code_word, code) || !Zoz_Real(value_word, value))
            return Fail(no, std::string(what) + ": a unit code and a length expected");
        if (code != 2)
            Warn(no, std::string(what) + ": unit code " + std::to_string(code) +
                         " is not centimetres; taken as centimetres");
        return true;
    }

    // The attribute record up to and with its line "-1".
    bool Record(Zoz_Para_Attributes& a, int block_line) {
        const char* kBlock = "the paragraph";
        std::string line;
        int         no = 0;
        if (!Next(line, no, "its attribute record", block_line, kBlock)) return false;
        auto words = Zoz_Words(line);
        if (words.size() != 1 || !Zoz_Hex(words[0], a.flags))
            return Fail(no, "attribute record: the flag word (0x...) expected");
        if (a.flags & (kRecord1 | kRecord2))
            return Fail(no, "attribute record: flags 0x1 and 0x2 announce lines of record "
                            "writers that cannot be read");
        if (!Next(line, no, "the style number of its attribute record", block_line, kBlock))
            return false;
        words = Zoz_Words(line);
        if (words.size() != 1 || !Zoz_Int(words[0], a.style))
            return Fail(no, "attribute record: the style number expected");
        if (a.flags & kSpace) {
            if (!Next(line, no, "the space line of its attribute record", block_line, kBlock))
                return false;
            words = Zoz_Words(line);
            if (words.size() != 2)
                return Fail(no, "attribute record: code and space before expected");
            if (!Length(words[0], words[1], no, "space before", a.space_before)) return false;
        }
        if (a.flags & kIndents) {
            if (!Next(line, no, "the indent line of its attribute record", block_line, kBlock))
                return false;
            words = Zoz_Words(line);
            if (words.size() != 4)
                return Fail(no, "attribute record: codes and left and right indents expected");
            if (!Length(words[0], words[1], no, "left indent", a.left_indent) ||
                !Length(words[2], words[3], no, "right indent", a.right_indent))
                return false;
        }
        if (a.flags & kTabs) {
            if (!Tab_Block(a, block_line)) return false;
        }
        if (a.flags & kFactor) {
            if (!Next(line, no, "the factor line of its attribute record", block_line, kBlock))
                return false;
            words = Zoz_Words(line);
            if (words.size() != 1 || !Zoz_Real(words[0], a.factor) || a.factor <= 0)
                return Fail(no, "attribute record: a factor above 0 expected");
        }
        if (a.flags & kDistance2) {
            if (!Next(line, no, "the distance line of its attribute record", block_line, kBlock))
                return false;
            words = Zoz_Words(line);
            if (words.size() != 2)
                return Fail(no, "attribute record: code and second distance expected");
            if (!Length(words[0], words[1], no, "second distance", a.distance2)) return false;
        }
        if (a.flags & kIntegers) {
            if (!Next(line, no, "the integer line of its attribute record", block_line, kBlock))
                return false;
            words = Zoz_Words(line);
            if (words.size() != 2 || !Zoz_Int(words[0], a.integer_a) ||
                !Zoz_Int(words[1], a.integer_b))
                return Fail(no, "attribute record: two integers expected");
        }
        if (!Next(line, no, "the end \"-1\" of its attribute record", block_line, kBlock))
            return false;
        words = Zoz_Words(line);
        if (words.size() != 1 || words[0] != "-1")
            return Fail(no, "attribute record: its end \"-1\" expected");
        return true;
    }

    bool Tab_Block(Zoz_Para_Attributes& a, int block_line) {
        const char* kBlock = "the paragraph";
        std::string line;
        int         no = 0;
        if (!Next(line, no, "its tab block", block_line, kBlock)) return false;
        auto     words = Zoz_Words(line);
        unsigned form = 0;
        int      n = 0;
        if (words.size() == 2 && Zoz_Hex(words[0], form) && form == 0 && Zoz_Int(words[1], n)) {
            if (n < 0 || n > kMax_Tabs) return Fail(no, "tab block: 0 to 100 stops expected");
        } else if (words.size() == 1 && Zoz_Hex(words[0], form) && form == 2) {
            n = 1;
        } else {
            return Fail(no, "tab block: \"0x0 n\" or \"0x2\" expected");
        }
        a.has_tabs = true;
        for (int i = 0; i < n; ++i) {
            if (!Next(line, no, "a stop of its tab block", block_line, kBlock)) return false;
            words = Zoz_Words(line);
            Zoz_Tab_Stop stop{};
            if (words.size() != 2 || !Zoz_Int(words[0], stop.code) ||
                !Zoz_Real(words[1], stop.position))
                return Fail(no, "tab block: a stop \"code position\" expected");
            a.tabs.push_back(stop);
        }
        return true;
    }

    bool Paragraph(int block_line) {
        feed_.Advance();
        Zoz_Paragraph p;
        Zoz_Para_Part part;
        if (!Record(part.attributes, block_line)) return false;
        for (;;) {
            // Text lines up to "#END_OF_TEXT".
            for (;;) {
                if (feed_.At_End())
                    return Fail(block_line, "the paragraph begun here has no #END_OF_TEXT");
                const int          no = Line_No();
                const std::string& line = feed_.Current();
                if (Directive_Name(line) == "#END_OF_TEXT") {
                    feed_.Advance();
                    break;
                }
                if (!line.empty() && line[0] == ' ') {
                    part.lines.push_back({line.substr(1), no});
                } else if (line.empty()) {
                    part.lines.push_back({std::string(), no});
                } else if (Directive_Name(line) == "#NEWPAGE") {
                    part.lines.push_back({line, no}); // a raw page break inside the text
                } else if (Is_Block_Or_Directive(line)) {
                    return Fail(no, "\"" + Utf8(First_Word(line)) +
                                        "\" inside a paragraph: the "
                                        "paragraph begun at line " +
                                        std::to_string(block_line) +
                                        " is not ended by #END_OF_TEXT");
                } else {
                    return Fail(no, "a text line of a paragraph must begin with a blank");
                }
                feed_.Advance();
            }
            // The trailer.
            std::string line;
            int         no = 0;
            if (!Next(line, no, "its trailer", block_line, "the paragraph")) return false;
            auto words = Zoz_Words(line);
            if (words.size() != 1 || !Zoz_Hex(words[0], part.trailer_flags))
                return Fail(no, "paragraph trailer: the flag word (0x...) expected");
            if (part.trailer_flags & kSpace_After) {
                if (!Next(line, no, "the space line of its trailer", block_line, "the paragraph"))
                    return false;
                words = Zoz_Words(line);
                if (words.size() != 2)
                    return Fail(no, "paragraph trailer: code and space after expected");
                if (!Length(words[0], words[1], no, "space after", part.space_after)) return false;
            }
            const bool continued = part.trailer_flags & kContinuation;
            p.parts.push_back(std::move(part));
            part = Zoz_Para_Part();
            if (continued) {
                if (!Record(part.attributes, block_line)) return false;
                continue;
            }
            if (!Next(line, no, "the end \"-1\" of its trailer", block_line, "the paragraph"))
                return false;
            words = Zoz_Words(line);
            if (words.size() != 1 || words[0] != "-1")
                return Fail(no, "paragraph trailer: its end \"-1\" expected");
            break;
        }
        doc_.blocks.push_back({block_line, std::move(p)});
        return true;
    }

    bool Table(int block_line) {
        feed_.Advance();
        const char* kBlock = "the table";
        Zoz_Table   t;
        std::string line;
        int         no = 0;
        if (!Next(line, no, "its caption counts", block_line, kBlock)) return false;
        auto words = Zoz_Words(line);
        if (words.size() != 3 || !Zoz_Int(words[0], t.captions[0]) ||
            !Zoz_Int(words[1], t.captions[1]) || !Zoz_Int(words[2], t.captions[2]) ||
            !Caption_Counts_Fit(t.captions))
            return Fail(no, "table: three caption counts expected");
        for (int i = 0; i < t.captions[0] + t.captions[1] + t.captions[2]; ++i) {
            if (!Next(line, no, "its captions", block_line, kBlock)) return false;
            t.caption_lines.push_back(!line.empty() && line[0] == ' ' ? line.substr(1) : line);
        }
        if (!Next(line, no, "its layout line", block_line, kBlock)) return false;
        words = Zoz_Words(line);
        std::vector<int> v;
        for (auto w : words) {
            int x = 0;
            if (!Zoz_Int(w, x)) return Fail(no, "table: the layout line holds integers only");
            v.push_back(x);
        }
        if ((v.size() == 4 || v.size() == 5) && v[2] == 0 && v[3] == 0) {
            // The older form of notes and titles (four numbers, or five as the
            // timber printout writes it): the layout line ends the block.
            t.older_form = true;
            doc_.blocks.push_back({block_line, std::move(t)});
            return true;
        }
        if (v.size() < 4 || v[2] != -1 || v[3] != -1 ||
            !(v.size() == 4 || v.size() == 5 || v.size() == 13))
            return Fail(no, "table: layout line \"t u -1 -1 [n]\" expected");
        t.title_lines = v[0];
        t.unit_lines = v[1];
        if (t.title_lines < 0 || t.unit_lines < 0 || t.title_lines + t.unit_lines > 100)
            return Fail(no, "table: header line counts out of range");
        if (v.size() >= 5) {
            t.has_stops = true;
            t.stops = v[4];
            if (t.stops < 0 || t.stops > 1000)
                return Fail(no, "table: number of tab stops out of range");
        }
        const bool position_line =
            t.has_stops && (t.stops > 0 || (!feed_.At_End() && feed_.Current().empty()));
        if (position_line) {
            if (!Next(line, no, "its tab positions", block_line, kBlock)) return false;
            if (!Zoz_Reals(line, t.stop_positions))
                return Fail(no, "table: the tab positions must be numbers");
        }
        for (;;) {
            if (feed_.At_End()) return Fail(block_line, "the table begun here has no #END_OF_TEXT");
            const std::string& row = feed_.Current();
            const int          row_no = Line_No();
            if (Directive_Name(row) == "#END_OF_TEXT") {
                feed_.Advance();
                break;
            }
            if (Is_Block_Or_Directive(row))
                return Fail(row_no, "\"" + Utf8(First_Word(row)) +
                                        "\" inside a table: the table "
                                        "begun at line " +
                                        std::to_string(block_line) +
                                        " is not ended by #END_OF_TEXT");
            // Rows begin with a blank; a text block's own line breaks leave lines without one.
            t.rows.push_back({!row.empty() && row[0] == ' ' ? row.substr(1) : row, row_no});
            feed_.Advance();
        }
        doc_.blocks.push_back({block_line, std::move(t)});
        return true;
    }

    bool Caption_Flags(Zoz_Grafic& g, int first, int block_line) {
        const char* kBlock = "the graphic block";
        std::string line;
        int         no = 0;
        if (!Next(line, no, "its caption flags", block_line, kBlock)) return false;
        auto words = Zoz_Words(line);
        int  f[3];
        if (words.size() != 3 || !Zoz_Int(words[0], f[0]) || !Zoz_Int(words[1], f[1]) ||
            !Zoz_Int(words[2], f[2]))
            return Fail(no, "graphic block: three caption flags expected");
        for (int i = 0; i < 3; ++i) g.caption_present[first + i] = f[i] != 0;
        for (int i = 0; i < 3; ++i) {
            if (!g.caption_present[first + i]) continue;
            if (!Next(line, no, "its captions", block_line, kBlock)) return false;
            g.captions[first + i] = !line.empty() && line[0] == ' ' ? line.substr(1) : line;
        }
        return true;
    }

    static bool Box(const std::string& line, double box[4]) {
        std::vector<double> v;
        if (!Zoz_Reals(line, v) || v.size() != 4) return false;
        for (int i = 0; i < 4; ++i) box[i] = v[i];
        return true;
    }

    bool Grafic(int block_line) {
        feed_.Advance();
        const char* kBlock = "the graphic block";
        Zoz_Grafic  g;
        if (!Caption_Flags(g, 0, block_line) || !Caption_Flags(g, 3, block_line)) return false;
        std::string line;
        int         no = 0;
        if (!Next(line, no, "its mode line", block_line, kBlock)) return false;
        auto words = Zoz_Words(line);
        int  flags = 0;
        if (words.size() == 3 && words[0] == "-999" && Zoz_Int(words[1], flags) &&
            Zoz_Int(words[2], g.mode)) {
            g.record_flags = static_cast<unsigned>(flags);
        } else if (words.size() != 1 || !Zoz_Int(words[0], g.mode)) {
            return Fail(no, "graphic block: the mode line expected");
        }
        double box[4];
        if (g.record_flags & 0x10000) {
            if (!Next(line, no, "its second box", block_line, kBlock)) return false;
            if (!Box(line, box))
                return Fail(no, "graphic block: the second box x1 x2 y1 y2 expected");
        }
        if (!Next(line, no, "its box line", block_line, kBlock)) return false;
        if (!Box(line, box)) return Fail(no, "graphic block: the box x1 x2 y1 y2 expected");
        g.x1 = box[0];
        g.x2 = box[1];
        g.y1 = box[2];
        g.y2 = box[3];
        if (g.mode == 3 && !feed_.At_End()) {
            // The record form's extra value.
            std::vector<double> v;
            if (Zoz_Reals(feed_.Current(), v) && v.size() == 1) feed_.Advance();
        }
        std::string cmd; // a line's copy, its room kept from line to line
        for (;;) {
            if (feed_.At_End())
                return Fail(block_line, "the graphic block begun here has no end line \"-1\"");
            const int cmd_no = Line_No();
            cmd.assign(feed_.Current());
            const auto w = Zoz_Words(cmd);
            if (w.size() == 1 && (w[0] == "-1" || w[0] == "0")) {
                feed_.Advance(); // " -1", or "0" of the record form
                break;
            }
            if (w.empty()) { // empty lines inside a block carry nothing
                feed_.Advance();
                continue;
            }
            if (cmd[0] == '#')
                return Fail(cmd_no, "\"" + Utf8(std::string(w[0])) +
                                        "\" inside a graphic block: "
                                        "the block begun at line " +
                                        std::to_string(block_line) + " is not ended by \"-1\"");
            feed_.Advance();
            Zoz_Grafic_Command c;
            Zoz_Message        m;
            switch (Zoz_Read_Grafic_Command(cmd, cmd_no, *this, c, m)) {
            case Zoz_Grafic_Read::Command: g.commands.push_back(std::move(c)); break;
            case Zoz_Grafic_Read::Skipped: Warn(m.line, m.text); break;
            case Zoz_Grafic_Read::Error: return Fail(m.line, m.text);
            }
        }
        doc_.blocks.push_back({block_line, std::move(g)});
        return true;
    }

    // The graphic block at the current line from the memo when its lines are
    // those of a block read before (the block's reading depends on its lines
    // alone, its line numbers apart); otherwise read, and remembered when it
    // reads without a warning.
    bool Remembered_Grafic(int block_line) {
        const Zoz_Line_Feed::Mark            start = feed_.Where();
        std::vector<Zoz_Grafic_Memo::Entry>& entries = memo_->entries;
        for (size_t k = 0; k < entries.size(); ++k) {
            // Compared as bytes where they stand in the document, else line
            // by line (a line that ended in CR LF).
            if (!feed_.Skip_Text(entries[k].text, entries[k].lines.size()) &&
                !Lines_Ahead_Are(entries[k].lines)) {
                // Back to the block's first line, unless no line was passed.
                if (feed_.Where().offset != start.offset) feed_.Seek(start);
                continue;
            }
            Zoz_Grafic g = entries[k].grafic; // its commands shared, not copied
            g.line_shift += block_line - entries[k].line;
            std::rotate(entries.begin(), entries.begin() + static_cast<long>(k),
                        entries.begin() + static_cast<long>(k) + 1);
            doc_.blocks.push_back({block_line, std::move(g)});
            return true;
        }
        Zoz_Grafic_Memo::Entry entry;
        const size_t           warnings = doc_.warnings.size();
        feed_.Record(&entry.lines);
        const bool ok = Grafic(block_line);
        feed_.Record(nullptr);
        if (!ok || doc_.warnings.size() != warnings) return ok;
        for (const std::string& l : entry.lines) entry.bytes += l.size() + 1;
        if (entry.bytes > Zoz_Grafic_Memo::kBytes) return ok;
        entry.text.reserve(entry.bytes);
        for (const std::string& l : entry.lines) {
            entry.text += l;
            entry.text += '\n';
        }
        entry.line = block_line;
        entry.grafic = std::get<Zoz_Grafic>(doc_.blocks.back().item);
        entries.insert(entries.begin(), std::move(entry));
        if (entries.size() > Zoz_Grafic_Memo::kCount) entries.pop_back();
        return ok;
    }

    // true, and past them, when the lines from the current one on are lines.
    bool Lines_Ahead_Are(const std::vector<std::string>& lines) {
        for (const std::string& l : lines) {
            if (feed_.At_End() || feed_.Current() != l) return false;
            feed_.Advance();
        }
        return true;
    }

    bool Directive(const Directive_Entry& entry, int block_line) {
        feed_.Advance();
        Zoz_Directive d;
        d.kind = entry.kind;
        const std::string name = entry.name;
        for (const char* form : entry.lines) {
            if (!form) break;
            std::string line;
            int         no = 0;
            if (!Next(line, no, "its argument line", block_line, name.c_str())) return false;
            if (strcmp(form, "L") == 0) {
                d.text = line;
                continue;
            }
            if (strcmp(form, "Q") == 0) {
                const size_t open = line.find(kOpen);
                const size_t close = line.rfind(kClose);
                if (open == std::string::npos || close == std::string::npos || close < open)
                    return Fail(no, name + ": the text between \xC2\xAB and \xC2\xBB expected");
                d.text = line.substr(open + 1, close - open - 1);
                continue;
            }
            const auto words = Zoz_Words(line);
            if (words.size() != strlen(form))
                return Fail(no, name + ": " + std::to_string(strlen(form)) + " number" +
                                    (strlen(form) == 1 ? "" : "s") + " expected");
            for (size_t i = 0; i < words.size(); ++i) {
                double v = 0;
                int    iv = 0;
                if (form[i] == 'i' ? !Zoz_Int(words[i], iv) : !Zoz_Real(words[i], v))
                    return Fail(no, name + ": \"" + Utf8(std::string(words[i])) + "\" is not " +
                                        (form[i] == 'i' ? "an integer" : "a number"));
                d.values.push_back(form[i] == 'i' ? iv : v);
            }
        }
        if ((d.kind == Zoz_Directive_Kind::Store_Y_Pos ||
             d.kind == Zoz_Directive_Kind::Restore_Y_Pos) &&
            (d.values[0] < 0 || d.values[0] > 9))
            return Fail(block_line + 1, name + ": a slot 0 to 9 expected");
        doc_.blocks.push_back({block_line, std::move(d)});
        return true;
    }

    Zoz_Line_Feed&   feed_;
    Zoz_Document&    doc_;
    Zoz_Message&     error_;
    Zoz_Grafic_Memo* memo_;
};

} // namespace

int Zoz_Is_Directive(const char* name) {
    return name && Find_Directive(name) ? 1 : 0;
}

int Zoz_Read_Document(const std::string& bytes, Zoz_Document& doc, Zoz_Message& error) {
    doc = Zoz_Document();
    error = Zoz_Message();
    Zoz_Line_Feed feed(bytes);
    Reader        reader(feed, doc, error);
    return reader.Run();
}

Zoz_Line_Feed::Zoz_Line_Feed(std::string_view bytes) : bytes_(bytes) {
    Load();
}

Zoz_Line_Feed::Zoz_Line_Feed(FILE* file) : file_(file) {
    if (file_ && fseeko(file_, 0, SEEK_SET) != 0) read_error_ = true;
    Load();
}

void Zoz_Line_Feed::Load() {
    line_.clear();
    if (!file_) {
        const size_t start = static_cast<size_t>(start_);
        if (start >= bytes_.size()) {
            at_end_ = true;
            return;
        }
        size_t end = bytes_.find('\n', start);
        if (end == std::string_view::npos) end = bytes_.size();
        line_.assign(bytes_.substr(start, end - start));
        next_ = static_cast<long long>(end) + 1;
    } else {
        if (read_error_) {
            at_end_ = true;
            return;
        }
        // The bytes up to and with the LF (or what there is before the end
        // or a read fault), NUL bytes included; none at the end.
        long long at = start_;
        bool      got = false, lf = false;
        while (!lf) {
            if ((at < chunk_start_ || at >= chunk_start_ + static_cast<long long>(chunk_size_)) &&
                !Fill(at))
                break;
            const size_t from = static_cast<size_t>(at - chunk_start_);
            const char*  begin = chunk_.data() + from;
            const size_t left = chunk_size_ - from;
            const void*  end = memchr(begin, '\n', left);
            const size_t n =
                end ? static_cast<size_t>(static_cast<const char*>(end) - begin) + 1 : left;
            lf = end != nullptr;
            line_.append(begin, lf ? n - 1 : n);
            at += static_cast<long long>(n);
            got = true;
        }
        if (!got) {
            at_end_ = true;
            return;
        }
        next_ = at;
    }
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    at_end_ = false;
}

// The piece of the file from offset on; false at the end of the file or on
// a read fault (then read_error_, with what was read before it). Read at its
// place (pread): the file's own position is not used, so that a process
// forked while the file is open reads it on its own.
bool Zoz_Line_Feed::Fill(long long offset) {
    constexpr size_t kChunk = 256 * 1024;
    if (offset == chunk_start_ + static_cast<long long>(chunk_size_) && chunk_last_) return false;
    chunk_.resize(kChunk);
    chunk_start_ = offset;
    chunk_size_ = 0;
    const int fd = fileno(file_);
    while (chunk_size_ < kChunk) {
        const ssize_t got = pread(fd, chunk_.data() + chunk_size_, kChunk - chunk_size_,
                                  static_cast<off_t>(offset) + static_cast<off_t>(chunk_size_));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) read_error_ = true;
        if (got <= 0) break;
        chunk_size_ += static_cast<size_t>(got);
    }
    chunk_last_ = chunk_size_ < kChunk;
    return chunk_size_ > 0;
}

void Zoz_Line_Feed::Advance() {
    if (at_end_) return;
    if (record_) record_->push_back(line_);
    start_ = next_;
    ++index_;
    Load();
}

bool Zoz_Line_Feed::Skip_Text(std::string_view text, size_t lines) {
    if (record_ || at_end_ || read_error_ || text.empty() || lines == 0) return false;
    if (!file_) {
        const size_t start = static_cast<size_t>(start_);
        if (start > bytes_.size() || bytes_.size() - start < text.size() ||
            bytes_.compare(start, text.size(), text) != 0)
            return false;
    } else {
        long long at = start_;
        size_t    done = 0;
        while (done < text.size()) {
            if (at < chunk_start_ || at >= chunk_start_ + static_cast<long long>(chunk_size_)) {
                // A fault met here is left for the line by line reading to meet.
                const bool ok = Fill(at);
                read_error_ = false;
                if (!ok) return false;
            }
            const size_t from = static_cast<size_t>(at - chunk_start_);
            const size_t n = std::min(chunk_size_ - from, text.size() - done);
            if (memcmp(chunk_.data() + from, text.data() + done, n) != 0) return false;
            done += n;
            at += static_cast<long long>(n);
        }
    }
    start_ += static_cast<long long>(text.size());
    index_ += lines;
    Load();
    return true;
}

void Zoz_Line_Feed::Seek(const Mark& m) {
    start_ = m.offset;
    index_ = m.index;
    Load();
}

int Zoz_Block_Stream::Next(Zoz_Block& block, Zoz_Message& error) {
    error = Zoz_Message();
    doc_.blocks.clear();
    Reader    reader(feed_, doc_, error, &memo_);
    const int step = reader.Step();
    if (step > 0) block = std::move(doc_.blocks.back());
    if (step == 0 && feed_.Read_Error()) {
        error = {feed_.Line_No(), "the document cannot be read on from here"};
        return -1;
    }
    return step;
}

std::vector<Zoz_Message> Zoz_Block_Stream::Take_Warnings() {
    std::vector<Zoz_Message> w;
    w.swap(doc_.warnings);
    return w;
}

int Zoz_Read_File(const char* path, Zoz_Document& doc, Zoz_Message& error) {
    doc = Zoz_Document();
    error = Zoz_Message();
    if (!path) {
        error.text = "no file name";
        return -1;
    }
    std::string bytes;
    if (Zoz_Read_File_Bytes(path, bytes, error.text) != 0) return -1;
    const int result = Zoz_Read_Document(bytes, doc, error);
    doc.folder = Zoz_Folder_Of(path);
    return result;
}

int Zoz_Read_File_Bytes(const char* path, std::string& bytes, std::string& error_text) {
    FILE* f = Host_Open_Regular_File(path);
    if (!f) {
        error_text = std::string("cannot open ") + path + ": " + strerror(errno);
        return -1;
    }
    char   buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    const bool failed = ferror(f);
    fclose(f);
    if (failed) {
        error_text = std::string("cannot read ") + path;
        return -1;
    }
    return 0;
}

std::string Zoz_Folder_Of(const char* path) {
    const std::string p = path ? path : "";
    const size_t      slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : p.substr(0, slash);
}
