// The printout's number text against the C library's own "%lf" (C locale),
// which the stored printouts were written with: hard values one by one, the
// exact halfway cases of six decimals, and a sweep over every magnitude.

#include "printout/fixed_numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string Printf_Text(double v) {
    char buffer[kFixed_Text_Size + 8];
    snprintf(buffer, sizeof buffer, "%lf", v);
    return buffer;
}

std::string Our_Text(double v) {
    char buffer[kFixed_Text_Size];
    return std::string(buffer, Fixed_Text(buffer, v));
}

const double kHard[] = {0.0,
                        -0.0,
                        1e-7,
                        -1e-7,
                        2.5e-7,
                        -2.5e-7,
                        5e-7,
                        -5e-7,
                        0.0000005,
                        0.0000015,
                        4.9999999e-7,
                        5.0000001e-7,
                        0.0000025,
                        0.0000125,
                        0.5,
                        1.0,
                        -1.0,
                        0.1,
                        0.2,
                        0.3,
                        2.675,
                        1.0000005,
                        0.1234565,
                        1e15,
                        -1e15,
                        1e15 + 0.5,
                        123456789.1234565,
                        9.9999995,
                        999999.9999995,
                        1e16,
                        1e22,
                        1e23,
                        4503599627370495.5,
                        9007199254740993.0,
                        DBL_MAX,
                        -DBL_MAX,
                        DBL_MIN,
                        -DBL_MIN,
                        std::numeric_limits<double>::denorm_min(),
                        -std::numeric_limits<double>::denorm_min(),
                        DBL_MIN / 3,
                        DBL_EPSILON,
                        1e100,
                        2e100,
                        -1e100,
                        0.0078125,
                        0.0234375,
                        -0.0234375,
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN(),
                        -std::numeric_limits<double>::quiet_NaN()};

} // namespace

TEST(FixedNumbers, HardValuesAsPrintf) {
    for (double v : kHard) {
        SCOPED_TRACE(Printf_Text(v));
        EXPECT_EQ(Our_Text(v), Printf_Text(v));
    }
}

// Odd multiples of 2^-7 .. 2^-20 have a 5 in their last place beyond the
// sixth decimal or run on further: the ties go to the even digit in both.
TEST(FixedNumbers, ExactHalfwayCases) {
    for (int e = 7; e <= 20; ++e)
        for (int k = 1; k < 4000; k += 2) {
            const double v = std::ldexp(k, -e) + (k % 3);
            ASSERT_EQ(Our_Text(v), Printf_Text(v)) << k << " * 2^-" << e;
            ASSERT_EQ(Our_Text(-v), Printf_Text(-v)) << "-" << k << " * 2^-" << e;
        }
}

// Bit patterns spread over the whole range of doubles (a linear congruential
// sequence), every one as printf writes it.
TEST(FixedNumbers, SweepOverAllMagnitudes) {
    uint64_t x = 88172645463325252ull;
    for (int i = 0; i < 200000; ++i) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        double v;
        std::memcpy(&v, &x, sizeof v);
        // Also the scale of drawings: within a few thousand of zero.
        const double w = std::ldexp(static_cast<double>(x >> 11), -53 + (i % 24)) - 1000.0;
        ASSERT_EQ(Our_Text(v), Printf_Text(v));
        ASSERT_EQ(Our_Text(w), Printf_Text(w));
    }
}

// Longer than the writer's buffer: twenty values of 300 digits among small ones.
TEST(FixedNumbers, ListWritesEachAfterABlank) {
    char*  text = nullptr;
    size_t size = 0;
    FILE*  f = open_memstream(&text, &size);
    ASSERT_NE(f, nullptr);
    double      values[40];
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        values[i] = i % 2 ? -DBL_MAX : 2.5e-7 * i;
        expected += " " + Printf_Text(values[i]);
    }
    const int n = Write_Fixed_List(f, values, 40);
    fclose(f);
    EXPECT_EQ(std::string(text, size), expected);
    EXPECT_EQ(n, static_cast<int>(expected.size()));
    EXPECT_EQ(Write_Fixed_List(nullptr, values, 40), 0);
    free(text);
}

namespace {

// The same format and arguments through the C library and through ours, into
// buffers of a given size (filled with a mark first, so that a byte written
// beyond the terminator shows).
template <class... Args> void Expect_As_Printf(size_t size, const char* format, Args... args) {
    std::string theirs(size + 8, '#'), ours(size + 8, '#');
    const int   n = snprintf(theirs.data(), size, format, args...);
    const int   m = Format_Text_Printf(ours.data(), size, format, args...);
    EXPECT_EQ(m, n) << format;
    EXPECT_EQ(ours, theirs) << format;
}

const char* const kReal_Formats[] = {"%lf",   "%f",      "%.0lf",        "%.1lf",   "%.2lf",
                                     "%.3lf", "%.6g",    "%g",           "%.1g",    "%.0g",
                                     "%.17g", "%10.2lf", "%-10.2f|",     "%010.3f", "%08.2g",
                                     "%.*f",  "%*.*lf",  "x = %.2lf mm", "%.40f",   "%.100g"};

} // namespace

