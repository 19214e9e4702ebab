#include "host/layout/string_length.h"

namespace {
constexpr unsigned char kMarkup = 0xCE;
}

int MT_String_Length(const char* text) {
    if (!text) return 0;
    int                  n = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        if (*p != kMarkup) {
            ++n;
            ++p;
            continue;
        }
        ++p; // the markup byte
        if (!*p) break;
        if (*p != '{') {
            ++p; // its selector
            continue;
        }
        while (*p && *p != '}' && *p != '\n') ++p;
        if (*p == '}') ++p;
    }
    return n;
}
