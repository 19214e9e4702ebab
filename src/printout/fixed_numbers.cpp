#include "printout/fixed_numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr double kPowers_Of_Ten[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int    kFast_Precision = 9; // the largest precision of the short way

// The "%.<precision>f" text of v into out (room for kFixed_Text_Size plus the
// precision), rounded to nearest with ties to even from the exact binary
// value, as printf and std::to_chars round. The usual values of a printout
// (v times 10^precision below 2^52) take a short way: the product v 10^p is
// split exactly into p + e, and the integer nearest to p + e decided from
// p's own rounding and the sign of e.
char* Fixed_Digits(char* out, double v, int precision) {
    const double a = std::fabs(v);
    if (precision <= kFast_Precision && a < 0x1p52 / kPowers_Of_Ten[precision] &&
        (a >= 0x1p-500 || a == 0)) {
        const double scale = kPowers_Of_Ten[precision];
        // a = hi + lo with hi of 26 bits and lo of 27 (Veltkamp); 10^p has 21
        // bits beside its power of two, so hi 10^p and lo 10^p are exact, and
        // the rounding error of their sum is recovered exactly (Fast2Sum).
        const double t = 0x1p27 * a + a;
        const double hi = t - (t - a);
        const double lo = a - hi;
        const double h = hi * scale, l = lo * scale;
        const double p = h + l;
        const double e = l - (p - h); // a 10^p == p + e exactly
        // The integer nearest to p, ties to even: p + 2^52 lies where the
        // doubles are the integers.
        double       r = (p + 0x1p52) - 0x1p52;
        const double d = p - r; // exact: |d| <= 0.5 and p below 2^52
        if (d == 0.5 && e > 0)
            r += 1;
        else if (d == -0.5 && e < 0)
            r -= 1;
        // Elsewhere p + e lies on the same side of every half as p: the
        // halves next to p are at least one unit of p's last place away,
        // and e is at most half of one.
        const auto n = static_cast<unsigned long long>(r);
        const auto s = static_cast<unsigned long long>(scale);
        if (std::signbit(v)) *out++ = '-';
        out = std::to_chars(out, out + 24, n / s).ptr;
        if (precision == 0) return out;
        *out++ = '.';
        unsigned long long f = n % s;
        for (int i = precision - 1; i >= 0; --i) {
            out[i] = static_cast<char>('0' + f % 10);
            f /= 10;
        }
        return out + precision;
    }
    return std::to_chars(out, out + kFixed_Text_Size + precision, v, std::chars_format::fixed,
                         precision)
        .ptr;
}

// A real's text [at, end) that shows a zero with a minus sign ("-0",
// "-0.00") loses the sign; the new end.
char* Unsigned_Zero(char* at, char* end) {
    if (end - at < 2 || at[0] != '-') return end;
    for (const char* c = at + 1; c < end; ++c)
        if (*c != '0' && *c != '.') return end;
    memmove(at, at + 1, static_cast<size_t>(end - at - 1));
    return end - 1;
}

} // namespace

char* Fixed_Text(char* out, double v) {
    return Fixed_Digits(out, v, 6);
}

char* Fixed_Decimals_Text(char* out, double v, int decimals) {
    return Fixed_Digits(out, v, decimals < 0 ? 0 : decimals > 100 ? 100 : decimals);
}

char* Printed_Decimals_Text(char* out, double v, int decimals) {
    return Unsigned_Zero(out, Fixed_Decimals_Text(out, v, decimals));
}

int Write_Fixed_List(FILE* file, const double* values, int n) {
    if (!file || !values || n <= 0) return 0;
    // Common coordinates take a dozen bytes; a value of 300 digits still fits
    // once the buffer is flushed before it.
    char   buffer[4096];
    size_t used = 0, total = 0;
    for (int i = 0; i < n; ++i) {
        if (used + 1 + kFixed_Text_Size > sizeof buffer) {
            if (fwrite(buffer, 1, used, file) != used) return -1;
            total += used;
            used = 0;
        }
        buffer[used++] = ' ';
        used = static_cast<size_t>(Fixed_Text(buffer + used, values[i]) - buffer);
    }
    if (used && fwrite(buffer, 1, used, file) != used) return -1;
    return static_cast<int>(total + used);
}

namespace {

// Precisions beyond this go to the C library (the text of a real then needs
// more room than the buffer below).
constexpr int kMax_Precision = 100;

// The text as it grows: bytes beyond the room are counted, not written.
struct Text_Out {
    char*  p;                 // the next byte
    char*  end;               // the terminator's place: nothing is written there
    size_t lost = 0;          // bytes beyond the room
    bool   zero_byte = false; // a "%c" wrote a 0

