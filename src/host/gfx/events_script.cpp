#include "host/gfx/events_script.h"

#include "host/gfx/charset.h"
#include "host/services/file_ops.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

struct Key_Name {
    const char* name;
    int         code;
};
// Extended keys are 256 + the scan code of the DOS key queue.
const Key_Name kKeyNames[] = {
    {"Enter", 13},     {"Esc", 27},        {"Escape", 27},     {"Backspace", 8},
    {"Tab", 9},        {"Space", 32},      {"F1", 315},        {"F2", 316},
    {"F3", 317},       {"F4", 318},        {"F5", 319},        {"F6", 320},
    {"F7", 321},       {"F8", 322},        {"F9", 323},        {"F10", 324},
    {"F11", 389},      {"F12", 390},       {"Home", 327},      {"Up", 328},
    {"PgUp", 329},     {"Left", 331},      {"Right", 333},     {"End", 335},
    {"Down", 336},     {"PgDn", 337},      {"Ins", 338},       {"Insert", 338},
    {"Del", 339},      {"Delete", 339},    {"Ctrl+Left", 371}, {"Ctrl+Right", 372},
    {"Ctrl+End", 373}, {"Ctrl+PgDn", 374}, {"Ctrl+Home", 375}, {"Ctrl+PgUp", 388},
};

bool Same_Word(const std::string& a, const char* b) {
    if (a.size() != strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (tolower(static_cast<unsigned char>(a[i])) != tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool Parse_Int(const std::string& word, long lo, long hi, int& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long  v = strtol(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// Splits at blanks and tabs; a word beginning with '#' starts a comment.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream       in(line);
    std::string              w;
    while (in >> w) {
        if (w[0] == '#') break;
        words.push_back(w);
    }
    return words;
}

std::string Join_Path(const std::string& dir, const std::string& file) {
    if (file.empty() || file[0] == '/' || dir.empty()) return file;
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

} // namespace

int Script_Key_Code(const std::string& word) {
    for (const Key_Name& k : kKeyNames) {
        if (Same_Word(word, k.name)) return k.code;
    }
    if (word.size() == 6 && Same_Word(word.substr(0, 5), "Ctrl+") &&
        isalpha(static_cast<unsigned char>(word[5]))) {
        return tolower(static_cast<unsigned char>(word[5])) - 'a' + 1;
    }
    int code = 0;
    if (Parse_Int(word, 1, 511, code)) return code;
    return -1;
}

int Parse_Event_Script(const std::string& text, const std::string& base_dir,
                       std::vector<Script_Item>& items, std::string* error) {
    std::istringstream in(text);
    std::string        line;
    int                number = 0;
    auto               fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return -1;
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        Script_Item        it;
        it.line = number;
        if (Same_Word(cmd, "text")) {
            // The rest of the line after one blank, typed as it stands.
            size_t at = line.find_first_not_of(" \t");
            at += 4;
            std::string typed = at < line.size() ? line.substr(at + 1) : std::string();
            std::string bytes = Utf8_To_Cp850(typed.data(), typed.size());
            for (unsigned char b : bytes) {
                it.kind = Script_Item::Key;
                it.key = b;
                items.push_back(it);
            }
            continue;
        }
        if (Same_Word(cmd, "move") || Same_Word(cmd, "click")) {
            if (w.size() != 3 || !Parse_Int(w[1], INT_MIN / 2, INT_MAX / 2, it.x) ||
                !Parse_Int(w[2], INT_MIN / 2, INT_MAX / 2, it.y))
                return fail("'" + cmd + "' takes two whole numbers X Y");
            it.kind = Script_Item::Move;
            items.push_back(it);
            if (Same_Word(cmd, "click")) {
                it.kind = Script_Item::Down;
                items.push_back(it);
                it.kind = Script_Item::Up;
                items.push_back(it);
            }
        } else if (Same_Word(cmd, "down") || Same_Word(cmd, "up")) {
            it.kind = Same_Word(cmd, "down") ? Script_Item::Down : Script_Item::Up;
            if (w.size() > 2) return fail("'" + cmd + "' takes at most one word, left or right");
            if (w.size() == 2) {
                if (Same_Word(w[1], "left")) {
                    it.button = 1;
                } else if (Same_Word(w[1], "right")) {
                    it.button = 2;
                } else {
                    return fail("'" + cmd + "' takes left or right, not '" + w[1] + "'");
                }
            }
            items.push_back(it);
        } else if (Same_Word(cmd, "wheel")) {
            if (w.size() != 2 || !Parse_Int(w[1], -1000, 1000, it.amount))
                return fail("'wheel' takes a whole number of steps");
            it.kind = Script_Item::Wheel;
            items.push_back(it);
        } else if (Same_Word(cmd, "key")) {
            if (w.size() != 2) return fail("'key' takes one key code or key name");
            it.key = Script_Key_Code(w[1]);
            if (it.key < 0) return fail("unknown key '" + w[1] + "'");
            it.kind = Script_Item::Key;
            items.push_back(it);
        } else if (Same_Word(cmd, "tick")) {
            int n = 1;
            if (w.size() > 2 || (w.size() == 2 && !Parse_Int(w[1], 1, 100000, n)))
                return fail("'tick' takes an optional count");
            it.kind = Script_Item::Tick;
            for (int k = 0; k < n; ++k) items.push_back(it);
        } else if (Same_Word(cmd, "wait")) {
            if (w.size() != 2 || !Parse_Int(w[1], 0, 24 * 3600 * 1000, it.ms))
                return fail("'wait' takes milliseconds");
            it.kind = Script_Item::Wait;
            items.push_back(it);
        } else if (Same_Word(cmd, "shot")) {
            if (w.size() != 2) return fail("'shot' takes one file name");
            it.kind = Script_Item::Shot;
            it.path = Join_Path(base_dir, w[1]);
            items.push_back(it);
        } else if (Same_Word(cmd, "close")) {
            if (w.size() != 1) return fail("'close' takes nothing");
            it.kind = Script_Item::Close;
            items.push_back(it);
        } else {
            return fail("unknown command '" + cmd + "'");
        }
    }
    return 0;
}

int Read_Event_Script(const char* path, std::vector<Script_Item>& items, std::string* error) {
    FILE* f = Host_Open_Regular_File(path);
    if (!f) {
        if (error) *error = std::string("cannot read ") + (path ? path : "(none)");
        return -1;
    }
    std::string text;
    char        buf[4096];
    size_t      n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    fclose(f);
    std::string dir(path);
    size_t      slash = dir.rfind('/');
    dir = slash == std::string::npos ? std::string() : dir.substr(0, slash);
    std::string why;
    if (Parse_Event_Script(text, dir, items, &why) != 0) {
        if (error) *error = std::string(path) + ": " + why;
        return -1;
    }
    return 0;
}
