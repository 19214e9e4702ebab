// The inline smaller and larger of two reals give the library's fmin and fmax
// bit for bit, the sign of equal zeros and NaN operands included. The library
// is called through a pointer: a call the compiler sees may hand it the
// operands in either order, fmin and fmax being symmetric but for zeros.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "thinwall/min_max.h"

namespace {

double (*volatile g_fmin)(double, double) = std::fmin;
double (*volatile g_fmax)(double, double) = std::fmax;

bool Same_Bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(MinMax, TheLibrarysValuesBitForBit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,     -0.0,  1.0,  -1.0, 2.5, -2.5, 1e-300,
                             -1e-300, 1e300, -inf, inf,  nan, -nan};
    for (double a : values) {
        for (double b : values) {
            SCOPED_TRACE(testing::Message() << a << ", " << b);
            const double lo = DWQB_Min(a, b), hi = DWQB_Max(a, b);
            if (std::isnan(a) && std::isnan(b)) {
                EXPECT_TRUE(std::isnan(lo));
                EXPECT_TRUE(std::isnan(hi));
                continue;
            }
            EXPECT_TRUE(Same_Bits(lo, g_fmin(a, b))) << lo;
            EXPECT_TRUE(Same_Bits(hi, g_fmax(a, b))) << hi;
        }
    }
}

TEST(MinMax, OfTwoZerosTheSecond) {
    EXPECT_TRUE(std::signbit(DWQB_Min(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(DWQB_Min(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(DWQB_Max(0.0, -0.0)));
    EXPECT_FALSE(std::signbit(DWQB_Max(-0.0, 0.0)));
}

} // namespace
