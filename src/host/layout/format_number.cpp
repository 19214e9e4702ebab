#include "host/layout/format_number.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 15;

// Fixed form of value at d decimals, rounded half upwards in extended
// precision; false when the scaled value does not fit a 64-bit integer.
bool Fixed_Text(double value, int d, char* text, int size) {
    long double scale = 1.0L;
    for (int i = 0; i < d; ++i) scale *= 10.0L;
    const long double scaled = std::floor(static_cast<long double>(value) * scale + 0.5L);
    if (std::fabs(scaled) >= 9.0e18L) return false;
    const long long          units = static_cast<long long>(scaled);
    const unsigned long long mag = units < 0 ? 0ULL - static_cast<unsigned long long>(units)
                                             : static_cast<unsigned long long>(units);
    unsigned long long       ten_d = 1;
    for (int i = 0; i < d; ++i) ten_d *= 10;
    const char* sign = units < 0 ? "-" : "";
    if (d == 0)
        snprintf(text, size, "%s%llu", sign, mag);
    else
        snprintf(text, size, "%s%llu.%0*llu", sign, mag / ten_d, d, mag % ten_d);
    return true;
}

void Drop_Trailing_Zeros(char* text) {
    if (!strchr(text, '.') || strchr(text, 'e')) return;
    size_t n = strlen(text);
    while (n > 0 && text[n - 1] == '0') text[--n] = '\0';
    if (n > 0 && text[n - 1] == '.') text[--n] = '\0';
    if (strcmp(text, "-0") == 0) strcpy(text, "0");
}

} // namespace

char* formatNumber(double value, int mode, int width, int /*arg*/, int decimals, char* out) {
    if (!out) return nullptr;
    const int d = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
    const int w = width < 0 ? 0 : (width > kMaxWidth ? kMaxWidth : width);

    char number[64];
    if (std::isnan(value))
        strcpy(number, "n.e.");
    else if (std::isinf(value))
        strcpy(number, value < 0 ? "-\xEC" : "\xEC");
    else if (!Fixed_Text(value, d, number, sizeof number))
        snprintf(number, sizeof number, "%.*e", d, value);

    if (mode & kFormat_Number_Compact) {
        Drop_Trailing_Zeros(number);
        strcpy(out, number);
        return out;
    }
    const int len = static_cast<int>(strlen(number));
    const int pad = w > len ? w - len : 0;
    memset(out, ' ', static_cast<size_t>(pad));
    strcpy(out + pad, number);
    return out;
}