    // Whether n more bytes fit.
    bool Room(size_t n) const { return static_cast<size_t>(end - p) >= n; }
    void Put(const char* text, size_t n) {
        if (n == 0) return; // also where there is no buffer at all
        if (Room(n)) {
            memcpy(p, text, n);
            p += n;
            return;
        }
        const size_t k = static_cast<size_t>(end - p);
        if (k) memcpy(p, text, k);
        p += k;
        lost += n - k;
    }
    void Fill(char c, size_t n) {
        const size_t k = Room(n) ? n : static_cast<size_t>(end - p);
        if (k) memset(p, c, k);
        p += k;
        lost += n - k;
    }
};

struct Conversion {
    bool left = false; // "-"
    bool zero = false; // "0"
    int  width = 0;
    int  precision = -1; // none
    int  longs = 0;      // number of "l"
};

// The field of text (n bytes) in its width: blanks before it, or after it
// with "-"; with "0" zeros after the sign.
void Put_Field(Text_Out& t, const Conversion& s, const char* text, size_t n, bool zero_pad) {
    const size_t w = s.width > 0 ? static_cast<size_t>(s.width) : 0;
    const size_t pad = w > n ? w - n : 0;
    if (!pad) {
        t.Put(text, n);
    } else if (s.left) {
        t.Put(text, n);
        t.Fill(' ', pad);
    } else if (zero_pad && s.zero) {
        const size_t sign = n > 0 && (text[0] == '-' || text[0] == '+' || text[0] == ' ') ? 1 : 0;
        t.Put(text, sign);
        t.Fill('0', pad);
        t.Put(text + sign, n - sign);
    } else {
        t.Fill(' ', pad);
        t.Put(text, n);
    }
}

// The most bytes a number of these conversions takes (a real of the largest
// precision here, a 64-bit integer).
constexpr size_t kNumber_Room = kFixed_Text_Size + kMax_Precision + 16;

// The formatting itself; false where the C library has to do it. With
// unsigned_zero a real shown as zero is written without its sign.
bool Format_Here(Text_Out& t, const char* f, va_list ap, bool unsigned_zero) {
    for (;;) {
        const char* q = f;
        while (*q && *q != '%') ++q;
        t.Put(f, static_cast<size_t>(q - f));
        if (!*q) return true;
        f = q + 1;
        if (*f == '%') {
            t.Put("%", 1);
            ++f;
            continue;
        }
        Conversion s;
        for (;; ++f) {
            if (*f == '-')
                s.left = true;
            else if (*f == '0')
                s.zero = true;
            else if (*f == '+' || *f == ' ' || *f == '#' || *f == '\'')
                return false;
            else
                break;
        }
        if (*f == '*') {
            const int w = va_arg(ap, int);
            if (w == INT_MIN) return false;
            if (w < 0) s.left = true;
            s.width = w < 0 ? -w : w;
            ++f;
        } else {
            while (*f >= '0' && *f <= '9') {
                if (s.width > 100000) return false;
                s.width = s.width * 10 + (*f++ - '0');
            }
        }
        if (*f == '.') {
            ++f;
            if (*f == '*') {
                const int p = va_arg(ap, int);
                s.precision = p < 0 ? -1 : p;
                ++f;
            } else {
                s.precision = 0;
                while (*f >= '0' && *f <= '9') {
                    if (s.precision > 100000) return false;
                    s.precision = s.precision * 10 + (*f++ - '0');
                }
            }
        }
        while (*f == 'l') {
            ++s.longs;
            ++f;
        }
        if (s.longs > 2) return false;
        // Without a width a number goes straight where it belongs when there
        // is room for the longest; else through this buffer.
        char       text[kNumber_Room];
        const bool direct = s.width == 0 && t.Room(kNumber_Room);
        char*      at = direct ? t.p : text;
        switch (*f) {
        case 'd':
        case 'i': {
            if (s.precision >= 0) return false;
            const long long v = s.longs == 0   ? va_arg(ap, int)
                                : s.longs == 1 ? va_arg(ap, long)
                                               : va_arg(ap, long long);
            char*           end = std::to_chars(at, at + 24, v).ptr;
            if (direct)
                t.p = end;
            else
                Put_Field(t, s, text, static_cast<size_t>(end - text), true);
            break;
        }
        case 'u':
        case 'x': {
            if (s.precision >= 0) return false;
            const unsigned long long v = s.longs == 0   ? va_arg(ap, unsigned)
                                         : s.longs == 1 ? va_arg(ap, unsigned long)
                                                        : va_arg(ap, unsigned long long);
            char*                    end = std::to_chars(at, at + 24, v, *f == 'x' ? 16 : 10).ptr;
            if (direct)
                t.p = end;
            else
                Put_Field(t, s, text, static_cast<size_t>(end - text), true);
            break;
        }
        case 'c': {
            if (s.longs || s.precision >= 0 || s.zero) return false;
            text[0] = static_cast<char>(static_cast<unsigned char>(va_arg(ap, int)));
            if (!text[0]) t.zero_byte = true;
            Put_Field(t, s, text, 1, false);
            break;
        }
        case 's': {
            if (s.longs || s.zero) return false;
            const char* v = va_arg(ap, const char*);
            if (!v) return false;
            const size_t n =
                s.precision >= 0 ? strnlen(v, static_cast<size_t>(s.precision)) : strlen(v);
            Put_Field(t, s, v, n, false);
            break;
        }
        case 'f':
        case 'g': {
            if (s.longs > 1 || s.precision > kMax_Precision) return false;
            const double v = va_arg(ap, double);
            // printf pads infinities and NaNs with blanks even with "0".
            if (s.zero && !std::isfinite(v)) return false;
            const int p = s.precision < 0 ? 6 : s.precision;
            char*     end = nullptr;
            if (*f == 'f') {
                end = Fixed_Digits(at, v, p);
            } else {
                const std::to_chars_result r =
                    std::to_chars(at, at + kNumber_Room, v, std::chars_format::general, p);
                if (r.ec != std::errc()) return false;
                end = r.ptr;
            }
            if (unsigned_zero) end = Unsigned_Zero(at, end);
            if (direct)
                t.p = end;
            else
                Put_Field(t, s, text, static_cast<size_t>(end - text), true);
            break;
        }
        default: return false;
        }
        ++f;
    }
}

// Format_Text with the choice of unsigned zeros.
int Format(char* out, size_t size, const char* format, va_list ap, size_t* text_length,
           bool unsigned_zero) {
    if (text_length) *text_length = 0;
    if (!format) return -1;
    va_list here;
    va_copy(here, ap);
    Text_Out   t{out, size > 0 ? out + size - 1 : out};
    const bool done = Format_Here(t, format, here, unsigned_zero);
    va_end(here);
    const size_t written = static_cast<size_t>(t.p - out);
    const size_t length = written + t.lost;
    if (!done || length > static_cast<size_t>(INT_MAX)) {
        const int n = vsnprintf(out, size, format, ap);
        if (text_length && n >= 0 && size > 0) *text_length = strnlen(out, size - 1);
        return n;
    }
    if (size > 0) *t.p = '\0';
    if (text_length) *text_length = t.zero_byte ? strnlen(out, written) : written;
    return static_cast<int>(length);
}

} // namespace

