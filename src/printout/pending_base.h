// Stand-ins for base-library calls that are not on main yet. Each keeps the
// contract of the base function it names and gives way to it when it lands.
#pragma once

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

// Fprintf_If_File: fprintf into the file; nothing and 0 for a null file.
__attribute__((format(printf, 2, 3))) inline int Pending_Fprintf_If_File(FILE*       file,
                                                                         const char* format, ...) {
    if (!file) return 0;
    va_list ap;
    va_start(ap, format);
    const int n = vfprintf(file, format, ap);
    va_end(ap);
    return n;
}

// Debug_Printf: to standard output, flushed (debug output is on by default).
__attribute__((format(printf, 1, 2))) inline int Pending_Debug_Printf(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = vprintf(format, ap);
    va_end(ap);
    fflush(stdout);
    return n;
}

// Round_Decimals: floor(x 10^n + 0.5) / 10^n in extended precision.
inline double Pending_Round_Decimals(double x, int n) {
    long double scale = 1.0L;
    for (int i = 0; i < n; ++i) scale *= 10.0L;
    return static_cast<double>(std::floor(static_cast<long double>(x) * scale + 0.5L) / scale);
}

// Bounded_Copy: at most size - 1 characters, the rest of size bytes terminators.
inline char* Pending_Bounded_Copy(char* target, const char* source, int size) {
    if (!target || !source || size < 1) return target;
    const size_t n = strnlen(source, static_cast<size_t>(size - 1));
    memcpy(target, source, n);
    memset(target + n, 0, static_cast<size_t>(size) - n);
    return target;
}
