#include "base/quoted_text.h"

#include "base/line_reader.h"

#include <cctype>
#include <cstring>

namespace {

constexpr int kOpen_Guillemet = 0xAE;  // «
constexpr int kClose_Guillemet = 0xAF; // »

int Byte(int c) {
    return static_cast<unsigned char>(c);
}

bool Is_Space(char c) {
    return isspace(static_cast<unsigned char>(c)) != 0;
}

// Reads up to and over the closing byte (or to the end of the file), keeping
// the first size - 1 characters; returns the number kept.
int Read_Until(FILE* file, char* buffer, int size, int close) {
    int kept = 0;
    int c;
    while ((c = Text_Getc(file)) != EOF && c != close)
        if (kept < size - 1) buffer[kept++] = static_cast<char>(c);
    buffer[kept] = '\0';
    return kept;
}

} // namespace

int Skip_Blanks(FILE* file) {
    if (!file) return EOF;
    int c;
    do c = Text_Getc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
}

int Read_Guillemet_String(FILE* file, char* buffer) {
    if (!buffer) return 0;
    buffer[0] = '\0';
    if (Skip_Blanks(file) != kOpen_Guillemet) return 0;
    return Read_Until(file, buffer, kGuillemet_Buffer_Size, kClose_Guillemet);
}

int Write_Guillemet_String(FILE* file, const char* text) {
    if (!file) return 1;
    return fprintf(file, "«%s»", text ? text : "") > 0 ? 0 : 1;
}

int Read_Delimited_String(FILE* file, char* buffer, int size, int open, int close) {
    if (!buffer || size <= 0 || !file) return -1;
    buffer[0] = '\0';
    char first = 0;
    if (fscanf(file, " %c", &first) != 1 || Byte(first) != Byte(open)) return 0;
    return Read_Until(file, buffer, size, Byte(close));
}

int Write_Delimited_String(FILE* file, const char* text, int open, int close) {
    if (!file) return 1;
    return fprintf(file, "%c%s%c", Byte(open), text ? text : "", Byte(close)) > 0 ? 0 : 1;
}

int Trim_String(char* text, int flags) {
    if (!text) return 0;
    size_t len = strlen(text);
    if (flags & Trim_Trailing) {
        while (len > 0 && Is_Space(text[len - 1])) --len;
        text[len] = '\0';
    }
    if (flags & Trim_Leading) {
        size_t lead = 0;
        while (lead < len && Is_Space(text[lead])) ++lead;
        memmove(text, text + lead, len - lead + 1);
        len -= lead;
    }
    return static_cast<int>(len);
}

int Copy_Trim_Pad(const char* source, char* target, int size, int flags) {
    if (!target || size <= 0) return 0;
    target[0] = '\0';
    if (!source) return 0;
    size_t len = strnlen(source, static_cast<size_t>(size - 1));
    memcpy(target, source, len);
    target[len] = '\0';
    if (flags & (Trim_Leading | Trim_Trailing))
        len = static_cast<size_t>(Trim_String(target, flags & (Trim_Leading | Trim_Trailing)));
    if (flags & Trim_Pad) {
        while (len < static_cast<size_t>(size - 1)) target[len++] = ' ';
        target[len] = '\0';
    }
    return static_cast<int>(len);
}