// Every real format of the writers, as printf writes it: the hard values,
// the sweep of bit patterns and the small numbers of a printout.
TEST(FormatText, RealsAsPrintf) {
    std::vector<double> values(std::begin(kHard), std::end(kHard));
    uint64_t            x = 88172645463325252ull;
    for (int i = 0; i < 3000; ++i) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        double v;
        std::memcpy(&v, &x, sizeof v);
        values.push_back(v);
        values.push_back(std::ldexp(static_cast<double>(x >> 11), -53 + (i % 30)) - 500.0);
        values.push_back(static_cast<double>(static_cast<int64_t>(x >> 40) % 200000) / 1000.0);
        values.push_back(-0.005 + 0.0001 * (i % 100));
    }
    for (const char* f : kReal_Formats) {
        for (double v : values) {
            SCOPED_TRACE(Printf_Text(v));
            if (std::strstr(f, "*.*"))
                Expect_As_Printf(512, f, 12, 3, v);
            else if (std::strstr(f, "*"))
                Expect_As_Printf(512, f, 4, v);
            else
                Expect_As_Printf(512, f, v);
            if (::testing::Test::HasFailure()) return;
        }
    }
}

TEST(FormatText, IntegersStringsAndCharactersAsPrintf) {
    const long long kInts[] = {0, 1, -1, 7, 42, -42, 1000000, INT_MAX, INT_MIN, 255, 4096};
    for (long long v : kInts) {
        const int i = static_cast<int>(v);
        for (const char* f :
             {"%d", "%i", "%5d", "%-5d|", "%05d", "%x", "0x%x", "%8x", "%u", "%*d"}) {
            if (std::strchr(f, '*'))
                Expect_As_Printf(64, f, -6, i);
            else
                Expect_As_Printf(64, f, i);
        }
        Expect_As_Printf(64, "%ld %lld %lu", static_cast<long>(v), v,
                         static_cast<unsigned long>(v));
    }
    for (const char* s : {"", "a", "Naht",
                          "╬t"
                          "\xE5"
                          "╬\\w,x╬r = ",
                          "a long text of some words"}) {
        for (const char* f : {"%s", "[%10s]", "[%-10s]", "%.3s", "%.*s", "%s%s", "%c%s"}) {
            if (std::strcmp(f, "%.*s") == 0)
                Expect_As_Printf(64, f, 2, s);
            else if (std::strcmp(f, "%s%s") == 0)
                Expect_As_Printf(64, f, s, s);
            else if (std::strcmp(f, "%c%s") == 0)
                Expect_As_Printf(64, f, 'x', s);
            else
                Expect_As_Printf(64, f, s);
        }
    }
    Expect_As_Printf(64, "100%% of %d", 3);
    Expect_As_Printf(64, "%c", 0);
}

// The C library's forms that are not made here, passed on whole with every
// argument: they come out the same.
TEST(FormatText, OtherFormatsGoToTheLibrary) {
    // Not known at compile time, so that the compiler does not object.
    const char* volatile none = nullptr;
    Expect_As_Printf(64, "%e %E %G %X %+d % d %#x", 1.5, 2.5e-10, 3e30, 255u, 5, 6, 7u);
    Expect_As_Printf(64, "%.3d|%hd|%5.2s|%s|%.3s", 7, static_cast<short>(-3), "abc", none, none);
    Expect_As_Printf(64, "%08.2f|%05.1lf", std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::quiet_NaN());
}

// Cut to the buffer as vsnprintf cuts: every size from none to beyond the
// text, the length of the whole text returned each time.
TEST(FormatText, CutToTheBuffer) {
    for (size_t size = 0; size < 40; ++size) {
        SCOPED_TRACE(size);
        Expect_As_Printf(size, "N = %.2lf kN, %s %d", -104.004, "Naht", 12);
        Expect_As_Printf(size, "[%20s]", "x");
    }
    EXPECT_EQ(Format_Text_Printf(nullptr, 0, "%.2lf", 1.0), 4);
}

