// Build tool of the fuzz target: copies a C++ source, turning the UTF-8
// characters of its narrow string and character literals into CP850 bytes,
// as "-fexec-charset=CP850" does for the program's own build. Clang knows no
// other execution character set than UTF-8; with the literals converted
// beforehand (and "-Wno-invalid-source-encoding") it compiles the same bytes.
// Comments, wide and u8 literals stay as they are.
//
// Usage: cp850_literals <source> <target>. Exit code 1 when a file cannot be
// read or written, 2 when a literal holds a character CP850 does not have.

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Unicode code points of the CP850 bytes 0x80 .. 0xFF.
const unsigned short kCp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

bool Is_Ident(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

struct Transcoder {
    const std::string& in;
    std::string        out;
    size_t             i = 0;
    int                line = 1;
    const char*        name;
    bool               failed = false;

    // Decodes the UTF-8 sequence at i into the CP850 byte it stands for.
    void Convert_Character() {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        int                 extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        unsigned            code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
        if (extra == 0 || i + extra >= in.size()) {
            Fail("broken UTF-8");
            out += in[i++];
            return;
        }
        for (int k = 1; k <= extra; ++k) code = (code << 6) | (in[i + k] & 0x3F);
        i += 1 + extra;
        for (int b = 0; b < 128; ++b) {
            if (kCp850[b] == code) {
                out += static_cast<char>(0x80 + b);
                return;
            }
        }
        Fail("character without CP850 byte");
    }

    void Fail(const char* why) {
        fprintf(stderr, "%s:%d: %s in a narrow literal\n", name, line, why);
        failed = true;
    }

    // Copies one byte, counting lines.
    void Copy() {
        if (in[i] == '\n') ++line;
        out += in[i++];
    }

    // The literal that starts at the quote at i; narrow literals convert.
    void Literal(bool narrow, bool raw) {
        const char quote = in[i];
        Copy();
        if (raw) {
            std::string delimiter;
            while (i < in.size() && in[i] != '(') delimiter += in[i], Copy();
            const std::string end = ")" + delimiter + "\"";
            while (i < in.size() && in.compare(i, end.size(), end) != 0) Body_Byte(narrow);
            for (size_t k = 0; k < end.size() && i < in.size(); ++k) Copy();
            return;
        }
        while (i < in.size() && in[i] != quote && in[i] != '\n') {
            if (in[i] == '\\') {
                Copy();
                if (i < in.size()) Copy();
                continue;
            }
            Body_Byte(narrow);
        }
        if (i < in.size() && in[i] == quote) Copy();
    }

    void Body_Byte(bool narrow) {
        if (narrow && static_cast<unsigned char>(in[i]) >= 0x80)
            Convert_Character();
        else
            Copy();
    }

    // The identifier right before position i in the output.
    std::string Prefix() const {
        size_t k = out.size();
        while (k > 0 && Is_Ident(out[k - 1])) --k;
        return out.substr(k);
    }

    void Run() {
        while (i < in.size()) {
            const char c = in[i];
            if (c == '/' && i + 1 < in.size() && in[i + 1] == '/') {
                while (i < in.size() && in[i] != '\n') Copy();
            } else if (c == '/' && i + 1 < in.size() && in[i + 1] == '*') {
                Copy();
                Copy();
                while (i < in.size() && in.compare(i, 2, "*/") != 0) Copy();
                if (i < in.size()) Copy(), Copy();
            } else if (c == '"' || c == '\'') {
                const std::string p = Prefix();
                // A quote inside a number is a digit separator.
                if (c == '\'' && !p.empty() && p[0] >= '0' && p[0] <= '9') {
                    Copy();
                    continue;
                }
                const bool known = p.empty() || p == "R" || p == "u8" || p == "u" || p == "U" ||
                                   p == "L" || p == "u8R" || p == "uR" || p == "UR" || p == "LR";
                const bool narrow = known && (p.empty() || p == "R");
                const bool raw = known && c == '"' && !p.empty() && p.back() == 'R';
                Literal(narrow || !known, raw);
            } else {
                Copy();
            }
        }
    }
};

bool Read(const char* name, std::string* text) {
    FILE* f = fopen(name, "rb");
    if (!f) return false;
    char   buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text->append(buffer, n);
    const bool ok = !ferror(f);
    fclose(f);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s source target\n", argv[0]);
        return 1;
    }
    std::string text;
    if (!Read(argv[1], &text)) {
        fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    Transcoder t{text, {}, 0, 1, argv[1]};
    t.Run();
    if (t.failed) return 2;
    FILE* f = fopen(argv[2], "wb");
    if (!f) {
        fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    const bool ok = fwrite(t.out.data(), 1, t.out.size(), f) == t.out.size();
    return fclose(f) == 0 && ok ? 0 : 1;
}
