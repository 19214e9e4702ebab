#include "base/line_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Is_Space(char c) {
    return isspace(static_cast<unsigned char>(c)) != 0;
}

// One whole line into line, without its line end; false at end of file when
// nothing was read. Out of memory ends the line where it stands.
bool Read_Whole_Line(FILE* file, std::string& line) {
    line.clear();
    int c = Text_Getc(file);
    if (c == EOF) return false;
    try {
        for (; c != EOF && c != '\n'; c = Text_Getc(file)) line.push_back(static_cast<char>(c));
    } catch (...) {
        Skip_Rest_Of_Line(file);
    }
    return true;
}

bool Parse_Double(const char* p, char** end, double& v) {
    v = strtod(p, end);
    return *end != p && std::isfinite(v);
}

bool Parse_Int(const char* p, char** end, int& v) {
    errno = 0;
    long long x = strtoll(p, end, 0);
    if (*end == p || errno == ERANGE || x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    return true;
}

template <class T, class Parse> int Read_Line_Numbers(FILE* file, T* values, int n, Parse parse) {
    std::string line;
    bool        got = false;
    try {
        got = file && Read_Whole_Line(file, line);
    } catch (...) {
        got = false;
    }
    if (!got) {
        if (values)
            for (int i = 0; i < n; ++i) values[i] = T{};
        return 0;
    }
    if (n <= 0 || !values) return 1;
    int         found = 0;
    const char* p = line.c_str();
    while (found < n) {
        while (*p && Is_Space(*p)) ++p;
        if (!*p) break;
        char* end = nullptr;
        T     v{};
        if (!parse(p, &end, v)) break;
        values[found++] = v;
        p = end;
        while (*p && !Is_Space(*p)) ++p; // the rest of the field is dropped
    }
    for (int i = found; i < n; ++i) values[i] = T{};
    return 1;
}

} // namespace

int Text_Getc(FILE* file) {
    int c = getc(file);
    if (c != '\r') return c;
    int next = getc(file);
    if (next == '\n') return '\n';
    if (next != EOF) ungetc(next, file);
    return c;
}

int Find_Line_With_Keyword(FILE* file, const char* keyword, int rewind_first) {
    if (!file || !keyword || !*keyword) return 0;
    const size_t k = strnlen(keyword, kMax_Keyword_Length);
    if (rewind_first) rewind(file);
    char head[kMax_Keyword_Length];
    for (;;) {
        // The first k characters of the line; a shorter line ends at its line end.
        size_t got = 0;
        int    c = 0;
        while (got < k && (c = Text_Getc(file)) != EOF && c != '\n')
            head[got++] = static_cast<char>(c);
        if (got == k) {
            c = Skip_Rest_Of_Line(file);
            if (memcmp(head, keyword, k) == 0) return 1;
        }
        if (c == EOF) return 0;
    }
}

int Skip_Rest_Of_Line(FILE* file) {
    if (!file) return EOF;
    int c;
    while ((c = Text_Getc(file)) != EOF && c != '\n') {
    }
    return c;
}

int Read_Text_Line(FILE* file, char* buffer, int size) {
    if (!buffer || size < 1) return -1;
    buffer[0] = '\0';
    if (!file) return 1;
    int kept = 0;
    int c;
    while ((c = Text_Getc(file)) != EOF && c != '\n')
        if (kept < size - 1) buffer[kept++] = static_cast<char>(c);
    buffer[kept] = '\0';
    return kept + 1;
}

bool Read_Line_Text(FILE* file, std::string& line, size_t max_keep) {
    line.clear();
    if (!file) return false;
    const int size = static_cast<int>(std::min<size_t>(max_keep, INT_MAX - 1)) + 1;
    line.resize(static_cast<size_t>(size));
    const int got = Read_Text_Line(file, line.data(), size);
    line.resize(got > 0 ? static_cast<size_t>(got - 1) : 0);
    return got > 1 || !(feof(file) || ferror(file));
}

int Read_Line_Doubles(FILE* file, double* values, int n) {
    return Read_Line_Numbers(file, values, n, Parse_Double);
}

int Read_Line_Ints(FILE* file, int* values, int n) {
    return Read_Line_Numbers(file, values, n, Parse_Int);
}

int Read_Doubles(FILE* file, double* values, int n) {
    if (!file || !values || n <= 0) return 0;
    int read = 0;
    while (read < n && Read_Finite_Double(file, &values[read])) ++read;
    for (int i = read; i < n; ++i) values[i] = 0.0;
    return read;
}

int Read_Ints(FILE* file, int* values, int n) {
    if (!file || !values || n <= 0) return 0;
    int read = 0;
    for (long long v = 0;
         read < n && fscanf(file, " %lli", &v) == 1 && v >= INT_MIN && v <= INT_MAX;)
        values[read++] = static_cast<int>(v);
    for (int i = read; i < n; ++i) values[i] = 0;
    return read;
}

bool Read_Finite_Double(FILE* file, double* value) {
    double v = 0;
    if (!file || !value || fscanf(file, "%lf", &v) != 1 || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

bool Read_Finite_Doubles(FILE* file, std::initializer_list<double*> values) {
    for (double* v : values)
        if (!Read_Finite_Double(file, v)) return false;
    return true;
}

int Line_At_Position(FILE* file) {
    if (!file) return 0;
    const long here = ftell(file);
    if (here < 0 || fseek(file, 0, SEEK_SET) != 0) return 0;
    int line = 1;
    for (long i = 0; i < here; ++i) {
        const int c = getc(file);
        if (c == EOF) break;
        if (c == '\n') ++line;
    }
    return fseek(file, here, SEEK_SET) == 0 ? line : 0;
}