int Format_Text(char* out, size_t size, const char* format, va_list ap, size_t* text_length) {
    return Format(out, size, format, ap, text_length, false);
}

int Format_Printed_Text(char* out, size_t size, const char* format, va_list ap,
                        size_t* text_length) {
    return Format(out, size, format, ap, text_length, true);
}

int Format_Printed_Text_Printf(char* out, size_t size, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = Format_Printed_Text(out, size, format, ap);
    va_end(ap);
    return n;
}

int Fprintf_Printed(FILE* file, const char* format, ...) {
    if (!file || !format) return 0;
    char    line[512];
    va_list ap, again;
    va_start(ap, format);
    va_copy(again, ap);
    const int n = Format_Printed_Text(line, sizeof line, format, ap);
    va_end(ap);
    int written = n;
    if (n >= 0 && static_cast<size_t>(n) < sizeof line) {
        if (fwrite(line, 1, static_cast<size_t>(n), file) != static_cast<size_t>(n)) written = -1;
    } else if (n >= 0) {
        std::string whole(static_cast<size_t>(n), '\0');
        Format_Printed_Text(whole.data(), whole.size() + 1, format, again);
        if (fwrite(whole.data(), 1, whole.size(), file) != whole.size()) written = -1;
    }
    va_end(again);
    return written;
}

int Format_Text(char* out, size_t size, const char* format, va_list ap) {
    return Format_Text(out, size, format, ap, nullptr);
}

int Format_Text_Printf(char* out, size_t size, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = Format_Text(out, size, format, ap);
    va_end(ap);
    return n;
}
