// Pixel rounding and the cleaning of unit values.

#include "sketch/sketch_numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Pixel_Case {
    double x;
    int    pixel;
};
// sign(x) trunc(|x| + 5/9): from a fraction of 4/9 on away from zero.
const Pixel_Case kPixels[] = {{0.0, 0},    {2.45, 3}, {2.44, 2},   {-2.45, -3},
                              {-2.44, -2}, {-0.4, 0}, {-0.45, -1}, {0.4444, 0},
                              {0.4445, 1}, {7.0, 7},  {-7.0, -7},  {1e12, 2147483647}};

TEST(SketchNumbers, RoundPixel) {
    for (const Pixel_Case& c : kPixels) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(Round_Pixel(c.x), c.pixel);
    }
    EXPECT_EQ(Round_Pixel(std::nan("")), 0);
}

struct Snap_Case {
    double x, snapped;
};
const Snap_Case kSnaps[] = {
    {0.0009, 0.0}, {-0.0009, 0.0},  {0.001, 0.001},   {0.9995, 1.0}, {0.999, 0.999},
    {1.0009, 1.0}, {-1.0005, -1.0}, {-0.999, -0.999}, {0.5, 0.5},    {6.123233995736766e-17, 0.0}};

TEST(SketchNumbers, SnapUnit) {
    for (const Snap_Case& c : kSnaps) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(Snap_Unit(c.x), c.snapped);
    }
}

} // namespace
