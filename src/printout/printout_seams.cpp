#include "printout/printout_seams.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int Printout_Output_Style() {
    return 338;
}

const char* Printout_Program_Version(const char* folder) {
    static char version[256];
    const char* exec = getenv("EXEC");
    if (!exec || !folder) return nullptr;
    char      path[520];
    const int n = snprintf(path, sizeof path, "%s/%s/VERSION", exec, folder);
    if (n < 0 || n >= static_cast<int>(sizeof path)) return nullptr;
    FILE* f = fopen(path, "r");
    if (!f) return nullptr;
    version[0] = '\0';
    char line[256];
    if (fgets(line, sizeof line, f)) {
        const bool whole = strchr(line, '\n') != nullptr;
        line[strcspn(line, "\r\n")] = '\0';
        memcpy(version, line, sizeof version);
        // A first line longer than the buffer is cut; skip the rest of it.
        if (!whole) {
            int c;
            while ((c = fgetc(f)) != EOF && c != '\n') {
            }
        }
    }
    char tail[2] = {0, 0}; // the two characters after the last "<" that has two
    while (fgets(line, sizeof line, f)) {
        for (const char* p = strchr(line, '<'); p; p = strchr(p + 1, '<')) {
            const auto usable = [](char c) { return c && c != '\n' && c != '\r'; };
            if (usable(p[1]) && usable(p[2])) {
                tail[0] = p[1];
                tail[1] = p[2];
            }
        }
    }
    fclose(f);
    const size_t len = strlen(version);
    if (tail[0] && len >= 2) {
        version[len - 2] = tail[0];
        version[len - 1] = tail[1];
    }
    return version;
}
