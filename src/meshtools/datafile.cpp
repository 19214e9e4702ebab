/*
 * Reads and writes a text format of tokens parted by blanks and control bytes, with # comments and
 * version numbers that decide which fields a file holds. Reading begins with
 * Datafile_Read_Version, which sets the reader and the bottom of a version stack in g_state; each
 * structure puts its own version on top and Datafile_End_Structure takes it off. A field newer
 * than the top version gets its default and consumes nothing. Writing begins with
 * Datafile_Write_Version, which sets the writer. Tokens carry no names, so fields have to be read
 * in the order and with the types they were written.
 */
#include "meshtools/datafile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "base/alloc.h"
#include "base/message.h"
#include "base/numeric.h"
#include "base/tools.h"

namespace {

// One reader and one writer at a time. Nothing here closes either file; they stay the callers' to
// close.
Datafile_State g_state;

constexpr const char kNewerMessage[] = "Alte Programmversion -> kann Daten nicht lesen!";
// The stored form of an empty text: ! 0xA7 $ % & / ( ) = ?
constexpr const char    kEmptyText[] = "!\xA7$%&/()=?";
// Stands in for a blank inside a text, so that the text stays one token. It lies above 0x20 and so
// is no separator; a 0x8C that was in the text itself comes back as a blank.
constexpr unsigned char kEncodedBlank = 0x8C;
// Longest number token; longer ones are no number of this format.
constexpr int kNumberToken = 64;

// A zero byte counts as a separator too, so a token cannot hold an early end of string. EOF is
// excluded, which ends the skipping loops at the end of the file.
bool Is_Separator(int c) {
    return c != EOF && static_cast<unsigned char>(c) <= 0x20;
}

// Reads the next token (after separators) into buf of size bytes; the byte
// that ends it is put back. size 0 discards the token. 0; 1 at the end of the
// file or for a token that does not fit.
int Read_Token(FILE* f, char* buf, int size) {
    if (!f) return 1;
    int c = std::fgetc(f);
    while (Is_Separator(c)) c = std::fgetc(f);
    if (c == EOF) return 1;
    int  n = 0;
    bool fits = true;
    while (c != EOF && !Is_Separator(c)) {
        if (size > 0) {
            // A token that is too long is cut but still consumed to its end, so the next read
            // starts at the next token. With size 4, "abcdef" leaves "abc" in buf and returns 1.
            if (n < size - 1)
                buf[n++] = static_cast<char>(c);
            else
                fits = false;
        }
        c = std::fgetc(f);
    }
    // Datafile_Read_Long_Text relies on this byte still being there: it drops exactly one
    // separator before the raw text.
    if (c != EOF) std::ungetc(c, f);
    if (size > 0) buf[n < size ? n : size - 1] = '\0';
    return fits ? 0 : 1;
}

int Read_Double(FILE* f, double* out) {
    char buf[kNumberToken];
    if (Read_Token(f, buf, sizeof buf)) return 1;
    char* end = nullptr;
    errno = 0;
    // The whole token has to be a number, so "1.5x" fails at *end. 1e999 overflows to infinity and
    // fails the finite test. On failure *out keeps its value.
    const double v = std::strtod(buf, &end);
    // A value that is no finite number would reach the engineer's results.
    if (end == buf || *end != '\0' || !std::isfinite(v)) return 1;
    *out = v;
    return 0;
}

int Read_Int_Token(FILE* f, int* out) {
    char buf[kNumberToken];
    if (Read_Token(f, buf, sizeof buf)) return 1;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(buf, &end, 10);
    // "12.5" fails because strtol stops at the point. Where long has 64 bits, 3000000000 raises no
    // ERANGE and is caught by the INT_MAX test.
    if (end == buf || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return 1;
    *out = static_cast<int>(v);
    return 0;
}

// default + 0.5 truncated, or default - 0.5 truncated when negative
int Round_Default(double def) {
    if (!std::isfinite(def)) return 0;
    // Halves go away from zero: 2.5 becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3. The
    // limits are tested before the cast, which is undefined for a value outside int.
    const double r = def < 0.0 ? def - 0.5 : def + 0.5;
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

// The text as stored: blanks decoded, the placeholder made empty.
void Decode_Text(char* text) {
    Datafile_Decode_Blanks(text);
    // The placeholder holds no encoded blank, so decoding first leaves it intact for this test.
    if (std::strcmp(text, kEmptyText) == 0) text[0] = '\0';
}

// A string field counts as present from 0.005 below its version on.
bool String_Present(double field_version) {
    // Rounding the difference to two decimals forgives small errors in stored versions: 1.996
    // against 2.0 gives -0.004, which rounds to zero and counts as present, while 1.99 gives -0.01
    // and does not. Datafile_Read_Field compares exactly instead.
    return Round_Decimals(Datafile_Current_Version() - field_version, 2) >= 0.0;
}

// The writing functions get their check for a missing writer from here. A 0 means the stream took
// the text; a full disk may show only when the file is flushed or closed.
__attribute__((format(printf, 1, 2))) int Print(const char* format, ...) {
    if (!g_state.writer) return 1;
    va_list args;
    va_start(args, format);
    const int n = std::vfprintf(g_state.writer, format, args);
    va_end(args);
    return n < 0 ? 1 : 0;
}

// A word as the reader would take it back: not empty of tokens, no "#" at
// its start (the reader would skip it as a comment).
bool Readable_Word(const char* text) {
    return text[0] != '#';
}

} // namespace

Datafile_State& Datafile_Global() {
    return g_state;
}

void Datafile_Reset() {
    g_state = Datafile_State{};
}

// ---- Reading ----

void Datafile_Skip_Comments(FILE* file) {
    if (!file) return;
    for (;;) {
        int c = std::fgetc(file);
        while (Is_Separator(c)) c = std::fgetc(file);
        if (c == EOF) return;
        // A # opens a comment only where a token could start; inside one, as in A#1, Read_Token
        // keeps it as data.
        if (c != '#') {
            std::ungetc(c, file);
            return;
        }
        // The whole rest of the line, however long: none of it is data.
        while (c != EOF && c != '\n') c = std::fgetc(file);
        if (c == EOF) return;
    }
}

int Datafile_Read_Version(FILE* file, double program_version) {
    // Dropping to index 0 discards structure versions left from an earlier file. The reader is set
    // before the null test, so after a null file later reads fail rather than go on in the old
    // one.
    g_state.index = 0;
    g_state.reader = file;
    if (!file) return 1;
    Datafile_Skip_Comments(file);
    if (Read_Double(file, &g_state.versions[0])) return 1;
    if (g_state.versions[0] == -1.0) return -1;
    if (program_version < g_state.versions[0]) {
        Msg_Printf_In_Mode(0, "%s", kNewerMessage);
        return 2;
    }
    return 0;
}

int Datafile_Push_Version(double version) {
    // The last usable index is kDatafileVersions - 1; a deeper nesting is refused instead of
    // writing past the array.
    if (g_state.index + 1 >= kDatafileVersions) return 1;
    g_state.versions[++g_state.index] = version;
    return 0;
}

int Datafile_Read_Structure_Version(double program_version) {
    Datafile_Skip_Comments(g_state.reader);
    double v = 0.0;
    if (Read_Double(g_state.reader, &v)) {
        // The index stays raised, as after any read of a structure version.
        if (g_state.index + 1 < kDatafileVersions) g_state.versions[++g_state.index] = 0.0;
        return 1;
    }
    // Pushed before the program version is checked, so a result of 2 also leaves a level for
    // Datafile_End_Structure to take off. A full stack returns 1 with nothing pushed.
    if (Datafile_Push_Version(v)) return 1;
    if (program_version < v) {
        Msg_Printf_In_Mode(0, "%s", kNewerMessage);
        return 2;
    }
    return 0;
}

void Datafile_End_Structure() {
    // Index 0 holds the version of the file itself and is not taken off.
    if (g_state.index > 0) --g_state.index;
}

double Datafile_Current_Version() {
    return g_state.versions[g_state.index];
}

int Datafile_Set_Current_Version(double version) {
    // Replaces the top of the stack in place; the result is the index, not an error code.
    g_state.versions[g_state.index] = version;
    return g_state.index;
}

int Datafile_Read_Field(void* dest, char type, double field_version, double def, int size) {
    FILE* f = g_state.reader;
    Datafile_Skip_Comments(f);
    const bool text = type == 'c' || type == 's' || type == 't';
    if (!dest || (text && size < 1)) return 1;
    // The data are older than the field, so the file does not hold it. With data of version 2.1
    // and a field of 2.3 the default is used and the next token stays for the next field. Text
    // types ignore def and become empty.
    if (field_version > Datafile_Current_Version()) {
        switch (type) {
        case 'c':
        case 's':
        case 't': static_cast<char*>(dest)[0] = '\0'; return 0;
        case 'd': *static_cast<double*>(dest) = def; return 0;
        case 'i': *static_cast<int*>(dest) = Round_Default(def); return 0;
        default: return 1;
        }
    }
    switch (type) {
    case 'c': {
        // The comment skip has stopped at the first data byte, so one fgetc takes the character.
        // Further bytes of the same token stay for the next read, and with size 1 no terminator is
        // stored.
        const int c = f ? std::fgetc(f) : EOF;
        if (c == EOF) return 1;
        static_cast<char*>(dest)[0] = static_cast<char>(c);
        if (size > 1) static_cast<char*>(dest)[1] = '\0';
        return 0;
    }
    case 'd': return Read_Double(f, static_cast<double*>(dest));
    case 'i': return Read_Int_Token(f, static_cast<int*>(dest));
    case 's': return Read_Token(f, static_cast<char*>(dest), size);
    case 't':
        if (Read_Token(f, static_cast<char*>(dest), size)) return 1;
        Decode_Text(static_cast<char*>(dest));
        return 0;
    default: return 1;
    }
}

int Datafile_Read_String(char* dest, int size, double field_version, const char* def) {
    if (!dest || size < 1) return 1;
    if (String_Present(field_version)) {
        Datafile_Skip_Comments(g_state.reader);
        if (Read_Token(g_state.reader, dest, size)) return 1;
        Decode_Text(dest);
        return 0;
    }
    // The default is plain text and is not decoded, unlike a stored string.
    if (def)
        Bounded_Copy(dest, def, size);
    else
        dest[0] = '\0';
    return 0;
}

int Datafile_Read_Long_Text(char** text, double field_version, const char* def) {
    if (!text) return 1;
    // The caller's pointer must be null or come from the counted allocator, since it is freed
    // here. Every failure below therefore leaves it null.
    Counted_Free_And_Null(text);
    if (String_Present(field_version)) {
        int length = 0;
        // Passing the current version as the field version makes the length count as present, so
        // it is read from the file and not defaulted.
        if (Datafile_Read_Field(&length, 'i', Datafile_Current_Version(), 0.0, 0)) return 1;
        if (length < 0 || length > kDatafileLongTextMax) return 1;
        // A stored length of 0 gives a null text, whereas an empty default below gives an
        // allocated empty string.
        if (length == 0) return 0;
        char* buf = static_cast<char*>(Counted_Realloc(nullptr, length + 1, 1));
        FILE* f = g_state.reader;
        // The one byte dropped is the blank that Datafile_Write_Field puts after the length. What
        // follows is taken raw, so in " 5 a b#c" the five bytes "a b#c" keep their blank and their
        // #.
        if (std::fgetc(f) == EOF ||
            std::fread(buf, 1, static_cast<size_t>(length), f) != static_cast<size_t>(length)) {
            Counted_Free_And_Null(&buf);
            return 1;
        }
        buf[length] = '\0';
        *text = buf;
        return 0;
    }
    if (!def) return 0;
    const size_t n = std::strlen(def);
    if (n > static_cast<size_t>(kDatafileLongTextMax)) return 1;
    char* buf = static_cast<char*>(Counted_Realloc(nullptr, static_cast<int>(n) + 1, 1));
    std::memcpy(buf, def, n + 1);
    *text = buf;
    return 0;
}

int Datafile_Read_Int(int* out) {
    if (!out) return 1;
    Datafile_Skip_Comments(g_state.reader);
    return Read_Int_Token(g_state.reader, out);
}

int Datafile_Read_Int_Default(int* out, double field_version, double def) {
    if (!out) return 1;
    Datafile_Skip_Comments(g_state.reader);
    if (field_version > Datafile_Current_Version()) {
        *out = Round_Default(def);
        return 0;
    }
    return Read_Int_Token(g_state.reader, out);
}

int Datafile_Skip_Field(char type, double field_version) {
    switch (type) {
    case 'c': {
        char c[2];
        return Datafile_Read_Field(c, 'c', field_version, 0.0, 2);
    }
    case 'd': {
        double d;
        return Datafile_Read_Field(&d, 'd', field_version, 0.0, 0);
    }
    case 'i': {
        int i;
        return Datafile_Read_Field(&i, 'i', field_version, 0.0, 0);
    }
    case 's':
    case 't':
        Datafile_Skip_Comments(g_state.reader);
        if (field_version > Datafile_Current_Version()) return 0;
        // Size 0 discards the token whatever its length, so skipping needs no buffer and cannot
        // fail for a long text.
        return Read_Token(g_state.reader, nullptr, 0);
    default: return 1;
    }
}

int Datafile_Skip_Field_Current(char type) {
    // A field of the current version counts as present, so this consumes it whatever version it
    // came in with.
    return Datafile_Skip_Field(type, Datafile_Current_Version());
}

FILE* Datafile_Reader_File() {
    return g_state.reader;
}

long Datafile_Tell() {
    return g_state.reader ? std::ftell(g_state.reader) : -1L;
}

int Datafile_Seek(long position) {
    // The version stack does not move with the position; a jump into or out of a structure leaves
    // it as it was.
    return g_state.reader ? std::fseek(g_state.reader, position, SEEK_SET) : -1;
}

int Datafile_Decode_Blanks(char* text) {
    if (!text) return 0;
    for (char* p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) == kEncodedBlank) *p = ' ';
    // A lone blank is what Datafile_Encode_Blanks makes of an empty text, so it is turned back
    // here. A text of one real blank comes back empty as well.
    if (std::strcmp(text, " ") == 0) text[0] = '\0';
    return static_cast<int>(std::strlen(text));
}

// ---- Writing ----

int Datafile_Write_Version(FILE* file, double data_version) {
    g_state.writer = file;
    return Print(" %lf  # Datenversionsnummer\n", data_version);
}

int Datafile_Write_Structure_Version(double version) {
    return Print(" %lf # Strukturversionsnummer\n", version);
}

// Writes nothing because the format has no end mark; the reader leaves a structure through
// Datafile_End_Structure alone.
void Datafile_Write_End_Structure() {}

int Datafile_Write_Field(const void* value, char type) {
    if (!value) return 1;
    switch (type) {
    case 'c': return Print(" %c ", *static_cast<const char*>(value));
    // 17 significant digits bring a finite double back exactly when it is read.
    case 'd': return Print(" %.17g ", *static_cast<const double*>(value));
    case 'i': return Print(" %d ", *static_cast<const int*>(value));
    case 's': {
        const char* s = static_cast<const char*>(value);
        if (!Readable_Word(s)) return 1;
        // A word with a separator would be read back as two tokens, so it is refused here; type t
        // stores such a text with its blanks encoded.
        for (const char* p = s; *p; ++p)
            if (Is_Separator(static_cast<unsigned char>(*p))) return 1;
        return Print(" %s ", s);
    }
    case 't': {
        char buf[255];
        Bounded_Copy(buf, static_cast<const char*>(value), sizeof buf);
        if (!Readable_Word(buf)) return 1;
        // Has to come before the encoding, which turns an empty text into a plain blank that the
        // reader would skip as a separator.
        if (buf[0] == '\0') return Print(" %s ", kEmptyText);
        // Tabs and line ends would split the token: they are stored as blanks.
        for (char* p = buf; *p; ++p)
            if (Is_Separator(static_cast<unsigned char>(*p))) *p = ' ';
        // Runs after the loop above, so a tab first becomes a blank and then 0x8C: a, tab, b is
        // stored as one token and read back as "a b".
        Datafile_Encode_Blanks(buf);
        return Print(" %s ", buf);
    }
    default: return 1;
    }
}

// The reader cannot tell these from real data: they come back as ordinary values.
int Datafile_Write_Placeholder(char type) {
    const double d = -1.0;
    const int    i = 0;
    switch (type) {
    case 'c': return Datafile_Write_Field("*", 'c');
    case 'd': return Datafile_Write_Field(&d, 'd');
    case 'i': return Datafile_Write_Field(&i, 'i');
    case 's':
    case 't': return Datafile_Write_Field("***", type);
    default: return 1;
    }
}

int Datafile_Write_Long_Text(const char* const* text) {
    if (!g_state.writer) return 1;
    const char*  t = text ? *text : nullptr;
    const size_t n = t ? std::strlen(t) : 0;
    if (n > static_cast<size_t>(kDatafileLongTextMax)) return 1;
    const int length = static_cast<int>(n);
    // The length goes out as a field because its trailing blank is the byte the reader drops;
    // another spacing there would shift the text. A null text is written as length 0.
    if (Datafile_Write_Field(&length, 'i')) return 1;
    if (n > 0 && std::fwrite(t, 1, n, g_state.writer) != n) return 1;
    return Print("%s", "\n");
}

int Datafile_Write_Comment(const char* text) {
    if (!text) text = "";
    // Every line of the text stays a comment line.
    if (Print("%s", "# ")) return 1;
    // The Print above has already returned for a missing writer, so fputc has a file. The text
    // "A", line end, "B" becomes the two lines "# A" and "# B".
    for (const char* p = text; *p; ++p)
        if (std::fputc(*p, g_state.writer) == EOF || (*p == '\n' && Print("%s", "# "))) return 1;
    return Print("%s", "\n");
}

int Datafile_Write_Newline() {
    return Print("%s", "\n");
}

int Datafile_Encode_Blanks(char* text) {
    if (!text) return 0;
    // An empty text grows by one character, so the buffer needs room for two bytes. Otherwise the
    // length stays the same.
    if (text[0] == '\0') {
        text[0] = ' ';
        text[1] = '\0';
        return 1;
    }
    for (char* p = text; *p; ++p)
        if (*p == ' ') *p = static_cast<char>(kEncodedBlank);
    return static_cast<int>(std::strlen(text));
}

FILE* Datafile_Writer_File() {
    return g_state.writer;
}
