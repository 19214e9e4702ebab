// Display lengths and number texts of the layout library.

#include <gtest/gtest.h>

#include <string>

#include "host/layout/format_number.h"
#include "host/layout/string_length.h"

namespace {

struct LengthCase {
    const char* text;
    int         length;
};
const LengthCase kLengths[] = {
    {"", 0},
    {"abc", 3},
    {"cm╬/2╬r", 3}, // cm and the exponent
    {"╬bfett╬r", 4},
    {"╬@1.1.╬tLasten", 10},
    {"A ╬{╬L 0 -1 -1 1.000000 1.000000 }B", 3},
    {"a╬{bis zum Zeilenende\nb", 3}, // the line break ends the bracket and counts
    {"x╬", 1},                       // a markup byte at the very end
    {"Stütze \xF3 1", 10},           // single-byte signs count as one character
};

struct NumberCase {
    double      value;
    int         mode, width, decimals;
    const char* text;
};
const NumberCase kNumbers[] = {
    {1.5, 0, 8, 2, "    1.50"},
    {2.675, 0, 6, 2, "  2.67"}, // the double 2.675 lies below the half
    {0.125, 0, 5, 2, " 0.13"},
    {-0.125, 0, 6, 2, " -0.12"}, // half upwards, as the program compares
    {-0.001, 0, 5, 2, " 0.00"},  // a rounded zero carries no sign
    {3.0, 16, 3, 0, "  3"},
    {12345.678, 0, 4, 1, "12345.7"}, // wider than the field: written whole
    {-7.25, 0, 0, 1, "-7.2"},        // half upwards
    // The compact form (mode 882 has the bit 0x100): no trailing zeros, no padding.
    {1.35, 882, 20, 2, "1.35"},
    {1.5, 882, 20, 2, "1.5"},
    {2.0, 882, 20, 2, "2"},
    {-0.0001, 882, 20, 2, "0"},
    {2.5e20, 0, 0, 2, "2.50e+20"}, // too large for the fixed form
};

} // namespace

TEST(LayoutText, DisplayLengthSkipsMarkup) {
    EXPECT_EQ(MT_String_Length(nullptr), 0);
    for (const auto& c : kLengths) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MT_String_Length(c.text), c.length);
    }
}

TEST(LayoutText, FormatNumberRightAlignsRoundedValues) {
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(c.text);
        char out[kFormat_Number_Size];
        EXPECT_EQ(formatNumber(c.value, c.mode, c.width, 0, c.decimals, out), out);
        EXPECT_EQ(std::string(out), c.text);
    }
}

TEST(LayoutText, FormatNumberGuardsItsBuffer) {
    EXPECT_EQ(formatNumber(1.0, 0, 4, 0, 2, nullptr), nullptr);
    char out[kFormat_Number_Size];
    formatNumber(1.0, 0, 10000, 0, 40, out); // width and decimals are capped
    EXPECT_EQ(std::string(out).size(), 255u);
    formatNumber(1e300, 0, 0, 0, 15, out);
    EXPECT_LT(std::string(out).size(), 64u);
}