// The ties of every precision of the short way (odd multiples of
// 2^-(precision+1)) and their neighbours one unit of the last place away,
// over a range of magnitudes up to where the short way ends.
TEST(FormatText, TiesOfEveryPrecision) {
    for (int p = 0; p <= 10; ++p) {
        SCOPED_TRACE(p);
        for (int k = 1; k < 2000; k += 2) {
            for (double base : {0.0, 1.0, 17.0, 1e6, 4503599627.0, 1e12}) {
                const double v = base + std::ldexp(k, -(p + 1));
                for (double w : {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300), -v}) {
                    Expect_As_Printf(512, "%.*f", p, w);
                    if (::testing::Test::HasFailure()) return;
                }
            }
        }
    }
}

namespace {

// printf's text, and for a text that shows a zero with a minus sign, the
// text printf gives for +0 in the same format: what a printed text shows.
template <class... Args> std::string Printed_By_Printf(const char* format, double v, Args... args) {
    char text[600];
    snprintf(text, sizeof text, format, args..., v);
    const char* d = strpbrk(text, "-0123456789");
    bool        zero = d && *d == '-' && d[1] == '0';
    for (const char* c = d + 1; zero && *c && strchr("0123456789.", *c); ++c)
        zero = *c == '0' || *c == '.';
    if (zero) snprintf(text, sizeof text, format, args..., 0.0);
    return text;
}

template <class... Args> void Expect_Printed(const char* format, double v, Args... args) {
    char              ours[600];
    const int         n = Format_Printed_Text_Printf(ours, sizeof ours, format, args..., v);
    const std::string want = Printed_By_Printf(format, v, args...);
    EXPECT_EQ(std::string(ours), want) << format << " " << Printf_Text(v);
    EXPECT_EQ(n, static_cast<int>(want.size())) << format;
}

} // namespace

// A printed real that would show a zero with a minus sign shows the zero
// (the same field and padding as +0); every other text is printf's.
TEST(FormatPrintedText, ZeroWithoutItsSignElsePrintf) {
    std::vector<double> values(std::begin(kHard), std::end(kHard));
    for (int i = -3000; i <= 3000; ++i) values.push_back(i * 1.7e-5);
    for (double v : {-0.0, -1e-300, -0.004999, -0.005, -0.0049999999, -0.05, -0.5, -0.4999})
        values.push_back(v);
    for (const char* f : {"%lf", "%.0lf", "%.1lf", "%.2lf", "%10.2lf", "%-8.1f|", "%08.2f", "%g",
                          "%.6g", "x = %.2lf mm"})
        for (double v : values) {
            Expect_Printed(f, v);
            if (::testing::Test::HasFailure()) return;
        }
    for (double v : values) Expect_Printed("%.*lf", v, 2);
}

TEST(FormatPrintedText, NegativeZerosOfAPrintout) {
    const struct {
        const char* format;
        double      v;
        const char* text;
    } cases[] = {{"%.1lf", -0.0, "0.0"},        {"%.2lf kNm", -1e-12, "0.00 kNm"},
                 {"%6.2lf", -0.004, "  0.00"},  {"%-6.2lf|", -0.004, "0.00  |"},
                 {"%06.2lf", -0.004, "000.00"}, {"%.0lf", -0.4, "0"},
                 {"%.2lf", -0.006, "-0.01"},    {"%g", -0.0, "0"},
                 {"%g", -1e-20, "-1e-20"}};
    for (const auto& c : cases) {
        char text[64];
        Format_Printed_Text_Printf(text, sizeof text, c.format, c.v);
        EXPECT_STREQ(text, c.text) << c.format;
    }
    // Every real of a line, and one cut to its buffer as vsnprintf cuts.
    char text[64];
    Format_Printed_Text_Printf(text, sizeof text, "a = %.1lf, b = %.1lf, c = %.1lf", -0.01, -0.2,
                               -0.0);
    EXPECT_STREQ(text, "a = 0.0, b = -0.2, c = 0.0");
    EXPECT_EQ(Format_Printed_Text_Printf(text, 4, "%.2lf", -0.001), 4);
    EXPECT_STREQ(text, "0.0");
    // The fixed text of a line of texts.
    char* end = Printed_Decimals_Text(text, -0.0004, 3);
    EXPECT_EQ(std::string(text, end), "0.000");
    end = Printed_Decimals_Text(text, -0.0006, 3);
    EXPECT_EQ(std::string(text, end), "-0.001");
}

TEST(FormatPrintedText, RowsOfPrintedTables) {
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Fprintf_Printed(f, " %-4d%8.1lf%8.1lf", 3, -0.03, -12.25), 21);
    EXPECT_EQ(Fprintf_Printed(nullptr, "%d", 1), 0);
    rewind(f);
    char back[64] = {};
    ASSERT_NE(fgets(back, sizeof back, f), nullptr);
    EXPECT_STREQ(back, " 3        0.0   -12.2");
    fclose(f);
}
