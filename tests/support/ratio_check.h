// The ratios of a check as the printout shows them, read back: after the
// text that names the ratio ("U╬\w╬r = "), the number, two blanks, the sign
// and "  1". The printed relation must be true of the printed number, and
// its side of 1 that of the ratio the check computed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

// The printed number and sign of the first ratio after `label` in text;
// false when there is none.
inline bool Printed_Ratio(const std::string& text, const std::string& label, double* number,
                          std::string* sign) {
    const size_t at = text.find(label);
    if (at == std::string::npos) return false;
    const char* start = text.c_str() + at + label.size();
    char*       end = nullptr;
    *number = std::strtod(start, &end);
    if (end == start || std::string(end, 2) != "  ") return false;
    const char* s = end + 2;
    const char* blank = std::strchr(s, ' ');
    if (!blank) return false;
    *sign = std::string(s, blank);
    return std::string(blank, 4) == "  1 " || std::string(blank, 3) == "  1";
}

// Expects the printed relation to be true and on the side of 1 of u: "<"
// with a number below 1 for u below 1, ">" with a number above 1 for u above
// 1, the less-or-equal sign with 1 for u within 1e-9 of 1.
inline void Expect_True_Relation(const std::string& text, const std::string& label, double u) {
    double      shown = 0;
    std::string sign;
    ASSERT_TRUE(Printed_Ratio(text, label, &shown, &sign)) << text;
    if (std::fabs(u - 1) <= 1e-9) {
        EXPECT_EQ(sign, "\xF3") << text;
        EXPECT_EQ(shown, 1.0) << text;
    } else if (u < 1) {
        EXPECT_EQ(sign, "<") << text;
        EXPECT_LT(shown, 1.0) << text;
    } else {
        EXPECT_EQ(sign, ">") << text;
        EXPECT_GT(shown, 1.0) << text;
    }
}
