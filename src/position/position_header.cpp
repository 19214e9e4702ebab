#include "position/position_header.h"

#include "base/safe_file.h"

#include <cstdio>
#include <cstring>

Position_Header g_Position_Header = {{0}, {0}};

namespace {

// fgets of at most max characters (up to and including the line end), with
// CR LF read as LF; the line end is not stored. false at the end of the file.
bool Read_Chunk(FILE* file, char* buffer, int max) {
    int n = 0;
    int c = EOF;
    while (n < max) {
        c = fgetc(file);
        if (c == EOF) break;
        if (c == '\r') {
            int next = fgetc(file);
            if (next == '\n')
                c = '\n';
            else if (next != EOF)
                ungetc(next, file);
        }
        if (c == '\n') break;
        buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    return n > 0 || c == '\n';
}

void Copy_Cut(char* target, const char* source, size_t length, size_t max) {
    if (length > max) length = max;
    memcpy(target, source, length);
    target[length] = '\0';
}

} // namespace

int Read_Position_Header(const char* file_name) {
    Position_Header& h = g_Position_Header;
    h.number[0] = '\0';
    h.title[0] = '\0';
    if (file_name == nullptr) return 1;
    FILE* f = Open_Untrusted_For_Reading(file_name);
    if (f == nullptr) return 1;
    char first[101];
    char second[11];
    int  result = 0;
    if (!Read_Chunk(f, first, 100)) {
        result = 1;
    } else if (Read_Chunk(f, second, 10)) {
        Copy_Cut(h.number, second, strlen(second), 6);
        char third[101];
        if (Read_Chunk(f, third, 100))
            Copy_Cut(h.title, third, strlen(third), 50);
        else
            result = 1;
    } else {
        const char* colon = strchr(first, ':');
        if (colon == nullptr) {
            Copy_Cut(h.number, first, strlen(first), 6);
        } else {
            Copy_Cut(h.number, first, static_cast<size_t>(colon - first), 6);
            Copy_Cut(h.title, colon + 1, strlen(colon + 1), 50);
        }
    }
    fclose(f);
    return result;
}

int Load_Position_Header(const char* component_key, int file_id) {
    if (component_key == nullptr) {
        g_Position_Header.number[0] = '\0';
        g_Position_Header.title[0] = '\0';
        return 1;
    }
    char name[32];
    snprintf(name, sizeof name, "%.4s_%02d.TXT", component_key, file_id);
    return Read_Position_Header(name);
}
